#include "tests/support/mp_reference.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tamrix::testing {
namespace {

constexpr mpfr_rnd_t kNear = MPFR_RNDN;

// x·w - y·z, exact at kReferenceBits for double entries (each product needs 106 bits).
Big Cross(double x, double w, double y, double z) {
  return Big(x) * Big(w) - Big(y) * Big(z);
}

using Matrix = std::array<std::array<double, 3>, 3>;

// The determinant of the leading n×n block, with the column `replaced` (if any) taken from rhs;
// exact at kReferenceBits, since every term is a product of at most three doubles.
Big Determinant(const LinearSystem& s, int replaced = -1) {
  Matrix m = s.a;
  if (replaced >= 0) {
    for (int i = 0; i < s.n; ++i) m[i][replaced] = s.rhs[i];
  }
  if (s.n == 2) return Cross(m[0][0], m[1][1], m[0][1], m[1][0]);
  Big det;
  for (int j = 0; j < 3; ++j) {
    const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
    const Big minor = Cross(m[1][j1], m[2][j2], m[1][j2], m[2][j1]);
    const Big term = Big(m[0][j]) * minor;
    mpfr_add(det.get(), det.get(), term.get(), kNear);
  }
  return det;
}

// The cofactor of entry (i, j) of the leading n×n block.
Big Cofactor(const LinearSystem& s, int i, int j) {
  if (s.n == 2) {
    Big c(s.a[1 - i][1 - j]);
    if ((i + j) % 2 != 0) mpfr_neg(c.get(), c.get(), kNear);
    return c;
  }
  const int i1 = (i + 1) % 3, i2 = (i + 2) % 3, j1 = (j + 1) % 3, j2 = (j + 2) % 3;
  return Cross(s.a[i1][j1], s.a[i2][j2], s.a[i1][j2], s.a[i2][j1]);
}

}  // namespace

Big BigOf(const mpq_class& value) {
  Big result;
  mpfr_set_q(result.get(), value.get_mpq_t(), kNear);
  return result;
}

std::vector<Big> QuadraticRealRoots(const mpq_class& a, const mpq_class& b, const mpq_class& c) {
  const mpq_class d = b * b - 4 * a * c;
  if (d < 0) return {};
  // The cancellation-free pair, so that no digit of the reference is lost either.
  Big t;
  mpfr_sqrt(t.get(), BigOf(d).get(), kNear);
  if (b < 0) mpfr_neg(t.get(), t.get(), kNear);
  t = t + BigOf(b);
  if (mpfr_zero_p(t.get())) return {Big(), Big()};
  const Big r1 = t / BigOf(-2 * a), r2 = BigOf(-2 * c) / t;
  if (mpfr_cmp(r1.get(), r2.get()) > 0) return {r2, r1};
  return {r1, r2};
}

int CubicDiscriminantSign(const mpq_class& p, const mpq_class& q) {
  return sgn(mpq_class(q * q / 4 + p * p * p / 27));
}

Big CubicTargetRoot(const mpq_class& p, const mpq_class& q) {
  const mpq_class d = q * q / 4 + p * p * p / 27;
  if (d == 0) return BigOf(p == 0 ? mpq_class(0) : mpq_class(3 * q / p));
  const Big mp = BigOf(p), mq = BigOf(q);
  Big x;
  if (d > 0) {
    // R = √D; v is the cube root of the radicand -q/2 ∓ R that adds magnitudes, and u follows
    // from u·v = -p/3.
    Big r, v, u;
    mpfr_sqrt(r.get(), BigOf(d).get(), kNear);
    if (q >= 0) mpfr_neg(r.get(), r.get(), kNear);
    mpfr_cbrt(v.get(), (BigOf(-q / 2) + r).get(), kNear);
    u = mp / (v * Big(-3.0));
    if (p > 0) {
      // u + v without cancellation: -q / (u² + v² + p/3).
      x = Big() - mq / (u * u + v * v + BigOf(p / 3));
    } else {
      x = u + v;
    }
  } else {
    // Three real roots (p < 0): the largest is 2·√(-p/3)·cos(θ/3), θ = acos((3q/(2p))·√(-3/p)).
    Big arg, s, m;
    mpfr_sqrt(s.get(), BigOf(-3 / p).get(), kNear);
    arg = BigOf(3 * q / (2 * p)) * s;
    if (mpfr_cmp_si(arg.get(), 1) > 0) mpfr_set_si(arg.get(), 1, kNear);
    if (mpfr_cmp_si(arg.get(), -1) < 0) mpfr_set_si(arg.get(), -1, kNear);
    mpfr_acos(arg.get(), arg.get(), kNear);
    mpfr_div_ui(arg.get(), arg.get(), 3, kNear);
    mpfr_cos(arg.get(), arg.get(), kNear);
    mpfr_sqrt(m.get(), BigOf(-p / 3).get(), kNear);
    x = Big(2.0) * m * arg;
  }
  return x;
}

double RootCondition(const std::vector<double>& coefficients, const Big& x) {
  Big sum, derivative, power(1.0);
  for (std::size_t k = 0; k < coefficients.size(); ++k) {
    Big term = Big(coefficients[k]) * power;
    Big slope = term;
    mpfr_mul_ui(slope.get(), slope.get(), k, kNear);
    mpfr_add(derivative.get(), derivative.get(), slope.get(), kNear);
    mpfr_abs(term.get(), term.get(), kNear);
    mpfr_add(sum.get(), sum.get(), term.get(), kNear);
    power = power * x;
  }
  // derivative now holds x·p'(x).
  if (mpfr_zero_p(derivative.get())) return std::numeric_limits<double>::infinity();
  mpfr_div(sum.get(), sum.get(), derivative.get(), kNear);
  return std::abs(sum.ToDouble());
}

std::vector<Big> LinearSystemSolution(const LinearSystem& system) {
  const Big det = Determinant(system);
  if (mpfr_zero_p(det.get())) return {};
  std::vector<Big> x(system.n);
  for (int j = 0; j < system.n; ++j) {
    const Big num = Determinant(system, j);
    mpfr_div(x[j].get(), num.get(), det.get(), kNear);
  }
  return x;
}

double ConditionNumber(const LinearSystem& system) {
  const Big det = Determinant(system);
  if (mpfr_zero_p(det.get())) return std::numeric_limits<double>::infinity();
  double norm = 0.0, inverse_norm = 0.0;
  for (int i = 0; i < system.n; ++i) {
    double row = 0.0, inverse_row = 0.0;
    for (int j = 0; j < system.n; ++j) {
      row += std::abs(system.a[i][j]);
      // (A⁻¹)ij = Cji / det.
      Big entry = Cofactor(system, j, i);
      mpfr_div(entry.get(), entry.get(), det.get(), kNear);
      inverse_row += std::abs(entry.ToDouble());
    }
    norm = std::max(norm, row);
    inverse_norm = std::max(inverse_norm, inverse_row);
  }
  return norm * inverse_norm;
}

double UlpError(double computed, const Big& reference) {
  return UlpError(computed, reference, reference);
}

double UlpError(double computed, const Big& reference, const Big& scale) {
  if (!std::isfinite(computed)) return std::numeric_limits<double>::infinity();
  Big error;
  mpfr_sub_d(error.get(), reference.get(), computed, kNear);
  mpfr_abs(error.get(), error.get(), kNear);
  // scale = m·2^e with 0.5 <= |m| < 1, so its binade's spacing is 2^(e-53).
  const mpfr_exp_t ulp_exponent = mpfr_zero_p(scale.get())
                                      ? -1074
                                      : std::max<mpfr_exp_t>(mpfr_get_exp(scale.get()) - 53, -1074);
  mpfr_mul_2si(error.get(), error.get(), -ulp_exponent, kNear);
  return error.ToDouble();
}

}  // namespace tamrix::testing
