// The finite-difference pile solver against the closed-form long beam on an
// elastic foundation (all five head conditions, with and without an axial
// load), a uniform load on a free pile, the equilibrium of the solved pile,
// the tip moment, side resistance with soil movement, and the solver errors.

#include <cmath>
#include <limits>
#include <string>

#include "common/node_response.h"
#include "engine/exact_solution.h"
#include "engine/solver.h"
#include "test_solver_support.h"

namespace zolva_test {
namespace {

constexpr double Pile_EI = 1.0e10;  // lb-in^2
constexpr double Soil_K = 1000.0;   // lb/in^2

struct Head_Case {
    const char* name;
    int bc;
    double v1, v2;
    double axial;           // fraction of the buckling load 2 sqrt(k EI) of the infinite beam
    Head_Quantity checks[2];
};

// Sets the head values of a case as the load-case loop does.
void Apply_Head(const Head_Case& c) {
    i_BC_Type = c.bc;
    switch (c.bc) {
        case 1: rd_Vtop_Spec = c.v1; rd_Mtop_Spec = c.v2; break;
        case 2: rd_Vtop_Spec = c.v1; rd_Stop_Spec = c.v2; break;
        case 3: rd_Vtop_Spec = c.v1; rd_Kr_Spec = c.v2; break;
        case 4: rd_Ytop_Spec = c.v1; rd_Mtop_Spec = c.v2; break;
        case 5: rd_Ytop_Spec = c.v1; rd_Stop_Spec = c.v2; break;
    }
}

Long_Beam Exact(const Head_Case& c) {
    double P = c.axial * 2.0 * std::sqrt(Soil_K * Pile_EI);
    Long_Beam b(Pile_EI, Soil_K, P);
    using Q = Head_Quantity;
    switch (c.bc) {
        case 1: b.impose(Q::V, c.v1, Q::M, c.v2); break;
        case 2: b.impose(Q::V, c.v1, Q::S, c.v2); break;
        case 3: {
            // M = kr S: (aM - kr aS) c1 + (bM - kr bS) c2 = 0 with V given.
            double aV, bV, aM, bM, aS, bS;
            b.coefficients(Q::V, aV, bV);
            b.coefficients(Q::M, aM, bM);
            b.coefficients(Q::S, aS, bS);
            double a2 = aM - c.v2 * aS, b2 = bM - c.v2 * bS;
            double det = aV * b2 - a2 * bV;
            b.c1 = (c.v1 * b2) / det;
            b.c2 = (-a2 * c.v1) / det;
            break;
        }
        case 4: b.impose(Q::Y, c.v1, Q::M, c.v2); break;
        case 5: b.impose(Q::Y, c.v1, Q::S, c.v2); break;
    }
    return b;
}

// Head quantity of the solved pile.
double Solved(Head_Quantity q) {
    int one = 1;
    Compute_Node_Response(one);
    switch (q) {
        case Head_Quantity::Y: return Y_Node(1);
        case Head_Quantity::S: return rd_Slope_at_Node;
        case Head_Quantity::M: return rd_Moment_at_Node;
        case Head_Quantity::V: return rd_Shear_at_Node;
    }
    return 0;
}

// Relative errors of the case's two checked quantities at n increments.
void Errors_At(const Head_Case& c, int n, double err[2]) {
    Long_Beam exact = Exact(c);
    double L = 12.0 / exact.beta();  // long enough for the tip to be out of reach
    Set_Uniform_Pile(n, L, Pile_EI, Soil_K);
    rd_Axial_Load = exact.P;
    Apply_Head(c);
    Solve_Once();
    ASSERT_EQ(i_Error_Code, 0);
    for (int j = 0; j < 2; ++j) {
        double e = exact.at_head(c.checks[j]);
        err[j] = std::fabs(Solved(c.checks[j]) - e) / std::fabs(e);
    }
}

TEST(SolverHetenyi, HeadConditionsMatchTheLongBeamAndConvergeAsHSquared) {
    using Q = Head_Quantity;
    const Head_Case cases[] = {
        {"free head, shear", 1, 10000.0, 0.0, 0.0, {Q::Y, Q::S}},
        {"free head, moment", 1, 0.0, 2.0e6, 0.0, {Q::Y, Q::S}},
        {"fixed head", 2, 10000.0, 0.0, 0.0, {Q::Y, Q::M}},
        {"rotational restraint", 3, 10000.0, 1.0e8, 0.0, {Q::Y, Q::M}},
        {"deflection and moment", 4, 0.5, 1.0e6, 0.0, {Q::V, Q::S}},
        {"deflection and slope", 5, 0.5, -0.004, 0.0, {Q::V, Q::M}},
        {"free head, axial load", 1, 10000.0, 0.0, 0.25, {Q::Y, Q::S}},
        {"fixed head, axial load", 2, 10000.0, 0.0, 0.25, {Q::Y, Q::M}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        double e200[2], e400[2];
        Errors_At(c, 200, e200);
        Errors_At(c, 400, e400);
        for (int j = 0; j < 2; ++j) {
            EXPECT_LT(e200[j], 0.01) << "quantity " << j;
            double ratio = e200[j] / e400[j];
            EXPECT_GT(ratio, 3.2) << "quantity " << j << ": " << e200[j] << " then " << e400[j];
            EXPECT_LT(ratio, 4.8) << "quantity " << j << ": " << e200[j] << " then " << e400[j];
        }
    }
}

TEST(SolverHetenyi, RotationalRestraintLiesBetweenFreeAndFixedHeads) {
    Long_Beam beam(Pile_EI, Soil_K, 0.0);
    double L = 12.0 / beam.beta();
    auto head = [&](int bc, double v2) {
        Set_Uniform_Pile(200, L, Pile_EI, Soil_K);
        i_BC_Type = bc;
        rd_Vtop_Spec = 10000.0;
        rd_Mtop_Spec = 0.0;
        rd_Kr_Spec = v2;
        rd_Stop_Spec = 0.0;
        Solve_Once();
        return Y_Node(1);
    };
    double free_head = head(1, 0.0);
    double fixed_head = head(2, 0.0);
    EXPECT_NEAR(head(3, 0.0), free_head, 1e-12 * std::fabs(free_head));
    EXPECT_NEAR(head(3, 1.0e16), fixed_head, 1e-6 * std::fabs(fixed_head));
    double partial = head(3, 1.0e8);
    EXPECT_LT(partial, free_head);
    EXPECT_GT(partial, fixed_head);
}

TEST(SolverHetenyi, UniformLoadOnAFreePileGivesQOverK) {
    Set_Uniform_Pile(100, 600.0, Pile_EI, Soil_K);
    for (int i = 1; i <= Num_Nodes; ++i) Q_Node(i) = 25.0;
    i_BC_Type = 1;
    Solve_Once();
    ASSERT_EQ(i_Error_Code, 0);
    for (int i = 1; i <= Num_Nodes + 1; ++i) EXPECT_NEAR(Y_Node(i), 25.0 / Soil_K, 1e-9) << "node " << i;
    EXPECT_NEAR(rd_Y_Node_0, 0.025, 1e-9);
    EXPECT_NEAR(rd_Y_Node_Minus1, 0.025, 1e-9);
}

TEST(SolverHetenyi, SolvedPileIsInEquilibrium) {
    // A pile of moderate length (the tip moves) under head shear and moment:
    // the soil reactions balance the head shear, and their moment about the
    // head balances the head moment (M = EI y'').
    const double V0 = 8000.0, M0 = 3.0e5;
    Set_Uniform_Pile(400, 400.0, Pile_EI, Soil_K);
    i_BC_Type = 1;
    rd_Vtop_Spec = V0;
    rd_Mtop_Spec = M0;
    Solve_Once();
    ASSERT_EQ(i_Error_Code, 0);
    double h = rd_Increment_Length, force = 0, moment = 0;
    for (int i = 1; i <= Num_Nodes; ++i) {
        double w = (i == 1 || i == Num_Nodes) ? h / 2 : h;
        double p = Es_Node(i) * Y_Node(i);
        force += p * w;
        moment += p * X_Node(i) * w;
    }
    EXPECT_NEAR(force, V0, 2e-3 * V0);
    EXPECT_NEAR(moment, -M0, 2e-3 * M0);
    EXPECT_GT(std::fabs(Y_Node(Num_Nodes)), 1e-3 * std::fabs(Y_Node(1))) << "the tip should take part";
}

TEST(SolverHetenyi, DeflectionAndSlopeAreImposedExactly) {
    Set_Uniform_Pile(100, 600.0, Pile_EI, Soil_K);
    i_BC_Type = 5;
    rd_Ytop_Spec = 0.3;
    rd_Stop_Spec = -0.002;
    Solve_Once();
    EXPECT_DOUBLE_EQ(Y_Node(1), 0.3);
    EXPECT_NEAR((Y_Node(2) - rd_Y_Node_0) / (2 * rd_Increment_Length), -0.002, 1e-15);
    int one = 1;
    Compute_Node_Response(one);
    EXPECT_DOUBLE_EQ(rd_Slope_Top, -0.002);
}

TEST(SolverConvergenceMeasure, LargestChangeAndItsNode) {
    Set_Uniform_Pile(100, 600.0, Pile_EI, Soil_K);
    i_BC_Type = 1;
    rd_Vtop_Spec = 5000.0;
    int k = 1;
    Solve_Pile_Difference_Equations(k);
    // From zero, the head moves most: nodes 1 and 2 count together as node 2.
    EXPECT_EQ(i_Node_dYmax, 2);
    EXPECT_DOUBLE_EQ(rd_dYmax, std::fabs(Y_Node(1)));
    EXPECT_DOUBLE_EQ(rd_Delta_dYmax, rd_dYmax);
    double first = rd_dYmax;
    k = 2;
    Solve_Pile_Difference_Equations(k);
    EXPECT_LT(rd_dYmax, 1e-12);
    EXPECT_NEAR(rd_Delta_dYmax, first, 1e-12);
    // A change that is not a finite number can never look converged.
    Y_Node(40) = std::numeric_limits<double>::quiet_NaN();
    k = 3;
    Solve_Pile_Difference_Equations(k);
    EXPECT_FALSE(std::isfinite(rd_dYmax));
    EXPECT_EQ(i_Node_dYmax, 40);
}

TEST(SolverTip, TipShearIsTheCurveAtTheTipDeflectionOfTheSolveItself) {
    Set_Uniform_Pile(100, 600.0, Pile_EI, Soil_K);
    b_UseTipShear = true;
    i_Num_Tip_Shear_Points = 2;
    Tip_Shear_Disp(1) = 0.0;
    Tip_Shear_Force(1) = 0.0;
    Tip_Shear_Disp(2) = 1.0;
    Tip_Shear_Force(2) = 1000.0;
    Y_Node(Num_Nodes) = -0.1;  // where the tip stood before the solve; the curve is read where it ends
    i_BC_Type = 1;
    rd_Vtop_Spec = 1000.0;
    Solve_Once();
    // The solved pile carries the spring at its own tip deflection.
    EXPECT_DOUBLE_EQ(rd_Tip_Shear, 1000.0 * Y_Node(Num_Nodes));
    EXPECT_NE(Y_Node(Num_Nodes), -0.1);
    int tip = Num_Nodes;
    Response_Through(tip);
    EXPECT_DOUBLE_EQ(rd_Shear_at_Node, rd_Tip_Shear);
    EXPECT_DOUBLE_EQ(rd_Moment_at_Node, 0.0);
}

// A pile without soil, its head held at zero deflection and turned by the
// slope S0, its tip free of shear and held by a tip moment curve: no shear
// anywhere, so the moment M is the same all along and y = S0 x + M x^2 / (2 EI),
// which central differences reproduce exactly. The tip rotation the solve
// sees is (y(N) - y(N-1)) / h, the slope at L - h/2, so a linear spring kM
// gives M = -kM S0 / (1 + kM (L - h/2) / EI) in one solve, however stiff, and
// a curve that starts with the moment M0 holds the tip (slope 0 there,
// M = -S0 EI / (L - h/2)) until that moment passes M0, and then slips with M0.
TEST(SolverTip, TipMomentSpringBendsAPileWithoutSoilAsTheClosedForm) {
    const double EI = 2.0e9, L = 360.0, S0 = 0.002;
    const int n = 120;
    const double h = L / n, Lt = L - h / 2;
    const double rigid = -S0 * EI / Lt;  // the tip held against rotation
    struct Row {
        const char* name;
        double m0, k;   // the curve: M0 at zero rotation, then the stiffness k
        double moment;  // the moment the pile carries
        int solves;     // solves from rest to reach it
    } rows[] = {
        {"soft linear spring", 0.0, 0.2 * EI / L, -0.2 * EI / L * S0 / (1 + 0.2 * Lt / L), 1},
        {"stiff linear spring", 0.0, 1e4 * EI / L, -1e4 * EI / L * S0 / (1 + 1e4 * Lt / L), 1},
        {"curve starting above the moment held", 2.0 * std::fabs(rigid), 0.0, rigid, 1},
        {"curve starting below the moment held", 0.5 * std::fabs(rigid), 0.0, 0.5 * rigid, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        Set_Uniform_Pile(n, L, EI, 0.0);
        b_UseTipMoment = true;
        i_Num_Tip_Moment_Points = 2;
        Tip_Moment_Rotation(1) = 0.0;
        Tip_Moment_Value(1) = r.m0;
        Tip_Moment_Rotation(2) = 1.0;
        Tip_Moment_Value(2) = r.m0 + r.k;
        i_BC_Type = 5;
        rd_Ytop_Spec = 0.0;
        rd_Stop_Spec = S0;
        for (int k = 1; k <= r.solves; ++k) {
            Solve_Pile_Difference_Equations(k);
            ASSERT_EQ(i_Error_Code, 0);
        }
        // A held tip turns by some 1e-4 / n of a free one's turn.
        const double tol = 1e-6 * std::fabs(rigid);
        EXPECT_NEAR(rd_Tip_Moment, r.moment, tol);
        for (int i = 1; i <= Num_Nodes; ++i) {
            double x = X_Node(i);
            EXPECT_NEAR(Y_Node(i), S0 * x + r.moment * x * x / (2 * EI), 1e-6 * S0 * L) << "node " << i;
        }
        // One more solve changes nothing beyond rounding: the spring is
        // settled on its curve. A tip held by the capped stiffness from rest
        // moves by some 2e-11 of the deflections on the solve after, where the
        // refinement of the first solve left its last digits; later solves
        // repeat it exactly.
        int again = r.solves + 1;
        Solve_Pile_Difference_Equations(again);
        EXPECT_LT(rd_dYmax, 1e-10 * S0 * L);
        EXPECT_NEAR(rd_Tip_Moment, r.moment, tol);
    }
}

// A pile of 30 in cut into 500 increments (a 48 x 1 in pipe in a subgrade of
// 4800 psi): EI / h^4 is some 1e13 times the soil spring of a node, and the
// elimination leaves errors that the head shear, a third difference of the
// deflections, magnifies past its own size. Made exact, the solve gives each
// head condition a pile in equilibrium: the head shear and moment the node
// response computes are carried by the soil reactions along the pile (their
// trapezoidal sums, within some (h / L)^2).
TEST(SolverExactness, ShortPileWithCloseNodesIsInEquilibriumUnderEveryHeadCondition) {
    const double EI = 29.0e6 * 40789.653616046475, Es = 4800.0, L = 30.0;
    const Head_Case cases[] = {
        {"shear and moment", 1, 40000.0, 1.0e5, 0.0, {}},
        {"shear and slope", 2, 40000.0, -0.002, 0.0, {}},
        {"shear and rotational restraint", 3, 40000.0, 1.0e9, 0.0, {}},
        {"deflection and moment", 4, 0.5, 1.0e5, 0.0, {}},
        {"deflection and slope", 5, 0.5, -0.002, 0.0, {}},
    };
    for (const Head_Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set_Uniform_Pile(500, L, EI, Es);
        Apply_Head(c);
        Solve_Once();
        ASSERT_EQ(i_Error_Code, 0);
        const double h = rd_Increment_Length;
        double force = 0.0, moment = 0.0;  // soil reactions and their moment about the head
        for (int i = 1; i <= Num_Nodes; ++i) {
            const double w = (i == 1 || i == Num_Nodes) ? 0.5 * h : h;
            force += w * Es * Y_Node(i);
            moment += w * Es * Y_Node(i) * X_Node(i);
        }
        int one = 1;
        Compute_Node_Response(one);
        EXPECT_NEAR(rd_Shear_at_Node, force, 1e-4 * std::fabs(force));
        EXPECT_NEAR(rd_Moment_at_Node, -moment, 1e-4 * std::fabs(moment));
    }
}

TEST(SolverSideResistance, KeepsTheSoilMovementLoad) {
    // Soil moving uniformly by d carries a free pile along with it: every
    // node moves by d. Side resistance on (with no couples) must not drop
    // the load of the moving soil.
    const double d = 0.4;
    Set_Uniform_Pile(100, 600.0, Pile_EI, Soil_K);
    b_UseSideResistanceMoment = true;
    b_UseSoilMovement_One = true;
    for (int i = 1; i <= Num_Nodes; ++i) {
        Ysoil_Node(i) = d;
        Q_Node(i) = Ysoil_Node(i) * Es_Node(i);  // as the p-y models write it
    }
    i_BC_Type = 1;
    Solve_Once();
    ASSERT_EQ(i_Error_Code, 0);
    for (int i = 1; i <= Num_Nodes; ++i) EXPECT_NEAR(Y_Node(i), d, 1e-9) << "node " << i;
}

TEST(SolverSideResistance, CouplesAreSignedByTheDeflections) {
    Set_Uniform_Pile(10, 100.0, Pile_EI, Soil_K);
    b_UseSideResistanceMoment = true;
    for (int i = 1; i <= Num_Nodes; ++i) {
        Side_Resistance_Couple_Node(i) = (i % 2 == 0) ? 3.0 : -3.0;
        Y_Node(i) = 1.0 - 0.05 * i;  // decreasing with depth
        Dist_Load_Node(i) = 1.0;
    }
    i_BC_Type = 1;
    Solve_Once();
    EXPECT_DOUBLE_EQ(Side_Resistance_Load_Node(1), 0.0);
    EXPECT_DOUBLE_EQ(Side_Resistance_Load_Node(2), -3.0);
    EXPECT_DOUBLE_EQ(Side_Resistance_Load_Node(3), 3.0);
    EXPECT_DOUBLE_EQ(Q_Node(2), -2.0);
    EXPECT_DOUBLE_EQ(Q_Node(3), 4.0);
    EXPECT_DOUBLE_EQ(Side_Resistance_Load_Node(Num_Nodes), 0.0);
    // With LRFD the option has no effect.
    b_UseLRFD = true;
    Side_Resistance_Load_Node.fill(0.0);
    Q_Node.fill(7.0);
    Solve_Once();
    EXPECT_DOUBLE_EQ(Side_Resistance_Load_Node(2), 0.0);
    EXPECT_DOUBLE_EQ(Q_Node(2), 7.0);
}

TEST(SolverErrors, SmallPivotReportsTheSystemAndStopsTheRun) {
    Reset_Solver_State();
    Captured_Stream report(Report_Stream), log(Message_Stream);
    Gauss_Matrix A;
    Gauss_Vector b, x;
    A.fill(0.0);
    for (int i = 1; i <= 5; ++i) {
        A(i, i) = 2.0;
        b(i) = 1.0;
        x(i) = 9.0;
    }
    A(2, 1) = 2.0;  // row 2 minus row 1 leaves a zero pivot in row 2
    A(1, 2) = 2.0;
    Solve_Gauss(A, b, x, 5);
    EXPECT_EQ(i_Error_Code, 211);
    std::string r = report.text();
    EXPECT_NE(r.find("**** Runtime Error No. 11 ****"), std::string::npos);
    EXPECT_NE(r.find("Problem:  Solution failed due to small pivot value in Gauss solver."), std::string::npos);
    EXPECT_NE(r.find("          Node number = 2"), std::string::npos);
    EXPECT_NE(r.find("A[5,5] = "), std::string::npos);
    EXPECT_NE(r.find("x{1} = "), std::string::npos);
    EXPECT_NE(log.text().find("Problem:  Solution failed due to small pivot value."), std::string::npos);
    EXPECT_DOUBLE_EQ(x(1), 9.0);
    i_Error_Code = 0;
}

TEST(SolverErrors, GaussSolvesAWellPosedSystem) {
    Gauss_Matrix A, A0;
    Gauss_Vector b, b0, x;
    for (int i = 1; i <= 5; ++i) {
        for (int j = 1; j <= 5; ++j) A(i, j) = (i == j) ? 10.0 + i : 1.0 / (i + j);
        b(i) = i * 1.5 - 2.0;
    }
    A0 = A;
    b0 = b;
    Solve_Gauss(A, b, x, 5);
    for (int i = 1; i <= 5; ++i) {
        double s = 0;
        for (int j = 1; j <= 5; ++j) s += A0(i, j) * x(j);
        EXPECT_NEAR(s, b0(i), 1e-12);
    }
}

TEST(SolverErrors, HeadConditionOutsideOneToFiveStopsTheRun) {
    Set_Uniform_Pile(50, 300.0, Pile_EI, Soil_K);
    Captured_Stream report(Report_Stream), log(Message_Stream);
    i_BC_Type = 6;
    Y_Node(1) = 0.125;
    Solve_Once();
    EXPECT_EQ(i_Error_Code, 270);
    EXPECT_DOUBLE_EQ(Y_Node(1), 0.125) << "no deflection written";
    EXPECT_NE(report.text().find("**** Runtime Error No. 70 ****"), std::string::npos);
    i_Error_Code = 0;
    i_BC_Type = 1;
    Num_Nodes = 2;
    Solve_Once();
    EXPECT_EQ(i_Error_Code, 271);
    i_Error_Code = 0;
}

}  // namespace
}  // namespace zolva_test
