// Soft clay (Matlock): the secant moduli and the printed curves against the
// formulas pu = min((3 + g'z/c + Jz/b) c b, 9 c b), y50 = 2.5 eps50 b,
// p = 0.5 pu (y/y50)^(1/3) up to pu at 8 y50, and the cyclic curve; the same
// problem in US customary and SI units; the input and runtime errors.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/test_soil_support.h"

namespace zolva {
namespace {

using namespace soil_test;

// Unit factors: 1 lb = 4.4482216152605e-3 kN, 1 in = 0.0254 m.
constexpr double kN_per_lb = 4.4482216152605e-3;
constexpr double m_per_in = 0.0254;

// A labelled line of a curve's report block: the label, "= " at column 56
// and the value right-justified in 12 columns with its unit.
std::string Field(const std::string& label, const std::string& value_and_unit) {
    // The unit keeps its leading blank, so "600.000 lb/in" splits into "600.000" and " lb/in".
    // Text without a blank, such as "0.0100", is all value and has no unit.
    const std::size_t blank = value_and_unit.find(' ');
    const std::string value = value_and_unit.substr(0, blank);
    const std::string unit = blank == std::string::npos ? "" : value_and_unit.substr(blank);
    // The paddings are unsigned differences, so a label may have at most 55 characters and a value
    // at most 12.
    return label + std::string(55 - label.size(), ' ') + "= " + std::string(12 - value.size(), ' ') + value + unit;
}

// Matlock's soft clay curve, written from the criteria (not from the model).
struct Matlock {
    // At() fills these by position, so their order must match its initializer list. The member
    // functions work in whatever consistent units the fields are given in.
    double c, gamma, J, b, z, eps50;
    bool cyclic = false;
    double y50() const { return 2.5 * eps50 * b; }
    double pu() const {
        const double np = 3.0 + gamma * z / c + J * z / b;
        // With c = 5, gamma = 0.025, J = 0.5 and b = 20, z = 100 gives np = 3 + 0.5 + 2.5 = 6 and
        // pu = 600. At z = 300 np would be 12, so the cap of 9 gives 900.
        return std::min(np * c * b, 9.0 * c * b);
    }
    // The second term is the depth where np reaches 9, found by solving 3 + gamma z / c + J z / b
    // = 9 for z. For the fixture values it is 600 / (0.5 + 2.5) = 200, well above the floor of 2.5
    // b = 50.
    double Xr() const { return std::max(2.5 * b, 6.0 * c * b / (gamma * b + J * c)); }
    double p(double y) const {
        const double y5 = y50();
        if (y <= 0.0) return 0.0;
        // The cube-root curve has an infinite tangent at y = 0, so below 1e-5 y50 a straight line
        // through the origin replaces it. The slope is the tangent at the threshold, which makes
        // the line a third of the cube-root value there.
        if (y < 1e-5 * y5) return klim() * y;
        const double cube = 0.5 * pu() * std::cbrt(y / y5);
        // The cube root of 8 is 2, so the curve reaches exactly pu at 8 y50 and joins the plateau
        // without a step.
        if (!cyclic) return y <= 8.0 * y5 ? cube : pu();
        if (y <= 3.0 * y5) return cube;
        const double pc = 0.5 * std::cbrt(3.0) * pu();
        // pc is the static curve's value at 3 y50, about 0.72 pu, so the branches meet there. From
        // the transition depth down the resistance stays at pc. Above it, it falls to pr.
        if (z >= Xr()) return pc;
        const double pr = pc * z / Xr();
        if (y >= 15.0 * y5) return pr;
        // A straight line from pc at 3 y50 to pr at 15 y50. At z = 100 with Xr = 200, pc is 432.7
        // and pr 216.3, so y = 9 y50 lies halfway, at 324.5.
        return pc + (pr - pc) * (y - 3.0 * y5) / (12.0 * y5);
    }
    // The tangent of the cube-root curve at 1e-5 y50.
    double klim() const { return 0.5 * pu() * std::cbrt(1e-5) / 3.0 / (1e-5 * y50()); }
};

// One soft clay layer from the ground surface at the pile head down to 600 in,
// c and g' constant, eps50 0 (the default of the model), b = 20 in; nodes every 10 in.
class PYSoftClay : public ::testing::Test {
protected:
    Captured_Streams streams;
    double c = 5.0, gamma = 0.025, b = 20.0, eps50 = 0.0;
    void SetUp() override { Build(1, SoftClay); }
    // Sets up the whole problem again from the fixture's US values, converting them when units is
    // 2 (SI). Tests that change c, or need another soil code or unit system, call it again. Flags
    // such as b_CyclicLoading are set after it, because it starts with Reset_Soil_State.
    void Build(int units, int code) {
        const double L = (units == 2) ? m_per_in : 1.0;
        const double F = (units == 2) ? kN_per_lb : 1.0;
        Reset_Soil_State(b * L, units);
        Add_Layer(code, 0, 600 * L);
        // Equal top and bottom values make the property constant over the layer. Cohesion converts
        // as force over length squared, the unit weight below as force over length cubed, and
        // eps50 and J have no unit.
        Set_Prop(ProfCohesion, 1, c * F / (L * L), c * F / (L * L));
        Set_Prop(ProfGamma, 1, gamma * F / (L * L * L), gamma * F / (L * L * L));
        Set_Prop(ProfE50, 1, eps50, eps50);
        Set_Prop(ProfJ, 1, 0.5, 0.5);
        PileLength = 600 * L;
        // 60 increments of 10 in give 61 nodes, with node n at 10 (n - 1) in: node 11 is at 100
        // in, node 31 at 300 in and node 41 at 400 in.
        Set_Nodes(60, 600 * L);
        Assign_Nodes_To_Layers();
    }
    // The reference curve stays in inches and pounds, even after an SI Build. Its eps50 is 0.01
    // because that is the value the model uses for an input of 0, as the report shows.
    Matlock At(double z) const { return Matlock{c, gamma, 0.5, b, z, 0.01}; }
    // Prints the curves at the given depths (in) and returns the Line 8 points.
    std::vector<Plot_Point> Print(std::initializer_list<double> depths, double length_factor = 1.0) {
        // The last argument depends on the extension flag, so a test that wants extended curves
        // must set ExtendPYCurvesMaximumDisp before calling Print.
        Run_Print_Pass(depths, length_factor, ExtendPYCurvesMaximumDisp == 1 ? 2 : 0);
        return Line8_Points(streams.plot());
    }
};

TEST_F(PYSoftClay, SecantModulusFollowsTheStaticCurve) {
    const Matlock m = At(100.0);  // node 11
    ASSERT_DOUBLE_EQ(m.pu(), 600.0);
    ASSERT_DOUBLE_EQ(m.y50(), 0.5);
    // With y50 = 0.5 these deflections cover the linear start (below 5e-6), the cube-root part,
    // both sides of the corner at 8 y50 = 4.0, and the plateau.
    for (double y : {1e-7, 0.01, 0.2, 1.5, 3.9, 4.0, 4.1, 10.0}) {
        Y_Node(11) = y;
        Compute_PY_Curves_At_Nodes();
        ASSERT_EQ(i_Error_Code, 0);
        // Es is a secant modulus, p / y, so multiplying by y gives back the resistance to compare
        // with the reference.
        EXPECT_NEAR(Es_Node(11) * y, m.p(y), 1e-9 * m.pu()) << y;
    }
    // The ultimate resistance is capped at 9 c b below the depth where Np reaches 9.
    const Matlock deep = At(400.0);
    EXPECT_DOUBLE_EQ(deep.pu(), 9.0 * c * b);
    Y_Node(41) = 10.0;
    Compute_PY_Curves_At_Nodes();
    EXPECT_NEAR(Es_Node(41) * 10.0, 900.0, 1e-9);
}

TEST_F(PYSoftClay, SecantModulusFollowsTheCyclicCurveAboveAndBelowTheTransitionDepth) {
    b_CyclicLoading = true;
    Matlock shallow = At(100.0), deep = At(300.0);
    shallow.cyclic = deep.cyclic = true;
    ASSERT_DOUBLE_EQ(shallow.Xr(), 200.0);
    // In multiples of y50 these are 0.6, 3, 6, 9, 15 and 24, which covers both corners of the
    // cyclic curve and the parts before, between and after them.
    for (double y : {0.3, 1.5, 3.0, 4.5, 7.5, 12.0}) {
        Y_Node(11) = Y_Node(31) = y;
        Compute_PY_Curves_At_Nodes();
        ASSERT_EQ(i_Error_Code, 0);
        EXPECT_NEAR(Es_Node(11) * y, shallow.p(y), 1e-9 * shallow.pu()) << y;
        EXPECT_NEAR(Es_Node(31) * y, deep.p(y), 1e-9 * deep.pu()) << y;
    }
    // Past 15 y50 above the transition depth: the residual pc z / Xr = pc / 2.
    Y_Node(11) = 12.0;
    Compute_PY_Curves_At_Nodes();
    EXPECT_NEAR(Es_Node(11) * 12.0, 0.5 * 0.5 * std::cbrt(3.0) * 600.0, 1e-9);
}

TEST_F(PYSoftClay, SmallDeflectionModulusCarriesTheMultipliers) {
    const Matlock m = At(100.0);
    Compute_PY_Curves_At_Nodes();  // deflection 0
    // At zero deflection p / y is undefined, so the model must return the initial slope instead.
    EXPECT_NEAR(Es_Node(11), m.klim(), 1e-9 * m.klim());
    b_UsePYModifiers = true;
    i_Num_PY_Modifier_Rows = 2;
    XPYMod(1) = 0;
    XPYMod(2) = 600;
    PMult(1) = PMult(2) = 0.5;
    YMult(1) = YMult(2) = 2.0;
    Assign_Nodes_To_Layers();  // a new set-up: the nodes read their multipliers again
    Compute_PY_Curves_At_Nodes();
    // The multipliers turn p(y) into PMult p(y / YMult), so the initial slope changes by 0.5 / 2,
    // to a quarter.
    EXPECT_NEAR(Es_Node(11), 0.5 * m.klim() / 2.0, 1e-9 * m.klim());
    // Above the threshold the same multipliers act on the curve: 0.5 p(y/2)/y.
    Y_Node(11) = 0.4;
    Compute_PY_Curves_At_Nodes();
    EXPECT_NEAR(Es_Node(11), 0.5 * m.p(0.2) / 0.4, 1e-9 * m.pu());
}

TEST_F(PYSoftClay, TheSameProblemInSIGivesTheSameModuliAfterConversion) {
    const double ys[] = {0.0, 1e-7, 0.05, 0.7, 3.0, 6.0};
    for (bool cyclic : {false, true}) {
        double es[2][6];
        for (int pass = 0; pass < 2; ++pass) {
            Build(pass == 0 ? 1 : 2, SoftClay);
            b_CyclicLoading = cyclic;
            for (int k = 0; k < 6; ++k) {
                // The deflection is a length and must be converted too, so that both passes sit at
                // the same y / y50.
                Y_Node(11) = ys[k] * (pass == 0 ? 1.0 : m_per_in);
                Compute_PY_Curves_At_Nodes();
                ASSERT_EQ(i_Error_Code, 0);
                es[pass][k] = Es_Node(11);
            }
        }
        for (int k = 0; k < 6; ++k)
            EXPECT_NEAR(es[1][k], es[0][k] * kN_per_lb / (m_per_in * m_per_in), 1e-9 * es[1][k])
                << ys[k] << (cyclic ? " cyclic" : " static");
    }
}

TEST_F(PYSoftClay, PrintedStaticCurveLiesOnTheFormulaAtTheSeventeenPoints) {
    const auto pts = Print({100.0, 300.0});
    ASSERT_EQ(i_Error_Code, 0);
    ASSERT_EQ(pts.size(), 34u);
    const Matlock curves[2] = {At(100.0), At(300.0)};
    for (int n = 0; n < 2; ++n) {
        const Matlock& m = curves[n];
        for (int k = 1; k <= 17; ++k) {
            // The first 16 points have evenly spaced cube roots, so the resistance rises by pu /
            // 15 from point to point: k = 16 gives 2 cubed = 8, the start of the plateau. Point 17
            // at 8.5 adds a flat end.
            const double g = (k == 17) ? 8.5 : std::pow(2.0 * (k - 1) / 15.0, 3);
            const Plot_Point& pt = pts[std::size_t(17 * n + k - 1)];
            EXPECT_NEAR(pt.y, g * m.y50(), 1e-6 * m.y50()) << n << " " << k;
            EXPECT_NEAR(pt.p, m.p(g * m.y50()), 1e-6 * m.pu()) << n << " " << k;
        }
        EXPECT_NEAR(pts[std::size_t(17 * n + 15)].p, m.pu(), 1e-6 * m.pu());  // at 8 y50
    }
    // The regular nodes are back in place.
    EXPECT_DOUBLE_EQ(X_Node(2), 10.0);
    // The print pass works at the output depths, so it must restore the node positions and the
    // layer's node range for later computations.
    EXPECT_EQ(i_TopNodeInLayer(1), 1);
    EXPECT_EQ(i_BottomNodeInLayer(1), 61);
    const std::string r = streams.report();
    EXPECT_NE(r.find("p-y Curves Reported for Specified Depths"), std::string::npos);
    EXPECT_NE(r.find("p-y Curve Computed Using the Soft Clay Criteria for Static Loading"), std::string::npos);
    EXPECT_NE(r.find(Field("Epsilon_50", "0.0100")), std::string::npos) << r;
    EXPECT_NE(r.find(Field("Static pu_s for flat ground", "600.000 lb/in")), std::string::npos);
    // Xr = 200 in is reported in feet: 200 / 12 = 16.667.
    EXPECT_NE(r.find(Field("Transition depth Xr", "16.667 ft")), std::string::npos);
    EXPECT_NE(r.find(Field("Depth of top of Layer 1 below pile head", "0.000 ft")), std::string::npos);
    const std::string plot = streams.plot();
    EXPECT_EQ(plot.find("    2"), 0u);  // "Line 6": two curves, before them
    EXPECT_NE(plot.find("Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 2"), std::string::npos);
    EXPECT_NE(plot.find("Line 8(17): y(in), p(lb/in), for soft clay"), std::string::npos);
}

TEST_F(PYSoftClay, PrintedCyclicCurvesFollowTheirGrids) {
    b_CyclicLoading = true;
    rd_Number_of_Cycles = 0;  // the heading follows the loading type, not a cycle count
    const auto pts = Print({100.0});
    ASSERT_EQ(pts.size(), 17u);
    Matlock m = At(100.0);
    m.cyclic = true;
    for (int k = 1; k <= 17; ++k) {
        // Points 1 to 14 have evenly spaced cube roots and lead up to 3 y50 at point 15. Points 16
        // and 17 mark the end of the falling branch at 15 y50 and the flat part after it.
        const double g = (k <= 14) ? 3.0 * std::pow((k - 1) / 14.0, 3) : (k == 15 ? 3.0 : (k == 16 ? 15.0 : 16.0));
        EXPECT_NEAR(pts[std::size_t(k - 1)].y, g * m.y50(), 1e-6) << k;
        EXPECT_NEAR(pts[std::size_t(k - 1)].p, m.p(g * m.y50()), 1e-6 * m.pu()) << k;
    }
    EXPECT_NE(streams.report().find("Soft Clay Criteria for Cyclic Loading"), std::string::npos);

    // With J given by depth, the cyclic grid of the API form.
    Build(1, SoftClyJ);
    b_CyclicLoading = true;
    Captured_Streams local;
    int k = 0;
    PYOutputDepthRec(++k).Depth = 300.0;
    i_Num_PY_Output_Depths = k;
    ib_PrintPYCurves = 1;
    Compute_PY_Curves_At_Output_Depths(0);
    ib_PrintPYCurves = 0;
    const auto jpts = Line8_Points(local.plot());
    ASSERT_EQ(jpts.size(), 17u);
    // Multiples of y50. The depth of 300 in is below Xr = 200 in, so the resistance stays at pc
    // from 3 y50 on.
    const double grid[17] = {0, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1.0, 1.5, 2.0, 2.5, 3, 9, 15, 16};
    Matlock deep = At(300.0);
    deep.cyclic = true;
    for (int j = 0; j < 17; ++j) {
        EXPECT_NEAR(jpts[std::size_t(j)].y, grid[j] * deep.y50(), 1e-6) << j;
        EXPECT_NEAR(jpts[std::size_t(j)].p, deep.p(grid[j] * deep.y50()), 1e-6 * deep.pu()) << j;
    }
    EXPECT_NE(local.plot().find("for API soft clay"), std::string::npos);
}

TEST_F(PYSoftClay, PrintedCurvesAreTheSameInSIAfterConversion) {
    const auto us = Print({100.0, 300.0});
    Build(2, SoftClay);
    Captured_Streams local;
    int k = 0;
    for (double d : {100.0, 300.0}) PYOutputDepthRec(++k).Depth = d * m_per_in;
    i_Num_PY_Output_Depths = k;
    ib_PrintPYCurves = 1;
    Compute_PY_Curves_At_Output_Depths(0);
    ib_PrintPYCurves = 0;
    const auto si = Line8_Points(local.plot());
    ASSERT_EQ(si.size(), us.size());
    for (std::size_t j = 0; j < us.size(); ++j) {
        EXPECT_NEAR(si[j].y, us[j].y * m_per_in, 1e-6 * m_per_in) << j;
        // Resistance per length of pile converts with a single length factor. The added 1e-12
        // keeps the tolerance above zero at the first point, where p is 0.
        EXPECT_NEAR(si[j].p, us[j].p * kN_per_lb / m_per_in, 1e-6 * si[j].p + 1e-12) << j;
    }
    EXPECT_NE(local.plot().find("Line 8(1): y(m),  p(kN/m),  for soft clay"), std::string::npos);
}

TEST_F(PYSoftClay, SlopingGroundScalesTheResistanceByDirection) {
    const Matlock flat = At(100.0);
    const double t = 10.0 * M_PI / 180.0;
    const double fa = 1.0 / (1.0 + std::tan(t));
    const double fb = std::cos(t) * 0.70710678119 / std::cos(t + M_PI / 4);
    EXPECT_NEAR(fa, 0.850, 1e-3);
    EXPECT_NEAR(fb, 1.214, 1e-3);
    EffectiveSlope = GroundSlope = t;
    // Positive deflections take the reducing factor fa and negative ones the increasing factor fb.
    // Es stays positive for both signs, and with |y| = 1 it equals the resistance itself.
    for (double sign : {1.0, -1.0}) {
        Y_Node(11) = sign * 1.0;
        Compute_PY_Curves_At_Nodes();
        ASSERT_EQ(i_Error_Code, 0);
        EXPECT_NEAR(Es_Node(11), (sign > 0 ? fa : fb) * flat.p(1.0), 1e-9) << sign;
    }
    // Two printed curves per depth, numbered by depth and direction.
    const auto pts = Print({100.0, 200.0, 300.0});
    EXPECT_EQ(pts.size(), 6u * 17u);
    const std::string plot = streams.plot();
    EXPECT_EQ(plot.find("    6"), 0u);
    EXPECT_NE(plot.find("Line 7:  (+) Soft clay p-y curve depth (in), no. p-y points on curve no. 5"),
              std::string::npos);
    EXPECT_NE(plot.find("Line 7:  (-) Soft clay p-y curve depth (in), no. p-y points on curve no. 6"),
              std::string::npos);
    // The slope factor acts on np = 6 before the cap of 9 is applied: fa gives about 510 lb/in,
    // and fb below about 728.
    EXPECT_NEAR(pts[16].p, std::min(fa * 6.0, 9.0) * c * b, 1e-6 * pts[16].p);  // last point of curve 1 (+), static pu
    EXPECT_NEAR(pts[33].p, std::min(fb * 6.0, 9.0) * c * b, 1e-6 * pts[33].p);
}

TEST_F(PYSoftClay, ASlopeOfFortyFiveDegreesIsRejected) {
    // At 45 degrees cos(t + 45 degrees) in the factor fb is zero, so no resistance can be
    // computed.
    EffectiveSlope = GroundSlope = M_PI / 4;
    Compute_PY_Curves_At_Nodes();
    // For input errors i_Error_Code is the reported number plus 100: 173 here is No. 73 in the
    // report.
    EXPECT_EQ(i_Error_Code, 173);
    EXPECT_NE(streams.report().find("**** Input Data Error No. 73 ****"), std::string::npos);
}

TEST_F(PYSoftClay, ZeroCohesionAtTheTopGivesNoResistanceAndBelowItAnInputError) {
    // Zero cohesion is accepted at the top node. In the loop below the whole layer has none, which
    // is an error whose number depends on the soil code.
    Set_Prop(ProfCohesion, 1, 0.0, 5.0);
    Compute_PY_Curves_At_Nodes();
    ASSERT_EQ(i_Error_Code, 0);
    EXPECT_DOUBLE_EQ(Es_Node(1), 0.0);
    Y_Node(1) = 0.3;
    Compute_PY_Curves_At_Nodes();
    EXPECT_DOUBLE_EQ(Es_Node(1), 0.0);
    EXPECT_GT(Es_Node(2), 0.0);

    for (int code : {SoftClay, SoftClyJ}) {
        Build(1, code);
        Captured_Streams local;
        Set_Prop(ProfCohesion, 1, 0.0, 0.0);
        Compute_PY_Curves_At_Nodes();
        EXPECT_EQ(i_Error_Code, code == SoftClay ? 112 : 171);
        EXPECT_NE(local.report().find(code == SoftClay ? "**** Input Data Error No. 12 ****"
                                                        : "**** Input Data Error No. 71 ****"),
                  std::string::npos);
    }
}

TEST_F(PYSoftClay, AZeroYMultiplierEndsTheRunWithTheNotANumberError) {
    b_UsePYModifiers = true;
    i_Num_PY_Modifier_Rows = 2;
    XPYMod(1) = 0;
    XPYMod(2) = 600;
    PMult(1) = PMult(2) = 1.0;
    YMult(1) = YMult(2) = 0.0;
    // No curves have been computed yet in this test, so the multipliers take effect without
    // another Assign_Nodes_To_Layers.
    Compute_PY_Curves_At_Nodes();
    EXPECT_EQ(i_Error_Code, 234);
    EXPECT_NE(streams.report().find("soil modulus computed in soft clay is not-a-number for node number 1"),
              std::string::npos);
}

TEST_F(PYSoftClay, StrengthWarningAwayFromLayerBoundaries) {
    // Must come before Build, which copies c into the layer properties. The problem made by SetUp
    // still has 5.
    c = 10.0;  // 1440 psf
    Build(1, SoftClay);
    Compute_PY_Curves_At_Nodes();
    EXPECT_GT(Warning_Count(3041), 0);
    Clear_Warnings();
    Build(1, SoftClyJ);
    Compute_PY_Curves_At_Nodes();  // no node on a layer boundary
    EXPECT_EQ(Warning_Count(3041), 0);
}

TEST_F(PYSoftClay, ADepthAboveTheGroundSurfaceSkipsOnlyThatCurve) {
    // Ground surface 24 in below the pile head.
    Reset_Soil_State(b);
    Add_Layer(SoftClay, 24, 600);
    Set_Prop(ProfCohesion, 1, c, c);
    Set_Prop(ProfGamma, 1, gamma, gamma);
    PileLength = 600;
    Set_Nodes(60, 600);
    Assign_Nodes_To_Layers();
    const auto pts = Print({12.0, 24.0, 124.0});
    EXPECT_EQ(i_Error_Code, 0);
    // Two valid depths give 17 points each. The skipped depth adds none, so pts[16] is the end of
    // the curve at 24 in.
    EXPECT_EQ(pts.size(), 34u);
    const std::string r = streams.report();
    EXPECT_NE(r.find("**** Input Data Error No. 23 (This error is non-fatal) ****"), std::string::npos);
    EXPECT_NE(r.find("p-y curves cannot be generated at depth number 1\n"), std::string::npos);
    EXPECT_NE(r.find("The specified depth for the generated p-y curve is 12.000 in\n"), std::string::npos);
    EXPECT_NE(r.find("The elevation of the ground surface is 24.000 in below the top of the pile."),
              std::string::npos);
    const auto lines = Lines_Of(streams.plot());
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0].substr(0, 5), "    3");  // two curves and the empty record of the skipped depth
    EXPECT_NE(lines[0].find("Line 6 : number of output p-y curves"), std::string::npos);
    // The skipped depth keeps its record, with the depth of 12 in and a point count of 0.
    EXPECT_EQ(lines[1].substr(0, 20), "  0.1200000E+02    0");
    EXPECT_NE(lines[1].find("Line 7:  p-y curve depth, no. p-y points"), std::string::npos);
    // At the ground surface Np = 3: pu = 3 c b at the end of the curve.
    EXPECT_NEAR(pts[16].p, 3.0 * c * b, 1e-6);
    EXPECT_DOUBLE_EQ(X_Node(3), 20.0);
}

TEST_F(PYSoftClay, ExtendedCurvesEndAtTheLargestComputedDeflection) {
    Max_Abs_Y_Node.fill(0.0);
    Max_Abs_Y_Node(11) = 9.0;   // 100 in: beyond 8.5 y50 = 4.25 in
    Max_Abs_Y_Node(31) = 1.0;   // 300 in: within the grid
    // The flag is not part of the fixture, so it is put back to 0 after printing.
    ExtendPYCurvesMaximumDisp = 1;
    const auto pts = Print({100.0, 300.0});
    ExtendPYCurvesMaximumDisp = 0;
    ASSERT_EQ(pts.size(), 34u);
    EXPECT_NEAR(pts[16].y, 9.0, 1e-9);
    // The whole grid is stretched by 9 / 4.25, so the point at 8 y50 = 4 in moves to about 8.47
    // in. Scaling it twice would give about 17.9 in.
    EXPECT_NEAR(pts[15].y, 8.0 * 0.5 * 9.0 / 4.25, 1e-6);  // each point scaled once from its grid value
    EXPECT_NEAR(pts[33].y, 4.25, 1e-9);                     // not extended
}

// ---- The printed table --------------------------------------------------------------------

TEST(PYTable, RowsUseTheTwelveColumnForm) {
    Captured_Streams streams;
    // The values cover the number forms: one too small to show, plain decimals, a whole number
    // with a trailing point, and exponents for very large and very small magnitudes.
    const double values[][2] = {{5e-13, 0.0005}, {1.5e5, 1.5e9}, {123.456, -2.5e-6}};
    for (const auto& v : values) {
        double y = v[0], p = v[1];
        Write_PY_Table_Row(y, p);
    }
    double nan = std::nan("");
    double one = 1.0;
    Write_PY_Table_Row(nan, one);
    int units = 1;
    Write_PY_Table_Header(units);
    units = 2;
    Write_PY_Table_Header(units);
    auto row = [](const std::string& y, const std::string& p) {
        return "  " + std::string(12 - y.size(), ' ') + y + "      " + std::string(12 - p.size(), ' ') + p + "\n";
    };
    // Compares the entire report, so the order of the calls above, the blank lines and the column
    // widths all matter.
    EXPECT_EQ(streams.report(), row("0.00000", "0.00050000") + row("150000.", "0.15000E+10") +
                                    row("123.45600", "-0.25000E-05") + row("Not-a-Number", "1.00000") +
                                    "\n   y, inches         p, lbs/in   \n---------------   ---------------\n"
                                    "\n   y, meters          p, kN/m    \n---------------   ---------------\n");
}

}  // namespace
}  // namespace zolva
