// Nodes (or printed p-y output depths) to soil layers: every layer gets the
// first and the last index of the contiguous range of points that lie in it.

#include <cmath>

#include "common/model/measures.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/model/soil_tables.h"
#include "soil/soil.h"
#include "soil/soil_internal.h"

namespace zolva {

namespace {

// Gives the layers their ranges among the points Depth_Node(1..m), whose
// depths increase with the index. A point on an interface (within
// Depth_Tolerance of it, whatever the rounding of either) belongs to the
// lower layer, except the deepest point when deepest_to_upper is set (the
// pile tip, which keeps the layer above it); the last layer that holds a
// point takes every point down to m; points above the ground surface belong
// to no layer; a layer that holds no point keeps 0 and 0.
void Assign_Points_To_Layers(int m, bool deepest_to_upper) {
    i_TopNodeInLayer.fill(0);
    i_BottomNodeInLayer.fill(0);
    if (m < 1) return;
    if (m > Depth_Node.hi) m = Depth_Node.hi;
    const int n = i_Number_of_Layers < 0 ? 0 : (i_Number_of_Layers > 80 ? 80 : i_Number_of_Layers);

    const double tol = Depth_Tolerance();
    const double deepest = Depth_Node(m);
    int last = 0;
    for (int L = 1; L <= n; ++L) {
        int k = 1;
        while (k <= m && Depth_Node(k) < XLayerTop(L) - tol) ++k;
        if (k > m) break;  // the layer lies below the deepest point: it and those below hold none
        if (Depth_Node(k) <= XLayerBottom(L) + tol) {
            i_TopNodeInLayer(L) = k;
            last = L;
            if (XLayerBottom(L) > deepest + tol) break;
            if (deepest_to_upper && std::fabs(XLayerBottom(L) - deepest) <= tol) break;
        }
    }
    if (last == 0) return;
    i_BottomNodeInLayer(last) = m;
    for (int L = 1; L <= last - 1; ++L) {
        if (i_TopNodeInLayer(L) == 0) continue;
        for (int K = L + 1; K <= last; ++K) {
            if (i_TopNodeInLayer(K) != 0) {
                i_BottomNodeInLayer(L) = i_TopNodeInLayer(K) - 1;
                break;
            }
        }
    }
}

}  // namespace

// The deepest node is the pile tip.
void Assign_Nodes_To_Layers() {
    Assign_Points_To_Layers(Num_Nodes, true);
    ++Node_Placement_Count;
}

// A printed depth on an interface gets the lower layer's curve whatever other
// depths are printed with it; only a depth at the pile tip keeps the upper
// layer, as the tip node does.
void Assign_PY_Output_Depths_To_Layers(int& m) {
    const bool deepest_at_tip = m >= 1 && m <= Depth_Node.hi &&
                                std::fabs(Depth_Node(m) - PileLength * std::cos(PileBatter)) <= Depth_Tolerance();
    Assign_Points_To_Layers(m, deepest_at_tip);
}

}  // namespace zolva
