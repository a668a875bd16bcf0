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


// Section curves whose stiffness or moment lies beyond the largest double (a
// moment of inertia of 1e304 in^4 times 29e6 psi) stop the run with runtime
// error 98 naming the section, before any record of them is written, in a
// bending-only run and in a conventional one alike. The stiffest real piles
// are far from that range and run as before.
TEST(FiniteResults, SectionCurvesBeyondTheRangeOfADoubleAreRuntimeError89) {
    Temp_Dir dir;
    const std::string pipe_lines = "24\n24\n0.5\n0.5\n36.9137\n36.9137\n";
    auto elastic = [&](double length, const char* top_inertia, const char* bottom_inertia) {
        return "11\n" + std::to_string(length) + "\n3\n29000000\n" + pipe_lines + top_inertia + "\n" + bottom_inertia + "\n";
    };
    auto with_sections = [](const std::string& sections, bool bending_only) {
        std::string in = Elastic_Pile;
        const std::size_t a = in.find("SECTIONS"), e = in.find("SOIL LAYERS");
        in.replace(a, e - a, "SECTIONS\n" + sections);
        if (bending_only) in.replace(in.find("ComputeEIOnly NO"), 16, "ComputeEIOnly YES");
        return in;
    };
    struct Case {
        const char* name;
        std::string sections;
        bool bending_only;
        int status;
        const char* section_named;  // the problem line of error 98, if any
    };
    const Case cases[] = {
        {"bending only, elastic", "1\n1\n" + elastic(60, "1e304", "1e304"), true, 298,
         "Problem:  The bending-stiffness curves of section no. 1 hold a value that is not a finite number."},
        {"conventional, elastic", "1\n1\n" + elastic(60, "1e304", "1e304"), false, 298,
         "Problem:  The bending-stiffness curves of section no. 1 hold a value that is not a finite number."},
        {"conventional, the bottom of a tapered elastic section", "1\n1\n" + elastic(60, "2549.35", "1e304"), false, 298,
         "Problem:  The bending-stiffness curves of section no. 1 hold a value that is not a finite number."},
        {"conventional, elastic-plastic", "1\n1\n12\n60\n0\n0\n3\n29000000\n750000\n750000\n" + pipe_lines + "1e304\n1e304\n",
         false, 298, "Problem:  The bending-stiffness curves of section no. 1 hold a value that is not a finite number."},
        {"the second of two sections", "2\n1\n" + elastic(30, "2549.35", "2549.35") + "2\n" + elastic(30, "1e304", "1e304"),
         false, 298, "Problem:  The bending-stiffness curves of section no. 2 hold a value that is not a finite number."},
        // Moments in the last curve point reach 1.5e3 x 2.9e7 x 1e290 in-lb: large, finite, accepted.
        {"an enormous but finite stiffness", "1\n1\n" + elastic(60, "1e290", "1e290"), true, 0, nullptr},
        {"a shaft of 3 m diameter", "1\n1\n" + elastic(60, "9.5e6", "9.5e6"), false, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Run_Result r = Run_Input(with_sections(c.sections, c.bending_only));
        EXPECT_EQ(r.status, c.status) << r.report;
        for (const char* bad : {"Infinity", "NaN"}) EXPECT_EQ(r.plot.find(bad), std::string::npos) << bad;
        if (c.section_named) {
            EXPECT_NE(r.report.find("**** Runtime Error No. 98 ****"), std::string::npos);
            EXPECT_NE(r.report.find(c.section_named), std::string::npos);
            EXPECT_NE(r.log.find(c.section_named), std::string::npos);
        } else {
            EXPECT_EQ(r.report.find("Runtime Error No. 98"), std::string::npos);
        }
    }
}

}  // namespace
