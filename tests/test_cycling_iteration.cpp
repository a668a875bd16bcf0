// An iteration that cycles, over two states or a short cycle of more, settles
// on a state close to the states of the cycle, which one more iteration moves
// by no more than about the size of the cycle (the report names it); a
// settled iteration that cycles within the tolerance converges; every
// iteration that converges without cycling is untouched; and the estimate of
// runtime error 10 is a count that a rerun converges within, given only for a
// steady decay, and its sentences that rule a solution out stand only on a
// change that has not fallen over the long window.
//
// The two-cycle case: a 72 in drilled shaft, 80 ft, in soft clay, held at
// 0.0024 in with zero slope. Near 35 ft, where its deflection changes sign, a
// node swings between a deflection just below 1e-5 y50, where the soft-clay
// modulus is the low klim, and one just above it on the cube-root curve,
// whose secant is much stiffer; the largest change repeats at 2.073e-5 in
// for any number of iterations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "engine/analysis_setup.h"
#include "engine/cycle_settling.h"
#include "engine/nodal_ei.h"
#include "engine/solver.h"
#include "section/thrust_list.h"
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

// The thrust level whose curves load case 1's stiffness update reads: its
// own level, 0 when no section has curves.
int Case_1_Level() {
    return zolva::Section_Tables_Built() ? zolva::fn_Thrust_Level_Of(zolva::Thrust_Owner::Load_Case, 1) : 0;
}

// One more iteration, without settling, from the answer a run left in the
// node arrays (axial thrust Pk in kips): the moduli and stiffness of its
// deflections, solved once more. Returns the largest change of deflection.
double One_More_Iteration(double Pk) {
    std::FILE *report = nullptr, *plot = nullptr, *message = nullptr;
    Open_Stream_Files(report, plot, message);
    int k = 2;
    zolva::Compute_PY_Curves_At_Nodes(k);
    int j = Case_1_Level();
    zolva::Update_Nodal_EI(j, Pk);
    zolva::Solve_Pile_Difference_Equations(k);
    Close_Stream_Files(report, plot, message);
    EXPECT_EQ(zolva::i_Error_Code, 0);
    return zolva::rd_dYmax;
}

// Cycling shafts settle on a state that one more iteration moves by less than
// the tolerance: the 72 in shaft in soft clay, whose node near 35 ft swings
// between two states, and a 42 in shaft, 55 ft, in API sand over soft clay,
// held at 0.07986 in with zero slope under a thrust of 692.7 kips, whose
// nodes near 50 ft straddle the soft-clay switch and repeat their largest
// change every fourth solve (1.158e-5 in at node 91, 1.136e-5 at 91,
// 1.070e-5 at 92, 1.087e-5 at 91) for any number of iterations.
TEST(CyclingIteration, ACyclingShaftSettlesOnAStateOneMoreIterationMovesByLessThanTheTolerance) {
    struct Case {
        const char* name;
        std::string input;
        int status;
        double y, V, M;   // pile-head deflection, shear and moment (0: not checked)
        double Pk;        // axial thrust, kips
    };
    const Case cases[] = {
        {"72 in shaft in soft clay, a two-cycle", Shaft_In_Soft_Clay("", ""), -3041, 0.0024, 10904.0, -1.1508e6, 0.0},
        {"42 in shaft over soft clay, a cycle of four", Fixture("shaft42_cycle_of_four.in"), 0, 0.07986, 46536.0, 0.0,
         692.7211801165495},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Temp_Dir dir;
        const Run_Result r = Run_Input(c.input);
        EXPECT_EQ(r.status, c.status) << "converged; only the warnings the case has";
        EXPECT_EQ(r.report.find("Runtime Error No. 10"), std::string::npos);
        EXPECT_NE(r.log.find("The convergence criteria have been met for load case 1"), std::string::npos);
        EXPECT_LE(Last_Iteration(r.log), 100);
        if (c.Pk != 0.0) {
            // The note names the largest change of the four states, not the
            // last (1.087e-5 in), which understated the next iteration's move.
            EXPECT_NE(r.report.find("settled a cycle of 4 states at node 91, whose largest change in nodal\n"
                                    "deflections was 0.1158E-04 in"),
                      std::string::npos);
        }

        const auto head = Plot_Records(r.plot, "Line 10(  1)");  // depth, y, slope, M, V, p, EI
        ASSERT_EQ(head.size(), 1u);
        EXPECT_NEAR(head[0][1], c.y, 1e-12);
        EXPECT_NEAR(head[0][4], c.V, 0.005 * c.V);
        if (c.M != 0.0) {
            EXPECT_NEAR(head[0][3], c.M, 0.001 * std::fabs(c.M));
        }

        // The answer is not a state between two of the cycle: the moduli and
        // stiffness of its deflections, solved once more, move the pile by
        // less than the tolerance.
        const double moved = One_More_Iteration(c.Pk);
        EXPECT_LE(moved, zolva::ConvergenceTolerance);
    }
}

// Feeds the watch one solve: its largest change and the node of it.
bool Feed_Solve(int k, double dYmax, int node) {
    zolva::rd_Delta_dYmax = k == 1 ? dYmax : std::fabs(dYmax - zolva::rd_dYmax);
    zolva::rd_dYmax = dYmax;
    zolva::i_Node_dYmax = node;
    return zolva::Iteration_Has_Converged(k, 0);
}

// The watch over the largest change, fed solve by solve: it settles only on a
// change that repeats at the same node, or at the same set of nodes over a
// short cycle, above the tolerance; and a settled iteration accepts only half
// the tolerance.
TEST(CyclingIteration, OnlyAChangeThatRepeatsOverAShortCycleAboveTheToleranceSettles) {
    const double tol = 1e-5;
    struct Solve { double dYmax; int node; };
    struct Case {
        const char* name;
        Solve solves[16];
        int settles_at;  // solve at which the iteration settles, 0: never
    };
    // The four changes of the 42 in shaft whose nodes near 50 ft straddle
    // the soft-clay switch, each repeating every fourth solve.
    const Solve c91a{1.158e-5, 91}, c91b{1.136e-5, 91}, c92{1.070e-5, 92}, c91c{1.087e-5, 91};
    const Case cases[] = {
        {"a two-cycle at node 45: the third repeat of the solve before",
         {{3e-4, 2}, {2.0730e-5, 45}, {2.0730e-5, 45}, {2.0730e-5, 45}, {2.0730e-5, 45}, {2.0730e-5, 45},
          {2.0730e-5, 45}, {2.0730e-5, 45}}, 5},
        {"one change alternating between two nodes: two whole periods of two",
         {{3e-4, 2}, {2.073e-5, 45}, {2.073e-5, 46}, {2.073e-5, 45}, {2.073e-5, 46}, {2.073e-5, 45},
          {2.073e-5, 46}, {2.073e-5, 45}}, 7},
        {"a cycle of four changes over nodes 91 and 92: two whole periods of four",
         {{3e-4, 2}, c91a, c91b, c92, c91c, c91a, c91b, c92, c91c, c91a, c91b, c92, c91c}, 13},
        {"the cycle of four one solve short of two whole periods",
         {{3e-4, 2}, c91a, c91b, c92, c91c, c91a, c91b, c92, c91c, c91a, c91b, c92}, 0},
        {"the cycle of four with a change off by two parts in ten million",
         {{3e-4, 2}, c91a, c91b, c92, c91c, c91a, c91b, {1.070e-5 * (1 + 2e-7), 92}, c91c, c91a, c91b, c92, c91c},
          0},
        {"a creep of one part in a million per solve",
         {{3e-4, 2}, {2e-5, 2}, {2e-5 * (1 - 1e-6), 2}, {2e-5 * (1 - 2e-6), 2}, {2e-5 * (1 - 3e-6), 2},
          {2e-5 * (1 - 4e-6), 2}, {2e-5 * (1 - 5e-6), 2}, {2e-5 * (1 - 6e-6), 2}}, 0},
        {"a creep of five parts in ten million per solve",
         {{3e-4, 2}, {2e-5, 2}, {2e-5 * (1 - 5e-7), 2}, {2e-5 * (1 - 10e-7), 2}, {2e-5 * (1 - 15e-7), 2},
          {2e-5 * (1 - 20e-7), 2}, {2e-5 * (1 - 25e-7), 2}, {2e-5 * (1 - 30e-7), 2}}, 0},
        // Two states whose changes differ by a part in a million, for good:
        // no repeat of the solve before, and a repeat two back whose states
        // stay apart (a stable swing, not an alternation closing in).
        {"a swing between two close changes: two whole periods of two",
         {{3e-4, 2}, {2.073e-5, 45}, {2.073e-5 * (1 + 1e-6), 45}, {2.073e-5, 45}, {2.073e-5 * (1 + 1e-6), 45},
          {2.073e-5, 45}, {2.073e-5 * (1 + 1e-6), 45}, {2.073e-5, 45}, {2.073e-5 * (1 + 1e-6), 45}}, 8},
        {"a repeat within the tolerance", {{3e-4, 2}, {8e-6, 3}, {8e-6, 3}, {8e-6, 3}, {8e-6, 3}, {8e-6, 3},
                                           {8e-6, 3}, {8e-6, 3}}, 0},
    };
    const double saved_tol = zolva::ConvergenceTolerance;
    zolva::ConvergenceTolerance = tol;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int settled = 0;
        for (int k = 1; k <= 16 && c.solves[k - 1].dYmax > 0.0; ++k) {
            Feed_Solve(k, c.solves[k - 1].dYmax, c.solves[k - 1].node);
            if (zolva::Iteration_Watch.b_Settling && settled == 0) settled = k;
        }
        EXPECT_EQ(settled, c.settles_at);
    }
    // A change alternating ever less about one value, 2e-5 (1 + 1e-6 (-0.9)^k):
    // two solves back it repeats to 1e-7 from solve 7 on, the solve before
    // only from solve 29; it settles as the two-cycle it closes in on, at
    // the third repeat of the solve before.
    {
        int settled = 0;
        for (int k = 1; k <= 40; ++k) {
            Feed_Solve(k, k == 1 ? 3e-4 : 2e-5 * (1.0 + 1e-6 * std::pow(-0.9, k)), 7);
            if (zolva::Iteration_Watch.b_Settling && settled == 0) settled = k;
        }
        EXPECT_EQ(settled, 31) << "an alternation closing in on one change";
    }
    // Settled: 0.7 of the tolerance is not yet converged, 0.5 of it is; the
    // next iteration starts unsettled and 0.7 of the tolerance converges.
    zolva::Iteration_Watch.b_Settling = true;
    zolva::rd_dYmax = 0.7 * tol;
    EXPECT_FALSE(zolva::Iteration_Has_Converged(9, 0));
    zolva::rd_dYmax = 0.5 * tol;
    EXPECT_TRUE(zolva::Iteration_Has_Converged(10, 0));
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(Feed_Solve(k, 0.7 * tol, 2), k == 6) << "solve " << k;
    zolva::ConvergenceTolerance = saved_tol;
}

// The watch goes on after an iteration settles (a two-cycle of 2.073e-5 in
// at node 45, settled at solve 5): a settled change that repeats over a cycle
// within the tolerance has converged, though it never meets half of it; a
// settled change that falls through the band between half the tolerance and
// the tolerance is no such cycle and converges, as before, at half of it; and
// a new cycle above the tolerance settles again, each renewal then moving by
// half the step of the one before, down to a sixteenth. The cycle of six is
// that of a 48 in pipe whose tip node straddles the soft-clay switch.
TEST(CyclingIteration, ASettledIterationIsWatchedOnForACycleWithinTheToleranceOrAboveIt) {
    const double tol = 1e-5;
    struct Case {
        const char* name;
        double (*dYmax)(int j);  // largest change of the j-th solve after settling
        int node;
        int converges_at;        // solve that converges (two whole periods after the first), 0: none of the 30 fed
        int settle_level;        // cycles settled after the 30 solves
    };
    const Case cases[] = {
        {"a cycle of two within the tolerance", [](int j) { return j % 2 ? 7.0e-6 : 7.2e-6; }, 201, 11, 1},
        {"a cycle of six within the tolerance, repeating to 1e-5",
         [](int j) {
             const double c[6] = {7.215e-6, 6.942e-6, 7.110e-6, 6.970e-6, 6.462e-6, 6.875e-6};
             return c[j % 6] * (1.0 + (j / 6 % 2 ? 1e-5 : 0.0));
         },
         201, 23, 1},
        {"a settled change falling by 5 % a solve through the band", [](int j) { return 9e-6 * std::pow(0.95, j); }, 201,
         17, 1},
        {"a new cycle of two above the tolerance, settled again at every second period, four times at most",
         [](int j) { return j % 2 ? 1.5e-5 : 1.6e-5; }, 201, 0, 4},
    };
    const double saved_tol = zolva::ConvergenceTolerance;
    zolva::ConvergenceTolerance = tol;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int k = 1; k <= 5; ++k) EXPECT_FALSE(Feed_Solve(k, k == 1 ? 3e-4 : 2.073e-5, k == 1 ? 2 : 45));
        ASSERT_TRUE(zolva::Iteration_Watch.b_Settling);
        int converged = 0;
        for (int k = 6; k <= 35 && converged == 0; ++k)
            if (Feed_Solve(k, c.dYmax(k - 5), c.node)) converged = k;
        EXPECT_EQ(converged, c.converges_at);
        EXPECT_EQ(zolva::Iteration_Watch.i_Settle_Level, c.settle_level);
        EXPECT_EQ(zolva::Iteration_Watch.i_Settled_Period, 1) << "the first cycle settled is kept for the report";
        EXPECT_EQ(zolva::Iteration_Watch.i_Settled_Node, 45);
        EXPECT_EQ(zolva::Iteration_Watch.rd_Settled_Change, 2.073e-5);
    }
    zolva::ConvergenceTolerance = saved_tol;
}

// A settled iteration whose changes stay within the tolerance over two
// windows of 16 solves without falling has converged, unless they close in
// on a short cycle, however slowly: the watch waits for that cycle to repeat.
// Settled at solve 5 (the two-cycle of 2.073e-5 in at node 45), every later
// change within the tolerance of 1e-5 in, so that the two windows lie within
// it from solve 37 on. A change alternating about 7e-6 in ever less, by 2 %
// a solve, repeats the change two solves back to 1e-4 of itself from solve
// 76 and converges at the fourth such repeat; one alternating by 10 % and
// closing in by 0.1 % a solve does not repeat within the 100 solves fed. A
// pattern of twelve states that does not close in converges at 37.
TEST(CyclingIteration, ASettledPatternClosingInOnAShortCycleWaitsForItToRepeat) {
    const double tol = 1e-5;
    struct Case {
        const char* name;
        double (*dYmax)(int j);  // largest change of the j-th solve after settling
        int converges_at;        // 0: none of the 100 solves fed
    };
    const Case cases[] = {
        {"an alternation closing in by 2 % a solve",
         [](int j) { return 7e-6 * (1.0 + 0.01 * std::pow(-0.98, j)); }, 79},
        {"an alternation closing in by 0.1 % a solve", [](int j) { return 7e-6 * (1.0 + 0.1 * std::pow(-0.999, j)); },
         0},
        {"twelve states that hold their differences",
         [](int j) { return 6e-6 + 0.25e-6 * ((5 * j) % 12); }, 37},
    };
    const double saved_tol = zolva::ConvergenceTolerance;
    zolva::ConvergenceTolerance = tol;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int k = 1; k <= 5; ++k) EXPECT_FALSE(Feed_Solve(k, k == 1 ? 3e-4 : 2.073e-5, k == 1 ? 2 : 45));
        ASSERT_TRUE(zolva::Iteration_Watch.b_Settling);
        int converged = 0;
        for (int k = 6; k <= 100 && converged == 0; ++k) {
            ASSERT_LE(c.dYmax(k - 5), tol);
            if (Feed_Solve(k, c.dYmax(k - 5), 201)) converged = k;
        }
        EXPECT_EQ(converged, c.converges_at);
        EXPECT_EQ(zolva::Iteration_Watch.i_Settle_Level, 1) << "no new cycle above the tolerance";
    }
    zolva::ConvergenceTolerance = saved_tol;
}

// The estimate of runtime error 10 from the largest changes of the solves
// fed to the watch. Only a steady decay is counted: the change fell over
// every span of the last 2, 4, 8, 16 and 32 solves since its peak, two spans
// at least, and the count assumes it falls on at the slowest of them. A
// span over which it rose or stayed flat leaves the count open: not
// converging where the change has not fallen over the long window from
// solve 11 and has stood within 1 % of one value over the last 32 solves
// (a stall), not computable otherwise. A count beyond 1000 takes a decay
// held over 16 solves whose rate over the whole longest span counts beyond
// 1000 too. The decay must also fall over every two solves of the longest
// span, where the spans' ends may hide a rise.
TEST(CyclingIteration, TheEstimateFollowsTheSlowestDecayAndCallsOnlyALongRiseOrACycleHopeless) {
    using zolva::Iterations_Estimate;
    const double tol = 1e-5;
    struct Case {
        const char* name;
        int solves;                   // solves fed, also IterationsLimit
        double (*dYmax)(int k);       // largest change of solve k
        int (*node)(int k);
        Iterations_Estimate kind;
        long long count;
    };
    auto node2 = [](int) { return 2; };
    const Case cases[] = {
        // 1e-3 0.95^k to solve 38, then two solves at 0.6: span 32 has fallen
        // by (0.6^2 0.95^30)^(1/32) = 0.92310 per solve, the slowest; from
        // 1e-3 0.95^38 0.36 = 5.1262e-5 to 1e-5: 40 + ceil(20.43) = 61 (the
        // fastest, 0.6 over span 2, would give 44).
        {"the slowest decay sets the count", 40,
         [](int k) { return k <= 38 ? 1e-3 * std::pow(0.95, k) : 1e-3 * std::pow(0.95, 38) * std::pow(0.6, k - 38); },
         node2, Iterations_Estimate::Count, 61},
        // 1e-3 0.7^k: spans 2 and 4 only (the ring holds 8 solves): too short
        // a decay to count from.
        {"a limit of 8", 8, [](int k) { return 1e-3 * std::pow(0.7, k); }, node2, Iterations_Estimate::Not_Computable,
         0},
        // spans 2, 4 and 8: 0.7; 3.3233e-6 is below the tolerance: the
        // stiffness relaxation's hold, 16 + 4.
        {"a limit of 16", 16, [](int k) { return 1e-3 * std::pow(0.7, k); }, node2, Iterations_Estimate::Count, 20},
        // 1e-3 0.85^k, 16 solves: spans 2, 4, 8 at 0.85; 7.4251e-5 to 1e-5:
        // 16 + ceil(12.34) = 29.
        {"a limit of 16 with the change above the tolerance", 16, [](int k) { return 1e-3 * std::pow(0.85, k); },
         node2, Iterations_Estimate::Count, 29},
        // 1e-3 0.9^k with solve 35 half as large again: every span from the
        // peak at solve 8 (2, 4, 8, 16, 32) falls by 0.9 per solve, since
        // none ends at 35, but the change rose from solve 34 to 35 and 35
        // stands above 33: no steady decay (its ends alone gave 44).
        {"a bump inside the longest span that its ends hide is not counted", 40,
         [](int k) { return 1e-3 * std::pow(0.9, k) * (k == 35 ? 1.5 : 1.0); }, node2,
         Iterations_Estimate::Not_Computable, 0},
        // 1e-3 0.9^k to solve 38, then 0.9995 per solve: span 2, the
        // slowest, would count 1241 (only a larger tolerance would do), but
        // over the whole span of 32 the change falls by 0.906 per solve,
        // which counts 7 more: a stall of the last solves, no count.
        {"a stall of the last two solves after a steady decay counts nothing beyond 1000", 40,
         [](int k) { return 1e-3 * std::pow(0.9, std::min(k, 38)) * std::pow(0.9995, std::max(k - 38, 0)); }, node2,
         Iterations_Estimate::Not_Computable, 0},
        // 1e-3 0.9^k to solve 36, then up by 3 % per solve: spans 2 and 4
        // rose (span 8 fell, by 0.96281 per solve, which once gave a count of
        // 65 that the rise says nothing of).
        {"a short rise after a fall is not counted", 40,
         [](int k) { return k <= 36 ? 1e-3 * std::pow(0.9, k) : 1e-3 * std::pow(0.9, 36) * std::pow(1.03, k - 36); },
         node2, Iterations_Estimate::Not_Computable, 0},
        // 1e-3 0.85^k to solve 25, then up by 1 % per solve to solve 100
        // (the creep of a cracking head): every span of the ring rose, but
        // the change fell from 1.6734e-4 at solve 11 to 3.6272e-5 at 100.
        {"a long creep up after a deep fall is not counted, nor called hopeless", 100,
         [](int k) { return k <= 25 ? 1e-3 * std::pow(0.85, k) : 1e-3 * std::pow(0.85, 25) * std::pow(1.01, k - 25); },
         node2, Iterations_Estimate::Not_Computable, 0},
        // Up by 1 % per solve for 32 solves: a rise, not a stall, may still
        // turn.
        {"a change that rose over the long window is not called hopeless", 40,
         [](int k) { return k <= 8 ? 1e-3 * std::pow(0.8, k) : 1e-3 * std::pow(0.8, 8) * std::pow(1.01, k - 8); },
         node2, Iterations_Estimate::Not_Computable, 0},
        {"a rise over every span with too short a long window cannot be counted", 20,
         [](int k) { return k <= 4 ? 1e-3 * std::pow(0.8, k) : 1e-3 * std::pow(0.8, 4) * std::pow(1.01, k - 4); },
         node2, Iterations_Estimate::Not_Computable, 0},
        // Settled four times and still at 2.073e-5 in over the last 32
        // solves: a stall.
        {"a cycle the watch found and settling did not end", 50,
         [](int k) { return k <= 4 ? 1e-3 * std::pow(0.5, k) : 2.073e-5; }, node2,
         Iterations_Estimate::Not_Converging, 0},
        // The two-cycle of the row before seen at solve 8, the limit.
        {"a cycle seen at the last solve has not been settled yet", 8,
         [](int k) { return k <= 4 ? 1e-3 * std::pow(0.5, k) : 2.073e-5; }, node2,
         Iterations_Estimate::Not_Computable, 0},
        // 1e-3 0.95^k to solve 60, up by 2 % per solve to 99, then down by
        // 2.2 % at 100: from the peak at 99 no span of the ring tells the
        // decay (the long window, from 5.688e-4 at solve 11 to 9.7535e-5 at
        // 100, once gave 215).
        {"just after a peak there is no count", 100,
         [](int k) {
             return k <= 60 ? 1e-3 * std::pow(0.95, k)
                            : 1e-3 * std::pow(0.95, 60) * std::pow(1.02, std::min(k, 99) - 60) * (k == 100 ? 0.978 : 1.0);
         },
         node2, Iterations_Estimate::Not_Computable, 0},
        // 1e-3 0.9^k to 30, up by 3 % per solve to 50, then a flat top
        // falling by 3e-5 per solve to 60: spans 2, 4 and 8 from the peak at
        // 50 fall by 0.99997 per solve (a count of 67,901): flat.
        {"a flat top is not counted", 60,
         [](int k) {
             return k <= 30 ? 1e-3 * std::pow(0.9, k)
                            : 1e-3 * std::pow(0.9, 30) * std::pow(1.03, std::min(k, 50) - 30) *
                                  std::pow(0.99997, std::max(k - 50, 0));
         },
         node2, Iterations_Estimate::Not_Computable, 0},
        // A fall to solve 40, then jumps by factors of up to 15 about 2e-5
        // with no trend: falling spans come and go with the scatter; the
        // change fell from 3.1381e-4 at solve 11.
        {"an erratic change after a deep fall is not counted", 100,
         [](int k) {
             const double jumps[8] = {0.2, 1.5, 0.5, 3.0, 0.8, 0.3, 2.0, 1.0};
             return k <= 40 ? 1e-3 * std::pow(0.9, k) : 2e-5 * jumps[(5 * k) % 8];
         },
         node2, Iterations_Estimate::Not_Computable, 0},
        // At node 101 the change alternates ever less about 2.937e-5 in,
        // 2.937e-5 (1 + 0.01 (-0.7)^(k-6)), before it repeats to 1e-7: the
        // watch will settle it, and what the settled iteration does (converge,
        // or cycle on about the settled state) the change does not tell.
        {"a cycle on its way to settling is not counted", 30,
         [](int k) { return k <= 6 ? 1e-3 * std::pow(0.5, k) : 2.937e-5 * (1.0 + 0.01 * std::pow(-0.7, k - 6)); },
         [](int k) { return k <= 6 ? 2 : 101; }, Iterations_Estimate::Not_Computable, 0},
        // 1e-3 0.995^k: within 1 % of the solve before, but no cycle: 8.1832e-4
        // to 1e-5 at 0.995 per solve, 40 + ceil(878.6).
        {"a creep by half a percent per solve is no cycle", 40, [](int k) { return 1e-3 * std::pow(0.995, k); },
         node2, Iterations_Estimate::Count, 919},
        // 1e-3 0.999^k (1 + 0.003 (-1)^k): a swing within 1 % of the solve
        // before that keeps in proportion to the change as both fall, so no
        // cycle; 0.999 over every even span, from 9.6365e-4: 40 + ceil(4565.9).
        {"an alternation that falls with the change is no cycle", 40,
         [](int k) { return 1e-3 * std::pow(0.999, k) * (1.0 + 0.003 * (k % 2 ? -1.0 : 1.0)); }, node2,
         Iterations_Estimate::Count, 4606},
        // 1e-4 (1 + 0.001 (k - 36)^2), stopped at 35 on its way into a
        // trough: within 1 % of the solve before, the differences closing in,
        // but falling all the way, so no cycle; the slowest decay, 0.99603
        // over span 2, from 1.001e-4: 35 + ceil(578.5).
        {"a smooth fall into a trough is no cycle", 35, [](int k) { return 1e-4 * (1.0 + 0.001 * (k - 36) * (k - 36)); },
         node2, Iterations_Estimate::Count, 614},
    };
    const double saved_tol = zolva::ConvergenceTolerance;
    const int saved_limit = zolva::IterationsLimit;
    zolva::ConvergenceTolerance = tol;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zolva::IterationsLimit = c.solves;
        for (int k = 1; k <= c.solves; ++k) Feed_Solve(k, c.dYmax(k), c.node(k));
        long long n = -1;
        EXPECT_EQ(zolva::fn_Iterations_Needed(n), c.kind);
        EXPECT_EQ(n, c.count);
        int period = 0, node = 0;
        const bool cycle = zolva::fn_Cycle_Before_Settling(period, node);
        EXPECT_EQ(cycle, c.node(c.solves) == 101) << "only the alternation at node 101 is a cycle on its way";
        if (cycle) {
            EXPECT_EQ(period, 1);
            EXPECT_EQ(node, 101);
        }
    }
    zolva::ConvergenceTolerance = saved_tol;
    zolva::IterationsLimit = saved_limit;
}

// A settling renewal is the mean of the state before it and the renewal that
// does not settle: the soil moduli, the nodal loads that a soil movement
// makes of them, and the nodal bending stiffness, at every node. The 72 in
// shaft in soft clay with a soil movement of 0.5 in at the head, its solved
// deflections tripled so that every law moves.
TEST(CyclingIteration, ASettlingRenewalAveragesModuliSoilMovementLoadsAndStiffness) {
    Temp_Dir dir;
    const Run_Result r = Run_Input(Shaft_In_Soft_Clay("UseSoilMovement ONE\n", "SOIL MOVEMENTS\n2\n1 0 0.5\n2 80 0\n"));
    ASSERT_EQ(r.status, -3041) << "converged; only the warning on the strength of the clay";
    using zolva::Es_Node;
    using zolva::Q_Node;
    using zolva::EI_Node;
    const int N = zolva::Num_Nodes;
    for (int i = 1; i <= N; ++i) zolva::Y_Node(i) *= 3.0;
    struct State { std::vector<double> Es, Q, EI; };
    auto take = [&] {
        State s;
        for (int i = 1; i <= N; ++i) {
            s.Es.push_back(Es_Node(i));
            s.Q.push_back(Q_Node(i));
            s.EI.push_back(EI_Node(i));
        }
        return s;
    };
    auto put = [&](const State& s) {
        for (int i = 1; i <= N; ++i) {
            Es_Node(i) = s.Es[i - 1];
            Q_Node(i) = s.Q[i - 1];
            EI_Node(i) = s.EI[i - 1];
        }
    };
    std::FILE *report = nullptr, *plot = nullptr, *message = nullptr;
    Open_Stream_Files(report, plot, message);
    const State before = take();
    double Pk = 0.0;
    const int j = Case_1_Level();
    State renewed, settled;
    for (bool settling : {false, true}) {
        put(before);
        zolva::Iteration_Watch.b_Settling = settling;
        int countdown = 0;
        EXPECT_TRUE(zolva::Renew_Iteration_Moduli(10, j, Pk, countdown, true));
        (settling ? settled : renewed) = take();
    }
    zolva::Iteration_Watch.b_Settling = false;
    Close_Stream_Files(report, plot, message);
    int moved[3] = {0, 0, 0};
    for (int i = 0; i < N; ++i) {
        SCOPED_TRACE(i + 1);
        const double* b[3] = {&before.Es[i], &before.Q[i], &before.EI[i]};
        const double* n[3] = {&renewed.Es[i], &renewed.Q[i], &renewed.EI[i]};
        const double* s[3] = {&settled.Es[i], &settled.Q[i], &settled.EI[i]};
        for (int q = 0; q < 3; ++q) {
            const double mean = 0.5 * (*b[q] + *n[q]);
            EXPECT_NEAR(*s[q], mean, 1e-12 * std::fabs(mean) + 1e-300) << "quantity " << q;
            if (std::fabs(*n[q] - *b[q]) > 1e-3 * std::fabs(*b[q])) ++moved[q];
        }
    }
    // Every law moved somewhere: the test tells a mean from either state.
    EXPECT_GT(moved[0], 50) << "soil moduli";
    EXPECT_GT(moved[1], 50) << "soil-movement loads";
    EXPECT_GT(moved[2], 50) << "bending stiffness";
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

// Shafts stopped at 100 iterations: the report of runtime error 10 is never
// the verdict of a pile past its capacity; its count, where it gives one, is
// a limit a rerun converges within. The 54 in shaft in stiff clay creeps down
// by about 5.5 % per iteration and meets the tolerance at iteration 104, its
// count. A 24 in shaft, 100 ft, in API sand under a shear of 21.75 kips
// cracks ever more at its head: its largest change falls to 1.11e-4 in by
// iteration 27, then rises slowly (to 2.58e-4 in at 100) before it drops,
// and it converges at iteration 106 with the head at 0.47807 in; a rise says
// nothing of when it ends, so no count is given.
TEST(CyclingIteration, TheEstimateOfRuntimeError10IsALimitARerunConvergesWithin) {
    struct Case {
        const char* name;
        const char* fixture;
        long long count;  // the estimate, 0: none (it cannot be computed)
        int needed;       // iteration at which the rerun converges
        double y;         // pile-head deflection of the rerun
    };
    const Case cases[] = {
        {"54 in shaft in stiff clay, a steady creep down", "shaft54_slow_creep.in", 104, 104, 0.0},
        {"24 in shaft in API sand, a long creep up at a cracking head", "shaft24_head_creep.in", 0, 106, 0.47807},
        // A 30 in shaft, 90 ft, in API sand over stiff clay under a shear of
        // 133.8 kips: the change falls to 1.35e-4 in by iteration 65, rises
        // to 2.668e-4 at 99 and has just turned at 100, the limit, too late
        // to tell a decay; it converges at 119.
        {"30 in shaft in sand over stiff clay, stopped just after its peak", "iter_count_after_peak.in", 0, 119, 1.7709517},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Temp_Dir dir;
        const std::string input = With_Limit(Fixture(c.fixture), 100);
        const Run_Result r = Run_Input(input);
        EXPECT_EQ(r.status, -500);
        EXPECT_EQ(r.report.find("is not converging"), std::string::npos);
        EXPECT_EQ(r.report.find("loaded above its structural and/or geotechnical capacity"), std::string::npos);
        EXPECT_EQ(r.report.find("can only be obtained if the convergence tolerance is increased"), std::string::npos);
        const std::string key = "tolerance value is ";
        const std::size_t at = r.report.find(key);
        long long estimate = 1000;
        if (c.count > 0) {
            ASSERT_NE(at, std::string::npos) << r.report;
            estimate = std::stoll(r.report.substr(at + key.size()));
            EXPECT_EQ(estimate, c.count);
        } else {
            EXPECT_EQ(at, std::string::npos) << "a count from a rise: " << r.report.substr(at, 40);
            EXPECT_NE(r.report.find("The estimated number of iterations needed to obtain a solution cannot be computed."),
                      std::string::npos);
        }
        const Run_Result again = Run_Input(With_Limit(input, estimate));
        EXPECT_EQ(again.status, 0) << "a rerun with the limit of " << estimate << " iterations";
        EXPECT_EQ(Last_Iteration(again.log), c.needed);
        if (c.y != 0.0) {
            const auto head = Plot_Records(again.plot, "Line 10(  1)");
            ASSERT_EQ(head.size(), 1u);
            EXPECT_NEAR(head[0][1], c.y, 5e-6);
        }
    }
}

// Every "greater than" tolerance the report of a run advises is above the
// tolerance set.
void Expect_No_Tolerance_Advice_At_Or_Below(const std::string& report, double tol) {
    const std::string key = "raised to a value \ngreater than ";
    for (std::size_t at = report.find("greater than "); at != std::string::npos;
         at = report.find("greater than ", at + 1)) {
        double v = 0.0;
        if (std::sscanf(report.c_str() + at, "greater than %lf", &v) == 1) {
            EXPECT_GT(v, tol) << report.substr(at, 40);
        }
    }
}

// A 60 in shaft, sand over soft clay, held at 0.0987 in with zero slope
// under 706.9 kips: from iteration 11 its tip node swings between two states
// whose change closes in on 2.937e-5 in, which repeats to the last digits
// only at iteration 40, where it settles; it converges at 45. Stopped before
// that, the report says the change is closing in on a cycle and gives no
// count: what the settled iteration does the change does not tell (before
// the watch the count jumped with the limit: 478,062 at 30, 41 at 35,
// 3,646,313 at 38, 52 at 39; counted to the settling, it failed where the
// settled iteration cycles on). A rerun at 1000 converges at 45.
TEST(CyclingIteration, ACycleOnItsWayToSettlingIsSaidSoAndNotCounted) {
    for (int limit : {30, 35, 38, 39}) {
        SCOPED_TRACE(limit);
        Temp_Dir dir;
        const std::string input = With_Limit(Fixture("iter_tip_cycle.in"), limit);
        const Run_Result r = Run_Input(input);
        EXPECT_EQ(r.status, -500);
        EXPECT_NE(r.report.find("The maximum change in nodal deflections at node 101 repeats, within 1 %, the change \n"
                                "1 iteration before: the iteration is closing in on a cycle"),
                  std::string::npos)
            << r.report;
        EXPECT_EQ(r.report.find("geotechnical capacity"), std::string::npos);
        Expect_No_Tolerance_Advice_At_Or_Below(r.report, 1e-5);
        EXPECT_EQ(r.report.find("tolerance value is "), std::string::npos);
        EXPECT_NE(r.report.find("The estimated number of iterations needed to obtain a solution cannot be computed."),
                  std::string::npos);
        EXPECT_EQ(r.report.find("is not converging"), std::string::npos);
        EXPECT_EQ(r.report.find("can only be obtained if the convergence tolerance is increased"), std::string::npos);
        const Run_Result again = Run_Input(With_Limit(input, 1000));
        EXPECT_EQ(again.status, 0);
        EXPECT_EQ(Last_Iteration(again.log), 45);
    }
}

// A 48 in shaft in soft clay whose side-resistance pairs hold and slip in
// turn: while its solves lost digits, its largest change jumped about 2e-3 in
// with no trend from iteration 150 to the limit of 500, after a fall from
// 3 in, and it was given no count. The pairs held and slipped on the digits
// the elimination lost at the head: with solves that keep them, it converges,
// in equilibrium.
TEST(CyclingIteration, AnErraticChangeFromLostDigitsConverges) {
    Temp_Dir dir;
    const Run_Result r = Run_Input(Fixture("iter_erratic_side_resistance.in"));
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.report.find("tolerance value is"), std::string::npos);
    EXPECT_EQ(r.report.find("iteration is not converging"), std::string::npos);
    EXPECT_EQ(r.report.find(" 5501 ****"), std::string::npos);
    EXPECT_EQ(r.report.find("geotechnical capacity"), std::string::npos);
}

// Settled iterations that go on cycling within the tolerance converge. A 48 in
// pipe, sand over soft clay, settles a two-cycle at its tip at iteration 40
// and then cycles over six states whose changes, 6.5e-6 to 7.2e-6 in, are all
// within the tolerance of 1e-5 in (before, it ran to its limit of 500 and
// was advised a tolerance above 6.942e-6 in, below the one set); a 48 in
// shaft in soft clay whose side-resistance couples hold nearly every pair
// settles at iteration 13 and then swings between two states at 7.435e-6 in
// (before: runtime error 10), and converges at iteration 39 (40 while its
// pairs were reset after its first solve, which left that solve out of the
// watch over the pairs). Each report names the cycle settled.
TEST(CyclingIteration, ASettledCycleWithinTheToleranceConverges) {
    struct Case {
        const char* fixture;
        int iterations;
        const char* note;  // the cycle settled, as the report names it
    };
    const Case cases[] = {
        {"iter_settled_below_tolerance.in", 81,
         "The iteration of load case 1 settled a cycle of 2 states at node 201, whose largest change in nodal\n"
         "deflections was 0.2311E-04 in: the answer is the settled state"},
        {"iter_held_pairs_below_tolerance.in", 39,
         "The iteration of load case 1 settled a cycle of 2 states at node 105, whose largest change in nodal\n"
         "deflections was 0.2200E-04 in: the answer is the settled state"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        Temp_Dir dir;
        const Run_Result r = Run_Input(Fixture(c.fixture));
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.report.find("Runtime Error No. 10"), std::string::npos);
        EXPECT_EQ(Last_Iteration(r.log), c.iterations);
        EXPECT_NE(r.report.find(c.note), std::string::npos);
        // The last period of the cycle, all within the tolerance.
        const std::vector<std::string> lines = Lines_Of(Iteration_Lines(r.log));
        for (std::size_t i = lines.size() - 6; i < lines.size(); ++i) {
            double y = 0.0, d = 0.0;
            int k = 0;
            ASSERT_EQ(std::sscanf(lines[i].c_str(), "Iteration %d, Y(top) = %lf, dYmax = %lf", &k, &y, &d), 3);
            EXPECT_LE(d, 1e-5) << lines[i];
        }
    }
}

// What a settled answer is: the state the iteration settled on, close to the
// states of the cycle, which one more iteration without settling moves by
// no more than the largest change of the cycle the report names. At the tip
// of a 60 in shaft that change is 2.937e-5 in, and one more iteration moves
// the tip by 2.14e-5 in, above the tolerance; the head results are those of
// the build before.
TEST(CyclingIteration, OneMoreIterationMovesASettledAnswerByNoMoreThanTheCycleItSettled) {
    struct Case {
        const char* fixture;
        double Pk;  // axial thrust, kips
        double y, V, M;
    };
    const Case cases[] = {
        {"iter_tip_cycle.in", 706.8583470577034, 9.8723897e-02, 9.0057837e+04, -1.2076876e+07},
        {"iter_settled_below_tolerance.in", 0.0, 5.5652521e-02, 3.7362400e+04, -3.9154373e+06},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        Temp_Dir dir;
        const Run_Result r = Run_Input(Fixture(c.fixture));
        ASSERT_EQ(r.status, 0);
        EXPECT_NE(r.report.find("settled a cycle of 2 states"), std::string::npos);
        const auto head = Plot_Records(r.plot, "Line 10(  1)");  // depth, y, slope, M, V, p, EI
        ASSERT_EQ(head.size(), 1u);
        EXPECT_NEAR(head[0][1], c.y, 1e-9);
        EXPECT_NEAR(head[0][4], c.V, 0.5);
        EXPECT_NEAR(head[0][3], c.M, 5.0);
        const double cycle = zolva::Iteration_Watch.rd_Settled_Change;
        EXPECT_GT(cycle, zolva::ConvergenceTolerance);
        const double moved = One_More_Iteration(c.Pk);
        EXPECT_LE(moved, cycle);
    }
}

// Runtime error 10 says only what a rerun bears out.
//
// A 48 in pipe in soft clay settles a two-cycle at 3.026e-6 in at iteration
// 38; from iteration 40 every change stays within the tolerance of
// 1.17558e-6 in, over a pattern of twelve states longer than the cycles the
// watch looks for, and never meets half of it: the settled iteration has
// converged once 32 solves lie within the tolerance (before: the limit of
// 500 ran out, with a count of 520 that never worked). Its head deflection
// is that of an unsettled run at a tolerance of 4e-6 in, to within that.
//
// A 30 in pipe in soft clay stopped at 40 is closing in on a two-cycle at
// 1.434e-5 in, which settles at 55 and then cycles on above the tolerance
// for good: no count (it got 74, and fails at 222 and at 1000), no verdict
// that it cannot converge, and a tolerance advised above the change of the
// cycle, at 1.05 times which it converges.
//
// A 42 in shaft stopped at 40 ends on a four-solve pattern, 5.1e-7 to
// 4.131e-6 in, over the nodes around 38: no count (it got 17,520 from a fall
// of a part in a thousand over 8 solves, and the sentence that only a larger
// tolerance helps), and it converges at 72.
TEST(CyclingIteration, RuntimeError10SaysOnlyWhatARerunBearsOut) {
    {
        SCOPED_TRACE("iter_settled_within_tolerance.in");
        Temp_Dir dir;
        const Run_Result r = Run_Input(Fixture("iter_settled_within_tolerance.in"));
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.report.find("Runtime Error No. 10"), std::string::npos);
        EXPECT_EQ(Last_Iteration(r.log), 71);
        const std::vector<std::string> lines = Lines_Of(Iteration_Lines(r.log));
        ASSERT_GE(lines.size(), 32u);
        for (std::size_t i = lines.size() - 32; i < lines.size(); ++i) {
            double y = 0.0, d = 0.0;
            int k = 0;
            ASSERT_EQ(std::sscanf(lines[i].c_str(), "Iteration %d, Y(top) = %lf, dYmax = %lf", &k, &y, &d), 3);
            EXPECT_LE(d, 1.17558e-6) << lines[i];
        }
        const auto head = Plot_Records(r.plot, "Line 10(  1)");
        std::string looser = Fixture("iter_settled_within_tolerance.in");
        looser.replace(looser.find("1.17558e-06"), 11, "4e-06");
        const Run_Result other = Run_Input(looser);
        ASSERT_EQ(other.status, 0);
        EXPECT_EQ(other.report.find("settled a cycle"), std::string::npos);
        const auto other_head = Plot_Records(other.plot, "Line 10(  1)");
        ASSERT_EQ(head.size(), 1u);
        ASSERT_EQ(other_head.size(), 1u);
        EXPECT_NEAR(head[0][1], other_head[0][1], 4e-6);
    }
    const char* const converged = "The convergence criteria have been met for load case 1";
    const char* const no_count = "The estimated number of iterations needed to obtain a solution cannot be computed.";
    const char* const ruled_out[] = {"can only be obtained if the convergence tolerance is increased",
                                     "it is not possible to obtain a ", "is not converging", "tolerance value is "};
    {
        SCOPED_TRACE("iter_cycle_on_its_way.in");
        Temp_Dir dir;
        const std::string input = Fixture("iter_cycle_on_its_way.in");
        const Run_Result r = Run_Input(input);
        EXPECT_EQ(r.status, -500);
        EXPECT_NE(r.report.find("closing in on a cycle"), std::string::npos);
        EXPECT_NE(r.report.find(no_count), std::string::npos);
        for (const char* a : ruled_out) EXPECT_EQ(r.report.find(a), std::string::npos) << a;
        const std::string key = "raised to a value \ngreater than ";
        const std::size_t at = r.report.find(key);
        ASSERT_NE(at, std::string::npos) << r.report;
        const double advised = std::atof(r.report.c_str() + at + key.size());
        EXPECT_NEAR(advised, 1.434e-5, 1e-8);
        EXPECT_EQ(Run_Input(With_Limit(input, 1000)).status, -500) << "no count could hold";
        std::string raised = input;
        char tol[32];
        std::snprintf(tol, sizeof tol, "%.6g", 1.05 * advised);
        raised.replace(raised.find("1.36446e-07"), 11, tol);
        EXPECT_NE(Run_Input(raised).log.find(converged), std::string::npos) << "at the tolerance advised";
    }
    {
        SCOPED_TRACE("iter_count_only_tolerance.in");
        Temp_Dir dir;
        const std::string input = Fixture("iter_count_only_tolerance.in");
        const Run_Result r = Run_Input(input);
        EXPECT_EQ(r.status, -500);
        EXPECT_NE(r.report.find(no_count), std::string::npos);
        for (const char* a : ruled_out) EXPECT_EQ(r.report.find(a), std::string::npos) << a;
        const Run_Result again = Run_Input(With_Limit(input, 1000));
        EXPECT_NE(again.log.find(converged), std::string::npos);
        EXPECT_EQ(Last_Iteration(again.log), 72);
    }
}

}  // namespace
