// What the slices of a steel section hold.
#include "section/steel_slices.h"

#include "common/model/run_state.h"

namespace zolva {

double fn_Steel_Slice_Area(const Pile_Section_Record& sec) {
    const int type = sec.i_Section_Type;
    const bool aisc = type == Type_AISC_Strong || type == Type_AISC_Weak;
    if (type == Type_Steel_Pipe || (aisc && sec.i_AISC_Family == AISC_Pipe_Family)) {
        const double d = sec.Sect_Diameter, t = sec.Sect_Casing_Wall_Thickness;
        return rd_Pi / 4.0 * (d * d - (d - 2.0 * t) * (d - 2.0 * t));
    }
    if (type == Type_Steel_H_Strong || type == Type_Steel_H_Weak || aisc) {
        const double b = sec.Sect_Width, d = sec.Sect_Depth;
        const double tf = sec.Sect_Flange_Thickness, tw = sec.Sect_Web_Thickness;
        return 2.0 * b * tf + (d - 2.0 * tf) * tw;
    }
    return 0.0;
}

double fn_Steel_Slice_Compression(const Pile_Section_Record& sec) {
    // The yield stress is stored in psi or kPa; the capacity is taken in ksi or kPa.
    const double k = iunits == i_USCS ? 1000.0 : 1.0;
    return sec.Sect_Steel_Yield_Stress / k * fn_Steel_Slice_Area(sec);
}

}  // namespace zolva
