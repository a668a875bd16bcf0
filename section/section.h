// Section bending stiffness: moment-EI-curvature tables of every pile section
// and the bar and strand layouts the section reader uses.
#pragma once

#include "common/model/fixed_array.h"
#include "common/model/section_tables.h"

namespace zolva {

// Builds the tables and capacities of section i_Cur_Section for every thrust.
void Compute_Section_Bending_Stiffness();

using Bar_Positions = FArray<double, 1, Max_Bars>;

void Layout_Bars_In_Circle(Bar_Positions& x, Bar_Positions& y, double& diameter, double& cover,
                           double& bar_diameter, int& n_bundles, int& bars_per_bundle, bool& ok);
void Layout_Bars_In_Rectangle(Bar_Positions& x, Bar_Positions& y, double& width, double& depth,
                              double& cover, double& bar_diameter, int& n_bundles, int& n_along_width,
                              int& n_along_depth, int& bars_per_bundle, bool& ok);
void Autoposition_Strands_Square(Bar_Positions& x, Bar_Positions& y, double& width, double& cover,
                                 double& strand_diameter, int& n_strands, bool& ok);
void Autoposition_Strands_Square_2(Bar_Positions& x, Bar_Positions& y, double& width, double& cover,
                                   double& strand_diameter, int& n_strands, bool& ok);

}  // namespace zolva
