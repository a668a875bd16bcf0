// Whether the last solution of the pile is made of finite numbers: a solve
// can meet its convergence test with finite deflections whose moments,
// shears or soil reactions overflow (a huge imposed slope or load), and such
// a result must end as failed, never be written as a normal one.
#include <cfloat>
#include <cmath>

#include "common/model/node_arrays.h"
#include "common/node_response.h"
#include "engine/finite_solution.h"

namespace zolva {

namespace {

bool finite(double v) { return std::isfinite(v); }

// Whether every value of a over nodes first..last is finite: v - v is 0
// where v is finite and not a number where it is not, summed without a
// branch a value, in four sums of their own (no sum waits on another).
bool all_finite(const Node_Real& a, int first, int last) {
    double sum[4] = {0.0, 0.0, 0.0, 0.0};
    int i = first;
    for (; i + 3 <= last; i += 4)
        for (int lane = 0; lane < 4; ++lane) sum[lane] += a(i + lane) - a(i + lane);
    for (; i <= last; ++i) sum[0] += a(i) - a(i);
    return (sum[0] + sum[1]) + (sum[2] + sum[3]) == 0.0;
}

// The soil reactions, moments and shears of the nodes as the node response
// forms them (work storage).
Node_Real Reactions, Moments, Shears;

}  // namespace

bool Solved_Pile_Is_Finite() {
    const int N = Num_Nodes;
    if (N < 3 || N > Max_Nodes) return true;  // no solution to look at
    const double h = rd_Increment_Length;
    const double h2 = h * h;
    if (!finite(rd_Y_Node_0) || !finite(rd_Y_Node_Minus1) || !finite(rd_Tip_Shear) || !finite(rd_dYmax)) return false;
    if (!all_finite(Y_Node, 1, N + 1)) return false;
    // Soil reaction, moment and shear of every node as the node response
    // forms them (the shear of the tip node with no moment below it).
    Moments(1) = Node_Moment(EI_Node(1), rd_Y_Node_0 - 2.0 * Y_Node(1) + Y_Node(2), h2);
    for (int i = 2; i <= N; ++i) Moments(i) = Node_Moment(EI_Node(i), Y_Node(i - 1) - 2.0 * Y_Node(i) + Y_Node(i + 1), h2);
    Moments(N + 1) = 0.0;
    for (int i = 1; i <= N; ++i) Reactions(i) = Es_Node(i) * (Y_Node(i) - Ysoil_Node(i));
    for (int i = 2; i <= N; ++i) {
        const double slope = Node_Slope(Y_Node(i + 1) - Y_Node(i - 1), h);
        Shears(i) = Node_Shear(Moments(i + 1), Moments(i - 1), slope, h, rd_Axial_Load);
    }
    if (!all_finite(EI_Node, 1, N) || !all_finite(Es_Node, 1, N) || !all_finite(Reactions, 1, N) ||
        !all_finite(Moments, 1, N) || !all_finite(Shears, 2, N))
        return false;
    // The head response and the work of the head loads on the pile: a
    // product past every number leaves no solution to report (nor a
    // stability to judge).
    double M = 0.0, S = 0.0, V = 0.0;
    Compute_Head_Response(M, S, V);
    return finite(M) && finite(S) && finite(V) && finite(V * Y_Node(1)) && finite(M * S);
}

}  // namespace zolva
