// The check that a section's curves hold finite numbers.
#pragma once

namespace zolva {

// Checks that every point of the curves of section s (and of its bottom
// curves when `bottom`) holds a finite moment, stiffness and curvature in
// the units the solver reads them in (the kip tables times 1000 in US
// customary runs). On the first point that does not, writes runtime error 98
// naming the section, leaves the section without curves and returns false.
bool Check_Section_Tables_Finite(int s, bool bottom);

}  // namespace zolva
