// The sub-blocks of the SECTIONS block that describe the material and
// reinforcement of the section being read, Pile_Section(i_Cur_Section).
#pragma once

namespace zolva {

// Sub-blocks of the concrete, reinforced, prestressed and steel sections.
void Read_Concrete_Data();
void Read_Rebar_Data();
void Read_Strand_Data();
void Read_Confinement_Data();
void Read_ElastoPlastic_Option();
void Read_Softening_Option();

// Ultimate stress, modulus, diameter and area of strand i of the current
// section from its strand type and size code (US customary or SI table).
void Set_Strand_Properties(int& strand);

// Largest number of strands of one section (one size code per strand).
inline constexpr int Max_Strands = 150;
// Largest number of points of an input concrete stress-strain curve.
inline constexpr int Max_Concrete_Curve_Points = 100;

}  // namespace zolva
