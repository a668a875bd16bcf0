// Sand p-y curves: the Reese sand ("Sand") and the API sand ("API Sand")
// against their formulas written out here from the criteria (wedge and
// flow-around resistance, the A and B coefficients, the four-segment Reese
// curve, the tanh curve with C1, C2, C3 and the default k), static and cyclic,
// level and sloping ground, US customary against SI, printed curves, the
// input and runtime errors, and one whole run through RUR per model.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "soil/soil_internal.h"
#include "tests/test_soil_support.h"

namespace zolva {
namespace {

using namespace soil_test;

// Both scales follow from these two factors: a unit weight and a subgrade modulus k are each a
// force per length cubed, so one constant, about 271.4, turns lb/in³ into kN/m³. A unit weight of
// 60/1728 lb/in³ becomes about 9.43 kN/m³.
constexpr double kN_per_lb = 4.4482216152605e-3;
constexpr double m_per_in = 0.0254;
constexpr double pci_to_kNm3 = kN_per_lb / (m_per_in * m_per_in * m_per_in);
constexpr double Pi = 3.141592653589793;

// ---- The criteria, written out --------------------------------------------------------

// x/b, A cyclic, B cyclic, A static, B static.
const double AB[10][5] = {{0.0, 0.75, 0.53, 2.83, 2.14}, {0.5, 0.93, 0.72, 2.48, 1.83}, {1.0, 1.07, 0.83, 2.11, 1.54},
                          {1.5, 1.11, 0.86, 1.76, 1.27}, {2.0, 1.03, 0.82, 1.48, 1.05}, {2.5, 0.98, 0.77, 1.23, 0.86},
                          {3.0, 0.94, 0.70, 1.06, 0.71}, {4.0, 0.90, 0.55, 0.90, 0.53}, {5.0, 0.88, 0.55, 0.88, 0.50},
                          {6.0, 0.88, 0.55, 0.88, 0.50}};
// Linear interpolation between the two rows that enclose r = x/b, with col from 1 to 4 picking the
// coefficient. For r = 3.5 and col 3 the rows 3.0 and 4.0 give 1.06 + 0.5 * (0.90 - 1.06) = 0.98.
// A negative r would extrapolate from the first two rows.
double AB_At(double r, int col) {
    // This return also bounds the search below: with r under 6.0 the loop must stop at the last
    // row at the latest, while a larger r would run past the table.
    if (r >= 6.0) return AB[9][col];
    int i = 1;
    while (AB[i][0] <= r) ++i;
    return AB[i - 1][col] + (r - AB[i - 1][0]) * (AB[i][col] - AB[i - 1][col]) / (AB[i][0] - AB[i - 1][0]);
}

// Resistance per unit length of the wedge near the surface, with phi in radians. The active
// coefficient ka is an argument because sloping ground needs a different one, and F and G scale
// the terms for slope; both at 1 mean level ground.
double Wedge(double g, double z, double b, double phi, double ka, double F = 1, double G = 1) {
    const double a = phi / 2, be = Pi / 4 + phi / 2, K0 = 0.4;
    return g * z *
           (K0 * z * std::tan(phi) * std::sin(be) * F / (std::tan(be - phi) * std::cos(a)) +
            std::tan(be) / std::tan(be - phi) * (b + z * std::tan(be) * std::tan(a) * G) * G +
            K0 * z * std::tan(be) * (std::tan(phi) * std::sin(be) - std::tan(a)) * F - ka * b);
}
// Resistance of soil flowing round the pile at depth. It takes no slope factors, so the
// sloping-ground test uses it unchanged beside the adjusted wedge.
double Flow(double g, double z, double b, double phi) {
    const double be = Pi / 4 + phi / 2, Ka = std::pow(std::tan(Pi / 4 - phi / 2), 2);
    return Ka * b * g * z * (std::pow(std::tan(be), 8) - 1) + 0.4 * b * g * z * std::tan(phi) * std::pow(std::tan(be), 4);
}

// Reference curve at one depth z. Each quantity is derived on demand from the ones before it: Ps
// gives Pu and Pm, these give the slope m, then the exponent n, the factor C and the end yk of the
// initial line. The depth must be above zero, because at z = 0 both Pu and Pm vanish and n becomes
// 0/0.
struct Reese {
    double phi_deg, g, b, k, z;
    bool cyclic = false;
    // A negative value means that Ps is worked out for level ground; zero or more replaces it.
    double Ps_override = -1;  // the Ps of a sloping-ground case
    double phi() const { return phi_deg * Pi / 180; }
    double Ka() const { return std::pow(std::tan(Pi / 4 - phi() / 2), 2); }
    // The weaker mechanism governs, so the smaller of the two resistances is taken.
    double Ps() const { return Ps_override >= 0 ? Ps_override : std::min(Wedge(g, z, b, phi(), Ka()), Flow(g, z, b, phi())); }
    double A() const { return AB_At(z / b, cyclic ? 1 : 3); }
    double B() const { return AB_At(z / b, cyclic ? 2 : 4); }
    double Pu() const { return A() * Ps(); }
    double Pm() const { return B() * Ps(); }
    // For the fixture's width of 24 in the plateau starts at yu = 0.9 in and the parabola ends at
    // ym = 0.4 in.
    double yu() const { return 3 * b / 80; }
    double ym() const { return b / 60; }
    double m() const { return (Pu() - Pm()) / (yu() - ym()); }
    // This exponent makes the parabola meet the straight line without a kink: the slope of C
    // y^(1/n) at ym is Pm / (n ym), which equals m. Where A = 0.88 and B = 0.50, n is about 1.64.
    double n() const { return Pm() / (m() * ym()); }
    // Chosen so that the parabola passes through the point (ym, Pm).
    double C() const { return Pm() / std::pow(ym(), 1 / n()); }
    double kx() const { return k * z; }
    // Deflection at which the initial line kx y crosses the parabola, from solving kx y = C
    // y^(1/n). A softer kx moves it outwards, possibly past ym or yu.
    double yk() const { return std::pow(C() / kx(), n() / (n() - 1)); }
    // Takes a deflection of zero or more; callers pass the absolute value and compare magnitudes.
    double p(double y) const {
        double p;
        if (y <= yk() && y < ym()) p = kx() * y;
        else if (y <= ym()) p = C() * std::pow(y, 1 / n());
        else if (y <= yu()) p = Pm() + m() * (y - ym());
        else p = Pu();
        // When yk lies beyond ym, the later segments would start above the initial line. The cap
        // keeps the curve on kx y until that line reaches them.
        return std::min(p, kx() * y);
    }
};

// The default k (pci) by friction angle, below or above the water table.
double Default_k(double phi, bool below) {
    // Below 27.6423 degrees the value falls in a straight line to zero at phi = 0, and above 45
    // degrees it stays at the value the polynomial has at 45. For 35 degrees the cubic gives about
    // 85.6 pci, which is the default the fixture's layer gets.
    if (below) {
        if (phi < 27.6423) return 10.206825192482938 * phi / 27.6423;
        if (phi > 45) return 228.76571999999987;
        return 0.0166 * phi * phi * phi - 1.55262 * phi * phi + 58.42955 * phi - 769.18353;
    }
    // The same three ranges for sand above the water table, with a quadratic in the middle: 35
    // degrees gives about 142.5 pci.
    if (phi < 27.6423) return 10.206780684071944 * phi / 27.6423;
    if (phi > 45) return 394.71299999999997;
    return 0.4168 * phi * phi - 8.1254 * phi - 83.664;
}

// Reference for the tanh curve at one depth z, in the same units and with the same leading fields
// as Reese. It also needs z above zero, since pu is zero at the surface and the argument of tanh
// would be 0/0.
struct API {
    double phi_deg, g, b, k, z;
    bool cyclic = false;
    double phi() const { return phi_deg * Pi / 180; }
    double pu(bool* deep = nullptr) const {
        const double a = phi() / 2, be = Pi / 4 + a, K0 = 0.4, Ka = std::pow(std::tan(Pi / 4 - a), 2);
        const double Kp = std::pow(std::tan(be), 2);
        // For phi = 35 degrees the three coefficients come to about C1 = 2.97, C2 = 3.42 and C3 =
        // 53.8.
        const double C1 = std::tan(be) * (Kp * std::tan(a) + K0 * (std::tan(phi()) * std::sin(be) * (1 + 1 / std::cos(a)) - std::tan(a)));
        const double C2 = Kp - Ka, C3 = Kp * Kp * (Kp + K0 * std::tan(phi())) - Ka;
        // On level ground these two expressions are algebraically the same as Wedge and Flow. The
        // shallow one grows with z squared and the deep one with z, so they cross at z = (C3 - C2)
        // b / C1, about 407 in for phi = 35 degrees and b = 24 in.
        const double s = (C1 * z + C2 * b) * g * z, d = C3 * b * g * z;
        if (deep) *deep = d < s;
        return std::min(s, d);
    }
    // The static factor falls from 3 at the surface and reaches its floor of 0.9 at z = 2.625 b,
    // or 63 in for a width of 24 in.
    double A() const { return cyclic ? 0.9 : std::max(0.9, 3 - 0.8 * z / b); }
    // The slope at y = 0 is k z whatever A and pu are, and the curve approaches A pu without a
    // separate plateau.
    double p(double y) const { return A() * pu() * std::tanh(k * z * y / (A() * pu())); }
};

// ---- Fixture: one sand layer from the pile head to 600 in, nodes every 10 in -----------

class PYSand : public ::testing::Test {
protected:
    Captured_Streams streams;
    // Held in US customary units whichever system a test runs in: degrees, lb/in³, inches and
    // lb/in³. A test that wants another friction angle must assign phi before it calls Build,
    // which copies the value into the layer.
    double phi = 35, g = 60.0 / 1728.0, b = 24, k = 80;
    void SetUp() override { Build(1, Sand); }
    // Starts from a reset soil state, so a test may call it repeatedly. Units 2 converts the US
    // values on the way in. A negative k_top or k_bottom stands for the fixture's k, while zero is
    // passed through, because a zero k in the layer is what asks for the default.
    void Build(int units, int code, double k_top = -1, double k_bottom = -1) {
        const double L = units == 2 ? m_per_in : 1.0;
        const double W = units == 2 ? pci_to_kNm3 : 1.0;
        Reset_Soil_State(b * L, units);
        Add_Layer(code, 0, 600 * L);
        Set_Prop(ProfPhi, 1, phi, phi);
        Set_Prop(ProfGamma, 1, g * W, g * W);
        LayerKTop(1) = (k_top < 0 ? k : k_top) * W;
        LayerKBottom(1) = (k_bottom < 0 ? k : k_bottom) * W;
        PileLength = 600 * L;
        // Sixty increments give 61 nodes, so node n lies at 10 (n - 1) in: node 11 at 100 in, node
        // 61 at the tip. The nodes must exist before they are assigned to the layer.
        Set_Nodes(60, 600 * L);
        Assign_Nodes_To_Layers();
    }
    // Returns the points of all printed curves in one run, 17 to a curve, so callers index curve c
    // and point j as 17 c + j.
    std::vector<Plot_Point> Print(std::initializer_list<double> depths, double factor = 1.0) {
        Run_Print_Pass(depths, factor, 0);
        return Line8_Points(streams.plot());
    }
    // The program yields a secant modulus, so multiplying by y recovers the soil reaction. The
    // sign follows y.
    double Reaction(int node, double y) { return Node_Es_At(node, y) * y; }
};

TEST(SandCurveFits, TableInterpolationAndPolynomialFits) {
    Reset_Soil_State();
    const auto& t = Sand_AB_Table;
    struct Case { double r; double a_static, b_cyclic; };
    // The expected numbers can be checked by hand: 0.25 is halfway between 2.83 and 2.48, giving
    // 2.655; 9.0 holds the last row; -0.5 extends the first interval backwards, giving 2.83 + 0.35
    // = 3.18 and 0.53 - 0.19 = 0.34.
    const Case cases[] = {{0.0, 2.83, 0.53}, {0.25, 2.655, 0.625}, {1.5, 1.76, 0.86}, {3.5, 0.98, 0.625},
                          {6.0, 0.88, 0.55}, {9.0, 0.88, 0.55}, {-0.5, 3.18, 0.34}};
    for (const Case& c : cases) {
        double x = c.r * 20.0, b = 20.0;
        EXPECT_NEAR(fn_Coef_vs_xOverB(x, b, t.A_Static, t.xOverB), c.a_static, 1e-12) << c.r;
        EXPECT_NEAR(fn_Coef_vs_xOverB(x, b, t.B_Cyclic, t.xOverB), c.b_cyclic, 1e-12) << c.r;
    }
    // The polynomial fits follow the table within a tenth and are flat beyond x/b = 4.5.
    for (int i = 1; i <= 8; ++i) {
        // The fits are separate from the table, so only closeness is asked. At x/b = 0 the static
        // fits give 2.864 and 2.232 against 2.83 and 2.14 in the table, which uses most of the
        // tolerance for B.
        double A, B;
        Compute_Sand_A_B_Factors(t.xOverB(i) * 10.0, 10.0, false, A, B);
        EXPECT_NEAR(A, t.A_Static(i), 0.1) << i;
        EXPECT_NEAR(B, t.B_Static(i), 0.1) << i;
        Compute_Sand_A_B_Factors(t.xOverB(i) * 10.0, 10.0, true, A, B);
        EXPECT_NEAR(A, t.A_Cyclic(i), 0.1) << i;
        EXPECT_NEAR(B, t.B_Cyclic(i), 0.1) << i;
    }
    double A, B;
    // x/b = 5 lies on the flat part, where the constants are returned as such and can be compared
    // exactly.
    Compute_Sand_A_B_Factors(50.0, 10.0, false, A, B);
    EXPECT_EQ(A, 0.88);
    EXPECT_EQ(B, 0.5);
    Compute_Sand_A_B_Factors(50.0, 10.0, true, A, B);
    EXPECT_EQ(B, 0.55);
    Compute_Sand_A_B_Factors(0.0, 10.0, false, A, B);
    EXPECT_DOUBLE_EQ(A, 2.8640755231);
    EXPECT_DOUBLE_EQ(B, 2.231503527);
    EXPECT_EQ(i_Error_Code, 0);
}

TEST(SandCurveFits, AZeroWidthIsARuntimeErrorNotADivision) {
    Captured_Streams streams;
    Reset_Soil_State();
    double x = 10.0, b = 0.0;
    EXPECT_EQ(fn_Coef_vs_xOverB(x, b, Sand_AB_Table.A_Static, Sand_AB_Table.xOverB), 0.0);
    // Codes carry the kind of error: runtime errors are 200 plus the printed number, so 254
    // appears as No. 54, and input errors are 100 plus theirs, so 133 appears as No. 33.
    EXPECT_EQ(i_Error_Code, 254);
    // Cleared so that the second call has to raise the error itself.
    i_Error_Code = 0;
    // Started at 1 so that the zero found afterwards must have been written by the call.
    double A = 1, B = 1;
    Compute_Sand_A_B_Factors(10.0, 0.0, true, A, B);
    EXPECT_EQ(i_Error_Code, 254);
    EXPECT_EQ(A, 0.0);
    EXPECT_NE(streams.report().find("**** Runtime Error No. 54 ****"), std::string::npos);
}

TEST(SandCurveFits, DefaultSubgradeModulus) {
    Captured_Streams streams;
    Reset_Soil_State();
    struct Case { double phi; double gamma_pcf; };
    // The angles 25, 35 and 50 degrees fall in the linear, the polynomial and the constant range,
    // each with a light and a heavy unit weight.
    for (const Case c : {Case{25, 120}, Case{25, 60}, Case{35, 60}, Case{35, 120}, Case{50, 60}, Case{50, 120}}) {
        // The unit weight decides which formula applies. The limit of 0.045 lb/in³ is 77.76 pcf,
        // so 60 pcf counts as submerged and 120 pcf does not.
        const bool below = c.gamma_pcf / 1728.0 <= 0.045;
        const double us = fn_API_Sand_Default_k(c.phi * Pi / 180, c.gamma_pcf / 1728.0, 1);
        EXPECT_NEAR(us, Default_k(c.phi, below), 1e-9) << c.phi << " " << c.gamma_pcf;
        const double si = fn_API_Sand_Default_k(c.phi * Pi / 180, c.gamma_pcf / 1728.0 * pci_to_kNm3, 2);
        EXPECT_NEAR(si / pci_to_kNm3, us, 1e-6 * us) << c.phi;
    }
    EXPECT_NEAR(fn_API_Sand_Default_k(25 * Pi / 180, 0.07, 1), 10.206780684071944 * 25 / 27.6423, 1e-9);
    // Unit codes 4 and 3 both return zero, but only 3 raises an error here. The quiet one has to
    // be called first, while the error code is still clear.
    EXPECT_EQ(fn_API_Sand_Default_k(0.6, 0.03, 4), 0.0);
    EXPECT_EQ(i_Error_Code, 0);
    EXPECT_EQ(fn_API_Sand_Default_k(0.6, 0.03, 3), 0.0);
    EXPECT_EQ(i_Error_Code, 213);
    EXPECT_NE(streams.messages().find("**** Runtime Error No. 13 ****"), std::string::npos);
}

// ---- Reese sand ----------------------------------------------------------------------

TEST_F(PYSand, SecantModulusFollowsTheFourSegmentCurveStaticAndCyclic) {
    for (bool cyclic : {false, true}) {
        Build(1, Sand);
        b_CyclicLoading = cyclic;
        // Depths of 30, 100 and 300 in, thus x/b of 1.25, about 4.17 and 12.5: between table rows
        // twice and beyond the table once.
        for (int node : {4, 11, 31}) {
            Reese r{phi, g, b, k, 10.0 * (node - 1), cyclic};
            // Deflections on every segment: initial line, parabola, straight line, plateau.
            for (double y : {0.2 * r.yk(), 0.5 * (r.yk() + r.ym()), r.ym(), 0.5 * (r.ym() + r.yu()), 2 * r.yu(), 10.0}) {
                EXPECT_NEAR(Reaction(node, y), r.p(y), 1e-9 * r.Pu()) << node << " " << y << " " << cyclic;
            }
            // Ten inches is far past yu = 0.9 in, so the full resistance must be reached at each
            // of these depths.
            EXPECT_NEAR(Reaction(node, 10.0), r.Pu(), 1e-9 * r.Pu());
        }
    }
    // At zero deflection the modulus is k z, without multipliers.
    Build(1, Sand);
    // No deflection has been set since the rebuild, so the nodes get the initial modulus: 80 * 100
    // = 8000 lb/in² at node 11 and nothing at the surface, where the depth is zero.
    Compute_PY_Curves_At_Nodes();
    EXPECT_DOUBLE_EQ(Es_Node(11), k * 100.0);
    EXPECT_DOUBLE_EQ(Es_Node(1), 0.0);
}

TEST_F(PYSand, TheSameCurveInSIUnits) {
    const double ys[] = {0.0, 0.05, 0.3, 0.7, 3.0};
    for (bool cyclic : {false, true}) {
        // A zero here makes both passes find the default k themselves, so its conversion to SI is
        // tested along with the curve.
        for (double ktop : {k, 0.0}) {  // given k and the default k
            double es[2][5];
            for (int pass = 0; pass < 2; ++pass) {
                // Pass 0 builds in unit system 1 and pass 1 in system 2; the deflections are
                // converted to match, so both passes describe the same physical state.
                Build(pass + 1, Sand, ktop, ktop);
                b_CyclicLoading = cyclic;
                for (int j = 0; j < 5; ++j) {
                    Y_Node(21) = ys[j] * (pass ? m_per_in : 1.0);
                    Compute_PY_Curves_At_Nodes();
                    ASSERT_EQ(i_Error_Code, 0);
                    // A modulus is force per length squared, so the SI result should be the US one
                    // times about 6.895, unlike k, which scales with length cubed.
                    es[pass][j] = Es_Node(21);
                }
            }
            for (int j = 0; j < 5; ++j)
                EXPECT_NEAR(es[1][j], es[0][j] * kN_per_lb / (m_per_in * m_per_in), 1e-6 * es[1][j]) << j;
        }
    }
}

// Compares the plateau for both directions of movement, because on a slope the resistance depends
// on the sign of the deflection.
TEST_F(PYSand, SlopingGroundUsesTheWedgeWithItsSlopeFactors) {
    const double t = 10 * Pi / 180;
    EffectiveSlope = GroundSlope = t;
    const double z = 20.0;  // node 3: the wedge controls
    const double ph = phi * Pi / 180, be = Pi / 4 + ph / 2;
    // D stays at or above zero only while the slope is no steeper than the friction angle; beyond
    // that the square root below has no real value. Here it is about 0.299, which makes kaw about
    // 0.282 against 0.271 for level ground.
    const double D = std::cos(t) * std::cos(t) - std::cos(ph) * std::cos(ph);
    const double kaw = std::cos(t) * (std::cos(t) - std::sqrt(D)) / (std::cos(t) + std::sqrt(D));
    // T is about 0.339, so S is 1.339 for positive and 0.661 for negative deflection.
    const double T = std::tan(t) * std::tan(be);
    for (double sign : {1.0, -1.0}) {
        const double S = sign > 0 ? 1 + T : 1 - T;
        double F, G;
        // For positive deflection this gives F of about 0.873 and G of about 0.747, which weaken
        // the wedge; the other branch gives about 2.148 and 2.024, which strengthen it.
        if (S > 1) { const double tt = T / S; G = 1 / S; F = 4 * tt * tt * tt - 3 * tt * tt + 1; }
        else { G = (1 + T) / S; F = 1 + 3 * T / (S * (1 + T)); }
        Reese r{phi, g, b, k, z};
        r.Ps_override = std::min(Wedge(g, z, b, ph, kaw, F, G), Flow(g, z, b, ph));
        // A deflection of 20 in is on the plateau, so only Pu is compared. The absolute value is
        // needed because the reaction takes the sign of y.
        EXPECT_NEAR(std::fabs(Reaction(3, sign * 20.0)), r.Pu(), 1e-9 * r.Pu()) << sign;
    }
    // Two printed curves per depth, marked by direction.
    const auto pts = Print({20.0, 100.0});
    // Two depths, two directions each and 17 points per curve make 68 points, and the last curve
    // is number 4.
    EXPECT_EQ(pts.size(), 4u * 17u);
    EXPECT_NE(streams.plot().find("Line 7:  (-) Reese sand p-y curve depth (in), no. p-y points on curve no. 4"),
              std::string::npos);
    EXPECT_NE(streams.report().find("=     Negative"), std::string::npos);
}

TEST_F(PYSand, PrintedCurvesLieOnTheFormula) {
    for (bool cyclic : {false, true}) {
        Build(1, Sand);
        b_CyclicLoading = cyclic;
        // Opened inside the loop so that each pass counts the points and searches the text of its
        // own printout.
        Captured_Streams local;
        int n = 0;
        for (double d : {40.0, 120.0, 360.0}) PYOutputDepthRec(++n).Depth = d;
        i_Num_PY_Output_Depths = n;
        // Printing is switched on just for this call and off again before the first assertion that
        // could leave the test early.
        ib_PrintPYCurves = 1;
        Compute_PY_Curves_At_Output_Depths(0);
        ib_PrintPYCurves = 0;
        ASSERT_EQ(i_Error_Code, 0);
        const auto pts = Line8_Points(local.plot());
        ASSERT_EQ(pts.size(), 51u);
        const double depths[] = {40.0, 120.0, 360.0};
        for (int c = 0; c < 3; ++c) {
            Reese r{phi, g, b, k, depths[c], cyclic};
            for (int j = 0; j < 17; ++j) {
                const Plot_Point& pt = pts[std::size_t(17 * c + j)];
                // The formula is evaluated at the printed deflection, so the test does not depend
                // on how the points are spaced along the curve.
                EXPECT_NEAR(pt.p, r.p(pt.y), 1e-6 * r.Pu()) << c << " " << j;
                if (j > 0) {
                    // Equal neighbours are accepted: the deflections may repeat but must not go
                    // backwards.
                    EXPECT_GE(pt.y, pts[std::size_t(17 * c + j - 1)].y);
                }
            }
            EXPECT_NEAR(pts[std::size_t(17 * c + 16)].p, r.Pu(), 1e-6 * r.Pu());
        }
        const std::string rep = local.report();
        EXPECT_NE(rep.find(cyclic ? "p-y Curve in Sand for Cyclic Loading Conditions Computed Using Reese Criteria"
                                  : "p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria"),
                  std::string::npos);
        EXPECT_NE(rep.find("This curve has the normal shape where Yk < Ym < Yu."), std::string::npos);
        EXPECT_NE(rep.find("Maximum Es value"), std::string::npos);
        EXPECT_NE(rep.find("lb/in/in"), std::string::npos);
        EXPECT_NE(local.plot().find("Line 8(17): y(in), p(lb/in), for sand"), std::string::npos);
        // The layer was given its k, so the note about default values must be absent.
        EXPECT_EQ(rep.find("internal default values of k"), std::string::npos);
    }
}

// A zero k at the top selects the default for the whole Reese layer, even with 50 at the bottom,
// and the stored bottom value is then zero too. A zero at the bottom alone is an ordinary end
// value for interpolation.
TEST_F(PYSand, DefaultKIsUsedAndNotedAndAZeroBottomKIsInterpolated) {
    Build(1, Sand, 0.0, 50.0);
    Reese r{phi, g, b, Default_k(phi, true), 200.0};
    EXPECT_NEAR(Reaction(21, 0.3), r.p(0.3), 1e-9 * r.Pu());
    EXPECT_EQ(LayerKTop(1), 0.0);
    EXPECT_EQ(LayerKBottom(1), 0.0);
    Print({200.0});
    EXPECT_NE(streams.report().find("The above p-y curve was computed using internal default values of k."),
              std::string::npos);
    // k from 100 at the top falling to 0 at the bottom: 2/3 of 100 at 200 in.
    Build(1, Sand, 100.0, 0.0);
    Reese h{phi, g, b, 100.0 * 400.0 / 600.0, 200.0};
    // At 0.01 in the point is still on the initial line, so the reaction, about 66.7 * 200 * 0.01
    // = 133 lb/in, depends directly on the interpolated k.
    EXPECT_NEAR(Reaction(21, 0.01), h.p(0.01), 1e-9 * h.Pu());
}

TEST_F(PYSand, WarningsForUnusualFrictionAngles) {
    phi = 19;
    Build(1, Sand, 0.0, 0.0);
    Compute_PY_Curves_At_Nodes();
    EXPECT_EQ(i_Error_Code, 0);
    // Each of the 61 nodes raises both warnings once, and the calculation still finishes without
    // an error.
    EXPECT_EQ(Warning_Count(302), 61);
    EXPECT_EQ(Warning_Count(3020), 61);
    EXPECT_NE(streams.messages().find("An unreasonable value for friction angle was input for a Reese sand layer. "),
              std::string::npos);
}

// Three failures in turn, each after a fresh Build: a zero friction angle, a slope one degree
// steeper than the friction angle, and a modulus that is not a number.
TEST_F(PYSand, ErrorsOfTheReeseSand) {
    phi = 0;
    Build(1, Sand);
    Compute_PY_Curves_At_Nodes();
    EXPECT_EQ(i_Error_Code, 108);
    EXPECT_NE(streams.messages().find("**** Input Data Error No. 8 ****"), std::string::npos);

    phi = 35;
    Build(1, Sand);
    Captured_Streams slope;
    EffectiveSlope = GroundSlope = 36 * Pi / 180;
    Compute_PY_Curves_At_Nodes();
    EXPECT_EQ(i_Error_Code, 109);
    EXPECT_NE(slope.report().find("Reese sand criteria for layer 1."), std::string::npos);
    EXPECT_NE(slope.report().find("and is greater than the sand's friction angle of 35.00 degrees. "), std::string::npos);

    Build(1, Sand);
    Captured_Streams nan;
    // Two modifier rows span the layer from 0 to 600 in. The y multiplier of zero combined with a
    // deflection of 0.5 in leads to the undefined modulus that error 231 reports.
    b_UsePYModifiers = true;
    i_Num_PY_Modifier_Rows = 2;
    XPYMod(1) = 0;
    XPYMod(2) = 600;
    PMult(1) = PMult(2) = 1.0;
    YMult(1) = YMult(2) = 0.0;
    Y_Node.fill(0.5);
    Compute_PY_Curves_At_Nodes();
    EXPECT_EQ(i_Error_Code, 231);
    EXPECT_NE(nan.report().find("The computed value of soil modulus computed in Reese Sand is not-a-number for "),
              std::string::npos);
    // The switch belongs to the program's state and not to the fixture, so it is turned off before
    // the test ends.
    b_UsePYModifiers = false;
}

// ---- API sand ------------------------------------------------------------------------

TEST_F(PYSand, APISandFollowsTheTanhCurveStaticAndCyclic) {
    for (bool cyclic : {false, true}) {
        Build(1, APISand);
        b_CyclicLoading = cyclic;
        // Depths of 20, 100 and 400 in. Under static loading A is 3 - 0.8 * 20 / 24 = 2.33 at the
        // first and the floor of 0.9 at the other two.
        for (int node : {3, 11, 41}) {
            API a{phi, g, b, k, 10.0 * (node - 1), cyclic};
            for (double y : {0.01, 0.1, 0.5, 2.0})
                EXPECT_NEAR(Reaction(node, y), a.p(y), 1e-9 * a.pu()) << node << " " << y;
        }
    }
    // Cyclic: A = 0.9; static at the surface A = 3, deep A = 0.9.
    API surface{phi, g, b, k, 1e-3}, deep{phi, g, b, k, 400};
    // The depth is 0.001 in and not zero, so A misses 3 by about 0.00003, within the tolerance.
    EXPECT_NEAR(surface.A(), 3.0, 1e-4);
    EXPECT_EQ(deep.A(), 0.9);
    Build(1, APISand);
    Compute_PY_Curves_At_Nodes();
    EXPECT_DOUBLE_EQ(Es_Node(11), k * 100.0);
    EXPECT_NEAR(Reaction(1, 1.0), 0.0, 1e-12);  // no resistance at the ground surface
}

TEST_F(PYSand, APISandInSIAndWithTheDefaultK) {
    for (double ktop : {k, 0.0}) {
        double es[2][4];
        const double ys[] = {0.0, 0.02, 0.4, 3.0};
        for (int pass = 0; pass < 2; ++pass) {
            Build(pass + 1, APISand, ktop, ktop);
            for (int j = 0; j < 4; ++j) {
                Y_Node(21) = ys[j] * (pass ? m_per_in : 1.0);
                Compute_PY_Curves_At_Nodes();
                ASSERT_EQ(i_Error_Code, 0);
                es[pass][j] = Es_Node(21);
            }
        }
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(es[1][j], es[0][j] * kN_per_lb / (m_per_in * m_per_in), 1e-6 * es[1][j]);
    }
    // The loop above compares the two unit systems with each other; this part ties the default-k
    // result to the formula as well, with about 85.6 pci at 200 in.
    Build(1, APISand, 0.0, 0.0);
    API a{phi, g, b, Default_k(phi, true), 200.0};
    EXPECT_NEAR(Reaction(21, 0.3), a.p(0.3), 1e-9 * a.pu());
    // Generic units cannot give a default k.
    Build(1, APISand, 0.0, 0.0);
    // Changed after Build, which converts for system 2 only, so the layer keeps its US values and
    // just the unit code differs.
    iunits = 3;
    Compute_PY_Curves_At_Nodes();
    EXPECT_EQ(i_Error_Code, 213);
}

TEST_F(PYSand, APISandTakesTheDefaultKWhereTheLayersKFallsToZero) {
    // k 80 pci at the top, 0 at the bottom: 40 pci half way down; at the
    // bottom (the pile tip) the interpolated 0 gives way to the default.
    Build(1, APISand, 80.0, 0.0);
    Compute_PY_Curves_At_Nodes();  // deflection 0: the modulus is k x
    ASSERT_EQ(i_Error_Code, 0);
    // Halfway down, k is 40 pci and the modulus 40 * 300 = 12000 lb/in². At the tip the default of
    // about 85.6 pci gives roughly 51370, where the interpolated k would have given zero.
    EXPECT_NEAR(Es_Node(31), 40.0 * 300.0, 1e-9);
    EXPECT_NEAR(Es_Node(61), Default_k(phi, true) * 600.0, 1e-9);
    API a{phi, g, b, Default_k(phi, true), 600.0};
    // At 600 in the deep resistance is the smaller one, since the two expressions cross near 407
    // in.
    EXPECT_NEAR(Reaction(61, 0.3), a.p(0.3), 1e-9 * a.pu());
    // The default is applied at the point being computed and is not written back, in contrast to
    // the Reese layer with a zero k at its top.
    EXPECT_DOUBLE_EQ(LayerKTop(1), 80.0);  // the layer keeps its own values
    EXPECT_DOUBLE_EQ(LayerKBottom(1), 0.0);
}

TEST_F(PYSand, APISandPrintedCurveEndsAtSixteenSteps) {
    Build(1, APISand, 0.0, 0.0);
    const auto pts = Print({120.0});
    ASSERT_EQ(i_Error_Code, 0);
    ASSERT_EQ(pts.size(), 17u);
    API a{phi, g, b, Default_k(phi, true), 120.0};
    // With this step the argument of tanh grows by pi/8 per point and ends at 2 pi, where tanh is
    // about 0.999993, so the last point practically shows the full resistance.
    const double dy = Pi / 8 * a.A() * a.pu() / (a.k * 120.0);
    for (int j = 0; j < 17; ++j) {
        EXPECT_NEAR(pts[std::size_t(j)].y, j * dy, 1e-6 * 16 * dy) << j;
        EXPECT_NEAR(pts[std::size_t(j)].p, a.p(j * dy), 1e-6 * a.pu()) << j;
    }
    const std::string rep = streams.report();
    EXPECT_NE(rep.find("p-y Curve Computed Using API Sand Criteria for Static Loading"), std::string::npos);
    EXPECT_NE(rep.find("The above p-y curve was computed using the internal default value of k."), std::string::npos);
    EXPECT_NE(streams.plot().find("Line 7:  API sand p-y curve depth (in), no. p-y points on curve no. 1"),
              std::string::npos);
    EXPECT_NE(streams.plot().find("Line 8(1): y(in), p(lb/in), for API sand"), std::string::npos);
}

// A depth above the ground surface gets a record with no points, and the next curve must still be
// labelled with its own depth and not the skipped one.
TEST_F(PYSand, PrintedCurvesCarryTheirOwnDepthAfterADepthAboveTheGroundIsSkipped) {
    for (int code : {Sand, APISand}) {
        // Ground surface 24 in below the pile head; the first output depth lies above it.
        Reset_Soil_State(b);
        Add_Layer(code, 24, 600);
        Set_Prop(ProfPhi, 1, phi, phi);
        Set_Prop(ProfGamma, 1, g, g);
        LayerKTop(1) = LayerKBottom(1) = k;
        PileLength = 600;
        Set_Nodes(60, 600);
        Assign_Nodes_To_Layers();
        Captured_Streams s;
        // With the ground at 24 in, 12 in lies in the air, while 124 in is 100 in below the
        // surface.
        Run_Print_Pass({12.0, 124.0}, 1.0, 0);
        ASSERT_EQ(i_Error_Code, 0) << code;
        const auto lines = Lines_Of(s.plot());
        // Checked with an assertion that ends the test, because the lines are indexed next.
        ASSERT_GE(lines.size(), 3u) << code;
        EXPECT_EQ(lines[1].substr(0, 20), "  0.1200000E+02    0") << code;  // the skipped depth
        EXPECT_EQ(lines[2].substr(0, 15), "  0.1240000E+03") << code;      // the curve's own depth
        EXPECT_EQ(lines[2].substr(119, 9), "Line 7:  ") << code;
        EXPECT_EQ(Line8_Points(s.plot()).size(), 17u) << code;
    }
}

TEST_F(PYSand, APISandErrors) {
    // A zero friction angle at the first node is let through; at the second it is an error.
    Build(1, APISand);
    Set_Prop(ProfPhi, 1, 0.0, 0.0);
    // Shrinks the layer to its first node and calls the model directly, so that no second node is
    // reached. Assigning the nodes again afterwards restores the full range, and the same zero
    // angle then gives error 101.
    i_TopNodeInLayer(1) = 1;
    i_BottomNodeInLayer(1) = 1;
    i_Layer_First_Node = 1;
    i_Layer_Last_Node = 1;
    int L = 1;
    Compute_PY_API_Sand(L);
    EXPECT_EQ(i_Error_Code, 0);
    Assign_Nodes_To_Layers();
    Compute_PY_Curves_At_Nodes();
    EXPECT_EQ(i_Error_Code, 101);
    EXPECT_NE(streams.report().find("curve using the API sand criteria for layer 1."), std::string::npos);

    Build(1, APISand);
    // The slope of 40 degrees exceeds the friction angle of 35, which has its own code for API
    // sand, 102 where Reese sand gives 109.
    EffectiveSlope = GroundSlope = 40 * Pi / 180;
    Compute_PY_Curves_At_Nodes();
    EXPECT_EQ(i_Error_Code, 102);

    phi = 50;
    Build(1, APISand, 0.0, 0.0);
    Compute_PY_Curves_At_Nodes();
    // As with the Reese layer, both warnings come once from each of the 61 nodes.
    EXPECT_EQ(Warning_Count(303), 61);
    EXPECT_EQ(Warning_Count(3030), 61);
}

// A friction angle of 90 degrees or more turns the passive wedge over (tan of
// 45 + phi/2 changes sign): no curve exists, and the point is input error 33
// naming the layer, in compute and print mode alike, before any value that is
// not a number is formed. Just below 90 degrees the curve is finite.
TEST_F(PYSand, FrictionAnglesThatNoCurveCanUseAreInputError33) {
    // One bad angle for one model, with the two pieces of text the message must contain: the
    // criteria with the layer number, and the angle with two decimals.
    struct Case {
        int code;
        double phi;
        const char* criteria;
        const char* angle;
    };
    const Case cases[] = {
        {Sand, 90.0, "Reese sand criteria for layer 1.", "is 90.00 degrees."},
        {Sand, 99.0, "Reese sand criteria for layer 1.", "is 99.00 degrees."},
        {Sand, 250.0, "Reese sand criteria for layer 1.", "is 250.00 degrees."},
        {APISand, 90.0, "API sand criteria for layer 1.", "is 90.00 degrees."},
        {APISand, 99.0, "API sand criteria for layer 1.", "is 99.00 degrees."},
        {APISand, 250.0, "API sand criteria for layer 1.", "is 250.00 degrees."},
    };
    for (const Case& c : cases) {
        // Computing at nodes and printing at output depths are separate ways into the model, so
        // each angle goes through both.
        for (bool print : {false, true}) {
            SCOPED_TRACE(std::string(c.criteria) + " " + c.angle + (print ? " printed" : " computed"));
            phi = c.phi;
            Build(1, c.code);
            Captured_Streams s;
            if (print) Print({120.0});
            else Compute_PY_Curves_At_Nodes();
            EXPECT_EQ(i_Error_Code, 133);
            for (const std::string& text : {s.report(), s.messages()}) {
                EXPECT_NE(text.find("**** Input Data Error No. 33 ****"), std::string::npos);
                EXPECT_NE(text.find(c.criteria), std::string::npos);
                EXPECT_NE(text.find(std::string("Problem:  The friction angle at this depth ") + c.angle), std::string::npos);
            }
            EXPECT_EQ(s.report().find("NaN"), std::string::npos);
            // The error must come before the first point is written, leaving no partial curve in
            // the plot output.
            EXPECT_EQ(Line8_Points(s.plot()).size(), 0u);
        }
    }
    // Just below 90 degrees both curves are finite everywhere.
    for (int code : {Sand, APISand}) {
        // At 89.9 degrees the wedge angle is 89.95 degrees, so its tangent is large but finite and
        // still positive.
        phi = 89.9;
        Build(1, code);
        Y_Node.fill(0.5);
        Compute_PY_Curves_At_Nodes();
        EXPECT_EQ(i_Error_Code, 0) << code;
        for (int node = 1; node <= 61; ++node) EXPECT_TRUE(std::isfinite(Es_Node(node))) << code << " node " << node;
    }
    // API sand lets a friction angle of 0 through at the layer's first point,
    // but not a negative one.
    for (double first : {0.0, -5.0}) {
        phi = 35;
        Build(1, APISand);
        Set_Prop(ProfPhi, 1, first, first);
        // Limits the calculation to the first node, the one place where a zero angle is tolerated.
        i_Layer_First_Node = i_Layer_Last_Node = 1;
        int L = 1;
        Compute_PY_API_Sand(L);
        EXPECT_EQ(i_Error_Code, first < 0 ? 133 : 0) << first;
    }
}

// ---- Whole runs through RUR ---------------------------------------------------------------

std::string Example(const std::string& name) {
    return zolva_test::Read_File(std::string(ZOLVA_SOURCE_DIR) + "/examples/" + name);
}

// The node records "Line 10" of load case n: depth (ft), y, slope, M, V, p, EI.
std::vector<std::array<double, 7>> Case_Nodes(const std::string& plot, int n) {
    std::vector<std::array<double, 7>> out;
    int current = 0;
    for (const std::string& line : Lines_Of(plot)) {
        // A label of eight characters at column 119 needs 127 columns; comparing past the end of a
        // shorter line would throw.
        if (line.size() < 127) continue;
        if (line.compare(119, 8, "Line 9a:") == 0) current = std::stoi(line.substr(0, 5));
        else if (line.compare(119, 8, "Line 10(") == 0 && current == n) {
            std::array<double, 7> r{};
            for (int k = 0; k < 7; ++k) r[std::size_t(k)] = std::stod(line.substr(std::size_t(15 * k), 15));
            out.push_back(r);
        }
    }
    return out;
}

// Swaps the soil section of an input for one layer. The text from "SOIL LAYERS" up to, but not
// including, "LOADING" is replaced, so both headings must be present in that order, and layer must
// end with a line break. The input is taken by value, so the caller's copy stays as it was.
std::string With_Soil(std::string in, const std::string& layer) {
    const std::size_t a = in.find("SOIL LAYERS"), e = in.find("LOADING");
    return in.replace(a, e - a, "SOIL LAYERS\n1\n" + layer);
}

TEST(PYSandRuns, APISandExampleConvergesWithReactionsOnTheCurve) {
    zolva_test::Temp_Dir dir;
    const auto r = zolva_test::Run_Input(Example("pipe_api_sand_uscs.in"));
    ASSERT_EQ(r.status, 0) << r.log;
    for (int n : {1, 2}) {
        const auto nodes = Case_Nodes(r.plot, n);
        ASSERT_EQ(nodes.size(), 101u);
        double pmax = 0;
        for (const auto& v : nodes) pmax = std::max(pmax, std::fabs(v[5]));
        // The tolerance below is a fraction of pmax; with no reaction at all it would be zero and
        // the comparison would say little.
        ASSERT_GT(pmax, 0.0);
        for (const auto& v : nodes) {
            API a{35, 60.0 / 1728.0, 24, Default_k(35, true), v[0]};
            // The formula divides by a resistance of zero at the surface, so the expected reaction
            // there is given directly.
            const double expected = v[0] < 1e-10 ? 0.0 : a.p(std::fabs(v[1]));
            EXPECT_NEAR(std::fabs(v[5]), expected, 1e-3 * pmax) << n << " depth " << v[0];
        }
    }
}

TEST(PYSandRuns, ReeseSandConvergesWithReactionsOnTheCurve) {
    zolva_test::Temp_Dir dir;
    // The first line of a layer holds the model code and its top and bottom depth; 6 is Reese sand
    // and 7 API sand. The two lines after it give unit weight, friction angle and k at the top and
    // at the bottom.
    std::string in = With_Soil(Example("pipe_api_sand_uscs.in"), "6 0 70\n60 35 80\n60 35 80\n");
    const std::size_t at = in.find("ConvergenceTolerance\n0.00001");
    ASSERT_NE(at, std::string::npos);
    // The count of 28 is the length of the text searched for above, a heading of 20 characters, a
    // line break and "0.00001". The three must be changed together.
    in.replace(at, 28, "ConvergenceTolerance\n1E-7");
    const auto r = zolva_test::Run_Input(in);
    ASSERT_EQ(r.status, 0) << r.log;
    const auto nodes = Case_Nodes(r.plot, 1);
    ASSERT_EQ(nodes.size(), 101u);
    double pmax = 0;
    for (const auto& v : nodes) pmax = std::max(pmax, std::fabs(v[5]));
    for (const auto& v : nodes) {
        Reese s{35, 60.0 / 1728.0, 24, 80, v[0]};
        // The zero deflection modulus is not compared here; each node's printed deflection is put
        // through the formula, and the surface node is again taken as zero.
        const double expected = v[0] < 1e-10 ? 0.0 : s.p(std::fabs(v[1]));
        EXPECT_NEAR(std::fabs(v[5]), expected, 1e-3 * pmax) << "depth " << v[0];
    }
}


// The run of a sand layer of 99 degrees ends with input error 33 naming the
// layer, not with a curve of NaN and every case blamed on its thrust
// (runtime error 96); with the layering correction on, the layer is refused
// as read, before the correction or any curve is formed.
TEST(PYSandRuns, AFrictionAngleOf99DegreesEndsTheRunWithInputError33) {
    zolva_test::Temp_Dir dir;
    const std::string base = Example("pipe_api_sand_uscs.in");
    struct Case {
        const char* name;
        std::string input;
        const char* criteria;
    };
    // Built in steps from a valid layer of API sand: the layer count becomes 2, a Reese layer of
    // 99 degrees is inserted in front of "LOADING", and the correction is switched on. The
    // replaced lengths 14 and 17 match the quoted texts, and the 0 makes the middle step a pure
    // insertion.
    std::string corrected = With_Soil(base, "7 0 20\n60 35 0\n60 35 0\n");
    corrected.replace(corrected.find("SOIL LAYERS\n1\n"), 14, "SOIL LAYERS\n2\n");
    corrected.replace(corrected.find("LOADING"), 0, "6 20 70\n60 99 80\n60 99 80\n");
    corrected.replace(corrected.find("ComputeEIOnly NO\n"), 17, "ComputeEIOnly NO\nUseLayeringCorrection YES\n");
    const Case cases[] = {
        {"API sand", With_Soil(base, "7 0 70\n60 99 0\n60 99 0\n"), "soil layer 1 (API sand criteria)"},
        {"Reese sand", With_Soil(base, "6 0 70\n60 99 80\n60 99 80\n"), "soil layer 1 (Reese sand criteria)"},
        {"Reese sand below API sand, layering correction", corrected, "soil layer 2 (Reese sand criteria)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = zolva_test::Run_Input(c.input);
        // The status of the run is the error code itself, 133 for input error 33.
        EXPECT_EQ(r.status, 133) << r.log;
        EXPECT_NE(r.report.find(c.criteria), std::string::npos);
        EXPECT_NE(r.log.find(c.criteria), std::string::npos);
        EXPECT_NE(r.report.find("Zolva ended prematurely due to input error number INP00033"), std::string::npos);
        // Signs that the calculation went on with an unusable angle; neither the report nor the
        // plot output may show them.
        for (const char* bad : {"NaN", "Not-a-N", "Runtime Error No. 96"}) {
            EXPECT_EQ(r.report.find(bad), std::string::npos) << bad;
            EXPECT_EQ(r.plot.find(bad), std::string::npos) << bad;
        }
    }
}

// The friction angles of Reese sand, API sand and cemented silt layers are
// checked as entered, at the top and the bottom of every layer, when the
// layers are read: a layer that reaches past the pile tip, or lies wholly
// below it, still shapes the curves the pile uses (they interpolate between
// the two angles), so an unusable angle there is input error 33 naming the
// layer, the end and the angle as entered, not a normal run. Zero and
// negative angles where the zero-angle errors apply keep those errors, and
// angles just below 90 degrees still run to finite results.
TEST(PYSandRuns, EnteredFrictionAnglesAreCheckedAtBothEndsOfEveryLayer) {
    zolva_test::Temp_Dir dir;
    // The example's pile is 60 ft long; its single layer is replaced.
    const std::string base = Example("pipe_api_sand_uscs.in");
    // Like With_Soil, but with a free number of layers. It works on a copy, so base serves for all
    // the cases.
    auto layers = [&](int n, const std::string& text) {
        std::string in = base;
        const std::size_t a = in.find("SOIL LAYERS"), e = in.find("LOADING");
        return in.replace(a, e - a, "SOIL LAYERS\n" + std::to_string(n) + "\n" + text);
    };
    struct Case {
        const char* name;
        std::string input;
        int status;           // 133, another input error, or -1 for a normal run (status 0 or a warning)
        const char* problem;  // the problem line of input error 33
    };
    const Case cases[] = {
        {"Reese sand from 30 to 70 ft, 99 degrees at its bottom below the tip",
         layers(2, "7 0 30\n60 35 0\n60 35 0\n6 30 70\n60 35 80\n60 99 80\n"), 133,
         "Problem:  The friction angle entered at the bottom of soil layer 2 (Reese sand criteria) is 99.00 degrees."},
        {"Reese sand wholly below the tip, 120 degrees at its top",
         layers(2, "7 0 70\n60 35 0\n60 35 0\n6 70 90\n60 120 0\n60 35 0\n"), 133,
         "Problem:  The friction angle entered at the top of soil layer 2 (Reese sand criteria) is 120.00 degrees."},
        {"API sand, 90.04 degrees at its bottom below the tip", layers(1, "7 0 70\n60 35 0\n60 90.04 0\n"), 133,
         "Problem:  The friction angle entered at the bottom of soil layer 1 (API sand criteria) is 90.04 degrees."},
        {"API sand, just past 90 degrees shown as entered", layers(1, "7 0 70\n60 90.0004 0\n60 35 0\n"), 133,
         "Problem:  The friction angle entered at the top of soil layer 1 (API sand criteria) is 90.0004 degrees."},
        {"API sand starting below 0 degrees", layers(1, "7 0 70\n60 -0.5 0\n60 35 0\n"), 133,
         "Problem:  The friction angle entered at the top of soil layer 1 (API sand criteria) is -.50 degrees."},
        {"cemented silt, exactly 90 degrees at its bottom below the tip",
         layers(1, "15 0 70\n110 1500 35 0 0\n110 1500 90 0 0\n"), 133,
         "Problem:  The friction angle entered at the bottom of soil layer 1 (cemented c-phi soil criteria) is 90.00 "
         "degrees."},
        // The zero-angle errors keep angles of 0 or less where they apply.
        {"Reese sand starting below 0 degrees", layers(1, "6 0 70\n60 -5 80\n60 35 80\n"), 108, nullptr},
        {"cemented silt starting at 0 degrees", layers(1, "15 0 70\n110 1500 0 0 0\n110 1500 35 0 0\n"), 110, nullptr},
        {"API sand starting at 0 degrees", layers(1, "7 0 70\n60 0 0\n60 35 0\n"), -1, nullptr},
        // Just below 90 degrees every model runs.
        {"Reese sand of 89.9 degrees", layers(1, "6 0 70\n60 89.9 80\n60 89.9 80\n"), -1, nullptr},
        {"API sand of 89.9 degrees", layers(1, "7 0 70\n60 89.9 0\n60 89.9 0\n"), -1, nullptr},
        {"cemented silt of 89.9 degrees", layers(1, "15 0 70\n110 1500 89.9 0 0\n110 1500 89.9 0 0\n"), -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto r = zolva_test::Run_Input(c.input);
        if (c.status < 0) {
            // A normal run may end with zero or a negative status, the latter for a warning;
            // errors are positive. The heading searched for next shows that results were really
            // written.
            EXPECT_LE(r.status, 0) << r.log;
            EXPECT_NE(r.report.find("Computed Values of Pile Loading and Deflection"), std::string::npos);
        } else {
            EXPECT_EQ(r.status, c.status) << r.log;
        }
        for (const std::string* text : {&r.report, &r.log}) {
            // Tested in both directions: the message must appear when 133 is expected and must be
            // absent otherwise, so the zero-angle cases with status 108 and 110 may not report
            // error 33 as well.
            EXPECT_EQ(text->find("**** Input Data Error No. 33 ****") != std::string::npos, c.status == 133);
            // Cases that expect another outcome carry no problem line, and a null pointer must not
            // reach find.
            if (c.problem) {
                EXPECT_NE(text->find(c.problem), std::string::npos) << *text;
            }
        }
        if (c.status == 133) {
            EXPECT_NE(r.report.find("Zolva ended prematurely due to input error number INP00033"), std::string::npos);
            // Refused as read: no curve was formed and no case solved.
            EXPECT_EQ(r.plot.find("Line 10("), std::string::npos);
        }
        // Applies to refused and completed runs alike, which for the 89.9 degree cases means that
        // the very large resistances still print as finite numbers.
        for (const char* bad : {"NaN", "Infinity"}) {
            EXPECT_EQ(r.report.find(bad), std::string::npos) << bad;
            EXPECT_EQ(r.plot.find(bad), std::string::npos) << bad;
        }
    }
}

}  // namespace
}  // namespace zolva
