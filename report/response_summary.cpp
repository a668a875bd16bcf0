// Summary of pile responses after the last load case: one row and one plot
// record "Line 13" per converged case, and the largest pile-head deflection
// and rotation over the converged cases.

#include <cmath>
#include <string_view>

#include "common/model/case_results.h"
#include "common/model/load_tables.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/output.h"
#include "common/report_helpers.h"
#include "report/report.h"

namespace zolva {

namespace {

// Heading cells of the conventional table by column code 1..11: row 1, row
// 2, row 3 US customary, row 3 SI, rule.
constexpr std::string_view Summary_Heading_Text[11][5] = {
    {"Load", "Case", " No.", " No.", "----"},
    {"Load ", "Type ", " 1   ", " 1   ", "-----"},
    {"          ", " Pile-head", "  Load 1  ", "  Load 1  ", ""},
    {"   Load   ", "   Type   ", "    2     ", "    2     ", "----------"},
    {"          ", " Pile-head", "  Load 2  ", "  Load 2  ", ""},
    {"   Axial  ", "  Loading ", "    lbs   ", "    kN    ", ""},
    {" Pile-head", "Deflection", "  inches  ", "  meters  ", ""},
    {"Max Moment", "  in Pile ", "  in-lbs  ", "   kN-m   ", ""},
    {" Max Shear", "  in Pile ", "    lbs   ", "    kN    ", ""},
    {" Pile-head", " Rotation ", "  radians ", "  radians ", ""},
    {"    ", "Load", "Type", "Type", "----"},
};

// Load-kind labels by boundary-condition type 1..5: load 1 (five
// characters) and load 2 (ten characters), US customary and SI.
constexpr std::string_view Load1_Label_US[5] = {"V, lb", "V, lb", "V, lb", "y, in", "y, in"};
// Labels shorter than the field carry their own padding, as "y, m " does, so that a row keeps its
// column positions whichever type a case has. A new label must keep the five characters here and
// the ten of the load 2 tables.
constexpr std::string_view Load1_Label_SI[5] = {"V, kN", "V, kN", "V, kN", "y, m ", "y, m "};
constexpr std::string_view Load2_Label_US[5] = {" M, in-lb ", "  S, rad  ", "R, in-lb/r", " M, in-lb ", "  S, rad  "};
constexpr std::string_view Load2_Label_SI[5] = {"  M, kN-m ", "  S, rad  ", " R, kN-m/r", "  M, kN-m ", "  S, rad  "};

// Cells that hold their text as it stands (codes 1, 2 and 11) and the code
// whose text is centred in 10 columns whatever the cell width (4).
bool Is_Fixed_Text_Column(int c) { return c == 1 || c == 2 || c == 11; }

// Writes the rule in pieces no longer than the constant, so a width beyond its length still works;
// a width of zero or less writes nothing.
void Write_Dashes(int n) {
    constexpr std::string_view Dashes = "--------------------";
    while (n > 0) {
        const int k = n < int(Dashes.size()) ? n : int(Dashes.size());
        Out_A(Report_Stream, Dashes.substr(0, std::size_t(k)));
        n -= k;
    }
}

// The code of summary column k when it is printed (0 when not), after the
// gap that parts a printed cell from the printed cell before it.
int Start_Summary_Cell(int k, bool& first) {
    const int c = Summary_Column_Code(k);
    // A code outside 1..11 leaves `first` untouched, so an unused column adds neither text nor
    // gap. The upper bound also keeps the heading table, indexed by c - 1, within its eleven rows.
    if (c <= 0 || c > 11) return 0;
    // The gap goes before a cell and not after it, so a line neither starts nor ends with one.
    if (!first) Write_Spaces(Summary_Cell_Gap);
    first = false;
    return c;
}

// Walks the same column codes through Start_Summary_Cell as the case rows do, which keeps headings
// and values aligned. The codes, cell width and gap must therefore be set before this runs.
void Write_Conventional_Heading() {
    const bool si = iunits == 2;
    for (int row = 0; row < 4; ++row) {
        bool first = true;
        for (int k = 1; k <= 10; ++k) {
            const int c = Start_Summary_Cell(k, first);
            if (c == 0) continue;
            // Four lines are printed from five stored texts, since the third line is either the US
            // or the SI one. With SI units row 2 takes index 3, and row 3 takes the rule at index
            // 4.
            const int text_row = row < 2 ? row : (row == 2 ? (si ? 3 : 2) : 4);
            const std::string_view text = Summary_Heading_Text[c - 1][text_row];
            // Column 4 has its own ten-dash rule because its width is fixed. The other value
            // columns have an empty rule text, and their dashes are drawn to the current cell
            // width instead.
            if (Is_Fixed_Text_Column(c) || (row == 3 && c == 4)) {
                Out_A(Report_Stream, text);
            } else if (row == 3) {
                Write_Dashes(Summary_Cell_Width);
            } else if (c == 4) {
                // Width 10 matches the load 2 labels written under this heading, which do not
                // follow Summary_Cell_Width.
                Write_Centered_Text10(text, 10);
            } else {
                Write_Centered_Text10(text, Summary_Cell_Width);
            }
        }
        Write_End_Of_Line();
    }
}

void Write_Conventional_Row(int j) {
    const bool si = iunits == 2;
    const int type = i_Load_BC_Type(j);
    // Guards the label tables, which are indexed by type - 1. A type outside 1..5 prints blanks of
    // the same width, so the cells after it stay in place.
    const bool known = type >= 1 && type <= 5;
    bool first = true;
    for (int k = 1; k <= 10; ++k) {
        const int c = Start_Summary_Cell(k, first);
        if (c == 0) continue;
        const int w = Summary_Cell_Width;
        switch (c) {
            case 1:
                // Three digits and a blank fill the four characters of the "----" rule; the type
                // number of code 11 is laid out the same way.
                Out_I(Report_Stream, j, 3);
                Out_X(Report_Stream, 1);
                break;
            case 2:
                Out_A(Report_Stream, known ? (si ? Load1_Label_SI : Load1_Label_US)[type - 1] : "     ", 5);
                break;
            case 3: Write_Real_Auto(Load_Head_Value1(j), w); break;
            case 4:
                Out_A(Report_Stream, known ? (si ? Load2_Label_SI : Load2_Label_US)[type - 1] : "          ", 10);
                break;
            case 5: Write_Real_Auto(Load_Head_Value2(j), w); break;
            case 6: Write_Real_Auto(Load_Axial_Force(j), w); break;
            case 7: Write_Real_Auto(Ytop_Summary_by_Case(j), w); break;
            case 8: Write_Real_Auto(Max_Moment_Summary_by_Case(j), w); break;
            case 9: Write_Real_Auto(Max_Shear_Summary_by_Case(j), w); break;
            case 10: Write_Real_Auto(Rotation_Summary_by_Case(j), w); break;
            case 11:
                // The number is printed as stored, even when it lies outside 1..5 and has no
                // label.
                Out_I(Report_Stream, type, 3);
                Out_X(Report_Stream, 1);
                break;
            default: break;
        }
    }
    Write_End_Of_Line();
}

// The headings are fixed text, not built from column codes, so their spacing must be changed
// together with the widths and gap in Write_LRFD_Row.
void Write_LRFD_Heading() {
    Output_Stream& r = Report_Stream;
    const bool si = iunits == 2;
    if (b_PrintNarrowReport) {
        Out_Line(r, "                         Maximum        Maximum                 ");
        Out_Line(r, "Load     Pile-head       Moment          Shear        Pile-Head ");
        Out_Line(r, "Case    Deflection       in Pile        in Pile       Rotation  ");
        Out_Line(r, si ? " No.      meters          kN-m            kN           radians  "
                       : " No.      inches         in-lbs           lbs          radians  ");
        Out_Line(r, "----   ------------   ------------   ------------   ------------");
        return;
    }
    Out_Line(r, "                                                                          Maximum        Maximum                    ");
    if (si) {
        Out_Line(r, "Load     Pile-head       Pile-head        Axial         Pile-head         Moment          Shear          Pile-Head  ");
        Out_Line(r, "Case       Shear           Moment        Loading        Deflection        in Pile        in Pile         Rotation   ");
        Out_Line(r, " No.        kN              kN-m           kN             meters           kN-m            kN             radians   ");
    } else {
        Out_Line(r, "Load     Pile-head       Pile-head        Axial        Pile-head          Moment          Shear          Pile-Head  ");
        Out_Line(r, "Case       Shear           Moment        Loading       Deflection         in Pile        in Pile         Rotation   ");
        Out_Line(r, " No.        lbs            in-lbs          lbs           inches            in-lbs          lbs            radians   ");
    }
    Out_Line(r, "----  --------------  --------------  --------------  --------------  --------------  --------------  --------------");
}

void Write_LRFD_Row(int j) {
    // The narrow rule has 3 blanks and 12 dashes per column, while a row writes 2 blanks and 13
    // characters. Both take 15, so the right edges agree: the first value ends at column 4 + 15 =
    // 19. In the wide form both use 2 + 14.
    const int w = b_PrintNarrowReport ? 13 : 14;
    const int g = 2;
    Out_I(Report_Stream, j, 3);
    Out_X(Report_Stream, 1);
    auto cell = [&](double v) {
        Write_Spaces(g);
        Write_Real_Auto(v, w);
    };
    // The narrow form leaves out the applied loads and keeps the four responses, matching its
    // shorter heading.
    if (!b_PrintNarrowReport) {
        // The loads come from the combination tables and the responses from the case summaries,
        // both read with the same j, so combination and load case numbers must coincide.
        cell(LRFD_Comb_Shear(j));
        cell(LRFD_Comb_Moment(j));
        cell(LRFD_Comb_Axial_Force(j));
    }
    cell(Ytop_Summary_by_Case(j));
    cell(Max_Moment_Summary_by_Case(j));
    cell(Max_Shear_Summary_by_Case(j));
    cell(Rotation_Summary_by_Case(j));
    Write_End_Of_Line();
}

// The LRFD performance section: the wide form shows moment and shear in one
// table; the narrow form a moment table and, when section 1 has a shear
// capacity, a second table for shear.
void Write_LRFD_Performance() {
    static constexpr int Wide_Codes[15] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 17, 17, 17, 17};
    static constexpr int Wide_Shear_Codes[8] = {12, 13, 8, 14, 15, 9, 10, 11};
    static constexpr int Narrow_Codes[15] = {1, 2, 3, 4, 5, 7, 17, 17, 17, 17, 17, 17, 17, 17, 17};
    static constexpr int Narrow_Shear_Codes[4] = {12, 13, 8, 15};
    // The count is tested first so that section 1 is not read when there are no sections. Section
    // 1 alone decides for the whole table.
    const bool shear = i_Number_of_Sections >= 1 && Pile_Section(1).b_Shear_Capacity_Given;
    Write_Section_Title("LRFD Performance by Load Case Combination");
    LRFD_Cell_Width = 12;
    if (!b_PrintNarrowReport) {
        // The full set of codes is stored first and then partly overwritten. With shear, columns 1
        // to 7 keep codes 1 to 7 and columns 8 to 15 become 12, 13, 8, 14, 15, 9, 10, 11.
        for (int k = 1; k <= 15; ++k) LRFD_Column_Code(k) = Wide_Codes[k - 1];
        if (shear)
            for (int k = 8; k <= 15; ++k) LRFD_Column_Code(k) = Wide_Shear_Codes[k - 8];
        LRFD_Cell_Gap = 1;
        Write_LRFD_Performance_Table();
    } else {
        for (int k = 1; k <= 15; ++k) LRFD_Column_Code(k) = Narrow_Codes[k - 1];
        LRFD_Cell_Gap = 4;
        Write_LRFD_Performance_Table();
        Write_End_Of_Line();
        if (shear) {
            // Only columns 3 to 6 change; the rest carry over from the moment table just written.
            // The second table thus has codes 1, 2, 12, 13, 8, 15, followed by the 17s.
            for (int k = 3; k <= 6; ++k) LRFD_Column_Code(k) = Narrow_Shear_Codes[k - 3];
            Write_LRFD_Performance_Table();
        }
    }
    Write_LRFD_Governing_Case();
}

// A value written in Fw.d, left-adjusted with its blanks removed.
void Write_Trimmed_F(double v, int w, int d) {
    // Format_F is not told the size of the buffer, so w must stay within its 72 characters; the
    // calls here use 15.
    char buf[72];
    const int n = Format_F(buf, v, w, d, Report_Stream.mark);
    std::string_view t(buf, std::size_t(n));
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    // Only blanks are stripped, not zeros: 1.25 in width 15 with 10 decimals loses its three
    // leading blanks and keeps all ten decimals.
    Out_A(Report_Stream, t);
}

}  // namespace

void Write_Pile_Response_Summary() {
    Output_Stream& r = Report_Stream;
    const bool si = iunits == 2;
    // These maxima outlive the call and the loop below only ever replaces them by larger
    // magnitudes, so values left from an earlier run would win without this reset.
    rd_Max_Ytop_All_Cases = 0.0;
    rd_Max_Rotation_All_Cases = 0.0;

    Write_Section_Title(b_UseLRFD ? "Summary of Pile Responses for LRFD Analyses"
                                  : "Summary of Pile-head Responses for Conventional Analyses");
    if (!b_UseLRFD) {
        Out_Line(r, "Definitions of Pile-head Loading Conditions:");
        Out_End(r);
        if (!si) {
            Out_Line(r, "Load Type 1: Load 1 = Shear, V, lbs, and Load 2 = Moment, M, in-lbs");
            Out_Line(r, "Load Type 2: Load 1 = Shear, V, lbs, and Load 2 = Slope, S, radians");
            Out_Line(r, "Load Type 3: Load 1 = Shear, V, lbs, and Load 2 = Rot. Stiffness, R, in-lbs/rad.");
            Out_Line(r, "Load Type 4: Load 1 = Top Deflection, y, inches, and Load 2 = Moment, M, in-lbs");
            Out_Line(r, "Load Type 5: Load 1 = Top Deflection, y, inches, and Load 2 = Slope, S, radians");
        } else {
            Out_Line(r, "Load Type 1: Load 1 = Shear, V, kN, and Load 2 = Moment, M, kN-m ");
            Out_Line(r, "Load Type 2: Load 1 = Shear, V, kN, and Load 2 = Slope, S, radians");
            Out_Line(r, "Load Type 3: Load 1 = Shear, V, kN, and Load 2 = Rot. Stiffness, R, kN-m/rad.");
            Out_Line(r, "Load Type 4: Load 1 = Top Deflection, y, m, and Load 2 = Moment, M, kN-m");
            Out_Line(r, "Load Type 5: Load 1 = Top Deflection, y, m, and Load 2 = Slope, S, radians");
        }
        Out_End(r);
        Out_End(r);

        static constexpr int Wide_Codes[10] = {1, 2, 3, 4, 5, 6, 7, 10, 9, 8};
        // The zeros mark unused columns, which Start_Summary_Cell skips. With the widths and gaps
        // set below, a narrow line takes 4 + 4 + 4 * 12 + 5 * 3 = 71 characters and a wide one 98.
        static constexpr int Narrow_Codes[10] = {1, 11, 7, 10, 9, 8, 0, 0, 0, 0};
        const int* codes = b_PrintNarrowReport ? Narrow_Codes : Wide_Codes;
        for (int k = 1; k <= 10; ++k) Summary_Column_Code(k) = codes[k - 1];
        Summary_Cell_Width = b_PrintNarrowReport ? 12 : 10;
        Summary_Cell_Gap = b_PrintNarrowReport ? 3 : 1;
        Write_Conventional_Heading();
    } else {
        Write_LRFD_Heading();
    }

    // Cases past 100 are left out of the table, the maxima and the plot records alike.
    const int last = i_Number_of_Load_Cases < 100 ? i_Number_of_Load_Cases : 100;
    int converged = 0;
    for (int j = 1; j <= last; ++j) {
        if (!b_Case_Converged(j)) continue;
        ++converged;
        if (b_UseLRFD) Write_LRFD_Row(j);
        else Write_Conventional_Row(j);
        // Magnitudes are compared but the signed value is kept, so the direction survives: 0.4,
        // -0.9, 0.9 gives -0.9. The strict comparison leaves the earlier case in place on a tie.
        if (std::fabs(Ytop_Summary_by_Case(j)) > std::fabs(rd_Max_Ytop_All_Cases))
            rd_Max_Ytop_All_Cases = Ytop_Summary_by_Case(j);
        if (std::fabs(Rotation_Summary_by_Case(j)) > std::fabs(rd_Max_Rotation_All_Cases))
            rd_Max_Rotation_All_Cases = Rotation_Summary_by_Case(j);
    }

    // Plot records cover the same converged cases in the same order as the table rows. They also
    // carry the pile-head shear, which the rows do not take from the case summaries.
    for (int j = 1; j <= last; ++j) {
        if (!b_Case_Converged(j)) continue;
        Output_Stream& plot = Plot_Stream;
        Out_ES(plot, Vtop_Summary_by_Case(j), 15, 7);
        Out_ES(plot, Ytop_Summary_by_Case(j), 15, 7);
        Out_ES(plot, Max_Moment_Summary_by_Case(j), 15, 7);
        Out_ES(plot, Max_Shear_Summary_by_Case(j), 15, 7);
        Out_ES(plot, Rotation_Summary_by_Case(j), 15, 7);
        Write_Plot_Label(iunits == 1
                             ? "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)"
                             : "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)");
    }

    Out_End(r);
    Out_End(r);
    // The count decides and not the maxima, because a converged case can itself have a deflection
    // and rotation of 0.
    if (converged == 0) {
        // Maxima of 0 would read as results: say that there are none.
        Out_Line(r, "No load case converged: no maximum pile-head deflection or rotation was computed.");
    } else {
        Out_A(r, "Maximum pile-head deflection = ");
        Write_Trimmed_F(rd_Max_Ytop_All_Cases, 15, 10);
        Out_A(r, si ? " meters" : " inches");
        Out_End(r);
        Out_A(r, "Maximum pile-head rotation   = ");
        Write_Trimmed_F(rd_Max_Rotation_All_Cases, 15, 10);
        Out_A(r, " radians = ");
        // Converts radians to degrees; 0.01 radians is written as 0.572958.
        Write_Trimmed_F(rd_Max_Rotation_All_Cases * 180.0 / 3.141592654, 15, 6);
        Out_A(r, " deg. ");
        Out_End(r);
    }
    // Runs whether or not a case converged, and comes last so that its tables follow the closing
    // maxima.
    if (b_UseLRFD) Write_LRFD_Performance();
}

}  // namespace zolva
