// Loess ("KS Loess"): a hyperbolic p-y curve scaled by the cone tip
// resistance qc of the layer,
//   p(y) = Ei y / (1 + (y/yref)(1 + 0.1 exp(-y/yref))),  Ei = pu / yref,
//   pu = 0.409 qc b / (1 + 0.24 log10|N|),
// with a fixed reference deflection yref and qc reduced near the pile head.
// The curve does not depend on the direction of movement, the ground slope or
// the unit weight. The printed curve comes from the function that gives p in
// the analysis.

#include <cmath>

#include "common/errors.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/model/soil_tables.h"
#include "common/model/unit_labels.h"
#include "common/output.h"
#include "common/pile_properties.h"
#include "common/report_helpers.h"
#include "soil/soil.h"
#include "soil/soil_internal.h"

namespace zolva {

namespace {

// Reference deflection of the curve: 0.117 in, 0.0029718 m.
constexpr double Yref_US = 0.117;
constexpr double Yref_SI = 0.0029718;
// Numbers of cycles (absolute value) for which the model holds.
constexpr double Most_Cycles = 10.1;
constexpr double Fewest_Cycles = 1.0;
// Printed deflections in multiples of yref.
constexpr double Grid[17] = {0, 0.25, 0.5, 0.75, 1, 1.5, 2, 3, 4, 6, 8, 12, 16, 23, 30, 40, 50};

struct Loess_Point {
    double X = 0;       // depth below the pile head
    double x0 = 0;      // depth below the ground surface
    double b = 0;       // pile width
    double pm = 1, ym = 1;
    double qc = 0;      // cone tip resistance after the shallow-depth adjustment
    bool adjusted = false;
    double pu0 = 0;     // 0.409 qc (stress)
    double pu = 0;      // ultimate resistance (force per length)
    double Ei = 0;      // initial modulus pu / yref
    double yref = 0;
};

double Loess_p(const Loess_Point& q, double y) {
    const double r = y / q.yref;
    return q.Ei * y / (1.0 + r * (1.0 + 0.1 * std::exp(-r)));
}

// Input Data Error 70: a number of cycles outside the range of the model
// (above 10.1, or below 1 where the logarithm would raise the resistance
// or divide by zero).
void Stop_Cycles_Out_Of_Range(int layer, double N) {
    Output_Stream& r = Report_Stream;
    Out_End(r);
    Out_End(r);
    Out_Line(r, "**** Input Data Error No. 70 ****");
    Out_End(r);
    Out_A(r, "Problem: Soil layer ");
    Out_I(r, layer, 0);
    Out_A(r, " is a loess and the input value for the number of cycles of loading = ");
    Out_F(r, N, 12, 1);
    Out_End(r);
    if (std::fabs(N) > Most_Cycles)
        Out_Line(r, "This value is greater than 10. The soil model for loess is valid only for 1 to 10 cycles of loading. ");
    else
        Out_Line(r, "This value is less than 1. The soil model for loess is valid only for 1 to 10 cycles of loading. ");
    Out_Line(r, "Solution: Revise the input data so that the number of cycles of loading is in the range of 1 to 10.");
    Out_End(r);
    Set_Error_Stop("INP00170", 170);
}

bool Loess_Point_At(int layer, int i, double N, Loess_Point& q) {
    const bool print = (ib_PrintPYCurves == 1);
    q.yref = (iunits == i_SI) ? Yref_SI : Yref_US;
    q.X = print ? XPYOutputDepth(i) : Depth_Node(i);
    q.x0 = q.X - rd_Ground_Surface_Depth;
    double s = X_Node(i);
    Compute_Pile_Props_at_Depth_X(s);
    if (i_Error_Code > 0) return false;
    q.b = rd_Pile_Width_at_X;
    rd_Pile_Diameter = q.b;
    q.pm = fn_p_Multiplier_at_Depth_X(q.X);
    q.ym = fn_y_Multiplier_at_Depth_X(q.X);
    if (i_Error_Code > 0) return false;

    // qc varies linearly over the layer (layers have a positive thickness).
    const int t = 2 * layer - 1, bt = 2 * layer;
    q.qc = ProfQc(t) + (q.X - ProfDepth(t)) / (ProfDepth(bt) - ProfDepth(t)) * (ProfQc(bt) - ProfQc(t));
    // Within two widths of the pile head (along the pile) the resistance is reduced.
    q.adjusted = (2.0 * q.b > s);
    if (q.adjusted) q.qc *= 0.5 + s / (4.0 * q.b);
    q.pu0 = 0.409 * q.qc;
    q.pu = q.b * q.pu0 / (1.0 + 0.24 * std::log10(std::fabs(N)));
    q.Ei = q.pu / q.yref;
    return true;
}

void Print_Loess(int layer, int i, double N, const Loess_Point& q) {
    const bool si = (iunits == i_SI);
    Output_Stream& r = Report_Stream;
    const std::string_view big = Unit_Label_Length_Large.trimmed();
    const std::string_view stress = Unit_Label_Stress.trimmed();

    Out_End(r);
    Out_End(r);
    Out_Line(r, "p-y Curve for Loess");
    Out_End(r);
    Write_PY_Integer_Line("Soil Layer Number               ", layer, "", 10);
    if (si) {
        Write_PY_Layer_Top_Line(layer, " below pile head  ", XLayerTop(layer), big);
        Write_PY_Value_Line("Depth of p-y curve below pile head      ", q.X, Unit_Label_Length.trimmed());
        Write_PY_Value_Line("Depth of p-y curve below ground surface ", q.x0, Unit_Label_Length.trimmed());
        Write_PY_Value_Line("Pile diameter                  ", q.b * 1000.0, Unit_Label_Length_Small.trimmed());
    } else {
        Write_PY_Layer_Top_Line(layer, " below pile head  ", XLayerTop(layer) / 12.0, big);
        Write_PY_Value_Line("Depth of p-y curve below pile head      ", q.X / 12.0, big);
        Write_PY_Value_Line("Depth of p-y curve below ground surface ", q.x0 / 12.0, big);
        Write_PY_Value_Line("Pile diameter                  ", q.b, Unit_Label_Length.trimmed());
    }
    Write_PY_Value_Line(q.adjusted ? "Depth Adj. Cone tip resistance  " : "Cone tip resistance             ", q.qc,
                        stress);
    Write_PY_Value_Line("Initial Modulus, Ei             ", q.Ei, stress);
    Write_PY_Value_Line("p_u0                            ", q.pu0, stress);
    Write_PY_Value_Line("p_u                             ", q.pu, Unit_Label_Force_Per_Length.trimmed());
    Write_PY_Integer_Line("Number of Cycles of Loading     ", int(std::trunc(N)), "cycles");
    Write_PY_Value_Line("p-multiplier                    ", q.pm, "", 5);
    Write_PY_Value_Line("y-multiplier                    ", q.ym, "", 5);

    int units = iunits;
    Write_PY_Table_Header(units);
    Write_PY_Curve_Line7(XPYOutputDepth(i), i, 0, "Loess");
    char buf[96];
    const std::string_view end = PY_Line8_Label(buf, int(sizeof buf), "Loess");
    const double f = PY_Extension_Factor(i, Grid[16] * q.yref);
    for (int k = 1; k <= 17; ++k) {
        const double y = Grid[k - 1] * q.yref * f;
        Write_PY_Point(k, q.ym * y, q.pm * Loess_p(q, y), end);
    }
}

}  // namespace

void Compute_PY_Loess(int& layer) {
    const double N = b_CyclicLoading ? rd_Number_of_Cycles : 1.0;
    if (!(std::fabs(N) <= Most_Cycles && std::fabs(N) >= Fewest_Cycles)) {
        Stop_Cycles_Out_Of_Range(layer, N);
        return;
    }
    if (i_Layer_Last_Node < i_Layer_First_Node) return;
    const bool print = (ib_PrintPYCurves == 1);
    for (int i = i_Layer_First_Node; i <= i_Layer_Last_Node; ++i) {
        i_PY_Direction = 1;
        Loess_Point q;
        if (!Loess_Point_At(layer, i, N, q)) return;
        if (print) {
            Print_Loess(layer, i, N, q);
            continue;
        }
        const double y = std::fabs(Y_Node(i) - Ysoil_Node(i)) / q.ym;
        // At no deflection the secant is the curve's initial slope.
        Es_Node(i) = (y == 0.0) ? (q.pm / q.ym) * q.Ei : (q.pm / q.ym) * Loess_p(q, y) / y;
    }
}

}  // namespace zolva
