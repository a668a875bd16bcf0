// Short stiff piles cut into many increments: EI / h^4 dwarfs the soil
// springs, and the elimination of the difference equations loses digits that
// the moment and the shear, second and third differences of the deflections,
// magnify. Every analysis shares the one solve that wins them back, so a load
// case and its own deflection-against-length row agree, and every row is
// printed exact.
//
// The exact figures are those of an independent solve of the same difference
// equations in 40-digit arithmetic; the closed form is the finite free-head
// beam on an elastic foundation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/model/case_results.h"
#include "common/model/node_arrays.h"
#include "engine/exact_solution.h"
#include "test_solver_support.h"
#include "test_support.h"

namespace zolva_test {
namespace {

std::string Solver_Case(const std::string& name) {
    return Read_File(std::string(ZOLVA_SOURCE_DIR) + "/tests/fixtures/solver_cases/" + name);
}

// A 48 x 1 in pipe in a subgrade of 100 pci under a free-head shear of
// 40 kips, 500 increments.
constexpr double Pipe_EI = 29.0e6 * 40789.653616046475;  // lb-in^2
constexpr double Subgrade = 100.0 * 48.0;                // lb/in^2
constexpr double Head_Shear = 40000.0;                   // lb

// Head deflection of the finite free-head beam of length L on the subgrade
// under the head shear alone.
double Free_Head_Beam_Deflection(double L) {
    const double b = std::pow(Subgrade / (4.0 * Pipe_EI), 0.25), x = b * L;
    const double sh = std::sinh(x), ch = std::cosh(x), s = std::sin(x), c = std::cos(x);
    return 2.0 * Head_Shear * b / Subgrade * (sh * ch - s * c) / (sh * sh - s * s);
}

// Line 13: head shear, head deflection, largest moment, largest shear, rotation.
TEST(SolveDigits, ShortStiffPileLoadCaseHasTheExactSolvesFigures) {
    struct Case {
        const char* fixture;
        double length;  // in
        double head, moment;
    };
    const Case cases[] = {
        {"short_pile_2_5ft.in", 30.0, 1.11111314, 177775.97},
        {"short_pile_3_75ft.in", 45.0, 0.74076564, 266658.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        Temp_Dir dir;
        const Run_Result r = Run_Input(Solver_Case(c.fixture));
        EXPECT_EQ(r.status, 0) << r.report;
        const auto line = Plot_Records(r.plot, "Line 13:");
        ASSERT_EQ(line.size(), 1u);
        EXPECT_NEAR(line[0][1], c.head, 1e-6 * c.head);
        EXPECT_NEAR(line[0][2], c.moment, 1e-5 * c.moment);
        EXPECT_NEAR(line[0][3], Head_Shear, 1e-4 * Head_Shear) << "a free head under shear alone carries it at the head";
        // The discrete solution lies within some (h / L)^2 of the beam's.
        const double beam = Free_Head_Beam_Deflection(c.length);
        EXPECT_NEAR(line[0][1], beam, 2e-5 * beam);
    }
}

// The load case of a 5 ft 72 in pipe under head condition 5 and the full
// length of its own series: both the exact solve's largest moment.
TEST(SolveDigits, LoadCaseEqualsItsOwnFullLengthRow) {
    Temp_Dir dir;
    const Run_Result r = Run_Input(Solver_Case("length_series_head_condition_5.in"));
    const double exact = -176946.41;
    EXPECT_NEAR(zolva::Max_Moment_Summary_by_Case(1), exact, 1e-6 * std::fabs(exact));
    EXPECT_NEAR(zolva::Ytop_vs_Length_Table(1, 3), zolva::Max_Moment_Summary_by_Case(1), 1e-9 * std::fabs(exact));
    EXPECT_EQ(zolva::Ytop_vs_Length_Table(1, 1), 60.0);
    EXPECT_NE(r.plot.find("Line 11a"), std::string::npos);
}

// One row of a series: pile length (in), head deflection, largest moment and
// largest shear of the exact solve.
struct Exact_Row {
    double length, head, moment, shear;
};

// Every length of the series is printed, within 1e-3 of the exact solve.
void Expect_Rows_Exact(const Run_Result& r, const std::vector<Exact_Row>& exact) {
    const auto rows = Plot_Records(r.plot, "Line 12:");
    for (const Exact_Row& e : exact) {
        SCOPED_TRACE(e.length);
        const std::vector<double>* printed = nullptr;
        for (const auto& row : rows)
            if (std::fabs(row[0] - e.length) < 1e-6) printed = &row;
        ASSERT_NE(printed, nullptr) << "a row left out";
        EXPECT_NEAR((*printed)[1], e.head, 1e-3 * std::fabs(e.head));
        EXPECT_NEAR((*printed)[2], e.moment, 1e-3 * std::fabs(e.moment));
        EXPECT_NEAR((*printed)[3], e.shear, 1e-3 * std::fabs(e.shear));
    }
    EXPECT_EQ(rows.size(), exact.size());
}

// A 5 ft 36 in pipe with the ground 2.5 ft below its head: its shortest
// lengths stand 3 and 6 in in the ground and turn as near-rigid bodies. The
// row of 33 in once printed a head deflection of 237.04 in against -519.18
// and a shear of 1.1257e7 lb against 2.016e5, at status 0; the row of 36 in
// was left out without a word; later both were left out for their digits.
// Their solves, made wide where double precision cannot hold them, print
// every row to the digits of the plot file (E14.7).
TEST(SolveDigits, NearRigidRowsAreAllPrintedExact) {
    Temp_Dir dir;
    const Run_Result r = Run_Input(Solver_Case("length_series_near_rigid_rows.in"));
    const std::vector<Exact_Row> exact = {
        {60.0, -0.972072258989, -419768.765118, 23910.1190102},
        {57.0, -1.26713453064, -417018.921717, 26186.5927773},
        {54.0, -1.67701146073, -412591.157286, 28761.1178485},
        {51.0, -2.36716418833, -410065.505829, 32377.4455476},
        {48.0, -3.49022155648, -406585.121596, 36940.0836554},
        {45.0, -5.64130543162, -404085.42704, 43537.129975},
        {42.0, -10.3016176033, -401969.502964, 53491.3524055},
        {39.0, -22.4233950518, -399598.277556, 69687.6559036},
        {36.0, -69.929262272, -398161.740396, 102521.217506},
        {33.0, -519.182293639, -397447.05, 201597.509708},
    };
    Expect_Rows_Exact(r, exact);
    EXPECT_EQ(r.status, 0);
    const auto rows = Plot_Records(r.plot, "Line 12:");
    ASSERT_EQ(rows.size(), exact.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(exact[i].length);
        // Within 1e-6 of the exact value and half a unit of the seventh digit.
        const auto near = [](double printed, double value) {
            EXPECT_NEAR(printed, value, (1e-6 + 5e-7) * std::fabs(value));
        };
        near(rows[i][1], exact[i].head);
        near(rows[i][2], exact[i].moment);
        near(rows[i][3], exact[i].shear);
    }
}

// The same for head condition 5 (deflection 0.1 in and slope 0.002 given) on
// a 72 in pipe with the ground 1 ft down: the shears of the short rows, third
// differences of deflections whose bending part nears their rounding, are
// taken from the exact solve, so every row is printed.
TEST(SolveDigits, RowsUnderHeadCondition5AreAllPrintedExact) {
    Temp_Dir dir;
    const Run_Result r = Run_Input(Solver_Case("length_series_head_condition_5.in"));
    const std::vector<Exact_Row> exact = {
        {60.0, 0.1, -176946.413625, 4433.65897767}, {57.0, 0.1, -152693.141183, 4015.66284726},
        {54.0, 0.1, -130871.731145, 3621.98509278}, {51.0, 0.1, -111330.883438, 3252.1070271},
        {48.0, 0.1, -93865.143459, 2900.63227477},  {45.0, 0.1, -78288.8344701, 2563.39103908},
        {42.0, 0.1, -64588.4424118, 2250.19893145}, {39.0, 0.1, -52536.4521021, 1952.62288793},
        {36.0, 0.1, -42026.7652281, 1671.96321554}, {33.0, 0.1, -32957.9744228, 1409.51942405},
        {30.0, 0.1, -25196.9518554, 1163.54964855}, {27.0, 0.1, -18597.0585256, 930.790976552},
        {24.0, 0.1, -13133.103569, 717.714447096},  {21.0, 0.1, -8616.80673997, 516.797658048},
        {18.0, 0.1, -4981.34826619, 330.252404126}, {15.0, 0.1, -2153.73667809, 159.378714633},
    };
    Expect_Rows_Exact(r, exact);
}

// A 25 ft pipe with a tip shear spring of 2e6 lb/in and a tip moment spring
// of 1e11 in-lb/rad, against its length: the rows of the short piles are
// refined with the springs in their tip row. Free head under shear alone:
// every row's largest shear is the head shear, and the full length repeats
// the load case.
TEST(SolveDigits, SeriesWithTipSpringsKeepsItsDigits) {
    Temp_Dir dir;
    const Run_Result r = Run_Input(Solver_Case("length_series_tip_springs.in"));
    ASSERT_EQ(r.status, 0) << r.log;
    const auto rows = Plot_Records(r.plot, "Line 12:");
    ASSERT_EQ(rows.size(), 19u);
    for (const auto& row : rows) EXPECT_NEAR(row[3], Head_Shear, 1e-4 * Head_Shear) << "L = " << row[0];
    const auto nodes = Plot_Records(r.plot, "Line 10(");
    ASSERT_EQ(nodes.size(), 501u);
    EXPECT_NEAR(rows[0][1], nodes[0][1], 5e-7 * rows[0][1]);
    // The springs hold the tip: the shortest pile deflects less than the
    // free beam of its length.
    EXPECT_LT(rows.back()[1], Free_Head_Beam_Deflection(rows.back()[0]));
}

}  // namespace
}  // namespace zolva_test

namespace zolva_test {
namespace {

// Largest residual of the equations of a uniform free-head pile (no axial
// load, no tip springs, head shear V and no moment) at the deflections
// y (nodes 1..N), y0 and ym1, in extended precision and in curvatures.
long double Largest_Residual(const Node_Real& y, double y0, double ym1, double EI, double V) {
    using R = long double;
    const int N = Num_Nodes;
    const R h = rd_Increment_Length, h2 = h * h, h4 = h2 * h2;
    auto Y = [&](int j) -> R {
        if (j == -1) return ym1;
        if (j == 0) return y0;
        if (j == N + 1) return 2 * R(y(N)) - R(y(N - 1));
        return y(j);
    };
    auto d2 = [&](int j) { return Y(j - 1) - 2 * Y(j) + Y(j + 1); };
    R worst = 0;
    for (int m = 1; m <= N - 1; ++m)
        worst = std::max(worst, std::fabs(R(EI) * (d2(m - 1) - 2 * d2(m) + d2(m + 1)) + R(Es_Node(m)) * h4 * Y(m)));
    worst = std::max(worst, std::fabs(2 * R(EI) * d2(N - 1) + R(Es_Node(N)) * h4 * Y(N)));
    worst = std::max(worst, std::fabs(2 * R(V) * h2 * h - R(EI) * (Y(3) - 2 * Y(2) + 2 * Y(0) - Y(-1))));
    worst = std::max(worst, std::fabs(R(EI) * d2(1)));
    return worst;
}

// A 36 in pipe, 36 in long, with the ground 30 in down (500 increments): its
// corrections cannot win back what the elimination lost. The solve is then
// made again in wide arithmetic, which keeps its digits, and stands nearer
// its equations than the elimination left it.
TEST(SolveDigits, ASolveWhoseCorrectionsCannotWinItsDigitsIsMadeWideAndNoFurtherFromItsEquations) {
    const double EI = 29.0e6 * 28353.852618918754, V = -13235.0;
    Set_Uniform_Pile(500, 36.0, EI, 0.0);
    for (int i = 1; i <= Num_Nodes; ++i) Es_Node(i) = X_Node(i) > 30.0 ? 11000.0 : 0.0;
    i_BC_Type = 1;
    rd_Vtop_Spec = V;
    rd_Mtop_Spec = 0.0;
    Solve_Once();
    ASSERT_EQ(i_Error_Code, 0);
    EXPECT_TRUE(b_Deflections_Have_Low_Part);
    const long double refined = Largest_Residual(Y_Node, rd_Y_Node_0, rd_Y_Node_Minus1, EI, V);
    // The elimination alone: the same equations solved once for their right sides.
    static Node_Real rows, y;
    rows.fill(0.0);
    double y0 = 0.0, ym1 = 0.0;
    const double h = rd_Increment_Length;
    Solve_Pile_Rows(rows, 2.0 * V * h * h * h / EI, 0.0, y, y0, ym1);
    const long double eliminated = Largest_Residual(y, y0, ym1, EI, V);
    EXPECT_LE(refined, eliminated);
}

}  // namespace
}  // namespace zolva_test
