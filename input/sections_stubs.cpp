// Placeholder bodies of the section reader routines until they are built.
#include "input/input_reader.h"

namespace zolva {

void Read_Sections() {}
void Build_Axial_Thrust_List() {}

}  // namespace zolva
