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

#include <bit>

#include "common/model/run_state.h"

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
// The factors below are the doubles nearest their exact values, written as
// decimals: computing them from the two definitions in double arithmetic
// leaves some of them a bit or two off (each division rounds). Each is
// checked below against its derivation in exact arithmetic.
// Force per length: lb/in to kN/m.
constexpr double KN_M_Per_Lb_In = 0.175126835246476377953;
// Stresses: lb/in^2 to kN/m^2 (kPa), lb/ft^2 to kPa, kip/in^2 to kPa.
constexpr double KPa_Per_Psi = 6.89475729316836133672;
constexpr double KPa_Per_Psf = 0.0478802589803358426161;
constexpr double KPa_Per_Ksi = 6894.75729316836133672;
// Unit weights and subgrade moduli: lb/in^3 to kN/m^3, lb/ft^3 to kN/m^3.
constexpr double KN_M3_Per_Pci = 271.447137526313438454;
constexpr double KN_M3_Per_Pcf = 0.157087463846246202809;

// ---- Compile-time check of the factors -----------------------------------------------------
namespace unit_factor_check {

using Wide = unsigned __int128;

// A positive rational number num / den, kept in lowest terms.
struct Ratio {
    Wide num, den;
};

constexpr Wide Gcd(Wide a, Wide b) {
    while (b != 0) {
        const Wide t = a % b;
        a = b;
        b = t;
    }
    return a;
}
constexpr Ratio Reduced(Wide num, Wide den) {
    const Wide g = Gcd(num, den);
    return {num / g, den / g};
}
constexpr Ratio Times(Ratio a, Ratio b) { return Reduced(a.num * b.num, a.den * b.den); }
constexpr Ratio Over(Ratio a, Ratio b) { return Reduced(a.num * b.den, a.den * b.num); }
constexpr Ratio Whole(Wide n) { return {n, 1}; }

// True when x (positive, normal, below 2^52) is the double nearest r:
// with x = m 2^e (m the 53-bit significand, e < 0), |m - r 2^-e| <= 1/2,
// that is |2 m den - 2 num 2^-e| <= den.
constexpr bool Is_Nearest_Double(double x, Ratio r) {
    const unsigned long long bits = std::bit_cast<unsigned long long>(x);
    const int shift = 1075 - static_cast<int>((bits >> 52) & 0x7FF);  // -e
    if (x <= 0.0 || shift <= 0 || shift > 120) return false;
    const Wide m = (bits & ((1ULL << 52) - 1)) | (1ULL << 52);
    // Both sides must fit in 127 bits.
    if (r.num >= (Wide(1) << (126 - shift)) || r.den >= (Wide(1) << 70)) return false;
    const Wide lhs = 2 * m * r.den, rhs = (2 * r.num) << shift;
    return (lhs > rhs ? lhs - rhs : rhs - lhs) <= r.den;
}

// The two definitions: 1 in = 0.0254 m, 1 lbf = 4.4482216152605 N.
constexpr Ratio Inch = Reduced(254, 10000);
constexpr Ratio Pound = Reduced(44482216152605, 10000000000000000);
constexpr Ratio Psi = Over(Pound, Times(Inch, Inch));
constexpr Ratio Pci = Over(Psi, Inch);

static_assert(Is_Nearest_Double(Meters_Per_Inch, Inch));
static_assert(Is_Nearest_Double(Meters_Per_Foot, Times(Inch, Whole(12))));
static_assert(Is_Nearest_Double(Millimeters_Per_Inch, Times(Inch, Whole(1000))));
static_assert(Is_Nearest_Double(Kilonewtons_Per_Pound, Pound));
static_assert(Is_Nearest_Double(KN_M_Per_Lb_In, Over(Pound, Inch)));
static_assert(Is_Nearest_Double(KPa_Per_Psi, Psi));
static_assert(Is_Nearest_Double(KPa_Per_Psf, Over(Psi, Whole(144))));
static_assert(Is_Nearest_Double(KPa_Per_Ksi, Times(Psi, Whole(1000))));
static_assert(Is_Nearest_Double(KN_M3_Per_Pci, Pci));
static_assert(Is_Nearest_Double(KN_M3_Per_Pcf, Over(Pci, Whole(1728))));

}  // namespace unit_factor_check

// ---- Depth tolerance -----------------------------------------------------------------------
// Two depths closer than this are one depth (a millionth of an inch, in the
// length unit of the run): a node at i times the increment and an interface
// converted from feet differ by rounding only, and must not fall on different
// sides of each other in the two unit systems.
inline double Depth_Tolerance_Of(int units) { return units == i_SI ? 1e-6 * Meters_Per_Inch : 1e-6; }
inline double Depth_Tolerance() { return Depth_Tolerance_Of(iunits); }

}  // namespace zolva
