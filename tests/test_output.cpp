// Output layer: the Fortran edit descriptors, checked against the texts that
// gfortran writes for the same descriptors and values, and the behaviour of
// the three streams (open lines, tabs, decimal marks, plot labels, rewind).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "common/output.h"
#include "test_support.h"

namespace zolva {
namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();
// The smallest normal double times 1e-10: a subnormal with a three-digit exponent.
const double kDenorm = std::numeric_limits<double>::min() * 1e-10;

struct Descriptor_Case {
    double value;
    const char* descriptor;  // "I5", "I5.3", "F8.3", "E12.4E3", "ES15.7", ...
    char mark;
    const char* expected;    // what gfortran writes
};

// Formats a value by a descriptor written as text.
std::string Format_By_Descriptor(double v, const char* desc, char mark) {
    const char* p = desc;
    enum { I, F, E, ES } kind;
    if (std::strncmp(p, "ES", 2) == 0) { kind = ES; p += 2; }
    else if (*p == 'E') { kind = E; ++p; }
    else if (*p == 'F') { kind = F; ++p; }
    else { kind = I; ++p; }
    char* end = nullptr;
    const int w = int(std::strtol(p, &end, 10));
    p = end;
    int d = -1, e = 0;
    if (*p == '.') { d = int(std::strtol(p + 1, &end, 10)); p = end; }
    if (*p == 'E') e = int(std::strtol(p + 1, &end, 10));
    char buf[512];
    int n = 0;
    switch (kind) {
        case I: n = Format_I(buf, (long long)v, w, d); break;
        case F: n = Format_F(buf, v, w, d, mark); break;
        case E: n = Format_E(buf, v, w, d, mark, e); break;
        case ES: n = Format_ES(buf, v, w, d, mark, e); break;
    }
    EXPECT_EQ(n, int(std::strlen(buf))) << desc;
    return std::string(buf, std::size_t(n));
}

// Every expected text below was produced by gfortran for the same value and
// descriptor (with DC for the rows marked ',').
const Descriptor_Case Descriptor_Cases[] = {
    // Ties and near-ties of the fields the engine writes most (the scaled
    // rounding of the formatter and its exact fallback).
    {0.125, "F5.2", '.', " 0.12"},
    {0.375, "F5.2", '.', " 0.38"},
    {2.25, "F6.1", '.', "   2.2"},
    {0.0005, "F12.3", '.', "       0.001"},
    {999999.9995, "F12.3", '.', " 1000000.000"},
    {12345678.125, "F10.2", '.', "**********"},
    {1.00000005, "ES15.7", '.', "  1.0000000E+00"},
    {1.23456785, "ES15.7", '.', "  1.2345678E+00"},
    {9.99999995, "ES15.7", '.', "  9.9999999E+00"},
    {1.23456785e-5, "ES15.7", '.', "  1.2345679E-05"},
    {2.00005, "ES12.4", '.', "  2.0000E+00"},
    {0.123465, "E12.4", '.', "  0.1235E+00"},
    {42.0, "I5", '.', "   42"},
    {-42.0, "I5", '.', "  -42"},
    {1234.0, "I3", '.', "***"},
    {-99.0, "I3", '.', "-99"},
    {-100.0, "I3", '.', "***"},
    {0.0, "I0", '.', "0"},
    {-17.0, "I0", '.', "-17"},
    {123456.0, "I0", '.', "123456"},
    {7.0, "I5.3", '.', "  007"},
    {-7.0, "I5.3", '.', " -007"},
    {0.0, "I3.0", '.', "   "},
    {5.0, "I3.0", '.', "  5"},
    {0.0, "I1", '.', "0"},
    {-1.0, "I1", '.', "*"},
    {-7.0, "I4.4", '.', "****"},
    {5.0, "I0.3", '.', "005"},
    {2147483647.0, "I10", '.', "2147483647"},
    {-2147483647.0, "I10", '.', "**********"},
    {-2147483647.0, "I11", '.', "-2147483647"},
    {3.14159, "F8.3", '.', "   3.142"},
    {-3.14159, "F8.3", '.', "  -3.142"},
    {0.5, "F5.2", '.', " 0.50"},
    {0.5, "F4.2", '.', "0.50"},
    {0.5, "F3.2", '.', ".50"},
    {-0.5, "F4.2", '.', "-.50"},
    {-0.5, "F3.2", '.', "***"},
    {-0.001, "F5.2", '.', "-0.00"},
    {-0.0, "F5.2", '.', "-0.00"},
    {0.0, "F5.2", '.', " 0.00"},
    {0.0, "F4.0", '.', "  0."},
    {0.4, "F2.0", '.', "0."},
    {0.0, "F1.0", '.', "*"},
    {-0.4, "F2.0", '.', "**"},
    {-0.4, "F3.0", '.', "-0."},
    {3.14159, "F0.3", '.', "3.142"},
    {0.5, "F0.3", '.', ".500"},
    {-0.5, "F0.3", '.', "-.500"},
    {0.0, "F0.0", '.', "0."},
    {12.7, "F0.0", '.', "13."},
    {-0.3, "F0.0", '.', "-0."},
    {-0.0, "F0.2", '.', "-.00"},
    {12345.6, "F11.0", '.', "     12346."},
    {-12345.6, "F11.0", '.', "    -12346."},
    {0.125, "F5.2", '.', " 0.12"},
    {0.375, "F5.2", '.', " 0.38"},
    {2.5, "F3.0", '.', " 2."},
    {3.5, "F3.0", '.', " 4."},
    {0.05, "F5.1", '.', "  0.1"},
    {0.25, "F5.1", '.', "  0.2"},
    {123.456, "F11.6", '.', " 123.456000"},
    {5e-4, "F11.7", '.', "  0.0005000"},
    {0.0, "F11.4", '.', "     0.0000"},
    {999999999.4, "F11.0", '.', " 999999999."},
    {-999999999.4, "F11.0", '.', "-999999999."},
    {1000.0, "F11.6", '.', "1000.000000"},
    {-1000.0, "F11.6", '.', "***********"},
    {-999.9999996, "F11.6", '.', "***********"},
    {-999.99999949, "F11.6", '.', "-999.999999"},
    {1e-300, "F11.6", '.', "   0.000000"},
    {1e10, "F6.1", '.', "******"},
    {1e30, "F40.1", '.', "       1000000000000000019884624838656.0"},
    // 20 to 22 digits after the point: beyond the powers of ten that a
    // 64-bit integer holds, so the exact conversion writes them.
    {0.0, "F30.20", '.', "        0.00000000000000000000"},
    {0.0, "F30.21", '.', "       0.000000000000000000000"},
    {0.0, "F30.22", '.', "      0.0000000000000000000000"},
    {0.1, "F30.20", '.', "        0.10000000000000000555"},
    {-0.1, "F30.21", '.', "      -0.100000000000000005551"},
    {1.0 / 3.0, "F30.22", '.', "      0.3333333333333333148296"},
    {123.456, "F30.20", '.', "      123.45600000000000306954"},
    {12345678.0, "F30.22", '.', "******************************"},
    {1e-25, "F30.20", '.', "        0.00000000000000000000"},
    {5e-22, "F30.21", '.', "       0.000000000000000000000"},
    {-2.5e-23, "F30.22", '.', "     -0.0000000000000000000000"},
    {1e20, "F30.20", '.', "******************************"},
    {0.1, "F30.20", ',', "        0,10000000000000000555"},
    {99.995, "F6.2", '.', "100.00"},
    {-9.9996, "F6.3", '.', "******"},
    {kNaN, "F3.0", '.', "NaN"},
    {kNaN, "F2.0", '.', "**"},
    {kNaN, "F12.3", '.', "         NaN"},
    {kInf, "F12.3", '.', "    Infinity"},
    {-kInf, "F12.3", '.', "   -Infinity"},
    {kInf, "F3.0", '.', "Inf"},
    {kInf, "F2.0", '.', "**"},
    {-kInf, "F3.0", '.', "***"},
    {-kInf, "F4.0", '.', "-Inf"},
    {kInf, "F7.0", '.', "    Inf"},
    {kInf, "F8.0", '.', "Infinity"},
    {-kInf, "F8.0", '.', "    -Inf"},
    {-kInf, "F9.0", '.', "-Infinity"},
    {kNaN, "F0.3", '.', "NaN"},
    {-kInf, "F0.3", '.', "-Inf"},
    {kInf, "F0.3", '.', "Inf"},
    {2.5e9, "E11.4", '.', " 0.2500E+10"},
    {1e-7, "E11.4", '.', " 0.1000E-06"},
    {-1e-7, "E11.4", '.', "-0.1000E-06"},
    {-1.0, "E10.4", '.', "-.1000E+01"},
    {1.0, "E10.4", '.', "0.1000E+01"},
    {1.0, "E9.4", '.', ".1000E+01"},
    {-1.0, "E9.4", '.', "*********"},
    {0.0, "E11.4", '.', " 0.0000E+00"},
    {-0.0, "E11.4", '.', "-0.0000E+00"},
    {1e100, "E11.4", '.', " 0.1000+101"},
    {-1e100, "E11.4", '.', "-0.1000+101"},
    {1e-100, "E11.4", '.', " 0.1000E-99"},
    {1e-99, "E11.4", '.', " 0.1000E-98"},
    {1.234567e-101, "E11.4", '.', " 0.1235-100"},
    {1e-101, "E12.4", '.', "  0.1000-100"},
    {1e300, "E11.4", '.', " 0.1000+301"},
    {9.99995e9, "E11.4", '.', " 0.1000E+11"},
    {9.99994e9, "E11.4", '.', " 0.1000E+11"},
    {9.99995e98, "E11.4", '.', " 0.1000+100"},
    {0.125, "E9.2", '.', " 0.12E+00"},
    {1e5, "E12.4E3", '.', " 0.1000E+006"},
    {-1e-5, "E12.4E3", '.', "-0.1000E-004"},
    {1e5, "E12.4E1", '.', "   0.1000E+6"},
    {1e15, "E12.4E1", '.', "************"},
    {kNaN, "E11.4", '.', "        NaN"},
    {kInf, "E11.4", '.', "   Infinity"},
    {-kInf, "E11.4", '.', "  -Infinity"},
    {123.456, "E15.7", '.', "  0.1234560E+03"},
    {-123.456, "E15.7", '.', " -0.1234560E+03"},
    {0.000123456, "E11.4", '.', " 0.1235E-03"},
    {1.7976931348623157e308, "E11.4", '.', " 0.1798+309"},
    {kDenorm, "E11.4", '.', " 0.2225-317"},
    {-0.5, "E8.1", '.', "-0.5E+00"},
    {-0.5, "E7.1", '.', "-.5E+00"},
    {-0.5, "E6.1", '.', "******"},
    {123456789.0, "E11.4", '.', " 0.1235E+09"},
    {-0.000999999, "E11.4", '.', "-0.1000E-02"},
    {123.456, "ES15.7", '.', "  1.2345600E+02"},
    {-1e-5, "ES15.7", '.', " -1.0000000E-05"},
    {0.0, "ES15.7", '.', "  0.0000000E+00"},
    {-0.0, "ES15.7", '.', " -0.0000000E+00"},
    {1e100, "ES12.5", '.', " 1.00000+100"},
    {-1e100, "ES12.5", '.', "-1.00000+100"},
    {9.999999e99, "ES12.5", '.', " 1.00000+100"},
    {1e-100, "ES12.5", '.', " 1.00000-100"},
    {kNaN, "ES15.7", '.', "            NaN"},
    {-kInf, "ES15.7", '.', "      -Infinity"},
    {-1.5, "ES12.5", '.', "-1.50000E+00"},
    {-1.5, "ES11.5", '.', "***********"},
    {1.5, "ES10.5", '.', "**********"},
    {9.99999995, "ES15.7", '.', "  9.9999999E+00"},
    {0.5, "ES15.7", '.', "  5.0000000E-01"},
    {1e5, "ES12.4E3", '.', " 1.0000E+005"},
    {1e300, "ES15.7", '.', "  1.0000000+300"},
    {1.5, "ES8.0", '.', "  2.E+00"},
    {2.5, "ES8.0", '.', "  2.E+00"},
    {kDenorm, "ES12.4", '.', "  2.2251-318"},
    {-2.75e-12, "ES15.7", '.', " -2.7500000E-12"},
    {3.14159, "F8.3", ',', "   3,142"},
    {0.5, "F0.3", ',', ",500"},
    {-1e-7, "E11.4", ',', "-0,1000E-06"},
    {123.456, "ES15.7", ',', "  1,2345600E+02"},
    {12345.6, "F11.0", ',', "     12346,"},
    {42.0, "I5", ',', "   42"},
    {0.5, "F3.2", ',', ",50"},
    {1e-100, "E11.4", ',', " 0,1000E-99"},
    {kNaN, "F5.1", ',', "  NaN"},
};

TEST(FormatDescriptors, MatchGfortranTexts) {
    for (const auto& c : Descriptor_Cases) {
        EXPECT_EQ(Format_By_Descriptor(c.value, c.descriptor, c.mark), c.expected)
            << "value " << c.value << " in " << c.descriptor << " mark " << c.mark;
    }
}

// A value in a field of its own width is never asterisks: F0.d while its
// text fits the 64 columns of a minimal field, else ES12.4E3 without its
// leading blanks (texts of gfortran's F0.d and ES12.4E3).
TEST(FormatDescriptors, MinimalFieldFallsBackToTheExponentFormNeverAsterisks) {
    struct Case {
        double value;
        int d;
        char mark;
        const char* expected;
    };
    const Case cases[] = {
        {25.5, 2, '.', "25.50"},
        {-0.25, 4, '.', "-.2500"},
        {1e-300, 2, '.', ".00"},
        {9.9e60, 2, '.', "9900000000000000712093178241098685682483159641103625648865280.00"},  // 64 columns
        {1e62, 2, '.', "1.0000E+062"},  // F0.2 would take 66
        {1e300, 2, '.', "1.0000E+300"},
        {-1e300, 4, '.', "-1.0000E+300"},
        {9.920836e300, 2, '.', "9.9208E+300"},
        {1e300, 2, ',', "1,0000E+300"},
        {kNaN, 2, '.', "NaN"},
    };
    char buf[128];
    for (const Case& c : cases) {
        const int n = Format_F0_Or_ES(buf, c.value, c.d, c.mark);
        EXPECT_EQ(std::string(buf, std::size_t(n)), c.expected) << c.value << " d " << c.d;
        EXPECT_EQ(int(std::strlen(buf)), n);
    }
}

TEST(FormatDescriptors, TextFieldCutsOrRightJustifies) {
    char buf[64];
    struct { const char* text; int w; const char* expected; } cases[] = {
        {"abc", 5, "  abc"},  // gfortran A5
        {"abc", 2, "ab"},     // gfortran A2
        {"abc", 0, "abc"},    // gfortran A
        {"", 3, "   "},
    };
    for (const auto& c : cases) {
        const int n = Format_A(buf, c.text, c.w);
        EXPECT_EQ(std::string(buf, std::size_t(n)), c.expected) << c.text << " A" << c.w;
    }
}

TEST(FormatDescriptors, EveryFixedWidthFieldHasExactlyItsWidth) {
    // Whatever the value, a field of width w is w characters: the report's
    // columns depend on it.
    const double values[] = {0.0, -0.0, 1e-300, -1e-300, 0.5, -0.5, 999.9999, -999.9999,
                             1e15, -1e15, 1e300, -1e300, kNaN, kInf, -kInf, kDenorm};
    char buf[512];
    for (double v : values) {
        for (int w = 1; w <= 24; ++w) {
            for (int d = 0; d <= 10; ++d) {
                EXPECT_EQ(Format_F(buf, v, w, d), w) << v << " F" << w << "." << d;
                EXPECT_EQ(int(std::strlen(buf)), w);
                if (d >= 1) {
                    EXPECT_EQ(Format_E(buf, v, w, d), w) << v << " E" << w << "." << d;
                    EXPECT_EQ(int(std::strlen(buf)), w);
                }
                EXPECT_EQ(Format_ES(buf, v, w, d), w) << v << " ES" << w << "." << d;
                EXPECT_EQ(int(std::strlen(buf)), w);
            }
        }
    }
}

// ------------------------------------------------------------------ streams

// Attaches temporary files to the three streams and reads them back.
class OutputStreams : public ::testing::Test {
protected:
    std::FILE* report = nullptr;
    std::FILE* plot = nullptr;
    std::FILE* message = nullptr;

    void SetUp() override {
        zolva_test::Open_Stream_Files(report, plot, message);
        ASSERT_TRUE(report && plot && message);
    }
    void TearDown() override { zolva_test::Close_Stream_Files(report, plot, message); }
    // Everything written to the file so far (an open line is not yet in it).
    static std::string Contents(std::FILE* f) { return zolva_test::Read_Temp_File(f); }
};

TEST_F(OutputStreams, OpenLineIsContinuedByTheNextWrite) {
    Out_A(Report_Stream, "Depth");
    Out_I(Report_Stream, 5, 4);
    Out_F(Report_Stream, 2.5, 6, 2);
    EXPECT_EQ(Contents(report), "");  // nothing reaches the file before the line ends
    Out_End(Report_Stream);
    Out_End(Report_Stream);  // no line open: an empty line
    Out_Line(Report_Stream, "next");
    EXPECT_EQ(Contents(report), "Depth   5  2.50\n\nnext\n");
}

TEST_F(OutputStreams, TabCountsColumnsOfTheWholeLineAndOverwrites) {
    // A line left open by one write and tabbed by the next: T10 is column 10
    // of the line, not of the second write.
    Out_A(Report_Stream, "abc");
    Out_T(Report_Stream, 10);
    Out_A(Report_Stream, "X");
    Out_End(Report_Stream);
    // Tab back: later text overwrites, the rest of the line stays.
    Out_A(Report_Stream, "abcdef");
    Out_T(Report_Stream, 3);
    Out_A(Report_Stream, "Z");
    Out_End(Report_Stream);
    // Blanks by nX, then a tab into them.
    Out_X(Report_Stream, 4);
    Out_A(Report_Stream, "ab");
    Out_T(Report_Stream, 2);
    Out_A(Report_Stream, "q");
    Out_End(Report_Stream);
    EXPECT_EQ(Contents(report), "abc      X\nabZdef\n q  ab\n");
}

TEST_F(OutputStreams, DecimalMarkBelongsToEachStream) {
    Out_Attach(Report_Stream, report, ',');
    Out_Attach(Message_Stream, message, ',');
    for (Output_Stream* s : {&Report_Stream, &Plot_Stream, &Message_Stream}) {
        Out_F(*s, 3.14159, 8, 3);
        Out_E(*s, -1e-7, 11, 4);
        Out_ES(*s, 123.456, 15, 7);
        Out_I(*s, 42, 4);
        Out_End(*s);
    }
    EXPECT_EQ(Contents(report), "   3,142-0,1000E-06  1,2345600E+02  42\n");
    EXPECT_EQ(Contents(message), "   3,142-0,1000E-06  1,2345600E+02  42\n");
    EXPECT_EQ(Contents(plot), "   3.142-0.1000E-06  1.2345600E+02  42\n");
}

TEST_F(OutputStreams, PlotLabelStartsInColumn120) {
    Out_I(Plot_Stream, 3, 5);
    Out_ES(Plot_Stream, 1.5, 15, 7);
    Out_ES(Plot_Stream, -2.0, 15, 7);
    Write_Plot_Label("Line 9: Depth (in), Deflection (in)");
    const std::string text = Contents(plot);
    ASSERT_EQ(text.size(), 119u + 35u + 1u);
    EXPECT_EQ(text.substr(0, 35), "    3  1.5000000E+00 -2.0000000E+00");
    EXPECT_EQ(text.substr(35, 84), std::string(84, ' '));
    EXPECT_EQ(text.substr(119), "Line 9: Depth (in), Deflection (in)\n");
}

TEST_F(OutputStreams, PlotLabelFollowsDataThatReachPastColumn119) {
    // Eight ES15.7 fields fill columns 1 to 120: the data stay whole and the
    // label follows them after one blank.
    for (int i = 0; i < 8; ++i) Out_ES(Plot_Stream, -1.25, 15, 7);
    Write_Plot_Label("Line 7");
    const std::string text = Contents(plot);
    ASSERT_EQ(text.size(), 120u + 1u + 6u + 1u);
    EXPECT_EQ(text.substr(105, 15), " -1.2500000E+00");
    EXPECT_EQ(text.substr(120), " Line 7\n");

    // Data ending exactly in column 119: the label still has its blank in front.
    Out_A(Plot_Stream, std::string(119, 'd'));
    Write_Plot_Label("Line 8");
    EXPECT_EQ(Contents(plot).substr(128), std::string(119, 'd') + " Line 8\n");
}

TEST_F(OutputStreams, RewindDropsEverythingWrittenBefore) {
    Out_Line(Report_Stream, "written by the input reader");
    Out_A(Report_Stream, "left open");
    Out_Rewind(Report_Stream);
    Out_Line(Report_Stream, "header");
    EXPECT_EQ(Contents(report), "header\n");
}

TEST_F(OutputStreams, DetachEndsTheOpenLine) {
    Out_A(Message_Stream, "closing status");
    Out_Detach(Message_Stream);
    EXPECT_EQ(Contents(message), "closing status\n");
}

TEST_F(OutputStreams, StreamWithoutFileDropsWrites) {
    Output_Stream& s = Message_Stream;
    Out_Attach(s, nullptr, '.');
    Out_A(s, "nothing");
    Out_F(s, 1.0, 6, 2);
    Out_End(s);
    Out_End(s);
    Write_Plot_Label("Line 1");  // the plot stream is attached: one record
    EXPECT_EQ(Contents(message), "");
    EXPECT_EQ(Contents(plot).size(), 119u + 6u + 1u);
}

TEST_F(OutputStreams, OverlongLineIsCutAtTheLineCapacity) {
    for (int i = 0; i < 300; ++i) Out_F(Report_Stream, 1.0, 10, 3);
    Out_T(Report_Stream, Output_Line_Capacity + 50);
    Out_A(Report_Stream, "beyond");
    Out_End(Report_Stream);
    const std::string text = Contents(report);
    ASSERT_EQ(text.size(), std::size_t(Output_Line_Capacity) + 1);
    EXPECT_EQ(text.substr(0, 10), "     1.000");
    EXPECT_EQ(text.back(), '\n');
}

}  // namespace
}  // namespace zolva
