// Bar and strand layouts: positions checked by hand geometry (a circle of
// bar centres cover + db/2 inside the face, a rectangle's rim walked row by
// row, strands on the four sides of a square), the runtime errors 39 to 44
// with their report texts, and no position ever stored past the 300-entry
// tables. Also the axial thrust list built from the run's loads.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "common/model/load_tables.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/output.h"
#include "section/bar_layouts.h"
#include "section/thrust_list.h"
#include "test_support.h"

namespace zolva {
namespace {

// Catches what a layout writes to the report.
struct Report_Catcher {
    // The member initializer opens the temporary file before the constructor body runs, so the
    // stream is there to attach.
    std::FILE* f = std::tmpfile();
    Report_Catcher() {
        Out_Attach(Report_Stream, f, '.');
        i_Error_Code = 0;
    }
    // The stream is detached while the file is read and attached again afterwards, so a test can
    // call this and then let another layout write to the same catcher.
    std::string Text() {
        Out_Detach(Report_Stream);
        std::string t = zolva_test::Read_Temp_File(f);
        Out_Attach(Report_Stream, f, '.');
        return t;
    }
    // Detaching comes before the close, so that Report_Stream does not keep a closed file. Zeroing
    // the error code keeps a test's expected error from showing up in the next test.
    ~Report_Catcher() {
        Out_Detach(Report_Stream);
        std::fclose(f);
        i_Error_Code = 0;
    }
};

using Points = std::vector<std::pair<double, double>>;

// The tables count from 1 and the expected list from 0. Only as many entries as the list holds are
// compared, so a short list checks the start of a longer layout and says nothing of the bars after
// it.
void Expect_Positions(const Bar_Positions& x, const Bar_Positions& y, const Points& expected, double tol = 1e-9) {
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const int k = int(i) + 1;
        EXPECT_NEAR(x(k), expected[i].first, tol) << "bar " << k;
        EXPECT_NEAR(y(k), expected[i].second, tol) << "bar " << k;
    }
}

// Shared by the layout tests, so values stay from one test to the next. A test that needs to know
// whether an entry was written puts a marker in it first.
Bar_Positions X, Y;

// ---- Circle -------------------------------------------------------------------------------

TEST(LayoutCircle, EightSingleBarsInA36InchCircle) {
    Report_Catcher rep;
    double d = 36, cover = 3, db = 1;
    int nb = 8, p = 1;
    bool ok = false;
    Layout_Bars_In_Circle(X, Y, d, cover, db, nb, p, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(i_Error_Code, 0);
    const double r = 14.5;  // (36 - 1)/2 - 3
    EXPECT_NEAR(X(1), 14.5, 1e-12);
    EXPECT_NEAR(Y(1), 0.0, 1e-12);
    // Bar 2 is one eighth of a turn from bar 1: 14.5 x cos 45 degrees = 10.253, and the sine is
    // the same. The loop below repeats this for the whole circle, bar j lying at (j - 1) x 45
    // degrees.
    EXPECT_NEAR(X(2), 10.253048327204938, 1e-9);
    EXPECT_NEAR(Y(2), 10.253048327204938, 1e-9);
    for (int j = 1; j <= 8; ++j) {
        const double theta = (j - 1) * 6.283185307179586 / 8;
        EXPECT_NEAR(X(j), r * std::cos(theta), 1e-12);
        EXPECT_NEAR(Y(j), r * std::sin(theta), 1e-12);
    }
    // The entry after the last bar must read 0, so a reader of the table finds no leftover bar
    // there.
    EXPECT_EQ(X(9), 0.0);
    EXPECT_EQ(rep.Text(), "");
}

TEST(LayoutCircle, BundlesSitSideBySideOnTheCircle) {
    Report_Catcher rep;
    double d = 36, cover = 3, db = 1;
    int nb = 6, p = 2;
    bool ok = false;
    Layout_Bars_In_Circle(X, Y, d, cover, db, nb, p, ok);
    ASSERT_TRUE(ok);
    const double r = 14.5;
    for (int j = 1; j <= 6; ++j) {
        // Bundles are stored one after another, bundle j of two bars in entries 2j - 1 and 2j;
        // bundle 3 is bars 5 and 6.
        const int a = 2 * j - 1, b = 2 * j;
        EXPECT_NEAR(std::hypot(X(a), Y(a)), r, 1e-12);
        EXPECT_NEAR(std::hypot(X(b), Y(b)), r, 1e-12);
        // The two centres lie an arc of db apart, so the angle between them is db / R.
        const double angle = std::atan2(X(a) * Y(b) - Y(a) * X(b), X(a) * X(b) + Y(a) * Y(b));
        // The angle comes from the cross product over the dot product, so it has a sign: the
        // second bar must lie counter-clockwise of the first. Here it is 1 / 14.5 = 0.069 rad, and
        // the straight distance between the centres is slightly less than db.
        EXPECT_NEAR(angle * r, db, 1e-12);
    }

    // In a bundle of three the first two bars stay on the circle and the third nests between them
    // on the inside, db x sqrt(3) / 2 = 0.866 nearer the centre, at a radius of 13.634. Bundle j
    // fills entries 3j - 2 to 3j.
    int p3 = 3;
    Layout_Bars_In_Circle(X, Y, d, cover, db, nb, p3, ok);
    ASSERT_TRUE(ok);
    for (int j = 1; j <= 6; ++j) {
        const double theta = (j - 1) * 6.283185307179586 / 6;
        EXPECT_NEAR(std::hypot(X(3 * j - 2), Y(3 * j - 2)), r, 1e-12);
        EXPECT_NEAR(std::hypot(X(3 * j - 1), Y(3 * j - 1)), r, 1e-12);
        // Apex toward the centre, on the bundle's centre line.
        EXPECT_NEAR(X(3 * j), (r - db * std::sqrt(3.0) / 2) * std::cos(theta), 1e-12);
        EXPECT_NEAR(Y(3 * j), (r - db * std::sqrt(3.0) / 2) * std::sin(theta), 1e-12);
    }
    EXPECT_EQ(i_Error_Code, 0);
}

// A lone bundle of one or two bars is centred on the section instead of being put on the circle: a
// single bar at the origin, a pair at half a diameter to either side. Three bars do not follow
// this exception.
TEST(LayoutCircle, OneBundle) {
    Report_Catcher rep;
    double d = 36, cover = 3, db = 1;
    int nb = 1, p = 1;
    bool ok = false;
    Layout_Bars_In_Circle(X, Y, d, cover, db, nb, p, ok);
    Expect_Positions(X, Y, {{0, 0}});
    p = 2;
    Layout_Bars_In_Circle(X, Y, d, cover, db, nb, p, ok);
    Expect_Positions(X, Y, {{-0.5, 0}, {0.5, 0}});
    p = 3;  // one bundle of three is laid like any other bundle, at angle 0
    Layout_Bars_In_Circle(X, Y, d, cover, db, nb, p, ok);
    EXPECT_NEAR(X(3), 14.5 - std::sqrt(3.0) / 2, 1e-12);
    EXPECT_NEAR(Y(3), 0.0, 1e-12);
    EXPECT_TRUE(ok);
}

// The code is 200 plus the error number in the heading. The flag ok is a separate expectation,
// because errors 41 and 44 are reported while the layout still goes through, whereas the others
// refuse it.
struct Circle_Error_Case {
    double d, cover, db;
    int nb, p;
    int code;
    bool ok;
    const char* heading;
    const char* problem;
};

TEST(LayoutCircle, RuntimeErrors) {
    // The limits themselves count as errors: a diameter, a cover or a bundle count of 0 is
    // reported. The rows with diameters of 0 and -5 use bars of 0 and -6, no wider than the
    // section, so that error 39 does not apply and error 40 is the one tested.
    const Circle_Error_Case cases[] = {
        {36, 3, 37, 8, 1, 239, false, "**** Runtime Error No. 39 ****",
         "Problem:  Input value for rebar diameter is greater than pile diameter."},
        {0, 3, 0, 8, 1, 240, false, "**** Runtime Error No. 40 ****", "Problem:  Input pile diameter is less than zero."},
        {-5, 3, -6, 8, 1, 240, false, "**** Runtime Error No. 40 ****", "Problem:  Input pile diameter is less than zero."},
        {36, 0, 1, 8, 1, 241, true, "**** Runtime Error No. 41 ****", "Problem:  Clear cover over rebar is less than zero."},
        {36, 3, 1, 301, 1, 242, false, "**** Runtime Error No. 42 ****",
         "Problem:  Number of bar bundles is less than zero or greater than 300."},
        {36, 3, 1, 0, 1, 242, false, "**** Runtime Error No. 42 ****",
         "Problem:  Number of bar bundles is less than zero or greater than 300."},
        {36, 3, 1, 8, 4, 243, false, "**** Runtime Error No. 43 ****",
         "Problem:  Number of bars per bundle is less than zero or greater than 3."},
        // A bar as wide as the circle passes error 39; the circle of centres is then -cover.
        {36, 3, 36, 8, 1, 244, true, "**** RUNTIME ERROR NO. 44 ****",
         "Problem:  Computed diameter of rebar circle is less than or equal to zero."},
    };
    for (const auto& c : cases) {
        Report_Catcher rep;
        // The arguments are copied to variables of the test because the layout can change them, as
        // it does with a very large bar diameter.
        double d = c.d, cover = c.cover, db = c.db;
        int nb = c.nb, p = c.p;
        // Starting from the opposite of the expected value proves that the layout sets the flag
        // itself.
        bool ok = !c.ok;
        // A marker no layout of these cases would produce, to tell an untouched table from one
        // that was cleared or filled.
        X(1) = 123.0;
        Layout_Bars_In_Circle(X, Y, d, cover, db, nb, p, ok);
        EXPECT_EQ(i_Error_Code, c.code) << c.heading;
        EXPECT_EQ(ok, c.ok) << c.heading;
        const std::string text = rep.Text();
        // The wording of the solution differs by error: 39 and 40 say "the pile geometry data", 41
        // to 44 leave out "the".
        const std::string solution = c.code <= 240 ? "Solution: Correct the pile geometry data.\n"
                                                   : "Solution: Correct pile geometry data.\n";
        EXPECT_NE(text.find(std::string(c.heading) + "\n\n" + c.problem + "\n" + solution + "\n"), std::string::npos)
            << text;
        if (!c.ok) {
            EXPECT_EQ(X(1), 123.0) << "positions untouched after error " << c.code;
        }
    }
}

// The radius is (36 - 36) / 2 - 0 = 0, so errors 41 and 44 both apply. Both are written to the
// report in that order, but the error code holds one value and the later error replaces the
// earlier.
TEST(LayoutCircle, SeveralErrorsKeepTheLastAndLayOutAnyway) {
    Report_Catcher rep;
    double d = 36, cover = 0, db = 36;  // no cover, and a circle of bar centres of radius 0
    int nb = 8, p = 1;
    bool ok = false;
    Layout_Bars_In_Circle(X, Y, d, cover, db, nb, p, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(i_Error_Code, 244);
    const std::string text = rep.Text();
    EXPECT_LT(text.find("No. 41"), text.find("NO. 44"));
}

// A count of bundles or of bars per bundle outside its range stops either
// layout where its error (42 or 43) is written, after the cover's error 41:
// no bar is placed, the positions stay as they were, and a count of two
// thousand million costs nothing.
TEST(LayoutCircle, CountsOutOfRangeStopTheLayoutAtTheirError) {
    // With both counts out of range, as in -8 bundles of 0 bars, the bundle count is judged first
    // and error 43 is not reached. The smallest int is written as -2147483647 - 1 because
    // 2147483648 does not fit an int before the minus sign is applied.
    struct Case {
        int nb, p, code;
        const char* later;  // an error not reached
    } cases[] = {
        {2147483647, 1, 242, "No. 43"}, {0, 1, 242, "No. 43"},     {-8, 0, 242, "No. 43"},
        {301, 1, 242, "No. 43"},        {8, 0, 243, "NO. 44"},     {2147483647, -2147483647 - 1, 242, "No. 43"},
        {8, 4, 243, "NO. 44"},
    };
    for (const Case& c : cases) {
        for (bool rectangle : {false, true}) {
            SCOPED_TRACE(std::to_string(c.nb) + " bundles of " + std::to_string(c.p) + (rectangle ? " (rectangle)" : ""));
            Report_Catcher rep;
            // The cover of 0 raises error 41 before the counts are looked at, and the 36 in bar
            // leaves a half-width of 0 that would raise error 44 after them. The report therefore
            // shows on both sides where the layout stopped.
            double d = 36, w = 24, cover = 0, db = 36;
            int nb = c.nb, p = c.p, nx = 2147483647, ny = 2147483647;
            bool ok = true;
            X.fill(7.0);
            if (rectangle) {
                // At a width of 24 the 36 in bar would be wider than the section and the layout
                // would stop at error 39, before the counts.
                w = 36;
                Layout_Bars_In_Rectangle(X, Y, w, d, cover, db, nb, nx, ny, p, ok);
            } else {
                Layout_Bars_In_Circle(X, Y, d, cover, db, nb, p, ok);
            }
            EXPECT_FALSE(ok);
            EXPECT_EQ(i_Error_Code, c.code);
            const std::string text = rep.Text();
            EXPECT_NE(text.find("No. 41"), std::string::npos) << text;
            EXPECT_EQ(text.find(c.later), std::string::npos) << text;
            // The first and last entries of the table still hold the fill value, so the refused
            // layout has neither placed bars nor cleared the table.
            EXPECT_EQ(X(1), 7.0);
            EXPECT_EQ(X(300), 7.0);
        }
    }
}

// The bar is narrower than the 200 in section, so error 39 does not apply. The layout sets db to 0
// through the reference and then computes with it: with 150 kept, the radius would be 50 / 2 - 3 =
// 22 instead of 97.
TEST(LayoutCircle, HugeBarDiameterIsTakenAsZeroInTheCallersVariable) {
    Report_Catcher rep;
    double d = 200, cover = 3, db = 150;
    int nb = 4, p = 1;
    bool ok = false;
    Layout_Bars_In_Circle(X, Y, d, cover, db, nb, p, ok);
    EXPECT_EQ(db, 0.0);
    EXPECT_NEAR(X(1), 97.0, 1e-12);  // 200/2 - 3
}

TEST(LayoutCircle, NeverStoresPastTheTable) {
    Report_Catcher rep;
    double d = 36, cover = 3, db = 0.1;
    // The range check is on bundles, and 300 is its last accepted value. More bars than the table
    // holds are no error: the layout reports success although 900 do not fit.
    int nb = 300, p = 3;  // 900 bars asked for
    bool ok = false;
    Layout_Bars_In_Circle(X, Y, d, cover, db, nb, p, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(i_Error_Code, 0);
    // One bundle more is refused, even at one bar each.
    nb = 301;
    p = 1;
    Layout_Bars_In_Circle(X, Y, d, cover, db, nb, p, ok);
    EXPECT_EQ(i_Error_Code, 242);
}

// ---- Rectangle ----------------------------------------------------------------------------

TEST(LayoutRectangle, TenRimPointsOfA24By36Section) {
    Report_Catcher rep;
    // The half-width to the bar centres is (24 - 1) / 2 - 2 = 9.5 and the half-depth (36 - 1) / 2
    // - 2 = 15.5. Four rows lie 31 / 3 apart; the bottom and top rows hold three bars and the two
    // inner rows only their ends, 3 + 2 + 2 + 3 = 10.
    double w = 24, dp = 36, cover = 2, db = 1;
    int nb = 10, nx = 3, ny = 4, p = 1;
    bool ok = false;
    Layout_Bars_In_Rectangle(X, Y, w, dp, cover, db, nb, nx, ny, p, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(i_Error_Code, 0);
    const double a = 9.5, b = 15.5;
    Expect_Positions(X, Y,
                     {{-a, -b}, {0, -b}, {a, -b}, {-a, -b / 3}, {a, -b / 3}, {-a, b / 3}, {a, b / 3}, {-a, b}, {0, b}, {a, b}});
    // With the suite run in order, earlier tests have filled this entry, so a 0 here shows that
    // the layout clears what lies past its last bar.
    EXPECT_EQ(X(11), 0.0);
}

// With one bar on a side the step 2a / (nx - 1) would divide by zero, so this size needs its own
// rule: the bar goes to the centre. The 2 by 3 grid shows a middle row at height 0 holding its two
// ends.
TEST(LayoutRectangle, SmallGrids) {
    Report_Catcher rep;
    double w = 24, dp = 36, cover = 2, db = 1;
    int nb = 1, nx = 1, ny = 1, p = 1;
    bool ok = false;
    Layout_Bars_In_Rectangle(X, Y, w, dp, cover, db, nb, nx, ny, p, ok);
    Expect_Positions(X, Y, {{0, 0}});
    nb = 6, nx = 2, ny = 3;
    Layout_Bars_In_Rectangle(X, Y, w, dp, cover, db, nb, nx, ny, p, ok);
    Expect_Positions(X, Y, {{-9.5, -15.5}, {9.5, -15.5}, {-9.5, 0}, {9.5, 0}, {-9.5, 15.5}, {9.5, 15.5}});
}

TEST(LayoutRectangle, BundlesOfTwoAndThreeKeepTheCover) {
    Report_Catcher rep;
    // The grid of bundle points is drawn in from the single-bar grid to make room for the bundle.
    // Each pair then lies half a diameter to either side of its point, so the point at -8.5 gives
    // bars at -9.0 and -8.0.
    double w = 24, dp = 36, cover = 2, db = 1;
    int nb = 4, nx = 2, ny = 2, p = 2;
    bool ok = false;
    Layout_Bars_In_Rectangle(X, Y, w, dp, cover, db, nb, nx, ny, p, ok);
    // Grid half-width a - db = 8.5; the outer bar of each pair lies at 9.5, cover + db/2 inside the face.
    Expect_Positions(X, Y, {{-9.0, -15.5}, {-8.0, -15.5}, {8.0, -15.5}, {9.0, -15.5}, {-9.0, 15.5}, {-8.0, 15.5}});
    p = 3;
    Layout_Bars_In_Rectangle(X, Y, w, dp, cover, db, nb, nx, ny, p, ok);
    const double s3 = std::sqrt(3.0);
    // The grid's half-depth for triangles is 15.5 - 1.155 = 14.345. In a triangle of side 1 the
    // base lies sqrt(3) / 6 = 0.289 below the centroid and the apex 0.577 above it, which puts the
    // lowest bars at -14.634 and their apex at -13.768.
    const double b3 = 15.5 - 2 * s3 / 3;
    // Bottom-left triangle: side db, centred on the point (-8.5, -b3), apex up.
    Expect_Positions(X, Y, {{-9.0, -b3 - s3 / 6}, {-8.0, -b3 - s3 / 6}, {-8.5, -b3 + s3 / 3}});
    EXPECT_NEAR(std::hypot(X(1) - X(3), Y(1) - Y(3)), db, 1e-12);
    // The top triangle's apex keeps the cover: b3 + sqrt(3)/3 = 15.5 - sqrt(3)/3.
    EXPECT_NEAR(Y(12), b3 + s3 / 3, 1e-12);
}

TEST(LayoutRectangle, RuntimeErrors) {
    // Width and depth are judged separately, and the rows are chosen to fail on one alone. A 22 in
    // bar fits the width of 24 but not the depth of 20. A cover of 12 leaves 11.5 - 12 = -0.5
    // across and 5.5 in depth; in the last row it is 9.5 across and -0.5 in depth.
    struct Case {
        double w, dp, cover, db;
        int code;
        bool ok;
        const char* problem;
    } cases[] = {
        {24, 36, 2, 25, 239, false, "Problem:  Input value for rebar diameter is greater than pile width."},
        {24, 20, 2, 22, 239, false, "Problem:  Input value for rebar diameter is greater than pile depth."},
        {0, 36, 2, 0, 240, false, "Problem:  Input pile width is less than zero."},
        {24, 0, 2, 0, 240, false, "Problem:  Input pile depth is less than zero."},
        {24, 36, 12, 1, 244, true, "Problem:  Computed width of rebar layout is less than or equal to zero."},
        {40, 20, 10, 1, 244, true, "Problem:  Computed depth of rebar layout is less than or equal to zero."},
    };
    for (const auto& c : cases) {
        Report_Catcher rep;
        double w = c.w, dp = c.dp, cover = c.cover, db = c.db;
        int nb = 10, nx = 3, ny = 4, p = 1;
        bool ok = !c.ok;
        Layout_Bars_In_Rectangle(X, Y, w, dp, cover, db, nb, nx, ny, p, ok);
        EXPECT_EQ(i_Error_Code, c.code) << c.problem;
        EXPECT_EQ(ok, c.ok) << c.problem;
        EXPECT_NE(rep.Text().find(c.problem), std::string::npos) << c.problem;
    }
}

TEST(LayoutRectangle, NeverStoresPastTheTable) {
    Report_Catcher rep;
    double w = 200, dp = 36, cover = 2, db = 0.5;
    // With two rows there are no inner rows, so the rim has 2 x 200 points and asks for 1,200
    // bars. The bundle count of 300 stays within its range, so no error stops the walk before the
    // table is full.
    int nb = 300, nx = 200, ny = 2, p = 3;  // 400 rim points of 3 bars
    bool ok = false;
    Layout_Bars_In_Rectangle(X, Y, w, dp, cover, db, nb, nx, ny, p, ok);
    EXPECT_TRUE(ok);
}

// Side counts far past the table lay out the first 300 bars of the rim walk
// and stop: the rim is walked, not the grid, and the walk ends with the table.
TEST(LayoutRectangle, HugeSideCountsStopWithTheTable) {
    Report_Catcher rep;
    double w = 24, dp = 36, cover = 2, db = 1;
    // The number of bars laid follows the side counts, not nb: four bundles are given and 300
    // entries are filled. The product of these side counts does not fit an int.
    int nb = 4, nx = 2147483647, ny = 2147483647, p = 1;
    bool ok = false;
    Layout_Bars_In_Rectangle(X, Y, w, dp, cover, db, nb, nx, ny, p, ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(i_Error_Code, 0);
    // The bottom row from its left corner, in steps of 2a / (nx - 1).
    EXPECT_EQ(X(1), -9.5);
    EXPECT_EQ(Y(1), -15.5);
    // One step is 19 / 2147483646, about 9e-9 in, so bar 300 is only some 2.6e-6 in from the
    // corner. The tolerance of 1e-12 is far below one step and would catch a bar that is off by
    // one.
    EXPECT_NEAR(X(300), -9.5 + 299 * 19.0 / 2147483646.0, 1e-12);
    EXPECT_EQ(Y(300), -15.5);
    nx = 3;  // the inner rows hold only their two ends
    Layout_Bars_In_Rectangle(X, Y, w, dp, cover, db, nb, nx, ny, p, ok);
    Expect_Positions(X, Y, {{-9.5, -15.5}, {0, -15.5}, {9.5, -15.5}, {-9.5, -15.5 + 31.0 / 2147483646.0},
                            {9.5, -15.5 + 31.0 / 2147483646.0}});
    // After the three bars of the bottom row, each inner row takes two entries, row k the entries
    // 2k + 2 and 2k + 3. Entry 300 is thus the left end of row 149.
    EXPECT_NEAR(Y(300), -15.5 + 149 * 31.0 / 2147483646.0, 1e-12);
}

// ---- Strands on a square ----------------------------------------------------------------------

Points Strands(int n, int pattern) {
    double w = 14, cover = 2, ds = 0.5;
    bool ok = false;
    // A strand that the layout fails to place would show as -99, far outside the 14 in square,
    // rather than as a plausible 0 or a value of the previous call.
    X.fill(-99);
    Y.fill(-99);
    if (pattern == 1) Autoposition_Strands_Square(X, Y, w, cover, ds, n, ok);
    else Autoposition_Strands_Square_2(X, Y, w, cover, ds, n, ok);
    EXPECT_TRUE(ok);
    Points p;
    // The loop ends with the table as well as with n, so a large count is not read past the last
    // entry.
    for (int i = 1; i <= n && i <= Max_Bars; ++i) p.push_back({X(i), Y(i)});
    return p;
}

void Expect_Points(const Points& got, const Points& expected) {
    // The assertion returns from this helper when the sizes differ, which keeps the loop from
    // indexing past the shorter list.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].first, expected[i].first, 1e-12) << "strand " << i + 1;
        EXPECT_NEAR(got[i].second, expected[i].second, 1e-12) << "strand " << i + 1;
    }
}

TEST(LayoutStrands, CornersAndCentre) {
    // The corners are numbered counter-clockwise from the bottom left. An odd strand goes to the
    // centre, so 5 is the layout of 4 with one added.
    const double a = 4.75;  // (14 - 0.5)/2 - 2
    for (int pattern : {1, 2}) {
        Expect_Points(Strands(4, pattern), {{-a, -a}, {a, -a}, {a, a}, {-a, a}});
        Expect_Points(Strands(5, pattern), {{-a, -a}, {a, -a}, {a, a}, {-a, a}, {0, 0}});
        Expect_Points(Strands(1, pattern), {{0, 0}});
        // Two strands on opposite corners, a third at the centre, in both patterns.
        Expect_Points(Strands(3, pattern), {{-a, -a}, {a, a}, {0, 0}});
    }
}

TEST(LayoutStrands, TwelveAndTenStrands) {
    // Strands beyond the four corners are spread over the sides, and the numbering walks the rim
    // counter-clockwise. With 12, each side gets two at thirds of its length, t = 1.583. With 10,
    // six are left for four sides: pattern 1 puts two on the bottom and top and one on the right
    // and left, pattern 2 the reverse.
    const double a = 4.75, t = a / 3;
    Expect_Points(Strands(12, 1), {{-a, -a}, {-t, -a}, {t, -a}, {a, -a}, {a, -t}, {a, t},
                                   {a, a}, {t, a}, {-t, a}, {-a, a}, {-a, t}, {-a, -t}});
    Expect_Points(Strands(10, 1), {{-a, -a}, {-t, -a}, {t, -a}, {a, -a}, {a, 0},
                                   {a, a}, {t, a}, {-t, a}, {-a, a}, {-a, 0}});
    Expect_Points(Strands(10, 2), {{-a, -a}, {0, -a}, {a, -a}, {a, -t}, {a, t},
                                   {a, a}, {0, a}, {-a, a}, {-a, t}, {-a, -t}});
}

TEST(LayoutStrands, NeverStoresPastTheTable) {
    double w = 60, cover = 2, ds = 0.5;
    // More strands than entries is no error in either pattern: the flag still comes back true.
    int n = 401;
    bool ok = false;
    Autoposition_Strands_Square(X, Y, w, cover, ds, n, ok);
    EXPECT_TRUE(ok);
    Autoposition_Strands_Square_2(X, Y, w, cover, ds, n, ok);
    EXPECT_TRUE(ok);
}

// ---- Axial thrust list --------------------------------------------------------------------------

struct Thrust_Run {
    Thrust_Run(int units) {
        iunits = units;
        i_Analysis_Type = 3;
        i_Axial_Thrust_Input_Mode = 0;
        b_ComputeInteraction = false;
        b_UseLRFD = false;
        b_ComputePushover = false;
        b_ComputePileBuckling = false;
        i_Number_of_Sections = 1;
        i_Number_of_Load_Cases = 0;
        // The -1 marks a list that was never built, as against a built list that is empty, whose
        // count is 0. It also shows whether the builder clears the entries after the last thrust.
        MEI_Thrust_List.fill(-1);
        i_Num_MEI_Thrusts = -1;
    }
    // Returns the shared run state to an idle one. The LRFD and interaction flags are not among
    // the values reset here, so a test that sets them must clear them itself.
    ~Thrust_Run() {
        iunits = 0;
        i_Number_of_Sections = 0;
        i_Number_of_Load_Cases = 0;
        b_ComputePushover = b_ComputePileBuckling = false;
    }
    void Cases(std::vector<double> loads) {
        i_Number_of_Load_Cases = int(loads.size());
        for (std::size_t i = 0; i < loads.size(); ++i) Load_Axial_Force(int(i) + 1) = loads[i];
    }
    // For a list that was not built the count is -1, the loop does not run and the result is
    // empty.
    std::vector<double> List() const {
        std::vector<double> v;
        for (int i = 1; i <= i_Num_MEI_Thrusts; ++i) v.push_back(MEI_Thrust_List(i));
        return v;
    }
};

TEST(ThrustList, LoadCasesInKipsSortedAndDistinct) {
    Thrust_Run run(1);
    // In US units the loads are given in pounds and listed in kips: 50000 becomes 50. The repeated
    // thrust is listed once, so four cases give three entries, and the rest of the table reads 0.
    run.Cases({50000, 0, 50000, 20000});
    Build_Axial_Thrust_List();
    EXPECT_EQ(run.List(), (std::vector<double>{0, 20, 50}));
    EXPECT_EQ(MEI_Thrust_List(4), 0.0);
    EXPECT_EQ(MEI_Thrust_List(100), 0.0);
}

TEST(ThrustList, NothingToList) {
    Thrust_Run run(1);
    Build_Axial_Thrust_List();
    EXPECT_EQ(i_Num_MEI_Thrusts, 0);
    EXPECT_EQ(MEI_Thrust_List(1), 0.0);
}

TEST(ThrustList, PushoverAndBucklingInSI) {
    // In SI units the loads are listed as given, without the division by 1000. The order is by
    // signed value, so the tension of -50 comes first.
    Thrust_Run run(2);
    run.Cases({300, -50, 20});
    b_ComputePushover = true;
    rd_Pushover_Axial_Thrust = 100;
    Build_Axial_Thrust_List();
    EXPECT_EQ(run.List(), (std::vector<double>{-50, 20, 100, 300}));

    b_ComputePushover = false;
    run.Cases({50, 150});
    b_ComputePileBuckling = true;
    // Five loads from 0 to 400 include both ends, so the step is 400 / 4 = 100. Merged with the
    // cases 50 and 150 they give seven thrusts; the third load of the earlier call is outside the
    // case count now.
    i_Num_Buckling_Steps = 5;
    rd_Buckling_Min_Load = 0;
    rd_Buckling_Max_Load = 400;
    Build_Axial_Thrust_List();
    EXPECT_EQ(run.List(), (std::vector<double>{0, 50, 100, 150, 200, 300, 400}));
}

// The list holds every thrust of a run of 100 load cases, a pushover and 101
// buckling trials; a ramp of more trials than the analysis takes is cut to
// the room left.
TEST(ThrustList, BucklingRampIsCutToTheRoomLeft) {
    Thrust_Run run(2);
    std::vector<double> loads;
    // The case loads are negative so that none coincides with a load of the ramp, which starts at
    // 0; a coincidence would be merged and leave more room.
    for (int i = 1; i <= 100; ++i) loads.push_back(-i);
    run.Cases(loads);
    b_ComputePushover = true;
    rd_Pushover_Axial_Thrust = -1000;
    b_ComputePileBuckling = true;
    i_Num_Buckling_Steps = 150;  // 150 loads due, room for 102
    rd_Buckling_Min_Load = 0;
    rd_Buckling_Max_Load = 149;
    Build_Axial_Thrust_List();
    // The 100 cases and the pushover take 101 entries, and the ramp in steps of 1 adds 0 to 101.
    // The cut drops the high end of the ramp and keeps its spacing: entry 102 is 0 and the last
    // entry is 101.
    ASSERT_EQ(i_Num_MEI_Thrusts, Max_Thrusts);
    EXPECT_EQ(MEI_Thrust_List(1), -1000.0);
    EXPECT_EQ(MEI_Thrust_List(2), -100.0);
    EXPECT_EQ(MEI_Thrust_List(102), 0.0);
    EXPECT_EQ(MEI_Thrust_List(Max_Thrusts), 101.0);

    i_Num_Buckling_Steps = 101;  // every trial of the longest ramp the analysis takes
    rd_Buckling_Max_Load = 100;
    Build_Axial_Thrust_List();
    ASSERT_EQ(i_Num_MEI_Thrusts, 202);  // the stiffness cases would take load case 1's thrust
    EXPECT_EQ(MEI_Thrust_List(202), 100.0);
}

TEST(ThrustList, MoreLoadCasesThanTheListHolds) {
    Thrust_Run run(2);
    std::vector<double> loads;
    for (int i = 1; i <= 150; ++i) loads.push_back(i);
    run.Cases(loads);
    b_ComputePushover = true;
    rd_Pushover_Axial_Thrust = 1000;
    Build_Axial_Thrust_List();
    ASSERT_EQ(i_Num_MEI_Thrusts, 101);  // the load-case tables hold 100 cases; the pushover thrust after them
    EXPECT_EQ(MEI_Thrust_List(100), 100.0);
    EXPECT_EQ(MEI_Thrust_List(101), 1000.0);
}

TEST(ThrustList, BendingOnlyRunsKeepFractions) {
    Thrust_Run run(1);
    i_Analysis_Type = 2;
    i_Axial_Thrust_Input_Mode = 0;
    run.Cases({0.5, 0.1});
    Build_Axial_Thrust_List();
    EXPECT_EQ(run.List(), (std::vector<double>{0.1, 0.5}));
    // In a bending-only run the input mode decides the unit: mode 0 keeps the values as given,
    // mode 2 divides by 1000 in US units. The expected values are written as the same division
    // because the comparison is exact.
    i_Axial_Thrust_Input_Mode = 2;  // forces in pounds
    Build_Axial_Thrust_List();
    EXPECT_EQ(run.List(), (std::vector<double>{0.1 / 1000.0, 0.5 / 1000.0}));
}

TEST(ThrustList, NotBuiltForLRFDInteractionOrNoSection) {
    for (int which = 0; which < 3; ++which) {
        // A fresh run for each condition puts the -1 markers back and clears the flags, so each of
        // the three is tested alone. The markers must survive: the builder leaves before it
        // touches the count or the table.
        Thrust_Run run(1);
        run.Cases({1000});
        if (which == 0) b_UseLRFD = true;
        if (which == 1) b_ComputeInteraction = true;
        if (which == 2) i_Number_of_Sections = 0;
        Build_Axial_Thrust_List();
        EXPECT_EQ(i_Num_MEI_Thrusts, -1) << which;
        EXPECT_EQ(MEI_Thrust_List(1), -1.0) << which;
        // Cleared by hand, since the destructor of the run does not reset these two flags and
        // later tests would inherit them.
        b_UseLRFD = b_ComputeInteraction = false;
    }
}

}  // namespace
}  // namespace zolva
