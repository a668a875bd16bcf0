// Stiff clay p-y models, static and cyclic:
// - "StfClyBW", stiff clay below free water: curves built from pc =
//   min((g'b + 2.83 ca) z + 2 ca b, 11 c b) and the factors As and Ac of the
//   depth ratio z/b, limited by the initial line k z0 y; y50 = eps50 b.
// - "StfClyAW", stiff clay above free water: p = 0.5 pu (y/y50)^0.25 up to pu
//   at 16 y50, pu = min(3 c b + g' b z + 0.5 c z, 9 c b), y50 = 2.5 eps50 b;
//   cyclic loading stretches the curve along y by 1 + 0.6 log10 N.
// - "StfClyAK", the same curve limited by the initial line k z0 y.
// Each model's printed curve comes from the function that gives p in the analysis.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/errors.h"
#include "common/model/measures.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/model/soil_tables.h"
#include "common/model/unit_labels.h"
#include "common/output.h"
#include "common/pile_properties.h"
#include "common/report_helpers.h"
#include "soil/class_limits.h"
#include "soil/py_node_cache.h"
#include "soil/soil.h"
#include "soil/soil_internal.h"

namespace zolva {

// ---- Curve fits of the stiff clay factors --------------------------------------------------

double fn_As_Stiff_Clay(double& r) {
    if (r > 3.3) return 0.6;
    const double a = 0.2345 + 0.2958796 * r - 0.0786111 * r * r + 0.0068981 * r * r * r;
    return std::min(0.6, a);
}

double fn_Ac_Stiff_Clay(double& r) {
    if (r > 1.5) return 0.3;
    const double a = 0.2 + 0.153333 * r - 0.075 * r * r + 0.011667 * r * r * r;
    return std::min(0.3, a);
}

namespace {

constexpr double Degrees_Per_Radian = 57.29577951308232;
constexpr double Quarter_Pi = 0.7853981633974483;
// Cohesion below which the soil has no strength.
constexpr double No_Strength = 1e-10;
// Deflection below which the modulus is the initial slope k z0.
constexpr double Zero_Deflection = 1e-14;

enum class Stiff_Model { With_Water, Without_Water, Without_Water_k };

// The values of one p-y point (internal units).
struct Stiff_Clay_Point {
    double D = 0;         // depth below the pile head
    double z0 = 0;        // depth below the ground surface
    double z = 0;         // equivalent depth
    double b = 0;         // pile width
    double pm = 1, ym = 1;
    double c = 0;         // undrained cohesion at the point
    double ca = 0;        // average cohesion (with free water)
    double gamma = 0;     // mean effective unit weight to the point
    double eps50 = 0;     // after the default
    double k = 0;         // initial subgrade modulus (with water, and without water with k)
    double kx = 0;        // initial slope k z0
    double As = 0, Ac = 0;
    double pct = 0, pcd = 0;
    double pc = 0;        // ultimate resistance of the curve with free water
    double pu = 0;        // reported (with water) or curve (without water) ultimate resistance
    double F = 1;         // sloping-ground factor in force
    double y50 = 0;
    double ys = 0;        // small-deflection limit without free water
    double m = 1;         // cyclic stretch factor without free water
    bool at_node = false;  // the last strength lookup fell on a layer interface
};

// Strength class 1..4 of cohesion c against the three class bounds; 0 when
// c is not a number.
int Strength_Class(double c, const double (&bound)[3]) {
    if (Below_Limit(c, bound[0])) return 1;
    if (Below_Limit(c, bound[1])) return 2;
    if (Below_Limit(c, bound[2])) return 3;
    if (At_Or_Above_Limit(c, bound[2])) return 4;
    return 0;
}

// Class bounds of the cohesion (psi, kPa): 1000, 2000 and 4000 psf.
constexpr double Bounds_US[3] = {6.944444444444445, 13.88888888888889, 27.77777777777778};
constexpr double Bounds_SI[3] = {Bounds_US[0] * KPa_Per_Psi, Bounds_US[1] * KPa_Per_Psi, Bounds_US[2] * KPa_Per_Psi};
// Cohesion outside 500 to 8000 psf records a strength warning (psi, kPa).
constexpr double Warn_Low_US = 3.4722222222222223;
constexpr double Warn_High_US = 55.55555555555556;
constexpr double Warn_Low_SI = Warn_Low_US * KPa_Per_Psi;
constexpr double Warn_High_SI = Warn_High_US * KPa_Per_Psi;
// Default eps50 by strength class.
constexpr double Default_E50[4] = {0.011, 0.007, 0.005, 0.004};
// Default k by strength class (pci; kN/m3).
constexpr double K_Static_US[4] = {250, 500, 1000, 2000};
constexpr double K_Cyclic_US[4] = {100, 200, 400, 800};
constexpr double K_Static_SI_With_Water[4] = {67861.775, 135723.55, 271447.1, 542894.2};
constexpr double K_Cyclic_SI_With_Water[4] = {27144.71, 54289.42, 108578.84, 217157.68};
constexpr double K_Static_SI_Without_Water[4] = {67861.8, 135723.6, 271447.2, 542894.4};
constexpr double K_Cyclic_SI_Without_Water[4] = {27144.71, 54289.4, 108578.9, 217157.7};

std::string_view Model_Words(Stiff_Model model) {
    switch (model) {
        case Stiff_Model::With_Water: return "stiff clay with free water";
        case Stiff_Model::Without_Water: return "stiff clay without free water";
        default: return "stiff clay without free water with k";
    }
}

// Input Data Error 73: a slope whose sloping-ground factor has no finite,
// positive value (an effective slope of 45 degrees or more).
void Stop_Slope_Too_Steep(Stiff_Model model) {
    for (Output_Stream* s : {&Report_Stream, &Message_Stream}) {
        Out_Line(*s, "**** Input Data Error No. 73 ****");
        Out_End(*s);
        Out_A(*s, "Problem:  The effective slope angle (ground slope minus pile batter) is ");
        Out_F0_Or_ES(*s, EffectiveSlope * Degrees_Per_Radian, 3);
        Out_A(*s, " degrees.");
        Out_End(*s);
        Out_A(*s, "          The ");
        Out_A(*s, Model_Words(model));
        Out_A(*s, " criteria need an effective slope of less than 45 degrees.");
        Out_End(*s);
        Out_Line(*s, "Solution: Revise the ground slope or the pile batter angle in the input data.");
        Out_End(*s);
    }
    Stop_Input_Error(73);
}

// Input Data Error 14 (with free water) or 13 (without): no strength below
// the first point of the layer.
void Stop_Zero_Cohesion(Stiff_Model model) {
    switch (model) {
        case Stiff_Model::With_Water:
            for (Output_Stream* s : {&Report_Stream, &Message_Stream})
                Soil_Text(*s, {"**** Input Data Error No. 14 ****", "",
                               "An error was detected in the input data used to compute p-y curves in ",
                               "stiff clay with free water.", "",
                               "Problem:  A zero was input for the cohesion of a stiff clay. ", "",
                               "Solution:  Check and compare the values of shear strength and revise the ",
                               "input so that the strength values are correct for the soil type specified.", ""});
            Set_Error_Stop("INP00014", 114);
            return;
        case Stiff_Model::Without_Water:
            for (Output_Stream* s : {&Report_Stream, &Message_Stream})
                Soil_Text(*s, {"**** Input Data Error No. 13 ****", "", "An error was detected in the input data.",
                               "Problem:  Zero was input for cohesion of stiff clay without free water.", "",
                               "Solution: Please check the values of soil shear strength and revise the input data.",
                               ""});
            break;
        case Stiff_Model::Without_Water_k:
            for (Output_Stream* s : {&Message_Stream, &Report_Stream})
                Soil_Text(*s, {"**** Input Data Error No. 13 ****", "", "", "An error was detected in the input data.",
                               "Problem:  Zero was input for cohesion of stiff clay without free water.", "", "",
                               "Solution:  Please check the values of soil shear strength and revise ",
                               "the input data.", ""});
            break;
    }
    Set_Error_Stop("INP00013", 113);
}

// Input Data Error 74: a number of cycles for which the cyclic stretch
// factor 1 + 0.6 log10 N of stiff clay with k is not positive.
void Stop_Cycles_Too_Few(int layer) {
    for (Output_Stream* s : {&Report_Stream, &Message_Stream}) {
        Out_Line(*s, "**** Input Data Error No. 74 ****");
        Out_End(*s);
        Out_A(*s, "Problem:  Soil layer ");
        Out_I(*s, layer, 0);
        Out_A(*s, " is a stiff clay without free water with k and the number of cycles of loading = ");
        Out_F0_Or_ES(*s, rd_Number_of_Cycles, 4);
        Out_End(*s);
        Out_Line(*s, "          The p-y curve of this soil needs a number of cycles greater than 0.0215.");
        Out_Line(*s, "Solution: Revise the number of cycles of loading in the input data.");
        Out_End(*s);
    }
    Stop_Input_Error(74);
}

// Runtime Error 51: a negative initial subgrade modulus of stiff clay with k.
void Stop_Negative_k(int layer) {
    for (Output_Stream* s : {&Report_Stream, &Message_Stream}) {
        Out_Line(*s, "**** Runtime Error No. 51 ****");
        Out_End(*s);
        Out_A(*s, "Problem:  The subgrade modulus k at the top of soil layer ");
        Out_I(*s, layer, 0);
        Out_A(*s, " (stiff clay without free water with k) is negative: ");
        Out_E(*s, LayerKTop(layer), 12, 4);
        Out_End(*s);
        Out_Line(*s, "Solution: Enter 0 for the default value of k or a positive value of k.");
        Out_End(*s);
    }
    Stop_Runtime_Error(51);
}

// The sloping-ground factor for the signed deflection s: 1/(1 + tan t) when s
// and the slope t lie on the same side of 1e-20, otherwise
// cos t x r / cos(t + 45 degrees) with r the model's root of one half.
// False (Input Data Error 73) when the slope is 45 degrees or more.
bool Sloping_Ground_Factor(Stiff_Model model, double s, double root_half, double& F) {
    const double t = EffectiveSlope;
    const double theta = std::fabs(t);
    if (theta >= Quarter_Pi) {
        Stop_Slope_Too_Steep(model);
        return false;
    }
    const double fa = 1.0 / (1.0 + std::tan(theta));
    const double fb = std::cos(theta) * root_half / std::cos(theta + Quarter_Pi);
    const bool same_side = (s > 1e-20 && t > 1e-20) || (s <= 1e-20 && t <= 1e-20);
    F = same_side ? fa : fb;
    return true;
}

// Subgrade modulus k of the layer at depth D: the input varies linearly over
// the layer; a bottom value of 0 or less takes the top value for the rest of
// the run. uses_default tells whether the top value asks for the table.
double Layer_k(int layer, double D, bool& uses_default, bool default_at_or_below_zero) {
    if (LayerKBottom(layer) <= 0.0) LayerKBottom(layer) = LayerKTop(layer);
    const double top = LayerKTop(layer), bottom = LayerKBottom(layer);
    uses_default = default_at_or_below_zero ? (top <= 0.0) : (top == 0.0);
    if (top == bottom) return top;
    return top + (bottom - top) * (D - XLayerTop(layer)) / (XLayerBottom(layer) - XLayerTop(layer));
}

double Default_k(int cls, bool with_water) {
    const int j = (cls < 1 ? 1 : cls) - 1;  // a cohesion that is not a number counts as class 1
    const bool si = (iunits == i_SI);
    if (!si) return b_CyclicLoading ? K_Cyclic_US[j] : K_Static_US[j];
    if (with_water) return b_CyclicLoading ? K_Cyclic_SI_With_Water[j] : K_Static_SI_With_Water[j];
    return b_CyclicLoading ? K_Cyclic_SI_Without_Water[j] : K_Static_SI_Without_Water[j];
}

// The geometry and multipliers of point i: depth, width, pm, ym.
bool Point_Geometry(int i, Stiff_Clay_Point& q) {
    const bool print = (ib_PrintPYCurves == 1);
    double X = X_Node(i);
    q.D = print ? XPYOutputDepth(i) : Depth_Node(i);
    q.z0 = q.D - rd_Ground_Surface_Depth;
    rd_X_bgs = q.z0;
    q.pm = fn_p_Multiplier_at_Depth_X(q.D);
    q.ym = fn_y_Multiplier_at_Depth_X(q.D);
    Compute_Pile_Props_at_Depth_X(X);
    if (i_Error_Code > 0) return false;
    q.b = rd_Pile_Width_at_X;
    rd_Pile_Diameter = q.b;
    return true;
}

// ---- Stiff clay with free water ------------------------------------------------------------

// p at deflection y (before the multipliers).
double With_Water_p(const Stiff_Clay_Point& q, double y) {
    const double pc = q.pc, y50 = q.y50;
    double p;
    if (!b_CyclicLoading) {
        const double A = q.As;
        if (y <= A * y50) p = 0.5 * pc * std::sqrt(y / y50);
        else if (y <= 6.0 * A * y50) p = 0.5 * pc * std::sqrt(y / y50) - 0.055 * pc * std::pow(y / (A * y50) - 1.0, 1.25);
        else if (y <= 18.0 * A * y50) p = (0.5 * std::sqrt(6.0 * A) - 0.411) * pc - 0.0625 * pc * (y - 6.0 * A * y50) / y50;
        else p = (0.5 * std::sqrt(6.0 * A) - 0.411 - 0.75 * A) * pc;
    } else {
        const double yp = 4.1 * q.As * y50;
        if (y <= 0.6 * yp) p = q.Ac * pc * (1.0 - std::pow(std::fabs((y - 0.45 * yp) / (0.45 * yp)), 2.5));
        else if (y <= 1.8 * yp) p = 0.936 * q.Ac * pc - 0.085 * pc * (y - 0.6 * yp) / y50;
        else p = 0.936 * q.Ac * pc - 0.102 * pc * yp / y50;
    }
    return std::min(p, q.kx * y);
}

// The values of point i that do not depend on the direction of movement;
// warnings receives the warnings of the point. first is true for the first
// point evaluated in this call; c_prev is the cohesion of the point evaluated
// before it. False when a lookup or a check ended the call.
bool With_Water_Read(int layer, int i, bool& first, double& c_prev, Stiff_Clay_Point& q, PY_Warnings& warnings) {
    const bool si = (iunits == i_SI);
    if (!Point_Geometry(i, q)) return false;
    q.c = fn_c(q.D);
    if (i_Error_Code > 0) return false;
    const bool on_boundary = b_AtNode;
    rd_Cohesion = q.c;
    if (i > i_Layer_First_Node && q.c < No_Strength) {
        Stop_Zero_Cohesion(Stiff_Model::With_Water);
        return false;
    }
    if (!on_boundary) {
        if (!si && Below_Limit(q.c, Warn_Low_US)) warnings.Record(3051);
        if (!si && Above_Limit(q.c, Warn_High_US)) warnings.Record(3052);
        if (si && Below_Limit(q.c, Warn_Low_SI)) warnings.Record(3053);
        if (si && Above_Limit(q.c, Warn_High_SI)) warnings.Record(3054);
    }
    q.gamma = fn_Avg_Unit_Weight_to_Depth_X(q.D);
    if (i_Error_Code > 0) return false;
    rd_Avg_Unit_Weight = q.gamma;

    // Average cohesion: the mean strength from the ground surface in layer 1,
    // elsewhere the mean of this and the previous point's strength.
    q.ca = first ? q.c : 0.5 * (c_prev + q.c);
    first = false;
    c_prev = q.c;
    if (layer == 1) {
        q.ca = fn_Avg_Cu_to_Depth_X(q.D);
        if (i_Error_Code > 0) return false;
    }
    rd_Avg_Cohesion = q.ca;

    const int cls = Strength_Class(q.c, si ? Bounds_SI : Bounds_US);
    bool default_k = false;
    q.k = Layer_k(layer, q.D, default_k, true);
    if (default_k) q.k = Default_k(cls, true);

    q.eps50 = fn_E50_at_Depth_X(q.D);
    if (i_Error_Code > 0) return false;
    if (q.eps50 <= 0.0 && cls > 0) q.eps50 = Default_E50[cls - 1];

    q.z = PY_Equivalent_Depth(layer, q.D, -1e-8);
    double r = q.z / q.b;
    q.As = fn_As_Stiff_Clay(r);
    q.Ac = fn_Ac_Stiff_Clay(r);
    q.pct = (q.gamma * q.b + 2.83 * q.ca) * q.z + 2.0 * q.ca * q.b;
    q.kx = q.k * q.z0;  // the initial slope uses the true depth
    q.at_node = b_AtNode;
    return true;
}

// The values of a point that depend on the signed deflection s: the
// sloping-ground factor and the resistances. False when the slope is too steep.
bool With_Water_Finish(double s, Stiff_Clay_Point& q) {
    if (!Sloping_Ground_Factor(Stiff_Model::With_Water, s, 0.7071067811865476, q.F)) return false;
    if (std::fabs(EffectiveSlope) > 1e-20) q.pct *= q.F;
    q.pcd = 11.0 * q.c * q.b;
    q.pc = std::min(q.pct, q.pcd);
    q.y50 = q.eps50 * q.b;
    q.pu = b_CyclicLoading ? q.pc * (0.936 * q.Ac - 0.4182 * q.As)
                           : q.pc * (0.5 * std::sqrt(6.0 * q.As) - 0.411 - 0.75 * q.As);
    return true;
}

// The "Line 8" record of point k alone (the cyclic rows of stiff clay with
// free water are written to the report in their own layout).
void Write_Line8_Record(int k, double y, double p, std::string_view label_end) {
    Out_E(Plot_Stream, y, 15, 7);
    Out_E(Plot_Stream, p, 15, 7);
    char buf[192];
    char num[24];
    Format_I(num, k, 0);
    std::snprintf(buf, sizeof buf, "Line 8(%s%.*s", num, int(label_end.size()), label_end.data());
    Write_Plot_Label(buf);
}

void Print_Slope_Lines(int d) {
    Write_PY_Value_Line("Ground slope angle", GroundSlope * Degrees_Per_Radian, "degrees");
    Write_PY_Value_Line("Pile batter angle", PileBatter * Degrees_Per_Radian, "degrees");
    Write_PY_Value_Line("Effective slope angle", EffectiveSlope * Degrees_Per_Radian, "degrees");
    if (i_Num_PY_Directions == 2) Write_PY_Direction_Line(d);
}

void Print_Pile_Diameter(double b) {
    if (iunits == i_SI) Write_PY_Value_Line("Pile diameter", b * 1000.0, "mm");
    else Write_PY_Value_Line("Pile diameter", b, "in");
}

void Print_With_Water(int layer, int i, int d, const Stiff_Clay_Point& q) {
    const bool si = (iunits == i_SI);
    const bool cyclic = b_CyclicLoading;
    const bool two = (i_Num_PY_Directions == 2);
    Output_Stream& r = Report_Stream;
    const std::string_view big = Unit_Label_Length_Large.trimmed();
    const std::string_view force = Unit_Label_Force_Per_Length.trimmed();

    Out_End(r);
    Out_End(r);
    Out_Line(r, cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water"
                       : "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water");
    Out_End(r);
    Write_PY_Integer_Line("Soil Layer Number", layer, "");
    Write_PY_Layer_Top_Line(layer, " below pile head  ", PY_Report_Length(XLayerTop(layer)), big);
    Write_PY_Value_Line("Depth of p-y curve below pile head", PY_Report_Length(q.D), big);
    Write_PY_Value_Line("Depth of p-y curve below ground surface", PY_Report_Length(q.z0), big);
    Write_PY_Value_Line(cyclic ? "Equivalent Depth of p-y curve" : "Equivalent depth of p-y curve",
                        PY_Report_Length(q.z), big);
    Print_Pile_Diameter(q.b);
    Write_PY_Value_Line(cyclic ? "c (at curve depth)" : "Undrained cohesion at curve depth", si ? q.c : q.c * 144.0,
                        si ? "kPa" : "psf");
    Write_PY_Value_Line("Average cohesion between ground surface and depth", si ? q.ca : q.ca * 144.0,
                        si ? "kPa" : "psf", (si && cyclic) ? 3 : 5);
    if (si) Write_PY_Value_Line("Average Eff. Unit Weight", q.gamma, "kN/m3", 5);
    else Write_PY_Value_Line("Average Eff. Unit Weight", q.gamma * 1728.0, "pcf", 3);
    Print_Slope_Lines(d);
    Write_PY_Value_Line("k", q.k, Unit_Label_Subgrade_Modulus.trimmed());
    Write_PY_Value_Line("Epsilon50", q.eps50, "", 5);
    Write_PY_Value_Line("y50", q.y50, Unit_Label_Length.trimmed());
    Write_PY_Value_Line("As", q.As, "", cyclic ? 3 : 5);
    Write_PY_Value_Line(cyclic ? "Ac" : "Ac (not used)", q.Ac, "", 5);
    Write_PY_Value_Line("pct", q.pct, force);
    Write_PY_Value_Line("pcd", q.pcd, force);
    Write_PY_Value_Line("pc", q.pc, force);
    Write_PY_Value_Line("pu", q.pu, force);
    Write_PY_Value_Line("p-multiplier", q.pm, "", 5);
    Write_PY_Value_Line("y-multiplier", q.ym, "", 5);
    Write_PY_Value_Line("Sloping Ground Factor", q.F, "");
    if (cyclic) Write_PY_Value_Line("Number of Cycles of Loading", std::trunc(rd_Number_of_Cycles), "cycles", 0);

    int units = iunits;
    Write_PY_Table_Header(units);
    Write_PY_Curve_Line7(XPYOutputDepth(i), i, two ? d : 0, "Stiff clay with free water");

    char buf[96];
    const std::string_view end =
        PY_Line8_Label(buf, int(sizeof buf), cyclic ? "cyclic stiff clay w/free water" : "static stiff clay w/free water");
    if (!cyclic) {
        // 0 to 6 As y50 by 0.5 As y50, then 10, 14, 18 and 19 As y50.
        const double Ay = q.As * q.y50;
        double grid[17];
        for (int k = 1; k <= 13; ++k) grid[k - 1] = (k - 1) * 0.5 * Ay;
        grid[13] = 10.0 * Ay;
        grid[14] = 14.0 * Ay;
        grid[15] = 18.0 * Ay;
        grid[16] = 19.0 * Ay;
        const double f = PY_Extension_Factor(i, grid[16]);
        for (int k = 1; k <= 17; ++k) {
            const double y = grid[k - 1] * f;
            Write_PY_Point(k, q.ym * y, q.pm * With_Water_p(q, y), end);
        }
        return;
    }
    // 0 to 0.6 yp by 0.05 yp, then 1.0, 1.4, 1.8 and 1.9 yp; not extended.
    const double yp = 4.1 * q.As * q.y50;
    double grid[17];
    for (int k = 1; k <= 13; ++k) grid[k - 1] = 0.05 * (k - 1) * yp;
    grid[13] = 1.0 * yp;
    grid[14] = 1.4 * yp;
    grid[15] = 1.8 * yp;
    grid[16] = 1.9 * yp;
    for (int k = 1; k <= 17; ++k) {
        const double y = q.ym * grid[k - 1];
        const double p = q.pm * With_Water_p(q, grid[k - 1]);
        Write_Spaces(3);
        Write_Real_Auto(y, 12);
        Write_Spaces(5);
        Write_Real_Auto(p, 12);
        Write_End_Of_Line();
        Write_Line8_Record(k, y, p, end);
    }
}

// ---- Stiff clay without free water ---------------------------------------------------------

// p at deflection y (before the multipliers).
double Without_Water_p(const Stiff_Clay_Point& q, double y, bool with_k) {
    if (!b_CyclicLoading) {
        if (y > 16.0 * q.y50) return q.pu;
        const double p = 0.5 * q.pu * std::pow(y / q.y50, 0.25);
        return with_k ? std::min(p, q.kx * y) : p;
    }
    double p = 0.5 * q.pu * std::pow(y / (q.m * q.y50), 0.25);
    if (with_k) p = std::min(p, q.kx * y);
    return std::min(q.pu, p);
}

// The values of point i that do not depend on the direction of movement;
// warnings receives the warnings of the point. False when a lookup or a check
// ended the call.
bool Without_Water_Read(int layer, int i, bool with_k, Stiff_Clay_Point& q, PY_Warnings& warnings) {
    const bool si = (iunits == i_SI);
    const Stiff_Model model = with_k ? Stiff_Model::Without_Water_k : Stiff_Model::Without_Water;
    if (!Point_Geometry(i, q)) return false;
    q.c = fn_c(q.D);
    if (i_Error_Code > 0) return false;
    const bool on_boundary = b_AtNode;
    rd_Cohesion = q.c;
    q.ys = 2e-5 * q.b;
    if (i > i_Layer_First_Node && q.c < No_Strength) {
        Stop_Zero_Cohesion(model);
        return false;
    }
    if (!on_boundary) {
        const int base = with_k ? 3261 : 3061;
        if (!si && Below_Limit(q.c, Warn_Low_US)) warnings.Record(base);
        if (!si && Above_Limit(q.c, Warn_High_US)) warnings.Record(base + 1);
        if (si && Below_Limit(q.c, Warn_Low_SI)) warnings.Record(base + 2);
        if (si && Above_Limit(q.c, Warn_High_SI)) warnings.Record(base + 3);
    }
    q.gamma = fn_Avg_Unit_Weight_to_Depth_X(q.D);
    if (i_Error_Code > 0) return false;
    rd_Avg_Unit_Weight = q.gamma;

    const int cls = Strength_Class(q.c, si ? Bounds_SI : Bounds_US);
    q.eps50 = fn_E50_at_Depth_X(q.D);
    if (i_Error_Code > 0) return false;
    if (q.eps50 <= 0.0 && cls > 0) q.eps50 = Default_E50[cls - 1];

    q.z = PY_Equivalent_Depth(layer, q.D, -1e-8);
    if (with_k) {
        if (LayerKTop(layer) < 0.0) {
            Stop_Negative_k(layer);
            return false;
        }
        bool default_k = false;
        q.k = Layer_k(layer, q.D, default_k, false);
        if (default_k) q.k = Default_k(cls, false);
        q.kx = q.k * q.z0;
    }
    q.pct = 3.0 * q.c * q.b + q.gamma * q.b * q.z + 0.5 * q.c * q.z;
    q.at_node = b_AtNode;
    return true;
}

// The values of a point that depend on the signed deflection s: the
// sloping-ground factor and the resistances. False when the slope is too steep.
bool Without_Water_Finish(double s, bool with_k, Stiff_Clay_Point& q) {
    const Stiff_Model model = with_k ? Stiff_Model::Without_Water_k : Stiff_Model::Without_Water;
    if (!Sloping_Ground_Factor(model, s, 0.70710678119, q.F)) return false;
    if (std::fabs(EffectiveSlope) > 1e-20) q.pct *= q.F;
    q.pcd = 9.0 * q.c * q.b;
    q.pu = std::min(q.pct, q.pcd);
    q.y50 = 2.5 * q.eps50 * q.b;
    q.m = 1.0 + 0.6 * std::log10(rd_Number_of_Cycles);
    return true;
}

void Print_Without_Water_Block(int layer, int d, const Stiff_Clay_Point& q) {
    const bool si = (iunits == i_SI);
    const bool cyclic = b_CyclicLoading;
    Output_Stream& r = Report_Stream;
    const std::string_view big = Unit_Label_Length_Large.trimmed();
    const std::string_view force = Unit_Label_Force_Per_Length.trimmed();

    Out_End(r);
    Out_End(r);
    Out_Line(r, cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                       : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water");
    Out_End(r);
    Write_PY_Integer_Line("Soil Layer Number", layer, "");
    Write_PY_Value_Line("Depth of p-y curve below pile head", PY_Report_Length(q.D), big);
    Write_PY_Value_Line("Depth of p-y curve below ground surface", PY_Report_Length(q.z0), big);
    Out_A(r, "Depth of top of layer ");
    Out_I(r, layer, 0);
    Out_A(r, " below pile head  ");
    Out_T(r, 56);
    Out_A(r, "= ");
    Out_F(r, PY_Report_Length(XLayerTop(layer)), 12, 3);
    Write_Units_End_Line(big);
    // Where the deep resistance governs, the depth shown is the true one.
    const double z_shown = (q.pu == q.pcd) ? q.z0 : q.z;
    Write_PY_Value_Line("Equiv. depth of p-y curve below ground surface", PY_Report_Length(z_shown), big);
    Print_Pile_Diameter(q.b);
    Print_Slope_Lines(d);
    Write_PY_Value_Line("Undrained cohesion", q.c, si ? "kPa" : "psi");
    if (!si) Write_PY_Value_Line("Undrained cohesion", q.c * 144.0, "psf");
    Write_PY_Value_Line("Average effective unit weight", q.gamma, Unit_Label_Subgrade_Modulus.trimmed(), 5);
    if (!si) Write_PY_Value_Line("", q.gamma * 1728.0, "pcf", 3);
    Write_PY_Value_Line("Epsilon-50", q.eps50, "", 5);
    Write_PY_Value_Line("Pct", q.pct, force);
    Write_PY_Value_Line("Pcd", q.pcd, force);
    Write_PY_Value_Line("Pu", q.pu, force);
    Write_PY_Value_Line("y50", q.y50, Unit_Label_Length.trimmed(), 5);
    Write_PY_Value_Line("p-multiplier", q.pm, "", 5);
    Write_PY_Value_Line("y-multiplier", q.ym, "", 5);
    Write_PY_Value_Line("Sloping Ground Factor", q.F, "");
    if (cyclic) Write_PY_Value_Line("Number of cycles of loading", rd_Number_of_Cycles, "cycles", 0);
}

void Print_Without_Water_k_Block(int layer, int d, const Stiff_Clay_Point& q) {
    const bool si = (iunits == i_SI);
    const bool cyclic = b_CyclicLoading;
    Output_Stream& r = Report_Stream;
    const std::string_view big = Unit_Label_Length_Large.trimmed();
    const std::string_view force = Unit_Label_Force_Per_Length.trimmed();

    Out_End(r);
    Out_End(r);
    Out_Line(r, cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                       : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water");
    Out_Line(r, "with Option of Defining Initial k");
    Out_End(r);
    Write_PY_Integer_Line("Soil Layer Number", layer, "");
    Write_PY_Layer_Top_Line(layer, " below pile head  ", PY_Report_Length(XLayerTop(layer)), big);
    Write_PY_Value_Line("Depth of p-y curve below pile head", PY_Report_Length(q.D), big);
    Write_PY_Value_Line("Depth of p-y curve below ground surface", PY_Report_Length(q.z0), big);
    Write_PY_Value_Line(cyclic ? "Equivalent Depth of p-y curve" : "Equivalent depth of p-y curve",
                        PY_Report_Length(q.z), big);
    Print_Pile_Diameter(q.b);
    Write_PY_Value_Line("Undrained cohesion", si ? q.c : q.c * 144.0, si ? "kPa" : "psf");
    const char* gamma_label = cyclic ? "Average Eff. Unit Weight" : "Average eff. unit weight";
    if (si) Write_PY_Value_Line(gamma_label, q.gamma, "kN/m3", 5);
    else Write_PY_Value_Line(gamma_label, q.gamma * 1728.0, "pcf", 3);
    if (!cyclic) Print_Slope_Lines(d);
    Write_PY_Value_Line(cyclic ? "kpy" : "k_py", q.k, Unit_Label_Subgrade_Modulus.trimmed(), 0);
    Write_PY_Value_Line(cyclic ? "Epsilon-50" : "Epsilon_50", q.eps50, "", 5);
    Write_PY_Value_Line("Pct", q.pct, force);
    Write_PY_Value_Line("Pcd", q.pcd, force);
    Write_PY_Value_Line("Pu", q.pu, force);
    if (cyclic) {
        // The cyclic block keeps the padded unit word after y50.
        Out_A(r, "y50");
        Out_T(r, 56);
        Out_A(r, "= ");
        Out_F(r, q.y50, 12, 3);
        Out_X(r, 1);
        Out_A(r, Unit_Label_Length.view());
        Out_End(r);
    } else {
        Write_PY_Value_Line("y50", q.y50, Unit_Label_Length.trimmed());
    }
    Write_PY_Value_Line("p-multiplier", q.pm, "", 5);
    Write_PY_Value_Line("y-multiplier", q.ym, "", 5);
    Write_PY_Value_Line("Sloping Ground Factor", q.F, "");
    if (cyclic) Write_PY_Value_Line("Number of Cycles of Loading", std::trunc(rd_Number_of_Cycles), "cycles", 0);
}

void Print_Without_Water(int layer, int i, int d, bool with_k, const Stiff_Clay_Point& q) {
    const bool two = (i_Num_PY_Directions == 2);
    if (with_k) Print_Without_Water_k_Block(layer, d, q);
    else Print_Without_Water_Block(layer, d, q);
    int units = iunits;
    Write_PY_Table_Header(units);
    Write_PY_Curve_Line7(XPYOutputDepth(i), i, two ? d : 0,
                         with_k ? "Stiff clay w/o free water with k" : "Stiff clay w/o free water");

    char buf[96];
    const std::string_view end =
        PY_Line8_Label(buf, int(sizeof buf), with_k ? "stiff clay w/o water with k" : "stiff clay w/o water");
    // Grid to the deflection where the cyclic curve reaches pu, (16 + 9.6 log10 N) y50,
    // and a quarter beyond it.
    const double span = (16.0 + 9.6 * std::log10(rd_Number_of_Cycles)) * q.y50;
    double grid[17];
    grid[0] = 0.0;
    for (int k = 2; k <= 16; ++k) grid[k - 1] = std::pow((k - 1) / 15.0, 4) * span;
    grid[16] = 1.25 * span;
    const double f = PY_Extension_Factor(i, grid[16]);
    for (int k = 1; k <= 17; ++k) {
        const double y = grid[k - 1] * f;
        Write_PY_Point(k, q.ym * y, q.pm * Without_Water_p(q, y, with_k), end);
    }
}

// ---- The models ------------------------------------------------------------------------------

// The direction-free values of each node of the "StfClyBW" layers and of the
// "StfClyAW" and "StfClyAK" layers.
PY_Node_Cache<Stiff_Clay_Point> With_Water_Cache;
PY_Node_Cache<Stiff_Clay_Point> Without_Water_Cache[2];

// The shared soil variables a point's read sets (and the layer's bottom k
// when it reads the layer's k), set again when a later evaluation takes its
// kept values.
void Replay_Point(int layer, const Stiff_Clay_Point& v, bool layer_k) {
    rd_X_bgs = v.z0;
    rd_Pile_Diameter = v.b;
    rd_Cohesion = v.c;
    rd_Avg_Unit_Weight = v.gamma;
    b_AtNode = v.at_node;
    if (layer_k && LayerKBottom(layer) <= 0.0) LayerKBottom(layer) = LayerKTop(layer);
}

void With_Water_Model(int layer) {
    if (i_Layer_Last_Node < i_Layer_First_Node) return;
    const bool print = (ib_PrintPYCurves == 1);
    bool first = true;
    double c_prev = 0.0;
    if (print) {
        PY_Print_Layer_Curves([layer, &first, &c_prev](int i, int d, double s) {
            Stiff_Clay_Point q;
            PY_Warnings warnings;
            if (!With_Water_Read(layer, i, first, c_prev, q, warnings) || !With_Water_Finish(s, q)) return false;
            Print_With_Water(layer, i, d, q);
            return true;
        });
        return;
    }
    for (int i = i_Layer_First_Node; i <= i_Layer_Last_Node; ++i) {
        i_PY_Direction = 1;
        Stiff_Clay_Point q;
        auto read = [&](Stiff_Clay_Point& v, PY_Warnings& w) { return With_Water_Read(layer, i, first, c_prev, v, w); };
        auto replay = [&](const Stiff_Clay_Point& v) {
            Replay_Point(layer, v, true);
            first = false;
            c_prev = v.c;
            rd_Avg_Cohesion = v.ca;
        };
        if (!With_Water_Cache.Get(layer, i, q, read, replay) || !With_Water_Finish(PY_Movement_Sign(i), q)) return;
        const double y = std::fabs(Y_Node(i) - Ysoil_Node(i)) / q.ym;
        if (y < Zero_Deflection) {
            Es_Node(i) = q.kx;
        } else {
            Es_Node(i) = q.pm * With_Water_p(q, y) / (y * q.ym);
            if (!b_CyclicLoading && std::isnan(Es_Node(i)))
                Out_Line(Message_Stream, "Not-a-Number error in stiff clay with water at line 502");
        }
        PY_Soil_Movement_Load(i);
    }
}

void Without_Water_Model(int layer, bool with_k) {
    // The number of cycles enters the curve through its logarithm: without k
    // a value below 1 (or not a number) counts as 1, with k only a value of 0.
    if (with_k) {
        if (rd_Number_of_Cycles == 0.0) rd_Number_of_Cycles = 1.0;
    } else if (!(rd_Number_of_Cycles >= 1.0)) {
        rd_Number_of_Cycles = 1.0;
    }
    if (i_Layer_Last_Node < i_Layer_First_Node) return;
    // 1 + 0.6 log10 N must be positive for the curve (and its printed grid) to exist.
    if (with_k && !(1.0 + 0.6 * std::log10(rd_Number_of_Cycles) > 0.0)) {
        Stop_Cycles_Too_Few(layer);
        return;
    }
    const bool print = (ib_PrintPYCurves == 1);
    if (print) {
        PY_Print_Layer_Curves([layer, with_k](int i, int d, double s) {
            Stiff_Clay_Point q;
            PY_Warnings warnings;
            if (!Without_Water_Read(layer, i, with_k, q, warnings) || !Without_Water_Finish(s, with_k, q)) return false;
            Print_Without_Water(layer, i, d, with_k, q);
            return true;
        });
        return;
    }
    for (int i = i_Layer_First_Node; i <= i_Layer_Last_Node; ++i) {
        i_PY_Direction = 1;
        Stiff_Clay_Point q;
        auto read = [=](Stiff_Clay_Point& v, PY_Warnings& w) { return Without_Water_Read(layer, i, with_k, v, w); };
        auto replay = [=](const Stiff_Clay_Point& v) { Replay_Point(layer, v, with_k); };
        if (!Without_Water_Cache[with_k ? 1 : 0].Get(layer, i, q, read, replay) ||
            !Without_Water_Finish(PY_Movement_Sign(i), with_k, q))
            return;
        const double y = std::fabs(Y_Node(i) - Ysoil_Node(i)) / q.ym;
        if (with_k) {
            Es_Node(i) = (y < Zero_Deflection) ? q.kx : (q.pm / q.ym) * Without_Water_p(q, y, true) / y;
        } else if (y < q.ys) {
            // The secant of the static curve at ys, in both loadings.
            Es_Node(i) = std::pow(q.y50 / q.ys, 0.75) * 0.5 * q.pu / q.y50 * q.pm / q.ym;
        } else {
            Es_Node(i) = (Without_Water_p(q, y, false) / y) * q.pm / q.ym;
        }
        PY_Soil_Movement_Load(i);
    }
}

}  // namespace

void Compute_PY_Stiff_Clay_w_Free_Water(int& layer) { With_Water_Model(layer); }

void Compute_PY_Stiff_Clay_wo_Free_Water(int& layer) { Without_Water_Model(layer, false); }

void Compute_PY_Stiff_Clay_wo_Free_Water_k(int& layer) { Without_Water_Model(layer, true); }

}  // namespace zolva
