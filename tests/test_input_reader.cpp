// The input file reader: keyword lines, free-format data reads and the blocks
// of the input data file, checked against values worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "common/model/load_tables.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/model/soil_tables.h"
#include "test_input_support.h"

using namespace zolva;
using zolva_test::Options_Block;
using zolva_test::Run_Reader;

namespace {

// ---- Keyword lines ----------------------------------------------------------------

struct Keyword_Case {
    // Keeping the line end in the text lets the table try LF, CR LF and a last line with no end at
    // all.
    const char* line;       // the line as it stands in the file (with its line end)
    const char* keyword;
    // Expected answer of Is_Keyword for this pair; reading the line itself has to succeed in both
    // outcomes.
    bool matches;
};

// A keyword line has to equal the keyword from column 1, letter case and inner blanks included.
// Only blanks and line end characters may follow it, so an indented or lengthened keyword is
// simply not that keyword.
TEST(InputLineReader, KeywordLinesMatchWholeLineWithTrailingBlanksOnly) {
    // The pushover pair pins the two blanks before DATA: the keyword is spelled with two, so a
    // line with a single blank must not match. The prefix pairs work both ways: TITLES and TIT
    // both differ from TITLE, and END OPTIONS must not be taken for END, which would stop the
    // reading of the file early.
    const Keyword_Case cases[] = {
        {"TITLE\n", "TITLE", true},
        {"TITLE      \n", "TITLE", true},
        {"TITLE\r\n", "TITLE", true},            // a line written with CR LF
        {" TITLE\n", "TITLE", false},            // leading blank
        {"Title\n", "TITLE", false},             // case counts
        {"TITLE 2\n", "TITLE", false},           // text after the keyword
        {"TITLES\n", "TITLE", false},
        {"TIT\n", "TITLE", false},
        {"PILE PUSHOVER ANALYSIS  DATA\n", "PILE PUSHOVER ANALYSIS  DATA", true},
        {"PILE PUSHOVER ANALYSIS DATA\n", "PILE PUSHOVER ANALYSIS  DATA", false},
        {"END\n", "END", true},
        {"END OPTIONS\n", "END", false},
        {"\n", "END", false},
        {"END", "END", true},                    // last line without a line end
    };
    for (const Keyword_Case& c : cases) {
        // The reader functions take no file argument; they work on the global Input_File, so a
        // case needs its own opened text before the first read.
        std::FILE* f = zolva_test::Open_Input_Text(c.line);
        // Read_Keyword_Line fetches the line and Is_Keyword then tests that stored line, so the
        // order of the two calls matters. A blank line still counts as a line read; it just
        // matches no keyword.
        ASSERT_TRUE(Read_Keyword_Line()) << c.line;
        EXPECT_EQ(Is_Keyword(c.keyword), c.matches) << '"' << c.line << "\" against " << c.keyword;
        std::fclose(f);
        // The global is cleared after the close so that it does not go on holding a closed file
        // once the case is over.
        Input_File = nullptr;
    }
}

// TITLE takes 5 columns and the 251 blanks fill columns 6 to 256, so the X is the first character
// past the limit. If it were kept, the line would have text after the keyword and would not match.
TEST(InputLineReader, KeywordLineIsCutAt256Characters) {
    std::string line = "TITLE" + std::string(251, ' ') + "X\n";  // X in column 257
    std::FILE* f = zolva_test::Open_Input_Text(line);
    ASSERT_TRUE(Read_Keyword_Line());
    EXPECT_TRUE(Is_Keyword("TITLE"));
    // The cut part is dropped together with its line. If it stayed in the file, this second call
    // would succeed and return a line holding just the X.
    EXPECT_FALSE(Read_Keyword_Line());  // end of file
    std::fclose(f);
    Input_File = nullptr;
}

// ---- Free-format data reads ----------------------------------------------------------

struct Data_Case {
    // Holds the lines for two reads: three numbers, possibly spread over several lines, and then a
    // line that starts with the value in next.
    const char* text;        // lines of the file
    // The first value is kept as a double for a uniform table and turned back into an int for the
    // comparison, so it has to be a whole number.
    double a, b, c;          // the three values read (first as an integer)
    // Shows where the first read left the file. A read that stopped too early or took a line too
    // many would deliver something other than 77 here.
    const char* next;        // the first value of the following read
};

// A read goes on to further lines until its list of values is full, then gives up the rest of the
// line it stands on. The next read therefore begins on a fresh line, and this is what keeps the
// blocks of the file in step.
TEST(InputLineReader, FreeFormatReadsSplitAndContinueAcrossLines) {
    // Commas, blanks and tabs separate values, and blanks around a comma do not add an empty one.
    // In the third case 99 and 98 are left over after three values, so the following read gives 77
    // and not 99. D is accepted as an exponent letter like E: 1.5D3 is 1500 and 2d-1 is 0.2.
    const Data_Case cases[] = {
        {"1, 0.5 2000\n77\n", 1, 0.5, 2000, "77"},
        {"1 0.5\n2000\n77\n", 1, 0.5, 2000, "77"},
        {"1,0.5,2000,99,98\n77\n", 1, 0.5, 2000, "77"},     // extra values of a line are ignored
        {"  1   ,  0.5\n\n   2000  \n77\n", 1, 0.5, 2000, "77"},  // an empty line holds no value
        {"1\t1.5D3 -2.5e-3\n77\n", 1, 1500, -0.0025, "77"},
        {"-3 .5 7.\n77\n", -3, 0.5, 7, "77"},
        {"+4 1E+2 2d-1\n77\n", 4, 100, 0.2, "77"},
        {"5 3 -0\n77\n", 5, 3, 0, "77"},
    };
    for (const Data_Case& c : cases) {
        std::FILE* f = zolva_test::Open_Input_Text(c.text);
        int a = 0;
        double b = 0, cc = 0;
        // The As_ wrappers name the target variable and the kind of value it accepts; the number
        // of entries in the list decides how many values are read.
        ASSERT_TRUE(Read_Data({As_Int(a), As_Real(b), As_Real(cc)})) << c.text;
        EXPECT_EQ(a, int(c.a)) << c.text;
        EXPECT_DOUBLE_EQ(b, c.b) << c.text;
        EXPECT_DOUBLE_EQ(cc, c.c) << c.text;
        // Read as text, so that the position in the file is checked without depending on the
        // number conversion tested above.
        FString<8> next;
        ASSERT_TRUE(Read_Data({As_Text(next)}));
        EXPECT_EQ(next.trimmed(), c.next) << c.text;
        std::fclose(f);
        Input_File = nullptr;
    }
}

// Two ways to fail are kept apart: a value that cannot be read as the type asked for, and a file
// that ends before the list is full. Read_Data returns false for both, and b_Input_Read_Hit_End
// tells which one it was.
TEST(InputLineReader, UnreadableValuesAndEndOfFileFail) {
    struct Bad {
        const char* text;
        bool at_end;
    };
    // Conversion is strict and takes the whole value: 1.5 is not cut to 1 for an integer, 2.0.0 is
    // not read as 2.0, and nan is no number. An empty place between commas is an error, not a
    // value left unchanged. 99999999999 is made of digits only but lies beyond the 2147483647 of a
    // 32-bit int.
    const Bad cases[] = {
        {"abc 1 2\n", false},      // text where an integer is due
        {"1.5 1 2\n", false},      // an integer with a point
        {"1 x 2\n", false},        // text where a real is due
        {"1 2.0.0 3\n", false},
        {"1 1E 3\n", false},       // exponent without digits
        {"1 nan 3\n", false},
        {"1,,3\n", false},         // nothing between two commas
        {",1 2 3\n", false},       // comma before any value
        {"1 2\n", true},           // the file ends before the third value
        {"", true},
        {"99999999999 1 2\n", false},  // integer out of range
    };
    for (const Bad& c : cases) {
        std::FILE* f = zolva_test::Open_Input_Text(c.text);
        int a = 0;
        double b = 0, d = 0;
        EXPECT_FALSE(Read_Data({As_Int(a), As_Real(b), As_Real(d)})) << c.text;
        // The flag is compared in both directions, so it also has to be false after a bad value,
        // even when a case with an early end of file came before.
        EXPECT_EQ(b_Input_Read_Hit_End, c.at_end) << c.text;
        std::fclose(f);
        Input_File = nullptr;
    }
}

// Unquoted text stops at the first blank or comma. Quotes keep inner blanks and are not part of
// the value, so 'Euro code2' arrives as the 10 characters Euro code2.
TEST(InputLineReader, TextValuesEndAtBlankOrCommaAndMayBeQuoted) {
    std::FILE* f = zolva_test::Open_Input_Text("ACI318, more\n'Euro code2' x\nZOLVAP11\n");
    FString<11> a, b;
    FString<8> marker;
    // Three separate reads, one line for each: the words after the first value, more and x, are
    // dropped with their lines and do not turn up in the next read.
    ASSERT_TRUE(Read_Data({As_Text(a)}));
    ASSERT_TRUE(Read_Data({As_Text(b)}));
    ASSERT_TRUE(Read_Data({As_Text(marker)}));
    EXPECT_EQ(a.trimmed(), "ACI318");
    EXPECT_EQ(b.trimmed(), "Euro code2");
    // The marker fills all 8 characters of its string, so it can be compared untrimmed.
    EXPECT_EQ(marker.view(), "ZOLVAP11");
    std::fclose(f);
    Input_File = nullptr;
}

// ---- Blocks ------------------------------------------------------------------------------

TEST(InputBlocks, TitleAndFileEndingAtEnd) {
    // The title block takes exactly five lines as they stand, without looking for keywords or
    // skipping empty ones. The line after END would be an unknown keyword if it were read, so a
    // code of 0 shows that reading stops at END.
    auto r = Run_Reader("TITLE\nFirst line\n  second\n\nfourth\nfifth\n" + Options_Block() + "END\nanything after END\n");
    ASSERT_EQ(r.code, 0) << r.report;
    EXPECT_EQ(Title_Lines(1).trimmed(), "First line");
    // Leading blanks belong to the title; trimming takes away only the padding at the end.
    EXPECT_EQ(Title_Lines(2).trimmed(), "  second");
    // The empty third line keeps its place, otherwise fourth and fifth would move up by one.
    EXPECT_TRUE(Title_Lines(3).is_blank());
    EXPECT_EQ(Title_Lines(5).trimmed(), "fifth");
    EXPECT_NE(r.message.find("Input of data begun\n\n"), std::string::npos);
    EXPECT_NE(r.message.find("Reading title data\n"), std::string::npos);
    EXPECT_NE(r.message.find("Reading analysis options\n"), std::string::npos);
}

TEST(InputBlocks, OptionsSetTheirVariables) {
    // Set to the opposite of the expected value beforehand, so that the check at the end of this
    // run can pass only if the reader sets the flag itself.
    b_UseOpppositeDirectionLoadforBatterandSoilMovement = false;
    auto r = Run_Reader(Options_Block("SI",
                                      "UseLRFD NO\nComputeEIOnly NO\nLoading CYCLIC\n20\nUsePYModifiers YES\n"
                                      "UseDistributedLoading ALL\nUseSoilMovement ONE\nComputeKmatrix YES\n"
                                      "PrintPYCurves YES\nExtendPYCurvesMaximumDisp YES\nPrintSummaryOnly NO\n5\n"
                                      "PrintNarrowReport YES\nComputeInteraction YES\nEurocode2\nUseTipShear YES\n") +
                        "END\n");
    ASSERT_EQ(r.code, 0) << r.report;
    EXPECT_EQ(iunits, 2);
    // The next four values are not named in the extra option lines above; they come from the
    // required set that Options_Block writes for SI.
    EXPECT_EQ(NumberPileIncrements, 100);
    EXPECT_EQ(IterationsLimit, 100);
    EXPECT_DOUBLE_EQ(MaxDeflectionLimit, 100.0);
    EXPECT_DOUBLE_EQ(ConvergenceTolerance, 2.54E-7);
    EXPECT_EQ(i_Analysis_Type, 3);
    EXPECT_TRUE(b_CyclicLoading);
    // Some options take a further line: CYCLIC is followed by the number of cycles,
    // PrintSummaryOnly NO by the print increment 5, and ComputeInteraction YES by the design code.
    EXPECT_DOUBLE_EQ(rd_Number_of_Cycles, 20.0);
    EXPECT_TRUE(b_UsePYModifiers);
    // No modifier block is present in this file, yet the option alone leaves one row counted.
    EXPECT_EQ(i_Num_PY_Modifier_Rows, 1);
    // NO, ONE and ALL are held in two flags of which at most one is set. Both are checked, for
    // loading with ALL and for soil movement with ONE.
    EXPECT_FALSE(b_UseDistributedLoading_One);
    EXPECT_TRUE(b_UseDistributedLoading_All);
    EXPECT_TRUE(b_UseSoilMovement_One);
    EXPECT_FALSE(b_UseSoilMovement_All);
    EXPECT_TRUE(b_ComputeKmatrix);
    EXPECT_EQ(ib_PrintPYCurves, 1);
    EXPECT_EQ(ExtendPYCurvesMaximumDisp, 1);
    EXPECT_FALSE(b_PrintSummaryOnly);
    // The opposite of b_PrintSummaryOnly; the two flags have to change together.
    EXPECT_TRUE(b_PrintAllOutput);
    EXPECT_EQ(i_Print_Increment, 5);
    EXPECT_TRUE(b_PrintNarrowReport);
    EXPECT_TRUE(b_ComputeInteraction);
    EXPECT_EQ(i_Interaction_Code, 3);
    EXPECT_TRUE(b_UseTipShear);
    EXPECT_TRUE(b_UseOpppositeDirectionLoadforBatterandSoilMovement);  // the reader's default

    // A second OPTIONS block changes only what it names, but clears the extension of printed curves.
    r = Run_Reader(Options_Block("SI", "ExtendPYCurvesMaximumDisp YES\nUseDistributedLoading NO\n") +
                   "OPTIONS\nPrintPYCurves NO\nEND OPTIONS\nEND\n");
    ASSERT_EQ(r.code, 0);
    // The second block never names this option, which the first block had switched on, so the 0
    // comes from opening an OPTIONS block.
    EXPECT_EQ(ExtendPYCurvesMaximumDisp, 0);
    EXPECT_EQ(ib_PrintPYCurves, 0);
    EXPECT_FALSE(b_UseDistributedLoading_All);
    // SI was given in the first block and is not repeated in the second, so it has to survive.
    EXPECT_EQ(iunits, 2);
    // Reset for the tests that follow.
    Run_Reader(Options_Block("USCS", "UsePYModifiers NO\nComputeKmatrix NO\nComputeInteraction NO\nLoading STATIC\n"
                                     "PrintNarrowReport NO\nUseTipShear NO\nUseSoilMovement NO\n") + "END\n");
}

// Option lines follow the same strict matching as block keywords. The lower case units SI is
// therefore unknown and must leave the US customary units, code 1, in force. A known option with a
// word it does not accept, as in UseLRFD MAYBE, is treated the same way. Neither ends the run.
TEST(InputBlocks, UnknownOptionLineIsIgnoredButNamedInTheRunMessages) {
    auto r = Run_Reader(Options_Block("USCS", "units SI\nUseLRFD MAYBE\n") + "END\n");
    ASSERT_EQ(r.code, 0) << r.report;
    EXPECT_EQ(iunits, 1);
    EXPECT_NE(r.message.find("Option line not recognized and ignored: units SI\n"), std::string::npos) << r.message;
    EXPECT_NE(r.message.find("Option line not recognized and ignored: UseLRFD MAYBE\n"), std::string::npos);
}

// Range checks of the options, per unit system: accepted at the limits, refused past them.
TEST(InputBlocks, OptionRangesPerUnitSystem) {
    struct Range_Case {
        const char* units;
        const char* option;
        const char* value;
        // Expected result of the run: 0 when accepted, otherwise 100 plus the error number, so 155
        // stands for input error 55.
        int code;
    };
    // Cases come in pairs on either side of a limit. Increments and tolerance have separate errors
    // for too small and too large, while both ends of the iteration limit share 181. The upper
    // tolerance limit is one length in two units: 0.1 inch times 0.0254 is 0.00254 meter. A
    // tolerance of 0.003 is thus accepted in USCS and refused in SI.
    const Range_Case cases[] = {
        {"USCS", "NumberPileIncrements", "40", 0},   {"USCS", "NumberPileIncrements", "39", 155},
        {"USCS", "NumberPileIncrements", "500", 0},  {"USCS", "NumberPileIncrements", "501", 156},
        {"USCS", "IterationsLimit", "30", 0},        {"USCS", "IterationsLimit", "29", 181},
        {"USCS", "IterationsLimit", "1000", 0},      {"USCS", "IterationsLimit", "1001", 181},
        {"USCS", "MaxDeflectionLimit", "0.001", 0},  {"USCS", "MaxDeflectionLimit", "0", 175},
        {"USCS", "MaxDeflectionLimit", "-5", 175},
        {"USCS", "ConvergenceTolerance", "1E-10", 0}, {"USCS", "ConvergenceTolerance", "0.99E-10", 165},
        {"USCS", "ConvergenceTolerance", "0.1", 0},   {"USCS", "ConvergenceTolerance", "0.100001", 166},
        {"USCS", "ConvergenceTolerance", "0.003", 0},
        {"SI", "ConvergenceTolerance", "2.5E-12", 0}, {"SI", "ConvergenceTolerance", "2.4E-12", 167},
        {"SI", "ConvergenceTolerance", "0.00254", 0}, {"SI", "ConvergenceTolerance", "0.003", 168},
    };
    for (const Range_Case& c : cases) {
        // The option under test comes last, after the complete set of required options.
        auto r = Run_Reader(Options_Block(c.units, std::string(c.option) + "\n" + c.value + "\n") + "END\n");
        EXPECT_EQ(r.code, c.code) << c.units << ' ' << c.option << ' ' << c.value;
    }
}

// Whether a tolerance is in range depends on the units, which may stand further down in the file.
// The check has to wait until they are known and then use the value in force at that moment.
TEST(InputBlocks, ToleranceBeforeUnitsIsCheckedAgainstTheUnitsOfTheFile) {
    // An earlier run left US customary units; this file's SI units decide.
    Run_Reader(Options_Block("USCS") + "END\n");
    // 0.003 is below the US customary limit of 0.1 but above the SI limit of 0.00254. Checking at
    // the moment of reading, with the units left standing, would let it pass.
    auto r = Run_Reader("OPTIONS\nConvergenceTolerance\n0.003\nNumberPileIncrements\n100\nIterationsLimit\n100\n"
                        "MaxDeflectionLimit\n100\nUnits SI\nEND OPTIONS\nEND\n");
    EXPECT_EQ(r.code, 168);
    EXPECT_NE(r.report.find("**** Input Data Error No. 68 ****"), std::string::npos);
    // Units in a later OPTIONS block: checked at the end of that block.
    r = Run_Reader("OPTIONS\nConvergenceTolerance\n0.2\nEND OPTIONS\n" + Options_Block("USCS") + "END\n");
    // 0.2 is too large in either unit system, so the run succeeds only because the first block,
    // which gives no units, does not reject it.
    EXPECT_EQ(r.code, 0);  // the second block sets its own tolerance
    r = Run_Reader("OPTIONS\nConvergenceTolerance\n0.2\nEND OPTIONS\nOPTIONS\nUnits USCS\nNumberPileIncrements\n100\n"
                   "IterationsLimit\n100\nMaxDeflectionLimit\n100\nEND OPTIONS\nEND\n");
    // Here the second block brings the units but no tolerance of its own. The 0.2 from the first
    // block is still waiting and is refused against the US limit.
    EXPECT_EQ(r.code, 166);
}

// The design code is read as a text value from the line after the option: AASHTO gives 1, ACI318
// gives 2 and Eurocode2, in the options test, gives 3. Being a data value, it may be followed by a
// comma and other text, but its letter case counts.
TEST(InputBlocks, InteractionCodes) {
    auto r = Run_Reader(Options_Block("USCS", "ComputeInteraction YES\nACI318\n") + "END\n");
    ASSERT_EQ(r.code, 0);
    EXPECT_EQ(i_Interaction_Code, 2);
    r = Run_Reader(Options_Block("USCS", "ComputeInteraction YES\nAASHTO, x\n") + "END\n");
    ASSERT_EQ(r.code, 0);
    EXPECT_EQ(i_Interaction_Code, 1);
    r = Run_Reader(Options_Block("USCS", "ComputeInteraction YES\naci318\n") + "END\n");
    EXPECT_EQ(r.code, 199);
    EXPECT_NE(r.report.find("INPUT ERROR - Unrecognized command for interaction code option\n"), std::string::npos);
    // The report repeats the last keyword line, not the rejected data line, padded to its full
    // width: 22 characters of text and 234 blanks make 256.
    EXPECT_NE(r.report.find("\nComputeInteraction YES" + std::string(234, ' ') + "\n"), std::string::npos);
    EXPECT_NE(r.message.find("***** Input Error No. 99 *****"), std::string::npos);
    // Options live in globals shared by all tests, so the option is switched off again here.
    Run_Reader(Options_Block("USCS", "ComputeInteraction NO\n") + "END\n");
}

// Load cases from this block end up in ascending order of thrust, whatever row number they were
// given: 300, -100, 200.5 becomes -100, 200.5, 300. Code that uses load case numbers must not
// expect the order of the file here.
TEST(InputBlocks, AxialThrustsAreSortedAndACountOfZeroGivesOneCase) {
    auto r = Run_Reader(Options_Block() + "AXIAL THRUST LOADS\n3\n1 300\n2 -100\n3 200.5\nEND\n");
    ASSERT_EQ(r.code, 0) << r.report;
    EXPECT_EQ(i_Number_of_Load_Cases, 3);
    EXPECT_DOUBLE_EQ(Load_Axial_Force(1), -100);
    EXPECT_DOUBLE_EQ(Load_Axial_Force(2), 200.5);
    EXPECT_DOUBLE_EQ(Load_Axial_Force(3), 300);

    r = Run_Reader(Options_Block() + "AXIAL THRUST LOADS\n0\nEND\n");
    ASSERT_EQ(r.code, 0);
    // A count of zero still leaves one load case, with zero thrust, so the number of cases does
    // not drop to 0.
    EXPECT_EQ(i_Number_of_Load_Cases, 1);
    EXPECT_DOUBLE_EQ(Load_Axial_Force(1), 0.0);  // not the earlier run's thrust

    // The older block: mode, count, three unused lines for modes 0 and 2.
    r = Run_Reader(Options_Block() + "AXIAL THRUST LOADING\n2\n2\n0.1\n0.2\n0.3\n1 50\n2 25\nEND\n");
    ASSERT_EQ(r.code, 0) << r.report;
    EXPECT_EQ(i_Axial_Thrust_Input_Mode, 2);
    EXPECT_DOUBLE_EQ(Load_Axial_Force(1), 25);
    EXPECT_DOUBLE_EQ(Load_Axial_Force(2), 50);
    // Mode 1 has no such lines: the row follows the count directly. Passing over three lines here
    // would run past END.
    r = Run_Reader(Options_Block() + "AXIAL THRUST LOADING\n1\n1\n1 75\nEND\n");
    ASSERT_EQ(r.code, 0) << r.report;
    EXPECT_DOUBLE_EQ(Load_Axial_Force(1), 75);
}

// Depths are sorted first and then thinned, so equal depths need not be next to each other in the
// file. Depths that nearly agree count as one.
TEST(InputBlocks, PrintedPYDepthsAreSortedAndMerged) {
    struct Depth_Case {
        std::vector<double> in;
        std::vector<double> out;
    };
    // 5.0000004 is 0.4e-6 away from 5 and is dropped. In the second case 0.6e-6 is merged into 0,
    // and 1.2e-6 is then measured from the kept 0 and stays. Measured from 0.6e-6 it would be only
    // 0.6e-6 away and would be lost.
    const Depth_Case cases[] = {
        {{10, 5, 5.0000004, 20}, {5, 10, 20}},
        {{0, 0.6e-6, 1.2e-6}, {0, 1.2e-6}},   // compared with the kept depth, not the neighbour
        {{3, 3, 3}, {3}},
        {{7}, {7}},
    };
    for (const Depth_Case& c : cases) {
        std::string body = Options_Block("USCS", "PrintPYCurves YES\n") + "DEPTHS OF PRINTED P-Y CURVES\n" +
                           std::to_string(c.in.size()) + "\n";
        char line[64];
        for (std::size_t i = 0; i < c.in.size(); ++i) {
            // Ten significant digits are needed to carry these small differences into the file.
            // With six decimals 5.0000004 would be written as 5.000000 and the case would test
            // nothing.
            std::snprintf(line, sizeof line, "%zu %.10g\n", i + 1, c.in[i]);
            body += line;
        }
        auto r = Run_Reader(body + "END\n");
        ASSERT_EQ(r.code, 0) << r.report;
        // A wrong count ends the test here, before the loop compares rows that may not have been
        // filled.
        ASSERT_EQ(i_Num_PY_Output_Depths, int(c.out.size()));
        for (std::size_t i = 0; i < c.out.size(); ++i) EXPECT_DOUBLE_EQ(PYOutputDepthRec(int(i) + 1).Depth, c.out[i]);
    }
    Run_Reader(Options_Block("USCS", "PrintPYCurves NO\n") + "END\n");
}

TEST(InputBlocks, SideResistanceDepthsInInches) {
    auto r = Run_Reader(Options_Block("USCS") + "SIDE RESISTANCE\n2\n1 10 5\n2 20.5 6\nEND\n");
    ASSERT_EQ(r.code, 0);
    EXPECT_EQ(i_Num_Side_Resistance_Points, 2);
    // Feet times 12: 10 becomes 120 and 20.5 becomes 246. Only the depth column is converted; the
    // moment 6 stays as given.
    EXPECT_DOUBLE_EQ(Side_Resistance_Depth(1), 120);
    EXPECT_DOUBLE_EQ(Side_Resistance_Depth(2), 246);
    EXPECT_DOUBLE_EQ(Side_Resistance_Moment(2), 6);
    EXPECT_NE(r.message.find("Reading Side Resistance Data\n"), std::string::npos);
    r = Run_Reader(Options_Block("SI") + "SIDE RESISTANCE\n1\n1 10 5\nEND\n");
    ASSERT_EQ(r.code, 0);
    // In SI units the depth is stored as read, in meters.
    EXPECT_DOUBLE_EQ(Side_Resistance_Depth(1), 10);
    // Read before the OPTIONS block (an earlier run left SI units standing):
    // converted once the file's own units are known, exactly once.
    r = Run_Reader("SIDE RESISTANCE\n1\n1 10 5\n" + Options_Block("USCS") + "END\n");
    ASSERT_EQ(r.code, 0);
    // A depth left in feet would be 10 and one converted twice would be 1440, so 120 rules out
    // both.
    EXPECT_DOUBLE_EQ(Side_Resistance_Depth(1), 120);
}

TEST(InputBlocks, TipCurvesBatterAndSlope) {
    auto r = Run_Reader(Options_Block() + "TIP SHEAR\n2\n1 0 0\n2 0.5 1000\nTIP MOMENT\n1\n1 0.01 2e5\n"
                                          "PILE BATTER AND SLOPE\n10\n-5\nEND\n");
    ASSERT_EQ(r.code, 0) << r.report;
    // Both tip blocks have the same layout: a count, then rows of row number, displacement and
    // resistance. One point is enough for a table to be accepted.
    EXPECT_EQ(i_Num_Tip_Shear_Points, 2);
    EXPECT_DOUBLE_EQ(Tip_Shear_Disp(2), 0.5);
    EXPECT_DOUBLE_EQ(Tip_Shear_Force(2), 1000);
    EXPECT_EQ(i_Num_Tip_Moment_Points, 1);
    EXPECT_DOUBLE_EQ(Tip_Moment_Value(1), 2e5);
    // The slope line comes first and the batter line second, both in degrees and stored in
    // radians.
    EXPECT_NEAR(GroundSlope, 10 * std::numbers::pi / 180, 1e-15);
    EXPECT_NEAR(PileBatter, -5 * std::numbers::pi / 180, 1e-15);
    // The effective slope is ground slope less batter, so the negative batter adds to it: 10 -
    // (-5) = 15 degrees.
    EXPECT_NEAR(EffectiveSlope, 15 * std::numbers::pi / 180, 1e-15);
    r = Run_Reader(Options_Block() + "PILE BATTER AND SLOPE\n0\n0\nEND\n");
    ASSERT_EQ(r.code, 0);
}

TEST(InputBlocks, PYModifiersNeedTheirOption) {
    // The columns after the row number are depth, p multiplier and y multiplier.
    auto r = Run_Reader(Options_Block("USCS", "UsePYModifiers YES\n") + "GROUPEFF\n2\n1 0 0.5 1\n2 30 0.8 1.2\nEND\n");
    ASSERT_EQ(r.code, 0) << r.report;
    EXPECT_EQ(i_Num_PY_Modifier_Rows, 2);
    EXPECT_DOUBLE_EQ(XPYMod(2), 30);
    EXPECT_DOUBLE_EQ(PMult(2), 0.8);
    EXPECT_DOUBLE_EQ(YMult(2), 1.2);
    // With the option off the count is stored and the first data line is out of place.
    r = Run_Reader(Options_Block("USCS", "UsePYModifiers NO\n") + "GROUP EFFECT FACTORS\n2\n1 0 0.5 1\n2 30 0.8 1.2\nEND\n");
    // The rows are not skipped when the option is off. The reader goes back to looking for a
    // keyword, meets 1 0 0.5 1 and stops with error 99, repeating that line in the report.
    EXPECT_EQ(r.code, 199);
    EXPECT_EQ(i_Num_PY_Modifier_Rows, 2);
    EXPECT_NE(r.report.find("\n1 0 0.5 1     "), std::string::npos);
}

// These blocks have no general end mark, so the reader must take exactly the number of lines that
// the options and the control values call for. A wrong count shows up as an unknown keyword in the
// block that follows.
TEST(InputBlocks, ControlBlocksOfTheSpecialAnalyses) {
    // Pushover with user deflections: 3 control lines, N deflections, the thrust line.
    auto r = Run_Reader(Options_Block("USCS", "ComputePushover YES\nComputePileBuckling YES\n") +
                        "PILE PUSHOVER ANALYSIS  DATA\n1\n2\n3\n0.1\n0.2\n0.4\n5000\n"
                        "DATA PILE BUCKLING ANALYSIS\n1\n20\n100\n200\n0.001\n1e9\n0\n1e6\n"
                        "FOUNDATION STIFFNESS\n2\n10\n1\n0.5\n0.01\nEND\n");
    ASSERT_EQ(r.code, 0) << r.report;
    EXPECT_EQ(i_Pushover_Fixity, 1);
    EXPECT_EQ(i_Pushover_Input_Type, 2);
    EXPECT_EQ(i_Num_Pushover_Steps, 3);
    // With user deflections, input type 2, there is no distribution line, and the value is 0. The
    // three deflections take the place of the lines that describe generated steps.
    EXPECT_EQ(i_Pushover_Distribution, 0);
    EXPECT_DOUBLE_EQ(Pushover_User_Deflection(3), 0.4);
    EXPECT_DOUBLE_EQ(rd_Pushover_Axial_Thrust, 5000);
    EXPECT_EQ(i_Buckling_BC_Type, 1);
    EXPECT_EQ(i_Num_Buckling_Steps, 20);
    // This array counts from 0: after type and step count come 100, 200, 0.001 and 1e9, so the
    // fourth head value is at index 3.
    EXPECT_DOUBLE_EQ(Buckling_Head_Values[3], 1e9);
    EXPECT_DOUBLE_EQ(rd_Buckling_Max_Load, 1e6);
    EXPECT_EQ(i_KMatrix_Method, 2);
    EXPECT_EQ(i_Num_KMatrix_Points, 10);
    EXPECT_DOUBLE_EQ(rd_KMatrix_Max_Rotation, 0.01);

    // Generated pushover steps always take 7 lines.
    r = Run_Reader(Options_Block("USCS", "ComputePushover YES\n") +
                   "PILE PUSHOVER ANALYSIS  DATA\n0\n1\n50\n10\n0.01\n1\n0\nEND\n");
    ASSERT_EQ(r.code, 0) << r.report;
    EXPECT_DOUBLE_EQ(rd_Pushover_Defl_1, 10);
    EXPECT_DOUBLE_EQ(rd_Pushover_Defl_2, 0.01);
    EXPECT_EQ(i_Pushover_Distribution, 1);

    // Without its option the block reads nothing: the first data line is out of place.
    r = Run_Reader(Options_Block("USCS", "ComputePushover NO\nComputePileBuckling NO\n") +
                   "PILE PUSHOVER ANALYSIS  DATA\n0\nEND\n");
    // With its option off, the block leaves its first data line, the 0, to be taken as a keyword
    // line, which gives error 99.
    EXPECT_EQ(r.code, 199);
}

TEST(InputBlocks, LoadCasesAndDistributedLoads) {
    auto r = Run_Reader(Options_Block("USCS", "UseDistributedLoading ONE\n") +
                        "LOADING\n3\n1 1 5000 0 0 0 1\n2 3, 1000, 2.5E6, 100 1 0\n3 5 0.5 0.01\n -20 2 2\n"
                        "2\n1 0 10\n2 10 20\nEND\n");
    ASSERT_EQ(r.code, 0) << r.report;
    // Case 3 is split over two lines and case 2 is separated by commas; both are read by the same
    // free-format rules as any other data.
    EXPECT_EQ(i_Number_of_Load_Cases, 3);
    EXPECT_EQ(i_Load_BC_Type(1), 1);
    EXPECT_DOUBLE_EQ(Load_Head_Value1(1), 5000);
    EXPECT_TRUE(b_Compute_Ytop_vs_Length(1));
    EXPECT_TRUE(b_Analyze_Load_Case(1));
    EXPECT_EQ(i_Load_BC_Type(2), 3);
    EXPECT_DOUBLE_EQ(Load_Head_Value2(2), 2.5e6);
    EXPECT_DOUBLE_EQ(Load_Axial_Force(2), 100);
    EXPECT_FALSE(b_Compute_Ytop_vs_Length(2));
    // The two flags at the end of a row are not judged alike. In case 3 both are 2, yet one
    // setting comes out true and the other false, so neither can be read as a plain nonzero test
    // shared by both.
    EXPECT_FALSE(b_Analyze_Load_Case(2));
    // Unlike the axial thrust blocks, LOADING keeps the order of the file: sorted by thrust, the
    // -20 of case 3 would have come before the 100 of case 2.
    EXPECT_DOUBLE_EQ(Load_Axial_Force(3), -20);
    EXPECT_TRUE(b_Compute_Ytop_vs_Length(3));
    EXPECT_FALSE(b_Analyze_Load_Case(3));  // only b = 1 means analysed
    // A single profile for all load cases is stored in column 0; with ALL, column n holds the
    // profile of load case n.
    EXPECT_EQ(Dist_Load_Num_Points(0), 2);
    EXPECT_DOUBLE_EQ(Dist_Load_Depth(2, 0), 120);   // feet to inches
    EXPECT_DOUBLE_EQ(Dist_Load_Value(2, 0), 20);

    // Per-case profiles; a count of 0 clears the first two points of that profile.
    r = Run_Reader(Options_Block("SI", "UseDistributedLoading ALL\n") +
                   "LOADING\n2\n1 1 50 0 0 0 1\n2 1 60 0 0 0 1\n2\n1 0 1\n2 3 2\n0\nEND\n");
    ASSERT_EQ(r.code, 0) << r.report;
    EXPECT_DOUBLE_EQ(Dist_Load_Depth(2, 1), 3);    // meters stay
    // The second profile consists of its count alone, so no rows follow the 0 and the next line is
    // already END.
    EXPECT_EQ(Dist_Load_Num_Points(2), 0);
    EXPECT_DOUBLE_EQ(Dist_Load_Depth(2, 2), 0);
    EXPECT_DOUBLE_EQ(Dist_Load_Value(1, 2), 0);

    // ONE with a count of 0 clears every profile's points but keeps its count.
    r = zolva_test::Read_Over_The_Tables(Options_Block("SI", "UseDistributedLoading ONE\n") + "LOADING\n1\n1 1 50 0 0 0 1\n0\nEND\n");
    ASSERT_EQ(r.code, 0) << r.report;
    EXPECT_DOUBLE_EQ(Dist_Load_Depth(2, 1), 0);
    EXPECT_DOUBLE_EQ(Dist_Load_Value(2, 1), 0);
    // This file gives no count of 2; it remains from the ALL run before. The read therefore has to
    // work over the tables as they stand, and a count that is not zero does not prove that the
    // profile holds loads.
    EXPECT_EQ(Dist_Load_Num_Points(1), 2);  // the counts are kept
    Run_Reader(Options_Block("USCS", "UseDistributedLoading NO\n") + "END\n");
}

TEST(InputBlocks, SoilMovementProfiles) {
    auto r = Run_Reader(Options_Block("SI", "UseSoilMovement ONE\n") + "SOIL MOVEMENTS\n2\n1 0 25\n2 3 0\nEND\n");
    ASSERT_EQ(r.code, 0) << r.report;
    EXPECT_EQ(i_Num_Soil_Movement_Points(0), 2);
    // Movements are given in millimeters in SI files, while depths are already in meters: 25
    // becomes 0.025 and the depth 3 is unchanged.
    EXPECT_DOUBLE_EQ(Soil_Movement_Value(1, 0), 0.025);   // millimeters to meters
    EXPECT_DOUBLE_EQ(Soil_Movement_Depth(2, 0), 3);
    // With ALL there is one profile for each load case, so the load cases have to be read before
    // this block. The counts 2 and 3 differ to show that each profile keeps its own.
    r = Run_Reader(Options_Block("USCS", "UseSoilMovement ALL\n") +
                   "LOADING\n2\n1 1 50 0 0 0 1\n2 1 60 0 0 0 1\nSOIL MOVEMENTS\n2\n1 0 1.5\n2 10 0\n"
                   "3\n1 0 1\n2 5 0.5\n3 10 0\nEND\n");
    ASSERT_EQ(r.code, 0) << r.report;
    EXPECT_DOUBLE_EQ(Soil_Movement_Value(1, 1), 1.5);    // inches stay
    // Distributed load depths are already in inches after reading, but these are not. Converting
    // them in the reader as well would apply the factor of 12 twice.
    EXPECT_DOUBLE_EQ(Soil_Movement_Depth(2, 1), 10);     // feet until the unit conversion
    EXPECT_EQ(i_Num_Soil_Movement_Points(2), 3);
    EXPECT_DOUBLE_EQ(Soil_Movement_Depth(3, 2), 10);
    EXPECT_NE(r.message.find("Reading multiple soil movement profile data\n"), std::string::npos);
    Run_Reader(Options_Block("USCS", "UseSoilMovement NO\n") + "END\n");
}

TEST(InputBlocks, SoilLayersOfEveryModel) {
    // A layer starts with its model number, top and bottom depth, followed by one line of
    // properties at the top and one at the bottom. User p-y curves add their points after each of
    // these lines, and frozen soil has no property lines. A model that read one line too many or
    // too few would throw off the layers after it.
    const std::string layers =
        "SOIL LAYERS\n18\n"
        "1 0 5\n110 500 0.02\n115 600 0\n"                                 // SoftClay
        "2 5 10\n60 700 0.01 0.25\n61 710 0.011 0.5\n"                     // SoftClyJ
        "3 10 15\n62 2000 0.005 500\n63 2100 0.004 600\n"                  // StfClyBW
        "4 15 20\n64 2200 0.006\n65 2300 0.007\n"                          // StfClyAW
        "5 20 25\n66 2400 0.008 1000\n67 2500 0.009 1100\n"                // StfClyAK
        "6 25 30\n68 32 90\n69 33 91\n"                                    // Sand
        "7 30 35\n70 34 0\n71 35 0\n"                                      // API Sand
        "8 35 36\n50\n51\n"                                                // Liq Sand
        "9 36 38\n52 12 100 0.05\n53 13 110 0.06\n"                        // HyLiqSnd
        "10 38 40\n140 1440 50000 80 0.0005\n141 1500 60000 85 0.0004\n"   // WeakRock
        "11 40 42\n142 1800\n143 1900\n"                                   // Vuggy LS
        "12 42 44\n120 1 15 200 300 400\n121 1 16 210 310 410\n"           // Piedmont
        "13 44 46\n150 5000 12 0.25 60 2e6 0\n151 6000 40 0.3 10 3e6 1e6\n"  // MassRock
        "14 46 48\n100 150\n101 160\n"                                     // KS Loess
        "15 48 50\n102 800 30 0.007 200\n103 900 31 0.008 210\n"           // Cem Silt
        "16 50 52\n104 1000\n105 2000\n"                                   // Elast SG
        "17 52 54\n106 3\n0 0\n0.5 100\n1 150\n107, 2\n0 0\n2 300\n"       // User p-y
        "18 54 60\n";                                                      // Frz Soil
    ProfGamma(35) = ProfGamma(36) = 99;  // a stale unit weight from an earlier run
    auto r = Run_Reader(Options_Block() + layers + "END\n");
    ASSERT_EQ(r.code, 0) << r.report;
    EXPECT_EQ(i_Number_of_Layers, 18);
    // Two points for each layer, so 18 layers give 36. Layer L uses point 2L - 1 for its top and
    // 2L for its bottom.
    EXPECT_EQ(i_Num_Soil_Points, 36);
    EXPECT_EQ(i_Num_Unit_Weight_Points, 36);
    EXPECT_DOUBLE_EQ(rd_Ground_Surface_Depth, 0);
    for (int L = 1; L <= 18; ++L) {
        EXPECT_EQ(i_SoilLayer_py_Type(L), L);
        EXPECT_DOUBLE_EQ(ProfDepth(2 * L - 1), XLayerTop(L));
        EXPECT_DOUBLE_EQ(ProfGammaDepth(2 * L), XLayerBottom(L));
    }
    EXPECT_DOUBLE_EQ(ProfCohesion(2), 600);
    EXPECT_DOUBLE_EQ(ProfJ(4), 0.5);
    // The K values are stored by layer number, with separate tables for top and bottom, while the
    // Prof tables are indexed by point: layer 3 here, but points 5 and 6 there.
    EXPECT_DOUBLE_EQ(LayerKBottom(3), 600);
    EXPECT_DOUBLE_EQ(ProfE50(8), 0.007);
    EXPECT_DOUBLE_EQ(LayerKTop(5), 1000);
    EXPECT_DOUBLE_EQ(ProfPhi(12), 33);
    EXPECT_DOUBLE_EQ(LayerKBottom(6), 91);
    EXPECT_DOUBLE_EQ(ProfGamma(16), 51);
    EXPECT_DOUBLE_EQ(ProfResidual(18), 110);
    EXPECT_DOUBLE_EQ(ProfSPT(17), 12);
    EXPECT_DOUBLE_EQ(ProfCohesion(19), 1440);
    EXPECT_DOUBLE_EQ(LayerKBottom(10), 60000);
    EXPECT_DOUBLE_EQ(ProfRQD(20), 85);
    EXPECT_DOUBLE_EQ(ProfKrm(19), 0.0005);
    EXPECT_DOUBLE_EQ(ProfCohesion(22), 1900);
    EXPECT_EQ(i_Field_Test_Type(24), 1);
    EXPECT_DOUBLE_EQ(ProfEpmt(24), 410);
    EXPECT_DOUBLE_EQ(ProfQuRock(26), 6000);
    EXPECT_EQ(i_HB_Rock_Type(26), 12);    // the top line's rock type and GSI hold for the layer
    // The bottom line of this layer gives rock type 40 and 10 in these places; both are read and
    // then replaced by the values of the top line, 12 and 60.
    EXPECT_DOUBLE_EQ(ProfGSI(26), 60);
    EXPECT_DOUBLE_EQ(ProfErm(26), 1e6);
    EXPECT_DOUBLE_EQ(ProfQc(28), 160);
    EXPECT_DOUBLE_EQ(ProfPhi(30), 31);
    EXPECT_DOUBLE_EQ(LayerKTop(15), 200);
    EXPECT_DOUBLE_EQ(ProfEsSubgrade(32), 2000);
    // Layer 17 owns points 33 and 34, and a curve belongs to a point, so top and bottom may have
    // different numbers of curve points.
    EXPECT_EQ(User_PY_Num_Points(33), 3);
    EXPECT_EQ(User_PY_Num_Points(34), 2);
    EXPECT_DOUBLE_EQ(User_PY_Curve_Y(2, 33), 0.5);
    EXPECT_DOUBLE_EQ(User_PY_Curve_P(3, 33), 150);
    EXPECT_DOUBLE_EQ(User_PY_Curve_P(2, 34), 300);
    // Row 0 of the p table is set apart from the curve and carries a depth, so a loop over curve
    // points has to start at 1.
    EXPECT_DOUBLE_EQ(User_PY_Curve_P(0, 33), 52);   // the curve's depth
    EXPECT_DOUBLE_EQ(User_PY_Curve_P(0, 34), 54);
    EXPECT_DOUBLE_EQ(ProfGamma(34), 107);
    EXPECT_DOUBLE_EQ(ProfGamma(35), 0);    // frozen soil: no stale unit weight
    EXPECT_DOUBLE_EQ(ProfGamma(36), 0);
    EXPECT_DOUBLE_EQ(XLayerBottom(18), 60);
}

TEST(InputBlocks, TwoLayersReadSevenLinesAndGroundSurfaceIsTopOfLayerOne) {
    // Depths may start below zero level: the first layer begins at 3. After the count, two layers
    // of three lines each make seven lines.
    auto r = Run_Reader(Options_Block() + "SOIL LAYERS\n2\n1 3 10\n110 500 0\n115 600 0\n6 10 40\n120 35 0\n125 36 0\nEND\n");
    ASSERT_EQ(r.code, 0) << r.report;
    EXPECT_EQ(i_Number_of_Layers, 2);
    EXPECT_EQ(i_Num_Soil_Points, 4);
    // Taken from the top of the first layer; there is no separate line for it in the file.
    EXPECT_DOUBLE_EQ(rd_Ground_Surface_Depth, 3);
    EXPECT_DOUBLE_EQ(ProfDepth(4), 40);
    EXPECT_NE(r.message.find("Reading soil layering data\n"), std::string::npos);
}

// ---- A file read twice in one process gives the same tables ---------------------------------

struct Table_Snapshot {
    // Raw bytes of all recorded tables, one after another; only a comparison with a snapshot taken
    // in the same way has meaning.
    std::vector<unsigned char> bytes;
};

// Appends the object's own memory, sizeof(T) bytes. This suits numbers, flags and tables that hold
// their data inside the object. For a type that keeps its data elsewhere, it would record a
// pointer and not the contents.
template <typename T>
void add_bytes(Table_Snapshot& s, const T& t) {
    const unsigned char* p = reinterpret_cast<const unsigned char*>(&t);
    s.bytes.insert(s.bytes.end(), p, p + sizeof(T));
}

// Tables are recorded whole, so rows beyond the current counts take part and leftovers of an
// earlier read are noticed. A table that is not listed here is not compared, so a new input table
// has to be added by hand.
Table_Snapshot snapshot() {
    Table_Snapshot s;
    add_bytes(s, iunits); add_bytes(s, NumberPileIncrements); add_bytes(s, IterationsLimit);
    add_bytes(s, MaxDeflectionLimit); add_bytes(s, ConvergenceTolerance); add_bytes(s, b_UseDistributedLoading_One);
    add_bytes(s, Title_Lines);
    add_bytes(s, i_Number_of_Load_Cases); add_bytes(s, i_Load_BC_Type); add_bytes(s, Load_Head_Value1);
    add_bytes(s, Load_Head_Value2); add_bytes(s, Load_Axial_Force); add_bytes(s, b_Analyze_Load_Case);
    add_bytes(s, b_Compute_Ytop_vs_Length); add_bytes(s, Dist_Load_Num_Points); add_bytes(s, Dist_Load_Depth);
    add_bytes(s, Dist_Load_Value);
    add_bytes(s, i_Number_of_Layers); add_bytes(s, XLayerTop); add_bytes(s, XLayerBottom); add_bytes(s, i_SoilLayer_py_Type);
    add_bytes(s, ProfDepth); add_bytes(s, ProfGammaDepth); add_bytes(s, ProfGamma); add_bytes(s, ProfCohesion);
    add_bytes(s, ProfPhi); add_bytes(s, LayerKTop); add_bytes(s, LayerKBottom); add_bytes(s, rd_Ground_Surface_Depth);
    add_bytes(s, i_Num_Side_Resistance_Points); add_bytes(s, Side_Resistance_Depth);
    add_bytes(s, GroundSlope); add_bytes(s, PileBatter); add_bytes(s, EffectiveSlope);
    add_bytes(s, i_Num_PY_Output_Depths);
    // Only the depth of these records is taken, row by row, and nothing else that a record may
    // hold.
    for (int k = 1; k <= 100; ++k) add_bytes(s, PYOutputDepthRec(k).Depth);
    return s;
}

TEST(InputBlocks, FileReadTwiceGivesTheSameTables) {
    // Chosen for the blocks that do more than store what they read: depths turned into inches,
    // angles into radians, and printed depths sorted and merged, where 20, 5, 20 leaves two. Work
    // of this kind could go wrong if repeated on old results.
    const std::string file = "TITLE\nTwice\n\n\n\n\n" + Options_Block("USCS", "UseDistributedLoading ONE\nPrintPYCurves YES\n") +
                             "SIDE RESISTANCE\n1\n1 10 5\nPILE BATTER AND SLOPE\n2\n1\n"
                             "SOIL LAYERS\n2\n1 0 10\n110 500 0\n115 600 0\n6 10 40\n120 35 0\n125 36 0\n"
                             "LOADING\n2\n1 1 5000 0 0 0 1\n2 2 6000 0 0 0 1\n2\n1 0 10\n2 10 0\n"
                             "DEPTHS OF PRINTED P-Y CURVES\n3\n1 20\n2 5\n3 20\nEND\n";
    auto r1 = Run_Reader(file);
    ASSERT_EQ(r1.code, 0) << r1.report;
    // Has to be taken before the second read, which writes to the same global tables.
    Table_Snapshot first = snapshot();
    auto r2 = Run_Reader(file);
    ASSERT_EQ(r2.code, 0);
    Table_Snapshot second = snapshot();
    // An exact comparison, without tolerance: the same file must give the same bits.
    EXPECT_TRUE(first.bytes == second.bytes);
    EXPECT_EQ(r1.message, r2.message);
    EXPECT_DOUBLE_EQ(Side_Resistance_Depth(1), 120);   // converted once per read, not twice
    // Switches off the two options this file turned on, as the other tests do at their end.
    Run_Reader(Options_Block("USCS", "UseDistributedLoading NO\nPrintPYCurves NO\n") + "END\n");
}

}  // namespace
