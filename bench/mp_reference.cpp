#include "bench/mp_reference.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tamrix::bench {
namespace {

constexpr mpfr_rnd_t kNear = MPFR_RNDN;

Mp Product(const Mp& x, const Mp& y) {
  Mp r;
  mpfr_mul(r.get(), x.get(), y.get(), kNear);
  return r;
}

Mp Difference(const Mp& x, const Mp& y) {
  Mp r;
  mpfr_sub(r.get(), x.get(), y.get(), kNear);
  return r;
}

// x·w - y·z, exact at kReferenceBits for double entries (each product needs 106 bits).
Mp Cross(double x, double w, double y, double z) {
  return Difference(Product(Mp(x), Mp(w)), Product(Mp(y), Mp(z)));
}

using Matrix = std::array<std::array<double, 3>, 3>;

// The determinant of the leading n×n block, with the column `replaced` (if any) taken from rhs;
// exact at kReferenceBits, since every term is a product of at most three doubles.
Mp Determinant(const LinearSystem& s, int replaced = -1) {
  Matrix m = s.a;
  if (replaced >= 0) {
    for (int i = 0; i < s.n; ++i) m[i][replaced] = s.rhs[i];
  }
  if (s.n == 2) return Cross(m[0][0], m[1][1], m[0][1], m[1][0]);
  Mp det;
  for (int j = 0; j < 3; ++j) {
    const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
    const Mp minor = Cross(m[1][j1], m[2][j2], m[1][j2], m[2][j1]);
    const Mp term = Product(Mp(m[0][j]), minor);
    mpfr_add(det.get(), det.get(), term.get(), kNear);
  }
  return det;
}

// The cofactor of entry (i, j) of the leading n×n block.
Mp Cofactor(const LinearSystem& s, int i, int j) {
  if (s.n == 2) {
    Mp c(s.a[1 - i][1 - j]);
    if ((i + j) % 2 != 0) mpfr_neg(c.get(), c.get(), kNear);
    return c;
  }
  const int i1 = (i + 1) % 3, i2 = (i + 2) % 3, j1 = (j + 1) % 3, j2 = (j + 2) % 3;
  return Cross(s.a[i1][j1], s.a[i2][j2], s.a[i1][j2], s.a[i2][j1]);
}

// 27q² + 4p³ = 108·D, exact at kReferenceBits.
Mp ScaledCubicDiscriminant(const Mp& p, const Mp& q) {
  Mp q2 = Product(q, q), p3 = Product(Product(p, p), p), n;
  mpfr_mul_ui(n.get(), q2.get(), 27, kNear);
  mpfr_mul_ui(p3.get(), p3.get(), 4, kNear);
  mpfr_add(n.get(), n.get(), p3.get(), kNear);
  return n;
}

}  // namespace

std::vector<Mp> QuadraticRealRoots(double a, double b, double c) {
  Mp d = Product(Mp(b), Mp(b));
  Mp four_ac = Product(Mp(4.0 * a), Mp(c));
  mpfr_sub(d.get(), d.get(), four_ac.get(), kNear);
  if (mpfr_sgn(d.get()) < 0) return {};
  // The cancellation-free pair, so that no digit of the reference is lost either.
  Mp t;
  mpfr_sqrt(t.get(), d.get(), kNear);
  if (std::signbit(b)) mpfr_neg(t.get(), t.get(), kNear);
  mpfr_add_d(t.get(), t.get(), b, kNear);
  if (mpfr_zero_p(t.get())) return {Mp(), Mp()};
  Mp r1, r2;
  mpfr_div_d(r1.get(), t.get(), -2.0 * a, kNear);
  mpfr_d_div(r2.get(), -2.0 * c, t.get(), kNear);
  if (mpfr_cmp(r1.get(), r2.get()) > 0) return {r2, r1};
  return {r1, r2};
}

int CubicDiscriminantSign(double p, double q) {
  return mpfr_sgn(ScaledCubicDiscriminant(Mp(p), Mp(q)).get());
}

Mp CubicTargetRoot(double p, double q) {
  const Mp mp(p), mq(q);
  const Mp n = ScaledCubicDiscriminant(mp, mq);
  Mp x;
  if (mpfr_zero_p(n.get())) {
    mpfr_div_si(x.get(), mq.get(), -2, kNear);
    mpfr_cbrt(x.get(), x.get(), kNear);
    mpfr_mul_2si(x.get(), x.get(), 1, kNear);
  } else if (mpfr_sgn(n.get()) > 0) {
    // R = √(n/108); v is the cube root of the radicand -q/2 ∓ R that adds magnitudes, and u
    // follows from u·v = -p/3.
    Mp r, v, u;
    mpfr_div_ui(r.get(), n.get(), 108, kNear);
    mpfr_sqrt(r.get(), r.get(), kNear);
    if (q >= 0) mpfr_neg(r.get(), r.get(), kNear);
    mpfr_div_si(v.get(), mq.get(), -2, kNear);
    mpfr_add(v.get(), v.get(), r.get(), kNear);
    mpfr_cbrt(v.get(), v.get(), kNear);
    mpfr_mul_si(u.get(), v.get(), -3, kNear);
    mpfr_div(u.get(), mp.get(), u.get(), kNear);
    if (p > 0) {
      // u + v without cancellation: -q / (u² + v² + p/3).
      Mp den = Product(u, u), v2 = Product(v, v), p3rd;
      mpfr_add(den.get(), den.get(), v2.get(), kNear);
      mpfr_div_ui(p3rd.get(), mp.get(), 3, kNear);
      mpfr_add(den.get(), den.get(), p3rd.get(), kNear);
      mpfr_div(x.get(), mq.get(), den.get(), kNear);
      mpfr_neg(x.get(), x.get(), kNear);
    } else {
      mpfr_add(x.get(), u.get(), v.get(), kNear);
    }
  } else {
    // Three real roots (p < 0): the largest is 2·√(-p/3)·cos(θ/3), θ = acos((3q/(2p))·√(-3/p)).
    Mp arg, s, m;
    mpfr_si_div(s.get(), -3, mp.get(), kNear);
    mpfr_sqrt(s.get(), s.get(), kNear);
    mpfr_mul_ui(arg.get(), mq.get(), 3, kNear);
    mpfr_div(arg.get(), arg.get(), mp.get(), kNear);
    mpfr_div_ui(arg.get(), arg.get(), 2, kNear);
    mpfr_mul(arg.get(), arg.get(), s.get(), kNear);
    if (mpfr_cmp_si(arg.get(), 1) > 0) mpfr_set_si(arg.get(), 1, kNear);
    if (mpfr_cmp_si(arg.get(), -1) < 0) mpfr_set_si(arg.get(), -1, kNear);
    mpfr_acos(arg.get(), arg.get(), kNear);
    mpfr_div_ui(arg.get(), arg.get(), 3, kNear);
    mpfr_cos(arg.get(), arg.get(), kNear);
    mpfr_div_si(m.get(), mp.get(), -3, kNear);
    mpfr_sqrt(m.get(), m.get(), kNear);
    mpfr_mul(x.get(), m.get(), arg.get(), kNear);
    mpfr_mul_2si(x.get(), x.get(), 1, kNear);
  }
  return x;
}

double RootCondition(const std::vector<double>& coefficients, const Mp& x) {
  Mp sum, derivative, power(1.0);
  for (std::size_t k = 0; k < coefficients.size(); ++k) {
    Mp term = Product(Mp(coefficients[k]), power);
    Mp slope = term;
    mpfr_mul_ui(slope.get(), slope.get(), k, kNear);
    mpfr_add(derivative.get(), derivative.get(), slope.get(), kNear);
    mpfr_abs(term.get(), term.get(), kNear);
    mpfr_add(sum.get(), sum.get(), term.get(), kNear);
    power = Product(power, x);
  }
  // derivative now holds x·p'(x).
  if (mpfr_zero_p(derivative.get())) return std::numeric_limits<double>::infinity();
  mpfr_div(sum.get(), sum.get(), derivative.get(), kNear);
  return std::abs(sum.ToDouble());
}

std::vector<Mp> LinearSystemSolution(const LinearSystem& system) {
  const Mp det = Determinant(system);
  if (mpfr_zero_p(det.get())) return {};
  std::vector<Mp> x(system.n);
  for (int j = 0; j < system.n; ++j) {
    const Mp num = Determinant(system, j);
    mpfr_div(x[j].get(), num.get(), det.get(), kNear);
  }
  return x;
}

double ConditionNumber(const LinearSystem& system) {
  const Mp det = Determinant(system);
  if (mpfr_zero_p(det.get())) return std::numeric_limits<double>::infinity();
  double norm = 0.0, inverse_norm = 0.0;
  for (int i = 0; i < system.n; ++i) {
    double row = 0.0, inverse_row = 0.0;
    for (int j = 0; j < system.n; ++j) {
      row += std::abs(system.a[i][j]);
      // (A⁻¹)ij = Cji / det.
      Mp entry = Cofactor(system, j, i);
      mpfr_div(entry.get(), entry.get(), det.get(), kNear);
      inverse_row += std::abs(entry.ToDouble());
    }
    norm = std::max(norm, row);
    inverse_norm = std::max(inverse_norm, inverse_row);
  }
  return norm * inverse_norm;
}

double UlpError(double computed, const Mp& reference) {
  return UlpError(computed, reference, reference);
}

double UlpError(double computed, const Mp& reference, const Mp& scale) {
  if (!std::isfinite(computed)) return std::numeric_limits<double>::infinity();
  Mp error;
  mpfr_sub_d(error.get(), reference.get(), computed, kNear);
  mpfr_abs(error.get(), error.get(), kNear);
  // scale = m·2^e with 0.5 <= |m| < 1, so its binade's spacing is 2^(e-53).
  const mpfr_exp_t ulp_exponent = mpfr_zero_p(scale.get())
                                      ? -1074
                                      : std::max<mpfr_exp_t>(mpfr_get_exp(scale.get()) - 53, -1074);
  mpfr_mul_2si(error.get(), error.get(), -ulp_exponent, kNear);
  return error.ToDouble();
}

}  // namespace tamrix::bench
