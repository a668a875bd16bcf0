// Stress-strain laws of the sliced sections checked point by point against
// their formulas worked by hand: the standard concrete curve and its tension
// branch, the concrete parameters in both unit systems, the confined-concrete
// parameters and curve, the strand curves at the ends of their elastic
// ranges, and the bars with strain hardening.
#include <cmath>

#include "input/read_sections.h"
#include "input/read_section_subblocks.h"
#include "section/material_laws.h"
#include "section/section_capacities.h"
#include "section/slice_model.h"
#include "test_section_support.h"

namespace zolva {
namespace {

using Section_Laws = zolva_test::Section_Test;

constexpr double Ksi = 4.4482216152605 / (0.0254 * 0.0254);  // kPa per ksi: kN per kip over m^2 per in^2

// The law routines read the curvature of point 1 of curve 1 and the trial
// neutral-axis depth; with a curvature of 0 the tension face sits at the
// prestrain (0), so the section starts uncracked.
void Reset_Slice_State(double curvature) {
    N_Slices = 100;
    rd_N_Slices = 100.0;
    i_MC_Point = 1;
    i_MC_Thrust = 1;
    MC_Curvature(1, 1) = curvature;
    Slice_Section_Depth = 24.0;
    rd_Neutral_Axis_Depth = 12.0;
    rd_Conc_Prestrain = 0.0;
    rd_Strand_Prestrain = 0.0;
    b_No_Concrete_Tension = false;
    b_Concrete_Cracked = false;
    b_Steel_Yielded = false;
    b_Steel_Stress_Above_Limit = false;
    Slice_Strain.fill(0.0);
    Slice_Area_Rebar.fill(0.0);
}

// 4000 psi concrete with reinforcing bars, US customary (ksi).
void Concrete_4ksi() {
    i_Units_Section = i_USCS;
    i_Steel_Law = i_Steel_Law_Rebar;
    i_Concrete_Law = i_Concrete_Law_2;
    rd_fc_Cur = 4.0;
    rd_Rebar_Fy_Cur = 60.0;
    rd_Rebar_Es_Cur = 29000.0;
    int law = i_Concrete_Law_2;
    Set_Concrete_Law_Parameters(law);
}

TEST_F(Section_Laws, ConcreteParametersFromTheStrength) {
    Concrete_4ksi();
    // Ec = 57000 sqrt(4000) psi, ft = -7.5 sqrt(4000) psi, eps0 = 1.7 f'c / Ec.
    EXPECT_NEAR(rd_Ec_Cur, 3604.996533, 1e-6);
    EXPECT_NEAR(rd_ft_Cur, -0.4743416490, 1e-9);
    EXPECT_NEAR(rd_Eps0_Cur, 1.7 * 4.0 / 3604.996533, 1e-12);
    EXPECT_DOUBLE_EQ(rd_Steel_Stress_Limit, 36.0);
    // The cracking strain is where the tension parabola reaches ft.
    const double e0 = rd_Eps0_Cur, x = std::fabs(rd_Eps_Crack_Cur / e0);
    EXPECT_NEAR(-4.0 * (2.0 * x - x * x), rd_ft_Cur, 1e-12);
    EXPECT_NEAR(rd_Eps_Crack_Cur, -1.153709e-4, 1e-9);
    // Strands take the smaller tensile strength, -4 sqrt(f'c) psi.
    i_Steel_Law = i_Steel_Law_PCI_270;
    int law = i_Concrete_Law_2;
    Set_Concrete_Law_Parameters(law);
    EXPECT_NEAR(rd_ft_Cur, -0.004 * std::sqrt(4000.0), 1e-12);
}

TEST_F(Section_Laws, ConcreteParametersInSiAreTheSameInKilopascals) {
    Concrete_4ksi();
    const double ec = rd_Ec_Cur, ft = rd_ft_Cur, e0 = rd_Eps0_Cur, ecr = rd_Eps_Crack_Cur;
    i_Units_Section = i_SI;
    rd_fc_Cur = 4.0 * Ksi;
    rd_Rebar_Fy_Cur = 60.0 * Ksi;
    rd_Rebar_Es_Cur = 29000.0 * Ksi;
    int law = i_Concrete_Law_2;
    Set_Concrete_Law_Parameters(law);
    EXPECT_NEAR(rd_Ec_Cur, ec * Ksi, 1e-9 * ec * Ksi);
    EXPECT_NEAR(rd_ft_Cur, ft * Ksi, 1e-9 * std::fabs(ft) * Ksi);
    EXPECT_NEAR(rd_Eps0_Cur, e0, 1e-15);
    EXPECT_NEAR(rd_Eps_Crack_Cur, ecr, 1e-15);
    EXPECT_NEAR(rd_Steel_Stress_Limit, 36.0 * Ksi, 1e-6);
    EXPECT_NEAR(rd_fc_Cur, 4.0 * Ksi, 1e-9);
}

// A steel section (no concrete) is set up again for every new thrust: values
// the law does not compute must not be scaled from ksi to kPa each time.
TEST_F(Section_Laws, SteelSectionSetUpAgainInSiKeepsItsValues) {
    i_Units_Section = i_SI;
    i_Steel_Law = i_Steel_Law_Structural;
    rd_fc_Cur = 0.0;
    rd_Rebar_Fy_Cur = 0.0;
    rd_Rebar_Es_Cur = 0.0;
    rd_ft_Cur = -3270.0;
    rd_Steel_Stress_Limit = 248000.0;
    for (int k = 0; k < 3; ++k) {
        int law = i_Concrete_Law_1;
        Set_Concrete_Law_Parameters(law);
    }
    EXPECT_EQ(rd_Ec_Cur, 0.0);
    EXPECT_DOUBLE_EQ(rd_ft_Cur, -3270.0);
    EXPECT_DOUBLE_EQ(rd_Steel_Stress_Limit, 248000.0);
}

TEST_F(Section_Laws, UnconfinedConcreteCurveAtChosenStrains) {
    Concrete_4ksi();
    Reset_Slice_State(0.0);
    const double fc = 4.0, e0 = rd_Eps0_Cur;
    auto parabola = [&](double e) { const double x = e / e0; return fc * (2.0 * x - x * x); };
    const double strains[] = {0.001, e0, 0.003, 0.0038, 0.00381, -5e-5, -2e-4, -5e-5};
    for (int i = 1; i <= 8; ++i) Slice_Strain(i) = strains[i - 1];
    Compute_Concrete_Slice_Stress();
    EXPECT_NEAR(Slice_Conc_Stress(1), parabola(0.001), 1e-12);
    EXPECT_NEAR(Slice_Conc_Stress(1), 3.116951, 1e-6);
    EXPECT_NEAR(Slice_Conc_Stress(2), 4.0, 1e-12);  // the peak f'c at eps0
    // Past the peak the stress falls linearly to 0.85 f'c at 0.0038.
    EXPECT_NEAR(Slice_Conc_Stress(3), 4.0 - 0.6 * (0.003 - e0) / (0.0038 - e0), 1e-12);
    EXPECT_NEAR(Slice_Conc_Stress(4), 3.4, 1e-12);
    EXPECT_EQ(Slice_Conc_Stress(5), 0.001);  // crushed
    // Tension follows the mirrored parabola until it passes ft; from there on
    // no slice carries tension.
    EXPECT_NEAR(Slice_Conc_Stress(6), -parabola(5e-5), 1e-12);
    EXPECT_GT(Slice_Conc_Stress(6), rd_ft_Cur);
    EXPECT_EQ(Slice_Conc_Stress(7), 0.0);
    EXPECT_EQ(Slice_Conc_Stress(8), 0.0);
    EXPECT_TRUE(b_Concrete_Cracked);

    // Small tension alone stays uncracked.
    Reset_Slice_State(0.0);
    Slice_Strain(1) = 0.001;
    for (int i = 2; i <= 100; ++i) Slice_Strain(i) = -5e-5;
    Compute_Concrete_Slice_Stress();
    EXPECT_FALSE(b_Concrete_Cracked);
    EXPECT_NEAR(Slice_Conc_Stress(100), -parabola(5e-5), 1e-12);

    // A tension face beyond the cracking strain: even the small tension is 0.
    // eb = (12 - 24) * 1e-4 = -0.0012.
    Reset_Slice_State(1.0e-4);
    Slice_Strain(1) = 0.001;
    for (int i = 2; i <= 100; ++i) Slice_Strain(i) = -5e-5;
    Compute_Concrete_Slice_Stress();
    EXPECT_TRUE(b_Concrete_Cracked);
    EXPECT_EQ(Slice_Conc_Stress(2), 0.0);
    EXPECT_NEAR(MC_Tension_Strain(1, 1), -0.0012, 1e-15);

    // A section under axial tension beyond cracking: a strain of exactly 0 cracks it.
    Reset_Slice_State(0.0);
    b_No_Concrete_Tension = true;
    Slice_Strain(1) = 0.001;
    Compute_Concrete_Slice_Stress();
    EXPECT_TRUE(b_Concrete_Cracked);
    EXPECT_EQ(Slice_Conc_Stress(2), 0.0);
}

// A confined drilled shaft: 36 in, 4000 psi, eight 1 sq. in. bars with 3 in
// cover, one 0.5 in transverse bar (0.2 sq. in., 60 ksi) every 4 in.
void Confined_Shaft_Record(Pile_Section_Record& sec, int transverse_type) {
    sec.i_Section_Type = Type_Drilled_Shaft;
    sec.b_Confined = true;
    sec.Sect_Diameter = 36.0;
    sec.Sect_Concrete_fc = 4000.0;
    sec.Sect_Concrete_Cover = 3.0;
    sec.i_Transverse_Type = transverse_type;
    sec.NumTransverseBars = 1;
    sec.Sect_Transverse_Bar_Yield = 60000.0;
    sec.Sect_Transverse_Bar_Diameter = 0.5;
    sec.Sect_Transverse_Bar_Area = 0.2;
    sec.Sect_Transverse_Bar_Spacing = 4.0;
    i_Num_Bars_Cur = 8;
    for (int i = 1; i <= 8; ++i) Bar_Area_Cur(i) = 1.0;
}

TEST_F(Section_Laws, ConfinedConcretePeakFromTheConfiningStress) {
    // By hand: s' = 4 - 0.5 = 3.5, ds = 36 - 6 + 0.5 = 30.5,
    // rho_cc = 8 / (pi/4 30.5^2), rho_s = 4 (0.2) / (30.5 x 4) = 0.0065574,
    // spiral ke = (1 - 3.5 / 61) / (1 - rho_cc) = 0.95306, f'l = 0.5 ke rho_s 60 = 0.18749 ksi,
    // f'cc = 4 (-1.254 + 2.254 sqrt(1 + 7.94 f'l / 4) - 2 f'l / 4) = 5.17031 ksi.
    Confined_Shaft_Record(Pile_Section(1), 1);
    Compute_Confined_Concrete();
    const double ds = 30.5, rho_cc = 8.0 / (0.7853981633974483 * ds * ds), rho_s = 0.8 / 122.0;
    const double ke = (1.0 - 3.5 / 61.0) / (1.0 - rho_cc), fl = 0.5 * ke * rho_s * 60.0;
    const double fcc = 4.0 * (-1.254 + 2.254 * std::sqrt(1.0 + 7.94 * fl / 4.0) - 2.0 * fl / 4.0);
    EXPECT_NEAR(rd_fcc_Conf, fcc, 1e-12);
    EXPECT_NEAR(rd_fcc_Conf, 5.170305, 1e-6);
    EXPECT_NEAR(rd_Eps_cc_Conf, 0.002 * (1.0 + 5.0 * (fcc / 4.0 - 1.0)), 1e-15);
    EXPECT_NEAR(rd_Eps_cu_Conf, 0.004 + 1.4 * rho_s * 60.0 * 0.09 / fcc, 1e-15);
    const double ec = 57.0 * std::sqrt(4000.0);
    EXPECT_NEAR(rd_r_Conf, ec / (ec - fcc / rd_Eps_cc_Conf), 1e-12);
    EXPECT_DOUBLE_EQ(rd_Total_Bar_Area, 8.0);

    // The confined curve peaks at f'cc at eps_cc, and beyond eps_cu is crushed.
    Concrete_4ksi();
    Reset_Slice_State(0.0);
    Slice_Strain(1) = rd_Eps_cc_Conf;
    Slice_Strain(2) = 0.5 * rd_Eps_cc_Conf;
    Slice_Strain(3) = 1.01 * rd_Eps_cu_Conf;
    Compute_Confined_Concrete_Slice_Stress();
    EXPECT_NEAR(Slice_Conf_Stress(1), fcc, 1e-12);
    const double r = rd_r_Conf;
    EXPECT_NEAR(Slice_Conf_Stress(2), fcc * r * 0.5 / (r - 1.0 + std::pow(0.5, r)), 1e-12);
    EXPECT_LT(Slice_Conf_Stress(2), fcc);
    EXPECT_EQ(Slice_Conf_Stress(3), 0.001);

    // A hoop takes the squared factor: smaller ke, smaller f'cc.
    Confined_Shaft_Record(Pile_Section(1), 2);
    Compute_Confined_Concrete();
    EXPECT_NEAR(rd_fcc_Conf, 5.109321, 1e-6);

    // The report shows f'cc in psi.
    Collect();
    EXPECT_NE(zolva_test::Line_With(report, "f'cc").find("=        5170."), std::string::npos);
}

TEST_F(Section_Laws, ConfinedConcreteWithoutTransverseSteelIsTheUnconfinedStrength) {
    Confined_Shaft_Record(Pile_Section(1), 1);
    Pile_Section(1).NumTransverseBars = 0;
    Compute_Confined_Concrete();
    EXPECT_NEAR(rd_fcc_Conf, 4.0, 1e-12);
    EXPECT_NEAR(rd_Eps_cc_Conf, 0.002, 1e-15);
    EXPECT_NEAR(rd_Eps_cu_Conf, 0.004, 1e-15);
}

struct Strand_Point {
    int law;
    double strain;
    double stress;  // ksi
};

TEST_F(Section_Laws, StrandCurvesAtTheEndsOfTheirElasticRanges) {
    const Strand_Point points[] = {
        // PCI 250: -0.0076 < e <= 0.0076 is elastic; the negative limit is on the curve.
        {i_Steel_Law_PCI_250, 0.0076, 28500.0 * 0.0076},
        {i_Steel_Law_PCI_250, -0.0076, -(250.0 - 0.04 / (0.0076 - 0.0064))},
        {i_Steel_Law_PCI_250, 0.01, 250.0 - 0.04 / (0.01 - 0.0064)},
        // PCI 270: both limits elastic.
        {i_Steel_Law_PCI_270, 0.0086, 28500.0 * 0.0086},
        {i_Steel_Law_PCI_270, -0.0086, -28500.0 * 0.0086},
        {i_Steel_Law_PCI_270, -0.02, -(270.0 - 0.04 / (0.02 - 0.007))},
        // Grade 300: as PCI 250.
        {i_Steel_Law_PCI_300, 0.0088846, 28500.0 * 0.0088846},
        {i_Steel_Law_PCI_300, -0.0088846, -(300.0 - 0.0835 / (0.0088846 - 0.0071))},
        // Smooth bars: both limits elastic, then flat.
        {i_Steel_Law_Smooth_145, -0.005, -145.0},
        {i_Steel_Law_Smooth_145, 0.006, 145.0},
        {i_Steel_Law_Smooth_160, -0.006, -160.0},
    };
    i_Units_Section = i_USCS;
    for (const Strand_Point& p : points) {
        SCOPED_TRACE(testing::Message() << "law " << p.law << " strain " << p.strain);
        Reset_Slice_State(0.0);
        i_Steel_Law = p.law;
        i_Num_Bars_Cur = 1;
        Slice_Area_Rebar(1) = 0.153;
        Slice_Strain(1) = p.strain;
        Slice_Strain(2) = p.strain;  // no strand in slice 2: no stress
        Compute_Steel_Slice_Stress_By_Type();
        EXPECT_NEAR(Slice_Steel_Stress(1), p.stress, 1e-9);
        EXPECT_EQ(Slice_Steel_Stress(2), 0.0);
    }
    // SI: the same curve in kPa; the prestrain is added to the slice strain.
    Reset_Slice_State(0.0);
    i_Units_Section = i_SI;
    i_Steel_Law = i_Steel_Law_PCI_270;
    Slice_Area_Rebar(1) = 1e-4;
    rd_Strand_Prestrain = -0.006;
    Slice_Strain(1) = -0.004;
    Compute_Steel_Slice_Stress_By_Type();
    EXPECT_NEAR(Slice_Steel_Stress(1), -(270.0 - 0.04 / (0.01 - 0.007)) * Ksi, 1e-6);
    i_Units_Section = i_USCS;
}

// Deformed bars (strand type 5) yield at the ultimate stress the strand table
// gives their size code, the fpu the strand details print.
TEST_F(Section_Laws, DeformedBarsYieldAtTheStrengthOfTheirSize) {
    const double table_ksi[6] = {157.0, 150.0, 160.0, 150.0, 160.0, 150.0};
    i_Cur_Section = 1;
    Pile_Section_Record& sec = Pile_Section(1);
    for (int units : {i_USCS, i_SI}) {
        for (int size = 0; size <= 5; ++size) {
            SCOPED_TRACE(testing::Message() << "units " << units << " size " << size);
            iunits = units;
            i_Units_Section = units;
            sec.i_Strand_Type = 5;
            sec.NumStrands = 1;
            sec.i_Strand_Size_Each(1) = size;
            int strand = 1;
            Set_Strand_Properties(strand);
            ASSERT_DOUBLE_EQ(sec.Sect_Strand_Ultimate_Stress, 1000.0 * table_ksi[size]);
            Reset_Slice_State(0.0);
            i_Steel_Law = i_Steel_Law_PCI_250 + 5;
            i_Num_Bars_Cur = 1;
            Slice_Area_Rebar(1) = 1.0;
            Slice_Strain(1) = 0.02;   // past yield
            Slice_Area_Rebar(2) = 1.0;
            Slice_Strain(2) = -0.9 * table_ksi[size] / 29000.0;  // elastic
            Compute_Steel_Slice_Stress_By_Type();
            const double k = units == i_SI ? Ksi : 1.0;
            EXPECT_NEAR(Slice_Steel_Stress(1), table_ksi[size] * k, 1e-9 * k);
            EXPECT_NEAR(Slice_Steel_Stress(2), -0.9 * table_ksi[size] * k, 1e-9 * k);
        }
    }
    iunits = i_USCS;
    i_Units_Section = i_USCS;
}

TEST_F(Section_Laws, BarsWithStrainHardeningMeetTheYieldAndUltimateStresses) {
    Reset_Slice_State(0.0);
    i_Units_Section = i_USCS;
    i_Steel_Law = i_Steel_Law_Rebar;
    i_Num_Bars_Cur = 1;
    rd_Rebar_Fy_Cur = 60.0;
    rd_Rebar_Es_Cur = 29000.0;
    rd_Steel_Stress_Limit = 36.0;
    b_Strain_Hardening_Cur = true;
    rd_SH_fsu_Ratio = 1.5;
    rd_SH_Eps_sh = 0.008;
    rd_SH_Eps_su = 0.09;
    const double strains[] = {0.001, 0.005, 0.008, 0.09, 0.12, -0.09};
    for (int i = 1; i <= 6; ++i) {
        Slice_Area_Rebar(i) = 1.0;
        Slice_Strain(i) = strains[i - 1];
    }
    Compute_Rebar_Slice_Stress();
    EXPECT_NEAR(Slice_Steel_Stress(1), 29.0, 1e-12);  // elastic
    EXPECT_NEAR(Slice_Steel_Stress(2), 60.0, 1e-12);  // yield plateau
    EXPECT_NEAR(Slice_Steel_Stress(3), 60.0, 1e-12);  // onset of hardening
    // The hardening curve reaches R fy at esu and keeps it beyond; it is odd.
    EXPECT_NEAR(Slice_Steel_Stress(4), 90.0, 1e-9);
    EXPECT_NEAR(Slice_Steel_Stress(5), 90.0, 1e-12);
    EXPECT_NEAR(Slice_Steel_Stress(6), -90.0, 1e-9);
    EXPECT_TRUE(b_Steel_Yielded);
    EXPECT_TRUE(b_Steel_Stress_Above_Limit);
    b_Strain_Hardening_Cur = false;
}

}  // namespace
}  // namespace zolva
