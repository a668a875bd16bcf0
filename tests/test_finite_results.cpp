// A solution whose moments, shears or soil reactions are not finite numbers
// ends its case as failed (runtime error 28), never under a normal or warning
// status, and nothing that is not a number reaches the plot file.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "engine/model/node_arrays.h"
#include "engine/run_control.h"
#include "engine/subsystems.h"
#include "test_support.h"

using namespace zolva_test;

namespace {

const std::string Elastic_Pile = Read_File(std::string(ZOLVA_SOURCE_DIR) + "/examples/pipe_elastic_subgrade_uscs.in");

std::string with_cases(const std::string& cases) {
    return Elastic_Pile.substr(0, Elastic_Pile.find("LOADING")) + "LOADING\n" + cases + "END\n";
}

TEST(FiniteResults, HugeImposedSlopeFailsItsCaseAndWritesNoInfinity) {
    Temp_Dir dir;
    // Deflection 0 and slope 1e300: finite deflections whose moments overflow.
    Run_Result r = Run_Input(with_cases("2\n1 5 0 1e300 0 1 1\n2 1 20000 0 0 1 1\n"));
    EXPECT_EQ(r.status, -500);
    EXPECT_NE(r.report.find("**** Runtime Error No. 28 ****"), std::string::npos);
    EXPECT_NE(r.report.find("A bending moment, shear force or soil reaction is not a finite number"), std::string::npos);
    for (const char* bad : {"Infinity", "NaN", "Not-a-N"}) {
        EXPECT_EQ(r.plot.find(bad), std::string::npos) << bad;
        EXPECT_EQ(r.report.find(bad), std::string::npos) << bad;
    }
    // Case 2 is whole: its head deflection is the closed-form 0.266 in.
    EXPECT_NE(r.report.find("Output Summary for Load Case No. 2:"), std::string::npos);

    // As the only case: no solution, never a normal end.
    EXPECT_EQ(Run_Input(with_cases("1\n1 5 0 1e300 0 1 1\n")).status, -500);
}

// A pushover step of an imposed head deflection whose moments overflow ends
// the pushover analysis with runtime error 28; no step of it reaches the plot file.
TEST(FiniteResults, PushoverStepPastEveryNumberIsRuntimeError28) {
    Temp_Dir dir;
    std::string input = Elastic_Pile;
    input.replace(input.find("Loading STATIC\n"), 15, "Loading STATIC\nComputePushover YES\n");
    input.replace(input.rfind("END\n"), 4, "PILE PUSHOVER ANALYSIS  DATA\n0\n2\n2\n1e300\n1e301\n0\nEND\n");
    Run_Result r = Run_Input(input);
    EXPECT_EQ(r.status, 228);
    EXPECT_NE(r.report.find("An error has occured during pushover analysis."), std::string::npos);
    for (const char* bad : {"Infinity", "NaN"}) EXPECT_EQ(r.plot.find(bad), std::string::npos) << bad;
}

TEST(FiniteResults, SolvedPileCheckLooksAtEveryResponse) {
    zolva::Reset_Run_State();
    zolva::Num_Nodes = 11;
    zolva::rd_Increment_Length = 0.01;
    for (int i = -2; i <= 20; ++i) {
        zolva::Y_Node(i) = double(i) * i;
        zolva::EI_Node(i) = 1e10;
        zolva::Es_Node(i) = 500.0;
    }
    EXPECT_TRUE(zolva::Solved_Pile_Is_Finite());
    const double inf = std::numeric_limits<double>::infinity();
    struct Spoil { const char* what; double* value; double bad; };
    const Spoil spoils[] = {
        {"deflection", &zolva::Y_Node(5), std::numeric_limits<double>::quiet_NaN()},
        {"moment (huge stiffness)", &zolva::EI_Node(4), 1e307},
        {"soil reaction", &zolva::Es_Node(7), 1e308},
        {"moment of a huge deflection", &zolva::Y_Node(6), 1e300},
        {"fictitious head node", &zolva::rd_Y_Node_0, inf},
        {"tip shear", &zolva::rd_Tip_Shear, -inf},
    };
    for (const Spoil& s : spoils) {
        const double keep = *s.value;
        *s.value = s.bad;
        EXPECT_FALSE(zolva::Solved_Pile_Is_Finite()) << s.what;
        *s.value = keep;
        EXPECT_TRUE(zolva::Solved_Pile_Is_Finite()) << s.what;
    }
    zolva::Reset_Run_State();
}

}  // namespace
