// The command-line host: where the outputs go, the exit status, that a
// NAMES.DAT of the user's own is left alone, folders of any depth, names
// the file-name list cannot carry, and that nothing is left behind in the
// temporary folder however the host ends.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "test_support.h"

using namespace zolva_test;

TEST(Host, WritesOutputsBesideTheInputAndKeepsTheUsersNamesList) {
    Temp_Dir dir;
    Write_File("NAMES.DAT", "my own list\n");
    Write_File("pile.in", "");  // an empty input: input error 25
    Host_Result r = Run_Host("pile.in");
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.out.find("status 125: input error No. 25"), std::string::npos) << r.out;
    EXPECT_TRUE(File_Exists("pile.report"));
    EXPECT_TRUE(File_Exists("pile.plot"));
    EXPECT_TRUE(File_Exists("pile.log"));
    EXPECT_EQ(Read_File("NAMES.DAT"), "my own list\n");
}

TEST(Host, OutDirAndDecimalComma) {
    Temp_Dir dir;
    Write_File("pile.in", "");
    Host_Result r = Run_Host("pile.in --decimal-comma --out-dir results");
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_TRUE(File_Exists("results/pile.report"));
    EXPECT_TRUE(File_Exists("results/pile.log"));
    EXPECT_FALSE(File_Exists("pile.report"));
}

TEST(Host, MissingInputOrBadArguments) {
    Temp_Dir dir;
    EXPECT_EQ(Run_Host("no-such-file.in").exit_code, 2);
    EXPECT_EQ(Run_Host("").exit_code, 2);
    EXPECT_EQ(Run_Host("a.in --bogus").exit_code, 2);
}

namespace {

const std::string Elastic_Pile = Read_File(std::string(ZOLVA_SOURCE_DIR) + "/examples/pipe_elastic_subgrade_uscs.in");

// The line of the host's listing that begins with `label`.
std::string listing_line(const std::string& out, const std::string& label) {
    for (const std::string& line : Lines_Of(out))
        if (line.rfind(label, 0) == 0) return line;
    return "";
}

}  // namespace

// After a refused run (two outputs are one file through a link) the outputs of
// an earlier run are neither listed, nor pointed to, nor changed.
TEST(Host, RefusedRunListsNoOutputOfAnEarlierRun) {
    Temp_Dir dir;
    Write_File("pile.in", Elastic_Pile);
    ASSERT_EQ(Run_Host("pile.in").exit_code, 0);
    const std::string report = Read_File("pile.report"), log = Read_File("pile.log");
    std::filesystem::remove("pile.plot");
    std::filesystem::create_symlink("pile.report", "pile.plot");
    Host_Result r = Run_Host("pile.in");
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.out.find("status 293: runtime error No. 93"), std::string::npos) << r.out;
    EXPECT_EQ(listing_line(r.out, "report:"), "report:       (not written)") << r.out;
    EXPECT_EQ(listing_line(r.out, "plot file:"), "plot file:    (not written)") << r.out;
    EXPECT_EQ(listing_line(r.out, "run messages:"), "run messages: (not written)") << r.out;
    EXPECT_EQ(r.out.find("see the"), std::string::npos) << r.out;
    EXPECT_EQ(Read_File("pile.report"), report);
    EXPECT_EQ(Read_File("pile.log"), log);
}

// An output that cannot be created because a folder carries its name is not
// listed; the outputs the run did write are, with the error told once.
TEST(Host, FolderNamedAsAnOutputIsNotListed) {
    for (const char* taken : {"pile.plot", "pile.log"}) {
        Temp_Dir dir;
        Write_File("pile.in", Elastic_Pile);
        std::filesystem::create_directory(taken);
        Host_Result r = Run_Host("pile.in");
        EXPECT_EQ(r.exit_code, 2) << taken;
        EXPECT_NE(r.out.find("status 261: runtime error No. 61"), std::string::npos) << r.out;
        const std::string plot = listing_line(r.out, "plot file:"), messages = listing_line(r.out, "run messages:");
        EXPECT_EQ(plot == "plot file:    (not written)", std::string(taken) == "pile.plot") << r.out;
        EXPECT_EQ(messages == "run messages: (not written)", std::string(taken) == "pile.log") << r.out;
        EXPECT_NE(listing_line(r.out, "report:").find("pile.report"), std::string::npos) << r.out;
        EXPECT_NE(Read_File("pile.report").find("The analysis ended due to runtime error No. 61."), std::string::npos);
        const std::size_t first = r.out.find("**** Runtime Error No. 61 ****");
        EXPECT_NE(first, std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("**** Runtime Error No. 61 ****", first + 1), std::string::npos) << r.out;
        EXPECT_TRUE(std::filesystem::is_directory(taken));
    }
}

namespace {

// A folder `depth` levels below the current one, each name 100 characters,
// made one level at a time so that its whole path may be longer than the
// system takes in one call. Its names, outermost first.
std::vector<std::string> make_deep_folder(int depth, const std::string& tag) {
    std::vector<std::string> names;
    const std::filesystem::path here = std::filesystem::current_path();
    for (int k = 1; k <= depth; ++k) {
        std::string name = tag + "_level_" + std::to_string(k) + "_";
        name.resize(100, 'x');
        std::filesystem::create_directory(name);
        std::filesystem::current_path(name);
        names.push_back(name);
    }
    std::filesystem::current_path(here);
    return names;
}

std::string joined_path(const std::vector<std::string>& names) {
    std::string path;
    for (const std::string& n : names) path += n + "/";
    return path;
}

// Runs `f` in the folder `names` below the current one, entered one level at
// a time, and comes back.
template <class F>
void in_folder(const std::vector<std::string>& names, F f) {
    const std::filesystem::path here = std::filesystem::current_path();
    for (const std::string& n : names) std::filesystem::current_path(n);
    f();
    std::filesystem::current_path(here);
}

// The line after the first line that begins with `label`.
std::string line_after(const std::string& text, const std::string& label) {
    const std::vector<std::string> lines = Lines_Of(text);
    for (std::size_t k = 0; k + 1 < lines.size(); ++k)
        if (lines[k].rfind(label, 0) == 0) return lines[k + 1];
    return "";
}

// The report without the lines that differ from run to run or from folder
// to folder: the date and time and the path to the files.
std::string report_results(const std::string& report) {
    std::string out;
    const std::vector<std::string> lines = Lines_Of(report);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        if (lines[k].find("Date:") != std::string::npos) continue;
        if (k > 0 && lines[k - 1].rfind("Path to file locations", 0) == 0) continue;
        out += lines[k] + "\n";
    }
    return out;
}

// Whether the folder shown in a report header is the user's folder (never
// the host's working folder)
// `folder` (a full path ending in "/") or, when that does not fit a name
// field of 256 characters beside the file name `name`, ".../" and an end of
// it, whole folder names, as long as fits.
void expect_shown_folder(const std::string& shown, const std::string& folder, const std::string& name) {
    if (folder.size() + name.size() <= 256) {
        EXPECT_EQ(shown, folder);
        return;
    }
    ASSERT_EQ(shown.rfind(".../", 0), 0u) << shown;
    const std::string end = shown.substr(3);
    ASSERT_GE(folder.size(), end.size());
    EXPECT_EQ(folder.substr(folder.size() - end.size()), end) << shown;
    EXPECT_LE(shown.size() + name.size(), 256u) << shown;
    // No further folder name would have fitted.
    const std::size_t before = folder.rfind('/', folder.size() - end.size() - 1);
    EXPECT_GT(shown.size() + (folder.size() - end.size() - before - 1) + name.size(), 256u - 1) << shown;
}

}  // namespace

// An input in a folder of any depth runs as in a short folder: the same
// results, the outputs beside the input (or in a deep output folder), and a
// report header and run-message file that show the user's own folders (their
// ends, as far as the 256-character name field holds) and file names.
TEST(Host, RunsInFoldersOfAnyDepthAndShowsTheUsersFolder) {
    std::string short_report;
    {
        Temp_Dir dir;
        Write_File("pile.in", Elastic_Pile);
        ASSERT_EQ(Run_Host("pile.in").exit_code, 0);
        short_report = report_results(Read_File("pile.report"));
    }
    struct Case {
        int input_depth, output_depth;  // an output depth of -1: no --out-dir
    };
    // 2 levels: a full path that fits the field; 3: over 256 characters;
    // 45: over 4096 characters, more than the system takes in one path.
    for (const Case c : {Case{0, -1}, Case{3, -1}, Case{45, -1}, Case{3, 45}, Case{45, 2}}) {
        SCOPED_TRACE("input depth " + std::to_string(c.input_depth) + ", output depth " +
                     std::to_string(c.output_depth));
        Temp_Dir dir;
        const std::vector<std::string> in_names = make_deep_folder(c.input_depth, "project");
        const std::vector<std::string> out_names =
            c.output_depth < 0 ? in_names : make_deep_folder(c.output_depth, "results");
        in_folder(in_names, [] { Write_File("pile.in", Elastic_Pile); });
        const std::string root = std::filesystem::current_path().string() + "/";
        std::string args = joined_path(in_names) + "pile.in";
        if (c.output_depth >= 0) args += " --out-dir " + joined_path(out_names);
        Host_Result r = Run_Host(args);
        EXPECT_EQ(r.exit_code, 0) << r.out.substr(r.out.size() > 600 ? r.out.size() - 600 : 0);
        EXPECT_NE(listing_line(r.out, "report:").find(joined_path(out_names) + "pile.report"), std::string::npos);
        std::string report, log;
        in_folder(out_names, [&] {
            report = Read_File("pile.report");
            log = Read_File("pile.log");
            EXPECT_TRUE(File_Exists("pile.plot"));
        });
        EXPECT_EQ(report_results(report), short_report);
        expect_shown_folder(line_after(report, "Path to file locations:"), root + joined_path(in_names), "pile.in");
        EXPECT_NE(report.find("Name of input data file:      pile.in\n"), std::string::npos);
        EXPECT_NE(report.find("Name of output report file:   pile.report\n"), std::string::npos);
        EXPECT_NE(report.find("Name of plot output file:     pile.plot\n"), std::string::npos);
        EXPECT_NE(report.find("Name of runtime message file: pile.log\n"), std::string::npos);
        const std::string label = "Path to file locations:       ";
        const std::size_t at = log.find(label);
        ASSERT_NE(at, std::string::npos);
        const std::string shown = log.substr(at + label.size(), log.find('\n', at) - at - label.size());
        expect_shown_folder(shown, root + joined_path(out_names), "pile.report");
        EXPECT_NE(log.find("Name of runtime message file: pile.log\n"), std::string::npos);
    }
}

// In a deep folder the engine still compares the files themselves: a plot
// file that is a link to the report is refused, the earlier report is kept,
// and nothing is listed as written.
TEST(Host, DeepFolderStillRefusesTwoNamesOfOneFile) {
    Temp_Dir dir;
    const std::vector<std::string> names = make_deep_folder(45, "project");
    std::string report;
    in_folder(names, [&] {
        Write_File("pile.in", Elastic_Pile);
        Write_File("pile.report", "an earlier report\n");
        std::filesystem::create_symlink("pile.report", "pile.plot");
    });
    Host_Result r = Run_Host(joined_path(names) + "pile.in");
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.out.find("status 293: runtime error No. 93"), std::string::npos) << r.out;
    EXPECT_EQ(listing_line(r.out, "report:"), "report:       (not written)");
    EXPECT_EQ(listing_line(r.out, "run messages:"), "run messages: (not written)");
    in_folder(names, [&] {
        EXPECT_EQ(Read_File("pile.report"), "an earlier report\n");
        EXPECT_FALSE(File_Exists("pile.log"));
    });
}

// A name that NAMES.DAT cannot carry (a line break or carriage return would
// split its line and shift the names after it; a blank at the end of the
// input's name would be dropped from its field, so another file would be
// read) is refused with exit 2, and no file or folder is made or changed:
// an existing file named like the name's first line keeps its contents.
TEST(Host, RefusesNamesThatWouldBreakTheNamesList) {
    struct Case {
        std::string input, args, message;
    };
    const Case cases[] = {
        {"victim\nz.in", "'victim\nz.in' --out-dir o", "line break or carriage return"},
        {"victim\rz.in", "'victim\rz.in' --out-dir o", "line break or carriage return"},
        {"pile.in", "pile.in --out-dir 'o/victim\nz'", "line break or carriage return"},
        {"pile.in", "pile.in --out-dir 'o/new\rfolder'", "line break or carriage return"},
        {"victim.in ", "'victim.in ' --out-dir o", "ends in a blank"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        Temp_Dir dir;
        std::filesystem::create_directory("o");
        Write_File("o/victim", "keep\n");
        Write_File("victim.in", Elastic_Pile);
        Write_File(c.input, Elastic_Pile);
        std::vector<std::string> before;
        for (const auto& e : std::filesystem::recursive_directory_iterator(".")) before.push_back(e.path().string());
        Host_Result r = Run_Host(c.args);
        EXPECT_EQ(r.exit_code, 2);
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("Nothing was written."), std::string::npos) << r.out;
        EXPECT_EQ(r.out.find("status "), std::string::npos) << r.out;  // the engine was not called
        std::vector<std::string> after;
        for (const auto& e : std::filesystem::recursive_directory_iterator(".")) after.push_back(e.path().string());
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, before);
        EXPECT_EQ(Read_File("o/victim"), "keep\n");
    }
}

namespace {

// The host run as a child process of its own, as a shell would start it:
// with default signal actions, the temporary folder TMPDIR given, under a
// file-size limit when one is given, its standard output to a file and its
// standard error to `error_fd` (or the same file); or, `through_pipe`, both
// to a pipe whose reading end is `out_pipe` (a file would be cut by the
// limit too).
struct Host_Child {
    pid_t pid = -1;
    std::string out_path;
    int out_pipe = -1;
};

// The child is the leader of a process group of its own, so that a signal
// can be sent to its group as well (as `timeout` sends it). Of the variables
// that name a temporary folder it has TMPDIR and those of `temp_variables`
// ("TMP=...") alone.
Host_Child Start_Host_Child(const std::vector<std::string>& args, const std::string& tmpdir, long size_limit = -1,
                            int error_fd = -1, bool through_pipe = false,
                            const std::vector<std::string>& temp_variables = {}) {
    std::vector<std::string> env_text{"TMPDIR=" + tmpdir};
    for (const std::string& v : temp_variables) env_text.push_back(v);
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        bool temp = false;
        for (const char* name : {"TMPDIR=", "TMP=", "TEMP=", "TEMPDIR="}) temp = temp || entry.rfind(name, 0) == 0;
        if (!temp) env_text.push_back(entry);
    }
    std::vector<char*> env, argv{const_cast<char*>(ZOLVA_HOST_EXE)};
    for (std::string& e : env_text) env.push_back(e.data());
    env.push_back(nullptr);
    std::vector<std::string> arg_text = args;
    for (std::string& a : arg_text) argv.push_back(a.data());
    argv.push_back(nullptr);
    Host_Child child;
    child.out_path = (std::filesystem::current_path() / "host-output.txt").string();
    int out = -1;
    if (through_pipe) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) != 0) std::abort();
        child.out_pipe = ends[0];
        out = ends[1];
    } else {
        out = open(child.out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    }
    child.pid = fork();
    if (child.pid == 0) {
        setpgid(0, 0);
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGXFSZ}) signal(sig, SIG_DFL);
        if (size_limit >= 0) {
            const rlimit limit{rlim_t(size_limit), rlim_t(size_limit)};
            if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(126);
        }
        dup2(out, 1);
        dup2(error_fd >= 0 ? error_fd : out, 2);
        execve(argv[0], argv.data(), env.data());
        _exit(127);
    }
    close(out);
    return child;
}

// Everything the child writes to its pipe, up to its end.
std::string Read_Pipe(const Host_Child& child) {
    std::string text;
    char chunk[4096];
    for (ssize_t n; (n = read(child.out_pipe, chunk, sizeof chunk)) != 0;) {
        if (n > 0) text.append(chunk, std::size_t(n));
        else if (errno != EINTR) break;
    }
    close(child.out_pipe);
    return text;
}

// Waits up to 20 s for the child to end (then kills it); its wait status.
int Wait_For(const Host_Child& child) {
    int status = 0;
    for (int k = 0; k < 2000; ++k) {
        if (waitpid(child.pid, &status, WNOHANG) == child.pid) return status;
        usleep(10000);
    }
    kill(child.pid, SIGKILL);
    waitpid(child.pid, &status, 0);
    ADD_FAILURE() << "the host did not end within 20 s";
    return status;
}

// The names in the folder `path`.
std::vector<std::string> Folder_Entries(const std::string& path) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(path)) names.push_back(e.path().filename().string());
    return names;
}

std::string Describe(int status) {
    if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
    return "status " + std::to_string(status);
}

}  // namespace

// Under a file-size limit the outputs cannot grow past it: the run ends with
// the engine's write error and the host's error exit, not killed by the
// limit's signal, and its private folder (whose NAMES.DAT names the user's
// files) is gone. The plot file of this input is over 100,000 bytes.
TEST(Host, FileSizeLimitIsAWriteErrorAndLeavesNothingBehind) {
    Temp_Dir dir;
    std::filesystem::create_directory("tmp");
    Write_File("pile.in", Elastic_Pile);
    const Host_Child child = Start_Host_Child({"pile.in"}, dir / "tmp", 50000);
    const int status = Wait_For(child);
    const std::string out = Read_File(child.out_path);
    ASSERT_TRUE(WIFEXITED(status)) << Describe(status) << "\n" << out;
    EXPECT_EQ(WEXITSTATUS(status), 2) << out;
    EXPECT_NE(out.find("status 294: runtime error No. 94"), std::string::npos) << out;
    EXPECT_TRUE(Folder_Entries(dir / "tmp").empty());
    EXPECT_EQ(Read_File("pile.in"), Elastic_Pile);
    EXPECT_EQ(std::filesystem::file_size("pile.plot"), 50000u);
    const std::string log = Read_File("pile.log");
    EXPECT_NE(log.find("The plot output file cannot be written"), std::string::npos) << log;
    EXPECT_NE(log.find("The analysis ended due to runtime error No. 94."), std::string::npos) << log;
    EXPECT_NE(Read_File("pile.report").find("The analysis ended due to runtime error No. 94."), std::string::npos);
}

// A report that is a FIFO no program reads is refused at once (runtime error
// 61), not waited on: the host ends with its error exit, the FIFO stays a
// FIFO, the error goes to the outputs the run made and the private folder is
// gone.
TEST(Host, FifoAsTheReportIsRefusedAtOnceAndLeavesNothingBehind) {
    Temp_Dir dir;
    std::filesystem::create_directory("tmp");
    Write_File("pile.in", Elastic_Pile);
    ASSERT_EQ(mkfifo("pile.report", 0644), 0);
    const Host_Child child = Start_Host_Child({"pile.in"}, dir / "tmp");
    const int status = Wait_For(child);
    const std::string out = Read_File(child.out_path);
    ASSERT_TRUE(WIFEXITED(status)) << Describe(status) << "\n" << out;
    EXPECT_EQ(WEXITSTATUS(status), 2) << out;
    EXPECT_NE(out.find("status 261"), std::string::npos) << out;
    EXPECT_TRUE(Folder_Entries(dir / "tmp").empty());
    EXPECT_TRUE(std::filesystem::is_fifo("pile.report"));
    EXPECT_NE(Read_File("pile.log").find("runtime error No. 61"), std::string::npos);
    EXPECT_EQ(Read_File("pile.in"), Elastic_Pile);
}

// The private folder is made in the temporary folder TMPDIR names; an empty
// TMPDIR counts as unset (as mktemp and other common tools take it), and the
// host runs in /tmp. Either way the run ends normally, its outputs beside the
// input, and leaves nothing in the temporary folder.
TEST(Host, RunsInTheTemporaryFolderOfTMPDIR) {
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "TMPDIR empty" : "TMPDIR given");
        Temp_Dir dir;
        std::filesystem::create_directory("tmp");
        Write_File("pile.in", Elastic_Pile);
        const Host_Child child = Start_Host_Child({"pile.in"}, empty ? "" : dir / "tmp");
        const int status = Wait_For(child);
        const std::string out = Read_File(child.out_path);
        ASSERT_TRUE(WIFEXITED(status)) << Describe(status) << "\n" << out;
        EXPECT_EQ(WEXITSTATUS(status), 0) << out;
        EXPECT_NE(out.find("status 0: the analysis ended normally"), std::string::npos) << out;
        EXPECT_NE(Read_File("pile.report").find("Pile-head deflection"), std::string::npos);
        EXPECT_TRUE(Folder_Entries(dir / "tmp").empty());
    }
}

// Stopped by a signal in the middle of a run, the host removes its private
// folder (NAMES.DAT, and the links for a deep folder or a long name) and
// then ends by that signal. The run is held in the engine deterministically:
// an output that is a folder makes the engine write runtime error 61 to the
// standard error stream, a pipe that is already full. The folder is made in
// the test's folder "tmp", named by TMPDIR or by the first of TMP, TEMP and
// TEMPDIR when TMPDIR is empty, as an absolute or a relative path (taken
// from the folder the host starts in, though it runs the engine from its
// private folder); the signal goes to the host alone, or to the host and its
// process group at once (two copies, as `timeout` sends them).
TEST(Host, StoppedBySignalMidRunLeavesNothingBehind) {
    struct Case {
        int sig, depth;    // the input's folder: `depth` levels of 100 characters below the test's folder
        std::string stem;  // the input is <stem>.input
        const char* temp_variable = "TMPDIR";
        bool relative = false, to_group = false;
    };
    const std::string long_stem(248, 'p');  // the input is linked by its own name, the outputs under ".../"
    for (const Case& c : {Case{SIGTERM, 0, "pile"}, Case{SIGINT, 0, "pile"}, Case{SIGHUP, 0, "pile"},
                          Case{SIGTERM, 3, "pile"}, Case{SIGINT, 3, "pile"}, Case{SIGTERM, 0, long_stem},
                          Case{SIGTERM, 0, "pile", "TMPDIR", true}, Case{SIGINT, 0, "pile", "TMPDIR", true},
                          Case{SIGINT, 3, "pile", "TMPDIR", true}, Case{SIGTERM, 0, "pile", "TMP", true},
                          Case{SIGINT, 0, "pile", "TEMP", true}, Case{SIGTERM, 0, "pile", "TEMPDIR", true},
                          Case{SIGINT, 0, "pile", "TMP"}, Case{SIGTERM, 0, "pile", "TMPDIR", false, true},
                          Case{SIGINT, 0, "pile", "TMPDIR", true, true}}) {
        SCOPED_TRACE("signal " + std::to_string(c.sig) + ", depth " + std::to_string(c.depth) + ", stem of " +
                     std::to_string(c.stem.size()) + ", " + c.temp_variable + (c.relative ? " relative" : "") +
                     (c.to_group ? ", to the group too" : ""));
        Temp_Dir dir;
        std::filesystem::create_directory("tmp");
        const std::vector<std::string> levels = make_deep_folder(c.depth, "project");
        const std::string in = joined_path(levels) + c.stem + ".input";
        in_folder(levels, [&] {
            std::filesystem::create_directory(c.stem + ".plot");
            Write_File(c.stem + ".input", Elastic_Pile);
        });
        int error_pipe[2];
        ASSERT_EQ(pipe2(error_pipe, O_CLOEXEC | O_NONBLOCK), 0);
        const std::string block(4096, 'x');
        while (write(error_pipe[1], block.data(), block.size()) > 0) {
        }
        for (char x = 'x'; write(error_pipe[1], &x, 1) > 0;) {
        }
        fcntl(error_pipe[1], F_SETFL, 0);
        const std::string tmp = c.relative ? "tmp" : dir / "tmp";
        const bool by_tmpdir = std::string(c.temp_variable) == "TMPDIR";
        const Host_Child child = Start_Host_Child({in}, by_tmpdir ? tmp : "", -1, error_pipe[1], false,
                                                  by_tmpdir ? std::vector<std::string>{}
                                                            : std::vector<std::string>{c.temp_variable + ("=" + tmp)});
        close(error_pipe[1]);
        // The engine has opened the report: the run is under way and cannot end.
        bool report_made = false;
        for (int k = 0; k < 2000 && !report_made; ++k) {
            in_folder(levels, [&] { report_made = File_Exists(c.stem + ".report"); });
            if (!report_made) usleep(10000);
        }
        ASSERT_TRUE(report_made);
        usleep(50000);
        int status = 0;
        ASSERT_EQ(waitpid(child.pid, &status, WNOHANG), 0) << "the run ended before the signal";
        EXPECT_EQ(Folder_Entries(dir / "tmp").size(), 1u);
        kill(child.pid, c.sig);
        if (c.to_group) kill(-child.pid, c.sig);
        status = Wait_For(child);
        close(error_pipe[0]);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.sig) << Describe(status);
        EXPECT_TRUE(Folder_Entries(dir / "tmp").empty());
        in_folder(levels, [&] { EXPECT_EQ(Read_File(c.stem + ".input"), Elastic_Pile); });
    }
}

// A signal sent to the host and to its process group at once (as `timeout`
// sends it), at any moment of a run: the host ends by that signal, or ends
// normally when the run was over first, and leaves nothing in the temporary
// folder. The second copy can arrive while the handler of the first is
// about to run.
// The second copy can arrive in the moment between the delivery of the first
// and the start of its handler, so each of 100 runs is stopped at its own
// moment, in a temporary folder of its own, by a signal to the host followed
// by a stream of copies to its group.
TEST(Host, SignalSentTwiceAtAnyMomentLeavesNothingBehind) {
    Temp_Dir dir;
    const std::string shaft = Read_File(std::string(ZOLVA_SOURCE_DIR) + "/examples/drilled_shaft_api_sand_uscs.in");
    Write_File("shaft.in", shaft);
    int signalled = 0;
    std::vector<std::string> left;
    for (int k = 0; k < 100; ++k) {
        const int sig = k % 2 ? SIGINT : SIGTERM;
        const std::string tmp = dir / ("tmp" + std::to_string(k));
        std::filesystem::create_directory(tmp);
        const Host_Child child = Start_Host_Child({"shaft.in"}, tmp);
        usleep(useconds_t(1000 * (k % 10 + 1) * (k % 20 < 10 ? 1 : 10)));  // 1 to 10 ms, or 10 to 100 ms
        kill(child.pid, sig);
        for (int copy = 0; copy < 50; ++copy) kill(-child.pid, sig);  // repeats over the next moments
        const int status = Wait_For(child);
        EXPECT_TRUE((WIFSIGNALED(status) && WTERMSIG(status) == sig) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
            << "run " << k << ": " << Describe(status);
        if (WIFSIGNALED(status)) ++signalled;
        if (!Folder_Entries(tmp).empty()) left.push_back("run " + std::to_string(k) + ": " + Describe(status));
    }
    EXPECT_TRUE(left.empty()) << left.size() << " runs left their folder, the first " << left.front();
    EXPECT_GT(signalled, 0);
    EXPECT_EQ(Read_File("shaft.in"), shaft);
}

// A refusal that says nothing was written makes no output folder and leaves
// nothing in the temporary folder, and says what is wrong: an output name
// longer than the file system allows, an input and an output of one name
// too long to be named from two folders (wherever those lie), or a
// temporary folder that is not there (a message, not a crash).
TEST(Host, RefusalMakesNoOutputFolderAndNamesTheReason) {
    struct Case {
        std::string input, out_dir, message, not_said, tmpdir = "tmp";
    };
    const std::string long_stem(250, 's');      // its report name has 257 characters
    const std::string report_stem(246, 'r');    // "<stem>.report": 253 characters
    const Case cases[] = {
        {long_stem + ".in", "new/sub", "longer than the file system allows", "cannot make a link"},
        {"a/" + report_stem + ".report", "new/sub", "the input and an output have the same name", "deep"},
        {"pile.report", "new/..", "would be the input file itself", ""},
        {"pile.in", "new/sub", "cannot make a working folder", "", "no-such-folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.substr(0, 20) + " --out-dir " + c.out_dir);
        Temp_Dir dir;
        std::filesystem::create_directory("tmp");
        std::filesystem::create_directory("a");
        Write_File(c.input, Elastic_Pile);
        const Host_Child child = Start_Host_Child({c.input, "--out-dir", c.out_dir}, dir / c.tmpdir);
        const int status = Wait_For(child);
        const std::string out = Read_File(child.out_path);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << Describe(status);
        EXPECT_NE(out.find(c.message), std::string::npos) << out;
        if (!c.not_said.empty()) {
            EXPECT_EQ(out.find(c.not_said), std::string::npos) << out;
        }
        EXPECT_NE(out.find("othing was written"), std::string::npos) << out;
        EXPECT_EQ(out.find("status "), std::string::npos) << out;  // the engine was not called
        EXPECT_FALSE(File_Exists("new"));
        EXPECT_TRUE(Folder_Entries(dir / "tmp").empty());
        EXPECT_EQ(Read_File(c.input), Elastic_Pile);
    }
}

// On this system only '/' separates folders and a path has no drive: a name
// holding a backslash or beginning like a drive ("c:") is shown whole, in the
// report header (wide and narrow) and in the run-message file, under the
// folder it is in.
TEST(Host, BackslashOrColonInANameIsPartOfTheName) {
    for (const std::string stem : {"a\\b", "c:a\\b", "c:\\"}) {
        for (const bool narrow : {false, true}) {
            SCOPED_TRACE(stem + (narrow ? ", narrow" : ", wide"));
            Temp_Dir dir;
            std::string input = Elastic_Pile;
            if (narrow) {
                const std::size_t at = input.find("END OPTIONS");
                ASSERT_NE(at, std::string::npos);
                input.insert(at, "PrintNarrowReport YES\n");
            }
            Write_File(stem + ".in", input);
            ASSERT_EQ(Run_Host("'" + stem + ".in'").exit_code, 0);
            const std::string folder = std::filesystem::current_path().string() + "/";
            const std::string report = Read_File(stem + ".report"), log = Read_File(stem + ".log");
            const std::string path_label = narrow ? "Path to file locations on this computer:" : "Path to file locations:";
            const std::string input_label = narrow ? "Name of the input data file:" : "Name of input data file:      ";
            // The narrow form's lines are 80 columns, blank-padded.
            auto shown = [&](const std::string& label) {
                std::string line = line_after(report, label);
                while (!line.empty() && line.back() == ' ') line.pop_back();
                return line;
            };
            EXPECT_EQ(shown(path_label), folder) << report;
            if (narrow) {
                EXPECT_EQ(shown(input_label), stem + ".in") << report;
                EXPECT_EQ(shown("Name of the runtime message file:"), stem + ".log") << report;
            } else {
                EXPECT_NE(report.find(input_label + stem + ".in\n"), std::string::npos) << report;
                EXPECT_NE(report.find("Name of runtime message file: " + stem + ".log\n"), std::string::npos) << report;
            }
            EXPECT_NE(log.find(path_label + "       " + folder + "\n"), std::string::npos) << log;
            EXPECT_NE(log.find(stem + ".report\n"), std::string::npos) << log;
        }
    }
}

// The report's line of the input's folder is never blank: an input linked by
// its own name (a name too long to stand beside ".../" in the 256-character
// name field) shows ".../", as the run-message file shows for its folder,
// and so does an input named without a folder through RUR.
TEST(Host, PathToFileLocationsIsNeverBlank) {
    {
        Temp_Dir dir;
        const std::string stem(248, 'p');  // the input's name has 254 characters, the run-message file's 252
        Write_File(stem + ".input", Elastic_Pile);
        ASSERT_EQ(Run_Host(stem + ".input").exit_code, 0);
        const std::string report = Read_File(stem + ".report"), log = Read_File(stem + ".log");
        EXPECT_EQ(line_after(report, "Path to file locations:"), ".../");
        EXPECT_NE(log.find("Path to file locations:       .../\n"), std::string::npos);
        EXPECT_NE(report.find("Name of input data file:      " + stem + ".input\n"), std::string::npos);
    }
    {
        Temp_Dir dir;
        const Run_Result r = Run_Input(Elastic_Pile);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(line_after(r.report, "Path to file locations:"), ".../");
        EXPECT_NE(r.report.find("Name of input data file:      in.dat\n"), std::string::npos);
    }
}

// The file-name list is written whole or the engine is not called. Under a
// file-size limit that ends inside a line, NAMES.DAT would hold that line cut
// short: a name the engine would open, and as an output empty, although the
// user never named it. Beside the input stands a file named like each cut;
// the host ends with its error exit and a message of its own, the engine is
// not called, that file keeps its bytes and no output is made.
TEST(Host, FileNameListCutByAFileSizeLimitIsNeverHandedToTheEngine) {
    struct Cut {
        int line;          // 1 to 4: the line of NAMES.DAT the limit ends in (0: before the first byte)
        std::string name;  // the file named by that line cut short, beside the input
    };
    const Cut cuts[] = {{0, ""}, {1, "pile.d"}, {2, "pile.rep"}, {3, "pile.pl"}, {4, "pile"}};
    for (const Cut& c : cuts) {
        SCOPED_TRACE("cut in line " + std::to_string(c.line) + " at \"" + c.name + "\"");
        Temp_Dir dir;
        std::filesystem::create_directory("tmp");
        Write_File("pile.data", Elastic_Pile);
        const std::string folder = std::filesystem::current_path().string() + "/";
        const std::string lines[4] = {folder + "pile.data", folder + "pile.report", folder + "pile.plot",
                                      folder + "pile.log"};
        long limit = 0;
        for (int k = 1; k < c.line; ++k) limit += long(lines[k - 1].size()) + 1;
        if (c.line > 0) {
            ASSERT_EQ(lines[c.line - 1].rfind(folder + c.name, 0), 0u);
            limit += long((folder + c.name).size());
        }
        const std::string victim = "the user's own file " + c.name + "\n";
        if (!c.name.empty()) Write_File(c.name, victim);
        const Host_Child child = Start_Host_Child({"pile.data"}, dir / "tmp", limit, -1, true);
        const std::string out = Read_Pipe(child);
        const int status = Wait_For(child);
        ASSERT_TRUE(WIFEXITED(status)) << Describe(status) << "\n" << out;
        EXPECT_EQ(WEXITSTATUS(status), 2) << out;
        EXPECT_NE(out.find("cannot write the engine's file-name list NAMES.DAT"), std::string::npos) << out;
        EXPECT_EQ(out.find("status "), std::string::npos) << out;  // the engine was not called
        EXPECT_EQ(out.find("Runtime Error"), std::string::npos) << out;
        if (!c.name.empty()) {
            EXPECT_EQ(Read_File(c.name), victim);
        }
        EXPECT_EQ(Read_File("pile.data"), Elastic_Pile);
        for (const char* output : {"pile.report", "pile.plot", "pile.log"}) EXPECT_FALSE(File_Exists(output)) << output;
        EXPECT_TRUE(Folder_Entries(dir / "tmp").empty());
    }
}
