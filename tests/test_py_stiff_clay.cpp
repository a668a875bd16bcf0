// Stiff clay p-y models: with free water ("StfClyBW", Reese's static and
// cyclic curves from pc, As and Ac limited by k z0 y), without free water
// ("StfClyAW", p = 0.5 pu (y/y50)^0.25 to pu at 16 y50) and with k
// ("StfClyAK"). The secant moduli and the printed curves are checked against
// the curves written here from the formulas, the defaults of eps50 and k
// against their tables, US customary against SI, the input errors, and one
// whole run of each model through RUR.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "tests/test_soil_support.h"

namespace zolva {
namespace {

using namespace soil_test;

constexpr int StfClyAW = 4, StfClyAK = 5;
constexpr double kN_per_lb = 4.4482216152605e-3;
constexpr double m_per_in = 0.0254;

// ---- The curves, written from the criteria -----------------------------------------------

double As_Fit(double r) { return r > 3.3 ? 0.6 : std::min(0.6, 0.2345 + 0.2958796 * r - 0.0786111 * r * r + 0.0068981 * r * r * r); }
double Ac_Fit(double r) { return r > 1.5 ? 0.3 : std::min(0.3, 0.2 + 0.153333 * r - 0.075 * r * r + 0.011667 * r * r * r); }

// Reese's stiff clay below free water at depth z (flat ground, layer 1 with
// constant c so that ca = c).
struct Reese {
    double c, gamma, b, z, eps50, k;
    bool cyclic = false;
    double As() const { return As_Fit(z / b); }
    double Ac() const { return Ac_Fit(z / b); }
    double pc() const { return std::min((gamma * b + 2.83 * c) * z + 2.0 * c * b, 11.0 * c * b); }
    double y50() const { return eps50 * b; }
    double p(double y) const {
        const double A = As(), y5 = y50(), P = pc();
        double v;
        if (!cyclic) {
            if (y <= A * y5) v = 0.5 * P * std::sqrt(y / y5);
            else if (y <= 6 * A * y5) v = 0.5 * P * std::sqrt(y / y5) - 0.055 * P * std::pow(y / (A * y5) - 1, 1.25);
            else if (y <= 18 * A * y5) v = (0.5 * std::sqrt(6 * A) - 0.411) * P - 0.0625 * P * (y - 6 * A * y5) / y5;
            else v = (0.5 * std::sqrt(6 * A) - 0.411 - 0.75 * A) * P;
        } else {
            const double yp = 4.1 * A * y5;
            if (y <= 0.6 * yp) v = Ac() * P * (1 - std::pow(std::fabs((y - 0.45 * yp) / (0.45 * yp)), 2.5));
            else if (y <= 1.8 * yp) v = 0.936 * Ac() * P - 0.085 * P * (y - 0.6 * yp) / y5;
            else v = 0.936 * Ac() * P - 0.102 * P * yp / y5;
        }
        return std::min(v, k * z * y);
    }
};

// Welch and Reese's stiff clay above free water; k > 0 adds the initial line.
struct Welch {
    double c, gamma, b, z, eps50, N = 1, k = 0;
    bool cyclic = false;
    double pu() const { return std::min(3 * c * b + gamma * b * z + 0.5 * c * z, 9 * c * b); }
    double y50() const { return 2.5 * eps50 * b; }
    double m() const { return 1 + 0.6 * std::log10(N); }
    double p(double y) const {
        const double line = (k > 0) ? k * z * y : 1e300;
        if (!cyclic) return y > 16 * y50() ? pu() : std::min(0.5 * pu() * std::pow(y / y50(), 0.25), line);
        return std::min(pu(), std::min(0.5 * pu() * std::pow(y / (m() * y50()), 0.25), line));
    }
};

// The value of the n-th report line that begins with label (0 when none).
double Report_Value(const std::string& report, const std::string& label, int n = 1) {
    for (const std::string& line : Lines_Of(report)) {
        if (line.size() < 69 || line.compare(0, label.size(), label) != 0 || line.compare(55, 2, "= ") != 0) continue;
        if (label.size() < 55 && line[label.size()] != ' ') continue;
        if (--n == 0) return std::stod(line.substr(57, 12));
    }
    ADD_FAILURE() << "no line " << label;
    return 0.0;
}

// One layer of stiff clay from the pile head (the ground surface) to 600 in:
// c = 10 psi (1440 psf), g' = 0.03 pci, b = 24 in, eps50 and k left to their
// defaults (0); nodes every 10 in. The same problem converted to SI with units 2.
class PYStiffClay : public ::testing::Test {
protected:
    double c = 10.0, gamma = 0.03, b = 24.0, eps50 = 0.0, k = 0.0;
    int units = 1;
    void SetUp() override { Build(1, StfClyBW); }
    double L() const { return units == 2 ? m_per_in : 1.0; }
    double F() const { return units == 2 ? kN_per_lb : 1.0; }
    void Build(int u, int code) {
        units = u;
        Reset_Soil_State(b * L(), u);
        Add_Layer(code, 0, 600 * L());
        Set_Prop(ProfCohesion, 1, c * F() / (L() * L()), c * F() / (L() * L()));
        Set_Prop(ProfGamma, 1, gamma * F() / std::pow(L(), 3), gamma * F() / std::pow(L(), 3));
        Set_Prop(ProfE50, 1, eps50, eps50);
        LayerKTop(1) = LayerKBottom(1) = k * F() / std::pow(L(), 3);
        PileLength = 600 * L();
        Set_Nodes(60, 600 * L());
        Assign_Nodes_To_Layers();
    }
    double Es_At(int i, double y) { return Node_Es_At(i, y); }
    using Printed = Printed_Curves;
    // Prints the curves at the given depths (in, converted in SI runs).
    Printed Print(std::initializer_list<double> depths, int mode = 0) { return Print_Curves_At(depths, L(), mode); }
};

TEST(PYStiffClayFits, AsAndAcAgainstTheirPolynomials) {
    const double cases[][3] = {{0.0, 0.2345, 0.2}, {1.0, 0.4586666, 0.29}, {2.0, 0.5669996, 0.3},
                               {3.3, 0.6, 0.3},     {4.0, 0.6, 0.3}};
    for (const auto& c : cases) {
        double r = c[0];
        EXPECT_NEAR(fn_As_Stiff_Clay(r), c[1], 1e-7) << r;
        EXPECT_NEAR(fn_Ac_Stiff_Clay(r), c[2], 1e-7) << r;
    }
    // Just below 1.5 the cubic of Ac lies under its cap; beyond it Ac is 0.3.
    double r = 1.4;
    EXPECT_NEAR(fn_Ac_Stiff_Clay(r), 0.2 + 0.153333 * 1.4 - 0.075 * 1.96 + 0.011667 * 2.744, 1e-12);
}

// ---- With free water ---------------------------------------------------------------------

TEST_F(PYStiffClay, WithWaterStaticModulusFollowsEveryBranch) {
    // c = 1440 psf: class 2, eps50 = 0.007 and k = 500 pci (static) by default.
    const Reese r{c, gamma, b, 100.0, 0.007, 500.0};
    ASSERT_DOUBLE_EQ(r.As(), 0.6);
    ASSERT_DOUBLE_EQ(r.pc(), 11.0 * c * b);  // the deep resistance governs at 100 in
    const double A = r.As(), y50 = r.y50();
    // The initial line, each branch, and past 18 As y50 (final value from 10.8 y50).
    for (double y : {1e-4, 0.5 * A * y50, 3 * A * y50, 10 * A * y50, 17 * A * y50, 10.8 * y50, 20 * A * y50, 5.0}) {
        const double es = Es_At(11, y);
        EXPECT_NEAR(es * y, r.p(y), 1e-9 * r.pc()) << y;
    }
    EXPECT_NEAR(Es_At(11, 5.0) * 5.0, (0.5 * std::sqrt(3.6) - 0.411 - 0.45) * r.pc(), 1e-9 * r.pc());
    // Near the surface the shallow resistance governs.
    const Reese shallow{c, gamma, b, 10.0, 0.007, 500.0};
    ASSERT_LT(shallow.pc(), 11.0 * c * b);
    EXPECT_NEAR(Es_At(2, 0.3) * 0.3, shallow.p(0.3), 1e-9 * shallow.pc());
}

TEST_F(PYStiffClay, WithWaterCyclicModulusFollowsEveryBranch) {
    b_CyclicLoading = true;
    rd_Number_of_Cycles = 100;
    // Cyclic loading takes the cyclic default k of class 2: 200 pci.
    Reese r{c, gamma, b, 100.0, 0.007, 200.0};
    r.cyclic = true;
    const double yp = 4.1 * r.As() * r.y50();
    for (double y : {1e-4, 0.2 * yp, 0.45 * yp, 0.6 * yp, yp, 1.8 * yp, 3 * yp}) {
        const double es = Es_At(11, y);
        EXPECT_NEAR(es * y, r.p(y), 1e-9 * r.pc()) << y;
    }
    EXPECT_NEAR(Es_At(11, 3 * yp) * 3 * yp, (0.936 * 0.3 - 0.102 * 4.1 * 0.6) * r.pc(), 1e-9 * r.pc());
}

TEST_F(PYStiffClay, WithWaterDefaultsOfEps50AndKByStrengthClass) {
    // c (psi) -> eps50, static k, cyclic k.
    const double cases[][4] = {{5.0, 0.011, 250, 100}, {10.0, 0.007, 500, 200}, {20.0, 0.005, 1000, 400},
                               {30.0, 0.004, 2000, 800}};
    for (const auto& cs : cases) {
        for (bool cyclic : {false, true}) {
            c = cs[0];
            Build(1, StfClyBW);
            b_CyclicLoading = cyclic;
            rd_Number_of_Cycles = 10;
            Reese r{c, gamma, b, 100.0, cs[1], cyclic ? cs[3] : cs[2]};
            r.cyclic = cyclic;
            // At no deflection the modulus is the initial slope k z0; further out the eps50 curve.
            EXPECT_NEAR(Es_At(11, 0.0), r.k * 100.0, 1e-9 * r.k * 100.0) << c << cyclic;
            EXPECT_NEAR(Es_At(11, 0.2) * 0.2, r.p(0.2), 1e-9 * r.pc()) << c << cyclic;
        }
    }
    c = 10.0;
}

TEST_F(PYStiffClay, WithWaterKVariesOverTheLayerAndAZeroBottomTakesTheTop) {
    LayerKTop(1) = 500.0;
    LayerKBottom(1) = 0.0;
    EXPECT_NEAR(Es_At(31, 1e-6), 500.0 * 300.0, 1e-6);
    EXPECT_DOUBLE_EQ(LayerKBottom(1), 500.0);  // kept for the rest of the run
    LayerKTop(1) = 400.0;
    LayerKBottom(1) = 1000.0;
    Assign_Nodes_To_Layers();  // a new set-up: the nodes read their values again
    EXPECT_NEAR(Es_At(31, 1e-6), (400.0 + 600.0 * 0.5) * 300.0, 1e-6);
}

TEST_F(PYStiffClay, WithWaterZeroDeflectionGivesKz0WhateverTheMultipliers) {
    b_UsePYModifiers = true;
    i_Num_PY_Modifier_Rows = 2;
    XPYMod(1) = 0;
    XPYMod(2) = 600;
    PMult(1) = PMult(2) = 0.5;
    YMult(1) = YMult(2) = 2.0;
    EXPECT_DOUBLE_EQ(Es_At(11, 0.0), 500.0 * 100.0);
    // Away from zero the multipliers act: 0.5 p(y/2) / y.
    const Reese r{c, gamma, b, 100.0, 0.007, 500.0};
    EXPECT_NEAR(Es_At(11, 0.4), 0.5 * r.p(0.2) / 0.4, 1e-9 * r.pc());
}

TEST_F(PYStiffClay, WithWaterAverageCohesionFromTheSurfaceInLayerOneAndFromThePreviousPointBelow) {
    // Layer 1: c from 10 to 20 psi over 0..100 in; layer 2: 20 to 70 psi over 100..600 in.
    Reset_Soil_State(b);
    Add_Layer(StfClyBW, 0, 100);
    Add_Layer(StfClyBW, 100, 600);
    Set_Prop(ProfCohesion, 1, 10.0, 20.0);
    Set_Prop(ProfCohesion, 2, 20.0, 70.0);
    Set_Prop(ProfGamma, 1, gamma, gamma);
    Set_Prop(ProfGamma, 2, gamma, gamma);
    PileLength = 600;
    Set_Nodes(60, 600);
    Assign_Nodes_To_Layers();
    const Printed p = Print({50.0, 200.0, 300.0});
    ASSERT_EQ(i_Error_Code, 0);
    // 50 in, layer 1: the mean strength from the ground surface, 12.5 psi.
    EXPECT_NEAR(Report_Value(p.report, "Average cohesion between ground surface and depth", 1), 12.5 * 144.0, 1e-5);
    // 200 in, the first point of layer 2: its own strength, 30 psi.
    EXPECT_NEAR(Report_Value(p.report, "Average cohesion between ground surface and depth", 2), 30.0 * 144.0, 1e-5);
    // 300 in: the mean of its own (40 psi) and the previous point's strength.
    EXPECT_NEAR(Report_Value(p.report, "Average cohesion between ground surface and depth", 3), 35.0 * 144.0, 1e-5);
}

TEST_F(PYStiffClay, WithWaterPrintedCurvesLieOnTheFormulaAtTheirGrids) {
    const Printed st = Print({100.0});
    ASSERT_EQ(i_Error_Code, 0);
    ASSERT_EQ(st.points.size(), 17u);
    const Reese r{c, gamma, b, 100.0, 0.007, 500.0};
    const double Ay = r.As() * r.y50();
    const double sgrid[17] = {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 5.5, 6, 10, 14, 18, 19};
    for (int k = 0; k < 17; ++k) {
        EXPECT_NEAR(st.points[std::size_t(k)].y, sgrid[k] * Ay, 1e-6 * Ay) << k;
        EXPECT_NEAR(st.points[std::size_t(k)].p, r.p(sgrid[k] * Ay), 1e-6 * r.pc()) << k;
    }
    EXPECT_NE(st.report.find("p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water"), std::string::npos);
    EXPECT_NEAR(Report_Value(st.report, "Epsilon50"), 0.007, 1e-12);
    EXPECT_NEAR(Report_Value(st.report, "k"), 500.0, 1e-9);
    EXPECT_NEAR(Report_Value(st.report, "pc"), 2640.0, 1e-9);
    EXPECT_NEAR(Report_Value(st.report, "Undrained cohesion at curve depth"), 1440.0, 1e-9);
    EXPECT_NE(st.plot.find("Line 7:  Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. 1"),
              std::string::npos);
    EXPECT_NE(st.plot.find("Line 8(17): y(in), p(lb/in), for static stiff clay w/free water"), std::string::npos);

    b_CyclicLoading = true;
    rd_Number_of_Cycles = 20;
    const Printed cy = Print({100.0});
    ASSERT_EQ(cy.points.size(), 17u);
    Reese rc = r;
    rc.cyclic = true;
    rc.k = 200.0;
    const double yp = 4.1 * rc.As() * rc.y50();
    // 0.05 (k - 1) yp up to 0.6 yp (the curve steps by 0.016 % there), then 1.0, 1.4, 1.8, 1.9 yp.
    double cgrid[17];
    for (int k = 0; k < 13; ++k) cgrid[k] = 0.05 * k;
    cgrid[13] = 1.0;
    cgrid[14] = 1.4;
    cgrid[15] = 1.8;
    cgrid[16] = 1.9;
    for (int k = 0; k < 17; ++k) {
        EXPECT_NEAR(cy.points[std::size_t(k)].y, cgrid[k] * yp, 1e-6 * yp) << k;
        EXPECT_NEAR(cy.points[std::size_t(k)].p, rc.p(cgrid[k] * yp), 1e-6 * rc.pc()) << k;
    }
    EXPECT_NEAR(Report_Value(cy.report, "Number of Cycles of Loading"), 20.0, 0.0);
    EXPECT_NE(cy.plot.find("for cyclic stiff clay w/free water"), std::string::npos);
    // The cyclic rows: 3 blanks, y in 12 columns, 5 blanks, p in 12 columns.
    const auto lines = Lines_Of(cy.report);
    const auto rule = std::find(lines.begin(), lines.end(), "---------------   ---------------");
    ASSERT_NE(rule, lines.end());
    ASSERT_LT(rule + 1, lines.end());
    EXPECT_EQ((rule + 1)->size(), 32u);
    EXPECT_EQ((rule + 1)->substr(0, 3), "   ");
}

TEST_F(PYStiffClay, WithWaterExtendsOnlyTheStaticCurve) {
    Max_Abs_Y_Node.fill(0.0);
    Max_Abs_Y_Node(11) = 30.0;  // 100 in: beyond 19 As y50
    ExtendPYCurvesMaximumDisp = 1;
    const Printed st = Print({100.0}, 2);
    ASSERT_EQ(st.points.size(), 17u);
    EXPECT_NEAR(st.points[16].y, 30.0, 1e-6);
    b_CyclicLoading = true;
    rd_Number_of_Cycles = 2;
    const Printed cy = Print({100.0}, 2);
    ExtendPYCurvesMaximumDisp = 0;
    ASSERT_EQ(cy.points.size(), 17u);
    EXPECT_NEAR(cy.points[16].y, 1.9 * 4.1 * 0.6 * 0.007 * b, 1e-6);
}

// ---- Without free water -----------------------------------------------------------------

TEST_F(PYStiffClay, WithoutWaterStaticCurveReachesPuAtSixteenY50) {
    Build(1, StfClyAW);
    const Welch w{c, gamma, b, 100.0, 0.007};
    ASSERT_NEAR(w.y50(), 0.42, 1e-12);
    ASSERT_NEAR(w.pu(), 1292.0, 1e-9);
    for (double y : {w.y50(), 1.0, 6.72, 6.8, 20.0}) EXPECT_NEAR(Es_At(11, y) * y, w.p(y), 1e-9 * w.pu()) << y;
    EXPECT_NEAR(Es_At(11, w.y50()) * w.y50(), 0.5 * w.pu(), 1e-9);
    EXPECT_NEAR(Es_At(11, 6.72) * 6.72, w.pu(), 1e-9);
    // Deep down the resistance is 9 c b.
    const Welch deep{c, gamma, b, 500.0, 0.007};
    EXPECT_NEAR(deep.pu(), 9 * c * b, 1e-9);
    EXPECT_NEAR(Es_At(51, 10.0) * 10.0, 9 * c * b, 1e-9);
}

TEST_F(PYStiffClay, WithoutWaterSmallDeflectionIsTheStaticSecantAtTwoE5B) {
    Build(1, StfClyAW);
    const Welch w{c, gamma, b, 100.0, 0.007};
    const double ys = 2e-5 * b;
    const double klim = 0.5 * w.pu() * std::pow(ys / w.y50(), 0.25) / ys;
    for (bool cyclic : {false, true}) {
        b_CyclicLoading = cyclic;
        rd_Number_of_Cycles = 100;
        EXPECT_NEAR(Es_At(11, 0.0), klim, 1e-9 * klim) << cyclic;
        EXPECT_NEAR(Es_At(11, 0.5 * ys), klim, 1e-9 * klim) << cyclic;
    }
}

TEST_F(PYStiffClay, WithoutWaterCyclicCurveStretchesWithTheCycles) {
    for (int code : {StfClyAW, StfClyAK}) {
        Build(1, code);
        b_CyclicLoading = true;
        rd_Number_of_Cycles = 100;
        Welch w{c, gamma, b, 100.0, 0.007, 100.0, code == StfClyAK ? 200.0 : 0.0};
        w.cyclic = true;
        ASSERT_NEAR(w.m(), 2.2, 1e-12);
        for (double y : {0.01, 1.0, 35.0 * w.y50(), 35.2 * w.y50(), 40 * w.y50()})
            EXPECT_NEAR(Es_At(11, y) * y, w.p(y), 1e-9 * w.pu()) << code << " " << y;
        EXPECT_NEAR(Es_At(11, 35.2 * w.y50()) * 35.2 * w.y50(), w.pu(), 1e-9 * w.pu());
        EXPECT_LT(Es_At(11, 35.0 * w.y50()) * 35.0 * w.y50(), w.pu());
        // The printed grid: ((k-1)/15)^4 (16 + 9.6 log10 N) y50, ending at 44 y50.
        const Printed p = Print({100.0});
        ASSERT_EQ(p.points.size(), 17u) << code;
        EXPECT_NEAR(p.points[15].y, 35.2 * w.y50(), 1e-6 * w.y50());
        EXPECT_NEAR(p.points[16].y, 44.0 * w.y50(), 1e-6 * w.y50());
        for (int k = 2; k <= 16; ++k) {
            const double y = std::pow((k - 1) / 15.0, 4) * 35.2 * w.y50();
            EXPECT_NEAR(p.points[std::size_t(k - 1)].y, y, 1e-6 * y);
            EXPECT_NEAR(p.points[std::size_t(k - 1)].p, w.p(y), 1e-6 * w.pu()) << code << " " << k;
        }
    }
}

TEST_F(PYStiffClay, WithKStartsOnTheLineKz0) {
    Build(1, StfClyAK);  // k 0 at top and bottom, c = 10 psi: 500 pci static
    const Welch w{c, gamma, b, 100.0, 0.007, 1.0, 500.0};
    EXPECT_DOUBLE_EQ(Es_At(11, 0.0), 500.0 * 100.0);
    for (double y : {1e-4, 0.001, 0.01, 0.42, 6.0, 7.0}) EXPECT_NEAR(Es_At(11, y) * y, w.p(y), 1e-9 * w.pu()) << y;
    EXPECT_NEAR(Es_At(11, 1e-4), 500.0 * 100.0, 1e-6);  // on the line
    const Printed p = Print({100.0});
    ASSERT_EQ(p.points.size(), 17u);
    for (const Plot_Point& pt : p.points) EXPECT_NEAR(pt.p, w.p(pt.y), 1e-6 * w.pu()) << pt.y;
    EXPECT_NE(p.report.find("with Option of Defining Initial k"), std::string::npos);
    EXPECT_NEAR(Report_Value(p.report, "k_py"), 500.0, 0.0);
    EXPECT_NE(p.plot.find("Line 8(1): y(in), p(lb/in), for stiff clay w/o water with k"), std::string::npos);
    // Default eps50 and k of each strength class.
    const double cases[][4] = {{5.0, 0.011, 250, 100}, {20.0, 0.005, 1000, 400}, {30.0, 0.004, 2000, 800}};
    for (const auto& cs : cases) {
        for (bool cyclic : {false, true}) {
            c = cs[0];
            Build(1, StfClyAK);
            b_CyclicLoading = cyclic;
            rd_Number_of_Cycles = 5;
            Welch v{c, gamma, b, 100.0, cs[1], 5.0, cyclic ? cs[3] : cs[2]};
            v.cyclic = cyclic;
            EXPECT_DOUBLE_EQ(Es_At(11, 0.0), v.k * 100.0) << c << cyclic;
            EXPECT_NEAR(Es_At(11, 0.3) * 0.3, v.p(0.3), 1e-9 * v.pu()) << c << cyclic;
        }
    }
    c = 10.0;
}

TEST_F(PYStiffClay, NumberOfCyclesAdjustedOnceAtEntry) {
    const struct {
        int code;
        double before, after;
    } cases[] = {{StfClyAW, 0.0, 1.0}, {StfClyAW, 0.5, 1.0}, {StfClyAK, 0.0, 1.0}, {StfClyAK, 0.5, 0.5}};
    for (const auto& cs : cases) {
        Build(1, cs.code);
        rd_Number_of_Cycles = cs.before;
        Compute_PY_Curves_At_Nodes();
        EXPECT_EQ(i_Error_Code, 0);
        EXPECT_DOUBLE_EQ(rd_Number_of_Cycles, cs.after) << cs.code << " " << cs.before;
    }
}

TEST_F(PYStiffClay, WithoutWaterPrintedBlocks) {
    Build(1, StfClyAW);
    const Printed p = Print({100.0});
    ASSERT_EQ(i_Error_Code, 0);
    EXPECT_NE(p.report.find("p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water"),
              std::string::npos);
    EXPECT_NEAR(Report_Value(p.report, "Undrained cohesion", 1), 10.0, 1e-9);
    EXPECT_NEAR(Report_Value(p.report, "Undrained cohesion", 2), 1440.0, 1e-9);
    EXPECT_NEAR(Report_Value(p.report, "Epsilon-50"), 0.007, 1e-12);
    EXPECT_NEAR(Report_Value(p.report, "Pu"), 1292.0, 1e-9);
    EXPECT_NEAR(Report_Value(p.report, "y50"), 0.42, 1e-9);
    EXPECT_NE(p.plot.find("Line 7:  Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. 1"),
              std::string::npos);
    EXPECT_NE(p.plot.find("for stiff clay w/o water\n"), std::string::npos);
    // With k, cyclic: the unit word after y50 keeps its padding.
    Build(1, StfClyAK);
    b_CyclicLoading = true;
    rd_Number_of_Cycles = 3.7;
    const Printed q = Print({100.0});
    EXPECT_NE(q.report.find("kpy"), std::string::npos);
    EXPECT_NE(q.report.find("       0.420 in \n"), std::string::npos) << q.report;
    EXPECT_NEAR(Report_Value(q.report, "Number of Cycles of Loading"), 3.0, 0.0);
}

TEST_F(PYStiffClay, SlopingGroundScalesTheShallowResistanceByDirection) {
    const double t = 10.0 * M_PI / 180.0;
    const double fa = 1.0 / (1.0 + std::tan(t));
    const double fb = std::cos(t) * 0.7071067811865476 / std::cos(t + M_PI / 4);
    for (int code : {int(StfClyBW), StfClyAW}) {
        Build(1, code);
        const Reese r{c, gamma, b, 10.0, 0.007, 500.0};
        const Welch w{c, gamma, b, 10.0, 0.007};
        const double flat = (code == StfClyBW) ? r.p(0.3) : w.p(0.3);
        EffectiveSlope = GroundSlope = t;
        // Deflecting toward the slope's sign the factor is fa, the other way fb
        // (both on the shallow resistance, which governs at 10 in).
        EXPECT_NEAR(Es_At(2, 0.3) * 0.3, fa * flat, 1e-6 * flat) << code;
        EXPECT_NEAR(Es_At(2, -0.3) * 0.3, fb * flat, 1e-6 * flat) << code;
        // Two printed curves per depth.
        const Printed p = Print({10.0, 100.0});
        EXPECT_EQ(p.points.size(), 4u * 17u) << code;
        EXPECT_EQ(p.plot.find("    4"), 0u);
        EXPECT_NE(p.plot.find("(-) Stiff clay"), std::string::npos);
        EXPECT_NE(p.plot.find("no. 4\n"), std::string::npos);
    }
}

TEST_F(PYStiffClay, ASlopeOfFortyFiveDegreesIsRejected) {
    for (int code : {int(StfClyBW), StfClyAW, StfClyAK}) {
        Build(1, code);
        Captured_Streams s;
        EffectiveSlope = GroundSlope = M_PI / 4;
        Compute_PY_Curves_At_Nodes();
        EXPECT_EQ(i_Error_Code, 173) << code;
        EXPECT_NE(s.report().find("**** Input Data Error No. 73 ****"), std::string::npos);
    }
}

TEST_F(PYStiffClay, ZeroCohesionBelowTheFirstPointIsAnInputError) {
    const struct {
        int code, error;
        const char* heading;
    } cases[] = {{StfClyBW, 114, "**** Input Data Error No. 14 ****"},
                 {StfClyAW, 113, "**** Input Data Error No. 13 ****"},
                 {StfClyAK, 113, "**** Input Data Error No. 13 ****"}};
    for (const auto& cs : cases) {
        Build(1, cs.code);
        Set_Prop(ProfCohesion, 1, 0.0, 10.0);
        Captured_Streams s;
        Compute_PY_Curves_At_Nodes();  // zero only at the first node
        EXPECT_EQ(i_Error_Code, 0) << cs.code;
        Set_Prop(ProfCohesion, 1, 0.0, 0.0);
        Assign_Nodes_To_Layers();  // a new set-up: the nodes read their values again
        Compute_PY_Curves_At_Nodes();
        EXPECT_EQ(i_Error_Code, cs.error) << cs.code;
        EXPECT_NE(s.report().find(cs.heading), std::string::npos);
        EXPECT_NE(s.messages().find(cs.heading), std::string::npos);
    }
}

TEST_F(PYStiffClay, StrengthWarningsAwayFromLayerBoundaries) {
    const struct {
        int code, units;
        double c_psi;
        int warning;
    } cases[] = {{StfClyBW, 1, 3.0, 3051},  {StfClyBW, 1, 60.0, 3052}, {StfClyBW, 2, 3.0, 3053},
                 {StfClyBW, 2, 60.0, 3054}, {StfClyAW, 1, 3.0, 3061},  {StfClyAW, 1, 60.0, 3062},
                 {StfClyAW, 2, 3.0, 3063},  {StfClyAW, 2, 60.0, 3064}, {StfClyAK, 1, 3.0, 3261},
                 {StfClyAK, 1, 60.0, 3262}, {StfClyAK, 2, 3.0, 3263},  {StfClyAK, 2, 60.0, 3264}};
    for (const auto& cs : cases) {
        c = cs.c_psi;
        Build(cs.units, cs.code);
        Compute_PY_Curves_At_Nodes();
        EXPECT_EQ(i_Error_Code, 0);
        EXPECT_GT(Warning_Count(cs.warning), 0) << cs.warning;
        EXPECT_EQ(Warning_Count(cs.warning % 2 ? cs.warning + 1 : cs.warning - 1), 0) << cs.warning;
    }
    c = 10.0;
    Build(1, StfClyBW);
    Compute_PY_Curves_At_Nodes();
    for (int w : {3051, 3052, 3053, 3054}) EXPECT_EQ(Warning_Count(w), 0);
}

TEST_F(PYStiffClay, TheSameProblemInSIGivesTheSameCurvesAfterConversion) {
    const double ys[] = {0.0, 1e-4, 0.05, 0.3, 1.0, 4.0, 12.0};
    for (int code : {int(StfClyBW), StfClyAW, StfClyAK}) {
        for (bool cyclic : {false, true}) {
            double es[2][7];
            std::vector<Plot_Point> pts[2];
            for (int pass = 0; pass < 2; ++pass) {
                Build(pass == 0 ? 1 : 2, code);
                b_CyclicLoading = cyclic;
                rd_Number_of_Cycles = 10;
                for (int k = 0; k < 7; ++k) es[pass][k] = Es_At(11, ys[k] * L());
                pts[pass] = Print({100.0, 300.0}).points;
            }
            const double stress = kN_per_lb / (m_per_in * m_per_in);
            for (int k = 0; k < 7; ++k)
                EXPECT_NEAR(es[1][k], es[0][k] * stress, 1e-6 * es[1][k] + 1e-9) << code << cyclic << " y " << ys[k];
            ASSERT_EQ(pts[0].size(), 34u);
            ASSERT_EQ(pts[1].size(), 34u);
            for (std::size_t j = 0; j < 34; ++j) {
                EXPECT_NEAR(pts[1][j].y, pts[0][j].y * m_per_in, 1e-6 * m_per_in) << code << cyclic << j;
                EXPECT_NEAR(pts[1][j].p, pts[0][j].p * kN_per_lb / m_per_in, 1e-6 * std::fabs(pts[1][j].p) + 1e-9)
                    << code << cyclic << j;
            }
        }
    }
}

TEST_F(PYStiffClay, WithKRejectsANegativeKAndTooFewCycles) {
    Build(1, StfClyAK);
    LayerKTop(1) = -100.0;
    {
        Captured_Streams s;
        Compute_PY_Curves_At_Nodes();
        EXPECT_EQ(i_Error_Code, 251);
        EXPECT_NE(s.report().find("**** Runtime Error No. 51 ****"), std::string::npos);
    }
    Build(1, StfClyAK);
    b_CyclicLoading = true;
    rd_Number_of_Cycles = 0.01;  // 1 + 0.6 log10 N < 0: no curve
    Es_Node.fill(-1.0);
    {
        Captured_Streams s;
        Compute_PY_Curves_At_Nodes();
        EXPECT_EQ(i_Error_Code, 174);
        EXPECT_NE(s.report().find("**** Input Data Error No. 74 ****"), std::string::npos);
        EXPECT_DOUBLE_EQ(Es_Node(11), -1.0);
    }
    // Without k a number of cycles below 1 counts as 1.
    Build(1, StfClyAW);
    b_CyclicLoading = true;
    rd_Number_of_Cycles = 0.01;
    Compute_PY_Curves_At_Nodes();
    EXPECT_EQ(i_Error_Code, 0);
}

// ---- Whole runs through RUR -------------------------------------------------------------

TEST(PYStiffClayEndToEnd, EachModelConvergesWithReactionsOnItsCurve) {
    const double g = 50.0 / 1728.0, cu = 10.0, bw = 24.0;
    const struct {
        const char* name;
        std::string loading, layers;
        std::function<double(double, double)> p;  // p at depth z and deflection y
    } cases[] = {
        {"StfClyBW static", "Loading STATIC", "3 0 70\n50 1440 0.007 500\n50 1440 0.007 500",
         [=](double z, double y) { return Reese{cu, g, bw, z, 0.007, 500.0}.p(y); }},
        {"StfClyBW cyclic", "Loading CYCLIC\n10", "3 0 70\n50 1440 0.007 200\n50 1440 0.007 200",
         [=](double z, double y) {
             Reese r{cu, g, bw, z, 0.007, 200.0};
             r.cyclic = true;
             return r.p(y);
         }},
        {"StfClyAW static", "Loading STATIC", "4 0 70\n50 1440 0.007\n50 1440 0.007",
         [=](double z, double y) {
             const Welch w{cu, g, bw, z, 0.007};
             if (y < 2e-5 * bw) return 0.5 * w.pu() * std::pow(2e-5 * bw / w.y50(), 0.25) / (2e-5 * bw) * y;
             return w.p(y);
         }},
        {"StfClyAK cyclic", "Loading CYCLIC\n10", "5 0 70\n50 1440 0.007 0\n50 1440 0.007 0",
         [=](double z, double y) {
             Welch w{cu, g, bw, z, 0.007, 10.0, 200.0};
             w.cyclic = true;
             return w.p(y);
         }},
    };
    for (const auto& cs : cases) {
        zolva_test::Temp_Dir dir;
        const auto r = zolva_test::Run_Input(Soft_Clay_Example_With_Layer(cs.loading, cs.layers));
        ASSERT_EQ(r.status, 0) << cs.name << "\n" << r.log;
        ASSERT_NO_FATAL_FAILURE(Expect_Reactions_On_Curve(cs.name, r.plot, cs.p));
    }
}

}  // namespace
}  // namespace zolva
