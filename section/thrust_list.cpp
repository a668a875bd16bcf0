// The run's list of axial thrusts and the level of every analysis in it.
// The curves of every section are built for the list's thrusts; an analysis
// whose thrust is a level of the list answers from the curves of that level,
// whatever else the run holds.
#include "section/thrust_list.h"

#include <cmath>
#include <utility>

#include "common/model/fixed_array.h"
#include "common/model/load_tables.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/output.h"

namespace zolva {

namespace {

// LRFD thrusts closer than this are one level.
constexpr double Same_Thrust = 1.0e-15;

// The level of the list of every analysis (0: none).
FArray<int, 1, Max_Load_Cases> Level_Of_Case;
FArray<int, 1, Max_LRFD> Level_Of_LRFD_Level;
FArray<int, 1, Max_Buckling_Trials> Level_Of_Trial;
int Level_Of_Stiffness = 0;
int Level_Of_Pushover = 0;
FArray<bool, 1, Max_Thrusts> Level_Is_LRFD;
// Levels of buckling trials alone that a section cannot serve: the first
// refusal of each, and the sections that refused it (bit s - 1).
FArray<Trial_Level_Refusal, 1, Max_Thrusts> Level_Refusal;
FArray<unsigned, 1, Max_Thrusts> Level_Refused_Sections;
static_assert(Max_Sections <= 32, "one bit per section");

// The ramp of the list: as entered, or lowered to section 1's capacity.
bool Ramp_Within_Capacity = false;
// The LRFD levels in the input force unit, as the echo prints them.
FArray<double, 1, Max_LRFD> LRFD_Level_Input_Unit;
double Ramp_Capacity = 0.0;

// The ramp the list holds: as entered, or lowered to section 1's capacity.
Buckling_Ramp List_Ramp() {
    return Ramp_Within_Capacity ? fn_Buckling_Ramp_Within(Ramp_Capacity)
                                : Buckling_Ramp{rd_Buckling_Min_Load, rd_Buckling_Max_Load, false, false};
}

// What an entry of the list is the thrust of, before sorting.
enum class Source { Load_Case, LRFD_Level, Stiffness, Pushover, Trial };

struct Entries {
    FArray<double, 1, Max_Thrusts> value;
    FArray<Source, 1, Max_Thrusts> source;
    FArray<int, 1, Max_Thrusts> number;
    int count = 0;
    void Add(double v, Source s, int n) {
        if (count >= Max_Thrusts) return;
        ++count;
        value(count) = v;
        source(count) = s;
        number(count) = n;
    }
};

int Clamped(int n, int most) { return n < 0 ? 0 : (n > most ? most : n); }

void Clear_Levels() {
    Level_Of_Case.fill(0);
    Level_Of_LRFD_Level.fill(0);
    Level_Of_Trial.fill(0);
    Level_Of_Stiffness = 0;
    Level_Of_Pushover = 0;
    Level_Is_LRFD.fill(false);
    Level_Refusal.fill(Trial_Level_Refusal{});
    Level_Refused_Sections.fill(0u);
}

// The thrusts of the analyses after the load cases (input force unit): the
// stiffness thrust when no load case carries it, the pushover thrust and the
// buckling ramp as it will run.
void Add_Special_Thrusts(Entries& e, bool add_stiffness_thrust, double stiffness_thrust) {
    if (b_ComputeKmatrix && add_stiffness_thrust) e.Add(stiffness_thrust, Source::Stiffness, 0);
    if (b_ComputePushover) e.Add(rd_Pushover_Axial_Thrust, Source::Pushover, 0);
    if (b_ComputePileBuckling) {
        // The reader takes at most Max_Buckling_Trials trials, for which the
        // list has room; loads beyond the room would not be taken.
        const int nb = i_Num_Buckling_Steps;
        const Buckling_Ramp ramp = List_Ramp();
        for (int t = 1; t <= nb; ++t) e.Add(fn_Buckling_Trial_Load(ramp, t, nb), Source::Trial, t);
    }
}

void Set_Level(Source s, int n, int level) {
    switch (s) {
        case Source::Load_Case:
            if (n >= 1 && n <= Max_Load_Cases) Level_Of_Case(n) = level;
            break;
        case Source::LRFD_Level:
            if (n >= 1 && n <= Max_LRFD) Level_Of_LRFD_Level(n) = level;
            Level_Is_LRFD(level) = true;
            break;
        case Source::Stiffness: Level_Of_Stiffness = level; break;
        case Source::Pushover: Level_Of_Pushover = level; break;
        case Source::Trial:
            if (n >= 1 && n <= Max_Buckling_Trials) Level_Of_Trial(n) = level;
            break;
    }
}

// The list from the entries: sorted ascending (exchange sort), each value
// kept once, every entry's analysis given the level of its value.
void Store_List(Entries& e) {
    const int k = e.count;
    for (int i = 1; i <= k - 1; ++i)
        for (int j = i + 1; j <= k; ++j)
            if (e.value(i) > e.value(j)) {
                std::swap(e.value(i), e.value(j));
                std::swap(e.source(i), e.source(j));
                std::swap(e.number(i), e.number(j));
            }
    MEI_Thrust_List.fill(0.0);
    int kept = 0;
    for (int i = 1; i <= k; ++i) {
        int level = 0;
        for (int j = 1; j <= kept; ++j)
            if (MEI_Thrust_List(j) == e.value(i)) {
                level = j;
                break;
            }
        if (level == 0) {
            level = ++kept;
            MEI_Thrust_List(level) = e.value(i);
        }
        Set_Level(e.source(i), e.number(i), level);
    }
    i_Num_MEI_Thrusts = kept;
}

// Whether the list is made of the LRFD levels (else of the load cases).
bool List_Of_LRFD_Levels = false;

// The run's list from its sources.
void Compose_List() {
    Clear_Levels();
    Entries e;
    const bool us = iunits == i_USCS;
    if (List_Of_LRFD_Levels) {
        const int n = Clamped(i_Number_LRFD_Unique_Thrusts, Max_LRFD);
        for (int k = 1; k <= n; ++k) e.Add(LRFD_Thrust_Sorted(k), Source::LRFD_Level, k);
        if (!b_ComputeInteraction && i_Number_of_Sections > 0 && i_Analysis_Type != i_Analysis_Type_EI_Only) {
            // The stiffness cases carry load case 1's thrust of a LOADING
            // block (0 without one), which no combination need have.
            Add_Special_Thrusts(e, true, Load_Axial_Force(1));
            if (us)
                for (int i = n + 1; i <= e.count; ++i) e.value(i) /= 1000.0;
        }
    } else {
        // The load cases (at most as many as the load-case tables hold).
        const int n_cases = Clamped(i_Number_of_Load_Cases, Max_Load_Cases);
        for (int i = 1; i <= n_cases; ++i) e.Add(Load_Axial_Force(i), Source::Load_Case, i);
        // The pile-head stiffness cases carry load case 1's thrust, which the
        // list holds already, and 0 in a run without a load case.
        Add_Special_Thrusts(e, n_cases < 1 && i_Analysis_Type != i_Analysis_Type_EI_Only, 0.0);
        // Pounds to kips, except for bending-properties-only runs whose
        // thrusts are fractions of the section capacities.
        const bool fractions = i_Analysis_Type == i_Analysis_Type_EI_Only && i_Axial_Thrust_Input_Mode <= 1;
        if (us && !fractions)
            for (int i = 1; i <= e.count; ++i) e.value(i) /= 1000.0;
    }
    Store_List(e);
    if (!List_Of_LRFD_Levels && Level_Of_Stiffness == 0) Level_Of_Stiffness = Level_Of_Case(1);
}

}  // namespace

double fn_Effective_Resistance_Factor(double phi) { return phi <= 0.0 ? 0.75 : phi; }

void Clear_Thrust_Levels() {
    Clear_Levels();
    List_Of_LRFD_Levels = false;
    Ramp_Within_Capacity = false;
    Ramp_Capacity = 0.0;
}

void Clear_Thrust_List() {
    MEI_Thrust_List.fill(0.0);
    i_Num_MEI_Thrusts = 0;
}

void Replace_Thrust_List(const FArray<double, 1, Max_Thrusts>& thrusts, int n) {
    Clear_Levels();
    n = Clamped(n, Max_Thrusts);
    MEI_Thrust_List.fill(0.0);
    for (int k = 1; k <= n; ++k) MEI_Thrust_List(k) = thrusts(k);
    i_Num_MEI_Thrusts = n;
}

void Build_LRFD_Thrust_Levels(int combs) {
    combs = Clamped(combs, Max_LRFD);
    i_Number_LRFD_Thrusts = combs;
    for (int c = 1; c <= combs; ++c)
        LRFD_Thrust_Sorted(c) = LRFD_Comb_Axial_Force(c) / fn_Effective_Resistance_Factor(LRFD_Resist_Factor_Flexure(c));
    for (int i = 1; i < combs; ++i)
        for (int j = i + 1; j <= combs; ++j)
            if (LRFD_Thrust_Sorted(i) > LRFD_Thrust_Sorted(j)) std::swap(LRFD_Thrust_Sorted(i), LRFD_Thrust_Sorted(j));
    int n = combs;
    for (int i = 1; i < n; ++i) {
        int j = i + 1;
        while (j <= n) {
            if (std::fabs(LRFD_Thrust_Sorted(i) - LRFD_Thrust_Sorted(j)) < Same_Thrust) {
                for (int m = j; m < n; ++m) LRFD_Thrust_Sorted(m) = LRFD_Thrust_Sorted(m + 1);
                --n;
            } else {
                ++j;
            }
        }
    }
    i_Number_LRFD_Unique_Thrusts = n;
    if (n >= 1) {
        // A thrust removed as a duplicate belongs to the entry that removed
        // it, which lies within the same tolerance.
        for (int c = 1; c <= combs; ++c) {
            const double t = LRFD_Comb_Axial_Force(c) / fn_Effective_Resistance_Factor(LRFD_Resist_Factor_Flexure(c));
            int best = 1;
            double best_diff = std::fabs(LRFD_Thrust_Sorted(1) - t);
            for (int k = 1; k <= n; ++k) {
                const double d = std::fabs(LRFD_Thrust_Sorted(k) - t);
                if (d < Same_Thrust) {
                    best = k;
                    break;
                }
                if (d < best_diff) {
                    best = k;
                    best_diff = d;
                }
            }
            i_LRFD_Comb_Thrust_Index(c) = best;
        }
        for (int k = 1; k <= n; ++k) LRFD_Level_Input_Unit(k) = LRFD_Thrust_Sorted(k);
        if (iunits == i_USCS)
            for (int k = 1; k <= n; ++k) LRFD_Thrust_Sorted(k) /= 1000.0;
    }
    Build_Thrust_List_From_LRFD_Levels();
}

void Build_Thrust_List_From_LRFD_Levels() {
    List_Of_LRFD_Levels = true;
    Ramp_Within_Capacity = false;
    Compose_List();
}

void Build_Axial_Thrust_List() {
    Clear_Thrust_Levels();
    // In LRFD runs the levels of the combinations make the list;
    // interaction runs and piles without a section need none.
    if (b_ComputeInteraction || i_Number_of_Sections <= 0 || b_UseLRFD) return;
    List_Of_LRFD_Levels = false;
    Compose_List();
}

void Fit_Buckling_Ramp_To_Capacity(double capacity) {
    if (!b_ComputePileBuckling) return;
    if (List_Of_LRFD_Levels ? (b_ComputeInteraction || i_Number_of_Sections <= 0 || i_Analysis_Type == i_Analysis_Type_EI_Only)
                  : (b_ComputeInteraction || i_Number_of_Sections <= 0))
        return;
    Ramp_Within_Capacity = true;
    Ramp_Capacity = capacity;
    Compose_List();
}

Buckling_Ramp fn_Buckling_Ramp_Within(double c) {
    Buckling_Ramp r{rd_Buckling_Min_Load, rd_Buckling_Max_Load, false, false};
    if (r.p_min > c) {
        r.p_min = c;
        r.p_max = c;
        r.min_lowered = true;
    }
    if (r.p_max > c) {
        r.p_max = c;
        r.max_lowered = true;
    }
    return r;
}

double fn_Buckling_Trial_Load(const Buckling_Ramp& ramp, int t, int n) {
    // The first and the last trial are the ends of the ramp themselves: a
    // ramp lowered to a capacity ends at the capacity, not a rounding unit
    // beside it.
    if (n == 1 || t <= 1) return ramp.p_min;
    if (t >= n) return ramp.p_max;
    return ramp.p_min + (t - 1) * (ramp.p_max - ramp.p_min) / (n - 1);
}

double fn_Buckling_Trial_Load_Of_Level(int t) {
    if (t < 1) return 0.0;
    const Buckling_Ramp ramp = List_Ramp();
    for (int n = 1; n <= Max_Buckling_Trials; ++n)
        if (Level_Of_Trial(n) == t) return fn_Buckling_Trial_Load(ramp, n, i_Num_Buckling_Steps);
    return 0.0;
}

void Refuse_Trial_Level(int t, int s, double capacity, bool no_curve) {
    if (t < 1 || t > Max_Thrusts || s < 1 || s > Max_Sections) return;
    if (Level_Refusal(t).section == 0) Level_Refusal(t) = {s, capacity, no_curve};
    Level_Refused_Sections(t) |= 1u << (s - 1);
}

Trial_Level_Refusal fn_Trial_Level_Refusal(int t) {
    return t >= 1 && t <= Max_Thrusts ? Level_Refusal(t) : Trial_Level_Refusal{};
}

bool fn_Trial_Level_Refused_By(int t, int s) {
    return t >= 1 && t <= Max_Thrusts && s >= 1 && s <= Max_Sections && (Level_Refused_Sections(t) >> (s - 1) & 1u);
}

int fn_Thrust_Level_Of(Thrust_Owner owner, int n) {
    switch (owner) {
        case Thrust_Owner::Load_Case:
            if (b_UseLRFD) return fn_Thrust_Level_Of(Thrust_Owner::LRFD_Combination, n);
            return n >= 1 && n <= Max_Load_Cases ? Level_Of_Case(n) : 0;
        case Thrust_Owner::LRFD_Combination:
            return n >= 1 && n <= Max_LRFD ? fn_Thrust_Level_Of_LRFD_Level(i_LRFD_Comb_Thrust_Index(n)) : 0;
        case Thrust_Owner::Stiffness_Cases: return Level_Of_Stiffness;
        case Thrust_Owner::Pushover: return Level_Of_Pushover;
        case Thrust_Owner::Buckling_Trial: return n >= 1 && n <= Max_Buckling_Trials ? Level_Of_Trial(n) : 0;
        case Thrust_Owner::None: break;
    }
    return 0;
}

double fn_LRFD_Level_In_Input_Unit(int k) { return k >= 1 && k <= Max_LRFD ? LRFD_Level_Input_Unit(k) : 0.0; }

int fn_Thrust_Level_Of_LRFD_Level(int k) {
    if (k < 1 || k > Clamped(i_Number_LRFD_Unique_Thrusts, Max_LRFD)) return 0;
    return Level_Of_LRFD_Level(k);
}

bool fn_Is_LRFD_Combination_Level(int t) { return b_UseLRFD && t >= 1 && t <= Max_Thrusts && Level_Is_LRFD(t); }

Thrust_Level_Owner fn_Owner_Of_Thrust_Level(int t) {
    if (t < 1) return {Thrust_Owner::None, 0};
    if (b_UseLRFD) {
        const int combs = Clamped(i_Number_LRFD_Combinations, Max_LRFD);
        for (int c = 1; c <= combs; ++c)
            if (fn_Thrust_Level_Of(Thrust_Owner::LRFD_Combination, c) == t) return {Thrust_Owner::LRFD_Combination, c};
    } else {
        const int cases = Clamped(i_Number_of_Load_Cases, Max_Load_Cases);
        for (int n = 1; n <= cases; ++n)
            if (Level_Of_Case(n) == t) return {Thrust_Owner::Load_Case, n};
    }
    if (b_ComputeKmatrix && Level_Of_Stiffness == t) return {Thrust_Owner::Stiffness_Cases, 0};
    if (b_ComputePushover && Level_Of_Pushover == t) return {Thrust_Owner::Pushover, 0};
    if (b_ComputePileBuckling)
        for (int n = 1; n <= Max_Buckling_Trials; ++n)
            if (Level_Of_Trial(n) == t) return {Thrust_Owner::Buckling_Trial, n};
    return {Thrust_Owner::None, 0};
}

void Stop_Section_Level_Without_Curve(int s, std::string_view what, int level, std::string_view analysis) {
    for (Output_Stream* o : {&Report_Stream, &Message_Stream}) {
        Out_End(*o);
        Out_A(*o, "Internal error: section ");
        Out_I(*o, s, 0);
        Out_A(*o, " holds no curve for ");
        Out_A(*o, what);
        Out_I(*o, level, 0);
        Out_A(*o, " of ");
        Out_A(*o, analysis);
        Out_A(*o, ".");
        Out_End(*o);
        Out_End(*o);
    }
    i_Error_Code = 99;
}

}  // namespace zolva
