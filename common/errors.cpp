// The error code, the error stop and the warning tally with its closing summary.
#include "common/errors.h"

#include <cstdio>

#include "common/output.h"
#include "common/report_helpers.h"

namespace zolva {

namespace {

// Turns error and warning numbers into a stored code, a tally and text on the report and message
// streams. An input or runtime error number gains an offset of 100 or 200 and ends up in
// i_Error_Code, which the closing error line later decodes. Warnings are counted by number within
// a tracked span, and the status and the summary are read from that span. Nothing here halts the
// program: the stop functions return, and callers have to look at i_Error_Code. Clearing must come
// after the status and summary of a run have been taken, since it erases what both read.
constexpr int Max_Warning_Lines = 10;

// One warning's number and its printed lines. Entry 308 fills all ten slots and so has no null
// after its last line; a reader has to stop at the array's end as well as at a null. A longer text
// needs Max_Warning_Lines raised, or the table does not compile.
struct Warning_Text {
    int number;
    const char* lines[Max_Warning_Lines];  // an empty text is a blank line; unused slots are null
};

// The text of every warning that has one, by number.
const Warning_Text Warning_Texts[] = {
    {302, {"", "**** Warning ****", "", "An unreasonable value was input for friction angle has been specified", "for a soil layer defined using the sand criteria. The input value is", "either smaller than 20 degrees or higher than 48 degrees. The input", "data should be checked for correctness.", ""}},
    {303, {"**** Warning ****", "", "An unreasonable value was input for friction angle has been specified for a", "soil layer defined using the API sand criteria. The input value is either", "smaller than 20 degrees or higher than 48 degrees. The input data should", "be checked for correctness.", ""}},
    {305, {"***** Warning *****", "", "Too many values were calculated for moment-curvature.", "This may indicate that the pile is too weak or is under-reinforced, ", "where all reinforcing steel has yielded. Please examine your input ", "data and increase the amount of steel reinforcement if necessary."}},
    {308, {"", "**** Warning ****", "", "This warning is for an input value for uniaxial compressive strength that ", "has been specified for a soil defined using the vuggy limestone criteria.", "The input value is outside of the range of 1,000 to 2,500 psi ", "(6,895 to 17,237 kPa) which were used in actual field tests", "on which this theory is based. Higher or lower values may be applicable", "but the user is warned about the theoretical and testing limitations.", ""}},
    {316, {"***** Warning *****", "", "The input value for k_rm used by the weak rock criteria is smaller than ", "0.00005. This value is outside the recommended range of 0.00005 to 0.0005.", "Please check your input data for accuracy.", ""}},
    {317, {"**** Warning - Possible Input Data Error ****", "", "The input value for k_rm used by the weak rock criteria is greater than ", "0.0005. This value is outside the recommended range of 0.00005 to 0.0005.", "Please check your input data for accuracy.", ""}},
    {330, {"WARNING:  The ratio of rock mass modulus to uniaxial compressive strength ", "          for massive rock appears to be outside the usual range of values. ", ""}},
    {331, {"WARNING:  The ratio of intact rock modulus to uniaxial compressive strength ", "          for massive rock appears to be outside the usual range of values. ", ""}},
    {354, {"**** Warning - Possible Modelling Error ****", "", "The depth of this liquefied sand layer is deeper than the recommended depth ", "limit of 6 meters for using the p-y criteria for liquefied sand.", "Please consult the Zolva Technical Manual for additional background ", "information regarding limitations on the use of the liquefied sand criteria.", ""}},
    {355, {"", "**** Warning - Possible Design Error ****", "", "Maximum moment capacity was reached at maximum compressive strains that are", "smaller than 0.003. This usually indicates that the pile section is under-", "reinforced. The user should carefully examine the moment-curve results to", "determine if additional reinforcement or higher prestressing force is needed", "to achieve the necessary moment capacity.", ""}},
    {356, {"WARNING:  The maximum compression loading specified for the pile buckling ", "          analysis exceeds the structural capacity of the pile. The maximum ", "          compression loading has been reduced to the axial compression ", "          capacity of the pile.", ""}},
    {400, {"", "**** Warning - Failure for One or More LRFD Load Cases ****", "", "This warning message is provided to alert the user that one or more of ", "LRFD load cases has overloaded the moment capacity of the pile."}},
    {5501, {"", "**** Warning - Possible Solution Error 5501 ****", "", "The moment imbalance of the solution of one or more load cases is larger", "than a millionth of the largest moment of the case and than 1 in-lb", "(0.00011298 kN-m). See the equilibrium check printed with the results of", "those load cases.", ""}},
    {5502, {"", "**** Warning - Possible Input Data Error ****", "", "Side resistance moments are included in the analysis, but no pair of nodes", "receives a side-resistance couple: the side-resistance table gives no value", "above zero at the depths of any node pair (its rows lie between two nodes,", "below the pile tip or above the pile head, or its values are zero). The pile", "is analysed without side resistance. Please check the side-resistance table.", ""}},
    {3020, {"**** Warning ****", "", "The input value for friction angle is either smaller than 29 degrees or", "higher than 41 degrees and no value of k has been specified for a soil layer ", "defined using the sand criteria. Program will assume an internal default value, ", "for k, but the friction angle is outside the range of data available. ", "Please check your input data for correctness.", ""}},
    {3030, {"**** Warning ****", "", "The input value for friction angle is either smaller than 29 degrees or", "higher than 41 degrees and no value of k has been specified for a soil layer ", "defined using the API sand criteria. Program will assume an internal default value, ", "for k, but the friction angle is outside the range of data available. ", "Please check your input data for correctness.", ""}},
    {3041, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a soil", "defined using the soft clay criteria. The input value is greater than 1250 psf. ", "Please check your input data for correctness.", ""}},
    {3042, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a soil", "defined using the soft clay criteria. The input value is greater than 59.85 kPa. ", "Please check your input data for correctness.", ""}},
    {3051, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay with free water criteria. The input value is ", "less than 500 psf. Please check your input data for correctness.", ""}},
    {3052, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay with free water criteria. The input value is ", "greater than 8000 psf. Please check your input data for", "correctness.", ""}},
    {3053, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay with free water criteria. The input value is ", "less than 23.94kPa. Please check your input data for correctness.", ""}},
    {3054, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer. ", "defined using the stiff clay with free water criteria. The input value is ", "greater than 383.04 kPa. Please check your input data for correctness.", ""}},
    {3061, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer. ", "defined using the stiff clay without free water criteria. The input value is ", "less than 500 psf. Please check your input data for correctness.", ""}},
    {3062, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria. The input value is ", "greater than 8000 psf. Please check your input data for correctness.", ""}},
    {3063, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria. The input value is ", "less than 23.94 kPa. Please check your input data for correctness.", ""}},
    {3064, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria. The input value is ", "greater than 383.04 kPa. Please check your input data for correctness.", ""}},
    {3071, {"", "**** Warning ****", "", "An unreasonable input value for compressive strength has been specified", "for a soil defined using the weak rock criteria. The input value is less ", "than 100 psi. Please check your input data for correctness.", ""}},
    {3072, {"", "**** Warning ****", "", "An unreasonable input value for unconfined compressive strength has been ", "specified for a soil defined using the weak rock criteria. The input value", "is greater than 500 psi. Please check your input data for correctness.", ""}},
    {3073, {"", "**** Warning ****", "", "An unreasonable input value for unconfined compressive strength has been ", "specified for a soil defined using the weak rock criteria. The input value", "is less than 689.476 kPa. Please check your input data for correctness.", ""}},
    {3074, {"", "**** Warning ****", "", "An unreasonable input value for unconfined compressive strength has been", "specified for a soil defined using the weak rock criteria. The input value", "is greater than 3447.38 kPa. Please check your input data for correctness.", ""}},
    {3261, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria using k.", "The input value is less than 500 psf.", "Please check your input data for correctness.", ""}},
    {3262, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria using k.", "The input value is greater than 8,000 psf.", "Please check your input data for correctness.", ""}},
    {3263, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria using k.", "The input value is less than 23.94 kPa.", "Please check your input data for correctness.", ""}},
    {3264, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria using k.", "The input value is greater than 383.04 kPa.", "Please check your input data for correctness.", ""}},
};

// Looks the number up by a linear scan, because the table is not in ascending order (5501 and 5502
// stand before 3020). A number without an entry gives null, which the caller must test; with a
// duplicate number the earlier entry would win.
const Warning_Text* find_warning_text(int number) {
    // Taken by reference so that the address returned is that of the table entry, which lives as
    // long as the program, and not that of a loop copy.
    for (const auto& w : Warning_Texts)
        if (w.number == number) return &w;
    return nullptr;
}

// Builds a three-letter prefix and five digits, so id needs room for nine characters with the
// closing null. A negative n becomes 0 and a larger one keeps its last five digits: 25 with "INP"
// gives "INP00025", and 123456 would give "INP23456".
void make_identifier(char* id, const char* prefix, int n) {
    std::snprintf(id, 9, "%s%05d", prefix, n < 0 ? 0 : n % 100000);
}

}  // namespace

// Stores the code and, for codes 1 to 199, first writes the identifier to the report. Codes from
// 200 up, which the runtime stops use, write nothing here; their text comes from
// Write_Error_End_Line. A later call replaces the code of an earlier one.
void Set_Error_Stop(std::string_view id, int code) {
    if (code >= 1 && code <= 199) {
        Out_End(Report_Stream);
        Out_End(Report_Stream);
        Out_A(Report_Stream, "Zolva ended prematurely due to input error number ");
        Out_A(Report_Stream, id);
        Out_End(Report_Stream);
        // 125 is the code that Stop_Input_Error(25) passes, hence the "No. 25" in the text.
        if (code == 125) {
            Out_End(Report_Stream);
            Out_Line(Report_Stream, "**** Input Data Error No. 25 ****");
            Out_End(Report_Stream);
            Out_Line(Report_Stream, "Length of input file is 0 bytes. No analysis can be performed.");
        }
    }
    // Reached for every code, also for those that wrote nothing, so the stored code does not
    // depend on the report output.
    i_Error_Code = code;
}

// Decodes i_Error_Code back to the number given to the stop function and writes it to both
// streams. It does nothing outside 100 to 299, so it can be called after a run without an error,
// when the code is 0.
void Write_Error_End_Line() {
    if (i_Error_Code < 100 || i_Error_Code > 299) return;
    // The hundreds digit tells the kind: 100 to 199 is an input error, 200 to 299 a runtime error.
    const bool input = i_Error_Code < 200;
    for (Output_Stream* s : {&Message_Stream, &Report_Stream}) {
        Out_End(*s);
        Out_A(*s, input ? "The analysis ended due to input error No. " : "The analysis ended due to runtime error No. ");
        // Takes off the offset added by the stop functions: 125 prints as input error No. 25, and
        // 203 as runtime error No. 3.
        Out_I(*s, i_Error_Code - (input ? 100 : 200), 0);
        Out_A(*s, ".");
        Out_End(*s);
        Out_End(*s);
    }
}

namespace {
// The numbers of the warnings recorded since the last clear lie in
// First_Recorded..Last_Recorded (empty when first > last): the tally is
// cleared and scanned there only, not over all 10000 numbers.
int First_Recorded = 10001;
// Starting below First_Recorded makes the span empty without a separate flag: the loops over it do
// not run, and the first recorded number replaces both ends by plain comparison.
int Last_Recorded = 0;
}  // namespace

// Counts one report of a warning; the sign is dropped, so -3041 and 3041 share a count. It also
// widens the span, which the other tally functions rely on: a count set without passing through
// here could lie outside it and be missed by them.
void Record_Warning(int number) {
    int k = number < 0 ? -number : number;
    if (k < 1 || k > 10000) return;  // outside the tally: nothing to count
    // The count stays at 10000 once it gets there, so the summary shows 10000 for any larger
    // number of reports.
    if (Warning_Count(k) < 10000) Warning_Count(k) += 1;
    // The two tests are independent because the first number must set both ends: 3041 gives
    // 3041..3041, and a following 302 moves the lower end alone, to 302..3041.
    if (k < First_Recorded) First_Recorded = k;
    if (k > Last_Recorded) Last_Recorded = k;
}

// Resets the counts and the printed flags, so the full texts can appear again in the next summary.
// Numbers inside the span that were not recorded are reset too, which changes nothing in their
// counts.
void Clear_Warnings() {
    for (int n = First_Recorded; n <= Last_Recorded; ++n) {
        Warning_Count(n) = 0;
        b_Warning_Printed(n) = false;
    }
    // The span is emptied after the loop, since the loop needs the old ends to find the counts to
    // reset.
    First_Recorded = 10001;
    Last_Recorded = 0;
}

// Condenses the tally into one value: 0 for no warnings, the negated number when a single kind was
// recorded, however often, and -300 for several kinds. Three reports of 302 give -302; one of 302
// and one of 3041 give -300.
int Warning_Status() {
    int kinds = 0, last = 0;
    for (int n = First_Recorded; n <= Last_Recorded; ++n)
        if (Warning_Count(n) != 0) { ++kinds; last = n; }
    if (kinds == 0) return 0;
    if (kinds == 1) return -last;
    return -300;
}

// Lists the recorded warnings in ascending number. The title is written even when there are none.
// A second call without a clear repeats the counts but not the texts.
void Write_Warning_Summary() {
    Write_Section_Title("Summary of Warning Messages");
    for (int n = First_Recorded; n <= Last_Recorded; ++n) {
        // The span can hold gaps: with 302 and 3041 recorded, the numbers between them have a zero
        // count.
        if (Warning_Count(n) == 0) continue;
        Out_A(Report_Stream, "The following warning was reported ");
        Out_I(Report_Stream, Warning_Count(n), 0);
        Out_A(Report_Stream, " times");
        Out_End(Report_Stream);
        Out_End(Report_Stream);
        const Warning_Text* w = find_warning_text(n);
        // A number without a text still gets its count line above, and a text already marked as
        // printed is not repeated.
        if (w && !b_Warning_Printed(n)) {
            for (const char* line : w->lines) {
                // Null marks the unused slots; an empty text is not null and goes on to be written
                // as a blank line.
                if (!line) break;
                Out_Line(Report_Stream, line);
            }
        }
        // Set after the test above, and for numbers without a text as well; it holds until
        // Clear_Warnings.
        b_Warning_Printed(n) = true;
    }
}

// Writes each line to the chosen streams in the order given. The flags are independent: both set
// writes the text twice, once per stream, and neither set writes nothing. The error code is left
// alone, so a stop needs its own call.
void Write_Error_Text(std::initializer_list<std::string_view> lines, bool to_report, bool to_message) {
    for (std::string_view line : lines) {
        if (to_report) Out_Line(Report_Stream, line);
        if (to_message) Out_Line(Message_Stream, line);
    }
}

// Keep n within 0 to 99: the code 100 + n is read back by its range, and from 100 on it would fall
// among the runtime errors.
void Stop_Input_Error(int n) {
    char id[9];
    make_identifier(id, "INP", n);
    // The view covers the eight characters without the closing null and points into the local
    // buffer, so it is valid only until this function returns.
    Set_Error_Stop(std::string_view(id, 8), 100 + n);
}

// The runtime counterpart, with codes from 200. For n from 0 up, Set_Error_Stop only stores the
// code, so the identifier does not reach the report; n above 99 would also get no closing line.
void Stop_Runtime_Error(int n) {
    char id[9];
    make_identifier(id, "RUN", n);
    Set_Error_Stop(std::string_view(id, 8), 200 + n);
}

// Returns a pointer into Error_Table, which the caller does not own, or null for a code that is
// not listed. The first match wins, so the table needs no particular order.
const Error_Table_Entry* Find_Error(int code) {
    for (int i = 0; i < Error_Table_Length; ++i)
        if (Error_Table[i].code == code) return &Error_Table[i];
    return nullptr;
}

}  // namespace zolva
