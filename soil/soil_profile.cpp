// Soil properties at a depth: the lookups every p-y model and the layering
// correction read the soil profile through. Depths are below the pile head,
// in the internal length unit.

#include <cmath>

#include "common/errors.h"
#include "common/model/measures.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/model/soil_tables.h"
#include "common/model/unit_labels.h"
#include "common/output.h"
#include "soil/soil.h"
#include "soil/soil_internal.h"

namespace zolva {

namespace {

// A value below this counts as not given at an interface.
constexpr double Not_Given = 1e-20;
// Fraction of the increment by which the deepest node may lie below the
// unit-weight data.
constexpr double Below_Data_Fraction = 1e-6;

// Depths within Depth_Tolerance of each other are one depth: a node and a
// profile point that differ by rounding only.
bool Same_Depth(double a, double b) { return std::fabs(a - b) <= Depth_Tolerance(); }

// Writes "text" followed by v in F0.d (ES12.4E3 where that cannot hold v) and
// the closing text, ending the line.
void Text_Value_Line(Output_Stream& s, std::string_view text, double v, int d, std::string_view tail) {
    Out_A(s, text);
    Out_F0_Or_ES(s, v, d);
    Out_A(s, tail);
    Out_End(s);
}

// The number is always written through Out_E with 12 and 4, with no fixed-decimal form first as in
// Text_Value_Line. The RQD and mean-cohesion messages use it for values in internal units.
void Text_E_Line(Output_Stream& s, std::string_view text, double v, std::string_view tail) {
    Out_A(s, text);
    Out_E(s, v, 12, 4);
    Out_A(s, tail);
    Out_End(s);
}

// One blank and the length unit word, the tail of a depth in a message.
struct Unit_Tail {
    // Eight bytes hold the blank and at most six letters of the unit word, since the copy loop
    // stops once n reaches 7. A longer word is cut short rather than written past the buffer.
    char buf[8] = {};
    int n = 0;
    Unit_Tail() {
        const std::string_view u = Length_Unit_Word();
        buf[n++] = ' ';
        for (char c : u) if (n < 7) buf[n++] = c;
    }
    // The view points into buf, so the Unit_Tail object has to outlive each use of the text. The
    // report routines keep it in a local variable for that reason and do not build it inside the
    // call.
    std::string_view text() const { return std::string_view(buf, std::size_t(n)); }
};

// The interface rule of the whole-profile lookups: the mean of the two
// layers' values, or the one that is given.
double Interface_Mean(double u, double w) {
    // With u = 10 and w = 20 the result is 15. With u = 0 and w = 10 it is 10, and with u = 10 and
    // w = 0 the mean of 5 is replaced by 10 on the next line. When neither is given the upper
    // value comes back. A negative value also counts as not given, because the test is a plain
    // less-than.
    double r = (u < Not_Given) ? w : (u + w) / 2.0;
    if (w < Not_Given) r = u;
    return r;
}

enum class Interface_Rule { Mean, E50 };

// Result of a whole-profile lookup: the value, or below = true when the depth
// lies below the deepest point.
struct Profile_Value {
    // v stays 0 when below is set, so a caller has to test below before it uses v. Each fn_
    // wrapper decides for itself whether such a depth is an error.
    double v = 0;
    bool below = false;
};

// Linear interpolation of v along ProfDepth over the whole profile, with the
// interface rule at a depth shared by the bottom of one layer and the top of
// the next, and (tip_rule) the upper layer's value at the pile tip.
Profile_Value Whole_Profile_Lookup(const Profile_Real& v, double x, Interface_Rule rule, bool tip_rule) {
    Profile_Value r;
    const int n = i_Num_Soil_Points;
    const double tol = Depth_Tolerance();
    int i = 0;
    // The search starts at 2 so that point i - 1 exists. It stops at the first match, so on a
    // depth shared by two layers i is the bottom point of the upper layer and i + 1 the top point
    // of the lower one. A depth above point 1 also gets i = 2 and is extrapolated along the first
    // segment.
    for (int k = 2; k <= n; ++k) {
        if (ProfDepth(k) >= x - tol) { i = k; break; }
    }
    // This also covers a profile of fewer than two points, for which the loop never runs.
    if (i == 0) { r.below = true; return r; }
    // The deepest point is settled before the interface test, so the bottom value of the last
    // layer is returned as it stands and no neighbour below it is looked for.
    if (Same_Depth(x, ProfDepth(n))) { r.v = v(n); return r; }
    if (Same_Depth(x, ProfDepth(i))) {
        // The neighbour is compared exactly, not within the tolerance: the two points of an
        // interface must store the same depth. If they differ even by rounding, the point counts
        // as an ordinary one and returns v(i) with no interface rule.
        if (i < n && ProfDepth(i + 1) == ProfDepth(i)) {
            const double u = v(i), w = v(i + 1);
            // The tip exception has to come before the averaging, so that a tip resting on a
            // stronger layer does not pick up part of that layer's value.
            if (tip_rule && Same_Depth(x, PileLength)) { r.v = u; return r; }
            if (rule == Interface_Rule::E50) r.v = (u < Not_Given) ? ((w < Not_Given) ? u : w) : (u + w) / 2.0;
            else r.v = Interface_Mean(u, w);
            return r;
        }
        r.v = v(i);
        return r;
    }
    const double dz = ProfDepth(i) - ProfDepth(i - 1);
    if (dz <= 0.0) { r.v = v(i); return r; }  // a point of zero thickness: its own value
    // With values 10 at depth 120 and 20 at depth 240, a depth of 150 gives 10 + 10 / 120 * 30 =
    // 12.5.
    r.v = v(i - 1) + (v(i) - v(i - 1)) / dz * (x - ProfDepth(i - 1));
    return r;
}

// ---- Interface rules of the strength lookups ------------------------------------

int Layer_Soil_Class(int layer, double cohesion_at_point) {
    // The code is a fixed eight-character field padded with blanks, so trailing blanks are dropped
    // before it is compared. Blanks inside a code, as in "API Sand", still have to match.
    const std::string_view code = Layer_Soil_Code(layer);
    auto is = [&](std::string_view c) {
        std::string_view t = code;
        while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
        return t == c;
    };
    if (is("SoftClay") || is("SoftClyJ") || is("StfClyBW") || is("StfClyAW") || is("StfClyAK")) return Class_Cohesive;
    // Cemented silt has no fixed class: it depends on the cohesion at the profile point passed in.
    // One layer can therefore be cohesive at its top interface and cohesionless at its bottom one,
    // which is why callers pass the value of the point next to the interface.
    if (is("Cem Silt")) return cohesion_at_point > 0.0 ? Class_Cohesive : Class_Cohesionless;
    if (is("Sand") || is("API Sand") || is("Liq Sand") || is("KS Loess") || is("HyLiqSnd") || is("Piedmont"))
        return Class_Cohesionless;
    if (is("WeakRock") || is("Vuggy LS") || is("MassRock")) return Class_Rock;
    if (is("User p-y")) return Class_User_Curves;
    if (is("Elast SG")) return Class_Elastic;
    // Class_Other appears in none of the interface tables, so an interface with such a layer ends
    // with ok false. The blank code of a layer outside the tables also lands here.
    return Class_Other;
}

// Strength on the interface of cohesion class A above and B below, cu the
// upper layer's bottom value and cl the lower layer's top value; ok false when
// the pair has no rule. (Two rock layers take the mean of their strengths in
// Strength_Lookup.)
double Cohesion_At_Interface(int a, int b, double cu, double cl, bool& ok) {
    // ok is set first and cleared only at the end of the function. A pair with a rule returns from
    // inside the switch, while a pair without one breaks out and reaches the lines that clear it.
    ok = true;
    switch (a) {
        case Class_Cohesive:
            switch (b) {
                case Class_Cohesive: return (cu + cl) / 2.0;
                case Class_Cohesionless: return cu;
                // A cohesion is half of a compressive strength, so the clay value is doubled to
                // bring it to the scale of the rock before the mean is taken. With cu = 10 and cl
                // = 100 the result is (20 + 100) / 2 = 60. The rock over clay case below mirrors
                // this with cl doubled.
                case Class_Rock: return (2.0 * cu + cl) / 2.0;
                case Class_User_Curves: return cu;
                case Class_Elastic: return cu;
                default: break;
            }
            break;
        case Class_Cohesionless:
            switch (b) {
                case Class_Cohesive: return cl;
                // Neither side has cohesion to offer, so zero is a valid result here and ok stays
                // true. It must not be confused with the 0.0 returned together with ok false.
                case Class_Cohesionless: return 0.0;
                case Class_Rock: return cl;
                default: break;
            }
            break;
        case Class_Rock:
            switch (b) {
                case Class_Cohesive: return (cu + 2.0 * cl) / 2.0;
                case Class_Cohesionless: return cu;
                case Class_User_Curves: return cu;
                case Class_Elastic: return cu;
                default: break;
            }
            break;
        case Class_User_Curves:
        case Class_Elastic:
            // The upper layer brings no strength of its own in these two classes, so the value
            // comes wholly from a cohesive or rock layer below.
            if (b == Class_Cohesive || b == Class_Rock) return cl;
            break;
        default: break;
    }
    ok = false;
    return 0.0;
}

// Uniaxial compressive strength of rock layer `layer` at its profile point j:
// massive rock keeps it in ProfQuRock, weak rock and vuggy limestone in
// ProfCohesion.
double Rock_Strength_At_Point(int layer, int j) {
    return Layer_Soil_Code(layer) == "MassRock" ? ProfQuRock(j) : ProfCohesion(j);
}

// Massive-rock strength on an interface: qu, ql of ProfQuRock and cu, cl of
// ProfCohesion; ok false when the pair has no rule.
double Rock_Strength_At_Interface(int a, int b, double qu, double ql, double cu, double cl, bool& ok) {
    ok = true;
    // The clay side is read from ProfCohesion and doubled, the rock side from ProfQuRock. With cu
    // = 20 and ql = 200 the result is (40 + 200) / 2 = 120. Rock over rock has no line here
    // because Strength_Lookup settles that pair before it calls this function.
    if (a == Class_Cohesive && b == Class_Rock) return (2.0 * cu + ql) / 2.0;
    if (a == Class_Rock && b == Class_Cohesive) return (qu + 2.0 * cl) / 2.0;
    if (a == Class_Rock && (b == Class_Cohesionless || b == Class_User_Curves || b == Class_Elastic)) return qu;
    if ((a == Class_Cohesionless || a == Class_User_Curves || a == Class_Elastic) && b == Class_Rock) return ql;
    ok = false;
    return 0.0;
}

void Write_Logical(Output_Stream& s, bool b) { Out_A(s, b ? "T" : "F"); }

// The diagnostic of an interface that the layer table does not show.
void Report_Interface_Not_Located(double x, bool at_interface, bool at_tip, bool rock) {
    Output_Stream& s = Report_Stream;
    // No layer pair matched the depth, so there is no found index to print. The last layer n and
    // the index n + 1 stand in as the layers above and below. This routine only writes; the caller
    // sets the error stop.
    const int n = i_Number_of_Layers;
    Out_End(s);
    Out_End(s);
    Soil_Text(s, {"Internal error in function C (undrained shear strength)", "The layer interface cannot be located",
                  "Please contact Vemlix for support", ""});
    Out_A(s, "Elevation             = "); Out_F0_Or_ES(s, x, 6); Out_End(s);
    Out_A(s, rock ? "b_XElevAtLayerInterface         = " : "b_AtInterface         = "); Write_Logical(s, at_interface); Out_End(s);
    Out_A(s, rock ? "b_XElevInPileMiddle            = " : "b_InMiddle            = "); Write_Logical(s, !at_interface); Out_End(s);
    Out_A(s, rock ? "b_XElevAtPileTip               = " : "b_AtTip               = "); Write_Logical(s, at_tip); Out_End(s);
    Out_A(s, "b_AtNode              = "); Write_Logical(s, b_AtNode); Out_End(s);
    Out_A(s, "Layer index above     = "); Out_I(s, n, 0); Out_End(s);
    Out_A(s, "Layer index below     = "); Out_I(s, n + 1, 0); Out_End(s);
    // The layer tables run from 1 to 80. An index outside that range, such as n + 1 = 81 with a
    // full table, prints a difference of 0 instead of reading past the end.
    const double below = (n >= 1 && n <= 80) ? std::fabs(x - XLayerBottom(n)) : 0.0;
    const double above = (n + 1 >= 1 && n + 1 <= 80) ? std::fabs(x - XLayerTop(n + 1)) : 0.0;
    Out_A(s, "DABS(X-XLayerBottom(KTOP))    = "); Out_F0_Or_ES(s, below, 6); Out_End(s);
    Out_A(s, "DABS(X-XLayerTop(KBOT))    = "); Out_F0_Or_ES(s, above, 6); Out_End(s);
}

// The diagnostic of an interface whose pair of soil classes has no rule.
void Report_Interface_Without_Rule(double x, int a, int b, int i, bool at_tip, int upper, int lower, bool rock) {
    Output_Stream& s = Report_Stream;
    const char* pad = rock ? " " : "";
    // The indices handed in come from halving a profile point number and may fall outside the
    // layer table, in which case 0 is printed in place of a model number.
    auto model_index = [](int layer) { return (layer >= 1 && layer <= 80) ? i_SoilLayer_py_Type(layer) : 0; };
    Out_End(s);
    Out_End(s);
    Out_Line(s, " ***** Runtime Error No. 30 *****");
    Out_End(s);
    if (rock) {
        Out_Line(s, " Error in fn_HB_qu_at_Depth_X, please report this error and your data file");
        Out_End(s);
        Out_A(s, " X value for f(qu) = "); Out_F0_Or_ES(s, x, 6); Out_End(s);
        Out_Line(s, " Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4= user input)");
        Out_A(s, " Soil type above        = "); Out_I(s, a, 0); Out_End(s);
        Out_A(s, " Soil type below        = "); Out_I(s, b, 0); Out_End(s);
    } else {
        Out_Line(s, "Error in fn_c, please report");
        Out_End(s);
        Out_A(s, "X depth value for f(c) = "); Out_F(s, x, 6, 2); Out_A(s, " inches = ");
        Out_F(s, x / 12.0, 6, 2); Out_A(s, " ft"); Out_End(s);
        Out_Line(s, "Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4 = user input p-y curve)");
        Out_A(s, "Soil type above        = "); Out_I(s, a, 0); Out_A(s, " = "); Out_A(s, Layer_Soil_Code(upper), 10); Out_End(s);
        Out_A(s, "Soil type below        = "); Out_I(s, b, 0); Out_A(s, " = "); Out_A(s, Layer_Soil_Code(lower), 10); Out_End(s);
    }
    Out_A(s, pad); Out_A(s, "cohesionless           = "); Out_I(s, 2, 0); Out_End(s);
    Out_A(s, pad); Out_A(s, "cohesive               = "); Out_I(s, 1, 0); Out_End(s);
    Out_A(s, pad); Out_A(s, "JBOT index             = "); Out_I(s, i, 0);
    Out_A(s, " = index number of strength value below depth in question"); Out_End(s);
    Out_A(s, pad); Out_A(s, "At tip condition       = "); Write_Logical(s, at_tip); Out_A(s, ", T = true, F = false"); Out_End(s);
    // Each layer owns two profile points, so the bottom point i of the upper layer gives its layer
    // number as i / 2, and the lower layer is the next one. With i = 4 the layers are 2 and 3.
    Out_A(s, rock ? " i_SoilLayer_py_Type(JBOT/2)          = " : "i_SoilLayer_py_Type(JBOT/2)   = ");
    Out_I(s, model_index(i / 2), 0); Out_End(s);
    Out_A(s, rock ? " i_SoilLayer_py_Type(JBOT/2+1)        = " : "i_SoilLayer_py_Type(JBOT/2+1) = ");
    Out_I(s, model_index(i / 2 + 1), 0); Out_End(s);
}

// Input Data Error 5 of the strength lookups (depth below the deepest point).
void Report_Strength_Below_Data(double x, bool rock) {
    const int n = i_Num_Soil_Points;
    // An empty profile shows a deepest depth of 0, since point n would not exist.
    const double deepest = n >= 1 ? ProfDepth(n) : 0.0;
    Unit_Tail label;
    for (Output_Stream* s : {&Report_Stream, &Message_Stream}) {
        Soil_Text(*s, {"**** Input Data Error No. 5 ****", ""});
        if (!rock) {
            Soil_Text(*s, {"An error was detected that is related to an incompatibility between ",
                           "the input data defining pile embedment depth and values of shear ",
                           "strength of soil versus depth.", ""});
            Text_Value_Line(*s, "Problem:  The value for a pile station depth is ", x, 4, label.text());
            Out_Line(*s, "          This depth is below the deepest extent of the input curve for ");
            Text_Value_Line(*s, "          shear strength of soil versus depth at ", deepest, 4, label.text());
            Soil_Text(*s, {"", "Solution: Please revise the input data by either extending the ",
                           "          maximum depth for shear strength of soil or shorten the ",
                           "          pile to be entirely within the defined soil layers.", ""});
        } else {
            // The two streams get the same sentences, but with the lines broken at different
            // places, hence the separate texts.
            const bool msg = (s == &Message_Stream);
            if (msg)
                Soil_Text(*s, {"An error was detected that is related to an incompatibility ",
                               "between the input data defining pile embedment depth and rock ",
                               "uniaxial compressive strength values versus depth.", ""});
            else
                Soil_Text(*s, {"An error was detected that is related to an incompatibility between ",
                               "the input data defining pile embedment depth and values of uniaxial ",
                               "compressive strength of rock versus depth.", ""});
            Text_Value_Line(*s, "Problem:  The value for a pile station depth is ", x, 4, label.text());
            Out_Line(*s, "This depth is below the deepest extent of the input curve for ");
            Text_Value_Line(*s, "uniaxial compressive strength versus depth at ", deepest, 4, label.text());
            Out_End(*s);
            if (msg)
                Soil_Text(*s, {"Solution:  Please revise the input data by either extending ",
                               "the maximum depth for uniaxial compressive strength or shorten the "});
            else
                Soil_Text(*s, {"Solution:  Please revise the input data by either extending the ",
                               "maximum depth for uniaxial compressive strength or shorten the "});
            Out_Line(*s, "pile to be entirely within the defined soil layers.");
        }
    }
    // The error is set once, after both streams have their text. The lookup that called this then
    // returns 0.0, which is a placeholder and not a strength.
    Set_Error_Stop("INP00005", 105);
}

// Input Data Error 60 of the strength lookups (a layer of zero thickness).
void Report_Zero_Thickness(double x, bool rock) {
    Unit_Tail label;
    for (Output_Stream* s : {&Report_Stream, &Message_Stream}) {
        Soil_Text(*s, {"**** Input Data Error No. 60 ****", "",
                       "An error was found in the strength of soil input data when interpolating ",
                       "to obtain values of cohesion or uniaxial compressive strength.", "",
                       "Problem:  The depth increment between the upper and lower soil depths in a "});
        if (!rock) {
            Text_Value_Line(*s, "          layer is zero. The depth of computation is ", x, 3, label.text());
            Soil_Text(*s, {"", "Solution: Examine the program output file to find the depth in question",
                           "          and correct the soil layer depth values. ", ""});
        } else {
            Text_Value_Line(*s, "layer is zero. The depth of computation is ", x, 3, "");
            Soil_Text(*s, {"", "Solution:  Examine the program output file to find the depth in question",
                           "and correct the soil layer depth values. ", ""});
        }
    }
    Set_Error_Stop("INP00060", 160);
}

// The strength lookup shared by fn_c (ProfCohesion) and fn_HB_qu_at_Depth_X
// (ProfQuRock): interpolation along the profile, and on a layer interface the
// rule of the two layers' soil classes.
double Strength_Lookup(double x, bool rock) {
    const int n = i_Num_Soil_Points;
    // v is the column for the steps that need one value: the deepest point, the pile tip and the
    // interpolation. The interface rules further down read both columns, because a clay layer next
    // to rock has its strength in ProfCohesion.
    const Profile_Real& v = rock ? ProfQuRock : ProfCohesion;

    bool at_interface = false;
    // Only inner points can separate two layers, so the first and the last point are left out. A
    // depth on either of those follows the plain interpolation or the deepest-point return.
    for (int k = 2; k <= n - 1; ++k) {
        if (Same_Depth(x, ProfDepth(k))) { at_interface = true; break; }
    }
    // This flag is shared state and is rewritten by each strength lookup, even one that ends early
    // or fails. Report_Interface_Not_Located prints it, so it has to be set before the layer
    // search.
    b_AtNode = at_interface;
    const bool at_tip = Same_Depth(x, PileLength);

    int i = 0;
    for (int k = 2; k <= n; ++k) {
        // The first point at or below the depth is taken. On an interface that is the bottom point
        // of the upper layer, and the code below relies on i + 1 being the top point of the lower
        // layer.
        if (ProfDepth(k) + Depth_Tolerance() >= x) { i = k; break; }
    }
    if (i == 0) {
        Report_Strength_Below_Data(x, rock);
        return 0.0;
    }
    // This return must stay ahead of the interface branch: that branch reads point i + 1, which
    // the deepest point does not have.
    if (Same_Depth(x, ProfDepth(n))) return v(n);

    if (!at_interface) {
        const double dz = ProfDepth(i) - ProfDepth(i - 1);
        // For i above 2 the search has already placed point i - 1 above the depth, so the
        // increment is positive. A zero increment can only come from i = 2, that is, a first layer
        // whose top and bottom coincide.
        if (dz <= 0.0) {
            Report_Zero_Thickness(x, rock);
            return 0.0;
        }
        return v(i - 1) + (v(i) - v(i - 1)) / dz * (x - ProfDepth(i - 1));
    }

    int upper = 0;
    for (int k = 1; k <= i_Number_of_Layers - 1; ++k) {
        // The interface found in the profile points must also appear in the layer table, as the
        // bottom of one layer and the top of the next. Both are tested, so a gap or overlap
        // between layers wider than the tolerance leaves upper at 0 and stops the run.
        if (Same_Depth(x, XLayerBottom(k)) && Same_Depth(x, XLayerTop(k + 1))) {
            upper = k;
            break;
        }
    }
    if (upper == 0) {
        Report_Interface_Not_Located(x, at_interface, at_tip, rock);
        Set_Error_Stop("RUN00999", 999);
        return 0.0;
    }
    // Each class is judged with the cohesion on its own side of the interface: point i for the
    // upper layer and i + 1 for the lower. This matters for cemented silt, whose class follows
    // that value.
    const int a = Layer_Soil_Class(upper, ProfCohesion(i));
    const int b = Layer_Soil_Class(upper + 1, ProfCohesion(i + 1));
    // The tip takes the upper layer's bottom value before any pair rule is tried, so a pair
    // without a rule is no error at the pile tip.
    if (at_tip) return v(i);
    // Two rock layers: the mean of their compressive strengths, each read from
    // the column its own model fills, so both lookups agree on the interface.
    if (a == Class_Rock && b == Class_Rock)
        return (Rock_Strength_At_Point(upper, i) + Rock_Strength_At_Point(upper + 1, i + 1)) / 2.0;
    bool ok = false;
    const double r = rock ? Rock_Strength_At_Interface(a, b, ProfQuRock(i), ProfQuRock(i + 1), ProfCohesion(i),
                                                       ProfCohesion(i + 1), ok)
                          : Cohesion_At_Interface(a, b, ProfCohesion(i), ProfCohesion(i + 1), ok);
    // ok has to be tested and not the value, since 0.0 is a proper answer for cohesionless over
    // cohesionless.
    if (!ok) {
        Report_Interface_Without_Rule(x, a, b, i, at_tip, upper, upper + 1, rock);
        Set_Error_Stop("RUN00024", 230);
        return 0.0;
    }
    return r;
}

// Input Data Error 15: a depth below the unit-weight data.
void Report_Unit_Weight_Below_Data(double x) {
    const bool us = (iunits == i_USCS);
    // Only the printed depth is converted. In the USCS system the internal unit is the inch, so
    // 600 is shown as 50 feet; otherwise the depth is shown as it is.
    const double shown = us ? x / 12.0 : x;
    Output_Stream& m = Message_Stream;
    Soil_Text(m, {"", "**** Input Data Error No. 15 ****", "",
                  "An error was encountered due to an incompatibility between the data ",
                  "defining pile penetration depth and effective unit weights versus depth. ", ""});
    Text_Value_Line(m, "Problem:  The value for a pile nodal depth is ", shown, 4, us ? " feet." : " meters. ");
    Soil_Text(m, {"          This depth is below the deepest extent of the input data for",
                  "          effective unit weight versus depth.", "",
                  "Solution: Please revise the input data by either extending the maximum",
                  "          depth for effective unit weight or shorten the length of pile",
                  "          to be within the range of defined soil layers.", ""});
    Output_Stream& r = Report_Stream;
    Soil_Text(r, {"", "**** Input Data Error No. 15 ****", "",
                  "An error was encountered due to an incompatibility between the data ",
                  "defining pile penetration depth and effective unit weights versus depth. ", ""});
    Text_Value_Line(r, "Problem:  The value for a pile nodal depth is ", shown, 4, us ? " ft" : " m ");
    Soil_Text(r, {"          The pile penetration depth is below the deepest extent of the input ",
                  "          data for effective unit weight versus depth.", "",
                  "Solution: Please revise the input data by either extending the maximum",
                  "          depth for effective unit weight or shorten the length of pile",
                  "          to be within the range of defined soil layers.", ""});
    Set_Error_Stop("INP00015", 115);
}

// The first positive unit weight of the profile (the last when none is).
double First_Positive_Unit_Weight() {
    // Zero weights at the top of the profile are passed over, so a depth at the ground surface
    // gets the first weight that is usable. An empty table gives 0.
    const int m = i_Num_Unit_Weight_Points;
    for (int k = 1; k <= m; ++k)
        if (ProfGamma(k) > 0.0) return ProfGamma(k);
    return m >= 1 ? ProfGamma(m) : 0.0;
}

// Trapezoid mean of v along depth from the ground surface to x over m points.
// done false when x lies below the data (beyond the tolerance of the deepest point).
double Trapezoid_Mean(const Profile_Real& depth, const Profile_Real& v, int m, double x, bool& done) {
    const double g = rd_Ground_Surface_Depth;
    // Each slice is divided by the span, so the sum is a mean and not an integral. Callers must
    // first turn away depths within the tolerance of the surface, or this would divide by nearly
    // zero. The slices begin at point 1, so the result is a full mean only when that point lies at
    // the ground surface.
    const double span = x - g;
    double sum = 0.0;
    done = true;
    for (int i = 2; i <= m; ++i) {
        const double dz = depth(i) - depth(i - 1);
        if (depth(i) <= x) {
            // The two points of an interface share a depth and enclose no area, so the step
            // between them is skipped. With 0.06 from 0 to 120 and 0.03 from 120 to 240, a depth
            // of 240 gives 0.03 + 0.015 = 0.045.
            if (dz >= Depth_Tolerance()) sum += (v(i - 1) + v(i)) / 2.0 * dz / span;
            continue;
        }
        if (dz >= Depth_Tolerance()) {
            // The last slice ends inside a segment, so the value at x is interpolated first. With
            // 10 at depth 0, 20 at depth 120 and x = 60, vx is 15 and the mean is (10 + 15) / 2 =
            // 12.5.
            const double vx = v(i - 1) + (v(i) - v(i - 1)) * (x - depth(i - 1)) / dz;
            sum += (v(i - 1) + vx) / 2.0 * (x - depth(i - 1)) / span;
        }
        return sum;
    }
    const bool within = m >= 1 && (depth(m) >= x || Same_Depth(x, depth(m)) ||
                                   x - ProfDepth(m) <= Below_Data_Fraction * rd_Increment_Length);
    done = within;
    // When the data end too early this is only the partial sum, so callers have to look at done.
    return sum;
}

}  // namespace

// ---- Shared helpers of the soil subsystem --------------------------------------------

void Soil_Text(Output_Stream& s, std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) Out_Line(s, line);
}

std::string_view Layer_Soil_Code(int layer) {
    // A layer or model number out of range yields eight blanks, which match no soil code. Callers
    // can therefore pass any index and still get a class, Class_Other.
    if (layer < 1 || layer > 80) return "        ";
    const int k = i_SoilLayer_py_Type(layer);
    if (k < 1 || k > 20) return "        ";
    return Soil_Type_Name(k).view().substr(0, 8);
}

std::string_view Length_Unit_Word() {
    return Unit_Label_Length.trimmed();
}

// ---- Whole-profile lookups ---------------------------------------------------------

double fn_Phi_at_Depth_X(double& x) {
    // A pile tip on an interface keeps the upper layer's friction angle. Elsewhere an interface
    // takes the mean, or the one angle that is given, so sand over clay with 35 and 0 returns 35.
    const Profile_Value r = Whole_Profile_Lookup(ProfPhi, x, Interface_Rule::Mean, true);
    if (!r.below) return r.v;
    const bool us = (iunits == i_USCS);
    const double shown = us ? x / 12.0 : x;
    for (Output_Stream* s : {&Report_Stream, &Message_Stream}) {
        const bool msg = (s == &Message_Stream);
        Soil_Text(*s, {"", "**** Input Data Error No. 4 ****", "",
                       "An error was detected that is related to an incompatibility",
                       "between the input data defining the embedment of the pile and",
                       "the maximum depth of the soil shear strength data.", ""});
        Text_Value_Line(*s, "Problem:  The value for a pile station depth is ", shown, 3,
                        us ? (msg ? " feet" : " feet.") : (msg ? " meters" : " meters."));
        Soil_Text(*s, {"This depth is below the deepest extent of the input data for",
                       "soil friction angle versus depth.", "",
                       "Solution:  Please revise the input data by either extending ",
                       "the maximum depth for soil friction angle or shorten the ",
                       "pile to correct this problem.", ""});
    }
    Set_Error_Stop("INP00004", 104);
    return 0.0;
}

double fn_J_at_Depth_X(double& x) {
    const Profile_Value r = Whole_Profile_Lookup(ProfJ, x, Interface_Rule::Mean, true);
    // A depth below the data is no error here: it silently yields 0, unlike in the friction angle
    // and RQD lookups.
    return r.below ? 0.0 : r.v;
}

double fn_E50_at_Depth_X(double& x) {
    const Profile_Value r = Whole_Profile_Lookup(ProfE50, x, Interface_Rule::E50, true);
    if (!r.below) return r.v;
    // Below the data the deepest value holds (the strength or unit-weight
    // lookup at the same depth has already stopped the run in practice).
    return i_Num_Soil_Points >= 1 ? ProfE50(i_Num_Soil_Points) : 0.0;
}

double fn_RQD_at_Depth_X(double& x) {
    // The tip rule is off, so a pile tip on an interface takes the interface mean like any other
    // depth.
    const Profile_Value r = Whole_Profile_Lookup(ProfRQD, x, Interface_Rule::Mean, false);
    if (r.below) {
        for (Output_Stream* s : {&Report_Stream, &Message_Stream}) {
            Soil_Text(*s, {"**** Input Data Error No. 31 ****", "",
                           "An error was detected that is related to an incompatibility",
                           "between the input data defining the embedment of the pile and",
                           "the maximum depth of the soil shear strength data.", ""});
            Text_E_Line(*s, "Problem:  The value for a pile station depth is ", x, "");
            Soil_Text(*s, {"This depth is below the deepest extent of the input data for", "RQD versus depth.", "",
                           "Solution:  Revise the input data by either extending the ",
                           "maximum depth for RQD or shorten the pile to correct this ", "problem.", ""});
        }
        Set_Error_Stop("INP00031", 131);
        return 0.0;
    }
    // The range is checked on the interpolated value and not on the input points. Both ends are
    // allowed, so exactly 0 and exactly 100 pass.
    if (r.v < 0.0 || r.v > 100.0) {
        for (Output_Stream* s : {&Message_Stream, &Report_Stream}) {
            Soil_Text(*s, {"**** Input Data Error No. 49 ****", "",
                           "Problem:  The interpolated value of RQD used for p-y curves in weak rock ",
                           "was found to be invalid because it was either less than zero or more than ",
                           "100 percent.", "", "Solution:  Check your input data and revise in the data for RQD.", ""});
            Text_E_Line(*s, "The interpolated value of RQD = ", r.v, " %");
            Out_End(*s);
        }
        Set_Error_Stop("INP00049", 149);
        return 0.0;
    }
    return r.v;
}

// ---- Strength lookups -------------------------------------------------------------------

double fn_c(double& x) { return Strength_Lookup(x, false); }

double fn_HB_qu_at_Depth_X(double& x) { return Strength_Lookup(x, true); }

// ---- Within-layer lookups ----------------------------------------------------------------

double fn_k_rm_at_Depth_X(double& x, int& layer) {
    const int n = i_Num_Soil_Points;
    if (n < 1) return 0.0;
    const double tol = Depth_Tolerance();
    // i starts at the last point and keeps that value when no interval holds the depth, as for a
    // depth at or above point 1. Such a depth is then interpolated by the layer number below.
    int i = n;
    for (int j = 2; j <= n; ++j) {
        // The tolerance is added on both sides, so a depth on a point belongs to the interval that
        // ends there and to no other. On an interface i is thus the bottom point of the upper
        // layer.
        if (ProfDepth(j - 1) + tol < x && x <= ProfDepth(j) + tol) { i = j; break; }
    }
    if (Same_Depth(x, ProfDepth(n))) return ProfKrm(n);
    if (Same_Depth(x, ProfDepth(i))) {
        if (Same_Depth(x, PileLength)) return ProfKrm(i);
        // Past the tip test, an interface takes the lower layer's value and not a mean. A lower
        // value that is zero or negative counts as not given, and the upper layer's value is used.
        if (i < n && ProfDepth(i + 1) == ProfDepth(i) && ProfKrm(i + 1) > 0.0) return ProfKrm(i + 1);
        return ProfKrm(i);
    }
    if (layer < 1 || 2 * layer > 80) return ProfKrm(i);
    // Layer L owns the points 2L - 1 and 2L, so layer 3 reads points 5 and 6. The guard above
    // keeps the second index within 80.
    const int t = 2 * layer - 1, b = 2 * layer;
    const double dz = ProfDepth(b) - ProfDepth(t);
    if (dz <= 0.0) return ProfKrm(t);
    return ProfKrm(t) + (ProfKrm(b) - ProfKrm(t)) * (x - ProfDepth(t)) / dz;
}

double fn_Ei_at_Depth_X(int& layer, double& x) {
    // Failure is signalled through i_Error_Code alone, with no message and no error stop. The
    // caller has to test that code, because the 0.0 returned with it is not a modulus.
    if (layer < 1 || 2 * layer > 80) { i_Error_Code = 99; return 0.0; }
    const double top = ProfDepth(2 * layer - 1), bottom = ProfDepth(2 * layer);
    if (x > bottom + Depth_Tolerance() || bottom - top <= 0.0) {
        i_Error_Code = 99;  // reported by the caller
        return 0.0;
    }
    return ProfEi(2 * layer - 1) + (x - top) * (ProfEi(2 * layer) - ProfEi(2 * layer - 1)) / (bottom - top);
}

double fn_Eir_at_Depth_X(int& layer, double& x) {
    // This lookup reads the layer tables and not the profile points, so the layer number is
    // limited to 80 itself and not to half of it. The exact comparison keeps a zero thickness out
    // of the divisor below.
    if (layer < 1 || layer > 80 || XLayerTop(layer) == XLayerBottom(layer)) {
        Set_Error_Stop("RUN00020", 220);
        for (Output_Stream* s : {&Report_Stream, &Message_Stream})
            Soil_Text(*s, {"**** Runtime Error No. 20 ****", "",
                           "Problem:  The top and bottom elevations for weak rock layer are equal.",
                           "Solution: Correct the input data for elevations defining weak rock layer.", ""});
        return 0.0;
    }
    // With 100 at a layer top of 240 and 500 at a bottom of 360, a depth of 300 gives 100 + 400 *
    // 60 / 120 = 300. The depth is not clamped, so one outside the layer is extrapolated.
    return LayerKTop(layer) +
           (LayerKBottom(layer) - LayerKTop(layer)) * (x - XLayerTop(layer)) / (XLayerBottom(layer) - XLayerTop(layer));
}

double fn_qc_at_Depth_X(int& layer, double& x) {
    double v = 0.0;
    if (layer >= 1 && 2 * layer <= 80) {
        const int t = 2 * layer - 1, b = 2 * layer;
        const double dz = ProfDepth(b) - ProfDepth(t);
        // A layer without thickness returns its top value and raises no error, unlike
        // fn_Ei_at_Depth_X.
        v = (dz > 0.0) ? ProfQc(t) + (ProfQc(b) - ProfQc(t)) * (x - ProfDepth(t)) / dz : ProfQc(t);
    }
    // Besides returning the value, each call leaves it in this shared variable, and a layer number
    // out of range stores 0 there. Code that reads the variable sees the result of the latest
    // call.
    rd_Field_Test_Value = v;
    return v;
}

// ---- Unit weights and means -------------------------------------------------------------

double fn_Unit_Weight_at_Depth_X(double& x) {
    const int m = i_Num_Unit_Weight_Points;
    const double g = rd_Ground_Surface_Depth;
    const double tol = Depth_Tolerance();
    // The order of these two tests matters: above the ground there is no soil and the weight is 0,
    // while a depth within the tolerance of the surface, on either side, already counts as soil.
    if (x < g - tol) return 0.0;
    if (x - g < tol) return First_Positive_Unit_Weight();
    // A depth on an interface takes the value of the layer below it.
    for (int i = 2; i <= m; ++i) {
        // The strict test skips both points of an interface and stops at the next deeper one. With
        // points at 0, 120, 120 and 240, a depth of 120 gives i = 4, and the interpolation starts
        // from point 3, the top of the lower layer.
        if (ProfGammaDepth(i) > x + tol) {
            const double dz = ProfGammaDepth(i) - ProfGammaDepth(i - 1);
            if (dz <= 0.0) return ProfGamma(i);
            return ProfGamma(i - 1) + (ProfGamma(i) - ProfGamma(i - 1)) * (x - ProfGammaDepth(i - 1)) / dz;
        }
    }
    // No point lies deeper than x here, so the last weight is used only when x is at the end of
    // the data. Testing m first keeps an empty table from being read at index 0.
    if (m >= 1 && (Same_Depth(x, ProfGammaDepth(m)) ||
                   std::fabs(x - ProfDepth(m)) <= Below_Data_Fraction * rd_Increment_Length))
        return ProfGamma(m);
    Report_Unit_Weight_Below_Data(x);
    return 0.0;
}

double fn_Avg_Unit_Weight_to_Depth_X(double& x) {
    const double g = rd_Ground_Surface_Depth;
    if (x < g - Depth_Tolerance()) return 0.0;
    // The surface is handled apart because the mean divides by the depth below ground. The limit
    // of the mean there is the surface weight itself.
    if (x - g < Depth_Tolerance()) return First_Positive_Unit_Weight();
    bool done = false;
    const double sum = Trapezoid_Mean(ProfGammaDepth, ProfGamma, i_Num_Unit_Weight_Points, x, done);
    // The partial mean is still returned after the error is set, so the return value alone does
    // not show the failure.
    if (!done) Report_Unit_Weight_Below_Data(x);
    return sum;
}

double fn_Avg_Cu_to_Depth_X(double& x) {
    const double g = rd_Ground_Surface_Depth;
    if (x < g - Depth_Tolerance()) return 0.0;
    // At the surface the mean reduces to the strength at that depth. Going through fn_c also
    // refreshes b_AtNode, which the trapezoid path below leaves alone.
    if (x - g < Depth_Tolerance()) return fn_c(x);
    bool done = false;
    const double sum = Trapezoid_Mean(ProfDepth, ProfCohesion, i_Num_Soil_Points, x, done);
    // The mean is taken over ProfCohesion as stored, without the interface rules of fn_c: each
    // layer adds its own values up to its boundary.
    if (done) return sum;
    const int n = i_Num_Soil_Points;
    const double deepest = n >= 1 ? ProfDepth(n) : 0.0;
    for (Output_Stream* s : {&Report_Stream, &Message_Stream}) {
        Soil_Text(*s, {"**** Input Data Error No. 3 ****", "",
                       "An error was detected that is related to an incompatibility",
                       "between the input data defining the embedment of the pile and",
                       "the maximum depth of the soil shear strength data.", ""});
        Text_E_Line(*s, "Problem:  The value for a pile station depth is ", x, "");
        Text_E_Line(*s, "          This depth is ", x - deepest, " below the deepest extent of the ");
        Soil_Text(*s, {"          input data for soil shear strength versus depth.", "",
                       "Solution: Please revise the input data by either extending the maximum",
                       "          depth for soil shear strength or shorten the pile to correct",
                       "          this problem.", ""});
    }
    Set_Error_Stop("INP00003", 103);
    // Unlike the mean unit weight, a depth below the data discards the partial sum and returns 0.
    return 0.0;
}

}  // namespace zolva
