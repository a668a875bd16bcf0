// Echo of the distributed lateral loads, the pile-head loading of a
// conventional run and the depths at which p-y curves are printed (which
// also checks and stores those depths for the analysis).

#include <cmath>
#include <string_view>

#include "common/errors.h"
#include "common/model/load_tables.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/model/soil_tables.h"
#include "common/model/unit_labels.h"
#include "common/output.h"
#include "common/report_helpers.h"
#include "report/report.h"

namespace zolva {

namespace {

// Heading and point lines of one distributed-load profile.
void Write_Distributed_Load_Table(int profile) {
    Output_Stream& r = Report_Stream;
    Out_Line(r, "Point           Depth X            Dist. Load");
    Out_A(r, " No.");
    Out_T(r, 20);
    Out_A(r, Unit_Label_Length.trimmed());
    Out_T(r, 38);
    Out_A(r, Unit_Label_Force_Per_Length.trimmed());
    Out_End(r);
    Out_Line(r, "-----          ----------          ----------");
    // Profile 0 is the one shared by all load cases; profiles 1 and up carry the number of their
    // load case. The count is used as it stands, so a profile without points prints the heading
    // alone.
    const int n = Dist_Load_Num_Points(profile);
    for (int i = 1; i <= n; ++i) {
        Out_I(r, i, 3);
        // With the number in 3 columns and two fields of 20, the depth ends at column 23 and the
        // load at column 43, under their rules at 16-25 and 36-45.
        Out_F(r, Dist_Load_Depth(i, profile), 20, 3);
        Out_F(r, Dist_Load_Value(i, profile), 20, 3);
        Out_End(r);
    }
}

// A profile of a load case is shown when it has more than two points, or two
// points of which a depth or a load is not zero.
bool Is_Profile_Shown(int j) {
    const int n = Dist_Load_Num_Points(j);
    if (n > 2) return true;
    if (n < 2) return false;
    // Two points that are all zero count as an unfilled profile. Depths 0 and 10 with zero loads
    // are still shown, because one depth is not zero.
    return Dist_Load_Depth(1, j) != 0.0 || Dist_Load_Depth(2, j) != 0.0 || Dist_Load_Value(1, j) != 0.0 ||
           Dist_Load_Value(2, j) != 0.0;
}

// Writes text, then continues at column (piece start + column - 1) of the
// open line: a Tn inside a piece that began at piece_start.
void Tab_In_Piece(int piece_start, int column) {
    // Columns count from 1, hence the - 1: a piece that starts at column 32 with column 8
    // continues at 39.
    Out_T(Report_Stream, piece_start + column - 1);
}

// The units of a load-case line joined into one text (at most 16 characters).
struct Unit_Text {
    // Holds no terminating zero; n alone marks the end, so the text must be read through view().
    char s[16];
    int n = 0;
    // Characters past the 16th are dropped without notice, which keeps the write inside s.
    void add(std::string_view t) {
        for (char c : t)
            if (n < int(sizeof s)) s[n++] = c;
    }
    // The view points into this object and is good only while the object lives and no more text is
    // added.
    std::string_view view() const { return std::string_view(s, std::size_t(n)); }
};

}  // namespace

// The two flags are tested independently, so the shared profile and the individual ones can both
// be printed in one run.
void Echo_Distributed_Loads() {
    Output_Stream& r = Report_Stream;
    if (b_UseDistributedLoading_One) {
        Write_Section_Title("Distributed Lateral Loading Used For All Load Cases");
        Out_A(r, "Distributed lateral load intensity defined using ");
        Out_I(r, Dist_Load_Num_Points(0), 0);
        Out_A(r, " points");
        Out_End(r);
        Out_End(r);
        Write_Distributed_Load_Table(0);
        Out_End(r);
        Out_End(r);
        Out_End(r);
    }
    if (b_UseDistributedLoading_All) {
        // Load cases past 100 are not looked at: 120 cases give last = 100.
        const int last = i_Number_of_Load_Cases < 100 ? i_Number_of_Load_Cases : 100;
        bool any = false;
        // A first pass over the cases, so that the title is written only when at least one profile
        // will follow it.
        for (int j = 1; j <= last; ++j) any = any || Is_Profile_Shown(j);
        if (any) {
            Write_Section_Title("Distributed Lateral Loading for Individual Load Cases");
            for (int j = 1; j <= last; ++j) {
                if (!Is_Profile_Shown(j)) continue;
                Out_A(r, "Distributed lateral load intensity for Load Case ");
                Out_I(r, j, 0);
                Out_A(r, " defined using ");
                Out_I(r, Dist_Load_Num_Points(j), 0);
                Out_A(r, " points");
                Out_End(r);
                Out_End(r);
                Write_Distributed_Load_Table(j);
                Out_End(r);
                Out_End(r);
            }
        }
        // These blank lines depend on the flag alone and are written even when no profile was
        // shown.
        Out_End(r);
        Out_End(r);
    }
}

void Echo_Pile_Head_Loading() {
    Output_Stream& r = Report_Stream;
    const bool si = iunits == 2;
    Write_Section_Title("Pile-head Loading and Pile-head Fixity Conditions");
    Out_A(r, "Number of loads specified = ");
    Out_I(r, i_Number_of_Load_Cases, 0);
    Out_End(r);
    Out_End(r);
    // The heading and the rows below test the same flag; a column added to or taken from one must
    // be changed in the other as well.
    if (!b_PrintNarrowReport) {
        Out_Line(r, "Load    Load         Condition               Condition            Axial Thrust      Compute Top y     Run Analysis ");
        Out_Line(r, si ? " No.    Type             1                       2                 Force, kN       vs. Pile Length"
                       : " No.    Type             1                       2                 Force, lbs      vs. Pile Length");
        Out_Line(r, "-----   ----   --------------------   -----------------------   ----------------   ---------------    ------------ ");
    } else {
        Out_Line(r, "Load    Load         Condition               Condition            Axial Thrust  ");
        Out_Line(r, si ? " No.    Type             1                       2                 Force, kN    "
                       : " No.    Type             1                       2                 Force, lbs   ");
        Out_Line(r, "-----   ----   --------------------   -----------------------   ----------------");
    }

    // Both tables are indexed by type - 1 and must stay in step: types 1 to 3 give a shear first,
    // types 4 and 5 a deflection, and the second symbol is the moment, slope or rotational
    // stiffness paired with it.
    static constexpr std::string_view Type_Text[5] = {"     1     V = ", "     2     V = ", "     3     V = ",
                                                      "     4     y = ", "     5     y = "};
    static constexpr std::string_view Second_Symbol[5] = {"M = ", "S = ", "R = ", "M = ", "S = "};
    const int last = i_Number_of_Load_Cases < 100 ? i_Number_of_Load_Cases : 100;
    for (int j = 1; j <= last; ++j) {
        const int type = i_Load_BC_Type(j);
        // Keeps the table lookups below in range. A case of another type gets no row, though it is
        // still part of the number of loads printed above.
        if (type < 1 || type > 5) continue;
        Unit_Text first, second;
        if (type <= 3) first.add(Unit_Label_Force.trimmed());
        else first.add(Unit_Label_Length.trimmed());
        second.add(Unit_Label_Length.trimmed());
        // A slope (types 2 and 5) is length over length. A moment is length times force, and the
        // rotational stiffness of type 3 shows the same unit, since radians have no dimension.
        if (type == 2 || type == 5) {
            second.add(Unit_Label_Slash.trimmed());
            second.add(Unit_Label_Length.trimmed());
        } else {
            second.add(Unit_Label_Dash.trimmed());
            second.add(Unit_Label_Force.trimmed());
        }

        Out_I(r, j, 4);
        Out_A(r, Type_Text[type - 1]);
        Write_Real_Auto(Load_Head_Value1(j), 12);
        // The start of the piece is taken before the unit is written, so the next column does not
        // depend on the unit's length. The row has used 4 + 15 + 12 = 31 columns, the piece starts
        // at 32, and the second condition begins at 39, under its rule.
        int piece = r.column + 1;
        Out_A(r, " ");
        Out_A(r, first.view());
        Tab_In_Piece(piece, 8);
        Out_A(r, Second_Symbol[type - 1]);
        Write_Real_Auto(Load_Head_Value2(j), 12);
        // The same step again: 4 + 12 columns from 39 end at 54, the piece starts at 55, and the
        // tab goes to 64. After one blank the thrust begins at 65, under its rule.
        piece = r.column + 1;
        Out_A(r, " ");
        Out_A(r, second.view());
        Tab_In_Piece(piece, 10);
        Out_A(r, " ");
        Write_Real_Auto(Load_Axial_Force(j), 15);
        if (!b_PrintNarrowReport) {
            Out_X(r, 9);
            // For a given deflection the flag of the case is not consulted, because top y against
            // pile length is computed only for shear loading.
            if (type >= 4) Out_A(r, " N.A.");
            else Out_A(r, b_Compute_Ytop_vs_Length(j) ? " Yes" : " No");
            Out_X(r, 14);
            Out_A(r, b_Analyze_Load_Case(j) ? " Yes" : " No");
        }
        Out_End(r);
    }

    Out_End(r);
    Out_Line(r, "V = shear force applied normal to pile axis");
    Out_Line(r, "M = bending moment applied to pile head");
    Out_Line(r, "y = lateral deflection normal to pile axis");
    Out_Line(r, "S = pile slope relative to original pile batter angle");
    Out_Line(r, "R = rotational stiffness applied to pile head");
    Out_Line(r, "Values of top y vs. pile lengths can be computed only for load types with");
    Out_Line(r, "specified shear loading (Load Types 1, 2, and 3).");
    Out_Line(r, "Thrust force is assumed to be acting axially for all pile batter angles.");
    Out_End(r);
    Out_End(r);
}

// Checks the depths in input order and stops at the first one refused. The table is printed only
// after every depth has been accepted.
void Echo_PY_Output_Depths() {
    Output_Stream& r = Report_Stream;
    Output_Stream& m = Message_Stream;
    Write_Section_Title("Specified Depths for Output of p-y Curves");
    int n = i_Num_PY_Output_Depths;
    // The driver refuses a count past the table; this guard keeps the loop
    // inside it whoever calls.
    if (n > PYOutputDepthRec.size()) n = PYOutputDepthRec.size();
    // Cleared first and set again by the first accepted depth, so a run without depths leaves it
    // at 0.
    ib_PrintPYCurves = 0;
    int count = 0;
    // Depths are measured vertically, so the length of a battered pile is projected: a length of
    // 50 at a batter of 0.2 radians puts the tip at about 49.0.
    const double tip = PileLength * std::cos(PileBatter);
    const double ground = rd_Ground_Surface_Depth;
    const std::string_view unit = Unit_Label_Length_Large.trimmed();

    for (int k = 1; k <= n; ++k) {
        const double d = PYOutputDepthRec(k).Depth;
        // Both ends are included: a depth exactly at the ground surface or at the tip is accepted.
        // The test against 0 matters when the ground lies above the pile head: with ground = -2, a
        // depth of -1 is refused.
        if (d >= ground && d >= 0.0 && d <= tip) {
            ++count;
            // count never runs ahead of k, so this store cannot overwrite a depth that is still to
            // be read.
            PYOutputDepthRec(count).Depth = d;
            ib_PrintPYCurves = 1;
        } else if (d > tip) {
            // The message stream and the report get the same text here, so one loop serves both.
            for (Output_Stream* s : {&m, &r}) {
                Out_Line(*s, "**** Input Data Error No. 30 ****");
                Out_End(*s);
                Out_Line(*s, "Problem:  Printing of a p-y curve was specified below the pile tip.");
                Out_End(*s);
                Out_Line(*s, "Solution:  Specify printing depths only for depths above the pile tip.");
                Out_End(*s);
                Out_A(*s, "Input Point ");
                Out_I(*s, k, 0);
                Out_A(*s, " at ");
                Out_F0_Or_ES(*s, d, 2);
                Out_X(*s, 1);
                Out_A(*s, unit);
                Out_A(*s, " was not printed because it is below the pile tip, at ");
                Out_F0_Or_ES(*s, tip, 2);
                Out_X(*s, 1);
                Out_A(*s, unit);
                Out_End(*s);
            }
            Stop_Input_Error(30);
            // Leaves before the count is stored and the table is printed; i_Num_PY_Output_Depths
            // keeps its input value.
            return;
        } else {
            // Reached by a depth above the ground or above the pile head, and by one that is not a
            // number, since every comparison with it is false. The two streams are written
            // separately because their line layouts differ.
            Out_Line(m, "**** Input Data Error No. 29 ****");
            Out_End(m);
            Out_Line(m, "Problem:  A depth above the ground surface was specified for the printing");
            Out_Line(m, "of a p-y curve.");
            Out_End(m);
            Out_Line(m, "Solution:  Specify a depth between the ground surface and pile tip.");
            Out_End(m);
            Out_Line(r, "**** Input Data Error No. 29 ****");
            Out_End(r);
            Out_Line(r, "Problem:  A depth above the ground surface was specified for the printing ");
            Out_Line(r, "          of a p-y curve.");
            Out_End(r);
            Out_Line(r, "Solution: Specify a depth between the ground surface and pile tip.");
            Out_End(r);
            Stop_Input_Error(29);
            return;
        }
    }

    // Stored only once all depths have passed; a count larger than the table has by now been cut
    // to the table's size.
    i_Num_PY_Output_Depths = count;
    Out_A(r, "Lateral load-transfer (p-y) curves are computed and output at ");
    Out_I(r, count, 0);
    Out_A(r, " depths.");
    Out_End(r);
    Out_Line(r, "(Note that load-transfer values are computeded at the specified depths and ");
    Out_Line(r, "may differ from values computed at nodal points )");
    Out_End(r);
    Out_End(r);
    Out_Line(r, "Depth      Depth Below Pile Head      Depth Below Ground Surface");
    Out_A(r, " No.");
    Out_T(r, 22);
    Out_A(r, unit);
    Out_T(r, 49);
    Out_A(r, unit);
    Out_End(r);
    Out_Line(r, "-----      ---------------------      --------------------------");
    for (int k = 1; k <= count; ++k) {
        Out_I(r, k, 3);
        Out_F(r, PYOutputDepthRec(k).Depth, 22, 3);
        // The ground depth is measured from the pile head: a depth of 5 with the ground at 1.5
        // gives 3.5, and with the ground at -2 gives 7.
        Out_F(r, PYOutputDepthRec(k).Depth - ground, 27, 3);
        Out_End(r);
    }
    Out_End(r);
    Out_A(r, "Depth of ground surface below top of pile = ");
    char buf[64];
    // The number is formatted into a buffer first so that its leading blanks can be removed: 1.5
    // becomes 1.5000 directly after the equals sign. text only views buf, so buf must outlive its
    // output.
    const int w = Format_F(buf, ground, 15, 4, r.mark);
    std::string_view text(buf, std::size_t(w));
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    Out_A(r, text);
    Out_X(r, 1);
    Out_A(r, unit);
    Out_End(r);
    Out_End(r);
    Out_End(r);
    Out_End(r);
}

}  // namespace zolva
