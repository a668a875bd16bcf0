// The measure of a converged solve is the distance of its figures from the
// exact solution of its own equations: the largest change of a deflection,
// moment or shear against the largest of its kind, taken here from an
// independent quadruple-precision solve of the same equations. Where the
// measure stands on its bounds (at most 1e-7, the change a solve may make), it is no smaller than that
// distance; where it is taken exactly, it is that distance, to some 1 %.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/node_response.h"
#include "engine/exact_solution.h"
#include "engine/solver.h"
#include "exact_pile_solve.h"
#include "test_solver_support.h"

namespace zolva_test {
namespace {

using namespace zolva;

// The head values of one pile of the table, by head condition.
struct Measured_Pile {
    const char* what;
    double length, EI, k;
    int increments, bc;
    double first, second;  // V and M, V and S, V and kr, y and M, y and S
    double axial;
};

// The equations of the uniform pile of the last solve, as the engine holds them.
Exact_Pile_Problem Problem_Of(const Measured_Pile& c) {
    Exact_Pile_Problem p;
    p.Resize(Num_Nodes);
    p.h = rd_Increment_Length;
    p.P = rd_Axial_Load;
    for (int m = 1; m <= Num_Nodes; ++m) {
        p.R[std::size_t(m)] = EI_Node(m);
        p.k[std::size_t(m)] = Es_Node(m);
        p.Q[std::size_t(m)] = Q_Node(m);
    }
    p.bc = c.bc;
    switch (c.bc) {
    case 1: p.V_head = c.first; p.M_head = c.second; break;
    case 2: p.V_head = c.first; p.S_head = c.second; break;
    case 3: p.V_head = c.first; p.kr_head = c.second; break;
    case 4: p.y_head = c.first; p.M_head = c.second; break;
    default: p.y_head = c.first; p.S_head = c.second; break;
    }
    return p;
}

// The largest change of the engine's deflections, moments (nodes 1..N-1)
// and shears (nodes 2..N-1 and the head, by the node response's differences
// of the deflections held in doubles) to those of the exact solution, each against
// the largest of its kind there.
double Distance_From_Exact(const Exact_Pile_Problem& p, const Exact_Pile_Solution& s) {
    const int N = p.N;
    const double h = rd_Increment_Length, h2 = h * h, P = rd_Axial_Load;
    auto y = [](int j) { return j == 0 ? rd_Y_Node_0 : j == -1 ? rd_Y_Node_Minus1 : Y_Node(j); };
    std::vector<double> M(std::size_t(N) + 2, 0.0);
    for (int m = 1; m <= N; ++m) M[std::size_t(m)] = EI_Node(m) * (y(m - 1) - 2.0 * y(m) + y(m + 1)) / h2;
    Quad y_scale = 0, dy = 0, m_scale = 0, dm = 0, v_scale = 0, dv = 0;
    for (int m = 1; m <= N; ++m) {
        y_scale = std::max(y_scale, Quad_Abs(s.y(m)));
        dy = std::max(dy, Quad_Abs(Quad(Y_Node(m)) - s.y(m)));
    }
    for (int m = 1; m <= N - 1; ++m) {
        const Quad Mx = p.R[std::size_t(m)] * (s.y(m - 1) - 2 * s.y(m) + s.y(m + 1)) / (p.h * p.h);
        m_scale = std::max(m_scale, Quad_Abs(Mx));
        dm = std::max(dm, Quad_Abs(Quad(M[std::size_t(m)]) - Mx));
    }
    for (int m = 2; m <= N - 1; ++m) {
        const double V = (M[std::size_t(m + 1)] - M[std::size_t(m - 1)]) / (2.0 * h) +
                         P * ((y(m + 1) - y(m - 1)) / (2.0 * h));
        const Quad Vx = s.V[std::size_t(m)];
        v_scale = std::max(v_scale, Quad_Abs(Vx));
        dv = std::max(dv, Quad_Abs(Quad(V) - Vx));
    }
    // The shear of the head, in its own form.
    double M1 = 0.0, S1 = 0.0, V1 = 0.0;
    Compute_Head_Response(M1, S1, V1);
    v_scale = std::max(v_scale, Quad_Abs(s.V[1]));
    dv = std::max(dv, Quad_Abs(Quad(V1) - s.V[1]));
    return double(std::max({dy / y_scale, dm / m_scale, dv / v_scale}));
}

// Sets the deflections to those of the elimination in double of the last
// solve's equations (no loads along the pile, no tip springs), with no part
// below their rounding.
void Double_Solve_Of(const Measured_Pile& c) {
    static Node_Real rows, y;
    rows.fill(0.0);
    const double h = rd_Increment_Length, h2 = h * h, R1 = EI_Node(1);
    double first = 0.0, second = 0.0;
    switch (c.bc) {
    case 1: first = 2.0 * c.first * h2 * h / R1; second = c.second * h2 / R1; break;
    case 2: first = 2.0 * c.first * h2 * h / R1; second = 2.0 * h * c.second; break;
    case 3: first = 2.0 * c.first * h2 * h / R1; second = 0.0; break;
    case 4: first = c.second * h2 / R1; second = c.first; break;
    default: first = c.first; second = 2.0 * h * c.second; break;
    }
    double y0 = 0.0, ym1 = 0.0;
    Solve_Pile_Rows(rows, first, second, y, y0, ym1);
    for (int m = 1; m <= Num_Nodes; ++m) Y_Node(m) = y(m);
    rd_Y_Node_0 = y0;
    rd_Y_Node_Minus1 = ym1;
    Set_Tip_Of_Solution();
    b_Deflections_Have_Low_Part = false;
}

// Piles from ordinary to far stiffer than their springs (500 increments of
// a 2 ft pile: EI / h^4 some 1e9 times the springs), where the elimination
// loses digits, under every head condition and an axial load.
TEST(SolveMeasure, TheMeasureOfASolveIsItsDistanceFromTheExactSolution) {
    const Measured_Pile piles[] = {
        {"60 ft pipe, free head", 720.0, 7.4e10, 1000.0, 500, 1, 20000.0, 0.0, 0.0},
        {"60 ft pipe, 100 increments, fixed head", 720.0, 7.4e10, 1000.0, 100, 2, 20000.0, 0.0, 0.0},
        {"10 ft pipe, restrained head, compression", 120.0, 7.4e10, 2000.0, 300, 3, 5000.0, 1e9, 1e5},
        {"4 ft pile, given deflection and moment", 48.0, 7.4e10, 500.0, 500, 4, 0.5, 0.0, 0.0},
        {"2.5 ft pile, free head", 30.0, 7.4e10, 100.0, 500, 1, 9000.0, 1e5, 0.0},
        {"2 ft pile, given deflection and slope", 24.0, 2.9e11, 100.0, 500, 5, 1.0, 0.01, 0.0},
        {"3 ft pile, free head, tension", 36.0, 7.4e10, 300.0, 400, 1, 9000.0, 0.0, -2e5},
    };
    int exact_taken = 0;
    for (const Measured_Pile& c : piles) {
        SCOPED_TRACE(c.what);
        Set_Uniform_Pile(c.increments, c.length, c.EI, c.k);
        i_BC_Type = c.bc;
        rd_Axial_Load = c.axial;
        rd_Vtop_Spec = rd_Mtop_Spec = rd_Ytop_Spec = rd_Stop_Spec = rd_Kr_Spec = 0.0;
        switch (c.bc) {
        case 1: rd_Vtop_Spec = c.first; rd_Mtop_Spec = c.second; break;
        case 2: rd_Vtop_Spec = c.first; rd_Stop_Spec = c.second; break;
        case 3: rd_Vtop_Spec = c.first; rd_Kr_Spec = c.second; break;
        case 4: rd_Ytop_Spec = c.first; rd_Mtop_Spec = c.second; break;
        default: rd_Ytop_Spec = c.first; rd_Stop_Spec = c.second; break;
        }
        Solve_Once();
        ASSERT_EQ(i_Error_Code, 0);
        // A solve made wide has no factored pile in double to measure with.
        if (Last_Solve_Was_Wide()) continue;
        // The deflections of the elimination in double, as the solve left
        // them before any correction: the same equations solved for their
        // right sides with the solve's own factored pile.
        Double_Solve_Of(c);
        const Exact_Pile_Problem p = Problem_Of(c);
        Exact_Pile_Solution s;
        ASSERT_TRUE(Solve_Exact_Pile(p, s));
        Exact_Node_Response(p, s);
        const double truth = Distance_From_Exact(p, s);
        const double measure = Measured_Solution_Change();
        if (measure <= 1e-7) {
            EXPECT_LE(truth, measure * (1.0 + 1e-6) + 1e-15) << "truth " << truth << ", measure " << measure;
        } else {
            ++exact_taken;
            // The residual in double gives the measure of a solve that lost
            // many digits to two or three digits of its own.
            EXPECT_NEAR(measure, truth, 1e-2 * truth) << "truth " << truth << ", measure " << measure;
        }
    }
    // At least one pile has lost digits enough to be measured exactly.
    EXPECT_GE(exact_taken, 1);
}

// A measure that stands on its bounds bounds every kind of figure: the
// deflections of a 60 ft pipe's solve are moved by a smooth bump near the
// head, (1 - cos(2 pi x / w))^2 times a tenth of a nanometre or so (no jump
// of its moment or shear where it ends), which moves
// the deflections alone (a shift of the whole pile), the moments most (a
// wide bump), or the shears most (a narrow one). The measure, on its bounds,
// is no smaller than the true distance of the figures from the exact
// solution, and no more than some times larger.
TEST(SolveMeasure, ItsBoundsHoldForTheDeflectionsTheMomentsAndTheShears) {
    // 100 increments: the rounding of the shears, third differences of the
    // deflections over h^3, stays far below the bumps.
    const Measured_Pile pile{"60 ft pipe, free head", 720.0, 7.4e10, 1000.0, 100, 1, 20000.0, 0.0, 0.0};
    struct Bump {
        const char* what;
        double width;  // in (0: a shift of the whole pile)
        double size;   // in
    };
    const Bump bumps[] = {
        {"a shift of the whole pile: the deflections", 0.0, 1.5e-9},
        {"a wide bump: the moments", 650.0, 1.5e-10},
        {"a narrow bump: the shears", 100.0, 1.1e-12},
    };
    for (const Bump& b : bumps) {
        SCOPED_TRACE(b.what);
        Set_Uniform_Pile(pile.increments, pile.length, pile.EI, pile.k);
        i_BC_Type = 1;
        rd_Axial_Load = 0.0;
        rd_Vtop_Spec = rd_Mtop_Spec = rd_Ytop_Spec = rd_Stop_Spec = rd_Kr_Spec = 0.0;
        rd_Vtop_Spec = pile.first;
        Solve_Once();
        ASSERT_EQ(i_Error_Code, 0);
        ASSERT_FALSE(Last_Solve_Was_Wide());
        Double_Solve_Of(pile);
        const double h = rd_Increment_Length, two_pi = 2.0 * std::acos(-1.0);
        const auto bump = [&](double x) {
            if (b.width == 0.0) return b.size;
            const double c = 1.0 - std::cos(two_pi * x / b.width);
            return x < b.width ? b.size * c * c : 0.0;
        };
        for (int m = 1; m <= Num_Nodes; ++m) Y_Node(m) += bump(X_Node(m));
        rd_Y_Node_0 += bump(-h);
        rd_Y_Node_Minus1 += bump(-2.0 * h);
        Set_Tip_Of_Solution();
        const Exact_Pile_Problem p = Problem_Of(pile);
        Exact_Pile_Solution s;
        ASSERT_TRUE(Solve_Exact_Pile(p, s));
        Exact_Node_Response(p, s);
        const double truth = Distance_From_Exact(p, s);
        ASSERT_GT(truth, 1e-9);
        const double measure = Measured_Solution_Change();
        ASSERT_LE(measure, 1e-7) << "the bounds settle it";
        EXPECT_LE(truth, measure * (1.0 + 1e-6)) << "truth " << truth << ", measure " << measure;
        EXPECT_LE(measure, 4.0 * truth) << "truth " << truth << ", measure " << measure;
    }
}

// The response of the last solve's pile to other right sides, swept with its
// factored pile as Sweep_Of_Last_Solve gives it (the right-hand terms from
// the tip up with the reciprocals of the pivots, the head from
// Solve_Pile_Head_From_Terms, the deflections down from the head), is the
// response Solve_Pile_Rows gives, to the roundings of the two sweeps, under
// every head condition.
TEST(SolveMeasure, TheFactoredPileOfTheSolveGivesItsResponse) {
    for (int bc = 1; bc <= 5; ++bc) {
        SCOPED_TRACE(bc);
        Set_Uniform_Pile(200, 600.0, 7.4e10, 1500.0);
        i_BC_Type = bc;
        rd_Axial_Load = 5e4;
        rd_Vtop_Spec = 1e4;
        rd_Mtop_Spec = 2e5;
        rd_Ytop_Spec = 0.3;
        rd_Stop_Spec = 0.001;
        rd_Kr_Spec = 1e9;
        Solve_Once();
        ASSERT_EQ(i_Error_Code, 0);
        const int N = Num_Nodes;
        static Node_Real rows, terms, y_rows, y_sweep;
        for (int m = 1; m <= N; ++m) rows(m) = std::sin(0.05 * m) * 1e3 + (m == N ? 5e3 : 0.0);
        double y0 = 0.0, ym1 = 0.0;
        Solve_Pile_Rows(rows, 0.02, -0.01, y_rows, y0, ym1);
        ASSERT_FALSE(Last_Solve_Was_Wide());
        const Pile_Sweep f = Sweep_Of_Last_Solve();
        terms(N) = rows(N) / f.C(N);
        terms(N + 1) = 0.0;
        for (int m = N - 1; m >= 1; --m) {
            const double r = 1.0 / f.C(m);
            terms(m) = (rows(m) * r - EI_Node(m + 1) * r * terms(m + 2)) + f.F(m) * r * terms(m + 1);
        }
        Head_Deflections head;
        ASSERT_TRUE(Solve_Pile_Head_From_Terms(terms(1), terms(2), terms(3), 0.02, -0.01, head));
        y_sweep(1) = head.y1;
        y_sweep(2) = head.y2;
        for (int m = 3; m <= N; ++m) y_sweep(m) = f.A(m) * y_sweep(m - 1) - f.B(m) * y_sweep(m - 2) + terms(m);
        double largest = 0.0, apart = 0.0;
        for (int m = 1; m <= N; ++m) {
            largest = std::max(largest, std::fabs(y_rows(m)));
            apart = std::max(apart, std::fabs(y_sweep(m) - y_rows(m)));
        }
        ASSERT_GT(largest, 0.0);
        EXPECT_LE(apart, 1e-11 * largest);
        EXPECT_NEAR(head.y3, y_sweep(3), 1e-11 * largest);
        EXPECT_NEAR(head.y0, y0, 1e-11 * largest);
        EXPECT_NEAR(head.ym1, ym1, 1e-11 * largest);
    }
}

}  // namespace
}  // namespace zolva_test
