// Response of one node from the deflections of the last solution: bending
// moment, slope, shear and the combined axial and bending stress.
#include <cmath>

#include "common/double_double.h"
#include "common/model/node_arrays.h"
#include "common/model/section_tables.h"
#include "common/node_response.h"
#include "common/pile_properties.h"

namespace zolva {

namespace {

// The deflection of node j (-1..N+1) with its part below the rounding of
// Y_Node, in the wide arithmetic of a solve that keeps that part.
using Wide = Double_Double;
Wide wide_y(int j) {
    const double y = j == 0 ? rd_Y_Node_0 : j == -1 ? rd_Y_Node_Minus1 : Y_Node(j);
    return Wide(y) + Wide(Y_Node_Low(j));
}

// y(a) - 2 y(b) + y(c), and y(a) - y(b), of the deflections of nodes a, b, c
// (0 and -1 the fictitious nodes above the head): in double, or with the
// deflections' low parts where the solve kept them.
inline double y_of(int j) { return j == 0 ? rd_Y_Node_0 : j == -1 ? rd_Y_Node_Minus1 : Y_Node(j); }
[[gnu::noinline]] double wide_second_difference(int a, int b, int c) {
    return double(wide_y(a) - 2 * wide_y(b) + wide_y(c));
}
[[gnu::noinline]] double wide_first_difference(int a, int b) { return double(wide_y(a) - wide_y(b)); }
inline double second_difference(int a, int b, int c) {
    if (b_Deflections_Have_Low_Part) return wide_second_difference(a, b, c);
    return y_of(a) - 2.0 * y_of(b) + y_of(c);
}
inline double first_difference(int a, int b) {
    if (b_Deflections_Have_Low_Part) return wide_first_difference(a, b);
    return y_of(a) - y_of(b);
}

// Central moment of node j from the deflections (2 <= j <= N).
double central_moment(int j, double h2) { return Node_Moment(EI_Node(j), second_difference(j - 1, j, j + 1), h2); }

}  // namespace

void Compute_Head_Response(double& M, double& S, double& V) {
    const double h = rd_Increment_Length;
    const double h2 = h * h;
    const double P = rd_Axial_Load;
    const double y0 = rd_Y_Node_0, ym1 = rd_Y_Node_Minus1;
    M = Node_Moment(EI_Node(1), second_difference(0, 1, 2), h2);
    S = Node_Slope(first_difference(2, 0), h);
    if (i_BC_Type == 5) {
        // Deflection and slope given: the head slope is the one imposed
        // on the solve, the shear a one-sided difference of the moment.
        S = rd_Stop_Spec;
        V = Head_Shear_Given_Slope(M, central_moment(2, h2), central_moment(3, h2), S, h, P);
    } else {
        const double third = b_Deflections_Have_Low_Part
                                 ? double(wide_y(3) - 2 * wide_y(2) + 2 * wide_y(0) - wide_y(-1))
                                 : Y_Node(3) - 2.0 * Y_Node(2) + 2.0 * y0 - ym1;
        V = Head_Shear(EI_Node(1), third, S, h, P);
    }
}

void Compute_Node_Response(int& i) {
    const int N = Num_Nodes;
    const double h = rd_Increment_Length;
    const double h2 = h * h;
    const double P = rd_Axial_Load;
    if (i < 1 || i > N) return;
    if (i == 1 || i == 2) EI_Node(2) = EI_Node(1);

    double M = 0.0, S = 0.0, V = 0.0;
    if (i == N) {
        M = rd_Tip_Moment;  // 0 without a tip moment curve
        V = rd_Tip_Shear;
        S = first_difference(N, N - 1) / h;
    } else if (i > 1) {
        M = central_moment(i, h2);
        S = Node_Slope(first_difference(i + 1, i - 1), h);
        V = Node_Shear(central_moment(i + 1, h2), Moment_Node(i - 1), S, h, P);
    } else {
        Compute_Head_Response(M, S, V);
        rd_Slope_Top = S;
        if (i_BC_Type == 2 || i_BC_Type == 3) rd_Mtop_Spec = M;
        if (i_BC_Type == 4 || i_BC_Type == 5) rd_Vtop_Spec = V;
        if (i_BC_Type == 5) rd_Mtop_Spec = M;
    }
    rd_Moment_at_Node = M;
    Moment_Node(i) = M;
    rd_Shear_at_Node = V;
    rd_Slope_at_Node = S;

    // Stress at the extreme fibre.
    double x = X_Node(i);
    Compute_Pile_Props_at_Depth_X(x);
    double stress = 0.0;
    if (rd_Pile_Inertia_at_X != 0.0 && rd_Pile_Area_at_X != 0.0) {
        double c = rd_Pile_Width_at_X / 2.0;
        int s = i_Section_of_Node(i);
        if (s >= 1 && s <= Max_Sections) {
            const Pile_Section_Record& sec = Pile_Section(s);
            bool tapered = sec.i_Section_Type == Type_Elastic || sec.i_Section_Type == Type_Elastic_Plastic;
            if (tapered && sec.i_Elastic_Shape == 6) c = rd_Pile_Depth2_at_X / 2.0;
        }
        stress = std::fabs(P) / rd_Pile_Area_at_X + std::fabs(M) * c / rd_Pile_Inertia_at_X;
    }
    rd_Stress_at_Node = stress;
    if (std::fabs(stress) > std::fabs(rd_Max_Stress)) rd_Max_Stress = stress;
}

}  // namespace zolva
