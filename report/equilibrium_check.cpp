// Equilibrium check of a converged load case: the result writer walks down
// the pile node by node and this check measures, segment by segment, how far
// the solution misses static equilibrium (change of moment against the shear
// lever arm and the axial load on the deflection difference; change of shear
// against the net lateral load), keeps the largest imbalances and, one point
// past the tip, reports the verification line or warning 5501.
//
// The imbalance of a segment is a sum of large terms that cancel: its moments
// and shears are differences of deflections times EI / h^2, and a pile that
// deflects far as a rigid body (a short pile in soft soil, or near its buckling
// load) has terms many orders above the moments they leave. The deflections
// carry the rounding of the elimination, which grows with the number of nodes
// and is largest where the head equations close it, so a solution in
// equilibrium misses it by up to some Num_Nodes x eps x (the sum of the terms'
// sizes). An imbalance within that bound (with a margin of 4) is rounding and
// tells nothing of the solution; only an imbalance beyond it counts.

#include <cfloat>
#include <cmath>
#include <string_view>

#include "common/errors.h"
#include "common/model/case_results.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/unit_labels.h"
#include "common/output.h"
#include "common/report_helpers.h"
#include "report/report.h"

namespace zolva {

namespace {

// Largest moment imbalance of the walk that lies beyond the rounding bound of
// its own segment (0 while none does); the walk of every case starts it anew.
double rd_Eq_Moment_Beyond_Rounding = 0.0;

// Sizes of the terms of the moment of node j as the check takes it: EI / h^2
// times the deflections of its second difference, with the moment prescribed
// at the head and the tip moment added where the boundary gives it.
double Moment_Term_Sizes(int j, double h2) {
    const double y_above = j == 1 ? rd_Y_Above_Head_1 : Y_Node(j - 1);
    double s = std::fabs(EI_Node(j)) * (std::fabs(y_above) + 2.0 * std::fabs(Y_Node(j)) + std::fabs(Y_Node(j + 1))) / h2;
    if (j == 1) s += std::fabs(rd_Mtop_Spec);
    if (j == Num_Nodes) s += std::fabs(rd_Tip_Moment);
    return s;
}

}  // namespace

void Check_Solution_Equilibrium(int& i, int& mode) {
    constexpr double Equilibrium_Relative_Limit = 1e-6;
    constexpr double Equilibrium_Moment_Floor_US = 1.0;         // in-lb
    constexpr double Equilibrium_Moment_Floor_SI = 0.00011298;  // kN-m, the same moment
    constexpr double Equilibrium_Rounding_Margin = 4.0;
    const int N = Num_Nodes;
    const double h = rd_Increment_Length;
    const double P = rd_Axial_Load;

    double m_two_back, v_in, s_in;
    if (i <= 3) {
        m_two_back = rd_Mtop_Spec;
        v_in = EI_Node(1) * (Y_Node(3) - 2.0 * Y_Node(2) + 2.0 * rd_Y_Above_Head_1 - rd_Y_Above_Head_2) /
               (2.0 * h * h * h);
        s_in = (Y_Node(2) - rd_Y_Above_Head_1) / (2.0 * h);
    } else {
        m_two_back = rd_Eq_Moment_Prev2;
        v_in = rd_Eq_Shear_Prev;
        s_in = rd_Eq_Slope_Prev;
    }

    double m_one_back, vd, t;
    if (i <= N) {
        m_one_back = rd_Eq_Moment_Prev;
        vd = (rd_Moment_at_Node - m_two_back) / (2.0 * h);
        t = (Y_Node(i) - Y_Node(i - 2)) / (2.0 * h);
    } else {
        m_one_back = rd_Tip_Moment;  // the tip node carries the tip moment
        t = (Y_Node(N) - Y_Node(N - 1)) / h;
        vd = -P * t;
    }
    rd_Eq_Shear_Diff = vd;
    rd_Eq_Slope = t;

    const double w2 = Q_Node(i - 2) - Es_Node(i - 2) * Y_Node(i - 2);
    const double w1 = Q_Node(i - 1) - Es_Node(i - 1) * Y_Node(i - 1);
    double F = (v_in + P * s_in) - (vd + P * t) + 0.5 * h * (w2 + w1);
    if (i > N) F -= rd_Tip_Shear;
    const double Mi = h * (v_in + P * s_in + 0.5 * h * w2) + P * (Y_Node(i - 2) - Y_Node(i - 1)) +
                      (m_two_back - m_one_back);

    // Rounding bound of Mi: the sizes of its terms, the moments and shears
    // taken down to the deflections they are made of.
    const double h2 = h * h;
    const double aP = std::fabs(P);
    double terms;
    if (i <= 3) {
        terms = std::fabs(EI_Node(1)) *
                    (std::fabs(Y_Node(3)) + 2.0 * std::fabs(Y_Node(2)) + 2.0 * std::fabs(rd_Y_Above_Head_1) +
                     std::fabs(rd_Y_Above_Head_2)) / (2.0 * h2) +
                0.5 * aP * (std::fabs(Y_Node(2)) + std::fabs(rd_Y_Above_Head_1));
    } else {
        terms = 0.5 * (Moment_Term_Sizes(i - 1, h2) + Moment_Term_Sizes(i - 3, h2)) +
                0.5 * aP * (std::fabs(Y_Node(i - 1)) + std::fabs(Y_Node(i - 3)));
    }
    terms += 0.5 * h2 * (std::fabs(Q_Node(i - 2)) + std::fabs(Es_Node(i - 2) * Y_Node(i - 2))) +
             aP * (std::fabs(Y_Node(i - 2)) + std::fabs(Y_Node(i - 1))) + Moment_Term_Sizes(i - 2, h2) +
             Moment_Term_Sizes(i - 1, h2);
    double rounding = Equilibrium_Rounding_Margin * N * DBL_EPSILON * terms;
    if (!std::isfinite(rounding)) rounding = 0.0;  // no bound: every imbalance counts
    if (i == 3) rd_Eq_Moment_Beyond_Rounding = 0.0;
    if (std::fabs(Mi) > rounding && std::fabs(Mi) > rd_Eq_Moment_Beyond_Rounding)
        rd_Eq_Moment_Beyond_Rounding = std::fabs(Mi);

    if (std::fabs(Mi) > std::fabs(rd_Max_Moment_Imbalance)) {
        rd_Max_Moment_Imbalance = Mi;
        i_Max_Moment_Imbalance_Node = i;
    }
    if (std::fabs(F) > std::fabs(rd_Max_Force_Imbalance)) {
        rd_Max_Force_Imbalance = F;
        i_Max_Force_Imbalance_Node = i;
    }

    if (i > N) {
        Output_Stream& r = Report_Stream;
        Output_Stream& msg = Message_Stream;
        const double m_max = rd_Max_Moment_Imbalance;
        const double f_max = rd_Max_Force_Imbalance;
        // The moment imbalance decides. A solution in equilibrium misses it
        // only by rounding: some 1e-11 of its largest moment, or more where
        // the terms of a segment dwarf its moments (the bound above); beyond
        // both a millionth of that moment and the segment's rounding bound it
        // is a fault. The floor of 1 in-lb keeps the noise of a case with
        // (almost) no moment from counting as a fault. The largest imbalance
        // is printed as it is, within its bound or not. The force imbalance is
        // printed, but does not decide: the shears of the check are
        // differences of moments, whose truncation error on a tapered or
        // nonlinear pile is no fault of the solution.
        const double floor = iunits == 2 ? Equilibrium_Moment_Floor_SI : Equilibrium_Moment_Floor_US;
        const double limit = std::fmax(floor, Equilibrium_Relative_Limit * std::fabs(rd_Max_Moment));
        const bool balanced = rd_Eq_Moment_Beyond_Rounding <= limit;
        if (!b_PrintSummaryOnly && !b_ComputeKmatrix && balanced) {
            Out_End(r);
            Out_Line(r, "Output Verification: Computed forces and moments are within specified convergence limits.");
            Out_End(r);
        }
        if (mode == 1 && !balanced) {
            // Moment unit: length, dash and force joined; force unit alone.
            char moment_unit[16];
            int mu = 0;
            for (std::string_view t2 : {Unit_Label_Length.trimmed(), Unit_Label_Dash.trimmed(), Unit_Label_Force.trimmed()})
                for (char c : t2)
                    if (mu < int(sizeof moment_unit)) moment_unit[mu++] = c;
            const std::string_view m_unit(moment_unit, std::size_t(mu));
            const std::string_view f_unit = Unit_Label_Force.trimmed();

            auto message_block = [&](std::string_view heading) {
                Out_End(msg);
                Out_End(msg);
                Out_Line(msg, heading);
                Out_End(msg);
                Out_Line(msg, "Force and moment imbalances may be too large for a good solution.");
                Out_End(msg);
                Out_Line(msg, "The cause of the imbalance may be due to extreme changes in magnitude");
                Out_Line(msg, "of nonlinear bending stiffness within three nodal points of the top of the pile");
                Out_Line(msg, "which may affect the finite difference computation of shear force.");
                Out_End(msg);
                Out_Line(msg, "Please examine curves and printed output for deflection, moment, shear force,");
                Out_Line(msg, "and number of iterations to determine if computed values are reasonable.");
                Out_Line(msg, "If the shear force shows large changes, increase the number of nodal points");
                Out_Line(msg, "(pile increments) and repeat the analysis.");
                Out_End(msg);
                Out_A(msg, "Maximum internal moment imbalance for pile solution         = ");
                Out_ES(msg, m_max, 12, 5);
                Out_X(msg, 1);
                Out_A(msg, m_unit);
                Out_A(msg, " at node ");
                Out_I(msg, i_Max_Moment_Imbalance_Node, 0);
                Out_End(msg);
                Out_A(msg, "Maximum internal lateral force imbalance for pile  solution = ");
                Out_ES(msg, f_max, 12, 5);
                Out_X(msg, 1);
                Out_A(msg, f_unit);
                Out_A(msg, " at node ");
                Out_I(msg, i_Max_Force_Imbalance_Node, 0);
                Out_End(msg);
            };
            auto report_values = [&]() {
                Out_A(r, "Maximum internal moment imbalance for pile        = ");
                Write_Real_Auto(m_max, 12);
                Out_X(r, 1);
                Out_A(r, m_unit);
                Out_End(r);
                Out_A(r, "Maximum internal lateral force imbalance for pile = ");
                Write_Real_Auto(f_max, 12);
                Out_X(r, 1);
                Out_A(r, f_unit);
                Out_End(r);
            };

            if (iunits != 2) {
                Out_End(r);
                Out_End(r);
                Out_Line(r, "**** Warning - POSSIBLE Solution ERROR 5501 ****");
                Out_End(r);
                Out_Line(r, "Problem: The force and moment imbalances may be too large for a good solution.");
                Out_End(r);
                Out_Line(r, "The cause of the imbalance may be due to extreme changes in magnitude");
                Out_Line(r, "of nonlinear bending stiffness within three nodal points of the top of the pile");
                Out_Line(r, "which may affect the finite difference computation of shear force.");
                Out_End(r);
                Out_Line(r, "Solution: Please examine curves and printed output for deflection, moment, ");
                Out_Line(r, "shear force, and number of iterations to determine if computed values are ");
                Out_Line(r, "reasonable. If the shear force shows large changes, increase the number of ");
                Out_Line(r, "pile increments and repeat the analysis.");
                Out_End(r);
                report_values();
                message_block("**** Warning - POSSIBLE Solution ERROR 550 ****");
            } else {
                message_block("**** Warning - Possible Solution Error 550 ****");
                Out_End(r);
                Out_End(r);
                Out_Line(r, "**** Warning - Possible Solution Error 5501 ****");
                Out_End(r);
                Out_Line(r, "Force and moment imbalances may be too large for a good solution.");
                Out_End(r);
                Out_Line(r, "The cause of the imbalance may be due to extreme changes in magnitude");
                Out_Line(r, "of nonlinear bending stiffness within the top three nodal points of the pile");
                Out_Line(r, "which may affect the finite difference computation of shear force.");
                Out_End(r);
                Out_Line(r, "Please examine curves and printed output for deflection, moment, shear force,");
                Out_Line(r, "and number of iterations to determine if computed values are reasonable.");
                Out_Line(r, "If the shear force shows large changes, increase the number of nodal points");
                Out_Line(r, "(pile increments) and repeat the analysis.");
                Out_End(r);
                report_values();
                Out_End(r);
            }
            // A possibly wrong solution must not end the run with a clean status.
            Record_Warning(-5501);
        }
    }

    // Shift for the next step.
    m_two_back = m_one_back;
    rd_Eq_Moment_Prev2 = m_two_back;
    rd_Eq_Moment_Prev = rd_Moment_at_Node;
    rd_Eq_Shear_Prev = vd;
    rd_Eq_Slope_Prev = t;
}

}  // namespace zolva
