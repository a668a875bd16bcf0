// Unit words printed after values and in table headings, set by
// Set_Unit_Labels from the run's unit system (blank-padded, printed trimmed).
#pragma once

#include "common/model/fixed_array.h"

namespace zolva {

inline FString<1> Unit_Label_Slash;             // "/"
inline FString<1> Unit_Label_Dash;              // "-"
inline FString<1> Unit_Label_Square;            // "2"
inline FString<1> Unit_Label_Cube;              // "3"
inline FString<1> Unit_Label_Fourth;            // "4"
inline FString<2> Unit_Label_Power;             // "**"
inline FString<2> Unit_Label_Length_Large;      // "ft" / "m"
inline FString<2> Unit_Label_Length_Small;      // "in" / "mm"
inline FString<3> Unit_Label_Length;            // "in" / "m"
inline FString<3> Unit_Label_Force;             // "lbs" / "kN" (rewritten per section by the section driver)
inline FString<4> Unit_Label_Stress;            // "psi" / "kPa" (rewritten per section by the section driver)
inline FString<4> Unit_Label_Pressure;          // "psf" / "kPa"
inline FString<5> Unit_Label_Force_Per_Length;  // "lb/in" / "kN/m"
inline FString<5> Unit_Label_Unit_Weight;       // "pcf" / "kN/m3"
inline FString<5> Unit_Label_Subgrade_Modulus;  // "pci" / "kN/m3"
inline FString<5> Unit_Label_Moment_Short;      // "in-lb" / "kN-m"
inline FString<8> Unit_Label_Moment;            // "in-lb" / "kN-m" (rewritten per section by the section driver)
inline FString<8> Unit_Label_Section;           // unit word of the section tables, set by the section driver

}  // namespace zolva
