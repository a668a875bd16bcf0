// Reading the input data file: keyword lines, text lines and free-format data
// reads, and the numbered input errors that a failed read ends in.
#include "input/line_reader.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "common/errors.h"
#include "common/output.h"
#include "input/input_reader.h"

namespace zolva {

namespace {

// Longest physical line kept; the rest of a longer line is read and dropped.
constexpr int Raw_Line_Capacity = 4096;
// One buffer serves keyword, text and data reads alike, so each read overwrites the line before
// it. The extra byte holds the closing zero, which the scan in Read_Data relies on to find the end
// of the line.
char Raw_Line[Raw_Line_Capacity + 1];
int Raw_Line_Length = 0;

// Reads the next physical line into Raw_Line without its line end (LF or CR LF).
bool read_raw_line() {
    // Emptied before anything can fail, so a failed read leaves an empty line here and not the
    // previous one.
    Raw_Line_Length = 0;
    Raw_Line[0] = '\0';
    if (!Input_File) return false;
    int c = std::fgetc(Input_File);
    // Only an end of file before the first character counts as no line. A last line without a line
    // end is still delivered, and the next call then returns false.
    if (c == EOF) return false;
    while (c != EOF && c != '\n') {
        // Characters past the capacity are dropped, but the loop keeps consuming them up to the
        // LF, so the next read starts on the next physical line.
        if (Raw_Line_Length < Raw_Line_Capacity) Raw_Line[Raw_Line_Length++] = char(c);
        c = std::fgetc(Input_File);
    }
    if (Raw_Line_Length > 0 && Raw_Line[Raw_Line_Length - 1] == '\r') --Raw_Line_Length;
    Raw_Line[Raw_Line_Length] = '\0';
    ++Input_Line_Number;
    return true;
}

bool is_separator(char c) { return c == ' ' || c == '\t' || c == ','; }
bool is_blank(char c) { return c == ' ' || c == '\t'; }

// Accepts a token only when all of it is an optional sign and digits: "-7" passes, "12." and "1E3"
// fail. On failure out keeps its old value.
bool parse_integer(std::string_view tok, int& out) {
    std::size_t i = 0;
    if (i < tok.size() && (tok[i] == '+' || tok[i] == '-')) ++i;
    if (i == tok.size()) return false;
    for (std::size_t k = i; k < tok.size(); ++k)
        if (tok[k] < '0' || tok[k] > '9') return false;
    char buf[64];
    // The token is a view into a longer line, so it is copied and terminated for strtoll. Tokens
    // of 64 characters or more are refused, even if they are only leading zeros.
    if (tok.size() >= sizeof buf) return false;
    std::memcpy(buf, tok.data(), tok.size());
    buf[tok.size()] = '\0';
    errno = 0;
    long long v = std::strtoll(buf, nullptr, 10);
    // Parsing in long long lets values just outside int be seen and refused: 2147483648 converts
    // without errno but exceeds INT_MAX.
    if (errno != 0 || v < INT_MIN || v > INT_MAX) return false;
    out = int(v);
    return true;
}

// A real: optional sign, digits with an optional point (at least one digit),
// and an optional exponent with E or D.
bool parse_real(std::string_view tok, double& out) {
    // Each token character adds at most one character to buf, so the length check below also
    // leaves room for the closing zero.
    char buf[128];
    if (tok.empty() || tok.size() >= sizeof buf) return false;
    std::size_t i = 0;
    int n = 0;
    if (tok[i] == '+' || tok[i] == '-') buf[n++] = tok[i++];
    int mantissa_digits = 0;
    bool point = false;
    for (; i < tok.size(); ++i) {
        char c = tok[i];
        if (c >= '0' && c <= '9') { ++mantissa_digits; buf[n++] = c; }
        else if (c == '.' && !point) { point = true; buf[n++] = c; }
        else break;
    }
    // Refuses a lone sign or point, and an exponent with nothing before it such as "E5".
    if (mantissa_digits == 0) return false;
    if (i < tok.size()) {
        char c = tok[i];
        if (c != 'E' && c != 'e' && c != 'D' && c != 'd') return false;
        // strtod does not know the D exponent, so either letter is rewritten as E: "1.5D3" becomes
        // "1.5E3" and gives 1500.
        buf[n++] = 'E';
        ++i;
        if (i < tok.size() && (tok[i] == '+' || tok[i] == '-')) buf[n++] = tok[i++];
        int exponent_digits = 0;
        for (; i < tok.size(); ++i) {
            if (tok[i] < '0' || tok[i] > '9') return false;
            ++exponent_digits;
            buf[n++] = tok[i];
        }
        // An exponent letter needs digits after it. Without this test strtod would quietly read
        // "2E+" as 2.
        if (exponent_digits == 0) return false;
    }
    buf[n] = '\0';
    errno = 0;
    double v = std::strtod(buf, nullptr);
    if (errno == ERANGE && (v > 1.0 || v < -1.0)) return false;  // overflow; underflow reads as 0
    out = v;
    return true;
}

void store_text(const Data_Target& t, std::string_view text) {
    char* field = static_cast<char*>(t.target);
    // Blank-filled first, so a short text is padded and nothing of an older value remains; a long
    // one is cut. The field gets no closing zero.
    std::memset(field, ' ', std::size_t(t.length));
    std::size_t n = text.size() < std::size_t(t.length) ? text.size() : std::size_t(t.length);
    std::memcpy(field, text.data(), n);
}

}  // namespace

bool Read_Keyword_Line() {
    if (!read_raw_line()) return false;
    // Set only after a successful read, so at the end of the file the former line stays in place.
    Current_Input_Line.set(std::string_view(Raw_Line, std::size_t(Raw_Line_Length)));
    return true;
}

bool Is_Keyword(std::string_view keyword) {
    // An empty keyword never matches; without this test it would match any blank line.
    if (keyword.empty() || keyword.size() > std::size_t(Current_Input_Line.length())) return false;
    std::string_view line = Current_Input_Line.view();
    if (line.substr(0, keyword.size()) != keyword) return false;
    // The tail must be blanks, so one keyword that begins another cannot match it. Tabs count as
    // other text here, unlike in data lines.
    for (std::size_t i = keyword.size(); i < line.size(); ++i)
        if (line[i] != ' ') return false;
    return true;
}

bool Read_Text_Line(FString<256>& line) {
    if (!read_raw_line()) return false;
    line.set(std::string_view(Raw_Line, std::size_t(Raw_Line_Length)));
    // A text line also becomes the current line, so the caller can test it with Is_Keyword for a
    // closing keyword.
    Current_Input_Line = line.view();
    return true;
}

bool Read_Data(std::initializer_list<Data_Target> targets) {
    b_Input_Read_Hit_End = false;
    auto it = targets.begin();
    // Each pass takes one physical line. Three targets over the lines "1 2" and "3 4" get 1, 2 and
    // 3; the 4 is ignored, and the next read starts on a new line.
    while (it != targets.end()) {
        if (!read_raw_line()) {
            b_Input_Read_Hit_End = true;
            return false;
        }
        // Kept before parsing, so that stop_bad_value can quote the line on which the read failed.
        Last_Data_Line.set(std::string_view(Raw_Line, std::size_t(Raw_Line_Length)));
        const char* p = Raw_Line;
        // Both flags start afresh on each line: "1," followed by a line "2" reads as two values,
        // while a line that begins with a comma is refused.
        bool value_on_line = false;  // a value has been taken from this line
        bool after_comma = false;    // the separator after the last value was a comma
        while (it != targets.end()) {
            while (is_blank(*p)) ++p;
            if (*p == '\0') break;  // line used up: the read goes on with the next line
            if (*p == ',') {
                // Nothing between two commas, or a comma before any value: a
                // missing value, which has no sound reading.
                if (!value_on_line || after_comma) return false;
                ++p;
                after_comma = true;
                continue;
            }
            std::string_view tok;
            // As large as the whole line buffer: each character stored consumes at least one from
            // the line, so the copy cannot overrun.
            char quoted[Raw_Line_Capacity + 1];
            if (it->kind == Data_Target::Text && (*p == '\'' || *p == '"')) {
                // A quoted text: up to the closing quote, a doubled quote stands for one.
                const char q = *p++;
                int n = 0;
                while (*p) {
                    if (*p == q) {
                        // The doubled quote is tested before the closing one, so 'A''B' gives A'B.
                        // A text with no closing quote runs to the end of the line.
                        if (p[1] == q) { quoted[n++] = q; p += 2; continue; }
                        ++p;
                        break;
                    }
                    quoted[n++] = *p++;
                }
                tok = std::string_view(quoted, std::size_t(n));
            } else {
                const char* start = p;
                while (*p && !is_separator(*p)) ++p;
                tok = std::string_view(start, std::size_t(p - start));
            }
            switch (it->kind) {
                case Data_Target::Integer:
                    // A failure returns at once, and targets filled earlier in the same read keep
                    // their new values.
                    if (!parse_integer(tok, *static_cast<int*>(it->target))) return false;
                    break;
                case Data_Target::Real:
                    if (!parse_real(tok, *static_cast<double*>(it->target))) return false;
                    break;
                case Data_Target::Text:
                    store_text(*it, tok);
                    break;
                case Data_Target::Skip: {
                    // The leading index of a data line: not stored, but it
                    // must be an integer, or a line run together ("1;1;20000")
                    // would be taken whole and every later value would shift.
                    int index = 0;
                    if (!parse_integer(tok, index)) return false;
                    break;
                }
            }
            ++it;
            value_on_line = true;
            // One separator after a value: blanks, optionally one comma.
            while (is_blank(*p)) ++p;
            after_comma = false;
            // Takes at most one comma. In "1,,2" the second comma is then met with after_comma
            // set, which makes the read fail.
            if (*p == ',') { ++p; after_comma = true; }
        }
    }
    return true;
}

// ---- Checked reads --------------------------------------------------------------------

namespace {

void stop_end_of_file() {
    Input_Message_Line m;
    Message_Add(m, "Problem:  The input data file ended before its closing line END");
    if (!Current_Input_Block.is_blank()) {
        Message_Add(m, " (while reading the ");
        Message_Add(m, Current_Input_Block.trimmed());
        Message_Add(m, " block)");
    }
    Message_Add(m, ".");
    Stop_Numbered_Input_Error(34, {Message_View(m)},
                              "Solution: Complete the data of the block and end the input data file with the line END.");
}

void stop_bad_value() {
    Input_Message_Line m;
    Message_Add(m, "Problem:  Line ");
    // This is the line where the read stopped, which can lie after the one it started on when the
    // values run over several lines.
    Message_Add_Int(m, Input_Line_Number);
    Message_Add(m, " of the input data file holds a value that is missing or cannot be read");
    Input_Message_Line m2;
    Message_Add(m2, "          as the kind of value expected there");
    if (!Current_Input_Block.is_blank()) {
        Message_Add(m2, " (");
        Message_Add(m2, Current_Input_Block.trimmed());
        Message_Add(m2, " block)");
    }
    Message_Add(m2, ":");
    Input_Message_Line m3;
    Message_Add(m3, "          ");
    Message_Add(m3, Last_Data_Line.trimmed());
    Stop_Numbered_Input_Error(35, {Message_View(m), Message_View(m2), Message_View(m3)},
                              "Solution: Correct that line: integers without a decimal point, numbers "
                              "separated by blanks or one comma.");
}

}  // namespace

bool Read_Keyword_Line_Checked() {
    if (Read_Keyword_Line()) return true;
    stop_end_of_file();
    return false;
}

bool Read_Text_Line_Checked(FString<256>& line) {
    if (Read_Text_Line(line)) return true;
    stop_end_of_file();
    return false;
}

bool Read_Values(std::initializer_list<Data_Target> targets) {
    if (Read_Data(targets)) return true;
    // Read_Data clears this flag on entry, so it describes the read that has just failed and
    // decides between errors 34 and 35.
    if (b_Input_Read_Hit_End) stop_end_of_file();
    else stop_bad_value();
    return false;
}

// ---- Numbered input error texts ----------------------------------------------------------

void Message_Add(Input_Message_Line& m, std::string_view text) {
    // Text beyond the fixed size is cut, and a full line ignores further additions. No closing
    // zero is written; Message_View relies on length.
    const int room = int(sizeof m.text) - m.length;
    const int n = int(text.size()) < room ? int(text.size()) : room;
    if (n > 0) std::memcpy(m.text + m.length, text.data(), std::size_t(n));
    m.length += n;
}

void Message_Add_Int(Input_Message_Line& m, long long v) {
    char buf[80];
    const int n = Format_I(buf, v, 0);
    Message_Add(m, std::string_view(buf, std::size_t(n)));
}

void Message_Add_Real(Input_Message_Line& m, double v, int d) {
    char buf[96];
    // The number takes the report's mark, and the same composed text then goes to both output
    // files.
    const int n = Format_F0_Or_ES(buf, v, d, Report_Stream.mark);
    Message_Add(m, std::string_view(buf, std::size_t(n)));
}

void Stop_Numbered_Input_Error(int n, std::initializer_list<std::string_view> problem, std::string_view solution) {
    Input_Message_Line heading;
    Message_Add(heading, "**** Input Data Error No. ");
    Message_Add_Int(heading, n);
    Message_Add(heading, " ****");
    for (Output_Stream* s : {&Report_Stream, &Message_Stream}) {
        if (s->open) Out_End(*s);
        Out_End(*s);
        Out_Line(*s, Message_View(heading));
        Out_End(*s);
        for (std::string_view line : problem) Out_Line(*s, line);
        Out_Line(*s, solution);
        Out_End(*s);
    }
    // Comes last because it stops the run: both files must hold the message by then.
    Stop_Input_Error(n);
}

bool Read_Count(int& n, std::string_view what, int maximum) {
    if (!Read_Values({As_Int(n)})) return false;
    // A count equal to the maximum is accepted. Only the upper limit is tested, so zero and
    // negative counts reach the caller, and n holds the value read even when the check fails.
    if (n <= maximum) return true;
    Stop_Count_Error(what, n, maximum);
    return false;
}

void Stop_Count_Error(std::string_view what, int count, int maximum) {
    Input_Message_Line problem;
    Message_Add(problem, "Problem:  The ");
    Message_Add(problem, what);
    Message_Add(problem, " = ");
    Message_Add_Int(problem, count);
    Message_Add(problem, " and exceeds the maximum of ");
    Message_Add_Int(problem, maximum);
    Input_Message_Line solution;
    Message_Add(solution, "Solution: Reduce the ");
    while (!what.empty() && what.back() == ' ') what.remove_suffix(1);
    // The problem line prints the name as passed; here its trailing blanks have been removed, so
    // that " to " follows directly. With "number of soil layers" and 40 it reads "Reduce the
    // number of soil layers to 40 or less."
    Message_Add(solution, what);
    Message_Add(solution, " to ");
    Message_Add_Int(solution, maximum);
    Message_Add(solution, " or less.");
    Stop_Numbered_Input_Error(37, {Message_View(problem)}, Message_View(solution));
}

}  // namespace zolva
