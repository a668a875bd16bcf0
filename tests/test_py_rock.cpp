// The rock p-y models against their formulas: weak rock (pur, Kir, yrm and
// the three parts of the curve), vuggy limestone (the bilinear curve and the
// overburden resistance beyond it), massive rock (the Hoek-Brown envelope,
// the shallow and deep resistances and the hyperbola); the same problems in
// US customary and SI units; their errors and warnings; the first moduli of
// a load case; and whole runs whose soil reactions lie on the curves.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/model/measures.h"
#include "common/model/section_tables.h"
#include "common/pile_properties.h"
#include "tests/test_soil_support.h"

namespace zolva {
namespace {

using namespace soil_test;

constexpr double kN_per_lb = 4.4482216152605e-3;
constexpr double m_per_in = 0.0254;
constexpr double kPa_per_psi = kN_per_lb / (m_per_in * m_per_in);
constexpr double Pi = 3.141592653589793;

// ---- Hand formulas ---------------------------------------------------------------------

// Weak rock at depth xr below the top of the rock.
struct Weak_Rock_Hand {
    double qur, Eir, RQD, krm, b, xr;
    double alpha() const { return 1.0 - RQD / 150.0; }
    double pur() const {
        return xr > 3.0 * b ? 5.2 * alpha() * qur * b : alpha() * qur * b * (1.0 + 1.4 * xr / b);
    }
    double Kir() const { return (xr > 3.0 * b ? 500.0 : 100.0 + 400.0 * xr / (3.0 * b)) * Eir; }
    double yrm() const { return krm * b; }
    double yA() const { return std::pow(pur() / (2.0 * std::pow(yrm(), 0.25) * Kir()), 1.333); }
    double p(double y) const {
        if (y < yA()) return Kir() * y;
        return std::min(pur(), 0.5 * pur() * std::pow(y / yrm(), 0.25));
    }
};

// Vuggy limestone of compressive strength qu at depth z, mean unit weight g.
struct Vuggy_Hand {
    double qu, b, g, z;
    double su() const { return qu / 2.0; }
    double y1() const { return 0.0004 * b; }
    double y2() const { return 0.0024 * b; }
    double p(double y) const {
        if (y < y1()) return 2000.0 * su() * y;
        if (y <= y2()) return 0.8 * b * su() + 100.0 * su() * (y - y1());
        return 0.5 * g * b * z;
    }
};

// Massive rock in a layer whose top is the ground surface (no overburden at
// the top of the rock), constant unit weight g, depth z, pile stiffness EI.
struct Massive_Hand {
    double qu, g, nu, Ei, Erm_in, GSI, mi, b, EI, z;
    bool si = false;
    double mb() const { return mi * std::exp((GSI - 100.0) / 28.0); }
    double s() const { return std::exp((GSI - 100.0) / 9.0); }
    double a() const { return std::max(0.5, 0.65 - GSI / 200.0); }
    // Friction angle and cohesion of the envelope at confining stress s3; s1 returned too.
    void envelope(double s3, double& phi, double& c, double& s1) const {
        s1 = s3 + qu * std::pow(mb() * s3 / qu + s(), a());
        const double q = s1 - s3;
        const double sn = s3 + q * q / (2.0 * q + 0.5 * mb() * qu);
        const double tau = (sn - s3) * std::sqrt(1.0 + mb() * qu / (2.0 * q));
        phi = Pi / 2.0 - std::asin(std::min(1.0, 2.0 * tau / q));
        c = tau - sn * std::tan(phi);
    }
    double pus() const {
        const double H = z;
        double phi, c, s1;
        envelope(g * H / 3.0, phi, c, s1);
        const double th = phi / 2.0, be = Pi / 4.0 + phi / 2.0;
        const double Ka = std::pow(std::tan(Pi / 4.0 - phi / 2.0), 2), K0 = 1.0 - std::sin(phi);
        const double sa = 0.5 * g * H;
        const double C1 = H * std::tan(be) / std::cos(th) * (K0 * sa * std::tan(phi) + c);
        const double C2 = (std::tan(be) * (g * H * b + g * H * H * std::tan(be) * std::tan(th)) +
                           2.0 * C1 * std::cos(th) * std::cos(be) + c * (b + 2.0 * H * std::tan(be) * std::tan(th))) /
                          (std::sin(be) - std::tan(phi) * std::cos(be));
        const double C3 = c * (b + 2.0 * H * std::tan(be) * std::tan(th)) / std::cos(be) + C2 * std::tan(phi);
        const double C4 = H * std::tan(be) * K0 * sa / std::cos(th);
        const double z0 = 2.0 * c / (std::sqrt(Ka) * g);
        const double C5 = std::max(0.0, (H - z0) * K0 * b * g);
        return (2.0 * C1 * std::cos(th) + C3) * std::sin(be) + C2 * std::cos(be) - 2.0 * C4 * std::sin(th) - C5;
    }
    double pud() const {
        double phi, c, s1;
        const double sv = g * z;
        envelope(sv, phi, c, s1);
        const double Ka = std::pow(std::tan(Pi / 4.0 - phi / 2.0), 2);
        const double Pa = std::max(0.0, sv * Ka - 2.0 * c * std::sqrt(Ka));
        // 5.4194 sqrt(qu) with qu and tau_max in psi.
        const double tau_max = si ? 5.4194 * std::sqrt(qu / kPa_per_psi) * kPa_per_psi : 5.4194 * std::sqrt(qu);
        return b * (Pi / 4.0 * s1 - Pa + 2.0 * tau_max / 3.0);
    }
    double pu() const { return std::min(pus(), pud()); }
    double Erm() const { return Erm_in > 0.0 ? Erm_in : Ei / 100.0 * std::exp(GSI / 21.7); }
    double Ki() const {
        const double bref = si ? 0.3048 : 12.0;
        return Erm() * (b / bref) * std::exp(-2.0 * nu) * std::pow(EI / (Erm() * std::pow(b, 4)), 0.284);
    }
    double p(double y) const { return y <= 0.0 ? 0.0 : y / (y / pu() + 1.0 / Ki()); }
};

// ---- Fixture -----------------------------------------------------------------------

// One rock layer from the ground surface at the pile head to 600 in, nodes
// every 10 in; L and F scale lengths and forces for SI runs.
class PYRock : public ::testing::Test {
protected:
    Captured_Streams streams;
    double L = 1.0, F = 1.0;
    void Units(int units, double b) {
        L = (units == 2) ? m_per_in : 1.0;
        F = (units == 2) ? kN_per_lb : 1.0;
        Reset_Soil_State(b * L, units);
        for (auto* a : {&ProfPoisson, &ProfEi, &ProfGSI, &ProfErm}) a->fill(0.0);
        LayerKTop.fill(0.0);
        LayerKBottom.fill(0.0);
        Layer_HB_mi.fill(0.0);
        EI_Elastic_Node.fill(0.0);
    }
    double Stress(double psi) const { return psi * F / (L * L); }
    double Weight(double pci) const { return pci * F / (L * L * L); }
    void Nodes() {
        PileLength = 600 * L;
        Set_Nodes(60, 600 * L);
        Assign_Nodes_To_Layers();
    }
    void Weak_Rock(int units, double qur = 300, double Eir = 10000, double RQD = 50, double krm = 0.0002) {
        Units(units, 12.0);
        const int k = Add_Layer(WeakRock, 0, 600 * L);
        Set_Prop(ProfCohesion, k, Stress(qur), Stress(qur));
        Set_Prop(ProfGamma, k, Weight(0.08), Weight(0.08));
        Set_Prop(ProfRQD, k, RQD, RQD);
        Set_Prop(ProfKrm, k, krm, krm);
        LayerKTop(k) = LayerKBottom(k) = Stress(Eir);
        Nodes();
    }
    void Vuggy(int units, double qu = 2000) {
        Units(units, 12.0);
        const int k = Add_Layer(VuggyLS, 0, 600 * L);
        Set_Prop(ProfCohesion, k, Stress(qu), Stress(qu));
        Set_Prop(ProfGamma, k, Weight(0.08), Weight(0.08));
        Nodes();
    }
    static constexpr double Pile_EI = 1.0e10;  // lb-in^2
    void Massive(int units, double Ei = 400000, double Erm = 0, double nu = 0.25, double GSI = 60) {
        Units(units, 24.0);
        const int k = Add_Layer(MassRock, 0, 600 * L);
        Set_Prop(ProfQuRock, k, Stress(2000), Stress(2000));
        Set_Prop(ProfGamma, k, Weight(0.08), Weight(0.08));
        Set_Prop(ProfPoisson, k, nu, nu);
        Set_Prop(ProfGSI, k, GSI, GSI);
        Set_Prop(ProfEi, k, Stress(Ei), Stress(Ei));
        Set_Prop(ProfErm, k, Stress(Erm), Stress(Erm));
        Layer_HB_mi(1, k) = Layer_HB_mi(2, k) = 17.0;
        Nodes();
        for (int i = 1; i <= Num_Nodes; ++i) EI_Elastic_Node(i) = Pile_EI * F * L * L;
    }
    // p of node i at deflection y from the modulus the model sets.
    double Model_p(int i, double y) {
        Y_Node(i) = y;
        Compute_PY_Curves_At_Nodes();
        EXPECT_EQ(i_Error_Code, 0);
        return Es_Node(i) * y;
    }
    // The slope angles are process-wide and outlive the test.
    void TearDown() override { GroundSlope = PileBatter = EffectiveSlope = 0.0; }
    std::vector<Plot_Point> Print(std::initializer_list<double> depths) {
        int k = 0;
        for (double d : depths) PYOutputDepthRec(++k).Depth = d * L;
        i_Num_PY_Output_Depths = k;
        ib_PrintPYCurves = 1;
        Compute_PY_Curves_At_Output_Depths(ExtendPYCurvesMaximumDisp == 1 ? 2 : 0);
        ib_PrintPYCurves = 0;
        return Line8_Points(streams.plot());
    }
};

// ---- Weak rock ---------------------------------------------------------------------------

TEST_F(PYRock, WeakRockModulusFollowsTheCurveAboveAndBelowThreeWidths) {
    Weak_Rock(1);
    // Node 3 at 20 in lies within 3b of the top of the rock, node 13 at 120 in below it.
    const Weak_Rock_Hand shallow{300, 10000, 50, 0.0002, 12, 20 + 1e-8}, deep{300, 10000, 50, 0.0002, 12, 120 + 1e-8};
    ASSERT_NEAR(shallow.alpha(), 2.0 / 3.0, 1e-9);
    EXPECT_NEAR(deep.pur(), 5.2 * (2.0 / 3.0) * 300 * 12, 1e-6);
    EXPECT_NEAR(deep.Kir(), 500 * 10000, 1e-6);
    for (const auto& [node, m] : {std::pair{3, shallow}, std::pair{13, deep}}) {
        const double ya = m.yA(), yend = 16.0 * m.yrm();
        ASSERT_GT(ya, 0.0);
        ASSERT_LT(ya, yend);
        for (double y : {0.5 * ya, 0.999 * ya, ya, 2.0 * ya, 0.5 * (ya + yend), yend, 3.0 * yend}) {
            EXPECT_NEAR(Model_p(node, y), m.p(y), 1e-9 * m.pur()) << node << " y " << y;
        }
        // At 16 yrm and beyond the resistance is pur exactly.
        EXPECT_NEAR(Model_p(node, 20.0 * m.yrm()), m.pur(), 1e-9 * m.pur());
        Y_Node(node) = 0.0;
        Compute_PY_Curves_At_Nodes();
        EXPECT_NEAR(Es_Node(node), m.Kir(), 1e-9 * m.Kir());
    }
    EXPECT_EQ(Warning_Count(3071) + Warning_Count(3072) + Warning_Count(316) + Warning_Count(317), 0);
}

TEST_F(PYRock, WeakRockDepthBelowTheRockTopRunsThroughRockLayersAboveOnly) {
    // b = 60 in, so every depth below is within 3b: kir = 100 + 400 xr / 180.
    for (int above : {VuggyLS, SoftClay}) {
        Units(1, 60.0);
        const int top = Add_Layer(above, 0, 120);
        Set_Prop(ProfCohesion, top, 2000, 2000);
        Set_Prop(ProfGamma, top, 0.08, 0.08);
        Set_Prop(ProfE50, top, 0.01, 0.01);
        const int k = Add_Layer(WeakRock, 120, 600);
        Set_Prop(ProfCohesion, k, 300, 300);
        Set_Prop(ProfGamma, k, 0.08, 0.08);
        Set_Prop(ProfRQD, k, 0, 0);
        Set_Prop(ProfKrm, k, 0.0002, 0.0002);
        LayerKTop(k) = LayerKBottom(k) = 10000;
        Nodes();
        Compute_PY_Curves_At_Nodes();  // deflection 0: Es = Kir
        ASSERT_EQ(i_Error_Code, 0);
        const double xr = (above == VuggyLS ? 130.0 : 10.0) + 1e-8;
        EXPECT_NEAR(Es_Node(14), (100.0 + 400.0 * xr / 180.0) * 10000, 1e-6) << above;
        // The weak rock layer is marked as a rock layer; a first vuggy layer is not.
        EXPECT_TRUE(b_Below_Rock_Layer(2));
        EXPECT_FALSE(b_Below_Rock_Layer(1));
    }
}

TEST_F(PYRock, WeakRockRQDAndStrainFactorLimits) {
    Weak_Rock(1, 300, 10000, 100, 0.01);  // alpha_r = 1/3; k_rm = 0.01 accepted with warning 317
    Y_Node(13) = 1.0;
    Compute_PY_Curves_At_Nodes();
    ASSERT_EQ(i_Error_Code, 0);
    const Weak_Rock_Hand m{300, 10000, 100, 0.01, 12, 120 + 1e-8};
    EXPECT_NEAR(Es_Node(13), m.p(1.0), 1e-9 * m.pur());
    EXPECT_NEAR(m.pur(), 5.2 * 300 * 12 / 3.0, 1e-6);
    EXPECT_GT(Warning_Count(317), 0);

    for (double krm : {0.0, 0.0100001}) {
        Weak_Rock(1, 300, 10000, 50, krm);
        Compute_PY_Curves_At_Nodes();
        EXPECT_EQ(i_Error_Code, 163) << krm;
    }
    EXPECT_NE(streams.report().find("or greater than 0.01 at depth = .000 in"), std::string::npos);
}

TEST_F(PYRock, WeakRockStrengthErrorsAndWarnings) {
    Weak_Rock(1, 0);  // no strength: warning 3071, then input error 62
    Compute_PY_Curves_At_Nodes();
    EXPECT_EQ(i_Error_Code, 162);
    EXPECT_EQ(Warning_Count(3071), 1);
    EXPECT_NE(streams.report().find("Solution:  Check the input values for layer 1"), std::string::npos);

    Weak_Rock(2, 800);  // 800 psi = 5516 kPa: above the SI range
    Compute_PY_Curves_At_Nodes();
    EXPECT_EQ(i_Error_Code, 0);
    EXPECT_EQ(Warning_Count(3074), Num_Nodes);
    EXPECT_EQ(Warning_Count(3072), 0);
}

TEST_F(PYRock, WeakRockWithoutInitialModulusIsARuntimeError) {
    Weak_Rock(1, 300, 0.0);
    Compute_PY_Curves_At_Nodes();
    EXPECT_EQ(i_Error_Code, 257);
    const std::string r = streams.report();
    EXPECT_NE(r.find("**** Runtime Error No. 57 ****"), std::string::npos);
    EXPECT_NE(r.find("The initial rock modulus Eir there is .000 psi"), std::string::npos) << r;
}

TEST_F(PYRock, WeakRockSoilMovementShiftsTheDeflectionAndWritesTheNodalLoad) {
    Weak_Rock(1);
    const Weak_Rock_Hand m{300, 10000, 50, 0.0002, 12, 120 + 1e-8};
    b_UseSoilMovement_One = true;
    Ysoil_Node(13) = 0.01;
    Dist_Load_Node(13) = 5.0;
    Y_Node(13) = 0.05;
    Compute_PY_Curves_At_Nodes();
    ASSERT_EQ(i_Error_Code, 0);
    EXPECT_NEAR(Es_Node(13) * 0.04, m.p(0.04), 1e-9 * m.pur());
    EXPECT_NEAR(Q_Node(13), Es_Node(13) * 0.01 + 5.0, 1e-6);
}

TEST_F(PYRock, WeakRockPrintedCurveLiesOnTheFormula) {
    Weak_Rock(1);
    const auto pts = Print({120.0});
    ASSERT_EQ(i_Error_Code, 0);
    ASSERT_EQ(pts.size(), 17u);
    const Weak_Rock_Hand m{300, 10000, 50, 0.0002, 12, 120 + 1e-8};
    const double f[13] = {0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
    EXPECT_EQ(pts[0].y, 0.0);
    EXPECT_EQ(pts[0].p, 0.0);
    // The plot records carry 8 significant digits.
    EXPECT_NEAR(pts[1].y, m.yA(), 1e-6 * m.yA());
    for (int k = 0; k < 13; ++k)
        EXPECT_NEAR(pts[std::size_t(k + 2)].y, m.yA() + f[k] * (16 * m.yrm() - m.yA()), 1e-5 * m.yrm());
    EXPECT_NEAR(pts[15].y, 16 * m.yrm(), 1e-5 * m.yrm());
    EXPECT_NEAR(pts[16].y, 20 * m.yrm(), 1e-5 * m.yrm());
    for (const auto& pt : pts) EXPECT_NEAR(pt.p, m.p(pt.y), 1e-6 * m.pur()) << pt.y;
    EXPECT_NEAR(pts[16].p, m.pur(), 1e-6 * m.pur());
    const std::string r = streams.report(), plot = streams.plot();
    EXPECT_NE(r.find("p-y Curve Computed Using Weak Rock Criteria"), std::string::npos);
    EXPECT_NE(r.find("Alpha_r                                                =        0.667"), std::string::npos) << r;
    EXPECT_NE(plot.find("Line 7:  Weak rock p-y curve depth (in), no. p-y points on curve no. 1"), std::string::npos);
    EXPECT_NE(plot.find("Line 8(17): y(in), p(lb/in), for weak rock"), std::string::npos);
}

TEST_F(PYRock, WeakRockIsTheSameInSIAfterConversion) {
    const double ys[] = {0.0, 1e-5, 1e-3, 0.01, 0.1};
    double es[2][5][2];
    for (int pass = 0; pass < 2; ++pass) {
        Weak_Rock(pass + 1);
        for (int k = 0; k < 5; ++k) {
            int j = 0;
            for (int node : {3, 13}) {
                Y_Node(node) = ys[k] * L;
                Compute_PY_Curves_At_Nodes();
                ASSERT_EQ(i_Error_Code, 0);
                es[pass][k][j++] = Es_Node(node);
            }
        }
    }
    // The depth below the top of the rock carries 1e-8 length units in both
    // systems, which moves kir near the top by a few parts in 1e8.
    for (int k = 0; k < 5; ++k)
        for (int j = 0; j < 2; ++j)
            EXPECT_NEAR(es[1][k][j], es[0][k][j] * kPa_per_psi, 1e-7 * es[1][k][j]) << k << " " << j;
}

// ---- Vuggy limestone -----------------------------------------------------------------------

TEST_F(PYRock, VuggyLimestoneModulusFollowsTheBilinearCurve) {
    Vuggy(1);
    const Vuggy_Hand m{2000, 12, 0.08, 120};
    ASSERT_DOUBLE_EQ(m.y1(), 0.0048);
    for (double y : {0.001, 0.0047, 0.0049, 0.01, 0.0287, 0.0289, 0.03, 1.0})
        EXPECT_NEAR(Model_p(13, y), m.p(y), 1e-9 * 12000) << y;
    EXPECT_NEAR(Model_p(13, 0.0287), 0.8 * 12 * 1000 + 100 * 1000 * (0.0287 - 0.0048), 1e-6);
    EXPECT_NEAR(Model_p(13, 0.0289), 0.5 * 0.08 * 12 * 120, 1e-9);  // beyond y2: the overburden
    Y_Node(13) = 0.0;
    Compute_PY_Curves_At_Nodes();
    EXPECT_NEAR(Es_Node(13), 2000 * 1000, 1e-6);
    EXPECT_EQ(Warning_Count(308), 0);
}

TEST_F(PYRock, VuggyLimestoneIgnoresSoilMovementAndWarnsBelowTheLayerTop) {
    Vuggy(1);
    b_UseSoilMovement_All = true;
    Ysoil_Node(13) = 0.002;
    Q_Node(13) = 7.0;
    const Vuggy_Hand m{2000, 12, 0.08, 120};
    EXPECT_NEAR(Model_p(13, 0.01), m.p(0.01), 1e-9 * 12000);
    EXPECT_EQ(Q_Node(13), 7.0);
    for (double qu : {3000.0, 900.0}) {
        Vuggy(1, qu);
        Compute_PY_Curves_At_Nodes();
        EXPECT_EQ(i_Error_Code, 0);
        EXPECT_EQ(Warning_Count(308), Num_Nodes - 1) << qu;  // not at the top node
    }
    Vuggy(2, 2000);  // 13790 kPa lies within the SI range
    Compute_PY_Curves_At_Nodes();
    EXPECT_EQ(Warning_Count(308), 0);
}

TEST_F(PYRock, VuggyLimestoneWithoutStrengthIsARuntimeError) {
    Vuggy(1, 0.0);
    Compute_PY_Curves_At_Nodes();
    EXPECT_EQ(i_Error_Code, 257);
    EXPECT_NE(streams.messages().find("The p-y curve for vuggy limestone in soil layer 1 cannot be computed"),
              std::string::npos);
}

TEST_F(PYRock, VuggyLimestonePrintedCurveEndsAtTheStrength) {
    Vuggy(1);
    const auto pts = Print({120.0});
    ASSERT_EQ(pts.size(), 17u);
    const Vuggy_Hand m{2000, 12, 0.08, 120};
    for (int k = 1; k <= 17; ++k) {
        const double y = (k == 1) ? 0.0 : (k == 17) ? m.y2() : m.y1() + (k - 2) * (m.y2() - m.y1()) / 15.0;
        EXPECT_NEAR(pts[std::size_t(k - 1)].y, y, 1e-9) << k;
        EXPECT_NEAR(pts[std::size_t(k - 1)].p, m.p(y), 1e-6 * 12000) << k;
    }
    EXPECT_NEAR(pts[16].p, 12000.0, 1e-3);
    EXPECT_NE(streams.report().find("p-y Curve for Vuggy Limestone (Strong Rock) Criteria"), std::string::npos);
    EXPECT_NE(streams.plot().find("Line 8(17): y(in), p(lb/in), for vuggy limestone rock"), std::string::npos);
}

TEST_F(PYRock, VuggyLimestoneIsTheSameInSIAfterConversion) {
    const double ys[] = {0.0, 0.002, 0.02, 0.05};
    double es[2][4];
    for (int pass = 0; pass < 2; ++pass) {
        Vuggy(pass + 1);
        for (int k = 0; k < 4; ++k) {
            Y_Node(13) = ys[k] * L;
            Compute_PY_Curves_At_Nodes();
            ASSERT_EQ(i_Error_Code, 0);
            es[pass][k] = Es_Node(13);
        }
    }
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(es[1][k], es[0][k] * kPa_per_psi, 1e-8 * es[1][k]) << k;
}

TEST_F(PYRock, RockLayersGetTheirFirstModuliBeforeTheFirstSolve) {
    Units(1, 12.0);
    const int clay = Add_Layer(SoftClay, 0, 100);
    Set_Prop(ProfCohesion, clay, 5, 5);
    Set_Prop(ProfGamma, clay, 0.03, 0.03);
    const int vug = Add_Layer(VuggyLS, 100, 600);
    Set_Prop(ProfCohesion, vug, 2000, 2000);
    Set_Prop(ProfGamma, vug, 0.08, 0.08);
    Nodes();
    Es_Node.fill(50000.0);
    i_Layer_First_Node = i_Layer_Last_Node = 0;
    Compute_PY_Rock_Starting_Moduli();
    ASSERT_EQ(i_Error_Code, 0);
    EXPECT_EQ(Es_Node(5), 50000.0);  // the clay keeps its starting modulus
    for (int i = 12; i <= Num_Nodes; ++i) EXPECT_NEAR(Es_Node(i), 2000 * 1000, 1e-6) << i;
    EXPECT_NE(Es_Node(11), 50000.0);  // the interface node belongs to the rock
    // An error of the model ends the pass.
    Set_Prop(ProfCohesion, vug, 0, 0);
    Assign_Nodes_To_Layers();  // a new set-up: the nodes read their values again
    Compute_PY_Rock_Starting_Moduli();
    EXPECT_EQ(i_Error_Code, 257);
}

// ---- Massive rock -----------------------------------------------------------------------------

Massive_Hand Massive_At(double z, double Ei = 400000, double Erm = 0, double GSI = 60) {
    return Massive_Hand{2000, 0.08, 0.25, Ei, Erm, GSI, 17, 24, 1.0e10, z};
}

TEST_F(PYRock, MassiveRockModulusFollowsTheHyperbola) {
    Massive(1);
    for (int node : {2, 13, 41}) {
        const Massive_Hand m = Massive_At(10.0 * (node - 1));
        ASSERT_GT(m.pu(), 0.0);
        const double yr = m.pu() / m.Ki();
        for (double y : {0.1 * yr, yr, 10 * yr, 100 * yr})
            EXPECT_NEAR(Model_p(node, y), m.p(y), 1e-9 * m.pu()) << node << " " << y;
        Y_Node(node) = 0.0;
        Compute_PY_Curves_At_Nodes();
        EXPECT_NEAR(Es_Node(node), m.Ki(), 1e-9 * m.Ki()) << node;
    }
    // At the top of the rock the wedge has no height: pus = (C3) sin(beta) + C2 cos(beta) with H = 0.
    const Massive_Hand top = Massive_At(0.0);
    Y_Node(1) = 0.01;
    Compute_PY_Curves_At_Nodes();
    EXPECT_NEAR(Es_Node(1) * 0.01, top.p(0.01), 1e-9 * top.pu());
    EXPECT_EQ(Warning_Count(331), 0);  // Ei / qu = 200
}

// A node that the layers give to the rock within the depth tolerance of the
// layer's top (a top converted from feet beside a node at a multiple of the
// increment) or of its bottom at the pile tip lies in the layer for every
// check of the model: it takes the curve of the layer's end, as a node
// exactly there does, in both unit systems; a node beyond the tolerance is
// still out of range (input error 83).
TEST_F(PYRock, MassiveRockNodeOnALayerEndWithinTheDepthTolerance) {
    // Secant modulus at node `node` (deflection 0.01 in) of the rock layer
    // moved to top..bottom; the error code the model ends with.
    auto modulus = [&](int units, int node, double top, double bottom, int& error) {
        Massive(units);
        XLayerTop(1) = ProfDepth(1) = ProfGammaDepth(1) = rd_Ground_Surface_Depth = top;
        XLayerBottom(1) = ProfDepth(2) = ProfGammaDepth(2) = bottom;
        Assign_Nodes_To_Layers();
        Y_Node(node) = 0.01 * L;
        Compute_PY_Curves_At_Nodes();
        error = i_Error_Code;
        return Es_Node(node);
    };
    for (int units : {1, 2}) {
        SCOPED_TRACE(units == 1 ? "US customary" : "SI");
        Massive(units);
        const double node_11 = Depth_Node(11), tip = Depth_Node(61), tol = Depth_Tolerance();
        int error = 0;
        const double on_top = modulus(units, 11, node_11, 600 * L, error);
        ASSERT_EQ(error, 0);
        const double at_tip = modulus(units, 61, 0.0, tip, error);
        ASSERT_EQ(error, 0);
        for (double part : {0.01, 0.5, 0.99}) {
            SCOPED_TRACE(part);
            EXPECT_NEAR(modulus(units, 11, node_11 + part * tol, 600 * L, error), on_top, 1e-12 * on_top);
            EXPECT_EQ(error, 0);
            // (The mean unit weight to the tip then runs a rounding past its data.)
            EXPECT_NEAR(modulus(units, 61, 0.0, tip - part * tol, error), at_tip, 1e-9 * at_tip);
            EXPECT_EQ(error, 0);
        }
        if (units == 1) {
            // The curve at the top of the rock (H = 0), by hand.
            const Massive_Hand top = Massive_At(0.0);
            EXPECT_NEAR(on_top * 0.01, top.p(0.01), 1e-9 * top.pu());
        }
        // Properties that start past the tolerance below the node's layer
        // top leave the node out of their range.
        Massive(units);
        XLayerTop(1) = ProfGammaDepth(1) = rd_Ground_Surface_Depth = node_11;
        ProfDepth(1) = node_11 + 2 * tol;
        Assign_Nodes_To_Layers();
        Compute_PY_Curves_At_Nodes();
        EXPECT_EQ(i_Error_Code, 183);
    }
}

TEST_F(PYRock, MassiveRockHoekBrownParametersFollowGSI) {
    for (double gsi : {100.0, 30.0, 10.0}) {
        const Massive_Hand m = Massive_At(100.0, 400000, 0, gsi);
        EXPECT_NEAR(m.a(), gsi == 10.0 ? 0.6 : 0.5, 1e-12);
        Massive(1, 400000, 0, 0.25, gsi);
        EXPECT_NEAR(Model_p(11, 0.05), m.p(0.05), 1e-9 * m.pu()) << gsi;
    }
    EXPECT_NEAR(Massive_At(0, 1, 0, 100).mb(), 17.0, 1e-12);
    EXPECT_NEAR(Massive_At(0, 1, 0, 100).s(), 1.0, 1e-12);
}

TEST_F(PYRock, MassiveRockRockMassModulusOptions) {
    // A given rock mass modulus is used whatever Ei is; a ratio outside 10..350 warns.
    Massive(1, 0.0, 100000);
    const Massive_Hand given = Massive_At(100.0, 0.0, 100000);
    EXPECT_NEAR(Model_p(11, 0.05), given.p(0.05), 1e-9 * given.pu());
    EXPECT_EQ(Warning_Count(330), 0);
    Massive(1, 400000, 1000000);
    Compute_PY_Curves_At_Nodes();
    EXPECT_EQ(i_Error_Code, 0);
    EXPECT_GT(Warning_Count(330), 0);
    // Neither modulus: warning 331 first, then input error 82 (code stored directly).
    Massive(1, 0.0, 0.0);
    Compute_PY_Curves_At_Nodes();
    EXPECT_EQ(i_Error_Code, 182);
    EXPECT_EQ(Warning_Count(331), 1);
    const std::string r = streams.report(), msg = streams.messages();
    EXPECT_NE(r.find("Problem:  The input values for Intact Rock Modulus and Rock Mass Modulus "), std::string::npos);
    EXPECT_NE(msg.find("Problem:  The input values for Intact Rock Modulus, and Rock Mass Modulus "), std::string::npos);
    EXPECT_EQ(r.find("ended prematurely"), std::string::npos);
}

TEST_F(PYRock, MassiveRockInputErrors) {
    struct Case {
        double nu, Erm;
        int code;
        const char* text;
    };
    const Case cases[] = {
        {0.5, 0, 186, "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer 1."},
        {0.0, 0, 185, "The interpolated value for Poisson's ratio is less than or equal to zero for layer 1."},
        {0.25, -5, 189, "Interpolated value of rock mass modulus = -0.500E+01"},
    };
    for (const Case& c : cases) {
        Massive(1, 400000, c.Erm, c.nu);
        Compute_PY_Curves_At_Nodes();
        EXPECT_EQ(i_Error_Code, c.code);
        EXPECT_NE(streams.report().find(c.text), std::string::npos) << c.code;
    }
    Massive(1, 400000, 0, 0.4999);
    Compute_PY_Curves_At_Nodes();
    EXPECT_EQ(i_Error_Code, 0);
    // A node above the layer's top property point.
    Massive(1);
    ProfDepth(1) = 5;
    Compute_PY_Curves_At_Nodes();
    EXPECT_EQ(i_Error_Code, 183);
    EXPECT_NE(streams.report().find("Top depth of layer         = ,5.000 in"), std::string::npos);
    // No compressive strength.
    Massive(1);
    Set_Prop(ProfQuRock, 1, 0, 0);
    Compute_PY_Curves_At_Nodes();
    EXPECT_EQ(i_Error_Code, 257);
}

TEST_F(PYRock, MassiveRockPrintedCurveLiesAtItsFractionsOfPu) {
    Massive(1);
    i_First_Node_of_Section(1) = 1;
    const auto pts = Print({100.0});
    ASSERT_EQ(i_Error_Code, 0);
    ASSERT_EQ(pts.size(), 17u);
    const Massive_Hand m = Massive_At(100.0);
    const double frac[16] = {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.85, 0.9, 0.915, 0.93, 0.94, 0.95, 0.96};
    for (int k = 0; k < 16; ++k) EXPECT_NEAR(pts[std::size_t(k)].p / m.pu(), frac[k], 1e-6) << k;
    EXPECT_NEAR(pts[5].y, m.pu() / m.Ki(), 1e-6 * m.pu() / m.Ki());
    EXPECT_NEAR(pts[16].p, m.p(pts[16].y), 1e-6 * m.pu());
    const std::string r = streams.report();
    EXPECT_NE(r.find("p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009"), std::string::npos);
    EXPECT_NE(r.find("Computation Option 1: Rock mass modulus value computed internally."), std::string::npos);
    EXPECT_NE(streams.plot().find("Line 7:  Massive rock p-y curve depth (in) , no. p-y points on curve no. 1"),
              std::string::npos);
}

TEST_F(PYRock, MassiveRockPrintedBeforeTheLoadCasesUsesThePileStiffnessAtTheDepth) {
    Massive(1);
    EI_Elastic_Node.fill(0.0);  // no load case has set the nodes up
    MEI_Num_Points(1, 1) = 0;   // and the section has no moment-EI table
    i_First_Node_of_Section(1) = 1;
    double x = 100.0;
    Compute_Pile_Props_at_Depth_X(x);
    const double ei = rd_Pile_EI_at_X;
    ASSERT_GT(ei, 0.0);
    const auto pts = Print({100.0});
    ASSERT_EQ(i_Error_Code, 0);
    ASSERT_EQ(pts.size(), 17u);
    Massive_Hand m = Massive_At(100.0);
    m.EI = ei;
    EXPECT_NEAR(pts[5].p, 0.5 * m.pu(), 1e-6 * m.pu());
    EXPECT_NEAR(pts[5].y, m.pu() / m.Ki(), 1e-6 * m.pu() / m.Ki());
}

// A curve printed on the boundary between two pile sections, however its
// depth rounds (a few units in the last place, or up to the depth tolerance,
// either side), takes the stiffness of the upper section, as the node there
// does; a depth two tolerances below takes the lower section's. The two
// stiffnesses give the curve different initial moduli (Ki grows as EI^0.284).
TEST_F(PYRock, MassiveRockPrintedOnASectionBoundaryTakesTheUpperSectionsStiffness) {
    const double EI_upper = Pile_EI, EI_lower = 4.0 * Pile_EI;  // lb-in^2
    for (int units : {1, 2}) {
        Massive(units);
        // Two sections: 0 to 300 in (nodes 1 to 31) and 300 to 600 in.
        i_Number_of_Sections = 2;
        i_Num_Prop_Points = 4;
        const double boundary = 300.0 * L;
        const double depths[4] = {0.0, boundary, boundary, 600.0 * L};
        for (int p = 1; p <= 4; ++p) {
            Prop_Point_Depth(p) = depths[p - 1];
            Prop_Point_Diameter(p) = 24.0 * L;
            Prop_Point_Inertia(p) = Prop_Point_Modulus(p) = Prop_Point_Area(p) = 1.0;
        }
        Pile_Section(1).i_Section_Type = Pile_Section(2).i_Section_Type = Type_Steel_Pipe;  // not tapered
        i_First_Node_of_Section(1) = 1;
        i_First_Node_of_Section(2) = 32;
        for (int i = 32; i <= Num_Nodes; ++i) EI_Elastic_Node(i) = EI_lower * F * L * L;
        struct Offset {
            int ulps;
            double tolerances;
            bool upper;
        };
        const Offset offsets[] = {{0, 0.0, true},  {1, 0.0, true},  {-1, 0.0, true},  {4, 0.0, true},
                                  {-4, 0.0, true}, {0, 0.5, true},  {0, -0.5, true}, {0, 2.0, false}};
        int k = 0;
        for (const Offset& o : offsets) {
            double d = boundary;
            for (int u = 0; u < std::abs(o.ulps); ++u) d = std::nextafter(d, o.ulps > 0 ? 1e300 : -1e300);
            PYOutputDepthRec(++k).Depth = d + o.tolerances * Depth_Tolerance();
        }
        i_Num_PY_Output_Depths = k;
        ib_PrintPYCurves = 1;
        Compute_PY_Curves_At_Output_Depths(0);
        ib_PrintPYCurves = 0;
        ASSERT_EQ(i_Error_Code, 0);
        const auto pts = Line8_Points(streams.plot());
        ASSERT_EQ(pts.size(), 17u * std::size(offsets) * std::size_t(units));  // the plot keeps the US curves too
        const std::size_t first = 17u * std::size(offsets) * std::size_t(units - 1);
        for (std::size_t j = 0; j < std::size(offsets); ++j) {
            const Offset& o = offsets[j];
            Massive_Hand m = Massive_At(300.0);
            m.EI = o.upper ? EI_upper : EI_lower;
            // The point at half the ultimate resistance lies at y = pu / Ki.
            EXPECT_NEAR(pts[first + 17 * j + 5].y / L, m.pu() / m.Ki(), 1e-5 * m.pu() / m.Ki())
                << (units == 2 ? "SI" : "US") << ", " << o.ulps << " ulps and " << o.tolerances << " tolerances";
        }
    }
}

TEST_F(PYRock, MassiveRockIsTheSameInSIAfterConversion) {
    const double ys[] = {0.0, 1e-4, 1e-2, 0.1};
    double es[2][4];
    for (int pass = 0; pass < 2; ++pass) {
        Massive(pass + 1);
        for (int k = 0; k < 4; ++k) {
            Y_Node(13) = ys[k] * L;
            Compute_PY_Curves_At_Nodes();
            ASSERT_EQ(i_Error_Code, 0);
            es[pass][k] = Es_Node(13);
        }
    }
    // Every SI constant of the model derives from its US customary value, so
    // the two agree but for rounding.
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(es[1][k], es[0][k] * kPa_per_psi, 1e-10 * es[1][k]) << k;
}

// ---- Whole runs --------------------------------------------------------------------------

std::string Rock_Input(const std::string& layer_lines) {
    std::string in = zolva_test::Read_File(std::string(ZOLVA_SOURCE_DIR) + "/examples/pipe_soft_clay_uscs.in");
    auto replace = [&](const std::string& what, const std::string& with) {
        const std::size_t at = in.find(what);
        EXPECT_NE(at, std::string::npos) << what;
        if (at != std::string::npos) in.replace(at, what.size(), with);
    };
    replace("ConvergenceTolerance\n0.00001", "ConvergenceTolerance\n1E-10");
    replace("1 0 70\n50 400 0.02\n50 1000 0.02", layer_lines);
    return in;
}

// One "Line 10" node record of case n: depth, y, slope, M, V, p, EI.
std::vector<std::array<double, 7>> Case_Nodes(const std::string& plot, int n) {
    std::vector<std::array<double, 7>> out;
    int current = 0;
    for (const std::string& line : Lines_Of(plot)) {
        if (line.size() < 127) continue;
        if (line.compare(119, 8, "Line 9a:") == 0) current = std::stoi(line.substr(0, 5));
        else if (line.compare(119, 8, "Line 10(") == 0 && current == n) {
            std::array<double, 7> r;
            for (int k = 0; k < 7; ++k) r[std::size_t(k)] = std::stod(line.substr(std::size_t(15 * k), 15));
            out.push_back(r);
        }
    }
    return out;
}

// Runs the input and checks that every node's reaction lies on p(depth, |y|).
template <class Curve>
void Expect_Reactions_On_Curve(const std::string& input, Curve p) {
    zolva_test::Temp_Dir dir;
    GroundSlope = PileBatter = EffectiveSlope = 0.0;  // the input gives no slope block
    const auto r = zolva_test::Run_Input(input);
    ASSERT_EQ(r.status, 0) << r.log;
    for (int n : {1, 2}) {
        const auto nodes = Case_Nodes(r.plot, n);
        ASSERT_EQ(nodes.size(), 101u);
        double pmax = 0.0;
        for (const auto& v : nodes) pmax = std::max(pmax, std::fabs(v[5]));
        ASSERT_GT(pmax, 0.0);
        for (const auto& v : nodes)
            EXPECT_NEAR(std::fabs(v[5]), p(v[0], std::fabs(v[1])), 1e-3 * pmax) << "case " << n << " depth " << v[0];
    }
}

TEST(PYRockEndToEnd, WeakRockReactionsLieOnTheCurves) {
    Expect_Reactions_On_Curve(Rock_Input("10 0 70\n140 300 50000 50 0.0002\n140 300 50000 50 0.0002"),
                              [](double d, double y) {
                                  return Weak_Rock_Hand{300, 50000, 50, 0.0002, 24, d + 1e-8}.p(y);
                              });
}

TEST(PYRockEndToEnd, VuggyLimestoneReactionsLieOnTheCurves) {
    Expect_Reactions_On_Curve(Rock_Input("11 0 70\n140 2000\n140 2000"), [](double d, double y) {
        return Vuggy_Hand{2000, 24, 140.0 / 1728.0, d}.p(y);
    });
}

TEST(PYRockEndToEnd, MassiveRockReactionsLieOnTheCurves) {
    // Rock type 10 (sandstone) has mi = 17.
    Expect_Reactions_On_Curve(Rock_Input("13 0 70\n150 2000 10 0.25 60 400000 0\n150 2000 10 0.25 60 400000 0"),
                              [](double d, double y) {
                                  Massive_Hand m{2000, 150.0 / 1728.0, 0.25, 400000, 0, 60, 17, 24,
                                                 29000000.0 * 2549.35, d};
                                  return m.p(y);
                              });
}

// The rock input with its curves printed at the given depths (ft).
std::string Rock_Input_Printed(const std::string& layer_lines, const std::string& depths) {
    std::string in = Replace_Once(Rock_Input(layer_lines), "PrintSummaryOnly NO", "PrintPYCurves YES\nPrintSummaryOnly NO");
    return Replace_Once(in, "\nEND\n", "\nDEPTHS OF PRINTED P-Y CURVES\n" + depths + "END\n");
}

// Weak rock of 300 psi and massive rock of 1000 psi meet at 30 ft: the rock
// at the interface has the mean of the two strengths the user gave, 650 psi,
// whichever rock lies above (each model keeps qu in its own table column).
TEST(PYRockEndToEnd, RockInterfaceTakesTheMeanOfBothGivenStrengths) {
    const std::string weak = "10 0 30\n140 300 50000 50 0.0002\n140 300 50000 50 0.0002\n";
    const std::string mass = "13 30 70\n150 1000 10 0.25 60 400000 0\n150 1000 10 0.25 60 400000 0";
    struct Case {
        const char* what;
        std::string layers, label;
    } cases[] = {
        {"weak rock over massive rock", "2\n" + weak + mass, "Uniaxial compressive strength"},
        {"massive rock over weak rock",
         "2\n13 0 30\n150 1000 10 0.25 60 400000 0\n150 1000 10 0.25 60 400000 0\n"
         "10 30 70\n140 300 50000 50 0.0002\n140 300 50000 50 0.0002",
         "Unconfined compressive strength"},
    };
    for (const Case& c : cases) {
        zolva_test::Temp_Dir dir;
        GroundSlope = PileBatter = EffectiveSlope = 0.0;
        std::string in = Rock_Input_Printed(c.layers, "1\n1 30\n");
        in = Replace_Once(in, "SOIL LAYERS\n1\n", "SOIL LAYERS\n");
        const auto r = zolva_test::Run_Input(in);
        ASSERT_GE(r.status, -331) << c.what << r.log;  // warning 331 at most (Ei/qu of massive rock)
        ASSERT_LE(r.status, 0) << c.what << r.log;
        const std::string line = c.label + std::string(55 - c.label.size(), ' ') + "=      650.000 psi";
        EXPECT_NE(r.report.find(line), std::string::npos) << c.what << r.report;
        EXPECT_EQ(r.report.find("=      500.000 psi"), std::string::npos) << c.what;
        EXPECT_EQ(r.report.find("=      150.000 psi"), std::string::npos) << c.what;
    }
}

// A massive rock layer whose rock type has no Hoek-Brown constant stops the
// run with input error 32 before any analysis, every time it is run.
TEST(PYRockEndToEnd, MassiveRockTypeOutsideTheTableIsAnInputError) {
    for (int pass = 0; pass < 2; ++pass) {
        zolva_test::Temp_Dir dir;
        const auto r = zolva_test::Run_Input(
            Rock_Input("13 0 70\n150 2000 0 0.25 60 400000 0\n150 2000 0 0.25 60 400000 0"));
        EXPECT_EQ(r.status, 132) << r.log;
        EXPECT_NE(r.report.find("Problem:  The rock type code of massive rock soil layer 1 is 0, which is not one of "
                                "the codes 1 to 71."),
                  std::string::npos)
            << r.report;
        EXPECT_EQ(r.report.find("p_u"), std::string::npos);
    }
    // Code 71, the last of the table, is a user-defined mi of 32 and runs.
    zolva_test::Temp_Dir dir;
    GroundSlope = PileBatter = EffectiveSlope = 0.0;
    const auto r = zolva_test::Run_Input(
        Rock_Input("13 0 70\n150 2000 71 0.25 60 400000 0\n150 2000 71 0.25 60 400000 0"));
    EXPECT_LE(r.status, 0) << r.log;
    EXPECT_NE(r.report.find("User-defined Hoek-Brown Material Constant mi = 32"), std::string::npos);
}

// Reese sand from 0 to 8.4 ft over massive rock, a 60 ft pile in 50
// increments: node 8 lies at 7 x 14.4 = 100.8 in, a rounding above the rock
// top of 8.4 x 12 = 100.80000000000001 in, and the layers give it to the
// rock. The run is analysed, and its pile is that of the rock top moved up
// by 1e-6 ft (1.2e-5 in, the node then plainly in the rock).
TEST(PYRockEndToEnd, NodeOnTheRockTopWithinRoundingIsAnalysed) {
    const std::string input =
        zolva_test::Read_File(std::string(ZOLVA_SOURCE_DIR) + "/tests/fixtures/massive_rock_node_on_top.in");
    const std::string moved =
        Replace_Once(Replace_Once(input, "6 0 8.4\n", "6 0 8.399999\n"), "13 8.4 70\n", "13 8.399999 70\n");
    std::vector<std::array<double, 7>> nodes[2];
    for (int k = 0; k < 2; ++k) {
        zolva_test::Temp_Dir dir;
        GroundSlope = PileBatter = EffectiveSlope = 0.0;
        const auto r = zolva_test::Run_Input(k == 0 ? input : moved);
        // Warning 331: the intact modulus is 400 times the strength.
        EXPECT_EQ(r.status, -331) << r.log;
        EXPECT_NE(r.log.find("The convergence criteria have been met for load case 1"), std::string::npos) << r.log;
        nodes[k] = Case_Nodes(r.plot, 1);
        ASSERT_EQ(nodes[k].size(), 51u);
    }
    EXPECT_DOUBLE_EQ(nodes[0][7][0], 100.8);
    for (std::size_t f = 1; f < 7; ++f) {
        double largest = 0.0;
        for (const auto& v : nodes[0]) largest = std::max(largest, std::fabs(v[f]));
        for (std::size_t i = 0; i < 51; ++i)
            EXPECT_NEAR(nodes[0][i][f], nodes[1][i][f], 1e-5 * largest) << "node " << i + 1 << " field " << f;
    }
}

}  // namespace
}  // namespace zolva
