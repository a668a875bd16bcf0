// Section bending stiffness: the moment-EI-curvature tables of every pile
// section.
#pragma once

namespace zolva {

// Builds the tables and capacities of section i_Cur_Section for every thrust.
void Compute_Section_Bending_Stiffness();

}  // namespace zolva
