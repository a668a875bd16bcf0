// Secant stiffness of the tip shear and tip moment curves.
#include "engine/tip_springs.h"

#include <cmath>

namespace zolva {

namespace {

// Value of the curve at v and the slope of the segment that gives it (0
// beyond the last point).
double curve_at(const Curve_Table& xs, const Curve_Table& ys, int n, double v, double& slope) {
    slope = 0.0;
    if (n > Max_Curve_Table_Points) n = Max_Curve_Table_Points;
    if (n <= 0) return 0.0;
    if (n == 1) return ys(1);
    for (int j = 2; j <= n; ++j) {
        if (xs(j) >= v) {
            double dx = xs(j) - xs(j - 1);
            if (dx == 0.0) return ys(j);
            slope = (ys(j) - ys(j - 1)) / dx;
            return ys(j - 1) + (ys(j) - ys(j - 1)) * (v - xs(j - 1)) / dx;
        }
    }
    return ys(n);
}

// Value of the curve (xs, ys; n points) at v >= 0: linear interpolation on
// the first point j >= 2 whose abscissa is >= v; beyond the last point the
// last value.
double Tip_Curve_Value(const Curve_Table& xs, const Curve_Table& ys, int n, double v) {
    double slope = 0.0;
    return curve_at(xs, ys, n, v, slope);
}

}  // namespace

Tip_Spring Tip_Spring_At(const Curve_Table& xs, const Curve_Table& ys, int n, double d,
                         double force, bool was_held, double k_max) {
    const double v = std::fabs(d);
    double tangent = 0.0;
    const double f = curve_at(xs, ys, n, v, tangent);
    const double f0 = Tip_Curve_Value(xs, ys, n, 0.0);
    const double sign = d < 0.0 ? -1.0 : 1.0;
    Tip_Spring s;
    if (f0 > 0.0) {
        // A curve that starts with a force holds the tip rigidly: at rest,
        // while the force of a held solve stays within that start, and when a
        // slipping tip turns back against its force. Otherwise the tip slips
        // along the curve, by the secant from the start with the start's force.
        const bool turned_back = !was_held && sign * force < 0.0;
        if (v == 0.0 || (was_held && std::fabs(force) <= f0) || turned_back) {
            s.stiffness = k_max;
            s.held = true;
            return s;
        }
        const double k = (f - f0) / v;
        if (k >= 0.0) {
            s.stiffness = k < k_max ? k : k_max;
            s.constant = sign * f0;
        } else {
            s.constant = sign * f;
        }
        return s;
    }
    double k = 0.0;
    if (v > 0.0) {
        k = f / v;
    } else {
        // At rest on a curve through the origin: the secant to its first
        // point beyond the origin, the stiffness of its first segment.
        if (n > Max_Curve_Table_Points) n = Max_Curve_Table_Points;
        for (int j = 1; j <= n; ++j) {
            if (xs(j) > 0.0) {
                k = Tip_Curve_Value(xs, ys, n, xs(j)) / xs(j);
                break;
            }
        }
    }
    if (v > 0.0 && tangent > k && tangent < k_max) {
        // A curve that stiffens: its tangent, through the curve's value at
        // the displacement (a secant would overshoot the stiffer curve ahead
        // and swing about it).
        s.stiffness = tangent;
        s.constant = sign * (f - tangent * v);
        return s;
    }
    if (k > k_max) k = k_max;
    if (k >= 0.0) {
        s.stiffness = k;
    } else {
        s.constant = sign * f;  // a force against the displacement: no stiffness to follow
    }
    return s;
}

}  // namespace zolva
