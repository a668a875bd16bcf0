// Bad input data files: each ends the read with its numbered input error, the
// identifier in the report's closing line and the error text in the report
// and the run-message file, and nothing is written past a table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/model/load_tables.h"
#include "common/model/run_state.h"
#include "common/model/soil_tables.h"
#include "test_input_support.h"

using namespace zolva;
using zolva_test::Options_Block;
using zolva_test::Run_Reader;

namespace {

// Builds n numbered data rows, each ending in a newline. Row 1 takes the suffix first and the
// later rows take rest, so with n = 3 and both suffixes " 1 5" the rows are "1 1 5", "2 1 5" and
// "3 1 5". The number is joined straight to the suffix, so the suffix must bring its own leading
// blank. With n of 0 or less the result is an empty string.
std::string repeat_lines(int n, const std::string& first, const std::string& rest) {
    std::string s;
    for (int i = 1; i <= n; ++i) s += std::to_string(i) + (i == 1 ? first : rest) + "\n";
    return s;
}

// One row of the error table, filled by position, so the order of the fields must match the order
// of the values in bad_inputs(). The char pointers refer to string literals, which outlive the
// function that builds the table. Pointing one at the text of a local std::string would leave it
// dangling.
struct Bad_Input {
    const char* name;
    std::string body;             // the file after its marker
    int error;                    // input error number n (status 100 + n)
    // Matched as a substring with its asterisks. A heading written here with four asterisks would
    // also be found inside one printed with five, but not the other way round.
    const char* heading;          // the error's heading line
    // False is a check in its own right: the heading must then be absent from the run-message
    // file. The rows for errors 81, 94 and 98 are the ones that use it.
    bool in_message;              // the heading is also written to the run-message file
    // Compared character for character, including double blanks after "Problem:" and blanks at the
    // end, so a change of spacing in the message text breaks the row.
    const char* text;             // a further line of the error text, checked in the report
};

// Builds the whole table on each call. Rows that test an option write their own OPTIONS block or
// pass an extra option line to Options_Block; the others put a complete options block first, so
// that the read gets as far as the block under test.
std::vector<Bad_Input> bad_inputs() {
    // Holds no closing END line, so each row adds its own. The row "file ends before END" passes
    // this block alone and gets error 34 for that reason.
    const std::string opt = Options_Block();
    // Used by the rows whose soil data is entered in SI units: the friction angle of 90 degrees
    // and the layer whose bottom equals its top.
    const std::string opt_si = Options_Block("SI");
    // Shared by the four rows that end in error 99. This heading reads "Input Error", while those
    // of the other rows read "Input Data Error".
    const char* h99 = "***** Input Error No. 99 *****";
    // Rows for table limits often go just one past the maximum, such as 101 load cases for a limit
    // of 100, so an off-by-one in the check shows up. Many stop right after the count, since the
    // count alone must be refused. Layer bottoms are judged against the layer above as well: in
    // "layer bottom above the layer above", layer 2 runs from 8 to 9 while layer 1 ends at 10, so
    // the message compares 9.0000 with 10.0000 and not with the entered top of 8.
    return {
        {"leading blank keyword", opt + " TITLE\nx\n\n\n\n\nEND\n", 99, h99, true,
         "The following line is unrecognized or is out-of-order"},
        {"lower case keyword", "Title\nEND\n", 99, h99, true, "Title"},
        {"empty line for keyword", opt + "\nEND\n", 99, h99, true, "The following line is unrecognized or is out-of-order"},
        {"increments below 40", "OPTIONS\nNumberPileIncrements\n39\nEND OPTIONS\nEND\n", 55,
         "**** Input Data Error No. 55 ****", true, "Problem:  The number of pile increments is less than 40."},
        {"increments above 500", "OPTIONS\nNumberPileIncrements\n501\nEND OPTIONS\nEND\n", 56,
         "**** Input Data Error No. 56 ****", true, "Solution: Limit the number of pile increments to 500 or less."},
        {"iterations above 1000", "OPTIONS\nIterationsLimit\n1001\nEND OPTIONS\nEND\n", 81,
         "***** Input Data Error No. 81 *****", false,
         "Problem: Input value for iterations limit = 1001 and is more than 1,000 iteractions"},
        {"iterations below 30", "OPTIONS\nIterationsLimit\n2\nEND OPTIONS\nEND\n", 81, "***** Input Data Error No. 81 *****",
         false, "Problem: Input value for iterations limit = 2 and is less than 30 iteractions"},
        {"deflection limit zero", "OPTIONS\nMaxDeflectionLimit\n0\nEND OPTIONS\nEND\n", 75,
         "**** Input Data Error No. 75 ****", true,
         "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero."},
        {"tolerance too small USCS", "OPTIONS\nUnits USCS\nConvergenceTolerance\n1E-11\nEND OPTIONS\nEND\n", 65,
         "**** Input Data Error No. 65 ****", true,
         "Input value for convergence tolerance is too small (less than 1E-10 inches)."},
        {"tolerance too large USCS", "OPTIONS\nUnits USCS\nConvergenceTolerance\n0.5\nEND OPTIONS\nEND\n", 66,
         "**** Input Data Error No. 66 ****", true,
         "Input value for convergence tolerance is too large (more than 0.1 inches). "},
        {"tolerance too small SI", "OPTIONS\nUnits SI\nConvergenceTolerance\n1E-13\nEND OPTIONS\nEND\n", 67,
         "**** Input Data Error No. 67 ****", true,
         "Input value for convergence tolerance is too small (less than 2.5E-12 meters). "},
        {"tolerance too large SI", "OPTIONS\nUnits SI\nConvergenceTolerance\n0.003\nEND OPTIONS\nEND\n", 68,
         "**** Input Data Error No. 68 ****", true,
         "Input value of convergence tolerance too large (more than 2.54E-3 meters). "},
        {"interaction code", "OPTIONS\nComputeInteraction YES\nACI 318\nEND OPTIONS\nEND\n", 99, h99, true,
         "INPUT ERROR - Unrecognized command for interaction code option"},
        {"soil movement count 1", Options_Block("USCS", "UseSoilMovement ONE\n") + "SOIL MOVEMENTS\n1\n1 0 1\nEND\n", 53,
         "**** Input Data Error No. 53 ****", true, "Number of lines specified for soil movement data = 1"},
        {"soil movement count 101", Options_Block("USCS", "UseSoilMovement ALL\n") +
                                        "LOADING\n1\n1 1 5 0 0 0 1\nSOIL MOVEMENTS\n101\nEND\n",
         53, "**** Input Data Error No. 53 ****", true,
         "The number of lines of soil movement data cannot be less than 2 or exceed 100."},
        {"file ends before END", opt, 34, "**** Input Data Error No. 34 ****", true,
         "Problem:  The input data file ended before its closing line END."},
        {"file ends inside a block", opt + "SOIL LAYERS\n1\n1 0 10\n110 500 0\n", 34, "**** Input Data Error No. 34 ****",
         true, "Problem:  The input data file ended before its closing line END (while reading the SOIL LAYERS block)."},
        {"file ends inside OPTIONS", "OPTIONS\nUnits USCS\n", 34, "**** Input Data Error No. 34 ****", true,
         "Solution: Complete the data of the block and end the input data file with the line END."},
        {"text where a number is due", opt + "LOADING\n1\n1 1 5000 zero 0 0 1\nEND\n", 35,
         "**** Input Data Error No. 35 ****", true, "1 1 5000 zero 0 0 1"},
        {"integer with a point", "OPTIONS\nNumberPileIncrements\n100.0\nEND OPTIONS\nEND\n", 35,
         "**** Input Data Error No. 35 ****", true,
         "Problem:  Line 4 of the input data file holds a value that is missing or cannot be read"},
        {"no Units line", "OPTIONS\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100\n"
                          "ConvergenceTolerance\n1E-5\nEND OPTIONS\nEND\n",
         36, "**** Input Data Error No. 36 ****", true,
         "Problem:  The input data file does not set the option Units in its OPTIONS block."},
        {"no tolerance", "OPTIONS\nUnits SI\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n1\n"
                         "END OPTIONS\nEND\n",
         36, "**** Input Data Error No. 36 ****", true,
         "Problem:  The input data file does not set the option ConvergenceTolerance in its OPTIONS block."},
        {"LRFD without ComputeEIOnly",
         "OPTIONS\nUnits USCS\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100\n"
         "ConvergenceTolerance\n1E-5\nUseLRFD YES\nEND OPTIONS\nLRFD LOADS\n1\n1 1 20000 0 0 0\n"
         "LRFD FACTORS AND CASES\n1\n1 1 0 0 0 0 0 0 0 0 0 0 0 0 0.9 0.9\nDead load\nEND\n",
         36, "**** Input Data Error No. 36 ****", true,
         "Problem:  The input data file does not set the option ComputeEIOnly in its OPTIONS block, which an LRFD run "
         "needs."},
        {"elastic-plastic section without ComputeEIOnly",
         opt + "SECTIONS\n1\n1\n12\n60\n0\n0\n3\n29000000\n750000\n750000\n24\n24\n0.5\n0.5\n36.9137\n36.9137\n"
               "2549.35\n2549.35\nEND\n",
         36, "**** Input Data Error No. 36 ****", true,
         "          nonlinear pile section needs: the bending stiffness of pile section 1 comes from moment-curvature "
         "curves."},
        {"no OPTIONS at all", "END\n", 36, "**** Input Data Error No. 36 ****", true,
         "Solution: Add the line Units USCS or Units SI to the OPTIONS block."},
        {"load cases over 100", opt + "LOADING\n101\n" + repeat_lines(101, " 1 5 0 0 0 1", " 1 5 0 0 0 1") + "END\n", 37,
         "**** Input Data Error No. 37 ****", true, "Problem:  The number of load cases = 101 and exceeds the maximum of 100"},
        {"distributed load points over 50", Options_Block("USCS", "UseDistributedLoading ONE\n") +
                                                "LOADING\n1\n1 1 5 0 0 0 1\n51\nEND\n",
         37, "**** Input Data Error No. 37 ****", true,
         "Problem:  The number of distributed load points = 51 and exceeds the maximum of 50"},
        {"soil layers over 40", opt + "SOIL LAYERS\n41\nEND\n", 37, "**** Input Data Error No. 37 ****", true,
         "Problem:  The number of soil layers = 41 and exceeds the maximum of 40"},
        {"user p-y points over 49", opt + "SOIL LAYERS\n1\n17 0 10\n110 50\nEND\n", 37, "**** Input Data Error No. 37 ****",
         true,
         "Problem:  The number of points of the user-input p-y curve at the top of soil layer 1 = 50 and exceeds the "
         "maximum of 49"},
        {"K matrix points over 101", opt + "FOUNDATION STIFFNESS\n0\n102\n0\nEND\n", 37, "**** Input Data Error No. 37 ****",
         true, "Problem:  The number of point for K matrix  = 102 and exceeds the maximum of 101"},
        {"pushover steps over 101", Options_Block("USCS", "ComputePushover YES\n") +
                                        "PILE PUSHOVER ANALYSIS  DATA\n0\n2\n102\nEND\n",
         37, "**** Input Data Error No. 37 ****", true,
         "Problem:  The number of pushover steps = 102 and exceeds the maximum of 101"},
        {"buckling steps over 101", Options_Block("USCS", "ComputePileBuckling YES\n") +
                                        "DATA PILE BUCKLING ANALYSIS\n0\n102\nEND\n",
         37, "**** Input Data Error No. 37 ****", true,
         "Problem:  The number of pile buckling steps = 102 and exceeds the maximum of 101"},
        {"tip shear points over 52", opt + "TIP SHEAR\n53\nEND\n", 37, "**** Input Data Error No. 37 ****", true,
         "Problem:  The number of tip shear points = 53 and exceeds the maximum of 52"},
        {"side resistance points over 52", opt + "SIDE RESISTANCE\n60\nEND\n", 37, "**** Input Data Error No. 37 ****", true,
         "Problem:  The number of side resistance points = 60 and exceeds the maximum of 52"},
        {"p-y modifier rows over 80", opt + "GROUPEFF\n81\nEND\n", 37, "**** Input Data Error No. 37 ****", true,
         "Problem:  The number of p-y modifier rows = 81 and exceeds the maximum of 80"},
        {"printed p-y depths over 100", Options_Block("USCS", "PrintPYCurves YES\n") + "DEPTHS OF PRINTED P-Y CURVES\n101\nEND\n",
         37, "**** Input Data Error No. 37 ****", true,
         "Problem:  The number of depths of printed p-y curves = 101 and exceeds the maximum of 100"},
        {"axial thrusts over 100", opt + "AXIAL THRUST LOADS\n101\nEND\n", 37, "**** Input Data Error No. 37 ****", true,
         "Problem:  The number of axial thrust loads = 101 and exceeds the maximum of 100"},
        {"soil code 19", opt + "SOIL LAYERS\n1\n19 0 10\n110 500 0\n115 600 0\nEND\n", 38, "**** Input Data Error No. 38 ****",
         true, "Problem:  The soil model code of soil layer 1 is 19, which is not one of the codes 1 to 18."},
        {"soil code 0", opt + "SOIL LAYERS\n2\n1 0 10\n110 500 0\n115 600 0\n0 10 20\nEND\n", 38,
         "**** Input Data Error No. 38 ****", true,
         "Problem:  The soil model code of soil layer 2 is 0, which is not one of the codes 1 to 18."},
        {"massive rock type 72", opt + "SOIL LAYERS\n1\n13 0 10\n150 2000 72 0.25 60 400000 0\n150 2000 10 0.25 60 400000 0\nEND\n",
         32, "**** Input Data Error No. 32 ****", true,
         "Problem:  The rock type code of massive rock soil layer 1 is 72, which is not one of the codes 1 to 71."},
        {"massive rock type 0 under clay",
         opt + "SOIL LAYERS\n2\n1 0 10\n110 500 0\n115 600 0\n13 10 20\n150 2000 0 0.25 60 400000 0\n"
               "150 2000 10 0.25 60 400000 0\nEND\n",
         32, "**** Input Data Error No. 32 ****", true,
         "Problem:  The rock type code of massive rock soil layer 2 is 0, which is not one of the codes 1 to 71."},
        {"boundary condition type 6", opt + "LOADING\n2\n1 1 5 0 0 0 1\n2 6 5 0 0 0 1\nEND\n", 45,
         "**** Input Data Error No. 45 ****", true,
         "Problem:  The pile-head boundary condition type of load case 2 is 6, which is not one of the types 1 to 5."},
        {"boundary condition type 0", opt + "LOADING\n1\n1 0 5 0 0 0 1\nEND\n", 45, "**** Input Data Error No. 45 ****", true,
         "Problem:  The pile-head boundary condition type of load case 1 is 0, which is not one of the types 1 to 5."},
        {"friction angle of 90 degrees in SI units", opt_si + "SOIL LAYERS\n2\n16 0 5\n18 1000\n18 1000\n6 5 9\n18 90 0\n18 35 0\nEND\n",
         33, "**** Input Data Error No. 33 ****", true,
         "Problem:  The friction angle entered at the top of soil layer 2 (Reese sand criteria) is 90.00 degrees."},
        {"layer bottom at its top", opt_si + "SOIL LAYERS\n1\n16 5 5\n18 1000\n18 1000\nEND\n", 46,
         "**** Input Data Error No. 46 ****", true,
         "Problem:  The bottom of soil layer 1 at depth 5.0000 is not below the top of the layer at depth 5.0000."},
        {"layer bottom above the layer above", opt + "SOIL LAYERS\n2\n16 0 10\n100 10\n100 10\n16 8 9\nEND\n", 46,
         "**** Input Data Error No. 46 ****", true,
         "Problem:  The bottom of soil layer 2 at depth 9.0000 is not below the top of the layer at depth 10.0000."},
        {"LRFD load groups 0", Options_Block("USCS", "UseLRFD YES\n") + "LRFD LOADS\n0\nEND\n", 98,
         "***** Input Data Error No. 98 *****", false, "Number of LRFD loads specified is 0"},
        {"LRFD combinations 101", Options_Block("USCS", "UseLRFD YES\n") + "LRFD FACTORS AND CASES\n101\nEND\n", 94,
         "***** Input Data Error No. 94 *****", false, "Number of LRFD load combinations input is 101"},
        {"LRFD option without LRFD blocks", Options_Block("USCS", "UseLRFD YES\n") + "END\n", 90,
         "**** Input Data Error No. 90 ****", true,
         "Problem:  The option UseLRFD YES asks for LRFD load combinations, but the input data file holds no LRFD "
         "LOADS block."},
    };
}

// Runs every row of the table through the reader in turn. The checks are EXPECT, not ASSERT, so
// one failing row neither hides its other mismatches nor stops the rows after it. Options set by
// one row outlast its read, which is why the test finishes with a run that sets the special
// options back to NO.
TEST(InputErrors, EachBadInputEndsInItsNumberedError) {
    for (const Bad_Input& c : bad_inputs()) {
        // The failure messages of the checks do not say which row was running; this adds the row's
        // name to each of them.
        SCOPED_TRACE(c.name);
        auto r = Run_Reader(c.body);
        // The reader's code is 100 plus the error number, so error 36 must come back as 136. The
        // full report is printed when the check fails.
        EXPECT_EQ(r.code, 100 + c.error) << r.report;
        // Exactly large enough for "INP", five digits and the closing null: 3 + 5 + 1 = 9. Error
        // 55 gives "INP00055". A number of six digits would be cut short by snprintf, and the
        // search below would then look for the wrong identifier.
        char id[9];
        std::snprintf(id, sizeof id, "INP%05d", c.error);
        EXPECT_NE(r.report.find(std::string("Zolva ended prematurely due to input error number ") + id), std::string::npos)
            << r.report;
        // The report must hold the heading for every row, including those whose heading stays out
        // of the run-message file.
        EXPECT_NE(r.report.find(c.heading), std::string::npos) << r.report;
        EXPECT_NE(r.report.find(std::string(c.text)), std::string::npos) << r.report;
        // Compares two truth values, so the row fails both when an expected heading is missing
        // from the message file and when an unexpected one turns up there.
        EXPECT_EQ(r.message.find(c.heading) != std::string::npos, c.in_message) << r.message;
    }
    // Leave the options as the other tests expect them.
    Run_Reader(Options_Block("USCS", "UseLRFD NO\nUseSoilMovement NO\nUseDistributedLoading NO\nComputePushover NO\n"
                                     "ComputePileBuckling NO\nPrintPYCurves NO\nComputeInteraction NO\n") + "END\n");
}

// A refused count must not stay behind in the run state, where later code could use it as a loop
// bound over the table. The count of 500 is far above the maximum of 100 that the text of error 53
// gives.
TEST(InputErrors, SoilMovementCountPastTheTableIsNotKept) {
    auto r = Run_Reader(Options_Block("USCS", "UseSoilMovement ONE\n") + "SOIL MOVEMENTS\n500\nEND\n");
    // 153 is 100 plus input error 53, the same error that counts of 1 and 101 give in the table of
    // bad inputs.
    EXPECT_EQ(r.code, 153);
    // Looks at the reader's own state after the failed read instead of its output: the entry at
    // index 0 must be 0, not 500 and not a value cut down to the limit.
    EXPECT_EQ(i_Num_Soil_Movement_Points(0), 0);
    // Switches soil movement off again with a valid, complete input, because the option would
    // otherwise stay set for the tests that follow.
    Run_Reader(Options_Block("USCS", "UseSoilMovement NO\n") + "END\n");
}

// The line that could not be recognized is echoed at its full fixed width, padded with blanks, and
// not trimmed to its text.
TEST(InputErrors, ReportLinesOfTheOutOfPlaceLineHoldAll256Characters) {
    auto r = Run_Reader(Options_Block() + "NOT A BLOCK\nEND\n");
    EXPECT_EQ(r.code, 199);
    // "NOT A BLOCK" has 11 characters, and 11 + 245 blanks makes the 256 of the line. Heading,
    // explanation, echoed line and the blank lines around them form one string, so a missing or
    // extra empty line also fails the test.
    const std::string expected = "\n\n***** Input Error No. 99 *****\n\nThe following line is unrecognized or is out-of-order\n\n"
                                 "NOT A BLOCK" + std::string(245, ' ') + "\n\n\n";
    EXPECT_NE(r.report.find(expected), std::string::npos) << r.report;
    // The run-message file must carry the same block as the report, padding and blank lines
    // included.
    EXPECT_NE(r.message.find(expected), std::string::npos) << r.message;
}

}  // namespace

// The leading index of a data line must be an integer: a line run together
// or a word in its place is input error 35 on that line, never a silent
// shift of every later value.
TEST(InputErrors, MalformedIndexFieldIsError35OnItsLine) {
    // Starts from a working example file, so that the altered field is the only thing wrong with
    // the input. The test therefore depends on the contents of that example.
    const std::string pile =
        zolva_test::Read_File(std::string(ZOLVA_SOURCE_DIR) + "/examples/pipe_elastic_subgrade_uscs.in");
    // Must match the load line of the example exactly, blanks included. If the example's load
    // changes, this text has to change with it.
    const std::string line = "1 1 20000 0 0 1 1";
    const std::size_t at = pile.find(line);
    // Has to stop the test here: with npos the iterator arithmetic below would run past the end of
    // the text and replace() would throw.
    ASSERT_NE(at, std::string::npos);
    const int line_number = 1 + int(std::count(pile.begin(), pile.begin() + std::ptrdiff_t(at), '\n'));
    // The variants are a line joined by semicolons, a word run together with the index, a decimal
    // point, a lone letter and an exponent. 1.0 and 1e0 equal 1 in value but are still refused,
    // because the field must be written as an integer.
    for (const char* bad : {"1;1;20000;0;0;1;1", "case1 1 20000 0 0 1 1", "1.0 1 20000 0 0 1 1", "x 1 20000 0 0 1 1",
                            "1e0 1 20000 0 0 1 1"}) {
        // Not used by name again, but it lives until the end of the pass and so spans the run and
        // its checks. Each variant gets a new one.
        zolva_test::Temp_Dir dir;
        // A new copy for each variant. The offset at and the length of line are valid only for the
        // unaltered text, because the replacements differ in length.
        std::string input = pile;
        input.replace(at, line.size(), bad);
        zolva_test::Run_Result r = zolva_test::Run_Input(input);
        EXPECT_EQ(r.status, 135) << bad;
        // Checks the line number as well as the error, so a reader that skipped the bad line and
        // failed on a later one would not pass.
        EXPECT_NE(r.report.find("Line " + std::to_string(line_number) + " of the input data file holds a value"),
                  std::string::npos)
            << bad << "\n" << r.report;
    }
    // Index fields of the other tables are checked alike.
    zolva_test::Temp_Dir dir;
    std::string tips = pile;
    // Replacing zero characters inserts the block just ahead of LOADING. Its first row is well
    // formed, and the second has the word "two" where its index 2 belongs, so that word is the
    // field that must raise the error.
    tips.replace(tips.find("LOADING"), 0, "TIP SHEAR\n2\n1 0 0\ntwo 0.5 1000\n");
    // 135 again stands for input error 35, here raised by a table other than the loads.
    EXPECT_EQ(zolva_test::Run_Input(tips).status, 135);
}

// Friction angles of the sand-type layers as entered: an angle below 0 at the
// bottom of a layer is refused (input error 33) whether or not the pile
// reaches it, since the layer's curves interpolate towards it; the message
// shows every entered angle in a form that can be read, 1e308 included. An
// angle of 0 at a bottom, and valid angles, still run; the top of a Reese
// sand or cemented silt layer below 0 keeps its zero-angle error.
TEST(InputErrors, FrictionAnglesAreJudgedAsEntered) {
    // The example's pile is 60 ft long in one API sand layer from 0 to 70 ft.
    const std::string pile = zolva_test::Read_File(std::string(ZOLVA_SOURCE_DIR) + "/examples/pipe_api_sand_uscs.in");
    // Returns a copy of the example with its soil layers exchanged, leaving pile as it was for the
    // next call. The text starts with the number of layers and must end in a newline, or the
    // LOADING line would be joined to the last soil row.
    auto layers = [&](const std::string& text) {
        std::string in = pile;
        // The range runs from one heading up to the other, so SOIL LAYERS must come first in the
        // example. With the order reversed, the unsigned difference e - a would wrap to a huge
        // length and everything after a would be replaced.
        const std::size_t a = in.find("SOIL LAYERS"), e = in.find("LOADING");
        // replace() returns a reference to the local string, but the lambda's deduced return type
        // is a plain std::string, so the caller receives its own copy.
        return in.replace(a, e - a, "SOIL LAYERS\n" + text);
    };
    // A valid first layer, soil code 7 from 0 to 70 ft. It is deeper than the 60 ft pile, so a
    // second layer from 70 to 90 ft lies wholly below the tip and its angles are judged without
    // the pile reaching it.
    const std::string sand = "7 0 70\n60 35 0\n60 35 0\n";
    struct Case {
        const char* name;
        std::string input;
        int status;           // 100 + n for input error n; -1 for a normal run
        // Null where there is no such text to look for: in the normal runs and in the case that
        // ends with status 110.
        const char* problem;  // the lines of input error 33
    };
    // A layer here is a line with code, top and bottom, then a row for its top and a row for its
    // bottom. The angle is the second value in sand rows and the third in cemented silt rows: "60
    // -20 0" is -20 degrees and "110 1500 -5 0 0" is -5. Ordinary angles are expected with two
    // decimals and huge ones in exponent form, such as 1.0000E+308. The last four cases must run,
    // among them an angle of 0 at the bottom and at the top of API sand.
    const Case cases[] = {
        {"API sand 35 / -20 wholly below the tip", layers("2\n" + sand + "7 70 90\n60 35 0\n60 -20 0\n"), 133,
         "Problem:  The friction angle entered at the bottom of soil layer 2 (API sand criteria) is -20.00 degrees.\n"
         "          The curve at the bottom of an API sand layer needs an angle of 0 or more.\n"},
        {"Reese sand 35 / -20 wholly below the tip", layers("2\n" + sand + "6 70 90\n60 35 80\n60 -20 80\n"), 133,
         "Problem:  The friction angle entered at the bottom of soil layer 2 (Reese sand criteria) is -20.00 degrees.\n"
         "          The curve at the bottom of a Reese sand layer needs an angle of 0 or more.\n"},
        {"cemented silt 33 / -5 wholly below the tip", layers("2\n" + sand + "15 70 90\n110 1500 33 0 0\n110 1500 -5 0 0\n"),
         133,
         "Problem:  The friction angle entered at the bottom of soil layer 2 (cemented c-phi soil criteria) is -5.00 "
         "degrees.\n          The curve at the bottom of a cemented silt layer needs an angle of 0 or more.\n"},
        {"API sand 35 / -5 below the tip of the pile it holds", layers("1\n7 0 70\n60 35 0\n60 -5 0\n"), 133,
         "Problem:  The friction angle entered at the bottom of soil layer 1 (API sand criteria) is -5.00 degrees.\n"},
        {"API sand of 1e308 degrees at its top", layers("2\n" + sand + "7 70 90\n60 1e308 0\n60 35 0\n"), 133,
         "Problem:  The friction angle entered at the top of soil layer 2 (API sand criteria) is 1.0000E+308 degrees.\n"
         "          The wedge and earth-pressure factors of its p-y curves need an angle below 90 degrees.\n"},
        {"Reese sand of -1e308 degrees at its bottom", layers("2\n" + sand + "6 70 90\n60 35 80\n60 -1e308 80\n"), 133,
         "Problem:  The friction angle entered at the bottom of soil layer 2 (Reese sand criteria) is -1.0000E+308 "
         "degrees.\n          The curve at the bottom of a Reese sand layer needs an angle of 0 or more.\n"},
        {"cemented silt of 2.5e70 degrees at its bottom", layers("1\n15 0 70\n110 1500 33 0 0\n110 1500 2.5e70 0 0\n"),
         133,
         "Problem:  The friction angle entered at the bottom of soil layer 1 (cemented c-phi soil criteria) is "
         "2.5000E+070 degrees.\n"},
        {"cemented silt starting below 0 keeps its zero-angle error",
         layers("1\n15 0 70\n110 1500 -5 0 0\n110 1500 33 0 0\n"), 110, nullptr},
        {"API sand 35 / 0 wholly below the tip", layers("2\n" + sand + "7 70 90\n60 35 0\n60 0 0\n"), -1, nullptr},
        {"Reese sand 30 / 40 wholly below the tip", layers("2\n" + sand + "6 70 90\n60 30 80\n60 40 80\n"), -1, nullptr},
        {"cemented silt 33 / 0.5 wholly below the tip", layers("2\n" + sand + "15 70 90\n110 1500 33 0 0\n110 1500 0.5 0 0\n"),
         -1, nullptr},
        {"API sand 0 / 35 around the pile", layers("1\n7 0 70\n60 0 0\n60 35 0\n"), -1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        zolva_test::Temp_Dir dir;
        const zolva_test::Run_Result r = zolva_test::Run_Input(c.input);
        // The -1 is only a mark in the table, not the exact status expected: a normal run may end
        // with 0 or any negative status.
        if (c.status < 0) {
            EXPECT_LE(r.status, 0) << r.report;
            // A status alone would not show that the analysis was carried out, so the heading of
            // the computed results must be in the report too.
            EXPECT_NE(r.report.find("Computed Values of Pile Loading and Deflection"), std::string::npos);
        } else {
            EXPECT_EQ(r.status, c.status) << r.report;
        }
        // The report and the log are held to the same checks. Pointers spare a copy of the two
        // texts.
        for (const std::string* text : {&r.report, &r.log}) {
            // Works in both directions: the heading must appear with status 133 and must be absent
            // otherwise. The case ending in 110 thus proves that a negative angle at the top of a
            // cemented silt layer is not reported as error 33.
            EXPECT_EQ(text->find("**** Input Data Error No. 33 ****") != std::string::npos, c.status == 133) << *text;
            // Six asterisks are more than the four on each side of the error 33 heading, so the
            // heading itself does not trip this check.
            EXPECT_EQ(text->find("******"), std::string::npos) << *text;  // no value printed as asterisks
            // The guard is needed because searching for a null pointer is undefined behavior.
            if (c.problem) {
                // Several of the texts span two lines, so the problem and its explanation must
                // follow each other directly, with the exact indent of the second line.
                EXPECT_NE(text->find(c.problem), std::string::npos) << *text;
            }
        }
    }
}
