// What the reader and the host see of a pushover analysis: the step counts
// record when the steps start, the node records of every converged step,
// and at the end the report section "Results of Push-over Analysis" with one
// row per step and the step records with the steps where hinges formed.
#include <cmath>
#include <string_view>

#include "common/model/load_tables.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/model/unit_labels.h"
#include "common/node_response.h"
#include "common/output.h"
#include "common/report_helpers.h"
#include "report/report.h"

namespace zolva {

namespace {

// Step table layout, set at every call of the report routine.
FArray<int, 1, 10> Pushover_Column_Code;  // column code of slot k (0: no column)
int Pushover_Cell_Width = 10;             // width of a value cell
int Pushover_Cell_Gap = 1;                // blanks before every written slot but the first

// Heading cells of column codes 1..10: lines 1, 2, 3 (US customary), 3 (SI), rule.
struct Pushover_Heading {
    // The first two lines and the rule serve both unit systems; only the third line has a US and
    // an SI form.
    const char* line1;
    const char* line2;
    const char* line3_us;
    const char* line3_si;
    const char* rule;
};
// The position in this array is the column code less 1, so the order must agree with the cases in
// write_step_row. Cells are 10 characters wide except for code 1 with 8 and code 9 with 7.
constexpr Pushover_Heading Pushover_Headings[10] = {
    {"Pushover", "  Point ", " Number ", " Number ", "--------"},
    {" Pile-head", "  Fixity  ", " Condition", " Condition", "----------"},
    {" Pile-head", "Deflection", "  inches  ", "  meters  ", "----------"},
    {" Pile-head", "   Shear  ", "    lbs   ", "    kN    ", "----------"},
    {"Max Moment", "  in Pile ", "in-lb(abs)", "kN-m (abs)", "----------"},
    {" Max Shear", "  in Pile ", " lbs (abs)", " kN (abs) ", "----------"},
    {" Depth to ", "Max Moment", "   feet   ", "  meters  ", "----------"},
    {" Depth to ", " Max Shear", "   feet   ", "  meters  ", "----------"},
    {"  Run  ", "  Msg  ", "       ", "       ", "-------"},
    {" Depth to ", " P. Hinge ", "   feet   ", "  meters  ", "----------"},
};

// Magnitudes below 1e-20 are written as 0 in the node records.
double node_value(double v) { return std::fabs(v) < 1e-20 ? 0.0 : v; }

// Clears every slot first, since a wide layout from an earlier call would otherwise leave codes
// behind the six narrow ones. The narrow table is 8 + 5 * 14 = 78 characters wide and the basic
// wide one 8 + 7 * 11 = 85.
void set_columns() {
    for (int k = 1; k <= 10; ++k) Pushover_Column_Code(k) = 0;
    Pushover_Cell_Width = 10;
    if (b_PrintNarrowReport) {
        for (int k = 1; k <= 6; ++k) Pushover_Column_Code(k) = k;
        Pushover_Cell_Gap = 4;
    } else {
        for (int k = 1; k <= 8; ++k) Pushover_Column_Code(k) = k;
        // The run message and the hinge depth are shown only when nonlinear bending stiffness was
        // computed.
        if (b_Nonlinear_EI_Computed) {
            Pushover_Column_Code(9) = 9;
            Pushover_Column_Code(10) = 10;
        }
        Pushover_Cell_Gap = 1;
    }
}

// One heading line: row 0..3 of the heading cells (the last is the rule).
void write_heading_line(int row) {
    const bool us = iunits == i_USCS;
    for (int k = 1; k <= 10; ++k) {
        const int code = Pushover_Column_Code(k);
        if (code == 0) continue;
        if (k > 1) Write_Spaces(Pushover_Cell_Gap);
        const Pushover_Heading& h = Pushover_Headings[code - 1];
        const char* text = row == 0 ? h.line1 : row == 1 ? h.line2 : row == 2 ? (us ? h.line3_us : h.line3_si) : h.rule;
        // These two cells are narrower than the common width and are written as they stand;
        // centring them in 10 columns would push the headings out of line with the rows.
        if (code == 1 || code == 9) Out_A(Report_Stream, text);
        else Write_Centered_Text10(text, Pushover_Cell_Width);
    }
    Write_End_Of_Line();
}

void write_step_row(int i) {
    // Depths are divided by this: 90 inches become 7.5 feet, and metres stay as they are.
    const double depth_scale = iunits == i_USCS ? 12.0 : 1.0;
    const int w = Pushover_Cell_Width;
    for (int k = 1; k <= 10; ++k) {
        const int code = Pushover_Column_Code(k);
        if (code == 0) continue;
        // Tested before the gap is written, so a step without a hinge ends at its run message.
        // Nothing shifts, because code 10 is used only in the last slot.
        if (code == 10 && PO_Hinge_Flag(i) <= 0) continue;
        if (k > 1) Write_Spaces(Pushover_Cell_Gap);
        switch (code) {
            case 1:
                // Five digits and three blanks fill the 8 characters of the first heading cell.
                Out_I(Report_Stream, i, 5);
                Write_Spaces(3);
                break;
            case 2:
                // The step number also indexes the load-case table: type 4, a given displacement
                // and moment, is the pinned head, and type 5, a given displacement and rotation,
                // the fixed head.
                if (i_Load_BC_Type(i) == 4) Out_A(Report_Stream, " Pin-head ");
                else if (i_Load_BC_Type(i) == 5) Out_A(Report_Stream, "Fixed-head");
                else Write_Spaces(w);  // not a pushover head condition: an empty cell
                break;
            case 3: Write_Real_Auto(PO_Head_Deflection(i), w); break;
            case 4: Write_Real_Auto(PO_Head_Shear(i), w); break;
            case 5: Write_Real_Auto(PO_Max_Moment(i), w); break;
            case 6: Write_Real_Auto(PO_Max_Shear(i), w); break;
            case 7: Write_Real_Auto(PO_Depth_Max_Moment(i) / depth_scale, w); break;
            case 8: Write_Real_Auto(PO_Depth_Max_Shear(i) / depth_scale, w); break;
            case 9: Out_A(Report_Stream, PO_Run_Message(i).view()); break;
            case 10: Write_Real_Auto(PO_Depth_Plastic_Hinge(i) / depth_scale, w); break;
            default: break;
        }
    }
    Write_End_Of_Line();
}

// Gives one record per step in a fixed form, independent of the report layout: two integers of 5
// columns, then six reals of 15, or 100 columns before the label.
void write_line17(int i) {
    Output_Stream& p = Plot_Stream;
    Out_I(p, i, 5);
    Out_I(p, i_Load_BC_Type(i), 5);
    Out_ES(p, PO_Head_Deflection(i), 15, 7);
    Out_ES(p, PO_Head_Shear(i), 15, 7);
    Out_ES(p, PO_Max_Moment(i), 15, 7);
    Out_ES(p, PO_Max_Shear(i), 15, 7);
    Out_ES(p, PO_Depth_Max_Moment(i), 15, 7);
    Out_ES(p, PO_Depth_Max_Shear(i), 15, 7);
    Write_Plot_Label(iunits == i_USCS
                         ? "Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft"
                         : "Line 17: point#, BC#, Top Y(m), Top M(kN-m), Mmax(kN-m), PO Shear(kN), X Mmax(m), X MaxV(m)");
}

// Rows and records of the steps first..last, then the steps of the run
// where the first and the second hinge formed.
void write_run(int first, int last) {
    // Zero means that no such step was found. Flags 0, 0, 1, 1, 2 on steps 1 to 5 give 3 and 5; a
    // run that goes straight from 0 to 2 writes only the second record. The search starts afresh
    // in each run, and a run with first above last writes nothing.
    int hinge1 = 0, hinge2 = 0;
    for (int i = first; i <= last; ++i) {
        write_step_row(i);
        write_line17(i);
        if (hinge1 == 0 && PO_Hinge_Flag(i) == 1) hinge1 = i;
        if (hinge2 == 0 && PO_Hinge_Flag(i) == 2) hinge2 = i;
    }
    if (hinge1 > 0) {
        Out_I(Plot_Stream, hinge1, 5);
        Write_Plot_Label("Line 17a: yieldpoint#");
    }
    if (hinge2 > 0) {
        Out_I(Plot_Stream, hinge2, 5);
        Write_Plot_Label("Line 17a: yieldsecondpoint#");
    }
}

// Label, "= " at column 56, the value by Write_Real_Auto in 12 columns, a blank and the unit.
void value_line(std::string_view label, double v, std::string_view unit) {
    Out_A(Report_Stream, label);
    Out_T(Report_Stream, 56);
    Out_A(Report_Stream, "= ");
    Write_Real_Auto(v, 12);
    Out_A(Report_Stream, " ");
    Out_A(Report_Stream, unit);
    Out_End(Report_Stream);
}

// Clamps a step count to the step tables.
int steps_in_tables(int n) { return n < 0 ? 0 : n > 204 ? 204 : n; }

// The plot record of the step counts of the two head conditions and the fixity code.
void write_step_counts(std::string_view label) {
    // Serves both the record at the start of the steps and the one in the final report, which
    // differ only in their label.
    Out_I(Plot_Stream, i_Num_Pushover_Steps_Pinned, 5);
    Out_I(Plot_Stream, i_Num_Pushover_Steps_Fixed, 5);
    Out_I(Plot_Stream, i_Pushover_Fixity, 5);
    Write_Plot_Label(label);
}

}  // namespace

void Write_Pushover_Line16po() {
    write_step_counts("Line 16po: # pinned-head pushover steps computed, # fixed-head pushover steps computed, pushover BC type");
}

// Writes one heading record and then one record per node from the current solution.
// Compute_Node_Response delivers its results in globals, so each node is written before the next
// one is computed.
void Write_Pushover_Node_Results(int& step) {
    Output_Stream& p = Plot_Stream;
    Out_I(p, step, 5);
    // The completion code is fixed at 1, so the caller must come here only with a converged step.
    Out_I(p, 1, 5);
    Write_Plot_Label("Line 9po:  Load Number, completion code: 0 = no solution, 1 = completed");
    const bool soil_movement = b_UseSoilMovement_One || b_UseSoilMovement_All;
    const std::string_view rest = iunits == i_USCS
                                      ? ") : nodal depth(in), y(in), slope(rad), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)"
                                      : ") : nodal depth(m), y(m),  slope(rad), M(kN-m), V(kN), p(kN/m), EI(kN-m2)";
    for (int n = 1; n <= Num_Nodes; ++n) {
        int node = n;
        Compute_Node_Response(node);
        const double y = Y_Node(n);
        // The same rule as for an ordinary load case: the reaction opposes the deflection relative
        // to the soil. A stiffness of 200 with y = 0.1 and a soil movement of 0.3 gives +40, the
        // soil pushing the pile along.
        double soil = soil_movement ? -Es_Node(n) * (y - Ysoil_Node(n)) : -Es_Node(n) * y;
        // Covers an infinite stiffness at zero deflection, whose product is NaN; the reaction is
        // then written as 0.
        if (std::isnan(soil) && y == 0.0) soil = 0.0;
        Out_ES(p, X_Node(n), 15, 7);
        Out_ES(p, node_value(y), 15, 7);
        Out_ES(p, node_value(rd_Slope_at_Node), 15, 7);
        Out_ES(p, node_value(rd_Moment_at_Node), 15, 7);
        Out_ES(p, node_value(rd_Shear_at_Node), 15, 7);
        Out_ES(p, node_value(soil), 15, 7);
        Out_ES(p, EI_Node(n), 15, 7);
        Out_I(p, b_Plastic_Node(n) ? 1 : 0, 3);
        // The text is appended without a bounds test, so a longer label needs a larger buffer.
        // With a three-character node number the US form takes 10 + 3 + 79 = 92 of the 128
        // characters. The length is passed on, so no terminating zero is stored.
        char label[128];
        int len = 0;
        for (char ch : std::string_view("Line 10po(")) label[len++] = ch;
        len += Format_I(label + len, n, 3);
        for (char ch : rest) label[len++] = ch;
        Write_Plot_Label(std::string_view(label, std::size_t(len)));
    }
}

void Write_Pushover_Report() {
    if (!b_ComputePushover) return;
    Output_Stream& s = Report_Stream;
    Write_Section_Title("Results of Push-over Analysis");
    Out_Line(s, "Computation Methods Used for Push-over Analyses:");
    // The same code also decides at the end which runs are listed; a value outside 0 to 2 gives no
    // method line here and no rows there.
    switch (i_Pushover_Fixity) {
        case 0: Out_Line(s, " - Computations use pinned-head conditions"); break;
        case 1: Out_Line(s, " - Computations use fixed-head conditions"); break;
        case 2: Out_Line(s, " - Computations use both pinned-head and fixed-head conditions"); break;
        default: break;
    }
    // Stays null for an unknown input type, and then both the line and the blank line after it are
    // left out.
    const char* input_type = nullptr;
    switch (i_Pushover_Input_Type) {
        case 0: input_type = " - Computations use a logarithmic distribution of pile-head deflections"; break;
        case 1: input_type = " - Computations use an arithmetic distribution of pile-head deflections"; break;
        case 2: input_type = " - Computations use user-defined pile-head deflections"; break;
        default: break;
    }
    if (input_type) {
        Out_Line(s, input_type);
        Out_End(s);
    }
    Out_A(s, "Number of push-over steps");
    Out_T(s, 56);
    Out_A(s, "= ");
    Out_I(s, i_Num_Pushover_Steps, 12);
    Out_End(s);
    const std::string_view uL = Unit_Label_Length.trimmed(), uF = Unit_Label_Force.trimmed();
    // The minimum belongs to the variable numbered 2 and the maximum to the one numbered 1, the
    // reverse of what the numbering suggests.
    value_line("Minimum pushover deflection", rd_Pushover_Defl_2, uL);
    value_line("Maximum pushover deflection", rd_Pushover_Defl_1, uL);
    value_line("Axial thrust force for pushover analysis", rd_Pushover_Axial_Thrust, uF);
    Out_End(s);
    Out_End(s);

    // Has to come before the headings and the rows, as both read the slots it sets.
    set_columns();
    for (int row = 0; row < 4; ++row) write_heading_line(row);

    write_step_counts("Line 16: # pinned-head pushover steps computed, # fixed-head pushover steps computed, pushover BC type");

    // The clamped counts bound the loops over the step tables, so a count above 204 lists 204
    // steps and a negative one lists none.
    const int P = steps_in_tables(i_Num_Pushover_Steps_Pinned);
    const int F = steps_in_tables(i_Num_Pushover_Steps_Fixed);
    switch (i_Pushover_Fixity) {
        case 0: write_run(1, P); break;
        case 1: write_run(1, F); break;
        case 2:
            write_run(1, P);
            // Fixed-head steps are stored behind the pinned ones: 20 pinned and 15 fixed steps
            // occupy 1 to 20 and 21 to 35. The sum is clamped again: 150 and 100 list the fixed
            // steps 151 to 204, and with 204 pinned steps the second run starts at 205 and is
            // empty.
            write_run(P + 1, steps_in_tables(P + F));
            break;
        default: break;
    }
}

}  // namespace zolva
