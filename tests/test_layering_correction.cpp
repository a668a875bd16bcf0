// Layering correction: the F1 integrals and equivalent top depths against
// values worked by hand from the ultimate-resistance formulas, the rules for
// layers of the same type, rock and layers below the tip, the report table,
// the errors, and a whole run through RUR.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "test_soil_support.h"

namespace zolva {
namespace {

using namespace soil_test;

constexpr double Gamma = 0.03;  // lb/in3
constexpr double B = 12.0;      // in

struct Layering_Test : ::testing::Test {
    Captured_Streams io;
    void SetUp() override {
        Reset_Soil_State(B);
        PileLength = 600.0;
        Set_Nodes(50, 600.0);
        b_UseLayeringCorrection = true;
        b_UseinSoilsofSameType = false;
        LayerF0.fill(-1.0);
        LayerF1.fill(-1.0);
    }
    // A layer with a constant unit weight and the given strengths.
    int Layer(int code, double top, double bottom, double c = 0.0, double phi = 0.0) {
        const int L = Add_Layer(code, top, bottom);
        Set_Prop(ProfGamma, L, Gamma, Gamma);
        Set_Prop(ProfCohesion, L, c, c);
        Set_Prop(ProfPhi, L, phi, phi);
        return L;
    }
};

double tand(double a) { return std::tan(a * 3.141592653589793 / 180.0); }

// API sand coefficients C1 and C2 for friction angle phi (degrees).
void API_C1_C2(double phi, double& C1, double& C2) {
    const double a = phi / 2.0, b = 45.0 + phi / 2.0, K0 = 0.4;
    const double Ka = std::pow(tand(45.0 - phi / 2.0), 2), Kp = std::pow(tand(b), 2);
    C1 = tand(b) * (Kp * tand(a) + K0 * (tand(phi) * std::sin(b * 3.141592653589793 / 180.0) *
                                             (1.0 + 1.0 / std::cos(a * 3.141592653589793 / 180.0)) -
                                         tand(a)));
    C2 = Kp - Ka;
}

// Integral from 0 to z of A(s) g s (C1 s + C2 b) ds with A = max(0.9, 3 - 0.8 s / b):
// the wedge resistance of API sand, integrated in closed form.
double API_Wedge_Integral(double z, double C1, double C2) {
    const double zt = 2.625 * B;  // A reaches 0.9 here
    auto poly = [&](double s, double a0, double a1) {
        // integral of (a0 + a1 s) g s (C1 s + C2 B)
        return Gamma * (a0 * C2 * B * s * s / 2.0 + (a0 * C1 + a1 * C2 * B) * s * s * s / 3.0 + a1 * C1 * s * s * s * s / 4.0);
    };
    const double a1 = -0.8 / B;
    if (z <= zt) return poly(z, 3.0, a1);
    return poly(zt, 3.0, a1) + poly(z, 0.9, 0.0) - poly(zt, 0.9, 0.0);
}

// Soft clay over API sand: F1 of the clay is the integral of the linear
// 3 c b + g z b + 0.5 z c (Simpson is exact), and the sand's equivalent depth
// is where the integral of its own wedge resistance from the surface reaches it.
TEST_F(Layering_Test, SandUnderSoftClayTakesTheDepthOfEqualIntegratedResistance) {
    const double c = 5.0;
    Layer(SoftClay, 0.0, 120.0, c);
    Layer(APISand, 120.0, 600.0, 0.0, 30.0);
    Compute_Layering_Correction();
    ASSERT_EQ(i_Error_Code, 0);

    const double p0 = 3.0 * c * B, slope = Gamma * B + 0.5 * c;
    const double F1 = p0 * 120.0 + slope * 120.0 * 120.0 / 2.0;  // 42192 lb
    EXPECT_NEAR(LayerF1(1), F1, 1e-6 * F1);
    EXPECT_DOUBLE_EQ(LayerF0(2), LayerF1(1));
    EXPECT_EQ(LayerF0(1), 0.0);
    EXPECT_EQ(LayerF1(2), 0.0);  // the last layer has no F1

    double C1, C2;
    API_C1_C2(30.0, C1, C2);
    double lo = 0.0, hi = 600.0;
    for (int k = 0; k < 200; ++k) {
        const double mid = (lo + hi) / 2.0;
        (API_Wedge_Integral(mid, C1, C2) < F1 ? lo : hi) = mid;
    }
    // The wedge governs the flow term above 13 pile widths.
    ASSERT_LT(lo, 13.0 * B);
    EXPECT_NEAR(XLayerTopEq(2), lo, 0.01);
    EXPECT_EQ(XLayerTopEq(1), 0.0);

    const std::string report = io.report();
    EXPECT_NE(report.find("Layering Correction Equivalent Depths of Soil & Rock Layers"), std::string::npos);
    const std::vector<std::string> lines = Lines_Of(report);
    const std::vector<std::string> header = {
        "         Top of    Equivalent                                                ",
        "          Layer     Top Depth  Same Layer  Layer is        F0          F1    ",
        "Layer     Below       Below      Type As    Rock or     Integral    Integral ",
        " No.    Pile Head   Grnd Surf     Layer     is Below    for Layer   for Layer",
        "           ft          ft         Above    Rock Layer      lbs         lbs   ",
        "-----  ----------  ----------  ----------  ----------  ----------  ----------"};
    std::size_t at = 0;
    while (at < lines.size() && lines[at] != header[0]) ++at;
    ASSERT_LT(at + 8, lines.size());
    for (std::size_t k = 0; k < header.size(); ++k) EXPECT_EQ(lines[at + k], header[k]);
    // Row 1: depths in feet, N.A. same-type cell, F0 = 0 and F1.
    // Row 1: depths in feet, the N.A. same-type cell, F0 = 0 and F1 (each
    // number in 10 columns, a zero as F9.2).
    EXPECT_EQ(lines[at + 6], std::string("  1") + "    " + "      0.00" + "  " + "      0.00" + "  " + "    N.A.  " +
                                 "  " + "    No      " + "      0.00" + "  " + "    42192.");
    // Row 2: the equivalent depth in feet, F0 = F1 of layer 1, no F1 of the last layer.
    char eq[16];
    std::snprintf(eq, sizeof eq, "%10.4f", XLayerTopEq(2) / 12.0);
    EXPECT_EQ(lines[at + 7], std::string("  2") + "    " + "   10.0000" + "  " + eq + "  " + "    No    " + "  " +
                                 "    No      " + "    42192." + "  " + "    N.A.  ");
    EXPECT_EQ(lines[at + 9], "Notes: The F0 integral of Layer n+1 equals the sum of the F0 and F1 integrals ");
    EXPECT_NE(io.messages().find("Starting computations of layering depth corrections"), std::string::npos);
}

// With the option off every layer keeps its true depth below the ground
// surface, no table is written, and F1 of layer 1 is still computed.
TEST_F(Layering_Test, OptionOffGivesTrueDepthsBelowTheGroundSurface) {
    b_UseLayeringCorrection = false;
    Layer(SoftClay, 24.0, 120.0, 5.0);
    Layer(APISand, 120.0, 300.0, 0.0, 30.0);
    Layer(SoftClay, 300.0, 600.0, 8.0);
    Compute_Layering_Correction();
    ASSERT_EQ(i_Error_Code, 0);
    EXPECT_EQ(XLayerTopEq(1), 0.0);
    EXPECT_DOUBLE_EQ(XLayerTopEq(2), 96.0);
    EXPECT_DOUBLE_EQ(XLayerTopEq(3), 276.0);
    // Layer 1 from 0 to 96 in below the ground surface.
    const double F1 = 3.0 * 5.0 * B * 96.0 + (Gamma * B + 2.5) * 96.0 * 96.0 / 2.0;
    EXPECT_NEAR(LayerF1(1), F1, 1e-6 * F1);
    EXPECT_DOUBLE_EQ(LayerF0(2), LayerF1(1));
    EXPECT_EQ(io.report().find("Layering Correction"), std::string::npos);
}

TEST_F(Layering_Test, OneLayerHasNothingToCorrect) {
    Layer(SoftClay, 0.0, 600.0, 5.0);
    Compute_Layering_Correction();
    EXPECT_EQ(i_Error_Code, 0);
    EXPECT_EQ(XLayerTopEq(1), 0.0);
    EXPECT_EQ(io.report().find("Layering Correction"), std::string::npos);
    EXPECT_NE(io.messages().find("Starting computations of layering depth corrections"), std::string::npos);
}

// A layer of the same code as the one above continues it (option
// UseinSoilsofSameType off), or gets its own search (on).
TEST_F(Layering_Test, SameSoilCodeContinuesTheLayerAboveUnlessAskedOtherwise) {
    Layer(APISand, 0.0, 60.0, 0.0, 36.0);
    Layer(SoftClay, 60.0, 120.0, 3.0);
    Layer(SoftClay, 120.0, 600.0, 6.0);
    Compute_Layering_Correction();
    ASSERT_EQ(i_Error_Code, 0);
    EXPECT_TRUE(b_Same_Type_As_Above(3));
    EXPECT_FALSE(b_Same_Type_As_Above(2));
    EXPECT_NE(XLayerTopEq(2), 60.0);
    EXPECT_DOUBLE_EQ(XLayerTopEq(3), XLayerTopEq(2) + 60.0);
    EXPECT_NEAR(LayerF0(3), LayerF0(2) + LayerF1(2), 1e-9 * LayerF0(3));
    const std::string with_off = io.report();
    EXPECT_NE(with_off.find("      Yes   "), std::string::npos);

    // Its own search: 6 psi clay needs a depth where 3cb + (gb + 0.5c) z integrates to F0(3).
    b_UseinSoilsofSameType = true;
    Compute_Layering_Correction();
    ASSERT_EQ(i_Error_Code, 0);
    EXPECT_TRUE(b_Same_Type_As_Above(3));
    const double a = 3.0 * 6.0 * B, s = Gamma * B + 3.0, F0 = LayerF0(3);
    const double z = (-a + std::sqrt(a * a + 2.0 * s * F0)) / s;
    ASSERT_LT(a + s * z, 9.0 * 6.0 * B);  // below the cap 9 c b
    EXPECT_NEAR(XLayerTopEq(3), z, 1e-3);
}

// The first rock-code layer and all below it keep their true depths and show
// "Yes" and "N.A." in the table; their F0 stays 0.
TEST_F(Layering_Test, RockAndTheLayersBelowItKeepTrueDepths) {
    Layer(SoftClay, 0.0, 60.0, 3.0);
    Layer(APISand, 60.0, 120.0, 0.0, 34.0);
    const int r = Layer(12 /* Piedmont */, 120.0, 180.0);
    Layer(SoftClay, 180.0, 240.0, 5.0);
    Layer(APISand, 240.0, 600.0, 0.0, 34.0);
    Compute_Layering_Correction();
    ASSERT_EQ(i_Error_Code, 0);
    for (int L = r; L <= 5; ++L) {
        EXPECT_TRUE(b_Is_Rock_Or_Below_Rock(L)) << L;
        EXPECT_DOUBLE_EQ(XLayerTopEq(L), XLayerTop(L)) << L;
    }
    EXPECT_FALSE(b_Is_Rock_Or_Below_Rock(2));
    EXPECT_EQ(LayerF0(4), 0.0);
    EXPECT_EQ(LayerF0(5), 0.0);
    EXPECT_GT(LayerF0(3), 0.0);  // the integral down to the rock
    // A rock row ends after its three rock cells.
    int rock_rows = 0;
    const std::string tail = std::string("    Yes   ") + "  " + "    N.A.    " + "  " + "    N.A.    ";
    for (const std::string& line : Lines_Of(io.report()))
        if (line.size() > tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0) ++rock_rows;
    EXPECT_EQ(rock_rows, 3);
}

// A layer starting at or below the pile tip keeps its true depth and has no F1.
TEST_F(Layering_Test, LayerBelowTheTipKeepsItsTrueDepth) {
    PileLength = 300.0;
    Set_Nodes(50, 300.0);
    Layer(SoftClay, 0.0, 120.0, 5.0);
    Layer(APISand, 120.0, 300.0, 0.0, 30.0);
    Layer(SoftClay, 300.0, 400.0, 5.0);
    Layer(APISand, 400.0, 600.0, 0.0, 30.0);
    Compute_Layering_Correction();
    ASSERT_EQ(i_Error_Code, 0);
    EXPECT_DOUBLE_EQ(XLayerTopEq(3), 300.0);
    EXPECT_EQ(LayerF1(3), 0.0);
    EXPECT_EQ(LayerF0(4), 0.0);
}

// Cyclic soft clay: the resistance is 0.7211 pu z / xr above xr = 6 c b / (g b + c J),
// a quadratic in z, which Simpson's rule integrates exactly.
TEST_F(Layering_Test, CyclicSoftClayIntegratesTheReducedResistance) {
    b_CyclicLoading = true;
    const double c = 5.0;
    Layer(SoftClay, 0.0, 120.0, c);
    Layer(APISand, 120.0, 600.0, 0.0, 30.0);
    Compute_Layering_Correction();
    ASSERT_EQ(i_Error_Code, 0);
    const double xr = 6.0 * c * B / (Gamma * B + c * 0.5);
    ASSERT_GT(xr, 120.0);
    const double a = 3.0 * c * B, s = Gamma * B + 0.5 * c, L = 120.0;
    const double F1 = 0.7211247851537042 / xr * (a * L * L / 2.0 + s * L * L * L / 3.0);
    EXPECT_NEAR(LayerF1(1), F1, 1e-9 * F1);
}

// Resistances of the other families in F1: user p-y curves interpolate the last
// points' p by depth; a curve without points has none (not its depth entry).
TEST_F(Layering_Test, UserCurvesIntegrateTheirLastPointsResistance) {
    Layer(UserPY, 0.0, 120.0);
    Layer(SoftClay, 120.0, 600.0, 5.0);
    User_PY_Num_Points(1) = 2;
    User_PY_Curve_P(0, 1) = 0.0;
    User_PY_Curve_P(1, 1) = 50.0;
    User_PY_Curve_P(2, 1) = 100.0;
    User_PY_Num_Points(2) = 3;
    User_PY_Curve_P(0, 2) = 120.0;
    User_PY_Curve_P(3, 2) = 300.0;
    Compute_Layering_Correction();
    ASSERT_EQ(i_Error_Code, 0);
    EXPECT_NEAR(LayerF1(1), 120.0 * (100.0 + 300.0) / 2.0, 1e-9);
    User_PY_Num_Points(2) = 0;  // row 0 holds the depth 120, which is no resistance
    Compute_Layering_Correction();
    EXPECT_NEAR(LayerF1(1), 120.0 * 100.0 / 2.0, 1e-9);
}

// A sand-type layer of 90 degrees or more has no wedge to integrate: the
// correction stops with input error 33 naming the layer (and its model),
// where it would otherwise search with resistances that are not numbers.
TEST_F(Layering_Test, AFrictionAngleOf90DegreesOrMoreIsInputError33) {
    struct Case {
        int code;
        double phi;
        const char* criteria;
    };
    const Case cases[] = {
        {Sand, 99.0, "Reese sand criteria for layer 2."},
        {APISand, 90.0, "API sand criteria for layer 2."},
        {CemSilt, 120.0, "cemented c-phi soil criteria for layer 2."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.criteria);
        Captured_Streams s;
        SetUp();
        Layer(SoftClay, 0.0, 120.0, 5.0);
        Layer(c.code, 120.0, 600.0, 5.0, c.phi);
        Compute_Layering_Correction();
        EXPECT_EQ(i_Error_Code, 133);
        EXPECT_NE(s.report().find("**** Input Data Error No. 33 ****"), std::string::npos);
        EXPECT_NE(s.report().find(c.criteria), std::string::npos);
        EXPECT_NE(s.messages().find(c.criteria), std::string::npos);
    }
}

// Loess: 0.409 q b, the cone resistance scaled by 0.5 + x / (4 b) within 2 b
// of the head; fewer than one cycle counts as one (no division by zero).
TEST_F(Layering_Test, LoessIntegratesItsConeResistance) {
    const int L = Layer(14 /* KS Loess */, 0.0, 120.0);
    Set_Prop(ProfQc, L, 100.0, 100.0);
    Layer(SoftClay, 120.0, 600.0, 5.0);
    const double F1 = 0.409 * 100.0 * B * (24.0 * 0.75 + 96.0);
    for (double cycles : {0.0, 0.0155, 1.0}) {
        b_CyclicLoading = true;
        rd_Number_of_Cycles = cycles;
        Compute_Layering_Correction();
        ASSERT_EQ(i_Error_Code, 0);
        EXPECT_NEAR(LayerF1(1), F1, 1e-9 * F1) << cycles;
    }
    rd_Number_of_Cycles = std::exp(1.0);
    Compute_Layering_Correction();
    EXPECT_NEAR(LayerF1(1), F1 / 1.24, 1e-9 * F1);
}

// Zero friction angle at both points of a sand layer: Input Data Error 10 in
// both files; the other layers are still corrected and the table written.
TEST_F(Layering_Test, SandWithoutFrictionAngleIsInputError10) {
    Layer(SoftClay, 0.0, 60.0, 5.0);
    Layer(Sand, 60.0, 120.0, 0.0, 0.0);
    Layer(SoftClay, 120.0, 600.0, 2.0);
    Compute_Layering_Correction();
    EXPECT_EQ(i_Error_Code, 110);
    EXPECT_DOUBLE_EQ(XLayerTopEq(2), 60.0);
    EXPECT_GT(XLayerTopEq(3), 0.0);
    EXPECT_NE(XLayerTopEq(3), 120.0);  // corrected after the error
    for (const std::string& text : {io.report(), io.messages()}) {
        const std::vector<std::string> lines = Lines_Of(text);
        std::size_t at = 0;
        while (at < lines.size() && lines[at] != "**** Input Data Error No. 10 ****") ++at;
        ASSERT_LT(at + 5, lines.size());
        EXPECT_EQ(lines[at + 2],
                  "Problem:  A negative or zero value was input for the friction angle for Reese sand criteria.");
        EXPECT_EQ(lines[at + 3], "          Layer =          2");
        EXPECT_EQ(lines[at + 5], "Solution:  Please revise and correct the input data. ");
    }
    EXPECT_NE(io.report().find("Layering Correction Equivalent Depths"), std::string::npos);
}

// A layer without strength at its top never reaches the F0 of the layers
// above: the search ends with runtime error 67 instead of marching forever.
TEST_F(Layering_Test, LayerWithoutResistanceEndsWithRuntimeError67) {
    Layer(SoftClay, 0.0, 120.0, 5.0);
    const int L = Layer(SoftClay + 1, 120.0, 600.0, 0.0);
    Set_Prop(ProfCohesion, L, 0.0, 8.0);
    Set_Prop(ProfJ, L, 0.5, 0.5);
    Compute_Layering_Correction();
    EXPECT_EQ(i_Error_Code, 267);
    EXPECT_NE(io.report().find("**** Runtime Error No. 67 ****"), std::string::npos);
    EXPECT_NE(io.messages().find("No equivalent depth could be found for soil layer 2"), std::string::npos);
}

// A resistance that is not a number ends the correction with runtime error 68.
TEST_F(Layering_Test, ResistanceNotANumberIsRuntimeError68) {
    Layer(SoftClay, 0.0, 120.0, std::nan(""));
    Layer(APISand, 120.0, 600.0, 0.0, 30.0);
    Compute_Layering_Correction();
    EXPECT_EQ(i_Error_Code, 268);
    EXPECT_NE(io.report().find("**** Runtime Error No. 68 ****"), std::string::npos);
}

// ---- A whole run ------------------------------------------------------------------

std::string Two_Clay_Input(bool correction) {
    std::string s =
        "ZOLVAP11\nTITLE\nTwo soft clays\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nLoading STATIC\n"
        "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100\nConvergenceTolerance\n0.00001\n"
        "PrintSummaryOnly NO\n1\n";
    s += correction ? "UseLayeringCorrection YES\nUseinSoilsofSameType YES\n" : "UseLayeringCorrection NO\n";
    s += "END OPTIONS\nSECTIONS\n1\n1\n11\n60\n3\n29000000\n24\n24\n0.5\n0.5\n36.9137\n36.9137\n2549.35\n2549.35\n"
         "SOIL LAYERS\n2\n1 0 10\n50 250 0.02\n50 250 0.02\n1 10 70\n50 1000 0.01\n50 1000 0.01\n"
         "LOADING\n1\n1 1 20000 0 0 1 1\nEND\n";
    return s;
}

double Head_Deflection(const std::string& report) {
    const std::size_t p = report.find("Pile-head deflection             =");
    if (p == std::string::npos) return std::nan("");
    return std::stod(report.substr(p + 34, 20));
}

// Soft clay of 250 psf over soft clay of 1000 psf, 24 in pipe, 50 pcf:
// F1 of the top layer is the integral of 125 + 1.5625 z lb/in over 120 in, the
// last Simpson point taking the mean cohesion of the interface; the lower
// layer's equivalent depth solves 500 z + 4.1667 z^2 / 2 = F1.
TEST(Layering_Run, TwoClayLayersRunWithTheCorrection) {
    zolva_test::Temp_Dir dir;
    const zolva_test::Run_Result with = zolva_test::Run_Input(Two_Clay_Input(true));
    ASSERT_EQ(with.status, 0) << with.log;
    const double c1 = 250.0 / 144.0, c2 = 1000.0 / 144.0, cm = (c1 + c2) / 2.0, g = 50.0 / 1728.0, b = 24.0;
    const double p_end = 3.0 * c1 * b + (g * b + 0.5 * c1) * 120.0;
    const double p_mean = 3.0 * cm * b + (g * b + 0.5 * cm) * 120.0;
    const double F1 = 120.0 * (3.0 * c1 * b + p_end) / 2.0 + 0.4 * (p_mean - p_end);
    const double a = 3.0 * c2 * b, s = g * b + 0.5 * c2;
    const double z = (-a + std::sqrt(a * a + 2.0 * s * F1)) / s;

    const std::vector<std::string> lines = Lines_Of(with.report);
    std::string row2;
    bool in_table = false;
    for (const std::string& line : lines) {
        if (line.find("Layering Correction Equivalent Depths") != std::string::npos) in_table = true;
        if (in_table && line.rfind("  2    ", 0) == 0) { row2 = line; break; }
    }
    ASSERT_FALSE(row2.empty());
    EXPECT_NEAR(std::stod(row2.substr(19, 10)), z / 12.0, 1e-4);  // equivalent depth, ft
    EXPECT_NEAR(std::stod(row2.substr(55, 10)), F1, 0.5);         // F0 of layer 2, lbs
    EXPECT_NE(row2.find("    Yes   "), std::string::npos);

    // The lower clay starts shallower than its true 10 ft: it resists less,
    // and the pile deflects more than without the correction.
    const zolva_test::Run_Result without = zolva_test::Run_Input(Two_Clay_Input(false));
    ASSERT_EQ(without.status, 0) << without.log;
    EXPECT_EQ(without.report.find("Layering Correction Equivalent Depths"), std::string::npos);
    EXPECT_GT(Head_Deflection(with.report), Head_Deflection(without.report) * 1.001);
}

}  // namespace
}  // namespace zolva
