// Residual refinement of a pile solution.
#pragma once

namespace zolva {

// One step of residual refinement of the last solve: the residual of its
// equations at the solved deflections, taken in extended precision, solved
// with the same elimination and added to the deflections (nodes -1..N+1) and
// the tip forces. For piles whose node spacing is so small that EI / h^4
// dwarfs the soil springs, where the elimination loses digits.
void Refine_Pile_Solution();

}  // namespace zolva
