// Bending stiffness of a node read from the moment-EI-curvature table of a
// section at one thrust level, at the node's moment and curvature.
#include "common/node_ei_lookup.h"

#include <cmath>

#include "common/model/node_arrays.h"
#include "common/model/section_tables.h"

namespace zolva {

double fn_Yield_Curvature(int s, int t) {
    if (s < 1 || s > Max_Sections || t < 1 || t > Max_Thrusts || MEI_Has_Yield_Point(s, t) <= 0) return 0.0;
    int last = MEI_Num_Points(s, t);
    if (last > Max_MEI_Points) last = Max_MEI_Points;
    const int yp = MEI_Yield_Point(s, t);
    return yp >= 1 && yp <= last ? MEI_Curvature(s, t, yp) : 0.0;
}

double fn_EI_at_Node(int& i, int& s, int& t) {
    const double scale = Table_EI_Scale();
    int last = (s >= 1 && s <= Max_Sections && t >= 1 && t <= Max_Thrusts) ? MEI_Num_Points(s, t) : 0;
    if (last > Max_MEI_Points) last = Max_MEI_Points;
    if (last < 1) {  // no curve for this section and thrust: the node stays elastic
        double ei = Elastic_EI_At_Node(i);
        EI_Elastic_Node(i) = ei;
        return ei;
    }
    const double E1 = MEI_EI(s, t, 1) * scale;
    EI_Elastic_Node(i) = E1;
    if (std::fabs(Moment_Node(i)) <= MEI_Moment(s, t, 1)) return E1;
    double phi = Node_Curvature(i);
    if (phi <= MEI_Curvature(s, t, 1)) return E1;
    const double yield = fn_Yield_Curvature(s, t);
    if (yield > 0.0 && phi >= yield) b_Plastic_Node(i) = true;
    if (phi >= MEI_Curvature(s, t, last)) return MEI_Moment(s, t, last) / phi * scale;
    for (int p = 1; p < last; ++p) {
        double c1 = MEI_Curvature(s, t, p), c2 = MEI_Curvature(s, t, p + 1);
        if (c1 < phi && phi <= c2) {
            double m1 = MEI_Moment(s, t, p), m2 = MEI_Moment(s, t, p + 1);
            double m = (m1 == m2) ? m1 : m1 + (m2 - m1) * (phi - c1) / (c2 - c1);
            return m / phi * scale;
        }
    }
    return MEI_Moment(s, t, last) / phi * scale;
}

}  // namespace zolva
