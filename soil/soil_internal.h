// Helpers shared by the routines of the soil subsystem: the text blocks of
// their messages, the labelled lines and plot records of printed p-y curves,
// and the steps of the p-y convention that every model repeats.
#pragma once

#include <initializer_list>
#include <string_view>

#include "common/model/fixed_array.h"
#include "common/model/node_arrays.h"
#include "common/model/soil_tables.h"
#include "common/output.h"

namespace zolva {

// Soil classes used at a layer interface by the strength lookups.
enum Soil_Class { Class_Other = 0, Class_Cohesive = 1, Class_Cohesionless = 2, Class_Rock = 3,
                  Class_User_Curves = 4, Class_Elastic = 5 };

// Each text as one line of the stream; an empty text is an empty line.
void Soil_Text(Output_Stream& s, std::initializer_list<std::string_view> lines);

// The soil code of layer L (blank-padded 8 characters; blank when the layer's
// model index lies outside the code table).
std::string_view Layer_Soil_Code(int layer);

// The trimmed length unit word ("in" or "m").
std::string_view Length_Unit_Word();

// Count of node placements (each assignment of the nodes to the layers, at
// the set-up of every case and trial). Values a model keeps per node (depth,
// layer, pile width, soil properties) are valid only for the placement they
// were read in; the iterations of a case change only the deflections.
inline unsigned long long Node_Placement_Count = 0;

// ---- Printed p-y curves -----------------------------------------------------
// One labelled report line: label, "= " at column 56, the value in F12.d,
// one blank and the unit word.
void Write_PY_Value_Line(std::string_view label, double v, std::string_view unit, int d = 3);
// The same with an integer value in I12 (or Iw).
void Write_PY_Integer_Line(std::string_view label, int v, std::string_view unit, int w = 12);
// "Depth of top of Layer " L " below pile head" and the tail text, then the value line.
void Write_PY_Layer_Top_Line(int layer, std::string_view tail, double v, std::string_view unit);
// "Direction of movement" with "=     Positive" or "=     Negative" at column 56.
void Write_PY_Direction_Line(int direction);
// A depth for the report block: feet in US customary runs, meters in SI runs.
double PY_Report_Length(double x);
// The "Line 7" record of curve: depth (E15.7), points (I5), [direction (I5)],
// then at column 120 the label and the curve number (I0).
void Write_PY_Line7(double depth, int points, int direction, std::string_view label, int curve);
// One point of a printed curve: the table row and the "Line 8" record.
void Write_PY_Point(int k, double y, double p, std::string_view label_end);
// The "Line 8" label ends of US customary and SI runs for a model's words.
// buf receives "): y(in), p(lb/in), for <words>" or the SI form.
std::string_view PY_Line8_Label(char* buf, int size, std::string_view words);
// Factor that stretches a printed grid whose last point is y_last to the
// largest computed deflection at printed curve i (1 when not extended).
double PY_Extension_Factor(int i, double y_last);

// The "Line 7" record of printed curve i (17 points) of a model whose curve
// carries the words of its name: "Line 7:  ", "(+) " or "(-) " for direction
// d of 1 or 2 (d of 0: a curve that does not depend on the direction), the
// words, " p-y curve depth (in), no. p-y points on curve no. " ("(m)" in SI
// runs) and the curve number (by depth and direction when d is above 0).
void Write_PY_Curve_Line7(double depth, int i, int d, std::string_view words);

// ---- Printed curves of the rock models --------------------------------------
// The heading of a rock model's report block: two blank lines, the title, a
// blank line, the layer number (Iw), the top of the layer, the depths of the
// curve below the pile head (head_depth) and below the ground surface (z), in
// the report unit big, and the pile diameter b (mm in SI runs, in otherwise).
void Write_Rock_PY_Heading(std::string_view title, int layer, int w, double head_depth, double z, double b,
                           std::string_view big);
// Runtime error 57 of a rock model whose compressive strength qu at depth D
// below the pile head is zero or less ("the p-y curve for <rock> ...").
void PY_Stop_Rock_No_Strength(std::string_view rock, int layer, double D, double qu);
// The first lines of runtime error 57 of a rock model: the heading and the
// problem line naming <rock>, layer L and depth D below the pile head.
void Write_Rock_Error_Head(Output_Stream& s, std::string_view rock, int layer, double D);

// ---- Node loops of the models -----------------------------------------------
// Print mode: calls curve(i, d, s) for every output depth i of the layer and
// each printed direction d of movement, s its sign (+1 or -1 on sloping
// ground, 0 on level ground); stops at the first call that returns false.
template <class Curve>
void PY_Print_Layer_Curves(Curve curve) {
    const int directions = (i_Num_PY_Directions == 2) ? 2 : 1;
    for (int i = i_Layer_First_Node; i <= i_Layer_Last_Node; ++i) {
        for (int d = 1; d <= directions; ++d) {
            i_PY_Direction = d;
            const double s = (directions == 2) ? (d == 1 ? 1.0 : -1.0) : 0.0;
            if (!curve(i, d, s)) return;
        }
    }
}
// Compute mode: the signed deflection of node i that picks the factors of a
// direction-dependent curve (relative to the moving soil unless that option is off).
double PY_Movement_Sign(int i);
// Subgrade modulus k of layer L at depth X below the pile head: the top value
// when top and bottom agree, the straight line between them otherwise.
double PY_Layer_k(int layer, double X);
// The closing lines of the slope errors of the sand models, when the ground
// slope is steeper than the friction angle phi_deg: "In this case, for layer
// L the ground slope angle is ..." and the friction angle it exceeds.
void Write_Slope_Above_Phi(Output_Stream& s, int layer, double phi_deg);
// The line "<lead>L." of an error block between its head and tail lines.
void Soil_Layer_Error_Text(Output_Stream& s, std::initializer_list<std::string_view> head, std::string_view lead,
                           int layer, std::initializer_list<std::string_view> tail);

// ---- Steps of the p-y convention --------------------------------------------
// Depth below the ground surface used by the clay and sand models at depth d
// in layer L: the equivalent depth when the layer is below layer 1 and no rock
// lies above; the plain depth below the ground surface otherwise. tol is the
// bound against which the bottoms of layers 1 and 2 are tested.
double PY_Equivalent_Depth(int layer, double d, double tol);
// Rewrites Q_Node(i) from the soil movement when a movement profile is in force.
void PY_Soil_Movement_Load(int i);

// ---- Curve fits of the sand models (shared with the layering correction) ----
// Linear interpolation of one coefficient column of Sand_AB_Table at r = x/b
// against the x/b column points: values(10) beyond points(10), the first
// segment extended below points(1). A width b of 0 or less is runtime error 54.
double fn_Coef_vs_xOverB(double& x, double& b, const FArray<double, 1, 10>& values,
                         const FArray<double, 1, 10>& points);
// Polynomial fits of the sand coefficients A and B at r = x/b, static or cyclic.
// A width b of 0 or less is runtime error 54 (A = B = 0).
void Compute_Sand_A_B_Factors(double x, double b, bool cyclic, double& A, double& B);
// Default initial subgrade modulus of sand (force/length^3, internal units) for
// friction angle phi (radians) and effective unit weight gamma at the depth;
// units the unit-system code. Generic units are runtime error 13 (result 0).
double fn_API_Sand_Default_k(double phi, double gamma, int units);

// Wedge (shallow) resistance of sand at depth z: mean effective unit weight
// gamma, width b, friction angle phi, wedge angles alpha and beta, K0, the
// active coefficient ka of the wedge, and the sloping-ground factors F and G
// (1 on level ground).
double Sand_Wedge_Resistance(double gamma, double z, double b, double phi, double alpha, double beta,
                             double k0, double ka, double F, double G);
// Flow-around (deep) resistance of sand at depth z0 (the level-ground Ka).
double Sand_Flow_Resistance(double gamma, double z0, double b, double phi, double beta, double k0, double ka);
// Sloping-ground factors F and G of the wedge for slope factor S and T = tan(theta) tan(beta);
// left at 1 when S is 1e-20 or less.
void Sand_Slope_Factors(double S, double T, double& F, double& G);

// Input error 33: a friction angle (degrees) that the wedge and
// earth-pressure factors of a sand-type curve cannot use (at or above 90
// degrees, below 0 where no error of the model for zero has caught it, or
// not a number), in layer L of a model named by `criteria` ("Reese sand
// criteria", ...); written to the run-message file and the report.
void PY_Stop_Unusable_Friction_Angle(std::string_view criteria, int layer, double phi_deg);
// A friction angle the factors cannot use once 0 and below are refused:
// 90 degrees or more (the passive wedge turns over), or not a number.
inline bool PY_Friction_Angle_Too_Large(double phi_deg) { return !(phi_deg < 90.0); }

// Runtime error 54: a pile width of zero or less at depth x below the pile
// head, where a sand-type p-y curve divides by the width.
void PY_Stop_Zero_Width(double x);

}  // namespace zolva
