// What the slices of a steel section (steel pipe, H-pile, AISC shape) hold:
// the plates the section is drawn as, and the axial compression they carry.
#pragma once

#include "common/model/section_tables.h"

namespace zolva {

// The AISC shape family of pipes, sliced as a steel pipe; the other
// families are sliced as H shapes.
inline constexpr int AISC_Pipe_Family = 12;

// The area of the plates the slices of a steel section hold (sq. in or
// sq. m): the ring of a pipe, or the flanges and web of an H shape (the
// fillets of a rolled shape are not drawn). 0 for a section of another type.
double fn_Steel_Slice_Area(const Pile_Section_Record& sec);

// The axial compression the slices of a steel section carry, every slice
// yielded: the yield stress times fn_Steel_Slice_Area, in kips (US
// customary) or kN, taken as the section's axial structural capacity is, so
// that a section whose capacity takes the same area carries that capacity
// to the last bit. An AISC shape's capacity takes the area of the shape's
// table, fillets included, and lies above it. 0 for a section of another type.
double fn_Steel_Slice_Compression(const Pile_Section_Record& sec);

}  // namespace zolva
