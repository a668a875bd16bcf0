// The side-resistance table as the reader takes it: its depths to internal
// units and its rows in order, a value below zero (input error 39) or a depth
// above the row before it (input error 40) refused before any analysis.
//
// Every SIDE RESISTANCE block of a file is checked, wherever it stands: a
// block read after this file's Units line at once; one read before it when
// the units are known (at the next SIDE RESISTANCE block after the Units
// line, or at "END"). A block that a later one replaces before the units are
// known leaves its first fault under either unit system, to be reported once
// the units are known, so that a file ends with one status whatever the place
// of its blocks.
#include "input/side_resistance_table.h"

#include <string_view>

#include "common/model/measures.h"
#include "common/model/run_state.h"
#include "common/model/soil_tables.h"
#include "common/output.h"
#include "input/block_readers.h"
#include "input/line_reader.h"

namespace zolva {

namespace {

// The table in force was read before this file's Units line: its depths are
// converted and its rows checked once the units are known.
bool Side_Resistance_Depths_Pending = false;

// The first fault of a table: input error 39 (the row and its value) or 40
// (the row, its depth and the depth of the row before, in internal units).
struct Side_Table_Fault {
    int error = 0;  // 0: none
    int row = 0;
    double value = 0, depth = 0, depth_before = 0;
};

// The first fault of the replaced blocks read before the units were known,
// as US customary (0) and as SI (1) units would find it.
Side_Table_Fault Replaced_Block_Fault[2];

// The first fault of the table as it stands, its depths multiplied by
// `to_internal` (12 for feet not yet converted, else 1) and compared within
// `tolerance` (two rows at one depth form a step).
Side_Table_Fault first_fault(double to_internal, double tolerance) {
    const int n = i_Num_Side_Resistance_Points;
    for (int i = 1; i <= n; ++i) {
        if (Side_Resistance_Moment(i) < 0.0) return {39, i, Side_Resistance_Moment(i), 0, 0};
        if (i > 1) {
            const double depth = Side_Resistance_Depth(i) * to_internal;
            const double before = Side_Resistance_Depth(i - 1) * to_internal;
            if (depth < before - tolerance) return {40, i, 0, depth, before};
        }
    }
    return {};
}

// A depth (internal units) in the unit it was entered in (feet or meters).
double entered_depth(double depth) { return iunits == i_USCS ? depth / 12.0 : depth; }

// Whether a number's text shows a digit other than 0.
bool shows_nonzero_digit(const char* text, int n) {
    for (int i = 0; i < n; ++i)
        if (text[i] >= '1' && text[i] <= '9') return true;
    return false;
}

// The decimals (4 to 12) that show two depths (internal units) apart: a fall
// of a few millionths of an inch must not read as two equal depths.
int decimals_apart(double depth_a, double depth_b) {
    int d = 4;
    for (; d < 12; ++d) {
        char a[96], b[96];
        const int na = Format_F0_Or_ES(a, entered_depth(depth_a), d, Report_Stream.mark);
        const int nb = Format_F0_Or_ES(b, entered_depth(depth_b), d, Report_Stream.mark);
        if (std::string_view(a, std::size_t(na)) != std::string_view(b, std::size_t(nb))) break;
    }
    return d;
}

// A depth of the table as entered, with its unit, to d decimals.
void add_side_resistance_depth(Input_Message_Line& m, double depth, int d) {
    Message_Add_Real(m, entered_depth(depth), d);
    Message_Add(m, iunits == i_USCS ? " ft" : " m");
}

// A side resistance below zero as F0.4, or, where four decimals would show
// no digit but 0 (-1e-9 psi would read "-.0000"), in ES12.4E3 form without
// its leading blanks.
void add_value_below_zero(Input_Message_Line& m, double v) {
    char text[96];
    int n = Format_F0_Or_ES(text, v, 4, Report_Stream.mark);
    int lead = 0;
    if (!shows_nonzero_digit(text, n)) {
        n = Format_ES(text, v, 12, 4, Report_Stream.mark, 3);
        while (lead < n && text[lead] == ' ') ++lead;
    }
    Message_Add(m, std::string_view(text + lead, std::size_t(n - lead)));
}

// Input error 39: a side resistance below zero.
void stop_negative_side_resistance(const Side_Table_Fault& f) {
    Input_Message_Line m;
    Message_Add(m, "Problem:  The side resistance in row ");
    Message_Add_Int(m, f.row);
    Message_Add(m, " of the SIDE RESISTANCE block is ");
    add_value_below_zero(m, f.value);
    Message_Add(m, iunits == i_USCS ? " psi" : " kPa");
    Message_Add(m, ", below zero.");
    Stop_Numbered_Input_Error(39,
                              {Message_View(m), "          A side resistance resists the rotation of the pile up to "
                                                "its value; a value below zero has no meaning."},
                              "Solution: Enter a side resistance of zero or more in every row (zero where the pile has "
                              "none).");
}

// Input error 40: a depth above the depth of the row before it.
void stop_falling_side_resistance_depth(const Side_Table_Fault& f) {
    Input_Message_Line m;
    Message_Add(m, "Problem:  The depth of row ");
    Message_Add_Int(m, f.row);
    Message_Add(m, " of the SIDE RESISTANCE block, ");
    const int d = decimals_apart(f.depth, f.depth_before);
    add_side_resistance_depth(m, f.depth, d);
    Message_Add(m, ", lies above the depth of row ");
    Message_Add_Int(m, f.row - 1);
    Message_Add(m, ", ");
    add_side_resistance_depth(m, f.depth_before, d);
    Message_Add(m, ".");
    Stop_Numbered_Input_Error(40,
                              {Message_View(m), "          The depths of the table must not fall from one row to the "
                                                "next (two rows at one depth form a step)."},
                              "Solution: Enter the rows of the side-resistance table in the order of increasing depth.");
}

void stop_on_fault(const Side_Table_Fault& f) {
    if (f.error == 39) stop_negative_side_resistance(f);
    else if (f.error == 40) stop_falling_side_resistance_depth(f);
}

// The side-resistance depths to internal units (feet to inches in US
// customary runs), then the rows in order: a value below zero ends the read
// with input error 39, a depth above the row before it (beyond the depth
// tolerance: two rows at one depth form a step) with input error 40. Either
// table would give couples that mean nothing, or none at all.
void finish_side_resistance_table() {
    const int n = i_Num_Side_Resistance_Points;
    if (iunits == i_USCS)
        for (int i = 1; i <= n; ++i) Side_Resistance_Depth(i) *= 12.0;
    stop_on_fault(first_fault(1.0, Depth_Tolerance()));
}

// Once the units are known: the fault of a replaced block read before them,
// else the checks of the table in force when it waited for them.
void check_blocks_read_before_the_units() {
    const Side_Table_Fault& replaced = Replaced_Block_Fault[iunits == i_USCS ? 0 : 1];
    if (replaced.error != 0) {
        stop_on_fault(replaced);
        return;
    }
    if (!Side_Resistance_Depths_Pending) return;
    Side_Resistance_Depths_Pending = false;
    finish_side_resistance_table();
}

}  // namespace

void Reset_Side_Resistance_Checks() {
    Side_Resistance_Depths_Pending = false;
    Replaced_Block_Fault[0] = Replaced_Block_Fault[1] = {};
}

void Begin_Side_Resistance_Block() {
    if (Units_Set_In_File()) {
        check_blocks_read_before_the_units();
        return;
    }
    if (!Side_Resistance_Depths_Pending) return;
    // The table in force is about to be replaced while the units are not
    // known: its first fault under either unit system is kept.
    Side_Resistance_Depths_Pending = false;
    const Side_Table_Fault as_feet = first_fault(12.0, Depth_Tolerance_Of(i_USCS));
    const Side_Table_Fault as_meters = first_fault(1.0, Depth_Tolerance_Of(i_SI));
    if (Replaced_Block_Fault[0].error == 0) Replaced_Block_Fault[0] = as_feet;
    if (Replaced_Block_Fault[1].error == 0) Replaced_Block_Fault[1] = as_meters;
}

void Check_Side_Resistance_Table() {
    if (i_Num_Side_Resistance_Points <= 0) return;
    if (!Units_Set_In_File()) {
        // The unit system of this file is not known yet.
        Side_Resistance_Depths_Pending = true;
        return;
    }
    Side_Resistance_Depths_Pending = false;
    finish_side_resistance_table();
}

void Finish_Side_Resistance_Checks() { check_blocks_read_before_the_units(); }

}  // namespace zolva
