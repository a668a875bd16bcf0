// Echo of the soil layers: one block per layer naming its p-y model and the
// properties given for it, the Hoek-Brown constant of massive-rock layers
// (which the massive-rock model reads), the plausibility checks of the
// effective unit weights, and the summary table of the input soil properties.
// Values are printed as read, before the conversion to internal units.

#include <cmath>
#include <initializer_list>
#include <string_view>

#include "common/errors.h"
#include "common/model/measures.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/model/soil_tables.h"
#include "common/model/unit_labels.h"
#include "common/output.h"
#include "common/report_helpers.h"
#include "report/report.h"
#include "soil/class_limits.h"

namespace zolva {

namespace {

// Prints the soil profile as it was read and warns where a value looks implausible.
// Echo_Soil_Layers walks the layers from the top, gives each one the bottom of the layer above as
// its top, and lets Layer_Block choose the lines by the eight-character soil code. After the
// layers come the unit-weight checks, first for soil and then for rock, and the summary table.
// Property arrays are read by profile point, two per layer, while depths and subgrade values are
// held by layer. The blocks must come before the summary, because the block of a massive-rock
// layer stores the Hoek-Brown constant that the summary prints.
constexpr int Value_Column = 56;

// Turns the numeric soil type into the code the rest of the echo branches on. A type outside 1 to
// 20 gives eight blanks, which match none of the names tested, so such a layer gets no block and
// counts as soil in the unit-weight checks.
std::string_view Code_Of(int L) {
    const int k = i_SoilLayer_py_Type(L);
    if (k < 1 || k > 20) return "        ";
    return Soil_Type_Name(k).view().substr(0, 8);
}

// Compares without regard to trailing blanks, so the padded code "Sand    " equals "Sand" but "API
// Sand" does not. Case and inner blanks do count.
bool Is(std::string_view code, std::string_view name) {
    while (!code.empty() && code.back() == ' ') code.remove_suffix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    return code == name;
}

// Splits the layers into two groups for the unit-weight checks, which use other limits for rock. A
// new rock code must be added here or it is judged by the soil limits.
bool Is_Rock_Layer(int L) {
    const std::string_view c = Code_Of(L);
    return Is(c, "WeakRock") || Is(c, "Vuggy LS") || Is(c, "MassRock");
}

// ---- Value lines -------------------------------------------------------------------

enum class Unit { None, Depth, Unit_Weight, Pressure, Stress, Subgrade, Literal };

// "label", "= " at column 56, the value in 12 columns, then the unit word.
void Value_Line(std::string_view label, double v, Unit u, std::string_view literal = {}) {
    // Labels bring their own indent here, and a literal unit brings its own leading blank, as in "
    // deg.". The unit labels are passed untrimmed, unlike those of the section echo.
    Output_Stream& r = Report_Stream;
    Out_A(r, label);
    Out_T(r, Value_Column);
    Out_A(r, "= ");
    Write_Real_Auto(v, 12);
    switch (u) {
        case Unit::None: Write_End_Of_Line(); return;
        case Unit::Literal: Out_A(r, literal); Write_End_Of_Line(); return;
        case Unit::Depth: Write_Units_End_Line(Unit_Label_Length_Large.view()); return;
        case Unit::Unit_Weight: Write_Units_End_Line(Unit_Label_Unit_Weight.view()); return;
        case Unit::Pressure: Write_Units_End_Line(Unit_Label_Pressure.view()); return;
        case Unit::Stress: Write_Units_End_Line(Unit_Label_Stress.view()); return;
        case Unit::Subgrade: Write_Units_End_Line(Unit_Label_Subgrade_Modulus.view()); return;
    }
}

// Holds the numbering rule of the profile arrays: layer L owns point 2L - 1 at its top and point
// 2L at its bottom, so layer 3 reads points 5 and 6. The other routines that index by point follow
// the same rule.
void Pair(int L, std::string_view top, std::string_view bottom, const Profile_Real& a, Unit u,
          std::string_view literal = {}) {
    Value_Line(top, a(2 * L - 1), u, literal);
    Value_Line(bottom, a(2 * L), u, literal);
}

// Everything other than unit code 1, generic units included, gets the metric wording.
std::string_view Blows_Word() { return iunits == 1 ? " blows/ft" : " blows/0.3 m"; }

// Relies on Echo_Soil_Layers having set the top of this layer from the one above before the block
// is printed.
void Depth_Lines(int L) {
    Value_Line("   Distance from top of pile to top of layer", XLayerTop(L), Unit::Depth);
    Value_Line("   Distance from top of pile to bottom of layer", XLayerBottom(L), Unit::Depth);
}
void Unit_Weight_Lines(int L) {
    Pair(L, "   Effective unit weight at top of layer", "   Effective unit weight at bottom of layer", ProfGamma,
         Unit::Unit_Weight);
}
void Cohesion_Lines(int L) {
    Pair(L, "   Undrained cohesion at top of layer", "   Undrained cohesion at bottom of layer", ProfCohesion,
         Unit::Pressure);
}
void E50_Lines(int L) {
    Pair(L, "   Epsilon-50 at top of layer", "   Epsilon-50 at bottom of layer", ProfE50, Unit::None);
}
void J_Lines(int L) {
    Pair(L, "   p-y J factor at top of layer", "   p-y J factor at bottom of layer", ProfJ, Unit::None);
}
// The subgrade values are held by layer in two separate arrays, not by profile point, so they
// cannot go through Pair.
void K_Lines(int L) {
    Value_Line("   Subgrade k at top of layer", LayerKTop(L), Unit::Subgrade);
    Value_Line("   Subgrade k at bottom of layer", LayerKBottom(L), Unit::Subgrade);
}
void Phi_Lines(int L) {
    Pair(L, "   Friction angle at top of layer", "   Friction angle at bottom of layer", ProfPhi, Unit::Literal,
         " deg.");
}
// The caller names the array because the strength is kept in different places: ProfCohesion for
// weak rock and vuggy limestone, ProfQuRock for massive rock.
void Qu_Lines(int L, const Profile_Real& a) {
    Pair(L, "   Uniaxial compressive strength at top of layer", "   Uniaxial compressive strength at bottom of layer",
         a, Unit::Stress);
}

// ---- Notes ------------------------------------------------------------------------

void Text(std::initializer_list<std::string_view> lines) {
    // An empty string stands for a blank line, which lets a whole note be given as one list.
    for (std::string_view s : lines) {
        if (s.empty()) Out_End(Report_Stream);
        else Out_Line(Report_Stream, s);
    }
}

// Looks at the top point alone. A value within 1e-10 of zero on either side counts as not given.
void Note_E50(int L, bool blank_after) {
    // A value that is not a number is not a zero: it gets no note.
    if (!(std::fabs(ProfE50(2 * L - 1)) <= 1e-10)) return;
    Text({"   NOTE: Default values for Epsilon-50 will be computed for this layer."});
    // Soft clay and eroded stiff clay ask for a blank line after the note; the callers that pass
    // false let the next line follow at once.
    if (blank_after) Out_End(Report_Stream);
}

void Note_K(int L) {
    // Both ends must be practically zero. With 0 at the top and 90 at the bottom no note is
    // written.
    if (!(std::fabs(LayerKTop(L)) <= 1e-10 && std::fabs(LayerKBottom(L)) <= 1e-10)) return;
    Text({"   NOTE: Default values for subgrade k will be computed for this layer."});
}

// True when the layer reaches deeper below the ground surface than the 6 m
// for which the liquefied-sand criteria hold (no test in generic units).
bool Too_Deep_For_Liquefied_Sand(int L) {
    // The depth is measured from the ground surface, not from the pile top. In feet the limit is 6
    // / 0.3048, about 19.69: a layer bottom at 25 with the surface at 4 lies 21 deep and exceeds
    // it.
    const double depth = XLayerBottom(L) - rd_Ground_Surface_Depth;
    if (iunits == 1) return Above_Limit(depth, 6.0 / Meters_Per_Foot);
    if (iunits == 2) return Above_Limit(depth, 6.0);
    return false;
}

// The depth test is true just for unit codes 1 and 2, so the second branch means code 2. The two
// texts differ in where the lines break, not in what they say.
void Note_Liquefied_Depth(int L) {
    if (!Too_Deep_For_Liquefied_Sand(L)) return;
    if (iunits == 1)
        Text({"   Warning : The depth of this layer is deeper than the recommended depth limit ",
              "             for using the p-y criteria for liquefied sand.", "",
              "   Please consult the Zolva Technical Manual for additional background ",
              "   information regarding limitations on the use of the liquefied sand criteria.", ""});
    else
        Text({"   Warning : The depth of this layer is deeper than the recommended depth ",
              "             limit for using the p-y criteria for liquefied sand.", "",
              "   Please consult the Zolva Technical Manual for additional background ",
              "   information regarding limitations on the use of the liquefied sand ", "   criteria.", ""});
    // Recorded once for each layer that is too deep. Notes_Hybrid records the same code, so the
    // number alone does not tell which model raised it.
    Record_Warning(-354);
}

void Notes_Hybrid(int L) {
    // The tests below are independent, so one layer can get several notes, or none.
    const int t = 2 * L - 1, b = 2 * L;
    if (Too_Deep_For_Liquefied_Sand(L)) {
        Text({"   Warning: The depth of this layer is deeper than the recommended depth ",
              "             limit for using the p-y criteria for liquefied sand.", "",
              "   Please consult the Zolva Technical Manual for additional background ",
              "   information regarding limitations on the use of the hybrid liquefied ", "   sand model.", ""});
        Record_Warning(-354);
    }
    // Needs zero or less at both ends, and the next test needs all four values above zero. A layer
    // with a blow count at just one end therefore gets neither note.
    if (ProfSPT(t) <= 0.0 && ProfSPT(b) <= 0.0)
        Text({"   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer.",
              "          so values of residual strength and epsilon-50 will be computed ",
              "          from the correlations documented in the Zolva Technical Manual. ", ""});
    if (ProfSPT(t) > 0.0 && ProfSPT(b) > 0.0 && ProfResidual(t) > 0.0 && ProfResidual(b) > 0.0)
        Text({"   Note:  Non-zero values were input for both SPT blowcount and residual ",
              "          shear strength. In this case, the input values for residual shear ",
              "          will be used in lieu of the values of SPT blowcount in computation ",
              "          of the hybrid p-y curves for the liquefied sand. ", ""});
    // The top value alone decides, as in Note_E50, but without a tolerance.
    if (ProfE50(t) > 0.0)
        Text({"   Note:  Non-zero values were input for epsilon-50. In this case, the input ",
              "          values of epsilon-50 will be used in lieu of SPT blowcount when ",
              "          computing the hybrid p-y curves for liquefied sand. ", ""});
}

// ---- Special value lines ---------------------------------------------------------------

void Hybrid_Strength_Lines(int L) {
    // A residual strength at either end selects the residual lines for both ends: 0 at the top and
    // 150 at the bottom print as two strength lines, and the blow counts are not shown. A value
    // that is not a number counts as given, because the tests ask whether it is not equal to zero.
    const double t = ProfResidual(2 * L - 1), b = ProfResidual(2 * L);
    if (!(t == 0.0) || !(b == 0.0))
        Pair(L, "   Residual Strength at top of layer   ", "   Residual Strength at bottom of layer", ProfResidual,
             Unit::Pressure);
    else
        Pair(L, "   SPT (N1)60-cs at top of layer   ", "   SPT (N1)60-cs at bottom of layer", ProfSPT, Unit::Literal,
             Blows_Word());
}

void Piedmont_Lines(int L) {
    // The test type of the top point decides which array is printed for both ends. A type outside
    // 1 to 4 prints no lines.
    switch (i_Field_Test_Type(2 * L - 1)) {
        case 1:
            Text({"   The type of field test is the Standard Penetration Test (SPT)"});
            Pair(L, "   SPT N60 at top of layer             ", "   SPT N60 at bottom of layer          ", ProfSPT,
                 Unit::Literal, Blows_Word());
            break;
        case 2:
            Text({"   The type of field test is the Cone Penetration Test (CPT)"});
            Pair(L, "   Cone tip resistance at top of layer     ", "   Cone tip resistance at bottom of layer  ",
                 ProfQc, Unit::Stress);
            break;
        case 3:
            Text({"   The type of field test is the Dilatometer Test (DMT)"});
            Pair(L, "   Dilatometer modulus at top of layer     ", "   Dilatometer modulus at bottom of layer  ",
                 ProfEdmt, Unit::Stress);
            break;
        case 4:
            Text({"   The type of field test is the Pressuremeter Test (PMT)"});
            Pair(L, "   Pressuremeter modulus at top of layer   ", "   Pressuremeter modulus at bottom of layer",
                 ProfEpmt, Unit::Stress);
            break;
        default: break;
    }
}

// "text" and v in F15.4 (or F0.4, ES12.4E3 where that cannot hold it),
// left-justified, one blank and the two characters of the large length label.
void Curve_Title(std::string_view text, int L, double depth, bool wide) {
    Output_Stream& r = Report_Stream;
    char buf[80];
    // The wide form is asked for by the curve at the top of the layer and the other form by the
    // curve at the bottom. The formatter returns the length, which is all that marks the end of
    // the text in the buffer.
    const int n = wide ? Format_F(buf, depth, 15, 4, r.mark) : Format_F0_Or_ES(buf, depth, 4, r.mark);
    std::string_view v(buf, std::size_t(n));
    while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
    Out_A(r, text);
    Out_I(r, L, 0);
    Out_A(r, " at depth = ");
    Out_A(r, v);
    Out_A(r, " ");
    Out_A(r, Unit_Label_Length_Large.view());
    Out_End(r);
    Out_End(r);
}

// The curve number c is the profile point number, so a layer has one curve for its top and one for
// its bottom.
void User_Curve_Table(int c) {
    Text({"Point                y                     p     "});
    if (iunits == 1) Text({" No.              inches                lb/inch  "});
    else if (iunits == 2) Text({" No.              meters                  kN/m   "});
    Text({"-----          ------------          ------------"});
    // The loop is held to the table size, so a larger stored count cannot read past the curve
    // arrays.
    int n = User_PY_Num_Points(c);
    if (n > Max_User_PY_Points) n = Max_User_PY_Points;
    for (int j = 1; j <= n; ++j) {
        int w3 = 3;
        Write_Integer_Width(j, w3);
        Write_Spaces(12);
        Write_Real_Auto(User_PY_Curve_Y(j, c), 12);
        Write_Spaces(10);
        Write_Real_Auto(User_PY_Curve_P(j, c), 12);
        Write_End_Of_Line();
    }
}

void User_Curves(int L) {
    Out_End(Report_Stream);
    Out_End(Report_Stream);
    // Entry 0 of the p array holds the depth of the curve, not a load. That is why the table rows
    // start at entry 1.
    Curve_Title("User-specified p-y curve at top of layer ", L, User_PY_Curve_P(0, 2 * L - 1), true);
    User_Curve_Table(2 * L - 1);
    Out_End(Report_Stream);
    Curve_Title("User-specified p-y curve at bottom of layer ", L, User_PY_Curve_P(0, 2 * L), false);
    User_Curve_Table(2 * L);
    Out_End(Report_Stream);
}

// ---- Hoek-Brown constant of massive rock -------------------------------------------------

struct Rock_Type {
    const char* group;
    const char* name;
    int mi;
};

// The position is the meaning: rock code n reads entry n - 1, so code 1 is anhydrite with 12, code
// 35 granite with 32 and code 42 tuff with 13. Inserting or sorting entries would give existing
// input another rock, and the size must agree with the range test in Rock_Mass_Lines.
constexpr Rock_Type Hoek_Brown_Rock_Types[42] = {
    {"sedimentary", "anhydrite", 12},  {"sedimentary", "breccias", 20},
    {"sedimentary", "chalk", 7},       {"sedimentary", "claystones", 4},
    {"sedimentary", "conglomerates", 21}, {"sedimentary", "dolomites", 9},
    {"sedimentary", "greywackes", 18}, {"sedimentary", "gypsum", 10},
    {"sedimentary", "marls", 7},       {"sedimentary", "sandstones", 17},
    {"sedimentary", "siltstones", 7},  {"sedimentary", "shales", 6},
    {"sedimentary", "crystalline limestones", 12}, {"sedimentary", "micritic limestones", 8},
    {"sedimentary", "sparitic limestones", 10},    {"metamorphic", "amphibolites", 26},
    {"metamorphic", "gneiss", 28},     {"metamorphic", "hornfels", 19},
    {"metamorphic", "marble", 9},      {"metamorphic", "metasandstone", 19},
    {"metamorphic", "migmatite", 29},  {"metamorphic", "phyllites", 7},
    {"metamorphic", "quartzites", 20}, {"metamorphic", "schists", 10},
    {"metamorphic", "slates", 7},      {"igneous", "agglomerate", 19},
    {"igneous", "andesite", 25},       {"igneous", "basalt", 25},
    {"igneous", "breccia", 19},        {"igneous", "dacite", 25},
    {"igneous", "diabase", 15},        {"igneous", "diorite", 25},
    {"igneous", "dolerite", 16},       {"igneous", "gabbro", 27},
    {"igneous", "granite", 32},        {"igneous", "granodiorite", 29},
    {"igneous", "norite", 20},         {"igneous", "obsidian", 19},
    {"igneous", "perioditite", 25},    {"igneous", "porphyries", 20},
    {"igneous", "rhyolite", 25},       {"igneous", "tuff", 13},
};

void Rock_Mass_Lines(int L) {
    Output_Stream& r = Report_Stream;
    // The rock mass modulus at the top point picks the option: zero or less means it is to be
    // computed, and a positive value is used as given.
    if (ProfErm(2 * L - 1) <= 0.0)
        Text({"   Option 1 will be used to compute values of rock mass modulus for the p-y curve ",
              "            in massive rock."});
    else
        Text({"   Option 2 will use the input value of rock mass modulus to compute the p-y curve ",
              "            in massive rock."});
    // One code per layer, taken from the top point.
    const int code = i_HB_Rock_Type(2 * L - 1);
    if (code >= 1 && code <= 42) {
        const Rock_Type& t = Hoek_Brown_Rock_Types[code - 1];
        Out_A(r, "   The rock type is (");
        Out_A(r, t.group);
        Out_A(r, ") ");
        Out_A(r, t.name);
        Out_A(r, ", Hoek-Brown Material Constant mi = ");
        Out_I(r, t.mi, 0);
        Out_End(r);
        Layer_HB_mi(1, L) = t.mi;
    } else if (code >= 43 && code <= 71) {
        Out_A(r, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = ");
        // Codes 43 to 71 carry the constant itself, shifted by 39: code 43 means 4, code 50 means
        // 11 and code 71 means 32.
        Out_I(r, code - 39, 0);
        Out_End(r);
        Layer_HB_mi(1, L) = code - 39;
    }
    // The bottom of the layer takes the constant of the top. A code outside 1 to 71 stores nothing
    // new, so whatever the top entry held before is copied.
    Layer_HB_mi(2, L) = Layer_HB_mi(1, L);
}

// ---- One layer's block -------------------------------------------------------------------

void Heading(int L, std::string_view text) {
    // Ends with a blank line, so the lines of a block start one row below its heading. The text
    // needs its own leading blank after the number.
    Out_A(Report_Stream, "Layer ");
    Out_I(Report_Stream, L, 0);
    Out_A(Report_Stream, text);
    Out_End(Report_Stream);
    Out_End(Report_Stream);
}

// Each branch prints the properties its p-y model takes, and the comparisons are for equality, so
// their order does not matter. A new soil code needs a branch here and entries in the summary
// lists as well.
void Layer_Block(int L) {
    const std::string_view c = Code_Of(L);
    Output_Stream& r = Report_Stream;
    // Writes a blank line. In the branches it parts the values from the notes below them, and the
    // call after the chain parts the block from the next one.
    auto close = [&] { Out_End(r); };
    if (Is(c, "SoftClay")) {
        Heading(L, " is soft clay, p-y criteria by Matlock, 1970");
        Depth_Lines(L);
        Unit_Weight_Lines(L);
        Cohesion_Lines(L);
        E50_Lines(L);
        close();
        Note_E50(L, true);
    } else if (Is(c, "SoftClyJ")) {
        Heading(L, " is soft clay with user-defined J, p-y criteria by Matlock, 1970");
        Depth_Lines(L);
        Unit_Weight_Lines(L);
        Cohesion_Lines(L);
        E50_Lines(L);
        J_Lines(L);
        close();
        Note_E50(L, true);
    } else if (Is(c, "StfClyBW")) {
        Heading(L, " is stiff clay with water-induced erosion");
        Depth_Lines(L);
        Unit_Weight_Lines(L);
        Cohesion_Lines(L);
        E50_Lines(L);
        K_Lines(L);
        close();
        Note_E50(L, true);
        Note_K(L);
    } else if (Is(c, "StfClyAW")) {
        Heading(L, " is stiff clay without free water");
        Depth_Lines(L);
        Unit_Weight_Lines(L);
        Cohesion_Lines(L);
        E50_Lines(L);
        close();
        Note_E50(L, false);
    } else if (Is(c, "StfClyAK")) {
        Heading(L, " is stiff clay with user-defined k-value");
        Depth_Lines(L);
        Unit_Weight_Lines(L);
        Cohesion_Lines(L);
        E50_Lines(L);
        K_Lines(L);
        close();
        Note_E50(L, false);
        Note_K(L);
    } else if (Is(c, "Sand")) {
        Heading(L, " is sand, p-y criteria by Reese et al., 1974");
        Depth_Lines(L);
        Unit_Weight_Lines(L);
        Phi_Lines(L);
        K_Lines(L);
        close();
        Note_K(L);
    } else if (Is(c, "API Sand")) {
        Heading(L, " is sand, p-y criteria by API RP-2A, 1987");
        Depth_Lines(L);
        Unit_Weight_Lines(L);
        Phi_Lines(L);
        K_Lines(L);
        close();
        Note_K(L);
    } else if (Is(c, "Liq Sand")) {
        Heading(L, " is liquefiable sand, by Rollins et al., 2004");
        Depth_Lines(L);
        Unit_Weight_Lines(L);
        close();
        Note_Liquefied_Depth(L);
    } else if (Is(c, "HyLiqSnd")) {
        Heading(L, " is hybrid liquefied sand, by Franke & Rollins, 2013");
        Depth_Lines(L);
        Unit_Weight_Lines(L);
        Hybrid_Strength_Lines(L);
        E50_Lines(L);
        close();
        Notes_Hybrid(L);
    } else if (Is(c, "WeakRock")) {
        Heading(L, " is weak rock, p-y criteria by Reese, 1997");
        Depth_Lines(L);
        Unit_Weight_Lines(L);
        // Weak rock has no arrays of its own for these values: its compressive strength is kept in
        // the cohesion array and its initial modulus in the subgrade arrays. The stress unit
        // printed here, not the array name, tells what the number is.
        Qu_Lines(L, ProfCohesion);
        Value_Line("   Initial modulus of rock at top of layer", LayerKTop(L), Unit::Stress);
        Value_Line("   Initial modulus of rock at bottom of layer", LayerKBottom(L), Unit::Stress);
        Pair(L, "   RQD of rock at top of layer", "   RQD of rock at bottom of layer", ProfRQD, Unit::Literal, " %");
        Pair(L, "   k rm of rock at top of layer", "   k rm of rock at bottom of layer", ProfKrm, Unit::None);
        close();
    } else if (Is(c, "Vuggy LS")) {
        Heading(L, " is strong rock (vuggy limestone)");
        Depth_Lines(L);
        Unit_Weight_Lines(L);
        Qu_Lines(L, ProfCohesion);
        close();
    } else if (Is(c, "Cem Silt")) {
        Heading(L, " is cemented silt with cohesion and friction");
        Depth_Lines(L);
        Unit_Weight_Lines(L);
        Cohesion_Lines(L);
        Phi_Lines(L);
        E50_Lines(L);
        K_Lines(L);
        close();
        Note_E50(L, false);
        Note_K(L);
    } else if (Is(c, "KS Loess")) {
        Heading(L, " is loess silt");
        Depth_Lines(L);
        Unit_Weight_Lines(L);
        Pair(L, "   Cone tip resistance at top of layer", "   Cone tip resistance at bottom of layer", ProfQc,
             Unit::Stress);
        close();
    } else if (Is(c, "Piedmont")) {
        Heading(L, " is Piedmont residual soil");
        Depth_Lines(L);
        Unit_Weight_Lines(L);
        Piedmont_Lines(L);
        close();
    } else if (Is(c, "Elast SG")) {
        Heading(L, " is modelled using an elastic subgrade modulus");
        Depth_Lines(L);
        Unit_Weight_Lines(L);
        Pair(L, "   Elastic subgrade at top of layer", "   Elastic subgrade at bottom of layer", ProfEsSubgrade,
             Unit::Subgrade);
        close();
    } else if (Is(c, "User p-y")) {
        Heading(L, " is modelled using user-specified p-y curves");
        Depth_Lines(L);
        Unit_Weight_Lines(L);
        close();
        User_Curves(L);
    } else if (Is(c, "MassRock")) {
        Heading(L, " is massive rock, p-y criteria by Liang et al., 2009");
        Depth_Lines(L);
        Unit_Weight_Lines(L);
        Qu_Lines(L, ProfQuRock);
        Pair(L, "   Poisson's ratio at top of layer", "   Poisson's ratio at bottom of layer", ProfPoisson, Unit::None);
        Pair(L, "   Option 1: Intact rock modulus at top of layer", "             Intact rock modulus at bottom of layer",
             ProfEi, Unit::Stress);
        // The block shows the index of the top point as the value for the layer; the summary
        // prints the values of both points.
        Value_Line("   Option 1: Geologic Strength Index for layer ", ProfGSI(2 * L - 1), Unit::None);
        Pair(L, "   Option 2: Rock mass modulus at top of layer", "             Rock mass modulus at bottom of layer",
             ProfErm, Unit::Stress);
        // More than printing: it stores the Hoek-Brown constant of the layer, so dropping the call
        // would change what the model and the summary read.
        Rock_Mass_Lines(L);
        close();
    } else {
        // Leaves before the closing blank line, so a skipped layer leaves no gap in the report.
        return;  // "Frz Soil" and the undefined codes have no block at all
    }
    close();
}

// ---- Unit-weight checks ---------------------------------------------------------------------

void Both(std::initializer_list<std::string_view> lines, bool report) {
    for (std::string_view s : lines) {
        // One call writes to one stream, the report or the run messages. Callers that want the
        // text in both places call twice.
        Output_Stream& o = report ? Report_Stream : Message_Stream;
        if (s.empty()) Out_End(o);
        else Out_Line(o, s);
    }
}

// Goes to the report alone; the message file gets the warning without the offending values. It is
// reached just for unit codes 1 and 2, so the second unit word is right for what is left.
void Extreme_Line(bool minimum, int layer, double v) {
    Output_Stream& r = Report_Stream;
    Out_A(r, minimum ? "The minimum input value, in layer " : "The maximum input value, in layer ");
    Out_I(r, layer, 3);
    Out_A(r, ", for effective unit weight = ");
    Out_F0_Or_ES(r, v, 2);
    Out_A(r, iunits == 1 ? " pcf" : " kN/m3");
    Out_End(r);
    Out_End(r);
}

// The check of the soil layers (rock false) or of the rock layers (rock true).
void Check_Unit_Weights(bool rock) {
    // Finds the first layer of the wanted group, so that the search for extremes starts from a
    // real value of that group. A profile without such layers is not checked and prints nothing.
    const int N = i_Number_of_Layers;
    int first = 0;
    for (int L = 1; L <= N; ++L)
        if (Is_Rock_Layer(L) == rock) { first = L; break; }
    if (first == 0) return;
    double lo = ProfGamma(2 * first - 1), hi = lo;
    int lo_layer = first, hi_layer = first;
    for (int L = first; L <= N; ++L) {
        if (Is_Rock_Layer(L) != rock) continue;
        for (int p : {2 * L - 1, 2 * L}) {
            const double v = ProfGamma(p);
            // Strict comparisons keep the first layer that holds an extreme: with 120 in layers 2
            // and 4, layer 2 is named.
            if (v > hi) { hi = v; hi_layer = L; }
            if (v < lo) { lo = v; lo_layer = L; }
        }
    }
    // Generic units have no fixed scale to compare with, so the notice replaces the check. It is
    // written once per call, hence twice for a profile with both soil and rock.
    if (iunits == 3) {
        for (bool rep : {false, true})
            Both({"", "**** Warning ****", "", "Values of effective unit weight cannot be checked because ",
                  "generic units have been selected.", ""},
                 rep);
        return;
    }
    if (iunits != 1 && iunits != 2) return;
    const bool us = (iunits == 1);
    // Lower and upper limits for rock and soil, in pcf for unit code 1 and in kN/m3 for code 2.
    // The numbers are repeated in the message texts below, so the two must be changed together.
    const double lower = us ? (rock ? 50.0 : 20.0) : (rock ? 7.9 : 3.15);
    const double upper = us ? (rock ? 150.0 : 140.0) : (rock ? 23.6 : 22.0);
    // The limits themselves count as outside: a soil layer of exactly 20 pcf draws the warning and
    // one of 20.1 does not.
    const bool low = lo <= lower, high = hi >= upper;
    if (!low && !high) return;
    for (bool rep : {false, true}) Both({"", "**** Warning - Possible Input Data Error ****", ""}, rep);
    if (us) {
        Both({rock ? "Values entered for effective unit weight of rock were outside the limits of "
                   : "Values entered for effective unit weights of soil were outside the limits of ",
              rock ? "50 pcf or 150 pcf." : "20 pcf or 140 pcf.", "",
              "This data may be erroneous. Please check your data.", ""},
             false);
        Both({rock ? "Values entered for effective unit weight of rock were outside the limits of "
                   : "Values entered for effective unit weights of soil were outside the limits of ",
              rock ? "50 pcf to 150 pcf." : "20 pcf to 140 pcf.", ""},
             true);
        // In this branch the closing advice follows the extreme values in the report, whereas the
        // metric branch writes it before them. Either line is printed just when its own limit was
        // reached.
        if (low) Extreme_Line(true, lo_layer, lo);
        if (high) Extreme_Line(false, hi_layer, hi);
        Both({"This data may be erroneous. Please check your data.", ""}, true);
    } else {
        Both({rock ? "Values entered for effective unit weight of rock were outside the limits of "
                   : "Values entered for effective unit weight of soil were outside the limits of ",
              rock ? "7.9 kN/m3 to 23.6 kN/m3." : "3.15 kN/m3 to 22 kN/m3.",
              "The input data may be erroneous. Please check your data.", ""},
             false);
        Both({rock ? "Values entered for effective unit weight of rock were outside the limits of "
                   : "Values entered for effective unit weights of soil were outside the limits of ",
              rock ? "7.9 kN/m3 to 23.6 kN/m3." : "3.15 kN/m3 to 22 kN/m3.",
              "The input data may be erroneous. Please check your data.", ""},
             true);
        if (low) Extreme_Line(true, lo_layer, lo);
        if (high) Extreme_Line(false, hi_layer, hi);
    }
}

// ---- Summary of input soil properties ---------------------------------------------------------

enum Column {
    // The numbers run from 1 to 15 and serve as index of the column flags and of the heading
    // table, and they fix the order from left to right. Adding a column means extending the
    // heading table and the loops that stop at 15.
    Col_Cohesion = 1, Col_Phi, Col_Qu, Col_RQD, Col_E50, Col_J, Col_Kpy, Col_Erm, Col_GSI, Col_Test_Type,
    Col_Test_Value, Col_Es, Col_Ei, Col_mi, Col_Poisson
};

bool Code_In(std::string_view c, std::initializer_list<std::string_view> names) {
    for (std::string_view n : names)
        if (Is(c, n)) return true;
    return false;
}

void Set_Summary_Columns() {
    // Clears the flags first, so that columns of an earlier table cannot stay on. Then a column is
    // on if at least one layer needs it.
    Soil_Summary_Columns.fill(false);
    for (int L = 1; L <= i_Number_of_Layers; ++L) {
        const std::string_view c = Code_Of(L);
        // Turns column k on when the code of the current layer is in the list and never turns one
        // off, so the layers can be taken in any order.
        auto on = [&](int k, std::initializer_list<std::string_view> names) {
            if (Code_In(c, names)) Soil_Summary_Columns(k) = true;
        };
        // These lists and the ones in Summary_Cells have to name the same codes. A code listed
        // there but not here has its value shown just when another layer happens to turn the
        // column on.
        on(Col_Cohesion, {"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Cem Silt", "SoftClyJ", "HyLiqSnd"});
        on(Col_Phi, {"Sand", "API Sand", "Cem Silt"});
        on(Col_Qu, {"Vuggy LS", "WeakRock", "MassRock"});
        on(Col_RQD, {"WeakRock"});
        // Weak rock is listed because its k rm value shares this column with epsilon-50, as the
        // heading "E50 or krm" says.
        on(Col_E50, {"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Cem Silt", "WeakRock", "HyLiqSnd"});
        on(Col_J, {"SoftClyJ"});
        on(Col_Kpy, {"Sand", "API Sand", "StfClyBW", "StfClyAK", "Cem Silt"});
        on(Col_Erm, {"WeakRock", "MassRock"});
        on(Col_GSI, {"MassRock"});
        // The two test columns take the same codes, since Summary_Cells writes both cells while
        // handling the first of them. Switching on one alone would shift the columns to the right
        // of it.
        on(Col_Test_Type, {"Piedmont", "KS Loess", "HyLiqSnd"});
        on(Col_Test_Value, {"Piedmont", "KS Loess", "HyLiqSnd"});
        on(Col_Es, {"Elast SG"});
        on(Col_Ei, {"MassRock"});
        on(Col_mi, {"MassRock"});
        on(Col_Poisson, {"MassRock"});
    }
}

// Cell texts are ten characters, the width of a printed value, and three blanks follow. A column
// therefore takes 13 positions.
constexpr std::string_view Empty_Cell = "    --    ";
constexpr std::string_view Default_Cell = "  default ";

void Cell_Text(std::string_view t) {
    Write_Text10(t);
    Write_Spaces(3);
}
void Cell_Value(double v) {
    Write_Real_Auto(v, 10);
    Write_Spaces(3);
}
void Cell_Value_Or_Default(double v) {
    // Exactly zero is shown as a default. There is no tolerance here, so 1e-12 is printed as a
    // value although Note_E50 treats it as not given.
    if (v == 0.0) Cell_Text(Default_Cell);
    else Cell_Value(v);
}

void Summary_Heading() {
    Output_Stream& r = Report_Stream;
    const bool us = (iunits == 1);
    struct Heads {
        const char *l1, *l2, *l3us, *l3si;
    };
    // Entry 0 is a filler, so that a column number can be used as index without subtracting one.
    // The last two texts of an entry are the third heading line in US and in metric units.
    static constexpr Heads H[16] = {
        {"", "", "", ""},
        {" Undrained", " Cohesion ", "    psf   ", "    kPa   "},
        {" Angle of ", " Friction ", "    deg.  ", "   deg.   "},
        {" Uniaxial ", "    qu    ", "    psi   ", "    kPa   "},
        {"          ", "   RQD %  ", "          ", "          "},
        {"    E50   ", "    or    ", "    krm   ", "    krm   "},
        {"          ", "     J    ", "  Factor  ", "  Factor  "},
        {"          ", "    kpy   ", "    pci   ", "   kN/m3  "},
        {" Rock Mass", "  Modulus ", "    psi   ", "    kPa   "},
        {" Geologic ", " Strength ", "   Index  ", "   Index  "},
        {"  In-situ ", "   Test   ", "   Type   ", "   Type   "},
        {"  In-situ ", "   Test   ", " Property ", " Property "},
        {"  Elastic ", " Subgrade ", " Mod. pci ", "Mod. kN/m3"},
        {" Int. Rock", "  Modulus ", "    psi   ", "    kPa   "},
        {"Hoek-Brown", " Material ", " Index, mi", " Index, mi"},
        {"          ", " Poisson's", "   Ratio  ", "   Ratio  "},
    };
    Out_End(r);
    Out_End(r);
    char rule[81];
    for (int i = 0; i < 80; ++i) rule[i] = '-';
    rule[80] = 0;
    Out_Line(r, std::string_view(rule, 80));
    Out_T(r, 25);
    Out_A(r, "Summary of Input Soil Properties");
    Out_End(r);
    Out_Line(r, std::string_view(rule, 80));
    Out_End(r);
    // The heading is written row by row across the page: three rows of text, then one of dashes.
    // In each row the fixed columns come first and the columns switched on follow.
    for (int line = 1; line <= 4; ++line) {
        switch (line) {
            case 1: Out_A(r, "Layer         Soil Type          Layer      Effective   "); break;
            case 2: Out_A(r, "Layer           Name             Depth       Unit Wt.   "); break;
            case 3:
                Out_A(r, us ? " Num.     (p-y Curve Type)        ft           pcf      "
                            : " Num.     (p-y Curve Type)         m          kN/m3     ");
                break;
            default: Out_A(r, "-----   -------------------   ----------   ----------   "); break;
        }
        for (int k = 1; k <= 15; ++k) {
            if (!Soil_Summary_Columns(k)) continue;
            const Heads& h = H[k];
            Cell_Text(line == 1 ? h.l1 : line == 2 ? h.l2 : line == 3 ? (us ? h.l3us : h.l3si) : "----------");
        }
        Out_End(r);
    }
}

// The optional cells of layer L's first (top) or second (bottom) line.
void Summary_Cells(int L, bool top) {
    const std::string_view c = Code_Of(L);
    // Layer 2 reads point 3 for its first line and point 4 for its second.
    const int p = top ? 2 * L - 1 : 2 * L;
    for (int k = 1; k <= 15; ++k) {
        // A column that is on gets a cell from layers that do not use it too, filled with dashes;
        // leaving it out would move the later cells to the left.
        if (!Soil_Summary_Columns(k)) continue;
        switch (k) {
            case Col_Cohesion:
                if (Code_In(c, {"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Cem Silt", "SoftClyJ", "HyLiqSnd"}))
                    Cell_Value(ProfCohesion(p));
                else Cell_Text(Empty_Cell);
                break;
            case Col_Phi:
                if (Code_In(c, {"Sand", "API Sand", "Cem Silt"})) Cell_Value(ProfPhi(p));
                else Cell_Text(Empty_Cell);
                break;
            case Col_Qu:
                // Follows the storage used in the layer blocks: the cohesion array for weak rock
                // and vuggy limestone, an array of its own for massive rock.
                if (Code_In(c, {"Vuggy LS", "WeakRock"})) Cell_Value(ProfCohesion(p));
                else if (Is(c, "MassRock")) Cell_Value(ProfQuRock(p));
                else Cell_Text(Empty_Cell);
                break;
            case Col_RQD:
                if (Is(c, "WeakRock")) Cell_Value(ProfRQD(p));
                else Cell_Text(Empty_Cell);
                break;
            case Col_E50:
                if (Code_In(c, {"SoftClay", "StfClyBW", "StfClyAW", "StfClyAK", "Cem Silt", "HyLiqSnd"}))
                    Cell_Value_Or_Default(ProfE50(p));
                else if (Is(c, "WeakRock")) Cell_Value(ProfKrm(p));
                else Cell_Text(Empty_Cell);
                break;
            case Col_J:
                if (Is(c, "SoftClyJ")) Cell_Value(ProfJ(p));
                else Cell_Text(Empty_Cell);
                break;
            case Col_Kpy:
                if (Code_In(c, {"Sand", "API Sand", "StfClyBW", "StfClyAK", "Cem Silt"}))
                    Cell_Value_Or_Default(top ? LayerKTop(L) : LayerKBottom(L));
                else Cell_Text(Empty_Cell);
                break;
            case Col_Erm:
                if (Is(c, "WeakRock")) {
                    // The modulus of weak rock is read from the subgrade arrays, as in its layer
                    // block.
                    Cell_Value_Or_Default(top ? LayerKTop(L) : LayerKBottom(L));
                } else if (Is(c, "MassRock")) {
                    // Both lines look at the top point, because together they form one entry. A
                    // given modulus is printed on the first line with a blank cell below it;
                    // otherwise "Internally" and "Computed" read downwards over the two lines.
                    const double e = ProfErm(2 * L - 1);
                    if (top) {
                        if (e > 0.0) Cell_Value(e);
                        else Cell_Text("Internally");
                    } else {
                        Cell_Text(e > 0.0 ? "          " : " Computed ");
                    }
                } else {
                    Cell_Text(Empty_Cell);
                }
                break;
            case Col_GSI:
                if (Is(c, "MassRock")) Cell_Value(ProfGSI(p));
                else Cell_Text(Empty_Cell);
                break;
            case Col_Test_Type: {
                // The type and the value cells are written together.
                if (Is(c, "Piedmont")) {
                    // The type is read for this very point, so the cell on the second line follows
                    // the type stored for the bottom. The texts are 13 characters, a cell with its
                    // trailing blanks, and are therefore written without Cell_Text.
                    switch (i_Field_Test_Type(p)) {
                        case 1: Out_A(Report_Stream, "    SPT      "); Cell_Value(ProfSPT(p)); break;
                        case 2: Out_A(Report_Stream, "    CPT      "); Cell_Value(ProfQc(p)); break;
                        case 3: Out_A(Report_Stream, "    DMT      "); Cell_Value(ProfEdmt(p)); break;
                        case 4: Out_A(Report_Stream, "    PMT      "); Cell_Value(ProfEpmt(p)); break;
                        default: break;
                    }
                } else if (Is(c, "KS Loess")) {
                    Out_A(Report_Stream, "    CPT      ");
                    Cell_Value(ProfQc(p));
                } else if (Is(c, "HyLiqSnd")) {
                    Out_A(Report_Stream, " (N1)60-cs   ");
                    Cell_Value(ProfSPT(p));
                } else {
                    // Two empty cells, one for the type and one for the value, since the value
                    // column writes nothing itself.
                    Cell_Text(Empty_Cell);
                    Cell_Text(Empty_Cell);
                }
                break;
            }
            case Col_Test_Value: break;  // written with the type
            case Col_Es:
                if (Is(c, "Elast SG")) Cell_Value(ProfEsSubgrade(p));
                else Cell_Text(Empty_Cell);
                break;
            case Col_Ei:
                if (Is(c, "MassRock")) Cell_Value(ProfEi(p));
                else Cell_Text(Empty_Cell);
                break;
            case Col_mi:
                // Reads the constant that Rock_Mass_Lines stored while the layer blocks were
                // printed: entry 1 for the top, entry 2 for the bottom.
                if (Is(c, "MassRock")) Cell_Value(Layer_HB_mi(top ? 1 : 2, L));
                else Cell_Text(Empty_Cell);
                break;
            case Col_Poisson:
                if (Is(c, "MassRock")) Cell_Value(ProfPoisson(p));
                else Cell_Text(Empty_Cell);
                break;
            default: break;
        }
    }
}

void Write_Soil_Summary() {
    // The narrow report has no room for this table. The column flags are then left untouched as
    // well.
    if (b_PrintNarrowReport) return;
    // Must come before the heading and the rows, as both ask the flags which columns to write.
    Set_Summary_Columns();
    // Generic units have no heading texts, so their rows are printed without one.
    if (iunits == 1 || iunits == 2) Summary_Heading();
    for (int L = 1; L <= i_Number_of_Layers; ++L) {
        int k = i_SoilLayer_py_Type(L);
        int w3 = 3;
        Write_Integer_Width(L, w3);
        Write_Spaces(5);
        Write_Soil_Type_Header1(k);
        Write_Spaces(3);
        Cell_Value(XLayerTop(L));
        Cell_Value(ProfGamma(2 * L - 1));
        Summary_Cells(L, true);
        Write_End_Of_Line();
        // Eight blanks stand for the three digits of the layer number and the five blanks after
        // it, which puts the second line under the soil name of the first.
        Write_Spaces(8);
        Write_Soil_Type_Header2(k);
        Write_Spaces(3);
        Cell_Value(XLayerBottom(L));
        Cell_Value(ProfGamma(2 * L));
        Summary_Cells(L, false);
        Write_End_Of_Line();
    }
}

}  // namespace

void Echo_Soil_Layers() {
    const int N = i_Number_of_Layers;
    if (N < 1 || N > Max_Soil_Layers) return;  // the reader and the echo's count check reject such input
    Output_Stream& r = Report_Stream;
    char rule[80];
    for (char& ch : rule) ch = '-';
    const std::string_view rule_text(rule, sizeof rule);

    Out_Line(r, rule_text);
    Out_T(r, 24);
    Out_A(r, "Soil and Rock Layering Information");
    Out_End(r);
    Out_Line(r, rule_text);
    Out_End(r);
    Out_A(r, "The soil profile is modelled using ");
    Out_I(r, N, 0);
    Out_A(r, " layers");
    Out_End(r);
    Out_End(r);

    for (int L = 1; L <= N; ++L) {
        // Sets the top of the next layer before its block is printed in the next pass. The top of
        // the first layer stays as it was read, and the last pass writes entry N + 1, one beyond
        // the layers.
        XLayerTop(L + 1) = XLayerBottom(L);
        Layer_Block(L);
    }

    char buf[80];
    // Positive when the profile reaches below the pile: a bottom at 60 with a pile of 50 prints
    // 10.000. A profile that ends above the tip prints a negative number in the same sentence. The
    // formatted number is right-justified, so its leading blanks are stripped.
    const int n = Format_F(buf, XLayerBottom(N) - PileLength, 15, 3, r.mark);
    std::string_view v(buf, std::size_t(n));
    while (!v.empty() && v.front() == ' ') v.remove_prefix(1);
    Out_A(r, " (Depth of the lowest soil layer extends ");
    Out_A(r, v);
    Out_A(r, " ");
    Out_A(r, Unit_Label_Length_Large.view());
    Out_A(r, " below the pile tip)");
    Out_End(r);
    Out_End(r);

    // One call per group, so a profile with soil and rock can draw two separate warnings.
    Check_Unit_Weights(false);
    Check_Unit_Weights(true);
    // Has to follow the loop over the layers, which set the layer tops and the Hoek-Brown
    // constants that the table prints.
    Write_Soil_Summary();
    Out_End(r);
}

}  // namespace zolva
