// Massive rock ("MassRock"): the hyperbola p = y / (1/Ki + y/pu). The rock
// mass follows the generalised Hoek-Brown criterion (GSI, mi); pu is the
// smaller of a shallow wedge resistance and a deep resistance, each with the
// friction angle and cohesion of the Hoek-Brown envelope at a representative
// confining stress; Ki follows the rock mass modulus, Poisson's ratio, the
// pile width and the pile's bending stiffness.
//
// Also the first moduli of the rock layers that the set-up of a load case
// computes before the first solve.

#include <algorithm>
#include <cmath>

#include "common/errors.h"
#include "common/model/measures.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/model/soil_tables.h"
#include "common/model/unit_labels.h"
#include "common/node_ei_lookup.h"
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

// Friction angle and cohesion of the Hoek-Brown envelope at one confining stress.
struct Envelope_Point {
    double s3 = 0, s1 = 0, sn = 0, tau = 0, phi = 0, c = 0;
};

// The values of one p-y point.
struct Massive_Rock_Point {
    double D = 0;        // depth below the pile head
    double z = 0;        // depth below the ground surface
    double b = 0;        // pile width
    double EI = 0;       // bending stiffness of the pile
    double pm = 1, ym = 1;
    double gamma = 0;    // mean effective unit weight to D
    double qu = 0;       // uniaxial compressive strength
    double nu = 0;       // Poisson's ratio
    double Ei = 0;       // intact rock modulus
    double Erm_in = 0;   // rock mass modulus given (0: computed)
    double GSI = 0, mi = 0, mb = 0, s = 0, a = 0;
    double H = 0;        // depth of the point below the top of the rock layer
    double sigma_top = 0;
    Envelope_Point shallow, deep;
    double theta = 0, beta = 0, Ka = 0, K0 = 0, z0 = 0;
    double C1 = 0, C2 = 0, C3 = 0, C4 = 0, C5 = 0;
    double beta_d = 0, Ka_d = 0, P_active = 0, tau_max = 0;
    double pus = 0, pud = 0, pu = 0;
    double Erm = 0, Ki = 0;
    bool at_node = false;  // the strength lookup fell on a layer interface
};

// p at deflection y (before the multipliers).
double Massive_Rock_p(const Massive_Rock_Point& q, double y) {
    if (y <= 0.0) return 0.0;
    return y / (y / q.pu + 1.0 / q.Ki);
}

// The envelope's friction angle and cohesion at confining stress s3.
Envelope_Point Envelope_At(const Massive_Rock_Point& q, double s3) {
    Envelope_Point e;
    e.s3 = s3;
    e.s1 = s3 + q.qu * std::pow(q.mb * s3 / q.qu + q.s, q.a);
    const double d = e.s1 - s3;
    e.sn = s3 + d * d / (2.0 * d + 0.5 * q.mb * q.qu);
    e.tau = (e.sn - s3) * std::sqrt(1.0 + q.mb * q.qu / (2.0 * d));
    // 2 tau / d never exceeds 1 but by rounding.
    e.phi = Pi / 2.0 - std::asin(std::min(1.0, 2.0 * e.tau / d));
    e.c = e.tau - e.sn * std::tan(e.phi);
    return e;
}

// ---- Messages ------------------------------------------------------------------------

// Writes lines to the report, then the same lines to the run-message file.
template <class F>
void To_Report_Then_Messages(F write) {
    write(Report_Stream);
    write(Message_Stream);
}

void Depth_Line(Output_Stream& s, std::string_view label, double v) {
    Out_A(s, label);
    Out_F0_Or_ES(s, v, 3);
    Out_A(s, " ");
    Out_A(s, Length_Unit_Word());
    Out_End(s);
}

void Heading_Block(Output_Stream& s, std::string_view heading, std::string_view problem, int layer) {
    Out_End(s);
    Out_End(s);
    Out_Line(s, heading);
    Out_End(s);
    Out_A(s, problem);
    Out_I(s, layer, 0);
    Out_A(s, ".");
    Out_End(s);
    Out_End(s);
}

// Input Errors 83 and 87: the depth lies outside the layer's property points.
void Stop_Depth_Out_Of_Range(int n, int layer, double dt, double db, double D) {
    const bool poisson = (n == 83);
    To_Report_Then_Messages([&](Output_Stream& s) {
        Heading_Block(s, poisson ? "***** Input Error No. 83 *****" : "***** Input Error No. 87 *****",
                      poisson ? "The nodal point depth is out-of-range for Poisson's ratio for layer "
                              : "The nodal point depth is out-of-range for rock mass modulus for layer ",
                      layer);
        Depth_Line(s, "Top depth of layer         = ,", dt);
        Depth_Line(s, "Bottom depth of layer      = ,", db);
        Depth_Line(s, "Nodal point depth of layer = ,", D);
        Out_Line(s, "Please revise the input data for this layer.");
        Out_End(s);
    });
    i_Error_Code = 100 + n;
}

// Input Errors 84 and 88: the layer's property points span no depth.
void Stop_No_Depth_Range(int n, int layer, double dt, double db) {
    const bool poisson = (n == 84);
    To_Report_Then_Messages([&](Output_Stream& s) {
        Heading_Block(s, poisson ? "***** Input Error No. 84 *****" : "***** Input Error No. 88 *****",
                      poisson ? "The depth range for Poisson's ratio is less than or equal to zero for layer "
                              : "The depth range for rock mass modulus is less than or equal to zero for layer ",
                      layer);
    });
    To_Report_Then_Messages([&](Output_Stream& s) {
        Depth_Line(s, "Top depth of layer         = ,", dt);
        Depth_Line(s, "Bottom depth of layer      = ,", db);
        Out_End(s);
        Out_Line(s, "Please revise the input data for this layer.");
        Out_End(s);
    });
    i_Error_Code = 100 + n;
}

// Input Errors 85, 86 and 89: an interpolated value out of its range.
void Stop_Bad_Value(int n, int layer, double v) {
    To_Report_Then_Messages([&](Output_Stream& s) {
        switch (n) {
            case 85:
                Heading_Block(s, "***** Input Error No. 85 *****",
                              "The interpolated value for Poisson's ratio is less than or equal to zero for layer ",
                              layer);
                break;
            case 86:
                Heading_Block(s, "***** Input Error No. 86 *****",
                              "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer ",
                              layer);
                break;
            default:
                Heading_Block(s, "***** Input Error No. 89 *****",
                              "The interpolated value for rock mass modulus is less than zero for layer ", layer);
                break;
        }
        Out_A(s, n == 89 ? "Interpolated value of rock mass modulus = " : "Interpolated value of Poisson's ratio = ");
        Out_E(s, v, 10, 3);
        Out_End(s);
        Out_Line(s, "Please revise the input data for this layer.");
        Out_End(s);
    });
    i_Error_Code = 100 + n;
}

// Input Error 82: neither modulus is given.
void Stop_No_Modulus() {
    for (Output_Stream* s : {&Report_Stream, &Message_Stream}) {
        const bool msg = (s == &Message_Stream);
        Soil_Text(*s, {"**** Input Data Error No. 82 ****", "",
                       msg ? "Problem:  The input values for Intact Rock Modulus, and Rock Mass Modulus "
                           : "Problem:  The input values for Intact Rock Modulus and Rock Mass Modulus ",
                       "          for massive rock properties are both equal to zero.", "",
                       "Solution: Correct the input data so that the input data for either Option ",
                       "          1 or 2 input is valid."});
    }
    i_Error_Code = 182;
}

// Runtime Error 57: no compressive strength, so the Hoek-Brown envelope
// (which scales every stress by qu) is not defined.
void Stop_No_Strength(int layer, const Massive_Rock_Point& q) {
    PY_Stop_Rock_No_Strength("massive rock", layer, q.D, q.qu);
}

// ---- The point --------------------------------------------------------------------------

// Bending stiffness of the pile at printed curve i: the stiffness of the
// first node of the section at that depth, or the section's first stiffness,
// or (before any load case has set the nodes up) the elastic stiffness of the
// pile at the depth.
double Printed_Curve_EI(int i, double D) {
    // The section at the depth, as the nodes are placed.
    int k = fn_Section_at_Depth_X(D);
    const int first = i_First_Node_of_Section(k);
    double ei = (first >= EI_Elastic_Node.lo && first <= EI_Elastic_Node.hi) ? EI_Elastic_Node(first) : 0.0;
    if (!(ei > 0.0)) {
        int t = 1;
        ei = fn_EI_at_Node(i, k, t);
    }
    if (!(ei > 0.0)) {
        double X = X_Node(i);
        Compute_Pile_Props_at_Depth_X(X);
        ei = rd_Pile_EI_at_X;
    }
    return ei;
}

// The bending stiffness of point i at depth D: ei carries the stiffness of
// the previous point in compute mode.
void Point_Stiffness(int i, double D, double& ei) {
    if (ib_PrintPYCurves == 1) ei = Printed_Curve_EI(i, D);
    else if (!std::isnan(EI_Elastic_Node(i))) ei = EI_Elastic_Node(i);
}

// The values of point i but its initial modulus (which follows the pile's
// stiffness); warnings receives the warnings of the point. False when a
// lookup or a check ended the call.
bool Read_Node_Values(int layer, int i, Massive_Rock_Point& q, PY_Warnings& warnings) {
    const bool print = (ib_PrintPYCurves == 1);
    const bool si = (iunits == i_SI);
    q.D = print ? XPYOutputDepth(i) : Depth_Node(i);
    q.z = q.D - rd_Ground_Surface_Depth;
    q.pm = fn_p_Multiplier_at_Depth_X(q.D);
    q.ym = fn_y_Multiplier_at_Depth_X(q.D);
    double X = X_Node(i);
    Compute_Pile_Props_at_Depth_X(X);
    if (i_Error_Code > 0) return false;
    q.b = rd_Pile_Width_at_X;
    rd_Pile_Diameter = q.b;
    q.gamma = fn_Avg_Unit_Weight_to_Depth_X(q.D);
    if (i_Error_Code > 0) return false;
    rd_Avg_Unit_Weight = q.gamma;
    q.qu = fn_HB_qu_at_Depth_X(q.D);
    if (i_Error_Code > 0) return false;
    q.at_node = b_AtNode;

    const int t = 2 * layer - 1, bt = 2 * layer;
    const double dt = ProfDepth(t), db = ProfDepth(bt);
    // A point that the layers give to this layer lies in it: one within
    // Depth_Tolerance of the layer's top or bottom (however the two depths
    // round) reads its properties at the depth held to the layer's range.
    const bool outside = q.D < dt - Depth_Tolerance() || q.D > db + Depth_Tolerance();
    // Poisson's ratio.
    if (outside) { Stop_Depth_Out_Of_Range(83, layer, dt, db, q.D); return false; }
    if (db - dt <= 0.0) { Stop_No_Depth_Range(84, layer, dt, db); return false; }
    double D_in = std::clamp(q.D, dt, db);
    q.nu = ProfPoisson(t) + (D_in - dt) * (ProfPoisson(bt) - ProfPoisson(t)) / (db - dt);
    if (q.nu <= 0.0) { Stop_Bad_Value(85, layer, q.nu); return false; }
    if (q.nu >= 0.5) { Stop_Bad_Value(86, layer, q.nu); return false; }
    // Intact rock modulus.
    q.Ei = fn_Ei_at_Depth_X(layer, D_in);
    if (i_Error_Code > 0) return false;
    // Rock mass modulus given.
    if (outside) { Stop_Depth_Out_Of_Range(87, layer, dt, db, q.D); return false; }
    if (db - dt <= 0.0) { Stop_No_Depth_Range(88, layer, dt, db); return false; }
    q.Erm_in = ProfErm(t) + (D_in - dt) * (ProfErm(bt) - ProfErm(t)) / (db - dt);
    if (q.Erm_in < 0.0) { Stop_Bad_Value(89, layer, q.Erm_in); return false; }

    if (!(q.qu > 0.0)) {
        Stop_No_Strength(layer, q);
        return false;
    }
    if (q.Erm_in > 0.0) {
        const double r = q.Erm_in / q.qu;
        if (Below_Limit(r, 10.0) || Above_Limit(r, 350.0)) warnings.Record(330);
    } else {
        const double r = q.Ei / q.qu;
        if (Below_Limit(r, 75.0) || Above_Limit(r, 350.0)) warnings.Record(331);
    }
    if (q.Ei <= 0.0 && q.Erm_in <= 0.0) {
        Stop_No_Modulus();
        return false;
    }

    // Hoek-Brown parameters.
    q.GSI = ProfGSI(t);
    q.mi = Layer_HB_mi(1, layer);
    q.mb = q.mi * std::exp((q.GSI - 100.0) / 28.0);
    q.s = std::exp((q.GSI - 100.0) / 9.0);
    q.a = std::max(0.5, 0.65 - q.GSI / 200.0);

    // Stresses.
    const double g = rd_Ground_Surface_Depth;
    double top = XLayerTop(layer);
    // (A point on the top of the rock within the depth tolerance is at it.)
    q.H = std::max(0.0, X_Node(i) - top);
    const double gamma_top = fn_Avg_Unit_Weight_to_Depth_X(top);
    if (i_Error_Code > 0) return false;
    q.sigma_top = std::max(0.0, gamma_top * (top - g));
    double D3 = top + q.H / 3.0;
    const double gamma_3 = fn_Avg_Unit_Weight_to_Depth_X(D3);
    if (i_Error_Code > 0) return false;
    const double sigma_3s = std::max(0.0, gamma_3 * (D3 - g));
    const double sigma_v = std::max(0.0, q.gamma * q.z);
    q.shallow = Envelope_At(q, sigma_3s);
    q.deep = Envelope_At(q, sigma_v);

    // Shallow (wedge) resistance.
    const double phi = q.shallow.phi, c = q.shallow.c, H = q.H, gD = q.gamma, st = q.sigma_top, b = q.b;
    q.theta = phi / 2.0;
    q.beta = Quarter_Pi + phi / 2.0;
    q.Ka = std::pow(std::tan(Quarter_Pi - phi / 2.0), 2);
    q.K0 = 1.0 - std::sin(phi);
    const double tb = std::tan(q.beta), tt = std::tan(q.theta);
    const double sigma_avg = st + 0.5 * gD * H;
    q.C1 = (H * tb / std::cos(q.theta)) * (q.K0 * sigma_avg * std::tan(phi) + c);
    q.C2 = (tb * ((st + gD * H) * b + (2.0 * st + gD * H) * H * tb * tt) +
            2.0 * q.C1 * std::cos(q.theta) * std::cos(q.beta) + c * (b + 2.0 * H * tb * tt)) /
           (std::sin(q.beta) - std::tan(phi) * std::cos(q.beta));
    q.C3 = c * (b + 2.0 * H * tb * tt) / std::cos(q.beta) + q.C2 * std::tan(phi);
    q.C4 = H * tb * q.K0 * sigma_avg / std::cos(q.theta);
    // (H - z0) gD written without the division by gD, so that a weightless
    // rock gives its limit 0 instead of 0 / 0.
    q.z0 = (gD > 0.0) ? 2.0 * c / (std::sqrt(q.Ka) * gD) - st / gD : 0.0;
    q.C5 = std::max(0.0, (H * gD - 2.0 * c / std::sqrt(q.Ka) + st) * q.K0 * b);
    q.pus = (2.0 * q.C1 * std::cos(q.theta) + q.C3) * std::sin(q.beta) + q.C2 * std::cos(q.beta) -
            2.0 * q.C4 * std::sin(q.theta) - q.C5;

    // Deep resistance.
    q.beta_d = Quarter_Pi + q.deep.phi / 2.0;
    rd_Beta = q.beta_d;
    q.Ka_d = std::pow(std::tan(Quarter_Pi - q.deep.phi / 2.0), 2);
    q.P_active = std::max(0.0, sigma_v * q.Ka_d - 2.0 * q.deep.c * std::sqrt(q.Ka_d));
    // tau_max = 5.4194 sqrt(qu) in psi; with qu and tau_max in kPa the
    // factor takes the square root of the kPa in a psi.
    q.tau_max = (si ? 5.4194 * std::sqrt(KPa_Per_Psi) : 5.4194) * std::sqrt(q.qu);
    q.pud = b * (Quarter_Pi * q.deep.s1 - q.P_active + 2.0 * q.tau_max / 3.0);
    q.pu = (q.pud < q.pus) ? q.pud : q.pus;

    // Initial modulus.
    q.Erm = (q.Erm_in > 0.0) ? q.Erm_in : (q.Ei / 100.0) * std::exp(q.GSI / 21.7);
    return true;
}

// The initial modulus of a point for the pile's bending stiffness ei there.
void Finish_Point(double ei, Massive_Rock_Point& q) {
    q.EI = ei;
    const double b = q.b;
    const double b_ref = (iunits == i_SI) ? Meters_Per_Foot : Inches_Per_Foot;
    q.Ki = q.Erm * (b / b_ref) * std::exp(-2.0 * q.nu) * std::pow(q.EI / (q.Erm * std::pow(b, 4)), 0.284);
}

// The values of point i; ei carries the stiffness of the previous point in
// compute mode. False when a lookup or a check ended the call.
bool Set_Up_Point(int layer, int i, double& ei, Massive_Rock_Point& q) {
    Point_Stiffness(i, (ib_PrintPYCurves == 1) ? XPYOutputDepth(i) : Depth_Node(i), ei);
    if (i_Error_Code > 0) return false;
    PY_Warnings warnings;
    if (!Read_Node_Values(layer, i, q, warnings)) return false;
    Finish_Point(ei, q);
    return true;
}

// The values of each node of the "MassRock" layers but the initial modulus.
PY_Node_Cache<Massive_Rock_Point> Node_Cache;

// Set_Up_Point for an iteration: read once per node placement; a later
// evaluation leaves the shared soil variables as the read does.
bool Set_Up_Iteration_Point(int layer, int i, double& ei, Massive_Rock_Point& q) {
    Point_Stiffness(i, Depth_Node(i), ei);
    auto read = [=](Massive_Rock_Point& v, PY_Warnings& w) { return Read_Node_Values(layer, i, v, w); };
    auto replay = [](const Massive_Rock_Point& v) {
        rd_Pile_Diameter = v.b;
        rd_Avg_Unit_Weight = v.gamma;
        b_AtNode = v.at_node;
        rd_Beta = v.beta_d;
    };
    if (!Node_Cache.Get(layer, i, q, read, replay)) return false;
    Finish_Point(ei, q);
    return true;
}

// ---- Printing ------------------------------------------------------------------------

// A labelled line whose value is written by Write_Real_Auto in width 12.
void Write_Auto_Line(std::string_view label, double v, std::string_view unit) {
    Out_A(Report_Stream, label);
    Out_T(Report_Stream, 56);
    Out_A(Report_Stream, "= ");
    Write_Real_Auto(v, 12);
    if (unit.empty()) Out_End(Report_Stream);
    else Write_Units_End_Line(unit);
}

// The report block, plot records and table of one printed curve.
void Print_Curve(int layer, int i, const Massive_Rock_Point& q) {
    const bool si = (iunits == i_SI);
    Output_Stream& r = Report_Stream;
    const std::string_view big = Unit_Label_Length_Large.trimmed();
    const std::string_view len = si ? "m" : "in";
    const std::string_view stress = si ? "kPa" : "psi";
    const std::string_view force = si ? "kN/m" : "lb/in";
    const bool option2 = (q.Erm_in > 0.0);

    Write_Rock_PY_Heading("p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009", layer, 10,
                          q.D, q.z, q.b, big);
    Write_Auto_Line("Bending Stiffness of pile (Initial)", q.EI, si ? " kN-m^2" : " lb-in^2");
    Write_PY_Value_Line("Uniaxial compressive strength", q.qu, stress);
    Write_PY_Value_Line("Average Effective Unit Weight", si ? q.gamma : q.gamma * 1728.0, si ? "kN/m3" : "pcf");
    Write_PY_Value_Line("Poisson's Ratio", q.nu, "", 4);
    Write_PY_Integer_Line("Hoek-Brown Material Index, mi", int(q.mi), "", 10);
    Write_PY_Value_Line("Geological Strength Index, GSI", q.GSI, "");
    Write_Auto_Line("Intact Rock Modulus", q.Ei, stress);
    Write_PY_Value_Line("Blast damage factor", 0.0, "");
    Write_PY_Value_Line("m_b", q.mb, "");
    Write_Auto_Line("a", q.a, "");
    Write_Auto_Line("s", q.s, "");
    Write_Auto_Line(option2 ? "Rock Mass Modulus (from input)" : "Rock Mass Modulus (computed)", q.Erm, stress);
    Write_PY_Value_Line("H_socket", q.H, len);
    Write_PY_Value_Line("Effective overburden stress at rock surface", q.sigma_top, stress);
    Write_PY_Value_Line("Sigma at H_socket/3 for p_us", q.shallow.s3, stress);
    Write_PY_Value_Line("Sigma_1 for p_us", q.shallow.s1, stress);
    Write_PY_Value_Line("Sigma_n for p_us", q.shallow.sn, stress);
    Write_PY_Value_Line("Tau for p_us", q.shallow.tau, stress);
    Write_PY_Value_Line("Effective friction in radians for p_us", q.shallow.phi, "rad");
    Write_PY_Value_Line("Effective friction in degrees for p_us", q.shallow.phi * 180.0 / Pi, "deg");
    Write_PY_Value_Line("Effective cohesion for p_us", q.shallow.c, stress);
    Write_PY_Value_Line("Theta in radians for p_us", q.theta, "rad");
    Write_PY_Value_Line("Beta in radians for p_us", q.beta, "rad");
    Write_PY_Value_Line("Ka for p_us", q.Ka, "");
    Write_PY_Value_Line("Ko for p_us", q.K0, "");
    Write_PY_Value_Line("Zo for p_us", q.z0, "");
    Write_Auto_Line("C1", q.C1, force);
    Write_Auto_Line("C2", q.C2, force);
    Write_Auto_Line("C3", q.C3, force);
    Write_Auto_Line("C4", q.C4, force);
    Write_Auto_Line("C5", q.C5, force);
    Write_PY_Value_Line("Sigma_3 used for p_ud", q.deep.s3, stress);
    Write_PY_Value_Line("Sigma_1 for p_ud", q.deep.s1, stress);
    Write_PY_Value_Line("Effective friction angle in radians for p_ud", q.deep.phi, "rad");
    Write_PY_Value_Line("Effective friction angle in degrees for p_ud", q.deep.phi * 180.0 / Pi, "deg");
    Write_PY_Value_Line("Effective cohesion for p_ud", q.deep.c, stress);
    Write_PY_Value_Line("Ka for p_ud", q.Ka_d, "");
    Write_PY_Value_Line("P_active", q.P_active, stress);
    Write_PY_Value_Line("Maximum interface shear stress, Tau_max", q.tau_max, stress);
    Write_PY_Value_Line("p_us", q.pus, force);
    Write_PY_Value_Line("p_ud", q.pud, force);
    Write_PY_Value_Line(q.pud > q.pus ? "p_u (shallow conditions control)" : "p_u (deep conditions control)", q.pu,
                        force);
    Write_PY_Value_Line("K_i", q.Ki, stress);
    Write_PY_Value_Line("p-multiplier", q.pm, "", 5);
    Write_PY_Value_Line("y-multiplier", q.ym, "", 5);
    Out_End(r);
    Out_Line(r, option2 ? "Computation Option 2: Input value for rock mass modulus used in computations."
                        : "Computation Option 1: Rock mass modulus value computed internally.");

    int units = iunits;
    Write_PY_Table_Header(units);
    Write_PY_Line7(XPYOutputDepth(i), 17, 0,
                   si ? "Line 7:  Massive rock p-y curve depth (m), no. p-y points on curve no. "
                      : "Line 7:  Massive rock p-y curve depth (in) , no. p-y points on curve no. ",
                   i);

    // Deflections at fixed fractions of pu on the hyperbola, as multiples of pu / Ki.
    static constexpr double Grid[17] = {0.0,
                                        1.0 / 9.0,
                                        0.25,
                                        1.0 / 2.3333333333333335,
                                        1.0 / 1.5,
                                        1.0,
                                        1.0 / 0.6666666666666667,
                                        1.0 / 0.4285714285714286,
                                        4.0,
                                        1.0 / 0.17647058823529416,
                                        1.0 / 0.11111111111111116,
                                        1.0 / 0.09289617486338786,
                                        1.0 / 0.07526881720430101,
                                        1.0 / 0.06382978723404253,
                                        1.0 / 0.05263157894736836,
                                        1.0 / 0.04166666666666674,
                                        1.2 / 0.04166666666666674};
    const double yr = q.pu / q.Ki;
    const double f = PY_Extension_Factor(i, Grid[16] * yr);
    const char* end = si ? "): y (m),  p (kN/m),  for Massive Rock" : "): y (in), p (lb/in), for Massive Rock";
    for (int k = 1; k <= 17; ++k) {
        const double y = Grid[k - 1] * yr * f;
        Write_PY_Point(k, q.ym * y, q.pm * Massive_Rock_p(q, y), end);
    }
}

}  // namespace

void Compute_PY_Massive_Rock(int& layer) {
    if (i_Layer_Last_Node < i_Layer_First_Node) return;
    const bool print = (ib_PrintPYCurves == 1);
    double ei = 0.0;
    for (int i = i_Layer_First_Node; i <= i_Layer_Last_Node; ++i) {
        i_PY_Direction = 1;
        Massive_Rock_Point q;
        if (!(print ? Set_Up_Point(layer, i, ei, q) : Set_Up_Iteration_Point(layer, i, ei, q))) return;
        if (print) {
            Print_Curve(layer, i, q);
            continue;
        }
        // The soil movement enters only through the deflection.
        const double y = std::fabs(Y_Node(i) - Ysoil_Node(i)) / q.ym;
        if (y < 1e-14) Es_Node(i) = q.Ki / q.ym;
        else Es_Node(i) = q.pm * Massive_Rock_p(q, y) / (y * q.ym);
    }
}

void Compute_PY_Rock_Starting_Moduli() {
    const int n = std::min(i_Number_of_Layers, 80);
    for (int L = 1; L <= n; ++L) {
        if (i_TopNodeInLayer(L) == 0) continue;
        const std::string_view code = Layer_Soil_Code(L);
        const bool vuggy = (code == "Vuggy LS");
        if (!vuggy && code != "MassRock") continue;
        i_Layer_First_Node = i_TopNodeInLayer(L);
        i_Layer_Last_Node = i_BottomNodeInLayer(L);
        i_PY_Direction = 0;
        i_Num_PY_Directions = 1;
        int layer = L;
        if (vuggy) Compute_PY_Vuggy_Limestone(layer);
        else Compute_PY_Massive_Rock(layer);
        if (i_Error_Code > 0) return;
    }
}

}  // namespace zolva
