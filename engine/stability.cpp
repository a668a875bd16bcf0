// Stability of a solution: past a buckling load the linear solve still gives
// deflections, but they are no state the pile can hold. The sign tells it:
// the complete elimination of the solve (the sweep from the tip up and the
// equations of the pile head under its own conditions) meets a pivot of zero
// or less. A prescribed head deflection or slope holds the pile; its reaction
// is no load, so the held pile is judged, up to its own buckling load.
#include <cmath>
#include <string_view>

#include "common/errors.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/unit_labels.h"
#include "common/output.h"
#include "common/report_helpers.h"
#include "engine/stability.h"

namespace zolva {

namespace {

// Nodes whose value is below (or, with or_zero, not above) zero: the count
// and the first of them.
int count_nodes(const Node_Real& v, bool or_zero, int& first) {
    int n = 0;
    first = 0;
    for (int i = 1; i <= Num_Nodes; ++i) {
        if (v(i) < 0.0 || (or_zero && v(i) == 0.0)) {
            if (n == 0) first = i;
            ++n;
        }
    }
    return n;
}

// "N nodes, the first at node i" (or "node i" for one).
void write_node_count(Output_Stream& s, int n, int first) {
    if (n == 1) {
        Out_A(s, "node ");
    } else {
        Out_I(s, n, 0);
        Out_A(s, " nodes, the first at node ");
    }
    Out_I(s, first, 0);
}

// Where the elimination met its pivot of zero or less.
void write_found(Output_Stream& s) {
    const int node = i_Solve_Pivot_Node;
    Out_Line(s, "          The stiffness of the pile and its soil springs, with the pile head held as its");
    Out_Line(s, "          conditions hold it, is not positive: the elimination of the difference equations");
    if (node <= 2) {
        Out_Line(s, "          meets a pivot of zero or less in the equations of the pile head.");
        return;
    }
    Out_A(s, "          meets a pivot of zero or less at node ");
    Out_I(s, node, 0);
    Out_A(s, ", ");
    Out_F0_Or_ES(s, X_Node(node), 3);
    Out_A(s, " ");
    Out_A(s, Unit_Label_Length.trimmed());
    Out_A(s, " below the pile head.");
    Out_End(s);
}

// The cause of an instability under a thrust of zero or a tension, which is
// no buckling: a negative soil modulus, a bending stiffness of zero or less,
// a negative rotational restraint of the head, or else too little support.
void write_cause_without_thrust(Output_Stream& s) {
    int first = 0;
    Out_A(s, "          The thrust is zero or a tension, so the cause is not buckling:");
    Out_End(s);
    if (const int n = count_nodes(Es_Node, false, first); n > 0) {
        Out_A(s, "          the soil modulus is negative at ");
        write_node_count(s, n, first);
        Out_A(s, ", where the soil");
        Out_End(s);
        Out_Line(s, "          resistance acts with the deflection of the pile, not against it.");
    } else if (const int m = count_nodes(EI_Node, true, first); m > 0) {
        Out_A(s, "          the bending stiffness is zero or less at ");
        write_node_count(s, m, first);
        Out_A(s, ".");
        Out_End(s);
    } else if (i_BC_Type == 3 && rd_Kr_Spec < 0.0) {
        Out_Line(s, "          the rotational restraint of the pile head is negative.");
    } else {
        Out_Line(s, "          no soil modulus or bending stiffness is negative, and the soil springs are");
        Out_Line(s, "          too weak to hold the pile laterally under its head conditions.");
    }
    Out_Line(s, "          No solution is reported.");
}

}  // namespace

bool Solution_Is_Stable() { return !b_Solve_Pivot_Not_Positive; }

void Stop_Unstable_Solution(std::string_view what) {
    const bool thrust = rd_Axial_Load > 0.0;
    for (Output_Stream* ps : {&Report_Stream, &Message_Stream}) {
        Output_Stream& s = *ps;
        Out_End(s);
        Out_End(s);
        Out_Line(s, "**** Runtime Error No. 96 ****");
        Out_End(s);
        Out_A(s, thrust ? "Problem:  The pile is not stable under the axial thrust of " : "Problem:  The pile is not stable in ");
        Out_A(s, what);
        Out_A(s, ".");
        Out_End(s);
        Out_A(s, "          Axial thrust load = ");
        Out_ES(s, rd_Axial_Load, 14, 6);
        Out_X(s, 1);
        Out_A(s, Unit_Label_Force.trimmed());
        Out_End(s);
        write_found(s);
        if (thrust) {
            Out_Line(s, "          The thrust is above a buckling load of the pile: the deflections solved for it");
            Out_Line(s, "          are no state of equilibrium the pile can hold, and no solution is reported.");
            Out_End(s);
            Out_Line(s, "Solution: Reduce the axial thrust below the buckling load of the pile (a pile buckling");
            Out_Line(s, "          analysis estimates it), or increase the bending stiffness or length of the pile.");
        } else {
            write_cause_without_thrust(s);
            Out_End(s);
            Out_Line(s, "Solution: Check the data that give the stiffness named above (p-y curves and soil");
            Out_Line(s, "          movements, section stiffness, pile-head restraint); the axial thrust is not");
            Out_Line(s, "          the cause, and reducing it will not help.");
        }
        Out_End(s);
    }
    Stop_Runtime_Error(96);
}

}  // namespace zolva
