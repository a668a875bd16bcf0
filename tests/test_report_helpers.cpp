// Report helpers: the number writer's choice of form, integer widths, text
// cells, section titles, wrapped texts, soil headings and unit words, read
// back from a report stream attached to a temporary file.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "common/model/unit_labels.h"
#include "common/output.h"
#include "common/report_helpers.h"
#include "test_support.h"

namespace zolva {
namespace {

class ReportHelpers : public ::testing::Test {
protected:
    std::FILE* report = nullptr;

    void SetUp() override {
        report = std::tmpfile();
        ASSERT_TRUE(report);
        Out_Attach(Report_Stream, report, '.');
    }
    void TearDown() override {
        Out_Detach(Report_Stream);
        std::fclose(report);
    }
    // Ends the open line and returns everything written since the last call.
    std::string Take() {
        if (Report_Stream.open) Out_End(Report_Stream);
        std::string text = zolva_test::Read_Temp_File(report);
        Out_Rewind(Report_Stream);
        return text;
    }
    // One line written by f, without its line end.
    template <typename F>
    std::string Line(F f) {
        f();
        std::string t = Take();
        if (!t.empty() && t.back() == '\n') t.pop_back();
        return t;
    }
};

TEST_F(ReportHelpers, RealAutoChoosesItsFormByMagnitude) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct { double x; int w; const char* expected; } cases[] = {
        // Width 12: zero in F11.4, never with a minus sign.
        {0.0, 12, "      0.0000"},
        {-0.0, 12, "      0.0000"},
        {-5e-13, 12, "      0.0000"},
        {9.9e-13, 12, "      0.0000"},
        // Above 1e-3 up to 1000: F11.6.
        {123.456, 12, "  123.456000"},
        {-123.456, 12, " -123.456000"},
        {1000.0, 12, " 1000.000000"},
        {0.0010001, 12, "    0.001000"},
        // 1e-5 to 1e-3 (both ends): F11.7.
        {5e-4, 12, "   0.0005000"},
        {1e-3, 12, "   0.0010000"},
        {1e-5, 12, "   0.0000100"},
        {-1e-5, 12, "  -0.0000100"},
        // Above 1000 up to 999999999: F11.0.
        {12345.6, 12, "      12346."},
        {1000.4, 12, "       1000."},
        {999999999.0, 12, "  999999999."},
        {-999999999.0, 12, " -999999999."},
        // Beyond that, and below 1e-5: E11.4.
        {2.5e9, 12, "  0.2500E+10"},
        {1e9, 12, "  0.1000E+10"},
        {1e-7, 12, "  0.1000E-06"},
        {-1e-7, 12, " -0.1000E-06"},
        {9.99e-6, 12, "  0.9990E-05"},
        {1e-12, 12, "  0.1000E-11"},
        {-3.5e120, 12, " -0.3500+121"},
        {inf, 12, "    Infinity"},
        // Not a number: the text alone, cut to w or right-justified.
        {nan, 12, "  Not-a-Numb"},
        {nan, 14, "  Not-a-Number"},
        {nan, 16, "    Not-a-Number"},
        {nan, 10, "  Not-a-Nu"},
        // Other widths: w = 10 gives F9.4 / F9.0 / E9.2, w = 20 F19.14 / F19.12.
        {123.456, 10, "  123.4560"},
        {1234567.0, 10, "  1234567."},
        {12345678.0, 10, "  0.12E+08"},
        {0.0, 20, "      0.000000000000"},
        {123.456, 20, "  123.45600000000000"},
        {1e-12 * 5, 20, "   0.000000000005000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Line([&] { Write_Real_Auto(c.x, c.w); }), c.expected) << c.x << " w " << c.w;
    }
}

TEST_F(ReportHelpers, RealAutoFitsNegativeValuesThatRoundToMinus1000) {
    // In F11.6 these round to -1000.000000, one column too many for the
    // field; they are written without decimals like the values beyond 1000.
    struct { double x; int w; const char* expected; } cases[] = {
        {-1000.0, 12, "      -1000."},
        {-999.9999996, 12, "      -1000."},
        {-999.99999951, 12, "      -1000."},
        // Just short of rounding up: the fixed form with six decimals stands.
        {-999.99999949, 12, " -999.999999"},
        {-999.9999, 12, " -999.999900"},
        // The same at other widths.
        {-1000.0, 10, "    -1000."},
        {-999.99999, 10, "    -1000."},
        {-999.99994, 10, " -999.9999"},
        {-1000.0, 20, "              -1000."},
        // At width 20 the limit 10^17 - 1 rounds to 10^17 as a double, so
        // -1e17 would need F19.0 with 20 columns: the exponent form instead.
        {-1e17, 20, " -0.100000000000E+18"},
        {1e17, 20, " 100000000000000000."},
    };
    for (const auto& c : cases) {
        const std::string text = Line([&] { Write_Real_Auto(c.x, c.w); });
        EXPECT_EQ(text, c.expected) << c.x << " w " << c.w;
        EXPECT_EQ(text.find('*'), std::string::npos);
    }
}

TEST_F(ReportHelpers, RealAutoAlwaysFillsExactlyItsWidth) {
    const double values[] = {0.0, 1e-30, -1e-20, 3e-12, -7.77e-9, 1e-5, -1e-5, 9.9999999e-4,
                             -0.5, 999.9999999, -999.9999999, 1000.0000001, -123456.789,
                             1e9, -1e9, 1e17, -1e17, 1e100, -1e300,
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             std::numeric_limits<double>::quiet_NaN()};
    for (int w = 9; w <= 20; ++w) {
        for (double x : values) {
            const std::string text = Line([&] { Write_Real_Auto(x, w); });
            EXPECT_EQ(int(text.size()), w) << x << " w " << w << " [" << text << "]";
            EXPECT_EQ(text.find('*'), std::string::npos) << x << " w " << w << " [" << text << "]";
        }
    }
}

TEST_F(ReportHelpers, RealAutoUsesTheReportsDecimalComma) {
    Out_Attach(Report_Stream, report, ',');
    EXPECT_EQ(Line([] { Write_Real_Auto(123.456, 12); }), "  123,456000");
    EXPECT_EQ(Line([] { Write_Real_Auto(2.5e9, 12); }), "  0,2500E+10");
    EXPECT_EQ(Line([] { Write_Real_Auto(12345.6, 12); }), "      12346,");
}

TEST_F(ReportHelpers, IntegerWidthOutsideRangeBecomesTen) {
    struct { int n; int w; const char* expected; int w_after; } cases[] = {
        {42, 0, "        42", 10},
        {42, 16, "              42", 16},
        {42, 17, "        42", 10},
        {-7, -3, "        -7", 10},
        {123, 3, "123", 3},
        {1234, 3, "***", 3},
        {-5, 1, "*", 1},
    };
    for (const auto& c : cases) {
        int w = c.w;
        EXPECT_EQ(Line([&] { Write_Integer_Width(c.n, w); }), c.expected) << c.n << " w " << c.w;
        EXPECT_EQ(w, c.w_after);
    }
}

TEST_F(ReportHelpers, TextCellsAndLineEnds) {
    EXPECT_EQ(Line([] { Write_Centered_Text10("Deflection", 15); }), "   Deflection  ");
    EXPECT_EQ(Line([] { Write_Centered_Text10("Deflection", 10); }), "Deflection");
    EXPECT_EQ(Line([] { Write_Centered_Text10("Depth", 13); }), "  Depth      ");
    EXPECT_EQ(Line([] { Write_Centered_Text10("Deflection", 20); }), "     Deflection     ");
    EXPECT_EQ(Line([] { Write_Centered_Text10("Deflection", 21); }), "");
    EXPECT_EQ(Line([] { Write_Centered_Text10("Deflection", 9); }), "");
    EXPECT_EQ(Line([] { Write_Text10("Moment"); Write_Spaces(2); Write_Text10("Shear     "); }),
              "Moment      Shear     ");

    // A labelled value line as the writers compose it.
    Set_Unit_Labels(1);
    Out_A(Report_Stream, "Pile-head deflection");
    Out_T(Report_Stream, 56);
    Out_A(Report_Stream, "= ");
    Write_Real_Auto(0.25, 12);
    Write_Units_End_Line(Unit_Label_Length.view());
    Write_Text_Line("Computed values");
    Write_End_Of_Line();
    EXPECT_EQ(Take(), "Pile-head deflection" + std::string(35, ' ') + "=     0.250000 in\n" +
                          "Computed values\n\n");
}

TEST_F(ReportHelpers, SectionTitleIsCentredOnColumn41) {
    const std::string rule(80, '-');
    struct { std::string title; int column; } cases[] = {
        {std::string(27, 'T'), 28},
        {"Problem Title", 35},
        {std::string(14, 'T'), 34},
        {std::string(80, 'T'), 1},
    };
    for (const auto& c : cases) {
        Write_Section_Title(c.title);
        EXPECT_EQ(Take(), "\n" + rule + "\n" + std::string(std::size_t(c.column - 1), ' ') + c.title +
                              "\n" + rule + "\n\n")
            << c.title.size();
    }
    // A line left open is ended instead of writing the first blank line.
    Out_A(Report_Stream, "open");
    Write_Section_Title("X");
    EXPECT_EQ(Take(), "open\n" + rule + "\n" + std::string(40, ' ') + "X\n" + rule + "\n\n");
}

TEST_F(ReportHelpers, WrappedTextIn80ColumnLines) {
    std::string text100;
    for (int i = 0; i < 100; ++i) text100 += char('a' + i % 26);
    const std::string text50 = text100.substr(0, 50);

    Write_Wrapped_Text(text100);
    EXPECT_EQ(Take(), text100.substr(0, 80) + "\n" + text100.substr(80) + std::string(60, ' ') + "\n");

    Write_Wrapped_Text(text50 + "      ");
    EXPECT_EQ(Take(), text50 + std::string(30, ' ') + "\n");

    // Blank text: the first line is always written.
    Write_Wrapped_Text("");
    EXPECT_EQ(Take(), std::string(80, ' ') + "\n");

    // 300 characters: cut at 256; the last 16 characters without trailing blanks.
    std::string text300(300, 'x');
    Write_Wrapped_Text(text300);
    const std::string line80(80, 'x');
    EXPECT_EQ(Take(), line80 + "\n" + line80 + "\n" + line80 + "\n" + std::string(16, 'x') + "\n");

    // Blank characters 81-160 are skipped, the characters after them are not.
    std::string gap = std::string(80, 'a') + std::string(80, ' ') + std::string(10, 'c');
    Write_Wrapped_Text(gap);
    EXPECT_EQ(Take(), std::string(80, 'a') + "\n" + std::string(10, 'c') + std::string(70, ' ') + "\n");
}

TEST_F(ReportHelpers, SoilModelHeadings) {
    // Leading blanks and text of both heading lines of each soil model.
    struct { int b1; const char* t1; int b2; const char* t2; } headings[17] = {
        {7, "Soft", 7, "Clay"},
        {5, "Soft Clay", 0, "with User-defined J"},
        {4, "Stiff Clay", 2, "with Free Water"},
        {4, "Stiff Clay", 2, "w/o Free Water"},
        {2, "Stiff Clay w/o", 0, "Free Water, using k"},
        {7, "Sand", 2, "(Reese, et al.)"},
        {7, "API", 7, "Sand"},
        {5, "Liquefied", 7, "Sand"},
        {5, "Liq. Sand", 4, "Hybrid Model"},
        {7, "Weak", 7, "Rock"},
        {4, "Strong Rock", 1, "(Vuggy Limestone)"},
        {5, "Piedmont", 3, "Residual Soil"},
        {6, "Massive", 7, "Rock"},
        {7, "Loess", 0, ""},
        {5, "Cemented", 7, "Silt"},
        {6, "Elastic", 6, "Subgrade"},
        {5, "User Input", 5, "p-y Curves"},
    };
    auto cell = [](int blanks, const std::string& text) {
        std::string c = std::string(std::size_t(blanks), ' ') + text;
        return c + std::string(19 - c.size(), ' ');
    };
    for (int n = 1; n <= 17; ++n) {
        const auto& h = headings[n - 1];
        EXPECT_EQ(Line([&] { Write_Soil_Type_Header1(n); }), cell(h.b1, h.t1)) << n;
        EXPECT_EQ(Line([&] { Write_Soil_Type_Header2(n); }), cell(h.b2, h.t2)) << n;
    }
    // Two headings side by side stay on one line.
    EXPECT_EQ(Line([] { Write_Soil_Type_Header1(1); Write_Soil_Type_Header1(6); }),
              cell(7, "Soft") + cell(7, "Sand"));
    // A model number outside the table keeps the column width.
    EXPECT_EQ(Line([] { Write_Soil_Type_Header1(0); Write_Soil_Type_Header2(18); }), std::string(38, ' '));
}

TEST(UnitLabels, CodesSetTheirWords) {
    Set_Unit_Labels(1);
    EXPECT_EQ(Unit_Label_Length_Large.view(), "ft");
    EXPECT_EQ(Unit_Label_Length_Small.view(), "in");
    EXPECT_EQ(Unit_Label_Length.view(), "in ");
    EXPECT_EQ(Unit_Label_Force.view(), "lbs");
    EXPECT_EQ(Unit_Label_Stress.view(), "psi ");
    EXPECT_EQ(Unit_Label_Pressure.view(), "psf ");
    EXPECT_EQ(Unit_Label_Force_Per_Length.view(), "lb/in");
    EXPECT_EQ(Unit_Label_Unit_Weight.view(), "pcf  ");
    EXPECT_EQ(Unit_Label_Subgrade_Modulus.view(), "pci  ");
    EXPECT_EQ(Unit_Label_Moment_Short.view(), "in-lb");
    EXPECT_EQ(Unit_Label_Moment.view(), "in-lb   ");

    Set_Unit_Labels(2);
    EXPECT_EQ(Unit_Label_Length_Large.view(), "m ");
    EXPECT_EQ(Unit_Label_Length_Small.view(), "mm");
    EXPECT_EQ(Unit_Label_Length.view(), "m  ");
    EXPECT_EQ(Unit_Label_Force.view(), "kN ");
    EXPECT_EQ(Unit_Label_Stress.view(), "kPa ");
    EXPECT_EQ(Unit_Label_Pressure.view(), "kPa ");
    EXPECT_EQ(Unit_Label_Force_Per_Length.view(), "kN/m ");
    EXPECT_EQ(Unit_Label_Unit_Weight.view(), "kN/m3");
    EXPECT_EQ(Unit_Label_Subgrade_Modulus.view(), "kN/m3");
    EXPECT_EQ(Unit_Label_Moment_Short.view(), "kN-m ");
    EXPECT_EQ(Unit_Label_Moment.view(), "kN-m    ");

    // Any other code sets only the symbol words; the unit words stay.
    Unit_Label_Slash = "x";
    Unit_Label_Dash = "x";
    Unit_Label_Square = "x";
    Unit_Label_Cube = "x";
    Unit_Label_Fourth = "x";
    Unit_Label_Power = "xx";
    Set_Unit_Labels(0);
    EXPECT_EQ(Unit_Label_Slash.view(), "/");
    EXPECT_EQ(Unit_Label_Dash.view(), "-");
    EXPECT_EQ(Unit_Label_Square.view(), "2");
    EXPECT_EQ(Unit_Label_Cube.view(), "3");
    EXPECT_EQ(Unit_Label_Fourth.view(), "4");
    EXPECT_EQ(Unit_Label_Power.view(), "**");
    EXPECT_EQ(Unit_Label_Length.view(), "m  ");
    EXPECT_EQ(Unit_Label_Force_Per_Length.view(), "kN/m ");
    EXPECT_EQ(Unit_Label_Moment.view(), "kN-m    ");
}

}  // namespace
}  // namespace zolva
