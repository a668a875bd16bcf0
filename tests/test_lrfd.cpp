// LRFD analyses: the reader of the LRFD blocks and its errors, the factored
// loads of the combinations (groups summed by load type, times the factors),
// the sorted list of distinct thrusts, the performance table (factored moment
// over phi times the nominal capacity, Pass/FAIL and warning 400), and a whole
// LRFD run through RUR.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "common/errors.h"
#include "common/model/case_results.h"
#include "common/model/load_tables.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/output.h"
#include "report/report.h"
#include "section/thrust_list.h"
#include "test_input_support.h"
#include "test_support.h"

using namespace zolva;
using zolva_test::Options_Block;
using zolva_test::Run_Reader;

namespace {

bool Has(const std::string& text, const std::string& what) { return text.find(what) != std::string::npos; }

int Count_Of(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

// A combination line: number, 13 factors, flexure and shear resistance factors, then the name line.
std::string Combination(int n, std::vector<double> factors, double phi_m, double phi_v, const std::string& name) {
    factors.resize(13, 0.0);
    std::string s = std::to_string(n);
    char buf[32];
    for (double f : factors) {
        std::snprintf(buf, sizeof buf, " %g", f);
        s += buf;
    }
    std::snprintf(buf, sizeof buf, " %g %g\n", phi_m, phi_v);
    return s + buf + name + "\n";
}

// An LRFD run sets ComputeEIOnly: its capacities are read off the curves.
std::string LRFD_Options() { return Options_Block("USCS", "UseLRFD YES\nComputeEIOnly NO\n"); }

// Leaves the options as other tests expect them.
void Reset_Options() {
    Run_Reader(Options_Block("USCS", "UseLRFD NO\n") + "END\n");
    b_UseLRFD = false;
}

// ---- Reader --------------------------------------------------------------------------

TEST(LRFDReader, ReadsGroupsPointsAndCombinations) {
    const std::string name = "  Strength I, 1.25 DL + 1.75 LL   (with blanks)";
    const auto r = Run_Reader(LRFD_Options() +
                              "LRFD LOADS\n2\n"
                              "1 1 5000 1000 100000 0\n"
                              "2 5 15000 0 0 2\n1 0 20\n2 120 10\n"
                              "LRFD FACTORS AND CASES\n2\n" +
                              Combination(1, {1.25, 1.75}, 0.9, 0.85, name) + Combination(2, {0, 0, 0, 0, 1.6}, 0, -1, "W") +
                              "END\n");
    ASSERT_EQ(r.code, 0) << r.report;
    EXPECT_EQ(i_Number_LRFD_Loads, 2);
    EXPECT_EQ(LRFD_Load_Type(2), 5);
    EXPECT_EQ(LRFD_Load_Moment(1), 1000.0);
    EXPECT_EQ(LRFD_Load_Axial_Force(1), 100000.0);
    EXPECT_EQ(LRFD_Load_Num_Dist_Points(2), 2);
    EXPECT_EQ(LRFD_Dist_Load_Depth(2, 2), 120.0);  // stored as read
    EXPECT_EQ(LRFD_Dist_Load_Value(2, 2), 10.0);
    EXPECT_EQ(i_Number_LRFD_Combinations, 2);
    EXPECT_EQ(LRFD_Load_Factor(2, 1), 1.75);
    EXPECT_EQ(LRFD_Load_Factor(5, 2), 1.6);
    EXPECT_EQ(LRFD_Resist_Factor_Flexure(1), 0.9);
    EXPECT_EQ(LRFD_Resist_Factor_Shear(1), 0.85);
    // Resistance factors of 0 and -1 stand for 0.75.
    EXPECT_EQ(LRFD_Resist_Factor_Flexure(2), 0.75);
    EXPECT_EQ(LRFD_Resist_Factor_Shear(2), 0.75);
    // The name line is kept whole, leading blanks included.
    EXPECT_EQ(std::string(LRFD_Combination_Name(1).trimmed()), name);
    EXPECT_TRUE(Has(r.message, "Reading LRFD load data\n"));
    EXPECT_TRUE(Has(r.message, "Reading LRFD load and resistance factor data \n"));
    Reset_Options();
}

TEST(LRFDReader, FullTablesAreAccepted) {
    // Group 1 brings 50 points (the table's size), group 2 two points.
    std::string points1, points2 = "1 0 1\n2 10 1\n";
    for (int i = 1; i <= 50; ++i) points1 += std::to_string(i) + " " + std::to_string(i) + " 1\n";
    std::string body;
    for (int j = 1; j <= 100; ++j) {
        body += std::to_string(j) + " 1 10 0 0 " + (j == 1 ? "50" : j == 2 ? "2" : "0") + "\n";
        if (j == 1) body += points1;
        if (j == 2) body += points2;
    }
    std::string combos = "LRFD FACTORS AND CASES\n100\n";
    for (int i = 1; i <= 100; ++i) combos += Combination(i, {1.0}, 0.9, 0.9, "case " + std::to_string(i));
    const auto r = Run_Reader(LRFD_Options() + "LRFD LOADS\n100\n" + body + combos + "END\n");
    ASSERT_EQ(r.code, 0) << r.report;
    EXPECT_EQ(i_Number_LRFD_Loads, 100);
    EXPECT_EQ(i_Number_LRFD_Combinations, 100);
    EXPECT_EQ(LRFD_Dist_Load_Depth(50, 1), 50.0);
    EXPECT_EQ(std::string(LRFD_Combination_Name(100).trimmed()), "case 100");
    Reset_Options();
}

struct LRFD_Bad_Input {
    const char* name;
    std::string body;
    int error;
    std::vector<std::string> texts;  // lines expected in the report
};

TEST(LRFDReader, BadBlocksEndInTheirNumberedErrors) {
    const std::string opt = LRFD_Options();
    const std::string factors = "LRFD FACTORS AND CASES\n1\n" + Combination(1, {1.0}, 0.9, 0.9, "c");
    const std::string loads = "LRFD LOADS\n1\n1 1 10 0 0 0\n";
    const std::vector<LRFD_Bad_Input> cases = {
        {"no load groups", opt + "LRFD LOADS\n0\nEND\n", 98,
         {"\n\n***** Input Data Error No. 98 *****\n\nNumber of LRFD loads specified is 0\n"
          "This is outside of the valid range to 1 to 100\n\n\n"}},
        {"101 load groups", opt + "LRFD LOADS\n101\nEND\n", 98, {"Number of LRFD loads specified is 101"}},
        {"group out of order", opt + "LRFD LOADS\n2\n1 1 10 0 0 0\n3 1 10 0 0 0\nEND\n", 97,
         {"***** Input Data Error No. 97 *****\n\nInput appears to be out-of-order for LRFD loading\n\n"
          "Input load number is 3 and the expected load number is 2\n"}},
        {"one distributed point", opt + "LRFD LOADS\n1\n1 1 10 0 0 1\n1 0 5\nEND\n", 95,
         {"Number of distributed load points for LRFD load number 1 is outside of the valid range of 0 or 2 to 100.",
          "The input number of distributed load points is 1"}},
        {"101 distributed points", opt + "LRFD LOADS\n1\n1 1 10 0 0 101\nEND\n", 95,
         {"The input number of distributed load points is 101"}},
        {"point out of order", opt + "LRFD LOADS\n1\n1 1 10 0 0 2\n1 0 5\n3 10 5\nEND\n", 96,
         {"***** Input Data Error No. 96 *****\n\nInput appears to be out-of-order for LRFD distributed load 1\n\n"
          "Input distributed load point is 3 and the expected point number is 2\n"}},
        {"points past the table", opt + "LRFD LOADS\n1\n1 1 10 0 0 51\nEND\n", 37,
         {"Problem:  The number of distributed load points of LRFD load group 1 = 51 and exceeds the maximum of 50"}},
        {"no combinations", opt + loads + "LRFD FACTORS AND CASES\n0\nEND\n", 94,
         {"Number of LRFD load combinations outside of the valid range of 1 to 100.",
          "Number of LRFD load combinations input is 0"}},
        {"101 combinations", opt + loads + "LRFD FACTORS AND CASES\n101\nEND\n", 94,
         {"Number of LRFD load combinations input is 101"}},
        {"factors summing to less than zero", opt + loads + "LRFD FACTORS AND CASES\n1\n" +
                                                  Combination(1, {-1.0}, 0.9, 0.9, "c") + "END\n",
         72,
         {"***** Input Data Error No. 72 *****\n\nAll input load factors for LRFD analysis are zero.\n\n"
          "The number of the LRFD load combination in error is 1\n"}},
        {"load type 14", opt + "LRFD LOADS\n1\n1 14 10 0 0 0\nEND\n", 90,
         {"**** Input Data Error No. 90 ****",
          "Problem:  The load type of LRFD load group 1 is 14, which is not one of the load types 1 to 13."}},
        {"load type 0", opt + "LRFD LOADS\n2\n1 1 10 0 0 0\n2 0 10 0 0 0\nEND\n", 90,
         {"Problem:  The load type of LRFD load group 2 is 0, which is not one of the load types 1 to 13."}},
        {"UseLRFD without LRFD blocks", opt + "END\n", 90,
         {"Problem:  The option UseLRFD YES asks for LRFD load combinations, but the input data file holds no LRFD "
          "LOADS block."}},
        {"UseLRFD without factors", opt + loads + "END\n", 90,
         {"but the input data file holds no LRFD FACTORS AND CASES block."}},
        {"UseLRFD without loads", opt + factors + "END\n", 90, {"holds no LRFD LOADS block."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = Run_Reader(c.body);
        EXPECT_EQ(r.code, 100 + c.error) << r.report;
        char id[9];
        std::snprintf(id, sizeof id, "INP%05d", c.error);
        EXPECT_TRUE(Has(r.report, std::string("Zolva ended prematurely due to input error number ") + id)) << r.report;
        for (const auto& t : c.texts) EXPECT_TRUE(Has(r.report, t)) << t << "\n" << r.report;
    }
    Reset_Options();
}

TEST(LRFDReader, BlocksOfAnEarlierFileDoNotCount) {
    // A complete LRFD file, then a file that asks for LRFD without its blocks.
    const std::string blocks = "LRFD LOADS\n1\n1 1 10 0 0 0\nLRFD FACTORS AND CASES\n1\n" +
                               Combination(1, {1.0}, 0.9, 0.9, "c");
    ASSERT_EQ(Run_Reader(LRFD_Options() + blocks + "END\n").code, 0);
    EXPECT_EQ(Run_Reader(LRFD_Options() + "END\n").code, 190);
    Reset_Options();
}

TEST(LRFDReader, EveryCombinationWithoutLoadFactorsIsNamedBeforeTheRunStops) {
    std::string combos = "LRFD FACTORS AND CASES\n5\n";
    for (int i = 1; i <= 5; ++i)
        combos += Combination(i, (i == 3 || i == 5) ? std::vector<double>{} : std::vector<double>{1.0}, 0.9, 0.9,
                              std::string("c").append(std::to_string(i)));
    const auto r = Run_Reader(LRFD_Options() + "LRFD LOADS\n1\n1 1 10 0 0 0\n" + combos + "END\n");
    EXPECT_EQ(r.code, 172);
    EXPECT_EQ(Count_Of(r.report, "***** Input Data Error No. 72 *****"), 2);
    EXPECT_TRUE(Has(r.report, "The number of the LRFD load combination in error is 3\n"));
    EXPECT_TRUE(Has(r.report, "The number of the LRFD load combination in error is 5\n"));
    // Each text is closed by its own stop line, before the next combination is read.
    const std::string stop = "Zolva ended prematurely due to input error number INP00072";
    EXPECT_EQ(Count_Of(r.report, stop), 2);
    EXPECT_LT(r.report.find(stop), r.report.find("The number of the LRFD load combination in error is 5"));
    // All five combinations were read, and the texts went to the report only.
    EXPECT_EQ(std::string(LRFD_Combination_Name(5).trimmed()), "c5");
    EXPECT_FALSE(Has(r.message, "Input Data Error No. 72"));
    Reset_Options();
}

// ---- Echo: factored loads and thrust list -----------------------------------------------

struct Echo_Output {
    std::string report;
};

Echo_Output Run_Echo() {
    std::FILE *report = nullptr, *plot = nullptr, *message = nullptr;
    zolva_test::Open_Stream_Files(report, plot, message);
    i_Error_Code = 0;
    Echo_LRFD_Loadings();
    zolva_test::Detach_Streams();
    Echo_Output out;
    out.report = zolva_test::Read_Temp_File(report);
    zolva_test::Close_Stream_Files(report, plot, message);
    return out;
}

void Set_Group(int j, int type, double H, double M, double V) {
    LRFD_Load_Type(j) = type;
    LRFD_Load_Horiz_Force(j) = H;
    LRFD_Load_Moment(j) = M;
    LRFD_Load_Axial_Force(j) = V;
    LRFD_Load_Num_Dist_Points(j) = 0;
}

void Set_Combination(int c, std::vector<double> factors, double phi_m, double phi_v, const char* name) {
    factors.resize(13, 0.0);
    for (int k = 1; k <= 13; ++k) LRFD_Load_Factor(k, c) = factors[std::size_t(k - 1)];
    LRFD_Resist_Factor_Flexure(c) = phi_m;
    LRFD_Resist_Factor_Shear(c) = phi_v;
    LRFD_Combination_Name(c) = name;
}

// Four groups (two of them dead loads) and five combinations, worked by hand:
//   totals DL: H 6000, M 1000, V 120000; LL: 10000, 0, 50000; W: 15000, 200, 0.
void Set_Echo_Example() {
    iunits = 1;
    PileBatter = 0.0;
    b_PrintNarrowReport = false;
    i_Number_LRFD_Loads = 4;
    Set_Group(1, 1, 5000, 1000, 100000);
    Set_Group(2, 2, 10000, 0, 50000);
    Set_Group(3, 1, 1000, 0, 20000);
    Set_Group(4, 5, 15000, 200, 0);
    i_Number_LRFD_Combinations = 5;
    Set_Combination(1, {1.25, 1.75}, 0.9, 0.9, "Strength I");
    Set_Combination(2, {0.9, 0, 0, 0, 1.6}, 0.9, 0.9, "Strength III");
    Set_Combination(3, {1.0, 1.0, 0, 0, 1.0}, 1.0, 1.0, "Service I");
    Set_Combination(4, {0.9, 0, 0, 0, 1.6}, 0.9, 0.75, "Strength III again");
    Set_Combination(5, {0, 1.0}, 0.9, 0.9, "Live only");
}

TEST(LRFDEcho, FactoredLoadsAreTheTypeTotalsTimesTheFactors) {
    Set_Echo_Example();
    const auto out = Run_Echo();
    struct Expected {
        double H, M, V;
    };
    const Expected e[5] = {{1.25 * 6000 + 1.75 * 10000, 1.25 * 1000, 1.25 * 120000 + 1.75 * 50000},
                           {0.9 * 6000 + 1.6 * 15000, 0.9 * 1000 + 1.6 * 200, 0.9 * 120000},
                           {6000 + 10000 + 15000, 1000 + 200, 120000 + 50000},
                           {0.9 * 6000 + 1.6 * 15000, 0.9 * 1000 + 1.6 * 200, 0.9 * 120000},
                           {10000, 0, 50000}};
    for (int c = 1; c <= 5; ++c) {
        SCOPED_TRACE(c);
        EXPECT_NEAR(LRFD_Comb_Shear(c), e[c - 1].H, 1e-9);
        EXPECT_NEAR(LRFD_Comb_Moment(c), e[c - 1].M, 1e-9);
        EXPECT_NEAR(LRFD_Comb_Axial_Force(c), e[c - 1].V, 1e-9);
    }
    EXPECT_EQ(LRFD_Type_Load_Count(1), 2);
    EXPECT_EQ(LRFD_Type_Total_Axial_Force(1), 120000.0);
    EXPECT_TRUE(Has(out.report, "Factored Load =  1.25*DL + 1.75*LL\n"));
    EXPECT_TRUE(Has(out.report, "Factored Load =  0.90*DL + 1.60*W \n"));
    // Without a dead-load factor the first term is still preceded by " +".
    EXPECT_TRUE(Has(out.report, "Factored Load =  + 1.00*LL\n"));
    EXPECT_TRUE(Has(out.report, "Factored Horizontal Force =                 25000.00 lbs\n"));
    EXPECT_TRUE(Has(out.report, "Factored Vertical Force   =                237500.00 lbs\n"));
    EXPECT_TRUE(Has(out.report, "Dead Loads   (DL)       6000.00       1000.00     120000.00         2\n"));
    EXPECT_TRUE(Has(out.report, "   1    Dead Load   (DL)       5000.00       1000.00     100000.00        0\n"));
    EXPECT_TRUE(Has(out.report, "  2    0.90    --     --     --    1.60    --     --")) << out.report;
    EXPECT_FALSE(Has(out.report, "Factored Loads Transformed for Pile Batter"));
}

TEST(LRFDEcho, ThrustListIsSortedDistinctAndInKips) {
    Set_Echo_Example();
    const auto out = Run_Echo();
    // Thrusts P / phi: 263888.9, 120000, 170000, 120000 (again), 55555.6 lbs.
    EXPECT_EQ(i_Number_LRFD_Thrusts, 5);
    ASSERT_EQ(i_Number_LRFD_Unique_Thrusts, 4);
    const double expected[4] = {50000.0 / 0.9, 120000.0, 170000.0, 237500.0 / 0.9};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_NEAR(LRFD_Thrust_Sorted(k), expected[k - 1] / 1000.0, 1e-9);
        EXPECT_EQ(MEI_Thrust_List(k), LRFD_Thrust_Sorted(k));
    }
    EXPECT_EQ(i_Num_MEI_Thrusts, 4);
    EXPECT_EQ(i_LRFD_Comb_Thrust_Index(1), 4);
    EXPECT_EQ(i_LRFD_Comb_Thrust_Index(2), 2);
    EXPECT_EQ(i_LRFD_Comb_Thrust_Index(3), 3);
    EXPECT_EQ(i_LRFD_Comb_Thrust_Index(4), 2);  // the duplicate points to the entry that stays
    EXPECT_EQ(i_LRFD_Comb_Thrust_Index(5), 1);
    // The printed list is in pounds.
    EXPECT_TRUE(Has(out.report, "Number of Unique Axial Thrust Values = 4\n"));
    EXPECT_TRUE(Has(out.report, "   2      120000.000\n"));
}

TEST(LRFDEcho, SIThrustsStayInKilonewtons) {
    Set_Echo_Example();
    iunits = 2;
    Run_Echo();
    EXPECT_NEAR(LRFD_Thrust_Sorted(2), 120000.0, 1e-9);
    iunits = 1;
}

TEST(LRFDEcho, BatterTurnsHorizontalAndVerticalLoadsIntoShearAndAxialForce) {
    iunits = 1;
    b_PrintNarrowReport = false;
    i_Number_LRFD_Loads = 1;
    Set_Group(1, 1, 1000, 500, 10000);
    i_Number_LRFD_Combinations = 1;
    Set_Combination(1, {1.0}, 1.0, 1.0, "DL");
    PileBatter = 0.2;
    auto out = Run_Echo();
    EXPECT_NEAR(LRFD_Comb_Shear(1), std::cos(0.2) * 1000 + std::sin(0.2) * 10000, 1e-9);
    EXPECT_NEAR(LRFD_Comb_Axial_Force(1), -std::sin(0.2) * 1000 + std::cos(0.2) * 10000, 1e-9);
    EXPECT_EQ(LRFD_Comb_Moment(1), 500.0);
    EXPECT_NEAR(LRFD_Thrust_Sorted(1), LRFD_Comb_Axial_Force(1) / 1000.0, 1e-12);
    EXPECT_TRUE(Has(out.report, "Pile PileBatter =  11.459 degrees\n"));
    // A batter of 1e-6 radian or less leaves the loads as they are.
    PileBatter = 1.0e-6;
    out = Run_Echo();
    EXPECT_EQ(LRFD_Comb_Shear(1), 1000.0);
    EXPECT_FALSE(Has(out.report, "Factored Loads Transformed for Pile Batter"));
    PileBatter = 0.0;
}

// ---- Performance table ------------------------------------------------------------------

template <typename F>
std::string Capture_Report(F f) {
    std::FILE *report = nullptr, *plot = nullptr, *message = nullptr;
    zolva_test::Open_Stream_Files(report, plot, message);
    f();
    zolva_test::Detach_Streams();
    std::string text = zolva_test::Read_Temp_File(report);
    zolva_test::Close_Stream_Files(report, plot, message);
    return text;
}

// The table and the governing-case report written to a report that takes
// finite numbers only, with the warnings and any value that is not finite
// forgotten first.
std::string Guarded_Table_And_Governing_Case() {
    Clear_Warnings();
    Clear_Non_Finite_Output();
    return Capture_Report([] {
        Report_Stream.finite_only = true;
        Write_LRFD_Performance_Table();
        Write_LRFD_Governing_Case();
    });
}

void Set_Section(int s, int type, int first, int last) {
    Pile_Section(s).i_Section_Type = type;
    Pile_Section(s).i_Elastic_Shape = type == Type_Elastic_Plastic || type == Type_Elastic ? 3 : 0;
    Pile_Section(s).b_Tapered = false;
    Pile_Section(s).b_Shear_Capacity_Given = false;
    Pile_Section(s).Sect_Top_Shear_Capacity = 0.0;
    i_First_Node_of_Section(s) = first;
    i_Last_Node_of_Section(s) = last;
}

// Three sections under two combinations (US customary):
//   section 1 elastic-plastic pipe, Mp 2e6 in-lbs at every node;
//   section 2 sliced (steel pipe), Mn 3e6 at 100 kips and 5e6 at 300 kips;
//   section 3 elastic.
// Combination 1 (phi 0.9, P 180000 lbs): section 1 M 1e6 -> 1e6 / 1.8e6;
//   section 2 on the factored curve between (90000, 2.7e6) and (270000, 4.5e6):
//   2.7e6 + 90000 x 2e6 / 2e5 = 3.6e6, M 1.8e6 -> 0.5.
// Combination 2 (phi 0.75, P 0): section 1 M 2e6 -> 2e6 / 1.5e6 (FAIL);
//   section 2 below the curve's first point: 0.75 x 3e6, M -2.25e6 -> exactly 1 (FAIL).
void Set_Performance_Example() {
    Clear_Case_Results();
    iunits = 1;
    b_UseLRFD = true;
    b_PrintNarrowReport = false;
    i_Number_of_Load_Cases = 2;
    i_Number_of_Sections = 3;
    Set_Section(1, Type_Elastic_Plastic, 1, 10);
    Set_Section(2, Type_Steel_Pipe, 11, 20);
    Set_Section(3, Type_Elastic, 21, 31);
    for (int n = 1; n <= 31; ++n) {
        Mp_Node(n) = 2.0e6;
        X_Node(n) = 12.0 * (n - 1);
    }
    i_Number_LRFD_Unique_Thrusts = 2;
    LRFD_Thrust_Sorted(1) = 100.0;
    LRFD_Thrust_Sorted(2) = 300.0;
    MEI_Nominal_Moment_Capacity(2, 1) = 3.0e6;
    MEI_Nominal_Moment_Capacity(2, 2) = 5.0e6;
    LRFD_Resist_Factor_Flexure(1) = 0.9;
    LRFD_Resist_Factor_Flexure(2) = 0.75;
    LRFD_Resist_Factor_Shear(1) = LRFD_Resist_Factor_Shear(2) = 0.9;
    LRFD_Comb_Axial_Force(1) = 180000.0;
    LRFD_Comb_Axial_Force(2) = 0.0;
    i_LRFD_Comb_Thrust_Index(1) = 2;
    i_LRFD_Comb_Thrust_Index(2) = 1;
    // The run's list of these levels, for whose thrusts section 2 has curves.
    Build_Thrust_List_From_LRFD_Levels();
    MEI_Section_Num_Thrusts(2) = 2;
    LRFD_Combination_Name(1) = "Strength I";
    LRFD_Combination_Name(2) = "Extreme";
    const double M[3][2] = {{1.0e6, 2.0e6}, {1.8e6, -2.25e6}, {5.0e6, 6.0e6}};
    for (int s = 1; s <= 3; ++s)
        for (int c = 1; c <= 2; ++c) {
            Max_Moment_Section_Case(s, c) = M[s - 1][c - 1];
            i_Max_Moment_Node_Section_Case(s, c) = i_First_Node_of_Section(s) + 4;
            Max_Shear_Section_Case(s, c) = 1000.0 * s;
        }
    for (int c = 1; c <= 2; ++c) b_Case_Converged(c) = true;
    static const int Wide[15] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 17, 17, 17, 17};
    for (int k = 1; k <= 15; ++k) LRFD_Column_Code(k) = Wide[k - 1];
    LRFD_Cell_Width = 12;
    LRFD_Cell_Gap = 1;
}

TEST(LRFDPerformance, FractionIsFactoredMomentOverPhiTimesNominalCapacity) {
    Set_Performance_Example();
    Clear_Warnings();
    const std::string report = Capture_Report([] { Write_LRFD_Performance_Table(); });
    EXPECT_NEAR(LRFD_Factored_Moment_Capacity(1, 1), 1.8e6, 1e-6);
    EXPECT_NEAR(LRFD_Moment_Fraction(1, 1), 1.0e6 / 1.8e6, 1e-12);
    EXPECT_NEAR(LRFD_Factored_Moment_Capacity(2, 1), 3.6e6, 1e-6);
    EXPECT_NEAR(LRFD_Moment_Fraction(2, 1), 0.5, 1e-12);
    EXPECT_NEAR(LRFD_Moment_Fraction(1, 2), 2.0e6 / 1.5e6, 1e-12);
    EXPECT_NEAR(LRFD_Factored_Moment_Capacity(2, 2), 2.25e6, 1e-6);
    EXPECT_EQ(LRFD_Moment_Fraction(2, 2), 1.0);  // exactly 1: a FAIL
    EXPECT_EQ(LRFD_Moment_Fraction(3, 1), 0.0);  // elastic: no capacity
    EXPECT_EQ(i_LRFD_Gov_Moment_Case, 2);
    EXPECT_EQ(i_LRFD_Gov_Moment_Section, 1);
    // Two FAIL cells in one combination: warning 400 twice, one failed combination.
    EXPECT_EQ(Warning_Count(400), 2);
    EXPECT_EQ(i_LRFD_Fail_Count, 1);
    EXPECT_EQ(Count_Of(report, "   FAIL   "), 2);
    EXPECT_EQ(Count_Of(report, "   Pass   "), 2);
    EXPECT_EQ(Count_Of(report, " Infinite "), 2);
    EXPECT_TRUE(Has(report, "\n1 LRFD load combinations have failed.\n"));
    // The combination number stands only on the row of section 1.
    const auto lines = zolva_test::Lines_Of(report);
    int rows = 0;
    for (const auto& l : lines) {
        if (l.rfind("  1     1 ", 0) == 0 || l.rfind("  2     1 ", 0) == 0) ++rows;
        if (l.rfind("        2 ", 0) == 0 || l.rfind("        3 ", 0) == 0) ++rows;
    }
    EXPECT_EQ(rows, 6) << report;
    EXPECT_TRUE(Has(report, "        Name of Load Case Combination        "));
    EXPECT_TRUE(Has(report, "    0.90   "));  // the resistance factor cell
}

// A level section 2 holds no curve for is the internal error, named by the
// combination of that level.
TEST(LRFDPerformance, ALevelWithoutItsCurveNamesItsCombination) {
    Set_Performance_Example();
    MEI_Section_Num_Thrusts(2) = 1;  // no curve for level 2, combination 1's
    const std::string report = Capture_Report([] { Write_LRFD_Performance_Table(); });
    EXPECT_EQ(i_Error_Code, 99);
    EXPECT_TRUE(Has(report, "\nInternal error: section 2 holds no curve for LRFD thrust level 2 of LRFD load "
                            "combination no. 1.\n"))
        << report;
    i_Error_Code = 0;
    MEI_Section_Num_Thrusts(2) = 2;
}

TEST(LRFDPerformance, AllPassWhenEveryFractionIsBelowOne) {
    Set_Performance_Example();
    Max_Moment_Section_Case(1, 2) = 1.0e6;
    Max_Moment_Section_Case(2, 2) = 1.0e6;
    Clear_Warnings();
    const std::string report = Capture_Report([] {
        Write_LRFD_Performance_Table();
        Write_LRFD_Governing_Case();
    });
    EXPECT_EQ(Warning_Count(400), 0);
    EXPECT_TRUE(Has(report, "\nAll LRFD load combinations have passed for all pile sections.\n"));
    // Largest fraction: section 1 of combination 2, 1e6 / 1.5e6.
    EXPECT_TRUE(Has(report, "LRFD Load Case No.                    = 2\nPile Section No.                      = 1\n"));
    EXPECT_FALSE(Has(report, "Node Number of Max. Developed Moment"));
    EXPECT_FALSE(Has(report, "greatest level of developed shear"));
}

// A capacity, developed moment or fraction that is not a finite number is
// judged neither Pass nor FAIL (an infinite capacity makes any moment a
// fraction of 0): the cell counts no warning and no failed combination, and
// in a run it ends the run before the row is written. The table here shows
// the verdicts alone, so the verdict is the only place the value shows.
TEST(LRFDPerformance, NoVerdictOnAValueThatIsNotFinite) {
    struct Case {
        const char* name;
        void (*spoil)();
        int pass, fail;  // verdicts still judged (the example alone: 2 Pass, 2 FAIL)
        bool first_row_spoiled;
    };
    const Case cases[] = {
        {"an infinite plastic moment of section 1", [] { for (int n = 1; n <= 10; ++n) Mp_Node(n) = std::numeric_limits<double>::infinity(); }, 1, 1,
         true},
        {"a developed moment past every number", [] { Max_Moment_Section_Case(2, 2) = -std::numeric_limits<double>::infinity(); }, 2, 1, false},
        {"a nominal capacity that is not a number", [] { MEI_Nominal_Moment_Capacity(2, 1) = std::nan(""); }, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool guarded : {false, true}) {
            Set_Performance_Example();
            static const int Verdicts_Only[15] = {1, 2, 7, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17, 17};
            for (int k = 1; k <= 15; ++k) LRFD_Column_Code(k) = Verdicts_Only[k - 1];
            c.spoil();
            Clear_Warnings();
            Clear_Non_Finite_Output();
            const std::string report = Capture_Report([guarded] {
                Report_Stream.finite_only = guarded;
                Write_LRFD_Performance_Table();
            });
            if (!guarded) {
                EXPECT_EQ(Count_Of(report, "   Pass   "), c.pass) << report;
                EXPECT_EQ(Count_Of(report, "   FAIL   "), c.fail) << report;
                EXPECT_EQ(Warning_Count(400), c.fail);
                EXPECT_EQ(i_LRFD_Fail_Count, c.fail);
            } else {
                // The first value that is not finite holds the report at its row.
                EXPECT_EQ(Non_Finite_Output.stream, &Report_Stream);
                if (c.first_row_spoiled) {
                    EXPECT_EQ(Count_Of(report, "Pass") + Count_Of(report, "FAIL"), 1) << report;  // the heading "Pass/Fail"
                }
            }
        }
    }
    Clear_Warnings();
    Clear_Non_Finite_Output();
}

// A combination that ended without a solution is judged neither way: its
// verdict cells read "No Sol." (an elastic section's too), it counts no
// warning and no failure, takes no part in the governing combination, and
// the closing sentence names it. The developed values it would have left
// (here those of the example) are not judged.
TEST(LRFDPerformance, CombinationWithoutSolutionIsNeverJudged) {
    struct Case {
        const char* name;
        bool solved1, solved2;
        int pass, fail, no_solution;
        int gov_case, gov_section;
        const char* closing;
    };
    const Case cases[] = {
        {"combination 1 without solution", false, true, 0, 2, 3, 2, 1,
         "\n1 LRFD load combinations have failed.\nLRFD load combination 1 has no solution.\n\n"},
        {"combination 2 without solution", true, false, 2, 0, 3, 1, 1, "\nLRFD load combination 2 has no solution.\n\n"},
        {"neither with a solution", false, false, 0, 0, 6, 0, 0, "\nLRFD load combinations 1 and 2 have no solution.\n\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set_Performance_Example();
        b_Case_Converged(1) = c.solved1;
        b_Case_Converged(2) = c.solved2;
        Clear_Warnings();
        const std::string report = Capture_Report([] {
            Write_LRFD_Performance_Table();
            Write_LRFD_Governing_Case();
        });
        EXPECT_EQ(Count_Of(report, "   Pass   "), c.pass) << report;
        EXPECT_EQ(Count_Of(report, "   FAIL   "), c.fail) << report;
        EXPECT_EQ(Count_Of(report, "    No Sol.   "), c.no_solution) << report;
        EXPECT_EQ(Warning_Count(400), c.fail);
        EXPECT_EQ(i_LRFD_Fail_Count, c.fail > 0 ? 1 : 0);
        EXPECT_FALSE(Has(report, "have passed")) << report;
        EXPECT_TRUE(Has(report, c.closing)) << report;
        EXPECT_EQ(i_LRFD_Gov_Moment_Case, c.gov_case);
        EXPECT_EQ(i_LRFD_Gov_Moment_Section, c.gov_section);
        if (c.gov_case == 0) {
            EXPECT_TRUE(Has(report, "capacity:\n\nNone: no LRFD load combination has a solution.\n")) << report;
            EXPECT_FALSE(Has(report, "LRFD Load Case No.")) << report;
        } else {
            EXPECT_TRUE(Has(report, "LRFD Load Case No.                    = " + std::to_string(c.gov_case) + "\n"))
                << report;
        }
    }
    // The verdicts of a solved combination are those it has alone.
    Set_Performance_Example();
    b_Case_Converged(1) = false;
    Capture_Report([] { Write_LRFD_Performance_Table(); });
    EXPECT_NEAR(LRFD_Moment_Fraction(1, 2), 2.0e6 / 1.5e6, 1e-12);
    EXPECT_EQ(LRFD_Moment_Fraction(1, 1), 0.0);
}

// A developed value past a factored capacity of zero (a section without a
// shear capacity in a table that shows the shear checks) has an infinite
// fraction: the cell reads " Infinite " and the verdict is FAIL with warning
// 400, in a report that takes finite numbers only. A combination without a
// solution developed nothing, so a capacity of zero gives it no fraction that
// is not a number.
TEST(LRFDPerformance, DevelopedValuePastAZeroCapacityFails) {
    static const int Wide_Shear[15] = {1, 2, 3, 4, 5, 6, 7, 12, 13, 8, 14, 15, 9, 10, 11};
    for (const bool solved2 : {true, false}) {
        SCOPED_TRACE(solved2 ? "both combinations solved" : "combination 2 without solution");
        Set_Performance_Example();
        for (int k = 1; k <= 15; ++k) LRFD_Column_Code(k) = Wide_Shear[k - 1];
        Pile_Section(1).b_Shear_Capacity_Given = true;
        Pile_Section(1).Sect_Top_Shear_Capacity = 50000.0;  // section 2 has none: a capacity of 0
        b_Case_Converged(2) = solved2;
        if (!solved2)
            for (int s = 1; s <= 3; ++s) Max_Shear_Section_Case(s, 2) = Max_Moment_Section_Case(s, 2) = 0.0;
        const std::string report = Guarded_Table_And_Governing_Case();
        EXPECT_EQ(Non_Finite_Output.stream, nullptr) << report;
        EXPECT_TRUE(std::isinf(LRFD_Shear_Fraction(2, 1)));
        // Shear FAIL of section 2 in each solved combination; moment FAILs of combination 2.
        const int fail = solved2 ? 4 : 1;
        EXPECT_EQ(Count_Of(report, "   FAIL   "), fail) << report;
        EXPECT_EQ(Warning_Count(400), fail);
        EXPECT_EQ(i_LRFD_Fail_Count, solved2 ? 2 : 1);
        // Elastic capacities (moment and shear, two rows) and the infinite fractions.
        EXPECT_EQ(Count_Of(report, " Infinite "), 4 + (solved2 ? 2 : 1)) << report;
        EXPECT_EQ(i_LRFD_Gov_Shear_Case, 1);
        EXPECT_EQ(i_LRFD_Gov_Shear_Section, 2);
        EXPECT_TRUE(Has(report, "Factored Shear Capacity at Node       = 0.00 lbs\n"
                                "Fraction of Allowable Shear Capacity  = Infinite\n"))
            << report;
    }
    Clear_Warnings();
    Clear_Non_Finite_Output();
}

// Nothing developed against a factored capacity of zero (a section without a
// shear capacity under an axial load alone): the fraction 0/0 is not
// defined. It fails like a fraction of 1 (the section has no capacity): the
// cell reads " Undefined", the verdict is FAIL with warning 400, nothing ends
// the run, and as the only failing section it governs over those that pass.
TEST(LRFDPerformance, NothingDevelopedOfAZeroCapacityFailsWithAnUndefinedFraction) {
    static const int Wide_Shear[15] = {1, 2, 3, 4, 5, 6, 7, 12, 13, 8, 14, 15, 9, 10, 11};
    Set_Performance_Example();
    for (int k = 1; k <= 15; ++k) LRFD_Column_Code(k) = Wide_Shear[k - 1];
    Pile_Section(1).b_Shear_Capacity_Given = true;
    Pile_Section(1).Sect_Top_Shear_Capacity = 50000.0;  // section 2 has none: a capacity of 0
    Max_Moment_Section_Case(1, 2) = 1.0e6;               // every moment passes
    Max_Moment_Section_Case(2, 2) = 1.0e6;
    Max_Shear_Section_Case(2, 1) = 0.0;  // no shear in section 2 under combination 1
    const std::string report = Guarded_Table_And_Governing_Case();
    EXPECT_EQ(Non_Finite_Output.stream, nullptr) << report;
    EXPECT_EQ(Count_Of(report, "  Undefined "), 1) << report;
    // Section 2's shear in both combinations: 0/0, then 2000 lbs past 0.
    EXPECT_EQ(Count_Of(report, "   FAIL   "), 2) << report;
    EXPECT_EQ(Warning_Count(400), 2);
    EXPECT_EQ(i_LRFD_Fail_Count, 2);
    EXPECT_TRUE(Has(report, "\n2 LRFD load combinations have failed.\n")) << report;
    // The infinite fraction governs; without it the undefined one does.
    EXPECT_EQ(i_LRFD_Gov_Shear_Case, 2);
    EXPECT_EQ(i_LRFD_Gov_Shear_Section, 2);
    Max_Shear_Section_Case(2, 2) = 0.0;
    const std::string alone = Guarded_Table_And_Governing_Case();
    EXPECT_EQ(Non_Finite_Output.stream, nullptr) << alone;
    EXPECT_EQ(Count_Of(alone, "  Undefined "), 2) << alone;
    EXPECT_EQ(Count_Of(alone, "   FAIL   "), 2) << alone;
    EXPECT_EQ(i_LRFD_Gov_Shear_Case, 1);
    EXPECT_EQ(i_LRFD_Gov_Shear_Section, 2);
    EXPECT_TRUE(Has(alone, "Factored Shear Capacity at Node       = 0.00 lbs\n"
                           "Fraction of Allowable Shear Capacity  = Undefined\n"))
        << alone;
    Clear_Warnings();
    Clear_Non_Finite_Output();
}

TEST(LRFDPerformance, TaperedElasticPlasticSectionIsCheckedNodeByNode) {
    Set_Performance_Example();
    Pile_Section(1).b_Tapered = true;
    Pile_Section(1).b_Shear_Capacity_Given = true;
    for (int s = 1; s <= 2; ++s) Pile_Section(s).Sect_Top_Shear_Capacity = 50000.0;
    // Capacity falls along the section; the largest ratio is at node 7:
    // |M| / (phi Mp) = 1.5e6 / (0.9 x 1.0e6).
    for (int n = 1; n <= 10; ++n) {
        Mp_Node(n) = 2.0e6 - 1.0e5 * (n - 1) - (n == 7 ? 0.3e6 : 0.0);
        Vcap_Node(n) = 40000.0;
        Moment_Node_Case(n, 1) = 1.5e6;
        Shear_Node_Case(n, 1) = n == 3 ? -30000.0 : 1000.0;
        Moment_Node_Case(n, 2) = 0.0;
        Shear_Node_Case(n, 2) = 0.0;
    }
    Max_Moment_Section_Case(2, 2) = 0.0;
    Max_Moment_Section_Case(1, 2) = 0.0;
    const std::string report = Capture_Report([] {
        Write_LRFD_Performance_Table();
        Write_LRFD_Governing_Case();
    });
    EXPECT_EQ(i_LRFD_Moment_Node(1, 1), 7);
    EXPECT_NEAR(LRFD_Factored_Moment_Capacity(1, 1), 0.9 * 1.1e6, 1e-6);
    EXPECT_NEAR(LRFD_Moment_Fraction(1, 1), 1.5e6 / (0.9 * 1.1e6), 1e-12);
    EXPECT_EQ(i_LRFD_Shear_Node(1, 1), 3);
    EXPECT_NEAR(LRFD_Shear_Fraction(1, 1), 30000.0 / (0.9 * 40000.0), 1e-12);
    EXPECT_EQ(i_LRFD_Gov_Moment_Case, 1);
    EXPECT_EQ(i_LRFD_Gov_Moment_Section, 1);
    EXPECT_TRUE(Has(report, "Pile Section No.                      = 1  (Note this section is tapered)\n"));
    EXPECT_TRUE(Has(report, "Node Number of Max. Developed Moment  = 7\n"));
    EXPECT_TRUE(Has(report, "Depth of Maximum Developed Moment     = 6.00 ft\n"));
    EXPECT_TRUE(Has(report, "Maximum Developed Bending Moment      = 1500000. in-lbs\n"));
    EXPECT_TRUE(Has(report, "Factored Moment Capacity at Node      = 990000. in-lbs\n"));
    EXPECT_TRUE(Has(report, "greatest level of developed shear"));
    EXPECT_TRUE(Has(report, "Node Number of Maximum Shear Force    = 3\n"));
    EXPECT_TRUE(Has(report, "Maximum Developed Shear Force         = -30000.00 lbs\n"));
}

TEST(LRFDPerformance, SummaryOfAnLRFDRunOpensThePerformanceSection) {
    Set_Performance_Example();
    b_PrintNarrowReport = true;
    Pile_Section(1).b_Shear_Capacity_Given = true;
    Pile_Section(1).Sect_Top_Shear_Capacity = 50000.0;
    Clear_Warnings();
    const std::string report = Capture_Report([] { Write_Pile_Response_Summary(); });
    EXPECT_TRUE(Has(report, "Summary of Pile Responses for LRFD Analyses"));
    EXPECT_TRUE(Has(report, "LRFD Performance by Load Case Combination"));
    // Narrow form with a shear capacity: a moment table and a shear table.
    EXPECT_EQ(Count_Of(report, "LRFD load combinations have failed.") +
                  Count_Of(report, "All LRFD load combinations have passed for all pile sections."),
              2);
    EXPECT_TRUE(Has(report, " for Shear"));
    EXPECT_TRUE(Has(report, "greatest level of developed shear"));
    b_PrintNarrowReport = false;
    b_UseLRFD = false;
}

// ---- A whole LRFD run ---------------------------------------------------------------------

// Options outlive a run in the process: the LRFD option is switched off again
// so that later runs do not analyse these combinations.
struct LRFD_Run_Guard {
    ~LRFD_Run_Guard() { b_UseLRFD = false; }
};

// Options keep their values from one run to the next in the process: the
// run sets every one it does not use.
std::string All_Other_Options_Off() {
    return "UseLRFD YES\nComputeEIOnly NO\nLoading STATIC\nUsePYModifiers NO\nUseDistributedLoading NO\n"
           "UseSoilMovement NO\nUseLayeringCorrection NO\nUseTipShear NO\nUseTipMoment NO\n"
           "UseSideResistanceMoment NO\nComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n"
           "PrintNarrowReport NO\nComputeShearCapacity NO\nPrintPYCurves NO\nComputeInteraction NO\n";
}

// An elastic-plastic steel pipe (24 in, 0.5 in wall, 60 ft, Mp 2e6 in-lbs) in
// an elastic subgrade of 50 pci, under three combinations of a dead, a live
// and a wind load group.
std::string LRFD_Run_Input() {
    return std::string("ZOLVAP11\nTITLE\nLRFD run of an elastic-plastic pipe pile\n\n\n\n\n") +
           Options_Block("USCS", All_Other_Options_Off()) + "PILE BATTER AND SLOPE\n0\n0\n" +
           "SECTIONS\n1\n1\n12\n60\n0\n0\n3\n29000000\n2000000\n2000000\n24\n24\n0.5\n0.5\n36.9137\n36.9137\n"
           "2549.35\n2549.35\n"
           "SOIL LAYERS\n1\n16 0 70\n62.4 50\n62.4 50\n"
           "LRFD LOADS\n3\n1 1 4000 0 100000 0\n2 2 8000 0 50000 0\n3 5 10000 0 0 0\n"
           "LRFD FACTORS AND CASES\n3\n" +
           Combination(1, {1.25, 1.75}, 0.9, 0.9, "Strength I") +
           Combination(2, {0.9, 0, 0, 0, 1.0}, 0.9, 0.9, "Strength III") +
           Combination(3, {1.0, 1.0, 0, 0, 1.0}, 1.0, 1.0, "Service I") + "END\n";
}

TEST(LRFDEndToEnd, EveryCombinationIsAnalysedAndSummarised) {
    LRFD_Run_Guard guard;
    zolva_test::Temp_Dir dir;
    const auto r = zolva_test::Run_Input(LRFD_Run_Input());
    ASSERT_LE(r.status, 0) << r.report;
    ASSERT_NE(r.status, -500) << r.report;
    ASSERT_NE(r.status, -502) << r.report;
    // Factored loads: H = 1.25 x 4000 + 1.75 x 8000 = 19000; 0.9 x 4000 + 10000 = 13600; 22000.
    EXPECT_TRUE(Has(r.report, "Factored Horizontal Force =                 19000.00 lbs\n"));
    EXPECT_TRUE(Has(r.report, "Factored Horizontal Force =                 13600.00 lbs\n"));
    EXPECT_TRUE(Has(r.report, "Factored Horizontal Force =                 22000.00 lbs\n"));
    EXPECT_TRUE(Has(r.report, "Number of Unique Axial Thrust Values = 3\n"));
    for (int c = 1; c <= 3; ++c)
        EXPECT_TRUE(Has(r.log, "The convergence criteria have been met for load case " + std::to_string(c))) << r.log;
    EXPECT_TRUE(Has(r.report, "Summary of Pile Responses for LRFD Analyses"));
    EXPECT_TRUE(Has(r.report, "LRFD Performance by Load Case Combination"));
    EXPECT_EQ(Count_Of(r.plot, "Line 13:"), 3);

    // The summary lists each combination with its factored loads, and its
    // head deflection is the beam-on-elastic-foundation value 2 H lambda / Es
    // (the axial loads change it by about 1 %).
    const double EI = 29000000.0 * 2549.35, Es = 50.0 * 24.0;
    const double lambda = std::pow(Es / (4.0 * EI), 0.25);
    const double H[3] = {19000.0, 13600.0, 22000.0};
    const auto lines = zolva_test::Lines_Of(r.report);
    std::size_t at = 0;
    while (at < lines.size() && lines[at].find("Summary of Pile Responses for LRFD Analyses") == std::string::npos) ++at;
    int found = 0;
    for (std::size_t i = at; i < lines.size() && found < 3; ++i) {
        const std::string& l = lines[i];
        if (l.size() < 20 || l[0] != ' ' || l[1] != ' ' || l[2] != char('1' + found)) continue;
        double v[7];
        for (int k = 0; k < 7; ++k) v[k] = std::stod(l.substr(std::size_t(4 + 16 * k), 16));
        EXPECT_NEAR(v[0], H[found], 0.5) << l;
        const double y = 2.0 * H[found] * lambda / Es;
        EXPECT_NEAR(v[3], y, 0.03 * y) << l;
        ++found;
    }
    EXPECT_EQ(found, 3) << r.report;
    EXPECT_TRUE(Has(r.report, "All LRFD load combinations have passed for all pile sections."));
}

TEST(LRFDEndToEnd, OverloadedCombinationFailsWithWarning400) {
    LRFD_Run_Guard guard;
    zolva_test::Temp_Dir dir;
    std::string input = LRFD_Run_Input();
    // Combination 3 with a wind factor of 6: H = 72000 lbs, which would bend
    // the elastic pile to about 2.9e6 in-lbs; the section yields at Mp = 2e6,
    // past phi Mp = 1.8e6.
    const std::string service = Combination(3, {1.0, 1.0, 0, 0, 1.0}, 1.0, 1.0, "Service I");
    input.replace(input.find(service), service.size(), Combination(3, {1.0, 1.0, 0, 0, 6.0}, 0.9, 0.9, "Overload"));
    const auto r = zolva_test::Run_Input(input);
    EXPECT_TRUE(Has(r.report, "LRFD Performance by Load Case Combination")) << r.report;
    EXPECT_NEAR(Max_Moment_Summary_by_Case(3), 2.0e6, 0.01 * 2.0e6);
    EXPECT_NEAR(LRFD_Factored_Moment_Capacity(1, 3), 1.8e6, 1e-6);
    EXPECT_GT(LRFD_Moment_Fraction(1, 3), 1.1);
    EXPECT_LT(LRFD_Moment_Fraction(1, 1), 1.0);
    EXPECT_EQ(Count_Of(r.report, "   FAIL   "), 1) << r.report;
    EXPECT_TRUE(Has(r.report, "1 LRFD load combinations have failed."));
    EXPECT_TRUE(Has(r.report, "**** Warning - Failure for One or More LRFD Load Cases ****"));
    EXPECT_EQ(r.status, -400) << r.report;
}

// The factored distributed load of a combination acts on the pile: a wind
// group of 20 lb/in over the whole 60 ft pipe (no head load) in the subgrade
// of Es = 50 x 24 = 1200 lb/in2 moves it as a rigid body by q / Es, twice as
// far with a factor of 2; beside a head shear the wind adds the same q / Es
// to the head deflection of the shear alone (the pile is linear). A
// combination that dropped the distributed load would not move at all.
TEST(LRFDEndToEnd, FactoredDistributedLoadActsOnThePile) {
    LRFD_Run_Guard guard;
    zolva_test::Temp_Dir dir;
    std::string input = LRFD_Run_Input();
    const std::size_t from = input.find("LRFD LOADS\n");
    input.replace(from, input.size() - from,
                  "LRFD LOADS\n2\n1 1 10000 0 0 0\n2 5 0 0 0 2\n1 0 20\n2 720 20\nLRFD FACTORS AND CASES\n4\n" +
                      Combination(1, {0, 0, 0, 0, 1.0}, 0.9, 0.9, "Wind") +
                      Combination(2, {0, 0, 0, 0, 2.0}, 0.9, 0.9, "Twice the wind") +
                      Combination(3, {1.0}, 0.9, 0.9, "Head shear") +
                      Combination(4, {1.0, 0, 0, 0, 1.0}, 0.9, 0.9, "Head shear and wind") + "END\n");
    const auto r = zolva_test::Run_Input(input);
    ASSERT_EQ(r.status, 0) << r.report;
    const auto head = zolva_test::Plot_Records(r.plot, "Line 10(  1)");
    const auto tip = zolva_test::Plot_Records(r.plot, "Line 10(101)");
    ASSERT_EQ(head.size(), 4u) << r.plot;
    ASSERT_EQ(tip.size(), 4u) << r.plot;
    const double q_over_Es = 20.0 / (50.0 * 24.0);
    EXPECT_NEAR(head[0][1], q_over_Es, 1e-9);
    EXPECT_NEAR(tip[0][1], q_over_Es, 1e-9);
    EXPECT_NEAR(head[1][1], 2.0 * q_over_Es, 1e-9);
    EXPECT_NEAR(head[3][1] - head[2][1], q_over_Es, 5e-8);  // records of 8 digits
    EXPECT_NEAR(tip[3][1] - tip[2][1], q_over_Es, 5e-8);
}

}  // namespace

namespace {

// Input curves (type 13) keep the thrusts of their own curves: the capacity of
// a combination is read off them at its P / phi, whatever the run's list of
// LRFD thrusts holds.
TEST(LRFDPerformance, InputCurveSectionTakesItsCapacityFromItsOwnCurves) {
    Set_Performance_Example();
    Set_Section(2, Type_Input_MEI, 11, 20);
    // Curves at -100, 50 and 250 kips with nominal capacities 1e6, 3e6 and 4e6 in-lbs.
    MEI_Section_Num_Thrusts(2) = 3;
    const double thrust[3] = {-100.0, 50.0, 250.0}, mn[3] = {1.0e6, 3.0e6, 4.0e6};
    for (int j = 1; j <= 3; ++j) {
        MEI_Section_Thrust(2, j) = thrust[j - 1];
        MEI_Nominal_Moment_Capacity(2, j) = mn[j - 1];
    }
    Clear_Warnings();
    Capture_Report([] { Write_LRFD_Performance_Table(); });
    // Combination 1: P / phi = 180000 / 0.9 lbs = 200 kips, 3/4 of the way
    // from 50 to 250: Mn = 3.75e6, capacity 0.9 Mn.
    EXPECT_NEAR(LRFD_Factored_Moment_Capacity(2, 1), 0.9 * 3.75e6, 1e-6);
    EXPECT_NEAR(LRFD_Moment_Fraction(2, 1), 1.8e6 / (0.9 * 3.75e6), 1e-12);
    // Combination 2: P = 0, 2/3 of the way from -100 to 50: Mn = 1e6 + 2/3 x 2e6.
    EXPECT_NEAR(LRFD_Factored_Moment_Capacity(2, 2), 0.75 * (1.0e6 + 2.0e6 * 2.0 / 3.0), 1e-6);
    // Outside the curves' range the nearest curve gives the capacity.
    LRFD_Comb_Axial_Force(1) = 900000.0;   // 1000 kips
    LRFD_Comb_Axial_Force(2) = -300000.0;  // -400 kips
    Capture_Report([] { Write_LRFD_Performance_Table(); });
    EXPECT_NEAR(LRFD_Factored_Moment_Capacity(2, 1), 0.9 * 4.0e6, 1e-6);
    EXPECT_NEAR(LRFD_Factored_Moment_Capacity(2, 2), 0.75 * 1.0e6, 1e-6);
    // SI: thrusts and capacities in kN and kN-m, P in kN.
    iunits = 2;
    LRFD_Comb_Axial_Force(1) = 180.0;
    Capture_Report([] { Write_LRFD_Performance_Table(); });
    EXPECT_NEAR(LRFD_Factored_Moment_Capacity(2, 1), 0.9 * 3.75e6, 1e-6);
    iunits = 1;
}

// The LRFD run above with the given lines after its SECTIONS keyword line.
std::string LRFD_Run_Input_With_Section(const std::string& section_lines) {
    std::string input = LRFD_Run_Input();
    const std::size_t from = input.find("SECTIONS\n"), to = input.find("SOIL LAYERS\n");
    input.replace(from, to - from, "SECTIONS\n" + section_lines);
    return input;
}

// A section given by input curves at its own thrusts, 0 and 500 kips, with
// largest moments 3e6 and 4e6 in-lbs, in an LRFD run whose combinations bring
// P / phi = 236111, 100000 and 150000 lbs: each capacity is phi times the
// nominal capacity interpolated between the two curves at P / phi.
TEST(LRFDEndToEnd, InputCurveSectionCapacityAtTheCombinationThrust) {
    LRFD_Run_Guard guard;
    zolva_test::Temp_Dir dir;
    const std::string input = LRFD_Run_Input_With_Section("1\n1\n13\n60\n0\n24\n2\n"
                                                          "0\n2\n1000000\n40000000000\n3000000\n20000000000\n"
                                                          "500000\n2\n1500000\n40000000000\n4000000\n20000000000\n");
    const auto r = zolva_test::Run_Input(input);
    ASSERT_EQ(r.status, 0) << r.report;
    const double phi[3] = {0.9, 0.9, 1.0}, p[3] = {212500.0, 90000.0, 150000.0};
    for (int c = 1; c <= 3; ++c) {
        const double t = p[c - 1] / phi[c - 1];
        const double mn = 3.0e6 + 1.0e6 * t / 500000.0;
        EXPECT_NEAR(LRFD_Factored_Moment_Capacity(1, c), phi[c - 1] * mn, 1.0) << "combination " << c;
    }
    EXPECT_TRUE(Has(r.report, "All LRFD load combinations have passed for all pile sections."));
}

// A factored thrust past the compression capacity of a sliced section names
// the combination that brings it, not the thrust's place in the sorted list.
TEST(LRFDEndToEnd, ThrustErrorNamesTheCombination) {
    LRFD_Run_Guard guard;
    zolva_test::Temp_Dir dir;
    // A 24-in steel pipe, 0.5 in wall, 36 ksi: squash load 36 x 36.91 = 1329 kips.
    std::string input = LRFD_Run_Input_With_Section(
        "1\n1\n4\n60\n0\n24\n0.5\n36000\n29000000\nDo not Compute ElastoPlastic Moment Curvature\n");
    // Combination 1 brings 20 x 100 + 50 kips: the largest thrust, third in the sorted list.
    const std::string strength = Combination(1, {1.25, 1.75}, 0.9, 0.9, "Strength I");
    input.replace(input.find(strength), strength.size(), Combination(1, {20.0, 1.0}, 0.9, 0.9, "Overload"));
    const auto r = zolva_test::Run_Input(input);
    EXPECT_TRUE(Has(r.report, "**** Runtime Error No. 26 ****")) << r.report;
    EXPECT_TRUE(Has(r.report, "Problem:  The axial thrust loading for LRFD load case no. 1 exceeds the nominal axial "
                              "compression capacity.\n"))
        << r.report;
    EXPECT_TRUE(Has(r.report, "          Factored axial thrust loading      =        2277.778 kips")) << r.report;
}

// A combination that stops on the deflection limit has no solution: the table
// names it and judges it neither way. Group 1 (a dead load, in every
// combination) at 4000 kips pushes every combination past the limit; the
// same at a live-load factor of 1000 only combination 1. The combinations
// that are solved keep the verdicts and the governing case they have when
// every combination is solved.
TEST(LRFDEndToEnd, CombinationsWithoutSolutionAreNamedAndNeverPass) {
    LRFD_Run_Guard guard;
    zolva_test::Temp_Dir dir;
    const auto solved = zolva_test::Run_Input(LRFD_Run_Input());
    ASSERT_EQ(solved.status, 0) << solved.report;
    const int gov_case = i_LRFD_Gov_Moment_Case;
    const double fraction2 = LRFD_Moment_Fraction(1, 2), fraction3 = LRFD_Moment_Fraction(1, 3);
    ASSERT_NE(gov_case, 1);

    std::string all = LRFD_Run_Input();
    all.replace(all.find("1 1 4000 0 100000 0"), 19, "1 1 4000000 0 100000 0");
    const auto none = zolva_test::Run_Input(all);
    EXPECT_EQ(none.status, -500) << none.report;
    EXPECT_TRUE(Has(none.report, "LRFD Performance by Load Case Combination")) << none.report;
    EXPECT_FALSE(Has(none.report, "Pass   ")) << none.report;
    EXPECT_FALSE(Has(none.report, "have passed")) << none.report;
    EXPECT_EQ(Count_Of(none.report, "No Sol."), 3) << none.report;
    EXPECT_TRUE(Has(none.report, "\nLRFD load combinations 1, 2 and 3 have no solution.\n")) << none.report;
    EXPECT_TRUE(Has(none.report, "None: no LRFD load combination has a solution.\n")) << none.report;

    std::string mixed = LRFD_Run_Input();
    const std::string strength = Combination(1, {1.25, 1.75}, 0.9, 0.9, "Strength I");
    mixed.replace(mixed.find(strength), strength.size(), Combination(1, {1.25, 1000.0}, 0.9, 0.9, "Strength I"));
    const auto one = zolva_test::Run_Input(mixed);
    EXPECT_EQ(one.status, -500) << one.report;
    EXPECT_EQ(Count_Of(one.report, "No Sol."), 1) << one.report;
    EXPECT_EQ(Count_Of(one.report, "   Pass   "), 2) << one.report;
    EXPECT_FALSE(Has(one.report, "have passed")) << one.report;
    EXPECT_TRUE(Has(one.report, "\nLRFD load combination 1 has no solution.\n")) << one.report;
    EXPECT_EQ(i_LRFD_Gov_Moment_Case, gov_case);
    EXPECT_EQ(LRFD_Moment_Fraction(1, 2), fraction2);
    EXPECT_EQ(LRFD_Moment_Fraction(1, 3), fraction3);
    EXPECT_TRUE(Has(one.report, "LRFD Load Case No.                    = " + std::to_string(gov_case) + "\n"))
        << one.report;
}

// The kept tapered LRFD input with its dead load raised a thousandfold: both
// combinations stop on the deflection limit (runtime error 9).
TEST(LRFDEndToEnd, TaperedSectionWithoutSolutionIsNotPass) {
    LRFD_Run_Guard guard;
    zolva_test::Temp_Dir dir;
    std::string input =
        zolva_test::Read_File(std::string(ZOLVA_SOURCE_DIR) + "/tests/snapshot-inputs/sections/tapered_type12_lrfd.in");
    const std::string load = "1 1 4000 0 100000 0\n";
    ASSERT_NE(input.find(load), std::string::npos);
    input.replace(input.find(load), load.size(), "1 1 4000000 0 100000 0\n");
    const auto r = zolva_test::Run_Input(input);
    EXPECT_EQ(r.status, -500) << r.report;
    EXPECT_EQ(Count_Of(r.report, "Runtime Error No. 9 "), 2) << r.report;
    EXPECT_FALSE(Has(r.report, "Pass   ")) << r.report;
    EXPECT_FALSE(Has(r.report, "have passed")) << r.report;
    EXPECT_EQ(Count_Of(r.report, "    No Sol.   "), 2) << r.report;
    EXPECT_TRUE(Has(r.report, "\nLRFD load combinations 1 and 2 have no solution.\n")) << r.report;
}

// Two sections of the elastic-plastic pipe, the lower one entered without a
// shear capacity: its shear fraction is infinite, a FAIL (warning 400), not a
// value that ends the run.
TEST(LRFDEndToEnd, SectionWithoutShearCapacityFailsTheShearCheck) {
    LRFD_Run_Guard guard;
    zolva_test::Temp_Dir dir;
    const std::string pipe = "3\n29000000\n2000000\n2000000\n24\n24\n0.5\n0.5\n36.9137\n36.9137\n2549.35\n2549.35\n";
    const auto r = zolva_test::Run_Input(
        LRFD_Run_Input_With_Section("2\n1\n12\n30\n500000\n0\n" + pipe + "2\n12\n30\n0\n0\n" + pipe));
    EXPECT_EQ(r.status, -400) << r.report;
    EXPECT_FALSE(Has(r.report, "Runtime Error No. 95")) << r.report;
    // Section 2 of each of the three combinations.
    EXPECT_EQ(Count_Of(r.report, "   FAIL   "), 3) << r.report;
    EXPECT_EQ(Count_Of(r.report, "   Infinite "), 3) << r.report;
    EXPECT_TRUE(Has(r.report, "\n3 LRFD load combinations have failed.\n")) << r.report;
    EXPECT_EQ(i_LRFD_Gov_Shear_Section, 2);
    EXPECT_TRUE(Has(r.report, "Fraction of Allowable Shear Capacity  = Infinite\n")) << r.report;
}

// The same pile under a load of axial force alone (factor 1.0) and a lateral
// wind load: under the axial load the lower section, entered without a shear
// capacity, develops no shear against its capacity of zero; that is a FAIL
// whose fraction is not defined, and the run goes on: the wind combination
// keeps its own verdict (an infinite fraction, a FAIL) and governs.
TEST(LRFDEndToEnd, AxialLoadAloneOnASectionWithoutShearCapacityFailsAndTheRunGoesOn) {
    LRFD_Run_Guard guard;
    zolva_test::Temp_Dir dir;
    const std::string pipe = "3\n29000000\n2000000\n2000000\n24\n24\n0.5\n0.5\n36.9137\n36.9137\n2549.35\n2549.35\n";
    std::string input = LRFD_Run_Input_With_Section("2\n1\n12\n30\n500000\n0\n" + pipe + "2\n12\n30\n0\n0\n" + pipe);
    const std::size_t from = input.find("LRFD LOADS\n");
    input.replace(from, input.size() - from,
                  "LRFD LOADS\n2\n1 1 0 0 100000 0\n2 5 10000 0 0 0\nLRFD FACTORS AND CASES\n2\n" +
                      Combination(1, {1.0}, 0.9, 0.9, "Axial force alone") +
                      Combination(2, {0, 0, 0, 0, 1.0}, 0.9, 0.9, "Wind") + "END\n");
    const auto r = zolva_test::Run_Input(input);
    EXPECT_EQ(r.status, -400) << r.report;
    EXPECT_FALSE(Has(r.report, "Runtime Error No. 95")) << r.report;
    EXPECT_EQ(Count_Of(r.report, "   FAIL   "), 2) << r.report;
    EXPECT_EQ(Count_Of(r.report, "  Undefined "), 1) << r.report;
    EXPECT_EQ(Count_Of(r.report, "   Infinite "), 1) << r.report;
    EXPECT_TRUE(Has(r.report, "\n2 LRFD load combinations have failed.\n")) << r.report;
    EXPECT_EQ(i_LRFD_Gov_Shear_Case, 2);
    EXPECT_EQ(i_LRFD_Gov_Shear_Section, 2);
    EXPECT_TRUE(Has(r.report, "Fraction of Allowable Shear Capacity  = Infinite\n")) << r.report;
    EXPECT_TRUE(Has(r.log, "The analysis ended normally.")) << r.log;
}

}  // namespace

namespace {

// A combination whose thrust is past the buckling load of the pile is not
// stable (runtime error 96), named as the thrust checks name a combination
// ("LRFD load case no. n"). A group of 30,000 kips of thrust alone (load
// type 3) in combination 2 of the run above: the 60 ft pipe in its subgrade
// of 1200 lb/in2 buckles near 2 sqrt(k EI) = 19,000 kips.
TEST(LRFDEndToEnd, UnstableCombinationIsNamedAsTheThrustChecksNameIt) {
    LRFD_Run_Guard guard;
    zolva_test::Temp_Dir dir;
    std::string input = LRFD_Run_Input();
    const std::string groups = "LRFD LOADS\n3\n1 1 4000 0 100000 0\n2 2 8000 0 50000 0\n3 5 10000 0 0 0\n";
    ASSERT_NE(input.find(groups), std::string::npos);
    input.replace(input.find(groups), groups.size(),
                  "LRFD LOADS\n4\n1 1 4000 0 100000 0\n2 2 8000 0 50000 0\n3 5 10000 0 0 0\n4 3 0 0 30000000 0\n");
    const std::string strength3 = Combination(2, {0.9, 0, 0, 0, 1.0}, 0.9, 0.9, "Strength III");
    ASSERT_NE(input.find(strength3), std::string::npos);
    input.replace(input.find(strength3), strength3.size(),
                  Combination(2, {0.9, 0, 1.0, 0, 1.0}, 0.9, 0.9, "Past buckling"));
    const auto r = zolva_test::Run_Input(input);
    EXPECT_EQ(Count_Of(r.report, "**** Runtime Error No. 96 ****"), 1) << r.report;
    EXPECT_TRUE(Has(r.report, "Problem:  The pile is not stable under the axial thrust of LRFD load case no. 2.\n"))
        << r.report;
    EXPECT_TRUE(Has(r.log, "Problem:  The pile is not stable under the axial thrust of LRFD load case no. 2.\n"))
        << r.log;
    EXPECT_FALSE(Has(r.report, "thrust of load case 2")) << r.report;
}

}  // namespace
