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
// blank from its field: both are refused before anything is written.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "zolva.h"

namespace fs = std::filesystem;

namespace {

constexpr int Interface_Version = 11007;
constexpr std::size_t Name_Field_Length = 256;  // the engine reads each name of NAMES.DAT as 256 characters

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

// A path as it can be shown on one line: line breaks and carriage returns as \n and \r.
std::string printable(const std::string& path) {
    std::string out;
    for (char c : path) out += c == '\n' ? "\\n" : c == '\r' ? "\\r" : std::string(1, c);
    return out;
}

// Opens the folder at the full path `path` one name at a time from the root,
// so that a folder deeper than the system takes in one path is reached too;
// with `create`, missing folders are made on the way. Returns a descriptor
// of the folder, or -1.
int open_folder(const std::string& path, bool create) {
    int fd = open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    std::size_t at = 0;
    while (fd >= 0 && at < path.size()) {
        std::size_t end = path.find('/', at);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(at, end - at);
        at = end + 1;
        if (part.empty()) continue;
        int next = openat(fd, part.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (next < 0 && errno == ENOENT && create && (mkdirat(fd, part.c_str(), 0777) == 0 || errno == EEXIST))
            next = openat(fd, part.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        close(fd);
        fd = next;
    }
    return fd;
}

// A file of the run: its full path as the user sees it, the folder holding
// it (held open) with the folder's path, its name there, and its line of
// NAMES.DAT.
struct Run_File {
    std::string path;
    std::string folder_path;
    int folder = -1;
    std::string name;
    std::string line;
};

bool stat_of(const Run_File& f, struct stat& st) { return fstatat(f.folder, f.name.c_str(), &st, 0) == 0; }

// Two files of the run are one existing file.
bool same_file(const Run_File& a, const Run_File& b) {
    struct stat sa {}, sb {};
    return stat_of(a, sa) && stat_of(b, sb) && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// What an output held before the run: whether it existed, and the identity
// and modification time of the file there.
struct File_Mark {
    bool exists = false;
    struct stat st {};
};

File_Mark mark_of(const Run_File& f) {
    File_Mark m;
    m.exists = stat_of(f, m.st);
    return m;
}

// Whether the run wrote the output `f`. A run that ends on its file-name list
// (runtime errors 2 to 6 and 17) or refuses two names of one file (runtime
// error 93) opens no output and leaves every file as it was, so a file found
// there is an earlier run's. Any other run wrote each output it could open:
// a regular file that is new, another file, or modified since the run began;
// never a folder, nor a file the run left as it was.
bool run_wrote(const Run_File& f, int status, const File_Mark& before) {
    if ((status >= 202 && status <= 206) || status == 217 || status == 293) return false;
    struct stat now {};
    if (!stat_of(f, now) || !S_ISREG(now.st_mode)) return false;
    if (!before.exists) return true;
    return now.st_dev != before.st.st_dev || now.st_ino != before.st.st_ino || now.st_size != before.st.st_size ||
           now.st_mtim.tv_sec != before.st.st_mtim.tv_sec || now.st_mtim.tv_nsec != before.st.st_mtim.tv_nsec;
}

// The names in the working folder that lead to a link: a link to a user's
// folder ("..." or "....", then the last folders of the user's path), or a
// link to one file (its own name).
using Link_Names = std::vector<std::string>;

// "..." or `root`, then the last folders of `folder_path` that fit in one
// line of NAMES.DAT together with a file name of `name_length` characters.
Link_Names folder_link_names(const std::string& root, const std::string& folder_path, std::size_t name_length) {
    Link_Names folders;
    for (const fs::path& part : fs::path(folder_path).lexically_normal().relative_path())
        if (!part.empty()) folders.push_back(part.string());
    std::size_t length = root.size() + 1 + name_length, first = folders.size();
    while (first > 0 && length + folders[first - 1].size() + 1 <= Name_Field_Length) length += folders[--first].size() + 1;
    Link_Names names{root};
    names.insert(names.end(), folders.begin() + std::ptrdiff_t(first), folders.end());
    return names;
}

// Two links clash when one would stand where the other, or a folder leading
// to it, stands.
bool links_clash(const Link_Names& a, const Link_Names& b) {
    const std::size_t n = std::min(a.size(), b.size());
    return std::equal(a.begin(), a.begin() + std::ptrdiff_t(n), b.begin());
}

std::string joined(const Link_Names& names) {
    std::string s;
    for (const std::string& n : names) s += (s.empty() ? "" : "/") + n;
    return s;
}

// Makes the link `names` in the working folder `work`, to `target`.
bool make_link(int work, const Link_Names& names, const std::string& target) {
    std::string at;
    for (std::size_t k = 0; k + 1 < names.size(); ++k) {
        at += names[k];
        if (mkdirat(work, at.c_str(), 0700) != 0 && errno != EEXIST) return false;
        at += '/';
    }
    return symlinkat(target.c_str(), work, (at + names.back()).c_str()) == 0;
}

// The path under which the folder held open as `fd` is reached from anywhere
// in this process, when the system offers one.
std::string path_of_open_folder(int fd) {
    const std::string path = "/proc/self/fd/" + std::to_string(fd);
    struct stat a {}, b {};
    if (stat(path.c_str(), &a) != 0 || fstat(fd, &b) != 0 || a.st_dev != b.st_dev || a.st_ino != b.st_ino) return "";
    return path;
}

// Gives every file of the run whose full path does not fit a line of
// NAMES.DAT a line that names it from the working folder `work`, through
// links made there. The files of one folder share one link; the names are
// the user's own. Returns false with a message when it cannot be done.
bool name_long_paths(int work, Run_File (&files)[4]) {
    std::vector<Link_Names> made;
    std::vector<std::vector<int>> groups{{0}};  // the files of each folder: the input's, then the outputs'
    if (fs::path(files[1].folder_path).lexically_normal() == fs::path(files[0].folder_path).lexically_normal())
        groups[0].insert(groups[0].end(), {1, 2, 3});
    else
        groups.push_back({1, 2, 3});
    for (const std::vector<int>& group : groups) {
        std::vector<int> linked;
        for (int k : group)
            if (files[k].path.size() > Name_Field_Length) linked.push_back(k);
        if (linked.empty()) continue;
        const std::string target = path_of_open_folder(files[linked.front()].folder);
        if (target.empty()) {
            std::fprintf(stderr,
                         "zolva: the folder %s is too deep to be named to the engine on this system; nothing was "
                         "written.\n",
                         printable(files[linked.front()].folder_path).c_str());
            return false;
        }
        // A folder link under "...", or under "...." when that would clash
        // with the link of the input's folder; a file whose name leaves no
        // room for the folder is linked by its own name.
        for (const char* root : {"...", "...."}) {
            std::size_t longest = 0;
            bool any = false;
            for (int k : linked)
                if (std::string(root).size() + 1 + files[k].name.size() <= Name_Field_Length) {
                    longest = std::max(longest, files[k].name.size());
                    any = true;
                }
            if (!any) break;
            const Link_Names names = folder_link_names(root, files[linked.front()].folder_path, longest);
            if (std::any_of(made.begin(), made.end(), [&](const Link_Names& m) { return links_clash(m, names); }))
                continue;
            if (!make_link(work, names, target)) {
                std::perror("zolva: cannot make a link in the working folder");
                return false;
            }
            made.push_back(names);
            for (int k : linked)
                if (files[k].line.empty() && joined(names).size() + 1 + files[k].name.size() <= Name_Field_Length)
                    files[k].line = joined(names) + "/" + files[k].name;
            break;
        }
        for (int k : linked) {
            if (!files[k].line.empty()) continue;
            const Link_Names names{files[k].name};
            if (std::any_of(made.begin(), made.end(), [&](const Link_Names& m) { return links_clash(m, names); })) {
                std::fprintf(stderr,
                             "zolva: the input and an output have the same name, too long to be named to the engine "
                             "from two deep folders: %s\n  Rename the input; nothing was written.\n",
                             printable(files[k].name).c_str());
                return false;
            }
            if (!make_link(work, names, target + "/" + files[k].name)) {
                std::perror("zolva: cannot make a link in the working folder");
                return false;
            }
            made.push_back(names);
            files[k].line = files[k].name;
        }
    }
    return true;
}

// A run refused for naming one file twice removes the outputs it made. In a
// folder deeper than the system resolves in one path the engine cannot find
// them again by name; the host removes them: an output that did not exist
// before the run and now is an empty file (not a link) under its name.
void remove_refused_outputs(const Run_File (&files)[4], const File_Mark (&before)[3]) {
    for (int k = 1; k < 4; ++k) {
        struct stat st {};
        if (!before[k - 1].exists && fstatat(files[k].folder, files[k].name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(st.st_mode) && st.st_size == 0)
            unlinkat(files[k].folder, files[k].name.c_str(), 0);
    }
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

    in_file.folder = open_folder(in_file.folder_path, false);
    struct stat in_st {};
    if (in_file.folder < 0 || in_file.name.empty() || !stat_of(in_file, in_st) || !S_ISREG(in_st.st_mode)) {
        std::fprintf(stderr, "zolva: cannot read input file %s\n", input.c_str());
        return 2;
    }
    const int out_folder = open_folder(files[1].folder_path, !out_dir.empty());
    if (out_folder < 0) {
        std::fprintf(stderr, "zolva: cannot use %s as the output folder: it is not a folder and cannot be made one\n",
                     out_dir.c_str());
        return 2;
    }
    for (int k = 1; k < 4; ++k) files[k].folder = out_folder;
    // An output named from the stem can be the input itself (zolva case.report):
    // writing it would empty the input before it is read.
    for (int k = 1; k < 4; ++k) {
        if (same_file(files[k], in_file)) {
            std::fprintf(stderr,
                         "zolva: the output %s would be the input file itself; nothing was written.\n"
                         "  Rename the input (for example to %s.in) or write the outputs elsewhere with --out-dir DIR.\n",
                         files[k].path.c_str(), in.stem().c_str());
            return 2;
        }
    }

    // Private working folder holding NAMES.DAT (and the links to deep folders).
    std::string templ = (fs::temp_directory_path() / "zolva-XXXXXX").string();
    if (!mkdtemp(templ.data())) {
        std::perror("zolva: cannot create a working folder");
        return 2;
    }
    const fs::path work = templ;
    const int work_fd = open(work.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    for (Run_File& f : files)
        if (f.path.size() <= Name_Field_Length) f.line = f.path;
    if (work_fd < 0 || !name_long_paths(work_fd, files)) {
        if (work_fd < 0) std::perror("zolva: cannot open the working folder");
        fs::remove_all(work, ec);
        return 2;
    }
    {
        std::FILE* f = std::fopen((work / "NAMES.DAT").c_str(), "w");
        if (!f) {
            std::perror("zolva: cannot write NAMES.DAT");
            fs::remove_all(work, ec);
            return 2;
        }
        for (const Run_File& file : files) std::fprintf(f, "%s\n", file.line.c_str());
        std::fclose(f);
    }
    const int here = open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (chdir(work.c_str()) != 0) {
        std::perror("zolva: cannot enter the working folder");
        fs::remove_all(work, ec);
        return 2;
    }
    const File_Mark report_before = mark_of(files[1]), plot_before = mark_of(files[2]), log_before = mark_of(files[3]);
    int status = RUR(Interface_Version, decimal, 0);
    if (here < 0 || fchdir(here) != 0) std::perror("zolva: cannot return to the starting folder");
    fs::remove_all(work, ec);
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
