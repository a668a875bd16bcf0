// Placeholder bodies of the soil routines until they are built.
#include "soil/soil.h"

namespace zolva {

void Compute_PY_Curves_At_Output_Depths(int) {}
void Compute_PY_Curves_At_Nodes() {}
void Assign_Nodes_To_Layers() {}

}  // namespace zolva
