// Pile properties at a distance below the pile head, from the property
// points of the sections (with the tapered shapes of elastic sections
// rebuilt from their dimensions), and the assignment of nodes to sections.
// A depth within Depth_Tolerance of a property point is at that point, so
// that a node on a section boundary takes the upper section (its bottom
// values) however the depths of the node and of the boundary round, the same
// in both unit systems.
#include <cmath>

#include "common/model/measures.h"
#include "common/model/node_arrays.h"
#include "common/model/section_tables.h"
#include "common/pile_properties.h"

namespace zolva {

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double Match_Tolerance = 1e-6;

// Width, inertia, area and EI of property point p.
void take_point_values(int p) {
    rd_Pile_Width_at_X = Prop_Point_Diameter(p);
    rd_Pile_Inertia_at_X = Prop_Point_Inertia(p);
    rd_Pile_Area_at_X = Prop_Point_Area(p);
    rd_Pile_EI_at_X = Prop_Point_Modulus(p) * Prop_Point_Inertia(p);
}

struct Line {
    double slope = 0, intercept = 0;
    double at(double x) const { return slope * x + intercept; }
};

Line make_line(double x1, double x2, double y1, double y2) {
    Line l;
    Compute_Line_Coefficients(x1, x2, y1, y2, l.slope, l.intercept);
    return l;
}

bool near(double a, double b) { return std::fabs(a - b) <= Match_Tolerance; }

// Rebuilds width, area and inertia of an elastic section from its shape;
// shapes without a rule keep the interpolated values.
void apply_tapered_shape(int k, int p_top, int p_bot, double x) {
    const Pile_Section_Record& sec = Pile_Section(k);
    const double x1 = Prop_Point_Depth(p_top), x2 = Prop_Point_Depth(p_bot);
    const double E = sec.Sect_Elastic_Modulus;
    const double Wt = sec.Sect_Top_Width, Wb = sec.Sect_Bottom_Width;
    const double Tt = sec.Sect_Wall_Thickness, Tb = sec.Sect_Bottom_Wall_Thickness;
    const double At = sec.Sect_Top_Area, Ab = sec.Sect_Bottom_Area;
    const double It = sec.Sect_Top_Inertia, Ib = sec.Sect_Bottom_Inertia;

    Line ei = make_line(x1, x2, E * It, E * Ib);
    Line width = make_line(x1, x2, Wt, Wb);
    Line depth = make_line(x1, x2, Tt, Tb);

    double area = rd_Pile_Area_at_X, inertia = rd_Pile_Inertia_at_X, w = rd_Pile_Width_at_X;
    switch (sec.i_Elastic_Shape) {
        case 1: {  // rectangular: W width, T depth
            if (ei.slope == 0.0 && depth.slope == 0.0 && width.slope == 0.0) {
                w = Prop_Point_Diameter(p_top);
                area = Prop_Point_Area(p_top);
                inertia = Prop_Point_Inertia(p_top);
            } else if (near(At, Wt * Tt) && near(Ab, Wb * Tb) && near(It, Wt * Tt * Tt * Tt / 12.0) &&
                       near(Ib, Wb * Tb * Tb * Tb / 12.0)) {
                w = width.at(x);
                double t = depth.at(x);
                area = w * t;
                inertia = w * t * t * t / 12.0;
            } else {
                w = width.at(x);
                double ea_t = Wt > 0.0 ? At / Wt : 0.0, ea_b = Wb > 0.0 ? Ab / Wb : 0.0;
                double ei_t = Wt > 0.0 ? std::cbrt(12.0 * It / Wt) : 0.0;
                double ei_b = Wb > 0.0 ? std::cbrt(12.0 * Ib / Wb) : 0.0;
                double a_depth = make_line(x1, x2, ea_t, ea_b).at(x);
                double i_depth = make_line(x1, x2, ei_t, ei_b).at(x);
                area = w * a_depth;
                inertia = w * i_depth * i_depth * i_depth / 12.0;
            }
            break;
        }
        case 2: {  // solid circle: W diameter
            if (ei.slope == 0.0 && width.slope == 0.0) {
                w = width.intercept;
                area = Prop_Point_Area(p_top);
                inertia = Prop_Point_Inertia(p_top);
            } else if (near(At, Pi / 4.0 * Wt * Wt) && near(Ab, Pi / 4.0 * Wb * Wb) &&
                       near(It, Pi / 64.0 * std::pow(Wt, 4)) && near(Ib, Pi / 64.0 * std::pow(Wb, 4))) {
                w = width.at(x);
                area = Pi / 4.0 * w * w;
                inertia = Pi / 64.0 * std::pow(w, 4);
            } else {
                w = width.at(x);
                double a = make_line(x1, x2, std::sqrt(4.0 * At / Pi), std::sqrt(4.0 * Ab / Pi)).at(x);
                double b = make_line(x1, x2, std::pow(64.0 * It / Pi, 0.25), std::pow(64.0 * Ib / Pi, 0.25)).at(x);
                area = Pi / 4.0 * a * a;
                inertia = Pi / 64.0 * std::pow(b, 4);
            }
            break;
        }
        case 3: {  // circular pipe: W outside diameter, T wall thickness
            auto pipe_area = [](double d, double t) { return Pi / 4.0 * (d * d - (d - 2.0 * t) * (d - 2.0 * t)); };
            auto pipe_inertia = [](double d, double t) { return Pi / 64.0 * (std::pow(d, 4) - std::pow(d - 2.0 * t, 4)); };
            if (ei.slope == 0.0 && width.slope == 0.0 && depth.slope == 0.0) {
                w = width.intercept;
                area = Prop_Point_Area(p_top);
                inertia = Prop_Point_Inertia(p_top);
            } else if (near(At, pipe_area(Wt, Tt)) && near(Ab, pipe_area(Wb, Tb)) && near(It, pipe_inertia(Wt, Tt)) &&
                       near(Ib, pipe_inertia(Wb, Tb))) {
                w = width.at(x);
                double t = depth.at(x);
                area = pipe_area(w, t);
                inertia = pipe_inertia(w, t);
            } else {
                w = width.at(x);
                double rt = Wt > 0.0 ? Tt / Wt : 0.0, rb = Wb > 0.0 ? Tb / Wb : 0.0;
                // Equivalent outside diameters of the given area and inertia at
                // the given wall ratio; 0 where the ratio leaves no wall.
                auto eq_area_d = [](double A, double r) {
                    double f = 1.0 - (1.0 - 2.0 * r) * (1.0 - 2.0 * r);
                    return f > 0.0 ? std::sqrt((4.0 * A / Pi) / f) : 0.0;
                };
                auto eq_inertia_d = [](double I, double r) {
                    double f = 1.0 - std::pow(1.0 - 2.0 * r, 4);
                    return f > 0.0 ? std::pow((64.0 * I / Pi) / f, 0.25) : 0.0;
                };
                double r = make_line(x1, x2, rt, rb).at(x);
                double a = make_line(x1, x2, eq_area_d(At, rt), eq_area_d(Ab, rb)).at(x);
                double b = make_line(x1, x2, eq_inertia_d(It, rt), eq_inertia_d(Ib, rb)).at(x);
                area = Pi / 4.0 * (a * a - (a - 2.0 * r * a) * (a - 2.0 * r * a));
                inertia = Pi / 64.0 * (std::pow(b, 4) - std::pow(b - 2.0 * r * b, 4));
            }
            break;
        }
        case 4:  // H-pile, strong axis: no taper
            w = Wt;
            area = At;
            inertia = It;
            break;
        case 5:  // H-pile, weak axis: no taper
            w = Tt;
            area = At;
            inertia = It;
            break;
        case 6:  // embedded pole: the soil sees the drilled hole, EI comes from the pole
            w = sec.Sect_Diameter;
            rd_Pile_Depth2_at_X = Wt;
            if (ei.slope == 0.0 && width.slope == 0.0) {
                area = Prop_Point_Area(p_top);
                inertia = Prop_Point_Inertia(p_top);
            }
            break;
        default:
            return;  // the interpolated values stand
    }
    rd_Pile_Width_at_X = w;
    rd_Pile_Area_at_X = area;
    rd_Pile_Inertia_at_X = inertia;
    rd_Pile_EI_at_X = E * inertia;
}

}  // namespace

void Compute_Line_Coefficients(double& x1, double& x2, double& y1, double& y2, double& slope, double& intercept) {
    if (y1 == y2) {
        slope = 0.0;
        intercept = y1;
    } else {
        slope = (y2 - y1) / (x2 - x1);
        intercept = y2 - slope * x2;
    }
}

bool fn_Is_Tapered_Section(int& k) {
    if (k < 1 || k > Max_Sections) return false;
    int type = Pile_Section(k).i_Section_Type;
    return type == Type_Elastic || type == Type_Elastic_Plastic;
}

int fn_Section_at_Depth_X(double x) {
    int ns = i_Number_of_Sections;
    if (ns > Max_Sections) ns = Max_Sections;
    if (ns < 1) return 1;
    const double d = x - Depth_Tolerance();
    for (int s = 1; s <= ns; ++s)
        if (Prop_Point_Depth(2 * s) >= d) return s;
    return ns;
}

void Compute_Pile_Props_at_Depth_X(double& x) {
    int n = i_Num_Prop_Points;
    if (n > 40) n = 40;
    if (n < 1) {  // no sections: nothing to report
        rd_Pile_Width_at_X = rd_Pile_Inertia_at_X = rd_Pile_Area_at_X = rd_Pile_EI_at_X = 0.0;
        return;
    }
    if (n == 1) {
        take_point_values(1);
        return;
    }
    // Above the first point the pile is taken as at its first point, as it
    // is taken at its last point below the last one: no extrapolation.
    const double xe = x < Prop_Point_Depth(1) ? Prop_Point_Depth(1) : x;
    // The bottom point of the section at the depth: on it (or below the last
    // one) the depth takes its values, above it the values between the
    // section's two points.
    const int i = 2 * fn_Section_at_Depth_X(xe);
    if (xe >= Prop_Point_Depth(i) - Depth_Tolerance()) {
        take_point_values(i);
        return;
    }

    const double x1 = Prop_Point_Depth(i - 1), x2 = Prop_Point_Depth(i);
    const double f = (xe - x1) / (x2 - x1);
    auto lerp = [f](double a, double b) { return a + (b - a) * f; };
    rd_Pile_Width_at_X = lerp(Prop_Point_Diameter(i - 1), Prop_Point_Diameter(i));
    rd_Pile_Depth2_at_X = lerp(Prop_Point_Section_Depth(i - 1), Prop_Point_Section_Depth(i));
    rd_Pile_EI_at_X = lerp(Prop_Point_Modulus(i - 1) * Prop_Point_Inertia(i - 1),
                           Prop_Point_Modulus(i) * Prop_Point_Inertia(i));
    rd_Pile_Area_at_X = lerp(Prop_Point_Area(i - 1), Prop_Point_Area(i));
    rd_Pile_Inertia_at_X = lerp(Prop_Point_Inertia(i - 1), Prop_Point_Inertia(i));

    int k = i / 2;
    if (fn_Is_Tapered_Section(k)) apply_tapered_shape(k, i - 1, i, xe);
}

void Assign_Nodes_To_Sections(int& n) {
    if (n > 505) n = 505;
    int ns = i_Number_of_Sections;
    if (ns > Max_Sections) ns = Max_Sections;
    if (ns <= 1) {
        for (int j = 1; j <= 505; ++j) i_Section_of_Node(j) = 1;
        i_First_Node_of_Section(1) = 1;
        i_Last_Node_of_Section(1) = n;
        return;
    }
    i_Section_of_Node(1) = 1;
    for (int j = 2; j <= n; ++j) i_Section_of_Node(j) = fn_Section_at_Depth_X(X_Node(j));
    i_First_Node_of_Section(1) = 1;
    i_Last_Node_of_Section(ns) = n;
    for (int s = 2; s <= ns; ++s) {
        for (int j = 1; j <= n; ++j) {
            if (i_Section_of_Node(j) == s) {
                i_First_Node_of_Section(s) = j;
                break;
            }
        }
    }
    for (int s = 1; s <= ns - 1; ++s) {
        for (int j = 2; j <= n - 1; ++j) {
            if (i_Section_of_Node(j) == s && i_Section_of_Node(j + 1) != s) {
                i_Last_Node_of_Section(s) = j;
                break;
            }
        }
    }
}

}  // namespace zolva
