// Stress-strain laws of the slices: the concrete parameters of a section and
// the stresses of every material region from the slice strains.
#pragma once

namespace zolva {

void Set_Concrete_Law_Parameters(int& law);

void Compute_Concrete_Slice_Stress();

void Compute_Cover_Concrete_Slice_Stress();

void Compute_Confined_Concrete_Slice_Stress();

// The same for the force of the section: a slice in compression without
// confined concrete gets 0 instead of the law's stress, which
// Complete_Confined_Concrete_Slice_Stress gives it afterwards from the slice
// strains left behind (for the largest confined stress of a point).
void Compute_Confined_Concrete_Force_Stress();

void Complete_Confined_Concrete_Slice_Stress();

void Compute_Core_Concrete_Slice_Stress();

void Compute_Steel_Slice_Stress_By_Type();

// The strain past which a CFCC strand ruptures and carries nothing, in
// tension or compression (with the strand prestrain).
double CFCC_Rupture_Strain();

void Compute_Rebar_Slice_Stress();

void Compute_Casing_Slice_Stress();

void Compute_Core_Steel_Slice_Stress();

void Compute_HPile_Slice_Stress();

}  // namespace zolva
