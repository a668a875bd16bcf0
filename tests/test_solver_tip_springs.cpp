// Piles with springs at the tip, run whole: a tip spring stiffer than the end
// of the pile itself, which a tip force lagging one solve behind its
// deflection swings about without end, converges to the pile's solution, and
// curves that converged with the lagged force keep their answer. The figures
// of the stiff springs come from an independent solve of the same difference
// equations in 40-digit arithmetic; those of the soft curves from the engine
// before the springs entered the tip rows (within its tolerance of 1e-5 in).
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "test_support.h"

namespace {

using zolva_test::Plot_Records;
using zolva_test::Read_File;
using zolva_test::Run_Input;
using zolva_test::Run_Result;
using zolva_test::Temp_Dir;

std::string Fixture(const std::string& name) {
    return Read_File(std::string(ZOLVA_SOURCE_DIR) + "/tests/fixtures/solver_cases/" + name);
}

struct Tip_Case {
    const char* file;
    double head_y;      // pile-head deflection (in)
    double tip_value;   // the tip quantity checked
    int tip_column;     // its column in the node record: 1 deflection, 3 moment, 4 shear
    double tolerance;   // relative, of the tip quantity (the head deflection within 1e-4)
};

// The 24 in pipe, 40 ft long in a subgrade of 50 pci under a head shear of
// 20 kips: a tip moment spring of 1e10 in-lb/rad (about 17 times E I beta), a
// tip shear spring of 1e5 lb/in (about 1.3 times k / (2 beta)), and soft
// curves of both.
TEST(SolverTipSprings, StiffSpringsConvergeToThePilesSolutionAndSoftCurvesKeepTheirAnswer) {
    const Tip_Case cases[] = {
        {"tip_moment_stiff.in", 0.26576, -66309.0, 3, 1e-4},
        {"tip_shear_stiff.in", 0.266147, -6.74e-4, 1, 1e-3},  // a figure of three digits
        {"tip_soft_curves.in", 0.26610157, -8107.1149, 3, 1e-4},
        {"tip_soft_curves.in", 0.26610157, -41.687692, 4, 1e-3},
    };
    Temp_Dir dir;
    for (const Tip_Case& c : cases) {
        SCOPED_TRACE(c.file);
        Run_Result r = Run_Input(Fixture(c.file));
        ASSERT_EQ(r.status, 0) << r.log;
        auto nodes = Plot_Records(r.plot, "Line 10(");
        ASSERT_EQ(nodes.size(), 101u);
        EXPECT_NEAR(nodes.front()[1], c.head_y, 1e-4 * c.head_y);
        EXPECT_NEAR(nodes.back()[c.tip_column], c.tip_value, c.tolerance * std::fabs(c.tip_value));
        // The solved pile is in equilibrium with the tip forces it carries.
        EXPECT_NE(r.report.find("Output Verification: Computed forces and moments are within specified convergence"),
                  std::string::npos);
    }
}

// The tip shear spring of 1e5 lb/in carries its own tip deflection: the
// shear of the tip node is the spring's force there.
TEST(SolverTipSprings, TipShearIsTheSpringsForceAtTheSolvedTipDeflection) {
    Temp_Dir dir;
    Run_Result r = Run_Input(Fixture("tip_shear_stiff.in"));
    ASSERT_EQ(r.status, 0) << r.log;
    auto nodes = Plot_Records(r.plot, "Line 10(");
    ASSERT_EQ(nodes.size(), 101u);
    const double y_tip = nodes.back()[1], v_tip = nodes.back()[4];
    EXPECT_NEAR(v_tip, 1e5 * y_tip, 1e-5 * std::fabs(v_tip));
}

}  // namespace
