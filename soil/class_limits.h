// The one comparison of a soil property with a class limit or a warning bound
// of a soil model. A value within a relative 1e-9 of the limit lies on it,
// as it does in exact arithmetic, whichever side the last bit of a unit
// conversion or an interpolation or the last digit of a written value left
// it on: a value written to 10 significant digits lies within 5e-10 of what
// it stands for, so a US customary input and its SI twin, converted at full
// precision or written to 10 digits or more (as a spreadsheet writes it),
// take one class and record the same warnings. Values meant as different
// soils lie much further apart. A value that is not a number lies on no side
// of any limit.
#pragma once

#include <cmath>

namespace zolva {

constexpr double Limit_Relative_Tolerance = 1e-9;

enum class Limit_Side { Below, At, Above, Unordered };

inline Limit_Side Side_Of_Limit(double v, double limit) {
    if (std::isnan(v) || std::isnan(limit)) return Limit_Side::Unordered;
    const double band = Limit_Relative_Tolerance * std::fabs(limit);
    if (v < limit - band) return Limit_Side::Below;
    if (v > limit + band) return Limit_Side::Above;
    return Limit_Side::At;
}

// v < limit, v > limit, v <= limit and v >= limit, with a value on the limit
// decided as exact arithmetic decides it.
inline bool Below_Limit(double v, double limit) { return Side_Of_Limit(v, limit) == Limit_Side::Below; }
inline bool Above_Limit(double v, double limit) { return Side_Of_Limit(v, limit) == Limit_Side::Above; }
inline bool At_Or_Below_Limit(double v, double limit) {
    const Limit_Side s = Side_Of_Limit(v, limit);
    return s == Limit_Side::Below || s == Limit_Side::At;
}
inline bool At_Or_Above_Limit(double v, double limit) {
    const Limit_Side s = Side_Of_Limit(v, limit);
    return s == Limit_Side::Above || s == Limit_Side::At;
}

}  // namespace zolva
