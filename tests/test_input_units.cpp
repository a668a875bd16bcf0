// Conversion of the stored input to internal units: feet to inches, pounds per
// square foot to pounds per square inch, pounds per cubic foot to per cubic inch.
#include <gtest/gtest.h>

#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/model/soil_tables.h"
#include "input/input_reader.h"
#include "test_input_support.h"

using namespace zolva;
using zolva_test::Options_Block;
using zolva_test::Run_Reader;

namespace {

// A clay layer over a weak-rock layer, a soil movement, two sections' depths
// and the other depth tables, read (or set) in US customary units.
void read_uscs_model() {
    auto r = Run_Reader(Options_Block("USCS", "UseSoilMovement ONE\nPrintPYCurves YES\nUsePYModifiers YES\n") +
                        "SOIL LAYERS\n3\n1 0 10\n120 1440 0.01\n120 2880 0.01\n10 10 20\n130 1440 5e4 80 0.0005\n"
                        "130 1500 5e4 80 0.0005\n17 20 30\n100 2\n0 0\n1 100\n100 1\n0 0\n"
                        "SOIL MOVEMENTS\n2\n1 0 1.5\n2 10 0\n"
                        "GROUPEFF\n1\n1 15 0.5 1\n"
                        "DEPTHS OF PRINTED P-Y CURVES\n2\n1 5\n2 12.5\nEND\n");
    ASSERT_EQ(r.code, 0) << r.report;
    // The section tables as the sections reader leaves them for two sections of 30 and 40 feet.
    i_Number_of_Sections = 2;
    PileLength = 70;
    Pile_Section(1).Sect_Length = 30;
    Pile_Section(1).Sect_Top_Depth = 0;
    Pile_Section(1).Sect_Bottom_Depth = 30;
    Pile_Section(2).Sect_Length = 40;
    Pile_Section(2).Sect_Top_Depth = 30;
    Pile_Section(2).Sect_Bottom_Depth = 70;
    Prop_Point_Depth(1) = 0;
    Prop_Point_Depth(2) = 30;
    Prop_Point_Depth(3) = 30;
    Prop_Point_Depth(4) = 70;
    i_Num_Prop_Points = 0;
}

TEST(InputUnits, USCustomaryConversion) {
    read_uscs_model();
    b_Input_Units_Converted = false;
    Convert_Input_Units_USCS();
    EXPECT_TRUE(b_Input_Units_Converted);
    EXPECT_DOUBLE_EQ(PileLength, 840);
    EXPECT_DOUBLE_EQ(Pile_Section(2).Sect_Top_Depth, 360);
    EXPECT_DOUBLE_EQ(Pile_Section(2).Sect_Bottom_Depth, 840);
    EXPECT_DOUBLE_EQ(Pile_Section(2).Sect_Length, 480);
    EXPECT_DOUBLE_EQ(Prop_Point_Depth(2), 360);
    EXPECT_DOUBLE_EQ(Prop_Point_Depth(3), 360);
    EXPECT_DOUBLE_EQ(Prop_Point_Depth(4), 840);
    EXPECT_EQ(i_Num_Prop_Points, 4);
    EXPECT_DOUBLE_EQ(XLayerBottom(1), 120);
    EXPECT_DOUBLE_EQ(XLayerTop(2), 120);
    EXPECT_DOUBLE_EQ(ProfDepth(4), 240);
    EXPECT_DOUBLE_EQ(ProfGammaDepth(6), 360);
    EXPECT_DOUBLE_EQ(ProfCohesion(1), 10);      // 1440 psf
    EXPECT_DOUBLE_EQ(ProfCohesion(2), 20);
    EXPECT_DOUBLE_EQ(ProfCohesion(3), 1440);    // weak rock qu stays in psi
    EXPECT_DOUBLE_EQ(ProfCohesion(4), 1500);
    EXPECT_DOUBLE_EQ(ProfGamma(1), 120.0 / 1728.0);
    EXPECT_DOUBLE_EQ(Soil_Movement_Depth(2, 0), 120);
    EXPECT_DOUBLE_EQ(Soil_Movement_Value(1, 0), 1.5);
    EXPECT_DOUBLE_EQ(XPYMod(1), 180);
    EXPECT_DOUBLE_EQ(PYOutputDepthRec(2).Depth, 150);
    EXPECT_DOUBLE_EQ(User_PY_Curve_P(0, 5), 240);   // depth of the top curve of layer 3
    EXPECT_DOUBLE_EQ(User_PY_Curve_P(2, 5), 100);   // p itself is not converted
    EXPECT_DOUBLE_EQ(rd_Ground_Surface_Depth, 0);

    // A second call in the same run changes nothing.
    Convert_Input_Units_USCS();
    EXPECT_DOUBLE_EQ(PileLength, 840);
    EXPECT_DOUBLE_EQ(ProfCohesion(1), 10);
    Run_Reader(Options_Block("USCS", "UseSoilMovement NO\nPrintPYCurves NO\nUsePYModifiers NO\n") + "END\n");
}

TEST(InputUnits, SIInputIsLeftAsEntered) {
    auto r = Run_Reader(Options_Block("SI") + "SOIL LAYERS\n1\n1 1.5 10\n9 50 0.01\n9.5 60 0.01\nEND\n");
    ASSERT_EQ(r.code, 0) << r.report;
    PileLength = 20;
    b_Input_Units_Converted = true;  // as the run sequence sets it for SI input
    Convert_Input_Units_SI();
    Convert_Input_Units_USCS();
    EXPECT_DOUBLE_EQ(PileLength, 20);
    EXPECT_DOUBLE_EQ(XLayerBottom(1), 10);
    EXPECT_DOUBLE_EQ(ProfCohesion(2), 60);
    EXPECT_DOUBLE_EQ(ProfGamma(1), 9);
    EXPECT_DOUBLE_EQ(rd_Ground_Surface_Depth, 1.5);
    b_Input_Units_Converted = false;
    Convert_Input_Units_SI();
    EXPECT_TRUE(b_Input_Units_Converted);
    EXPECT_DOUBLE_EQ(XLayerBottom(1), 10);
}

}  // namespace
