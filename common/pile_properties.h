// Pile properties at a distance below the pile head, from the property
// points of the sections, and the assignment of nodes to sections.
#pragma once

namespace zolva {

// Pile width, inertia, area, EI and section depth at distance x below the
// pile head along the pile (rd_Pile_Width_at_X and its siblings).
void Compute_Pile_Props_at_Depth_X(double& x);

// Gives every node 1..n its pile section (i_Section_of_Node and the section's node range).
void Assign_Nodes_To_Sections(int& n);

// Slope and intercept of the line through (x1, y1) and (x2, y2) (slope 0 where y1 = y2).
void Compute_Line_Coefficients(double& x1, double& x2, double& y1, double& y2, double& slope, double& intercept);
// Section k is elastic or elastic-plastic, whose shape may taper between its ends.
bool fn_Is_Tapered_Section(int& k);
// The section at distance x below the pile head: the first whose bottom lies
// at or below x, within Depth_Tolerance, so that a depth on a boundary is in
// the upper section however it rounds (the last section below every section).
int fn_Section_at_Depth_X(double x);

}  // namespace zolva
