// The springs at the pile tip (tip shear against tip deflection, tip moment
// against tip rotation). For the soil moduli and bending stiffness of a
// solve the pile is linear, so its tip deflection and rotation are affine in
// the two tip forces: the forces of a solve are the pair that lies on both
// curves at the tip deflection and rotation the same solve gives them, found
// over the pieces of the curves. The tip rows of the solve hold each spring
// by a stiffness (the curve's tangent where the tip stood before) and a
// constant force, which together give the forces found.
#pragma once

#include "common/model/soil_tables.h"

namespace zolva {

// Stiffness by which the tip rows hold the curve where the tip stands at the
// signed displacement d: the tangent of the curve there, kept within 0 and
// k_max; k_max where the tip rests at zero on a curve that starts with a
// force (the tip is held rigidly until that force is passed). A displacement
// within `rest` of zero is the tip at rest: a tip held at zero by the solve
// before stands there to the rounding of its deflections.
double Tip_Curve_Stiffness(const Curve_Table& xs, const Curve_Table& ys, int n, double d,
                           double k_max, double rest = 0.0);

// A tip curve as a solve takes it: the curve (xs, ys; n points) with its
// force odd in the displacement, or none (no spring: a force of zero).
struct Tip_Curve {
    const Curve_Table* xs = nullptr;
    const Curve_Table* ys = nullptr;
    int n = 0;
};

// The tip deflection y and rotation t of a solve, affine in the constant
// forces Wv (shear) and Wm (moment) that the tip rows hold beside their
// stiffnesses kV and kM: y = y0 + yV Wv + yM Wm, t = t0 + tV Wv + tM Wm. The
// tip forces are then V = kV y + Wv and M = kM t + Wm.
struct Tip_Response {
    double y0 = 0.0, yV = 0.0, yM = 0.0;
    double t0 = 0.0, tV = 0.0, tM = 0.0;
    double kV = 0.0, kM = 0.0;
};

// The constant forces Wv, Wm for which the tip shear lies on the shear curve
// at the tip deflection and the tip moment on the moment curve at the tip
// rotation. A curve that starts with a force holds the tip at zero while
// the force stays within that start, and a step of a curve holds the tip at
// the step the same way. Where several pairs lie on the curves, a pair at
// which the tip is stable (the pile's stiffness at its tip, with the slopes
// of the curves there, positive) goes first, and of those the one nearest
// the tip as it stood before (y_before, t_before; each move measured by the
// reach of its curve, the largest displacement of its points), so that the
// tip follows the branch of the curves it is on, and from rest takes the
// first pair its loading reaches. False when no pair lies on the curves: Wv
// and Wm then give the forces of the curves where the tip stood.
bool Solve_Tip_Forces(const Tip_Curve& shear, const Tip_Curve& moment, const Tip_Response& r, double y_before,
                      double t_before, double& Wv, double& Wm);

}  // namespace zolva
