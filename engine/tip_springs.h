// The springs at the pile tip (tip shear against tip deflection, tip moment
// against tip rotation) as the solver takes them: each by its secant
// stiffness at the tip displacement of the previous solve, so that the tip
// rows of the solve hold the spring and the iteration settles it on its
// curve as it settles the soil springs.
#pragma once

#include "common/model/soil_tables.h"

namespace zolva {

// A tip spring for one solve: force = stiffness x displacement + constant,
// the constant signed as the displacement of the previous solve.
struct Tip_Spring {
    double stiffness = 0.0;
    double constant = 0.0;
    bool held = false;  // the tip held rigidly by a curve that starts with a force
};

// The spring of the curve at the signed displacement d and the force of the
// previous solve, at most k_max stiff. A curve through the origin gives its
// secant there (at zero displacement the stiffness of its first segment), or
// its tangent through its value where the curve stiffens; a force against
// the displacement acts as that force, with no stiffness. A curve that starts
// with a force holds the tip rigidly (k_max): at rest, while the force of a
// held solve (was_held) stays within that start, and when a slipping tip
// turns back against its force; otherwise it gives its secant from the start
// with the start's force.
Tip_Spring Tip_Spring_At(const Curve_Table& xs, const Curve_Table& ys, int n, double d,
                         double force, bool was_held, double k_max);

}  // namespace zolva
