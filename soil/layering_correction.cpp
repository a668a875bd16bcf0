// Layering correction (method of Georgiadis): the equivalent depth of the top
// of every layer below the first. A layer's equivalent top depth is the depth
// at which its own soil, imagined to reach up to the ground surface, would
// have taken up the same integrated ultimate resistance (F0) as the layers
// that really lie above it. The clay, sand and cemented-silt models add a
// point's depth below its layer top to that equivalent depth.

#include <algorithm>
#include <cmath>
#include <string_view>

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
#include "soil/soil.h"
#include "soil/soil_internal.h"

namespace zolva {

// Equivalent-depth solvers, one per soil family; each writes XLayerTopEq(L).
void Compute_Eq_Depth_Soft_Clay(int& L);
void Compute_Eq_Depth_Stiff_Clay(int& L);
void Compute_Eq_Depth_Stiff_Clay_wo_Free_Water(int& L);
void Compute_Eq_Depth_Sand(int& L);
void Compute_Eq_Depth_API_Sand(int& L);
void Compute_Eq_Depth_Cemented_Silt(int& L);
// The integral of the ultimate resistance over layer L; writes LayerF1(L).
void Compute_F1(int& L);

namespace {

constexpr double Degree = 0.017453292519943295;  // radians per degree
// Cyclic plateau of soft clay relative to pu: 0.5 * 3^(1/3).
constexpr double Cyclic_Clay_Factor = 0.7211247851537042;
// Step of the equivalent-depth march: 1 cm.
constexpr double Step_US = 0.39370078740157477;  // in
constexpr double Step_SI = 0.01;                 // m
// Steps after which the march gives up (10 km of trial depth).
constexpr long Max_Search_Steps = 1000000;

bool Is_US() { return iunits == i_USCS; }

bool Code_Is(int L, std::string_view code) {
    std::string_view a = Layer_Soil_Code(L);
    while (!a.empty() && a.back() == ' ') a.remove_suffix(1);
    while (!code.empty() && code.back() == ' ') code.remove_suffix(1);
    return a == code;
}

// The rock codes of the layering correction.
bool Is_Rock_Code(int L) {
    return Code_Is(L, "WeakRock") || Code_Is(L, "Vuggy LS") || Code_Is(L, "Piedmont") || Code_Is(L, "MassRock") ||
           Code_Is(L, "Frz Soil");
}

double tand(double a) { return std::tan(a * Degree); }
double sind(double a) { return std::sin(a * Degree); }
double cosd(double a) { return std::cos(a * Degree); }

// Pile width at x below the pile head (at the head for points above it).
double Width_At(double x) {
    double xx = x < 0.0 ? 0.0 : x;
    Compute_Pile_Props_at_Depth_X(xx);
    return rd_Pile_Width_at_X;
}

// ---- Ultimate resistances shared by the solvers and the F1 integral ---------------

// Matlock's soft clay, pu = min(c b (3 + g z / c + J z / b), 9 c b), written
// as 3 c b + g z b + J z c so that a layer without strength gives 0 instead
// of a division by zero; cyclic loading scales it down to the plateau above xr.
double Soft_Clay_pu(double c, double b, double g, double J, double z) {
    double p = std::min(3.0 * c * b + g * z * b + J * z * c, 9.0 * c * b);
    if (b_CyclicLoading) {
        // z / xr with xr = 6 c b / (g b + c J), written without the division
        // by g b + c J; a layer without strength keeps its zero resistance.
        const double cb6 = 6.0 * c * b;
        const double f = cb6 > 0.0 ? std::min(1.0, z * (g * b + c * J) / cb6) : 1.0;
        p *= Cyclic_Clay_Factor * f;
    }
    return p;
}

// Stiff clay with free water from pc and the fits of As and Ac at z/b.
double Stiff_Clay_BW_pu(double pc, double z, double b) {
    double r = z / b;
    const double As = fn_As_Stiff_Clay(r);
    if (!b_CyclicLoading) return pc * (1.224744872 * std::sqrt(As) - 0.411 - 0.75 * As);
    const double Ac = fn_Ac_Stiff_Clay(r);
    return pc * (0.936 * Ac - 0.4182 * As);
}

// Stiff clay without free water: min(c b (3 + g z / c + 0.5 z / b), 9 c b).
double Stiff_Clay_AW_pu(double c, double b, double g, double z) {
    return std::min(3.0 * c * b + g * z * b + 0.5 * z * c, 9.0 * c * b);
}

// Wedge and flow coefficients of the sand-type soils for friction angle phi (degrees).
struct Sand_Coefficients {
    double phi = 0, alpha = 0, beta = 0, K0 = 0.4, Ka = 0, Kp = 0;
    double C1 = 0, C2 = 0, C3 = 0;
};

Sand_Coefficients Sand_Coefficients_For(double phi) {
    Sand_Coefficients k;
    k.phi = phi;
    k.alpha = phi / 2.0;
    k.beta = 45.0 + phi / 2.0;
    const double ta = tand(45.0 - phi / 2.0), tb = tand(k.beta);
    k.Ka = ta * ta;
    k.Kp = tb * tb;
    k.C1 = tb * (k.Kp * tand(k.alpha) + k.K0 * (tand(phi) * sind(k.beta) * (1.0 + 1.0 / cosd(k.alpha)) - tand(k.alpha)));
    k.C2 = k.Kp - k.Ka;
    k.C3 = k.Kp * k.Kp * (k.Kp + k.K0 * tand(phi)) - k.Ka;
    return k;
}

// Reese sand: wedge resistance at z.
double Sand_Pst(const Sand_Coefficients& k, double g, double b, double z) {
    const double tp = tand(k.phi), tb = tand(k.beta), ta = tand(k.alpha), sb = sind(k.beta);
    const double tbp = tand(k.beta - k.phi);
    return g * z *
           (k.K0 * z * tp * sb / (tbp * cosd(k.alpha)) + tb * (b + z * tb * ta) / tbp +
            k.K0 * z * tb * (tp * sb - ta) - k.Ka * b);
}

// Reese sand: flow resistance at w.
double Sand_Psd(const Sand_Coefficients& k, double g, double b, double w) {
    const double tb = tand(k.beta);
    const double tb4 = tb * tb * tb * tb;
    return b * g * w * (k.Ka * (tb4 * tb4 - 1.0) + k.K0 * tand(k.phi) * tb4);
}

// API sand and cemented silt without the factor A: min(wedge at z, flow at w).
double API_Pu(const Sand_Coefficients& k, double g, double b, double z, double w) {
    return std::min(g * z * (k.C1 * z + k.C2 * b), k.C3 * b * g * w);
}

// Cemented silt: A from the table of sand coefficients at z/b.
double Cemented_Silt_A(double z, double b) {
    double zz = z, bb = b;
    return b_CyclicLoading ? fn_Coef_vs_xOverB(zz, bb, Sand_AB_Table.A_Cyclic, Sand_AB_Table.xOverB)
                           : fn_Coef_vs_xOverB(zz, bb, Sand_AB_Table.A_Static, Sand_AB_Table.xOverB);
}

// Liquefied sand (Rollins), worked in kN and m: d the true depth below the
// ground surface, g the unit weight, in internal units. Result in kN/m.
double Liquefied_pu_kN(int L, double b, double g, double d) {
    const bool us = Is_US();
    const double bm = us ? Meters_Per_Inch * b : b;
    const double Pd = At_Or_Above_Limit(bm, 0.3) ? 3.81 * std::log(bm) + 5.6 : 1.0128636155181834 * bm / 0.3;
    double s = us ? Meters_Per_Inch * d : d;
    if (L > 1) s = s * (us ? KN_M3_Per_Pci * g : g) / 10.0;
    const double s1 = s + 1.0;
    const double q = 3e-7 * std::pow(s1, 6.05) * std::pow(420.0 * std::pow(s1, 0.11), 2.85 * std::pow(s1, -0.41));
    return Pd * std::min(15.0, q);
}

// A value of layer L's top and bottom points interpolated at x; the top value
// for a layer of no thickness.
double Layer_Value_At(const Profile_Real& a, int L, double x) {
    const double T = XLayerTop(L), B = XLayerBottom(L);
    const double t = a(2 * L - 1), bt = a(2 * L);
    if (!(B - T > 0.0)) return t;
    return t + (x - T) * (bt - t) / (B - T);
}

// Hybrid liquefied sand: residual-strength resistance, in kN/m.
double Hybrid_pres_kN(int L, double x, double b, double g, double d) {
    const bool us = Is_US();
    double Sr;
    if (ProfResidual(2 * L - 1) <= 0.0 && ProfResidual(2 * L) <= 0.0) {
        // Above 16 blows the strength stays at its value for 16.
        const double n = std::min(Layer_Value_At(ProfSPT, L, x), 16.0);
        const double psf = Below_Limit(n, 5.0) ? 87.928907 * n / 5.0
                                   : ((0.083467 * n + 2.000777) * n - 12.642774) * n + 90.689977;
        Sr = us ? psf / Square_Inches_Per_Square_Foot : psf * KPa_Per_Psf;
    } else {
        Sr = Layer_Value_At(ProfResidual, L, x);
    }
    const double p = std::min(3.0 * Sr * b + g * d * b + 0.5 * d * Sr, 9.0 * Sr * b);
    return us ? p * KN_M_Per_Lb_In : p;
}

// User p-y curves: the last point's resistance of the top and bottom curves,
// interpolated by depth. A curve without points has no resistance.
double User_Curve_pu(int L, double x) {
    auto last_p = [](int c) {
        const int n = User_PY_Num_Points(c);
        if (n < 1) return 0.0;
        return User_PY_Curve_P(std::min(n, Max_User_PY_Points), c);
    };
    const int ct = 2 * L - 1, cb = 2 * L;
    const double pt = last_p(ct), pb = last_p(cb);
    const double Dt = User_PY_Curve_P(0, ct), Db = User_PY_Curve_P(0, cb);
    if (Db - Dt == 0.0) return pt;
    return pt + (x - Dt) * (pb - pt) / (Db - Dt);
}

// ---- Errors ---------------------------------------------------------------------

// Input Data Error 10: no friction angle at either point of a sand-type layer.
void Stop_Zero_Friction(int L, int family) {
    const char* problem =
        family == 0   ? "Problem:  A negative or zero value was input for the friction angle for Reese sand criteria."
        : family == 1 ? "Problem:  A negative or zero value was input for the friction angle for API Sand criteria."
                      : "Problem:  A negative or zero value was input for the friction angle for a silt.";
    for (Output_Stream* s : {&Message_Stream, &Report_Stream}) {
        Out_Line(*s, "**** Input Data Error No. 10 ****");
        Out_End(*s);
        Out_Line(*s, problem);
        Out_A(*s, "          Layer = ");
        Out_I(*s, L, 10);
        Out_End(*s);
        Out_End(*s);
        Out_Line(*s, "Solution:  Please revise and correct the input data. ");
        if (family == 2) Out_Line(*s, "Both cohesion and friction angle must be non-zero for the cemented silt soil.");
    }
    Set_Error_Stop("INP00010", 110);
}

// Runtime Error 67: the march never reaches the integral of the layers above.
void Stop_No_Equivalent_Depth(int L) {
    for (Output_Stream* s : {&Report_Stream, &Message_Stream}) {
        Out_Line(*s, "**** Runtime Error No. 67 ****");
        Out_End(*s);
        Out_A(*s, "Problem:  No equivalent depth could be found for soil layer ");
        Out_I(*s, L, 0);
        Out_A(*s, " in the layering correction.");
        Out_End(*s);
        Out_Line(*s, "          The ultimate resistance of the layer at its top stays too small to reach");
        Out_Line(*s, "          the integrated resistance of the layers above it.");
        Out_Line(*s, "Solution: Check the strength of the layer at its top, or set the option");
        Out_Line(*s, "          UseLayeringCorrection to NO.");
        Out_End(*s);
    }
    Stop_Runtime_Error(67);
}

// Runtime Error 68: an integral of the layering correction is not a number.
void Stop_Resistance_Not_A_Number(int L) {
    for (Output_Stream* s : {&Report_Stream, &Message_Stream}) {
        Out_Line(*s, "**** Runtime Error No. 68 ****");
        Out_End(*s);
        Out_A(*s, "Problem:  The ultimate resistance of soil layer ");
        Out_I(*s, L, 0);
        Out_A(*s, " in the layering correction is not a number.");
        Out_End(*s);
        Out_Line(*s, "Solution: Check the soil properties and the pile width of this layer, or set the");
        Out_Line(*s, "          option UseLayeringCorrection to NO.");
        Out_End(*s);
    }
    Stop_Runtime_Error(68);
}

// ---- The equivalent-depth search -------------------------------------------------

// Runs the march for layer L with resistance p(z, w), w the depth of the flow
// term (equal to z for the families that have none).
template <typename Resistance>
void Search_Equivalent_Depth(int L, Resistance p) {
    const double xa = XLayerTop(L) - rd_Ground_Surface_Depth;
    XLayerTopEq(L) = xa;
    const double F0 = LayerF0(L);
    if (std::fabs(F0) <= 1e-14) return;
    const double dz = Is_US() ? Step_US : Step_SI;
    double z = dz;
    double p_prev = p(dz, dz);
    double S = (p(0.0, 0.0) + p_prev) * dz / 2.0 - F0;
    double zp = 0.0, Sp = -F0;
    long steps = 1;
    while (S < 0.0) {
        if (++steps > Max_Search_Steps) {
            Stop_No_Equivalent_Depth(L);
            return;
        }
        zp = z;
        Sp = S;
        z += dz;
        const double w = std::max(z, std::max(0.0, 1.0 - std::fabs(Sp / F0)) * xa);
        const double p_new = p(z, w);
        S += (p_prev + p_new) * dz / 2.0;
        p_prev = p_new;
    }
    if (!std::isfinite(S) || !std::isfinite(Sp)) {  // a resistance that is not a number ends the march at once
        Stop_Resistance_Not_A_Number(L);
        return;
    }
    XLayerTopEq(L) = zp - (z - zp) * Sp / (S - Sp);
}

// The friction angle of a sand-type layer at its top (the bottom value when
// the top has none); false after Input Data Error 10.
bool Layer_Friction_Angle(int L, int family, double& phi) {
    phi = ProfPhi(2 * L - 1);
    if (phi < 1e-10) phi = ProfPhi(2 * L);
    if (phi < 1e-10) {
        XLayerTopEq(L) = XLayerTop(L) - rd_Ground_Surface_Depth;
        Stop_Zero_Friction(L, family);
        return false;
    }
    if (PY_Friction_Angle_Too_Large(phi)) {
        XLayerTopEq(L) = XLayerTop(L) - rd_Ground_Surface_Depth;
        PY_Stop_Unusable_Friction_Angle(family == 0   ? "Reese sand criteria"
                                        : family == 1 ? "API sand criteria"
                                                      : "cemented c-phi soil criteria",
                                        L, phi);
        return false;
    }
    return true;
}

// ---- The report table -------------------------------------------------------------

void Write_Layering_Table(int N) {
    Output_Stream& r = Report_Stream;
    const bool us = (iunits == i_USCS), si = (iunits == i_SI);
    Write_Section_Title("Layering Correction Equivalent Depths of Soil & Rock Layers");
    Out_Line(r, "         Top of    Equivalent                                                ");
    Out_Line(r, "          Layer     Top Depth  Same Layer  Layer is        F0          F1    ");
    Out_Line(r, "Layer     Below       Below      Type As    Rock or     Integral    Integral ");
    Out_Line(r, " No.    Pile Head   Grnd Surf     Layer     is Below    for Layer   for Layer");
    if (us) Out_Line(r, "           ft          ft         Above    Rock Layer      lbs         lbs   ");
    if (si) Out_Line(r, "         meters      meters       Above    Rock Layer      kN          kN    ");
    Out_Line(r, "-----  ----------  ----------  ----------  ----------  ----------  ----------");
    for (int L = 1; L <= N; ++L) {
        int w3 = 3;
        Write_Integer_Width(L, w3);
        Write_Spaces(4);
        if (us || si) {
            const double f = us ? 12.0 : 1.0;
            Write_Real_Auto(XLayerTop(L) / f, 10);
            Write_Spaces(2);
            Write_Real_Auto(XLayerTopEq(L) / f, 10);
            Write_Spaces(2);
        }
        Out_A(r, L == 1 ? "    N.A.  " : (b_Same_Type_As_Above(L) ? "    Yes   " : "    No    "));
        Write_Spaces(2);
        if (b_Is_Rock_Or_Below_Rock(L)) {
            Out_A(r, "    Yes   ");
            Write_Spaces(2);
            Out_A(r, "    N.A.    ");
            Write_Spaces(2);
            Out_A(r, "    N.A.    ");
            Write_End_Of_Line();
            continue;
        }
        Out_A(r, "    No      ");
        Write_Real_Auto(LayerF0(L), 10);
        Write_Spaces(2);
        if (L == N) Out_A(r, "    N.A.  ");
        else Write_Real_Auto(LayerF1(L), 10);
        Write_End_Of_Line();
    }
    Out_End(r);
    Out_Line(r, "Notes: The F0 integral of Layer n+1 equals the sum of the F0 and F1 integrals ");
    Out_Line(r, "       for Layer n. Layering correction equivalent depths are computed only ");
    Out_Line(r, "       for soil types with both shallow-depth and deep-depth expressions for ");
    Out_Line(r, "       peak lateral load transfer. These soil types are soft and stiff clays, ");
    Out_Line(r, "       non-liquefied sands, and cemented c-phi soil. ");
    Out_End(r);
}

}  // namespace

// ---- The six solvers ----------------------------------------------------------------

void Compute_Eq_Depth_Soft_Clay(int& L) {
    double T = XLayerTop(L);
    const double g = fn_Avg_Unit_Weight_to_Depth_X(T);
    const double b = Width_At(T);
    const double c = ProfCohesion(2 * L - 1);
    double J = Code_Is(L, "SoftClyJ") ? fn_J_at_Depth_X(T) : rd_J_Default;
    if (J <= 0.0) J = 0.5;
    Search_Equivalent_Depth(L, [&](double z, double) { return Soft_Clay_pu(c, b, g, J, z); });
}

void Compute_Eq_Depth_Stiff_Clay(int& L) {
    double T = XLayerTop(L);
    const double g = fn_Avg_Unit_Weight_to_Depth_X(T);
    const double b = Width_At(T);
    const double c = ProfCohesion(2 * L - 1);
    const double ca = fn_Avg_Cu_to_Depth_X(T);
    Search_Equivalent_Depth(L, [&](double z, double) {
        const double pc = std::min(2.0 * ca * b + g * b * z + 2.83 * ca * z, 11.0 * c * b);
        return Stiff_Clay_BW_pu(pc, z, b);
    });
}

void Compute_Eq_Depth_Stiff_Clay_wo_Free_Water(int& L) {
    double T = XLayerTop(L);
    const double g = fn_Avg_Unit_Weight_to_Depth_X(T);
    const double b = Width_At(T);
    const double c = ProfCohesion(2 * L - 1);
    Search_Equivalent_Depth(L, [&](double z, double) { return Stiff_Clay_AW_pu(c, b, g, z); });
}

void Compute_Eq_Depth_Sand(int& L) {
    double phi = 0;
    if (!Layer_Friction_Angle(L, 0, phi)) return;
    double T = XLayerTop(L);
    const double g = fn_Avg_Unit_Weight_to_Depth_X(T);
    const double b = Width_At(T);
    const Sand_Coefficients k = Sand_Coefficients_For(phi);
    Search_Equivalent_Depth(L, [&](double z, double w) {
        double A = 0, B = 0;
        Compute_Sand_A_B_Factors(z, b, b_CyclicLoading, A, B);
        return A * std::min(Sand_Pst(k, g, b, z), Sand_Psd(k, g, b, w));
    });
}

void Compute_Eq_Depth_API_Sand(int& L) {
    double phi = 0;
    if (!Layer_Friction_Angle(L, 1, phi)) return;
    double T = XLayerTop(L);
    const double g = fn_Avg_Unit_Weight_to_Depth_X(T);
    const double b = Width_At(T);
    const Sand_Coefficients k = Sand_Coefficients_For(phi);
    Search_Equivalent_Depth(L, [&](double z, double w) {
        const double A = std::max(0.9, 3.0 - 0.8 * z / b);
        return A * API_Pu(k, g, b, z, w);
    });
}

void Compute_Eq_Depth_Cemented_Silt(int& L) {
    double phi = 0;
    if (!Layer_Friction_Angle(L, 2, phi)) return;
    double T = XLayerTop(L);
    const double g = fn_Avg_Unit_Weight_to_Depth_X(T);
    const double b = Width_At(T);
    const Sand_Coefficients k = Sand_Coefficients_For(phi);
    Search_Equivalent_Depth(L, [&](double z, double w) { return Cemented_Silt_A(z, b) * API_Pu(k, g, b, z, w); });
}

// ---- F1: Simpson's rule over 100 panels --------------------------------------------

void Compute_F1(int& L) {
    const double T = XLayerTop(L), B = XLayerBottom(L);
    const double g0 = rd_Ground_Surface_Depth;
    const double xa = T - g0;
    const double delta = (std::min(B, PileLength) - T) / 100.0;
    if (g0 < 0.0 && delta < 0.0) {
        Out_Line(Message_Stream, "An error has occurred in the computation of F1 DeltaX in the layering computations");
    }
    const bool us = Is_US();
    double sum_odd = 0.0, sum_even = 0.0, p_first = 0.0, p_last = 0.0;
    for (int i = 0; i <= 100; ++i) {
        double x = T + i * delta;
        const double d = xa + i * delta;
        const double z = (L > 1 ? XLayerTopEq(L) : 0.0) + i * delta;
        const double b = Width_At(x);
        const double g = fn_Avg_Unit_Weight_to_Depth_X(x);
        double p = 0.0;
        if (Code_Is(L, "SoftClay") || Code_Is(L, "SoftClyJ")) {
            const int before = i_Error_Code;
            const double c = fn_c(x);
            if (i_Error_Code != 0 && i_Error_Code != before)
                Out_Line(Message_Stream,
                         "An incorrect depth was input to fn_Cu_at_Depth_X for soft clay in Compute_F1");
            const double J = Code_Is(L, "SoftClyJ") ? fn_J_at_Depth_X(x) : 0.5;
            p = Soft_Clay_pu(c, b, g, J, z);
        } else if (Code_Is(L, "StfClyBW")) {
            const double c = fn_c(x);
            const double pc = std::min(2.0 * c * b + 2.83 * c * z + g * b * z, 11.0 * c * b);
            p = Stiff_Clay_BW_pu(pc, z, b);
        } else if (Code_Is(L, "StfClyAW") || Code_Is(L, "StfClyAK")) {
            p = Stiff_Clay_AW_pu(fn_c(x), b, g, z);
        } else if (Code_Is(L, "Sand")) {
            if (x > PileLength) {
                Out_A(Message_Stream, "Xpnt falls below the pile tip for point ");
                Out_I(Message_Stream, i, 0);
                Out_A(Message_Stream, " at ");
                Out_F0_Or_ES(Message_Stream, x, 4);
                Out_A(Message_Stream, Unit_Label_Length.view());
                Out_End(Message_Stream);
            }
            const Sand_Coefficients k = Sand_Coefficients_For(fn_Phi_at_Depth_X(x));
            double A = 0, Bf = 0;
            Compute_Sand_A_B_Factors(z, b, b_CyclicLoading, A, Bf);
            p = A * std::min(Sand_Pst(k, g, b, z), Sand_Psd(k, g, b, d));
        } else if (Code_Is(L, "API Sand")) {
            const Sand_Coefficients k = Sand_Coefficients_For(fn_Phi_at_Depth_X(x));
            const double A = b_CyclicLoading ? 0.9 : std::max(0.9, 3.0 - 0.8 * d / b);
            p = A * API_Pu(k, g, b, z, d);
        } else if (Code_Is(L, "Cem Silt")) {
            const Sand_Coefficients k = Sand_Coefficients_For(fn_Phi_at_Depth_X(x));
            p = Cemented_Silt_A(z, b) * API_Pu(k, g, b, z, d);
        } else if (Code_Is(L, "Liq Sand")) {
            p = Liquefied_pu_kN(L, b, g, d) / (us ? KN_M_Per_Lb_In : 1.0);
        } else if (Code_Is(L, "HyLiqSnd")) {
            const double pk = std::min(Hybrid_pres_kN(L, x, b, g, d), Liquefied_pu_kN(L, b, g, d));
            p = pk / (us ? KN_M_Per_Lb_In : 1.0);
        } else if (Code_Is(L, "User p-y")) {
            p = User_Curve_pu(L, x);
        } else if (Code_Is(L, "KS Loess")) {
            int layer = L;
            double q = fn_qc_at_Depth_X(layer, x);
            if (2.0 * b > x) q *= 0.5 + x / (4.0 * b);
            // Fewer than one cycle counts as one: the cyclic reduction never
            // turns into an amplification or a division by zero.
            double cycles = b_CyclicLoading ? std::fabs(rd_Number_of_Cycles) : 1.0;
            if (!(cycles >= 1.0)) cycles = 1.0;
            p = 0.409 * q * b / (1.0 + 0.24 * std::log(cycles));
        }
        if (i == 0) p_first = p;
        else if (i == 100) p_last = p;
        else if (i % 2 == 1) sum_odd += p;
        else sum_even += p;
    }
    LayerF1(L) = delta / 3.0 * (p_first + p_last + 4.0 * sum_odd + 2.0 * sum_even);
}

// ---- The driver -------------------------------------------------------------------

void Compute_Layering_Correction() {
    Out_Line(Message_Stream, "Starting computations of layering depth corrections");
    Out_End(Message_Stream);
    const int N = i_Number_of_Layers;
    if (N <= 1 || N > Max_Soil_Layers) {  // the layer count was checked by the echo
        XLayerTopEq(1) = 0.0;
        return;
    }
    const double g = rd_Ground_Surface_Depth;
    XLayerTopEq(1) = 0.0;
    for (int L = 2; L <= N; ++L) XLayerTopEq(L) = XLayerTop(L) - g;

    LayerF0.fill(0.0);
    LayerF1.fill(0.0);
    b_Same_Type_As_Above.fill(false);
    b_Is_Rock_Or_Below_Rock.fill(false);
    for (int L = 1; L <= N; ++L) {
        if (!Is_Rock_Code(L)) continue;
        for (int k = L; k <= N; ++k) b_Is_Rock_Or_Below_Rock(k) = true;
        break;
    }

    int first = 1;
    LayerF0(1) = 0.0;
    Compute_F1(first);
    LayerF0(2) = LayerF1(1);
    if (!b_UseLayeringCorrection) return;  // the true depths stand; F1(1) is not used
    if (i_Error_Code == 0 && !std::isfinite(LayerF1(1))) {
        Stop_Resistance_Not_A_Number(1);
        return;
    }

    for (int L = 2; L <= N; ++L) {
        if (b_Is_Rock_Or_Below_Rock(L)) continue;
        if (XLayerTop(L) >= PileLength) continue;
        bool same_continued = false;
        if (i_SoilLayer_py_Type(L) == i_SoilLayer_py_Type(L - 1)) {
            b_Same_Type_As_Above(L) = true;
            if (!b_UseinSoilsofSameType) {
                XLayerTopEq(L) = XLayerTopEq(L - 1) + (XLayerBottom(L - 1) - XLayerTop(L - 1));
                same_continued = true;
            }
        }
        if (!same_continued) {
            if (Code_Is(L, "SoftClay") || Code_Is(L, "SoftClyJ")) Compute_Eq_Depth_Soft_Clay(L);
            else if (Code_Is(L, "StfClyBW")) Compute_Eq_Depth_Stiff_Clay(L);
            else if (Code_Is(L, "StfClyAW") || Code_Is(L, "StfClyAK")) Compute_Eq_Depth_Stiff_Clay_wo_Free_Water(L);
            else if (Code_Is(L, "Sand")) Compute_Eq_Depth_Sand(L);
            else if (Code_Is(L, "API Sand")) Compute_Eq_Depth_API_Sand(L);
            else if (Code_Is(L, "Cem Silt")) Compute_Eq_Depth_Cemented_Silt(L);
            // An error of the search itself leaves nothing sound to go on with;
            // a friction angle of zero (input error 10) lets the table still be written.
            if (i_Error_Code == 267 || i_Error_Code == 268) return;
        }
        if (L < N) {
            Compute_F1(L);
            if (i_Error_Code == 0 && !std::isfinite(LayerF1(L))) {
                Stop_Resistance_Not_A_Number(L);
                return;
            }
            LayerF0(L + 1) = LayerF0(L) + LayerF1(L);
        }
    }
    Write_Layering_Table(N);
}

}  // namespace zolva
