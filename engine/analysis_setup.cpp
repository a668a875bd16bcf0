// The set-up of every analysis and the iteration that the analyses after the
// load cases repeat. A load case, a pushover step, a pile-head stiffness
// case, a buckling trial and a trial pile length each set their head
// condition and axial load, then start here as a load case does: the nodes
// of the pile length, the loads of the analysis's own rule, the side
// resistance, the starting soil moduli and stiffness at the analysis's own
// thrust level, so that no analysis reads what an earlier one left in the
// node arrays.
#include "engine/analysis_setup.h"

#include <cmath>
#include <string_view>

#include "common/errors.h"
#include "common/model/load_tables.h"
#include "common/model/measures.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/model/soil_tables.h"
#include "common/output.h"
#include "common/pile_properties.h"
#include "engine/analysis_loads.h"
#include "engine/cycle_settling.h"
#include "engine/finite_solution.h"
#include "engine/nodal_ei.h"
#include "engine/nodal_loads.h"
#include "engine/solver.h"
#include "engine/stability.h"
#include "engine/running_analysis.h"
#include "section/thrust_list.h"
#include "soil/soil.h"

namespace zolva {

namespace {

// The soil modulus every node below the ground surface starts from, which a
// frozen-soil layer keeps for good: 50000 lb/in^2 in both unit systems.
constexpr double Starting_Soil_Modulus_US = 50000.0;
double Starting_Soil_Modulus() {
    return iunits == i_SI ? Starting_Soil_Modulus_US * KPa_Per_Psi : Starting_Soil_Modulus_US;
}

// An analysis whose thrust is no level of the run's list would read the
// curves of another thrust: the list and the analyses disagree, which no
// input can cause.
void Stop_Analysis_Without_Own_Level(int level) {
    for (Output_Stream* s : {&Report_Stream, &Message_Stream}) {
        Out_End(*s);
        Out_A(*s, "Internal error: the axial thrust of ");
        Out_A(*s, fn_Running_Analysis_Name());
        Out_A(*s, " is not its level ");
        Out_I(*s, level, 0);
        Out_A(*s, " of the thrust list.");
        Out_End(*s);
        Out_End(*s);
    }
    i_Error_Code = 99;
}

void write_start_line(const Analysis_Start_Line& line) {
    if (line.text.empty()) return;
    Output_Stream& s = Message_Stream;
    Out_A(s, line.text);
    Out_I(s, line.number, 0);
    if (!line.more.empty()) {
        Out_A(s, line.more);
        Out_I(s, line.more_number, 0);
    }
    Out_End(s);
}

}  // namespace

// ---- The load rule of an analysis ---------------------------------------------

Analysis_Load_Rule fn_Load_Rule_Of_Case(int n) {
    const int soil_movement = fn_Soil_Movement_Profile_Of_Case(n);
    if (n < 1) return {.soil_movement_profile = soil_movement};
    const int level = fn_Thrust_Level_Of(Thrust_Owner::Load_Case, n);
    if (b_UseLRFD) return {.lrfd_combination = n, .soil_movement_profile = soil_movement, .thrust_level = level};
    return {.dist_load_profile = fn_Dist_Load_Profile_Of_Case(n),
            .soil_movement_profile = soil_movement,
            .thrust_level = level};
}

namespace {

// The distributed load and the soil movement of the rule at the nodes.
void Set_Analysis_Loads(const Analysis_Load_Rule& rule) {
    if (rule.lrfd_combination >= 1) Set_Distributed_Load_Of_Case(rule.lrfd_combination);
    else Set_Distributed_Load_Of_Profile(rule.dist_load_profile);
    Set_Soil_Movement_Of_Profile(rule.soil_movement_profile);
}

}  // namespace

// ---- The set-up -----------------------------------------------------------------

void Set_Head_Conditions_From_Case_Tables(int n) {
    i_BC_Type = i_Load_BC_Type(n);
    const double v1 = Load_Head_Value1(n), v2 = Load_Head_Value2(n);
    switch (i_BC_Type) {
        case 1: rd_Vtop_Spec = v1; rd_Mtop_Spec = v2; break;
        case 2: rd_Vtop_Spec = v1; rd_Stop_Spec = v2; break;
        case 3: rd_Vtop_Spec = v1; rd_Kr_Spec = v2; break;
        case 4: rd_Ytop_Spec = v1; rd_Mtop_Spec = v2; break;
        case 5: rd_Ytop_Spec = v1; rd_Stop_Spec = v2; break;
        default: break;  // the solver rejects the type
    }
    rd_Axial_Load = Load_Axial_Force(n);
    rd_Tip_Shear = 0.0;
}

namespace {

// Starting secant moduli: 0 above the ground surface, 50000 at and below it.
// A node on the ground surface (within the depth tolerance) is in the soil.
void Set_Starting_Soil_Moduli() {
    const double start = Starting_Soil_Modulus();
    const double ground = rd_Ground_Surface_Depth - Depth_Tolerance();
    for (int i = 1; i <= Num_Nodes; ++i) Es_Node(i) = Depth_Node(i) < ground ? 0.0 : start;
}

// Nodes 1..Num_Nodes at the spacing rd_Increment_Length (the last one at
// PileLength), their depths and elastic EI_Node (EI_Elastic_Node is left to
// Start_Case_Solution); then nodes to sections and to soil layers. The loads
// are the analysis's own to place. Callers test i_Error_Code.
void Place_Analysis_Nodes() {
    const double h = rd_Increment_Length;
    const int N = Num_Nodes;
    for (int i = 1; i <= N; ++i) X_Node(i) = (i - 1) * h;
    if (X_Node(N) != PileLength) X_Node(N) = PileLength;
    const double cb = std::cos(PileBatter);
    for (int i = 1; i <= N; ++i) {
        double x = X_Node(i);
        Depth_Node(i) = x * cb;
        Compute_Pile_Props_at_Depth_X(x);
        EI_Node(i) = rd_Pile_EI_at_X;
    }
    int nn = N;
    Assign_Nodes_To_Sections(nn);
    Assign_Nodes_To_Layers();
}

}  // namespace

Analysis_Start Set_Up_Analysis(const Analysis_Load_Rule& rule, const Analysis_Start_Line& start_line) {
    rd_Increment_Length = PileLength / NumberPileIncrements;
    // The node positions come first, the last node exactly at the pile
    // length, so that its load is taken over its half interval.
    Place_Analysis_Nodes();
    if (i_Error_Code > 0) return {.ok = false};
    if (b_UseLRFD) Compute_Distributed_Lateral_Loads();
    Set_Analysis_Loads(rule);
    Compute_Side_Resistance_Moment();
    write_start_line(start_line);
    return Start_Case_Solution(rule.thrust_level);
}

void Clear_Trial_Maxima() {
    rd_Max_Moment = 0.0;
    rd_Max_Stress = 0.0;
    rd_Max_Shear = 0.0;
}

namespace {

// The deflections of a solution cleared, the two fictitious nodes above the
// head and the tip moment too, so that nothing a case or trial reads before
// its first solve is left from the solution before it.
void Clear_Deflections() {
    for (int i = 1; i <= Node_Storage_Last; ++i) Y_Node(i) = 0.0;
    rd_Y_Node_0 = 0.0;
    rd_Y_Node_Minus1 = 0.0;
    rd_Tip_Moment = 0.0;
}

}  // namespace

Analysis_Start Start_Case_Solution(int level) {
    Analysis_Start start;
    Clear_Deflections();
    // Every node starts from the elastic stiffness of its placement, which
    // the massive-rock model reads as the pile's own (an analysis before may
    // have left the stiffness of another node placement or thrust there).
    for (int i = 1; i <= Num_Nodes; ++i) EI_Elastic_Node(i) = EI_Node(i);
    Set_Starting_Soil_Moduli();
    Compute_PY_Rock_Starting_Moduli();
    if (i_Error_Code > 0) return start;
    start.thrust = iunits == i_USCS ? rd_Axial_Load / 1000.0 : rd_Axial_Load;
    // The nodes read the curves of the analysis's own level; every analysis
    // has one when the sections have curves.
    if (Section_Tables_Built()) {
        start.thrust_level = level;
        // The level's thrust is the analysis's own (an LRFD combination's is
        // its factored thrust over the flexure factor).
        if (level < 1 || level > i_Num_MEI_Thrusts ||
            (!fn_Is_LRFD_Combination_Level(level) && MEI_Thrust_List(level) != start.thrust)) {
            Stop_Analysis_Without_Own_Level(level);
            return start;
        }
    }
    if (i_Analysis_Type >= i_Analysis_Type_Conventional && start.thrust_level >= 1) {
        Update_Nodal_EI(start.thrust_level, start.thrust);
        if (i_Error_Code > 0) return start;
    }
    // The first solve takes every layer's modulus at zero deflection, not
    // the starting modulus: started that stiff, a section near cracking can
    // crack in the first iterations and settle on another solution.
    Compute_PY_Curves_At_Nodes();
    start.ok = i_Error_Code <= 0;
    return start;
}

// ---- The iteration of every analysis ----------------------------------------------

Pile_Iteration_End Iterate_Pile_Solution(int& k, int& countdown, const Analysis_Start& start,
                                         const Pile_Iteration_Rules& rules) {
    const int limit = IterationsLimit;
    for (k = 1; k <= limit; ++k) {
        if (rules.clear_maxima_each_solve) Clear_Trial_Maxima();
        Solve_Pile_Difference_Equations(k);
        if (i_Error_Code > 0) return Pile_Iteration_End::Error;
        if (rules.test_not_a_number && (!std::isfinite(Y_Node(1)) || !std::isfinite(rd_dYmax)))
            return Pile_Iteration_End::Not_A_Number;
        if (rules.report_iteration) rules.report_iteration(k, rules.number);
        if (Iteration_Has_Converged(k, countdown)) {
            Make_Converged_Solve_Exact(k);
            if (i_Error_Code > 0) return Pile_Iteration_End::Error;
            if (!Solved_Pile_Is_Finite()) return Pile_Iteration_End::Not_A_Number;
            return Solution_Is_Stable() ? Pile_Iteration_End::Converged : Pile_Iteration_End::Unstable;
        }
        if (k >= rules.deflection_limit_from && std::fabs(Y_Node(1)) >= MaxDeflectionLimit)
            return Pile_Iteration_End::Deflection_Limit;
        const bool with_stiffness = !rules.stiffness_only_at_level ||
                                    (i_Analysis_Type >= i_Analysis_Type_Conventional && start.thrust_level >= 1);
        if (!Renew_Iteration_Moduli(k, start.thrust_level, start.thrust, countdown, with_stiffness))
            return Pile_Iteration_End::Error;
    }
    k = limit + 1;
    return Pile_Iteration_End::Iterations_Exhausted;
}

}  // namespace zolva
