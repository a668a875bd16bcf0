// Piles with springs at the tip, run whole: a tip spring stiffer than the end
// of the pile itself, which a tip force lagging one solve behind its
// deflection swings about without end, converges to the pile's solution, and
// curves that converged with the lagged force keep their answer. The figures
// of the stiff springs come from an independent solve of the same difference
// equations in 40-digit arithmetic; those of the soft curves from the engine
// before the springs entered the tip rows (within its tolerance of 1e-5 in).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "test_solver_support.h"
#include "test_support.h"

namespace {

using zolva_test::Plot_Records;
using zolva_test::Read_File;
using zolva_test::Run_Input;
using zolva_test::Run_Result;
using zolva_test::Temp_Dir;

std::string Fixture(const std::string& name) {
    return Read_File(std::string(ZOLVA_SOURCE_DIR) + "/tests/fixtures/solver_cases/" + name);
}

struct Tip_Case {
    const char* file;
    double head_y;      // pile-head deflection (in)
    double tip_value;   // the tip quantity checked
    int tip_column;     // its column in the node record: 1 deflection, 3 moment, 4 shear
    double tolerance;   // relative, of the tip quantity (the head deflection within 1e-4)
};

// The 24 in pipe, 40 ft long in a subgrade of 50 pci under a head shear of
// 20 kips: a tip moment spring of 1e10 in-lb/rad (about 17 times E I beta), a
// tip shear spring of 1e5 lb/in (about 1.3 times k / (2 beta)), and soft
// curves of both.
TEST(SolverTipSprings, StiffSpringsConvergeToThePilesSolutionAndSoftCurvesKeepTheirAnswer) {
    const Tip_Case cases[] = {
        {"tip_moment_stiff.in", 0.26576, -66309.0, 3, 1e-4},
        {"tip_shear_stiff.in", 0.266147, -6.74e-4, 1, 1e-3},  // a figure of three digits
        {"tip_soft_curves.in", 0.26610157, -8107.1149, 3, 1e-4},
        {"tip_soft_curves.in", 0.26610157, -41.687692, 4, 1e-3},
    };
    Temp_Dir dir;
    for (const Tip_Case& c : cases) {
        SCOPED_TRACE(c.file);
        Run_Result r = Run_Input(Fixture(c.file));
        ASSERT_EQ(r.status, 0) << r.log;
        auto nodes = Plot_Records(r.plot, "Line 10(");
        ASSERT_EQ(nodes.size(), 101u);
        EXPECT_NEAR(nodes.front()[1], c.head_y, 1e-4 * c.head_y);
        EXPECT_NEAR(nodes.back()[c.tip_column], c.tip_value, c.tolerance * std::fabs(c.tip_value));
        // The solved pile is in equilibrium with the tip forces it carries.
        EXPECT_NE(r.report.find("Output Verification: Computed forces and moments are within specified convergence"),
                  std::string::npos);
    }
}

// The tip shear spring of 1e5 lb/in carries its own tip deflection: the
// shear of the tip node is the spring's force there.
TEST(SolverTipSprings, TipShearIsTheSpringsForceAtTheSolvedTipDeflection) {
    Temp_Dir dir;
    Run_Result r = Run_Input(Fixture("tip_shear_stiff.in"));
    ASSERT_EQ(r.status, 0) << r.log;
    auto nodes = Plot_Records(r.plot, "Line 10(");
    ASSERT_EQ(nodes.size(), 101u);
    const double y_tip = nodes.back()[1], v_tip = nodes.back()[4];
    EXPECT_NEAR(v_tip, 1e5 * y_tip, 1e-5 * std::fabs(v_tip));
}

// A tip curve that stops rising after a stiff start, or drops after a peak:
// the converged tip carries the curve's own force at its own deflection, and
// never more than the curve reaches. Figures of an independent solve of the
// same difference equations in 40-digit arithmetic with the tip curves as
// exact boundary conditions; the deflections within 10 times the tolerance
// of 1e-5 in, the tip shear within 1e-3 of its size.
TEST(SolverTipSprings, ATipCurveThatStopsRisingHoldsItsOwnForceAtTheConvergedTip) {
    struct Row {
        const char* file;
        double head_y, tip_y;  // in; tip_y not given where 0
        double tip_shear;      // lb, its size
        double curve_max;      // lb, the largest force of the curve
    } rows[] = {
        // 10 ft pipe, plateau of 4,900.53 lb from 2.74e-7 in.
        {"tip_shear_plateau_10ft.in", 0.49266827, -0.1371898, 4900.53, 4900.53},
        // The stiff shear pile with a plateau of 50 lb from 1e-12 in.
        {"tip_shear_tiny_plateau.in", 0.26614839, -9.0511e-4, 50.0, 50.0},
        // 15.3 ft 72 in pipe, the tip shear peaking at 180,760 lb and
        // dropping to 54,228 lb, beyond which the tip stands.
        {"tip_shear_peak_drop_72in.in", -0.088881, 0.0, 54228.062, 180760.21},
    };
    Temp_Dir dir;
    for (const Row& c : rows) {
        SCOPED_TRACE(c.file);
        Run_Result r = Run_Input(Fixture(c.file));
        ASSERT_EQ(r.status, 0) << r.log;
        auto nodes = Plot_Records(r.plot, "Line 10(");
        ASSERT_GE(nodes.size(), 41u);
        EXPECT_NEAR(nodes.front()[1], c.head_y, 1e-4);
        if (c.tip_y != 0.0) {
            EXPECT_NEAR(nodes.back()[1], c.tip_y, 1e-4);
        }
        const double shear = std::fabs(nodes.back()[4]);
        EXPECT_NEAR(shear, c.tip_shear, 1e-3 * c.tip_shear);
        EXPECT_LE(shear, c.curve_max * (1.0 + 1e-9));
        EXPECT_NE(r.report.find("Output Verification: Computed forces and moments are within specified convergence"),
                  std::string::npos);
    }
}

// Tip moment curves on which the tip could stand at more than one place: the
// tip takes the pair the load reaches first, where it is stable. Figures of
// an exact solve of the same difference equations in 40-digit arithmetic
// with every piece of the curve tried.
//  - A curve peaking at 271,570 in-lb at 1.67e-8 rad and dropping to 81,471
//    in-lb: the stiff start holds the tip at 1.63e-8 rad, below the peak (the
//    drop would also hold it, at 4.58e-5 rad).
//  - A curve starting at 1.05e6 in-lb and rising to 2.71e6 in-lb, under a
//    thrust the pile cannot carry with its tip slipping: the rising part
//    holds the tip (slipping at either sign of 2.71e6 in-lb would also meet
//    the equations, but not stably).
TEST(SolverTipSprings, ATipMomentCurveHoldsTheTipWhereTheLoadReachesItFirst) {
    struct Row {
        const char* file;
        double head_y, tip_y, tip_moment;
    } rows[] = {
        {"tip_moment_peak_not_reached.in", 0.01454908991, 0.004853412417, 264632.1931},
        {"tip_moment_start_under_thrust.in", -0.2082909735, -0.2069537454, -1196518.555},
    };
    Temp_Dir dir;
    for (const Row& c : rows) {
        SCOPED_TRACE(c.file);
        Run_Result r = Run_Input(Fixture(c.file));
        ASSERT_EQ(r.status, 0) << r.log;
        auto nodes = Plot_Records(r.plot, "Line 10(");
        ASSERT_GE(nodes.size(), 41u);
        EXPECT_NEAR(nodes.front()[1], c.head_y, 1e-4);
        EXPECT_NEAR(nodes.back()[1], c.tip_y, 1e-4);
        EXPECT_NEAR(nodes.back()[3], c.tip_moment, 1e-3 * std::fabs(c.tip_moment));
    }
}

// A short stiff pile (9.6 ft 48 x 2.4 in pipe, 500 increments, soft
// subgrade) whose tip slips on a plateau of 74.77 lb: the solve's rounding on
// such a pile moves the tip by up to 2e-4 in from solve to solve, which a
// tip force taken as a secant of the solve before follows without end. The
// tip force found on its curve at each solve's own deflection does not move
// with it, and the case converges on the exact head of -0.31349118 in; the
// solve keeps its digits on such a pile, so the case is in equilibrium.
TEST(SolverTipSprings, AShortStiffPileWhoseTipSlipsConvergesOnItsPlateau) {
    Temp_Dir dir;
    Run_Result r = Run_Input(Fixture("tip_plateau_short_pile.in"));
    EXPECT_EQ(r.status, 0);
    ASSERT_NE(r.log.find("The convergence criteria have been met for load case 1"), std::string::npos);
    auto nodes = Plot_Records(r.plot, "Line 10(");
    ASSERT_EQ(nodes.size(), 501u);
    EXPECT_NEAR(nodes.front()[1], -0.31349118, 1e-6);
    EXPECT_NEAR(std::fabs(nodes.back()[4]), 74.774653, 1e-3 * 74.774653);
}

// A 48 in pipe under a thrust of 6.19e6 lb, past the buckling load of the
// pile with a free tip, whose tip slips at 71,154 lb: held, the tip needs
// more than that force; slipping, the pile cannot hold the thrust. No stable
// state exists, and the case ends with the instability named (runtime error
// 96), not as a failure to converge.
TEST(SolverTipSprings, ATipThatSlipsPastTheBucklingLoadIsNamedUnstable) {
    Temp_Dir dir;
    Run_Result r = Run_Input(Fixture("tip_slip_past_buckling.in"));
    EXPECT_EQ(r.status, -500);
    EXPECT_NE(r.report.find("**** Runtime Error No. 96 ****"), std::string::npos);
    EXPECT_NE(r.report.find("Problem:  The pile is not stable under the axial thrust of load case 1."),
              std::string::npos);
    EXPECT_NE(r.log.find("The analysis ended due to runtime error No. 96."), std::string::npos);
    EXPECT_EQ(r.report.find("Runtime Error No. 10"), std::string::npos);
}

// Exact solve of a uniform pile of n increments (length L, stiffness EI,
// soil modulus k at every node, thrust P) under a head shear V0 and no head
// moment, from its difference equations written out whole (the deflections
// of nodes -1 to n + 1, the head rows and the tip row, with the tip shear Vt
// as the tip row's boundary value and no tip moment) and eliminated with
// row pivoting in long double: the head and tip deflections for Vt.
struct Exact_Pile {
    int n;
    long double L, EI, k, P, V0;
    // Head and tip deflections under the tip shear Vt.
    void solve(long double Vt, long double& head, long double& tip) const {
        const int N = n + 1, m = N + 2;  // unknowns y(-1), y(0), y(1..N)
        std::vector<long double> a(std::size_t(m * (m + 1)), 0.0L);
        auto A = [&](int r, int j) -> long double& { return a[std::size_t(r * (m + 1) + j + 1)]; };
        auto b = [&](int r) -> long double& { return a[std::size_t(r * (m + 1) + m)]; };
        const long double h = L / n, h2 = h * h, h3 = h2 * h, h4 = h2 * h2, ph2 = P * h2;
        int r = 0;
        for (int i = 1; i <= N - 1; ++i, ++r) {
            const long double c[5] = {EI, -4 * EI + ph2, 6 * EI - 2 * ph2 + k * h4, -4 * EI + ph2, EI};
            for (int d = -2; d <= 2; ++d) {
                const int j = i + d;
                if (j == N + 1) {  // y(N+1) = 2 y(N) - y(N-1): no tip moment
                    A(r, N) += 2 * c[d + 2];
                    A(r, N - 1) -= c[d + 2];
                } else {
                    A(r, j) += c[d + 2];
                }
            }
        }
        A(r, N) = 2 * EI - 2 * ph2 + k * h4;  // the tip row
        A(r, N - 1) = -2 * (2 * EI - ph2);
        A(r, N - 2) = 2 * EI;
        b(r) = -2 * h3 * Vt;
        ++r;
        const long double p = ph2 / EI;  // the head shear row
        A(r, 3) = 1;
        A(r, 2) = -(2 - p);
        A(r, 0) = 2 - p;
        A(r, -1) = -1;
        b(r) = 2 * V0 * h3 / EI;
        ++r;
        A(r, 2) = 1;  // no head moment
        A(r, 1) = -2;
        A(r, 0) = 1;
        for (int col = 0; col < m; ++col) {
            int piv = col;
            for (int i = col + 1; i < m; ++i)
                if (std::fabs(A(i, col - 1)) > std::fabs(A(piv, col - 1))) piv = i;
            for (int j = 0; j <= m; ++j) std::swap(a[std::size_t(col * (m + 1) + j)], a[std::size_t(piv * (m + 1) + j)]);
            for (int i = col + 1; i < m; ++i) {
                const long double f = A(i, col - 1) / A(col, col - 1);
                for (int j = col; j <= m; ++j) a[std::size_t(i * (m + 1) + j)] -= f * a[std::size_t(col * (m + 1) + j)];
            }
        }
        std::vector<long double> y(std::size_t(m), 0.0L);
        for (int i = m - 1; i >= 0; --i) {
            long double sum = b(i);
            for (int j = i + 1; j < m; ++j) sum -= a[std::size_t(i * (m + 1) + j)] * y[std::size_t(j)];
            y[std::size_t(i)] = sum / a[std::size_t(i * (m + 1) + i)];
        }
        head = y[2];
        tip = y[std::size_t(N + 1)];
    }
};

// The tip shear of the exact solve with the curve (xs, ys) odd in the tip
// deflection: the tip deflection is affine in the tip shear, y = y0 + c V,
// and every piece of the curve (each segment and its mirror, the part
// beyond the last point, and a start with a force, which holds the tip at
// zero while the shear stays within it) is tried. Returns the number of
// solutions; in V, head and tip the one of the smallest tip deflection, the
// first that a load growing from zero reaches.
int Exact_Tip_Solutions(const Exact_Pile& pile, const std::vector<double>& xs, const std::vector<double>& ys,
                        long double& V, long double& head, long double& tip) {
    long double h0 = 0, y0 = 0, h1 = 0, y1 = 0;
    pile.solve(0.0L, h0, y0);
    pile.solve(1.0L, h1, y1);
    const long double c = y1 - y0;
    int found = 0;
    auto take = [&](long double v) {
        if (found++ > 0 && std::fabs(y0 + c * v) >= std::fabs(tip)) return;
        V = v;
        head = h0 + v * (h1 - h0);
        tip = y0 + c * v;
    };
    if (ys[0] != 0.0 && std::fabs(-y0 / c) <= std::fabs((long double)ys[0])) take(-y0 / c);  // held at zero
    for (std::size_t j = 1; j <= xs.size(); ++j) {
        long double lo = xs[j - 1], hi = j < xs.size() ? xs[j] : HUGE_VALL, s = 0, f = ys[j - 1];
        if (j < xs.size()) s = ((long double)ys[j] - ys[j - 1]) / ((long double)xs[j] - xs[j - 1]);
        if (j == 1) lo = 0;
        for (int sign : {1, -1}) {
            // On the piece: V = sign (f + s (|y| - x(j-1))), y = sign |y|.
            const long double a = sign * (f - s * xs[j - 1]);
            const long double y = (y0 + c * a) / (1 - c * s);
            if (sign * y > lo && sign * y <= hi) take(a + s * y);
        }
    }
    return found;
}

// Curve shapes on a small pile against the exact solve: a plateau after a
// stiff start, an elastic-perfectly-plastic curve, a curve that starts with a
// force (held, and slipping past it), and a softening curve that peaks and
// drops. Each is scaled by the shear that would hold the tip at rest, so
// that each acts on the part of its curve it is meant to. The converged tip
// carries the exact tip shear on its curve, and the deflections are the exact
// ones.
TEST(SolverTipSprings, TipShearCurveShapesOnASmallPileGiveTheExactSolve) {
    using namespace zolva;
    for (double thrust : {0.0, 2.0e5}) {
        const Exact_Pile pile{40, 120.0L, 1.0e9L, 500.0L, thrust, 5000.0L};
        long double h0 = 0, y0 = 0, h1 = 0, y1 = 0;
        pile.solve(0.0L, h0, y0);
        pile.solve(1.0L, h1, y1);
        const double hold = double(std::fabs(y0 / (y1 - y0)));  // shear that holds the tip at rest
        const double free_tip = double(std::fabs(y0));
        struct Shape {
            const char* name;
            std::vector<double> xs, ys;
            int solutions;  // of the exact solve
        } shapes[] = {
            {"plateau after a stiff start", {0.0, 1e-9 * free_tip}, {0.0, 0.4 * hold}, 1},
            {"elastic-perfectly-plastic", {0.0, 0.2 * free_tip, 100.0}, {0.0, 0.5 * hold, 0.5 * hold}, 1},
            {"force at zero, held", {0.0, free_tip}, {1.5 * hold, 3.0 * hold}, 1},
            {"force at zero, slipping", {0.0, free_tip}, {0.6 * hold, 0.9 * hold}, 1},
            {"softening after a peak", {0.0, 0.01 * free_tip, 0.5 * free_tip, 100.0}, {0.0, 0.8 * hold, 0.3 * hold, 0.3 * hold}, 1},
            // A stiff start that holds the tip below its peak, and beyond the
            // drop a plateau on which the tip could also stand (with a third
            // solution between, on the drop, where it cannot): the tip stays
            // on the stiff start, which the load reaches first.
            {"peak the load does not reach", {0.0, 1e-3 * free_tip, 0.5 * free_tip, 100.0}, {0.0, 1.5 * hold, 0.3 * hold, 0.3 * hold}, 3},
        };
        for (const Shape& c : shapes) {
            SCOPED_TRACE(std::string(c.name) + (thrust > 0.0 ? ", with thrust" : ""));
            long double V = 0, head = 0, tip = 0;
            ASSERT_EQ(Exact_Tip_Solutions(pile, c.xs, c.ys, V, head, tip), c.solutions);
            zolva_test::Set_Uniform_Pile(40, 120.0, 1.0e9, 500.0);
            rd_Axial_Load = thrust;
            b_UseTipShear = true;
            i_Num_Tip_Shear_Points = int(c.xs.size());
            for (std::size_t j = 0; j < c.xs.size(); ++j) {
                Tip_Shear_Disp(int(j) + 1) = c.xs[j];
                Tip_Shear_Force(int(j) + 1) = c.ys[j];
            }
            i_BC_Type = 1;
            rd_Vtop_Spec = 5000.0;
            rd_Mtop_Spec = 0.0;
            for (int k = 1; k <= 6; ++k) {
                Solve_Pile_Difference_Equations(k);
                ASSERT_EQ(i_Error_Code, 0);
            }
            EXPECT_LT(rd_dYmax, 1e-12);
            const double scale = std::fabs(double(head));
            EXPECT_NEAR(Y_Node(1), double(head), 1e-9 * scale);
            EXPECT_NEAR(Y_Node(Num_Nodes), double(tip), 1e-9 * scale);
            EXPECT_NEAR(rd_Tip_Shear, double(V), 1e-7 * hold);
        }
    }
}

}  // namespace
