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
#include "common/model/section_tables.h"
#include "common/model/soil_tables.h"
#include "common/model/run_state.h"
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

// The shortest of 9 and 17 significant digits that reads back as v.
std::string num_exact(double v) {
    const std::string s = num(v);
    if (std::strtod(s.c_str(), nullptr) == v) return s;
    char b[40];
    std::snprintf(b, sizeof b, "%.17g", v);
    return b;
}

// ---- The random pile -------------------------------------------------------

struct Section_Draw {
    double length_ft, E, width, I_top, I_bottom;
};
struct Layer_Draw {
    int code;  // 16 elastic subgrade, 18 soil that keeps its starting modulus
    double top_ft, bottom_ft, k_top, k_bottom;  // subgrade moduli (pci)
};

struct Pile_Draw {
    int index = 0;
    double length_ft = 0;
    int increments = 0;
    std::vector<Section_Draw> sections;
    std::vector<Layer_Draw> layers;
    int bc = 1;
    double value1 = 0, value2 = 0, axial = 0;
    bool dist_load = false;
    double q_top = 0, q_bottom = 0;  // lb/in
    bool tip_shear = false, tip_moment = false;
    double kV = 0, kM = 0;  // slopes of the linear tip curves (lb/in, in-lb/rad)
    // Tip curves of any shape (displacement, force), in place of the linear
    // ones when not empty.
    std::vector<std::pair<double, double>> shear_curve, moment_curve;
    bool series = false;         // the case asks for the deflection against pile length
    std::string options_extra;   // option lines (ComputeKmatrix, ComputePushover)
    std::string blocks_extra;    // blocks after the loading (stiffness, pushover)

    std::string Input() const {
        std::ostringstream s;
        s << "ZOLVAP11\nTITLE\nExact sweep pile " << index << "\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\n"
          << "Loading STATIC\nNumberPileIncrements\n" << increments
          << "\nIterationsLimit\n100\nMaxDeflectionLimit\n1000000\nConvergenceTolerance\n0.00001\n"
          << "PrintSummaryOnly NO\n1\n"
          << "UseTipShear " << (tip_shear ? "YES" : "NO") << "\nUseTipMoment " << (tip_moment ? "YES" : "NO")
          << "\n" << (dist_load ? "UseDistributedLoading ONE\n" : "") << options_extra << "END OPTIONS\n";
        s << "SECTIONS\n" << sections.size() << "\n";
        for (std::size_t k = 0; k < sections.size(); ++k) {
            const Section_Draw& c = sections[k];
            // Type 11, shape 9 (general section): E, widths, areas, inertias.
            s << k + 1 << "\n11\n" << num_exact(c.length_ft) << "\n9\n" << num(c.E) << "\n" << num(c.width) << "\n"
              << num(c.width) << "\n" << num(c.width * c.width) << "\n" << num(c.width * c.width) << "\n"
              << num(c.I_top) << "\n" << num(c.I_bottom) << "\n";
        }
        s << "SOIL LAYERS\n" << layers.size() << "\n";
        for (const Layer_Draw& l : layers) {
            s << l.code << " " << num(l.top_ft) << " " << num(l.bottom_ft) << "\n";
            if (l.code == 16) s << "62.4 " << num(l.k_top) << "\n62.4 " << num(l.k_bottom) << "\n";
        }
        auto curve = [&](const char* name, const std::vector<std::pair<double, double>>& c) {
            s << name << "\n" << c.size() << "\n";
            for (std::size_t j = 0; j < c.size(); ++j) s << j + 1 << " " << num(c[j].first) << " " << num(c[j].second) << "\n";
        };
        if (tip_shear) {
            if (shear_curve.empty()) s << "TIP SHEAR\n2\n1 0 0\n2 1000 " << num(kV * 1000) << "\n";
            else curve("TIP SHEAR", shear_curve);
        }
        if (tip_moment) {
            if (moment_curve.empty()) s << "TIP MOMENT\n2\n1 0 0\n2 10 " << num(kM * 10) << "\n";
            else curve("TIP MOMENT", moment_curve);
        }
        s << "LOADING\n1\n1 " << bc << " " << num(value1) << " " << num(value2) << " " << num(axial)
          << (series ? " 0 1\n" : " 1 1\n");
        if (dist_load) s << "2\n1 0 " << num(q_top) << "\n2 " << num_exact(length_ft) << " " << num(q_bottom) << "\n";
        s << blocks_extra << "END\n";
        return s.str();
    }

    std::string Describe() const {
        std::ostringstream s;
        s << "pile " << index << ": L=" << num(length_ft) << " ft, n=" << increments << ", EI(lb-in2)=";
        for (const Section_Draw& c : sections)
            s << "[" << num(c.E * c.I_top) << (c.I_top != c.I_bottom ? ".." + num(c.E * c.I_bottom) : "") << " x "
              << num(c.length_ft) << "ft b=" << num(c.width) << "]";
        s << ", soil=";
        for (const Layer_Draw& l : layers)
            s << "[" << (l.code == 16 ? "k " + num(l.k_top) + ".." + num(l.k_bottom) + " pci" : "frozen") << " "
              << num(l.top_ft) << "-" << num(l.bottom_ft) << "ft]";
        s << ", bc=" << bc << " (" << num(value1) << ", " << num(value2) << "), P=" << num(axial);
        if (dist_load) s << ", q=" << num(q_top) << ".." << num(q_bottom) << " lb/in";
        auto curve = [&](const std::vector<std::pair<double, double>>& c) {
            for (const auto& [x, f] : c) s << " (" << num(x) << "," << num(f) << ")";
        };
        if (tip_shear && shear_curve.empty()) s << ", tip kV=" << num(kV);
        if (tip_shear && !shear_curve.empty()) s << ", tip shear curve", curve(shear_curve);
        if (tip_moment && moment_curve.empty()) s << ", tip kM=" << num(kM);
        if (tip_moment && !moment_curve.empty()) s << ", tip moment curve", curve(moment_curve);
        if (series) s << ", deflection vs length";
        if (!options_extra.empty() || !blocks_extra.empty()) {
            std::string b = blocks_extra;
            std::replace(b.begin(), b.end(), '\n', ' ');
            s << ", blocks: " << b;
        }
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

Pile_Draw Random_Pile(std::uint64_t seed, int index) {
    Random r(seed * 1000003ull + std::uint64_t(index));
    Pile_Draw p;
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
        Section_Draw c;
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
        Layer_Draw l;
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

// The lengths of the tally's fault lists before a pile, to tell whether the
// pile added to them.
struct Tally_Marks {
    std::size_t failures = 0, faults = 0, stopped = 0, passed = 0;
};

Tally_Marks Marks_Of(const Sweep_Tally& t) {
    return {t.failures.size(), t.other_faults.size(), t.stable_but_stopped.size(), t.unstable_but_passed.size()};
}

bool Added_Since(const Sweep_Tally& t, const Tally_Marks& m) {
    return t.failures.size() > m.failures || t.other_faults.size() > m.faults || t.stable_but_stopped.size() > m.stopped ||
           t.unstable_but_passed.size() > m.passed;
}

// Runs one pile of a sweep, counting it and its status.
Run_Result Run_Counted(Sweep_Tally& t, const std::string& input) {
    ++t.piles;
    const Run_Result r = Run_Input(input);
    ++t.statuses[r.status];
    return r;
}

// The folder the inputs of failing piles are saved to (none when empty).
std::string Save_Dir() {
    const char* save = std::getenv("ZOLVA_EXACT_SWEEP_SAVE");
    return save ? save : "";
}

// Saves the input of a failing pile, ten at most.
void Save_Input(const std::string& save_dir, int& saved, const std::string& name, const std::string& input) {
    if (save_dir.empty() || saved >= 10) return;
    std::filesystem::create_directories(save_dir);
    Write_File((std::filesystem::path(save_dir) / name).string(), input);
    ++saved;
}

// A sweep passes with no figure beyond tolerance, no stable `things` stopped,
// no unstable ones passed and no other fault.
void Expect_Clean_Sweep(const Sweep_Tally& t, const char* things) {
    EXPECT_TRUE(t.failures.empty()) << t.failures.size() << " figures beyond tolerance";
    EXPECT_TRUE(t.stable_but_stopped.empty()) << t.stable_but_stopped.size() << " stable " << things << " stopped";
    EXPECT_TRUE(t.unstable_but_passed.empty()) << t.unstable_but_passed.size() << " unstable " << things << " passed";
    EXPECT_TRUE(t.other_faults.empty()) << t.other_faults.size() << " other faults";
}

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
        Pile_Draw p;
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

void Run_And_Check(Sweep_Tally& t, const Pile_Draw& draw, const std::string& input, const std::string& save_dir,
                   int& saved) {
    const std::string pile = draw.Describe();
    const Tally_Marks marks = Marks_Of(t);
    const Run_Result r = Run_Counted(t, input);
    const Exact_Pile_Problem p = Problem_Of_Last_Solve();
    const bool stable = zolva::Num_Nodes == draw.increments + 1 && Exact_Pile_Is_Stable(p, 64);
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
    // A stable pile that stopped, or an unstable one that passed, added to
    // the lists as well.
    if (Added_Since(t, marks)) Save_Input(save_dir, saved, draw.File_Name(), input);
}

}  // namespace

TEST_F(ExactSweep, RandomLinearPilesPrintTheExactSolutionOfTheirEquations) {
    Temp_Dir dir;
    const int piles = Sweep_Size();
    const std::string save_dir = Save_Dir();
    int saved = 0;
    Sweep_Tally t;
    for (int i = 1; i <= piles; ++i) {
        Pile_Draw draw = Random_Pile(20240607, i);
        if (draw.axial > 0) {
            // Compression: a share of the exact buckling load of the pile's
            // own equations, taken from a run without thrust.
            const double share = draw.axial;
            draw.axial = 0;
            const Run_Result r0 = Run_Input(draw.Input());
            if (r0.status != 0) {
                ++t.piles;
                ++t.statuses[r0.status];
                t.other_faults.push_back("status " + std::to_string(r0.status) + " without thrust: " + draw.Describe());
                continue;
            }
            const Quad Pcr = Critical_Compression(Problem_Of_Last_Solve());
            draw.axial = double(Pcr) * share;
            // Keep the thrust exactly as it is printed in the input.
            draw.axial = std::strtod(num(draw.axial).c_str(), nullptr);
        }
        Run_And_Check(t, draw, draw.Input(), save_dir, saved);
    }
    Print_Report(t);
    Expect_Clean_Sweep(t, "piles");
}

// The inputs of piles the sweep found failing, kept as fixtures: each must
// print the exact solution of its equations.
TEST_F(ExactSweep, KeptPilesPrintTheExactSolutionOfTheirEquations) {
    const std::filesystem::path folder = std::filesystem::path(ZOLVA_SOURCE_DIR) / "tests/fixtures/exact_sweep";
    if (!std::filesystem::exists(folder)) GTEST_SKIP() << "no kept piles";
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(folder)) {
        // The piles of the other analyses are kept by their own test.
        const std::string name = e.path().filename().string();
        bool other = false;
        for (const char* prefix : {"series_", "kmatrix_", "pushover_", "tipcurve_"})
            other = other || name.rfind(prefix, 0) == 0;
        if (e.path().extension() == ".in" && !other) files.push_back(e.path());
    }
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

// ---- The other analyses: deflection against pile length, the pile-head
// stiffness matrix, the pushover, and tip curves of every shape -------------
//
// Each trial length, stiffness case and pushover step is a linear solve of
// the pile with its own head condition (and, for a trial length, its own
// node spacing). Its equations are rebuilt from a run that holds them (a
// load case of the pile cut to the trial length; the node arrays the
// analysis leaves, which every case or step of a linear pile shares, with
// the head values of the case or step), solved exactly, and the figures the
// analysis printed are measured against that solution. The number of piles
// of each sweep comes from ZOLVA_EXACT_SWEEP_ANALYSIS_PILES (60 in an
// optimised build, 8 in a debug or sanitizer build).

namespace {

int Analysis_Sweep_Size(int release, int debug) {
    if (const char* e = std::getenv("ZOLVA_EXACT_SWEEP_ANALYSIS_PILES")) {
        const int n = std::atoi(e);
        if (n > 0) return n;
    }
#if defined(NDEBUG) && !defined(ZOLVA_SANITIZED)
    (void)debug;
    return release;
#else
    (void)release;
    return debug;
#endif
}

// Half a unit of the seventh significant digit of a value printed in E15.7
// (0.ddddddd E+ee).
double Half_E_Print_Unit(double printed) {
    if (printed == 0.0) return 0.0;
    const double e = std::floor(std::log10(std::fabs(printed)));
    return 0.5 * std::pow(10.0, e - 6.0);
}

// Measures one printed figure against its exact value with the given half
// unit of its last printed digit.
void Measure_Printed(Sweep_Tally& t, const std::string& pile, const std::string& figure, int node, double printed,
                     Quad exact, Quad scale, double half_unit) {
    ++t.figures;
    const double err = double(Quad_Abs(Quad(printed) - exact));
    const double sc = double(scale);
    const double allowed = 1e-6 * sc + half_unit + 1e-300;
    if (!(err <= allowed)) {
        const double ref = sc > 0 ? sc : 1.0;
        t.failures.push_back({pile, figure, node, printed, exact, err / ref, allowed / ref});
    }
}

// The largest magnitudes of the exact response along the pile.
struct Exact_Scales {
    Quad y = 0, S = 0, M = 0, V = 0, p = 0;
};

Exact_Scales Scales_Of(const Exact_Pile_Problem& p, const Exact_Pile_Solution& s) {
    Exact_Scales c;
    for (int i = 1; i <= p.N; ++i) {
        c.y = std::max(c.y, Quad_Abs(s.y(i)));
        c.S = std::max(c.S, Quad_Abs(s.S[std::size_t(i)]));
        c.M = std::max(c.M, Quad_Abs(s.M[std::size_t(i)]));
        c.V = std::max(c.V, Quad_Abs(s.V[std::size_t(i)]));
        c.p = std::max(c.p, Quad_Abs(p.k[std::size_t(i)] * s.y(i)));
    }
    return c;
}

// The exact value of the node (1..N) whose magnitude is, within the
// tolerance, the largest and which lies nearest the printed largest value
// (its magnitude when `magnitude`).
Quad Largest_Match(const std::vector<Quad>& v, int N, double printed, Quad scale, bool magnitude, int& node) {
    node = 1;
    Quad best_err = -1;
    for (int i = 1; i <= N; ++i) {
        const Quad x = magnitude ? Quad_Abs(v[std::size_t(i)]) : v[std::size_t(i)];
        if (Quad_Abs(x) < scale * (1 - 2e-6)) continue;
        const Quad e = Quad_Abs(Quad(printed) - x);
        if (best_err < 0 || e < best_err) {
            best_err = e;
            node = i;
        }
    }
    return magnitude ? Quad_Abs(v[std::size_t(node)]) : v[std::size_t(node)];
}

// The node records of one solution (y, slope, moment, shear, p in ES15.7).
void Check_Node_Records(Sweep_Tally& t, const std::string& pile, const std::string& what, const Exact_Pile_Problem& p,
                        const Exact_Pile_Solution& s, const std::vector<std::vector<double>>& rows, std::size_t first) {
    const Exact_Scales c = Scales_Of(p, s);
    for (int i = 1; i <= p.N; ++i) {
        const std::vector<double>& f = rows[first + std::size_t(i - 1)];
        if (f.size() < 7) {
            t.other_faults.push_back(pile + ": short node record " + std::to_string(i) + " of " + what);
            return;
        }
        Measure(t, pile, (what + " y").c_str(), i, f[1], s.y(i), c.y, true);
        Measure(t, pile, (what + " slope").c_str(), i, f[2], s.S[std::size_t(i)], c.S, true);
        Measure(t, pile, (what + " moment").c_str(), i, f[3], s.M[std::size_t(i)], c.M, true);
        Measure(t, pile, (what + " shear").c_str(), i, f[4], s.V[std::size_t(i)], c.V, true);
        Measure(t, pile, (what + " p").c_str(), i, f[5], -p.k[std::size_t(i)] * s.y(i), c.p, true);
    }
}

bool Stable(const Exact_Pile_Problem& p) { return Exact_Pile_Is_Stable(p, p.P > 0 ? 16 : 1); }

// Relative difference of two engine equations, largest over their entries.
double Equations_Differ(const Exact_Pile_Problem& a, const Exact_Pile_Problem& b) {
    if (a.N != b.N) return 1.0;
    double worst = double(Quad_Abs(a.h - b.h) / a.h);
    auto table = [&](const std::vector<Quad>& x, const std::vector<Quad>& y) {
        Quad big = 0, diff = 0;
        for (int i = 1; i <= a.N; ++i) {
            big = std::max(big, Quad_Abs(x[std::size_t(i)]));
            diff = std::max(diff, Quad_Abs(x[std::size_t(i)] - y[std::size_t(i)]));
        }
        if (big > 0) worst = std::max(worst, double(diff / big));
    };
    table(a.R, b.R);
    table(a.k, b.k);
    table(a.Q, b.Q);
    auto value = [&](Quad x, Quad y) {
        const Quad big = std::max(Quad_Abs(x), Quad_Abs(y));
        if (big > 0) worst = std::max(worst, double(Quad_Abs(x - y) / big));
    };
    value(a.P, b.P);
    value(a.kV, b.kV);
    value(a.kM, b.kM);
    return worst;
}

// A compression of `share` of the exact buckling load of the pile's own
// equations under head condition bc (from a run without thrust); false when
// that run stopped.
bool Set_Compression(Pile_Draw& draw, double share, int bc, double& thrust) {
    Pile_Draw plain = draw;
    plain.axial = 0;
    plain.series = false;
    plain.options_extra.clear();
    plain.blocks_extra.clear();
    const Run_Result r0 = Run_Input(plain.Input());
    if (r0.status != 0) return false;
    Exact_Pile_Problem p = Problem_Of_Last_Solve();
    p.bc = bc;
    thrust = std::strtod(num(double(Critical_Compression(p)) * share).c_str(), nullptr);
    return true;
}

// The pile cut to the length L_ft below its head: the sections below it
// dropped, a tapered section cut at the stiffness it has there, the
// distributed load cut at its value there.
Pile_Draw Cut_Pile(const Pile_Draw& draw, double L_ft) {
    Pile_Draw c = draw;
    c.series = false;
    c.options_extra.clear();
    c.blocks_extra.clear();
    c.sections.clear();
    c.length_ft = L_ft;
    double top = 0;
    for (const Section_Draw& sec : draw.sections) {
        Section_Draw cut = sec;
        const double bottom = top + sec.length_ft;
        if (bottom >= L_ft || &sec == &draw.sections.back()) {
            cut.length_ft = L_ft - top;
            const double I1 = std::strtod(num(sec.I_top).c_str(), nullptr);
            const double I2 = std::strtod(num(sec.I_bottom).c_str(), nullptr);
            cut.I_top = I1;
            cut.I_bottom = I1 + (I2 - I1) * (cut.length_ft / sec.length_ft);
            c.sections.push_back(cut);
            break;
        }
        c.sections.push_back(cut);
        top = bottom;
    }
    if (c.dist_load) {
        const double q1 = std::strtod(num(draw.q_top).c_str(), nullptr);
        const double q2 = std::strtod(num(draw.q_bottom).c_str(), nullptr);
        c.q_bottom = q1 + (q2 - q1) * (L_ft / draw.length_ft);
    }
    return c;
}

}  // namespace

// ---- Deflection against pile length -----------------------------------------

namespace {

// Checks the series of one pile: every recorded row (Line 12: length, head
// deflection, largest moment and shear, E15.7) against the exact solution of
// the pile cut to its length, run as a load case of its own; a stable length
// must have its row, and the series ends at the first unstable one.
void Check_Series_Pile(Sweep_Tally& t, const Pile_Draw& draw, bool& failed) {
    using namespace zolva;
    const Tally_Marks marks = Marks_Of(t);
    const std::string pile = draw.Describe();
    const Run_Result r = Run_Counted(t, draw.Input());
    // The series leaves the node arrays of its last length, and the node
    // spacing of the full length.
    Exact_Pile_Problem series_last = Problem_Of_Last_Solve();
    if (Num_Nodes > 1) series_last.h = Quad(X_Node(Num_Nodes)) / (Num_Nodes - 1);
    const double L0 = PileLength, ground = rd_Ground_Surface_Depth;
    const auto rows = Plot_Records(r.plot, "Line 12:");
    const bool left_out = r.report.find("left out:") != std::string::npos;
    std::size_t row = 0;
    bool ended = false;  // the series has ended (an unstable length)
    bool first_stable = true;
    Exact_Pile_Problem last_problem;
    for (int step = 1; step <= 20; ++step) {
        const double Lt = (1.0 - (step - 1) * 0.05) * L0;
        if (ground + 0.05 * L0 > Lt) break;
        const Pile_Draw cut = Cut_Pile(draw, Lt / 12.0);
        const Run_Result rc = Run_Input(cut.Input());
        if (Num_Nodes != draw.increments + 1) {
            t.other_faults.push_back(pile + ": the cut pile of length " + num(Lt) + " in has no nodes (status " +
                                     std::to_string(rc.status) + ")");
            ended = true;
            break;
        }
        const Exact_Pile_Problem p = Problem_Of_Last_Solve();
        last_problem = p;
        const bool stable = Stable(p);
        if (step == 1) first_stable = stable;
        const std::string where = pile + " [length " + std::to_string(step) + ": " + num(Lt) + " in]";
        if (!stable) {
            ++t.unstable;
            if (rc.status == 0) t.unstable_but_passed.push_back("load case of the cut pile: " + where);
            if (row < rows.size() && std::fabs(rows[row][0] - Lt) <= 1e-6 * L0)
                t.unstable_but_passed.push_back("series row of an unstable length: " + where);
            ended = true;
            break;
        }
        if (rc.status == -500 || rc.status >= 200)
            t.stable_but_stopped.push_back("status " + std::to_string(rc.status) + " of the cut pile: " + where);
        if (r.status != 0) continue;  // the run stopped: no series to check
        if (row >= rows.size() || std::fabs(rows[row][0] - Lt) > 1e-6 * L0 + Half_E_Print_Unit(Lt)) {
            if (left_out) t.stable_but_stopped.push_back("stable length left out of the series: " + where);
            else t.other_faults.push_back(where + ": a stable length has no series row");
            continue;
        }
        const std::vector<double>& f = rows[row++];
        if (f.size() < 4) {
            t.other_faults.push_back(where + ": short series row");
            continue;
        }
        Exact_Pile_Solution s;
        if (!Solve_Exact_Pile(p, s)) {
            t.other_faults.push_back(where + ": the exact system is singular");
            continue;
        }
        ++t.checked_piles;
        const Exact_Scales c = Scales_Of(p, s);
        int node = 0;
        Measure_Printed(t, where, "series length", p.N, f[0], p.h * (p.N - 1), Quad(L0), Half_E_Print_Unit(f[0]));
        Measure_Printed(t, where, "series deflection", 1, f[1], s.y(1), c.y, Half_E_Print_Unit(f[1]));
        const Quad M = Largest_Match(s.M, p.N, f[2], c.M, false, node);
        Measure_Printed(t, where, "series moment", node, f[2], M, c.M, Half_E_Print_Unit(f[2]));
        const Quad V = Largest_Match(s.V, p.N, f[3], c.V, false, node);
        Measure_Printed(t, where, "series shear", node, f[3], V, c.V, Half_E_Print_Unit(f[3]));
    }
    if (r.status == -500 || r.status >= 200) {
        if (first_stable) t.stable_but_stopped.push_back("status " + std::to_string(r.status) + ": " + pile);
    } else if (r.status == 0) {
        if (row < rows.size())
            t.other_faults.push_back(pile + ": " + std::to_string(rows.size() - row) + " series rows beyond the stable lengths");
        // The series leaves the node arrays of its last length: the equations
        // of the cut pile are the series' own.
        if (last_problem.N > 0 && Equations_Differ(series_last, last_problem) > 1e-8)
            t.other_faults.push_back(pile + ": the cut pile's equations differ from the series' last length by " +
                                     num(Equations_Differ(series_last, last_problem)));
    }
    (void)ended;
    failed = Added_Since(t, marks);
}

std::string Analysis_File_Name(const char* prefix, std::uint64_t seed, const Pile_Draw& draw) {
    return std::string(prefix) + "seed" + std::to_string(seed) + "_" + draw.File_Name();
}

// The series piles: the random piles of the load-case sweep with the series
// asked for, a third of them with the ground surface below the head.
constexpr std::uint64_t Series_Seed = 20240611;

Pile_Draw Series_Pile(int index, double& share) {
    Pile_Draw draw = Random_Pile(Series_Seed, index);
    draw.series = true;
    draw.increments = std::min(draw.increments, 200);  // each length is a run of its own
    share = draw.axial > 0 ? draw.axial : 0.0;
    return draw;
}

}  // namespace

TEST_F(ExactSweep, DeflectionAgainstPileLengthRowsAreTheExactSolutionsOfTheCutPiles) {
    Temp_Dir dir;
    const int piles = Analysis_Sweep_Size(40, 5);
    const std::string save_dir = Save_Dir();
    int saved = 0;
    Sweep_Tally t;
    for (int i = 1; i <= piles; ++i) {
        double share = 0;
        Pile_Draw draw = Series_Pile(i, share);
        if (share > 0 && !Set_Compression(draw, share, draw.bc, draw.axial)) {
            t.other_faults.push_back("stopped without thrust: " + draw.Describe());
            continue;
        }
        bool failed = false;
        Check_Series_Pile(t, draw, failed);
        if (failed) Save_Input(save_dir, saved, Analysis_File_Name("series_", Series_Seed, draw), draw.Input());
    }
    std::printf("deflection against pile length (piles = runs with the series; checked = rows):\n");
    Print_Report(t);
    Expect_Clean_Sweep(t, "lengths");
}

// ---- Pile-head stiffness matrix and pushover ---------------------------------

namespace {

// The equations of a case or step of a linear pile: the node arrays the
// analysis left (its last case or step), the head condition and thrust of
// the case or step, the linear tip springs.
Exact_Pile_Problem With_Head(Exact_Pile_Problem p, int bc, double v1, double v2, double thrust) {
    p.bc = bc;
    p.P = thrust;
    p.y_head = p.V_head = p.M_head = p.S_head = p.kr_head = 0;
    switch (bc) {
    case 1: p.V_head = v1; p.M_head = v2; break;
    case 2: p.V_head = v1; p.S_head = v2; break;
    case 3: p.V_head = v1; p.kr_head = v2; break;
    case 4: p.y_head = v1; p.M_head = v2; break;
    default: p.y_head = v1; p.S_head = v2; break;
    }
    return p;
}

// Whether the run placed the nodes of the pile; a fault when it stopped
// before.
bool Nodes_Placed(Sweep_Tally& t, const std::string& pile, const Run_Result& r, int increments) {
    if (zolva::Num_Nodes == increments + 1) return true;
    t.other_faults.push_back(pile + ": status " + std::to_string(r.status) + " before the nodes were placed");
    return false;
}

// Sorts a run by whether every solve it made is stable: an unstable one
// must stop, a stable one must not stop at -500 or beyond 200. True when the
// run passed, stable, and its records are to be checked.
bool Passed_As_Stable(Sweep_Tally& t, const std::string& pile, const Run_Result& r, bool all_stable) {
    if (!all_stable) {
        ++t.unstable;
        if (r.status == 0) t.unstable_but_passed.push_back(pile);
        return false;
    }
    if (r.status == -500 || r.status >= 200) {
        t.stable_but_stopped.push_back("status " + std::to_string(r.status) + ": " + pile);
        return false;
    }
    return r.status == 0;
}

// Value k of n spread up to X: logarithmic (0) or arithmetic (1).
double Spread(double X, int k, int n, int distribution) {
    if (distribution == 1) return k * X / n;
    if (n == 1) return X;
    const double X1 = X / n;
    return X1 + (X - X1) * std::log(double(k)) / std::log(double(n));
}

constexpr std::uint64_t Kmatrix_Seed = 20240612, Pushover_Seed = 20240613;

struct Kmatrix_Draw {
    int n = 1, distribution = 0;
    double y = 0, theta = 0;
};

Pile_Draw Kmatrix_Pile(int index, Kmatrix_Draw& k, double& share) {
    Pile_Draw draw = Random_Pile(Kmatrix_Seed, index);
    Random r(Kmatrix_Seed * 7 + std::uint64_t(index));
    k.n = r.integer(1, 5);
    k.distribution = r.integer(0, 1);
    k.y = r.sign() * r.log_uniform(1e-4, 1.0);
    k.theta = r.sign() * r.log_uniform(1e-6, 1e-2);
    draw.options_extra = "ComputeKmatrix YES\n";
    draw.blocks_extra = "FOUNDATION STIFFNESS\n2\n" + std::to_string(k.n) + "\n" + std::to_string(k.distribution) +
                        "\n" + num(k.y) + "\n" + num(k.theta) + "\n";
    k.y = std::strtod(num(k.y).c_str(), nullptr);
    k.theta = std::strtod(num(k.theta).c_str(), nullptr);
    share = draw.axial > 0 ? draw.axial : 0.0;
    return draw;
}

// Runs the drawn pile (counted in the tally) and reads the equations of its
// last solve; false (with the fault recorded) where the run stopped before
// its nodes were placed.
bool Run_And_Read(Sweep_Tally& t, const Pile_Draw& draw, const std::string& pile, Run_Result& r,
                  Exact_Pile_Problem& base) {
    r = Run_Counted(t, draw.Input());
    if (!Nodes_Placed(t, pile, r, draw.increments)) return false;
    base = Problem_Of_Last_Solve();
    return true;
}

// The stiffness cases of method 2: n cases of head deflection y_k at zero
// slope, n of slope theta_k at zero deflection. Checks the Line 15 records
// (V, M, K22, K23, K32, K33, ytop, theta in E15.7).
void Check_Kmatrix_Pile(Sweep_Tally& t, const Pile_Draw& draw, const Kmatrix_Draw& k, bool& failed) {
    using namespace zolva;
    const Tally_Marks marks = Marks_Of(t);
    const std::string pile = draw.Describe();
    Run_Result r;
    Exact_Pile_Problem base;
    failed = !Run_And_Read(t, draw, pile, r, base);
    if (failed) return;
    const double P = draw.axial;
    // The load case and every stiffness case must be stable for the run to pass.
    bool all_stable = Stable(With_Head(base, draw.bc, draw.value1, draw.value2, P));
    const int n = k.n;
    std::vector<Exact_Pile_Problem> cases;
    for (int c = 1; c <= 2 * n; ++c) {
        const double y = c <= n ? Spread(k.y, c, n, k.distribution) : 0.0;
        const double theta = c <= n ? 0.0 : Spread(k.theta, c - n, n, k.distribution);
        cases.push_back(With_Head(base, 5, y, theta, P));
        all_stable = all_stable && Stable(cases.back());
    }
    if (Passed_As_Stable(t, pile, r, all_stable)) {
        const auto rows = Plot_Records(r.plot, "Line 15:");
        if (int(rows.size()) != n) {
            t.other_faults.push_back(pile + ": " + std::to_string(rows.size()) + " Line 15 records for " +
                                     std::to_string(n) + " points");
        } else {
            ++t.checked_piles;
            for (int j = 1; j <= n; ++j) {
                Exact_Pile_Solution a, b;  // deflection case j, rotation case n + j
                if (!Solve_Exact_Pile(cases[std::size_t(j - 1)], a) || !Solve_Exact_Pile(cases[std::size_t(n + j - 1)], b)) {
                    t.other_faults.push_back(pile + ": singular stiffness case");
                    break;
                }
                const Exact_Scales ca = Scales_Of(cases[std::size_t(j - 1)], a);
                const Exact_Scales cb = Scales_Of(cases[std::size_t(n + j - 1)], b);
                const Quad y = a.y(1), theta = b.S[1];
                const std::vector<double>& f = rows[std::size_t(j - 1)];
                auto m = [&](const char* name, int i, Quad exact, Quad scale) {
                    Measure_Printed(t, pile, name, j, f[std::size_t(i)], exact, scale, Half_E_Print_Unit(f[std::size_t(i)]));
                };
                m("K V", 0, Quad_Abs(a.V[1]), ca.V);
                m("K M", 1, Quad_Abs(b.M[1]), cb.M);
                m("K22", 2, Quad_Abs(a.V[1] / y), ca.V / Quad_Abs(y));
                m("K23", 3, Quad_Abs(b.V[1] / theta), cb.V / Quad_Abs(theta));
                m("K32", 4, Quad_Abs(a.M[1] / y), ca.M / Quad_Abs(y));
                m("K33", 5, Quad_Abs(b.M[1] / theta), cb.M / Quad_Abs(theta));
                m("K ytop", 6, Quad_Abs(y), ca.y);
                m("K theta", 7, Quad_Abs(theta), cb.S);
            }
        }
    }
    failed = Added_Since(t, marks);
}

struct Pushover_Draw {
    int fixity = 0, type = 0, n = 1, distribution = 0;
    double D1 = 0, D2 = 0;  // maximum and minimum
    std::vector<double> user;
    double thrust = 0;
};

Pile_Draw Pushover_Pile(int index, Pushover_Draw& po, double& share) {
    Pile_Draw draw = Random_Pile(Pushover_Seed, index);
    Random r(Pushover_Seed * 7 + std::uint64_t(index));
    draw.axial = 0;
    po.fixity = r.integer(0, 2);
    po.type = r.integer(0, 2);
    po.n = r.integer(1, 4);
    po.distribution = r.integer(0, 1);
    po.D1 = r.log_uniform(1e-3, 2.0);
    po.D2 = po.D1 * r.uniform(0.01, 0.9);
    po.user.clear();
    for (int i = 0; i < po.n; ++i) po.user.push_back(r.sign() * r.log_uniform(1e-4, 2.0));
    const double a = r.u01();
    share = a < 0.4 ? 0.0 : a < 0.7 ? r.uniform(0.05, 0.9) : 0.0;
    po.thrust = a >= 0.7 ? -r.log_uniform(1.0, 1e6) : 0.0;
    return draw;
}

void Set_Pushover_Block(Pile_Draw& draw, Pushover_Draw& po) {
    std::ostringstream b;
    b << "PILE PUSHOVER ANALYSIS  DATA\n" << po.fixity << "\n" << po.type << "\n" << po.n << "\n";
    if (po.type < 2) b << num(po.D1) << "\n" << num(po.D2) << "\n" << po.distribution << "\n";
    else
        for (double d : po.user) b << num(d) << "\n";
    b << num(po.thrust) << "\n";
    draw.options_extra = "ComputePushover YES\n";
    draw.blocks_extra = b.str();
    po.D1 = std::strtod(num(po.D1).c_str(), nullptr);
    po.D2 = std::strtod(num(po.D2).c_str(), nullptr);
    for (double& d : po.user) d = std::strtod(num(d).c_str(), nullptr);
    po.thrust = std::strtod(num(po.thrust).c_str(), nullptr);
}

// The pushover steps: every node record of every step (Line 10po) and the
// step records (Line 17: head deflection, head shear, largest moment and
// shear in ES15.7) against the exact solution of the step.
void Check_Pushover_Pile(Sweep_Tally& t, const Pile_Draw& draw, const Pushover_Draw& po, bool& failed) {
    using namespace zolva;
    const Tally_Marks marks = Marks_Of(t);
    const std::string pile = draw.Describe();
    Run_Result r;
    Exact_Pile_Problem base;
    failed = !Run_And_Read(t, draw, pile, r, base);
    if (failed) return;
    const int n = po.n, m = po.fixity == 2 ? 2 * n : n;
    bool all_stable = Stable(With_Head(base, draw.bc, draw.value1, draw.value2, draw.axial));
    std::vector<Exact_Pile_Problem> steps;
    for (int s = 1; s <= m; ++s) {
        const int i = s > n ? s - n : s;
        double D = 0;
        if (po.type == 0) D = i == 1 ? po.D2 : po.D2 + (po.D1 - po.D2) * std::log(double(i)) / std::log(double(n));
        else if (po.type == 1) D = n == 1 ? po.D2 : po.D2 + (i - 1) * (po.D1 - po.D2) / (n - 1);
        else D = po.user[std::size_t(i - 1)];
        if (po.type != 2 && po.distribution == 1) D = -D;
        const int bc = po.fixity == 1 || s > n ? 5 : 4;
        steps.push_back(With_Head(base, bc, D, 0.0, po.thrust));
        all_stable = all_stable && Stable(steps.back());
    }
    if (Passed_As_Stable(t, pile, r, all_stable)) {
        const auto nodes = Plot_Records(r.plot, "Line 10po(");
        const auto heads = Plot_Records(r.plot, "Line 17:");
        if (nodes.size() != std::size_t(m) * std::size_t(base.N) || int(heads.size()) != m) {
            t.other_faults.push_back(pile + ": " + std::to_string(nodes.size()) + " node and " +
                                     std::to_string(heads.size()) + " step records for " + std::to_string(m) + " steps");
        } else {
            ++t.checked_piles;
            for (int s = 1; s <= m; ++s) {
                const Exact_Pile_Problem& p = steps[std::size_t(s - 1)];
                Exact_Pile_Solution x;
                if (!Solve_Exact_Pile(p, x)) {
                    t.other_faults.push_back(pile + ": singular pushover step");
                    break;
                }
                const std::string where = pile + " [step " + std::to_string(s) + "]";
                Check_Node_Records(t, where, "pushover", p, x, nodes, std::size_t(s - 1) * std::size_t(p.N));
                const Exact_Scales c = Scales_Of(p, x);
                const std::vector<double>& f = heads[std::size_t(s - 1)];
                if (f.size() < 8) {
                    t.other_faults.push_back(where + ": short Line 17");
                    continue;
                }
                int node = 0;
                Measure(t, where, "pushover head y", 1, f[2], x.y(1), c.y, true);
                Measure(t, where, "pushover head V", 1, f[3], x.V[1], c.V, true);
                const Quad M = Largest_Match(x.M, p.N, f[4], c.M, true, node);
                Measure(t, where, "pushover max M", node, f[4], M, c.M, true);
                const Quad V = Largest_Match(x.V, p.N, f[5], c.V, true, node);
                Measure(t, where, "pushover max V", node, f[5], V, c.V, true);
            }
        }
    }
    failed = Added_Since(t, marks);
}

}  // namespace

TEST_F(ExactSweep, StiffnessMatrixRecordsAreTheExactSolutionsOfTheirCases) {
    Temp_Dir dir;
    const int piles = Analysis_Sweep_Size(150, 15);
    const std::string save_dir = Save_Dir();
    int saved = 0;
    Sweep_Tally t;
    for (int i = 1; i <= piles; ++i) {
        Kmatrix_Draw k;
        double share = 0;
        Pile_Draw draw = Kmatrix_Pile(i, k, share);
        if (share > 0 && !Set_Compression(draw, share, draw.bc, draw.axial)) {
            t.other_faults.push_back("stopped without thrust: " + draw.Describe());
            continue;
        }
        bool failed = false;
        Check_Kmatrix_Pile(t, draw, k, failed);
        if (failed) Save_Input(save_dir, saved, Analysis_File_Name("kmatrix_", Kmatrix_Seed, draw), draw.Input());
    }
    std::printf("pile-head stiffness matrix:\n");
    Print_Report(t);
    Expect_Clean_Sweep(t, "piles");
}

TEST_F(ExactSweep, PushoverRecordsAreTheExactSolutionsOfTheirSteps) {
    Temp_Dir dir;
    const int piles = Analysis_Sweep_Size(150, 15);
    const std::string save_dir = Save_Dir();
    int saved = 0;
    Sweep_Tally t;
    for (int i = 1; i <= piles; ++i) {
        Pushover_Draw po;
        double share = 0;
        Pile_Draw draw = Pushover_Pile(i, po, share);
        // Compression: a share of the buckling load of the pinned head (the
        // free-head steps), the least of the two head conditions.
        if (share > 0 && !Set_Compression(draw, share, 4, po.thrust)) {
            t.other_faults.push_back("stopped without thrust: " + draw.Describe());
            continue;
        }
        Set_Pushover_Block(draw, po);
        bool failed = false;
        Check_Pushover_Pile(t, draw, po, failed);
        if (failed) Save_Input(save_dir, saved, Analysis_File_Name("pushover_", Pushover_Seed, draw), draw.Input());
    }
    std::printf("pushover:\n");
    Print_Report(t);
    Expect_Clean_Sweep(t, "piles");
}

// ---- Tip curves of every shape ----------------------------------------------

namespace {

using Curve = std::vector<std::pair<double, double>>;

// The force of the curve at the signed displacement d: linear interpolation
// on the first point whose displacement is >= |d|, the last force beyond the
// last point, odd in d.
Quad Curve_Force(const Curve& c, Quad d, Quad& slope) {
    const Quad v = Quad_Abs(d);
    slope = 0;
    Quad f = c.back().second;
    for (std::size_t j = 1; j < c.size(); ++j) {
        if (Quad(c[j].first) >= v) {
            const Quad dx = Quad(c[j].first) - Quad(c[j - 1].first);
            if (dx == 0) {
                f = c[j].second;
            } else {
                slope = (Quad(c[j].second) - Quad(c[j - 1].second)) / dx;
                f = Quad(c[j - 1].second) + slope * (v - Quad(c[j - 1].first));
            }
            break;
        }
    }
    return d < 0 ? -f : f;
}

// Whether the force f at the displacement d lies on the curve's graph
// (its segments, its steps, and the hold at rest of a curve that starts
// with a force), within tol_d in displacement and tol_f in force. held: the
// point lies on a step or the hold (the tip held at a displacement).
bool On_Curve(const Curve& c, Quad d, Quad f, Quad tol_d, Quad tol_f, bool& held) {
    held = false;
    // The hold at rest: d = 0, |f| up to the force at zero.
    const Quad f0 = Quad(c.front().second);
    if (Quad_Abs(d) <= tol_d && Quad_Abs(f) <= Quad_Abs(f0) + tol_f && f0 != 0) {
        held = true;
        return true;
    }
    const Quad v = Quad_Abs(d), g = d < 0 ? -f : f;  // the point mirrored to d >= 0
    for (std::size_t j = 1; j < c.size(); ++j) {
        const Quad x1 = c[j - 1].first, x2 = c[j].first, y1 = c[j - 1].second, y2 = c[j].second;
        if (x2 == x1) {  // a step
            if (Quad_Abs(v - x1) <= tol_d && g >= std::min(y1, y2) - tol_f && g <= std::max(y1, y2) + tol_f) {
                held = true;
                return true;
            }
            continue;
        }
        if (v < x1 - tol_d || v > x2 + tol_d) continue;
        const Quad s = (y2 - y1) / (x2 - x1);
        const Quad vc = v < x1 ? x1 : v > x2 ? x2 : v;
        if (Quad_Abs(g - (y1 + s * (vc - x1))) <= tol_f + Quad_Abs(s) * tol_d) return true;
    }
    // Beyond the last point the last force holds.
    return v >= Quad(c.back().first) - tol_d && Quad_Abs(g - Quad(c.back().second)) <= tol_f;
}

// A curve of shape 0..4 over displacements of about `reach` and forces of
// about `stiffness` x `reach`: rising, starting with a force, rising to a
// plateau, a peak that drops, a near step.
Curve Random_Curve(Random& r, int shape, double reach, double stiffness) {
    Curve c;
    const int points = r.integer(2, 5);
    double x = 0, f = shape == 1 ? stiffness * reach * r.uniform(0.05, 1.0) : 0.0;
    c.push_back({0.0, f});
    for (int j = 1; j < points; ++j) {
        const double dx = reach * r.log_uniform(0.05, 2.0);
        double df = stiffness * dx * r.log_uniform(0.1, 2.0);
        if (shape == 2 && j == points - 1) df = 0;                        // plateau
        if (shape == 3 && j >= 2) df = -stiffness * dx * r.uniform(0.05, 0.8);  // the peak drops
        if (shape == 4 && j == 1) {  // a near step (the input takes no step), then on
            c.push_back({x + dx, f + df * 0.5});
            x += dx;
            f += df * 0.5;
            c.push_back({x + dx * 1e-4, f + df});
            x += dx * 1e-4;
            f += df;
            continue;
        }
        x += dx;
        f = std::max(0.0, f + df);
        c.push_back({x, f});
    }
    for (auto& [a, b] : c) {
        a = std::strtod(num(a).c_str(), nullptr);
        b = std::strtod(num(b).c_str(), nullptr);
    }
    return c;
}

constexpr std::uint64_t Tip_Seed = 20240614;

// A random pile with a tip shear curve, a tip moment curve or both, scaled
// to the tip deflection and rotation of the pile without them.
bool Tip_Curve_Pile(int index, Pile_Draw& draw) {
    using namespace zolva;
    draw = Random_Pile(Tip_Seed, index);
    Random r(Tip_Seed * 7 + std::uint64_t(index));
    if (draw.axial > 0) draw.axial = 0;
    draw.tip_shear = draw.tip_moment = false;
    const Run_Result r0 = Run_Input(draw.Input());
    if (r0.status != 0) return false;
    const Exact_Pile_Problem p = Problem_Of_Last_Solve();
    Exact_Pile_Solution s;
    if (!Solve_Exact_Pile(p, s)) return false;
    const int N = p.N;
    const double y_tip = std::fabs(double(s.y(N))), t_tip = std::fabs(double((s.y(N - 1) - s.y(N)) / p.h));
    const Exact_Scales c = Scales_Of(p, s);
    const double EI = double(p.R[std::size_t(N)]), L = double(p.h * (N - 1));
    const int which = r.integer(0, 2);
    draw.tip_shear = which != 1;
    draw.tip_moment = which != 0;
    if (draw.tip_shear) {
        const double reach = std::max(y_tip, 1e-3 * double(c.y)) * r.log_uniform(0.05, 3.0);
        draw.shear_curve = Random_Curve(r, r.integer(0, 4), reach, EI / (L * L * L) * r.log_uniform(1e-2, 1e3));
    }
    if (draw.tip_moment) {
        const double reach = std::max(t_tip, 1e-3 * double(c.S)) * r.log_uniform(0.05, 3.0);
        draw.moment_curve = Random_Curve(r, r.integer(0, 4), reach, EI / L * r.log_uniform(1e-2, 1e3));
    }
    return true;
}

// Checks the tip of the exact solution of the last solve: the tip forces on
// their curves at the tip deflection and rotation, and the tip stable there
// (the pile's stiffness at its tip with the curves' slopes positive).
void Check_Tip_On_Curves(Sweep_Tally& t, const Pile_Draw& draw, std::vector<std::string>& off_curve,
                         std::vector<std::string>& unstable_pair) {
    const std::string pile = draw.Describe();
    const Exact_Pile_Problem p = Problem_Of_Last_Solve();
    Exact_Pile_Solution s;
    if (!Solve_Exact_Pile(p, s)) return;
    const int N = p.N;
    const Exact_Scales c = Scales_Of(p, s);
    const Quad y = s.y(N), rot = (s.y(N - 1) - s.y(N)) / p.h;
    const Quad V = p.kV * y + p.Vc, M = p.kM * rot + p.Mc;
    bool held_V = false, held_M = false;
    Quad sV = 0, sM = 0;
    auto check = [&](const char* what, const Curve& curve, Quad d, Quad f, Quad d_scale, Quad f_scale, bool& held,
                     Quad& slope) {
        ++t.figures;
        const Quad tol_d = 1e-6 * d_scale, tol_f = 1e-6 * f_scale;
        Curve_Force(curve, d, slope);
        if (!On_Curve(curve, d, f, tol_d, tol_f, held)) {
            Quad sl;
            off_curve.push_back(std::string(what) + " off its curve: displacement " + Quad_Text(d) + ", force " +
                                Quad_Text(f) + ", curve force there " + Quad_Text(Curve_Force(curve, d, sl)) + "; " +
                                pile);
        }
    };
    if (draw.tip_shear) check("tip shear", draw.shear_curve, y, V, c.y, std::max(c.V, Quad_Abs(V)), held_V, sV);
    else if (p.kV != 0 || p.Vc != 0) off_curve.push_back("a tip shear without a curve: " + pile);
    if (draw.tip_moment) check("tip moment", draw.moment_curve, rot, M, c.S, std::max(c.M, Quad_Abs(M)), held_M, sM);
    else if (p.kM != 0 || p.Mc != 0) off_curve.push_back("a tip moment without a curve: " + pile);
    // The pile's compliance at its tip without springs: the tip deflection
    // and rotation per unit tip shear and moment.
    Exact_Pile_Problem q = p;
    q.kV = q.kM = q.Vc = q.Mc = 0;
    Exact_Pile_Solution s0, sv, sm;
    q.Q.assign(q.Q.size(), 0);
    q.y_head = q.V_head = q.M_head = q.S_head = 0;
    Solve_Exact_Pile(q, s0);
    q.Vc = 1;
    Solve_Exact_Pile(q, sv);
    q.Vc = 0;
    q.Mc = 1;
    Solve_Exact_Pile(q, sm);
    auto tip = [&](const Exact_Pile_Solution& x, Quad& dy, Quad& dt) {
        dy = x.y(N);
        dt = (x.y(N - 1) - x.y(N)) / p.h;
    };
    Quad yV, tV, yM, tM;
    tip(sv, yV, tV);
    tip(sm, yM, tM);
    const Quad det = yV * tM - yM * tV;
    if (det == 0) return;
    const Quad K11 = -tM / det, K12 = yM / det, K21 = tV / det, K22 = -yV / det;
    const Quad T11 = K11 + sV, T22 = K22 + sM;
    bool stable = true;
    const bool free_V = draw.tip_shear && !held_V, free_M = draw.tip_moment && !held_M;
    // A tip without a moment curve turns freely (its stiffness against
    // deflection is 1 / the deflection per unit shear), one held at rest on
    // its curve does not (the stiffness with the rotation held); alike for
    // the shear.
    if (free_V && free_M) stable = T11 > 0 && T11 * T22 - K12 * K21 > 0;
    else if (free_V) stable = draw.tip_moment ? T11 > 0 : sV - 1 / yV > 0;
    else if (free_M) stable = draw.tip_shear ? T22 > 0 : sM - 1 / tM > 0;
    if (!stable)
        unstable_pair.push_back("tip unstable where the engine put it (y " + Quad_Text(y) + ", rotation " +
                                Quad_Text(rot) + "): " + pile);
}

}  // namespace

TEST_F(ExactSweep, TipCurvesOfEveryShapeHoldTheTipOnThemInTheExactSolution) {
    Temp_Dir dir;
    const int piles = Analysis_Sweep_Size(300, 30);
    const std::string save_dir = Save_Dir();
    int saved = 0;
    Sweep_Tally t;
    std::vector<std::string> off_curve, unstable_pair;
    for (int i = 1; i <= piles; ++i) {
        Pile_Draw draw;
        if (!Tip_Curve_Pile(i, draw)) continue;
        const std::string input = draw.Input();
        const Run_Result r = Run_Counted(t, input);
        const std::size_t before = t.failures.size() + t.other_faults.size() + off_curve.size() + unstable_pair.size() +
                                   t.stable_but_stopped.size();
        if (zolva::Num_Nodes != draw.increments + 1) {
            t.other_faults.push_back("no nodes: " + draw.Describe());
        } else if (r.status == -500 || r.status >= 200) {
            // The pile is linear and without thrust in compression: it
            // stands on its curves somewhere.
            t.stable_but_stopped.push_back("status " + std::to_string(r.status) + ": " + draw.Describe());
        } else if (r.status == 0) {
            ++t.checked_piles;
            Check_Run(t, r, draw.Describe());
            Check_Tip_On_Curves(t, draw, off_curve, unstable_pair);
        }
        const std::size_t after = t.failures.size() + t.other_faults.size() + off_curve.size() + unstable_pair.size() +
                                  t.stable_but_stopped.size();
        if (after > before) Save_Input(save_dir, saved, Analysis_File_Name("tipcurve_", Tip_Seed, draw), input);
    }
    std::printf("tip curves:\n");
    Print_Report(t);
    for (const std::string& s : off_curve) std::printf("  OFF CURVE: %s\n", s.c_str());
    for (const std::string& s : unstable_pair) std::printf("  UNSTABLE PAIR: %s\n", s.c_str());
    EXPECT_TRUE(t.failures.empty()) << t.failures.size() << " figures beyond tolerance";
    EXPECT_TRUE(t.stable_but_stopped.empty()) << t.stable_but_stopped.size() << " piles stopped";
    EXPECT_TRUE(t.other_faults.empty()) << t.other_faults.size() << " other faults";
    EXPECT_TRUE(off_curve.empty()) << off_curve.size() << " tip forces off their curves";
    EXPECT_TRUE(unstable_pair.empty()) << unstable_pair.size() << " tips held where they are unstable";
}

// The inputs of tip-curve piles the sweep found failing, kept as fixtures:
// each must print the exact solution of its equations with its tip forces on
// their curves, at a tip that is stable there.
TEST_F(ExactSweep, KeptTipCurvePilesHoldTheirTipOnTheCurves) {
    const std::filesystem::path folder = std::filesystem::path(ZOLVA_SOURCE_DIR) / "tests/fixtures/exact_sweep";
    std::vector<std::filesystem::path> files;
    if (std::filesystem::exists(folder))
        for (const auto& e : std::filesystem::directory_iterator(folder))
            if (e.path().filename().string().rfind("tipcurve_", 0) == 0) files.push_back(e.path());
    if (files.empty()) GTEST_SKIP() << "no kept tip-curve piles";
    std::sort(files.begin(), files.end());
    Temp_Dir dir;
    for (const auto& f : files) {
        const std::string name = f.filename().string();
        const Run_Result r = Run_Input(Read_File(f.string()));
        ASSERT_EQ(r.status, 0) << name << "\n" << r.log;
        // The curves as the run read them.
        Pile_Draw draw;
        draw.index = 0;
        draw.tip_shear = zolva::b_UseTipShear && zolva::i_Num_Tip_Shear_Points > 0;
        draw.tip_moment = zolva::b_UseTipMoment && zolva::i_Num_Tip_Moment_Points > 0;
        for (int j = 1; draw.tip_shear && j <= zolva::i_Num_Tip_Shear_Points; ++j)
            draw.shear_curve.push_back({zolva::Tip_Shear_Disp(j), zolva::Tip_Shear_Force(j)});
        for (int j = 1; draw.tip_moment && j <= zolva::i_Num_Tip_Moment_Points; ++j)
            draw.moment_curve.push_back({zolva::Tip_Moment_Rotation(j), zolva::Tip_Moment_Value(j)});
        Sweep_Tally t;
        std::vector<std::string> off_curve, unstable_pair;
        Check_Run(t, r, name);
        Check_Tip_On_Curves(t, draw, off_curve, unstable_pair);
        if (!t.failures.empty() || !t.other_faults.empty()) Print_Report(t);
        for (const std::string& s : off_curve) std::printf("  OFF CURVE: %s\n", s.c_str());
        for (const std::string& s : unstable_pair) std::printf("  UNSTABLE PAIR: %s\n", s.c_str());
        EXPECT_TRUE(t.failures.empty()) << name << ": " << t.failures.size() << " figures beyond tolerance";
        EXPECT_TRUE(t.other_faults.empty()) << name;
        EXPECT_TRUE(off_curve.empty()) << name << ": tip forces off their curves";
        EXPECT_TRUE(unstable_pair.empty()) << name << ": tip held where it is unstable";
    }
}
