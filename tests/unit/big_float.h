#pragma once
// Reference values for the accuracy tests: MPFR numbers with enough bits that the discriminants
// and determinants of double coefficients come out exact.

#include <mpfr.h>

#include <cmath>

namespace tamrix::testing {

inline constexpr mpfr_prec_t kReferenceBits = 640;

class Big {
 public:
  Big(double value = 0.0) {  // NOLINT(google-explicit-constructor): doubles mix into formulas
    mpfr_init2(v_, kReferenceBits);
    mpfr_set_d(v_, value, MPFR_RNDN);
  }
  Big(const Big& other) : Big() { mpfr_set(v_, other.v_, MPFR_RNDN); }
  Big& operator=(const Big& other) {
    mpfr_set(v_, other.v_, MPFR_RNDN);
    return *this;
  }
  ~Big() { mpfr_clear(v_); }

  mpfr_ptr get() { return v_; }
  mpfr_srcptr get() const { return v_; }
  double ToDouble() const { return mpfr_get_d(v_, MPFR_RNDN); }

  friend Big operator+(const Big& p, const Big& q) { return Apply(mpfr_add, p, q); }
  friend Big operator-(const Big& p, const Big& q) { return Apply(mpfr_sub, p, q); }
  friend Big operator*(const Big& p, const Big& q) { return Apply(mpfr_mul, p, q); }
  friend Big operator/(const Big& p, const Big& q) { return Apply(mpfr_div, p, q); }
  friend Big Abs(const Big& p) {
    Big r;
    mpfr_abs(r.v_, p.v_, MPFR_RNDN);
    return r;
  }

 private:
  template <typename Op>
  static Big Apply(Op op, const Big& p, const Big& q) {
    Big r;
    op(r.v_, p.v_, q.v_, MPFR_RNDN);
    return r;
  }
  mpfr_t v_;
};

// The distance from x to the true value, in units of the last place of the true value as a
// double (an exact zero must be met exactly).
inline double UlpsFrom(double x, const Big& truth) {
  if (mpfr_zero_p(truth.get())) return x == 0.0 ? 0.0 : INFINITY;
  Big error = Abs(Big(x) - truth);
  // truth = m·2^e with 0.5 <= |m| < 1, so one unit in its last place as a double is 2^(e−53).
  mpfr_mul_2si(error.get(), error.get(), 53 - mpfr_get_exp(truth.get()), MPFR_RNDN);
  return error.ToDouble();
}

}  // namespace tamrix::testing
