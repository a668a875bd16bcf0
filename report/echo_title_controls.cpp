// Short sections of the input echo: the problem title, the ground slope and
// pile batter, the p-y modifiers for group action, the lateral soil
// movements, the cyclic loading type (with the check of the number of
// cycles, input error 28), the side resistance data and the control data of
// the pushover, pile-head stiffness and buckling analyses. They print the
// input model as read, before the conversion to internal units.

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

// Column of the equals sign in the label lines. Write_Tab_Label puts "= " in columns 56 and 57, so
// a value starts in column 58. The buckling section spells its labels out with padding to the same
// column, so a change here must be carried into those strings by hand.
constexpr int Value_Column = 56;
// Upper bound on the rows that Echo_Pushover_Control prints from the table of user-defined
// deflections, whatever count the input gives.
constexpr int Max_Pushover_Values = 101;
constexpr int Max_Movement_Profile = 100;  // profiles 0 (all cases) .. 100

// "label", a tab to column 56 and "= ", left open for the value.
void Write_Tab_Label(std::string_view label) {
    // The line stays open on purpose: the caller writes the value and its unit and must end the
    // line itself with Out_End or Write_Units_End_Line.
    Out_A(Report_Stream, label);
    Out_T(Report_Stream, Value_Column);
    Out_A(Report_Stream, "= ");
}

// The number of load cycles truncated to a whole number; a value beyond the
// integer range (or not a number) is kept inside it so that it still prints.
long long Whole_Cycles(double cycles) {
    // The order matters: a value that is not a number fails both comparisons below and would reach
    // the cast, and casting it, or a value outside the range of long long, is undefined behaviour
    // in C++. The bound of 9.0e18 lies just inside the largest long long, about 9.22e18, and
    // infinities are caught by it as well.
    if (std::isnan(cycles)) return 0;
    if (cycles >= 9.0e18) return 9000000000000000000LL;
    if (cycles <= -9.0e18) return -9000000000000000000LL;
    // The cast drops the fraction toward zero, so 12.9 prints as 12 and -0.5 as 0.
    return (long long)cycles;
}

// One blank-padded 256-character text field of the input, with characters
// never written (NUL) shown as blanks.
std::string_view Field_Text(const FString<256>& field, char (&buffer)[256]) {
    // The returned view points into the caller's buffer, not into the field. It holds all 256
    // characters without a terminating NUL, lives only as long as that buffer, and changes its
    // text when the buffer is filled again.
    for (int i = 0; i < 256; ++i) buffer[i] = field.s[i] == '\0' ? ' ' : field.s[i];
    return std::string_view(buffer, 256);
}

// The table of soil-movement profile j: heading, unit line, rule and points.
void Write_Soil_Movement_Table(int j) {
    // Profile 0 is the one shared by all load cases, and profile j from 1 up belongs to load case
    // j. The caller has already written the title or the line with the point count, and it adds
    // the blank lines that follow the table.
    Output_Stream& r = Report_Stream;
    Out_Line(r, "Point       Depth X     Soil Movement");
    Out_A(r, " No.");
    Out_T(r, 16);
    Out_A(r, Unit_Label_Length_Large.view());
    Out_T(r, 31);
    Out_A(r, Unit_Label_Length.view());
    Out_End(r);
    Out_Line(r, "-----     ----------    -------------");
    int n = i_Num_Soil_Movement_Points(j);
    if (n > Max_Soil_Movement_Points) n = Max_Soil_Movement_Points;  // the reader refuses more
    if (n <= 0) Out_End(r);                                          // an empty line stands for the rows
    for (int k = 1; k <= n; ++k) {
        // Widths 3, 2 and 15 bring the depth to a right edge at column 20, the end of the second
        // group of dashes in the rule. A change of one width needs the same change in the heading
        // and the rule.
        Out_I(r, k, 3);
        Out_X(r, 2);
        Out_F(r, Soil_Movement_Depth(k, j), 15, 5);
        Out_F(r, Soil_Movement_Value(k, j), 15, 5);
        Out_End(r);
    }
}

}  // namespace

// Prints the five title lines in order, using one buffer for all of them. That works because each
// line is written out before the next call of Field_Text overwrites the text its view refers to.
void Echo_Problem_Title() {
    Write_Section_Title("Problem Title");
    char buffer[256];
    // Each line as its whole field, trailing blanks included, in either report form.
    for (int i = 1; i <= 5; ++i) Out_Line(Report_Stream, Field_Text(Title_Lines(i), buffer));
    Out_End(Report_Stream);
    Out_End(Report_Stream);
}

// Prints each of the two angles twice, first converted to degrees and then in radians as stored.
// The label and angle pairs are built from the globals on entry, so both go through the same loop
// and get the same layout.
void Echo_Slope_Batter() {
    Output_Stream& r = Report_Stream;
    Write_Section_Title("Ground Slope and Pile Batter Angles");
    const struct {
        std::string_view label;
        double angle;
    } angles[2] = {{"Ground Slope Angle", GroundSlope}, {"Pile Batter Angle", PileBatter}};
    for (int a = 0; a < 2; ++a) {
        Write_Tab_Label(angles[a].label);
        // The stored angle is in radians: 0.1 gives 180 x 0.1 / 3.14159, printed as 5.730 degrees.
        Out_F(r, 180.0 * angles[a].angle / 3.141592653589793, 12, 3);
        Out_A(r, " degrees");
        Out_End(r);
        Write_Tab_Label("");
        Out_F(r, angles[a].angle, 12, 3);
        Out_A(r, " radians");
        Out_End(r);
        Out_End(r);
    }
    Out_End(r);
}

void Echo_PY_Modifiers() {
    Output_Stream& r = Report_Stream;
    Write_Section_Title("p-y Modification Factors for Group Action");
    Out_A(r, "Distribution of p-y modifiers with depth defined using ");
    // The sentence shows the row count as it was given, while the loop below works with the count
    // held to 80.
    Out_I(r, i_Num_PY_Modifier_Rows, 0);
    Out_A(r, " points");
    Out_End(r);
    Out_End(r);
    Out_Line(r, "Point      Depth X         p-mult         y-mult");
    Out_A(r, " No.          ");
    Out_A(r, Unit_Label_Length_Large.trimmed());
    Out_End(r);
    Out_Line(r, "-----     ----------     ----------     ----------");
    // The row count was checked against its table before the echo.
    const int n = i_Num_PY_Modifier_Rows > 80 ? 80 : i_Num_PY_Modifier_Rows;
    // With no rows an empty line takes their place, and the loop does not run.
    if (n <= 0) Out_End(r);
    for (int k = 1; k <= n; ++k) {
        // The widths 3 + 17, 15 and 15 end the columns at 20, 35 and 50, exactly where the groups
        // of dashes above them end.
        Out_I(r, k, 3);
        Out_F(r, XPYMod(k), 17, 3);
        Out_F(r, PMult(k), 15, 4);
        Out_F(r, YMult(k), 15, 4);
        Out_End(r);
    }
    Out_End(r);
    Out_End(r);
    Out_End(r);
}

// The two flags are tested independently, so a run with both set prints both sections, the shared
// profile first. With neither set nothing is written, not even a title.
void Echo_Soil_Movements() {
    Output_Stream& r = Report_Stream;
    if (b_UseSoilMovement_One) {
        Write_Section_Title("Lateral Soil Movements Applied to All Load Cases");
        Out_A(r, "Profile of soil movement with depth defined using ");
        Out_I(r, i_Num_Soil_Movement_Points(0), 0);
        Out_A(r, " points");
        Out_End(r);
        Out_End(r);
        Write_Soil_Movement_Table(0);
        Out_End(r);
        Out_End(r);
        Out_End(r);
    }
    if (b_UseSoilMovement_All) {
        Write_Section_Title("Lateral Soil Movements Applied to Individual Load Cases");
        // One profile per load case; the case count was checked against the
        // load-case table, which is as long as the table of profiles.
        const int cases = i_Number_of_Load_Cases > Max_Movement_Profile ? Max_Movement_Profile : i_Number_of_Load_Cases;
        // Starts at 1 because profile 0 is the shared one printed above. With no load cases the
        // section consists of its title and the closing blank line.
        for (int j = 1; j <= cases; ++j) {
            Out_A(r, "Profile of soil movement with depth for load case ");
            Out_I(r, j, 0);
            Out_A(r, " defined using ");
            Out_I(r, i_Num_Soil_Movement_Points(j), 0);
            Out_A(r, " points");
            Out_End(r);
            Out_End(r);
            Write_Soil_Movement_Table(j);
            Out_End(r);
        }
        Out_End(r);
    }
}

// The value is echoed before it is tested, so the report shows the number that was read even when
// the run is then stopped with error 28.
void Echo_Cyclic_Loading() {
    Output_Stream& r = Report_Stream;
    Write_Section_Title("Cyclic Loading Type");
    const long long cycles = Whole_Cycles(rd_Number_of_Cycles);
    Out_Line(r, "Cyclic loading criteria were used for computation of p-y curves for all analyses.");
    Out_End(r);
    Out_A(r, "Number of cycles of loading = ");
    Out_I(r, cycles, 0);
    Out_End(r);
    Out_End(r);

    // A number of cycles that is not a number lies in no range and fails too.
    const double n = rd_Number_of_Cycles;
    // The test uses the number as read, not the truncated one that is printed. Both ends are
    // allowed: 2.0 and 5000.0 pass, while 1.9, printed as 1, fails.
    if (n >= 2.0 && n <= 5000.0) return;
    // The same text goes to the run messages first and then to the report. Both must be written
    // before Stop_Input_Error is called.
    for (Output_Stream* s : {&Message_Stream, &Report_Stream}) {
        Out_End(*s);
        Out_End(*s);
        Out_Line(*s, "**** Input Data Error No. 28 ****");
        Out_End(*s);
        Out_Line(*s, "Problem:  Cyclic loading type was specified and the number of cycles of loading");
        Out_Line(*s, "are outside the valid range of 2 to 5,000.");
        Out_End(*s);
        Out_Line(*s, "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.");
        Out_Line(*s, "or specify static loading.");
        Out_A(*s, "Number of cycles of loading = ");
        Out_I(*s, cycles, 0);
        Out_End(*s);
        Out_End(*s);
        Out_End(*s);
    }
    Stop_Input_Error(28);
}

// Lists the side resistance points as one numbered row each, depth first. The number of rows is
// held to Max_Curve_Table_Points so that no entry past the table is read, and an empty line stands
// in when there are no points.
void Echo_Side_Resistance() {
    Output_Stream& r = Report_Stream;
    Write_Section_Title("Side Resistance Data along Pile");
    Out_Line(r, "Point       Depth             Tip Moment");
    Out_A(r, " No.");
    Out_T(r, 15);
    Out_A(r, Unit_Label_Length.trimmed());
    Out_T(r, 35);
    Out_A(r, Unit_Label_Stress.trimmed());
    Out_End(r);
    Out_Line(r, "-----     ------------     ---------------");
    // The point count was checked against its table before the echo.
    const int n = i_Num_Side_Resistance_Points > Max_Curve_Table_Points ? Max_Curve_Table_Points
                                                                         : i_Num_Side_Resistance_Points;
    if (n <= 0) Out_End(r);
    for (int k = 1; k <= n; ++k) {
        Out_I(r, k, 4);
        Out_X(r, 2);
        Out_F(r, Side_Resistance_Depth(k), 13, 6);
        Out_X(r, 8);
        Out_F(r, Side_Resistance_Moment(k), 12, 3);
        Out_End(r);
    }
    Out_End(r);
    Out_End(r);
    Out_End(r);
}

// The input type selects between two layouts. Below 2 the points are generated, and the section
// gives their number, spacing and deflection limits; from 2 up the deflections were entered one by
// one and are listed in a table. i_Num_Pushover_Steps is the point count in both.
void Echo_Pushover_Control() {
    Output_Stream& r = Report_Stream;
    Write_Section_Title("Control Data for Pushover Analysis");
    static constexpr std::string_view Fixity_Text[3] = {"= free head", "= fixed head", "= free and fixed head"};
    // The value indexes the text table, so it must be 0, 1 or 2. For another value the line is
    // left out and the rest of the section still prints.
    if (i_Pushover_Fixity >= 0 && i_Pushover_Fixity <= 2) {
        Out_A(r, "Pile-head fixity condition");
        Out_T(r, Value_Column);
        Out_A(r, Fixity_Text[i_Pushover_Fixity]);
        Out_End(r);
    }
    if (i_Pushover_Input_Type < 2) {
        Write_Tab_Label("Number of pushover points to generate");
        Out_I(r, i_Num_Pushover_Steps, 12);
        Out_End(r);
        // Type 0 is logarithmic spacing and type 1 arithmetic. A negative type also enters this
        // branch, but prints no method line.
        if (i_Pushover_Input_Type >= 0) {
            Out_A(r, "Pushover point distribution method");
            Out_T(r, Value_Column);
            Out_A(r, i_Pushover_Input_Type == 0 ? "=  logarithmic" : "=   arithmetic");
            Out_End(r);
            Out_End(r);
        }
        Write_Tab_Label("Minimum pushover pile-head deflection");
        // The numbering runs against the order of printing: rd_Pushover_Defl_2 holds the minimum
        // and rd_Pushover_Defl_1 the maximum.
        Write_Real_Auto(rd_Pushover_Defl_2, 12);
        Out_A(r, " ");
        Out_A(r, Unit_Label_Length.view());
        Out_End(r);
        Write_Tab_Label("Maximum pushover pile-head deflection");
        Write_Real_Auto(rd_Pushover_Defl_1, 12);
        Out_A(r, " ");
        Out_A(r, Unit_Label_Length.view());
        Out_End(r);
    } else {
        Out_End(r);
        Out_A(r, "  Number of user-defined pushover displacement values = ");
        Out_I(r, i_Num_Pushover_Steps, 0);
        Out_End(r);
        Out_End(r);
        Out_Line(r, "     Point          Displacement");
        Out_A(r, "      No.");
        Out_T(r, 26);
        Out_A(r, Unit_Label_Length.trimmed());
        Out_End(r);
        Out_Line(r, "  ------------      ------------");
        // The reader keeps at most the 101 deflections the table holds.
        const int n = i_Num_Pushover_Steps > Max_Pushover_Values ? Max_Pushover_Values : i_Num_Pushover_Steps;
        // With a count of zero or less the table ends after its rule; no empty line stands for the
        // rows here.
        for (int k = 1; k <= n; ++k) {
            Out_I(r, k, 9);
            Out_X(r, 11);
            Write_Real_Auto(Pushover_User_Deflection(k), 12);
            Out_End(r);
        }
    }
    Out_End(r);
    Out_End(r);
    Out_End(r);
}

// Only method 2 has further data of its own, the largest displacement and rotation. The number of
// points is printed for each method, including one outside 0 to 2, for which the method line
// itself is missing.
void Echo_Stiffness_Control() {
    Output_Stream& r = Report_Stream;
    Write_Section_Title("Control Data for Pile-head Stiffness Computations");
    switch (i_KMatrix_Method) {
    case 0:
        Out_Line(r, "  Computation Method 0 - Use loads from Load Case 1");
        Out_End(r);
        break;
    case 1:
        Out_Line(r, "  Computation Method 1 - Use maximum displacements computed for Load Case 1");
        Out_End(r);
        break;
    case 2:
        Out_Line(r, "  Computation Method 2 - Use user-specified maximum pile-head displacements");
        Out_End(r);
        Write_Tab_Label("  - Maximum pile-head displacement");
        Write_Real_Auto(rd_KMatrix_Max_Deflection, 12);
        Write_Units_End_Line(Unit_Label_Length.view());
        Write_Tab_Label("  - Maximum pile-head rotation    ");
        Write_Real_Auto(rd_KMatrix_Max_Rotation, 12);
        Out_A(r, " radians");
        Out_End(r);
        break;
    default:
        break;
    }
    Write_Tab_Label("  Number of K-matrix points to generate");
    Out_I(r, i_Num_KMatrix_Points, 12);
    Out_End(r);
    // Code 0 is logarithmic and 1 arithmetic. The check keeps another code from being reported as
    // arithmetic by the two-way choice below.
    if (i_KMatrix_Distribution == 0 || i_KMatrix_Distribution == 1) {
        Out_A(r, "  Point distribution method");
        Out_T(r, Value_Column);
        Out_A(r, i_KMatrix_Distribution == 0 ? "= logarithmic distribution" : "= arithmetic distribution");
        Out_End(r);
    }
    Out_End(r);
    Out_End(r);
    Out_End(r);
}

// The boundary condition type decides which second head value is printed beside the shear. For a
// type outside 0 to 2 the whole body is skipped, leaving the title and three blank lines.
void Echo_Buckling_Control() {
    Output_Stream& r = Report_Stream;
    Write_Section_Title("Control Data for Pile Buckling Analysis");
    static constexpr std::string_view Fixity_Text[3] = {
        "Pile-head fixity condition for pile buckling analysis  = shear and moment",
        "Pile-head fixity condition for pile buckling analysis  = shear and slope",
        "Pile-head fixity condition for pile buckling analysis  = shear and rotational stiffness"};
    const int type = i_Buckling_BC_Type;
    if (type >= 0 && type <= 2) {
        const std::string_view force = Unit_Label_Force.trimmed();
        const std::string_view moment = Unit_Label_Moment_Short.trimmed();
        Out_Line(r, Fixity_Text[type]);
        Out_A(r, "Number of axial loads for buckling analysis            = ");
        Out_I(r, i_Num_Buckling_Steps, 12);
        Out_End(r);
        Out_A(r, "Pile-head shear force for buckling analysis            = ");
        // Buckling_Head_Values is counted from 0, unlike the tables above that are read from 1.
        // Entry 0 is the shear, common to the three types, and the second value sits at type + 1:
        // moment in 1, slope in 2, rotational stiffness in 3.
        Write_Real_Auto(Buckling_Head_Values[0], 12);
        Write_Units_End_Line(force);
        if (type == 0) {
            Out_A(r, "Pile-head moment for buckling analysis                 = ");
            Write_Real_Auto(Buckling_Head_Values[1], 12);
            Write_Units_End_Line(moment);
        } else if (type == 1) {
            Out_A(r, "Pile-head slope for buckling analysis                  = ");
            Write_Real_Auto(Buckling_Head_Values[2], 12);
            Out_A(r, " radians");
            Out_End(r);
        } else {
            Out_A(r, "Pile-head rotational stiffness for buckling analysis   = ");
            Write_Real_Auto(Buckling_Head_Values[3], 12);
            Out_A(r, " ");
            // The stiffness is a moment per radian, so its unit is put together from the moment
            // label and "/radian".
            Out_A(r, moment);
            Out_A(r, "/radian");
            Out_End(r);
        }
        Out_A(r, "Minimum compression load for buckling analysis         = ");
        Write_Real_Auto(rd_Buckling_Min_Load, 12);
        Write_Units_End_Line(force);
        Out_A(r, "Maximum compression load for buckling analysis         = ");
        Write_Real_Auto(rd_Buckling_Max_Load, 12);
        Write_Units_End_Line(force);
    }
    Out_End(r);
    Out_End(r);
    Out_End(r);
}

}  // namespace zolva
