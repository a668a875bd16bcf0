// The run's list of axial thrusts for the moment-curvature tables
// (MEI_Thrust_List, i_Num_MEI_Thrusts) and the thrust level of every analysis
// in it. The list is built here alone, from the load cases or the LRFD
// levels, the thrust of the pile-head stiffness cases, the pushover thrust
// and the buckling ramp as the buckling analysis will run it; every analysis
// finds its own level by what it is (load case n, combination c, pushover,
// buckling trial t), never by comparing thrusts. The echo of the LRFD
// loadings only prints the levels built here.
#pragma once

#include <string_view>

#include "common/model/fixed_array.h"
#include "common/model/section_tables.h"

namespace zolva {

// ---- Builders --------------------------------------------------------------

// A flexure resistance factor as it is used: 0 or less stands for 0.75.
double fn_Effective_Resistance_Factor(double phi);

// The LRFD levels of the first combs combinations: LRFD_Thrust_Sorted (the
// distinct factored thrusts over the flexure factor, ascending; kips in US
// customary runs), i_Number_LRFD_Unique_Thrusts, i_LRFD_Comb_Thrust_Index,
// i_Number_LRFD_Thrusts; then the run's list from them.
void Build_LRFD_Thrust_Levels(int combs);
// The run's list from the LRFD levels as they stand and the thrusts of the
// analyses after the combinations.
void Build_Thrust_List_From_LRFD_Levels();
// LRFD level k in the input force unit (pounds or kN), as the echo prints it.
double fn_LRFD_Level_In_Input_Unit(int k);

// The run's list after the input is read (a run without LRFD; an LRFD run's
// list comes from Build_LRFD_Thrust_Levels): the load cases' axial loads, the
// stiffness thrust, the pushover thrust and the buckling ramp as entered, in
// the units of the section tables, sorted, without repeats.
void Build_Axial_Thrust_List();

// Once the axial compression capacity of section 1 is known (force unit of
// the solver), before any curve is built: the list with the buckling ramp
// that the buckling analysis will run, lowered to that capacity.
void Fit_Buckling_Ramp_To_Capacity(double capacity);

// Levels of an earlier run are no levels of this one.
void Clear_Thrust_Levels();

// An empty list (an AXIAL THRUST block starts its thrusts anew).
void Clear_Thrust_List();

// A bending-properties-only run: the list becomes the first n of thrusts
// (the thrusts a section could analyse, or the input's again before the
// next section). No analysis runs on such a list.
void Replace_Thrust_List(const FArray<double, 1, Max_Thrusts>& thrusts, int n);

// ---- The buckling ramp -------------------------------------------------------

// The compression loads of the first and the last buckling trial (force
// unit of the solver), and whether the capacity lowered them.
struct Buckling_Ramp {
    double p_min;
    double p_max;
    bool min_lowered;
    bool max_lowered;
};
// The ramp of the input, lowered to the compression capacity c of section 1:
// a minimum above c sets both loads to c, then a maximum above c is lowered to c.
Buckling_Ramp fn_Buckling_Ramp_Within(double c);
// The axial load of trial t of n on the ramp: the first trial at its
// minimum, the last at its maximum exactly, the others evenly between.
double fn_Buckling_Trial_Load(const Buckling_Ramp& ramp, int t, int n);
// The axial load (force unit of the solver) of the first buckling trial of
// the list's ramp whose level is t; 0 when no trial has level t.
double fn_Buckling_Trial_Load_Of_Level(int t);

// ---- Levels of buckling trials a section cannot serve --------------------------

// Why the trials of a level of buckling trials alone do not run: the first
// section (in section order) that cannot serve the level, its axial
// compression capacity (force unit of the solver), and whether the thrust
// passes that capacity (an LRFD run) or the section's curve at the thrust
// has no point (the section carries no moment under it). Section 0: the
// level is served.
struct Trial_Level_Refusal {
    int section = 0;
    double capacity = 0.0;
    bool no_curve = false;
};
// Section s cannot serve level t, which only buckling trials hold; the
// section builds no curve there, and the trials end at the first trial of
// the level.
void Refuse_Trial_Level(int t, int s, double capacity, bool no_curve);
Trial_Level_Refusal fn_Trial_Level_Refusal(int t);
// Whether section s refused level t.
bool fn_Trial_Level_Refused_By(int t, int s);

// ---- Look-ups ----------------------------------------------------------------

// What a level of the list is the thrust of.
enum class Thrust_Owner { None, Load_Case, LRFD_Combination, Stiffness_Cases, Pushover, Buckling_Trial };

// The level of the list of an analysis: load case n (combination n in an
// LRFD run), the stiffness cases, the pushover, buckling trial n. 0 when the
// run's list holds no level for it.
int fn_Thrust_Level_Of(Thrust_Owner owner, int n);

// The level of the list of LRFD level k (entry k of LRFD_Thrust_Sorted).
int fn_Thrust_Level_Of_LRFD_Level(int k);

// Whether level t is the level of an LRFD combination, whose nodes read the
// curves of that level alone (its thrust is the factored thrust over the
// flexure factor, not the axial load the case carries).
bool fn_Is_LRFD_Combination_Level(int t);

// The analysis a message about level t names: the first load case or
// combination whose level it is, else the stiffness cases, the pushover or
// the first buckling trial of that level (number 0 for the single ones).
struct Thrust_Level_Owner {
    Thrust_Owner owner;
    int number;
};
Thrust_Level_Owner fn_Owner_Of_Thrust_Level(int t);

// The internal error (code 99) of section s holding no curve for a level a
// look-up asked for: "Internal error: section s holds no curve for " what
// level " of " analysis ".", between empty lines, in the report and the
// run-message file; analysis names the analysis that asked ("load case no.
// 2", "pile buckling trial no. 3"). No input can cause it: the list and the
// curves disagree.
void Stop_Section_Level_Without_Curve(int s, std::string_view what, int level, std::string_view analysis);

}  // namespace zolva
