// Stress-strain laws of the slices: the concrete parameters of a section,
// unconfined, cover, confined and core concrete, reinforcing bars (with and
// without strain hardening), prestressing strands and the
// elastic-perfectly-plastic structural steel of casings, pipes, cores and H
// sections. Each law fills one per-slice stress array from Slice_Strain.
#include <cmath>

#include "common/model/measures.h"
#include "common/model/run_state.h"
#include "section/material_laws.h"
#include "section/slice_laws.h"
#include "section/slice_model.h"

namespace zolva {

namespace {

bool SI_Section() { return i_Units_Section == i_SI; }

double Curvature_Now() { return MC_Curvature(i_MC_Point < 1 ? 1 : i_MC_Point, i_MC_Thrust < 1 ? 1 : i_MC_Thrust); }

// The standard concrete law over all slices into `stress`; returns the cracked state.
bool Standard_Concrete(Slice_Array& stress) {
    const double phi = Curvature_Now();
    const double eb = (rd_Neutral_Axis_Depth - Slice_Section_Depth) * phi + rd_Conc_Prestrain;
    Store_Tension_Face_Strain(eb);
    bool cracked = eb < rd_Eps_Crack_Cur;
    const Standard_Concrete_Law law;
    const int n = N_Slices;
    for (int i = 1; i <= n; ++i) stress(i) = law.Stress(Slice_Strain(i), cracked);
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

// The modulus and the rupture strain of the section's CFCC strands (by the
// size of its first strand); 0 for a size outside the table.
void CFCC_Modulus_And_Rupture_Strain(double& em, double& eu) {
    const bool si = SI_Section();
    const int size = First_Strand_Size();
    double fpu = 0.0;
    em = 0.0;
    if (size >= 0 && size <= 10) {
        em = si ? CFCC_Table[size].e_kpa : CFCC_Table[size].e_ksi;
        fpu = si ? CFCC_Table[size].fpu_kpa : CFCC_Table[size].fpu_ksi;
    }
    eu = em != 0.0 ? fpu / em : 0.0;
}

}  // namespace

double CFCC_Rupture_Strain() {
    double em = 0.0, eu = 0.0;
    CFCC_Modulus_And_Rupture_Strain(em, eu);
    return eu;
}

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
    const int n = N_Slices;
    const Standard_Concrete_Law tension;
    const Confined_Concrete_Law law;
    for (int i = 1; i <= n; ++i) {
        const double e = Slice_Strain(i);
        double s = 0.0;
        if (e <= 0.0) {
            s = tension.Tension(e, cracked);
        } else if (!every_slice && Slice_Area_Confined(i) == 0.0) {
            s = 0.0;
        } else {
            s = law.Compression(e);
        }
        Slice_Conf_Stress(i) = s;
    }
    b_Concrete_Cracked = cracked;
}

}  // namespace

void Compute_Confined_Concrete_Slice_Stress() { Confined_Slice_Stress(true); }

void Compute_Confined_Concrete_Force_Stress() { Confined_Slice_Stress(false); }

void Complete_Confined_Concrete_Slice_Stress() {
    const Confined_Concrete_Law law;
    for (int i = 1; i <= N_Slices; ++i) {
        const double e = Slice_Strain(i);
        if (e > 0.0 && Slice_Area_Confined(i) == 0.0) Slice_Conf_Stress(i) = law.Compression(e);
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
        const Rebar_Law law;
        bool above_limit = false, yielded = false;
        const int n = N_Slices;
        for (int i = 1; i <= n; ++i) {
            const bool bar = Slice_Area_Rebar(i) > 0.0;
            if (!bar && law.skip_bare) continue;
            Slice_Steel_Stress(i) = law.Stress(Slice_Strain(i), bar, above_limit, yielded);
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
        double em = 0.0, eu = 0.0;
        CFCC_Modulus_And_Rupture_Strain(em, eu);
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
    const Hardening_Rebar_Law law;
    bool above_limit = false, yielded = false;
    const int n = N_Slices;
    for (int i = 1; i <= n; ++i) {
        // A slice without bars keeps the stress 0 and sets no flag.
        if (!(Slice_Area_Rebar(i) > 0.0)) continue;
        Slice_Steel_Stress(i) = law.Stress(Slice_Strain(i), above_limit, yielded);
    }
    if (above_limit) b_Steel_Stress_Above_Limit = true;
    if (yielded) b_Steel_Yielded = true;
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
