// The pile sections reader: SECTIONS blocks written to a temporary input
// file and read by Read_Sections, checked against hand-derived section
// properties, property points, bar and strand positions, the exact number of
// lines each section type consumes, the numbered errors for bad input, and
// the same pile read in US customary and SI units.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/output.h"
#include "input/input_reader.h"
#include "input/line_reader.h"
#include "input/read_sections.h"
#include "input/read_section_subblocks.h"
#include "test_input_support.h"

namespace zolva {
namespace {

const double Pi = 3.141592653589793;

// Carries what one read leaves behind, because Read_Block clears the error code and closes the
// streams before it returns. The section values themselves are not copied here: tests look them up
// afterwards in the shared tables, such as Pile_Section and the Prop_Point arrays, where the next
// read overwrites them.
struct Block_Result {
    int code = 0;              // i_Error_Code after Read_Sections
    bool ended_at_end = false; // the line after the block is the "END" that follows it
    std::string report, message;
};

// Reads `block` (the lines after the SECTIONS keyword line) with Read_Sections.
// With `then_end`, an "END" line follows the block; a block that reads
// exactly its own lines leaves that line next.
Block_Result Read_Block(const std::string& block, int units = 1, bool then_end = true) {
    // The trailing "END" acts as a sentinel for line counting. A reader that takes one line too
    // few leaves a data line next, and one that takes a line too many swallows the "END", so
    // either slip shows up in ended_at_end.
    std::FILE* in = zolva_test::Open_Input_Text(block + (then_end ? "END\n" : ""));
    Block_Result r;
    {
        // The streams must exist before Read_Sections writes to them and must be collected before
        // this scope closes. That is why the report and message texts are copied into the result
        // inside the braces.
        zolva_test::Reader_Streams streams;
        // Units code 1 is US customary and 2 is SI. It has to be set before the read, because the
        // reader converts dimensions while it reads. This helper does not reset it afterwards.
        iunits = units;

        Read_Sections();

        r.code = i_Error_Code;
        // The next line is fetched just when the read succeeded. After an error the reader stops
        // somewhere inside the block, so ended_at_end stays false and says nothing about line
        // counts.
        if (r.code == 0) r.ended_at_end = Read_Keyword_Line() && Is_Keyword("END");
        streams.Collect(r.report, r.message);
    }
    std::fclose(in);
    // Both globals outlive this call. Clearing the pointer keeps it from referring to the closed
    // file, and clearing the code stops one failing block from marking the next read as failed.
    Input_File = nullptr;
    i_Error_Code = 0;
    return r;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// ---- Pieces of section blocks ----------------------------------------------------------------
const std::string Concrete = "4000\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
// A section that lists its own bars or strands needs no more than its layout keyword, but a bar
// layout is preceded by this continuation line. "No rebar" takes the place of both.
const std::string Not_Same = "Rebar Arrangement Not Same As Section Above\n";
const std::string No_EP = "Do not Compute ElastoPlastic Moment Curvature\n";
// Concrete sections close with both of these lines, while the steel blocks below end with No_EP
// alone. No_EP has to be defined above this line, since strings at namespace scope are initialised
// in the order in which they appear.
const std::string Options = No_EP + "Do not Adjust Softening of Moment Curvature\n";

// Builds ten lines, keyword included. The number of bars read is bundles times per_bundle, so "8"
// and "2" give 16. The bar area stays at 0.79 whatever diameter is passed, which lets a case
// change the diameter alone.
std::string Circle_Rebar(const std::string& bundles, const std::string& per_bundle, const std::string& db = "1",
                         const std::string& cover = "3", const std::string& offset = "0") {
    return "Rebar in circle\n60000\n29000000\n" + bundles + "\n" + per_bundle + "\n0\n" + db + "\n0.79\n" + cover +
           "\n" + offset + "\n";
}

// A drilled shaft (type 1) of diameter 36 with the given rebar layout (after
// the continuation line; "No rebar" alone) and confinement lines.
std::string Shaft(const std::string& rebar, const std::string& confinement = "Unconfined Section\n") {
    // The comparison includes the newline, so callers must pass exactly "No rebar\n". Any other
    // text gets the continuation line in front of it, also when the layout keyword is deliberately
    // invalid.
    const std::string continuation = rebar == "No rebar\n" ? "" : Not_Same;
    // The leading numbers are one section, section number 1, type 1, length 30, a zero line and
    // diameter 36. The order is fixed, since the reader takes these values by position and not by
    // name.
    return "1\n1\n1\n30\n0\n36\n" + Concrete + continuation + rebar + confinement + Options;
}

// A square prestressed pile (type 7) of width 14 with the given strand lines.
std::string Square_Pile(const std::string& strands) { return "1\n1\n7\n40\n0\n14\n1\n" + Concrete + strands + Options; }

// Builds the keyword and seven value lines. Pattern "1" places the strands on a square and "0" on
// a circle. All strands share the one size given here, unlike the manual layout, where each strand
// line has its own.
std::string Autoposition(const std::string& type, const std::string& size, const std::string& n,
                         const std::string& pattern, const std::string& cover = "2") {
    return "Autoposition strands\n" + type + "\n" + size + "\n" + n + "\n0\n0.1\n" + cover + "\n" + pattern + "\n";
}

// A type 13 section of diameter 36 with the given curve lines (count line first).
std::string Curves(const std::string& code, const std::string& curves) { return "1\n1\n" + code + "\n30\n0\n36\n" + curves; }

// ---- Section records and property points ------------------------------------------------------

TEST(SectionsReader, PropertyPointsFromSectionLengths) {
    // Two steel sections, a pipe 30 long above an H shape 40 long. Each section owns two property
    // points, its top and its bottom, so the depths run 0, 30, 30, 70. The doubled depth at the
    // joint lets the properties change abruptly there.
    const std::string block = "2\n"
                              "1\n4\n30\n0\n24\n0.5\n36000\n29000000\n" + No_EP +
                              "2\n15\n40\n0\n14.6\n13.6\n0.505\n0.505\n50000\n29000000\n" + No_EP;
    // Planted before the read so that a top depth left over in the table would be noticed. The
    // second section must start where the first one ends, at 30.
    Pile_Section(2).Sect_Top_Depth = 999;  // a stale depth of an earlier run
    const Block_Result r = Read_Block(block);
    ASSERT_EQ(r.code, 0) << r.report;
    EXPECT_TRUE(r.ended_at_end);
    EXPECT_EQ(i_Number_of_Sections, 2);
    EXPECT_EQ(i_Num_Prop_Points, 4);
    EXPECT_EQ(PileLength, 70.0);
    EXPECT_EQ(Prop_Point_Depth(1), 0.0);
    EXPECT_EQ(Prop_Point_Depth(2), 30.0);
    EXPECT_EQ(Prop_Point_Depth(3), 30.0);
    EXPECT_EQ(Prop_Point_Depth(4), 70.0);
    // Every section type keeps its running depths.
    EXPECT_EQ(Pile_Section(1).Sect_Top_Depth, 0.0);
    EXPECT_EQ(Pile_Section(1).Sect_Bottom_Depth, 30.0);
    EXPECT_EQ(Pile_Section(2).Sect_Top_Depth, 30.0);
    EXPECT_EQ(Pile_Section(2).Sect_Bottom_Depth, 70.0);
    // The section counter ends one past the last section read, so code that runs after the reader
    // cannot use it as the index of a valid section without setting it first.
    EXPECT_EQ(i_Cur_Section, 3);
    EXPECT_TRUE(Has(r.message, "Reading section properties for Section 1\n"));
    EXPECT_TRUE(Has(r.message, "Reading section properties for Section 2\n"));
    EXPECT_TRUE(Has(r.message, "Reading elastoplastic property data for Section 2\n"));
}

// Runs each steel type through the same checks. Pipe and H sections are given by their dimensions,
// so area and inertia are worked out independently here, while the AISC sections list area and
// inertia in the input and must come back unchanged.
TEST(SectionsReader, SteelSectionProperties) {
    struct Case {
        const char* name;
        std::string block;
        double width, inertia, area, modulus;
    };
    // For the H shape the clear web height is d - 2 tf = 13.6 - 1.01 = 12.59, which gives an area
    // of 14.746 + 6.358 = 21.104. The strong-axis inertia is the full rectangle less the two gaps
    // beside the web; the weak-axis one adds two flanges and the web.
    const double b = 14.6, d = 13.6, tf = 0.505, tw = 0.505;
    // The pipe of diameter 24 with wall 0.5 has an inner diameter of 23, hence the differences of
    // powers. Both H cases expect the flange width 14.6 as their width, whichever axis bends. An
    // AISC pipe has two dimension lines, diameter and wall, where the W shape has four.
    const Case cases[] = {
        {"pipe", "1\n1\n4\n30\n0\n24\n0.5\n36000\n29000000\n" + No_EP, 24, Pi / 64 * (std::pow(24, 4) - std::pow(23, 4)),
         Pi / 4 * (24 * 24 - 23 * 23), 29000000},
        {"H strong", "1\n1\n15\n30\n0\n14.6\n13.6\n0.505\n0.505\n50000\n29000000\n" + No_EP, b,
         b * d * d * d / 12 - (b - tw) * std::pow(d - 2 * tf, 3) / 12, 2 * b * tf + tw * (d - 2 * tf), 29000000},
        {"H weak", "1\n1\n16\n30\n0\n14.6\n13.6\n0.505\n0.505\n50000\n29000000\n" + No_EP, b,
         2 * tf * b * b * b / 12 + (d - 2 * tf) * tw * tw * tw / 12, 2 * b * tf + tw * (d - 2 * tf), 29000000},
        {"AISC pipe, weak axis", "1\n1\n18\n30\n0\n12\n5\nPIPE\nPipe 12 Std\n12.75\n0.375\n14.6\n279\n57.4\n35000\n29000000\n" + No_EP,
         12.75, 279, 14.6, 29000000},
        {"AISC W, strong axis", "1\n1\n17\n30\n0\n1\n3\nW\nW14X90\n14.5\n14\n0.71\n0.44\n26.5\n999\n157\n50000\n29000000\n" + No_EP,
         14.5, 999, 26.5, 29000000},
    };
    for (const Case& c : cases) {
        const Block_Result r = Read_Block(c.block);
        ASSERT_EQ(r.code, 0) << c.name << r.report;
        EXPECT_TRUE(r.ended_at_end) << c.name;
        // A steel section is uniform over its length, so its top and bottom points must carry the
        // same values.
        for (int p : {1, 2}) {
            EXPECT_DOUBLE_EQ(Prop_Point_Diameter(p), c.width) << c.name;
            // The tolerances are scaled by the expected value, since inertias and areas differ
            // widely in size between the cases. The modulus is read and stored without arithmetic
            // and is therefore compared exactly.
            EXPECT_NEAR(Prop_Point_Inertia(p), c.inertia, 1e-9 * c.inertia) << c.name;
            EXPECT_NEAR(Prop_Point_Area(p), c.area, 1e-12 * c.area) << c.name;
            EXPECT_EQ(Prop_Point_Modulus(p), c.modulus) << c.name;
        }
    }
    // These checks depend on the order of the table: they look at section 1 as the last case, the
    // W shape, left it. The pipe case runs just before it, so the flag also has to be cleared
    // between reads. A case added at the end would change what is seen here.
    EXPECT_FALSE(Pile_Section(1).b_AISC_Pipe);
    EXPECT_TRUE(Pile_Section(1).AISC_Section_Name == "W14X90");
    EXPECT_TRUE(Pile_Section(1).AISC_Section_Type == "W");
}

TEST(SectionsReader, RectangularSectionWithBarsOnACircle) {
    const std::string block =
        "1\n1\n0\n30\n0\n24\n18\n" + Concrete + Not_Same + Circle_Rebar("8", "2", "1", "2", "2") + "Unconfined Section\n" + Options;
    const Block_Result r = Read_Block(block);
    ASSERT_EQ(r.code, 0) << r.report;
    EXPECT_TRUE(r.ended_at_end);
    const Pile_Section_Record& s = Pile_Section(1);
    EXPECT_EQ(s.Sect_Depth, 24.0);
    EXPECT_EQ(s.Sect_Width, 18.0);
    // A rectangle also gets a diameter, equal to its width of 18 and not its depth of 24. The
    // property points and the bar circle below both rest on this value.
    EXPECT_EQ(s.Sect_Diameter, 18.0);
    EXPECT_EQ(Prop_Point_Diameter(1), 18.0);
    EXPECT_EQ(Prop_Point_Diameter(2), 18.0);
    EXPECT_EQ(s.NumBars, 16);
    EXPECT_TRUE(s.b_Rebar_Circle);
    EXPECT_FALSE(s.b_Rebar_Rectangular);
    // The circle is fitted to the width 18: centres on R = (18 - 1)/2 - 2, the cage moved up by 2.
    for (int i = 1; i <= 16; ++i) {
        EXPECT_EQ(s.Sect_Bar_Diameter(i), 1.0);
        EXPECT_EQ(s.Sect_Bar_Area(i), 0.79);
        // Taking the cage offset of 2 off y brings the circle back to the origin. Each of the 16
        // bars then has to lie at (18 - 1) / 2 - 2 = 6.5, whatever angle or bundle position it
        // has.
        EXPECT_NEAR(std::hypot(s.Sect_Bar_X(i), s.Sect_Bar_Y(i) - 2.0), 6.5, 1e-12) << i;
    }
    EXPECT_TRUE(s.b_Default_Tensile_Strength);
    EXPECT_FALSE(s.b_Input_Concrete_Curve);
    EXPECT_FALSE(s.b_Confined);

    // In SI the length is entered in meters and the cross-section in millimeters, and the tables
    // hold meters, so 600 becomes 0.6. The bar count must fall to 0, although the read before this
    // one left 16 bars in the same record.
    const Block_Result si = Read_Block("1\n1\n0\n9\n0\n600\n450\n" + Concrete + "No rebar\nUnconfined Section\n" + Options, 2);
    ASSERT_EQ(si.code, 0) << si.report;
    EXPECT_TRUE(si.ended_at_end);
    EXPECT_DOUBLE_EQ(Pile_Section(1).Sect_Depth, 0.6);
    EXPECT_DOUBLE_EQ(Pile_Section(1).Sect_Width, 0.45);
    EXPECT_DOUBLE_EQ(Prop_Point_Diameter(1), 0.45);
    EXPECT_EQ(Pile_Section(1).NumBars, 0);
}

TEST(SectionsReader, ManualBarLayouts) {
    // Each bar line holds its number, label, diameter, area, x and y. The numbers must run in
    // order from 1.
    const std::string bars = "2\n1 7 1.0 0.79 5 6\n2 8 1.128 1.0 -5 -6\n";
    Block_Result r = Read_Block(Shaft("Rebar in layout manual\n60000\n29000000\n1.5\n" + bars));
    ASSERT_EQ(r.code, 0) << r.report;
    EXPECT_TRUE(r.ended_at_end);
    const Pile_Section_Record& s = Pile_Section(1);
    EXPECT_EQ(s.NumBars, 2);
    // The first keyword is followed by an offset line of 1.5, which is added to y alone: 6 becomes
    // 7.5 and -6 becomes -4.5, while x stays at -5.
    EXPECT_EQ(s.Sect_Bar_Y(1), 7.5);
    EXPECT_EQ(s.Sect_Bar_Y(2), -4.5);
    EXPECT_EQ(s.Sect_Bar_X(2), -5.0);
    EXPECT_EQ(s.Sect_Bar_Area(2), 1.0);
    EXPECT_EQ(s.i_Bar_Label(2), 8);
    EXPECT_FALSE(s.b_Rebar_Circle || s.b_Rebar_Rectangular);

    // This keyword differs from the first in word order and has no offset line, so the two must
    // not be treated as synonyms. Bar 1 keeps y = 6, which also shows that the offset of 1.5 from
    // the read before is not applied again.
    r = Read_Block(Shaft("Rebar in manual layout\n60000\n29000000\n" + bars));
    ASSERT_EQ(r.code, 0) << r.report;
    EXPECT_TRUE(r.ended_at_end);
    EXPECT_EQ(Pile_Section(1).Sect_Bar_Y(1), 6.0);
}

TEST(SectionsReader, RectangularBarLayout) {
    // The section is 36 deep and 24 wide. The lines after the steel properties give 10 bundles of
    // one bar, side counts 3 and 4, a zero, bar diameter 1, bar area 0.79, cover 2 and no offset.
    const std::string block = "1\n1\n0\n30\n0\n36\n24\n" + Concrete + Not_Same +
                              "Rebar in Rectangular Layout\n60000\n29000000\n10\n1\n3\n4\n0\n1\n0.79\n2\n0\n" +
                              "Unconfined Section\n" + Options;
    const Block_Result r = Read_Block(block);
    ASSERT_EQ(r.code, 0) << r.report;
    EXPECT_TRUE(r.ended_at_end);
    const Pile_Section_Record& s = Pile_Section(1);
    // The bundle count has to agree with the side counts. Corner bars belong to two sides, so 3
    // and 4 give 2 * 3 + 2 * 4 - 4 = 10.
    EXPECT_EQ(s.NumBars, 10);
    EXPECT_TRUE(s.b_Rebar_Rectangular);
    // Bar 1 sits in the corner with both coordinates negative. Half the width less cover and half
    // a bar is 12 - 2 - 0.5 = 9.5, and half the depth gives 18 - 2 - 0.5 = 15.5. Bar 10 ends up on
    // the opposite side, at positive y.
    EXPECT_DOUBLE_EQ(s.Sect_Bar_X(1), -9.5);
    EXPECT_DOUBLE_EQ(s.Sect_Bar_Y(1), -15.5);
    EXPECT_DOUBLE_EQ(s.Sect_Bar_Y(10), 15.5);
}

TEST(SectionsReader, ConfinementLineCounts) {
    // Bars on a circle: three integer lines and four real lines, then strain hardening.
    Block_Result r = Read_Block(
        Shaft(Circle_Rebar("8", "1"), "Confined Section\n1\n4\n1\n60000\n0.5\n0.2\n4\n"
                                      "Strain Hardening for Longitudinal Reinforcement\n1.25\n0.01\n0.09\n"));
    ASSERT_EQ(r.code, 0) << r.report;
    // This is the main check of the test. The keyword for strain hardening brings three more value
    // lines, and a wrong count of integer, real or hardening lines would shift everything that
    // follows.
    EXPECT_TRUE(r.ended_at_end);
    EXPECT_TRUE(Pile_Section(1).b_Confined);
    EXPECT_TRUE(Pile_Section(1).b_Strain_Hardening);
    EXPECT_EQ(Pile_Section(1).Sect_Transverse_Bar_Spacing, 4.0);
    EXPECT_EQ(Pile_Section(1).Sect_Hardening_Ultimate_Strain, 0.09);

    // Bars in a rectangle: five integer lines; any line in place of the
    // strain-hardening keyword means none and is consumed.
    const std::string rect = "1\n1\n0\n30\n0\n36\n24\n" + Concrete + Not_Same +
                             "Rebar in Rectangular Layout\n60000\n29000000\n10\n1\n3\n4\n0\n1\n0.79\n2\n0\n" +
                             "Confined Section\n2\n4\n2\n3\n4\n60000\n0.5\n0.2\n4\nNo strain hardening\n" + Options;
    r = Read_Block(rect);
    ASSERT_EQ(r.code, 0) << r.report;
    EXPECT_TRUE(r.ended_at_end);
    // The two additional integers of the rectangular layout are the fourth and fifth, 3 and 4.
    // They have no counterpart in the circular block above.
    EXPECT_EQ(Pile_Section(1).i_Transverse_Count_1, 3);
    EXPECT_EQ(Pile_Section(1).i_Transverse_Count_2, 4);
    // The first read in this test switched hardening on for the same record, so this also shows
    // that the flag is cleared when the keyword is absent.
    EXPECT_FALSE(Pile_Section(1).b_Strain_Hardening);
}

TEST(SectionsReader, SectionDoesNotInheritTheReinforcementOfAnEarlierRun) {
    const std::string rect = "1\n1\n0\n30\n0\n36\n24\n" + Concrete + Not_Same +
                             "Rebar in Rectangular Layout\n60000\n29000000\n10\n1\n3\n4\n0\n1\n0.79\n2\n0\n" +
                             "Unconfined Section\n" + Options;
    // Two reads in a row are needed, because the section records live on between them. The first
    // leaves the rectangular flag set, and the assertion after it confirms that there really is
    // something to inherit.
    ASSERT_EQ(Read_Block(rect).code, 0);
    ASSERT_TRUE(Pile_Section(1).b_Rebar_Rectangular);
    // A section without bars that is confined reads three integer lines, not five.
    const Block_Result r = Read_Block(Shaft("No rebar\n", "Confined Section\n1\n4\n1\n60000\n0.5\n0.2\n4\nNone\n"));
    ASSERT_EQ(r.code, 0) << r.report;
    // If the rectangular flag survived, the reader would look for five integers and take 60000 and
    // 0.5 as the last two. The remaining lines would then be off by two and the "END" would not
    // come next.
    EXPECT_TRUE(r.ended_at_end);
    EXPECT_FALSE(Pile_Section(1).b_Rebar_Rectangular);
    EXPECT_EQ(Pile_Section(1).NumBars, 0);
    EXPECT_EQ(Pile_Section(1).NumBundles, 0);
}

// ---- Strands -----------------------------------------------------------------------------------

TEST(SectionsReader, AutopositionedStrands) {
    // Type 1, size 3 stands for a strand of diameter 0.5 and area 0.153. The input gives the two
    // codes, and the dimensions come from the reader's own table.
    Block_Result r = Read_Block(Square_Pile(Autoposition("1", "3", "12", "1")));
    ASSERT_EQ(r.code, 0) << r.report;
    EXPECT_TRUE(r.ended_at_end);
    const Pile_Section_Record& s = Pile_Section(1);
    EXPECT_EQ(s.NumStrands, 12);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(s.Sect_Bar_Diameter(i), 0.5);
        EXPECT_EQ(s.Sect_Bar_Area(i), 0.153);
        EXPECT_EQ(s.i_Strand_Size_Each(i), 3);
    }
    EXPECT_EQ(s.Sect_Strand_Diameter, 0.5);
    EXPECT_EQ(s.Sect_Strand_Area, 0.153);
    EXPECT_EQ(s.Sect_Strand_Ultimate_Stress, 270000.0);
    EXPECT_EQ(s.Sect_Rebar_Elastic_Modulus, 28000.0);
    // Four strands on the bottom side of the square of half-side (14 - 0.5)/2 - 2.
    EXPECT_DOUBLE_EQ(s.Sect_Bar_X(1), -4.75);
    EXPECT_DOUBLE_EQ(s.Sect_Bar_Y(1), -4.75);
    // Twelve strands on a square make four per side, as corners are shared: 4 * 4 - 4 = 12. The
    // side of 9.5 is split into three gaps of 3.1667, so the second strand lies at -4.75 + 3.1667
    // = -1.5833, which is -4.75 / 3.
    EXPECT_DOUBLE_EQ(s.Sect_Bar_X(2), -4.75 / 3);
    EXPECT_TRUE(Has(r.message, "Reading prestressing strand data for Section 1\n"));

    // Carbon-fibre cables in SI on a circle in a round pile of 600 mm.
    r = Read_Block("1\n1\n5\n12\n0\n600\n" + Concrete + Autoposition("6", "10", "8", "0", "50") + Options, 2);
    // From here on s shows the new section, since it refers to the shared record that this second
    // read has filled again.
    ASSERT_EQ(r.code, 0) << r.report;
    EXPECT_TRUE(r.ended_at_end);
    EXPECT_EQ(s.Sect_Bar_Diameter(1), 0.04);
    EXPECT_EQ(s.Sect_Bar_Area(8), 0.0007087);
    EXPECT_EQ(s.Sect_Strand_Area, 0.0007087);
    EXPECT_EQ(s.Sect_Rebar_Elastic_Modulus, 145000000.0);
    EXPECT_DOUBLE_EQ(s.Sect_Strand_Cover, 0.05);
    // The radius is (0.6 - 0.04) / 2 - 0.05 = 0.23, and the first strand lies on the positive x
    // axis, so its x equals the radius.
    EXPECT_NEAR(s.Sect_Bar_X(1), (0.6 - 0.04) / 2 - 0.05, 1e-15);
}

TEST(SectionsReader, ManuallyPositionedStrands) {
    const Block_Result r = Read_Block(
        Square_Pile("Manually-positioned strands\n3\n2\n100000\n0.1\n1 2 3.0 4.0\n2 5 -3.0 -4.0\n"));
    ASSERT_EQ(r.code, 0) << r.report;
    EXPECT_TRUE(r.ended_at_end);
    const Pile_Section_Record& s = Pile_Section(1);
    EXPECT_FALSE(s.b_Autoposition_Strands);
    EXPECT_EQ(s.NumStrands, 2);
    EXPECT_EQ(s.Sect_Bar_Diameter(1), 1.0);
    EXPECT_EQ(s.Sect_Bar_Area(1), 0.785);
    EXPECT_EQ(s.Sect_Bar_Diameter(2), 1.375);
    EXPECT_EQ(s.Sect_Bar_Y(2), -4.0);
    EXPECT_EQ(s.Sect_Strand_Ultimate_Stress, 145000.0);
}

// Calls the lookup directly, without any input text. Set_Strand_Properties finds its input through
// globals, namely the current section and the units code, and writes its results into the same
// section record, so all of these must be set before each call.
TEST(StrandProperties, ByTypeAndSize) {
    struct Case {
        int type, size, units;
        double ultimate, modulus, diameter, area;
    } cases[] = {
        {0, 0, 1, 250000, 28000, 0.34, 0.058},
        {0, 6, 2, 250000, 193053204.20871413, 0.6, 0.216},
        {1, 3, 1, 270000, 28000, 0.5, 0.153},
        {1, 7, 1, 270000, 28000, 0.7, 0.294},
        {2, 1, 1, 300000, 28000, 0.438, 0.115},
        {3, 5, 1, 145000, 29000, 1.375, 1.485},
        {4, 2, 2, 160000, 199947961.5018825, 1.0, 0.785},
        {5, 0, 1, 157000, 29000, 0.625, 0.28},
        {5, 4, 2, 160000, 199947961.5018825, 1.25, 1.25},
        {6, 0, 1, 362596, 24221.42, 0.2, 0.0236},
        {6, 9, 1, 206322, 18419.88, 1.4, 0.9164},
        {6, 10, 2, 1502441, 145000000, 0.04, 0.0007087},
    };
    const int saved_section = i_Cur_Section;
    i_Cur_Section = 1;
    Pile_Section_Record& s = Pile_Section(1);
    for (const Case& c : cases) {
        iunits = c.units;
        s.i_Strand_Type = c.type;
        // Slot 4 is used for both the size code and the results, so a lookup that ignored the
        // strand number and worked on slot 1 would be caught.
        s.i_Strand_Size_Each(4) = c.size;
        int strand = 4;
        Set_Strand_Properties(strand);
        EXPECT_EQ(s.Sect_Strand_Ultimate_Stress, c.ultimate) << c.type << "/" << c.size;
        EXPECT_EQ(s.Sect_Rebar_Elastic_Modulus, c.modulus) << c.type << "/" << c.size;
        // Types 0 to 5 are tabled in inches and square inches; an SI run
        // takes them in meters and square meters.
        const double m = c.units == 2 && c.type <= 5 ? 0.0254 : 1.0;
        EXPECT_DOUBLE_EQ(s.Sect_Bar_Diameter(4), c.diameter * m) << c.type << "/" << c.size;
        EXPECT_DOUBLE_EQ(s.Sect_Bar_Area(4), c.area * m * m) << c.type << "/" << c.size;
    }
    // The checks in the loop are EXPECTs, which do not leave the function, so a failing row still
    // reaches this point and the globals are put back for the tests that follow.
    i_Cur_Section = saved_section;
    iunits = 0;
}

// Compares the two unit systems by ratio, so no modulus has to be repeated here. A modulus of
// 28000 must turn into 28000 * 6894.757 = 193053204 for the SI run. Type 6 is outside the loop, as
// its SI figures are tabled on their own.
TEST(StrandProperties, SIModuliAreTheUSModuliInKilopascals) {
    const double kpa_per_ksi = 6894.757293168361;
    const int saved_section = i_Cur_Section;
    i_Cur_Section = 1;
    Pile_Section_Record& s = Pile_Section(1);
    for (int type = 0; type <= 5; ++type) {
        s.i_Strand_Type = type;
        s.i_Strand_Size_Each(1) = 0;
        int strand = 1;
        // The record has one modulus field, so the US value has to be saved in a local before the
        // SI call overwrites it.
        iunits = 1;
        Set_Strand_Properties(strand);
        const double us = s.Sect_Rebar_Elastic_Modulus;
        iunits = 2;
        Set_Strand_Properties(strand);
        EXPECT_NEAR(s.Sect_Rebar_Elastic_Modulus / us, kpa_per_ksi, 1e-5) << "type " << type;
    }
    i_Cur_Section = saved_section;
    iunits = 0;
}

// ---- Input bending curves -----------------------------------------------------------------------

TEST(SectionsReader, InputBendingCurves) {
    // With code 13 each point is a moment followed by a bending stiffness, and the curvature is
    // derived: 1000000 / 2000000000 = 0.0005 and 2000000 / 1000000000 = 0.002. The lines before
    // the points are the number of curves, the axial thrust and the number of points.
    Block_Result r = Read_Block(Curves("13", "1\n0\n2\n1000000\n2000000000\n2000000\n1000000000\n"));
    ASSERT_EQ(r.code, 0) << r.report;
    EXPECT_TRUE(r.ended_at_end);
    const Pile_Section_Record& s = Pile_Section(1);
    EXPECT_EQ(s.i_Section_Type, 13);
    EXPECT_TRUE(s.b_Input_MEI && s.b_Input_MEI_Nonlinear);
    EXPECT_FALSE(s.b_Input_MEI_Bilinear);
    EXPECT_EQ(s.Sect_Input_MEI_Points(1), 2);
    EXPECT_DOUBLE_EQ(s.Sect_Input_MEI_Curvature(1, 1), 5e-4);
    EXPECT_DOUBLE_EQ(s.Sect_Input_MEI_Curvature(2, 1), 2e-3);
    EXPECT_EQ(Prop_Point_Diameter(1), 36.0);

    // With code -13 each point is a moment followed by a curvature, and the stiffness is derived
    // instead. Both curves start at the origin, rise to a yield point and stay flat, and the
    // section is flagged bilinear. The sign selects the input form and is dropped afterwards, so
    // the stored type is 13.
    r = Read_Block(Curves("-13", "2\n0\n3\n0\n0\n1000000\n0.0001\n1000000\n0.001\n100\n3\n0\n0\n2000000\n0.0001\n2000000\n0.002\n"));
    ASSERT_EQ(r.code, 0) << r.report;
    EXPECT_TRUE(r.ended_at_end);
    EXPECT_EQ(s.i_Section_Type, 13);
    EXPECT_TRUE(s.b_Input_MEI && s.b_Input_MEI_Bilinear);
    EXPECT_FALSE(s.b_Input_MEI_Nonlinear);
    EXPECT_EQ(s.Num_Input_MEI_Thrusts, 2);
    EXPECT_EQ(s.Sect_Input_MEI_Thrust(2), 100.0);
    EXPECT_EQ(s.Sect_Input_MEI_EI(1, 1), 0.0);  // the origin; the echo takes point 2's
    // The first index is the point and the second the curve. Point 2 of curve 1 gives 1000000 /
    // 0.0001 = 1e10, and point 3 of curve 2 gives 2000000 / 0.002 = 1e9.
    EXPECT_DOUBLE_EQ(s.Sect_Input_MEI_EI(2, 1), 1e10);
    EXPECT_DOUBLE_EQ(s.Sect_Input_MEI_EI(3, 2), 1e9);
}

// ---- Elastic and elastic-plastic sections ------------------------------------------------------------

TEST(SectionsReader, ElasticSectionsAndTaper) {
    // Rectangle 12 wide, 24 then 20 deep: tapered when the inertias differ.
    Block_Result r = Read_Block("1\n1\n11\n30\n1\n3000000\n12\n12\n24\n20\n288\n240\n1000\n800\n");
    ASSERT_EQ(r.code, 0) << r.report;
    EXPECT_TRUE(r.ended_at_end);
    EXPECT_TRUE(Pile_Section(1).b_Tapered);
    EXPECT_EQ(Prop_Point_Inertia(2), 800.0);
    EXPECT_EQ(Prop_Point_Area(2), 240.0);
    EXPECT_EQ(Prop_Point_Modulus(1), 3000000.0);
    EXPECT_EQ(Pile_Section(1).Sect_Bottom_Depth, 30.0);
    EXPECT_TRUE(Has(r.message, "Reading elastic section properties for Section 1\n"));
    // The widths now differ, 12 against 16, but both inertias are 1000, so the section does not
    // count as tapered. The two property points still have to take their own widths.
    r = Read_Block("1\n1\n11\n30\n1\n3000000\n12\n16\n24\n20\n288\n240\n1000\n1000\n");
    EXPECT_FALSE(Pile_Section(1).b_Tapered);
    EXPECT_EQ(Prop_Point_Diameter(1), 12.0);
    EXPECT_EQ(Prop_Point_Diameter(2), 16.0);

    // The general shape (9) takes its bottom area at the bottom point.
    r = Read_Block("1\n1\n11\n30\n9\n3000000\n20\n18\n300\n250\n5000\n4000\n");
    ASSERT_EQ(r.code, 0) << r.report;
    EXPECT_TRUE(r.ended_at_end);
    EXPECT_EQ(Prop_Point_Area(1), 300.0);
    EXPECT_EQ(Prop_Point_Area(2), 250.0);
    EXPECT_EQ(Prop_Point_Diameter(2), 18.0);
    // The inertias differ here too, 5000 against 4000, yet the general shape is not marked as
    // tapered. The comparison that sets the flag for the rectangle must not be carried over to
    // this shape.
    EXPECT_FALSE(Pile_Section(1).b_Tapered);
}

TEST(SectionsReader, ElasticPlasticHSections) {
    // Shape 4 reads 8 lines after the shape code.
    Pile_Section(1).Sect_Bottom_Plastic_Moment = 12345;  // stale value of an earlier run
    // An elastic-plastic section has two shear capacities, top and bottom, ahead of its shape
    // code. Shape 4 then describes a uniform H section, so one set of values has to fill the top
    // and the bottom fields alike.
    Block_Result r = Read_Block("1\n1\n12\n30\n100\n200\n4\n29000000\n5000000\n14.6\n13.6\n0.505\n0.505\n21.4\n729\n");
    ASSERT_EQ(r.code, 0) << r.report;
    EXPECT_TRUE(r.ended_at_end);
    const Pile_Section_Record& s = Pile_Section(1);
    EXPECT_EQ(s.Sect_Bottom_Inertia, 729.0);
    EXPECT_EQ(s.Sect_Bottom_Area, 21.4);
    // For this shape the wall thickness field holds the section depth of 13.6, not the flange or
    // web thickness of 0.505. Code that uses the field has to know the shape first.
    EXPECT_EQ(s.Sect_Bottom_Wall_Thickness, 13.6);
    // The planted 12345 must be replaced by the single plastic moment of the input, which applies
    // to the bottom of the section as well.
    EXPECT_EQ(s.Sect_Bottom_Plastic_Moment, 5000000.0);
    EXPECT_EQ(s.Sect_Bottom_Shear_Capacity, 200.0);
    EXPECT_TRUE(s.b_Plastic_Moment_Given);
    EXPECT_TRUE(s.b_Shear_Capacity_Given);
    EXPECT_FALSE(s.b_Tapered);
    EXPECT_EQ(Prop_Point_Diameter(1), 14.6);
    EXPECT_EQ(Prop_Point_Diameter(2), 14.6);
    EXPECT_TRUE(Has(r.message, "Reading elastic-plastic section properties for Section 1\n"));

    // Shape 5 is the same H section bent about its other axis. Zeros for the shear capacities and
    // the plastic moment mean that none was given, which switches both flags off, and the width at
    // the property points becomes 13.6 instead of 14.6.
    r = Read_Block("1\n1\n12\n30\n0\n0\n5\n29000000\n0\n14.6\n13.6\n0.505\n0.505\n21.4\n262\n");
    ASSERT_EQ(r.code, 0) << r.report;
    EXPECT_TRUE(r.ended_at_end);
    EXPECT_FALSE(s.b_Plastic_Moment_Given);
    EXPECT_FALSE(s.b_Shear_Capacity_Given);
    EXPECT_EQ(Prop_Point_Diameter(1), 13.6);
    EXPECT_EQ(Prop_Point_Diameter(2), 13.6);
}

TEST(SectionsReader, EmbeddedPoleInSI) {
    // The embedded pole has one line more than a plain elastic shape, the outer diameter of 900 at
    // the end. That diameter becomes the width at the property points, while the pole's own 600 is
    // kept as its section depth.
    const Block_Result r = Read_Block("1\n1\n11\n6\n6\n10000000\n600\n600\n282743\n282743\n6.36e9\n6.36e9\n900\n", 2);
    ASSERT_EQ(r.code, 0) << r.report;
    EXPECT_TRUE(r.ended_at_end);
    const Pile_Section_Record& s = Pile_Section(1);
    EXPECT_DOUBLE_EQ(s.Sect_Diameter, 0.9);
    EXPECT_DOUBLE_EQ(s.Sect_Top_Width, 0.6);
    // Areas scale with the square and inertias with the fourth power of the length unit: 282743
    // square millimeters become 0.282743, and 6.36e9 times 1e-12 becomes 6.36e-3. The elastic
    // modulus is not converted.
    EXPECT_DOUBLE_EQ(s.Sect_Top_Area, 0.282743);
    EXPECT_DOUBLE_EQ(s.Sect_Top_Inertia, 6.36e-3);
    EXPECT_DOUBLE_EQ(Prop_Point_Diameter(1), 0.9);
    EXPECT_DOUBLE_EQ(Prop_Point_Diameter(2), 0.9);
    EXPECT_DOUBLE_EQ(Prop_Point_Section_Depth(1), 0.6);
    EXPECT_EQ(s.Sect_Elastic_Modulus, 10000000.0);
    EXPECT_FALSE(s.b_Tapered);
}

// ---- Errors ---------------------------------------------------------------------------------------

TEST(SectionsReader, SectionOutOfOrder) {
    // Two sections are announced, but the first one carries number 2. The stored code is the
    // printed error number plus 100, so number 99 appears as 199.
    const Block_Result r = Read_Block("2\n2\n11\n30\n");
    EXPECT_EQ(r.code, 199);
    EXPECT_TRUE(Has(r.report, "SECTION DATA OUT-OF-ORDER\n\nExpecting section number 1, but section number 2 was found\n"));
    const std::string block99 = "\n\n***** Input Error No. 99 *****\n\nThe input line was unrecognized or is out-of-order\n\n\n";
    EXPECT_TRUE(Has(r.report, block99));
    // The same error block has to reach both output files, while the INP identifier is looked for
    // in the report.
    EXPECT_TRUE(Has(r.message, block99));
    EXPECT_TRUE(Has(r.report, "INP00099"));
}

// One malformed block and what it must produce. Codes from 100 up to 199 are input errors, printed
// as code minus 100, and codes above 200 are runtime errors, printed as code minus 200; 157 is
// number 57 and 239 is number 39.
struct Bad_Input_Case {
    const char* name;
    std::string block;
    int units;
    int code;
    std::string report_text;   // expected in the report
    std::string message_text;  // expected in the run-message file (empty: not checked)
};

TEST(SectionsReader, BadInputEndsInANumberedError) {
    // Stops just before the tensile strength keyword, so a case can append a wrong keyword at that
    // point or supply it and fail further on.
    const std::string concrete_start = "1\n1\n1\n30\n0\n36\n4000\n0.75\n";
    const std::string the_line_99 = "The following line is unrecognized or is out-of-order\n\n";
    // Several blocks stop right at the bad value, such as a count of 301 bars without any bar
    // line. They pass because the count is checked before the items are read; otherwise the "END"
    // line would be met first and give another error. The falling moment-stiffness curve goes from
    // 1000000 / 1e9 = 0.001 to 2000000 / 4e9 = 0.0005. A cover of 20 in a shaft of 36 leaves a bar
    // circle of (36 - 1) / 2 - 20 = -2.5.
    const Bad_Input_Case cases[] = {
        {"21 sections", "21\n", 1, 151, "**** Input Data Error No. 51 ****", "more than the maximum of 20"},
        {"type 19", "1\n1\n19\n30\n0\n", 1, 152, "**** Input Data Error No. 52 ****", "section type code 19"},
        {"type -1", "1\n1\n-1\n", 1, 152, "**** Input Data Error No. 52 ****", "section type code -1"},
        {"micropile", "1\n1\n14\n30\n0\n", 1, 154, "Micropile sections are not supported.", "**** Input Data Error No. 54 ****"},
        {"rebar layout keyword", Shaft("Rebar in triangle\n"), 1, 157, "**** Input Data Error No. 57 ****", "Rebar in triangle"},
        {"strand pattern 3", Square_Pile(Autoposition("1", "3", "12", "3")), 1, 158, "**** Input Data Error No. 58 ****",
         "strand pattern code of pile section 1 is 3"},
        {"strand type 7", Square_Pile(Autoposition("7", "0", "12", "1")), 1, 159, "**** Input Data Error No. 59 ****",
         "strand type 7"},
        {"strand size 8 of type 1", Square_Pile(Autoposition("1", "8", "12", "1")), 1, 159,
         "**** Input Data Error No. 59 ****", "strand size code 8"},
        {"CFCC size 11", Square_Pile(Autoposition("6", "11", "12", "1")), 1, 159, "**** Input Data Error No. 59 ****", ""},
        {"manual strand size 5 of type 2", Square_Pile("Manually-positioned strands\n2\n2\n0\n0\n1 4 1 1\n2 5 -1 -1\n"), 1,
         159, "**** Input Data Error No. 59 ****", "strand size code 5"},
        {"manual strand type -1", Square_Pile("Manually-positioned strands\n-1\n1\n0\n0\n1 0 1 1\n"), 1, 159,
         "**** Input Data Error No. 59 ****", ""},
        {"elastic shape 10", "1\n1\n11\n30\n10\n", 1, 161, "**** Input Data Error No. 61 ****", "shape code of pile section 1 is 10"},
        {"elastic shape 0", "1\n1\n12\n30\n0\n0\n0\n", 1, 161, "**** Input Data Error No. 61 ****", ""},
        {"301 bundles", Shaft(Circle_Rebar("301", "1")), 1, 164, "**** Input Data Error No. 64 ****",
         "301 longitudinal bars, more than the maximum of 300"},
        {"120 bundles of 3", Shaft(Circle_Rebar("120", "3")), 1, 164, "**** Input Data Error No. 64 ****", "360 longitudinal bars"},
        {"301 manual bars", Shaft("Rebar in manual layout\n60000\n29000000\n301\n"), 1, 164, "**** Input Data Error No. 64 ****", ""},
        {"151 strands", Square_Pile(Autoposition("1", "3", "151", "0")), 1, 164, "**** Input Data Error No. 64 ****",
         "151 prestressing strands, more than the maximum of 150"},
        {"151 manual strands", Square_Pile("Manually-positioned strands\n1\n151\n0\n0\n"), 1, 164,
         "**** Input Data Error No. 64 ****", ""},
        {"101 concrete curve points", concrete_start + "Use default concrete tensile strength\nInput stress-strain curve for concrete\n101\n",
         1, 164, "**** Input Data Error No. 64 ****", "101 points in the input concrete stress-strain curve"},
        {"101 input curves", Curves("13", "101\n"), 1, 164, "**** Input Data Error No. 64 ****", "101 input bending curves"},
        {"151 curve points", Curves("13", "1\n0\n151\n"), 1, 164, "**** Input Data Error No. 64 ****",
         "151 points in one input bending curve"},
        {"rectangular bundles off the rim", "1\n1\n0\n30\n0\n36\n24\n" + Concrete + Not_Same +
             "Rebar in Rectangular Layout\n60000\n29000000\n8\n1\n3\n4\n0\n1\n0.79\n2\n0\n", 1, 192,
         "**** Input Data Error No. 92 ****", "gives 8 bar bundles, but its side counts place 10 bundles on the rim"},
        {"zero stiffness", Curves("13", "1\n0\n2\n1000000\n0\n2000000\n1000000000\n"), 1, 193,
         "**** Input Data Error No. 93 ****", "input curve 1, point 1: the bending stiffness is 0"},
        {"zero curvature after the origin", Curves("-13", "1\n0\n3\n0\n0\n1000000\n0\n1000000\n0.001\n"), 1, 193,
         "**** Input Data Error No. 93 ****", "point 2: the curvature is 0"},
        {"single point at zero moment", Curves("13", "1\n0\n1\n0\n1000000000\n"), 1, 193, "**** Input Data Error No. 93 ****",
         "single point at zero moment"},
        {"curve without points", Curves("13", "1\n0\n0\n"), 1, 193, "**** Input Data Error No. 93 ****", "has no point"},
        {"negative stiffness", Curves("13", "1\n0\n2\n1000000\n2000000000\n2000000\n-1000000000\n"), 1, 193,
         "**** Input Data Error No. 93 ****", "input curve 1, point 2: the bending stiffness is negative."},
        {"moment against a negative curvature", Curves("-13", "1\n0\n2\n0\n0\n1000000\n-0.001\n"), 1, 193,
         "**** Input Data Error No. 93 ****", "input curve 1, point 2: the bending stiffness is negative."},
        {"curvature falling along a moment-EI curve",
         Curves("13", "2\n0\n2\n1000000\n2000000000\n2000000\n1000000000\n100\n2\n1000000\n1000000000\n2000000\n4000000000\n"),
         1, 193, "**** Input Data Error No. 93 ****",
         "input curve 2, point 2: the curvature is smaller than at the point before; it must not fall along the curve."},
        {"curvature falling along a moment-curvature curve",
         Curves("-13", "1\n0\n3\n0\n0\n1000000\n0.002\n1500000\n0.001\n"), 1, 193, "**** Input Data Error No. 93 ****",
         "input curve 1, point 3: the curvature is smaller than at the point before"},
        {"bilinear curve yielding at a negative curvature",
         Curves("-13", "1\n0\n3\n0\n0\n-1000000\n-0.001\n-1000000\n0.002\n"), 1, 193,
         "**** Input Data Error No. 93 ****", "input curve 1, point 2: the yield curvature of the bilinear curve is negative."},
        {"tensile option", concrete_start + "Use some tensile strength\n", 1, 199,
         "\nINPUT ERROR - Unrecognized command for concrete tensile strength option\n\n\n***** Input Error No. 99 *****\n\n" +
             the_line_99 + "Use some tensile strength",
         "***** Input Error No. 99 *****\n\n" + the_line_99 + "Use some tensile strength"},
        {"stress-strain option", concrete_start + "Use default concrete tensile strength\nUse a curve\n", 1, 199,
         "INPUT ERROR - Unrecognized input for concrete stress-strain option", "INPUT ERROR - Unrecognized input for concrete stress-strain option"},
        {"concrete curve sequence",
         concrete_start + "Use default concrete tensile strength\nInput stress-strain curve for concrete\n3\n1 0 0\n3 0.001 3000\n", 1,
         199, "Expecting line no. 2 but line no. 3 was read\n\n\n\n\n***** Input Error No. 99 *****\n\n" + the_line_99 +
                  "Input stress-strain curve for concrete",
         "INPUT ERROR - Sequence error encountered when reading concrete stress-strain curve"},
        {"rebar continuation", "1\n1\n1\n30\n0\n36\n" + Concrete + "Rebar Arrangement\n", 1, 195,
         "INPUT ERROR - Unrecognized command for rebar continuation from section above option", ""},
        {"strand keyword", Square_Pile("Strands by hand\n"), 1, 195, "INPUT ERROR - Unrecognized input for strand no. 1\n\n", ""},
        {"manual strands out of order", Square_Pile("Manually-positioned strands\n1\n2\n0\n0\n1 3 1 1\n3 3 -1 -1\n"), 1, 195,
         "INPUT ERROR - Input lines out-of-order for strand no. 2", ""},
        {"confinement keyword", Shaft("No rebar\n", "Partly Confined Section\n"), 1, 195,
         "INPUT ERROR - Unrecognized command for confined option", ""},
        {"elasto-plastic keyword", "1\n1\n4\n30\n0\n24\n0.5\n36000\n29000000\nElastoPlastic\n", 1, 195,
         "INPUT ERROR - Unrecognized command for elastoplastic option", ""},
        {"softening keyword in the wrong case", "1\n1\n1\n30\n0\n36\n" + Concrete + "No rebar\nUnconfined Section\n" + No_EP +
             "adjust softening of moment curvature\n", 1, 195, "INP00095", ""},
        {"bar wider than the shaft", Shaft(Circle_Rebar("8", "1", "40")), 1, 239, "**** Runtime Error No. 39 ****", ""},
        {"zero cover", Shaft(Circle_Rebar("8", "1", "1", "0")), 1, 241, "**** Runtime Error No. 41 ****", ""},
        {"layout narrower than the bars", Shaft(Circle_Rebar("8", "1", "1", "20")), 1, 244, "**** RUNTIME ERROR NO. 44 ****", ""},
    };
    for (const Bad_Input_Case& c : cases) {
        // Each case starts with a cleared error code, because Read_Block resets it on the way out.
        // The checks are EXPECTs with the case name attached, so one failing case does not hide
        // the others.
        const Block_Result r = Read_Block(c.block, c.units);
        EXPECT_EQ(r.code, c.code) << c.name << "\n" << r.report;
        EXPECT_TRUE(Has(r.report, c.report_text)) << c.name << "\n" << r.report;
        if (!c.message_text.empty()) {
            EXPECT_TRUE(Has(r.message, c.message_text)) << c.name << "\n" << r.message;
        }
        // Input errors also print an identifier made of "INP" and the number padded to five
        // digits, so code 157 gives INP00057. Runtime errors are left out, since they do not
        // belong to this numbering.
        if (c.code < 200) {
            char id[16];
            std::snprintf(id, sizeof id, "INP%05d", c.code - 100);
            EXPECT_TRUE(Has(r.report, id)) << c.name;
        }
        // Codes 195 and 199 report an unrecognized or misplaced line and have their own wording,
        // so the problem and solution texts are not expected for them.
        if (c.code < 200 && c.code != 199 && c.code != 195) {
            // The engine's own errors give the problem and its solution to both files.
            EXPECT_TRUE(Has(r.report, "Problem:  ") && Has(r.report, "Solution: ")) << c.name;
            EXPECT_TRUE(Has(r.message, "Problem:  ") && Has(r.message, "Solution: ")) << c.name;
        }
    }
}

TEST(SectionsReader, FileEndingInsideTheBlock) {
    // The text ends after the concrete strength, where the aggregate size is due, and no "END" is
    // added. Running out of lines must end in error 199 and name the section, not in a section
    // filled with whatever values were there before.
    const Block_Result r = Read_Block("1\n1\n1\n30\n0\n36\n4000\n", 1, false);
    EXPECT_EQ(r.code, 199);
    EXPECT_TRUE(Has(r.report, "***** Input Error No. 99 *****"));
    EXPECT_TRUE(Has(r.message, "pile section 1 could not be read"));
}

// ---- US customary against SI --------------------------------------------------------------------

// One pile of four sections: a confined drilled shaft, a steel pipe, an
// elastic circular section and an AISC shape. `len` converts feet, `dim`
// inches to the units of the input.
std::string Four_Section_Pile(double len, double dim) {
    // Seventeen significant digits are enough for a double to be read back as the same value, so
    // any difference between the two runs comes from the reader and not from the text.
    auto v = [](double x) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.17g\n", x);
        return std::string(buf);
    };
    // Powers of the length factor for areas, inertias and the plastic section modulus. Each input
    // value has to use the factor of its own dimension, or the two piles would no longer be the
    // same.
    const double a = dim * dim, i4 = a * a, z = a * dim;
    // Strengths and elastic moduli are written with the same numbers in both unit systems, so the
    // comparison covers geometry alone. The section lengths use `len`, as they are entered in feet
    // or meters, and the remaining dimensions use powers of `dim`.
    return "4\n"
           "1\n1\n" + v(30 * len) + "0\n" + v(36 * dim) + "4000\n" + v(0.75 * dim) +
           "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n" + Not_Same +
           "Rebar in circle\n60000\n29000000\n8\n2\n0\n" + v(1 * dim) + v(0.79 * a) + v(3 * dim) + v(0.5 * dim) +
           "Confined Section\n1\n4\n1\n60000\n" + v(0.5 * dim) + v(0.2 * a) + v(4 * dim) + "None\n" + Options +
           "2\n4\n" + v(20 * len) + "0\n" + v(24 * dim) + v(0.5 * dim) + "36000\n29000000\n" + No_EP +
           "3\n11\n" + v(10 * len) + "2\n3600000\n" + v(24 * dim) + v(20 * dim) + v(452.4 * a) + v(314.2 * a) +
           v(16286 * i4) + v(7854 * i4) +
           "4\n17\n" + v(15 * len) + "0\n1\n3\nW\nW14X90\n" + v(14.5 * dim) + v(14 * dim) + v(0.71 * dim) + v(0.44 * dim) +
           v(26.5 * a) + v(999 * i4) + v(157 * z) + "50000\n29000000\n" + No_EP;
}

// A copy of the values by plain numbers is needed, because the second read overwrites the tables
// of the first. Eight points are two for each of the four sections, and sixteen bars are eight
// bundles of two.
struct Section_Snapshot {
    double pile_length;
    double depth[8], width[8], inertia[8], area[8];
    double diameter, cover, offset, bar_x[16], bar_y[16], bar_d[16], bar_a[16];
    double transverse_d, transverse_a, spacing, aggregate;
    double pipe_wall, top_width, bottom_width, top_area, top_inertia, flange, web, plastic_modulus;
};

Section_Snapshot Take_Snapshot() {
    Section_Snapshot s{};
    s.pile_length = PileLength;
    // The tables are indexed from 1 and the snapshot arrays from 0, which explains the shift in
    // this loop and in the bar loop below.
    for (int p = 1; p <= 8; ++p) {
        s.depth[p - 1] = Prop_Point_Depth(p);
        s.width[p - 1] = Prop_Point_Diameter(p);
        s.inertia[p - 1] = Prop_Point_Inertia(p);
        s.area[p - 1] = Prop_Point_Area(p);
    }
    const Pile_Section_Record& a = Pile_Section(1);
    s.diameter = a.Sect_Diameter;
    s.cover = a.Sect_Concrete_Cover;
    s.offset = a.Sect_Cage_Offset;
    for (int i = 1; i <= 16; ++i) {
        s.bar_x[i - 1] = a.Sect_Bar_X(i);
        s.bar_y[i - 1] = a.Sect_Bar_Y(i);
        s.bar_d[i - 1] = a.Sect_Bar_Diameter(i);
        s.bar_a[i - 1] = a.Sect_Bar_Area(i);
    }
    s.transverse_d = a.Sect_Transverse_Bar_Diameter;
    s.transverse_a = a.Sect_Transverse_Bar_Area;
    s.spacing = a.Sect_Transverse_Bar_Spacing;
    s.aggregate = a.Sect_Max_Aggregate_Size;
    // From here each group comes from the section that defines it: the pipe is section 2, the
    // elastic circle section 3 and the AISC shape section 4. Changing the order of sections in
    // Four_Section_Pile would break these lookups.
    s.pipe_wall = Pile_Section(2).Sect_Casing_Wall_Thickness;
    s.top_width = Pile_Section(3).Sect_Top_Width;
    s.bottom_width = Pile_Section(3).Sect_Bottom_Width;
    s.top_area = Pile_Section(3).Sect_Top_Area;
    s.top_inertia = Pile_Section(3).Sect_Top_Inertia;
    s.flange = Pile_Section(4).Sect_Flange_Thickness;
    s.web = Pile_Section(4).Sect_Web_Thickness;
    s.plastic_modulus = Pile_Section(4).Sect_Plastic_Modulus;
    return s;
}

TEST(SectionsReader, USCustomaryAndSIGiveTheSameSections) {
    Block_Result r = Read_Block(Four_Section_Pile(1.0, 1.0), 1);
    ASSERT_EQ(r.code, 0) << r.report;
    ASSERT_TRUE(r.ended_at_end);
    // Must be taken before the SI pile is read, since both piles use the same section records.
    const Section_Snapshot us = Take_Snapshot();
    r = Read_Block(Four_Section_Pile(0.3048, 25.4), 2);
    ASSERT_EQ(r.code, 0) << r.report;
    ASSERT_TRUE(r.ended_at_end);
    const Section_Snapshot si = Take_Snapshot();

    // The inch factor is 0.0254 although the SI input is written with 25.4: the input is in
    // millimeters and the tables hold meters. The diameter of 36 inches is written as 914.4 and
    // must be stored as 0.9144.
    const double ft = 0.3048, in = 0.0254, in2 = in * in, in3 = in2 * in, in4 = in2 * in2;
    auto same = [](double from_si, double from_us, double factor, const char* what) {
        // The tolerance is relative to the expected value. Where that is zero, as for the depth of
        // the first property point, just the tiny constant remains, so the SI value has to be zero
        // as well.
        EXPECT_NEAR(from_si, from_us * factor, 1e-12 * std::fabs(from_us * factor) + 1e-300) << what;
    };
    same(si.pile_length, us.pile_length, ft, "pile length");
    for (int p = 0; p < 8; ++p) {
        same(si.depth[p], us.depth[p], ft, "property depth");
        same(si.width[p], us.width[p], in, "property width");
        if (p < 2) continue;  // a concrete section writes only its width
        same(si.area[p], us.area[p], in2, "property area");
        same(si.inertia[p], us.inertia[p], in4, "property inertia");
    }
    same(si.diameter, us.diameter, in, "diameter");
    same(si.cover, us.cover, in, "cover");
    same(si.offset, us.offset, in, "cage offset");
    same(si.aggregate, us.aggregate, in, "aggregate");
    for (int i = 0; i < 16; ++i) {
        // Bar positions get an absolute tolerance instead. A coordinate that should be zero on the
        // circle can come out as a small rounding remainder, which a relative tolerance would
        // reject.
        EXPECT_NEAR(si.bar_x[i], us.bar_x[i] * in, 1e-12) << "bar x " << i + 1;
        EXPECT_NEAR(si.bar_y[i], us.bar_y[i] * in, 1e-12) << "bar y " << i + 1;
        same(si.bar_d[i], us.bar_d[i], in, "bar diameter");
        same(si.bar_a[i], us.bar_a[i], in2, "bar area");
    }
    same(si.transverse_d, us.transverse_d, in, "transverse diameter");
    same(si.transverse_a, us.transverse_a, in2, "transverse area");
    same(si.spacing, us.spacing, in, "spacing");
    same(si.pipe_wall, us.pipe_wall, in, "pipe wall");
    same(si.top_width, us.top_width, in, "top width");
    same(si.bottom_width, us.bottom_width, in, "bottom width");
    same(si.top_area, us.top_area, in2, "top area");
    same(si.top_inertia, us.top_inertia, in4, "top inertia");
    same(si.flange, us.flange, in, "flange");
    same(si.web, us.web, in, "web");
    same(si.plastic_modulus, us.plastic_modulus, in3, "plastic modulus");
}

}  // namespace
}  // namespace zolva
