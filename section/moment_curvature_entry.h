// Moment-curvature analysis of a sliced section.
#pragma once

namespace zolva {

// Moment-curvature analysis of a sliced section for every thrust of MC_Thrust_List.
void Compute_Moment_Curvature(int& call_mode);

}  // namespace zolva
