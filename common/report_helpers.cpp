// Report helpers: the cells every report line is built from. All of them
// write to the report stream through the output layer, so numbers carry the
// report's decimal mark.

#include "common/report_helpers.h"

#include <cmath>
#include <cstring>

#include "common/model/unit_labels.h"
#include "common/output.h"

namespace zolva {

namespace {

// Two-line headings of the soil model columns, indexed by soil model number
// (1 "SoftClay" to 17 "User p-y"); each is printed blank-padded to 19 columns.
constexpr int Soil_Heading_Width = 19;
constexpr const char* Soil_Type_Heading1[17] = {
    "       Soft",         "     Soft Clay",     "    Stiff Clay",   "    Stiff Clay",
    "  Stiff Clay w/o",    "       Sand",        "       API",       "     Liquefied",
    "     Liq. Sand",      "       Weak",        "    Strong Rock",  "     Piedmont",
    "      Massive",       "       Loess",       "     Cemented",    "      Elastic",
    "     User Input",
};
constexpr const char* Soil_Type_Heading2[17] = {
    "       Clay",         "with User-defined J", "  with Free Water", "  w/o Free Water",
    "Free Water, using k", "  (Reese, et al.)",   "       Sand",       "       Sand",
    "    Hybrid Model",    "       Rock",         " (Vuggy Limestone)", "   Residual Soil",
    "       Rock",         "",                    "       Silt",       "      Subgrade",
    "     p-y Curves",
};

// Text printed for a value that is not a number.
constexpr std::string_view Not_A_Number_Text = "  Not-a-Number";

// Width of the report's rules and wrapped lines.
constexpr int Report_Rule_Width = 80;

// Largest field Write_Real_Auto formats in one go; wider fields get
// leading blanks first.
constexpr int Auto_Field_Limit = 120;

std::string_view Trim_Trailing_Blanks(std::string_view t) {
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
}

// 10^n, exact for the powers a double holds exactly and correctly rounded
// for negative n (the same double as the literal 1e-n).
double Power_Of_Ten(int n) {
    if (n >= -22 && n <= 22) return n < 0 ? 1.0 / Exact_Power_Of_Ten[-n] : Exact_Power_Of_Ten[n];
    double p = 1.0;
    const int m = n < 0 ? -n : n;
    for (int i = 0; i < m; ++i) p *= 10.0;
    return n < 0 ? 1.0 / p : p;
}

// Writes text padded on the right (or cut) to exactly w columns, the way a
// fixed-length text variable prints in Aw.
void Write_Padded(std::string_view text, int w) {
    if (int(text.size()) > w) text = text.substr(0, std::size_t(w));
    Out_A(Report_Stream, text);
    if (int(text.size()) < w) Out_X(Report_Stream, w - int(text.size()));
}

void Write_Soil_Heading(const char* const* table, int n) {
    if (n < 1 || n > 17) {
        // No such soil model: keep the column layout with a blank heading.
        Out_X(Report_Stream, Soil_Heading_Width);
        return;
    }
    Write_Padded(table[n - 1], Soil_Heading_Width);
}

}  // namespace

void Write_Real_Auto(double x, int w) {
    if (w <= 0) return;
    Output_Stream& s = Report_Stream;

    if (std::isnan(x)) {
        // The text alone, with no blank in front: cut to w or right-justified.
        Note_Not_Finite_Value();
        Out_A(s, Not_A_Number_Text, w);
        return;
    }

    if (std::fabs(x) < 1e-12) x = 0.0;  // also turns -0.0 into 0.0: zero never shows a minus sign
    const double a = std::fabs(x);
    const double L = Power_Of_Ten(w - 3) - 1.0;
    const double S1 = Power_Of_Ten(9 - w);
    const double S2 = Power_Of_Ten(7 - w);

    // Every form below is one blank and the value in w-1 columns.
    int fw = w - 1;
    if (fw > Auto_Field_Limit) {
        Out_X(s, fw - Auto_Field_Limit);
        fw = Auto_Field_Limit;
    }
    const int d_exp = w - 8;
    // The blank and the field (each form fills exactly fw columns), placed
    // on the line in one write.
    char text[Auto_Field_Limit + 2];
    text[0] = ' ';
    char* buf = text + 1;

    if (x == 0.0 || a < 1e-25) {
        Format_F(buf, 0.0, fw, d_exp < 0 ? 0 : d_exp, s.mark);
    } else if (a > L || a < S2) {
        Format_E(buf, x, fw, d_exp, s.mark);
    } else {
        const int d = (a > 1000.0) ? 0 : (a > S1) ? w - 6 : w - 5;
        Format_F(buf, x, fw, d < 0 ? 0 : d, s.mark);
        // A fixed form can still be one column short: a negative value just
        // above -1000 rounds to "-1000.000..." in the decimals form, and at
        // widths of 19 and more the limit 10^(w-3) - 1 is not a double, so a
        // negative 10^(w-3) passes for a value without decimals. Such a value
        // is written without decimals, like the values beyond 1000, or in the
        // exponent form when even that does not fit.
        if (buf[0] == '*' && d != 0) Format_F(buf, x, fw, 0, s.mark);
        if (buf[0] == '*') Format_E(buf, x, fw, d_exp, s.mark);
    }
    Out_A(s, std::string_view(text, std::size_t(fw + 1)));
}

void Write_Integer_Width(int n, int& w) {
    if (w < 1 || w > 16) w = 10;
    Out_I(Report_Stream, n, w);
}

void Write_End_Of_Line() {
    Out_End(Report_Stream);
}

void Write_Text_Line(std::string_view text) {
    Out_A(Report_Stream, text);
    Out_End(Report_Stream);
}

void Write_Units_End_Line(std::string_view label) {
    Out_X(Report_Stream, 1);
    Out_A(Report_Stream, Trim_Trailing_Blanks(label));
    Out_End(Report_Stream);
}

void Write_Text10(std::string_view text10) {
    // A 10-character text: a shorter argument is blank-padded on the right.
    Write_Padded(text10, 10);
}

void Write_Centered_Text10(std::string_view text10, int w) {
    if (w < 10 || w > 20) return;
    const int left = (w - 10 + 1) / 2;
    const int right = (w - 10) / 2;
    if (left > 0) Out_X(Report_Stream, left);
    Write_Padded(text10, 10);
    if (right > 0) Out_X(Report_Stream, right);
}

void Write_Spaces(int n) {
    if (n > 0) Out_X(Report_Stream, n);
}

void Write_Soil_Type_Header1(int n) {
    Write_Soil_Heading(Soil_Type_Heading1, n);
}

void Write_Soil_Type_Header2(int n) {
    Write_Soil_Heading(Soil_Type_Heading2, n);
}

void Write_Section_Title(std::string_view title) {
    Output_Stream& s = Report_Stream;
    const int len = int(title.size());
    int column = 41 - len / 2;
    if (column < 1) column = 1;  // titles longer than 81 characters start at the margin

    char rule[Report_Rule_Width];
    std::memset(rule, '-', sizeof rule);
    const std::string_view rule_text(rule, sizeof rule);

    Out_End(s);
    Out_Line(s, rule_text);
    Out_T(s, column);
    Out_A(s, title);
    Out_End(s);
    Out_Line(s, rule_text);
    Out_End(s);
}

void Write_Wrapped_Text(std::string_view text) {
    Output_Stream& s = Report_Stream;
    constexpr int Field = 256;
    text = Trim_Trailing_Blanks(text);
    if (int(text.size()) > Field) text = text.substr(0, Field);

    // Characters first+1 to first+count of the text as it stands in the
    // blank-padded field.
    auto chunk = [&](int first, int count) {
        if (first >= int(text.size())) return std::string_view();
        return text.substr(std::size_t(first), std::size_t(count));
    };

    // Characters 1-80 always; 81-160 and 161-240 when not blank; each as a
    // line of 80 columns.
    for (int k = 0; k < 3; ++k) {
        const std::string_view p = chunk(k * Report_Rule_Width, Report_Rule_Width);
        if (k > 0 && Trim_Trailing_Blanks(p).empty()) continue;
        Write_Padded(p, Report_Rule_Width);
        Out_End(s);
    }
    // Characters 241-256 without trailing blanks.
    const std::string_view tail = Trim_Trailing_Blanks(chunk(3 * Report_Rule_Width, Field - 3 * Report_Rule_Width));
    if (!tail.empty()) Out_Line(s, tail);
}

void Set_Unit_Labels(int code) {
    Unit_Label_Slash = "/";
    Unit_Label_Dash = "-";
    Unit_Label_Square = "2";
    Unit_Label_Cube = "3";
    Unit_Label_Fourth = "4";
    Unit_Label_Power = "**";
    if (code == 1) {
        Unit_Label_Length_Large = "ft";
        Unit_Label_Length_Small = "in";
        Unit_Label_Length = "in";
        Unit_Label_Force = "lbs";
        Unit_Label_Stress = "psi";
        Unit_Label_Pressure = "psf";
        Unit_Label_Force_Per_Length = "lb/in";
        Unit_Label_Unit_Weight = "pcf";
        Unit_Label_Subgrade_Modulus = "pci";
        Unit_Label_Moment_Short = "in-lb";
        Unit_Label_Moment = "in-lb";
    } else if (code == 2) {
        Unit_Label_Length_Large = "m";
        Unit_Label_Length_Small = "mm";
        Unit_Label_Length = "m";
        Unit_Label_Force = "kN";
        Unit_Label_Stress = "kPa";
        Unit_Label_Pressure = "kPa";
        Unit_Label_Force_Per_Length = "kN/m";
        Unit_Label_Unit_Weight = "kN/m3";
        Unit_Label_Subgrade_Modulus = "kN/m3";
        Unit_Label_Moment_Short = "kN-m";
        Unit_Label_Moment = "kN-m";
    }
}

}  // namespace zolva
