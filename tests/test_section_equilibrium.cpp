// Every point of a moment-curvature curve balances its thrust: a neutral-axis
// search that stops where the slice force no longer changes with depth (every
// bar yielded in tension) is a failed search, never a point of the curve; and
// a curve ends where the section fails, not where the Newton steps of the
// search run out of iterations.
#include <cmath>

#include "section/confined_section_force.h"
#include "section/material_laws.h"
#include "section/neutral_axis_search.h"
#include "section/section_driver.h"
#include "section/section_forces.h"
#include "section/slice_geometry.h"
#include "section/slice_model.h"
#include "test_section_support.h"

namespace zolva {
namespace {

using Section_Equilibrium = zolva_test::Section_Test;

// 24 wide, 30 deep, 5000 psi, ten bars of 0.79 in^2 (60 ksi), five near each face.
void Tension_Pile(Pile_Section_Record& sec) {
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
}

// The slice force at depth c, at the curvature of point i of curve t, with
// the concrete tension state the analysis used for the curve.
double Force_At_Depth(int t, int i, double c) {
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

// The slice force at the stored depth of every point of curve t.
double Force_At_Point(int t, int i) { return Force_At_Depth(t, i, MC_NA_Depth(i, t)); }

TEST_F(Section_Equilibrium, TensionPileKeepsEveryPointBalancedAndAMomentCapacity) {
    Set_Run_Thrusts({-450.0, -400.0, -300.0, 0.0});
    Tension_Pile(Pile_Section(1));
    Compute_Section_Bending_Stiffness();
    ASSERT_EQ(i_Error_Code, 0);
    EXPECT_NEAR(rd_Axial_Tension_Capacity, -474.0, 1e-9);
    for (int t = 1; t <= 4; ++t) {
        SCOPED_TRACE(testing::Message() << "thrust " << MC_Thrust_List(t));
        ASSERT_GE(MC_Num_Points(t), 100);
        for (int i = 1; i <= MC_Num_Points(t); ++i)
            ASSERT_NEAR(Force_At_Point(t, i), MC_Thrust_List(t), 1e-3) << "point " << i;
    }
    // Past yield of the bars near the tension face (5 x 0.79 x 60 = 237
    // kips at 12.5 in below mid-depth) the bars near the compression face
    // carry the rest of the thrust, T + 237, at 12.5 in above it; the thin
    // compression block of concrete only adds to that moment.
    for (int t = 1; t <= 3; ++t) {
        const double thrust = MC_Thrust_List(t);
        const double bars = 237.0 * 12.5 + (thrust + 237.0) * 12.5;
        SCOPED_TRACE(testing::Message() << "thrust " << thrust);
        EXPECT_GT(MC_Nominal_Moment(t), bars);
        EXPECT_LT(MC_Nominal_Moment(t), bars + 0.85 * 5.0 * 24.0 * 3.0 * 2.5);  // a block at most 3 in deep
        EXPECT_GT(MEI_Nominal_Moment_Capacity(1, t), 0.0);
    }
    // Less tension, more capacity.
    for (int t = 2; t <= 4; ++t) EXPECT_GT(MC_Nominal_Moment(t), MC_Nominal_Moment(t - 1));
}

// The tension pile confined by two #4 hoops (fy 60 ksi) at 4 in.
void Confined_Tension_Pile(Pile_Section_Record& sec) {
    Tension_Pile(sec);
    sec.b_Confined = true;
    sec.i_Transverse_Type = 2;  // hoops
    sec.i_Transverse_Bar_Size = 4;
    sec.NumTransverseBars = 2;
    sec.Sect_Transverse_Bar_Yield = 60000.0;
    sec.Sect_Transverse_Bar_Diameter = 0.5;
    sec.Sect_Transverse_Bar_Area = 0.2;
    sec.Sect_Transverse_Bar_Spacing = 4.0;
}

// The confined pile with two hoops each way, its curves built at the run's thrusts.
void Build_Hooped_Pile_Curves() {
    Pile_Section_Record& sec = Pile_Section(1);
    Confined_Tension_Pile(sec);
    sec.i_Transverse_Count_1 = 2;
    sec.i_Transverse_Count_2 = 2;
    Compute_Section_Bending_Stiffness();
}

// The bounds of a confined section's force that decide the sign of the
// residual at the ends of a tooth without the confined law's power: where
// they answer, they give the sign the exact force gives, down to thrusts a
// rounding away from the force; where the thrust is well away from the force
// they do answer.
TEST_F(Section_Equilibrium, ConfinedForceBoundsGiveTheSignOfTheExactForceWhereTheyAnswer) {
    Set_Run_Thrusts({0.0, 1500.0, 3000.0});
    Build_Hooped_Pile_Curves();
    ASSERT_EQ(i_Error_Code, 0);
    ASSERT_EQ(i_Section_Model, Model_Rectangular_Confined);
    int answered = 0, far_answered = 0, far = 0;
    for (int t = 1; t <= 3; ++t) {
        for (int i = 2; i <= MC_Num_Points(t); i += 7) {
            // Depths over and past the section: tension and compression
            // slices, the confined law rising and falling, crushed slices.
            for (double c = -6.0; c <= 90.0; c += 0.53) {
                const double f = Force_At_Depth(t, i, c);
                SCOPED_TRACE(testing::Message() << "thrust " << MC_Thrust_List(t) << " point " << i << " c " << c);
                const double scale = std::fabs(f) + 1.0;
                // Thrusts from far away down to a few roundings from the force.
                const double offsets[] = {-0.2, -1e-3, -1e-6, -1e-9, -1e-13, 0.0, 1e-13, 1e-9, 1e-6, 1e-3, 0.2};
                for (double d : offsets) {
                    const double thrust = f + d * scale;
                    Force_At_Depth(t, i, c);  // the state the walk evaluates in
                    const int sign = Bounded_Residual_Sign(c, thrust);
                    const double exact = Force_At_Depth(t, i, c) - thrust;
                    if (sign != 0) {
                        ++answered;
                        ASSERT_EQ(sign, exact > 0.0 ? 1 : -1) << "offset " << d << " residual " << exact;
                    }
                    // Asked whether the residual lies beyond a band of 0, they
                    // answer only where the exact residual does.
                    for (double band : {1e-13 * scale, 1e-9 * scale, 1e-6 * scale}) {
                        const int beyond = Bounded_Residual_Sign(c, thrust, band);
                        if (beyond == 0) continue;
                        ASSERT_EQ(beyond, exact > 0.0 ? 1 : -1) << "offset " << d << " band " << band;
                        ASSERT_GT(std::fabs(exact), band) << "offset " << d << " residual " << exact;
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

// The force of a confined section in one pass over the slices is, to the
// last bit, the force the laws' own loops give, slice by slice and summed in
// the order of the slices: the stresses, the bars' slice forces, every total
// and the cracked state. The force alone, which trials take, is the same
// force and leaves the slice state as it stood. The hooped pile's core
// reaches its faces (it has no cover force); with 2 in of cover, its three
// totals sum to another last bit in another order often enough that any
// change of the order shows.
TEST_F(Section_Equilibrium, ConfinedForceInOnePassIsTheLawsOwnForce) {
    for (const bool cover_force : {false, true}) {
        SCOPED_TRACE(cover_force ? "with a cover" : "core to the faces");
        Set_Run_Thrusts({-300.0, 0.0, 1500.0, 3000.0});
        Pile_Section(1).Sect_Concrete_Cover = cover_force ? 2.0 : 0.0;
        Build_Hooped_Pile_Curves();
        ASSERT_EQ(i_Error_Code, 0);
        ASSERT_EQ(i_Section_Model, Model_Rectangular_Confined);
        int compared = 0, order_shows = 0;
        for (int t = 1; t <= 4; ++t) {
            for (int i = 1; i <= MC_Num_Points(t); i += 5) {
                for (double c = -6.0; c <= 90.0; c += 0.71) {
                    SCOPED_TRACE(testing::Message() << "thrust " << MC_Thrust_List(t) << " point " << i << " c " << c);
                    const double total = Force_At_Depth(t, i, c);
                    const double confined = F_Conf_Concrete, cover = F_Cover_Concrete, bars = F_Rebar;
                    const bool cracked = b_Concrete_Cracked;
                    const Slice_Array conf_stress = Slice_Conf_Stress, cover_stress = Slice_Cover_Stress;
                    const Slice_Array steel_stress = Slice_Steel_Stress, steel_force = Slice_Steel_Force;
                    // The laws' own loops over the strains the pass left.
                    Compute_Confined_Concrete_Force_Stress();
                    Compute_Cover_Concrete_Slice_Stress();
                    Compute_Rebar_Slice_Stress();
                    double own_confined = 0.0, own_cover = 0.0, own_bars = 0.0;
                    for (int k = 1; k <= N_Slices; ++k) {
                        own_confined += Slice_Conf_Stress(k) * Slice_Area_Confined(k);
                        own_cover += Slice_Cover_Stress(k) * Slice_Area_Cover(k);
                        own_bars += Slice_Steel_Stress(k) * Slice_Area_Rebar(k);
                        ASSERT_EQ(conf_stress(k), Slice_Conf_Stress(k)) << "slice " << k;
                        ASSERT_EQ(cover_stress(k), Slice_Cover_Stress(k)) << "slice " << k;
                        ASSERT_EQ(steel_stress(k), Slice_Steel_Stress(k)) << "slice " << k;
                        ASSERT_EQ(steel_force(k), Slice_Steel_Stress(k) * Slice_Area_Rebar(k)) << "slice " << k;
                    }
                    ASSERT_EQ(confined, own_confined);
                    ASSERT_EQ(cover, own_cover);
                    ASSERT_EQ(bars, own_bars);
                    ASSERT_EQ(total, (own_confined + own_cover) + own_bars);
                    if ((own_confined + own_cover) + own_bars != own_confined + (own_cover + own_bars) &&
                        (own_confined + own_cover) + own_bars != (own_confined + own_bars) + own_cover)
                        ++order_shows;
                    ASSERT_EQ(cracked, b_Concrete_Cracked);
                    // The force alone at another depth, as a trial takes it: the
                    // same force to the last bit, and the slice state untouched.
                    const double other = c + 0.37;
                    rd_Neutral_Axis_Depth = other;
                    const double alone = Axial_Force_Only(other);
                    ASSERT_EQ(F_Total, total);
                    ASSERT_EQ(F_Rebar, bars);
                    for (int k = 1; k <= N_Slices; ++k) {
                        ASSERT_EQ(conf_stress(k), Slice_Conf_Stress(k)) << "slice " << k;
                        ASSERT_EQ(steel_force(k), Slice_Steel_Force(k)) << "slice " << k;
                    }
                    ASSERT_EQ(alone, Force_At_Depth(t, i, other));
                    ++compared;
                }
            }
        }
        EXPECT_GT(compared, 1000);
        if (cover_force) {
            EXPECT_GT(order_shows, 100);
        }
    }
}

// The replay of an accepted depth gives back its slice state, after a force
// evaluation elsewhere and after trials answered by bounds alone.
TEST_F(Section_Equilibrium, ReplayGivesBackTheAcceptedSliceState) {
    Set_Run_Thrusts({1500.0});
    Build_Hooped_Pile_Curves();
    ASSERT_EQ(i_Error_Code, 0);
    const int i = MC_Num_Points(1) / 2;
    const double accepted = Force_At_Depth(1, i, 20.0);
    const Slice_Array conf_stress = Slice_Conf_Stress, strain = Slice_Strain;
    Remember_Accepted(20.0, 20.0, 20.0);
    for (int trial = 0; trial < 2; ++trial) {
        SCOPED_TRACE(trial == 0 ? "after bounds alone" : "after a force evaluation");
        Bounded_Residual_Sign(35.0, 1500.0);
        if (trial == 1) Force_At_Depth(1, i, 35.0);
        Replay_Accepted();
        EXPECT_EQ(F_Total, accepted);
        EXPECT_EQ(rd_Neutral_Axis_Depth, 20.0);
        for (int k = 1; k <= N_Slices; ++k) {
            ASSERT_EQ(Slice_Conf_Stress(k), conf_stress(k)) << "slice " << k;
            ASSERT_EQ(Slice_Strain(k), strain(k)) << "slice " << k;
        }
    }
}

// A section without a confined law has no such bounds.
TEST_F(Section_Equilibrium, AnUnconfinedSectionHasNoConfinedForceBounds) {
    Set_Run_Thrusts({0.0});
    Tension_Pile(Pile_Section(1));
    Compute_Section_Bending_Stiffness();
    ASSERT_EQ(i_Error_Code, 0);
    ASSERT_NE(i_Section_Model, Model_Rectangular_Confined);
    Force_At_Depth(1, 2, 10.0);
    EXPECT_EQ(Bounded_Residual_Sign(10.0, -1.0e9), 0);
}

// The same pile confined by #4 hoops at 4 in: near the tension capacity the
// bars yield at moderate curvature and the search must still find the balance.
TEST_F(Section_Equilibrium, ConfinedTensionPileKeepsEveryPointBalanced) {
    Set_Run_Thrusts({-450.0, -400.0, -300.0, 0.0});
    Build_Hooped_Pile_Curves();
    ASSERT_EQ(i_Error_Code, 0);
    ASSERT_EQ(i_Section_Model, Model_Rectangular_Confined);
    for (int t = 1; t <= 4; ++t) {
        SCOPED_TRACE(testing::Message() << "thrust " << MC_Thrust_List(t));
        ASSERT_GE(MC_Num_Points(t), 2);
        for (int i = 1; i <= MC_Num_Points(t); ++i)
            ASSERT_NEAR(Force_At_Point(t, i), MC_Thrust_List(t), 1e-3) << "point " << i;
        EXPECT_GT(MEI_Nominal_Moment_Capacity(1, t), 0.0);
    }
    for (int t = 2; t <= 4; ++t) EXPECT_GT(MC_Nominal_Moment(t), MC_Nominal_Moment(t - 1));
}

// The confined pile as the input gives it with bars in a manual layout
// ("Confined Section" / 2 / 4 / 2 / 60000 / 0.5 / 0.2 / 4 / "No strain
// hardening": no hoop counts are read for such a layout). Near the balance the
// force of the confined and cover concrete has kinks and jumps (crushing,
// cracking) on which Newton steps can cycle; the curves used to stop there at
// 138, 53, 97 and 91 points. Every point past those balances the thrust, its
// moment matches an independent sliced model with the printed confinement
// values, and each curve runs on until the compression face reaches the
// ultimate strain of the confined concrete (or to 150 points). At 400 kips
// the search's depth of point 129 (c = 1.109 in, strain 0.00500) used to end
// the curve, while c = 0.809 in (0.00365) continues it to point 131.
struct Confined_Curve_Case {
    double thrust;
    int points_before;  // where the curve used to stop
    int points;
    double nominal_moment;  // in-kips
};

TEST_F(Section_Equilibrium, ConfinedTensionPileCurvesEndOnlyWhereTheSectionFails) {
    Set_Run_Thrusts({-450.0, -400.0, -300.0, 0.0});
    Pile_Section_Record& sec = Pile_Section(1);
    Confined_Tension_Pile(sec);
    Compute_Section_Bending_Stiffness();
    ASSERT_EQ(i_Error_Code, 0);
    ASSERT_EQ(i_Section_Model, Model_Rectangular_Confined);

    // Independent model: cover concrete by the parabola to f'c at eps0 = 1.7
    // f'c / Ec, falling linearly to 0.85 f'c at 0.0038, crushed beyond; the
    // core by the confined law with the printed f'cc, eps_cc, r and eps_cu;
    // no concrete tension (cracked); bars elastic-perfectly plastic.
    const double fc = 5.0, e0 = 1.7 * fc / (57.0 * std::sqrt(5000.0));
    const double ecu = rd_Eps_cu_Conf;
    ASSERT_GE(rd_fcc_Conf, fc);
    ASSERT_GT(ecu, 0.0038);
    const zolva_test::Rectangle_Slices model = zolva_test::Confined_Rectangle_Model(24.0, 30.0, fc, 10, 0.79, 60.0);
    // Strain at which the concrete cracks: the parabola at the tensile strength 7.5 sqrt(f'c).
    const double ft = 0.0075 * std::sqrt(5000.0), crack = -(1.0 - std::sqrt(1.0 - ft / fc)) * e0;

    const Confined_Curve_Case cases[] = {
        {-450.0, 138, 150, 356.4}, {-400.0, 53, 131, 1085.0}, {-300.0, 97, 121, 2445.1}, {0.0, 91, 106, 6271.4}};
    int t = 0;
    for (const Confined_Curve_Case& k : cases) {
        ++t;
        SCOPED_TRACE(testing::Message() << "thrust " << k.thrust);
        ASSERT_EQ(MC_Thrust_List(t), k.thrust);
        const int n = MC_Num_Points(t);
        EXPECT_EQ(n, k.points);
        EXPECT_NEAR(MC_Nominal_Moment(t), k.nominal_moment, 0.05);
        EXPECT_NEAR(MEI_Nominal_Moment_Capacity(1, t), 1000.0 * MC_Nominal_Moment(t), 1e-6);
        // Below 150 points the curve ends at the confined ultimate strain.
        if (n < 150) {
            EXPECT_GE(MC_Compression_Strain(n, t), ecu);
            EXPECT_LT(MC_Compression_Strain(n - 1, t), ecu);
        }
        for (int i = k.points_before + 1; i <= n; ++i) {
            const double phi = MC_Curvature(i, t), c = MC_NA_Depth(i, t);
            ASSERT_LT(phi * (c - 30.0), crack) << "point " << i;  // cracked: no concrete tension
            double force = 0.0, moment = 0.0;
            model.Force_And_Moment(phi, c, force, moment);
            EXPECT_NEAR(force, k.thrust, 1e-3) << "point " << i;
            EXPECT_NEAR(Force_At_Point(t, i), k.thrust, 1e-3) << "point " << i;
            EXPECT_NEAR(MC_Moment(i, t), moment, 2e-4 * std::fabs(moment)) << "point " << i;
        }
        // The last points keep to the model's balance nearest the previous
        // point's depth, and the curve ends where that branch reaches the
        // ultimate strain.
        EXPECT_EQ(zolva_test::Follow_Last_Points(model, t, 12, ecu), n < 150 ? n : 0);
    }
}

}  // namespace
}  // namespace zolva
