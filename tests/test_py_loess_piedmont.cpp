// Loess ("KS Loess": p = Ei y / (1 + (y/yref)(1 + 0.1 exp(-y/yref))) with
// pu = 0.409 qc b / (1 + 0.24 log10|N|)) and Piedmont residual soil
// ("Piedmont": p = b E_py y, then its logarithmic softening to
// pu = 0.008112 b^2 E_py at 0.0375 b): the secant moduli and the printed
// curves against the formulas, the shallow-depth reduction of qc, the field
// tests, US customary against SI, the errors, and a whole run of each through RUR.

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

// Builds one-layer soil models in the program's shared global state, has the p-y code compute
// secant moduli at pile nodes or printed curves, and compares the results with the same curves
// written out separately as small structs. The fixture's builders must run in order: reset the
// state, add the layer and nodes, set the layer's properties, then assign the nodes to layers.
// Loading flags and multipliers follow the builder, because it starts with a reset. Node 31 serves
// as the usual check point; it lies at 300 in, the middle of the 600 in pile. The last test
// instead feeds whole input texts to the program and checks the soil reactions it plots.
constexpr int Piedmont = 12, KSLoess = 14;
constexpr double kN_per_lb = 4.4482216152605e-3;
constexpr double m_per_in = 0.0254;
// Agrees with the two constants above: 4.44822e-3 / 0.0254^2 = 6.894757, so moduli in psi convert
// to kPa by either route.
constexpr double kPa_per_psi = 6.894757293168;

// ---- The curves, written from the criteria ------------------------------------------------

struct Loess {
    // The default N = 1 makes the logarithm in pu zero, which gives the static curve.
    double qc, b, N = 1;  // qc after the shallow reduction
    double yref = 0.117;
    // The magnitude of N is used, so -5 cycles give the same resistance as 5. With N = 10 the
    // divisor is 1.24.
    double pu() const { return 0.409 * qc * b / (1 + 0.24 * std::log10(std::fabs(N))); }
    double p(double y) const {
        const double r = y / yref;
        return pu() / yref * y / (1 + r * (1 + 0.1 * std::exp(-r)));
    }
};

// The logarithmic factor is 1 at y1, where 1000 y / b = 1, so the first two parts join exactly.
// Its coefficient equals 1 / (1 + ln 37.5), which makes the slope of the second part zero at yu,
// where the constant pu takes over.
struct Residual {
    double Epy, b;
    double y1() const { return 0.001 * b; }
    double yu() const { return 0.0375 * b; }
    double pu() const { return 0.00811202840151955 * b * b * Epy; }
    double p(double y) const {
        if (y < y1()) return b * Epy * y;
        if (y < yu()) return b * Epy * y * (1 - 0.21624703162973105 * std::log(1000 * y / b));
        return pu();
    }
};

// Reads the n-th report line that starts with the label, relying on fixed columns: "= " at offset
// 55 and a 12-character number at 57, hence the minimum length of 69. The label must match from
// column 0, so "Cone tip resistance" does not pick up the "Depth Adj." line. A missing line
// records a test failure and returns 0, and the test goes on.
double Report_Value(const std::string& report, const std::string& label, int n = 1) {
    for (const std::string& line : Lines_Of(report)) {
        if (line.size() < 69 || line.compare(0, label.size(), label) != 0 || line.compare(55, 2, "= ") != 0) continue;
        if (--n == 0) return std::stod(line.substr(57, 12));
    }
    ADD_FAILURE() << "no line " << label;
    return 0.0;
}

// One layer from `top` to 600 in below the pile head, b = 24 in, nodes every 10 in.
class PYLoessPiedmont : public ::testing::Test {
protected:
    // Kept in inches in both unit systems; the builders scale lengths by L(), and the hand
    // formulas use the value as it stands.
    double b = 24.0;
    int units = 1;
    double L() const { return units == 2 ? m_per_in : 1.0; }
    double S() const { return units == 2 ? kPa_per_psi : 1.0; }  // psi to the run's stress unit
    // units is stored first because L() depends on it. The field-test profiles and type codes are
    // zeroed so that Piedmont_Layer leaves a single test with data. The caller still has to set
    // properties and then call Assign_Nodes_To_Layers.
    void Build(int u, int code, double top = 0.0) {
        units = u;
        Reset_Soil_State(b * L(), u);
        Add_Layer(code, top * L(), 600 * L());
        PileLength = 600 * L();
        Set_Nodes(60, 600 * L());
        ProfSPT.fill(0.0);
        ProfEdmt.fill(0.0);
        ProfEpmt.fill(0.0);
        i_Field_Test_Type.fill(0);
    }
    // qc from 200 psi at the top to 400 psi at 600 in.
    void Loess_Layer(int u, double top = 0.0) {
        Build(u, KSLoess, top);
        // The top value is moved along the same line when the layer starts lower, so that Qc_At
        // holds for any top: a top at 60 in starts at 220 psi.
        Set_Prop(ProfQc, 1, (200.0 + 200.0 * top / 600.0) * S(), 400.0 * S());
        Assign_Nodes_To_Layers();
    }
    // In psi and before the shallow reduction, which the tests apply themselves where it matters.
    double Qc_At(double d) const { return 200.0 + 200.0 * d / 600.0; }
    // Piedmont layer with field test t; values at the top and bottom.
    void Piedmont_Layer(int u, int t, double top, double bottom) {
        Build(u, Piedmont);
        // Entries 1 and 2 are the top and bottom property points of layer 1.
        i_Field_Test_Type(1) = i_Field_Test_Type(2) = t;
        // SPT blow counts have no stress unit, so they are the same in US and SI runs.
        const double f = (t == 1) ? 1.0 : S();
        // The null first entry lets the test code index the array directly. Codes outside 1 to 4
        // set no profile, which the unknown-test case depends on.
        Profile_Real* a[5] = {nullptr, &ProfSPT, &ProfQc, &ProfEdmt, &ProfEpmt};
        if (t >= 1 && t <= 4) Set_Prop(*a[t], 1, top * f, bottom * f);
        Assign_Nodes_To_Layers();
    }
    double Es_At(int i, double y) { return Node_Es_At(i, y); }
    using Printed = Printed_Curves;
    Printed Print(std::initializer_list<double> depths, int mode = 0) { return Print_Curves_At(depths, L(), mode); }
};

// ---- Loess ----------------------------------------------------------------------------------

TEST_F(PYLoessPiedmont, LoessModulusFollowsTheHyperbolaAndStaticLoadingIgnoresTheCycles) {
    // Node 31 lies well below 2b = 48 in, so qc is the plain 300 psi and pu = 0.409 x 300 x 24 =
    // 2944.8 lb/in.
    Loess_Layer(1);
    rd_Number_of_Cycles = 8;  // not used under static loading
    const Loess l{Qc_At(300), b};
    for (double y : {1e-6, 0.05, 0.117, 0.5, 3.0, 50.0}) EXPECT_NEAR(Es_At(31, y) * y, l.p(y), 1e-9 * l.pu()) << y;
    // At y = yref the ratio r is 1, so the hyperbola gives 1 / (2 + 0.1/e) = 0.49097, a little
    // under half of pu.
    EXPECT_NEAR(l.p(0.117) / l.pu(), 1.0 / (2 + 0.1 / std::exp(1.0)), 1e-12);
    EXPECT_NEAR(l.p(0.117) / l.pu(), 0.491, 1e-3);
    // At no deflection: the initial slope Ei = pu / yref, with the multipliers.
    EXPECT_NEAR(Es_At(31, 0.0), l.pu() / 0.117, 1e-9 * l.pu());
    // The multipliers are uniform over the pile. The initial slope scales by PMult / YMult = 0.5 /
    // 2 = 0.25; at y = 0.4 the curve is read at 0.4 / 2 = 0.2 and its p is halved.
    b_UsePYModifiers = true;
    i_Num_PY_Modifier_Rows = 2;
    XPYMod(1) = 0;
    XPYMod(2) = 600;
    PMult(1) = PMult(2) = 0.5;
    YMult(1) = YMult(2) = 2.0;
    EXPECT_NEAR(Es_At(31, 0.0), 0.25 * l.pu() / 0.117, 1e-9 * l.pu());
    EXPECT_NEAR(Es_At(31, 0.4), 0.5 * l.p(0.2) / 0.4, 1e-9 * l.pu());
}

TEST_F(PYLoessPiedmont, LoessCyclesReduceTheResistanceWithinOneToTen) {
    b_CyclicLoading = true;
    // 10.1 is still accepted although the stated limit is 10, and a negative count is taken by its
    // magnitude. The rejected values further down start at 10.2.
    for (double N : {10.0, 10.1, -5.0, 1.0}) {
        Loess_Layer(1);
        // Set again after the builder, which begins with a state reset.
        b_CyclicLoading = true;
        rd_Number_of_Cycles = N;
        Loess l{Qc_At(300), b, N};
        EXPECT_NEAR(Es_At(31, 0.3) * 0.3, l.p(0.3), 1e-9 * l.pu()) << N;
    }
    EXPECT_NEAR((Loess{300, b, 10.0}.pu()), 0.409 * 300 * b / 1.24, 1e-9);
    // Outside the range: Input Data Error 70 before any point is evaluated.
    for (double N : {10.2, -11.0, 0.5, 0.0}) {
        Loess_Layer(1);
        b_CyclicLoading = true;
        rd_Number_of_Cycles = N;
        // The marker value shows that the error stops the computation before the node's modulus is
        // written.
        Es_Node.fill(-1.0);
        Captured_Streams s;
        Compute_PY_Curves_At_Nodes();
        // Input data errors are stored as 100 plus their number, so 70 becomes 170; runtime error
        // 52 in the Piedmont test appears as 252.
        EXPECT_EQ(i_Error_Code, 170) << N;
        EXPECT_DOUBLE_EQ(Es_Node(31), -1.0);
        const std::string r = s.report();
        EXPECT_NE(r.find("**** Input Data Error No. 70 ****"), std::string::npos);
        EXPECT_NE(r.find("Problem: Soil layer 1 is a loess and the input value for the number of cycles of loading = "),
                  std::string::npos);
        // -11 must give the "greater than 10" message, because the range check also works on the
        // magnitude.
        EXPECT_NE(r.find(std::fabs(N) > 10.1 ? "This value is greater than 10." : "This value is less than 1."),
                  std::string::npos)
            << N;
        EXPECT_EQ(s.messages().find("Input Data Error No. 70"), std::string::npos);  // report only
    }
}

TEST_F(PYLoessPiedmont, LoessConeResistanceIsReducedWithinTwoWidthsOfThePileHead) {
    Loess_Layer(1);
    // s = 10 in: factor 0.5 + 10/96; s = 40 in: 0.5 + 40/96; s = 50 in: none.
    for (int node : {2, 5, 6}) {
        const double s = 10.0 * (node - 1);
        // The factor reaches 1 at s = 2b = 48 in, so the reduced qc joins the full value without a
        // jump.
        const double f = (2 * b > s) ? 0.5 + s / (4 * b) : 1.0;
        const Loess l{Qc_At(s) * f, b};
        EXPECT_NEAR(Es_At(node, 0.2) * 0.2, l.p(0.2), 1e-9 * l.pu()) << node;
    }
    // One depth lies inside the reduced zone and one exactly on its end. At 12 in, 204 psi x 0.625
    // = 127.5 psi is reported as depth adjusted; at 48 in the full 216 psi appears under the plain
    // label.
    const Printed p = Print({12.0, 48.0});
    ASSERT_EQ(i_Error_Code, 0);
    EXPECT_NEAR(Report_Value(p.report, "Depth Adj. Cone tip resistance"), Qc_At(12.0) * 0.625, 1e-3);
    EXPECT_NEAR(Report_Value(p.report, "Cone tip resistance"), Qc_At(48.0), 1e-3);
    // With the pile head 60 in above the ground the reduction ends 2b below the head.
    Loess_Layer(1, 60.0);
    const Loess l{Qc_At(70.0), b};
    // Node 8 is at 70 in, only 10 in below the ground but more than 48 in below the pile head, so
    // qc is not reduced there.
    EXPECT_NEAR(Es_At(8, 0.2) * 0.2, l.p(0.2), 1e-9 * l.pu());
}

TEST_F(PYLoessPiedmont, LoessPrintedCurveAndItsExtension) {
    Loess_Layer(1);
    const Printed p = Print({300.0});
    ASSERT_EQ(p.points.size(), 17u);
    // Multiples of yref; the last, 50 x 0.117, gives the end of the curve at 5.85 in.
    const double grid[17] = {0, 0.25, 0.5, 0.75, 1, 1.5, 2, 3, 4, 6, 8, 12, 16, 23, 30, 40, 50};
    const Loess l{Qc_At(300), b};
    for (int k = 0; k < 17; ++k) {
        // The tolerance is zero for the first point, so its deflection must be exactly 0.
        EXPECT_NEAR(p.points[std::size_t(k)].y, grid[k] * 0.117, 1e-6 * grid[k] * 0.117) << k;
        EXPECT_NEAR(p.points[std::size_t(k)].p, l.p(grid[k] * 0.117), 1e-6 * l.pu()) << k;
    }
    EXPECT_NEAR(p.points[16].y, 5.85, 1e-6);
    EXPECT_NE(p.report.find("p-y Curve for Loess"), std::string::npos);
    // The trailing blanks in the label keep it from matching a longer label that also begins with
    // p_u.
    EXPECT_NEAR(Report_Value(p.report, "p_u                             "), l.pu(), 1e-3);
    EXPECT_NEAR(Report_Value(p.report, "Initial Modulus, Ei"), l.pu() / 0.117, 1e-3);
    EXPECT_NE(p.report.find("Number of Cycles of Loading"), std::string::npos);
    EXPECT_NE(p.plot.find("Line 7:  Loess p-y curve depth (in), no. p-y points on curve no. 1"), std::string::npos);
    EXPECT_NE(p.plot.find("Line 8(17): y(in), p(lb/in), for Loess"), std::string::npos);

    Max_Abs_Y_Node.fill(0.0);
    // 11.7 in is twice the normal end of 5.85 in, so the extended curve keeps its 17 points with
    // each deflection doubled and p recomputed there.
    Max_Abs_Y_Node(31) = 11.7;
    ExtendPYCurvesMaximumDisp = 1;
    const Printed e = Print({300.0}, 2);
    // Switched off at once so that the later prints are not extended.
    ExtendPYCurvesMaximumDisp = 0;
    ASSERT_EQ(e.points.size(), 17u);
    for (int k = 0; k < 17; ++k) {
        EXPECT_NEAR(e.points[std::size_t(k)].y, 2 * grid[k] * 0.117, 1e-6 * grid[k]) << k;
        EXPECT_NEAR(e.points[std::size_t(k)].p, l.p(2 * grid[k] * 0.117), 1e-6 * l.pu()) << k;
    }
    // On sloping ground loess still prints one curve per depth.
    EffectiveSlope = GroundSlope = 0.1;
    const Printed s = Print({100.0, 300.0});
    EXPECT_EQ(s.points.size(), 34u);
    // The plot output opens with the number of curves, one for each of the two depths.
    EXPECT_EQ(s.plot.find("    2"), 0u);
}

TEST_F(PYLoessPiedmont, LoessIsTheSameInSIAfterConversion) {
    for (bool cyclic : {false, true}) {
        double es[2][5];
        std::vector<Plot_Point> pts[2];
        const double ys[5] = {0.0, 0.01, 0.117, 1.0, 8.0};
        // Pass 0 runs in US units and pass 1 in SI, with deflections scaled by L() to describe the
        // same physical problem.
        for (int pass = 0; pass < 2; ++pass) {
            Loess_Layer(pass + 1);
            b_CyclicLoading = cyclic;
            rd_Number_of_Cycles = 6;
            for (int k = 0; k < 5; ++k) es[pass][k] = Es_At(31, ys[k] * L());
            // 30 in falls in the zone of reduced qc and 300 in below it, so both cases are
            // compared across units.
            pts[pass] = Print({30.0, 300.0}).points;
        }
        for (int k = 0; k < 5; ++k)
            EXPECT_NEAR(es[1][k], es[0][k] * kN_per_lb / (m_per_in * m_per_in), 1e-6 * es[1][k]) << cyclic << k;
        ASSERT_EQ(pts[0].size(), 34u);
        ASSERT_EQ(pts[1].size(), 34u);
        for (std::size_t j = 0; j < 34; ++j) {
            EXPECT_NEAR(pts[1][j].y, pts[0][j].y * m_per_in, 1e-6 * m_per_in) << j;
            // The small absolute term covers the first point, where p is zero and a relative
            // tolerance would vanish.
            EXPECT_NEAR(pts[1][j].p, pts[0][j].p * kN_per_lb / m_per_in, 1e-6 * pts[1][j].p + 1e-9) << j;
        }
    }
}

// ---- Piedmont residual soil --------------------------------------------------------------

TEST_F(PYLoessPiedmont, PiedmontCurveFromAnSPT) {
    Piedmont_Layer(1, 1, 10.0, 10.0);
    // Ten blows give E_py = 22 x 10 = 220 psi/in, and b E_py = 24 x 220 = 5280 psi is the initial
    // slope.
    const Residual r{220.0, b};
    ASSERT_NEAR(r.y1(), 0.024, 1e-15);
    ASSERT_NEAR(r.yu(), 0.9, 1e-15);
    ASSERT_NEAR(r.pu(), 1027.96, 0.01);
    // Straight below y1 (p = 5280 y), continuous at y1, pu at yu and beyond.
    EXPECT_NEAR(Es_At(31, 0.01), 5280.0, 1e-9);
    EXPECT_NEAR(Es_At(31, 0.024) * 0.024, 5280.0 * 0.024, 1e-9);
    for (double y : {0.05, 0.3, 0.89, 0.9, 3.0}) EXPECT_NEAR(Es_At(31, y) * y, r.p(y), 1e-9 * r.pu()) << y;
    EXPECT_NEAR(r.p(0.9 - 1e-12) / r.pu(), 1.0, 5e-4);  // the two branches meet at yu (within 0.04 %)
    // At no deflection: b E_py / ym (the p-multiplier does not act there).
    b_UsePYModifiers = true;
    i_Num_PY_Modifier_Rows = 2;
    XPYMod(1) = 0;
    XPYMod(2) = 600;
    PMult(1) = PMult(2) = 0.5;
    YMult(1) = YMult(2) = 2.0;
    EXPECT_NEAR(Es_At(31, 0.0), 5280.0 / 2.0, 1e-9);
    EXPECT_NEAR(Es_At(31, 0.4), 0.5 * r.p(0.2) / 0.4, 1e-9 * r.pu());
}

TEST_F(PYLoessPiedmont, PiedmontModulusOfEachFieldTestVariesOverTheLayer) {
    // test, value at the top and at the bottom (SPT blows, else psi), E_py factor.
    const double cases[][4] = {{1, 10, 30, 22.0}, {2, 500, 1100, 0.813581360593824},
                               {3, 2000, 5000, 0.076}, {4, 1000, 1600, 0.235}};
    for (const auto& cs : cases) {
        const int t = int(cs[0]);
        Piedmont_Layer(1, t, cs[1], cs[2]);
        // Node 31 is midway down the layer, so the interpolated value is the mean of both ends: 20
        // blows for the SPT case give E_py = 440 psi/in.
        const double v = cs[1] + (cs[2] - cs[1]) * 300.0 / 600.0;
        // For the cone test 0.118 multiplies the tip resistance in kPa, hence the unit factor; the
        // result is still in psi/in, about 651 for 800 psi.
        const double Epy = (t == 2) ? 0.118 * kPa_per_psi * v : cs[3] * v;
        const Residual r{Epy, b};
        EXPECT_NEAR(Es_At(31, 0.3) * 0.3, r.p(0.3), 1e-6 * r.pu()) << t;
        const Printed p = Print({300.0});
        EXPECT_NEAR(Report_Value(p.report, "Initial p-y Modulus from Field Tests"), Epy, 1e-3) << t;
        const char* names[4] = {"Standard Penetration Test", "Cone Penetration Test", "Dilatometer Test",
                                "Pressuremeter Test"};
        EXPECT_NE(p.report.find(std::string("= ") + names[t - 1]), std::string::npos) << t;
    }
}

TEST_F(PYLoessPiedmont, PiedmontPrintedCurveAndItsExtension) {
    Piedmont_Layer(1, 1, 10.0, 10.0);
    const Residual r{220.0, b};
    const Printed p = Print({300.0});
    ASSERT_EQ(p.points.size(), 17u);
    const double dy = (r.yu() - r.y1()) / 14.0;
    for (int k = 1; k <= 17; ++k) {
        // Points 2 to 16 divide y1 to yu into 14 equal steps of (0.9 - 0.024) / 14 = 0.06257 in.
        // The last point, at 1.05 yu = 0.945 in, shows the flat part at pu.
        const double y = k == 1 ? 0.0 : k == 2 ? r.y1() : k <= 15 ? r.y1() + (k - 2) * dy : k == 16 ? r.yu() : 1.05 * r.yu();
        EXPECT_NEAR(p.points[std::size_t(k - 1)].y, y, 1e-6 * y) << k;
        EXPECT_NEAR(p.points[std::size_t(k - 1)].p, r.p(y), 1e-6 * r.pu()) << k;
    }
    EXPECT_NE(p.report.find("p-y Curve Computed Using the Piedmont Residual Soil Criteria"), std::string::npos);
    EXPECT_NE(p.report.find("      10.000  blows/ft"), std::string::npos) << p.report;
    EXPECT_NE(p.report.find("     220.000 psi/in"), std::string::npos);
    EXPECT_NE(p.plot.find("Line 7:  Piedmont residual p-y curve depth (in), no. p-y points on curve no. 1"),
              std::string::npos);
    EXPECT_NE(p.plot.find("Line 8(17): y(in), p(lb/in), for Piedmont residual soil"), std::string::npos);
    Max_Abs_Y_Node.fill(0.0);
    Max_Abs_Y_Node(31) = 2.0;
    ExtendPYCurvesMaximumDisp = 1;
    const Printed e = Print({300.0}, 2);
    ExtendPYCurvesMaximumDisp = 0;
    ASSERT_EQ(e.points.size(), 17u);
    EXPECT_NEAR(e.points[16].y, 2.0, 1e-6);
    // Extension stretches the deflections in proportion: 2.0 / 0.945 = 2.116, so the second point
    // moves from 0.024 to about 0.0508 in.
    EXPECT_NEAR(e.points[1].y, r.y1() * 2.0 / (1.05 * r.yu()), 1e-8);
}

TEST_F(PYLoessPiedmont, PiedmontIsTheSameInSIAfterConversion) {
    for (int t = 1; t <= 4; ++t) {
        double es[2][4];
        std::vector<Plot_Point> pts[2];
        const double ys[4] = {0.0, 0.01, 0.3, 2.0};
        for (int pass = 0; pass < 2; ++pass) {
            // The values are blows for the SPT and psi otherwise; Piedmont_Layer converts only the
            // latter.
            Piedmont_Layer(pass + 1, t, t == 1 ? 10.0 : 800.0, t == 1 ? 30.0 : 1600.0);
            for (int k = 0; k < 4; ++k) es[pass][k] = Es_At(31, ys[k] * L());
            pts[pass] = Print({100.0, 300.0}).points;
        }
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(es[1][k], es[0][k] * kN_per_lb / (m_per_in * m_per_in), 1e-6 * es[1][k]) << t << " " << k;
        ASSERT_EQ(pts[0].size(), 34u);
        ASSERT_EQ(pts[1].size(), 34u);
        for (std::size_t j = 0; j < 34; ++j) {
            EXPECT_NEAR(pts[1][j].y, pts[0][j].y * m_per_in, 1e-6 * m_per_in) << t << " " << j;
            EXPECT_NEAR(pts[1][j].p, pts[0][j].p * kN_per_lb / m_per_in, 1e-6 * pts[1][j].p + 1e-9) << t << " " << j;
        }
    }
}

TEST_F(PYLoessPiedmont, PiedmontRejectsAnUnknownFieldTest) {
    // Codes just below and just above the valid range 1 to 4.
    for (int t : {0, 5}) {
        Piedmont_Layer(1, t, 10.0, 10.0);
        Es_Node.fill(-1.0);
        Captured_Streams s;
        Compute_PY_Curves_At_Nodes();
        EXPECT_EQ(i_Error_Code, 252) << t;
        EXPECT_NE(s.report().find("**** Runtime Error No. 52 ****"), std::string::npos);
        EXPECT_DOUBLE_EQ(Es_Node(31), -1.0);
    }
}

TEST_F(PYLoessPiedmont, PiedmontCountsAsARockLayerForTheLayersBelow) {
    Piedmont_Layer(1, 1, 10.0, 10.0);
    // The builder made the layer 600 in deep, so its bottom and its lower property point are
    // pulled up to 100 in to make room for the loess. Nodes must be assigned again after this
    // change.
    XLayerBottom(1) = 100.0;
    ProfDepth(2) = ProfGammaDepth(2) = 100.0;
    Add_Layer(KSLoess, 100.0, 600.0);
    Set_Prop(ProfQc, 2, 200.0, 400.0);
    Assign_Nodes_To_Layers();
    Compute_PY_Curves_At_Nodes();
    ASSERT_EQ(i_Error_Code, 0);
    EXPECT_EQ(i_Rock_Layers_Above, 1);
    // The Piedmont layer is not below itself; only the loess under it carries the flag.
    EXPECT_FALSE(b_Below_Rock_Layer(1));
    EXPECT_TRUE(b_Below_Rock_Layer(2));
}

// ---- Whole runs through RUR -------------------------------------------------------------

TEST(PYLoessPiedmontEndToEnd, EachModelConvergesWithReactionsOnItsCurve) {
    const double bw = 24.0;
    // Each case pairs the input text with the curve it should produce. Layer depths are in feet
    // there, so 70 ft becomes the 840 in used to interpolate the properties in p.
    const struct {
        const char* name;
        std::string loading, layers;
        std::function<double(double, double)> p;  // p at depth z (in) and deflection y
    } cases[] = {
        {"KS Loess cyclic", "Loading CYCLIC\n5", "14 0 70\n50 200\n50 400",
         [=](double z, double y) {
             // The reduction near the pile head applies here too, for depths less than 2 x 24 = 48
             // in.
             const double qc = (200.0 + 200.0 * z / 840.0) * ((2 * bw > z) ? 0.5 + z / (4 * bw) : 1.0);
             return Loess{qc, bw, 5.0}.p(y);
         }},
        {"Piedmont SPT", "Loading STATIC", "12 0 70\n50 1 10 0 0 0\n50 1 30 0 0 0",
         [=](double z, double y) { return Residual{22.0 * (10.0 + 20.0 * z / 840.0), bw}.p(y); }},
        {"Piedmont PMT", "Loading STATIC", "12 0 70\n50 4 0 0 0 1000\n50 4 0 0 0 3000",
         [=](double z, double y) { return Residual{0.235 * (1000.0 + 2000.0 * z / 840.0), bw}.p(y); }},
    };
    for (const auto& cs : cases) {
        zolva_test::Temp_Dir dir;
        const auto r = zolva_test::Run_Input(Soft_Clay_Example_With_Layer(cs.loading, cs.layers));
        ASSERT_EQ(r.status, 0) << cs.name << "\n" << r.log;
        // A fatal failure inside the helper would only return from the helper; the wrapper makes
        // it end this test as well.
        ASSERT_NO_FATAL_FAILURE(Expect_Reactions_On_Curve(cs.name, r.plot, cs.p));
    }
}

}  // namespace
}  // namespace zolva
