// zolva: the command-line host of the engine.
//
//   zolva INPUT [--decimal-comma] [--out-dir DIR]
//
// Writes the report to <stem>.report, the plot file to <stem>.plot and the
// run-message file to <stem>.log beside the input (or in DIR). The engine
// reads its file names from NAMES.DAT in the current directory, so the host
// writes that list in a private temporary folder and calls RUR from there;
// a NAMES.DAT of the user's own is never touched.
//
// NAMES.DAT holds one name a line, each read as 256 characters. A file whose
// full path fits is named by that path. A longer path (a deep project folder)
// is named from the working folder: ".../", the last folders of the user's
// path that fit, and the file's own name, where "..." and those folders are
// made in the working folder, the last of them a link to the user's folder
// (held open by the host). The engine so opens the user's own files, and its
// report header shows the end of the user's folder and the user's file names,
// never the working folder. A path holding a line break or a carriage return
// would split its line, and an input name ending in a blank would lose the
// blank from its field: both are refused before anything is written. Every
// name is checked before any folder is made (the folders of --out-dir too),
// and the working folder never outlives the host (host/work_folder.cpp).
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "host/long_paths.h"
#include "host/user_files.h"
#include "host/work_folder.h"
#include "zolva.h"

namespace fs = std::filesystem;
using namespace zolva_host;

namespace {

constexpr int Interface_Version = 11007;

void usage() {
    std::fprintf(stderr,
                 "usage: zolva INPUT [--decimal-comma] [--out-dir DIR]\n"
                 "  Analyses the pile described in INPUT and writes <stem>.report,\n"
                 "  <stem>.plot and <stem>.log beside INPUT (or in DIR).\n");
}

std::string status_meaning(int status, bool have_report, bool have_log) {
    const std::string see_report = have_report ? ", see the report" : "";
    const std::string see_both = have_report && have_log ? ", see the report and the run-message file"
                                 : have_report          ? ", see the report"
                                 : have_log             ? ", see the run-message file"
                                                        : "";
    if (status == 0) return "the analysis ended normally";
    if (status == -300) return "the analysis ended normally with several kinds of warnings" + see_report;
    if (status == -500) return "one or more load cases had no solution" + see_report;
    if (status == -502) return "no analysis was performed (no load case was analysed)";
    if (status < 0) return "the analysis ended normally with warning No. " + std::to_string(-status) + see_report;
    if (status == 99) return "internal error or wrong interface version";
    if (status == 999) return "internal error: a soil layer interface could not be located";
    if (status > 100 && status < 200)
        return "input error No. " + std::to_string(status - 100) + see_both;
    if (status > 200 && status < 300)
        return "runtime error No. " + std::to_string(status - 200) + see_both;
    return "unknown status";
}

int exit_code(int status) {
    if (status == 0 || (status < 0 && status != -500 && status != -502)) return 0;
    if (status == -500 || status == -502) return 1;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    // A file that reaches the file-size limit is a write error of the
    // engine's (runtime error 94), not the end of the host.
    std::signal(SIGXFSZ, SIG_IGN);
    guard_work_folder();
    std::string input;
    std::string out_dir;
    int decimal = 1;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--decimal-comma") {
            decimal = 2;
        } else if (a == "--out-dir" && i + 1 < argc) {
            out_dir = argv[++i];
        } else if (a == "-h" || a == "--help") {
            usage();
            return 0;
        } else if (!a.empty() && a[0] == '-') {
            usage();
            return 2;
        } else if (input.empty()) {
            input = a;
        } else {
            usage();
            return 2;
        }
    }
    if (input.empty()) {
        usage();
        return 2;
    }
    std::error_code ec;
    fs::path in = fs::absolute(input, ec);
    if (ec) {
        std::fprintf(stderr, "zolva: cannot read input file %s\n", printable(input).c_str());
        return 2;
    }
    fs::path dir = out_dir.empty() ? in.parent_path() : fs::absolute(out_dir, ec);
    if (ec) {
        std::fprintf(stderr, "zolva: cannot use %s as the output folder\n", printable(out_dir).c_str());
        return 2;
    }
    const fs::path stem = dir / in.stem();
    Run_File files[4] = {{in.string(), in.parent_path().string(), -1, in.filename().string(), ""},
                         {stem.string() + ".report", stem.parent_path().string(), -1, stem.filename().string() + ".report", ""},
                         {stem.string() + ".plot", stem.parent_path().string(), -1, stem.filename().string() + ".plot", ""},
                         {stem.string() + ".log", stem.parent_path().string(), -1, stem.filename().string() + ".log", ""}};
    Run_File& in_file = files[0];

    // Names that NAMES.DAT cannot carry are refused before anything is made.
    static const char* const roles[4] = {"input file", "report", "plot file", "run-message file"};
    for (int k = 0; k < 4; ++k) {
        if (files[k].path.find_first_of("\n\r") != std::string::npos) {
            std::fprintf(stderr,
                         "zolva: the path of the %s holds a line break or carriage return: %s\n"
                         "  The engine's file-name list takes one name a line; rename the file or folder. "
                         "Nothing was written.\n",
                         roles[k], printable(files[k].path).c_str());
            return 2;
        }
    }
    if (!in_file.name.empty() && in_file.name.back() == ' ') {
        std::fprintf(stderr,
                     "zolva: the input file name ends in a blank, which the engine's file-name list drops: \"%s\"\n"
                     "  Rename the file. Nothing was written.\n",
                     in_file.name.c_str());
        return 2;
    }

    in_file.folder = open_folder(in_file.folder_path);
    struct stat in_st {};
    if (in_file.folder < 0 || in_file.name.empty() || !stat_of(in_file, in_st) || !S_ISREG(in_st.st_mode)) {
        std::fprintf(stderr, "zolva: cannot read input file %s\n", input.c_str());
        return 2;
    }
    // The output folder as far as it exists: the folders of --out-dir that
    // are missing are made only once the run's names are accepted, so that a
    // refusal leaves nothing behind.
    Folder_Reach out_folder = reach_folder(files[1].folder_path);
    if (out_folder.fd < 0 || (out_dir.empty() && !out_folder.missing.empty())) {
        std::fprintf(stderr, "zolva: cannot use %s as the output folder: it is not a folder and cannot be made one\n",
                     out_dir.c_str());
        return 2;
    }
    for (int k = 1; k < 4; ++k) files[k].folder = out_folder.fd;
    // An output's name, the input's stem and an extension, can be longer
    // than the output folder's file system allows.
    long name_max = fpathconf(out_folder.fd, _PC_NAME_MAX);
    if (name_max <= 0) name_max = NAME_MAX;
    for (int k = 1; k < 4; ++k) {
        if (files[k].name.size() > std::size_t(name_max)) {
            std::fprintf(stderr,
                         "zolva: the name of the %s is longer than the file system allows (%zu characters, at most "
                         "%ld): %s\n  Rename the input to a shorter name; nothing was written.\n",
                         roles[k], files[k].name.size(), name_max, printable(files[k].name).c_str());
            return 2;
        }
    }
    // An output named from the stem can be the input itself (zolva case.report):
    // writing it would empty the input before it is read.
    for (int k = 1; k < 4 && out_folder.missing.empty(); ++k) {
        if (same_file(files[k], in_file)) {
            std::fprintf(stderr,
                         "zolva: the output %s would be the input file itself; nothing was written.\n"
                         "  Rename the input (for example to %s.in) or write the outputs elsewhere with --out-dir DIR.\n",
                         files[k].path.c_str(), in.stem().c_str());
            return 2;
        }
    }
    for (Run_File& f : files)
        if (f.path.size() <= Name_Field_Length) f.line = f.path;
    Link_Plan links;
    if (!plan_long_paths(files, links)) return 2;

    // The names are accepted: the private working folder is made, then the
    // output folder, then NAMES.DAT and the links to deep folders.
    hold_signals();
    if (!make_work_folder()) {
        remove_work_folder();
        return 2;
    }
    if (!make_missing_folders(out_folder)) {
        std::fprintf(stderr, "zolva: cannot use %s as the output folder: it is not a folder and cannot be made one\n",
                     out_dir.c_str());
        remove_work_folder();
        return 2;
    }
    for (int k = 1; k < 4; ++k) files[k].folder = out_folder.fd;
    const int here = open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (!make_links(work_folder(), links, files) || !write_names_list(files)) {
        remove_work_folder();
        return 2;
    }
    if (chdir(work_folder_path()) != 0) {
        std::perror("zolva: cannot enter the working folder");
        remove_work_folder();
        return 2;
    }
    const File_Mark report_before = mark_of(files[1]), plot_before = mark_of(files[2]), log_before = mark_of(files[3]);
    release_signals();
    int status = RUR(Interface_Version, decimal, 0);
    hold_signals();
    if (here < 0 || fchdir(here) != 0) std::perror("zolva: cannot return to the starting folder");
    remove_work_folder();
    release_signals();
    if (status == 293) remove_refused_outputs(files, {report_before, plot_before, log_before});

    // Only the files this run wrote are named; a meaning that points to the
    // report or the run-message file is given only when the run wrote them.
    const bool have_report = run_wrote(files[1], status, report_before),
               have_log = run_wrote(files[3], status, log_before);
    std::printf("report:       %s\n", have_report ? files[1].path.c_str() : "(not written)");
    std::printf("plot file:    %s\n", run_wrote(files[2], status, plot_before) ? files[2].path.c_str() : "(not written)");
    std::printf("run messages: %s\n", have_log ? files[3].path.c_str() : "(not written)");
    std::printf("status %d: %s\n", status, status_meaning(status, have_report, have_log).c_str());
    return exit_code(status);
}
