// Opening the four files named in NAMES.DAT without losing any of them.
//
// Opening an output the usual way empties it at once, so an output that is
// the input (or another output) would lose the user's data before anything
// could be checked. Names alone cannot tell which files are one: the system
// resolves a name part by part, a ".." after a folder link leads out of the
// link's target, and a link may point at a file that does not exist yet. So
// the files themselves are compared: the input is opened for reading, each
// output for writing without emptying it (created when missing), and two
// open files with the same device and inode are one file. Only when all
// differ are the outputs emptied. Character devices (/dev/null) hold no file
// to lose and may be named more than once.
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "engine/model/run_state.h"
#include "engine/run_control.h"

namespace zolva {

namespace {

const FString<256>* const File_Names[4] = {&Input_File_Name, &Report_File_Name, &Plot_File_Name,
                                           &Message_File_Name};

// The trimmed 256-character field as a C string.
void path_of(const FString<256>& name, char (&path)[257]) {
    std::string_view t = name.trimmed();
    std::memcpy(path, t.data(), t.size());
    path[t.size()] = 0;
}

// Opens an output for writing without emptying it. `created` tells whether
// this open made the file (it did not exist before, also when the name is a
// link to a file that does not exist).
int open_output(const char* path, int access, bool& created) {
    created = false;
    int fd = open(path, access | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
        created = true;
        return fd;
    }
    if (errno != EEXIST) return -1;
    fd = open(path, access | O_CLOEXEC);
    if (fd >= 0 || errno != ENOENT) return fd;
    // A link whose target is missing: opening through it makes the target.
    fd = open(path, access | O_CREAT | O_CLOEXEC, 0666);
    if (fd >= 0) created = true;
    return fd;
}

struct File_Identity {
    bool known = false;
    bool device_file = false;  // a character device such as /dev/null: writing it loses no file
    dev_t device = 0;
    ino_t inode = 0;
};

File_Identity identity_of(const struct stat& st) {
    return {true, S_ISCHR(st.st_mode), st.st_dev, st.st_ino};
}

File_Identity identity_of_open(int fd) {
    struct stat st;
    if (fd < 0 || fstat(fd, &st) != 0) return {};
    return identity_of(st);
}

bool same_file(const File_Identity& a, const File_Identity& b) {
    if (!a.known || !b.known || a.device_file || b.device_file) return false;
    return a.device == b.device && a.inode == b.inode;
}

// Removes the file that `fd` holds open under `name`, found as the system
// resolves the name, when it is still that file.
void remove_created(const char* name, int fd) {
    char real[PATH_MAX];
    if (!realpath(name, real)) return;
    struct stat st;
    const File_Identity opened = identity_of_open(fd);
    if (stat(real, &st) == 0 && same_file(identity_of(st), opened)) unlink(real);
}

}  // namespace

void Open_Named_Files(Named_Files& f) {
    char path[257];
    path_of(Input_File_Name, path);
    f.input = open(path, O_RDONLY | O_CLOEXEC);
    static const int access[3] = {O_RDWR, O_WRONLY, O_WRONLY};  // the report is read back by its stream
    for (int k = 0; k < 3; ++k) {
        path_of(*File_Names[k + 1], path);
        f.output[k] = open_output(path, access[k], f.created[k]);
    }
}

bool Find_File_Name_Clash(const Named_Files& f, int& first, int& second) {
    File_Identity id[4];
    id[0] = identity_of_open(f.input);
    if (f.input < 0) {
        // Not opened: the name may still be one of the outputs (one that
        // opening the outputs has just made, for instance).
        char path[257];
        struct stat st;
        path_of(Input_File_Name, path);
        if (stat(path, &st) == 0) id[0] = identity_of(st);
    }
    for (int k = 0; k < 3; ++k) id[k + 1] = identity_of_open(f.output[k]);
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b)
            if (same_file(id[a], id[b])) {
                first = a + 1;
                second = b + 1;
                return true;
            }
    return false;
}

void Withdraw_Named_Files(Named_Files& f) {
    char path[257];
    for (int k = 0; k < 3; ++k) {
        if (f.output[k] < 0) continue;
        if (f.created[k]) {
            path_of(*File_Names[k + 1], path);
            remove_created(path, f.output[k]);
        }
        close(f.output[k]);
        f.output[k] = -1;
    }
    if (f.input >= 0) close(f.input);
    f.input = -1;
}

bool Empty_Output(int fd) {
    struct stat st;
    if (fstat(fd, &st) != 0) return false;
    if (!S_ISREG(st.st_mode)) return true;  // a device or a pipe holds nothing to empty
    return ftruncate(fd, 0) == 0;
}

}  // namespace zolva
