// The load-case loop: for every pile-head load case (or LRFD combination)
// its head conditions and the set-up that every analysis shares (nodes,
// loads and starting soil moduli), then the nonlinear
// iteration of linear solves, new secant soil moduli and new nodal bending
// stiffness until the largest change of deflection meets the tolerance.
// Three failures end only the case: a pile-head deflection beyond
// MaxDeflectionLimit, deflections that are not finite numbers, and no
// convergence within IterationsLimit. Any other error ends the run.
#include <cmath>
#include <string_view>

#include "common/errors.h"
#include "common/model/case_results.h"
#include "common/model/load_tables.h"
#include "common/model/measures.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/model/soil_tables.h"
#include "common/model/unit_labels.h"
#include "common/output.h"
#include "common/pile_properties.h"
#include "engine/analysis_loads.h"
#include "engine/analysis_setup.h"
#include "engine/convergence_report.h"
#include "engine/load_cases.h"
#include "engine/stability.h"
#include "engine/ytop_vs_length.h"
#include "engine/running_analysis.h"
#include "report/report.h"

namespace zolva {

namespace {

void write_text_and_int(Output_Stream& s, std::string_view text, int n) {
    Out_A(s, text);
    Out_I(s, n, 0);
    Out_End(s);
}

// The iteration line: "Iteration k," T17 "Y(top) =" ... (lead is "" on the
// run-message file and " " in the report).
void write_iteration_line(Output_Stream& s, int k, std::string_view lead) {
    Out_A(s, "Iteration ");
    Out_I(s, k, 0);
    Out_A(s, ",");
    Out_T(s, 17);
    Out_A(s, lead);
    Out_A(s, "Y(top) =");
    Out_E(s, Y_Node(1), 12, 4);
    Out_A(s, ", dYmax =");
    Out_E(s, rd_dYmax, 12, 4);
    Out_A(s, " at node ");
    Out_I(s, i_Node_dYmax, 0);
    Out_A(s, ", Delta dYmax =");
    Out_E(s, rd_Delta_dYmax, 12, 4);
    Out_End(s);
}

// Runtime error 9: the pile-head deflection reached MaxDeflectionLimit.
void write_deflection_limit_error(int n) {
    Write_Case_Analysis_Heading(n);
    for (Output_Stream* ps : {&Report_Stream, &Message_Stream}) {
        Output_Stream& s = *ps;
        bool message = ps == &Message_Stream;
        Out_End(s);
        Out_End(s);
        Out_Line(s, "**** Runtime Error No. 9 ****");
        Out_End(s);
        Out_Line(s, "An error in the analysis was detected by the program. ");
        Out_End(s);
        Out_Line(s, "Problem:  The computed deflection is larger than the specified deflection iteration limit.");
        Out_End(s);
        Out_A(s, "          The computed deflection of the pile head is ");
        Out_E(s, Y_Node(1), 12, 4);
        Out_A(s, " ");
        Out_A(s, Unit_Label_Length.view());
        Out_End(s);
        Out_A(s, "          The specified deflection iteration limit is    ");
        Out_E(s, MaxDeflectionLimit, 12, 4);
        Out_A(s, " ");
        Out_A(s, Unit_Label_Length.view());
        Out_End(s);
        Out_Line(s, "          This error may be due to overloading the pile or bad input data.");
        Out_End(s);
        Out_Line(s, "Solution: Please check input values for pile loading and soil properties for accuracy ");
        if (message) Out_End(s);
        Out_Line(s, "          and/or increase the diameter and/or length of the pile if necessary.");
        Out_End(s);
    }
    Set_Error_Stop("RUN00009", 209);
}

// Runtime error 28: deflections that are not finite numbers.
void write_not_a_number_error(int n, int k) {
    Write_Case_Analysis_Heading(n);
    Output_Stream& s = Report_Stream;
    Out_Line(s, "**** Runtime Error No. 28 ****");
    Out_End(s);
    if (!std::isfinite(Y_Node(1))) {
        Out_Line(s, "An error has occured when computing pile-top deflection.");
        write_text_and_int(s, "Top deflection is Not-A-Number after iteration ", k);
    } else if (!std::isfinite(rd_dYmax)) {
        Out_Line(s, "An error has occured when computing maximum change in deflections.");
        write_text_and_int(s, "Maximum change in deflection is Not-A-Number after iteration ", k);
    } else {
        Out_Line(s, "An error has occured when computing bending moments, shear forces or soil reactions.");
        write_text_and_int(s, "A bending moment, shear force or soil reaction is not a finite number after iteration ", k);
    }
    Output_Stream& m = Message_Stream;
    for (int i = 1; i <= Num_Nodes; ++i) {
        const struct { double v; std::string_view text; } checks[3] = {
            {Y_Node(i), ", computed deflection Y is not-a-number at node "},
            {Es_Node(i), ", computed soil modulus Es is not-a-number at node "},
            {EI_Node(i), ", computed EI is not-a-number at node "}};
        for (const auto& c : checks) {
            if (std::isfinite(c.v)) continue;
            Out_A(m, "Iteration ");
            Out_I(m, k, 0);
            write_text_and_int(m, c.text, i);
        }
    }
    i_Error_Code = 228;
}

// Pile-head conditions of case n.
void set_head_conditions(int n) {
    if (b_UseLRFD) {
        i_BC_Type = 1;
        rd_Vtop_Spec = LRFD_Comb_Shear(n);
        rd_Mtop_Spec = LRFD_Comb_Moment(n);
        rd_Axial_Load = LRFD_Comb_Axial_Force(n);
        rd_Tip_Shear = 0.0;
    } else {
        Set_Head_Conditions_From_Case_Tables(n);
    }
}

// The end of a case without solution, and of a case not analysed.
void end_failed_case(int n, int k, bool analysed) {
    Write_Error_End_Line();
    i_Error_Code = 0;
    int case_number = n, iterations = k;
    bool converged = false;
    Write_Pile_Response(case_number, iterations, converged, analysed);
}

void write_line11_record(std::string_view label, int n) {
    char buf[160];
    int len = 0;
    for (char ch : label) buf[len++] = ch;
    len += Format_I(buf + len, n, 0);
    Out_A(Plot_Stream, "    0");
    Write_Plot_Label(std::string_view(buf, std::size_t(len)));
}

// Set-up of an analysed case (steps before the iteration): the case's own
// loads (its distributed load, the factored load of the combination with
// LRFD, and its soil movement). Its ok is false when an error ends the run.
// The warning counts run on from the echo and the cases before: the status
// and the closing summary cover the whole run.
Analysis_Start set_up_case(int n, double pile_length) {
    PileLength = pile_length;
    i_Dist_Load_Case = fn_Dist_Load_Profile_Of_Case(n);
    set_head_conditions(n);
    Set_Running_Analysis(b_UseLRFD ? Running_Analysis::LRFD_Combination : Running_Analysis::Load_Case, n);
    return Set_Up_Analysis(fn_Load_Rule_Of_Case(n),
                           {.text = "Computing lateral response of pile for load number ", .number = n});
}

enum class Case_End { Converged, Failed, Run_Error };

// The lines of iteration k of load case n: its line in the run-message file
// and the smallest change so far, and in the report the lines of the last
// five iterations, after the heading of a case that has not converged.
void write_case_iteration_lines(int k, int n) {
    const int limit = IterationsLimit;
    write_iteration_line(Message_Stream, k, "");
    rd_Min_dYmax = (k == 1 || rd_dYmax < rd_Min_dYmax) ? rd_dYmax : rd_Min_dYmax;
    if (k == limit - 4) {
        Output_Stream& s = Report_Stream;
        Out_End(s);
        Out_End(s);
        Out_A(s, "Analysis Case ");
        Out_I(s, n, 0);
        Out_A(s, " has failed to converge within ");
        Out_I(s, IterationsLimit, 0);
        Out_A(s, " iterations.");
        Out_End(s);
        Out_Line(s, "The following lines are a few of the results from the last five iterations.");
        Out_End(s);
    }
    if (k > limit - 5) write_iteration_line(Report_Stream, k, " ");
}

// The iteration of an analysed case from its start, with its lines and the
// errors that end it. k returns the iteration reached.
Case_End iterate_case(int n, const Analysis_Start& start, int& k) {
    int countdown = 0;
    const Pile_Iteration_Rules rules{.clear_maxima_each_solve = true,
                                        .test_not_a_number = true,
                                        .stiffness_only_at_level = true,
                                        .report_iteration = write_case_iteration_lines,
                                        .number = n};
    switch (Iterate_Pile_Solution(k, countdown, start, rules)) {
        case Pile_Iteration_End::Converged: return Case_End::Converged;
        case Pile_Iteration_End::Error: return Case_End::Run_Error;
        case Pile_Iteration_End::Not_A_Number:
            // Deflections, or moments, shears or soil reactions, past every number.
            write_not_a_number_error(n, k);
            return Case_End::Failed;
        case Pile_Iteration_End::Unstable: {
            Write_Case_Analysis_Heading(n);
            // A combination is named as the thrust checks name it.
            const std::string_view name = b_UseLRFD ? "LRFD load case no. " : "load case ";
            char what[40];
            name.copy(what, name.size());
            const int len = int(name.size()) + Format_I(what + name.size(), n, 0);
            Stop_Unstable_Solution(std::string_view(what, std::size_t(len)));
            return Case_End::Failed;
        }
        case Pile_Iteration_End::Deflection_Limit:
            write_deflection_limit_error(n);
            return Case_End::Failed;
        case Pile_Iteration_End::Iterations_Exhausted: break;
    }
    k = IterationsLimit;
    Write_Convergence_Failure_Report(n);
    return Case_End::Failed;
}

}  // namespace

void Run_Load_Cases(int& n_analysed, int& n_converged) {
    n_analysed = 0;
    n_converged = 0;
    const double pile_length = PileLength;
    int cases = i_Num_Cases_To_Run;
    if (cases > 204) cases = 204;
    for (int n = 1; n <= cases; ++n) {
        i_Cur_Load_Case = n;
        if (!b_Analyze_Load_Case(n)) {
            Write_Case_Analysis_Heading(n);
            Out_Line(Report_Stream, "Analysis was not performed.");
            Out_End(Report_Stream);
            end_failed_case(n, 0, false);
            continue;
        }
        ++n_analysed;
        i_Error_Code = 0;
        const Analysis_Start start = set_up_case(n, pile_length);
        if (!start.ok) return;
        int k = 1;
        Case_End end = iterate_case(n, start, k);
        if (end == Case_End::Run_Error) return;
        if (end == Case_End::Failed) {
            end_failed_case(n, k, true);
            continue;
        }
        ++n_converged;
        Out_End(Message_Stream);
        write_text_and_int(Message_Stream, "The convergence criteria have been met for load case ", n);
        if (n <= 100)
            for (int s = 1; s <= 20; ++s) Max_Moment_Section_Case(s, n) = 0.0;
        int case_number = n;
        bool converged = true, analysed = true;
        Write_Pile_Response(case_number, k, converged, analysed);
        if (i_Error_Code > 0) return;
        Write_Settled_Answer_Note(n);
        if (b_UseLRFD) {
            write_line11_record("Line 11: Num. points on Ytop vs. Length curve for LRFD load case ", n);
        } else if (b_Compute_Ytop_vs_Length(n)) {
            Out_End(Message_Stream);
            Out_A(Message_Stream, "Computing top deflection vs. pile embedment length for load case ");
            Out_I(Message_Stream, n, 0);
            Out_A(Message_Stream, ".");
            Out_End(Message_Stream);
            Compute_Ytop_vs_Pile_Length(case_number);
            if (i_Error_Code > 0) return;
        } else {
            write_line11_record("Line 11: Num. points on Ytop vs. Length curve for load case ", n);
        }
        Out_End(Message_Stream);
        write_text_and_int(Message_Stream, "Completed Analysis for Load Case ", n);
        Out_End(Message_Stream);
    }
}

}  // namespace zolva
