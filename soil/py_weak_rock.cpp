// Weak rock ("WeakRock"): a straight initial part p = Kir y up to yA, then
// p = 0.5 pur (y / yrm)^0.25 up to the ultimate resistance pur, which the
// power part reaches at 16 yrm. pur comes from the compressive strength of the
// intact rock reduced by the RQD; Kir = kir Eir with kir growing with the
// depth below the top of the rock; yrm = k_rm b.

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

// Model indices of the rock codes that the depth below the top of the rock
// runs through: "WeakRock", "Vuggy LS", "MassRock".
constexpr int Code_Weak_Rock = 10;
constexpr int Code_Vuggy_Limestone = 11;
constexpr int Code_Massive_Rock = 13;

// The values of one p-y point.
struct Weak_Rock_Point {
    double D = 0;        // depth below the pile head
    double z = 0;        // depth below the ground surface
    double b = 0;        // pile width
    double pm = 1, ym = 1;
    double qur = 0;      // compressive strength of the intact rock
    double Eir = 0;      // initial rock modulus
    double RQD = 0;      // percent
    double alpha = 1;    // strength reduction for the RQD
    double krm = 0;      // strain factor
    double xr = 0;       // depth below the top of the rock
    double kir = 0;      // dimensionless initial-modulus factor
    double Kir = 0;      // initial slope of the curve (stress)
    double pur = 0;      // ultimate resistance per unit length
    double yrm = 0;      // k_rm b
    double yA = 0;       // end of the straight part
    double gamma = 0;    // mean effective unit weight to the point
    bool at_node = false;  // the strength lookup fell on a layer interface
};

// p at deflection y >= 0 (before the multipliers).
double Weak_Rock_p(const Weak_Rock_Point& q, double y) {
    if (y < q.yA) return q.Kir * y;
    return std::min(q.pur, 0.5 * q.pur * std::pow(y / q.yrm, 0.25));
}

// Input Data Error 62: compressive strength of zero or less.
void Stop_No_Strength(int layer) {
    for (Output_Stream* s : {&Message_Stream, &Report_Stream}) {
        Soil_Text(*s, {"**** Input Data Error No. 62 ****", "",
                       "Problem:   The input value for compressive strength is less than or equal to zero.", ""});
        Out_A(*s, "Solution:  Check the input values for layer ");
        Out_I(*s, layer, 0);
        Out_End(*s);
    }
    Set_Error_Stop("INP00062", 162);
}

// Input Data Error 16: no strength below the first point of the layer.
void Stop_No_Strength_Below_Top() {
    for (Output_Stream* s : {&Message_Stream, &Report_Stream})
        Soil_Text(*s, {"**** Input Data Error No. 16 ****", "",
                       "An error was detected when computing the p-y curve for weak rock.",
                       "Problem:   The input value for the compressive strength of a weak rock was ",
                       "           input as negative or zero (0).", "",
                       "Solution:  Check the depth values for soil layering and soil shear strength ",
                       "           values and correct the input data.", ""});
    Set_Error_Stop("INP00016", 116);
}

// Input Data Error 63: k_rm outside (0, 0.01], with the k_rm profile in the report.
void Stop_Bad_Krm(int layer, double D) {
    const std::string_view u = Length_Unit_Word();
    for (Output_Stream* s : {&Message_Stream, &Report_Stream}) {
        Soil_Text(*s, {"**** Input Data Error No. 63 ****", "",
                       "Problem:  The input value for k_rm for weak rock is less than or equal to zero "});
        Out_A(*s, "          or greater than 0.01 at depth = ");
        Out_F0_Or_ES(*s, D, 3);
        Out_A(*s, " ");
        Out_A(*s, u);
        Out_End(*s);
    }
    Output_Stream& r = Report_Stream;
    Out_A(r, "Solution: Check the input values for layer ");
    Out_I(r, layer, 0);
    Out_End(r);
    Soil_Text(r, {"", "The input data are:", "", "   Depth        k_rm   "});
    Out_T(r, 4);
    Out_A(r, u);
    Out_End(r);
    Out_Line(r, "----------   ----------");
    const int n = std::min(i_Num_Soil_Points, ProfDepth.hi);
    for (int j = 1; j <= n; ++j) {
        Write_Real_Auto(ProfDepth(j), 10);
        Write_Spaces(3);
        Write_Real_Auto(ProfKrm(j), 10);
        Write_End_Of_Line();
    }
    Out_End(r);
    Set_Error_Stop("INP00163", 163);
}

// Runtime Error 22: yrm of zero or less (a pile width of zero or less).
void Stop_No_Yrm(int layer) {
    for (Output_Stream* s : {&Report_Stream, &Message_Stream}) {
        Soil_Text(*s, {"**** Runtime Error No. 22 ****", "",
                       "An error was detected when computing the p-y curve for weak rock. ",
                       "Problem:  The input value for k_rm is less than or equal to zero. "});
        Out_A(*s, "Solution: Check the input values for weak rock properties in soil layer ");
        Out_I(*s, layer, 0);
        Out_End(*s);
        Out_End(*s);
    }
    Set_Error_Stop("RUN00022", 222);
}

// Runtime Error 57: the curve has no straight initial part (Kir of zero or
// less) or a negative ultimate resistance, so yA is not defined.
void Stop_Curve_Undefined(int layer, const Weak_Rock_Point& q) {
    const bool si = (iunits == i_SI);
    for (Output_Stream* s : {&Report_Stream, &Message_Stream}) {
        Write_Rock_Error_Head(*s, "weak rock", layer, q.D);
        if (q.Kir <= 0.0) {
            Out_A(*s, "          The initial rock modulus Eir there is ");
            Out_F0_Or_ES(*s, q.Eir, 3);
            Out_A(*s, si ? " kPa" : " psi");
            Out_A(*s, "; it must be greater than zero.");
        } else {
            Out_A(*s, "          The compressive strength there is ");
            Out_F0_Or_ES(*s, q.qur, 3);
            Out_A(*s, si ? " kPa" : " psi");
            Out_A(*s, "; it must not be negative.");
        }
        Out_End(*s);
        Out_Line(*s, "Solution: Check the weak rock properties of this layer in the input data.");
        Out_End(*s);
    }
    Stop_Runtime_Error(57);
}

// The values of point i; warnings receives the warnings of the point. False
// when a lookup or a check ended the call.
bool Set_Up_Point(int layer, int i, Weak_Rock_Point& q, PY_Warnings& warnings) {
    const bool print = (ib_PrintPYCurves == 1);
    const bool si = (iunits == i_SI);
    if (rd_Number_of_Cycles <= 0.0) rd_Number_of_Cycles = 1.0;
    q.D = print ? XPYOutputDepth(i) : Depth_Node(i);
    q.z = q.D - rd_Ground_Surface_Depth;
    q.pm = fn_p_Multiplier_at_Depth_X(q.D);
    q.ym = fn_y_Multiplier_at_Depth_X(q.D);
    double X = X_Node(i);
    Compute_Pile_Props_at_Depth_X(X);
    if (i_Error_Code > 0) return false;
    q.b = rd_Pile_Width_at_X;
    rd_Pile_Diameter = q.b;
    q.qur = fn_c(q.D);
    if (i_Error_Code > 0) return false;
    q.at_node = b_AtNode;

    // Strength range: not checked on a layer interface.
    if (!b_AtNode) {
        if (!si && Below_Limit(q.qur, 100.0)) warnings.Record(3071);
        if (!si && Above_Limit(q.qur, 500.0)) warnings.Record(3072);
        if (q.qur <= 0.0) {
            Stop_No_Strength(layer);
            return false;
        }
        if (si && Below_Limit(q.qur, 100.0 * KPa_Per_Psi)) warnings.Record(3073);
        if (si && Above_Limit(q.qur, 500.0 * KPa_Per_Psi)) warnings.Record(3074);
    }
    q.RQD = fn_RQD_at_Depth_X(q.D);
    if (i_Error_Code > 0) return false;
    q.Eir = fn_Eir_at_Depth_X(layer, q.D);
    if (i_Error_Code > 0) return false;
    q.alpha = 1.0 - 0.006666666667 * q.RQD;
    if (i > i_Layer_First_Node && q.qur < 1e-10) {
        Stop_No_Strength_Below_Top();
        return false;
    }
    q.gamma = fn_Avg_Unit_Weight_to_Depth_X(q.D);
    rd_Avg_Unit_Weight = q.gamma;
    if (i_Error_Code > 0) return false;

    q.krm = fn_k_rm_at_Depth_X(q.D, layer);
    if (i_Error_Code > 0) return false;
    if (q.krm <= 0.0 || q.krm > 0.01) {
        Stop_Bad_Krm(layer, q.D);
        return false;
    }
    if (Below_Limit(q.krm, 0.00005)) warnings.Record(316);
    if (Above_Limit(q.krm, 0.0005)) warnings.Record(317);

    // Depth below the top of the rock: through the rock layers directly above.
    q.xr = q.D - XLayerTop(layer) + 1e-8;
    for (int k = layer - 1; k >= 1; --k) {
        const int t = i_SoilLayer_py_Type(k);
        if (t != Code_Weak_Rock && t != Code_Vuggy_Limestone && t != Code_Massive_Rock) break;
        q.xr += XLayerBottom(k) - XLayerTop(k);
    }

    if (q.xr > 3.0 * q.b) {
        q.pur = 5.2 * q.alpha * q.qur * q.b;
        q.kir = 500.0;
    } else {
        q.pur = q.alpha * q.qur * q.b * (1.0 + 1.4 * q.xr / q.b);
        q.kir = 100.0 + 400.0 * q.xr / (3.0 * q.b);
    }
    q.Kir = q.kir * q.Eir;

    q.yrm = q.b * q.krm;
    if (q.yrm <= 0.0) {
        Stop_No_Yrm(layer);
        return false;
    }
    // yA needs a positive base of its power: no initial slope, or a negative
    // resistance, leaves the curve undefined.
    if (!(q.Kir > 0.0) || q.pur < 0.0) {
        Stop_Curve_Undefined(layer, q);
        return false;
    }
    q.yA = std::pow(q.pur / (2.0 * std::pow(q.yrm, 0.25) * q.Kir), 1.333);
    return true;
}

// One labelled line with the value in E12.5.
void Write_E_Line(std::string_view label, double v, std::string_view unit) {
    Out_A(Report_Stream, label);
    Out_T(Report_Stream, 56);
    Out_A(Report_Stream, "= ");
    Out_E(Report_Stream, v, 12, 5);
    Write_Units_End_Line(unit);
}

// The report block, plot records and table of one printed curve.
void Print_Curve(int layer, int i, const Weak_Rock_Point& q) {
    const bool si = (iunits == i_SI);
    Output_Stream& r = Report_Stream;
    const std::string_view big = Unit_Label_Length_Large.trimmed();
    const std::string_view len = si ? "m" : "in";
    const std::string_view stress = si ? "kPa" : "psi";

    Write_Rock_PY_Heading("p-y Curve Computed Using Weak Rock Criteria", layer, 12, rd_Ground_Surface_Depth + q.z, q.z,
                          q.b, big);
    if (si) Write_PY_Value_Line("Average effective unit weight", rd_Avg_Unit_Weight, "kN/m3", 5);
    else Write_PY_Value_Line("Average effective unit weight", rd_Avg_Unit_Weight * 1728.0, "pcf");
    Write_PY_Value_Line("Unconfined compressive strength", q.qur, stress);
    Write_PY_Value_Line("Eir", q.Eir, stress, 0);
    Write_PY_Value_Line("RQD", q.RQD, "%");
    Write_PY_Value_Line("k_rm", q.krm, "", 5);
    Write_PY_Value_Line("Alpha_r", q.alpha, "");
    Write_PY_Value_Line("Xr", q.xr, len);
    Write_PY_Value_Line("kir", q.kir, "", 0);
    Write_E_Line("Mir", q.Kir, stress);
    Write_PY_Value_Line("Yu", 3.0 * q.b / 80.0, len, 5);
    Write_PY_Value_Line("Yrm", q.yrm, len, 5);
    Write_E_Line("Y_A", q.yA, len);
    Write_PY_Value_Line("Pu", q.pur, si ? "kN/m" : "lb/in");
    Write_PY_Value_Line("p-multiplier", q.pm, "", 5);
    Write_PY_Value_Line("y-multiplier", q.ym, "", 5);

    int units = iunits;
    Write_PY_Table_Header(units);
    Write_PY_Curve_Line7(XPYOutputDepth(i), i, 0, "Weak rock");

    // 0, yA, 13 steps toward 16 yrm, 16 yrm and 20 yrm.
    static constexpr double Steps[13] = {0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
    double grid[17];
    grid[0] = 0.0;
    grid[1] = q.yA;
    for (int k = 0; k < 13; ++k) grid[k + 2] = q.yA + Steps[k] * (16.0 * q.yrm - q.yA);
    grid[15] = 16.0 * q.yrm;
    grid[16] = 20.0 * q.yrm;
    const double f = PY_Extension_Factor(i, grid[16]);
    char buf[96];
    const std::string_view end = PY_Line8_Label(buf, int(sizeof buf), "weak rock");
    for (int k = 1; k <= 17; ++k) {
        const double y = grid[k - 1] * f;
        Write_PY_Point(k, q.ym * y, q.pm * Weak_Rock_p(q, y), end);
    }
    Out_End(r);
}

// The values of each node of the "WeakRock" layers.
PY_Node_Cache<Weak_Rock_Point> Node_Cache;

// The values of node i for an iteration: read once per node placement; a
// later evaluation leaves the shared soil variables as the read does.
bool Set_Up_Iteration_Point(int layer, int i, Weak_Rock_Point& q) {
    auto read = [=](Weak_Rock_Point& v, PY_Warnings& w) { return Set_Up_Point(layer, i, v, w); };
    auto replay = [](const Weak_Rock_Point& v) {
        if (rd_Number_of_Cycles <= 0.0) rd_Number_of_Cycles = 1.0;
        rd_Pile_Diameter = v.b;
        b_AtNode = v.at_node;
        rd_Avg_Unit_Weight = v.gamma;
    };
    return Node_Cache.Get(layer, i, q, read, replay);
}

}  // namespace

void Compute_PY_Weak_Rock(int& layer) {
    if (i_Layer_Last_Node < i_Layer_First_Node) return;
    const bool print = (ib_PrintPYCurves == 1);
    for (int i = i_Layer_First_Node; i <= i_Layer_Last_Node; ++i) {
        i_PY_Direction = 1;
        Weak_Rock_Point q;
        PY_Warnings warnings;
        if (!(print ? Set_Up_Point(layer, i, q, warnings) : Set_Up_Iteration_Point(layer, i, q))) return;
        if (print) {
            Print_Curve(layer, i, q);
            continue;
        }
        const double y = std::fabs(Y_Node(i) - Ysoil_Node(i)) / q.ym;
        if (y < q.yA) Es_Node(i) = q.pm * q.Kir / q.ym;
        else if (y > 0.0) Es_Node(i) = q.pm * Weak_Rock_p(q, y) / (y * q.ym);
        else Es_Node(i) = 0.0;  // yA = 0 (no resistance): the curve is p = 0
        PY_Soil_Movement_Load(i);
    }
}

}  // namespace zolva
