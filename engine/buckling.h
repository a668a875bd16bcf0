// The pile buckling analysis.
#pragma once

namespace zolva {

// The pile buckling analysis: the pile under a ramp of axial thrusts.
void Compute_Pile_Buckling_Analysis();

// Records the converged buckling trial as record r of the trial tables.
void Store_Buckling_Trial_Results(int& r);

}  // namespace zolva
