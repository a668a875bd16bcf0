// The neutral-axis search of a curve point: the depth of the neutral axis at
// which the axial force of the slices balances the axial thrust of the curve,
// at the current curvature.
#include <cmath>

#include "engine/model/run_state.h"
#include "section/slice_model.h"

namespace zolva {

namespace {

constexpr int Search_Iteration_Limit = 1000;
constexpr int Search_Failure_Code = 216;

// Neutral-axis depth of curve t by bisection, from a depth y whose force
// misses the thrust by r. The section force grows with the depth of the
// neutral axis, so the balance lies deeper when r < 0 and shallower when
// r > 0: the step away from y doubles until the force passes the thrust, and
// the bracket is then halved to the length tolerance. A thrust the section
// cannot balance at this curvature is a failed search.
void Bisect_Neutral_Axis(int t, double y, double r, double thrust, double tol) {
    constexpr int Bracket_Limit = 200;
    const double direction = r < 0.0 ? 1.0 : -1.0;
    const bool above_limit_before = b_Steel_Stress_Above_Limit;  // trial depths far off must not set it
    double step = Slice_Section_Depth > 0.0 ? Slice_Section_Depth : 1.0;
    double below = y, above = y;  // force below and above the thrust
    bool bracketed = false;
    for (int n = 1; n <= Bracket_Limit && !bracketed; ++n, step *= 2.0) {
        const double trial = y + direction * step;
        rd_Neutral_Axis_Depth = trial;
        double depth = trial;
        Compute_Axial_Thrust_Force(depth);
        if (!std::isfinite(F_Total)) break;
        if ((F_Total - thrust) * direction >= 0.0) {
            (direction > 0.0 ? above : below) = trial;
            bracketed = true;
        } else {
            (direction > 0.0 ? below : above) = trial;
        }
    }
    if (!bracketed) {
        b_Steel_Stress_Above_Limit = above_limit_before;
        i_Error_Code = Search_Failure_Code;
        return;
    }
    for (int n = 1; n <= Search_Iteration_Limit && std::fabs(above - below) > tol; ++n) {
        double mid = 0.5 * (below + above);
        rd_Neutral_Axis_Depth = mid;
        Compute_Axial_Thrust_Force(mid);
        (F_Total < thrust ? below : above) = mid;
    }
    // The slice state and flags left behind belong to the depth accepted.
    b_Steel_Stress_Above_Limit = above_limit_before;
    double depth = 0.5 * (below + above);
    rd_Neutral_Axis_Depth = depth;
    Compute_Axial_Thrust_Force(depth);
    MC_NA_Depth(i_MC_Point, t) = depth;
}

}  // namespace

void Find_Neutral_Axis(int& t) {
    const bool si = i_Units_Section == i_SI;
    const double dy = si ? 2.54e-9 : 1.0e-7;
    const double tol = si ? 2.54e-8 : 1.0e-6;
    const double thrust = MC_Thrust_List(t);
    double y = Slice_Section_Depth / 2.0;
    double best_y = y, best_r = 0.0;
    bool have_best = false;
    for (int n = 1;; ++n) {
        rd_Neutral_Axis_Depth = y;
        Compute_Axial_Thrust_Force(y);
        const double r = F_Total - thrust;
        double y_minus = y - dy, y_plus = y + dy;
        Compute_Axial_Thrust_Force(y_minus);
        const double f_minus = F_Total;
        Compute_Axial_Thrust_Force(y_plus);
        const double f_plus = F_Total;
        if (!have_best || std::fabs(best_r) > std::fabs(r)) {
            best_y = y;
            best_r = r;
            have_best = true;
        }
        const double d = (f_plus - f_minus) / (2.0 * dy);
        const double s = d == 0.0 ? 1.0e-8 : -r / d;
        const double y_next = y + s;
        // A depth that is not a number can never balance the thrust: the search has failed.
        if (n >= Search_Iteration_Limit || !std::isfinite(y_next)) {
            rd_Neutral_Axis_Depth = y_next;
            i_Error_Code = Search_Failure_Code;
            return;
        }
        if (std::fabs(s) > tol) {
            y = y_next;
            continue;
        }
        if (std::fabs(r) <= std::fabs(best_r)) {
            // A force that no longer changes with depth (every bar yielded,
            // no concrete in compression) stops the Newton steps without a
            // balance: the depth is then found by bisection.
            if (d == 0.0 && r != 0.0) {
                Bisect_Neutral_Axis(t, y, r, thrust, tol);
                return;
            }
            rd_Neutral_Axis_Depth = y_next;
            MC_NA_Depth(i_MC_Point, t) = y_next;
            return;
        }
        y = best_y;
    }
}

}  // namespace zolva
