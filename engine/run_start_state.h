// The state every run starts from.
#pragma once

namespace zolva {

// Sets every table and option a run can read to the value it holds when the
// library is loaded, so that each call is independent of the calls before it.
void Reset_Run_State();

}  // namespace zolva
