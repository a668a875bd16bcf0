// Piles whose equations double precision cannot hold: so stiff against their
// springs that the recursion coefficients round to those of a free beam and
// the head system to a singular one, or so short and finely divided that the
// elimination loses every digit of the bending. Their solves are made in wide
// arithmetic and print the exact solution of their equations (the values
// below are those of a 40-digit solve of the same finite-difference
// equations), at status 0, where runtime error 11 once ended the run or a
// wrong answer was printed.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "test_support.h"

namespace zolva_test {
namespace {

std::string Solver_Case(const std::string& name) {
    return Read_File(std::string(ZOLVA_SOURCE_DIR) + "/tests/fixtures/solver_cases/" + name);
}

// A head figure of the plot file's first node record against its exact value
// given to `unit` (half of which it may be off by), within 1e-6 of it.
struct Head_Figure {
    int column;  // 1 deflection, 3 moment, 4 shear
    double exact, unit;
};

struct Wide_Case {
    const char* fixture;
    Head_Figure figures[3];
};

const Wide_Case Wide_Cases[] = {
    // 2.1 ft pipe, 500 increments, shear and rotational stiffness at the head:
    // its head pivot 2 - A(3) cancels to 0.0 in double (runtime error 11).
    {"solve_stiff_zero_pivot.in", {{1, -7.890371, 1e-6}, {3, 130424.62, 0.01}, {4, -10479.408, 1e-3}}},
    // 2.9 ft pile with a tip shear curve, 500 increments: once 29.914585 in
    // with a head moment of -2,127,583 in-lb for the 62,007.484 given.
    {"solve_tip_short_soft.in", {{1, 31.459043, 1e-6}, {3, 62007.484, 1e-3}, {4, 9325.58, 0.01}}},
    // A near-rigid free-head pile: once +41.806 in under warning 5501.
    {"solve_near_rigid_free_head.in", {{1, -63.414, 1e-3}, {1, -63.414, 1e-3}, {1, -63.414, 1e-3}}},
    // 16.3 ft under tension, condition 2, 500 increments: its double solve
    // passed the screen of its head equations with a head deflection of
    // -0.025465088 in and a head moment of -9,164,254.1 in-lb; measured at
    // convergence, it is made wide.
    {"solve_tension_slope_given.in", {{1, -0.025467736, 1e-9}, {3, -9164277.0, 0.1}, {4, 64349.688, 1e-3}}},
    // A short soft pile under a given head deflection: its shear, a third
    // difference of deflections held in doubles, zigzagged to 103.31828 lb.
    {"solve_shear_short_soft.in", {{1, -0.52560994, 1e-8}, {3, -763657.17, 0.01}, {4, 103.09265, 1e-5}}},
};

TEST(WideSolve, PilesDoublePrecisionCannotHoldPrintTheirExactSolution) {
    for (const Wide_Case& c : Wide_Cases) {
        SCOPED_TRACE(c.fixture);
        Temp_Dir dir;
        const Run_Result r = Run_Input(Solver_Case(c.fixture));
        EXPECT_EQ(r.status, 0);
        const auto nodes = Plot_Records(r.plot, "Line 10(  1)");
        ASSERT_EQ(nodes.size(), 1u);
        for (const Head_Figure& f : c.figures)
            EXPECT_NEAR(nodes[0][f.column], f.exact, 1e-6 * std::fabs(f.exact) + f.unit / 2.0) << f.column;
    }
}

// The largest shear of the short tip-curve pile is its head shear (once
// 15,650,402 lb for a load of 9,325.58 lb).
TEST(WideSolve, TheShearOfAShortPileIsNotTheRoundingOfItsDeflections) {
    Temp_Dir dir;
    const Run_Result r = Run_Input(Solver_Case("solve_tip_short_soft.in"));
    double largest = 0.0;
    for (const auto& n : Plot_Records(r.plot, "Line 10(")) largest = std::fmax(largest, std::fabs(n[4]));
    EXPECT_NEAR(largest, 9325.58, 0.01);
}

// A tip held at rest by a shear curve that starts with a force: once judged
// unstable (runtime error 96, status -500); the exact problem has one stable
// solution, the tip at rest carrying -5,396.433 lb. A tip that the solve
// before held at zero stands there to the rounding of its deflections, and
// the next solve holds it there as rigidly.
TEST(WideSolve, ATipHeldAtRestByItsCurveIsStableAndCarriesItsForce) {
    Temp_Dir dir;
    const Run_Result r = Run_Input(Solver_Case("solve_held_tip_at_rest.in"));
    EXPECT_EQ(r.status, 0);
    const auto tip = Plot_Records(r.plot, "Line 10(201)");
    ASSERT_EQ(tip.size(), 1u);
    EXPECT_NEAR(tip[0][4], -5396.433, 5e-4);
    EXPECT_LT(std::fabs(tip[0][1]), 1e-12);
}

// The largest shear of a short soft pile is its head shear, not a zigzag of
// the rounding of its deflections.
TEST(WideSolve, TheShearsOfAShortSoftPileDoNotZigzag) {
    Temp_Dir dir;
    const Run_Result r = Run_Input(Solver_Case("solve_shear_short_soft.in"));
    double largest = 0.0;
    for (const auto& n : Plot_Records(r.plot, "Line 10(")) largest = std::fmax(largest, std::fabs(n[4]));
    EXPECT_NEAR(largest, 103.09265, 1e-4);
}

// A series whose short rows meet a pivot that is zero in double prints every
// row (once runtime error 11 ended the run).
TEST(WideSolve, ASeriesWhoseShortRowsCancelInDoubleIsPrintedInFull) {
    Temp_Dir dir;
    const Run_Result r = Run_Input(Solver_Case("solve_tip_series_zero_pivot.in"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.report.find("Runtime Error No. 11"), std::string::npos);
    EXPECT_EQ(Plot_Records(r.plot, "Line 12:").size(), 19u);
}

// An overloaded case whose deflections run away ends that case (runtime
// error 9, status -500), not the run by a pivot that cancels in double.
TEST(WideSolve, AnOverloadedCaseEndsItsCaseNotTheRun) {
    Temp_Dir dir;
    const Run_Result r = Run_Input(Solver_Case("solve_overload_ends_its_case.in"));
    EXPECT_EQ(r.status, -500);
    EXPECT_EQ(r.report.find("Runtime Error No. 11"), std::string::npos);
    EXPECT_NE(r.report.find("**** Runtime Error No. 9 ****"), std::string::npos);
}

}  // namespace
}  // namespace zolva_test
