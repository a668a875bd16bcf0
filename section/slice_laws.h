// The stress-strain laws of one slice, with their constants read once per
// force evaluation: the standard concrete law, the confined law and the
// reinforcing bars with and without strain hardening. The loops over the
// slices (material_laws.cpp) and the one-pass force of a confined section
// (confined_section_force.cpp) share them, so that every slice's stress is
// the same operations wherever it is computed.
#pragma once

#include <cmath>

#include "common/model/measures.h"
#include "common/model/run_state.h"
#include "section/slice_model.h"

namespace zolva {

// The stress that crushed concrete (and a confined core past its ultimate
// strain) keeps: 0.001 ksi, in the section's stress unit.
inline double Crushed_Stress() { return i_Units_Section == i_SI ? 0.001 * KPa_Per_Ksi : 0.001; }

// The strain of the tension face that a concrete law's pass starts from,
// kept for the point of the curve under way.
inline void Store_Tension_Face_Strain(double eb) {
    if (i_MC_Point >= 1 && i_MC_Point <= Max_MEI_Points && i_MC_Thrust >= 1 && i_MC_Thrust <= Max_Thrusts)
        MC_Tension_Strain(i_MC_Point, i_MC_Thrust) = eb;
}

// The standard concrete law: a parabola to the strain at peak strength,
// then a linear loss of Concrete_Softening_Fraction of the strength up to
// the crushing strain, and the crushed stress past it. In tension the
// parabola holds until the stress passes the tensile strength (or at once
// where the concrete takes no tension): the slice cracks, and so does every
// later slice of the same pass.
struct Standard_Concrete_Law {
    double fc = rd_fc_Cur, e0 = rd_Eps0_Cur, ft = rd_ft_Cur, crushed = Crushed_Stress();
    bool no_tension = b_No_Concrete_Tension;

    double Tension(double e, bool& cracked) const {
        if (cracked) return 0.0;
        const double x = e0 != 0.0 ? std::fabs(e / e0) : 0.0;
        const double s = -fc * (2.0 * x - x * x);
        if (ft > s || no_tension) {
            cracked = true;
            return 0.0;
        }
        return s;
    }

    double Stress(double e, bool& cracked) const {
        if (e <= 0.0) return Tension(e, cracked);
        if (e <= Concrete_Crushing_Strain) {
            const double x = e0 != 0.0 ? e / e0 : 0.0;
            if (x < 1.0) return fc * (2.0 * x - x * x);
            return fc - (e - e0) / (Concrete_Crushing_Strain - e0) * Concrete_Softening_Fraction * fc;
        }
        return crushed;
    }
};

// The confined law in compression (strain e above 0) up to its ultimate
// strain, the crushed stress past it.
struct Confined_Concrete_Law {
    double ecu = rd_Eps_cu_Conf, r = rd_r_Conf, ecc = rd_Eps_cc_Conf, fcc_r = rd_fcc_Conf * rd_r_Conf;
    double crushed = Crushed_Stress();

    double Compression(double e) const { return e <= ecu ? Of_Ratio(Ratio(e)) : crushed; }

    // Up to the ultimate strain, by the ratio x of the strain to the strain
    // at peak stress.
    double Ratio(double e) const { return ecc != 0.0 ? e / ecc : 0.0; }
    double Of_Ratio(double x) const {
        const double den = r - 1.0 + std::pow(x, r);
        return den != 0.0 ? fcc_r * x / den : 0.0;
    }
};

// Reinforcing bars without strain hardening: elastic to the yield stress.
// `above_limit` is set where the elastic stress (before the clamp) passes
// the stress limit, `yielded` where a slice with bars is clamped.
struct Rebar_Law {
    double es = rd_Rebar_Es_Cur, fy = rd_Rebar_Fy_Cur, limit = rd_Steel_Stress_Limit;
    bool bars = i_Num_Bars_Cur > 0;
    // With a yield stress and limit of 0 or more a slice without bars keeps
    // the stress 0 and sets no flag.
    bool skip_bare = rd_Rebar_Fy_Cur >= 0.0 && rd_Steel_Stress_Limit >= 0.0;

    double Stress(double e, bool bar, bool& above_limit, bool& yielded) const {
        double s = bar ? es * e : 0.0;
        if (std::fabs(s) > limit) above_limit = true;
        if (s > fy) {
            s = fy;
            if (bars && bar) yielded = true;
        } else if (s < -fy) {
            s = -fy;
            if (bars && bar) yielded = true;
        }
        return s;
    }
};

// Reinforcing bars with strain hardening: elastic, a yield plateau to the
// strain at the onset of hardening, a hardening curve to the ultimate
// strain and the ultimate stress past it. `yielded` is set from the yield
// strain on, `above_limit` where the stress passes the stress limit.
struct Hardening_Rebar_Law {
    double es = rd_Rebar_Es_Cur, fy = rd_Rebar_Fy_Cur, limit = rd_Steel_Stress_Limit;
    double ey = es != 0.0 ? fy / es : 0.0;
    double esh = rd_SH_Eps_sh, esu = rd_SH_Eps_su, ratio = rd_SH_fsu_Ratio;
    double r = esu - esh;
    double m = r != 0.0 ? (ratio * (30.0 * r + 1.0) * (30.0 * r + 1.0) - 60.0 * r - 1.0) / (15.0 * r * r) : 0.0;

    double Stress(double e, bool& above_limit, bool& yielded) const {
        const double a = std::fabs(e);
        const double sign = e < 0.0 ? -1.0 : 1.0;
        if (a >= ey) yielded = true;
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
        if (std::fabs(s) > limit) above_limit = true;
        return s;
    }
};

}  // namespace zolva
