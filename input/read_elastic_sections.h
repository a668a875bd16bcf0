// Section types 11 and 12 of the SECTIONS block: stiffness and capacities
// given directly, for the section being read, Pile_Section(i_Cur_Section).
#pragma once

namespace zolva {

void Read_Elastic_Section();
void Read_Elastic_Plastic_Section();

}  // namespace zolva
