#pragma once
// Double-double numbers: the unevaluated sum hi + lo of two doubles with hi = RN(hi + lo), about
// 106 significant bits, for the panels' fast path (solvers/math/filter.h).
//
// Add and Mul are the algorithms AccurateDWPlusDW and DWTimesDW3 (with a fused multiply-add), and
// MulDouble is DWTimesFP3, of Joldes, Muller and Popescu, "Tight and rigorous error bounds for
// basic building blocks of double-word arithmetic", ACM TOMS 44(2), 2017; their bounds were
// checked, and where needed mended, in Coq by Muller and Rideau, ACM TOMS 48(1), 2022. Without
// underflow and overflow the relative error of each is below 4u² (u = 2^-53); the proofs that use
// them (solvers/math/filter.cpp) count 8u² for each, twice the bound. Div and Sqrt only make first
// guesses, which are verified afterwards, so their errors need no bound.

#include <cmath>

namespace tamrix::dd {

struct DD {
  double hi = 0.0;
  double lo = 0.0;
};

// a + b exactly, for any a and b.
inline DD TwoSum(double a, double b) {
  const double s = a + b;
  const double bb = s - a;
  return {s, (a - (s - bb)) + (b - bb)};
}

// a + b exactly, for |a| >= |b| or a = 0.
inline DD FastTwoSum(double a, double b) {
  const double s = a + b;
  return {s, b - (s - a)};
}

// a · b exactly (without underflow).
inline DD TwoProduct(double a, double b) {
  const double p = a * b;
  return {p, std::fma(a, b, -p)};
}

inline DD Neg(const DD& x) {
  return {-x.hi, -x.lo};
}

inline DD Add(const DD& x, const DD& y) {
  const DD s = TwoSum(x.hi, y.hi);
  const DD t = TwoSum(x.lo, y.lo);
  const DD v = FastTwoSum(s.hi, s.lo + t.hi);
  return FastTwoSum(v.hi, t.lo + v.lo);
}

inline DD Mul(const DD& x, const DD& y) {
  const DD c = TwoProduct(x.hi, y.hi);
  const double low = std::fma(x.lo, y.hi, std::fma(x.hi, y.lo, x.lo * y.lo));
  return FastTwoSum(c.hi, c.lo + low);
}

inline DD MulDouble(const DD& x, double y) {
  const DD c = TwoProduct(x.hi, y);
  return FastTwoSum(c.hi, std::fma(x.lo, y, c.lo));
}

// x / y, a first guess: a quotient, and one correction from the remainder.
inline DD Div(const DD& x, const DD& y) {
  const double q = x.hi / y.hi;
  const DD r = Add(x, Neg(MulDouble(y, q)));
  return FastTwoSum(q, r.hi / y.hi);
}

// √x for x > 0, a first guess: the root of the leading part, and one Newton correction.
inline DD Sqrt(const DD& x) {
  const double s = std::sqrt(x.hi);
  const DD r = Add(x, Neg(TwoProduct(s, s)));
  return FastTwoSum(s, r.hi / (2.0 * s));
}

}  // namespace tamrix::dd
