// Residual refinement of a pile solution.
#pragma once

namespace zolva {

// Relative change of the pile head's deflection, moment and shear (the
// largest of the three) that the residual of the head equations of the last
// solve would make: a cheap measure of the digits the solve has lost.
double Estimated_Head_Change();

// Largest relative change that the exact solution of the last solve's
// equations would make to its deflections, moments or shears (each against
// the largest of its kind along the pile): the residual of every equation,
// tip and head rows included, taken in extended precision and solved with
// the solve's elimination, and the rounding of the deflections held in
// doubles, which reaches the moments and shears at their own size.
double Measured_Solution_Change();

// Residual refinement of the last solve, in up to eight steps: each takes
// the residual of its equations at the solved deflections in extended
// precision, solves it with the same elimination and adds the correction to
// the deflections (nodes -1..N+1) and the tip forces; the steps stop once the
// correction no longer falls (a first correction as large as the deflections
// is not made) or is down to the rounding of the deflections.
// For piles whose node spacing is so small that EI / h^4 dwarfs the soil
// springs, where the elimination loses digits. False when the refined solve
// still cannot be trusted to the digits its results are printed with.
bool Refine_Pile_Solution();

// Refines the last solve where the residual of its head equations shows lost
// digits, or, under a given head deflection, where the pile's stiffness over
// its node spacing dwarfs its soil springs; every solve of the pile goes
// through it. True when the solve was refined.
// A solve made in wide arithmetic (made_wide) holds its digits already and
// is left as it is.
bool Keep_Digits_Of_Solve(bool made_wide);

// False when the last solve lost digits that its refinement could not win
// back.
bool Last_Solve_Keeps_Its_Digits();

}  // namespace zolva
