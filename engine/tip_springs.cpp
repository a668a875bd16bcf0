// Tip shear and tip moment curves: their values, the stiffness by which the
// tip rows hold them, and the tip forces that lie on both curves at the tip
// deflection and rotation of a solve.
#include "engine/tip_springs.h"

#include <cmath>

namespace zolva {

namespace {

// Value of the curve at v and the slope of the segment that gives it (0
// beyond the last point).
double curve_at(const Curve_Table& xs, const Curve_Table& ys, int n, double v, double& slope) {
    slope = 0.0;
    if (n > Max_Curve_Table_Points) n = Max_Curve_Table_Points;
    if (n <= 0) return 0.0;
    if (n == 1) return ys(1);
    for (int j = 2; j <= n; ++j) {
        if (xs(j) >= v) {
            double dx = xs(j) - xs(j - 1);
            if (dx == 0.0) return ys(j);
            slope = (ys(j) - ys(j - 1)) / dx;
            return ys(j - 1) + (ys(j) - ys(j - 1)) * (v - xs(j - 1)) / dx;
        }
    }
    return ys(n);
}

// Value of the curve (xs, ys; n points) at v >= 0: linear interpolation on
// the first point j >= 2 whose abscissa is >= v; beyond the last point the
// last value.
double Tip_Curve_Value(const Curve_Table& xs, const Curve_Table& ys, int n, double v) {
    double slope = 0.0;
    return curve_at(xs, ys, n, v, slope);
}

// A piece of a curve extended odd to negative displacements: on [lo, hi]
// the force c + s d, or (held) the displacement `at` with a force anywhere
// from flo to fhi (a curve that starts with a force, or a step of a curve).
struct Piece {
    bool held = false;
    double lo = 0.0, hi = 0.0, c = 0.0, s = 0.0;
    double at = 0.0, flo = 0.0, fhi = 0.0;
};

// At most: per side, a segment and a step for each point, the part beyond
// the last point and its step, and the hold at zero.
constexpr int Max_Pieces = 2 * (2 * Max_Curve_Table_Points + 2) + 1;

struct Piece_Set {
    Piece p[Max_Pieces];
    int n = 0;
};

// The two sets of a solve (work storage, rebuilt by each).
Piece_Set Shear_Pieces, Moment_Pieces;

void add_segment(Piece_Set& set, double lo, double hi, double c, double s) {
    if (set.n >= Max_Pieces) return;
    Piece& q = set.p[set.n++];
    q = Piece{};
    q.lo = lo;
    q.hi = hi;
    q.c = c;
    q.s = s;
}

void add_hold(Piece_Set& set, double at, double f1, double f2) {
    if (f1 == f2 || set.n >= Max_Pieces) return;
    Piece& q = set.p[set.n++];
    q = Piece{};
    q.held = true;
    q.at = at;
    q.flo = f1 < f2 ? f1 : f2;
    q.fhi = f1 < f2 ? f2 : f1;
}

// The pieces of a curve over all displacements, as the look-up reads it: the
// segment of point j covers the displacements above those of the points
// before it up to its own, the first segment also those below its first
// point, and beyond the last point the last force holds.
void build_pieces(const Tip_Curve& curve, Piece_Set& set) {
    set.n = 0;
    int n = curve.n > Max_Curve_Table_Points ? Max_Curve_Table_Points : curve.n;
    if (curve.xs == nullptr || curve.ys == nullptr || n <= 0) {
        add_segment(set, -HUGE_VAL, HUGE_VAL, 0.0, 0.0);  // no spring: no force
        return;
    }
    const Curve_Table& xs = *curve.xs;
    const Curve_Table& ys = *curve.ys;
    double slope = 0.0;
    const double f0 = curve_at(xs, ys, n, 0.0, slope);
    add_hold(set, 0.0, -f0, f0);
    double covered = 0.0, end_force = f0;
    // Each piece on the positive side and its mirror: on [-hi, -lo] the
    // force -(c + s (-d)) = -c + s d.
    auto add_both = [&](double lo, double hi, double c, double s) {
        const double start = c + s * lo;
        if (start != end_force) {
            add_hold(set, lo, end_force, start);
            add_hold(set, -lo, -end_force, -start);
        }
        add_segment(set, lo, hi, c, s);
        add_segment(set, -hi, -lo, -c, s);
        end_force = std::isfinite(hi) ? c + s * hi : c;
    };
    for (int j = 2; j <= n; ++j) {
        if (!(xs(j) > covered)) continue;
        const double dx = xs(j) - xs(j - 1);
        double c = ys(j), s = 0.0;
        if (dx != 0.0) {
            s = (ys(j) - ys(j - 1)) / dx;
            c = ys(j - 1) - s * xs(j - 1);
        }
        add_both(covered, xs(j), c, s);
        covered = xs(j);
    }
    add_both(covered, HUGE_VAL, ys(n), 0.0);
}

// The row of the pair (Wv, Wm) that a piece sets: a x Wv + b x Wm = r, for
// the tip quantity u = u0 + uV Wv + uM Wm held by the stiffness k and the
// constant force of the given column (0 shear, 1 moment).
struct Row {
    double a, b, r;
};

Row piece_row(const Piece& q, double u0, double uV, double uM, double k, int column) {
    if (q.held) return {uV, uM, q.at - u0};  // u = at
    // W = c + (s - k) u
    const double e = q.s - k;
    Row row{-e * uV, -e * uM, q.c + e * u0};
    if (column == 0) {
        row.a += 1.0;
    } else {
        row.b += 1.0;
    }
    return row;
}

// Whether the tip quantity u and its force f lie on the piece, or, with
// slack, within a part in 10^9 of its width beyond its ends (a pair at the
// corner of two pieces can round to just beyond both).
bool on_piece(const Piece& q, double u, double f, bool slack) {
    if (q.held) {
        const double e = slack ? 1e-9 * (q.fhi - q.flo) : 0.0;
        return f >= q.flo - e && f <= q.fhi + e;
    }
    double e = 0.0;
    if (slack) e = 1e-9 * (std::isfinite(q.hi - q.lo) ? q.hi - q.lo : std::fmax(std::fabs(q.lo), std::fabs(q.hi)));
    if (!std::isfinite(e)) e = 1e-9 * std::fabs(std::isfinite(q.lo) ? q.lo : q.hi);
    return u >= q.lo - e && u <= q.hi + e;
}

// The weight of a move of the tip quantity of a curve against the moves of
// the other: the inverse of the largest displacement of its points (0 for no
// curve), so that a move along either curve counts by its own reach.
double weight_of_moves(const Tip_Curve& curve) {
    if (curve.xs == nullptr || curve.n <= 0) return 0.0;
    double reach = 0.0;
    const int n = curve.n > Max_Curve_Table_Points ? Max_Curve_Table_Points : curve.n;
    for (int j = 1; j <= n; ++j) reach = std::fmax(reach, std::fabs((*curve.xs)(j)));
    return reach > 0.0 && std::isfinite(reach) ? 1.0 / reach : 1.0;
}

// The force of the curve at the signed displacement d, odd in d (0 for no
// curve).
double signed_value(const Tip_Curve& curve, double d) {
    if (curve.xs == nullptr || curve.ys == nullptr) return 0.0;
    double slope = 0.0;
    const double f = curve_at(*curve.xs, *curve.ys, curve.n, std::fabs(d), slope);
    return d < 0.0 ? -f : f;
}

}  // namespace

double Tip_Curve_Stiffness(const Curve_Table& xs, const Curve_Table& ys, int n, double d,
                           double k_max, double rest) {
    const double v = std::fabs(d);
    double tangent = 0.0;
    const double f0 = Tip_Curve_Value(xs, ys, n, 0.0);
    if (v <= rest && f0 != 0.0) return k_max;
    curve_at(xs, ys, n, v, tangent);
    if (!(tangent > 0.0)) return 0.0;
    return tangent < k_max ? tangent : k_max;
}

bool Solve_Tip_Forces(const Tip_Curve& shear, const Tip_Curve& moment, const Tip_Response& r, double y_before,
                      double t_before, double& Wv, double& Wm) {
    build_pieces(shear, Shear_Pieces);
    build_pieces(moment, Moment_Pieces);
    // Each curve measures the move of its tip quantity by its own reach.
    const double wy = weight_of_moves(shear), wt = weight_of_moves(moment);
    // The stiffness of the pile at its tip (as factored with the springs kV,
    // kM): the inverse of the compliance -(yV yM; tV tM), the tip forces
    // acting on the pile against the tip's displacements.
    const double detJ = r.yV * r.tM - r.yM * r.tV;
    const double K11 = -r.tM / detJ, K12 = r.yM / detJ, K21 = r.tV / detJ, K22 = -r.yV / detJ;
    // Pairs strictly on their pieces first; only when there is none, pairs
    // that rounding put just beyond the corner of two pieces.
    for (int pass = 0; pass < 2; ++pass) {
        const bool slack = pass == 1;
        bool found = false, found_stable = false;
        double best = HUGE_VAL;
        for (int i = 0; i < Shear_Pieces.n; ++i) {
            const Piece& qv = Shear_Pieces.p[i];
            const Row rv = piece_row(qv, r.y0, r.yV, r.yM, r.kV, 0);
            for (int j = 0; j < Moment_Pieces.n; ++j) {
                const Piece& qm = Moment_Pieces.p[j];
                const Row rm = piece_row(qm, r.t0, r.tV, r.tM, r.kM, 1);
                const double det = rv.a * rm.b - rv.b * rm.a;
                if (det == 0.0 || !std::isfinite(det)) continue;
                const double wv = (rv.r * rm.b - rv.b * rm.r) / det;
                const double wm = (rv.a * rm.r - rv.r * rm.a) / det;
                if (!std::isfinite(wv) || !std::isfinite(wm)) continue;
                const double y = r.y0 + r.yV * wv + r.yM * wm;
                const double t = r.t0 + r.tV * wv + r.tM * wm;
                // A held piece holds its displacement exactly.
                const double yp = qv.held ? qv.at : y, tp = qm.held ? qm.at : t;
                if (!on_piece(qv, yp, r.kV * yp + wv, slack) || !on_piece(qm, tp, r.kM * tp + wm, slack)) continue;
                // The tip held there is stable when the pile's stiffness at
                // the tip with the curves' own slopes on their pieces (a held
                // piece holding its displacement) is positive.
                const double T11 = K11 + qv.s - r.kV, T22 = K22 + qm.s - r.kM;
                bool stable = true;
                if (qv.held && !qm.held) {
                    stable = T22 > 0.0;
                } else if (qm.held && !qv.held) {
                    stable = T11 > 0.0;
                } else if (!qv.held) {
                    stable = T11 > 0.0 && T11 * T22 - K12 * K21 > 0.0;
                }
                if (!std::isfinite(detJ) || detJ == 0.0) stable = false;
                const double dist = wy * std::fabs(yp - y_before) + wt * std::fabs(tp - t_before);
                if (!found || (stable && !found_stable) || (stable == found_stable && dist < best)) {
                    found = true;
                    found_stable = stable;
                    best = dist;
                    Wv = wv;
                    Wm = wm;
                }
            }
        }
        if (found) return true;
    }
    // No pair on the curves: the forces of the curves where the tip stood,
    // beside the springs.
    Wv = signed_value(shear, y_before) - r.kV * y_before;
    Wm = signed_value(moment, t_before) - r.kM * t_before;
    return false;
}

}  // namespace zolva
