// Invariants of whole runs, checked on the example input files: the same
// problem in US customary and SI units gives the same physics, a linear pile
// matches the closed form, two runs in one process give the same report,
// the decimal comma changes no plot number, and every solved case passes
// its equilibrium check.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

using namespace zolva_test;

namespace {

std::string example(const std::string& name) { return Read_File(std::string(ZOLVA_SOURCE_DIR) + "/examples/" + name); }

// The seven values of every "Line 10" node record of the plot file, in order
// (nodes of all cases one after the other).
std::vector<std::vector<double>> node_records(const std::string& plot) {
    std::vector<std::vector<double>> rows;
    std::istringstream in(plot);
    std::string line;
    while (std::getline(in, line)) {
        if (line.find("Line 10(") == std::string::npos) continue;
        std::istringstream fields(line.substr(0, 119));
        std::vector<double> v(7);
        for (double& x : v) fields >> x;
        rows.push_back(v);
    }
    return rows;
}

// The report without its date and time line.
std::string without_date(const std::string& report) {
    std::istringstream in(report);
    std::string line, out;
    while (std::getline(in, line))
        if (line.find("Date:") == std::string::npos) out += line + "\n";
    return out;
}

}  // namespace

TEST(Invariants, USCustomaryAndSIGiveTheSamePile) {
    Run_Result us, si;
    {
        Temp_Dir dir;
        us = Run_Input(example("pipe_elastic_subgrade_uscs.in"));
    }
    {
        Temp_Dir dir;
        si = Run_Input(example("pipe_elastic_subgrade_si.in"));
    }
    ASSERT_EQ(us.status, 0) << us.log;
    ASSERT_EQ(si.status, 0) << si.log;
    auto a = node_records(us.plot), b = node_records(si.plot);
    ASSERT_EQ(a.size(), b.size());
    ASSERT_EQ(a.size(), 202u);  // two cases of 101 nodes
    // in -> m, rad, in-lb -> kN-m, lb -> kN, lb/in -> kN/m, lb-in^2 -> kN-m^2
    const double in = 0.0254, lb = 4.4482216152605e-3;
    const double factor[7] = {in, in, 1.0, lb * in, lb, lb / in, lb * in * in};
    double scale[7] = {};
    for (const auto& r : a)
        for (int k = 0; k < 7; ++k) scale[k] = std::max(scale[k], std::fabs(r[k] * factor[k]));
    for (std::size_t i = 0; i < a.size(); ++i)
        for (int k = 0; k < 7; ++k)
            EXPECT_NEAR(a[i][k] * factor[k], b[i][k], 2e-5 * scale[k]) << "record " << i << " field " << k;
}

TEST(Invariants, ElasticSubgradePileMatchesTheClosedForm) {
    Temp_Dir dir;
    Run_Result r = Run_Input(example("pipe_elastic_subgrade_uscs.in"));
    ASSERT_EQ(r.status, 0);
    auto rows = node_records(r.plot);
    ASSERT_EQ(rows.size(), 202u);
    // Long pile on a Winkler foundation: Es = k b = 50 pci * 24 in, EI = 29e6 * 2549.35.
    const double V = 20000.0, Es = 1200.0, EI = 29.0e6 * 2549.35;
    const double lambda = std::pow(Es / (4.0 * EI), 0.25);
    EXPECT_NEAR(rows[0][1], 2.0 * V * lambda / Es, 0.01 * 2.0 * V * lambda / Es);      // free head deflection
    EXPECT_NEAR(rows[101][1], V * lambda / Es, 0.01 * V * lambda / Es);                 // fixed head deflection
    EXPECT_NEAR(std::fabs(rows[101][3]), V / (2.0 * lambda), 0.01 * V / (2.0 * lambda));  // fixed head moment
}

TEST(Invariants, TwoRunsInOneProcessGiveTheSameReport) {
    for (const char* name : {"pipe_soft_clay_uscs.in", "pipe_elastic_subgrade_si.in"}) {
        Temp_Dir dir;
        Run_Result first = Run_Input(example(name));
        Run_Result second = Run_Input(example(name));
        EXPECT_EQ(first.status, second.status);
        EXPECT_EQ(without_date(first.report), without_date(second.report)) << name;
        EXPECT_EQ(first.plot, second.plot) << name;
    }
}

TEST(Invariants, DecimalCommaChangesNoPlotNumber) {
    Temp_Dir dir;
    Run_Result point = Run_Input(example("pipe_soft_clay_uscs.in"), 1);
    Run_Result comma = Run_Input(example("pipe_soft_clay_uscs.in"), 2);
    EXPECT_EQ(point.plot, comma.plot);
    std::string p = without_date(point.report), c = without_date(comma.report);
    EXPECT_NE(p, c);
    EXPECT_NE(c.find("0,"), std::string::npos);
    // Only the decimal mark differs (the options echo names the mark in words).
    std::string c_as_point = c;
    for (char& ch : c_as_point)
        if (ch == ',') ch = '.';
    std::string p_marks = p;
    for (char& ch : p_marks)
        if (ch == ',') ch = '.';
    std::istringstream a(p_marks), b(c_as_point);
    std::string la, lb;
    int differing = 0;
    while (std::getline(a, la) && std::getline(b, lb))
        if (la != lb) ++differing;
    EXPECT_LE(differing, 1);
}

TEST(Invariants, EverySolvedCaseIsInEquilibrium) {
    for (const char* name : {"pipe_soft_clay_uscs.in", "pipe_elastic_subgrade_uscs.in", "pipe_elastic_subgrade_si.in",
                             "pipe_api_sand_uscs.in", "drilled_shaft_api_sand_uscs.in"}) {
        Temp_Dir dir;
        Run_Result r = Run_Input(example(name));
        EXPECT_EQ(r.status, 0) << name;
        std::size_t count = 0, pos = 0;
        const std::string ok = "Output Verification: Computed forces and moments are within specified convergence limits.";
        while ((pos = r.report.find(ok, pos)) != std::string::npos) {
            ++count;
            pos += ok.size();
        }
        EXPECT_EQ(count, 2u) << name;
        EXPECT_EQ(r.report.find("POSSIBLE Solution ERROR"), std::string::npos) << name;
    }
}

// Sound solutions whose check once flagged them: the shears of the check are
// differences of moments, so on a tapered pile its force balance carries the
// truncation error of that difference; and a pile that follows a linear soil
// movement carries no moment at all, only rounding noise. Neither warns:
// the moment imbalance decides, against max(1 in-lb, a millionth of the
// case's largest moment).
TEST(Invariants, TaperedAndSoilMovementPilesPassTheEquilibriumCheck) {
    struct Case {
        const char* name;
        const char* increments;
        const char* options;
        const char* section;
        const char* loading;
        bool follows_soil;  // the pile follows the soil movement 2 in (1 - x / 60 ft) exactly
    };
    const char* const pipe = "24\n24\n0.5\n0.5\n36.9137\n36.9137\n2549.35\n2549.35\n";
    const std::string elastic = std::string("11\n60\n3\n29000000\n") + pipe;
    const std::string rigid = std::string("11\n60\n3\n29000000000\n") + pipe;
    const Case cases[] = {
        {"elastic-plastic pipe tapered from 24 to 20 in, 50 kips", "40", "",
         "12\n60\n0\n0\n3\n29000000\n9000000\n6000000\n24\n20\n0.5\n0.5\n36.9137\n30.6305\n2549.35\n1457.0\n",
         "1\n1 1 50000 0 0 1 1\n", false},
        {"steel pipe following a linear soil movement", "100", "UseSoilMovement ONE\n", elastic.c_str(),
         "1\n1 1 0 0 0 1 1\nSOIL MOVEMENTS\n2\n1 0 2\n2 60 0\n", true},
        {"rigid pile following a linear soil movement", "100", "UseSoilMovement ONE\n", rigid.c_str(),
         "1\n1 1 0 0 0 1 1\nSOIL MOVEMENTS\n2\n1 0 2\n2 60 0\n", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::ostringstream in;
        in << "ZOLVAP11\nTITLE\nequilibrium check\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nLoading STATIC\n"
              "NumberPileIncrements\n"
           << c.increments
           << "\nIterationsLimit\n300\nMaxDeflectionLimit\n100\nConvergenceTolerance\n0.00001\nPrintSummaryOnly NO\n1\n"
              "ComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n"
           << c.options << "END OPTIONS\nSECTIONS\n1\n1\n"
           << c.section << "SOIL LAYERS\n1\n16 0 70\n62.4 50\n62.4 50\nLOADING\n"
           << c.loading << "END\n";
        Temp_Dir dir;
        Run_Result r = Run_Input(in.str());
        EXPECT_EQ(r.status, 0) << r.log;
        EXPECT_NE(r.report.find("Output Verification: Computed forces and moments are within specified convergence limits."),
                  std::string::npos);
        EXPECT_EQ(r.report.find("Solution ERROR 5501"), std::string::npos);
        const auto nodes = node_records(r.plot);  // depth, y, slope, moment, shear, p, EI
        ASSERT_GE(nodes.size(), 41u);
        if (c.follows_soil) {
            // A straight pile in straight soil: no soil reaction, no bending.
            for (const auto& n : nodes) {
                EXPECT_NEAR(n[1], 2.0 * (1.0 - n[0] / 720.0), 1e-6) << "depth " << n[0];
                EXPECT_LT(std::fabs(n[3]), 1.0) << "depth " << n[0];
            }
        } else {
            // The soil carries the head shear: the soil reactions sum to
            // -50 kips (trapezoidal rule over the nodes).
            double sum = 0.0;
            for (std::size_t i = 1; i < nodes.size(); ++i)
                sum += 0.5 * (nodes[i][5] + nodes[i - 1][5]) * (nodes[i][0] - nodes[i - 1][0]);
            EXPECT_NEAR(nodes.front()[4], 50000.0, 1.0);
            EXPECT_NEAR(sum / -50000.0, 1.0, 0.01);
        }
    }
}
