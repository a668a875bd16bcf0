// Every analysis answers from the bending-stiffness curves of its own thrust,
// whatever else the run holds, and takes the loads of its own case:
//   - an LRFD combination reads the curves built at its own level (factored
//     thrust over the flexure factor) alone and among other combinations;
//   - under LRFD the stiffness cases, the pushover and the buckling trials
//     give the figures of the same analysis without LRFD, their thrust in or
//     out of the combinations' levels;
//   - the last trial of a 101-trial buckling ramp is the load case of its
//     thrust, alone and after load cases;
//   - a buckling ramp past the compression capacity runs lowered to it, and
//     every trial of the lowered ramp answers as the load case of its thrust,
//     with and without LRFD; a lower section that cannot carry a trial's
//     thrust refuses the run with the error that names the trial;
//   - the LRFD capacities of the combinations are read off their own levels,
//     also beside a pushover thrust below the levels, and the higher of two
//     levels is the combination's own;
//   - a pushover thrust past the capacity in an LRFD run is named as the
//     pushover's, not as a load case the run does not have;
//   - stiffness method 1 after a load case 1 held at zero slope ends with
//     runtime error 87 in both unit systems, with no matrix from the rounding
//     residue of its rotation;
//   - under UseDistributedLoading ALL load case 1 carries its own profile.
// The pile: a 36 in drilled shaft of 50 ft (8 bars of 1.128 in) in API sand.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <utility>
#include <string>
#include <vector>

#include "common/model/load_tables.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "section/thrust_list.h"
#include "test_support.h"

namespace {

using zolva_test::Plot_Records;
using zolva_test::Run_Input;
using zolva_test::Run_Result;
using zolva_test::Temp_Dir;

const char* const Shaft_Section =
    "1\n50\n0\n36\n4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
    "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n8\n1\n0\n1.128\n1\n3\n0\n"
    "Unconfined Section\nDo not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";

const char* const Stiffness_Block = "FOUNDATION STIFFNESS\n2\n1\n1\n0.1\n0.001\n";
const char* const Pushover_Block = "PILE PUSHOVER ANALYSIS  DATA\n2\n2\n1\n0.1\n100000\n";
const char* const Buckling_Block = "DATA PILE BUCKLING ANALYSIS\n0\n1\n50000\n0\n0\n0\n200000\n200000\n";
const char* const Ramp_Block = "DATA PILE BUCKLING ANALYSIS\n0\n101\n50000\n0\n0\n0\n0\n500000\n";
// Six trials from 0 to 5,000 kips under a head shear of 20 kips: past the
// shaft's compression capacity of 3,913.578 kips, to which the ramp is lowered.
const char* const Past_Capacity_Ramp = "DATA PILE BUCKLING ANALYSIS\n0\n6\n20000.0\n0\n0\n0\n0.0\n5000000.0\n";
// Two trials from 4,500 to 5,000 kips: both lowered to the capacity.
const char* const Above_Capacity_Ramp = "DATA PILE BUCKLING ANALYSIS\n0\n2\n20000.0\n0\n0\n0\n4500000.0\n5000000.0\n";
// A 24 in shaft (6 bars of 1 in): a compression capacity of 1,806.408 kips.
const char* const Small_Shaft_Section =
    "25\n0\n24\n4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
    "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n6\n1\n0\n1.0\n0.79\n3\n0\n"
    "Unconfined Section\nDo not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";

struct Shaft_Run {
    // One LRFD combination per pair of factors on the live load and the wind
    // load (none: no LRFD).
    std::vector<std::pair<double, double>> factors;
    double flexure_factor = 0.9;
    std::string loading;                // LOADING block body, none when empty
    std::string blocks;                 // the blocks of the analyses after the load cases
    std::string options;                // Compute... lines
    std::string sections = "1\n1\n" + std::string(Shaft_Section);  // SECTIONS block body
};

// The shaft with a live load (H 25 kips, P 100 kips) and a wind load (H 10
// kips) factored by each combination.
std::string Shaft_Input(const Shaft_Run& r) {
    std::string in = "ZOLVAP11\nTITLE\nEvery analysis on the curves of its own thrust\n\n\n\n\nOPTIONS\nUnits USCS\n"
                     "ComputeEIOnly NO\nLoading STATIC\nNumberPileIncrements\n100\nIterationsLimit\n1000\n"
                     "MaxDeflectionLimit\n100\nConvergenceTolerance\n0.00001\n";
    in += r.factors.empty() ? "UseLRFD NO\n" : "UseLRFD YES\n";
    in += "ComputeKmatrix NO\nComputePushover NO\nComputePileBuckling NO\n" + r.options;
    in += "END OPTIONS\nSECTIONS\n" + r.sections + "SOIL LAYERS\n1\n7 0 200\n60 35 0\n60 35 0\n";
    if (!r.loading.empty()) in += "LOADING\n" + r.loading;
    if (!r.factors.empty()) {
        in += "LRFD LOADS\n2\n1 2 25000 0 100000 0\n2 5 10000 0 0 0\nLRFD FACTORS AND CASES\n" +
              std::to_string(r.factors.size()) + "\n";
        for (std::size_t c = 0; c < r.factors.size(); ++c) {
            char line[160];
            std::snprintf(line, sizeof line, "%zu 0 %.17g 0 0 %.17g 0 0 0 0 0 0 0 0 %.17g 0.9\nCombination %zu\n", c + 1,
                          r.factors[c].first, r.factors[c].second, r.flexure_factor, c + 1);
            in += line;
        }
    }
    return in + r.blocks + "END\n";
}

// The 24 in elastic pipe of 60 ft in weak rock, load case 1 a head shear with
// the head held at zero slope, stiffness method 1 (5 points, logarithmic).
std::string Zero_Slope_Input(bool si) {
    std::string in = "ZOLVAP11\nTITLE\nStiffness method 1 after a head held at zero slope\n\n\n\n\nOPTIONS\n";
    in += si ? "Units SI\n" : "Units USCS\n";
    in += "ComputeEIOnly NO\nLoading STATIC\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n";
    in += si ? "2.54\nConvergenceTolerance\n2.54E-7\n" : "100\nConvergenceTolerance\n0.00001\n";
    in += "ComputeKmatrix YES\nComputePushover NO\nComputePileBuckling NO\nEND OPTIONS\nSECTIONS\n1\n1\n";
    in += si ? "11\n18.288\n3\n199947961.5\n609.6\n609.6\n12.7\n12.7\n23815.25\n23815.25\n1.06112098E9\n1.06112098E9\n"
               "SOIL LAYERS\n1\n10 0 21.336\n21.99 2068.43 344737.9 50 0.0002\n21.99 2068.43 344737.9 50 0.0002\n"
               "LOADING\n1\n1 2 88.96443 0 0 1 1\n"
             : "11\n60\n3\n29000000\n24\n24\n0.5\n0.5\n36.9137\n36.9137\n2549.35\n2549.35\n"
               "SOIL LAYERS\n1\n10 0 70\n140 300 50000 50 0.0002\n140 300 50000 50 0.0002\n"
               "LOADING\n1\n1 2 20000 0 0 1 1\n";
    return in + "FOUNDATION STIFFNESS\n1\n5\n0\nEND\n";
}

// The elastic pipe of 60 ft in an elastic subgrade (a linear pile) under
// UseDistributedLoading ALL: case 1 its profile alone (100 lb/in over the top
// 10 ft), case 2 a head shear of 20 kips alone, case 3 both.
std::string Distributed_Input() {
    return "ZOLVAP11\nTITLE\nEvery load case its own distributed load\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\n"
           "Loading STATIC\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100\n"
           "ConvergenceTolerance\n0.00001\nUseDistributedLoading ALL\nComputeKmatrix NO\nComputePushover NO\n"
           "ComputePileBuckling NO\nEND OPTIONS\nSECTIONS\n1\n1\n"
           "11\n60\n3\n29000000\n24\n24\n0.5\n0.5\n36.9137\n36.9137\n2549.35\n2549.35\n"
           "SOIL LAYERS\n1\n16 0 70\n62.4 50\n62.4 50\nLOADING\n3\n1 1 0 0 0 1 1\n2 1 20000 0 0 1 1\n"
           "3 1 20000 0 0 1 1\n2\n1 0 100\n2 10 0\n0\n2\n1 0 100\n2 10 0\nEND\n";
}

using Extract = std::function<double(const Run_Result&)>;

// Field f of the r-th record (from 0; -1 the last) holding `tag`; NaN when absent.
Extract Field(std::string tag, int r, int f) {
    return [tag, r, f](const Run_Result& run) {
        const auto records = Plot_Records(run.plot, tag);
        const int i = r < 0 ? int(records.size()) + r : r;
        if (i < 0 || i >= int(records.size()) || f >= int(records[i].size())) return std::nan("");
        return records[i][f];
    };
}

// The head deflection of case c: its record among those of the converged cases.
Extract Head_Y_Of_Case(int c) {
    return [c](const Run_Result& run) {
        int converged_before = 0;
        for (const auto& r : Plot_Records(run.plot, "Line 9a:"))
            if (r.size() >= 2 && r[0] < c && r[1] == 1) ++converged_before;
        return Field("Line 10(  1)", converged_before, 1)(run);
    };
}

// The factored moment capacity of combination c (section 1) in the table of
// LRFD performance; NaN when absent.
Extract LRFD_Capacity_Of_Combination(int c) {
    return [c](const Run_Result& run) {
        std::size_t at = run.report.find("LRFD Performance by Load Case Combination");
        if (at == std::string::npos) return std::nan("");
        at = run.report.find("\n---- -------", at);  // the rule under the headings
        for (int row = 0; row < c && at != std::string::npos; ++row) at = run.report.find('\n', at + 1);
        if (at == std::string::npos) return std::nan("");
        int case_no = 0, section = 0;
        double phi = 0.0, capacity = 0.0;
        if (std::sscanf(run.report.c_str() + at + 1, "%d %d %lf %lf", &case_no, &section, &phi, &capacity) != 4 ||
            case_no != c || section != 1)
            return std::nan("");
        return capacity;
    };
}

// 1 when the report holds the text, else 0.
Extract Report_Holds(std::string text) {
    return [text](const Run_Result& run) { return run.report.find(text) == std::string::npos ? 0.0 : 1.0; };
}

struct Row {
    std::string name;
    std::string input;
    Extract value;
    std::string reference_input;  // the run that gives the expected value (none: `expected`)
    Extract reference_value;
    double expected;
    double tolerance;  // relative to the expected value (absolute when it is 0)
    int status;  // the status the run must end with
};

std::vector<Row> Rows() {
    // The combination of factor 2 on the live load (200 kips, level 222.2
    // kips) alone and among combinations of factors 5.5 (which passes the
    // deflection limit), 0.001 and 1.
    const Shaft_Run lrfd_alone{{{2, 0}}, 0.9, "", "", ""};
    const Shaft_Run lrfd_among{{{2, 0}, {5.5, 0}, {0.001, 0}, {1, 0}}, 0.9, "", "", ""};
    const Shaft_Run factor_1_alone{{{1, 0}}, 0.9, "", "", ""};
    // The analyses after the load cases, without LRFD, and under LRFD beside
    // combinations of levels 111.1 and 222.2 kips (thrusts out of the levels)
    // or of levels 0, 100 and 200 kips (flexure factor 1: thrusts on the levels).
    auto plain = [](const char* block, const char* option) {
        return Shaft_Input({{}, 0.9, "0\n", block, option});
    };
    auto lrfd_out = [](const char* block, const char* option) {
        return Shaft_Input({{{2, 0}, {1, 0}}, 0.9, "", block, option});
    };
    auto lrfd_in = [](const char* block, const char* option) {
        return Shaft_Input({{{0, 1}, {1, 0}, {2, 0}}, 1.0, "", block, option});
    };
    const Extract stiffness_V = Field("Line 15:", 0, 0);
    const Extract pinned_V = Field("Line 17:", 0, 3), fixed_V = Field("Line 17:", 1, 3);
    const Extract trial_y = Field("Line 18: axial thrust", -1, 1);
    const char* K = "ComputeKmatrix YES\n";
    const char* P = "ComputePushover YES\n";
    const char* B = "ComputePileBuckling YES\n";
    const std::string three_cases = "3\n1 1 50000 0 10000 0 1\n2 1 50000 0 20000 0 1\n3 1 50000 0 30000 0 1\n";
    const std::string at_500_kips = Shaft_Input({{}, 0.9, "1\n1 1 50000 0 500000 0 1\n", "", ""});
    std::vector<Row> rows = {
        {"CombinationAmongOthersAsAlone", Shaft_Input(lrfd_among), Head_Y_Of_Case(1), Shaft_Input(lrfd_alone),
         Head_Y_Of_Case(1), 0, 0.0, -500},
        {"CombinationOfFactor1AmongOthersAsAlone", Shaft_Input(lrfd_among), Head_Y_Of_Case(4),
         Shaft_Input(factor_1_alone), Head_Y_Of_Case(1), 0, 0.0, -500},
        {"CombinationAloneKeepsItsAnswer", Shaft_Input(lrfd_alone), Head_Y_Of_Case(1), "", nullptr, 0.27384308, 1e-7, 0},
        {"StiffnessThrustOutOfTheLevels", lrfd_out(Stiffness_Block, K), stiffness_V, plain(Stiffness_Block, K),
         stiffness_V, 0, 1e-6, 0},
        {"StiffnessThrustOnALevel", lrfd_in(Stiffness_Block, K), stiffness_V, plain(Stiffness_Block, K), stiffness_V,
         0, 1e-6, 0},
        {"StiffnessWithoutLRFD", plain(Stiffness_Block, K), stiffness_V, "", nullptr, 40669.59, 1e-6, 0},
        {"PinnedPushoverOutOfTheLevels", lrfd_out(Pushover_Block, P), pinned_V, plain(Pushover_Block, P), pinned_V, 0,
         1e-6, 0},
        {"FixedPushoverOutOfTheLevels", lrfd_out(Pushover_Block, P), fixed_V, plain(Pushover_Block, P), fixed_V, 0, 1e-6,
         0},
        {"FixedPushoverOnALevel", lrfd_in(Pushover_Block, P), fixed_V, plain(Pushover_Block, P), fixed_V, 0, 1e-6, 0},
        {"PushoverWithoutLRFD", plain(Pushover_Block, P), fixed_V, "", nullptr, 46827.08, 1e-6, 0},
        {"BucklingTrialOutOfTheLevels", lrfd_out(Buckling_Block, B), trial_y, plain(Buckling_Block, B), trial_y, 0,
         1e-6, 0},
        {"BucklingTrialOnALevel", lrfd_in(Buckling_Block, B), trial_y, plain(Buckling_Block, B), trial_y, 0, 1e-6, 0},
        {"BucklingWithoutLRFD", plain(Buckling_Block, B), trial_y, "", nullptr, 0.28442785, 1e-6, 0},
        {"LastTrialOfA101TrialRamp", plain(Ramp_Block, B), trial_y, at_500_kips, Head_Y_Of_Case(1), 0, 1e-7, 0},
        {"LastTrialOfA101TrialRampAfterLoadCases", Shaft_Input({{}, 0.9, three_cases, Ramp_Block, B}), trial_y,
         at_500_kips, Head_Y_Of_Case(1), 0, 1e-7, 0},
    };
    // A ramp past the capacity: every trial of the lowered ramp (0, 782.7,
    // 1,565.4, 2,348.1, 3,130.9 and 3,913.6 kips) is the load case
    // "1 1 20000 0 P 1 1" at its thrust alone, with and without LRFD.
    const Shaft_Run past_capacity{{}, 0.9, "0\n", Past_Capacity_Ramp, B};
    const Shaft_Run past_capacity_lrfd{{{1, 0}}, 0.9, "", Past_Capacity_Ramp, B};
    const double own_thrust_y[] = {0.085276611, 0.10063917, 0.11527096, 0.14994922};
    const int trial_of[] = {1, 3, 4, 5};
    const char* const trial_name[] = {"Trial2", "Trial4", "Trial5", "Trial6"};
    for (int i = 0; i < 4; ++i) {
        rows.push_back({std::string("RampPastCapacity") + trial_name[i], Shaft_Input(past_capacity),
                        Field("Line 18: axial thrust", trial_of[i], 1), "", nullptr, own_thrust_y[i], 1e-6, -356});
        rows.push_back({std::string("RampPastCapacityLRFD") + trial_name[i], Shaft_Input(past_capacity_lrfd),
                        Field("Line 18: axial thrust", trial_of[i], 1), "", nullptr, own_thrust_y[i], 1e-6, -356});
    }
    // Both trials of a ramp above the capacity run at the capacity, beside an
    // LRFD combination of another level.
    const Shaft_Run above_capacity_lrfd{{{1, 0}}, 0.9, "", Above_Capacity_Ramp, B};
    rows.push_back({"RampAboveCapacityLRFDTrial1", Shaft_Input(above_capacity_lrfd), Field("Line 18: axial thrust", 0, 1),
                    "", nullptr, 0.14994922, 1e-6, -356});
    rows.push_back({"RampAboveCapacityLRFDTrial2", Shaft_Input(above_capacity_lrfd), Field("Line 18: axial thrust", 1, 1),
                    "", nullptr, 0.14994922, 1e-6, -356});
    // Two sections: the 36 in shaft over a 24 in shaft of 1,806.4 kips. The
    // ramp lowered to the upper section's capacity puts trial 4 (2,348.1
    // kips) past the lower section's: refused, naming the trial.
    Shaft_Run two_sections{{}, 0.9, "0\n", Past_Capacity_Ramp, B};
    two_sections.sections = std::string("2\n1\n1\n25") + (Shaft_Section + 4) + "2\n1\n" + Small_Shaft_Section;
    rows.push_back({"RampPastTheLowerSectionsCapacity", Shaft_Input(two_sections),
                    Report_Holds("Problem:  The axial thrust load of pile buckling trial no. 4 exceeds the axial "
                                 "structural capacity in compression."),
                    "", nullptr, 1.0, 0.0, 224});
    // The LRFD capacities beside a pushover of 100 kips, below the levels of
    // 111.1 and 222.2 kips, are those of the run without it.
    for (int c = 1; c <= 2; ++c)
        rows.push_back({c == 1 ? "LRFDCapacityOfCombination1BesideAPushoverBelowTheLevels"
                               : "LRFDCapacityOfCombination2BesideAPushoverBelowTheLevels",
                        lrfd_out(Pushover_Block, P), LRFD_Capacity_Of_Combination(c), lrfd_out("", ""),
                        LRFD_Capacity_Of_Combination(c), 0, 0.0, 0});
    // The higher of two levels is combination 1's own: as alone.
    rows.push_back({"HigherOfTwoLevelsAsAlone", lrfd_out("", ""), Head_Y_Of_Case(1), "", nullptr, 0.27384308, 1e-7, 0});
    // A pushover thrust past the capacity in an LRFD run of two combinations.
    {
        Shaft_Run small_lrfd{{{1, 0}, {1.2, 0}}, 0.9, "", "PILE PUSHOVER ANALYSIS  DATA\n0\n2\n1\n0.1\n5000000.0\n", P};
        small_lrfd.sections = std::string("1\n1\n1\n50") + (Small_Shaft_Section + 2);
        rows.push_back({"PushoverThrustPastCapacityNamesThePushover", Shaft_Input(small_lrfd),
                        Report_Holds("Problem:  The axial thrust load of the pushover analysis exceeds the axial "
                                     "structural capacity in compression."),
                        "", nullptr, 1.0, 0.0, 224});
    }
    // No matrix from a rotation of rounding size: runtime error 87, no Line 15.
    const Extract matrix_rows = [](const Run_Result& r) { return double(Plot_Records(r.plot, "Line 15:").size()); };
    rows.push_back({"StiffnessMethod1AfterZeroSlopeCaseUS", Zero_Slope_Input(false), matrix_rows, "", nullptr, 0, 0.0, 287});
    rows.push_back({"StiffnessMethod1AfterZeroSlopeCaseSI", Zero_Slope_Input(true), matrix_rows, "", nullptr, 0, 0.0, 287});
    // The pile is linear: case 3 is the sum of cases 1 and 2.
    const Extract superposition = [](const Run_Result& r) {
        return Head_Y_Of_Case(1)(r) + Head_Y_Of_Case(2)(r) - Head_Y_Of_Case(3)(r);
    };
    rows.push_back({"LoadCase1CarriesItsOwnDistributedLoad", Distributed_Input(), superposition, "", nullptr, 0, 1e-6, 0});
    return rows;
}

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

class Own_Thrust_Curves : public testing::TestWithParam<Row> {};

TEST_P(Own_Thrust_Curves, EveryAnalysisAnswersFromItsOwnThrustAndLoads) {
    const Row& row = GetParam();
    Temp_Dir dir;
    const Run_Result r = Run_Input(row.input);
    ASSERT_EQ(r.status, row.status) << r.report;
    double expected = row.expected;
    if (!row.reference_input.empty()) {
        const Run_Result ref = Run_Input(row.reference_input);
        ASSERT_EQ(ref.status, 0) << ref.report;
        expected = row.reference_value(ref);
    }
    const double value = row.value(r);
    ASSERT_FALSE(std::isnan(value)) << r.plot;
    EXPECT_NEAR(value, expected, row.tolerance * std::fabs(expected) + (expected == 0.0 ? row.tolerance : 0.0));
}

INSTANTIATE_TEST_SUITE_P(Analyses, Own_Thrust_Curves, testing::ValuesIn(Rows()),
                         [](const testing::TestParamInfo<Row>& p) { return std::string(p.param.name); });

// The list holds every analysis's thrust once, and each analysis finds its
// own level by what it is: load cases of 50, 0, 50 and 20 kips, a pushover
// at 20 kips and a buckling ramp of three trials from 0 to 100 kips give the
// levels 0, 20, 50 and 100; the ramp lowered to a capacity of 60 kips gives
// trials of 0, 30 and 60 kips, each a level of its own.
TEST(ThrustList, EveryAnalysisFindsItsOwnLevel) {
    using namespace zolva;
    iunits = i_USCS;
    b_UseLRFD = b_ComputeInteraction = b_ComputeKmatrix = false;
    i_Analysis_Type = i_Analysis_Type_Conventional;
    i_Number_of_Sections = 1;
    i_Number_of_Load_Cases = 4;
    const double cases[4] = {50000.0, 0.0, 50000.0, 20000.0};
    for (int n = 1; n <= 4; ++n) Load_Axial_Force(n) = cases[n - 1];
    b_ComputePushover = true;
    rd_Pushover_Axial_Thrust = 20000.0;
    b_ComputePileBuckling = true;
    i_Num_Buckling_Steps = 3;
    rd_Buckling_Min_Load = 0.0;
    rd_Buckling_Max_Load = 100000.0;

    Build_Axial_Thrust_List();
    ASSERT_EQ(i_Num_MEI_Thrusts, 4);
    const double levels[4] = {0.0, 20.0, 50.0, 100.0};
    for (int t = 1; t <= 4; ++t) EXPECT_EQ(MEI_Thrust_List(t), levels[t - 1]) << t;
    const int case_level[4] = {3, 1, 3, 2};
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(fn_Thrust_Level_Of(Thrust_Owner::Load_Case, n), case_level[n - 1]) << n;
    EXPECT_EQ(fn_Thrust_Level_Of(Thrust_Owner::Stiffness_Cases, 0), 3);  // load case 1's thrust
    EXPECT_EQ(fn_Thrust_Level_Of(Thrust_Owner::Pushover, 0), 2);
    const int trial_level[3] = {1, 3, 4};
    for (int t = 1; t <= 3; ++t) EXPECT_EQ(fn_Thrust_Level_Of(Thrust_Owner::Buckling_Trial, t), trial_level[t - 1]) << t;
    // A message about the level of 20 kips names load case 4 before the pushover.
    EXPECT_EQ(fn_Owner_Of_Thrust_Level(2).owner, Thrust_Owner::Load_Case);
    EXPECT_EQ(fn_Owner_Of_Thrust_Level(2).number, 4);
    EXPECT_EQ(fn_Owner_Of_Thrust_Level(4).owner, Thrust_Owner::Buckling_Trial);
    EXPECT_EQ(fn_Owner_Of_Thrust_Level(4).number, 3);

    Fit_Buckling_Ramp_To_Capacity(60000.0);
    ASSERT_EQ(i_Num_MEI_Thrusts, 5);
    const double lowered[5] = {0.0, 20.0, 30.0, 50.0, 60.0};
    for (int t = 1; t <= 5; ++t) EXPECT_EQ(MEI_Thrust_List(t), lowered[t - 1]) << t;
    const Buckling_Ramp ramp = fn_Buckling_Ramp_Within(60000.0);
    for (int t = 1; t <= 3; ++t) {
        const int level = fn_Thrust_Level_Of(Thrust_Owner::Buckling_Trial, t);
        ASSERT_GE(level, 1);
        EXPECT_EQ(MEI_Thrust_List(level), fn_Buckling_Trial_Load(ramp, t, 3) / 1000.0) << t;
    }
    EXPECT_EQ(fn_Thrust_Level_Of(Thrust_Owner::Load_Case, 1), 4);
    EXPECT_FALSE(ramp.min_lowered);
    EXPECT_TRUE(ramp.max_lowered);

    b_ComputePushover = b_ComputePileBuckling = false;
    i_Number_of_Sections = 0;
    Clear_Thrust_Levels();
    Clear_Thrust_List();
}

}  // namespace
