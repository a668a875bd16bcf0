// The example input data files read without error into the expected tables,
// and a bad input file run through RUR ends with its input error status.
#include <gtest/gtest.h>

#include <string>

#include "common/model/load_tables.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/model/soil_tables.h"
#include "test_input_support.h"
#include "zolva.h"

using namespace zolva;
using zolva_test::Run_Reader;

namespace {

// The example file without its marker line (Run_Reader supplies it).
std::string example_body(const char* name) {
    std::string text = zolva_test::Read_File(std::string(ZOLVA_SOURCE_DIR) + "/examples/" + name);
    EXPECT_EQ(text.substr(0, 9), "ZOLVAP11\n") << name;
    return text.substr(text.find('\n') + 1);
}

TEST(InputExamples, ExamplesReadIntoTheirTables) {
    struct Example {
        const char* name;
        int units;
        int soil_code;
        double pile_length;
        double layer_bottom;
        double shear;
    };
    const Example examples[] = {
        {"pipe_elastic_subgrade_uscs.in", 1, 16, 60, 70, 20000},
        {"pipe_soft_clay_uscs.in", 1, 1, 60, 70, 20000},
        {"pipe_api_sand_uscs.in", 1, 7, 60, 70, 20000},
        {"pipe_elastic_subgrade_si.in", 2, 16, 18.288, 21.336, 88.96443},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(e.name);
        auto r = Run_Reader(example_body(e.name));
        ASSERT_EQ(r.code, 0) << r.report << r.message;
        EXPECT_EQ(iunits, e.units);
        EXPECT_EQ(i_Analysis_Type, i_Analysis_Type_Conventional);
        EXPECT_EQ(NumberPileIncrements, 100);
        EXPECT_EQ(i_Number_of_Sections, 1);
        EXPECT_EQ(Pile_Section(1).i_Section_Type, Type_Elastic);
        EXPECT_NEAR(PileLength, e.pile_length, 1e-12);
        EXPECT_EQ(i_Number_of_Layers, 1);
        EXPECT_EQ(i_SoilLayer_py_Type(1), e.soil_code);
        EXPECT_DOUBLE_EQ(XLayerBottom(1), e.layer_bottom);
        EXPECT_EQ(i_Number_of_Load_Cases, 2);
        EXPECT_EQ(i_Load_BC_Type(2), 2);
        EXPECT_DOUBLE_EQ(Load_Head_Value1(1), e.shear);
        EXPECT_TRUE(b_Analyze_Load_Case(2));
        EXPECT_FALSE(b_Compute_Ytop_vs_Length(1));
    }
    // The SI example is the US customary one in other units: same EI once
    // both are in consistent units (lb-in^2 against kN-m^2).
    Run_Reader(example_body("pipe_elastic_subgrade_si.in"));
    const double ei_si = Pile_Section(1).Sect_Elastic_Modulus * Pile_Section(1).Sect_Top_Inertia;  // kN-m^2
    Run_Reader(example_body("pipe_elastic_subgrade_uscs.in"));
    const double ei_uscs = Pile_Section(1).Sect_Elastic_Modulus * Pile_Section(1).Sect_Top_Inertia;  // lb-in^2
    EXPECT_NEAR(ei_si, ei_uscs * 4.4482216152605e-3 * 0.0254 * 0.0254, 1e-5 * ei_si);
}

// A run through the library entry: the input error ends the run with 100 + n.
TEST(InputExamples, RunThroughRURStopsOnAnInputError) {
    zolva_test::Temp_Dir dir;
    // A complete set of options and then no closing END line.
    const zolva_test::Run_Result r = zolva_test::Run_Input("ZOLVAP11\n" + zolva_test::Options_Block());
    EXPECT_EQ(r.status, 134);
    EXPECT_NE(r.report.find("**** Input Data Error No. 34 ****"), std::string::npos) << r.report;
    EXPECT_NE(r.report.find("INP00034"), std::string::npos) << r.report;
    EXPECT_NE(r.log.find("**** Input Data Error No. 34 ****"), std::string::npos) << r.log;
}

}  // namespace
