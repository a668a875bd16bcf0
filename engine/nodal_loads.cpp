// Loads given along the pile turned into values at the nodes: distributed
// lateral loads of a load case or of an LRFD combination, lateral soil
// movement, and the side-resistance couples.
#include <cmath>

#include "common/errors.h"
#include "common/model/load_tables.h"
#include "common/model/measures.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/model/soil_tables.h"
#include "common/model/unit_labels.h"
#include "common/output.h"
#include "common/pile_properties.h"
#include "engine/nodal_loads.h"

namespace zolva {

namespace {

// Integral over [lo, hi] of the profile of n points (z(p), q(p)) of column
// c, linear between its points and 0 outside them; two points at one depth
// form a step.
template <typename Table>
double integrate_profile(const Table& z, const Table& q, int c, int n, double lo, double hi) {
    if (n <= 0 || !(hi > lo)) return 0.0;
    if (z(1, c) >= hi || lo > z(n, c)) return 0.0;
    double sum = 0.0;
    for (int p = 1; p < n; ++p) {
        double z1 = z(p, c), z2 = z(p + 1, c);
        if (!(z2 > z1)) continue;  // a step carries no area
        double a = lo > z1 ? lo : z1;
        double b = hi < z2 ? hi : z2;
        if (!(b > a)) continue;
        double q1 = q(p, c), q2 = q(p + 1, c);
        double va = q1 + (q2 - q1) * (a - z1) / (z2 - z1);
        double vb = q1 + (q2 - q1) * (b - z1) / (z2 - z1);
        sum += 0.5 * (va + vb) * (b - a);
    }
    return sum;
}

// Tributary interval of a node at x: half an increment each side, within the pile.
void node_interval(double x, double& lo, double& hi) {
    double half = rd_Increment_Length / 2.0;
    lo = x - half;
    if (lo < 0.0) lo = 0.0;
    hi = x + half;
    if (hi > PileLength) hi = PileLength;
}

// Length that divides a node's integral: the head and tip nodes have half an interval.
double node_divisor(double x) {
    double h = rd_Increment_Length;
    return (x == 0.0 || x == PileLength) ? h / 2.0 : h;
}

}  // namespace

double fn_Dist_Load_at_Node(double& x, int& profile) {
    if (profile < 0 || profile > 100) return 0.0;
    int n = Dist_Load_Num_Points(profile);
    if (n > Max_Dist_Load_Points) n = Max_Dist_Load_Points;
    if (n <= 0) return 0.0;
    double lo, hi;
    node_interval(x, lo, hi);
    double integral = integrate_profile(Dist_Load_Depth, Dist_Load_Value, profile, n, lo, hi);
    return integral / node_divisor(x);
}

void Compute_Distributed_Lateral_Loads() {
    LRFD_Dist_Load_Node_By_Type.fill(0.0);
    int N = Num_Nodes;
    if (N > 505) N = 505;
    int groups = i_Number_LRFD_Loads;
    if (groups > Max_LRFD) groups = Max_LRFD;
    for (int k = 1; k <= 13; ++k) {
        for (int g = 1; g <= groups; ++g) {
            if (LRFD_Load_Type(g) != k) continue;  // a type outside 1..13 belongs to no category
            int n = LRFD_Load_Num_Dist_Points(g);
            if (n > Max_Dist_Load_Points) n = Max_Dist_Load_Points;
            if (n <= 0) continue;
            for (int i = 1; i <= N; ++i) {
                double lo, hi;
                node_interval(X_Node(i), lo, hi);
                LRFD_Dist_Load_Node_By_Type(k, i) += integrate_profile(LRFD_Dist_Load_Depth, LRFD_Dist_Load_Value, g, n, lo, hi);
            }
        }
        for (int i = 1; i <= N; ++i) {
            double d = (i == 1 || i == N) ? rd_Increment_Length / 2.0 : rd_Increment_Length;
            LRFD_Dist_Load_Node_By_Type(k, i) /= d;
        }
    }

    Output_Stream& s = Report_Stream;
    for (int k = 1; k <= 13; ++k) {
        bool any = false;
        for (int i = 1; i <= N && !any; ++i) any = LRFD_Dist_Load_Node_By_Type(k, i) != 0.0;
        if (!any) continue;
        Out_End(s);
        Out_End(s);
        Out_Line(s, "Distributed Lateral Loads for LRFD:");
        Out_Line(s, "-----------------------------------");
        Out_End(s);
        Out_End(s);
        Out_A(s, "Sums of Distributed Lateral Load Per Unit Length due to ");
        Out_A(s, LRFD_Load_Category_Name(k).view());
        Out_End(s);
        Out_End(s);
        Out_Line(s, "   Depth     Distributed Load");
        Out_T(s, 5);
        Out_A(s, Unit_Label_Length.view());
        Out_T(s, 19);
        Out_A(s, Unit_Label_Force_Per_Length.trimmed());
        Out_End(s);
        Out_Line(s, "----------   ----------------");
        for (int i = 1; i <= N; ++i) {
            double v = LRFD_Dist_Load_Node_By_Type(k, i);
            if (v == 0.0) continue;
            Out_F(s, X_Node(i), 10, 2);
            Out_X(s, 3);
            Out_F(s, v, 10, 2);
            Out_End(s);
        }
        Out_End(s);
        Out_End(s);
    }
}

double fn_LRFD_Dist_Load_at_Node(int& i, int& comb) {
    if (i < 1 || i > 505 || comb < 1 || comb > Max_LRFD) return 0.0;
    double sum = 0.0;
    for (int k = 1; k <= 13; ++k) sum += LRFD_Load_Factor(k, comb) * LRFD_Dist_Load_Node_By_Type(k, i);
    return sum;
}

void Interpolate_Soil_Movement_At_Nodes(int& n, int& profile) {
    if (n > 505) n = 505;
    if (profile < 0 || profile > 100) return;
    int m = i_Num_Soil_Movement_Points(profile);
    if (m > Max_Soil_Movement_Points) m = Max_Soil_Movement_Points;
    if (m < 2) {
        for (int i = 1; i <= n; ++i) Ysoil_Node(i) = 0.0;
        return;
    }
    // A node within Depth_Tolerance of a point of the profile is at that
    // point (at either end, and at a step of two points at one depth), in
    // both unit systems however the depths round.
    const double tol = Depth_Tolerance();
    int p = 2;
    for (int i = 1; i <= n; ++i) {
        double x = X_Node(i);
        if (x < Soil_Movement_Depth(1, profile) - tol || x > Soil_Movement_Depth(m, profile) + tol) {
            Ysoil_Node(i) = 0.0;
            continue;
        }
        while (p < m && Soil_Movement_Depth(p, profile) < x - tol) ++p;
        double d1 = Soil_Movement_Depth(p - 1, profile), d2 = Soil_Movement_Depth(p, profile);
        double v1 = Soil_Movement_Value(p - 1, profile), v2 = Soil_Movement_Value(p, profile);
        if (std::fabs(d2 - d1) <= tol) Ysoil_Node(i) = (v1 + v2) / 2.0;
        else Ysoil_Node(i) = v1 + (v2 - v1) * (x - d1) / (d2 - d1);
    }
}

double fn_Side_Resistance_at_Depth_X(double& z) {
    int n = i_Num_Side_Resistance_Points;
    if (n > Max_Curve_Table_Points) n = Max_Curve_Table_Points;
    if (n <= 0) return 0.0;
    // A depth within Depth_Tolerance of a row is at that row (at either end,
    // and at a step of two rows at one depth), in both unit systems however
    // the depths round.
    const double tol = Depth_Tolerance();
    if (z < Side_Resistance_Depth(1) - tol || z > Side_Resistance_Depth(n) + tol) return 0.0;
    int p = 1;
    while (p < n && Side_Resistance_Depth(p) < z - tol) ++p;
    if (std::fabs(Side_Resistance_Depth(p) - z) <= tol) {
        // a shared depth takes the lower row
        while (p < n && std::fabs(Side_Resistance_Depth(p + 1) - z) <= tol) ++p;
        return Side_Resistance_Moment(p);
    }
    double d1 = Side_Resistance_Depth(p - 1), d2 = Side_Resistance_Depth(p);
    double v1 = Side_Resistance_Moment(p - 1), v2 = Side_Resistance_Moment(p);
    return v1 + (v2 - v1) * (z - d1) / (d2 - d1);
}

void Compute_Side_Resistance_Moment() {
    for (int i = 1; i <= 505; ++i) Side_Resistance_Couple_Node(i) = 0.0;
    i_Side_Resistance_Method = 1;
    if (b_UseLRFD || !b_UseSideResistanceMoment || Num_Nodes < 3) return;
    const double h = rd_Increment_Length;
    const double c = std::cos(PileBatter);
    bool any_couple = false;
    // With an even node count the last pair reads its fourth value one
    // increment below the tip; a table whose rows all lie below the tip acts
    // on no part of the pile, so it gives no pair a couple, whatever the
    // parity of the increments.
    const double tip_depth = (Num_Nodes - 1) * h * c;
    const bool table_reaches_pile =
        i_Num_Side_Resistance_Points > 0 && Side_Resistance_Depth(1) <= tip_depth + Depth_Tolerance();
    for (int i = 3; table_reaches_pile && i < Num_Nodes; i += 2) {
        auto depth = [h, c](int j) { return (j - 1) * h * c; };
        double z;
        z = depth(i - 1);
        double t = fn_Side_Resistance_at_Depth_X(z);
        z = depth(i);
        double o = fn_Side_Resistance_at_Depth_X(z);
        z = depth(i + 1);
        double m = fn_Side_Resistance_at_Depth_X(z);
        z = depth(i + 2);
        double g = fn_Side_Resistance_at_Depth_X(z);
        double x = (i - 1) * h;
        Compute_Pile_Props_at_Depth_X(x);
        double b = rd_Pile_Width_at_X;
        double S = ((t + o + g + m) * 0.5 + (o + m)) * 0.25 + (o + m) * 0.5;
        double D = S * h * 1.570796327 * b * 2.0 * 0.31830988614222805 * b / h / h;
        Side_Resistance_Couple_Node(i - 1) += D;
        Side_Resistance_Couple_Node(i) -= D;
        if (D > 0.0) any_couple = true;
    }
    // The table reaches no pair of nodes (its rows lie between two nodes,
    // below the tip or above the head, or its values are 0): the pile is
    // analysed without side resistance, and warning 5502 says so.
    if (!any_couple) Record_Warning(-5502);
}

}  // namespace zolva
