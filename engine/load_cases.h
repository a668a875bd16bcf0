// The load-case loop.
#pragma once

namespace zolva {

// The load-case loop over cases 1..i_Num_Cases_To_Run; counts analysed and
// converged cases. An error that ends the run leaves i_Error_Code above 0.
void Run_Load_Cases(int& n_analysed, int& n_converged);

}  // namespace zolva
