// The LRFD blocks: their reader is not part of this build, so a file that
// holds them ends the run with a numbered input error instead of being read
// without its load combinations.
#include "input/input_reader.h"
#include "input/line_reader.h"

namespace zolva {

namespace {

void stop_lrfd_not_supported() {
    Input_Message_Line m;
    Message_Add(m, "Problem:  The input data file holds the block ");
    Message_Add(m, Current_Input_Line.trimmed());
    Message_Add(m, ", but LRFD input is not supported by this build.");
    Stop_Numbered_Input_Error(47, {Message_View(m)},
                              "Solution: Remove the LRFD blocks and the line UseLRFD YES, and enter the load cases in the LOADING block.");
}

}  // namespace

void Read_LRFD_Loads() { stop_lrfd_not_supported(); }
void Read_LRFD_Factors() { stop_lrfd_not_supported(); }

}  // namespace zolva
