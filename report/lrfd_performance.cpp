// LRFD performance by load combination: for every combination and pile
// section the factored moment and shear capacities, the moment and shear the
// combination develops in the section, their fractions of the factored
// capacities with a Pass/FAIL verdict (warning 400 for every FAIL), and the
// combination and section that come nearest to (or furthest past) capacity.
// A combination that ended without a solution is judged neither way: its
// verdicts say so, and it takes no part in the governing combination.

#include <cmath>
#include <cstdio>
#include <string_view>

#include "common/errors.h"
#include "common/model/case_results.h"
#include "common/model/load_tables.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/output.h"
#include "common/report_helpers.h"
#include "report/report.h"
#include "section/thrust_list.h"

namespace zolva {

namespace {

// Heading cells by column code 1..15: lines 1 to 4, line 5 US customary,
// line 5 SI. Codes 1, 2 and 11 are written as they stand, the others centred.
constexpr std::string_view LRFD_Heading_Text[15][6] = {
    {"    ", "Load", "Case", " No.", "    ", "    "},
    {"       ", "       ", "Section", "  No.  ", "       ", "       "},
    {"          ", "Resistance", "  Factor  ", "for Moment", "          ", "          "},
    {" Factored ", "  Moment  ", " Capacity ", "of Section", "  in-lbs  ", "   kN-m   "},
    {"  Maximum ", "  Moment  ", " Developed", "in Section", "  in-lbs  ", "   kN-m   "},
    {"Fact. Mom.", " Fraction ", " Developed", "in Section", "          ", "          "},
    {" Pass/Fail", " for LRFD ", "  Moment  ", "of Section", "          ", "          "},
    {"  Maximum ", "   Shear  ", " Developed", "in Section", "    lbs   ", "    kN    "},
    {"          ", " Pile-top ", "Deflection", " Developed", "  inches  ", "  meters  "},
    {"          ", " Pile-top ", " Rotation ", " Developed", "  Radians ", "  Radians "},
    {"                                            ", "                                            ",
     "                                            ", "        Name of Load Case Combination        ",
     "                                            ", "                                            "},
    {"          ", "Resistance", "  Factor  ", " for Shear", "          ", "          "},
    {" Factored ", "   Shear  ", " Capacity ", "of Section", "    lbs   ", "    kN    "},
    {"Fac. Shear", " Fraction ", " Developed", "in Section", "          ", "          "},
    {" Pass/Fail", " for LRFD ", "   Shear  ", "in Section", "          ", "          "},
};

constexpr std::string_view Not_Applicable = "    N/A   ";
constexpr std::string_view Infinite_Capacity = " Infinite ";
constexpr std::string_view No_Solution = "  No Sol. ";
constexpr std::string_view Undefined_Fraction = " Undefined";

bool Is_Column(int code) { return code >= 1 && code <= 15; }
bool Is_Fixed_Text(int code) { return code == 1 || code == 2 || code == 11; }

int Clamped(int n, int hi) { return n < 0 ? 0 : (n > hi ? hi : n); }

bool Is_Elastic(int s) { return Pile_Section(s).i_Section_Type == Type_Elastic; }
bool Is_Elastic_Plastic(int s) { return Pile_Section(s).i_Section_Type == Type_Elastic_Plastic; }
bool Is_Tapered_Elastic_Plastic(int s) { return Is_Elastic_Plastic(s) && Pile_Section(s).b_Tapered; }

// Only a fraction below 1 passes (a fraction of exactly 1 fails).
bool Passes(double fraction) { return fraction < 1.0; }

// The combination ended with a solution (it converged); one that stopped on
// the deflection limit, on a value that is not a number, unstable or without
// convergence has no developed values to judge.
bool Has_Solution(int c) { return b_Case_Converged(c); }

// A developed value past a factored capacity of zero: the fraction is
// infinite, which fails like any fraction of 1 or more.
bool Past_Zero_Capacity(double capacity, double developed, double fraction) {
    return capacity == 0.0 && std::isfinite(developed) && developed != 0.0 && std::isinf(fraction);
}

// Nothing developed against a factored capacity of zero (a section without a
// shear capacity under an axial load alone): the fraction 0/0 is not defined.
// Only a fraction below 1 passes, so this fails too; the section has no
// capacity left.
bool Nothing_Of_Zero_Capacity(double capacity, double developed, double fraction) {
    return capacity == 0.0 && developed == 0.0 && std::isnan(fraction);
}

// A verdict judged on a capacity of zero, whatever was developed: a FAIL.
bool Of_Zero_Capacity(double capacity, double developed, double fraction) {
    return Past_Zero_Capacity(capacity, developed, fraction) || Nothing_Of_Zero_Capacity(capacity, developed, fraction);
}

// The fraction of a capacity developed in a combination. A combination
// without a solution has developed nothing (the result writer leaves its
// values at 0), so its fraction is 0 even of a capacity of 0.
double Developed_Fraction(int c, double developed, double capacity) {
    if (!Has_Solution(c)) return 0.0;
    return std::fabs(developed / capacity);
}

void Write_Dashes(int n) {
    for (int i = 0; i < n; ++i) Out_A(Report_Stream, "-");
}

// The gap before every printed slot but the first; false for an empty slot.
bool Start_Slot(int k, bool& first) {
    if (!Is_Column(LRFD_Column_Code(k))) return false;
    if (!first) Write_Spaces(LRFD_Cell_Gap);
    first = false;
    return true;
}

void Write_Heading() {
    const int unit_line = iunits == 2 ? 5 : 4;
    for (int line = 0; line < 6; ++line) {
        bool first = true;
        for (int k = 1; k <= 15; ++k) {
            if (!Start_Slot(k, first)) continue;
            const int code = LRFD_Column_Code(k);
            if (line == 5) {
                if (code == 1) Out_A(Report_Stream, "----");
                else if (code == 2) Out_A(Report_Stream, "-------");
                else if (code == 11) Write_Dashes(45);
                else Write_Dashes(LRFD_Cell_Width);
                continue;
            }
            const std::string_view text = LRFD_Heading_Text[code - 1][line == 4 ? unit_line : line];
            if (Is_Fixed_Text(code)) Out_A(Report_Stream, text);
            else Write_Centered_Text10(text, LRFD_Cell_Width);
        }
        Write_End_Of_Line();
    }
}

// A resistance factor as a centred cell: F7.2 and three blanks.
void Write_Factor_Cell(double phi) {
    char buf[72];
    Format_F(buf, phi, 7, 2, Report_Stream.mark);
    char cell[10];
    for (int i = 0; i < 7; ++i) cell[i] = buf[i];
    cell[7] = cell[8] = cell[9] = ' ';
    Write_Centered_Text10(std::string_view(cell, 10), LRFD_Cell_Width);
}

// Node of section s with the largest ratio |value(n) / (phi x capacity(n))|,
// the first such node on ties.
template <typename Value, typename Capacity>
int Governing_Node(int s, double phi, const Value& value, const Capacity& capacity) {
    const int first = i_First_Node_of_Section(s);
    int last = i_Last_Node_of_Section(s);
    if (first < 1 || first > 505) return 1;
    if (last > 505) last = 505;
    int best = first;
    double best_ratio = std::fabs(value(first) / (phi * capacity(first)));
    for (int n = first + 1; n <= last; ++n) {
        const double ratio = std::fabs(value(n) / (phi * capacity(n)));
        if (ratio > best_ratio) {
            best = n;
            best_ratio = ratio;
        }
    }
    return best;
}

// The curve of section s built for LRFD level k: the curve of that level of
// the run's thrust list, which holds the thrusts of the analyses after the
// combinations too. A level the section holds no curve for is an internal
// error (the run ends with code 99); its capacity is not read off another
// level's curve.
int Curve_Of_LRFD_Level(int s, int k) {
    const int t = fn_Thrust_Level_Of_LRFD_Level(k);
    if (t >= 1 && t <= MEI_Section_Num_Thrusts(s)) return t;
    if (i_Error_Code != 99) {
        // Named by the first combination of the level.
        char name[48] = "the LRFD load combinations";
        const int combs = Clamped(i_Number_of_Load_Cases, Max_LRFD);  // the combinations of the table
        for (int c = 1; c <= combs; ++c)
            if (i_LRFD_Comb_Thrust_Index(c) == k) {
                std::snprintf(name, sizeof name, "LRFD load combination no. %d", c);
                break;
            }
        Stop_Section_Level_Without_Curve(s, "LRFD thrust level ", k, name);
    }
    return 1;
}

// The factored capacity phi Mn(P / phi) read off a section's nominal
// capacities Mn_k at the thrusts T_k (kips or kN, ascending, N of them; the
// capacity of T_k is that of the section's curve curve(k)): linear between
// them, the nearest capacity outside their range.
template <typename Thrust, typename Curve>
double Factored_Capacity(int s, double phi, double P, int N, const Thrust& thrust, const Curve& curve) {
    if (N < 1) return 0.0;
    const double to_force = iunits == 1 ? 1000.0 : 1.0;  // the thrusts are in kips in US customary runs
    auto T = [&](int k) { return thrust(k) * to_force; };
    auto Mn = [&](int k) { return MEI_Nominal_Moment_Capacity(s, curve(k)); };
    if (P <= phi * T(1)) return phi * Mn(1);
    if (P >= phi * T(N)) return phi * Mn(N);
    for (int k = 1; k < N; ++k)
        if (P <= phi * T(k + 1)) return phi * Mn(k) + (P - phi * T(k)) * (Mn(k + 1) - Mn(k)) / (T(k + 1) - T(k));
    return phi * Mn(N);
}

// The factored moment capacity of a section computed in slices, whose curves
// were built at the run's LRFD thrusts, or given by input curves, which keep
// the thrusts of their own curves.
double Interaction_Capacity(int s, double phi, double P) {
    if (Pile_Section(s).i_Section_Type == Type_Input_MEI)
        return Factored_Capacity(s, phi, P, Clamped(MEI_Section_Num_Thrusts(s), Max_Thrusts),
                                 [s](int k) { return MEI_Section_Thrust(s, k); }, [](int k) { return k; });
    return Factored_Capacity(s, phi, P, Clamped(i_Number_LRFD_Unique_Thrusts, Max_LRFD),
                             [](int k) { return LRFD_Thrust_Sorted(k); }, [s](int k) { return Curve_Of_LRFD_Level(s, k); });
}

void Compute_Moment_Performance(int c, int s) {
    const double phi = LRFD_Resist_Factor_Flexure(c);
    const double P = LRFD_Comb_Axial_Force(c);
    const double M = Max_Moment_Section_Case(s, c);
    i_LRFD_Moment_Node(s, c) = 0;
    LRFD_Developed_Moment(s, c) = M;
    if (Is_Elastic(s)) {
        LRFD_Factored_Moment_Capacity(s, c) = 0.0;
        LRFD_Moment_Fraction(s, c) = 0.0;
        return;
    }
    double capacity;
    if (Is_Tapered_Elastic_Plastic(s)) {
        const int n = Governing_Node(s, phi, [c](int i) { return Moment_Node_Case(i, c); },
                                     [](int i) { return Mp_Node(i); });
        capacity = phi * Mp_Node(n);
        LRFD_Developed_Moment(s, c) = n >= 1 && n <= 505 ? Moment_Node_Case(n, c) : M;
        i_LRFD_Moment_Node(s, c) = n;
    } else if (Is_Elastic_Plastic(s)) {
        const int shape = Pile_Section(s).i_Elastic_Shape;
        if (shape == 4 || shape == 5) {
            const int N = Clamped(i_Number_LRFD_Unique_Thrusts, Max_LRFD);
            int k = i_LRFD_Comb_Thrust_Index(c);
            if (k < 1) k = 1;
            if (k > N) k = N < 1 ? 1 : N;
            capacity = phi * MEI_Nominal_Moment_Capacity(s, Curve_Of_LRFD_Level(s, k));
        } else {
            // The plastic moment at the node of the section's largest moment
            // (constant along a section that is not tapered); a case that left
            // no node takes the section's first node.
            int n = i_Max_Moment_Node_Section_Case(s, c);
            if (n < i_First_Node_of_Section(s) || n > i_Last_Node_of_Section(s)) n = i_First_Node_of_Section(s);
            if (n < -2 || n > 505) n = 1;
            capacity = phi * Mp_Node(n);
        }
    } else {
        capacity = Interaction_Capacity(s, phi, P);
    }
    LRFD_Factored_Moment_Capacity(s, c) = capacity;
    LRFD_Moment_Fraction(s, c) = Developed_Fraction(c, LRFD_Developed_Moment(s, c), capacity);
}

void Compute_Shear_Performance(int c, int s) {
    const double phi = LRFD_Resist_Factor_Shear(c);
    const double V = Max_Shear_Section_Case(s, c);
    LRFD_Developed_Shear(s, c) = V;
    if (Is_Elastic(s)) {
        LRFD_Factored_Shear_Capacity(s, c) = 0.0;
        LRFD_Shear_Fraction(s, c) = 0.0;
        return;
    }
    double capacity;
    if (Is_Tapered_Elastic_Plastic(s)) {
        const int n = Governing_Node(s, phi, [c](int i) { return Shear_Node_Case(i, c); },
                                     [](int i) { return Vcap_Node(i); });
        capacity = phi * Vcap_Node(n);
        LRFD_Developed_Shear(s, c) = n >= 1 && n <= 505 ? Shear_Node_Case(n, c) : V;
        i_LRFD_Shear_Node(s, c) = n;
    } else {
        capacity = phi * Pile_Section(s).Sect_Top_Shear_Capacity;
    }
    LRFD_Factored_Shear_Capacity(s, c) = capacity;
    LRFD_Shear_Fraction(s, c) = Developed_Fraction(c, LRFD_Developed_Shear(s, c), capacity);
}

// Combination and section of the largest fraction among the combinations
// with a solution: ties keep the earlier combination, then the lower section.
// 0 and 0 when no combination has a solution. A fraction that is not defined
// (nothing developed of a capacity of zero) ranks as a fraction of 1: it
// fails, so it stands above every fraction that passes.
void Find_Governing(const FArray2<double, 1, 20, 1, 100>& fraction, int combs, int sections, int& gc, int& gs) {
    gc = 0;
    gs = 0;
    double best = 0.0;
    for (int c = 1; c <= combs; ++c) {
        if (!Has_Solution(c)) continue;
        for (int s = 1; s <= sections; ++s) {
            const double f = std::isnan(fraction(s, c)) ? 1.0 : fraction(s, c);
            if (gc == 0 || f > best) {
                best = f;
                gc = c;
                gs = s;
            }
        }
    }
}

// The verdict of a fraction of a factored capacity. A combination without a
// solution is judged neither way, and says so. A capacity of zero fails,
// whatever was developed. Any other capacity, developed value or fraction
// that is not a finite number (an infinite capacity makes any developed value
// a fraction of 0) is judged neither way: the cell is noted as a value that
// is not finite, which ends the run, and no warning or failure is counted
// for it.
void Write_Verdict(int c, double capacity, double developed, double fraction, bool elastic, bool& failed) {
    if (!Has_Solution(c)) {
        Write_Centered_Text10(No_Solution, LRFD_Cell_Width);
    } else if (elastic) {
        Write_Centered_Text10(Not_Applicable, LRFD_Cell_Width);
    } else if (!Of_Zero_Capacity(capacity, developed, fraction) &&
               (!std::isfinite(capacity) || !std::isfinite(developed) || !std::isfinite(fraction))) {
        Note_Not_Finite_Value();
        Write_Centered_Text10(Not_Applicable, LRFD_Cell_Width);
    } else if (!Of_Zero_Capacity(capacity, developed, fraction) && Passes(fraction)) {
        Write_Centered_Text10("   Pass   ", LRFD_Cell_Width);
    } else {
        Write_Centered_Text10("   FAIL   ", LRFD_Cell_Width);
        Record_Warning(-400);
        failed = true;
    }
}

// A fraction cell: the infinite fraction of a developed value past a capacity
// of zero reads " Infinite ", like the capacity of an elastic section; the
// fraction of nothing developed of a capacity of zero " Undefined".
void Write_Fraction_Cell(double capacity, double developed, double fraction) {
    if (Past_Zero_Capacity(capacity, developed, fraction)) Write_Centered_Text10(Infinite_Capacity, LRFD_Cell_Width);
    else if (Nothing_Of_Zero_Capacity(capacity, developed, fraction))
        Write_Centered_Text10(Undefined_Fraction, LRFD_Cell_Width);
    else Write_Real_Auto(fraction, LRFD_Cell_Width);
}

// One row of the table: combination c, section s. True when a FAIL was written.
bool Write_Row(int c, int s) {
    const int w = LRFD_Cell_Width;
    const bool elastic = Is_Elastic(s);
    bool failed = false;
    bool first = true;
    for (int k = 1; k <= 15; ++k) {
        if (!Start_Slot(k, first)) continue;
        switch (LRFD_Column_Code(k)) {
            case 1:
                if (s == 1) {
                    Out_I(Report_Stream, c, 3);
                    Out_X(Report_Stream, 1);
                } else {
                    Out_X(Report_Stream, 4);
                }
                break;
            case 2:
                Out_I(Report_Stream, s, 4);
                Out_X(Report_Stream, 3);
                break;
            case 3: Write_Factor_Cell(LRFD_Resist_Factor_Flexure(c)); break;
            case 4:
                if (elastic) Write_Centered_Text10(Infinite_Capacity, w);
                else Write_Real_Auto(LRFD_Factored_Moment_Capacity(s, c), w);
                break;
            case 5: Write_Real_Auto(LRFD_Developed_Moment(s, c), w); break;
            case 6:
                if (elastic) Write_Centered_Text10(Not_Applicable, w);
                else Write_Fraction_Cell(LRFD_Factored_Moment_Capacity(s, c), LRFD_Developed_Moment(s, c),
                                         LRFD_Moment_Fraction(s, c));
                break;
            case 7:
                Write_Verdict(c, LRFD_Factored_Moment_Capacity(s, c), LRFD_Developed_Moment(s, c),
                              LRFD_Moment_Fraction(s, c), elastic, failed);
                break;
            case 8: Write_Real_Auto(LRFD_Developed_Shear(s, c), w); break;
            case 9: Write_Real_Auto(Ytop_Summary_by_Case(c), w); break;
            case 10: Write_Real_Auto(Rotation_Summary_by_Case(c), w); break;
            case 11: Out_A(Report_Stream, LRFD_Combination_Name(c).view().substr(0, 45)); break;
            case 12: Write_Factor_Cell(LRFD_Resist_Factor_Shear(c)); break;
            case 13:
                if (elastic) Write_Centered_Text10(Infinite_Capacity, w);
                else Write_Real_Auto(LRFD_Factored_Shear_Capacity(s, c), w);
                break;
            case 14:
                if (elastic) Write_Centered_Text10(Not_Applicable, w);
                else Write_Fraction_Cell(LRFD_Factored_Shear_Capacity(s, c), LRFD_Developed_Shear(s, c),
                                         LRFD_Shear_Fraction(s, c));
                break;
            case 15:
                Write_Verdict(c, LRFD_Factored_Shear_Capacity(s, c), LRFD_Developed_Shear(s, c),
                              LRFD_Shear_Fraction(s, c), elastic, failed);
                break;
            default: break;
        }
    }
    Write_End_Of_Line();
    return failed;
}

// A value in Fw.d, left-adjusted with its blanks removed, then the unit word,
// ending the line.
void Write_Value_Line(std::string_view label, double v, int w, int d, std::string_view unit) {
    char buf[72];
    const int n = Format_F(buf, v, w, d, Report_Stream.mark);
    std::string_view t(buf, std::size_t(n));
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    Out_A(Report_Stream, label);
    Out_A(Report_Stream, t);
    Out_A(Report_Stream, unit);
    Out_End(Report_Stream);
}

// A fraction of a capacity: F10.4, or "Infinite" for a developed value past a
// capacity of zero, "Undefined" for nothing developed of a capacity of zero.
void Write_Fraction_Line(std::string_view label, double capacity, double developed, double fraction) {
    if (!Of_Zero_Capacity(capacity, developed, fraction)) {
        Write_Value_Line(label, fraction, 10, 4, "");
        return;
    }
    Out_A(Report_Stream, label);
    Out_A(Report_Stream, Past_Zero_Capacity(capacity, developed, fraction) ? "Infinite" : "Undefined");
    Out_End(Report_Stream);
}

void Write_Integer_Line(std::string_view label, int v) {
    Out_A(Report_Stream, label);
    Out_I(Report_Stream, v, 0);
    Out_End(Report_Stream);
}

void Write_Section_Line(int s) {
    Out_A(Report_Stream, "Pile Section No.                      = ");
    Out_I(Report_Stream, s, 0);
    if (s >= 1 && s <= Max_Sections && Pile_Section(s).b_Tapered) Out_A(Report_Stream, "  (Note this section is tapered)");
    Out_End(Report_Stream);
}

// Depth of node n along the pile in the report's unit: feet in US customary runs.
double Node_Depth(int n) {
    if (n < -2 || n > 505) return 0.0;
    return iunits == 1 ? X_Node(n) / 12.0 : X_Node(n);
}

// The closing sentence that names the combinations without a solution:
// "LRFD load combination 2 has no solution." or "LRFD load combinations 1, 3
// and 4 have no solution."
void Write_Unsolved_Combinations(int combs, int unsolved) {
    Output_Stream& r = Report_Stream;
    Out_A(r, unsolved == 1 ? "LRFD load combination " : "LRFD load combinations ");
    int named = 0;
    for (int c = 1; c <= combs; ++c) {
        if (Has_Solution(c)) continue;
        if (named > 0) Out_A(r, named == unsolved - 1 ? " and " : ", ");
        Out_I(r, c, 0);
        ++named;
    }
    Out_A(r, unsolved == 1 ? " has no solution." : " have no solution.");
    Out_End(r);
}

}  // namespace

void Write_LRFD_Performance_Table() {
    const int combs = Clamped(i_Number_of_Load_Cases, Max_LRFD);
    const int sections = Clamped(i_Number_of_Sections, Max_Sections);
    i_LRFD_Fail_Count = 0;

    Write_Heading();

    i_LRFD_Shear_Node.fill(1);
    for (int c = 1; c <= combs; ++c)
        for (int s = 1; s <= sections; ++s) {
            Compute_Moment_Performance(c, s);
            Compute_Shear_Performance(c, s);
        }
    Find_Governing(LRFD_Moment_Fraction, combs, sections, i_LRFD_Gov_Moment_Case, i_LRFD_Gov_Moment_Section);
    Find_Governing(LRFD_Shear_Fraction, combs, sections, i_LRFD_Gov_Shear_Case, i_LRFD_Gov_Shear_Section);

    int unsolved = 0;
    for (int c = 1; c <= combs; ++c) {
        bool failed = false;
        for (int s = 1; s <= sections; ++s)
            if (Write_Row(c, s)) failed = true;
        if (failed) ++i_LRFD_Fail_Count;
        if (!Has_Solution(c)) ++unsolved;
    }

    Out_End(Report_Stream);
    if (i_LRFD_Fail_Count == 0 && unsolved == 0) {
        Out_Line(Report_Stream, "All LRFD load combinations have passed for all pile sections.");
        return;
    }
    if (i_LRFD_Fail_Count > 0) {
        Out_I(Report_Stream, i_LRFD_Fail_Count, 0);
        Out_A(Report_Stream, " LRFD load combinations have failed.");
        Out_End(Report_Stream);
    }
    if (unsolved > 0) Write_Unsolved_Combinations(combs, unsolved);
}

void Write_LRFD_Governing_Case() {
    Output_Stream& r = Report_Stream;
    const bool si = iunits == 2;
    Out_End(r);
    Out_End(r);
    Out_Line(r, "The load case and pile section with the greatest level of developed moment ");
    Out_Line(r, "capacity:");
    Out_End(r);
    const int mc = i_LRFD_Gov_Moment_Case, ms = i_LRFD_Gov_Moment_Section;
    if (mc == 0) {
        // Only combinations with a solution can govern.
        Out_Line(r, "None: no LRFD load combination has a solution.");
        return;
    }
    Write_Integer_Line("LRFD Load Case No.                    = ", mc);
    Write_Section_Line(ms);
    const bool moment_known = mc >= 1 && mc <= Max_LRFD && ms >= 1 && ms <= Max_Sections;
    if (moment_known && i_LRFD_Moment_Node(ms, mc) != 0) {
        const int n = i_LRFD_Moment_Node(ms, mc);
        Write_Integer_Line("Node Number of Max. Developed Moment  = ", n);
        Write_Value_Line("Depth of Maximum Developed Moment     = ", Node_Depth(n), 15, 2, si ? " m" : " ft");
        Write_Value_Line("Maximum Developed Bending Moment      = ", LRFD_Developed_Moment(ms, mc), 15, 0,
                         si ? " kN-m" : " in-lbs");
        Write_Value_Line("Factored Moment Capacity at Node      = ", LRFD_Factored_Moment_Capacity(ms, mc), 15, 0,
                         si ? " kN-m" : " in-lbs");
        Write_Fraction_Line("Fraction of Allowable Moment Capacity = ", LRFD_Factored_Moment_Capacity(ms, mc),
                            LRFD_Developed_Moment(ms, mc), LRFD_Moment_Fraction(ms, mc));
    }

    if (i_Number_of_Sections < 1 || !Pile_Section(1).b_Shear_Capacity_Given) return;
    const int vc = i_LRFD_Gov_Shear_Case, vs = i_LRFD_Gov_Shear_Section;
    if (vc < 1 || vc > Max_LRFD || vs < 1 || vs > Max_Sections) return;
    Out_End(r);
    Out_End(r);
    Out_Line(r, "The load case and pile section with the greatest level of developed shear ");
    Out_Line(r, "capacity:");
    Out_End(r);
    Write_Integer_Line("LRFD Load Case No.                    = ", vc);
    Write_Section_Line(vs);
    const int n = i_LRFD_Shear_Node(vs, vc);
    Write_Integer_Line("Node Number of Maximum Shear Force    = ", n);
    Write_Value_Line("Depth of Maximum Developed Shear      = ", Node_Depth(n), 15, 2, si ? " m " : " ft");
    Write_Value_Line("Maximum Developed Shear Force         = ", LRFD_Developed_Shear(vs, vc), 15, 2, si ? " kN " : " lbs");
    if (Is_Elastic(vs)) {
        // An elastic section has no shear capacity: say so rather than print a number.
        Out_Line(r, "Factored Shear Capacity at Node       = Infinite");
        Out_Line(r, "Fraction of Allowable Shear Capacity  = N/A");
    } else {
        Write_Value_Line("Factored Shear Capacity at Node       = ", LRFD_Factored_Shear_Capacity(vs, vc), 15, 2,
                         si ? " kN " : " lbs");
        Write_Fraction_Line("Fraction of Allowable Shear Capacity  = ", LRFD_Factored_Shear_Capacity(vs, vc),
                            LRFD_Developed_Shear(vs, vc), LRFD_Shear_Fraction(vs, vc));
    }
}

}  // namespace zolva
