// Echo sections whose report text is not written yet. Each keeps its place in
// the order of the input echo and does now only what the analysis needs of it.

#include "engine/model/section_tables.h"
#include "engine/model/soil_tables.h"
#include "report/report.h"

namespace zolva {

// Sections of the pile: completes the input curves of moment-curvature
// sections. i_Cur_Section is the loop index and is left one past the last.
void Echo_Pile_Sections() {
    for (i_Cur_Section = 1; i_Cur_Section <= i_Number_of_Sections; ++i_Cur_Section) {
        if (Pile_Section(i_Cur_Section).i_Section_Type == 13) Echo_Input_MEI_Curves();
    }
}

// Soil layers: the layers are contiguous, each one's top is the bottom of the
// layer above. The layer count has been checked against its table.
void Echo_Soil_Layers() {
    for (int L = 1; L <= i_Number_of_Layers; ++L) XLayerTop(L + 1) = XLayerBottom(L);
}

void Echo_Problem_Title() {}
void Echo_Stiffness_Control() {}
void Echo_Pushover_Control() {}
void Echo_Buckling_Control() {}
void Echo_Slope_Batter() {}
void Echo_PY_Modifiers() {}
void Echo_Soil_Movements() {}
void Echo_Cyclic_Loading() {}
void Echo_LRFD_Loadings() {}
void Echo_Tip_Shear_Curve() {}
void Echo_Tip_Moment_Curve() {}
void Echo_Side_Resistance() {}

}  // namespace zolva
