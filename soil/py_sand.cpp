// Sand under static or cyclic loading after Reese et al.: "Sand". The
// ultimate resistance is the smaller of the wedge (shallow) and flow-around
// (deep) resistances, scaled by the A and B coefficients of Sand_AB_Table;
// the curve is the initial line k x y, a parabola from yk to ym = b/60, a
// straight line to yu = 3b/80 and the ultimate resistance beyond.
// This file also holds the sand curve fits that the other sand-type models
// and the layering correction share.

#include <cmath>
#include <cstdio>

#include "common/errors.h"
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

constexpr double Degrees_Per_Radian = 57.29577951308232;
constexpr double Radians_Per_Degree = 0.017453292519943295;
constexpr double Quarter_Pi = 0.7853981633974483;

}  // namespace

void PY_Stop_Zero_Width(double x) {
    for (Output_Stream* s : {&Report_Stream, &Message_Stream}) {
        Out_Line(*s, "**** Runtime Error No. 54 ****");
        Out_End(*s);
        Out_A(*s, "Problem:  The pile width is zero or negative at depth ");
        Out_F0_Or_ES(*s, PY_Report_Length(x), 3);
        Out_A(*s, " ");
        Out_A(*s, Unit_Label_Length_Large.trimmed());
        Out_A(*s, " where a p-y curve for sand is computed.");
        Out_End(*s);
        Out_Line(*s, "Solution: Check the widths of the pile sections in the input data.");
        Out_End(*s);
    }
    Stop_Runtime_Error(54);
}

namespace {

// The values of one p-y point of the Reese sand curve.
struct Reese_Point {
    double X = 0;             // depth below the pile head
    double b = 0;             // pile width
    double gbar = 0;          // mean effective unit weight to the point
    double gamma = 0;         // effective unit weight at the point
    double phi_deg = 0, phi = 0;
    double pmult = 1, ymult = 1;
    double k = 0, kx = 0;     // subgrade modulus and initial slope k z0
    bool default_k = false;
    double z0 = 0, z = 0;     // true and equivalent depth below the ground surface
    double Pst = 0, Psd = 0, Ps = 0;
    double A = 0, B = 0;
    double Pu = 0, Pm = 0, yu = 0, ym = 0, m = 0;
    double n = 0, C = 0, yk = 0, pk = 0;
    int shape = 0;            // 1 normal, 2 tri-linear, 3 bi-linear, 0 none (a tie)
    double alpha = 0, beta = 0, Ka = 0, Kp = 0, ka_wedge = 0;
};

// p at deflection y before the limit of the initial line.
double Reese_p_Unlimited(const Reese_Point& q, double y) {
    if (y <= q.yk && y < q.ym) return q.kx * y;
    if (y <= q.ym) return (q.n == 0.0) ? 0.0 : q.C * std::pow(y, 1.0 / q.n);
    if (y <= q.yu) return q.Pm + q.m * (y - q.ym);
    return q.Pu;
}

// p at deflection y (y >= 0, before the multipliers): the curve, never above the initial line.
double Reese_p(const Reese_Point& q, double y) {
    const double p = Reese_p_Unlimited(q, y);
    return (p > q.kx * y) ? q.kx * y : p;
}

// Input Data Error 8: a friction angle of zero.
void Stop_Zero_Friction_Angle() {
    Soil_Text(Message_Stream, {"**** Input Data Error No. 8 ****", "",
                               "An error was detected in the input data for friction angle.",
                               "Problem:  Zero was input for the friction angle for a sand when computing ",
                               "          a p-y curve using the Reese et al. criteria.", "",
                               "Solution: Check values of soil strength values and revise the input data.", ""});
    Set_Error_Stop("INP00008", 108);
}

// Input Data Error 9: a slope not flatter than the friction angle.
void Stop_Slope_Steeper_Than_Phi(int layer, double phi_deg) {
    for (Output_Stream* s : {&Message_Stream, &Report_Stream}) {
        Soil_Layer_Error_Text(*s,
                              {"**** Input Data Error No. 9 ****", "",
                               "An error was found in the input data when computing a p-y curve using the "},
                              "Reese sand criteria for layer ", layer,
                              {"", "Problem:  The angle of the ground slope can not be greater than the ",
                               "          friction angle of the sand because the slope would be unstable.", "",
                               "Solution: Set the value for slope angle to be less than the angle of friction.", ""});
        const double slope = GroundSlope * Degrees_Per_Radian;
        if (slope > phi_deg) {
            Out_A(*s, "In this case, the ground slope angle for layer ");
            Out_I(*s, layer, 0);
            Out_A(*s, " is ");
            Out_F0_Or_ES(*s, slope, 2);
            Out_A(*s, " degrees ");
            Out_End(*s);
            Out_A(*s, "and is greater than the sand's friction angle of ");
            Out_F0_Or_ES(*s, phi_deg, 2);
            Out_A(*s, " degrees. ");
            Out_End(*s);
            Out_End(*s);
            Out_Line(*s, "The friction angle of this sand must be higher than the ground slope angle.");
        }
    }
    Set_Error_Stop("INP00009", 109);
}

// Runtime Errors 31 (deflection of 1e-14 or more) and 32: a modulus that is not a number at node i.
void Stop_Modulus_Not_A_Number(int layer, int i, bool small, double phi_deg) {
    Output_Stream& s = Report_Stream;
    Out_Line(s, small ? "**** Runtime Error No. 32 ****" : "**** Runtime Error No. 31 ****");
    Out_End(s);
    Out_Line(s, "The computed value of soil modulus computed in Reese Sand is not-a-number for ");
    Out_A(s, "node number ");
    Out_I(s, i, 0);
    Out_A(s, small ? ". Nodal depth below pile head = " : ". Depth of node below pile head = ");
    Out_F0_Or_ES(s, PY_Report_Length(Depth_Node(i)), 3);
    Out_X(s, 1);
    Out_A(s, Unit_Label_Length_Large.trimmed());
    Out_End(s);
    Out_End(s);
    Soil_Text(s, {"This problem is usually due to a required soil property being left equal to zero ",
                  "or the combined effect of pile batter and ground slope exceeding the friction ",
                  "angle of one of the sand layers.", ""});
    Write_Slope_Above_Phi(s, layer, phi_deg);
    i_Error_Code = small ? 232 : 231;
}

// The friction-angle warning of a point: its text in the run messages and
// its count, at every evaluation of the point.
void Warn_Unreasonable_Phi() {
    Soil_Text(Message_Stream, {"", "**** Warning ****", "",
                               "An unreasonable value for friction angle was input for a Reese sand layer. ",
                               "The input value is either smaller than 20 degrees or higher than 48 degrees.",
                               "The input data should be checked for correctness.", "",
                               "The input value for friction angle was used in computations.", ""});
    Record_Warning(302);
}

bool Unreasonable_Phi(double phi_deg) { return Below_Limit(phi_deg, 20.0) || Above_Limit(phi_deg, 48.0); }

// The values of point i that do not depend on the direction of movement;
// warnings receives the warnings of the point (but the friction-angle one).
// False when a lookup or a check ended the call.
bool Read_Node_Values(int layer, int i, Reese_Point& q, PY_Warnings& warnings) {
    const bool print = (ib_PrintPYCurves == 1);
    double xp = X_Node(i);
    q.X = print ? XPYOutputDepth(i) : Depth_Node(i);
    Compute_Pile_Props_at_Depth_X(xp);
    if (i_Error_Code > 0) return false;
    q.b = rd_Pile_Width_at_X;
    rd_Pile_Diameter = q.b;
    q.gbar = fn_Avg_Unit_Weight_to_Depth_X(q.X);
    if (i_Error_Code > 0) return false;
    rd_Avg_Unit_Weight = q.gbar;
    q.gamma = fn_Unit_Weight_at_Depth_X(q.X);
    if (i_Error_Code > 0) return false;
    rd_Unit_Weight = q.gamma;
    q.phi_deg = fn_Phi_at_Depth_X(q.X);
    if (i_Error_Code > 0) return false;
    q.phi = q.phi_deg * Radians_Per_Degree;
    rd_Phi_Deg = q.phi_deg;
    rd_Phi = q.phi;
    q.pmult = fn_p_Multiplier_at_Depth_X(q.X);
    q.ymult = fn_y_Multiplier_at_Depth_X(q.X);
    if (!(q.b > 0.0)) {
        PY_Stop_Zero_Width(q.X);
        return false;
    }

    // Subgrade modulus: the layer's values, or the default by friction angle.
    if (LayerKTop(layer) <= 0.0) {
        LayerKTop(layer) = 0.0;
        LayerKBottom(layer) = 0.0;
        q.default_k = true;
        q.k = fn_API_Sand_Default_k(q.phi, q.gamma, iunits);
        if (i_Error_Code > 0) return false;
    } else {
        q.k = PY_Layer_k(layer, q.X);
    }

    if (q.phi < 1e-10) {
        Stop_Zero_Friction_Angle();
        return false;
    }
    if (PY_Friction_Angle_Too_Large(q.phi_deg)) {
        PY_Stop_Unusable_Friction_Angle("Reese sand criteria", layer, q.phi_deg);
        return false;
    }
    if (Unreasonable_Phi(q.phi_deg)) Warn_Unreasonable_Phi();
    if (q.default_k && (Below_Limit(q.phi_deg, 29.0) || Above_Limit(q.phi_deg, 41.0))) warnings.Record(3020);

    q.alpha = q.phi / 2.0;
    q.beta = Quarter_Pi + q.phi / 2.0;
    q.Ka = std::pow(std::tan(Quarter_Pi - q.alpha), 2);
    q.Kp = std::pow(std::tan(q.beta), 2);
    rd_Alpha = q.alpha;
    rd_Beta = q.beta;
    rd_K0 = 0.4;
    rd_Ka = q.Ka;
    rd_Kp = q.Kp;
    const double theta = std::fabs(EffectiveSlope);
    const double D = std::pow(std::cos(theta), 2) - std::pow(std::cos(q.phi), 2);
    if (D < 1e-10) {
        Stop_Slope_Steeper_Than_Phi(layer, q.phi_deg);
        return false;
    }
    q.ka_wedge = q.Ka;
    if (theta > 1e-10) {
        const double c = std::cos(theta), r = std::sqrt(D);
        q.ka_wedge = c * (c - r) / (c + r);
    }

    q.z0 = q.X - rd_Ground_Surface_Depth;
    rd_X_bgs = q.z0;
    q.z = PY_Equivalent_Depth(layer, q.X, -1e-8);
    q.Psd = Sand_Flow_Resistance(q.gbar, q.z0, q.b, q.phi, q.beta, 0.4, q.Ka);

    const auto& t = Sand_AB_Table;
    q.A = fn_Coef_vs_xOverB(q.z, q.b, b_CyclicLoading ? t.A_Cyclic : t.A_Static, t.xOverB);
    q.B = fn_Coef_vs_xOverB(q.z, q.b, b_CyclicLoading ? t.B_Cyclic : t.B_Static, t.xOverB);
    if (i_Error_Code > 0) return false;
    q.kx = q.k * q.z0;
    return true;
}

// The values of a point that depend on the signed deflection s (only on
// sloping ground): the wedge resistance and the curve built on the resistance.
void Finish_Point(double s, Reese_Point& q) {
    const double theta = std::fabs(EffectiveSlope);
    q.Pst = Sand_Wedge_Resistance(q.gbar, q.z, q.b, q.phi, q.alpha, q.beta, 0.4, q.ka_wedge, 1.0, 1.0);
    double S = 1.0;
    if (theta > 1e-15) {
        const double T = std::tan(theta) * std::tan(q.beta);
        const bool moving_positive = (s > 1e-14);
        const bool slope_positive = (EffectiveSlope > 1e-14);
        S = (moving_positive == slope_positive) ? 1.0 + T : 1.0 - T;
        if (S > 1e-20) {
            double F = 1.0, G = 1.0;
            Sand_Slope_Factors(S, T, F, G);
            q.Pst = Sand_Wedge_Resistance(q.gbar, q.z, q.b, q.phi, q.alpha, q.beta, 0.4, q.ka_wedge, F, G);
        }
    }
    if (S <= 1e-10 && theta > 1e-10) q.Pst = q.Psd;
    q.Ps = std::fmin(q.Pst, q.Psd);

    q.Pu = q.A * q.Ps;
    q.Pm = q.B * q.Ps;
    q.yu = 3.0 * q.b / 80.0;
    q.ym = q.b / 60.0;
    q.m = (q.Pu - q.Pm) / (q.yu - q.ym);
    if (q.z0 != 0.0) {
        q.n = q.Pm / (q.m * q.ym);
        q.C = q.Pm / std::pow(q.ym, 1.0 / q.n);
        q.yk = std::pow(q.C / q.kx, q.n / (q.n - 1.0));
        q.pk = q.C * std::pow(q.yk, 1.0 / q.n);
    } else {
        q.n = q.C = q.yk = q.pk = 0.0;
    }
    if (q.ym > q.yk && q.yu > q.ym) q.shape = 1;
    else if (q.ym < q.yk && q.yk < q.yu) q.shape = 2;
    else if (q.ym < q.yu && q.yu < q.yk) q.shape = 3;
    else q.shape = 0;
}

// The values of point i for the signed deflection s (print mode: +1, -1 or 0).
// False when a lookup or a check ended the call.
bool Set_Up_Point(int layer, int i, double s, Reese_Point& q) {
    PY_Warnings warnings;
    if (!Read_Node_Values(layer, i, q, warnings)) return false;
    Finish_Point(s, q);
    return true;
}

// The values of each node of the "Sand" layers: on level ground the whole
// curve, on sloping ground what does not depend on the direction.
PY_Node_Cache<Reese_Point> Node_Cache;

// Set_Up_Point for an iteration: read once per node placement; a later
// evaluation leaves the layer's k, the run messages and the shared soil
// variables as the read does.
bool Set_Up_Iteration_Point(int layer, int i, double s, Reese_Point& q) {
    const bool level = !(std::fabs(EffectiveSlope) > 1e-15);
    auto read = [=](Reese_Point& v, PY_Warnings& w) {
        if (!Read_Node_Values(layer, i, v, w)) return false;
        if (level) Finish_Point(0.0, v);
        return true;
    };
    auto replay = [layer](const Reese_Point& v) {
        if (v.default_k) LayerKTop(layer) = LayerKBottom(layer) = 0.0;
        if (Unreasonable_Phi(v.phi_deg)) Warn_Unreasonable_Phi();
        Set_Sand_Soil_Variables(v, v.z0);
    };
    if (!Node_Cache.Get(layer, i, q, read, replay)) return false;
    if (!level) Finish_Point(s, q);
    return true;
}

// The report block, plot records and table of one printed curve.
void Print_Curve(int layer, int i, int d, const Reese_Point& q) {
    const bool si = (iunits == i_SI);
    const bool two = (i_Num_PY_Directions == 2);
    Output_Stream& r = Report_Stream;
    const std::string_view big = Unit_Label_Length_Large.trimmed();
    const std::string_view len = Unit_Label_Length.trimmed();
    const std::string_view force = Unit_Label_Force_Per_Length.trimmed();

    Out_End(r);
    Out_End(r);
    Out_Line(r, b_CyclicLoading ? "p-y Curve in Sand for Cyclic Loading Conditions Computed Using Reese Criteria"
                                : "p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria");
    Out_End(r);
    Write_PY_Integer_Line("Soil Layer Number", layer, "");
    Write_PY_Layer_Top_Line(layer, " below pile head  ", PY_Report_Length(XLayerTop(layer)), big);
    Write_PY_Value_Line("Depth of p-y curve below pile head", PY_Report_Length(q.X), big);
    Write_PY_Value_Line("Depth of p-y curve below ground surface", PY_Report_Length(q.z0), big);
    Write_PY_Value_Line("Equiv. depth of p-y curve below ground surface", PY_Report_Length(q.z), big);
    Write_PY_Value_Line("Ground slope angle", GroundSlope * Degrees_Per_Radian, "degrees");
    Write_PY_Value_Line("Pile batter angle", PileBatter * Degrees_Per_Radian, "degrees");
    Write_PY_Value_Line("Effective slope angle", EffectiveSlope * Degrees_Per_Radian, "degrees");
    if (two) Write_PY_Direction_Line(d);
    if (si) Write_PY_Value_Line("Pile Diameter", q.b * 1000.0, Unit_Label_Length_Small.trimmed());
    else Write_PY_Value_Line("Pile Diameter", q.b, len);
    Write_PY_Value_Line("Angle of Friction", q.phi_deg, "degrees");
    Write_PY_Value_Line("Average Effective Unit Weight", si ? q.gbar : q.gbar * 1728.0,
                        Unit_Label_Unit_Weight.trimmed());
    Write_PY_Value_Line("k_py", q.k, Unit_Label_Subgrade_Modulus.trimmed());
    Write_PY_Value_Line("K active", rd_Ka, "");
    Write_PY_Value_Line("K passive", rd_Kp, "");
    Write_PY_Value_Line("K0", rd_K0, "");
    Write_PY_Value_Line("Pst", q.Pst, force);
    Write_PY_Value_Line("Psd", q.Psd, force);
    Write_PY_Value_Line(q.Psd > q.Pst ? "Ps = Pst (shallow controls)" : "Ps = Psd (deep controls)   ", q.Ps, force);
    Write_PY_Value_Line(b_CyclicLoading ? "A (cyclic)" : "A (static)", q.A, "", 4);
    Write_PY_Value_Line(b_CyclicLoading ? "B (cyclic)" : "B (static)", q.B, "", 4);
    Write_PY_Value_Line("C = Pm/(Ym^(1/n))", q.C, "", 4);
    Write_PY_Value_Line("n = Pm/(m Ym)", q.n, "", 4);
    Write_PY_Value_Line("m = (Pu-Pm)/(Yu-Ym)", q.m, "", 4);
    Write_PY_Value_Line("Yk = [c/(kx)]^(n/(n-1))", q.yk, len, 4);
    Write_PY_Value_Line("Pk", q.pk, force);
    Write_PY_Value_Line("Ym = b/60", q.ym, len, 4);
    Write_PY_Value_Line("Pm = B ps", q.Pm, force);
    Write_PY_Value_Line("Yu = 3b/80", q.yu, len, 4);
    Write_PY_Value_Line("Pu = A Ps", q.Pu, force);
    char es_unit[24];
    std::snprintf(es_unit, sizeof es_unit, "%.*s%.*s%.*s", int(force.size()), force.data(),
                  int(Unit_Label_Slash.trimmed().size()), Unit_Label_Slash.trimmed().data(), int(len.size()),
                  len.data());
    Write_PY_Value_Line("Maximum Es value", q.kx, es_unit);
    Write_PY_Value_Line("p-multiplier", q.pmult, "", 5);
    Write_PY_Value_Line("y-multiplier", q.ymult, "", 5);
    Out_End(r);
    if (i_Rock_Layers_Above != 0)
        Soil_Text(r, {"This layer is below one or more layers of rock. In this case, the layering ",
                      "correction is not used and the true depth below the ground surface is used ",
                      "when computing the p-y curve. ", ""});
    else
        Soil_Text(r, {"This p-y curve is computed using the equivalent depth.", ""});
    if (q.shape == 1) Out_Line(r, "This curve has the normal shape where Yk < Ym < Yu.");
    else if (q.shape == 2) Out_Line(r, "This curve has a tri-linear shape because Ym < Yk < Yu.");
    else if (q.shape == 3) Out_Line(r, "This curve has a bi-linear shape because Ym < Yu < Yk.");

    int units = iunits;
    Write_PY_Table_Header(units);
    Write_PY_Curve_Line7(XPYOutputDepth(i), i, two ? d : 0, "Reese sand");

    // The 17 deflections of the curve by its shape.
    double y[18] = {};
    double last = 1.4 * q.yu;
    if (q.shape == 1) {
        y[2] = q.yk;
        for (int j = 3; j <= 12; ++j) y[j] = q.yk + (j - 2) * (q.ym - q.yk) / 11.0;
        y[13] = q.ym;
        y[14] = 13.0 * q.b / 480.0;
        y[15] = q.yu;
        y[16] = 1.2 * q.yu;
        y[17] = 1.4 * q.yu;
    } else if (q.shape == 2) {
        const double s2 = (q.Pu - q.pk) / (q.yu - q.yk);
        const double ys = (q.Pu - q.yu * s2) / (q.kx - s2);
        y[2] = ys;
        for (int j = 3; j <= 14; ++j) y[j] = ys + (j - 2) * (q.yu - ys) / 13.0;
        y[15] = q.yu;
        y[16] = 1.2 * q.yu;
        y[17] = 1.4 * q.yu;
    } else if (q.shape == 3) {
        const double yp = q.Pu / q.kx;
        for (int j = 2; j <= 15; ++j) y[j] = (j - 1) * yp / 14.0;
        y[16] = 1.2 * yp;
        y[17] = 1.4 * yp;
        last = 1.4 * yp;
    } else {
        // A tie between yk, ym and yu has no shape of its own: even steps to 1.4 yu.
        for (int j = 2; j <= 17; ++j) y[j] = (j - 1) * last / 16.0;
    }
    const double f = PY_Extension_Factor(i, last);
    char buf[96];
    const std::string_view end = PY_Line8_Label(buf, int(sizeof buf), "sand");
    for (int j = 1; j <= 17; ++j) {
        double yj = y[j] * f;
        double pj = Reese_p(q, yj);
        // Where the initial line limits the last two points, they move onto
        // the ultimate resistance.
        if (j >= 16 && Reese_p_Unlimited(q, yj) > q.kx * yj && q.kx > 0.0) {
            yj = (j == 16) ? q.Pu / q.kx : 1.025 * q.yu + q.Pu / q.kx;
            pj = q.Pu;
        }
        Write_PY_Point(j, q.ymult * yj, q.pmult * pj, end);
    }
    if (q.default_k) Soil_Text(r, {"", "The above p-y curve was computed using internal default values of k.", ""});
    else Out_End(r);
}

}  // namespace

// ---- Curve fits shared by the sand-type computations -------------------------------------

double fn_Coef_vs_xOverB(double& x, double& b, const FArray<double, 1, 10>& values,
                         const FArray<double, 1, 10>& points) {
    if (!(b > 0.0)) {
        PY_Stop_Zero_Width(x);
        return 0.0;
    }
    const double r = x / b;
    if (r > points(10)) return values(10);
    int i = 10;
    for (int k = 2; k <= 10; ++k) {
        if (points(k) > r) {
            i = k;
            break;
        }
    }
    return values(i - 1) + (r - points(i - 1)) * (values(i) - values(i - 1)) / (points(i) - points(i - 1));
}

void Compute_Sand_A_B_Factors(double x, double b, bool cyclic, double& A, double& B) {
    if (!(b > 0.0)) {
        A = B = 0.0;
        PY_Stop_Zero_Width(x);
        return;
    }
    const double r = x / b;
    if (!cyclic) {
        if (Above_Limit(r, 4.5)) {
            A = 0.88;
            B = 0.5;
            return;
        }
        A = 2.8640755231 + r * (-0.870099479427 + r * (0.074871794968 + r * 0.0045936285796));
        B = 2.231503527 + r * (-0.81524631159 + r * (0.15396620175 + r * (-0.024445998838 + r * 0.0025501165889)));
    } else {
        if (Above_Limit(r, 4.5)) {
            A = 0.88;
            B = 0.55;
            return;
        }
        A = 0.69106991751 + r * (0.66530380578 + r * (-0.39451281907 + r * (0.085777777176 + r * -0.006414918343)));
        B = 0.51513983583 + r * (0.56156876456 + r * (-0.25846270511 + r * (0.031137529453 + r * -0.00022843825948)));
    }
}

double Sand_Wedge_Resistance(double gamma, double z, double b, double phi, double alpha, double beta, double k0,
                             double ka, double F, double G) {
    const double tphi = std::tan(phi), tbeta = std::tan(beta), talpha = std::tan(alpha);
    const double tbp = std::tan(beta - phi), sbeta = std::sin(beta);
    return gamma * z *
           (k0 * z * tphi * sbeta * F / (tbp * std::cos(alpha)) + (tbeta / tbp) * (b + z * tbeta * talpha * G) * G +
            k0 * z * tbeta * (tphi * sbeta - talpha) * F - ka * b);
}

double Sand_Flow_Resistance(double gamma, double z0, double b, double phi, double beta, double k0, double ka) {
    const double tb = std::tan(beta);
    const double tb4 = tb * tb * tb * tb;
    return b * gamma * z0 * (ka * (tb4 * tb4 - 1.0) + k0 * std::tan(phi) * tb4);
}

void Sand_Slope_Factors(double S, double T, double& F, double& G) {
    F = G = 1.0;
    if (!(S > 1e-20)) return;
    if (S > 1.0) {
        const double t = T / S;
        G = 1.0 / S;
        F = 4.0 * t * t * t - 3.0 * t * t + 1.0;
    } else {
        G = (1.0 + T) / S;
        F = 1.0 + 3.0 * T / (S * (1.0 + T));
    }
}

// ---- The model ---------------------------------------------------------------------------------

void Compute_PY_Sand_Reese(int& layer) {
    if (i_Layer_Last_Node < i_Layer_First_Node) return;
    const int L = layer;
    if (ib_PrintPYCurves == 1) {
        PY_Print_Layer_Curves([L](int i, int d, double s) {
            Reese_Point q;
            if (!Set_Up_Point(L, i, s, q)) return false;
            Print_Curve(L, i, d, q);
            return true;
        });
        return;
    }
    for (int i = i_Layer_First_Node; i <= i_Layer_Last_Node; ++i) {
        i_PY_Direction = 1;
        Reese_Point q;
        if (!Set_Up_Iteration_Point(L, i, PY_Movement_Sign(i), q)) return;
        const double y = std::fabs(Y_Node(i) - Ysoil_Node(i)) / q.ymult;
        const bool small = !(y >= 1e-14);
        Es_Node(i) = small ? q.kx : Reese_p(q, y) * q.pmult / (y * q.ymult);
        if (std::isnan(Es_Node(i))) {
            Stop_Modulus_Not_A_Number(L, i, small, q.phi_deg);
            return;
        }
        PY_Soil_Movement_Load(i);
    }
}

}  // namespace zolva
