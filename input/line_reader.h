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

#include "common/model/fixed_array.h"

namespace zolva {

// One value of a data read.
struct Data_Target {
    enum Kind { Integer, Real, Skip, Text } kind;
    void* target;   // int*, double*, char* (Text: blank-padded field of `length`)
    int length;     // Text only
};
inline Data_Target As_Int(int& v) { return {Data_Target::Integer, &v, 0}; }
inline Data_Target As_Real(double& v) { return {Data_Target::Real, &v, 0}; }
// The leading index field of a data line: checked to be an integer, not stored.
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
// One free-format data read; false on a value that cannot be read (an integer
// with a point or exponent, text where a number is due, nothing between two
// commas) or at the end of the file (b_Input_Read_Hit_End below tells which).
// A text value ends at a blank or comma, or is enclosed in quotes.
bool Read_Data(std::initializer_list<Data_Target> targets);

}  // namespace zolva

namespace zolva {

// ---- Checked reads: each ends the run with a numbered input error -------------------
// (Input error 34 when the file ends, 35 when a value is not of the kind asked
// for) and returns false; the caller returns at once.

// Reads the next keyword line; input error 34 at the end of the file.
bool Read_Keyword_Line_Checked();
// Reads the next line as text; input error 34 at the end of the file.
bool Read_Text_Line_Checked(FString<256>& line);
// One free-format data read; input error 34 or 35 on failure.
bool Read_Values(std::initializer_list<Data_Target> targets);

// What the last failed Read_Data met: the end of the file, or a value it could not read.
inline bool b_Input_Read_Hit_End = false;
// The data line on which the last Read_Data stopped (for error messages).
inline FString<256> Last_Data_Line;
// The block whose lines are being read (named in the message of input error 34).
inline FString<64> Current_Input_Block;

// ---- Numbered input error texts ----------------------------------------------------------
// A message line composed from texts and numbers (numbers through the output
// layer's field formats).
struct Input_Message_Line {
    char text[512];
    int length = 0;
};
void Message_Add(Input_Message_Line& m, std::string_view text);
void Message_Add_Int(Input_Message_Line& m, long long v);        // I0
void Message_Add_Real(Input_Message_Line& m, double v, int d);   // F0.d (ES12.4E3 where F0.d cannot hold v)
inline std::string_view Message_View(const Input_Message_Line& m) { return std::string_view(m.text, std::size_t(m.length)); }

// Writes "**** Input Data Error No. n ****", a blank line, the problem line(s),
// the solution line and a blank line to the report and then to the run-message
// file, and stops the run with input error n ("INP000nn", code 100 + n).
void Stop_Numbered_Input_Error(int n, std::initializer_list<std::string_view> problem, std::string_view solution);

// Input error 37: a count above the size of its table. `what` names the count
// ("number of soil layers"); nothing has been stored past the table.
void Stop_Count_Error(std::string_view what, int count, int maximum);

// Reads a count line into n; false (error stop) when it cannot be read or when
// the count exceeds `maximum`, which ends in Stop_Count_Error.
bool Read_Count(int& n, std::string_view what, int maximum);

}  // namespace zolva
