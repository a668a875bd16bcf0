// Runs in one process are independent: each run's report, plot file and
// run-message file equal those of the same input run first in a fresh
// process, whatever ran before it (an SI run after a US run with soil
// movement, tip curves and printed p-y curves; a run after one that ended in
// an input error; a run after one with no load case; a massive-rock layer of
// an unknown rock type after one of a known type; a run whose first solve
// meets a small pivot of the head system after runs that solved, whose
// report shows the head solution of its own run, zeros, not theirs).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <cctype>
#include <string>
#include <vector>

#include "test_support.h"

using namespace zolva_test;
namespace fs = std::filesystem;

namespace {

// The examples and the run fixtures, by file name.
std::vector<fs::path> run_inputs() {
    std::vector<fs::path> inputs;
    for (const char* folder : {"/examples", "/tests/fixtures/runs"})
        for (const auto& e : fs::directory_iterator(std::string(ZOLVA_SOURCE_DIR) + folder))
            if (e.path().extension() == ".in") inputs.push_back(e.path());
    std::sort(inputs.begin(), inputs.end());
    return inputs;
}

// The lines that differ from run to run, masked: from "Date:" on, date and
// time; after "runtime" (any case), what follows its "=".
std::string mask(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::string line : Lines_Of(text)) {
        const std::size_t date = line.find("Date:");
        if (date != std::string::npos && line.find("Time:", date) != std::string::npos)
            line = line.substr(0, date) + "Date: <date> Time: <time>";
        std::string lower = line;
        for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
        const std::size_t run = lower.find("runtime");
        const std::size_t eq = run == std::string::npos ? run : line.find('=', run);
        if (eq != std::string::npos) line = line.substr(0, eq + 1) + " <run time>";
        out += line;
        out += '\n';
    }
    return out;
}

struct Outputs {
    int status = 0;
    std::string report, plot, log;
};

Outputs read_outputs(const std::string& stem, int status) {
    return {status, mask(Read_File(stem + ".report")), mask(Read_File(stem + ".plot")), mask(Read_File(stem + ".log"))};
}

// Runs the host, a process of its own, on `input` (the outputs go beside it)
// and returns the status it reports.
int run_fresh_process(const std::string& input) {
    int status = 9999;
    for (const std::string& line : Lines_Of(Run_Host(input).out)) std::sscanf(line.c_str(), "status %d", &status);
    return status;
}

// A walk through n inputs that takes every ordered pair (a, b), a != b, as
// consecutive runs exactly once (an Euler circuit of the complete directed graph).
std::vector<int> every_ordered_pair(int n) {
    std::vector<std::vector<int>> next(std::size_t(n), std::vector<int>{});
    for (int a = 0; a < n; ++a)
        for (int b = 0; b < n; ++b)
            if (a != b) next[std::size_t(a)].push_back(b);
    std::vector<int> stack{0}, walk;
    while (!stack.empty()) {
        int v = stack.back();
        if (!next[std::size_t(v)].empty()) {
            stack.push_back(next[std::size_t(v)].back());
            next[std::size_t(v)].pop_back();
        } else {
            walk.push_back(v);
            stack.pop_back();
        }
    }
    std::reverse(walk.begin(), walk.end());
    return walk;
}

// Each input run first in a fresh process, in the current folder under a
// name of its own (the same names serve the runs in this process).
struct Fresh_Runs {
    std::vector<std::string> stems, names;
    std::vector<Outputs> outputs;
};

Fresh_Runs run_each_in_a_fresh_process(const Temp_Dir& dir, const std::vector<fs::path>& inputs) {
    Fresh_Runs f;
    for (const fs::path& in : inputs) {
        const std::string name = in.parent_path().filename().string() + "_" + in.stem().string();
        const std::string stem = dir / name;
        fs::copy_file(in, stem + ".in");
        const int status = run_fresh_process(stem + ".in");
        EXPECT_NE(status, 9999) << in;
        f.stems.push_back(stem);
        f.names.push_back(in.filename().string());
        f.outputs.push_back(read_outputs(stem, status));
    }
    return f;
}

// Runs the inputs in this process in the order of `walk` and expects each
// run's outputs to equal its fresh-process ones.
void expect_fresh_outputs_along(const Fresh_Runs& fresh, const std::vector<int>& walk) {
    int previous = -1;
    for (int k : walk) {
        const std::string& stem = fresh.stems[std::size_t(k)];
        Write_File("NAMES.DAT", stem + ".in\n" + stem + ".report\n" + stem + ".plot\n" + stem + ".log\n");
        const int status = RUR(11007, 1, 0);
        const Outputs now = read_outputs(stem, status);
        const Outputs& want = fresh.outputs[std::size_t(k)];
        const std::string what = fresh.names[std::size_t(k)] + " after " +
                                 (previous < 0 ? std::string("nothing") : fresh.names[std::size_t(previous)]);
        EXPECT_EQ(now.status, want.status) << what;
        EXPECT_TRUE(now.report == want.report) << what << ": report differs";
        EXPECT_TRUE(now.plot == want.plot) << what << ": plot file differs";
        EXPECT_TRUE(now.log == want.log) << what << ": run-message file differs";
        if (now.report != want.report || now.plot != want.plot || now.log != want.log) {
            // The first differing line, to tell which table leaked.
            for (auto [a, b] : {std::pair{&now.report, &want.report}, {&now.plot, &want.plot}, {&now.log, &want.log}}) {
                const auto la = Lines_Of(*a), lb = Lines_Of(*b);
                for (std::size_t i = 0; i < std::max(la.size(), lb.size()); ++i) {
                    const std::string x = i < la.size() ? la[i] : "<none>", y = i < lb.size() ? lb[i] : "<none>";
                    if (x != y) {
                        ADD_FAILURE() << what << " line " << i + 1 << ":\n  got  " << x << "\n  want " << y;
                        break;
                    }
                }
            }
        }
        previous = k;
    }
}

TEST(RunIndependence, EveryPairOfInputsInBothOrdersGivesTheFreshProcessOutputs) {
    Temp_Dir dir;
    const std::vector<fs::path> inputs = run_inputs();
    ASSERT_GE(inputs.size(), 8u);
    const int n = int(inputs.size());
    const Fresh_Runs fresh = run_each_in_a_fresh_process(dir, inputs);

    std::map<std::string, int> statuses;
    for (int k = 0; k < n; ++k) statuses[fresh.names[std::size_t(k)]] = fresh.outputs[std::size_t(k)].status;
    // The fixtures end as they are meant to: an input error, no load case.
    EXPECT_EQ(statuses["input_error.in"], 135);
    EXPECT_EQ(statuses["no_loading.in"], -502);

    const std::vector<int> walk = every_ordered_pair(n);
    ASSERT_EQ(walk.size(), std::size_t(n * (n - 1) + 1));
    expect_fresh_outputs_along(fresh, walk);
}

// Every kept snapshot input (the test suite's runs, every p-y model, section
// type, special analysis and LRFD run among them), one after the other in
// this process, forward and then backward: each run gives its fresh-process
// outputs, so no table, option or kept p-y node value outlives its run.
TEST(RunIndependence, EverySnapshotInputInOneProcessGivesTheFreshProcessOutputs) {
    Temp_Dir dir;
    std::vector<fs::path> inputs;
    for (const auto& e : fs::recursive_directory_iterator(std::string(ZOLVA_SOURCE_DIR) + "/tests/snapshot-inputs"))
        if (e.path().extension() == ".in") inputs.push_back(e.path());
    std::sort(inputs.begin(), inputs.end());
    ASSERT_GE(inputs.size(), 90u);
    const Fresh_Runs fresh = run_each_in_a_fresh_process(dir, inputs);

    std::vector<int> walk;
    for (int k = 0; k < int(inputs.size()); ++k) walk.push_back(k);
    for (int k = int(inputs.size()) - 1; k >= 0; --k) walk.push_back(k);
    expect_fresh_outputs_along(fresh, walk);
}

}  // namespace
