// The block loop of the input data file: recognises the keyword lines, hands
// the larger blocks to their readers and reads the simple blocks itself.
#include <cmath>
#include <numbers>
#include <string_view>

#include "common/errors.h"
#include "common/model/load_tables.h"
#include "common/model/measures.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/model/soil_tables.h"
#include "common/output.h"
#include "input/block_readers.h"
#include "input/input_reader.h"
#include "input/line_reader.h"
#include "input/side_resistance_table.h"
#include "section/thrust_list.h"

namespace zolva {

namespace {

// Ends the run when a keyword line matches no entry of Blocks and is not END. The line is quoted
// as it stands in Current_Input_Line, so this must be called before another line is read.
void stop_line_out_of_place() {
    Write_Error_Text({"", "", "***** Input Error No. 99 *****", "", "The following line is unrecognized or is out-of-order", "",
                      Current_Input_Line.view(), "", ""},
                     true, true);
    Set_Error_Stop("INP00099", 199);
}

// A count read from the file that must fit its table; input error 37 otherwise.
bool count_fits(std::string_view what, int count, int maximum) {
    // Only the upper bound is tested. A zero or negative count passes, and the caller has to deal
    // with it, as store_axial_thrusts does in its second branch.
    if (count <= maximum) return true;
    Stop_Count_Error(what, count, maximum);
    return false;
}

void read_title() {
    Out_Line(Message_Stream, "Reading title data");
    for (int i = 1; i <= 5; ++i)
        if (!Read_Text_Line_Checked(Title_Lines(i))) return;
}

// The axial thrusts of a bending-properties run after their count line,
// sorted ascending.
void store_axial_thrusts(int n) {
    // The check comes before i_Number_of_Load_Cases is assigned, so a count larger than the table
    // is never stored.
    if (!count_fits("number of axial thrust loads", n, Max_Input_Thrusts)) return;
    i_Number_of_Load_Cases = n;
    if (n > 0) {
        Out_Line(Message_Stream, "Reading axial thrust force data for EI-only computations");
        // The number at the start of each line is skipped. The position in the file alone decides
        // the index a thrust gets, until the sort below.
        for (int i = 1; i <= n; ++i)
            if (!Read_Values({Skip_Value(), As_Real(Load_Axial_Force(i))})) return;
    } else {
        // One case with no thrust; an earlier run's thrust must not stand in for it.
        i_Number_of_Load_Cases = 1;
        Load_Axial_Force(1) = 0;
    }
    // Exchange sort: after pass i the i-th smallest thrust stands at index i. For 300, 100, 200
    // the first pass swaps to 100, 300, 200 and the second to 100, 200, 300.
    for (int i = 1; i < n; ++i)  // (not n - 1: a count may be the least integer)
        for (int j = i + 1; j <= n; ++j)
            if (Load_Axial_Force(i) > Load_Axial_Force(j)) {
                double t = Load_Axial_Force(i);
                Load_Axial_Force(i) = Load_Axial_Force(j);
                Load_Axial_Force(j) = t;
            }
}

// The short form of the thrust block: a count, then the thrusts. The thrust list is cleared first
// and built again at the end of Read_Input_File, once all blocks have been read.
void read_axial_thrust_loads() {
    Clear_Thrust_List();
    int n = 0;
    if (!Read_Values({As_Int(n)})) return;
    store_axial_thrusts(n);
}

// The long form of the thrust block: an input mode stands ahead of the count, and some modes put
// further values between the count and the thrusts.
void read_axial_thrust_loading() {
    Clear_Thrust_List();
    if (!Read_Values({As_Int(i_Axial_Thrust_Input_Mode)})) return;
    int n = 0;
    if (!Read_Values({As_Int(n)})) return;
    // Modes 0 and 2 have three values here that are read and dropped. They must still be consumed,
    // or the reads in store_axial_thrusts would start on them instead of on the first thrust.
    if (i_Axial_Thrust_Input_Mode == 0 || i_Axial_Thrust_Input_Mode == 2) {
        double unused = 0;
        for (int i = 1; i <= 3; ++i)
            if (!Read_Values({As_Real(unused)})) return;
    }
    store_axial_thrusts(n);
}

// A table of points (index, first value, second value) after its count line.
void read_point_table(int& count, std::string_view what, std::string_view progress, Curve_Table& first,
                      Curve_Table& second) {
    // The count goes into a local first, so a count that Read_Count refuses leaves the caller's
    // count unchanged.
    int n = 0;
    if (!Read_Count(n, what, Max_Curve_Table_Points)) return;
    // Stored before the test for an empty table, so a count of 0 replaces an earlier run's count.
    // The old table entries are not cleared in that case; only the count tells that they do not
    // apply.
    count = n;
    if (n <= 0) return;
    Out_Line(Message_Stream, progress);
    for (int i = 1; i <= n; ++i)
        if (!Read_Values({Skip_Value(), As_Real(first(i)), As_Real(second(i))})) return;
}

// The helpers return nothing, so i_Error_Code is tested after each of them. The table is checked
// only when it was read without an error; the checks that need the rest of the file wait for
// Finish_Side_Resistance_Checks.
void read_side_resistance() {
    Begin_Side_Resistance_Block();
    if (i_Error_Code > 0) return;
    read_point_table(i_Num_Side_Resistance_Points, "number of side resistance points", "Reading Side Resistance Data",
                     Side_Resistance_Depth, Side_Resistance_Moment);
    if (i_Error_Code > 0) return;
    Check_Side_Resistance_Table();
}

void read_batter_and_slope() {
    Out_Line(Message_Stream, "Reading pile batter and ground slope angles");
    if (!Read_Values({As_Real(GroundSlope)})) return;
    if (!Read_Values({As_Real(PileBatter)})) return;
    // Both angles are entered in degrees and must be in radians before the difference is taken. A
    // slope of 10 and a batter of 4 become 0.17453 and 0.06981, which gives an effective slope of
    // 0.10472, or 6 degrees.
    GroundSlope *= std::numbers::pi / 180.0;
    PileBatter *= std::numbers::pi / 180.0;
    EffectiveSlope = GroundSlope - PileBatter;
}

void read_py_modifiers() {
    int n = 0;
    if (!Read_Count(n, "number of p-y modifier rows", 80)) return;
    i_Num_PY_Modifier_Rows = n;
    // The count is stored in either case, but the rows are read only when the option is on. The
    // OPTIONS block that sets UsePYModifiers therefore has to come before this block.
    if (!b_UsePYModifiers) return;
    Out_Line(Message_Stream, "Reading p-y multiplier data");
    for (int i = 1; i <= n; ++i)
        if (!Read_Values({Skip_Value(), As_Real(XPYMod(i)), As_Real(PMult(i)), As_Real(YMult(i))})) return;
}

void read_py_output_depths() {
    for (int k = 1; k <= 100; ++k) {
        // All 100 records are reset, whatever the count and even when no curves are printed, so no
        // y-values of an earlier run remain. Depth is left alone, because the read below
        // overwrites it for each depth in use.
        PY_Output_Depth_Record& r = PYOutputDepthRec(k);
        r.YValues.fill(0.0);
        r.NumYValues = 0;
        r.Flag = 0;
    }
    int n = i_Num_PY_Output_Depths;
    if (ib_PrintPYCurves > 0) {
        Out_Line(Message_Stream, "Reading p-y output depths and optional y-values data");
        if (!Read_Count(n, "number of depths of printed p-y curves", 100)) return;
        i_Num_PY_Output_Depths = n;
        for (int i = 1; i <= n; ++i) {
            if (!Read_Values({Skip_Value(), As_Real(PYOutputDepthRec(i).Depth)})) return;
            PYOutputDepthRec(i).Flag = 0;
        }
    }
    // Sort the whole records by depth.
    for (int i = 1; i < n; ++i)  // (not n - 1: a count may be the least integer)
        for (int j = i + 1; j <= n; ++j)
            if (PYOutputDepthRec(i).Depth > PYOutputDepthRec(j).Depth) {
                PY_Output_Depth_Record t = PYOutputDepthRec(i);
                PYOutputDepthRec(i) = PYOutputDepthRec(j);
                PYOutputDepthRec(j) = t;
            }
    // Merge depths within 1e-6 of a kept depth.
    for (int i = 1; i <= n; ++i) {
        // After a removal j stays where it is, since the next depth has moved into slot j and must
        // be compared too. Depths 5, 5, 5, 8 become 5, 5, 8 and then 5, 8, with n going from 4 to
        // 2.
        int j = i + 1;
        while (j <= n) {
            if (std::fabs(PYOutputDepthRec(i).Depth - PYOutputDepthRec(j).Depth) < 1e-6) {
                // Moving Depth alone is enough: the reset above left the y-values, their number
                // and the flag the same in every record.
                for (int k = j; k < n; ++k) PYOutputDepthRec(k).Depth = PYOutputDepthRec(k + 1).Depth;
                --n;
            } else {
                ++j;
            }
        }
    }
    i_Num_PY_Output_Depths = n;
}

void read_foundation_stiffness() {
    if (!Read_Values({As_Int(i_KMatrix_Method)})) return;
    int n = 0;
    if (!Read_Count(n, "number of point for K matrix ", 101)) return;
    i_Num_KMatrix_Points = n;
    if (!Read_Values({As_Int(i_KMatrix_Distribution)})) return;
    // The two limits stand in the file only for method 2. With another method they are not read
    // and keep the values they had.
    if (i_KMatrix_Method == 2) {
        if (!Read_Values({As_Real(rd_KMatrix_Max_Deflection)})) return;
        if (!Read_Values({As_Real(rd_KMatrix_Max_Rotation)})) return;
    }
}

void read_pushover() {
    // With the option off, no line of the block is consumed and the block loop takes the next line
    // as a keyword. ComputePushover must therefore be set before this block is reached.
    if (!b_ComputePushover) return;
    if (!Read_Values({As_Int(i_Pushover_Fixity)})) return;
    if (!Read_Values({As_Int(i_Pushover_Input_Type)})) return;
    // Only input types 0 and 1 read a distribution. Without this reset, type 2 would keep the one
    // of an earlier run.
    i_Pushover_Distribution = 0;
    int n = 0;
    if (!Read_Count(n, "number of pushover steps", 101)) return;
    i_Num_Pushover_Steps = n;
    if (i_Pushover_Input_Type == 0 || i_Pushover_Input_Type == 1) {
        if (!Read_Values({As_Real(rd_Pushover_Defl_1)})) return;
        if (!Read_Values({As_Real(rd_Pushover_Defl_2)})) return;
        if (!Read_Values({As_Int(i_Pushover_Distribution)})) return;
    } else if (i_Pushover_Input_Type == 2) {
        for (int i = 1; i <= n; ++i)
            if (!Read_Values({As_Real(Pushover_User_Deflection(i))})) return;
    }
    // The thrust follows for every input type. The result needs no test, because nothing is read
    // after it and the block loop looks at i_Error_Code.
    Read_Values({As_Real(rd_Pushover_Axial_Thrust)});
}

void read_buckling() {
    if (!b_ComputePileBuckling) return;
    if (!Read_Values({As_Int(i_Buckling_BC_Type)})) return;
    int n = 0;
    if (!Read_Count(n, "number of pile buckling steps", Max_Buckling_Trials)) return;
    i_Num_Buckling_Steps = n;
    // Buckling_Head_Values is indexed from 0, unlike the tables of this file that are indexed from
    // 1.
    for (int i = 0; i < 4; ++i)
        if (!Read_Values({As_Real(Buckling_Head_Values[i])})) return;
    if (!Read_Values({As_Real(rd_Buckling_Min_Load)})) return;
    Read_Values({As_Real(rd_Buckling_Max_Load)});
}

// The blocks in the order their keywords are compared.
struct Block_Entry {
    std::string_view keyword;
    // A reader takes no arguments and returns nothing; it reports failure through i_Error_Code,
    // which the block loop tests after each call.
    void (*reader)();
};

// The first matching entry wins. Two keywords may share a reader, as the two p-y modifier blocks
// do, and the lambdas capture nothing so that they convert to plain function pointers.
constexpr Block_Entry Blocks[] = {
    {"TITLE", read_title},
    {"OPTIONS", Read_Options},
    {"SECTIONS", Read_Sections},
    {"AXIAL THRUST LOADS", read_axial_thrust_loads},
    {"AXIAL THRUST LOADING", read_axial_thrust_loading},
    {"SOIL LAYERS", Read_Soil_Layers},
    {"TIP SHEAR",
     [] {
         read_point_table(i_Num_Tip_Shear_Points, "number of tip shear points", "Reading tip shear data", Tip_Shear_Disp,
                          Tip_Shear_Force);
     }},
    {"TIP MOMENT",
     [] {
         read_point_table(i_Num_Tip_Moment_Points, "number of tip moment points", "Reading tip moment data",
                          Tip_Moment_Rotation, Tip_Moment_Value);
     }},
    {"SIDE RESISTANCE", read_side_resistance},
    {"PILE BATTER AND SLOPE", read_batter_and_slope},
    {"GROUPEFF", read_py_modifiers},
    {"LRFD LOADS", Read_LRFD_Loads},
    {"LRFD FACTORS AND CASES", Read_LRFD_Factors},
    {"LOADING", Read_Pile_Head_Loading},
    {"SOIL MOVEMENTS", Read_Soil_Movements},
    {"GROUP EFFECT FACTORS", read_py_modifiers},
    {"DEPTHS OF PRINTED P-Y CURVES", read_py_output_depths},
    {"FOUNDATION STIFFNESS", read_foundation_stiffness},
    {"PILE PUSHOVER ANALYSIS  DATA", read_pushover},
    {"DATA PILE BUCKLING ANALYSIS", read_buckling},
};

}  // namespace

void Read_Input_File() {
    Out_Line(Message_Stream, "Input of data begun");
    Out_End(Message_Stream);
    // Options keep their values between runs, so this one is set back to true here. A file that
    // does not mention it gets true.
    b_UseOpppositeDirectionLoadforBatterandSoilMovement = true;
    Current_Input_Line.clear();
    Current_Input_Block.clear();
    Reset_Options_Set_In_File();
    Reset_Side_Resistance_Checks();

    for (;;) {
        Current_Input_Block.clear();
        if (!Read_Keyword_Line_Checked()) return;
        const Block_Entry* block = nullptr;
        for (const Block_Entry& b : Blocks)
            if (Is_Keyword(b.keyword)) {
                block = &b;
                break;
            }
        if (block) {
            Current_Input_Block = block->keyword;
            block->reader();
            if (i_Error_Code > 0) return;
            continue;
        }
        // END is the only way to the checks below. When no further keyword line can be read, the
        // function returns without running them.
        if (Is_Keyword("END")) break;
        stop_line_out_of_place();
        return;
    }

    Current_Input_Block.clear();
    // Runs after the loop because it judges the file as a whole: which options were set, and
    // whether both LRFD blocks were read.
    Check_Required_Options();
    if (i_Error_Code > 0) return;
    // The print increment used: at least 1 and at most the node count (a
    // larger one prints the same nodes), so the echo shows the value the
    // node table uses and no node index can pass the largest integer.
    if (i_Print_Increment < 1) i_Print_Increment = 1;
    // With 100 increments there are 101 nodes, so an entered 5000 becomes 101. An entered 0 has
    // already become 1.
    if (i_Print_Increment > NumberPileIncrements + 1) i_Print_Increment = NumberPileIncrements + 1;
    Finish_Side_Resistance_Checks();
    if (i_Error_Code > 0) return;
    Build_Axial_Thrust_List();
}

}  // namespace zolva
