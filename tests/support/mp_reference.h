#pragma once
// The multiple-precision reference of the tests and the benchmarks: MPFR numbers at 1024 bits,
// enough that the discriminants and determinants of double coefficients come out exact, and the
// roots and solutions worked out from them independently of the program's solvers.

#include <gmpxx.h>
#include <mpfr.h>

#include <array>
#include <vector>

namespace tamrix::testing {

inline constexpr mpfr_prec_t kReferenceBits = 1024;

// An MPFR number at kReferenceBits, rounded to nearest in every operation.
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
  friend Big Abs(const Big& p) { return Apply(mpfr_abs, p); }
  friend Big Sqrt(const Big& p) { return Apply(mpfr_sqrt, p); }
  friend Big Cbrt(const Big& p) { return Apply(mpfr_cbrt, p); }

 private:
  template <typename Op>
  static Big Apply(Op op, const Big& p) {
    Big r;
    op(r.v_, p.v_, MPFR_RNDN);
    return r;
  }
  template <typename Op>
  static Big Apply(Op op, const Big& p, const Big& q) {
    Big r;
    op(r.v_, p.v_, q.v_, MPFR_RNDN);
    return r;
  }
  mpfr_t v_;
};

// A rational rounded to kReferenceBits.
Big BigOf(const mpq_class& value);

// The real roots of aX² + bX + c = 0 (a != 0) in ascending order, a double root twice; empty when
// the discriminant b² - 4ac is negative.
std::vector<Big> QuadraticRealRoots(const mpq_class& a, const mpq_class& b, const mpq_class& c);

// The sign (+1, 0, -1) of Cardano's discriminant q²/4 + p³/27 of X³ + pX + q = 0, exactly.
int CubicDiscriminantSign(const mpq_class& p, const mpq_class& q);

// The root of X³ + pX + q = 0 that the cubic panel shows: the one real root when the discriminant
// q²/4 + p³/27 is positive, the simple root 3q/p when it is zero (0 for p = q = 0), and the largest
// of the three real roots when it is negative.
Big CubicTargetRoot(const mpq_class& p, const mpq_class& q);

// The condition number of a root x of the polynomial with the given coefficients (lowest power
// first): (sum |c_k x^k|) / |x p'(x)|, the factor by which a relative perturbation of the
// coefficients moves the root. Infinite at a multiple root.
double RootCondition(const std::vector<double>& coefficients, const Big& x);

// A system of n = 2 or 3 equations A·x = rhs.
struct LinearSystem {
  int n = 3;
  std::array<std::array<double, 3>, 3> a{};
  std::array<double, 3> rhs{};
};

// The exact solution (each unknown rounded once, at kReferenceBits), or empty for a singular
// matrix.
std::vector<Big> LinearSystemSolution(const LinearSystem& system);

// The condition number ||A||∞·||A⁻¹||∞ of the matrix; infinite when it is singular.
double ConditionNumber(const LinearSystem& system);

// |computed - reference| in units in the last place of the reference (the spacing of the doubles
// in its binade, never below the smallest subnormal). Infinite when computed is not finite.
double UlpError(double computed, const Big& reference);
// The same error in units in the last place of `scale` (for the normwise error of a solution, the
// unknown of largest magnitude).
double UlpError(double computed, const Big& reference, const Big& scale);

}  // namespace tamrix::testing
