// Errors that the moment-curvature analysis of a sliced section adds.
#pragma once

namespace zolva {

// Refuses (runtime error 91) a dimension or material value of section s
// that the slicing, the laws or the curvature step divide by, or that
// leaves the section without any material; false when refused.
bool Check_Section_Values(int s);

// Refuses (runtime error 92) n curves for section s, more than the tables
// hold; returns false.
bool Refuse_Thrust_Count(int s, int n);

// Refuses (runtime error 90) curve t of section s at the axial thrust
// (section force unit), which has no point of positive moment and so gives
// the solver no stiffness.
void Refuse_Empty_Curve(int s, int t, double thrust);

}  // namespace zolva
