// The host's private working folder in the temporary folder: NAMES.DAT and
// the links to the user's deep folders. NAMES.DAT names the user's files, so
// the folder never outlives the host: it is removed when the run ends, and
// also when a signal ends the host (an interrupt, a hang-up, a termination,
// a broken pipe, a time limit or a fault) before the signal's own action.
#pragma once

#include <string>

#include "host/user_files.h"

namespace zolva_host {

// From here on a signal that ends the host removes the working folder
// first. A signal the host was started with ignored stays ignored.
void guard_work_folder();

// The signals sent from outside wait while the working folder is made or
// removed (held), and end the host at once while the engine runs (released).
void hold_signals();
void release_signals();

// Makes the working folder and a descriptor of it; false with a message.
bool make_work_folder();
int work_folder();
const char* work_folder_path();

// A link (with the folders leading to it) about to be made in the working
// folder, at `path` there.
void record_link(const std::string& path);

// Writes NAMES.DAT in the working folder, the line of each file; false with
// a message.
bool write_names_list(const Run_File (&files)[4]);

// Removes the working folder and everything in it.
void remove_work_folder();

}  // namespace zolva_host
