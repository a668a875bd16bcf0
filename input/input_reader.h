// The input file reader: reads the input data file into the model tables and
// converts the stored input to internal units once.
#pragma once

#include <cstdio>

namespace zolva {

// The open input data file (positioned after its marker while the reader runs).
inline std::FILE* Input_File = nullptr;

// Reads every block of the input data file after the marker, up to "END".
void Read_Input_File();

// Converts the stored input to internal units (in and lbs, or m and kN).
void Convert_Input_Units_USCS();
void Convert_Input_Units_SI();

// Block readers that belong to other parts of the reader.
void Read_Sections();       // SECTIONS block
void Read_LRFD_Loads();     // LRFD LOADS block
void Read_LRFD_Factors();   // LRFD FACTORS AND CASES block

// Builds MEI_Thrust_List from the axial loads of the run (after the last block).
void Build_Axial_Thrust_List();
// In an LRFD run, adds to the combinations' thrusts of the list the thrusts
// of the analyses after them (the stiffness cases' thrust, load case 1 of a
// LOADING block or 0, the pushover thrust and the buckling ramp), so that
// each has curves of its own.
void Add_Special_Analysis_Thrusts();

}  // namespace zolva
