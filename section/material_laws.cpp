// Stress-strain laws of the slices: the concrete parameters of a section,
// unconfined, cover, confined and core concrete, reinforcing bars (with and
// without strain hardening), prestressing strands and the
// elastic-perfectly-plastic structural steel of casings, pipes, cores and H
// sections. Each law fills one per-slice stress array from Slice_Strain.
#include <cmath>

#include "common/model/measures.h"
#include "common/model/run_state.h"
#include "section/slice_model.h"

namespace zolva {

namespace {

bool SI_Section() { return i_Units_Section == i_SI; }

// The stress that crushed concrete (and a confined core past its ultimate
// strain) keeps: 0.001 ksi, in the section's stress unit.
double Crushed_Stress() { return SI_Section() ? 0.001 * KPa_Per_Ksi : 0.001; }

double Curvature_Now() { return MC_Curvature(i_MC_Point < 1 ? 1 : i_MC_Point, i_MC_Thrust < 1 ? 1 : i_MC_Thrust); }

void Store_Tension_Face_Strain(double eb) {
    if (i_MC_Point >= 1 && i_MC_Point <= Max_MEI_Points && i_MC_Thrust >= 1 && i_MC_Thrust <= Max_Thrusts)
        MC_Tension_Strain(i_MC_Point, i_MC_Thrust) = eb;
}

// Tension branch of the standard law for one slice: the stress and the cracked state.
double Concrete_Tension_Stress(double e, bool& cracked) {
    if (cracked) return 0.0;
    const double e0 = rd_Eps0_Cur;
    const double x = e0 != 0.0 ? std::fabs(e / e0) : 0.0;
    const double s = -rd_fc_Cur * (2.0 * x - x * x);
    if (rd_ft_Cur > s || b_No_Concrete_Tension) {
        cracked = true;
        return 0.0;
    }
    return s;
}

// The standard concrete law over all slices into `stress`; returns the cracked state.
bool Standard_Concrete(Slice_Array& stress) {
    const double phi = Curvature_Now();
    const double eb = (rd_Neutral_Axis_Depth - Slice_Section_Depth) * phi + rd_Conc_Prestrain;
    Store_Tension_Face_Strain(eb);
    bool cracked = eb < rd_Eps_Crack_Cur;
    const double fc = rd_fc_Cur, e0 = rd_Eps0_Cur;
    for (int i = 1; i <= N_Slices; ++i) {
        const double e = Slice_Strain(i);
        if (e <= 0.0) {
            stress(i) = Concrete_Tension_Stress(e, cracked);
        } else if (e <= Concrete_Crushing_Strain) {
            const double x = e0 != 0.0 ? e / e0 : 0.0;
            if (x < 1.0)
                stress(i) = fc * (2.0 * x - x * x);
            else
                stress(i) = fc - (e - e0) / (Concrete_Crushing_Strain - e0) * Concrete_Softening_Fraction * fc;
        } else {
            stress(i) = Crushed_Stress();
        }
    }
    return cracked;
}

// Elastic-perfectly-plastic steel over slices lo..hi into `stress`.
void Steel_EPP(Slice_Array& stress, int lo, int hi, double e_mod, double fy) {
    stress.fill(0.0);
    if (lo < 1) lo = 1;
    if (hi > N_Slices) hi = N_Slices;
    for (int i = lo; i <= hi; ++i) {
        double s = e_mod * Slice_Strain(i);
        if (s > fy) {
            s = fy;
            b_Steel_Yielded = true;
        }
        if (s < -fy) {
            s = -fy;
            b_Steel_Yielded = true;
        }
        stress(i) = s;
    }
}

// CFCC modulus and ultimate stress by size code: ksi, kPa.
struct CFCC_Values {
    double e_ksi, fpu_ksi, e_kpa, fpu_kpa;
};
constexpr CFCC_Values CFCC_Table[11] = {
    {24221.42, 362.596, 167000000, 2500000}, {22480.96, 354.435, 155000000, 2443730},
    {22480.96, 354.435, 155000000, 2439446}, {22480.96, 351.146, 155000000, 2421053},
    {22480.96, 338.758, 155000000, 2335640}, {22480.96, 335.959, 155000000, 2316347},
    {19870.26, 222.27, 137000000, 1532493},  {19870.26, 222.294, 137000000, 1532655},
    {19870.26, 214.845, 137000000, 1481297}, {18419.88, 206.322, 127000000, 1422530},
    {21030.57, 217.912, 145000000, 1502441}};

int First_Strand_Size() {
    const int s = i_Cur_Section;
    if (s < 1 || s > Max_Sections) return 0;
    return Pile_Section(s).i_Strand_Size_Each(1);
}

// Ultimate stress of the section's deformed bars in ksi: the value the strand
// table gave their size (stored in psi in both unit systems), which the
// strand details of the report print as fpu.
double Deformed_Bar_Strength() {
    const int s = i_Cur_Section;
    if (s < 1 || s > Max_Sections) return 0.0;
    return Pile_Section(s).Sect_Strand_Ultimate_Stress / 1000.0;
}

// Stress of a strand law in ksi: an odd function of the strain e. The PCI 250
// and grade 300 curves leave their elastic range at the negative limit itself
// (-limit < e <= limit); the other laws keep both limits elastic.
double Strand_Stress(int law, double e) {
    const double a = std::fabs(e);
    const double sign = e < 0.0 ? -1.0 : 1.0;
    auto elastic_open_below = [&](double limit) { return e < 0.0 ? a < limit : a <= limit; };
    double s = 0.0;
    switch (law) {
        case 4:
            s = elastic_open_below(0.0076) ? 28500.0 * a : std::fmin(250.0, 250.0 - 0.04 / (a - 0.0064));
            break;
        case 5: s = a <= 0.0086 ? 28500.0 * a : std::fmin(270.0, 270.0 - 0.04 / (a - 0.007)); break;
        case 6:
            s = elastic_open_below(0.0088846) ? 28500.0 * a : std::fmin(300.0, 300.0 - 0.0835 / (a - 0.0071));
            break;
        case 7: s = a <= 0.005 ? 29000.0 * a : 145.0; break;
        case 8: {
            const double ey = 160.0 / 29000.0;
            s = a <= ey ? 29000.0 * a : 160.0;
            break;
        }
        case 9: {
            const double fy = Deformed_Bar_Strength();
            s = a <= fy / 29000.0 ? 29000.0 * a : fy;
            break;
        }
        default: break;
    }
    return sign * s;
}

}  // namespace

void Set_Concrete_Law_Parameters(int& law) {
    const bool si = SI_Section();
    if (si) {
        rd_fc_Cur /= KPa_Per_Ksi;
        rd_Rebar_Fy_Cur /= KPa_Per_Ksi;
        rd_Rebar_Es_Cur /= KPa_Per_Ksi;
    }
    if (law == i_Concrete_Law_1) {
        rd_Ec_Cur = 0.0;
    } else if (law == i_Concrete_Law_2) {
        const double fc = rd_fc_Cur;
        const double s = std::sqrt(std::fabs(1000.0 * fc));
        rd_Ec_Cur = 57.0 * s;
        rd_ft_Cur = i_Steel_Law == i_Steel_Law_Rebar ? -0.0075 * s : -0.004 * s;
        rd_Eps0_Cur = rd_Ec_Cur != 0.0 ? 1.7 * fc / rd_Ec_Cur : 0.0;
        rd_Steel_Stress_Limit = 0.6 * rd_Rebar_Fy_Cur;
        rd_Eps_Crack_Cur = fc != 0.0 ? -(1.0 - std::sqrt(std::fabs(1.0 + rd_ft_Cur / fc))) * rd_Eps0_Cur : 0.0;
    }
    if (si) {
        rd_Ec_Cur *= KPa_Per_Ksi;
        rd_fc_Cur *= KPa_Per_Ksi;
        rd_Rebar_Fy_Cur *= KPa_Per_Ksi;
        rd_Rebar_Es_Cur *= KPa_Per_Ksi;
        // Only values computed here in ksi go back to kPa; a section without
        // concrete keeps its tensile strength and stress limit as they stood,
        // rather than having them scaled again at every set-up.
        if (law == i_Concrete_Law_2) {
            rd_ft_Cur *= KPa_Per_Ksi;
            rd_Steel_Stress_Limit *= KPa_Per_Ksi;
        }
    }
}

void Compute_Concrete_Slice_Stress() {
    if (i_Concrete_Law == i_Concrete_Law_1) {
        Slice_Conc_Stress.fill(0.0);
        return;
    }
    b_Concrete_Cracked = Standard_Concrete(Slice_Conc_Stress);
}

void Compute_Cover_Concrete_Slice_Stress() { b_Concrete_Cracked = Standard_Concrete(Slice_Cover_Stress); }

namespace {

// The confined law in compression, at a strain e above 0.
double Confined_Compression_Stress(double e) {
    if (e <= rd_Eps_cu_Conf) {
        const double r = rd_r_Conf, ecc = rd_Eps_cc_Conf, fcc_r = rd_fcc_Conf * r;
        const double x = ecc != 0.0 ? e / ecc : 0.0;
        const double den = r - 1.0 + std::pow(x, r);
        return den != 0.0 ? fcc_r * x / den : 0.0;
    }
    return Crushed_Stress();
}

// The confined law over the slices; with `every_slice` false a slice in
// compression without confined concrete is given 0 (it adds nothing to the
// force or the moment) instead of the law's stress.
void Confined_Slice_Stress(bool every_slice) {
    const double phi = Curvature_Now();
    const double eb = (rd_Neutral_Axis_Depth - Slice_Section_Depth) * phi;
    Store_Tension_Face_Strain(eb);
    bool cracked = eb < rd_Eps_Crack_Cur;
    // One pass: the tension slices crack in the order of the slices, the
    // compression slices depend on nothing but their own strain.
    // The law's constants held apart from the globals, which the power's
    // call would otherwise have read again at every slice; the same
    // operations as Confined_Compression_Stress.
    const int n = N_Slices;
    const double ecu = rd_Eps_cu_Conf, r = rd_r_Conf, ecc = rd_Eps_cc_Conf, fcc_r = rd_fcc_Conf * r;
    const double crushed = Crushed_Stress();
    for (int i = 1; i <= n; ++i) {
        const double e = Slice_Strain(i);
        double s = 0.0;
        if (e <= 0.0) {
            s = Concrete_Tension_Stress(e, cracked);
        } else if (!every_slice && Slice_Area_Confined(i) == 0.0) {
            s = 0.0;
        } else if (e <= ecu) {
            const double x = ecc != 0.0 ? e / ecc : 0.0;
            const double den = r - 1.0 + std::pow(x, r);
            s = den != 0.0 ? fcc_r * x / den : 0.0;
        } else {
            s = crushed;
        }
        Slice_Conf_Stress(i) = s;
    }
    b_Concrete_Cracked = cracked;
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
    double top = 0.0, cells_per_x = 0.0;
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
        for (int k = 0; k < Stress_Grid_Cells; ++k) g.lo[k] = NAN;
    }
    return std::isfinite(g.cells_per_x) && g.top > 0.0;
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

}  // namespace

bool Confined_Concrete_Force_Bounds(double& lo, double& hi, double& size) {
    if (!Ready_Stress_Grid()) return false;
    Confined_Stress_Grid& g = Stress_Grid;
    // The tension side as the law gives it, the compression side bounded.
    const double phi = Curvature_Now();
    bool cracked = (rd_Neutral_Axis_Depth - Slice_Section_Depth) * phi < rd_Eps_Crack_Cur;
    const double ecc = g.ecc, ecu = g.ecu, cells_per_x = g.cells_per_x, crushed = Crushed_Stress();
    double tension = 0.0, tension_size = 0.0, c_lo = 0.0, c_hi = 0.0;
    for (int i = 1; i <= N_Slices; ++i) {
        const double e = Slice_Strain(i), area = Slice_Area_Confined(i);
        if (e <= 0.0) {
            const double f = Concrete_Tension_Stress(e, cracked) * area;
            tension += f;
            tension_size += std::fabs(f);
            continue;
        }
        if (area == 0.0) continue;
        if (e > ecu) {
            c_lo += crushed * area;
            c_hi += crushed * area;
            continue;
        }
        const double cell = e / ecc * cells_per_x;
        if (!(cell < Stress_Grid_Cells)) return false;
        const int k = int(cell);
        if (std::isnan(g.lo[k])) Fill_Stress_Cell(g, k);
        c_lo += g.lo[k] * area;
        c_hi += g.hi[k] * area;
    }
    lo = c_lo + tension;
    hi = c_hi + tension;
    size = std::fabs(c_hi) + tension_size;
    return std::isfinite(lo) && std::isfinite(hi) && std::isfinite(size);
}

void Compute_Confined_Concrete_Slice_Stress() { Confined_Slice_Stress(true); }

void Compute_Confined_Concrete_Force_Stress() { Confined_Slice_Stress(false); }

void Complete_Confined_Concrete_Slice_Stress() {
    for (int i = 1; i <= N_Slices; ++i) {
        const double e = Slice_Strain(i);
        if (e > 0.0 && Slice_Area_Confined(i) == 0.0) Slice_Conf_Stress(i) = Confined_Compression_Stress(e);
    }
}

void Compute_Core_Concrete_Slice_Stress() {
    if (i_Concrete_Law_Core == i_Concrete_Law_1) return;
    const double phi = Curvature_Now();
    const double eb = (rd_Neutral_Axis_Depth - Slice_Section_Depth) * phi + rd_Conc_Prestrain;
    if (eb < rd_Eps_Crack_Cur) b_Concrete_Cracked = true;
    const double fc = rd_fc_Cur, e0 = rd_Eps0_Cur;
    for (int i = 1; i <= N_Slices; ++i) {
        const double e = Slice_Strain(i);
        if (e <= 0.0) {
            if (b_Concrete_Cracked) {
                Slice_Core_Conc_Stress(i) = 0.0;
            } else {
                const double x = e0 != 0.0 ? std::fabs(e / e0) : 0.0;
                const double s = -fc * (2.0 * x - x * x);
                if (rd_ft_Cur > s) {
                    Slice_Core_Conc_Stress(i) = 0.0;
                    b_Concrete_Cracked = true;
                } else {
                    Slice_Core_Conc_Stress(i) = s;
                }
            }
        } else if (e <= Concrete_Crushing_Strain) {
            const double x = e0 != 0.0 ? e / e0 : 0.0;
            Slice_Core_Conc_Stress(i) = fc * (2.0 * x - x * x);
        } else {
            Slice_Core_Conc_Stress(i) = Crushed_Stress();
        }
    }
}

void Compute_Steel_Slice_Stress_By_Type() {
    Slice_Steel_Stress.fill(0.0);
    if (i_Steel_Law == i_Steel_Law_Rebar) {
        // The limit test sees the elastic stress, before the clamp to the yield stress.
        const double es = rd_Rebar_Es_Cur, fy = rd_Rebar_Fy_Cur, limit = rd_Steel_Stress_Limit;
        const bool bars = i_Num_Bars_Cur > 0;
        bool above_limit = false, yielded = false;
        // With a yield stress and limit of 0 or more a slice without bars
        // keeps the stress 0 and sets no flag.
        const bool skip_bare = fy >= 0.0 && limit >= 0.0;
        const int n = N_Slices;
        for (int i = 1; i <= n; ++i) {
            const bool bar = Slice_Area_Rebar(i) > 0.0;
            if (!bar && skip_bare) continue;
            double s = bar ? es * Slice_Strain(i) : 0.0;
            if (std::fabs(s) > limit) above_limit = true;
            if (s > fy) {
                s = fy;
                if (bars && bar) yielded = true;
            } else if (s < -fy) {
                s = -fy;
                if (bars && bar) yielded = true;
            }
            Slice_Steel_Stress(i) = s;
        }
        if (above_limit) b_Steel_Stress_Above_Limit = true;
        if (yielded) b_Steel_Yielded = true;
        return;
    }
    const int law = i_Steel_Law;
    if (law < i_Steel_Law_PCI_250 || law > i_Steel_Law_CFCC) return;
    const bool si = SI_Section();
    // The law, the prestrain and the slice count held apart from the
    // globals, which the stores of the stresses would otherwise make the
    // loop read again at every slice.
    const int n = N_Slices;
    const double prestrain = rd_Strand_Prestrain;
    if (law == i_Steel_Law_CFCC) {
        const int size = First_Strand_Size();
        double em = 0.0, fpu = 0.0;
        if (size >= 0 && size <= 10) {
            em = si ? CFCC_Table[size].e_kpa : CFCC_Table[size].e_ksi;
            fpu = si ? CFCC_Table[size].fpu_kpa : CFCC_Table[size].fpu_ksi;
        }
        const double eu = em != 0.0 ? fpu / em : 0.0;
        for (int i = 1; i <= n; ++i) {
            if (!(Slice_Area_Rebar(i) > 0.0)) continue;
            const double e = Slice_Strain(i) + prestrain;
            Slice_Steel_Stress(i) = std::fabs(e) <= eu ? em * e : 0.0;
        }
        return;
    }
    // One loop per law, so that the law's choice is made once per section
    // evaluation, not at every slice.
    auto over_slices = [&](auto law_code) {
        for (int i = 1; i <= n; ++i) {
            if (!(Slice_Area_Rebar(i) > 0.0)) continue;
            const double e = Slice_Strain(i) + prestrain;
            double s = Strand_Stress(law_code(), e);
            if (si) s *= KPa_Per_Ksi;
            Slice_Steel_Stress(i) = s;
        }
    };
    switch (law) {
        case 4: over_slices([] { return 4; }); break;
        case 5: over_slices([] { return 5; }); break;
        case 6: over_slices([] { return 6; }); break;
        case 7: over_slices([] { return 7; }); break;
        case 8: over_slices([] { return 8; }); break;
        case 9: over_slices([] { return 9; }); break;
        default: over_slices([law] { return law; }); break;
    }
}

void Compute_Rebar_Slice_Stress() {
    if (!b_Strain_Hardening_Cur) {
        Compute_Steel_Slice_Stress_By_Type();
        return;
    }
    Slice_Steel_Stress.fill(0.0);
    const double es = rd_Rebar_Es_Cur, fy = rd_Rebar_Fy_Cur;
    const double ey = es != 0.0 ? fy / es : 0.0;
    const double esh = rd_SH_Eps_sh, esu = rd_SH_Eps_su, ratio = rd_SH_fsu_Ratio;
    const double r = esu - esh;
    const double m = r != 0.0 ? (ratio * (30.0 * r + 1.0) * (30.0 * r + 1.0) - 60.0 * r - 1.0) / (15.0 * r * r) : 0.0;
    for (int i = 1; i <= N_Slices; ++i) {
        // A slice without bars keeps the stress 0 and sets no flag.
        if (!(Slice_Area_Rebar(i) > 0.0)) continue;
        const double e = Slice_Strain(i), a = std::fabs(e);
        const double sign = e < 0.0 ? -1.0 : 1.0;
        if (a >= ey) b_Steel_Yielded = true;
        double s;
        if (a <= ey) {
            s = es * e;
        } else if (a <= esh) {
            s = sign * fy;
        } else if (a <= esu) {
            const double d = a - esh;
            s = sign * fy * ((m * d + 2.0) / (60.0 * d + 2.0) + d * (60.0 - m) / (2.0 * (30.0 * r + 1.0) * (30.0 * r + 1.0)));
        } else {
            s = sign * ratio * fy;
        }
        Slice_Steel_Stress(i) = s;
        if (std::fabs(s) > rd_Steel_Stress_Limit) b_Steel_Stress_Above_Limit = true;
    }
}

void Compute_Casing_Slice_Stress() {
    if (!(rd_Casing_Thickness > 0.0)) return;
    Steel_EPP(Slice_Casing_Stress, 1, N_Slices, rd_Casing_Es, rd_Casing_Fy);
}

void Compute_Core_Steel_Slice_Stress() {
    // A core without a steel wall is a void: it carries no stress. Leaving the
    // array as it stood would give the void the stresses of an earlier core or
    // H section, which the core force multiplies by the void's area.
    if (!(Core_Wall_Thickness > 0.0)) {
        Slice_HCore_Stress.fill(0.0);
        return;
    }
    Steel_EPP(Slice_HCore_Stress, i_Core_Top_Slice, i_Core_Bottom_Slice, rd_Core_Es, rd_Core_Fy);
}

void Compute_HPile_Slice_Stress() {
    Steel_EPP(Slice_HCore_Stress, i_HPile_Top_Slice, i_HPile_Bottom_Slice, rd_Core_Es, rd_Core_Fy);
}

}  // namespace zolva
