// Elasto-plastic idealisation of a moment-curvature curve.
#pragma once

namespace zolva::moment_curvature {

// Elasto-plastic idealisation of curve t, with its report block.
void Idealise_Curve(int t);

}  // namespace zolva::moment_curvature
