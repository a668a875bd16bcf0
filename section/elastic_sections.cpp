// Curves of elastic (type 11) and elastic-plastic (type 12) sections, built
// in closed form from the section record: one curve of 150 points per axial
// thrust, the same for every thrust because the stiffness does not depend on
// it. Shapes with properties given at the top and the bottom also get bottom
// curves, which only the plot file receives. The elastic-plastic routine also
// gives every node of the section its plastic moment and shear capacity.
#include <cmath>

#include "common/errors.h"
#include "common/model/load_tables.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/output.h"
#include "section/elastic_sections.h"
#include "section/finite_tables.h"
#include "section/section_work.h"

namespace zolva {

namespace {

// Moments of smaller magnitude than this are stored as zero.
constexpr double Moment_Flush_Limit = 9.9999e-99;
constexpr int Elastic_Points = 150;
constexpr int Elastic_Branch_Points = 100;

// Elastic shape codes of types 11 and 12.
[[maybe_unused]] constexpr int Shape_Rectangular = 1, Shape_Circular = 2, Shape_Circular_Pipe = 3, Shape_H_Strong = 4,
              Shape_H_Weak = 5, Shape_Embedded_Pole = 6, Shape_AISC_Strong = 7, Shape_AISC_Weak = 8,
              Shape_General = 9;

double Flushed(double m) { return std::fabs(m) < Moment_Flush_Limit ? 0.0 : m; }

// Shapes whose properties are given at the top and the bottom get bottom curves.
bool Has_Bottom_Curves(int shape) {
    return shape == Shape_Rectangular || shape == Shape_Circular || shape == Shape_Circular_Pipe ||
           shape == Shape_Embedded_Pole || shape == Shape_General;
}

bool US_Section_Units() { return i_Units_Section == i_USCS; }

// Number of curves: one per thrust of the run's list (in LRFD runs the
// combinations' thrusts and those of the analyses after them).
int Elastic_Curve_Count() { return i_Num_MEI_Thrusts; }
const FArray<double, 1, Max_Thrusts>& Elastic_Curve_Thrusts() { return MEI_Thrust_List; }

// A thrust count past the tables would write beyond them.
bool Check_Curve_Count(int s, int n) {
    if (n <= Max_Thrusts) return true;
    Error_Line problem, value, solution;
    problem.Add("Problem:  Section no. ").Add_Int(s).Add(" is to get more bending-stiffness curves than the tables hold.");
    value.Add("          Number of axial thrust values = ").Add_Int(n).Add(" (at most ").Add_Int(Max_Thrusts).Add(").");
    solution.Add("          different axial thrusts to ").Add_Int(Max_Thrusts).Add(" or fewer.");
    Write_Error_Text({"", "", "**** Runtime Error No. 82 ****", "", problem.View(), value.View(),
                      "Solution: Reduce the number of axial thrust values or of LRFD combinations with",
                      solution.View(), ""},
                     true, true);
    Stop_Runtime_Error(82);
    return false;
}

// Input error 77: a stiffness or dimension of an elastic section that the curves
// or capacities divide by, or that would make a pile without stiffness.
bool Refuse_Nonpositive_Property(int s, bool plastic, std::string_view quantity, double value) {
    Error_Line problem, given;
    problem.Add("Problem:  The ").Add(quantity).Add(plastic ? " of elastic-plastic section no. " : " of elastic section no. ")
        .Add_Int(s).Add(" is zero or less.");
    given.Add("          Input value = ").Add_Real(value);
    Write_Error_Text({"", "**** Input Data Error No. 77 ****", "", problem.View(), given.View(), "",
                      "Solution: Enter an elastic modulus, moments of inertia and section dimensions", 
                      "          greater than zero for the section.", ""},
                     true, true);
    Stop_Input_Error(77);
    return false;
}

// Input error 7: a plastic moment of zero or less leaves no elastic branch.
bool Refuse_Plastic_Moment(int s, std::string_view where, double value) {
    Error_Line problem, given;
    problem.Add("Problem:  The plastic moment capacity at the ").Add(where).Add(" of elastic-plastic section no. ")
        .Add_Int(s).Add(" is zero or less.");
    given.Add("          Input value = ").Add_Real(value);
    Write_Error_Text({"", "**** Input Data Error No. 7 ****", "", problem.View(), given.View(), "",
                      "Solution: Enter a plastic moment capacity greater than zero for the section.", ""},
                     true, true);
    Stop_Input_Error(7);
    return false;
}

// The properties every elastic curve is built from must be positive.
bool Check_Stiffness_Properties(int s, bool plastic) {
    const Pile_Section_Record& sec = Pile_Section(s);
    if (!(sec.Sect_Elastic_Modulus > 0.0))
        return Refuse_Nonpositive_Property(s, plastic, "elastic modulus", sec.Sect_Elastic_Modulus);
    if (!(sec.Sect_Top_Inertia > 0.0))
        return Refuse_Nonpositive_Property(s, plastic, "moment of inertia at the top", sec.Sect_Top_Inertia);
    if (Has_Bottom_Curves(sec.i_Elastic_Shape) && !(sec.Sect_Bottom_Inertia > 0.0))
        return Refuse_Nonpositive_Property(s, plastic, "moment of inertia at the bottom", sec.Sect_Bottom_Inertia);
    return true;
}

// Along a section whose width, depth or diameter changes, that dimension must
// stay positive: a pile of no width or depth has no stiffness to taper.
bool Check_Tapered_Dimensions(int s) {
    const Pile_Section_Record& sec = Pile_Section(s);
    const int shape = sec.i_Elastic_Shape;
    const bool width_changes = sec.Sect_Bottom_Width != sec.Sect_Top_Width;
    const bool depth_changes = sec.Sect_Bottom_Wall_Thickness != sec.Sect_Wall_Thickness;
    if (shape == Shape_Rectangular && (width_changes || depth_changes)) {
        if (!(sec.Sect_Top_Width > 0.0)) return Refuse_Nonpositive_Property(s, true, "width at the top", sec.Sect_Top_Width);
        if (!(sec.Sect_Bottom_Width > 0.0))
            return Refuse_Nonpositive_Property(s, true, "width at the bottom", sec.Sect_Bottom_Width);
        if (!(sec.Sect_Wall_Thickness > 0.0))
            return Refuse_Nonpositive_Property(s, true, "section depth at the top", sec.Sect_Wall_Thickness);
        if (!(sec.Sect_Bottom_Wall_Thickness > 0.0))
            return Refuse_Nonpositive_Property(s, true, "section depth at the bottom", sec.Sect_Bottom_Wall_Thickness);
    }
    const bool round = shape == Shape_Circular || shape == Shape_Embedded_Pole || shape == Shape_Circular_Pipe;
    if (round && (width_changes || (shape == Shape_Circular_Pipe && depth_changes))) {
        if (!(sec.Sect_Top_Width > 0.0))
            return Refuse_Nonpositive_Property(s, true, "diameter at the top", sec.Sect_Top_Width);
        if (!(sec.Sect_Bottom_Width > 0.0))
            return Refuse_Nonpositive_Property(s, true, "diameter at the bottom", sec.Sect_Bottom_Width);
    }
    return true;
}

// "label" I0 ", AxLd#=" I0 tag I0 as the label of a point record.
void Write_Point_Record(double m, double ei, double phi, std::string_view label, int s, int t,
                        std::string_view point_tag, int k) {
    Out_ES(Plot_Stream, m, 15, 7);
    Out_ES(Plot_Stream, ei, 15, 7);
    Out_ES(Plot_Stream, phi, 15, 7);
    Error_Line text;
    text.Add(label).Add_Int(s).Add(", AxLd#=").Add_Int(t).Add(point_tag).Add_Int(k);
    Write_Plot_Label(text.View());
}

void Write_Capacity_Record(int n_points, double thrust, double capacity, std::string_view label) {
    Out_I(Plot_Stream, n_points, 5);
    Out_X(Plot_Stream, 10);
    Out_ES(Plot_Stream, thrust, 15, 7);
    Out_ES(Plot_Stream, capacity, 15, 7);
    Write_Plot_Label(label);
}

// Plot-record labels of one routine, US customary and SI.
struct Curve_Labels {
    const char* count;                    // Line 3e / 3f
    const char* top_capacity[2];          // Line 4e / 4f
    const char* top_point[2];             // Line 5e / 5f
    const char* bottom_capacity[2];       // Line 4eb / 4fb
    const char* bottom_point[2];          // Line 5eb / 5fb
    const char* point_tag;                // ", CurvPnt#=" or ", Pnt#="
};

const Curve_Labels Elastic_Labels = {
    "Line 3e : Number of axial thrusts for elastic section",
    {"Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile at top of section",
     "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI pile at top of section"},
    {"Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=",
     "Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#="},
    {"Line 4eb : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for linear EI pile at bottom of section",
     "Line 4eb : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kN) , Nom. Moment Cap. (kN-m) for linear EI pile at bottom of section"},
    {"Line 5eb : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=",
     "Line 5e : Elastic Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#="},
    ", CurvPnt#=",
};

const Curve_Labels Elastic_Plastic_Labels = {
    "Line 3f : Number of axial thrusts for elastic-plastic section",
    {"Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) at top of section",
     "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) at top of section"},
    {"Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=",
     "Line 5f : Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#="},
    {"Line 4fb : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kip) at bottom of section",
     "Line 4fb : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) at bottom of section"},
    {"Line 5fb : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for Sect#=",
     "Line 5fb: Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#="},
    ", Pnt#=",
};

// Closing part of both routines: counts, capacities (stored in in-lbs in US
// customary runs), no yield point, the section's thrusts, and the plot records.
// False (with runtime error 98, before any record) when the curves hold a
// value that is not finite.
bool Finish_Curves(int s, int n, bool bottom, const Curve_Labels& labels) {
    const double u = US_Section_Units() ? 1000.0 : 1.0;
    const int unit = US_Section_Units() ? 0 : 1;
    for (int t = 1; t <= n; ++t) {
        MEI_Num_Points(s, t) = Elastic_Points;
        MEI_Nominal_Moment_Capacity(s, t) = MEI_Moment(s, t, Elastic_Points);
        // These curves carry no yield point: the solver treats elastic-plastic
        // nodes against Mp_Node, and a flag left by an earlier section would
        // mark nodes plastic far below yield.
        MEI_Has_Yield_Point(s, t) = 0;
        MEI_Yield_Point(s, t) = 0;
        if (bottom) {
            MEI_Num_Points_Bottom(s, t) = Elastic_Points;
            MEI_Nominal_Moment_Capacity_Bottom(s, t) = MEI_Moment_Bottom(s, t, Elastic_Points);
        }
    }
    Store_Section_Thrusts(s, Elastic_Curve_Thrusts(), n);
    if (!Check_Section_Tables_Finite(s, bottom)) return false;

    Out_I(Plot_Stream, i_Num_MEI_Thrusts, 5);
    Write_Plot_Label(labels.count);
    for (int t = 1; t <= n; ++t) {
        MEI_Nominal_Moment_Capacity(s, t) *= u;
        Write_Capacity_Record(MEI_Num_Points(s, t), MEI_Section_Thrust(s, t), MEI_Nominal_Moment_Capacity(s, t) / u,
                              labels.top_capacity[unit]);
        for (int k = 1; k <= Elastic_Points; ++k)
            Write_Point_Record(MEI_Moment(s, t, k), MEI_EI(s, t, k), MEI_Curvature(s, t, k), labels.top_point[unit], s, t,
                               labels.point_tag, k);
        if (!bottom) continue;
        MEI_Nominal_Moment_Capacity_Bottom(s, t) *= u;
        Write_Capacity_Record(MEI_Num_Points_Bottom(s, t), MEI_Section_Thrust(s, t),
                              MEI_Nominal_Moment_Capacity_Bottom(s, t) / u, labels.bottom_capacity[unit]);
        for (int k = 1; k <= Elastic_Points; ++k)
            Write_Point_Record(MEI_Moment_Bottom(s, t, k), MEI_EI_Bottom(s, t, k), MEI_Curvature_Bottom(s, t, k),
                               labels.bottom_point[unit], s, t, labels.point_tag, k);
    }
    return true;
}

// Elastic curve of stiffness ei (section units times u): curvature 10 k.
void Build_Elastic_Curve(MEI_Table& phi, MEI_Table& ei_table, MEI_Table& m, int s, int t, double ei, double u) {
    for (int k = 1; k <= Elastic_Points; ++k) {
        const double curvature = 10.0 * k;
        phi(s, t, k) = curvature;
        ei_table(s, t, k) = ei / u;
        m(s, t, k) = Flushed(curvature * ei) / u;
    }
}

// Elastic branch up to the plastic moment mp at point 100, then a plastic
// branch out to 11 times the yield curvature with the moment rising by
// 2e-8 mp per point.
void Build_Elastic_Plastic_Curve(MEI_Table& phi, MEI_Table& ei_table, MEI_Table& m, int s, int t, double ei, double mp,
                                 double u) {
    const double dphi = mp / ei / Elastic_Branch_Points;
    for (int k = 1; k <= Elastic_Branch_Points; ++k) {
        const double curvature = k * dphi;
        phi(s, t, k) = curvature;
        ei_table(s, t, k) = ei / u;
        m(s, t, k) = Flushed(curvature * ei) / u;
    }
    for (int j = 1; j <= Elastic_Points - Elastic_Branch_Points; ++j) {
        const int k = Elastic_Branch_Points + j;
        const double curvature = Elastic_Branch_Points * dphi + 20.0 * j * dphi;
        const double moment = Flushed((1.0 + 2.0e-8 * j) * mp);
        phi(s, t, k) = curvature;
        m(s, t, k) = moment / u;
        ei_table(s, t, k) = moment / curvature / u;
    }
}

// Value of a section property at distance x, on the straight line from its
// top value to its bottom value.
double Along_Section(double q_top, double q_bot, double x, double bottom_x, double length) {
    return q_bot - (q_bot - q_top) * (bottom_x - x) / length;
}

// Plastic moment and shear capacity of every node of the section: the plastic
// moment on the straight line between the values the input gives at the top
// and at the bottom of the section (the H shapes have one value for the whole
// section), the shear capacity likewise along a tapered section.
void Compute_Node_Capacities(int s) {
    const Pile_Section_Record& sec = Pile_Section(s);
    const int first = i_First_Node_of_Section(s);
    const int last = i_Last_Node_of_Section(s);
    if (first < 1 || last < first || last > Max_Nodes) return;  // no node layout (bending properties only)

    double bottom_x = 0.0;
    for (int k = 1; k <= s; ++k) bottom_x += Pile_Section(k).Sect_Length;
    const double length = sec.Sect_Length;
    const double top_x = bottom_x - length;
    // Node distances and section bounds come from different sums: a node that
    // rounding puts a hair past the bottom still belongs to the section.
    const double tolerance = 1.0e-9 * (std::fabs(bottom_x) > 1.0 ? std::fabs(bottom_x) : 1.0);

    const int shape = sec.i_Elastic_Shape;
    const bool one_capacity = shape == Shape_H_Strong || shape == Shape_H_Weak;
    const double mp_top = sec.Sect_Top_Plastic_Moment;
    const double mp_bot = one_capacity ? mp_top : sec.Sect_Bottom_Plastic_Moment;
    const double v_top = sec.Sect_Top_Shear_Capacity, v_bot = sec.Sect_Bottom_Shear_Capacity;

    for (int i = first; i <= last; ++i) {
        if (i == 1) {
            Mp_Node(1) = mp_top;
            Vcap_Node(1) = v_top;
            continue;
        }
        const double x = X_Node(i);
        if (!(x > top_x + tolerance && x <= bottom_x + tolerance)) continue;
        Mp_Node(i) = Along_Section(mp_top, mp_bot, x, bottom_x, length);
        Vcap_Node(i) = sec.b_Tapered ? Along_Section(v_top, v_bot, x, bottom_x, length) : v_top;
    }
}

}  // namespace

void Compute_Elastic_Section_MEI(int& section) {
    const int s = section;
    const Pile_Section_Record& sec = Pile_Section(s);
    const int n = Elastic_Curve_Count();
    if (!Check_Curve_Count(s, n)) return;
    if (!Check_Stiffness_Properties(s, false)) return;

    const double u = US_Section_Units() ? 1000.0 : 1.0;
    const bool bottom = Has_Bottom_Curves(sec.i_Elastic_Shape);
    const double ei_top = sec.Sect_Elastic_Modulus * sec.Sect_Top_Inertia;
    const double ei_bot = sec.Sect_Elastic_Modulus * sec.Sect_Bottom_Inertia;
    for (int t = 1; t <= n; ++t) {
        Build_Elastic_Curve(MEI_Curvature, MEI_EI, MEI_Moment, s, t, ei_top, u);
        if (bottom) Build_Elastic_Curve(MEI_Curvature_Bottom, MEI_EI_Bottom, MEI_Moment_Bottom, s, t, ei_bot, u);
    }
    if (!Finish_Curves(s, n, bottom, Elastic_Labels)) return;

    Out_Line(Report_Stream, "Moment-curvature properties were derived from elastic section properties");
    Out_End(Report_Stream);
    Out_End(Report_Stream);
}

void Compute_Elastic_Plastic_Section_MEI(int& section) {
    const int s = section;
    const Pile_Section_Record& sec = Pile_Section(s);
    const int n = Elastic_Curve_Count();
    if (!Check_Curve_Count(s, n)) return;
    if (!Check_Stiffness_Properties(s, true)) return;
    const bool bottom = Has_Bottom_Curves(sec.i_Elastic_Shape);
    if (!(sec.Sect_Top_Plastic_Moment > 0.0)) {
        Refuse_Plastic_Moment(s, "top", sec.Sect_Top_Plastic_Moment);
        return;
    }
    if (bottom && !(sec.Sect_Bottom_Plastic_Moment > 0.0)) {
        Refuse_Plastic_Moment(s, "bottom", sec.Sect_Bottom_Plastic_Moment);
        return;
    }
    if (!Check_Tapered_Dimensions(s)) return;

    Out_A(Message_Stream, "Start of computing elastic-plastic stiffness and moment capacity of Section ");
    Out_I(Message_Stream, s, 0);
    Out_End(Message_Stream);

    Compute_Node_Capacities(s);

    const double u = US_Section_Units() ? 1000.0 : 1.0;
    const double ei_top = sec.Sect_Elastic_Modulus * sec.Sect_Top_Inertia;
    const double ei_bot = sec.Sect_Elastic_Modulus * sec.Sect_Bottom_Inertia;
    for (int t = 1; t <= n; ++t) {
        Build_Elastic_Plastic_Curve(MEI_Curvature, MEI_EI, MEI_Moment, s, t, ei_top, sec.Sect_Top_Plastic_Moment, u);
        if (bottom)
            Build_Elastic_Plastic_Curve(MEI_Curvature_Bottom, MEI_EI_Bottom, MEI_Moment_Bottom, s, t, ei_bot,
                                        sec.Sect_Bottom_Plastic_Moment, u);
    }
    if (!Finish_Curves(s, n, bottom, Elastic_Plastic_Labels)) return;

    Out_Line(Report_Stream, "Moment-curvature properties were derived from elastic-plastic section properties");
    Out_End(Report_Stream);
    Out_End(Report_Stream);

    Out_A(Message_Stream, "Completed computing elastic-plastic stiffness of Section ");
    Out_I(Message_Stream, s, 0);
    Out_End(Message_Stream);
}

}  // namespace zolva
