// Reading the input data file: keyword lines and free-format data lines.
//
// A keyword line is read as 256 characters (cut or blank-padded) and matches
// a keyword only when it holds exactly the keyword followed by blanks.
// A data read starts on a new line and takes its values in order, separated
// by blanks or a comma; when a line holds fewer values than asked for, the
// read goes on with the next line; what a line holds beyond them is ignored.
// Reals may be integers, fixed form or with an E or D exponent.
#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/model/fixed_array.h"

namespace zolva {

// One value of a data read.
struct Data_Target {
    enum Kind { Integer, Real, Skip, Text } kind;
    void* target;   // int*, double*, char* (Text: blank-padded field of `length`)
    int length;     // Text only
};
inline Data_Target As_Int(int& v) { return {Data_Target::Integer, &v, 0}; }
inline Data_Target As_Real(double& v) { return {Data_Target::Real, &v, 0}; }
inline Data_Target Skip_Value() { return {Data_Target::Skip, nullptr, 0}; }
template <int N>
inline Data_Target As_Text(FString<N>& v) { return {Data_Target::Text, v.s, N}; }

// The line last read as a keyword or text line.
inline FString<256> Current_Input_Line;
// Number of the line last read from the input data file (1 = the marker line).
inline int Input_Line_Number = 0;

// Reads the next line into Current_Input_Line; false at the end of the file.
bool Read_Keyword_Line();
// The current line holds exactly `keyword` followed by blanks only.
bool Is_Keyword(std::string_view keyword);
// Reads the next line as text into `line` (cut or blank-padded); false at the end of the file.
bool Read_Text_Line(FString<256>& line);
// One free-format data read; false on a value that cannot be read or the end of the file.
bool Read_Data(std::initializer_list<Data_Target> targets);

}  // namespace zolva
