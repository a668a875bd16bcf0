// The soil-code dispatch and the two models without a curve law: the secant
// moduli of the elastic subgrade and of the user-input curves, the
// group-action multipliers, the rock bookkeeping, the layers that keep their
// modulus and the codes without a model in this build.

#include <gtest/gtest.h>

#include <limits>

#include "tests/test_soil_support.h"

namespace zolva {
namespace {

using namespace soil_test;

class PYDriver : public ::testing::Test {
protected:
    Captured_Streams streams;
    void SetUp() override { Reset_Soil_State(12.0); }
};

TEST_F(PYDriver, ElasticSubgradeGivesKhTimesWidthFromTheFirstSolve) {
    Add_Layer(ElastSG, 0, 120);
    Add_Layer(ElastSG, 120, 240);
    Set_Prop(ProfEsSubgrade, 1, 50, 50);
    Set_Prop(ProfEsSubgrade, 2, 100, 300);
    Set_Nodes(40, 240);  // nodes every 6 in
    Assign_Nodes_To_Layers();
    Compute_PY_Curves_At_Nodes();
    ASSERT_EQ(i_Error_Code, 0);
    EXPECT_DOUBLE_EQ(Es_Node(11), 50 * 12.0);   // 60 in
    EXPECT_DOUBLE_EQ(Es_Node(31), 200 * 12.0);  // 180 in, deflection 0
    EXPECT_DOUBLE_EQ(Es_Node(21), 100 * 12.0);  // 120 in: the lower layer's top
    // The modulus does not depend on the deflection.
    for (int i = 1; i <= Num_Nodes; ++i) Y_Node(i) = 0.37 * i;
    Compute_PY_Curves_At_Nodes();
    EXPECT_DOUBLE_EQ(Es_Node(31), 200 * 12.0);
}

TEST_F(PYDriver, MultipliersScaleTheSecantModulus) {
    Add_Layer(ElastSG, 0, 240);
    Set_Prop(ProfEsSubgrade, 1, 100, 100);
    Set_Nodes(40, 240);
    Assign_Nodes_To_Layers();
    b_UsePYModifiers = true;
    i_Num_PY_Modifier_Rows = 2;
    XPYMod(1) = 0;
    XPYMod(2) = 120;
    PMult(1) = 1.0;
    PMult(2) = 0.5;
    YMult(1) = 1.0;
    YMult(2) = 2.0;
    Compute_PY_Curves_At_Nodes();
    EXPECT_DOUBLE_EQ(Es_Node(11), 0.75 * 1200 / 1.5);  // 60 in: pm 0.75, ym 1.5
    EXPECT_DOUBLE_EQ(Es_Node(21), 0.5 * 1200 / 2.0);   // 120 in
    EXPECT_DOUBLE_EQ(Es_Node(23), 1200.0);             // 132 in: below the table
}

struct Multiplier_Case {
    const char* what;
    int rows;
    double depth[3], pm[3], ym[3];
    double x;
    double expected_pm, expected_ym;
};

TEST(PYMultipliers, LookupsFollowTheModificationTable) {
    const Multiplier_Case cases[] = {
        {"interpolated", 2, {0, 120}, {1.0, 0.5}, {1, 1}, 60, 0.75, 1.0},
        {"below the table", 2, {0, 120}, {1.0, 0.5}, {1, 1}, 130, 1.0, 1.0},
        {"two rows at one depth: the lower wins", 2, {60, 60}, {0.8, 0.6}, {1.5, 2.5}, 60, 0.6, 2.5},
        {"the last two rows at one depth", 3, {0, 60, 60}, {1.0, 0.8, 0.6}, {1, 1.5, 2.5}, 60, 0.6, 2.5},
        {"two rows at one depth inside the table", 3, {0, 60, 60, }, {1.0, 0.8, 0.6}, {1, 1.5, 2.5}, 30, 0.9, 1.25},
        {"one row at its depth", 1, {24}, {0.7}, {3}, 24, 0.7, 1.0},
        {"one row elsewhere", 1, {24}, {0.7}, {3}, 30, 1.0, 1.0},
        {"above the first row", 2, {24, 48}, {0.7, 0.5}, {3, 2}, 12, 1.0, 1.0},
    };
    for (const auto& c : cases) {
        b_UsePYModifiers = true;
        i_Num_PY_Modifier_Rows = c.rows;
        for (int r = 1; r <= c.rows; ++r) {
            XPYMod(r) = c.depth[r - 1];
            PMult(r) = c.pm[r - 1];
            YMult(r) = c.ym[r - 1];
        }
        double x = c.x;
        EXPECT_DOUBLE_EQ(fn_p_Multiplier_at_Depth_X(x), c.expected_pm) << c.what;
        EXPECT_DOUBLE_EQ(fn_y_Multiplier_at_Depth_X(x), c.expected_ym) << c.what;
    }
    b_UsePYModifiers = false;
    double x = 60;
    EXPECT_DOUBLE_EQ(fn_p_Multiplier_at_Depth_X(x), 1.0);
    i_Num_PY_Modifier_Rows = 0;
}

TEST_F(PYDriver, FrozenSoilKeepsTheStartingModulusAndNotANumberIsReset) {
    Add_Layer(FrzSoil, 0, 240);
    Set_Nodes(40, 240);
    Assign_Nodes_To_Layers();
    for (int i = 1; i <= Num_Nodes; ++i) Es_Node(i) = 50000.0;
    Es_Node(7) = std::numeric_limits<double>::quiet_NaN();
    Compute_PY_Curves_At_Nodes();
    EXPECT_EQ(i_Error_Code, 0);
    EXPECT_DOUBLE_EQ(Es_Node(6), 50000.0);
    EXPECT_DOUBLE_EQ(Es_Node(7), 0.0);
}

TEST_F(PYDriver, ASoilIndexOutsideTheCodeTableIsARuntimeError) {
    Add_Layer(ElastSG, 0, 240);
    i_SoilLayer_py_Type(1) = 31;
    Set_Nodes(40, 240);
    Assign_Nodes_To_Layers();
    Compute_PY_Curves_At_Nodes();
    EXPECT_EQ(i_Error_Code, 276);
}

TEST_F(PYDriver, RockTypeLayersMarkTheLayersDispatchedAfterThem) {
    Add_Layer(ElastSG, 0, 60);
    Add_Layer(FrzSoil, 60, 120);
    Add_Layer(ElastSG, 120, 240);
    Set_Prop(ProfEsSubgrade, 1, 100, 100);
    Set_Prop(ProfEsSubgrade, 3, 100, 100);
    Set_Nodes(40, 240);
    Assign_Nodes_To_Layers();
    Compute_PY_Curves_At_Nodes();
    ASSERT_EQ(i_Error_Code, 0);
    EXPECT_FALSE(b_Below_Rock_Layer(1));  // the first rock-type layer is not marked
    EXPECT_FALSE(b_Below_Rock_Layer(2));  // a layer without a model is not counted
    EXPECT_TRUE(b_Below_Rock_Layer(3));
    EXPECT_EQ(i_Rock_Layers_Above, 2);
}

TEST_F(PYDriver, UserCurveLayersAreNeitherMarkedNorCountedAsRock) {
    Add_Layer(ElastSG, 0, 60);
    Add_Layer(UserPY, 60, 120);
    Add_Layer(ElastSG, 120, 240);
    Set_Prop(ProfEsSubgrade, 1, 100, 100);
    Set_Prop(ProfEsSubgrade, 3, 100, 100);
    for (int c : {3, 4}) {
        User_PY_Num_Points(c) = 2;
        User_PY_Curve_Y(1, c) = 0.0;
        User_PY_Curve_P(1, c) = 0.0;
        User_PY_Curve_Y(2, c) = 1.0;
        User_PY_Curve_P(2, c) = 100.0;
    }
    Set_Nodes(40, 240);
    Assign_Nodes_To_Layers();
    Compute_PY_Curves_At_Nodes();
    ASSERT_EQ(i_Error_Code, 0);
    EXPECT_FALSE(b_Below_Rock_Layer(2));  // the user curves below the first rock-type layer
    EXPECT_TRUE(b_Below_Rock_Layer(3));
    EXPECT_EQ(i_Rock_Layers_Above, 2);
}

// ---- User-input curves ----------------------------------------------------------

// Curve c from points (y, p).
void Set_User_Curve(int c, std::initializer_list<Plot_Point> points) {
    int r = 0;
    for (const auto& pt : points) {
        ++r;
        User_PY_Curve_Y(r, c) = pt.y;
        User_PY_Curve_P(r, c) = pt.p;
    }
    User_PY_Num_Points(c) = r;
}

class PYUserCurves : public PYDriver {
protected:
    void SetUp() override {
        PYDriver::SetUp();
        Add_Layer(UserPY, 0, 120);
        Set_User_Curve(1, {{0, 0}, {0.1, 100}, {1.0, 400}});
        Set_User_Curve(2, {{0, 0}, {0.1, 300}, {1.0, 800}});
        Set_Nodes(40, 240);
        Assign_Nodes_To_Layers();
    }
};

TEST_F(PYUserCurves, ResistanceIsInterpolatedByDepthBetweenTheCurves) {
    for (int i = 1; i <= Num_Nodes; ++i) Y_Node(i) = 0.55;
    Compute_PY_Curves_At_Nodes();
    ASSERT_EQ(i_Error_Code, 0);
    EXPECT_DOUBLE_EQ(Es_Node(1) * 0.55, 250.0);                     // top curve
    EXPECT_DOUBLE_EQ(Es_Node(21) * 0.55, 550.0);                    // bottom curve (120 in)
    EXPECT_NEAR(Es_Node(11) * 0.55, (250.0 + 550.0) / 2, 1e-12);   // midway
    // Below the bottom curve (the layer takes the nodes down to the tip) the
    // bottom curve holds.
    EXPECT_NEAR(Es_Node(41) * 0.55, 550.0, 1e-12);
    // Beyond the last point the curves stay at their last resistance.
    for (int i = 1; i <= Num_Nodes; ++i) Y_Node(i) = 4.0;
    Compute_PY_Curves_At_Nodes();
    EXPECT_NEAR(Es_Node(11), 600.0 / 4.0, 1e-12);
}

TEST_F(PYUserCurves, ZeroDeflectionTakesTheInitialSlopeOfTheCurveInForce) {
    Compute_PY_Curves_At_Nodes();
    EXPECT_DOUBLE_EQ(Es_Node(1), 1000.0);
    EXPECT_DOUBLE_EQ(Es_Node(21), 3000.0);
    b_UsePYModifiers = true;
    i_Num_PY_Modifier_Rows = 2;
    XPYMod(1) = 0;
    XPYMod(2) = 240;
    PMult(1) = PMult(2) = 0.5;
    YMult(1) = YMult(2) = 2.0;
    Compute_PY_Curves_At_Nodes();
    // Continuous with the modulus of the curve 0.5 p(y/2) just above y = 0.
    EXPECT_DOUBLE_EQ(Es_Node(1), 0.5 * 1000.0 / 2.0);
    Y_Node(1) = 1e-6;
    Compute_PY_Curves_At_Nodes();
    EXPECT_NEAR(Es_Node(1), 0.5 * 1000.0 / 2.0, 1e-9);
}

TEST_F(PYUserCurves, ABatteredPileKeepsTheResistanceOfItsLayer) {
    PileBatter = 0.5;  // about 28.6 degrees
    Set_Nodes(40, 240);
    Assign_Nodes_To_Layers();
    for (int i = 1; i <= Num_Nodes; ++i) Y_Node(i) = 0.55;
    Compute_PY_Curves_At_Nodes();
    // Node 25 lies 144 in along the pile, 126.4 in deep: below the bottom
    // curve's depth along the pile as well as in depth, it keeps the bottom curve.
    EXPECT_NEAR(Es_Node(25) * 0.55, 550.0, 1e-9);
    // Node 21 lies 120 in along the pile but 105.3 in deep: interpolated by depth.
    const double f = Depth_Node(21) / 120.0;
    EXPECT_NEAR(Es_Node(21) * 0.55, 250.0 + f * 300.0, 1e-9);
}

TEST_F(PYUserCurves, ACurveThatCannotBeReadOffIsAnInputError) {
    Set_User_Curve(2, {{0, 0}, {0, 300}});
    Compute_PY_Curves_At_Nodes();
    EXPECT_EQ(i_Error_Code, 169);
    EXPECT_NE(streams.report().find("user-input p-y curve at the bottom of soil layer 1 has 2 points"),
              std::string::npos);
}

TEST(PYUserCurveLookup, PointsOfOneCurve) {
    Set_User_Curve(5, {{0.1, 50}, {0.2, 80}, {0.4, 100}});
    int c = 5;
    const double cases[][2] = {{0.1, 50}, {0.15, 65}, {0.3, 90}, {0.4, 100}, {2.0, 100}, {0.05, 25}, {0.0, 0}};
    for (const auto& k : cases) {
        double y = k[0];
        EXPECT_DOUBLE_EQ(fn_User_PY_p_at_y(y, c), k[1]) << y;
    }
}

}  // namespace
}  // namespace zolva

namespace zolva {
namespace {

using namespace soil_test;

// Prints the curve of the single layer at the given depth; returns the Line 8 points.
std::vector<Plot_Point> Print_One(Captured_Streams& streams, double depth, int mode) {
    i_Num_PY_Output_Depths = 1;
    PYOutputDepthRec(1).Depth = depth;
    ib_PrintPYCurves = 1;
    Compute_PY_Curves_At_Output_Depths(mode);
    ib_PrintPYCurves = 0;
    return Line8_Points(streams.plot());
}

TEST(PYPrintedCurves, ElasticSubgradeCurveAndItsExtension) {
    Reset_Soil_State(12.0);
    Captured_Streams streams;
    Add_Layer(ElastSG, 0, 240);
    Set_Prop(ProfEsSubgrade, 1, 100, 300);
    Set_Nodes(40, 240);
    Assign_Nodes_To_Layers();
    auto pts = Print_One(streams, 120.0, 0);
    ASSERT_EQ(pts.size(), 17u);
    for (int k = 0; k < 17; ++k) {
        EXPECT_NEAR(pts[std::size_t(k)].y, 0.15 * k, 1e-9) << k;
        EXPECT_NEAR(pts[std::size_t(k)].p, 200.0 * 12.0 * 0.15 * k, 1e-4) << k;
    }
    const std::string r = streams.report();
    EXPECT_NE(r.find("p-y Curve for Elastic Subgrade"), std::string::npos);
    EXPECT_NE(streams.plot().find("Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. 1"),
              std::string::npos);

    // Extended to a computed deflection of 4.8 in at that depth (node 21).
    Captured_Streams again;
    Max_Abs_Y_Node.fill(0.0);
    Max_Abs_Y_Node(21) = 4.8;
    ExtendPYCurvesMaximumDisp = 1;
    pts = Print_One(again, 120.0, 2);
    ExtendPYCurvesMaximumDisp = 0;
    ASSERT_EQ(pts.size(), 17u);
    for (int k = 0; k < 17; ++k) EXPECT_NEAR(pts[std::size_t(k)].y, 0.3 * k, 1e-9) << k;
    EXPECT_DOUBLE_EQ(YMaxPYOutput(1), 4.8);

    // On a battered pile the deflection is taken at the node that lies at the
    // output depth, 120 in along the pile for a depth of 120 cos(batter).
    Captured_Streams battered;
    PileBatter = 0.5;
    Set_Nodes(40, 240);
    Assign_Nodes_To_Layers();
    ExtendPYCurvesMaximumDisp = 1;
    Print_One(battered, 120.0 * std::cos(0.5), 2);
    ExtendPYCurvesMaximumDisp = 0;
    EXPECT_NEAR(YMaxPYOutput(1), 4.8, 1e-12);
    PileBatter = 0.0;
}

TEST(PYPrintedCurves, UserCurveGridAndCheckOnlyPass) {
    Reset_Soil_State(24.0);
    Captured_Streams streams;
    Add_Layer(UserPY, 0, 240);
    Set_User_Curve(1, {{0, 0}, {0.1, 100}, {3.0, 400}});
    Set_User_Curve(2, {{0, 0}, {0.1, 100}, {3.0, 400}});
    Set_Nodes(40, 240);
    Assign_Nodes_To_Layers();
    // Mode 1 only places the depths: nothing is written.
    Print_One(streams, 60.0, 1);
    EXPECT_TRUE(streams.plot().empty());
    EXPECT_TRUE(streams.report().empty());
    Set_Nodes(40, 240);
    Assign_Nodes_To_Layers();
    const auto pts = Print_One(streams, 60.0, 0);
    const double grid[17] = {0, 0.0048, 0.03, 0.06, 0.09, 0.12, 0.15, 0.18, 0.21, 0.24, 0.27, 0.3, 0.33, 0.36,
                             0.96, 1.8, 2.4};
    ASSERT_EQ(pts.size(), 17u);
    for (int k = 0; k < 17; ++k) {
        EXPECT_NEAR(pts[std::size_t(k)].y, grid[k], 1e-9) << k;
        double y = grid[k];
        int c = 1;
        EXPECT_NEAR(pts[std::size_t(k)].p, fn_User_PY_p_at_y(y, c), 1e-6 * (1 + pts[std::size_t(k)].p)) << k;
    }
    EXPECT_NE(streams.report().find("p-y Curve Computed by Interpolation Between User-input Curves"),
              std::string::npos);
}

}  // namespace
}  // namespace zolva
