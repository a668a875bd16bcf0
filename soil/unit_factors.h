// Exact factors from US customary to SI units, from the inch (0.0254 m) and
// the pound-force (4.4482216152605 N). A limit that a soil model states in
// both unit systems takes its SI value from its US customary value through
// these factors, so that one soil falls on the same side of it in both.
#pragma once

namespace zolva {

constexpr double Meters_Per_Inch = 0.0254;
constexpr double Kilonewtons_Per_Pound = 4.4482216152605e-3;
// lb/in^2 to kN/m^2 (kPa).
constexpr double KPa_Per_Psi = Kilonewtons_Per_Pound / (Meters_Per_Inch * Meters_Per_Inch);
// lb/in^3 to kN/m^3.
constexpr double KN_M3_Per_Pci = KPa_Per_Psi / Meters_Per_Inch;

}  // namespace zolva
