// Placeholder body of the section driver until it is built.
#include "section/section.h"

namespace zolva {

void Compute_Section_Bending_Stiffness() {}

}  // namespace zolva
