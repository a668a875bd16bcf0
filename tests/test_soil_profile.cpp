// Soil properties by depth and the assignment of nodes to layers: the
// interface rules of the depth functions, their errors, the trapezoid means,
// and the node ranges of the layers.

#include <gtest/gtest.h>

#include "tests/test_soil_support.h"

namespace zolva {
namespace {

using namespace soil_test;

class SoilProfile : public ::testing::Test {
protected:
    Captured_Streams streams;
    void SetUp() override {
        Reset_Soil_State();
        PileLength = 1000.0;
        rd_Increment_Length = 1.0;
    }
};

// Two layers meeting at 100: the whole-profile lookups take the mean on the
// interface, the given value when the other is 0, and the upper layer's value
// at the pile tip.
struct Interface_Case {
    const char* what;
    double upper, lower;  // bottom of layer 1, top of layer 2
    double tip;           // pile length
    bool e50;             // look up epsilon-50 instead of the friction angle
    double expected;
};

TEST_F(SoilProfile, WholeProfileLookupsFollowTheInterfaceRules) {
    const Interface_Case cases[] = {
        {"phi mean", 30, 36, 1000, false, 33},
        {"phi lower not given", 30, 0, 1000, false, 30},
        {"phi upper not given", 0, 36, 1000, false, 36},
        {"phi at the tip", 30, 36, 100, false, 30},
        {"e50 lower 0 still averages", 0.01, 0, 1000, true, 0.005},
        {"e50 upper 0", 0, 0.02, 1000, true, 0.02},
        {"e50 at the tip", 0.01, 0.02, 100, true, 0.01},
    };
    for (const auto& c : cases) {
        Reset_Soil_State();
        Add_Layer(Sand, 0, 100);
        Add_Layer(Sand, 100, 200);
        Set_Prop(ProfPhi, 1, c.upper, c.upper);
        Set_Prop(ProfPhi, 2, c.lower, c.lower);
        Set_Prop(ProfE50, 1, c.upper, c.upper);
        Set_Prop(ProfE50, 2, c.lower, c.lower);
        PileLength = c.tip;
        double x = 100.0;
        const double v = c.e50 ? fn_E50_at_Depth_X(x) : fn_Phi_at_Depth_X(x);
        EXPECT_DOUBLE_EQ(v, c.expected) << c.what;
        EXPECT_EQ(i_Error_Code, 0) << c.what;
    }
}

TEST_F(SoilProfile, WholeProfileLookupsInterpolateAndReportDepthsBelowTheData) {
    Add_Layer(Sand, 0, 100);
    Set_Prop(ProfPhi, 1, 30, 40);
    Set_Prop(ProfJ, 1, 0.5, 0.25);
    double x = 25.0;
    EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(x), 32.5);
    EXPECT_DOUBLE_EQ(fn_J_at_Depth_X(x), 0.4375);
    x = 120.0;
    EXPECT_DOUBLE_EQ(fn_J_at_Depth_X(x), 0.0);
    EXPECT_EQ(i_Error_Code, 0);
    EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(x), 0.0);
    EXPECT_EQ(i_Error_Code, 104);
    const std::string r = streams.report();
    EXPECT_NE(r.find("**** Input Data Error No. 4 ****"), std::string::npos);
    EXPECT_NE(r.find("Problem:  The value for a pile station depth is 10.000 feet."), std::string::npos);
    EXPECT_NE(streams.messages().find("depth is 10.000 feet\n"), std::string::npos);
}

TEST_F(SoilProfile, RqdAcceptsItsBoundsAndRejectsValuesPastThem) {
    Add_Layer(WeakRock, 0, 100);
    Set_Prop(ProfRQD, 1, 100, 100);
    double x = 50.0;
    EXPECT_DOUBLE_EQ(fn_RQD_at_Depth_X(x), 100.0);
    EXPECT_EQ(i_Error_Code, 0);
    Set_Prop(ProfRQD, 1, 100.5, 100.5);
    EXPECT_DOUBLE_EQ(fn_RQD_at_Depth_X(x), 0.0);
    EXPECT_EQ(i_Error_Code, 149);
    i_Error_Code = 0;
    x = 150.0;
    fn_RQD_at_Depth_X(x);
    EXPECT_EQ(i_Error_Code, 131);
}

// fn_c on an interface of two layers, by the soil classes of the layers.
struct Strength_Case {
    const char* what;
    int upper_code, lower_code;
    double cu, cl;        // strength at the bottom of the upper and the top of the lower layer
    double tip;           // pile length
    double expected;
    int error;
};

TEST_F(SoilProfile, StrengthOnAnInterfaceFollowsTheSoilClasses) {
    const Strength_Case cases[] = {
        {"clay over clay", SoftClay, StfClyBW, 10, 20, 1000, 15, 0},
        {"clay over weak rock", SoftClay, WeakRock, 10, 100, 1000, 60, 0},
        {"weak rock over clay", WeakRock, SoftClay, 100, 10, 1000, 60, 0},
        {"sand over sand", Sand, Sand, 0, 0, 1000, 0, 0},
        {"sand over clay", Sand, SoftClay, 0, 10, 1000, 10, 0},
        {"clay over sand", SoftClay, Sand, 10, 0, 1000, 10, 0},
        {"cemented silt with cohesion is cohesive", CemSilt, SoftClay, 10, 20, 1000, 15, 0},
        {"cemented silt without cohesion is cohesionless", CemSilt, SoftClay, 0, 20, 1000, 20, 0},
        {"elastic over clay", ElastSG, SoftClay, 0, 20, 1000, 20, 0},
        {"sand over user curves", Sand, UserPY, 0, 0, 1000, 0, 230},
        {"frozen soil has no rule", FrzSoil, SoftClay, 5, 20, 1000, 0, 230},
        {"at the tip the upper layer holds", Sand, UserPY, 7, 9, 100, 7, 0},
    };
    for (const auto& c : cases) {
        Reset_Soil_State();
        PileLength = c.tip;
        Add_Layer(c.upper_code, 0, 100);
        Add_Layer(c.lower_code, 100, 200);
        Set_Prop(ProfCohesion, 1, c.cu, c.cu);
        Set_Prop(ProfCohesion, 2, c.cl, c.cl);
        double x = 100.0;
        EXPECT_DOUBLE_EQ(fn_c(x), c.expected) << c.what;
        EXPECT_EQ(i_Error_Code, c.error) << c.what;
        EXPECT_TRUE(b_AtNode) << c.what;
    }
}

TEST_F(SoilProfile, StrengthNearTheDeepestPointAndBelowIt) {
    Add_Layer(SoftClay, 0, 100);
    Set_Prop(ProfCohesion, 1, 5, 9);
    double x = 100.0 - 5e-7;
    EXPECT_DOUBLE_EQ(fn_c(x), 9.0);
    EXPECT_FALSE(b_AtNode);
    x = 50.0;
    EXPECT_DOUBLE_EQ(fn_c(x), 7.0);
    x = 100.0 + 2e-6;
    EXPECT_DOUBLE_EQ(fn_c(x), 0.0);
    EXPECT_EQ(i_Error_Code, 105);
    EXPECT_NE(streams.report().find("**** Input Data Error No. 5 ****"), std::string::npos);
}

TEST_F(SoilProfile, MassiveRockStrengthOnInterfaces) {
    Add_Layer(SoftClay, 0, 100);
    Add_Layer(MassRock, 100, 200);
    Add_Layer(Sand, 200, 300);
    Set_Prop(ProfCohesion, 1, 10, 10);
    Set_Prop(ProfQuRock, 2, 1000, 3000);
    double x = 100.0;
    EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(x), (2 * 10 + 1000) / 2.0);
    x = 200.0;
    EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(x), 3000.0);
    x = 150.0;
    EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(x), 2000.0);
    EXPECT_EQ(i_Error_Code, 0);
}

// Two rock layers meeting at 100, weak rock or vuggy limestone (qu in
// ProfCohesion) and massive rock (qu in ProfQuRock) of 300 and 1000: both
// strength lookups give the mean of the two given strengths, whatever the
// column a layer's model does not fill holds from an earlier run.
TEST_F(SoilProfile, RockInterfacesAverageEachLayersOwnStrength) {
    struct Rock_Case {
        const char* what;
        int upper, lower;
        double qu_upper, qu_lower, expected;
    };
    const Rock_Case cases[] = {
        {"weak rock over massive rock", WeakRock, MassRock, 300, 1000, 650},
        {"massive rock over weak rock", MassRock, WeakRock, 1000, 300, 650},
        {"vuggy limestone over massive rock", VuggyLS, MassRock, 300, 1000, 650},
        {"massive rock over vuggy limestone", MassRock, VuggyLS, 1000, 300, 650},
        {"massive rock over massive rock", MassRock, MassRock, 1000, 3000, 2000},
        {"weak rock over vuggy limestone", WeakRock, VuggyLS, 300, 500, 400},
    };
    for (const auto& c : cases) {
        Reset_Soil_State();
        PileLength = 1000.0;
        Add_Layer(c.upper, 0, 100);
        Add_Layer(c.lower, 100, 200);
        for (int L : {1, 2}) {
            const bool mass = (L == 1 ? c.upper : c.lower) == MassRock;
            const double qu = L == 1 ? c.qu_upper : c.qu_lower;
            Set_Prop(mass ? ProfQuRock : ProfCohesion, L, qu, qu);
            Set_Prop(mass ? ProfCohesion : ProfQuRock, L, 77777, 77777);  // stale
        }
        double x = 100.0;
        EXPECT_DOUBLE_EQ(fn_c(x), c.expected) << c.what;
        EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(x), c.expected) << c.what;
        EXPECT_EQ(i_Error_Code, 0) << c.what;
    }
}

TEST_F(SoilProfile, UnitWeightOnAnInterfaceTakesTheLowerLayerWhilePhiAverages) {
    Add_Layer(Sand, 0, 100);
    Add_Layer(Sand, 100, 200);
    Set_Prop(ProfGamma, 1, 0.02, 0.02);
    Set_Prop(ProfGamma, 2, 0.04, 0.04);
    Set_Prop(ProfPhi, 1, 30, 30);
    Set_Prop(ProfPhi, 2, 36, 36);
    double x = 100.0;
    EXPECT_DOUBLE_EQ(fn_Unit_Weight_at_Depth_X(x), 0.04);
    EXPECT_DOUBLE_EQ(fn_Phi_at_Depth_X(x), 33.0);
    x = 250.0;
    fn_Unit_Weight_at_Depth_X(x);
    EXPECT_EQ(i_Error_Code, 115);
    const std::string r = streams.report();
    EXPECT_NE(r.find("Problem:  The value for a pile nodal depth is 20.8333 ft"), std::string::npos);
    EXPECT_NE(streams.messages().find("Problem:  The value for a pile nodal depth is 20.8333 feet."), std::string::npos);
}

TEST_F(SoilProfile, MeanUnitWeightAndMeanCohesionAreTrapezoidMeansFromTheGroundSurface) {
    Add_Layer(SoftClay, 10, 110);   // ground surface 10 below the pile head
    Add_Layer(SoftClay, 110, 210);
    Set_Prop(ProfGamma, 1, 0.0, 0.02);
    Set_Prop(ProfGamma, 2, 0.03, 0.03);
    Set_Prop(ProfCohesion, 1, 2, 4);
    Set_Prop(ProfCohesion, 2, 6, 6);
    double x = 5.0;
    EXPECT_DOUBLE_EQ(fn_Avg_Unit_Weight_to_Depth_X(x), 0.0);
    x = 10.0;
    EXPECT_DOUBLE_EQ(fn_Avg_Unit_Weight_to_Depth_X(x), 0.02);  // the first positive unit weight
    x = 60.0;
    EXPECT_NEAR(fn_Avg_Unit_Weight_to_Depth_X(x), 0.005, 1e-15);
    x = 160.0;
    EXPECT_NEAR(fn_Avg_Unit_Weight_to_Depth_X(x), (0.01 * 100 + 0.03 * 50) / 150, 1e-15);
    EXPECT_NEAR(fn_Avg_Cu_to_Depth_X(x), (3.0 * 100 + 6.0 * 50) / 150, 1e-12);
    x = 260.0;
    fn_Avg_Cu_to_Depth_X(x);
    EXPECT_EQ(i_Error_Code, 103);
}

TEST_F(SoilProfile, WithinLayerLookups) {
    Add_Layer(WeakRock, 0, 100);
    Add_Layer(WeakRock, 100, 200);
    Set_Prop(ProfKrm, 1, 0.0001, 0.0002);
    Set_Prop(ProfKrm, 2, 0.0004, 0.0005);
    int L = 1;
    double x = 100.0;
    EXPECT_DOUBLE_EQ(fn_k_rm_at_Depth_X(x, L), 0.0004);  // the lower layer's top value, never a mean
    Set_Prop(ProfKrm, 2, 0.0, 0.0005);
    EXPECT_DOUBLE_EQ(fn_k_rm_at_Depth_X(x, L), 0.0002);
    x = 50.0;
    EXPECT_DOUBLE_EQ(fn_k_rm_at_Depth_X(x, L), 0.00015);

    LayerKTop(1) = 1000;
    LayerKBottom(1) = 3000;
    EXPECT_DOUBLE_EQ(fn_Eir_at_Depth_X(L, x), 2000.0);
    XLayerBottom(1) = XLayerTop(1);
    fn_Eir_at_Depth_X(L, x);
    EXPECT_EQ(i_Error_Code, 220);
    EXPECT_NE(streams.report().find("**** Runtime Error No. 20 ****"), std::string::npos);

    i_Error_Code = 0;
    Set_Prop(ProfEi, 1, 100, 200);
    EXPECT_DOUBLE_EQ(fn_Ei_at_Depth_X(L, x), 150.0);
    x = 150.0;
    fn_Ei_at_Depth_X(L, x);
    EXPECT_EQ(i_Error_Code, 99);

    i_Error_Code = 0;
    Set_Prop(ProfQc, 2, 10, 30);
    L = 2;
    EXPECT_DOUBLE_EQ(fn_qc_at_Depth_X(L, x), 20.0);
    EXPECT_DOUBLE_EQ(rd_Field_Test_Value, 20.0);
}

// ---- Nodes to layers --------------------------------------------------------------

struct Layer_Range_Case {
    const char* what;
    double layers[4][2];   // top, bottom of up to four layers (a bottom of -1 ends the list)
    double spacing;        // node spacing; nodes from 0 to last
    double last;
    int expected[4][2];    // first, last node of each layer
};

TEST(SoilLayers, NodesAreAssignedToLayersWithInterfaceNodesBelow) {
    const Layer_Range_Case cases[] = {
        {"three layers", {{0, 10}, {10, 20}, {20, 40}, {0, -1}}, 2, 30, {{1, 5}, {6, 10}, {11, 16}, {0, 0}}},
        {"a thin layer between two nodes holds none",
         {{0, 10.5}, {10.5, 11}, {11, 40}, {0, -1}}, 2, 30, {{1, 6}, {0, 0}, {7, 16}, {0, 0}}},
        {"thin layer, the next one takes its nodes",
         {{0, 9}, {9, 9.5}, {9.5, 40}, {0, -1}}, 2, 30, {{1, 5}, {0, 0}, {6, 16}, {0, 0}}},
        {"the last layer ends above the tip", {{0, 10}, {10, 20}, {0, -1}, {0, -1}}, 2, 30,
         {{1, 5}, {6, 16}, {0, 0}, {0, 0}}},
        {"ground surface below the pile head", {{5, 10}, {10, 40}, {0, -1}, {0, -1}}, 2, 30,
         {{4, 5}, {6, 16}, {0, 0}, {0, 0}}},
        {"a layer below the deepest node holds none and stops the search",
         {{0, 10}, {50, 60}, {60, 70}, {0, -1}}, 2, 30, {{1, 16}, {0, 0}, {0, 0}, {0, 0}}},
    };
    for (const auto& c : cases) {
        Reset_Soil_State();
        for (const auto& l : c.layers)
            if (l[1] >= 0) Add_Layer(Sand, l[0], l[1]);
        Set_Nodes(int(c.last / c.spacing), c.last);
        Assign_Nodes_To_Layers();
        for (int L = 1; L <= 4; ++L) {
            EXPECT_EQ(i_TopNodeInLayer(L), c.expected[L - 1][0]) << c.what << " layer " << L;
            EXPECT_EQ(i_BottomNodeInLayer(L), c.expected[L - 1][1]) << c.what << " layer " << L;
        }
    }
}

TEST(SoilLayers, OutputDepthsAreAssignedLikeNodes) {
    Reset_Soil_State();
    Add_Layer(SoftClay, 0, 120);
    Add_Layer(SoftClay, 120, 240);
    const double depths[] = {12, 120, 200, 300};
    for (int i = 1; i <= 4; ++i) Depth_Node(i) = depths[i - 1];
    int m = 4;
    Assign_PY_Output_Depths_To_Layers(m);
    EXPECT_EQ(i_TopNodeInLayer(1), 1);
    EXPECT_EQ(i_BottomNodeInLayer(1), 1);
    EXPECT_EQ(i_TopNodeInLayer(2), 2);
    EXPECT_EQ(i_BottomNodeInLayer(2), 4);
}

// A printed depth on an interface belongs to the lower layer whether or not
// it is the deepest depth printed; only a depth at the pile tip keeps the
// layer above it, as the tip node does.
TEST(SoilLayers, AnOutputDepthOnAnInterfaceBelongsToTheLowerLayerWhateverDepthsFollow) {
    struct Depth_Case {
        const char* what;
        std::vector<double> depths;
        double pile_length;
        int layer_of_120;
    };
    const Depth_Case cases[] = {
        {"interface depth alone", {120}, 360, 2},
        {"interface depth deepest", {12, 120}, 360, 2},
        {"interface depth with a deeper one", {12, 120, 200}, 360, 2},
        {"interface depth at the pile tip", {12, 120}, 120, 1},
    };
    for (const auto& c : cases) {
        Reset_Soil_State();
        Add_Layer(SoftClay, 0, 120);
        Add_Layer(Sand, 120, 360);
        PileLength = c.pile_length;
        int m = 0;
        int at = 0;
        for (double d : c.depths) {
            Depth_Node(++m) = d;
            if (d == 120) at = m;
        }
        Assign_PY_Output_Depths_To_Layers(m);
        const int L = c.layer_of_120;
        EXPECT_LE(i_TopNodeInLayer(L), at) << c.what;
        EXPECT_GE(i_BottomNodeInLayer(L), at) << c.what;
        EXPECT_GE(i_TopNodeInLayer(L), 1) << c.what;
    }
    // The pile's own nodes keep the tip node on an interface in the layer above.
    Reset_Soil_State();
    Add_Layer(SoftClay, 0, 120);
    Add_Layer(Sand, 120, 360);
    Set_Nodes(10, 120);
    Assign_Nodes_To_Layers();
    EXPECT_EQ(i_BottomNodeInLayer(1), 11);
    EXPECT_EQ(i_TopNodeInLayer(2), 0);
}

// A node whose depth differs from an interface by rounding only (10.8 ft is
// 129.60000000000002 in, the node 108 x 1.2 = 129.6 in; in SI 3.2918400000000005
// m against 3.29184 m) lies on the interface: it belongs to the lower layer,
// and every property lookup gives it the interface's values, in both unit
// systems; so does a node on a ground surface that rounds the same way.
TEST(SoilLayers, ADepthThatDiffersFromAnInterfaceByRoundingIsOnIt) {
    for (int units : {1, 2}) {
        const double L = units == 2 ? 0.0254 : 1.0;  // inches in the length unit of the run
        const double interface = units == 2 ? 10.8 * 0.3048 : 10.8 * 12.0;
        Reset_Soil_State(18.0 * L, units);
        Add_Layer(SoftClay, 0, interface);
        Add_Layer(WeakRock, interface, 360.0 * L);
        Set_Prop(ProfGamma, 1, 0.03, 0.03);
        Set_Prop(ProfGamma, 2, 0.08, 0.08);
        Set_Prop(ProfCohesion, 1, 5.0, 8.0);
        Set_Prop(ProfCohesion, 2, 460.0, 850.0);
        Set_Prop(ProfRQD, 2, 60.0, 70.0);
        Set_Prop(ProfKrm, 2, 0.0005, 0.0005);
        Set_Nodes(200, 240.0 * L);
        double node = Depth_Node(109), exact = interface;
        ASSERT_NE(node, exact) << units;  // the case of the rounding
        ASSERT_NEAR(node, exact, 1e-12);
        Assign_Nodes_To_Layers();
        EXPECT_EQ(i_BottomNodeInLayer(1), 108) << units;
        EXPECT_EQ(i_TopNodeInLayer(2), 109) << units;
        EXPECT_DOUBLE_EQ(fn_c(node), fn_c(exact)) << units;
        EXPECT_TRUE(b_AtNode) << units;
        EXPECT_DOUBLE_EQ(fn_RQD_at_Depth_X(node), fn_RQD_at_Depth_X(exact)) << units;
        EXPECT_DOUBLE_EQ(fn_RQD_at_Depth_X(node), 60.0) << units;
        EXPECT_DOUBLE_EQ(fn_Unit_Weight_at_Depth_X(node), 0.08) << units;
        int layer = 2;
        EXPECT_DOUBLE_EQ(fn_k_rm_at_Depth_X(node, layer), fn_k_rm_at_Depth_X(exact, layer)) << units;
        EXPECT_EQ(i_Error_Code, 0) << units;
        // Two modifier rows at the interface: the lower row holds on it.
        b_UsePYModifiers = true;
        i_Num_PY_Modifier_Rows = 3;
        const double rows[3][3] = {{0.0, 1.0, 1.0}, {exact, 0.8, 2.0}, {exact, 0.6, 3.0}};
        for (int r = 1; r <= 3; ++r) {
            XPYMod(r) = rows[r - 1][0];
            PMult(r) = rows[r - 1][1];
            YMult(r) = rows[r - 1][2];
        }
        EXPECT_DOUBLE_EQ(fn_p_Multiplier_at_Depth_X(node), 0.6) << units;
        EXPECT_DOUBLE_EQ(fn_y_Multiplier_at_Depth_X(node), 3.0) << units;
        b_UsePYModifiers = false;
        i_Num_PY_Modifier_Rows = 0;

        // The ground surface at the interface depth: the node is in the soil.
        Reset_Soil_State(18.0 * L, units);
        Add_Layer(Sand, interface, 360.0 * L);
        Set_Prop(ProfGamma, 1, 0.03, 0.03);
        Set_Nodes(200, 240.0 * L);
        Assign_Nodes_To_Layers();
        EXPECT_EQ(i_TopNodeInLayer(1), 109) << units;
        EXPECT_DOUBLE_EQ(fn_Unit_Weight_at_Depth_X(node), 0.03) << units;
        EXPECT_DOUBLE_EQ(fn_Avg_Unit_Weight_to_Depth_X(node), 0.03) << units;
    }
}

}  // namespace
}  // namespace zolva
