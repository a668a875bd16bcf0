// The bounds of a confined section's force that decide the sign of the
// residual at the ends of a tooth without the confined law's power: where
// they answer, they give the sign the exact force gives, down to thrusts a
// rounding away from the force; where the thrust is well away from the force
// they do answer.
#include <cmath>

#include "section/slice_model.h"
#include "test_section_support.h"

namespace zolva {
namespace {

using Confined_Force_Bounds = zolva_test::Section_Test;

// 24 wide, 30 deep, 5000 psi, ten bars of 0.79 in^2 (60 ksi), five near each
// face, confined by two #4 hoops (fy 60 ksi) at 4 in.
void Confined_Pile(Pile_Section_Record& sec) {
    sec.i_Section_Type = Type_Rectangular_Concrete;
    sec.Sect_Length = 480.0;
    sec.Sect_Depth = 30.0;
    sec.Sect_Width = 24.0;
    sec.Sect_Diameter = 24.0;
    sec.Sect_Concrete_fc = 5000.0;
    sec.Sect_Rebar_Yield_Stress = 60000.0;
    sec.Sect_Rebar_Elastic_Modulus = 29.0e6;
    sec.NumBars = 10;
    for (int i = 1; i <= 10; ++i) {
        sec.Sect_Bar_X(i) = -9.0 + 4.5 * ((i - 1) % 5);
        sec.Sect_Bar_Y(i) = i <= 5 ? 12.5 : -12.5;
        sec.Sect_Bar_Diameter(i) = 1.0;
        sec.Sect_Bar_Area(i) = 0.79;
    }
    sec.b_Confined = true;
    sec.i_Transverse_Type = 2;  // hoops
    sec.i_Transverse_Bar_Size = 4;
    sec.NumTransverseBars = 2;
    sec.Sect_Transverse_Bar_Yield = 60000.0;
    sec.Sect_Transverse_Bar_Diameter = 0.5;
    sec.Sect_Transverse_Bar_Area = 0.2;
    sec.Sect_Transverse_Bar_Spacing = 4.0;
    sec.i_Transverse_Count_1 = 2;
    sec.i_Transverse_Count_2 = 2;
}

// The exact force of the section at depth c, at the curvature of point i of
// curve t, with the concrete tension state of the curve.
double Exact_Force(int t, int i, double c) {
    double station = 0, angle = 0;
    bool flag = false;
    i_MC_Thrust = t;
    i_MC_Point = i;
    Initialize_EI_Vars(station, angle, flag, i_Concrete_Law, i_Concrete_Law_Core);
    const double thrust = MC_Thrust_List(t);
    b_No_Concrete_Tension = thrust < 0.0 && thrust < rd_Tension_Cracking_Load;
    b_Concrete_Cracked = b_No_Concrete_Tension;
    rd_Neutral_Axis_Depth = c;
    Compute_Axial_Thrust_Force(c);
    return F_Total;
}

TEST_F(Confined_Force_Bounds, GiveTheSignOfTheExactForceWhereTheyAnswer) {
    Set_Run_Thrusts({0.0, 1500.0, 3000.0});
    Confined_Pile(Pile_Section(1));
    Compute_Section_Bending_Stiffness();
    ASSERT_EQ(i_Error_Code, 0);
    ASSERT_EQ(i_Section_Model, Model_Rectangular_Confined);
    int answered = 0, far_answered = 0, far = 0;
    for (int t = 1; t <= 3; ++t) {
        for (int i = 2; i <= MC_Num_Points(t); i += 7) {
            // Depths over and past the section: tension and compression
            // slices, the confined law rising and falling, crushed slices.
            for (double c = -6.0; c <= 90.0; c += 0.53) {
                const double f = Exact_Force(t, i, c);
                SCOPED_TRACE(testing::Message() << "thrust " << MC_Thrust_List(t) << " point " << i << " c " << c);
                const double scale = std::fabs(f) + 1.0;
                // Thrusts from far away down to a few roundings from the force.
                const double offsets[] = {-0.2, -1e-3, -1e-6, -1e-9, -1e-13, 0.0, 1e-13, 1e-9, 1e-6, 1e-3, 0.2};
                for (double d : offsets) {
                    const double thrust = f + d * scale;
                    Exact_Force(t, i, c);  // the state the walk evaluates in
                    const int sign = Bounded_Residual_Sign(c, thrust);
                    const double exact = Exact_Force(t, i, c) - thrust;
                    if (sign != 0) {
                        ++answered;
                        ASSERT_EQ(sign, exact > 0.0 ? 1 : -1) << "offset " << d << " residual " << exact;
                    }
                    if (std::fabs(d) >= 0.2) {
                        ++far;
                        if (sign != 0) ++far_answered;
                    }
                }
            }
        }
    }
    // Well away from the force the bounds decide nearly always.
    EXPECT_GT(far, 500);
    EXPECT_GE(far_answered, far * 99 / 100);
    EXPECT_GT(answered, far_answered);
}

// A section without a confined law has no such bounds.
TEST_F(Confined_Force_Bounds, AnUnconfinedSectionHasNone) {
    Set_Run_Thrusts({0.0});
    Confined_Pile(Pile_Section(1));
    Pile_Section(1).b_Confined = false;
    Compute_Section_Bending_Stiffness();
    ASSERT_EQ(i_Error_Code, 0);
    ASSERT_NE(i_Section_Model, Model_Rectangular_Confined);
    Exact_Force(1, 2, 10.0);
    EXPECT_EQ(Bounded_Residual_Sign(10.0, -1.0e9), 0);
}

}  // namespace
}  // namespace zolva
