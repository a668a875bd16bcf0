// Bar and strand layouts: positions of the longitudinal bars or strands of a
// section.
#pragma once

#include "common/model/fixed_array.h"
#include "common/model/section_tables.h"

namespace zolva {

using Bar_Positions = FArray<double, 1, Max_Bars>;

// Every argument binds to a non-const reference, so callers need named variables of the exact
// type, and must copy any input they rely on keeping.
void Layout_Bars_In_Circle(Bar_Positions& x, Bar_Positions& y, double& diameter, double& cover,
                           double& bar_diameter, int& n_bundles, int& bars_per_bundle, bool& ok);

// The four counts are adjacent ints, so a swapped pair still compiles; keep the order total,
// width, depth, bundle.
void Layout_Bars_In_Rectangle(Bar_Positions& x, Bar_Positions& y, double& width, double& depth,
                              double& cover, double& bar_diameter, int& n_bundles, int& n_along_width,
                              int& n_along_depth, int& bars_per_bundle, bool& ok);

void Autoposition_Strands_Square(Bar_Positions& x, Bar_Positions& y, double& width, double& cover,
                                 double& strand_diameter, int& n_strands, bool& ok);

// Shares its parameter list with Autoposition_Strands_Square, so the compiler cannot catch a call
// to the wrong one.
void Autoposition_Strands_Square_2(Bar_Positions& x, Bar_Positions& y, double& width, double& cover,
                                   double& strand_diameter, int& n_strands, bool& ok);

}  // namespace zolva
