// Sections given by input curves (type 13): the echo that completes and
// checks the curves, and the resampling of the curves into the tables, tied
// to the section's own thrusts.
#include <cmath>

#include "report/report.h"
#include "test_section_support.h"

namespace zolva {
namespace {

using zolva_test::Count_Lines_With;
using Input_MEI = zolva_test::Section_Test;
using Input_MEI_Echo = zolva_test::Section_Test;

// Points go by position in the order moment, stiffness, curvature. A 0 or 99 in a test's list
// marks the value the code under test has to work out itself: curvature when moment and stiffness
// are given, stiffness when moment and curvature are given.
struct Point {
    double m, ei, phi;
};

// Curve j of section s: thrust and n points (moment, stiffness, curvature).
void Set_Curve(int s, int j, double thrust, const Point* points, int n) {
    Pile_Section_Record& sec = Pile_Section(s);
    sec.i_Section_Type = Type_Input_MEI;
    // The count only grows, so setting curve 1 again keeps curve 2. A test that needs fewer curves
    // must first assign a fresh record.
    if (sec.Num_Input_MEI_Thrusts < j) sec.Num_Input_MEI_Thrusts = j;
    sec.Sect_Input_MEI_Thrust(j) = thrust;
    // The record's tables count from 1, the C++ array from 0.
    for (int i = 1; i <= n; ++i) {
        sec.Sect_Input_MEI_Moment(i, j) = points[i - 1].m;
        sec.Sect_Input_MEI_EI(i, j) = points[i - 1].ei;
        sec.Sect_Input_MEI_Curvature(i, j) = points[i - 1].phi;
    }
    // Entries past n are not cleared; this count alone says where the curve ends.
    sec.Sect_Input_MEI_Points(j) = n;
}
// The list's storage lives until the call ends, and the values are copied into the record before
// that, so passing its pointer on is sound.
void Set_Curve(int s, int j, double thrust, std::initializer_list<Point> points) {
    Set_Curve(s, j, thrust, points.begin(), int(points.size()));
}

// ---------------------------------------------------------------- resampling into the tables

TEST_F(Input_MEI, CurveWithoutZeroPointGainsOneAndIsResampledAlongMomentAndStiffness) {
    Set_Curve(1, 1, 0.0, {{1.0e6, 2.0e9, 0}, {2.0e6, 1.0e9, 0}});
    Compute_Section_Bending_Stiffness();
    ASSERT_EQ(i_Error_Code, 0);
    // Work curve (0, 2e6), (1000, 2e6), (2000, 1e6) in kips; k = (150 - 2) / 2 = 74.
    ASSERT_EQ(MEI_Num_Points(1, 1), 149);
    EXPECT_EQ(MEI_Moment(1, 1, 1), 0.0);
    EXPECT_EQ(MEI_Curvature(1, 1, 1), 0.0);
    EXPECT_DOUBLE_EQ(MEI_EI(1, 1, 1), 2.0e6);
    // Point 75 = 1 + 74 closes the first segment, where the stiffness is constant; the second
    // segment takes the next 74 steps up to point 149.
    EXPECT_DOUBLE_EQ(MEI_Moment(1, 1, 75), 1000.0);
    EXPECT_DOUBLE_EQ(MEI_EI(1, 1, 75), 2.0e6);
    EXPECT_DOUBLE_EQ(MEI_Moment(1, 1, 149), 2000.0);
    EXPECT_DOUBLE_EQ(MEI_EI(1, 1, 149), 1.0e6);
    // Inside the second segment moment and stiffness advance by equal steps.
    EXPECT_NEAR(MEI_Moment(1, 1, 112), 1000.0 + 37.0 * 1000.0 / 74.0, 1e-9);
    // Point 112 is 37 of 74 steps into the second segment, so half way: moment 1500 and stiffness
    // 1.5e6.
    EXPECT_NEAR(MEI_EI(1, 1, 112), 2.0e6 - 37.0 * 1.0e6 / 74.0, 1e-6);
    // The curve was entered with zero curvatures, so the table's must come from M / EI: 1000 / 2e6
    // = 5e-4 at point 75 and 2000 / 1e6 = 2e-3 at point 149.
    for (int p = 2; p <= 149; ++p) {
        EXPECT_NEAR(MEI_Curvature(1, 1, p), MEI_Moment(1, 1, p) / MEI_EI(1, 1, p), 1e-18) << p;
        EXPECT_GT(MEI_Curvature(1, 1, p), MEI_Curvature(1, 1, p - 1)) << p;
    }
    // The capacity stays in the input's in-lbs, while the table moments above were divided by
    // 1000.
    EXPECT_DOUBLE_EQ(MEI_Nominal_Moment_Capacity(1, 1), 2.0e6);  // in-lbs
    EXPECT_EQ(MEI_Has_Yield_Point(1, 1), 0);
    EXPECT_EQ(MEI_Yield_Point(1, 1), 0);
    EXPECT_FALSE(b_Nonlinear_EI_Computed);
    Collect();
    EXPECT_EQ(Count_Lines_With(plot, "Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature (rad/in) for Sect#=1, AxLd#=1, CurvPnt#="), 149);
    // Line 4b shows the capacity in in-kips.
    EXPECT_EQ(zolva_test::Line_With(plot, "Line 4b").substr(0, 45), "  149            0.0000000E+00  2.0000000E+03");
    EXPECT_EQ(Count_Lines_With(report, "Moment-Curvature properties for Section 1 were determined from input nonlinear "), 1);
}

struct Count_Case {
    const char* name;
    int n_points;       // input points
    bool zero_first;    // the curve starts at zero moment
    int table_points;   // expected MEI_Num_Points
};

// With n input points and s segments after any added zero point, k = (150 - n) / s in whole
// numbers, and the table holds 1 + k s points. Seven points from zero give k = 143 / 6 = 23 and 1
// + 23 x 6 = 139. At 149 and 150 points k would be 0, and the table keeps the input's count.
TEST_F(Input_MEI, ResamplingCounts) {
    const Count_Case cases[] = {
        {"two points from zero: k = 148", 2, true, 149},
        {"two points, zero added: k = 74", 2, false, 149},
        {"one point, zero added: k = 149", 1, false, 150},
        {"seven points from zero: k = 23", 7, true, 139},
        {"149 points, zero added: copied", 149, false, 149},
        {"150 points: copied", 150, true, 150},
    };
    for (const Count_Case& c : cases) {
        i_Error_Code = 0;
        // A fresh record drops the points of the case before, which would otherwise remain beyond
        // a shorter curve.
        Pile_Section(1) = Pile_Section_Record{};
        Pile_Section_Record& sec = Pile_Section(1);
        sec.i_Section_Type = Type_Input_MEI;
        sec.Num_Input_MEI_Thrusts = 1;
        sec.Sect_Input_MEI_Points(1) = c.n_points;
        for (int i = 1; i <= c.n_points; ++i) {
            const double k = c.zero_first ? i - 1 : i;
            sec.Sect_Input_MEI_Moment(i, 1) = 1000.0 * k;
            // The stiffness falls slowly but stays positive, so M / EI is defined at each point
            // and grows with the moment.
            sec.Sect_Input_MEI_EI(i, 1) = 1.0e9 / (1.0 + 0.01 * k);
        }
        Compute_Section_Bending_Stiffness();
        ASSERT_EQ(i_Error_Code, 0) << c.name;
        const int n = MEI_Num_Points(1, 1);
        EXPECT_EQ(n, c.table_points) << c.name;
        for (int p = 1; p <= n; ++p)
            EXPECT_NEAR(MEI_Curvature(1, 1, p), MEI_Moment(1, 1, p) / MEI_EI(1, 1, p), 1e-15) << c.name << " point " << p;
        // Rounding k down shortens the table but must not cut off the curve: with seven points,
        // point 139 still holds the last input moment, 6000 / 1000 = 6.
        EXPECT_DOUBLE_EQ(MEI_Moment(1, 1, n), sec.Sect_Input_MEI_Moment(c.n_points, 1) / 1000.0) << c.name;
    }
}

TEST_F(Input_MEI, ValidBilinearCurvesKeepThreePointsWithTheYieldAtPoint2) {
    Pile_Section(1).b_Input_MEI_Bilinear = true;
    // The echo normally decides this flag. It does not run here, so the test sets the flag by
    // hand.
    Pile_Section(1).b_Input_MEI_Bilinear_Valid = true;
    Set_Curve(1, 1, 0.0, {{0, 5.0e9, 0}, {4.0e6, 5.0e9, 8.0e-4}, {4.0e6, 4.0e8, 1.0e-2}});
    // The yield curvature is rounded on purpose for the check below: 5.0e6 / 6.0e9 is
    // 8.3333...e-4, so an exact match with 8.333e-4 shows that the curvature was copied and not
    // recomputed.
    Set_Curve(1, 2, 200.0e3, {{0, 6.0e9, 0}, {5.0e6, 6.0e9, 8.333e-4}, {5.0e6, 5.0e8, 1.0e-2}});
    Compute_Section_Bending_Stiffness();
    ASSERT_EQ(i_Error_Code, 0);
    for (int j = 1; j <= 2; ++j) {
        EXPECT_EQ(MEI_Num_Points(1, j), 3);
        EXPECT_EQ(MEI_Has_Yield_Point(1, j), 1);
        EXPECT_EQ(MEI_Yield_Point(1, j), 2);
        for (int p = 1; p <= 3; ++p) {
            EXPECT_DOUBLE_EQ(MEI_Moment(1, j, p), Pile_Section(1).Sect_Input_MEI_Moment(p, j) / 1000.0);
            EXPECT_DOUBLE_EQ(MEI_Curvature(1, j, p), Pile_Section(1).Sect_Input_MEI_Curvature(p, j));
        }
    }
    EXPECT_DOUBLE_EQ(MEI_Nominal_Moment_Capacity(1, 2), 5.0e6);
    // Curves kept as bilinear raise this flag; the resampled curve in the first test leaves it
    // false.
    EXPECT_TRUE(b_Nonlinear_EI_Computed);
}

TEST_F(Input_MEI, SectionKeepsItsOwnThrustsAndLeavesTheRunListToTheOtherSections) {
    // Two run thrusts against three section thrusts, with different values, so that a mix-up of
    // the lists shows in both count and value.
    Set_Run_Thrusts({10.0, 20.0});
    i_Number_of_Sections = 2;
    Set_Curve(1, 1, 0.0, {{0, 2.0e9, 0}, {2.0e6, 1.0e9, 0}});
    Set_Curve(1, 2, 150.0e3, {{0, 3.0e9, 0}, {3.0e6, 1.5e9, 0}});
    Set_Curve(1, 3, 300.0e3, {{0, 4.0e9, 0}, {4.0e6, 2.0e9, 0}});
    Pile_Section_Record& elastic = Pile_Section(2);
    elastic.i_Section_Type = Type_Elastic;
    elastic.i_Elastic_Shape = 4;
    elastic.Sect_Elastic_Modulus = 29.0e6;
    elastic.Sect_Top_Inertia = elastic.Sect_Bottom_Inertia = 1000.0;
    // Section 1 goes first, so its three thrusts would already be in the run list when section 2
    // reads it, if they were written there.
    for (int s = 1; s <= 2; ++s) {
        i_Cur_Section = s;
        Compute_Section_Bending_Stiffness();
        ASSERT_EQ(i_Error_Code, 0);
    }
    ASSERT_EQ(MEI_Section_Num_Thrusts(1), 3);
    EXPECT_DOUBLE_EQ(MEI_Section_Thrust(1, 2), 150.0);  // kips
    EXPECT_DOUBLE_EQ(MEI_Section_Thrust(1, 3), 300.0);
    EXPECT_EQ(i_Num_MEI_Thrusts, 2);
    EXPECT_EQ(MEI_Thrust_List(1), 10.0);
    // A zero third entry shows that the section's 300 kips was not added to the run list.
    EXPECT_EQ(MEI_Thrust_List(3), 0.0);
    ASSERT_EQ(MEI_Section_Num_Thrusts(2), 2);
    EXPECT_EQ(MEI_Section_Thrust(2, 2), 20.0);
    EXPECT_EQ(MC_Thrust_List(2), 20.0);
    // Section 2 has only two thrusts, so the slot of a third is left unset.
    EXPECT_EQ(MEI_Num_Points(2, 3), -1);
    Collect();
    EXPECT_EQ(Count_Lines_With(report, "Moment-Curvature properties for Section 1"), 1);
}

TEST_F(Input_MEI, SiCurvesKeepKilonewtonUnits) {
    iunits = i_SI;
    Set_Curve(1, 1, 50.0, {{100.0, 5.0e4, 0}, {300.0, 2.5e4, 0}});
    Compute_Section_Bending_Stiffness();
    ASSERT_EQ(i_Error_Code, 0);
    // In SI nothing is divided by 1000: stiffness, thrust and capacity come out as entered.
    EXPECT_DOUBLE_EQ(MEI_EI(1, 1, 1), 5.0e4);
    EXPECT_DOUBLE_EQ(MEI_Section_Thrust(1, 1), 50.0);
    EXPECT_DOUBLE_EQ(MEI_Nominal_Moment_Capacity(1, 1), 300.0);
    Collect();
    EXPECT_EQ(Count_Lines_With(plot, "Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  for Sect#=1"),
              MEI_Num_Points(1, 1));
}

// The lambdas capture nothing, so they convert to plain function pointers and can act only on the
// global section data.
struct Refusal_Case {
    const char* name;
    void (*make)();
    int error;
};

// The codes separate the level of the fault: 178 for the number or order of the curves, 179 for
// the number of points, 180 for a value in a point.
TEST_F(Input_MEI, RefusesCurvesThatCannotBecomeTables) {
    const Refusal_Case cases[] = {
        {"no curves", [] { Pile_Section(1).i_Section_Type = Type_Input_MEI; }, 178},
        {"101 curves",
         [] {
             // A valid curve comes first, so that the count of 101 is the only reason to refuse.
             Set_Curve(1, 1, 0.0, {{0, 1e9, 0}, {1e6, 1e9, 0}});
             Pile_Section(1).Num_Input_MEI_Thrusts = 101;
         },
         178},
        {"thrusts not increasing",
         [] {
             Set_Curve(1, 1, 100.0, {{0, 1e9, 0}, {1e6, 1e9, 0}});
             // Equal thrusts are refused too: the list must rise strictly.
             Set_Curve(1, 2, 100.0, {{0, 1e9, 0}, {1e6, 1e9, 0}});
         },
         178},
        {"one point at zero moment", [] { Set_Curve(1, 1, 0.0, {{0, 1e9, 0}}); }, 179},
        {"151 points",
         [] {
             Set_Curve(1, 1, 0.0, {{0, 1e9, 0}, {1e6, 1e9, 0}});
             Pile_Section(1).Sect_Input_MEI_Points(1) = 151;
         },
         179},
        {"zero stiffness", [] { Set_Curve(1, 1, 0.0, {{0, 1e9, 0}, {1e6, 0.0, 0}}); }, 180},
        {"moment not a number", [] { Set_Curve(1, 1, 0.0, {{0, 1e9, 0}, {std::nan(""), 1e9, 0}}); }, 180},
    };
    for (const Refusal_Case& c : cases) {
        i_Error_Code = 0;
        Pile_Section(1) = Pile_Section_Record{};
        // The marker -1 lets the checks below prove that a refused section wrote no point count.
        MEI_Num_Points.fill(-1);
        c.make();
        Compute_Section_Bending_Stiffness();
        EXPECT_EQ(i_Error_Code, c.error) << c.name;
        EXPECT_EQ(MEI_Num_Points(1, 1), -1) << c.name;
        EXPECT_EQ(MEI_Section_Num_Thrusts(1), 0) << c.name;
    }
    Collect();
    // The printed number is the code less 100, so the three cases with 178 print as No. 78.
    EXPECT_EQ(Count_Lines_With(report, "**** Input Data Error No. 78 ****"), 3);
    EXPECT_EQ(Count_Lines_With(message, "**** Input Data Error No. 80 ****"), 2);
}

// ---------------------------------------------------------------- echo and completion

TEST_F(Input_MEI_Echo, MomentStiffnessCurvesGetTheirCurvatureAndNeverTheBilinearFlag) {
    Pile_Section_Record& sec = Pile_Section(1);
    sec.b_Input_MEI_Nonlinear = true;
    // Preset to true, so the check below shows that the echo clears it.
    sec.b_Input_MEI_Bilinear_Valid = true;
    sec.Sect_Length = 30.0;
    // Three points from zero with equal last moments have the bilinear shape, yet the flag must
    // stay off for this kind of input. The 99s must give way to M / EI: 1e6 / 2e9 = 5e-4 and 1e6 /
    // 1e8 = 1e-2.
    Set_Curve(1, 1, 1000.0, {{0, 2.0e9, 99}, {1.0e6, 2.0e9, 99}, {1.0e6, 1.0e8, 99}});
    Echo_Input_MEI_Curves();
    EXPECT_EQ(i_Error_Code, 0);
    EXPECT_EQ(sec.Sect_Input_MEI_Curvature(1, 1), 0.0);
    EXPECT_DOUBLE_EQ(sec.Sect_Input_MEI_Curvature(2, 1), 5.0e-4);
    EXPECT_DOUBLE_EQ(sec.Sect_Input_MEI_Curvature(3, 1), 1.0e-2);
    EXPECT_FALSE(sec.b_Input_MEI_Bilinear_Valid);
    Collect();
    const std::string count = zolva_test::Line_With(report, "Number of axial thrust force values");
    EXPECT_EQ(count.substr(55), "=            1");
    EXPECT_EQ(Count_Lines_With(report, "   Number of Moment-vs.-EI Points on Curve 1"), 1);
    EXPECT_EQ(Count_Lines_With(report, "                  lb-in2                  radians/inch"), 1);
}

// The array has room for four points; n says how many of them count, and the rest are zero.
struct Bilinear_Case {
    const char* name;
    int n;
    Point last_curve[4];
    bool valid;
};

// A curve passes with exactly three points, the first at zero, equal moments at points 2 and 3,
// and c2 less than c3. That comparison keeps the sign, so -1e-3 passes against 1e-2.
TEST_F(Input_MEI_Echo, BilinearTest) {
    const Bilinear_Case cases[] = {
        {"valid", 3, {{0, 0, 0}, {4e6, 0, 1e-3}, {4e6, 0, 1e-2}}, true},
        {"negative c2 below c3", 3, {{0, 0, 0}, {4e6, 0, -1e-3}, {4e6, 0, 1e-2}}, true},
        {"four points", 4, {{0, 0, 0}, {4e6, 0, 1e-3}, {4e6, 0, 1e-2}, {4e6, 0, 2e-2}}, false},
        {"first point not zero", 3, {{1e5, 0, 1e-5}, {4e6, 0, 1e-3}, {4e6, 0, 1e-2}}, false},
        {"moment changes after yield", 3, {{0, 0, 0}, {4e6, 0, 1e-3}, {4.1e6, 0, 1e-2}}, false},
        {"c2 at c3", 3, {{0, 0, 0}, {4e6, 0, 1e-2}, {4e6, 0, 1e-2}}, false},
    };
    for (const Bilinear_Case& c : cases) {
        i_Error_Code = 0;
        Pile_Section(1) = Pile_Section_Record{};
        Pile_Section(1).b_Input_MEI_Bilinear = true;
        // The first curve is valid: only the last one decides.
        Set_Curve(1, 1, 0.0, {{0, 0, 0}, {3e6, 0, 1e-3}, {3e6, 0, 1e-2}});
        Set_Curve(1, 2, 100.0, c.last_curve, c.n);
        Echo_Input_MEI_Curves();
        EXPECT_EQ(Pile_Section(1).b_Input_MEI_Bilinear_Valid, c.valid) << c.name;
        // The zero point takes the stiffness of point 2.
        EXPECT_DOUBLE_EQ(Pile_Section(1).Sect_Input_MEI_EI(1, 1), 3.0e9) << c.name;
        // The stiffness comes from the moment over the curvature, 3e6 / 1e-3 = 3e9. Point 1 would
        // be 0 / 0, hence its borrowed value.
        EXPECT_DOUBLE_EQ(Pile_Section(1).Sect_Input_MEI_EI(2, 1), 3.0e9) << c.name;
        // Failing the bilinear test is no input error; it only leaves the flag off.
        EXPECT_EQ(i_Error_Code, 0) << c.name;
    }
}

TEST_F(Input_MEI_Echo, ZeroCurvatureInsideACurveAndAnEmptySectionAreInputErrors) {
    Pile_Section(1).b_Input_MEI_Bilinear = true;
    // Point 3 has a moment but no curvature, so no stiffness can be formed. It stays 0 and is
    // reported as 180.
    Set_Curve(1, 1, 0.0, {{0, 0, 0}, {3e6, 0, 1e-3}, {3.5e6, 0, 0.0}, {4e6, 0, 1e-2}});
    Echo_Input_MEI_Curves();
    EXPECT_EQ(Pile_Section(1).Sect_Input_MEI_EI(3, 1), 0.0);
    EXPECT_EQ(i_Error_Code, 180);

    i_Error_Code = 0;
    Pile_Section(1) = Pile_Section_Record{};
    Pile_Section(1).b_Input_MEI_Bilinear = true;
    Pile_Section(1).b_Input_MEI_Bilinear_Valid = true;
    Echo_Input_MEI_Curves();
    EXPECT_EQ(i_Error_Code, 178);
    EXPECT_FALSE(Pile_Section(1).b_Input_MEI_Bilinear_Valid);

    // A single point of zero curvature takes no stiffness from a point outside the curve.
    i_Error_Code = 0;
    Pile_Section(1) = Pile_Section_Record{};
    Pile_Section(1).b_Input_MEI_Bilinear = true;
    Set_Curve(1, 1, 0.0, {{1e6, 0, 0.0}});
    Pile_Section(1).Sect_Input_MEI_EI(2, 1) = 7.0e9;  // stale value past the curve
    Pile_Section(1).Sect_Input_MEI_Curvature(2, 1) = 1.0;
    Echo_Input_MEI_Curves();
    EXPECT_EQ(Pile_Section(1).Sect_Input_MEI_EI(1, 1), 0.0);
    EXPECT_EQ(i_Error_Code, 180);
    Collect();
    // The heading is printed in all three runs, even for the section without curves.
    EXPECT_EQ(Count_Lines_With(report, "Number of axial thrust force values"), 3);
    // Only the first and third runs end in 180; the empty section's 178 prints as No. 78.
    EXPECT_EQ(Count_Lines_With(report, "**** Input Data Error No. 80 ****"), 2);
}

}  // namespace
}  // namespace zolva
