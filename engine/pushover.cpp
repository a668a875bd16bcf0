// Pushover: a series of imposed pile-head deflections with a pinned head
// (zero moment), a fixed head (zero slope) or both series one after the
// other, each step solved to convergence like a load case. For every step
// the pile-head response, the largest moment and shear along the pile and
// the plastic hinges that form are kept for the pushover report.
#include <cmath>
#include <string_view>

#include "common/errors.h"
#include "common/model/load_tables.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/model/soil_tables.h"
#include "common/node_response.h"
#include "common/output.h"
#include "engine/analysis_loads.h"
#include "engine/analysis_setup.h"
#include "engine/pushover.h"
#include "engine/stability.h"
#include "engine/running_analysis.h"
#include "report/report.h"
#include "section/thrust_list.h"
#include "soil/soil.h"

namespace zolva {

namespace {

constexpr int Max_Pushover_Deflections = 101;

void stop_bad_control(std::string_view problem, std::string_view solution) {
    Write_Error_Text({"", "**** Input Data Error No. 91 ****", "", problem, solution, ""}, true, true);
    Stop_Input_Error(91);
}

// Checks the control data; false (with the error set) when it cannot be run.
bool control_data_usable() {
    const int n = i_Num_Pushover_Steps;
    if (n > Max_Pushover_Deflections) {
        Write_Error_Text({"", "**** Runtime Error No. 86 ****", "",
                          "Problem:  The pushover analysis asks for more than 101 pile-head deflections.",
                          "Solution: Reduce the number of pushover steps to 101 or less.", ""},
                         true, true);
        Stop_Runtime_Error(86);
        return false;
    }
    if (n < 1) {
        stop_bad_control("Problem:  The number of pushover steps is zero or less: there is no pile-head deflection to impose.",
                         "Solution: Enter 1 to 101 pushover steps.");
        return false;
    }
    if (i_Pushover_Fixity < 0 || i_Pushover_Fixity > 2) {
        stop_bad_control("Problem:  The pile-head fixity code of the pushover analysis is not 0, 1 or 2.",
                         "Solution: Enter 0 (pinned head), 1 (fixed head) or 2 (both).");
        return false;
    }
    if (i_Pushover_Input_Type < 0 || i_Pushover_Input_Type > 2) {
        stop_bad_control("Problem:  The deflection input type of the pushover analysis is not 0, 1 or 2.",
                         "Solution: Enter 0 (logarithmic), 1 (arithmetic) or 2 (user-defined pile-head deflections).");
        return false;
    }
    bool finite = std::isfinite(rd_Pushover_Axial_Thrust);
    if (i_Pushover_Input_Type == 2) {
        for (int i = 1; i <= n; ++i) finite = finite && std::isfinite(Pushover_User_Deflection(i));
    } else {
        finite = finite && std::isfinite(rd_Pushover_Defl_1) && std::isfinite(rd_Pushover_Defl_2);
    }
    if (!finite) {
        stop_bad_control("Problem:  A pile-head deflection or the axial thrust of the pushover analysis is not a number.",
                         "Solution: Enter numbers for the pushover deflections and the axial thrust.");
        return false;
    }
    return true;
}

// Steps into the load-case tables: deflection, zero moment or slope, and
// the head condition (4 pinned, 5 fixed).
void define_steps(int n) {
    const double Dmin = rd_Pushover_Defl_2, Dmax = rd_Pushover_Defl_1;
    for (int i = 1; i <= n; ++i) {
        double D = 0.0;
        switch (i_Pushover_Input_Type) {
            case 0: D = i == 1 ? Dmin : Dmin + (Dmax - Dmin) * std::log(double(i)) / std::log(double(n)); break;
            case 1: D = n == 1 ? Dmin : Dmin + (i - 1) * (Dmax - Dmin) / (n - 1); break;
            default: D = Pushover_User_Deflection(i); break;
        }
        if (i_Pushover_Input_Type != 2 && i_Pushover_Distribution == 1) D = -D;
        Load_Head_Value1(i) = D;
        Load_Head_Value2(i) = 0.0;
        i_Load_BC_Type(i) = i_Pushover_Fixity == 1 ? 5 : 4;
    }
    if (i_Pushover_Fixity == 2) {
        for (int i = 1; i <= n; ++i) {
            Load_Head_Value1(n + i) = Load_Head_Value1(i);
            Load_Head_Value2(n + i) = 0.0;
            i_Load_BC_Type(n + i) = 5;
        }
    }
}

void write_not_a_number_error(int k, int s) {
    Output_Stream& r = Report_Stream;
    Out_End(r);
    Out_End(r);
    Out_Line(r, "**** Runtime Error No. 28 ****");
    Out_End(r);
    Out_Line(r, "An error has occured during pushover analysis.");
    Out_Line(r, "Either top deflection or maximum change in deflection is not-a-number ");
    Out_A(r, "after iteration ");
    Out_I(r, k, 0);
    Out_A(r, " for pushover analysis.");
    Out_End(r);
    Out_End(r);
    Out_A(r, "The pushover analysis step is ");
    Out_I(r, s, 0);
    Out_End(r);
    i_Error_Code = 228;
}

void write_step_failure(bool deflection_limit) {
    Output_Stream& r = Report_Stream;
    Out_End(r);
    Out_End(r);
    Out_End(r);
    Out_Line(r, "**** Runtime Error No. 248 ****");
    Out_End(r);
    if (deflection_limit) {
        Out_Line(r, "The computed pile-head deflection has reached the maximum deflection limit ");
        Out_Line(r, "in computing pile pushover analysis. Please increase the maximum deflection ");
        Out_Line(r, "limit in the Program Options and Settings or reduce the pushover deflections.");
    } else if (IterationsLimit < 1000) {
        Out_Line(r, "The limit on iterations has been reached in computing pile pushover analysis. ");
        Out_Line(r, "Please increase the maximum number of iterations to 1000 in the Program Options ");
        Out_Line(r, "and Settings and repeat the analysis.");
    } else {
        Out_Line(r, "The limit of 1000 iterations has been reached. Please increase the convergence");
        Out_Line(r, "tolerance in the Program Options and Settings and repeat the analysis.");
    }
    Out_End(r);
    i_Error_Code = 248;
}

// Runtime error 96 for step s, whose solution is past buckling.
void stop_unstable_step(int s) {
    char what[40] = "pushover step ";
    const int len = 14 + Format_I(what + 14, s, 0);
    Stop_Unstable_Solution(std::string_view(what, std::size_t(len)));
}

// Results of converged step s: head values, extremes along the pile and the
// plastic hinges of the step's series.
void store_step_results(int s, bool fixed_series) {
    bool& F1 = Pushover_Hinge_Flags(fixed_series ? 3 : 1);
    bool& F2 = Pushover_Hinge_Flags(fixed_series ? 4 : 2);
    int& H1 = fixed_series ? i_Hinge1_Node_C : i_Hinge1_Node_B;
    int& H1last = fixed_series ? i_Hinge1_Last_Node_C : i_Hinge1_Last_Node_B;
    int& H2 = fixed_series ? i_Hinge2_Node_C : i_Hinge2_Node_B;
    for (int i = 1; i <= Num_Nodes; ++i) {
        int node = i;
        Compute_Node_Response(node);
        const double M = rd_Moment_at_Node, V = rd_Shear_at_Node;
        if (i == 1) {
            PO_Head_Deflection(s) = Y_Node(1);
            PO_Head_Moment(s) = M;
            PO_Head_Shear(s) = V;
            PO_Max_Moment(s) = std::fabs(M);
            PO_Max_Shear(s) = std::fabs(V);
            PO_Depth_Max_Moment(s) = 0.0;
            PO_Depth_Max_Shear(s) = 0.0;
        }
        if (std::fabs(M) > PO_Max_Moment(s)) {
            PO_Max_Moment(s) = std::fabs(M);
            PO_Depth_Max_Moment(s) = X_Node(i);
        }
        if (std::fabs(V) > PO_Max_Shear(s)) {
            PO_Max_Shear(s) = std::fabs(V);
            PO_Depth_Max_Shear(s) = X_Node(i);
        }
        if (!b_Hinge1_Found) continue;
        if (PO_Run_Message(s).is_blank()) PO_Run_Message(s) = "P.Hinge";
        if (!F1 && b_Plastic_Node(i)) {
            PO_Run_Message(s) = "PHinge1";
            F1 = true;
            H1 = i;
            H1last = i;
            PO_Hinge_Flag(s) = 1;
            PO_Depth_Plastic_Hinge(s) = X_Node(i);
        } else if (!F2 && b_Hinge2_Found && b_Plastic_Node(i)) {
            if (std::abs(i - H1last) <= 1) {
                H1last = i;  // the first plastic zone grows
            } else {
                PO_Run_Message(s) = "PHinge2";
                F2 = true;
                H2 = i;
                PO_Hinge_Flag(s) = 2;
                PO_Depth_Plastic_Hinge(s) = X_Node(i);
            }
        }
    }
}

}  // namespace

void Compute_Pushover_Analysis() {
    if (!b_ComputePushover) return;
    // An error left by the analysis before this one ends the pushover at its
    // first test of the code, in step 1; its input is not judged then.
    if (i_Error_Code <= 0 && !control_data_usable()) return;
    int n = i_Num_Pushover_Steps > 0 ? i_Num_Pushover_Steps : 0;
    if (n > Max_Pushover_Deflections) n = Max_Pushover_Deflections;
    define_steps(n);
    const int m = i_Pushover_Fixity == 2 ? 2 * n : n;

    i_Num_Pushover_Steps_Pinned = i_Pushover_Fixity == 1 ? 0 : n;
    i_Num_Pushover_Steps_Fixed = i_Pushover_Fixity == 0 ? 0 : n;
    Write_Pushover_Line16po();
    i_Num_Pushover_Steps_Pinned = 0;
    i_Num_Pushover_Steps_Fixed = 0;
    for (int f = 1; f <= 4; ++f) Pushover_Hinge_Flags(f) = false;
    const Pile_Iteration_Rules rules{false, true};
    // The steps carry the loads of the last load case analysed (the last
    // combination with LRFD): its distributed load and, under
    // UseSoilMovement ALL, its soil movement; with no load case none but the
    // one soil-movement profile of UseSoilMovement ONE.
    // Its nodes read the curves of the pushover thrust.
    Analysis_Load_Rule loads = fn_Load_Rule_Of_Case(fn_Last_Analysed_Load_Case());
    loads.thrust_level = fn_Thrust_Level_Of(Thrust_Owner::Pushover, 0);

    for (int s = 1; s <= m; ++s) {
        const bool fixed_series = s > n;
        PO_Run_Message(s) = "";
        PO_Hinge_Flag(s) = 0;
        PO_Depth_Plastic_Hinge(s) = 0.0;
        Out_A(Message_Stream, "Computing pile response for pushover case ");
        Out_I(Message_Stream, s, 0);
        Out_End(Message_Stream);
        Clear_Trial_Maxima();

        i_BC_Type = i_Load_BC_Type(s);
        rd_Tip_Shear = 0.0;
        rd_Axial_Load = rd_Pushover_Axial_Thrust;
        rd_Ytop_Spec = Load_Head_Value1(s);
        if (i_BC_Type == 4) rd_Mtop_Spec = 0.0;
        else rd_Stop_Spec = 0.0;

        // The step starts as the load case of its head condition does.
        Set_Running_Analysis(Running_Analysis::Pushover_Step, s);
        const Analysis_Start start = Set_Up_Analysis(loads);
        if (!start.ok) return;

        // Every step starts its own relaxation countdown: no step's answer
        // depends on the iterations of the step before it.
        int k = 0, countdown = 0;
        const Pile_Iteration_End end = Iterate_Pile_Solution(k, countdown, start, rules);
        if (end == Pile_Iteration_End::Error) return;
        if (end != Pile_Iteration_End::Converged) {
            // The steps that converged keep their report and records; the
            // error of the step that failed follows them.
            Write_Pushover_Report();
            switch (end) {
                case Pile_Iteration_End::Not_A_Number: write_not_a_number_error(k, s); break;
                case Pile_Iteration_End::Deflection_Limit: write_step_failure(true); break;
                case Pile_Iteration_End::Unstable: stop_unstable_step(s); break;
                default: write_step_failure(false); break;
            }
            return;
        }
        if (i_BC_Type == 4) ++i_Num_Pushover_Steps_Pinned;
        else if (i_BC_Type == 5) ++i_Num_Pushover_Steps_Fixed;
        store_step_results(s, fixed_series);
        int step = s;
        Write_Pushover_Node_Results(step);
    }
    Write_Pushover_Report();
}

}  // namespace zolva
