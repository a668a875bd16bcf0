// The branch of a moment-curvature curve: where several neutral-axis depths
// balance the thrust at a curvature (concrete that cracks, softens or crushes
// makes the force of the section fall as the neutral axis deepens), the point
// takes the one nearest the depth that continues the branch from the previous
// point, the branch that monotonic loading follows. A point whose search
// already found that balance keeps the depth and slice state of its search; a
// point whose search failed takes the balance nearest that depth, if any.
// Where slices crush or crack one by one, the point keeps to the tooth of the
// force that continuous loading from the previous point reaches.
#include <cmath>
#include <cstdlib>

#include "common/model/run_state.h"
#include "section/curve_branch.h"
#include "section/material_laws.h"
#include "section/neutral_axis_search.h"
#include "section/slice_model.h"

namespace zolva {

namespace {

// Between two curvatures that differ by less than this factor the branch
// continues from the previous point's depth; across a larger step (the first
// points of a curve double the curvature) from the depth that keeps the
// previous point's strain at mid-depth.
constexpr double Large_Curvature_Growth = 1.15;

// Where the force of the section may fall with the depth of the axis, a scan
// steps by a slice near where it starts and by this fraction of its distance
// from there farther off.
constexpr double Far_Step_Fraction = 1.0 / 16.0;

// How far a point whose search failed looks for a balance, in section depths.
constexpr double Failed_Search_Reach = 1.0e8;

// The branch work of the last point ran out of evaluations.
bool Point_Ran_Out = false;

double Depth_Scale() { return Slice_Section_Depth > 0.0 ? Slice_Section_Depth : 1.0; }

// The depth from which the nearness of the balances of point i is measured.
// At the first point: mid-depth, where the search starts. Otherwise the
// previous point's depth, except where the previous neutral axis lies outside
// the section and the curvature grows by a large step: there the depth that
// keeps the previous point's mid-depth strain. A nearly uniform strain state
// keeps its strain as the curvature grows, so its depth scales as
// 1 / curvature, and across a large step the previous depth says little
// about which balance continues the branch.
double Branch_Reference_Depth(int i, int t) {
    const double half = Slice_Section_Depth / 2.0;
    if (i < 2) return half;
    const double previous = MC_NA_Depth(i - 1, t);
    const double phi_before = MC_Curvature(i - 1, t), phi = MC_Curvature(i, t);
    const bool outside = previous < 0.0 || previous > Slice_Section_Depth;
    if (outside && phi_before > 0.0 && phi >= Large_Curvature_Growth * phi_before)
        return half + phi_before * (previous - half) / phi;
    return previous;
}

// The strain the end test of a curve compares with its limit, at depth c of
// point i: the larger face strain in magnitude for a steel section, the
// compression-face strain (with the prestrain of the concrete) otherwise.
double End_Test_Strain(int i, int t, double c) {
    const double phi = MC_Curvature(i, t);
    if (i_Section_Material == i_Material_Steel)
        return std::fmax(std::fabs(phi * c), std::fabs(phi * (c - Slice_Section_Depth)));
    return phi * c + rd_Conc_Prestrain;
}

// How the force of the section changes with the depth of the neutral axis
// at curvature phi. Steel, strands short of rupture and concrete short of its
// peak stress carry more the deeper the axis, so the force rises with the
// depth while no concrete strain passes the strain of peak stress; it rises
// again once every slice of concrete is past the last strain at which its
// stress falls (crushed, or past the confined ultimate strain). Between these
// two depths concrete may soften. The force jumps where the strain of a
// slice's mid-height passes the crushing strain of unconfined concrete or the
// ultimate strain of confined concrete, and where concrete cracks: the whole
// tension zone once the tension face (with the prestrain) passes the cracking
// strain, and, with a prestrain, each slice on its own before that, as its
// own strain (without the prestrain) passes it. Between two such depths the
// force changes smoothly.
struct Section_Force_Shape {
    double phi;
    bool concrete, confined, crack, ruptures;
    double limit[2] = {0.0, 0.0};  // the strain at which a slice of each family crushes
    double shift[2] = {0.0, 0.0};  // depth of a jump less the depth of its slice's mid-height
    int families = 0;
    double crack_depth = 0.0;        // the tension face cracks above it
    double slice_crack_shift = 0.0;  // a slice cracks on its own above its mid-height plus this
    int first_own_crack = Max_Slices + 1;  // the slices from this one on crack before the face
    double rises_to = INFINITY;      // the force rises with the depth up to this depth
    double rises_from = -INFINITY;   // and again from this depth on
    // CFCC strands rupture one slice after another from the tension face,
    // where their strain (with the strand prestrain) passes the rupture
    // strain in tension: a slice's strands rupture above its mid-height plus
    // rupture_shift. `strand_slices` counts the slices that hold strands.
    double rupture_strain = 0.0, rupture_shift = 0.0;
    int strand_slices = 0;

    explicit Section_Force_Shape(double curvature)
        : phi(curvature),
          concrete(i_Concrete_Law == i_Concrete_Law_2 && curvature > 0.0),
          confined(i_Section_Model == Model_Rectangular_Confined || i_Section_Model == Model_Shaft_Confined),
          crack(concrete && !b_No_Concrete_Tension),
          ruptures(i_Steel_Law == i_Steel_Law_CFCC) {
        if (!concrete) return;
        if (ruptures) {
            rupture_strain = CFCC_Rupture_Strain();
            rupture_shift = -(rupture_strain + rd_Strand_Prestrain) / phi;
            for (int k = 1; k <= N_Slices; ++k)
                if (Slice_Area_Rebar(k) > 0.0) ++strand_slices;
            if (!(rupture_strain > 0.0)) strand_slices = 0;
        }
        limit[families++] = Concrete_Crushing_Strain;
        if (confined) limit[families++] = rd_Eps_cu_Conf;
        for (int f = 0; f < families; ++f) shift[f] = limit[f] / phi;
        crack_depth = Slice_Section_Depth + (rd_Eps_Crack_Cur - rd_Conc_Prestrain) / phi;
        if (crack && rd_Conc_Prestrain > 0.0) {
            slice_crack_shift = rd_Eps_Crack_Cur / phi;
            first_own_crack = N_Slices + 1;
            while (first_own_crack > 1 && Slice_Centroid_Depth(first_own_crack - 1) + slice_crack_shift > crack_depth)
                --first_own_crack;
        }
        const double last = confined ? std::fmax(Concrete_Crushing_Strain, rd_Eps_cu_Conf) : Concrete_Crushing_Strain;
        rises_to = Slice_Centroid_Depth(1) + Peak_Strain() / phi;
        rises_from = Slice_Centroid_Depth(N_Slices) + last / phi;
    }

    double Peak_Strain() const { return confined ? std::fmin(rd_Eps0_Cur, rd_Eps_cc_Conf) : rd_Eps0_Cur; }

    // No concrete strain at depth c passes the strain of peak stress.
    bool Short_Of_Peak(double c) const { return (c - Slice_Centroid_Depth(1)) * phi <= Peak_Strain(); }
    // Every concrete strain at depth c is past its last falling strain.
    bool Past_Softening(double c) const { return c >= rises_from; }

    // The section cracks between depths lo and hi.
    bool Cracks_Within(double lo, double hi) const {
        if (!crack) return false;
        if (lo <= crack_depth && crack_depth <= hi) return true;
        for (int k = first_own_crack; k <= N_Slices; ++k) {
            const double depth = Slice_Centroid_Depth(k) + slice_crack_shift;
            if (lo <= depth && depth <= hi) return true;
        }
        return false;
    }

    // Strands rupture, in tension or compression, between depths lo and hi.
    bool Ruptures_Within(double lo, double hi) const {
        const double shift_compression = (rupture_strain - rd_Strand_Prestrain) / phi;
        for (int k = 1; k <= N_Slices; ++k) {
            if (!(Slice_Area_Rebar(k) > 0.0)) continue;
            const double y = Slice_Centroid_Depth(k);
            for (const double depth : {y + rupture_shift, y + shift_compression})
                if (lo <= depth && depth <= hi) return true;
        }
        return false;
    }

    // Concrete crushes (unconfined, or a confined core past its ultimate
    // strain) between depths lo and hi.
    bool Crushes_Within(double lo, double hi) const {
        for (int f = 0; f < families; ++f)
            for (int k = 1; k <= N_Slices; ++k) {
                const double depth = Slice_Centroid_Depth(k) + shift[f];
                if (lo <= depth && depth <= hi) return true;
            }
        return false;
    }

    // The force rises with the depth of the axis from depth lo to depth hi.
    bool Rises_Throughout(double lo, double hi) const {
        // A strand that ruptures past its strength (without its rupture
        // strain, at any depth) carries nothing more.
        if (ruptures && (strand_slices == 0 || Ruptures_Within(lo, hi))) return false;
        if (!concrete) return true;
        if (Cracks_Within(lo, hi)) return false;
        if (Short_Of_Peak(hi) || Past_Softening(lo)) return true;
        return !Crushes_Within(lo, hi) && Least_Slope(lo, hi) > 0.0;
    }

    // A lower bound of the slope of the force with the depth of the axis
    // (over the curvature) between depths lo and hi where no slice crushes or
    // cracks: each slice's area times the least slope of its law over the
    // strains it takes there. Concrete in tension (it may have cracked) and
    // steel past its elastic range count 0; the confined curve past its peak
    // counts its steepest fall, fcc (r - 1) / (4 ecc), and before it the slope
    // at the larger strain, bounded from below without the power (x^r <= x).
    double Least_Slope(double lo, double hi) const {
        const double fc = rd_fc_Cur, e0 = rd_Eps0_Cur;
        if (!(e0 > 0.0) || !(Concrete_Crushing_Strain > e0)) return -1.0;
        const double falling = -Concrete_Softening_Fraction * fc / (Concrete_Crushing_Strain - e0);
        auto unconfined = [&](double a, double b, bool linear_fall) {
            if (!(b > 0.0) || a > Concrete_Crushing_Strain) return 0.0;
            const double top = std::fmin(b, Concrete_Crushing_Strain);
            if (linear_fall && top >= e0) return falling;
            const double rising = 2.0 * fc / e0 * (1.0 - top / e0);
            return a > 0.0 ? rising : std::fmin(rising, 0.0);  // cracked concrete carries nothing
        };
        const double fcc = rd_fcc_Conf, ecc = rd_Eps_cc_Conf, r = rd_r_Conf;
        if (confined && !(ecc > 0.0 && r > 1.0 && fcc > 0.0)) return -1.0;
        const double mander = confined ? fcc * r * (r - 1.0) / ecc : 0.0;
        auto confined_core = [&](double a, double b) {
            if (!(b > 0.0) || a > rd_Eps_cu_Conf) return 0.0;
            const double x = std::fmin(b, rd_Eps_cu_Conf) / ecc;
            if (x > 1.0) return -mander / (4.0 * r);
            const double rising = mander * (1.0 - x) / ((r - 1.0 + x) * (r - 1.0 + x));
            return a > 0.0 ? rising : std::fmin(rising, 0.0);
        };
        const bool hardening = confined && b_Strain_Hardening_Cur;
        const double bar_yield = rd_Rebar_Es_Cur != 0.0 ? std::fabs(rd_Rebar_Fy_Cur / rd_Rebar_Es_Cur) : 0.0;
        const bool bars = i_Steel_Law == i_Steel_Law_Rebar && !(hardening && rd_SH_Eps_sh < bar_yield);
        const bool core_concrete = i_Concrete_Law_Core == i_Concrete_Law_2 && b_Core_Filled_Cur &&
                                   (i_Section_Model == Model_Shaft_With_Pipe_Insert ||
                                    i_Section_Model == Model_Shaft_With_Casing_And_Core);
        double slope = 0.0;
        for (int k = 1; k <= N_Slices; ++k) {
            const double y = Slice_Centroid_Depth(k), a = phi * (lo - y), b = phi * (hi - y);
            if (confined) {
                slope += Slice_Area_Cover(k) * unconfined(a, b, true) + Slice_Area_Confined(k) * confined_core(a, b);
            } else {
                slope += Slice_Area_Concrete(k) * unconfined(a, b, true);
                if (core_concrete) slope += Slice_Area_Core_Concrete(k) * unconfined(a, b, false);
            }
            if (bars && std::fabs(a) <= bar_yield && std::fabs(b) <= bar_yield)
                slope += Slice_Area_Rebar(k) * rd_Rebar_Es_Cur;
        }
        return slope;
    }

    // From depth c in `direction`, the distance over which the force keeps
    // rising with the depth but for its jumps (infinite to the end of the
    // section's range); negative where it may fall.
    double Rising_Run(double c, double direction) const {
        if (ruptures) return -1.0;
        if (!concrete) return INFINITY;
        if (direction > 0.0) {
            if (Past_Softening(c)) return INFINITY;
            return Short_Of_Peak(c) ? rises_to - c : -1.0;
        }
        if (Short_Of_Peak(c)) return INFINITY;
        return Past_Softening(c) ? c - rises_from : -1.0;
    }

    // The least distance beyond `offset` from depth `from`, in `direction`,
    // at which the force jumps (infinite when none).
    double Next_Jump(double from, double direction, double offset) const {
        double next = INFINITY;
        auto consider = [&](double depth) {
            const double d = direction * (depth - from);
            if (d > offset && d < next) next = d;
        };
        for (int f = 0; f < families; ++f)
            for (int k = 1; k <= N_Slices; ++k) consider(Slice_Centroid_Depth(k) + shift[f]);
        if (crack) {
            consider(crack_depth);
            for (int k = first_own_crack; k <= N_Slices; ++k) consider(Slice_Centroid_Depth(k) + slice_crack_shift);
        }
        return next;
    }
};

// One side of a scan around the reference depth: the last trial offset
// reached and the residual there.
struct Scan_Side {
    double direction, offset, residual;
    bool open;
    double walk_to = 0.0;  // the scan steps slice by slice up to this offset

    // The residual r at the trial `offset` from `from` (where only its sign
    // and whether it lies within force_tol count); false, closing the side,
    // when it is not a number.
    bool Try(double from, double offset, double thrust, double force_tol, double& r) {
        if (Branch_Work_Exhausted()) open = false;
        if (!open) return false;
        r = Residual_Beyond_At(from + direction * offset, thrust, force_tol);
        if (!std::isfinite(r)) open = false;
        return open;
    }
    // Moves the side on to its trial; it closes once it has reached `reach`.
    void Advance(double to, double r, double reach) {
        offset = to;
        residual = r;
        if (to >= reach) open = false;
    }
};

// The scan of a point whose search's depth would end the curve (its strain
// of the end test at or past the limit): trial depths move away from the
// reference depth on both sides at once, by steps that double from the
// length tolerance up to a thousandth of the section depth, and farther
// than a section depth off up to a fixed fraction of their distance (as the
// scan across the slices steps there); every crossing of the thrust between
// two trial depths is halved. No trial goes beyond reach, so that the
// search's own balance, found again, is never taken for a nearer one. True,
// with the depth in best, when a balance lies nearer the reference depth
// than reach.
bool Scan_Near_End(double from, double reach, double thrust, double force_tol, double tol, double& best) {
    const double step_cap = Depth_Scale() / 1000.0;
    const double r0 = Residual_Beyond_At(from, thrust, force_tol);
    bool balanced = std::isfinite(r0) && std::fabs(r0) <= force_tol;
    if (balanced) best = from;
    Scan_Side sides[2] = {{1.0, 0.0, r0, std::isfinite(r0)}, {-1.0, 0.0, r0, std::isfinite(r0)}};
    double step = tol;
    while (!balanced && (sides[0].open || sides[1].open)) {
        double best_distance = reach;
        for (Scan_Side& side : sides) {
            if (!side.open) continue;
            const double far = side.offset >= Depth_Scale() ? Far_Step_Fraction * side.offset : 0.0;
            const double offset = std::fmin(side.offset + std::fmax(step, far), reach);
            const double trial = from + side.direction * offset;
            double r = 0.0;
            if (!side.Try(from, offset, thrust, force_tol, r)) continue;
            double depth = trial;
            bool here = std::fabs(r) <= force_tol;
            if (!here && (r < 0.0) != (side.residual < 0.0)) {
                depth = from + side.direction * side.offset;
                here = Halve_To_Balance(depth, side.residual, trial, thrust, force_tol);
            }
            if (here && std::fabs(depth - from) < best_distance) {
                best_distance = std::fabs(depth - from);
                best = depth;
                balanced = true;
            }
            side.Advance(offset, r, reach);
        }
        step = std::fmin(2.0 * step, step_cap);
    }
    return balanced;
}

// Before a scan: a side where the force rises throughout holds at most one
// balance: on the side of the one at reach that one; on the other side one
// only where the residual at reach differs in sign from the residual r0
// here. Such a side without a balance closes.
void Close_Rising_Sides(const Section_Force_Shape& shape, Scan_Side (&sides)[2], double from, double reach,
                        double known, double thrust, double r0) {
    for (Scan_Side& side : sides) {
        const double end = from + side.direction * reach;
        if (!side.open || !shape.Rises_Throughout(std::fmin(from, end), std::fmax(from, end))) continue;
        if (side.direction == known) {
            side.open = false;
            continue;
        }
        const double r_end = Residual_Beyond_At(end, thrust, 0.0);
        if (Branch_Work_Exhausted() || (std::isfinite(r_end) && (r_end < 0.0) == (r0 < 0.0))) side.open = false;
    }
}

// A stretch up to the next jump (or reach) where the force rises holds a
// balance only where the residual changes sign across it; without one the
// steps through it find nothing, and the side moves on to its end at once.
// True when this round of the side is over (moved on, or closed); otherwise
// the side steps slice by slice up to the stretch's end.
bool Pass_Rising_Stretch(const Section_Force_Shape& shape, Scan_Side& side, double from, double jump, double reach,
                         double thrust, double force_tol, double tol, double slice_step) {
    const double stretch = std::fmin(jump - tol, reach);
    if (!(side.offset >= side.walk_to && stretch - side.offset > slice_step && side.offset < Depth_Scale()))
        return false;
    const double a = from + side.direction * side.offset, b = from + side.direction * stretch;
    if (shape.Rises_Throughout(std::fmin(a, b), std::fmax(a, b))) {
        double r = 0.0;
        if (!side.Try(from, stretch, thrust, force_tol, r)) return true;
        if ((r < 0.0) == (side.residual < 0.0)) {
            side.Advance(stretch, r, reach);
            return true;
        }
    }
    side.walk_to = stretch;
    return false;
}

// The next trial offset of a side: a slice on (farther off a fraction of
// the distance, or the run over which the force rises), just short of the
// next jump, or just past it (across_jump) when the side stands short of
// it; never beyond reach.
double Next_Trial_Offset(const Section_Force_Shape& shape, const Scan_Side& side, double from, double jump,
                         double reach, double tol, double slice_step, bool& across_jump) {
    double step = slice_step;
    if (side.offset >= Depth_Scale()) {
        step = std::fmax(step, Far_Step_Fraction * side.offset);
        step = std::fmax(step, shape.Rising_Run(from + side.direction * side.offset, side.direction));
    }
    across_jump = false;
    double offset = side.offset + step;
    if (jump - tol <= side.offset) {
        offset = jump + tol;
        across_jump = true;
    } else if (jump - tol < offset) {
        offset = jump - tol;
    }
    return std::fmin(offset, reach);
}

// The scan of every point: trial depths move away from the reference depth
// on both sides and stop just short of and just past every depth where the
// force jumps, so that the force changes smoothly between two neighbouring
// trials unless they straddle a jump. Where the force rises with the depth a
// single trial reaches the end of that run (one balance at most lies on it);
// where it may fall, trials step by a slice near the reference depth and by a
// fixed fraction of their distance from it farther off. No trial goes as far
// as reach. A change of sign of the residual between two smooth neighbours
// is halved to its balance, to within half the length tolerance, so that a
// balance found again is never taken for a nearer one; a change across a
// jump is no balance. The nearest balance wins: each one found shortens the
// reach. `known` is the side of a balance at reach (+1 or -1, 0 for none).
// True, with the depth in best, when a balance lies nearer
// the reference depth than reach.
bool Scan_Across_Slices(const Section_Force_Shape& shape, double from, double reach, double known, double thrust,
                        double force_tol, double tol, double& best) {
    const double slice_step = Depth_Scale() / N_Slices;
    const double r0 = Residual_Beyond_At(from, thrust, force_tol);
    bool balanced = false;
    Scan_Side sides[2] = {{1.0, 0.0, r0, std::isfinite(r0)}, {-1.0, 0.0, r0, std::isfinite(r0)}};
    Close_Rising_Sides(shape, sides, from, reach, known, thrust, r0);
    while (sides[0].open || sides[1].open) {
        for (Scan_Side& side : sides) {
            if (!side.open) continue;
            const double jump = shape.Next_Jump(from, side.direction, side.offset);
            if (Pass_Rising_Stretch(shape, side, from, jump, reach, thrust, force_tol, tol, slice_step)) continue;
            bool across_jump = false;
            const double offset = Next_Trial_Offset(shape, side, from, jump, reach, tol, slice_step, across_jump);
            double r = 0.0;
            if (!side.Try(from, offset, thrust, force_tol, r)) continue;
            if (!across_jump && (r < 0.0) != (side.residual < 0.0)) {
                double depth = from + side.direction * side.offset;
                const double trial = from + side.direction * offset;
                if (Halve_To_Balance(depth, side.residual, trial, thrust, force_tol, 0.5 * tol) &&
                    std::fabs(depth - from) < reach) {
                    reach = std::fabs(depth - from);
                    best = depth;
                    balanced = true;
                }
            }
            side.Advance(offset, r, reach);
        }
    }
    return balanced;
}

// ---- Teeth of the force ------------------------------------------------------------------------

// Where slices crush one by one (each at its own depth of the axis) or, with
// a prestrain, crack one by one, the force of the section against the depth
// of the axis is a saw-tooth: smooth between two neighbouring jumps, with a
// balance on every tooth, about a slice apart. A tooth is the set of slices
// past each crushing strain (from the top), whether the tension face has
// cracked, and the slices cracked on their own (from the bottom); at one
// curvature it spans the depths between the jumps that bound that set.
struct Tooth {
    int crushed[2] = {0, 0};
    bool face_cracked = false;
    int own_cracked = 0;
    int ruptured = 0;  // slices of strands ruptured, from the tension face
    bool operator==(const Tooth&) const = default;
};

// The slice of the m-th slice of strands from the tension face (0 where
// there is none).
int Strand_Slice_From_Bottom(int m) {
    for (int k = N_Slices; k >= 1; --k)
        if (Slice_Area_Rebar(k) > 0.0 && --m == 0) return k;
    return 0;
}

// The tooth of depth c, by the tests the concrete laws make.
Tooth Tooth_At(const Section_Force_Shape& shape, double c) {
    Tooth tooth;
    if (!shape.concrete) return tooth;
    const double phi = shape.phi;
    for (int f = 0; f < shape.families; ++f) {
        int n = 0;
        while (n < N_Slices && (c - Slice_Centroid_Depth(n + 1)) * phi > shape.limit[f]) ++n;
        tooth.crushed[f] = n;
    }
    if (shape.strand_slices > 0)
        for (int k = N_Slices; k >= 1; --k) {
            if (!(Slice_Area_Rebar(k) > 0.0)) continue;
            if (!((c - Slice_Centroid_Depth(k)) * phi + rd_Strand_Prestrain < -shape.rupture_strain)) break;
            ++tooth.ruptured;
        }
    if (shape.crack) {
        const double prestrain = shape.confined ? 0.0 : rd_Conc_Prestrain;
        tooth.face_cracked = (c - Slice_Section_Depth) * phi + prestrain < rd_Eps_Crack_Cur;
        if (!tooth.face_cracked)
            for (int k = N_Slices; k >= shape.first_own_crack; --k) {
                if (!((c - Slice_Centroid_Depth(k)) * phi < rd_Eps_Crack_Cur)) break;
                ++tooth.own_cracked;
            }
    }
    return tooth;
}

// The depths lo to hi that the tooth spans at the shape's curvature
// (infinite where nothing bounds it).
void Tooth_Span(const Section_Force_Shape& shape, const Tooth& tooth, double& lo, double& hi) {
    lo = -INFINITY;
    hi = INFINITY;
    for (int f = 0; f < shape.families; ++f) {
        const int n = tooth.crushed[f];
        if (n >= 1) lo = std::fmax(lo, Slice_Centroid_Depth(n) + shape.shift[f]);
        if (n < N_Slices) hi = std::fmin(hi, Slice_Centroid_Depth(n + 1) + shape.shift[f]);
    }
    if (shape.strand_slices > 0) {
        const int m = tooth.ruptured;
        if (m >= 1) hi = std::fmin(hi, Slice_Centroid_Depth(Strand_Slice_From_Bottom(m)) + shape.rupture_shift);
        if (m < shape.strand_slices)
            lo = std::fmax(lo, Slice_Centroid_Depth(Strand_Slice_From_Bottom(m + 1)) + shape.rupture_shift);
    }
    if (!shape.crack) return;
    if (tooth.face_cracked) {
        hi = std::fmin(hi, shape.crack_depth);
        return;
    }
    lo = std::fmax(lo, shape.crack_depth);
    const int m = tooth.own_cracked;
    if (m >= 1) hi = std::fmin(hi, Slice_Centroid_Depth(N_Slices - m + 1) + shape.slice_crack_shift);
    if (N_Slices - m >= shape.first_own_crack)
        lo = std::fmax(lo, Slice_Centroid_Depth(N_Slices - m) + shape.slice_crack_shift);
}

// The jumps between two teeth; a cracked tension face counts as every slice
// that can crack on its own having cracked, and one jump more.
int Teeth_Apart(const Section_Force_Shape& shape, const Tooth& a, const Tooth& b) {
    const int own = N_Slices + 1 - shape.first_own_crack;
    const int own_a = a.face_cracked ? own : a.own_cracked, own_b = b.face_cracked ? own : b.own_cracked;
    return std::abs(a.crushed[0] - b.crushed[0]) + std::abs(a.crushed[1] - b.crushed[1]) +
           (a.face_cracked != b.face_cracked ? 1 : 0) + std::abs(own_a - own_b) + std::abs(a.ruptured - b.ruptured);
}

// At most this many sub-steps of curvature per point, this many teeth
// crossed in one sub-step, and this many finer steps in a sub-step where the
// tooth loses its balance.
constexpr int Max_Sub_Steps = 256;
constexpr int Max_Teeth_Crossed = 2 * Max_Slices + 4;
constexpr int Refined_Steps = 4;

// Sub-steps of the step from the previous point: at least as many as the
// jumps between the previous point's tooth and the settled one, and enough
// that the jumps of each crushing family, and of the strands' rupture, move
// by at most half a tooth against the axis at each (a family with no slice
// crushed, or every slice, at both points is left out) (a jump's depth is its slice's mid-height plus the strain over
// the curvature; the axis moves between the two points' depths); at most
// Max_Sub_Steps.
int Sub_Step_Count(const Section_Force_Shape& before, const Section_Force_Shape& now, const Tooth& tooth_before,
                   const Tooth& settled, double c_before, double c_now) {
    double count = Teeth_Apart(now, tooth_before, settled);
    const double tooth = Depth_Scale() / N_Slices;
    for (int f = 0; f < now.families; ++f) {
        const int n = tooth_before.crushed[f];
        if (n == settled.crushed[f] && (n == 0 || n == N_Slices)) continue;
        const double e = now.limit[f];
        const double jumps = std::fabs(e / now.phi - e / before.phi);
        const double relative = std::fabs((c_now - e / now.phi) - (c_before - e / before.phi));
        count = std::fmax(count, std::ceil(2.0 * std::fmax(jumps, relative) / tooth));
    }
    // The ruptures of strands the same way (their jumps lie at a slice's
    // mid-height plus the rupture shift).
    const int m = tooth_before.ruptured;
    if (now.strand_slices > 0 && !(m == settled.ruptured && (m == 0 || m == now.strand_slices))) {
        const double jumps = std::fabs(now.rupture_shift - before.rupture_shift);
        const double relative = std::fabs((c_now - now.rupture_shift) - (c_before - before.rupture_shift));
        count = std::fmax(count, std::ceil(2.0 * std::fmax(jumps, relative) / tooth));
    }
    return count < 1.0 ? 1 : (count > Max_Sub_Steps ? Max_Sub_Steps : int(count));
}

// Whether the tooth holds a balance at the current curvature, the residual
// changing sign between its ends (a tooth unbounded below is taken to end
// under the thrust, one unbounded above over it): 1 where it does; 0 where
// it does not, with r_hi, the residual at its deep end, telling the way the
// unbalanced force drives the axis; -1 where no depth has the tooth (the
// jumps of two families have crossed) or the residuals are not numbers or
// the work has run out.
int Tooth_Holds(const Section_Force_Shape& shape, const Tooth& tooth, double thrust, double tol, double& lo,
                double& hi, double& r_hi) {
    Tooth_Span(shape, tooth, lo, hi);
    if (!(hi - lo > 4.0 * tol)) return -1;
    const double r_lo = std::isfinite(lo) ? Residual_Beyond_At(lo + tol, thrust, 0.0) : -1.0;
    r_hi = std::isfinite(hi) ? Residual_Beyond_At(hi - tol, thrust, 0.0) : 1.0;
    if (Branch_Work_Exhausted() || !std::isfinite(r_lo) || !std::isfinite(r_hi)) return -1;
    return (r_lo <= 0.0) != (r_hi < 0.0) ? 1 : 0;
}

// At the current curvature: whether the tooth holds a balance (above). A
// tooth without one has lost its balance as the jumps moved past it: the
// axis goes on in the direction the residual drives it (deeper where the
// section carries less than the thrust) to the first tooth that holds one.
// False when none is found within Max_Teeth_Crossed teeth or the work has
// run out. `holding`, if given, is a tooth known to hold a balance.
bool Tooth_Holding_Balance(const Section_Force_Shape& shape, double thrust, double tol, Tooth& tooth,
                           const Tooth* holding = nullptr) {
    for (int w = 0; w <= Max_Teeth_Crossed; ++w) {
        if (holding && tooth == *holding) return true;
        double lo = 0.0, hi = 0.0, r_hi = 0.0;
        const int holds = Tooth_Holds(shape, tooth, thrust, tol, lo, hi, r_hi);
        if (holds == 1) return true;
        if (holds < 0) {
            if (hi - lo > 4.0 * tol) return false;
            // Jumps of two families have crossed: no depth has this tooth.
            const double at = std::isfinite(lo) ? lo + 2.0 * tol : hi - 2.0 * tol;
            const Tooth next = Tooth_At(shape, at);
            if (next == tooth) return false;
            tooth = next;
            continue;
        }
        const double at = r_hi < 0.0 ? hi + tol : lo - tol;
        if (!std::isfinite(at)) return false;
        const Tooth next = Tooth_At(shape, at);
        if (next == tooth) return false;
        tooth = next;
    }
    return false;
}

// Halvings of the curvature between a sub-step's ends that find where a
// closing tooth lost its balance.
constexpr int Closing_Tooth_Halvings = 8;

// The step of curvature from phi_a, where the tooth holds a balance, to
// phi_b, the curvature of shape_b, where no depth has it any more (the jumps that bound it have
// crossed): the tooth may have lost its balance by the residual before it
// closed, and then the axis went on from it the way the unbalanced force
// drove it there, which the closed tooth no longer tells. The curvature at
// which the tooth stops holding its balance is found by halving, and the
// axis goes on from the tooth there (curvature of point i of curve t).
// Nothing is evaluated where the tooth is still open at phi_b.
void Leave_Closing_Tooth(int i, int t, double phi_a, const Section_Force_Shape& shape_b, double thrust, double tol,
                         Tooth& tooth) {
    double lo = 0.0, hi = 0.0;
    Tooth_Span(shape_b, tooth, lo, hi);
    if (hi - lo > 4.0 * tol) return;
    double a = phi_a, b = shape_b.phi;
    for (int n = 1; n <= Closing_Tooth_Halvings && !Branch_Work_Exhausted(); ++n) {
        const double mid = 0.5 * (a + b);
        if (!(a < mid && mid < b)) break;
        MC_Curvature(i, t) = mid;
        double r_hi = 0.0;
        (Tooth_Holds(Section_Force_Shape(mid), tooth, thrust, tol, lo, hi, r_hi) == 1 ? a : b) = mid;
    }
    MC_Curvature(i, t) = b;
    if (b == shape_b.phi)
        Tooth_Holding_Balance(shape_b, thrust, tol, tooth);
    else
        Tooth_Holding_Balance(Section_Force_Shape(b), thrust, tol, tooth);
}

// The balance on a tooth that holds one, at the current curvature: its span
// (from its finite end outward by doubling steps where it is unbounded)
// halved to the balance. True with the depth in `depth`.
bool Balance_In_Tooth(const Section_Force_Shape& shape, const Tooth& tooth, double thrust, double force_tol,
                      double tol, double& depth) {
    double lo = 0.0, hi = 0.0;
    Tooth_Span(shape, tooth, lo, hi);
    if (!std::isfinite(lo) && !std::isfinite(hi)) return false;
    double a = std::isfinite(lo) ? lo + tol : NAN, b = std::isfinite(hi) ? hi - tol : NAN;
    double step = Depth_Scale();
    for (int n = 1; n <= 200 && !(std::isfinite(a) && std::isfinite(b)); ++n, step *= 2.0) {
        if (!std::isfinite(a)) {
            a = b - step;
            if (Residual_Beyond_At(a, thrust, 0.0) < 0.0) break;
            a = NAN;
        } else {
            b = a + step;
            if (Residual_Beyond_At(b, thrust, 0.0) > 0.0) break;
            b = NAN;
        }
    }
    if (!std::isfinite(a) || !std::isfinite(b)) return false;
    const double ra = Residual_Beyond_At(a, thrust, force_tol);
    if (!std::isfinite(ra)) return false;
    depth = a;
    if (std::fabs(ra) <= force_tol) return true;
    return Halve_To_Balance(depth, ra, b, thrust, force_tol, 0.5 * tol);
}

// After the point's depth is settled: where the step from the previous
// point passes a tooth (the settled depth lies on another tooth than the
// previous point's, at their own curvatures), the nearest balance may lie
// on another tooth than the one continuous loading reaches. The curvature
// is then raised from the previous point's in sub-steps, and at each the
// axis keeps to its tooth while that tooth holds a balance, going on in the
// direction the residual drives it to the first tooth that holds one where
// it does not. The point takes the balance on the tooth reached. A settled
// depth on that tooth stands, with its slice state, as does every point
// whose step passes no tooth. The work is bounded by the branch work of the
// point (Branch_Evaluation_Limit).
void Keep_To_Tooth(int t) {
    const int i = i_MC_Point;
    if (i < 2) return;
    const double phi_before = MC_Curvature(i - 1, t), phi = MC_Curvature(i, t);
    const double c_before = MC_NA_Depth(i - 1, t), c_now = MC_NA_Depth(i, t);
    if (!(phi_before > 0.0) || !(phi > phi_before) || !std::isfinite(c_before)) return;
    const Section_Force_Shape before(phi_before), now(phi);
    if (!now.concrete) return;
    Tooth tooth = Tooth_At(before, c_before);
    const Tooth settled = Tooth_At(now, c_now);
    if (settled == tooth) return;
    // Every way out evaluates the depth taken again.
    Allow_Bounded_Residuals(true);

    const double thrust = MC_Thrust_List(t);
    const double force_tol = Balance_Force_Tolerance(thrust);
    const double tol = Search_Length_Tolerance();
    const bool above_limit_before = b_Steel_Stress_Above_Limit;
    // A sub-step in which the axis moves on to a tooth with more or fewer
    // slices crushed (or strands ruptured) is taken again in Refined_Steps finer ones from its
    // start, so that the axis moves on from its tooth where that tooth loses
    // the balance.
    bool held = true;
    const int steps = Sub_Step_Count(before, now, tooth, settled, c_before, c_now);
    auto curvature = [&](double k) { return k >= steps ? phi : phi_before + (phi - phi_before) * k / steps; };
    for (int k = 1; k <= steps && held; ++k) {
        Tooth reached = tooth;
        const Section_Force_Shape shape(curvature(k));
        Leave_Closing_Tooth(i, t, curvature(k - 1), shape, thrust, tol, reached);
        MC_Curvature(i, t) = shape.phi;
        held = Tooth_Holding_Balance(shape, thrust, tol, reached, k == steps ? &settled : nullptr);
        const bool crushed_on = reached.crushed[0] != tooth.crushed[0] || reached.crushed[1] != tooth.crushed[1] ||
                                reached.ruptured != tooth.ruptured;
        if (!held || !crushed_on) {
            tooth = reached;
            continue;
        }
        for (int j = 1; j <= Refined_Steps && held; ++j) {
            const Section_Force_Shape finer(curvature(k - 1 + double(j) / Refined_Steps));
            Leave_Closing_Tooth(i, t, curvature(k - 1 + double(j - 1) / Refined_Steps), finer, thrust, tol, tooth);
            MC_Curvature(i, t) = finer.phi;
            const bool last = k == steps && j == Refined_Steps;
            held = Tooth_Holding_Balance(finer, thrust, tol, tooth, last ? &settled : nullptr);
        }
    }
    MC_Curvature(i, t) = phi;
    double depth = c_now;
    const bool moved = held && !(tooth == settled) && Balance_In_Tooth(now, tooth, thrust, force_tol, tol, depth);
    b_Steel_Stress_Above_Limit = above_limit_before;
    if (!moved) {
        // The settled depth stands, with the slice state it was settled with.
        Replay_Accepted();
        return;
    }
    Residual_At(depth, thrust);
    MC_NA_Depth(i, t) = depth;
    Remember_Accepted(depth, depth, depth);
}

// The point's depth by the balance nearest the depth that continues the
// branch (see the file's head); false when no depth balances the thrust.
bool Follow_Nearest_Balance(int t, double strain_limit, bool search_failed) {
    const int i = i_MC_Point;
    const double from = Branch_Reference_Depth(i, t);
    if (!std::isfinite(from)) return !search_failed;
    const double tol = Search_Length_Tolerance();
    const double found = search_failed ? NAN : MC_NA_Depth(i, t);
    // After a search that balanced, every way out that evaluated evaluates
    // the depth taken again; after a failed one the last trial's slice state
    // may stay.
    Allow_Bounded_Residuals(!search_failed);
    // A balance nearer than the search's; after a failed search, any balance.
    double reach = search_failed ? Failed_Search_Reach * Depth_Scale() : std::fabs(found - from) - tol;
    if (!(reach > 0.0)) return true;

    const double thrust = MC_Thrust_List(t);
    const double force_tol = Balance_Force_Tolerance(thrust);
    // Trial depths must not set the stress flag; after a failed search that
    // finds no balance the flags stay those of the search's last evaluation.
    const bool above_limit_before = b_Steel_Stress_Above_Limit;
    const bool yielded_before = b_Steel_Yielded, cracked_before = b_Concrete_Cracked;
    const double depth_before = rd_Neutral_Axis_Depth;
    const Section_Force_Shape shape(MC_Curvature(i, t));
    double best = found;
    bool scanned = false, moved = false;
    if (!search_failed && End_Test_Strain(i, t, found) >= strain_limit) {
        scanned = true;
        if (Scan_Near_End(from, reach, thrust, force_tol, tol, best)) {
            moved = true;
            reach = std::fabs(best - from) - tol;
        }
    }
    // Where the force only rises with depth, no other depth balances the thrust.
    if (reach > 0.0 && (search_failed || !shape.Rises_Throughout(from - reach, from + reach))) {
        scanned = true;
        const double known = search_failed ? 0.0 : (best > from ? 1.0 : -1.0);
        if (Scan_Across_Slices(shape, from, reach, known, thrust, force_tol, tol, best)) moved = true;
    }
    if (!scanned) return true;  // nothing evaluated: the slice state is the search's
    b_Steel_Stress_Above_Limit = above_limit_before;
    // The balance the search found, found again to within the tolerances of
    // the two, is the search's.
    if (moved && !search_failed && std::fabs(best - found) <= 2.0 * tol) moved = false;
    if (!moved) {
        if (search_failed) {
            b_Steel_Yielded = yielded_before;
            b_Concrete_Cracked = cracked_before;
            rd_Neutral_Axis_Depth = depth_before;
            return false;
        }
        // The search's depth stands, with the slice state its search left.
        Replay_Accepted();
        return true;
    }
    // The slice state and flags left behind belong to the depth taken.
    Residual_At(best, thrust);
    MC_NA_Depth(i, t) = best;
    Remember_Accepted(best, best, best);
    return true;
}

}  // namespace

bool Follow_Curve_Branch(int t, double strain_limit, bool search_failed) {
    Start_Branch_Work();
    const bool balanced = Follow_Nearest_Balance(t, strain_limit, search_failed);
    if (balanced && !Branch_Work_Exhausted()) Keep_To_Tooth(t);
    Point_Ran_Out = Branch_Work_Exhausted();
    End_Branch_Work();
    return balanced;
}

bool Curve_Point_Ran_Out() { return Point_Ran_Out; }

}  // namespace zolva
