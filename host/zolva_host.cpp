// zolva: the command-line host of the engine.
//
//   zolva INPUT [--decimal-comma] [--out-dir DIR]
//
// Writes the report to <stem>.report, the plot file to <stem>.plot and the
// run-message file to <stem>.log beside the input (or in DIR). The engine
// reads its file names from NAMES.DAT in the current directory, so the host
// writes that list in a private temporary folder and calls RUR from there;
// a NAMES.DAT of the user's own is never touched.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "zolva.h"

namespace fs = std::filesystem;

namespace {

constexpr int Interface_Version = 11007;
constexpr std::size_t Max_Path_Length = 256;  // the engine reads each name as 256 characters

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

// Two paths name one file: the same normal path, or the same existing file.
bool same_file(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::exists(a, ec) && fs::exists(b, ec)) return fs::equivalent(a, b, ec);
    return fs::weakly_canonical(a, ec) == fs::weakly_canonical(b, ec);
}

// What an output path held before the run: whether it existed, and the
// identity and modification time of the file there.
struct File_Mark {
    bool exists = false;
    struct stat st {};
};

File_Mark mark_of(const fs::path& p) {
    File_Mark m;
    m.exists = stat(p.c_str(), &m.st) == 0;
    return m;
}

// Whether the run wrote the output `p`. A run that ends on its file-name list
// (runtime errors 2 to 6 and 17) or refuses two names of one file (runtime
// error 93) opens no output and leaves every file as it was, so a file found
// there is an earlier run's. Any other run wrote each output it could open:
// a regular file that is new, another file, or modified since the run began;
// never a folder, nor a file the run left as it was.
bool run_wrote(const fs::path& p, int status, const File_Mark& before) {
    if ((status >= 202 && status <= 206) || status == 217 || status == 293) return false;
    struct stat now {};
    if (stat(p.c_str(), &now) != 0 || !S_ISREG(now.st_mode)) return false;
    if (!before.exists) return true;
    return now.st_dev != before.st.st_dev || now.st_ino != before.st.st_ino || now.st_size != before.st.st_size ||
           now.st_mtim.tv_sec != before.st.st_mtim.tv_sec || now.st_mtim.tv_nsec != before.st.st_mtim.tv_nsec;
}

int exit_code(int status) {
    if (status == 0 || (status < 0 && status != -500 && status != -502)) return 0;
    if (status == -500 || status == -502) return 1;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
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
    if (ec || !fs::is_regular_file(in)) {
        std::fprintf(stderr, "zolva: cannot read input file %s\n", input.c_str());
        return 2;
    }
    fs::path dir = out_dir.empty() ? in.parent_path() : fs::absolute(out_dir, ec);
    if (!out_dir.empty()) {
        fs::create_directories(dir, ec);
        if (!fs::is_directory(dir)) {
            std::fprintf(stderr, "zolva: cannot use %s as the output folder: it is not a folder and cannot be made one\n",
                         out_dir.c_str());
            return 2;
        }
    }
    fs::path stem = dir / in.stem();
    fs::path report = stem.string() + ".report";
    fs::path plot = stem.string() + ".plot";
    fs::path log = stem.string() + ".log";
    // An output named from the stem can be the input itself (zolva case.report):
    // writing it would empty the input before it is read.
    for (const fs::path& p : {report, plot, log}) {
        if (same_file(p, in)) {
            std::fprintf(stderr,
                         "zolva: the output %s would be the input file itself; nothing was written.\n"
                         "  Rename the input (for example to %s.in) or write the outputs elsewhere with --out-dir DIR.\n",
                         p.c_str(), in.stem().c_str());
            return 2;
        }
    }
    for (const fs::path& p : {in, report, plot, log}) {
        if (p.string().size() > Max_Path_Length) {
            std::fprintf(stderr, "zolva: path longer than %zu characters: %s\n", Max_Path_Length, p.c_str());
            return 2;
        }
    }

    // Private working folder holding NAMES.DAT.
    std::string templ = (fs::temp_directory_path() / "zolva-XXXXXX").string();
    if (!mkdtemp(templ.data())) {
        std::perror("zolva: cannot create a working folder");
        return 2;
    }
    fs::path work = templ;
    {
        std::FILE* f = std::fopen((work / "NAMES.DAT").c_str(), "w");
        if (!f) {
            std::perror("zolva: cannot write NAMES.DAT");
            fs::remove_all(work, ec);
            return 2;
        }
        std::fprintf(f, "%s\n%s\n%s\n%s\n", in.c_str(), report.c_str(), plot.c_str(), log.c_str());
        std::fclose(f);
    }
    fs::path here = fs::current_path(ec);
    if (chdir(work.c_str()) != 0) {
        std::perror("zolva: cannot enter the working folder");
        fs::remove_all(work, ec);
        return 2;
    }
    const File_Mark report_before = mark_of(report), plot_before = mark_of(plot), log_before = mark_of(log);
    int status = RUR(Interface_Version, decimal, 0);
    if (chdir(here.c_str()) != 0) std::perror("zolva: cannot return to the starting folder");
    fs::remove_all(work, ec);

    // Only the files this run wrote are named; a meaning that points to the
    // report or the run-message file is given only when the run wrote them.
    const bool have_report = run_wrote(report, status, report_before), have_log = run_wrote(log, status, log_before);
    std::printf("report:       %s\n", have_report ? report.c_str() : "(not written)");
    std::printf("plot file:    %s\n", run_wrote(plot, status, plot_before) ? plot.c_str() : "(not written)");
    std::printf("run messages: %s\n", have_log ? log.c_str() : "(not written)");
    std::printf("status %d: %s\n", status, status_meaning(status, have_report, have_log).c_str());
    return exit_code(status);
}
