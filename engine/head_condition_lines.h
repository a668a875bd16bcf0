// Report lines of a pile-head condition, shared by the special analyses that
// echo the pile-head loading they hold (buckling, deflection against length).
#pragma once

#include <string_view>

namespace zolva {

// Label, the value in Fw.d, a blank and the unit.
void Write_Head_Value_Line(std::string_view label, double v, int w, int d, std::string_view unit);
// "Moment     = " with the moment in F15.0 and its unit (length-force).
void Write_Head_Moment_Line(double M);
// "Slope      = " with the slope in F15.5.
void Write_Head_Slope_Line(double S);
// "Rot. Rest. = " with the rotational restraint in E15.7 and its unit per radian.
void Write_Head_Restraint_Line(double K);

}  // namespace zolva
