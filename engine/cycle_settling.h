// The steps that every nonlinear iteration of the pile shares (a load case,
// a pushover step, a pile-head stiffness case, a buckling trial, a trial
// length): the convergence test after a solve, the renewal of the soil moduli
// and the nodal stiffness after a solve that has not converged, and the
// settling of an iteration that cycles. Also the estimate of the iterations a
// case that ran out of them still needs.
#pragma once

namespace zolva {

// Records the solve of iteration k (1 first: the watch starts again) in
// Iteration_Watch and tells whether the iteration has converged: rd_dYmax
// within the accepted change (ConvergenceTolerance, or half of it once the
// iteration settles), k >= 6, the relaxation countdown at or below
// i_EI_Relax_Hold and the tip forces on their curves.
//
// An iteration is seen cycling once rd_dYmax repeats, above the tolerance and
// to within a few parts in ten million, the value it had at the same node p
// solves before (p = 1 to Max_Cycle_Lag): over three successive solves for
// p = 1, where the moduli and stiffness swing between two states, and over
// two whole periods for a longer cycle of states (typically nodes whose
// deflection crosses a switch of their p-y law). No number of iterations
// converges such a cycle. From then on the iteration settles: each renewal
// takes the mean of the new and the previous moduli, nodal loads and
// stiffness, and convergence is accepted at half the tolerance. The watch
// goes on: a settled iteration whose change repeats over a cycle whose every
// change is within the tolerance has converged (it would cycle so for
// good), and so has one whose changes stay within the tolerance over 32
// solves without falling (a pattern longer than the cycles looked for);
// a new cycle above the tolerance settles again, each renewal
// then moving by half the step of the one before. An iteration that
// converges without cycling is not touched.
bool Iteration_Has_Converged(int k, int countdown);

// New secant soil moduli at every node from the p-y curves for the
// deflections of solve k, and, with with_stiffness, the new nodal stiffness at
// thrust level j and thrust Pk (kips or kN) with the relaxation of countdown;
// averaged with the moduli and stiffness before them while the iteration
// settles. Returns false when a routine raised an error (i_Error_Code > 0).
bool Renew_Iteration_Moduli(int k, int j, double Pk, int& countdown, bool with_stiffness);

// A change that comes back, within a part in a hundred at one node, the
// change p solves before it over the last two whole periods (p = 1 to
// Max_Cycle_Lag), in an iteration not yet settled, turning up and down at
// least twice over those periods, its differences closing in faster than the
// change falls and its states distinct: a cycle on its way to repeating exactly,
// which the watch will settle. period and node give the shortest such lag
// and the node of the last change.
bool fn_Cycle_Before_Settling(int& period, int& node);

// The change has not fallen since the first solves moved the pile from its
// starting moduli: none of the last eight solves has a change below half
// that of solve 11, and the last 32 changes, all after it, stand within 1 %
// of one value (a stall).
bool fn_Change_Has_Held_Over_Long_Window();

// The change the tolerance must exceed for the iteration that just ran out
// of IterationsLimit to converge: rd_dYmax, or, for an iteration seen
// cycling, the largest change over its period (of a cycle on its way to
// settling), or over two periods of the longest cycle watched (settled).
double fn_Change_To_Exceed();

// Estimate of the number of iterations (counted from the first) that the
// iteration that just ran out of IterationsLimit needs to converge: from a
// steady decay of rd_dYmax over its last solves (the count assumes the decay
// goes on at the slowest rate it showed), or, for a settled iteration within
// the tolerance, from the solves its pattern needs to be seen.
enum class Iterations_Estimate {
    Count,           // n holds the estimate, rounded up
    Not_Converging,  // no steady decay, and a change that has not fallen over the long window
    Not_Computable   // too few solves recorded, a value that is not a number, or no steady decay (a rise, a
                     // plateau, a scatter, a cycle on its way to settling) in a change that has fallen
};
Iterations_Estimate fn_Iterations_Needed(long long& n);

}  // namespace zolva
