// The steps every nonlinear iteration of the pile shares: the convergence
// test with the watch over the largest change of deflection, the renewal of
// the soil moduli and nodal stiffness with the settling of an iteration that
// cycles, and the estimate of the iterations a case still needs.
#include "engine/cycle_settling.h"

#include <cmath>

#include "common/errors.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "engine/nodal_ei.h"
#include "engine/solver.h"
#include "soil/soil.h"

namespace zolva {

namespace {

// rd_dYmax repeats when it differs from that of an earlier solve by no more
// than this part of itself. A largest change that falls by so little per
// iteration would need millions of iterations to fall by a tenth; one that
// comes back with a cycle of states repeats to the last digits.
constexpr double Repeat_Fraction = 1e-7;

// A solve made exact to a tenth of a millionth of its largest deflection
// holds a change of deflection a thousandth of that deflection to a part in
// ten thousand or so, not to the last digits: a cycle of such solves repeats
// within this part of its change and no closer. A cycle of two or more
// states, each apart from the others by more than this part, or a swing
// between two states whose change comes back every solve within it, that
// repeats so and comes no closer makes its later solves in the wide
// arithmetic, so that it repeats to the last digits, as the iteration of
// exact solves does, and settles as that does. (A change that creeps within
// this part, falling or rising, leaves the solves as they are.)
constexpr double Held_Digits_Fraction = 1e-3;

// A cycle of p solves is one of p distinct states: each of its solves differs
// from the p - 1 solves before it by more than this part of its change, or
// has its largest change at another node. A change that closes in on a
// shorter cycle (alternating ever less about one value) repeats sooner at a
// longer lag than at its own; it settles as the shorter cycle.
constexpr double Distinct_Fraction = 1e-4;

// Successive solves whose change repeats that of the solve p back (at the
// node of that solve) after which the iteration settles: three for a change
// that repeats the solve before (the pile swings between two states), two
// whole periods for a longer cycle.
int repeats_to_settle(int p) { return p == 1 ? 3 : 2 * p; }

// A settled iteration can cycle again within the tolerance, about the state
// it settled on, with no end: its changes then repeat only loosely, by a few
// parts in a hundred thousand. A change that falls that little per period
// would need thousands of solves to halve, so a settled iteration converging
// towards half the tolerance is not taken for such a cycle.
constexpr double Settled_Repeat_Fraction = 1e-4;

// Cycles settled in turn, each renewal moving by half the step of the one
// before (a half, a quarter, ...), at most this many.
constexpr int Max_Settle_Level = 4;

// A change that comes back within this part of itself at one node, over
// two whole periods of a lag from 1 to Max_Cycle_Lag, is a cycle on its way
// to repeating exactly and settling.
constexpr double Band_Fraction = 1e-2;

// Such a change is a cycle only where its differences close in faster than
// the change itself falls, by at least this part per solve: a creep by less
// than Band_Fraction per solve keeps its differences in proportion to itself
// and is no cycle.
constexpr double Band_Closing = 0.9;

// A decay per solve within this part of 1 would not take a tenth off the
// change in the 1000 iterations a case may run at most: a span that shows no
// more (a flat top, a plateau) shows no steady decay.
constexpr double Flat_Fraction = 1e-4;

// Spans of 2, 4 and 8 solves: a decay seen over fewer than 8 solves since
// the change peaked (or the iteration settled) is too short to tell its
// rate.
constexpr int Min_Decay_Spans = 3;

// The last solves whose changes must all stand at or above Held_Fraction of
// that of the start of the long window for a change without a steady decay
// to be called not converging: one that stays put (a stall, a cycle that
// settling did not end) or rises, not one that has just dropped.
constexpr int Recent_Held_Solves = 8;
constexpr double Held_Fraction = 0.5;

// Such a change is called not converging only where it has also stood
// within Band_Fraction of one value over this many solves: a stall. A change
// that rises or creeps for twenty solves and more can still turn and
// converge; the verdict waits for a change that does not move at all.
constexpr int Held_Solves = 32;

// The long window over which a change without a steady decay must not have
// fallen to be called not converging: from the solve after the first ten
// (those move the pile from its starting moduli, as the deflection limit
// also waits for them) to the last, at least Long_Window_Solves long.
constexpr int Long_Window_Start = 11;
constexpr int Long_Window_Solves = 16;

// A settled iteration whose changes stay within the tolerance in a pattern
// longer than the cycles the watch looks for: two windows of this many
// solves (two whole periods of the longest cycle), all within the tolerance,
// the largest change of the last not below that of the first by more than
// Band_Fraction, and not closing in on a short cycle (which the watch
// converges once it repeats). A change that falls by less than that over 16
// solves would need more than a thousand solves to halve, more than any case
// may run: it cycles within the tolerance for good, and the iteration has
// converged. One that falls faster converges, as before, at half the
// tolerance.
constexpr int Settled_Window = 2 * Max_Cycle_Lag;
static_assert(2 * Settled_Window <= Num_Recent_dYmax, "both windows lie in the ring");

// Entry of the ring that holds rd_dYmax of solve k.
int ring_entry(int k) { return (k - 1) % Num_Recent_dYmax + 1; }

// rd_dYmax of the solve `back` solves before the last recorded one, and its node.
double recent_change(int back) { return Iteration_Watch.dYmax_Recent(ring_entry(Iteration_Watch.i_Last_Solve - back)); }
int recent_node(int back) { return Iteration_Watch.Node_Recent(ring_entry(Iteration_Watch.i_Last_Solve - back)); }

// Solves recorded in the ring (at most Num_Recent_dYmax).
int recorded_solves() {
    const int k = Iteration_Watch.i_Last_Solve;
    return k < Num_Recent_dYmax ? k : Num_Recent_dYmax;
}

// Largest difference, at one node, between the change of a solve and that of
// the solve p before it, over the solves `from` to `from` + n - 1 back; a
// negative value where the nodes differ.
double lag_difference(int p, int from, int n) {
    double e = 0.0;
    for (int back = from; back < from + n; ++back) {
        if (recent_node(back) != recent_node(back + p)) return -1.0;
        const double d = std::fabs(recent_change(back) - recent_change(back + p));
        if (d > e) e = d;
    }
    return e;
}

// A stable swing between states whose changes differ by less than
// Distinct_Fraction: their difference has not shrunk over a period by more
// than this part.
constexpr double Stable_Swing = 0.99;

// The solve `back` solves before the last is one of p distinct states: for
// each shorter lag q, its change differs from that of the solve q before it
// by more than Distinct_Fraction, or lies at another node, or differs by more
// than Repeat_Fraction with a difference that has held over the period (a
// stable swing of close states, not an alternation closing in on a shorter
// cycle, which settles as that cycle).
bool distinct_from_shorter_lags(int p, int back) {
    const int k = Iteration_Watch.i_Last_Solve;
    const double D = recent_change(back);
    for (int q = 1; q < p; ++q) {
        if (recent_node(back) != recent_node(back + q)) continue;
        const double diff = std::fabs(D - recent_change(back + q));
        if (diff > Distinct_Fraction * D) continue;
        if (!(diff > Repeat_Fraction * D) || back + p + q >= k) return false;
        if (recent_node(back + p) != recent_node(back + p + q)) return false;
        const double earlier = std::fabs(recent_change(back + p) - recent_change(back + p + q));
        if (!(diff >= Stable_Swing * earlier)) return false;
    }
    return true;
}

// The settled changes close in on a cycle of a lag p = 1 to Max_Cycle_Lag,
// however slowly: the largest difference between a change and the change p
// solves before it, over the last Lag_Window solves, is below that over the
// Lag_Window solves before by more than Band_Fraction. The watch will see
// that cycle repeat; the pattern waits for it.
constexpr int Lag_Window = 12;
static_assert(2 * Lag_Window + Max_Cycle_Lag <= Num_Recent_dYmax, "both windows and their lags lie in the ring");

bool closing_in_on_short_cycle() {
    for (int p = 1; p <= Max_Cycle_Lag; ++p) {
        double last = 0.0, first = 0.0;
        for (int back = 0; back < Lag_Window; ++back) {
            last = std::fmax(last, std::fabs(recent_change(back) - recent_change(back + p)));
            first = std::fmax(first, std::fabs(recent_change(back + Lag_Window) - recent_change(back + Lag_Window + p)));
        }
        if (last < (1.0 - Band_Fraction) * first) return true;
    }
    return false;
}

// Follows the run of settled changes within the tolerance that solve k
// ends, and tells whether it has become a pattern that does not fall
// (Settled_Window).
bool settled_pattern_within_tolerance(int k) {
    Iteration_Watch_Record& w = Iteration_Watch;
    if (!(rd_dYmax <= ConvergenceTolerance)) {
        w.i_Within_Since = 0;
        return false;
    }
    if (w.i_Within_Since == 0) w.i_Within_Since = k;
    if (k - w.i_Within_Since + 1 < 2 * Settled_Window) return false;
    double last = 0.0, first = 0.0;
    for (int back = 0; back < Settled_Window; ++back) {
        last = std::fmax(last, recent_change(back));
        first = std::fmax(first, recent_change(back + Settled_Window));
    }
    return last >= (1.0 - Band_Fraction) * first && !closing_in_on_short_cycle();
}

// The changes of a cycle of lag p close in on repeating exactly: over the
// last whole swing (two solves for a lag of one) they differ from those p
// solves before them by less than over the swing before, by Band_Closing a
// solve, or they repeat already. (Changes at other nodes count as closing.)
bool closing_in_on_repeating(int p) {
    const int n = p == 1 ? 2 : p;
    const double last = lag_difference(p, 0, n) / recent_change(0), earlier = lag_difference(p, n, n) / recent_change(n);
    return last <= Repeat_Fraction || last < earlier * std::pow(Band_Closing, n);
}

// The turns (a rise followed by a fall, or a fall by a rise) over the last
// `window` changes recorded.
int turns_of_recent_changes(int window) {
    int turns = 0;
    for (int back = 0; back + 2 < window; ++back)
        if ((recent_change(back) - recent_change(back + 1)) * (recent_change(back + 1) - recent_change(back + 2)) < 0.0)
            ++turns;
    return turns;
}

// Changes that come back every solve within the digits a solve holds, and
// go up and down (at least twice over five solves): a swing between two
// states, not a creep.
bool swing_within_held_digits() { return recorded_solves() >= 5 && turns_of_recent_changes(5) >= 2; }

// The changes of the p - 1 solves before the last differ from its change D
// by more than the digits a solve holds: p states apart, not a stall whose
// changes hold within those digits.
bool states_apart_beyond_held_digits(int p, double D) {
    for (int q = 1; q < p; ++q)
        if (!(std::fabs(D - recent_change(q)) > Held_Digits_Fraction * D)) return false;
    return true;
}

void record_solve(int k) {
    Iteration_Watch_Record& w = Iteration_Watch;
    if (k <= 1) {
        w.Lag_Repeats.fill(0);
        w.Held_Digit_Repeats.fill(0);
        w.rd_dYmax_Window_Start = 0.0;
        w.i_Settled_At = 0;
        w.b_Settling = false;
        w.i_Settle_Level = 0;
        w.i_Settled_Period = 0;
        w.i_Settled_Node = 0;
        w.rd_Settled_Change = 0.0;
        w.i_Within_Since = 0;
    }
    w.b_Cycle_Within_Tolerance = false;
    w.i_Last_Solve = k;
    w.dYmax_Recent(ring_entry(k)) = rd_dYmax;
    w.Node_Recent(ring_entry(k)) = i_Node_dYmax;
    if (k == Long_Window_Start) w.rd_dYmax_Window_Start = rd_dYmax;
    if (w.b_Settling && settled_pattern_within_tolerance(k)) {
        w.b_Cycle_Within_Tolerance = true;
        w.Lag_Repeats.fill(0);
        return;
    }
    // A cycle of p states shows the same largest change at the same node
    // every p solves (a swing between two states: every solve). Before it
    // settles, a change within the tolerance converges and is not watched;
    // a settled iteration is watched on, for a cycle within the tolerance
    // (which converges) as for a new cycle above it (which settles again).
    const double tol = ConvergenceTolerance;
    const bool settled = w.b_Settling;
    if (!(std::isfinite(rd_dYmax) && (settled || rd_dYmax > tol))) {
        w.Lag_Repeats.fill(0);
        return;
    }
    const double D = rd_dYmax;
    const double fraction = settled && D <= tol ? Settled_Repeat_Fraction : Repeat_Fraction;
    int cycle = 0;  // lag of the cycle this solve completes (0: none)
    for (int p = 1; p <= Max_Cycle_Lag; ++p) {
        bool repeated = false, repeated_to_held_digits = false;
        if (p < k) {
            const bool same_node = recent_node(p) == i_Node_dYmax;
            const double diff = std::fabs(D - recent_change(p));
            const bool near = same_node && diff <= Held_Digits_Fraction * D && distinct_from_shorter_lags(p, 0);
            repeated = near && diff <= fraction * D;
            repeated_to_held_digits =
                near && (p > 1 ? states_apart_beyond_held_digits(p, D) : swing_within_held_digits());
        }
        w.Lag_Repeats(p) = repeated ? w.Lag_Repeats(p) + 1 : 0;
        w.Held_Digit_Repeats(p) = repeated_to_held_digits ? w.Held_Digit_Repeats(p) + 1 : 0;
        if (cycle == 0 && w.Lag_Repeats(p) >= repeats_to_settle(p)) cycle = p;
    }
    // Such a cycle that does not close in on repeating exactly (one that
    // does will repeat, and settle, as it is) makes the later solves wide.
    if (cycle == 0 && !Later_Solves_Of_Case_Wide())
        for (int p = 1; p <= Max_Cycle_Lag && 3 * p + 2 <= recorded_solves(); ++p)
            if (w.Held_Digit_Repeats(p) >= repeats_to_settle(p) && !closing_in_on_repeating(p)) {
                Make_Later_Solves_Of_Case_Wide();
                break;
            }
    if (cycle == 0) return;
    if (settled) {
        // Every change of the cycle's last period within the tolerance: the
        // settled state has converged. Otherwise a new cycle settles again.
        bool within = true;
        for (int back = 0; back < cycle; ++back) within = within && w.dYmax_Recent(ring_entry(k - back)) <= tol;
        if (within) {
            w.b_Cycle_Within_Tolerance = true;
            return;
        }
        if (w.i_Settle_Level >= Max_Settle_Level) return;
    } else {
        w.i_Settled_Period = cycle;

        // The largest change over the cycle's states (two for a lag of one):
        // the next iteration may move the answer by any of them.
        const int states = cycle == 1 ? 2 : cycle;
        int at = 0;
        for (int back = 1; back < states; ++back)
            if (recent_change(back) > recent_change(at)) at = back;
        w.rd_Settled_Change = recent_change(at);
        w.i_Settled_Node = recent_node(at);
    }
    w.b_Settling = true;
    w.i_Settled_At = k;
    ++w.i_Settle_Level;
    w.Lag_Repeats.fill(0);
}

// The largest change of deflection that the iteration in progress accepts as
// converged: ConvergenceTolerance, or half of it once the iteration settles.
double fn_Accepted_Change() {
    return Iteration_Watch.b_Settling ? 0.5 * ConvergenceTolerance : ConvergenceTolerance;
}

}  // namespace

bool Iteration_Has_Converged(int k, int countdown) {
    record_solve(k);
    const bool within = rd_dYmax <= fn_Accepted_Change() || Iteration_Watch.b_Cycle_Within_Tolerance;
    return within && k >= 6 && countdown <= i_EI_Relax_Hold && Tip_Forces_On_Their_Curves();
}

bool Renew_Iteration_Moduli(int k, int j, double Pk, int& countdown, bool with_stiffness) {
    const bool settling = Iteration_Watch.b_Settling;
    const int N = Num_Nodes;
    if (settling) {
        for (int i = 1; i <= N; ++i) {
            Es_Node_Prev(i) = Es_Node(i);
            Q_Node_Prev(i) = Q_Node(i);
        }
    }
    // New moduli for the next solve (that pass does not reset moduli that
    // are not a number: the next solve shows them).
    int next = k + 1;
    Compute_PY_Curves_At_Nodes(next);
    if (i_Error_Code > 0) return false;
    if (with_stiffness) {
        Save_Previous_EI();
        int level = j, it = k;
        double p = Pk;
        Update_Nodal_EI(level, p);
        if (i_Error_Code > 0) return false;
        Relax_EI_Iteration(it, countdown, p);
        if (i_Error_Code > 0) return false;
    }
    if (settling && Iteration_Watch.i_Settle_Level <= 1) {
        // The mean of the new and the previous state: a model that moves the
        // nodal load with the modulus (soil movement) moves it by half too.
        for (int i = 1; i <= N; ++i) {
            Es_Node(i) = 0.5 * (Es_Node(i) + Es_Node_Prev(i));
            Q_Node(i) = 0.5 * (Q_Node(i) + Q_Node_Prev(i));
            if (with_stiffness) EI_Node(i) = 0.5 * (EI_Node(i) + EI_Node_Prev(i));
        }
    } else if (settling) {
        // A cycle settled again: the step from the previous state shrinks by
        // half once more.
        const double f = std::ldexp(1.0, -Iteration_Watch.i_Settle_Level);
        for (int i = 1; i <= N; ++i) {
            Es_Node(i) = Es_Node_Prev(i) + f * (Es_Node(i) - Es_Node_Prev(i));
            Q_Node(i) = Q_Node_Prev(i) + f * (Q_Node(i) - Q_Node_Prev(i));
            if (with_stiffness) EI_Node(i) = EI_Node_Prev(i) + f * (EI_Node(i) - EI_Node_Prev(i));
        }
    }
    return true;
}


bool fn_Cycle_Before_Settling(int& period, int& node) {
    period = 0;
    node = 0;
    const Iteration_Watch_Record& w = Iteration_Watch;
    if (w.b_Settling) return false;
    const int recorded = recorded_solves();
    for (int p = 1; p <= Max_Cycle_Lag && 3 * p + 2 <= recorded; ++p) {
        bool band = true;
        for (int back = 0; back < 3 * p && band; ++back)
            band = recent_change(back) > ConvergenceTolerance && std::isfinite(recent_change(back));
        for (int back = 0; back < 2 * p && band; ++back)
            band = recent_node(back) == recent_node(back + p) &&
                   std::fabs(recent_change(back) - recent_change(back + p)) <= Band_Fraction * recent_change(back);
        // A cycle goes up and down: its change turns at least twice over
        // two periods (a swing between two states, every solve), where a
        // smooth trend through a trough or a top turns once.
        const int window = 2 * p + 1 > 5 ? 2 * p + 1 : 5;
        if (window > recorded) band = false;
        const int turns = band ? turns_of_recent_changes(window) : 0;
        band = band && turns >= 2;
        // The watch settles a cycle of p distinct states only.
        for (int back = 0; back < p && band; ++back) band = distinct_from_shorter_lags(p, back);
        if (!band) continue;
        // The closing is judged over whole swings: two solves for a lag of one.
        if (closing_in_on_repeating(p)) {
            period = p;
            node = recent_node(0);
            return true;
        }
    }
    return false;
}

bool fn_Change_Has_Held_Over_Long_Window() {
    const Iteration_Watch_Record& w = Iteration_Watch;
    if (w.i_Last_Solve < Long_Window_Start + Held_Solves) return false;
    for (int back = 0; back < Recent_Held_Solves; ++back)
        if (recent_change(back) < Held_Fraction * w.rd_dYmax_Window_Start) return false;
    double low = recent_change(0), high = low;
    for (int back = 1; back < Held_Solves; ++back) {
        low = std::fmin(low, recent_change(back));
        high = std::fmax(high, recent_change(back));
    }
    return high <= (1.0 + Band_Fraction) * low;
}

double fn_Change_To_Exceed() {
    const Iteration_Watch_Record& w = Iteration_Watch;
    int states = 1;
    int period = 0, node = 0;
    if (w.b_Settling) states = 2 * Max_Cycle_Lag;
    else if (fn_Cycle_Before_Settling(period, node)) states = period == 1 ? 2 : period;
    if (states > recorded_solves()) states = recorded_solves();
    double D = rd_dYmax;
    for (int back = 0; back < states; ++back) D = std::fmax(D, recent_change(back));
    return D;
}

namespace {

// The estimate where the change shows no steady decay: none, and a change
// that has not fallen since the long window began is not converging.
Iterations_Estimate no_estimate() {
    return fn_Change_Has_Held_Over_Long_Window() ? Iterations_Estimate::Not_Converging
                                                 : Iterations_Estimate::Not_Computable;
}

}  // namespace

Iterations_Estimate fn_Iterations_Needed(long long& n) {
    n = 0;
    const Iteration_Watch_Record& w = Iteration_Watch;
    const int k = w.i_Last_Solve;
    auto before = recent_change;
    if (k < 5) return Iterations_Estimate::Not_Computable;
    const int recorded = recorded_solves();
    for (int back = 0; back < recorded; ++back)
        if (!std::isfinite(before(back)) || before(back) < 0.0) return Iterations_Estimate::Not_Computable;
    const double D = before(0), tol = ConvergenceTolerance, target = fn_Accepted_Change();
    const long long limit = IterationsLimit;
    if (D <= target) {
        // Within the tolerance but short of the six solves a case needs, or
        // held by the stiffness relaxation, whose countdown runs down within
        // i_EI_Relax_Hold + 1 iterations.
        n = limit < 6 ? 6 : limit + i_EI_Relax_Hold + 1;
        return Iterations_Estimate::Count;
    }
    if (w.b_Settling && D <= tol && w.i_Within_Since > 0) {
        // Settled within the tolerance: a pattern that does not fall is seen
        // converged once the two windows lie within the tolerance.
        const long long seen = w.i_Within_Since + 2LL * Settled_Window - 1;
        if (seen > limit) {
            n = seen + i_EI_Relax_Hold + 1;
            return Iterations_Estimate::Count;
        }
    }
    // A cycle on its way to settling says nothing of what the settled
    // iteration does: it may converge, or cycle on about the settled state.
    int p = 0, node = 0;
    if (fn_Cycle_Before_Settling(p, node)) return Iterations_Estimate::Not_Computable;
    // The decay per iteration, over an even number of solves so that a
    // change that alternates about its decay counts as the decay, over the
    // last 2, 4, 8, 16 and 32 solves since the change last peaked (a secant
    // iteration often rises for a few solves before it falls); a settled
    // iteration is measured from the solve at which it was last seen
    // cycling. Only a steady decay predicts a count: the change fell over
    // every span, Min_Decay_Spans at least, each by more than Flat_Fraction
    // per solve; a
    // span over which it rose or stayed flat (a plateau, a trough, a swing,
    // a scatter) leaves the count open. The slowest of the spans sets the
    // count, since a decay that has been slower comes back more often than
    // not.
    const int since = w.b_Settling ? k - w.i_Settled_At + 1 : k;
    const int measured = recorded < since ? recorded : since;
    int peak = 0;  // solves back to the largest change measured
    for (int back = 1; back < measured; ++back)
        if (before(back) > before(peak)) peak = back;
    double r = 0.0;
    int spans = 0, longest = 0;
    for (int span = 2; span < measured && span <= peak; span *= 2) {
        const double earlier = before(span);
        const double q = earlier > 0.0 ? std::pow(D / earlier, 1.0 / span) : HUGE_VAL;
        if (!(q < 1.0 - Flat_Fraction)) return no_estimate();
        if (q > r) r = q;
        ++spans;
        longest = span;
    }
    if (spans < Min_Decay_Spans) return no_estimate();
    // ... and over every two solves of the longest span: a rise within it
    // (a bump, a trough passed) that its ends do not show is no steady decay.
    for (int back = 0; back + 2 <= longest; ++back)
        if (!(before(back) < before(back + 2))) return no_estimate();
    const double more = std::ceil(std::log(target / D) / std::log(r));
    if (!std::isfinite(more) || more >= 9.0e18 - double(limit)) return Iterations_Estimate::Not_Computable;
    // A count beyond the 1000 iterations a case may run says that only a
    // larger tolerance gives a solution: it takes a decay held over 16
    // solves at least that has not sped up (the second half of the longest
    // span falling no faster than the first, to within Flat_Fraction), and
    // whose rate over that whole span counts beyond 1000 too (not a stall
    // of the last few solves).
    if (limit + static_cast<long long>(more) > 1000) {
        const int h = longest / 2;
        const double recent = std::pow(D / before(h), 1.0 / h), first = std::pow(before(h) / before(longest), 1.0 / h);
        const double held = std::pow(D / before(longest), 1.0 / longest);
        if (longest < Long_Window_Solves || recent < first - Flat_Fraction ||
            !(limit + std::log(target / D) / std::log(held) > 1000.0))
            return Iterations_Estimate::Not_Computable;  // a steady decay all the same
    }
    n = limit + static_cast<long long>(more);
    return Iterations_Estimate::Count;
}

}  // namespace zolva
