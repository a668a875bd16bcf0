// Placeholder bodies of the reader routines until the reader is built.
#include "input/input_reader.h"

namespace zolva {

void Read_Input_File() {}
void Convert_Input_Units_USCS() {}
void Convert_Input_Units_SI() {}

}  // namespace zolva
