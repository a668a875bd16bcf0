// Bending stiffness of a node from the moment-EI-curvature tables, and the
// node values the look-up and the nodal stiffness update share.
#pragma once

#include <cmath>

#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/pile_properties.h"

namespace zolva {

// Factor from the tables' units to the solver's (kips to pounds in US customary runs).
inline double Table_EI_Scale() { return iunits == i_USCS ? 1000.0 : 1.0; }

// Curvature of node i from the deflections; 0 at the tip.
inline double Node_Curvature(int i) {
    const int N = Num_Nodes;
    const double h2 = rd_Increment_Length * rd_Increment_Length;
    if (i >= N) return 0.0;
    double below = Y_Node(i + 1);
    double above = i == 1 ? rd_Y_Node_0 : Y_Node(i - 1);
    return std::fabs(below - 2.0 * Y_Node(i) + above) / h2;
}

// Elastic bending stiffness of the pile at the depth of node i.
inline double Elastic_EI_At_Node(int i) {
    double x = X_Node(i);
    Compute_Pile_Props_at_Depth_X(x);
    return rd_Pile_EI_at_X;
}

// The curvature of the yield point of the curve of section s at thrust
// level t; 0 when the curve has none.
double fn_Yield_Curvature(int s, int t);

// Stiffness of node i from the table of section s at thrust level t: the
// section's elastic stiffness where it has no curve there, the first
// stiffness up to the first moment and curvature, else the secant M / phi
// of the curve (the last moment beyond its end); flags the node plastic
// past the curve's yield point. Sets EI_Elastic_Node(i).
double fn_EI_at_Node(int& i, int& s, int& t);

}  // namespace zolva
