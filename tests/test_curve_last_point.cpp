// The branch of a moment-curvature curve. Where concrete cracks, softens or
// crushes, several neutral-axis depths balance the thrust at one curvature;
// every point keeps to the one nearest its previous point's depth, so the
// curve follows one branch and ends where that branch reaches the limit
// strain, with that branch's moment (the moment the solver uses past the end
// of the curve). Checked against independent models that follow the nearest
// balance point by point (a sliced rectangle, plain and confined, and an H
// section in strips of elastic-perfectly-plastic steel) and against curves
// worked out point by point.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "section/curve_branch.h"
#include "section/neutral_axis_search.h"
#include "section/section_driver.h"
#include "section/section_forces.h"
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

// ---------------------------------------------------------------- large curvature steps, cracking, failed searches

// Moment-curvature figures of an independent sliced model that follows each
// curve's branch point by point (100 slices, the laws of the sections below).

const std::string Hardening_Shaft_Bars =
    "75000\n29000000\n14\n1\n0\n1.27\n1.27\n3.45\n0\nConfined Section\n2\n4\n1\n60000\n0.5\n0.2\n6.0\n"
    "Strain Hardening for Longitudinal Reinforcement\n1.418\n0.0097\n0.064\n";

// One thrust in pounds (a bending-properties-only run converts it to kips).
std::string One_Thrust(const char* pounds) { return std::string("AXIAL THRUST LOADING\n3\n1\n1 ") + pounds + "\n"; }

// Runs one section at one thrust (pounds) in a folder of its own.
zolva_test::Run_Result Run_At_Thrust(const std::string& section, const char* pounds) {
    zolva_test::Temp_Dir dir;
    return zolva_test::Run_Input(Bending_Run_Input(section, One_Thrust(pounds)));
}

struct Large_Step_Case {
    const char* name;
    std::string section;
    const char* thrust;     // lb
    int points;
    double nominal_moment;  // in-kips
};

// Near the squash load the neutral axis of the first points lies thousands
// of inches out: nearly uniform strain, whose depth halves as the curvature
// doubles from point 1 to point 2. A second balance, with the whole section
// past the crushing strain, lies nearer the first point's depth than the
// balance that continues the branch; these curves used to take it and end at
// point 2 on a negative moment (Mn 199.29, 160.28 and 148.89 in-kips).
const Large_Step_Case Large_Step_Cases[] = {
    {"confined shaft at 0.84 Pc", "1\n1\n40\n0\n36\n8000\n0.75\n" + Concrete_Lines + Bars_In_Circle +
         Hardening_Shaft_Bars + Curve_Options, "6832688.464887", 69, 23414.85},
    {"cased shaft with a filled pipe core at 0.93 Pc",
     "1\n3\n40\n0\n36\n0.25\n50000\n29000000\nSteel Pipe Section Core\n12.75\n0.25\n50000\n29000000\n"
     "Core filled with concrete\n4000\n0.75\n" + Concrete_Lines + Bars_In_Circle +
         "60000\n29000000\n8\n1\n0\n1.0\n0.79\n2.58\n0\n" + Curve_Options, "5193509.6", 85, 10168.72},
    {"octagonal strand pile at 0.91 Pc",
     "1\n9\n40\n0\n30\n7000\n0.75\n" + Concrete_Lines + "Autoposition strands\n0\n0\n14\n116949\n0.174\n2.12\n0\n" +
         Curve_Options, "3984127", 72, 8718.08},
};

TEST(CurveBranchRun, CurvesNearTheSquashLoadKeepTheirBranchAcrossTheFirstSteps) {
    for (const Large_Step_Case& k : Large_Step_Cases) {
        SCOPED_TRACE(k.name);
        const zolva_test::Run_Result r = Run_At_Thrust(k.section, k.thrust);
        ASSERT_EQ(r.status, 0) << r.log;
        EXPECT_EQ(MC_Num_Points(1), k.points);
        EXPECT_NEAR(MC_Nominal_Moment(1), k.nominal_moment, 0.006);
        // Point 2 keeps point 1's strain at mid-depth to within a few percent.
        const double half = Slice_Section_Depth / 2.0;
        const double mid1 = MC_Curvature(1, 1) * (MC_NA_Depth(1, 1) - half);
        const double mid2 = MC_Curvature(2, 1) * (MC_NA_Depth(2, 1) - half);
        EXPECT_NEAR(mid2, mid1, 0.05 * mid1);
        EXPECT_GT(MC_Moment(2, 1), 1.9 * MC_Moment(1, 1));
    }
    // The confined shaft's second point on its branch; a depth this far out
    // moves by 0.2 in for a strain of 3e-7 at mid-depth.
    ASSERT_EQ(Run_At_Thrust(Large_Step_Cases[0].section, Large_Step_Cases[0].thrust).status, 0);
    EXPECT_NEAR(MC_NA_Depth(2, 1), 1074.0, 0.5);
    EXPECT_NEAR(MC_Moment(2, 1), 398.56, 0.005);
}

// With a prestrain the tension face is tested for cracking with it and each
// slice without it, so the slices of the tension zone crack one by one as the
// neutral axis rises, each at its own depth, and the force is a saw-tooth
// with several balances. The point takes the one nearest its branch: the
// square pile's point 4 used to keep a farther, more cracked balance
// (c = 15.624 in, 1515.95 in-kip), the kept 4-strand pile's point 8 one of
// 1061.57 in-kip.
TEST(CurveBranchRun, PrestressedSlicesCrackEachAtTheirOwnDepth) {
    {
        const zolva_test::Run_Result r = Run_At_Thrust(
            "1\n7\n40\n0\n30\n0\n7000\n0.75\n" + Concrete_Lines + "Autoposition strands\n0\n3\n9\n114779\n0.21\n3.29\n1\n" +
                Curve_Options, "-50468.523706");
        ASSERT_EQ(r.status, 0) << r.log;
        EXPECT_NEAR(MC_NA_Depth(4, 1), 15.754, 0.0005);
        EXPECT_NEAR(MC_Moment(4, 1), 1557.60, 0.005);
    }
    zolva_test::Temp_Dir dir;
    const zolva_test::Run_Result r = zolva_test::Run_Input(zolva_test::Read_File(
        std::string(ZOLVA_SOURCE_DIR) + "/tests/snapshot-inputs/sections/us_prestressed_4_strands.in"));
    ASSERT_EQ(r.status, 0) << r.log;
    ASSERT_EQ(MC_Thrust_List(1), 0.0);
    EXPECT_NEAR(MC_Moment(8, 1), 1079.67, 0.005);
    EXPECT_NEAR(MC_Moment(7, 1), 1105.93, 0.005);  // unchanged
    EXPECT_NEAR(MC_Moment(9, 1), 842.32, 0.005);   // unchanged
}

// The search's bracket can be halved onto a slice's jump of force and step
// past the balance: the hollow square pile's curve used to end silently at
// point 99 (Mn 10800.91) although point 100 has exactly one balance. Where
// no depth balances the thrust the curve ends with a note: the 60 in shaft at
// 0.95 of its squash load carries at most 13 kips less than the thrust at the
// curvature of point 84, at any depth.
TEST(CurveBranchRun, AFailedSearchIsHandedToTheScanOrEndsTheCurveWithANote) {
    {
        const zolva_test::Run_Result r = Run_At_Thrust(
            "1\n8\n40\n0\n36\n19.4\n1.96\n5000\n0.75\n" + Concrete_Lines +
                "Autoposition strands\n0\n2\n18\n182950\n0.148\n2.79\n1\n" + Curve_Options, "472711.4384");
        ASSERT_EQ(r.status, 0) << r.log;
        EXPECT_EQ(MC_Num_Points(1), 136);
        EXPECT_NEAR(MC_NA_Depth(100, 1), 7.5595, 0.00005);
        EXPECT_NEAR(MC_Moment(100, 1), 10861.14, 0.005);
        EXPECT_NEAR(MC_Nominal_Moment(1), 11529.56, 0.005);
        EXPECT_EQ(r.report.find("no neutral-axis depth balances"), std::string::npos);
    }
    const zolva_test::Run_Result r = Run_At_Thrust(
        "1\n1\n40\n0\n60\n5000\n0.75\n" + Concrete_Lines + Bars_In_Circle +
            "75000\n29000000\n15\n1\n0\n1.128\n0.9993\n3.981\n0\nUnconfined Section\n" + Curve_Options, "12423272.360183");
    ASSERT_EQ(r.status, 0) << r.log;
    EXPECT_EQ(MC_Num_Points(1), 83);
    EXPECT_NE(r.report.find("Note: The moment-curvature curve for axial thrust 1 ends at point 83: no neutral-axis "
                            "depth balances the axial thrust\nat the curvature of point 84.\n"),
              std::string::npos);
    // No depth balances the thrust at point 84's curvature.
    i_MC_Thrust = 1;
    i_MC_Point = 84;
    MC_Curvature(84, 1) = MC_Curvature(83, 1) + (MC_Curvature(83, 1) - MC_Curvature(82, 1));
    double most = -INFINITY;
    for (int k = 0; k <= 20000; ++k) most = std::fmax(most, Residual_At(-100.0 + 0.02 * k, MC_Thrust_List(1)));
    EXPECT_LT(most, -10.0);
}

// A confined rectangle whose concrete crushes: crushed concrete keeps
// 0.001 ksi, which an SI run must carry as 6.894757 kPa, not 0.001 kPa. Its
// SI twin gives every point's moment within 1e-7 (point 41 used to be
// 21431.251 in-kip in SI against 21432.934 in US customary units).
std::string Exact(double v) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

TEST(CurveBranchRun, CrushedConcreteCarriesTheSameStressInSI) {
    const double in = 0.0254, mm = 25.4, lb = 4.4482216152605e-3, kpa = lb / (in * in);
    const auto section = [&](bool si) {
        auto length = [&](double v) { return Exact(si ? v * mm : v); };
        auto area = [&](double v) { return Exact(si ? v * mm * mm : v); };
        auto stress = [&](double v) { return Exact(si ? v * kpa : v); };
        return "1\n0\n" + Exact(si ? 40 * 0.3048 : 40) + "\n0\n" + length(36) + "\n" + length(30) + "\n" + stress(6000) +
               "\n" + length(0.75) + "\n" + Concrete_Lines + Bars_In_Circle + stress(75000) + "\n" + stress(29000000) +
               "\n14\n1\n0\n" + length(1.41) + "\n" + area(1.56) + "\n" + length(2.18) +
               "\n0\nConfined Section\n1\n4\n1\n" + stress(60000) + "\n" + length(0.75) + "\n" + area(0.44) + "\n" +
               length(4.0) + "\nStrain Hardening for Longitudinal Reinforcement\n1.29\n0.008\n0.077\n" + Curve_Options;
    };
    std::vector<double> us;
    {
        const zolva_test::Run_Result r = Run_At_Thrust(section(false), "6295552.6");
        ASSERT_EQ(r.status, 0) << r.log;
        for (int i = 1; i <= MC_Num_Points(1); ++i) us.push_back(MC_Moment(i, 1));
    }
    ASSERT_EQ(us.size(), 81u);
    EXPECT_NEAR(us[40], 21432.934, 0.0005);
    std::string si_input = Bending_Run_Input(section(true), "AXIAL THRUST LOADING\n3\n1\n1 " + Exact(6295552.6 * lb) + "\n");
    si_input.replace(si_input.find("Units USCS"), 10, "Units SI");
    zolva_test::Temp_Dir dir;
    const zolva_test::Run_Result r = zolva_test::Run_Input(si_input);
    ASSERT_EQ(r.status, 0) << r.log;
    ASSERT_EQ(MC_Num_Points(1), 81);
    for (int i = 1; i <= 81; ++i)
        EXPECT_NEAR(MC_Moment(i, 1) / (1000.0 * lb * in), us[i - 1], 1e-7 * us[i - 1]) << "point " << i;
}

// Just short of the cracking load in tension (0.853 Tcr) the first point has
// two balances; the search from mid-depth used to keep the farther, cracked
// one (c = -1685 in, 104.85 in-kip, EI 8.39e7 kip-in^2), a pile 16 times too
// soft at small moments. The point takes the uncracked one.
TEST(CurveBranchRun, FirstPointTakesTheBalanceNearestMidDepth) {
    const zolva_test::Run_Result r = Run_At_Thrust(
        "1\n0\n40\n0\n48\n24\n8000\n0.75\n" + Concrete_Lines +
            "Rebar Arrangement Not Same As Section Above\nRebar in Rectangular Layout\n75000\n29000000\n16\n1\n5\n5\n0\n"
            "0.875\n0.6\n2.64\n0\nConfined Section\n1\n4\n1\n4\n3\n60000\n0.5\n0.2\n4.0\nNo strain hardening\n" +
            Curve_Options, "-594801.94");
    ASSERT_EQ(r.status, 0) << r.log;
    EXPECT_NEAR(MC_Thrust_List(1), 0.853 * rd_Tension_Cracking_Load, 0.001 * std::fabs(rd_Tension_Cracking_Load));
    EXPECT_NEAR(MC_NA_Depth(1, 1), -43.26, 0.005);
    EXPECT_NEAR(MC_Moment(1, 1), 1710.73, 0.005);
    EXPECT_NEAR(MC_EI(1, 1), 1.37e9, 0.005e9);
}

// A round strand pile under uplift: the depth of its first points swings
// outside the section and back (c = -2.3, 6.3, -209.9 in) and must not end
// the curve early.
TEST(CurveBranchRun, UpliftStrandCurveRunsOnFromItsFirstPoints) {
    const zolva_test::Run_Result r = Run_At_Thrust(
        "1\n5\n40\n0\n30\n5000\n0.75\n" + Concrete_Lines + "Autoposition strands\n1\n5\n16\n485877\n0.137\n2.2\n0\n" +
            Curve_Options, "-500623.123471");
    ASSERT_EQ(r.status, 0) << r.log;
    EXPECT_EQ(MC_Num_Points(1), 126);
    EXPECT_NEAR(MC_Nominal_Moment(1), 3843.90, 0.005);
}

// A confined core past its ultimate strain keeps 0.001 ksi: the force of the
// section drops where a slice's strain passes it, one slice after another,
// and between two such depths rises again, a saw-tooth whose teeth are a
// slice apart. A balance just short of such a drop, between two trials a
// slice apart, is found only where the scan stops either side of every
// drop. The point is set up by hand on the confined rectangle: a curvature at
// which the core's slices pass the ultimate strain 0.6 D below the neutral
// axis, a thrust that the force reaches just short of one drop, the previous
// depth half a slice shallower, and the search's depth far off; the point
// must take the balance nearest the previous depth, found by brute force on
// a grid of a two-thousandth of a slice, where the force changes smoothly.
TEST(CurveBranchRun, BalanceJustShortOfAConfinedCoreSliceFailingIsTaken) {
    const Branch_Case& k = Branch_Cases[0];
    zolva_test::Temp_Dir dir;
    ASSERT_EQ(zolva_test::Run_Input(Bending_Run_Input(k.section, k.thrusts)).status, 0);
    ASSERT_EQ(i_Section_Model, Model_Rectangular_Confined);
    const double d = Slice_Section_Depth, s = d / N_Slices, ecu = rd_Eps_cu_Conf;
    const double phi = ecu / (0.6 * d);
    i_MC_Thrust = 1;
    i_MC_Point = 2;
    MC_Curvature(1, 1) = MC_Curvature(2, 1) = phi;
    // The core slice 12 slices down: it passes the ultimate strain at depth j.
    const int slice = 12;
    ASSERT_GT(Slice_Area_Confined(slice), 0.0);
    const double j = Slice_Centroid_Depth(slice) + ecu / phi, eps = s / 200.0;
    auto force = [](double c) { return Residual_At(c, 0.0); };
    ASSERT_GT(force(j - eps), force(j + eps) + 1.0);            // the drop
    ASSERT_GT(force(j - eps), force(j - 2.0 * eps));            // rising short of it
    const double thrust = 0.5 * (force(j - eps) + force(j - 2.0 * eps));
    MC_Thrust_List(1) = thrust;
    const double previous = j - 0.5 * s;
    // Brute force: the balance nearest the previous depth within 3 slices.
    const double step = s / 2000.0;
    double nearest = NAN;
    for (int n = 1; n <= 6000 && std::isnan(nearest); ++n)
        for (double side : {1.0, -1.0}) {
            const double a = previous + side * (n - 1) * step, b = previous + side * n * step;
            const double ra = Residual_At(a, thrust), rb = Residual_At(b, thrust);
            if ((ra < 0.0) != (rb < 0.0) && std::fabs(ra - rb) < 0.05 && std::isnan(nearest)) nearest = 0.5 * (a + b);
        }
    ASSERT_FALSE(std::isnan(nearest));
    ASSERT_NEAR(nearest, j - 1.5 * eps, eps);
    MC_NA_Depth(1, 1) = previous;
    MC_NA_Depth(2, 1) = previous - 3.0 * d;  // the search's depth, far off
    EXPECT_TRUE(Follow_Curve_Branch(1, ecu, false));
    EXPECT_NEAR(MC_NA_Depth(2, 1), nearest, 2.0 * step);
}

// Where the confined core softens past its peak the force of the section
// can reach a greatest value at a depth of the neutral axis and fall beyond
// it, with no jump: a thrust just below that value has two balances either
// side of it. The point is set up by hand on the confined rectangle at a
// small curvature (strains 0.00005 apart over the depth) near a uniform
// strain past the peak of the cover and short of its crushing strain, where
// no slice crushes: the previous depth just short of the
// shallower balance, the search's depth on the deeper one. The point must
// take the shallower; no bound on the slope of the force may take the
// stretch for one where the force only rises.
TEST(CurveBranchRun, BalanceShortOfTheGreatestForceOfASofteningCoreIsTaken) {
    const Branch_Case& k = Branch_Cases[0];
    zolva_test::Temp_Dir dir;
    ASSERT_EQ(zolva_test::Run_Input(Bending_Run_Input(k.section, k.thrusts)).status, 0);
    ASSERT_EQ(i_Section_Model, Model_Rectangular_Confined);
    const double d = Slice_Section_Depth, phi = 0.00005 / d, ecu = rd_Eps_cu_Conf;
    i_MC_Thrust = 1;
    i_MC_Point = 2;
    MC_Curvature(1, 1) = MC_Curvature(2, 1) = phi;
    auto force = [](double c) { return Residual_At(c, 0.0); };
    // The greatest force on a grid of strain steps of 2e-6, from a strain
    // of 0.002 at the bottom face.
    const double h = 2e-6 / phi, start = d + 0.0020 / phi;
    double peak = NAN, f_peak = 0.0, f0 = force(start), f1 = force(start + h);
    for (int n = 2; n <= 2000 && std::isnan(peak); ++n) {
        const double f = force(start + n * h);
        if (f1 > f0 && f1 > f) {
            peak = start + (n - 1) * h;
            f_peak = f1;
        }
        f0 = f1;
        f1 = f;
    }
    ASSERT_FALSE(std::isnan(peak));
    const double thrust = f_peak - 0.01;
    MC_Thrust_List(1) = thrust;
    auto root = [&](double a, double b) {  // force - thrust changes sign between a and b
        const bool negative_at_a = Residual_At(a, thrust) < 0.0;
        for (int n = 0; n < 60; ++n) {
            const double mid = 0.5 * (a + b);
            ((Residual_At(mid, thrust) < 0.0) == negative_at_a ? a : b) = mid;
        }
        return 0.5 * (a + b);
    };
    double below = peak, above = peak;
    while (Residual_At(below, thrust) > 0.0) below -= h;
    while (Residual_At(above, thrust) > 0.0) above += h;
    const double shallow = root(below, below + h), deep = root(above - h, above);
    ASSERT_LT(phi * above, Concrete_Crushing_Strain);  // no slice crushes between the balances
    ASSERT_GT(phi * (below - d), rd_Eps0_Cur);         // the cover softens
    MC_NA_Depth(1, 1) = shallow - 0.25 * (deep - shallow);
    MC_NA_Depth(2, 1) = deep;
    EXPECT_TRUE(Follow_Curve_Branch(1, ecu, false));
    EXPECT_NEAR(MC_NA_Depth(2, 1), shallow, 1e-4 * (deep - shallow));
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

// ---------------------------------------------------------------- teeth of a saw-tooth force

// Where slices crack one by one (a prestressed tension zone) or crush one by
// one (cover at 0.0038), the force of the section is a saw-tooth with a
// balance on every tooth, and one curvature step can carry the axis past more
// than half a tooth: the balance nearest the previous depth is then another
// tooth, with a lower moment. Figures of an independent 100-slice model that
// follows the balance from the previous point through fine curvature
// sub-steps: the hollow round pile's point 3 used to take c = 2.0509 in
// (558.27 in-kip) and its curve ran to 150 points (Mn 11411.44); the
// octagonal pile's point 3 was 179.28 in-kip; the confined rectangle's point
// 44 was 45298.55 in-kip at c = 50.3913 in, 19 % below point 43. The
// rectangle near its squash load: from point 71 (uncracked, nothing crushed)
// the uncracked balance ends about three quarters into the step, where the
// tension face cracks, and the axis goes on to the cracked balance; before
// the jumps of the cracking and of the top slice's crushing crossed later in
// that step, point 72 took the crushed, uncracked balance (21783.21 in-kip at
// c = 29.3693121 in, 8 % of Mn low). CFCC strands rupture slice by slice
// from the tension face, teeth like the crushing of concrete: the round
// pile under uplift keeps six strand slices ruptured at point 117, where it
// used to take a seventh (9133.56 in-kip at c = 8.9625500 in).
struct Tooth_Case {
    const char* fixture;
    int point;
    double depth;           // in, 0 where the model gives none
    double moment;          // in-kips
    int points;             // 0 where not checked
    double nominal_moment;  // in-kips, 0 where not checked
};

const Tooth_Case Tooth_Cases[] = {
    {"curve_uplift_hollow_round.in", 3, 11.4299, 4391.89, 4, 4391.89},
    {"curve_uplift_octagon.in", 3, 0.0, 205.84, 0, 205.84},
    {"curve_confined_rect_096pc.in", 44, 49.2717, 57472.42, 0, 0.0},
    {"curve_rect_near_squash_last_point.in", 72, 29.0720949, 23631.83, 72, 22459.00},
    {"curve_cfcc_uplift_rupture.in", 117, 9.0993048, 9659.49, 0, 0.0},
};

zolva_test::Run_Result Run_Fixture(const std::string& name) {
    zolva_test::Temp_Dir dir;
    return zolva_test::Run_Input(
        zolva_test::Read_File(std::string(ZOLVA_SOURCE_DIR) + "/tests/fixtures/curves/" + name));
}

TEST(CurveBranchRun, APointTakesTheToothContinuousLoadingReaches) {
    for (const Tooth_Case& k : Tooth_Cases) {
        SCOPED_TRACE(k.fixture);
        const zolva_test::Run_Result r = Run_Fixture(k.fixture);
        ASSERT_EQ(r.status, 0) << r.log;
        ASSERT_GE(MC_Num_Points(1), k.point);
        if (k.depth > 0.0) {
            EXPECT_NEAR(MC_NA_Depth(k.point, 1), k.depth, 1e-4 * k.depth);
        }
        EXPECT_NEAR(MC_Moment(k.point, 1), k.moment, 1e-4 * k.moment);
        if (k.points > 0) {
            EXPECT_EQ(MC_Num_Points(1), k.points);
        }
        if (k.nominal_moment > 0.0) {
            EXPECT_NEAR(MC_Nominal_Moment(1), k.nominal_moment, 1e-4 * k.nominal_moment);
        }
    }
    // The confined rectangle's moment rises smoothly from point 43 to 44.
    Run_Fixture("curve_confined_rect_096pc.in");
    EXPECT_NEAR(MC_Moment(43, 1), 55846.92, 1e-4 * 55846.92);
    EXPECT_GT(MC_Moment(44, 1), MC_Moment(43, 1));
}

// The depth of point i of curve 1 that continuous loading reaches from
// point i - 1, by the section's own force: the curvature raised in `steps`
// equal steps, and at each the axis moved from where it stood the way the
// unbalanced force drives it (deeper where the section carries less than the
// thrust) to the first depth where the residual changes sign, by trials that
// double from an eighth of the previous move (at least 1e-9 in) up to 1/1024
// of a slice (a balance may lie a hundredth of a slice short of a jump),
// then halved to 1e-10 in. A jump of the force never makes such a change
// (the force drops as the axis deepens past a crushing, cracking or
// rupture), so every change found is a balance.
double Continued_Depth(int i, int steps) {
    const double thrust = MC_Thrust_List(1), phi_before = MC_Curvature(i - 1, 1), phi = MC_Curvature(i, 1);
    const double most = Slice_Section_Depth / N_Slices / 1024.0;
    double c = MC_NA_Depth(i - 1, 1), move = 0.0;
    i_MC_Thrust = 1;
    i_MC_Point = i;
    for (int k = 1; k <= steps; ++k) {
        MC_Curvature(i, 1) = phi_before + (phi - phi_before) * k / steps;
        double a = c, ra = Residual_At(a, thrust), b = a;
        if (ra == 0.0) continue;
        const double direction = ra < 0.0 ? 1.0 : -1.0;
        for (double step = std::fmin(std::fmax(1e-9, move / 8.0), most);; step = std::fmin(2.0 * step, most)) {
            b = a + direction * step;
            const double rb = Residual_At(b, thrust);
            if (rb == 0.0 || (rb < 0.0) != (ra < 0.0)) break;
            a = b;
            ra = rb;
        }
        while (std::fabs(b - a) > 1e-10) {
            const double mid = 0.5 * (a + b);
            const double rm = Residual_At(mid, thrust);
            if ((rm < 0.0) == (ra < 0.0)) {
                a = mid;
                ra = rm;
            } else {
                b = mid;
            }
        }
        move = std::fabs(0.5 * (a + b) - c);
        c = 0.5 * (a + b);
    }
    MC_Curvature(i, 1) = phi;
    return c;
}

// Every point whose step passes teeth of the force, against that
// continuation in 3000 steps of curvature. The crushed rectangle's point 86
// (five slices crushed, 2778.99 in-kip) and the strand pile's terminal point
// 81 (-1466.85 in-kip) lie on the teeth continuous loading reaches, a
// hundredth of an inch short of their next jump.
TEST(CurveBranchRun, PointsPastTeethAreWhereContinuousLoadingGoes) {
    const struct {
        const char* fixture;
        int point;
    } rows[] = {{"curve_rect_near_squash_last_point.in", 72}, {"curve_confined_rect_096pc.in", 44},
                {"curve_uplift_hollow_round.in", 3},          {"curve_uplift_octagon.in", 3},
                {"curve_rect_crushed_slices.in", 86},        {"curve_strand_terminal_point.in", 81},
                {"curve_cfcc_uplift_rupture.in", 117}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.fixture);
        ASSERT_EQ(Run_Fixture(row.fixture).status, 0);
        ASSERT_GE(MC_Num_Points(1), row.point);
        const double printed = MC_NA_Depth(row.point, 1);
        EXPECT_NEAR(printed, Continued_Depth(row.point, 3000), 2e-6 * Slice_Section_Depth);
    }
}

// The moment of the section with the neutral axis at depth c, at the
// curvature of point i of curve 1 (the point's own values are kept).
double Moment_With_Axis_At(int i, double c) {
    const double keep_depth = MC_NA_Depth(i, 1), keep_moment = MC_Moment(i, 1), keep_ei = MC_EI(i, 1);
    const double keep_compression = MC_Compression_Strain(i, 1), keep_tension = MC_Tension_Strain(i, 1);
    i_MC_Thrust = 1;
    i_MC_Point = i;
    Residual_At(c, MC_Thrust_List(1));
    MC_NA_Depth(i, 1) = c;
    int t = 1;
    Compute_Total_Moment(t);
    const double moment = MC_Moment(i, 1);
    MC_NA_Depth(i, 1) = keep_depth;
    MC_Moment(i, 1) = keep_moment;
    MC_EI(i, 1) = keep_ei;
    MC_Compression_Strain(i, 1) = keep_compression;
    MC_Tension_Strain(i, 1) = keep_tension;
    return moment;
}

// Near the squash load the force of a section whose slices crush one by one
// holds a balance on several teeth at once. At the curvature of the crushed
// rectangle's point 86 the balances lie on the teeth of five, six and seven
// slices crushed, and at that of the strand pile's point 81 on those of 21 to
// 24. The deeper ones (2381.16 in-kip at c = 18.5217380 in, six slices
// crushed; -3804.72 in-kip at c = 29.5488270 in, figures of an independent
// model) are balances of the same force, to its moment; a walk that does not
// see a balance lying within about 0.012 in of its tooth's jump (here 0.0098
// and 0.003 in) reaches them. Going deeper from the previous point's depth,
// the way the unbalanced force drives the axis, the section carries less
// than the thrust all the way to the printed depth: its tooth is the first
// that holds a balance, and the tooth that continuous loading reaches (above).
TEST(CurveBranchRun, TheFirstToothHoldingABalanceIsTakenNotADeeperOne) {
    const struct {
        const char* fixture;
        int point;
        double deeper_depth, deeper_moment;  // in, in-kips
    } rows[] = {{"curve_rect_crushed_slices.in", 86, 18.5217380, 2381.16},
                {"curve_strand_terminal_point.in", 81, 29.5488270, -3804.72}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.fixture);
        ASSERT_EQ(Run_Fixture(row.fixture).status, 0);
        ASSERT_EQ(MC_Num_Points(1), row.point);
        const int i = row.point;
        const double thrust = MC_Thrust_List(1), previous = MC_NA_Depth(i - 1, 1), printed = MC_NA_Depth(i, 1);
        const double mn = MC_Nominal_Moment(1);
        i_MC_Thrust = 1;
        i_MC_Point = i;
        // The deeper figure is a balance of the section's force at this curvature.
        EXPECT_LT(Residual_At(row.deeper_depth - 2e-5, thrust), 0.0);
        EXPECT_GT(Residual_At(row.deeper_depth + 2e-5, thrust), 0.0);
        EXPECT_NEAR(Moment_With_Axis_At(i, row.deeper_depth), row.deeper_moment, 1e-4 * mn);
        // From the previous depth to just short of the printed one the
        // section carries less than the thrust.
        ASSERT_LT(previous, printed);
        ASSERT_LT(printed, row.deeper_depth);
        int positive = 0;
        for (double c = previous; c < printed - 1e-4; c += 1e-4)
            if (!(Residual_At(c, thrust) < 0.0)) ++positive;
        EXPECT_EQ(positive, 0);
        EXPECT_GT(Residual_At(printed + 1e-5, thrust), 0.0);
    }
}

// The sub-steps of curvature across the teeth of a confined section's force:
// enough of them, and a sub-step in which the axis moves on to a tooth with
// more or fewer slices crushed taken again in four finer ones. The confined
// rectangle 48 in deep at 0.918 and 0.94 of its squash load has points whose
// steps pass teeth where fewer sub-steps (half as many, no finer steps or
// one finer step) land on another tooth, 0.2 to 0.3 % lower; a build with
// eight times as many sub-steps gives these points to the last digit.
TEST(CurveBranchRun, SubStepsAcrossTeethAreFineEnough) {
    const std::string section =
        "1\n0\n40\n0\n48\n24\n8000\n0.75\n" + Concrete_Lines +
        "Rebar Arrangement Not Same As Section Above\nRebar in Rectangular Layout\n75000\n29000000\n16\n1\n5\n5\n0\n"
        "0.875\n0.6\n2.64\n0\nConfined Section\n1\n4\n1\n4\n3\n60000\n0.5\n0.2\n4.0\nNo strain hardening\n" +
        Curve_Options;
    zolva_test::Temp_Dir dir;
    const zolva_test::Run_Result r = zolva_test::Run_Input(
        Bending_Run_Input(section, "AXIAL THRUST LOADING\n3\n2\n1 7792277.76\n2 7979020.8\n"));
    ASSERT_EQ(r.status, 0) << r.log;
    ASSERT_EQ(i_Section_Model, Model_Rectangular_Confined);
    ASSERT_EQ(i_MC_Num_Thrusts, 2);
    const struct {
        int t, point;
        double moment, depth;  // in-kips, in
    } rows[] = {{1, 41, 20787.588976, 47.1017657}, {2, 47, 7548.014204, 47.3962277}};
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "thrust " << MC_Thrust_List(row.t) << " point " << row.point);
        ASSERT_GE(MC_Num_Points(row.t), row.point);
        EXPECT_NEAR(MC_Moment(row.point, row.t), row.moment, 1e-9 * row.moment);
        EXPECT_NEAR(MC_NA_Depth(row.point, row.t), row.depth, 1e-7);
    }
}

// A tooth whose bounding jumps cross within a sub-step may lose its balance
// just before it closes: the curvature is halved between the sub-step's ends
// to where it stops holding one, and the axis goes on from there. The
// confined rectangle of curve_confined_rect_096pc.in at 11799.78 kips (0.99
// of the fixture's thrust): in a sub-step of point 52 the tooth loses its
// balance less than a fiftieth of the sub-step before it closes. Five
// halvings or fewer (none, as well) leave the axis where the tooth has
// closed, and it goes on to a balance off the branch (36523 in-kip at
// c = 47.0552214 in, uncracked, 0.7 % low); six to sixteen give the point
// below, which the continuation in 3000 steps of curvature reaches.
TEST(CurveBranchRun, AToothClosingWithinASubStepIsLeftWhereItLosesItsBalance) {
    std::string input =
        zolva_test::Read_File(std::string(ZOLVA_SOURCE_DIR) + "/tests/fixtures/curves/curve_confined_rect_096pc.in");
    const std::string thrust = "\n1 11917763.000000\n";
    const std::size_t at = input.find(thrust);
    ASSERT_NE(at, std::string::npos);
    input.replace(at, thrust.size(), "\n1 11799777.1463\n");
    zolva_test::Temp_Dir dir;
    const zolva_test::Run_Result r = zolva_test::Run_Input(input);
    ASSERT_EQ(r.status, 0) << r.log;
    ASSERT_EQ(i_Section_Model, Model_Rectangular_Confined);
    const int i = 52;
    ASSERT_GT(MC_Num_Points(1), i);
    EXPECT_NEAR(MC_NA_Depth(i, 1), 46.9798884, 1e-7);
    EXPECT_NEAR(MC_Moment(i, 1), 36781.07, 1e-4 * 36781.07);
    EXPECT_NEAR(MC_NA_Depth(i, 1), Continued_Depth(i, 3000), 2e-6 * Slice_Section_Depth);
}

// A point whose depth would end its curve looks for a nearer balance;
// farther than a section depth off, the scan steps by a fixed fraction of
// its distance. Bars given a yield stress of 1e8 or 1e9 psi (which the
// reader accepts) at 0.2 of the axial capacity put the balance of the first
// point a million inches or more out; the scan used to step there a
// thousandth of the section depth at a time (20 s and hours), and once
// bounded it ran out of its trials and ended the curve with a note that
// blamed the search. The prestressed hollow octagon under uplift, whose first
// point lies at c = 272.58 in (with the concrete's prestrain of 0.0042 its
// compression strain is 0.00455), ended the same way. Each first point keeps
// the balance the search found, to its digits, and its curve ends there by
// the strain test, quickly and without the note; the bars end the run with
// warning 355 as before.
TEST(CurveBranchRun, AFirstPointFarOffEndsItsCurveByItsStrainWithoutANote) {
    const std::string bars =
        zolva_test::Read_File(std::string(ZOLVA_SOURCE_DIR) + "/tests/fixtures/curves/curve_bar_yield_1e9psi.in");
    auto with_yield = [&](const char* yield) {
        std::string text = bars;
        text.replace(text.find("\n1000000000\n"), 12, std::string("\n") + yield + "\n");
        return text;
    };
    const struct {
        const char* name;
        std::string input;
        int status;
        double depth;  // in
    } rows[] = {
        {"bars 1e8 psi", with_yield("100000000"), -355, 1108195.2815},
        {"bars 1e9 psi", with_yield("1000000000"), -355, 11039229.7643},
        {"hollow octagon", zolva_test::Read_File(std::string(ZOLVA_SOURCE_DIR) +
                                                 "/tests/fixtures/curves/curve_hollow_octagon_point_2.in"),
         0, 272.5797201},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        zolva_test::Temp_Dir dir;
        const auto start = std::chrono::steady_clock::now();
        const zolva_test::Run_Result r = zolva_test::Run_Input(row.input);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(r.status, row.status) << r.log;
        EXPECT_LT(seconds, 5.0);
        EXPECT_EQ(MC_Num_Points(1), 1);
        EXPECT_NEAR(MC_NA_Depth(1, 1), row.depth, 1e-9 * row.depth);
        EXPECT_GE(MC_Compression_Strain(1, 1), 0.0038);
        EXPECT_EQ(r.report.find("ran out of its trials"), std::string::npos);
        EXPECT_EQ(r.report.find("Note: The moment-curvature curve"), std::string::npos);
    }
}

}  // namespace
}  // namespace zolva
