// The routines of the run sequence that live in the solver part of the
// engine: the load-case loop, the node-to-section assignment, the node
// response and the analyses after the load cases.
#pragma once

#include <string_view>

#include "common/model/fixed_array.h"
#include "common/model/node_arrays.h"

namespace zolva {

// The load-case loop over cases 1..i_Num_Cases_To_Run; counts analysed and
// converged cases. An error that ends the run leaves i_Error_Code above 0.
void Run_Load_Cases(int& n_analysed, int& n_converged);

// Whether the last solution is a state the pile can hold: false when the
// elimination of the solve met a pivot of zero or less, or when the lateral
// loads (head shear and moment, distributed loads) do negative work on the
// deflected pile. Either happens only past a buckling load.
bool Solution_Is_Stable();
// Runtime error 96 (report and run-message file) for a solution that is not
// stable: what (e.g. "load case 3") names the analysis; the code is set.
void Stop_Unstable_Solution(std::string_view what);

// Analyses after the load-case loop.
void Compute_PileHead_Stiffness_Cases();
void Compute_PileHead_Stiffness_Matrix();
void Compute_Pushover_Analysis();
void Compute_Pile_Buckling_Analysis();

// Routines of the pile solver ---------------------------------------------------

// Head system of the solver: 5 x 5, column-major, only the leading n x n used.
using Gauss_Matrix = FArray2<double, 1, 5, 1, 5>;
using Gauss_Vector = FArray<double, 1, 5>;

// One linear solution of the pile for the current moduli, stiffnesses, loads
// and head condition; k is the iteration number of the case (1 first).
void Solve_Pile_Difference_Equations(int& k);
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
// One step of residual refinement of the last solve: the residual of its
// equations at the solved deflections, taken in extended precision, solved
// with the same elimination and added to the deflections (nodes -1..N+1) and
// the tip forces. For piles whose node spacing is so small that EI / h^4
// dwarfs the soil springs, where the elimination loses digits.
void Refine_Pile_Solution();


// Loads, soil movement and side resistance at the nodes.
double fn_Dist_Load_at_Node(double& x, int& profile);
void Compute_Distributed_Lateral_Loads();
double fn_LRFD_Dist_Load_at_Node(int& i, int& comb);
void Interpolate_Soil_Movement_At_Nodes(int& n, int& profile);
void Compute_Side_Resistance_Moment();
double fn_Side_Resistance_at_Depth_X(double& z);

// Whose loads an analysis carries, and those loads placed at the nodes
// 1..Num_Nodes (each set-up states its rule with these).
// The last case the load-case loop analysed (load case or LRFD
// combination), 0 when it analysed none.
int fn_Last_Analysed_Load_Case();
// The distributed-load profile of load case n: its own under
// UseDistributedLoading ALL, the one profile (0) otherwise.
int fn_Dist_Load_Profile_Of_Case(int n);
// The soil-movement profile of load case n: the one profile (0) under
// UseSoilMovement ONE, its own under ALL; -1 (none) otherwise.
int fn_Soil_Movement_Profile_Of_Case(int n);
// Q_Node and Dist_Load_Node cleared, then the distributed load of the
// profile at the nodes; a profile below 0 is none.
void Set_Distributed_Load_Of_Profile(int profile);
// The distributed load of load case n (the factored load of combination n
// with LRFD, after Compute_Distributed_Lateral_Loads at these nodes); none
// for n below 1.
void Set_Distributed_Load_Of_Case(int n);
// Ysoil_Node cleared, then the soil movement of the profile at the nodes;
// none for a profile below 0 or of fewer than two points.
void Set_Soil_Movement_Of_Profile(int profile);

// Nodal bending stiffness from the moment-curvature tables.
void Save_Previous_EI();
void Update_Nodal_EI(int& t, double& p);
// Some pile section has moment-EI-curvature tables to read.
bool Section_Tables_Built();
void Relax_EI_Iteration(int& k, int& countdown, double& p);

// The report block of a case that did not converge within IterationsLimit
// (runtime error 10) with its advice on the iteration limit and tolerance,
// from rd_dYmax, rd_Delta_dYmax, rd_Min_dYmax, the decay of the largest change
// over the last solves (Iteration_Watch) and the options.
void Write_Convergence_Failure_Report(int n);
// The heading of the report block of load case n that did not give results
// (not analysed, failed) or stopped the run.
void Write_Case_Analysis_Heading(int n);
// The note of a converged load case n whose iteration settled a cycle: the
// states, node and largest change of the first cycle settled, by which one
// more iteration without settling may move the answer (nothing otherwise).
void Write_Settled_Answer_Note(int n);

// Pile-head deflection against pile length for a converged load case.
void Compute_Ytop_vs_Pile_Length(int& n);
// Records the converged trial length as row r of Ytop_vs_Length_Table.
void Store_Length_Case_Results(int& r);
// Records the converged buckling trial as record r of the trial tables.
void Store_Buckling_Trial_Results(int& r);

// The deflections of the last solve and the moments, shears and soil
// reactions they give are all finite numbers.
bool Solved_Pile_Is_Finite();

}  // namespace zolva
