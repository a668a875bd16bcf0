// Axial thrust checks of a sliced section.
#pragma once

namespace zolva::moment_curvature {

// Checks the thrusts against the axial capacities, writes the thrust table.
void Check_Thrusts();

}  // namespace zolva::moment_curvature
