// One pile, one answer: a pile-head stiffness case, a pushover step, a
// buckling trial and a row of the deflection against pile length (of the
// full pile and of the pile 5 % shorter) each give the result of the load
// case of the same head condition, thrust and loads, whether the analysis
// runs alone, after the load cases, or beside another analysis with its
// input block before or after the other's. Every analysis carries the loads
// of its own rule:
//   - stiffness cases: load case 1's thrust (0 without a load case) and soil
//     movement, no distributed load;
//   - pushover steps and buckling trials: the last load case's distributed
//     load and soil movement (none without a load case, as the profiles of
//     this table are each case's own);
//   - a trial length: its load case's loads;
//   - the side resistance acts on every analysis.
//
// The load cases of the reference: 1 and 2 the two stiffness cases (head held
// at 0.05 in without rotation, and at 0.0005 rad without deflection, no
// thrust); 3 and 4 the free-head and fixed-head pushover steps at 0.1 in under
// 100 kips; 5 the buckling trial, 50 kips of head shear under 200 kips.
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

// Sections of 30 ft: a 36 in drilled shaft, a 24 in steel pipe (36 ksi), a
// 24 in square prestressed pile, the 24 in pipe as an elastic pile and as an
// elastic pile of plastic moment 8e6 in-lb.
const char* const Drilled_Shaft =
    "1\n30\n0\n36\n4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
    "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n8\n1\n0\n1.128\n1\n3\n0\n"
    "Unconfined Section\nDo not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";
const char* const Steel_Pipe = "4\n30\n0\n24\n0.5\n36000\n29000000\nDo not Compute ElastoPlastic Moment Curvature\n";
const char* const Prestressed_Square =
    "7\n30\n0\n24\n0\n6000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
    "Manually-positioned strands\n1\n4\n115668\n0.1\n1 3 8 8\n2 3 -8 8\n3 3 -8 -8\n4 3 8 -8\n"
    "Do not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";
const char* const Elastic_Pipe = "11\n30\n3\n29000000\n24\n24\n0.5\n0.5\n36.913714\n36.913714\n2549.3534\n2549.3534\n";
const char* const Elastic_Plastic_Pipe =
    "12\n30\n0\n0\n3\n29000000\n8000000\n8000000\n24\n24\n0.5\n0.5\n36.913714\n36.913714\n2549.3534\n2549.3534\n";

// The 60 in drilled shaft of 10 ft in an elastic subgrade of 311.778 pci: a
// pile that stays nearly rigid, so that the side-resistance couples (signed by
// the deflections around them) settle.
const char* const Short_Wide_Shaft =
    "1\n10\n0\n60\n5000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
    "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n8\n1\n0\n1.128\n1\n3\n0\n"
    "Unconfined Section\nDo not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";
const char* const Elastic_Subgrade = "1\n16 0 200\n62.4 311.778\n62.4 311.778\n";
const char* const Massive_Rock = "1\n13 0 200\n150 1000 10 0.25 60 400000 0\n150 2000 10 0.25 60 500000 0\n";
const char* const Weak_Rock = "1\n10 0 200\n140 300 50000 50 0.0002\n140 300 50000 50 0.0002\n";

// Side_Resistance_Held: couples strong enough to hold pairs of nodes still.
enum class Loads { None, Distributed, Side_Resistance, Side_Resistance_Held, Soil_Movement_All };

struct Pile_Entry {
    const char* name;
    const char* section;
    const char* soil;
    Loads loads;
};

// The reference load cases (a flag: 0 asks case 5 for its deflection against
// pile length) and, per load option, each case's profile.
std::string Load_Cases(Loads loads, bool rows) {
    std::string s = "5\n1 5 0.05 0 0 1 1\n2 5 0 0.0005 0 1 1\n3 4 0.1 0 100000 1 1\n4 5 0.1 0 100000 1 1\n";
    s += rows ? "5 1 50000 0 200000 0 1\n" : "5 1 50000 0 200000 1 1\n";
    // 100 lb/in at the head falling to 0 at 10 ft, on cases 3 to 5 only.
    if (loads == Loads::Distributed) s += "0\n0\n2\n1 0 100\n2 10 0\n2\n1 0 100\n2 10 0\n2\n1 0 100\n2 10 0\n";
    return s;
}

// Soil movement: 0.5 in at the head falling to 0 at 10 ft under cases 1 and 2,
// 0.3 in under cases 3 to 5.
const char* const Soil_Movements =
    "SOIL MOVEMENTS\n2\n1 0 0.5\n2 10 0\n2\n1 0 0.5\n2 10 0\n2\n1 0 0.3\n2 10 0\n2\n1 0 0.3\n2 10 0\n2\n1 0 0.3\n2 10 0\n";

// The section with its length (the line after its type code) times f.
std::string With_Length(const char* section, double f) {
    std::string s = section;
    const std::size_t from = s.find('\n') + 1, to = s.find('\n', from);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.17g", std::stod(s.substr(from, to - from)) * f);
    return s.replace(from, to - from, buf);
}

// The input of the pile with the load cases (or none) and the analyses in
// `order` ('K' stiffness, 'P' pushover, 'B' buckling), their blocks in that order.
std::string Pile_Input(const Pile_Entry& e, bool load_cases, const std::string& order, bool rows) {
    auto has = [&](char a) { return order.find(a) != std::string::npos ? "YES\n" : "NO\n"; };
    std::string in = "ZOLVAP11\nTITLE\nOne pile, one answer\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nLoading STATIC\n"
                     "NumberPileIncrements\n40\nIterationsLimit\n300\nMaxDeflectionLimit\n100\nConvergenceTolerance\n0.00001\n"
                     "PrintSummaryOnly NO\n1\n";
    in += std::string("ComputeKmatrix ") + has('K') + "ComputePushover " + has('P') + "ComputePileBuckling " + has('B');
    in += e.loads == Loads::Distributed ? "UseDistributedLoading ALL\n" : "UseDistributedLoading NO\n";
    in += e.loads == Loads::Soil_Movement_All ? "UseSoilMovement ALL\n" : "UseSoilMovement NO\n";
    const bool side = e.loads == Loads::Side_Resistance || e.loads == Loads::Side_Resistance_Held;
    in += side ? "UseSideResistanceMoment YES\n" : "UseSideResistanceMoment NO\n";
    in += std::string("END OPTIONS\nSECTIONS\n1\n1\n") + e.section + "SOIL LAYERS\n" + e.soil;
    if (e.loads == Loads::Side_Resistance) in += "SIDE RESISTANCE\n2\n1 0 5\n2 100 5\n";
    if (e.loads == Loads::Side_Resistance_Held) in += "SIDE RESISTANCE\n2\n1 0 50\n2 100 50\n";
    in += "LOADING\n" + (load_cases ? Load_Cases(e.loads, rows) : std::string("0\n"));
    if (e.loads == Loads::Soil_Movement_All && load_cases) in += Soil_Movements;
    for (char a : order) {
        if (a == 'K') in += "FOUNDATION STIFFNESS\n2\n1\n1\n0.05\n0.0005\n";
        if (a == 'P') in += "PILE PUSHOVER ANALYSIS  DATA\n2\n2\n1\n0.1\n100000\n";
        if (a == 'B') in += "DATA PILE BUCKLING ANALYSIS\n0\n1\n50000\n0\n0\n0\n200000\n200000\n";
    }
    return in + "END\n";
}

// Every analysis of the run came to its end (warnings aside).
bool Ended_Normally(const Run_Result& r) {
    return r.status <= 0 && r.status != -500 && r.status != -502 &&
           r.log.find("The analysis ended normally.") != std::string::npos;
}

// The head values of the five reference load cases.
struct Reference {
    double y[5], M[5], V[5], Mmax[5];
};

Reference Reference_Of(const Run_Result& r) {
    Reference ref{};
    const auto head = Plot_Records(r.plot, "Line 10(  1)");  // depth, y, slope, M, V, ...
    const auto summary = Plot_Records(r.plot, "Line 13:");   // head V, head y, largest M, largest V, rotation
    EXPECT_EQ(head.size(), 5u) << r.report;
    EXPECT_EQ(summary.size(), 5u);
    for (std::size_t c = 0; c < 5 && c < head.size() && c < summary.size(); ++c) {
        ref.y[c] = head[c].at(1);
        ref.M[c] = head[c].at(3);
        ref.V[c] = head[c].at(4);
        ref.Mmax[c] = std::fabs(summary[c].at(2));
    }
    return ref;
}

// Equal within the convergence tolerance (1e-5 in of head deflection); the
// same iteration from the same start gives the forces to some parts in 10^5
// and closer (a start or loads of another analysis moved them by 10^-3 and
// more).
void Expect_Same(double special, double load_case, const std::string& what) {
    EXPECT_NEAR(special, load_case, 2e-5 * std::fabs(load_case) + 0.1) << what;
}

// ref: the load cases of the pile; shorter: those of the pile shortened by 5 %,
// the second trial length.
void Expect_Results_Of_Reference(const Run_Result& r, const std::string& order, bool rows, const Reference& ref,
                                 const Reference& shorter) {
    if (order.find('K') != std::string::npos) {
        const auto K = Plot_Records(r.plot, "Line 15:");  // |V|, |M|, K22, K23, K32, K33, y, theta
        ASSERT_EQ(K.size(), 1u) << r.report;
        Expect_Same(K[0][2] * 0.05, std::fabs(ref.V[0]), "stiffness: head shear of the deflection case");
        Expect_Same(K[0][4] * 0.05, std::fabs(ref.M[0]), "stiffness: head moment of the deflection case");
        Expect_Same(K[0][3] * 0.0005, std::fabs(ref.V[1]), "stiffness: head shear of the rotation case");
        Expect_Same(K[0][5] * 0.0005, std::fabs(ref.M[1]), "stiffness: head moment of the rotation case");
    }
    if (order.find('P') != std::string::npos) {
        const auto steps = Plot_Records(r.plot, "Line 17:");  // step, type, y, head V, largest M, ...
        ASSERT_EQ(steps.size(), 2u) << r.report;
        for (int s = 0; s < 2; ++s) {
            Expect_Same(steps[s][3], ref.V[2 + s], s == 0 ? "pushover: free-head shear" : "pushover: fixed-head shear");
            Expect_Same(steps[s][4], ref.Mmax[2 + s], s == 0 ? "pushover: free-head largest moment" : "pushover: fixed-head largest moment");
        }
    }
    if (order.find('B') != std::string::npos) {
        const auto trials = Plot_Records(r.plot, "Line 18: axial thrust");  // thrust, y, largest M, largest V
        ASSERT_EQ(trials.size(), 1u) << r.report;
        EXPECT_NEAR(trials[0][1], ref.y[4], 1e-5) << "buckling: head deflection";
        Expect_Same(std::fabs(trials[0][2]), ref.Mmax[4], "buckling: largest moment");
    }
    if (rows) {
        const auto lengths = Plot_Records(r.plot, "Line 12:");  // length, y, largest M, largest V
        ASSERT_GE(lengths.size(), 2u) << r.report;
        EXPECT_NEAR(lengths[0][1], ref.y[4], 1e-5) << "full-length row: head deflection";
        Expect_Same(std::fabs(lengths[0][2]), ref.Mmax[4], "full-length row: largest moment");
        EXPECT_NEAR(lengths[1][1], shorter.y[4], 1e-5) << "row of 95 % of the length: head deflection";
        Expect_Same(std::fabs(lengths[1][2]), shorter.Mmax[4], "row of 95 % of the length: largest moment");
    }
}

class One_Pile_One_Answer : public testing::TestWithParam<Pile_Entry> {};

TEST_P(One_Pile_One_Answer, EveryAnalysisGivesTheLoadCaseOfItsHeadConditionThrustAndLoads) {
    const Pile_Entry& e = GetParam();
    Temp_Dir dir;
    const Run_Result loaded = Run_Input(Pile_Input(e, true, "", false));
    ASSERT_TRUE(Ended_Normally(loaded)) << loaded.report;
    const Reference with_loads = Reference_Of(loaded);
    // The second trial length is load case 5 on the pile shortened by 5 %.
    const std::string shortened = With_Length(e.section, 0.95);
    const Run_Result short_run = Run_Input(Pile_Input({e.name, shortened.c_str(), e.soil, e.loads}, true, "", false));
    ASSERT_TRUE(Ended_Normally(short_run)) << short_run.report;
    const Reference shorter = Reference_Of(short_run);
    // Without a load case the stiffness cases, the pushover and the buckling
    // trial carry no distributed load and no soil movement of a case.
    Reference without_loads = with_loads;
    if (e.loads == Loads::Distributed || e.loads == Loads::Soil_Movement_All) {
        Pile_Entry bare = e;
        bare.loads = Loads::None;
        const Run_Result r = Run_Input(Pile_Input(bare, true, "", false));
        ASSERT_TRUE(Ended_Normally(r)) << r.report;
        without_loads = Reference_Of(r);
    }

    struct Variant {
        bool load_cases;
        const char* order;
    };
    const Variant variants[] = {
        {false, "K"}, {false, "P"}, {false, "B"},   // alone
        {true, "K"},  {true, "P"},  {true, "B"},    // after the load cases
        {true, "KP"}, {true, "PK"}, {true, "KB"},   // beside another, in both block orders
        {true, "BK"}, {true, "PB"}, {true, "BP"},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(std::string(v.load_cases ? "after the load cases: " : "alone: ") + v.order);
        const Run_Result r = Run_Input(Pile_Input(e, v.load_cases, v.order, v.load_cases));
        ASSERT_TRUE(Ended_Normally(r)) << r.report;
        Expect_Results_Of_Reference(r, v.order, v.load_cases, v.load_cases ? with_loads : without_loads, shorter);
    }
}

const Pile_Entry Piles[] = {
    {"DrilledShaftInMassiveRock", Drilled_Shaft, Massive_Rock, Loads::None},
    {"DrilledShaftInWeakRock", Drilled_Shaft, Weak_Rock, Loads::None},
    {"SteelPipeInMassiveRock", Steel_Pipe, Massive_Rock, Loads::None},
    {"SteelPipeInWeakRock", Steel_Pipe, Weak_Rock, Loads::None},
    {"PrestressedInMassiveRock", Prestressed_Square, Massive_Rock, Loads::None},
    {"PrestressedInWeakRock", Prestressed_Square, Weak_Rock, Loads::None},
    {"ElasticInMassiveRock", Elastic_Pipe, Massive_Rock, Loads::None},
    {"ElasticInWeakRock", Elastic_Pipe, Weak_Rock, Loads::None},
    {"ElasticPlasticInMassiveRock", Elastic_Plastic_Pipe, Massive_Rock, Loads::None},
    {"ElasticPlasticInWeakRock", Elastic_Plastic_Pipe, Weak_Rock, Loads::None},
    {"DistributedLoadOnADrilledShaftInWeakRock", Drilled_Shaft, Weak_Rock, Loads::Distributed},
    {"SideResistanceOnAShortWideShaft", Short_Wide_Shaft, Elastic_Subgrade, Loads::Side_Resistance},
    {"SideResistanceHoldingPairsOfAShortWideShaft", Short_Wide_Shaft, Elastic_Subgrade, Loads::Side_Resistance_Held},
    {"SoilMovementOfEveryCaseOnAPrestressedPileInWeakRock", Prestressed_Square, Weak_Rock, Loads::Soil_Movement_All},
};

INSTANTIATE_TEST_SUITE_P(SpecialAnalyses, One_Pile_One_Answer, testing::ValuesIn(Piles),
                         [](const testing::TestParamInfo<Pile_Entry>& p) { return std::string(p.param.name); });

// A stiffness case tests the deflection limit as a load case does: from
// iteration 11, once the convergence test has failed. The 24 in pipe of 60 ft
// in API sand, its head held at 0.5 in without rotation against a limit of
// 0.495 in, converges in 7 iterations as load case 1 does; the stiffness case
// gives that case's head shear, and the pushover after it runs.
TEST(SpecialAnalyses, AStiffnessCaseHeldAtTheDeflectionLimitConvergesAsItsLoadCaseDoes) {
    Temp_Dir dir;
    const std::string in =
        "ZOLVAP11\nTITLE\nHead held beyond the deflection limit\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\n"
        "Loading STATIC\nNumberPileIncrements\n100\nIterationsLimit\n300\nMaxDeflectionLimit\n0.495\n"
        "ConvergenceTolerance\n0.00001\nPrintSummaryOnly NO\n1\nComputeKmatrix YES\nComputePushover YES\n"
        "ComputePileBuckling NO\nEND OPTIONS\nSECTIONS\n1\n1\n"
        "11\n60\n3\n29000000\n24\n24\n0.5\n0.5\n36.913714\n36.913714\n2549.3534\n2549.3534\n"
        "SOIL LAYERS\n1\n7 0 200\n60 35 0\n60 35 0\nLOADING\n1\n1 5 0.5 0 0 1 1\n"
        "FOUNDATION STIFFNESS\n2\n1\n1\n0.5\n0.001\nPILE PUSHOVER ANALYSIS  DATA\n1\n2\n1\n0.4\n0\nEND\n";
    const Run_Result r = Run_Input(in);
    ASSERT_TRUE(Ended_Normally(r)) << r.report;
    EXPECT_EQ(r.report.find("Runtime Error No. 97"), std::string::npos);
    const auto head = Plot_Records(r.plot, "Line 10(  1)");
    ASSERT_EQ(head.size(), 1u);
    EXPECT_NEAR(head[0][4], 104826.0, 1.0);
    const auto K = Plot_Records(r.plot, "Line 15:");
    ASSERT_EQ(K.size(), 1u);
    Expect_Same(K[0][2] * 0.5, std::fabs(head[0][4]), "head shear of the stiffness case");
    EXPECT_EQ(Plot_Records(r.plot, "Line 17:").size(), 1u);
}

}  // namespace
