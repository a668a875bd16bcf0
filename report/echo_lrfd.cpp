// Echo of the LRFD loading: the load groups, their totals by load type, the
// factors of every combination, and what the analysis needs of them: the
// factored pile-head shear, moment and axial force of every combination
// (transformed for a battered pile); the sorted list of distinct axial
// thrusts for which the bending-stiffness tables of every section are built
// is made by the thrust list (section/thrust_list) and printed here.
// Runs before the unit conversion: pounds and inch-pounds, or kN and kN-m.

#include <cmath>
#include <string_view>

#include "common/model/load_tables.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/output.h"
#include "common/report_helpers.h"
#include "report/report.h"
#include "section/thrust_list.h"

namespace zolva {

namespace {

// Number of load types, numbered 1 to 13 in the loops and stored types and shifted to k - 1 for
// the text tables. Adding a type means raising this count, adding a text at the same position in
// all three tables below, and adding a column to the fixed heading of Write_Factor_Summary. A
// table with too few texts still compiles, because the missing entries become empty views.
constexpr int Load_Types = 13;

// Texts naming load type k in the group table, in the totals table, in the
// factored-load formula, in that order.
constexpr std::string_view Group_Type_Text[Load_Types] = {
    "Dead Load   (DL)", "Live Load   (LL)", "Earthquake  (EQ)", "Impact Load (IM)", "Wind Load    (W)",
    "Water Load  (HW)", "Ice Load   (Ice)", "Horiz. Soil (Hs)", "Live Roof   (Lr)", "Rain Load   (DL)",
    "Snow Load   (DL)", "Temperature (Tm)", "Special     (Sp)"};
// Kept apart from the group texts because a row here stands for the sum of several groups. Both
// tables hold texts of equal length, so the number columns that follow line up under their
// headings.
constexpr std::string_view Total_Type_Text[Load_Types] = {
    "Dead Loads   (DL)", "Live Loads   (LL)", "Earthquake   (EQ)", "Impact Load  (IM)", "Wind Loads    (W)",
    "Water Loads  (HW)", "Ice Loads   (Ice)", "Horiz. Soil  (Hs)", "Live Roof    (Lr)", "Rain Loads   (Rn)",
    "Snow Loads   (Sn)", "Temperature  (Tm)", "Special      (Sp)"};
// Each term is appended directly to its printed factor, so it carries its own multiplication sign.
// The entries must stay in the order of the load types, or the printed formula would name a
// different load from the one the factor multiplies.
constexpr std::string_view Formula_Term[Load_Types] = {"*DL", "*LL", "*EQ", "*IM", "*W ", "*HW", "*Ice",
                                                       "*Hs", "*Lr", "*Rn", "*Sn", "*Tm", "*Sp"};

// Draws a line of n dashes and ends it. With n of zero or less the loop does not run and only the
// line end is written.
void Write_Rule(int n) {
    for (int i = 0; i < n; ++i) Out_A(Report_Stream, "-");
    Out_End(Report_Stream);
}

// Limits an entered count to 0..Max_LRFD before it is used as a loop bound: -3 gives 0 and
// Max_LRFD + 1 gives Max_LRFD. The same limit serves the load groups and the combinations. A
// result of 0 makes the loops over that count print no rows.
int Clamped_Count(int n) { return n < 0 ? 0 : (n > Max_LRFD ? Max_LRFD : n); }

// Prints one row per load group with its pile-head loads, then a separate point table for each
// group that has distributed loads. The si flag picks the unit headings only. The values are
// printed as stored, so they must still be in input units here.
void Write_Group_Table(int groups, bool si) {
    Output_Stream& r = Report_Stream;
    Out_A(r, "Number of Loading Groups = ");
    Out_I(r, groups, 0);
    Out_End(r);
    Out_End(r);
    Out_Line(r, "Load           Load        Horiz. Force    Moment      Axial Force   Number of  ");
    Out_Line(r, si ? "Group          Type            kN           kN-m           kN        Dist. Lds. "
                   : "Group          Type            lbs         in-lbs          lbs       Dist. Lds. ");
    Out_Line(r, "-----  -----------------  ------------  ------------  ------------  ------------");
    for (int j = 1; j <= groups; ++j) {
        Out_I(r, j, 4);
        Out_X(r, 4);
        // The type is tested before it is used as an index, since k - 1 would otherwise reach
        // outside the text table. A group with a type outside 1..13 still gets its row of numbers,
        // but without a type text.
        const int k = LRFD_Load_Type(j);
        if (k >= 1 && k <= Load_Types) Out_A(r, Group_Type_Text[k - 1]);
        Out_F(r, LRFD_Load_Horiz_Force(j), 14, 2);
        Out_F(r, LRFD_Load_Moment(j), 14, 2);
        Out_F(r, LRFD_Load_Axial_Force(j), 14, 2);
        Out_I(r, LRFD_Load_Num_Dist_Points(j), 9);
        Out_End(r);
    }
    // A second pass over the groups, so that the point tables follow the finished group table
    // instead of breaking up its rows. Groups without points are skipped and get no heading.
    for (int j = 1; j <= groups; ++j) {
        int m = LRFD_Load_Num_Dist_Points(j);
        if (m <= 0) continue;
        // Keeps the point index i at or below Max_Dist_Load_Points in the row loop.
        if (m > Max_Dist_Load_Points) m = Max_Dist_Load_Points;
        Out_End(r);
        Out_End(r);
        Out_A(r, "Number of Distributed Loading Points Input for Load Group ");
        Out_I(r, j, 0);
        Out_A(r, " = ");
        Out_I(r, LRFD_Load_Num_Dist_Points(j), 0);
        Out_End(r);
        Out_End(r);
        Out_Line(r, "Point           Depth          Distributed Load");
        Out_Line(r, si ? "                  m                kN/m      " : "                  in               lb/inch   ");
        Out_Line(r, "-----     ----------------     ----------------");
        for (int i = 1; i <= m; ++i) {
            Out_I(r, i, 4);
            Out_F(r, LRFD_Dist_Load_Depth(i, j), 21, 2);
            Out_F(r, LRFD_Dist_Load_Value(i, j), 21, 2);
            Out_End(r);
        }
    }
}

// Adds the pile-head force, moment and axial force of each group to the totals of its load type.
// The totals are accumulated in place, so they must be zero on entry; Echo_LRFD_Loadings clears
// them first, and a second call without clearing would double them. Two dead-load groups of 100
// and 50 give a dead total of 150 and a count of 2. Distributed loads are not part of these sums.
void Sum_Loads_By_Type(int groups) {
    for (int j = 1; j <= groups; ++j) {
        const int k = LRFD_Load_Type(j);
        // A group whose type is outside 1..13 has no total to go to, so it is left out here and
        // therefore out of every factored load as well.
        if (k < 1 || k > Load_Types) continue;
        LRFD_Type_Total_Horiz_Force(k) += LRFD_Load_Horiz_Force(j);
        LRFD_Type_Total_Moment(k) += LRFD_Load_Moment(j);
        LRFD_Type_Total_Axial_Force(k) += LRFD_Load_Axial_Force(j);
        LRFD_Type_Load_Count(k) += 1;
    }
}

// Prints the totals left by Sum_Loads_By_Type, so it must run after it. All 13 types get a row,
// including those with no groups, which show zeros. The number of load cases in the heading is the
// group count, not the sum of the last column; the two differ when a group has a type outside
// 1..13.
void Write_Totals_Table(int groups, bool si) {
    Output_Stream& r = Report_Stream;
    Out_End(r);
    Out_End(r);
    Out_Line(r, "Totals of Loads by Load Type for LRFD Analyses:");
    Out_Line(r, "----------------------------------------------------------");
    Out_End(r);
    Out_A(r, "Number of Defined Load Cases = ");
    Out_I(r, groups, 0);
    Out_End(r);
    Out_End(r);
    Out_Line(r, "This table presents the sum of pile-head loads for each load type.");
    Out_End(r);
    Out_Line(r, "      Load         Horiz. Force     Moment      Axial Force    Number of ");
    Out_Line(r, si ? "      Type              kN           kN-M           kN           Loads   "
                   : "      Type              lbs         in-lbs         lbs           Loads   ");
    Out_Line(r, "-----------------  ------------  ------------  ------------  ------------");
    for (int k = 1; k <= Load_Types; ++k) {
        Out_A(r, Total_Type_Text[k - 1]);
        Out_F(r, LRFD_Type_Total_Horiz_Force(k), 14, 2);
        Out_F(r, LRFD_Type_Total_Moment(k), 14, 2);
        Out_F(r, LRFD_Type_Total_Axial_Force(k), 14, 2);
        Out_I(r, LRFD_Type_Load_Count(k), 10);
        Out_End(r);
    }
    Out_End(r);
    Out_End(r);
    Out_End(r);
}

// Prints one row per combination: 13 load factors, the two resistance factors and the name. The
// row is too long for the narrow report, so the caller leaves this table out there.
void Write_Factor_Summary(int combs) {
    Output_Stream& r = Report_Stream;
    Out_Line(r, "Summary of Load and Resistance Factors:");
    Out_Line(r, "---------------------------------------");
    Out_End(r);
    Out_Line(r, " No.    DL     LL     EQ     IM    Wind   Watr    Ice   Soil   Roof   Rain   Snow   Temp   Spec   M Rf   V Rf   Name");
    Out_Line(r, "----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ---------------------");
    for (int c = 1; c <= combs; ++c) {
        Out_I(r, c, 3);
        Out_X(r, 1);
        for (int k = 1; k <= Load_Types; ++k) {
            const double f = LRFD_Load_Factor(k, c);
            // The dashes fill seven characters, the same width as a printed factor, so the later
            // columns keep their place when a type takes no part in the combination.
            if (f <= 0.0) Out_A(r, "    -- ");
            else Out_F(r, f, 7, 2);
        }
        Out_F(r, LRFD_Resist_Factor_Flexure(c), 7, 2);
        Out_F(r, LRFD_Resist_Factor_Shear(c), 7, 2);
        Out_X(r, 3);
        Out_A(r, LRFD_Combination_Name(c).view());
        Out_End(r);
    }
}

// The factored loads of combination c: printed, and stored for the analysis.
void Factor_Combination(int c, bool si) {
    // Needs the totals by load type to be complete, because each factor multiplies the sum of its
    // type, not the single groups. The resistance factors are only printed here; they do not enter
    // H, M or V.
    Output_Stream& r = Report_Stream;
    Out_A(r, "Factored Load Combination No. ");
    Out_I(r, c, 0);
    Out_End(r);
    Out_Line(r, "---------------------------------");
    Out_End(r);
    Out_A(r, "Load Combination Name = ");
    Out_A(r, LRFD_Combination_Name(c).view(), 256);
    Out_End(r);
    Out_End(r);
    Out_A(r, "Structural Resistance Factor for Flexure = ");
    // This prints the result of fn_Effective_Resistance_Factor, whereas the summary table prints
    // the stored factor directly, so the two places need not show the same number.
    Out_F(r, fn_Effective_Resistance_Factor(LRFD_Resist_Factor_Flexure(c)), 5, 3);
    Out_End(r);
    Out_A(r, "Structural Resistance Factor for Shear   = ");
    Out_F(r, fn_Effective_Resistance_Factor(LRFD_Resist_Factor_Shear(c)), 5, 3);
    Out_End(r);
    Out_End(r);

    // Writes the combination as a formula, leaving out types without a positive factor. Factors of
    // 1.25 on dead load and 1.75 on live load, with the rest zero, give "1.25*DL + 1.75*LL".
    Out_A(r, "Factored Load = ");
    for (int k = 1; k <= Load_Types; ++k) {
        const double f = LRFD_Load_Factor(k, c);
        if (!(f > 0.0)) continue;
        if (k > 1) Out_A(r, " +");
        Out_F(r, f, 5, 2);
        Out_A(r, Formula_Term[k - 1]);
    }
    Out_End(r);
    Out_End(r);

    // H, M and V are the horizontal force, moment and vertical force, each the sum of factor times
    // type total. With dead and live axial totals of 100000 and 50000 and factors of 1.25 and
    // 1.75, V is 125000 + 87500 = 212500. A type without groups has a zero total and adds nothing.
    double H = 0.0, M = 0.0, V = 0.0;
    for (int k = 1; k <= Load_Types; ++k) {
        const double f = LRFD_Load_Factor(k, c);
        H += f * LRFD_Type_Total_Horiz_Force(k);
        M += f * LRFD_Type_Total_Moment(k);
        V += f * LRFD_Type_Total_Axial_Force(k);
    }
    // At this point the shear and axial arrays hold the horizontal and vertical forces. They
    // become forces across and along the pile only if Transform_For_Batter runs later; for a
    // vertical pile the two meanings are the same.
    LRFD_Comb_Shear(c) = H;
    LRFD_Comb_Moment(c) = M;
    LRFD_Comb_Axial_Force(c) = V;

    Out_A(r, "Factored Horizontal Force = ");
    Out_F(r, H, 24, 2);
    Out_A(r, si ? " kN" : " lbs");
    Out_End(r);
    Out_A(r, "Factored Vertical Force   = ");
    Out_F(r, V, 24, 2);
    Out_A(r, si ? " kN" : " lbs");
    Out_End(r);
    Out_A(r, "Factored Moment           = ");
    Out_F(r, M, 24, 2);
    Out_A(r, si ? " kN-m" : " in-lbs");
    Out_End(r);
    Out_End(r);
}

// Lists the stored results of Factor_Combination for all combinations in one table. It has to run
// before Transform_For_Batter, which overwrites the shear and axial arrays, since the headings
// here name horizontal and vertical forces.
void Write_Factored_Totals(int combs, bool si) {
    Output_Stream& r = Report_Stream;
    Out_End(r);
    Out_Line(r, "Totals of Factored Loads by Load Combination:");
    Out_Line(r, "---------------------------------------------");
    Out_End(r);
    Out_End(r);
    // The wide form differs from the narrow one by the combination name at the end of each row;
    // the numbers are the same in both.
    const bool wide = !b_PrintNarrowReport;
    if (wide) {
        Out_Line(r, "      Load             Factored           Factored           Factored      ");
        Out_Line(r, "   Combination       Horiz. Force          Moment           Vert. Force     Load Combination Name  ");
        Out_Line(r, si ? "     Number               kN                kN-m                kN         "
                       : "     Number               lbs              in-lbs               lbs        ");
        Out_Line(r, "----------------   ----------------   ----------------   ----------------   --------------------------------------------------------------");
    } else {
        Out_Line(r, "      Load             Factored           Factored           Factored    ");
        Out_Line(r, "   Combination       Horiz. Force          Moment           Vert. Force  ");
        Out_Line(r, si ? "     Number               kN                kN-m                kN       "
                       : "     Number               lbs              in-lbs               lbs      ");
        Out_Line(r, "----------------   ----------------   ----------------   ----------------");
    }
    for (int c = 1; c <= combs; ++c) {
        Out_I(r, c, 9);
        Out_X(r, 7);
        Out_F(r, LRFD_Comb_Shear(c), 19, 2);
        Out_F(r, LRFD_Comb_Moment(c), 19, 2);
        Out_F(r, LRFD_Comb_Axial_Force(c), 19, 2);
        if (wide) {
            Out_X(r, 3);
            Out_A(r, LRFD_Combination_Name(c).view(), 256);
        }
        Out_End(r);
    }
}

// Horizontal and vertical loads turned into the shear across the battered
// pile and the axial force along it.
void Transform_For_Batter(int combs) {
    // Rotates the stored forces in place, so it must run once only: a second call would turn them
    // by the batter angle again. The moment is unchanged by the rotation and is printed as stored.
    Output_Stream& r = Report_Stream;
    // PileBatter is in radians, as the library functions expect; the report shows it in degrees,
    // so 0.1 is printed as 5.730.
    const double cb = std::cos(PileBatter);
    const double sb = std::sin(PileBatter);
    Out_End(r);
    Out_End(r);
    Out_Line(r, "Factored Loads Transformed for Pile Batter by Load Combination:");
    Out_Line(r, "---------------------------------------------------------------");
    Out_End(r);
    Out_Line(r, "Horizontal and vertical loads are transformed into transverse shear and axial loads");
    Out_Line(r, "using the following:");
    Out_End(r);
    Out_A(r, "Pile PileBatter = ");
    Out_F(r, 180.0 * PileBatter / 3.141592653589793, 7, 3);
    Out_A(r, " degrees");
    Out_End(r);
    Out_End(r);
    Out_Line(r, "Transformation Matrix and Equations:");
    Out_End(r);
    Out_A(r, "   T(1,1) =  Cos(PileBatter) = ");
    Out_F(r, cb, 8, 4);
    Out_A(r, "   T(1,2) = Sin(PileBatter) = ");
    Out_F(r, sb, 8, 4);
    Out_End(r);
    Out_End(r);
    Out_A(r, "   T(2,1) = -Sin(PileBatter) = ");
    Out_F(r, -sb, 8, 4);
    Out_A(r, "   T(2,2) = Cos(PileBatter) = ");
    Out_F(r, cb, 8, 4);
    Out_End(r);
    Out_End(r);
    Out_End(r);
    Out_Line(r, "   Shear Force = T(1,1) * Horiz. Force + T(1,2) * Vertical Force");
    Out_Line(r, "   Axial Force = T(2,1) * Horiz. Force + T(2,2) * Vertical Force");
    Out_End(r);
    Out_End(r);
    Out_Line(r, "      Load             Factored           Factored          Factored");
    Out_Line(r, "  Combination         Shear Force          Moment          Axial Force      Load Combination Name  ");
    Out_Line(r, "----------------   ----------------   ----------------   ----------------   --------------------------------------------------------------");
    for (int c = 1; c <= combs; ++c) {
        // Both old values are copied before either array is written, because the axial force needs
        // the horizontal force that the next assignment replaces. For a batter of 0.1 radian, H =
        // 1000 and V = 5000 give a shear of 995.0 + 499.2 = 1494.2 and an axial force of -99.8 +
        // 4975.0 = 4875.2.
        const double H = LRFD_Comb_Shear(c);
        const double V = LRFD_Comb_Axial_Force(c);
        LRFD_Comb_Shear(c) = cb * H + sb * V;
        LRFD_Comb_Axial_Force(c) = -sb * H + cb * V;
        rd_LRFD_Echo_Value = LRFD_Comb_Shear(c);
        Out_I(r, c, 9);
        Out_X(r, 7);
        Out_F(r, LRFD_Comb_Shear(c), 19, 2);
        Out_F(r, LRFD_Comb_Moment(c), 19, 2);
        Out_F(r, LRFD_Comb_Axial_Force(c), 19, 2);
        Out_A(r, LRFD_Combination_Name(c).view(), 256);
        Out_End(r);
    }
}

// The LRFD levels (the sorted distinct thrusts, factored axial force over the
// flexure resistance factor) and the run's thrust list from them, then their
// table.
void Write_LRFD_Thrust_Levels(int combs) {
    // Runs last, after any batter transformation, so that the levels come from the final axial
    // forces along the pile.
    Output_Stream& r = Report_Stream;
    Build_LRFD_Thrust_Levels(combs);
    // The count is read after the build call, which sets up the levels; reading it earlier would
    // give the number from before.
    const int n = i_Number_LRFD_Unique_Thrusts;
    Out_End(r);
    Out_End(r);
    Out_Line(r, "Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:");
    Out_Line(r, "------------------------------------------------------------------");
    Out_End(r);
    Out_A(r, "Number of Unique Axial Thrust Values = ");
    Out_I(r, n, 0);
    Out_End(r);
    Out_End(r);
    Out_Line(r, "Number   Factored Axial Thrust");
    Out_Line(r, "------   ---------------------");
    for (int k = 1; k <= n; ++k) {
        Out_I(r, k, 4);
        Out_F(r, fn_LRFD_Level_In_Input_Unit(k), 16, 3);
        Out_End(r);
    }
}

}  // namespace

// Echoes the LRFD input and leaves the factored shear, moment and axial force of each combination
// in the global arrays. The steps depend on each other: clear, sum by type, factor, print the
// totals, rotate for batter, then build the thrust levels. Changing that order changes stored
// results, not just the layout of the report.
void Echo_LRFD_Loadings() {
    Output_Stream& r = Report_Stream;
    const bool si = iunits == 2;
    const int groups = Clamped_Count(i_Number_LRFD_Loads);
    const int combs = Clamped_Count(i_Number_LRFD_Combinations);

    // Clears whole arrays, not just the entries in use, so sums start from zero and entries beyond
    // the current number of combinations hold nothing from an earlier call.
    LRFD_Comb_Shear.fill(0.0);
    LRFD_Comb_Moment.fill(0.0);
    LRFD_Comb_Axial_Force.fill(0.0);
    LRFD_Type_Total_Horiz_Force.fill(0.0);
    LRFD_Type_Total_Moment.fill(0.0);
    LRFD_Type_Total_Axial_Force.fill(0.0);
    LRFD_Type_Load_Count.fill(0);
    Write_Section_Title("Loading Groups for LRFD Analysis");

    Write_Group_Table(groups, si);
    Sum_Loads_By_Type(groups);
    Write_Totals_Table(groups, si);

    Write_Rule(77);
    Out_Line(r, "     Load and Resistance Factors by Load Combinations for LRFD Analyses      ");
    Write_Rule(77);
    Out_End(r);
    Out_A(r, "Number of Factored Load Combinations = ");
    Out_I(r, combs, 0);
    Out_End(r);
    Out_End(r);
    // Only the printed table is dropped in the narrow report; the factors are still applied to the
    // loads below.
    if (!b_PrintNarrowReport) Write_Factor_Summary(combs);

    Out_End(r);
    Out_End(r);
    Out_End(r);
    Write_Rule(78);
    Out_X(r, 18);
    Out_Line(r, "Computed Factored Loads for LRFD Analyses");
    Write_Rule(78);
    Out_End(r);
    for (int c = 1; c <= combs; ++c) Factor_Combination(c, si);

    Write_Factored_Totals(combs, si);
    // The absolute value lets a batter in either direction through. Below one millionth of a
    // radian the pile counts as vertical, and the forces stay as factored, without a
    // transformation table.
    if (std::fabs(PileBatter) > 1.0e-6) Transform_For_Batter(combs);
    Write_LRFD_Thrust_Levels(combs);
}

}  // namespace zolva
