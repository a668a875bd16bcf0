// The neutral-axis search of a curve point, and the pieces of it that the
// branch follower of a curve shares: force evaluations at a trial depth, the
// halving of a bracket to a balance, and the replay of the evaluation that
// left the slice state of the depth the search accepted.
#pragma once

#include <cmath>

namespace zolva {

inline constexpr int Search_Iteration_Limit = 1000;

// The force evaluations the branch work of one curve point may take (the
// scans of the branch follower and the curvature sub-steps across the teeth
// of a saw-tooth force), far above what any ordinary point takes.
inline constexpr int Branch_Evaluation_Limit = 5000;

// Starts the branch work of a point with Branch_Evaluation_Limit evaluations
// left; every evaluation through Residual_At then counts until it ends.
void Start_Branch_Work();
void End_Branch_Work();
// The branch work under way has used all its evaluations.
bool Branch_Work_Exhausted();

// The length tolerance of the search: 1e-6 in, or the same in metres.
double Search_Length_Tolerance();

// Records the force evaluation that left the slice state of an accepted
// depth: the depth the concrete laws read, the depth evaluated, the depth
// accepted. Called right after that evaluation, whose slice state stands.
void Remember_Accepted(double law_depth, double evaluated_depth, double accepted_depth);

// Evaluates the forces again as the evaluation last remembered did, so that
// the slice state and flags are those of the depth accepted (where a force
// evaluation has run since; otherwise they still are).
void Replay_Accepted();

// The largest miss of the thrust that still counts as a balance.
double Balance_Force_Tolerance(double thrust);

// Force of the section less the thrust at depth c (the concrete laws read c too).
double Residual_At(double c, double thrust);

// Whether Residual_Beyond_At may answer from bounds of the force: only while
// the branch work under way evaluates the depth it accepts again at its end,
// so that no slice state of a trial depth is kept. Off when the work ends.
void Allow_Bounded_Residuals(bool allow);

// The residual at depth c where only its sign and whether it lies within
// `band` of 0 count. While the work allows bounds (above): where bounds of
// the force place it beyond the band, a stand-in of its sign and the largest
// finite magnitude, otherwise the residual from the force alone, either way
// leaving the slice state as it stood. Otherwise the residual, as
// Residual_At. Counts one evaluation either way.
double Residual_Beyond_At(double c, double thrust, double band);

// Halves [a, b], across which the residual changes sign (ra at a), to a
// balance within force_tol, found in a bracket no wider than twice
// length_tol (any bracket when it is infinite): true with the depth in a;
// false when the force only jumps across the thrust there.
bool Halve_To_Balance(double& a, double ra, double b, double thrust, double force_tol,
                      double length_tol = INFINITY);

// The depth of the neutral axis of point i_MC_Point of curve t that balances
// the curve's thrust, into MC_NA_Depth; false when the search found none (a
// failed search, which the caller hands over to the branch follower).
[[nodiscard]] bool Find_Neutral_Axis(int& t);

}  // namespace zolva
