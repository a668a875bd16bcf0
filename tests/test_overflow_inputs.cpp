// Counts and increments at the ends of the integer range: checked before any
// arithmetic (the sanitizer build runs these inputs clean), each ending in a
// numbered error or a sound run, never in a crash or a wrap-around.
#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

using namespace zolva_test;

namespace {

const std::string Elastic_Pile = Read_File(std::string(ZOLVA_SOURCE_DIR) + "/examples/pipe_elastic_subgrade_uscs.in");

std::string replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) return "";
    return text.replace(at, from.size(), to);
}

const std::string Echo_Increment = " - Printing Increment (nodal spacing of output points) = ";

struct Increment_Case {
    const char* given;
    const char* used;
};

TEST(OverflowInputs, PrintIncrementIsClampedToTheNodeCountAndEchoedAsUsed) {
    for (const Increment_Case c : {Increment_Case{"2147483647", "101"}, {"-2147483648", "1"}, {"0", "1"}, {"-3", "1"},
                                   {"101", "101"}, {"5", "5"}}) {
        Temp_Dir dir;
        const std::string input = replaced(Elastic_Pile, "PrintSummaryOnly NO\n1\n", std::string("PrintSummaryOnly NO\n") + c.given + "\n");
        ASSERT_FALSE(input.empty());
        Run_Result r = Run_Input(input);
        EXPECT_EQ(r.status, 0) << c.given;
        EXPECT_NE(r.report.find(Echo_Increment + c.used + "\n"), std::string::npos) << c.given;
    }
    // An increment past the node count prints the head node only, as the
    // node count itself does; the rows printed are the same.
    Temp_Dir dir;
    Run_Result huge = Run_Input(replaced(Elastic_Pile, "PrintSummaryOnly NO\n1\n", "PrintSummaryOnly NO\n2147483647\n"));
    Run_Result nodes = Run_Input(replaced(Elastic_Pile, "PrintSummaryOnly NO\n1\n", "PrintSummaryOnly NO\n101\n"));
    EXPECT_EQ(huge.plot, nodes.plot);
}

struct Count_Case {
    const char* what;
    const char* from;
    const char* to;
    int status;  // a numbered error, or a sound run: a count of 0 or less for an optional table means none
};

TEST(OverflowInputs, CountsAtTheEndsOfTheIntegerRangeEndInAnErrorOrASoundRun) {
    const Count_Case cases[] = {
        {"section count least", "SECTIONS\n1\n", "SECTIONS\n-2147483648\n", 199},
        {"section count largest", "SECTIONS\n1\n", "SECTIONS\n2147483647\n", 151},
        {"load case count least", "LOADING\n2\n", "LOADING\n-2147483648\n", 199},
        {"load case count largest", "LOADING\n2\n", "LOADING\n2147483647\n", 137},
        {"layer count least", "SOIL LAYERS\n1\n", "SOIL LAYERS\n-2147483648\n", 199},
        {"pile increments largest", "NumberPileIncrements\n100\n", "NumberPileIncrements\n2147483647\n", 156},
        {"pile increments least", "NumberPileIncrements\n100\n", "NumberPileIncrements\n-2147483648\n", 155},
        {"iterations largest", "IterationsLimit\n100\n", "IterationsLimit\n2147483647\n", 181},
        {"thrust count least", "LOADING\n", "AXIAL THRUST LOADS\n-2147483648\nLOADING\n", 0},
        {"tip shear points least", "LOADING\n", "TIP SHEAR\n-2147483648\nLOADING\n", 0},
        {"p-y modifier rows least", "LOADING\n", "GROUPEFF\n-2147483648\nLOADING\n", 0},
        {"pushover steps least", "LOADING\n", "PILE PUSHOVER ANALYSIS  DATA\n0\n0\n-2147483648\nLOADING\n", 199},
    };
    for (const Count_Case& c : cases) {
        Temp_Dir dir;
        const std::string input = replaced(Elastic_Pile, c.from, c.to);
        ASSERT_FALSE(input.empty()) << c.what;
        Run_Result r = Run_Input(input);
        EXPECT_EQ(r.status, c.status) << c.what;
    }
    // Printed p-y curves at a count of depths below one: input error 76.
    Temp_Dir dir;
    const std::string input = replaced(replaced(Elastic_Pile, "Loading STATIC\n", "Loading STATIC\nPrintPYCurves YES\n"),
                                       "LOADING\n", "DEPTHS OF PRINTED P-Y CURVES\n-2147483648\nLOADING\n");
    ASSERT_FALSE(input.empty());
    Run_Result r = Run_Input(input);
    EXPECT_EQ(r.status, 176);
    EXPECT_NE(r.report.find("The number of depths for output of p-y curves is -2147483648."), std::string::npos);
}

}  // namespace
