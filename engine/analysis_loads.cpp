// The loads an analysis carries at its nodes: the distributed lateral load
// and the soil movement. Every analysis names in its own set-up whose loads
// it carries (a load case's, the last load case's, none) and places them here
// from the input tables, so that no analysis reads what an earlier one left
// in the node arrays.
#include <algorithm>

#include "common/model/load_tables.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/soil_tables.h"
#include "engine/analysis_loads.h"
#include "engine/nodal_loads.h"

namespace zolva {

int fn_Last_Analysed_Load_Case() {
    for (int n = std::min(i_Num_Cases_To_Run, 204); n >= 1; --n)
        if (b_Analyze_Load_Case(n)) return n;
    return 0;
}

int fn_Dist_Load_Profile_Of_Case(int n) { return (b_UseDistributedLoading_All && n >= 1 && n <= 100) ? n : 0; }

int fn_Soil_Movement_Profile_Of_Case(int n) {
    if (b_UseSoilMovement_All) return (n >= 1 && n <= 100) ? n : -1;
    return b_UseSoilMovement_One ? 0 : -1;
}

void Set_Distributed_Load_Of_Profile(int profile) {
    for (int i = 1; i <= 505; ++i) {
        Q_Node(i) = 0.0;
        Dist_Load_Node(i) = 0.0;
    }
    if (profile < 0) return;
    int p = profile;
    for (int i = 1; i <= Num_Nodes; ++i) {
        double x = X_Node(i);
        const double q = fn_Dist_Load_at_Node(x, p);
        Q_Node(i) = q;
        Dist_Load_Node(i) = q;
    }
}

void Set_Distributed_Load_Of_Case(int n) {
    if (n < 1) {
        Set_Distributed_Load_Of_Profile(-1);
        return;
    }
    if (!b_UseLRFD) {
        Set_Distributed_Load_Of_Profile(fn_Dist_Load_Profile_Of_Case(n));
        return;
    }
    Set_Distributed_Load_Of_Profile(-1);
    int comb = n;
    for (int i = 1; i <= Num_Nodes; ++i) {
        int node = i;
        const double q = fn_LRFD_Dist_Load_at_Node(node, comb);
        Q_Node(i) = q;
        Dist_Load_Node(i) = q;
    }
}

void Set_Soil_Movement_Of_Profile(int profile) {
    for (int i = 1; i <= 505; ++i) Ysoil_Node(i) = 0.0;
    if (profile < 0 || profile > 100 || i_Num_Soil_Movement_Points(profile) <= 1) return;
    int nn = Num_Nodes, p = profile;
    Interpolate_Soil_Movement_At_Nodes(nn, p);
}

}  // namespace zolva
