// Side-resistance couples as a law of stick and slip: the couple of a node
// pair (i, i+1) resists the pair's rotation y(i+2) - y(i) up to its full
// value; a pair that rotates carries its full couple against the rotation, a
// pair that does not rotate carries the part of it that keeps it still.
//
// Each case runs through RUR; the converged pile left in the node arrays is
// then checked against the law, and against the exact solution of the same
// difference equations built here as one dense system with the couples of the
// held pairs as unknowns (one linear system per set of held pairs, the set
// searched until every pair satisfies the law).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "test_support.h"

namespace {

using namespace zolva;
using zolva_test::Plot_Records;
using zolva_test::Run_Input;
using zolva_test::Run_Result;
using zolva_test::Temp_Dir;

// 24 x 0.5 in elastic pipe and 48 in solid elastic pile of length L ft.
std::string Elastic_Pipe(double L) {
    return "11\n" + std::to_string(L) + "\n3\n29000000\n24\n24\n0.5\n0.5\n36.913714\n36.913714\n2549.3534\n2549.3534\n";
}
std::string Solid_48(double L) {
    return "11\n" + std::to_string(L) + "\n2\n3604997\n48\n48\n1809.5574\n1809.5574\n260576.26\n260576.26\n";
}
// Drilled shaft of diameter d in, f'c 4000 psi, 8 bars of 1.128 in, 3 in cover, unconfined.
std::string Drilled_Shaft(double d, double L) {
    return "1\n" + std::to_string(L) + "\n0\n" + std::to_string(d) +
           "\n4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n"
           "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n8\n1\n0\n1.128\n1.0\n3\n0\n"
           "Unconfined Section\nDo not Compute ElastoPlastic Moment Curvature\nDo not Adjust Softening of Moment Curvature\n";
}

// An elastic subgrade of modulus k (pci) over 200 ft.
std::string Elastic_Subgrade(double k) {
    const std::string ks = std::to_string(k);
    return "1\n16 0 200\n62.4 " + ks + "\n62.4 " + ks + "\n";
}

// One pile of n increments in one soil layer, side resistance s (psi) over
// 200 ft, one load case `head` ("type V1 V2").
std::string Side_Input(const std::string& section, int n, const std::string& soil, double s, const std::string& head) {
    const std::string ss = std::to_string(s);
    return "ZOLVAP11\nTITLE\nSide resistance\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nLoading STATIC\n"
           "NumberPileIncrements\n" + std::to_string(n) + "\nIterationsLimit\n1000\nMaxDeflectionLimit\n100\nConvergenceTolerance\n0.00001\n"
           "PrintSummaryOnly NO\n1\nUseSideResistanceMoment YES\nEND OPTIONS\nSECTIONS\n1\n1\n" +
           section + "SOIL LAYERS\n" + soil + "SIDE RESISTANCE\n2\n1 0 " + ss +
           "\n2 200 " + ss + "\nLOADING\n1\n1 " + head + " 0 1 1\nEND\n";
}

// The pairs (2p, 2p+1) with 2p + 1 < N and a full couple.
int Pair_Count() { return (Num_Nodes - 2) / 2; }
double Full_Couple(int p) { return Side_Resistance_Couple_Node(2 * p); }
double Largest_Deflection(const std::vector<double>& y) {
    double m = 0.0;
    for (double v : y) m = std::fmax(m, std::fabs(v));
    return m;
}

// Exact solution of the difference equations of the pile left in the node
// arrays (EI_Node, Es_Node, Dist_Load_Node, the couples, the head condition
// bc 1 to 3 with values v1, v2, no axial load) with pairs held or slipping.
struct Exact_Pile {
    std::vector<double> y;      // nodes 1..N at y[1..N]
    std::vector<double> share;  // per pair: the part of its full couple it carries
    std::vector<bool> held;
    int held_pairs = 0;
};

// Dense elimination with partial pivoting; returns the solution.
std::vector<double> Solve_Dense(std::vector<std::vector<double>> a, std::vector<double> b) {
    const std::size_t n = b.size();
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t piv = k;
        for (std::size_t i = k + 1; i < n; ++i)
            if (std::fabs(a[i][k]) > std::fabs(a[piv][k])) piv = i;
        std::swap(a[k], a[piv]);
        std::swap(b[k], b[piv]);
        for (std::size_t i = k + 1; i < n; ++i) {
            const double f = a[i][k] / a[k][k];
            for (std::size_t j = k; j < n; ++j) a[i][j] -= f * a[k][j];
            b[i] -= f * b[k];
        }
    }
    std::vector<double> x(n);
    for (std::size_t i = n; i-- > 0;) {
        double s = b[i];
        for (std::size_t j = i + 1; j < n; ++j) s -= a[i][j] * x[j];
        x[i] = s / a[i][i];
    }
    return x;
}

// The pile for a given set of held pairs and signs of the slipping ones.
void Solve_Active_Set(int bc, double v1, double v2, Exact_Pile& e) {
    const int N = Num_Nodes, np = Pair_Count();
    const double h = rd_Increment_Length, h2 = h * h, h3 = h2 * h, h4 = h2 * h2;
    auto R = [&](int j) { return EI_Node(j < 1 ? 1 : j); };
    // Unknowns: y(-1) .. y(N+1) at columns 0 .. N+2, then the shares of the held pairs.
    std::vector<int> column(np + 1, -1);
    int n = N + 3;
    for (int p = 1; p <= np; ++p)
        if (e.held[p]) column[p] = n++;
    std::vector<std::vector<double>> a(n, std::vector<double>(n, 0.0));
    std::vector<double> b(n, 0.0);
    auto Y = [](int j) { return j + 1; };
    int row = 0;
    // Head: two conditions.
    const double R1 = R(1);
    // Shear, then moment (1), slope (2) or rotational restraint (3).
    a[row][Y(3)] = 1; a[row][Y(2)] = -2; a[row][Y(0)] = 2; a[row][Y(-1)] = -1;
    b[row++] = 2.0 * v1 * h3 / R1;
    if (bc == 1) {
        a[row][Y(2)] = 1; a[row][Y(1)] = -2; a[row][Y(0)] = 1;
        b[row++] = v2 * h2 / R1;
    } else if (bc == 2) {
        a[row][Y(2)] = 1; a[row][Y(0)] = -1;
        b[row++] = 2.0 * h * v2;
    } else {
        const double r = h * v2 / (2.0 * R1);
        a[row][Y(2)] = 1 - r; a[row][Y(1)] = -2; a[row][Y(0)] = 1 + r;
        b[row++] = 0.0;
    }
    // Nodes 1 .. N-1.
    for (int m = 1; m <= N - 1; ++m, ++row) {
        a[row][Y(m - 2)] += R(m - 1);
        a[row][Y(m - 1)] += -2.0 * (R(m - 1) + R(m));
        a[row][Y(m)] += R(m - 1) + 4.0 * R(m) + R(m + 1) + Es_Node(m) * h4;
        a[row][Y(m + 1)] += -2.0 * (R(m) + R(m + 1));
        a[row][Y(m + 2)] += R(m + 1);
        b[row] = Dist_Load_Node(m) * h4;
    }
    // Tip node and the zero moment below it.
    a[row][Y(N)] = R(N) + R(N - 1) + Es_Node(N) * h4;
    a[row][Y(N - 1)] = -2.0 * (R(N) + R(N - 1));
    a[row][Y(N - 2)] = R(N) + R(N - 1);
    b[row++] = Dist_Load_Node(N) * h4;
    a[row][Y(N + 1)] = 1; a[row][Y(N)] = -2; a[row][Y(N - 1)] = 1;
    b[row++] = 0.0;
    // The couples: rows of nodes 2p and 2p+1 (node m has row m + 1 with two head rows).
    for (int p = 1; p <= np; ++p) {
        const int i = 2 * p;
        const double c0 = Side_Resistance_Couple_Node(i) * h4, c1 = Side_Resistance_Couple_Node(i + 1) * h4;
        if (e.held[p]) {
            a[i + 1][column[p]] -= c0;
            a[i + 2][column[p]] -= c1;
            a[row][Y(i + 2)] = 1;
            a[row][Y(i)] = -1;
            b[row++] = 0.0;
        } else {
            b[i + 1] += e.share[p] * c0;
            b[i + 2] += e.share[p] * c1;
        }
    }
    EXPECT_EQ(row, n);
    const std::vector<double> x = Solve_Dense(a, b);
    e.y.assign(N + 2, 0.0);
    for (int j = 1; j <= N + 1; ++j) e.y[j] = x[Y(j)];
    for (int p = 1; p <= np; ++p)
        if (e.held[p]) e.share[p] = x[column[p]];
}

// The exact stick-slip solution: from the pile without couples, pairs that
// break the law change (a held pair past its full couple slips the way the
// couple pushes, a slipping pair that turns against its couple is held)
// until none does.
Exact_Pile Exact_Stick_Slip(int bc, double v1, double v2) {
    const int np = Pair_Count();
    Exact_Pile e;
    e.share.assign(np + 1, 0.0);
    e.held.assign(np + 1, false);
    Solve_Active_Set(bc, v1, v2, e);
    for (int p = 1; p <= np; ++p) e.share[p] = e.y[2 * p + 2] > e.y[2 * p] ? 1.0 : -1.0;
    for (int round = 0; round < 200; ++round) {
        Solve_Active_Set(bc, v1, v2, e);
        const double tol = 1e-12 * Largest_Deflection(e.y);
        bool changed = false;
        for (int p = 1; p <= np; ++p) {
            const double r = e.y[2 * p + 2] - e.y[2 * p];
            if (e.held[p] && std::fabs(e.share[p]) > 1.0 + 1e-12) {
                e.held[p] = false;
                e.share[p] = e.share[p] > 0 ? 1.0 : -1.0;
                changed = true;
            } else if (!e.held[p] && e.share[p] * r < -tol) {
                e.held[p] = true;
                changed = true;
            }
        }
        if (!changed) break;
        EXPECT_LT(round, 199) << "the held pairs do not settle";
    }
    e.held_pairs = 0;
    for (int p = 1; p <= np; ++p) e.held_pairs += e.held[p] ? 1 : 0;
    return e;
}

struct Side_Case {
    const char* name;
    std::string section;
    int increments;
    std::string soil;
    double s;
    int bc;
    double v1, v2;
    double y_top;          // expected head deflection (in), NaN: not given
    double slope_top;      // expected head slope, NaN: not given
    double moment_top;     // expected head moment (in-lb), NaN: not given
    int held_pairs;        // expected number of held pairs, -1: not given
    // Report lines of a case whose pairs all slip, as it printed them before
    // the couples were solved as a law (empty: none).
    std::vector<std::string> kept_lines;
};

const double Not_Given = std::nan("");

// V = 20,000 lb at the head of every case.
std::vector<Side_Case> Side_Cases() {
    return {
        // Every pair held: the pile translates, y = V / (k b L).
        {"RigidTranslationByHand", Solid_48(20), 100, Elastic_Subgrade(50), 50, 1, 20000, 0, 20000.0 / (50 * 48 * 240),
         Not_Given, Not_Given, 49, {}},
        {"PartlyHeldPipe", Elastic_Pipe(40), 100, Elastic_Subgrade(311.778), 5, 1, 20000, 0, 0.057093728, -7.121476e-4,
         Not_Given, 30, {}},
        {"PartlyHeldSolidFreeHead", Solid_48(10), 100, Elastic_Subgrade(311.778), 5, 1, 20000, 0, 0.011722244, Not_Given,
         Not_Given, 8, {}},
        {"PartlyHeldSolidFixedHead", Solid_48(10), 100, Elastic_Subgrade(311.778), 5, 2, 20000, 0, 0.011198786, 0.0,
         -168167.1, -1, {}},
        // A drilled shaft whose couples, signed by the solve before, flipped for ever.
        {"DrilledShaftHeldByItsCouples", Drilled_Shaft(48, 10), 100, Elastic_Subgrade(311.778), 5, 1, 20000, 0, Not_Given,
         Not_Given, Not_Given, -1, {}},
        // Every pair slips: the answer of the couples signed by the solve before, to the last digit.
        {"DrilledShaftEveryPairSlipping", Drilled_Shaft(48, 10), 100, Elastic_Subgrade(311.778), 0.5, 1, 20000, 0,
         0.04105148, -0.00050670, Not_Given, 0,
         {"Pile-head deflection             =     0.04105148 inches",
          "Number of iterations             =              6"}},
        // Pairs whose signs turn on the way to a solution where every pair slips.
        {"SignsTurningOnTheWay", Drilled_Shaft(72, 80), 500, Elastic_Subgrade(100), 0.1, 2, 100000, 0, 0.05837753,
         0.0, Not_Given, 0,
         {"Pile-head deflection             =     0.05837753 inches",
          "Number of iterations             =              9"}},
    };
}

void PrintTo(const Side_Case& c, std::ostream* os) { *os << c.name; }

class Side_Resistance_Law : public testing::TestWithParam<Side_Case> {};

TEST_P(Side_Resistance_Law, ConvergedPileSatisfiesTheLawAndTheExactSolution) {
    const Side_Case& c = GetParam();
    Temp_Dir dir;
    char head[96];
    std::snprintf(head, sizeof head, "%d %.17g %.17g", c.bc, c.v1, c.v2);
    const Run_Result r = Run_Input(Side_Input(c.section, c.increments, c.soil, c.s, head));
    ASSERT_EQ(r.status, 0) << r.report;
    ASSERT_NE(r.log.find("The convergence criteria have been met for load case 1"), std::string::npos);
    for (const std::string& line : c.kept_lines) EXPECT_NE(r.report.find(line), std::string::npos) << line;

    // The law, on the pile the engine left.
    const int np = Pair_Count();
    std::vector<double> y(Num_Nodes + 2);
    for (int i = 1; i <= Num_Nodes + 1; ++i) y[i] = Y_Node(i);
    const double tol = 1e-9 * Largest_Deflection(y);
    int held = 0;
    for (int p = 1; p <= np; ++p) {
        const int i = 2 * p;
        const double D = Full_Couple(p), carried = Side_Resistance_Load_Node(i);
        ASSERT_GT(D, 0.0);
        EXPECT_DOUBLE_EQ(Side_Resistance_Load_Node(i + 1), carried * Side_Resistance_Couple_Node(i + 1) / D);
        const double rotation = y[i + 2] - y[i];
        EXPECT_LE(std::fabs(carried), D * (1 + 1e-9)) << "pair " << p << " carries more than its full couple";
        if (std::fabs(carried) < D * (1 - 1e-9)) {
            ++held;
            EXPECT_LE(std::fabs(rotation), tol) << "pair " << p << " carries part of its couple but rotates";
        } else {
            EXPECT_GE(carried * rotation, -tol * D) << "pair " << p << " rotates against its couple";
        }
    }
    if (c.held_pairs >= 0) { EXPECT_EQ(held, c.held_pairs); }

    // The exact solution of the same equations for the moduli and stiffness of the last solve.
    const Exact_Pile e = Exact_Stick_Slip(c.bc, c.v1, c.v2);
    EXPECT_EQ(e.held_pairs, held);
    const double scale = Largest_Deflection(e.y);
    for (int i = 1; i <= Num_Nodes; ++i) EXPECT_NEAR(Y_Node(i), e.y[i], 1e-7 * scale) << "node " << i;
    for (int p = 1; p <= np; ++p)
        EXPECT_NEAR(Side_Resistance_Load_Node(2 * p), e.share[p] * Full_Couple(p), 1e-6 * Full_Couple(p)) << "pair " << p;

    // The report's side-resistance column shows the couple each pair carries.
    const std::vector<std::string> lines = zolva_test::Lines_Of(r.report);
    std::size_t row = 0;
    while (row < lines.size() && lines[row].find(" Side Res.") == std::string::npos) ++row;
    row += 3;  // units and dashes
    ASSERT_LT(row + Num_Nodes, lines.size());
    for (int i = 1; i <= Num_Nodes; ++i) {
        const std::string& line = lines[row + i - 1];
        const double shown = std::stod(line.substr(line.find_last_of(' ') + 1));
        EXPECT_NEAR(shown, Side_Resistance_Load_Node(i), 1e-3 * std::fabs(Side_Resistance_Couple_Node(i)) + 1e-9)
            << "node " << i << ": " << line;
    }

    // The figures of the case.
    const auto head_rec = Plot_Records(r.plot, "Line 10(  1)");  // depth, y, slope, M, V, ...
    ASSERT_EQ(head_rec.size(), 1u);
    if (!std::isnan(c.y_top)) { EXPECT_NEAR(head_rec[0][1], c.y_top, 1e-4 * std::fabs(c.y_top) + 1e-7); }
    if (!std::isnan(c.slope_top)) { EXPECT_NEAR(head_rec[0][2], c.slope_top, 1e-4 * std::fabs(c.slope_top) + 1e-10); }
    if (!std::isnan(c.moment_top)) { EXPECT_NEAR(head_rec[0][3], c.moment_top, 1e-4 * std::fabs(c.moment_top)); }
}

INSTANTIATE_TEST_SUITE_P(SideResistance, Side_Resistance_Law, testing::ValuesIn(Side_Cases()),
                         [](const testing::TestParamInfo<Side_Case>& p) { return std::string(p.param.name); });

}  // namespace

// ---- The side-resistance table as the reader takes it -------------------------------------

namespace {

// The 24 x 0.5 in elastic pipe, 60 ft (18.288 m) in 50 increments (nodes every
// 1.2 ft), in an elastic subgrade of 50 pci, free head under 20 kips, with
// the option UseSideResistanceMoment `on` and the SIDE RESISTANCE block
// `table` (its count line and rows), read before the OPTIONS block when
// `table_first`. With `lrfd` (US customary), the load is one LRFD
// combination of factor 1 on that shear in place of the load case.
std::string Table_Input(const std::string& table, bool si = false, bool on = true, bool table_first = false,
                        bool lrfd = false) {
    const std::string options =
        std::string("OPTIONS\nUnits ") + (si ? "SI" : "USCS") +
        "\nComputeEIOnly NO\nLoading STATIC\nNumberPileIncrements\n50\nIterationsLimit\n100\nMaxDeflectionLimit\n" +
        (si ? "2.54\nConvergenceTolerance\n2.54E-7\n" : "100\nConvergenceTolerance\n0.00001\n") +
        "PrintSummaryOnly NO\n1\nUseSideResistanceMoment " + (on ? "YES" : "NO") + (lrfd ? "\nUseLRFD YES" : "") +
        "\nEND OPTIONS\n";
    const std::string loading =
        lrfd ? "LRFD LOADS\n1\n1 1 20000 0 0 0\nLRFD FACTORS AND CASES\n1\n1 1 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\n"
               "Combination 1\nEND\n"
             : "LOADING\n1\n1 1 20000 0 0 1 1\nEND\n";
    const std::string side = "SIDE RESISTANCE\n" + table;
    const std::string pile =
        si ? "SECTIONS\n1\n1\n11\n18.288\n3\n199947961.5\n609.6\n609.6\n12.7\n12.7\n23815.25\n23815.25\n"
             "1.06112098E9\n1.06112098E9\nSOIL LAYERS\n1\n16 0 21.336\n9.802 13572.36\n9.802 13572.36\n"
             "LOADING\n1\n1 1 88.96443 0 0 1 1\nEND\n"
           : "SECTIONS\n1\n1\n" + Elastic_Pipe(60) + "SOIL LAYERS\n" + Elastic_Subgrade(50) + loading;
    return "ZOLVAP11\nTITLE\nSide resistance table\n\n\n\n\n" + (table_first ? side + options : options + side) + pile;
}

}  // namespace

// Every table of the SIDE RESISTANCE block ends as it means: a value below
// zero or a depth above the row before it is refused before any analysis
// (input errors 39 and 40, naming the row); a table that gives no pair of
// nodes a couple is analysed without side resistance under warning 5502,
// with the answer of the pile without the option; a table that reaches a
// pair runs without a warning. Two rows at one depth (within a millionth of
// an inch, however the depths round in either unit system) form a step.
TEST(SideResistanceTable, EachTableEndsWithItsStatus) {
    struct Case {
        const char* name;
        std::string table;
        int status;
        const char* text = "";  // a line of the error's text
        bool si = false, table_first = false;
    };
    const Case cases[] = {
        {"valid", "2\n1 0 5\n2 200 5\n", 0},
        {"valid, reaching two pairs", "2\n1 10 50\n2 12 50\n", 0},
        {"zero and positive values", "3\n1 0 0\n2 30 0\n3 60 5\n", 0},
        {"equal depths", "4\n1 0 5\n2 30 5\n3 30 10\n4 200 10\n", 0},
        {"equal depths within rounding", "4\n1 0 5\n2 30 5\n3 29.9999999999 10\n4 200 10\n", 0},
        {"equal depths within rounding in SI", "4\n1 0 34.47\n2 9.144 34.47\n3 9.1439999999 68.95\n4 60.96 68.95\n", 0,
         "", true},
        {"negative", "2\n1 0 -500\n2 200 -500\n", 139,
         "Problem:  The side resistance in row 1 of the SIDE RESISTANCE block is -500.0000 psi, below zero."},
        {"mixed", "3\n1 0 5\n2 30 -5\n3 60 5\n", 139,
         "Problem:  The side resistance in row 2 of the SIDE RESISTANCE block is -5.0000 psi, below zero."},
        {"negative in SI", "2\n1 0 34.47\n2 60.96 -0.5\n", 139,
         "Problem:  The side resistance in row 2 of the SIDE RESISTANCE block is -.5000 kPa, below zero.", true},
        {"falling depths", "2\n1 200 5\n2 0 5\n", 140,
         "Problem:  The depth of row 2 of the SIDE RESISTANCE block, .0000 ft, lies above the depth of row 1, "
         "200.0000 ft."},
        {"falling in the last row", "3\n1 0 5\n2 20 5\n3 10 5\n", 140,
         "Problem:  The depth of row 3 of the SIDE RESISTANCE block, 10.0000 ft, lies above the depth of row 2, "
         "20.0000 ft."},
        {"falling past the rounding", "3\n1 0 5\n2 30 5\n3 29.9999999 10\n", 140,
         "Problem:  The depth of row 3 of the SIDE RESISTANCE block, 29.9999999 ft, lies above the depth of row 2, "
         "30.0000000 ft."},
        {"falling in SI", "2\n1 3 5\n2 2 5\n", 140,
         "Problem:  The depth of row 2 of the SIDE RESISTANCE block, 2.0000 m, lies above the depth of row 1, "
         "3.0000 m.",
         true},
        {"falling, read before the units", "2\n1 200 5\n2 0 5\n", 140,
         "Problem:  The depth of row 2 of the SIDE RESISTANCE block, .0000 ft, lies above the depth of row 1, "
         "200.0000 ft.",
         false, true},
        {"rows between two nodes", "2\n1 10.1 50\n2 10.3 50\n", -5502},
        {"rows below the pile", "2\n1 61 5\n2 200 5\n", -5502},
        {"rows above the head", "2\n1 -10 5\n2 -1 5\n", -5502},
        {"zero values", "2\n1 0 0\n2 200 0\n", -5502},
        {"no rows", "0\n", -5502},
        {"zero values in SI", "2\n1 0 0\n2 60.96 0\n", -5502, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Temp_Dir dir;
        const Run_Result r = Run_Input(Table_Input(c.table, c.si, true, c.table_first));
        EXPECT_EQ(r.status, c.status) << r.log;
        if (r.status != c.status) continue;
        if (c.status > 0) {
            char heading[64];
            std::snprintf(heading, sizeof heading, "**** Input Data Error No. %d ****", c.status - 100);
            for (const std::string* text : {&r.report, &r.log}) {
                EXPECT_NE(text->find(heading), std::string::npos) << *text;
                EXPECT_NE(text->find(c.text), std::string::npos) << *text;
            }
            EXPECT_EQ(r.log.find("Computing lateral response"), std::string::npos) << "analysed:\n" << r.log;
            continue;
        }
        EXPECT_NE(r.log.find("The convergence criteria have been met for load case 1"), std::string::npos) << r.log;
        const bool warned = r.report.find("Side resistance moments are included in the analysis, but no pair of nodes") !=
                            std::string::npos;
        EXPECT_EQ(warned, c.status == -5502) << r.report;
        int pairs_with_couple = 0;
        for (int p = 1; p <= Pair_Count(); ++p)
            if (Full_Couple(p) > 0.0) ++pairs_with_couple;
        EXPECT_EQ(pairs_with_couple > 0, c.status == 0);
        if (c.status == -5502) {
            // The answer of the pile without side resistance, to the last digit.
            const std::vector<std::vector<double>> nodes = Plot_Records(r.plot, "Line 10(");
            Temp_Dir other;
            const Run_Result off = Run_Input(Table_Input(c.table, c.si, false, c.table_first));
            EXPECT_EQ(off.status, 0) << off.log;
            EXPECT_EQ(Plot_Records(off.plot, "Line 10("), nodes);
            EXPECT_EQ(nodes.size(), 51u);
        }
    }
}

// The solves of an LRFD run apply no side-resistance couples: a table that
// reaches pairs of nodes gives the answer of the pile without the option,
// to the last digit, and the report says so beside the option's line; the
// same table outside LRFD moves the pile and carries no such line.
TEST(SideResistanceTable, AnLRFDRunTakesNoCouplesAndSaysSo) {
    const std::string table = "2\n1 0 5\n2 200 5\n";
    const std::string note = " - Analysis includes side resistance moment for short pile or shaft\n"
                             "   (not applied: an LRFD run takes no side-resistance couples in any analysis)\n";
    for (const bool lrfd : {false, true}) {
        SCOPED_TRACE(lrfd ? "LRFD" : "load case");
        Run_Result on, off;
        {
            Temp_Dir dir;
            on = Run_Input(Table_Input(table, false, true, false, lrfd));
        }
        {
            Temp_Dir dir;
            off = Run_Input(Table_Input(table, false, false, false, lrfd));
        }
        ASSERT_EQ(on.status, 0) << on.report;
        ASSERT_EQ(off.status, 0) << off.report;
        EXPECT_EQ(on.report.find(note) != std::string::npos, lrfd) << on.report;
        const auto nodes_on = Plot_Records(on.plot, "Line 10("), nodes_off = Plot_Records(off.plot, "Line 10(");
        ASSERT_EQ(nodes_on.size(), 51u);
        EXPECT_EQ(nodes_on == nodes_off, lrfd);
    }
}

// Three SIDE RESISTANCE blocks before the OPTIONS block (each a count line
// and its rows), the last the table in force: the run ends with the first
// fault among them, checked once the units are known, however the later
// blocks stand (sound, or with faults of their own). A sound block before a
// faulty one leaves the fault to the later block; the table in force is
// checked when no block it replaced was faulty.
TEST(SideResistanceTable, OfBlocksReadBeforeTheOptionsTheFirstFaultEndsTheRun) {
    const std::string sound = "2\n1 0 5\n2 200 5\n";
    const std::string falling = "2\n1 30 5\n2 20 5\n", negative = "2\n1 0 -5\n2 200 5\n";
    const char* const negative_row_1 =
        "Problem:  The side resistance in row 1 of the SIDE RESISTANCE block is -5.0000 psi, below zero.";
    const char* const falling_row_2 =
        "Problem:  The depth of row 2 of the SIDE RESISTANCE block, 20.0000 ft, lies above the depth of row 1, "
        "30.0000 ft.";
    struct Case {
        const char* name;
        std::string first, second, third;
        int status;
        const char* text = "";  // a line of the error's text
        bool si = false;
    };
    const Case cases[] = {
        {"negative, falling, sound", negative, falling, sound, 139, negative_row_1},
        {"falling, sound, negative", falling, sound, negative, 140, falling_row_2},
        {"falling, negative, negative", falling, negative, negative, 140, falling_row_2},
        {"negative in row 3, falling, falling", "3\n1 0 5\n2 10 5\n3 20 -7\n", falling, falling, 139,
         "Problem:  The side resistance in row 3 of the SIDE RESISTANCE block is -7.0000 psi, below zero."},
        {"falling in SI, negative, sound", "3\n1 0 34.47\n2 3 34.47\n3 2 34.47\n", "2\n1 0 -0.5\n2 60.96 34.47\n",
         "2\n1 0 34.47\n2 60.96 34.47\n", 140,
         "Problem:  The depth of row 3 of the SIDE RESISTANCE block, 2.0000 m, lies above the depth of row 2, "
         "3.0000 m.",
         true},
        {"sound, negative, falling", sound, negative, falling, 139, negative_row_1},
        {"sound, sound, falling", sound, sound, falling, 140, falling_row_2},
        {"sound, sound, sound", sound, sound, sound, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Temp_Dir dir;
        const Run_Result r = Run_Input(
            Table_Input(c.first + "SIDE RESISTANCE\n" + c.second + "SIDE RESISTANCE\n" + c.third, c.si, true, true));
        EXPECT_EQ(r.status, c.status) << r.log;
        if (c.status == 0) {
            EXPECT_NE(r.log.find("The convergence criteria have been met for load case 1"), std::string::npos) << r.log;
            continue;
        }
        char heading[64];
        std::snprintf(heading, sizeof heading, "**** Input Data Error No. %d ****", c.status - 100);
        for (const std::string* text : {&r.report, &r.log}) {
            EXPECT_NE(text->find(heading), std::string::npos) << *text;
            EXPECT_NE(text->find(c.text), std::string::npos) << *text;
        }
        EXPECT_EQ(r.log.find("Computing lateral response"), std::string::npos) << "analysed:\n" << r.log;
    }
}
