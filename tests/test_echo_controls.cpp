// Echo of the title and the control blocks (slope and batter, p-y modifiers,
// soil movements, cyclic loading with input error 28, side resistance,
// pushover, pile-head stiffness and buckling control data) and of the
// pile-tip resistance curves with their check (input error 50).

#include <cmath>
#include <cstring>
#include <limits>

#include "tests/test_report_support.h"

namespace zolva::report_test {
namespace {

// Fixture shared by the echo tests. The echoes take no arguments and read global input data, so a
// test sets the globals first, calls Run, and then compares the returned report text. A test that
// needs another run calls TearDown and SetUp by hand; the pairs stay balanced because the test
// framework makes the first SetUp and the last TearDown itself.
class Echo_Controls_Test : public Report_Test {
protected:
    // Sets the unit system and its labels before the echo runs, because the echoes print unit
    // words such as in or m beside the values. The tests use units 1 for in, ft and lbs, and 2 for
    // m and kN.
    std::string Run(void (*echo)(), int units = 1) {
        iunits = units;
        Set_Unit_Labels(units);
        echo();
        return Report_Text();
    }
};

// The report lines after the section title line that contains `title`
// (the rule and the blank line after it skipped).
std::vector<std::string> Body_After(const std::string& text, const std::string& title) {
    const std::vector<std::string> lines = Lines_Of(text);
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find(title) != std::string::npos && i + 3 <= lines.size())
            return std::vector<std::string>(lines.begin() + long(i) + 3, lines.end());
    // A missing title gives an empty body, so the size checks and comparisons in the tests fail
    // and nothing is indexed out of range.
    return {};
}

void Expect_Lines(const std::vector<std::string>& got, const std::vector<std::string>& want, const char* what) {
    // The sizes must agree before the loop, which indexes got by the length of want. ASSERT_EQ
    // leaves only this helper, not the calling test, so the test goes on with its later checks.
    ASSERT_EQ(got.size(), want.size()) << what;
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(got[i], want[i]) << what << " line " << i;
}

// Pads the label with blanks to 55 characters so that an equals sign appended to it lands in
// column 56. An empty label gives the 55 blanks of a continuation line; a label longer than 55
// would be cut.
std::string Tab56(const std::string& label) {
    std::string s = label;
    s.resize(55, ' ');
    return s;
}

// ---- Title --------------------------------------------------------------------------------

TEST_F(Echo_Controls_Test, EchoTitleKeepsWholeLinesInBothForms) {
    Title_Lines(1) = "Test pile";
    // Neither this line nor the short one above fills the 256-character title field. The expected
    // padding makes up the rest: 9 + 247 and 100 + 156 both give 256.
    Title_Lines(2) = std::string(100, 'x');
    for (int i = 3; i <= 5; ++i) Title_Lines(i) = "";
    const std::string wide = Run(Echo_Problem_Title);
    const std::vector<std::string> w = Body_After(wide, "Problem Title");
    // Seven lines are the five title lines, blank ones included, and two closing blank lines.
    ASSERT_EQ(w.size(), 7u);
    EXPECT_EQ(w[0], std::string("Test pile").append(247, ' '));
    EXPECT_EQ(w[1], std::string(100, 'x') + std::string(156, ' '));
    EXPECT_EQ(w[4], std::string(256, ' '));
    EXPECT_EQ(w[5], "");
    EXPECT_EQ(w[6], "");
    // "Problem Title" (13 characters) starts at column 35.
    const std::string title_line = std::string(1, '\n').append(34, ' ').append("Problem Title\n");
    // The search text begins with a newline, so the 34 blanks must be the whole indent of the
    // title and not the tail of a longer one.
    EXPECT_NE(wide.find(title_line), std::string::npos);

    // Restarts the fixture so that the narrow run is read from its own report. Without this pair,
    // Body_After could stop at the title of the wide run, as it takes the first match it can use.
    TearDown();
    SetUp();
    // The narrow form writes the title lines as they stand too: no wrapping.
    b_PrintNarrowReport = true;
    const std::string narrow = Run(Echo_Problem_Title);
    // Comparing with the wide body covers line count, padding and text at once: wrapping a
    // 256-character line would add lines, and trimming would shorten them.
    EXPECT_EQ(Body_After(narrow, "Problem Title"), w);
}

TEST_F(Echo_Controls_Test, EchoTitleNeverWrittenPrintsBlanks) {
    // Zero bytes through the whole field stand for a title that was never assigned. This differs
    // from the test above, where an assignment of an empty string also has to print as 256 blanks.
    for (int i = 1; i <= 5; ++i) std::memset(Title_Lines(i).s, 0, 256);
    const std::string text = Run(Echo_Problem_Title);
    // The search goes by the length of the string, so it finds a zero byte anywhere in the report.
    // Such a byte would mean that the raw field was written out without being turned into blanks.
    EXPECT_EQ(text.find('\0'), std::string::npos);
    EXPECT_EQ(Count_Of(text, std::string(256, ' ') + "\n"), 5);
}

// ---- Slope and batter ---------------------------------------------------------------------------

TEST_F(Echo_Controls_Test, EchoSlopeAndBatterInDegreesAndRadians) {
    GroundSlope = 0.1;
    // The negative angle checks that the sign is taken from the blanks of the field and does not
    // shift the column: 5.730 follows eight blanks and -14.324 follows six, 13 characters in both
    // cases.
    PileBatter = -0.25;
    const std::string text = Run(Echo_Slope_Batter);
    // 0.1 rad = 5.72958 degrees; -0.25 rad = -14.32394 degrees.
    Expect_Lines(Body_After(text, "Ground Slope and Pile Batter Angles"),
                 {Tab56("Ground Slope Angle") + "=        5.730 degrees", Tab56("") + "=        0.100 radians", "",
                  Tab56("Pile Batter Angle") + "=      -14.324 degrees", Tab56("") + "=       -0.250 radians", "",
                  ""},
                 "slope");
}

// ---- p-y modifiers ---------------------------------------------------------------------------

TEST_F(Echo_Controls_Test, EchoPYModifiersTable) {
    // The tables count from 1, and the row count must match the entries filled below. It is also
    // printed in the opening sentence of the block, so it is checked twice.
    i_Num_PY_Modifier_Rows = 2;
    XPYMod(1) = 0.0;
    PMult(1) = 0.8;
    YMult(1) = 1.0;
    XPYMod(2) = 30.5;
    PMult(2) = 0.65;
    YMult(2) = 1.25;
    const std::string text = Run(Echo_PY_Modifiers);
    Expect_Lines(Body_After(text, "p-y Modification Factors for Group Action"),
                 {"Distribution of p-y modifiers with depth defined using 2 points", "",
                  "Point      Depth X         p-mult         y-mult", " No.          ft",
                  "-----     ----------     ----------     ----------",
                  "  1            0.000         0.8000         1.0000",
                  "  2           30.500         0.6500         1.2500", "", "", ""},
                 "modifiers");

    // A table without rows keeps its heading and an empty line in place of the rows.
    TearDown();
    SetUp();
    i_Num_PY_Modifier_Rows = 0;
    const std::string empty = Run(Echo_PY_Modifiers, 2);
    const std::vector<std::string> e = Body_After(empty, "p-y Modification Factors");
    // Nine lines are the opening sentence, a blank, three heading lines, one empty line for the
    // missing rows and three closing blanks. The filled table above has ten, with two rows in
    // place of the one empty line.
    ASSERT_EQ(e.size(), 9u);
    EXPECT_EQ(e[3], " No.          m");
    EXPECT_EQ(e[5], "");
}

// ---- Soil movements ---------------------------------------------------------------------------

TEST_F(Echo_Controls_Test, EchoSoilMovementsAllCasesBlockFirstThenPerCase) {
    // With both flags set, one report holds both blocks, which lets the test check their order.
    b_UseSoilMovement_One = b_UseSoilMovement_All = true;
    i_Number_of_Load_Cases = 2;
    // The second index selects the profile: 0 is the one applied to all load cases, and 1 upward
    // are the load cases themselves. The point index counts from 1.
    i_Num_Soil_Movement_Points(0) = 2;
    Soil_Movement_Depth(1, 0) = 0.0;
    Soil_Movement_Value(1, 0) = 1.5;
    Soil_Movement_Depth(2, 0) = 10.0;
    Soil_Movement_Value(2, 0) = 0.0;
    // Load case 1 has no points while case 2 has one, so the loop over the cases must print the
    // heading of an empty profile and then carry on with the next.
    i_Num_Soil_Movement_Points(1) = 0;
    i_Num_Soil_Movement_Points(2) = 1;
    Soil_Movement_Depth(1, 2) = 5.25;
    Soil_Movement_Value(1, 2) = -0.125;
    const std::string text = Run(Echo_Soil_Movements);
    const std::string table_head = "Point       Depth X     Soil Movement\n No.           ft             in \n"
                                   "-----     ----------    -------------\n";
    const std::string expected_all =
        "Profile of soil movement with depth defined using 2 points\n\n" + table_head +
        "  1          0.00000        1.50000\n  2         10.00000        0.00000\n\n\n\n";
    // The text for both cases is joined into one string, so anything printed between them breaks
    // the match. Case 1 shows its heading, an empty line for the rows and a separating blank; case
    // 2 follows with its single row. The word points stays plural for a count of 1.
    const std::string expected_cases =
        "Profile of soil movement with depth for load case 1 defined using 0 points\n\n" + table_head + "\n\n" +
        "Profile of soil movement with depth for load case 2 defined using 1 points\n\n" + table_head +
        "  1          5.25000       -0.12500\n\n\n";
    const std::size_t all = text.find(expected_all);
    const std::size_t cases = text.find(expected_cases);
    // Both positions must be real before they are compared. A failed search returns npos, the
    // largest value of its type, which would make the order check below meaningless.
    ASSERT_NE(all, std::string::npos) << text;
    ASSERT_NE(cases, std::string::npos) << text;
    EXPECT_LT(all, cases);
    EXPECT_LT(text.find("Lateral Soil Movements Applied to All Load Cases"),
              text.find("Lateral Soil Movements Applied to Individual Load Cases"));

    // SI unit words keep their full width: "m " and "m  ".
    TearDown();
    SetUp();
    b_UseSoilMovement_One = true;
    b_UseSoilMovement_All = false;
    const std::string si = Run(Echo_Soil_Movements, 2);
    EXPECT_NE(si.find("\n No.           m              m  \n"), std::string::npos) << si;
}

// ---- Cyclic loading ---------------------------------------------------------------------------

TEST_F(Echo_Controls_Test, EchoCyclicLoadingChecksNumberOfCycles) {
    // The limits 2 and 5000 are themselves valid. The values 1.5 and 5000.5 show that the range
    // test uses the number as entered: cut to whole numbers they print as 1 and 5000, and 5000
    // would have passed. NaN must fail too and prints as 0.
    const struct {
        double cycles;
        bool fails;
        const char* shown;
    } cases[] = {{2.0, false, "2"},     {5000.0, false, "5000"}, {1.5, true, "1"},
                 {5000.5, true, "5000"}, {-3.0, true, "-3"},      {std::nan(""), true, "0"}};
    for (const auto& c : cases) {
        // The pair stands at the top of the loop because the framework has already called SetUp
        // once. Each case then starts from a fresh fixture, and the last one is closed by the
        // framework.
        TearDown();
        SetUp();
        rd_Number_of_Cycles = c.cycles;
        const std::string text = Run(Echo_Cyclic_Loading);
        const std::string number = std::string("Number of cycles of loading = ") + c.shown + "\n";
        // The criteria sentence and the count are expected for valid and invalid numbers alike, so
        // the echo comes out even when the error block is also written.
        EXPECT_NE(text.find("Cyclic loading criteria were used for computation of p-y curves for all analyses.\n\n" +
                            number + "\n"),
                  std::string::npos)
            << c.cycles;
        const std::string error =
            "\n\n**** Input Data Error No. 28 ****\n\n"
            "Problem:  Cyclic loading type was specified and the number of cycles of loading\n"
            "are outside the valid range of 2 to 5,000.\n\n"
            "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.\n"
            "or specify static loading.\n" +
            number + "\n\n";
        // The program code for an input error is the error number plus 100, so error 28 gives 128.
        // A valid count must leave the code at 0.
        EXPECT_EQ(i_Error_Code, c.fails ? 128 : 0) << c.cycles;
        // Comparing the search result with the flag works both ways: the error block must be there
        // for a failing count and absent for a valid one. The next check asks the same of the
        // message output.
        EXPECT_EQ(text.find(error) != std::string::npos, c.fails) << c.cycles << "\n" << text;
        EXPECT_EQ(Message_Text().find(error) != std::string::npos, c.fails) << c.cycles;
    }
}

// ---- Side resistance ---------------------------------------------------------------------------

TEST_F(Echo_Controls_Test, EchoSideResistanceTable) {
    i_Num_Side_Resistance_Points = 2;
    // Depths print with six decimals and the second column with three, so 31.25 appears as 31.250.
    Side_Resistance_Depth(1) = 120.0;
    Side_Resistance_Moment(1) = 15.5;
    Side_Resistance_Depth(2) = 240.0;
    Side_Resistance_Moment(2) = 31.25;
    const std::string text = Run(Echo_Side_Resistance);
    Expect_Lines(Body_After(text, "Side Resistance Data along Pile"),
                 {"Point       Depth             Tip Moment", " No.          in                  psi",
                  "-----     ------------     ---------------", "   1     120.000000              15.500",
                  "   2     240.000000              31.250", "", "", ""},
                 "side");
    TearDown();
    SetUp();
    i_Num_Side_Resistance_Points = 0;
    const std::vector<std::string> e = Body_After(Run(Echo_Side_Resistance, 2), "Side Resistance Data");
    // Seven lines are three heading lines, one empty line in place of the rows and three closing
    // blanks.
    ASSERT_EQ(e.size(), 7u);
    EXPECT_EQ(e[1], " No.          m                   kPa");
    EXPECT_EQ(e[3], "");
}

// ---- Pushover control ---------------------------------------------------------------------------

TEST_F(Echo_Controls_Test, EchoPushoverGeneratedAndUserDeflections) {
    i_Pushover_Fixity = 2;
    i_Pushover_Input_Type = 0;
    i_Num_Pushover_Steps = 20;
    // The larger deflection is stored first, but the report lists the minimum first, so 0.01 must
    // appear on the minimum line and 10 on the maximum line.
    rd_Pushover_Defl_1 = 10.0;
    rd_Pushover_Defl_2 = 0.01;
    Expect_Lines(Body_After(Run(Echo_Pushover_Control), "Control Data for Pushover Analysis"),
                 {Tab56("Pile-head fixity condition") + "= free and fixed head",
                  Tab56("Number of pushover points to generate") + "=           20",
                  Tab56("Pushover point distribution method") + "=  logarithmic", "",
                  Tab56("Minimum pushover pile-head deflection") + "=     0.010000 in ",
                  Tab56("Maximum pushover pile-head deflection") + "=    10.000000 in ", "", "", ""},
                 "generated");

    TearDown();
    SetUp();
    i_Pushover_Fixity = 0;
    // Input type 2 replaces the generation data with a table of the entered deflections. The point
    // count moves into the sentence above the table, and no method, minimum or maximum line is
    // expected.
    i_Pushover_Input_Type = 2;
    i_Num_Pushover_Steps = 2;
    Pushover_User_Deflection(1) = 0.05;
    Pushover_User_Deflection(2) = 0.5;
    Expect_Lines(Body_After(Run(Echo_Pushover_Control, 2), "Control Data for Pushover Analysis"),
                 {Tab56("Pile-head fixity condition") + "= free head", "",
                  "  Number of user-defined pushover displacement values = 2", "",
                  "     Point          Displacement", "      No.                m",
                  "  ------------      ------------", "        1               0.050000",
                  "        2               0.500000", "", "", ""},
                 "user list");

    // Codes outside their ranges write no line of their own.
    TearDown();
    SetUp();
    i_Pushover_Fixity = 5;
    i_Pushover_Input_Type = -1;
    i_Num_Pushover_Steps = 3;
    const std::vector<std::string> odd = Body_After(Run(Echo_Pushover_Control), "Control Data for Pushover");
    // Six lines remain: the point count, the minimum, the maximum and three closing blanks. The
    // fixity line is gone, and so are the method line and the blank that follows it.
    ASSERT_EQ(odd.size(), 6u);
    EXPECT_EQ(odd[0], Tab56("Number of pushover points to generate") + "=            3");
    // The first 37 characters are exactly the label. The value after it is left out because this
    // run sets no deflection limits.
    EXPECT_EQ(odd[1].substr(0, 37), "Minimum pushover pile-head deflection");
}

// ---- Pile-head stiffness control ------------------------------------------------------------------

TEST_F(Echo_Controls_Test, EchoStiffnessControlByMethod) {
    // Method 2 is the case that prints the two displacement limits. Distribution 1 gives the
    // arithmetic wording, while 0 in the cases below gives the logarithmic one.
    i_KMatrix_Method = 2;
    i_Num_KMatrix_Points = 10;
    i_KMatrix_Distribution = 1;
    rd_KMatrix_Max_Deflection = 0.5;
    rd_KMatrix_Max_Rotation = 0.002;
    Expect_Lines(Body_After(Run(Echo_Stiffness_Control), "Control Data for Pile-head Stiffness Computations"),
                 {"  Computation Method 2 - Use user-specified maximum pile-head displacements", "",
                  Tab56("  - Maximum pile-head displacement") + "=     0.500000 in",
                  Tab56("  - Maximum pile-head rotation    ") + "=     0.002000 radians",
                  Tab56("  Number of K-matrix points to generate") + "=           10",
                  Tab56("  Point distribution method") + "= arithmetic distribution", "", "", ""},
                 "method 2");
    // Methods 0 and 1 print one sentence and a blank line. Method 3 and distribution 4 match no
    // wording, so their case expects just the point count and the closing blanks, four lines in
    // all.
    const struct {
        int method, distribution;
        std::vector<std::string> first;
    } cases[] = {
        {0, 0, {"  Computation Method 0 - Use loads from Load Case 1", ""}},
        {1, 0, {"  Computation Method 1 - Use maximum displacements computed for Load Case 1", ""}},
        {3, 4, {}},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        i_KMatrix_Method = c.method;
        i_KMatrix_Distribution = c.distribution;
        i_Num_KMatrix_Points = 10;
        std::vector<std::string> want = c.first;
        want.push_back(Tab56("  Number of K-matrix points to generate") + "=           10");
        // The distribution line is expected for code 0 only; the case with code 4 must show no
        // line for it.
        if (c.distribution == 0) want.push_back(Tab56("  Point distribution method") + "= logarithmic distribution");
        for (int i = 0; i < 3; ++i) want.push_back("");
        Expect_Lines(Body_After(Run(Echo_Stiffness_Control), "Control Data for Pile-head Stiffness"), want, "method");
    }
}

// ---- Buckling control ---------------------------------------------------------------------------

TEST_F(Echo_Controls_Test, EchoBucklingControlByHeadCondition) {
    // Slot 0 is the shear force, printed for the three head conditions; slots 1 to 3 hold the
    // second value for types 0 to 2. They are set once, before the loop, and the expected lines
    // rely on them outlasting each TearDown and SetUp.
    Buckling_Head_Values[0] = 1000.0;
    Buckling_Head_Values[1] = 250.0;
    Buckling_Head_Values[2] = 0.002;
    Buckling_Head_Values[3] = 5.0e8;
    i_Num_Buckling_Steps = 25;
    rd_Buckling_Min_Load = 0.0;
    rd_Buckling_Max_Load = 2.0e6;
    // The second line by head condition, with {M} holding the place of the moment unit. The
    // numbers keep a 13-character field and give up decimals as they grow: 250 prints as
    // 250.000000, but 5.0e8 as 500000000. with no decimals.
    const char* second[3] = {
        "Pile-head moment for buckling analysis                 =   250.000000 {M}",
        "Pile-head slope for buckling analysis                  =     0.002000 radians",
        "Pile-head rotational stiffness for buckling analysis   =   500000000. {M}/radian"};
    const char* fixity[3] = {"shear and moment", "shear and slope", "shear and rotational stiffness"};
    // Two unit systems and three head conditions give six runs. The type is set again inside the
    // loop because it changes from run to run.
    for (int units : {1, 2}) {
        for (int type = 0; type <= 2; ++type) {
            TearDown();
            SetUp();
            i_Buckling_BC_Type = type;
            const std::string F = units == 1 ? "lbs" : "kN";
            const std::string M = units == 1 ? "in-lb" : "kN-m";
            std::string s2 = second[type];
            // The slope line has no placeholder, so the position is tested first; replace would
            // throw if it were given npos.
            if (std::size_t p = s2.find("{M}"); p != std::string::npos) s2.replace(p, 3, M);
            Expect_Lines(
                Body_After(Run(Echo_Buckling_Control, units), "Control Data for Pile Buckling Analysis"),
                {std::string("Pile-head fixity condition for pile buckling analysis  = ") + fixity[type],
                 "Number of axial loads for buckling analysis            =           25",
                 "Pile-head shear force for buckling analysis            =  1000.000000 " + F, s2,
                 "Minimum compression load for buckling analysis         =       0.0000 " + F,
                 "Maximum compression load for buckling analysis         =     2000000. " + F, "", "", ""},
                "buckling");
        }
    }
    TearDown();
    SetUp();
    // For a type outside 0 to 2 the heading still appears, but the body is just the three closing
    // blank lines.
    i_Buckling_BC_Type = 3;
    Expect_Lines(Body_After(Run(Echo_Buckling_Control), "Control Data for Pile Buckling Analysis"), {"", "", ""},
                 "other type");
}

// ---- Tip curves ---------------------------------------------------------------------------------

struct Tip_Points {
    std::vector<double> x, y;
};

// Sets the point count and copies the points into the tables, which count from 1. Entries beyond
// the count keep whatever they held before.
void Load_Shear(const Tip_Points& p) {
    i_Num_Tip_Shear_Points = int(p.x.size());
    for (std::size_t i = 0; i < p.x.size(); ++i) {
        Tip_Shear_Disp(int(i) + 1) = p.x[i];
        Tip_Shear_Force(int(i) + 1) = p.y[i];
    }
}

// The same for the moment curve: x holds the rotations and y the moments.
void Load_Moment(const Tip_Points& p) {
    i_Num_Tip_Moment_Points = int(p.x.size());
    for (std::size_t i = 0; i < p.x.size(); ++i) {
        Tip_Moment_Rotation(int(i) + 1) = p.x[i];
        Tip_Moment_Value(int(i) + 1) = p.y[i];
    }
}

TEST_F(Echo_Controls_Test, EchoTipCurvesTablesInBothUnitSystems) {
    Load_Shear({{0.0, 0.5, 2.0}, {0.0, 1500.0, 1200.0}});  // decreasing ordinates pass
    Expect_Lines(Body_After(Run(Echo_Tip_Shear_Curve), "Shear Resistance Curve at Pile Tip"),
                 {"Point     Displacement     Tip Shear Force", " No.           in                  lbs",
                  "-----     ------------     ---------------", "   1          0.000               0.000",
                  "   2          0.500            1500.000", "   3          2.000            1200.000", "", "", ""},
                 "shear");
    EXPECT_EQ(i_Error_Code, 0);

    TearDown();
    SetUp();
    Load_Moment({{0.0, 0.0025}, {5.0, 125000.0}});  // only the first abscissa is tested
    Expect_Lines(Body_After(Run(Echo_Tip_Moment_Curve, 2), "Moment Resistance Curve at Pile Tip"),
                 {"Point       Rotation             Tip Moment", " No.          RAD                 kN-m",
                  "-----     ------------     ---------------", "   1       0.000000               5.000",
                  "   2       0.002500          125000.000", "", "", ""},
                 "moment");
    EXPECT_EQ(i_Error_Code, 0);

    TearDown();
    SetUp();
    // A single point leaves no pair to compare, so only the first displacement is tested. It is 0,
    // and the force of 100 beside it does not matter. The returned text is not needed here.
    Load_Shear({{0.0}, {100.0}});
    Run(Echo_Tip_Shear_Curve);
    EXPECT_EQ(i_Error_Code, 0);
}

TEST_F(Echo_Controls_Test, EchoTipCurvesWithoutPointsPassWithoutReadingTheTable) {
    // A stale first entry from an earlier run must not fail an empty curve.
    Tip_Shear_Disp(1) = 3.0;
    // With a count of 0 the check must not look at the entry set above: its value of 3.0 is not 0
    // and would raise input error 50.
    i_Num_Tip_Shear_Points = 0;
    const std::vector<std::string> body = Body_After(Run(Echo_Tip_Shear_Curve), "Shear Resistance Curve");
    Expect_Lines(body,
                 {"Point     Displacement     Tip Shear Force", " No.           in                  lbs",
                  "-----     ------------     ---------------", "", "", "", ""},
                 "empty");
    EXPECT_EQ(i_Error_Code, 0);
}

TEST_F(Echo_Controls_Test, EchoTipCurvesOutOfOrderIsInputError50) {
    // The expected texts are compared letter by letter, spelling and trailing blanks included, so
    // a change to the program wording needs the same change here.
    const std::string solution = "Solution:  Check that the first point is (0,0) and that the x-values sucessively \n";
    const std::string shear_problem =
        "**** Input Data Error No. 50 ****\n\n"
        "Problem:   The input data for shear resistance at the pile tip appears to be in \n";
    const std::string moment_problem =
        "**** Input Data Error No. 50 ****\n\n"
        "Problem:   The input data for moment resistance at the pile tip appears to be in \n";
    // Report and message have separate closing texts because the two outputs are worded
    // differently for the moment curve. Each case also gives the expected point number. A bad
    // start is point 1, for 0.1 as well as NaN. Otherwise it is the later point of the first pair
    // that does not increase: 2.0 after 2.0 is point 4, and 0.1 after 0.2 is point 3.
    const struct {
        const char* name;
        bool moment;
        Tip_Points points;
        const char* at;
        const char* report_close;
        const char* message_close;
    } cases[] = {
        {"shear first", false, {{0.1, 1.0}, {0.0, 10.0}}, "           error at point 1.\n",
         "           increase in deflection and magnitude.\n", "           increase in deflection and magnitude.\n"},
        {"shear equal 3 and 4", false, {{0.0, 1.0, 2.0, 2.0}, {0, 1, 2, 3}}, "           error at point 4.\n",
         "           increase in deflection and magnitude.\n", "           increase in deflection and magnitude.\n"},
        {"moment first", true, {{std::nan(""), 1.0}, {0.0, 10.0}}, "           error at point 1.\n",
         "           increase in rotation and magnitude.\n", "           increase in totation and magnitude.\n"},
        {"moment later", true, {{0.0, 0.2, 0.1}, {0, 1, 2}}, "           error at point 3.\n",
         "           increase in rotationn and magnitude.\n", "           increase in rotation and magnitude.\n"},
    };
    for (const auto& c : cases) {
        TearDown();
        SetUp();
        if (c.moment)
            Load_Moment(c.points);
        else
            Load_Shear(c.points);
        // The echo returns here even after an input error, so the report and the messages can both
        // be read afterwards.
        const std::string text = Run(c.moment ? Echo_Tip_Moment_Curve : Echo_Tip_Shear_Curve);
        const std::string msg = Message_Text();
        // Error 50 plus 100, by the same rule as for the cyclic loading error.
        EXPECT_EQ(i_Error_Code, 150) << c.name;
        // This part is common to both outputs; only the closing line appended in each search
        // differs.
        const std::string head = (c.moment ? moment_problem : shear_problem) + c.at + "\n" + solution;
        EXPECT_NE(text.find(head + c.report_close), std::string::npos) << c.name << "\n" << text;
        EXPECT_NE(msg.find(head + c.message_close), std::string::npos) << c.name << "\n" << msg;
        // The three closing blank lines are not written: the stop line follows.
        EXPECT_NE(text.find(std::string(c.report_close) + "\n\nZolva ended prematurely due to input error number INP00050"),
                  std::string::npos)
            << c.name;
    }
}

}  // namespace
}  // namespace zolva::report_test
