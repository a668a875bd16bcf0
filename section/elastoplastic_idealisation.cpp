// Elasto-plastic idealisation of a moment-curvature curve: elastic to the
// first-yield (or first-cracked) point, then a plastic moment that balances
// the areas under the computed and the idealised curves.
#include <cmath>
#include <string_view>

#include "common/errors.h"
#include "common/model/load_tables.h"
#include "common/model/run_state.h"
#include "common/model/unit_labels.h"
#include "common/output.h"
#include "common/report_helpers.h"
#include "section/elastoplastic_idealisation.h"
#include "section/moment_curvature_parts.h"
#include "section/moment_curvature_tables.h"
#include "section/slice_model.h"

namespace zolva::moment_curvature {

// Finds a plastic moment for curve t by bisection and stores a four-point idealised curve in the
// EP tables: the origin, the elastic point k, the corner where the elastic line meets the plastic
// moment, and the curve's last curvature at that same moment. The slope of the elastic line is the
// secant stiffness at point k, and the corner curvature follows from it. The MC tables of the
// curve must be filled beforehand. The report block comes last and prints from the stored results.
void Idealise_Curve(int t) {
    Write_MC_Table_Heading(1, 1);
    const int n = MC_Num_Points(t);
    EP_Cracked_Inertia(t) = 0.0;
    EP_Curvature(1, t) = 0.0;
    EP_Moment(1, t) = 0.0;
    int k = MC_Crack_Point(t);
    MC_Cracking_Moment(t) = k >= 1 && k <= n ? MC_Moment(k, t) : 0.0;
    if (i_Steel_Law < i_Steel_Law_3) k = MC_Yield_Point(t);
    // A curve without its first-yield (or first-cracked) point on it is
    // idealised as elastic up to its last point.
    if (k < 1 || k > n) k = n;
    const double phik = MC_Curvature(k, t), mk = MC_Moment(k, t);
    const double eik = phik != 0.0 ? mk / phik : 0.0;
    EP_Curvature(2, t) = phik;
    EP_Moment(2, t) = mk;
    EP_EI(1, t) = EP_EI(2, t) = eik;
    double mp = mk, lower = mk, upper = mk, area = 0.0;
    if (n > k + 1) {
        // The first trial is the mean of point k and points k+2 to n, which is n - k values
        // because point k+1 is left out. With k = 3, n = 6 and moments 100, 120 and 140 at points
        // 3, 5 and 6, the trial is 360 / 3 = 120 and the bracket is 100 to 140.
        double sum = mk, lo = mk, hi = mk;
        for (int j = k + 2; j <= n; ++j) {
            const double m = MC_Moment(j, t);
            sum += m;
            if (m < lo) lo = m;
            if (m > hi) hi = m;
        }
        mp = sum / (n - k);
        lower = lo;
        upper = hi;
        for (int j = k + 1; j <= n - 1; ++j)
            area += (MC_Moment(j, t) + MC_Moment(j + 1, t)) / 2.0 * (MC_Curvature(j + 1, t) - MC_Curvature(j, t));
    }
    double phi_y = eik != 0.0 ? mp / eik : phik;
    for (int pass = 1; pass <= 50; ++pass) {
        phi_y = eik != 0.0 ? mp / eik : phik;
        double diff = 0.0;
        if (n > k + 1)
            for (int j = k + 1; j <= n - 1; ++j) {
                const double p2 = MC_Curvature(j + 1, t);
                // The idealised curve follows the elastic line up to phi_y and stays at mp beyond
                // it.
                const double ep = p2 < phi_y ? eik * p2 : mp;
                diff += 0.5 * (p2 - MC_Curvature(j, t)) * (ep - MC_Moment(j + 1, t));
            }
        // Both exits come before mp is changed, so phi_y still belongs to the mp that is stored.
        // With no area to balance, the passes leave mp at mk.
        if (area > 0.0 && std::fabs(diff) / area < 1.0e-4) break;
        if (pass == 50) break;
        // A positive difference means the idealised curve lies too high, so the trial becomes the
        // upper bound: from 120 within 100 to 140 the next trial is 110.
        if (diff > 0.0) {
            upper = mp;
            mp = (mp + lower) / 2.0;
        } else {
            lower = mp;
            mp = (mp + upper) / 2.0;
        }
    }
    EP_Curvature(3, t) = phi_y;
    EP_Moment(3, t) = mp;
    EP_EI(3, t) = eik;
    const double phin = MC_Curvature(n, t);
    EP_Curvature(4, t) = phin;
    EP_Moment(4, t) = mp;
    EP_EI(4, t) = phin != 0.0 ? mp / phin : eik;

    // In summary runs the cracked inertia keeps the zero set at the top, as it is worked out only
    // in the report block.
    if (b_PrintSummaryOnly) return;
    const int w = MC_Cell_Width, g = MC_Cell_Gap;
    for (int j = 1; j <= 4; ++j) {
        Write_Real_Auto(EP_Curvature(j, t), w);
        Write_Spaces(g);
        Write_Real_Auto(EP_Moment(j, t), w);
        Write_Spaces(g);
        Write_Real_Auto(EP_EI(j, t), w);
        Write_Spaces(g);
        Write_End_Of_Line();
    }
    Blank();
    const bool us = US_Section();
    Out_X(R, 5);
    Out_A(R, "Mp     = ");
    const double x = us ? mp / 12.0 : mp;
    if (x < 1000.0) {
        Write_Spaces(4);
        Write_Real_Auto(x, w - 4);
    } else {
        Write_Real_Auto(x, w);
    }
    Out_A(R, us ? " kip-ft" : " kN-m  ");
    Write_End_Of_Line();
    if (MC_Cracking_Moment(t) > 0.0) {
        EP_Cracked_Inertia(t) = rd_Ec_Cur != 0.0 ? eik / rd_Ec_Cur : 0.0;
        Out_X(R, 5);
        Out_A(R, "Icr    = ");
        // Inertia is converted from in^4 by 12^4 = 20736, so 41472 in^4 prints as 2 ft^4.
        Write_Real_Auto(us ? EP_Cracked_Inertia(t) / (12.0 * 12.0 * 12.0 * 12.0) : EP_Cracked_Inertia(t), w);
        Out_A(R, us ? " ft^4  " : " m^4   ");
        Write_End_Of_Line();
    }
    Out_X(R, 5);
    Out_A(R, "Phi yi = ");
    Write_Real_Auto(phi_y, w);
    Out_A(R, us ? " rad/in " : " rad/m ,");
    Write_End_Of_Line();
    Out_X(R, 5);
    Out_A(R, "Phi p  = ");
    Write_Real_Auto(phin - phi_y, w);
    Out_A(R, us ? " rad/in " : " rad/m ,");
    Write_End_Of_Line();
}

}  // namespace zolva::moment_curvature
