// Nodal bending stiffness from small synthetic moment-curvature tables:
// first-point stiffness at rest, secant stiffness read from the curvature,
// interpolation between thrust levels, plastic nodes and hinge zones,
// elastic-plastic sections, and the averaging under tension.

#include <cmath>
#include <cstdio>
#include <string>

#include "common/output.h"
#include "engine/nodal_ei.h"
#include "engine/running_analysis.h"
#include "test_solver_support.h"

namespace zolva_test {
namespace {

class NodalEI : public ::testing::Test {
protected:
    static constexpr double h = 10.0;
    void SetUp() override {
        Set_Uniform_Pile(10, 100.0, 1.0e10, 0.0);  // 11 nodes, EI 1e10 lb-in^2 = 1e7 kip-in^2
        iunits = 1;                                 // the tables are in kips
        Pile_Section(1).i_Section_Type = Type_Rectangular_Concrete;
        MEI_Num_Points.fill(0);
        MEI_Has_Yield_Point.fill(0);
        MEI_Yield_Point.fill(0);
        i_Num_MEI_Thrusts = 2;
        MEI_Thrust_List(1) = 0.0;
        MEI_Thrust_List(2) = 100.0;
        // The section's curves are read against the thrusts they were built for.
        MEI_Section_Num_Thrusts(1) = 2;
        MEI_Section_Thrust(1, 1) = 0.0;
        MEI_Section_Thrust(1, 2) = 100.0;
        const double C[3] = {1e-6, 1e-5, 1e-4}, M[3] = {10.0, 80.0, 200.0};
        for (int t = 1; t <= 2; ++t) {
            double f = t == 1 ? 1.0 : 1.5;
            MEI_Num_Points(1, t) = 3;
            for (int p = 1; p <= 3; ++p) {
                MEI_Curvature(1, t, p) = C[p - 1];
                MEI_Moment(1, t, p) = f * M[p - 1];
                MEI_EI(1, t, p) = f * M[p - 1] / C[p - 1];
            }
        }
    }
    void TearDown() override {
        i_Num_MEI_Thrusts = 0;
        MEI_Section_Num_Thrusts(1) = 0;
        Pile_Section(1).i_Section_Type = Type_Elastic;
    }
    // Deflection of constant curvature phi (node 0 included).
    static void Bend(double phi) {
        for (int i = 1; i <= Num_Nodes + 1; ++i) {
            double x = (i - 1) * h;
            Y_Node(i) = phi / 2 * x * x;
        }
        rd_Y_Node_0 = phi / 2 * h * h;
    }
    static void Update(int t, double P) { Update_Nodal_EI(t, P); }
    // What an update at level t writes to the report.
    static std::string Report_Of_Update(int t, double P) {
        std::FILE* report = std::tmpfile();
        Out_Attach(Report_Stream, report, '.');
        Update(t, P);
        Out_Detach(Report_Stream);
        std::rewind(report);
        std::string text;
        for (int ch; (ch = std::fgetc(report)) != EOF;) text += char(ch);
        std::fclose(report);
        return text;
    }
};

TEST_F(NodalEI, AtRestEveryNodeTakesTheFirstPointStiffness) {
    Update(1, 0.0);
    for (int i = 1; i <= Num_Nodes; ++i) {
        EXPECT_DOUBLE_EQ(EI_Node(i), 1.0e10) << i;
        EXPECT_DOUBLE_EQ(EI_Elastic_Node(i), 1.0e10) << i;
    }
    // A thrust between the two levels: linear between their stiffnesses.
    Update(1, 25.0);
    EXPECT_DOUBLE_EQ(EI_Node(4), 1.5e10 - 0.5e10 * 75.0 / 100.0);
    // Below the first level the first level alone.
    Update(1, -50.0);
    EXPECT_DOUBLE_EQ(EI_Node(4), 1.0e10);
}

TEST_F(NodalEI, CurvesAreReadAtTheThrustsTheyWereBuiltFor) {
    // The section's curves belong to 50 and 150 kips, while the run's list
    // (which another section may have replaced) says 0 and 100.
    MEI_Section_Thrust(1, 1) = 50.0;
    MEI_Section_Thrust(1, 2) = 150.0;
    Update(1, 50.0);
    EXPECT_DOUBLE_EQ(EI_Node(4), 1.0e10);  // exactly the first curve
    Update(1, 100.0);
    EXPECT_DOUBLE_EQ(EI_Node(4), 1.25e10);  // half way between the two curves
    Update(1, 150.0);
    EXPECT_DOUBLE_EQ(EI_Node(4), 1.5e10);
}

TEST_F(NodalEI, ALevelTheSectionHasNoCurveForIsAnInternalError) {
    // The section's curves hold levels 1 and 2 only: level 3 is read off no
    // curve of another thrust, and the stiffness stays.
    EI_Node.fill(2.0e10);
    const std::string text = Report_Of_Update(3, 150.0);
    EXPECT_EQ(text, "\nInternal error: section 1 holds no curve for thrust level 3 of the analysis.\n\n");
    EXPECT_EQ(i_Error_Code, 99);
    EXPECT_DOUBLE_EQ(EI_Node(4), 2.0e10);
    i_Error_Code = 0;
}

TEST_F(NodalEI, TheInternalErrorNamesTheAnalysisThatRuns) {
    const struct {
        Running_Analysis kind;
        int n, of_case;
        const char* name;
    } rows[] = {
        {Running_Analysis::Load_Case, 2, 0, "load case no. 2"},
        {Running_Analysis::LRFD_Combination, 4, 0, "LRFD load combination no. 4"},
        {Running_Analysis::Stiffness_Case, 1, 0, "pile-head stiffness case no. 1"},
        {Running_Analysis::Pushover_Step, 5, 0, "pushover step no. 5"},
        {Running_Analysis::Buckling_Trial, 3, 0, "pile buckling trial no. 3"},
        {Running_Analysis::Trial_Length, 7, 2, "trial pile length no. 7 of load case no. 2"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Set_Running_Analysis(row.kind, row.n, row.of_case);
        const std::string text = Report_Of_Update(3, 150.0);
        EXPECT_EQ(text, std::string("\nInternal error: section 1 holds no curve for thrust level 3 of ") + row.name +
                            ".\n\n");
        EXPECT_EQ(i_Error_Code, 99);
        i_Error_Code = 0;
    }
    Set_Running_Analysis(Running_Analysis::None, 0);
}

TEST_F(NodalEI, SecantStiffnessIsReadFromTheCurvature) {
    Bend(5e-5);
    Update(1, 0.0);
    const double m = 80.0 + 120.0 * (5e-5 - 1e-5) / (1e-4 - 1e-5);
    for (int i = 1; i < Num_Nodes; ++i) EXPECT_NEAR(EI_Node(i), m / 5e-5 * 1000.0, 1e-3) << i;
    EXPECT_DOUBLE_EQ(EI_Node(Num_Nodes), 1.0e10) << "no curvature at the tip";
    EXPECT_FALSE(b_Hinge1_Found);

    // Beyond the last point the stiffness keeps falling as M(last)/phi.
    EI_Node.fill(1.0e10);
    Bend(2e-4);
    Update(1, 0.0);
    EXPECT_NEAR(EI_Node(5), 200.0 / 2e-4 * 1000.0, 1e-3);
}

TEST_F(NodalEI, PlasticNodesFormHingeZones) {
    MEI_Has_Yield_Point(1, 1) = 1;
    MEI_Yield_Point(1, 1) = 3;
    // Two spikes: curvature at nodes 3-5 and at nodes 8-10, all beyond the yield point.
    Y_Node.fill(0.0);
    rd_Y_Node_0 = 0.0;
    Y_Node(4) = 2e-4 * h * h;
    Y_Node(9) = 2e-4 * h * h;
    Update(1, 0.0);
    for (int i = 1; i <= Num_Nodes; ++i) {
        bool plastic = (i >= 3 && i <= 5) || (i >= 8 && i <= 10);
        EXPECT_EQ(bool(b_Plastic_Node(i)), plastic) << i;
    }
    EXPECT_TRUE(b_Hinge1_Found);
    EXPECT_EQ(i_Hinge1_Node, 3);
    EXPECT_EQ(i_Hinge1_Last_Node, 5);
    EXPECT_TRUE(b_Hinge2_Found);
    EXPECT_EQ(i_Hinge2_Node, 10);
}

// A node's plastic flag is read from the curves its stiffness is read from,
// with the same weights: level 1 yields at a curvature of 1e-5, level 2 at
// 1e-4, and a third level of 200 kips again at 1e-5.
TEST_F(NodalEI, APlasticFlagIsReadWithTheWeightsOfTheStiffness) {
    MEI_Section_Num_Thrusts(1) = 3;
    MEI_Section_Thrust(1, 3) = 200.0;
    MEI_Num_Points(1, 3) = 3;
    for (int p = 1; p <= 3; ++p) {
        MEI_Curvature(1, 3, p) = MEI_Curvature(1, 1, p);
        MEI_Moment(1, 3, p) = MEI_Moment(1, 1, p);
        MEI_EI(1, 3, p) = MEI_EI(1, 1, p);
    }
    const int yield_point[3] = {2, 3, 2};
    for (int t = 1; t <= 3; ++t) {
        MEI_Has_Yield_Point(1, t) = 1;
        MEI_Yield_Point(1, t) = yield_point[t - 1];
    }
    const struct {
        double P, phi;
        bool plastic;
    } rows[] = {
        {0.0, 5e-5, true},     // level 1 alone
        {100.0, 5e-5, false},  // level 2 alone: level 3, of no weight, flags nothing
        {100.0, 1.5e-4, true},
        {50.0, 5e-5, false},   // half way: the yield curvature 5.5e-5
        {50.0, 6e-5, true},
        {150.0, 5e-5, false},  // half way between levels 2 and 3
        {150.0, 6e-5, true},
    };
    for (const auto& row : rows) {
        Bend(row.phi);
        Update(1 + (row.P >= 100.0) + (row.P >= 200.0), row.P);
        EXPECT_EQ(bool(b_Plastic_Node(5)), row.plastic) << "P " << row.P << ", curvature " << row.phi;
    }
    MEI_Num_Points(1, 3) = 0;
}

TEST_F(NodalEI, ElasticPlasticSectionsSwitchAtThePlasticMoment) {
    Pile_Section(1).i_Section_Type = Type_Elastic_Plastic;
    struct { double phi; bool plastic; double ei; } cases[] = {
        {2e-5, false, 1.0e10},
        {5e-5, true, 300.0 / 5e-5 * 1000.0},
    };
    for (const auto& c : cases) {
        for (int i = 1; i <= Num_Nodes; ++i) Mp_Node(i) = 300.0e3;  // in-lb
        EI_Node.fill(1.0e10);
        Bend(c.phi);
        Update(1, 0.0);
        EXPECT_EQ(bool(b_Plastic_Node(5)), c.plastic) << c.phi;
        EXPECT_NEAR(EI_Node(5), c.ei, 1e-3) << c.phi;
    }
    // A node whose moment equals its plastic moment exactly is plastic.
    EI_Node.fill(1.0e10);
    Bend(3e-5);
    Mp_Node(5) = std::fabs(1.0e10 * (Y_Node(4) - 2.0 * Y_Node(5) + Y_Node(6)) / (h * h));
    Update(1, 0.0);
    EXPECT_TRUE(b_Plastic_Node(5));
    EXPECT_NEAR(EI_Node(5), 1.0e10, 1e-2);
}

TEST_F(NodalEI, ElasticSectionsAndMissingThrustLevelsKeepTheirStiffness) {
    Bend(5e-5);
    EI_Node.fill(7.0e9);
    Update(0, 0.0);  // no thrust level: nothing is read from the tables
    EXPECT_DOUBLE_EQ(EI_Node(5), 7.0e9);
    MEI_Section_Num_Thrusts(1) = 0;  // the section has no curves
    Update(1, 0.0);
    EXPECT_DOUBLE_EQ(EI_Node(5), 7.0e9);
    MEI_Section_Num_Thrusts(1) = 2;
    Pile_Section(1).i_Section_Type = Type_Elastic;
    Update(1, 0.0);
    EXPECT_DOUBLE_EQ(EI_Node(5), 7.0e9);
}

TEST_F(NodalEI, StiffnessIsAveragedEveryEighthIterationUnderTension) {
    EI_Node.fill(4.0);
    Save_Previous_EI();
    EI_Node.fill(2.0);
    int countdown = 0, k = 101;
    double tension = -10.0, compression = 10.0;
    Relax_EI_Iteration(k, countdown, compression);
    EXPECT_EQ(countdown, 0);
    EXPECT_DOUBLE_EQ(EI_Node(3), 2.0);
    k = 100;
    Relax_EI_Iteration(k, countdown, tension);
    EXPECT_EQ(countdown, 0) << "not before iteration 101";
    k = 101;
    Relax_EI_Iteration(k, countdown, tension);
    EXPECT_EQ(countdown, 7);
    EXPECT_DOUBLE_EQ(EI_Node(3), 3.0);
    for (int j = 0; j < 7; ++j) Relax_EI_Iteration(k, countdown, tension);
    EXPECT_EQ(countdown, 0);
    EXPECT_DOUBLE_EQ(EI_Node(3), 3.0);
}

}  // namespace
}  // namespace zolva_test
