// The axial force of a confined section (the confined rectangle and the
// confined shaft): its confined concrete, its cover and its bars. The exact
// force is found in one pass over the slices for the cover and the bars,
// with the confined law's power taken afterwards for just the slices that
// need it; where only the sign of the force less a thrust is asked for, the
// force is bounded without the power. Every slice's stress and every sum is
// the same operations, in the same order, as the laws' own loops.
#include <cmath>

#include "common/model/run_state.h"
#include "section/confined_section_force.h"
#include "section/slice_laws.h"
#include "section/slice_model.h"

namespace zolva {

namespace {

// A slice's bar stress by the bar law of the section, with the area of its
// bars: bars without strain hardening (a slice without bars keeps the stress
// 0 and sets no flag where the law allows) and with it (a slice without bars
// keeps the stress 0).
struct Plain_Bars {
    Rebar_Law law;
    double Stress(double e, double area, bool& above_limit, bool& yielded) const {
        const bool bar = area > 0.0;
        if (!bar && law.skip_bare) return 0.0;
        return law.Stress(e, bar, above_limit, yielded);
    }
};

struct Hardening_Bars {
    Hardening_Rebar_Law law;
    double Stress(double e, double area, bool& above_limit, bool& yielded) const {
        if (!(area > 0.0)) return 0.0;
        return law.Stress(e, above_limit, yielded);
    }
};

// The exact force at neutral-axis depth c and curvature phi, returned: with
// Keep_State, also the slice strains, the slice state and the force totals;
// without, nothing but the stress flag, which every evaluation may set. The
// slice forces of the concrete are not kept (nothing reads them); the bars'
// are, for their moment. law_depth is the depth whose tension-face strain
// tells whether the concrete has cracked, as the concrete laws take it (the
// depth of the search's trial, also where the force is taken beside it).
template <bool Keep_State, class Bars>
double Exact_Force(const Bars& bars, double phi, double c, double law_depth) {
    const int n = N_Slices;
    // The confined concrete and the cover crack from the tension face, each
    // by its own strain there (the cover's with the concrete's prestrain).
    const double eb = (law_depth - Slice_Section_Depth) * phi;
    const double eb_cover = eb + rd_Conc_Prestrain;
    if (Keep_State) Store_Tension_Face_Strain(eb_cover);
    bool confined_cracked = eb < rd_Eps_Crack_Cur, cover_cracked = eb_cover < rd_Eps_Crack_Cur;
    const Standard_Concrete_Law concrete;
    const Confined_Concrete_Law confined;
    bool above_limit = false, yielded = false;
    double cover_sum = 0.0, bar_sum = 0.0;
    // The slices whose confined stress needs the law's power, taken after
    // the pass so that the pass makes no call.
    int powered[Max_Slices];
    double ratio[Max_Slices];
    Slice_Array own_confined_stress;
    Slice_Array& confined_stress = Keep_State ? Slice_Conf_Stress : own_confined_stress;
    int m = 0;
    for (int i = 1; i <= n; ++i) {
        const double e = (c - Slice_Centroid_Depth(i)) * phi;
        if (Keep_State) Slice_Strain(i) = e;
        // A slice in compression without confined concrete adds nothing to
        // the force: it is given 0 here (Complete_Confined_Concrete_Slice_Stress
        // gives it the law's stress where that is wanted).
        double s = 0.0;
        if (e <= 0.0) {
            s = concrete.Tension(e, confined_cracked);
        } else if (Slice_Area_Confined(i) != 0.0) {
            if (e <= confined.ecu) {
                powered[m] = i;
                ratio[m++] = confined.Ratio(e);
            } else {
                s = confined.crushed;
            }
        }
        confined_stress(i) = s;
        const double cover = concrete.Stress(e, cover_cracked);
        if (Keep_State) Slice_Cover_Stress(i) = cover;
        cover_sum += cover * Slice_Area_Cover(i);
        const double bar_area = Slice_Area_Rebar(i);
        const double bar = bars.Stress(e, bar_area, above_limit, yielded);
        const double bar_force = bar * bar_area;
        if (Keep_State) {
            Slice_Steel_Stress(i) = bar;
            Slice_Steel_Force(i) = bar_force;
        }
        bar_sum += bar_force;
    }
    for (int k = 0; k < m; ++k) confined_stress(powered[k]) = confined.Of_Ratio(ratio[k]);
    double confined_sum = 0.0;
    for (int i = 1; i <= n; ++i) confined_sum += confined_stress(i) * Slice_Area_Confined(i);
    if (above_limit) b_Steel_Stress_Above_Limit = true;
    if (!Keep_State) return (confined_sum + cover_sum) + bar_sum;
    b_Concrete_Cracked = cover_cracked;
    if (yielded) b_Steel_Yielded = true;
    F_Cover_Concrete = cover_sum;
    F_Conf_Concrete = confined_sum;
    F_Concrete = F_Conf_Concrete + F_Cover_Concrete;
    F_Rebar = bar_sum;
    F_Total = F_Concrete + F_Rebar;
    return F_Total;
}

// Bounds of the confined law's stress in compression over the cells of a
// grid of x = strain / strain at peak from 0 to the ultimate strain, for
// bounds of the force without the law's power. The law rises to its peak
// (x = 1) and falls after it, so over a cell it lies between its values at
// the cell's ends (and under the peak stress where the cell holds x = 1).
// A cell's bounds are made the first time a strain falls in it, for the
// law's parameters of the grid.
constexpr int Stress_Grid_Cells = 16384;
struct Confined_Stress_Grid {
    double r = NAN, ecc = NAN, ecu = NAN, fcc = NAN;
    double top = 0.0, cells_per_x = 0.0, cells_per_strain = 0.0;
    double lo[Stress_Grid_Cells] = {}, hi[Stress_Grid_Cells] = {};
};
Confined_Stress_Grid Stress_Grid;

// The relative slack of every bound: far above the rounding of the law's few
// operations and of the power (under an ulp), far below the widths that
// decide anything.
constexpr double Bound_Slack = 1.0e-12;

// The grid for the current law; false where the law has no such bounds.
bool Ready_Stress_Grid() {
    const double r = rd_r_Conf, ecc = rd_Eps_cc_Conf, ecu = rd_Eps_cu_Conf, fcc = rd_fcc_Conf;
    if (!(r > 1.0 && ecc > 0.0 && ecu > 0.0 && fcc > 0.0) || !std::isfinite(r + ecc + ecu + fcc)) return false;
    Confined_Stress_Grid& g = Stress_Grid;
    if (!(g.r == r && g.ecc == ecc && g.ecu == ecu && g.fcc == fcc)) {
        g.r = r;
        g.ecc = ecc;
        g.ecu = ecu;
        g.fcc = fcc;
        g.top = ecu / ecc;
        g.cells_per_x = Stress_Grid_Cells / g.top;
        g.cells_per_strain = g.cells_per_x / ecc;
        for (int k = 0; k < Stress_Grid_Cells; ++k) g.lo[k] = NAN;
    }
    return std::isfinite(g.cells_per_x) && std::isfinite(g.cells_per_strain) && g.top > 0.0;
}

// Bounds of the law's stress over cell k, made the first time a strain
// falls in it. The cell is taken a millionth of its width wider on each side
// than its grid points, so that it holds every x whose x times the cells per
// unit of x (rounded) falls in it.
void Fill_Stress_Cell(Confined_Stress_Grid& g, int k) {
    const double a = std::fmax(0.0, g.top * (k - 1.0e-6) / Stress_Grid_Cells);
    const double b = g.top * (k + 1.0 + 1.0e-6) / Stress_Grid_Cells;
    const double r = g.r;
    const double f_a = g.fcc * r * a / (r - 1.0 + std::pow(a, r));
    const double f_b = g.fcc * r * b / (r - 1.0 + std::pow(b, r));
    // Where the power overflows (or the stress falls out of the normal
    // numbers) the cell gives no bound: its sums become infinite.
    const double smallest = 1.0e-200 * g.fcc;
    if (!(std::isfinite(f_a) && std::isfinite(f_b) && f_b > smallest && (a == 0.0 || f_a > smallest))) {
        g.lo[k] = -INFINITY;
        g.hi[k] = INFINITY;
        return;
    }
    double top = std::fmax(f_a, f_b);
    if (a <= 1.0 && 1.0 <= b) top = std::fmax(top, g.fcc);
    g.hi[k] = top * (1.0 + Bound_Slack);
    g.lo[k] = std::fmin(f_a, f_b) * (1.0 - Bound_Slack);
}

// The sign of the force less the thrust at depth c, from bounds of the
// confined concrete's force and the exact force of the cover and the bars,
// summed in the order the exact force sums them: 1 or -1 where the bounds place it
// beyond `band` of 0, 0 where they do not. Reads the section, changes no
// slice state.
template <class Bars>
int Bounded_Sign(const Bars& bars, Confined_Stress_Grid& g, double phi, double c, double thrust, double band) {
    const int n = N_Slices;
    const double eb = (c - Slice_Section_Depth) * phi;
    bool confined_cracked = eb < rd_Eps_Crack_Cur, cover_cracked = eb + rd_Conc_Prestrain < rd_Eps_Crack_Cur;
    const Standard_Concrete_Law concrete;
    const double ecu = g.ecu, cells_per_strain = g.cells_per_strain, crushed = Crushed_Stress();
    bool above_limit = false, yielded = false;
    // The tension side of the confined concrete as the law gives it, its
    // compression side bounded.
    double tension = 0.0, tension_size = 0.0, c_lo = 0.0, c_hi = 0.0, cover = 0.0, bar_sum = 0.0;
    for (int i = 1; i <= n; ++i) {
        const double e = (c - Slice_Centroid_Depth(i)) * phi, area = Slice_Area_Confined(i);
        if (e <= 0.0) {
            const double f = concrete.Tension(e, confined_cracked) * area;
            tension += f;
            tension_size += std::fabs(f);
        } else if (area == 0.0) {
        } else if (e > ecu) {
            c_lo += crushed * area;
            c_hi += crushed * area;
        } else {
            // The cell of x = e / ecc: its few roundings lie far inside the
            // millionth of a cell by which every cell is widened.
            const double cell = e * cells_per_strain;
            if (!(cell < Stress_Grid_Cells)) return 0;
            const int k = int(cell);
            if (std::isnan(g.lo[k])) Fill_Stress_Cell(g, k);
            c_lo += g.lo[k] * area;
            c_hi += g.hi[k] * area;
        }
        cover += concrete.Stress(e, cover_cracked) * Slice_Area_Cover(i);
        // A slice without bars adds a finite stress times 0: nothing.
        const double bar_area = Slice_Area_Rebar(i);
        if (bar_area != 0.0) bar_sum += bars.Stress(e, bar_area, above_limit, yielded) * bar_area;
    }
    const double lo = c_lo + tension, hi = c_hi + tension, size = std::fabs(c_hi) + tension_size;
    // The margin covers the rounding of the confined sum and of the total.
    const double margin = 1.0e-12 * (size + std::fabs(cover) + std::fabs(bar_sum) + std::fabs(thrust));
    if (!std::isfinite(lo) || !std::isfinite(hi) || !std::isfinite(size)) return 0;
    if (!std::isfinite(cover + bar_sum + margin)) return 0;
    if (lo + cover + bar_sum - margin > thrust + band) return 1;
    if (hi + cover + bar_sum + margin < thrust - band) return -1;
    return 0;
}

}  // namespace

bool Compute_Confined_Section_Force(double phi, double c) {
    if (b_Strain_Hardening_Cur) {
        Exact_Force<true>(Hardening_Bars{}, phi, c, rd_Neutral_Axis_Depth);
        return true;
    }
    if (i_Steel_Law != i_Steel_Law_Rebar) return false;
    Exact_Force<true>(Plain_Bars{}, phi, c, rd_Neutral_Axis_Depth);
    return true;
}

bool Confined_Section_Force_Only(double phi, double c, double& force) {
    if (b_Strain_Hardening_Cur) {
        force = Exact_Force<false>(Hardening_Bars{}, phi, c, rd_Neutral_Axis_Depth);
        return true;
    }
    if (i_Steel_Law != i_Steel_Law_Rebar) return false;
    force = Exact_Force<false>(Plain_Bars{}, phi, c, rd_Neutral_Axis_Depth);
    return true;
}

int Bounded_Residual_Sign(double c, double thrust, double band) {
    if (i_Section_Model != Model_Rectangular_Confined && i_Section_Model != Model_Shaft_Confined) return 0;
    if (!Ready_Stress_Grid()) return 0;
    const double phi = MC_Curvature(i_MC_Point < 1 ? 1 : i_MC_Point, i_MC_Thrust < 1 ? 1 : i_MC_Thrust);
    if (b_Strain_Hardening_Cur) return Bounded_Sign(Hardening_Bars{}, Stress_Grid, phi, c, thrust, band);
    if (i_Steel_Law != i_Steel_Law_Rebar) return 0;
    return Bounded_Sign(Plain_Bars{}, Stress_Grid, phi, c, thrust, band);
}

}  // namespace zolva
