// The steps every nonlinear iteration of the pile shares: the convergence
// test with the watch over the largest change of deflection, the renewal of
// the soil moduli and nodal stiffness with the settling of an iteration that
// cycles, and the estimate of the iterations a case still needs.
#include "engine/cycle_settling.h"

#include <cmath>

#include "engine/errors.h"
#include "engine/model/node_arrays.h"
#include "engine/model/run_state.h"
#include "engine/subsystems.h"
#include "soil/soil.h"

namespace zolva {

namespace {

// rd_dYmax repeats when it differs from that of an earlier solve by no more
// than this part of itself. A largest change that falls by so little per
// iteration would need millions of iterations to fall by a tenth; one that
// comes back with a cycle of states repeats to the last digits.
constexpr double Repeat_Fraction = 1e-7;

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

// The long window over which a change that rose over every span of the ring
// must have fallen to be counted as converging: from the solve after the
// first ten (those move the pile from its starting moduli, as the deflection
// limit also waits for them) to the last, at least Long_Window_Solves long.
constexpr int Long_Window_Start = 11;
constexpr int Long_Window_Solves = 16;

// Entry of the ring that holds rd_dYmax of solve k.
int ring_entry(int k) { return (k - 1) % Num_Recent_dYmax + 1; }

void record_solve(int k) {
    Iteration_Watch_Record& w = Iteration_Watch;
    if (k <= 1) {
        w.Lag_Repeats.fill(0);
        w.rd_dYmax_Window_Start = 0.0;
        w.i_Settled_At = 0;
        w.b_Settling = false;
    }
    w.i_Last_Solve = k;
    w.dYmax_Recent(ring_entry(k)) = rd_dYmax;
    w.Node_Recent(ring_entry(k)) = i_Node_dYmax;
    if (k == Long_Window_Start) w.rd_dYmax_Window_Start = rd_dYmax;
    if (w.b_Settling) return;
    // A cycle of p states shows the same largest change at the same node
    // every p solves (a swing between two states: every solve).
    if (!(rd_dYmax > ConvergenceTolerance && std::isfinite(rd_dYmax))) {
        w.Lag_Repeats.fill(0);
        return;
    }
    const double D = rd_dYmax;
    bool distinct = true;  // this solve differs from each of the p - 1 before it
    int e = ring_entry(k);
    for (int p = 1; p <= Max_Cycle_Lag; ++p) {
        bool repeated = false;
        if (p < k) {
            e = e > 1 ? e - 1 : Num_Recent_dYmax;  // the entry of solve k - p
            const bool same_node = w.Node_Recent(e) == i_Node_dYmax;
            const double diff = std::fabs(D - w.dYmax_Recent(e));
            repeated = distinct && same_node && diff <= Repeat_Fraction * D;
            distinct = distinct && !(same_node && diff <= Distinct_Fraction * D);
        }
        w.Lag_Repeats(p) = repeated ? w.Lag_Repeats(p) + 1 : 0;
        if (w.Lag_Repeats(p) >= repeats_to_settle(p) && !w.b_Settling) {
            w.b_Settling = true;
            w.i_Settled_At = k;
        }
    }
}

}  // namespace

double fn_Accepted_Change() {
    return Iteration_Watch.b_Settling ? 0.5 * ConvergenceTolerance : ConvergenceTolerance;
}

bool Iteration_Has_Converged(int k, int countdown) {
    record_solve(k);
    return rd_dYmax <= fn_Accepted_Change() && k >= 6 && countdown <= i_EI_Relax_Hold;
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
    if (settling) {
        // The mean of the new and the previous state: a model that moves the
        // nodal load with the modulus (soil movement) moves it by half too.
        for (int i = 1; i <= N; ++i) {
            Es_Node(i) = 0.5 * (Es_Node(i) + Es_Node_Prev(i));
            Q_Node(i) = 0.5 * (Q_Node(i) + Q_Node_Prev(i));
            if (with_stiffness) EI_Node(i) = 0.5 * (EI_Node(i) + EI_Node_Prev(i));
        }
    }
    return true;
}

Iterations_Estimate fn_Iterations_Needed(long long& n) {
    n = 0;
    const Iteration_Watch_Record& w = Iteration_Watch;
    const int k = w.i_Last_Solve;
    // rd_dYmax of the solve `back` solves before the last.
    auto before = [&](int back) { return w.dYmax_Recent(ring_entry(k - back)); };
    if (k < 5) return Iterations_Estimate::Not_Computable;
    const int recorded = k < Num_Recent_dYmax ? k : Num_Recent_dYmax;
    for (int back = 0; back < recorded; ++back)
        if (!std::isfinite(before(back)) || before(back) < 0.0) return Iterations_Estimate::Not_Computable;
    const double D = before(0), target = fn_Accepted_Change();
    const long long limit = IterationsLimit;
    if (D <= target) {
        // Within the tolerance but short of the six solves a case needs, or
        // held by the stiffness relaxation, whose countdown runs down within
        // i_EI_Relax_Hold + 1 iterations.
        n = limit < 6 ? 6 : limit + i_EI_Relax_Hold + 1;
        return Iterations_Estimate::Count;
    }
    // The decay per iteration, over an even number of solves so that a
    // change that alternates about its decay counts as the decay. The
    // slowest fall over the last 2, 4, 8, 16 and 32 solves sets the count,
    // since a decay that has been slower comes back more often than not; a
    // span over which the change rose tells nothing of the decay (a secant
    // iteration often rises for a few solves before it falls). A settled
    // iteration is measured from the solve at which it was seen cycling.
    const int since = w.b_Settling ? k - w.i_Settled_At + 1 : k;
    const int measured = recorded < since ? recorded : since;
    double r = 0.0;
    for (int span = 2; span < measured; span *= 2) {
        const double earlier = before(span);
        const double q = earlier > 0.0 ? std::pow(D / earlier, 1.0 / span) : HUGE_VAL;
        if (q < 1.0 - Repeat_Fraction && q > r) r = q;
    }
    if (r == 0.0) {
        // Risen over every span: a cycle that settling did not end is not
        // converging (one seen in the last two solves has not been settled
        // yet); otherwise the change must have fallen over the long window,
        // whose decay then sets the count.
        if (w.b_Settling)
            return measured > 2 ? Iterations_Estimate::Not_Converging : Iterations_Estimate::Not_Computable;
        const int window = k - Long_Window_Start;
        if (window < Long_Window_Solves) return Iterations_Estimate::Not_Computable;
        const double start = w.rd_dYmax_Window_Start;
        const double q = start > 0.0 ? std::pow(D / start, 1.0 / window) : HUGE_VAL;
        if (!(q < 1.0 - Repeat_Fraction)) return Iterations_Estimate::Not_Converging;
        r = q;
    }
    const double more = std::ceil(std::log(target / D) / std::log(r));
    if (!std::isfinite(more) || more >= 9.0e18 - double(limit)) return Iterations_Estimate::Not_Computable;
    n = limit + static_cast<long long>(more);
    return Iterations_Estimate::Count;
}

}  // namespace zolva
