// Bending stiffness of the nodes from the moment-EI-curvature tables of their
// sections at the axial thrust of the case (an LRFD combination: the curves
// of its own thrust level), with the plastic-hinge flags and the averaging of
// the stiffness late in a case under tension.
#include <cmath>
#include <string_view>

#include "common/errors.h"
#include "common/model/load_tables.h"
#include "common/model/measures.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/node_ei_lookup.h"
#include "common/node_response.h"
#include "common/output.h"
#include "common/pile_properties.h"
#include "engine/nodal_ei.h"
#include "engine/running_analysis.h"
#include "section/thrust_list.h"

namespace zolva {

namespace {

// Section whose curves serve node i: the section at its depth, as
// Assign_Nodes_To_Sections places it.
int table_section_of_node(int i) { return fn_Section_at_Depth_X(X_Node(i)); }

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

// The plastic flag of node i read between the curves of section s at levels
// t and t + 1 with the weights of its stiffness, w on level t: a level of no
// weight flags nothing (an analysis at the thrust of level t is flagged by
// that level's curve alone); between two levels the node is plastic once its
// curvature reaches the yield curvature taken with the same weights, and
// each curve flags by its own yield point where only one of them has one.
// plastic1 and plastic2: the flags of the two curves.
bool plastic_between_levels(int i, int s, int t, double w, bool plastic1, bool plastic2) {
    if (w >= 1.0) return plastic1;
    if (w <= 0.0) return plastic2;
    const double c1 = fn_Yield_Curvature(s, t), c2 = fn_Yield_Curvature(s, t + 1);
    if (c1 > 0.0 && c2 > 0.0) return (plastic1 || plastic2) && Node_Curvature(i) >= w * c1 + (1.0 - w) * c2;
    return plastic1 || plastic2;
}

}  // namespace

void Save_Previous_EI() {
    for (int i = 1; i <= Num_Nodes; ++i) EI_Node_Prev(i) = EI_Node(i);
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
            Stop_Section_Level_Without_Curve(s, "thrust level ", t, fn_Running_Analysis_Name());
            return;
        }
        if (own_level_alone) own_curve(s) = t;
    }
    const double scale = Table_EI_Scale();
    // The thrust level of each section at the thrust p, found once for all
    // of its nodes (-1 while not yet found).
    FArray<int, 1, Max_Sections> level_at_p;
    level_at_p.fill(-1);
    const auto thrust_level = [&](int s) {
        int& level = level_at_p(s);
        if (level < 0) level = section_thrust_level(s, p);
        return level;
    };
    for (int i = 1; i <= Num_Nodes; ++i) {
        int s = table_section_of_node(i);
        int type = Pile_Section(s).i_Section_Type;
        if (type == Type_Elastic) continue;
        const bool own_level = own_curve(s) >= 1;
        int ts = own_level ? own_curve(s) : thrust_level(s);
        if (ts == 0 && type != Type_Elastic_Plastic) continue;  // a section without curves keeps its EI
        int nt = MEI_Section_Num_Thrusts(s);
        b_Plastic_Node(i) = false;
        Compute_Node_Response(i);
        if (iunits == i_USCS) Moment_Node(i) /= 1000.0;
        double Mn = std::fabs(Moment_Node(i));
        double M1 = (ts >= 1 && MEI_Num_Points(s, ts) >= 1) ? MEI_Moment(s, ts, 1) : 0.0;
        if (type == Type_Elastic_Plastic) {
            double Mp = Mp_Node(i) / (iunits == i_USCS ? 1000.0 : 1.0);
            // The node's elastic stiffness: the node response has just read
            // the pile's properties at the node's depth.
            double ei = rd_Pile_EI_at_X;
            if (Mp > (M1 > Mn ? M1 : Mn)) {
                EI_Node(i) = ei;
                EI_Elastic_Node(i) = ei;
            } else {
                b_Plastic_Node(i) = true;
                double phi = Node_Curvature(i);
                EI_Node(i) = phi != 0.0 ? std::fabs(Mp / phi) * scale : ei;
            }
        } else {
            double ei1 = fn_EI_at_Node(i, s, ts);
            EI_Node(i) = ei1;
            if (!own_level && ts < nt && p > MEI_Section_Thrust(s, 1)) {
                const double first1 = EI_Elastic_Node(i);
                const bool plastic1 = b_Plastic_Node(i);
                b_Plastic_Node(i) = false;
                int t2 = ts + 1;
                double ei2 = fn_EI_at_Node(i, s, t2);
                const bool plastic2 = b_Plastic_Node(i);
                double span = MEI_Section_Thrust(s, t2) - MEI_Section_Thrust(s, ts);
                if (span > 0.0) {
                    // The node's initial stiffness too is the one at the
                    // thrust, not the one of the level above it: the pile
                    // answers the same whichever other thrusts the run holds.
                    const double w = (MEI_Section_Thrust(s, t2) - p) / span;
                    EI_Node(i) = ei2 - (ei2 - ei1) * w;
                    EI_Elastic_Node(i) = EI_Elastic_Node(i) - (EI_Elastic_Node(i) - first1) * w;
                    // So is its plastic flag: read with the same weights.
                    b_Plastic_Node(i) = plastic_between_levels(i, s, ts, w, plastic1, plastic2);
                } else {
                    b_Plastic_Node(i) = plastic1;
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
