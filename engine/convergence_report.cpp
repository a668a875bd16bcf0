// The report blocks of a load case that are not its results: the heading
// every case block starts with, the block of runtime error 10 with its
// analysis of the convergence of the iteration and its advice on the
// iteration limit and the tolerance, and the note on an answer that the
// iteration settled.
#include <string_view>

#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/unit_labels.h"
#include "common/output.h"
#include "engine/convergence_report.h"
#include "engine/cycle_settling.h"

namespace zolva {

namespace {

void dashes(Output_Stream& s, int n) {
    for (int i = 0; i < n; ++i) Out_A(s, "-");
    Out_End(s);
}

}  // namespace

// /, /, 80 "-"; 19X, "Lateral Loading Analysis for Load Case Number ", n; 80 "-", /
void Write_Case_Analysis_Heading(int n) {
    Output_Stream& s = Report_Stream;
    Out_End(s);
    Out_End(s);
    dashes(s, 80);
    Out_X(s, 19);
    Out_A(s, "Lateral Loading Analysis for Load Case Number ");
    Out_I(s, n, 0);
    Out_End(s);
    dashes(s, 80);
    Out_End(s);
}

namespace {

void write_tolerance_advice(bool us, const double D, std::string_view unit, bool si_short_limit) {
    Output_Stream& s = Report_Stream;
    Out_Line(s, "The current value for convergence tolerance is less than the recommended upper limit of ");
    Out_Line(s, us ? "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value "
                   : "0.00000254 meters, so a solution is possible if the convergence tolerance is raised to a value ");
    Out_A(s, "greater than ");
    Out_E(s, D, 12, 4);
    Out_X(s, 1);
    Out_A(s, unit);
    Out_A(s, ".");
    Out_End(s);
    Out_End(s);
    if (us) Out_Line(s, "It is recommended that the convergence tolerance not be raised above 0.0001 inches.");
    else if (si_short_limit) Out_Line(s, "It is recommended that the convergence tolerance not be raised above 2.54E-6 meters.");
    else Out_Line(s, "It is recommended that the convergence tolerance not be raised above 0.00000254 meters.");
    Out_End(s);
}

}  // namespace

void Write_Convergence_Failure_Report(int n) {
    Output_Stream& s = Report_Stream;
    const std::string_view unit = Unit_Label_Length.trimmed();
    Write_Case_Analysis_Heading(n);
    Out_End(s);
    Out_End(s);
    Out_Line(s, "------------------------------------");
    Out_Line(s, "  ****  Runtime Error No. 10  ****  ");
    Out_Line(s, "------------------------------------");
    Out_End(s);
    Out_A(s, "The analysis failed to converge within the limit of ");
    Out_I(s, IterationsLimit, 0);
    Out_A(s, " iterations.");
    Out_End(s);
    Out_End(s);
    const struct { std::string_view text; double v; } rows[4] = {
        {"Maximum change in nodal deflections                      = ", rd_dYmax},
        {"Maximum change in nodal deflections from prior iteration = ", rd_Delta_dYmax},
        {"Minimum change in nodal deflections in all interations   = ", rd_Min_dYmax},
        {"Specified convergence tolerance on nodal deflections     = ", ConvergenceTolerance}};
    for (int r = 0; r < 4; ++r) {
        Out_A(s, rows[r].text);
        Out_E(s, rows[r].v, 12, 4);
        Out_X(s, 1);
        Out_A(s, unit);
        Out_End(s);
        Out_End(s);
        if (r == 3) Out_End(s);
    }
    dashes(s, 77);
    Out_Line(s, "         Analysis of Convergence Performance and Recommendations for         ");
    Out_Line(s, "         Modification of Iterations Limit and Convergence Tolerance          ");
    dashes(s, 77);
    Out_End(s);
    Out_Line(s, "The following recommendations are made on the basis of an analysis of ");
    Out_Line(s, "convergence performance for the last analysis. ");
    Out_End(s);

    // The tolerance advised must exceed every change of a cycle, not the
    // last alone.
    const double D = fn_Change_To_Exceed(), tol = ConvergenceTolerance;
    const int Lim = IterationsLimit;
    const bool us = iunits == i_USCS, si = iunits == i_SI;
    long long Ne = 0;
    const Iterations_Estimate estimate = fn_Iterations_Needed(Ne);
    // No tolerance below the one set is advised: a change below it that has
    // not converged is held by something else (the six solves, the stiffness
    // relaxation, a settled iteration not yet within half of it).
    const bool advise_tolerance = D >= tol;

    int period = 0, node = 0;
    if (estimate != Iterations_Estimate::Not_Converging && fn_Cycle_Before_Settling(period, node)) {
        Out_A(s, "The maximum change in nodal deflections at node ");
        Out_I(s, node, 0);
        Out_A(s, " repeats, within 1 %, the change ");
        Out_End(s);
        Out_I(s, period, 0);
        Out_A(s, period == 1 ? " iteration before: the iteration is closing in on a cycle, which it settles once the cycle "
                             : " iterations before: the iteration is closing in on a cycle, which it settles once the cycle ");
        Out_End(s);
        Out_Line(s, "repeats exactly.");
        Out_End(s);
    }
    if (estimate == Iterations_Estimate::Not_Computable) {
        Out_Line(s, "The estimated number of iterations needed to obtain a solution cannot be computed.");
        Out_Line(s, "for the current convergence limit values.");
        Out_End(s);
        if (!advise_tolerance) return;
        if (us && tol < 0.0001 && Lim <= 1000 && D < 0.0001) write_tolerance_advice(true, D, unit, false);
        else if (si && tol < 2.54e-6 && D < 2.54e-6) write_tolerance_advice(false, D, unit, true);
        return;
    }
    // A largest change that does not fall (the iteration swings between
    // states, or grows) gives no count.
    const bool converging = estimate == Iterations_Estimate::Count;
    if (converging) {
        Out_Line(s, "The estimated number of iterations needed to obtain a solution for the current convergence ");
        Out_A(s, "tolerance value is ");
        Out_I(s, Ne, 0);
        Out_A(s, " iterations.");
        Out_End(s);
    } else {
        Out_Line(s, "The maximum change in nodal deflections did not decrease over the last iterations, so the ");
        Out_Line(s, "iteration is not converging and the number of iterations needed cannot be estimated.");
    }
    Out_End(s);
    if (!us && !si) return;
    const double Tl = us ? 0.0001 : 2.54e-6;
    const bool small_tolerance = us ? (tol < 0.0001 && Lim <= 1000) : (tol < 2.54e-6);
    if (small_tolerance) {
        if (converging && Ne < 1000) {
            Out_Line(s, "A solution may be possible by increasing the maximum number of iterations to above this value.");
        } else if (converging && Ne > 1000) {
            Out_Line(s, us ? "The estimated number of iterations required to obtain a solution is greater than 1000, so a "
                           : "The estimated number of iterations required to obtain a solution is greater than 1,000, so a ");
            Out_Line(s, "solution can only be obtained if the convergence tolerance is increased in value.");
            Out_End(s);
        }
        if (D < Tl && advise_tolerance) write_tolerance_advice(us, D, unit, false);
    }
    if (rd_dYmax >= Tl) {
        if (Lim >= 1000 || !converging || Ne > 1000) {
            // Only a change that has not fallen since the first solves moved
            // the pile says anything of its capacity.
            if (fn_Change_Has_Held_Over_Long_Window()) {
                Out_Line(s, "The analysis of convergence performance found that it is not possible to obtain a ");
                Out_Line(s, "solution by changing the solution criteria for this problem. This indicates that  ");
                Out_Line(s, "the pile may be loaded above its structural and/or geotechnical capacity.");
            }
        } else if (Ne < 1000) {
            Out_Line(s, "The analysis of convergence performance found that it is not likely that a ");
            Out_Line(s, "solution can be obtained by changing the solution criteria for this problem. ");
            Out_Line(s, "However, the maximum number of iterations is less than 1000, so a solution ");
            Out_Line(s, "may be obtained by raising the maximum number of iterations to 1000.");
            Out_End(s);
        }
    }
}

void Write_Settled_Answer_Note(int n) {
    const Iteration_Watch_Record& w = Iteration_Watch;
    if (w.i_Settled_Period == 0) return;
    Output_Stream& s = Report_Stream;
    // A report of the summary only has no results block of the case for the
    // note to stand in: it gets the case's heading of its own.
    if (b_PrintSummaryOnly) Write_Case_Analysis_Heading(n);
    // A lag of one is a swing between two states.
    const int states = w.i_Settled_Period == 1 ? 2 : w.i_Settled_Period;
    Out_A(s, "The iteration of load case ");
    Out_I(s, n, 0);
    Out_A(s, " settled a cycle of ");
    Out_I(s, states, 0);
    Out_A(s, " states at node ");
    Out_I(s, w.i_Settled_Node, 0);
    Out_A(s, ", whose largest change in nodal");
    Out_End(s);
    Out_A(s, "deflections was ");
    Out_E(s, w.rd_Settled_Change, 0, 4);  // one blank before the number, however wide
    Out_X(s, 1);
    Out_A(s, Unit_Label_Length.trimmed());
    Out_A(s, ": the answer is the settled state, which one more iteration");
    Out_End(s);
    Out_Line(s, "without settling may move by up to about that change.");
    Out_End(s);
}

}  // namespace zolva
