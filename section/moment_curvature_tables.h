// Report tables of the moment-curvature analysis.
#pragma once

namespace zolva::moment_curvature {

// Report tables of the curves.
void Write_Concrete_Properties();

void Write_Run_Message_Legend(int p);

void Write_MC_Table_Heading(int p, int q);

void Write_Curve_Rows(int t);

void Write_Capacity_Summary();

}  // namespace zolva::moment_curvature
