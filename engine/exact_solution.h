// The exact solution of the equations of a solve: its measure and its
// correction.
#pragma once

namespace zolva {

// Relative change of the pile head's deflection, moment and shear (the
// largest of the three) that the residual of the head equations of the last
// solve would make: a cheap measure of the digits the solve has lost.
double Estimated_Head_Change();

// Largest relative change that the exact solution of the last solve's
// equations would make to its deflections, moments or shears (each against
// the largest of its kind along the pile): the residual of every equation,
// tip and head rows included (in curvatures, whose differences of
// neighbouring deflections are exact: in double for deflections held in
// doubles, within some 1 % of the measure of a solve that lost many digits;
// in extended precision with the parts of the deflections below their
// rounding, where they have them), solved with the solve's elimination, and
// the rounding of the deflections held in doubles, which reaches the moments
// and shears at their own size. The solve is one made in double.
double Measured_Solution_Change();

// Whether the last solve (made in double) may have lost digits: its head
// estimate shows a change of more than a hundredth of what a solve may
// change, or, under a given head deflection, the pile's stiffness over its
// node spacing dwarfs its soil springs. A solve that may not is exact as
// solved; ordinary piles pay no more than the estimate.
bool Solve_May_Have_Lost_Digits();

// How a solve in double became the exact solution of its equations.
enum class Solve_Exactness {
    As_Solved,  // it was, to a tenth of a millionth of every figure
    Corrected,  // corrections solved with its own elimination made it so
    Needs_Wide  // the corrections could not: it is to be made in the wide arithmetic
};

// Measures the last solve (made in double) against the exact solution of
// its equations and, where a figure would change by more than a tenth of a
// millionth of the largest of its kind, adds corrections from the residual
// of its equations, solved with its own elimination, until none would; the
// deflections then keep the parts below their rounding (Y_Node_Low).
Solve_Exactness Make_Solve_Exact();

}  // namespace zolva
