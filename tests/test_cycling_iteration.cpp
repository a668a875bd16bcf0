// An iteration that cycles settles on the solution of the p-y curves, every
// iteration that converges without cycling is untouched, and the estimate of
// runtime error 10 is a limit that a rerun converges within.
//
// The cycling case: a 72 in drilled shaft, 80 ft, in soft clay, held at
// 0.0024 in with zero slope. Near 35 ft, where its deflection changes sign, a
// node swings between a deflection just below 1e-5 y50, where the soft-clay
// modulus is the low klim, and one just above it on the cube-root curve,
// whose secant is much stiffer; the largest change repeats at 2.073e-5 in
// for any number of iterations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/cycle_settling.h"
#include "engine/model/node_arrays.h"
#include "engine/model/run_state.h"
#include "engine/subsystems.h"
#include "soil/soil.h"
#include "test_support.h"

using namespace zolva_test;

namespace {

std::string Fixture(const std::string& name) {
    return Read_File(std::string(ZOLVA_SOURCE_DIR) + "/tests/fixtures/cycling/" + name);
}

// The shaft in soft clay with the load line and the blocks after it given;
// options go before END OPTIONS.
std::string Shaft_In_Soft_Clay(const std::string& options, const std::string& blocks) {
    return "ZOLVAP11\nTITLE\nDrilled shaft, 72 in diameter, 80 ft long, 41 bars of 1.128 in, 6 in cover\n"
           "Soft clay, fixed head at 0.0024 in\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nLoading STATIC\n"
           "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100\nConvergenceTolerance\n"
           "0.00001\nPrintSummaryOnly NO\n1\n" + options +
           "END OPTIONS\nSECTIONS\n1\n1\n1\n80\n0\n72\n4500\n0.75\nUse default concrete tensile strength\n"
           "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
           "Rebar in circle\n60000\n29000000\n41\n1\n0\n1.128\n1.0\n6\n0\nUnconfined Section\n"
           "Do not Compute ElastoPlastic Moment Curvature\nAdjust Softening of Moment Curvature\n"
           "SOIL LAYERS\n1\n1 0 100\n55.7 361.5 0.02\n55.7 1599.7 0.02\nLOADING\n1\n1 5 0.0024 0 0 1 1\n" + blocks +
           "END\n";
}

// The iteration number of the last "Iteration n," line of the run messages.
int Last_Iteration(const std::string& log) {
    int k = 0;
    for (const std::string& line : Lines_Of(log)) std::sscanf(line.c_str(), "Iteration %d,", &k);
    return k;
}

// The "Iteration" lines of the run messages.
std::string Iteration_Lines(const std::string& log) {
    std::string out;
    for (const std::string& line : Lines_Of(log))
        if (line.rfind("Iteration ", 0) == 0) out += line + "\n";
    return out;
}

// The input with its iteration limit replaced.
std::string With_Limit(const std::string& input, long long limit) {
    const std::string key = "IterationsLimit\n";
    const std::size_t at = input.find(key) + key.size();
    return input.substr(0, at) + std::to_string(limit) + input.substr(input.find('\n', at));
}

TEST(CyclingIteration, TheSoftClaySwitchCycleSettlesOnTheSolutionOfThePyCurves) {
    Temp_Dir dir;
    const Run_Result r = Run_Input(Shaft_In_Soft_Clay("", ""));
    EXPECT_EQ(r.status, -3041) << "converged; only the warning on the strength of the clay";
    EXPECT_EQ(r.report.find("Runtime Error No. 10"), std::string::npos);
    EXPECT_NE(r.log.find("The convergence criteria have been met for load case 1"), std::string::npos);
    EXPECT_LE(Last_Iteration(r.log), 100);

    const auto head = Plot_Records(r.plot, "Line 10(  1)");  // depth, y, slope, M, V, p, EI
    ASSERT_EQ(head.size(), 1u);
    EXPECT_NEAR(head[0][1], 0.0024, 1e-12);
    EXPECT_NEAR(head[0][4], 10904.0, 0.005 * 10904.0);
    EXPECT_NEAR(head[0][3], -1.1508e6, 0.001 * 1.1508e6);

    // The answer is a solution of the p-y curves and the moment-curvature
    // tables, not a state between two: the moduli and stiffness of its
    // deflections, solved once more, move the pile by less than the tolerance.
    std::FILE *report = nullptr, *plot = nullptr, *message = nullptr;
    Open_Stream_Files(report, plot, message);
    int k = 2;
    zolva::Compute_PY_Curves_At_Nodes(k);
    double Pk = 0.0;
    int j = zolva::fn_Case_Thrust_Level(Pk);
    zolva::Update_Nodal_EI(j, Pk);
    zolva::Solve_Pile_Difference_Equations(k);
    Close_Stream_Files(report, plot, message);
    EXPECT_EQ(zolva::i_Error_Code, 0);
    EXPECT_LE(zolva::rd_dYmax, zolva::ConvergenceTolerance);
}

// The watch over the largest change, fed solve by solve: it settles only on a
// change that repeats at one node above the tolerance, and a settled
// iteration accepts only half the tolerance.
TEST(CyclingIteration, OnlyAChangeThatRepeatsAtOneNodeAboveTheToleranceSettles) {
    const double tol = 1e-5;
    struct Solve { double dYmax; int node; };
    struct Case {
        const char* name;
        Solve solves[8];
        int settles_at;  // solve at which the iteration settles, 0: never
    };
    const Case cases[] = {
        {"a two-cycle at node 45", {{3e-4, 2}, {2.0730e-5, 45}, {2.0730e-5, 45}, {2.0730e-5, 45}, {2.0730e-5, 45},
                                    {2.0730e-5, 45}, {2.0730e-5, 45}, {2.0730e-5, 45}}, 5},
        {"repeats that alternate between two nodes", {{3e-4, 2}, {2.073e-5, 45}, {2.073e-5, 46}, {2.073e-5, 45},
                                                      {2.073e-5, 46}, {2.073e-5, 45}, {2.073e-5, 46}, {2.073e-5, 45}}, 0},
        {"a creep of one part in a million per solve", {{3e-4, 2}, {2e-5, 2}, {2e-5 * (1 - 1e-6), 2},
                                                        {2e-5 * (1 - 2e-6), 2}, {2e-5 * (1 - 3e-6), 2},
                                                        {2e-5 * (1 - 4e-6), 2}, {2e-5 * (1 - 5e-6), 2},
                                                        {2e-5 * (1 - 6e-6), 2}}, 0},
        {"a repeat within the tolerance", {{3e-4, 2}, {8e-6, 3}, {8e-6, 3}, {8e-6, 3}, {8e-6, 3}, {8e-6, 3},
                                           {8e-6, 3}, {8e-6, 3}}, 0},
    };
    const double saved_tol = zolva::ConvergenceTolerance;
    zolva::ConvergenceTolerance = tol;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double previous = 0.0;
        int settled = 0;
        for (int k = 1; k <= 8; ++k) {
            zolva::rd_dYmax = c.solves[k - 1].dYmax;
            zolva::i_Node_dYmax = c.solves[k - 1].node;
            zolva::rd_Delta_dYmax = std::fabs(zolva::rd_dYmax - previous);
            previous = zolva::rd_dYmax;
            zolva::Iteration_Has_Converged(k, 0);
            if (zolva::Iteration_Watch.b_Settling && settled == 0) settled = k;
        }
        EXPECT_EQ(settled, c.settles_at);
    }
    // Settled: 0.7 of the tolerance is not yet converged, 0.5 of it is; the
    // next iteration starts unsettled and 0.7 of the tolerance converges.
    zolva::Iteration_Watch.b_Settling = true;
    zolva::rd_dYmax = 0.7 * tol;
    EXPECT_FALSE(zolva::Iteration_Has_Converged(9, 0));
    zolva::rd_dYmax = 0.5 * tol;
    EXPECT_TRUE(zolva::Iteration_Has_Converged(10, 0));
    for (int k = 1; k <= 6; ++k) {
        zolva::rd_dYmax = 0.7 * tol;
        zolva::i_Node_dYmax = 2;
        zolva::rd_Delta_dYmax = k == 1 ? zolva::rd_dYmax : 0.0;
        EXPECT_EQ(zolva::Iteration_Has_Converged(k, 0), k == 6) << "solve " << k;
    }
    zolva::ConvergenceTolerance = saved_tol;
}

// A pushover step under the same head condition cycles the same way and
// settles on the same answer as the load case.
TEST(CyclingIteration, ACyclingPushoverStepSettlesOnTheAnswerOfItsLoadCase) {
    Temp_Dir dir;
    const Run_Result r = Run_Input(Shaft_In_Soft_Clay(
        "ComputePushover YES\n", "PILE PUSHOVER ANALYSIS  DATA\n1\n2\n1\n0.0024\n0\n"));
    EXPECT_EQ(r.status, -3041) << r.report.substr(r.report.size() > 3000 ? r.report.size() - 3000 : 0);
    const auto head = Plot_Records(r.plot, "Line 10(  1)");
    const auto steps = Plot_Records(r.plot, "Line 17:");  // step, type, y, head V, largest M, largest V
    ASSERT_EQ(head.size(), 1u);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0][1], 5);
    EXPECT_NEAR(steps[0][3], head[0][4], 1e-3 * std::fabs(head[0][4]));
    EXPECT_NEAR(steps[0][4], std::fabs(head[0][3]), 1e-3 * std::fabs(head[0][3]));
}

// A 54 in shaft in stiff clay whose largest change creeps down by about 5.5 %
// per iteration and meets the tolerance at iteration 104, the limit of the
// kept input: its iterations and its plot file are those of the build
// before the settling (kept in the fixture), to the last byte.
TEST(CyclingIteration, ACaseThatConvergesWithoutCyclingIsUnchanged) {
    Temp_Dir dir;
    const Run_Result r = Run_Input(Fixture("shaft54_slow_creep.in"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(Last_Iteration(r.log), 104);
    EXPECT_EQ(Iteration_Lines(r.log), Fixture("shaft54_slow_creep_iterations.txt"));
    EXPECT_EQ(r.plot, Fixture("shaft54_slow_creep_plot.txt"));
}

// The same shaft stopped at 100 iterations: the estimate follows the decay
// of the largest change, and a rerun with it as the limit converges.
TEST(CyclingIteration, TheEstimateOfRuntimeError10IsALimitARerunConvergesWithin) {
    Temp_Dir dir;
    const std::string input = With_Limit(Fixture("shaft54_slow_creep.in"), 100);
    const Run_Result r = Run_Input(input);
    EXPECT_EQ(r.status, -500);
    const std::string key = "tolerance value is ";
    const std::size_t at = r.report.find(key);
    ASSERT_NE(at, std::string::npos) << r.report;
    const long long estimate = std::stoll(r.report.substr(at + key.size()));
    EXPECT_GT(estimate, 100);
    EXPECT_LE(estimate, 110);
    const Run_Result again = Run_Input(With_Limit(input, estimate));
    EXPECT_EQ(again.status, 0) << "a rerun with the limit of " << estimate << " iterations";
}

}  // namespace
