// Pile-head deflection against pile length: after a converged load case that
// asks for it, the same pile-head loading is analysed again on the full pile
// and on piles shortened in steps of 5 % of the full length, keeping for each
// length the pile-head deflection and the largest moment and shear. The
// number of nodes stays the same, so a shorter pile has closer nodes.
#include <cmath>
#include <string_view>

#include "common/errors.h"
#include "common/model/fixed_array.h"
#include "common/model/case_results.h"
#include "common/model/load_tables.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/model/soil_tables.h"
#include "common/model/unit_labels.h"
#include "common/node_response.h"
#include "common/output.h"
#include "common/report_helpers.h"
#include "engine/analysis_setup.h"
#include "engine/head_condition_lines.h"
#include "engine/ytop_vs_length.h"
#include "engine/running_analysis.h"
#include "soil/soil.h"

namespace zolva {

namespace {

constexpr int Max_Trial_Lengths = 20;

void dashes(Output_Stream& s, int n) {
    for (int i = 0; i < n; ++i) Out_A(s, "-");
    Out_End(s);
}

// A pile-head boundary condition: its heading, the label and decimals of
// the first value (shear or deflection, with its unit) and the line of the
// second value (moment, slope or rotational restraint).
struct Head_Condition_Text {
    const char* heading;
    const char* first_label;
    int first_decimals;
    bool first_is_length;
    void (*write_second)(double);
};

// Boundary condition types 1..5.
constexpr Head_Condition_Text Head_Condition_Texts[5] = {
    {"Boundary Condition Type 1, Shear and Moment", "Shear      = ", 0, false, Write_Head_Moment_Line},
    {"Boundary Condition Type 2, Shear and Slope", "Shear      = ", 0, false, Write_Head_Slope_Line},
    {"Boundary Condition Type 3, Shear and Rotational Restraint", "Shear      = ", 0, false, Write_Head_Restraint_Line},
    {"Boundary Condition Type 4, Deflection and Moment", "Deflection = ", 5, true, Write_Head_Moment_Line},
    {"Boundary Condition Type 5, Deflection and Slope", "Deflection = ", 5, true, Write_Head_Slope_Line},
};

// The load case's pile-head condition, closed by its axial load.
void write_head_condition(int n) {
    const int type = i_Load_BC_Type(n);
    if (type < 1 || type > 5) return;
    const Head_Condition_Text& h = Head_Condition_Texts[type - 1];
    const std::string_view uF = Unit_Label_Force.trimmed(), uL = Unit_Label_Length.trimmed();
    Out_Line(Report_Stream, h.heading);
    Out_End(Report_Stream);
    Write_Head_Value_Line(h.first_label, Load_Head_Value1(n), 15, h.first_decimals, h.first_is_length ? uL : uF);
    h.write_second(Load_Head_Value2(n));
    Write_Head_Value_Line("Axial Load = ", Load_Axial_Force(n), 15, 0, uF);
}

// Plot label text followed by the load-case number.
void write_plot_label_with_case(std::string_view label, int n) {
    char buf[160];
    int len = 0;
    for (char ch : label) buf[len++] = ch;
    len += Format_I(buf + len, n, 0);
    Write_Plot_Label(std::string_view(buf, std::size_t(len)));
}

void write_report_and_records(int n) {
    Output_Stream& s = Report_Stream;
    Out_End(s);
    Out_End(s);
    dashes(s, 80);
    Out_X(s, 12);
    Out_A(s, "Pile-head Deflection vs. Pile Length for Load Case ");
    Out_I(s, n, 0);
    Out_End(s);
    dashes(s, 80);
    Out_End(s);
    write_head_condition(n);

    const bool us = iunits == i_USCS;
    const int rows = i_Num_Ytop_vs_Length_Points(n);
    if (rows > 0) {
        Out_End(s);
        Out_End(s);
        Out_Line(s, "    Pile       Pile Head       Maximum       Maximum");
        Out_Line(s, "   Length      Deflection      Moment         Shear ");
        Out_Line(s, us ? "    feet         inches        ln-lbs          lbs " : "   meters        meters         kN-m           kN  ");
        Out_Line(s, "------------  ------------  ------------  ------------");
        for (int r = 1; r <= rows; ++r) {
            const double length = Ytop_vs_Length_Table(r, 1);
            Write_Real_Auto(us ? length / 12.0 : length, 11);
            for (int c = 2; c <= 4; ++c) Write_Real_Auto(Ytop_vs_Length_Table(r, c), 14);
            Write_End_Of_Line();
        }
        Out_I(Plot_Stream, rows, 5);
        write_plot_label_with_case("Line 11a: Num. points on Ytop vs. pile length curve for load case ", n);
        for (int r = 1; r <= rows; ++r) {
            for (int c = 1; c <= 4; ++c) Out_E(Plot_Stream, Ytop_vs_Length_Table(r, c), 15, 7);
            Write_Plot_Label(us ? "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)"
                                : "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)");
        }
    } else {
        Out_End(s);
        Out_End(s);
        Out_Line(s, "No computations for top deflection vs. pile length were successful for this load case.");
        Out_End(s);
        Out_I(Plot_Stream, 0, 5);
        write_plot_label_with_case("Line 11b: Num. points on Ytop vs. pile length curve for load case ", n);
    }
}

}  // namespace

void Store_Length_Case_Results(int& r) {
    if (r < 1 || r > 100) return;
    Ytop_vs_Length_Table(r, 3) = 0.0;
    Ytop_vs_Length_Table(r, 4) = 0.0;
    for (int i = 1; i <= Num_Nodes; ++i) {
        int node = i;
        Compute_Node_Response(node);
        if (std::fabs(rd_Moment_at_Node) > std::fabs(Ytop_vs_Length_Table(r, 3))) Ytop_vs_Length_Table(r, 3) = rd_Moment_at_Node;
        if (std::fabs(rd_Shear_at_Node) > std::fabs(Ytop_vs_Length_Table(r, 4))) Ytop_vs_Length_Table(r, 4) = rd_Shear_at_Node;
    }
    Ytop_vs_Length_Table(r, 1) = X_Node(Num_Nodes);
    Ytop_vs_Length_Table(r, 2) = Y_Node(1);
}

void Compute_Ytop_vs_Pile_Length(int& n) {
    if (n < 1 || n > 100) return;  // the load-case tables hold at most 100 cases
    const double L0 = PileLength;
    i_Num_Ytop_vs_Length_Points(n) = 0;
    const Pile_Iteration_Rules rules{false, false};

    for (int t = 1; t <= Max_Trial_Lengths; ++t) {
        Clear_Trial_Maxima();
        const double Lt = (1.0 - (t - 1) * 0.05) * L0;
        if (rd_Ground_Surface_Depth + 0.05 * L0 > Lt) break;

        PileLength = Lt;
        int k = 0, countdown = 0;
        // The length starts as the load case does, with the case's own loads
        // at the nodes of the shorter pile (its distributed load and soil
        // movement, and the side resistance at this node spacing).
        Set_Head_Conditions_From_Case_Tables(n);
        const Analysis_Start_Line line{.text = "Computing lateral response of pile for load case number ",
                                       .number = n,
                                       .more = ", trial length ",
                                       .more_number = t};
        Set_Running_Analysis(Running_Analysis::Trial_Length, t, n);
        const Analysis_Start start = Set_Up_Analysis(fn_Load_Rule_Of_Case(n), line);
        if (!start.ok) return;

        Pile_Iteration_End end = Iterate_Pile_Solution(k, countdown, start, rules);
        if (end == Pile_Iteration_End::Error) return;
        if (end != Pile_Iteration_End::Converged) break;  // this length and all shorter ones fail
        if (std::fabs(Y_Node(1)) <= MaxDeflectionLimit && rd_dYmax < ConvergenceTolerance) {
            int r = i_Num_Ytop_vs_Length_Points(n) + 1;
            Store_Length_Case_Results(r);
            i_Num_Ytop_vs_Length_Points(n) = r;
        }
    }

    write_report_and_records(n);
    PileLength = L0;
    rd_Increment_Length = L0 / NumberPileIncrements;
}

}  // namespace zolva
