// Liquefied sand ("Liq Sand") and the hybrid model for liquefied sand
// ("HyLiqSnd") against their formulas in kN/m and mm: the power law
// Pd A (B y)^C with its 15 kN/m limit, the diameter factor, the normalized
// depth of deeper layers, the residual-strength curve and the envelope of the
// two; US customary against SI; printed curves; one whole run per model.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "tests/test_soil_support.h"

namespace zolva {
namespace {

using namespace soil_test;

constexpr double kN_per_lb = 4.4482216152605e-3;
constexpr double m_per_in = 0.0254;
constexpr double pci_to_kNm3 = kN_per_lb / (m_per_in * m_per_in * m_per_in);
// lb/in per kN/m.
constexpr double lb_in_per_kN_m = m_per_in / kN_per_lb;
constexpr int LiqSand = 8, HyLiqSnd = 9;

// The dilative (Rollins) curve at normalized depth z (m) for a pile of bm meters.
struct Dilative {
    double z, bm;
    bool hybrid = false;
    double A() const { return 3e-7 * std::pow(z + 1, 6.05); }
    double B() const { return 2.8 * std::pow(z + 1, 0.11); }
    double C() const { return 2.85 * std::pow(z + 1, -0.41); }
    double Pd() const {
        if (hybrid) return bm >= 0.3 ? 3.81 * std::log(bm) + 5.6 : 1.0128636155181834 * bm / 0.3;
        return bm > 0.3 ? 3.81 * std::log(bm) + 5.6 : bm / 0.3;
    }
    double pmax() const { return A() * std::pow(150 * B(), C()); }
    double limit() const { return Pd() * std::min(pmax(), 15.0); }
    // kN/m at y meters.
    double p(double y) const { return std::min(limit(), Pd() * A() * std::pow(B() * y * 1000, C())); }
};

class PYLiquefied : public ::testing::Test {
protected:
    Captured_Streams streams;
    double b = 24, g = 60.0 / 1728.0;
    // One layer of `code` from the pile head to 600 in, or below a 120 in sand layer.
    void Build(int units, int code, bool below_sand = false) {
        const double L = units == 2 ? m_per_in : 1.0, W = units == 2 ? pci_to_kNm3 : 1.0;
        Reset_Soil_State(b * L, units);
        int layer = 1;
        if (below_sand) {
            Add_Layer(Sand, 0, 120 * L);
            Set_Prop(ProfPhi, 1, 35, 35);
            Set_Prop(ProfGamma, 1, g * W, g * W);
            LayerKTop(1) = LayerKBottom(1) = 80 * W;
            layer = Add_Layer(code, 120 * L, 600 * L);
        } else {
            Add_Layer(code, 0, 600 * L);
        }
        Set_Prop(ProfGamma, layer, g * W, g * W);
        Set_Prop(ProfSPT, layer, 10, 10);
        Set_Prop(ProfResidual, layer, 0, 0);
        Set_Prop(ProfE50, layer, 0, 0);
        PileLength = 600 * L;
        Set_Nodes(60, 600 * L);
        Assign_Nodes_To_Layers();
    }
    double Reaction(int node, double y) { return Node_Es_At(node, y) * y; }
    std::vector<Plot_Point> Print(std::initializer_list<double> depths, double factor = 1.0) {
        Run_Print_Pass(depths, factor, 0);
        return Line8_Points(streams.plot());
    }
};

TEST_F(PYLiquefied, PowerLawWithItsLimitInTheFirstLayer) {
    Build(1, LiqSand);
    for (int node : {3, 21, 41}) {
        const Dilative d{10.0 * (node - 1) * m_per_in, b * m_per_in};
        for (double y : {0.05, 0.5, 3.0, 8.0})
            EXPECT_NEAR(Reaction(node, y), d.p(y * m_per_in) * lb_in_per_kN_m, 1e-9 * d.limit() * 6) << node << " " << y;
    }
    // Zero deflection in a profile of liquefied sand alone: the secant of the
    // curve at 3 mm, so the first solve has springs.
    Y_Node.fill(0.0);
    Compute_PY_Curves_At_Nodes();
    for (int node : {3, 21, 41}) {
        const Dilative d{10.0 * (node - 1) * m_per_in, b * m_per_in};
        EXPECT_NEAR(Es_Node(node), d.p(0.003) * lb_in_per_kN_m / (3.0 / 25.4), 1e-12 * d.limit() * 6) << node;
        EXPECT_GT(Es_Node(node), 0.0);
    }
    // Below a sand layer that holds the pile, a liquefied node at zero deflection keeps no spring.
    Build(1, LiqSand, true);
    Compute_PY_Curves_At_Nodes();
    EXPECT_EQ(Es_Node(21), 0.0);
    // Diameter factor: 1 m gives 5.6; 0.3 m and below bm/0.3.
    EXPECT_NEAR((Dilative{0, 1.0}).Pd(), 5.6, 1e-12);
    EXPECT_NEAR((Dilative{0, 0.3}).Pd(), 1.0, 1e-12);
}

TEST_F(PYLiquefied, DeeperLayersUseTheNormalizedDepthAndSIMatches) {
    for (bool hybrid : {false, true}) {
        double es[2][3];
        const double ys[] = {0.1, 1.0, 6.0};
        for (int units = 1; units <= 2; ++units) {
            Build(units, hybrid ? HyLiqSnd : LiqSand, true);
            for (int j = 0; j < 3; ++j) {
                Y_Node(31) = ys[j] * (units == 2 ? m_per_in : 1.0);
                Compute_PY_Curves_At_Nodes();
                ASSERT_EQ(i_Error_Code, 0);
                es[units - 1][j] = Es_Node(31);
            }
        }
        for (int j = 0; j < 3; ++j)
            // The models' own conversion constants agree with the exact factors to a few parts in 1e6.
            EXPECT_NEAR(es[1][j], es[0][j] * kN_per_lb / (m_per_in * m_per_in), 1e-5 * es[1][j]) << hybrid << j;
        if (!hybrid) {
            // Node 31 at 300 in: z = g' x0 / 10 kN/m3.
            const Dilative d{g * pci_to_kNm3 * 300 * m_per_in / 10.0, b * m_per_in};
            EXPECT_NEAR(es[1][2] * 6.0 * m_per_in, d.p(6.0 * m_per_in), 1e-5 * d.limit());
        }
    }
}

TEST_F(PYLiquefied, PrintedCurvesUseTheFixedOrTheLimitedGrid) {
    Build(1, LiqSand);
    const auto pts = Print({12.0, 400.0});
    ASSERT_EQ(i_Error_Code, 0);
    ASSERT_EQ(pts.size(), 34u);
    const Dilative shallow{12 * m_per_in, b * m_per_in}, deep{400 * m_per_in, b * m_per_in};
    ASSERT_LT(shallow.pmax(), 15.0);
    ASSERT_GE(deep.pmax(), 15.0);
    const double grid[17] = {0, 0.125, 0.25, 0.375, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0, 5.5,
                             5.905511811023622, 6.200787401574804};
    const double yu = std::exp(std::log(15 / deep.A()) / deep.C() - std::log(deep.B())) / 25.4;
    for (int j = 0; j < 17; ++j) {
        EXPECT_NEAR(pts[std::size_t(j)].y, grid[j], 1e-6);
        EXPECT_NEAR(pts[std::size_t(j)].p, shallow.p(grid[j] * m_per_in) * lb_in_per_kN_m, 1e-6 * shallow.limit() * 6);
        const double y = j < 16 ? j * yu / 15 : 1.05 * yu;
        EXPECT_NEAR(pts[std::size_t(17 + j)].y, y, 1e-6 * yu);
        EXPECT_NEAR(pts[std::size_t(17 + j)].p, deep.p(y * m_per_in) * lb_in_per_kN_m, 1e-6 * deep.limit() * 6);
    }
    EXPECT_NEAR(pts[33].p, 15 * deep.Pd() * lb_in_per_kN_m, 1e-4);
    const std::string rep = streams.report();
    EXPECT_NE(rep.find("p-y Curve Computed Using Liquefied Sand Criteria"), std::string::npos);
    EXPECT_EQ(rep.find("Normalized depth below ground surface in meters*"), std::string::npos);
    EXPECT_NE(streams.plot().find("Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. 2"),
              std::string::npos);
    EXPECT_NE(streams.plot().find("Line 8(17): y(in), p(lb/in), for liquefied sand"), std::string::npos);
}

// ---- Hybrid model ----------------------------------------------------------------------

// The residual curve (kN/m, meters) and the envelope.
struct Hybrid {
    Dilative d;
    double Pr, y50;
    double ydu() const {
        return d.pmax() < 15 ? 0.15 : std::exp(std::log(d.limit() / (d.A() * d.Pd())) / d.C() - std::log(d.B())) / 1000;
    }
    double dil(double y) const { return y <= ydu() ? d.Pd() * d.A() * std::pow(1000 * d.B() * y, d.C()) : d.limit(); }
    double res(double y) const { return y >= 8 * y50 ? Pr : 0.5 * Pr * std::cbrt(y / y50); }
    double p(double y) const { return std::min(dil(y), res(y)); }
};

Hybrid Hybrid_At(double X_in, double N, double b_in, double g_pci) {
    double psf = 0;
    const double n = std::min(N, 16.0);  // above 16 blows, the strength at 16
    if (n >= 5) psf = 0.083467 * n * n * n + 2.000777 * n * n - 12.642774 * n + 90.689977;
    const double Sr = psf / 144.0;  // psi
    const double Pr = Sr > 0 ? std::min((g_pci * X_in / Sr + 3 + 0.5 * X_in / b_in) * Sr * b_in, 9 * Sr * b_in) /
                                   lb_in_per_kN_m
                             : 0.0;
    const double eps = std::clamp(0.1537 * std::exp(-0.229 * N), 0.0005, 0.05);
    Dilative d{X_in * m_per_in, b_in * m_per_in, true};
    return Hybrid{d, Pr, 2.5 * b_in * m_per_in * eps};
}

TEST_F(PYLiquefied, HybridIsTheLowerEnvelopeOfTheTwoCurves) {
    for (double N : {4.0, 10.0, 20.0}) {
        Build(1, HyLiqSnd);
        Set_Prop(ProfSPT, 1, N, N);
        for (int node : {6, 21, 51}) {
            const Hybrid h = Hybrid_At(10.0 * (node - 1), N, b, g);
            for (double y : {0.01, 0.2, 1.0, 4.0, 9.0})
                EXPECT_NEAR(Reaction(node, y), h.p(y * m_per_in) * lb_in_per_kN_m, 1e-9 * (h.d.limit() + h.Pr) * 6)
                    << N << " " << node << " " << y;
        }
    }
    // Zero deflection in a profile of hybrid liquefied sand alone: the secant of
    // the envelope at 3 mm (SI: 0.003 m), the same modulus in both unit systems;
    // below a sand layer, no spring.
    double es0[2];
    for (int units = 1; units <= 2; ++units) {
        Build(units, HyLiqSnd);
        Compute_PY_Curves_At_Nodes();
        es0[units - 1] = Es_Node(21);
    }
    const Hybrid h0 = Hybrid_At(200.0, 10, b, g);
    EXPECT_NEAR(es0[0], h0.p(0.003) * lb_in_per_kN_m / (3.0 / 25.4), 1e-9 * es0[0]);
    EXPECT_NEAR(es0[1], h0.p(0.003) / 0.003, 1e-6 * es0[1]);
    EXPECT_NEAR(es0[1], es0[0] * 4.4482216152605 / 0.0254 / 0.0254 * 1e-3, 1e-6 * es0[1]);
    Build(1, HyLiqSnd, true);
    Compute_PY_Curves_At_Nodes();
    EXPECT_EQ(Es_Node(31), 0.0);
    // (N1)60-cs of 4: no residual strength, so no resistance at all.
    Build(1, HyLiqSnd);
    Set_Prop(ProfSPT, 1, 4, 4);
    EXPECT_EQ(Reaction(21, 1.0), 0.0);
    // A given residual strength (psf in the input, psi inside) and epsilon-50.
    Build(1, HyLiqSnd);
    Set_Prop(ProfResidual, 1, 2.0, 2.0);
    Set_Prop(ProfE50, 1, 0.01, 0.01);
    Hybrid h = Hybrid_At(200.0, 10, b, g);
    h.Pr = std::min((g * 200 / 2.0 + 3 + 0.5 * 200 / b) * 2.0 * b, 9 * 2.0 * b) / lb_in_per_kN_m;
    h.y50 = 2.5 * b * m_per_in * 0.01;
    EXPECT_NEAR(Reaction(21, 0.5), h.p(0.5 * m_per_in) * lb_in_per_kN_m, 1e-9 * h.Pr * 6);
}

TEST_F(PYLiquefied, HybridPrintedCurveLiesOnTheEnvelopeWithOneNote) {
    Build(1, HyLiqSnd);
    Set_Prop(ProfSPT, 1, 10, 10);
    const auto pts = Print({60.0, 240.0, 480.0});
    ASSERT_EQ(i_Error_Code, 0);
    ASSERT_EQ(pts.size(), 51u);
    const double depths[] = {60.0, 240.0, 480.0};
    for (int c = 0; c < 3; ++c) {
        const Hybrid h = Hybrid_At(depths[c], 10, b, g);
        for (int j = 0; j < 17; ++j) {
            const Plot_Point& pt = pts[std::size_t(17 * c + j)];
            EXPECT_NEAR(pt.p, h.p(pt.y * m_per_in) * lb_in_per_kN_m, 1e-6 * (h.d.limit() + h.Pr) * 6) << c << j;
            if (j > 0) {
                EXPECT_GT(pt.y, pts[std::size_t(17 * c + j - 1)].y) << c << " " << j;
            }
        }
    }
    const std::string rep = streams.report();
    EXPECT_NE(rep.find("p-y Curve Computed Using the Hybrid Model for Liquefied Sand"), std::string::npos);
    EXPECT_NE(rep.find("Value of Epsilon_50 computed from STP blowcount"), std::string::npos);
    EXPECT_NE(rep.find("Input value for SPT blowcount (N1)60-cs"), std::string::npos);
    int notes = 0;
    for (std::size_t at = rep.find("NOTE: "); at != std::string::npos; at = rep.find("NOTE: ", at + 1)) ++notes;
    EXPECT_LE(notes, 1);
    EXPECT_NE(streams.plot().find("Line 8(17): y(in), p(lb/in), hybrid model for liquefied sand"), std::string::npos);
}

// Residual strength 1.5 to 2.5 psi and epsilon-50 0.01 given, below 60 in of
// sand, 36 in pile: at 120 in the curves cross once (shape 2, q = 12), at
// 400 in twice (shape 4). The intersections, worked by hand from the two
// curves: yi = 3.927803554 in at 120 in; yi = 0.797944825 in and
// y2 = y50 (2 Pdu / Pr)^3 = 2.003196971 in at 400 in; yr = 8 y50 = 7.2 in.
TEST_F(PYLiquefied, HybridPrintedGridFollowsTheShapeOfTheCurve) {
    b = 36;
    Reset_Soil_State(b, 1);
    Add_Layer(Sand, 0, 60);
    Set_Prop(ProfPhi, 1, 35, 35);
    Set_Prop(ProfGamma, 1, 0.04, 0.04);
    Add_Layer(HyLiqSnd, 60, 600);
    Set_Prop(ProfGamma, 2, 0.02, 0.02);
    Set_Prop(ProfResidual, 2, 1.5, 2.5);
    Set_Prop(ProfSPT, 2, 8, 8);
    Set_Prop(ProfE50, 2, 0.01, 0.01);
    PileLength = 600;
    Set_Nodes(60, 600);
    Assign_Nodes_To_Layers();
    const auto pts = Print({120.0, 400.0});
    ASSERT_EQ(i_Error_Code, 0);
    ASSERT_EQ(pts.size(), 34u);

    std::array<double, 17> shape2{}, shape4{};
    const double yi2 = 3.927803554452683, yr = 7.2;
    for (int j = 2; j <= 12; ++j) shape2[std::size_t(j - 1)] = (j - 1) * yi2 / 11;
    for (int k = 1; k <= 3; ++k) shape2[std::size_t(11 + k)] = yi2 + k * (yr - yi2) / 4;
    shape2[15] = yr;  // the larger of the two ultimate deflections
    shape2[16] = 1.5 * yr;
    const double yi4 = 0.7979448253430447, y2 = 2.003196970846141;
    for (int j = 1; j <= 9; ++j) shape4[std::size_t(j - 1)] = (j - 1) * yi4 / 8;
    for (int k = 1; k <= 6; ++k) shape4[std::size_t(8 + k)] = yi4 + k * (y2 - yi4) / 7;
    shape4[15] = y2;
    shape4[16] = 1.5 * y2;
    for (std::size_t j = 0; j < 17; ++j) {
        EXPECT_NEAR(pts[j].y, shape2[j], 1e-6 * (1 + shape2[j])) << j;
        EXPECT_NEAR(pts[17 + j].y, shape4[j], 1e-6 * (1 + shape4[j])) << j;
    }
    EXPECT_NEAR(pts[11].p, 327.0557924726336, 1e-3);  // the first intersection p_i
    EXPECT_NEAR(pts[32].p, 450.4495356200101, 1e-3);  // the dilative ultimate Pdu from y2 on
    const std::string rep = streams.report();
    EXPECT_NE(rep.find("Number of intersection points between curves           =            1"), std::string::npos);
    EXPECT_NE(rep.find("Intersection point y_i                                 =      3.92780 in"), std::string::npos);
    EXPECT_NE(rep.find("Number of intersection points between curves           =            2"), std::string::npos);
    EXPECT_NE(rep.find("Second intersection point y_2i                         =      2.00320 in"), std::string::npos);
    EXPECT_NE(rep.find("NOTE: The dilative and residual stress curves used to compute this p-y curve "),
              std::string::npos);
}

TEST_F(PYLiquefied, AZeroPileWidthIsARuntimeError) {
    for (int code : {LiqSand, HyLiqSnd}) {
        Build(1, code);
        Prop_Point_Diameter(1) = 0.0;
        Y_Node.fill(0.5);
        Compute_PY_Curves_At_Nodes();
        EXPECT_EQ(i_Error_Code, 254) << code;
    }
}

// ---- Whole runs through RUR ---------------------------------------------------------------

std::vector<std::array<double, 7>> Case_Nodes(const std::string& plot, int n) {
    std::vector<std::array<double, 7>> out;
    int current = 0;
    for (const std::string& line : Lines_Of(plot)) {
        if (line.size() < 127) continue;
        if (line.compare(119, 8, "Line 9a:") == 0) current = std::stoi(line.substr(0, 5));
        else if (line.compare(119, 8, "Line 10(") == 0 && current == n) {
            std::array<double, 7> r{};
            for (int k = 0; k < 7; ++k) r[std::size_t(k)] = std::stod(line.substr(std::size_t(15 * k), 15));
            out.push_back(r);
        }
    }
    return out;
}

// The example pile with 10 ft of API sand over the liquefied layer: liquefied
// sand has no stiffness at zero deflection, so the first solve of a load case
// needs the crust to hold the pile.
std::string Liquefied_Input(const std::string& layer) {
    std::string in = zolva_test::Read_File(std::string(ZOLVA_SOURCE_DIR) + "/examples/pipe_api_sand_uscs.in");
    const std::size_t a = in.find("SOIL LAYERS"), e = in.find("LOADING");
    in.replace(a, e - a, "SOIL LAYERS\n2\n7 0 10\n60 35 0\n60 35 0\n" + layer);
    const std::size_t t = in.find("ConvergenceTolerance\n0.00001");
    in.replace(t, 28, "ConvergenceTolerance\n1E-7");
    return in;
}

// Checks the soil reaction of every node of the liquefied layer against p(depth in, |y| in) in lb/in.
template <typename Curve>
void Check_Reactions(const zolva_test::Run_Result& r, Curve p) {
    for (int n : {1, 2}) {
        const auto nodes = Case_Nodes(r.plot, n);
        ASSERT_EQ(nodes.size(), 101u);
        double pmax = 0;
        for (const auto& v : nodes) pmax = std::max(pmax, std::fabs(v[5]));
        ASSERT_GT(pmax, 0.0);
        int checked = 0;
        for (const auto& v : nodes) {
            if (v[0] <= 120.5) continue;
            EXPECT_NEAR(std::fabs(v[5]), p(v[0], std::fabs(v[1])), 1e-3 * pmax) << n << " depth " << v[0];
            ++checked;
        }
        EXPECT_GT(checked, 70);
    }
}

TEST(PYLiquefiedRuns, LiquefiedSandConvergesWithReactionsOnTheCurve) {
    zolva_test::Temp_Dir dir;
    const auto r = zolva_test::Run_Input(Liquefied_Input("8 10 70\n60\n60\n"));
    // The layer reaches below 6 m: the echo's depth warning 354 is the run's status.
    ASSERT_EQ(r.status, -354) << r.log;
    Check_Reactions(r, [](double x, double y) {
        const Dilative d{0.0254 * (60.0 / 1728.0) * x * pci_to_kNm3 / 10.0, 24 * m_per_in};
        return d.p(y * m_per_in) * lb_in_per_kN_m;
    });
}

// The example pile in one layer of liquefied sand from the pile head to 70 ft.
std::string Fully_Liquefied_Input(const std::string& layer) {
    std::string in = Liquefied_Input(layer);
    const std::size_t a = in.find("SOIL LAYERS"), e = in.find("LOADING");
    return in.replace(a, e - a, "SOIL LAYERS\n1\n" + layer);
}

// A profile of liquefied sand alone (no crust) is analysed: its first solve
// starts from the secant at 3 mm, and the solved pile lies on the curves of
// the first layer (depth in meters below the ground surface).
TEST(PYLiquefiedRuns, FullyLiquefiedProfilesConvergeWithEveryNodeOnItsCurve) {
    {
        zolva_test::Temp_Dir dir;
        const auto r = zolva_test::Run_Input(Fully_Liquefied_Input("8 0 70\n60\n60\n"));
        // The layer reaches below 6 m: the echo's depth warning 354 is the run's status.
        ASSERT_EQ(r.status, -354) << r.log;
        Expect_Reactions_On_Curve("Liq Sand", r.plot, [](double x, double y) {
            const Dilative d{x * m_per_in, 24 * m_per_in};
            return d.p(y * m_per_in) * lb_in_per_kN_m;
        });
    }
    {
        zolva_test::Temp_Dir dir;
        const auto r = zolva_test::Run_Input(Fully_Liquefied_Input("9 0 70\n60 10 0 0\n60 10 0 0\n"));
        ASSERT_EQ(r.status, -354) << r.log;
        Expect_Reactions_On_Curve("HyLiqSnd", r.plot, [](double x, double y) {
            return Hybrid_At(x, 10, 24, 60.0 / 1728.0).p(y * m_per_in) * lb_in_per_kN_m;
        });
    }
}

// At zero load a fully liquefied profile solves to a pile at rest.
TEST(PYLiquefiedRuns, FullyLiquefiedProfileAtZeroLoadRests) {
    for (const char* layer : {"8 0 70\n60\n60\n", "9 0 70\n60 10 0 0\n60 10 0 0\n"}) {
        zolva_test::Temp_Dir dir;
        std::string in = Fully_Liquefied_Input(layer);
        const std::size_t l = in.find("LOADING");
        in.replace(l, in.find("END", l) - l, "LOADING\n1\n1 1 0 0 0 1 1\n");
        const auto r = zolva_test::Run_Input(in);
        ASSERT_EQ(r.status, -354) << layer << r.log;  // depth warning of a layer below 6 m
        const auto nodes = Case_Nodes(r.plot, 1);
        ASSERT_EQ(nodes.size(), 101u);
        for (const auto& v : nodes) {
            EXPECT_EQ(v[1], 0.0) << v[0];
            EXPECT_EQ(v[3], 0.0) << v[0];
        }
    }
}

TEST(PYLiquefiedRuns, HybridLiquefiedSandConvergesWithReactionsOnTheCurve) {
    zolva_test::Temp_Dir dir;
    const auto r = zolva_test::Run_Input(Liquefied_Input("9 10 70\n60 10 0 0\n60 10 0 0\n"));
    // The layer reaches below 6 m: the echo's depth warning 354 is the run's status.
    ASSERT_EQ(r.status, -354) << r.log;
    Check_Reactions(r, [](double x, double y) {
        Hybrid h = Hybrid_At(x, 10, 24, 60.0 / 1728.0);
        h.d.z = x * m_per_in * (60.0 / 1728.0 * pci_to_kNm3) / 10.0;  // normalized depth of a deeper layer
        return h.p(y * m_per_in) * lb_in_per_kN_m;
    });
}

}  // namespace
}  // namespace zolva
