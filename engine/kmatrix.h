// The pile-head stiffness cases and the pile-head stiffness matrix.
#pragma once

namespace zolva {

// The pile-head stiffness cases (the pile under each head condition of the
// stiffness analysis) and the pile-head stiffness matrix from them.
void Compute_PileHead_Stiffness_Cases();

void Compute_PileHead_Stiffness_Matrix();

}  // namespace zolva
