// The user's files as the host reaches them, and what a run did to the outputs.
#include "host/user_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace zolva_host {

std::string printable(const std::string& path) {
    std::string out;
    for (char c : path) out += c == '\n' ? "\\n" : c == '\r' ? "\\r" : std::string(1, c);
    return out;
}

Folder_Reach reach_folder(const std::string& path) {
    Folder_Reach reach;
    reach.fd = open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
    std::size_t at = 0;
    while (reach.fd >= 0 && at < path.size()) {
        std::size_t end = path.find('/', at);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(at, end - at);
        at = end + 1;
        if (part.empty() || part == ".") continue;
        if (!reach.missing.empty()) {
            if (part == "..")
                reach.missing.pop_back();
            else
                reach.missing.push_back(part);
            continue;
        }
        const int next = openat(reach.fd, part.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        if (next < 0 && errno == ENOENT && part != "..") {
            reach.missing.push_back(part);
            continue;
        }
        close(reach.fd);
        reach.fd = next;
    }
    return reach;
}

int open_folder(const std::string& path) {
    const Folder_Reach reach = reach_folder(path);
    if (reach.missing.empty()) return reach.fd;
    if (reach.fd >= 0) close(reach.fd);
    return -1;
}

bool make_missing_folders(Folder_Reach& reach) {
    std::vector<std::pair<int, std::size_t>> made;  // each folder made: the folder it was made in, its name
    bool made_all = reach.fd >= 0;
    for (std::size_t k = 0; made_all && k < reach.missing.size(); ++k) {
        const char* name = reach.missing[k].c_str();
        const bool new_folder = mkdirat(reach.fd, name, 0777) == 0;
        const int next =
            new_folder || errno == EEXIST ? openat(reach.fd, name, O_PATH | O_DIRECTORY | O_CLOEXEC) : -1;
        if (new_folder) made.push_back({dup(reach.fd), k});
        if (next < 0) {
            made_all = false;
            break;
        }
        close(reach.fd);
        reach.fd = next;
    }
    for (std::size_t k = made.size(); k-- > 0;) {
        if (!made_all) unlinkat(made[k].first, reach.missing[made[k].second].c_str(), AT_REMOVEDIR);
        close(made[k].first);
    }
    if (made_all) reach.missing.clear();
    return made_all;
}

bool stat_of(const Run_File& f, struct stat& st) { return fstatat(f.folder, f.name.c_str(), &st, 0) == 0; }

bool same_file(const Run_File& a, const Run_File& b) {
    struct stat sa {}, sb {};
    return stat_of(a, sa) && stat_of(b, sb) && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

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

}  // namespace zolva_host
