// Benchmark of whole runs: a steel pipe pile of 500 increments with 100
// pile-head load cases, in a nonlinear soil (soft clay) and in a soil that
// keeps its starting modulus, run through RUR in a temporary folder. Prints
// for each run the converged cases and the time per load case and per
// iteration of the whole run (iterations counted from the run-message file),
// then the time per iteration of the load-case analysis alone, with no output
// written; then the time of one linear solve of 501 nodes and each run's time
// per iteration as a multiple of it.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "engine/analysis_setup.h"
#include "engine/solver.h"
#include "zolva.h"

namespace {

constexpr int Cases = 100;
constexpr int Increments = 500;

enum class Pile_Kind { Elastic, Elastic_Plastic_Sections, Drilled_Shaft_Sections };

// The benchmark pile, 60 ft long: a 24 in steel pipe of one elastic section,
// or 20 elastic-plastic sections of 3 ft (plastic moment 9.9e6 in-lb, so the
// larger loads form plastic hinges), or a 36 in reinforced concrete drilled
// shaft of 20 sections of 3 ft whose load cases carry 100 distinct axial
// thrusts, so the moment-curvature analysis builds 2000 curves.
std::string Input(int soil_code, Pile_Kind kind = Pile_Kind::Elastic) {
    const bool many_sections = kind == Pile_Kind::Elastic_Plastic_Sections;
    const bool shafts = kind == Pile_Kind::Drilled_Shaft_Sections;
    std::ostringstream in;
    in << "ZOLVAP11\nTITLE\nBenchmark pile\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly NO\nLoading STATIC\n"
       << "NumberPileIncrements\n" << Increments << "\nIterationsLimit\n200\nMaxDeflectionLimit\n100\n"
       << "ConvergenceTolerance\n0.00001\nPrintSummaryOnly NO\n1\nEND OPTIONS\n";
    if (shafts) {
        in << "SECTIONS\n20\n";
        for (int k = 1; k <= 20; ++k)
            in << k << "\n1\n3\n0\n36\n4000\n0.75\nUse default concrete tensile strength\n"
               << "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
               << "Rebar in circle\n60000\n29000000\n8\n1\n0\n1.128\n1.0\n3\n0\nUnconfined Section\n"
               << "Do not Compute ElastoPlastic Moment Curvature\nAdjust Softening of Moment Curvature\n";
    } else if (many_sections) {
        in << "SECTIONS\n20\n";
        for (int k = 1; k <= 20; ++k)
            in << k << "\n12\n3\n0\n0\n3\n29000000\n9.9e6\n9.9e6\n24\n24\n0.5\n0.5\n36.9137\n36.9137\n2549.35\n2549.35\n";
    } else {
        in << "SECTIONS\n1\n1\n11\n60\n3\n29000000\n24\n24\n0.5\n0.5\n36.9137\n36.9137\n2549.35\n2549.35\n";
    }
    in << "SOIL LAYERS\n1\n" << soil_code << " 0 70\n";
    if (soil_code != 18) in << "50 400 0.02\n50 1000 0.02\n";  // a frozen layer has no property lines
    in
       << "LOADING\n" << Cases << "\n";
    for (int n = 1; n <= Cases; ++n) {
        int type = n % 2 == 1 ? 1 : 2;
        in << n << " " << type << " " << 1000 * n << " 0 " << (shafts ? 1000 * n : 0) << " 1 1\n";
    }
    in << "END\n";
    return in.str();
}

std::string Read(const std::string& path) {
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (std::size_t p = text.find(part); p != std::string::npos; p = text.find(part, p + 1)) ++n;
    return n;
}

struct Run_Times {
    const char* name;
    double whole_per_iteration = 0;     // whole run (input, analysis, every output) per iteration, s
    double analysis_per_iteration = 0;  // the load-case iterations alone per iteration, s
};

// The load cases of the run just made, analysed again without writing
// anything: the engine's own iteration without its log and report lines
// (solve, convergence test, p-y moduli, stiffness update), from the set-up
// of each case's nodes and starting moduli. Returns the seconds; counts the
// iterations and the converged cases.
double Time_Analysis_Alone(int& iterations, int& converged) {
    using namespace zolva;
    iterations = converged = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (int n = 1; n <= Cases; ++n) {
        Clear_Trial_Maxima();
        Set_Head_Conditions_From_Case_Tables(n);
        const Analysis_Start start = Set_Up_Analysis(fn_Load_Rule_Of_Case(n));
        if (!start.ok) break;
        int k = 0, countdown = 0;
        const Pile_Iteration_Rules rules{true, true};
        const Pile_Iteration_End end = Iterate_Pile_Solution(k, countdown, start, rules);
        iterations += k > IterationsLimit ? IterationsLimit : k;
        if (end == Pile_Iteration_End::Converged) ++converged;
        if (i_Error_Code > 0) break;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

Run_Times Run_Case_Set(const char* name, int soil_code, Pile_Kind kind = Pile_Kind::Elastic) {
    std::ofstream("in.dat") << Input(soil_code, kind);
    std::ofstream("NAMES.DAT") << "in.dat\nout.report\nout.plot\nout.log\n";
    auto t0 = std::chrono::steady_clock::now();
    int status = RUR(11007, 1, 0);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::string log = Read("out.log");
    int iterations = Count(log, "\nIteration ");
    int converged = Count(log, "The convergence criteria have been met");
    Run_Times t{name};
    t.whole_per_iteration = iterations > 0 ? seconds / iterations : 0.0;
    std::printf("%-40s status %5d, %3d of %d cases converged, %5d iterations\n", name, status, converged, Cases,
                iterations);
    std::printf("  whole run (input, analysis, all outputs) %7.3f s; per load case %8.3f ms; per iteration %7.1f us\n",
                seconds, 1e3 * seconds / Cases, 1e6 * t.whole_per_iteration);
    const std::string mc = "Runtime in moment-curvature computations = ";
    std::size_t at = log.find(mc);
    if (at != std::string::npos)
        std::printf("    of which section tables %s s\n",
                    log.substr(at + mc.size(), log.find(' ', at + mc.size()) - at - mc.size()).c_str());

    int analysis_iterations = 0, analysis_converged = 0;
    const double analysis = Time_Analysis_Alone(analysis_iterations, analysis_converged);
    t.analysis_per_iteration = analysis_iterations > 0 ? analysis / analysis_iterations : 0.0;
    std::printf("  analysis alone, no output %7.3f s; %3d of %d cases converged, %5d iterations; per iteration %7.1f us\n",
                analysis, analysis_converged, Cases, analysis_iterations, 1e6 * t.analysis_per_iteration);
    return t;
}

double Time_Solve() {
    using namespace zolva;
    Num_Nodes = Increments + 1;
    rd_Increment_Length = 720.0 / Increments;
    for (int i = 1; i <= Num_Nodes; ++i) {
        X_Node(i) = (i - 1) * rd_Increment_Length;
        EI_Node(i) = 7.393e10;
        Es_Node(i) = 1200.0;
        Q_Node(i) = 0.0;
        Y_Node(i) = 0.0;
    }
    i_BC_Type = 1;
    rd_Vtop_Spec = 20000.0;
    rd_Mtop_Spec = 0.0;
    rd_Axial_Load = 0.0;
    b_UseTipShear = b_UseTipMoment = b_UseSideResistanceMoment = false;
    const int solves = 20000;
    auto t0 = std::chrono::steady_clock::now();
    for (int k = 1; k <= solves; ++k) {
        int kk = k;
        Solve_Pile_Difference_Equations(kk);
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("linear solve of %d nodes: %8.2f us per solve (y top %.5f in, error code %d)\n", Num_Nodes,
                1e6 * seconds / solves, Y_Node(1), i_Error_Code);
    return seconds / solves;
}

// The moment-curvature curves alone of the benchmark's drilled shaft (one
// section), bending properties only, for 100 thrusts spread over a span: in
// compression from 0 to 0.95 of the squash load 0.85 f'c (Ag - As) + Fy As,
// where the neutral axis of the first points lies far outside the section,
// and in tension from -0.95 of the tensile capacity Fy As to 0. Prints the
// time of each span and per curve.
void Time_Thrust_Spans() {
    const double diameter = 36.0, fc = 4000.0, fy = 60000.0, bars = 8.0, bar_area = 1.0;
    const double gross = 3.14159265358979 * diameter * diameter / 4.0, steel = bars * bar_area;
    const double squash = 0.85 * fc * (gross - steel) + fy * steel, tension = fy * steel;
    const struct { const char* name; double from, to; } spans[] = {
        {"compression 0 to 0.95 Pc", 0.0, 0.95 * squash}, {"tension -0.95 Tn to 0", -0.95 * tension, 0.0}};
    for (const auto& span : spans) {
        std::ostringstream in;
        in << "ZOLVAP11\nTITLE\nBenchmark shaft curves\n\n\n\n\nOPTIONS\nUnits USCS\nComputeEIOnly YES\n"
           << "Loading STATIC\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100\n"
           << "ConvergenceTolerance\n0.00001\nPrintSummaryOnly YES\n1\nEND OPTIONS\nSECTIONS\n1\n1\n1\n60\n0\n"
           << diameter << "\n" << fc << "\n0.75\nUse default concrete tensile strength\n"
           << "Use internal stress-strain curve for concrete\nRebar Arrangement Not Same As Section Above\n"
           << "Rebar in circle\n" << fy << "\n29000000\n" << bars << "\n1\n0\n1.128\n" << bar_area
           << "\n3\n0\nUnconfined Section\nDo not Compute ElastoPlastic Moment Curvature\n"
           << "Adjust Softening of Moment Curvature\nSOIL LAYERS\n1\n1 0 70\n50 400 0.02\n50 1000 0.02\n"
           << "AXIAL THRUST LOADING\n3\n" << Cases << "\n";
        for (int n = 0; n < Cases; ++n) {
            char line[64];
            std::snprintf(line, sizeof line, "%d %.6f\n", n + 1, span.from + (span.to - span.from) * n / (Cases - 1));
            in << line;
        }
        in << "END\n";
        std::ofstream("in.dat") << in.str();
        std::ofstream("NAMES.DAT") << "in.dat\nout.report\nout.plot\nout.log\n";
        auto t0 = std::chrono::steady_clock::now();
        const int status = RUR(11007, 1, 0);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        std::printf("36 in shaft, %d curves, %-26s status %5d: %7.3f s; per curve %7.3f ms\n", Cases, span.name,
                    status, seconds, 1e3 * seconds / Cases);
    }
}

// With "--write-inputs DIR": writes the benchmark's input files into DIR
// (bench_*.in) for output snapshots, and runs nothing.
int Write_Inputs(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "bench_soft_clay.in") << Input(1);
    std::ofstream(dir / "bench_frozen_soil.in") << Input(18);
    std::ofstream(dir / "bench_elastic_plastic_sections.in") << Input(1, Pile_Kind::Elastic_Plastic_Sections);
    std::ofstream(dir / "bench_drilled_shaft_sections.in") << Input(1, Pile_Kind::Drilled_Shaft_Sections);
    return 0;
}

// The temporary folder as the host takes it: the first of TMPDIR, TMP, TEMP
// and TEMPDIR that is set and not empty, else /tmp.
std::filesystem::path Temporary_Folder() {
    for (const char* name : {"TMPDIR", "TMP", "TEMP", "TEMPDIR"})
        if (const char* value = std::getenv(name); value && *value) return value;
    return "/tmp";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--write-inputs") return Write_Inputs(argv[2]);
    std::string templ = (Temporary_Folder() / "zolva-bench-XXXXXX").string();
    if (!mkdtemp(templ.data())) return 1;
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(templ);
    std::printf("%d increments, %d load cases per run\n", Increments, Cases);
    const Run_Times runs[] = {
        Run_Case_Set("soft clay (nonlinear soil):", 1),
        Run_Case_Set("frozen soil (starting modulus):", 18),
        Run_Case_Set("20 elastic-plastic sections, soft clay:", 1, Pile_Kind::Elastic_Plastic_Sections),
        Run_Case_Set("20 drilled-shaft sections, 100 thrusts:", 1, Pile_Kind::Drilled_Shaft_Sections),
    };
    Time_Thrust_Spans();
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(templ);
    const double solve = Time_Solve();
    // The measure of a whole run: its time per iteration in units of one plain
    // banded solve of 501 unknowns (at most 6 for the soft clay run).
    std::printf("time per iteration / time of one solve (whole run; analysis alone):\n");
    for (const Run_Times& t : runs)
        std::printf("  %-40s %6.1f; %6.1f\n", t.name, t.whole_per_iteration / solve, t.analysis_per_iteration / solve);
    return 0;
}
