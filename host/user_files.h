// The user's files as the host reaches them: the input and the three
// outputs, each with the folder holding it (held open), and what a run did
// to the outputs.
#pragma once

#include <sys/stat.h>

#include <string>
#include <vector>

namespace zolva_host {

// A path as it can be shown on one line: line breaks and carriage returns as \n and \r.
std::string printable(const std::string& path);

// The folder at a full path as far as it exists: a descriptor of the
// deepest folder of the path that exists (-1 when the path cannot be
// followed: a name in it is a file, or cannot be searched), and the names of
// the folders still to be made below it.
struct Folder_Reach {
    int fd = -1;
    std::vector<std::string> missing;
};

// Follows the full path `path` one name at a time from the root, so that a
// folder deeper than the system takes in one path is reached too. Past the
// first missing folder, "." and ".." are taken by name ("a/.." is where "a"
// would be made).
Folder_Reach reach_folder(const std::string& path);

// The folder at the full path `path`, which exists: its descriptor, or -1.
int open_folder(const std::string& path);

// Makes the missing folders of `reach`, whose descriptor then is the folder
// itself. When one cannot be made, those made are removed again; false.
bool make_missing_folders(Folder_Reach& reach);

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

bool stat_of(const Run_File& f, struct stat& st);

// Two files of the run are one existing file.
bool same_file(const Run_File& a, const Run_File& b);

// What an output held before the run: whether it existed, and the identity
// and modification time of the file there.
struct File_Mark {
    bool exists = false;
    struct stat st {};
};

File_Mark mark_of(const Run_File& f);

// Whether the run that ended with `status` wrote the output `f`.
bool run_wrote(const Run_File& f, int status, const File_Mark& before);

// Removes the empty outputs a run refused for naming one file twice left.
void remove_refused_outputs(const Run_File (&files)[4], const File_Mark (&before)[3]);

}  // namespace zolva_host
