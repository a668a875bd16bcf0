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

}  // namespace zolva
