// Whether two of the four files named in NAMES.DAT are one file. Opening an
// output for writing empties it, so an output that is the input (or another
// output) would lose the user's data: the run must refuse such a list before
// it opens anything.
//
// Two names are one file when their absolute, normal forms are equal (the
// current folder put before a relative name, "." and empty parts dropped,
// ".." taking back one part, symbolic links of an existing folder part
// resolved), or when both name an existing file with the same device and
// inode (hard links, links to the file itself). Character devices (/dev/null)
// hold no file to lose and may be named more than once.
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/model/run_state.h"
#include "engine/run_control.h"

namespace zolva {

namespace {

constexpr int Path_Capacity = PATH_MAX + 512;

struct Normal_Path {
    char text[Path_Capacity];
    int length = 0;
    bool exists = false;
    bool device_file = false;  // a character device such as /dev/null: writing it loses no file
    dev_t device = 0;
    ino_t inode = 0;
};

bool append(Normal_Path& p, std::string_view s) {
    if (p.length + int(s.size()) >= Path_Capacity) return false;
    std::memcpy(p.text + p.length, s.data(), s.size());
    p.length += int(s.size());
    p.text[p.length] = 0;
    return true;
}

// The absolute path of `name` with "." and empty parts dropped and ".." taking
// back one part. False when it does not fit.
bool lexical_normal(std::string_view name, Normal_Path& p) {
    char whole[Path_Capacity];
    int n = 0;
    if (name.empty() || name[0] != '/') {
        if (!getcwd(whole, sizeof whole - 2)) return false;
        n = int(std::strlen(whole));
        whole[n++] = '/';
    }
    if (n + int(name.size()) >= Path_Capacity) return false;
    std::memcpy(whole + n, name.data(), name.size());
    n += int(name.size());
    p.length = 0;
    p.text[0] = 0;
    int i = 0;
    while (i < n) {
        while (i < n && whole[i] == '/') ++i;
        int start = i;
        while (i < n && whole[i] != '/') ++i;
        std::string_view part(whole + start, std::size_t(i - start));
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            while (p.length > 0 && p.text[p.length - 1] != '/') --p.length;
            if (p.length > 0) --p.length;  // the slash before the part taken back
            p.text[p.length] = 0;
            continue;
        }
        if (!append(p, "/") || !append(p, part)) return false;
    }
    if (p.length == 0) append(p, "/");
    return true;
}

// The normal form of a name; where its folder exists, that folder's real path.
bool normal_form(std::string_view name, Normal_Path& p) {
    if (!lexical_normal(name, p)) return false;
    int slash = p.length - 1;
    while (slash > 0 && p.text[slash] != '/') --slash;
    if (slash > 0) {
        char folder[Path_Capacity];
        char real[PATH_MAX];
        std::memcpy(folder, p.text, std::size_t(slash));
        folder[slash] = 0;
        if (realpath(folder, real)) {
            char base[Path_Capacity];
            std::strcpy(base, p.text + slash);  // "/name"
            p.length = 0;
            if (!append(p, real) || !append(p, base)) return false;
        }
    }
    struct stat st;
    p.exists = stat(p.text, &st) == 0;
    if (p.exists) {
        p.device_file = S_ISCHR(st.st_mode);
        p.device = st.st_dev;
        p.inode = st.st_ino;
    }
    return true;
}

bool same_file(const Normal_Path& a, const Normal_Path& b) {
    if (a.device_file && b.device_file) return false;  // e.g. two outputs thrown away to /dev/null
    if (a.length == b.length && std::memcmp(a.text, b.text, std::size_t(a.length)) == 0) return true;
    return a.exists && b.exists && a.device == b.device && a.inode == b.inode;
}

}  // namespace

bool Find_File_Name_Clash(int& first, int& second) {
    const FString<256>* names[4] = {&Input_File_Name, &Report_File_Name, &Plot_File_Name, &Message_File_Name};
    static Normal_Path paths[4];
    bool usable[4];
    for (int k = 0; k < 4; ++k) usable[k] = normal_form(names[k]->trimmed(), paths[k]);
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            if (usable[a] && usable[b] && same_file(paths[a], paths[b])) {
                first = a + 1;
                second = b + 1;
                return true;
            }
    return false;
}

}  // namespace zolva
