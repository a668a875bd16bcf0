// Files whose full path does not fit a line of NAMES.DAT, named to the
// engine from the host's working folder through links made there.
#pragma once

#include <cstddef>

#include "host/user_files.h"

namespace zolva_host {

constexpr std::size_t Name_Field_Length = 256;  // the engine reads each name of NAMES.DAT as 256 characters

// Gives every file of the run whose full path does not fit a line of
// NAMES.DAT a line that names it from the working folder `work`, through
// links made there. The files of one folder share one link; the names are
// the user's own. Returns false with a message when it cannot be done.
bool name_long_paths(int work, Run_File (&files)[4]);

}  // namespace zolva_host
