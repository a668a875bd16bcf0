// Conversion of the stored input to internal units, once per run: US
// customary input gives depths and lengths in feet, strengths per square foot
// and unit weights per cubic foot; the analyses work in inches and pounds.
// SI input is stored in internal units by the readers themselves.
#include "common/model/measures.h"
#include "common/model/node_arrays.h"
#include "common/model/run_state.h"
#include "common/model/section_tables.h"
#include "common/model/soil_tables.h"

namespace zolva {

void Convert_Input_Units_USCS() {
    if (b_Input_Units_Converted) return;
    if (iunits == i_USCS) {
        constexpr double ft = Inches_Per_Foot;                 // feet to inches
        constexpr double psf = Square_Inches_Per_Square_Foot;  // pounds per square foot to per square inch
        constexpr double pcf = Cubic_Inches_Per_Cubic_Foot;    // pounds per cubic foot to per cubic inch

        PileLength *= ft;
        rd_Ground_Surface_Depth *= ft;
        for (int p = 1; p <= 80; ++p) {
            ProfDepth(p) *= ft;
            ProfGammaDepth(p) *= ft;
            XLayerTop(p) *= ft;
            XLayerBottom(p) *= ft;
            ProfResidual(p) /= psf;
            ProfGamma(p) /= pcf;
            XPYMod(p) *= ft;
            User_PY_Curve_P(0, p) *= ft;   // depth of user p-y curve p
        }
        // Shear strengths; the points of weak-rock and vuggy-limestone layers
        // hold compressive strengths in psi there and keep them as entered.
        for (int p = 1; p <= 80; ++p) {
            const int layer = (p + 1) / 2;
            const bool rock = layer <= i_Number_of_Layers &&
                              (i_SoilLayer_py_Type(layer) == 10 || i_SoilLayer_py_Type(layer) == 11);
            if (!rock) ProfCohesion(p) /= psf;
        }
        // Only the points and sections the input gave: the rest of the
        // capacity-sized tables is never read, and stays untouched.
        for (int j = 0; j <= 100; ++j) {
            int points = i_Num_Soil_Movement_Points(j);
            if (points > Max_Soil_Movement_Points) points = Max_Soil_Movement_Points;
            for (int k = 1; k <= points; ++k) Soil_Movement_Depth(k, j) *= ft;
        }
        for (int i = 1; i <= 40; ++i) Prop_Point_Depth(i) *= ft;
        const int depths = i_Num_PY_Output_Depths < 100 ? i_Num_PY_Output_Depths : 100;
        for (int k = 1; k <= depths; ++k) PYOutputDepthRec(k).Depth *= ft;
        const int sections = i_Number_of_Sections < Max_Sections ? i_Number_of_Sections : Max_Sections;
        for (int s = 1; s <= sections; ++s) {
            Pile_Section(s).Sect_Length *= ft;
            Pile_Section(s).Sect_Top_Depth *= ft;
            Pile_Section(s).Sect_Bottom_Depth *= ft;
        }
        i_Num_Prop_Points = i_Number_of_Sections > 0 ? 2 * i_Number_of_Sections : 0;
    }
    b_Input_Units_Converted = true;
}

void Convert_Input_Units_SI() {
    if (b_Input_Units_Converted) return;
    b_Input_Units_Converted = true;
}

}  // namespace zolva
