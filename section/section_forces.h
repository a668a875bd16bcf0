// Axial force and moments of a sliced section, the section moment of a curve
// point and the interpolation of a curve.
#pragma once

#include "section/section_work.h"

namespace zolva {

void Compute_Slice_Strains(double& phi, double& c);

void Compute_Axial_Thrust_Force(double& c);

// The force of the section at depth c where nothing but the force is
// wanted: a confined section's slice state, totals and count of force
// evaluations are left as they stood (the stress flag is set as by any
// evaluation); any other section is evaluated as by Compute_Axial_Thrust_Force.
double Axial_Force_Only(double c);

void Compute_Concrete_Moment();

void Compute_Concrete_Moment_2();

void Compute_Concrete_Core_Moment();

void Compute_Rebar_Moment();

void Compute_Core_Moment();

void Compute_Casing_Moment();

void Compute_HPile_Moment();

void Compute_Steel_Pipe_Moment();

void Compute_Total_Moment(int& t);

void fn_Interp_MC_Curve(int& t, double& x, double& result, const MC_Table& X, const MC_Table& Y, int& n);

}  // namespace zolva
