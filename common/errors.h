// The run's error code, the numbered errors and the warning tally.
//
// A routine that detects an error writes its own numbered text, records the
// code through Set_Error_Stop (or stores it directly where noted) and
// returns; every caller tests i_Error_Code after a call that can fail and
// returns at once when it is above 0. Warnings never stop a run: they are
// counted by number and summarised once at the end of the report.
#pragma once

#include <initializer_list>
#include <string_view>

#include "common/model/run_state.h"

namespace zolva {

// Stores code in i_Error_Code; for codes 1..199 writes the "ended prematurely"
// line (and for 125 the empty-input-file block) to the report.
void Set_Error_Stop(std::string_view id, int code);

// Adds one occurrence of warning |number| (callers pass the number negated).
// Numbers outside 1..10000 are ignored.
void Record_Warning(int number);

// The closing summary of the warnings counted, in ascending number.
void Write_Warning_Summary();

// The warning status of the run: 0 none, -n exactly one kind (n), -300 several.
int Warning_Status();

// Clears the warning counts and the printed-text flags.
void Clear_Warnings();

// Writes each text as one line to the report and/or the run-message file;
// an empty text is a blank line.
void Write_Error_Text(std::initializer_list<std::string_view> lines, bool to_report, bool to_message);

// For an input or runtime error code (100..299), the line "The analysis ended
// due to input (runtime) error No. n." to the run-message file, then to the report.
void Write_Error_End_Line();

// Set_Error_Stop with the identifier "INP" + five digits of n and code 100 + n.
void Stop_Input_Error(int n);
// Set_Error_Stop with the identifier "RUN" + five digits of n and code 200 + n.
void Stop_Runtime_Error(int n);

// One entry of the error table: every numbered error the engine raises.
struct Error_Table_Entry {
    int code;                 // 100 + n input error n, 200 + n runtime error n
    const char* identifier;   // "INP000nn" / "RUN000nn"
    const char* raised_by;    // routine (or input block) that raises it
};
// The table and its length (engine/error_table.cpp).
extern const Error_Table_Entry Error_Table[];
extern const int Error_Table_Length;
// The entry of a code, or null.
const Error_Table_Entry* Find_Error(int code);

}  // namespace zolva
