// The LRFD blocks: LRFD LOADS (unfactored pile-head load groups, each of one
// of the 13 load types, with an optional distributed lateral load) and LRFD
// FACTORS AND CASES (the load combinations: a factor per load type, the two
// structural resistance factors and a name line).
#include "common/errors.h"
#include "common/model/load_tables.h"
#include "common/output.h"
#include "input/input_reader.h"
#include "input/line_reader.h"

namespace zolva {

namespace {

// The bound for load types and for the factor sum. Read_LRFD_Factors names its thirteen factors
// one by one, so a change here must be matched there.
constexpr int Number_Of_Load_Types = 13;

// A numbered text of these blocks: two blank lines, the heading, a blank
// line, the lines, two blank lines; to the report only.
void write_lrfd_error_text(int n, std::initializer_list<std::string_view> lines) {
    Input_Message_Line heading;
    Message_Add(heading, "***** Input Data Error No. ");
    Message_Add_Int(heading, n);
    Message_Add(heading, " *****");
    // The text goes out in three parts, since the number of lines in the middle differs from one
    // error to the next. A line is ended first only when the report is open.
    if (Report_Stream.open) Out_End(Report_Stream);
    Write_Error_Text({"", "", Message_View(heading), ""}, true, false);
    Write_Error_Text(lines, true, false);
    Write_Error_Text({"", ""}, true, false);
}

// The caller sets the stored number of groups to 0 before this call, so the refused count arrives
// as an argument.
void stop_group_count(int n) {
    Input_Message_Line m;
    Message_Add(m, "Number of LRFD loads specified is ");
    Message_Add_Int(m, n);
    write_lrfd_error_text(98, {Message_View(m), "This is outside of the valid range to 1 to 100"});
    Stop_Input_Error(98);
}

// A third group line numbered 5 gives the text "Input load number is 5 and the expected load
// number is 3".
void stop_group_out_of_order(int read, int expected) {
    Input_Message_Line m;
    Message_Add(m, "Input load number is ");
    Message_Add_Int(m, read);
    Message_Add(m, " and the expected load number is ");
    Message_Add_Int(m, expected);
    write_lrfd_error_text(97, {"Input appears to be out-of-order for LRFD loading", "", Message_View(m)});
    Stop_Input_Error(97);
}

// m_count is passed separately because read_group_points has by then set the stored count of group
// j to 0.
void stop_point_count(int j, int m_count) {
    Input_Message_Line a;
    Message_Add(a, "Number of distributed load points for LRFD load number ");
    Message_Add_Int(a, j);
    Message_Add(a, " is outside of the valid range of 0 or 2 to 100.");
    Input_Message_Line b;
    Message_Add(b, "The input number of distributed load points is ");
    Message_Add_Int(b, m_count);
    write_lrfd_error_text(95, {Message_View(a), "", Message_View(b)});
    Stop_Input_Error(95);
}

void stop_point_out_of_order(int j, int read, int expected) {
    Input_Message_Line a;
    Message_Add(a, "Input appears to be out-of-order for LRFD distributed load ");
    Message_Add_Int(a, j);
    Input_Message_Line b;
    Message_Add(b, "Input distributed load point is ");
    Message_Add_Int(b, read);
    Message_Add(b, " and the expected point number is ");
    Message_Add_Int(b, expected);
    write_lrfd_error_text(96, {Message_View(a), "", Message_View(b)});
    Stop_Input_Error(96);
}

// A load type outside 1..13 belongs to no load type: its loads would enter
// no factored combination and be lost without notice.
void stop_load_type(int j, int type) {
    Input_Message_Line m;
    Message_Add(m, "Problem:  The load type of LRFD load group ");
    Message_Add_Int(m, j);
    Message_Add(m, " is ");
    Message_Add_Int(m, type);
    Message_Add(m, ", which is not one of the load types 1 to 13.");
    Stop_Numbered_Input_Error(90, {Message_View(m)},
                              "Solution: Enter 1 (DL), 2 (LL), 3 (EQ), 4 (IM), 5 (W), 6 (HW), 7 (Ice), 8 (Hs), 9 (Lr), "
                              "10 (Rn), 11 (Sn), 12 (Tm) or 13 (Sp).");
}

// The counterpart of stop_group_count for load combinations, with the same valid range but an
// error number of its own.
void stop_combination_count(int n) {
    Input_Message_Line m;
    Message_Add(m, "Number of LRFD load combinations input is ");
    Message_Add_Int(m, n);
    write_lrfd_error_text(94, {"Number of LRFD load combinations outside of the valid range of 1 to 100.", "",
                               Message_View(m)});
    Stop_Input_Error(94);
}

// Input error 72 for combination i: its text and stop line. Reading goes on,
// so that one run names every combination in error; the block reader stops
// the run after the block.
void stop_zero_factors(int i) {
    Input_Message_Line m;
    Message_Add(m, "The number of the LRFD load combination in error is ");
    Message_Add_Int(m, i);
    write_lrfd_error_text(72, {"All input load factors for LRFD analysis are zero.", "", Message_View(m)});
    Stop_Input_Error(72);
}

// The distributed-load points of group j.
void read_group_points(int j) {
    // A copy, not a reference: the table entry is set to 0 before an error is reported, and the
    // message still needs the count that was read.
    const int m = LRFD_Load_Num_Dist_Points(j);
    if (m == 0) return;
    // Zero has already returned above as "no distributed load", so this catches negative counts, a
    // single point and counts above 100.
    if (m < 2 || m > 100) {
        LRFD_Load_Num_Dist_Points(j) = 0;  // no count past the table may stand
        stop_point_count(j, m);
        return;
    }
    // This takes effect only if the table is dimensioned for fewer than 100 points. It keeps the
    // loop below inside the table whatever its size.
    if (m > Max_Dist_Load_Points) {
        LRFD_Load_Num_Dist_Points(j) = 0;
        Input_Message_Line what;
        Message_Add(what, "number of distributed load points of LRFD load group ");
        Message_Add_Int(what, j);
        Stop_Count_Error(Message_View(what), m, Max_Dist_Load_Points);
        return;
    }
    for (int i = 1; i <= m; ++i) {
        int point = 0;
        if (!Read_Values({As_Int(point), As_Real(LRFD_Dist_Load_Depth(i, j)), As_Real(LRFD_Dist_Load_Value(i, j))}))
            return;
        // The point number is read and compared instead of skipped, so a missing, repeated or
        // swapped line stops the run at the first point that does not fit.
        if (point != i) {
            stop_point_out_of_order(j, point, i);
            return;
        }
    }
}

}  // namespace

void Read_LRFD_Loads() {
    Out_Line(Message_Stream, "Reading LRFD load data");
    // The flag goes up again only at the end, after every group has passed. An early return leaves
    // it false, and Check_Required_Options then treats the block as absent.
    b_LRFD_Loads_Read = false;
    int n = 0;
    if (!Read_Values({As_Int(n)})) return;
    if (n < 1 || n > Max_LRFD) {
        i_Number_LRFD_Loads = 0;
        stop_group_count(n);
        return;
    }
    i_Number_LRFD_Loads = n;
    for (int j = 1; j <= n; ++j) {
        int group = 0;
        // The point count goes straight into the table without a check. It must not be used before
        // read_group_points has accepted it or set it to 0.
        if (!Read_Values({As_Int(group), As_Int(LRFD_Load_Type(j)), As_Real(LRFD_Load_Horiz_Force(j)),
                          As_Real(LRFD_Load_Moment(j)), As_Real(LRFD_Load_Axial_Force(j)),
                          As_Int(LRFD_Load_Num_Dist_Points(j))}))
            return;
        if (group != j) {
            stop_group_out_of_order(group, j);
            return;
        }
        // Checked before the distributed load is read, so a group of an unknown type stops the run
        // before its points are touched.
        if (LRFD_Load_Type(j) < 1 || LRFD_Load_Type(j) > Number_Of_Load_Types) {
            stop_load_type(j, LRFD_Load_Type(j));
            return;
        }
        read_group_points(j);
        // read_group_points returns nothing, so its errors are seen only through i_Error_Code.
        if (i_Error_Code > 0) return;
    }
    b_LRFD_Loads_Read = true;
}

void Read_LRFD_Factors() {
    Out_Line(Message_Stream, "Reading LRFD load and resistance factor data ");
    // Works like the flag of the loads block: false until the whole block has been read without an
    // error.
    b_LRFD_Factors_Read = false;
    int n = 0;
    if (!Read_Values({As_Int(n)})) return;
    if (n < 1 || n > Max_LRFD) {
        i_Number_LRFD_Combinations = 0;
        stop_combination_count(n);
        return;
    }
    i_Number_LRFD_Combinations = n;
    for (int i = 1; i <= n; ++i) {
        // The leading number is skipped, not compared as it is for load groups, so combinations
        // are numbered by their order in the file. The factor of load type k goes to row k of
        // column i.
        if (!Read_Values({Skip_Value(), As_Real(LRFD_Load_Factor(1, i)), As_Real(LRFD_Load_Factor(2, i)),
                          As_Real(LRFD_Load_Factor(3, i)), As_Real(LRFD_Load_Factor(4, i)),
                          As_Real(LRFD_Load_Factor(5, i)), As_Real(LRFD_Load_Factor(6, i)),
                          As_Real(LRFD_Load_Factor(7, i)), As_Real(LRFD_Load_Factor(8, i)),
                          As_Real(LRFD_Load_Factor(9, i)), As_Real(LRFD_Load_Factor(10, i)),
                          As_Real(LRFD_Load_Factor(11, i)), As_Real(LRFD_Load_Factor(12, i)),
                          As_Real(LRFD_Load_Factor(13, i)), As_Real(LRFD_Resist_Factor_Flexure(i)),
                          As_Real(LRFD_Resist_Factor_Shear(i))}))
            return;
        // The name line belongs to each combination and must be read even if the name is not
        // wanted, or the next combination would start on it.
        if (!Read_Text_Line_Checked(LRFD_Combination_Name(i))) return;
        // A resistance factor of zero or less means "not given" and is replaced by 0.75: an
        // entered 0 becomes 0.75, while 0.9 stays.
        if (LRFD_Resist_Factor_Flexure(i) <= 0.0) LRFD_Resist_Factor_Flexure(i) = 0.75;
        if (LRFD_Resist_Factor_Shear(i) <= 0.0) LRFD_Resist_Factor_Shear(i) = 0.75;
        // The sum runs over the load factors only; the resistance factors do not count. Factors of
        // 1.2 and 1.6 with the rest zero give 2.8 and pass, while thirteen zeros give 0 and error
        // 72.
        double sum = 0.0;
        for (int k = 1; k <= Number_Of_Load_Types; ++k) sum += LRFD_Load_Factor(k, i);
        if (sum <= 0.0) stop_zero_factors(i);
    }
    // stop_zero_factors does not leave the loop, so the error is looked at here, and the flag
    // stays false if any combination failed.
    if (i_Error_Code > 0) return;
    b_LRFD_Factors_Read = true;
}

}  // namespace zolva
