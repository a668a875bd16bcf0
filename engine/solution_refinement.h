// Residual refinement of a pile solution.
#pragma once

namespace zolva {

// Residual refinement of the last solve, in up to eight steps: each takes
// the residual of its equations at the solved deflections in extended
// precision, solves it with the same elimination and adds the correction to
// the deflections (nodes -1..N+1) and the tip forces; the steps stop once the
// correction no longer falls or is down to the rounding of the deflections.
// For piles whose node spacing is so small that EI / h^4 dwarfs the soil
// springs, where the elimination loses digits.
void Refine_Pile_Solution();

}  // namespace zolva
