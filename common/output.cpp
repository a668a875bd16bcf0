// The output layer: Fortran edit descriptors and the three text streams.
//
// The formatters reproduce the texts that gfortran writes for the same
// descriptors: rounding to nearest on the exact binary value (ties to even,
// which is what std::to_chars does with a precision), a minus sign on every
// value whose sign bit is set (so -0.0 and small negatives print as "-0.00"),
// the optional "0" before the decimal mark dropped when the field is too tight
// for it, exponents of three digits written without the "E", and asterisks
// over the whole field when the value does not fit. The digits come from
// std::to_chars, which uses no locale; nothing here allocates: every
// conversion goes through a stack buffer.
#include "common/output.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <unistd.h>

namespace zolva {

namespace {

// Longest text a minimal-width field (I0, F0.d) may produce; longer values
// print as this many asterisks so that callers' buffers stay bounded.
constexpr int Minimal_Field_Limit = 64;

// Largest count of digits after the point a fixed or exponent form accepts;
// no writer asks for more, and it bounds the conversion buffers below.
constexpr int Digits_Limit = 60;

// Conversion buffer: a fixed form of the largest double with Digits_Limit
// digits after the point (309 + 1 + 60) fits with room to spare.
constexpr int Conversion_Capacity = 400;

int Fill_Asterisks(char* buf, int w) {
    if (w <= 0) w = 1;
    std::memset(buf, '*', std::size_t(w));
    buf[w] = '\0';
    return w;
}

// Copies the n characters of text right-justified into a field of w columns
// (w == 0: the text alone); asterisks when it does not fit.
int Place_Right(char* buf, const char* text, int n, int w) {
    if (w == 0) {
        if (n > Minimal_Field_Limit) return Fill_Asterisks(buf, Minimal_Field_Limit);
        std::memcpy(buf, text, std::size_t(n));
        buf[n] = '\0';
        return n;
    }
    if (n > w) return Fill_Asterisks(buf, w);
    std::memset(buf, ' ', std::size_t(w - n));
    std::memcpy(buf + (w - n), text, std::size_t(n));
    buf[w] = '\0';
    return w;
}

// A value that is not a finite number was formatted (or announced) and its
// text not yet placed on a stream: the next placed text is that value.
bool Not_Finite_Pending = false;

// NaN and the infinities in a real field, as gfortran writes them:
// "NaN", "Inf"/"Infinity", "-Inf"/"-Infinity", the long form when it fits.
int Format_Not_Finite(char* buf, double v, int w) {
    Not_Finite_Pending = true;
    const char* text;
    if (std::isnan(v)) {
        text = "NaN";
    } else if (std::signbit(v)) {
        text = (w == 0 || w < 9) ? "-Inf" : "-Infinity";
    } else {
        text = (w == 0 || w < 8) ? "Inf" : "Infinity";
    }
    return Place_Right(buf, text, int(std::strlen(text)), w);
}

// Writes the decimal digits of n; returns their count. (The integer
// std::to_chars would do the same, but its digit tables would be exported
// from the library.)
int Decimal_Digits(char* out, unsigned long long n) {
    char rev[24];
    char* first = rev + sizeof rev;
    do {
        *--first = char('0' + n % 10);
        n /= 10;
    } while (n != 0);
    const int k = int(rev + sizeof rev - first);
    std::memcpy(out, first, std::size_t(k));
    return k;
}

// Writes the last `count` decimal digits of n, with leading zeros, two at a time.
void Put_Digits(char* out, std::uint32_t n, int count) {
    static constexpr char Pairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    int i = count;
    for (; i >= 2; i -= 2) {
        std::memcpy(out + i - 2, Pairs + 2 * (n % 100), 2);
        n /= 100;
    }
    if (i == 1) out[0] = char('0' + n % 10);
}

// ---- Scaled rounding: the digits of the fields the engine writes most ----
//
// A field of at most 9 significant digits is the value scaled by an exact
// power of ten (1e0..1e22) and rounded to an integer below 1e9. The scaling
// is one rounded operation, so the scaled value is off by at most 2^-53 of
// itself, below 1.2e-7: its nearest integer is the nearest integer of the
// exact product unless the fraction lies within that distance of one half.
// Those rare values (and every value beyond the ranges) take the exact
// conversion of std::to_chars instead.

constexpr int Scaled_Digits_Limit = 9;
constexpr double Scaled_Limit = 1e9;
// Distance from one half within which a scaled value is left to the exact conversion.
constexpr double Tie_Margin = 1e-6;
// Most digits after the point of a scaled fixed form: its unit 10^d must be
// an exact power of ten (d <= 22) that a 64-bit unsigned integer holds
// (d <= 19). More digits take the exact conversion.
constexpr int Scaled_Fixed_Decimals_Limit = 19;

// a * 10^k for |k| <= 22, one rounded operation.
double Scale(double a, int k) { return k >= 0 ? a * Exact_Power_Of_Ten[k] : a / Exact_Power_Of_Ten[-k]; }

// The nearest integer of t (0 <= t < Scaled_Limit); false when t is too near a tie.
bool Round_Scaled(double t, unsigned long long& r) {
    const auto whole = (unsigned long long)t;
    const double fraction = t - double(whole);
    if (std::fabs(fraction - 0.5) < Tie_Margin) return false;
    r = whole + (fraction > 0.5 ? 1 : 0);
    return true;
}

// The digits of a (normal, not zero) rounded to sig <= 9 significant
// digits, and the decimal exponent of the first; false when the exact
// conversion must decide.
bool Scaled_Significant_Digits(double a, int sig, char* digits, int& exponent) {
    if (sig < 1 || sig > Scaled_Digits_Limit || !std::isnormal(a)) return false;
    // floor(log10 a) is e or e + 1 (e from the binary exponent of a; a
    // wrong guess only sends the value to the exact conversion).
    const int e2 = int((std::bit_cast<std::uint64_t>(a) >> 52) & 0x7ff) - 1023;
    int e = (e2 * 78913) >> 18;
    int k = sig - 1 - e;
    if (k < -22 || k > 22) return false;
    double t = Scale(a, k);
    if (t >= Exact_Power_Of_Ten[sig]) {
        ++e;
        if (--k < -22) return false;
        t = Scale(a, k);
    }
    unsigned long long r = 0;
    if (!(t < Scaled_Limit) || !Round_Scaled(t, r)) return false;
    const auto top = (unsigned long long)Exact_Power_Of_Ten[sig];
    if (r == top) {  // rounded up to the next power of ten
        r = top / 10;
        ++e;
    }
    if (r < top / 10 || r >= top) return false;
    Put_Digits(digits, std::uint32_t(r), sig);
    digits[sig] = '\0';
    exponent = e;
    return true;
}

// The fixed form of a >= 0 with d digits after the point (no point when d is
// 0), as std::to_chars writes it; returns its length, or 0 when the exact
// conversion must decide.
int Scaled_Fixed_Text(double a, int d, char* out) {
    if (d > Scaled_Fixed_Decimals_Limit) return 0;
    const double t = a * Exact_Power_Of_Ten[d];
    unsigned long long r = 0;
    if (!(t < Scaled_Limit) || !Round_Scaled(t, r)) return 0;
    const auto unit = (unsigned long long)Exact_Power_Of_Ten[d];
    // The whole part (at most 10^9: t rounds up to it) in as many digits as it has.
    const auto whole = std::uint32_t(r / unit);
    int n = 1;
    while (n <= Scaled_Digits_Limit && whole >= Exact_Power_Of_Ten[n]) ++n;
    Put_Digits(out, whole, n);
    if (d > 0) {
        out[n++] = '.';
        Put_Digits(out + n, std::uint32_t(r % unit), d);
        n += d;
    }
    return n;
}

// Converts a = |v| (finite, not zero) to sig significant digits, rounded to
// nearest on the exact binary value: the digit string (without the point)
// goes to digits, the return value is the decimal exponent of its first digit.
int Significant_Digits(double a, int sig, char* digits) {
    int scaled_exponent = 0;
    if (Scaled_Significant_Digits(a, sig, digits, scaled_exponent)) return scaled_exponent;
    char conv[Conversion_Capacity];
    const auto r = std::to_chars(conv, conv + sizeof conv, a, std::chars_format::scientific, sig - 1);
    // r.ptr ends "d.ddd" + "e+xx": the digits, then the exponent.
    int n = 0;
    const char* p = conv;
    for (; p < r.ptr && *p != 'e'; ++p)
        if (*p != '.') digits[n++] = *p;
    digits[n] = '\0';
    int exponent = 0;
    if (p < r.ptr) {
        ++p;
        const bool negative = *p == '-';
        if (*p == '-' || *p == '+') ++p;
        for (; p < r.ptr; ++p) exponent = 10 * exponent + (*p - '0');
        if (negative) exponent = -exponent;
    }
    return exponent;
}

// Exponent part of an E or ES field: "E+xx" with the default exponent
// width (three-digit exponents as "+xxx" without the letter), or "E+" and
// exactly e digits for Ew.dEe. Returns its length, or -1 when it does not fit.
int Exponent_Text(char* out, int exponent, int e) {
    const char sign = exponent < 0 ? '-' : '+';
    const int mag = exponent < 0 ? -exponent : exponent;
    int k = 0;
    if (e > 0) {
        char num[16];
        const int nd = Decimal_Digits(num, (unsigned long long)mag);
        if (nd > e) return -1;
        out[k++] = 'E';
        out[k++] = sign;
        for (int i = 0; i < e - nd; ++i) out[k++] = '0';
        std::memcpy(out + k, num, std::size_t(nd));
        k += nd;
    } else if (mag <= 99) {
        out[k++] = 'E';
        out[k++] = sign;
        Put_Digits(out + k, std::uint32_t(mag), 2);
        k += 2;
    } else if (mag <= 999) {
        out[k++] = sign;
        Put_Digits(out + k, std::uint32_t(mag), 3);
        k += 3;
    } else {
        return -1;
    }
    out[k] = '\0';
    return k;
}

// Shared body of Ew.d and ESw.d. The mantissa has `lead` digits before the
// mark (0 for E, whose single "0" is optional; 1 for ES) and d after it.
int Format_Exponent_Field(char* buf, double v, int w, int d, char mark, int e, bool scientific) {
    if (w < 0) { buf[0] = '\0'; return 0; }
    if (!std::isfinite(v)) return Format_Not_Finite(buf, v, w);
    if (d > Digits_Limit || (!scientific && d < 1) || d < 0) return Fill_Asterisks(buf, w);

    const bool negative = std::signbit(v);
    const double a = std::fabs(v);

    // Significant digits and the decimal exponent of the value as the field
    // shows it: E shows d digits of 0.ddd, ES shows d+1 digits of d.ddd.
    const int sig = scientific ? d + 1 : d;
    char digits[Digits_Limit + 4];
    int exponent = 0;
    if (a == 0.0) {
        std::memset(digits, '0', std::size_t(sig));
        digits[sig] = '\0';
        exponent = 0;
    } else {
        const int x10 = Significant_Digits(a, sig, digits);
        exponent = scientific ? x10 : x10 + 1;
    }

    char exp_text[16];
    const int ne = Exponent_Text(exp_text, exponent, e);
    if (ne < 0) return Fill_Asterisks(buf, w);

    // The text is sign, [0|d], mark, digits, exponent. The "0" before the
    // mark of the E form is optional: it is dropped when the field is one
    // column short of the full text.
    int n = (negative ? 1 : 0) + 2 + d + ne;
    const bool lead_zero = !scientific && !(w > 0 && n > w);
    if (!scientific && !lead_zero) --n;
    if (w == 0 ? n > Minimal_Field_Limit : n > w) return Fill_Asterisks(buf, w == 0 ? Minimal_Field_Limit : w);
    int k = 0;
    while (k < w - n) buf[k++] = ' ';
    if (negative) buf[k++] = '-';
    if (scientific) buf[k++] = digits[0];
    else if (lead_zero) buf[k++] = '0';
    buf[k++] = mark;
    const char* after_mark = scientific ? digits + 1 : digits;
    std::memcpy(buf + k, after_mark, std::size_t(d));
    k += d;
    std::memcpy(buf + k, exp_text, std::size_t(ne));
    k += ne;
    buf[k] = '\0';
    return k;
}

// Column of the open line a write lands on, with blanks filled in up to it.
void Pad_To_Column(Output_Stream& s) {
    if (s.column > Output_Line_Capacity) s.column = Output_Line_Capacity;
    if (s.length < s.column) {
        std::memset(s.line + s.length, ' ', std::size_t(s.column - s.length));
        s.length = s.column;
    }
}

// Copies text into the place record, trimmed at both ends and cut at its
// capacity; with collapse, every run of blanks becomes one blank (a report
// line's label and values spread over their columns).
void Note_Place_Text(const char* text, int n, bool collapse) {
    Non_Finite_Place& p = Non_Finite_Output;
    p.length = 0;
    bool blank = true;  // drops leading blanks and, collapsing, every blank after a blank
    for (int i = 0; i < n && p.length < Non_Finite_Text_Capacity; ++i) {
        const bool is_blank = text[i] == ' ';
        if (is_blank && blank && (collapse || p.length == 0)) continue;
        p.text[p.length++] = text[i];
        blank = is_blank;
    }
    while (p.length > 0 && p.text[p.length - 1] == ' ') --p.length;
    p.text[p.length] = '\0';
}

// A value that is not a finite number is about to be placed on guarded
// stream s: the first such place is noted (the report line with the text
// before the value; a plot record, whose label follows) and the guarded
// streams are held, so that neither the value nor anything after it is written.
void Hold_Guarded_Streams(Output_Stream& s) {
    Non_Finite_Place& p = Non_Finite_Output;
    if (!p.stream) {
        p.stream = &s;
        p.line = s.lines + 1;
        p.column = s.column + 1;
        p.awaiting_label = &s == &Plot_Stream;
        Note_Place_Text(s.line, p.awaiting_label ? 0 : s.column, true);
    }
    s.held = true;
    for (Output_Stream* g : {&Report_Stream, &Plot_Stream})
        if (g->finite_only) g->held = true;
}

// Places n characters at the current column of the open line (overwriting
// whatever a tab back left there) and advances the column; text beyond the
// line capacity is cut.
void Put_Text(Output_Stream& s, const char* text, int n) {
    s.open = true;
    Pad_To_Column(s);
    if (Not_Finite_Pending) {
        Not_Finite_Pending = false;
        if (s.finite_only) Hold_Guarded_Streams(s);
    }
    int room = Output_Line_Capacity - s.column;
    if (n > room) n = room;
    if (n > 0) {
        std::memcpy(s.line + s.column, text, std::size_t(n));
        s.column += n;
        if (s.column > s.length) s.length = s.column;
    }
}

void Clear_Line(Output_Stream& s) {
    s.length = 0;
    s.column = 0;
    s.open = false;
}

// Column at which Write_Plot_Label starts the label of a plot record.
constexpr int Plot_Label_Column = 120;

}  // namespace

// ---------------------------------------------------------------- formatters

int Format_I(char* buf, long long v, int w, int m) {
    if (w < 0) { buf[0] = '\0'; return 0; }
    const bool negative = v < 0;
    // Magnitude as unsigned, so that the most negative value converts too.
    const unsigned long long mag = negative ? 0ULL - (unsigned long long)v : (unsigned long long)v;
    char digits[32];
    int nd = 0;
    if (m == 0 && mag == 0) {
        // Iw.0 of zero: no digits at all; I0.0 still gives one blank.
        if (w == 0) { buf[0] = ' '; buf[1] = '\0'; return 1; }
        std::memset(buf, ' ', std::size_t(w));
        buf[w] = '\0';
        return w;
    }
    nd = Decimal_Digits(digits, mag);
    char text[Conversion_Capacity];
    int k = 0;
    if (negative) text[k++] = '-';
    if (m > Minimal_Field_Limit) m = Minimal_Field_Limit + 1;  // cannot fit any field we allow
    for (int i = nd; i < m; ++i) text[k++] = '0';
    std::memcpy(text + k, digits, std::size_t(nd));
    k += nd;
    return Place_Right(buf, text, k, w);
}

int Format_F(char* buf, double v, int w, int d, char mark) {
    if (w < 0) { buf[0] = '\0'; return 0; }
    if (!std::isfinite(v)) return Format_Not_Finite(buf, v, w);
    if (d < 0 || d > Digits_Limit) return Fill_Asterisks(buf, w == 0 ? 1 : w);

    const bool negative = std::signbit(v);
    const double a = std::fabs(v);
    // The fixed form of any double with at most Digits_Limit digits after
    // the point fits the conversion buffer; a text longer than the field
    // becomes asterisks below.
    char conv[Conversion_Capacity];
    int nc = Scaled_Fixed_Text(a, d, conv);
    if (nc == 0) nc = int(std::to_chars(conv, conv + sizeof conv, a, std::chars_format::fixed, d).ptr - conv);

    // The text is sign, the digits with the decimal mark, and a mark after
    // them for d == 0 ("Fw.0" always shows it). The "0" before the mark is
    // optional when digits follow the mark: F0.d never writes it, Fw.d drops
    // it when the field is one column short.
    int n = (negative ? 1 : 0) + nc + (d == 0 ? 1 : 0);
    const bool zero_optional = d > 0 && conv[0] == '0' && conv[1] == '.';
    const bool drop_zero = zero_optional && (w == 0 || n > w);
    if (drop_zero) --n;
    if (w == 0 ? n > Minimal_Field_Limit : n > w) return Fill_Asterisks(buf, w == 0 ? Minimal_Field_Limit : w);
    int k = 0;
    while (k < w - n) buf[k++] = ' ';
    if (negative) buf[k++] = '-';
    // The digits, their point (d + 1 characters from the end) given the mark.
    const int skip = drop_zero ? 1 : 0;
    std::memcpy(buf + k, conv + skip, std::size_t(nc - skip));
    k += nc - skip;
    if (d > 0) buf[k - d - 1] = mark;
    if (d == 0) buf[k++] = mark;
    buf[k] = '\0';
    return k;
}

int Format_E(char* buf, double v, int w, int d, char mark, int e) {
    return Format_Exponent_Field(buf, v, w, d, mark, e, false);
}

int Format_ES(char* buf, double v, int w, int d, char mark, int e) {
    return Format_Exponent_Field(buf, v, w, d, mark, e, true);
}

int Format_A(char* buf, std::string_view text, int w) {
    // Aw: a longer text keeps its first w characters, a shorter one is
    // right-justified; A alone writes the text in its own length.
    int n = int(text.size());
    if (w <= 0) {
        std::memcpy(buf, text.data(), std::size_t(n));
        buf[n] = '\0';
        return n;
    }
    if (n >= w) {
        std::memcpy(buf, text.data(), std::size_t(w));
    } else {
        std::memset(buf, ' ', std::size_t(w - n));
        std::memcpy(buf + (w - n), text.data(), std::size_t(n));
    }
    buf[w] = '\0';
    return w;
}

int Format_F0_Or_ES(char* buf, double v, int d, char mark) {
    const int n = Format_F(buf, v, 0, d, mark);
    if (n == 0 || buf[0] != '*') return n;
    const int m = Format_ES(buf, v, 12, 4, mark, 3);
    int lead = 0;
    while (lead < m && buf[lead] == ' ') ++lead;
    std::memmove(buf, buf + lead, std::size_t(m - lead + 1));
    return m - lead;
}

// ------------------------------------------------------------------ streams

void Out_Attach(Output_Stream& s, std::FILE* f, char mark) {
    s.file = f;
    s.mark = mark;
    s.failed = false;
    s.finite_only = false;
    s.held = false;
    s.lines = 0;
    Clear_Line(s);
}

void Out_Release(Output_Stream& s) {
    Clear_Line(s);
    s.held = false;
    s.finite_only = false;
}

void Clear_Non_Finite_Output() {
    Non_Finite_Output = Non_Finite_Place{};
    Not_Finite_Pending = false;
}

void Note_Not_Finite_Value() {
    Not_Finite_Pending = true;
}

bool Out_Flush(Output_Stream& s) {
    if (s.file && std::fflush(s.file) != 0) s.failed = true;
    return !s.failed;
}

void Out_Detach(Output_Stream& s) {
    if (s.open) Out_End(s);
    Out_Flush(s);
    s.file = nullptr;
    s.finite_only = false;
    s.held = false;
    Clear_Line(s);
}

void Out_Rewind(Output_Stream& s) {
    Clear_Line(s);
    s.lines = 0;
    if (!s.file) return;
    Out_Flush(s);
    std::rewind(s.file);
    // Text written before the rewind must not survive past the new end.
    if (ftruncate(fileno(s.file), 0) != 0) {
        // A stream that cannot be truncated (a pipe, a terminal) simply
        // continues from where it stands.
    }
}

void Out_I(Output_Stream& s, long long v, int w, int m) {
    char buf[Minimal_Field_Limit + 32];
    if (w > Minimal_Field_Limit + 16) {
        // Very wide integer field: blanks, then the number in a narrower field
        // that still holds any integer.
        Out_X(s, w - (Minimal_Field_Limit + 16));
        w = Minimal_Field_Limit + 16;
    }
    const int n = Format_I(buf, v, w, m);
    Put_Text(s, buf, n);
}

namespace {
// Real fields wider than the local buffer are written as leading blanks and a
// field of the buffer's width: no real text is longer than the conversion
// capacity, so the value is placed exactly as in one wide field.
constexpr int Real_Field_Buffer = Conversion_Capacity + 16;

template <typename Formatter>
void Out_Real_Field(Output_Stream& s, int w, Formatter format) {
    char buf[Real_Field_Buffer + 1];
    if (w > Real_Field_Buffer) {
        Out_X(s, w - Real_Field_Buffer);
        w = Real_Field_Buffer;
    }
    const int n = format(buf, w);
    Put_Text(s, buf, n);
}
}  // namespace

void Out_F(Output_Stream& s, double v, int w, int d) {
    Out_Real_Field(s, w, [&](char* buf, int ww) { return Format_F(buf, v, ww, d, s.mark); });
}

void Out_F0_Or_ES(Output_Stream& s, double v, int d) {
    Out_Real_Field(s, 0, [&](char* buf, int) { return Format_F0_Or_ES(buf, v, d, s.mark); });
}

void Out_E(Output_Stream& s, double v, int w, int d, int e) {
    Out_Real_Field(s, w, [&](char* buf, int ww) { return Format_E(buf, v, ww, d, s.mark, e); });
}

void Out_ES(Output_Stream& s, double v, int w, int d, int e) {
    Out_Real_Field(s, w, [&](char* buf, int ww) { return Format_ES(buf, v, ww, d, s.mark, e); });
}

void Out_A(Output_Stream& s, std::string_view text, int w) {
    const int n = int(text.size());
    if (w <= 0 || n == w) {
        Put_Text(s, text.data(), n);
    } else if (n > w) {
        Put_Text(s, text.data(), w);
    } else {
        Out_X(s, w - n);
        Put_Text(s, text.data(), n);
    }
}

void Out_X(Output_Stream& s, int n) {
    s.open = true;
    if (n <= 0) return;
    s.column += n;
    Pad_To_Column(s);
}

void Out_T(Output_Stream& s, int column) {
    s.open = true;
    if (column < 1) column = 1;
    s.column = column - 1;
    Pad_To_Column(s);
}

void Out_End(Output_Stream& s) {
    ++s.lines;
    if (s.file && !s.held) {
        // The line and its end in one write; a short write (full disk, a file
        // that cannot be written) stays noted until the run checks its files.
        s.line[s.length] = '\n';
        const std::size_t n = std::size_t(s.length) + 1;
        if (std::fwrite(s.line, 1, n, s.file) != n) s.failed = true;
    }
    Clear_Line(s);
}

void Write_Plot_Label(std::string_view label) {
    Output_Stream& s = Plot_Stream;
    // The label starts in column 120; data that already reach column 119 or
    // beyond are kept whole and the label follows them after one blank.
    if (s.length < Plot_Label_Column - 1) {
        Out_T(s, Plot_Label_Column);
    } else {
        Out_T(s, s.length + 2);
    }
    if (Non_Finite_Output.awaiting_label && Non_Finite_Output.stream == &s) {
        Note_Place_Text(label.data(), int(label.size()), false);
        Non_Finite_Output.awaiting_label = false;
    }
    Out_A(s, label);
    Out_End(s);
}

}  // namespace zolva
