// Slicing of a section: the geometry primitives and the slice areas of every
// material region.
#pragma once

#include "section/slice_model.h"

namespace zolva {

void Rotate_Section_Polygon(const Section_Polygon& source, Section_Polygon& dest, int& n);

void fn_Polygon_Y_Range(const Section_Polygon& poly, int& n, double& y_low, double& y_high);

// The points must run counter-clockwise for a positive area.
double fn_Polygon_Area_Below_Y(const Section_Polygon& poly, int& n, double& y);

double fn_Polygon_Area_Between_Y(const Section_Polygon& poly, int& n, double& y_low, double& y_high);

double fn_Circle_Segment_Area(double& d, double& h);

// Needs SliceY to be filled, and returns an index counted from the top.
int fn_FindSliceY(double& y);

void Compute_Slice_Centroids();

void Initialize_EI_Vars(double& station, double& angle, bool& station_flag, int& concrete_law, int& core_law);

// Reads the slice boundaries and rotated copies that Initialize_EI_Vars prepares, and is called by
// it.
void Compute_Slice_Areas();

void Compute_Concrete_Slice_Areas();

void Compute_Rebar_Slice_Areas();

void Compute_Casing_Slice_Areas();

// k selects the core, counted from 1.
void Compute_Core_Slice_Areas(int& k);

void Compute_HP_Slice_Areas();

}  // namespace zolva
