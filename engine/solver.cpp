// The finite-difference pile solver: one linear solution of the pile as a
// beam-column on springs, swept as a two-term recursion from the tip up to
// the head, where the head conditions close it through a small dense system.
#include <cfloat>
#include <cmath>
#include <string_view>

#include "common/errors.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/soil_tables.h"
#include "common/output.h"
#include "engine/side_resistance.h"
#include "engine/solution_refinement.h"
#include "engine/solver.h"
#include "engine/tip_springs.h"

namespace zolva {

namespace {

// Largest stiffness of a tip spring against the pile's own terms of the tip
// row, R(N) + R(N-1): the tip then moves some 1 / (10^4 N) of what it would
// move free, beyond the digits the report prints, and the spring's force, a
// difference of tip deflections times that stiffness, keeps its digits.
constexpr double Tip_Rigid_Ratio = 1e4;

// Per-node storage of the recursion: nodes 1..N+1, and the node N+2 that the
// sweep of node N-1 reads.
using Recursion_Array = FArray<double, 0, Node_Storage_Last + 2>;

// Recursion y(m) = A(m) y(m-1) - B(m) y(m-2) + G(m), nodes 1..N+1; kept
// between calls, rebuilt by each.
Recursion_Array Rec_A, Rec_B, Rec_G;
// Pivot C(m) and factor F(m) of the sweep of nodes 1..N, kept for the
// response of the same pile to other right sides (Solve_Pile_Rows,
// Solve_Pile_Load_Response), whose right-hand terms go to storage of their
// own, so that the recursion stays as the solve left it.
Recursion_Array Rec_C, Rec_F;

// Head system and its solution vector (the solution of the previous solve
// of this run stays in Head_x until the next one succeeds; a run starts from
// zeros, so a small-pivot report never shows an earlier run's solution).
Gauss_Matrix Head_A;
Gauss_Vector Head_b, Head_x;

// The tip springs of the last solve.
Tip_Springs_Of_Solve Last_Tip;
// Right-hand terms of the recursion for the right sides of Solve_Pile_Rows.
Node_Real Rows_Terms;

// The state a solve starts from (deflections with the fictitious nodes, the
// largest change of the solve before, the tip springs and forces), kept so
// that the pile can be solved again from the same start when the
// side-resistance couples change. The deflections are kept in a table of
// their own: inside a record with starting values, the table would need code
// at load time.
struct Solve_Start {
    double y0 = 0.0, ym1 = 0.0, dYmax_prev = 0.0;
    Tip_Springs_Of_Solve tip;
    double tip_shear = 0.0, tip_moment = 0.0;
};
Node_Real Start_Of_Solve_Y;
Solve_Start Start_Of_Solve;

void keep_start_of_solve() {
    for (int i = 1; i <= Num_Nodes + 1; ++i) Start_Of_Solve_Y(i) = Y_Node(i);
    Start_Of_Solve.y0 = rd_Y_Node_0;
    Start_Of_Solve.ym1 = rd_Y_Node_Minus1;
    Start_Of_Solve.dYmax_prev = rd_dYmax_Prev;
    Start_Of_Solve.tip = Last_Tip;
    Start_Of_Solve.tip_shear = rd_Tip_Shear;
    Start_Of_Solve.tip_moment = rd_Tip_Moment;
}

void restore_start_of_solve() {
    for (int i = 1; i <= Num_Nodes + 1; ++i) Y_Node(i) = Start_Of_Solve_Y(i);
    rd_Y_Node_0 = Start_Of_Solve.y0;
    rd_Y_Node_Minus1 = Start_Of_Solve.ym1;
    rd_dYmax_Prev = Start_Of_Solve.dYmax_prev;
    Last_Tip = Start_Of_Solve.tip;
    rd_Tip_Shear = Start_Of_Solve.tip_shear;
    rd_Tip_Moment = Start_Of_Solve.tip_moment;
}

void write_both(std::string_view text) {
    Out_Line(Report_Stream, text);
    Out_Line(Message_Stream, text);
}

// The text of runtime error 11 on one stream.
void write_small_pivot_report(Output_Stream& s, bool report, int row, double pivot) {
    Out_End(s);
    Out_End(s);
    Out_Line(s, "**** Runtime Error No. 11 ****");
    Out_End(s);
    Out_Line(s, report ? "Problem:  Solution failed due to small pivot value in Gauss solver."
                       : "Problem:  Solution failed due to small pivot value.");
    Out_A(s, "          Node number = ");
    Out_I(s, row, 0);
    Out_End(s);
    Out_A(s, "          Pivot value = ");
    Out_E(s, pivot, 12, 5);
    Out_End(s);
    Out_End(s);
    Out_Line(s, "Solution: This error usually occurs when a lateral bearing capacity failure occurs. ");
    Out_Line(s, "          Reduce the load on the pile and repeat the analysis.");
    Out_Line(s, "          You may also consider increasing pile diameter or pile length.");
    Out_End(s);
    Out_End(s);
    Out_Line(s, "[A] matrix ");
    Out_End(s);
    for (int i = 1; i <= 5; ++i) {
        for (int j = 1; j <= 5; ++j) {
            Out_A(s, "A[");
            Out_I(s, i, 0);
            Out_A(s, ",");
            Out_I(s, j, 0);
            Out_A(s, "] = ");
            Out_E(s, Head_A(i, j), 12, 4);
            Out_X(s, 5);
        }
        Out_End(s);
    }
    Out_End(s);
    const char* names[2] = {"b", "x"};
    for (int v = 0; v < 2; ++v) {
        Out_End(s);
        Out_End(s);
        Out_Line(s, v == 0 ? "{b} vector " : "{x} vector ");
        Out_End(s);
        for (int i = 1; i <= 5; ++i) {
            Out_A(s, names[v]);
            Out_A(s, "{");
            Out_I(s, i, 0);
            Out_A(s, "} = ");
            Out_E(s, v == 0 ? Head_b(i) : Head_x(i), 12, 4);
            Out_End(s);
        }
        Out_End(s);
    }
}

// Runtime error 70: a head condition outside 1..5 leaves the head system undefined.
void stop_bad_head_condition() {
    Out_End(Report_Stream);
    Out_End(Message_Stream);
    write_both("**** Runtime Error No. 70 ****");
    Out_End(Report_Stream);
    Out_End(Message_Stream);
    for (Output_Stream* s : {&Report_Stream, &Message_Stream}) {
        Out_A(*s, "Problem:  The pile-head boundary condition type ");
        Out_I(*s, i_BC_Type, 0);
        Out_A(*s, " is not one of the types 1 to 5.");
        Out_End(*s);
    }
    write_both("Solution: Give every load case a pile-head loading type from 1 to 5.");
    Stop_Runtime_Error(70);
}

// Runtime error 71: the node set cannot be solved.
void stop_bad_node_set() {
    Out_End(Report_Stream);
    Out_End(Message_Stream);
    write_both("**** Runtime Error No. 71 ****");
    Out_End(Report_Stream);
    Out_End(Message_Stream);
    write_both("Problem:  The pile has fewer than 3 or more than 501 nodes, or no positive increment length.");
    write_both("Solution: Check the pile length and the option NumberPileIncrements.");
    Stop_Runtime_Error(71);
}

// The last pivots of the elimination: the equations of nodes 1 and 2 with
// the fictitious nodes above the head replaced by the head conditions, and
// the nodes below node 2 eliminated by the sweep. A head value that is
// prescribed (a deflection or a slope) takes its freedom out of the system:
// its reaction is no load, and the pile is judged as it is held. In this
// form the equations are symmetric (node 1's row twice the symmetric one),
// so the signs of the pivots are those of the stiffness of the held pile.
// Returns 0 when every pivot is positive, else the node of the first pivot
// of zero or less (2, then 1).
int head_unstable_node(double h, double ph2, double C2) {
    const double R0 = EI_Node(1), R1 = EI_Node(1), R2 = EI_Node(2);
    const double A2 = Rec_A(2), A3 = Rec_A(3), B3 = Rec_B(3);
    // y(0) = alpha y(1) + beta y(2) + a prescribed part, by the moment, slope
    // or rotational-restraint condition.
    double alpha = 2.0, beta = -1.0;
    if (i_BC_Type == 2 || i_BC_Type == 5) {
        alpha = 0.0;
        beta = 1.0;
    } else if (i_BC_Type == 3) {
        const double r = h * rd_Kr_Spec / (2.0 * R1);
        alpha = 2.0 / (1.0 + r);
        beta = -(1.0 - r) / (1.0 + r);
    }
    // Node 2 (y(1) held by a prescribed deflection or eliminated after it).
    const double row2_y1 = -C2 * A2 + R1 * alpha;
    const double row2_y2 = C2 + R1 * beta;
    if (!(row2_y2 > 0.0)) return 2;
    if (i_BC_Type == 4 || i_BC_Type == 5) return 0;  // the head deflection is prescribed
    // Node 1 with y(3) = A3 y(2) - B3 y(1) and, by the shear condition,
    // y(-1) = y(3) - (2 - p) y(2) + (2 - p) y(0) + a prescribed part.
    const double p = ph2 / R1;
    const double e_m1 = R0, e_0 = -2.0 * R0 - 2.0 * R1 + ph2;
    const double e_1 = R0 + 4.0 * R1 + R2 - 2.0 * ph2 + Es_Node(1) * h * h * h * h - R2 * B3;
    const double e_2 = -2.0 * R1 - 2.0 * R2 + ph2 + R2 * A3;
    const double g0 = e_0 + e_m1 * (2.0 - p);
    const double row1_y1 = e_1 - e_m1 * B3 + g0 * alpha;
    const double row1_y2 = e_2 + e_m1 * (A3 - 2.0 + p) + g0 * beta;
    const double pivot1 = row1_y1 - row1_y2 * row2_y1 / row2_y2;
    return pivot1 > 0.0 ? 0 : 1;
}

// The prescribed values of the pile head of a solve.
struct Head_Values {
    double y, V, M, S, kr;  // deflection, shear, moment, slope, rotational stiffness
};

// Right sides of the two rows of the head system that hold the head
// condition, scaled as the system holds them: under conditions 1 to 3 the
// shear row (2 V h^3 / R(1)) and the moment, slope or restraint row
// (M h^2 / R(1), 2 h S or 0); under condition 4 the moment row and the
// deflection; under condition 5 the deflection and 2 h S.
struct Head_Rows {
    double first, second;
};

Head_Rows head_rows(const Head_Values& v, double h) {
    const double h2 = h * h;
    const double h3 = h2 * h;
    const double R1 = EI_Node(1);
    switch (i_BC_Type) {
    case 1: return {2.0 * v.V * h3 / R1, v.M * h2 / R1};
    case 2: return {2.0 * v.V * h3 / R1, 2.0 * h * v.S};
    case 3: return {2.0 * v.V * h3 / R1, 0.0};
    case 4: return {v.M * h2 / R1, v.y};
    default: return {v.y, 2.0 * h * v.S};
    }
}

// Right-hand terms of the recursion at nodes 1, 2 and 3.
struct Head_Terms {
    double g1, g2, g3;
};

// Deflections y(2), y(1), y(0), y(-1) at the head from the recursion (Rec_A,
// Rec_B of nodes 1..3 with the right-hand terms g) and the head condition
// i_BC_Type with the right sides r (kr the rotational stiffness of
// condition 3), through the head system A x = b (x keeps the solution).
// False when the elimination met a small pivot (runtime error 11 raised).
bool solve_head(const Head_Rows& r, const Head_Terms& g, double kr, double h, double ph2, Gauss_Matrix& A,
                Gauss_Vector& b, Gauss_Vector& x, double& y2, double& y1, double& y0, double& ym1) {
    const double R1 = EI_Node(1);
    if (i_BC_Type == 5) {
        y1 = r.first;
        y2 = (g.g2 + Rec_A(2) * y1 + r.second * Rec_B(2)) / (1.0 + Rec_B(2));
        y0 = y2 - r.second;
        ym1 = (Rec_A(1) * y0 + g.g1 - y1) / Rec_B(1);
        return true;
    }
    A.fill(0.0);
    b.fill(0.0);
    int n = 5;
    if (i_BC_Type == 4) {
        n = 4;  // unknowns y(2), y(1), y(0), y(-1)
        A(1, 1) = 1.0; A(1, 2) = -2.0; A(1, 3) = 1.0;
        b(1) = r.first;
        A(2, 2) = 1.0;
        b(2) = r.second;
        A(3, 1) = 1.0; A(3, 2) = -Rec_A(2); A(3, 3) = Rec_B(2);
        b(3) = g.g2;
        A(4, 2) = 1.0; A(4, 3) = -Rec_A(1); A(4, 4) = Rec_B(1);
        b(4) = g.g1;
    } else {
        // unknowns y(3), y(2), y(1), y(0), y(-1)
        double p = ph2 / R1;
        A(1, 1) = 1.0; A(1, 2) = -(2.0 - p); A(1, 4) = 2.0 - p; A(1, 5) = -1.0;
        b(1) = r.first;
        A(2, 1) = 1.0; A(2, 2) = -Rec_A(3); A(2, 3) = Rec_B(3);
        b(2) = g.g3;
        A(3, 2) = 1.0; A(3, 3) = -Rec_A(2); A(3, 4) = Rec_B(2);
        b(3) = g.g2;
        if (i_BC_Type == 1) {
            A(4, 2) = 1.0; A(4, 3) = -2.0; A(4, 4) = 1.0;
        } else if (i_BC_Type == 2) {
            A(4, 2) = 1.0; A(4, 4) = -1.0;
        } else {
            double q = h * kr / (2.0 * R1);
            A(4, 2) = 1.0 - q; A(4, 3) = -2.0; A(4, 4) = 1.0 + q;
        }
        b(4) = r.second;
        A(5, 3) = 1.0; A(5, 4) = -Rec_A(1); A(5, 5) = Rec_B(1);
        b(5) = g.g1;
    }
    Solve_Gauss(A, b, x, n);
    if (i_Error_Code > 0) return false;
    if (n == 4) {
        y2 = x(1); y1 = x(2); y0 = x(3); ym1 = x(4);
    } else {
        y2 = x(2); y1 = x(3); y0 = x(4); ym1 = x(5);
    }
    return true;
}

}  // namespace

void Clear_Solver_Work() {
    Rec_A.fill(0.0);
    Rec_B.fill(0.0);
    Rec_G.fill(0.0);
    Head_A.fill(0.0);
    Head_b.fill(0.0);
    Head_x.fill(0.0);
    Last_Tip = Tip_Springs_Of_Solve{};
}

void Solve_Gauss(Gauss_Matrix& A, Gauss_Vector& b, Gauss_Vector& x, int n) {
    if (n < 1 || n > 5) return;
    for (int k = 1; k <= n - 1; ++k) {
        if (std::fabs(A(k, k)) < 1e-50) {
            write_small_pivot_report(Report_Stream, true, k, A(k, k));
            write_small_pivot_report(Message_Stream, false, k, A(k, k));
            Set_Error_Stop("RUN00011", 211);
            return;
        }
        for (int i = k + 1; i <= n; ++i) {
            if (A(i, k) == 0.0) continue;
            double f = A(i, k) / A(k, k);
            for (int j = k + 1; j <= n; ++j) A(i, j) -= f * A(k, j);
            b(i) -= f * b(k);
        }
    }
    // The last pivot is not tested: a zero gives non-finite deflections,
    // which the load-case loop reports.
    x(n) = b(n) / A(n, n);
    for (int i = n - 1; i >= 1; --i) {
        double sum = b(i);
        for (int j = i + 1; j <= n; ++j) sum -= A(i, j) * x(j);
        x(i) = sum / A(i, i);
    }
}

namespace {

// Right-hand term of the recursion at the tip node N for the row value q
// (the load times h^4) and the constant tip forces Vt and Mt, C the tip pivot.
inline double tip_term(double q, double Vt, double Mt, double h2, double h3, double C) {
    return (q + 2.0 * h2 * Mt - 2.0 * h3 * Vt) / C;
}

// Right-hand term of the recursion at node m < N for the row value q, from
// the terms g1 and g2 of nodes m+1 and m+2, the factor F and pivot C of the
// node and the bending stiffness Rp1 of node m+1.
inline double load_term(double q, double g1, double g2, double F, double Rp1, double C) {
    return (q + g1 * F - g2 * Rp1) / C;
}

// Recursion coefficients of the sweep from the tip up (Rec_A, Rec_B, Rec_C,
// Rec_F of nodes 1..N, Rec_A and Rec_B of node N+1) for the tip springs kV
// (shear) and kM (moment) in the tip rows, and in the same sweep the
// right-hand terms Rec_G of the nodal loads without constant tip forces (one
// pass: the divisions of the two recursions overlap). Every
// pivot C of the sweep from the tip up to node 3 is positive while the pile
// below that node, held above it, can hold the axial load; returns the first
// node where one is not (0 when none), and the pivot of node 2 in C2 for the
// head equations.
int factor_pile(double kV, double kM, double h, double ph2, double& C2) {
    const int N = Num_Nodes;
    const double h2 = h * h;
    const double h3 = h2 * h;
    const double h4 = h2 * h2;
    int unstable_node = 0;
    {
        double RN = EI_Node(N), RN1 = EI_Node(N - 1);
        double C = RN + RN1 - 2.0 * ph2 + Es_Node(N) * h4;
        double AN = 2.0 * (RN + RN1 - ph2);
        if (kV != 0.0) C += 2.0 * h3 * kV;
        if (kM != 0.0) {
            C += 2.0 * h * kM;
            AN += 2.0 * h * kM;
        }
        if (!(C > 0.0)) unstable_node = N;
        Rec_C(N) = C;
        Rec_A(N) = AN / C;
        Rec_B(N) = (RN + RN1) / C;
        Rec_G(N) = tip_term(Q_Node(N) * h4, 0.0, 0.0, h2, h3, C);
        // Node N+1 from the moment at the tip, y(N+1) = 2 y(N) - y(N-1) + Mt h^2 / R(N),
        // with the tip spring's part in the coefficients and no constant part.
        Rec_A(N + 1) = 2.0;
        Rec_B(N + 1) = 1.0;
        Rec_G(N + 1) = 0.0;
        if (kM != 0.0 && RN != 0.0) {
            const double r = kM * h / RN;
            Rec_A(N + 1) = 2.0 - r;
            Rec_B(N + 1) = 1.0 - r;
        }
    }
    for (int m = N - 1; m >= 1; --m) {
        double Rm1 = (m == 1) ? EI_Node(1) : EI_Node(m - 1);
        double Rm = EI_Node(m);
        double Rp1 = EI_Node(m + 1);
        double A1 = Rec_A(m + 1), B1 = Rec_B(m + 1), A2 = Rec_A(m + 2), B2 = Rec_B(m + 2);
        double F = 2.0 * Rm + (2.0 - A2) * Rp1 - ph2;
        double C = Rm1 + (2.0 * Rm - ph2) * (2.0 - A1) + Rp1 * (1.0 - B2 - A1 * (2.0 - A2)) + Es_Node(m) * h4;
        if (m >= 3 && unstable_node == 0 && !(C > 0.0)) unstable_node = m;
        if (m == 2) C2 = C;
        Rec_C(m) = C;
        Rec_F(m) = F;
        Rec_A(m) = (2.0 * (Rm1 + Rm) - (1.0 - B1) * ph2 - B1 * (2.0 * Rm + (2.0 - A2) * Rp1)) / C;
        Rec_B(m) = Rm1 / C;
        Rec_G(m) = load_term(Q_Node(m) * h4, Rec_G(m + 1), Rec_G(m + 2), F, Rp1, C);
    }
    return unstable_node;
}

// Right-hand terms of the recursion (nodes 1..N+1, into g) for the nodal
// loads times load_factor and the constant tip forces Vt and Mt, from the
// pivots and factors of factor_pile.
void tip_and_load_terms(double load_factor, double Vt, double Mt, double h, Recursion_Array& g) {
    const int N = Num_Nodes;
    const double h2 = h * h;
    const double h3 = h2 * h;
    const double h4 = h2 * h2;
    const double RN = EI_Node(N);
    g(N) = tip_term(load_factor * Q_Node(N) * h4, Vt, Mt, h2, h3, Rec_C(N));
    g(N + 1) = (Mt != 0.0 && RN != 0.0) ? Mt * h2 / RN : 0.0;
    for (int m = N - 1; m >= 1; --m)
        g(m) = load_term(load_factor * Q_Node(m) * h4, g(m + 1), g(m + 2), Rec_F(m), EI_Node(m + 1), Rec_C(m));
}

// Right-hand terms and deflections of the tip's responses (work storage).
Recursion_Array Tip_Terms;
Node_Real Tip_Y;

// Tip deflection y(N) and rotation (y(N-1) - y(N)) / h of the factored pile
// with the right-hand terms g and the head rows r; false after a small pivot
// of the head system.
bool tip_of_terms(const Recursion_Array& g, const Head_Rows& r, double h, double ph2, Gauss_Matrix& A,
                  Gauss_Vector& b, Gauss_Vector& x, double& y, double& t) {
    const int N = Num_Nodes;
    double y0 = 0.0, ym1 = 0.0;
    if (!solve_head(r, {g(1), g(2), g(3)}, rd_Kr_Spec, h, ph2, A, b, x, Tip_Y(2), Tip_Y(1), y0, ym1)) return false;
    for (int m = 3; m <= N; ++m) Tip_Y(m) = Rec_A(m) * Tip_Y(m - 1) - Rec_B(m) * Tip_Y(m - 2) + g(m);
    y = Tip_Y(N);
    t = (Tip_Y(N - 1) - Tip_Y(N)) / h;
    return true;
}

// Largest stiffness of a tip spring in the tip rows, a shear spring and a
// moment spring: Tip_Rigid_Ratio times the pile's own terms of the tip row.
void tip_stiffness_limits(double h, double& kV_max, double& kM_max) {
    const int N = Num_Nodes;
    const double R = EI_Node(N) + EI_Node(N - 1);
    const double k_max = Tip_Rigid_Ratio * std::fmax(R, DBL_MIN);
    kV_max = k_max / (2.0 * h * h * h);
    kM_max = k_max / (2.0 * h);
}

// The tip springs of a solve whose pile is factored with the stiffnesses kV
// and kM: the constant forces Vt, Mt that put the tip forces on their curves
// at the tip deflection and rotation of the same solve. The tip's response
// to the loads (Rec_G as factor_pile left it, for no constant tip forces)
// and to each constant force is solved with the factored pile; the pair on
// the curves follows from them. False after a small pivot of the
// head system. Where no pair lies on the curves (on_curves false), the forces
// of the curves where the tip stood before stand.
bool tip_forces_on_curves(double kV, double kM, const Head_Rows& rows, double h, double ph2, double& Vt,
                          double& Mt, bool& on_curves) {
    const int N = Num_Nodes;
    Tip_Response r;
    r.kV = kV;
    r.kM = kM;
    if (!tip_of_terms(Rec_G, rows, h, ph2, Head_A, Head_b, Head_x, r.y0, r.t0)) return false;
    Gauss_Matrix A;
    Gauss_Vector b, x;
    x.fill(0.0);
    double y = 0.0, t = 0.0;
    tip_and_load_terms(0.0, 1.0, 0.0, h, Tip_Terms);
    if (!tip_of_terms(Tip_Terms, {0.0, 0.0}, h, ph2, A, b, x, y, t)) return false;
    r.yV = y;
    r.tV = t;
    tip_and_load_terms(0.0, 0.0, 1.0, h, Tip_Terms);
    if (!tip_of_terms(Tip_Terms, {0.0, 0.0}, h, ph2, A, b, x, y, t)) return false;
    r.yM = y;
    r.tM = t;
    Tip_Curve shear, moment;
    if (b_UseTipShear) shear = {&Tip_Shear_Disp, &Tip_Shear_Force, i_Num_Tip_Shear_Points};
    if (b_UseTipMoment) moment = {&Tip_Moment_Rotation, &Tip_Moment_Value, i_Num_Tip_Moment_Points};
    const double y_before = Y_Node(N), t_before = (Y_Node(N - 1) - Y_Node(N)) / h;
    on_curves = Solve_Tip_Forces(shear, moment, r, y_before, t_before, Vt, Mt);
    return true;
}

// One solve of the pile for the loads of the side-resistance pairs as they
// stand (Set_Side_Resistance_Loads).
void solve_pile(int& k) {
    const int N = Num_Nodes;
    const double h = rd_Increment_Length;

    EI_Node(2) = EI_Node(1);
    if (k == 1) rd_dYmax_Prev = 0.0;

    // Side-resistance couples of the pairs. The load vector keeps the
    // distributed load and, with soil movement, the load the soil springs
    // carry from the moving soil.
    if (b_UseSideResistanceMoment && !b_UseLRFD) {
        Set_Side_Resistance_Loads();
        const bool moving_soil = b_UseSoilMovement_One || b_UseSoilMovement_All;
        for (int i = 1; i <= N; ++i) {
            Q_Node(i) = Dist_Load_Node(i) + Side_Resistance_Load_Node(i);
            if (moving_soil) Q_Node(i) += Ysoil_Node(i) * Es_Node(i);
        }
    }

    const double P = rd_Axial_Load;
    for (int i = 1; i <= N; ++i) Axial_Load_Node(i) = P;

    const double h2 = h * h;
    const double ph2 = P * h2;

    // Tip springs: the tip rows hold each curve by its tangent where the tip
    // stood before the solve (the shear Vt + kV y(N), the moment
    // Mt + kM (y(N-1) - y(N)) / h, opposite to the tip slope), each at most
    // Tip_Rigid_Ratio times as stiff as the pile's own terms of the tip row,
    // and by the constant forces Vt, Mt that put both forces on their curves
    // at the tip deflection and rotation of this solve.
    double kV = 0.0, kM = 0.0;
    if (b_UseTipShear || b_UseTipMoment) {
        double kV_max = 0.0, kM_max = 0.0;
        tip_stiffness_limits(h, kV_max, kM_max);
        if (b_UseTipShear)
            kV = Tip_Curve_Stiffness(Tip_Shear_Disp, Tip_Shear_Force, i_Num_Tip_Shear_Points, Y_Node(N), kV_max);
        if (b_UseTipMoment)
            kM = Tip_Curve_Stiffness(Tip_Moment_Rotation, Tip_Moment_Value, i_Num_Tip_Moment_Points,
                                     (Y_Node(N - 1) - Y_Node(N)) / h, kM_max);
    }
    double C2 = 0.0;
    int unstable_node = factor_pile(kV, kM, h, ph2, C2);
    if (unstable_node == 0) unstable_node = head_unstable_node(h, ph2, C2);
    i_Solve_Pivot_Node = unstable_node;
    b_Solve_Pivot_Not_Positive = unstable_node > 0;

    const Head_Values head{rd_Ytop_Spec, rd_Vtop_Spec, rd_Mtop_Spec, rd_Stop_Spec, rd_Kr_Spec};
    const Head_Rows rows = head_rows(head, h);
    double Vt = 0.0, Mt = 0.0;
    bool on_curves = true;
    if (b_UseTipShear || b_UseTipMoment) {
        // The load response of the factored pile (Rec_G, for no constant
        // tip forces) and its responses to each tip force give the forces
        // on the curves; then the terms for them.
        if (!tip_forces_on_curves(kV, kM, rows, h, ph2, Vt, Mt, on_curves)) return;
        tip_and_load_terms(1.0, Vt, Mt, h, Rec_G);
    }
    Last_Tip.kV = kV;
    Last_Tip.Vc = Vt;
    Last_Tip.kM = kM;
    Last_Tip.Mc = Mt;
    Last_Tip.on_curves = on_curves;
    Last_Tip.a = Rec_A(N + 1);
    Last_Tip.b = Rec_B(N + 1);
    Last_Tip.g = Rec_G(N + 1);

    // Head.
    double y2 = 0.0, y1 = 0.0, y0 = 0.0, ym1 = 0.0;
    const Head_Terms terms{Rec_G(1), Rec_G(2), Rec_G(3)};
    if (!solve_head(rows, terms, rd_Kr_Spec, h, ph2, Head_A, Head_b, Head_x, y2, y1, y0, ym1)) return;

    // Store and measure the change of deflection. A change that is not a
    // finite number becomes the largest change, so that such a solve can
    // never pass for a converged one.
    double d1 = std::fabs(Y_Node(1) - y1);
    double d2 = std::fabs(Y_Node(2) - y2);
    double dmax = d1 > d2 ? d1 : d2;
    bool finite = std::isfinite(d1) && std::isfinite(d2);
    if (!finite) dmax = std::isfinite(d1) ? d2 : d1;
    int node_max = 2;
    Y_Node(1) = y1;
    Y_Node(2) = y2;
    rd_Y_Node_0 = y0;
    rd_Y_Node_Minus1 = ym1;
    for (int m = 3; m <= N; ++m) {
        double y = Rec_A(m) * Y_Node(m - 1) - Rec_B(m) * Y_Node(m - 2) + Rec_G(m);
        double d = std::fabs(Y_Node(m) - y);
        Y_Node(m) = y;
        if (finite) {
            if (!std::isfinite(d)) {
                finite = false;
                dmax = d;
                node_max = m;
            } else if (d > dmax) {
                dmax = d;
                node_max = m;
            }
        }
    }
    rd_dYmax = dmax;
    i_Node_dYmax = node_max;
    rd_Delta_dYmax = std::fabs(rd_dYmax - rd_dYmax_Prev);
    rd_dYmax_Prev = rd_dYmax;

    Set_Tip_Of_Solution();
}

// The largest change of deflection of a refined solve against the
// deflections the solve started from, measured as the solve measures it
// (its deflections are finite); dYmax_prev is the largest change of the
// solve before.
void measure_refined_change(double dYmax_prev) {
    const int N = Num_Nodes;
    const double d1 = std::fabs(Start_Of_Solve_Y(1) - Y_Node(1));
    const double d2 = std::fabs(Start_Of_Solve_Y(2) - Y_Node(2));
    double dmax = d1 > d2 ? d1 : d2;
    int node_max = 2;
    for (int m = 3; m <= N; ++m) {
        const double d = std::fabs(Start_Of_Solve_Y(m) - Y_Node(m));
        if (d > dmax) {
            dmax = d;
            node_max = m;
        }
    }
    rd_dYmax = dmax;
    i_Node_dYmax = node_max;
    rd_Delta_dYmax = std::fabs(rd_dYmax - dYmax_prev);
    rd_dYmax_Prev = rd_dYmax;
}

}  // namespace

void Solve_Pile_Difference_Equations(int& k) {
    const int N = Num_Nodes;
    const double h = rd_Increment_Length;
    if (N < 3 || N > Max_Nodes || !(h > 0.0) || !std::isfinite(h)) {
        stop_bad_node_set();
        return;
    }
    if (i_BC_Type < 1 || i_BC_Type > 5) {
        stop_bad_head_condition();
        return;
    }
    // Every case, trial and step starts with its side-resistance pairs free,
    // whatever the case before (or the run before) left them holding; its
    // watch over the pairs' signs starts after its first solve, whose
    // deflections from rest give the pairs no sign.
    const bool side_pairs = b_UseSideResistanceMoment && !b_UseLRFD;
    if (side_pairs && k == 1) Start_Side_Resistance_Pairs();
    keep_start_of_solve();
    solve_pile(k);
    if (i_Error_Code > 0) return;
    // A pair of nodes held by its side-resistance couple takes the couple
    // that keeps it from rotating, which the solve shows: when the couples
    // change, the pile is solved again for them from the same start.
    if (side_pairs) {
        if (k == 1) Start_Side_Resistance_Pairs();
        if (Hold_Side_Resistance_Pairs()) {
            restore_start_of_solve();
            solve_pile(k);
            if (i_Error_Code > 0) return;
        }
    }
    // A solve that lost digits is refined; its change is then measured
    // again, against the refined deflections.
    if (Keep_Digits_Of_Solve()) measure_refined_change(k == 1 ? 0.0 : Start_Of_Solve.dYmax_prev);
}

namespace {

// Deflections y (nodes 1..Num_Nodes), y0 and ym1 of the equations of the
// last solve with the right sides rows and head_first, head_second; the
// right-hand terms of the recursion for them go to terms (nodes 1..N+1).
void solve_rows(const Node_Real& rows, double head_first, double head_second, Node_Real& terms, Node_Real& y,
                double& y0, double& ym1) {
    const int N = Num_Nodes;
    const double h = rd_Increment_Length;
    // Right-hand terms of the recursion for these right sides alone, from
    // the pivots and factors of the last solve.
    terms(N) = rows(N) / Rec_C(N);
    terms(N + 1) = 0.0;
    for (int m = N - 1; m >= 1; --m)
        terms(m) = load_term(rows(m), terms(m + 1), terms(m + 2), Rec_F(m), EI_Node(m + 1), Rec_C(m));
    Gauss_Matrix A;
    Gauss_Vector b, x;
    x.fill(0.0);
    const double h2 = h * h;
    if (!solve_head({head_first, head_second}, {terms(1), terms(2), terms(3)}, rd_Kr_Spec, h, rd_Axial_Load * h2,
                    A, b, x, y(2), y(1), y0, ym1))
        return;
    for (int m = 3; m <= N; ++m) y(m) = Rec_A(m) * y(m - 1) - Rec_B(m) * y(m - 2) + terms(m);
}

}  // namespace

void Solve_Pile_Rows(const Node_Real& rows, double head_first, double head_second, Node_Real& y, double& y0,
                     double& ym1) {
    solve_rows(rows, head_first, head_second, Rows_Terms, y, y0, ym1);
}

void Solve_Pile_Load_Response(const Node_Real& load, Pile_Response_Work& work, Node_Real& y) {
    const double h = rd_Increment_Length;
    const double h2 = h * h;
    const double h4 = h2 * h2;
    for (int m = 1; m <= Num_Nodes; ++m) work.rows(m) = load(m) * h4;
    double y0 = 0.0, ym1 = 0.0;
    solve_rows(work.rows, 0.0, 0.0, work.terms, y, y0, ym1);
}

bool Solve_Pile_Head_Rows(double row1, double row2, double head_first, double head_second, Head_Deflections& d) {
    // The right-hand terms of the recursion are 0 below node 2.
    const double g2 = row2 / Rec_C(2);
    const double g1 = (row1 + g2 * Rec_F(1)) / Rec_C(1);
    Gauss_Matrix A;
    Gauss_Vector b, x;
    x.fill(0.0);
    const double h = rd_Increment_Length;
    if (!solve_head({head_first, head_second}, {g1, g2, 0.0}, rd_Kr_Spec, h, rd_Axial_Load * h * h, A, b, x, d.y2,
                    d.y1, d.y0, d.ym1))
        return false;
    d.y3 = Rec_A(3) * d.y2 - Rec_B(3) * d.y1;
    return true;
}

const Tip_Springs_Of_Solve& Tip_Springs_Of_Last_Solve() { return Last_Tip; }

bool Tip_Forces_On_Their_Curves() { return Last_Tip.on_curves; }

void Set_Tip_Of_Solution() {
    const int N = Num_Nodes;
    const double h = rd_Increment_Length;
    const Tip_Springs_Of_Solve& t = Last_Tip;
    // The tip forces are those the solved pile carries.
    rd_Tip_Shear = t.Vc;
    rd_Tip_Moment = t.Mc;
    if (t.kV != 0.0) rd_Tip_Shear += t.kV * Y_Node(N);
    if (t.kM != 0.0) rd_Tip_Moment += t.kM * (Y_Node(N - 1) - Y_Node(N)) / h;
    // Node N+1 keeps the curvature of the tip moment, so that the moment of
    // the tip node, and the shear of the node above it, see that moment.
    Y_Node(N + 1) = t.a * Y_Node(N) - t.b * Y_Node(N - 1) + t.g;
}

}  // namespace zolva
