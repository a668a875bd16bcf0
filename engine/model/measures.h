// The measures that every part of the engine shares: the unit factors and
// the depth tolerance.
//
// The engine's one set of unit factors. Every factor between US customary
// and SI units derives from the two exact definitions, the inch (0.0254 m)
// and the pound-force (4.4482216152605 N); the US customary factors between
// feet and inches are exact by definition. No other file keeps a rounded
// copy of any of them: a value that one model states in both unit systems
// takes its SI value from its US customary value through these factors, so
// that one soil or one section falls on the same side of a limit in both.
#pragma once

#include "engine/model/run_state.h"

namespace zolva {

// ---- US customary --------------------------------------------------------------------------
constexpr double Inches_Per_Foot = 12.0;
constexpr double Square_Inches_Per_Square_Foot = 144.0;
constexpr double Cubic_Inches_Per_Cubic_Foot = 1728.0;
constexpr double Pounds_Per_Kip = 1000.0;

// ---- US customary to SI --------------------------------------------------------------------
// Lengths: in to m, ft to m, in to mm.
constexpr double Meters_Per_Inch = 0.0254;
// 0.3048 m exactly: the double nearest it (12 times the double of 0.0254
// lies one bit below).
constexpr double Meters_Per_Foot = 0.3048;
constexpr double Millimeters_Per_Inch = 25.4;
// Forces: lb to kN.
constexpr double Kilonewtons_Per_Pound = 4.4482216152605e-3;
// Force per length: lb/in to kN/m.
constexpr double KN_M_Per_Lb_In = Kilonewtons_Per_Pound / Meters_Per_Inch;
// Stresses: lb/in^2 to kN/m^2 (kPa), lb/ft^2 to kPa, kip/in^2 to kPa.
constexpr double KPa_Per_Psi = Kilonewtons_Per_Pound / (Meters_Per_Inch * Meters_Per_Inch);
constexpr double KPa_Per_Psf = KPa_Per_Psi / Square_Inches_Per_Square_Foot;
constexpr double KPa_Per_Ksi = KPa_Per_Psi * Pounds_Per_Kip;
// Unit weights and subgrade moduli: lb/in^3 to kN/m^3, lb/ft^3 to kN/m^3.
constexpr double KN_M3_Per_Pci = KPa_Per_Psi / Meters_Per_Inch;
constexpr double KN_M3_Per_Pcf = KN_M3_Per_Pci / Cubic_Inches_Per_Cubic_Foot;

// ---- Depth tolerance -----------------------------------------------------------------------
// Two depths closer than this are one depth (a millionth of an inch, in the
// length unit of the run): a node at i times the increment and an interface
// converted from feet differ by rounding only, and must not fall on different
// sides of each other in the two unit systems.
inline double Depth_Tolerance() { return iunits == i_SI ? 1e-6 * Meters_Per_Inch : 1e-6; }

}  // namespace zolva
