// Stability of a solution: past a buckling load the linear solve still gives
// deflections, but they are no state the pile can hold. Two signs tell it:
// the elimination of the solve meets a pivot of zero or less, or the lateral
// loads do negative work on the deflected pile (for a stable pile that work
// is twice its strain energy, a positive number).
#include <cmath>
#include <string_view>

#include "engine/errors.h"
#include "engine/model/node_arrays.h"
#include "engine/model/run_state.h"
#include "engine/model/unit_labels.h"
#include "engine/output.h"
#include "engine/report_helpers.h"
#include "engine/subsystems.h"

namespace zolva {

bool Solution_Is_Stable() {
    if (b_Solve_Pivot_Not_Positive) return false;
    const int N = Num_Nodes;
    const double h = rd_Increment_Length;
    double M = 0.0, S = 0.0, V = 0.0;
    Compute_Head_Response(M, S, V);
    // Work of the head shear and moment; a rotational restraint at the head
    // is part of the pile, not a load.
    const double head_shear_work = V * Y_Node(1);
    const double head_moment_work = i_BC_Type == 3 ? 0.0 : -M * S;
    double work = head_shear_work + head_moment_work, scale = std::fabs(head_shear_work) + std::fabs(head_moment_work);
    for (int i = 1; i <= N; ++i) {
        const double w = (i == 1 || i == N) ? 0.5 * h : h;
        const double q = w * Q_Node(i) * Y_Node(i);
        work += q;
        scale += std::fabs(q);
    }
    if (!std::isfinite(work)) return false;
    // The sums follow the difference equations only to the order of the
    // increment length: a work below zero by less than a thousandth of the
    // terms it is made of is no sign of instability. Past buckling the work
    // is of the order of the terms themselves.
    return work >= -1e-3 * scale;
}

void Stop_Unstable_Solution(std::string_view what) {
    for (Output_Stream* ps : {&Report_Stream, &Message_Stream}) {
        Output_Stream& s = *ps;
        Out_End(s);
        Out_End(s);
        Out_Line(s, "**** Runtime Error No. 96 ****");
        Out_End(s);
        Out_A(s, "Problem:  The pile is not stable under the axial thrust of ");
        Out_A(s, what);
        Out_A(s, ".");
        Out_End(s);
        Out_A(s, "          Axial thrust load = ");
        Out_ES(s, rd_Axial_Load, 14, 6);
        Out_X(s, 1);
        Out_A(s, Unit_Label_Force.trimmed());
        Out_End(s);
        Out_Line(s, "          The thrust is above a buckling load of the pile: the deflections solved for it");
        Out_Line(s, "          are no state of equilibrium the pile can hold, and no solution is reported.");
        Out_End(s);
        Out_Line(s, "Solution: Reduce the axial thrust below the buckling load of the pile (a pile buckling");
        Out_Line(s, "          analysis estimates it), or increase the bending stiffness or length of the pile.");
        Out_End(s);
    }
    Stop_Runtime_Error(96);
}

}  // namespace zolva
