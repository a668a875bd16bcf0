// Sand after the API recommended practice: "API Sand". p = A pu tanh(k x y / (A pu))
// with pu the smaller of (C1 x + C2 b) g' x and C3 b g' x on level ground, and
// the wedge and flow-around resistances of the Reese sand on sloping ground.
// This file also holds the default subgrade modulus by friction angle.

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

constexpr double Degrees_Per_Radian = 57.29577951308232;
constexpr double Radians_Per_Degree = 0.017453292519943295;
constexpr double Quarter_Pi = 0.7853981633974483;
constexpr double Pi_Over_8 = 0.39269908169872414;

// The values of one p-y point of the API sand curve.
struct API_Sand_Point {
    double X = 0;              // depth below the pile head
    double b = 0;              // pile width
    double gbar = 0, gamma = 0;
    double phi_deg = 0, phi = 0;
    double pmult = 1, ymult = 1;
    double k = 0, kx = 0;
    bool default_k = false;
    bool layer_k_zeroed = false;  // the layer had no k: its k was set to 0 (the default by friction angle)
    double alpha = 0, beta = 0, Ka = 0, Kp = 0;
    double tbeta = 0;
    double ka_wedge = 0, T = 0;  // sloping ground: active coefficient of the wedge, tan(theta) tan(beta)
    double x0 = 0, x = 0;      // true and equivalent depth below the ground surface
    double C1 = 0, C2 = 0, C3 = 0;
    double Pus = 0, Pud = 0, pu = 0, A = 0;
};

// p at deflection y >= 0 (before the multipliers). Soil without strength
// (A pu of 0 or less) gives no resistance.
double API_Sand_p(const API_Sand_Point& q, double y) {
    if (q.x0 < 1e-10) return 0.0;
    const double apu = q.A * q.pu;
    if (!(apu > 0.0)) return 0.0;
    return apu * std::tanh(q.kx * y / apu);
}

// Input Data Error 1: a friction angle of zero below the first point of the layer.
void Stop_Zero_Friction_Angle(int layer) {
    for (Output_Stream* s : {&Message_Stream, &Report_Stream}) {
        Soil_Layer_Error_Text(*s,
                              {"**** Input Data Error No. 1 ****", "",
                               "An error was detected in the input data when computing a p-y."},
                              "curve using the API sand criteria for layer ", layer,
                              {"", "Problem:  A zero was input for the friction angle for sand.", "",
                               "Solution:  Check the friction angle values and revise the ",
                               "data to correct this problem.", ""});
    }
    Set_Error_Stop("INP00001", 101);
}

// Input Data Error 2: a slope not flatter than the friction angle.
void Stop_Slope_Steeper_Than_Phi(int layer, double phi_deg) {
    for (Output_Stream* s : {&Message_Stream, &Report_Stream}) {
        Soil_Layer_Error_Text(*s,
                              {"**** Input Data Error No. 2 ****", "",
                               "An error was detected in the input data when computing a p-y curve using the "},
                              "API criteria for sand for layer ", layer,
                              {"", "Problem:  The combined angles of pile batter and ground slope can not be ",
                               "          greater than the internal friction angle of the sand.", "",
                               "Solution: Set the combined values for pile batter and ground slope angle to ",
                               "          be less than the angle of friction.", ""});
    }
    for (Output_Stream* s : {&Report_Stream, &Message_Stream}) Write_Slope_Above_Phi(*s, layer, phi_deg);
    Set_Error_Stop("INP00002", 102);
}

// The values of point i that do not depend on the direction of movement;
// warnings receives the warnings of the point. False when a lookup or a check
// ended the call.
bool Read_Node_Values(int layer, int i, API_Sand_Point& q, PY_Warnings& warnings) {
    const bool print = (ib_PrintPYCurves == 1);
    double xp = X_Node(i);
    q.X = print ? XPYOutputDepth(i) : Depth_Node(i);
    Compute_Pile_Props_at_Depth_X(xp);
    if (i_Error_Code > 0) return false;
    q.b = rd_Pile_Width_at_X;
    rd_Pile_Diameter = q.b;
    q.phi_deg = fn_Phi_at_Depth_X(q.X);
    if (i_Error_Code > 0) return false;
    q.phi = q.phi_deg * Radians_Per_Degree;
    rd_Phi_Deg = q.phi_deg;
    rd_Phi = q.phi;
    q.gbar = fn_Avg_Unit_Weight_to_Depth_X(q.X);
    if (i_Error_Code > 0) return false;
    rd_Avg_Unit_Weight = q.gbar;
    q.gamma = fn_Unit_Weight_at_Depth_X(q.X);
    if (i_Error_Code > 0) return false;
    rd_Unit_Weight = q.gamma;
    q.pmult = fn_p_Multiplier_at_Depth_X(q.X);
    q.ymult = fn_y_Multiplier_at_Depth_X(q.X);
    if (!(q.b > 0.0)) {
        PY_Stop_Zero_Width(q.X);
        return false;
    }

    if (Below_Limit(q.phi_deg, 20.0) || Above_Limit(q.phi_deg, 48.0)) warnings.Record(303);
    if (LayerKTop(layer) <= 0.0) {
        LayerKTop(layer) = 0.0;
        LayerKBottom(layer) = 0.0;
        q.layer_k_zeroed = true;
        q.default_k = true;
        if (Below_Limit(q.phi_deg, 29.0) || Above_Limit(q.phi_deg, 41.0)) warnings.Record(3030);
    }
    q.k = PY_Layer_k(layer, q.X);
    if (i > i_Layer_First_Node && q.phi < 1e-10) {
        Stop_Zero_Friction_Angle(layer);
        return false;
    }
    // The first point of the layer may carry a friction angle of 0, which
    // gives a curve of no resistance; below 0 or from 90 degrees on no curve
    // exists.
    if (q.phi_deg < 0.0 || PY_Friction_Angle_Too_Large(q.phi_deg)) {
        PY_Stop_Unusable_Friction_Angle("API sand criteria", layer, q.phi_deg);
        return false;
    }

    q.alpha = q.phi / 2.0;
    q.beta = Quarter_Pi + q.phi / 2.0;
    const double K0 = 0.4;
    q.Ka = std::pow(std::tan(Quarter_Pi - q.alpha), 2);
    q.Kp = std::pow(std::tan(q.beta), 2);
    rd_Alpha = q.alpha;
    rd_Beta = q.beta;
    rd_K0 = K0;
    rd_Ka = q.Ka;
    rd_Kp = q.Kp;
    q.x0 = q.X - rd_Ground_Surface_Depth;
    rd_X_bgs = q.x0;
    q.x = PY_Equivalent_Depth(layer, q.X, -1e-8);
    q.kx = q.k * q.x0;

    const double tphi = std::tan(q.phi), talpha = std::tan(q.alpha);
    q.tbeta = std::tan(q.beta);
    auto coefficients = [&](double ka) {
        q.C1 = q.tbeta * (q.Kp * talpha + K0 * (tphi * std::sin(q.beta) * (1.0 + 1.0 / std::cos(q.alpha)) - talpha));
        q.C2 = q.Kp - ka;
        q.C3 = q.Kp * q.Kp * (q.Kp + K0 * tphi) - ka;
    };
    const double theta = std::fabs(EffectiveSlope);
    if (theta <= 1e-10) {
        coefficients(q.Ka);
        q.Pus = (q.C1 * q.x + q.C2 * q.b) * q.gbar * q.x;
        q.Pud = q.C3 * q.b * q.gbar * q.x0;
    } else {
        const double D = std::pow(std::cos(theta), 2) - std::pow(std::cos(q.phi), 2);
        if (D < 1e-10) {
            Stop_Slope_Steeper_Than_Phi(layer, q.phi_deg);
            return false;
        }
        const double c = std::cos(theta), r = std::sqrt(D);
        q.ka_wedge = c * (c - r) / (c + r);
        q.T = std::tan(theta) * q.tbeta;
        q.Pud = Sand_Flow_Resistance(q.gbar, q.x0, q.b, q.phi, q.beta, K0, q.Ka);
        coefficients(q.ka_wedge);
    }
    // A modulus of 0 (a default layer, or the point where the layer's
    // values fall to a bottom value of 0) takes the default by friction angle.
    if (q.k == 0.0) {
        q.default_k = true;
        q.k = fn_API_Sand_Default_k(q.phi, q.gamma, iunits);
        if (i_Error_Code > 0) return false;
        q.kx = q.k * q.x0;
    }
    return true;
}

// The values of a point that depend on the signed deflection s: on sloping
// ground the wedge resistance; the resistance in force. S is the slope factor
// of the call, kept from point to point where the deflection leaves it open.
void Finish_Point(double s, double& S, API_Sand_Point& q) {
    const double thetas = EffectiveSlope;
    if (std::fabs(thetas) > 1e-10) {
        if ((s > 1e-14 && thetas > 1e-14) || (s < -1e-14 && thetas < 1e-14) || (s == 0.0 && thetas > 1e-14))
            S = 1.0 + q.T;
        else if ((s > 1e-14 && thetas < 1e-14) || (s < -1e-14 && thetas > 1e-14))
            S = 1.0 - q.T;
        double F = 1.0, G = 1.0;
        Sand_Slope_Factors(S, q.T, F, G);
        q.Pus = Sand_Wedge_Resistance(q.gbar, q.x, q.b, q.phi, q.alpha, q.beta, 0.4, q.ka_wedge, F, G);
        if (S <= 1e-10) q.Pus = q.Pud;
    }
    const bool deep = (q.Pud < q.Pus);
    q.pu = deep ? q.Pud : q.Pus;
    if (b_CyclicLoading) q.A = 0.9;
    else q.A = std::fmax(0.9, 3.0 - 0.8 * (deep ? q.x0 : q.x) / q.b);
}

// The values of point i for the signed deflection s (print mode). False when
// a lookup or a check ended the call.
bool Set_Up_Point(int layer, int i, double s, double& S, API_Sand_Point& q) {
    PY_Warnings warnings;
    if (!Read_Node_Values(layer, i, q, warnings)) return false;
    Finish_Point(s, S, q);
    return true;
}

// The direction-free values of each node of the "API Sand" layers.
PY_Node_Cache<API_Sand_Point> Node_Cache;

// Set_Up_Point for an iteration: the direction-free values are read once per
// node placement; a later evaluation leaves the layer's k and the shared soil
// variables as the read does.
bool Set_Up_Iteration_Point(int layer, int i, double s, double& S, API_Sand_Point& q) {
    auto read = [=](API_Sand_Point& v, PY_Warnings& w) { return Read_Node_Values(layer, i, v, w); };
    auto replay = [layer](const API_Sand_Point& v) {
        if (v.layer_k_zeroed) LayerKTop(layer) = LayerKBottom(layer) = 0.0;
        Set_Sand_Soil_Variables(v, v.x0);
    };
    if (!Node_Cache.Get(layer, i, q, read, replay)) return false;
    Finish_Point(s, S, q);
    return true;
}

// The report block, plot records and table of one printed curve.
void Print_Curve(int layer, int i, int d, const API_Sand_Point& q) {
    const bool si = (iunits == i_SI);
    const bool two = (i_Num_PY_Directions == 2);
    Output_Stream& r = Report_Stream;
    const std::string_view big = Unit_Label_Length_Large.trimmed();
    const std::string_view len = Unit_Label_Length.trimmed();
    const std::string_view force = Unit_Label_Force_Per_Length.trimmed();

    Out_End(r);
    Out_End(r);
    Out_Line(r, b_CyclicLoading ? "p-y Curve Computed Using API Sand Criteria for Cyclic Loading"
                                : "p-y Curve Computed Using API Sand Criteria for Static Loading");
    Out_End(r);
    Write_PY_Integer_Line("Soil Layer Number", layer, "");
    if (!si) {
        Write_PY_Layer_Top_Line(layer, " below pile head  ", XLayerTop(layer) / 12.0, big);
        Write_PY_Value_Line("Depth of p-y curve below pile head", q.X / 12.0, big);
        Write_PY_Value_Line("Depth of p-y curve below ground surface", q.x0 / 12.0, big);
        Write_PY_Value_Line("Equiv. depth of p-y curve below ground surface", q.x / 12.0, big);
        Write_PY_Value_Line("Pile diameter", q.b, len);
        Write_PY_Value_Line("Average effective unit weight", q.gbar * 1728.0, Unit_Label_Unit_Weight.trimmed());
    } else {
        Write_PY_Layer_Top_Line(layer, " below pile head  ", XLayerTop(layer), big);
        Write_PY_Value_Line("Depth of p-y curve below pile head", q.X, len);
        Write_PY_Value_Line("Depth of p-y curve below ground surface", q.x0, len);
        Write_PY_Value_Line("Equivalent depth of p-y curve below ground surface", q.x, len);
        Write_PY_Value_Line("Pile diameter", q.b * 1000.0, Unit_Label_Length_Small.trimmed());
        Write_PY_Value_Line("Average effective unit weight", q.gbar, Unit_Label_Subgrade_Modulus.trimmed(), 5);
    }
    Write_PY_Value_Line("Ground slope angle", GroundSlope * Degrees_Per_Radian, "degrees");
    Write_PY_Value_Line("Pile batter angle", PileBatter * Degrees_Per_Radian, "degrees");
    Write_PY_Value_Line("Effective slope angle", EffectiveSlope * Degrees_Per_Radian, "degrees");
    if (two) Write_PY_Direction_Line(d);
    Write_PY_Value_Line("Angle of friction", q.phi_deg, "degrees");
    Write_PY_Value_Line("A", q.A, "", 5);
    Write_PY_Value_Line("k_py", q.k, Unit_Label_Subgrade_Modulus.trimmed());
    Write_PY_Value_Line("C1", q.C1, "", 5);
    Write_PY_Value_Line("C2", q.C2, "", 5);
    Write_PY_Value_Line("C3", q.C3, "", 5);
    Write_PY_Value_Line("Pus", q.Pus, force);
    Write_PY_Value_Line("Pud", q.Pud, force);
    Write_PY_Value_Line("Pu", q.pu, force);
    Write_PY_Value_Line("p-multiplier", q.pmult, "", 5);
    Write_PY_Value_Line("y-multiplier", q.ymult, "", 5);
    Out_End(r);
    if (i_Rock_Layers_Above != 0)
        Soil_Text(r, {"This layer is below one or more layers of rock. In this case, the ",
                      "layering correction is not used and the true depth below the ground ",
                      "surface is used when computing the p-y curve. "});
    else
        Out_Line(r, "This p-y curve is computed using the equivalent depth.");

    int units = iunits;
    Write_PY_Table_Header(units);
    Write_PY_Curve_Line7(XPYOutputDepth(i), i, two ? d : 0, "API sand");

    // Steps of pi/8 of the curve's reference deflection A pu / kx: the last
    // point, at 2 pi A pu / kx, lies on the plateau. Without an initial slope
    // or without strength the curve is drawn over a fixed step.
    double dy = (q.kx > 0.0) ? Pi_Over_8 * q.A * q.pu / q.kx : 0.0;
    if (!(dy > 0.0)) dy = si ? 0.00127 : 0.05;
    const double f = PY_Extension_Factor(i, 16.0 * dy);
    char buf[96];
    const std::string_view end = PY_Line8_Label(buf, int(sizeof buf), "API sand");
    for (int j = 1; j <= 17; ++j) {
        const double y = (j - 1) * dy * f;
        Write_PY_Point(j, q.ymult * y, q.pmult * API_Sand_p(q, y), end);
    }
    if (q.default_k)
        Soil_Text(r, {"", "The above p-y curve was computed using the internal default value of k.", ""});
}

}  // namespace

double fn_API_Sand_Default_k(double phi, double gamma, int units) {
    if (units == 3) {
        for (Output_Stream* s : {&Report_Stream, &Message_Stream}) {
            Soil_Text(*s, {"", "", "**** Runtime Error No. 13 ****", "",
                           "Problem:  Generic units have been selected for use in computations in      ",
                           "combination with default values of k for a layer classified as API sand    ",
                           "criteria. This combination of data cannot be used because Zolva cannot     ",
                           "compute default values of subgrade modulus in generic units.               ", "",
                           "Solution:  You must select either US customary for SI units for the        ",
                           "units of computation to use a default value for subgrade subgrade modulus  ",
                           "for the API sand criteria or enter an appropriate proper value by entering ",
                           "a non-zero for k."});
        }
        Set_Error_Stop("RUN00013", 213);
        return 0.0;
    }
    if (units != 1 && units != 2) return 0.0;
    const double p = phi * Degrees_Per_Radian;
    // 0.045 lb/in^3 (77.76 pcf).
    const bool below_water = At_Or_Below_Limit(gamma, (units == 1) ? 0.045 : 0.045 * KN_M3_Per_Pci);
    double k;
    if (below_water) {
        if (p < 27.6423) k = 10.206825192482938 * p / 27.6423;
        else if (p > 45.0) k = 228.76571999999987;
        else k = ((0.0166 * p - 1.55262) * p + 58.42955) * p - 769.18353;
    } else {
        if (p < 27.6423) k = 10.206780684071944 * p / 27.6423;
        else if (p > 45.0) k = 394.71299999999997;
        else k = (0.4168 * p - 8.1254) * p - 83.664;
    }
    return (units == 2) ? k * KN_M3_Per_Pci : k;
}

void Compute_PY_API_Sand(int& layer) {
    if (i_Layer_Last_Node < i_Layer_First_Node) return;
    const int L = layer;
    // The slope factor of the call: 0 until a deflection sets it.
    double S = 0.0;
    if (ib_PrintPYCurves == 1) {
        PY_Print_Layer_Curves([L, &S](int i, int d, double s) {
            API_Sand_Point q;
            if (!Set_Up_Point(L, i, s, S, q)) return false;
            Print_Curve(L, i, d, q);
            return true;
        });
        return;
    }
    for (int i = i_Layer_First_Node; i <= i_Layer_Last_Node; ++i) {
        i_PY_Direction = 1;
        API_Sand_Point q;
        if (!Set_Up_Iteration_Point(L, i, PY_Movement_Sign(i), S, q)) return;
        const double y = std::fabs(Y_Node(i) - Ysoil_Node(i)) / q.ymult;
        Es_Node(i) = (y >= 1e-14) ? q.pmult * API_Sand_p(q, y) / (y * q.ymult) : q.kx;
        PY_Soil_Movement_Load(i);
    }
}

}  // namespace zolva
