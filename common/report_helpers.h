// The report helpers every writer of the engine builds its lines from. All
// write to the report stream; "open" means the line is left open for the next
// write.
#pragma once

#include <string_view>

namespace zolva {

// x in exactly w columns (w >= 9), open: one blank and the value in w-1
// columns, in a fixed or exponent (0.ddd E) form chosen by magnitude; a value
// that would not fit its fixed form (a negative value rounding to -1000 in
// the decimals form) is written without decimals, or in the exponent form.
// A value that is not a number prints "  Not-a-Number" cut or justified to w
// (noted, as an infinity is, as a value that is not finite).
void Write_Real_Auto(double x, int w);
void Write_Integer_Width(int n, int& w);               // n in Iw, open; w outside 1..16 becomes 10
void Write_End_Of_Line();                              // ends the open line (empty line when none)
void Write_Text_Line(std::string_view text);           // text (A), ends the line
void Write_Units_End_Line(std::string_view label);     // blank + trimmed label, ends the line
void Write_Text10(std::string_view text10);            // A10, open (a shorter text is blank-padded on the right)
void Write_Centered_Text10(std::string_view text10, int w);  // centred in w (10..20) columns, open
void Write_Spaces(int n);                              // n blanks, open
void Write_Soil_Type_Header1(int n);                   // first heading line of soil model n, A19, open
void Write_Soil_Type_Header2(int n);                   // second heading line of soil model n, A19, open
void Write_Section_Title(std::string_view title);      // blank, rule, centred title, rule, blank
void Write_Wrapped_Text(std::string_view text);        // a text of up to 256 characters in 80-column lines
void Set_Unit_Labels(int code);                        // fills Unit_Labels: 1 US customary, 2 SI

}  // namespace zolva
