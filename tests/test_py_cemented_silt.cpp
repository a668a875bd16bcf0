// Cemented silt: the default subgrade modulus, the frictional and cohesive
// resistances and the three curve shapes against their formulas, on level
// and sloping ground; the same problem in US customary and SI units; the
// errors; and a whole run whose soil reactions lie on the curves.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "tests/test_soil_support.h"

namespace zolva {
namespace {

using namespace soil_test;

// Recomputes the cemented silt p-y curve by hand and holds the model to it. Cem_Silt_Hand is
// filled with the same soil values as the model, solve() derives the key points and picks a curve
// shape, and only then can p() be read. The fixture's Build() writes the process-wide soil state,
// so it must come before the slope, loading or k values that a test changes, and before the
// compute or print pass. Results are read from the nodal moduli, the plot text or a whole run's
// output.
constexpr double kN_per_lb = 4.4482216152605e-3;
constexpr double m_per_in = 0.0254;
constexpr double Pi = 3.141592653589793;

// Static A of the sand curves against x/b.
double A_Static(double r) {
    // The search takes the first tabulated ratio strictly above r and interpolates back from it.
    // For r = 10/12 = 0.833 that is 1.0, so A = 2.48 - 0.333 * 0.37 / 0.5 = 2.233. At r = 6
    // nothing lies above, i stays 9 and the result is 0.88.
    static const double xb[10] = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
    static const double A[10] = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88};
    if (r > 6.0) return 0.88;
    int i = 9;
    for (int k = 1; k < 10; ++k)
        if (xb[k] > r) { i = k; break; }
    return A[i - 1] + (r - xb[i - 1]) * (A[i] - A[i - 1]) / (xb[i] - xb[i - 1]);
}

// The cemented silt curve at depth z below the ground surface (layer 1, so
// the equivalent depth is z), static loading, signed deflection s, slope t.
struct Cem_Silt_Hand {
    // Filled by position, so the order of these fields matters. Units are lb and in, phi is in
    // degrees but t is in radians; leaving s and t out means level ground.
    double c, phi_deg, g, k, b, z, s = 0, t = 0;
    double Pu = 0, Pm = 0, ym = 0, yu = 0, m = 0, n = 0, C = 0, yk = 0, ymu = 0, yur = 0, kx = 0;
    // Stays 0 when no shape fits. p() would then read the curve as type 3, so tests with uncertain
    // shapes check for 0 first.
    int type = 0;
    void solve() {
        const double phi = phi_deg * Pi / 180.0, al = phi / 2.0, be = Pi / 4.0 + al, K0 = 0.4;
        const double th = std::fabs(t);
        const double Ka = std::pow(std::tan(Pi / 4.0 - al), 2);
        const double cs = std::cos(th), dl = cs * cs - std::cos(phi) * std::cos(phi);
        // The slope must not exceed phi, or dl turns negative and the root is not a number. On
        // level ground the sloping expression reduces to (1 - sin phi) / (1 + sin phi), which
        // equals Ka, so the two branches join.
        const double Kas = th > 1e-10 ? cs * (cs - std::sqrt(dl)) / (cs + std::sqrt(dl)) : Ka;
        const double T = std::tan(th) * std::tan(be);
        double F = 1, G = 1, Fc = 1;
        if (th > 1e-20) {
            // Only the signs of s and t count, and s = 0 counts as not positive. With phi = 30 and
            // a 10 degree slope T is 0.305, so G is 0.766 when the signs agree and 1.440 when they
            // differ.
            const bool same = (s > 1e-14) == (t > 1e-14);
            const double S = same ? 1 + T : 1 - T, r = T / S;
            G = 1 / S;
            F = 4 * r * r * r - 3 * r * r + 1;
            // The second form equals 1 / (1 - tan th), so it grows without bound as the slope
            // nears 45 degrees. At 10 degrees the factor is 0.850 for equal signs and 1.214 for
            // opposite ones.
            Fc = same ? 1 / (1 + std::tan(th)) : 0.7071067811865476 * std::cos(th) / std::cos(Pi / 4 + th);
        }
        const double tp = std::tan(phi), tb = std::tan(be), ta = std::tan(al), tbp = std::tan(be - phi);
        const double Pst = g * z *
                           (K0 * z * F * tp * std::sin(be) / (tbp * std::cos(al)) + tb / tbp * (b + z * tb * ta * G) * G +
                            K0 * z * F * tb * (tp * std::sin(be) - ta) - Kas * b);
        const double Psd = b * g * z * (Ka * (std::pow(tb, 8) - 1) + K0 * tp * std::pow(tb, 4));
        // The wedge governs near the surface and flow around the pile at depth. For phi = 30, b =
        // 12 and level ground, Pst = g z (32 + 1.912 z) and Psd = 344.9 g z, which cross near z =
        // 164 in.
        const double Ps = std::min(Pst, Psd);
        // Needs c above zero because of the division. With c = 10, g = 120/1728, b = 12 and level
        // ground, Np is 7.86 at 100 in, and the cap of 9 takes over below about 123 in.
        const double Np = (3 + g * z / c + 0.5 * z / b) * Fc;
        const double Puc = std::min(c * b * Np, 9 * c * b);
        Pu = A_Static(z / b) * Ps;
        // Cohesion enters the peak Pm but not the residual Pu, which is what makes the line
        // between them fall for the soils tested here.
        Pm = 1.5 * Ps + Puc;
        ym = b / 60;
        yu = 3 * b / 80;
        kx = k * z;
        m = (Pu - Pm) / (yu - ym);
        // This exponent gives the parabola at ym the same steepness as the falling line, and C
        // makes it pass through (ym, Pm).
        n = Pm / (std::fabs(m) * ym);
        C = Pm / std::pow(ym, 1 / n);
        // Here the initial line kx y meets the parabola C y^(1/n). At the surface kx is 0 and the
        // two never meet at a useful point, so the curve starts on the parabola.
        yk = kx == 0 ? 0 : std::pow(C / kx, n / (n - 1));
        // Where the initial line meets the falling line; yur below is where it reaches Pu.
        ymu = (Pm - m * ym) / (kx - m);
        yur = Pu / kx;
        // The shape follows from what the initial line meets first. For c = 10, phi = 30, 120 pcf
        // and b = 12, ym is 0.2 and yu 0.45. At z = 10, k = 525 gives yk = 0.018, type 1, while k
        // = 25 gives ymu = 0.432, type 2. At z = 500, k = 25 gives yur = 0.843, type 3.
        if (ym <= ymu && ymu < yu) type = yur >= yu ? 3 : 2;
        else if (yur >= yu) type = 3;
        else if (yk >= 0 && yk < ym) type = 1;
    }
    // Takes the size of the deflection, not its sign; direction has already gone into the key
    // points through s.
    double p(double y) const {
        if (type == 1) {
            if (y < yk) return kx * y;
            if (y <= ym) return C * std::pow(y, 1 / n);
            if (y <= yu) return Pm + m * (y - ym);
            return Pu;
        }
        if (type == 2) {
            if (y < ymu) return kx * y;
            if (y < yu) return kx * ymu + m * (y - ymu);
            return Pu;
        }
        return y < yur ? kx * y : Pu;
    }
};

// One cemented silt layer from the ground surface at the pile head to 600 in,
// nodes every 10 in, b = 12 in.
class PYCementedSilt : public ::testing::Test {
protected:
    Captured_Streams streams;
    // Model units per inch and per pound. Arguments to Build() stay in US units and are converted
    // here, so one test can state a problem once for both systems.
    double L = 1.0, F = 1.0;
    void Build(int units, double c = 10, double phi = 30, double gamma_pcf = 62.4, double k = 0) {
        L = (units == 2) ? m_per_in : 1.0;
        F = (units == 2) ? kN_per_lb : 1.0;
        Reset_Soil_State(12.0 * L, units);
        // A compute pass can write a bottom k back into the layer, so values from an earlier pass
        // are cleared before the new k is set.
        LayerKTop.fill(0.0);
        LayerKBottom.fill(0.0);
        const int l = Add_Layer(CemSilt, 0, 600 * L);
        Set_Prop(ProfCohesion, l, c * F / (L * L), c * F / (L * L));
        Set_Prop(ProfPhi, l, phi, phi);
        Set_Prop(ProfGamma, l, gamma_pcf / 1728.0 * F / (L * L * L), gamma_pcf / 1728.0 * F / (L * L * L));
        LayerKTop(l) = LayerKBottom(l) = k * F / (L * L * L);
        PileLength = 600 * L;
        // Node i lies at 10 (i - 1) in, so node 11 is at 100 in. Layers and nodes must both exist
        // before nodes are assigned.
        Set_Nodes(60, 600 * L);
        Assign_Nodes_To_Layers();
    }
    // The slope angles are process-wide and outlive the test.
    void TearDown() override { GroundSlope = PileBatter = EffectiveSlope = 0.0; }
    // Secant modulus times deflection, so the result carries the sign of y.
    double Model_p(int i, double y) { return Node_Es_At(i, y) * y; }
    std::vector<Plot_Point> Print(std::initializer_list<double> depths) {
        Run_Print_Pass(depths, L, 0);
        return Line8_Points(streams.plot());
    }
};

TEST_F(PYCementedSilt, DefaultSubgradeModulusByCohesionFrictionAndUnitWeight) {
    struct Case {
        bool cyclic;
        double gamma_pcf, k;
    };
    for (const Case& c : {Case{false, 62.4, 520}, Case{true, 62.4, 220}, Case{false, 120, 525}}) {
        Build(1, 10, 30, c.gamma_pcf);
        b_CyclicLoading = c.cyclic;
        Compute_PY_Curves_At_Nodes();  // deflection 0: Es = k z
        ASSERT_EQ(i_Error_Code, 0);
        EXPECT_NEAR(Es_Node(11), c.k * 100.0, 1e-6) << c.k;
        // The default is used for the curve but not stored as if it had been input.
        EXPECT_EQ(LayerKTop(1), 0.0);
    }
    // A given top k with a bottom of exactly 0 holds through the layer.
    Build(1, 10, 30, 62.4);
    LayerKTop(1) = 300;
    LayerKBottom(1) = 0;
    Compute_PY_Curves_At_Nodes();
    EXPECT_NEAR(Es_Node(41), 300 * 400.0, 1e-6);
    EXPECT_EQ(LayerKBottom(1), 300.0);
}

TEST_F(PYCementedSilt, ModulusFollowsTheCurveOfItsType) {
    // The default k (525 pci) gives type 1 curves; a soft given k of 25 pci
    // gives type 2 near the surface and type 3 deeper.
    std::set<int> types;
    for (double k_input : {0.0, 25.0}) {
        for (int node : {2, 6, 21, 51}) {
            Build(1, 10, 30, 120, k_input);
            // An input k of 0 asks the model for its default, which the hand calculation has to be
            // told explicitly.
            Cem_Silt_Hand h{10, 30, 120 / 1728.0, k_input > 0 ? k_input : 525.0, 12, 10.0 * (node - 1)};
            h.solve();
            ASSERT_NE(h.type, 0);
            types.insert(h.type);
            for (double f : {0.3, 0.9, 1.5, 3.0, 10.0}) {
                // Deflections scale with the key point of each shape so that they fall on both
                // sides of it. For type 1 with ym = 0.2 they are 0.06 and 0.18 on the parabola,
                // 0.3 on the falling line, and 0.6 and 2.0 on the plateau.
                const double y = f * (h.type == 3 ? h.yur : h.type == 2 ? h.ymu : h.ym);
                EXPECT_NEAR(Model_p(node, y), h.p(y), 1e-9 * std::max(h.Pm, h.Pu)) << k_input << " " << node << " " << y;
            }
        }
    }
    // Guards the coverage: the chosen k values and depths must keep reaching all three shapes.
    EXPECT_EQ(types.size(), 3u);
}

TEST_F(PYCementedSilt, PrintedCurvesFollowTheirGridsAndTypes) {
    Build(1, 10, 30, 120);
    const auto pts = Print({10.0, 300.0});
    ASSERT_EQ(i_Error_Code, 0);
    // Two depths with 17 points each; the curve at index n starts at point 17 n.
    ASSERT_EQ(pts.size(), 34u);
    int n = 0;
    for (double z : {10.0, 300.0}) {
        Cem_Silt_Hand h{10, 30, 120 / 1728.0, 525, 12, z};
        h.solve();
        double last = 0;
        if (h.type == 3) {
            for (int j = 1; j <= 16; ++j) EXPECT_NEAR(pts[std::size_t(17 * n + j - 1)].y, (j - 1) * h.yur / 15, 1e-9);
            last = 1.05 * h.yur;
        } else {
            last = 1.05 * h.yu;
            EXPECT_NEAR(pts[std::size_t(17 * n + 15)].y, h.yu, 1e-9);
        }
        // The last point lies 5 percent past the start of the plateau, so the constant resistance
        // shows in print.
        EXPECT_NEAR(pts[std::size_t(17 * n + 16)].y, last, 1e-9);
        for (int j = 0; j < 17; ++j) {
            const Plot_Point& pt = pts[std::size_t(17 * n + j)];
            // The points are read back from plot text, hence a wider tolerance than for moduli
            // taken from memory.
            EXPECT_NEAR(pt.p, h.p(pt.y), 1e-6 * std::max(h.Pm, h.Pu)) << z << " " << j;
        }
        ++n;
    }
    const std::string r = streams.report();
    EXPECT_NE(r.find("p-y Curve Computed Using the Static Criteria for Cemented Silt"), std::string::npos);
    EXPECT_NE(r.find("This is a type "), std::string::npos);
    EXPECT_NE(streams.plot().find("Line 8(17): y(in), p(lb/in), for cemented c-phi"), std::string::npos);
}

TEST_F(PYCementedSilt, SlopingGroundGivesTwoCurvesThatDifferByDirection) {
    Build(1, 10, 30, 120);
    GroundSlope = EffectiveSlope = 10.0 * Pi / 180.0;
    const auto pts = Print({100.0});
    ASSERT_EQ(i_Error_Code, 0);
    ASSERT_EQ(pts.size(), 34u);
    for (int d = 0; d < 2; ++d) {
        // The size of s is irrelevant here; plus and minus one only select the direction.
        Cem_Silt_Hand h{10, 30, 120 / 1728.0, 525, 12, 100, d == 0 ? 1.0 : -1.0, EffectiveSlope};
        h.solve();
        for (int j = 0; j < 17; ++j) {
            const Plot_Point& pt = pts[std::size_t(17 * d + j)];
            EXPECT_NEAR(pt.p, h.p(pt.y), 1e-6 * std::max(h.Pm, h.Pu)) << d << " " << j;
        }
    }
    EXPECT_GT(std::fabs(pts[16].p - pts[33].p), 1.0);
    const std::string plot = streams.plot();
    // The text must begin with the curve count: a single depth counts as two curves on a slope.
    EXPECT_EQ(plot.find("    2"), 0u);
    EXPECT_NE(plot.find("Line 7:  (+) Cemented silt p-y curve depth (in), no. p-y points on curve no. 1"),
              std::string::npos);
    EXPECT_NE(plot.find("Line 7:  (-) Cemented silt p-y curve depth (in), no. p-y points on curve no. 2"),
              std::string::npos);
    // In compute mode the sign of the deflection picks the curve.
    for (double y : {0.05, -0.05}) {
        Cem_Silt_Hand h{10, 30, 120 / 1728.0, 525, 12, 100, y, EffectiveSlope};
        h.solve();
        // A negative deflection gives a negative p, so the sign is removed before comparing with
        // the hand curve.
        EXPECT_NEAR(Model_p(11, y) * (y < 0 ? -1 : 1), h.p(std::fabs(y)), 1e-9 * h.Pm) << y;
    }
}

TEST_F(PYCementedSilt, TheSameProblemInSIGivesTheSameModuli) {
    const double ys[] = {0.0, 0.01, 0.1, 0.5};
    double es[2][4];
    for (int pass = 0; pass < 2; ++pass) {
        Build(pass + 1, 10, 30, 120, 400);
        for (int k = 0; k < 4; ++k) {
            Y_Node(21) = ys[k] * L;
            Compute_PY_Curves_At_Nodes();
            ASSERT_EQ(i_Error_Code, 0);
            es[pass][k] = Es_Node(21);
        }
    }
    // A modulus is force per length squared, so 1 psi becomes 6.895 kPa.
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(es[1][k], es[0][k] * kN_per_lb / (m_per_in * m_per_in), 1e-8 * es[1][k]);
}

TEST_F(PYCementedSilt, NoCohesionAtTheSurfaceGivesNoResistanceAndBelowItAnError) {
    Build(1, 0, 30, 120);
    Y_Node(1) = 0.05;
    int first = 1;
    // The model is called directly on node 1 alone, with the node range and direction set by hand,
    // because a full pass would also evaluate the nodes below, where zero cohesion is an error.
    i_Layer_First_Node = i_Layer_Last_Node = 1;
    i_PY_Direction = 0;
    i_Num_PY_Directions = 1;
    Compute_PY_Cemented_Silt(first);
    ASSERT_EQ(i_Error_Code, 0);
    EXPECT_EQ(Es_Node(1), 0.0);  // no cohesion and no overburden: p = 0, not 0 / 0
    Compute_PY_Curves_At_Nodes();
    EXPECT_EQ(i_Error_Code, 148);
    EXPECT_NE(streams.report().find("          Layer = 1, Depth = 10.000 in , c = .0000 psi"), std::string::npos)
        << streams.report();
}

TEST_F(PYCementedSilt, InputAndSlopeErrors) {
    Build(1, 10, 0, 120);
    Compute_PY_Curves_At_Nodes();
    EXPECT_EQ(i_Error_Code, 110);

    Build(1, 10, 20, 120);
    GroundSlope = EffectiveSlope = 25.0 * Pi / 180.0;
    Compute_PY_Curves_At_Nodes();
    EXPECT_EQ(i_Error_Code, 223);
    EXPECT_NE(streams.report().find("than the angle of friction for cemented silt for layer 1."), std::string::npos);

    // A slope of 45 degrees or more leaves the cohesive slope factor without a finite positive value.
    Build(1, 10, 50, 120);
    // Phi is 50 so that a 46 degree slope passes the friction check above and reaches the cohesive
    // factor, where cos(45 + 46 degrees) is negative.
    GroundSlope = EffectiveSlope = 46.0 * Pi / 180.0;
    Compute_PY_Curves_At_Nodes();
    EXPECT_EQ(i_Error_Code, 258);
}

// ---- A whole run ---------------------------------------------------------------------------

TEST(PYCementedSiltEndToEnd, ReactionsLieOnTheCurves) {
    zolva_test::Temp_Dir dir;
    GroundSlope = PileBatter = EffectiveSlope = 0.0;  // the input gives no slope block
    std::string in = zolva_test::Read_File(std::string(ZOLVA_SOURCE_DIR) + "/examples/pipe_soft_clay_uscs.in");
    // A failed assertion leaves only this lambda, not the test, so the run would go on with
    // unchanged input.
    auto replace = [&](const std::string& what, const std::string& with) {
        const std::size_t at = in.find(what);
        ASSERT_NE(at, std::string::npos) << what;
        in.replace(at, what.size(), with);
    };
    // Tightened so that the reactions of the final iteration settle onto the curves within the
    // tolerance used below.
    replace("ConvergenceTolerance\n0.00001", "ConvergenceTolerance\n1E-9");
    // c = 1500 psf, phi = 35 degrees, 110 pcf, default k: 500 + 90 pci.
    replace("1 0 70\n50 400 0.02\n50 1000 0.02", "15 0 70\n110 1500 35 0 0\n110 1500 35 0 0");
    const auto r = zolva_test::Run_Input(in);
    ASSERT_EQ(r.status, 0) << r.log;
    int current = 0, count = 0;
    double pmax = 0;
    std::vector<std::array<double, 3>> nodes;  // depth, y, p of case 1
    for (const std::string& line : Lines_Of(r.plot)) {
        if (line.size() < 127) continue;
        // Node records do not carry their case here, so the latest case header decides it. Fields
        // are 15 characters wide; p is the sixth, starting at column 75.
        if (line.compare(119, 8, "Line 9a:") == 0) current = std::stoi(line.substr(0, 5));
        else if (line.compare(119, 8, "Line 10(") == 0 && current == 1) {
            nodes.push_back({std::stod(line.substr(0, 15)), std::stod(line.substr(15, 15)), std::stod(line.substr(75, 15))});
            pmax = std::max(pmax, std::fabs(nodes.back()[2]));
        }
    }
    ASSERT_EQ(nodes.size(), 101u);
    for (const auto& n : nodes) {
        // Converts the input to lb and in: 1500 psf is 10.42 psi and 110 pcf is 0.0637 pci, with a
        // 24 in pile.
        Cem_Silt_Hand h{1500.0 / 144.0, 35, 110.0 / 1728.0, 590, 24, n[0]};
        if (n[0] == 0.0) continue;  // at the surface kx = 0 and the curve starts on its parabola
        h.solve();
        ASSERT_NE(h.type, 0) << n[0];
        EXPECT_NEAR(std::fabs(n[2]), h.p(std::fabs(n[1])), 1e-3 * pmax) << "depth " << n[0];
        ++count;
    }
    // All 101 nodes except the one at the surface must have been compared.
    EXPECT_EQ(count, 100);
}

// A friction angle of 90 degrees or more leaves no wedge: input error 33
// naming the layer, in compute and print mode, where the curve would
// otherwise be formed from factors that are not numbers.
TEST_F(PYCementedSilt, AFrictionAngleOf90DegreesOrMoreIsInputError33) {
    for (double phi : {90.0, 99.0}) {
        for (bool print : {false, true}) {
            SCOPED_TRACE(std::to_string(phi) + (print ? " printed" : " computed"));
            Build(1, 10, phi);
            // A fresh capture for each combination, so the searches below see only its own text.
            Captured_Streams s;
            if (print) Print({120.0});
            else Compute_PY_Curves_At_Nodes();
            EXPECT_EQ(i_Error_Code, 133);
            EXPECT_NE(s.report().find("cemented c-phi soil criteria for layer 1."), std::string::npos);
            EXPECT_NE(s.messages().find("**** Input Data Error No. 33 ****"), std::string::npos);
            EXPECT_EQ(Line8_Points(s.plot()).size(), 0u);
        }
    }
    // Just under the limit the model must still accept the angle.
    Build(1, 10, 89.0);
    Compute_PY_Curves_At_Nodes();
    EXPECT_EQ(i_Error_Code, 0);
}

}  // namespace
}  // namespace zolva
