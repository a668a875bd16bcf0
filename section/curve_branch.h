// The branch of a moment-curvature curve: the balance of a point that
// continues the curve's branch.
#pragma once

namespace zolva {

// After the search of point i_MC_Point of curve t: when a depth nearer than
// the search's to the depth that continues the curve's branch (mid-depth at
// the first point) balances the thrust, the point takes the nearest such
// depth, with its slice state; the curve stays on its branch. A point whose
// depth is already the nearest keeps its search's depth and slice state.
// After a failed search the point takes the nearest balance, if any; false
// when none exists. strain_limit is the limit of the curve's end test.
// Where the step from the previous point passes a tooth of a saw-tooth force
// (slices crushing or cracking one by one), the point takes the balance that
// continuous loading reaches, followed through sub-steps of curvature. The
// work of a point is bounded; Curve_Point_Ran_Out tells whether the last
// point ran out of it, the point then keeping the balance settled so far.
bool Follow_Curve_Branch(int t, double strain_limit, bool search_failed);

bool Curve_Point_Ran_Out();

}  // namespace zolva
