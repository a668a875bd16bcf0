// Sections given by input curves.
#pragma once

namespace zolva {

// Resamples the input curves of a section given by moment against stiffness or curvature.
void Compute_Input_MEI(int& section);

// Checks the input curves of section s before they are completed or resampled:
// curve and point counts inside the tables, thrusts in increasing order, at
// least two points per curve, a stiffness other than zero and finite values
// at every point. Writes the numbered input error and returns false on the
// first fault found.
bool Check_Input_MEI_Curves(int s);

}  // namespace zolva
