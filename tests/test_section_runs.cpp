// Sections analysed through whole runs: a prestressed pile entered in US
// customary and in SI units gives the same curves, with its strands placed by
// the engine or by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

using zolva_test::Read_File;
using zolva_test::Run_Input;
using zolva_test::Run_Result;
using zolva_test::Temp_Dir;

constexpr double Inch = 0.0254;           // m
constexpr double Kip = 4.4482216152605;   // kN
constexpr double Ksi = 6894.757293168;    // kPa

// The numbers of the plot records whose label starts with `tag` (column 120).
std::vector<std::vector<double>> Records(const std::string& plot, const std::string& tag) {
    std::vector<std::vector<double>> out;
    std::istringstream in(plot);
    std::string line;
    while (std::getline(in, line)) {
        if (line.size() <= 119 || line.compare(119, tag.size(), tag) != 0) continue;
        std::istringstream f(line.substr(0, 119));
        std::vector<double> v;
        double x;
        while (f >> x) v.push_back(x);
        out.push_back(v);
    }
    return out;
}

// A bending-properties-only run of one section, from the elastic-subgrade
// example of the given units, at the thrusts given as fractions of the
// section's axial capacities.
std::string Bending_Only_Input(bool si, const std::string& section_lines, const std::string& thrusts) {
    std::string text = Read_File(std::string(ZOLVA_SOURCE_DIR) + (si ? "/examples/pipe_elastic_subgrade_si.in"
                                                                     : "/examples/pipe_elastic_subgrade_uscs.in"));
    std::size_t at = text.find("ComputeEIOnly NO");
    text.replace(at, 16, "ComputeEIOnly YES");
    std::size_t from = text.find("SECTIONS\n"), to = text.find("SOIL LAYERS\n");
    text.replace(from, to - from, "SECTIONS\n" + section_lines);
    at = text.find("LOADING\n");
    text.replace(at, std::string::npos, "AXIAL THRUST LOADS\n" + thrusts + "END\n");
    return text;
}

std::string Num(double v) {
    std::ostringstream s;
    s.precision(12);
    s << v;
    return s.str();
}

// A 24-in square prestressed pile of 6000 psi concrete with the given strand
// lines, in US customary units or converted to SI.
std::string Square_Pile(bool si, const std::string& strands) {
    const double len = si ? 1.0 / Inch / 1000.0 : 1.0;  // inches to millimeters
    return "1\n1\n7\n" + Num(si ? 40 * 12 * Inch : 40) + "\n0\n" + Num(24 / len) + "\n0\n" +
           Num(si ? 6.0 * Ksi : 6000.0) + "\n" + Num(0.75 / len) +
           "\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n" + strands +
           "Do not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";
}

// Curves and capacities of the US run converted to SI, compared with the SI run.
void Expect_Same_Curves(const Run_Result& us, const Run_Result& si) {
    const auto cap_us = Records(us.plot, "Line 4acde"), cap_si = Records(si.plot, "Line 4acde");
    ASSERT_EQ(cap_us.size(), cap_si.size());
    ASSERT_GE(cap_us.size(), 1u);
    for (std::size_t t = 0; t < cap_us.size(); ++t) {
        SCOPED_TRACE(t + 1);
        EXPECT_EQ(cap_us[t][0], cap_si[t][0]);                                   // points
        EXPECT_NEAR(cap_si[t][1], cap_us[t][1] * Kip, 1e-4 * std::fabs(cap_us[t][1] * Kip) + 1e-6);  // thrust
        EXPECT_NEAR(cap_si[t][2], cap_us[t][2] * Kip * Inch, 1e-4 * cap_us[t][2] * Kip * Inch);    // capacity
    }
    const auto pts_us = Records(us.plot, "Line 5acd"), pts_si = Records(si.plot, "Line 5acd");
    ASSERT_EQ(pts_us.size(), pts_si.size());
    // Near the crushing strain the rounding of the unit constants shows in
    // the fourth digit.
    for (std::size_t i = 0; i < pts_us.size(); ++i) {
        const double m = pts_us[i][0] * Kip * Inch, ei = pts_us[i][1] * Kip * Inch * Inch, phi = pts_us[i][2] / Inch;
        EXPECT_NEAR(pts_si[i][0], m, 5e-4 * std::fabs(m)) << "point " << i;
        EXPECT_NEAR(pts_si[i][1], ei, 5e-4 * std::fabs(ei)) << "point " << i;
        EXPECT_NEAR(pts_si[i][2], phi, 1e-6 * std::fabs(phi)) << "point " << i;
    }
}

TEST(SectionRuns, PrestressedPileInSIGivesTheCurvesOfItsUSTwin) {
    Temp_Dir dir;
    const std::string thrusts = "3\n1 0\n2 0.2\n3 -0.1\n";
    // Twelve 0.5-in PCI 270 strands placed by the engine, 3 in cover;
    // initial prestress 0.7 fpu.
    const double force = 12 * 0.153 * 0.7 * 270.0;  // kips
    auto autoposition = [&](bool si) {
        return "Autoposition strands\n1\n3\n12\n" + Num(si ? force * Kip : force * 1000.0) + "\n0.1\n" +
               Num(si ? 76.2 : 3.0) + "\n1\n";
    };
    Run_Result us = Run_Input(Bending_Only_Input(false, Square_Pile(false, autoposition(false)), thrusts));
    ASSERT_EQ(us.status, 0) << us.report;
    Run_Result si = Run_Input(Bending_Only_Input(true, Square_Pile(true, autoposition(true)), thrusts));
    ASSERT_EQ(si.status, 0) << si.report;
    Expect_Same_Curves(us, si);
    // The strand table of the SI report in meters and square meters.
    EXPECT_NE(si.report.find("Cross-sectional Area of Single Strand"), std::string::npos);
    EXPECT_NE(si.report.find("0.0000987"), std::string::npos) << si.report;  // 0.153 in^2

    // Four strands placed by hand at the corners of a 16-in square.
    const double force4 = 4 * 0.153 * 0.7 * 270.0;
    auto manual = [&](bool si) {
        const double c = si ? 8 * 25.4 : 8.0;
        return "Manually-positioned strands\n1\n4\n" + Num(si ? force4 * Kip : force4 * 1000.0) + "\n0.1\n" +
               "1 3 " + Num(c) + " " + Num(c) + "\n2 3 " + Num(-c) + " " + Num(c) + "\n3 3 " + Num(-c) + " " +
               Num(-c) + "\n4 3 " + Num(c) + " " + Num(-c) + "\n";
    };
    us = Run_Input(Bending_Only_Input(false, Square_Pile(false, manual(false)), thrusts));
    ASSERT_EQ(us.status, 0) << us.report;
    si = Run_Input(Bending_Only_Input(true, Square_Pile(true, manual(true)), thrusts));
    ASSERT_EQ(si.status, 0) << si.report;
    Expect_Same_Curves(us, si);
}

}  // namespace
