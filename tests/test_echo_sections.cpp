// Echo of the pile sections: the totals and the table of pile diameters, the
// block of every section type family in US customary and SI units, the
// elastic and elastic-plastic shapes, the narrow form, the diameter check
// (input error 27) and an end-to-end run whose report shows the title and
// the section.

#include <cmath>
#include <limits>

#include "tests/test_report_support.h"

namespace zolva::report_test {
namespace {

// "   label" padded to column 55, "= ", the 12-column value, a blank and the unit.
std::string Value_Line(const std::string& label, const std::string& value, const std::string& unit) {
    // The label must fit in 52 characters, since three blanks and the label share the 55 columns
    // before the equals sign.
    std::string s = "   " + label;
    // resize pads a short string with blanks but would also cut a long one, so an overlong label
    // gives a wrong expectation and not a wider line. "Pile width" makes 13 characters and gets 42
    // blanks.
    s.resize(55, ' ');
    return s + "= " + value + " " + unit;
}

// The text with every "{key}" replaced by its word.
std::string Fill(std::string text, const std::vector<std::pair<std::string, std::string>>& words) {
    // The pairs are applied one after the other to the whole text, so a text may hold several
    // keys, as "{F}-{D}^2" becomes "lbs-in^2". Keys must not be empty: an empty key is found at
    // every position and the loop would not end.
    for (const auto& [key, word] : words)
        for (std::size_t p = text.find(key); p != std::string::npos; p = text.find(key, p)) {
            text.replace(p, key.size(), word);
            // The search goes on behind the inserted word, so a word that contained its own key
            // could not be replaced again without end.
            p += word.size();
        }
    return text;
}

// "   label" padded to column 55, "= " and a text field of the input in its
// whole 256 characters, trailing blanks included.
std::string Field_Line(const std::string& label, const std::string& text) {
    std::string s = "   " + label;
    s.resize(55, ' ');
    // The text may have at most 256 characters; the subtraction is unsigned and would wrap to a
    // huge count for a longer one. "W14X89" gets 250 blanks.
    return s + "= " + text + std::string(256 - text.size(), ' ');
}

// The lines of the report from the line equal to `first` on, `count` lines.
std::vector<std::string> Lines_From(const std::string& text, const std::string& first, std::size_t count) {
    // The comparison below is on the whole line, so leading and trailing blanks in `first` count,
    // and the first equal line wins when there are several.
    const std::vector<std::string> lines = Lines_Of(text);
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == first) {
            // The end is held to the last line of the text, so the result can be shorter than
            // `count`. Callers assert the size before they index into it.
            const std::size_t end = std::min(lines.size(), i + count);
            return std::vector<std::string>(lines.begin() + long(i), lines.begin() + long(end));
        }
    // No equal line gives an empty vector, which the size assertions of the callers report
    // together with the report text.
    return {};
}

// Fixture with a plain baseline: a pile 60 long from the ground surface down, 36 wide at both
// ends, and a blank record for section 1. A test changes the fields it needs and then calls Echo.
// The input outlives a single call, so tests that loop over cases run TearDown and SetUp again by
// hand.
class Echo_Sections_Test : public Report_Test {
protected:
    // The base fixture is set up first and the pile data are laid over it. The order matters
    // because the base may set the same data.
    void SetUp() override {
        Report_Test::SetUp();
        PileLength = 60.0;
        rd_Ground_Surface_Depth = 0.0;
        // Two points at the top and the tip are the least that describe a pile of constant width.
        // The diameter check reads these points, so both need a positive value for the echo to
        // pass it.
        i_Num_Prop_Points = 2;
        Prop_Point_Depth(1) = 0.0;
        Prop_Point_Depth(2) = 60.0;
        Prop_Point_Diameter(1) = Prop_Point_Diameter(2) = 36.0;
        // A fresh record removes the type, shape and texts a previous case left in section 1.
        // Section 2 is not touched here; a test that uses it has to reset it itself.
        Pile_Section(1) = Pile_Section_Record{};
    }

    // Units of the run, then the echo; returns the report.
    std::string Echo(int units) {
        iunits = units;
        // The labels are set before the echo because its lines print them. The input is not
        // converted: a length of 60.0 prints as 60 ft with units 1 and as 60 m with units 2, so
        // one set of expected numbers serves both systems.
        Set_Unit_Labels(units);
        Echo_Pile_Sections();
        return Report_Text();
    }
};

// ---- Sliced section types and the micropile: one block per family ----------------------

struct Family_Case {
    // Shown in the failure messages to tell which case of the loop went wrong; it takes no part in
    // the comparison.
    const char* name;
    // Value for i_Section_Type. The core type below matters to the cases of type 3 and the family
    // to those of types 17 and 18; the others leave both at 0.
    int type;
    int core;    // i_Core_Type
    int family;  // i_AISC_Family
    // Unit words stand as {L}, {D} and {F} and are filled in for each unit system, so one table
    // covers both.
    std::vector<std::string> block;  // lines after "Pile Section No. 1:" and a blank
};

// Runs every case of the table once per unit system and compares the section block line by line,
// then checks the width of the whole report.
TEST_F(Echo_Sections_Test, EchoSectionsBlockOfEverySlicedFamilyInBothUnitSystems) {
    // {L} pile-length word, {D} dimension word, {F} force word.
    const std::string L60 = Value_Line("Length of section", "   60.000000", "{L}");
    // The last line of most blocks. It comes from Sect_Top_Shear_Capacity, and large values print
    // without decimals, here 5000.0 as "5000." right-aligned in 12 columns.
    const std::string S = Value_Line("Shear capacity of section", "       5000.", "{F}");
    auto D = [](const char* label, const char* v) { return Value_Line(label, v, "{D}"); };
    // The core texts stand after the shear line in the block of type 3, while the AISC pile types
    // 17 and 18 print theirs between the length and the width.
    const std::string aisc_type = Field_Line("Core/Insert AISC Section Type", "W14X89");
    const std::string aisc_name = Field_Line("Core/Insert AISC Section Name", "HP 14");
    // Points that are easy to miss: core type 7 has no opening sentence, so its block starts with
    // the length. The micropile prints no shear line and ends in a blank one. The strong axis
    // takes Sect_Width (14.5) and the weak axis Sect_Depth (13.75) as the pile width. Family 12
    // turns type 18 into a pipe, which prints the diameter 36 instead.
    const Family_Case cases[] = {
        {"rectangular", 0, 0, 0, {"   Section 1 is a rectangular concrete pile", L60, S}},
        {"drilled shaft", 1, 0, 0,
         {"   Section 1 is a round drilled shaft, bored pile, or CIDH pile", L60, D("Shaft Diameter", "   36.000000"), S}},
        {"cased shaft", 2, 0, 0,
         {"   Section 1 is a drilled shaft with permanent casing", L60, D("Casing outside diameter", "   36.000000"), S}},
        {"pipe core", 3, 0, 0,
         {"   Section 1 is a drilled shaft with casing and pipe core", L60, D("Section Diameter", "   36.000000"), S}},
        {"H core", 3, 2, 0,
         {"   Section 1 is a drilled shaft with casing and H section core/insert", L60,
          D("Section Diameter", "   36.000000"), S}},
        {"AISC core", 3, 4, 0,
         {"   Section 1 is a drilled shaft with casing and AISC section core/insert", L60,
          D("Section Diameter", "   36.000000"), S, aisc_type, aisc_name}},
        {"unknown core", 3, 7, 0, {L60, D("Section Diameter", "   36.000000"), S}},
        {"steel pipe", 4, 0, 0, {"   Section 1 is a steel pipe pile", L60, D("Pile diameter", "   36.000000"), S}},
        {"prestressed round", 5, 0, 0,
         {"   Section 1 is a round prestressed concrete pile", L60, D("Pile Diameter", "   36.000000"), S}},
        {"prestressed round void", 6, 0, 0,
         {"   Section 1 is a circular prestressed concrete pile with void", L60, D("Pile Diameter", "   36.000000"),
          D("Void Diameter", "   12.000000"), S}},
        {"prestressed square", 7, 0, 0,
         {"   Section 1 is a square prestressed concrete pile", L60, D("Pile Width", "   36.000000"),
          D("Corner Chamfer", "    1.250000"), S}},
        {"prestressed square void", 8, 0, 0,
         {"   Section 1 is a square prestressed concrete pile with void", L60, D("Pile Width", "   36.000000"),
          D("Void Diameter", "   12.000000"), D("Corner Chamfer", "    1.250000"), S}},
        {"octagonal", 9, 0, 0,
         {"   Section 1 is an octagonal prestressed concrete pile", L60, D("Pile Width", "   36.000000"), S}},
        {"octagonal void", 10, 0, 0,
         {"   Section 1 is an octagonal prestressed concrete pile with void", L60, D("Pile Width", "   36.000000"),
          D("Void Diameter", "   12.000000"), S}},
        {"micropile", 14, 0, 0,
         {"   Section type" + std::string(55 - 15, ' ') + "= Micropile", L60, D("Section Width", "   36.000000"), ""}},
        {"H strong", 15, 0, 0, {"   Section 1 is a H strong axis steel pile", L60, D("Pile width", "   14.500000"), S}},
        {"H weak", 16, 0, 0, {"   Section 1 is a H weak axis steel pile", L60, D("Pile width", "   13.750000"), S}},
        {"AISC strong", 17, 0, 1,
         {"   Section 1 is a AISC strong axis steel pile", L60,
          Field_Line("AISC Section Type", "W14X89"), Field_Line("AISC Section Name", "HP 14"), D("Pile width", "   14.500000"), S}},
        {"AISC weak", 18, 0, 1,
         {"   Section 1 is a AISC weak axis steel pile", L60,
          Field_Line("AISC Section Type", "W14X89"), Field_Line("AISC Section Name", "HP 14"), D("Pile width", "   13.750000"), S}},
        {"AISC weak pipe", 18, 0, 12,
         {"   Section 1 is a AISC pipe steel pile", L60,
          Field_Line("AISC Section Type", "W14X89"), Field_Line("AISC Section Name", "HP 14"), D("Pile diameter", "   36.000000"), S}},
    };
    for (int units : {1, 2}) {
        // The SI words use m for both lengths and dimensions, so a label mixed up between {L} and
        // {D} shows in the US pass alone, where they are ft and in.
        const std::vector<std::pair<std::string, std::string>> words =
            units == 1 ? std::vector<std::pair<std::string, std::string>>{{"{L}", "ft"}, {"{D}", "in"}, {"{F}", "lbs"}}
                       : std::vector<std::pair<std::string, std::string>>{{"{L}", "m"}, {"{D}", "m"}, {"{F}", "kN"}};
        for (const Family_Case& c : cases) {
            // gtest runs SetUp once per test and not per loop pass, so each case restores the
            // fixture itself. Without this, fields set for one family would carry into the next.
            TearDown();
            SetUp();
            b_PrintNarrowReport = true;  // the AISC texts keep their whole field in this form too
            Pile_Section_Record& s = Pile_Section(1);
            s.i_Section_Type = c.type;
            s.i_Core_Type = c.core;
            s.i_AISC_Family = c.family;
            s.Sect_Length = 60.0;
            // The dimensions all differ (36, 14.5, 13.75, 12, 1.25), so a line that prints the
            // wrong field of the record cannot match by chance.
            s.Sect_Diameter = 36.0;
            s.Sect_Width = 14.5;
            s.Sect_Depth = 13.75;
            s.Sect_Void_Diameter = 12.0;
            s.Sect_Corner_Chamfer = 1.25;
            s.Sect_Top_Shear_Capacity = 5000.0;
            s.AISC_Section_Type = "W14X89";
            s.AISC_Section_Name = "HP 14";
            const std::string text = Echo(units);
            EXPECT_EQ(i_Error_Code, 0) << c.name;
            // Two more lines than the block: the section heading at index 0 and the blank line at
            // index 1. The block itself starts at index 2.
            const std::vector<std::string> got = Lines_From(text, "Pile Section No. 1:", c.block.size() + 2);
            // This has to be an ASSERT: with fewer lines the indexing below would run past the end
            // of the vector.
            ASSERT_EQ(got.size(), c.block.size() + 2) << c.name << "\n" << text;
            EXPECT_EQ(got[1], "") << c.name;
            for (std::size_t i = 0; i < c.block.size(); ++i)
                EXPECT_EQ(got[i + 2], Fill(c.block[i], words)) << c.name << " units " << units << " line " << i;
            // Every block's text is within 80 columns in the narrow form (the
            // AISC field lines carry their trailing blanks beyond it).
            for (std::string line : Lines_Of(text)) {
                while (!line.empty() && line.back() == ' ') line.pop_back();
                // The loop variable is a copy, so its trailing blanks can be stripped without
                // changing the report. Without that, a 256-character AISC field would fail the
                // limit of 80.
                EXPECT_LE(line.size(), 80u) << c.name << ": " << line;
            }
        }
    }
}

// The echo prints a capacity at or below zero as 0.0000, so -250.0 must not appear with its sign.
// Both values expect the very same line.
TEST_F(Echo_Sections_Test, EchoSectionsShearCapacityOfZeroOrLessPrintsZero) {
    for (double shear : {0.0, -250.0}) {
        TearDown();
        SetUp();
        // The steel pipe is one of the types whose block has a shear line; the micropile would
        // print none.
        Pile_Section(1).i_Section_Type = Type_Steel_Pipe;
        Pile_Section(1).Sect_Top_Shear_Capacity = shear;
        const std::string text = Echo(1);
        EXPECT_NE(text.find(Value_Line("Shear capacity of section", "      0.0000", "lbs") + "\n"), std::string::npos)
            << shear;
    }
}

TEST_F(Echo_Sections_Test, EchoSectionsAISCTextsKeepTheirWholeFieldInBothForms) {
    for (bool narrow : {false, true}) {
        TearDown();
        SetUp();
        b_PrintNarrowReport = narrow;
        Pile_Section_Record& s = Pile_Section(1);
        s.i_Section_Type = Type_AISC_Strong;
        s.i_AISC_Family = 1;
        s.AISC_Section_Type = "W";
        s.AISC_Section_Name = "W14X89";
        const std::string text = Echo(1);
        // Built by hand and not with Field_Line, so that the helper is checked too: 3 blanks, 17
        // characters of label and 35 blanks reach column 55, then "= ", 6 characters of name and
        // 250 blanks.
        const std::string line = "   AISC Section Name" + std::string(35, ' ') + "= W14X89" + std::string(250, ' ');
        // 55 + 2 + 256 = 313, which guards the blank counts in the line above against a slip.
        EXPECT_EQ(line.size(), 313u);
        // The newlines on both sides make this a match of the complete line; otherwise extra
        // blanks at the end would go unnoticed.
        EXPECT_NE(text.find("\n" + line + "\n"), std::string::npos) << "narrow " << narrow;
    }
}

// ---- Totals and the diameter table ----------------------------------------------------------

TEST_F(Echo_Sections_Test, EchoSectionsTotalsAndDiameterTableInBothUnitSystems) {
    i_Number_of_Sections = 2;
    i_Num_Prop_Points = 4;
    PileLength = 61.5;
    rd_Ground_Surface_Depth = 2.25;
    // Two points share the depth 20.0 to describe a sudden change of width, and the table must
    // keep both rows in their order. The width 0.6096 is chosen to read well in the SI table as
    // 609.60.
    const double depth[4] = {0.0, 20.0, 20.0, 61.5};
    const double width[4] = {36.0, 36.0, 0.6096, 0.6096};
    for (int p = 1; p <= 4; ++p) {
        // The arrays here count from 0 and the points of the input from 1, hence p - 1.
        Prop_Point_Depth(p) = depth[p - 1];
        Prop_Point_Diameter(p) = width[p - 1];
    }
    // SetUp clears section 1 alone, so the second record is reset here before its type is set.
    Pile_Section(2) = Pile_Section_Record{};
    Pile_Section(1).i_Section_Type = Type_Drilled_Shaft;
    Pile_Section(2).i_Section_Type = Type_Steel_Pipe;

    const std::string us = Echo(1);
    EXPECT_EQ(i_Cur_Section, 3);  // the loop index is left one past the last section
    const std::vector<std::string> expected_us = {
        "Pile Structural Properties and Geometry",
        "--------------------------------------------------------------------------------",
        "",
        "Number of pile sections defined                        =            2",
        "Total length of pile                                   =       61.500 ft",
        "Depth of ground surface below top of pile              =       2.2500 ft",
        "",
        "Pile diameters used for p-y curve computations are defined using 4 points.",
        "",
        "p-y curves are computed using pile diameter values interpolated with depth over ",
        "the length of the pile. A summary of values of pile diameter vs. depth follows.",
        "",
        "            Depth Below           Pile    ",
        "Point        Pile Head          Diameter  ",
        " No.            feet             inches   ",
        "-----      -------------     -------------",
        "  1             0.000           36.0000",
        "  2            20.000           36.0000",
        "  3            20.000            0.6096",
        "  4            61.500            0.6096",
        "",
        "",
        "Input Structural Properties for Pile Sections:",
        "----------------------------------------------",
        "",
        "Pile Section No. 1:",
    };
    // The title is looked up with its 21 leading blanks, while the first entry of the expected
    // list holds it bare. That entry is a placeholder to make the indices agree.
    const std::vector<std::string> got_us =
        Lines_From(us, std::string(21, ' ') + "Pile Structural Properties and Geometry", expected_us.size());
    ASSERT_EQ(got_us.size(), expected_us.size()) << us;
    for (std::size_t i = 1; i < expected_us.size(); ++i) EXPECT_EQ(got_us[i], expected_us[i]) << i;
    EXPECT_NE(us.find("\nPile Section No. 2:\n\n   Section 2 is a steel pipe pile\n"), std::string::npos);
    // The section ends with three blank lines when the check passes.
    EXPECT_EQ(us.substr(us.size() - 4), "\n\n\n\n");

    TearDown();
    // The base SetUp is called directly because the one of this fixture would put back the
    // two-point pile of length 60. The four points and the length 61.5 from above must remain for
    // the SI pass.
    Report_Test::SetUp();
    // The section count is set once more after the base SetUp, so that the SI echo again covers
    // both sections.
    i_Number_of_Sections = 2;
    const std::string si = Echo(2);
    EXPECT_NE(si.find("Total length of pile                                   =       61.500 m\n"), std::string::npos);
    // Searching on into the dashes of the next line ties the unit words to the table heading and
    // fixes the single trailing blank.
    EXPECT_NE(si.find("               meters         millimeters \n-----"), std::string::npos);
    // Millimetres in the table (the stored meters times 1000, two decimals).
    EXPECT_NE(si.find("\n  3            20.000            609.60\n"), std::string::npos) << si;
    // 36.0 is now read as meters, so the table shows 36.0 * 1000 = 36000.00, although the US pass
    // printed the same input as 36.0000.
    EXPECT_NE(si.find("\n  1             0.000          36000.00\n"), std::string::npos);
}

// With no sections and no points the headings still print, but no table rows and no section
// blocks, and an empty set of diameters is not an error.
TEST_F(Echo_Sections_Test, EchoSectionsWithoutSectionsPrintsTotalsOnly) {
    i_Number_of_Sections = 0;
    i_Num_Prop_Points = 0;
    const std::string text = Echo(1);
    EXPECT_EQ(i_Error_Code, 0);
    // The loop index starts at 1 and the loop body never runs, in line with the 3 left after two
    // sections.
    EXPECT_EQ(i_Cur_Section, 1);
    EXPECT_NE(text.find("are defined using 0 points.\n"), std::string::npos);
    EXPECT_NE(text.find("-----      -------------     -------------\n\n\nInput Structural Properties for Pile "
                        "Sections:\n----------------------------------------------\n\n\n\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("Pile Section No."), std::string::npos);
}

// ---- Diameter check ----------------------------------------------------------------------------

TEST_F(Echo_Sections_Test, EchoSectionsZeroOrNegativeDiameterIsInputError27) {
    const char* error_text =
        "\n**** Input Data Error No. 27 ****\n\n"
        "Problem:  Zero values for one of the following values were entered for \n"
        "          one or more values of pile diameter.\n\n"
        "Solution: NONE of these values may be zero. Correct the pile property \n"
        "          data in your input data.\n\n";
    // Both signs of the limit are tried: zero itself and a negative value must each stop the echo.
    for (double bad : {0.0, -1.0}) {
        TearDown();
        SetUp();
        // The bad value sits at the second point while the first stays 36, so a check that looked
        // at the first point alone would fail here.
        Prop_Point_Diameter(2) = bad;
        const std::string text = Echo(1);
        // The error number 27 of the text is held as 127 in the error code, so a test on the code
        // must not compare with 27.
        EXPECT_EQ(i_Error_Code, 127) << bad;
        // The position is kept because the closing message is expected at a fixed distance behind
        // the error text, which leaves no room for the usual blank lines.
        const std::size_t at = text.find(error_text);
        ASSERT_NE(at, std::string::npos) << text;
        // The error text follows the last block; the closing blank lines are not written.
        EXPECT_EQ(text.find("Zolva ended prematurely due to input error number INP00027"),
                  at + std::string(error_text).size() + 2);
        // The same text must reach the message output as well as the report.
        EXPECT_NE(Message_Text().find(error_text), std::string::npos);
    }
    // A value that is not a number does not fail the check.
    TearDown();
    // Brings back the valid 36 at both points; otherwise the -1.0 of the last pass would raise the
    // error again.
    SetUp();
    // An ordered comparison with NaN is false, so NaN is neither zero nor less than zero.
    Prop_Point_Diameter(1) = std::numeric_limits<double>::quiet_NaN();
    Echo(1);
    EXPECT_EQ(i_Error_Code, 0);
}

// ---- Elastic and elastic-plastic sections --------------------------------------------------------

class Echo_Elastic_Test : public Echo_Sections_Test {
protected:
    // Fills section 1 with one set of numbers for all elastic shapes, of type 11 (elastic) or 12
    // (with a moment capacity). Top and bottom values differ, so a line that takes the wrong end
    // fails. i_AISC_Family is left alone and has to be set separately.
    void Set_Section(int type, int shape) {
        Pile_Section_Record& s = Pile_Section(1);
        s.i_Section_Type = type;
        s.i_Elastic_Shape = shape;
        s.Sect_Length = 60.0;
        // Among the elastic shapes, the expected lines show this value for the embedded pole, as
        // the diameter of the drilled hole; the pole's own diameters come from the two widths.
        s.Sect_Diameter = 48.0;
        s.Sect_Top_Width = 24.0;
        s.Sect_Bottom_Width = 20.0;
        // The wall fields double as depths: 0.5 is printed as the wall thickness of a pipe, as the
        // section depth of an H-pile and as the top depth of a rectangle, where 0.375 is the
        // bottom depth.
        s.Sect_Wall_Thickness = 0.5;
        s.Sect_Bottom_Wall_Thickness = 0.375;
        s.Sect_Flange_Thickness = 0.75;
        s.Sect_Web_Thickness = 0.625;
        // Area and inertia fit a pipe of 24 outside and 23 inside diameter: pi/4 * (24^2 - 23^2) =
        // 36.9137 and pi/64 * (24^4 - 23^4) = 2549.35. The other shapes reuse them as plain
        // numbers.
        s.Sect_Top_Area = 36.9137;
        s.Sect_Bottom_Area = 30.0;
        s.Sect_Top_Inertia = 2549.35;
        s.Sect_Bottom_Inertia = 1500.0;
        s.Sect_Elastic_Modulus = 29.0e6;
        s.Sect_Top_Plastic_Moment = 4.5e6;
        s.Sect_Bottom_Plastic_Moment = 3.0e6;
        s.Sect_Top_Shear_Capacity = 80000.0;
        s.Sect_Bottom_Shear_Capacity = 60000.0;
        s.AISC_Section_Type = "W";
        s.AISC_Section_Name = "W14X89";
    }
};

// Checks the lines of each elastic shape for types 11 and 12. The lines are put together from
// shared groups, since a type 12 block is mostly the type 11 block followed by stiffnesses,
// plastic moments and shear capacities.
TEST_F(Echo_Elastic_Test, EchoElasticShapesOfBothTypes) {
    // E I at the top: 29e6 * 2549.35 = 7.393115e10, at the bottom 29e6 * 1500 = 4.35e10 (exponent form).
    const std::string L = Value_Line("Length of section", "   60.000000", "{L}");
    const std::string E = Value_Line("Elastic Modulus", "   29000000.", "{S}");
    const std::string A = Value_Line("Section Area", "   36.913700", "sq. {D}");
    // 2549.35 prints as "2549.", without its decimals. The stiffness is still worked out from the
    // full value.
    const std::string I = Value_Line("Moment of Inertia", "       2549.", "{D}^4");
    const std::string Mp = Value_Line("Plastic Moment Capacity", "    4500000.", "{M}");
    const std::string EIt = Value_Line("Top Elastic Bending Stiffness", "  0.7393E+11", "{F}-{D}^2");
    const std::string EIb = Value_Line("Bot Elastic Bending Stiffness", "  0.4350E+11", "{F}-{D}^2");
    const std::string Vt = Value_Line("Shear Capacity at top of section", "      80000.", "{F}");
    const std::string Vb = Value_Line("Shear Capacity at bottom of section", "      60000.", "{F}");
    auto D = [](const char* label, const char* v) { return Value_Line(label, v, "{D}"); };
    // Pads the label like Value_Line but leaves the equals sign to the text, because the number of
    // blanks after it differs by shape and type.
    auto shape = [](const char* label, const char* text) {
        std::string s = std::string("   ") + label;
        s.resize(55, ' ');
        return s + text;
    };
    const std::vector<std::string> tapered = {
        L, D("Width of top of section", "   24.000000"), D("Width of bottom of section", "   20.000000")};
    const std::vector<std::string> areas = {
        Value_Line("Top Area", "   36.913700", "sq. {D}"), Value_Line("Bottom Area", "   30.000000", "sq. {D}"),
        Value_Line("Moment of Inertia at Top", "       2549.", "{D}^4"),
        Value_Line("Moment of Inertia at Bottom", "       1500.", "{D}^4"), E};
    // Strings several groups of lines together in order, so that a case can mix shared groups with
    // lines of its own.
    auto join = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    // The plastic moments come before the stiffnesses, and the shear lines follow them. Type 11
    // prints none of this group.
    const std::vector<std::string> plastic_tapered = {
        Value_Line("Plastic Moment Capacity at Top", "    4500000.", "{M}"),
        Value_Line("Plastic Moment Capacity at Bottom", "    3000000.", "{M}"), EIt, EIb};
    // The H shapes are treated as constant along the section: one width, area and inertia are
    // printed, each from the top value.
    const std::vector<std::string> h_lines = {L, D("Flange Width", "   24.000000"), D("Section Depth", "    0.500000"),
                                              D("Flange Thickness", "    0.750000"),
                                              D("Web Thickness", "    0.625000"), A, I, E};
    // The embedded pole prints its computed EI for type 11 too, unlike the tapered shapes.
    // "{POLE_E}" marks the modulus line, whose unit depends on the type, and is swapped in the
    // loop below; Fill has no word for it.
    const std::vector<std::string> pole = {
        L,
        D("Diameter of drilled hole", "   48.000000"),
        D("Diameter of pole at top of section", "   24.000000"),
        D("Diameter of pole at bottom of section", "   20.000000"),
        Value_Line("Area of pole at top of section", "   36.913700", "sq. {D}"),
        Value_Line("Area of pole area at bottom of section", "   30.000000", "sq. {D}"),
        Value_Line("Moment of inertia of pole at top of section", "       2549.", "{D}^4"),
        Value_Line("Moment of inertia of pole at bottom of section", "       1500.", "{D}^4"),
        "{POLE_E}",
        Value_Line("Computed EI at top of section", "  0.7393E+11", "{F}-{D}^2"),
        Value_Line("Computed EI at bottom of section", "  0.4350E+11", "{F}-{D}^2")};
    const std::string aisc_type = Field_Line("AISC Section Type", "W");
    const std::string aisc_name = Field_Line("AISC Section Name", "W14X89");

    // The lines are those right after the opening sentence of the section, without that sentence
    // itself.
    struct Shape_Case {
        int type, shape, family;
        std::vector<std::string> lines;
    };
    // The texts are matched as printed, so the small "shape" of type 11, shape 1 and the uneven
    // blanks are intended. Shape 8 with family 12 is a pipe: width, wall and a single stiffness. A
    // shape without a block, as 10 or 0, leaves type 11 empty and type 12 with its two shear
    // lines.
    const Shape_Case cases[] = {
        {11, 1, 0,
         join({{shape("Cross-sectional shape", "=     rectangular")}, tapered,
               {D("Top Section Depth", "    0.500000"), D("Bottom Section Depth", "    0.375000")}, areas})},
        {12, 1, 0,
         join({{shape("Cross-sectional Shape", "=     rectangular")}, tapered,
               {D("Top Section Depth", "    0.500000"), D("Bottom Section Depth", "    0.375000")}, areas,
               plastic_tapered, {Vt, Vb}})},
        {11, 2, 0, join({{shape("Cross-sectional Shape", "=   Circular Pile")}, tapered, areas})},
        {12, 2, 0, join({{shape("Cross-sectional Shape", "=        Circular")}, tapered, areas, plastic_tapered, {Vt, Vb}})},
        {11, 3, 0,
         join({{shape("Cross-sectional Shape", "=   Circular Pipe")}, tapered,
               {D("Wall Thickness at Top", "    0.500000"), D("Wall Thickness at Bottom", "    0.375000")}, areas})},
        {11, 4, 0, join({{shape("Cross-sectional Shape", "= Strong H-Pile")}, h_lines})},
        // One moment of inertia printed, two stiffnesses: the second from the bottom one.
        {12, 5, 0, join({{shape("Cross-sectional Shape", "=     Weak H-Pile")}, h_lines, {Mp, EIt, EIb, Vt, Vb}})},
        {11, 6, 0, join({{shape("Cross-sectional Shape", "= Embedded Pole")}, pole})},
        {12, 6, 0,
         join({{shape("Cross-sectional Shape", "=   Embedded Pole")}, pole,
               {Value_Line("Plastic moment capacity at top of section", "    4500000.", "{M}"),
                Value_Line("Plastic moment capacity at bottom of section", "    3000000.", "{M}"), Vt, Vb}})},
        {11, 7, 1,
         join({{shape("Cross-sectional Shape", "= Strong AISC Section Pile"), L, aisc_type, aisc_name},
               {D("Flange Width", "   24.000000"), D("Section Depth", "    0.500000"), D("Flange Thickness", "    0.750000"),
                D("Web Thickness", "    0.625000"), A, I, E}})},
        {12, 8, 12,
         join({{shape("Cross-sectional Shape", "=   Weak AISC Section Pile"), L, aisc_type, aisc_name},
               {D("Width of section", "   24.000000"), D("Wall Thickness", "    0.500000"), A, I, E, Mp,
                Value_Line("Elastic Bending Stiffness", "  0.7393E+11", "{F}-{D}^2"), Vt, Vb}})},
        {11, 9, 0, join({{shape("Cross-sectional Shape", "=   General Section")}, tapered, areas})},
        {12, 9, 0,
         join({{shape("Cross-sectional Shape", "=        General Section")}, tapered, areas, plastic_tapered, {Vt, Vb}})},
        {11, 10, 0, {}},
        {12, 0, 0, {Vt, Vb}},
    };
    for (int units : {1, 2}) {
        // This table adds the stress word {S} and the moment word {M} to the three keys of the
        // sliced sections.
        std::vector<std::pair<std::string, std::string>> words =
            units == 1 ? std::vector<std::pair<std::string, std::string>>{{"{L}", "ft"}, {"{D}", "in"},
                                                                          {"{F}", "lbs"}, {"{S}", "psi"},
                                                                          {"{M}", "in-lb"}}
                       : std::vector<std::pair<std::string, std::string>>{
                             {"{L}", "m"}, {"{D}", "m"}, {"{F}", "kN"}, {"{S}", "kPa"}, {"{M}", "kN-m"}};
        for (const Shape_Case& c : cases) {
            TearDown();
            SetUp();
            b_PrintNarrowReport = true;
            Set_Section(c.type, c.shape);
            // Set after SetUp, which clears the record, as Set_Section does not fill this field.
            Pile_Section(1).i_AISC_Family = c.family;
            const std::string text = Echo(units);
            // The type 11 sentence is the beginning of the type 12 one. Lines_From compares whole
            // lines, so the shorter heading cannot match the longer.
            const std::string heading = c.type == 11 ? "   Section 1 is an elastic pile"
                                                     : "   Section 1 is an elastic pile with a specified moment capacity";
            // One line more in front for the heading and one behind for the blank line that must
            // end the block. For an empty list this still fetches two lines.
            const std::vector<std::string> got = Lines_From(text, heading, c.lines.size() + 2);
            ASSERT_EQ(got.size(), c.lines.size() + 2) << c.type << "/" << c.shape << "\n" << text;
            for (std::size_t i = 0; i < c.lines.size(); ++i) {
                // The pole's modulus: force per square dimension for type 11, the stress word for type 12.
                const std::string pole_e = Value_Line("Elastic modulus of pole", "   29000000.",
                                                      c.type == 11 ? "{F}/{D}^2" : "{S}");
                // The marker is replaced before Fill runs, because the modulus line carries unit
                // keys of its own: "{F}/{D}^2" becomes "lbs/in^2" in US units.
                const std::string want = Fill(c.lines[i] == "{POLE_E}" ? pole_e : c.lines[i], words);
                EXPECT_EQ(got[i + 1], want) << "type " << c.type << " shape " << c.shape << " units " << units
                                            << " line " << i;
            }
            // The block ends there: a blank line before the closing of the section.
            EXPECT_EQ(got[c.lines.size() + 1], "") << c.type << "/" << c.shape;
            // Within 80 columns; the AISC shape texts reach column 81 as they stand.
            // (The AISC field lines carry their trailing blanks beyond it.)
            for (std::string line : Lines_Of(text)) {
                while (!line.empty() && line.back() == ' ') line.pop_back();
                // "= Strong AISC Section Pile" has 26 characters and starts after column 55, which
                // gives 81.
                EXPECT_LE(line.size(), line.find("AISC Section Pile") != std::string::npos ? 81u : 80u) << line;
            }
        }
    }
}

TEST_F(Echo_Elastic_Test, EchoElasticPlasticWithoutTopShearPrintsZeroTopAndBottom) {
    Set_Section(12, 2);
    // The bottom capacity stays at 60000 from Set_Section, yet both lines are expected to show
    // zero: without a capacity at the top, the bottom value is not used.
    Pile_Section(1).Sect_Top_Shear_Capacity = 0.0;
    const std::string text = Echo(1);
    EXPECT_NE(text.find(Value_Line("Shear Capacity at top of section", "      0.0000", "lbs") + "\n" +
                        Value_Line("Shear Capacity at bottom of section", "      0.0000", "lbs") + "\n"),
              std::string::npos)
        << text;
}

// ---- A whole run ---------------------------------------------------------------------------------

TEST(EchoSectionsRun, EchoOfExampleRunShowsTitleAndSection) {
    zolva_test::Temp_Dir dir;
    // ZOLVA_SOURCE_DIR has to be defined by the build as the root of the source tree, so that the
    // example is found from any working directory.
    const zolva_test::Run_Result r = zolva_test::Run_Input(
        zolva_test::Read_File(std::string(ZOLVA_SOURCE_DIR) + "/examples/pipe_elastic_subgrade_uscs.in"));
    EXPECT_EQ(r.status, 0) << r.log;
    const std::string& t = r.report;
    // The title: five lines of 256 columns (the fifth blank), then two blank lines.
    const std::string title = "Elastic steel pipe pile, 24 in outside diameter, 0.5 in wall, 60 ft long";
    // The newline in front requires the title to start a line.
    const std::size_t at = t.find("\n" + title);
    ASSERT_NE(at, std::string::npos) << t.substr(0, 3000);
    // Searches backward from the title, so the heading has to stand somewhere before it.
    EXPECT_NE(t.rfind("Problem Title", at), std::string::npos);
    // Seven lines: the five of the title and the two empty ones after it. The first must be padded
    // to 256 characters, as Lines_From wants an exact match.
    const std::vector<std::string> lines = Lines_From(t, title + std::string(256 - title.size(), ' '), 7);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[3], "US customary units" + std::string(256 - 18, ' '));
    // The unused fifth title line still prints its 256 blanks, whereas the two lines after it are
    // truly empty.
    EXPECT_EQ(lines[4], std::string(256, ' '));
    EXPECT_EQ(lines[5], "");
    EXPECT_EQ(lines[6], "");

    // The section: totals, diameters from the pipe's width, the elastic pipe block.
    EXPECT_NE(t.find("Total length of pile                                   =       60.000 ft\n"), std::string::npos);
    // Both rows show 24.0000, the pipe's width at the top and at the tip, at the depths 0 and 60
    // of the section's ends.
    EXPECT_NE(t.find("\n  1             0.000           24.0000\n  2            60.000           24.0000\n"),
              std::string::npos);
    // The values include the equals sign and the blanks of the 12-column field. Area and inertia
    // are again those of a pipe with 24 outside diameter and 0.5 wall.
    const std::vector<std::pair<std::string, std::string>> block = {
        {"Cross-sectional Shape", "=   Circular Pipe"},
        {"Length of section", "=    60.000000 ft"},
        {"Width of top of section", "=    24.000000 in"},
        {"Wall Thickness at Top", "=     0.500000 in"},
        {"Top Area", "=    36.913700 sq. in"},
        {"Moment of Inertia at Top", "=        2549. in^4"},
        {"Elastic Modulus", "=    29000000. psi"},
    };
    EXPECT_NE(t.find("\n   Section 1 is an elastic pile\n   Cross-sectional Shape"), std::string::npos);
    // Each line is searched for on its own, so this loop does not check the order of the lines.
    for (const auto& [label, value] : block) {
        std::string line = "   " + label;
        line.resize(55, ' ');
        EXPECT_NE(t.find("\n" + line + value + "\n"), std::string::npos) << label;
    }
    // The echo comes before the results of the load cases.
    EXPECT_LT(t.find("Pile Structural Properties and Geometry"), t.find("Computed Values of Pile Loading"));
}

}  // namespace
}  // namespace zolva::report_test
