// The finite-difference pile solver.
#pragma once

#include "common/model/fixed_array.h"
#include "common/model/node_arrays.h"

namespace zolva {

// Head system of the solver: 5 x 5, column-major, only the leading n x n used.
using Gauss_Matrix = FArray2<double, 1, 5, 1, 5>;
using Gauss_Vector = FArray<double, 1, 5>;

// One linear solution of the pile for the current moduli, stiffnesses, loads
// and head condition; k is the iteration number of the case (1 first).
void Solve_Pile_Difference_Equations(int& k);

// The converged solve of a case, trial or step made the exact solution of
// its equations where the iteration has not yet made it so: a solve that
// its head estimate passed unmeasured is measured, and corrected or made
// again in the wide arithmetic where a figure would change by more than a
// tenth of a millionth of the largest of its kind; a solve whose
// elimination met a pivot of zero or less (the pile judged unstable) is made
// again in the wide arithmetic, which judges the pile again. The iteration's
// largest change stands. k as for the solve.
void Make_Converged_Solve_Exact(int& k);

// The later solves of the case, trial or step being iterated are made in the
// wide arithmetic from the start (until its first solve), for an iteration
// whose cycle must repeat to the last digits; and whether they are.
void Make_Later_Solves_Of_Case_Wide();
bool Later_Solves_Of_Case_Wide();

// Whether the tip shear and tip moment of the last solve lie on their curves
// at its tip deflection and rotation (always, without tip curves): part of
// what makes a solve a converged one.
bool Tip_Forces_On_Their_Curves();

// Gaussian elimination without pivoting of A x = b (n = 4 or 5); a pivot
// below 1e-50 raises runtime error 11.
void Solve_Gauss(Gauss_Matrix& A, Gauss_Vector& b, Gauss_Vector& x, int n);

// Sets the solver's work storage (recursion coefficients, head system and
// its solution) to the zeros it holds at load time; called as a run starts.
void Clear_Solver_Work();

// Work storage of the response of the pile of the last solve to a load,
// owned by the caller: the load as right sides of the equations and the
// right-hand terms of the recursion for them (the solve's own recursion is
// left as it was solved).
struct Pile_Response_Work {
    Node_Real rows, terms;
};

// Deflections y (nodes 1..Num_Nodes) of the pile of the last solve under
// the nodal loads `load` (force/length) alone: no head values, no tip shear
// or moment. Valid after a solve that succeeded.
void Solve_Pile_Load_Response(const Node_Real& load, Pile_Response_Work& work, Node_Real& y);

// Deflections y (nodes 1..Num_Nodes), y0 and ym1 (nodes 0 and -1) of the
// equations of the last solve with other right sides: rows(m) for the row
// of node m (the difference equation times h^4; the tip row at Num_Nodes),
// head_first and head_second for the two rows of the head condition, scaled
// as the head system holds them. Valid after a solve that succeeded.
void Solve_Pile_Rows(const Node_Real& rows, double head_first, double head_second, Node_Real& y, double& y0,
                     double& ym1);

// The factored pile of the last solve in double, for a response to other
// right sides swept outside the solver: the recursion y(m) = A(m) y(m-1) -
// B(m) y(m-2) + g(m) of nodes 3..N, and the pivot C(m) and factor F(m) of
// the sweep from the tip up, by which the right side q(m) of node m below
// the tip gives g(m) = (q(m) + F(m) g(m+1) - R(m+1) g(m+2)) / C(m), that of
// the tip g(N) = q(N) / C(N). The head deflections follow from
// Solve_Pile_Head_From_Terms.
using Recursion_Array = FArray<double, 0, Node_Storage_Last + 2>;
struct Pile_Sweep {
    const Recursion_Array &A, &B, &C, &F;
};
Pile_Sweep Sweep_Of_Last_Solve();

// Whether the last solve was made in the wide arithmetic: its factored pile
// is then not the one Sweep_Of_Last_Solve gives.
bool Last_Solve_Was_Wide();

// The tip springs of a solve as its tip rows hold them: the tip shear
// kV y(N) + Vc, the tip moment kM (y(N-1) - y(N)) / h + Mc, and the node
// beyond the tip y(N+1) = a y(N) - b y(N-1) + g. on_curves: the tip forces of
// the solve lie on their curves at its tip deflection and rotation;
// shear_held, moment_held: the solve held the tip at rest on a curve that
// starts with a force.
struct Tip_Springs_Of_Solve {
    double kV = 0.0, Vc = 0.0, kM = 0.0, Mc = 0.0;
    bool on_curves = true, shear_held = false, moment_held = false;
    double a = 2.0, b = 1.0, g = 0.0;
};
const Tip_Springs_Of_Solve& Tip_Springs_Of_Last_Solve();

// Sets rd_Tip_Shear, rd_Tip_Moment and Y_Node of node Num_Nodes + 1 from the
// deflections of nodes 1..Num_Nodes and the tip springs of the last solve.
void Set_Tip_Of_Solution();

// Deflections of the head nodes 3, 2, 1, 0 and -1.
struct Head_Deflections {
    double y3 = 0.0, y2 = 0.0, y1 = 0.0, y0 = 0.0, ym1 = 0.0;
};

// Deflections of the head nodes of the equations of the last solve with right
// sides only in the rows of nodes 1 and 2 (row1, row2) and in the two rows of
// the head condition (as for Solve_Pile_Rows): the work of a few nodes,
// whatever the pile's length. False when the head system met a small pivot
// (which the last solve, with the same system, would have met first).
bool Solve_Pile_Head_Rows(double row1, double row2, double head_first, double head_second, Head_Deflections& d);

// Deflections of the head nodes of the equations of the last solve for the
// right-hand terms g1, g2, g3 of its recursion at nodes 1..3 and the two rows
// of the head condition (as for Solve_Pile_Rows). False after a wide solve,
// or after a small pivot of the head system (runtime error 11 raised, which
// the last solve would have met first).
bool Solve_Pile_Head_From_Terms(double g1, double g2, double g3, double head_first, double head_second,
                                Head_Deflections& d);

}  // namespace zolva
