// What an analysis reports of itself is what it reports alone, whatever
// other thrusts the run's other analyses add to the list of curves:
//   - the plastic nodes of a load case and the yield steps of a pushover
//     (a 24 x 0.5 in pipe with elasto-plastic curves, 200 kips) are the
//     same beside load cases at 0 and 800 kips as alone, and so are their
//     deflections;
//   - the buckling report's share of the plastic moment capacity is read
//     under the analysis's own lowest thrust, also beside a load case in
//     tension, and is the largest trial moment over the nominal capacity
//     of the curve at that thrust.
// The soil: a sand of 35 degrees, 60 pcf, over 200 in.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

using zolva_test::Plot_Records;
using zolva_test::Run_Input;
using zolva_test::Run_Result;
using zolva_test::Temp_Dir;

const char* const Elasto_Plastic_Pipe =
    "1\n1\n4\n50\n0\n24\n0.5\n36000\n29000000\nCompute ElastoPlastic Moment Curvature\n";
const char* const Shaft_36 =
    "1\n1\n1\n50\n0\n36\n4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for "
    "concrete\nRebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n8\n1\n0\n1.128\n1\n3\n0\n"
    "Unconfined Section\nDo not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";

std::string Input(const char* sections, const std::string& option, const std::string& loading,
                  const std::string& blocks) {
    return "ZOLVAP11\nTITLE\nAlone or beside other analyses\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\n"
           "Loading STATIC\nNumberPileIncrements\n100\nIterationsLimit\n500\nMaxDeflectionLimit\n100\n"
           "ConvergenceTolerance\n1e-05\n" +
           option + "END OPTIONS\nSECTIONS\n" + sections + "SOIL LAYERS\n1\n7 0 200\n60 35 0\n60 35 0\nLOADING\n" +
           loading + blocks + "END\n";
}

Run_Result Run_In_Own_Folder(const std::string& input) {
    Temp_Dir dir;
    return Run_Input(input);
}

// The node records of load case c (from 1) of a run whose cases all converge:
// y and the plastic flag of every node.
struct Node_Rows {
    std::vector<double> y;
    std::vector<int> plastic;
};
Node_Rows Nodes_Of_Case(const Run_Result& r, int c, int nodes) {
    Node_Rows rows;
    for (int i = 1; i <= nodes; ++i) {
        char tag[20];
        std::snprintf(tag, sizeof tag, "Line 10(%3d)", i);
        const auto records = Plot_Records(r.plot, tag);
        if (int(records.size()) < c || records[c - 1].size() < 8) return {};
        rows.y.push_back(records[c - 1][1]);
        rows.plastic.push_back(int(records[c - 1][7]));
    }
    return rows;
}

TEST(AloneOrBeside, PlasticNodesOfALoadCaseAreItsOwn) {
    const std::string at_200 = "1 1 90000.0 0.0 200000.0 1 1\n";
    const Run_Result alone = Run_In_Own_Folder(Input(Elasto_Plastic_Pipe, "", "1\n" + at_200, ""));
    const Run_Result beside =
        Run_In_Own_Folder(Input(Elasto_Plastic_Pipe, "", "3\n1 1 20000.0 0.0 0.0 1 1\n2" + at_200.substr(1) +
                                               "3 1 20000.0 0.0 800000.0 1 1\n", ""));
    ASSERT_EQ(alone.status, 0) << alone.report;
    ASSERT_EQ(beside.status, 0) << beside.report;
    const Node_Rows a = Nodes_Of_Case(alone, 1, 101), b = Nodes_Of_Case(beside, 2, 101);
    ASSERT_EQ(a.y.size(), 101u) << alone.plot;
    ASSERT_EQ(b.y.size(), 101u) << beside.plot;
    // The head moves 2.0439346 in either way, and no node is plastic.
    EXPECT_NEAR(a.y[0], 2.0439346, 1e-7);
    int plastic_alone = 0;
    for (int i = 0; i < 101; ++i) {
        EXPECT_NEAR(b.y[i], a.y[i], 1e-9 + 1e-7 * std::fabs(a.y[i])) << "node " << i + 1;
        EXPECT_EQ(b.plastic[i], a.plastic[i]) << "node " << i + 1;
        plastic_alone += a.plastic[i];
    }
    EXPECT_EQ(plastic_alone, 0);
}

TEST(AloneOrBeside, YieldStepsOfAPushoverAreItsOwn) {
    const std::string pushover = "PILE PUSHOVER ANALYSIS  DATA\n1\n1\n4\n4.0\n0.5\n0\n200000.0\n";
    const Run_Result alone = Run_In_Own_Folder(Input(Elasto_Plastic_Pipe, "ComputePushover YES\n", "0\n", pushover));
    const Run_Result beside = Run_In_Own_Folder(Input(Elasto_Plastic_Pipe, "ComputePushover YES\n",
                                        "2\n1 1 20000.0 0.0 0.0 1 1\n2 1 20000.0 0.0 800000.0 1 1\n", pushover));
    EXPECT_EQ(beside.status, alone.status) << beside.report;
    const auto steps_alone = Plot_Records(alone.plot, "Line 17: point#");
    const auto steps_beside = Plot_Records(beside.plot, "Line 17: point#");
    ASSERT_GE(steps_alone.size(), 2u) << alone.plot;
    ASSERT_EQ(steps_beside.size(), steps_alone.size()) << beside.plot;
    for (std::size_t s = 0; s < steps_alone.size(); ++s)
        for (std::size_t f = 0; f < steps_alone[s].size(); ++f)
            EXPECT_NEAR(steps_beside[s][f], steps_alone[s][f], 1e-7 * std::fabs(steps_alone[s][f]))
                << "step " << s + 1 << " field " << f;
    // The first and the second yield steps (2 and 3 alone).
    const auto first_alone = Plot_Records(alone.plot, "Line 17a: yieldpoint#");
    const auto second_alone = Plot_Records(alone.plot, "Line 17a: yieldsecondpoint#");
    ASSERT_EQ(first_alone.size(), 1u) << alone.plot;
    ASSERT_EQ(second_alone.size(), 1u) << alone.plot;
    EXPECT_EQ(first_alone[0][0], 2.0);
    EXPECT_EQ(second_alone[0][0], 3.0);
    EXPECT_EQ(Plot_Records(beside.plot, "Line 17a: yieldpoint#"), first_alone);
    EXPECT_EQ(Plot_Records(beside.plot, "Line 17a: yieldsecondpoint#"), second_alone);
}

// The percentage the buckling report prints (NaN when absent).
double Printed_Percentage(const Run_Result& r) {
    const std::string key = "Maximum moment is ";
    const std::size_t at = r.report.find(key);
    if (at == std::string::npos) return std::nan("");
    return std::stod(r.report.substr(at + key.size(), 6));
}

TEST(AloneOrBeside, BucklingPercentageIsReadUnderTheAnalysissOwnThrust) {
    // Three trials from 0 to 2,000 kips under a head shear of 20 kips.
    const std::string ramp = "DATA PILE BUCKLING ANALYSIS\n0\n3\n20000.0\n0.0\n0.0\n0.0\n0.0\n2000000.0\n";
    const std::string B = "ComputePileBuckling YES\n";
    const Run_Result alone = Run_In_Own_Folder(Input(Shaft_36, B, "0\n", ramp));
    const Run_Result beside = Run_In_Own_Folder(Input(Shaft_36, B, "1\n1 1 20000.0 0.0 -400000.0 1 1\n", ramp));
    ASSERT_EQ(alone.status, 0) << alone.report;
    ASSERT_EQ(beside.status, 0) << beside.report;
    // The largest trial moment (signed) over the nominal capacity of the
    // curve at the lowest trial thrust, 0 kips (in-kips to in-lbs).
    const auto trials = Plot_Records(alone.plot, "Line 18: axial thrust");
    ASSERT_EQ(trials.size(), 3u) << alone.plot;
    double Mx = trials[0][2];
    for (const auto& t : trials) Mx = std::max(Mx, t[2]);
    double Mn = std::nan("");
    for (const auto& c : Plot_Records(alone.plot, "Line 4acde"))
        if (c[1] == trials[0][0] / 1000.0) Mn = c[2] * 1000.0;
    ASSERT_FALSE(std::isnan(Mn)) << alone.plot;
    const double expected = std::fabs(100.0 * Mx / Mn);
    EXPECT_NEAR(Printed_Percentage(alone), expected, 0.006);
    EXPECT_NEAR(Printed_Percentage(alone), 19.71, 0.006);
    EXPECT_NEAR(Printed_Percentage(beside), expected, 0.006) << beside.report;
}

}  // namespace
