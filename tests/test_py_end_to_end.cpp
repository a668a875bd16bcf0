// Whole runs of the soil models through RUR: an elastic pipe pile in an
// elastic subgrade against the closed-form solution of a beam on an elastic
// foundation, in US customary and SI units; the same pile in soft clay, whose
// soil reactions must lie on the nodes' p-y curves, in both unit systems.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/test_support.h"

namespace {

using zolva_test::Read_File;
using zolva_test::Run_Input;
using zolva_test::Temp_Dir;

constexpr double kN_per_lb = 4.4482216152605e-3;
constexpr double m_per_in = 0.0254;

std::string Example(const std::string& name) { return Read_File(std::string(ZOLVA_SOURCE_DIR) + "/examples/" + name); }

// Replaces the first occurrence of what by with.
std::string Replace(std::string text, const std::string& what, const std::string& with) {
    const std::size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

// One "Line 10" node record: depth, y, slope, M, V, p, EI.
struct Node_Record {
    double v[7];
};

// The node records of load case `n`, in order.
std::vector<Node_Record> Case_Nodes(const std::string& plot, int n) {
    std::vector<Node_Record> out;
    int current = 0;
    std::size_t pos = 0;
    while (pos < plot.size()) {
        std::size_t end = plot.find('\n', pos);
        if (end == std::string::npos) end = plot.size();
        const std::string line = plot.substr(pos, end - pos);
        pos = end + 1;
        if (line.size() < 127) continue;
        if (line.compare(119, 8, "Line 9a:") == 0) current = std::stoi(line.substr(0, 5));
        else if (line.compare(119, 8, "Line 10(") == 0 && current == n) {
            Node_Record r;
            for (int k = 0; k < 7; ++k) r.v[k] = std::stod(line.substr(std::size_t(15 * k), 15));
            out.push_back(r);
        }
    }
    return out;
}

// The pile of the examples: EI of the pipe, head shear 20 kips.
constexpr double EI = 29000000.0 * 2549.35;
constexpr double V = 20000.0;

TEST(PYEndToEnd, ElasticSubgradeMatchesTheClosedFormSolution) {
    Temp_Dir dir;
    const std::string input = Replace(Example("pipe_elastic_subgrade_uscs.in"), "NumberPileIncrements\n100",
                                      "NumberPileIncrements\n200");
    const auto r = Run_Input(input);
    ASSERT_EQ(r.status, 0) << r.log;
    const double Es = 50.0 * 24.0;
    const double lambda = std::pow(Es / (4.0 * EI), 0.25);
    const auto free_head = Case_Nodes(r.plot, 1);
    const auto fixed_head = Case_Nodes(r.plot, 2);
    ASSERT_EQ(free_head.size(), 201u);
    ASSERT_EQ(fixed_head.size(), 201u);
    EXPECT_NEAR(free_head[0].v[1], 2.0 * V * lambda / Es, 0.01 * 2.0 * V * lambda / Es);
    EXPECT_NEAR(fixed_head[0].v[1], V * lambda / Es, 0.01 * V * lambda / Es);
    EXPECT_NEAR(std::fabs(fixed_head[0].v[3]), V / (2.0 * lambda), 0.01 * V / (2.0 * lambda));
    // Every node's soil reaction is Es times its deflection (opposing it).
    for (const auto& n : free_head) EXPECT_NEAR(std::fabs(n.v[5]), Es * std::fabs(n.v[1]), 1e-6 * Es + 1e-3);
}

TEST(PYEndToEnd, ElasticSubgradeGivesTheSameAnswerInSIUnits) {
    Temp_Dir dir;
    const auto us = Run_Input(Example("pipe_elastic_subgrade_uscs.in"));
    const auto si = Run_Input(Example("pipe_elastic_subgrade_si.in"));
    ASSERT_EQ(us.status, 0);
    ASSERT_EQ(si.status, 0);
    for (int n : {1, 2}) {
        const auto a = Case_Nodes(us.plot, n), b = Case_Nodes(si.plot, n);
        ASSERT_EQ(a.size(), b.size());
        ASSERT_FALSE(a.empty());
        const double ymax = std::fabs(a[0].v[1]);
        double mmax = 0.0;
        for (const auto& r : a) mmax = std::max(mmax, std::fabs(r.v[3]));
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_NEAR(b[i].v[1] / m_per_in, a[i].v[1], 1e-4 * ymax) << n << " node " << i + 1;
            EXPECT_NEAR(b[i].v[3] / (kN_per_lb * m_per_in), a[i].v[3], 1e-4 * mmax) << n << " node " << i + 1;
        }
    }
}

// ---- Soft clay ---------------------------------------------------------------------

// Matlock's static curve of the example's soft clay at depth z (in) below the
// ground surface: c from 400 to 1000 psf over 70 ft, 50 pcf, eps50 0.02, b = 24 in.
double Soft_Clay_p(double z, double y) {
    const double c = (400.0 + 600.0 * z / 840.0) / 144.0;
    const double g = 50.0 / 1728.0, b = 24.0, J = 0.5, y50 = 2.5 * 0.02 * b;
    const double pu = std::min((3.0 + g * z / c + J * z / b) * c * b, 9.0 * c * b);
    if (y < 1e-5 * y50) return 0.5 * pu * std::cbrt(1e-5) / 3.0 / (1e-5 * y50) * y;
    return y <= 8.0 * y50 ? 0.5 * pu * std::cbrt(y / y50) : pu;
}

std::string Soft_Clay_Input(bool si) {
    std::string in = Example("pipe_soft_clay_uscs.in");
    in = Replace(in, "ConvergenceTolerance\n0.00001", si ? "ConvergenceTolerance\n2.54E-9" : "ConvergenceTolerance\n1E-7");
    in = Replace(in, "END OPTIONS", "PrintPYCurves YES\nEND OPTIONS");
    in = Replace(in, "LOADING", si ? "DEPTHS OF PRINTED P-Y CURVES\n2\n1 3.048\n2 12.192\nLOADING"
                                    : "DEPTHS OF PRINTED P-Y CURVES\n2\n1 10\n2 40\nLOADING");
    if (!si) return in;
    // The same problem in SI: the section and loads of the SI example, the
    // soil converted (psf to kPa, pcf to kN/m3, ft to m).
    const std::string si_example = Example("pipe_elastic_subgrade_si.in");
    const std::string section = si_example.substr(si_example.find("SECTIONS"), si_example.find("SOIL LAYERS") -
                                                                                   si_example.find("SECTIONS"));
    in = Replace(in, in.substr(in.find("SECTIONS"), in.find("SOIL LAYERS") - in.find("SECTIONS")), section);
    in = Replace(in, "Units USCS", "Units SI");
    in = Replace(in, "MaxDeflectionLimit\n100", "MaxDeflectionLimit\n2.54");
    const double kPa = 0.04788025898033584, kNm3 = 0.15708746384624134;
    char soil[200];
    std::snprintf(soil, sizeof soil, "1 0 21.336\n%.10g %.10g 0.02\n%.10g %.10g 0.02", 50 * kNm3, 400 * kPa, 50 * kNm3,
                  1000 * kPa);
    in = Replace(in, "1 0 70\n50 400 0.02\n50 1000 0.02", soil);
    in = Replace(in, "1 1 20000 0 0 1 1\n2 2 20000 0 0 1 1", "1 1 88.96443230521 0 0 1 1\n2 2 88.96443230521 0 0 1 1");
    return in;
}

// "Line 8" points of the plot text.
std::vector<std::pair<double, double>> Curve_Points(const std::string& plot) {
    std::vector<std::pair<double, double>> v;
    std::size_t pos = 0;
    while ((pos = plot.find("Line 8(", pos)) != std::string::npos) {
        const std::size_t start = plot.rfind('\n', pos) + 1;
        v.emplace_back(std::stod(plot.substr(start, 15)), std::stod(plot.substr(start + 15, 15)));
        ++pos;
    }
    return v;
}

TEST(PYEndToEnd, SoftClayConvergesWithReactionsOnTheCurves) {
    Temp_Dir dir;
    const auto r = Run_Input(Soft_Clay_Input(false));
    ASSERT_EQ(r.status, 0) << r.log;
    const auto nodes = Case_Nodes(r.plot, 1);
    ASSERT_EQ(nodes.size(), 101u);
    double pmax = 0.0;
    for (const auto& n : nodes) pmax = std::max(pmax, std::fabs(n.v[5]));
    for (const auto& n : nodes) {
        const double expected = Soft_Clay_p(n.v[0], std::fabs(n.v[1]));
        EXPECT_NEAR(std::fabs(n.v[5]), expected, 1e-3 * pmax) << "depth " << n.v[0];
    }
    // The nonlinear head deflection lies above the answer of the first solve
    // (the initial stiffness of every spring) and below the answer of a pile
    // whose every spring has the secant modulus at the head deflection.
    const double y_head = nodes[0].v[1];
    const std::size_t at = r.log.find("Iteration 1,");
    ASSERT_NE(at, std::string::npos);
    const double y_initial = std::stod(r.log.substr(r.log.find("Y(top) =", at) + 8, 12));
    EXPECT_LT(y_initial, y_head);
    EXPECT_GT(y_initial, 0.0);

    // Softer bound: elastic subgrade layers (2 ft thick) whose modulus at
    // each end is the secant modulus of the curve at the head deflection.
    std::string soft = Example("pipe_elastic_subgrade_uscs.in");
    std::string layers = "SOIL LAYERS\n35\n";
    for (int k = 0; k < 35; ++k) {
        const double z1 = 24.0 * k, z2 = 24.0 * (k + 1);
        char line[200];
        std::snprintf(line, sizeof line, "16 %d %d\n50 %.10g\n50 %.10g\n", 2 * k, 2 * (k + 1),
                      Soft_Clay_p(z1, y_head) / y_head / 24.0, Soft_Clay_p(z2, y_head) / y_head / 24.0);
        layers += line;
    }
    soft = Replace(soft, soft.substr(soft.find("SOIL LAYERS"), soft.find("LOADING") - soft.find("SOIL LAYERS")), layers);
    const auto s = Run_Input(soft);
    ASSERT_EQ(s.status, 0) << s.log;
    const auto soft_nodes = Case_Nodes(s.plot, 1);
    ASSERT_FALSE(soft_nodes.empty());
    EXPECT_GT(soft_nodes[0].v[1], y_head);

    // The printed curves lie on the formula.
    const auto pts = Curve_Points(r.plot);
    ASSERT_EQ(pts.size(), 34u);
    for (std::size_t k = 0; k < pts.size(); ++k) {
        const double z = (k < 17) ? 120.0 : 480.0;
        EXPECT_NEAR(pts[k].second, Soft_Clay_p(z, pts[k].first), 1e-6 * Soft_Clay_p(z, 100.0)) << k;
    }
}

// The "Line 7" label and "Line 8" points of every printed curve, in order.
struct Printed_Curve {
    std::string label;
    std::vector<std::string> points;
};

std::vector<Printed_Curve> Printed_Curves(const std::string& plot) {
    std::vector<Printed_Curve> out;
    for (const std::string& line : zolva_test::Lines_Of(plot)) {
        if (line.size() < 127) continue;
        if (line.compare(119, 7, "Line 7:") == 0) out.push_back({line.substr(15), {}});
        else if (line.compare(119, 7, "Line 8(") == 0 && !out.empty()) out.back().points.push_back(line.substr(0, 30));
    }
    return out;
}

// Soft clay over sand meeting at 30 ft: the curve printed at 30 ft is the
// sand's (the layer below), the same alone and with a deeper depth after it.
TEST(PYEndToEnd, ACurveOnAnInterfaceDoesNotDependOnTheOtherPrintedDepths) {
    std::string in = Replace(Example("pipe_soft_clay_uscs.in"), "PrintSummaryOnly NO", "PrintPYCurves YES\nPrintSummaryOnly NO");
    in = Replace(in, "1\n1 0 70\n50 400 0.02\n50 1000 0.02", "2\n1 0 30\n50 400 0.02\n50 700 0.02\n6 30 70\n60 35 0\n60 35 0");
    std::vector<Printed_Curve> curves[2];
    const char* depths[2] = {"1\n1 30\n", "2\n1 30\n2 40\n"};
    for (int k = 0; k < 2; ++k) {
        Temp_Dir dir;
        const auto r = Run_Input(Replace(in, "\nEND\n", std::string("\nDEPTHS OF PRINTED P-Y CURVES\n") + depths[k] + "END\n"));
        ASSERT_EQ(r.status, 0) << r.log;
        curves[k] = Printed_Curves(r.plot);
    }
    ASSERT_EQ(curves[0].size(), 1u);
    ASSERT_EQ(curves[1].size(), 2u);
    EXPECT_NE(curves[0][0].label.find("Reese sand p-y curve depth"), std::string::npos) << curves[0][0].label;
    EXPECT_EQ(curves[0][0].label, curves[1][0].label);
    EXPECT_EQ(curves[0][0].points, curves[1][0].points);
    EXPECT_EQ(curves[0][0].points.size(), 17u);
}

TEST(PYEndToEnd, SoftClayGivesTheSameAnswerInSIUnits) {
    Temp_Dir dir;
    const auto us = Run_Input(Soft_Clay_Input(false));
    const auto si = Run_Input(Soft_Clay_Input(true));
    ASSERT_EQ(us.status, 0) << us.log;
    ASSERT_EQ(si.status, 0) << si.log;
    for (int n : {1, 2}) {
        const auto a = Case_Nodes(us.plot, n), b = Case_Nodes(si.plot, n);
        ASSERT_EQ(a.size(), b.size());
        ASSERT_FALSE(a.empty());
        double ymax = 0.0, mmax = 0.0;
        for (const auto& r : a) {
            ymax = std::max(ymax, std::fabs(r.v[1]));
            mmax = std::max(mmax, std::fabs(r.v[3]));
        }
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_NEAR(b[i].v[1] / m_per_in, a[i].v[1], 1e-4 * ymax) << n << " node " << i + 1;
            EXPECT_NEAR(b[i].v[3] / (kN_per_lb * m_per_in), a[i].v[3], 1e-4 * mmax) << n << " node " << i + 1;
        }
    }
    const auto pa = Curve_Points(us.plot), pb = Curve_Points(si.plot);
    ASSERT_EQ(pa.size(), pb.size());
    for (std::size_t k = 0; k < pa.size(); ++k) {
        EXPECT_NEAR(pb[k].first / m_per_in, pa[k].first, 1e-5 * (pa[k].first + 1e-3)) << k;
        EXPECT_NEAR(pb[k].second * m_per_in / kN_per_lb, pa[k].second, 1e-5 * (pa[k].second + 1.0)) << k;
    }
}

// The soil and pile values the soft clay model keeps per node between the
// iterations of a case belong to that case: a run on the same nodes with a
// stronger clay, after a run on the weaker one, gives the answer it gives
// after a run of its own, and the strength warning is still recorded at
// every evaluation of every node (1197 times in this run).
TEST(PYEndToEnd, SoftClayNodeValuesBelongToTheirRun) {
    Temp_Dir dir;
    const std::string weak = Example("pipe_soft_clay_uscs.in");
    const std::string strong = Replace(weak, "50 400 0.02\n50 1000 0.02", "50 800 0.02\n50 2000 0.02");
    const auto a = Run_Input(weak);
    const auto b1 = Run_Input(strong);
    const auto b2 = Run_Input(strong);
    ASSERT_EQ(a.status, 0) << a.log;
    ASSERT_EQ(b1.status, b2.status);
    EXPECT_NE(a.plot, b1.plot);
    EXPECT_EQ(b1.plot, b2.plot);
    const auto nodes_weak = Case_Nodes(a.plot, 1), nodes_strong = Case_Nodes(b1.plot, 1);
    ASSERT_FALSE(nodes_strong.empty());
    EXPECT_LT(std::fabs(nodes_strong[0].v[1]), std::fabs(nodes_weak[0].v[1]));  // stronger clay, smaller head deflection
    // Every evaluation counts its warning, over both load cases of the run.
    EXPECT_NE(b1.report.find("The following warning was reported 2565 times"), std::string::npos);
}

}  // namespace

namespace {

// The values the models keep per node between the iterations of a case
// belong to that case: a run on the same nodes with a stronger
// soil, after a run on the weaker one, gives the answer it gives after a run
// of its own, with a smaller head deflection; and a warning of the stronger
// soil's node values is still recorded at every evaluation of every node
// (the counts of the runs before the values were kept).
struct Kept_Values_Case {
    const char* model;
    const char* weak;    // layer lines in place of the soft clay of the example
    const char* strong;
    const char* warning;  // the warning count of the stronger soil's run, or null
};

const Kept_Values_Case Kept_Values_Cases[] = {
    {"API sand, default k", "7 0 70\n60 30 0\n60 30 0", "7 0 70\n60 42 0\n60 42 0",
     "The following warning was reported 1212 times"},
    {"Reese sand", "6 0 70\n60 30 50\n60 30 50", "6 0 70\n60 38 150\n60 38 150", nullptr},
    {"weak rock", "10 0 70\n140 300 50000 50 0.0002\n140 300 50000 50 0.0002",
     "10 0 70\n140 600 100000 50 0.0002\n140 600 100000 50 0.0002",
     "The following warning was reported 1212 times"},
    {"vuggy limestone", "11 0 70\n140 1500\n140 1500", "11 0 70\n140 3000\n140 3000",
     "The following warning was reported 1400 times"},
    {"massive rock", "13 0 70\n150 1000 10 0.25 60 400000 0\n150 1000 10 0.25 60 400000 0",
     "13 0 70\n150 2000 10 0.25 60 800000 0\n150 2000 10 0.25 60 800000 0",
     "The following warning was reported 1414 times"},
    {"stiff clay with free water", "3 0 70\n55 1500 0.007 0\n55 1500 0.007 0",
     "3 0 70\n55 3000 0.005 0\n55 3000 0.005 0", nullptr},
    {"stiff clay without free water", "4 0 70\n60 2000 0.006\n60 2000 0.006", "4 0 70\n60 9000 0.004\n60 9000 0.004",
     "The following warning was reported 1818 times"},
    {"stiff clay without free water, with k", "5 0 70\n63 3000 0.005 500\n63 3000 0.005 500",
     "5 0 70\n63 6000 0.004 1000\n63 6000 0.004 1000", nullptr},
    {"hybrid liquefied sand", "9 0 70\n58 8 0 0\n58 8 0 0", "9 0 70\n58 14 300 0.01\n58 14 300 0.01", nullptr},
    {"cemented silt", "15 0 70\n110 800 30 0.005 0\n110 800 30 0.005 0",
     "15 0 70\n115 1600 34 0.005 0\n115 1600 34 0.005 0", nullptr},
};

TEST(PYEndToEnd, KeptNodeValuesBelongToTheirRun) {
    Temp_Dir dir;
    const std::string example = Example("pipe_soft_clay_uscs.in");
    const std::string soft_clay = "1 0 70\n50 400 0.02\n50 1000 0.02";
    for (const Kept_Values_Case& c : Kept_Values_Cases) {
        SCOPED_TRACE(c.model);
        const std::string strong = Replace(example, soft_clay, c.strong);
        const auto alone = Run_Input(strong);
        const auto weak = Run_Input(Replace(example, soft_clay, c.weak));
        const auto after_weak = Run_Input(strong);
        EXPECT_EQ(alone.status, after_weak.status);
        EXPECT_NE(weak.plot, after_weak.plot);
        EXPECT_EQ(alone.plot, after_weak.plot);
        EXPECT_EQ(alone.report.size(), after_weak.report.size());
        const auto nodes_weak = Case_Nodes(weak.plot, 1), nodes_strong = Case_Nodes(after_weak.plot, 1);
        EXPECT_FALSE(nodes_strong.empty());
        EXPECT_FALSE(nodes_weak.empty());
        if (!nodes_strong.empty() && !nodes_weak.empty()) {
            EXPECT_LT(std::fabs(nodes_strong[0].v[1]), std::fabs(nodes_weak[0].v[1]));
        }
        if (c.warning) {
            EXPECT_NE(after_weak.report.find(c.warning), std::string::npos);
        }
    }
}

}  // namespace
