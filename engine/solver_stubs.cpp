// Placeholder bodies of the solver routines until the solver is built.
#include "engine/subsystems.h"

namespace zolva {

void Run_Load_Cases(int& n_analysed, int& n_converged) { n_analysed = 0; n_converged = 0; }
void Assign_Nodes_To_Sections(int&) {}
void Compute_Node_Response(int&) {}

}  // namespace zolva
