// Liquefied sand after Rollins et al. (2005): "Liq Sand", the power law
// p = Pd A (B y)^C (kN/m against y in mm) limited to 15 kN/m times the
// diameter factor Pd; and "HyLiqSnd", the hybrid model that takes the lower
// envelope of that dilative curve and a residual-strength curve of the soft
// clay form 0.5 Pr (y/y50)^(1/3). Both compute in kilonewtons per meter
// against millimeters or meters and convert at entry and exit.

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

// Deflection (3 mm) whose secant is the modulus of a node at no deflection
// in a fully liquefied profile: both curves start with zero slope, so such a
// profile would carry no spring at all in the first solve of a load case.
constexpr double Y_Start_M = 0.003;

// Whether every layer that holds nodes is liquefied sand (or frozen soil,
// which has no curve). With any other soil beside the pile, those layers
// carry the first solve and a liquefied node at no deflection keeps no
// spring; the solved pile lies on the curves either way.
bool Profile_Fully_Liquefied() {
    const int n = i_Number_of_Layers < 0 ? 0 : (i_Number_of_Layers > 80 ? 80 : i_Number_of_Layers);
    for (int L = 1; L <= n; ++L) {
        if (i_TopNodeInLayer(L) == 0) continue;
        const std::string_view code = Layer_Soil_Code(L);
        if (code != "Liq Sand" && code != "HyLiqSnd" && code != "Frz Soil") return false;
    }
    return true;
}

// The deflection of the secant modulus of a node: its own, or, at no
// deflection in a fully liquefied profile, Y_Start_M in the run's length unit
// (0 when the node keeps no spring).
double Secant_Deflection(double y) {
    if (y != 0.0 || !Profile_Fully_Liquefied()) return y;
    return (iunits == i_SI) ? Y_Start_M : Y_Start_M / Meters_Per_Inch;
}

// Dilative coefficients at normalized depth z (meters).
void Dilative_Coefficients(double z, double& A, double& B, double& C) {
    A = 3e-7 * std::pow(z + 1.0, 6.05);
    B = 2.8 * std::pow(z + 1.0, 0.11);
    C = 2.85 * std::pow(z + 1.0, -0.41);
}

// One labelled line with its value in E12.5.
void Write_PY_E_Line(std::string_view label, double v) {
    Out_A(Report_Stream, label);
    Out_T(Report_Stream, 56);
    Out_A(Report_Stream, "= ");
    Out_E(Report_Stream, v, 12, 5);
    Write_Units_End_Line("");
}

// One labelled line with a fixed text from column 56.
void Write_PY_Text_Line(std::string_view label, std::string_view text) {
    Out_A(Report_Stream, label);
    Out_T(Report_Stream, 56);
    Out_A(Report_Stream, text);
    Out_End(Report_Stream);
}

// ---- Liquefied sand ---------------------------------------------------------------------

struct Liquefied_Point {
    double X = 0, x0 = 0;    // depth below the pile head and below the ground surface
    double b = 0, bm = 0;    // pile width (internal) and in meters
    double gbar = 0;         // mean effective unit weight (internal)
    double pmult = 1, ymult = 1;
    double Pd = 0, z = 0, A = 0, B = 0, C = 0;
    double pmax = 0;         // kN/m at 150 mm
    double Pupper = 0;       // upper limit (internal force per length)
    double yu = 0;           // deflection of the upper limit (internal)
    bool limited = false;
};

// p at deflection y (internal units): the power law in kN/m against mm, converted.
double Liquefied_p(const Liquefied_Point& q, double y) {
    const bool si = (iunits == i_SI);
    const double ymm = si ? y * 1000.0 : y * Millimeters_Per_Inch;
    double p = q.Pd * q.A * std::pow(q.B * ymm, q.C);
    if (!si) p /= KN_M_Per_Lb_In;
    return std::fmin(q.Pupper, p);
}

bool Set_Up_Liquefied_Point(int layer, int i, Liquefied_Point& q) {
    const bool si = (iunits == i_SI);
    double xp = X_Node(i);
    q.X = (ib_PrintPYCurves == 1) ? XPYOutputDepth(i) : Depth_Node(i);
    q.x0 = q.X - rd_Ground_Surface_Depth;
    q.pmult = fn_p_Multiplier_at_Depth_X(q.X);
    q.ymult = fn_y_Multiplier_at_Depth_X(q.X);
    Compute_Pile_Props_at_Depth_X(xp);
    if (i_Error_Code > 0) return false;
    q.b = rd_Pile_Width_at_X;
    rd_Pile_Diameter = q.b;
    q.gbar = fn_Avg_Unit_Weight_to_Depth_X(q.X);
    if (i_Error_Code > 0) return false;
    rd_Avg_Unit_Weight = q.gbar;
    if (!(q.b > 0.0)) {
        PY_Stop_Zero_Width(q.X);
        return false;
    }
    q.bm = si ? q.b : q.b * Meters_Per_Inch;
    q.Pd = Above_Limit(q.bm, 0.3) ? 3.81 * std::log(q.bm) + 5.6 : q.bm / 0.3;
    if (layer == 1) q.z = si ? q.x0 : q.x0 * Meters_Per_Inch;
    else q.z = si ? q.gbar * q.x0 / 10.0 : (q.gbar * KN_M3_Per_Pci) * (q.x0 * Meters_Per_Inch) / 10.0;
    Dilative_Coefficients(q.z, q.A, q.B, q.C);
    q.pmax = q.A * std::pow(150.0 * q.B, q.C);
    q.Pupper = q.Pd * std::fmin(q.pmax, 15.0);
    if (!si) q.Pupper /= KN_M_Per_Lb_In;
    q.limited = !(q.pmax < 15.0);
    const double yu_mm = q.limited ? std::exp(std::log(15.0 / q.A) / q.C - std::log(q.B)) : 150.0;
    q.yu = si ? yu_mm / 1000.0 : yu_mm / Millimeters_Per_Inch;
    return true;
}

void Print_Liquefied_Curve(int layer, int i, const Liquefied_Point& q) {
    const bool si = (iunits == i_SI);
    Output_Stream& r = Report_Stream;
    const std::string_view big = Unit_Label_Length_Large.trimmed();
    const std::string_view len = Unit_Label_Length.trimmed();
    Soil_Text(r, {"", "", "p-y Curve Computed Using Liquefied Sand Criteria", "", ""});
    if (!si) {
        Write_PY_Layer_Top_Line(layer, " below pile head  ", XLayerTop(layer) / 12.0, big);
        Write_PY_Value_Line("Depth of p-y curve below pile head", q.X / 12.0, big);
        Write_PY_Value_Line("Depth of p-y curve below ground surface", q.x0 / 12.0, big);
    } else {
        Write_PY_Layer_Top_Line(layer, " below pile head  ", XLayerTop(layer), big);
        Write_PY_Value_Line("Depth of p-y curve below pile head", q.X, len);
        Write_PY_Value_Line("Depth of p-y curve below ground surface", q.x0, len);
    }
    if (layer > 1) Write_PY_Value_Line("Normalized depth below ground surface in meters*", q.z, "m");
    if (si) Write_PY_Value_Line("Pile diameter", q.b * 1000.0, Unit_Label_Length_Small.trimmed());
    else Write_PY_Value_Line("Pile diameter", q.b, len);
    Write_PY_Value_Line("Pile diameter in meters ", q.bm, "m");
    if (si) Write_PY_Value_Line("Average effective unit weight", q.gbar, Unit_Label_Subgrade_Modulus.trimmed(), 5);
    else Write_PY_Value_Line("Average effective unit weight ", q.gbar * 1728.0, Unit_Label_Unit_Weight.trimmed());
    Write_PY_Value_Line("A ", q.A, "", 5);
    Write_PY_Value_Line("B ", q.B, "", 5);
    Write_PY_Value_Line("C ", q.C, "", 5);
    Write_PY_Value_Line("Pd", q.Pd, "", 5);
    Write_PY_Value_Line("Upper limit on P", q.Pupper, Unit_Label_Force_Per_Length.trimmed());
    Write_PY_Value_Line("Yu ", q.yu, len, 5);
    Write_PY_Value_Line("p-multiplier", q.pmult, "", 5);
    Write_PY_Value_Line("y-multiplier", q.ymult, "", 5);
    Out_End(r);
    if (layer > 1)
        Soil_Text(r, {"The depth of the p-y curve was equated to the initial vertical stress divided ",
                      "by 10 kN/m3, as recommended by Rollins, et al. (2005)"});
    if (Above_Limit(q.z, 6.0))
        Soil_Text(r, {"NOTE: The normalized depth of the p-y curve is deeper than the depth of ",
                      "6.0 meters recommended by Rollins, et al. (2005)"});

    int units = iunits;
    Write_PY_Table_Header(units);
    Write_PY_Line7(XPYOutputDepth(i), 17, 0,
                   "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. ", i);
    static constexpr double Grid_US[17] = {0,   0.125, 0.25, 0.375, 0.5, 1.0, 1.5, 2.0, 2.5,
                                           3.0, 3.5,   4.0,  4.5,   5.0, 5.5, 5.905511811023622, 6.200787401574804};
    static constexpr double Grid_SI[17] = {0,    0.003, 0.0065, 0.01,  0.0125, 0.015, 0.03, 0.045, 0.06,
                                           0.075, 0.09, 0.1,    0.115, 0.125,  0.14,  0.15, 0.1575};
    double y[17];
    for (int j = 0; j < 17; ++j) {
        if (q.limited) y[j] = (j < 16) ? j * q.yu / 15.0 : 1.05 * q.yu;
        else y[j] = si ? Grid_SI[j] : Grid_US[j];
    }
    const double f = PY_Extension_Factor(i, y[16]);
    char buf[96];
    const std::string_view end = PY_Line8_Label(buf, int(sizeof buf), "liquefied sand");
    for (int j = 1; j <= 17; ++j) {
        const double yj = y[j - 1] * f;
        Write_PY_Point(j, q.ymult * yj, q.pmult * Liquefied_p(q, yj), end);
    }
    Write_End_Of_Line();
}

// ---- Hybrid liquefied sand ----------------------------------------------------------------

// The state one call keeps from point to point.
struct Hybrid_State {
    bool sr_from_n = false;     // residual strength computed from the blow count
    bool eps_input = false;     // epsilon-50 given in the input
    int shape = 0;              // shape of the last point whose shape was determined
    int q = 8;                  // grid count below the first intersection
    double yi = 0, pi = 0;      // first intersection (rising parts)
    double yx = 0;              // where the dilative curve reaches Pr
    double y2 = 0;              // where the residual curve reaches Pdu
};

// One point; lengths in meters and resistances in kN/m unless named otherwise.
struct Hybrid_Point {
    double X = 0, x0 = 0;       // depths below the pile head and the ground surface (internal)
    double b = 0, bm = 0;       // width (internal) and in meters
    double gbar = 0;            // mean effective unit weight, kN/m3
    double pmult = 1, ymult = 1;
    double N = 0;               // (N1)60-cs
    double Sr_psi = 0, Sr_kPa = 0;
    double eps50 = 0;
    double Pd = 0, z = 0, A = 0, B = 0, C = 0;
    double Pr = 0, y50 = 0, yr = 0;  // residual curve
    double Pdu = 0, ydu = 0;         // dilative ultimate
    double gbar_internal = 0;        // the mean effective unit weight in the run's units
};

// p in kN/m at deflection y in meters: the lower of the two curves.
double Hybrid_p(const Hybrid_Point& q, double y) {
    const double dil = (y <= q.ydu) ? q.Pd * q.A * std::pow(1000.0 * q.B * y, q.C) : q.Pdu;
    const double res = (q.y50 <= 0.0 || y >= q.yr) ? q.Pr : 0.5 * q.Pr * std::cbrt(y / q.y50);
    return std::fmin(dil, res);
}

// Linear interpolation of a profile value of layer L at X between its top and bottom points.
double Layer_Value(const Profile_Real& a, int layer, double X) {
    const double top = a(2 * layer - 1), bottom = a(2 * layer);
    const double dz = XLayerBottom(layer) - XLayerTop(layer);
    if (!(dz > 0.0)) return top;
    return top + (X - XLayerTop(layer)) * (bottom - top) / dz;
}

bool Set_Up_Hybrid_Point(int layer, int i, Hybrid_State& st, Hybrid_Point& q) {
    const bool si = (iunits == i_SI);
    double xp = X_Node(i);
    q.X = (ib_PrintPYCurves == 1) ? XPYOutputDepth(i) : Depth_Node(i);
    q.x0 = q.X - rd_Ground_Surface_Depth;
    q.pmult = fn_p_Multiplier_at_Depth_X(q.X);
    q.ymult = fn_y_Multiplier_at_Depth_X(q.X);
    Compute_Pile_Props_at_Depth_X(xp);
    if (i_Error_Code > 0) return false;
    q.b = rd_Pile_Width_at_X;
    rd_Pile_Diameter = q.b;
    double gbar = fn_Avg_Unit_Weight_to_Depth_X(q.X);
    if (i_Error_Code > 0) return false;
    rd_Avg_Unit_Weight = gbar;
    q.gbar_internal = gbar;
    const double eps_lookup = fn_E50_at_Depth_X(q.X);
    if (i_Error_Code > 0) return false;
    if (!(q.b > 0.0)) {
        PY_Stop_Zero_Width(q.X);
        return false;
    }

    q.bm = si ? q.b : q.b * Meters_Per_Inch;
    q.Pd = At_Or_Above_Limit(q.bm, 0.3) ? 3.81 * std::log(q.bm) + 5.6 : 1.0128636155181834 * q.bm / 0.3;

    // Residual shear strength: the input, or from the blow count.
    q.N = Layer_Value(ProfSPT, layer, q.X);
    if (ProfResidual(2 * layer - 1) > 0.0 || ProfResidual(2 * layer) > 0.0) {
        const double v = Layer_Value(ProfResidual, layer, q.X);
        q.Sr_psi = si ? v / KPa_Per_Psi : v;
        q.Sr_kPa = si ? v : v * KPa_Per_Psi;
    } else {
        st.sr_from_n = true;
        // Above 16 blows the strength stays at its value for 16.
        const double n = std::fmin(q.N, 16.0);
        if (At_Or_Above_Limit(n, 5.0)) {
            const double psf = ((0.083467 * n + 2.000777) * n - 12.642774) * n + 90.689977;
            q.Sr_psi = psf / Square_Inches_Per_Square_Foot;
            q.Sr_kPa = psf * KPa_Per_Psf;
        } else {
            q.Sr_psi = q.Sr_kPa = 0.0;
        }
    }

    if (eps_lookup > 0.0) {
        st.eps_input = true;
        q.eps50 = eps_lookup;
    } else if (!st.eps_input) {
        q.eps50 = std::fmin(std::fmax(0.1537 * std::exp(-0.229 * q.N), 0.0005), 0.05);
    } else {
        q.eps50 = eps_lookup;
    }

    // Residual ultimate resistance, with the depth below the pile head.
    if (q.Sr_kPa <= 0.0) {
        q.Pr = 0.0;
    } else if (si) {
        q.Pr = std::fmin((gbar * q.X / q.Sr_kPa + 3.0 + 0.5 * q.X / q.b) * q.Sr_kPa * q.b, 9.0 * q.Sr_kPa * q.b);
    } else {
        q.Pr = std::fmin((gbar * q.X / q.Sr_psi + 3.0 + 0.5 * q.X / q.b) * q.Sr_psi * q.b, 9.0 * q.Sr_psi * q.b) *
               KN_M_Per_Lb_In;
    }
    q.y50 = 2.5 * q.bm * q.eps50;
    q.yr = 8.0 * q.y50;

    // From here on meters and kN/m3.
    q.gbar = si ? gbar : gbar * KN_M3_Per_Pci;
    rd_Pile_Diameter = q.bm;
    const double x0m = si ? q.x0 : q.x0 * Meters_Per_Inch;
    q.z = (layer == 1) ? x0m : x0m * q.gbar / 10.0;

    Dilative_Coefficients(q.z, q.A, q.B, q.C);
    const double pmax = q.A * std::pow(150.0 * q.B, q.C);
    q.Pdu = q.Pd * std::fmin(pmax, 15.0);
    q.ydu = (pmax < 15.0) ? 0.15 : std::exp(std::log(q.Pdu / (q.A * q.Pd)) / q.C - std::log(q.B)) / 1000.0;

    const double yi = std::exp(std::log(std::cbrt(1.0 / q.y50) * q.Pr /
                                        (2.0 * std::pow(1000.0, q.C) * q.A * q.Pd * std::pow(q.B, q.C))) /
                               (q.C - 1.0 / 3.0));
    const double pi = q.Pd * q.A * std::pow(1000.0 * q.B * yi, q.C);
    const bool D1 = (q.ydu < q.yr), D2 = (q.Pdu > q.Pr), D3 = (yi > q.ydu);
    int shape = 0;
    if (D1 && !D2 && D3) shape = 1;
    else if (D1 && D2 && !D3) shape = 2;
    else if (!D1 && D2 && D3) shape = 3;
    else if (D1 && !D2 && !D3) shape = 4;
    else if (!D1 && !D2 && D3) shape = 5;
    if (shape != 0) {
        // The other combinations keep the shape and intersections of the previous point.
        st.shape = shape;
        st.yi = yi;
        st.pi = pi;
        if (shape == 3) st.yx = std::pow(q.Pr / (q.Pd * q.A), 1.0 / q.C) / (1000.0 * q.B);
        if (shape == 4) st.y2 = q.y50 * std::pow(2.0 * q.Pdu / q.Pr, 3);
    }
    return true;
}

void Print_Hybrid_Curve(int layer, int i, Hybrid_State& st, const Hybrid_Point& q) {
    const bool si = (iunits == i_SI);
    Output_Stream& r = Report_Stream;
    const std::string_view big = Unit_Label_Length_Large.trimmed();
    const std::string_view len = si ? Unit_Label_Length.trimmed() : std::string_view("in");
    const std::string_view force = si ? Unit_Label_Force_Per_Length.trimmed() : std::string_view("lb/in");
    const double to_len = si ? 1.0 : 1.0 / Meters_Per_Inch;   // meters to the report's length
    const double to_force = si ? 1.0 : 1.0 / KN_M_Per_Lb_In;  // kN/m to the report's force per length

    Soil_Text(r, {"", "", "p-y Curve Computed Using the Hybrid Model for Liquefied Sand",
                  "------------------------------------------------------------", ""});
    Write_PY_Layer_Top_Line(layer, " below pile head  ", PY_Report_Length(XLayerTop(layer)), big);
    Write_PY_Value_Line("Depth of p-y curve below pile head      ", PY_Report_Length(q.X), si ? len : "ft");
    Write_PY_Value_Line("Depth of p-y curve below ground surface ", PY_Report_Length(q.x0), si ? len : "ft");
    if (layer > 1) Write_PY_Value_Line("Normalized depth below ground surface in meters", q.z, "m");
    if (si) Write_PY_Value_Line("Pile Diameter", q.b * 1000.0, Unit_Label_Length_Small.trimmed());
    else Write_PY_Value_Line("Pile Diameter", q.b, "in");
    Write_PY_Value_Line("Pile Diameter in meters ", q.bm, "m");
    if (si) {
        Write_PY_Value_Line("Average Effective Unit Weight", q.gbar, Unit_Label_Subgrade_Modulus.trimmed(), 5);
    } else {
        const double pcf = q.gbar / KN_M3_Per_Pcf;
        Write_PY_Value_Line("Average Effective Unit Weight", pcf / Cubic_Inches_Per_Cubic_Foot, "pci", 5);
        Write_PY_Value_Line("Average Effective Unit Weight", pcf, "pcf");
    }
    if (st.sr_from_n) {
        Write_PY_Value_Line("Input value for SPT blowcount (N1)60-cs", q.N, si ? "bl/0.3 m" : "bl/ft", 1);
        Write_PY_Value_Line("Computed value for residual shear strength", si ? q.Sr_kPa : q.Sr_psi * 144.0,
                            si ? "kPa" : "psf", 4);
    }
    if (st.eps_input) Write_PY_Value_Line("Input value for Epsilon_50", q.eps50, "", 4);
    else Write_PY_Value_Line("Value of Epsilon_50 computed from STP blowcount", q.eps50, "", 4);
    if (q.A <= 0.0001) Write_PY_E_Line("A Coefficient ", q.A);
    else Write_PY_Value_Line("A Coefficient ", q.A, "", 6);
    Write_PY_Value_Line("B Coefficient ", q.B, "", 6);
    Write_PY_Value_Line("C Coefficient ", q.C, "", 6);
    Write_PY_Value_Line("Diameter Factor Pd", q.Pd, "", 6);
    Write_PY_Value_Line("Y50 on Residual Curve", q.y50 * to_len, len, 5);
    Write_PY_Value_Line("Yu on Residual Curve", q.yr * to_len, len, 5);
    Write_PY_Value_Line("Pu on Residual Curve", q.Pr * to_force, force);
    Write_PY_Value_Line("Yu on Dilative Curve ", q.ydu * to_len, len, 5);
    Write_PY_Value_Line("Pu on Dilative Curve", q.Pdu * to_force, force);
    const char* count = "Number of intersection points between curves";
    switch (st.shape) {
        case 1:
        case 5: Write_PY_Text_Line(count, "=            0"); break;
        case 2:
            Write_PY_Text_Line(count, "=            1");
            Write_PY_Value_Line("Intersection point y_i ", st.yi * to_len, len, 5);
            Write_PY_Value_Line("Intersection point p_i ", st.pi * to_force, force);
            break;
        case 3:
            Write_PY_Text_Line(count, "=            1");
            Write_PY_Value_Line("Intersection point y_i ", st.yx * to_len, len, 5);
            Write_PY_Value_Line("Intersection point p_i ", q.Pr * to_force, force);
            break;
        case 4:
            Write_PY_Text_Line(count, "=            2");
            Write_PY_Value_Line("First intersection point y_1i ", st.yi * to_len, len, 5);
            Write_PY_Value_Line("First intersection point p_1i ", st.pi * to_force, force);
            Write_PY_Value_Line("Second intersection point y_2i ", st.y2 * to_len, len, 5);
            Write_PY_Value_Line("Second intersection point p_2i ", q.Pdu * to_force, force);
            break;
        default: break;
    }
    Write_PY_Value_Line("Upper limit for Pu", q.Pdu * to_force, Unit_Label_Force_Per_Length.trimmed());
    Write_PY_Value_Line("p-multiplier", q.pmult, "", 5);
    Write_PY_Value_Line("y-multiplier", q.ymult, "", 5);
    Out_End(r);
    if (layer > 1) {
        Out_Line(r, "The depth of the p-y curve was normalized to the initial vertical stress divided ");
        if (si) Out_Line(r, "by 10 kN/cu. m., as recommended by Rollins, et al. (2005)");
        else Soil_Text(r, {"by 63.66 pcf(10 kN/cu. m.), as recommended by Rollins, et al. (2005)", ""});
    }
    if (Above_Limit(q.z, 6.0)) {
        Out_Line(r, "WARNING: The normalized depth of the p-y curve is deeper than the maximum depth ");
        if (si) Out_Line(r, "of 6.0 meters recommended by Rollins, et al. (2005)");
        else Soil_Text(r, {"of 19.69 feet (6.0 meters) recommended by Rollins, et al. (2005)", ""});
    }

    int units = iunits;
    Write_PY_Table_Header(units);
    Write_PY_Line7(XPYOutputDepth(i), 17, 0,
                   "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. ", i);

    // The 17 deflections (meters) by shape.
    double y[18] = {};
    switch (st.shape) {
        case 1:
        case 3:
        case 5: {
            const double top = (st.shape == 3) ? st.yx : q.ydu;
            for (int j = 1; j <= 16; ++j) y[j] = (j - 1) * top / 15.0;
            y[17] = 1.5 * top;
            break;
        }
        case 2: {
            int n = (q.Pr == 0.0) ? 7 : int(std::trunc(17.0 * st.pi / q.Pr)) - 1;
            // Below 2 the first segment has no points: fill from the second.
            if (n < 1) n = 1;
            if (n > 16) n = 16;
            st.q = n;
            for (int j = 2; j <= n; ++j) y[j] = (j - 1) * st.yi / (n - 1);
            for (int k = 1; k <= 15 - n; ++k) y[n + k] = st.yi + k * (q.yr - st.yi) / (16 - n);
            y[16] = std::fmax(q.ydu, q.yr);
            y[17] = 1.5 * y[16];
            break;
        }
        case 4:
            for (int j = 1; j <= 9; ++j) y[j] = (j - 1) * st.yi / 8.0;
            for (int k = 1; k <= 6; ++k) y[9 + k] = st.yi + k * (st.y2 - st.yi) / 7.0;
            y[16] = st.y2;
            y[17] = 1.5 * st.y2;
            break;
        default: {
            // No shape determined yet in this call: even steps to 1.5 times
            // the larger of the two ultimate deflections.
            const double top = std::fmax(q.ydu, q.yr);
            for (int j = 1; j <= 16; ++j) y[j] = (j - 1) * top / 15.0;
            y[17] = 1.5 * top;
            break;
        }
    }
    const double f = PY_Extension_Factor(i, y[17] * to_len);
    const std::string_view end =
        si ? "): y(m), p(kN/m), hybrid model for liquefied sand" : "): y(in), p(lb/in), hybrid model for liquefied sand";
    for (int j = 1; j <= 17; ++j) {
        const double ym = y[j] * f;
        Write_PY_Point(j, q.ymult * ym * to_len, q.pmult * Hybrid_p(q, ym) * to_force, end);
    }
    Write_End_Of_Line();
}

void Print_Hybrid_Note(int shape) {
    Output_Stream& r = Report_Stream;
    switch (shape) {
        case 1:
            Soil_Text(r, {"NOTE: The dilative curve defines the whole p-y curve for liquefied sand ",
                          "because it underlies the residual stress curve."});
            break;
        case 2:
            Soil_Text(r, {"NOTE: The lower section of the p-y curve is defined by dilative curve for ",
                          "liquefied sand and the upper section is defined by residual stress curve.",
                          "The intersection point of the two curves is detailed above."});
            break;
        case 3:
            Soil_Text(r, {"NOTE: The dilative curve for liquefied sand intercepts the residual stress ",
                          iunits == i_SI ? "curve at a pile displacement less than 0.150 meters (150 mm)."
                                         : "curve at a pile displacement less than 5.906 inches (150 mm).",
                          "The intersection point of the two curves is detailed above."});
            break;
        case 4:
            Soil_Text(r, {"NOTE: The dilative and residual stress curves used to compute this p-y curve ",
                          "cross twice and the hybrid p-y curve is defined by the lower portions of the ",
                          "two curves. The first section of the p-y curve is defined by the dilative ",
                          "curve for liquefied sand, the middle section of the p-y curve is defined by ",
                          "the parabolic section of the residual strength curve, and the upper section ",
                          "of the p-y curve is defined by the peak strength of the dilative curve for ",
                          "liquefied sand. The intersection points of the two curves are detailed above."});
            break;
        default: break;
    }
}

// The values of each node of the "Liq Sand" and "HyLiqSnd" layers, read once
// per node placement; a later evaluation leaves the shared soil variables as
// the read does.
PY_Node_Cache<Liquefied_Point> Liquefied_Cache;
PY_Node_Cache<Hybrid_Point> Hybrid_Cache;

bool Liquefied_Iteration_Point(int layer, int i, Liquefied_Point& q) {
    auto read = [=](Liquefied_Point& v, PY_Warnings&) { return Set_Up_Liquefied_Point(layer, i, v); };
    auto replay = [](const Liquefied_Point& v) {
        rd_Pile_Diameter = v.b;
        rd_Avg_Unit_Weight = v.gbar;
    };
    return Liquefied_Cache.Get(layer, i, q, read, replay);
}

// st, the state of the points before, serves only the printed curves.
bool Hybrid_Iteration_Point(int layer, int i, Hybrid_State& st, Hybrid_Point& q) {
    auto read = [&](Hybrid_Point& v, PY_Warnings&) { return Set_Up_Hybrid_Point(layer, i, st, v); };
    auto replay = [](const Hybrid_Point& v) {
        rd_Avg_Unit_Weight = v.gbar_internal;
        rd_Pile_Diameter = v.bm;
    };
    return Hybrid_Cache.Get(layer, i, q, read, replay);
}

}  // namespace

void Compute_PY_Liquefied_Sand(int& layer) {
    if (rd_Number_of_Cycles <= 0.0) rd_Number_of_Cycles = 1.0;
    if (i_Layer_Last_Node < i_Layer_First_Node) return;
    const int L = layer;
    const bool print = (ib_PrintPYCurves == 1);
    for (int i = i_Layer_First_Node; i <= i_Layer_Last_Node; ++i) {
        i_PY_Direction = 1;
        Liquefied_Point q;
        if (!(print ? Set_Up_Liquefied_Point(L, i, q) : Liquefied_Iteration_Point(L, i, q))) return;
        if (print) {
            Print_Liquefied_Curve(L, i, q);
            continue;
        }
        const double y = Secant_Deflection(std::fabs(Y_Node(i) - Ysoil_Node(i)) / q.ymult);
        Es_Node(i) = (y != 0.0) ? (q.pmult / q.ymult) * Liquefied_p(q, y) / y : 0.0;
        PY_Soil_Movement_Load(i);
    }
}

void Compute_PY_Hybrid_Liquefied_Sand(int& layer) {
    i_USCS = 1;
    i_SI = 2;
    if (i_Layer_Last_Node < i_Layer_First_Node) return;
    const int L = layer;
    const bool print = (ib_PrintPYCurves == 1);
    const bool si = (iunits == i_SI);
    Hybrid_State st;
    for (int i = i_Layer_First_Node; i <= i_Layer_Last_Node; ++i) {
        i_PY_Direction = 1;
        Hybrid_Point q;
        if (!(print ? Set_Up_Hybrid_Point(L, i, st, q) : Hybrid_Iteration_Point(L, i, st, q))) return;
        if (print) {
            Print_Hybrid_Curve(L, i, st, q);
            continue;
        }
        const double y = Secant_Deflection(std::fabs(Y_Node(i) - Ysoil_Node(i)) / q.ymult);
        const double p = Hybrid_p(q, si ? y : y * Meters_Per_Inch) * (si ? 1.0 : 1.0 / KN_M_Per_Lb_In);
        Es_Node(i) = (y != 0.0) ? (q.pmult / q.ymult) * p / y : 0.0;
        PY_Soil_Movement_Load(i);
    }
    if (print) Print_Hybrid_Note(st.shape);
}

}  // namespace zolva
