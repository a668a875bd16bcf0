// The p-y drivers: the soil-code dispatch that sets the secant soil modulus
// of every node (compute mode), the print pass that reports the curves at the
// chosen output depths (print mode), the group-action multipliers, and the
// helpers every model uses to print its curve.

#include <cmath>
#include <cstdio>
#include <cstring>

#include "common/errors.h"
#include "common/model/case_results.h"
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

// Rock bookkeeping of the dispatch after a layer's model has run.
enum class Rock_Rule {
    None,            // neither marked nor counted (user-input curves)
    Mark,            // mark the layer when a rock layer lies above
    Mark_Then_Count, // mark when a rock layer lies above, then count this one
    Count_Then_Mark, // count this one, then mark (weak rock marks itself)
};

// Whether a model's printed curve depends on the direction of movement.
enum class Directions { Both, One };

struct PY_Model_Entry {
    const char* code;             // soil code, 8 characters
    void (*model)(int&);          // the model; null where this build has none
    Rock_Rule rock;
    Directions directions;
};

// The seventeen soil codes that have a p-y model, in the order of comparison.
const PY_Model_Entry PY_Models[] = {
    {"SoftClay", Compute_PY_Soft_Clay, Rock_Rule::Mark, Directions::Both},
    {"SoftClyJ", Compute_PY_Soft_Clay_J, Rock_Rule::Mark, Directions::Both},
    {"StfClyBW", Compute_PY_Stiff_Clay_w_Free_Water, Rock_Rule::Mark, Directions::Both},
    {"StfClyAW", Compute_PY_Stiff_Clay_wo_Free_Water, Rock_Rule::Mark, Directions::Both},
    {"StfClyAK", Compute_PY_Stiff_Clay_wo_Free_Water_k, Rock_Rule::Mark, Directions::Both},
    {"Sand    ", Compute_PY_Sand_Reese, Rock_Rule::Mark, Directions::Both},
    {"API Sand", Compute_PY_API_Sand, Rock_Rule::Mark, Directions::Both},
    {"Liq Sand", Compute_PY_Liquefied_Sand, Rock_Rule::Mark, Directions::One},
    {"HyLiqSnd", Compute_PY_Hybrid_Liquefied_Sand, Rock_Rule::Mark, Directions::One},
    {"Cem Silt", Compute_PY_Cemented_Silt, Rock_Rule::Mark, Directions::Both},
    {"User p-y", Compute_PY_User_Input, Rock_Rule::None, Directions::One},
    {"WeakRock", Compute_PY_Weak_Rock, Rock_Rule::Count_Then_Mark, Directions::One},
    {"Vuggy LS", Compute_PY_Vuggy_Limestone, Rock_Rule::Mark_Then_Count, Directions::One},
    {"MassRock", Compute_PY_Massive_Rock, Rock_Rule::Mark_Then_Count, Directions::One},
    {"KS Loess", Compute_PY_Loess, Rock_Rule::Mark, Directions::One},
    {"Piedmont", Compute_PY_Piedmont, Rock_Rule::Mark_Then_Count, Directions::One},
    {"Elast SG", Compute_PY_Elastic_Subgrade, Rock_Rule::Mark_Then_Count, Directions::One},
};

// Mode of the print pass that is running (-1 none); the curves are extended
// to the computed deflections only in mode 2.
int Print_Pass_Mode = -1;

bool Same_Code(std::string_view a, std::string_view b) {
    while (!a.empty() && a.back() == ' ') a.remove_suffix(1);
    while (!b.empty() && b.back() == ' ') b.remove_suffix(1);
    return a == b;
}

// The model entry of layer L's soil code, or null ("Frz Soil", the undefined codes).
const PY_Model_Entry* Layer_Model(int layer) {
    const std::string_view code = Layer_Soil_Code(layer);
    for (const PY_Model_Entry& e : PY_Models)
        if (Same_Code(code, e.code)) return &e;
    return nullptr;
}

// Runtime Error 76: a layer whose model index lies outside the table of soil codes.
void Stop_Bad_Soil_Index(int layer) {
    for (Output_Stream* s : {&Report_Stream, &Message_Stream}) {
        Out_Line(*s, "**** Runtime Error No. 76 ****");
        Out_End(*s);
        Out_A(*s, "Problem:  Soil layer ");
        Out_I(*s, layer, 0);
        Out_A(*s, " has the p-y model index ");
        Out_I(*s, i_SoilLayer_py_Type(layer), 0);
        Out_A(*s, ", which names no soil code.");
        Out_End(*s);
        Out_Line(*s, "Solution: Check the soil type of this layer in the input data.");
        Out_End(*s);
    }
    Stop_Runtime_Error(76);
}

// Runtime Error 75: a layer whose soil code has no p-y model in this build.
void Stop_Model_Not_Available(int layer) {
    std::string_view code = Layer_Soil_Code(layer);
    while (!code.empty() && code.back() == ' ') code.remove_suffix(1);
    for (Output_Stream* s : {&Report_Stream, &Message_Stream}) {
        Out_Line(*s, "**** Runtime Error No. 75 ****");
        Out_End(*s);
        Out_A(*s, "Problem:  The p-y curve model for the soil type \"");
        Out_A(*s, code);
        Out_A(*s, "\" of soil layer ");
        Out_I(*s, layer, 0);
        Out_A(*s, " is not available in this version.");
        Out_End(*s);
        Out_Line(*s, "Solution: Use a soil type whose p-y model is available for this layer.");
        Out_End(*s);
    }
    Stop_Runtime_Error(75);
}

// Calls the model of layer L for its range. Returns the model entry (null
// when the code has no model); on return i_Error_Code is above 0 when the
// model failed or is not available.
const PY_Model_Entry* Call_Layer_Model(int layer) {
    const int k = i_SoilLayer_py_Type(layer);
    if (k < 1 || k > Soil_Type_Name.hi) {
        Stop_Bad_Soil_Index(layer);
        return nullptr;
    }
    const PY_Model_Entry* e = Layer_Model(layer);
    if (!e) return nullptr;  // "Frz Soil" and the undefined codes: the nodes keep their modulus
    if (!e->model) {
        Stop_Model_Not_Available(layer);
        return e;
    }
    int L = layer;
    e->model(L);
    return e;
}

// Restores the regular nodes after the output depths were placed in their stead.
void Restore_Regular_Nodes() {
    if (NumberPileIncrements < 1) return;
    Num_Nodes = NumberPileIncrements + 1;
    if (Num_Nodes > Max_Nodes) Num_Nodes = Max_Nodes;
    const double h = PileLength / NumberPileIncrements;
    rd_Increment_Length = h;
    const double c = std::cos(PileBatter);
    for (int i = 1; i <= Num_Nodes; ++i) {
        X_Node(i) = (i - 1) * h;
        Depth_Node(i) = X_Node(i) * c;
    }
    X_Node(Num_Nodes) = PileLength;
    Depth_Node(Num_Nodes) = PileLength * c;
    Assign_Nodes_To_Layers();
    int n = Num_Nodes;
    Assign_Nodes_To_Sections(n);
}

// Input Data Error 23 (non-fatal): output depth i lies above the ground surface.
void Report_Depth_Above_Ground(int i, double d) {
    const std::string_view u = Length_Unit_Word();
    for (Output_Stream* s : {&Report_Stream, &Message_Stream}) {
        Out_Line(*s, "**** Input Data Error No. 23 (This error is non-fatal) ****");
        Out_End(*s);
        Out_A(*s, "p-y curves cannot be generated at depth number ");
        Out_I(*s, i, 0);
        Out_End(*s);
        Out_A(*s, "The specified depth for the generated p-y curve is ");
        Out_F0_Or_ES(*s, d, 3);
        Out_A(*s, " ");
        Out_A(*s, u);
        Out_End(*s);
        Out_Line(*s, "This depth is above the ground surface for this soil profile.");
        Out_End(*s);
        Out_A(*s, "The elevation of the ground surface is ");
        Out_F0_Or_ES(*s, rd_Ground_Surface_Depth, 3);
        Out_A(*s, " ");
        Out_A(*s, u);
        Out_A(*s, " below the top of the pile.");
        Out_End(*s);
        Out_End(*s);
    }
}

// Curves that layer L prints over its range of output depths.
int Curves_Of_Layer(int layer, int directions) {
    if (i_TopNodeInLayer(layer) == 0) return 0;
    const int points = i_BottomNodeInLayer(layer) - i_TopNodeInLayer(layer) + 1;
    if (points < 1) return 0;
    const PY_Model_Entry* e = Layer_Model(layer);
    if (!e) return 0;
    const int per_depth = (e->directions == Directions::Both) ? directions : 1;
    return points * per_depth;
}

}  // namespace

// ---- Group-action multipliers ---------------------------------------------------------------

// A depth within Depth_Tolerance of a row's depth is at that row.
double fn_y_Multiplier_at_Depth_X(double& x) {
    const int n = i_Num_PY_Modifier_Rows > XPYMod.hi ? XPYMod.hi : i_Num_PY_Modifier_Rows;
    const double tol = Depth_Tolerance();
    auto at = [&](int r) { return std::fabs(x - XPYMod(r)) <= tol; };
    if (!b_UsePYModifiers || n < 1 || x < XPYMod(1) - tol) return 1.0;
    if (n < 2) return 1.0;
    int r = 0;
    for (int k = 2; k <= n; ++k)
        if (XPYMod(k) >= x - tol) { r = k; break; }
    if (r == 0) return 1.0;
    if (at(n)) return YMult(n);  // the last row, also when rows above it share its depth
    if (at(r)) return (r < n && XPYMod(r + 1) == XPYMod(r)) ? YMult(r + 1) : YMult(r);
    return YMult(r - 1) + (YMult(r) - YMult(r - 1)) * (x - XPYMod(r - 1)) / (XPYMod(r) - XPYMod(r - 1));
}

double fn_p_Multiplier_at_Depth_X(double& x) {
    const int n = i_Num_PY_Modifier_Rows > XPYMod.hi ? XPYMod.hi : i_Num_PY_Modifier_Rows;
    const double tol = Depth_Tolerance();
    auto at = [&](int r) { return std::fabs(x - XPYMod(r)) <= tol; };
    if (!b_UsePYModifiers || n < 1 || x < XPYMod(1) - tol) return 1.0;
    if (x > XPYMod(n) + tol) return 1.0;
    if (n == 1) return PMult(1);
    int r = 0;
    for (int k = 2; k <= n; ++k)
        if (XPYMod(k) >= x - tol) { r = k; break; }
    if (r == 0) return 1.0;
    if (at(n)) return PMult(n);
    if (at(r)) return (r < n && XPYMod(r + 1) == XPYMod(r)) ? PMult(r + 1) : PMult(r);
    return PMult(r - 1) + (PMult(r) - PMult(r - 1)) * (x - XPYMod(r - 1)) / (XPYMod(r) - XPYMod(r - 1));
}

// ---- Compute mode ------------------------------------------------------------------------

void Compute_PY_Curves_At_Nodes() {
    int k = 1;
    Compute_PY_Curves_At_Nodes(k);
}

void Compute_PY_Curves_At_Nodes(int& k) {
    i_Rock_Layers_Above = 0;
    const int n = i_Number_of_Layers > 80 ? 80 : i_Number_of_Layers;
    for (int L = 1; L <= n; ++L) {
        if (i_TopNodeInLayer(L) == 0) continue;
        i_Layer_First_Node = i_TopNodeInLayer(L);
        i_Layer_Last_Node = i_BottomNodeInLayer(L);
        i_PY_Direction = 0;
        i_Num_PY_Directions = 1;
        const PY_Model_Entry* e = Call_Layer_Model(L);
        if (i_Error_Code > 0) return;
        if (!e) continue;
        switch (e->rock) {
            case Rock_Rule::None:
                break;
            case Rock_Rule::Mark:
                if (i_Rock_Layers_Above > 0) b_Below_Rock_Layer(L) = true;
                break;
            case Rock_Rule::Mark_Then_Count:
                if (i_Rock_Layers_Above > 0) b_Below_Rock_Layer(L) = true;
                ++i_Rock_Layers_Above;
                break;
            case Rock_Rule::Count_Then_Mark:
                ++i_Rock_Layers_Above;
                b_Below_Rock_Layer(L) = true;
                break;
        }
    }
    // At the set-up of a case a modulus that is not a number (left by a model
    // that does not test its own) must not reach the first solve.
    if (k != 1) return;
    const int nodes = Num_Nodes > Max_Nodes ? Max_Nodes : Num_Nodes;
    for (int i = 1; i <= nodes; ++i)
        if (std::isnan(Es_Node(i))) Es_Node(i) = 0.0;
}

// ---- Print mode --------------------------------------------------------------------------

void Compute_PY_Curves_At_Output_Depths(int mode) {
    i_PY_Direction = 0;
    i_Num_PY_Directions = (std::fabs(EffectiveSlope) > 1e-14) ? 2 : 1;
    const bool printing = (mode != 1);
    if (printing) {
        Out_End(Message_Stream);
        Out_Line(Message_Stream, "Computing p-y curves for output at user-specified depths.");
        Write_Section_Title("p-y Curves Reported for Specified Depths");
    }

    // Place the output depths as temporary nodes. A depth above the ground
    // surface is reported and skipped; the others are still printed.
    int requested = i_Num_PY_Output_Depths;
    if (requested < 0) requested = 0;
    if (requested > PYOutputDepthRec.hi) requested = PYOutputDepthRec.hi;
    FArray<int, 1, 100> skipped;  // input numbers of the depths above the ground surface
    int n_skipped = 0;
    int n = 0;
    const double c = std::cos(PileBatter);
    for (int i = 1; i <= requested; ++i) {
        const double d = PYOutputDepthRec(i).Depth;
        if (rd_Ground_Surface_Depth > d) {
            if (printing) Report_Depth_Above_Ground(i, d);
            skipped(++n_skipped) = i;
            continue;
        }
        ++n;
        Depth_Node(n) = d;
        X_Node(n) = d / c;
        XPYOutputDepth(n) = d;
        i_PY_Output_Source(n) = i;
    }
    i_Num_PY_Curves_Placed = n;
    if (mode == 1) return;

    if (mode == 2 && NumberPileIncrements >= 1) {
        // Largest computed deflection at each depth, interpolated between the
        // nodes around its distance along the pile.
        const double h = PileLength / NumberPileIncrements;
        for (int j = 1; j <= n; ++j) {
            YMaxPYOutput(j) = 0.0;
            const double s = X_Node(j);
            for (int k = 0; k <= Num_Nodes - 2; ++k) {
                if (k * h <= s && s <= (k + 1) * h) {
                    YMaxPYOutput(j) = Max_Abs_Y_Node(k + 1) +
                                      (Max_Abs_Y_Node(k + 2) - Max_Abs_Y_Node(k + 1)) * (s - k * h) / h;
                    break;
                }
            }
        }
        rd_Increment_Length = h;
    }

    Assign_PY_Output_Depths_To_Layers(n);

    // Count of the curves that follow: one per depth and direction that a
    // model prints, and one empty record per skipped depth.
    int curves = n_skipped;
    const int layers = i_Number_of_Layers > 80 ? 80 : i_Number_of_Layers;
    for (int L = 1; L <= layers; ++L) curves += Curves_Of_Layer(L, i_Num_PY_Directions);
    Out_I(Plot_Stream, curves, 5);
    Write_Plot_Label("Line 6 : number of output p-y curves");
    for (int k = 1; k <= n_skipped; ++k) {
        Out_E(Plot_Stream, PYOutputDepthRec(skipped(k)).Depth, 15, 7);
        Out_I(Plot_Stream, 0, 5);
        Write_Plot_Label("Line 7:  p-y curve depth, no. p-y points");
    }

    Print_Pass_Mode = mode;
    for (int L = 1; L <= layers; ++L) {
        i_Rock_Layers_Above = b_Below_Rock_Layer(L) ? 1 : 0;
        if (i_TopNodeInLayer(L) == 0) continue;
        i_Layer_First_Node = i_TopNodeInLayer(L);
        i_Layer_Last_Node = i_BottomNodeInLayer(L);
        i_PY_Direction = 0;
        Call_Layer_Model(L);
        if (i_Error_Code > 0) {
            Print_Pass_Mode = -1;
            return;
        }
        Out_End(Report_Stream);
        Out_End(Report_Stream);
        Out_End(Report_Stream);
    }
    Print_Pass_Mode = -1;
    Restore_Regular_Nodes();
}

// ---- Printed curves ----------------------------------------------------------------------

void Write_Real_F12(double& v) {
    Output_Stream& s = Report_Stream;
    if (std::isnan(v)) {
        Note_Not_Finite_Value();
        Out_A(s, "Not-a-Number", 12);
        return;
    }
    double x = v;
    double a = std::fabs(x);
    if (a < 1e-12) { x = 0.0; a = 0.0; }
    if (x == 0.0 || a < 1e-25) { Out_X(s, 1); Out_F(s, 0.0, 11, 5); }
    else if (a > 99999999.99) Out_E(s, x, 12, 5);
    else if (a > 99999.99999) { Out_X(s, 1); Out_F(s, x, 11, 0); }
    else if (a > 0.001) { Out_X(s, 1); Out_F(s, x, 11, 5); }
    else if (a >= 1e-05) { Out_X(s, 1); Out_F(s, x, 11, 8); }
    else Out_E(s, x, 12, 5);
}

void Write_PY_Table_Header(int& units) {
    if (units == 1) {
        Out_End(Report_Stream);
        Out_Line(Report_Stream, "   y, inches         p, lbs/in   ");
    } else if (units == 2) {
        Out_End(Report_Stream);
        Out_Line(Report_Stream, "   y, meters          p, kN/m    ");
    }
    Out_Line(Report_Stream, "---------------   ---------------");
}

void Write_PY_Table_Row(double& y, double& p) {
    Write_Spaces(2);
    Write_Real_F12(y);
    Write_Spaces(6);
    Write_Real_F12(p);
    Write_End_Of_Line();
}

void Write_PY_Value_Line(std::string_view label, double v, std::string_view unit, int d) {
    Out_A(Report_Stream, label);
    Out_T(Report_Stream, 56);
    Out_A(Report_Stream, "= ");
    Out_F(Report_Stream, v, 12, d);
    Write_Units_End_Line(unit);
}

void Write_PY_Integer_Line(std::string_view label, int v, std::string_view unit, int w) {
    Out_A(Report_Stream, label);
    Out_T(Report_Stream, 56);
    Out_A(Report_Stream, "= ");
    Out_I(Report_Stream, v, w);
    Write_Units_End_Line(unit);
}

void Write_PY_Layer_Top_Line(int layer, std::string_view tail, double v, std::string_view unit) {
    Out_A(Report_Stream, "Depth of top of Layer ");
    Out_I(Report_Stream, layer, 0);
    Out_A(Report_Stream, tail);
    Out_T(Report_Stream, 56);
    Out_A(Report_Stream, "= ");
    Out_F(Report_Stream, v, 12, 3);
    Write_Units_End_Line(unit);
}

void Write_PY_Direction_Line(int direction) {
    Out_A(Report_Stream, "Direction of movement");
    Out_T(Report_Stream, 56);
    Out_A(Report_Stream, direction == 2 ? "=     Negative" : "=     Positive");
    Out_End(Report_Stream);
}

double PY_Report_Length(double x) { return (iunits == i_SI) ? x : x / 12.0; }

void Write_PY_Line7(double depth, int points, int direction, std::string_view label, int curve) {
    Out_E(Plot_Stream, depth, 15, 7);
    Out_I(Plot_Stream, points, 5);
    if (direction > 0) Out_I(Plot_Stream, direction, 5);
    char buf[192];
    char num[24];
    Format_I(num, curve, 0);
    std::snprintf(buf, sizeof buf, "%.*s%s", int(label.size()), label.data(), num);
    Write_Plot_Label(buf);
}

void Write_PY_Point(int k, double y, double p, std::string_view label_end) {
    Write_PY_Table_Row(y, p);
    Out_E(Plot_Stream, y, 15, 7);
    Out_E(Plot_Stream, p, 15, 7);
    char buf[192];
    char num[24];
    Format_I(num, k, 0);
    std::snprintf(buf, sizeof buf, "Line 8(%s%.*s", num, int(label_end.size()), label_end.data());
    Write_Plot_Label(buf);
}

std::string_view PY_Line8_Label(char* buf, int size, std::string_view words) {
    const char* head = (iunits == i_SI) ? "): y(m),  p(kN/m),  for " : "): y(in), p(lb/in), for ";
    const int n = std::snprintf(buf, std::size_t(size), "%s%.*s", head, int(words.size()), words.data());
    return std::string_view(buf, std::size_t(n < size ? n : size - 1));
}

double PY_Extension_Factor(int i, double y_last) {
    if (Print_Pass_Mode != 2 || ExtendPYCurvesMaximumDisp != 1 || ib_PrintPYCurves != 1) return 1.0;
    if (i < 1 || i > YMaxPYOutput.hi || !(y_last > 0.0)) return 1.0;
    return (YMaxPYOutput(i) > y_last) ? YMaxPYOutput(i) / y_last : 1.0;
}

// ---- Steps of the p-y convention -------------------------------------------------------

double PY_Equivalent_Depth(int layer, double d, double tol) {
    double z = d - rd_Ground_Surface_Depth;
    if (layer == 1) return z;
    // Without the layering correction (or before it has run) the equivalent
    // top of a layer is its true depth below the ground surface.
    if (i_Rock_Layers_Above == 0 && b_UseLayeringCorrection && XLayerTopEq(layer) != -10000.0)
        z = d - XLayerTop(layer) + XLayerTopEq(layer);
    if (XLayerBottom(1) < tol || XLayerBottom(2) < tol) z = d - XLayerTop(1);
    return z;
}

void PY_Soil_Movement_Load(int i) {
    if (!b_UseSoilMovement_One && !b_UseSoilMovement_All) return;
    // The nodal load is rewritten, not accumulated: the spring force of the
    // moving soil plus the distributed load of the node.
    Q_Node(i) = Ysoil_Node(i) * Es_Node(i) + Dist_Load_Node(i);
}

}  // namespace zolva
