// Section driver, elastic and elastic-plastic sections: the type-to-model map,
// the thrust lists, the closed-form curves, the node capacities along a taper
// and the input errors that keep divisions by zero out of the tables.
#include <cmath>

#include "test_section_support.h"

namespace zolva {
namespace {

using zolva_test::Count_Lines_With;
using Section_Driver = zolva_test::Section_Test;
using Section_Elastic = zolva_test::Section_Test;
using Section_Elastic_Plastic = zolva_test::Section_Test;

// ---------------------------------------------------------------- driver

struct Model_Case {
    int type;
    bool confined;
    // Matters in this table only for the cased shaft with a core: 0 gives model 7, 1 and 3 give
    // 14, 2 and 4 give 15.
    int core_type;
    // Only zero counts as a plain square corner. The rows with 2.0 and -1.0 both expect model 10
    // instead of 1, so a negative chamfer selects the chamfered model too.
    double chamfer;
    // Splits the AISC types: family 3 gives the H models, 16 on the strong axis and 17 on the weak
    // one, while family 12 gives the steel pipe's model 9 on either axis.
    int aisc_family;
    int model;
};

// Relies on the model being chosen before the section data are checked: a blank record ends in an
// error, yet i_Section_Model already holds the number its type and options lead to.
TEST_F(Section_Driver, MapsEverySlicedTypeToItsModelAndRefusesAnEmptyRecord) {
    const Model_Case cases[] = {
        {Type_Rectangular_Concrete, false, 0, 0, 0, 1}, {Type_Rectangular_Concrete, true, 0, 0, 0, 12},
        {Type_Drilled_Shaft, false, 0, 0, 0, 3},        {Type_Drilled_Shaft, true, 0, 0, 0, 13},
        {Type_Drilled_Shaft_Cased, false, 0, 0, 0, 6},  {Type_Drilled_Shaft_Cased_Core, false, 0, 0, 0, 7},
        {Type_Drilled_Shaft_Cased_Core, false, 1, 0, 0, 14}, {Type_Drilled_Shaft_Cased_Core, false, 3, 0, 0, 14},
        {Type_Drilled_Shaft_Cased_Core, false, 2, 0, 0, 15}, {Type_Drilled_Shaft_Cased_Core, false, 4, 0, 0, 15},
        {Type_Steel_Pipe, false, 0, 0, 0, 9},           {Type_Prestressed_Circular, false, 0, 0, 0, 3},
        {Type_Prestressed_Circular_Hollow, false, 0, 0, 0, 5},
        {Type_Prestressed_Square, false, 0, 0.0, 0, 1}, {Type_Prestressed_Square, false, 0, 2.0, 0, 10},
        {Type_Prestressed_Square, false, 0, -1.0, 0, 10},
        {Type_Prestressed_Square_Hollow, false, 0, 0.0, 0, 2}, {Type_Prestressed_Square_Hollow, false, 0, 1.5, 0, 11},
        {Type_Prestressed_Octagonal, false, 0, 0, 0, 10}, {Type_Prestressed_Octagonal_Hollow, false, 0, 0, 0, 11},
        {Type_Steel_H_Strong, false, 0, 0, 0, 16},      {Type_Steel_H_Weak, false, 0, 0, 0, 17},
        {Type_AISC_Strong, false, 0, 0, 3, 16},         {Type_AISC_Strong, false, 0, 0, 12, 9},
        {Type_AISC_Weak, false, 0, 0, 3, 17},           {Type_AISC_Weak, false, 0, 0, 12, 9},
    };
    // One thrust is asked for, so the count of zero checked in the loop comes from the refusal and
    // not from an empty thrust list.
    Set_Run_Thrusts({0.0});
    for (const Model_Case& c : cases) {
        // The code outlives a call. Without the reset, the 291 of one case would satisfy the check
        // of the next.
        i_Error_Code = 0;
        // -1 is no model number, so a case that sets no model cannot pass on the number left by
        // the case before it.
        i_Section_Model = -1;
        Pile_Section_Record& sec = Pile_Section(1);
        // The cases share one record, so all five selecting fields are written each time.
        // Otherwise the chamfer of -1.0, for example, would carry over into the hollow square that
        // follows.
        sec.i_Section_Type = c.type;
        sec.b_Confined = c.confined;
        sec.i_Core_Type = c.core_type;
        sec.Sect_Corner_Chamfer = c.chamfer;
        sec.i_AISC_Family = c.aisc_family;
        Compute_Section_Bending_Stiffness();
        EXPECT_EQ(i_Section_Model, c.model) << "type " << c.type << " core " << c.core_type << " chamfer " << c.chamfer;
        // A record without dimensions or materials cannot be sliced: the run
        // ends with a numbered error and the section keeps no tables.
        EXPECT_EQ(i_Error_Code, 291) << "type " << c.type;
        // SetUp fills the counts with -1, so the zero has to be written by the driver itself.
        EXPECT_EQ(MEI_Section_Num_Thrusts(1), 0);
    }
    // Collect detaches the streams, so it comes once, after the last case, and the report then
    // holds the messages of the whole loop.
    Collect();
    // The printed number is the code without its hundreds, which give the kind of error: 291
    // prints as runtime error 91, and 177 further down as input data error 77.
    EXPECT_EQ(Count_Lines_With(report, "**** Runtime Error No. 91 ****"), int(std::size(cases)));
}

TEST_F(Section_Driver, MicropileIsRefusedAndNeverAnalysedWithThePreviousModel) {
    Pile_Section(1).i_Section_Type = Type_Micropile;
    // Stands for the model left by an earlier section. The type has to be refused with 281, where
    // going on with this blank record would give another code, such as the 291 of the sliced types
    // above.
    i_Section_Model = Model_Steel_Pipe_Pile;
    Compute_Section_Bending_Stiffness();
    EXPECT_EQ(i_Error_Code, 281);
    EXPECT_EQ(MEI_Section_Num_Thrusts(1), 0);
}

TEST_F(Section_Driver, RefusesATypeCodeWithoutModel) {
    Pile_Section(1).i_Section_Type = 19;
    Compute_Section_Bending_Stiffness();
    EXPECT_EQ(i_Error_Code, 281);
    EXPECT_EQ(MEI_Section_Num_Thrusts(1), 0);
}

// Checks the four values handed on in Section_Analysis_Values: steel area, half width, modulus and
// yield stress. The error code is not checked here, only what the call leaves in the array.
TEST_F(Section_Driver, SteelSectionValuesForTheMomentCurvatureAnalysis) {
    Set_Run_Thrusts({0.0});
    Pile_Section_Record& sec = Pile_Section(1);
    sec.i_Section_Type = Type_Steel_H_Strong;
    sec.Sect_Width = 10.0;
    sec.Sect_Depth = 12.0;
    sec.Sect_Flange_Thickness = 0.5;
    sec.Sect_Web_Thickness = 0.4;
    sec.Sect_Steel_Elastic_Modulus = 29.0e6;
    sec.Sect_Steel_Yield_Stress = 50000.0;
    Compute_Section_Bending_Stiffness();
    // Two flanges of 10 by 0.5 and a web of 0.4 between them. The web is 12 - 2 * 0.5 = 11 high,
    // so the area is 10 + 4.4 = 14.4 in^2.
    EXPECT_DOUBLE_EQ(Section_Analysis_Values[0], 2 * 10 * 0.5 + 11 * 0.4);
    EXPECT_DOUBLE_EQ(Section_Analysis_Values[1], 5.0);  // half the flange width, strong axis
    EXPECT_DOUBLE_EQ(Section_Analysis_Values[2], 29.0e6);
    EXPECT_DOUBLE_EQ(Section_Analysis_Values[3], 50000.0);
    i_Error_Code = 0;
    sec.i_Section_Type = Type_Steel_Pipe;
    sec.Sect_Diameter = 10.0;
    sec.Sect_Casing_Wall_Thickness = 0.5;
    Compute_Section_Bending_Stiffness();
    // The inner diameter is 10 - 2 * 0.5 = 9, hence 100 - 81 and an area of about 14.92 in^2.
    EXPECT_NEAR(Section_Analysis_Values[0], rd_Pi / 4 * (100.0 - 81.0), 1e-12);
    EXPECT_DOUBLE_EQ(Section_Analysis_Values[1], 5.0);
}

// A simple elastic section of shape `shape`: E = 29e6 psi, I = 1000 in^4.
void Make_Elastic_Section(int s, int type, int shape) {
    // Sets only the fields below and does not clear the record: values such as b_Tapered or the
    // shear capacities survive a second call, and a test that wants other values for these fields
    // must set them after calling this.
    Pile_Section_Record& sec = Pile_Section(s);
    sec.i_Section_Type = type;
    sec.i_Elastic_Shape = shape;
    sec.Sect_Elastic_Modulus = 29.0e6;
    sec.Sect_Top_Inertia = 1000.0;
    // Half the top inertia, so that bottom curves can be told from top curves by their stiffness.
    sec.Sect_Bottom_Inertia = 500.0;
    sec.Sect_Top_Width = sec.Sect_Bottom_Width = 12.0;
    sec.Sect_Wall_Thickness = sec.Sect_Bottom_Wall_Thickness = 0.5;
    sec.Sect_Top_Plastic_Moment = sec.Sect_Bottom_Plastic_Moment = 4.0e6;
    sec.Sect_Length = 120.0;
}

// An LRFD run builds the curves of the run's list: the combinations' thrusts
// (10 and 40) and those of the analyses after them (25).
TEST_F(Section_Driver, LrfdRunsBuildTheCurvesForTheLrfdThrustsAndThoseOfTheAnalysesAfterThem) {
    b_UseLRFD = true;
    Set_Run_Thrusts({10.0, 25.0, 40.0});
    LRFD_Thrust_Sorted(1) = 10.0;
    LRFD_Thrust_Sorted(2) = 40.0;
    // The LRFD list is shorter than the run's list on purpose: a driver that took its thrusts from
    // the LRFD list would build two curves and miss the one at 25.
    i_Number_LRFD_Unique_Thrusts = 2;
    Make_Elastic_Section(1, Type_Elastic, 4);
    Compute_Section_Bending_Stiffness();
    ASSERT_EQ(i_Error_Code, 0);
    EXPECT_EQ(i_MC_Num_Thrusts, 3);
    EXPECT_EQ(MC_Thrust_List(3), 40.0);
    ASSERT_EQ(MEI_Section_Num_Thrusts(1), 3);
    EXPECT_EQ(MEI_Section_Thrust(1, 1), 10.0);
    EXPECT_EQ(MEI_Section_Thrust(1, 2), 25.0);
    EXPECT_EQ(MEI_Section_Thrust(1, 3), 40.0);
    // Finds the curve of a thrust by exact equality, without interpolating. Curves count from 1,
    // so 0 can stand for no match, as for 39.
    auto curve_of = [](double t) {
        for (int k = 1; k <= MEI_Section_Num_Thrusts(1); ++k)
            if (MEI_Section_Thrust(1, k) == t) return k;
        return 0;
    };
    EXPECT_EQ(curve_of(40.0), 3);
    EXPECT_EQ(curve_of(39.0), 0);
    EXPECT_EQ(MEI_Num_Points(1, 3), 150);
    EXPECT_EQ(MEI_Num_Points(1, 4), -1);  // no curve past the run's count
    Collect();
    // The thrust count is right-aligned in the first five columns of the record.
    EXPECT_EQ(zolva_test::Line_With(plot, "Line 3e").substr(0, 5), "    3");
    EXPECT_EQ(Count_Lines_With(plot, "Line 4e :"), 3);
}

TEST_F(Section_Driver, ZeroSectionCountBecomesOneAndUnitWordsFollowTheRun) {
    i_Number_of_Sections = 0;
    Set_Run_Thrusts({0.0});
    Make_Elastic_Section(1, Type_Elastic, 4);
    Compute_Section_Bending_Stiffness();
    EXPECT_EQ(i_Number_of_Sections, 1);
    EXPECT_TRUE(Unit_Label_Moment == "in-kip");
    EXPECT_TRUE(Unit_Label_Sec_Force == "kips");
    // The record keeps its numbers and only the unit system changes. The i_Units_Section set by
    // this call outlives it and is what the third call has to keep.
    iunits = i_SI;
    Compute_Section_Bending_Stiffness();
    EXPECT_EQ(i_Units_Section, i_SI);
    EXPECT_TRUE(Unit_Label_Section == "kN-m^2");
    iunits = 3;  // another unit system keeps the previous section's units
    Compute_Section_Bending_Stiffness();
    EXPECT_EQ(i_Units_Section, i_SI);
}

// ---------------------------------------------------------------- elastic sections

TEST_F(Section_Elastic, StiffnessIsEITimesIAtEveryPointOfEveryCurve) {
    Set_Run_Thrusts({0.0, 50.0, 100.0});
    Make_Elastic_Section(1, Type_Elastic, 1);  // rectangular: bottom curves too
    Compute_Section_Bending_Stiffness();
    ASSERT_EQ(i_Error_Code, 0);
    // 29e6 * 1000 = 2.9e10 lb-in^2, divided by 1000 lb per kip gives 2.9e7 kip-in^2, the unit of
    // the US curve tables.
    const double ei_kips = 29.0e6 * 1000.0 / 1000.0;  // kip-in^2
    for (int t = 1; t <= 3; ++t) {
        ASSERT_EQ(MEI_Num_Points(1, t), 150);
        // SetUp leaves 1 and 7 in these two tables, so the zeros show that the driver clears them
        // for an elastic curve.
        EXPECT_EQ(MEI_Has_Yield_Point(1, t), 0);
        EXPECT_EQ(MEI_Yield_Point(1, t), 0);
        for (int k = 1; k <= 150; ++k) {
            EXPECT_DOUBLE_EQ(MEI_EI(1, t, k), ei_kips);
            // The curvatures are evenly spaced, 10 per point, and end at 10 * 150 = 1500. That is
            // where the 1500 EI of the capacity comes from: 1500 * 2.9e7 = 4.35e10 in-kips.
            EXPECT_DOUBLE_EQ(MEI_Curvature(1, t, k), 10.0 * k);
            EXPECT_NEAR(MEI_Moment(1, t, k) / MEI_Curvature(1, t, k), ei_kips, 1e-9 * ei_kips);
            EXPECT_DOUBLE_EQ(MEI_EI_Bottom(1, t, k), ei_kips / 2);
        }
        // Capacity in in-lbs: 1500 EI in lb-in^2.
        EXPECT_NEAR(MEI_Nominal_Moment_Capacity(1, t), 1500.0 * 29.0e9, 1.0);
        EXPECT_NEAR(MEI_Nominal_Moment_Capacity_Bottom(1, t), 1500.0 * 14.5e9, 1.0);
        EXPECT_EQ(MEI_Section_Thrust(1, t), MEI_Thrust_List(t));
    }
    EXPECT_FALSE(b_Nonlinear_EI_Computed);
    Collect();
    // 3 thrusts of 150 points each give 450 records, and the bottom curves give as many again
    // under their own label.
    EXPECT_EQ(Count_Lines_With(plot, "Line 5e : Elastic Moment (in-kips)"), 450);
    EXPECT_EQ(Count_Lines_With(plot, "Line 5eb : Elastic Moment (in-kips)"), 450);
    EXPECT_NE(plot.find("Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, AxLd#=3, CurvPnt#=150"),
              std::string::npos);
    // Line 4e prints the capacity in in-kips: 1.5 EI with EI in lb-in^2.
    EXPECT_NE(plot.find("  150            1.0000000E+02  4.3500000E+10"), std::string::npos) << plot.substr(0, 400);
    EXPECT_NE(report.find("Moment-curvature properties were derived from elastic section properties\n\n\n"),
              std::string::npos);
}

TEST_F(Section_Elastic, SiRunsKeepKilonewtonUnitsAndHShapesGetNoBottomCurves) {
    iunits = i_SI;
    Set_Run_Thrusts({0.0});
    Make_Elastic_Section(1, Type_Elastic, 4);
    Pile_Section(1).Sect_Elastic_Modulus = 2.0e8;
    Pile_Section(1).Sect_Top_Inertia = 1.0e-4;
    Compute_Section_Bending_Stiffness();
    ASSERT_EQ(i_Error_Code, 0);
    // 2.0e8 kPa * 1.0e-4 m^4 = 2.0e4 kN-m^2. The division by 1000 of the US run does not apply,
    // and the capacity below stays in kN-m for the same reason.
    EXPECT_DOUBLE_EQ(MEI_EI(1, 1, 7), 2.0e4);
    EXPECT_DOUBLE_EQ(MEI_Nominal_Moment_Capacity(1, 1), 1500.0 * 2.0e4);
    Collect();
    EXPECT_EQ(Count_Lines_With(plot, "Line 4eb"), 0);
    EXPECT_EQ(Count_Lines_With(plot, "Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1"), 150);
}

// No thrusts are set. That is no error: the section gets a count of 0 in place of SetUp's -1, and
// the count record is still written to the plot file.
TEST_F(Section_Elastic, NoThrustWritesOnlyTheCountRecordAndTheReportLine) {
    Make_Elastic_Section(1, Type_Elastic, 2);
    Compute_Section_Bending_Stiffness();
    ASSERT_EQ(i_Error_Code, 0);
    EXPECT_EQ(MEI_Section_Num_Thrusts(1), 0);
    Collect();
    EXPECT_EQ(Count_Lines_With(plot, "Line 3e : Number of axial thrusts for elastic section"), 1);
    EXPECT_EQ(Count_Lines_With(plot, "Line 4e"), 0);
    EXPECT_EQ(Count_Lines_With(report, "derived from elastic section properties"), 1);
}

struct Refused_Case {
    int type;
    int shape;
    double modulus, inertia_top, inertia_bottom, mp_top, mp_bottom;
    // The i_Error_Code expected: 177 for a missing stiffness, 107 for a missing plastic moment, 0
    // when the section is accepted.
    int error;
};

TEST_F(Section_Elastic, RefusesPropertiesThatLeaveNoStiffnessOrNoPlasticMoment) {
    // Zero bottom values come in pairs that differ in shape: shapes 1 and 9 need them for their
    // bottom curves and are refused, while shape 4 takes the same values without error.
    const Refused_Case cases[] = {
        {Type_Elastic, 4, 0.0, 1000, 1000, 0, 0, 177},
        {Type_Elastic, 4, 29e6, 0.0, 1000, 0, 0, 177},
        {Type_Elastic, 1, 29e6, 1000, 0.0, 0, 0, 177},       // bottom curves of a rectangle
        {Type_Elastic, 4, 29e6, 1000, 0.0, 0, 0, 0},         // an H shape has no bottom curves
        {Type_Elastic_Plastic, 4, 29e6, -5, 1000, 1e6, 1e6, 177},
        {Type_Elastic_Plastic, 4, 29e6, 1000, 1000, 0.0, 1e6, 107},
        {Type_Elastic_Plastic, 9, 29e6, 1000, 1000, 1e6, 0.0, 107},
        {Type_Elastic_Plastic, 4, 29e6, 1000, 1000, 1e6, 0.0, 0},
    };
    Set_Run_Thrusts({0.0});
    for (const Refused_Case& c : cases) {
        i_Error_Code = 0;
        b_Nonlinear_EI_Computed = false;
        // An accepted case writes 150 here, as the fourth row does. Without the refill, the
        // refused row after it would seem to have written a curve.
        MEI_Num_Points.fill(-1);
        Make_Elastic_Section(1, c.type, c.shape);
        Pile_Section_Record& sec = Pile_Section(1);
        sec.Sect_Elastic_Modulus = c.modulus;
        sec.Sect_Top_Inertia = c.inertia_top;
        sec.Sect_Bottom_Inertia = c.inertia_bottom;
        sec.Sect_Top_Plastic_Moment = c.mp_top;
        sec.Sect_Bottom_Plastic_Moment = c.mp_bottom;
        Compute_Section_Bending_Stiffness();
        EXPECT_EQ(i_Error_Code, c.error) << "type " << c.type << " shape " << c.shape;
        // Accepted cases do write curves, so the two checks below apply to refused ones only.
        if (c.error == 0) continue;
        EXPECT_EQ(MEI_Num_Points(1, 1), -1) << "no curve may be written";
        EXPECT_FALSE(b_Nonlinear_EI_Computed);
    }
    Collect();
    // Four rows expect 177 and two expect 107. The space after the 7 in the second text keeps it
    // from matching error 77.
    EXPECT_EQ(Count_Lines_With(report, "**** Input Data Error No. 77 ****"), 4);
    EXPECT_EQ(Count_Lines_With(message, "**** Input Data Error No. 7 ****"), 2);
}

// ---------------------------------------------------------------- elastic-plastic sections

TEST_F(Section_Elastic_Plastic, MomentReachesThePlasticMomentAtPoint100AndStaysThere) {
    Set_Run_Thrusts({0.0, 30.0});
    Make_Elastic_Section(1, Type_Elastic_Plastic, 9);
    // Differs from the top value of 4.0e6, so the bottom curve must level off at 2000 in-kips
    // where the top one reaches 4000.
    Pile_Section(1).Sect_Bottom_Plastic_Moment = 2.0e6;
    Compute_Section_Bending_Stiffness();
    ASSERT_EQ(i_Error_Code, 0);
    const double ei = 29.0e6, mp = 4.0e3;  // kip-in^2, in-kips
    // Yield curvature Mp / EI in lb and in, about 1.379e-4 rad/in. The pounds cancel, so it also
    // fits the tables in kips.
    const double phi_y = 4.0e6 / 29.0e9;
    for (int t = 1; t <= 2; ++t) {
        ASSERT_EQ(MEI_Num_Points(1, t), 150);
        EXPECT_EQ(MEI_Has_Yield_Point(1, t), 0);
        EXPECT_EQ(MEI_Yield_Point(1, t), 0);
        // The elastic branch takes 100 equal steps up to Mp, so point 50 has half of it, 2000
        // in-kips, at the full EI.
        for (int k = 1; k <= 100; ++k) {
            EXPECT_DOUBLE_EQ(MEI_EI(1, t, k), ei);
            EXPECT_NEAR(MEI_Moment(1, t, k), mp * k / 100.0, 1e-9 * mp);
        }
        EXPECT_NEAR(MEI_Curvature(1, t, 100), phi_y, 1e-12 * phi_y);
        // The last 50 points stretch the curvature from phi_y to 11 phi_y. The moment may creep up
        // by a millionth of Mp, 0.004 in-kips, and the capacity checked below includes that rise.
        for (int k = 101; k <= 150; ++k) {
            EXPECT_GE(MEI_Moment(1, t, k), mp * (1 - 1e-12));
            EXPECT_LE(MEI_Moment(1, t, k), mp * (1 + 1.0001e-6));
            EXPECT_GT(MEI_Curvature(1, t, k), MEI_Curvature(1, t, k - 1));
            // Past yield the stored EI is the secant stiffness, moment over curvature. At point
            // 150 it has dropped to about 1/11 of the elastic value.
            EXPECT_NEAR(MEI_EI(1, t, k), MEI_Moment(1, t, k) / MEI_Curvature(1, t, k), 1e-9 * ei);
        }
        EXPECT_NEAR(MEI_Curvature(1, t, 150), 11.0 * phi_y, 1e-12 * phi_y);
        EXPECT_NEAR(MEI_Nominal_Moment_Capacity(1, t), 4.0e6 * (1 + 1e-6), 1e-3);
        EXPECT_NEAR(MEI_Moment_Bottom(1, t, 100), 2.0e3, 1e-9);
    }
    EXPECT_TRUE(b_Nonlinear_EI_Computed);
    Collect();
    EXPECT_EQ(Count_Lines_With(plot, "Line 3f : Number of axial thrusts for elastic-plastic section"), 1);
    // 2 thrusts * 150 points * 2 curves, top and bottom, make 600 records.
    EXPECT_EQ(Count_Lines_With(plot, ", Pnt#="), 600);
    EXPECT_EQ(Count_Lines_With(message, "Start of computing elastic-plastic stiffness and moment capacity of Section 1"), 1);
    EXPECT_EQ(Count_Lines_With(message, "Completed computing elastic-plastic stiffness of Section 1"), 1);
}

// Nodes 1..13 at 10-inch spacing over one 120-inch section.
void Lay_Out_Nodes(int sections) {
    for (int i = 1; i <= 13 * sections; ++i) X_Node(i) = (i - 1) * 10.0;
    for (int s = 1; s <= sections; ++s) {
        // The node on a boundary belongs to the section above, so each later section starts one
        // node further on: section 1 has nodes 1 to 13, section 2 has 14 to 25.
        i_First_Node_of_Section(s) = s == 1 ? 1 : 12 * (s - 1) + 2;
        i_Last_Node_of_Section(s) = 12 * s + 1;
    }
}

struct Taper_Case {
    const char* name;
    int shape;
    // The h values go into the wall thickness fields. For the rectangle they are its depth, as the
    // 24 cubed in its inertia shows; for a pipe they are the wall.
    double b_top, b_bot, h_top, h_bot;
    double inertia_top;  // given by the user, whatever the dimensions
    bool one_capacity;   // H shapes: the top plastic moment for the whole section
};

// The node plastic moments run on the straight line between the plastic
// moments the user gave at the top and at the bottom, whatever the shape's
// dimensions and inertias: an inertia below the gross value of the
// dimensions does not raise the capacities.
TEST_F(Section_Elastic_Plastic, NodePlasticMomentAndShearCapacityRunFromTopToBottom) {
    // Gross inertia of a 24-in pipe with a 0.5-in wall, so 23 in inside: about 2549 in^4. One case
    // enters half of it.
    const double pipe_gross = rd_Pi / 64.0 * (std::pow(24.0, 4) - std::pow(23.0, 4));
    const Taper_Case cases[] = {
        {"tapered rectangle", 1, 12.0, 8.0, 24.0, 18.0, 12.0 * 24.0 * 24.0 * 24.0 / 12.0, false},
        {"tapered circle", 2, 24.0, 12.0, 0, 0, rd_Pi / 64.0 * std::pow(24.0, 4), false},
        {"tapered pole", 6, 20.0, 14.0, 0, 0, rd_Pi / 64.0 * std::pow(20.0, 4), false},
        {"pipe of tapering wall", 3, 24.0, 24.0, 1.0, 0.5, 1000.0, false},
        {"tapered pipe of half the gross inertia", 3, 24.0, 20.0, 0.5, 0.5, 0.5 * pipe_gross, false},
        {"H shape", 4, 12.0, 8.0, 24.0, 18.0, 1000.0, true},
        {"constant circle", 2, 24.0, 24.0, 0, 0, 1000.0, false},
        {"general shape", 9, 24.0, 24.0, 0, 0, 1000.0, false},
    };
    Set_Run_Thrusts({0.0});
    Lay_Out_Nodes(1);
    const double mp_top = 4.0e6, mp_bot = 1.0e6;
    for (const Taper_Case& c : cases) {
        // Wiped for each case, because several cases expect the same moments and values left by
        // the previous one would pass.
        Mp_Node.fill(-1.0);
        Make_Elastic_Section(1, Type_Elastic_Plastic, c.shape);
        Pile_Section_Record& sec = Pile_Section(1);
        sec.Sect_Top_Width = c.b_top;
        sec.Sect_Bottom_Width = c.b_bot;
        sec.Sect_Wall_Thickness = c.h_top;
        sec.Sect_Bottom_Wall_Thickness = c.h_bot;
        sec.Sect_Top_Plastic_Moment = mp_top;
        sec.Sect_Bottom_Plastic_Moment = mp_bot;
        sec.Sect_Top_Inertia = sec.Sect_Bottom_Inertia = c.inertia_top;
        sec.b_Tapered = true;
        sec.Sect_Top_Shear_Capacity = 100.0e3;
        sec.Sect_Bottom_Shear_Capacity = 40.0e3;
        Compute_Section_Bending_Stiffness();
        ASSERT_EQ(i_Error_Code, 0) << c.name;
        for (int i = 1; i <= 13; ++i) {
            // Node 7 is halfway, f = 0.5: the moment is 4.0e6 - 3.0e6 * 0.5 = 2.5e6 and the shear
            // capacity 70e3. The H shape keeps 4.0e6 there, but its shear capacity still tapers.
            const double f = (i - 1) / 12.0;  // fraction of the way down the section
            const double mp = c.one_capacity ? mp_top : mp_top + (mp_bot - mp_top) * f;
            EXPECT_NEAR(Mp_Node(i), mp, 1e-9 * mp_top) << c.name << " node " << i;
            EXPECT_NEAR(Vcap_Node(i), 100.0e3 - 60.0e3 * f, 1e-6) << c.name << " node " << i;
        }
    }
}

TEST_F(Section_Elastic_Plastic, GeneralShapeFollowsThePlasticMomentLineAndAnUntaperedSectionKeepsTheTopShear) {
    Set_Run_Thrusts({0.0});
    Lay_Out_Nodes(2);
    // Makes the node ranges overlap at node 13, so that the second call is offered a node the
    // first has already filled.
    i_First_Node_of_Section(2) = 13;  // a node exactly at a section boundary belongs to the section above
    Make_Elastic_Section(1, Type_Elastic_Plastic, 9);
    Make_Elastic_Section(2, Type_Elastic_Plastic, 9);
    i_Number_of_Sections = 2;
    Pile_Section(2).Sect_Top_Plastic_Moment = 3.0e6;
    Pile_Section(2).Sect_Bottom_Plastic_Moment = 1.8e6;
    Pile_Section(2).Sect_Top_Shear_Capacity = 50.0e3;
    Pile_Section(2).Sect_Bottom_Shear_Capacity = 10.0e3;  // ignored: the section is not tapered
    // Runs from the top down, as the driver works on i_Cur_Section alone. Section 2 comes last and
    // would show up in node 13 if it overwrote the boundary value.
    for (int s = 1; s <= 2; ++s) {
        i_Cur_Section = s;
        Compute_Section_Bending_Stiffness();
        ASSERT_EQ(i_Error_Code, 0);
    }
    // Node 13 lies exactly at the bottom of section 1 and keeps section 1's value.
    EXPECT_DOUBLE_EQ(Mp_Node(13), 4.0e6);
    // Section 2 falls by 1.2e6 over 12 steps: node 14 has 2.9e6 and node 25 the full bottom value
    // of 1.8e6.
    for (int i = 14; i <= 25; ++i) {
        const double f = (i - 13) / 12.0;
        EXPECT_NEAR(Mp_Node(i), 3.0e6 - 1.2e6 * f, 1e-6) << "node " << i;
        EXPECT_DOUBLE_EQ(Vcap_Node(i), 50.0e3);
    }
}

TEST_F(Section_Elastic_Plastic, RefusesATaperedDiameterOfZero) {
    Set_Run_Thrusts({0.0});
    Lay_Out_Nodes(1);
    Make_Elastic_Section(1, Type_Elastic_Plastic, 2);
    // Inertias and plastic moments remain valid, so the 177 comes from the width alone. Node 5
    // keeping its -1 shows that the refusal comes before any capacity is written there.
    Pile_Section(1).Sect_Bottom_Width = 0.0;
    Compute_Section_Bending_Stiffness();
    EXPECT_EQ(i_Error_Code, 177);
    EXPECT_DOUBLE_EQ(Mp_Node(5), -1.0);
}

TEST_F(Section_Elastic_Plastic, BendingPropertiesOnlyRunWithoutNodesBuildsTheCurves) {
    // SetUp leaves the first and last node of every section at 0, so this run has curves to build
    // but no nodes to give capacities to.
    i_Analysis_Type = i_Analysis_Type_EI_Only;
    Set_Run_Thrusts({0.0});
    Make_Elastic_Section(1, Type_Elastic_Plastic, 4);
    Compute_Section_Bending_Stiffness();
    ASSERT_EQ(i_Error_Code, 0);
    EXPECT_EQ(MEI_Num_Points(1, 1), 150);
    EXPECT_DOUBLE_EQ(Mp_Node(1), -1.0);  // no node layout: no node is touched
}

}  // namespace
}  // namespace zolva
