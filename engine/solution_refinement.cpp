// Residual refinement of a solve. Where the node spacing is small against
// the pile's stiffness (a short pile cut into many increments), EI / h^4
// dwarfs the soil springs and the elimination of the difference equations
// loses digits that the third difference of the shear then magnifies. The
// residual of the equations at the solved deflections, taken in extended
// precision, is solved with the same elimination and added: the deflections
// then meet the equations to the digits a double holds.
#include <cfloat>
#include <cmath>

#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "engine/solution_refinement.h"
#include "engine/solver.h"

namespace zolva {

namespace {

// Steps of refinement at most: each gains some digits, and a few bring the
// worst solve the engine meets down to the rounding of its deflections.
constexpr int Max_Refinement_Steps = 8;

// Residual rows of the pile's equations and the correction they give.
Node_Real Residual_Rows, Correction;

// Solves for the correction of one step of refinement into Correction, d0 and
// dm1; false when there is none to make.
bool correction_step(double& d0, double& dm1) {
    using R = long double;
    const int N = Num_Nodes;
    if (N < 3 || N > Max_Nodes) return false;
    const R h = rd_Increment_Length;
    const R h2 = h * h;
    const R h4 = h2 * h2;
    const R ph2 = R(rd_Axial_Load) * h2;
    const Tip_Springs_Of_Solve& t = Tip_Springs_Of_Last_Solve();
    const R yN1 = R(t.a) * Y_Node(N) - R(t.b) * Y_Node(N - 1) + R(t.g);
    auto y = [&](int j) -> R {
        if (j == -1) return rd_Y_Node_Minus1;
        if (j == 0) return rd_Y_Node_0;
        if (j == N + 1) return yN1;
        return Y_Node(j);
    };

    // Second difference of the deflections at node j. The equations are
    // taken in curvatures, so that a pile that moves as a rigid body leaves
    // its bending terms exactly zero rather than the rounding of terms of
    // the size of EI / h^4 times the deflection.
    auto d2 = [&](int j) -> R { return y(j - 1) - 2 * y(j) + y(j + 1); };

    // Difference equation of every node above the tip, R(0) taken as R(1).
    for (int m = 1; m <= N - 1; ++m) {
        const R Rm1 = m == 1 ? EI_Node(1) : EI_Node(m - 1);
        const R lhs = Rm1 * d2(m - 1) - 2 * R(EI_Node(m)) * d2(m) + R(EI_Node(m + 1)) * d2(m + 1) + ph2 * d2(m) +
                      R(Es_Node(m)) * h4 * y(m);
        Residual_Rows(m) = double(R(Q_Node(m)) * h4 - lhs);
    }
    // The tip row with its springs.
    {
        const R RN = EI_Node(N), RN1 = EI_Node(N - 1);
        const R lhs = (RN + RN1) * d2(N - 1) - 2 * ph2 * (y(N) - y(N - 1)) + R(Es_Node(N)) * h4 * y(N) +
                      2 * h2 * h * R(t.kV) * y(N) + 2 * h * R(t.kM) * (y(N) - y(N - 1));
        Residual_Rows(N) = double(R(Q_Node(N)) * h4 + 2 * h2 * R(t.Mc) - 2 * h2 * h * R(t.Vc) - lhs);
    }
    // The two rows of the head condition, scaled as the head system holds them.
    const R R1 = EI_Node(1);
    const R moment_row = d2(1);
    const R slope_row = y(2) - y(0);
    R first = 0, second = 0;
    switch (i_BC_Type) {
    case 1:
    case 2:
    case 3: {
        const R p = ph2 / R1;
        first = 2 * R(rd_Vtop_Spec) * h2 * h / R1 - ((y(3) - 2 * y(2) + 2 * y(0) - y(-1)) + p * slope_row);
        if (i_BC_Type == 1) {
            second = R(rd_Mtop_Spec) * h2 / R1 - moment_row;
        } else if (i_BC_Type == 2) {
            second = 2 * h * R(rd_Stop_Spec) - slope_row;
        } else {
            const R q = h * R(rd_Kr_Spec) / (2 * R1);
            second = -(moment_row - q * slope_row);
        }
        break;
    }
    case 4:
        first = R(rd_Mtop_Spec) * h2 / R1 - moment_row;
        second = R(rd_Ytop_Spec) - y(1);
        break;
    case 5:
        first = R(rd_Ytop_Spec) - y(1);
        second = 2 * h * R(rd_Stop_Spec) - slope_row;
        break;
    default:
        return false;
    }

    Solve_Pile_Rows(Residual_Rows, double(first), double(second), Correction, d0, dm1);
    return i_Error_Code == 0;
}

}  // namespace

void Refine_Pile_Solution() {
    // Each step gains the digits that the elimination keeps of a solve; the
    // steps go on while the correction falls, until it is down to the
    // rounding of the deflections.
    const int N = Num_Nodes;
    double before = HUGE_VAL;
    for (int step = 1; step <= Max_Refinement_Steps; ++step) {
        double d0 = 0.0, dm1 = 0.0;
        if (!correction_step(d0, dm1)) return;
        double size = std::fmax(std::fabs(d0), std::fabs(dm1)), largest = 0.0;
        for (int m = 1; m <= N; ++m) {
            size = std::fmax(size, std::fabs(Correction(m)));
            largest = std::fmax(largest, std::fabs(Y_Node(m)));
        }
        if (!(size < before)) return;  // no longer falling (or not a number): the last step stands
        for (int m = 1; m <= N; ++m) Y_Node(m) += Correction(m);
        rd_Y_Node_0 += d0;
        rd_Y_Node_Minus1 += dm1;
        Set_Tip_Of_Solution();
        if (size <= 4.0 * DBL_EPSILON * largest) return;
        before = size;
    }
}

}  // namespace zolva
