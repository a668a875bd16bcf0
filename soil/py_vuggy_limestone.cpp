// Vuggy limestone ("Vuggy LS"), strong rock: p = 2000 su y up to y1 = 0.0004 b,
// then a flatter line of slope 100 su up to b su at y2 = 0.0024 b, and beyond
// y2 the overburden resistance 0.5 g' b z. su is half the uniaxial
// compressive strength.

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

// The values of one p-y point.
struct Vuggy_Point {
    double D = 0;      // depth below the pile head
    double z = 0;      // depth below the ground surface
    double b = 0;      // pile width
    double pm = 1, ym = 1;
    double su = 0;     // half the uniaxial compressive strength
    double gamma = 0;  // mean effective unit weight from the ground surface
    double y1 = 0, p1 = 0, y2 = 0;
    bool at_node = false;  // the strength lookup fell on a layer interface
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
    PY_Stop_Rock_No_Strength("vuggy limestone", layer, q.D, 2.0 * q.su);
}

// The values of point i; warnings receives the warnings of the point. False
// when a lookup or a check ended the call.
bool Set_Up_Point(int layer, int i, Vuggy_Point& q, PY_Warnings& warnings) {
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
    q.at_node = b_AtNode;
    rd_Cohesion = q.su;
    q.gamma = fn_Avg_Unit_Weight_to_Depth_X(q.D);
    if (i_Error_Code > 0) return false;
    rd_Avg_Unit_Weight = q.gamma;

    if (q.D > XLayerTop(layer) + Depth_Tolerance()) {
        // Half of 1000 and 2500 psi.
        const double lo = si ? 500.0 * KPa_Per_Psi : 500.0;
        const double hi = si ? 1250.0 * KPa_Per_Psi : 1250.0;
        if (Below_Limit(q.su, lo)) warnings.Record(308);
        if (Above_Limit(q.su, hi)) warnings.Record(308);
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

    Write_Rock_PY_Heading("p-y Curve for Vuggy Limestone (Strong Rock) Criteria", layer, 12,
                          rd_Ground_Surface_Depth + q.z, q.z, q.b, Unit_Label_Length_Large.trimmed());
    Write_PY_Value_Line("Uniaxial compressive strength", 2.0 * q.su, si ? "kPa" : "psi");
    Write_PY_Value_Line("p-multiplier", q.pm, "", 5);
    Write_PY_Value_Line("y-multiplier", q.ym, "", 5);

    int units = iunits;
    Write_PY_Table_Header(units);
    Write_PY_Curve_Line7(XPYOutputDepth(i), i, 0, "Vuggy limestone");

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

// The values of each node of the "Vuggy LS" layers.
PY_Node_Cache<Vuggy_Point> Node_Cache;

// The values of node i for an iteration: read once per node placement; a
// later evaluation leaves the shared soil variables as the read does.
bool Set_Up_Iteration_Point(int layer, int i, Vuggy_Point& q) {
    auto read = [=](Vuggy_Point& v, PY_Warnings& w) { return Set_Up_Point(layer, i, v, w); };
    auto replay = [](const Vuggy_Point& v) {
        rd_Pile_Diameter = v.b;
        b_AtNode = v.at_node;
        rd_Cohesion = v.su;
        rd_Avg_Unit_Weight = v.gamma;
    };
    return Node_Cache.Get(layer, i, q, read, replay);
}

}  // namespace

void Compute_PY_Vuggy_Limestone(int& layer) {
    if (i_Layer_Last_Node < i_Layer_First_Node) return;
    const bool print = (ib_PrintPYCurves == 1);
    for (int i = i_Layer_First_Node; i <= i_Layer_Last_Node; ++i) {
        i_PY_Direction = 1;
        Vuggy_Point q;
        PY_Warnings warnings;
        if (!(print ? Set_Up_Point(layer, i, q, warnings) : Set_Up_Iteration_Point(layer, i, q))) return;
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
