// Axial capacities of a section in compression and tension, the strand
// prestrains and the confined concrete.
#pragma once

namespace zolva {

void Calc_Bending_Strains_Due_To_Prestressing();

void Compute_Axial_Structural_Capacity();

void Compute_Tensile_Capacity();

void Write_Strand_Details();

void Compute_Confined_Concrete();

}  // namespace zolva
