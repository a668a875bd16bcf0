// Set-up of a sliced section by the section driver, with the bar positions
// of its report block.
#pragma once

namespace zolva {

void Write_Rebar_Positions();

void fn_Min_Bar_Clear_Spacing(double& spacing, int& a, int& b);

// Fills the work record of a sliced section, writes its report block and runs
// the layout, confinement, capacity, strand and rebar-position steps; false
// when the bar layout refused the section (the driver then returns).
bool Set_Up_Sliced_Section(int s);

}  // namespace zolva
