// The reading helpers that the files of the pile sections reader share: the
// SECTIONS block (read_sections.cpp, whose entry Read_Sections is declared in
// input/input_reader.h), its material and reinforcement sub-blocks
// (input/read_section_subblocks.h) and the elastic sections
// (input/read_elastic_sections.h). They work on the section being read,
// Pile_Section(i_Cur_Section).
#pragma once

#include <string_view>

#include "common/errors.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/output.h"
#include "input/line_reader.h"

namespace zolva {

// ---- Reading helpers shared by the section reader's files ----------------------------
// Each helper returns false after it has raised an input error; the caller
// then returns at once.
namespace section_reading {

inline bool Is_SI_Run() { return iunits == i_SI; }
// A cross-section length entered in mm is kept in m; inches stay inches.
inline double SI_Length(double v) { return Is_SI_Run() ? v / 1000.0 : v; }
inline double SI_Area(double v) { return Is_SI_Run() ? v / 1.0e6 : v; }
inline double SI_Modulus3(double v) { return Is_SI_Run() ? v / 1.0e9 : v; }
inline double SI_Inertia(double v) { return Is_SI_Run() ? v / 1.0e12 : v; }

inline Pile_Section_Record& Current_Section() { return Pile_Section(i_Cur_Section); }

// One line of text to both the report and the run-message file.
inline void Write_Both(std::string_view text) {
    Out_Line(Report_Stream, text);
    Out_Line(Message_Stream, text);
}
// "text" I0 "tail" to both files.
inline void Write_Both_Int(std::string_view text, long long v, std::string_view tail) {
    for (Output_Stream* s : {&Report_Stream, &Message_Stream}) {
        Out_A(*s, text);
        Out_I(*s, v, 0);
        Out_A(*s, tail);
        Out_End(*s);
    }
}
// Progress line of the run-message file: text followed by the section number.
inline void Write_Progress(std::string_view text) {
    Out_A(Message_Stream, text);
    Out_I(Message_Stream, i_Cur_Section, 0);
    Out_End(Message_Stream);
}

// Heading of a numbered input error of the section reader, to both files.
inline void Write_Input_Data_Error_Heading(int n) {
    Write_Both("");
    Write_Both_Int("**** Input Data Error No. ", n, " ****");
    Write_Both("");
}

// The closing lines of section input error n (its solution and a blank line,
// to both files), then the stop.
inline void Stop_With_Solution(int n, std::string_view solution) {
    Write_Both(solution);
    Write_Both("");
    Stop_Input_Error(n);
}

// The lines of Input Error No. 99 that show the offending line (the current
// keyword line), to the report and/or the run-message file.
inline void Write_Input_Error_99_With_Line(bool to_report, bool to_message) {
    Write_Error_Text({"", "", "***** Input Error No. 99 *****", "",
                      "The following line is unrecognized or is out-of-order", "",
                      Current_Input_Line.view(), "", ""},
                     to_report, to_message);
}

// A data line that cannot be read (a value that is not a number, or the end
// of the file inside the block): Input Error No. 99 naming the section.
inline void Stop_Unreadable_Section_Line() {
    if (i_Error_Code > 0) return;  // the line reader has already reported it
    Write_Error_Text({"", "", "***** Input Error No. 99 *****", "",
                      "The input line was unrecognized or is out-of-order"},
                     true, true);
    Write_Both_Int("Problem:  A data line of pile section ", i_Cur_Section,
                   " could not be read as numbers, or the input file ended inside the SECTIONS block.");
    Stop_With_Solution(99, "Solution: Check the lines of this section against the input format of its section type.");
}

inline bool Read_Int(int& v) {
    if (Read_Data({As_Int(v)})) return true;
    Stop_Unreadable_Section_Line();
    return false;
}
inline bool Read_Real(double& v) {
    if (Read_Data({As_Real(v)})) return true;
    Stop_Unreadable_Section_Line();
    return false;
}
// A cross-section length (mm in SI input, stored in m).
inline bool Read_Length(double& v) {
    if (!Read_Real(v)) return false;
    v = SI_Length(v);
    return true;
}
inline bool Read_Area(double& v) {
    if (!Read_Real(v)) return false;
    v = SI_Area(v);
    return true;
}
inline bool Read_Keyword() {
    if (Read_Keyword_Line()) return true;
    Stop_Unreadable_Section_Line();
    return false;
}
inline bool Read_Text(FString<256>& line) {
    if (Read_Text_Line(line)) return true;
    Stop_Unreadable_Section_Line();
    return false;
}

// "Problem:  Pile section i has <count> <what><against><bound>." to both
// files: a count of the section data and the bound it passes.
inline void Write_Section_Count_Problem(long long count, std::string_view what, std::string_view against,
                                        long long bound) {
    for (Output_Stream* s : {&Report_Stream, &Message_Stream}) {
        Out_A(*s, "Problem:  Pile section ");
        Out_I(*s, i_Cur_Section, 0);
        Out_A(*s, " has ");
        Out_I(*s, count, 0);
        Out_A(*s, " ");
        Out_A(*s, what);
        Out_A(*s, against);
        Out_I(*s, bound, 0);
        Out_A(*s, ".");
        Out_End(*s);
    }
}

// A count larger than the table that receives it (input error 64).
inline void Stop_Count_Past_Table(std::string_view what, long long count, int limit) {
    Write_Input_Data_Error_Heading(64);
    Write_Section_Count_Problem(count, what, ", more than the maximum of ", limit);
    Stop_With_Solution(64, "Solution: Reduce the count in the section data.");
}

}  // namespace section_reading

}  // namespace zolva
