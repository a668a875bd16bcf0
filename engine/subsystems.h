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
// The loads an analysis carries at its nodes, by its own rule: the factored
// distributed load of an LRFD combination or the distributed load of a
// profile, and the soil movement of a profile.
struct Analysis_Load_Rule {
    int lrfd_combination;       // distributed load: the factored load of this combination (0: none) ...
    int dist_load_profile;      // ... else the load of this profile (below 0: none)
    int soil_movement_profile;  // soil movement of this profile (below 0: none)
    int thrust_level;           // the analysis's own level of the run's thrust list (0: none), whose curves its nodes read
};
// The loads and the thrust level of load case n (of combination n with
// LRFD); none for n below 1 but the one soil-movement profile of
// UseSoilMovement ONE.
Analysis_Load_Rule fn_Load_Rule_Of_Case(int n);
// The distributed load and the soil movement of the rule at the nodes.
void Set_Analysis_Loads(const Analysis_Load_Rule& rule);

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

// Steps of the case set-up and iteration that the analyses after the load
// cases and the deflection-versus-length analysis repeat ----------------------

// Head condition, head values and axial load of entry n of the load-case
// tables (types 1..5); the tip shear is cleared.
void Set_Head_Conditions_From_Case_Tables(int n);
// Thrust level handed to Update_Nodal_EI for the axial thrust Pk (kips or
// kN): 0 when no section has moment-EI-curvature tables.
int fn_Case_Thrust_Level(double Pk);
// The set-up of every analysis: a load case or combination, a pushover
// step, a pile-head stiffness case, a buckling trial or a trial pile length,
// once its head condition and axial load are set. The nodes at the spacing
// of PileLength, with LRFD the distributed loads of every load category at
// them (with their report tables), the loads of the rule, the side-resistance
// couples, the run-message line start_line (none when empty), then
// Start_Case_Solution at the rule's thrust level. False when an error ends
// the analysis.
bool Set_Up_Analysis(const Analysis_Load_Rule& rule, std::string_view start_line, int& j, double& Pk);
// Starting secant moduli: 0 above the ground surface, 50000 at and below it.
void Set_Starting_Soil_Moduli();
// Nodes 1..Num_Nodes at the spacing rd_Increment_Length (the last one at
// PileLength), their depths and elastic EI_Node (EI_Elastic_Node is left to
// Start_Case_Solution); then nodes to sections and to soil layers. The loads
// are the analysis's own to place. Callers test i_Error_Code.
void Place_Analysis_Nodes();
// The deflections of a solution cleared, the two fictitious nodes above the
// head and the tip moment too, so that nothing a case or trial reads before
// its first solve is left from the solution before it.
void Clear_Deflections();
// Largest moment, stress and shear of the pile cleared before a solve.
void Clear_Trial_Maxima();
// The start of the solution of a load case, and of every pushover step,
// pile-head stiffness case, buckling trial and trial pile length (each is
// the load case of its head condition, thrust and loads), once its nodes,
// loads, head condition and axial load are set: deflections
// cleared, the elastic stiffness of the placement in EI_Elastic_Node, the
// starting moduli with the first moduli of the rock layers, the nodal
// stiffness at the thrust of rd_Axial_Load, and the moduli of every layer's
// p-y curve at zero deflection. level is the analysis's own level of the
// thrust list; j and Pk return the thrust level and the thrust (kips in US
// customary runs, else kN) of the iteration (j 0 when no section has
// curves). Callers test i_Error_Code.
void Start_Case_Solution(int level, int& j, double& Pk);

// The deflections of the last solve and the moments, shears and soil
// reactions they give are all finite numbers.
bool Solved_Pile_Is_Finite();

// Unstable: the iteration converged to a solution that is not stable
// (Solution_Is_Stable), which the caller must not report as one.
enum class Special_Iteration_End { Converged, Deflection_Limit, Iterations_Exhausted, Not_A_Number, Unstable, Error };
struct Special_Iteration_Rules {
    bool clear_maxima_each_solve;  // rd_Max_Moment, rd_Max_Stress, rd_Max_Shear cleared before every solve
    bool test_not_a_number;        // a head deflection or largest change that is not a number ends the iteration
    int deflection_limit_from;     // first iteration at which |Y(top)| >= MaxDeflectionLimit ends it
};
// The nonlinear iteration of a load case without its log and report lines:
// solve, convergence test, new moduli and, in every iteration that has not
// converged, the stiffness update at thrust level j and thrust Pk. k returns
// the iteration reached (IterationsLimit + 1 when the iterations ran out);
// countdown is the relaxation countdown, kept by the caller.
Special_Iteration_End Iterate_Special_Analysis(int& k, int& countdown, int j, double Pk,
                                               const Special_Iteration_Rules& rules);

}  // namespace zolva
