// Whether the last solution of the pile is made of finite numbers: a solve
// can meet its convergence test with finite deflections whose moments,
// shears or soil reactions overflow (a huge imposed slope or load), and such
// a result must end as failed, never be written as a normal one.
#include <cmath>

#include "common/model/node_arrays.h"
#include "common/node_response.h"
#include "engine/finite_solution.h"

namespace zolva {

namespace {

bool finite(double v) { return std::isfinite(v); }

}  // namespace

bool Solved_Pile_Is_Finite() {
    const int N = Num_Nodes;
    if (N < 3 || N > Max_Nodes) return true;  // no solution to look at
    const double h = rd_Increment_Length;
    const double h2 = h * h;
    if (!finite(rd_Y_Node_0) || !finite(rd_Y_Node_Minus1) || !finite(rd_Tip_Shear) || !finite(rd_dYmax)) return false;
    for (int i = 1; i <= N + 1; ++i)
        if (!finite(Y_Node(i))) return false;
    double before = 0.0;  // moment of the node above
    for (int i = 1; i <= N; ++i) {
        if (!finite(EI_Node(i)) || !finite(Es_Node(i))) return false;
        // Soil reaction, moment and shear as the node response forms them.
        if (!finite(Es_Node(i) * (Y_Node(i) - Ysoil_Node(i)))) return false;
        const double above = i == 1 ? rd_Y_Node_0 : Y_Node(i - 1);
        const double M = EI_Node(i) * (above - 2.0 * Y_Node(i) + Y_Node(i + 1)) / h2;
        if (!finite(M)) return false;
        if (i >= 2) {
            const double slope = (Y_Node(i + 1) - above) / (2.0 * h);
            const double below = i < N ? EI_Node(i + 1) * (Y_Node(i) - 2.0 * Y_Node(i + 1) + Y_Node(i + 2)) / h2 : 0.0;
            if (!finite((below - before) / (2.0 * h) + rd_Axial_Load * slope)) return false;
        }
        before = M;
    }
    // The head response and the work of the head loads on the pile: a
    // product past every number leaves no solution to report (nor a
    // stability to judge).
    double M = 0.0, S = 0.0, V = 0.0;
    Compute_Head_Response(M, S, V);
    return finite(M) && finite(S) && finite(V) && finite(V * Y_Node(1)) && finite(M * S);
}

}  // namespace zolva
