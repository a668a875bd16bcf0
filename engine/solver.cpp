// The finite-difference pile solver: one linear solution of the pile as a
// beam-column on springs, swept as a two-term recursion from the tip up to
// the head, where the head conditions close it through a small dense system.
#include <cfloat>
#include <cmath>
#include <string_view>
#include <type_traits>

#include "common/double_double.h"
#include "common/errors.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/soil_tables.h"
#include "common/output.h"
#include "engine/side_resistance.h"
#include "engine/exact_solution.h"
#include "engine/solver.h"
#include "engine/tip_springs.h"

namespace zolva {

namespace {

// Largest stiffness of a tip spring against the pile's own terms of the tip
// row, R(N) + R(N-1): the tip then moves some 1 / (10^4 N) of what it would
// move free, beyond the digits the report prints, and the spring's force, a
// difference of tip deflections times that stiffness, keeps its digits.
constexpr double Tip_Rigid_Ratio = 1e4;

// Roundings of the largest deflection within which a tip displacement is the
// tip at rest (the rounding a back-substitution over 500 nodes gathers).
constexpr double Tip_Rest_Roundings = 1024.0;

// The wide arithmetic of a solve whose pile double precision cannot hold: a
// pile so stiff against its springs that its recursion coefficients round
// to those of a free beam (A = 2, B = 1) and its head system to a singular
// one, though the pile's own equations are not singular, or whose
// corrections cannot win back the digits its elimination lost. Such a solve
// is made again with two doubles a number (some 106 bits), whose extra 53
// bits keep the part of the coefficients that the springs make.
using Wide = Double_Double;

// Per-node storage of the recursion: nodes 1..N+1, and the node N+2 that the
// sweep of node N-1 reads.
template <class Real>
using Recursion_Array_Of = FArray<Real, 0, Node_Storage_Last + 2>;

// The factored pile of a solve: the recursion y(m) = A(m) y(m-1) - B(m)
// y(m-2) + G(m), nodes 1..N+1, and the pivot C(m) and factor F(m) of the
// sweep of nodes 1..N, kept for the response of the same pile to other right
// sides (Solve_Pile_Rows, Solve_Pile_Load_Response), whose right-hand terms
// go to storage of their own, so that the recursion stays as the solve left
// it. Kept between calls, rebuilt by each.
template <class Real>
struct Factored_Pile {
    Recursion_Array_Of<Real> A, B, G, C, F;
};
Factored_Pile<double> Rec;
Factored_Pile<Wide> Rec_Wide;

// The last solve was made in wide arithmetic: the responses of its pile to
// other right sides are too.
bool Last_Solve_Wide = false;

template <class Real>
using Head_Matrix = FArray2<Real, 1, 5, 1, 5>;
template <class Real>
using Head_Vector = FArray<Real, 1, 5>;

// Head system and its solution vector (the solution of the previous solve
// of this run stays in Head_x until the next one succeeds; a run starts from
// zeros, so a small-pivot report never shows an earlier run's solution).
Gauss_Matrix Head_A;
Gauss_Vector Head_b, Head_x;
// The same of a wide solve.
Head_Matrix<Wide> Head_A_Wide;
Head_Vector<Wide> Head_b_Wide, Head_x_Wide;

// The small pivot an elimination met (row and value), for the report of
// runtime error 11 once no wider solve can do without it.
struct Small_Pivot {
    int row = 0;
    double value = 0.0;
};
Small_Pivot Last_Small_Pivot;

template <class Real>
Real magnitude(Real v) {
    return v < Real(0) ? -v : v;
}

// Gaussian elimination without pivoting of the head system A x = b (n = 4
// or 5), then back-substitution; false at a pivot below 1e-50 (in
// Last_Small_Pivot, no error raised).
template <class Real>
bool eliminate(Head_Matrix<Real>& A, Head_Vector<Real>& b, Head_Vector<Real>& x, int n) {
    for (int k = 1; k <= n - 1; ++k) {
        if (magnitude(A(k, k)) < Real(1e-50)) {
            Last_Small_Pivot = {k, double(A(k, k))};
            return false;
        }
        for (int i = k + 1; i <= n; ++i) {
            if (A(i, k) == 0.0) continue;
            Real f = A(i, k) / A(k, k);
            for (int j = k + 1; j <= n; ++j) A(i, j) -= f * A(k, j);
            b(i) -= f * b(k);
        }
    }
    // The last pivot is not tested: a zero gives non-finite deflections,
    // which the load-case loop reports.
    x(n) = b(n) / A(n, n);
    for (int i = n - 1; i >= 1; --i) {
        Real sum = b(i);
        for (int j = i + 1; j <= n; ++j) sum -= A(i, j) * x(j);
        x(i) = sum / A(i, i);
    }
    return true;
}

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

// Runtime error 11 for the small pivot of Last_Small_Pivot.
void stop_small_pivot() {
    write_small_pivot_report(Report_Stream, true, Last_Small_Pivot.row, Last_Small_Pivot.value);
    write_small_pivot_report(Message_Stream, false, Last_Small_Pivot.row, Last_Small_Pivot.value);
    Set_Error_Stop("RUN00011", 211);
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
template <class Real>
int head_unstable_node(const Factored_Pile<Real>& f, double h, double ph2, Real C2) {
    const Real R0 = EI_Node(1), R1 = EI_Node(1), R2 = EI_Node(2);
    const Real A2 = f.A(2), A3 = f.A(3), B3 = f.B(3);
    // y(0) = alpha y(1) + beta y(2) + a prescribed part, by the moment, slope
    // or rotational-restraint condition.
    Real alpha = 2.0, beta = -1.0;
    if (i_BC_Type == 2 || i_BC_Type == 5) {
        alpha = 0.0;
        beta = 1.0;
    } else if (i_BC_Type == 3) {
        const Real r = h * rd_Kr_Spec / (2.0 * R1);
        alpha = 2.0 / (1.0 + r);
        beta = -(1.0 - r) / (1.0 + r);
    }
    // Node 2 (y(1) held by a prescribed deflection or eliminated after it).
    const Real row2_y1 = -C2 * A2 + R1 * alpha;
    const Real row2_y2 = C2 + R1 * beta;
    if (!(row2_y2 > 0.0)) return 2;
    if (i_BC_Type == 4 || i_BC_Type == 5) return 0;  // the head deflection is prescribed
    // Node 1 with y(3) = A3 y(2) - B3 y(1) and, by the shear condition,
    // y(-1) = y(3) - (2 - p) y(2) + (2 - p) y(0) + a prescribed part.
    const Real p = ph2 / R1;
    const Real e_m1 = R0, e_0 = -2.0 * R0 - 2.0 * R1 + ph2;
    const Real e_1 = R0 + 4.0 * R1 + R2 - 2.0 * ph2 + Real(Es_Node(1) * h * h * h * h) - R2 * B3;
    const Real e_2 = -2.0 * R1 - 2.0 * R2 + ph2 + R2 * A3;
    const Real g0 = e_0 + e_m1 * (2.0 - p);
    const Real row1_y1 = e_1 - e_m1 * B3 + g0 * alpha;
    const Real row1_y2 = e_2 + e_m1 * (A3 - 2.0 + p) + g0 * beta;
    const Real pivot1 = row1_y1 - row1_y2 * row2_y1 / row2_y2;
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
template <class Real>
struct Head_Terms {
    Real g1, g2, g3;
};

// Deflections y(2), y(1), y(0), y(-1) at the head from the recursion (A and
// B of the factored pile f at nodes 1..3 with the right-hand terms g) and the head condition
// i_BC_Type with the right sides r (kr the rotational stiffness of
// condition 3), through the head system A x = b (x keeps the solution).
// False when the elimination met a small pivot (in Last_Small_Pivot; no
// error raised).
template <class Real>
bool solve_head(const Factored_Pile<Real>& f, const Head_Rows& r, const Head_Terms<Real>& g, double kr, double h,
                double ph2, Head_Matrix<Real>& A, Head_Vector<Real>& b, Head_Vector<Real>& x, Real& y2, Real& y1,
                Real& y0, Real& ym1) {
    const Real R1 = EI_Node(1);
    if (i_BC_Type == 5) {
        y1 = r.first;
        y2 = (g.g2 + f.A(2) * y1 + r.second * f.B(2)) / (1.0 + f.B(2));
        y0 = y2 - r.second;
        ym1 = (f.A(1) * y0 + g.g1 - y1) / f.B(1);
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
        A(3, 1) = 1.0; A(3, 2) = -f.A(2); A(3, 3) = f.B(2);
        b(3) = g.g2;
        A(4, 2) = 1.0; A(4, 3) = -f.A(1); A(4, 4) = f.B(1);
        b(4) = g.g1;
    } else {
        // unknowns y(3), y(2), y(1), y(0), y(-1)
        Real p = ph2 / R1;
        A(1, 1) = 1.0; A(1, 2) = -(2.0 - p); A(1, 4) = 2.0 - p; A(1, 5) = -1.0;
        b(1) = r.first;
        A(2, 1) = 1.0; A(2, 2) = -f.A(3); A(2, 3) = f.B(3);
        b(2) = g.g3;
        A(3, 2) = 1.0; A(3, 3) = -f.A(2); A(3, 4) = f.B(2);
        b(3) = g.g2;
        if (i_BC_Type == 1) {
            A(4, 2) = 1.0; A(4, 3) = -2.0; A(4, 4) = 1.0;
        } else if (i_BC_Type == 2) {
            A(4, 2) = 1.0; A(4, 4) = -1.0;
        } else {
            Real q = h * kr / (2.0 * R1);
            A(4, 2) = 1.0 - q; A(4, 3) = -2.0; A(4, 4) = 1.0 + q;
        }
        b(4) = r.second;
        A(5, 3) = 1.0; A(5, 4) = -f.A(1); A(5, 5) = f.B(1);
        b(5) = g.g1;
    }
    if (!eliminate(A, b, x, n)) return false;
    if (n == 4) {
        y2 = x(1); y1 = x(2); y0 = x(3); ym1 = x(4);
    } else {
        y2 = x(2); y1 = x(3); y0 = x(4); ym1 = x(5);
    }
    return true;
}

}  // namespace

void Clear_Solver_Work() {
    Rec.A.fill(0.0);
    Rec.B.fill(0.0);
    Rec.G.fill(0.0);
    Rec_Wide.A.fill(0.0);
    Rec_Wide.B.fill(0.0);
    Rec_Wide.G.fill(0.0);
    Last_Solve_Wide = false;
    b_Deflections_Have_Low_Part = false;
    Head_A.fill(0.0);
    Head_b.fill(0.0);
    Head_x.fill(0.0);
    Last_Tip = Tip_Springs_Of_Solve{};
}

void Solve_Gauss(Gauss_Matrix& A, Gauss_Vector& b, Gauss_Vector& x, int n) {
    if (!eliminate(A, b, x, n)) stop_small_pivot();
}

namespace {

// Right-hand term of the recursion at the tip node N for the row value q
// (the load times h^4) and the constant tip forces Vt and Mt, C the tip pivot.
template <class Real>
inline Real tip_term(Real q, double Vt, double Mt, double h2, double h3, Real C) {
    return (q + 2.0 * h2 * Mt - 2.0 * h3 * Vt) / C;
}

// Right-hand term of the recursion at node m < N for the row value q, from
// the terms g1 and g2 of nodes m+1 and m+2, the factor F and pivot C of the
// node and the bending stiffness Rp1 of node m+1.
template <class Real>
inline Real load_term_times_pivot(Real q, Real g1, Real g2, Real F, Real Rp1) {
    return q + g1 * F - g2 * Rp1;
}
template <class Real>
inline Real load_term(Real q, Real g1, Real g2, Real F, Real Rp1, Real C) {
    return load_term_times_pivot(q, g1, g2, F, Rp1) / C;
}

// Recursion coefficients of the sweep from the tip up (A, B, C, F of nodes
// 1..N, A and B of node N+1) for the tip springs kV (shear) and kM (moment)
// in the tip rows, and in the same sweep the right-hand terms G of the nodal
// loads without constant tip forces (one pass: the divisions of the two
// recursions overlap). Every pivot C of the sweep from the tip up to node 3
// is positive while the pile below that node, held above it, can hold the
// axial load; returns the first node where one is not (0 when none), and the
// pivot of node 2 in C2 for the head equations.
template <class Real>
int factor_pile(Factored_Pile<Real>& f, double kV, double kM, double h, double ph2, Real& C2) {
    const int N = Num_Nodes;
    const double h2 = h * h;
    const double h3 = h2 * h;
    const double h4 = h2 * h2;
    int unstable_node = 0;
    {
        Real RN = EI_Node(N), RN1 = EI_Node(N - 1);
        Real C = RN + RN1 - 2.0 * ph2 + Real(Es_Node(N) * h4);
        Real AN = 2.0 * (RN + RN1 - ph2);
        if (kV != 0.0) C += 2.0 * h3 * kV;
        if (kM != 0.0) {
            C += 2.0 * h * kM;
            AN += 2.0 * h * kM;
        }
        if (!(C > 0.0)) unstable_node = N;
        f.C(N) = C;
        f.A(N) = AN / C;
        f.B(N) = (RN + RN1) / C;
        f.G(N) = tip_term(Real(Q_Node(N) * h4), 0.0, 0.0, h2, h3, C);
        // Node N+1 from the moment at the tip, y(N+1) = 2 y(N) - y(N-1) + Mt h^2 / R(N),
        // with the tip spring's part in the coefficients and no constant part.
        f.A(N + 1) = 2.0;
        f.B(N + 1) = 1.0;
        f.G(N + 1) = 0.0;
        if (kM != 0.0 && RN != 0.0) {
            const Real r = kM * h / RN;
            f.A(N + 1) = 2.0 - r;
            f.B(N + 1) = 1.0 - r;
        }
    }
    for (int m = N - 1; m >= 1; --m) {
        Real Rm1 = (m == 1) ? EI_Node(1) : EI_Node(m - 1);
        Real Rm = EI_Node(m);
        Real Rp1 = EI_Node(m + 1);
        Real A1 = f.A(m + 1), B1 = f.B(m + 1), A2 = f.A(m + 2), B2 = f.B(m + 2);
        Real F = 2.0 * Rm + (2.0 - A2) * Rp1 - ph2;
        Real C = Rm1 + (2.0 * Rm - ph2) * (2.0 - A1) + Rp1 * (1.0 - B2 - A1 * (2.0 - A2)) + Real(Es_Node(m) * h4);
        if (m >= 3 && unstable_node == 0 && !(C > 0.0)) unstable_node = m;
        if (m == 2) C2 = C;
        f.C(m) = C;
        f.F(m) = F;
        const Real A_times_C = 2.0 * (Rm1 + Rm) - (1.0 - B1) * ph2 - B1 * (2.0 * Rm + (2.0 - A2) * Rp1);
        if constexpr (std::is_same_v<Real, double>) {
            f.A(m) = A_times_C / C;
            f.B(m) = Rm1 / C;
            f.G(m) = load_term(Real(Q_Node(m) * h4), f.G(m + 1), f.G(m + 2), F, Rp1, C);
        } else {
            // In the wide arithmetic a division costs some three products:
            // one reciprocal of the pivot serves the three quotients.
            const Real per_C = Real(1.0) / C;
            f.A(m) = A_times_C * per_C;
            f.B(m) = Rm1 * per_C;
            f.G(m) = load_term_times_pivot(Real(Q_Node(m) * h4), f.G(m + 1), f.G(m + 2), F, Rp1) * per_C;
        }
    }
    return unstable_node;
}

// Right-hand terms of the recursion (nodes 1..N+1, into g) for the nodal
// loads times load_factor and the constant tip forces Vt and Mt, from the
// pivots and factors of factor_pile.
template <class Real>
void tip_and_load_terms(const Factored_Pile<Real>& f, double load_factor, double Vt, double Mt, double h,
                        Recursion_Array_Of<Real>& g) {
    const int N = Num_Nodes;
    const double h2 = h * h;
    const double h3 = h2 * h;
    const double h4 = h2 * h2;
    const double RN = EI_Node(N);
    g(N) = tip_term(Real(load_factor * Q_Node(N) * h4), Vt, Mt, h2, h3, f.C(N));
    g(N + 1) = (Mt != 0.0 && RN != 0.0) ? Mt * h2 / RN : 0.0;
    for (int m = N - 1; m >= 1; --m)
        g(m) = load_term(Real(load_factor * Q_Node(m) * h4), g(m + 1), g(m + 2), f.F(m), Real(EI_Node(m + 1)),
                         f.C(m));
}

// Work storage of the solves of one arithmetic: the right-hand terms and
// deflections of the tip's responses, the deflections of a wide solve, and
// the head system of the tip's responses.
template <class Real>
struct Solve_Work {
    Recursion_Array_Of<Real> tip_terms;
    FArray<Real, -2, Node_Storage_Last> tip_y, y;
    Head_Matrix<Real> A;
    Head_Vector<Real> b, x;
};
Solve_Work<double> Work;
Solve_Work<Wide> Work_Wide;

template <class Real>
Solve_Work<Real>& work_of() {
    if constexpr (std::is_same_v<Real, double>) return Work;
    else return Work_Wide;
}

// The head system of the solve itself, of each arithmetic.
template <class Real>
void head_system_of(Head_Matrix<Real>*& A, Head_Vector<Real>*& b, Head_Vector<Real>*& x) {
    if constexpr (std::is_same_v<Real, double>) {
        A = &Head_A;
        b = &Head_b;
        x = &Head_x;
    } else {
        A = &Head_A_Wide;
        b = &Head_b_Wide;
        x = &Head_x_Wide;
    }
}

// Tip deflection y(N) and rotation (y(N-1) - y(N)) / h of the factored pile
// with the right-hand terms g and the head rows r; false after a small pivot
// of the head system.
template <class Real>
bool tip_of_terms(const Factored_Pile<Real>& f, const Recursion_Array_Of<Real>& g, const Head_Rows& r, double h,
                  double ph2, Head_Matrix<Real>& A, Head_Vector<Real>& b, Head_Vector<Real>& x, double& y,
                  double& t) {
    const int N = Num_Nodes;
    auto& Tip_Y = work_of<Real>().tip_y;
    Real y0 = 0.0, ym1 = 0.0;
    if (!solve_head(f, r, {g(1), g(2), g(3)}, rd_Kr_Spec, h, ph2, A, b, x, Tip_Y(2), Tip_Y(1), y0, ym1))
        return false;
    for (int m = 3; m <= N; ++m) Tip_Y(m) = f.A(m) * Tip_Y(m - 1) - f.B(m) * Tip_Y(m - 2) + g(m);
    y = double(Tip_Y(N));
    t = double((Tip_Y(N - 1) - Tip_Y(N)) / h);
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
// to the loads (G as factor_pile left it, for no constant tip forces) and to
// each constant force is solved with the factored pile; the pair on the
// curves follows from them. False after a small pivot of the head system.
// Where no pair lies on the curves (on_curves false), the forces of the
// curves where the tip stood before stand.
template <class Real>
bool tip_forces_on_curves(Factored_Pile<Real>& f, double kV, double kM, const Head_Rows& rows, double h, double ph2,
                          double& Vt, double& Mt, bool& on_curves) {
    const int N = Num_Nodes;
    Solve_Work<Real>& w = work_of<Real>();
    Head_Matrix<Real>* HA = nullptr;
    Head_Vector<Real>*Hb = nullptr, *Hx = nullptr;
    head_system_of(HA, Hb, Hx);
    Tip_Response r;
    r.kV = kV;
    r.kM = kM;
    if (!tip_of_terms(f, f.G, rows, h, ph2, *HA, *Hb, *Hx, r.y0, r.t0)) return false;
    w.x.fill(0.0);
    double y = 0.0, t = 0.0;
    tip_and_load_terms(f, 0.0, 1.0, 0.0, h, w.tip_terms);
    if (!tip_of_terms(f, w.tip_terms, {0.0, 0.0}, h, ph2, w.A, w.b, w.x, y, t)) return false;
    r.yV = y;
    r.tV = t;
    tip_and_load_terms(f, 0.0, 0.0, 1.0, h, w.tip_terms);
    if (!tip_of_terms(f, w.tip_terms, {0.0, 0.0}, h, ph2, w.A, w.b, w.x, y, t)) return false;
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
// stand (Set_Side_Resistance_Loads), in the arithmetic Real: double, or the
// wide arithmetic for a pile whose double solve could not hold its digits,
// which solves the loads the double solve from the same start set
// (set_loads false). False when an elimination met a small pivot
// (Last_Small_Pivot; no error raised): the deflections of the solve are then
// not written.
// The largest deflection of nodes 1..N of the last solve (its rounded
// deflections; not a number where one is not).
double Largest_Deflection_Of_Solve = 0.0;

// Deflections up to which a solve past the deflection limit is made in the
// wide arithmetic (length): their products with the pile's terms, and the
// splitting of those products, stay well within the range of a double.
constexpr double Wide_Deflection_Range = 1e150;

template <class Real>
bool solve_pile(Factored_Pile<Real>& f, int& k, bool set_loads = true) {
    const int N = Num_Nodes;
    const double h = rd_Increment_Length;

    EI_Node(2) = EI_Node(1);
    if (k == 1) rd_dYmax_Prev = 0.0;

    // Side-resistance couples of the pairs. The load vector keeps the
    // distributed load and, with soil movement, the load the soil springs
    // carry from the moving soil.
    if (set_loads && b_UseSideResistanceMoment && !b_UseLRFD) {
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
    bool shear_held = false, moment_held = false;
    if (b_UseTipShear || b_UseTipMoment) {
        double kV_max = 0.0, kM_max = 0.0;
        tip_stiffness_limits(h, kV_max, kM_max);
        // A tip the solve before held at rest stands there to the rounding
        // of the deflections, which the back-substitution gathers over the
        // pile's nodes: within that it is at rest. A tip that moved is at
        // rest only where it stands at zero.
        double largest = 0.0;
        if (Last_Tip.shear_held || Last_Tip.moment_held)
            for (int i = 1; i <= N; ++i) largest = std::fmax(largest, std::fabs(Y_Node(i)));
        const double rest = Tip_Rest_Roundings * DBL_EPSILON * largest;
        const double rest_V = Last_Tip.shear_held ? rest : 0.0, rest_M = Last_Tip.moment_held ? rest / h : 0.0;
        const double y_tip = Y_Node(N), t_tip = (Y_Node(N - 1) - Y_Node(N)) / h;
        if (b_UseTipShear)
            kV = Tip_Curve_Stiffness(Tip_Shear_Disp, Tip_Shear_Force, i_Num_Tip_Shear_Points, y_tip, kV_max, rest_V);
        if (b_UseTipMoment)
            kM = Tip_Curve_Stiffness(Tip_Moment_Rotation, Tip_Moment_Value, i_Num_Tip_Moment_Points, t_tip, kM_max,
                                     rest_M);
        shear_held = b_UseTipShear && std::fabs(y_tip) <= rest_V && kV == kV_max;
        moment_held = b_UseTipMoment && std::fabs(t_tip) <= rest_M && kM == kM_max;
    }
    Real C2 = 0.0;
    int unstable_node = factor_pile(f, kV, kM, h, ph2, C2);
    if (unstable_node == 0) unstable_node = head_unstable_node(f, h, ph2, C2);
    i_Solve_Pivot_Node = unstable_node;
    b_Solve_Pivot_Not_Positive = unstable_node > 0;

    const Head_Values head{rd_Ytop_Spec, rd_Vtop_Spec, rd_Mtop_Spec, rd_Stop_Spec, rd_Kr_Spec};
    const Head_Rows rows = head_rows(head, h);
    double Vt = 0.0, Mt = 0.0;
    bool on_curves = true;
    if (b_UseTipShear || b_UseTipMoment) {
        // The load response of the factored pile (G, for no constant tip
        // forces) and its responses to each tip force give the forces on
        // the curves; then the terms for them.
        if (!tip_forces_on_curves(f, kV, kM, rows, h, ph2, Vt, Mt, on_curves)) return false;
        tip_and_load_terms(f, 1.0, Vt, Mt, h, f.G);
    }
    Last_Tip.kV = kV;
    Last_Tip.Vc = Vt;
    Last_Tip.kM = kM;
    Last_Tip.Mc = Mt;
    Last_Tip.on_curves = on_curves;
    Last_Tip.shear_held = shear_held;
    Last_Tip.moment_held = moment_held;
    Last_Tip.a = double(f.A(N + 1));
    Last_Tip.b = double(f.B(N + 1));
    Last_Tip.g = double(f.G(N + 1));

    // Head.
    Real y2 = 0.0, y1 = 0.0, y0 = 0.0, ym1 = 0.0;
    const Head_Terms<Real> terms{f.G(1), f.G(2), f.G(3)};
    Head_Matrix<Real>* HA = nullptr;
    Head_Vector<Real>*Hb = nullptr, *Hx = nullptr;
    head_system_of(HA, Hb, Hx);
    if (!solve_head(f, rows, terms, rd_Kr_Spec, h, ph2, *HA, *Hb, *Hx, y2, y1, y0, ym1)) return false;

    // Store and measure the change of deflection. A change that is not a
    // finite number becomes the largest change, so that such a solve can
    // never pass for a converged one. A wide solve sweeps its deflections in
    // its own arithmetic and stores them rounded.
    auto& wide_y = work_of<Real>().y;
    double d1 = std::fabs(Y_Node(1) - double(y1));
    double d2 = std::fabs(Y_Node(2) - double(y2));
    double dmax = d1 > d2 ? d1 : d2;
    bool finite = std::isfinite(d1) && std::isfinite(d2);
    if (!finite) dmax = std::isfinite(d1) ? d2 : d1;
    int node_max = 2;
    Y_Node(1) = double(y1);
    Y_Node(2) = double(y2);
    double largest = std::fmax(std::fabs(Y_Node(1)), std::fabs(Y_Node(2)));
    rd_Y_Node_0 = double(y0);
    rd_Y_Node_Minus1 = double(ym1);
    if constexpr (!std::is_same_v<Real, double>) {
        wide_y(1) = y1;
        wide_y(2) = y2;
    }
    for (int m = 3; m <= N; ++m) {
        double y;
        if constexpr (std::is_same_v<Real, double>) {
            y = f.A(m) * Y_Node(m - 1) - f.B(m) * Y_Node(m - 2) + f.G(m);
        } else {
            wide_y(m) = f.A(m) * wide_y(m - 1) - f.B(m) * wide_y(m - 2) + f.G(m);
            y = double(wide_y(m));
        }
        double d = std::fabs(Y_Node(m) - y);
        Y_Node(m) = y;
        const double size = std::fabs(y);
        largest = largest < size ? size : largest;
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
    Largest_Deflection_Of_Solve = largest;

    Set_Tip_Of_Solution();
    if constexpr (!std::is_same_v<Real, double>) {
        // The parts of the deflections below their rounding, for the
        // moments and shears of the solve (node N+1 from the tip's own
        // recursion).
        wide_y(N + 1) = f.A(N + 1) * wide_y(N) - f.B(N + 1) * wide_y(N - 1) + f.G(N + 1);
        for (int m = 1; m <= N + 1; ++m) Y_Node_Low(m) = double(wide_y(m) - Real(Y_Node(m)));
        Y_Node_Low(0) = double(y0 - Real(rd_Y_Node_0));
        Y_Node_Low(-1) = double(ym1 - Real(rd_Y_Node_Minus1));
        b_Deflections_Have_Low_Part = true;
    }
    return true;
}

// One solve of the pile: in double precision, and where an elimination meets
// a pivot that is zero in double rounding, again from the same start in the
// wide arithmetic (or in the wide arithmetic alone, wide_from_the_start);
// runtime error 11 only where that meets one too.
bool solve_pile_in_its_arithmetic(int& k, bool wide_from_the_start) {
    Last_Solve_Wide = false;
    b_Deflections_Have_Low_Part = false;
    if (!wide_from_the_start && solve_pile(Rec, k)) return true;
    const Small_Pivot in_double = Last_Small_Pivot;
    restore_start_of_solve();
    if (solve_pile(Rec_Wide, k, wide_from_the_start)) {
        Last_Solve_Wide = true;
        return true;
    }
    restore_start_of_solve();
    if (!wide_from_the_start) Last_Small_Pivot = in_double;
    stop_small_pivot();
    return false;
}

// The last solve made again from the same start, for the same loads, in the
// wide arithmetic (runtime error 11 where that meets a small pivot too).
void solve_again_wide(int& k) {
    restore_start_of_solve();
    if (!solve_pile(Rec_Wide, k, false)) {
        stop_small_pivot();
        return;
    }
    Last_Solve_Wide = true;
}

// The largest change of deflection of a corrected solve against the
// deflections the solve started from, measured as the solve measures it
// (its deflections are finite); dYmax_prev is the largest change of the
// solve before.
void measure_corrected_change(double dYmax_prev) {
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

// Whether the last solve has been measured against the exact solution of
// its equations (or made in the wide arithmetic); one that its head
// estimate passed as it stood has not.
bool Last_Solve_Measured = false;

// A solve of the case, trial or step being iterated needed the wide
// arithmetic.
bool Solves_Of_Case_Wide = false;

// One solve of the pile made the exact solution of its equations before
// anything reads it: a solve in double that may have lost digits is
// measured, corrected with its own elimination where that wins them back,
// and otherwise made again from the same start in the wide arithmetic. Its
// largest change is the change from the exact solve before. False after
// runtime error 11.
bool solve_exactly(int& k) {
    // A case, trial or step whose solve needed the wide arithmetic makes its
    // later solves in it from the start: its pile stays as stiff against its
    // springs, and a solve in double and its measure would be thrown away.
    if (k == 1) Solves_Of_Case_Wide = false;
    if (!solve_pile_in_its_arithmetic(k, Solves_Of_Case_Wide)) return false;
    Solves_Of_Case_Wide = Solves_Of_Case_Wide || Last_Solve_Wide;
    Last_Solve_Measured = Last_Solve_Wide;
    // A solve that is not a number is reported, not corrected.
    if (Last_Solve_Wide || !std::isfinite(rd_dYmax)) return true;
    // A solve whose deflections reach the deflection limit (which the first
    // solves of a case may pass, and a pile under a given head deflection
    // may pass below its head) is made in the wide arithmetic, and so are
    // the later solves of its case: a tenth of a millionth of such a
    // deflection is no small part of the state the iteration may return to.
    // (Deflections beyond Wide_Deflection_Range stay as solved: there the
    // products of the wide arithmetic, split at 2^27, would leave the range
    // of a double.)
    const double largest = Largest_Deflection_Of_Solve;
    if (largest >= MaxDeflectionLimit && MaxDeflectionLimit > 0.0 && largest <= Wide_Deflection_Range) {
        Last_Solve_Measured = true;
        solve_again_wide(k);
        Solves_Of_Case_Wide = Last_Solve_Wide;
        return i_Error_Code == 0;
    }
    if (!Solve_May_Have_Lost_Digits()) return true;
    Last_Solve_Measured = true;
    switch (Make_Solve_Exact()) {
    case Solve_Exactness::As_Solved: return true;
    case Solve_Exactness::Corrected:
        measure_corrected_change(k == 1 ? 0.0 : Start_Of_Solve.dYmax_prev);
        return true;
    case Solve_Exactness::Needs_Wide: break;
    }
    solve_again_wide(k);
    Solves_Of_Case_Wide = Last_Solve_Wide;
    return i_Error_Code == 0;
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
    // and its watch over the pairs' signs and changes from its first solve,
    // whatever the case before (or the run before) left them holding.
    const bool side_pairs = b_UseSideResistanceMoment && !b_UseLRFD;
    if (side_pairs && k == 1) Start_Side_Resistance_Pairs();
    keep_start_of_solve();
    if (!solve_exactly(k)) return;
    // A pair of nodes held by its side-resistance couple takes the couple
    // that keeps it from rotating, which the exact solve shows: when the
    // couples change, the pile is solved again for them from the same start.
    if (side_pairs && Hold_Side_Resistance_Pairs()) {
        restore_start_of_solve();
        solve_exactly(k);
    }
}

void Make_Converged_Solve_Exact(int& k) {
    if (Last_Solve_Wide) return;
    // The iteration's own change stands: it was measured between the solves
    // the iteration read.
    const double dYmax = rd_dYmax, delta = rd_Delta_dYmax, prev = rd_dYmax_Prev;
    const int node = i_Node_dYmax;
    // A solve that its head estimate passed is measured once it has
    // converged, so that every printed figure is exact.
    if (!Last_Solve_Measured) {
        Last_Solve_Measured = true;
        const Solve_Exactness exact = Make_Solve_Exact();
        if (i_Error_Code != 0) return;
        if (exact == Solve_Exactness::Needs_Wide) solve_again_wide(k);
    }
    // A pivot of zero or less, which would judge the pile unstable, is
    // judged again in the wide arithmetic: in double it may be the
    // cancellation of a tip or a head held far stiffer than the pile.
    if (b_Solve_Pivot_Not_Positive && !Last_Solve_Wide) solve_again_wide(k);
    rd_dYmax = dYmax;
    rd_Delta_dYmax = delta;
    rd_dYmax_Prev = prev;
    i_Node_dYmax = node;
}

namespace {

// Deflections y (nodes 1..Num_Nodes), y0 and ym1 of the equations of the
// last solve with the right sides rows and head_first, head_second; the
// right-hand terms of the recursion for them go to terms (nodes 1..N+1).
// False after a small pivot of the head system (runtime error 11 raised).
template <class Real, class Terms>
bool solve_rows(const Factored_Pile<Real>& f, const Node_Real& rows, double head_first, double head_second,
                Terms& terms, Node_Real& y, double& y0, double& ym1) {
    const int N = Num_Nodes;
    const double h = rd_Increment_Length;
    // Right-hand terms of the recursion for these right sides alone, from
    // the pivots and factors of the last solve.
    terms(N) = rows(N) / f.C(N);
    terms(N + 1) = 0.0;
    for (int m = N - 1; m >= 1; --m)
        terms(m) = load_term(Real(rows(m)), Real(terms(m + 1)), Real(terms(m + 2)), f.F(m), Real(EI_Node(m + 1)),
                             f.C(m));
    Head_Matrix<Real> A;
    Head_Vector<Real> b, x;
    x.fill(0.0);
    const double h2 = h * h;
    Real y2 = 0.0, y1 = 0.0, w0 = 0.0, wm1 = 0.0;
    if (!solve_head(f, {head_first, head_second}, Head_Terms<Real>{terms(1), terms(2), terms(3)}, rd_Kr_Spec, h,
                    rd_Axial_Load * h2, A, b, x, y2, y1, w0, wm1)) {
        stop_small_pivot();
        return false;
    }
    y(1) = double(y1);
    y(2) = double(y2);
    y0 = double(w0);
    ym1 = double(wm1);
    if constexpr (std::is_same_v<Real, double>) {
        for (int m = 3; m <= N; ++m) y(m) = f.A(m) * y(m - 1) - f.B(m) * y(m - 2) + terms(m);
    } else {
        Real a = y1, b2 = y2;
        for (int m = 3; m <= N; ++m) {
            const Real c = f.A(m) * b2 - f.B(m) * a + Real(terms(m));
            y(m) = double(c);
            a = b2;
            b2 = c;
        }
    }
    return true;
}

// The same for the wide factored pile of a wide solve: the right-hand terms
// are kept wide in its own storage and handed back rounded.
Recursion_Array_Of<Wide> Rows_Terms_Wide;

void solve_rows_of_last_solve(const Node_Real& rows, double head_first, double head_second, Node_Real& terms,
                              Node_Real& y, double& y0, double& ym1) {
    if (!Last_Solve_Wide) {
        solve_rows(Rec, rows, head_first, head_second, terms, y, y0, ym1);
        return;
    }
    if (!solve_rows(Rec_Wide, rows, head_first, head_second, Rows_Terms_Wide, y, y0, ym1)) return;
    for (int m = 1; m <= Num_Nodes + 1; ++m) terms(m) = double(Rows_Terms_Wide(m));
}

}  // namespace

void Solve_Pile_Rows(const Node_Real& rows, double head_first, double head_second, Node_Real& y, double& y0,
                     double& ym1) {
    solve_rows_of_last_solve(rows, head_first, head_second, Rows_Terms, y, y0, ym1);
}

Pile_Sweep Sweep_Of_Last_Solve() { return {Rec.A, Rec.B, Rec.C, Rec.F}; }

bool Last_Solve_Was_Wide() { return Last_Solve_Wide; }

void Make_Later_Solves_Of_Case_Wide() { Solves_Of_Case_Wide = true; }

bool Later_Solves_Of_Case_Wide() { return Solves_Of_Case_Wide; }

void Solve_Pile_Load_Response(const Node_Real& load, Pile_Response_Work& work, Node_Real& y) {
    const double h = rd_Increment_Length;
    const double h2 = h * h;
    const double h4 = h2 * h2;
    for (int m = 1; m <= Num_Nodes; ++m) work.rows(m) = load(m) * h4;
    double y0 = 0.0, ym1 = 0.0;
    solve_rows_of_last_solve(work.rows, 0.0, 0.0, work.terms, y, y0, ym1);
}

namespace {

// Deflections of the head nodes of the equations of the last solve for the
// right-hand terms g of its recursion at nodes 1..3 and the two rows of the
// head condition; false after a small pivot (runtime error 11 raised).
template <class Real>
bool head_of_terms(const Factored_Pile<Real>& f, const Head_Terms<Real>& g, double head_first, double head_second,
                   Head_Deflections& d) {
    Head_Matrix<Real> A;
    Head_Vector<Real> b, x;
    x.fill(0.0);
    const double h = rd_Increment_Length;
    Real y2 = 0.0, y1 = 0.0, y0 = 0.0, ym1 = 0.0;
    if (!solve_head(f, {head_first, head_second}, g, rd_Kr_Spec, h, rd_Axial_Load * h * h, A, b, x, y2, y1, y0,
                    ym1)) {
        stop_small_pivot();
        return false;
    }
    d.y2 = double(y2);
    d.y1 = double(y1);
    d.y0 = double(y0);
    d.ym1 = double(ym1);
    d.y3 = double(f.A(3) * y2 - f.B(3) * y1 + g.g3);
    return true;
}

template <class Real>
bool solve_head_rows(const Factored_Pile<Real>& f, double row1, double row2, double head_first, double head_second,
                     Head_Deflections& d) {
    // The right-hand terms of the recursion are 0 below node 2.
    const Real g2 = row2 / f.C(2);
    const Real g1 = (row1 + g2 * f.F(1)) / f.C(1);
    return head_of_terms(f, Head_Terms<Real>{g1, g2, 0.0}, head_first, head_second, d);
}

}  // namespace

bool Solve_Pile_Head_Rows(double row1, double row2, double head_first, double head_second, Head_Deflections& d) {
    if (Last_Solve_Wide) return solve_head_rows(Rec_Wide, row1, row2, head_first, head_second, d);
    return solve_head_rows(Rec, row1, row2, head_first, head_second, d);
}

bool Solve_Pile_Head_From_Terms(double g1, double g2, double g3, double head_first, double head_second,
                                Head_Deflections& d) {
    if (Last_Solve_Wide) return false;
    return head_of_terms(Rec, Head_Terms<double>{g1, g2, g3}, head_first, head_second, d);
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
