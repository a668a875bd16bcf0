// Invariants of whole runs, checked on the example input files: the same
// problem in US customary and SI units gives the same physics, a linear pile
// matches the closed form, two runs in one process give the same report,
// the decimal comma changes no plot number, and every solved case passes
// its equilibrium check.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "test_support.h"
#include "test_twin_support.h"

using namespace zolva_test;

namespace {

std::string example(const std::string& name) { return Read_File(std::string(ZOLVA_SOURCE_DIR) + "/examples/" + name); }

// The report without its date and time line.
std::string without_date(const std::string& report) {
    std::istringstream in(report);
    std::string line, out;
    while (std::getline(in, line))
        if (line.find("Date:") == std::string::npos) out += line + "\n";
    return out;
}


// A number written with ten significant digits.
std::string num(double v) {
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

// The text with the first occurrence of `what` replaced by `with`.
std::string replaced(std::string text, const std::string& what, const std::string& with) {
    const std::size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

const char* const Elastic_Subgrade_US = "16 0 70\n62.4 50\n62.4 50";
const char* const Elastic_Subgrade_SI = "16 0 21.336\n9.802 13572.36\n9.802 13572.36";

}  // namespace

TEST(Invariants, USCustomaryAndSIGiveTheSamePile) {
    auto a = expect_same_pile(example("pipe_elastic_subgrade_uscs.in"), example("pipe_elastic_subgrade_si.in"),
                              "elastic subgrade");
    EXPECT_EQ(a.size(), 202u);  // two cases of 101 nodes
}

// Frozen soil keeps the starting soil modulus, 50000 lb/in^2 in both unit
// systems: the pile rests on a Winkler foundation of that modulus.
TEST(Invariants, FrozenSoilIsTheSameFoundationInBothUnitSystems) {
    const std::string us = replaced(example("pipe_elastic_subgrade_uscs.in"), Elastic_Subgrade_US, "18 0 70");
    const std::string si = replaced(example("pipe_elastic_subgrade_si.in"), Elastic_Subgrade_SI, "18 0 21.336");
    auto rows = expect_same_pile(us, si, "frozen soil");
    ASSERT_EQ(rows.size(), 202u);
    const double V = 20000.0, Es = 50000.0, EI = 29.0e6 * 2549.35;
    const double lambda = std::pow(Es / (4.0 * EI), 0.25);
    EXPECT_NEAR(rows[0][1], 2.0 * V * lambda / Es, 0.01 * 2.0 * V * lambda / Es);  // free head deflection
    EXPECT_NEAR(rows[101][1], V * lambda / Es, 0.01 * V * lambda / Es);             // fixed head deflection
}

// API sand of 77.8 pcf lies above the water table (0.045 lb/in^3, 77.76 pcf)
// in both unit systems and takes the same default k.
TEST(Invariants, APISandDefaultKIsTheSameInBothUnitSystems) {
    const double kn_m3_per_pcf = 4.4482216152605e-3 / std::pow(0.0254, 3) / 1728.0;
    const std::string us = replaced(example("pipe_elastic_subgrade_uscs.in"), Elastic_Subgrade_US,
                                    "7 0 70\n77.8 35 0\n77.8 35 0");
    const std::string g = num(77.8 * kn_m3_per_pcf);
    const std::string si = replaced(example("pipe_elastic_subgrade_si.in"), Elastic_Subgrade_SI,
                                    "7 0 21.336\n" + g + " 35 0\n" + g + " 35 0");
    expect_same_pile(us, si, "API sand");
}

// A node on a layer interface belongs to the lower layer in both unit
// systems, whichever way the depths of the interface and of the node round:
// 10.8 ft is 129.60000000000002 in, the node 108 x 1.2 = 129.6 in, while in SI
// the interface is given as 3.29184 m (the node's depth exactly) or a hair
// deeper.
TEST(Invariants, ANodeOnALayerInterfaceIsInTheSameLayerInBothUnitSystems) {
    const double in = 0.0254, lb = 4.4482216152605e-3, psi = lb / (in * in), pcf = lb / (in * in * in) / 1728.0;
    auto input = [&](bool si, const std::string& interface) {
        auto len = [&](double ft) { return si ? num(ft * 12.0 * in) : num(ft); };
        auto stress = [&](double v_psi) { return si ? num(v_psi * psi) : num(v_psi); };
        auto clay = [&](double c_psf) { return si ? num(55.0 * pcf) + " " + num(c_psf / 144.0 * psi) + " 0.01"
                                                  : "55 " + num(c_psf) + " 0.01"; };
        auto rock = [&](double qu, double Eir, int rqd) {
            return (si ? num(140.0 * pcf) : std::string("140")) + " " + stress(qu) + " " + stress(Eir) + " " +
                   std::to_string(rqd) + " 0.0005";
        };
        const double area = 40.644355, inertia = 1514.63729;
        std::string t = "ZOLVAP11\nTITLE\n18 in pipe, soft clay over weak rock\nnode 109 on the interface\n\n\n\n";
        t += "OPTIONS\nUnits " + std::string(si ? "SI" : "USCS") +
             "\nComputeEIOnly NO\nLoading STATIC\nNumberPileIncrements\n200\nIterationsLimit\n100\n"
             "MaxDeflectionLimit\n" + std::string(si ? "2.54" : "100") + "\nConvergenceTolerance\n" +
             std::string(si ? "2.54E-7" : "0.00001") + "\nPrintSummaryOnly NO\n1\nEND OPTIONS\n";
        t += "SECTIONS\n1\n1\n11\n" + len(20) + "\n3\n" + stress(29.0e6) + "\n";
        t += si ? "457.2\n457.2\n19.05\n19.05\n" : "18\n18\n0.75\n0.75\n";
        const double a = si ? area * 645.16 : area, i = si ? inertia * std::pow(25.4, 4) : inertia;
        t += num(a) + "\n" + num(a) + "\n" + num(i) + "\n" + num(i) + "\n";
        t += "SOIL LAYERS\n2\n1 0 " + interface + "\n" + clay(750) + "\n" + clay(1160) + "\n";
        t += "10 " + interface + " " + len(30) + "\n" + rock(460, 50000, 60) + "\n" + rock(850, 280000, 70) + "\n";
        t += "LOADING\n1\n1 1 " + (si ? num(4700 * lb) + " " + num(375000 * lb * in) + " " + num(100000 * lb)
                                        : std::string("4700 375000 100000")) +
             " 1 1\nEND\n";
        return t;
    };
    const std::string us = input(false, "10.8");
    for (const char* interface : {"3.29184", "3.2918400000000005"}) {
        // qur above 500 psi: the strength warning of weak rock, 3072 or 3074.
        auto rows = expect_same_pile(us, input(true, interface), std::string("interface at ") + interface, -3072, -3074);
        ASSERT_EQ(rows.size(), 201u);
        EXPECT_NEAR(rows[108][0], 129.6, 1e-9);
    }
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
