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
// to lose and may be named more than once. NAMES.DAT itself and every file
// mapped into the process (the engine's own library, the other libraries the
// caller loaded, files it mapped itself) are never outputs either: emptying
// the list loses the user's names, emptying a mapped file pulls the pages
// from under the caller, which dies at its next touch of them.
//
// No open and no write may wait: NAMES.DAT and the input are opened only when
// they are regular files (a FIFO would block until some other program writes
// it, a device such as /dev/zero never ends), and every file is opened
// without blocking and checked as opened. An output is a regular file or a
// character device: a FIFO or a socket would hold the run once no program
// reads it, and a block device would be written over from its first byte. A
// character device stays without blocking, so that a write it cannot take at
// once (a terminal nobody reads) fails instead of holding the run.
#include <dlfcn.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "common/model/run_state.h"
#include "engine/run_files.h"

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

// Clears the no-wait flag of a file opened with it, so that reads and writes
// behave as usual. False (and the file closed) when that fails.
bool clear_no_wait(int fd) {
    const int flags = fcntl(fd, F_GETFL);
    if (flags >= 0 && fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0) return true;
    close(fd);
    return false;
}

// The kinds of file an output may be: a regular file, or a character device
// (/dev/null, a terminal), which holds no file to lose.
bool writable_kind(const struct stat& st) { return S_ISREG(st.st_mode) || S_ISCHR(st.st_mode); }

// Opens an output for writing without emptying it. `created` tells whether
// this open made the file (it did not exist before, also when the name is a
// link to a file that does not exist). A file of any other kind than
// writable_kind is refused (-1): one that exists is never opened (opening a
// FIFO alone would let a program waiting to read it go on), and the file is
// checked again as opened, since the name may lead elsewhere by then.
int open_output(const char* path, int access, bool& created) {
    created = false;
    struct stat st;
    if (stat(path, &st) == 0 && !writable_kind(st)) return -1;
    access |= O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = open(path, access | O_CREAT | O_EXCL, 0666);
    if (fd >= 0) {
        created = true;
    } else if (errno == EEXIST) {
        fd = open(path, access);
        if (fd < 0 && errno == ENOENT) {
            // A link whose target is missing: opening through it makes the target.
            fd = open(path, access | O_CREAT, 0666);
            if (fd >= 0) created = true;
        }
    }
    if (fd < 0) return -1;
    if (fstat(fd, &st) != 0 || !writable_kind(st)) {
        close(fd);
        return -1;
    }
    if (S_ISCHR(st.st_mode)) return fd;  // a device is written without waiting
    if (!clear_no_wait(fd)) return -1;
    return fd;
}

// Opens a file for reading when it is a regular file; -1 for anything else
// (missing, a folder, a FIFO, a device), before any open that could wait.
int open_regular_for_reading(const char* path) {
    struct stat st;
    if (stat(path, &st) != 0 || !S_ISREG(st.st_mode)) return -1;
    // Checked again as opened: the name may have changed in between.
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return -1;
    }
    return clear_no_wait(fd) ? fd : -1;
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

// What /proc/self/maps tells about the outputs: which of them is a file
// mapped into the process, and which file holds the engine's own code.
struct Mapped_Outputs {
    bool mapped[3] = {};       // output k (report, plot file, run-message file) is a mapped file
    File_Identity library[2];  // the mapping that holds the engine's code: as mapped, by its path now
};

// Reads every mapping of the process: each line gives the device
// ("major:minor" in hex) and inode of the file it maps (inode 0: memory that
// is no file) and the file's path. A mapped file is known both ways, as the
// system mapped it and by its path as that leads now: the two differ where
// the system reports a mapping by another device, or where the file was
// replaced after it was mapped. Nothing is known where the system does not
// tell.
Mapped_Outputs find_mapped_outputs(const File_Identity (&outputs)[3], const void* code) {
    Mapped_Outputs found;
    std::FILE* maps = std::fopen("/proc/self/maps", "re");
    if (!maps) return found;
    const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(code);
    char line[PATH_MAX + 256];
    bool line_start = true;  // a line longer than the buffer is read in pieces: only its first is parsed
    while (std::fgets(line, sizeof line, maps)) {
        const bool parse = line_start;
        char* const line_end = std::strchr(line, '\n');
        line_start = line_end != nullptr;
        if (!parse) continue;
        std::uintptr_t start = 0, end = 0;
        unsigned major_no = 0, minor_no = 0;
        unsigned long long inode = 0;
        int path_at = 0;
        if (std::sscanf(line, "%" SCNxPTR "-%" SCNxPTR " %*s %*s %x:%x %llu %n", &start, &end, &major_no,
                        &minor_no, &inode, &path_at) < 5 ||
            inode == 0)
            continue;
        File_Identity mapping[2] = {{true, false, makedev(major_no, minor_no), ino_t(inode)}, {}};
        // The path only when the whole line was read and the file was not removed since.
        static constexpr std::string_view Removed = " (deleted)";
        if (line_end) {
            *line_end = 0;
            const std::string_view path(line + path_at);
            struct stat st;
            if (path.starts_with('/') && !path.ends_with(Removed) && stat(path.data(), &st) == 0)
                mapping[1] = identity_of(st);
        }
        if (start <= at && at < end) {
            found.library[0] = mapping[0];
            found.library[1] = mapping[1];
        }
        for (int k = 0; k < 3; ++k)
            if (same_file(mapping[0], outputs[k]) || same_file(mapping[1], outputs[k])) found.mapped[k] = true;
    }
    std::fclose(maps);
    return found;
}

// The engine's library file by the name it was loaded under (the program
// itself when the engine is linked into it), as that name leads now.
File_Identity loaded_name_identity(const void* code) {
    Dl_info info;
    struct stat st;
    if (dladdr(code, &info) == 0 || !info.dli_fname || !info.dli_fname[0] || stat(info.dli_fname, &st) != 0)
        return {};
    return identity_of(st);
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

int Open_Names_List() { return open_regular_for_reading("NAMES.DAT"); }

void Open_Named_Files(Named_Files& f) {
    char path[257];
    path_of(Input_File_Name, path);
    f.input = open_regular_for_reading(path);
    static const int access[3] = {O_RDWR, O_WRONLY, O_WRONLY};  // the report is read back by its stream
    for (int k = 0; k < 3; ++k) {
        path_of(*File_Names[k + 1], path);
        f.output[k] = open_output(path, access[k], f.created[k]);
    }
}

bool Find_File_Name_Clash(const Named_Files& f, int& first, int& second) {
    File_Identity id[5];  // input, report, plot file, run-message file, NAMES.DAT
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
    // NAMES.DAT as it was read, then the engine's library file (as mapped,
    // by its path now, and by the name it was loaded under: the three differ
    // where the file was replaced after loading, or where the system reports
    // the mapping by another device), then every other mapped file.
    // An output that could not be opened is compared by its name as the
    // system resolves it now: a mapped file may refuse the open itself (the
    // running program's executable is busy), and it is a mapped file all the
    // same, not an output that cannot be created.
    id[4] = f.names_list_known ? File_Identity{true, false, f.names_list_device, f.names_list_inode} : File_Identity{};
    File_Identity outputs[3];
    for (int k = 0; k < 3; ++k) {
        outputs[k] = id[k + 1];
        char path[257];
        struct stat st;
        path_of(*File_Names[k + 1], path);
        if (f.output[k] < 0 && stat(path, &st) == 0) outputs[k] = identity_of(st);
    }
    const void* code = reinterpret_cast<const void*>(&Find_File_Name_Clash);
    const Mapped_Outputs maps = find_mapped_outputs(outputs, code);
    const File_Identity library[3] = {maps.library[0], maps.library[1], loaded_name_identity(code)};
    for (int b = 1; b < 4; ++b) {
        const File_Identity& out = outputs[b - 1];
        int kind = 0;
        if (same_file(id[4], out)) kind = Names_List_File;
        else if (same_file(library[0], out) || same_file(library[1], out) || same_file(library[2], out))
            kind = Engine_Library_File;
        else if (maps.mapped[b - 1])
            kind = Mapped_File;
        if (kind != 0) {
            first = kind;
            second = b + 1;
            return true;
        }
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
