// Piedmont residual soil ("Piedmont"): a p-y curve scaled by one field test
// of the layer. The test gives the initial p-y modulus E_py; the curve is
// p = b E_py y up to y1 = 0.001 b, then b E_py y (1 - 0.216247 ln(1000 y / b))
// to the ultimate resistance pu = 0.008112 b^2 E_py at yu = 0.0375 b, and pu
// beyond. The printed curve comes from the function that gives p in the analysis.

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
#include "soil/soil.h"
#include "soil/soil_internal.h"

namespace zolva {

namespace {

struct Piedmont_Point {
    double D = 0;      // depth below the pile head
    double z = 0;      // depth below the ground surface
    double b = 0;      // pile width
    double pm = 1, ym = 1;
    double v = 0;      // field test value at the depth
    double Epy = 0;    // initial p-y modulus (force/length^3)
    double y1 = 0, yu = 0, pu = 0, dy = 0;
};

double Piedmont_p(const Piedmont_Point& q, double y) {
    if (y < q.y1) return q.b * q.Epy * y;
    if (y < q.yu) return q.b * q.Epy * y * (1.0 - 0.21624703162973105 * std::log(1000.0 * y / q.b));
    return q.pu;
}

// The test value of layer L at depth D: linear between the layer's points.
double Test_Value(const Profile_Real& a, int layer, double D) {
    const int t = 2 * layer - 1, b = 2 * layer;
    return a(t) + (D - ProfDepth(t)) * (a(b) - a(t)) / (ProfDepth(b) - ProfDepth(t));
}

// Runtime Error 52: a field test number that gives the layer no modulus.
void Stop_Unknown_Test(int layer, int test) {
    for (Output_Stream* s : {&Report_Stream, &Message_Stream}) {
        Out_Line(*s, "**** Runtime Error No. 52 ****");
        Out_End(*s);
        Out_A(*s, "Problem:  The type of field test of soil layer ");
        Out_I(*s, layer, 0);
        Out_A(*s, " (Piedmont residual soil) is ");
        Out_I(*s, test, 0);
        Out_A(*s, ", which is not one of the types 1 to 4.");
        Out_End(*s);
        Out_Line(*s, "Solution: Enter 1 (SPT), 2 (CPT), 3 (dilatometer) or 4 (pressuremeter) as the field test type.");
        Out_End(*s);
    }
    Stop_Runtime_Error(52);
}

bool Piedmont_Point_At(int layer, int i, int test, Piedmont_Point& q) {
    const bool si = (iunits == i_SI);
    q.D = (ib_PrintPYCurves == 1) ? XPYOutputDepth(i) : Depth_Node(i);
    q.z = q.D - rd_Ground_Surface_Depth;
    q.pm = fn_p_Multiplier_at_Depth_X(q.D);
    q.ym = fn_y_Multiplier_at_Depth_X(q.D);
    double X = X_Node(i);
    Compute_Pile_Props_at_Depth_X(X);
    if (i_Error_Code > 0) return false;
    q.b = rd_Pile_Width_at_X;
    rd_Pile_Diameter = q.b;

    // E_py is 22 pci per blow of the SPT, or a multiple of the test's
    // stress per inch for the other tests.
    const double inch = si ? Meters_Per_Inch : 1.0;
    switch (test) {
        case 1:
            q.v = Test_Value(ProfSPT, layer, q.D);
            q.Epy = 22.0 * q.v * (si ? KN_M3_Per_Pci : 1.0);
            break;
        case 2:
            q.v = Test_Value(ProfQc, layer, q.D);
            q.Epy = 0.813581360593824 * q.v / inch;
            break;
        case 3:
            q.v = Test_Value(ProfEdmt, layer, q.D);
            q.Epy = 0.076 * q.v / inch;
            break;
        default:
            q.v = Test_Value(ProfEpmt, layer, q.D);
            q.Epy = 0.235 * q.v / inch;
            break;
    }
    rd_Field_Test_Value = q.v;
    q.y1 = 0.001 * q.b;
    q.yu = 0.0375 * q.b;
    q.pu = 0.00811202840151955 * q.b * q.b * q.Epy;
    q.dy = (q.yu - q.y1) / 14.0;
    return true;
}

void Print_Piedmont(int layer, int i, int test, const Piedmont_Point& q) {
    const bool si = (iunits == i_SI);
    Output_Stream& r = Report_Stream;

    Write_Rock_PY_Heading("p-y Curve Computed Using the Piedmont Residual Soil Criteria", layer, 10,
                          rd_Ground_Surface_Depth + q.z, q.z, q.b, si ? "m" : "ft");

    const char* type = "";
    const char* label = "";
    const char* unit = "";
    switch (test) {
        case 1: type = "Standard Penetration Test"; label = "SPT  N60-value"; unit = si ? " blows/0.3 m" : " blows/ft"; break;
        case 2: type = "Cone Penetration Test"; label = "CPT qc"; unit = si ? " kPa" : " psi"; break;
        case 3: type = "Dilatometer Test"; label = "DMT Edmt"; unit = si ? " kPa" : " psi"; break;
        default: type = "Pressuremeter Test"; label = "DMT Epmt"; unit = si ? " kPa" : " psi"; break;
    }
    Out_A(r, "Type of Field Test");
    Out_T(r, 56);
    Out_A(r, "= ");
    Out_A(r, type);
    Out_End(r);
    Out_A(r, label);
    Out_T(r, 56);
    Out_A(r, "= ");
    Out_F(r, q.v, 12, 3);
    Out_X(r, 1);
    Out_A(r, unit);
    Out_End(r);
    Write_PY_Value_Line("Initial p-y Modulus from Field Tests", q.Epy, si ? "kPa/m" : "psi/in");
    Write_PY_Value_Line("p-multiplier", q.pm, "", 5);
    Write_PY_Value_Line("y-multiplier", q.ym, "", 5);

    int units = iunits;
    Write_PY_Table_Header(units);
    Write_PY_Curve_Line7(XPYOutputDepth(i), i, 0, "Piedmont residual");
    char buf[96];
    const std::string_view end = PY_Line8_Label(buf, int(sizeof buf), "Piedmont residual soil");
    double grid[17];
    grid[0] = 0.0;
    grid[1] = q.y1;
    for (int k = 3; k <= 15; ++k) grid[k - 1] = q.y1 + (k - 2) * q.dy;
    grid[15] = q.yu;
    grid[16] = 1.05 * q.yu;
    const double f = PY_Extension_Factor(i, grid[16]);
    for (int k = 1; k <= 17; ++k) {
        const double y = grid[k - 1] * f;
        Write_PY_Point(k, q.ym * y, q.pm * Piedmont_p(q, y), end);
    }
}

}  // namespace

void Compute_PY_Piedmont(int& layer) {
    if (i_Layer_Last_Node < i_Layer_First_Node) return;
    // The layer's test is that of its top point; a type outside 1 to 4 would
    // leave the layer without a modulus.
    const int test = i_Field_Test_Type(2 * layer - 1);
    if (test < 1 || test > 4) {
        Stop_Unknown_Test(layer, test);
        return;
    }
    const bool print = (ib_PrintPYCurves == 1);
    for (int i = i_Layer_First_Node; i <= i_Layer_Last_Node; ++i) {
        i_PY_Direction = 1;
        Piedmont_Point q;
        if (!Piedmont_Point_At(layer, i, test, q)) return;
        if (print) {
            Print_Piedmont(layer, i, test, q);
            continue;
        }
        const double y = std::fabs(Y_Node(i) - Ysoil_Node(i)) / q.ym;
        Es_Node(i) = (y < 1e-14) ? q.b * q.Epy / q.ym : q.pm * Piedmont_p(q, y) / (y * q.ym);
    }
}

}  // namespace zolva
