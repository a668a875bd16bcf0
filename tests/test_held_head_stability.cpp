// The stability of a solved pile is judged on the pile as its head
// conditions hold it. A prescribed head deflection or slope is no load: such
// a pile solves up to its own buckling load, which lies above the free head's.
// The reference is the closed form of an elastic beam-column on an elastic
// foundation (EI y'''' + P y'' + E_s y = 0 per segment, free tip) with each
// head condition's own equations; its buckling loads are the thrusts at which
// the unloaded pile has a deflected state. Fixture: a 24 in x 0.5 in steel
// pipe, 20 ft long, in an elastic subgrade of 200 pci (E_s = 4800 psi).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/model/case_results.h"
#include "common/model/run_state.h"
#include "test_support.h"

using namespace zolva_test;

namespace {

constexpr double EI = 29.0e6 * 2549.35;  // lb-in^2


struct Segment {
    double length;  // in
    double k;       // foundation modulus E_s = k b (lb/in^2); 0 above the ground
};

// What the two head equations prescribe.
enum class Head { Shear_Moment, Shear_Slope, Deflection_Moment, Deflection_Slope };

struct Pile {
    double EI;
    double P;  // axial compression
    std::vector<Segment> segments;
};

// Derivative d (0..3) of basis function j (0..3) of a segment at local x.
double Basis(const Pile& p, const Segment& s, int j, int d, double x) {
    const double EI = p.EI, P = p.P;
    if (s.k == 0.0) {
        // 1, x, cos(w x), sin(w x) with w^2 = P / EI (P > 0), or 1, x, x^2, x^3 when P is 0.
        if (j == 0) return d == 0 ? 1.0 : 0.0;
        if (j == 1) return d == 0 ? x : d == 1 ? 1.0 : 0.0;
        if (P == 0.0) {
            const int n = j;  // x^2 or x^3
            double c = 1.0;
            for (int i = 0; i < d; ++i) c *= (n - i);
            return n - d < 0 ? 0.0 : c * std::pow(x, n - d);
        }
        const double w = std::sqrt(P / EI);
        const double ph = w * x + (j == 3 ? -M_PI / 2 : 0.0) + d * M_PI / 2;  // d-th derivative of cos / sin
        return std::pow(w, d) * std::cos(ph);
    }
    // Roots of EI r^4 + P r^2 + k = 0 (P below 2 sqrt(k EI)): r = +-a +- i b.
    const std::complex<double> r2(-P / (2 * EI), std::sqrt(4 * EI * s.k - P * P) / (2 * EI));
    const std::complex<double> r = std::sqrt(r2);
    const std::complex<double> z = j < 2 ? r : std::complex<double>(-r.real(), r.imag());
    const std::complex<double> v = std::pow(z, d) * std::exp(z * (x - (j < 2 ? s.length : 0.0)));
    return j % 2 == 0 ? v.real() : v.imag();
}

// Moment EI y'' and shear EI y''' + P y' of basis j.
double Moment(const Pile& p, const Segment& s, int j, double x) { return p.EI * Basis(p, s, j, 2, x); }
double Shear(const Pile& p, const Segment& s, int j, double x) {
    return p.EI * Basis(p, s, j, 3, x) + p.P * Basis(p, s, j, 1, x);
}

// The system of all segments: rows 0, 1 the head, then continuity, then the tip.
std::vector<std::vector<double>> System(const Pile& p, Head head) {
    const int n = 4 * int(p.segments.size());
    std::vector<std::vector<double>> A(n, std::vector<double>(n + 1, 0.0));
    const Segment& s0 = p.segments.front();
    for (int j = 0; j < 4; ++j) {
        const bool deflection = head == Head::Deflection_Moment || head == Head::Deflection_Slope;
        const bool slope = head == Head::Shear_Slope || head == Head::Deflection_Slope;
        A[0][j] = deflection ? Basis(p, s0, j, 0, 0.0) : Shear(p, s0, j, 0.0);
        A[1][j] = slope ? Basis(p, s0, j, 1, 0.0) : Moment(p, s0, j, 0.0);
    }
    int row = 2;
    for (std::size_t g = 0; g + 1 < p.segments.size(); ++g) {
        const Segment &a = p.segments[g], &b = p.segments[g + 1];
        for (int d = 0; d < 4; ++d, ++row)
            for (int j = 0; j < 4; ++j) {
                A[row][4 * g + j] = Basis(p, a, j, d, a.length);
                A[row][4 * (g + 1) + j] = -Basis(p, b, j, d, 0.0);
            }
    }
    const Segment& t = p.segments.back();
    for (int j = 0; j < 4; ++j) {
        A[row][n - 4 + j] = Moment(p, t, j, t.length);
        A[row + 1][n - 4 + j] = Shear(p, t, j, t.length);
    }
    return A;
}

// Elimination with partial pivoting; returns the determinant and leaves the
// solution of the last column in it.
double Eliminate(std::vector<std::vector<double>>& A) {
    const int n = int(A.size());
    double det = 1.0;
    for (int c = 0; c < n; ++c) {
        int q = c;
        for (int r = c + 1; r < n; ++r)
            if (std::fabs(A[r][c]) > std::fabs(A[q][c])) q = r;
        if (q != c) {
            std::swap(A[q], A[c]);
            det = -det;
        }
        det *= A[c][c];
        for (int r = 0; r < n; ++r) {
            if (r == c || A[r][c] == 0.0) continue;
            const double f = A[r][c] / A[c][c];
            for (int k = c; k <= n; ++k) A[r][k] -= f * A[c][k];
        }
    }
    for (int r = 0; r < n; ++r) A[r][n] /= A[r][r];
    return det;
}

struct Head_Response {
    double y, slope, moment, shear;
};

// The head response to the two head values (shear or deflection, moment or slope).
Head_Response Solve(const Pile& p, Head head, double v1, double v2) {
    auto A = System(p, head);
    A[0].back() = v1;
    A[1].back() = v2;
    Eliminate(A);
    Head_Response h{0, 0, 0, 0};
    const Segment& s = p.segments.front();
    for (int j = 0; j < 4; ++j) {
        const double c = A[j].back();
        h.y += c * Basis(p, s, j, 0, 0.0);
        h.slope += c * Basis(p, s, j, 1, 0.0);
        h.moment += c * Moment(p, s, j, 0.0);
        h.shear += c * Shear(p, s, j, 0.0);
    }
    return h;
}

// The lowest thrust at which the unloaded pile has a deflected state: the
// first change of sign of the determinant, by steps from P = 0, then bisection.
double Buckling_Load(Pile p, Head head, double step) {
    auto det_at = [&](double P) {
        p.P = P;
        auto A = System(p, head);
        return Eliminate(A);
    };
    double lo = step * 1e-3, dlo = det_at(lo);
    for (double hi = step;; hi += step) {
        const double dhi = det_at(hi);
        if ((dhi > 0) != (dlo > 0)) {
            for (int i = 0; i < 80; ++i) {
                const double m = 0.5 * (lo + hi), dm = det_at(m);
                if ((dm > 0) == (dlo > 0)) lo = m, dlo = dm;
                else hi = m;
            }
            return 0.5 * (lo + hi);
        }
        lo = hi;
        dlo = dhi;
    }
}

// Pile of one segment in the ground from the head, or above the ground first.
Pile Short_Pile(double P) { return Pile{EI, P, {{240.0, 4800.0}}}; }
Pile Pile_With_Free_Length(double P) { return Pile{EI, P, {{480.0, 0.0}, {720.0, 1200.0}}}; }

struct Pile_Run {
    double length_ft = 20;
    std::string soil = "1\n16 0 30\n62.4 200\n62.4 200\n";
    int increments = 100;
    std::vector<std::string> loads;
    std::string options;  // further OPTIONS lines
    std::string blocks;   // blocks after LOADING
};

std::string Make_Input(const Pile_Run& p) {
    std::ostringstream s;
    s << "ZOLVAP11\nTITLE\nHeld pipe pile\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nLoading STATIC\n"
      << "NumberPileIncrements\n" << p.increments << "\nIterationsLimit\n100\nMaxDeflectionLimit\n100\n"
      << "ConvergenceTolerance\n0.00001\nPrintSummaryOnly NO\n1\nUseTipShear NO\nUseTipMoment NO\n" << p.options
      << "END OPTIONS\nSECTIONS\n1\n1\n11\n" << p.length_ft
      << "\n3\n29000000\n24\n24\n0.5\n0.5\n36.9137\n36.9137\n2549.35\n2549.35\nSOIL LAYERS\n" << p.soil
      << "LOADING\n" << p.loads.size() << "\n";
    for (const std::string& l : p.loads) s << l << "\n";
    s << p.blocks << "END\n";
    return s.str();
}

// Node records 1..n of one solved case (depth, y, slope, M, V, p, EI): the
// head shear balances the soil reactions along the pile (the tip is free).
void Expect_Horizontal_Equilibrium(const std::vector<std::vector<double>>& nodes, std::size_t n, const std::string& what) {
    ASSERT_GE(nodes.size(), n) << what;
    const double h = nodes[1][0] - nodes[0][0];
    double soil = 0.0, largest = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        soil += (i == 0 || i + 1 == n ? 0.5 : 1.0) * h * nodes[i][5];
        largest = std::max(largest, std::fabs(nodes[i][4]));
    }
    EXPECT_NEAR(nodes[0][4] + soil, 0.0, 1e-3 * largest) << what;
}

const char* const Verified = "Output Verification: Computed forces and moments are within specified convergence limits.";

class HeldHeadStability : public ::testing::Test {
protected:
    void TearDown() override {
        zolva::b_ComputePushover = zolva::b_ComputePileBuckling = zolva::b_ComputeKmatrix = false;
    }
};

}  // namespace

TEST_F(HeldHeadStability, ClosedFormBucklingLoadsOfTheHeadConditions) {
    // Holding the head deflection or slope raises the buckling load above the
    // free head's; holding both raises it most.
    const struct {
        Head head;
        double load;
    } rows[] = {{Head::Shear_Moment, 1.7907e7}, {Head::Deflection_Moment, 1.8537e7},
                {Head::Shear_Slope, 1.9194e7}, {Head::Deflection_Slope, 2.0654e7}};
    for (const auto& row : rows) EXPECT_NEAR(Buckling_Load(Short_Pile(0), row.head, 2e5) / row.load, 1.0, 2e-4);
    // 40 ft of the 100 ft pipe above the ground, 50 pci below.
    EXPECT_NEAR(Buckling_Load(Pile_With_Free_Length(0), Head::Shear_Moment, 2e4) / 4.97e5, 1.0, 1e-3);
    EXPECT_NEAR(Buckling_Load(Pile_With_Free_Length(0), Head::Deflection_Moment, 2e4) / 3.996e6, 1.0, 1e-3);
    // Without thrust the closed form is that of the beam on an elastic
    // foundation, y = 2 H beta / E_s for a long pile (this one is short).
    const double beta = std::pow(4800.0 / (4.0 * EI), 0.25);
    EXPECT_NEAR(Solve(Short_Pile(0), Head::Shear_Moment, 20000, 0).y / (2 * 20000 * beta / 4800.0), 1.0, 0.1);
}

TEST_F(HeldHeadStability, HeldHeadsSolveUpToTheirOwnBucklingLoad) {
    // Each thrust lies between the free head's buckling load and the held
    // pile's own. The head value that is not prescribed matches the closed
    // form; its error falls as h^2, so the extrapolation of 100 and 200
    // increments meets it closely.
    const struct {
        const char* load;
        double P;
        Head head;
        double v1, v2;
        int field;  // node record field of the checked head value: 3 moment, 4 shear
    } rows[] = {
        {"1 4 0.5 0 18220000 1 1", 1.822e7, Head::Deflection_Moment, 0.5, 0.0, 4},
        {"1 5 0.5 0 19920000 1 1", 1.992e7, Head::Deflection_Slope, 0.5, 0.0, 4},
        {"1 2 0 0.001 18550000 1 1", 1.855e7, Head::Shear_Slope, 0.0, 0.001, 3},
    };
    for (const auto& row : rows) {
        EXPECT_GT(row.P, Buckling_Load(Short_Pile(0), Head::Shear_Moment, 2e5)) << row.load;
        EXPECT_LT(row.P, Buckling_Load(Short_Pile(0), row.head, 2e5)) << row.load;
        const Head_Response exact = Solve(Short_Pile(row.P), row.head, row.v1, row.v2);
        const double expected = row.field == 4 ? exact.shear : exact.moment;
        double value[2] = {0, 0};
        for (int fine = 0; fine < 2; ++fine) {
            Pile_Run p;
            p.loads = {row.load};
            p.increments = fine ? 200 : 100;
            Temp_Dir dir;
            const Run_Result r = Run_Input(Make_Input(p));
            ASSERT_EQ(r.status, 0) << row.load << "\n" << r.report;
            EXPECT_EQ(r.report.find("Runtime Error No. 96"), std::string::npos) << row.load;
            EXPECT_NE(r.report.find(Verified), std::string::npos) << row.load;
            const auto nodes = Plot_Records(r.plot, "Line 10(");
            ASSERT_EQ(nodes.size(), std::size_t(p.increments + 1)) << row.load;
            Expect_Horizontal_Equilibrium(nodes, nodes.size(), row.load);
            value[fine] = nodes[0][row.field];
        }
        EXPECT_NEAR(value[0], expected, 0.03 * std::fabs(expected)) << row.load;
        EXPECT_NEAR((4.0 * value[1] - value[0]) / 3.0, expected, 2e-3 * std::fabs(expected)) << row.load;
    }
}

TEST_F(HeldHeadStability, EveryHeadPastItsOwnBucklingLoadIsRefused) {
    // 3 % below and above each buckling load of the 20 ft pile.
    const struct {
        const char* condition;  // head condition and head values
        Head head;
    } rows[] = {{"1 1 20000 0", Head::Shear_Moment}, {"1 4 0.5 0", Head::Deflection_Moment},
                {"1 2 0 0.001", Head::Shear_Slope}, {"1 5 0.5 0", Head::Deflection_Slope}};
    for (const auto& row : rows) {
        const double Pcr = Buckling_Load(Short_Pile(0), row.head, 2e5);
        for (const double f : {0.97, 1.03}) {
            std::ostringstream load;
            load.precision(10);
            load << row.condition << " " << f * Pcr << " 1 1";
            Pile_Run p;
            p.loads = {load.str()};
            Temp_Dir dir;
            const Run_Result r = Run_Input(Make_Input(p));
            if (f < 1.0) {
                EXPECT_EQ(r.status, 0) << load.str() << "\n" << r.report;
                continue;
            }
            EXPECT_EQ(r.status, -500) << load.str();
            EXPECT_EQ(Count_Of(r.report, "**** Runtime Error No. 96 ****"), 1) << load.str();
            EXPECT_NE(r.report.find("Problem:  The pile is not stable under the axial thrust of load case 1."),
                      std::string::npos) << load.str();
            EXPECT_NE(r.report.find("The thrust is above a buckling load of the pile"), std::string::npos);
            EXPECT_EQ(r.report.find(Verified), std::string::npos) << load.str();
        }
    }
}

TEST_F(HeldHeadStability, PushoverAndStiffnessCasesOfAHeldHeadSolve) {
    // Pinned-head pushover at 1.822e7 lb (between the free head's and the
    // held head's buckling loads) and head-stiffness cases of a head held in
    // deflection and slope at 1.9e7 lb.
    Pile_Run p;
    p.loads = {"1 5 0.5 0 19000000 1 1"};
    p.options = "ComputeKmatrix YES\nComputePushover YES\n";
    p.blocks = "FOUNDATION STIFFNESS\n2\n3\n1\n0.5\n0.005\n"
               "PILE PUSHOVER ANALYSIS  DATA\n0\n1\n3\n0.5\n0.1\n0\n18220000\n";
    Temp_Dir dir;
    const Run_Result r = Run_Input(Make_Input(p));
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_EQ(r.report.find("Runtime Error"), std::string::npos);
    // Pushover steps 0.1, 0.3, 0.5 in: a linear pile, head shear in proportion.
    const double V = Solve(Short_Pile(1.822e7), Head::Deflection_Moment, 1.0, 0.0).shear;
    const auto steps = Plot_Records(r.plot, "Line 17: point#");
    ASSERT_EQ(steps.size(), 3u);
    for (const auto& s : steps) EXPECT_NEAR(s[3], V * s[2], 0.03 * std::fabs(V * s[2]));
    // Stiffness per unit head deflection (slope held) and per unit rotation
    // (deflection held).
    const Head_Response unit_y = Solve(Short_Pile(1.9e7), Head::Deflection_Slope, 1.0, 0.0);
    const Head_Response unit_theta = Solve(Short_Pile(1.9e7), Head::Deflection_Slope, 0.0, 1.0);
    const auto k = Plot_Records(r.plot, "Line 15:");
    ASSERT_EQ(k.size(), 3u);
    for (const auto& row : k) {
        EXPECT_NEAR(row[2], std::fabs(unit_y.shear), 0.02 * std::fabs(unit_y.shear));           // K22
        EXPECT_NEAR(row[5], std::fabs(unit_theta.moment), 0.02 * std::fabs(unit_theta.moment));  // K33
    }
}

TEST_F(HeldHeadStability, PileWithAFreeLengthSolvesBetweenItsBucklingLoads) {
    // 100 ft pipe, the ground 40 ft below the head, 50 pci: free head 497
    // kips, deflection held 3,996 kips. A pinned head pushed 1 in, and a
    // pinned-head pushover of the same pile. The node at the ground surface
    // carries the soil of its whole increment, so the error falls as h: the
    // extrapolation of 100 and 200 increments meets the closed form.
    for (const double P : {6.0e5, 9.0e5, 1.2e6}) {
        std::ostringstream load, blocks;
        load << "1 4 1 0 " << P << " 1 1";
        blocks << "PILE PUSHOVER ANALYSIS  DATA\n0\n1\n4\n2\n0.5\n0\n" << P << "\n";
        const double V = Solve(Pile_With_Free_Length(P), Head::Deflection_Moment, 1.0, 0.0).shear;
        double shear[2] = {0, 0};
        for (int fine = 0; fine < 2; ++fine) {
            Pile_Run p;
            p.length_ft = 100;
            p.soil = "1\n16 40 110\n62.4 50\n62.4 50\n";
            p.loads = {load.str()};
            p.increments = fine ? 200 : 100;
            if (!fine) {
                p.options = "ComputePushover YES\n";
                p.blocks = blocks.str();
            }
            Temp_Dir dir;
            const Run_Result r = Run_Input(Make_Input(p));
            ASSERT_EQ(r.status, 0) << load.str() << "\n" << r.report;
            EXPECT_NE(r.report.find(Verified), std::string::npos) << load.str();
            const auto nodes = Plot_Records(r.plot, "Line 10(");
            Expect_Horizontal_Equilibrium(nodes, std::size_t(p.increments + 1), load.str());
            shear[fine] = nodes[0][4];
            EXPECT_NEAR(shear[fine], V, 0.1 * std::fabs(V)) << load.str();
            if (fine) continue;
            // Every pushover step solves, its head shear in proportion to its deflection.
            const auto steps = Plot_Records(r.plot, "Line 17: point#");
            ASSERT_EQ(steps.size(), 4u) << load.str();
            for (const auto& s : steps) EXPECT_NEAR(s[3], shear[0] * s[2], 1e-4 * std::fabs(shear[0] * s[2])) << load.str();
        }
        EXPECT_NEAR(2.0 * shear[1] - shear[0], V, 5e-3 * std::fabs(V)) << load.str();
    }
}

TEST_F(HeldHeadStability, WithoutThrustRuntimeError96NamesACauseThatIsNotBuckling) {
    // User p-y curves whose resistance acts with the deflection below 10 ft:
    // a negative soil modulus, and no thrust.
    const std::string curve = "0 0\n1 -300\n10 -3000\n";
    Pile_Run p;
    p.soil = "2\n16 0 10\n62.4 200\n62.4 200\n17 10 30\n106 3\n" + curve + "107 3\n" + curve;
    p.loads = {"1 1 1000 0 0 1 1"};
    Temp_Dir dir;
    const Run_Result r = Run_Input(Make_Input(p));
    EXPECT_EQ(r.status, -500) << r.report;
    for (const std::string* text : {&r.report, &r.log}) {
        EXPECT_EQ(Count_Of(*text, "**** Runtime Error No. 96 ****"), 1);
        EXPECT_NE(text->find("Problem:  The pile is not stable in load case 1."), std::string::npos);
        EXPECT_NE(text->find("The thrust is zero or a tension, so the cause is not buckling:"), std::string::npos);
        EXPECT_NE(text->find("the soil modulus is negative at 51 nodes, the first at node 51, where the soil"),
                  std::string::npos);
        EXPECT_NE(text->find("the axial thrust is not"), std::string::npos);
        EXPECT_EQ(text->find("Reduce the axial thrust"), std::string::npos);
        EXPECT_EQ(text->find("above a buckling load"), std::string::npos);
    }
}

TEST_F(HeldHeadStability, BucklingCapacityIsNeverAboveAnUnstableThrust) {
    // 60 ft pipe in 50 pci, head shear 20 kips with the slope held at 0:
    // thrusts rising by 500 kips; the one past the held pile's buckling load
    // (9.425e6 lb) ends the trials, and the capacity estimated from the
    // hyperbola fitted to the stable trials (2.35e7 lb) is bounded by it.
    const double Pcr = Buckling_Load(Pile{EI, 0, {{720.0, 1200.0}}}, Head::Shear_Slope, 5e4);
    EXPECT_NEAR(Pcr / 9.425e6, 1.0, 1e-3);
    Pile_Run p;
    p.length_ft = 60;
    p.soil = "1\n16 0 70\n62.4 50\n62.4 50\n";
    p.loads = {"1 1 20000 0 0 1 1"};
    p.options = "ComputePileBuckling YES\n";
    p.blocks = "DATA PILE BUCKLING ANALYSIS\n1\n39\n20000\n0\n0\n0\n0\n19000000\n";
    Temp_Dir dir;
    const Run_Result r = Run_Input(Make_Input(p));
    ASSERT_EQ(r.status, 0) << r.report;
    EXPECT_NE(r.report.find("Pile buckling trial 20: the pile is not stable under the axial thrust of     9500000. lbs."),
              std::string::npos);
    EXPECT_NE(r.report.find("Pile buckling capacity estimated from hyperbolic curve =     9500000. lbs\n"
                            "Maximum axial thrust from analysis                     =     9000000. lbs\n\n"
                            "Estimated capacity is limited by the axial thrust of the first unstable trial.\n\n"
                            "Axial Buckling capacity is limited by the peak axial thrust reached in the \n"),
              std::string::npos)
        << r.report;
    const auto fit = Plot_Records(r.plot, "Line 17a:");
    ASSERT_EQ(fit.size(), 1u);
    EXPECT_EQ(fit[0][0], 19.0);
    EXPECT_EQ(fit[0][1], 9.0e6);
    EXPECT_EQ(Plot_Records(r.plot, "Line 18: axial thrust").size(), 19u);
    // Every trial stable: no bound and no such line.
    p.blocks = "DATA PILE BUCKLING ANALYSIS\n1\n10\n20000\n0\n0\n0\n0\n9000000\n";
    const Run_Result all = Run_Input(Make_Input(p));
    ASSERT_EQ(all.status, 0) << all.report;
    EXPECT_EQ(all.report.find("Estimated capacity is limited"), std::string::npos);
    EXPECT_EQ(all.report.find("not stable"), std::string::npos);
    EXPECT_GT(Plot_Records(all.plot, "Line 17a:").at(0).size(), 1u);
}

TEST_F(HeldHeadStability, FreeHeadNearItsBucklingLoadIsInEquilibriumAtEveryIncrementCount) {
    // A 10 ft pipe in 20 pci (E_s = 480 psi) at 0.95 of its free-head
    // buckling load turns almost as a rigid body: its head deflects some 23 in
    // while its moments are below 3e6 in-lb, so each segment's imbalance is
    // the sum of terms of some 1e14 in-lb (EI / h^2 times the deflections)
    // that cancel. The elimination alone leaves an imbalance of several in-lb
    // at 400 and 500 increments, above a millionth of the largest moment; the
    // solve wins those digits back, so that the imbalance falls below it. The
    // head deflection meets the closed form, and no increment count warns.
    const double Pcr = Buckling_Load(Pile{EI, 0, {{120.0, 480.0}}}, Head::Shear_Moment, 1e4);
    EXPECT_NEAR(Pcr / 5.7568e5, 1.0, 1e-4);
    const double P = 546896.487;
    EXPECT_NEAR(P / Pcr, 0.95, 1e-4);
    const double exact = Solve(Pile{EI, P, {{120.0, 480.0}}}, Head::Shear_Moment, 20000, 100000).y;
    for (const int n : {200, 400, 500}) {
        SCOPED_TRACE(n);
        Pile_Run p;
        p.length_ft = 10;
        p.soil = "1\n16 0 30\n62.4 20\n62.4 20\n";
        p.loads = {"1 1 20000 100000 546896.487 1 1"};
        p.increments = n;
        Temp_Dir dir;
        const Run_Result r = Run_Input(Make_Input(p));
        EXPECT_EQ(r.status, 0) << r.report;
        EXPECT_NE(r.report.find(Verified), std::string::npos);
        EXPECT_EQ(r.report.find(" 5501 ****"), std::string::npos);
        EXPECT_EQ(r.log.find("Solution ERROR 550"), std::string::npos);
        const auto nodes = Plot_Records(r.plot, "Line 10(");
        ASSERT_EQ(nodes.size(), std::size_t(n + 1));
        EXPECT_NEAR(nodes[0][1] / exact, 1.0, 1.5e-3) << nodes[0][1] << " against " << exact;
        Expect_Horizontal_Equilibrium(nodes, nodes.size(), "near buckling");
        if (n >= 400) {
            // The digits the elimination lost are won back: the imbalance
            // lies below the relative limit too.
            EXPECT_LT(std::fabs(zolva::rd_Max_Moment_Imbalance),
                      1e-6 * std::fabs(zolva::Max_Moment_Summary_by_Case(1)));
        }
    }
}
