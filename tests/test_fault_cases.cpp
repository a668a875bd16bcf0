// Inputs that once crashed, hung, analysed what the pile does not have, or
// said something other than what they meant, each run through RUR in a child
// process of its own (a crash or a run that never ends fails its row instead
// of the whole test program) and checked for the status, the texts and the
// numbers it must give:
//  - bar layouts with counts below one or past the bar table (products that
//    wrap in int, loops on counts of two thousand million) end at once with
//    a numbered input error that names the count;
//  - a side-resistance table whose rows all lie below the tip gives no couple
//    and warning 5502, whatever the parity of the increments: the pile's head
//    deflection is that of the pile without the table;
//  - the side resistance below zero and the falling depths of input errors
//    39 and 40 are shown with the digits that make the message true;
//  - two SIDE RESISTANCE blocks, the first faulty, end with its error
//    wherever they stand;
//  - the note on a settled answer shows one blank before its number and, in
//    a report of the summary only, stands under its case's heading;
//  - an output that is the calling program's own executable is refused with
//    runtime error 93 before any file is made.

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "test_support.h"

namespace {

using namespace zolva_test;

std::string Fixture(const std::string& name) {
    return Read_File(std::string(ZOLVA_SOURCE_DIR) + "/tests/fixtures/" + name);
}

// `text` with its lines (numbered from 1) replaced as given.
std::string With_Lines(const std::string& text, const std::vector<std::pair<int, std::string>>& changes) {
    std::vector<std::string> lines = Lines_Of(text);
    for (const auto& [n, line] : changes) lines.at(n - 1) = line;
    std::string out;
    for (const std::string& l : lines) out += l + "\n";
    return out;
}

constexpr int Did_Not_End = -100000;  // the child crashed or was still running at its time limit

// Runs `input` through RUR in a child process in the current folder, allowed
// `seconds`; the outputs are read back from the files the child wrote.
// The child's standard error stream goes to err.txt. With `through_library`
// the child calls RUR of the shared library, loaded as a host loads it,
// rather than the engine linked into the test program.
Run_Result Run_In_Child(const std::string& input, double seconds, double& took,
                        const std::string& names = "in.dat\nout.report\nout.plot\nout.log\n",
                        bool through_library = false) {
    Write_File("in.dat", input);
    Write_File("NAMES.DAT", names);
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        if (!std::freopen("err.txt", "w", stderr)) _exit(1);
        int32_t (*rur)(int32_t, int32_t, int32_t) = RUR;
        if (through_library) {
            void* handle = dlopen(ZOLVA_SHARED_LIB, RTLD_NOW | RTLD_LOCAL);
            if (!handle) _exit(1);
            rur = reinterpret_cast<int32_t (*)(int32_t, int32_t, int32_t)>(dlsym(handle, "RUR"));
            if (!rur) _exit(1);
        }
        const int status = rur(11007, 1, 0);
        Write_File("status.txt", std::to_string(status));
        _exit(0);
    }
    Run_Result r;
    r.status = Did_Not_End;
    int wstatus = 0;
    for (;;) {
        const pid_t done = waitpid(child, &wstatus, WNOHANG);
        took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (done == child) break;
        if (took > seconds) {
            kill(child, SIGKILL);
            waitpid(child, &wstatus, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFEXITED(wstatus) && WEXITSTATUS(wstatus) == 0 && File_Exists("status.txt"))
        r.status = std::stoi(Read_File("status.txt"));
    r.report = Read_File("out.report");
    r.plot = Read_File("out.plot");
    r.log = Read_File("out.log");
    return r;
}

// The pile-head deflection of the first load case in the report, as printed.
std::string Head_Deflection(const std::string& report) {
    const std::size_t at = report.find("Pile-head deflection");
    return at == std::string::npos ? "" : report.substr(at, report.find('\n', at) - at);
}

struct Fault_Case {
    const char* name;
    std::string input;
    int status;
    std::vector<std::string> texts;  // each in the report and the run-message file (in the report alone when
                                     // `report_only`)
    bool report_only = false;
    std::function<void(const Run_Result&)> check = nullptr;
    std::string names = "in.dat\nout.report\nout.plot\nout.log\n";  // NAMES.DAT
    bool through_library = false;
};

// The test program itself, which runs the engine: an output of that name is a
// file mapped into the calling process.
std::string This_Program() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

// The run made no output, and said why on the standard error stream.
std::function<void(const Run_Result&)> No_Output_Made(const std::string& why) {
    return [why](const Run_Result&) {
        EXPECT_FALSE(File_Exists("out.report"));
        EXPECT_FALSE(File_Exists("out.log"));
        EXPECT_FALSE(File_Exists("out.plot"));
        const std::string err = Read_File("err.txt");
        EXPECT_NE(err.find("**** Runtime Error No. 93 ****"), std::string::npos) << err;
        EXPECT_NE(err.find(why), std::string::npos) << err;
    };
}

std::string Rect_Counts(const char* bundles, const char* per_bundle, const char* along_width,
                        const char* along_depth) {
    return With_Lines(Fixture("faults/rect_layout_count_wraps.in"),
                      {{39, bundles}, {40, per_bundle}, {41, along_width}, {42, along_depth}});
}

std::string Circle_Counts(const char* bundles, const char* per_bundle) {
    return With_Lines(Read_File(std::string(ZOLVA_SOURCE_DIR) + "/examples/drilled_shaft_api_sand_uscs.in"),
                      {{38, bundles}, {39, per_bundle}});
}

std::string Side_Below_Tip(const char* increments, bool with_table) {
    std::string text = With_Lines(Fixture("faults/side_table_below_tip.in"), {{13, increments}});
    if (!with_table) {
        const std::size_t from = text.find("SIDE RESISTANCE\n"), to = text.find("LOADING\n");
        text = text.substr(0, from) + text.substr(to);
    }
    return text;
}

// The pile of Side_Below_Tip with two SIDE RESISTANCE blocks (count lines
// and rows `first` and `second`): both after the OPTIONS block, the first
// before it, or both before it.
enum class Blocks { After_Options, First_Before, Both_Before };
std::string Two_Side_Blocks(Blocks where, const std::string& first, const std::string& second) {
    const std::string text = Side_Below_Tip("41", false);
    const std::size_t options = text.find("OPTIONS\n"), after = text.find("END OPTIONS\n") + 12;
    const std::string head = text.substr(0, options), block = text.substr(options, after - options),
                      rest = text.substr(after);
    const std::string one = "SIDE RESISTANCE\n" + first, two = "SIDE RESISTANCE\n" + second;
    switch (where) {
        case Blocks::After_Options: return head + block + one + two + rest;
        case Blocks::First_Before: return head + one + block + two + rest;
        case Blocks::Both_Before: return head + one + two + block + rest;
    }
    return "";
}

// The head deflection equals that of the same pile without the side table.
std::function<void(const Run_Result&)> Same_Head_As_Without_Table(const char* increments) {
    return [increments](const Run_Result& r) {
        Temp_Dir other;
        double took = 0;
        const Run_Result off = Run_In_Child(Side_Below_Tip(increments, false), 60, took);
        EXPECT_EQ(off.status, -5502) << off.log;  // the option is on, the pile has no table
        EXPECT_NE(Head_Deflection(off.report), "");
        EXPECT_EQ(Head_Deflection(r.report), Head_Deflection(off.report));
    };
}

std::vector<Fault_Case> Fault_Cases() {
    const std::string count_error = "**** Input Data Error No. 44 ****";
    return {
        // Bar layouts.
        {"rectangle of -2 bundles whose rim count wraps to -2", Rect_Counts("-2", "1", "2", "2147483647"), 144,
         {count_error, "Problem:  Pile section 1 has -2 bar bundles in its rectangular bar layout, less than 1."}},
        {"rectangle of -8 bundles, both side counts 2147483647", Rect_Counts("-8", "1", "2147483647", "2147483647"),
         144, {count_error, "Problem:  Pile section 1 has -8 bar bundles in its rectangular bar layout, less than 1."}},
        {"rectangle with a side count past the table", Rect_Counts("4", "1", "2", "2147483647"), 144,
         {count_error, "Problem:  Pile section 1 has 2147483647 bundles along the depth in its rectangular bar "
                       "layout, more than 300."}},
        {"rectangle with no bundle along the width", Rect_Counts("4", "1", "0", "2"), 144,
         {count_error, "Problem:  Pile section 1 has 0 bundles along the width in its rectangular bar layout, less "
                       "than 1."}},
        {"rectangle of -1 bars per bundle", Rect_Counts("4", "-1", "2", "2"), 144,
         {count_error, "has -1 bars per bundle in its rectangular bar layout, less than 1."}},
        {"rectangle whose bar count wraps", Rect_Counts("65536", "65536", "2", "2"), 164,
         {"has 4294967296 longitudinal bars"}},
        {"rectangle whose rim count wraps", Rect_Counts("4", "1", "65536", "65536"), 144,
         {count_error, "has 65536 bundles along the width in its rectangular bar layout, more than 300."}},
        {"auto-positioned layout of -1 strands", With_Lines(Fixture("curves/curve_uplift_octagon.in"), {{37, "-1"}}),
         144, {count_error, "Problem:  Pile section 1 has -1 strands in its strand layout, less than 0."}},
        {"manual layout of -2147483648 strands",
         With_Lines(Fixture("../snapshot-inputs/sections/us_prestressed_4_strands.in"), {{37, "-2147483648"}}),
         144, {count_error, "has -2147483648 strands in its manual strand layout, less than 0."}},
        {"circle of 2147483647 bundles of 0 bars", Circle_Counts("2147483647", "0"), 144,
         {count_error, "Problem:  Pile section 1 has 0 bars per bundle in its circular bar layout, less than 1."}},
        {"circle of 2147483647 bundles of -1 bars", Circle_Counts("2147483647", "-1"), 144,
         {count_error, "has -1 bars per bundle in its circular bar layout, less than 1."}},
        {"circle of 2147483647 bundles of -8 bars", Circle_Counts("2147483647", "-8"), 144,
         {count_error, "has -8 bars per bundle in its circular bar layout"}},
        {"circle of 2147483647 bundles of -2147483648 bars", Circle_Counts("2147483647", "-2147483648"), 144,
         {count_error, "has -2147483648 bars per bundle in its circular bar layout"}},
        {"circle of -2 bundles of -150 bars", Circle_Counts("-2", "-150"), 144,
         {count_error, "has -2 bar bundles in its circular bar layout, less than 1."}},
        {"circle of no bundle", Circle_Counts("0", "1"), 144, {count_error, "has 0 bar bundles"}},
        {"manual layout of -1 bars",
         With_Lines(Fixture("faults/rect_layout_count_wraps.in"), {{36, "Rebar in manual layout"}, {39, "-1"}}), 144,
         {count_error, "Problem:  Pile section 1 has -1 bars in its manual bar layout, less than 0."}},
        {"circle of 301 single bars", Circle_Counts("301", "1"), 164, {"has 301 longitudinal bars"}},
        {"circle of 8 bundles of 4 bars", Circle_Counts("8", "4"), 243,
         {"**** Runtime Error No. 43 ****"}, true},
        // A side-resistance table below the tip.
        {"side table below the tip, 41 increments", Side_Below_Tip("41", true), -5502,
         {"receives a side-resistance couple"}, true, Same_Head_As_Without_Table("41")},
        {"side table below the tip, 101 increments", Side_Below_Tip("101", true), -5502,
         {"receives a side-resistance couple"}, true, Same_Head_As_Without_Table("101")},
        {"side table below the tip, 40 increments", Side_Below_Tip("40", true), -5502,
         {"receives a side-resistance couple"}, true, Same_Head_As_Without_Table("40")},
        {"side table reaching the pile above the tip", With_Lines(Side_Below_Tip("41", true), {{46, "1 9.9 500"}}), 0,
         {"Pile-head deflection             =     2.63677901 inches"}, true},
        // The values of errors 39 and 40 shown as they make the message true.
        {"side resistance of -1e-9 psi", With_Lines(Side_Below_Tip("41", true), {{46, "1 0 -1e-9"}}), 139,
         {"Problem:  The side resistance in row 1 of the SIDE RESISTANCE block is -1.0000E-009 psi, below zero."}},
        {"side resistance of -0.00004999 psi", With_Lines(Side_Below_Tip("41", true), {{47, "2 11 -0.00004999"}}),
         139, {"in row 2 of the SIDE RESISTANCE block is -4.9990E-005 psi, below zero."}},
        {"side resistance of -0.00005 psi", With_Lines(Side_Below_Tip("41", true), {{46, "1 0 -0.00005"}}), 139,
         {"in row 1 of the SIDE RESISTANCE block is -.0001 psi, below zero."}},
        {"side depth falling by 3e-6 in",
         With_Lines(Side_Below_Tip("41", true), {{46, "1 30 5"}, {47, "2 29.99999975 5"}}), 140,
         {"Problem:  The depth of row 2 of the SIDE RESISTANCE block, 29.9999998 ft, lies above the depth of row 1, "
          "30.0000000 ft."}},
        {"side depth falling by 1.2 in", With_Lines(Side_Below_Tip("41", true), {{46, "1 30 5"}, {47, "2 29.9 5"}}), 140,
         {"Problem:  The depth of row 2 of the SIDE RESISTANCE block, 29.9000 ft, lies above the depth of row 1, "
          "30.0000 ft."}},
        // Two SIDE RESISTANCE blocks, the first faulty and the second valid:
        // one status wherever they stand.
        {"negative block, then a valid one, both after the options",
         Two_Side_Blocks(Blocks::After_Options, "2\n1 0 -5\n2 20 5\n", "2\n1 0 5\n2 20 5\n"), 139,
         {"Problem:  The side resistance in row 1 of the SIDE RESISTANCE block is -5.0000 psi, below zero."}},
        {"negative block before the options, a valid one after",
         Two_Side_Blocks(Blocks::First_Before, "2\n1 0 -5\n2 20 5\n", "2\n1 0 5\n2 20 5\n"), 139,
         {"Problem:  The side resistance in row 1 of the SIDE RESISTANCE block is -5.0000 psi, below zero."}},
        {"negative block, then a valid one, both before the options",
         Two_Side_Blocks(Blocks::Both_Before, "2\n1 0 -5\n2 20 5\n", "2\n1 0 5\n2 20 5\n"), 139,
         {"Problem:  The side resistance in row 1 of the SIDE RESISTANCE block is -5.0000 psi, below zero."}},
        {"falling block before the options, a valid one after",
         Two_Side_Blocks(Blocks::First_Before, "2\n1 30 5\n2 20 5\n", "2\n1 0 5\n2 20 5\n"), 140,
         {"Problem:  The depth of row 2 of the SIDE RESISTANCE block, 20.0000 ft, lies above the depth of row 1, "
          "30.0000 ft."}},
        {"falling block, then a valid one, both before the options",
         Two_Side_Blocks(Blocks::Both_Before, "2\n1 30 5\n2 20 5\n", "2\n1 0 5\n2 20 5\n"), 140,
         {"Problem:  The depth of row 2 of the SIDE RESISTANCE block, 20.0000 ft, lies above the depth of row 1, "
          "30.0000 ft."}},
        {"two valid blocks, the first before the options",
         Two_Side_Blocks(Blocks::First_Before, "2\n1 30 5\n2 40 5\n", "2\n1 9.9 500\n2 11 500\n"), 0,
         {"Pile-head deflection             =     2.63677901 inches"}, true},
        // The note on a settled answer: one blank before its number, and in a
        // report of the summary only under its case's heading.
        {"settled answer in a full report", Fixture("cycling/iter_settled_below_tolerance.in"), 0,
         {"The iteration of load case 1 settled a cycle of 2 states at node 201, whose largest change in nodal\n"
          "deflections was 0.2311E-04 in: the answer is the settled state, which one more iteration\n"
          "without settling may move by up to about that change.\n"},
         true},
        {"settled answer in a report of the summary only",
         With_Lines(Fixture("cycling/iter_settled_below_tolerance.in"),
                    {{20, "PrintSummaryOnly YES"}, {21, "PrintSummaryOnly YES"}}),
         0,
         {std::string(80, '-') + "\n                   Lateral Loading Analysis for Load Case Number 1\n" +
          std::string(80, '-') + "\n\nThe iteration of load case 1 settled a cycle of 2 states at node 201, whose "
          "largest change in nodal\ndeflections was 0.2311E-04 in: the answer"},
         true},
        // Outputs that are files the calling process runs from: the calling
        // program (apart from the engine's library, or holding the engine).
        {"the calling program as the plot file", Circle_Counts("8", "1"), 293, {}, false,
         No_Output_Made("NAMES.DAT names a file that the calling program has mapped into memory (such as a loaded "
                        "library) as the plot output file."),
         "in.dat\nout.report\n" + This_Program() + "\nout.log\n", true},
        {"the calling program as the report", Circle_Counts("8", "1"), 293, {}, false,
         No_Output_Made("as the output report file."), "in.dat\n" + This_Program() + "\nout.plot\nout.log\n", true},
        {"the calling program holding the engine as the run-message file", Circle_Counts("8", "1"), 293, {}, false,
         No_Output_Made("NAMES.DAT names the library file of the engine as the runtime message file."),
         "in.dat\nout.report\nout.plot\n" + This_Program() + "\n"},
    };
}

TEST(FaultCases, EachEndsAsMeant) {
    for (const Fault_Case& c : Fault_Cases()) {
        SCOPED_TRACE(c.name);
        Temp_Dir dir;
        double took = 0;
        const Run_Result r = Run_In_Child(c.input, 20, took, c.names, c.through_library);
        if (r.status == Did_Not_End) {
            ADD_FAILURE() << "crashed or still running after " << took << " s";
            continue;
        }
        EXPECT_EQ(r.status, c.status) << r.log;
        for (const std::string& text : c.texts) {
            EXPECT_NE(r.report.find(text), std::string::npos) << text << "\n" << r.report;
            if (!c.report_only) {
                EXPECT_NE(r.log.find(text), std::string::npos) << text << "\n" << r.log;
            }
        }
        if (c.status > 100 && c.status < 200) {
            EXPECT_LT(took, 1.0);
        }
        if (c.check) c.check(r);
    }
}

}  // namespace
