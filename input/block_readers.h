// The block readers of the input data file that Read_Input_File dispatches
// to, and the bookkeeping of the options this file sets.
#pragma once

namespace zolva {

void Read_Options();             // OPTIONS ... END OPTIONS
void Read_Soil_Layers();         // SOIL LAYERS
void Read_Pile_Head_Loading();   // LOADING
void Read_Soil_Movements();      // SOIL MOVEMENTS

// Forgets which options the file being read has set (start of Read_Input_File).
void Reset_Options_Set_In_File();
// The Units line has been read in this file.
bool Units_Set_In_File();
// After "END": input error 36 when a required option was not set by this file,
// and the range check of a convergence tolerance read before the Units line.
void Check_Required_Options();
// Input error 47 for an LRFD run with one soil-movement profile per load case
// (the LRFD combinations have no profiles of their own); false when raised.
bool LRFD_Soil_Movement_Usable();

}  // namespace zolva
