// The exact solution of the equations of a solve. Where the node spacing is
// small against the pile's stiffness (a short pile cut into many
// increments), EI / h^4 dwarfs the soil springs and the elimination of the
// difference equations in double loses digits that the second and third
// differences of the moment and the shear then magnify. The residual of the
// equations at the solved deflections, taken in extended precision, solved
// with the same elimination, measures how far the solve's figures stand from
// the exact solution, and added, brings them to it; the deflections then
// keep the part below their rounding.
//
// The digits the elimination loses gather in the equations of the head: the
// recursion swept from the tip meets every other equation to the rounding of
// the deflections. A cheap estimate takes the residual of those equations
// alone and the change it makes to the head's deflection, moment and shear;
// only a solve whose estimate shows lost digits is measured.
#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <type_traits>

#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/node_response.h"
#include "engine/exact_solution.h"
#include "engine/solver.h"

namespace zolva {

namespace {

// Relative change of a figure (deflection, moment or shear against the
// largest of its kind) that the exact solution of a solve's equations may
// make: a tenth of the millionth within which every printed figure must
// stand, so that the figures the report prints with seven or eight digits,
// and everything the iteration reads, are those of the exact solution.
constexpr double Converged_Change_Limit = 1e-7;

// Corrections of a solve at most: each gains the digits that the
// elimination keeps, and two or three bring the worst solve the engine
// meets to its exact solution; one that needs more is made in the wide
// arithmetic.
constexpr int Max_Correction_Steps = 6;

// Share of the change of a correction that the next may leave, at most.
constexpr double Slowest_Correction_Fall = 1e-2;

// Relative change of the head's deflection, moment or shear, estimated from
// the residual of the head equations, beyond which a solve is measured
// against the exact solution of its equations: a hundredth of the change a
// solve may make (Converged_Change_Limit), where the digits the elimination
// loses start to gather in the head. Below it the elimination's own digits
// stand, and ordinary piles pay no more than the estimate.
constexpr double Lost_Digits_Limit = 1e-9;

// Ratio of a node's bending stiffness over h^4 to the stiffest soil spring
// of the pile beyond which a solve under a given head deflection is measured
// whatever its head equations show: there the head equations hold exactly
// and the digits lost lie deeper.
constexpr double Stiff_Pile_Ratio = 1e7;

// The correction of a measure and the deflections it measures (nodes -1..N+1).
Node_Real Correction, Deflections;

// The deflections of the last solve held in doubles, nodes -1..N+1 side by
// side in Deflections (the two above the head and node N+1 from the tip's
// own recursion with them), so that the rows of a measure read them
// without asking which node holds which.
const Node_Real& deflections_held_in_doubles() {
    const int N = Num_Nodes;
    Deflections(-1) = rd_Y_Node_Minus1;
    Deflections(0) = rd_Y_Node_0;
    for (int m = 1; m <= N + 1; ++m) Deflections(m) = Y_Node(m);
    return Deflections;
}

// The residuals of a measure are taken in a type wider than double: the
// 64-bit significand of the x87 extended type on x86-64, the 113-bit one of
// long double on aarch64 Linux. (Under a compiler whose long double is a
// double, such as MSVC, the build stops here.)
using Real = long double;
static_assert(LDBL_MANT_DIG > DBL_MANT_DIG,
              "the residual of a measure needs a long double wider than double (x86-64 or aarch64 Linux, GCC or clang)");

// The equations of the last solve at its deflections, in the arithmetic R:
// extended precision, or double where a measure of a solve in double needs
// no more (its second differences, differences of neighbouring deflections,
// are exact in double, so that the rounding of its bending terms is that of
// terms of their own size).
template <class R>
struct Pile_Equations_In {
    int N = Num_Nodes;
    R h = rd_Increment_Length;
    R h2 = h * h;
    R h4 = h2 * h2;
    R ph2 = R(rd_Axial_Load) * h2;
    const Tip_Springs_Of_Solve& t = Tip_Springs_Of_Last_Solve();
    // The deflections carry a part below their rounding (Y_Node_Low) once a
    // correction or a wide solve has given them one; equations in double
    // are taken of deflections held in doubles alone.
    bool low = !std::is_same_v<R, double> && b_Deflections_Have_Low_Part;
    const Node_Real& held = deflections_held_in_doubles();
    R yN1 = R(t.a) * y(N) - R(t.b) * y(N - 1) + R(t.g);

    // The deflection of node j held in a double, and its part below that.
    R high(int j) const { return held(j); }
    R below(int j) const { return low ? R(Y_Node_Low(j)) : R(0); }

    R y(int j) const {
        if (j == N + 1) return yN1;
        return high(j) + below(j);
    }

    // Second difference of the deflections at node j. The equations are
    // taken in curvatures, so that a pile that moves as a rigid body leaves
    // its bending terms exactly zero rather than the rounding of terms of
    // the size of EI / h^4 times the deflection; the parts below the
    // rounding are differenced apart, so that they keep their digits.
    R d2(int j) const {
        if (j + 1 == N + 1) return y(j - 1) - 2 * y(j) + yN1;
        return d2_above_tip(j);
    }
    // The same at a node j above the tip node.
    R d2_above_tip(int j) const {
        const R d = high(j - 1) - 2 * high(j) + high(j + 1);
        return low ? d + (below(j - 1) - 2 * below(j) + below(j + 1)) : d;
    }

    // The bending and axial terms of the difference equation of node m
    // above the tip from the products of the bending stiffness and the
    // second differences of nodes m-1 (R(0) taken as R(1)), m and m+1, and
    // the second difference of node m.
    static R bending_terms(R p_before, R p_here, R p_after, R ph2, R s_here) {
        return p_before - 2 * p_here + p_after + ph2 * s_here;
    }

    // The load and soil-spring terms of the difference equation of node m
    // above the tip, Q h^4 - Es h^4 y(m), in double: wherever the
    // elimination loses digits EI / h^4 dwarfs the springs, so that their
    // rounding is no larger than that of the bending terms.
    double load_and_soil_terms(int m) const {
        const double h4_d = double(h4);
        double v = Q_Node(m) * h4_d - Es_Node(m) * h4_d * Y_Node(m);
        if (low) v -= Es_Node(m) * h4_d * Y_Node_Low(m);
        return v;
    }

    // Residual of the difference equation of node m above the tip, from its
    // bending and axial terms.
    R residual(int m, R bending) const { return R(load_and_soil_terms(m)) - bending; }

    R row(int m) const {
        const R R_before = m == 1 ? EI_Node(1) : EI_Node(m - 1);
        return residual(m, bending_terms(R_before * d2(m - 1), R(EI_Node(m)) * d2(m),
                                         R(EI_Node(m + 1)) * d2(m + 1), ph2, d2(m)));
    }

    // Residual of the tip row with its springs: the tip moment Mt = kM
    // (y(N-1) - y(N)) / h + Mc enters as 2 h^2 Mt, the tip shear as
    // -2 h^3 (kV y(N) + Vc).
    R tip_row() const {
        const R RN = EI_Node(N), RN1 = EI_Node(N - 1);
        const R lhs = (RN + RN1) * d2(N - 1) - 2 * ph2 * (y(N) - y(N - 1)) + R(Es_Node(N)) * h4 * y(N) +
                         2 * h2 * h * R(t.kV) * y(N) + 2 * h * R(t.kM) * (y(N) - y(N - 1));
        return R(Q_Node(N)) * h4 + 2 * h2 * R(t.Mc) - 2 * h2 * h * R(t.Vc) - lhs;
    }

    // Residuals of the two rows of the head condition, scaled as the head
    // system holds them; false for a condition outside 1..5.
    bool head_rows(R& first, R& second) const {
        const R R1 = EI_Node(1);
        const R moment_row = d2(1);
        const R slope_row = y(2) - y(0);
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
            return true;
        }
        case 4:
            first = R(rd_Mtop_Spec) * h2 / R1 - moment_row;
            second = R(rd_Ytop_Spec) - y(1);
            return true;
        case 5:
            first = R(rd_Ytop_Spec) - y(1);
            second = 2 * h * R(rd_Stop_Spec) - slope_row;
            return true;
        default:
            return false;
        }
    }
};

// The equations in extended precision, as every check of a solve takes them.
using Pile_Equations = Pile_Equations_In<Real>;

// The deflections (nodes -1..N+1), moments (nodes 1..N) and shears (the
// head at node 1, nodes 2..N-1) of the exact solution of a measure, and the
// same as the node response takes them.
using Real_Node_Values = FArray<Real, -2, Node_Storage_Last>;
Real_Node_Values Exact_Deflections, Exact_Moments, Exact_Shears, Printed_Deflections, Moments, Shears;

// The moments (nodes 1..N) and shears (the head's at node 1, nodes 2..N-1)
// of the deflections y(j) (nodes -1..N+1), formed as the node response
// forms them, in the arithmetic of T.
template <class T, class Deflection>
void node_figures(Deflection y, Real_Node_Values& moments, Real_Node_Values& shears) {
    const int N = Num_Nodes;
    const double h = rd_Increment_Length, h2 = h * h, P = rd_Axial_Load;
    const auto moment = [&](int m) { return Node_Moment(EI_Node(m), T(y(m - 1) - 2 * y(m) + y(m + 1)), h2); };
    T before = moment(1), here = moment(2);
    moments(1) = before;
    moments(2) = here;
    for (int m = 2; m <= N - 1; ++m) {
        const T after = moment(m + 1);
        moments(m + 1) = after;
        shears(m) = Node_Shear(after, before, Node_Slope(T(y(m + 1) - y(m - 1)), h), h, P);
        before = here;
        here = after;
    }
    if (i_BC_Type != 5) {
        const T third = y(3) - 2 * y(2) + 2 * y(0) - y(-1);
        shears(1) = Head_Shear(EI_Node(1), third, Node_Slope(T(y(2) - y(0)), h), h, P);
    } else {
        shears(1) = Head_Shear_Given_Slope(T(moments(1)), T(moments(2)), T(moments(3)), rd_Stop_Spec, h, P);
    }
}

// The bending and axial terms of the rows above the tip, from the tip up
// (m = N-1 down to 1), handed to take(m, terms): the second differences of
// the deflections and their products with the bending stiffness, each taken
// once and carried from row to row, combined as Pile_Equations::row
// combines them (R(0) is R(1)).
template <class R, class Take>
void bending_terms_from_the_tip_up(const Pile_Equations_In<R>& e, Take take) {
    const int N = e.N;
    R s_after = e.d2(N), s_here = e.d2(N - 1);
    R p_after = R(EI_Node(N)) * s_after, p_here = R(EI_Node(N - 1)) * s_here;
    for (int m = N - 1; m >= 1; --m) {
        const R s_before = e.d2_above_tip(m - 1);
        const R p_before = R(EI_Node(m >= 2 ? m - 1 : 1)) * s_before;
        take(m, Pile_Equations_In<R>::bending_terms(p_before, p_here, p_after, e.ph2, s_here));
        s_after = s_here;
        s_here = s_before;
        p_after = p_here;
        p_here = p_before;
    }
}

// The largest changes a correction makes to a deflection (nodes 1..N), a
// moment (nodes 1..N-1) and a shear (nodes 2..N-1) as the node response
// takes them.
struct Correction_Changes {
    double y = 0.0, M = 0.0, V = 0.0;
};

// The correction of nodes 3..N+1 into Correction, from c_at(m, c(m-2),
// c(m-1)) for nodes 3..N and the tip's own recursion for node N+1, and in
// the same sweep the changes it makes: each moment as soon as the node below
// has its correction, each shear as soon as the moment below it.
// Correction(-1..2) are set before.
template <class Next>
Correction_Changes sweep_correction(Next c_at, const Tip_Springs_Of_Solve& tip) {
    const int N = Num_Nodes;
    const double h = rd_Increment_Length, per_h2 = 1.0 / (h * h), per_2h = 0.5 / h, P = rd_Axial_Load;
    Node_Real& c = Correction;
    const auto keep = [](double& largest, double v) {
        v = std::fabs(v);
        largest = largest < v ? v : largest;
    };
    const auto moment = [&](int m) { return EI_Node(m) * per_h2 * (c(m - 1) - 2.0 * c(m) + c(m + 1)); };
    Correction_Changes changes;
    keep(changes.y, c(1));
    keep(changes.y, c(2));
    // The corrections of the three nodes above node m and the moments of
    // the two nodes above it, carried from node to node.
    double c_three_up = c(0), c_two_up = c(1), c_one_up = c(2);
    double M_before = 0.0, M_here = moment(1);
    keep(changes.M, M_here);
    // Node m, the moment of node m-1 and, below node 3, the shear of node
    // m-2 (node 3 has no shear below the head's to take).
    const auto step = [&](int m, bool with_shear) {
        const double c_m = c_at(m, c_two_up, c_one_up);
        c(m) = c_m;
        keep(changes.y, c_m);
        const double M_after = EI_Node(m - 1) * per_h2 * (c_two_up - 2.0 * c_one_up + c_m);
        keep(changes.M, M_after);
        if (with_shear) keep(changes.V, (M_after - M_before + P * (c_one_up - c_three_up)) * per_2h);
        M_before = M_here;
        M_here = M_after;
        c_three_up = c_two_up;
        c_two_up = c_one_up;
        c_one_up = c_m;
    };
    step(3, false);
    for (int m = 4; m <= N; ++m) step(m, true);
    // Node N+1 from the tip's own recursion: the moment of the tip node and
    // the shear of the node above it.
    c(N + 1) = tip.a * c(N) - tip.b * c(N - 1);
    keep(changes.V, (moment(N) - M_before + P * (c(N) - c(N - 2))) * per_2h);
    return changes;
}

// The right-hand terms of the correction of a measure.
Node_Real Correction_Terms;

// The correction of a measure into Correction (nodes -1..N+1), and the
// changes it makes: the residual of every row (the deflections with their
// parts below the rounding, where they have them), each row swept into the
// right-hand term of the recursion as it is taken, with the reciprocal of
// its pivot (the division off the sweep's chain), so that the work of the
// residual fills the waits of the chain; the sweep down from the head takes
// the changes of the moments and shears as it goes. The load and
// soil-spring terms of a row are taken in double: their rounding is no
// larger than that of the extended-precision bending terms wherever the
// elimination loses digits (there EI / h^4 dwarfs the springs). The solve
// is one made in double, whose factored pile Sweep_Of_Last_Solve gives.
// False when there is none to make.
template <class R>
bool measure_correction_in(const Tip_Springs_Of_Solve& tip, Correction_Changes& changes) {
    const Pile_Equations_In<R> e;
    const int N = e.N;
    if (N < 4 || N > Max_Nodes) return false;
    R first = 0, second = 0;
    if (!e.head_rows(first, second)) return false;
    const Pile_Sweep f = Sweep_Of_Last_Solve();
    Node_Real& g = Correction_Terms;
    // The terms of the two nodes below the row being swept.
    double g_one_down = double(e.tip_row()) * (1.0 / f.C(N)), g_two_down = 0.0;
    g(N) = g_one_down;
    bending_terms_from_the_tip_up(e, [&](int m, R bending) {
        const double row = double(e.residual(m, bending));
        const double r = 1.0 / f.C(m);
        const double term = (row * r - EI_Node(m + 1) * r * g_two_down) + f.F(m) * r * g_one_down;
        g(m) = term;
        g_two_down = g_one_down;
        g_one_down = term;
    });
    Head_Deflections head;
    if (!Solve_Pile_Head_From_Terms(g(1), g(2), g(3), double(first), double(second), head)) return false;
    if (i_Error_Code != 0) return false;
    Correction(-1) = head.ym1;
    Correction(0) = head.y0;
    Correction(1) = head.y1;
    Correction(2) = head.y2;
    // The part of each correction that needs no result of the node above
    // first, off the sweep's chain.
    changes = sweep_correction([&](int m, double c_two_up, double c_one_up) { return (g(m) - f.B(m) * c_two_up) + f.A(m) * c_one_up; },
                               tip);
    return true;
}

// The residual of deflections held in doubles is taken in double: its
// second differences, differences of neighbouring deflections, are exact,
// so that its rounding is that of its bending terms, far below the rounding
// of the solve it measures (a solve that lost many digits has its measure
// to two or three digits, its verdict whole). Deflections with parts below
// their rounding (a corrected solve) take the extended precision.
bool measure_correction(const Tip_Springs_Of_Solve& tip, Correction_Changes& changes) {
    if (b_Deflections_Have_Low_Part) return measure_correction_in<Real>(tip, changes);
    return measure_correction_in<double>(tip, changes);
}

// |change| / scale; a change against a scale of zero counts as a change of
// its whole size.
double relative(double change, double scale) {
    change = std::fabs(change);
    if (change == 0.0) return 0.0;
    return scale > 0.0 ? change / scale : HUGE_VAL;
}

// The change a correction c makes to the deflections y (nodes -1..N+1),
// their moments and their shears, each against the largest of its kind,
// bounded in double from the changes the correction makes to them (changes)
// and the moments and shears of the deflections held in doubles, with the
// most the rounding of the deflections (half a unit of their last bit, 4 of
// them in a moment) and of the arithmetic can add. Not a number where a
// value is not finite. (Products with the reciprocals of h^2 and 2h, within
// a unit of the last bit of the node response's quotients, which the bounds'
// margins cover.)
double bounded_change(const Node_Real& y, const Node_Real& c, const Tip_Springs_Of_Solve& tip,
                      const Correction_Changes& changes) {
    const int N = Num_Nodes;
    const double h = rd_Increment_Length, h2 = h * h, P = rd_Axial_Load;
    const double per_h2 = 1.0 / h2, per_2h = 0.5 / h;
    // A value that is not finite reaches the ends of the recursions that
    // swept the deflections and the correction, or overflows a largest.
    for (const double v : {y(-1), y(0), y(N), y(N + 1), c(-1), c(0), c(N), c(N + 1)})
        if (!std::isfinite(v)) return NAN;
    // The largest deflection and bending stiffness over every node: the
    // rounding grows with them. Four largest of their own, so that no
    // comparison waits on another.
    const auto largest = [N](const Node_Real& a) {
        double l[4] = {0.0, 0.0, 0.0, 0.0};
        int m = 1;
        for (; m + 3 <= N; m += 4)
            for (int lane = 0; lane < 4; ++lane) {
                const double v = std::fabs(a(m + lane));
                l[lane] = l[lane] < v ? v : l[lane];
            }
        for (; m <= N; ++m) {
            const double v = std::fabs(a(m));
            l[0] = l[0] < v ? v : l[0];
        }
        return std::fmax(std::fmax(l[0], l[1]), std::fmax(l[2], l[3]));
    };
    const double y_scale = largest(y), ei = largest(EI_Node);
    // The largest moment (nodes 1..N-1, the tip node prints the tip moment
    // itself) and shear (nodes 2..N-1, the difference of the moments beside
    // the node and the axial load times the slope, as the node response
    // takes them), over every eighth node and the two beside it: no larger
    // than over every node, so that a change bounded against them is bounded
    // against those.
    const auto moment = [&y, per_h2](int m) { return EI_Node(m) * per_h2 * (y(m - 1) - 2.0 * y(m) + y(m + 1)); };
    const auto keep = [](double& l, double v) {
        v = std::fabs(v);
        l = l < v ? v : l;
    };
    double m_scale = 0.0, v_scale = 0.0;
    for (int m = 2; m <= N - 1; m += 8) {
        const double above = moment(m - 1), here = moment(m), below = moment(m + 1);
        keep(m_scale, above);
        keep(m_scale, here);
        if (m + 1 <= N - 1) keep(m_scale, below);
        keep(v_scale, (below - above + P * (y(m + 1) - y(m - 1))) * per_2h);
    }
    const double dy = changes.y, dm = changes.M;
    double dv = changes.V;
    // The shear of the head, in its own form.
    if (i_BC_Type != 5) {
        const double R = EI_Node(1) / (2.0 * h2 * h), p = P / (2.0 * h);
        v_scale = std::fmax(v_scale, std::fabs(R * (y(3) - 2.0 * y(2) + 2.0 * y(0) - y(-1)) + p * (y(2) - y(0))));
        dv = std::fmax(dv, std::fabs(R * (c(3) - 2.0 * c(2) + 2.0 * c(0) - c(-1)) + p * (c(2) - c(0))));
    } else {
        v_scale = std::fmax(v_scale,
                            std::fabs((4.0 * moment(2) - 3.0 * moment(1) - moment(3)) / (2.0 * h) + P * rd_Stop_Spec));
        const auto change = [&c, per_h2](int m) { return EI_Node(m) * per_h2 * (c(m - 1) - 2.0 * c(m) + c(m + 1)); };
        dv = std::fmax(dv, std::fabs((4.0 * change(2) - 3.0 * change(1) - change(3)) / (2.0 * h)));
    }
    // A moment takes 4 rounded deflections, a shear the difference of two
    // moments over 2h (at the head 6 deflections over 2 h^3, or 8 moments
    // over 2h), and the slope 2 over 2h.
    // Node N+1, a y(N) - b y(N-1) + g, carries the rounding of its terms.
    const double tip_terms = std::fabs(tip.a * y(N)) + std::fabs(tip.b * y(N - 1)) + std::fabs(tip.g);
    const double round_m = 8.0 * DBL_EPSILON * ei * std::fmax(y_scale, tip_terms) / h2;
    const double round_v = 4.0 * round_m / h + 4.0 * DBL_EPSILON * std::fabs(P) * y_scale / h;
    const double em = dm + round_m, ev = dv + round_v;
    if (!std::isfinite(y_scale + dy + ei + m_scale + dm + v_scale + dv + round_m + round_v)) return NAN;
    return std::fmax(relative(dy, y_scale), std::fmax(relative(em, m_scale - em), relative(ev, v_scale - ev)));
}

}  // namespace

double Measured_Solution_Change() {
    const int N = Num_Nodes;
    if (N < 5 || N > Max_Nodes) return 0.0;
    // The correction of nodes -1..N+1 (the fictitious nodes above the head,
    // and node N+1 from the tip's own recursion, which carries the tip moment
    // into the moment of the tip node and so into the shear beside it).
    const Tip_Springs_Of_Solve& tip = Tip_Springs_Of_Last_Solve();
    Correction_Changes changes;
    if (!measure_correction(tip, changes)) return 0.0;
    // Largest values (a NaN counts as the largest: the measure is then not a
    // number, and the solve is made exact another way).
    const auto keep_largest = [](auto& largest, auto v) {
        if (!(v <= largest)) largest = v;
    };
    const Node_Real& y = Deflections;  // as the measure's equations held them
    const Node_Real& c = Correction;
    const bool low = b_Deflections_Have_Low_Part;
    // First in double, with bounds of the rounding; where they leave every
    // figure within the measure's limit, the measure stands on them. (Where
    // the deflections carry a part below their rounding, the node response
    // takes its figures from that too, whose rounding the bounds of the
    // deflections held in doubles more than cover.)
    const double bound = bounded_change(y, c, tip, changes);
    if (std::isnan(bound)) return HUGE_VAL;
    if (bound <= Converged_Change_Limit) return bound;
    // The deflections as the node response reads them, and as the exact
    // solution of the equations has them.
    FArray<Real, -2, Node_Storage_Last>& printed = Printed_Deflections;
    for (int j = -1; j <= N + 1; ++j) printed(j) = low ? Real(y(j)) + Real(Y_Node_Low(j)) : Real(y(j));
    for (int j = -1; j <= N; ++j) Exact_Deflections(j) = printed(j) + Real(c(j));
    Exact_Deflections(N + 1) =
        Real(tip.a) * Exact_Deflections(N) - Real(tip.b) * Exact_Deflections(N - 1) + Real(tip.g);
    const auto& x = Exact_Deflections;
    Real y_scale = 0, dy = 0;
    for (int m = 1; m <= N; ++m) {
        keep_largest(y_scale, std::fabs(x(m)));
        keep_largest(dy, Real(std::fabs(c(m))));
    }
    // The moments and shears as the node response takes them (from the
    // deflections held in doubles, or with their parts below the rounding),
    // against the same from the exact deflections: moments of nodes 1..N-1,
    // shears of nodes 2..N-1 and of the head.
    if (low)
        node_figures<Real>([&](int j) { return printed(j); }, Moments, Shears);
    else
        node_figures<double>([&](int j) { return y(j); }, Moments, Shears);
    node_figures<Real>([&](int j) { return x(j); }, Exact_Moments, Exact_Shears);
    Real m_scale = 0, dm = 0, v_scale = 0, dv = 0;
    for (int m = 1; m <= N - 1; ++m) {  // the tip node prints the tip moment itself
        keep_largest(m_scale, std::fabs(Exact_Moments(m)));
        keep_largest(dm, std::fabs(Moments(m) - Exact_Moments(m)));
    }
    for (int m = 1; m <= N - 1; ++m) {
        keep_largest(v_scale, std::fabs(Exact_Shears(m)));
        keep_largest(dv, std::fabs(Shears(m) - Exact_Shears(m)));
    }
    const double change = std::fmax(relative(double(dy), double(y_scale)),
                                    std::fmax(relative(double(dm), double(m_scale)), relative(double(dv), double(v_scale))));
    return std::isnan(change) ? HUGE_VAL : change;
}

double Estimated_Head_Change() {
    const Pile_Equations e;
    if (e.N < 4 || e.N > Max_Nodes) return 0.0;
    Real first = 0, second = 0;
    if (!e.head_rows(first, second)) return 0.0;
    Head_Deflections d;
    if (!Solve_Pile_Head_Rows(double(e.row(1)), double(e.row(2)), double(first), double(second), d)) return 0.0;
    // The head's deflection, moment (times h^2 / EI) and shear (times
    // 2 h^3 / EI), each against its own size at the head.
    const double y1 = double(e.y(1)), y2 = double(e.y(2));
    const double m1 = double(e.d2(1)), m2 = double(e.d2(2));
    const double v1 = double(e.y(3) - 2 * e.y(2) + 2 * e.y(0) - e.y(-1));
    const double dm = d.y0 - 2.0 * d.y1 + d.y2;
    const double dv = d.y3 - 2.0 * d.y2 + 2.0 * d.y0 - d.ym1;
    const double change = std::fmax(relative(d.y1, std::fmax(std::fabs(y1), std::fabs(y2))),
                                    std::fmax(relative(dm, std::fmax(std::fabs(m1), std::fabs(m2))),
                                              relative(dv, std::fmax(std::fabs(v1), 2.0 * std::fabs(m2 - m1)))));
    return std::isnan(change) ? 0.0 : change;  // a solve that is not a number is reported, not refined
}

namespace {

// True when the pile's bending stiffness over h^4 dwarfs its stiffest soil
// spring (or it has none).
bool stiff_against_its_springs() {
    double ei = 0.0, es = 0.0;
    for (int m = 1; m <= Num_Nodes; ++m) {
        ei = EI_Node(m) > ei ? EI_Node(m) : ei;
        es = Es_Node(m) > es ? Es_Node(m) : es;
    }
    const double h = rd_Increment_Length;
    return ei > Stiff_Pile_Ratio * es * (h * h) * (h * h);
}

// Adds the correction of the last measure to the deflections (nodes
// -1..N+1): each deflection keeps the double nearest the corrected value and
// the rest in its part below the rounding, which the node response and the
// next measure read.
void add_correction() {
    const int N = Num_Nodes;
    if (!b_Deflections_Have_Low_Part) {
        for (int j = -1; j <= N + 1; ++j) Y_Node_Low(j) = 0.0;
        b_Deflections_Have_Low_Part = true;
    }
    const auto add = [](double& high, double& low, double c) {
        const double rest = low + c;
        const double sum = high + rest;
        low = (high - sum) + rest;
        high = sum;
    };
    add(rd_Y_Node_Minus1, Y_Node_Low(-1), Correction(-1));
    add(rd_Y_Node_0, Y_Node_Low(0), Correction(0));
    for (int m = 1; m <= N; ++m) add(Y_Node(m), Y_Node_Low(m), Correction(m));
    // The tip forces and node N+1 from the tip's own recursion, its part
    // below the rounding from the corrected deflections.
    Set_Tip_Of_Solution();
    const Tip_Springs_Of_Solve& t = Tip_Springs_Of_Last_Solve();
    const Real yN1 = Real(t.a) * (Real(Y_Node(N)) + Real(Y_Node_Low(N))) -
                     Real(t.b) * (Real(Y_Node(N - 1)) + Real(Y_Node_Low(N - 1))) + Real(t.g);
    Y_Node_Low(N + 1) = double(yN1 - Real(Y_Node(N + 1)));
}

}  // namespace

bool Solve_May_Have_Lost_Digits() {
    // Under a given head deflection (conditions 4 and 5) the head system
    // meets the equations of nodes 1 and 2 by its own rows, and the estimate
    // cannot see what the sweep lost: there a pile stiff against its springs
    // is measured whatever the estimate.
    const bool head_held = i_BC_Type == 4 || i_BC_Type == 5;
    return Estimated_Head_Change() > Lost_Digits_Limit || (head_held && stiff_against_its_springs());
}

Solve_Exactness Make_Solve_Exact() {
    double before = HUGE_VAL;
    for (int step = 1; step <= Max_Correction_Steps; ++step) {
        const double change = Measured_Solution_Change();
        if (i_Error_Code != 0) return Solve_Exactness::Needs_Wide;
        if (change <= Converged_Change_Limit) {
            if (step == 1) return Solve_Exactness::As_Solved;
            // The last correction is made too: it costs nothing more, and
            // leaves the corrected solve some digits closer than it need be
            // (a moment given as zero at the head prints as zero).
            add_correction();
            return Solve_Exactness::Corrected;
        }
        // A correction that does not fall (its own elimination lost as much
        // as the solve), or that is not a number, cannot make it exact; nor
        // can one of a pile with tip curves, whose tip forces were put on
        // their curves by the responses of the solve that lost the digits.
        if (!(change < before) || b_UseTipShear || b_UseTipMoment) return Solve_Exactness::Needs_Wide;
        // Corrections that fall by less than a hundredth a step would need
        // more steps than the wide solve costs.
        if (change > Slowest_Correction_Fall * before) return Solve_Exactness::Needs_Wide;
        add_correction();
        before = change;
    }
    return Solve_Exactness::Needs_Wide;
}

}  // namespace zolva
