// End to end: an elastic-plastic steel pipe loaded past its plastic moment
// forms a hinge in the solver (the stiffness update flags the nodes whose
// moment reached the plastic moment) and still reports consistent moments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

// A 24-in steel pipe, 60 ft long, in an elastic subgrade, 20 kips at a free
// head. `type_lines` are the section's type and the lines after it.
std::string Pipe_Input(const std::string& type_lines) {
    return "ZOLVAP11\nTITLE\nElastic-plastic steel pipe pile\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\n"
           "Loading STATIC\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100\n"
           "ConvergenceTolerance\n0.0001\nPrintSummaryOnly NO\n1\nEND OPTIONS\nSECTIONS\n1\n1\n" +
           type_lines +
           "24\n24\n0.5\n0.5\n36.9137\n36.9137\n2549.35\n2549.35\n"
           "SOIL LAYERS\n1\n16 0 70\n62.4 50\n62.4 50\nLOADING\n1\n1 1 20000 0 0 1 1\nEND\n";
}

struct Node_Record {
    double x, y, m;
    int hinge;
};

// The "Line 10" node records of the plot file.
std::vector<Node_Record> Node_Records(const std::string& plot) {
    std::vector<Node_Record> nodes;
    std::istringstream in(plot);
    std::string line;
    while (std::getline(in, line)) {
        if (line.find("Line 10(") == std::string::npos) continue;
        std::istringstream f(line);
        Node_Record r{};
        double slope, v, p, ei;
        f >> r.x >> r.y >> slope >> r.m >> v >> p >> ei >> r.hinge;
        nodes.push_back(r);
    }
    return nodes;
}

double Largest_Moment(const std::vector<Node_Record>& nodes) {
    double m = 0;
    for (const Node_Record& r : nodes) m = std::max(m, std::fabs(r.m));
    return m;
}

TEST(SectionHinge, ElasticPlasticPileLoadedPastItsPlasticMomentFormsAHinge) {
    const double mp = 750000.0;  // in-lb, below the elastic pile's largest moment
    double elastic_max = 0;
    {
        zolva_test::Temp_Dir dir;
        zolva_test::Run_Result r = zolva_test::Run_Input(Pipe_Input("11\n60\n3\n29000000\n"));
        ASSERT_EQ(r.status, 0) << r.report;
        std::vector<Node_Record> nodes = Node_Records(r.plot);
        ASSERT_EQ(nodes.size(), 101u);
        elastic_max = Largest_Moment(nodes);
        for (const Node_Record& n : nodes) EXPECT_EQ(n.hinge, 0);
    }
    ASSERT_GT(elastic_max, 1.05 * mp) << "the load must take the elastic pile past the plastic moment";

    zolva_test::Temp_Dir dir;
    zolva_test::Run_Result r = zolva_test::Run_Input(Pipe_Input("12\n60\n0\n0\n3\n29000000\n750000\n750000\n"));
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_NE(r.report.find("Moment-curvature properties were derived from elastic-plastic section properties"),
              std::string::npos);
    EXPECT_NE(r.plot.find("Line 5f : Elas-Plas Moment (in-kip)"), std::string::npos);
    std::vector<Node_Record> nodes = Node_Records(r.plot);
    ASSERT_EQ(nodes.size(), 101u);
    int hinges = 0;
    for (const Node_Record& n : nodes) {
        // The moment never runs far past the plastic moment, and the nodes
        // flagged as a hinge are those at it.
        EXPECT_LE(std::fabs(n.m), 1.02 * mp) << "x = " << n.x;
        if (n.hinge == 0) continue;
        ++hinges;
        EXPECT_GE(std::fabs(n.m), 0.99 * mp) << "x = " << n.x;
    }
    EXPECT_GE(hinges, 1);
    // The report's largest moment is the plot's.
    const double largest = Largest_Moment(nodes);
    const std::size_t at = r.report.find("Maximum bending moment");
    ASSERT_NE(at, std::string::npos);
    const double reported = std::stod(r.report.substr(r.report.find('=', at) + 1));
    EXPECT_NEAR(reported, largest, 1.0);
    EXPECT_LT(largest, elastic_max);
}

// A tapered elastic-plastic pipe (24 to 20 in, 0.5 in wall, 60 ft) whose
// inertias the user gives as half the gross values and whose plastic moments
// run from 8e6 in-lb at the top to 5e6 at the bottom. Loaded past both, it
// forms a hinge where its moment reaches the interpolated plastic moment.
TEST(SectionHinge, TaperedPileHingesAtThePlasticMomentInterpolatedAlongIt) {
    const double pi = 3.141592653589793;
    auto half_inertia = [&](double d) { return 0.5 * pi / 64.0 * (std::pow(d, 4) - std::pow(d - 1.0, 4)); };
    std::ostringstream section;
    section.precision(10);
    section << "12\n60\n0\n0\n3\n29000000\n8000000\n5000000\n24\n20\n0.5\n0.5\n36.9137\n30.6305\n"
            << half_inertia(24.0) << "\n" << half_inertia(20.0) << "\n";
    std::string input = "ZOLVAP11\nTITLE\nTapered elastic-plastic steel pipe pile\n\n\n\n\nOPTIONS\nUnits USCS\n"
                        "ComputeEIOnly NO\nLoading STATIC\nNumberPileIncrements\n100\nIterationsLimit\n500\n"
                        "MaxDeflectionLimit\n100\nConvergenceTolerance\n0.0001\nPrintSummaryOnly NO\n1\nEND OPTIONS\n"
                        "SECTIONS\n1\n1\n" + section.str() +
                        "SOIL LAYERS\n1\n16 0 70\n62.4 50\n62.4 50\nLOADING\n1\n1 1 300000 0 0 1 1\nEND\n";
    zolva_test::Temp_Dir dir;
    zolva_test::Run_Result r = zolva_test::Run_Input(input);
    ASSERT_EQ(r.status, 0) << r.report;
    std::vector<Node_Record> nodes = Node_Records(r.plot);
    ASSERT_EQ(nodes.size(), 101u);
    auto mp = [](double x) { return 8.0e6 - 3.0e6 * x / 720.0; };  // x in inches
    int hinges = 0;
    for (const Node_Record& n : nodes) {
        EXPECT_LE(std::fabs(n.m), 1.02 * mp(n.x)) << "x = " << n.x;
        if (n.hinge == 0) continue;
        ++hinges;
        EXPECT_GE(std::fabs(n.m), 0.99 * mp(n.x)) << "x = " << n.x;
    }
    EXPECT_GE(hinges, 1);
}

}  // namespace
