// A run that asks only for bending properties: the tables of every section
// for every input thrust, no load case, and a normal end.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

using namespace zolva_test;

namespace {

// The elastic pipe of the examples asked for bending properties only, at
// thrusts of 0 and 100 kips.
std::string bending_only_input() {
    std::string text = Read_File(std::string(ZOLVA_SOURCE_DIR) + "/examples/pipe_elastic_subgrade_uscs.in");
    std::size_t at = text.find("ComputeEIOnly NO");
    text.replace(at, 16, "ComputeEIOnly YES");
    at = text.find("LOADING\n");
    text.replace(at, std::string::npos, "AXIAL THRUST LOADS\n2\n1 0\n2 100\nEND\n");
    return text;
}

std::vector<std::string> records(const std::string& plot, const std::string& tag) {
    std::vector<std::string> out;
    std::istringstream in(plot);
    std::string line;
    while (std::getline(in, line))
        if (line.size() > 119 && line.compare(119, tag.size(), tag) == 0) out.push_back(line);
    return out;
}

}  // namespace

TEST(BendingOnly, ElasticSectionTablesAndANormalEnd) {
    Temp_Dir dir;
    // A conventional run first: the bending-only run must not inherit its load cases.
    Run_Result conventional = Run_Input(Read_File(std::string(ZOLVA_SOURCE_DIR) + "/examples/pipe_soft_clay_uscs.in"));
    ASSERT_EQ(conventional.status, 0);

    Run_Result r = Run_Input(bending_only_input());
    EXPECT_EQ(r.status, 0) << r.log;
    EXPECT_NE(r.report.find("The analysis ended normally. "), std::string::npos);
    EXPECT_NE(r.report.find("Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness"), std::string::npos);
    EXPECT_NE(r.report.find("Number of Pile Sections Analyzed = 1"), std::string::npos);
    EXPECT_EQ(r.report.find("Computed Values of Pile Loading"), std::string::npos);  // no load case
    EXPECT_NE(r.log.find("Completed computing nonlinear bending stiffness of EI only section 1"), std::string::npos);

    auto header = records(r.plot, "Line 3e");
    ASSERT_EQ(header.size(), 1u);
    EXPECT_EQ(std::stoi(header[0].substr(0, 5)), 2);  // two thrusts
    auto points = records(r.plot, "Line 5e ");
    ASSERT_EQ(points.size(), 300u);  // 150 points per thrust
    // Every point: EI = E I in kip-in^2 and M = EI * curvature.
    const double EI = 29.0e6 * 2549.35 / 1000.0;
    for (const std::string& p : points) {
        std::istringstream f(p.substr(0, 119));
        double m, ei, phi;
        f >> m >> ei >> phi;
        EXPECT_NEAR(ei, EI, 1e-6 * EI);
        EXPECT_NEAR(m, ei * phi, 1e-6 * m);
    }
}
