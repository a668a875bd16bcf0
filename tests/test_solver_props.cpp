// Pile properties at a depth (sections, tapers, shapes), nodes to sections,
// the response of a node from its deflections, and the loads at the nodes.

#include <cmath>

#include "common/node_response.h"
#include "common/pile_properties.h"
#include "engine/nodal_loads.h"
#include "engine/solver.h"
#include "test_solver_support.h"

namespace zolva_test {
namespace {

// Checks engine routines against small piles whose answers can be worked out by hand: a test fills
// shared global arrays, calls a routine and compares the globals it leaves behind. Set_Section
// supplies the pile, and Props_At runs the depth lookup, whose area, inertia and EI must be read
// before the next lookup replaces them. The response tests need deflections in place first, from a
// formula or from a solve. The load tests need the node spacing and the profile points first.
// Because this state outlives a test, a test starts by zeroing the section count, resetting the
// solver state or building a uniform pile.
constexpr double Pi = 3.141592653589793;

// Section k from depth top to bottom with constant properties.
void Set_Section(int k, double top, double bottom, double width, double E, double I, double A, int type = Type_Elastic,
                 int shape = 0) {
    // Section k owns points 2k-1 (top) and 2k (bottom), so section 2 uses points 3 and 4.
    // Neighbouring sections each keep a point at their common depth, which lets properties jump
    // there.
    for (int p : {2 * k - 1, 2 * k}) {
        Prop_Point_Depth(p) = p == 2 * k - 1 ? top : bottom;
        Prop_Point_Diameter(p) = width;
        Prop_Point_Section_Depth(p) = 0.0;
        Prop_Point_Modulus(p) = E;
        Prop_Point_Inertia(p) = I;
        Prop_Point_Area(p) = A;
    }
    Pile_Section_Record& s = Pile_Section(k);
    // The record is replaced whole, so widths, areas and inertias from an earlier test cannot leak
    // in. A test must therefore set its shape dimensions after this call.
    s = Pile_Section_Record{};
    s.i_Section_Type = type;
    s.i_Elastic_Shape = shape;
    s.Sect_Elastic_Modulus = E;
    // The count only grows here, so a test that wants fewer sections than the one before must set
    // it itself before calling.
    if (i_Number_of_Sections < k) i_Number_of_Sections = k;
    i_Num_Prop_Points = 2 * i_Number_of_Sections;
}

// Returns the width alone; the other properties at x stay in the rd_ globals, and the checks that
// follow a call read them from there.
double Props_At(double x) {
    Compute_Pile_Props_at_Depth_X(x);
    return rd_Pile_Width_at_X;
}

TEST(PileProp, SectionBoundariesAndDepthsOutsideThePoints) {
    i_Number_of_Sections = 0;
    Set_Section(1, 0.0, 100.0, 20.0, 1.0e6, 1000.0, 50.0, Type_Rectangular_Concrete);
    Set_Section(2, 100.0, 300.0, 30.0, 2.0e6, 3000.0, 70.0, Type_Rectangular_Concrete);
    // Point 4 is the bottom of section 2. Depth 200 is halfway from 100 to 300, so the width there
    // is 30 + 10 / 2 = 35, while EI stays 2.0e6 * 3000 = 6.0e9.
    Prop_Point_Diameter(4) = 40.0;  // the lower section widens downward
    EXPECT_DOUBLE_EQ(Props_At(100.0), 20.0) << "a boundary takes the upper section's bottom";
    EXPECT_DOUBLE_EQ(rd_Pile_EI_at_X, 1.0e9);
    EXPECT_DOUBLE_EQ(Props_At(50.0), 20.0);
    EXPECT_DOUBLE_EQ(Props_At(200.0), 35.0);
    EXPECT_DOUBLE_EQ(rd_Pile_EI_at_X, 6.0e9);
    EXPECT_DOUBLE_EQ(Props_At(450.0), 40.0) << "below the last point: the last point, no extrapolation";
    EXPECT_DOUBLE_EQ(rd_Pile_Area_at_X, 70.0);
    EXPECT_DOUBLE_EQ(Props_At(-10.0), 20.0) << "above the first point: the first point";

    // Nodes every 50 from 0 to 300: the node at 100 is in section 1.
    Num_Nodes = 7;
    for (int i = 1; i <= 7; ++i) X_Node(i) = (i - 1) * 50.0;
    int n = 7;
    Assign_Nodes_To_Sections(n);
    // The node at 100 lies on the boundary and goes to the upper section, the same rule as in the
    // property lookup. Section 1 thus holds nodes 1 to 3 and section 2 holds nodes 4 to 7.
    const int expected[] = {1, 1, 1, 2, 2, 2, 2};
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(i_Section_of_Node(i), expected[i - 1]) << "node " << i;
    EXPECT_EQ(i_First_Node_of_Section(1), 1);
    EXPECT_EQ(i_Last_Node_of_Section(1), 3);
    EXPECT_EQ(i_First_Node_of_Section(2), 4);
    EXPECT_EQ(i_Last_Node_of_Section(2), 7);

    i_Number_of_Sections = 1;
    // Entry 300 lies far beyond the 7 nodes in use. The stale 7 shows that with one section the
    // whole array is filled, not just the first n entries.
    i_Section_of_Node(300) = 7;
    Assign_Nodes_To_Sections(n);
    EXPECT_EQ(i_Section_of_Node(300), 1) << "one section: every entry is section 1";
}

// Width and depth are interpolated first, and area and inertia follow from them. At mid-height the
// section is 15 by 30, giving an area of 450, where averaging the end areas would give 500. The
// inertia is 33750, where averaging the end inertias would give about 56667.
TEST(PileProp, TaperedRectangleFollowsItsDimensions) {
    i_Number_of_Sections = 0;
    Set_Section(1, 0.0, 100.0, 10.0, 1.0e6, 0.0, 0.0, Type_Elastic, 1);
    Pile_Section_Record& s = Pile_Section(1);
    s.Sect_Top_Width = 10.0; s.Sect_Bottom_Width = 20.0;
    s.Sect_Wall_Thickness = 20.0; s.Sect_Bottom_Wall_Thickness = 40.0;
    s.Sect_Top_Area = 200.0; s.Sect_Bottom_Area = 800.0;
    s.Sect_Top_Inertia = 10.0 * 8000.0 / 12.0; s.Sect_Bottom_Inertia = 20.0 * 64000.0 / 12.0;
    Prop_Point_Diameter(1) = 10.0; Prop_Point_Diameter(2) = 20.0;
    Prop_Point_Area(1) = 200.0; Prop_Point_Area(2) = 800.0;
    Prop_Point_Inertia(1) = s.Sect_Top_Inertia; Prop_Point_Inertia(2) = s.Sect_Bottom_Inertia;
    EXPECT_DOUBLE_EQ(Props_At(50.0), 15.0);
    EXPECT_DOUBLE_EQ(rd_Pile_Area_at_X, 450.0);
    EXPECT_DOUBLE_EQ(rd_Pile_Inertia_at_X, 15.0 * 27000.0 / 12.0) << "the cube of the depth, not linear";
    EXPECT_DOUBLE_EQ(rd_Pile_EI_at_X, 1.0e6 * 15.0 * 27000.0 / 12.0);

    // Areas that do not match the outline: area through the equivalent depth.
    s.Sect_Top_Area = 400.0;
    // The equivalent depth is area over width: 400 / 10 = 40 at the top and 800 / 20 = 40 at the
    // bottom. At the middle that gives 15 * 40 = 600. Point 1 still holds an area of 200, so
    // averaging the point areas would give 500 and fail.
    Props_At(50.0);
    EXPECT_NEAR(rd_Pile_Area_at_X, 15.0 * (40.0 + 40.0) / 2.0, 1e-9);
}

TEST(PileProp, ShapesOfElasticSections) {
    i_Number_of_Sections = 0;
    // Solid circle, uniform: the point values and the top diameter.
    Set_Section(1, 0.0, 100.0, 24.0, 1.0e6, Pi / 64 * std::pow(24.0, 4), Pi / 4 * 576.0, Type_Elastic, 2);
    Pile_Section(1).Sect_Top_Width = Pile_Section(1).Sect_Bottom_Width = 24.0;
    Pile_Section(1).Sect_Top_Inertia = Pile_Section(1).Sect_Bottom_Inertia = Prop_Point_Inertia(1);
    EXPECT_DOUBLE_EQ(Props_At(30.0), 24.0);
    EXPECT_DOUBLE_EQ(rd_Pile_Inertia_at_X, Prop_Point_Inertia(1));

    // H-pile, strong and weak axis: flange width or section depth, no taper.
    Pile_Section(1).i_Elastic_Shape = 4;
    Pile_Section(1).Sect_Top_Width = 12.0;
    // The bottom width differs on purpose: a result of 12 at depth 30 shows that it is not blended
    // in for this shape.
    Pile_Section(1).Sect_Bottom_Width = 14.0;
    // For the H-pile shapes this field carries the section depth, not a wall thickness. Shape 5
    // returns it as the width.
    Pile_Section(1).Sect_Wall_Thickness = 11.0;
    Pile_Section(1).Sect_Top_Area = 20.0;
    Pile_Section(1).Sect_Top_Inertia = 500.0;
    EXPECT_DOUBLE_EQ(Props_At(30.0), 12.0);
    EXPECT_DOUBLE_EQ(rd_Pile_EI_at_X, 5.0e8);
    Pile_Section(1).i_Elastic_Shape = 5;
    EXPECT_DOUBLE_EQ(Props_At(30.0), 11.0);

    // Embedded pole: the soil sees the drilled hole, the stress uses the pole.
    Pile_Section(1).i_Elastic_Shape = 6;
    Pile_Section(1).Sect_Bottom_Width = 12.0;
    Pile_Section(1).Sect_Diameter = 36.0;
    // The width is the hole's 36, while the pole's own 12 is kept apart in rd_Pile_Depth2_at_X.
    // Mixing the two would change either the soil width or the stress.
    EXPECT_DOUBLE_EQ(Props_At(30.0), 36.0);
    EXPECT_DOUBLE_EQ(rd_Pile_Depth2_at_X, 12.0);
}

TEST(SolverNodeResponse, MomentShearAndStressFromACubicDeflection) {
    // y = a x^3 gives M = 6 a EI x and V = 6 a EI exactly by central differences.
    const double a = 1e-7, EI = 2.0e9, h = 10.0, P = 5000.0;
    Set_Uniform_Pile(20, 200.0, EI, 0.0);
    i_Number_of_Sections = 1;
    Set_Section(1, 0.0, 200.0, 24.0, 1.0e6, EI / 1.0e6, 100.0);
    rd_Axial_Load = P;
    auto y = [a](double x) { return a * x * x * x; };
    for (int i = 1; i <= Num_Nodes + 1; ++i) Y_Node(i) = y((i - 1) * h);
    rd_Y_Node_0 = y(-h);
    // Two points above the head are needed. The shear at node 1 uses the moment one step above it,
    // and that moment in turn needs the deflection two steps above.
    rd_Y_Node_Minus1 = y(-2 * h);
    i_BC_Type = 2;
    // Cleared first because it is a running maximum over the calls; a larger value from an earlier
    // test would hide the stresses found here.
    rd_Max_Stress = 0;
    int one = 1;
    Compute_Node_Response(one);
    EXPECT_NEAR(rd_Moment_at_Node, 0.0, 1e-6);
    EXPECT_DOUBLE_EQ(rd_Mtop_Spec, rd_Moment_at_Node) << "shear and slope given: the head moment is reported back";
    EXPECT_NEAR(rd_Shear_at_Node, 6 * a * EI + P * rd_Slope_at_Node, 1e-6);
    for (int i = 2; i <= 10; ++i) {
        int j = i;
        Compute_Node_Response(j);
    }
    // The loop ended at node 10, so the globals now describe depth 90. The moment is 1200 * 90 =
    // 108000.
    double x = 90.0;
    EXPECT_NEAR(rd_Moment_at_Node, 6 * a * EI * x, 1e-6);
    EXPECT_NEAR(Moment_Node(10), 6 * a * EI * x, 1e-6);
    // The central difference of a cubic is not its exact slope: it adds a * h * h, here 1e-5 on
    // top of 2.43e-3.
    EXPECT_NEAR(rd_Slope_at_Node, 3 * a * x * x + a * h * h, 1e-12);
    EXPECT_NEAR(rd_Shear_at_Node, 6 * a * EI + P * rd_Slope_at_Node, 1e-6);
    // Axial plus bending stress: 5000 / 100 = 50, and 108000 * 12 / 2000 = 648, together 698. The
    // 12 is half the width of 24.
    EXPECT_NEAR(rd_Stress_at_Node, P / 100.0 + 6 * a * EI * x * 12.0 / (EI / 1.0e6), 1e-6);
    EXPECT_GE(rd_Max_Stress, rd_Stress_at_Node);

    // The tip: no moment, the tip shear of the solve, a one-sided slope.
    rd_Tip_Shear = -42.0;
    int tip = Num_Nodes;
    Compute_Node_Response(tip);
    EXPECT_DOUBLE_EQ(rd_Moment_at_Node, 0.0);
    EXPECT_DOUBLE_EQ(rd_Shear_at_Node, -42.0);
    // The slope uses the last two pile nodes only, (0.8 - 0.6859) / 10 = 0.01141, although a
    // deflection beyond the tip was also filled in.
    EXPECT_DOUBLE_EQ(rd_Slope_at_Node, (y(200.0) - y(190.0)) / h);

    // Zero inertia: zero stress.
    Prop_Point_Inertia(1) = Prop_Point_Inertia(2) = 0.0;
    int five = 5;
    Compute_Node_Response(five);
    // The whole stress is reported as zero, including the axial part, which alone would be 50.
    EXPECT_DOUBLE_EQ(rd_Stress_at_Node, 0.0);
}

TEST(SolverNodeResponse, DeflectionGivenReportsTheHeadShear) {
    Set_Uniform_Pile(100, 600.0, 1.0e10, 1000.0);
    i_BC_Type = 4;
    rd_Ytop_Spec = 0.2;
    rd_Mtop_Spec = 0.0;
    // A negative start value makes the last check meaningful: the shear can only be positive if
    // the response call has overwritten it. The solve must come first, since the response is read
    // from its deflections.
    rd_Vtop_Spec = -1.0;
    int k = 1;
    Solve_Pile_Difference_Equations(k);
    int one = 1;
    Compute_Node_Response(one);
    EXPECT_DOUBLE_EQ(rd_Vtop_Spec, rd_Shear_at_Node);
    EXPECT_GT(rd_Vtop_Spec, 0.0);
}

TEST(SolverNodalLoads, DistributedLoadProfiles) {
    Reset_Solver_State();
    PileLength = 100.0;
    rd_Increment_Length = 10.0;
    int prof = 3;
    // Uniform over the whole pile: q at every node, head and tip included.
    Dist_Load_Num_Points(prof) = 2;
    Dist_Load_Depth(1, prof) = 0.0; Dist_Load_Value(1, prof) = 7.0;
    Dist_Load_Depth(2, prof) = 100.0; Dist_Load_Value(2, prof) = 7.0;
    // At the head and the tip only half an interval lies on the pile, yet the expected load per
    // unit length is still the full 7, not half of it.
    for (double x : {0.0, 10.0, 50.0, 100.0}) EXPECT_DOUBLE_EQ(fn_Dist_Load_at_Node(x, prof), 7.0) << x;
    // A profile starting between nodes loads the part of the interval it covers.
    Dist_Load_Depth(1, prof) = 52.0;
    double x = 50.0;
    // The node at 50 stands for depths 45 to 55. The profile covers 52 to 55 of that, so 7 * 3 /
    // 10 = 2.1. The node at 40 reaches only to 45 and gets nothing.
    EXPECT_DOUBLE_EQ(fn_Dist_Load_at_Node(x, prof), 7.0 * 3.0 / 10.0);
    x = 40.0;
    EXPECT_DOUBLE_EQ(fn_Dist_Load_at_Node(x, prof), 0.0);
    // A step (two points at one depth) is a step, with no ramp.
    Dist_Load_Num_Points(prof) = 4;
    Dist_Load_Depth(1, prof) = 0.0;  Dist_Load_Value(1, prof) = 2.0;
    Dist_Load_Depth(2, prof) = 50.0; Dist_Load_Value(2, prof) = 2.0;
    Dist_Load_Depth(3, prof) = 50.0; Dist_Load_Value(3, prof) = 6.0;
    Dist_Load_Depth(4, prof) = 100.0; Dist_Load_Value(4, prof) = 6.0;
    x = 50.0;
    // Half the interval carries 2 and half carries 6: (5 * 2 + 5 * 6) / 10 = 4.
    EXPECT_DOUBLE_EQ(fn_Dist_Load_at_Node(x, prof), 4.0);
    Dist_Load_Num_Points(prof) = 0;
    EXPECT_DOUBLE_EQ(fn_Dist_Load_at_Node(x, prof), 0.0);
}

TEST(SolverNodalLoads, SoilMovementAndSideResistance) {
    Reset_Solver_State();
    Num_Nodes = 11;
    rd_Increment_Length = 10.0;
    for (int i = 1; i <= 11; ++i) X_Node(i) = (i - 1) * 10.0;
    int prof = 0;
    i_Num_Soil_Movement_Points(prof) = 3;
    Soil_Movement_Depth(1, prof) = 20.0; Soil_Movement_Value(1, prof) = 1.0;
    Soil_Movement_Depth(2, prof) = 40.0; Soil_Movement_Value(2, prof) = 0.0;
    Soil_Movement_Depth(3, prof) = 40.0; Soil_Movement_Value(3, prof) = 0.5;
    int n = 11;
    Interpolate_Soil_Movement_At_Nodes(n, prof);
    EXPECT_DOUBLE_EQ(Ysoil_Node(2), 0.0) << "above the profile";
    EXPECT_DOUBLE_EQ(Ysoil_Node(3), 1.0);
    // Node 4 is at depth 30, halfway between 20 and 40, where the movement falls from 1 to 0.
    EXPECT_DOUBLE_EQ(Ysoil_Node(4), 0.5);
    EXPECT_DOUBLE_EQ(Ysoil_Node(5), 0.0) << "at a depth given twice the search stops at the first of the two";
    EXPECT_DOUBLE_EQ(Ysoil_Node(6), 0.0) << "below the profile";

    i_Num_Side_Resistance_Points = 3;
    Side_Resistance_Depth(1) = 10.0; Side_Resistance_Moment(1) = 4.0;
    Side_Resistance_Depth(2) = 30.0; Side_Resistance_Moment(2) = 8.0;
    Side_Resistance_Depth(3) = 30.0; Side_Resistance_Moment(3) = 2.0;
    // At the doubled depth of 30 the second value, 2, is taken, the opposite of the soil movement
    // rule above. Depth 20 gives the midpoint of 4 and 8, and depths outside the points give zero.
    for (auto [z, v] : {std::pair{5.0, 0.0}, {10.0, 4.0}, {20.0, 6.0}, {30.0, 2.0}, {31.0, 0.0}})
        EXPECT_DOUBLE_EQ(fn_Side_Resistance_at_Depth_X(z), v) << z;

    // Couples: node pairs (2,3), (4,5), ...; the head and the tip get none.
    i_Num_Side_Resistance_Points = 2;
    Side_Resistance_Depth(1) = 0.0; Side_Resistance_Moment(1) = 1.0;
    Side_Resistance_Depth(2) = 100.0; Side_Resistance_Moment(2) = 1.0;
    i_Number_of_Sections = 1;
    Set_Section(1, 0.0, 100.0, 2.0, 1.0, 1.0, 1.0);
    b_UseSideResistanceMoment = true;
    Compute_Side_Resistance_Moment();
    // D comes to about 0.8. The constants must keep the digits shown, because the tolerance is
    // 1e-12 and a change in the last digit of 1.570796327 already moves D by more than that.
    double D = 2.0 * 10.0 * 1.570796327 * 2.0 * 2.0 * 0.31830988614222805 * 2.0 / 10.0 / 10.0;
    EXPECT_DOUBLE_EQ(Side_Resistance_Couple_Node(1), 0.0);
    EXPECT_NEAR(Side_Resistance_Couple_Node(2), D, 1e-12);
    EXPECT_NEAR(Side_Resistance_Couple_Node(3), -D, 1e-12);
    EXPECT_DOUBLE_EQ(Side_Resistance_Couple_Node(11), 0.0);
    EXPECT_NEAR(Side_Resistance_Couple_Node(9), -D, 1e-12);
    // The pairs run (2,3) to (8,9). Node 10 would need node 11 as its partner, but that is the
    // tip.
    EXPECT_DOUBLE_EQ(Side_Resistance_Couple_Node(10), 0.0) << "with an odd number of nodes, node N-1 gets none";
    b_UseLRFD = true;
    // The couples must be computed again for the flag to take effect. Node 2 held D from the
    // previous call, so the zero also shows that old values are cleared.
    Compute_Side_Resistance_Moment();
    EXPECT_DOUBLE_EQ(Side_Resistance_Couple_Node(2), 0.0) << "no couples with LRFD";
    // These switches are shared globals and are put back so that later tests do not run with LRFD
    // or side resistance on.
    b_UseLRFD = false;
    b_UseSideResistanceMoment = false;
    i_Num_Side_Resistance_Points = 0;
}

TEST(SolverNodalLoads, LrfdLoadsByTypeAndCombination) {
    Reset_Solver_State();
    // The capture must be in place before the loads are computed, since the table checked at the
    // end is written during that call.
    Captured_Stream report(Report_Stream);
    PileLength = 100.0;
    Num_Nodes = 11;
    rd_Increment_Length = 10.0;
    for (int i = 1; i <= 11; ++i) X_Node(i) = (i - 1) * 10.0;
    i_Number_LRFD_Loads = 3;
    // Groups 1 and 2 share load type 1, so their loads add up at each node.
    LRFD_Load_Type(1) = 1; LRFD_Load_Num_Dist_Points(1) = 2;
    LRFD_Dist_Load_Depth(1, 1) = 0.0; LRFD_Dist_Load_Value(1, 1) = 3.0;
    LRFD_Dist_Load_Depth(2, 1) = 100.0; LRFD_Dist_Load_Value(2, 1) = 3.0;
    LRFD_Load_Type(2) = 1; LRFD_Load_Num_Dist_Points(2) = 2;
    LRFD_Dist_Load_Depth(1, 2) = 50.0; LRFD_Dist_Load_Value(1, 2) = 1.0;
    LRFD_Dist_Load_Depth(2, 2) = 100.0; LRFD_Dist_Load_Value(2, 2) = 1.0;
    LRFD_Load_Type(3) = 14;  // outside the 13 load types: belongs to none
    LRFD_Load_Num_Dist_Points(3) = 2;
    LRFD_Dist_Load_Depth(1, 3) = 0.0; LRFD_Dist_Load_Value(1, 3) = 99.0;
    LRFD_Dist_Load_Depth(2, 3) = 100.0; LRFD_Dist_Load_Value(2, 3) = 99.0;
    Compute_Distributed_Lateral_Loads();
    EXPECT_DOUBLE_EQ(LRFD_Dist_Load_Node_By_Type(1, 1), 3.0);
    EXPECT_DOUBLE_EQ(LRFD_Dist_Load_Node_By_Type(1, 3), 3.0) << "a node above the second group's profile";
    // Node 6 is at depth 50, where group 2 begins. Only half of its interval is loaded, so it adds
    // 0.5 to the 3.0 of group 1.
    EXPECT_DOUBLE_EQ(LRFD_Dist_Load_Node_By_Type(1, 6), 3.5);
    EXPECT_DOUBLE_EQ(LRFD_Dist_Load_Node_By_Type(1, 11), 4.0);
    EXPECT_DOUBLE_EQ(LRFD_Dist_Load_Node_By_Type(2, 5), 0.0);
    int c = 4, node = 11;
    // With all other factors zero, only type 1 contributes: 1.25 * 4.0 = 5.0 at the tip node.
    LRFD_Load_Factor.fill(0.0);
    LRFD_Load_Factor(1, c) = 1.25;
    EXPECT_DOUBLE_EQ(fn_LRFD_Dist_Load_at_Node(node, c), 5.0);
    std::string r = report.text();
    EXPECT_NE(r.find("Sums of Distributed Lateral Load Per Unit Length due to Dead Loads   (DL)"), std::string::npos);
    // The two literals join into one string, the table row for depth 100 with the unfactored sum
    // of 4.00.
    EXPECT_NE(r.find("    100.00   " "      4.00"), std::string::npos);
    i_Number_LRFD_Loads = 0;
}

}  // namespace
}  // namespace zolva_test
