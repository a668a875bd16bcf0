// The pushover analysis.
#pragma once

namespace zolva {

// The pushover analysis: the pile under rising head loads, step by step.
void Compute_Pushover_Analysis();

}  // namespace zolva
