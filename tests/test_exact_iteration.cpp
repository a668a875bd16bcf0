// The iteration reads only exact solves: the pairs of side-resistance nodes
// it holds, the state of the tip, the change its convergence test measures
// and the record test of a series row or a buckling trial are all judged on
// the exact solution of each solve's equations. So a run gives what the same
// iteration in exact arithmetic gives, whatever the digits its solves in
// double lose.
//
// The figures are those of the same iteration with every solve made in
// 40-digit arithmetic, each case's answer within ten tolerances.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "test_support.h"

namespace zolva_test {
namespace {

std::string Solver_Case(const std::string& name) {
    return Read_File(std::string(ZOLVA_SOURCE_DIR) + "/tests/fixtures/solver_cases/" + name);
}

// The input with its convergence tolerance replaced.
std::string With_Tolerance(std::string input, const std::string& tolerance) {
    const std::string key = "ConvergenceTolerance\n";
    const std::size_t at = input.find(key);
    const std::size_t start = at + key.size(), end = input.find('\n', start);
    return input.replace(start, end - start, tolerance);
}

// One case of a pile whose solves lose digits in double, with the head
// deflection of its first load case (0: none), the number of its series rows
// and of its buckling trials, and its convergence tolerance.
struct Exact_Case {
    const char* file;
    double head;  // in
    std::size_t rows, trials;
    double first_trial_head, last_trial_head;  // in (0: no trials)
    double tolerance;
};

class Exact_Iteration : public testing::TestWithParam<Exact_Case> {};

TEST_P(Exact_Iteration, ConvergesToTheExactIterationsAnswerAndRecordsEveryRowAndTrial) {
    const Exact_Case& c = GetParam();
    Temp_Dir dir;
    const Run_Result r = Run_Input(Solver_Case(c.file));
    ASSERT_EQ(r.status, 0) << r.report.substr(r.report.size() > 3000 ? r.report.size() - 3000 : 0);
    const double within = 10.0 * c.tolerance;
    if (c.head != 0.0) {
        const auto heads = Plot_Records(r.plot, "Line 13:");
        ASSERT_FALSE(heads.empty());
        EXPECT_NEAR(heads[0][1], c.head, within);
    }
    EXPECT_EQ(Plot_Records(r.plot, "Line 12:").size(), c.rows);
    // The records of the trials (without a buckling analysis the plot file
    // has one "Line 18:" record, of no trial).
    const auto trials = Plot_Records(r.plot, "Line 18: axial thrust");
    ASSERT_EQ(trials.size(), c.trials);
    if (c.trials > 0) {
        EXPECT_NEAR(trials.front()[1], c.first_trial_head, within);
        EXPECT_NEAR(trials.back()[1], c.last_trial_head, within);
        // A capacity follows from the recorded trials.
        const auto capacity = Plot_Records(r.plot, "Line 17a:");
        ASSERT_EQ(capacity.size(), 1u);
        EXPECT_GT(capacity[0][1], 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    LostDigits, Exact_Iteration,
    testing::Values(
        // A 31 ft linear pile of 400 increments at a tolerance of 1e-7 in:
        // every length of the series converges, the full length first.
        Exact_Case{"series_rows_tight_tolerance.in", 16.86795235, 19, 0, 0.0, 0.0, 1e-7},
        // The same pile under a buckling ramp of five trials, each stable.
        Exact_Case{"buckling_trials_tight_tolerance.in", 11.5165978, 0, 5, 11.5165978, 11.7343829, 1e-6},
        Exact_Case{"buckling_capacity_four_trials.in", 65.6114902, 0, 4, 65.6114902, 65.5780260, 1e-6},
        // A 4.6 ft shaft of 500 increments with side resistance: its pairs
        // are judged on exact solves.
        Exact_Case{"side_pairs_on_exact_solve.in", 0.051046747, 0, 0, 0.0, 0.0, 6.35e-6},
        // Converged on the change between exact solves, not double ones.
        Exact_Case{"iteration_on_exact_solves.in", 0.63010046, 0, 0, 0.0, 0.0, 1.06e-7},
        // A tip held at rest on a curve that starts with a force, beside side
        // resistance: a tip that moved is at rest only at zero.
        Exact_Case{"tip_at_rest_with_side_resistance.in", 0.07167108, 0, 0, 0.0, 0.0, 1.96e-7},
        // A 3.2 ft pile whose first load case cycles through five states near
        // its tip: the cycle repeats to the last digits, and settles, as the
        // exact iteration's does.
        Exact_Case{"cycle_of_five_states.in", 0.031235258, 0, 0, 0.0, 0.0, 1.44e-7},
        // A 16.2 ft pile whose fifth buckling trial swings between two
        // states at one node, its change just above the tolerance: the swing
        // repeats to the last digits and settles, and all seven trials are
        // recorded.
        Exact_Case{"buckling_trial_swing_at_a_node.in", -6.4737367e-04, 0, 7, -0.8272905e-02, -0.8466346e-02, 1.94e-7},
        // A pile whose first solves of its third load case pass deflections
        // of 1e14 in, where the deflection limit waits for them: the exact
        // iteration returns from there to a converged answer, and so does
        // this one.
        Exact_Case{"deflections_past_the_limit_in_the_first_solves.in", -3.6024098e-05, 0, 0, 0.0, 0.0, 5.37e-6}),
    [](const testing::TestParamInfo<Exact_Case>& info) {
        std::string name = info.param.file;
        name = name.substr(0, name.find('.'));
        std::string out;
        bool upper = true;
        for (char ch : name) {
            if (ch == '_') {
                upper = true;
                continue;
            }
            out += upper ? char(std::toupper(static_cast<unsigned char>(ch))) : ch;
            upper = false;
        }
        return out;
    });

// Below a given head deflection the deflection limit watches nothing: this
// shaft's first solves pass 1e10 in below its head, and the exact iteration
// returns from there to a converged answer, the full length of its series
// with it. (The shorter lengths are solved on as far as they converge.)
TEST(ExactIteration, SolvesPastTheDeflectionLimitBelowAGivenHeadReturnToTheExactAnswer) {
    Temp_Dir dir;
    const Run_Result r = Run_Input(Solver_Case("deflections_past_the_limit_below_a_given_head.in"));
    ASSERT_EQ(r.status, 0) << r.report.substr(r.report.size() > 3000 ? r.report.size() - 3000 : 0);
    const auto heads = Plot_Records(r.plot, "Line 13:");
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_NEAR(heads[0][1], 1.7465212e-03, 10.0 * 3.29e-6);
    const auto rows = Plot_Records(r.plot, "Line 12:");
    ASSERT_GE(rows.size(), 1u);
    EXPECT_NEAR(rows[0][1], 1.7465212e-03, 10.0 * 3.29e-6);
}

// The rows of a linear pile are the solutions of its cut piles, which do not
// depend on the tolerance: every row is recorded at every tolerance, with the
// same figures.
TEST(ExactIteration, SeriesRowsOfALinearPileDoNotDependOnTheTolerance) {
    const std::string input = Solver_Case("series_rows_tight_tolerance.in");
    std::vector<std::vector<double>> loosest;
    for (const char* tolerance : {"1e-03", "1e-05", "1e-07", "1e-08"}) {
        SCOPED_TRACE(tolerance);
        Temp_Dir dir;
        const Run_Result r = Run_Input(With_Tolerance(input, tolerance));
        ASSERT_EQ(r.status, 0);
        const auto rows = Plot_Records(r.plot, "Line 12:");
        ASSERT_EQ(rows.size(), 19u);
        if (loosest.empty()) {
            loosest = rows;
            continue;
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_DOUBLE_EQ(rows[i][0], loosest[i][0]);
            EXPECT_NEAR(rows[i][1], loosest[i][1], 1e-6 * std::fabs(loosest[i][1]));
        }
    }
}

// A pipe in the air (its only soil layer below the tip) under a buckling
// trial of no thrust is a free beam under a head shear: its head system is
// singular in every arithmetic, and the trial stops at the small pivot, named
// as such, where no trial was recorded before it.
TEST(ExactIteration, ABucklingTrialStoppedAtASmallPivotNamesIt) {
    Temp_Dir dir;
    const Run_Result r = Run_Input(Solver_Case("buckling_trial_free_beam.in"));
    EXPECT_EQ(r.status, 247);
    EXPECT_NE(r.report.find("**** Runtime Error No. 11 ****"), std::string::npos);
    EXPECT_NE(r.report.find("Pile buckling trial 1: the solution under the axial thrust of       0.0000 lbs\n"
                            "met a small pivot (runtime error 11 above). The trials stop here, and the run goes on."),
              std::string::npos);
    EXPECT_NE(r.report.find("its solution met a small pivot (runtime error 11)."), std::string::npos);
}

}  // namespace
}  // namespace zolva_test
