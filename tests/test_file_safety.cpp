// A run never writes over its input or one output over another, notices every
// output it cannot write, and never reports a run without a result as a
// normal end; the host never derives an output that is its input.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <string>
#include <thread>

#include "test_support.h"

using namespace zolva_test;

namespace {

const std::string Elastic_Pile = Read_File(std::string(ZOLVA_SOURCE_DIR) + "/examples/pipe_elastic_subgrade_uscs.in");

int run_names(const std::string& names) {
    Write_File("NAMES.DAT", names);
    return RUR(11007, 1, 0);
}


// NAMES.DAT lists in which two names are one file, however written.
struct Clash_Case {
    const char* what;
    const char* names;
};

class NamesClash : public ::testing::TestWithParam<Clash_Case> {};

TEST_P(NamesClash, IsRefusedBeforeAnyFileIsWritten) {
    Temp_Dir dir;
    Write_File("pile.in", Elastic_Pile);
    std::filesystem::create_directory("sub");
    std::filesystem::create_hard_link("pile.in", "link.in");
    std::string names = GetParam().names;
    for (std::size_t p; (p = names.find("@")) != std::string::npos;) names.replace(p, 1, dir.path.string());
    EXPECT_EQ(run_names(names), 293) << GetParam().what;
    EXPECT_EQ(Read_File("pile.in"), Elastic_Pile) << GetParam().what;
    for (const char* out : {"out.report", "out.plot", "out.log", "sub/out.report"})
        EXPECT_FALSE(File_Exists(out)) << GetParam().what << ": " << out;
}

INSTANTIATE_TEST_SUITE_P(
    RunEntry, NamesClash,
    ::testing::Values(Clash_Case{"input as the report", "pile.in\npile.in\nout.plot\nout.log\n"},
                      Clash_Case{"input as the plot file", "pile.in\nout.report\n./pile.in\nout.log\n"},
                      Clash_Case{"input as the run-message file", "pile.in\nout.report\nout.plot\n@/pile.in\n"},
                      Clash_Case{"input through a hard link", "pile.in\nlink.in\nout.plot\nout.log\n"},
                      Clash_Case{"input through a parent step", "pile.in\nout.report\nsub/../pile.in\nout.log\n"},
                      Clash_Case{"report and plot file alike", "pile.in\nout.report\nout.report\nout.log\n"},
                      Clash_Case{"plot and run-message file alike", "pile.in\nout.report\nsub/out.plot\n./sub//out.plot\n"}),
    [](const ::testing::TestParamInfo<Clash_Case>& info) { return "Case" + std::to_string(info.index); });

// Every file and link under the current folder: its contents, or where it points.
std::map<std::string, std::string> folder_contents() {
    std::map<std::string, std::string> all;
    for (const auto& e : std::filesystem::recursive_directory_iterator(".")) {
        const std::string path = e.path().lexically_normal().string();
        if (e.is_symlink()) all[path] = "link to " + std::filesystem::read_symlink(e.path()).string();
        else if (e.is_regular_file()) all[path] = "file " + Read_File(path);
        else if (e.is_directory()) all[path] = "folder";
        else all[path] = "special file";
    }
    return all;
}

// A folder with links: lk links to the folder other/deep, so "lk/../in.dat"
// is other/in.dat as the system resolves it (not in.dat); rl links to target,
// which does not exist; il links to the input. other/in.dat is a second
// input (one blank line longer), and "l" is the log of an earlier run.
struct Linked_Folder {
    Temp_Dir dir;
    Linked_Folder() {
        Write_File("in.dat", Elastic_Pile);
        std::filesystem::create_directories("other/deep");
        Write_File("other/in.dat", Elastic_Pile + "\n");
        std::filesystem::create_directory_symlink("other/deep", "lk");
        std::filesystem::create_symlink("target", "rl");
        std::filesystem::create_symlink("in.dat", "il");
        Write_File("l", "log of an earlier run\n");
    }
};

// Names that are one file only as the system resolves them: refused, and the
// folder is left exactly as it was (no input or earlier output changed, no
// output the refused run created left behind).
TEST(RunEntry, NamesThatAreOneFileThroughLinksAreRefusedAndChangeNothing) {
    const Clash_Case cases[] = {
        {"input through a folder link and a parent step, and as the report", "lk/../in.dat\nother/in.dat\np\nl\n"},
        {"input, and as the report through a folder link and a parent step", "other/in.dat\nlk/../in.dat\np\nl\n"},
        {"report through a link to a missing file, plot file as that file", "in.dat\nrl\ntarget\nl\n"},
        {"report as a missing file, plot file through a link to it", "in.dat\ntarget\nrl\nl\n"},
        {"plot file through a link to the input", "in.dat\np\nil\nl\n"},
        {"plot and run-message file, one through a folder link and a parent step", "in.dat\nr\nlk/../p\nother/p\n"},
        {"input missing, made by the report", "other/new.dat\nlk/../new.dat\np\nl\n"},
    };
    for (const Clash_Case& c : cases) {
        Linked_Folder folder;
        const auto before = folder_contents();
        Write_File("NAMES.DAT", c.names);
        testing::internal::CaptureStderr();
        const int status = RUR(11007, 1, 0);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 293) << c.what;
        EXPECT_NE(err.find("**** Runtime Error No. 93 ****"), std::string::npos) << c.what << err;
        std::filesystem::remove("NAMES.DAT");
        auto after = folder_contents();
        EXPECT_EQ(after, before) << c.what;
    }
}

// Names that look alike but are different files as the system resolves them
// run; every output is emptied before it is written.
TEST(RunEntry, NamesThatLookAlikeButAreDifferentFilesRun) {
    struct Case {
        const char* names;
        const char* input;
        const char* report;
    } cases[] = {
        {"in.dat\nlk/../in.dat\np\nl\n", "in.dat", "other/in.dat"},
        {"lk/../in.dat\nin.dat\np\nl\n", "other/in.dat", "in.dat"},
    };
    for (const Case& c : cases) {
        Linked_Folder folder;
        const std::string input = Read_File(c.input);
        Write_File("NAMES.DAT", c.names);
        EXPECT_EQ(RUR(11007, 1, 0), 0) << c.names;
        EXPECT_EQ(Read_File(c.input), input) << c.names;
        const std::string report = Read_File(c.report), log = Read_File("l");
        EXPECT_NE(report.substr(0, 8), "ZOLVAP11") << c.names;  // the old input is not left at its head
        EXPECT_NE(report.find("The analysis ended normally."), std::string::npos) << c.names;
        EXPECT_NE(log.find("The analysis ended normally."), std::string::npos) << c.names;
        EXPECT_EQ(log.find("log of an earlier run"), std::string::npos) << c.names;
    }
}

// Runs RUR on the NAMES.DAT of the current folder with the standard error
// stream captured. A call that waits for a FIFO fails the test instead of
// hanging it: after a while the FIFO `fifo` is opened from here, which lets
// the waiting open go on.
struct Captured_Run {
    int status = 0;
    std::string err;
};
Captured_Run run_captured(const char* fifo = nullptr) {
    testing::internal::CaptureStderr();
    auto call = std::async(std::launch::async, [] { return RUR(11007, 1, 0); });
    if (fifo && call.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        ADD_FAILURE() << "RUR waits in the open of the FIFO " << fifo;
        const int fd = open(fifo, O_RDWR | O_NONBLOCK);
        call.wait();
        if (fd >= 0) close(fd);
    }
    Captured_Run r;
    r.status = call.get();
    r.err = testing::internal::GetCapturedStderr();
    return r;
}

// Runs RUR on the NAMES.DAT of the current folder in a child process, so
// that a call that waits (on a FIFO, a device, a line that never ends) or
// kills its caller fails the test instead of hanging or ending it: the child
// is killed once `seconds` have passed. `after` runs in the child after the
// call (to touch what the call must have left alone).
struct Child_Run {
    int status = -1;
    bool waited = false;  // killed after the time allowed
    int signal = 0;       // the signal that ended the child, if one did
    std::string err;      // what the call wrote to the standard error stream
};
Child_Run run_in_child(const std::function<void()>& after = {}, int seconds = 20) {
    Child_Run r;
    std::FILE* err = std::tmpfile();
    int result[2];
    if (!err || pipe(result) != 0) {
        ADD_FAILURE() << "no pipe or temporary file for the child";
        return r;
    }
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fileno(err), 2);
        int status = RUR(11007, 1, 0);
        if (after) after();
        if (write(result[1], &status, sizeof status) != sizeof status) _exit(2);
        _exit(0);
    }
    close(result[1]);
    int ws = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (waitpid(pid, &ws, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            r.waited = true;
            kill(pid, SIGKILL);
            waitpid(pid, &ws, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (WIFSIGNALED(ws) && !r.waited) r.signal = WTERMSIG(ws);
    int status = 0;
    if (read(result[0], &status, sizeof status) == sizeof status) r.status = status;
    close(result[0]);
    r.err = Read_Temp_File(err);
    std::fclose(err);
    return r;
}

// The pile of the examples with 500 increments: a report of over 64 KiB
// (more than a pipe or a terminal holds), a larger plot file, a short log.
std::string long_report_pile() {
    std::string input = Elastic_Pile;
    const std::string increments = "NumberPileIncrements\n100\n";
    input.replace(input.find(increments), increments.size(), "NumberPileIncrements\n500\n");
    return input;
}

// Every kind of file named as the report, the plot file or the run-message
// file. Only regular files and character devices are written; a FIFO (here
// one that a program holds open but never reads), a socket or a missing
// folder is runtime error 61 before any output is emptied, and every other
// file keeps its bytes. A character device is written without waiting: a
// terminal that nobody reads takes a short log, and a report or a plot file
// it cannot take ends the run with runtime error 94 instead of a wait. (A
// block device, to be refused as well, cannot be made without root.)
TEST(RunEntry, OutputOfEveryKindIsWrittenOrRefusedWithoutWaiting) {
    const std::string input = long_report_pile();
    enum Kind { Regular, Fifo, Socket, Null_Device, Terminal, Missing_Folder };
    struct Case {
        const char* what;
        Kind kind;
        int status[3];  // as the report, the plot file, the run-message file
    } cases[] = {
        {"a regular file", Regular, {0, 0, 0}},
        {"a FIFO held open by a program that never reads it", Fifo, {261, 261, 261}},
        {"a socket", Socket, {261, 261, 261}},
        {"/dev/null", Null_Device, {0, 0, 0}},
        {"a terminal nobody reads", Terminal, {294, 294, 0}},
        {"a file in a missing folder", Missing_Folder, {261, 261, 261}},
    };
    static const char* const roles[3] = {"report", "plot file", "run-message file"};
    for (const Case& c : cases)
        for (int role = 0; role < 3; ++role) {
            const std::string what = std::string(c.what) + " as the " + roles[role];
            Temp_Dir dir;
            Write_File("pile.in", input);
            Write_File("keep.txt", "a file the run does not name\n");
            std::string names[3] = {"old.report", "old.plot", "old.log"};
            for (const std::string& old : names) Write_File(old, "earlier " + old + "\n");
            int held = -1;  // the reading end of the FIFO, or the master side of the terminal
            std::string name = "out";
            switch (c.kind) {
                case Regular: Write_File(name, "earlier output\n"); break;
                case Fifo:
                    ASSERT_EQ(mkfifo("out", 0600), 0);
                    held = open("out", O_RDONLY | O_NONBLOCK);
                    break;
                case Socket: {
                    held = socket(AF_UNIX, SOCK_STREAM, 0);
                    sockaddr_un at{};
                    at.sun_family = AF_UNIX;
                    std::strcpy(at.sun_path, "out");
                    ASSERT_EQ(bind(held, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
                    break;
                }
                case Null_Device: name = "/dev/null"; break;
                case Terminal:
                    held = posix_openpt(O_RDWR | O_NOCTTY);
                    if (held >= 0 && grantpt(held) == 0 && unlockpt(held) == 0 && ptsname(held)) name = ptsname(held);
                    break;
                case Missing_Folder: name = "missing/out"; break;
            }
            if (c.kind == Terminal && name == "out") {
                std::printf("No terminal can be opened here: the row of %s is left out.\n", what.c_str());
                if (held >= 0) close(held);
                continue;
            }
            names[role] = name;
            Write_File("NAMES.DAT", "pile.in\n" + names[0] + "\n" + names[1] + "\n" + names[2] + "\n");
            const auto before = folder_contents();
            const Child_Run r = run_in_child();
            if (held >= 0) close(held);
            EXPECT_FALSE(r.waited) << what << ": the run waits";
            EXPECT_EQ(r.status, c.status[role]) << what << r.err;
            auto after = folder_contents();
            if (c.status[role] == 261) {
                EXPECT_EQ(after, before) << what;
                continue;
            }
            // The run wrote its outputs; every file it does not name keeps its bytes.
            for (const char* kept : {"pile.in", "NAMES.DAT", "keep.txt"}) EXPECT_EQ(after[kept], before.at(kept)) << what;
            for (int k = 0; k < 3; ++k) {
                if (k == role) continue;
                const std::string text = Read_File(names[k]);
                if (k == 1) {
                    EXPECT_NE(text.find("Line 1 "), std::string::npos) << what;
                } else if (c.status[role] == 0) {
                    EXPECT_NE(text.find("The analysis ended normally."), std::string::npos) << what;
                } else {
                    EXPECT_NE(text.find("**** Runtime Error No. 94 ****"), std::string::npos) << what;
                }
            }
            if (c.kind == Regular) {
                EXPECT_EQ(Read_File("out").find("earlier output"), std::string::npos) << what;
                EXPECT_NE(Read_File("out").find(role == 1 ? "Line 1 " : "The analysis ended normally."),
                          std::string::npos)
                    << what;
            }
        }
}

// A name longer than its 256-character field (or holding a NUL character)
// would be opened as another name, cut short: the run is refused with the
// error of its line before any file is opened, and the folder is left as it was.
TEST(RunEntry, NameLongerThanItsFieldIsRefusedBeforeAnyFileIsOpened) {
    // A path of exactly 256 characters: a folder of 120 and a file of 135.
    const std::string folder(120, 'd'), full = folder + "/" + std::string(135, 'f');
    ASSERT_EQ(full.size(), 256u);
    const std::string blanks_252(252, ' ');
    struct Case {
        std::string what, names;
        int status;
        const char* text;
    } cases[] = {
        {"report cut to an existing file after its blanks", "pile.in\nkeep" + blanks_252 + ".report\np\nl\n", 204,
         "The name of the output report file is corrupted."},
        {"report whose first 256 characters name an existing file", "pile.in\n" + full + ".report\np\nl\n", 204,
         "The name of the output report file is corrupted."},
        {"input longer than its field", "pile.in" + std::string(250, ' ') + "x\nr\np\nl\n", 203,
         "The name of the input data file is corrupted."},
        {"plot file cut at a NUL character", "pile.in\nr\nkeep" + std::string(1, '\0') + ".plot\nl\n", 205,
         "The name of the plot output file is corrupted."},
        {"run-message file longer than its field, in a line with CR LF",
         "pile.in\nr\np\nkeep" + blanks_252 + "\t\r\n", 206, "Name of runtime message file is corrupted"},
    };
    for (const Case& c : cases) {
        Temp_Dir dir;
        Write_File("pile.in", Elastic_Pile);
        Write_File("keep", "keep this\n");
        std::filesystem::create_directory(folder);
        Write_File(full, "keep this too\n");
        Write_File("NAMES.DAT", c.names);
        const auto before = folder_contents();
        const Captured_Run r = run_captured();
        EXPECT_EQ(r.status, c.status) << c.what;
        EXPECT_NE(r.err.find("**** Runtime Error No. " + std::to_string(c.status - 200) + " ****"), std::string::npos)
            << c.what << r.err;
        EXPECT_NE(r.err.find(c.text), std::string::npos) << c.what << r.err;
        EXPECT_EQ(folder_contents(), before) << c.what;
    }

    // A name that fills its field exactly runs, and so does a short name
    // followed by blanks past the field: neither is cut.
    Temp_Dir dir;
    Write_File("pile.in", Elastic_Pile);
    std::filesystem::create_directory(folder);
    EXPECT_EQ(run_names("pile.in\n" + full + "\np\nl" + std::string(300, ' ') + "\r\n"), 0);
    EXPECT_NE(Read_File(full).find("The analysis ended normally."), std::string::npos);
    EXPECT_NE(Read_File("l").find("The analysis ended normally."), std::string::npos);
}

// NAMES.DAT is never an output, however it is named: the run is refused and
// the list is left as it was.
TEST(RunEntry, NamesListAsAnOutputIsRefusedAndChangesNothing) {
    const Clash_Case cases[] = {
        {"as the report", "pile.in\nNAMES.DAT\np\nl\n"},
        {"as the run-message file, with a folder step", "pile.in\nr\np\n./sub/../NAMES.DAT\n"},
        {"as the plot file through a link", "pile.in\nr\nnl\nl\n"},
        {"as the report through a hard link", "pile.in\nhl\np\nl\n"},
    };
    for (const Clash_Case& c : cases) {
        Temp_Dir dir;
        Write_File("pile.in", Elastic_Pile);
        std::filesystem::create_directory("sub");
        Write_File("NAMES.DAT", c.names);
        std::filesystem::create_symlink("NAMES.DAT", "nl");
        std::filesystem::create_hard_link("NAMES.DAT", "hl");
        const auto before = folder_contents();
        const Captured_Run r = run_captured();
        EXPECT_EQ(r.status, 293) << c.what;
        EXPECT_NE(r.err.find("NAMES.DAT names itself as the"), std::string::npos) << c.what << r.err;
        EXPECT_EQ(folder_contents(), before) << c.what;
    }
}

// The engine's own library file is never an output: a loaded copy named as
// the plot file is left as it was (emptying it would pull the code from
// under the caller).
TEST(RunEntry, LoadedLibraryAsAnOutputIsRefusedAndChangesNothing) {
    Temp_Dir dir;
    std::filesystem::copy_file(ZOLVA_SHARED_LIB, "copy.so");
    const std::string library = Read_File("copy.so");
    void* handle = dlopen((dir.path / "copy.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle, nullptr) << dlerror();
    auto rur = reinterpret_cast<int32_t (*)(int32_t, int32_t, int32_t)>(dlsym(handle, "RUR"));
    ASSERT_NE(rur, nullptr);
    Write_File("pile.in", Elastic_Pile);
    for (const char* names : {"pile.in\nr\ncopy.so\nl\n", "pile.in\nr\np\n./copy.so\n"}) {
        Write_File("NAMES.DAT", names);
        testing::internal::CaptureStderr();
        EXPECT_EQ(rur(11007, 1, 0), 293) << names;
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("NAMES.DAT names the library file of the engine as the"), std::string::npos) << err;
        EXPECT_EQ(Read_File("copy.so"), library) << names;
        EXPECT_FALSE(File_Exists("r")) << names;
    }
    // The same copy still runs an analysis.
    Write_File("NAMES.DAT", "pile.in\nr\np\nl\n");
    EXPECT_EQ(rur(11007, 1, 0), 0);
    dlclose(handle);
}

// A NAMES.DAT that is not a regular file is runtime error 2 at once, as a
// missing one is: a FIFO would wait for a writer, a device such as /dev/zero
// never ends its line. No file is opened or written.
TEST(RunEntry, NamesListThatIsNotARegularFileIsRuntimeError2WithoutWaiting) {
    for (const char* kind : {"a link to /dev/zero", "a FIFO", "a folder"}) {
        Temp_Dir dir;
        Write_File("pile.in", Elastic_Pile);
        if (kind[2] == 'l') std::filesystem::create_symlink("/dev/zero", "NAMES.DAT");
        else if (kind[2] == 'F') ASSERT_EQ(mkfifo("NAMES.DAT", 0600), 0);
        else std::filesystem::create_directory("NAMES.DAT");
        const auto before = folder_contents();
        const Child_Run r = run_in_child();
        EXPECT_FALSE(r.waited) << kind << ": the run waits";
        EXPECT_EQ(r.status, 202) << kind;
        EXPECT_NE(r.err.find("**** Runtime Error No. 2 ****"), std::string::npos) << kind << r.err;
        EXPECT_NE(r.err.find("Contents of file NAMES.DAT is corrupted."), std::string::npos) << kind << r.err;
        EXPECT_EQ(folder_contents(), before) << kind;
    }
}

// A line of NAMES.DAT is read only as far as it can hold a name: to its
// first NUL character, or its first character other than a blank after
// column 256. A list whose line goes on for 64 GiB of NUL characters (a
// sparse file, no disk taken) is refused at once with the error of its line.
TEST(RunEntry, NamesListLineThatNeverEndsIsRefusedAtOnce) {
    const off_t Endless = off_t(1) << 36;
    struct Case {
        const char* what;
        std::string head;
        int status;
    } cases[] = {
        {"report name followed by NUL characters", "pile.in\nr", 204},
        {"plot file name, blanks past its field, then NUL characters", "pile.in\nr\np" + std::string(300, ' '), 205},
    };
    for (const Case& c : cases) {
        Temp_Dir dir;
        Write_File("pile.in", Elastic_Pile);
        Write_File("NAMES.DAT", c.head);
        ASSERT_EQ(truncate("NAMES.DAT", Endless), 0);
        const Child_Run r = run_in_child({}, 10);
        EXPECT_FALSE(r.waited) << c.what << ": the list is read on";
        EXPECT_EQ(r.status, c.status) << c.what << r.err;
        // No file is opened: the folder holds the input and the list alone.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 2)
            << c.what;
        EXPECT_EQ(Read_File("pile.in"), Elastic_Pile) << c.what;
    }
}

// Every file mapped into the calling process is guarded, not only the
// engine's own library: writing over it would change the caller's memory,
// and emptying it kills the caller (SIGBUS) at its next touch of the pages.
// A file the caller mapped itself, named as any output, is refused and keeps
// every byte, and the caller can still read it.
TEST(RunEntry, FileMappedByTheCallerAsAnOutputIsRefusedAndChangesNothing) {
    Temp_Dir dir;
    Write_File("pile.in", Elastic_Pile);
    std::string bytes(3 * 4096 + 100, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = char('a' + i % 26);
    Write_File("mapped.dat", bytes);
    const int fd = open("mapped.dat", O_RDONLY);
    ASSERT_GE(fd, 0);
    void* pages = mmap(nullptr, bytes.size(), PROT_READ, MAP_SHARED, fd, 0);
    close(fd);
    ASSERT_NE(pages, MAP_FAILED);
    // The child reads every mapped byte after the call: a file emptied under
    // the mapping ends it with SIGBUS.
    const auto read_back = [&] {
        if (std::memcmp(pages, bytes.data(), bytes.size()) != 0) _exit(3);
    };
    for (const char* names : {"pile.in\nmapped.dat\np\nl\n", "pile.in\nr\n./mapped.dat\nl\n", "pile.in\nr\np\nmapped.dat\n"}) {
        Write_File("NAMES.DAT", names);
        const auto before = folder_contents();
        const Child_Run r = run_in_child(read_back);
        EXPECT_EQ(r.signal, 0) << names;
        EXPECT_EQ(r.status, 293) << names << r.err;
        EXPECT_NE(r.err.find("NAMES.DAT names a file that the calling program has mapped into memory"),
                  std::string::npos)
            << r.err;
        EXPECT_EQ(folder_contents(), before) << names;
    }
    munmap(pages, bytes.size());
    // Once it is no longer mapped, the file is an output like any other.
    Write_File("NAMES.DAT", "pile.in\nmapped.dat\np\nl\n");
    EXPECT_EQ(RUR(11007, 1, 0), 0);
    EXPECT_NE(Read_File("mapped.dat").find("The analysis ended normally."), std::string::npos);
}

// An output that cannot be created (its folder is missing, or it is a FIFO
// that no program reads) ends the run with runtime error 61 and changes no
// file that was there: the files that existed keep every byte, and only the
// outputs this run created hold the error.
TEST(RunEntry, OutputThatCannotBeCreatedChangesNoExistingFile) {
    const Clash_Case cases[] = {
        {"report in a missing folder, plot and run-message files existing", "pile.in\nmissing/r\nold.plot\nold.log\n"},
        {"run-message file in a missing folder, report and plot file existing",
         "pile.in\nold.report\nold.plot\nmissing/l\n"},
        {"plot file in a missing folder, report new, run-message file existing", "pile.in\nnew.report\nmissing/p\nold.log\n"},
        {"plot file a FIFO without a reader, run-message file new", "pile.in\nold.report\npipe\nnew.log\n"},
    };
    for (const Clash_Case& c : cases) {
        Temp_Dir dir;
        Write_File("pile.in", Elastic_Pile);
        for (const char* old : {"old.report", "old.plot", "old.log"}) Write_File(old, std::string("earlier ") + old + "\n");
        ASSERT_EQ(mkfifo("pipe", 0600), 0);
        Write_File("NAMES.DAT", c.names);
        const auto before = folder_contents();
        const Captured_Run r = run_captured("pipe");
        EXPECT_EQ(r.status, 261) << c.what;
        const auto after = folder_contents();
        for (const auto& [path, contents] : before) {
            const auto found = after.find(path);
            ASSERT_NE(found, after.end()) << c.what << ": " << path;
            EXPECT_EQ(found->second, contents) << c.what << ": " << path;
        }
        for (const auto& [path, contents] : after) {
            if (before.count(path)) continue;
            EXPECT_NE(contents.find("The analysis ended due to runtime error No. 61."), std::string::npos)
                << c.what << ": " << path << "\n" << contents;
        }
        const bool log_created = after.count("new.log") > 0;
        EXPECT_EQ(r.err.find("An output file (report, plot file or run-message file) cannot be created.") !=
                      std::string::npos,
                  !log_created)
            << c.what << r.err;
    }
}

// An input that is not a regular file (a FIFO, which would keep the open
// waiting for a writer; a device) is runtime error 60 at once, as a folder is.
TEST(RunEntry, InputThatIsNotARegularFileIsRuntimeError60WithoutWaiting) {
    for (const char* input : {"pipe", "/dev/null", "link-to-pipe"}) {
        Temp_Dir dir;
        ASSERT_EQ(mkfifo("pipe", 0600), 0);
        std::filesystem::create_symlink("pipe", "link-to-pipe");
        Write_File("NAMES.DAT", std::string(input) + "\nr\np\nl\n");
        const Captured_Run r = run_captured("pipe");
        EXPECT_EQ(r.status, 260) << input;
        const std::string log = Read_File("l");
        EXPECT_NE(log.find("**** Runtime Error No. 60 ****"), std::string::npos) << input << log;
        EXPECT_NE(Read_File("r").find("The input data file cannot be opened. No analysis was performed."),
                  std::string::npos)
            << input;
    }
}

TEST(RunEntry, FourDifferentNamesStillRun) {
    Temp_Dir dir;
    Write_File("pile.in", Elastic_Pile);
    EXPECT_EQ(run_names("pile.in\npile.report\npile.plot\npile.log\n"), 0);
    EXPECT_EQ(Read_File("pile.in"), Elastic_Pile);
    // Outputs thrown away to one device lose no file.
    EXPECT_EQ(run_names("pile.in\npile.report\n/dev/null\n/dev/null\n"), 0);
}

// An output that cannot be written ends the run with runtime error 94, named
// in the outputs that still write; what was written stays.
TEST(RunEntry, OutputThatCannotBeWrittenIsRuntimeError94) {
    if (!File_Exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    Temp_Dir dir;
    Write_File("pile.in", Elastic_Pile);
    EXPECT_EQ(run_names("pile.in\n/dev/full\npile.plot\npile.log\n"), 294);
    const std::string log = Read_File("pile.log");
    EXPECT_NE(log.find("**** Runtime Error No. 94 ****"), std::string::npos) << log;
    EXPECT_NE(log.find("The output report file cannot be written, flushed or closed: /dev/full"), std::string::npos);
    EXPECT_NE(log.find("The analysis ended due to runtime error No. 94."), std::string::npos);
    EXPECT_EQ(log.find("The analysis ended normally"), std::string::npos);
    EXPECT_NE(Read_File("pile.plot").find("Line 1 "), std::string::npos);

    EXPECT_EQ(run_names("pile.in\npile.report\n/dev/full\npile.log\n"), 294);
    EXPECT_NE(Read_File("pile.report").find("The plot output file cannot be written"), std::string::npos);

    // The run-message file itself: the text goes to the report.
    EXPECT_EQ(run_names("pile.in\npile.report\npile.plot\n/dev/full\n"), 294);
    EXPECT_NE(Read_File("pile.report").find("The runtime message file cannot be written"), std::string::npos);

    // A run after one that failed is whole again.
    EXPECT_EQ(run_names("pile.in\npile.report\npile.plot\npile.log\n"), 0);
}

TEST(RunEntry, ConventionalRunWithoutLoadCasesIsNoAnalysisPerformed) {
    Temp_Dir dir;
    std::string input = Elastic_Pile.substr(0, Elastic_Pile.find("LOADING")) + "END\n";
    Run_Result r = Run_Input(input);
    EXPECT_EQ(r.status, -502);
    EXPECT_NE(r.report.find("No analysis was performed."), std::string::npos);
    EXPECT_EQ(r.report.find("The analysis ended normally"), std::string::npos);
    // A LOADING block of zero cases is the same.
    r = Run_Input(Elastic_Pile.substr(0, Elastic_Pile.find("LOADING")) + "LOADING\n0\nEND\n");
    EXPECT_EQ(r.status, -502);
}

// The host never writes an output over its input.
TEST(Host, InputNamedLikeAnOutputIsRefused) {
    Temp_Dir dir;
    for (const char* name : {"case.report", "case.plot", "case.log"}) {
        Write_File(name, Elastic_Pile);
        Host_Result r = Run_Host(name);
        EXPECT_EQ(r.exit_code, 2) << name;
        EXPECT_NE(r.out.find("would be the input file itself"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("--out-dir"), std::string::npos) << r.out;
        EXPECT_EQ(Read_File(name), Elastic_Pile) << name;
        std::filesystem::remove(name);
    }
    // With --out-dir the same input is analysed, and kept.
    Write_File("case.report", Elastic_Pile);
    Host_Result r = Run_Host("case.report --out-dir results");
    EXPECT_EQ(r.exit_code, 0) << r.out;
    EXPECT_EQ(Read_File("case.report"), Elastic_Pile);
    EXPECT_TRUE(File_Exists("results/case.report"));
}

TEST(Host, OutDirThatIsAFileIsRefusedAndNoMissingReportIsNamed) {
    Temp_Dir dir;
    Write_File("pile.in", Elastic_Pile);
    Write_File("taken", "a file\n");
    Host_Result r = Run_Host("pile.in --out-dir taken");
    EXPECT_EQ(r.exit_code, 2);
    EXPECT_NE(r.out.find("cannot use taken as the output folder"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("see the report"), std::string::npos) << r.out;
    EXPECT_EQ(Read_File("taken"), "a file\n");
}

}  // namespace
