// Side-resistance couples of the node pairs as a law of stick and slip
// (side_resistance.cpp), used by the solver when the option is on.
#pragma once

namespace zolva {

// The first solve of a case, trial or step: every pair starts free.
void Start_Side_Resistance_Pairs();
// Side_Resistance_Load_Node of nodes 1..Num_Nodes for the next solve.
void Set_Side_Resistance_Loads();
// After a solve: settles which pairs are held and the couples they carry so
// that the pile satisfies the law; true when the couples changed, so that
// the pile must be solved again for them from the same start.
bool Hold_Side_Resistance_Pairs();

}  // namespace zolva
