// The pieces of the moment-curvature analysis of a sliced section that its
// files share: the kind of the current section, the report stream, and the
// steps the curve builder takes from the thrust checks, the report tables
// and the elasto-plastic idealisation.
#pragma once

#include "common/model/run_state.h"
#include "common/output.h"
#include "section/slice_model.h"

namespace zolva::moment_curvature {

inline Output_Stream& R = Report_Stream;

inline bool US_Section() { return i_Units_Section == i_USCS; }
inline bool Steel_Section() { return i_Section_Material == i_Material_Steel; }
inline void Blank() { Out_End(R); }

// Checks the thrusts against the axial capacities, writes the thrust table.
void Check_Thrusts();

// Report tables of the curves.
void Write_Concrete_Properties();
void Write_Run_Message_Legend(int p);
void Write_MC_Table_Heading(int p, int q);
void Write_Curve_Rows(int t);
void Write_Capacity_Summary();

// Elasto-plastic idealisation of curve t, with its report block.
void Idealise_Curve(int t);

}  // namespace zolva::moment_curvature
