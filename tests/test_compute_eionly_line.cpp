// An input without the line "ComputeEIOnly NO" (or YES): the run is
// conventional, but the moment-curvature tables are built only when the line
// stands. A pile with a nonlinear section is refused with input error 36
// naming the line; an elastic pile, which reads no tables, keeps its answer;
// a bending-properties-only run is unchanged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

using namespace zolva_test;

namespace {

// A whole input file: the options every run sets, the ComputeEIOnly line
// when one is given, further options, then the blocks from SECTIONS on.
std::string input_file(const std::string& eionly_line, const std::string& options, const std::string& blocks) {
    return "ZOLVAP11\nTITLE\nComputeEIOnly line\n\n\n\n\nOPTIONS\nUnits USCS\n" + eionly_line +
           "NumberPileIncrements\n60\nIterationsLimit\n200\nMaxDeflectionLimit\n100\nConvergenceTolerance\n1E-5\n" +
           options + "END OPTIONS\n" + blocks;
}

const char* const Sand = "SOIL LAYERS\n1\n7 0 50\n60 35 0\n60 35 0\n";

// A drilled shaft, 30 in across, 40 ft long, six 1 in bars: its bending
// stiffness comes only from its moment-curvature curves.
const char* const Shaft_Section =
    "SECTIONS\n1\n1\n1\n40\n0\n30\n4000\n0.75\nUse default concrete tensile strength\n"
    "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\nRebar in circle\n"
    "60000\n29000000\n6\n1\n0\n1.0\n1.0\n3\n0\nUnconfined Section\nDo not Compute ElastoPlastic Moment Curvature\n"
    "Adjust Softening of Moment Curvature\n";

// A steel pipe, 16 in by 0.375 in, 40 ft long, pushed over at 100 kips of
// thrust to 4 in of head deflection, far past its plastic moment.
const char* const Pipe_Pushover_Blocks =
    "SECTIONS\n1\n1\n4\n40\n0\n16\n0.375\n36000\n29000000\nCompute ElastoPlastic Moment Curvature\n"
    "SOIL LAYERS\n1\n7 0 50\n60 35 0\n60 35 0\nLOADING\n0\n"
    "PILE PUSHOVER ANALYSIS  DATA\n1\n1\n4\n4.0\n0.5\n0\n100000.0\nEND\n";

// The 24 in by 0.5 in pipe as an elastic section, with `more` sections after it.
std::string elastic_pipe_sections(int count, double length, const std::string& more = "") {
    return "SECTIONS\n" + std::to_string(count) + "\n1\n11\n" + std::to_string(length) +
           "\n3\n29000000\n24\n24\n0.5\n0.5\n36.9137\n36.9137\n2549.35\n2549.35\n" + more;
}

// The same pipe as an elastic-plastic section of plastic moment 750 in-kips:
// a 20 kip free-head shear passes it.
const char* const Elastic_Plastic_Section =
    "2\n12\n30\n0\n0\n3\n29000000\n750000\n750000\n24\n24\n0.5\n0.5\n36.9137\n36.9137\n2549.35\n2549.35\n";

const char* const Subgrade_And_Loads =
    "SOIL LAYERS\n1\n16 0 50\n62.4 50\n62.4 50\nLOADING\n2\n1 1 20000 0 0 1 1\n2 2 20000 0 0 1 1\n";

struct Nonlinear_Pile {
    const char* name;
    std::string options;  // beyond those every run sets
    std::string blocks;   // from SECTIONS on
    int section;          // the section the refusal names
};

std::vector<Nonlinear_Pile> nonlinear_piles() {
    return {
        // Without the line the shaft was solved with no bending stiffness:
        // its deflection was not a number and its cases had no solution.
        {"drilled shaft, load case", "", std::string(Shaft_Section) + Sand + "LOADING\n1\n1 1 40000 0 50000 1 1\nEND\n", 1},
        // Without the line the pipe was pushed over elastically: head moments
        // several times its capacity, no hinge, and a normal end.
        {"steel pipe, pushover", "ComputePushover YES\n", Pipe_Pushover_Blocks, 1},
        // Without the line the elastic-plastic section below an elastic one
        // never reached its plastic moment.
        {"elastic-plastic section below an elastic one", "",
         elastic_pipe_sections(2, 10.0, Elastic_Plastic_Section) + Subgrade_And_Loads + "END\n", 2},
    };
}

std::string problem_naming_section(int s) {
    return "          nonlinear pile section needs: the bending stiffness of pile section " + std::to_string(s) +
           " comes from moment-curvature curves.";
}

}  // namespace

TEST(ComputeEIOnlyLine, NonlinearPileWithoutTheLineIsRefusedNamingIt) {
    Temp_Dir dir;
    for (const Nonlinear_Pile& c : nonlinear_piles()) {
        SCOPED_TRACE(c.name);
        Run_Result r = Run_Input(input_file("", c.options, c.blocks));
        EXPECT_EQ(r.status, 136) << r.report;
        for (const std::string* out : {&r.report, &r.log}) {
            EXPECT_NE(out->find("**** Input Data Error No. 36 ****"), std::string::npos) << *out;
            EXPECT_NE(out->find("Problem:  The input data file does not set the option ComputeEIOnly in its OPTIONS "
                                "block, which a run with a"),
                      std::string::npos)
                << *out;
            EXPECT_NE(out->find(problem_naming_section(c.section)), std::string::npos) << *out;
            EXPECT_NE(out->find("Solution: Add the line ComputeEIOnly NO to the OPTIONS block"), std::string::npos);
        }
        EXPECT_NE(r.report.find("Zolva ended prematurely due to input error number INP00036"), std::string::npos);
        EXPECT_TRUE(Plot_Records(r.plot, "Line 10").empty()) << "nothing is solved";

        // The same pile with the line the refusal asks for is analysed with
        // the curves of its sections.
        Run_Result with_line = Run_Input(input_file("ComputeEIOnly NO\n", c.options, c.blocks));
        EXPECT_NE(with_line.status, 136) << with_line.report;
        EXPECT_EQ(with_line.report.find("Input Data Error"), std::string::npos) << with_line.report;
        EXPECT_NE(with_line.report.find("Computations of Nominal Moment Capacity and Nonlinear Bending Stiffness"),
                  std::string::npos);
    }
}

// With the line, the pushed pipe forms its hinge: no head moment passes the
// nominal capacity of its curve, which the run without the line exceeded
// several times over at a normal end.
TEST(ComputeEIOnlyLine, PushoverWithTheLineStaysWithinTheCapacity) {
    Temp_Dir dir;
    Run_Result r = Run_Input(input_file("ComputeEIOnly NO\n", "ComputePushover YES\n", Pipe_Pushover_Blocks));
    ASSERT_EQ(r.status, 0) << r.log;
    auto capacity = Plot_Records(r.plot, "Line 4acde");
    ASSERT_EQ(capacity.size(), 1u);
    const double nominal = capacity[0][2] * 1000.0;  // in-kips to in-lbs
    auto steps = Plot_Records(r.plot, "Line 17:");
    ASSERT_EQ(steps.size(), 4u);
    for (const auto& step : steps) EXPECT_LE(step[4], nominal * 1.0001);
    EXPECT_NE(r.report.find("P.Hinge"), std::string::npos);
}

// An elastic pile reads no curves: without the line it gives, case by case
// and step by step, the numbers of the same pile with the line.
TEST(ComputeEIOnlyLine, ElasticPileWithoutTheLineKeepsItsAnswer) {
    Temp_Dir dir;
    const std::string blocks = elastic_pipe_sections(1, 40.0) + Subgrade_And_Loads +
                               "PILE PUSHOVER ANALYSIS  DATA\n1\n1\n4\n4.0\n0.5\n0\n100000.0\nEND\n";
    Run_Result without = Run_Input(input_file("", "ComputePushover YES\n", blocks));
    Run_Result with_line = Run_Input(input_file("ComputeEIOnly NO\n", "ComputePushover YES\n", blocks));
    ASSERT_EQ(without.status, 0) << without.report;
    EXPECT_EQ(with_line.status, 0);
    EXPECT_EQ(without.report.find("Input Data Error"), std::string::npos);
    for (const char* tag : {"Line 10", "Line 17:"}) {
        SCOPED_TRACE(tag);
        auto a = Plot_Records(without.plot, tag);
        auto b = Plot_Records(with_line.plot, tag);
        EXPECT_FALSE(a.empty());
        EXPECT_EQ(a, b);
    }
}

// A run that asks for bending properties only still runs its sections.
TEST(ComputeEIOnlyLine, BendingPropertiesOnlyRunIsUnchanged) {
    Temp_Dir dir;
    Run_Result r = Run_Input(input_file("ComputeEIOnly YES\n", "",
                                        std::string(Shaft_Section) + Sand + "AXIAL THRUST LOADS\n1\n1 0\nEND\n"));
    EXPECT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(r.report.find("Input Data Error"), std::string::npos);
    EXPECT_NE(r.report.find("The analysis ended normally. "), std::string::npos);
    EXPECT_NE(r.log.find("Completed computing nonlinear bending stiffness of EI only section 1"), std::string::npos);
    EXPECT_EQ(Plot_Records(r.plot, "Line 4acde").size(), 1u);  // the curve of its thrust
}
