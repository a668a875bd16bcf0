// The load-case loop on a pile in one "Frz Soil" layer (the soil keeps its
// starting modulus, so the pile is linear): the closed-form head deflection,
// convergence at iteration 6, the deflection limit from iteration 11, no
// convergence within the limit, deflections that are not numbers, cases not
// analysed, LRFD combinations, and the advice of runtime error 10.

#include <cmath>
#include <limits>
#include <string>

#include "common/model/unit_labels.h"
#include "common/output.h"
#include "common/report_helpers.h"
#include "engine/convergence_report.h"
#include "engine/load_cases.h"
#include "test_solver_support.h"
#include "test_support.h"

namespace zolva_test {
namespace {

constexpr double Pile_EI = 1.0e10;
constexpr double Start_Modulus = 50000.0;
constexpr int Increments = 200;
constexpr double Length = 600.0;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class LoadCase : public ::testing::Test {
protected:
    Captured_Stream report{Report_Stream}, log{Message_Stream}, plot{Plot_Stream};
    int analysed = -1, converged = -1;

    void SetUp() override {
        Set_Uniform_Pile(Increments, Length, Pile_EI, 0.0);
        Pile_Section(1).i_Section_Type = Type_Elastic;
        Set_Unit_Labels(1);
        Soil_Type_Name(18) = "Frz Soil";
        i_Number_of_Layers = 1;
        i_SoilLayer_py_Type(1) = 18;
        XLayerTop(1) = 0.0;
        XLayerBottom(1) = Length;
        rd_Ground_Surface_Depth = 0.0;
        IterationsLimit = 30;
        ConvergenceTolerance = 1e-5;
        MaxDeflectionLimit = 100.0;
        i_Analysis_Type = 3;
        i_Num_MEI_Thrusts = 0;  // no thrust list: the stiffness update must not read the tables
        i_Print_Increment = 1;
        i_Num_Soil_Movement_Points.fill(0);
        Dist_Load_Num_Points.fill(0);
        i_Num_Cases_To_Run = 1;
        i_Number_of_Load_Cases = 1;
        for (int n = 1; n <= 3; ++n) Set_Case(n, 1, 10000.0, 0.0);
    }
    void TearDown() override {
        i_Error_Code = 0;
        b_UseLRFD = false;
    }
    static void Set_Case(int n, int bc, double v1, double v2) {
        b_Analyze_Load_Case(n) = true;
        b_Compute_Ytop_vs_Length(n) = false;
        i_Load_BC_Type(n) = bc;
        Load_Head_Value1(n) = v1;
        Load_Head_Value2(n) = v2;
        Load_Axial_Force(n) = 0.0;
    }
    void Run() { Run_Load_Cases(analysed, converged); }
};

TEST_F(LoadCase, LinearPileConvergesAtIterationSixOnTheClosedForm) {
    Run();
    EXPECT_EQ(i_Error_Code, 0);
    EXPECT_EQ(analysed, 1);
    EXPECT_EQ(converged, 1);
    std::string l = log.text();
    EXPECT_TRUE(Has(l, "Computing lateral response of pile for load number 1"));
    EXPECT_TRUE(Has(l, "Iteration 6,"));
    EXPECT_FALSE(Has(l, "Iteration 7,"));
    EXPECT_TRUE(Has(l, "The convergence criteria have been met for load case 1"));
    EXPECT_TRUE(Has(l, "Completed Analysis for Load Case 1"));
    EXPECT_TRUE(Has(plot.text(), "Line 11: Num. points on Ytop vs. Length curve for load case 1"));
    Long_Beam beam(Pile_EI, Start_Modulus, 0.0);
    beam.impose(Head_Quantity::V, 10000.0, Head_Quantity::M, 0.0);
    EXPECT_NEAR(Y_Node(1), beam.at_head(Head_Quantity::Y), 0.01 * beam.at_head(Head_Quantity::Y));
    EXPECT_DOUBLE_EQ(Es_Node(Num_Nodes), Start_Modulus) << "a frozen layer keeps its starting modulus";
}

TEST_F(LoadCase, StartingModuliAboveAndAtTheGroundSurface) {
    rd_Ground_Surface_Depth = 60.0;  // node 21 lies exactly on it
    XLayerTop(1) = 60.0;
    Run();
    EXPECT_EQ(converged, 1);
    EXPECT_DOUBLE_EQ(Es_Node(20), 0.0);
    EXPECT_DOUBLE_EQ(Es_Node(21), Start_Modulus);
}

TEST_F(LoadCase, DeflectionLimitActsFromIterationElevenAndEndsOnlyTheCase) {
    ConvergenceTolerance = -1.0;  // never met
    MaxDeflectionLimit = 1e-6;    // exceeded from the first solve
    i_Num_Cases_To_Run = 2;
    Run();
    EXPECT_EQ(i_Error_Code, 0) << "the code is cleared after the case";
    EXPECT_EQ(analysed, 2);
    EXPECT_EQ(converged, 0);
    std::string l = log.text(), r = report.text();
    EXPECT_TRUE(Has(l, "Iteration 11,"));
    EXPECT_FALSE(Has(l, "Iteration 12,"));
    EXPECT_TRUE(Has(l, "**** Runtime Error No. 9 ****"));
    EXPECT_TRUE(Has(r, "          The specified deflection iteration limit is      0.1000E-05 in "));
    EXPECT_TRUE(Has(r, "The analysis ended due to runtime error No. 9."));
    EXPECT_TRUE(Has(l, "Computing lateral response of pile for load number 2"));
}

TEST_F(LoadCase, NoConvergenceWithinTheLimitEndsTheCaseNotTheRun) {
    IterationsLimit = 5;  // convergence needs six solves
    i_Num_Cases_To_Run = 2;
    Run();
    EXPECT_EQ(i_Error_Code, 0);
    EXPECT_EQ(analysed, 2);
    EXPECT_EQ(converged, 0);
    std::string r = report.text();
    EXPECT_TRUE(Has(r, "Analysis Case 2 has failed to converge within 5 iterations."));
    EXPECT_TRUE(Has(r, "  ****  Runtime Error No. 10  ****  "));
    // The largest change is within the tolerance from the second solve on:
    // the case needs only the six solves every case makes.
    EXPECT_TRUE(Has(r, "tolerance value is 6 iterations."));
    EXPECT_TRUE(Has(r, "Iteration 5,     Y(top) ="));
    EXPECT_FALSE(Has(plot.text(), "Line 11"));
}

TEST_F(LoadCase, DeflectionThatIsNotANumberFailsTheCase) {
    i_Num_Cases_To_Run = 2;
    Set_Case(1, 5, std::numeric_limits<double>::quiet_NaN(), 0.0);
    Run();
    EXPECT_EQ(i_Error_Code, 0);
    EXPECT_EQ(analysed, 2);
    EXPECT_EQ(converged, 1) << "the second case still runs and converges";
    std::string r = report.text(), l = log.text();
    EXPECT_TRUE(Has(r, "**** Runtime Error No. 28 ****"));
    EXPECT_TRUE(Has(r, "Top deflection is Not-A-Number after iteration 1"));
    EXPECT_TRUE(Has(l, "Iteration 1, computed deflection Y is not-a-number at node 1"));
    EXPECT_TRUE(Has(r, "The analysis ended due to runtime error No. 28."));
}

TEST_F(LoadCase, StiffnessThatIsNotANumberNeverConverges) {
    // A section whose modulus is not a number: every solve is not a number.
    Prop_Point_Modulus(1) = Prop_Point_Modulus(2) = std::numeric_limits<double>::quiet_NaN();
    Run();
    EXPECT_EQ(converged, 0);
    EXPECT_EQ(i_Error_Code, 0);
    EXPECT_TRUE(Has(log.text(), "computed EI is not-a-number at node 1"));
    Prop_Point_Modulus(1) = Prop_Point_Modulus(2) = 29.0e6;
}

TEST_F(LoadCase, CaseNotAnalysedLeavesNoTraceInTheCount) {
    i_Num_Cases_To_Run = 2;
    b_Analyze_Load_Case(1) = false;
    Run();
    EXPECT_EQ(analysed, 1);
    EXPECT_EQ(converged, 1);
    EXPECT_TRUE(Has(report.text(), "Analysis was not performed."));
    EXPECT_FALSE(Has(log.text(), "Computing lateral response of pile for load number 1"));
}

TEST_F(LoadCase, LrfdCombinationsAreShearAndMomentCases) {
    b_UseLRFD = true;
    Set_Case(1, 5, 0.3, 0.0);  // the pile-head case type is not used
    LRFD_Comb_Shear(1) = 10000.0;
    LRFD_Comb_Moment(1) = 0.0;
    LRFD_Comb_Axial_Force(1) = 0.0;
    LRFD_Combination_Name(1) = "strength";
    i_Number_LRFD_Loads = 0;
    Run();
    EXPECT_EQ(converged, 1);
    EXPECT_EQ(i_BC_Type, 1);
    EXPECT_TRUE(Has(plot.text(), "Line 11: Num. points on Ytop vs. Length curve for LRFD load case 1"));
}

// The advice of runtime error 10 for the largest changes of the last solves:
// the estimate follows their geometric decay (rounded up, so that a rerun
// with it converges), and a cycle the watch found or a change that has not
// fallen over the long window gives no estimate.
struct Advice_Case {
    const char* name;
    int units, limit;
    double tol, D;   // tolerance; rd_dYmax of the last solve
    double r;        // decay per solve of the recorded changes (1: repeating, above 1: growing)
    double swing;    // every second change before the last is this many times the decay's value
    int recorded;    // solves recorded
    const char* present[4];
    const char* absent[4];
    bool settled = false;  // the watch found a cycle at the first recorded solve
    int within_since = 0;  // settled: first solve of the run within the tolerance (0: none)
    double r_before = 1.0;  // decay per solve before the last recent_solves (1: r throughout)
    int recent_solves = 1000;
    int last_solve = 0;     // iteration of the last solve, the ring's 33 entries filled (0: recorded)
};

TEST_F(LoadCase, ConvergenceAdviceFollowsTheDecayOfTheLargestChange) {
    const Advice_Case cases[] = {
        {"US, decay 0.85 from 2e-4: 19 more", 1, 30, 1e-5, 2e-4, 0.85, 1.0, 30,
         {"tolerance value is 49 iterations.", "A solution may be possible by increasing the maximum number",
          "it is not likely that a ", "may be obtained by raising the maximum number of iterations to 1000."},
         {"The current value for convergence tolerance", "it is not possible to obtain a ", "cannot be computed",
          "not converging"}},
        {"US, a decay that swings about 0.85 counts as 0.85", 1, 30, 1e-5, 2e-4, 0.85, 1.3, 30,
         {"tolerance value is 49 iterations.", nullptr, nullptr, nullptr},
         {"not converging", nullptr, nullptr, nullptr}},
        {"US, within the tolerance, held by the stiffness relaxation", 1, 30, 1e-5, 1e-5, 1.0, 1.0, 5,
         {"tolerance value is 34 iterations.", "0.0001 inches, so a solution", nullptr, nullptr},
         {"not converging", "cannot be computed", nullptr, nullptr}},
        {"US, a cycle above the tolerance", 1, 66, 1e-5, 2.073e-5, 1.0, 1.0, 33,
         {"did not decrease over the last iterations, so the ",
          "iteration is not converging and the number of iterations needed cannot be estimated.",
          "greater than   0.2073E-04 in.", nullptr},
         {"tolerance value is", "A solution may be possible", "is greater than 1000", "it is not possible"}, true, 0,
         1.0, 1000, 66},
        // A growth may still turn: no verdict on the pile.
        {"US, growth above 0.0001 in", 1, 30, 1e-5, 3e-4, 1.1, 1.0, 30,
         {"cannot be computed", nullptr, nullptr, nullptr},
         {"tolerance value is", "The current value for convergence tolerance", "not converging", "it is not possible"}},
        // A settled iteration swinging between 2e-5 and 2.6e-5 in, ending on
        // the smaller: the tolerance advised exceeds the larger, or the
        // swing would not converge at it.
        {"US, a settled swing: the advice exceeds its larger change", 1, 66, 1e-5, 2e-5, 1.0, 1.3, 33,
         {"cannot be computed", "greater than   0.2600E-04 in.", nullptr, nullptr},
         {"greater than   0.2000E-04 in.", "not converging", "tolerance value is", nullptr}, true, 0, 1.0, 1000, 66},
        {"US, a stall above 0.0001 in", 1, 66, 1e-5, 3e-4, 1.0, 1.0, 33,
         {"iteration is not converging", "it is not possible to obtain a ",
          "the pile may be loaded above its structural and/or geotechnical capacity.", nullptr},
         {"tolerance value is", "The current value for convergence tolerance", "it is not likely", nullptr}, false, 0,
         1.0, 1000, 66},
        {"US, estimate above 1000, slow decay", 1, 30, 1e-6, 5e-5, 0.999, 1.0, 30,
         {"tolerance value is 3941 iterations.", "is greater than 1000, so a ", "greater than   0.5000E-04 in.",
          "not be raised above 0.0001 inches."},
         {"it is not possible", "it is not likely", "A solution may be possible", nullptr}},
        // A steady decay says nothing of the pile's capacity.
        {"US, limit 1000", 1, 1000, 1e-5, 2e-4, 0.9, 1.0, 30,
         {"tolerance value is 1029 iterations.", "is greater than 1000, so a ", nullptr, nullptr},
         {"it is not likely", "it is not possible to obtain a ", "geotechnical capacity", nullptr}},
        {"SI, small tolerance", 2, 30, 1e-6, 2e-6, 0.6, 1.0, 30,
         {"tolerance value is 32 iterations.", "A solution may be possible by increasing",
          "0.00000254 meters, so a solution", "not be raised above 0.00000254 meters."},
         {"it is not likely", nullptr, nullptr, nullptr}},
        // Settled, and cycling below the tolerance at 6.942e-6 in since solve
        // 10: the pattern is seen converged once 32 solves lie within the
        // tolerance, at 41, and the relaxation's hold; raising the tolerance
        // to anything above 6.942e-6 in would not help.
        {"US, settled below the tolerance: no tolerance advised", 1, 30, 1e-5, 6.942e-6, 1.0, 1.0, 30,
         {"tolerance value is 45 iterations.", nullptr, nullptr, nullptr},
         {"greater than", "The current value for convergence tolerance", "not converging", nullptr}, true, 10},
        // A slow decay that has sped up over its last 16 solves (0.999 a
        // solve, then 0.995): the count at the slowest rate, beyond 1000,
        // does not hold, nor does the verdict that only a larger tolerance
        // gives a solution.
        {"US, a slow decay speeding up gives no count beyond 1000", 1, 30, 1e-6, 5e-5, 0.995, 1.0, 30,
         {"cannot be computed", nullptr, nullptr, nullptr},
         {"tolerance value is", "is greater than 1000", "not converging", "it is not possible"}, false, 0, 0.999, 8},
        {"SI, too few solves recorded", 2, 30, 1e-6, 1e-6, 0.6, 1.0, 4,
         {"cannot be computed.", "not be raised above 2.54E-6 meters.", nullptr, nullptr},
         {"tolerance value is", "not converging", nullptr, nullptr}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        report.text();
        Out_Rewind(Report_Stream);
        iunits = c.units;
        Set_Unit_Labels(c.units);
        IterationsLimit = c.limit;
        ConvergenceTolerance = c.tol;
        Iteration_Watch = Iteration_Watch_Record{};
        Iteration_Watch.i_Last_Solve = c.last_solve > 0 ? c.last_solve : c.recorded;
        for (int k = 1; k <= c.recorded; ++k) {
            const int back = c.recorded - k;  // solves before the last
            const int recent = std::min(back, c.recent_solves), earlier = back - recent;
            Iteration_Watch.dYmax_Recent(k) =
                c.D * std::pow(c.r, -recent) * std::pow(c.r_before, -earlier) * (back % 2 == 1 ? c.swing : 1.0);
        }
        if (c.recorded >= 11) Iteration_Watch.rd_dYmax_Window_Start = Iteration_Watch.dYmax_Recent(11);
        Iteration_Watch.b_Settling = c.settled;
        Iteration_Watch.i_Settled_At = c.settled ? 1 : 0;
        Iteration_Watch.i_Within_Since = c.within_since;
        rd_dYmax = c.D;
        rd_Delta_dYmax = std::fabs(c.D - Iteration_Watch.dYmax_Recent(c.recorded - 1));
        rd_Min_dYmax = c.D;
        Write_Convergence_Failure_Report(3);
        std::string r = report.text();
        EXPECT_TRUE(Has(r, "Lateral Loading Analysis for Load Case Number 3"));
        for (const char* p : c.present) {
            if (p) { EXPECT_TRUE(Has(r, p)) << p << "\n" << r; }
        }
        for (const char* a : c.absent) {
            if (a) { EXPECT_FALSE(Has(r, a)) << a; }
        }
    }
    iunits = 1;
    Set_Unit_Labels(1);
}

}  // namespace
}  // namespace zolva_test

// ---- Whole runs through RUR -------------------------------------------------

namespace zolva_test {
namespace {

// The elastic steel pipe of the examples (EI = 7.393E10 lb-in^2, 60 ft) in one
// soil layer down to 70 ft; the load lines are given whole.
std::string Pipe_Input(int increments, const std::string& soil_layer, const std::string& loading) {
    return "ZOLVAP11\nTITLE\nSolver run\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nLoading STATIC\n"
           "NumberPileIncrements\n" + std::to_string(increments) +
           "\nIterationsLimit\n100\nMaxDeflectionLimit\n10\nConvergenceTolerance\n0.00001\nPrintSummaryOnly NO\n1\n"
           "END OPTIONS\nSECTIONS\n1\n1\n11\n60\n3\n29000000\n24\n24\n0.5\n0.5\n36.9137\n36.9137\n2549.35\n2549.35\n"
           "SOIL LAYERS\n1\n" + soil_layer + "LOADING\n" + loading + "END\n";
}

TEST(LoadCaseRun, FrozenSoilMatchesTheClosedFormAndConvergesAtIterationSix) {
    Temp_Dir dir;
    Run_Result r = Run_Input(Pipe_Input(200, "18 0 70\n", "2\n1 1 20000 0 0 1 1\n2 2 20000 0 0 1 1\n"));
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(Has(r.log, "Iteration 6,"));
    EXPECT_FALSE(Has(r.log, "Iteration 7,"));
    EXPECT_TRUE(Has(r.log, "The convergence criteria have been met for load case 2"));
    // Pile-head deflections from the first node record of each case.
    const double EI = 29.0e6 * 2549.35, k = 50000.0, V = 20000.0;
    Long_Beam free_head(EI, k, 0.0), fixed_head(EI, k, 0.0);
    free_head.impose(Head_Quantity::V, V, Head_Quantity::M, 0.0);
    fixed_head.impose(Head_Quantity::V, V, Head_Quantity::S, 0.0);
    const double expected[2] = {free_head.at_head(Head_Quantity::Y), fixed_head.at_head(Head_Quantity::Y)};
    std::size_t at = 0;
    for (int c = 0; c < 2; ++c) {
        at = r.plot.find("Line 10(  1)", at);
        ASSERT_NE(at, std::string::npos);
        std::size_t line = r.plot.rfind('\n', at) + 1;
        double depth = 0, y = 0;
        ASSERT_EQ(std::sscanf(r.plot.c_str() + line, "%lf %lf", &depth, &y), 2);
        EXPECT_NEAR(y, expected[c], 0.01 * expected[c]) << "case " << c + 1;
        ++at;
    }
}

TEST(LoadCaseRun, StatusOfRunsWithoutSolutions) {
    Temp_Dir dir;
    // A case beyond the soil's capacity fails at iteration 11 on the
    // deflection limit; the next case still converges: status -500.
    Run_Result r = Run_Input(Pipe_Input(100, "1 0 70\n50 400 0.02\n50 1000 0.02\n",
                                        "2\n1 1 500000 0 0 1 1\n2 1 20000 0 0 1 1\n"));
    EXPECT_EQ(r.status, -500);
    EXPECT_TRUE(Has(r.log, "**** Runtime Error No. 9 ****"));
    EXPECT_TRUE(Has(r.log, "The convergence criteria have been met for load case 2"));
    // Every case switched off: status -502.
    r = Run_Input(Pipe_Input(100, "18 0 70\n", "1\n1 1 20000 0 0 1 0\n"));
    EXPECT_EQ(r.status, -502);
    EXPECT_TRUE(Has(r.report, "Analysis was not performed."));
}

}  // namespace
}  // namespace zolva_test
