// Results kept per load case by the result writer for the summaries after
// the load-case loop, the pile-head stiffness analysis and the extended p-y
// curves. Cleared by the run sequence at the start of every run.
#pragma once

#include "engine/model/fixed_array.h"

namespace zolva {

inline FArray<bool, 1, 204> b_Case_Converged;        // the case converged
inline FArray<double, 1, 204> Case_Head_Deflection;  // pile-head deflection of case j (length)
inline FArray<double, 1, 204> Case_Head_Rotation;    // pile-head rotation (radians)
inline FArray<double, 1, 204> Case_Head_Moment;      // pile-head moment (force*length)
inline FArray<double, 1, 204> Case_Head_Shear;       // pile-head shear (force)
inline FArray<double, 1, 204> Ytop_Summary_by_Case;      // pile-head deflection of each analysed case
inline FArray<double, 1, 204> Rotation_Summary_by_Case;  // pile-head rotation of each analysed case
inline FArray<double, -2, 505> Max_Abs_Y_Node;       // largest |deflection| at each node over the cases written
inline FArray2<double, 1, 20, 1, 100> Max_Moment_Section_Case;  // largest moment in section s for case j
inline FArray2<double, 1, 20, 1, 100> Max_Shear_Section_Case;   // largest shear in section s for case j
// Per-case node tables (case, node).
inline FArray2<double, 1, 100, 1, 505> Case_Node_Deflection;
inline FArray2<double, 1, 100, 1, 505> Case_Node_Moment;
inline FArray2<double, 1, 100, 1, 505> Case_Node_Shear;
inline FArray2<double, 1, 100, 1, 505> Case_Node_Soil_Reaction;
inline FArray2<double, 1, 100, 1, 505> Case_Node_EI;

}  // namespace zolva
