// The branch of a moment-curvature curve: where several neutral-axis depths
// balance the thrust at a curvature, the point takes the one nearest the
// previous point's depth.
#include <cmath>

#include "engine/model/run_state.h"
#include "section/balance_search.h"
#include "section/slice_model.h"

namespace zolva {

namespace {

// The strain the end test of a curve compares with its limit, at depth c of
// point i: the larger face strain in magnitude for a steel section, the
// compression-face strain (with the prestrain of the concrete) otherwise.
double End_Test_Strain(int i, int t, double c) {
    const double phi = MC_Curvature(i, t);
    if (i_Section_Material == i_Material_Steel)
        return std::fmax(std::fabs(phi * c), std::fabs(phi * (c - Slice_Section_Depth)));
    return phi * c + rd_Conc_Prestrain;
}

// One side of the scan around the previous point's depth: the last trial
// offset reached and the residual there.
struct Scan_Side {
    double direction, offset, residual;
    bool open;
};

}  // namespace

void Follow_Curve_Branch(int t, double strain_limit) {
    const int i = i_MC_Point;
    if (i < 2) return;
    const double found = MC_NA_Depth(i, t);
    if (!(End_Test_Strain(i, t, found) >= strain_limit)) return;
    const double previous = MC_NA_Depth(i - 1, t);
    const double tol = Search_Length_Tolerance();
    const double reach = std::fabs(found - previous) - tol;  // a depth nearer than the search's
    if (!(reach > 0.0) || !std::isfinite(previous)) return;

    const double thrust = MC_Thrust_List(t);
    const double force_tol = Balance_Force_Tolerance(thrust);
    const bool above_limit_before = b_Steel_Stress_Above_Limit;  // trial depths must not set it
    // Trial depths move away from the previous depth on both sides at once,
    // by steps that double from the length tolerance up to a thousandth of
    // the section depth (a tenth of a slice), so that a balance and the jump
    // of a slice crushing beside it are told apart; every crossing of the
    // thrust between two trial depths is halved. The nearest balance wins.
    const double step_cap = (Slice_Section_Depth > 0.0 ? Slice_Section_Depth : 1.0) / 1000.0;
    const double r0 = Residual_At(previous, thrust);
    bool balanced = std::isfinite(r0) && std::fabs(r0) <= force_tol;
    double best = previous;
    Scan_Side sides[2] = {{1.0, 0.0, r0, std::isfinite(r0)}, {-1.0, 0.0, r0, std::isfinite(r0)}};
    double step = tol;
    while (!balanced && (sides[0].open || sides[1].open)) {
        double best_distance = reach;
        for (Scan_Side& side : sides) {
            if (!side.open) continue;
            const double offset = side.offset + step;
            const double trial = previous + side.direction * offset;
            const double r = Residual_At(trial, thrust);
            if (!std::isfinite(r)) {
                side.open = false;
                continue;
            }
            double depth = trial;
            bool here = std::fabs(r) <= force_tol;
            if (!here && (r < 0.0) != (side.residual < 0.0)) {
                depth = previous + side.direction * side.offset;
                here = Halve_To_Balance(depth, side.residual, trial, thrust, force_tol);
            }
            if (here && std::fabs(depth - previous) < best_distance) {
                best_distance = std::fabs(depth - previous);
                best = depth;
                balanced = true;
            }
            side.offset = offset;
            side.residual = r;
            if (offset >= reach) side.open = false;
        }
        step = std::fmin(2.0 * step, step_cap);
    }
    b_Steel_Stress_Above_Limit = above_limit_before;
    if (!balanced) {
        // The search's depth stands, with the slice state its search left.
        Replay_Accepted();
        return;
    }
    // The slice state and flags left behind belong to the depth taken.
    Residual_At(best, thrust);
    MC_NA_Depth(i, t) = best;
    Remember_Accepted(best, best, best);
}

}  // namespace zolva
