// Whether a solved pile is a state the pile can hold, and the error of one that is not.
#pragma once

#include <string_view>

namespace zolva {

// Whether the last solution is a state the pile can hold: false when the
// elimination of the solve met a pivot of zero or less, or when the lateral
// loads (head shear and moment, distributed loads) do negative work on the
// deflected pile. Either happens only past a buckling load.
bool Solution_Is_Stable();

// Runtime error 96 (report and run-message file) for a solution that is not
// stable: what (e.g. "load case 3") names the analysis; the code is set.
void Stop_Unstable_Solution(std::string_view what);

}  // namespace zolva
