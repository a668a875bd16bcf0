// Every figure a run prints at status 0 is the exact solution of the engine's
// own finite-difference equations to the digits it prints. Random linear
// piles (elastic sections, soils that keep their modulus, every head
// condition, axial thrust in compression below buckling and in tension,
// distributed loads, linear tip springs) are run through RUR; the equations
// of the last solve are then taken from the engine's node arrays and solved
// again, independently, in quadruple precision (exact_pile_solve.h), and the
// deflections in memory, the node records "Line 10" and the head record
// "Line 13" are measured against that solution. A figure passes within 1e-6
// of the pile's largest value of its kind plus half a unit of its eighth
// printed digit.
//
// The number of piles comes from ZOLVA_EXACT_SWEEP_PILES (1000 in an
// optimised build, 150 in a debug or sanitizer build). With
// ZOLVA_EXACT_SWEEP_SAVE set to a folder, the inputs of failing piles are
// written there (up to 10).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/model/load_tables.h"
#include "common/model/node_arrays.h"
#include "engine/solver.h"
#include "exact_pile_solve.h"
#include "test_support.h"

using namespace zolva_test;

namespace {

// ---- Reproducible random numbers (the same on every platform) -------------

struct Random {
    std::uint64_t s;
    explicit Random(std::uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    std::uint64_t next() {  // splitmix64
        std::uint64_t z = (s += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double u01() { return double(next() >> 11) * 0x1.0p-53; }
    double uniform(double a, double b) { return a + (b - a) * u01(); }
    double log_uniform(double a, double b) { return std::exp(uniform(std::log(a), std::log(b))); }
    int integer(int a, int b) { return a + int(next() % std::uint64_t(b - a + 1)); }
    bool chance(double p) { return u01() < p; }
    double sign() { return chance(0.5) ? -1.0 : 1.0; }
};

std::string num(double v) {
    char b[40];
    std::snprintf(b, sizeof b, "%.9g", v);
    return b;
}

// ---- The random pile -------------------------------------------------------

struct Section_Spec {
    double length_ft, E, width, I_top, I_bottom;
};
struct Layer_Spec {
    int code;  // 16 elastic subgrade, 18 soil that keeps its starting modulus
    double top_ft, bottom_ft, k_top, k_bottom;  // subgrade moduli (pci)
};

struct Pile_Spec {
    int index = 0;
    double length_ft = 0;
    int increments = 0;
    std::vector<Section_Spec> sections;
    std::vector<Layer_Spec> layers;
    int bc = 1;
    double value1 = 0, value2 = 0, axial = 0;
    bool dist_load = false;
    double q_top = 0, q_bottom = 0;  // lb/in
    bool tip_shear = false, tip_moment = false;
    double kV = 0, kM = 0;  // slopes of the linear tip curves (lb/in, in-lb/rad)

    std::string Input() const {
        std::ostringstream s;
        s << "ZOLVAP11\nTITLE\nExact sweep pile " << index << "\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\n"
          << "Loading STATIC\nNumberPileIncrements\n" << increments
          << "\nIterationsLimit\n100\nMaxDeflectionLimit\n1000000\nConvergenceTolerance\n0.00001\n"
          << "PrintSummaryOnly NO\n1\n"
          << "UseTipShear " << (tip_shear ? "YES" : "NO") << "\nUseTipMoment " << (tip_moment ? "YES" : "NO")
          << "\n" << (dist_load ? "UseDistributedLoading ONE\n" : "") << "END OPTIONS\n";
        s << "SECTIONS\n" << sections.size() << "\n";
        for (std::size_t k = 0; k < sections.size(); ++k) {
            const Section_Spec& c = sections[k];
            // Type 11, shape 9 (general section): E, widths, areas, inertias.
            s << k + 1 << "\n11\n" << num(c.length_ft) << "\n9\n" << num(c.E) << "\n" << num(c.width) << "\n"
              << num(c.width) << "\n" << num(c.width * c.width) << "\n" << num(c.width * c.width) << "\n"
              << num(c.I_top) << "\n" << num(c.I_bottom) << "\n";
        }
        s << "SOIL LAYERS\n" << layers.size() << "\n";
        for (const Layer_Spec& l : layers) {
            s << l.code << " " << num(l.top_ft) << " " << num(l.bottom_ft) << "\n";
            if (l.code == 16) s << "62.4 " << num(l.k_top) << "\n62.4 " << num(l.k_bottom) << "\n";
        }
        if (tip_shear) s << "TIP SHEAR\n2\n1 0 0\n2 1000 " << num(kV * 1000) << "\n";
        if (tip_moment) s << "TIP MOMENT\n2\n1 0 0\n2 10 " << num(kM * 10) << "\n";
        s << "LOADING\n1\n1 " << bc << " " << num(value1) << " " << num(value2) << " " << num(axial) << " 1 1\n";
        if (dist_load) s << "2\n1 0 " << num(q_top) << "\n2 " << num(length_ft) << " " << num(q_bottom) << "\n";
        s << "END\n";
        return s.str();
    }

    std::string Describe() const {
        std::ostringstream s;
        s << "pile " << index << ": L=" << num(length_ft) << " ft, n=" << increments << ", EI(lb-in2)=";
        for (const Section_Spec& c : sections)
            s << "[" << num(c.E * c.I_top) << (c.I_top != c.I_bottom ? ".." + num(c.E * c.I_bottom) : "") << " x "
              << num(c.length_ft) << "ft b=" << num(c.width) << "]";
        s << ", soil=";
        for (const Layer_Spec& l : layers)
            s << "[" << (l.code == 16 ? "k " + num(l.k_top) + ".." + num(l.k_bottom) + " pci" : "frozen") << " "
              << num(l.top_ft) << "-" << num(l.bottom_ft) << "ft]";
        s << ", bc=" << bc << " (" << num(value1) << ", " << num(value2) << "), P=" << num(axial);
        if (dist_load) s << ", q=" << num(q_top) << ".." << num(q_bottom) << " lb/in";
        if (tip_shear) s << ", tip kV=" << num(kV);
        if (tip_moment) s << ", tip kM=" << num(kM);
        return s.str();
    }

    std::string File_Name() const {
        std::ostringstream s;
        s << "pile" << index << "_L" << num(length_ft) << "ft_n" << increments << "_bc" << bc
          << (axial > 0 ? "_compression" : axial < 0 ? "_tension" : "") << (dist_load ? "_distload" : "")
          << (tip_shear || tip_moment ? "_tipsprings" : "") << ".in";
        return s.str();
    }
};

Pile_Spec Random_Pile(std::uint64_t seed, int index) {
    Random r(seed * 1000003ull + std::uint64_t(index));
    Pile_Spec p;
    p.index = index;
    // Short and long piles alike, 1 ft to 100 ft.
    p.length_ft = r.chance(0.3) ? r.uniform(1.0, 5.0) : r.log_uniform(1.0, 100.0);
    p.length_ft = std::round(p.length_ft * 1000.0) / 1000.0;
    p.increments = r.integer(40, 500);
    // One to three sections, soft to very stiff (EI 1e5 to 1e13 lb-in^2), some tapered.
    const int ns = r.integer(1, 3);
    double left = p.length_ft;
    const double base_EI = r.log_uniform(1e5, 1e13);
    for (int k = 0; k < ns; ++k) {
        Section_Spec c;
        c.length_ft = k == ns - 1 ? left : std::round(left * r.uniform(0.2, 0.7) * 1000.0) / 1000.0;
        left -= c.length_ft;
        c.E = r.chance(0.5) ? 29.0e6 : 4.0e6;
        const double EI = base_EI * r.log_uniform(0.3, 3.0);
        c.width = std::round(r.uniform(2.0, 72.0) * 100.0) / 100.0;
        c.I_top = EI / c.E;
        c.I_bottom = r.chance(0.3) ? c.I_top * r.log_uniform(0.3, 3.0) : c.I_top;
        p.sections.push_back(c);
    }
    // Soil: elastic subgrade layers, now and then a soil that keeps its
    // starting modulus; the ground surface at or below the head.
    const double ground = r.chance(0.6) ? 0.0 : std::round(p.length_ft * r.uniform(0.0, 0.4) * 1000.0) / 1000.0;
    const int nl = r.integer(1, 3);
    double top = ground;
    for (int k = 0; k < nl; ++k) {
        Layer_Spec l;
        l.code = r.chance(0.15) ? 18 : 16;
        l.top_ft = top;
        l.bottom_ft = k == nl - 1 ? p.length_ft + 10.0 : top + std::round((p.length_ft - top) * r.uniform(0.2, 0.6) * 1000.0) / 1000.0;
        l.k_top = r.log_uniform(1.0, 3000.0);
        l.k_bottom = r.chance(0.5) ? l.k_top : r.log_uniform(1.0, 3000.0);
        top = l.bottom_ft;
        p.layers.push_back(l);
    }
    // Head condition and values.
    p.bc = r.integer(1, 5);
    const double V = r.sign() * r.log_uniform(10.0, 1e5);
    const double M = r.chance(0.3) ? 0.0 : r.sign() * r.log_uniform(100.0, 1e7);
    const double S = r.chance(0.4) ? 0.0 : r.sign() * r.log_uniform(1e-5, 1e-2);
    const double y = r.sign() * r.log_uniform(1e-3, 2.0);
    switch (p.bc) {
    case 1: p.value1 = V; p.value2 = M; break;
    case 2: p.value1 = V; p.value2 = S; break;
    case 3: p.value1 = V; p.value2 = r.log_uniform(1e2, 1e13); break;
    case 4: p.value1 = y; p.value2 = M; break;
    default: p.value1 = y; p.value2 = S; break;
    }
    // Axial thrust: none, compression (set below buckling after a first run), tension.
    const double a = r.u01();
    p.axial = a < 0.45 ? 0.0 : a < 0.75 ? r.uniform(0.05, 0.9) : -r.log_uniform(1.0, 1e6);
    // Distributed load.
    p.dist_load = r.chance(0.25);
    if (p.dist_load) {
        p.q_top = r.sign() * r.log_uniform(0.1, 200.0);
        p.q_bottom = r.chance(0.3) ? 0.0 : r.sign() * r.log_uniform(0.1, 200.0);
    }
    // Linear tip springs.
    const double EI_tip = p.sections.back().E * p.sections.back().I_bottom;
    const double L_in = p.length_ft * 12.0;
    p.tip_shear = r.chance(0.15);
    p.tip_moment = r.chance(0.15);
    if (p.tip_shear) p.kV = EI_tip / (L_in * L_in * L_in) * r.log_uniform(1e-2, 1e3);
    if (p.tip_moment) p.kM = EI_tip / L_in * r.log_uniform(1e-2, 1e3);
    return p;
}

// ---- The engine's equations of its last solve, solved exactly --------------

// The equations of the last solve, from the engine's node arrays and its
// tip springs, with the head values from the load-case table of case 1.
Exact_Pile_Problem Problem_Of_Last_Solve() {
    using namespace zolva;
    Exact_Pile_Problem p;
    p.Resize(Num_Nodes);
    p.h = rd_Increment_Length;
    p.P = Load_Axial_Force(1);
    for (int m = 1; m <= Num_Nodes; ++m) {
        p.R[std::size_t(m)] = EI_Node(m);
        p.k[std::size_t(m)] = Es_Node(m);
        p.Q[std::size_t(m)] = Q_Node(m);
    }
    p.bc = i_Load_BC_Type(1);
    const double v1 = Load_Head_Value1(1), v2 = Load_Head_Value2(1);
    switch (p.bc) {
    case 1: p.V_head = v1; p.M_head = v2; break;
    case 2: p.V_head = v1; p.S_head = v2; break;
    case 3: p.V_head = v1; p.kr_head = v2; break;
    case 4: p.y_head = v1; p.M_head = v2; break;
    default: p.y_head = v1; p.S_head = v2; break;
    }
    const Tip_Springs_Of_Solve& t = Tip_Springs_Of_Last_Solve();
    p.kV = t.kV;
    p.Vc = t.Vc;
    p.kM = t.kM;
    p.Mc = t.Mc;
    return p;
}

// Smallest compression that makes the pile unstable (the first change of
// sign of the determinant of its system), or 0 when none is found.
Quad Critical_Compression(Exact_Pile_Problem p) {
    Exact_Pile_Solution s;
    p.P = 0;
    if (!Solve_Exact_Pile(p, s)) return 0;
    const int sign0 = s.determinant_sign;
    auto sign_at = [&](Quad P) {
        p.P = P;
        Exact_Pile_Solution t;
        Solve_Exact_Pile(p, t);
        return t.determinant_sign;
    };
    Quad R_max = 0;
    for (int m = 1; m <= p.N; ++m) R_max = std::max(R_max, p.R[std::size_t(m)]);
    // The discrete pile cannot carry more than some 4 R / h^2 plus its springs:
    // grow from a small thrust in steps of a quarter until the sign changes
    // (the buckling loads of a long pile in soil lie close together: a
    // larger step can pass two of them).
    Quad hi = R_max / (p.h * p.h) * 1e-12;
    Quad lo = 0;
    for (int k = 0; k < 400 && sign_at(hi) == sign0; ++k) {
        lo = hi;
        hi *= 1.25;
    }
    if (sign_at(hi) == sign0) return 0;
    // The first change within (lo, hi].
    for (int j = 1; j <= 32; ++j) {
        const Quad P = lo + (hi - lo) * j / 32;
        if (sign_at(P) != sign0) {
            hi = P;
            lo = lo + (hi - lo) * (j - 1) / j;
            break;
        }
    }
    for (int k = 0; k < 40; ++k) {
        const Quad mid = (lo + hi) / 2;
        if (sign_at(mid) == sign0) lo = mid;
        else hi = mid;
    }
    return lo;
}

struct Figure_Failure {
    std::string pile;
    std::string figure;
    int node;
    double printed;
    Quad exact;
    double error;    // |printed - exact| / scale of the figure's kind
    double allowed;  // the tolerance, in the same measure
};

struct Sweep_Tally {
    int piles = 0, checked_piles = 0, figures = 0, unstable = 0;
    std::map<int, int> statuses;
    std::vector<std::string> stable_but_stopped, unstable_but_passed, other_faults, unstable_piles;
    std::vector<Figure_Failure> failures;
    double worst_memory_y = 0;  // largest |Y_Node - exact| / max |y|
    std::string worst_memory_pile;
};

// Half a unit of the eighth significant digit of a value printed in ES15.7.
double Half_Print_Unit(double printed) {
    if (printed == 0.0) return 0.0;
    const double e = std::floor(std::log10(std::fabs(printed)));
    return 0.5 * std::pow(10.0, e - 7.0);
}

// Measures one figure; records a failure beyond tolerance.
void Measure(Sweep_Tally& t, const std::string& pile, const char* figure, int node, double printed, Quad exact,
             Quad scale, bool printed_figure) {
    ++t.figures;
    const double err = double(Quad_Abs(Quad(printed) - exact));
    const double sc = double(scale);
    const double allowed = 1e-6 * sc + (printed_figure ? Half_Print_Unit(printed) : 0.0) + 1e-300;
    if (!(err <= allowed)) {
        const double ref = sc > 0 ? sc : 1.0;
        t.failures.push_back({pile, figure, node, printed, exact, err / ref, allowed / ref});
    }
}

Quad Largest(const std::vector<Quad>& v, int first, int last) {
    Quad m = 0;
    for (int i = first; i <= last; ++i) m = std::max(m, Quad_Abs(v[std::size_t(i)]));
    return m;
}

// Checks the run just made (its outputs r) against the exact solution of
// the engine's equations of its last solve.
void Check_Run(Sweep_Tally& t, const Run_Result& r, const std::string& pile) {
    using namespace zolva;
    const Exact_Pile_Problem p = Problem_Of_Last_Solve();
    Exact_Pile_Solution s;
    if (!Solve_Exact_Pile(p, s)) {
        t.other_faults.push_back(pile + ": status 0 but the exact system is singular");
        return;
    }
    const int N = p.N;
    // The engine's state is the last solve's.
    if (i_BC_Type != p.bc || std::fabs(rd_Axial_Load - double(p.P)) > 0.0)
        t.other_faults.push_back(pile + ": solver record does not hold the case (bc " + std::to_string(i_BC_Type) +
                                 ")");
    std::vector<Quad> ys(std::size_t(N) + 2), ps(std::size_t(N) + 2);
    for (int i = 1; i <= N; ++i) {
        ys[std::size_t(i)] = s.y(i);
        ps[std::size_t(i)] = -p.k[std::size_t(i)] * s.y(i);
    }
    const Quad y_scale = Largest(ys, 1, N), S_scale = Largest(s.S, 1, N), M_scale = Largest(s.M, 1, N),
               V_scale = Largest(s.V, 1, N), p_scale = Largest(ps, 1, N);
    // (a) Deflections in memory.
    for (int i = 1; i <= N; ++i) {
        Measure(t, pile, "y in memory", i, Y_Node(i), s.y(i), y_scale, false);
        const double rel = double(Quad_Abs(Quad(Y_Node(i)) - s.y(i)) / (y_scale > 0 ? y_scale : Quad(1)));
        if (rel > t.worst_memory_y) {
            t.worst_memory_y = rel;
            t.worst_memory_pile = pile;
        }
    }
    // (b) Node records.
    const auto rows = Plot_Records(r.plot, "Line 10(");
    if (int(rows.size()) != N) {
        t.other_faults.push_back(pile + ": " + std::to_string(rows.size()) + " node records for " +
                                 std::to_string(N) + " nodes");
        return;
    }
    for (int i = 1; i <= N; ++i) {
        const std::vector<double>& f = rows[std::size_t(i - 1)];
        if (f.size() < 7) {
            t.other_faults.push_back(pile + ": short node record " + std::to_string(i));
            return;
        }
        Measure(t, pile, "y", i, f[1], s.y(i), y_scale, true);
        Measure(t, pile, "slope", i, f[2], s.S[std::size_t(i)], S_scale, true);
        Measure(t, pile, "moment", i, f[3], s.M[std::size_t(i)], M_scale, true);
        Measure(t, pile, "shear", i, f[4], s.V[std::size_t(i)], V_scale, true);
        Measure(t, pile, "p", i, f[5], ps[std::size_t(i)], p_scale, true);
    }
    // (c) The head record: TopV, TopY, Max Moment, Max Shear, Rotation.
    const auto head = Plot_Records(r.plot, "Line 13:");
    if (head.size() != 1 || head[0].size() < 5) {
        t.other_faults.push_back(pile + ": no head record Line 13");
        return;
    }
    Measure(t, pile, "head shear", 1, head[0][0], s.V[1], V_scale, true);
    Measure(t, pile, "head deflection", 1, head[0][1], s.y(1), y_scale, true);
    Measure(t, pile, "head rotation", 1, head[0][4], s.S[1], S_scale, true);
    // A largest value matches the exact value of a node whose magnitude is,
    // within the tolerance, the largest.
    auto largest_figure = [&](const char* name, double printed, const std::vector<Quad>& v, Quad scale) {
        int best = 1;
        Quad best_err = -1;
        for (int i = 1; i <= N; ++i) {
            if (Quad_Abs(v[std::size_t(i)]) < scale * (1 - 2e-6)) continue;
            const Quad e = Quad_Abs(Quad(printed) - v[std::size_t(i)]);
            if (best_err < 0 || e < best_err) {
                best_err = e;
                best = i;
            }
        }
        Measure(t, pile, name, best, printed, v[std::size_t(best)], scale, true);
    };
    largest_figure("max moment", head[0][2], s.M, M_scale);
    largest_figure("max shear", head[0][3], s.V, V_scale);
}

int Sweep_Size() {
    if (const char* e = std::getenv("ZOLVA_EXACT_SWEEP_PILES")) {
        const int n = std::atoi(e);
        if (n > 0) return n;
    }
#if defined(NDEBUG) && !defined(ZOLVA_SANITIZED)
    return 1000;
#else
    return 150;
#endif
}

void Print_Report(const Sweep_Tally& t) {
    std::printf("exact sweep: %d piles, %d checked at status 0, %d unstable (skipped), %d figures, %zu beyond "
                "tolerance\n",
                t.piles, t.checked_piles, t.unstable, t.figures, t.failures.size());
    std::printf("  statuses:");
    for (const auto& [status, count] : t.statuses) std::printf(" %d x%d", status, count);
    std::printf("\n  worst deflection in memory: %.3g of the largest (%s)\n", t.worst_memory_y,
                t.worst_memory_pile.c_str());
    for (const std::string& s : t.unstable_piles) std::printf("  unstable (not checked): %s\n", s.c_str());
    for (const std::string& s : t.stable_but_stopped) std::printf("  STABLE BUT STOPPED: %s\n", s.c_str());
    for (const std::string& s : t.unstable_but_passed) std::printf("  UNSTABLE BUT STATUS 0: %s\n", s.c_str());
    for (const std::string& s : t.other_faults) std::printf("  FAULT: %s\n", s.c_str());
    // Failures by kind of figure: figures and piles.
    std::map<std::string, std::pair<int, std::map<std::string, int>>> kinds;
    for (const Figure_Failure& f : t.failures) {
        ++kinds[f.figure].first;
        ++kinds[f.figure].second[f.pile];
    }
    for (const auto& [kind, v] : kinds)
        std::printf("  beyond tolerance: %-16s %6d figures on %4zu piles\n", kind.c_str(), v.first, v.second.size());
    std::map<std::string, int> failing_piles;
    for (const Figure_Failure& f : t.failures) ++failing_piles[f.pile];
    std::printf("  piles with a figure beyond tolerance: %zu\n", failing_piles.size());
    std::vector<Figure_Failure> worst = t.failures;
    std::sort(worst.begin(), worst.end(),
              [](const Figure_Failure& a, const Figure_Failure& b) { return a.error / a.allowed > b.error / b.allowed; });
    // One line per pile and figure kind: its worst node.
    std::map<std::string, int> shown;
    int lines = 0;
    for (const Figure_Failure& f : worst) {
        if (lines >= 25) break;
        if (shown[f.pile + f.figure]++) continue;
        ++lines;
        std::printf("  %-16s node %3d printed %-15.8g exact %-27s error %.3g of the largest (allowed %.3g)\n    %s\n",
                    f.figure.c_str(), f.node, f.printed, Quad_Text(f.exact).c_str(), f.error, f.allowed,
                    f.pile.c_str());
    }
}

class ExactSweep : public ::testing::Test {
protected:
    void TearDown() override { Start_As_A_Run_Starts(); }
};

}  // namespace

// ---- The reference itself ---------------------------------------------------

// A pile held at its head (deflection and slope 0) with no soil, loaded at
// its free tip by a shear and a moment: the difference equations hold a
// cubic exactly, y = c1 x + c2 x^2 + c3 x^3 with EI y''' = Vt and
// EI y''(L) = Mt at the tip, and the head's slope row (y(h) - y(-h)) / 2h = 0
// giving c1 = -c3 h^2.
TEST_F(ExactSweep, ReferenceHoldsTheCantileverCubicExactly) {
    struct Case { int N; double EI, L, Vt, Mt; };
    for (const Case c : {Case{41, 7.4e10, 720.0, 2.0e4, 0.0}, Case{101, 1.0e6, 12.0, -35.0, 4.0e3},
                         Case{501, 3.0e12, 24.0, 1.0e5, -2.5e7}}) {
        Exact_Pile_Problem p;
        p.Resize(c.N);
        p.h = Quad(c.L) / (c.N - 1);
        for (int m = 1; m <= c.N; ++m) p.R[std::size_t(m)] = c.EI;
        p.bc = 5;
        p.Vc = c.Vt;
        p.Mc = c.Mt;
        Exact_Pile_Solution s;
        ASSERT_TRUE(Solve_Exact_Pile(p, s));
        const Quad EI = c.EI, L = c.L;
        const Quad c3 = Quad(c.Vt) / (6 * EI);
        const Quad c2 = (Quad(c.Mt) - 6 * EI * c3 * L) / (2 * EI);
        const Quad c1 = -c3 * p.h * p.h;
        Quad y_scale = 0, worst_y = 0, worst_M = 0, worst_V = 0;
        for (int j = -1; j <= c.N + 1; ++j) {
            const Quad x = (j - 1) * p.h;
            const Quad y = c1 * x + c2 * x * x + c3 * x * x * x;
            y_scale = std::max(y_scale, Quad_Abs(y));
            worst_y = std::max(worst_y, Quad_Abs(s.y(j) - y));
        }
        for (int i = 1; i <= c.N; ++i) {
            const Quad x = (i - 1) * p.h;
            worst_M = std::max(worst_M, Quad_Abs(s.M[std::size_t(i)] - EI * (2 * c2 + 6 * c3 * x)));
            worst_V = std::max(worst_V, Quad_Abs(s.V[std::size_t(i)] - Quad(c.Vt)));
        }
        const Quad M_scale = std::max(Quad_Abs(Quad(c.Mt)), Quad_Abs(2 * EI * c2));
        // Far below double rounding: the quadruple solve loses some N^4
        // of its 1e-34.
        EXPECT_LT(double(worst_y / y_scale), 1e-20) << "N " << c.N;
        EXPECT_LT(double(worst_M / M_scale), 1e-18) << "N " << c.N;
        EXPECT_LT(double(worst_V / Quad_Abs(Quad(c.Vt))), 1e-16) << "N " << c.N;
    }
}

// A long free-head pile in uniform soil against the beam on an elastic
// foundation: the head deflection 2 V lambda / k and moment 0, the error
// falling as h^2.
TEST_F(ExactSweep, ReferenceConvergesToTheBeamOnElasticFoundationAsHSquared) {
    const double EI = 29.0e6 * 2549.35, k = 1200.0, V = 2.0e4, L = 1200.0;
    const double lambda = std::pow(k / (4.0 * EI), 0.25);
    const double y0 = 2.0 * V * lambda / k;
    double errors[3];
    int at = 0;
    for (int n : {100, 200, 400}) {
        Exact_Pile_Problem p;
        p.Resize(n + 1);
        p.h = Quad(L) / n;
        for (int m = 1; m <= n + 1; ++m) {
            p.R[std::size_t(m)] = EI;
            p.k[std::size_t(m)] = k;
        }
        p.bc = 1;
        p.V_head = V;
        Exact_Pile_Solution s;
        ASSERT_TRUE(Solve_Exact_Pile(p, s));
        errors[at++] = std::fabs(double(s.y(1)) - y0) / y0;
        EXPECT_LT(double(Quad_Abs(s.M[1])), 1e-20 * V * L);  // the moment row holds M = 0 at the head
        EXPECT_NEAR(double(s.V[1]), V, 1e-20 * V);
    }
    EXPECT_LT(errors[0], 5e-3);
    EXPECT_NEAR(errors[0] / errors[1], 4.0, 0.3);
    EXPECT_NEAR(errors[1] / errors[2], 4.0, 0.3);
}

// On an ordinary pile, where double precision is surely enough, the engine
// and the reference agree to the rounding of double precision: the equations
// the reference assembles are the ones the engine solved.
TEST_F(ExactSweep, ReferenceAgreesWithTheEngineOnOrdinaryPiles) {
    Temp_Dir dir;
    for (int bc = 1; bc <= 5; ++bc) {
        Pile_Spec p;
        p.index = bc;
        p.length_ft = 60;
        p.increments = 100;
        p.sections = {{60, 29.0e6, 24, 2549.35, 2549.35}};
        p.layers = {{16, 0, 70, 50, 150}};
        p.bc = bc;
        const double v1[5] = {2.0e4, 2.0e4, 2.0e4, 0.5, 0.5}, v2[5] = {1.0e6, 0.001, 1.0e9, 1.0e6, -0.001};
        p.value1 = v1[bc - 1];
        p.value2 = v2[bc - 1];
        p.axial = bc == 2 ? 1.0e5 : bc == 3 ? -1.0e5 : 0.0;
        p.dist_load = bc == 4;
        p.q_top = 10;
        p.q_bottom = -5;
        p.tip_shear = p.tip_moment = bc == 1;
        p.kV = 1.0e4;
        p.kM = 1.0e9;
        const Run_Result r = Run_Input(p.Input());
        ASSERT_EQ(r.status, 0) << p.Describe() << "\n" << r.log;
        const Exact_Pile_Problem e = Problem_Of_Last_Solve();
        Exact_Pile_Solution s;
        ASSERT_TRUE(Solve_Exact_Pile(e, s));
        Quad scale = 0, worst = 0;
        for (int i = 1; i <= e.N; ++i) {
            scale = std::max(scale, Quad_Abs(s.y(i)));
            worst = std::max(worst, Quad_Abs(Quad(zolva::Y_Node(i)) - s.y(i)));
        }
        EXPECT_LT(double(worst / scale), 1e-11) << p.Describe();
        if (bc == 1) {
            EXPECT_NE(e.kV, 0);  // the tip springs entered the equations
            EXPECT_NE(e.kM, 0);
        }
        Sweep_Tally t;
        Check_Run(t, r, p.Describe());
        EXPECT_TRUE(t.failures.empty() && t.other_faults.empty()) << p.Describe();
    }
}

// ---- The sweep ---------------------------------------------------------------

namespace {

void Run_And_Check(Sweep_Tally& t, const Pile_Spec& spec, const std::string& input, const std::string& save_dir,
                   int& saved) {
    ++t.piles;
    const std::string pile = spec.Describe();
    const Run_Result r = Run_Input(input);
    ++t.statuses[r.status];
    const Exact_Pile_Problem p = Problem_Of_Last_Solve();
    const bool stable = zolva::Num_Nodes == spec.increments + 1 && Exact_Pile_Is_Stable(p, 64);
    const std::size_t failures_before = t.failures.size(), faults_before = t.other_faults.size();
    if (!stable) {
        ++t.unstable;
        t.unstable_piles.push_back("status " + std::to_string(r.status) + ": " + pile);
        if (r.status == 0) t.unstable_but_passed.push_back(pile);
    } else if (r.status == -500 || r.status >= 200) {
        t.stable_but_stopped.push_back("status " + std::to_string(r.status) + ": " + pile);
    } else if (r.status == 0) {
        ++t.checked_piles;
        Check_Run(t, r, pile);
    }
    const bool failed = t.failures.size() > failures_before || t.other_faults.size() > faults_before ||
                        (stable && (r.status == -500 || r.status >= 200)) || (!stable && r.status == 0);
    if (failed && !save_dir.empty() && saved < 10) {
        std::filesystem::create_directories(save_dir);
        Write_File((std::filesystem::path(save_dir) / spec.File_Name()).string(), input);
        ++saved;
    }
}

}  // namespace

TEST_F(ExactSweep, RandomLinearPilesPrintTheExactSolutionOfTheirEquations) {
    Temp_Dir dir;
    const int piles = Sweep_Size();
    const char* save = std::getenv("ZOLVA_EXACT_SWEEP_SAVE");
    const std::string save_dir = save ? save : "";
    int saved = 0;
    Sweep_Tally t;
    for (int i = 1; i <= piles; ++i) {
        Pile_Spec spec = Random_Pile(20240607, i);
        if (spec.axial > 0) {
            // Compression: a share of the exact buckling load of the pile's
            // own equations, taken from a run without thrust.
            const double share = spec.axial;
            spec.axial = 0;
            const Run_Result r0 = Run_Input(spec.Input());
            if (r0.status != 0) {
                ++t.piles;
                ++t.statuses[r0.status];
                t.other_faults.push_back("status " + std::to_string(r0.status) + " without thrust: " + spec.Describe());
                continue;
            }
            const Quad Pcr = Critical_Compression(Problem_Of_Last_Solve());
            spec.axial = double(Pcr) * share;
            // Keep the thrust exactly as it is printed in the input.
            spec.axial = std::strtod(num(spec.axial).c_str(), nullptr);
        }
        Run_And_Check(t, spec, spec.Input(), save_dir, saved);
    }
    Print_Report(t);
    EXPECT_TRUE(t.failures.empty()) << t.failures.size() << " figures beyond tolerance";
    EXPECT_TRUE(t.stable_but_stopped.empty()) << t.stable_but_stopped.size() << " stable piles stopped";
    EXPECT_TRUE(t.unstable_but_passed.empty()) << t.unstable_but_passed.size() << " unstable piles passed";
    EXPECT_TRUE(t.other_faults.empty()) << t.other_faults.size() << " other faults";
}

// The inputs of piles the sweep found failing, kept as fixtures: each must
// print the exact solution of its equations.
TEST_F(ExactSweep, KeptPilesPrintTheExactSolutionOfTheirEquations) {
    const std::filesystem::path folder = std::filesystem::path(ZOLVA_SOURCE_DIR) / "tests/fixtures/exact_sweep";
    if (!std::filesystem::exists(folder)) GTEST_SKIP() << "no kept piles";
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().extension() == ".in") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    Temp_Dir dir;
    for (const auto& f : files) {
        const std::string input = Read_File(f.string());
        const Run_Result r = Run_Input(input);
        const std::string name = f.filename().string();
        const bool stable = Exact_Pile_Is_Stable(Problem_Of_Last_Solve());
        if (!stable) {
            EXPECT_NE(r.status, 0) << name << ": an unstable pile passed";
            continue;
        }
        ASSERT_EQ(r.status, 0) << name << ": a stable pile stopped\n" << r.log;
        Sweep_Tally t;
        ++t.piles;
        ++t.checked_piles;
        Check_Run(t, r, name);
        if (!t.failures.empty() || !t.other_faults.empty()) Print_Report(t);
        EXPECT_TRUE(t.failures.empty()) << name << ": " << t.failures.size() << " figures beyond tolerance";
        EXPECT_TRUE(t.other_faults.empty()) << name;
    }
}
