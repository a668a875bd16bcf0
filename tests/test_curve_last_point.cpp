// The branch of a moment-curvature curve. Where concrete cracks, softens or
// crushes, several neutral-axis depths balance the thrust at one curvature;
// every point keeps to the one nearest its previous point's depth, so the
// curve follows one branch and ends where that branch reaches the limit
// strain, with that branch's moment (the moment the solver uses past the end
// of the curve). Checked against independent models that follow the nearest
// balance point by point (a sliced rectangle, plain and confined, and an H
// section in strips of elastic-perfectly-plastic steel) and against curves
// worked out point by point.
#include <cmath>
#include <string>
#include <vector>

#include "section/slice_model.h"
#include "test_section_support.h"

namespace zolva {
namespace {

using Curve_Last_Point = zolva_test::Section_Test;

// A bending-properties-only run (US customary) of one section, given by its
// lines after the section count, at the thrusts of `thrusts` (the keyword
// line and what follows it, up to END).
std::string Bending_Run_Input(const std::string& section, const std::string& thrusts) {
    std::string text = zolva_test::Read_File(std::string(ZOLVA_SOURCE_DIR) + "/examples/pipe_soft_clay_uscs.in");
    const std::size_t from = text.find("SECTIONS\n"), to = text.find("SOIL LAYERS\n");
    text.replace(from, to - from, "SECTIONS\n1\n" + section);
    text.replace(text.find("ComputeEIOnly NO"), 16, "ComputeEIOnly YES");
    text.replace(text.find("LOADING\n"), std::string::npos, thrusts + "END\n");
    return text;
}

const std::string Concrete_Lines =
    "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
const std::string Bars_In_Circle = "Rebar Arrangement Not Same As Section Above\nRebar in circle\n";
const std::string Curve_Options =
    "Do not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";

// A rectangular section 24 in deep (bent about its 30 in width), 6000 psi,
// eight 1-square-inch bars on a circle with 3 in cover, 60 ksi, unconfined,
// without softening adjustment, at thrusts of 0, 411 and 1233.36 kips.
std::string Rectangle_Input() {
    return Bending_Run_Input("1\n0\n40\n0\n24\n30\n6000\n0.75\n" + Concrete_Lines + Bars_In_Circle +
                                 "60000\n29000000\n8\n1\n0\n1.128\n1.0\n3.0\n0\nUnconfined Section\n" + Curve_Options,
                             "AXIAL THRUST LOADING\n3\n3\n1 0\n2 411000\n3 1233360\n");
}

struct Rectangle_Case {
    double thrust;           // kips
    int points;              // the search's depth ended the curve one point early at 0 and 411 kips
    double last_moment;      // in-kips; it used to end on 4811.1, 8123.3 and 11433.4
    double nominal_moment;   // in-kips, at the strain 0.003: unchanged
};

TEST(CurveLastPointRun, RectangularSectionEndsOnItsOwnBranch) {
    zolva_test::Temp_Dir dir;
    const zolva_test::Run_Result r = zolva_test::Run_Input(Rectangle_Input());
    ASSERT_EQ(r.status, 0) << r.log;
    ASSERT_EQ(i_MC_Num_Thrusts, 3);
    ASSERT_DOUBLE_EQ(Slice_Section_Depth, 24.0);

    // The model: the concrete parabola to f'c at 1.7 f'c / Ec, then linear to
    // 0.85 f'c at 0.0038, crushed (0.001 ksi) beyond; no tension (the points
    // checked are cracked); bars elastic-perfectly plastic, each as a circle
    // of its area on a circle of radius (24 - 1.128) / 2 - 3 about the centre.
    const double fc = 6.0, e0 = 1.7 * fc / (57.0 * std::sqrt(6000.0));
    const double ft = 0.0075 * std::sqrt(6000.0), crack = -(1.0 - std::sqrt(1.0 - ft / fc)) * e0;
    zolva_test::Rectangle_Slices model;
    model.width = 30.0;
    model.depth = 24.0;
    const double radius = (24.0 - 1.128) / 2.0 - 3.0;
    for (int b = 1; b <= 8; ++b) {
        const double x = Pile_Section(1).Sect_Bar_X(b), y = Pile_Section(1).Sect_Bar_Y(b);
        ASSERT_NEAR(std::hypot(x, y), radius, 1e-9) << "bar " << b;
        model.bar_depth.push_back(12.0 - y);
        model.bar_area.push_back(1.0);
    }
    model.concrete = zolva_test::Unconfined_Concrete_Law(fc, e0);
    model.steel = [](double e) { return std::fmax(-60.0, std::fmin(60.0, 29000.0 * e)); };

    const Rectangle_Case cases[] = {{0.0, 131, 4912.7, 5027.47}, {411.0, 123, 7612.9, 8296.53},
                                    {1233.36, 104, 12378.2, 12683.45}};
    int t = 0;
    for (const Rectangle_Case& k : cases) {
        ++t;
        SCOPED_TRACE(testing::Message() << "thrust " << k.thrust);
        ASSERT_NEAR(MC_Thrust_List(t), k.thrust, 1e-9);
        const int n = MC_Num_Points(t);
        EXPECT_EQ(n, k.points);
        EXPECT_NEAR(MC_Moment(n, t), k.last_moment, 0.05);
        EXPECT_EQ(MEI_Moment(1, t, n), MC_Moment(n, t));  // what the solver reads past the end
        EXPECT_NEAR(MC_Nominal_Moment(t), k.nominal_moment, 0.005);
        // Over the last points the model follows the balance nearest its
        // previous depth and ends where the compression face reaches 0.0038:
        // the curve must agree in every depth and moment and in its end. All
        // these points are cracked through (no concrete tension).
        const double phi_first = MC_Curvature(n - 11, t);
        ASSERT_LT(phi_first * (MC_NA_Depth(n - 11, t) - 24.0), crack);
        const int model_end = zolva_test::Follow_Last_Points(model, t, 12, 0.0038);
        EXPECT_EQ(model_end, n);
    }
}

// ---------------------------------------------------------------- every point

// Curves whose search landed on another balance before their last point: the
// confined section whose points 105 to 111 jumped to a branch with spalled
// cover (6450.9, 6317.0, ... in-kip) while its own branch had not even
// crushed its cover; the section in compression whose point 9 took the
// cracked balance (896.4 in-kip) while the uncracked one still existed; the
// 42 in shaft whose last point ended on c = 5.29781 in (6636.7 in-kip) beside
// a slice crushing at the balance nearest its previous depth; and a hollow
// prestressed pile, whose curve used to stop at 90 points (Mn 1389.08) on a
// depth outside the section. Each curve's moments are checked over the
// points named, its length and its nominal moment capacity (unchanged).
struct Branch_Case {
    const char* name;
    std::string section, thrusts;
    int points;
    double nominal_moment;        // in-kips
    int first;                    // the first point of `moments`
    std::vector<double> moments;  // in-kips, within 0.05
};

const Branch_Case Branch_Cases[] = {
    {"confined rectangle after its cover crushes",
     "1\n0\n40\n0\n36\n30\n8000\n0.75\n" + Concrete_Lines + Bars_In_Circle +
         "60000\n29000000\n8\n1\n0\n1.128\n0.999\n2\n0\nConfined Section\n1\n4\n1\n60000\n0.625\n0.307\n6.0\n"
         "No strain hardening\n" + Curve_Options,
     "AXIAL THRUST LOADING\n3\n1\n1 -67233\n", 121, 7032.05, 104,
     {7034.68, 7033.70, 7032.64, 7031.30, 7029.88, 7028.39, 7026.83, 7025.20}},
    {"rectangle in compression at cracking",
     "1\n0\n40\n0\n24\n30\n4000\n0.75\n" + Concrete_Lines + Bars_In_Circle +
         "75000\n29000000\n10\n1\n0\n1.0\n0.785\n3\n0\nUnconfined Section\n" + Curve_Options,
     "AXIAL THRUST LOADING\n3\n1\n1 101211\n", 123, 6223.14, 8, {1496.32, 1679.04, 936.53}},
    {"42 in shaft beside a crushing slice",
     "1\n1\n40\n0\n42\n4000\n0.75\n" + Concrete_Lines + Bars_In_Circle +
         "75000\n29000000\n6\n1\n0\n1.128\n0.999\n4\n0\nUnconfined Section\n" + Curve_Options,
     "AXIAL THRUST LOADING\n3\n1\n1 -65779\n", 135, 6643.31, 134, {6674.39, 6678.01}},
    {"hollow round prestressed pile",
     "1\n6\n40\n0\n30\n15.0\n4000\n0.75\n" + Concrete_Lines +
         "Autoposition strands\n2\n0\n8\n400000\n0.1\n3.0\n0\n" + Curve_Options,
     "AXIAL THRUST LOADS\n1\n1 -0.4137\n", 129, 1569.62, 128, {1573.69, 1574.23}},
};

TEST(CurveBranchRun, EveryPointKeepsToItsBranch) {
    for (const Branch_Case& k : Branch_Cases) {
        SCOPED_TRACE(k.name);
        zolva_test::Temp_Dir dir;
        const zolva_test::Run_Result r = zolva_test::Run_Input(Bending_Run_Input(k.section, k.thrusts));
        ASSERT_EQ(r.status, 0) << r.log;
        ASSERT_EQ(i_MC_Num_Thrusts, 1);
        const int n = MC_Num_Points(1);
        EXPECT_EQ(n, k.points);
        EXPECT_NEAR(MC_Nominal_Moment(1), k.nominal_moment, 0.005);
        for (std::size_t j = 0; j < k.moments.size(); ++j)
            EXPECT_NEAR(MC_Moment(k.first + int(j), 1), k.moments[j], 0.05) << "point " << k.first + int(j);
        // The curve ends on a depth within the section.
        EXPECT_GT(MC_NA_Depth(n, 1), 0.0);
        EXPECT_LT(MC_NA_Depth(n, 1), Slice_Section_Depth);
    }
}

// The confined section of the first case over points 100 to 121 against a
// sliced model that follows the nearest balance: cover by the unconfined law,
// the core by the confined law with the section's own confinement values, no
// concrete tension (these points are cracked), bars elastic-perfectly
// plastic. The curve ends where its own branch reaches the ultimate strain of
// the confined concrete; the moment drops to 6448 at point 112, where the
// nearest balance itself lies on the branch with the top of the cover spalled.
TEST(CurveBranchRun, ConfinedSectionFollowsItsBranchPastTheCoverCrushing) {
    const Branch_Case& k = Branch_Cases[0];
    zolva_test::Temp_Dir dir;
    const zolva_test::Run_Result r = zolva_test::Run_Input(Bending_Run_Input(k.section, k.thrusts));
    ASSERT_EQ(r.status, 0) << r.log;
    ASSERT_EQ(i_Section_Model, Model_Rectangular_Confined);
    ASSERT_DOUBLE_EQ(Slice_Section_Depth, 36.0);
    const double fc = 8.0, e0 = 1.7 * fc / (57.0 * std::sqrt(8000.0)), ecu = rd_Eps_cu_Conf;
    ASSERT_GT(rd_fcc_Conf, fc);
    const zolva_test::Rectangle_Slices model = zolva_test::Confined_Rectangle_Model(30.0, 36.0, fc, 8, 0.999, 60.0);
    const double ft = 0.0075 * std::sqrt(8000.0), crack = -(1.0 - std::sqrt(1.0 - ft / fc)) * e0;
    ASSERT_LT(MC_Curvature(99, 1) * (MC_NA_Depth(99, 1) - 36.0), crack);
    EXPECT_EQ(zolva_test::Follow_Last_Points(model, 1, 22, ecu), 121);
    EXPECT_GT(MC_Moment(111, 1), 7025.0);
    EXPECT_LT(MC_Moment(112, 1), 6450.0);
}

// ---------------------------------------------------------------- H pile

// An H section bent about its strong axis, depth d, flange width bf, flange
// and web thickness tf and tw, in strips of elastic-perfectly-plastic steel
// (ksi, inches): 400 across each flange, 3200 down the web; compression
// positive, moment about mid-depth.
struct H_Strips {
    double d, bf, tf, tw, e, fy;
    void Force_And_Moment(double phi, double c, double& force, double& moment) const {
        force = moment = 0.0;
        const struct { double top, bottom, width; int n; } parts[3] = {
            {0.0, tf, bf, 400}, {tf, d - tf, tw, 3200}, {d - tf, d, bf, 400}};
        for (const auto& p : parts) {
            const double h = (p.bottom - p.top) / p.n;
            for (int k = 0; k < p.n; ++k) {
                const double y = p.top + (k + 0.5) * h;  // below the compression face
                const double f = std::fmax(-fy, std::fmin(fy, e * phi * (c - y))) * p.width * h;
                force += f;
                moment += f * (d / 2.0 - y);
            }
        }
    }
    // The force grows with the depth of the neutral axis: bisection.
    double Balance(double phi, double thrust) const {
        double lo = -1.0e4 * d, hi = 1.0e4 * d;
        for (int k = 0; k < 64; ++k) {
            const double mid = 0.5 * (lo + hi);
            double f = 0.0, m = 0.0;
            Force_And_Moment(phi, mid, f, m);
            (f < thrust ? lo : hi) = mid;
        }
        return 0.5 * (lo + hi);
    }
};

// The strong-axis H pile 10.225 in wide and 9.99 in deep with flanges and web
// of 0.42 in, Fy 50 ksi, at 0.6 of its squash load: its curve used to stop at
// 65 points with 1134.81 in-kip, where the Newton steps of the search cycled.
// This guards the bisection that takes over from Newton steps that run out of
// iterations, not the branch follower: the force of a steel section never
// falls as the neutral axis deepens, so one depth balances the thrust at each
// curvature, and the follower must leave every point as the search found it
// (the follower matters for concrete, in the cases above). The whole curve is
// rebuilt from the strips with its own curvature steps (phi0 = (1.7 Fy / E -
// T / (A E)) / (bf / 2) / 80, doubled at point 40, quadrupled at 80) up to five
// yield strains less the axial strain.
TEST_F(Curve_Last_Point, StrongAxisHPileNearTheSquashLoadRunsToItsLimitStrain) {
    const double d = 9.99, bf = 10.225, t = 0.42, e = 29000.0, fy = 50.0;
    const double area = 2.0 * bf * t + (d - 2.0 * t) * t, thrust = 0.6 * area * fy;
    Set_Run_Thrusts({thrust});
    Pile_Section_Record& sec = Pile_Section(1);
    sec.i_Section_Type = Type_Steel_H_Strong;
    sec.Sect_Length = 600.0;
    sec.Sect_Width = bf;
    sec.Sect_Depth = d;
    sec.Sect_Flange_Thickness = t;
    sec.Sect_Web_Thickness = t;
    sec.Sect_Steel_Yield_Stress = fy * 1000.0;
    sec.Sect_Steel_Elastic_Modulus = e * 1000.0;
    Compute_Section_Bending_Stiffness();
    ASSERT_EQ(i_Error_Code, 0);
    EXPECT_NEAR(rd_Axial_Compression_Capacity, area * fy, 1e-6);

    const H_Strips strips{d, bf, t, t, e, fy};
    ASSERT_DOUBLE_EQ(Slice_Section_Depth, d);
    const double phi0 = (1.7 * fy / e - thrust / (area * e)) / (bf / 2.0) / 80.0;
    const double limit = 5.0 * fy / e - thrust / (area * e);
    double phi = 0.0, h = phi0, m_last = 0.0;
    int points = 0;
    for (int i = 1; i <= 150; ++i) {
        if (i == 40) h *= 2.0;
        if (i == 80) h *= 4.0;
        if (i == 120) h *= 6.0;
        phi += h;
        const double c = strips.Balance(phi, thrust);
        double force = 0.0, moment = 0.0;
        strips.Force_And_Moment(phi, c, force, moment);
        points = i;
        m_last = moment;
        if (i <= MC_Num_Points(1)) {
            EXPECT_NEAR(MC_Curvature(i, 1), phi, 1e-12 * phi) << "point " << i;
            EXPECT_NEAR(phi * MC_NA_Depth(i, 1), phi * c, 3e-4 * phi * std::fabs(c)) << "point " << i;  // face strain
            EXPECT_NEAR(MC_Moment(i, 1), moment, 1.5e-3 * moment) << "point " << i;
        }
        if (std::fmax(std::fabs(phi * c), std::fabs(phi * (c - d))) >= limit) break;
    }
    EXPECT_EQ(MC_Num_Points(1), points);
    EXPECT_EQ(points, 86);
    EXPECT_NEAR(MC_Nominal_Moment(1), m_last, 1e-3 * m_last);
    // Stress blocks of the fully plastic section under the thrust: 0.2 A in
    // tension, a strip of the bottom flange 0.2 A / bf deep, the rest in
    // compression. The curve's end carries all but a few percent of it.
    const double strip = 0.2 * area / bf;
    const double flange_arm = d / 2.0 - t / 2.0;
    const double mpc = fy * (bf * t * flange_arm + 0.2 * area * (d / 2.0 - strip / 2.0) -
                             bf * (t - strip) * (d / 2.0 - strip - (t - strip) / 2.0));
    EXPECT_NEAR(mpc, 1211.73, 0.01);
    EXPECT_LT(MC_Nominal_Moment(1), mpc);
    EXPECT_GT(MC_Nominal_Moment(1), 0.96 * mpc);
    EXPECT_NEAR(MC_Nominal_Moment(1), 1172.32, 0.005);
    EXPECT_NEAR(MEI_Nominal_Moment_Capacity(1, 1), 1000.0 * MC_Nominal_Moment(1), 1e-6);
}

}  // namespace
}  // namespace zolva
