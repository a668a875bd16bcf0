// The set-up of an analysis as the analyses after the load cases call it:
// what it hands the iteration (the thrust level and the thrust in the unit of
// the thrust list), the run-message line it writes once the nodes and loads
// are placed, and the internal error that stops an analysis whose level is
// not the level of its own thrust (which no input can cause, so it is forced
// here through the load rule).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/model/load_tables.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "engine/analysis_setup.h"
#include "engine/nodal_ei.h"
#include "engine/running_analysis.h"
#include "section/thrust_list.h"
#include "test_support.h"

using namespace zolva_test;

namespace {

// The 42 in shaft of the cycling fixtures: one load case, deflection and
// slope at the head, a thrust of 692721.18 lb (692.72 kips), sections with
// moment-EI-curvature tables.
std::string Shaft_With_Thrust() {
    return Read_File(std::string(ZOLVA_SOURCE_DIR) + "/tests/fixtures/cycling/shaft42_cycle_of_four.in");
}

struct Set_Up_Outcome {
    zolva::Analysis_Start start;
    int error_code;
    std::string log;
};

// Load case 1's set-up with the rule and start line given, its run messages
// caught.
Set_Up_Outcome Set_Up_Case_1(const zolva::Analysis_Load_Rule& rule, const zolva::Analysis_Start_Line& line) {
    std::FILE *report = nullptr, *plot = nullptr, *message = nullptr;
    Open_Stream_Files(report, plot, message);
    zolva::i_Error_Code = 0;
    zolva::Set_Head_Conditions_From_Case_Tables(1);
    Set_Up_Outcome out{zolva::Set_Up_Analysis(rule, line), zolva::i_Error_Code, ""};
    Detach_Streams();
    out.log = Read_Temp_File(message);
    Close_Stream_Files(report, plot, message);
    zolva::i_Error_Code = 0;
    return out;
}

TEST(AnalysisSetUp, HandsTheIterationTheThrustOfItsOwnLevelInKipsAndWritesItsLine) {
    Temp_Dir dir;
    const Run_Result r = Run_Input(Shaft_With_Thrust());
    ASSERT_EQ(r.status, 0) << r.log;
    ASSERT_TRUE(zolva::Section_Tables_Built());

    const zolva::Analysis_Load_Rule rule = zolva::fn_Load_Rule_Of_Case(1);
    const int own = zolva::fn_Thrust_Level_Of(zolva::Thrust_Owner::Load_Case, 1);
    ASSERT_GE(own, 1);
    EXPECT_EQ(rule.thrust_level, own);

    const Set_Up_Outcome s = Set_Up_Case_1(
        rule, {.text = "Set-up of case ", .number = 1, .more = ", trial length ", .more_number = 12});
    EXPECT_TRUE(s.start.ok);
    EXPECT_EQ(s.error_code, 0);
    EXPECT_EQ(s.start.thrust_level, own);
    // Pounds of the case tables to kips of the thrust list, the thrust of the level.
    EXPECT_NEAR(s.start.thrust, 692.7211801165495, 1e-12);
    EXPECT_EQ(zolva::MEI_Thrust_List(own), s.start.thrust);
    EXPECT_EQ(s.log, "Set-up of case 1, trial length 12\n");

    // No line without a text.
    EXPECT_EQ(Set_Up_Case_1(rule, {}).log, "");
}

TEST(AnalysisSetUp, StopsAnAnalysisWhoseLevelIsNotItsOwnThrust) {
    Temp_Dir dir;
    const Run_Result r = Run_Input(Shaft_With_Thrust());
    ASSERT_EQ(r.status, 0) << r.log;
    const int own = zolva::fn_Thrust_Level_Of(zolva::Thrust_Owner::Load_Case, 1);
    ASSERT_GE(own, 1);

    // A level past the list, and, when the list holds another thrust, a level
    // of another thrust: both would read curves that are not the analysis's.
    std::vector<int> wrong = {zolva::i_Num_MEI_Thrusts + 1, 0};
    for (int t = 1; t <= zolva::i_Num_MEI_Thrusts; ++t)
        if (zolva::MEI_Thrust_List(t) != zolva::MEI_Thrust_List(own)) wrong.push_back(t);
    for (int level : wrong) {
        SCOPED_TRACE("level " + std::to_string(level));
        zolva::Analysis_Load_Rule rule = zolva::fn_Load_Rule_Of_Case(1);
        rule.thrust_level = level;
        // Named by the analysis that runs.
        zolva::Set_Running_Analysis(zolva::Running_Analysis::Load_Case, 1);
        const Set_Up_Outcome s = Set_Up_Case_1(rule, {.text = "Set-up of case ", .number = 1});
        EXPECT_FALSE(s.start.ok);
        EXPECT_EQ(s.error_code, 99);
        EXPECT_EQ(s.log, "Set-up of case 1\n\nInternal error: the axial thrust of load case no. 1 is not its level " +
                             std::to_string(level) + " of the thrust list.\n\n");
    }
    zolva::Set_Running_Analysis(zolva::Running_Analysis::None, 0);
}

}  // namespace
