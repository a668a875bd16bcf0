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

// rd_dYmax repeats when it differs from the solve before by no more than this
// part of itself. A largest change that falls by so little per iteration
// would need millions of iterations to fall by a tenth; one that swings
// between two states repeats to the last digits.
constexpr double Repeat_Fraction = 1e-7;
// Successive repeating solves after which the iteration settles.
constexpr int Repeats_To_Settle = 3;

// Entry of the ring that holds rd_dYmax of solve k.
int ring_entry(int k) { return (k - 1) % Num_Recent_dYmax + 1; }

void record_solve(int k) {
    Iteration_Watch_Record& w = Iteration_Watch;
    if (k <= 1) {
        w.i_Repeats = 0;
        w.i_Last_Node = 0;
        w.b_Settling = false;
    }
    w.i_Last_Solve = k;
    w.dYmax_Recent(ring_entry(k)) = rd_dYmax;
    if (!w.b_Settling) {
        const bool repeated = k > 1 && rd_dYmax > ConvergenceTolerance && std::isfinite(rd_dYmax) &&
                              i_Node_dYmax == w.i_Last_Node && rd_Delta_dYmax <= Repeat_Fraction * rd_dYmax;
        w.i_Repeats = repeated ? w.i_Repeats + 1 : 0;
        if (w.i_Repeats >= Repeats_To_Settle) w.b_Settling = true;
    }
    w.i_Last_Node = i_Node_dYmax;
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
    // change that alternates about its decay counts as the decay. The last
    // four solves decide whether the change falls at all; the slowest fall
    // over the last 2, 4, 8, 16 and 32 solves sets the count, since a decay
    // that has been slower comes back more often than not.
    double r = 0.0;
    for (int span = 2; span < recorded; span *= 2) {
        const double earlier = before(span);
        const double q = earlier > 0.0 ? std::pow(D / earlier, 1.0 / span) : HUGE_VAL;
        if (!(q < 1.0 - Repeat_Fraction)) {
            if (span <= 4) return Iterations_Estimate::Not_Converging;
            continue;  // a rise within the longer span: the shorter spans tell the decay
        }
        if (q > r) r = q;
    }
    const double more = std::ceil(std::log(target / D) / std::log(r));
    if (!std::isfinite(more) || more >= 9.0e18 - double(limit)) return Iterations_Estimate::Not_Computable;
    n = limit + static_cast<long long>(more);
    return Iterations_Estimate::Count;
}

}  // namespace zolva
