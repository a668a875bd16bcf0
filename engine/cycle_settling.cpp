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

void record_solve(int k) {
    Iteration_Watch_Record& w = Iteration_Watch;
    if (k <= 1) {
        w.i_Num_Recent = 0;
        w.i_Repeats = 0;
        w.i_Last_Node = 0;
        w.b_Settling = false;
    }
    if (w.i_Num_Recent == Num_Recent_dYmax) {
        for (int i = 1; i < Num_Recent_dYmax; ++i) w.dYmax_Recent(i) = w.dYmax_Recent(i + 1);
    } else {
        ++w.i_Num_Recent;
    }
    w.dYmax_Recent(w.i_Num_Recent) = rd_dYmax;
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
    const int m = w.i_Num_Recent;
    if (m < 3) return Iterations_Estimate::Not_Computable;
    for (int i = 1; i <= m; ++i)
        if (!std::isfinite(w.dYmax_Recent(i)) || w.dYmax_Recent(i) < 0.0) return Iterations_Estimate::Not_Computable;
    const double D = w.dYmax_Recent(m), target = fn_Accepted_Change();
    const long long limit = IterationsLimit;
    if (D <= target) {
        // Within the tolerance but short of the six solves a case needs, or
        // held by the stiffness relaxation, whose countdown runs down within
        // i_EI_Relax_Hold + 1 iterations.
        n = limit < 6 ? 6 : limit + i_EI_Relax_Hold + 1;
        return Iterations_Estimate::Count;
    }
    // The decay per iteration over the last solves, the slower of that over
    // the last two and over all recorded (both over an even number of
    // iterations, so that a change that alternates about its decay counts
    // as the decay).
    const int span = (m - 1) % 2 == 0 ? m - 1 : m - 2;
    const double first = w.dYmax_Recent(m - span), mid = w.dYmax_Recent(m - 2);
    if (!(first > 0.0) || !(mid > 0.0)) return Iterations_Estimate::Not_Converging;
    const double r_all = std::pow(D / first, 1.0 / span), r_last = std::sqrt(D / mid);
    const double r = r_all > r_last ? r_all : r_last;
    if (!(r < 1.0 - Repeat_Fraction)) return Iterations_Estimate::Not_Converging;
    const double more = std::ceil(std::log(target / D) / std::log(r));
    if (!std::isfinite(more) || more >= 9.0e18 - double(limit)) return Iterations_Estimate::Not_Computable;
    n = limit + static_cast<long long>(more);
    return Iterations_Estimate::Count;
}

}  // namespace zolva
