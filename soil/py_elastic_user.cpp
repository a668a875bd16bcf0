// Two p-y models without a curve law of their own: the elastic subgrade
// (p = kh b y, kh varying linearly over the layer) and the user-input curves
// (p read off the layer's top and bottom curves at the same deflection and
// interpolated by depth between them).

#include <cmath>

#include "common/errors.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/soil_tables.h"
#include "common/model/unit_labels.h"
#include "common/output.h"
#include "common/pile_properties.h"
#include "common/report_helpers.h"
#include "soil/soil.h"
#include "soil/soil_internal.h"

namespace zolva {

namespace {

// Deflection below which the user model takes its small-deflection modulus.
constexpr double User_Small_Deflection = 1e-14;
// Printed grid of the user curves, in multiples of the pile width.
constexpr double User_Grid[17] = {0,      0.0002, 0.00125, 0.0025,  0.00375, 0.005, 0.00625, 0.0075, 0.00875,
                                  0.01,   0.01125, 0.0125, 0.01375, 0.015,   0.04,  0.075,   0.1};
// Printed grid step of the elastic subgrade, in multiples of the pile width.
constexpr double Subgrade_Grid_Step = 0.0125;

// Depth, pile width and multipliers of point i of the layer being processed.
struct Point_Setup {
    double depth = 0;   // vertical depth below the pile head
    double along = 0;   // distance along the pile
    double b = 0;       // pile width
    double pm = 1, ym = 1;
};

// Depth, pile width and multipliers of point i; false when a lookup failed.
bool Set_Up_Point(int i, Point_Setup& pt) {
    pt.depth = (ib_PrintPYCurves == 1) ? XPYOutputDepth(i) : Depth_Node(i);
    pt.along = X_Node(i);
    Compute_Pile_Props_at_Depth_X(pt.along);
    if (i_Error_Code > 0) return false;
    pt.b = rd_Pile_Width_at_X;
    rd_Pile_Diameter = pt.b;
    pt.pm = fn_p_Multiplier_at_Depth_X(pt.depth);
    if (i_Error_Code > 0) return false;
    pt.ym = fn_y_Multiplier_at_Depth_X(pt.depth);
    return i_Error_Code <= 0;
}

// The depth lines shared by both report blocks.
void Write_Depth_Lines(int layer, const Point_Setup& pt, std::string_view top_tail, std::string_view head_label,
                       std::string_view ground_label) {
    const bool si = (iunits == i_SI);
    const double x0 = pt.depth - rd_Ground_Surface_Depth;
    Write_PY_Layer_Top_Line(layer, top_tail, si ? XLayerTop(layer) : XLayerTop(layer) / 12.0,
                            Unit_Label_Length_Large.trimmed());
    const std::string_view unit = si ? Unit_Label_Length.trimmed() : Unit_Label_Length_Large.trimmed();
    Write_PY_Value_Line(head_label, si ? pt.depth : pt.depth / 12.0, unit);
    Write_PY_Value_Line(ground_label, si ? x0 : x0 / 12.0, unit);
}

// Elastic subgrade modulus kh of layer L at depth x, linear between the
// layer's top and bottom points.
double Subgrade_Modulus(int layer, double x) {
    const int t = 2 * layer - 1, b = 2 * layer;
    const double dz = ProfDepth(b) - ProfDepth(t);
    if (dz <= 0.0) return ProfEsSubgrade(t);  // a layer of no thickness: its top value
    return ProfEsSubgrade(t) + (x - ProfDepth(t)) * (ProfEsSubgrade(b) - ProfEsSubgrade(t)) / dz;
}

// ---- User-input curves ------------------------------------------------------------------

// A user curve is usable when it has 2 to 49 points whose deflections start
// at 0 or above and increase from point to point.
bool User_Curve_Usable(int c) {
    const int n = User_PY_Num_Points(c);
    if (n < 2 || n > Max_User_PY_Points) return false;
    if (User_PY_Curve_Y(1, c) < 0.0) return false;
    for (int r = 2; r <= n; ++r)
        if (!(User_PY_Curve_Y(r, c) > User_PY_Curve_Y(r - 1, c))) return false;
    return true;
}

// Input Data Error 69: a user p-y curve that cannot be read off.
void Stop_Bad_User_Curve(int layer, int c) {
    for (Output_Stream* s : {&Report_Stream, &Message_Stream}) {
        Out_Line(*s, "**** Input Data Error No. 69 ****");
        Out_End(*s);
        Out_A(*s, "Problem:  The user-input p-y curve at the ");
        Out_A(*s, (c % 2 == 1) ? "top" : "bottom");
        Out_A(*s, " of soil layer ");
        Out_I(*s, layer, 0);
        Out_A(*s, " has ");
        Out_I(*s, User_PY_Num_Points(c), 0);
        Out_A(*s, " points.");
        Out_End(*s);
        Out_Line(*s, "          A curve needs 2 to 49 points with deflections of 0 or more that increase");
        Out_Line(*s, "          from point to point.");
        Out_Line(*s, "Solution: Revise the points of this p-y curve in the input data.");
        Out_End(*s);
    }
    Stop_Input_Error(69);
}

// Value at depth x between the top curve's value vt at dt and the bottom
// curve's vb at db; outside the two depths the nearer curve holds.
double Between_Curves(double x, double dt, double db, double vt, double vb) {
    if (db <= dt || x <= dt) return vt;
    if (x >= db) return vb;
    double v = 0.0;
    bool inside = false;
    fn_Interp_In_Range(x, dt, db, vt, vb, v, inside);
    return v;
}

// p of layer L's user curves at deflection y and depth x.
double User_Layer_p(int layer, double x, double y) {
    int top = 2 * layer - 1, bottom = 2 * layer;
    const double pt = fn_User_PY_p_at_y(y, top);
    const double pb = fn_User_PY_p_at_y(y, bottom);
    return Between_Curves(x, XLayerTop(layer), XLayerBottom(layer), pt, pb);
}

}  // namespace

double fn_User_PY_p_at_y(double& y, int& c) {
    int n = User_PY_Num_Points(c);
    if (n > Max_User_PY_Points) n = Max_User_PY_Points;
    if (n < 1) return 0.0;
    if (n == 1) return User_PY_Curve_P(1, c);
    const double y1 = User_PY_Curve_Y(1, c);
    if (y == y1) return User_PY_Curve_P(1, c);
    if (y > User_PY_Curve_Y(n, c)) return User_PY_Curve_P(n, c);  // beyond its last point the curve stays there
    if (y < y1) {
        // Before the first point of a curve that does not start at y = 0:
        // the straight line from the origin to the first point.
        return (y1 > 0.0 && y > 0.0) ? User_PY_Curve_P(1, c) * y / y1 : 0.0;
    }
    int r = n;
    for (int k = 2; k <= n - 1; ++k) {
        if (User_PY_Curve_Y(k - 1, c) < y && y <= User_PY_Curve_Y(k, c)) { r = k; break; }
    }
    const double ya = User_PY_Curve_Y(r - 1, c), yb = User_PY_Curve_Y(r, c);
    const double pa = User_PY_Curve_P(r - 1, c), pb = User_PY_Curve_P(r, c);
    if (yb == ya) return pb;
    return pa + (y - ya) * (pb - pa) / (yb - ya);
}

void fn_Interp_In_Range(double& x, double& x1, double& x2, double& y1, double& y2, double& v, bool& inside) {
    if (x1 <= x && x <= x2) {
        inside = true;
        v = (x2 == x1) ? y1 : y1 + (x - x1) * (y2 - y1) / (x2 - x1);
    } else {
        inside = false;
        v = 0.0;
    }
}

void Compute_PY_Elastic_Subgrade(int& layer) {
    if (i_Layer_Last_Node < i_Layer_First_Node) return;
    const bool print = (ib_PrintPYCurves == 1);
    const bool si = (iunits == i_SI);
    for (int i = i_Layer_First_Node; i <= i_Layer_Last_Node; ++i) {
        Point_Setup pt;
        if (!Set_Up_Point(i, pt)) return;
        const double kh = Subgrade_Modulus(layer, pt.depth);
        if (!print) {
            Es_Node(i) = pt.pm * kh * pt.b / pt.ym;
            PY_Soil_Movement_Load(i);
            continue;
        }
        Soil_Text(Report_Stream, {"", "", "p-y Curve for Elastic Subgrade", ""});
        Write_PY_Integer_Line("Soil Layer Number            ", layer, "", 10);
        Write_Depth_Lines(layer, pt, si ? " below pile head" : " below pile head  ",
                          "Depth of p-y curve below pile head      ", "Depth of p-y curve below ground surface ");
        Write_PY_Value_Line("Pile diameter              ", pt.b, Unit_Label_Length.trimmed());
        Write_PY_Value_Line("Elastic subgrade modulus   ", kh, Unit_Label_Subgrade_Modulus.trimmed());
        Write_PY_Value_Line("p-multiplier               ", pt.pm, "", 5);
        Write_PY_Value_Line("y-multiplier               ", pt.ym, "", 5);
        int units = iunits;
        Write_PY_Table_Header(units);
        Write_PY_Line7(XPYOutputDepth(i), 17, 0,
                       si ? "Line 7:  elastic subgrade p-y curve depth (m), no. p-y points on curve no. "
                          : "Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. ",
                       i);
        char label[96];
        const std::string_view end = PY_Line8_Label(label, int(sizeof label), "elastic subgrade");
        const double f = PY_Extension_Factor(i, 16 * Subgrade_Grid_Step * pt.b);
        for (int k = 1; k <= 17; ++k) {
            const double y = (k - 1) * Subgrade_Grid_Step * pt.b * f;
            Write_PY_Point(k, pt.ym * y, pt.pm * kh * pt.b * y, end);
        }
    }
}

void Compute_PY_User_Input(int& layer) {
    if (i_Layer_Last_Node < i_Layer_First_Node) return;
    const int top = 2 * layer - 1, bottom = 2 * layer;
    if (!User_Curve_Usable(top)) { Stop_Bad_User_Curve(layer, top); return; }
    if (!User_Curve_Usable(bottom)) { Stop_Bad_User_Curve(layer, bottom); return; }
    const bool print = (ib_PrintPYCurves == 1);
    const bool si = (iunits == i_SI);
    for (int i = i_Layer_First_Node; i <= i_Layer_Last_Node; ++i) {
        Point_Setup pt;
        if (!Set_Up_Point(i, pt)) return;
        if (!print) {
            const double y = std::fabs(Y_Node(i) - Ysoil_Node(i)) / pt.ym;
            if (std::fabs(y) < User_Small_Deflection) {
                // The initial slope of the curve in force: the secant slopes of
                // the curves' second points, scaled like the curve itself.
                const double k0 = Between_Curves(pt.depth, XLayerTop(layer), XLayerBottom(layer),
                                                 User_PY_Curve_P(2, top) / User_PY_Curve_Y(2, top),
                                                 User_PY_Curve_P(2, bottom) / User_PY_Curve_Y(2, bottom));
                Es_Node(i) = pt.pm * k0 / pt.ym;
            } else {
                Es_Node(i) = pt.pm * User_Layer_p(layer, pt.depth, y) / (pt.ym * y);
            }
            PY_Soil_Movement_Load(i);
            continue;
        }
        Soil_Text(Report_Stream, {"", "", "p-y Curve Computed by Interpolation Between User-input Curves", ""});
        Write_PY_Integer_Line("Soil Layer Number           ", layer, "", 12);
        Write_Depth_Lines(layer, pt, " below pile head  ", "Depth of p-y curve below pile head       ",
                          "Depth of p-y curve below ground surface  ");
        if (si) Write_PY_Value_Line("Pile diameter               ", pt.b * 1000.0, Unit_Label_Length_Small.trimmed());
        else Write_PY_Value_Line("Pile diameter               ", pt.b, Unit_Label_Length.trimmed());
        Write_PY_Value_Line("p-multiplier                ", pt.pm, "");
        Write_PY_Value_Line("y-multiplier                ", pt.ym, "");
        int units = iunits;
        Write_PY_Table_Header(units);
        Write_PY_Curve_Line7(XPYOutputDepth(i), i, 0, "User-input");
        char label[96];
        const std::string_view end = PY_Line8_Label(label, int(sizeof label), "user-input p-y curve");
        const double f = PY_Extension_Factor(i, User_Grid[16] * pt.b);
        for (int k = 1; k <= 17; ++k) {
            const double y = User_Grid[k - 1] * pt.b * f;
            Write_PY_Point(k, pt.ym * y, pt.pm * User_Layer_p(layer, pt.depth, y), end);
        }
    }
}

}  // namespace zolva
