// The axial force of a confined section, in full or as the force alone, and
// the sign of its residual from bounds of the force.
#pragma once

namespace zolva {

// The force of a confined section (models 12 and 13) at curvature phi and
// neutral-axis depth c: the slice strains, the slice state and the force
// totals, as the laws' own loops give them; false (nothing done) for bars
// of another law.
bool Compute_Confined_Section_Force(double phi, double c);

// The same force into `force` alone, the slice state and totals left as
// they stood (the stress flag set as by any evaluation).
bool Confined_Section_Force_Only(double phi, double c, double& force);

// The sign of the section's force less the thrust at depth c, where bounds
// of the force without the exact confined law place it beyond `band` of 0:
// 1 or -1; 0 where they do not (or the section has no such bounds). Changes
// no slice state.
int Bounded_Residual_Sign(double c, double thrust, double band = 0.0);

}  // namespace zolva
