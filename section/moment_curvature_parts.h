// The pieces of the moment-curvature analysis of a sliced section that its
// files share: the kind of the current section and the report stream.
#pragma once

#include "common/model/run_state.h"
#include "common/output.h"
#include "section/slice_model.h"

namespace zolva::moment_curvature {

inline Output_Stream& R = Report_Stream;

inline bool US_Section() { return i_Units_Section == i_USCS; }
inline bool Steel_Section() { return i_Section_Material == i_Material_Steel; }
inline void Blank() { Out_End(R); }

}  // namespace zolva::moment_curvature
