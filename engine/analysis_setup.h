// The set-up of every analysis (a load case or LRFD combination, a pushover
// step, a pile-head stiffness case, a buckling trial, a trial pile length)
// and the nonlinear iteration that every analysis runs: the load rule an analysis states,
// its head conditions from the case tables, the nodes of its pile length, its
// loads, the starting soil moduli and stiffness, and what the set-up hands
// the iteration (the thrust level and thrust).
#pragma once

#include <string_view>

namespace zolva {

// ---- The load rule of an analysis -------------------------------------------

// The loads an analysis carries at its nodes, by its own rule: the factored
// distributed load of an LRFD combination or the distributed load of a
// profile, and the soil movement of a profile; and the thrust level whose
// curves its nodes read. Every field left out is none, so a rule is written
// with designated initialisers naming the fields it sets.
struct Analysis_Load_Rule {
    int lrfd_combination = 0;        // distributed load: the factored load of this combination (0: none) ...
    int dist_load_profile = -1;      // ... else the load of this profile (below 0: none)
    int soil_movement_profile = -1;  // soil movement of this profile (below 0: none)
    int thrust_level = 0;            // the analysis's own level of the run's thrust list (0: none), whose curves its nodes read
};
// The loads and the thrust level of load case n (of combination n with
// LRFD); none for n below 1 but the one soil-movement profile of
// UseSoilMovement ONE.
Analysis_Load_Rule fn_Load_Rule_Of_Case(int n);

// ---- The set-up ---------------------------------------------------------------

// Head condition, head values and axial load of entry n of the load-case
// tables (types 1..5); the tip shear is cleared.
void Set_Head_Conditions_From_Case_Tables(int n);

// The run-message line the set-up writes once the nodes and loads of the
// analysis are placed: text, then number (I0), then, when more is not empty,
// more and more_number (I0). No line when text is empty.
struct Analysis_Start_Line {
    std::string_view text = {};
    int number = 0;
    std::string_view more = {};
    int more_number = 0;
};

// What the set-up hands the iteration of the analysis.
struct Analysis_Start {
    bool ok = false;      // false: an error ended the set-up (i_Error_Code holds it); the analysis ends
    int thrust_level = 0; // level whose curves the stiffness update reads: the own level, 0 when no section has curves
    double thrust = 0.0;  // the axial thrust rd_Axial_Load in the unit of the thrust list (kips in US customary runs, else kN)
};

// The set-up of every analysis: a load case or combination, a pushover
// step, a pile-head stiffness case, a buckling trial or a trial pile length,
// once its head condition and axial load are set. The nodes at the spacing
// of PileLength, with LRFD the distributed loads of every load category at
// them (with their report tables), the loads of the rule, the side-resistance
// couples, the run-message line start_line, then Start_Case_Solution at the
// rule's thrust level.
Analysis_Start Set_Up_Analysis(const Analysis_Load_Rule& rule, const Analysis_Start_Line& start_line = {});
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
// thrust list; returns the thrust level and the thrust of the iteration.
Analysis_Start Start_Case_Solution(int level);

// ---- The iteration of every analysis ---------------------------------------------

// The first iteration at which a pile-head deflection of MaxDeflectionLimit
// or more ends the iteration.
inline constexpr int Deflection_Limit_First_Iteration = 11;

// Unstable: the iteration converged to a solution that is not stable
// (Solution_Is_Stable), which the caller must not report as one.
enum class Pile_Iteration_End { Converged, Deflection_Limit, Iterations_Exhausted, Not_A_Number, Unstable, Error };
// What the analyses differ in; a rule is written with designated
// initialisers (or the first two fields alone), every field left out taking
// its value below.
struct Pile_Iteration_Rules {
    bool clear_maxima_each_solve;  // rd_Max_Moment, rd_Max_Stress, rd_Max_Shear cleared before every solve
    bool test_not_a_number;        // a head deflection or largest change that is not a number ends the iteration
    // The first iteration at which |Y(top)| >= MaxDeflectionLimit ends it.
    int deflection_limit_from = Deflection_Limit_First_Iteration;
    // The nodal stiffness renewed only where the run is not a bending-
    // properties run and the set-up returned a thrust level (a load case);
    // otherwise after every solve that has not converged.
    bool stiffness_only_at_level = false;
    // The report lines of the analysis: called with the iteration and
    // `number` after every solve that passed the not-a-number test, before
    // the convergence test (none when null).
    void (*report_iteration)(int k, int number) = nullptr;
    int number = 0;
};
// The nonlinear iteration of every analysis: solve, convergence test, new
// moduli and, in every iteration that has not converged, the stiffness
// update at the thrust level and thrust the set-up returned, with what the
// rules set. k returns the iteration reached (IterationsLimit + 1 when the
// iterations ran out); countdown is the relaxation countdown, kept by the
// caller.
Pile_Iteration_End Iterate_Pile_Solution(int& k, int& countdown, const Analysis_Start& start,
                                         const Pile_Iteration_Rules& rules);

}  // namespace zolva
