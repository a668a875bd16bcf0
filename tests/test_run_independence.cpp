// Runs in one process are independent: each run's report, plot file and
// run-message file equal those of the same input run first in a fresh
// process, whatever ran before it (an SI run after a US run with soil
// movement, tip curves and printed p-y curves; a run after one that ended in
// an input error; a run after one with no load case; a massive-rock layer of
// an unknown rock type after one of a known type).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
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

// The lines that differ from run to run: date and time, run times.
std::string mask(const std::string& text) {
    static const std::regex date_time("(Date:).*(Time:).*");
    static const std::regex run_time("(runtime[^=\\n]*=).*", std::regex::icase);
    std::string s = std::regex_replace(text, date_time, "$1 <date> $2 <time>");
    return std::regex_replace(s, run_time, "$1 <run time>");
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

TEST(RunIndependence, EveryPairOfInputsInBothOrdersGivesTheFreshProcessOutputs) {
    Temp_Dir dir;
    const std::vector<fs::path> inputs = run_inputs();
    ASSERT_GE(inputs.size(), 8u);
    const int n = int(inputs.size());

    // Each input in a fresh process first; the same file names are used below.
    std::vector<std::string> stems;
    std::vector<Outputs> fresh;
    for (const fs::path& in : inputs) {
        const std::string stem = dir / in.stem().string();
        fs::copy_file(in, stem + ".in");
        const int status = run_fresh_process(stem + ".in");
        ASSERT_NE(status, 9999) << in;
        stems.push_back(stem);
        fresh.push_back(read_outputs(stem, status));
    }
    std::map<std::string, int> statuses;
    for (int k = 0; k < n; ++k) statuses[inputs[std::size_t(k)].filename().string()] = fresh[std::size_t(k)].status;
    // The fixtures end as they are meant to: an input error, no load case.
    EXPECT_EQ(statuses["input_error.in"], 135);
    EXPECT_EQ(statuses["no_loading.in"], -502);

    const std::vector<int> walk = every_ordered_pair(n);
    ASSERT_EQ(walk.size(), std::size_t(n * (n - 1) + 1));
    int previous = -1;
    for (int k : walk) {
        const std::string& stem = stems[std::size_t(k)];
        Write_File("NAMES.DAT", stem + ".in\n" + stem + ".report\n" + stem + ".plot\n" + stem + ".log\n");
        const int status = RUR(11007, 1, 0);
        const Outputs now = read_outputs(stem, status);
        const Outputs& want = fresh[std::size_t(k)];
        const std::string what = inputs[std::size_t(k)].filename().string() + " after " +
                                 (previous < 0 ? std::string("nothing") : inputs[std::size_t(previous)].filename().string());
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

}  // namespace
