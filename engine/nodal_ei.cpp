// Bending stiffness of the nodes from the moment-EI-curvature tables of their
// sections at the axial thrust of the case (an LRFD combination: the curves
// of its own thrust level), with the plastic-hinge flags and the averaging of
// the stiffness late in a case under tension.
#include <cmath>
#include <string_view>

#include "engine/errors.h"
#include "engine/model/load_tables.h"
#include "engine/model/measures.h"
#include "engine/model/node_arrays.h"
#include "engine/model/run_state.h"
#include "engine/model/section_tables.h"
#include "engine/output.h"
#include "engine/subsystems.h"
#include "section/thrust_list.h"

namespace zolva {

namespace {

// Factor from the tables' units to the solver's (kips to pounds in US customary runs).
double table_scale() { return iunits == i_USCS ? 1000.0 : 1.0; }

// Curvature of node i from the deflections; 0 at the tip.
double node_curvature(int i) {
    const int N = Num_Nodes;
    const double h2 = rd_Increment_Length * rd_Increment_Length;
    if (i >= N) return 0.0;
    double below = Y_Node(i + 1);
    double above = i == 1 ? rd_Y_Node_0 : Y_Node(i - 1);
    return std::fabs(below - 2.0 * Y_Node(i) + above) / h2;
}

// Section whose curves serve node i: the section at its depth, as
// Assign_Nodes_To_Sections places it.
int table_section_of_node(int i) { return fn_Section_at_Depth_X(X_Node(i)); }

double elastic_EI_at_node(int i) {
    double x = X_Node(i);
    Compute_Pile_Props_at_Depth_X(x);
    return rd_Pile_EI_at_X;
}

// Opens, extends or adds to the plastic zones with plastic node i.
void track_hinge(int i) {
    b_Plastic_Node(i) = true;
    if (!b_Hinge1_Found) {
        b_Hinge1_Found = true;
        i_Hinge1_Node = i;
        i_Hinge1_Last_Node = i;
    } else if (i <= i_Hinge1_Last_Node + 1) {
        i_Hinge1_Last_Node = i;
    } else {
        b_Hinge2_Found = true;
        i_Hinge2_Node = i;
    }
}

// The thrust level of an analysis that a section holds no curve for: the
// list and the curves disagree, which no input can cause.
void Stop_Thrust_Level_Without_Curve(int s, int t) {
    char line[120] = "Internal error: section ";
    int len = 24 + Format_I(line + 24, s, 0);
    for (char ch : std::string_view(" holds no curve for thrust level ")) line[len++] = ch;
    len += Format_I(line + len, t, 0);
    for (char ch : std::string_view(" of the analysis.")) line[len++] = ch;
    Write_Error_Text({"", std::string_view(line, std::size_t(len)), ""}, true, true);
    i_Error_Code = 99;
}

}  // namespace

void Save_Previous_EI() {
    for (int i = 1; i <= Num_Nodes; ++i) EI_Node_Prev(i) = EI_Node(i);
}

double fn_EI_at_Node(int& i, int& s, int& t) {
    const double scale = table_scale();
    int last = (s >= 1 && s <= Max_Sections && t >= 1 && t <= Max_Thrusts) ? MEI_Num_Points(s, t) : 0;
    if (last > Max_MEI_Points) last = Max_MEI_Points;
    if (last < 1) {  // no curve for this section and thrust: the node stays elastic
        double ei = elastic_EI_at_node(i);
        EI_Elastic_Node(i) = ei;
        return ei;
    }
    const double E1 = MEI_EI(s, t, 1) * scale;
    EI_Elastic_Node(i) = E1;
    if (std::fabs(Moment_Node(i)) <= MEI_Moment(s, t, 1)) return E1;
    double phi = node_curvature(i);
    if (phi <= MEI_Curvature(s, t, 1)) return E1;
    if (MEI_Has_Yield_Point(s, t) > 0) {
        int yp = MEI_Yield_Point(s, t);
        if (yp >= 1 && yp <= last && phi >= MEI_Curvature(s, t, yp)) b_Plastic_Node(i) = true;
    }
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

// Thrust level of section s for the axial thrust p: 0 when the section has
// no curves; 1 at or below its first thrust; else the last level at or below p.
// Every section's curves are read against the thrusts they were built for.
static int section_thrust_level(int s, double p) {
    int n = MEI_Section_Num_Thrusts(s);
    if (n > Max_Thrusts) n = Max_Thrusts;
    if (n < 1) return 0;
    if (p <= MEI_Section_Thrust(s, 1)) return 1;
    int level = 1;
    for (int t = 1; t <= n; ++t)
        if (MEI_Section_Thrust(s, t) <= p) level = t;
    return level;
}


bool Section_Tables_Built() {
    int n = i_Number_of_Sections;
    if (n > Max_Sections) n = Max_Sections;
    for (int s = 1; s <= n; ++s)
        if (MEI_Section_Num_Thrusts(s) > 0) return true;
    return false;
}

void Update_Nodal_EI(int& t, double& p) {
    b_Hinge1_Found = false;
    b_Hinge2_Found = false;
    // Without curves, or with elastic sections only, there is nothing to
    // read: the stiffness stays.
    if (t < 1 || !Section_Tables_Built()) return;
    const int sections = i_Number_of_Sections < Max_Sections ? i_Number_of_Sections : Max_Sections;
    bool any_inelastic = sections < 1;  // no sections: every node reads section 1
    for (int s = 1; s <= sections; ++s)
        if (Pile_Section(s).i_Section_Type != Type_Elastic) any_inelastic = true;
    if (!any_inelastic) return;
    // The curve each section's nodes read alone: an LRFD combination reads
    // the curves of its own level t, whatever the axial load it carries.
    // Every other analysis finds its own level among the section's thrusts,
    // which hold it; sections given by input curves keep their own thrusts.
    const bool own_level_alone = fn_Is_LRFD_Combination_Level(t);
    FArray<int, 1, Max_Sections> own_curve;
    own_curve.fill(0);
    for (int s = 1; s <= (sections < 1 ? 1 : sections); ++s) {  // no sections: the nodes read section 1
        if (Pile_Section(s).i_Section_Type == Type_Input_MEI || Pile_Section(s).i_Section_Type == Type_Elastic) continue;
        const int n = MEI_Section_Num_Thrusts(s);
        if (n < 1) continue;  // a section without curves keeps its stiffness
        // The level of the analysis is one of the thrusts this section's
        // curves were built for; a level beyond them would read the curve
        // of another thrust.
        if (t > n) {
            Stop_Thrust_Level_Without_Curve(s, t);
            return;
        }
        if (own_level_alone) own_curve(s) = t;
    }
    const double scale = table_scale();
    for (int i = 1; i <= Num_Nodes; ++i) {
        int s = table_section_of_node(i);
        int type = Pile_Section(s).i_Section_Type;
        if (type == Type_Elastic) continue;
        const bool own_level = own_curve(s) >= 1;
        int ts = own_level ? own_curve(s) : section_thrust_level(s, p);
        if (ts == 0 && type != Type_Elastic_Plastic) continue;  // a section without curves keeps its EI
        int nt = MEI_Section_Num_Thrusts(s);
        b_Plastic_Node(i) = false;
        Compute_Node_Response(i);
        if (iunits == i_USCS) Moment_Node(i) /= 1000.0;
        double Mn = std::fabs(Moment_Node(i));
        double M1 = (ts >= 1 && MEI_Num_Points(s, ts) >= 1) ? MEI_Moment(s, ts, 1) : 0.0;
        if (type == Type_Elastic_Plastic) {
            double Mp = Mp_Node(i) / (iunits == i_USCS ? 1000.0 : 1.0);
            double ei = elastic_EI_at_node(i);
            if (Mp > (M1 > Mn ? M1 : Mn)) {
                EI_Node(i) = ei;
                EI_Elastic_Node(i) = ei;
            } else {
                b_Plastic_Node(i) = true;
                double phi = node_curvature(i);
                EI_Node(i) = phi != 0.0 ? std::fabs(Mp / phi) * scale : ei;
            }
        } else {
            double ei1 = fn_EI_at_Node(i, s, ts);
            EI_Node(i) = ei1;
            if (!own_level && ts < nt && p > MEI_Section_Thrust(s, 1)) {
                const double first1 = EI_Elastic_Node(i);
                int t2 = ts + 1;
                double ei2 = fn_EI_at_Node(i, s, t2);
                double span = MEI_Section_Thrust(s, t2) - MEI_Section_Thrust(s, ts);
                if (span > 0.0) {
                    // The node's initial stiffness too is the one at the
                    // thrust, not the one of the level above it: the pile
                    // answers the same whichever other thrusts the run holds.
                    const double w = (MEI_Section_Thrust(s, t2) - p) / span;
                    EI_Node(i) = ei2 - (ei2 - ei1) * w;
                    EI_Elastic_Node(i) = EI_Elastic_Node(i) - (EI_Elastic_Node(i) - first1) * w;
                }
            }
        }
        if (b_Plastic_Node(i)) track_hinge(i);
    }
}

void Relax_EI_Iteration(int& k, int& countdown, double& p) {
    if (!(p < 0.0 && k > 100)) return;
    if (countdown == 0) {
        for (int i = 1; i <= Num_Nodes; ++i) EI_Node(i) = (EI_Node(i) + EI_Node_Prev(i)) / 2.0;
        countdown = 2 * i_EI_Relax_Hold + 1;
    } else {
        --countdown;
    }
}

}  // namespace zolva
