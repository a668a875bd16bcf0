// Echo of the soil layers: the block of each soil code in both unit systems,
// the notes and the liquefied-sand depth warning, the Hoek-Brown constant of
// massive rock, the unit-weight checks and the summary of soil properties.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "report/report.h"
#include "test_soil_support.h"

namespace zolva {
namespace {

using namespace soil_test;

// The echo reads the input as read: depths in ft or m, unit weights in pcf or kN/m3.
struct Echo_Soil_Test : ::testing::Test {
    // Captures what the code under test writes: report() returns the report text and messages()
    // the log. It lives as long as the test, so the text of several echoes in one test adds up.
    // Tests that need a clean text open a second capture and read that one.
    Captured_Streams io;
    // Runs before each test body, so a test starts in US customary units with no layers unless it
    // calls Use_Units itself.
    void SetUp() override { Use_Units(1); }
    // Starts the profile afresh in the given units (1 for ft and pcf, 2 for m and kN/m3). Layers
    // added before the call are dropped, and the settings below return to their defaults, so a
    // test calls it first and makes its own changes afterwards.
    void Use_Units(int units) {
        Reset_Soil_State(12.0, units);
        iunits = units;
        b_PrintNarrowReport = true;  // the summary has its own tests
        // Far deeper than the layers most tests add. The closing depth line prints lowest layer
        // bottom less pile length, so a profile ending at 10 ft gives 10 - 100 = -90.000.
        PileLength = 100.0;
        rd_Ground_Surface_Depth = 0.0;
        // These arrays are shared by all tests in the process, so they are zeroed to keep one
        // test's values out of the next one's echo. The braced list must deduce a single pointer
        // type, which is why the arrays of other types are filled on lines of their own.
        for (auto* a : {&ProfSPT, &ProfResidual, &ProfPoisson, &ProfEi, &ProfGSI, &ProfErm, &ProfEdmt, &ProfEpmt})
            a->fill(0.0);
        i_HB_Rock_Type.fill(0);
        i_Field_Test_Type.fill(0);
        LayerKTop.fill(0.0);
        LayerKBottom.fill(0.0);
    }
    // Adds a layer below those already there and returns its number, counted from 1. Unit weight
    // is the same at both ends unless a test overwrites it. Properties are stored by point, two to
    // a layer: layer L has its top at 2L - 1 and its bottom at 2L, so layer 3 uses points 5 and 6.
    int Layer(int code, double top, double bottom, double gamma = 100.0) {
        const int L = Add_Layer(code, top, bottom);
        Set_Prop(ProfGamma, L, gamma, gamma);
        return L;
    }
    // Splits the whole report captured so far, including the text of earlier echoes in the same
    // test.
    std::vector<std::string> Lines() { return Lines_Of(io.report()); }
};

// A value line: the label up to column 55, "= ", the value field of 12 columns, the unit word.
std::string V(const std::string& label, const std::string& value12, const std::string& unit = "") {
    // Padding to a fixed width absorbs trailing blanks in a label, so "at top of layer   " and "at
    // top of layer" give the same line. The caller supplies the value already padded to 12 columns
    // and the unit with its leading blank; a zero is expected as 0.0000, with four decimals
    // instead of six.
    std::string s = label;
    s.resize(55, ' ');
    return s + "= " + value12 + unit;
}

// The lines of `lines` from the first equal to `first`, n of them.
std::vector<std::string> From(const std::vector<std::string>& lines, const std::string& first, std::size_t n) {
    // Only the first match counts, and the slice is cut short where the text ends, so the result
    // can hold fewer than n lines. Tests that index into it check its size first.
    for (std::size_t k = 0; k < lines.size(); ++k)
        if (lines[k] == first) return std::vector<std::string>(lines.begin() + long(k), lines.begin() + long(std::min(lines.size(), k + n)));
    // An empty result means the line was not found; some tests use just that to check that a line
    // is present.
    return {};
}

// Compares the complete report, not a slice, so a stray block or an extra blank line anywhere
// makes it fail.
TEST_F(Echo_Soil_Test, SoftClayBlockInUSCustomaryUnits) {
    const int L = Layer(SoftClay, 0.0, 10.0, 50.0);
    Set_Prop(ProfCohesion, L, 250.0, 500.0);
    // Zero at the top alone brings the default note, although the bottom value is given.
    Set_Prop(ProfE50, L, 0.0, 0.01);
    // The layer still counts in "2 layers" and its bottom still sets the closing depth line.
    Layer(FrzSoil, 10.0, 20.0, 50.0);  // no block at all
    // The lowest layer ends at 20 ft, so the closing line must report 20 - 12 = 8.000 ft.
    PileLength = 12.0;
    Echo_Soil_Layers();
    // After the echo, each entry past the first holds the bottom of the layer above it; with two
    // layers, entry 3 is the bottom of the profile.
    EXPECT_DOUBLE_EQ(XLayerTop(2), 10.0);
    EXPECT_DOUBLE_EQ(XLayerTop(3), 20.0);
    const std::string rule(80, '-');
    const std::vector<std::string> expected = {
        rule,
        "                       Soil and Rock Layering Information",
        rule,
        "",
        "The soil profile is modelled using 2 layers",
        "",
        "Layer 1 is soft clay, p-y criteria by Matlock, 1970",
        "",
        V("   Distance from top of pile to top of layer", "      0.0000", " ft"),
        V("   Distance from top of pile to bottom of layer", "   10.000000", " ft"),
        V("   Effective unit weight at top of layer", "   50.000000", " pcf"),
        V("   Effective unit weight at bottom of layer", "   50.000000", " pcf"),
        V("   Undrained cohesion at top of layer", "  250.000000", " psf"),
        V("   Undrained cohesion at bottom of layer", "  500.000000", " psf"),
        V("   Epsilon-50 at top of layer", "      0.0000"),
        V("   Epsilon-50 at bottom of layer", "    0.010000"),
        "",
        "   NOTE: Default values for Epsilon-50 will be computed for this layer.",
        "",
        "",
        " (Depth of the lowest soil layer extends 8.000 ft below the pile tip)",
        "",
        "",
    };
    EXPECT_EQ(Lines(), expected);
}

TEST_F(Echo_Soil_Test, APISandBlockInSIUnitsWithTheSubgradeNote) {
    Use_Units(2);
    // No subgrade k is set for this layer, so both ends keep the zero from the fixture and the
    // note is due.
    const int L = Layer(APISand, 1.5, 8.0, 9.0);
    Set_Prop(ProfPhi, L, 35.0, 36.0);
    // The pile is longer than the profile this time: 8 - 10 = -2.000, printed with its sign in the
    // same sentence.
    PileLength = 10.0;
    Echo_Soil_Layers();
    const std::vector<std::string> block = From(Lines(), "Layer 1 is sand, p-y criteria by API RP-2A, 1987", 14);
    const std::vector<std::string> expected = {
        "Layer 1 is sand, p-y criteria by API RP-2A, 1987",
        "",
        V("   Distance from top of pile to top of layer", "    1.500000", " m"),
        V("   Distance from top of pile to bottom of layer", "    8.000000", " m"),
        V("   Effective unit weight at top of layer", "    9.000000", " kN/m3"),
        V("   Effective unit weight at bottom of layer", "    9.000000", " kN/m3"),
        V("   Friction angle at top of layer", "   35.000000", " deg."),
        V("   Friction angle at bottom of layer", "   36.000000", " deg."),
        V("   Subgrade k at top of layer", "      0.0000", " kN/m3"),
        V("   Subgrade k at bottom of layer", "      0.0000", " kN/m3"),
        "",
        "   NOTE: Default values for subgrade k will be computed for this layer.",
        "",
        // The unit word keeps its two characters: "m " and then " below".
        " (Depth of the lowest soil layer extends -2.000 m  below the pile tip)",
    };
    EXPECT_EQ(block, expected);
}

// Notes by code: E with and without its blank line, K only when both k are 0.
TEST_F(Echo_Soil_Test, NotesOfTheClaysFollowTheirOwnTests) {
    // Top and bottom k are indexed by layer number, unlike the Prof arrays, which are indexed by
    // point.
    int L = Layer(StfClyBW, 0.0, 10.0);
    Set_Prop(ProfE50, L, 0.0, 0.005);  // the top value decides
    LayerKTop(L) = 0.0;
    LayerKBottom(L) = 500.0;            // one k given: no note
    // Epsilon-50 and both k are left at zero here, yet only the epsilon-50 note is expected: this
    // clay gets no note on k.
    L = Layer(4 /* StfClyAW */, 10.0, 20.0);
    L = Layer(5 /* StfClyAK */, 20.0, 30.0);
    // The mirror image of layer 1: a zero at the bottom alone brings no epsilon-50 note.
    Set_Prop(ProfE50, L, 0.007, 0.0);
    Echo_Soil_Layers();
    const std::vector<std::string> lines = Lines();
    const std::string e = "   NOTE: Default values for Epsilon-50 will be computed for this layer.";
    const std::string k = "   NOTE: Default values for subgrade k will be computed for this layer.";
    // Positions of both kinds of note in report order. Counting them together also shows that no
    // layer printed a note that was not expected.
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == e || lines[i] == k) at.push_back(i);
    // Stops the test here on a wrong count, since the checks below index into the list.
    ASSERT_EQ(at.size(), 3u);
    // Layer 1: E then its blank line, then the closing blank line.
    EXPECT_EQ(lines[at[0]], e);
    EXPECT_EQ(lines[at[0] + 1], "");
    EXPECT_EQ(lines[at[0] + 2], "");
    EXPECT_EQ(lines[at[0] + 3], "Layer 2 is stiff clay without free water");
    // Layer 2: E without a blank line of its own.
    EXPECT_EQ(lines[at[1]], e);
    EXPECT_EQ(lines[at[1] + 1], "");
    EXPECT_EQ(lines[at[1] + 2], "Layer 3 is stiff clay with user-defined k-value");
    // Layer 3: its epsilon-50 is given at the top; both k are 0.
    EXPECT_EQ(lines[at[2]], k);
}

// The default notes stand for values of (about) zero: an epsilon-50 or a k
// that is not a number is no zero and gets no note.
TEST_F(Echo_Soil_Test, NotANumberGetsNoDefaultNote) {
    // Every comparison with NaN is false except "not equal", so a zero test written as a negated
    // comparison would take NaN for a zero and print the note.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    int L = Layer(StfClyBW, 0.0, 10.0);
    // The NaN stands at the top, the end that decides the epsilon-50 note; the zero at the bottom
    // must not bring it back.
    Set_Prop(ProfE50, L, nan, 0.0);
    // The two layers put the NaN at opposite ends of k, with a zero at the other end, so each end
    // is tested in turn.
    LayerKTop(L) = nan;
    LayerKBottom(L) = 0.0;
    L = Layer(5 /* StfClyAK */, 10.0, 20.0);
    Set_Prop(ProfE50, L, 0.0, 0.0);
    LayerKTop(L) = 0.0;
    LayerKBottom(L) = nan;
    Echo_Soil_Layers();
    const std::string text = io.report();
    // Only layer 2's epsilon-50 is a zero.
    const std::string e50 = "   NOTE: Default values for Epsilon-50 will be computed for this layer.";
    // Equal first and last positions mean the note appears at most once. Both would also be npos
    // if it were missing, so its presence in layer 2's block is checked separately below.
    EXPECT_EQ(text.find(e50), text.rfind(e50));
    EXPECT_EQ(text.find("   NOTE: Default values for subgrade k will be computed for this layer."), std::string::npos);
    const std::vector<std::string> lines = From(Lines(), "Layer 2 is stiff clay with user-defined k-value", 20);
    EXPECT_NE(std::find(lines.begin(), lines.end(), e50), lines.end());
}

// The liquefied-sand criteria hold to 6 m below the ground surface: deeper
// layers get the warning text and one count of warning 354 each.
TEST_F(Echo_Soil_Test, LiquefiedSandDeeperThanSixMetersIsWarned) {
    Use_Units(2);
    // Depth is measured from the ground surface, not from the pile head: a layer bottom at 7 m is
    // 7 - 1 = 6 m deep, on the limit.
    rd_Ground_Surface_Depth = 1.0;
    Layer(8 /* Liq Sand */, 1.0, 7.0, 9.0);  // exactly 6 m: no warning
    Echo_Soil_Layers();
    EXPECT_EQ(io.report().find("Warning :"), std::string::npos);
    EXPECT_EQ(Warning_Count(354), 0);

    // The profile grows without a reset, so the next echo covers all three layers. This one starts
    // exactly on the limit and ends 6.5 m below ground; the one after it ends at 7 m.
    Layer(8, 7.0, 7.5, 9.0);
    Layer(9 /* HyLiqSnd */, 7.5, 8.0, 9.0);
    Echo_Soil_Layers();
    // One count for each of the two new layers; the first layer, echoed again, adds none.
    EXPECT_EQ(Warning_Count(354), 2);
    // The two sand types have texts of their own. This one writes "Warning :" with a blank before
    // the colon and the hybrid sand writes "Warning:", so each search finds its own block.
    const std::vector<std::string> si = From(Lines(), "   Warning : The depth of this layer is deeper than the recommended depth ", 7);
    const std::vector<std::string> expected = {
        "   Warning : The depth of this layer is deeper than the recommended depth ",
        "             limit for using the p-y criteria for liquefied sand.",
        "",
        "   Please consult the Zolva Technical Manual for additional background ",
        "   information regarding limitations on the use of the liquefied sand ",
        "   criteria.",
        ""};
    EXPECT_EQ(si, expected);
    EXPECT_EQ(From(Lines(), "   Warning: The depth of this layer is deeper than the recommended depth ", 6).back(),
              "   sand model.");
}

TEST_F(Echo_Soil_Test, LiquefiedSandLimitInFeet) {
    // 6 m expressed in feet, 6 / 0.3048 = 19.68503937..., given to full double precision so that
    // the bottom lands on the limit and not just past it.
    Layer(8, 0.0, 19.68503937007874);
    Echo_Soil_Layers();
    EXPECT_EQ(Warning_Count(354), 0);
    // 19.7 ft is about 6.005 m, just beyond the limit.
    Layer(8, 19.68503937007874, 19.7);
    Echo_Soil_Layers();
    EXPECT_EQ(Warning_Count(354), 1);
    // The text breaks its lines differently in feet: "limit" ends this line, whereas in SI it
    // opens the next one.
    EXPECT_FALSE(From(Lines(), "   Warning : The depth of this layer is deeper than the recommended depth limit ", 1).empty());
    EXPECT_FALSE(
        From(Lines(), "   information regarding limitations on the use of the liquefied sand criteria.", 1).empty());
}

// Hybrid liquefied sand shows the residual strength when one is given, else the blow counts.
TEST_F(Echo_Soil_Test, HybridSandShowsResidualStrengthOrBlowCounts) {
    // Three cases: blow counts only; a residual strength at the bottom end only, with epsilon-50
    // given; and a residual strength at both ends without epsilon-50.
    int L = Layer(9, 0.0, 5.0);
    Set_Prop(ProfSPT, L, 12.0, 14.0);
    L = Layer(9, 5.0, 10.0);
    Set_Prop(ProfResidual, L, 0.0, 300.0);
    Set_Prop(ProfSPT, L, 10.0, 11.0);
    Set_Prop(ProfE50, L, 0.01, 0.01);
    L = Layer(9, 10.0, 15.0);
    Set_Prop(ProfResidual, L, 200.0, 300.0);
    Set_Prop(ProfSPT, L, 10.0, 11.0);
    Echo_Soil_Layers();
    const std::vector<std::string> lines = Lines();
    const std::vector<std::string> one = From(lines, "Layer 1 is hybrid liquefied sand, by Franke & Rollins, 2013", 12);
    ASSERT_EQ(one.size(), 12u);
    // In a block, entry 0 is the title, 1 is blank and 2 to 5 are the distances and unit weights,
    // so the strength values start at entry 6.
    EXPECT_EQ(one[6], V("   SPT (N1)60-cs at top of layer   ", "   12.000000", " blows/ft"));
    EXPECT_EQ(one[7], V("   SPT (N1)60-cs at bottom of layer", "   14.000000", " blows/ft"));
    EXPECT_EQ(one[8], V("   Epsilon-50 at top of layer", "      0.0000"));
    const std::vector<std::string> two = From(lines, "Layer 2 is hybrid liquefied sand, by Franke & Rollins, 2013", 30);
    // A residual strength at either end is enough to select these lines, and the zero at the top
    // is then printed as it is, although blow counts were given too.
    EXPECT_EQ(two[6], V("   Residual Strength at top of layer   ", "      0.0000", " psf"));
    EXPECT_EQ(two[7], V("   Residual Strength at bottom of layer", "  300.000000", " psf"));
    // Notes: S2 for layer 2 (epsilon-50 given), S1 for layer 3 (both given at both points).
    auto count = [&](const std::string& s) {
        int n = 0;
        // Whole lines are compared, so the trailing blank in some of the notes is part of the
        // match; each comparison adds 0 or 1.
        for (const std::string& l : lines) n += (l == s);
        return n;
    };
    // Every layer has blow counts at both ends, so this note has no cause to appear.
    EXPECT_EQ(count("   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer."), 0);
    EXPECT_EQ(count("   Note:  Non-zero values were input for epsilon-50. In this case, the input "), 1);
    EXPECT_EQ(count("   Note:  Non-zero values were input for both SPT blowcount and residual "), 1);
}

TEST_F(Echo_Soil_Test, PiedmontFieldTestAndUserCurves) {
    int L = Layer(12 /* Piedmont */, 0.0, 5.0);
    // Type 2 is the cone test and makes the echo show the tip resistance. It is set at the layer's
    // top point only.
    i_Field_Test_Type(1) = 2;
    Set_Prop(ProfQc, L, 800.0, 900.0);
    L = Layer(UserPY, 5.0, 10.0);
    // Curves are numbered by point as well, so layer 2 has curve 3 at its top and curve 4 at its
    // bottom.
    User_PY_Num_Points(3) = 2;
    // Curve points run from row 1 to the stored count. Row 0 carries the depth that stands in the
    // curve's heading, 5 ft here and 10 ft for curve 4, and must not show up as a row of the
    // table.
    User_PY_Curve_P(0, 3) = 5.0;
    User_PY_Curve_Y(1, 3) = 0.0;
    User_PY_Curve_P(1, 3) = 0.0;
    User_PY_Curve_Y(2, 3) = 0.5;
    User_PY_Curve_P(2, 3) = 100.0;
    User_PY_Num_Points(4) = 1;
    User_PY_Curve_P(0, 4) = 10.0;
    User_PY_Curve_Y(1, 4) = 1.0;
    User_PY_Curve_P(1, 4) = 200.0;
    Echo_Soil_Layers();
    const std::vector<std::string> lines = Lines();
    const std::vector<std::string> p = From(lines, "   The type of field test is the Cone Penetration Test (CPT)", 3);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[1], V("   Cone tip resistance at top of layer     ", "  800.000000", " psi"));
    const std::vector<std::string> u = From(lines, "Layer 2 is modelled using user-specified p-y curves", 26);
    const std::vector<std::string> expected = {
        "Layer 2 is modelled using user-specified p-y curves",
        "",
        V("   Distance from top of pile to top of layer", "    5.000000", " ft"),
        V("   Distance from top of pile to bottom of layer", "   10.000000", " ft"),
        V("   Effective unit weight at top of layer", "  100.000000", " pcf"),
        V("   Effective unit weight at bottom of layer", "  100.000000", " pcf"),
        "",
        "",
        "",
        "User-specified p-y curve at top of layer 2 at depth = 5.0000 ft",
        "",
        "Point                y                     p     ",
        " No.              inches                lb/inch  ",
        "-----          ------------          ------------",
        "  1                  0.0000                0.0000",
        "  2                0.500000            100.000000",
        "",
        "User-specified p-y curve at bottom of layer 2 at depth = 10.0000 ft",
        "",
        "Point                y                     p     ",
        " No.              inches                lb/inch  ",
        "-----          ------------          ------------",
        "  1                1.000000            200.000000",
        "",
        "",
        " (Depth of the lowest soil layer extends -90.000 ft below the pile tip)",
    };
    EXPECT_EQ(u, expected);
}

TEST_F(Echo_Soil_Test, UserCurvesInGenericUnitsHaveNoUnitLine) {
    Layer(UserPY, 0.0, 10.0);
    // Without points the table is its heading alone, which is enough to see whether a unit line
    // stands in it.
    User_PY_Num_Points(1) = 0;
    User_PY_Num_Points(2) = 0;
    // Changed after the layers are in, and directly, because Use_Units would reset the profile.
    // Only the echo sees the generic units.
    iunits = 3;
    Echo_Soil_Layers();
    const std::vector<std::string> h = From(Lines(), "Point                y                     p     ", 2);
    ASSERT_EQ(h.size(), 2u);
    EXPECT_EQ(h[1], "-----          ------------          ------------");
}

// Hoek-Brown constant of massive rock: the 42 named rock types, codes 43 to
// 71 as user values code - 39, and any other code leaving the stored value.
struct Rock_Case {
    int code;
    // Expected both in the stored constant and, where a line is printed, in its text.
    double mi;
    const char* line;  // null: no line
};

TEST_F(Echo_Soil_Test, HoekBrownConstantOfMassiveRock) {
    // The codes sit at the edges of the ranges: 15 and 16 where sedimentary turns to metamorphic,
    // 42 and 43 where named types turn to user values (43 - 39 = 4), 71 as the last user value (71
    // - 39 = 32), and 0 and 72 just outside, where 7.5 must survive.
    const Rock_Case cases[] = {
        {1, 12, "   The rock type is (sedimentary) anhydrite, Hoek-Brown Material Constant mi = 12"},
        {15, 10, "   The rock type is (sedimentary) sparitic limestones, Hoek-Brown Material Constant mi = 10"},
        {16, 26, "   The rock type is (metamorphic) amphibolites, Hoek-Brown Material Constant mi = 26"},
        {35, 32, "   The rock type is (igneous) granite, Hoek-Brown Material Constant mi = 32"},
        {42, 13, "   The rock type is (igneous) tuff, Hoek-Brown Material Constant mi = 13"},
        {43, 4, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 4"},
        {71, 32, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 32"},
        {72, 7.5, nullptr},
        {0, 7.5, nullptr},
    };
    for (const Rock_Case& c : cases) {
        // A new capture and a new profile for each case: the rock is layer 1 every time, and the
        // search below cannot find the text of the case before.
        Captured_Streams local;
        Use_Units(1);
        const int L = Layer(MassRock, 0.0, 10.0, 140.0);
        // Only the top point gets a rock type. The constant is still expected at both ends, so the
        // top's type serves the whole layer.
        i_HB_Rock_Type(1) = c.code;
        Set_Prop(ProfErm, L, 0.0, 5000.0);  // the top value decides: option 1
        Layer_HB_mi(1, L) = 7.5;            // what an earlier run left
        // Differs from the top on purpose. With code 72 or 0 both ends must finish at 7.5, which
        // shows that the bottom takes the top's value even when the code sets nothing.
        Layer_HB_mi(2, L) = 0.0;
        Echo_Soil_Layers();
        // Exact comparison is sound, since whole numbers this small and 7.5 are represented
        // exactly in a double.
        EXPECT_EQ(Layer_HB_mi(1, L), c.mi) << c.code;
        EXPECT_EQ(Layer_HB_mi(2, L), c.mi) << c.code;
        const std::vector<std::string> lines = Lines_Of(local.report());
        const std::vector<std::string> opt =
            From(lines, "   Option 1 will be used to compute values of rock mass modulus for the p-y curve ", 4);
        ASSERT_EQ(opt.size(), 4u) << c.code;
        EXPECT_EQ(opt[1], "            in massive rock.");
        // Comparing a std::string with a null pointer is undefined, so the cases without a line
        // branch off here and expect two blank lines instead.
        if (c.line) {
            EXPECT_EQ(opt[2], c.line);
            EXPECT_EQ(opt[3], "");
        } else {
            EXPECT_EQ(opt[2], "") << c.code;
            EXPECT_EQ(opt[3], "") << c.code;
        }
    }
}

TEST_F(Echo_Soil_Test, MassiveRockWithModulusUsesOption2) {
    const int L = Layer(MassRock, 0.0, 10.0, 140.0);
    i_HB_Rock_Type(1) = 35;
    // The reverse of the Option 1 case: a modulus at the top alone selects Option 2, whatever the
    // bottom holds.
    Set_Prop(ProfErm, L, 5000.0, 0.0);
    Set_Prop(ProfGSI, L, 60.0, 70.0);
    Echo_Soil_Layers();
    const std::vector<std::string> lines = Lines();
    EXPECT_FALSE(From(lines, "   Option 2 will use the input value of rock mass modulus to compute the p-y curve ", 1).empty());
    // The label says Option 1 but the line is printed under Option 2 as well, with the top value
    // of the index.
    EXPECT_FALSE(From(lines, V("   Option 1: Geologic Strength Index for layer ", "   60.000000"), 1).empty());
}

// ---- Unit-weight checks ---------------------------------------------------------------

TEST_F(Echo_Soil_Test, SoilUnitWeightLimitsAreExclusive) {
    // Both values lie just inside the limits, so neither may bring the warning.
    for (double g : {20.01, 139.99}) {
        Captured_Streams local;
        Use_Units(1);
        Layer(SoftClay, 0.0, 10.0, g);
        Echo_Soil_Layers();
        EXPECT_EQ(local.report().find("**** Warning - Possible Input Data Error ****"), std::string::npos) << g;
    }
    Captured_Streams local;
    Use_Units(1);
    // Exactly on the lower limit. The report names it as the minimum, so a value equal to the
    // limit counts as outside.
    Layer(SoftClay, 0.0, 10.0, 20.0);
    Layer(Sand, 10.0, 20.0, 150.0);
    Layer(Sand, 20.0, 30.0, 20.0);  // the same minimum later: the earlier layer stays
    Echo_Soil_Layers();
    const std::vector<std::string> report =
        From(Lines_Of(local.report()), "**** Warning - Possible Input Data Error ****", 12);
    const std::vector<std::string> expected = {
        "**** Warning - Possible Input Data Error ****",
        "",
        "Values entered for effective unit weights of soil were outside the limits of ",
        "20 pcf to 140 pcf.",
        "",
        "The minimum input value, in layer   1, for effective unit weight = 20.00 pcf",
        "",
        "The maximum input value, in layer   2, for effective unit weight = 150.00 pcf",
        "",
        "This data may be erroneous. Please check your data.",
        "",
        "",
    };
    EXPECT_EQ(report, expected);
    // The log gets a shorter message than the report: it has no minimum or maximum lines, and it
    // joins the limits with "or" where the report has "to".
    const std::vector<std::string> log =
        From(Lines_Of(local.messages()), "**** Warning - Possible Input Data Error ****", 7);
    const std::vector<std::string> expected_log = {
        "**** Warning - Possible Input Data Error ****",
        "",
        "Values entered for effective unit weights of soil were outside the limits of ",
        "20 pcf or 140 pcf.",
        "",
        "This data may be erroneous. Please check your data.",
        "",
    };
    EXPECT_EQ(log, expected_log);
}

TEST_F(Echo_Soil_Test, RockUnitWeightsAreCheckedOnTheirOwnInSI) {
    Use_Units(2);
    // With one layer, 25 is both the minimum and the maximum. It exceeds only the upper limit of
    // 23.6, so only the maximum line is expected.
    Layer(10 /* WeakRock */, 0.0, 3.0, 25.0);
    Echo_Soil_Layers();
    const std::vector<std::string> report = From(Lines(), "**** Warning - Possible Input Data Error ****", 8);
    const std::vector<std::string> expected = {
        "**** Warning - Possible Input Data Error ****",
        "",
        "Values entered for effective unit weight of rock were outside the limits of ",
        "7.9 kN/m3 to 23.6 kN/m3.",
        "The input data may be erroneous. Please check your data.",
        "",
        "The maximum input value, in layer   1, for effective unit weight = 25.00 kN/m3",
        "",
    };
    EXPECT_EQ(report, expected);
    EXPECT_EQ(io.report().find("of soil were outside"), std::string::npos);  // no soil layer, no soil check
}

TEST_F(Echo_Soil_Test, GenericUnitsCannotBeChecked) {
    Layer(SoftClay, 0.0, 10.0, 100.0);
    // One soil and one rock layer, so both checks run and each has to give its own message, two in
    // all.
    Layer(VuggyLS, 10.0, 20.0, 100.0);
    iunits = 3;
    Echo_Soil_Layers();
    int n = 0;
    for (const std::string& l : Lines()) n += (l == "Values of effective unit weight cannot be checked because ");
    EXPECT_EQ(n, 2);
}

// ---- Summary of input soil properties ------------------------------------------------------

TEST_F(Echo_Soil_Test, SummaryOfOneSandLayerHasFrictionAndSubgradeColumns) {
    b_PrintNarrowReport = false;
    const int L = Layer(Sand, 0.0, 10.0, 110.0);
    // Point 2 is the bottom of layer 1. Unequal unit weights show that the table's two rows take
    // their values from the two ends of the layer.
    ProfGamma(2) = 120.0;
    Set_Prop(ProfPhi, L, 32.0, 34.0);
    // The top k stays at zero and must read "default", while the bottom row shows 90.
    LayerKBottom(L) = 90.0;
    Echo_Soil_Layers();
    const std::vector<std::string> lines = Lines();
    const std::vector<std::string> s = From(lines, "                        Summary of Input Soil Properties", 10);
    // Cells are 10 characters wide with this gap of 3 after each, so a column takes 13. Cohesion,
    // modulus and the other properties that a sand lacks must have no column at all here.
    const std::string c3 = "   ";
    const std::vector<std::string> expected = {
        "                        Summary of Input Soil Properties",
        std::string(80, '-'),
        "",
        "Layer         Soil Type          Layer      Effective   " + std::string(" Angle of ") + c3 + "          " + c3,
        "Layer           Name             Depth       Unit Wt.   " + std::string(" Friction ") + c3 + "    kpy   " + c3,
        " Num.     (p-y Curve Type)        ft           pcf      " + std::string("    deg.  ") + c3 + "    pci   " + c3,
        "-----   -------------------   ----------   ----------   " + std::string("----------") + c3 + "----------" + c3,
        "  1     " + std::string("       Sand        ") + c3 + "      0.00" + c3 + "  110.0000" + c3 + "   32.0000" + c3 +
            "  default " + c3,
        "        " + std::string("  (Reese, et al.)  ") + c3 + "   10.0000" + c3 + "  120.0000" + c3 + "   34.0000" + c3 +
            "   90.0000" + c3,
        "",
    };
    EXPECT_EQ(s, expected);
}

TEST_F(Echo_Soil_Test, SummaryCellsOfMixedProfile) {
    b_PrintNarrowReport = false;
    int L = Layer(SoftClay, 0.0, 10.0, 100.0);
    Set_Prop(ProfCohesion, L, 500.0, 600.0);
    Set_Prop(ProfE50, L, 0.0, 0.01);
    L = Layer(Sand, 10.0, 20.0, 100.0);
    Set_Prop(ProfPhi, L, 30.0, 30.0);
    L = Layer(MassRock, 20.0, 30.0, 145.0);
    // The constant starts at zero, so the 32 expected in the table can only come from the echo of
    // rock type 35, which has to run before the summary.
    Layer_HB_mi(1, L) = 0;
    i_HB_Rock_Type(5) = 35;
    L = Layer(12 /* Piedmont */, 30.0, 40.0, 100.0);
    // The two ends of this layer use different tests, cone at the top and blow counts at the
    // bottom, and each row must show the value that belongs to its own test.
    i_Field_Test_Type(7) = 2;
    i_Field_Test_Type(8) = 1;
    Set_Prop(ProfQc, L, 300.0, 0.0);
    Set_Prop(ProfSPT, L, 0.0, 25.0);
    Echo_Soil_Layers();
    const std::vector<std::string> lines = Lines();
    std::vector<std::string> rows;
    bool in = false;
    for (const std::string& l : lines) {
        // Searching backwards from position 0 makes this a prefix test. The rows begin after this
        // rule and end at the first blank line.
        if (l.rfind("-----   -------------------", 0) == 0) { in = true; continue; }
        if (in && l.empty()) break;
        if (in) rows.push_back(l);
    }
    // Four layers with two rows each: layer L has its top at index 2(L - 1) and its bottom right
    // after, so the sand's bottom is row 3.
    ASSERT_EQ(rows.size(), 8u);
    const std::string D = "    --    ", c3 = "   ";
    // Columns: cohesion, friction, qu, E50, kpy, rock mass modulus, GSI, test type and value, Ei, mi, Poisson.
    auto cells = [](const std::string& row) { return row.substr(56); };
    EXPECT_EQ(cells(rows[0]), "  500.0000" + c3 + D + c3 + D + c3 + "  default " + c3 + D + c3 + D + c3 + D + c3 + D +
                                  c3 + D + c3 + D + c3 + D + c3 + D + c3);
    EXPECT_EQ(cells(rows[3]).substr(0, 13), D + c3);                     // sand: no cohesion
    // The words "Internally" and "Computed" share the column over the layer's two rows, since the
    // modulus was left at zero at both ends.
    EXPECT_EQ(cells(rows[4]).substr(5 * 13, 13), "Internally" + c3);     // massive rock without modulus
    EXPECT_EQ(cells(rows[5]).substr(5 * 13, 13), " Computed " + c3);
    EXPECT_EQ(cells(rows[4]).substr(10 * 13, 13), "   32.0000" + c3);    // mi from the echo
    // Takes two columns at once, the name of the test and its value.
    EXPECT_EQ(cells(rows[6]).substr(7 * 13, 26), "    CPT      " + std::string("  300.0000") + c3);
    EXPECT_EQ(cells(rows[7]).substr(7 * 13, 26), "    SPT      " + std::string("   25.0000") + c3);
}

TEST_F(Echo_Soil_Test, SummaryIsLeftOutOfTheNarrowReportAndUntitledInGenericUnits) {
    Layer(Sand, 0.0, 10.0, 100.0);
    Echo_Soil_Layers();
    EXPECT_EQ(io.report().find("Summary of Input Soil Properties"), std::string::npos);

    Captured_Streams local;
    Use_Units(1);
    // Must follow Use_Units, which switches the narrow report back on.
    b_PrintNarrowReport = false;
    Layer(Sand, 0.0, 10.0, 100.0);
    iunits = 3;
    Echo_Soil_Layers();
    const std::string text = local.report();
    EXPECT_EQ(text.find("Summary of Input Soil Properties"), std::string::npos);
    // The missing title alone would also fit a report with no summary; the layer's row shows that
    // the table is still printed.
    EXPECT_NE(text.find("  1            Sand        "), std::string::npos);
}

}  // namespace
}  // namespace zolva
