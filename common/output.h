// The one output layer: three text streams (report, plot file, run-message
// file) and Fortran-style edit descriptors.
//
// Every number the engine prints goes through the Format_* routines below
// (Iw, Iw.m, I0, Fw.d, F0.d, Ew.d, Ew.dEe, ESw.d, Aw, Tn, nX), which give the
// texts gfortran gives: rounding to nearest on the exact binary value (ties to
// even), a minus sign whenever the sign bit is set ("-0.00"), the "0" before
// the decimal mark dropped when the field is one column short (".50",
// "-.1000E+01"; F0.d never writes it), three-digit exponents without the "E"
// (" 0.1000+101"), "NaN", "Inf"/"Infinity", "-Inf"/"-Infinity" right-justified,
// and asterisks over the whole field when a value does not fit.
//
// A stream keeps one line open: each Out_* call continues it, so a write that
// is "left open" is continued by the next write, and Out_End ends it. Tn moves
// to column n of the whole open line (1-based), however many writes built it
// (a Fortran Tn counts from where the current write statement began); text
// written after a tab back overwrites. nX and Tn past the end of the line pad
// it with blanks at once, so blanks at the end of a line are written too.
//
// A stream marked finite_only (the report and the plot file while a run
// writes its results) takes no value that is not a finite number: the first
// such value is noted with its place (Non_Finite_Output) and from then on the
// report and the plot file are held, so that nothing more reaches them, until
// the run ends them with a numbered error. The check costs a flag per field.
#pragma once

#include <cstdio>
#include <string_view>

namespace zolva {

// 10^0 .. 10^22: the powers of ten a double holds exactly.
inline constexpr double Exact_Power_Of_Ten[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                  1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Longest line any writer composes; longer lines are cut.
inline constexpr int Output_Line_Capacity = 2048;

struct Output_Stream {
    std::FILE* file = nullptr;            // null: writes are dropped
    char mark = '.';                      // decimal mark of numbers on this stream
    char line[Output_Line_Capacity + 1] = {}; // the open line (and room for its newline)
    int length = 0;                       // characters in the open line
    int column = 0;                       // next write position (0-based)
    bool open = false;                    // a line is open (something was written since the last end)
    bool failed = false;                  // a write or flush to the file failed since it was attached
    bool finite_only = false;             // a value that is not a finite number holds the guarded streams
    bool held = false;                    // lines are dropped, not written (after a value that is not finite)
    int lines = 0;                        // lines ended since it was attached or rewound (plot file: records)
};

// The three streams of a run. The report and the run-message file follow the
// run's decimal mode; the plot file always uses a point.
inline Output_Stream Report_Stream;
inline Output_Stream Plot_Stream;
inline Output_Stream Message_Stream;

// The first value that is not a finite number met on a finite_only stream.
inline constexpr int Non_Finite_Text_Capacity = 100;
struct Non_Finite_Place {
    const Output_Stream* stream = nullptr;       // the stream it was written to; null: none met
    int line = 0;                                // its line (plot file: record), counted from 1
    int column = 0;                              // column of the line its field starts in, from 1
    char text[Non_Finite_Text_Capacity + 1] = {}; // report: the text before it on its line, blanks
                                                  // collapsed; plot file: the label of its record
    int length = 0;                              // characters in text
    bool awaiting_label = false;                 // a plot record whose label has not been written yet
};
inline Non_Finite_Place Non_Finite_Output;

// Stream management (used by RUR and tests).
void Out_Attach(Output_Stream& s, std::FILE* f, char mark);  // starts with no open line, no failure, unguarded
void Out_Detach(Output_Stream& s);                           // ends an open line, flushes, forgets the file (does not close it; keeps `failed`), unguarded
bool Out_Flush(Output_Stream& s);                            // flushes the file; false when any write or flush so far failed
void Out_Rewind(Output_Stream& s);                           // drops the open line, truncates the file to empty (a file that cannot be truncated continues where it stands)
void Out_Release(Output_Stream& s);                          // drops the open line of a held stream and writes again (unguarded)
void Clear_Non_Finite_Output();                              // forgets the place met and any value noted but not yet placed

// Notes that the next text placed on a stream shows a value that is not a
// finite number (the formatters do so for the NaN and Infinity texts; a writer
// that prints its own text for such a value calls it first).
void Note_Not_Finite_Value();

// Field formatting into a caller's buffer. Each writes exactly w characters
// (w == 0: as few as the value needs, at most 64: a longer I0/F0.d text is 64
// asterisks) plus a terminating NUL and returns the number of characters.
// buf must hold at least max(w, 64) + 1 characters. Digits after the point
// are limited to 60 (more: asterisks); Ew.d needs d >= 1 (gfortran rejects
// E with d = 0; here it gives asterisks). E and ES with w == 0 are not
// Fortran; they give the text without leading blanks. A real formatter that
// writes NaN or an infinity notes it (Note_Not_Finite_Value) for the guard.
int Format_I(char* buf, long long v, int w, int m = -1);                 // Iw, Iw.m, I0
int Format_F(char* buf, double v, int w, int d, char mark = '.');        // Fw.d, F0.d
int Format_E(char* buf, double v, int w, int d, char mark = '.', int e = 0);   // Ew.d, Ew.dEe
int Format_ES(char* buf, double v, int w, int d, char mark = '.', int e = 0);  // ESw.d, ESw.dEe
int Format_A(char* buf, std::string_view text, int w);                   // Aw (w == 0: A)
// A value in a field of its own width that is never asterisks: F0.d, or,
// where F0.d cannot hold it (a text of more than 64 characters, a magnitude
// near 1e62 or more), ES12.4E3 without its leading blanks. Entered values are
// written so (a unit weight of 1e300 shows as 1.0000E+300).
int Format_F0_Or_ES(char* buf, double v, int d, char mark = '.');

// Writes on the open line of a stream.
void Out_I(Output_Stream& s, long long v, int w, int m = -1);
void Out_F(Output_Stream& s, double v, int w, int d);
void Out_F0_Or_ES(Output_Stream& s, double v, int d);  // F0.d, ES12.4E3 where F0.d cannot hold v
void Out_E(Output_Stream& s, double v, int w, int d, int e = 0);
void Out_ES(Output_Stream& s, double v, int w, int d, int e = 0);
void Out_A(Output_Stream& s, std::string_view text, int w = 0);
void Out_X(Output_Stream& s, int n);                  // nX: n blanks
void Out_T(Output_Stream& s, int column);             // Tn: continue at column n
void Out_End(Output_Stream& s);                       // "/": ends the open line (an empty line when none is open)
inline void Out_Line(Output_Stream& s, std::string_view text) { Out_A(s, text); Out_End(s); }

// One plot record: the data fields written so far on the plot stream, then a
// tab to column 120 and the label ("Line 10(...) ..."), ending the record.
// Data that already reach column 119 or beyond are never overwritten: the
// label then follows them after one blank.
void Write_Plot_Label(std::string_view label);

}  // namespace zolva
