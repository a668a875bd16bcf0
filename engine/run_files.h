// The files of a run: the four named in NAMES.DAT, opened, checked against
// one another and against the files no output may be, and given up again.
#pragma once

#include <sys/types.h>

namespace zolva {

// The four files named in NAMES.DAT as Open_Named_Files leaves them: the
// input open for reading (a regular file only), each output (report, plot
// file, run-message file) open for writing but not yet emptied (a regular
// file, or a character device left without blocking); -1 where a file could
// not be opened or is of another kind. NAMES.DAT itself is known by the device and
// inode of the list as it was read.
struct Named_Files {
    int input = -1;
    int output[3] = {-1, -1, -1};
    bool created[3] = {};  // the output did not exist before this run opened it
    bool names_list_known = false;
    dev_t names_list_device = 0;
    ino_t names_list_inode = 0;
};
void Open_Named_Files(Named_Files& f);

// Opens NAMES.DAT (by its bare name, in the current folder) for reading when
// it is a regular file, without waiting; -1 for anything else (missing, a
// folder, a FIFO, a device).
int Open_Names_List();

// The files besides the four that no output may be, as Find_File_Name_Clash
// names them in `first`.
constexpr int Names_List_File = 5;      // NAMES.DAT itself
constexpr int Engine_Library_File = 6;  // the library file the engine runs from
constexpr int Mapped_File = 7;          // any other file mapped into the process (a loaded library)

// Whether two of the open files (input, report, plot file, run-message file:
// 1..4) are one file, however their names are written, or an output (2..4)
// is NAMES.DAT, the engine's library file or another file mapped into the
// process (5, 6, 7); `first` and `second` tell which. An input that could not
// be opened is compared by its name as the system resolves it now.
bool Find_File_Name_Clash(const Named_Files& f, int& first, int& second);

// Gives up the files of a refused run: closes them and removes every output
// this run created, so that the run leaves no file behind and changes none.
void Withdraw_Named_Files(Named_Files& f);

// Empties an open output (a regular file; a device is left as it is). False
// when the file cannot be emptied.
bool Empty_Output(int fd);

}  // namespace zolva
