// Steps that several p-y models share: the node loops' signed deflection, the
// layer's subgrade modulus at a depth, the "Line 7" records and report
// headings of printed curves, and the common lines of their error blocks.

#include <cstdio>

#include "common/errors.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/model/soil_tables.h"
#include "common/model/unit_labels.h"
#include "common/output.h"
#include "common/report_helpers.h"
#include "soil/soil.h"
#include "soil/soil_internal.h"

namespace zolva {

namespace {

constexpr double Degrees_Per_Radian = 57.29577951308232;

}  // namespace

// Returns the full deflection, not just plus or minus one. With the flag on it is measured
// relative to the moving soil, so a pile at 0.5 in soil displaced 0.8 gives -0.3, the opposite
// direction from the pile's own movement.
double PY_Movement_Sign(int i) {
    return b_UseOpppositeDirectionLoadforBatterandSoilMovement ? Y_Node(i) - Ysoil_Node(i) : Y_Node(i);
}

// Interpolates linearly between the layer's top and bottom values: with 10 at depth 2 and 20 at
// depth 6, X = 3 gives 12.5. X is not clamped, so a depth outside the layer extrapolates.
double PY_Layer_k(int layer, double X) {
    // Equal end values return here, before the division by the layer thickness.
    if (LayerKTop(layer) == LayerKBottom(layer)) return LayerKTop(layer);
    return LayerKTop(layer) + (X - XLayerTop(layer)) * (LayerKBottom(layer) - LayerKTop(layer)) /
                                  (XLayerBottom(layer) - XLayerTop(layer));
}

void Write_PY_Curve_Line7(double depth, int i, int d, std::string_view words) {
    const char* sign = (d == 1) ? "(+) " : (d == 2) ? "(-) " : "";
    char label[160];
    // The precision argument bounds the copy of words, since a string_view need not end in a null;
    // snprintf cuts a label that would overrun the buffer.
    std::snprintf(label, sizeof label, "Line 7:  %s%.*s p-y curve depth (%s), no. p-y points on curve no. ", sign,
                  int(words.size()), words.data(), (iunits == i_SI) ? "m" : "in");
    // With two directions each depth i owns two consecutive curve numbers: i = 3 gives 5 for d = 1
    // and 6 for d = 2. With d = 0 the curve number is i itself, and no direction column is
    // written.
    Write_PY_Line7(depth, 17, d, label, d > 0 ? 2 * (i - 1) + d : i);
}

// Depths arrive in metres or inches; PY_Report_Length turns inches into feet (120 becomes 10), so
// big must name the converted unit.
void Write_Rock_PY_Heading(std::string_view title, int layer, int w, double head_depth, double z, double b,
                           std::string_view big) {
    Output_Stream& r = Report_Stream;
    Out_End(r);
    Out_End(r);
    Out_Line(r, title);
    Out_End(r);
    Write_PY_Integer_Line("Soil Layer Number", layer, "", w);
    Write_PY_Layer_Top_Line(layer, " below pile head", PY_Report_Length(XLayerTop(layer)), big);
    Write_PY_Value_Line("Depth of p-y curve below pile head", PY_Report_Length(head_depth), big);
    Write_PY_Value_Line("Depth of p-y curve below ground surface", PY_Report_Length(z), big);
    // The diameter skips that conversion: metres are scaled to millimetres, while inches print as
    // they are.
    if (iunits == i_SI) Write_PY_Value_Line("Pile diameter", b * 1000.0, "mm");
    else Write_PY_Value_Line("Pile diameter", b, "in");
}

// Writes only the opening of the error block; the caller adds the cause and the solution to the
// same stream.
void Write_Rock_Error_Head(Output_Stream& s, std::string_view rock, int layer, double D) {
    Out_Line(s, "**** Runtime Error No. 57 ****");
    Out_End(s);
    Out_A(s, "Problem:  The p-y curve for ");
    Out_A(s, rock);
    Out_A(s, " in soil layer ");
    Out_I(s, layer, 0);
    Out_A(s, " cannot be computed at depth ");
    Out_F0_Or_ES(s, PY_Report_Length(D), 3);
    Out_A(s, " ");
    Out_A(s, Unit_Label_Length_Large.trimmed());
    Out_A(s, ".");
    Out_End(s);
}

// Does not test qu itself, so call it only once the strength has been found unusable.
void PY_Stop_Rock_No_Strength(std::string_view rock, int layer, double D, double qu) {
    for (Output_Stream* s : {&Report_Stream, &Message_Stream}) {
        Write_Rock_Error_Head(*s, rock, layer, D);
        Out_A(*s, "          The uniaxial compressive strength there is ");
        Out_F0_Or_ES(*s, qu, 3);
        Out_A(*s, (iunits == i_SI) ? " kPa" : " psi");
        Out_A(*s, "; it must be greater than zero.");
        Out_End(*s);
        Out_Line(*s, "Solution: Check the compressive strength of this layer in the input data.");
        Out_End(*s);
    }
    // Stops after the loop, so both streams already hold the whole message.
    Stop_Runtime_Error(57);
}

void Write_Slope_Above_Phi(Output_Stream& s, int layer, double phi_deg) {
    const double slope = GroundSlope * Degrees_Per_Radian;
    // GroundSlope is in radians, hence the conversion before comparing. A slope of 0.6 is about
    // 34.4 degrees, so it prints for a friction angle of 30 but not for 35; equal angles print
    // nothing.
    if (!(slope > phi_deg)) return;
    Out_A(s, "In this case, for layer ");
    Out_I(s, layer, 0);
    Out_A(s, " the ground slope angle is ");
    Out_F0_Or_ES(s, slope, 2);
    Out_A(s, " degrees ");
    Out_End(s);
    Out_A(s, "and is greater than the friction angle of ");
    Out_F0_Or_ES(s, phi_deg, 2);
    Out_A(s, " degrees. ");
    Out_End(s);
    Out_End(s);
    Out_Line(s, "The friction angle of this soil must be higher than the ground slope angle in order to run.");
}

// Reports whatever angle it is given; the range check belongs to the caller.
void PY_Stop_Unusable_Friction_Angle(std::string_view criteria, int layer, double phi_deg) {
    for (Output_Stream* s : {&Message_Stream, &Report_Stream}) {
        Out_Line(*s, "**** Input Data Error No. 33 ****");
        Out_End(*s);
        Out_Line(*s, "An error was detected in the input data when computing a p-y curve using the ");
        Out_A(*s, criteria);
        Out_A(*s, " for layer ");
        Out_I(*s, layer, 0);
        Out_A(*s, ".");
        Out_End(*s);
        Out_End(*s);
        Out_A(*s, "Problem:  The friction angle at this depth is ");
        Out_F0_Or_ES(*s, phi_deg, 2);
        Out_A(*s, " degrees. The wedge and");
        Out_End(*s);
        Out_Line(*s, "          earth-pressure factors of the curve need an angle above 0 and below");
        Out_Line(*s, "          90 degrees.");
        Out_End(*s);
        Out_Line(*s, "Solution: Enter friction angles above 0 and below 90 degrees for this layer.");
        Out_End(*s);
    }
    Set_Error_Stop("INP00033", 133);
}

// Writes to one stream per call. Nothing is inserted between lead and the layer number, so lead
// must carry its own trailing space.
void Soil_Layer_Error_Text(Output_Stream& s, std::initializer_list<std::string_view> head, std::string_view lead,
                           int layer, std::initializer_list<std::string_view> tail) {
    Soil_Text(s, head);
    Out_A(s, lead);
    Out_I(s, layer, 0);
    Out_A(s, ".");
    Out_End(s);
    Soil_Text(s, tail);
}

}  // namespace zolva
