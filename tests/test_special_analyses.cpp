// The analyses that repeat the load-case iteration under their own pile-head
// conditions, checked against beam-on-elastic-foundation theory: an elastic
// steel pipe (EI = 7.393E10 lb-in^2) in an elastic subgrade of E_s = k b =
// 1200 psi, 60 ft long (beta L = 5.7: a long pile), with
// beta = (E_s / 4 EI)^(1/4).
//
// Long pile, head deflection y and rotation theta from head shear H and
// moment M: y = (2 H beta + 2 M beta^2) / E_s, theta = -(2 H beta^2 + 4 M beta^3) / E_s.
// Inverting the flexibility gives the head stiffness matrix
//   K22 = 4 EI beta^3 (shear per deflection, rotation held at 0)
//   K32 = K23 = 2 EI beta^2, K33 = 2 EI beta,
// and the free-head stiffness H / y = 2 EI beta^3.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "common/model/load_tables.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "engine/buckling.h"
#include "engine/kmatrix.h"
#include "engine/pushover.h"
#include "test_support.h"

namespace {

using zolva_test::Run_Input;
using zolva_test::Run_Result;
using zolva_test::Temp_Dir;
using zolva_test::Plot_Records;

constexpr double EI_US = 29000000.0 * 2549.35;  // lb-in^2
constexpr double Es_US = 50.0 * 24.0;            // lb/in^2 (k b)

double Beta(double EI, double Es) { return std::pow(Es / (4.0 * EI), 0.25); }

struct Pile_Run {
    std::string options;   // extra OPTIONS lines
    std::string section;   // section type and the lines after it up to the shape's dimensions
    std::string loading;   // the LOADING block body
    std::string blocks;    // blocks after LOADING
    double max_deflection = 100.0;
    double tolerance = 0.00001;
    int iterations = 100;
};

const char* const Elastic_Section = "11\n60\n3\n29000000\n";
const char* const Elastic_Plastic_Section = "12\n60\n0\n0\n3\n29000000\n750000\n750000\n";

// Options keep their value from one run to the next in a process: every
// input switches the analyses off before it switches its own on.
const std::string No_Special_Analyses = "ComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n";

// The 24-in pipe of the examples in US customary units.
std::string Pile_Input(const Pile_Run& r) {
    std::ostringstream s;
    s << "ZOLVAP11\nTITLE\nSpecial analyses of an elastic pipe pile\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\n"
         "Loading STATIC\nNumberPileIncrements\n100\nIterationsLimit\n"
      << r.iterations << "\nMaxDeflectionLimit\n" << r.max_deflection << "\nConvergenceTolerance\n"
      << r.tolerance << "\nPrintSummaryOnly NO\n1\n"
      << No_Special_Analyses << r.options << "END OPTIONS\nSECTIONS\n1\n1\n"
      << r.section
      << "24\n24\n0.5\n0.5\n36.9137\n36.9137\n2549.35\n2549.35\n"
         "SOIL LAYERS\n1\n16 0 70\n62.4 50\n62.4 50\nLOADING\n"
      << r.loading << r.blocks << "END\n";
    return s.str();
}

// The same pile in SI units (lengths in m, section in mm, forces in kN).
std::string Pile_Input_SI(const std::string& options, const std::string& blocks) {
    return "ZOLVAP11\nTITLE\nElastic pipe pile in SI units\n\n\n\n\nOPTIONS\nUnits SI\nComputeEIOnly NO\nLoading STATIC\n"
           "NumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n2.54\nConvergenceTolerance\n2.54E-7\n"
           "PrintSummaryOnly NO\n1\n" +
           No_Special_Analyses + options +
           "END OPTIONS\nSECTIONS\n1\n1\n11\n18.288\n3\n199947961.5\n609.6\n609.6\n12.7\n12.7\n23815.25\n23815.25\n"
           "1.06112098E9\n1.06112098E9\nSOIL LAYERS\n1\n16 0 21.336\n9.802 13572.36\n9.802 13572.36\nLOADING\n1\n"
           "1 1 88.96443 0 0 1 1\n" +
           blocks + "END\n";
}

// The number after "label" in the report (first occurrence), NaN when absent.
double Report_Value(const std::string& report, const std::string& label) {
    std::size_t at = report.find(label);
    if (at == std::string::npos) return std::nan("");
    std::istringstream f(report.substr(at + label.size()));
    double x = std::nan("");
    f >> x;
    return x;
}

// ---- Pile-head stiffness matrix -------------------------------------------------

struct Stiffness_Case {
    const char* name;
    bool si;
    const char* block;  // FOUNDATION STIFFNESS block body
};

TEST(StiffnessMatrix, ElasticPileMatchesTheLongBeamOnElasticFoundation) {
    const Stiffness_Case cases[] = {
        {"method 0, loads of load case 1", false, "0\n3\n1\n"},
        {"method 1, displacements of load case 1", false, "1\n3\n1\n"},
        {"method 2, input displacements, logarithmic", false, "2\n4\n0\n0.1\n0.001\n"},
        {"method 2, SI units", true, "2\n3\n1\n0.00254\n0.001\n"},
    };
    for (const Stiffness_Case& c : cases) {
        SCOPED_TRACE(c.name);
        Temp_Dir dir;
        const std::string blocks = std::string("FOUNDATION STIFFNESS\n") + c.block;
        Run_Result r = c.si ? Run_Input(Pile_Input_SI("ComputeKmatrix YES\n", blocks))
                            : Run_Input(Pile_Input({"ComputeKmatrix YES\n", Elastic_Section, "1\n1 1 20000 0 0 1 1\n", blocks}));
        ASSERT_EQ(r.status, 0) << r.report;
        EXPECT_NE(r.report.find("Computed Pile-head Stiffness Matrix Values"), std::string::npos);
        const double EI = c.si ? 199947961.5 * 1.06112098e-3 : EI_US;
        const double Es = c.si ? 13572.36 * 0.6096 : Es_US;
        const double b = Beta(EI, Es);
        const double K22 = 4 * EI * b * b * b, K23 = 2 * EI * b * b, K33 = 2 * EI * b;

        auto count = Plot_Records(r.plot, "Line 14:");
        ASSERT_EQ(count.size(), 1u);
        auto rows = Plot_Records(r.plot, "Line 15:");
        ASSERT_EQ(double(rows.size()), count[0].at(0));
        for (const auto& row : rows) {
            ASSERT_EQ(row.size(), 8u);
            EXPECT_NEAR(row[2] / K22, 1.0, 0.02) << "K22";
            EXPECT_NEAR(row[3] / K23, 1.0, 0.02) << "K23";
            EXPECT_NEAR(row[4] / K23, 1.0, 0.02) << "K32";
            EXPECT_NEAR(row[5] / K33, 1.0, 0.02) << "K33";
            // The head forces are the stiffness times the imposed displacement.
            EXPECT_NEAR(row[0], row[2] * row[6], 1e-3 * row[0]);
            EXPECT_NEAR(row[1], row[5] * row[7], 1e-3 * row[1]);
        }
    }
}

TEST(StiffnessMatrix, PointsFollowTheAskedDistribution) {
    Temp_Dir dir;
    // Method 2, arithmetic: y/4 .. y and theta/4 .. theta.
    Run_Result r = Run_Input(
        Pile_Input({"ComputeKmatrix YES\n", Elastic_Section, "1\n1 1 20000 0 0 1 1\n", "FOUNDATION STIFFNESS\n2\n4\n1\n0.2\n0.002\n"}));
    ASSERT_EQ(r.status, 0) << r.report;
    auto rows = Plot_Records(r.plot, "Line 15:");
    ASSERT_EQ(rows.size(), 4u);
    for (int k = 1; k <= 4; ++k) {
        EXPECT_NEAR(rows[k - 1][6], 0.2 * k / 4, 1e-9);
        EXPECT_NEAR(rows[k - 1][7], 0.002 * k / 4, 1e-12);
    }
    // Logarithmic: the first point is X / n and the last exactly X.
    Temp_Dir dir2;
    r = Run_Input(
        Pile_Input({"ComputeKmatrix YES\n", Elastic_Section, "1\n1 1 20000 0 0 1 1\n", "FOUNDATION STIFFNESS\n2\n4\n0\n0.2\n0.002\n"}));
    ASSERT_EQ(r.status, 0) << r.report;
    rows = Plot_Records(r.plot, "Line 15:");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_NEAR(rows[0][6], 0.05, 1e-9);
    EXPECT_NEAR(rows[1][6], 0.05 + 0.15 * std::log(2.0) / std::log(4.0), 1e-7);
    EXPECT_NEAR(rows[3][6], 0.2, 1e-9);
}

TEST(StiffnessMatrix, ZeroInputDisplacementIsRefusedWithoutADivisionByZero) {
    Temp_Dir dir;
    Run_Result r = Run_Input(
        Pile_Input({"ComputeKmatrix YES\n", Elastic_Section, "1\n1 1 20000 0 0 1 1\n", "FOUNDATION STIFFNESS\n2\n3\n1\n0\n0.001\n"}));
    EXPECT_EQ(r.status, 287);
    EXPECT_NE(r.report.find("**** Runtime Error No. 87 ****"), std::string::npos);
    EXPECT_EQ(r.plot.find("Line 15:"), std::string::npos);
    EXPECT_EQ(r.report.find("Infinity"), std::string::npos);
}

// Method 0 bases the matrix on the loads of load case 1. A head deflection,
// slope or rotational restraint is not a load: for such a case 1 the loads
// are the head shear and moment its solution carries. The fixture: an
// elastic-plastic pipe (Mp 5e6 in-lb), 100 ft in 50 pci (beta L = 9.6: a
// long pile), 40 increments, case 1 with 20 kips and a rotational restraint
// of 1e9 in-lb/rad, which holds the head moment near the fixed-head V / (2
// beta) = 1.25e6 in-lb, well inside the elastic range.
std::string Stiffness_From_Case1_Input(const std::string& case1, const std::string& soil) {
    const std::string section = "12\n100\n0\n0\n3\n29000000\n5000000\n5000000\n";
    std::string in = Pile_Input({"ComputeKmatrix YES\n", section, case1, "FOUNDATION STIFFNESS\n0\n3\n1\n"});
    const std::string increments = "NumberPileIncrements\n100\n", layer = "16 0 70\n62.4 50\n62.4 50\n";
    in.replace(in.find(increments), increments.size(), "NumberPileIncrements\n40\n");
    in.replace(in.find(layer), layer.size(), soil);
    if (case1.empty()) in.erase(in.find("LOADING\n"), 8);
    return in;
}

TEST(StiffnessMatrix, LoadsOfLoadCase1AreItsHeadShearAndMomentNeverADisplacementOrRestraint) {
    struct Case {
        const char* name;
        const char* case1;
        bool given;          // condition 1: the loads are the given head values
        double V, M;         // the given head shear and moment
    };
    const Case cases[] = {
        {"condition 1: the given shear and moment", "1\n1 1 20000 100000 0 1 1\n", true, 20000, 100000},
        {"condition 3: shear and a rotational restraint", "1\n1 3 20000 1e9 0 1 1\n", false, 0, 0},
        {"condition 5: deflection and slope", "1\n1 5 0.1 0 0 1 1\n", false, 0, 0},
        {"no load case: the stand-in loads of 10 lb and 1 in-lb", "", true, 10, 1},
    };
    const double b = Beta(EI_US, Es_US);
    const double K22 = 4 * EI_US * b * b * b, K23 = 2 * EI_US * b * b, K33 = 2 * EI_US * b;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Temp_Dir dir;
        Run_Result r = Run_Input(Stiffness_From_Case1_Input(c.case1, "16 0 110\n62.4 50\n62.4 50\n"));
        ASSERT_EQ(r.status, 0) << r.report;
        // Case 1's own head shear and moment: the Line 10 record of its head node.
        const auto nodes = Plot_Records(r.plot, "Line 10(");
        ASSERT_EQ(nodes.size(), *c.case1 ? 41u : 0u);
        const double V1 = c.given ? c.V : std::fabs(nodes.at(0).at(4));
        const double M1 = c.given ? c.M : std::fabs(nodes.at(0).at(3));
        if (!c.given) {
            // A head moment below the plastic moment: the pile stays elastic.
            EXPECT_GT(M1, 1e5);
            EXPECT_LT(M1, 5e6);
        }
        const auto rows = Plot_Records(r.plot, "Line 15:");  // V, M, K22, K23, K32, K33, ytop, theta
        ASSERT_EQ(rows.size(), 3u);
        for (int j = 1; j <= 3; ++j) {
            const auto& row = rows[std::size_t(j - 1)];
            SCOPED_TRACE(j);
            // Arithmetic points: j/3 of case 1's head shear and moment.
            EXPECT_NEAR(row[0], V1 * j / 3, 1e-4 * V1);
            EXPECT_NEAR(row[1], M1 * j / 3, 1e-4 * M1);
            // The elastic long pile's head stiffness (h = 30 in: within 5 %).
            EXPECT_NEAR(row[2] / K22, 1.0, 0.05);
            EXPECT_NEAR(row[3] / K23, 1.0, 0.05);
            EXPECT_NEAR(row[5] / K33, 1.0, 0.05);
            // Rotations of a stiff pile under moments of the elastic range.
            EXPECT_NEAR(row[7], M1 * j / 3 / K33, 0.05 * M1 * j / 3 / K33);
            EXPECT_LT(row[7], 0.01);
        }
    }
}

TEST(StiffnessMatrix, LoadsOfALoadCase1WithoutSolutionAreRuntimeError89) {
    struct Case {
        const char* name;
        const char* case1;
        const char* soil;
    };
    const char* const subgrade = "16 0 110\n62.4 50\n62.4 50\n";
    const Case cases[] = {
        {"condition 3 beyond the soft clay's capacity", "1\n1 3 500000 1e9 0 1 1\n",
         "1 0 110\n50 400 0.02\n50 400 0.02\n"},
        {"condition 3 switched off", "1\n1 3 20000 1e9 0 1 0\n", subgrade},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Temp_Dir dir;
        Run_Result r = Run_Input(Stiffness_From_Case1_Input(c.case1, c.soil));
        EXPECT_EQ(r.status, 289) << r.report;
        for (const std::string* text : {&r.report, &r.log}) {
            EXPECT_NE(text->find("**** Runtime Error No. 89 ****"), std::string::npos);
            EXPECT_NE(text->find("Problem:  Load case 1 has no solution"), std::string::npos);
            EXPECT_NE(text->find("Solution: "), std::string::npos);
        }
        EXPECT_EQ(r.plot.find("Line 15:"), std::string::npos);
        EXPECT_EQ(r.report.find("Computed Pile-head Stiffness Matrix Values"), std::string::npos);
    }
}

// ---- Deflection against pile length ------------------------------------------------

// Free-head beam of length L on an elastic foundation, head shear H:
// y = (2 H beta / E_s) (sinh bL cosh bL - sin bL cos bL) / (sinh^2 bL - sin^2 bL).
double Finite_Free_Head_Deflection(double H, double L) {
    const double b = Beta(EI_US, Es_US), x = b * L;
    const double sh = std::sinh(x), ch = std::cosh(x), s = std::sin(x), c = std::cos(x);
    return 2 * H * b / Es_US * (sh * ch - s * c) / (sh * sh - s * s);
}

TEST(SpecialYtopVsLength, DeflectionFollowsTheFiniteBeamAndFlattensBeyondTheCriticalLength) {
    Temp_Dir dir;
    // Case 1 asks for the curve (flag 0); case 2 does not and must see the full pile again.
    Run_Result r = Run_Input(Pile_Input({"", Elastic_Section, "2\n1 1 20000 0 0 0 1\n2 2 20000 0 0 1 1\n", ""}));
    ASSERT_EQ(r.status, 0) << r.report;
    auto count = Plot_Records(r.plot, "Line 11a:");
    ASSERT_EQ(count.size(), 1u);
    // Ground surface at the head: L0 x 1.00 .. 0.10, the twentieth just fails.
    ASSERT_EQ(count[0].at(0), 19.0);
    auto rows = Plot_Records(r.plot, "Line 12:");
    ASSERT_EQ(rows.size(), 19u);
    EXPECT_DOUBLE_EQ(rows[0][0], 720.0);
    const double y_full = rows[0][1];
    const double beta = Beta(EI_US, Es_US);
    for (const auto& row : rows) {
        const double L = row[0];
        EXPECT_NEAR(row[1] / Finite_Free_Head_Deflection(20000, L), 1.0, 0.02) << "L = " << L;
        if (beta * L >= 4.0) {
            EXPECT_NEAR(row[1] / y_full, 1.0, 0.01) << "beyond the critical length, L = " << L;
        }
        // A free head under shear alone: the largest shear is the head shear.
        EXPECT_NEAR(std::fabs(row[3]), 20000.0, 20.0);
    }
    EXPECT_GT(rows.back()[1], 3.0 * y_full);  // a short rigid pile deflects much more
    EXPECT_NE(r.report.find("Pile-head Deflection vs. Pile Length for Load Case 1"), std::string::npos);
    EXPECT_NE(r.report.find("Boundary Condition Type 1, Shear and Moment"), std::string::npos);
    // The report gives the length in feet.
    EXPECT_NEAR(Report_Value(r.report, "------------  ------------  ------------  ------------\n"), 60.0, 1e-9);
    auto line11 = Plot_Records(r.plot, "Line 11: Num. points on Ytop vs. Length curve for load case 2");
    EXPECT_EQ(line11.size(), 1u);
    // Case 2 (fixed head) after the shortened piles: the full pile again, y = H beta / E_s.
    auto nodes = Plot_Records(r.plot, "Line 10(");
    ASSERT_EQ(nodes.size(), 202u);
    EXPECT_DOUBLE_EQ(nodes.back()[0], 720.0);
    EXPECT_NEAR(nodes[101][1] / (20000 * beta / Es_US), 1.0, 0.02);
}

// A 48 x 1 in pipe, 25 ft long in a subgrade of 100 pci under a head shear of
// 40 kips, analysed against its length with 500 increments: the shortest
// piles have increments of 0.06 in, where EI / h^4 dwarfs the soil springs.
// Each row's deflection is the finite free-head beam's (the discrete solution
// lies within some (h / L)^2 of it), and the largest shear of a free head
// under shear alone is the head shear. The full length repeats the load
// case's own analysis.
TEST(SpecialYtopVsLength, RowsOfShortPilesWithCloseNodesKeepTheirDigits) {
    Temp_Dir dir;
    Run_Result r = Run_Input(zolva_test::Read_File(std::string(ZOLVA_SOURCE_DIR) +
                                                   "/tests/fixtures/solver_cases/length_series_short_piles.in"));
    ASSERT_EQ(r.status, 0) << r.log;
    auto rows = Plot_Records(r.plot, "Line 12:");
    ASSERT_EQ(rows.size(), 19u);
    const double EI = 29.0e6 * 40789.653616046475, Es = 100.0 * 48.0, H = 40000.0;
    const double b = std::pow(Es / (4.0 * EI), 0.25);
    int short_rows = 0;
    for (const auto& row : rows) {
        const double L = row[0], x = b * L;
        const double sh = std::sinh(x), ch = std::cosh(x), s = std::sin(x), c = std::cos(x);
        const double y = 2 * H * b / Es * (sh * ch - s * c) / (sh * sh - s * s);
        EXPECT_NEAR(row[1], y, 1e-4 * y) << "L = " << L;
        EXPECT_NEAR(row[3], H, 1e-3 * H) << "L = " << L;
        if (L == 30.0 || L == 45.0 || L == 60.0) ++short_rows;
    }
    EXPECT_EQ(short_rows, 3);
    auto nodes = Plot_Records(r.plot, "Line 10(");
    ASSERT_EQ(nodes.size(), 501u);
    // The row prints 7 digits, the node 8: they agree to half a unit of the
    // row's last digit.
    EXPECT_NEAR(rows[0][1], nodes[0][1], 5e-7 * rows[0][1]) << "the full length is the load case's own solution";
}

// ---- Buckling ------------------------------------------------------------------------

// Long free-head pile under head shear H and axial compression P: with
// a = sqrt(E_s / EI) and alpha^2 = (a - P / 2EI) / 2, y = 2 alpha H / (a (EI a - P)),
// which grows without bound at P_cr = EI a = sqrt(E_s EI).
double Buckling_Head_Deflection(double H, double P) {
    const double a = std::sqrt(Es_US / EI_US);
    const double alpha = std::sqrt((a - P / (2 * EI_US)) / 2);
    return 2 * alpha * H / (a * (EI_US * a - P));
}

TEST(Buckling, FreeHeadPileDeflectionGrowsTowardTheClosedFormCriticalLoad) {
    const double Pcr = std::sqrt(Es_US * EI_US);
    const double Pmax = 0.9 * Pcr;
    Temp_Dir dir;
    std::ostringstream block;
    block.precision(12);
    block << "DATA PILE BUCKLING ANALYSIS\n0\n10\n20000\n0\n0\n0\n0\n" << Pmax << "\n";
    Run_Result r = Run_Input(Pile_Input({"ComputePileBuckling YES\n", Elastic_Section, "1\n1 1 20000 0 0 1 1\n", block.str()}));
    ASSERT_EQ(r.status, 0) << r.report;
    auto fit = Plot_Records(r.plot, "Line 17a:");
    ASSERT_EQ(fit.size(), 1u);
    ASSERT_EQ(fit[0].at(0), 10.0);
    auto trials = Plot_Records(r.plot, "Line 18:");
    ASSERT_EQ(trials.size(), 10u);
    for (std::size_t t = 0; t < trials.size(); ++t) {
        const double P = Pmax * double(t) / 9.0;
        EXPECT_NEAR(trials[t][0], P, 1e-6 * Pmax);
        EXPECT_NEAR(trials[t][1] / Buckling_Head_Deflection(20000, P), 1.0, 0.04) << "P / Pcr = " << P / Pcr;
        if (t > 0) {
            EXPECT_GT(trials[t][1], trials[t - 1][1]);
        }
    }
    EXPECT_GT(trials.back()[1], 5.0 * trials.front()[1]);
    // The hyperbola's asymptote estimates the critical load; the reported
    // capacity is held to the largest thrust analysed.
    const double fitted = Report_Value(r.report, "Pile buckling capacity estimated from hyperbolic curve = ");
    EXPECT_NEAR(fitted / Pcr, 1.0, 0.1);
    EXPECT_NEAR(fit[0][1], Pmax, 1e-6 * Pmax);
    EXPECT_NE(r.report.find("Axial Buckling capacity is limited by the peak axial thrust reached in the "), std::string::npos);
    EXPECT_NE(r.report.find("Pile-head Condition 0, Shear Force and Moment"), std::string::npos);
}

TEST(Buckling, NoRecordedTrialIsRuntimeError47) {
    Temp_Dir dir;
    // Every trial converges beyond the deflection limit and is dropped.
    Pile_Run run{"ComputePileBuckling YES\n", Elastic_Section, "1\n1 1 20000 0 0 1 1\n",
                 "DATA PILE BUCKLING ANALYSIS\n0\n3\n20000\n0\n0\n0\n0\n100000\n", 0.001};
    Run_Result r = Run_Input(Pile_Input(run));
    EXPECT_EQ(r.status, 247);
    EXPECT_NE(r.report.find("**** Runtime Error No. 47 ****"), std::string::npos);
    auto zero = Plot_Records(r.plot, "Line 18: Number of buckling points computed, Vtop, Mtop");
    ASSERT_EQ(zero.size(), 1u);
    EXPECT_EQ(zero[0], (std::vector<double>{0, 0, 0}));
}

// ---- Pushover -----------------------------------------------------------------------

TEST(Pushover, ElasticPileHeadShearIsTheFreeAndFixedHeadStiffnessTimesTheDeflection) {
    Temp_Dir dir;
    // Both fixities, arithmetic 0.1 .. 0.4 in, no axial thrust.
    Run_Result r = Run_Input(Pile_Input({"ComputePushover YES\n", Elastic_Section, "1\n1 1 20000 0 0 1 1\n",
                                         "PILE PUSHOVER ANALYSIS  DATA\n2\n1\n4\n0.4\n0.1\n0\n0\n"}));
    ASSERT_EQ(r.status, 0) << r.report;
    auto planned = Plot_Records(r.plot, "Line 16po:");
    ASSERT_EQ(planned.size(), 1u);
    EXPECT_EQ(planned[0], (std::vector<double>{4, 4, 2}));
    EXPECT_EQ(Plot_Records(r.plot, "Line 9po:").size(), 8u);
    EXPECT_EQ(Plot_Records(r.plot, "Line 10po(").size(), 8u * 101u);
    auto counts = Plot_Records(r.plot, "Line 16:");
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_EQ(counts[0], (std::vector<double>{4, 4, 2}));
    auto steps = Plot_Records(r.plot, "Line 17:");
    ASSERT_EQ(steps.size(), 8u);
    const double b = Beta(EI_US, Es_US);
    for (int s = 0; s < 8; ++s) {
        const double D = 0.1 * (s % 4 + 1);
        const bool fixed = s >= 4;
        EXPECT_EQ(steps[s][0], s + 1);
        EXPECT_EQ(steps[s][1], fixed ? 5 : 4);
        EXPECT_NEAR(steps[s][2], D, 1e-9);
        const double K = (fixed ? 4.0 : 2.0) * EI_US * b * b * b;
        EXPECT_NEAR(std::fabs(steps[s][3]) / (K * D), 1.0, 0.02) << "step " << s + 1;
        // Fixed head: the largest moment is the head moment 2 EI beta^2 D at depth 0.
        if (fixed) {
            EXPECT_NEAR(steps[s][4] / (2 * EI_US * b * b * D), 1.0, 0.02);
            EXPECT_EQ(steps[s][6], 0.0);
        }
    }
    EXPECT_NE(r.report.find("Results of Push-over Analysis"), std::string::npos);
    EXPECT_NE(r.report.find(" - Computations use both pinned-head and fixed-head conditions"), std::string::npos);
    EXPECT_NE(r.report.find("Fixed-head"), std::string::npos);
    EXPECT_NE(r.report.find(" Pin-head "), std::string::npos);
}

TEST(Pushover, DeflectionsAreDistributedAsAsked) {
    struct Case {
        const char* name;
        const char* block;
        std::vector<double> expected;
    };
    const double log3 = 0.5 + 1.5 * std::log(3.0) / std::log(4.0);
    const Case cases[] = {
        {"logarithmic", "0\n0\n4\n2.0\n0.5\n0\n0\n", {0.5, 1.25, log3, 2.0}},
        {"arithmetic", "0\n1\n4\n2.0\n0.5\n0\n0\n", {0.5, 1.0, 1.5, 2.0}},
        {"arithmetic, reversed", "0\n1\n4\n2.0\n0.5\n1\n0\n", {-0.5, -1.0, -1.5, -2.0}},
        {"user list, never reversed", "0\n2\n3\n0.3\n-0.1\n0.2\n0\n", {0.3, -0.1, 0.2}},
        {"one generated step", "0\n1\n1\n2.0\n0.5\n0\n0\n", {0.5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Temp_Dir dir;
        Run_Result r = Run_Input(Pile_Input({"ComputePushover YES\n", Elastic_Section, "1\n1 1 20000 0 0 1 1\n",
                                             std::string("PILE PUSHOVER ANALYSIS  DATA\n") + c.block}));
        ASSERT_EQ(r.status, 0) << r.report;
        auto steps = Plot_Records(r.plot, "Line 17:");
        ASSERT_EQ(steps.size(), c.expected.size());
        for (std::size_t s = 0; s < steps.size(); ++s) EXPECT_NEAR(steps[s][2], c.expected[s], 1e-6);
    }
}

TEST(Pushover, ElasticPlasticPileMomentRisesToThePlasticMomentAndTheHingeStepIsFlagged) {
    const double Mp = 750000.0;  // in-lb; the elastic pile reaches it near a head deflection of 0.25 in
    Temp_Dir dir;
    // The imposed deflection past the hinge converges slowly: a looser tolerance and more iterations.
    Pile_Run run{"ComputePushover YES\n", Elastic_Plastic_Section, "1\n1 1 5000 0 0 1 1\n",
                 "PILE PUSHOVER ANALYSIS  DATA\n0\n1\n8\n0.8\n0.1\n0\n0\n", 100.0, 0.0001, 500};
    Run_Result r = Run_Input(Pile_Input(run));
    ASSERT_EQ(r.status, 0) << r.report;
    auto steps = Plot_Records(r.plot, "Line 17:");
    ASSERT_EQ(steps.size(), 8u);
    const double b = Beta(EI_US, Es_US);
    // Below the plastic moment the pile is elastic: free head, largest
    // moment 0.3224 H / beta with H = 2 EI beta^3 D.
    for (int s = 0; s < 2; ++s) EXPECT_NEAR(steps[s][4] / (0.3224 * 2 * EI_US * b * b * 0.1 * (s + 1)), 1.0, 0.03);
    auto hinge = Plot_Records(r.plot, "Line 17a: yieldpoint#");
    ASSERT_EQ(hinge.size(), 1u);
    const int h = int(hinge[0].at(0));
    ASSERT_GE(h, 2);
    EXPECT_LT(steps[h - 2][4], 0.99 * Mp) << "the step before the hinge is still below the plastic moment";
    for (int s = h - 1; s < 8; ++s) {
        // From the hinge on, the moment stays at the plastic moment while the
        // head shear keeps rising with the deflection.
        EXPECT_NEAR(steps[s][4] / Mp, 1.0, 0.02) << "step " << s + 1;
        if (s > 0) {
            EXPECT_GT(steps[s][3], steps[s - 1][3]);
        }
    }
    EXPECT_NE(r.report.find("PHinge1"), std::string::npos);
    // The node records of the hinge step flag plastic nodes.
    auto nodes = Plot_Records(r.plot, "Line 10po(");
    ASSERT_EQ(nodes.size(), 8u * 101u);
    int plastic = 0;
    for (int i = 0; i < 101; ++i) plastic += nodes[(h - 1) * 101 + i].at(7) == 1.0;
    EXPECT_GT(plastic, 0);
}

// ---- Pushover steps and stiffness cases against the load cases -------------------------

// A drilled shaft 60 in across and 10 ft long (8 bars of 1.128 in on a circle
// with 3 in cover, 5000 psi concrete, the moment-curvature curve not adjusted
// for softening) in an elastic subgrade of 311.778 pci. Held at a head
// deflection of 1/6 in with zero slope, its head moment lies just below the
// cracking moment: an iteration started stiffer than the soil's own moduli
// cracks the head and settles on another solution.
std::string Shaft_Near_Cracking_Input(const std::string& options, const std::string& loading,
                                      const std::string& blocks) {
    return "ZOLVAP11\nTITLE\nDrilled shaft near cracking in an elastic subgrade\n\n\n\n\nOPTIONS\nUnits USCS\n"
           "ComputeEIOnly NO\nLoading STATIC\nNumberPileIncrements\n100\nIterationsLimit\n300\nMaxDeflectionLimit\n100\n"
           "ConvergenceTolerance\n0.00001\nPrintSummaryOnly NO\n1\n" +
           No_Special_Analyses + options +
           "END OPTIONS\nSECTIONS\n1\n1\n1\n10\n0\n60\n5000\n0.75\nUse default concrete tensile strength\n"
           "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
           "Rebar in circle\n60000\n29000000\n8\n1\n0\n1.128\n1\n3\n0\nUnconfined Section\n"
           "Do not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n"
           "SOIL LAYERS\n1\n16 0 20\n62.4 311.778\n62.4 311.778\nLOADING\n" +
           loading + blocks + "END\n";
}

// Each pushover step and each stiffness case is solved under the head
// condition of a load case and must give that load case's answer: head shear,
// head moment and largest moment within the convergence tolerance, whichever
// analysis ran before it.
TEST(SpecialAnalyses, PushoverStepsAndStiffnessCasesEqualTheLoadCaseOfTheirHeadCondition) {
    Temp_Dir dir;
    // The stiffness points of method 2 (3 points, arithmetic, 0.5 in and
    // 0.005 rad) and a pushover of both fixities through the same deflections.
    const double y[3] = {0.5 / 3, 1.0 / 3, 0.5}, theta[3] = {0.005 / 3, 0.01 / 3, 0.005};
    std::ostringstream loading, pushover;
    loading.precision(17);
    pushover.precision(17);
    // Cases 1-3: deflection y with zero slope; 4-6: slope theta with zero
    // deflection; 7-9: deflection y with zero moment.
    loading << "9\n";
    for (int k = 0; k < 3; ++k) loading << k + 1 << " 5 " << y[k] << " 0 0 1 1\n";
    for (int k = 0; k < 3; ++k) loading << k + 4 << " 5 0 " << theta[k] << " 0 1 1\n";
    for (int k = 0; k < 3; ++k) loading << k + 7 << " 4 " << y[k] << " 0 0 1 1\n";
    pushover << "PILE PUSHOVER ANALYSIS  DATA\n2\n2\n3\n" << y[0] << "\n" << y[1] << "\n" << y[2] << "\n0\n";
    const Run_Result r = Run_Input(Shaft_Near_Cracking_Input(
        "ComputeKmatrix YES\nComputePushover YES\n", loading.str(),
        "FOUNDATION STIFFNESS\n2\n3\n1\n0.5\n0.005\n" + pushover.str()));
    ASSERT_EQ(r.status, 0) << r.report;

    const auto head = Plot_Records(r.plot, "Line 10(  1)");  // depth, y, slope, M, V of each load case
    const auto summary = Plot_Records(r.plot, "Line 13:");   // head V, head y, largest M, largest V, rotation
    ASSERT_EQ(head.size(), 9u);
    ASSERT_EQ(summary.size(), 9u);
    // The load case of 1/6 in stays uncracked at the head.
    EXPECT_NEAR(head[0][4], 240591.0, 5.0);
    EXPECT_NEAR(head[0][3], -1.12786e7, 100.0);

    // Equal within the convergence tolerance (1e-5 in on 1/6 in and more).
    auto expect_same = [](double special, double load_case, const char* what) {
        EXPECT_NEAR(special, load_case, 1e-4 * std::fabs(load_case) + 1.0) << what;
    };

    const auto steps = Plot_Records(r.plot, "Line 17:");  // step, type, y, head V, largest M, largest V
    const auto step_head = Plot_Records(r.plot, "Line 10po(  1)");
    ASSERT_EQ(steps.size(), 6u);
    ASSERT_EQ(step_head.size(), 6u);
    for (int s = 0; s < 6; ++s) {
        const bool fixed = s >= 3;
        const int c = fixed ? s - 3 : s + 6;  // the load case of the step's head condition
        SCOPED_TRACE(std::string(fixed ? "fixed-head" : "free-head") + " step at " + std::to_string(y[s % 3]) + " in");
        EXPECT_EQ(steps[s][1], fixed ? 5 : 4);
        expect_same(steps[s][3], head[c][4], "head shear");
        expect_same(step_head[s][3], head[c][3], "head moment");
        expect_same(steps[s][4], std::fabs(summary[c][2]), "largest moment");
    }

    const auto K = Plot_Records(r.plot, "Line 15:");  // |V|, |M|, K22, K23, K32, K33, y, theta
    ASSERT_EQ(K.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE("stiffness point " + std::to_string(k + 1));
        EXPECT_NEAR(K[k][6], y[k], 1e-7);
        EXPECT_NEAR(K[k][7], theta[k], 1e-9);
        expect_same(K[k][2], std::fabs(head[k][4]) / y[k], "K22");
        expect_same(K[k][4], std::fabs(head[k][3]) / y[k], "K32");
        expect_same(K[k][3], std::fabs(head[k + 3][4]) / theta[k], "K23");
        expect_same(K[k][5], std::fabs(head[k + 3][3]) / theta[k], "K33");
    }
}

// ---- Runs whose only analysis comes after the load cases ---------------------------------

// A run with no load case to analyse (no LOADING block, or every case
// switched off) whose pushover, buckling or stiffness analysis runs to its
// end ends with that analysis's outcome, 0; only a run that analyses nothing
// at all ends as "No analysis was performed." (-502).
TEST(SpecialAnalyses, ARunWhoseOnlyAnalysisComesAfterTheLoadCasesEndsWithItsOutcome) {
    struct Case {
        const char* name;
        const char* options;
        const char* loading;  // LOADING block body; empty: no LOADING block
        const char* blocks;
        const char* result_tag;  // plot record of the analysis's results
        std::size_t results;
        int status;
    };
    const char* const pushover = "PILE PUSHOVER ANALYSIS  DATA\n2\n1\n4\n0.4\n0.1\n0\n0\n";
    const Case cases[] = {
        {"pushover, no LOADING block", "ComputePushover YES\n", "", pushover, "Line 17:", 8, 0},
        {"pushover, every load case switched off", "ComputePushover YES\n", "1\n1 1 20000 0 0 1 0\n", pushover,
         "Line 17:", 8, 0},
        {"buckling, no LOADING block", "ComputePileBuckling YES\n", "",
         "DATA PILE BUCKLING ANALYSIS\n0\n3\n20000\n0\n0\n0\n0\n1000000\n", "Line 18:", 3, 0},
        {"stiffness with input displacements, no LOADING block", "ComputeKmatrix YES\n", "",
         "FOUNDATION STIFFNESS\n2\n3\n1\n0.1\n0.001\n", "Line 15:", 3, 0},
        {"nothing to analyse", "", "", "", "Line 17:", 0, -502},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Temp_Dir dir;
        std::string in = Pile_Input({c.options, Elastic_Section, c.loading, c.blocks});
        if (*c.loading == 0) in.erase(in.find("LOADING\n"), 8);
        Run_Result r = Run_Input(in);
        EXPECT_EQ(r.status, c.status) << r.report;
        EXPECT_EQ(Plot_Records(r.plot, c.result_tag).size(), c.results);
        for (const std::string* text : {&r.report, &r.log}) {
            EXPECT_EQ(text->find("No analysis was performed.") != std::string::npos, c.status == -502);
            EXPECT_EQ(text->find("The analysis ended normally.") != std::string::npos, c.status == 0);
        }
    }
}

// ---- Control data that cannot be analysed ------------------------------------------------

// The control values these cases set, back to a quiet state.
void Reset_Special_Controls() {
    using namespace zolva;
    b_ComputePushover = b_ComputePileBuckling = b_ComputeKmatrix = false;
    i_Num_Pushover_Steps = 4;
    i_Pushover_Fixity = 0;
    i_Pushover_Input_Type = 1;
    i_Num_Buckling_Steps = 3;
    i_Buckling_BC_Type = 0;
    rd_Buckling_Min_Load = 0;
    rd_Buckling_Max_Load = 1000;
    i_Num_KMatrix_Points = 3;
    i_KMatrix_Method = 2;
    i_KMatrix_Distribution = 1;
    b_PrintSummaryOnly = false;
    b_PrintPYCurves = false;
    i_Error_Code = 0;
}

// The soil-movement profiles stay in their tables from one run to the next in
// a process. A run that asks for no soil movement (or for one profile per case)
// must not see the profile an earlier run entered: its pushover, buckling and
// shortened piles give what they give when that earlier run never happened.
TEST(SpecialAnalyses, SoilMovementOfAnEarlierRunActsOnNoLaterRunThatDoesNotAskForIt) {
    Temp_Dir dir;
    // Soft clay, whose p-y curves are read at the deflection relative to the soil.
    auto in_clay = [](Pile_Run run) {
        std::string in = Pile_Input(run);
        const std::string elastic = "16 0 70\n62.4 50\n62.4 50\n";
        in.replace(in.find(elastic), elastic.size(), "1 0 70\n50 400 0.02\n50 1000 0.02\n");
        return in;
    };
    const std::string analyses = "PILE PUSHOVER ANALYSIS  DATA\n0\n1\n3\n0.6\n0.2\n0\n0\n"
                                 "DATA PILE BUCKLING ANALYSIS\n0\n3\n5000\n0\n0\n0\n0\n200000\n";
    // Case 1 asks for the deflection against pile length (flag 0).
    const Pile_Run later{"UseSoilMovement NO\nComputePushover YES\nComputePileBuckling YES\n", Elastic_Section,
                         "1\n1 1 5000 0 0 0 1\n", analyses};
    // 2 in of soil movement at the head, none at the tip: one profile for all
    // cases, then one profile for its single case.
    const Pile_Run one{"UseSoilMovement ONE\nComputePushover YES\nComputePileBuckling YES\n", Elastic_Section,
                       "1\n1 1 5000 0 0 1 1\n", "SOIL MOVEMENTS\n2\n1 0 2\n2 60 0\n" + analyses};
    const Pile_Run all{"UseSoilMovement ALL\n", Elastic_Section, "1\n1 1 5000 0 0 1 1\n",
                       "SOIL MOVEMENTS\n2\n1 0 2\n2 60 0\n"};
    const Run_Result first = Run_Input(in_clay(later));
    ASSERT_EQ(first.status, 0) << first.report;
    ASSERT_EQ(Plot_Records(first.plot, "Line 17:").size(), 3u);
    ASSERT_EQ(Plot_Records(first.plot, "Line 18:").size(), 3u);
    ASSERT_GT(Plot_Records(first.plot, "Line 12:").size(), 10u);
    for (const Pile_Run* earlier : {&one, &all}) {
        SCOPED_TRACE(earlier == &one ? "after a run with one profile" : "after a run with a profile per case");
        const Run_Result moved = Run_Input(in_clay(*earlier));
        ASSERT_EQ(moved.status, 0) << moved.report;
        // The run that entered the one profile sees it in its own pushover.
        if (earlier == &one) {
            const auto steps = Plot_Records(moved.plot, "Line 17:");
            ASSERT_EQ(steps.size(), 3u);
            EXPECT_GT(std::fabs(steps[0][3] - Plot_Records(first.plot, "Line 17:")[0][3]), 1.0);
        }
        const Run_Result again = Run_Input(in_clay(later));
        ASSERT_EQ(again.status, 0) << again.report;
        for (const char* tag : {"Line 17:", "Line 18:", "Line 12:"}) {
            SCOPED_TRACE(tag);
            const auto a = Plot_Records(first.plot, tag), b = Plot_Records(again.plot, tag);
            ASSERT_EQ(a.size(), b.size());
            for (std::size_t i = 0; i < a.size(); ++i) {
                ASSERT_EQ(a[i].size(), b[i].size());
                for (std::size_t j = 0; j < a[i].size(); ++j) EXPECT_DOUBLE_EQ(a[i][j], b[i][j]) << "record " << i + 1;
            }
        }
    }
}

TEST(SpecialAnalyses, ControlDataThatCannotBeAnalysedIsANumberedError) {
    using namespace zolva;
    struct Fault {
        const char* name;
        void (*set)();
        void (*run)();
        int code;
        const char* heading;
    };
    const Fault faults[] = {
        {"pushover: more steps than the step tables hold", [] { b_ComputePushover = true; i_Num_Pushover_Steps = 150; },
         Compute_Pushover_Analysis, 286, "**** Runtime Error No. 86 ****"},
        {"pushover: fixity 3", [] { b_ComputePushover = true; i_Pushover_Fixity = 3; }, Compute_Pushover_Analysis, 191,
         "**** Input Data Error No. 91 ****"},
        {"pushover: input type 5", [] { b_ComputePushover = true; i_Pushover_Input_Type = 5; }, Compute_Pushover_Analysis, 191,
         "**** Input Data Error No. 91 ****"},
        {"buckling: more trials than the trial tables hold", [] { b_ComputePileBuckling = true; i_Num_Buckling_Steps = 150; },
         Compute_Pile_Buckling_Analysis, 286, "**** Runtime Error No. 86 ****"},
        {"buckling: head condition 3", [] { b_ComputePileBuckling = true; i_Buckling_BC_Type = 3; },
         Compute_Pile_Buckling_Analysis, 191, "**** Input Data Error No. 91 ****"},
        {"buckling: axial load not a number", [] { b_ComputePileBuckling = true; rd_Buckling_Max_Load = std::nan(""); },
         Compute_Pile_Buckling_Analysis, 191, "**** Input Data Error No. 91 ****"},
        {"stiffness: more points than the case tables hold", [] { b_ComputeKmatrix = true; i_Num_KMatrix_Points = 150; },
         Compute_PileHead_Stiffness_Cases, 286, "**** Runtime Error No. 86 ****"},
        {"stiffness: method 3", [] { b_ComputeKmatrix = true; i_KMatrix_Method = 3; }, Compute_PileHead_Stiffness_Cases, 191,
         "**** Input Data Error No. 91 ****"},
        {"stiffness: distribution 2", [] { b_ComputeKmatrix = true; i_KMatrix_Distribution = 2; },
         Compute_PileHead_Stiffness_Cases, 191, "**** Input Data Error No. 91 ****"},
        {"pushover: no steps", [] { b_ComputePushover = true; i_Num_Pushover_Steps = 0; }, Compute_Pushover_Analysis, 191,
         "**** Input Data Error No. 91 ****"},
        {"pushover: a negative step count", [] { b_ComputePushover = true; i_Num_Pushover_Steps = -3; },
         Compute_Pushover_Analysis, 191, "**** Input Data Error No. 91 ****"},
        {"stiffness: no points", [] { b_ComputeKmatrix = true; i_Num_KMatrix_Points = 0; }, Compute_PileHead_Stiffness_Cases,
         191, "**** Input Data Error No. 91 ****"},
        {"stiffness: a negative point count", [] { b_ComputeKmatrix = true; i_Num_KMatrix_Points = -1; },
         Compute_PileHead_Stiffness_Cases, 191, "**** Input Data Error No. 91 ****"},
    };
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.name);
        std::FILE *report = nullptr, *plot = nullptr, *message = nullptr;
        zolva_test::Open_Stream_Files(report, plot, message);
        Reset_Special_Controls();
        f.set();
        f.run();
        EXPECT_EQ(i_Error_Code, f.code);
        // The stiffness matrix shows nothing of cases that never ran.
        if (b_ComputeKmatrix) Compute_PileHead_Stiffness_Matrix();
        zolva_test::Detach_Streams();
        EXPECT_NE(zolva_test::Read_Temp_File(report).find(f.heading), std::string::npos);
        EXPECT_EQ(zolva_test::Read_Temp_File(plot), "");
        zolva_test::Close_Stream_Files(report, plot, message);
        Reset_Special_Controls();
    }
}

// A pushover of no steps or a stiffness matrix of no points has nothing to
// show: the whole run ends with input error 91, not with a normal end and an
// empty table.
TEST(SpecialAnalyses, NoStepsOrNoPointsEndTheRunWithInputError91) {
    Temp_Dir dir;
    struct Case {
        const char* name;
        const char* option;
        const char* block;
        const char* problem;
    };
    const Case cases[] = {
        {"pushover of 0 steps", "ComputePushover YES\n", "PILE PUSHOVER ANALYSIS  DATA\n2\n1\n0\n0.4\n0.1\n0\n0\n",
         "Problem:  The number of pushover steps is zero or less"},
        {"pushover of 0 user deflections", "ComputePushover YES\n", "PILE PUSHOVER ANALYSIS  DATA\n0\n2\n0\n0\n",
         "Problem:  The number of pushover steps is zero or less"},
        {"stiffness matrix of 0 points", "ComputeKmatrix YES\n", "FOUNDATION STIFFNESS\n2\n0\n1\n0.5\n0.01\n",
         "Problem:  The number of points for the pile-head stiffness matrix is zero or less."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Run_Result r = Run_Input(Pile_Input({c.option, Elastic_Section, "1\n1 1 20000 0 0 1 1\n", c.block}));
        EXPECT_EQ(r.status, 191) << r.report;
        EXPECT_NE(r.report.find("**** Input Data Error No. 91 ****"), std::string::npos);
        EXPECT_NE(r.report.find(c.problem), std::string::npos);
        EXPECT_NE(r.log.find(c.problem), std::string::npos);
        // The load case before the analysis keeps its results; the analysis writes no table.
        EXPECT_EQ(Plot_Records(r.plot, "Line 16po:").size(), 0u);
        EXPECT_EQ(Plot_Records(r.plot, "Line 14:").size(), 0u);
        EXPECT_EQ(r.report.find("Results of Push-over Analysis"), std::string::npos);
        EXPECT_EQ(r.report.find("Computed Pile-head Stiffness Matrix Values"), std::string::npos);
    }
}

}  // namespace
