// The example input data files read without error into the expected tables,
// and a bad input file run through RUR ends with its input error status.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/model/load_tables.h"
#include "engine/model/run_state.h"
#include "engine/model/section_tables.h"
#include "engine/model/soil_tables.h"
#include "zolva.h"
#include "test_input_support.h"

using namespace zolva;
using zolva_test::Run_Reader;

namespace {

std::string file_text(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The example file without its marker line (Run_Reader supplies it).
std::string example_body(const char* name) {
    std::string text = file_text(std::string(ZOLVA_SOURCE_DIR) + "/examples/" + name);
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
    char dir_template[] = "/tmp/zolva_input_XXXXXX";
    ASSERT_NE(mkdtemp(dir_template), nullptr);
    char previous[4096];
    ASSERT_NE(getcwd(previous, sizeof previous), nullptr);
    ASSERT_EQ(chdir(dir_template), 0);
    {
        std::ofstream("NAMES.DAT") << "bad.in\nbad.rpt\nbad.plt\nbad.run\n";
        // A complete set of options and then no closing END line.
        std::ofstream("bad.in") << "ZOLVAP11\n" << zolva_test::Options_Block();
    }
    const int status = RUR(11007, 1, 0);
    const std::string report = file_text("bad.rpt");
    const std::string message = file_text("bad.run");
    ASSERT_EQ(chdir(previous), 0);
    EXPECT_EQ(status, 134);
    EXPECT_NE(report.find("**** Input Data Error No. 34 ****"), std::string::npos) << report;
    EXPECT_NE(report.find("INP00034"), std::string::npos) << report;
    EXPECT_NE(message.find("**** Input Data Error No. 34 ****"), std::string::npos) << message;
    std::filesystem::remove_all(dir_template);
}

}  // namespace
