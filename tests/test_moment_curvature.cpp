// Moment-curvature analysis of sliced sections: the curves checked against
// stress-block results by hand (elastic stiffness and plastic moment of a
// steel pipe, Whitney capacity of a reinforced rectangle, the initial
// stiffness of a drilled shaft, the decompression of a prestressed pile),
// equilibrium of the slice forces at every point, the capacities, the
// report blocks, the errors, and whole runs through RUR.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "section/bar_layouts.h"
#include "section/section_driver.h"
#include "section/section_forces.h"
#include "section/slice_geometry.h"
#include "section/slice_model.h"
#include "test_section_support.h"

namespace zolva {
namespace {

using zolva_test::Count_Lines_With;
using zolva_test::Line_With;
using Moment_Curvature = zolva_test::Section_Test;

constexpr double Pi = 3.141592653589793;

void Steel_Pipe(Pile_Section_Record& sec, double d, double t, double fy_psi, double e_psi) {
    sec.i_Section_Type = Type_Steel_Pipe;
    sec.Sect_Length = 720.0;
    sec.Sect_Diameter = d;
    sec.Sect_Casing_Wall_Thickness = t;
    sec.Sect_Steel_Yield_Stress = fy_psi;
    sec.Sect_Steel_Elastic_Modulus = e_psi;
}

// 16 wide, 24 deep, 4000 psi, three 1-square-inch bars 2.5 in above the bottom face.
void Singly_Reinforced_Rectangle(Pile_Section_Record& sec) {
    sec.i_Section_Type = Type_Rectangular_Concrete;
    sec.Sect_Length = 480.0;
    sec.Sect_Depth = 24.0;
    sec.Sect_Width = 16.0;
    sec.Sect_Diameter = 16.0;
    sec.Sect_Concrete_fc = 4000.0;
    sec.Sect_Rebar_Yield_Stress = 60000.0;
    sec.Sect_Rebar_Elastic_Modulus = 29.0e6;
    sec.NumBars = 3;
    for (int i = 1; i <= 3; ++i) {
        sec.Sect_Bar_X(i) = -5.0 + 5.0 * (i - 1);
        sec.Sect_Bar_Y(i) = -9.5;
        sec.Sect_Bar_Diameter(i) = 1.128;
        sec.Sect_Bar_Area(i) = 1.0;
    }
}

// 36-in shaft, 4000 psi, eight 1-square-inch bars on a circle with 3 in cover.
void Drilled_Shaft(Pile_Section_Record& sec) {
    sec.i_Section_Type = Type_Drilled_Shaft;
    sec.Sect_Length = 720.0;
    sec.Sect_Diameter = 36.0;
    sec.Sect_Concrete_fc = 4000.0;
    sec.Sect_Max_Aggregate_Size = 0.75;
    sec.Sect_Rebar_Yield_Stress = 60000.0;
    sec.Sect_Rebar_Elastic_Modulus = 29.0e6;
    sec.b_Rebar_Circle = true;
    sec.NumBars = 8;
    sec.NumBundles = 8;
    sec.NumBarsPerBundle = 1;
    sec.Sect_Rebar_Bar_Diameter = 1.128;
    sec.Sect_Rebar_Bar_Area = 1.0;
    sec.Sect_Concrete_Cover = 3.0;
    for (int i = 1; i <= 8; ++i) {
        sec.Sect_Bar_Diameter(i) = 1.128;
        sec.Sect_Bar_Area(i) = 1.0;
    }
}

// n autopositioned 0.5-in strands (0.153 in^2) in a square of width w with
// the given cover.
void Place_Half_Inch_Strands(Pile_Section_Record& sec, int n, double w, double cover) {
    for (int i = 1; i <= n; ++i) {
        sec.i_Strand_Size_Each(i) = 3;
        sec.Sect_Bar_Diameter(i) = 0.5;
        sec.Sect_Bar_Area(i) = 0.153;
    }
    double ds = 0.5;
    bool ok = false;
    Autoposition_Strands_Square(sec.Sect_Bar_X, sec.Sect_Bar_Y, w, cover, ds, n, ok);
}

// 14-in square prestressed pile, 6000 psi, eight 0.5-in PCI 270 strands with 2 in
// cover, 70 percent of fpu initial prestress and 20 percent loss.
void Prestressed_Square(Pile_Section_Record& sec) {
    sec.i_Section_Type = Type_Prestressed_Square;
    sec.Sect_Length = 600.0;
    sec.Sect_Diameter = 14.0;
    sec.Sect_Corner_Chamfer = 0.0;
    sec.Sect_Concrete_fc = 6000.0;
    sec.i_Strand_Type = 1;
    sec.NumStrands = 8;
    sec.b_Autoposition_Strands = true;
    sec.Sect_Strand_Area = 0.153;
    sec.Sect_Strand_Diameter = 0.5;
    sec.Sect_Strand_Cover = 2.0;
    sec.Sect_Rebar_Elastic_Modulus = 28000.0;
    sec.Sect_Strand_Ultimate_Stress = 270000.0;
    sec.Sect_Initial_Prestress_Force = 8 * 0.153 * 0.7 * 270.0 * 1000.0;
    sec.Sect_Prestress_Loss_Fraction = 0.2;
    Place_Half_Inch_Strands(sec, 8, 14.0, 2.0);
}

// Every stored curve: curvatures increase, EI = M / curvature, moments positive.
void Expect_Curve_Invariants(int s) {
    ASSERT_GE(MEI_Section_Num_Thrusts(s), 1);
    for (int t = 1; t <= MEI_Section_Num_Thrusts(s); ++t) {
        const int n = MEI_Num_Points(s, t);
        ASSERT_GE(n, 2) << "curve " << t;
        for (int j = 1; j <= n; ++j) {
            EXPECT_GT(MEI_Curvature(s, t, j), 0.0);
            if (j > 1) {
                EXPECT_GT(MEI_Curvature(s, t, j), MEI_Curvature(s, t, j - 1)) << "curve " << t << " point " << j;
            }
            EXPECT_NEAR(MEI_EI(s, t, j), MEI_Moment(s, t, j) / MEI_Curvature(s, t, j), 1e-9 * std::fabs(MEI_EI(s, t, j)));
        }
        EXPECT_DOUBLE_EQ(MEI_Section_Thrust(s, t), MEI_Thrust_List(t));
    }
}

// The slice forces at the stored neutral-axis depth of every point of the
// last section's curves balance the curve's thrust.
void Expect_Equilibrium_At_Every_Point(double tolerance) {
    for (int t = 1; t <= i_MC_Num_Thrusts; ++t) {
        double station = 0, angle = 0;
        bool flag = false;
        i_MC_Thrust = t;
        i_MC_Point = 1;
        Initialize_EI_Vars(station, angle, flag, i_Concrete_Law, i_Concrete_Law_Core);
        const double thrust = MC_Thrust_List(t);
        if (thrust < 0.0 && thrust < rd_Tension_Cracking_Load && i_Section_Material != i_Material_Steel) continue;
        b_No_Concrete_Tension = false;
        for (int i = 1; i <= MC_Num_Points(t); ++i) {
            i_MC_Point = i;
            double c = MC_NA_Depth(i, t);
            rd_Neutral_Axis_Depth = c;
            Compute_Axial_Thrust_Force(c);
            EXPECT_NEAR(F_Total, thrust, tolerance) << "curve " << t << " point " << i;
        }
    }
}

// ---------------------------------------------------------------- steel pipe

TEST_F(Moment_Curvature, SteelPipeElasticStiffnessAndPlasticMoment) {
    Set_Run_Thrusts({0.0, 300.0});
    Steel_Pipe(Pile_Section(1), 24.0, 0.5, 36000.0, 29.0e6);
    Compute_Section_Bending_Stiffness();
    ASSERT_EQ(i_Error_Code, 0);
    EXPECT_EQ(i_Section_Model, Model_Steel_Pipe_Pile);
    Expect_Curve_Invariants(1);

    const double d = 24.0, di = 23.0;
    const double inertia = Pi / 64.0 * (d * d * d * d - di * di * di * di);
    const double z = (d * d * d - di * di * di) / 6.0;
    const double ei = 29000.0 * inertia;  // kip-in^2
    const double mp = 36.0 * z;           // in-kips
    // Elastic at the first point, the curve approaches Fy Z from below.
    EXPECT_NEAR(MEI_EI(1, 1, 1), ei, 0.005 * ei);
    const int n = MEI_Num_Points(1, 1);
    EXPECT_LT(MEI_Moment(1, 1, n), mp * 1.001);
    EXPECT_GT(MEI_Moment(1, 1, n), 0.96 * mp);
    // The last point reaches the limit strain of five times the yield strain.
    EXPECT_GE(MC_Curvature(n, 1) * 12.0, 5.0 * 36.0 / 29000.0 * 0.999);
    EXPECT_LT(MC_Curvature(n - 1, 1) * 12.0, 5.0 * 36.0 / 29000.0);
    // Capacities: Fy A in kips, times 1000 in the record; moment capacity in in-lbs.
    const double area = Pi / 4.0 * (d * d - di * di);
    EXPECT_NEAR(rd_Axial_Compression_Capacity, 36.0 * area, 1e-9 * 36.0 * area);
    EXPECT_NEAR(Pile_Section(1).Sect_Axial_Compression_Capacity, 36000.0 * area, 1e-6 * 36000.0 * area);
    EXPECT_NEAR(Pile_Section(1).Sect_Axial_Tension_Capacity, -36000.0 * area, 1e-6 * 36000.0 * area);
    EXPECT_DOUBLE_EQ(MEI_Nominal_Moment_Capacity(1, 1), 1000.0 * MEI_Moment(1, 1, n));
    // An axial thrust lowers the moment capacity.
    EXPECT_LT(MEI_Nominal_Moment_Capacity(1, 2), MEI_Nominal_Moment_Capacity(1, 1));
    Expect_Equilibrium_At_Every_Point(1e-3);

    Collect();
    EXPECT_NE(report.find("Dimensions and Properties of Steel Pipe Pile:"), std::string::npos);
    EXPECT_NE(Line_With(report, "Plastic Modulus, Z").find("in^3"), std::string::npos);
    EXPECT_NE(report.find("Nom. Axial Structural Capacity = Fy As"), std::string::npos);
    EXPECT_EQ(report.find("Tensile Load for Cracking of Concrete"), std::string::npos);
    EXPECT_NE(report.find("   Y = part of pipe section has yielded."), std::string::npos);
    EXPECT_NE(report.find("Summary of Results for Nominal Moment Capacity for Section 1"), std::string::npos);
    EXPECT_EQ(Count_Lines_With(plot, "Line 4acde"), 2);
    EXPECT_EQ(Count_Lines_With(plot, "Line 5acd"), MEI_Num_Points(1, 1) + MEI_Num_Points(1, 2));
    EXPECT_EQ(Count_Lines_With(plot, "Line 3a "), 1);
}

TEST_F(Moment_Curvature, SteelPipeElastoPlasticCurveHasFourPointsAndAYieldPoint) {
    Set_Run_Thrusts({0.0});
    Pile_Section_Record& sec = Pile_Section(1);
    Steel_Pipe(sec, 24.0, 0.5, 36000.0, 29.0e6);
    sec.b_Compute_ElastoPlastic_MC = true;
    Compute_Section_Bending_Stiffness();
    ASSERT_EQ(i_Error_Code, 0);
    ASSERT_EQ(MEI_Num_Points(1, 1), 4);
    EXPECT_EQ(MEI_Has_Yield_Point(1, 1), 1);
    EXPECT_EQ(MEI_Yield_Point(1, 1), 3);
    EXPECT_TRUE(b_Nonlinear_EI_Computed);
    // Elastic to the idealised yield, then flat at the plastic moment.
    EXPECT_EQ(MEI_Curvature(1, 1, 1), 0.0);
    EXPECT_NEAR(MEI_EI(1, 1, 2), MEI_EI(1, 1, 3), 1e-9 * MEI_EI(1, 1, 2));
    EXPECT_DOUBLE_EQ(MEI_Moment(1, 1, 3), MEI_Moment(1, 1, 4));
    EXPECT_GT(MEI_Curvature(1, 1, 4), MEI_Curvature(1, 1, 3));
    const double z = (24.0 * 24.0 * 24.0 - 23.0 * 23.0 * 23.0) / 6.0;
    EXPECT_NEAR(MEI_Moment(1, 1, 4), 36.0 * z, 0.04 * 36.0 * z);
    Collect();
    EXPECT_NE(report.find("Equivalent Elastoplastic (CALTRANS) Moment Curvature"), std::string::npos);
    EXPECT_EQ(report.find("Icr    ="), std::string::npos);  // steel never cracks
    EXPECT_EQ(Count_Lines_With(plot, "Line 5ace"), 4);
}

// ---------------------------------------------------------------- reinforced concrete

TEST_F(Moment_Curvature, RectangularSectionNominalMomentNearWhitneyAndSquashLoad) {
    Set_Run_Thrusts({0.0, 200.0});
    Singly_Reinforced_Rectangle(Pile_Section(1));
    Compute_Section_Bending_Stiffness();
    ASSERT_EQ(i_Error_Code, 0);
    Expect_Curve_Invariants(1);
    // Whitney stress block: a = As fy / (0.85 f'c b), Mn = As fy (d - a/2).
    const double as = 3.0, fy = 60.0, fc = 4.0, b = 16.0, d = 12.0 + 9.5;
    const double a = as * fy / (0.85 * fc * b);
    const double mn = as * fy * (d - a / 2.0);
    EXPECT_NEAR(MC_Nominal_Moment(1), mn, 0.04 * mn);
    EXPECT_DOUBLE_EQ(MC_Capacity_Strain(1), 0.003);
    EXPECT_NEAR(MEI_Nominal_Moment_Capacity(1, 1), 1000.0 * MC_Nominal_Moment(1), 1e-6);
    // P0 = 0.85 f'c (Ag - As) + fy As, and the tension capacity -fy As.
    const double p0 = 0.85 * fc * (24.0 * 16.0 - as) + fy * as;
    EXPECT_NEAR(rd_Axial_Compression_Capacity, p0, 1e-9 * p0);
    EXPECT_NEAR(Pile_Section(1).Sect_Axial_Compression_Capacity, 1000.0 * p0, 1e-6 * p0);
    EXPECT_NEAR(rd_Axial_Tension_Capacity, -fy * as, 1e-12);
    // The concrete cracks and the bars yield before the capacity.
    EXPECT_GE(MC_Crack_Point(1), 1);
    EXPECT_GT(MC_Yield_Point(1), MC_Crack_Point(1));
    Expect_Equilibrium_At_Every_Point(1e-3);

    Collect();
    EXPECT_NE(report.find("Dimensions and Properties of Rectangular Concrete Pile:"), std::string::npos);
    EXPECT_NE(Line_With(report, "Compressive Strength of Concrete").find("4000"), std::string::npos);
    EXPECT_NE(Line_With(report, "Modulus of Rupture of Concrete").find("-474.34"), std::string::npos);
    EXPECT_NE(report.find("Reinforcing Bar Dimensions and Positions Used in Computations:"), std::string::npos);
    EXPECT_NE(report.find("NOTE: The positions of the above rebars were input by the user"), std::string::npos);
    EXPECT_NE(report.find("Minimum spacing between any two bars not equal to zero =  3.872 inches"), std::string::npos);
    EXPECT_NE(report.find("Moment values interpolated at maximum compressive strain = 0.003"), std::string::npos);
    EXPECT_NE(report.find("Axial Thrust Force =    200.000 kips"), std::string::npos);
}

TEST_F(Moment_Curvature, DrilledShaftInitialStiffnessFromTheConcreteLaw) {
    Set_Run_Thrusts({0.0});
    Drilled_Shaft(Pile_Section(1));
    Compute_Section_Bending_Stiffness();
    ASSERT_EQ(i_Error_Code, 0);
    EXPECT_EQ(i_Section_Model, Model_Round_Pile);
    Expect_Curve_Invariants(1);
    // The concrete law's initial tangent is 2 f'c / eps0; the bars are elastic.
    const double fc = 4.0, ec = 57.0 * std::sqrt(4000.0), e0 = 1.7 * fc / ec;
    const double r = (36.0 - 1.128) / 2.0 - 3.0;
    const double i_steel = 8.0 * 1.0 * r * r / 2.0;
    const double i_gross = Pi * std::pow(36.0, 4) / 64.0;
    const double ei = 2.0 * fc / e0 * (i_gross - i_steel) + 29000.0 * i_steel;
    EXPECT_NEAR(MEI_EI(1, 1, 1), ei, 0.01 * ei);
    // The first curvature step: 1.25e-6 / NINT(36 / 24).
    EXPECT_DOUBLE_EQ(MEI_Curvature(1, 1, 1), 6.25e-7);
    // Cracking lowers the stiffness; the capacity lies at the strain 0.003.
    const int n = MEI_Num_Points(1, 1);
    EXPECT_LT(MEI_EI(1, 1, n), 0.3 * ei);
    EXPECT_DOUBLE_EQ(MC_Capacity_Strain(1), 0.003);

    Collect();
    EXPECT_NE(report.find("Dimensions and Properties of Drilled Shaft (Bored Pile):"), std::string::npos);
    EXPECT_NE(report.find("NOTE: The positions of the above rebars were computed by ZOLVA"), std::string::npos);
    EXPECT_NE(report.find("Definitions of Run Messages and Notes:"), std::string::npos);
    EXPECT_NE(report.find("Concrete Properties:"), std::string::npos);
    EXPECT_NE(report.find("Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As"), std::string::npos);
    // Factored tables: three blocks of one row each.
    EXPECT_EQ(Count_Lines_With(report, "   1       0.65"), 1);
    EXPECT_EQ(Count_Lines_With(report, "   1       0.90"), 1);
}

// ---------------------------------------------------------------- prestressed square pile

TEST_F(Moment_Curvature, PrestressedSquarePileDecompression) {
    Set_Run_Thrusts({0.0});
    Prestressed_Square(Pile_Section(1));
    Compute_Section_Bending_Stiffness();
    ASSERT_EQ(i_Error_Code, 0);
    EXPECT_EQ(i_Section_Model, Model_Square_Pile);
    Expect_Curve_Invariants(1);

    // Prestrain of the concrete Pe / (Ac Ec) with Pe after losses.
    const double pe = 0.8 * 8 * 0.153 * 0.7 * 270.0;
    const double as = 8 * 0.153, ac = 196.0 - as;
    const double fc = 6.0, ec = 57.0 * std::sqrt(6000.0);
    EXPECT_NEAR(rd_Conc_Prestrain, pe / (ac * ec), 1e-3 * pe / (ac * ec));
    EXPECT_NEAR(rd_Strand_Prestrain, -pe / (as * 28000.0), 1e-9);

    // Decompression by hand: the tension face at zero strain, the top face at
    // e_t; the concrete follows fc (2u - u^2) with u = e / eps0 (closed-form
    // integrals over the rectangle, less the concrete the strands displace),
    // the strands 28500 ksi times their strain plus the prestrain.
    const double e0 = 1.7 * fc / ec, width = 14.0;
    auto concrete = [&](double e) { const double u = e / e0; return fc * (2.0 * u - u * u); };
    auto force_and_moment = [&](double et, double& m) {
        const double ut = et / e0;
        double f = fc * width * width * (ut - ut * ut / 3.0);
        m = fc * width * width * width * (ut / 6.0 - ut * ut / 12.0);
        for (int i = 1; i <= 8; ++i) {
            const double y = Pile_Section(1).Sect_Bar_Y(i), e = et * (y + 7.0) / 14.0;
            const double fs = 0.153 * (28500.0 * (e + rd_Strand_Prestrain) - concrete(e));
            f += fs;
            m += fs * y;
        }
        return f;
    };
    double lo = 0.0, hi = 0.002, m_dec = 0.0;
    for (int it = 0; it < 200; ++it) {
        const double mid = 0.5 * (lo + hi);
        (force_and_moment(mid, m_dec) > 0.0 ? hi : lo) = mid;
    }
    force_and_moment(0.5 * (lo + hi), m_dec);
    EXPECT_NEAR(m_dec, pe * 14.0 / 6.0, 0.05 * m_dec);  // close to Pe D / 6
    // The neutral axis lies below the section until the tension face decompresses.
    int k = 1;
    while (k < MC_Num_Points(1) && MC_NA_Depth(k + 1, 1) >= 14.0) ++k;
    ASSERT_LT(k, MC_Num_Points(1));
    EXPECT_GT(MC_NA_Depth(1, 1), 14.0);
    const double c1 = MC_NA_Depth(k, 1), c2 = MC_NA_Depth(k + 1, 1);
    const double m = MC_Moment(k, 1) + (MC_Moment(k + 1, 1) - MC_Moment(k, 1)) * (c1 - 14.0) / (c1 - c2);
    EXPECT_NEAR(m, m_dec, 0.01 * m_dec);
    // Before decompression the section is linear: the first point already has
    // the stiffness of the later ones (no moment at zero curvature).
    EXPECT_NEAR(MEI_EI(1, 1, 1), MEI_EI(1, 1, k), 0.002 * MEI_EI(1, 1, k));
    // Capacities from the prestress: Pn = (0.85 f'c - 0.6 fpc) Ag, Nt = -As fpu.
    const double fpc = rd_Conc_Prestrain * rd_Ec_Cur;
    EXPECT_NEAR(rd_Axial_Compression_Capacity, (0.85 * fc - 0.6 * fpc) * (ac + as), 1e-6);
    EXPECT_NEAR(Pile_Section(1).Sect_Axial_Tension_Capacity, -1000.0 * as * 270.0, 1e-6);
    Expect_Equilibrium_At_Every_Point(1e-3);

    Collect();
    EXPECT_NE(report.find("Dimensions of Square Prestressed Pile Section:"), std::string::npos);
    EXPECT_NE(report.find("Prestressing Strand Details:"), std::string::npos);
    EXPECT_NE(report.find("=    PCI 270"), std::string::npos);
    EXPECT_NE(report.find("Computation of Loss of Prestress:"), std::string::npos);
    EXPECT_EQ(Count_Lines_With(report, "Computation of Loss of Prestress:"), 1);
    EXPECT_NE(report.find("Nom. Moment Capacity, Mn = 0.37 D As fpu"), std::string::npos);
    EXPECT_NE(report.find("Modulus of Rupture of Prestressed Concrete"), std::string::npos);
}

// ---------------------------------------------------------------- remaining types run end to end

// A 24-in square prestressed pile, 6000 psi, twelve autopositioned 0.5-in
// PCI 270 strands with 3 in cover, 10 percent loss of the initial prestress.
void Prestressed_Square_24(Pile_Section_Record& sec, double prestress_lbs) {
    Prestressed_Square(sec);
    sec.Sect_Length = 480.0;
    sec.Sect_Diameter = 24.0;
    sec.NumStrands = 12;
    sec.Sect_Strand_Cover = 3.0;
    sec.Sect_Initial_Prestress_Force = prestress_lbs;
    sec.Sect_Prestress_Loss_Fraction = 0.1;
    Place_Half_Inch_Strands(sec, 12, 24.0, 3.0);
}

// Under a tensile thrust (uplift) the neutral axis of a strand section lies
// outside the section at small curvature, and again once the concrete has
// cracked; the curve must not end there for a "compression zone below a
// tenth of the depth" that has not yet formed. These curves used to stop
// after 1 to 4 points (practically no prestress at 20 and 5 percent of the
// tension capacity) or at 1 point (full prestress at 96 and 90 percent). Past
// cracking every point balances the thrust and its moment matches an
// independent sliced model: the concrete parabola to f'c at 1.7 f'c / Ec, then
// linear to 0.85 f'c at 0.0038, no tension; the PCI 270 strand curve at the
// strand's strain plus its prestrain. Over its last points the curve keeps to
// the model's balance nearest the previous point's depth: the search's depth
// of point 137 at 99.1 kips of uplift (c = 2.49 in, strain 0.00406) used to
// end the curve there on a moment of another branch, while c = 2.300 in
// (0.00375, 4002.6 in-kip) carries it on to point 138.
struct Uplift_Case {
    double prestress_lbs, thrust;
    int points;
    double nominal_moment;  // in-kips
    double last_moment;     // in-kips
};

TEST_F(Moment_Curvature, PrestressedPileUnderUpliftGetsItsWholeCurve) {
    const Uplift_Case cases[] = {{347.0, -99.144, 138, 3958.75, 4005.77},
                                 {347.0, -24.786, 133, 4563.39, 4679.28},
                                 {347000.0, -475.8912, 150, 207.08, 207.74},
                                 {347000.0, -446.148, 150, 547.65, 548.76}};
    const double fc = 6.0, e0 = 1.7 * fc / (57.0 * std::sqrt(6000.0));
    const double ft = 0.004 * std::sqrt(6000.0), crack = -(1.0 - std::sqrt(1.0 - ft / fc)) * e0;
    for (const Uplift_Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "prestress " << k.prestress_lbs << " lbs, thrust " << k.thrust);
        i_Error_Code = 0;
        Set_Run_Thrusts({k.thrust});
        Pile_Section(1) = Pile_Section_Record{};
        Prestressed_Square_24(Pile_Section(1), k.prestress_lbs);
        Compute_Section_Bending_Stiffness();
        ASSERT_EQ(i_Error_Code, 0);
        ASSERT_EQ(i_MC_Num_Thrusts, 1);
        EXPECT_NEAR(rd_Axial_Tension_Capacity, -12 * 0.153 * 270.0, 1e-6);
        // The strand strain before bending: the effective prestress, or the
        // thrust spread over the strands once it has cracked the concrete.
        const double as = 12 * 0.153, pe = 0.9 * k.prestress_lbs / 1000.0;
        const bool tension_cracked = k.thrust < rd_Tension_Cracking_Load;
        EXPECT_NEAR(rd_Strand_Prestrain, tension_cracked ? k.thrust / (as * 28000.0) : -pe / (as * 28000.0), 1e-12);

        const int n = MC_Num_Points(1);
        EXPECT_EQ(n, k.points);
        EXPECT_NEAR(MC_Nominal_Moment(1), k.nominal_moment, 0.01);
        EXPECT_EQ(MEI_Num_Points(1, 1), n);
        // The curve ends at the crushing strain of the concrete or at 150 points.
        if (n < 150) {
            EXPECT_GE(MC_Compression_Strain(n, 1), 0.0038);
        }
        for (int i = 1; i < n; ++i) EXPECT_LT(MC_Compression_Strain(i, 1), 0.0038) << "point " << i;

        zolva_test::Rectangle_Slices model;
        model.width = 24.0;
        model.depth = 24.0;
        for (int i = 1; i <= 12; ++i) {
            model.bar_depth.push_back(12.0 - Pile_Section(1).Sect_Bar_Y(i));
            model.bar_area.push_back(0.153);
        }
        model.concrete = zolva_test::Unconfined_Concrete_Law(fc, e0);
        const double prestrain = rd_Strand_Prestrain;
        model.steel = [&](double e) {
            const double a = std::fabs(e + prestrain), sign = e + prestrain < 0.0 ? -1.0 : 1.0;
            return sign * (a <= 0.0086 ? 28500.0 * a : std::fmin(270.0, 270.0 - 0.04 / (a - 0.007)));
        };
        int checked = 0;
        for (int i = 1; i <= n; ++i) {
            const double phi = MC_Curvature(i, 1), c = MC_NA_Depth(i, 1);
            if (!(phi * (c - 24.0) + rd_Conc_Prestrain < crack)) continue;  // concrete tension not yet cracked
            ++checked;
            double force = 0.0, moment = 0.0;
            model.Force_And_Moment(phi, c, force, moment);
            EXPECT_NEAR(force, k.thrust, 1e-3) << "point " << i;
            EXPECT_NEAR(MC_Moment(i, 1), moment, 2e-4 * std::fabs(moment) + 1e-3) << "point " << i;
        }
        EXPECT_GE(checked, n - 4);
        EXPECT_NEAR(MC_Moment(n, 1), k.last_moment, 0.005);
        const int model_end = zolva_test::Follow_Last_Points(model, 1, 12, 0.0038, rd_Conc_Prestrain);
        EXPECT_EQ(model_end, n < 150 ? n : 0);
    }
}

struct Type_Case {
    const char* name;
    void (*fill)(Pile_Section_Record&);
    int model;
};

void Cased_Shaft(Pile_Section_Record& sec) {
    Drilled_Shaft(sec);
    sec.i_Section_Type = Type_Drilled_Shaft_Cased;
    sec.Sect_Casing_Wall_Thickness = 0.5;
    sec.Sect_Steel_Yield_Stress = 36000;
    sec.Sect_Steel_Elastic_Modulus = 29e6;
}
void Cased_Shaft_Pipe_Core(Pile_Section_Record& sec) {
    Cased_Shaft(sec);
    sec.i_Section_Type = Type_Drilled_Shaft_Cased_Core;
    sec.i_Core_Type = 0;
    sec.b_AISC_Pipe = true;
    sec.b_Core_Filled = true;
    sec.Sect_Core_Outside_Diameter = 12.0;
    sec.Sect_Core_Wall_Thickness = 0.5;
    sec.Sect_Core_Yield_Stress = 36000;
    sec.Sect_Core_Elastic_Modulus = 29e6;
}
void Cased_Shaft_H_Core(Pile_Section_Record& sec) {
    Cased_Shaft(sec);
    sec.i_Section_Type = Type_Drilled_Shaft_Cased_Core;
    sec.i_Core_Type = 1;
    sec.Sect_Width = 10.0;
    sec.Sect_Depth = 10.0;
    sec.Sect_Flange_Thickness = 0.6;
    sec.Sect_Web_Thickness = 0.4;
    sec.Sect_Core_Yield_Stress = 50000;
    sec.Sect_Core_Elastic_Modulus = 29e6;
}
void Confined_Shaft(Pile_Section_Record& sec) {
    Drilled_Shaft(sec);
    sec.b_Confined = true;
    sec.i_Transverse_Type = 1;
    sec.NumTransverseBars = 1;
    sec.Sect_Transverse_Bar_Yield = 60000;
    sec.Sect_Transverse_Bar_Diameter = 0.5;
    sec.Sect_Transverse_Bar_Area = 0.2;
    sec.Sect_Transverse_Bar_Spacing = 4.0;
}
void H_Pile(Pile_Section_Record& sec) {
    sec.i_Section_Type = Type_Steel_H_Strong;
    sec.Sect_Length = 600;
    sec.Sect_Width = 14.585;
    sec.Sect_Depth = 13.61;
    sec.Sect_Flange_Thickness = 0.505;
    sec.Sect_Web_Thickness = 0.505;
    sec.Sect_Steel_Yield_Stress = 50000;
    sec.Sect_Steel_Elastic_Modulus = 29e6;
}
void H_Pile_Weak(Pile_Section_Record& sec) {
    H_Pile(sec);
    sec.i_Section_Type = Type_Steel_H_Weak;
}
void Circular_Prestressed(Pile_Section_Record& sec) {
    Prestressed_Square(sec);
    sec.i_Section_Type = Type_Prestressed_Circular;
    sec.Sect_Diameter = 18.0;
    const double r = 9.0 - 2.0 - 0.25;
    for (int i = 1; i <= 8; ++i) {
        sec.Sect_Bar_X(i) = r * std::cos(2.0 * Pi * (i - 1) / 8.0);
        sec.Sect_Bar_Y(i) = r * std::sin(2.0 * Pi * (i - 1) / 8.0);
    }
}
void Hollow_Circular_Prestressed(Pile_Section_Record& sec) {
    Circular_Prestressed(sec);
    sec.i_Section_Type = Type_Prestressed_Circular_Hollow;
    sec.Sect_Void_Diameter = 8.0;
}
void Chamfered_Square(Pile_Section_Record& sec) {
    Prestressed_Square(sec);
    sec.Sect_Corner_Chamfer = 1.0;
}
void Hollow_Square(Pile_Section_Record& sec) {
    Prestressed_Square(sec);
    sec.i_Section_Type = Type_Prestressed_Square_Hollow;
    sec.Sect_Void_Diameter = 6.0;
}
void Octagonal(Pile_Section_Record& sec) {
    Prestressed_Square(sec);
    sec.i_Section_Type = Type_Prestressed_Octagonal;
}
void Octagonal_Hollow(Pile_Section_Record& sec) {
    Octagonal(sec);
    sec.i_Section_Type = Type_Prestressed_Octagonal_Hollow;
    sec.Sect_Void_Diameter = 6.0;
}

TEST_F(Moment_Curvature, EverySlicedTypeBuildsBalancedCurves) {
    const Type_Case cases[] = {
        {"cased shaft", Cased_Shaft, 6},           {"pipe core", Cased_Shaft_Pipe_Core, 7},
        {"H core", Cased_Shaft_H_Core, 14},        {"confined shaft", Confined_Shaft, 13},
        {"H pile", H_Pile, 16},                    {"H pile weak", H_Pile_Weak, 17},
        {"circular prestressed", Circular_Prestressed, 3}, {"hollow circular", Hollow_Circular_Prestressed, 5},
        {"chamfered square", Chamfered_Square, 10}, {"hollow square", Hollow_Square, 2},
        {"octagonal", Octagonal, 10},              {"octagonal hollow", Octagonal_Hollow, 11},
    };
    Set_Run_Thrusts({0.0, 50.0});
    for (const Type_Case& c : cases) {
        SCOPED_TRACE(c.name);
        i_Error_Code = 0;
        Pile_Section(1) = Pile_Section_Record{};
        c.fill(Pile_Section(1));
        Compute_Section_Bending_Stiffness();
        ASSERT_EQ(i_Error_Code, 0);
        EXPECT_EQ(i_Section_Model, c.model);
        Expect_Curve_Invariants(1);
        Expect_Equilibrium_At_Every_Point(2e-3);
        EXPECT_GT(MEI_Nominal_Moment_Capacity(1, 1), 0.0);
    }
}

TEST_F(Moment_Curvature, SIRunGivesTheSamePipeInMetricUnits) {
    Set_Run_Thrusts({0.0});
    Steel_Pipe(Pile_Section(1), 24.0, 0.5, 36000.0, 29.0e6);
    Compute_Section_Bending_Stiffness();
    ASSERT_EQ(i_Error_Code, 0);
    const double m_us = MEI_Nominal_Moment_Capacity(1, 1) / 1000.0 * 0.0254 * 4.4482216152605;  // kN-m
    const double ei_us = MEI_EI(1, 1, 1) * 4.4482216152605 * 0.0254 * 0.0254;                    // kN-m^2
    iunits = i_SI;
    i_Units_Section = i_SI;
    Pile_Section(1) = Pile_Section_Record{};
    Steel_Pipe(Pile_Section(1), 24.0 * 0.0254, 0.5 * 0.0254, 36000.0 * 6.894757291, 29.0e6 * 6.894757291);
    Compute_Section_Bending_Stiffness();
    ASSERT_EQ(i_Error_Code, 0);
    EXPECT_NEAR(MEI_Nominal_Moment_Capacity(1, 1), m_us, 1e-3 * m_us);
    EXPECT_NEAR(MEI_EI(1, 1, 1), ei_us, 1e-3 * ei_us);
}

// ---------------------------------------------------------------- thrusts and errors

TEST_F(Moment_Curvature, BendingOnlyRunDropsThrustsOutsideTheCapacities) {
    i_Analysis_Type = i_Analysis_Type_EI_Only;
    i_Axial_Thrust_Input_Mode = 0;  // fractions of the capacities
    Set_Run_Thrusts({-1.0, 0.0, 0.5, 1.0});
    Steel_Pipe(Pile_Section(1), 24.0, 0.5, 36000.0, 29.0e6);
    Compute_Section_Bending_Stiffness();
    ASSERT_EQ(i_Error_Code, 0);
    const double pc = 36.0 * Pi / 4.0 * (24.0 * 24.0 - 23.0 * 23.0);
    ASSERT_EQ(i_Num_MEI_Thrusts, 2);
    EXPECT_EQ(MEI_Section_Num_Thrusts(1), 2);
    EXPECT_DOUBLE_EQ(MEI_Thrust_List(1), 0.0);
    EXPECT_NEAR(MEI_Thrust_List(2), 0.5 * pc, 1e-9 * pc);
    Collect();
    EXPECT_NE(report.find("The following computations were performed only for the axial thrust values in the valid range."),
              std::string::npos);
    EXPECT_NE(report.find("Number of Axial Thrust Force Values Determined from Input Data = 2"), std::string::npos);
    EXPECT_EQ(Count_Lines_With(plot, "Line 3d "), 1);
}

TEST_F(Moment_Curvature, ThrustAboveTheCompressionCapacityEndsTheRun) {
    Set_Run_Thrusts({0.0, 5000.0});
    Steel_Pipe(Pile_Section(1), 24.0, 0.5, 36000.0, 29.0e6);
    Compute_Section_Bending_Stiffness();
    EXPECT_EQ(i_Error_Code, 224);
    EXPECT_EQ(MEI_Section_Num_Thrusts(1), 0);
    Collect();
    EXPECT_NE(report.find("**** Runtime Error No. 24 ****"), std::string::npos);
    EXPECT_NE(report.find("Problem:  The axial thrust load for load case no. 2 exceeds the axial structural capacity in "
                          "compression."),
              std::string::npos);
    EXPECT_NE(report.find("          Axial thrust load                  =        5000.000 kips"), std::string::npos);
}

// A load case of a run without LRFD is named as a load case, not as an
// LRFD load case.
TEST_F(Moment_Curvature, ThrustBelowTheTensionCapacityNamesThePlainLoadCase) {
    b_UseLRFD = false;
    Set_Run_Thrusts({-5000.0, 0.0});
    Steel_Pipe(Pile_Section(1), 24.0, 0.5, 36000.0, 29.0e6);
    Compute_Section_Bending_Stiffness();
    EXPECT_EQ(i_Error_Code, 225);
    Collect();
    EXPECT_NE(report.find("**** Runtime Error No. 25 ****"), std::string::npos);
    EXPECT_NE(report.find("Problem:  The axial thrust load for load case no. 1 exceeds the axial structural capacity in "
                          "tension."),
              std::string::npos)
        << report;
    EXPECT_EQ(report.find("LRFD"), std::string::npos) << report;
}

struct Bad_Value_Case {
    const char* name;
    void (*spoil)(Pile_Section_Record&);
};

TEST_F(Moment_Curvature, SectionValuesThatWouldDivideByZeroAreRefused) {
    const Bad_Value_Case cases[] = {
        {"pipe without wall", [](Pile_Section_Record& s) { Steel_Pipe(s, 24, 0.0, 36000, 29e6); }},
        {"pipe wall past the centre", [](Pile_Section_Record& s) { Steel_Pipe(s, 24, 13.0, 36000, 29e6); }},
        {"pipe without modulus", [](Pile_Section_Record& s) { Steel_Pipe(s, 24, 0.5, 36000, 0.0); }},
        {"shaft without diameter", [](Pile_Section_Record& s) { Drilled_Shaft(s); s.Sect_Diameter = 0; s.b_Rebar_Circle = false; }},
        {"concrete without strength", [](Pile_Section_Record& s) { Singly_Reinforced_Rectangle(s); s.Sect_Concrete_fc = 0; }},
        {"H pile without flange", [](Pile_Section_Record& s) { H_Pile(s); s.Sect_Flange_Thickness = 0; }},
        {"void as wide as the pile", [](Pile_Section_Record& s) { Hollow_Circular_Prestressed(s); s.Sect_Void_Diameter = 18; }},
    };
    Set_Run_Thrusts({0.0});
    for (const Bad_Value_Case& c : cases) {
        SCOPED_TRACE(c.name);
        i_Error_Code = 0;
        Pile_Section(1) = Pile_Section_Record{};
        c.spoil(Pile_Section(1));
        Compute_Section_Bending_Stiffness();
        EXPECT_EQ(i_Error_Code, 291);
        EXPECT_EQ(MEI_Section_Num_Thrusts(1), 0);
    }
    Collect();
    EXPECT_EQ(Count_Lines_With(report, "**** Runtime Error No. 91 ****"), int(std::size(cases)));
}

TEST_F(Moment_Curvature, MicropileIsRefusedByTheDriver) {
    Set_Run_Thrusts({0.0});
    Pile_Section(1).i_Section_Type = Type_Micropile;
    Compute_Section_Bending_Stiffness();
    EXPECT_EQ(i_Error_Code, 281);
    EXPECT_EQ(MEI_Section_Num_Thrusts(1), 0);
}

TEST_F(Moment_Curvature, GeometryPrimitives) {
    N_Slices = 100;
    rd_N_Slices = 100.0;
    double d = 2, h = 1;
    EXPECT_NEAR(fn_Circle_Segment_Area(d, h), Pi / 2.0, 1e-12);
    d = 36;
    h = 36;
    EXPECT_NEAR(fn_Circle_Segment_Area(d, h), Pi * 324.0, 1e-9);
    h = -1;
    EXPECT_EQ(fn_Circle_Segment_Area(d, h), 0.0);
    h = 40;
    EXPECT_NEAR(fn_Circle_Segment_Area(d, h), Pi * 324.0, 1e-9);

    Section_Polygon square;
    const double xs[4] = {0, 1, 1, 0}, ys[4] = {0, 0, 1, 1};
    for (int k = 1; k <= 4; ++k) square.X(k) = xs[k - 1], square.Y(k) = ys[k - 1];
    int n = 4;
    double lo = 0.25, hi = 0.75, below = -1, above = 2;
    EXPECT_NEAR(fn_Polygon_Area_Below_Y(square, n, lo), 0.25, 1e-12);
    EXPECT_NEAR(fn_Polygon_Area_Between_Y(square, n, lo, hi), 0.5, 1e-12);
    EXPECT_EQ(fn_Polygon_Area_Below_Y(square, n, below), 0.0);
    EXPECT_NEAR(fn_Polygon_Area_Below_Y(square, n, above), 1.0, 1e-12);

    for (int i = 0; i <= 100; ++i) SliceY(i) = 18.0 - 0.36 * i;
    double y = 18, y2 = 17.64, y3 = -18, y4 = 19;
    EXPECT_EQ(fn_FindSliceY(y), 1);
    EXPECT_EQ(fn_FindSliceY(y2), 2);
    EXPECT_EQ(fn_FindSliceY(y3), 100);
    EXPECT_EQ(fn_FindSliceY(y4), 100);
}

// ---------------------------------------------------------------- capacities by hand

// Moment of a thin-walled pipe about its centre at curvature phi, thrust 0,
// elastic-perfectly-plastic steel, by fine integration over the depth.
double Pipe_Moment(double d, double t, double e, double fy, double phi) {
    const double ro = d / 2.0, ri = ro - t;
    const int n = 200000;
    const double dy = d / n;
    double m = 0.0;
    for (int k = 0; k < n; ++k) {
        const double y = -ro + (k + 0.5) * dy;
        double w = 2.0 * std::sqrt(std::fmax(ro * ro - y * y, 0.0));
        if (std::fabs(y) < ri) w -= 2.0 * std::sqrt(ri * ri - y * y);
        const double s = std::fmax(-fy, std::fmin(fy, e * phi * y));
        m += s * y * w * dy;
    }
    return m;
}

TEST_F(Moment_Curvature, SteelPipeMomentsFollowTheRingIntegralUpToFyZ) {
    Set_Run_Thrusts({0.0});
    Steel_Pipe(Pile_Section(1), 24.0, 0.5, 36000.0, 29.0e6);
    Compute_Section_Bending_Stiffness();
    ASSERT_EQ(i_Error_Code, 0);
    const int n = MC_Num_Points(1);
    // Every point, elastic, partly and nearly fully plastic, against the ring.
    for (int i : {1, n / 2, n}) {
        SCOPED_TRACE(i);
        const double m = Pipe_Moment(24.0, 0.5, 29000.0, 36.0, MC_Curvature(i, 1));
        EXPECT_NEAR(MC_Moment(i, 1), m, 0.002 * m);
        EXPECT_NEAR(MC_NA_Depth(i, 1), 12.0, 1e-4);
    }
    // The curve stops at five times the yield strain, where the ring carries
    // all but a sliver of Mp = Fy Z.
    const double z = (24.0 * 24.0 * 24.0 - 23.0 * 23.0 * 23.0) / 6.0;
    EXPECT_GT(MC_Moment(n, 1), 0.97 * 36.0 * z);
    EXPECT_LT(MC_Moment(n, 1), 36.0 * z);
    EXPECT_DOUBLE_EQ(MC_Nominal_Moment(1), MC_Moment(n, 1));
}

// The rectangle of the Whitney test with the section's own concrete curve:
// at a top strain of 0.003 the cracked section's compression block balances
// As fy, and the couple is the nominal moment.
TEST_F(Moment_Curvature, RectangularSectionCapacityFromTheConcreteCurveAtTheStrain0003) {
    Set_Run_Thrusts({0.0});
    Singly_Reinforced_Rectangle(Pile_Section(1));
    Compute_Section_Bending_Stiffness();
    ASSERT_EQ(i_Error_Code, 0);
    const double fc = 4.0, ec = 57.0 * std::sqrt(4000.0), e0 = 1.7 * fc / ec, ecu = 0.003;
    auto stress = [&](double e) {
        const double x = e / e0;
        return x < 1.0 ? fc * (2.0 * x - x * x) : fc - (e - e0) / (0.0038 - e0) * 0.15 * fc;
    };
    // Over the strain: I0 = integral of stress, I1 = integral of stress times strain.
    double i0 = 0.0, i1 = 0.0;
    const int n = 100000;
    for (int k = 0; k < n; ++k) {
        const double e = (k + 0.5) * ecu / n;
        i0 += stress(e) * ecu / n;
        i1 += stress(e) * e * ecu / n;
    }
    const double b = 16.0, as_fy = 3.0 * 60.0, d = 21.5;
    const double c = as_fy * ecu / (b * i0);       // compression depth
    const double ybar = c - c * i1 / (i0 * ecu);   // depth of the compression resultant
    const double mn = as_fy * (d - ybar);
    EXPECT_GT(0.003 * (d - c) / c, 60.0 / 29000.0);  // the bars have yielded
    EXPECT_NEAR(MC_Nominal_Moment(1), mn, 0.005 * mn);
    EXPECT_NEAR(mn, 3598.6, 0.1);
}

// A hollow prestressed pile has a void for its core: it carries nothing, also
// when an H section or steel core was analysed before it.
TEST_F(Moment_Curvature, VoidOfAHollowPileCarriesNothingAfterASteelCore) {
    Set_Run_Thrusts({0.0});
    for (auto hollow : {Hollow_Square, Hollow_Circular_Prestressed}) {
        Pile_Section(1) = Pile_Section_Record{};
        hollow(Pile_Section(1));
        Compute_Section_Bending_Stiffness();
        ASSERT_EQ(i_Error_Code, 0);
        const double m_alone = MC_Nominal_Moment(1), ei_alone = MEI_EI(1, 1, 1);
        Pile_Section(1) = Pile_Section_Record{};
        Cased_Shaft_H_Core(Pile_Section(1));
        Compute_Section_Bending_Stiffness();
        ASSERT_EQ(i_Error_Code, 0);
        Pile_Section(1) = Pile_Section_Record{};
        hollow(Pile_Section(1));
        Compute_Section_Bending_Stiffness();
        ASSERT_EQ(i_Error_Code, 0);
        EXPECT_NEAR(MC_Nominal_Moment(1), m_alone, 1e-9 * m_alone);
        EXPECT_NEAR(MEI_EI(1, 1, 1), ei_alone, 1e-9 * ei_alone);
        EXPECT_EQ(F_Core, 0.0);
    }
}

TEST_F(Moment_Curvature, SIRunGivesTheSameDrilledShaftInMetricUnits) {
    Set_Run_Thrusts({0.0, 200.0});
    Drilled_Shaft(Pile_Section(1));
    Compute_Section_Bending_Stiffness();
    ASSERT_EQ(i_Error_Code, 0);
    const double kn = 4.4482216152605, m = 0.0254;
    double m_us[2], ei_us[2];
    for (int t = 1; t <= 2; ++t) {
        m_us[t - 1] = MEI_Nominal_Moment_Capacity(1, t) / 1000.0 * kn * m;
        ei_us[t - 1] = MEI_EI(1, t, 1) * kn * m * m;
    }
    iunits = i_SI;
    i_Units_Section = i_SI;
    Set_Run_Thrusts({0.0, 200.0 * kn});
    Pile_Section_Record& sec = Pile_Section(1);
    sec = Pile_Section_Record{};
    Drilled_Shaft(sec);
    sec.Sect_Length *= m;
    sec.Sect_Diameter *= m;
    sec.Sect_Max_Aggregate_Size *= m;
    sec.Sect_Concrete_fc *= 6.894757291;
    sec.Sect_Rebar_Yield_Stress *= 6.894757291;
    sec.Sect_Rebar_Elastic_Modulus *= 6.894757291;
    sec.Sect_Rebar_Bar_Diameter *= m;
    sec.Sect_Rebar_Bar_Area *= m * m;
    sec.Sect_Concrete_Cover *= m;
    for (int i = 1; i <= 8; ++i) {
        sec.Sect_Bar_Diameter(i) *= m;
        sec.Sect_Bar_Area(i) *= m * m;
    }
    Compute_Section_Bending_Stiffness();
    ASSERT_EQ(i_Error_Code, 0);
    for (int t = 1; t <= 2; ++t) {
        SCOPED_TRACE(t);
        EXPECT_NEAR(MEI_Nominal_Moment_Capacity(1, t), m_us[t - 1], 2e-3 * m_us[t - 1]);
        EXPECT_NEAR(MEI_EI(1, t, 1), ei_us[t - 1], 2e-3 * ei_us[t - 1]);
    }
}

// ---------------------------------------------------------------- whole runs

std::string Drilled_Shaft_Section_Lines() {
    return "SECTIONS\n1\n1\n1\n60\n0\n36\n4000\n0.75\n"
           "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
           "Rebar Arrangement Not Same As Section Above\nRebar in circle\n"
           "60000\n29000000\n8\n1\n0\n1.128\n1.0\n3\n0\n"
           "Unconfined Section\nDo not Compute ElastoPlastic Moment Curvature\n"
           "Adjust Softening of Moment Curvature\n";
}

std::string Drilled_Shaft_Input(bool bending_only) {
    std::string text = zolva_test::Read_File(std::string(ZOLVA_SOURCE_DIR) + "/examples/pipe_soft_clay_uscs.in");
    std::size_t from = text.find("SECTIONS\n"), to = text.find("SOIL LAYERS\n");
    text.replace(from, to - from, Drilled_Shaft_Section_Lines());
    if (bending_only) {
        std::size_t at = text.find("ComputeEIOnly NO");
        text.replace(at, 16, "ComputeEIOnly YES");
        at = text.find("LOADING\n");
        text.replace(at, std::string::npos, "AXIAL THRUST LOADS\n2\n1 0\n2 0.2\nEND\n");
    } else {
        std::size_t at = text.find("IterationsLimit\n100");
        text.replace(at, 19, "IterationsLimit\n500");
        std::size_t at2 = text.find("LOADING\n");
        at = at2;
        text.replace(at, std::string::npos, "LOADING\n1\n1 1 30000 0 100000 1 1\nEND\n");
    }
    return text;
}

std::vector<std::string> Records(const std::string& plot, const std::string& tag) {
    std::vector<std::string> out;
    std::istringstream in(plot);
    std::string line;
    while (std::getline(in, line))
        if (line.size() > 119 && line.compare(119, tag.size(), tag) == 0) out.push_back(line);
    return out;
}

TEST(MomentCurvatureRun, DrilledShaftInSoftClayConvergesWithNonlinearStiffness) {
    zolva_test::Temp_Dir dir;
    zolva_test::Run_Result r = zolva_test::Run_Input(Drilled_Shaft_Input(false));
    ASSERT_EQ(r.status, 0) << r.log;
    EXPECT_NE(r.report.find("Dimensions and Properties of Drilled Shaft (Bored Pile):"), std::string::npos);
    EXPECT_NE(r.report.find("Number of Axial Thrust Force Values Determined from Pile-head Loadings = 1"),
              std::string::npos);
    EXPECT_NE(r.report.find("Axial Thrust Force =    100.000 kips"), std::string::npos);
    // The stiffness along the pile follows the moment: cracked near the
    // largest moment, uncracked near the tip.
    auto nodes = Records(r.plot, "Line 10");
    ASSERT_GT(nodes.size(), 10u);
    double ei_min = 1e300, ei_max = 0;
    for (const std::string& n : nodes) {
        std::istringstream f(n.substr(0, 119));
        std::vector<double> v;
        double x;
        while (f >> x) v.push_back(x);
        ASSERT_GE(v.size(), 7u);
        ei_min = std::fmin(ei_min, v[6]);
        ei_max = std::fmax(ei_max, v[6]);
    }
    EXPECT_LT(ei_min, 0.8 * ei_max);
}

TEST(MomentCurvatureRun, BendingPropertiesOnlyForTwoThrusts) {
    zolva_test::Temp_Dir dir;
    zolva_test::Run_Result r = zolva_test::Run_Input(Drilled_Shaft_Input(true));
    ASSERT_EQ(r.status, 0) << r.log;
    EXPECT_NE(r.report.find("Input Axial Thrust Forces:"), std::string::npos);
    EXPECT_NE(r.report.find("Number of Axial Thrust Force Values Determined from Input Data = 2"), std::string::npos);
    EXPECT_EQ(Records(r.plot, "Line 4acde").size(), 2u);
    EXPECT_EQ(Records(r.plot, "Line 3d").size(), 1u);
    EXPECT_NE(r.report.find("Summary of Results for Nominal Moment Capacity for Section 1"), std::string::npos);
    EXPECT_EQ(r.report.find("Computed Values of Pile Loading"), std::string::npos);
}

}  // namespace
}  // namespace zolva

