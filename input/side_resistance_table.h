// The checks of the SIDE RESISTANCE block as the reader takes it.
#pragma once

namespace zolva {

// Forgets a table waiting for this file's units (start of Read_Input_File).
void Reset_Side_Resistance_Checks();

// At the keyword of a SIDE RESISTANCE block, before its rows replace the
// table in force: the checks of a table read before the units, when they are
// known now, or else the first fault of that table kept for when they are.
void Begin_Side_Resistance_Block();

// After the rows of a SIDE RESISTANCE block are read: converts the depths to
// internal units and checks the rows (input errors 39 and 40), or, before the
// file's Units line, leaves that to Finish_Side_Resistance_Checks.
void Check_Side_Resistance_Table();

// At "END": the conversion and checks of a table that waited for the units.
void Finish_Side_Resistance_Checks();

}  // namespace zolva
