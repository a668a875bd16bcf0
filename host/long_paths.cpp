// Files whose full path does not fit a line of NAMES.DAT, named to the
// engine from the host's working folder: ".../", the last folders of the
// user's path that fit, and the file's own name, where "..." and those
// folders are made in the working folder, the last of them a link to the
// user's folder (held open by the host); a file whose name leaves no room
// for a folder is linked by its own name.
#include "host/long_paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "host/work_folder.h"

namespace zolva_host {

namespace fs = std::filesystem;

namespace {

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
    record_link(joined(names));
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

}  // namespace

bool plan_long_paths(Run_File (&files)[4], Link_Plan& plan) {
    plan.clear();
    const auto clashes = [&](const Link_Names& names) {
        return std::any_of(plan.begin(), plan.end(), [&](const Planned_Link& m) { return links_clash(m.names, names); });
    };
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
        if (path_of_open_folder(files[linked.front()].folder).empty()) {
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
            if (clashes(names)) continue;
            plan.push_back({names, linked.front(), false});
            for (int k : linked)
                if (files[k].line.empty() && joined(names).size() + 1 + files[k].name.size() <= Name_Field_Length)
                    files[k].line = joined(names) + "/" + files[k].name;
            break;
        }
        for (int k : linked) {
            if (!files[k].line.empty()) continue;
            const Link_Names names{files[k].name};
            if (clashes(names)) {
                std::fprintf(stderr,
                             "zolva: the input and an output have the same name, too long to be told apart by their "
                             "folders in the engine's 256-character file names: %s\n"
                             "  Rename the input; nothing was written.\n",
                             printable(files[k].name).c_str());
                return false;
            }
            plan.push_back({names, k, true});
            files[k].line = files[k].name;
        }
    }
    return true;
}

bool make_links(int work, const Link_Plan& plan, const Run_File (&files)[4]) {
    for (const Planned_Link& link : plan) {
        const Run_File& f = files[link.file];
        std::string target = path_of_open_folder(f.folder);
        if (target.empty()) {
            std::fprintf(stderr, "zolva: the folder %s cannot be named to the engine on this system\n",
                         printable(f.folder_path).c_str());
            return false;
        }
        if (link.to_file) target += "/" + f.name;
        if (!make_link(work, link.names, target)) {
            std::perror("zolva: cannot make a link in the working folder");
            return false;
        }
    }
    return true;
}

}  // namespace zolva_host
