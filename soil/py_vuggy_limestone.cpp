// Vuggy limestone ("Vuggy LS"), strong rock: p = 2000 su y up to y1 = 0.0004 b,
// then a flatter line of slope 100 su up to b su at y2 = 0.0024 b, and beyond
// y2 the overburden resistance 0.5 g' b z. su is half the uniaxial
// compressive strength.

#include <cmath>

#include "engine/errors.h"
#include "engine/model/node_arrays.h"
#include "engine/model/run_state.h"
#include "engine/model/section_tables.h"
#include "engine/model/soil_tables.h"
#include "engine/model/unit_labels.h"
#include "engine/output.h"
#include "engine/report_helpers.h"
#include "engine/subsystems.h"
#include "soil/soil.h"
#include "soil/soil_internal.h"

namespace zolva {

namespace {

// The values of one p-y point.
struct Vuggy_Point {
    double D = 0;      // depth below the pile head
    double z = 0;      // depth below the ground surface
    double b = 0;      // pile width
    double pm = 1, ym = 1;
    double su = 0;     // half the uniaxial compressive strength
    double gamma = 0;  // mean effective unit weight from the ground surface
    double y1 = 0, p1 = 0, y2 = 0;
};

// p at deflection y >= 0 (before the multipliers).
double Vuggy_p(const Vuggy_Point& q, double y) {
    if (y < q.y1) return 2000.0 * q.su * y;
    if (y <= q.y2) return 100.0 * q.su * (y - q.y1) + q.p1;
    return 0.5 * q.gamma * q.b * q.z;
}

// Runtime Error 57: no compressive strength, so the second straight part
// (whose length is (b su - p1) / (100 su)) is not defined.
void Stop_No_Strength(int layer, const Vuggy_Point& q) {
    const bool si = (iunits == i_SI);
    for (Output_Stream* s : {&Report_Stream, &Message_Stream}) {
        Out_Line(*s, "**** Runtime Error No. 57 ****");
        Out_End(*s);
        Out_A(*s, "Problem:  The p-y curve for vuggy limestone in soil layer ");
        Out_I(*s, layer, 0);
        Out_A(*s, " cannot be computed at depth ");
        Out_F(*s, PY_Report_Length(q.D), 0, 3);
        Out_A(*s, " ");
        Out_A(*s, Unit_Label_Length_Large.trimmed());
        Out_A(*s, ".");
        Out_End(*s);
        Out_A(*s, "          The uniaxial compressive strength there is ");
        Out_F(*s, 2.0 * q.su, 0, 3);
        Out_A(*s, si ? " kPa" : " psi");
        Out_A(*s, "; it must be greater than zero.");
        Out_End(*s);
        Out_Line(*s, "Solution: Check the compressive strength of this layer in the input data.");
        Out_End(*s);
    }
    Stop_Runtime_Error(57);
}

// The values of point i; false when a lookup or a check ended the call.
bool Set_Up_Point(int layer, int i, Vuggy_Point& q) {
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
    q.su = 0.5 * fn_c(q.D);
    if (i_Error_Code > 0) return false;
    rd_Cohesion = q.su;
    q.gamma = fn_Avg_Unit_Weight_to_Depth_X(q.D);
    if (i_Error_Code > 0) return false;
    rd_Avg_Unit_Weight = q.gamma;

    if (q.D > XLayerTop(layer)) {
        const double lo = si ? 3447.38 : 500.0;
        const double hi = si ? 8618.445 : 1250.0;
        if (q.su < lo) Record_Warning(308);
        if (q.su > hi) Record_Warning(308);
    }
    if (!(q.su > 0.0)) {
        Stop_No_Strength(layer, q);
        return false;
    }
    q.y1 = 0.0004 * q.b;
    q.p1 = 0.8 * q.b * q.su;
    q.y2 = q.y1 + (q.b * q.su - q.p1) / (100.0 * q.su);
    return true;
}

// The report block, plot records and table of one printed curve.
void Print_Curve(int layer, int i, const Vuggy_Point& q) {
    const bool si = (iunits == i_SI);
    Output_Stream& r = Report_Stream;
    const std::string_view big = Unit_Label_Length_Large.trimmed();

    Out_End(r);
    Out_End(r);
    Out_Line(r, "p-y Curve for Vuggy Limestone (Strong Rock) Criteria");
    Out_End(r);
    Write_PY_Integer_Line("Soil Layer Number", layer, "");
    Write_PY_Layer_Top_Line(layer, " below pile head", PY_Report_Length(XLayerTop(layer)), big);
    Write_PY_Value_Line("Depth of p-y curve below pile head", PY_Report_Length(rd_Ground_Surface_Depth + q.z), big);
    Write_PY_Value_Line("Depth of p-y curve below ground surface", PY_Report_Length(q.z), big);
    if (si) Write_PY_Value_Line("Pile diameter", q.b * 1000.0, "mm");
    else Write_PY_Value_Line("Pile diameter", q.b, "in");
    Write_PY_Value_Line("Uniaxial compressive strength", 2.0 * q.su, si ? "kPa" : "psi");
    Write_PY_Value_Line("p-multiplier", q.pm, "", 5);
    Write_PY_Value_Line("y-multiplier", q.ym, "", 5);

    int units = iunits;
    Write_PY_Table_Header(units);
    Write_PY_Line7(XPYOutputDepth(i), 17, 0,
                   si ? "Line 7:  Vuggy limestone p-y curve depth (m), no. p-y points on curve no. "
                      : "Line 7:  Vuggy limestone p-y curve depth (in), no. p-y points on curve no. ",
                   i);

    // 0, y1, 14 equal steps toward y2, and y2.
    const double dy = (q.y2 - q.y1) / 15.0;
    const double f = PY_Extension_Factor(i, q.y2);
    char buf[96];
    const std::string_view end = PY_Line8_Label(buf, int(sizeof buf), "vuggy limestone rock");
    for (int k = 1; k <= 17; ++k) {
        double y = 0.0;
        if (k == 2) y = q.y1;
        else if (k >= 3 && k <= 16) y = q.y1 + (k - 2) * dy;
        else if (k == 17) y = q.y2;
        y *= f;
        Write_PY_Point(k, q.ym * y, q.pm * Vuggy_p(q, y), end);
    }
    Out_End(r);
}

}  // namespace

void Compute_PY_Vuggy_Limestone(int& layer) {
    if (i_Layer_Last_Node < i_Layer_First_Node) return;
    const bool print = (ib_PrintPYCurves == 1);
    for (int i = i_Layer_First_Node; i <= i_Layer_Last_Node; ++i) {
        i_PY_Direction = 1;
        Vuggy_Point q;
        if (!Set_Up_Point(layer, i, q)) return;
        if (print) {
            Print_Curve(layer, i, q);
            continue;
        }
        // The soil movement does not enter this model.
        const double y = std::fabs(Y_Node(i)) / q.ym;
        if (y < 1e-14) Es_Node(i) = 2000.0 * q.su / q.ym;
        else Es_Node(i) = q.pm * Vuggy_p(q, y) / (y * q.ym);
    }
}

}  // namespace zolva
