// Results of one load case: the case heading, the pile-head conditions, the
// node table, the output summary and the plot records "Line 9", "Line 9a" and
// "Line 10"; the case's results are kept per case for the summaries after the
// load-case loop. The equilibrium check of the solution walks down the pile
// with the node table (equilibrium_check.cpp).

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

#include "common/errors.h"
#include "common/model/case_results.h"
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

// One above the highest column code, 11, so a single test c >= Empty_Column skips an unused slot
// in the headings, and the value switch of the node table drops it through its default branch. A
// new column code would have to push this number up.
constexpr int Empty_Column = 12;  // node-table slot without a column

constexpr std::string_view Rule_80_Dashes =
    "--------------------------------------------------------------------------------";

// Heading cells of the node table by column code 1..11: line 1, line 2, US
// customary units, SI units.
constexpr std::string_view Node_Table_Heading_Text[11][4] = {
    {"   Depth  ", "     X    ", "   feet   ", "  meters  "},
    {" Deflect. ", "     y    ", "  inches  ", "  meters  "},
    {"  Bending ", "  Moment  ", "  in-lbs  ", "   kN-m   "},
    {"   Shear  ", "   Force  ", "    lbs   ", "    kN    "},
    {"   Slope  ", "     S    ", "  radians ", "  radians "},
    {"   Total  ", "  Stress  ", "   psi*   ", "   kPa*   "},
    {"  Bending ", " Stiffness", "  lb-in^2 ", "  kN-m^2  "},
    {" Soil Res.", "     p    ", "  lb/inch ", "   kN/m   "},
    {" Soil Spr.", "   Es*H   ", "  lb/inch ", "   kN/m   "},
    {" Distrib. ", " Lat. Load", "  lb/inch ", "   kN/m   "},
    {"  Eq. DLL ", " Side Res.", "  lb/inch ", "   kN/m   "},
};

// Magnitudes below 1e-20 print as 0 in the node table and in Line 10.
double Print_Copy(double v) { return std::fabs(v) < 1e-20 ? 0.0 : v; }

// "label", T56, "= " left open for the value.
void Write_Tab_Label(std::string_view label) {
    // The tab to column 56 is absolute, so the equals signs line up under each other whatever the
    // length of the label; the labels passed here are at most 35 characters and end well before
    // it.
    Out_A(Report_Stream, label);
    Out_T(Report_Stream, 56);
    Out_A(Report_Stream, "= ");
}

// label, T56, "= ", value in F12.d or ES12.d, then the unit text; ends the line.
void Write_F_Line(std::string_view label, double v, int d, std::string_view unit) {
    Write_Tab_Label(label);
    Out_F(Report_Stream, v, 12, d);
    Out_A(Report_Stream, unit);
    Out_End(Report_Stream);
}
// Used for rotations, which are small numbers of radians: 0.00012 would come out as 0.000 with
// three fixed decimals, but keeps its digits as 1.200E-04 here.
void Write_ES_Line(std::string_view label, double v, int d, std::string_view unit) {
    Write_Tab_Label(label);
    Out_ES(Report_Stream, v, 12, d);
    Out_A(Report_Stream, unit);
    Out_End(Report_Stream);
}

// Reached only for a converged case with full printing, so a failed case leaves no heading behind
// from this routine.
void Write_Case_Heading(int n) {
    Output_Stream& r = Report_Stream;
    Out_End(r);
    Out_End(r);
    Out_Line(r, Rule_80_Dashes);
    Out_X(r, 17);
    Out_Line(r, "Computed Values of Pile Loading and Deflection");
    // The second line is centred under the first: the shorter text without
    // "LRFD " starts two columns further in.
    Out_X(r, b_UseLRFD ? 17 : 19);
    Out_A(r, b_UseLRFD ? "for Lateral Loading for LRFD Load Case Number " : "for Lateral Loading for Load Case Number ");
    Out_I(r, n, 0);
    Out_End(r);
    Out_Line(r, Rule_80_Dashes);
    Out_End(r);
    if (b_UseLRFD) {
        Out_End(r);
        Out_A(r, "Load Case No. ");
        Out_I(r, n, 0);
        Out_A(r, ":  ");
        Out_A(r, LRFD_Combination_Name(n).view());
        Out_End(r);
        Out_End(r);
        Out_End(r);
    }
}

// The two head values change meaning with the loading type: the first is a shear or a
// displacement, the second a moment, a rotation or a rotational stiffness. They are printed as
// stored, without conversion; iunits picks only the unit text and the decimals, so the tables must
// already be in the chosen unit system.
void Write_Head_Conditions(int n) {
    Output_Stream& r = Report_Stream;
    // An LRFD combination is analysed as a shear and moment case under its
    // factored loads: those are the conditions shown, not the pile-head load
    // case that happens to share its number.
    const bool lrfd = b_UseLRFD && n <= LRFD_Comb_Shear.hi;
    // The bound in lrfd keeps these three reads inside the combination tables; a higher case
    // number falls back to the ordinary load tables and its own loading type.
    const double v1 = lrfd ? LRFD_Comb_Shear(n) : Load_Head_Value1(n);
    const double v2 = lrfd ? LRFD_Comb_Moment(n) : Load_Head_Value2(n);
    const double p = lrfd ? LRFD_Comb_Axial_Force(n) : Load_Axial_Force(n);
    const bool si = iunits == 2;
    // A kilonewton is about 225 pounds, so three decimals of kN resolve about 0.2 lb, close to the
    // 0.1 lb that one decimal gives in US units.
    const int df = si ? 3 : 1;  // decimals of forces and moments
    // A factored combination is forced to type 1, so the loading type stored under the same number
    // is not consulted.
    switch (lrfd ? 1 : i_Load_BC_Type(n)) {
        case 1:
            Out_Line(r, "Pile-head conditions are Shear and Moment (Loading Type 1)");
            Out_End(r);
            Write_F_Line("Shear force at pile head           ", v1, df, si ? " kN" : " lbs");
            Write_F_Line("Applied moment at pile head        ", v2, df, si ? " kN-m" : " in-lbs");
            Write_F_Line("Axial thrust load on pile head     ", p, df, si ? " kN" : " lbs");
            Out_End(r);
            break;
        case 2:
            // Both unit forms print forces with one decimal here.
            Out_Line(r, "Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)");
            Out_End(r);
            Write_F_Line("Shear force at pile head", v1, 1, si ? " kN" : " lbs");
            Write_ES_Line("Rotation of pile head   ", v2, 3, " radians");
            Write_F_Line("Axial load at pile head ", p, 1, si ? " kN" : " lbs");
            Out_End(r);
            // A rotation counts as zero below 1e-10 in size, not just when exactly 0: 1e-12 gets
            // the fixed-head remark, 1e-6 the rotated one.
            Out_Line(r, std::fabs(v2) < 1e-10
                            ? "(Zero slope for this load indicates fixed-head conditions)"
                            : "(Non-zero slope for this load does indicates rotated pile-head condition)");
            Out_End(r);
            break;
        case 3:
            Out_Line(r, "Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)");
            Write_F_Line("Shear force at pile head", v1, df, si ? " kN" : " lb");
            Write_F_Line("Rotational stiffness    ", v2, df, si ? " kN-m/rad" : " in-lb/rad");
            Write_F_Line("Axial load at pile head ", p, df, si ? " kN" : " lbs");
            Out_End(r);
            break;
        case 4:
            Out_Line(r, "Pile-head conditions are Displacement and Moment (Loading Type 4)");
            Write_F_Line("Displacement of pile head", v1, 6, si ? " meters" : " inches");
            Write_F_Line("Moment at pile head      ", v2, df, si ? " kN-m" : " in-lbs");
            Write_F_Line("Axial load at pile head  ", p, df, si ? " kN" : " lbs");
            Out_End(r);
            break;
        case 5:
            Out_Line(r, "Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)");
            Write_F_Line("Displacement of pile head", v1, 6, si ? " meters" : " inches");
            Write_ES_Line("Rotation of pile head    ", v2, 3, " radians");
            Write_F_Line("Axial load on pile head  ", p, df, si ? " kN" : " lbs");
            Out_End(r);
            break;
        default:
            break;
    }
}

// Fills the shared layout that the heading and the node rows both read, so it has to run before
// either. Slots run from left to right and hold column codes; the wide form takes 10 slots of 10 +
// 1 characters, or 110, while the narrow form takes 6 of 11 + 2, or 78, and fits an 80-column
// page.
void Set_Node_Table_Layout() {
    if (!b_PrintNarrowReport) {
        for (int k = 1; k <= 10; ++k) Node_Table_Column(k) = k;
        // Slot 11 is the one slot of the wide form that can stay empty; it is filled when the side
        // resistance moment is in use.
        Node_Table_Column(11) = b_UseSideResistanceMoment ? 11 : Empty_Column;
        Node_Table_Cell_Width = 10;
        Node_Table_Cell_Gap = 1;
    } else {
        // The narrow form is not a plain cut of the wide one: the soil reaction, code 8, comes
        // before the bending stiffness, code 7, and the slope and stress columns are dropped.
        static constexpr int Narrow[6] = {1, 2, 3, 4, 8, 7};
        for (int k = 1; k <= 11; ++k) Node_Table_Column(k) = k <= 6 ? Narrow[k - 1] : Empty_Column;
        Node_Table_Cell_Width = 11;
        Node_Table_Cell_Gap = 2;
    }
    // Headings are stored by column code, not by slot, so a reordered layout still finds the right
    // text. The source array counts from 0 and has its indices the other way round: cell (4, 3) is
    // taken from [2][3], "kN-m".
    for (int c = 1; c <= 11; ++c)
        for (int row = 1; row <= 4; ++row) Node_Table_Header(row, c) = Node_Table_Heading_Text[c - 1][row - 1];
}

void Write_Node_Table_Heading() {
    const int w = Node_Table_Cell_Width;
    const int g = Node_Table_Cell_Gap;
    // Rows 3 and 4 are alternatives, US and SI units, so three of the four heading rows are
    // written.
    const int unit_row = iunits == 2 ? 4 : 3;
    for (int row : {1, 2, unit_row}) {
        for (int k = 1; k <= 11; ++k) {
            const int c = Node_Table_Column(k);
            if (c >= Empty_Column) continue;
            Write_Centered_Text10(Node_Table_Header(row, c).view(), w);
            Write_Spaces(g);
        }
        Write_End_Of_Line();
    }
    // The buffer has no terminating zero; the length goes along in the view. The cap at 32 keeps
    // the view inside the buffer if the cell width is ever raised above the present 10 or 11.
    char dashes[32];
    for (char& ch : dashes) ch = '-';
    for (int k = 1; k <= 11; ++k) {
        if (Node_Table_Column(k) >= Empty_Column) continue;
        Out_A(Report_Stream, std::string_view(dashes, std::size_t(w < 32 ? w : 32)));
        Write_Spaces(g);
    }
    Write_End_Of_Line();
}

// Plot record "Line 10" of node i.
void Write_Line10(int i, double y, double slope, double m, double v, double p) {
    Output_Stream& s = Plot_Stream;
    // The order of the values has to match the label text below. Deflection, slope, moment, shear
    // and soil reaction arrive already zeroed by the caller, while depth and EI are written as
    // stored.
    for (double x : {X_Node(i), y, slope, m, v, p, EI_Node(i)}) Out_ES(s, x, 15, 7);
    Out_I(s, b_Plastic_Node(i) ? 1 : 0, 3);
    // The label carries the node number.
    char label[160];
    int n = 0;
    // Appends text at n and cuts it off at the end of the buffer, so n cannot pass 160 and a
    // longer label would be shortened instead of overrunning.
    auto add = [&](std::string_view t) {
        const std::size_t k = std::min(t.size(), sizeof label - std::size_t(n));
        std::memcpy(label + n, t.data(), k);
        n += int(k);
    };
    add("Line 10(");
    char num[72];
    const int k = Format_I(num, i, 3);
    add(std::string_view(num, std::size_t(k)));
    add(iunits == 2 ? ") : nodal depth(m), y(m), slope(rad), M(kN-m), V(kN), p(kN/m), EI(kN-m2)"
                    : ") : nodal depth(in), y(in), slope(rad), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)");
    Write_Plot_Label(std::string_view(label, std::size_t(n)));
}

// The output summary lines: label, value in 14 columns, unit text.
void Write_Summary_Real(std::string_view label, double v, std::string_view unit) {
    Out_A(Report_Stream, label);
    Write_Real_Auto(v, 14);
    Out_A(Report_Stream, unit);
    Out_End(Report_Stream);
}
// Counts go into the same 14-column field as the real values, so the summary keeps one value
// column.
void Write_Summary_Integer(std::string_view label, int v) {
    Out_A(Report_Stream, label);
    int w = 14;
    Write_Integer_Width(v, w);
    Out_End(Report_Stream);
}

// A case number or node count the per-case tables cannot hold: runtime
// error 85, written to the report and the run-message file.
bool Check_Case_Limits(int n, bool converged) {
    // The node count matters only for a converged case, because an unconverged one returns before
    // the node loop. Case 5 without convergence passes even with a node count of 0; case 0 is
    // refused in either state.
    const bool nodes_ok = !converged || (Num_Nodes >= 3 && Num_Nodes <= Max_Nodes);
    if (n >= 1 && n <= Max_Load_Cases && nodes_ok) return true;
    for (Output_Stream* s : {&Report_Stream, &Message_Stream}) {
        Out_End(*s);
        Out_End(*s);
        Out_Line(*s, "**** Runtime Error No. 85 ****");
        Out_End(*s);
        Out_A(*s, "Problem:  The results of load case ");
        Out_I(*s, n, 0);
        Out_A(*s, " with ");
        Out_I(*s, Num_Nodes, 0);
        Out_A(*s, " nodes cannot be kept.");
        Out_End(*s);
        // The limits in this text are literals and do not follow Max_Load_Cases and Max_Nodes if
        // those are changed.
        Out_Line(*s, "          Load cases are numbered 1 to 100 and a pile has 3 to 501 nodes.");
        Out_Line(*s, "Solution: Reduce the number of load cases or of pile increments.");
        Out_End(*s);
    }
    Set_Error_Stop("RUN00085", 285);
    return false;
}

}  // namespace

// Runs in a fixed order: limits, plot records for the case, the return for an unconverged case,
// the node loop, the closing equilibrium call, the per-case summary and last the printed summary.
// Case 1 must come first, since it writes the plot header and starts the deflection envelope. The
// solution must stand in Y_Node from 1 to Num_Nodes + 1.
void Write_Pile_Response(int& load_case, int& iterations, bool& converged, bool& analysed) {
    const int n = load_case;
    // Has to precede the first store below, because n is used directly as a table index.
    if (!Check_Case_Limits(n, converged)) return;
    Output_Stream& r = Report_Stream;
    Output_Stream& plot = Plot_Stream;
    const bool si = iunits == 2;
    // Summary-only printing suppresses the heading, the node table and the output summary, but the
    // plot records and the per-case tables are still filled.
    const bool full = !b_PrintSummaryOnly;

    b_Case_Converged(n) = converged;
    if (converged && full) Write_Case_Heading(n);

    // Written ahead of the convergence return, so the plot file gets its header even when the
    // first case fails.
    if (n == 1) {
        Out_I(plot, i_Number_of_Load_Cases, 5);
        Out_I(plot, Num_Nodes, 5);
        Out_I(plot, iunits, 5);
        Write_Plot_Label("Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI");
    }
    Out_I(plot, n, 5);
    // Convergence is tested first, so the analysed flag counts only for a failed case: analysed
    // gives 0, not analysed gives 2.
    Out_I(plot, converged ? 1 : (analysed ? 0 : 2), 5);
    Write_Plot_Label("Line 9a:  Load Number, completion code: 0 = no solution, 1 = completed, 2 = not analyzed");
    if (!converged) return;

    if (full) Write_Head_Conditions(n);

    // These globals are shared by all cases. Without the reset, a lightly loaded case would report
    // the peak of a heavier one before it.
    rd_Max_Moment_Imbalance = 0.0;
    rd_Max_Force_Imbalance = 0.0;
    rd_Max_Moment = 0.0;
    rd_Max_Stress = 0.0;
    rd_Max_Shear = 0.0;
    rd_Depth_Max_Moment = 0.0;
    rd_Depth_Max_Shear = 0.0;
    Set_Node_Table_Layout();
    i_Max_Moment_Imbalance_Node = 0;
    i_Max_Force_Imbalance_Node = 0;

    const bool table = full && i_Analysis_Type >= i_Analysis_Type_Conventional;
    if (table) Write_Node_Table_Heading();

    const int N = Num_Nodes;
    const double h = rd_Increment_Length;
    // A printing increment below 1 would stop the table at node 1.
    const int inc = i_Print_Increment >= 1 ? i_Print_Increment : 1;
    // H is the distance between printed nodes and h the distance between computed ones: with h = 6
    // and every second node printed, H = 12. It is used for the soil spring column.
    const double H = inc * h;
    const bool soil_movement = b_UseSoilMovement_One || b_UseSoilMovement_All;
    const int w = Node_Table_Cell_Width;
    const int g = Node_Table_Cell_Gap;
    int mode = 1;
    int next_printed = 1;
    if (n > Case_Columns_Written) Case_Columns_Written = n;  // column n of the case tables is written below

    for (int i = 1; i <= N; ++i) {
        // The call gets a copy, so the loop counter cannot be changed through the argument.
        int node = i;
        // Moment, shear, slope and stress are read from globals after this call, so it must stay
        // ahead of everything else in the pass.
        Compute_Node_Response(node);
        const double M = rd_Moment_at_Node;
        const double V = rd_Shear_at_Node;
        const double y = Y_Node(i);

        // Sizes are compared but the signed value is kept, and the strict test lets the first of
        // equal peaks win: moments 50, -80, 80 give -80 at the depth of the second node.
        if (std::fabs(M) > std::fabs(rd_Max_Moment)) {
            rd_Max_Moment = M;
            rd_Depth_Max_Moment = X_Node(i);
        }
        if (std::fabs(V) > std::fabs(rd_Max_Shear)) {
            rd_Max_Shear = V;
            rd_Depth_Max_Shear = X_Node(i);
        }
        // A node whose section number is outside the tables is left out of the section maxima,
        // though it still counts for the whole pile. The section entries are compared with what
        // they already hold and are not cleared in this routine.
        const int s = i_Section_of_Node(i);
        if (s >= 1 && s <= Max_Sections) {
            if (std::fabs(M) > std::fabs(Max_Moment_Section_Case(s, n))) {
                Max_Moment_Section_Case(s, n) = M;
                i_Max_Moment_Node_Section_Case(s, n) = i;
            }
            if (std::fabs(V) > std::fabs(Max_Shear_Section_Case(s, n))) {
                Max_Shear_Section_Case(s, n) = V;
                i_Max_Shear_Node_Section_Case(s, n) = i;
            }
        }

        // The reaction opposes the deflection, measured against the moved soil when soil movement
        // is in use. With a stiffness of 100 and y = 0.5, p is -50; if the soil itself moved 0.2,
        // it is -100 * 0.3 = -30.
        double p = soil_movement ? -Es_Node(i) * (y - Ysoil_Node(i)) : -Es_Node(i) * y;
        // An infinite stiffness times a zero deflection is NaN in floating point; no deflection is
        // taken as no reaction. A NaN at any other deflection is left to show.
        if (std::isnan(p) && y == 0.0) p = 0.0;
        rd_Soil_Reaction_at_Node = p;
        Soil_Reaction_Node(i) = p;

        // The first two nodes only seed the check. Node 2 overwrites node 1, so the first call, at
        // node 3, starts with the moment of node 2.
        if (i <= 2) {
            rd_Eq_Moment_Prev = M;
        } else {
            Check_Solution_Equilibrium(node, mode);
        }

        // The case tables take the unrounded values; the zeroing of tiny numbers below is for
        // output alone.
        Deflection_Node_Case(i, n) = y;
        Moment_Node_Case(i, n) = M;
        Shear_Node_Case(i, n) = V;
        Soil_Reaction_Node_Case(i, n) = p;
        EI_Node_Case(i, n) = EI_Node(i);
        // Case 1 restarts the envelope and later cases can only raise it: -0.4 in case 1 and 0.3
        // in case 2 leave 0.4.
        Max_Abs_Y_Node(i) = (n == 1) ? std::fabs(y) : std::fmax(std::fabs(y), Max_Abs_Y_Node(i));

        const double y_p = Print_Copy(y);
        const double slope_p = Print_Copy(rd_Slope_at_Node);
        const double m_p = Print_Copy(M);
        const double v_p = Print_Copy(V);
        const double p_p = Print_Copy(p);
        if (i == 1) Vtop_Summary_by_Case(n) = V;

        // Written for every node, whatever the printing increment or the summary-only setting.
        Write_Line10(i, y_p, slope_p, m_p, v_p, p_p);

        if (i == 1) {
            Case_Head_Rotation(n) = rd_Slope_Top;
            Case_Head_Shear(n) = V;
            Case_Head_Moment(n) = M;
            Case_Head_Deflection(n) = y;
        }

        // With an increment of 3, nodes 1, 4, 7 and so on are printed. The tip appears only if N -
        // 1 is a multiple of the increment: for N = 101 the last row is node 100.
        if (i == next_printed) {
            if (table) {
                for (int k = 1; k <= 11; ++k) {
                    const int c = Node_Table_Column(k);
                    double v = 0.0;
                    switch (c) {
                        case 1: v = si ? X_Node(i) : X_Node(i) / 12.0; break;
                        case 2: v = y_p; break;
                        case 3: v = m_p; break;
                        case 4: v = v_p; break;
                        case 5: v = rd_Slope_at_Node; break;
                        case 6: v = rd_Stress_at_Node; break;
                        case 7: v = EI_Node(i); break;
                        case 8: v = p_p; break;
                        // An end node stands for half a printing interval. With a stiffness of 100
                        // and H = 12, inner nodes show 1200 and the two ends 600.
                        case 9: v = Es_Node(i) * ((i == 1 || i == N) ? 0.5 * H : H); break;
                        case 10: v = Dist_Load_Node(i); break;
                        case 11: v = Side_Resistance_Load_Node(i); break;  // the couple the pair carries
                        // This continues the loop over the slots, so an empty slot writes neither
                        // a value nor a gap.
                        default: continue;
                    }
                    // Codes up to 9 are followed by the gap, code 10 by nothing, and code 11
                    // brings its own gap in front. A wide row thus ends on its last value, at 109
                    // characters, or 120 with column 11.
                    if (c <= 9) {
                        Write_Real_Auto(v, w);
                        Write_Spaces(g);
                    } else if (c == 10) {
                        Write_Real_Auto(v, w);
                    } else {
                        Write_Spaces(g);
                        Write_Real_Auto(v, w);
                    }
                }
                Write_End_Of_Line();
            }
            next_printed += inc;
        }
    }

    // The note explains the asterisk in the unit of the stress column, which the narrow form does
    // not have.
    if (full && i_Analysis_Type == i_Analysis_Type_Conventional && !b_PrintNarrowReport) {
        bool all_elastic = true;
        const int sections = i_Number_of_Sections < Max_Sections ? i_Number_of_Sections : Max_Sections;
        // One section that is not elastic is enough to select the longer note.
        for (int k = 1; k <= sections; ++k)
            if (Pile_Section(k).i_Section_Type != Type_Elastic) all_elastic = false;
        Out_End(r);
        if (all_elastic) {
            Out_Line(r, "* The above values of total stress are combined axial and bending stresses. ");
        } else {
            Out_Line(r, "* This analysis computed pile response using nonlinear moment-curvature rela-  ");
            Out_Line(r, "  tionships. Values of total stress due to combined axial and bending stresses ");
            Out_Line(r, "  are computed only for elastic sections only and do not equal the actual      ");
            Out_Line(r, "  stresses in concrete and steel. Stresses in concrete and steel may be inter- ");
            Out_Line(r, "  polated from the output for nonlinear bending properties relative to the     ");
            Out_Line(r, "  magnitude of bending moment developed in the pile.");
        }
        Out_End(r);
    }
    if (inc > 1) {
        Out_Line(r, "* Soil Spring is estimated using space increment for printing, H. ");
        Out_End(r);
    }

    // The loop passes nodes 3 to N; this call closes the sequence with N + 1 and must follow the
    // last node.
    int past_tip = N + 1;
    Check_Solution_Equilibrium(past_tip, mode);

    // The running maxima are overwritten by the next case, so they are copied out here with their
    // signs.
    Ytop_Summary_by_Case(n) = Y_Node(1);
    Rotation_Summary_by_Case(n) = Case_Head_Rotation(n);
    Max_Moment_Summary_by_Case(n) = rd_Max_Moment;
    Max_Shear_Summary_by_Case(n) = rd_Max_Shear;
    Depth_Max_Moment_by_Case(n) = rd_Depth_Max_Moment;
    Depth_Max_Shear_by_Case(n) = rd_Depth_Max_Shear;

    // Sign changes of the deflection, the point past the tip included; a
    // deflection of exactly 0 has no sign.
    int zero_points = 0;
    // The last pair reads Y_Node(N + 1). Deflections 0.5, -0.1, -0.2, 0.05 count 2 crossings,
    // while 0.5, 0, -0.1 count none, because neither pair has two opposite signs.
    for (int i = 1; i <= N; ++i) {
        const double a = Y_Node(i), b = Y_Node(i + 1);
        if ((a > 0.0 && b < 0.0) || (a < 0.0 && b > 0.0)) ++zero_points;
    }

    if (full) {
        Out_End(r);
        Out_A(r, "Output Summary for Load Case No. ");
        Out_I(r, n, 0);
        Out_A(r, ":");
        Out_End(r);
        Out_End(r);
        // Depths are held in inches in US units and shown in feet, so 90 becomes 7.5; the other
        // summary values are printed unscaled.
        const double depth_scale = si ? 1.0 : 1.0 / 12.0;
        Write_Summary_Real("Pile-head deflection             = ", Y_Node(1), si ? " meters" : " inches");
        Write_Summary_Real("Computed slope at pile head      = ", rd_Slope_Top, " radians");
        Write_Summary_Real("Maximum bending moment           = ", rd_Max_Moment, si ? " kN-m" : " inch-lbs");
        Write_Summary_Real("Maximum shear force              = ", rd_Max_Shear, si ? " kN" : " lbs");
        Write_Summary_Real("Depth of maximum bending moment  = ", rd_Depth_Max_Moment * depth_scale,
                           si ? " meters below pile head" : " feet below pile head");
        Write_Summary_Real("Depth of maximum shear force     = ", rd_Depth_Max_Shear * depth_scale,
                           si ? " meters below pile head" : " feet below pile head");
        Write_Summary_Integer("Number of iterations             = ", iterations);
        Write_Summary_Integer("Number of zero deflection points = ", zero_points);
        Out_End(r);
    }
}

}  // namespace zolva
