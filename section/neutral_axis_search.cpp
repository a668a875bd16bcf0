// The neutral-axis search of a curve point: the depth of the neutral axis at
// which the axial force of the slices balances the axial thrust of the curve,
// at the current curvature.
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "common/model/run_state.h"
#include "section/confined_section_force.h"
#include "section/neutral_axis_search.h"
#include "section/section_forces.h"
#include "section/slice_model.h"

namespace zolva {

namespace {

// The force evaluation that left the slice state of the last accepted depth:
// the depth the concrete laws read (rd_Neutral_Axis_Depth during the
// evaluation), the depth evaluated, the depth accepted, and its place in the
// count of force evaluations.
struct Accepted_Evaluation {
    double law_depth = 0.0, evaluated_depth = 0.0, accepted_depth = 0.0;
    unsigned long serial = 0;
};
Accepted_Evaluation Last_Accepted;

// Evaluations left to the branch work of the current point; negative while
// no branch work is under way.
int Branch_Evaluations_Left = -1;

// Residuals may be answered from bounds of the force (Residual_Beyond_At).
bool Bounded_Residuals = false;

// The signs the bounds gave in the branch work under way, by curvature,
// depth, thrust and band: the walk across the teeth of a point asks again
// for the ends of a tooth at a curvature it has visited. A slot belongs to
// the branch work whose serial it holds; the section and its laws do not
// change within one.
struct Bounded_Answer {
    std::uint64_t phi = 0, c = 0, thrust = 0, band = 0;
    unsigned work = 0;
    int sign = 0;
};
constexpr int Answer_Slot_Bits = 6, Answer_Slots = 1 << Answer_Slot_Bits;
Bounded_Answer Answers[Answer_Slots];
unsigned Branch_Work_Serial = 0;

int Remembered_Bounded_Sign(double c, double thrust, double band) {
    const double phi = MC_Curvature(i_MC_Point < 1 ? 1 : i_MC_Point, i_MC_Thrust < 1 ? 1 : i_MC_Thrust);
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    const std::uint64_t key_phi = bits(phi), key_c = bits(c), key_thrust = bits(thrust), key_band = bits(band);
    const std::uint64_t mix = (key_c ^ (key_phi >> 17) ^ (key_band >> 29)) * 0x9E3779B97F4A7C15ULL;
    Bounded_Answer& slot = Answers[mix >> (64 - Answer_Slot_Bits)];
    if (slot.work == Branch_Work_Serial && slot.phi == key_phi && slot.c == key_c && slot.thrust == key_thrust &&
        slot.band == key_band)
        return slot.sign;
    const int sign = Bounded_Residual_Sign(c, thrust, band);
    slot = {key_phi, key_c, key_thrust, key_band, Branch_Work_Serial, sign};
    return sign;
}

}  // namespace

double Search_Length_Tolerance() { return i_Units_Section == i_SI ? 2.54e-8 : 1.0e-6; }

void Remember_Accepted(double law_depth, double evaluated_depth, double accepted_depth) {
    Last_Accepted = {law_depth, evaluated_depth, accepted_depth, Force_Evaluation_Count};
}

void Replay_Accepted() {
    // Where no force evaluation has run since (the trials were answered by
    // bounds or took the force alone), the slice state and flags are still
    // the accepted depth's.
    if (Force_Evaluation_Count != Last_Accepted.serial) {
        rd_Neutral_Axis_Depth = Last_Accepted.law_depth;
        double depth = Last_Accepted.evaluated_depth;
        Compute_Axial_Thrust_Force(depth);
    }
    rd_Neutral_Axis_Depth = Last_Accepted.accepted_depth;
}

// A balance counts once a bracket is halved to the last representable depth:
// within a billionth of the section's range of axial capacity (or of the thrust, if larger), far above
// the rounding of the slice sums and far below any jump of the slice forces.
double Balance_Force_Tolerance(double thrust) {
    const double range = std::fabs(rd_Axial_Compression_Capacity) + std::fabs(rd_Axial_Tension_Capacity);
    return 1.0e-9 * std::fmax(range, std::fabs(thrust));
}

void Start_Branch_Work() {
    Branch_Evaluations_Left = Branch_Evaluation_Limit;
    // Serial 0 belongs to no work: the slots as they start, and all of them
    // again when the serial wraps round, are stale.
    if (++Branch_Work_Serial == 0) {
        for (Bounded_Answer& slot : Answers) slot.work = 0;
        Branch_Work_Serial = 1;
    }
}
void End_Branch_Work() {
    Branch_Evaluations_Left = -1;
    Bounded_Residuals = false;
}
bool Branch_Work_Exhausted() { return Branch_Evaluations_Left == 0; }

namespace {

// Counts one evaluation against the branch work under way.
void Count_Branch_Evaluation() {
    if (Branch_Evaluations_Left > 0) --Branch_Evaluations_Left;
}

}  // namespace

double Residual_At(double c, double thrust) {
    Count_Branch_Evaluation();
    rd_Neutral_Axis_Depth = c;
    double depth = c;
    Compute_Axial_Thrust_Force(depth);
    return F_Total - thrust;
}

void Allow_Bounded_Residuals(bool allow) { Bounded_Residuals = allow && Branch_Evaluations_Left >= 0; }

double Residual_Beyond_At(double c, double thrust, double band) {
    if (!Bounded_Residuals) return Residual_At(c, thrust);
    const int sign = Remembered_Bounded_Sign(c, thrust, band);
    Count_Branch_Evaluation();
    if (sign != 0) return sign * std::numeric_limits<double>::max();
    // The work evaluates the depth it takes again: the force alone will do.
    rd_Neutral_Axis_Depth = c;
    return Axial_Force_Only(c) - thrust;
}

// The bracket can shrink no further where the force jumps across the thrust,
// as where concrete cracks or crushes between two neighbouring depths.
bool Halve_To_Balance(double& a, double ra, double b, double thrust, double force_tol, double length_tol) {
    for (int n = 1; n <= Search_Iteration_Limit; ++n) {
        if (Branch_Work_Exhausted()) return false;
        const double mid = 0.5 * (a + b);
        if (!(std::fmin(a, b) < mid && mid < std::fmax(a, b))) return std::fabs(ra) <= force_tol;
        const double rm = Residual_Beyond_At(mid, thrust, force_tol);
        if (!std::isfinite(rm)) return false;
        if (rm == 0.0 || (std::fabs(rm) <= force_tol && std::fabs(b - a) <= 2.0 * length_tol)) {
            a = mid;
            return true;
        }
        if ((rm < 0.0) == (ra < 0.0)) {
            a = mid;
            ra = rm;
        } else {
            b = mid;
        }
    }
    return std::fabs(ra) <= force_tol;
}

namespace {

// Neutral-axis depth of curve t by bisection, from a depth y whose force
// misses the thrust by r. The section force grows with the depth of the
// neutral axis, so the balance lies deeper when r < 0 and shallower when
// r > 0: the step away from y doubles until the force passes the thrust, and
// the bracket is then halved to the length tolerance. A thrust the section
// cannot balance at this curvature is a failed search: false.
bool Bisect_Neutral_Axis(int t, double y, double r, double thrust, double tol) {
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
        return false;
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
    Remember_Accepted(depth, depth, depth);
    return true;
}

// Neutral-axis depth of curve t by bisection from the best depth y of Newton
// steps that ran out of iterations, whose force misses the thrust by r. The
// same bracketing as above, from a step of the length tolerance: the steps
// away from y double in the direction where the force approaches the thrust,
// and every crossing of the thrust between two trial depths is halved. The
// first crossing that balances the thrust gives the depth, so the curve stays
// on the branch of balances it has followed; crossings where the force only
// jumps across the thrust are passed by. When none balances it the search
// has failed: false.
bool Bisect_From_Best_Depth(int t, double y, double r, double thrust, double tol) {
    constexpr int Bracket_Limit = 200;
    const double force_tol = Balance_Force_Tolerance(thrust);
    const double direction = r < 0.0 ? 1.0 : -1.0;
    const bool above_limit_before = b_Steel_Stress_Above_Limit;  // trial depths far off must not set it
    double from = y, r_from = r, step = tol;
    bool balanced = std::fabs(r) <= force_tol;
    double depth = y;
    for (int n = 1; n <= Bracket_Limit && !balanced; ++n, step *= 2.0) {
        const double trial = y + direction * step;
        const double r_trial = Residual_At(trial, thrust);
        if (!std::isfinite(r_trial)) break;
        if (std::fabs(r_trial) <= force_tol) {
            depth = trial;
            balanced = true;
        } else if ((r_trial < 0.0) != (r_from < 0.0)) {
            double a = from;
            balanced = Halve_To_Balance(a, r_from, trial, thrust, force_tol);
            depth = a;
        }
        from = trial;
        r_from = r_trial;
    }
    b_Steel_Stress_Above_Limit = above_limit_before;
    if (!balanced) return false;
    // The slice state and flags left behind belong to the depth accepted.
    Residual_At(depth, thrust);
    MC_NA_Depth(i_MC_Point, t) = depth;
    Remember_Accepted(depth, depth, depth);
    return true;
}

}  // namespace

bool Find_Neutral_Axis(int& t) {
    const bool si = i_Units_Section == i_SI;
    const double dy = si ? 2.54e-9 : 1.0e-7;
    const double tol = Search_Length_Tolerance();
    const double thrust = MC_Thrust_List(t);
    double y = Slice_Section_Depth / 2.0;
    double best_y = y, best_r = 0.0;
    bool have_best = false;
    for (int n = 1;; ++n) {
        rd_Neutral_Axis_Depth = y;
        // Only the last of the three evaluations leaves its slice state:
        // it is the one an accepted depth keeps.
        const double r = Axial_Force_Only(y) - thrust;
        double y_minus = y - dy, y_plus = y + dy;
        const double f_minus = Axial_Force_Only(y_minus);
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
        // Newton steps that run out of iterations (a force with a kink or a
        // jump near the balance makes them cycle) hand over to bisection
        // from the best depth found; the curve ends there only when no depth
        // balances the thrust.
        if (n >= Search_Iteration_Limit && std::isfinite(y_next)) {
            const bool balanced = Bisect_From_Best_Depth(t, best_y, best_r, thrust, tol);
            if (!balanced) rd_Neutral_Axis_Depth = y_next;
            return balanced;
        }
        // A depth that is not a number can never balance the thrust: the search has failed.
        if (!std::isfinite(y_next)) {
            rd_Neutral_Axis_Depth = y_next;
            return false;
        }
        if (std::fabs(s) > tol) {
            y = y_next;
            continue;
        }
        if (std::fabs(r) <= std::fabs(best_r)) {
            // A force that no longer changes with depth (every bar yielded,
            // no concrete in compression) stops the Newton steps without a
            // balance: the depth is then found by bisection.
            if (d == 0.0 && r != 0.0) return Bisect_Neutral_Axis(t, y, r, thrust, tol);
            rd_Neutral_Axis_Depth = y_next;
            MC_NA_Depth(i_MC_Point, t) = y_next;
            Remember_Accepted(y, y_plus, y_next);
            return true;
        }
        y = best_y;
    }
}

}  // namespace zolva
