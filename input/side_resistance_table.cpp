// The side-resistance table as the reader takes it: its depths to internal
// units and its rows in order, a value below zero (input error 39) or a depth
// above the row before it (input error 40) refused before any analysis. The
// depths of a table read before this file's Units line wait for "END", when
// the units are known.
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

// Side-resistance depths read before this file's Units line: converted at
// "END", once the units are known.
bool Side_Resistance_Depths_Pending = false;

// A depth of the side-resistance table (internal units) in the unit it was
// entered in (feet or meters).
double entered_depth(int row) { return iunits == i_USCS ? Side_Resistance_Depth(row) / 12.0 : Side_Resistance_Depth(row); }

// Whether a number's text shows a digit other than 0.
bool shows_nonzero_digit(const char* text, int n) {
    for (int i = 0; i < n; ++i)
        if (text[i] >= '1' && text[i] <= '9') return true;
    return false;
}

// The decimals (4 to 12) that show the depths of two rows apart: a fall of
// a few millionths of an inch must not read as two equal depths.
int decimals_apart(int row_a, int row_b) {
    int d = 4;
    for (; d < 12; ++d) {
        char a[96], b[96];
        const int na = Format_F0_Or_ES(a, entered_depth(row_a), d, Report_Stream.mark);
        const int nb = Format_F0_Or_ES(b, entered_depth(row_b), d, Report_Stream.mark);
        if (std::string_view(a, std::size_t(na)) != std::string_view(b, std::size_t(nb))) break;
    }
    return d;
}

// A depth of the table as entered, with its unit, to d decimals.
void add_side_resistance_depth(Input_Message_Line& m, int row, int d) {
    Message_Add_Real(m, entered_depth(row), d);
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
void stop_negative_side_resistance(int row) {
    Input_Message_Line m;
    Message_Add(m, "Problem:  The side resistance in row ");
    Message_Add_Int(m, row);
    Message_Add(m, " of the SIDE RESISTANCE block is ");
    add_value_below_zero(m, Side_Resistance_Moment(row));
    Message_Add(m, iunits == i_USCS ? " psi" : " kPa");
    Message_Add(m, ", below zero.");
    Stop_Numbered_Input_Error(39,
                              {Message_View(m), "          A side resistance resists the rotation of the pile up to "
                                                "its value; a value below zero has no meaning."},
                              "Solution: Enter a side resistance of zero or more in every row (zero where the pile has "
                              "none).");
}

// Input error 40: a depth above the depth of the row before it.
void stop_falling_side_resistance_depth(int row) {
    Input_Message_Line m;
    Message_Add(m, "Problem:  The depth of row ");
    Message_Add_Int(m, row);
    Message_Add(m, " of the SIDE RESISTANCE block, ");
    const int d = decimals_apart(row, row - 1);
    add_side_resistance_depth(m, row, d);
    Message_Add(m, ", lies above the depth of row ");
    Message_Add_Int(m, row - 1);
    Message_Add(m, ", ");
    add_side_resistance_depth(m, row - 1, d);
    Message_Add(m, ".");
    Stop_Numbered_Input_Error(40,
                              {Message_View(m), "          The depths of the table must not fall from one row to the "
                                                "next (two rows at one depth form a step)."},
                              "Solution: Enter the rows of the side-resistance table in the order of increasing depth.");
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
    for (int i = 1; i <= n; ++i) {
        if (Side_Resistance_Moment(i) < 0.0) {
            stop_negative_side_resistance(i);
            return;
        }
        if (i > 1 && Side_Resistance_Depth(i) < Side_Resistance_Depth(i - 1) - Depth_Tolerance()) {
            stop_falling_side_resistance_depth(i);
            return;
        }
    }
}

}  // namespace

void Reset_Side_Resistance_Checks() { Side_Resistance_Depths_Pending = false; }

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

void Finish_Side_Resistance_Checks() {
    if (!Side_Resistance_Depths_Pending) return;
    Side_Resistance_Depths_Pending = false;
    finish_side_resistance_table();
}

}  // namespace zolva
