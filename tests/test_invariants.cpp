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
