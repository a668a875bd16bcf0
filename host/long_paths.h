// Files whose full path does not fit a line of NAMES.DAT, named to the
// engine from the host's working folder through links made there.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "host/user_files.h"

namespace zolva_host {

constexpr std::size_t Name_Field_Length = 256;  // the engine reads each name of NAMES.DAT as 256 characters

// The names in the working folder that lead to a link: a link to a user's
// folder ("..." or "....", then the last folders of the user's path), or a
// link to one file (its own name).
using Link_Names = std::vector<std::string>;

// A link the working folder is to hold: its names there, and the file of
// the run whose folder it leads to (or, linked by its own name, the file).
struct Planned_Link {
    Link_Names names;
    int file = 0;
    bool to_file = false;
};
using Link_Plan = std::vector<Planned_Link>;

// Gives every file of the run whose full path does not fit a line of
// NAMES.DAT a line that names it from the working folder, through links to
// be made there, and plans those links. The files of one folder share one
// link; the names are the user's own. Nothing is made. Returns false with a
// message when it cannot be done.
bool plan_long_paths(Run_File (&files)[4], Link_Plan& plan);

// Makes the planned links in the working folder `work`, each to the folder
// of its file as now held open; false with a message.
bool make_links(int work, const Link_Plan& plan, const Run_File (&files)[4]);

}  // namespace zolva_host
