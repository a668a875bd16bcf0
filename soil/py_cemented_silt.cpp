// Cemented silt ("Cem Silt"), a soil with cohesion c and friction angle phi,
// static or cyclic. The frictional resistance Ps is the smaller of the sand
// wedge and flow resistances; the cohesive resistance is min(c b Np, 9 c b)
// with Np = 3 + g' z0 / c + J z / b. With Pu = A Ps, Pm = 1.5 Ps + Pu,c,
// ym = b/60 and yu = 3b/80 the curve is, by where its initial line k z y
// meets the rest: type 1 line, parabola C y^(1/n), line, constant; type 2
// tri-linear; type 3 bi-linear.

#include <algorithm>
#include <cmath>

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

namespace {

constexpr double Pi = 3.141592653589793;
constexpr double Quarter_Pi = 0.7853981633974483;
constexpr double Degrees_Per_Radian = 180.0 / Pi;

// The values of one p-y point and direction.
struct Cem_Silt_Point {
    double D = 0;        // depth below the pile head
    double z0 = 0;       // true depth below the ground surface
    double z = 0;        // equivalent depth
    double b = 0;        // pile width
    double pm = 1, ym_mult = 1;
    double gamma_avg = 0, gamma = 0, c = 0, phi = 0, phir = 0;
    double k = 0, kx = 0;
    double A = 0, B = 0;
    double Ps = 0, Puc = 0, Pu = 0, Pm = 0;
    double ym = 0, yu = 0;
    double m = 0, n = 0, C = 0, yk = 0, ymu = 0, Pmu = 0, yur = 0;
    int type = 0;
    double alpha = 0, beta = 0, Ka_level = 0, Kp = 0;
    bool at_node = false;  // the strength lookup fell on a layer interface
};

// p at deflection y >= 0 (before the multipliers).
double Cem_Silt_p(const Cem_Silt_Point& q, double y) {
    switch (q.type) {
        case 1:
            if (y < q.yk) return q.kx * y;
            if (y <= q.ym) return (q.C == 0.0) ? 0.0 : q.C * std::pow(y, 1.0 / q.n);
            if (y <= q.yu) return q.Pm + q.m * (y - q.ym);
            return q.Pu;
        case 2:
            if (y < q.ymu) return q.kx * y;
            if (y < q.yu) return q.Pmu + q.m * (y - q.ymu);
            return q.Pu;
        default:
            if (y < q.yur) return q.kx * y;
            return q.Pu;
    }
}

// Default subgrade modulus kc + kphi for cohesion c, friction angle phi
// (degrees) and effective unit weight gamma at the depth.
double Default_k(double c, double phi, double gamma) {
    const bool si = (iunits == i_SI);
    const bool cyclic = b_CyclicLoading;
    static constexpr double Bound_US[3] = {6.944444444444445, 13.88888888888889, 27.77777777777778};
    static constexpr double Bound_SI[3] = {Bound_US[0] * KPa_Per_Psi, Bound_US[1] * KPa_Per_Psi,
                                           Bound_US[2] * KPa_Per_Psi};
    static constexpr double Kc_US[2][4] = {{250, 500, 1000, 2000}, {100, 200, 400, 800}};
    static constexpr double Kc_SI[2][4] = {{67861.8, 135723.6, 271447.2, 542894.4},
                                           {27144.71, 54289.4, 108578.9, 217157.7}};
    const double* bound = si ? Bound_SI : Bound_US;
    int cls = 3;
    for (int j = 0; j < 3; ++j) {
        if (Below_Limit(c, bound[j])) {
            cls = j;
            break;
        }
    }
    const double kc = si ? Kc_SI[cyclic ? 1 : 0][cls] : Kc_US[cyclic ? 1 : 0][cls];
    // 77.8829 pcf.
    constexpr double Gamma_Bound_US = 0.04507112268518519;
    const bool heavy = Above_Limit(gamma, si ? Gamma_Bound_US * KN_M3_Per_Pci : Gamma_Bound_US);
    double kphi;
    if (At_Or_Below_Limit(phi, 30.0)) kphi = heavy ? (si ? 6786.18 : 25.0) : (si ? 5428.94 : 20.0);
    else if (At_Or_Below_Limit(phi, 36.0)) kphi = heavy ? (si ? 24430.24 : 90.0) : (si ? 16286.83 : 60.0);
    else kphi = heavy ? (si ? 61075.6 : 225.0) : (si ? 33930.9 : 125.0);
    return kc + kphi;
}

// ---- Messages ------------------------------------------------------------------------

// Input Data Error 48: no cohesion below the top of the layer.
void Stop_No_Cohesion(int layer, const Cem_Silt_Point& q) {
    for (Output_Stream* s : {&Message_Stream, &Report_Stream}) {
        Out_Line(*s, "**** Input Data Error No. 48 ****");
        Out_End(*s);
        Out_A(*s, "Problem:  A negative or zero value of cohesion was input for Layer ");
        Out_I(*s, layer, 0);
        Out_A(*s, ",");
        Out_End(*s);
        Out_Line(*s, "          a soil defined as cemented silt.");
        Out_End(*s);
        Out_A(*s, "          Layer = ");
        Out_I(*s, layer, 0);
        Out_A(*s, ", Depth = ");
        Out_F0_Or_ES(*s, q.D, 3);
        Out_A(*s, " ");
        Out_A(*s, Unit_Label_Length.view());
        Out_A(*s, ", c = ");
        Out_F0_Or_ES(*s, q.c, 4);
        Out_A(*s, " ");
        Out_A(*s, Unit_Label_Stress.view());
        Out_End(*s);
        Out_End(*s);
        Out_Line(*s, "Solution: Please revise and correct the input data. ");
        Out_Line(*s, "          Both cohesion and friction angle should be non-zero for cemented silt.");
    }
    Set_Error_Stop("INP00048", 148);
}

// Input Data Error 10: no friction angle.
void Stop_No_Friction() {
    for (Output_Stream* s : {&Message_Stream, &Report_Stream})
        Soil_Text(*s, {"**** Input Data Error No. 10 ****", "",
                       "Problem:  A negative or zero value was input for the friction angle for a silt.", "",
                       "Solution:  Please revise and correct the input data. ",
                       "Both cohesion and friction angle must be non-zero for the cemented silt soil."});
    Set_Error_Stop("INP00010", 110);
}

// Runtime Error 23: the slope is steeper than the friction angle.
void Stop_Slope_Above_Friction(int layer) {
    for (Output_Stream* s : {&Message_Stream, &Report_Stream}) {
        Soil_Text(*s, {"**** Runtime Error No. 23 ****", "",
                       "A runtime error occurred due to the input ground slope angle being greater "});
        Out_A(*s, "than the angle of friction for cemented silt for layer ");
        Out_I(*s, layer, 0);
        Out_A(*s, ".");
        Out_End(*s);
        Soil_Text(*s, {"", "Problem:  The angle of the ground slope can not be greater than the angle of ",
                       "          friction for cemented silt.", "",
                       "Solution: Set the value for slope angle to be less than the angle of friction ",
                       "          or convert the layer into an equivalent strength clay layer.", ""});
    }
    Set_Error_Stop("RUN00023", 223);
}

// Runtime Error 58: a slope of 45 degrees or more, where the slope factor of
// the cohesive resistance, cos(theta) / cos(45 + theta), has no finite
// positive value.
void Stop_Slope_Too_Steep(int layer) {
    for (Output_Stream* s : {&Report_Stream, &Message_Stream}) {
        Out_Line(*s, "**** Runtime Error No. 58 ****");
        Out_End(*s);
        Out_A(*s, "Problem:  The effective slope angle (ground slope minus pile batter) is ");
        Out_F0_Or_ES(*s, EffectiveSlope * Degrees_Per_Radian, 3);
        Out_A(*s, " degrees.");
        Out_End(*s);
        Out_A(*s, "          The cemented silt criteria of soil layer ");
        Out_I(*s, layer, 0);
        Out_A(*s, " need an effective slope of less than 45 degrees.");
        Out_End(*s);
        Out_Line(*s, "Solution: Revise the ground slope or the pile batter angle in the input data.");
        Out_End(*s);
    }
    Stop_Runtime_Error(58);
}

// Input Data Error 11: the slope equals the friction angle of a soil without cohesion.
void Stop_Slope_Equals_Friction(int layer) {
    for (Output_Stream* s : {&Message_Stream, &Report_Stream}) {
        Soil_Text(*s, {"**** Input Data Error No. 11 ****", "",
                       "An error was detected in the input data when computing a p-y."});
        Out_A(*s, "curve using the criteria for silt for layer ");
        Out_I(*s, layer, 0);
        Out_A(*s, ".");
        Out_End(*s);
        Soil_Text(*s, {"", "Problem:  The angle of the ground slope can not be greater ",
                       "than the internal friction angle of cohesionless silt.", "",
                       "Solution:  Set the value for slope angle to be less than ", "the angle of friction.", ""});
    }
    Set_Error_Stop("INP00011", 111);
}

// ---- Printing ------------------------------------------------------------------------

// Equivalent depth of the top of layer L below the ground surface (its true
// depth when the layering correction has not given one).
double Equivalent_Layer_Top(int layer) {
    if (b_UseLayeringCorrection && XLayerTopEq(layer) != -10000.0) return XLayerTopEq(layer);
    return XLayerTop(layer) - rd_Ground_Surface_Depth;
}

void Write_Layer_Line(std::string_view head, int layer, std::string_view tail, double v, std::string_view unit) {
    Out_A(Report_Stream, head);
    Out_I(Report_Stream, layer, 0);
    Out_A(Report_Stream, tail);
    Out_T(Report_Stream, 56);
    Out_A(Report_Stream, "= ");
    Out_F(Report_Stream, v, 12, 3);
    Write_Units_End_Line(unit);
}

// The lines of the report block from "Soil Layer Number" to "Pu = A Pu,phi";
// full adds the equivalent top depths, the slope angles and the direction.
void Write_Parameter_Lines(int layer, int d, const Cem_Silt_Point& q, bool full) {
    const bool si = (iunits == i_SI);
    const std::string_view big = Unit_Label_Length_Large.trimmed();
    const std::string_view len = si ? "m" : "in";
    const std::string_view force = si ? "kN/m" : "lb/in";
    Write_PY_Integer_Line("Soil Layer Number", layer, "");
    Write_PY_Layer_Top_Line(layer, " below pile head", PY_Report_Length(XLayerTop(layer)), big);
    Write_PY_Value_Line("Depth of p-y curve below pile head", PY_Report_Length(rd_Ground_Surface_Depth + q.z0), big);
    Write_PY_Value_Line("Depth of p-y curve below ground surface", PY_Report_Length(q.z0), big);
    if (full) {
        const double top_eq = Equivalent_Layer_Top(layer);
        Write_Layer_Line("Equiv. depth of top of Layer ", layer, " below pile head",
                         PY_Report_Length(rd_Ground_Surface_Depth + top_eq), big);
        Write_Layer_Line("Equiv. depth of top of Layer ", layer, " below ground surface", PY_Report_Length(top_eq),
                         big);
    }
    Write_PY_Value_Line("Equiv. depth of p-y curve below ground surface", PY_Report_Length(q.z), big);
    if (si) Write_PY_Value_Line("Pile diameter", q.b * 1000.0, "mm");
    else Write_PY_Value_Line("Pile diameter", q.b, "in");
    Write_PY_Value_Line("Avg. eff. unit weight to depth", q.gamma_avg, si ? "kN/m3" : "pci", 5);
    if (!si) Write_PY_Value_Line("Average Effective Unit Weight", q.gamma_avg * 1728.0, "pcf");
    Write_PY_Value_Line("Undrained cohesion", q.c, si ? "kPa" : "psi");
    if (!si) Write_PY_Value_Line("Undrained cohesion", q.c * 144.0, "psf");
    Write_PY_Value_Line("Angle of friction, phi", q.phi, " deg.");
    Write_PY_Value_Line("k (interp. from input)", q.k, si ? "kN/m3" : "pci");
    if (full) {
        Write_PY_Value_Line("Ground slope angle", GroundSlope * Degrees_Per_Radian, "degrees");
        Write_PY_Value_Line("Pile batter angle", PileBatter * Degrees_Per_Radian, "degrees");
        Write_PY_Value_Line("Effective slope angle", EffectiveSlope * Degrees_Per_Radian, "degrees");
        if (i_Num_PY_Directions == 2) Write_PY_Direction_Line(d);
    }
    Write_PY_Value_Line("x/B ratio", q.z / q.b, "");
    Write_PY_Value_Line("A parameter = fn(x/B)", q.A, "", 5);
    Write_PY_Value_Line("B parameter = fn(x/B)", q.B, "", 5);
    Write_PY_Value_Line("ym = b/60", q.ym, len, 5);
    Write_PY_Value_Line("yu = 3b/80", q.yu, len, 5);
    Write_PY_Value_Line("Pu,phi", q.Ps, force);
    Write_PY_Value_Line("Pu,c", q.Puc, force);
    Write_PY_Value_Line("Pm = 1.5 Pu,phi + 1.0 Pu,c", q.Pm, force);
    Write_PY_Value_Line("Pu = A Pu,phi", q.Pu, force);
}

// Runtime Error 46: none of the three curve shapes fits.
void Stop_No_Curve_Shape(int layer, int d, const Cem_Silt_Point& q) {
    Output_Stream& r = Report_Stream;
    Soil_Text(r, {"", "", "**** Runtime Error No. 46 ****", "",
                  "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.",
                  "Solution: Check the input data for the cemented c-phi soil layers.", ""});
    Write_Parameter_Lines(layer, d, q, false);
    Soil_Text(Message_Stream, {"", "", "**** Runtime Error No. 46 ****", "",
                               "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.",
                               "Solution: Check the input data for the cemented c-phi soil layers.", ""});
    Set_Error_Stop("RUN00010", 246);
}

// ---- The point --------------------------------------------------------------------------

// The values of point i for signed deflection s; false when a lookup or a
// check ended the call.
bool Set_Up_Point(int layer, int i, int d, double s, Cem_Silt_Point& q) {
    const bool print = (ib_PrintPYCurves == 1);
    q.D = print ? XPYOutputDepth(i) : Depth_Node(i);
    q.z0 = q.D - rd_Ground_Surface_Depth;
    rd_X_bgs = q.z0;
    double X = X_Node(i);
    Compute_Pile_Props_at_Depth_X(X);
    if (i_Error_Code > 0) return false;
    q.b = rd_Pile_Width_at_X;
    rd_Pile_Diameter = q.b;
    q.pm = fn_p_Multiplier_at_Depth_X(q.D);
    q.ym_mult = fn_y_Multiplier_at_Depth_X(q.D);
    q.gamma_avg = fn_Avg_Unit_Weight_to_Depth_X(q.D);
    if (i_Error_Code > 0) return false;
    rd_Avg_Unit_Weight = q.gamma_avg;
    q.gamma = fn_Unit_Weight_at_Depth_X(q.D);
    if (i_Error_Code > 0) return false;
    rd_Unit_Weight = q.gamma;
    q.c = fn_c(q.D);
    if (i_Error_Code > 0) return false;
    q.at_node = b_AtNode;
    rd_Cohesion = q.c;
    if (q.c < 1e-10 && q.D > XLayerTop(layer) + Depth_Tolerance()) {
        Stop_No_Cohesion(layer, q);
        return false;
    }
    q.phi = fn_Phi_at_Depth_X(q.D);
    if (i_Error_Code > 0) return false;
    q.phir = q.phi * Pi / 180.0;
    rd_Phi_Deg = q.phi;
    rd_Phi = q.phir;
    if (q.phir < 1e-10) {
        Stop_No_Friction();
        return false;
    }
    if (PY_Friction_Angle_Too_Large(q.phi)) {
        PY_Stop_Unusable_Friction_Angle("cemented c-phi soil criteria", layer, q.phi);
        return false;
    }

    // Subgrade modulus.
    if (LayerKTop(layer) <= 0.0) {
        q.k = Default_k(q.c, q.phi, q.gamma);
    } else {
        if (LayerKBottom(layer) == 0.0) LayerKBottom(layer) = LayerKTop(layer);
        const double kt = LayerKTop(layer), kb = LayerKBottom(layer);
        const double span = XLayerBottom(layer) - XLayerTop(layer);
        if (kt == kb || !(span > 0.0)) q.k = kt;
        else q.k = kt + (q.D - XLayerTop(layer)) * (kb - kt) / span;
    }

    // Angles and the sand coefficients at the true depth.
    const double alpha = q.phir / 2.0;
    const double beta = Quarter_Pi + alpha;
    q.alpha = alpha;
    q.beta = beta;
    const double K0 = 0.4;
    rd_Alpha = alpha;
    rd_K0 = K0;
    rd_Beta = beta;
    double z0 = q.z0, b = q.b;
    if (b_CyclicLoading) {
        q.A = fn_Coef_vs_xOverB(z0, b, Sand_AB_Table.A_Cyclic, Sand_AB_Table.xOverB);
        if (i_Error_Code > 0) return false;
        q.B = fn_Coef_vs_xOverB(z0, b, Sand_AB_Table.B_Cyclic, Sand_AB_Table.xOverB);
    } else {
        q.A = fn_Coef_vs_xOverB(z0, b, Sand_AB_Table.A_Static, Sand_AB_Table.xOverB);
        if (i_Error_Code > 0) return false;
        q.B = fn_Coef_vs_xOverB(z0, b, Sand_AB_Table.B_Static, Sand_AB_Table.xOverB);
    }
    if (i_Error_Code > 0) return false;

    const double theta = std::fabs(EffectiveSlope);
    if (theta > q.phir) {
        Stop_Slope_Above_Friction(layer);
        return false;
    }
    if (theta >= Quarter_Pi) {
        Stop_Slope_Too_Steep(layer);
        return false;
    }

    // Earth pressure.
    const double cs = std::cos(theta);
    const double delta = cs * cs - std::cos(q.phir) * std::cos(q.phir);
    const double T = std::tan(theta) * std::tan(beta);
    const double Ka_level = std::pow(std::tan(Quarter_Pi - alpha), 2);
    double Ka_slope = Ka_level;
    if (theta > 1e-10) {
        const double r = std::sqrt(std::max(0.0, delta));
        Ka_slope = cs * (cs - r) / (cs + r);
    }
    rd_Ka = Ka_slope;
    rd_Kp = std::pow(std::tan(Quarter_Pi + alpha), 2);
    q.Ka_level = Ka_level;
    q.Kp = rd_Kp;
    if (delta < 1e-10 && q.c <= 0.0) {
        Stop_Slope_Equals_Friction(layer);
        return false;
    }

    q.z = PY_Equivalent_Depth(layer, q.D, -1e-8);
    q.kx = q.k * q.z;

    // Frictional part.
    const double ga = q.gamma_avg, z = q.z;
    const double tp = std::tan(q.phir), tb = std::tan(beta), ta = std::tan(alpha), tbp = std::tan(beta - q.phir);
    const double sb = std::sin(beta), ca = std::cos(alpha);
    const double Psd = b * ga * z0 * (Ka_level * (std::pow(tb, 8) - 1.0) + K0 * tp * std::pow(tb, 4));
    double F = 1.0, G = 1.0;
    bool wedge = true;
    if (theta > 1e-20) {
        const double t = EffectiveSlope;
        double S = 1.0;
        if (s != 1e-14 && t != 1e-14) S = ((s > 1e-14) == (t > 1e-14)) ? 1.0 + T : 1.0 - T;
        if (S > 1e-20) {
            const double r = T / S;
            G = 1.0 / S;
            F = 4.0 * r * r * r - 3.0 * r * r + 1.0;
        } else {
            wedge = false;
        }
    }
    const double Pst = wedge ? ga * z0 *
                                   (K0 * z * F * tp * sb / (tbp * ca) + (tb / tbp) * (b + z * tb * ta * G) * G +
                                    K0 * z * F * tb * (tp * sb - ta) - Ka_slope * b)
                             : Psd;
    rd_Ka = Ka_level;
    q.Ps = std::min(Pst, Psd);

    // Cohesive part: min(c b Np, 9 c b) with c b Np written out, so that a
    // cohesion of 0 at the top of the layer gives 0 rather than 0 times infinity.
    double Fc = 1.0;
    if (theta > 1e-20) {
        const double t = EffectiveSlope;
        if (s != 1e-20 && t != 1e-20)
            Fc = ((s > 1e-20) == (t > 1e-20)) ? 1.0 / (1.0 + std::tan(theta))
                                               : 0.7071067811865476 * std::cos(theta) / std::cos(Quarter_Pi + theta);
    }
    const double cbNp = b * (3.0 * q.c + ga * z0 + q.c * rd_J_Default * z / b) * Fc;
    q.Puc = std::min(cbNp, 9.0 * q.c * b);

    q.Pu = q.A * q.Ps;
    q.Pm = 1.5 * q.Ps + q.Puc;
    q.ym = b / 60.0;
    q.yu = 3.0 * b / 80.0;

    // Curve constants.
    if (z0 < 0.0) {
        q.n = 0.0;
        q.m = 0.0;
        q.yk = 2.0 * b;
    } else {
        q.m = (q.Pu - q.Pm) / (q.yu - q.ym);
        // No resistance at all (no cohesion and no overburden): n = 0, so the
        // curve is p = 0 rather than 0 / 0.
        q.n = (q.Pm == 0.0) ? 0.0 : q.Pm / (std::fabs(q.m) * q.ym);
        q.C = (q.n == 0.0) ? 0.0 : q.Pm / std::pow(q.ym, 1.0 / q.n);
        q.yk = (q.kx == 0.0) ? 0.0 : std::pow(q.C / q.kx, q.n / (q.n - 1.0));
    }
    q.ymu = (q.Pm - q.m * q.ym) / (q.kx - q.m);
    q.yur = q.Pu / q.kx;

    // ym <= ymu < yu, decided as exact arithmetic decides: at the ground
    // surface kx is 0 and ymu equals yu, so the test fails there (the curve
    // of type 1) whichever side of yu rounding left ymu on.
    if (At_Or_Below_Limit(q.ym, q.ymu) && Below_Limit(q.ymu, q.yu)) {
        q.Pmu = q.kx * q.ymu;
        q.type = (q.yur >= q.yu) ? 3 : 2;
    } else if (q.yur >= q.yu) {
        q.type = 3;
    } else if (q.yk >= 0.0 && q.yk < q.ym) {
        q.type = 1;
    } else {
        Stop_No_Curve_Shape(layer, d, q);
        return false;
    }
    return true;
}

// The report block, plot records and table of one printed curve.
void Print_Curve(int layer, int i, int d, const Cem_Silt_Point& q) {
    const bool si = (iunits == i_SI);
    const bool two = (i_Num_PY_Directions == 2);
    Output_Stream& r = Report_Stream;
    const std::string_view len = si ? "m" : "in";
    const std::string_view force = si ? "kN/m" : "lb/in";

    Out_End(r);
    Out_End(r);
    Out_Line(r, b_CyclicLoading ? "p-y Curve Computed Using the Cyclic Criteria for Cemented Silt"
                                : "p-y Curve Computed Using the Static Criteria for Cemented Silt");
    Out_End(r);
    Write_Parameter_Lines(layer, d, q, true);
    switch (q.type) {
        case 1:
            Out_Line(r, "This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu.");
            Write_PY_Value_Line("Slope m from point m to point u", q.m, "", 5);
            Write_PY_Value_Line("Parabola exponent n", q.n, "", 5);
            Write_PY_Value_Line("S", q.C, "", 5);
            Write_PY_Value_Line("yk", q.yk, len, 5);
            Write_PY_Value_Line("Pk", q.kx * q.yk, force);
            break;
        case 2:
            Out_Line(r, "This is a type 2 (tri-linear) curve with Ym < Ymu < Yu.");
            Write_PY_Value_Line("Ymu", q.ymu, len, 5);
            Write_PY_Value_Line("Pmu", q.Pmu, force, 5);
            break;
        default:
            Out_Line(r, "This is a type 3 (bi-linear) curve with Yu < Yur.");
            Write_PY_Value_Line("Yur", q.yur, len, 5);
            Write_PY_Value_Line("Pur", q.Pu, force, 5);
            break;
    }
    Write_PY_Value_Line("p-multiplier", q.pm, "", 5);
    Write_PY_Value_Line("y-multiplier", q.ym_mult, "", 5);

    int units = iunits;
    Write_PY_Table_Header(units);
    Write_PY_Curve_Line7(XPYOutputDepth(i), i, two ? d : 0, "Cemented silt");

    double grid[17];
    switch (q.type) {
        case 1:
            grid[0] = 0.0;
            grid[1] = q.yk;
            for (int j = 3; j <= 14; ++j) grid[j - 1] = q.yk + (j - 2) * (q.ym - q.yk) / 13.0;
            grid[14] = q.ym;
            grid[15] = q.yu;
            grid[16] = 1.05 * q.yu;
            break;
        case 2:
            for (int j = 1; j <= 14; ++j) grid[j - 1] = (j - 1) * q.ymu / 14.0;
            grid[14] = q.ymu;
            grid[15] = q.yu;
            grid[16] = 1.05 * q.yu;
            break;
        default:
            for (int j = 1; j <= 16; ++j) grid[j - 1] = (j - 1) * q.yur / 15.0;
            grid[16] = 1.05 * q.yur;
            break;
    }
    const double f = PY_Extension_Factor(i, grid[16]);
    char buf[96];
    const std::string_view end = PY_Line8_Label(buf, int(sizeof buf), "cemented c-phi");
    for (int k = 1; k <= 17; ++k) {
        const double y = grid[k - 1] * f;
        Write_PY_Point(k, q.ym_mult * y, q.pm * Cem_Silt_p(q, y), end);
    }
}

// The values of each node of the "Cem Silt" layers on level ground, where the
// curve does not depend on the direction of movement.
PY_Node_Cache<Cem_Silt_Point> Node_Cache;

// Set_Up_Point for an iteration: on level ground read once per node
// placement, a later evaluation leaving the layer's k and the shared soil
// variables as the read does; on sloping ground read at every evaluation.
bool Set_Up_Iteration_Point(int layer, int i, double s, Cem_Silt_Point& q) {
    if (std::fabs(EffectiveSlope) > 1e-20) return Set_Up_Point(layer, i, 1, s, q);
    auto read = [=](Cem_Silt_Point& v, PY_Warnings&) { return Set_Up_Point(layer, i, 1, s, v); };
    auto replay = [layer](const Cem_Silt_Point& v) {
        rd_X_bgs = v.z0;
        rd_Pile_Diameter = v.b;
        rd_Avg_Unit_Weight = v.gamma_avg;
        rd_Unit_Weight = v.gamma;
        b_AtNode = v.at_node;
        rd_Cohesion = v.c;
        rd_Phi_Deg = v.phi;
        rd_Phi = v.phir;
        if (LayerKTop(layer) > 0.0 && LayerKBottom(layer) == 0.0) LayerKBottom(layer) = LayerKTop(layer);
        rd_Alpha = v.alpha;
        rd_K0 = 0.4;
        rd_Beta = v.beta;
        rd_Kp = v.Kp;
        rd_Ka = v.Ka_level;
    };
    return Node_Cache.Get(layer, i, q, read, replay);
}

}  // namespace

void Compute_PY_Cemented_Silt(int& layer) {
    if (i_Layer_Last_Node < i_Layer_First_Node) return;
    const bool print = (ib_PrintPYCurves == 1);
    if (print) {
        PY_Print_Layer_Curves([layer](int i, int d, double s) {
            Cem_Silt_Point q;
            if (!Set_Up_Point(layer, i, d, s, q)) return false;
            Print_Curve(layer, i, d, q);
            return true;
        });
        return;
    }
    for (int i = i_Layer_First_Node; i <= i_Layer_Last_Node; ++i) {
        i_PY_Direction = 1;
        Cem_Silt_Point q;
        if (!Set_Up_Iteration_Point(layer, i, PY_Movement_Sign(i), q)) return;
        const double y = std::fabs(Y_Node(i) - Ysoil_Node(i)) / q.ym_mult;
        if (y < 1e-14) Es_Node(i) = q.kx;
        else Es_Node(i) = q.pm * Cem_Silt_p(q, y) / (y * q.ym_mult);
        if (Es_Node(i) < 0.0) Out_Line(Message_Stream, "An error ocurred");
        PY_Soil_Movement_Load(i);
    }
}

}  // namespace zolva
