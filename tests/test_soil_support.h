// Test support of the soil routines: a clean soil state, layers and nodes
// filled directly, and the three output streams captured in memory files.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/errors.h"
#include "common/model/case_results.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/model/soil_tables.h"
#include "common/output.h"
#include "common/report_helpers.h"
#include "soil/soil.h"
#include "test_support.h"

namespace zolva::soil_test {

// Soil model indices of Soil_Type_Name.
enum Code { SoftClay = 1, SoftClyJ = 2, StfClyBW = 3, Sand = 6, APISand = 7, WeakRock = 10, VuggyLS = 11,
            MassRock = 13, CemSilt = 15, ElastSG = 16, UserPY = 17, FrzSoil = 18 };

inline void Fill_Soil_Codes() {
    const char* names[20] = {"SoftClay", "SoftClyJ", "StfClyBW", "StfClyAW", "StfClyAK", "Sand",    "API Sand",
                             "Liq Sand", "HyLiqSnd", "WeakRock", "Vuggy LS", "Piedmont", "MassRock", "KS Loess",
                             "Cem Silt", "Elast SG", "User p-y", "Frz Soil", "Undefined", "Undefined"};
    for (int k = 1; k <= 20; ++k) Soil_Type_Name(k) = names[k - 1];
}

// The three streams written to temporary files, read back as text.
struct Captured_Streams {
    std::FILE* files[3] = {nullptr, nullptr, nullptr};
    Captured_Streams() { zolva_test::Open_Stream_Files(files[0], files[1], files[2]); }
    ~Captured_Streams() { zolva_test::Close_Stream_Files(files[0], files[1], files[2]); }
    std::string text(int k) {
        Output_Stream* s[3] = {&Report_Stream, &Plot_Stream, &Message_Stream};
        if (s[k]->open) Out_End(*s[k]);  // an open line is part of the text
        return zolva_test::Read_Temp_File(files[k]);
    }
    std::string report() { return text(0); }
    std::string plot() { return text(1); }
    std::string messages() { return text(2); }
};

using zolva_test::Lines_Of;

// A clean soil state: US customary units, flat ground, vertical pile, no
// multipliers, no soil movement, no layers; a pile of constant width b.
inline void Reset_Soil_State(double b = 12.0, int units = 1) {
    i_Error_Code = 0;
    Clear_Warnings();
    Fill_Soil_Codes();
    iunits = units;
    Set_Unit_Labels(units);
    b_UsePYModifiers = false;
    i_Num_PY_Modifier_Rows = 0;
    b_CyclicLoading = false;
    rd_Number_of_Cycles = 0;
    EffectiveSlope = GroundSlope = PileBatter = 0.0;
    b_UseSoilMovement_One = b_UseSoilMovement_All = false;
    b_UseOpppositeDirectionLoadforBatterandSoilMovement = true;
    b_UseLayeringCorrection = false;
    ExtendPYCurvesMaximumDisp = 0;
    ib_PrintPYCurves = 0;
    rd_J_Default = 0.5;
    b_Below_Rock_Layer.fill(false);
    XLayerTopEq.fill(-10000.0);
    Y_Node.fill(0.0);
    Ysoil_Node.fill(0.0);
    Es_Node.fill(0.0);
    Q_Node.fill(0.0);
    Dist_Load_Node.fill(0.0);
    i_Number_of_Layers = 0;
    i_Num_Soil_Points = i_Num_Unit_Weight_Points = 0;
    i_TopNodeInLayer.fill(0);
    i_BottomNodeInLayer.fill(0);
    for (auto* a : {&ProfDepth, &ProfGammaDepth, &ProfGamma, &ProfCohesion, &ProfPhi, &ProfE50, &ProfJ, &ProfRQD,
                    &ProfKrm, &ProfEsSubgrade, &ProfQuRock, &ProfQc})
        a->fill(0.0);
    User_PY_Num_Points.fill(0);
    i_Num_PY_Output_Depths = 0;
    rd_Ground_Surface_Depth = 0.0;
    i_Num_Prop_Points = 1;
    i_Number_of_Sections = 1;
    Prop_Point_Depth(1) = 0.0;
    Prop_Point_Diameter(1) = b;
    Prop_Point_Inertia(1) = 1.0;
    Prop_Point_Modulus(1) = 1.0;
    Prop_Point_Area(1) = 1.0;
}

// Appends layer L = i_Number_of_Layers + 1 with its two profile points.
inline int Add_Layer(int code, double top, double bottom) {
    const int L = ++i_Number_of_Layers;
    i_SoilLayer_py_Type(L) = code;
    XLayerTop(L) = top;
    XLayerBottom(L) = bottom;
    ProfDepth(2 * L - 1) = ProfGammaDepth(2 * L - 1) = top;
    ProfDepth(2 * L) = ProfGammaDepth(2 * L) = bottom;
    i_Num_Soil_Points = i_Num_Unit_Weight_Points = 2 * L;
    if (L == 1) rd_Ground_Surface_Depth = top;
    return L;
}

// A property given at the top and bottom of layer L.
inline void Set_Prop(Profile_Real& a, int L, double top, double bottom) {
    a(2 * L - 1) = top;
    a(2 * L) = bottom;
}

// Nodes every length/n along a pile of the given length and batter.
inline void Set_Nodes(int n, double length) {
    NumberPileIncrements = n;
    PileLength = length;
    Num_Nodes = n + 1;
    rd_Increment_Length = length / n;
    for (int i = 1; i <= Num_Nodes; ++i) {
        X_Node(i) = (i - 1) * rd_Increment_Length;
        Depth_Node(i) = X_Node(i) * std::cos(PileBatter);
    }
}

// One "Line 8" record: y and p.
struct Plot_Point {
    double y, p;
};

// The "Line 8" records of the plot text, in order.
inline std::vector<Plot_Point> Line8_Points(const std::string& plot) {
    std::vector<Plot_Point> v;
    for (const std::string& line : Lines_Of(plot)) {
        if (line.size() < 126 || line.compare(119, 7, "Line 8(") != 0) continue;
        v.push_back({std::stod(line.substr(0, 15)), std::stod(line.substr(15, 15))});
    }
    return v;
}

// Secant modulus of node i at deflection y (internal units), from the
// compute pass of every layer; the pass must not fail.
inline double Node_Es_At(int i, double y) {
    Y_Node(i) = y;
    Compute_PY_Curves_At_Nodes();
    EXPECT_EQ(i_Error_Code, 0);
    return Es_Node(i);
}

// Runs the print pass (mode `mode`) at the given depths, each times scale (the
// length unit of the run); the streams keep what it writes.
inline void Run_Print_Pass(std::initializer_list<double> depths, double scale, int mode) {
    int n = 0;
    for (double d : depths) PYOutputDepthRec(++n).Depth = d * scale;
    i_Num_PY_Output_Depths = n;
    ib_PrintPYCurves = 1;
    Compute_PY_Curves_At_Output_Depths(mode);
    ib_PrintPYCurves = 0;
}

// The report and plot texts of a print pass and the curves' "Line 8" points.
struct Printed_Curves {
    std::vector<Plot_Point> points;
    std::string report, plot;
};

// Prints the curves at the given depths, each times scale (the length unit of
// the run), in print-pass mode `mode`.
inline Printed_Curves Print_Curves_At(std::initializer_list<double> depths, double scale, int mode) {
    Captured_Streams s;
    Run_Print_Pass(depths, scale, mode);
    Printed_Curves p;
    p.report = s.report();
    p.plot = s.plot();
    p.points = Line8_Points(p.plot);
    return p;
}

// ---- Whole runs through RUR -------------------------------------------------------------

// The text with the first occurrence of `what` replaced by `with`; a text
// without `what` fails the test and comes back unchanged.
inline std::string Replace_Once(std::string text, const std::string& what, const std::string& with) {
    const std::size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

// The pile of the soft clay example in one 70 ft layer of the given soil,
// with its loading line and a tolerance of 1E-7.
inline std::string Soft_Clay_Example_With_Layer(const std::string& loading, const std::string& layers) {
    std::string in = zolva_test::Read_File(std::string(ZOLVA_SOURCE_DIR) + "/examples/pipe_soft_clay_uscs.in");
    in = Replace_Once(in, "ConvergenceTolerance\n0.00001", "ConvergenceTolerance\n1E-7");
    in = Replace_Once(in, "Loading STATIC", loading);
    in = Replace_Once(in, "1 0 70\n50 400 0.02\n50 1000 0.02", layers);
    return in;
}

// The "Line 10" node records of load case n: depth, y, slope, M, V, p, EI.
inline std::vector<std::vector<double>> Case_Node_Records(const std::string& plot, int n) {
    std::vector<std::vector<double>> out;
    int current = 0;
    for (const std::string& line : Lines_Of(plot)) {
        if (line.size() < 127) continue;
        if (line.compare(119, 8, "Line 9a:") == 0) current = std::stoi(line.substr(0, 5));
        else if (line.compare(119, 8, "Line 10(") == 0 && current == n) {
            std::vector<double> r(7);
            for (int k = 0; k < 7; ++k) r[std::size_t(k)] = std::stod(line.substr(std::size_t(15 * k), 15));
            out.push_back(r);
        }
    }
    return out;
}

// The soil reaction at every node of load cases 1 and 2 of the plot lies on
// the curve p(z, y) (z depth, y deflection) within 1E-3 of the largest
// reaction of the case; name heads the failure messages.
inline void Expect_Reactions_On_Curve(const std::string& name, const std::string& plot,
                                      const std::function<double(double, double)>& p) {
    for (int n : {1, 2}) {
        const auto nodes = Case_Node_Records(plot, n);
        ASSERT_EQ(nodes.size(), 101u) << name;
        double pmax = 0.0;
        for (const auto& v : nodes) pmax = std::max(pmax, std::fabs(v[5]));
        ASSERT_GT(pmax, 0.0);
        for (const auto& v : nodes)
            EXPECT_NEAR(std::fabs(v[5]), p(v[0], std::fabs(v[1])), 1e-3 * pmax)
                << name << " case " << n << " depth " << v[0];
    }
}

}  // namespace zolva::soil_test
