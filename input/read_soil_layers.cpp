// The SOIL LAYERS block: the layers with their soil codes and depths, and the
// property lines of each layer's p-y model at its top and bottom points.
#include <cmath>
#include <string_view>

#include "common/errors.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/soil_tables.h"
#include "common/output.h"
#include "input/block_readers.h"
#include "input/line_reader.h"

namespace zolva {

namespace {

// Soil model indices (the position of the soil code in Soil_Type_Name).
enum Soil_Model {
    Soft_Clay = 1, Soft_Clay_J, Stiff_Clay_BW, Stiff_Clay_AW, Stiff_Clay_AK, Sand_Reese, API_Sand, Liquefied_Sand,
    Hybrid_Liquefied_Sand, Weak_Rock, Vuggy_Limestone, Piedmont, Massive_Rock, Loess, Cemented_Silt,
    Elastic_Subgrade, User_PY, Frozen_Soil
};

// One property line of layer L's model for profile point p (2L-1 top, 2L bottom).
bool read_property_line(int model, int L, int p) {
    const bool top = (p == 2 * L - 1);
    double& k = top ? LayerKTop(L) : LayerKBottom(L);
    switch (model) {
        case Soft_Clay:
        case Stiff_Clay_AW:
            return Read_Values({As_Real(ProfGamma(p)), As_Real(ProfCohesion(p)), As_Real(ProfE50(p))});
        case Soft_Clay_J:
            return Read_Values({As_Real(ProfGamma(p)), As_Real(ProfCohesion(p)), As_Real(ProfE50(p)), As_Real(ProfJ(p))});
        case Stiff_Clay_BW:
        case Stiff_Clay_AK:
            return Read_Values({As_Real(ProfGamma(p)), As_Real(ProfCohesion(p)), As_Real(ProfE50(p)), As_Real(k)});
        case Sand_Reese:
        case API_Sand:
            return Read_Values({As_Real(ProfGamma(p)), As_Real(ProfPhi(p)), As_Real(k)});
        case Liquefied_Sand:
            return Read_Values({As_Real(ProfGamma(p))});
        case Hybrid_Liquefied_Sand:
            return Read_Values({As_Real(ProfGamma(p)), As_Real(ProfSPT(p)), As_Real(ProfResidual(p)), As_Real(ProfE50(p))});
        case Weak_Rock:
            return Read_Values({As_Real(ProfGamma(p)), As_Real(ProfCohesion(p)), As_Real(k), As_Real(ProfRQD(p)),
                                As_Real(ProfKrm(p))});
        case Vuggy_Limestone:
            return Read_Values({As_Real(ProfGamma(p)), As_Real(ProfCohesion(p))});
        case Piedmont:
            return Read_Values({As_Real(ProfGamma(p)), As_Int(i_Field_Test_Type(p)), As_Real(ProfSPT(p)),
                                As_Real(ProfQc(p)), As_Real(ProfEdmt(p)), As_Real(ProfEpmt(p))});
        case Massive_Rock:
            return Read_Values({As_Real(ProfGamma(p)), As_Real(ProfQuRock(p)), As_Int(i_HB_Rock_Type(p)),
                                As_Real(ProfPoisson(p)), As_Real(ProfGSI(p)), As_Real(ProfEi(p)), As_Real(ProfErm(p))});
        case Loess:
            return Read_Values({As_Real(ProfGamma(p)), As_Real(ProfQc(p))});
        case Cemented_Silt:
            return Read_Values({As_Real(ProfGamma(p)), As_Real(ProfCohesion(p)), As_Real(ProfPhi(p)),
                                As_Real(ProfE50(p)), As_Real(k)});
        case Elastic_Subgrade:
            return Read_Values({As_Real(ProfGamma(p)), As_Real(ProfEsSubgrade(p))});
        case User_PY: {
            // The curve's depth is kept with it in row 0, before its points are read.
            User_PY_Curve_P(0, p) = top ? XLayerTop(L) : XLayerBottom(L);
            User_PY_Curve_Y(0, p) = 0.0;
            int m = 0;
            if (!Read_Values({As_Real(ProfGamma(p)), As_Int(m)})) return false;
            if (m > Max_User_PY_Points) {
                Input_Message_Line what;
                Message_Add(what, "number of points of the user-input p-y curve at the ");
                Message_Add(what, top ? "top" : "bottom");
                Message_Add(what, " of soil layer ");
                Message_Add_Int(what, L);
                Stop_Count_Error(Message_View(what), m, Max_User_PY_Points);
                return false;
            }
            User_PY_Num_Points(p) = m;
            for (int i = 1; i <= m; ++i)
                if (!Read_Values({As_Real(User_PY_Curve_Y(i, p)), As_Real(User_PY_Curve_P(i, p))})) return false;
            return true;
        }
        default:
            return true;
    }
}

void stop_soil_code(int L, int code) {
    Input_Message_Line m;
    Message_Add(m, "Problem:  The soil model code of soil layer ");
    Message_Add_Int(m, L);
    Message_Add(m, " is ");
    Message_Add_Int(m, code);
    Message_Add(m, ", which is not one of the codes 1 to 18.");
    Stop_Numbered_Input_Error(38, {Message_View(m)},
                              "Solution: Enter a soil model code from 1 to 18 on the first line of the layer (for example "
                              "1 soft clay, 7 API sand, 16 elastic subgrade).");
}

void stop_rock_type(int L, int code) {
    Input_Message_Line m;
    Message_Add(m, "Problem:  The rock type code of massive rock soil layer ");
    Message_Add_Int(m, L);
    Message_Add(m, " is ");
    Message_Add_Int(m, code);
    Message_Add(m, ", which is not one of the codes 1 to 71.");
    Stop_Numbered_Input_Error(32, {Message_View(m),
                                   "          (The rock type gives the Hoek-Brown material constant mi of the layer.)"},
                              "Solution: Enter a rock type code from 1 to 71 on the layer's first property line (1 to 42 "
                              "a named rock type, 43 to 71 a user-defined mi of 4 to 32).");
}

void stop_layer_depths(int L, double top, double bottom) {
    Input_Message_Line m;
    Message_Add(m, "Problem:  The bottom of soil layer ");
    Message_Add_Int(m, L);
    Message_Add(m, " at depth ");
    Message_Add_Real(m, bottom, 4);
    Message_Add(m, " is not below the top of the layer at depth ");
    Message_Add_Real(m, top, 4);
    Message_Add(m, ".");
    Stop_Numbered_Input_Error(46, {Message_View(m), "          (The top of a layer is the bottom of the layer above it.)"},
                              "Solution: Enter the layers from the top down, each with its bottom deeper than its top.");
}

// The friction angle entered at the top or bottom of a Reese sand, API sand
// or cemented silt layer must leave the wedge and earth-pressure factors of
// its curves finite: below 90 degrees (tan of 45 + phi/2 grows without bound
// at 90 and changes sign past it). No layer may end below 0, and an API sand
// layer may start at 0 (a curve of no resistance at its first point) but not
// below. The top of a Reese sand or cemented silt layer at 0 or less, and an
// angle of exactly 0 at a bottom, are the zero-angle errors of the curves and
// of the layering correction. Every entered angle counts, whether or not the
// pile reaches its depth, since the curves of the layer interpolate between
// the two; an interpolated angle between two usable ones is usable.
bool friction_angle_usable(int model, int L, bool top) {
    const double phi = ProfPhi(top ? 2 * L - 1 : 2 * L);
    const bool below_zero = phi < 0.0 && (!top || model == API_Sand);
    if (phi < 90.0 && !below_zero) return true;
    const std::string_view criteria = model == Sand_Reese ? "Reese sand criteria"
                                      : model == API_Sand ? "API sand criteria"
                                                          : "cemented c-phi soil criteria";
    // Enough decimals that an angle just past a limit does not print as the limit.
    const double limit = below_zero ? 0.0 : 90.0;
    int d = 2;
    while (d < 8 && phi != limit && std::fabs(phi - limit) < 0.5 * std::pow(10.0, -d)) ++d;
    Input_Message_Line m;
    Message_Add(m, "Problem:  The friction angle entered at the ");
    Message_Add(m, top ? "top" : "bottom");
    Message_Add(m, " of soil layer ");
    Message_Add_Int(m, L);
    Message_Add(m, " (");
    Message_Add(m, criteria);
    Message_Add(m, ") is ");
    Message_Add_Real(m, phi, d);
    Message_Add(m, " degrees.");
    Input_Message_Line why;
    if (below_zero) {
        Message_Add(why, "          The curve at the ");
        Message_Add(why, top ? "top" : "bottom");
        Message_Add(why, model == Sand_Reese ? " of a Reese sand layer"
                         : model == API_Sand ? " of an API sand layer"
                                             : " of a cemented silt layer");
        Message_Add(why, " needs an angle of 0 or more.");
    } else {
        Message_Add(why, "          The wedge and earth-pressure factors of its p-y curves need an angle below 90 degrees.");
    }
    Stop_Numbered_Input_Error(33, {Message_View(m), Message_View(why)},
                              "Solution: Enter friction angles above 0 and below 90 degrees for this layer.");
    return false;
}

}  // namespace

void Read_Soil_Layers() {
    Out_Line(Message_Stream, "Reading soil layering data");
    int n = 0;
    if (!Read_Count(n, "number of soil layers", Max_Soil_Layers)) return;
    i_Number_of_Layers = n;
    int points = 0;
    for (int L = 1; L <= n; ++L) {
        int model = 0;
        double top = 0, bottom = 0;
        if (!Read_Values({As_Int(model), As_Real(top), As_Real(bottom)})) return;
        if (model < 1 || model > 18) {
            stop_soil_code(L, model);
            return;
        }
        // The layers are stacked (each top is the bottom of the layer above),
        // and a layer's thickness divides in the soil models.
        const double effective_top = (L > 1 && XLayerBottom(L - 1) > top) ? XLayerBottom(L - 1) : top;
        i_SoilLayer_py_Type(L) = model;
        XLayerTop(L) = top;
        XLayerBottom(L) = bottom;
        if (!(bottom > effective_top)) {
            stop_layer_depths(L, effective_top, bottom);
            return;
        }
        if (model == Frozen_Soil) {
            // Frozen soil reads no line; its unit weight counts as 0 in the
            // average unit weight of the layers below, not a stale value.
            ProfGamma(2 * L - 1) = 0.0;
            ProfGamma(2 * L) = 0.0;
        } else {
            if (!read_property_line(model, L, 2 * L - 1)) return;
            if (!read_property_line(model, L, 2 * L)) return;
            if (model == Massive_Rock) {
                // The layer's rock type and GSI are those of its top line; a
                // code outside the table would leave mi unset.
                const int rock_type = i_HB_Rock_Type(2 * L - 1);
                if (rock_type < 1 || rock_type > 71) {
                    stop_rock_type(L, rock_type);
                    return;
                }
                i_HB_Rock_Type(2 * L) = rock_type;
                ProfGSI(2 * L) = ProfGSI(2 * L - 1);
            }
            if (model == Sand_Reese || model == API_Sand || model == Cemented_Silt) {
                if (!friction_angle_usable(model, L, true) || !friction_angle_usable(model, L, false)) return;
            }
        }
        points += 2;
        ProfDepth(points - 1) = ProfGammaDepth(points - 1) = XLayerTop(L);
        ProfDepth(points) = ProfGammaDepth(points) = XLayerBottom(L);
    }
    i_Num_Soil_Points = points;
    i_Num_Unit_Weight_Points = points;
    i_Number_of_Layers = points / 2;
    rd_Ground_Surface_Depth = XLayerTop(1);
}

}  // namespace zolva
