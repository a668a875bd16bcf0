// The host's private working folder, and its removal however the host ends.
//
// What the folder holds is recorded in fixed storage as it is made: NAMES.DAT
// and each link with the folders leading to it. A signal handler removes
// exactly those with unlinkat and rmdir, which are safe in a handler, and
// then lets the signal take its default action, so the host ends as it would
// have ended without the handler. The handler stays in place for repeats of
// a signal (a signal sent to the host and to its process group arrives
// twice): every signal it guards waits while it runs, and only once the
// folder is gone does the signal's default action come back. The signals sent from outside are held
// while the folder is made and removed, so the record is complete whenever
// the handler runs; they are released while the engine runs, which it does
// in this process and thread until it returns.
#include "host/work_folder.h"

#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "host/long_paths.h"

namespace zolva_host {

namespace {

namespace fs = std::filesystem;

// Signals sent from outside whose default action ends the process.
constexpr int Sent_Signals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU};
// Signals of a fault in the run, which end the process too.
constexpr int Fault_Signals[] = {SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGSEGV};

// Links made by one run: at most a folder link for the input's folder and
// one for the outputs', and a link of its own for each of the four files.
constexpr int Max_Links = 6;

struct Work_Record {
    char path[PATH_MAX] = {};
    int fd = -1;
    char links[Max_Links][Name_Field_Length + 1] = {};
    volatile std::sig_atomic_t links_made = 0;
    volatile std::sig_atomic_t exists = 0;
};

Work_Record record;
sigset_t sent_set, mask_before;

// Removes what the record holds; safe in a signal handler: no allocation,
// no library state, only unlinkat and rmdir. A folder leading to a link is
// removed once it is empty; one shared by two links goes with the second.
void remove_recorded() {
    if (!record.exists) return;
    for (int k = record.links_made; k-- > 0;) {
        char at[Name_Field_Length + 1];
        std::size_t n = 0;
        for (; n < Name_Field_Length && record.links[k][n] != '\0'; ++n) at[n] = record.links[k][n];
        at[n] = '\0';
        unlinkat(record.fd, at, 0);
        for (;;) {
            while (n > 0 && at[n - 1] != '/') --n;
            if (n == 0) break;
            at[--n] = '\0';
            unlinkat(record.fd, at, AT_REMOVEDIR);
        }
    }
    unlinkat(record.fd, "NAMES.DAT", 0);
    rmdir(record.path);
}

extern "C" void on_ending_signal(int sig) {
    remove_recorded();
    // Only now the default action: the signal raised again waits until the
    // handler returns, and then ends the host by that signal.
    struct sigaction default_action {};
    default_action.sa_handler = SIG_DFL;
    sigemptyset(&default_action.sa_mask);
    sigaction(sig, &default_action, nullptr);
    raise(sig);
}

}  // namespace

void guard_work_folder() {
    sigemptyset(&sent_set);
    for (int sig : Sent_Signals) sigaddset(&sent_set, sig);
    struct sigaction action {};
    action.sa_handler = on_ending_signal;
    action.sa_flags = 0;  // not reset on entry: a repeat waits for the handler instead of ending the host
    sigfillset(&action.sa_mask);
    auto guard = [&](int sig) {
        struct sigaction before {};
        if (sigaction(sig, nullptr, &before) == 0 && before.sa_handler != SIG_IGN) sigaction(sig, &action, nullptr);
    };
    for (int sig : Sent_Signals) guard(sig);
    for (int sig : Fault_Signals) guard(sig);
}

void hold_signals() { sigprocmask(SIG_BLOCK, &sent_set, &mask_before); }

void release_signals() { sigprocmask(SIG_SETMASK, &mask_before, nullptr); }

namespace {

// The temporary folder: the first of TMPDIR, TMP, TEMP and TEMPDIR that is
// set and not empty, else /tmp. An empty one counts as unset, as mktemp and
// other common tools take it. A relative one is taken from the starting
// folder and made absolute here: the host runs the engine from inside the
// working folder, where a relative path (the one a signal handler removes
// the folder by) would lead elsewhere.
fs::path temporary_folder() {
    for (const char* name : {"TMPDIR", "TMP", "TEMP", "TEMPDIR"})
        if (const char* value = secure_getenv(name); value && *value) {
            std::error_code ec;
            const fs::path absolute = fs::absolute(value, ec);
            return ec ? fs::path(value) : absolute;
        }
    return "/tmp";
}

}  // namespace

bool make_work_folder() {
    const fs::path temp = temporary_folder();
    const std::string templ = (temp / "zolva-XXXXXX").string();
    std::string why = templ.size() >= sizeof record.path ? "its path is too long" : "";
    if (why.empty()) {
        templ.copy(record.path, templ.size());
        record.path[templ.size()] = '\0';
        if (mkdtemp(record.path)) {
            record.exists = 1;
            record.fd = open(record.path, O_PATH | O_DIRECTORY | O_CLOEXEC);
        }
        if (record.fd < 0) why = std::strerror(errno);
    }
    if (!why.empty()) {
        std::fprintf(stderr, "zolva: cannot make a working folder in the temporary folder %s: %s; nothing was written.\n",
                     printable(temp.string()).c_str(), why.c_str());
        return false;
    }
    return true;
}

int work_folder() { return record.fd; }

const char* work_folder_path() { return record.path; }

void record_link(const std::string& path) {
    if (record.links_made >= Max_Links) std::abort();  // more links than a run makes
    const std::size_t n = std::min(path.size(), std::size_t(Name_Field_Length));
    path.copy(record.links[record.links_made], n);
    record.links[record.links_made][n] = '\0';
    std::atomic_signal_fence(std::memory_order_release);  // the name stands before it is counted
    record.links_made = record.links_made + 1;
}

bool write_names_list(const Run_File (&files)[4]) {
    std::string text;
    for (const Run_File& file : files) text += file.line + '\n';
    // Every byte is written and the file closed without an error, or the
    // engine is not called: a list cut short (a file-size limit, a full
    // disk) would hand it a name cut short, which can name a file of the
    // user's that it then empties as an output.
    const char* why = nullptr;
    const int fd = openat(record.fd, "NAMES.DAT", O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) why = std::strerror(errno);
    for (std::size_t done = 0; !why && done < text.size();) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n > 0) {
            done += std::size_t(n);
        } else if (n < 0 && errno != EINTR) {
            why = std::strerror(errno);
        } else if (n == 0) {
            why = "nothing more could be written";
        }
    }
    if (fd >= 0 && close(fd) != 0 && !why) why = std::strerror(errno);
    if (why) {
        std::fprintf(stderr,
                     "zolva: cannot write the engine's file-name list NAMES.DAT in the working folder %s: %s.\n"
                     "  The analysis was not run and no file of yours was changed.\n",
                     printable(record.path).c_str(), why);
        return false;
    }
    return true;
}

void remove_work_folder() {
    remove_recorded();
    std::error_code ec;
    if (record.exists) fs::remove_all(record.path, ec);  // anything else found there
    if (record.fd >= 0) close(record.fd);
    record.fd = -1;
    record.links_made = 0;
    record.exists = 0;
}

}  // namespace zolva_host
