// The check that a section's moment-EI-curvature curves hold numbers the
// solver can use. Section values far beyond any real pile (a moment of
// inertia of 1e304 in^4, say) give a stiffness or a moment past the largest
// double; such curves would print as "Infinity" and stiffen or break every
// solve, so the run stops with a numbered error that names the section.
#include <cmath>

#include "common/errors.h"
#include "common/model/run_state.h"
#include "section/finite_tables.h"
#include "section/section_work.h"

namespace zolva {

namespace {

// The first point k of curve (s, t) with a value that is not finite once in
// solver units (u: 1000 for the kip tables of US customary runs); 0 when all
// are finite.
int First_Point_Not_Finite(const MEI_Table& moment, const MEI_Table& ei, const MEI_Table& curvature, int points, int s,
                           int t, double u) {
    if (points > Max_MEI_Points) points = Max_MEI_Points;
    for (int k = 1; k <= points; ++k)
        if (!std::isfinite(moment(s, t, k) * u) || !std::isfinite(ei(s, t, k) * u) || !std::isfinite(curvature(s, t, k)))
            return k;
    return 0;
}

bool Refuse_Curves_Not_Finite(int s, int t, int k) {
    Error_Line problem, where;
    problem.Add("Problem:  The bending-stiffness curves of section no. ").Add_Int(s)
        .Add(" hold a value that is not a finite number.");
    where.Add("          The first such value lies at axial thrust no. ").Add_Int(t).Add(", curve point no. ").Add_Int(k)
        .Add(".");
    Write_Error_Text({"", "", "**** Runtime Error No. 98 ****", "", problem.View(), where.View(), "",
                      "Solution: Check the elastic modulus, moments of inertia, dimensions and strengths of the",
                      "          section and the units they are entered in.", ""},
                     true, true);
    MEI_Section_Num_Thrusts(s) = 0;
    Stop_Runtime_Error(98);
    return false;
}

}  // namespace

bool Check_Section_Tables_Finite(int s, bool bottom) {
    const double u = i_Units_Section == i_USCS ? 1000.0 : 1.0;
    const int n = MEI_Section_Num_Thrusts(s);
    for (int t = 1; t <= n; ++t) {
        int k = First_Point_Not_Finite(MEI_Moment, MEI_EI, MEI_Curvature, MEI_Num_Points(s, t), s, t, u);
        if (k == 0 && bottom)
            k = First_Point_Not_Finite(MEI_Moment_Bottom, MEI_EI_Bottom, MEI_Curvature_Bottom, MEI_Num_Points_Bottom(s, t),
                                       s, t, u);
        if (k > 0) return Refuse_Curves_Not_Finite(s, t, k);
    }
    return true;
}

}  // namespace zolva
