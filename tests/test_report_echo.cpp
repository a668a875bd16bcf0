// Input echo: the report header and file list, the options echo, the
// cross-checks of the input (input errors 17 to 22), the table counts
// (input error 76), the pile-head loading echo and the p-y output depths
// (input errors 29 and 30).

#include <functional>
#include <regex>

#include "tests/test_report_support.h"

namespace zolva::report_test {
namespace {

// Runs the report's input echo on one small valid input and compares the report and run-message
// texts with expected pieces. The inputs are shared globals: SetUp fills them, a test changes a
// few, the echo runs, and i_Error_Code, Report_Text() and Message_Text() show the outcome. Tests
// that loop over cases call TearDown and SetUp themselves, so that no change or text carries over
// into the next case. The later tests echo the loading alone, compare a whole report with a kept
// copy through Mask_Report, and run altered input files through the complete program.
class Report_Echo_Test : public Report_Test {
protected:
    // The base SetUp runs first, so the values assigned here are the ones that stand. Together
    // they form an input that passes the echo with error code 0; a test that expects an error
    // therefore has to change only what its own check looks at.
    void SetUp() override {
        Report_Test::SetUp();
        Input_File_Name = "/home/user/piles/case1.lp";
        Report_File_Name = "/home/user/piles/case1.lpo";
        Plot_File_Name = "/home/user/piles/case1.lpp";
        Message_File_Name = "/home/user/piles/case1.lpr";
        IterationsLimit = 100;
        ConvergenceTolerance = 1e-5;
        MaxDeflectionLimit = 100.0;
        NumberPileIncrements = 100;
        b_CyclicLoading = false;
        rd_Number_of_Cycles = 0.0;
        b_UsePYModifiers = b_UseLayeringCorrection = false;
        b_UseDistributedLoading_One = b_UseDistributedLoading_All = false;
        b_UseTipShear = b_UseTipMoment = false;
        b_ComputePushover = b_ComputePileBuckling = false;
        ib_PrintPYCurves = 0;
        // Two is the smallest count the echo accepts (2 to 40). The two points lie at the pile
        // head, 0 ft, and at the tip, 50 ft.
        i_Num_Prop_Points = 2;
        PileLength = 50.0;
        PileBatter = 0.0;
        GroundSlope = 0.0;
        // The title and the one section the echo prints: a general elastic
        // section 24 in wide with EI = 1e7 psi * 1000 in^4 = 1e10 lb-in^2.
        Title_Lines(1) = "Elastic pile in elastic subgrade";
        for (int i = 2; i <= 5; ++i) Title_Lines(i) = "";
        Prop_Point_Depth(1) = 0.0;
        Prop_Point_Depth(2) = 50.0;
        Prop_Point_Diameter(1) = Prop_Point_Diameter(2) = 24.0;
        // Clears the whole record first, so that fields not assigned below hold no value from an
        // earlier test.
        Pile_Section(1) = Pile_Section_Record{};
        Pile_Section(1).i_Section_Type = Type_Elastic;
        Pile_Section(1).i_Elastic_Shape = 9;
        Pile_Section(1).Sect_Length = 50.0;
        Pile_Section(1).Sect_Top_Width = Pile_Section(1).Sect_Bottom_Width = 24.0;
        Pile_Section(1).Sect_Top_Area = Pile_Section(1).Sect_Bottom_Area = 100.0;
        Pile_Section(1).Sect_Top_Inertia = Pile_Section(1).Sect_Bottom_Inertia = 1000.0;
        Pile_Section(1).Sect_Elastic_Modulus = 1.0e7;
        i_Number_of_Layers = 1;
        XLayerTop(1) = 0.0;
        // The layer must reach at least to the pile tip. 60 ft against a 50 ft pile passes; 40 ft
        // is input error 18 in the cross-check test.
        XLayerBottom(1) = 60.0;
        rd_Ground_Surface_Depth = 0.0;
        // One elastic-subgrade layer giving Es = k b = 1000 lb/in^2 on the 24 in pile.
        i_SoilLayer_py_Type(1) = 16;
        Soil_Type_Name(16) = "Elast SG";  // the run entry fills the codes; this test calls the echo directly
        // The first unit-weight depth must agree with the ground surface, here 0 for both. A test
        // that moves one has to move the other, or input error 19 or 20 results.
        ProfDepth(1) = ProfGammaDepth(1) = 0.0;
        ProfDepth(2) = ProfGammaDepth(2) = 60.0;
        ProfGamma(1) = ProfGamma(2) = 62.4;
        // The modulus is k = 1000 / 24 = 41.67, so that k times the 24 in width gives back 1000
        // lb/in^2.
        ProfEsSubgrade(1) = ProfEsSubgrade(2) = 1000.0 / 24.0;
        i_Number_of_Load_Cases = 1;
        i_Load_BC_Type(1) = 1;
        Load_Head_Value1(1) = 1000.0;
        Load_Head_Value2(1) = 0.0;
        Load_Axial_Force(1) = 0.0;
        b_Compute_Ytop_vs_Length(1) = false;
        b_Analyze_Load_Case(1) = true;
    }
};

TEST_F(Report_Echo_Test, ReportEchoOfValidInputCompletes) {
    Echo_Input_Data();
    EXPECT_EQ(i_Error_Code, 0);
    const std::string text = Report_Text();
    const std::string msg = Message_Text();
    // A find result of 0 means that the message file starts with this text, not merely that it
    // contains it.
    EXPECT_EQ(msg.find("Output of input data begun\n\n"), 0u);
    EXPECT_NE(msg.find("Output of input data completed"), std::string::npos);

    // Header: title lines at their columns, the file list split into pieces.
    const std::vector<std::string> lines = Lines_Of(text);
    // Stops the test here if the report is too short, since the lines below are read by index.
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ(lines[0], std::string(80, '='));
    // The title is 47 characters long, and 17 blanks centre it in 80 columns with the odd blank on
    // the left. The next title has 49 characters and so gets 16 blanks.
    EXPECT_EQ(lines[2], std::string(17, ' ') + "Analysis of Individual Piles and Drilled Shafts");
    EXPECT_EQ(lines[3], std::string(16, ' ') + "Subjected to Lateral Loading Using the p-y Method");
    // The full name is split after its last slash: the path is printed once and the file names
    // follow without it.
    EXPECT_NE(text.find("Path to file locations:\n/home/user/piles/\n\nName of input data file:      case1.lp\n"),
              std::string::npos);
    EXPECT_NE(text.find("Name of runtime message file: case1.lpr\n\n\n"), std::string::npos);
    EXPECT_NE(msg.find("Path to file locations:       /home/user/piles/\n"), std::string::npos);
    EXPECT_NE(msg.find("Name of output report file:  case1.lpo"), std::string::npos);

    // Date line: "Date:  " after 15 blanks, "Time:  " at column 51.
    bool dated = false;
    for (const std::string& l : lines) {
        // Searching backwards from position 0 can match only at the start of the line, so this is
        // a prefix test.
        if (l.rfind(std::string(15, ' ') + "Date:  ", 0) != 0) continue;
        dated = true;
        // Column 51 is index 50. The full length is then 50 + 7 for the label + 8 for hh:mm:ss =
        // 65.
        EXPECT_EQ(l.substr(50, 7), "Time:  ");
        EXPECT_EQ(l.size(), 65u);  // hh:mm:ss in I2, I2.2, I2.2
    }
    // Without this flag a report with no date line would pass, because the checks in the loop
    // would not run at all.
    EXPECT_TRUE(dated);

    // Options and the loading echo.
    EXPECT_NE(text.find(" - Conventional Analysis\n"), std::string::npos);
    EXPECT_NE(text.find(" - Maximum number of iterations allowed                =          100\n"),
              std::string::npos);
    EXPECT_NE(text.find(" - Deflection tolerance for convergence                =   1.0000E-05 in\n"),
              std::string::npos);
    EXPECT_NE(text.find(" - Output files use decimal points to denote decimal symbols."), std::string::npos);
    EXPECT_NE(text.find("Static loading criteria were used when computing p-y curves for all analyses."),
              std::string::npos);
    EXPECT_NE(text.find("Number of loads specified = 1\n"), std::string::npos);
    // Pins the whole row, blanks included, so a shifted column fails. The closing No and Yes agree
    // with the two flags that SetUp leaves at false and true.
    EXPECT_NE(text.find("   1     1     V =  1000.000000 lbs   M =       0.0000 in-lbs         0.0000000          No               Yes\n"),
              std::string::npos) << text;
}

TEST_F(Report_Echo_Test, ReportEchoNarrowFileListWrapsLongPaths) {
    b_PrintNarrowReport = true;
    Input_File_Name = std::string("/") + std::string(100, 'd') + "/case1.lp";
    Echo_Input_Data();
    const std::string text = Report_Text();
    // The path has 1 + 100 + 1 = 102 characters. The first line takes the slash and 79 letters;
    // the remaining 21 letters and the slash make 22, padded with 58 blanks to 80.
    EXPECT_NE(text.find("Path to file locations on this computer:\n/" + std::string(79, 'd') + "\n" +
                        std::string(21, 'd') + "/" + std::string(58, ' ') + "\n"),
              std::string::npos) << text.substr(0, 1500);
    EXPECT_NE(text.find("Name of the input data file:      \ncase1.lp" + std::string(72, ' ') + "\n"), std::string::npos);
    // Every line's text stays within 80 columns (the title lines keep their
    // whole 256-character fields, trailing blanks included).
    for (std::string line : Lines_Of(text)) {
        while (!line.empty() && line.back() == ' ') line.pop_back();
        EXPECT_LE(line.size(), 80u) << line;
    }
    EXPECT_NE(text.find(" - Print using narrow report formats"), std::string::npos);
    // Only the input file name was changed, so the path in the message file comes from one of the
    // names SetUp left in place.
    EXPECT_NE(Message_Text().find("Path to file locations on this computer:       /home/user/piles/"),
              std::string::npos);
}

// One faulty input and the error it must raise, used by both tests that follow.
struct Cross_Check_Case {
    const char* name;
    // Applied after SetUp. The lambdas capture nothing, which works because the inputs are not
    // members of the fixture object.
    std::function<void()> change;
    // The value of i_Error_Code, 100 above the printed number: 117 appears in the report as Input
    // Data Error No. 17.
    int code;
    const char* text;   // expected in the report and in the run-message file
};

TEST_F(Report_Echo_Test, ReportCrossChecksRaiseTheirInputErrors) {
    // The two ground cases lie on either side of agreement. With the ground at 2.0, unit weights
    // starting at 3.0 leave a gap below the surface (119), and unit weights starting at 1.5 begin
    // above it (120).
    const Cross_Check_Case cases[] = {
        {"no property points", [] { i_Num_Prop_Points = 0; }, 117,
         "The number of points to define the pile properties is 2 to 40, not the input value of 0\n\n"},
        {"one property point", [] { i_Num_Prop_Points = 1; }, 117,
         "not the input value of 1\n\nThe number of input values for pile diameter = 1 \n"
         "Please add the properties for the tip of the pile.\n"},
        {"soil above tip", [] { XLayerBottom(1) = 40.0; }, 118,
         "Problem: The depth at the bottom of the lowermost soil layer is   4.0000E+01\n"
         "         This depth is higher than the tip of the pile at   5.0000E+01.\n"},
        {"ground below unit weight", [] { rd_Ground_Surface_Depth = 2.0; ProfGammaDepth(1) = 3.0; }, 119,
         "is located at       3.0000 below the top of the pile.\nThe ground surface is located at       2.0000.\n"},
        {"ground above unit weight", [] { rd_Ground_Surface_Depth = 2.0; ProfGammaDepth(1) = 1.5; }, 120,
         "Problem:  The first depth of the soil profile is located at 1.5000\n"},
        {"modifiers above ground", [] { b_UsePYModifiers = true; i_Num_PY_Modifier_Rows = 1; XPYMod(1) = -1.0; }, 121,
         "          located at  -1.0000E+00 below the top of the pile.\n"},
        {"one cycle", [] { b_CyclicLoading = true; rd_Number_of_Cycles = 1.0; }, 122,
         "loading was specified as            1 (must range from 2 to 5000).\n"},
    };
    for (const Cross_Check_Case& c : cases) {
        // googletest calls SetUp and TearDown once for the whole test, not per case. This pair
        // closes the previous case and gives the next one fresh inputs and output; the framework's
        // own TearDown then closes the last case.
        TearDown();
        SetUp();
        // Must come after SetUp, which would otherwise write the valid values back over the
        // change.
        c.change();
        Echo_Input_Data();
        EXPECT_EQ(i_Error_Code, c.code) << c.name;
        const std::string text = Report_Text();
        const std::string msg = Message_Text();
        char heading[64];
        std::snprintf(heading, sizeof heading, "**** Input Data Error No. %d ****", c.code - 100);
        EXPECT_NE(text.find(heading), std::string::npos) << c.name;
        // On failure only the last 900 characters are shown, as the echo stops at the error and
        // its text stands near the end.
        EXPECT_NE(text.find(c.text), std::string::npos) << c.name << "\n" << text.substr(text.size() > 900 ? text.size() - 900 : 0);
        EXPECT_NE(msg.find(c.text), std::string::npos) << c.name;
        // The echo must break off at the error and not go on to its closing message.
        EXPECT_EQ(msg.find("Output of input data completed"), std::string::npos) << c.name;
    }
}

TEST_F(Report_Echo_Test, ReportEchoRefusesCountsPastTheirTables) {
    // All seven cases share code 176, so only the text tells which count was refused. Counts that
    // belong to an option, the output depths and the distributed-load points, also switch that
    // option on, because SetUp leaves it off.
    const Cross_Check_Case cases[] = {
        {"sections", [] { i_Number_of_Sections = 21; }, 176, "Problem:  The number of pile sections is 21.\n"},
        {"no layers", [] { i_Number_of_Layers = 0; }, 176, "Problem:  The number of soil layers is 0.\n"},
        {"layers", [] { i_Number_of_Layers = 41; }, 176, "Problem:  The number of soil layers is 41.\n"},
        {"load cases", [] { i_Number_of_Load_Cases = 101; }, 176, "pile-head load cases is 101"},
        {"no output depths", [] { ib_PrintPYCurves = 1; i_Num_PY_Output_Depths = 0; }, 176,
         "depths for output of p-y curves is 0"},
        {"output depths", [] { ib_PrintPYCurves = 1; i_Num_PY_Output_Depths = 101; }, 176,
         "depths for output of p-y curves is 101"},
        {"distributed points", [] { b_UseDistributedLoading_One = true; Dist_Load_Num_Points(0) = 51; }, 176,
         "distributed-load points is 51"},
    };
    for (const Cross_Check_Case& c : cases) {
        TearDown();
        SetUp();
        c.change();
        Echo_Input_Data();
        EXPECT_EQ(i_Error_Code, c.code) << c.name;
        const std::string text = Report_Text();
        EXPECT_NE(text.find("**** Input Data Error No. 76 ****"), std::string::npos) << c.name;
        EXPECT_NE(text.find(c.text), std::string::npos) << c.name;
        // The closing line repeats the printed number, padded with zeros to five digits: 176
        // becomes INP00076.
        EXPECT_NE(text.find("Zolva ended prematurely due to input error number INP00076"), std::string::npos);
        EXPECT_NE(Message_Text().find(c.text), std::string::npos) << c.name;
    }
}

// The two changed soil values would raise 176 and 118 in a full analysis, so error code 0 shows
// that a bending-only run skips both checks. The loading parts of the echo must be absent too.
TEST_F(Report_Echo_Test, ReportBendingOnlyRunChecksOnlyPropertyPoints) {
    i_Analysis_Type = i_Analysis_Type_EI_Only;
    i_Number_of_Layers = 0;          // not read in such a run
    XLayerBottom(1) = 1.0;           // would fail the soil-depth check
    Echo_Input_Data();
    EXPECT_EQ(i_Error_Code, 0);
    const std::string text = Report_Text();
    EXPECT_NE(text.find(" - Compute nonlinear bending properties of pile only"), std::string::npos);
    EXPECT_EQ(text.find("Pile-head Loading"), std::string::npos);
    EXPECT_EQ(text.find("Static Loading Type"), std::string::npos);
}

TEST_F(Report_Echo_Test, ReportPYOutputDepthsAreCheckedAndStored) {
    PileLength = 50.0;
    PileBatter = 10.0 * 3.141592653589793 / 180.0;  // tip depth 49.24 ft
    rd_Ground_Surface_Depth = 2.0;
    // Kept equal to the ground surface, since a difference is an input error of its own.
    ProfGammaDepth(1) = 2.0;
    ib_PrintPYCurves = 1;
    i_Num_PY_Output_Depths = 3;
    // The first two depths lie exactly on the allowed limits, which shows that both ends are
    // accepted.
    PYOutputDepthRec(1).Depth = 2.0;                       // at the ground surface
    // Uses the cosine itself and not the rounded 49.24: the tip is at 49.2404 ft, so the rounded
    // depth would fall just inside the limit and not test it.
    PYOutputDepthRec(2).Depth = 50.0 * std::cos(PileBatter);  // at the tip
    PYOutputDepthRec(3).Depth = 10.0;
    Echo_Input_Data();
    EXPECT_EQ(i_Error_Code, 0);
    // No depth was dropped and the output stays switched on.
    EXPECT_EQ(i_Num_PY_Output_Depths, 3);
    EXPECT_EQ(ib_PrintPYCurves, 1);
    const std::string text = Report_Text();
    EXPECT_NE(text.find("Lateral load-transfer (p-y) curves are computed and output at 3 depths."), std::string::npos);
    // The last column is the depth below the ground surface: 10.000 - 2.000 = 8.000.
    EXPECT_NE(text.find("  3                10.000                      8.000\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" No.                 ft                         ft\n"), std::string::npos);
    EXPECT_NE(text.find("Depth of ground surface below top of pile = 2.0000 ft\n"), std::string::npos);
}

TEST_F(Report_Echo_Test, ReportPYOutputDepthErrors) {
    struct Depth_Case { double depth; int code; const char* text; };
    // 49.5 ft is less than the 50 ft pile length but deeper than the tip of the battered pile, 50
    // cos 10 = 49.24 ft. The limit is thus the vertical tip depth and not the length.
    const Depth_Case cases[] = {
        {49.5, 130, "Input Point 2 at 49.50 ft was not printed because it is below the pile tip, at 49.24 ft"},
        {1.0, 129, "Problem:  A depth above the ground surface was specified for the printing"},
        {-1.0, 129, "Solution: Specify a depth between the ground surface and pile tip."},
    };
    for (const Depth_Case& c : cases) {
        TearDown();
        SetUp();
        PileBatter = 10.0 * 3.141592653589793 / 180.0;
        rd_Ground_Surface_Depth = 0.0;
        ib_PrintPYCurves = 1;
        i_Num_PY_Output_Depths = 2;
        // A valid depth in every case, so the error must come from the second one; the message for
        // 49.5 ft names Point 2.
        PYOutputDepthRec(1).Depth = 5.0;
        PYOutputDepthRec(2).Depth = c.depth;
        // Only the 1.0 ft case needs the ground lowered to 2.0 ft to lie above it; -1.0 is already
        // above a surface at 0. The exact comparison works because c.depth holds the same literal.
        rd_Ground_Surface_Depth = c.depth == 1.0 ? 2.0 : 0.0;
        ProfGammaDepth(1) = rd_Ground_Surface_Depth;
        Echo_Input_Data();
        EXPECT_EQ(i_Error_Code, c.code) << c.depth;
        const std::string text = Report_Text();
        EXPECT_NE(text.find(c.text), std::string::npos) << c.depth;
        // The heading of the depth table must not appear when a depth is refused.
        EXPECT_EQ(text.find("curves are computed and output at"), std::string::npos);
        EXPECT_NE(Message_Text().find(c.code == 130 ? "**** Input Data Error No. 30 ****" : "**** Input Data Error No. 29 ****"),
                  std::string::npos);
    }
}

TEST_F(Report_Echo_Test, ReportLoadingEchoLineForEveryType) {
    struct Type_Case { int type; int units; bool narrow; const char* line; };
    // The two head values, 1000 and 0, are the same in each case; the type decides their symbols
    // and units. The narrow row ends after the axial load and leaves out the last two columns.
    const Type_Case cases[] = {
        {2, 1, false, "   1     2     V =  1000.000000 lbs   S =       0.0000 in/in          0.0000000          No               Yes\n"},
        {4, 2, false, "   1     4     y =  1000.000000 m     M =       0.0000 m-kN           0.0000000          N.A.               Yes\n"},
        {5, 1, true, "   1     5     y =  1000.000000 in    S =       0.0000 in/in          0.0000000\n"},
    };
    for (const Type_Case& c : cases) {
        TearDown();
        SetUp();
        iunits = c.units;
        // The unit words are stored apart from iunits, and this test calls the loading echo
        // directly, so both are set here.
        Set_Unit_Labels(c.units);
        b_PrintNarrowReport = c.narrow;
        i_Load_BC_Type(1) = c.type;
        Echo_Pile_Head_Loading();
        const std::string text = Report_Text();
        EXPECT_NE(text.find(c.line), std::string::npos) << c.type << "\n" << text;
    }
}

// Replaces the date line by a fixed mark and splits the numbers out of a
// report: the text with every number replaced by '#', and the numbers.
void Mask_Report(const std::string& text, std::string& shape, std::vector<double>& numbers) {
    // An optional sign, digits with or without a point, and an optional exponent with its letter.
    // A three-digit exponent written without the letter, as in -0.3500+121, counts as two numbers,
    // -0.3500 and +121. Static, so the pattern is compiled only once.
    static const std::regex number(R"([-+]?(\d+\.?\d*|\.\d+)([Ee][-+]?\d+)?)");
    shape.clear();
    numbers.clear();
    for (const std::string& line : Lines_Of(text)) {
        // The whole line is replaced, because its content differs from run to run.
        if (line.rfind(std::string(15, ' ') + "Date:  ", 0) == 0) {
            shape += "<date and time>\n";
            continue;
        }
        std::string rest = line;
        std::smatch m;
        while (std::regex_search(rest, m, number)) {
            // The blanks around a number stay in the shape, so a moved column still shows, while a
            // number's digits and form do not.
            shape += m.prefix().str() + "#";
            numbers.push_back(std::stod(m.str()));
            // The match refers to positions inside rest, so its prefix and number have to be read
            // before rest is overwritten here.
            rest = m.suffix().str();
        }
        // What is left after the last number, or the whole line if it holds none.
        shape += rest + "\n";
    }
}

// The whole report of the hand-checked elastic pile (echo, results of the
// case, summary) against the checked copy in tests/fixtures: the date and
// time are masked and numbers agree to 1e-5 relative.
TEST_F(Report_Echo_Test, ReportWholeReportOfElasticPileMatchesCheckedCopy) {
    // These names are printed in the report, so they have to match the ones in the kept copy.
    Input_File_Name = "/work/piles/elastic.lp";
    Report_File_Name = "/work/piles/elastic.lpo";
    Plot_File_Name = "/work/piles/elastic.lpp";
    Message_File_Name = "/work/piles/elastic.lpr";
    Echo_Input_Data();
    ASSERT_EQ(i_Error_Code, 0);
    const Elastic_Pile pile;
    Load_Solved_Pile(pile);
    // Written after the echo and before the summary, because the comparison covers the whole text
    // in that order.
    Write_Case(1, 7, true, true);
    Write_Pile_Response_Summary();
    const std::string text = Report_Text();

    const std::string path = std::string(ZOLVA_SOURCE_DIR) + "/tests/fixtures/report_elastic_pile.txt";
    // With this variable set, the kept copy is replaced by the present report, and the comparison
    // below then reads back the text just written. Leave it unset for a real comparison.
    if (std::getenv("ZOLVA_WRITE_FIXTURES")) {
        zolva_test::Write_File(path, text);
    }
    ASSERT_TRUE(zolva_test::File_Exists(path)) << path;
    const std::string expected = zolva_test::Read_File(path);

    std::string shape, expected_shape;
    std::vector<double> numbers, expected_numbers;
    Mask_Report(text, shape, numbers);
    Mask_Report(expected, expected_shape, expected_numbers);
    EXPECT_EQ(shape, expected_shape);
    // The loop below indexes both lists with the same k, so differing lengths must end the test
    // first.
    ASSERT_EQ(numbers.size(), expected_numbers.size());
    // The allowed difference grows with the expected value: 0.01 for 1000. The added 1e-12 leaves
    // a little room where the expected value is 0.
    for (std::size_t k = 0; k < numbers.size(); ++k)
        EXPECT_NEAR(numbers[k], expected_numbers[k], 1e-5 * std::fabs(expected_numbers[k]) + 1e-12) << k;
}

// An entered value that F0.d cannot hold is written in the exponent form, as
// an entered friction angle is, never as a field of asterisks: two kept runs
// with one value raised or lowered past every fixed form, a unit weight of
// 1e300 pcf (its warning) and a concrete aggregate of 1e-300 in (the ratio of
// the bar spacing to it, in the echo of the section). Both still end normally.
TEST(ReportEcho, EnteredValueThatNoFixedFormHoldsIsWrittenInExponentForm) {
    struct Case {
        const char* input;
        // Counted from 1, as an editor shows it.
        int line;
        // The line as it stands in the kept input, the line that replaces it, and the text the
        // report must then contain.
        std::string from, to, shown;
    };
    // In the second case the ratio 9.9208E+300 is a bar spacing of 9.9208 in divided by 1e-300 in.
    const Case cases[] = {
        {"9363901645831962840.in", 95, "50 25.84379515", "1e300 25.84379515",
         "The maximum input value, in layer  19, for effective unit weight = 1.0000E+300 pcf\n"},
        {"769801388787569107.in", 31, "0.75", "1e-300", "Ratio of bar spacing to maximum aggregate size = 9.9208E+300\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        const std::vector<std::string> lines =
            zolva_test::Lines_Of(zolva_test::Read_File(std::string(ZOLVA_SOURCE_DIR) + "/tests/snapshot-inputs/test-runs/" + c.input));
        ASSERT_GE(int(lines.size()), c.line);
        std::string input;
        for (int k = 1; k <= int(lines.size()); ++k) {
            if (k == c.line) {
                // Guards against an edited input file: if its lines have moved, the test stops
                // here and does not alter some other value.
                ASSERT_EQ(lines[std::size_t(k - 1)], c.from);
            }
            input += (k == c.line ? c.to : lines[std::size_t(k - 1)]) + "\n";
        }
        zolva_test::Temp_Dir dir;
        const zolva_test::Run_Result r = zolva_test::Run_Input(input);
        EXPECT_EQ(r.status, 0) << r.log;
        EXPECT_NE(r.report.find(c.shown), std::string::npos) << r.report;
        // Looks for a long row of asterisks, since short ones are normal in a report: error
        // headings carry four on each side.
        EXPECT_EQ(r.report.find(std::string(64, '*')), std::string::npos);
        EXPECT_EQ(r.log.find(std::string(64, '*')), std::string::npos);
    }
}

}  // namespace
}  // namespace zolva::report_test
