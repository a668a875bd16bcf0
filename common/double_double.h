// The wide arithmetic of a solve whose pile double precision cannot hold: a
// number held as the unevaluated sum of two doubles, hi + lo with |lo| at
// most half a unit of the last bit of hi, which carries some 106 bits. Its
// operations are made of double operations alone (the error of a sum and of
// a product taken exactly by the splitting of the operands), so it needs no
// wider hardware type and gives the same results on every target whose
// double is the IEEE binary64 type with rounding to nearest.
#pragma once

#include <cfloat>

namespace zolva {

static_assert(DBL_MANT_DIG == 53 && FLT_RADIX == 2, "the wide arithmetic is built of IEEE binary64 doubles");
#if defined(__FLT_EVAL_METHOD__)
static_assert(__FLT_EVAL_METHOD__ == 0, "the wide arithmetic needs double operations rounded to double");
#endif

class Double_Double {
public:
    constexpr Double_Double() = default;
    constexpr Double_Double(double v) : hi_(v) {}  // NOLINT: a double is a wide number
    constexpr explicit operator double() const { return hi_ + lo_; }
    constexpr double high() const { return hi_; }
    constexpr double low() const { return lo_; }

    // A sum whose error is some 2^-104 of the larger operand: where the
    // operands cancel, the digits the wide arithmetic is for (the part of a
    // recursion coefficient that the springs make) are those below the
    // operands' own, which it keeps.
    friend Double_Double operator+(Double_Double a, Double_Double b) {
        double e = 0.0;
        const double s = two_sum(a.hi_, b.hi_, e);
        return normalized(s, e + (a.lo_ + b.lo_));
    }
    friend Double_Double operator-(Double_Double a) { return {-a.hi_, -a.lo_}; }
    friend Double_Double operator-(Double_Double a, Double_Double b) { return a + (-b); }
    friend Double_Double operator*(Double_Double a, Double_Double b) {
        double e = 0.0;
        const double p = two_product(a.hi_, b.hi_, e);
        e += a.hi_ * b.lo_ + a.lo_ * b.hi_;
        return normalized(p, e);
    }
    friend Double_Double operator/(Double_Double a, Double_Double b) {
        // The quotient of the leading parts, and that of the remainder it
        // leaves.
        const double q1 = a.hi_ / b.hi_;
        const Double_Double r = a - b * Double_Double(q1);
        return normalized(q1, r.hi_ / b.hi_);
    }
    // The same where one operand is a double, with the work its zero low
    // part saves.
    friend Double_Double operator+(Double_Double a, double b) {
        double e = 0.0;
        const double s = two_sum(a.hi_, b, e);
        return normalized(s, e + a.lo_);
    }
    friend Double_Double operator+(double a, Double_Double b) { return b + a; }
    friend Double_Double operator-(Double_Double a, double b) { return a + (-b); }
    friend Double_Double operator-(double a, Double_Double b) { return (-b) + a; }
    friend Double_Double operator*(Double_Double a, double b) {
        double e = 0.0;
        const double p = two_product(a.hi_, b, e);
        return normalized(p, e + a.lo_ * b);
    }
    friend Double_Double operator*(double a, Double_Double b) { return b * a; }
    friend Double_Double operator/(Double_Double a, double b) {
        const double q1 = a.hi_ / b;
        double e = 0.0;
        const double p = two_product(q1, b, e);
        const double r = ((a.hi_ - p) - e) + a.lo_;
        return normalized(q1, r / b);
    }
    friend Double_Double operator/(double a, Double_Double b) { return Double_Double(a) / b; }

    Double_Double& operator+=(Double_Double b) { return *this = *this + b; }
    Double_Double& operator-=(Double_Double b) { return *this = *this - b; }
    Double_Double& operator*=(Double_Double b) { return *this = *this * b; }
    Double_Double& operator/=(Double_Double b) { return *this = *this / b; }

    friend bool operator==(Double_Double a, Double_Double b) { return a.hi_ == b.hi_ && a.lo_ == b.lo_; }
    friend bool operator!=(Double_Double a, Double_Double b) { return !(a == b); }
    friend bool operator<(Double_Double a, Double_Double b) { return a.hi_ < b.hi_ || (a.hi_ == b.hi_ && a.lo_ < b.lo_); }
    friend bool operator>(Double_Double a, Double_Double b) { return b < a; }
    friend bool operator<=(Double_Double a, Double_Double b) { return a.hi_ < b.hi_ || (a.hi_ == b.hi_ && a.lo_ <= b.lo_); }
    friend bool operator>=(Double_Double a, Double_Double b) { return b <= a; }

private:
    constexpr Double_Double(double hi, double lo) : hi_(hi), lo_(lo) {}

    // s + e = a + b exactly.
    static double two_sum(double a, double b, double& e) {
        const double s = a + b;
        const double v = s - a;
        e = (a - (s - v)) + (b - v);
        return s;
    }
    // The same where |a| >= |b|.
    static double quick_two_sum(double a, double b, double& e) {
        const double s = a + b;
        e = b - (s - a);
        return s;
    }
    // The parts of a double of 26 and 27 bits whose sum it is.
    static void split(double a, double& high, double& low) {
        constexpr double splitter = 134217729.0;  // 2^27 + 1
        const double t = splitter * a;
        high = t - (t - a);
        low = a - high;
    }
    // p + e = a b exactly (where no part overflows or underflows).
    static double two_product(double a, double b, double& e) {
        const double p = a * b;
        double ah = 0.0, al = 0.0, bh = 0.0, bl = 0.0;
        split(a, ah, al);
        split(b, bh, bl);
        e = ((ah * bh - p) + ah * bl + al * bh) + al * bl;
        return p;
    }
    // hi + e as a wide number (a value that is not finite is not a number
    // in its sum, which the solve's check of finite results finds).
    static Double_Double normalized(double hi, double e) {
        double lo = 0.0;
        const double s = quick_two_sum(hi, e, lo);
        return {s, lo};
    }

    double hi_ = 0.0, lo_ = 0.0;
};

}  // namespace zolva
