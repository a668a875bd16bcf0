// Every load case, pushover step and run starts with its side-resistance
// pairs free: a case that follows one whose pairs were held by their couples
// gives the answer it gives alone. The fixtures are a 48 in shaft in soft
// clay whose side couples hold nearly every pair.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace {

using namespace zolva_test;

std::string Fixture(const std::string& name) {
    return Read_File(std::string(ZOLVA_SOURCE_DIR) + "/tests/fixtures/side_pairs/" + name);
}

// The node records of the plot file whose label holds `tag`, with the
// label's node number cut off (the records of the cases then compare as
// lines).
std::vector<std::string> Node_Lines(const std::string& plot, const std::string& tag) {
    std::vector<std::string> out;
    for (const std::string& line : Lines_Of(plot))
        if (line.find(tag) != std::string::npos) out.push_back(line);
    return out;
}

// The iteration lines of the run-message file of load case `n`.
std::vector<std::string> Iteration_Lines_Of_Case(const std::string& log, int n) {
    std::vector<std::string> out;
    bool in_case = false;
    for (const std::string& line : Lines_Of(log)) {
        if (line.starts_with("Computing lateral response of pile for load number "))
            in_case = line == "Computing lateral response of pile for load number " + std::to_string(n);
        else if (in_case && line.starts_with("Iteration "))
            out.push_back(line);
    }
    return out;
}

TEST(SidePairIndependence, ALoadCaseEnteredTwiceIteratesAndAnswersAlikeBothTimes) {
    Temp_Dir dir;
    const Run_Result r = Run_Input(Fixture("side_pairs_case_twice.in"));
    ASSERT_EQ(r.status, 0) << r.report;
    const std::vector<std::string> first = Iteration_Lines_Of_Case(r.log, 1);
    const std::vector<std::string> second = Iteration_Lines_Of_Case(r.log, 2);
    ASSERT_FALSE(first.empty());
    // The second starts where the first starts (from rest, pairs free):
    // "Iteration 1,    Y(top) =  0.2370E-02", not from the first's couples.
    EXPECT_EQ(first.front().substr(0, 31), "Iteration 1,    Y(top) =  0.237");
    EXPECT_EQ(second, first);
    // The node records of the two cases are the same numbers.
    const std::vector<std::string> nodes = Node_Lines(r.plot, "Line 10(");
    ASSERT_EQ(nodes.size() % 2, 0u);
    const std::size_t half = nodes.size() / 2;
    ASSERT_GT(half, 0u);
    for (std::size_t i = 0; i < half; ++i) EXPECT_EQ(nodes[i].substr(0, 100), nodes[half + i].substr(0, 100)) << i;
}

// The pushover's fixed-head step at 0.5 in is the load case of that head,
// thrust and loads: 252,204 lb of head shear and 6,762,360 in-lb of moment,
// alone and after a load case whose pairs were held. (Once its pairs were
// reset after its first solve, which left that solve's change out of the
// watch over the pairs: the same step then settled on 252,527 lb, and after
// a held-pairs case on 253,444 lb.)
TEST(SidePairIndependence, APushoverAfterAHeldPairsCaseIsThePushoverAlone) {
    Temp_Dir dir;
    const Run_Result alone = Run_Input(Fixture("side_pairs_pushover_alone.in"));
    ASSERT_EQ(alone.status, 0) << alone.report;
    const Run_Result after = Run_Input(Fixture("side_pairs_pushover_after_case.in"));
    ASSERT_EQ(after.status, 0) << after.report;
    const std::string step1 = "    1    Fixed-head     0.5000    252204.   6762360.    252204.";
    EXPECT_NE(alone.report.find(step1), std::string::npos) << alone.report;
    EXPECT_NE(after.report.find(step1), std::string::npos) << after.report;
    const std::vector<std::string> a = Node_Lines(alone.plot, "Line 10po(");
    const std::vector<std::string> b = Node_Lines(after.plot, "Line 10po(");
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
}

// Two calls in one process: a run after one that ended with its pairs held
// answers as it does first.
TEST(SidePairIndependence, ARunAfterAHeldPairsRunAnswersAsItDoesFirst) {
    Temp_Dir dir;
    const Run_Result first = Run_Input(Fixture("side_pairs_pushover_alone.in"));
    ASSERT_EQ(first.status, 0) << first.report;
    const Run_Result held = Run_Input(Fixture("side_pairs_case_twice.in"));
    ASSERT_EQ(held.status, 0) << held.report;
    const Run_Result again = Run_Input(Fixture("side_pairs_pushover_alone.in"));
    ASSERT_EQ(again.status, 0) << again.report;
    EXPECT_EQ(Node_Lines(again.plot, "Line 10po("), Node_Lines(first.plot, "Line 10po("));
}

}  // namespace

namespace {

// A 72 in shaft whose couples turn back and forth in its first solves: its
// watch over the pairs counts the change of its first solve, the pairs are
// held from its fourth, and it converges with a head deflection of
// 0.00135548 in. (While the watch started after the first solve, the pairs
// were held a solve later and the deflections ran away: runtime error 9.)
TEST(SidePairIndependence, ACaseWhosePairsTurnEarlyConvergesWithItsFirstSolveWatched) {
    using namespace zolva_test;
    Temp_Dir dir;
    const Run_Result r = Run_Input(Fixture("solve_side_converged_before.in"));
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_NE(r.report.find("Pile-head deflection             =     0.00135548 inches"), std::string::npos);
    EXPECT_EQ(r.report.find("Runtime Error No. 9"), std::string::npos);
}

}  // namespace
