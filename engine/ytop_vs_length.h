// Pile-head deflection against pile length.
#pragma once

namespace zolva {

// Pile-head deflection against pile length for a converged load case.
void Compute_Ytop_vs_Pile_Length(int& n);

// Records the converged trial length as row r of Ytop_vs_Length_Table.
void Store_Length_Case_Results(int& r);

}  // namespace zolva
