// A solution whose moments, shears or soil reactions are not finite numbers
// ends its case as failed (runtime error 28), never under a normal or warning
// status, and nothing that is not a number reaches the plot file. Any other
// value of the report or the plot file that is not a finite number ends the
// run with runtime error 95, which names the line or record it was met in.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <regex>
#include <string>

#include "common/model/node_arrays.h"
#include "common/output.h"
#include "common/report_helpers.h"
#include "engine/finite_solution.h"
#include "engine/run_start_state.h"
#include "test_support.h"

using namespace zolva_test;

namespace {

const std::string Elastic_Pile = Read_File(std::string(ZOLVA_SOURCE_DIR) + "/examples/pipe_elastic_subgrade_uscs.in");

std::string with_cases(const std::string& cases) {
    return Elastic_Pile.substr(0, Elastic_Pile.find("LOADING")) + "LOADING\n" + cases + "END\n";
}

TEST(FiniteResults, HugeImposedSlopeFailsItsCaseAndWritesNoInfinity) {
    Temp_Dir dir;
    // Deflection 0 and slope 1e300: finite deflections whose moments overflow.
    Run_Result r = Run_Input(with_cases("2\n1 5 0 1e300 0 1 1\n2 1 20000 0 0 1 1\n"));
    EXPECT_EQ(r.status, -500);
    EXPECT_NE(r.report.find("**** Runtime Error No. 28 ****"), std::string::npos);
    EXPECT_NE(r.report.find("A bending moment, shear force or soil reaction is not a finite number"), std::string::npos);
    for (const char* bad : {"Infinity", "NaN", "Not-a-N"}) {
        EXPECT_EQ(r.plot.find(bad), std::string::npos) << bad;
        EXPECT_EQ(r.report.find(bad), std::string::npos) << bad;
    }
    // Case 2 is whole: its head deflection is the closed-form 0.266 in.
    EXPECT_NE(r.report.find("Output Summary for Load Case No. 2:"), std::string::npos);

    // As the only case: no solution, never a normal end.
    EXPECT_EQ(Run_Input(with_cases("1\n1 5 0 1e300 0 1 1\n")).status, -500);
}

// A pushover step of an imposed head deflection whose moments overflow ends
// the pushover analysis with runtime error 28; no step of it reaches the plot file.
TEST(FiniteResults, PushoverStepPastEveryNumberIsRuntimeError28) {
    Temp_Dir dir;
    std::string input = Elastic_Pile;
    input.replace(input.find("Loading STATIC\n"), 15, "Loading STATIC\nComputePushover YES\n");
    input.replace(input.rfind("END\n"), 4, "PILE PUSHOVER ANALYSIS  DATA\n0\n2\n2\n1e300\n1e301\n0\nEND\n");
    Run_Result r = Run_Input(input);
    EXPECT_EQ(r.status, 228);
    EXPECT_NE(r.report.find("An error has occured during pushover analysis."), std::string::npos);
    for (const char* bad : {"Infinity", "NaN"}) EXPECT_EQ(r.plot.find(bad), std::string::npos) << bad;
}

TEST(FiniteResults, SolvedPileCheckLooksAtEveryResponse) {
    zolva::Reset_Run_State();
    zolva::Num_Nodes = 11;
    zolva::rd_Increment_Length = 0.01;
    for (int i = -2; i <= 20; ++i) {
        zolva::Y_Node(i) = double(i) * i;
        zolva::EI_Node(i) = 1e10;
        zolva::Es_Node(i) = 500.0;
    }
    EXPECT_TRUE(zolva::Solved_Pile_Is_Finite());
    const double inf = std::numeric_limits<double>::infinity();
    struct Spoil { const char* what; double* value; double bad; };
    const Spoil spoils[] = {
        {"deflection", &zolva::Y_Node(5), std::numeric_limits<double>::quiet_NaN()},
        {"moment (huge stiffness)", &zolva::EI_Node(4), 1e307},
        {"soil reaction", &zolva::Es_Node(7), 1e308},
        {"moment of a huge deflection", &zolva::Y_Node(6), 1e300},
        {"fictitious head node", &zolva::rd_Y_Node_0, inf},
        {"tip shear", &zolva::rd_Tip_Shear, -inf},
        // The last node of an odd count, which the checks take on its own.
        {"soil modulus of the tip node", &zolva::Es_Node(11), inf},
        {"node beyond the tip", &zolva::Y_Node(12), std::numeric_limits<double>::quiet_NaN()},
        {"stiffness of the head node", &zolva::EI_Node(1), std::numeric_limits<double>::quiet_NaN()},
        // Moments finite, the axial load times the slope past every number.
        {"shear (huge axial load)", &zolva::rd_Axial_Load, 1e307},
    };
    for (const Spoil& s : spoils) {
        const double keep = *s.value;
        *s.value = s.bad;
        EXPECT_FALSE(zolva::Solved_Pile_Is_Finite()) << s.what;
        *s.value = keep;
        EXPECT_TRUE(zolva::Solved_Pile_Is_Finite()) << s.what;
    }
    zolva::Reset_Run_State();
}


// Section curves whose stiffness or moment lies beyond the largest double (a
// moment of inertia of 1e304 in^4 times 29e6 psi) stop the run with runtime
// error 98 naming the section, before any record of them is written, in a
// bending-only run and in a conventional one alike. The stiffest real piles
// are far from that range and run as before.
TEST(FiniteResults, SectionCurvesBeyondTheRangeOfADoubleAreRuntimeError89) {
    Temp_Dir dir;
    const std::string pipe_lines = "24\n24\n0.5\n0.5\n36.9137\n36.9137\n";
    auto elastic = [&](double length, const char* top_inertia, const char* bottom_inertia) {
        return "11\n" + std::to_string(length) + "\n3\n29000000\n" + pipe_lines + top_inertia + "\n" + bottom_inertia + "\n";
    };
    auto with_sections = [](const std::string& sections, bool bending_only) {
        std::string in = Elastic_Pile;
        const std::size_t a = in.find("SECTIONS"), e = in.find("SOIL LAYERS");
        in.replace(a, e - a, "SECTIONS\n" + sections);
        if (bending_only) in.replace(in.find("ComputeEIOnly NO"), 16, "ComputeEIOnly YES");
        return in;
    };
    struct Case {
        const char* name;
        std::string sections;
        bool bending_only;
        int status;
        const char* section_named;  // a line of the error's problem text, if any
    };
    const Case cases[] = {
        {"bending only, elastic", "1\n1\n" + elastic(60, "1e304", "1e304"), true, 298,
         "Problem:  The bending-stiffness curves of section no. 1 hold a value that is not a finite number."},
        {"conventional, elastic", "1\n1\n" + elastic(60, "1e304", "1e304"), false, 298,
         "Problem:  The bending-stiffness curves of section no. 1 hold a value that is not a finite number."},
        {"conventional, the bottom of a tapered elastic section", "1\n1\n" + elastic(60, "2549.35", "1e304"), false, 298,
         "Problem:  The bending-stiffness curves of section no. 1 hold a value that is not a finite number."},
        // The echo of an elastic-plastic section prints its bending stiffness EI,
        // which is past every number before any curve is built: runtime error 95 names it.
        {"conventional, elastic-plastic", "1\n1\n12\n60\n0\n0\n3\n29000000\n750000\n750000\n" + pipe_lines + "1e304\n1e304\n",
         false, 295, "after the text \"Top Elastic Bending Stiffness =\"."},
        {"the second of two sections", "2\n1\n" + elastic(30, "2549.35", "2549.35") + "2\n" + elastic(30, "1e304", "1e304"),
         false, 298, "Problem:  The bending-stiffness curves of section no. 2 hold a value that is not a finite number."},
        // Moments in the last curve point reach 1.5e3 x 2.9e7 x 1e290 in-lb: large, finite, accepted.
        {"an enormous but finite stiffness", "1\n1\n" + elastic(60, "1e290", "1e290"), true, 0, nullptr},
        {"a shaft of 3 m diameter", "1\n1\n" + elastic(60, "9.5e6", "9.5e6"), false, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Run_Result r = Run_Input(with_sections(c.sections, c.bending_only));
        EXPECT_EQ(r.status, c.status) << r.report;
        for (const char* bad : {"Infinity", "NaN"}) {
            EXPECT_EQ(r.plot.find(bad), std::string::npos) << bad;
            EXPECT_EQ(r.report.find(bad), std::string::npos) << bad;
        }
        if (c.section_named) {
            const std::string heading = "**** Runtime Error No. " + std::to_string(c.status - 200) + " ****";
            EXPECT_NE(r.report.find(heading), std::string::npos);
            EXPECT_NE(r.report.find(c.section_named), std::string::npos);
            EXPECT_NE(r.log.find(c.section_named), std::string::npos);
        } else {
            EXPECT_EQ(r.report.find("Runtime Error No. 98"), std::string::npos);
        }
    }
}

// A text of a value that is not a finite number, as the formatters and the
// report helpers write one ("Infinite", the capacity word of an elastic
// section in the LRFD table, is no such text).
bool Has_Not_Finite_Text(const std::string& text) {
    static const std::regex bad("(^|[^A-Za-z])(NaN|Inf|Infinity)(?![A-Za-z])|Not-a-Number");
    return std::regex_search(text, bad);
}

std::string Kept_Input(const std::string& file) { return Read_File(std::string(ZOLVA_SOURCE_DIR) + "/" + file); }

// An input with its line `line` (from 1) changed: `from` replaced by `to`
// (the whole line when `from` is empty).
std::string Edited(const std::string& input, int line, const std::string& from, const std::string& to) {
    std::vector<std::string> lines = Lines_Of(input);
    std::string& l = lines.at(std::size_t(line - 1));
    if (from.empty()) {
        l = to;
    } else {
        const std::size_t at = l.find(from);
        EXPECT_NE(at, std::string::npos) << "line " << line << ": " << l;
        if (at != std::string::npos) l.replace(at, from.size(), to);
    }
    std::string text;
    for (const std::string& x : lines) text += x + "\n";
    return text;
}

// Extreme values that the input checks accept, each in a place where it once
// ended the run normally (or with a warning) with Infinity or NaN printed:
// the run now ends with runtime error 95, nothing that is not a finite number
// is in the report or the plot file, and the report and the run-message file
// name the line, with the text before the value, where the first one stood.
TEST(FiniteResults, ExtremeInputValuesEndTheRunWithRuntimeError95NamingThePlace) {
    Temp_Dir dir;
    const std::string S = "tests/snapshot-inputs/";
    // An API sand layer whose k is the smallest double, with a p-y curve printed at 10 ft.
    std::string api_sand = Edited(Edited(Kept_Input("examples/pipe_api_sand_uscs.in"), 41, "", "60 35 4.9e-324"), 42, "",
                                  "60 35 4.9e-324");
    api_sand.replace(api_sand.find("Loading STATIC\n"), 15, "Loading STATIC\nPrintPYCurves YES\n");
    api_sand.replace(api_sand.find("LOADING\n"), 8, "DEPTHS OF PRINTED P-Y CURVES\n1\n1 10\nEND\nLOADING\n");
    struct Case {
        const char* name;
        std::string input;
        const char* place;  // the line naming where the value stood
    };
    const Case cases[] = {
        {"LRFD: a curve point of -1e308 makes the factored moment capacity infinite",
         Edited(Kept_Input(S + "sections/type13_lrfd.in"), 47, "", "-1e308"), "          after the text \"1 1 0.90\"."},
        {"a bar area of 1e308 makes the axial capacities undefined",
         Edited(Kept_Input(S + "sections/tension_pile.in"), 40, "0.79", "1e308"),
         "          after the text \"Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As =\"."},
        {"a width of 1e300 makes the concrete area infinite",
         Edited(Kept_Input(S + "sections/deformed_bars_size0.in"), 29, "", "1e300"),
         "          after the text \"Area of Concrete, Ac =\"."},
        {"a section area of 1e-320 makes the total stress infinite",
         Edited(Kept_Input(S + "soil-cases/cemented_silt_uscs.in"), 34, "", "1e-320"),
         "          after the text \"0.00 -0.1173 0.24E-06 -30000. 0.00161\"."},
        {"a batter of 1e308 degrees", Edited(Kept_Input(S + "sections/tapered_type12_lrfd.in"), 38, "", "1e308"),
         "          after the text \"Pile Batter Angle =\"."},
        {"an aggregate size of 1e-320", Edited(Kept_Input("examples/drilled_shaft_api_sand_uscs.in"), 31, "", "1e-320"),
         "          after the text \"Ratio of Bar Spacing to Aggregate Size =\"."},
        {"a printed p-y curve of API sand with k of 4.9e-324", api_sand, "          in the first field of the line."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Run_Result r = Run_Input(c.input);
        EXPECT_EQ(r.status, 295) << r.report.substr(r.report.size() > 3000 ? r.report.size() - 3000 : 0);
        EXPECT_FALSE(Has_Not_Finite_Text(r.report));
        EXPECT_FALSE(Has_Not_Finite_Text(r.plot));
        for (const std::string* text : {&r.report, &r.log}) {
            EXPECT_NE(text->find("**** Runtime Error No. 95 ****"), std::string::npos);
            EXPECT_NE(text->find(c.place), std::string::npos) << *text;
            EXPECT_NE(text->find("The analysis ended due to runtime error No. 95."), std::string::npos);
        }
        // No verdict is passed on what follows the value (in the LRFD run: every row).
        EXPECT_EQ(Count_Of(r.report, "   Pass   "), 0);
        // The report ends with the error: the last line before it is the last written.
        EXPECT_EQ(r.report.find("The analysis ended normally"), std::string::npos);
    }
}

// The guard of the report and the plot file: values of any magnitude a
// double holds pass; the first that is not a finite number, however it is
// written, is noted with its place and holds both files, and only those.
TEST(FiniteResults, GuardedStreamsHoldBothFilesAtTheFirstValueThatIsNotFinite) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Writer {
        const char* name;
        void (*write)(double);
    };
    const Writer writers[] = {
        {"F", [](double v) { zolva::Out_F(zolva::Report_Stream, v, 12, 3); }},
        {"E", [](double v) { zolva::Out_E(zolva::Report_Stream, v, 12, 4); }},
        {"ES", [](double v) { zolva::Out_ES(zolva::Report_Stream, v, 12, 4); }},
        {"automatic form", [](double v) { zolva::Write_Real_Auto(v, 13); }},
        {"formatted, then placed as text", [](double v) {
             char buf[80];
             const int n = zolva::Format_F(buf, v, 15, 2, '.');
             zolva::Out_A(zolva::Report_Stream, std::string_view(buf, std::size_t(n)));
         }},
    };
    for (const Writer& w : writers) {
        for (const double bad : {inf, -inf, nan}) {
            SCOPED_TRACE(std::string(w.name) + " of " + std::to_string(bad));
            std::FILE *report = nullptr, *plot = nullptr, *message = nullptr;
            Open_Stream_Files(report, plot, message);
            zolva::Clear_Non_Finite_Output();
            zolva::Report_Stream.finite_only = true;
            zolva::Plot_Stream.finite_only = true;
            // Huge, tiny and subnormal values are numbers: they are written.
            for (const double v : {1e308, -1e308, 4.9e-324, 1e-320}) {
                zolva::Out_A(zolva::Report_Stream, "Extreme =");
                w.write(v);
                zolva::Out_End(zolva::Report_Stream);
            }
            zolva::Out_E(zolva::Plot_Stream, 1.0, 15, 7);
            zolva::Write_Plot_Label("Line 10(  1) : first");
            // A value that is not finite on the run-message file is written as ever.
            zolva::Out_E(zolva::Message_Stream, bad, 15, 7);
            zolva::Out_End(zolva::Message_Stream);
            EXPECT_EQ(zolva::Non_Finite_Output.stream, nullptr);

            zolva::Out_A(zolva::Report_Stream, "  Area   of  Concrete =");
            w.write(bad);
            zolva::Out_A(zolva::Report_Stream, " sq. in.");
            zolva::Out_End(zolva::Report_Stream);
            EXPECT_EQ(zolva::Non_Finite_Output.stream, &zolva::Report_Stream);
            EXPECT_EQ(zolva::Non_Finite_Output.line, 5);
            EXPECT_EQ(zolva::Non_Finite_Output.column, 24);
            EXPECT_EQ(std::string(zolva::Non_Finite_Output.text), "Area of Concrete =");
            // Later values, good or bad, in either file change neither the place nor the files.
            zolva::Out_Line(zolva::Report_Stream, "After");
            zolva::Out_E(zolva::Plot_Stream, nan, 15, 7);
            zolva::Write_Plot_Label("Line 10(  2) : second");
            EXPECT_EQ(zolva::Non_Finite_Output.line, 5);

            Detach_Streams();
            const std::string r = Read_Temp_File(report), p = Read_Temp_File(plot), m = Read_Temp_File(message);
            EXPECT_EQ(Count_Of(r, "Extreme ="), 4) << r;
            EXPECT_FALSE(Has_Not_Finite_Text(r)) << r;
            EXPECT_EQ(r.find("After"), std::string::npos);
            EXPECT_EQ(p.find("second"), std::string::npos);
            EXPECT_NE(p.find("first"), std::string::npos);
            EXPECT_TRUE(Has_Not_Finite_Text(m)) << m;
            Close_Stream_Files(report, plot, message);
        }
    }
}

// A plot record is named by its label, which follows its data; a held file
// written again after its release takes lines as before.
TEST(FiniteResults, APlotRecordIsNamedByItsLabelAndReleasedFilesWriteAgain) {
    std::FILE *report = nullptr, *plot = nullptr, *message = nullptr;
    Open_Stream_Files(report, plot, message);
    zolva::Clear_Non_Finite_Output();
    zolva::Report_Stream.finite_only = true;
    zolva::Plot_Stream.finite_only = true;
    for (int k = 1; k <= 2; ++k) {
        zolva::Out_E(zolva::Plot_Stream, 12.0 * k, 15, 7);
        zolva::Write_Plot_Label("Line 10 : good");
    }
    zolva::Out_E(zolva::Plot_Stream, 24.0, 15, 7);
    zolva::Out_E(zolva::Plot_Stream, -std::numeric_limits<double>::infinity(), 15, 7);
    zolva::Write_Plot_Label("Line 10(  3) : nodal depth(in), y(in)");
    zolva::Out_Line(zolva::Report_Stream, "held");
    EXPECT_EQ(zolva::Non_Finite_Output.stream, &zolva::Plot_Stream);
    EXPECT_EQ(zolva::Non_Finite_Output.line, 3);
    EXPECT_EQ(zolva::Non_Finite_Output.column, 16);
    EXPECT_EQ(std::string(zolva::Non_Finite_Output.text), "Line 10(  3) : nodal depth(in), y(in)");

    zolva::Out_A(zolva::Report_Stream, "open and dropped");
    zolva::Out_Release(zolva::Report_Stream);
    zolva::Out_Release(zolva::Plot_Stream);
    zolva::Out_Line(zolva::Report_Stream, "The analysis ended due to runtime error No. 95.");
    zolva::Out_E(zolva::Plot_Stream, std::numeric_limits<double>::quiet_NaN(), 15, 7);  // unguarded again
    zolva::Out_End(zolva::Plot_Stream);
    Detach_Streams();
    const std::string r = Read_Temp_File(report), p = Read_Temp_File(plot);
    EXPECT_EQ(r, "The analysis ended due to runtime error No. 95.\n");
    EXPECT_EQ(Count_Of(p, "good"), 2);
    EXPECT_EQ(p.find("nodal depth"), std::string::npos);
    EXPECT_NE(p.find("NaN"), std::string::npos);
    Close_Stream_Files(report, plot, message);
    zolva::Clear_Non_Finite_Output();
}

}  // namespace
