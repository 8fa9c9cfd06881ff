#pragma once
// References computed with MPFR at 1024 bits: the exact roots and solutions of the equations whose
// coefficients are the doubles handed to the solvers, so that every error measured is the solver's
// own and none comes from rounding the inputs.

#include <mpfr.h>

#include <array>
#include <vector>

namespace tamrix::bench {

inline constexpr mpfr_prec_t kReferenceBits = 1024;

// An MPFR number at kReferenceBits, rounded to nearest in every operation.
class Mp {
 public:
  Mp() {
    mpfr_init2(v_, kReferenceBits);
    mpfr_set_zero(v_, 1);
  }
  explicit Mp(double x) {
    mpfr_init2(v_, kReferenceBits);
    mpfr_set_d(v_, x, MPFR_RNDN);
  }
  Mp(const Mp& other) {
    mpfr_init2(v_, kReferenceBits);
    mpfr_set(v_, other.v_, MPFR_RNDN);
  }
  Mp& operator=(const Mp& other) {
    mpfr_set(v_, other.v_, MPFR_RNDN);
    return *this;
  }
  ~Mp() { mpfr_clear(v_); }

  mpfr_ptr get() { return v_; }
  mpfr_srcptr get() const { return v_; }
  double ToDouble() const { return mpfr_get_d(v_, MPFR_RNDN); }

 private:
  mpfr_t v_;
};

// The real roots of aX² + bX + c = 0 (a != 0) in ascending order, a double root twice; empty when
// the discriminant b² - 4ac of these coefficients is negative.
std::vector<Mp> QuadraticRealRoots(double a, double b, double c);

// The sign (+1, 0, -1) of Cardano's discriminant q²/4 + p³/27 of X³ + pX + q = 0, exactly.
int CubicDiscriminantSign(double p, double q);

// The root of X³ + pX + q = 0 that Cardano's method aims at: the one real root when the
// discriminant q²/4 + p³/27 is positive, the simple root when it is zero (2·∛(-q/2)), and the
// largest of the three real roots when it is negative.
Mp CubicTargetRoot(double p, double q);

// The condition number of a root x of the polynomial with the given coefficients (lowest power
// first): (sum |c_k x^k|) / |x p'(x)|, the factor by which a relative perturbation of the
// coefficients moves the root. Infinite at a multiple root.
double RootCondition(const std::vector<double>& coefficients, const Mp& x);

// A system of n = 2 or 3 equations A·x = rhs.
struct LinearSystem {
  int n = 3;
  std::array<std::array<double, 3>, 3> a{};
  std::array<double, 3> rhs{};
};

// The exact solution (each unknown rounded once, at kReferenceBits), or empty for a singular
// matrix.
std::vector<Mp> LinearSystemSolution(const LinearSystem& system);

// The condition number ||A||∞·||A⁻¹||∞ of the matrix; infinite when it is singular.
double ConditionNumber(const LinearSystem& system);

// |computed - reference| in units in the last place of the reference (the spacing of the doubles
// in its binade, never below the smallest subnormal). Infinite when computed is not finite.
double UlpError(double computed, const Mp& reference);
// The same error in units in the last place of `scale` (for the normwise error of a solution, the
// unknown of largest magnitude).
double UlpError(double computed, const Mp& reference, const Mp& scale);

}  // namespace tamrix::bench
