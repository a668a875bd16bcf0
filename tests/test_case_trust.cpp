// Whole runs whose answers must be trustworthy: a load case does not borrow
// from the case before it, a tip moment curve gives the moment and shears of
// a beam with an end rotational spring, an axial thrust past buckling is no
// solution, a failed pushover step keeps the steps before it, a buckling load
// above the section capacity is lowered instead of ending the run, the
// warnings of the whole run reach its status, the pile-head stiffness
// analysis that stops says so, and LRFD with one soil-movement profile per
// case is refused by name.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <sstream>
#include <string>
#include <vector>

#include "common/model/run_state.h"
#include "test_support.h"
#include "test_twin_support.h"

using namespace zolva_test;

namespace {

std::string example(const std::string& name) { return Read_File(std::string(ZOLVA_SOURCE_DIR) + "/examples/" + name); }

// A pipe pile 24 in x 0.5 in, E = 29e6 psi, in one section.
struct Pile_Input {
    std::string options;                                     // further OPTIONS lines
    int type = 11;                                           // 11 elastic, 12 elastic-plastic
    double length_ft = 60;
    double mp = 0;                                           // plastic moment (in-lb) of type 12
    std::string soil = "1\n16 0 70\n62.4 50\n62.4 50\n";     // elastic subgrade 50 pci
    std::vector<std::string> loads;                          // lines of the LOADING block
    std::string blocks;                                      // blocks after LOADING
    std::string max_deflection = "100";
    std::string iterations = "100";
    std::string tolerance = "0.00001";
};

std::string Make_Input(const Pile_Input& p) {
    std::ostringstream s;
    s << "ZOLVAP11\nTITLE\nPipe pile\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nLoading STATIC\n"
      << "NumberPileIncrements\n100\nIterationsLimit\n" << p.iterations << "\nMaxDeflectionLimit\n"
      << p.max_deflection << "\nConvergenceTolerance\n" << p.tolerance << "\nPrintSummaryOnly NO\n1\n"
      << "UseTipShear NO\nUseTipMoment NO\n" << p.options
      << "END OPTIONS\nSECTIONS\n1\n1\n" << p.type << "\n" << p.length_ft << "\n";
    if (p.type == 12) s << "0\n0\n3\n29000000\n" << p.mp << "\n" << p.mp << "\n";
    else s << "3\n29000000\n";
    s << "24\n24\n0.5\n0.5\n36.9137\n36.9137\n2549.35\n2549.35\nSOIL LAYERS\n" << p.soil << "LOADING\n"
      << p.loads.size() << "\n";
    for (const std::string& l : p.loads) s << l << "\n";
    s << p.blocks << "END\n";
    return s.str();
}

double Value_After(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label);
    EXPECT_NE(at, std::string::npos) << label;
    return at == std::string::npos ? 0.0 : std::strtod(text.c_str() + at + label.size(), nullptr);
}

// Elastic-plastic pipe (Mp 2.5e6 in-lb) in soft clay: a fixed-head case whose
// head turns plastic, then a free-head case.
Pile_Input Elastic_Plastic_In_Soft_Clay() {
    Pile_Input p;
    p.type = 12;
    p.mp = 2.5e6;
    p.soil = "1\n1 0 70\n50 400 0.02\n50 1000 0.02\n";
    p.iterations = "200";
    return p;
}

// The options and tables these runs leave stay in the process until the next
// run resets them; a test after these that calls the engine's routines
// directly must not inherit them.
class CaseTrust : public ::testing::Test {
protected:
    void TearDown() override { Start_As_A_Run_Starts(); }
};

}  // namespace

TEST_F(CaseTrust, ACaseGivesTheSameAnswerAfterAnotherCaseAsAlone) {
    Temp_Dir dir;
    Pile_Input both = Elastic_Plastic_In_Soft_Clay();
    both.loads = {"1 2 40000 0 0 1 1", "2 1 25000 0 0 1 1"};
    Pile_Input alone = Elastic_Plastic_In_Soft_Clay();
    alone.loads = {"1 1 25000 0 0 1 1"};
    const Run_Result a = Run_Input(Make_Input(both));
    const Run_Result b = Run_Input(Make_Input(alone));
    ASSERT_EQ(a.status, 0) << a.log;
    ASSERT_EQ(b.status, 0) << b.log;
    const auto ra = node_records(a.plot), rb = node_records(b.plot);
    ASSERT_EQ(ra.size(), 202u);
    ASSERT_EQ(rb.size(), 101u);
    // The fixed-head case leaves a plastic head behind it.
    EXPECT_GT(std::fabs(ra[0][3]), 2.5e6 * 0.999);
    // Every value of the free-head case, exactly as when it runs alone.
    for (std::size_t i = 0; i < 101; ++i)
        for (int k = 0; k < 7; ++k) EXPECT_EQ(ra[101 + i][k], rb[i][k]) << "node " << i + 1 << " field " << k;
    // The iterations too: the first stiffness update saw zero deflections.
    const auto iterations = [](const std::string& log, const std::string& from) {
        const std::size_t at = log.find(from);
        return log.substr(at + from.size(), log.find("The convergence criteria", at) - at - from.size());
    };
    EXPECT_EQ(iterations(a.log, "load number 2\n"), iterations(b.log, "load number 1\n"));
}

TEST_F(CaseTrust, TipMomentCurveMatchesABeamWithAnEndRotationalSpring) {
    // 15 ft elastic pipe on a Winkler foundation Es = 50 pci x 24 in, free
    // head under 20 kips, tip moment curve of 1e8 in-lb/rad. Closed form:
    // EI y'''' + Es y = 0 with EI y''(0) = 0, EI y'''(0) = V, EI y'''(L) = 0
    // and EI y''(L) = -kr y'(L) (the tip moment resists the tip slope).
    const double EI = 29.0e6 * 2549.35, Es = 1200.0, V = 20000.0, kr = 1.0e8, L = 180.0;
    const double lam = std::pow(Es / (4.0 * EI), 0.25);
    const std::complex<double> z[2] = {{lam, lam}, {-lam, lam}};
    // Basis Re and Im of exp(z x); derivative d of basis j at x.
    auto phi = [&](int j, int d, double x) {
        const std::complex<double> v = std::pow(z[j / 2], d) * std::exp(z[j / 2] * x);
        return j % 2 == 0 ? v.real() : v.imag();
    };
    double A[4][5];
    for (int j = 0; j < 4; ++j) {
        A[0][j] = EI * phi(j, 2, 0.0);
        A[1][j] = EI * phi(j, 3, 0.0);
        A[2][j] = EI * phi(j, 3, L);
        A[3][j] = EI * phi(j, 2, L) + kr * phi(j, 1, L);
    }
    A[0][4] = 0.0;
    A[1][4] = V;
    A[2][4] = 0.0;
    A[3][4] = 0.0;
    for (int c = 0; c < 4; ++c) {  // elimination with partial pivoting
        int p = c;
        for (int r = c + 1; r < 4; ++r)
            if (std::fabs(A[r][c]) > std::fabs(A[p][c])) p = r;
        for (int k = 0; k < 5; ++k) std::swap(A[c][k], A[p][k]);
        for (int r = 0; r < 4; ++r) {
            if (r == c) continue;
            const double f = A[r][c] / A[c][c];
            for (int k = c; k < 5; ++k) A[r][k] -= f * A[c][k];
        }
    }
    auto y = [&](int d, double x) {
        double s = 0.0;
        for (int j = 0; j < 4; ++j) s += A[j][4] / A[j][j] * phi(j, d, x);
        return s;
    };
    const double y_head = y(0, 0.0), m_tip = EI * y(2, L), h = L / 100.0;
    ASSERT_GT(std::fabs(m_tip), 1.0e5);  // the spring carries a real moment

    Temp_Dir dir;
    Pile_Input p;
    p.length_ft = 15;
    p.options = "UseTipMoment YES\n";
    p.loads = {"1 1 20000 0 0 1 1"};
    p.blocks = "TIP MOMENT\n2\n1 0 0\n2 1 1e8\n";
    const Run_Result r = Run_Input(Make_Input(p));
    ASSERT_EQ(r.status, 0) << r.report;  // no equilibrium warning
    EXPECT_NE(r.report.find("Output Verification: Computed forces and moments are within specified convergence limits."),
              std::string::npos);
    const auto nodes = node_records(r.plot);
    ASSERT_EQ(nodes.size(), 101u);
    EXPECT_NEAR(nodes[0][1], y_head, 1e-3 * std::fabs(y_head));
    EXPECT_NEAR(nodes[100][3], m_tip, 2e-3 * std::fabs(m_tip));                        // the tip carries the tip moment
    EXPECT_NEAR(nodes[99][4], EI * y(3, L - h), 2e-3 * V);                              // shear next to the tip
    EXPECT_NEAR(Value_After(r.report, "Maximum shear force              = "), V, 1.0);  // at the head

    // The same pile in SI units: 1e8 in-lb/rad = 11298.48 kN-m/rad.
    std::string si = example("pipe_elastic_subgrade_si.in");
    si.replace(si.find("\n18.288\n"), 8, "\n4.572\n");
    si.replace(si.find("PrintSummaryOnly NO"), 19, "UseTipMoment YES\nPrintSummaryOnly NO");
    si.replace(si.find("LOADING\n2\n"), 10, "TIP MOMENT\n2\n1 0 0\n2 1 11298.48\nLOADING\n1\n");
    si.erase(si.find("2 2 88.96443 0 0 1 1\n"), 21);
    const Run_Result rs = Run_Input(si);
    ASSERT_EQ(rs.status, 0) << rs.report;
    const auto si_nodes = node_records(rs.plot);
    ASSERT_EQ(si_nodes.size(), 101u);
    EXPECT_NEAR(si_nodes[0][1], y_head * 0.0254, 1e-3 * std::fabs(y_head * 0.0254));
    EXPECT_NEAR(si_nodes[100][3], m_tip * 1.129848e-4, 2e-3 * std::fabs(m_tip * 1.129848e-4));
    EXPECT_NEAR(Value_After(rs.report, "Maximum shear force              = "), 88.96443, 1e-3);
}

TEST_F(CaseTrust, AThrustPastBucklingIsNoSolution) {
    // 60 ft elastic pipe in a 50 pci subgrade: the linear response to a 20 kip
    // head shear grows without bound as the thrust nears the buckling load
    // (about 9,300 kips) and comes out against the load above it.
    struct Row {
        std::string load;
        bool stable;
    };
    const Row rows[] = {
        {"1 1 20000 0 9000000 1 1", true},    {"1 2 20000 0 9000000 1 1", true},
        {"1 5 0.5 0 9000000 1 1", true},      {"1 1 20000 1000000 8000000 1 1", true},
        {"1 1 0 -1000000 8000000 1 1", true}, {"1 3 20000 1e9 8000000 1 1", true},
        {"1 4 -0.5 1000000 8000000 1 1", true},
        {"1 1 20000 0 12000000 1 1", false},  {"1 2 20000 0 12000000 1 1", false},
        {"1 5 0.5 0 12000000 1 1", false},    {"1 1 0 1000000 20000000 1 1", false},
    };
    for (const Row& row : rows) {
        Temp_Dir dir;
        Pile_Input p;
        p.loads = {row.load};
        const Run_Result r = Run_Input(Make_Input(p));
        if (row.stable) {
            EXPECT_EQ(r.status, 0) << row.load;
            EXPECT_EQ(r.report.find("Runtime Error No. 96"), std::string::npos) << row.load;
            continue;
        }
        EXPECT_EQ(r.status, -500) << row.load;
        EXPECT_EQ(Count_Of(r.report, "**** Runtime Error No. 96 ****"), 1) << row.load;
        EXPECT_NE(r.report.find("Problem:  The pile is not stable under the axial thrust of load case 1."), std::string::npos);
        EXPECT_NE(r.report.find("          Axial thrust load = "), std::string::npos);
        EXPECT_NE(r.log.find("**** Runtime Error No. 96 ****"), std::string::npos);
        EXPECT_EQ(r.report.find("Pile-head deflection             = "), std::string::npos) << row.load;
        EXPECT_EQ(r.report.find("Output Verification"), std::string::npos) << row.load;
    }
    // Free head: positive and amplified just below buckling.
    Temp_Dir dir;
    Pile_Input p;
    p.loads = {"1 1 20000 0 0 1 1", "2 1 20000 0 9000000 1 1"};
    const Run_Result r = Run_Input(Make_Input(p));
    ASSERT_EQ(r.status, 0);
    const auto nodes = node_records(r.plot);
    ASSERT_EQ(nodes.size(), 202u);
    EXPECT_GT(nodes[101][1], 10.0 * nodes[0][1]);
}

TEST_F(CaseTrust, BucklingAnalysisStopsAtTheLastStableTrial) {
    Temp_Dir dir;
    Pile_Input p;
    p.options = "ComputePileBuckling YES\n";
    p.loads = {"1 1 20000 0 0 1 1"};
    p.blocks = "DATA PILE BUCKLING ANALYSIS\n0\n13\n20000\n0\n0\n0\n0\n12000000\n";
    const Run_Result r = Run_Input(Make_Input(p));
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_NE(r.report.find("Pile buckling trial 11: the pile is not stable under the axial thrust of    10000000. lbs."),
              std::string::npos);
    EXPECT_EQ(Value_After(r.report, "Maximum axial thrust from analysis                     = "), 9.0e6);
    EXPECT_NE(r.report.find("      10           9000000. "), std::string::npos);
    EXPECT_EQ(r.report.find("      11          10000000. "), std::string::npos);
    // Every recorded trial deflects with its load.
    std::istringstream in(r.plot);
    std::string line;
    int records = 0;
    while (std::getline(in, line)) {
        if (line.find("Line 18: axial thrust") == std::string::npos) continue;
        ++records;
        EXPECT_GT(std::strtod(line.substr(15, 15).c_str(), nullptr), 0.0) << line;
    }
    EXPECT_EQ(records, 10);
}

TEST_F(CaseTrust, FailedPushoverStepKeepsTheConvergedSteps) {
    Pile_Input p;
    p.type = 12;
    p.mp = 750000;
    p.iterations = "500";
    p.tolerance = "0.0001";
    p.options = "ComputePushover YES\n";
    p.loads = {"1 1 5000 0 0 1 1"};
    p.blocks = "PILE PUSHOVER ANALYSIS  DATA\n0\n1\n8\n0.8\n0.1\n0\n0\n";
    Run_Result full, failed;
    {
        Temp_Dir dir;
        full = Run_Input(Make_Input(p));
    }
    p.max_deflection = "0.55";  // steps 6 to 8 reach the deflection limit
    {
        Temp_Dir dir;
        failed = Run_Input(Make_Input(p));
    }
    ASSERT_EQ(full.status, 0) << full.report;
    ASSERT_EQ(failed.status, 248) << failed.report;
    const std::size_t title = failed.report.find("Results of Push-over Analysis");
    const std::size_t error = failed.report.find("**** Runtime Error No. 248 ****");
    ASSERT_NE(title, std::string::npos);
    ASSERT_NE(error, std::string::npos);
    EXPECT_LT(title, error);
    // The five converged steps, as the full pushover has them.
    for (const char* step : {"    1     Pin-head", "    5     Pin-head"}) {
        const std::size_t a = full.report.find(step), b = failed.report.find(step);
        ASSERT_NE(a, std::string::npos);
        ASSERT_NE(b, std::string::npos) << step;
        EXPECT_EQ(full.report.substr(a, full.report.find('\n', a) - a),
                  failed.report.substr(b, failed.report.find('\n', b) - b));
    }
    EXPECT_EQ(failed.report.find("    6     Pin-head"), std::string::npos);
    EXPECT_EQ(Count_Of(failed.plot, "Line 17: point#"), 5);
    EXPECT_EQ(Count_Of(full.plot, "Line 17: point#"), 8);
}

TEST_F(CaseTrust, BucklingLoadAboveTheSectionCapacityIsLoweredWithAWarning) {
    // A 36 in drilled shaft of nominal axial capacity 3,913.578 kips, a
    // buckling Pmax of 6,000 kips.
    std::string in = example("drilled_shaft_api_sand_uscs.in");
    in.replace(in.find("PrintSummaryOnly NO"), 19, "ComputePileBuckling YES\nPrintSummaryOnly NO");
    in.replace(in.rfind("END"), 3, "DATA PILE BUCKLING ANALYSIS\n0\n4\n30000\n0\n0\n0\n0\n6000000\nEND");
    Temp_Dir dir;
    const Run_Result r = Run_Input(in);
    EXPECT_EQ(r.status, -356) << r.report;
    EXPECT_EQ(r.report.find("Runtime Error"), std::string::npos);
    EXPECT_EQ(Count_Of(r.report, "Output Summary for Load Case No. "), 2);  // both load cases are analysed
    EXPECT_EQ(Value_After(r.report, "Maximum Compression Loading for Pile Buckling Analysis = "), 3913578.0);
    EXPECT_NE(r.report.find("       4           3913578. "), std::string::npos);
    EXPECT_NE(r.report.find("WARNING:  The maximum compression loading specified for the pile buckling "),
              std::string::npos);
}

TEST_F(CaseTrust, WarningsOfTheWholeRunReachItsStatusAndSummary) {
    struct Source {
        const char* what;
        std::string input;
        int status;
        const char* text;
    };
    // Liquefied sand deeper than 6 m: the echo warns before any load case.
    std::string liquefied = example("pipe_api_sand_uscs.in");
    const std::size_t a = liquefied.find("SOIL LAYERS"), e = liquefied.find("LOADING");
    liquefied.replace(a, e - a, "SOIL LAYERS\n2\n7 0 10\n60 35 0\n60 35 0\n8 10 70\n60\n60\n");
    std::string buckling = example("drilled_shaft_api_sand_uscs.in");
    buckling.replace(buckling.find("PrintSummaryOnly NO"), 19, "ComputePileBuckling YES\nPrintSummaryOnly NO");
    buckling.replace(buckling.rfind("END"), 3, "DATA PILE BUCKLING ANALYSIS\n0\n2\n30000\n0\n0\n0\n0\n6000000\nEND");
    const Source sources[] = {
        {"echo of the soil layers, two load cases after it", liquefied, -354,
         "The depth of this liquefied sand layer is deeper than the recommended depth "},
        {"buckling analysis after the load cases", buckling, -356,
         "          compression loading has been reduced to the axial compression "},
    };
    for (const Source& s : sources) {
        Temp_Dir dir;
        const Run_Result r = Run_Input(s.input);
        EXPECT_EQ(r.status, s.status) << s.what;
        const std::size_t summary = r.report.find("Summary of Warning Messages");
        ASSERT_NE(summary, std::string::npos) << s.what;
        EXPECT_NE(r.report.find(s.text, summary), std::string::npos) << s.what;
        EXPECT_NE(r.log.find("The analysis ended with one or more warning messages."), std::string::npos) << s.what;
    }
}

TEST_F(CaseTrust, StiffnessAnalysisStoppedAtTheDeflectionLimitSaysSo) {
    Pile_Input p = Elastic_Plastic_In_Soft_Clay();
    p.options = "ComputeKmatrix YES\n";
    p.max_deflection = "0.8";
    p.loads = {"1 1 25000 0 0 1 1"};
    // Input displacements 0.5, 1.0, 1.5 in: the second passes the limit.
    p.blocks = "FOUNDATION STIFFNESS\n2\n3\n1\n1.5\n0.003\n";
    Temp_Dir dir;
    const Run_Result r = Run_Input(Make_Input(p));
    EXPECT_EQ(r.status, 297) << r.report;
    EXPECT_NE(r.report.find("**** Runtime Error No. 97 ****"), std::string::npos);
    EXPECT_EQ(r.report.find("The analysis ended normally."), std::string::npos);
    EXPECT_EQ(Count_Of(r.report, "  Not solved: the stiffness analysis stopped before this case."), 5);
    EXPECT_NE(r.report.find("    0.5000000      0.00000"), std::string::npos);  // the solved row stays
    EXPECT_NE(r.report.find("The analysis ended due to runtime error No. 97."), std::string::npos);
}

TEST_F(CaseTrust, LRFDWithOneSoilMovementProfilePerCaseIsInputError47) {
    const std::string lrfd =
        "ZOLVAP11\nTITLE\nLRFD run\n\n\n\n\nOPTIONS\nUnits USCS\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
        "MaxDeflectionLimit\n100\nConvergenceTolerance\n1E-5\nUseLRFD YES\nComputeEIOnly NO\nLoading STATIC\n"
        "UseSoilMovement ALL\nEND OPTIONS\nSECTIONS\n1\n1\n11\n60\n3\n29000000\n24\n24\n0.5\n0.5\n36.9137\n36.9137\n"
        "2549.35\n2549.35\nSOIL LAYERS\n1\n16 0 70\n62.4 50\n62.4 50\nLRFD LOADS\n1\n1 1 4000 0 100000 0\n"
        "LRFD FACTORS AND CASES\n1\n1 1.25 1.75 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nStrength I\n";
    for (const std::string& tail : {std::string("SOIL MOVEMENTS\n2\n0 1\n120 0\nEND\n"), std::string("END\n")}) {
        Temp_Dir dir;
        const Run_Result r = Run_Input(lrfd + tail);
        EXPECT_EQ(r.status, 147) << r.report;
        EXPECT_NE(r.report.find("**** Input Data Error No. 47 ****"), std::string::npos);
        EXPECT_NE(r.report.find("UseSoilMovement ALL cannot be used together"), std::string::npos);
        EXPECT_NE(r.log.find("**** Input Data Error No. 47 ****"), std::string::npos);
    }
}
