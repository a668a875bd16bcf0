// The report of a load case without results, of one that did not converge and of one that settled a cycle.
#pragma once

namespace zolva {

// The report block of a case that did not converge within IterationsLimit
// (runtime error 10) with its advice on the iteration limit and tolerance,
// from rd_dYmax, rd_Delta_dYmax, rd_Min_dYmax, the decay of the largest change
// over the last solves (Iteration_Watch) and the options.
void Write_Convergence_Failure_Report(int n);

// The heading of the report block of load case n that did not give results
// (not analysed, failed) or stopped the run.
void Write_Case_Analysis_Heading(int n);

// The note of a converged load case n whose iteration settled a cycle: the
// states, node and largest change of the first cycle settled, by which one
// more iteration without settling may move the answer (nothing otherwise).
void Write_Settled_Answer_Note(int n);

}  // namespace zolva
