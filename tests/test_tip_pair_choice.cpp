// The tip forces of a solve are the pair that lies on the tip curves at the
// tip displacement the same solve gives them. Where several pairs do, the
// pile takes one at which its tip is stable, and of those the one nearest
// where the tip stood before. The pile here answers a tip shear V with the
// tip deflection y = y0 - V (its stiffness at the tip is 1), and the curve
// rises to 3 at 1, drops to 0.5 at 2 and rises to 4 at 3, so that with
// y0 = 3.5 three deflections put the force on the curve: 0.875 on the first
// piece (stable: 1 + 3 > 0), 1.333 on the falling piece (1 - 2.5 < 0, not
// stable) and 2.222 on the third (1 + 3.5 > 0).
#include <gtest/gtest.h>

#include <cmath>

#include "common/model/soil_tables.h"
#include "engine/tip_springs.h"

namespace {

using namespace zolva;

struct Pair_Case {
    const char* name;
    double y_before;
    double y_expected;
};

TEST(TipPairChoice, TheStablePairNearestWhereTheTipStoodIsTaken) {
    static Curve_Table xs, ys;
    const double pts[4][2] = {{0.0, 0.0}, {1.0, 3.0}, {2.0, 0.5}, {3.0, 4.0}};
    for (int i = 0; i < 4; ++i) {
        xs(i + 1) = pts[i][0];
        ys(i + 1) = pts[i][1];
    }
    const Tip_Curve shear{&xs, &ys, 4}, no_moment{};
    Tip_Response r;
    r.y0 = 3.5;
    r.yV = -1.0;  // a tip shear V moves the tip by -V
    r.tM = -1.0;  // the rotation, answering a tip moment alone (stiffness 1)
    const Pair_Case cases[] = {
        {"from rest: the first pair loading reaches", 0.0, 0.875},
        {"from the third piece: the pair there", 2.5, 10.0 / 4.5},
        {"from beside the unstable pair: the nearest stable one", 1.3, 0.875},
        {"from above it: the nearest stable one, above", 1.6, 10.0 / 4.5},
    };
    for (const Pair_Case& c : cases) {
        SCOPED_TRACE(c.name);
        double Wv = 0.0, Wm = 0.0;
        ASSERT_TRUE(Solve_Tip_Forces(shear, no_moment, r, c.y_before, 0.0, Wv, Wm));
        const double y = r.y0 + r.yV * Wv;
        EXPECT_NEAR(y, c.y_expected, 1e-12);
        // On the curve at that deflection (linear between its points).
        double f = ys(4);
        for (int i = 1; i < 4; ++i)
            if (y <= xs(i + 1)) {
                f = ys(i) + (ys(i + 1) - ys(i)) * (y - xs(i)) / (xs(i + 1) - xs(i));
                break;
            }
        EXPECT_NEAR(Wv, f, 1e-12);
        EXPECT_NEAR(Wm, 0.0, 1e-15);
    }
}

// A curve that starts with a force holds the tip at rest while the force
// the pile asks of it stays within that start: the pair at rest carries
// what the pile asks (here y0 = 0.4 with a start of 2: the tip at 0 carries
// 0.4), whatever side the tip stood on before.
TEST(TipPairChoice, ACurveStartingWithAForceHoldsTheTipAtRest) {
    static Curve_Table xs, ys;
    xs(1) = 0.0;
    ys(1) = 2.0;
    xs(2) = 1.0;
    ys(2) = 3.0;
    const Tip_Curve shear{&xs, &ys, 2}, no_moment{};
    Tip_Response r;
    r.y0 = 0.4;
    r.yV = -1.0;
    r.tM = -1.0;
    for (double before : {-0.5, 0.0, 0.5}) {
        SCOPED_TRACE(before);
        double Wv = 0.0, Wm = 0.0;
        ASSERT_TRUE(Solve_Tip_Forces(shear, no_moment, r, before, 0.0, Wv, Wm));
        EXPECT_NEAR(r.y0 + r.yV * Wv, 0.0, 1e-15);
        EXPECT_NEAR(Wv, 0.4, 1e-15);
    }
}

}  // namespace
