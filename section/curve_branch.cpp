// The branch of a moment-curvature curve: where several neutral-axis depths
// balance the thrust at a curvature (concrete that cracks, softens or crushes
// makes the force of the section fall as the neutral axis deepens), the point
// takes the one nearest the previous point's depth, the branch that monotonic
// loading follows. A point whose search already found that balance keeps the
// depth and slice state of its search.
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

// How the force of the section changes with the depth of the neutral axis
// at curvature phi. Steel, strands short of rupture and concrete short of its
// peak stress carry more the deeper the axis, so the force only rises with
// the depth while no concrete strain passes the strain of peak stress and the
// tension face does not pass the cracking strain; one depth then balances the
// thrust. The force jumps where the strain of a slice's mid-height passes the
// crushing strain of unconfined concrete or the ultimate strain of confined
// concrete, and where the tension face passes the cracking strain (above it
// no concrete carries tension); between two such depths it changes smoothly.
struct Section_Force_Shape {
    double phi;
    bool concrete, confined, crack;
    double shift[2] = {0.0, 0.0};  // depth of a jump less the depth of its slice's mid-height
    int families = 0;
    double crack_depth = 0.0;

    explicit Section_Force_Shape(double curvature)
        : phi(curvature),
          concrete(i_Concrete_Law == i_Concrete_Law_2 && curvature > 0.0),
          confined(i_Section_Model == Model_Rectangular_Confined || i_Section_Model == Model_Shaft_Confined),
          crack(concrete && !b_No_Concrete_Tension) {
        if (!concrete) return;
        shift[families++] = Concrete_Crushing_Strain / phi;
        if (confined) shift[families++] = rd_Eps_cu_Conf / phi;
        crack_depth = Slice_Section_Depth + (rd_Eps_Crack_Cur - rd_Conc_Prestrain) / phi;
    }

    // The force rises with the depth of the axis from depth lo to depth hi.
    bool Rises_Throughout(double lo, double hi) const {
        if (i_Steel_Law == i_Steel_Law_CFCC) return false;  // a strand ruptures past its strength
        if (!concrete) return true;
        const double peak = confined ? std::fmin(rd_Eps0_Cur, rd_Eps_cc_Conf) : rd_Eps0_Cur;
        if ((hi - Slice_Centroid_Depth(1)) * phi > peak) return false;
        return !(crack && lo <= crack_depth && crack_depth <= hi);
    }

    // The least distance beyond `offset` from depth `from`, in `direction`,
    // at which the force jumps (infinite when none).
    double Next_Jump(double from, double direction, double offset) const {
        double next = INFINITY;
        auto consider = [&](double depth) {
            const double d = direction * (depth - from);
            if (d > offset && d < next) next = d;
        };
        for (int f = 0; f < families; ++f)
            for (int k = 1; k <= N_Slices; ++k) consider(Slice_Centroid_Depth(k) + shift[f]);
        if (crack) consider(crack_depth);
        return next;
    }
};

// One side of a scan around the previous point's depth: the last trial
// offset reached and the residual there.
struct Scan_Side {
    double direction, offset, residual;
    bool open;

    // The residual r at the trial `offset` from `previous`; false, closing
    // the side, when it is not a number.
    bool Try(double previous, double offset, double thrust, double& r) {
        r = Residual_At(previous + direction * offset, thrust);
        if (!std::isfinite(r)) open = false;
        return open;
    }
    // Moves the side on to its trial; it closes once it has reached `reach`.
    void Advance(double to, double r, double reach) {
        offset = to;
        residual = r;
        if (to >= reach) open = false;
    }
};

// The scan of a point whose search's depth would end the curve (its strain
// of the end test at or past the limit): trial depths move away from the
// previous depth on both sides at once, by steps that double from the length
// tolerance up to a thousandth of the section depth; every crossing of the
// thrust between two trial depths is halved. True, with the depth in best,
// when a balance lies nearer the previous depth than reach.
bool Scan_Near_End(double previous, double reach, double thrust, double force_tol, double tol, double& best) {
    const double step_cap = (Slice_Section_Depth > 0.0 ? Slice_Section_Depth : 1.0) / 1000.0;
    const double r0 = Residual_At(previous, thrust);
    bool balanced = std::isfinite(r0) && std::fabs(r0) <= force_tol;
    if (balanced) best = previous;
    Scan_Side sides[2] = {{1.0, 0.0, r0, std::isfinite(r0)}, {-1.0, 0.0, r0, std::isfinite(r0)}};
    double step = tol;
    while (!balanced && (sides[0].open || sides[1].open)) {
        double best_distance = reach;
        for (Scan_Side& side : sides) {
            if (!side.open) continue;
            const double offset = side.offset + step;
            const double trial = previous + side.direction * offset;
            double r = 0.0;
            if (!side.Try(previous, offset, thrust, r)) continue;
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
            side.Advance(offset, r, reach);
        }
        step = std::fmin(2.0 * step, step_cap);
    }
    return balanced;
}

// The scan of every point: trial depths move away from the previous depth on
// both sides, by steps of a slice (or of the reach, when shorter), and stop
// just short of and just past every depth where the force jumps, so that the
// force changes smoothly between two neighbouring trials unless they
// straddle a jump. No trial goes as far as reach. A change of sign of the
// residual between two smooth neighbours is halved to its balance, to within
// half the length tolerance, so that a balance found again is never taken
// for a nearer one; a change across a jump is no balance. The nearest
// balance wins: each one found shortens the reach. True, with the depth in
// best, when a balance lies nearer the previous depth than reach.
bool Scan_Across_Slices(const Section_Force_Shape& shape, double previous, double reach, double thrust,
                        double force_tol, double tol, double& best) {
    const double depth_scale = Slice_Section_Depth > 0.0 ? Slice_Section_Depth : 1.0;
    const double step = std::fmin(reach, depth_scale / N_Slices);
    const double r0 = Residual_At(previous, thrust);
    bool balanced = false;
    Scan_Side sides[2] = {{1.0, 0.0, r0, std::isfinite(r0)}, {-1.0, 0.0, r0, std::isfinite(r0)}};
    while (sides[0].open || sides[1].open) {
        for (Scan_Side& side : sides) {
            if (!side.open) continue;
            const double jump = shape.Next_Jump(previous, side.direction, side.offset);
            bool across_jump = false;
            double offset = side.offset + step;
            if (jump - tol <= side.offset) {
                offset = jump + tol;
                across_jump = true;
            } else if (jump - tol < offset) {
                offset = jump - tol;
            }
            offset = std::fmin(offset, reach);
            double r = 0.0;
            if (!side.Try(previous, offset, thrust, r)) continue;
            if (!across_jump && (r < 0.0) != (side.residual < 0.0)) {
                double depth = previous + side.direction * side.offset;
                const double trial = previous + side.direction * offset;
                if (Halve_To_Balance(depth, side.residual, trial, thrust, force_tol, 0.5 * tol) &&
                    std::fabs(depth - previous) < reach) {
                    reach = std::fabs(depth - previous);
                    best = depth;
                    balanced = true;
                }
            }
            side.Advance(offset, r, reach);
        }
    }
    return balanced;
}

}  // namespace

void Follow_Curve_Branch(int t, double strain_limit) {
    const int i = i_MC_Point;
    if (i < 2) return;
    const double found = MC_NA_Depth(i, t);
    const double previous = MC_NA_Depth(i - 1, t);
    const double tol = Search_Length_Tolerance();
    double reach = std::fabs(found - previous) - tol;  // a balance nearer than the search's
    if (!(reach > 0.0) || !std::isfinite(previous)) return;

    const double thrust = MC_Thrust_List(t);
    const double force_tol = Balance_Force_Tolerance(thrust);
    const bool above_limit_before = b_Steel_Stress_Above_Limit;  // trial depths must not set it
    const Section_Force_Shape shape(MC_Curvature(i, t));
    double best = found;
    bool scanned = false, moved = false;
    if (End_Test_Strain(i, t, found) >= strain_limit) {
        scanned = true;
        if (Scan_Near_End(previous, reach, thrust, force_tol, tol, best)) {
            moved = true;
            reach = std::fabs(best - previous) - tol;
        }
    }
    // Where the force only rises with depth, no other depth balances the thrust.
    if (reach > 0.0 && !shape.Rises_Throughout(previous - reach, previous + reach)) {
        scanned = true;
        if (Scan_Across_Slices(shape, previous, reach, thrust, force_tol, tol, best)) moved = true;
    }
    if (!scanned) return;  // nothing evaluated: the slice state is the search's
    b_Steel_Stress_Above_Limit = above_limit_before;
    if (!moved) {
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
