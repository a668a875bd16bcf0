// Differential test of the edit descriptors: the formatters of the output
// layer against reference_format, a verbatim copy of the earlier formatter
// (built on the C library's printf conversions), over many values and every
// descriptor and width the engine writes, with the boundaries of each branch:
// rounding ties, values next to powers of ten, fields that overflow to
// asterisks, three-digit exponents, negative zero, subnormal and huge values.
// Where the two disagree gfortran decides (the table test in test_output.cpp).
//
// The number of values is ZOLVA_FORMAT_DIFF_VALUES when set, else a count
// that keeps the test quick in each build: millions of comparisons in a
// release build, fewer in a debug build and under the sanitizers.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "common/output.h"

namespace reference_format {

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

// NaN and the infinities in a real field, as gfortran writes them:
// "NaN", "Inf"/"Infinity", "-Inf"/"-Infinity", the long form when it fits.
int Format_Not_Finite(char* buf, double v, int w) {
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

// Splits the output of "%.*e" ("d.ddddde+xx") into its digit string (without
// the point) and its decimal exponent. Returns the number of digits.
int Split_Exponent_Form(const char* conv, char* digits, int& exponent) {
    int n = 0;
    const char* p = conv;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits[n++] = *p;
    digits[n] = '\0';
    exponent = (*p == 'e') ? std::atoi(p + 1) : 0;
    return n;
}

// Exponent part of an E or ES field: "E+xx" with the default exponent
// width (three-digit exponents as "+xxx" without the letter), or "E+" and
// exactly e digits for Ew.dEe. Returns its length, or -1 when it does not fit.
int Exponent_Text(char* out, int exponent, int e) {
    const char sign = exponent < 0 ? '-' : '+';
    const int mag = exponent < 0 ? -exponent : exponent;
    char num[16];
    const int nd = std::snprintf(num, sizeof num, "%d", mag);
    int k = 0;
    if (e > 0) {
        if (nd > e) return -1;
        out[k++] = 'E';
        out[k++] = sign;
        for (int i = 0; i < e - nd; ++i) out[k++] = '0';
        std::memcpy(out + k, num, std::size_t(nd));
        k += nd;
    } else if (mag <= 99) {
        out[k++] = 'E';
        out[k++] = sign;
        out[k++] = char('0' + mag / 10);
        out[k++] = char('0' + mag % 10);
    } else if (mag <= 999) {
        out[k++] = sign;
        std::memcpy(out + k, num, 3);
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
    char conv[Conversion_Capacity];
    char digits[Digits_Limit + 4];
    int exponent = 0;
    if (a == 0.0) {
        std::memset(digits, '0', std::size_t(sig));
        digits[sig] = '\0';
        exponent = 0;
    } else {
        std::snprintf(conv, sizeof conv, "%.*e", sig - 1, a);
        int x10 = 0;
        Split_Exponent_Form(conv, digits, x10);
        exponent = scientific ? x10 : x10 + 1;
    }

    char exp_text[16];
    const int ne = Exponent_Text(exp_text, exponent, e);
    if (ne < 0) return Fill_Asterisks(buf, w);

    // Compose: sign, [0|d], mark, digits, exponent.
    char text[Conversion_Capacity];
    int k = 0;
    if (negative) text[k++] = '-';
    const int zero_at = k;
    if (scientific) {
        text[k++] = digits[0];
        text[k++] = mark;
        std::memcpy(text + k, digits + 1, std::size_t(d));
        k += d;
    } else {
        text[k++] = '0';
        text[k++] = mark;
        std::memcpy(text + k, digits, std::size_t(d));
        k += d;
    }
    std::memcpy(text + k, exp_text, std::size_t(ne));
    k += ne;

    // The "0" before the mark of the E form is optional: drop it when the
    // field is one column short of the full text.
    if (!scientific && w > 0 && k > w) {
        std::memmove(text + zero_at, text + zero_at + 1, std::size_t(k - zero_at - 1));
        --k;
    }
    return Place_Right(buf, text, k, w);
}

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
    nd = std::snprintf(digits, sizeof digits, "%llu", mag);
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
    // A value of w or more integer digits can never fit its field: skip the
    // (possibly very long) conversion.
    const int limit = w == 0 ? Minimal_Field_Limit : w;
    if (a >= 1.0 && std::log10(a) >= double(limit)) return Fill_Asterisks(buf, limit);

    char conv[Conversion_Capacity];
    int nc = std::snprintf(conv, sizeof conv, "%.*f", d, a);

    char text[Conversion_Capacity];
    int k = 0;
    if (negative) text[k++] = '-';
    for (int i = 0; i < nc; ++i) text[k++] = conv[i] == '.' ? mark : conv[i];
    if (d == 0) text[k++] = mark;  // "%.0f" has no point; Fw.0 always shows it

    // The "0" before the mark is optional when digits follow the mark: F0.d
    // never writes it, Fw.d drops it when the field is one column short.
    const int zero_at = negative ? 1 : 0;
    const bool zero_optional = d > 0 && text[zero_at] == '0' && text[zero_at + 1] == mark;
    if (zero_optional && (w == 0 || k > w)) {
        std::memmove(text + zero_at, text + zero_at + 1, std::size_t(k - zero_at - 1));
        --k;
    }
    return Place_Right(buf, text, k, w);
}

int Format_E(char* buf, double v, int w, int d, char mark, int e) {
    return Format_Exponent_Field(buf, v, w, d, mark, e, false);
}

int Format_ES(char* buf, double v, int w, int d, char mark, int e) {
    return Format_Exponent_Field(buf, v, w, d, mark, e, true);
}


}  // namespace reference_format

namespace zolva {
namespace {

long Value_Count() {
    if (const char* env = std::getenv("ZOLVA_FORMAT_DIFF_VALUES")) return std::atol(env);
#if defined(ZOLVA_SANITIZED)
    return 10000;
#elif !defined(NDEBUG)
    return 20000;
#else
    return 150000;
#endif
}

enum class Kind { F, E, ES };

// Digits after the point that the formatters accept (more give asterisks),
// and the widest field drawn: past the 64 columns of a minimal-width text.
constexpr int Digits_Limit = reference_format::Digits_Limit;
constexpr int Widest_Field = 80;

struct Real_Descriptor {
    Kind kind;
    int w, d, e;
};

// Every real descriptor the engine writes (the fields of the report, plot
// and run-message writers, and those of the automatic real field of width 12:
// F11.0, F11.6, F11.7, F11.4 and E11.4).
const Real_Descriptor Engine_Descriptors[] = {
    {Kind::F, 0, 2, 0},   {Kind::F, 0, 3, 0},   {Kind::F, 0, 4, 0},   {Kind::F, 0, 5, 0},
    {Kind::F, 0, 6, 0},   {Kind::F, 5, 2, 0},   {Kind::F, 5, 3, 0},   {Kind::F, 6, 2, 0},
    {Kind::F, 6, 3, 0},   {Kind::F, 7, 2, 0},   {Kind::F, 7, 3, 0},   {Kind::F, 8, 4, 0},
    {Kind::F, 10, 2, 0},  {Kind::F, 10, 3, 0},  {Kind::F, 11, 0, 0},  {Kind::F, 11, 4, 0},
    {Kind::F, 11, 5, 0},  {Kind::F, 11, 6, 0},  {Kind::F, 11, 7, 0},  {Kind::F, 11, 8, 0},
    {Kind::F, 12, 1, 0},  {Kind::F, 12, 2, 0},  {Kind::F, 12, 3, 0},  {Kind::F, 12, 4, 0},
    {Kind::F, 12, 5, 0},  {Kind::F, 12, 6, 0},  {Kind::F, 13, 2, 0},  {Kind::F, 13, 4, 0},
    {Kind::F, 13, 6, 0},  {Kind::F, 14, 2, 0},  {Kind::F, 14, 3, 0},  {Kind::F, 14, 4, 0},
    {Kind::F, 14, 5, 0},  {Kind::F, 15, 0, 0},  {Kind::F, 15, 2, 0},  {Kind::F, 15, 3, 0},
    {Kind::F, 15, 4, 0},  {Kind::F, 15, 5, 0},  {Kind::F, 16, 3, 0},  {Kind::F, 17, 3, 0},
    {Kind::F, 19, 2, 0},  {Kind::F, 20, 3, 0},  {Kind::F, 21, 2, 0},  {Kind::F, 21, 8, 0},
    {Kind::F, 22, 3, 0},  {Kind::F, 24, 2, 0},  {Kind::F, 27, 3, 0},  {Kind::E, 10, 3, 0},
    {Kind::E, 11, 4, 0},  {Kind::E, 12, 4, 0},  {Kind::E, 12, 5, 0},  {Kind::E, 15, 7, 0},
    {Kind::ES, 12, 4, 0}, {Kind::ES, 12, 5, 0}, {Kind::ES, 15, 7, 0},
};

std::string Format_New(const Real_Descriptor& r, double v, char mark) {
    char buf[512] = {};
    int n = 0;
    switch (r.kind) {
        case Kind::F: n = Format_F(buf, v, r.w, r.d, mark); break;
        case Kind::E: n = Format_E(buf, v, r.w, r.d, mark, r.e); break;
        case Kind::ES: n = Format_ES(buf, v, r.w, r.d, mark, r.e); break;
    }
    if (n != int(std::strlen(buf))) return "<length " + std::to_string(n) + ">";
    return buf;
}

std::string Format_Reference(const Real_Descriptor& r, double v, char mark) {
    char buf[512] = {};
    switch (r.kind) {
        case Kind::F: reference_format::Format_F(buf, v, r.w, r.d, mark); break;
        case Kind::E: reference_format::Format_E(buf, v, r.w, r.d, mark, r.e); break;
        case Kind::ES: reference_format::Format_ES(buf, v, r.w, r.d, mark, r.e); break;
    }
    return buf;
}

std::string Name(const Real_Descriptor& r) {
    char b[32];
    const char* k = r.kind == Kind::F ? "F" : r.kind == Kind::E ? "E" : "ES";
    if (r.e > 0) std::snprintf(b, sizeof b, "%s%d.%dE%d", k, r.w, r.d, r.e);
    else std::snprintf(b, sizeof b, "%s%d.%d", k, r.w, r.d);
    return b;
}

double Power_Of_Ten(int k) { return std::pow(10.0, double(k)); }

// The test values: a mix of arbitrary bit patterns, magnitudes spread over
// the range the engine prints, and the edges of every branch of the
// formatter.
class Value_Source {
public:
    explicit Value_Source(std::uint64_t seed) : rng_(seed) {}

    double Next() {
        const int pick = int(rng_() % 10);
        double v = 0.0;
        switch (pick) {
            case 0: {  // any bit pattern: every exponent, subnormals, NaN and infinities
                const std::uint64_t bits = rng_();
                std::memcpy(&v, &bits, sizeof v);
                break;
            }
            case 1:
            case 2: {  // magnitudes from 1e-30 to 1e30, the engine's numbers
                std::uniform_real_distribution<double> lg(-30.0, 30.0);
                v = std::pow(10.0, lg(rng_));
                break;
            }
            case 3: {  // a few ulps from a power of ten (a new digit, the fixed field overflowing)
                const int k = int(rng_() % 61) - 30;
                v = Step(Power_Of_Ten(k), int(rng_() % 7) - 3);
                break;
            }
            case 4: {  // next to the value that rounds up to a power of ten at p digits
                const int k = int(rng_() % 61) - 30;
                const int p = 1 + int(rng_() % 12);
                v = Step(Power_Of_Ten(k) - 0.5 * Power_Of_Ten(k - p), int(rng_() % 7) - 3);
                break;
            }
            case 5: {  // exact binary fractions n / 2^j (exact ties at j - 1 decimals) and their neighbours
                const std::int64_t n = std::int64_t(rng_() % 2000001);
                const int j = int(rng_() % 14);
                v = std::ldexp(double(n), -j);
                if (rng_() & 1) v = Step(v, int(rng_() % 7) - 3);
                break;
            }
            case 6: {  // short decimals (2.675, 0.0125): near ties, not exact
                const std::int64_t n = std::int64_t(rng_() % 10000001);
                v = double(n) / Power_Of_Ten(int(rng_() % 10));
                break;
            }
            case 7: {  // integers, small and large
                v = double(std::int64_t(rng_() >> (rng_() % 63)));
                break;
            }
            case 8: {  // three-digit exponents, subnormals, the ends of the range
                std::uniform_real_distribution<double> lg(-323.0, 308.0);
                v = std::pow(10.0, lg(rng_));
                if (rng_() % 8 == 0) v = Special[rng_() % (sizeof Special / sizeof Special[0])];
                break;
            }
            default: {  // zeros and values that print as zero
                const double small[] = {0.0, 1e-12, 4.9e-324, 1e-300, 0.0004999, 0.0005, 0.005, 0.05};
                v = small[rng_() % 8];
                break;
            }
        }
        return (rng_() & 1) ? -v : v;
    }

    std::mt19937_64& Engine() { return rng_; }

private:
    static double Step(double v, int steps) {
        for (; steps > 0; --steps) v = std::nextafter(v, std::numeric_limits<double>::infinity());
        for (; steps < 0; ++steps) v = std::nextafter(v, 0.0);
        return v;
    }
    static constexpr double Special[] = {
        std::numeric_limits<double>::max(),        std::numeric_limits<double>::min(),
        std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::infinity(),
        std::numeric_limits<double>::quiet_NaN(),  9.999999999999999e99,
        9.9999995e99,                              1e100,
        9.9999995e-100,                            1e-100,
        0.99999999999999989,                       999.99999999999989,
    };
    std::mt19937_64 rng_;
};

struct Mismatches {
    long count = 0;
    std::vector<std::string> first;
    void Add(const std::string& what) {
        ++count;
        if (first.size() < 20) first.push_back(what);
    }
};

std::string Hex(double v) {
    char b[64];
    std::snprintf(b, sizeof b, "%a", v);
    return b;
}

TEST(OutputDifferential, RealDescriptorsMatchTheReferenceFormatter) {
    const long values = Value_Count();
    Value_Source source(20261212);
    std::mt19937_64& rng = source.Engine();
    Mismatches bad;
    long compared = 0;
    for (long i = 0; i < values; ++i) {
        const double v = source.Next();
        const char mark = (i & 1) ? ',' : '.';
        auto check = [&](const Real_Descriptor& r) {
            const std::string a = Format_New(r, v, mark), b = Format_Reference(r, v, mark);
            ++compared;
            if (a != b) bad.Add(Name(r) + " of " + Hex(v) + ": \"" + a + "\", reference \"" + b + "\"");
        };
        for (const Real_Descriptor& r : Engine_Descriptors) check(r);
        // Any width and digit count the formatters accept (digits after the
        // point up to the limit and one past it, fields wider than a
        // minimal-width text may be), with and without an exponent width;
        // half the draws keep to the narrower fields the engine writes.
        const bool wide = rng() & 1;
        const int w_range = wide ? Widest_Field + 1 : 32, d_range = wide ? Digits_Limit + 2 : 18;
        check({Kind::F, int(rng() % w_range), int(rng() % d_range), 0});
        check({Kind::E, int(rng() % w_range), 1 + int(rng() % (d_range - 1)), int(rng() % 5)});
        check({Kind::ES, int(rng() % w_range), int(rng() % d_range), int(rng() % 5)});
    }
    std::printf("[ diff     ] %ld values, %ld real fields compared\n", values, compared);
    EXPECT_EQ(bad.count, 0);
    for (const std::string& m : bad.first) ADD_FAILURE() << m;
}

TEST(OutputDifferential, IntegerDescriptorsMatchTheReferenceFormatter) {
    const long values = Value_Count();
    std::mt19937_64 rng(1612);
    Mismatches bad;
    long compared = 0;
    for (long i = 0; i < values; ++i) {
        long long v;
        switch (rng() % 4) {
            case 0: v = (long long)rng(); break;  // any 64-bit value, the most negative among them
            case 1: v = (long long)(rng() >> (rng() % 64)); break;
            case 2: {  // next to a power of ten
                long long p = 1;
                for (int k = int(rng() % 19); k > 0; --k) p *= 10;
                v = p + (long long)(rng() % 5) - 2;
                break;
            }
            default: v = (long long)(rng() % 200) - 100; break;
        }
        if (rng() & 1) v = -v;
        if (i == 0) v = std::numeric_limits<long long>::min();
        // I0, the engine's I5 and I10, and any width and minimum digit count.
        const int widths[][2] = {{0, -1}, {5, -1}, {10, -1}, {int(rng() % 26), -1},
                                 {int(rng() % 26), int(rng() % 24) - 1}, {0, int(rng() % 24) - 1}};
        for (const auto& wm : widths) {
            char a[512], b[512];
            const int na = Format_I(a, v, wm[0], wm[1]);
            reference_format::Format_I(b, v, wm[0], wm[1]);
            ++compared;
            if (na != int(std::strlen(a)) || std::strcmp(a, b) != 0)
            {
                char what[1200];
                std::snprintf(what, sizeof what, "I%d.%d of %lld: \"%s\", reference \"%s\"", wm[0], wm[1], v, a, b);
                bad.Add(what);
            }
        }
    }
    std::printf("[ diff     ] %ld values, %ld integer fields compared\n", values, compared);
    EXPECT_EQ(bad.count, 0);
    for (const std::string& m : bad.first) ADD_FAILURE() << m;
}

}  // namespace
}  // namespace zolva
