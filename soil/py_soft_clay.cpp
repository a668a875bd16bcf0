// Soft clay below the water table after Matlock's criteria, static and
// cyclic: "SoftClay" with the default J, "SoftClyJ" with J given by depth.
// p = 0.5 pu (y/y50)^(1/3), pu = min((3 + g'z/c + Jz/b) c b, 9 c b),
// y50 = 2.5 eps50 b.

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
constexpr double Quarter_Pi = 0.7853981633974483;
// Curve at 3 y50 relative to pu: 0.5 * 3^(1/3).
constexpr double Cyclic_Plateau_Factor = 0.7211247851537042;
// The curve's tangent at y = 1e-5 y50, as a multiple of pu / y50:
// 0.5 * (1e-5)^(1/3) / 3 / 1e-5.
constexpr double Small_Deflection_Ratio = 1e-5;
constexpr double Tangent_Numerator = 0.010772173450159421;
constexpr double Tangent_Denominator = 3.0000000000000004e-05;
// Cohesion below which the soil has no strength.
constexpr double No_Strength = 1e-10;
// Cohesion above which a strength warning is recorded (1250 psf).
constexpr double Warn_Cohesion_US = 8.680555555555555;
constexpr double Warn_Cohesion_SI = Warn_Cohesion_US * KPa_Per_Psi;

// The values of one p-y point.
struct Soft_Clay_Point {
    double c = 0;        // undrained cohesion
    double gamma = 0;    // mean effective unit weight to the point
    double J = 0;
    double eps50 = 0;    // after the default
    double b = 0;        // pile width
    double pm = 1, ym = 1;
    double D = 0;        // depth below the pile head
    double z0 = 0;       // depth below the ground surface
    double z = 0;        // equivalent depth
    double Xr = 0;       // transition depth
    double Np_flat = 0;  // resistance factor on flat ground
    double F = 1;        // sloping-ground factor in force
    double F_pos = 1, F_neg = 1;  // factors printed for positive and negative deflection
    double pu = 0, pc = 0, pr = 0, y50 = 0, klim = 0;
    bool at_node = false;  // the strength lookup fell on a layer interface
};

// p at deflection y (before the multipliers).
double Soft_Clay_p(const Soft_Clay_Point& q, double y) {
    if (q.pu <= 0.0) return 0.0;
    if (y < Small_Deflection_Ratio * q.y50) return q.klim * y;
    if (y <= 3.0 * q.y50) return 0.5 * q.pu * std::cbrt(y / q.y50);
    if (!b_CyclicLoading) return (y <= 8.0 * q.y50) ? 0.5 * q.pu * std::cbrt(y / q.y50) : q.pu;
    if (q.z >= q.Xr) return q.pc;
    if (y <= 15.0 * q.y50) return q.pc + (q.pr - q.pc) * (y - 3.0 * q.y50) / (12.0 * q.y50);
    return q.pr;
}

// Default eps50 by cohesion class; false when c is not a number.
bool Default_E50(double c, double& eps50) {
    const bool si = (iunits == i_SI);
    // 500, 1000 and 4000 psf.
    constexpr double b1_us = 3.4722222222222223, b2_us = 6.944444444444445, b3_us = 27.77777777777778;
    const double b1 = si ? b1_us * KPa_Per_Psi : b1_us;
    const double b2 = si ? b2_us * KPa_Per_Psi : b2_us;
    const double b3 = si ? b3_us * KPa_Per_Psi : b3_us;
    if (Below_Limit(c, b1)) eps50 = 0.02;
    else if (Below_Limit(c, b2)) eps50 = 0.01;
    else if (Below_Limit(c, b3)) eps50 = 0.005;
    else if (At_Or_Above_Limit(c, b3)) eps50 = 0.004;
    else return false;
    return true;
}

// Input Data Error 73: a slope whose sloping-ground factor has no finite value.
void Stop_Slope_Too_Steep(bool with_j) {
    for (Output_Stream* s : {&Report_Stream, &Message_Stream}) {
        Out_Line(*s, "**** Input Data Error No. 73 ****");
        Out_End(*s);
        Out_A(*s, "Problem:  The effective slope angle (ground slope minus pile batter) is ");
        Out_F0_Or_ES(*s, EffectiveSlope * Degrees_Per_Radian, 3);
        Out_A(*s, " degrees.");
        Out_End(*s);
        Out_A(*s, "          The ");
        Out_A(*s, with_j ? "API soft clay" : "soft clay");
        Out_A(*s, " criteria need an effective slope of less than 45 degrees.");
        Out_End(*s);
        Out_Line(*s, "Solution: Revise the ground slope or the pile batter angle in the input data.");
        Out_End(*s);
    }
    Stop_Input_Error(73);
}

// Input Data Error 12 or 71: no strength below the first point of the layer.
void Stop_Zero_Cohesion(bool with_j) {
    if (!with_j) {
        for (Output_Stream* s : {&Message_Stream, &Report_Stream}) {
            const bool msg = (s == &Message_Stream);
            Soil_Text(*s, {"**** Input Data Error No. 12 ****", "",
                           "An error was detected that is related to an incompatibility between the input ",
                           "data defining soil layering and soil shear strength values when computing a ",
                           msg ? "p-y curve using the Matlock soft clay criteria." : "p-y curve using the soft clay criteria.",
                           "", "Problem:  A negative or zero value of cohesion was input for a soft clay soil.", "",
                           "Solution:  Please check the depth values for soil layering and soil shear ",
                           "strength values and revise the input data.", ""});
        }
        Set_Error_Stop("INP00012", 112);
        return;
    }
    for (Output_Stream* s : {&Message_Stream, &Report_Stream}) {
        Soil_Text(*s, {"**** Input Data Error No. 71 ****", "",
                       "An error was detected that is related to an incompatibility between the input ",
                       "data defining soil layering and soil shear strength values when computing a ",
                       "p-y curve using the API soft clay criteria.",
                       "Problem:  A negative or zero value of cohesion was input for a soft clay with J.",
                       "Solution: Please compare the depth values for soil layering and soil shear ",
                       "          strength values and revise the input data.", ""});
    }
    Set_Error_Stop("INP00071", 171);
}

// Runtime errors 33 to 36: a modulus that is not a number at node i.
void Stop_Modulus_Not_A_Number(bool with_j, bool small, int i) {
    const int n = with_j ? (small ? 35 : 36) : (small ? 33 : 34);
    Output_Stream& s = Report_Stream;
    switch (n) {
        case 33: Out_Line(s, "**** Runtime Error No. 33 ****"); break;
        case 34: Out_Line(s, "**** Runtime Error No. 34 ****"); break;
        case 35: Out_Line(s, "**** Runtime Error No. 35 ****"); break;
        default: Out_Line(s, "**** Runtime Error No 36. ****"); break;
    }
    Out_End(s);
    Out_A(s, small ? "The default value of soil modulus computed in " : "The computed value of soil modulus computed in ");
    Out_A(s, with_j ? "API soft clay" : "soft clay");
    Out_A(s, " is not-a-number for node number ");
    Out_I(s, i, 0);
    Out_End(s);
    Out_End(s);
    Out_Line(s, "This problem is usually due to a required soil property or a y-multiplier equal to zero.");
    i_Error_Code = 200 + n;
}

// The values of point i that do not depend on the direction of movement:
// depth, pile width, soil properties and the flat-ground resistance factor;
// the strength warning goes to warnings. False when a lookup or a check ended
// the call.
bool Read_Node_Values(int layer, int i, bool with_j, Soft_Clay_Point& q, PY_Warnings& warnings) {
    const bool print = (ib_PrintPYCurves == 1);
    const bool si = (iunits == i_SI);
    double X = X_Node(i);
    q.D = print ? XPYOutputDepth(i) : Depth_Node(i);
    q.z0 = q.D - rd_Ground_Surface_Depth;
    rd_X_bgs = q.z0;
    Compute_Pile_Props_at_Depth_X(X);
    if (i_Error_Code > 0) return false;
    q.b = rd_Pile_Width_at_X;
    rd_Pile_Diameter = q.b;

    q.c = fn_c(q.D);
    if (i_Error_Code > 0) return false;
    const bool on_boundary = b_AtNode;
    q.at_node = on_boundary;
    rd_Cohesion = q.c;
    q.gamma = fn_Avg_Unit_Weight_to_Depth_X(q.D);
    if (i_Error_Code > 0) return false;
    rd_Avg_Unit_Weight = q.gamma;
    q.J = with_j ? fn_J_at_Depth_X(q.D) : rd_J_Default;
    rd_J = q.J;
    q.pm = fn_p_Multiplier_at_Depth_X(q.D);
    q.ym = fn_y_Multiplier_at_Depth_X(q.D);
    q.eps50 = fn_E50_at_Depth_X(q.D);
    if (i_Error_Code > 0) return false;
    if (q.eps50 <= 0.0 && !Default_E50(q.c, q.eps50)) {
        i_Error_Code = with_j ? 238 : 237;
        return false;
    }

    // "SoftClay" warns away from layer boundaries, "SoftClyJ" on them.
    if (with_j == on_boundary) {
        if (!si && Above_Limit(q.c, Warn_Cohesion_US)) warnings.Record(3041);
        if (si && Above_Limit(q.c, Warn_Cohesion_SI)) warnings.Record(3042);
    }
    if (i > i_Layer_First_Node && q.c < No_Strength) {
        Stop_Zero_Cohesion(with_j);
        return false;
    }
    const bool strength = (q.c >= No_Strength);

    q.Xr = 2.5 * q.b;
    if (strength) {
        const double xr = 6.0 * q.c * q.b / (q.c * q.J + q.b * q.gamma);
        if (xr > q.Xr) q.Xr = xr;
    }
    q.z = PY_Equivalent_Depth(layer, q.D, si ? -2.54e-10 : -1e-8);
    q.Np_flat = strength ? q.gamma * q.z / q.c + 3.0 + q.J * q.z / q.b : 0.0;
    return true;
}

// The values of a point that depend on the direction sign s (0: none): the
// sloping-ground factor and the resistances. False when the slope is too steep.
bool Finish_Point(double s, bool with_j, Soft_Clay_Point& q) {
    const bool strength = (q.c >= No_Strength);

    // Sloping ground: the factor for movement toward and away from the slope.
    const double t = EffectiveSlope;
    const double theta = std::fabs(t);
    q.F = 1.0;
    q.F_pos = q.F_neg = 1.0;
    if (theta > 1e-20) {
        if (theta >= Quarter_Pi) {
            Stop_Slope_Too_Steep(with_j);
            return false;
        }
        const double fa = 1.0 / (1.0 + std::tan(theta));
        const double fb = std::cos(theta) * 0.70710678119 / std::cos(theta + Quarter_Pi);
        q.F_pos = (t > 1e-20) ? fa : fb;
        q.F_neg = (t > 1e-20) ? fb : fa;
        if (std::fabs(s) > 1e-20 && std::fabs(t) > 1e-20) q.F = ((s > 0.0) == (t > 0.0)) ? fa : fb;
    }
    double Np = q.Np_flat;
    if (theta > 1e-20) Np *= q.F;

    q.pu = strength ? ((Np < 9.0) ? q.c * q.b * Np : 9.0 * q.c * q.b) : 0.0;
    q.pc = Cyclic_Plateau_Factor * q.pu;
    q.pr = q.pc * q.z / q.Xr;
    if (!with_j && q.pr > q.pc) q.pr = q.pc;
    q.y50 = 2.5 * q.eps50 * q.b;
    // The tangent of the curve at 1e-5 y50; the same formula in both unit
    // systems, pu and y50 being in the run's internal units.
    q.klim = (q.pu > 0.0) ? Tangent_Numerator * q.pu / (Tangent_Denominator * q.y50) : 0.0;
    return true;
}

// The values of point i for direction sign s (0: none). False when a lookup
// or a check ended the call.
bool Set_Up_Point(int layer, int i, double s, bool with_j, Soft_Clay_Point& q) {
    PY_Warnings warnings;
    return Read_Node_Values(layer, i, with_j, q, warnings) && Finish_Point(s, with_j, q);
}

// The direction-free values of each node of the "SoftClay" and "SoftClyJ" layers.
PY_Node_Cache<Soft_Clay_Point> Node_Cache[2];

// Set_Up_Point for an iteration: the direction-free values are read once per
// node placement; a later evaluation leaves the shared soil variables as the
// read does.
bool Set_Up_Iteration_Point(int layer, int i, double s, bool with_j, Soft_Clay_Point& q) {
    auto read = [=](Soft_Clay_Point& v, PY_Warnings& w) { return Read_Node_Values(layer, i, with_j, v, w); };
    auto replay = [](const Soft_Clay_Point& v) {
        rd_X_bgs = v.z0;
        rd_Pile_Diameter = v.b;
        b_AtNode = v.at_node;
        rd_Cohesion = v.c;
        rd_Avg_Unit_Weight = v.gamma;
        rd_J = v.J;
    };
    return Node_Cache[with_j ? 1 : 0].Get(layer, i, q, read, replay) && Finish_Point(s, with_j, q);
}

// The report block, plot records and table of one printed curve.
void Print_Curve(int layer, int i, int d, bool with_j, const Soft_Clay_Point& q) {
    const bool si = (iunits == i_SI);
    const bool two = (i_Num_PY_Directions == 2);
    Output_Stream& r = Report_Stream;
    const std::string_view big = Unit_Label_Length_Large.trimmed();
    const std::string_view force = Unit_Label_Force_Per_Length.trimmed();

    Out_End(r);
    Out_End(r);
    if (with_j)
        Out_Line(r, b_CyclicLoading ? "p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading"
                                    : "p-y Curve Computed Using the Soft Clay Criteria with J for Static Loading");
    else
        Out_Line(r, b_CyclicLoading ? "p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading"
                                    : "p-y Curve Computed Using the Soft Clay Criteria for Static Loading");
    Out_End(r);
    Write_PY_Integer_Line("Soil Layer Number", layer, "");
    Write_PY_Layer_Top_Line(layer, " below pile head  ", PY_Report_Length(XLayerTop(layer)), big);
    Write_PY_Value_Line("Depth of p-y curve below pile head", PY_Report_Length(q.D), big);
    Write_PY_Value_Line("Depth of p-y curve below ground surface", PY_Report_Length(q.z0), big);
    Write_PY_Value_Line("Equiv. depth of p-y curve below ground surface", PY_Report_Length(q.z), big);
    Write_PY_Value_Line("Ground slope angle", GroundSlope * Degrees_Per_Radian, "degrees");
    Write_PY_Value_Line("Pile batter angle", PileBatter * Degrees_Per_Radian, "degrees");
    Write_PY_Value_Line("Effective slope angle", EffectiveSlope * Degrees_Per_Radian, "degrees");
    if (two) Write_PY_Direction_Line(d);
    if (si) Write_PY_Value_Line("Pile diameter", q.b * 1000.0, "mm");
    else Write_PY_Value_Line("Pile diameter", q.b, "in");
    if (!with_j) {
        Write_PY_Value_Line("Average effective unit weight", q.gamma, Unit_Label_Subgrade_Modulus.trimmed(), 5);
        if (!si) Write_PY_Value_Line("", q.gamma * 1728.0, "pcf");
        Write_PY_Value_Line("Undrained cohesion", q.c, si ? "kPa" : "psi");
        if (!si) Write_PY_Value_Line("", q.c * 144.0, "psf");
        Write_PY_Value_Line("Epsilon_50", q.eps50, "", 4);
        Write_PY_Value_Line("J (default value)", q.J, "", 4);
        Write_PY_Value_Line("Transition depth Xr", PY_Report_Length(q.Xr), big);
    } else {
        Write_PY_Value_Line("Average effective unit weight", si ? q.gamma : q.gamma * 1728.0, si ? "kN/m3" : "pcf", 5);
        Write_PY_Value_Line("Undrained cohesion", si ? q.c : q.c * 144.0, si ? "kPa" : "psf");
        Write_PY_Value_Line("Epsilon_50", q.eps50, "");
        Write_PY_Value_Line("J parameter", q.J, "");
    }
    Write_PY_Value_Line(with_j ? "pu_s" : "Static pu_s for flat ground", q.c * q.b * q.Np_flat, force);
    Write_PY_Value_Line(with_j ? "pu_d" : "Static pu_d for flat ground", 9.0 * q.c * q.b, force);
    Write_PY_Value_Line("y_50", q.y50, Unit_Label_Length.trimmed(), 5);
    Write_PY_Value_Line("p-multiplier", q.pm, "");
    Write_PY_Value_Line("y-multiplier", q.ym, "");
    if (b_CyclicLoading) {
        const double cycles = std::trunc(rd_Number_of_Cycles);
        if (with_j) Write_PY_Integer_Line("Number of cycles of loading", int(cycles), "");
        else Write_PY_Value_Line("Number of cycles of loading", cycles, "cycles", 0);
    }

    // Plot record of the curve: numbered by output depth, or by output depth
    // and direction on sloping ground.
    if (with_j && !two)  // this one record names its count "no. points on p-y curve"
        Write_PY_Line7(XPYOutputDepth(i), 17, 0,
                       si ? "Line 7:  API soft clay p-y curve depth (m), no. points on p-y curve no. "
                          : "Line 7:  API soft clay p-y curve depth (in), no. points on p-y curve no. ",
                       i);
    else
        Write_PY_Curve_Line7(XPYOutputDepth(i), i, two ? d : 0, with_j ? "API soft clay" : "Soft clay");

    Write_PY_Value_Line("Positive-y Sloping Ground Factor", q.F_pos, "");
    Write_PY_Value_Line("Negative-y Sloping Ground Factor", q.F_neg, "");
    Write_PY_Value_Line("Sloping Ground Factor", q.F, "");
    Write_PY_Value_Line(with_j ? "pu_static" : "Positive-y, static pu", q.pu, force);
    if (b_CyclicLoading) Write_PY_Value_Line(with_j ? "pu_cyclic" : "Positive-y, cyclic pu", q.pc, force);

    int units = iunits;
    Write_PY_Table_Header(units);

    // The 17 deflections of the curve, in multiples of y50.
    static constexpr double J_Cyclic_Grid[17] = {0, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8,
                                                 1.0, 1.5, 2.0, 2.5, 3, 9, 15, 16};
    double grid[17];
    grid[0] = 0.0;
    if (!b_CyclicLoading) {
        for (int k = 2; k <= 16; ++k) {
            const double g = 2.0 * (k - 1) / 15.0;
            grid[k - 1] = g * g * g;
        }
        grid[16] = 8.5;
    } else if (!with_j) {
        for (int k = 2; k <= 14; ++k) {
            const double g = (k - 1) / 14.0;
            grid[k - 1] = 3.0 * g * g * g;
        }
        grid[14] = 3.0;
        grid[15] = 15.0;
        grid[16] = 16.0;
    } else {
        for (int k = 0; k < 17; ++k) grid[k] = J_Cyclic_Grid[k];
    }
    char buf[96];
    const std::string_view end = PY_Line8_Label(buf, int(sizeof buf), with_j ? "API soft clay" : "soft clay");
    const double f = PY_Extension_Factor(i, grid[16] * q.y50);
    for (int k = 1; k <= 17; ++k) {
        const double y = grid[k - 1] * q.y50 * f;
        Write_PY_Point(k, q.ym * y, q.pm * Soft_Clay_p(q, y), end);
    }
}

void Soft_Clay_Model(int layer, bool with_j) {
    if (i_Layer_Last_Node < i_Layer_First_Node) return;
    const bool print = (ib_PrintPYCurves == 1);
    if (print) {
        PY_Print_Layer_Curves([layer, with_j](int i, int d, double s) {
            Soft_Clay_Point q;
            if (!Set_Up_Point(layer, i, s, with_j, q)) return false;
            Print_Curve(layer, i, d, with_j, q);
            return true;
        });
        return;
    }
    for (int i = i_Layer_First_Node; i <= i_Layer_Last_Node; ++i) {
        i_PY_Direction = 1;
        Soft_Clay_Point q;
        if (!Set_Up_Iteration_Point(layer, i, PY_Movement_Sign(i), with_j, q)) return;
        const double y = std::fabs(Y_Node(i) - Ysoil_Node(i)) / q.ym;
        if (y < Small_Deflection_Ratio * q.y50) {
            // The initial tangent of the curve in force, with the same p- and
            // y-multipliers the curve applies beyond this branch, so that the
            // secant modulus does not jump at the threshold.
            Es_Node(i) = q.pm * q.klim / q.ym;
            if (std::isnan(Es_Node(i))) { Stop_Modulus_Not_A_Number(with_j, true, i); return; }
        } else {
            Es_Node(i) = q.pm * Soft_Clay_p(q, y) / (q.ym * y);
            if (std::isnan(Es_Node(i))) { Stop_Modulus_Not_A_Number(with_j, false, i); return; }
        }
        PY_Soil_Movement_Load(i);
    }
}

}  // namespace

void Compute_PY_Soft_Clay(int& layer) { Soft_Clay_Model(layer, false); }

void Compute_PY_Soft_Clay_J(int& layer) { Soft_Clay_Model(layer, true); }

}  // namespace zolva
