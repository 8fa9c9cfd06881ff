#include "worked/typed/polynomial_roots.h"

#include <acb.h>
#include <acb_poly.h>
#include <arb_fmpz_poly.h>
#include <flint/fmpz_poly.h>
#include <flint/fmpz_poly_factor.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include "numtext/enclosure.h"
#include "numtext/number_text.h"
#include "solvers/math/exact_forms.h"
#include "threads/interruption.h"
#include "worked/steps/step_text.h"

namespace tamrix::typed {

using steps::WithMinusSigns;

namespace {

// The working precision of the first isolation, and the most that narrowing goes to: past it only
// a real part exactly on a rounding boundary could still be undecided, and the ball's midpoint is
// taken.
constexpr slong kFirstPrecision = 64;
constexpr slong kLastPrecision = 1L << 16;

// Past these the roots of a polynomial would take seconds to find. Its factoring (and the
// balancing of a factor): its degree times the bits of its largest coefficient. The isolation of
// the roots of a balanced factor, which crawls while a cluster of them is far smaller than their
// distance from the rest: the work of its rounds of Durand–Kerner's iteration, each the number of
// its steps times the square of the degree times the cost of a product at the working precision
// (about its square in words past one word).
constexpr slong kMaxBitsToFactor = slong{1} << 21;
constexpr double kMaxIsolationWork = 5e10;

// A FLINT polynomial, managed.
class FlintPolynomial {
 public:
  FlintPolynomial() { fmpz_poly_init(poly_); }
  explicit FlintPolynomial(const Whole& coefficients) : FlintPolynomial() {
    for (std::size_t k = 0; k < coefficients.size(); ++k) {
      fmpz_poly_set_coeff_mpz(poly_, static_cast<slong>(k), coefficients[k].get_mpz_t());
    }
  }
  ~FlintPolynomial() { fmpz_poly_clear(poly_); }
  FlintPolynomial(const FlintPolynomial&) = delete;
  FlintPolynomial& operator=(const FlintPolynomial&) = delete;
  fmpz_poly_struct* get() { return poly_; }
  const fmpz_poly_struct* get() const { return poly_; }
  slong Degree() const { return fmpz_poly_degree(poly_); }

 private:
  fmpz_poly_t poly_;
};

Whole ToWhole(const fmpz_poly_struct* poly) {
  Whole out(static_cast<std::size_t>(std::max<slong>(fmpz_poly_length(poly), 0)));
  for (std::size_t k = 0; k < out.size(); ++k) {
    fmpz_get_mpz(out[k].get_mpz_t(), poly->coeffs + k);
  }
  return out;
}

// n complex balls, managed.
class AcbVector {
 public:
  explicit AcbVector(slong n) : n_(n), v_(_acb_vec_init(n)) {}
  ~AcbVector() { _acb_vec_clear(v_, n_); }
  AcbVector(const AcbVector&) = delete;
  AcbVector& operator=(const AcbVector&) = delete;
  acb_ptr operator[](slong i) { return v_ + i; }
  acb_ptr get() { return v_; }

 private:
  slong n_;
  acb_ptr v_;
};

// A part of a root rounded: its 15 significant digits and its nearest double.
struct Part {
  Decimal decimal;
  double nearest = 0.0;
};

bool operator==(const Decimal& x, const Decimal& y) {
  return x.negative == y.negative && x.digits == y.digits && x.exponent == y.exponent;
}

Part Rounded(const mpq_class& value) {
  const ExactReal exact(value);
  const std::optional<double> nearest = exact.NearestDouble();
  const double infinite = sgn(value) < 0 ? -std::numeric_limits<double>::infinity()
                                         : std::numeric_limits<double>::infinity();
  return {exact.RoundSignificant(kShownDigits), nearest.value_or(infinite)};
}

// The rounding of a real ball when both its ends round alike; at the last precision, that of its
// midpoint.
std::optional<Part> Decided(const arb_t x, slong precision) {
  if (precision >= kLastPrecision) return Rounded(FromArf(arb_midref(x)));
  arf_t low, high;
  arf_init(low);
  arf_init(high);
  arb_get_lbound_arf(low, x, 2 * precision);
  arb_get_ubound_arf(high, x, 2 * precision);
  const Part a = Rounded(FromArf(low));
  const Part b = Rounded(FromArf(high));
  arf_clear(low);
  arf_clear(high);
  if (a.decimal == b.decimal && a.nearest == b.nearest) return a;
  return std::nullopt;
}

// A root of a factor known by its rounded parts.
struct Numeric {
  bool real = true;
  Part re;
  Part im;
};

// The roots of an irreducible factor of degree n ≥ 4 that lie on the vertical line through the
// mean r of all its roots, where f(x + r) is an even polynomial whose roots x² < 0: those roots
// have the real part r exactly, which no narrowing could decide.
struct Line {
  mpq_class at;
  slong count = 0;
};

// The bits of the largest coefficient.
slong MaxBits(const fmpz_poly_struct* poly) {
  return std::abs(fmpz_poly_max_bits(poly));
}

// An irreducible factor f of degree n ≥ 3 in balanced form: f(centre + 2^exponent·y/denominator)
// is a whole multiple of h(y), whose roots have the mean 0 and about the magnitude 1, so that the
// isolation of its roots neither starts far from them nor narrows a cluster about a far centre.
struct Balanced {
  FlintPolynomial h;
  mpq_class centre;
  slong exponent = 0;
};

// h(y) / its content.
void DivideContent(fmpz_poly_struct* h) {
  fmpz_t content;
  fmpz_init(content);
  fmpz_poly_content(content, h);
  if (!fmpz_is_zero(content)) fmpz_poly_scalar_divexact_fmpz(h, h, content);
  fmpz_clear(content);
}

// log₂ |v| for v ≠ 0.
double Log2(const fmpz_t v) {
  slong exponent = 0;
  const double mantissa = fmpz_get_d_2exp(&exponent, v);
  return static_cast<double>(exponent) + std::log2(std::fabs(mantissa));
}

void Balance(const Whole& f, Balanced& balanced) {
  const std::size_t n = f.size() - 1;
  balanced.centre = mpq_class(-f[n - 1], f[n] * static_cast<unsigned long>(n));
  balanced.centre.canonicalize();
  // With c = p/q: q^n·f(X/q) is whole, and h(X) = q^n·f((X + p)/q) has the roots q·(x − c).
  const mpz_class& q = balanced.centre.get_den();
  Whole g(n + 1);
  mpz_class power = 1;
  for (std::size_t k = n + 1; k-- > 0;) {
    g[k] = f[k] * power;
    power *= q;
  }
  FlintPolynomial shifted(g);
  fmpz_t p;
  fmpz_init(p);
  fmpz_set_mpz(p, balanced.centre.get_num_mpz_t());
  fmpz_poly_taylor_shift(balanced.h.get(), shifted.get(), p);
  fmpz_clear(p);
  fmpz_poly_struct* h = balanced.h.get();
  DivideContent(h);
  // X = 2^e·y with 2^e near the geometric mean |h₀/hₙ|^(1/n) of the roots' magnitudes.
  const fmpz* c = h->coeffs;
  const slong degree = static_cast<slong>(n);
  const slong e =
      fmpz_is_zero(c) ? 0 : std::lround((Log2(c) - Log2(c + degree)) / static_cast<double>(degree));
  for (slong k = 0; k <= degree; ++k) {
    fmpz_mul_2exp(h->coeffs + k, h->coeffs + k,
                  static_cast<ulong>(e >= 0 ? e * k : -e * (degree - k)));
  }
  DivideContent(h);
  balanced.exponent = e;
}

// Whether every ball is accurate to `bits` relative to its size.
bool Accurate(AcbVector& roots, slong n, slong bits) {
  for (slong i = 0; i < n; ++i) {
    if (acb_rel_accuracy_bits(roots[i]) < bits) return false;
  }
  return true;
}

// Puts each root with a positive imaginary part before its conjugate, after the real roots.
void PairConjugates(AcbVector& roots, slong n) {
  slong real = 0;
  for (slong i = 0; i < n; ++i) real += acb_is_real(roots[i]) ? 1 : 0;
  AcbVector upper(n);
  slong pairs = 0;
  for (slong i = real; i < n; ++i) {
    if (arb_is_positive(acb_imagref(roots[i]))) acb_swap(upper[pairs++], roots[i]);
  }
  for (slong i = 0; i < pairs; ++i) {
    acb_swap(roots[real + 2 * i], upper[i]);
    acb_conj(roots[real + 2 * i + 1], roots[real + 2 * i]);
  }
}

// The roots of a squarefree h in disjoint balls accurate to `bits`, real ones exactly real, as
// arb_fmpz_poly_complex_roots gives them (the real roots from the least up, then each root with a
// positive imaginary part before its conjugate), by rounds of Durand–Kerner's iteration at doubling
// precisions, each from the roots of the round before; refused past kMaxIsolationWork.
void Isolate(const fmpz_poly_struct* h, AcbVector& roots, slong bits) {
  const slong n = fmpz_poly_degree(h);
  acb_poly_t p;
  acb_poly_init(p);
  double work = 0;
  for (slong precision = 32;; precision *= 2) {
    StopIfCancelled();
    const slong steps = std::min(4 * n + 64, precision);
    work += static_cast<double>(steps * n * n) * static_cast<double>(precision) *
            static_cast<double>(std::max<slong>(precision, 64)) / 64;
    if (work > kMaxIsolationWork) {
      acb_poly_clear(p);
      throw RootsTooCostly{};
    }
    acb_poly_set_fmpz_poly(p, h, precision);
    const slong isolated = acb_poly_find_roots(
        roots.get(), p, precision == 32 ? nullptr : roots.get(), steps, precision);
    if (isolated == n && Accurate(roots, n, bits) &&
        acb_poly_validate_real_roots(roots.get(), p, precision)) {
      break;
    }
  }
  acb_poly_clear(p);
  for (slong i = 0; i < n; ++i) {
    if (arb_contains_zero(acb_imagref(roots[i]))) arb_zero(acb_imagref(roots[i]));
  }
  _acb_vec_sort_pretty(roots.get(), n);
  PairConjugates(roots, n);
}

// The line of a factor of degree ≥ 4 from its balanced form: h(y) is even exactly when f(x + r)
// is, and then its roots y² < 0 are those of the half t(y²) = h(y).
Line CentroidLine(const Balanced& balanced) {
  Line line{balanced.centre, 0};
  const fmpz_poly_struct* h = balanced.h.get();
  const slong n = fmpz_poly_degree(h);
  if (n < 4 || n % 2 != 0) return line;
  FlintPolynomial t;
  for (slong k = 0; k <= n; ++k) {
    if (k % 2 == 1 && !fmpz_is_zero(h->coeffs + k)) return line;
    if (k % 2 == 0) fmpz_poly_set_coeff_fmpz(t.get(), k / 2, h->coeffs + k);
  }
  AcbVector roots(t.Degree());
  Isolate(t.get(), roots, kFirstPrecision);
  for (slong i = 0; i < t.Degree(); ++i) {
    if (acb_is_real(roots[i]) && arb_is_negative(acb_realref(roots[i]))) line.count += 2;
  }
  return line;
}

// A whole number as a FLINT integer, managed.
class Fmpz {
 public:
  explicit Fmpz(const mpz_class& value) {
    fmpz_init(v_);
    fmpz_set_mpz(v_, value.get_mpz_t());
  }
  ~Fmpz() { fmpz_clear(v_); }
  Fmpz(const Fmpz&) = delete;
  Fmpz& operator=(const Fmpz&) = delete;
  const fmpz* get() const { return v_; }

 private:
  fmpz_t v_;
};

// The ball of a rational at a precision.
void SetRational(arb_t x, const mpq_class& value, slong precision) {
  fmpq_t r;
  fmpq_init(r);
  fmpq_set_mpq(r, value.get_mpq_t());
  arb_set_fmpq(x, r, precision);
  fmpq_clear(r);
}

// The balls of the roots of a balanced factor at one precision, mapped back to x = c + 2^e·y/q:
// the real roots from the least up, then the pairs, each with its conjugate after it.
void BalancedBalls(const Balanced& balanced, AcbVector& roots, slong precision) {
  Isolate(balanced.h.get(), roots, precision);
  arb_t centre;
  arb_init(centre);
  SetRational(centre, balanced.centre, precision);
  const Fmpz q(balanced.centre.get_den());
  for (slong i = 0; i < balanced.h.Degree(); ++i) {
    acb_mul_2exp_si(roots[i], roots[i], balanced.exponent);
    acb_div_fmpz(roots[i], roots[i], q.get(), precision);
    acb_add_arb(roots[i], roots[i], centre, precision);
  }
  arb_clear(centre);
}

// The balls of the roots of an irreducible a·x² + b·x + c at one precision, in the order of
// BalancedBalls, from the closed form without cancellation: t = −(b + sign(b)·√Δ)/2 and the roots
// t/a and c/t when Δ > 0, −b/(2a) ± i·√(−Δ)/(2|a|) when Δ < 0.
void QuadraticBalls(const Whole& f, AcbVector& roots, slong precision) {
  const mpz_class &a = f[2], &b = f[1], &c = f[0];
  const mpz_class delta = b * b - 4 * a * c;
  acb_zero(roots[0]);
  acb_zero(roots[1]);
  arb_t root;
  arb_init(root);
  arb_sqrt_fmpz(root, Fmpz(abs(delta)).get(), precision);
  if (sgn(delta) > 0) {
    arb_t t;
    arb_init(t);
    if (sgn(b) < 0) arb_neg(root, root);
    arb_add_fmpz(t, root, Fmpz(b).get(), precision);
    arb_mul_2exp_si(t, t, -1);
    arb_neg(t, t);
    // t/a is the lesser root when b ≥ 0 and a > 0, or b < 0 and a < 0.
    const bool lesser = (sgn(b) >= 0) == (sgn(a) > 0);
    arb_div_fmpz(acb_realref(roots[lesser ? 0 : 1]), t, Fmpz(a).get(), precision);
    arb_set_fmpz(root, Fmpz(c).get());
    arb_div(acb_realref(roots[lesser ? 1 : 0]), root, t, precision);
    arb_clear(t);
  } else {
    SetRational(acb_realref(roots[0]), mpq_class(-b, 2 * a), precision);
    arb_div_fmpz(acb_imagref(roots[0]), root, Fmpz(2 * abs(a)).get(), precision);
    acb_conj(roots[1], roots[0]);
  }
  arb_clear(root);
}

// The roots rounded at one precision, or nothing when a rounding is not yet decided.
std::optional<std::vector<Numeric>> RoundedRoots(AcbVector& roots, slong n, const Line& line,
                                                 slong precision) {
  std::vector<bool> on_line(static_cast<std::size_t>(n), false);
  slong count = 0;
  if (line.count > 0) {
    arb_t at;
    arb_init(at);
    fmpq_t r;
    fmpq_init(r);
    fmpq_set_mpq(r, line.at.get_mpq_t());
    arb_set_fmpq(at, r, precision);
    fmpq_clear(r);
    for (slong i = 0; i < n; ++i) {
      if (!acb_is_real(roots[i]) && arb_overlaps(acb_realref(roots[i]), at)) {
        on_line[static_cast<std::size_t>(i)] = true;
        ++count;
      }
    }
    arb_clear(at);
  }
  if (count != line.count && precision < kLastPrecision) return std::nullopt;
  std::vector<Numeric> out;
  for (slong i = 0; i < n; ++i) {
    Numeric root;
    root.real = acb_is_real(roots[i]) != 0;
    const auto re = on_line[static_cast<std::size_t>(i)]
                        ? Rounded(line.at)
                        : Decided(acb_realref(roots[i]), precision);
    const auto im = root.real ? Rounded(0) : Decided(acb_imagref(roots[i]), precision);
    if (!re || !im) return std::nullopt;
    root.re = *re;
    root.im = *im;
    out.push_back(root);
  }
  return out;
}

// Real roots from the largest down, then the pairs by real part from the largest, each pair with
// the positive imaginary part first.
bool Before(const Numeric& x, const Numeric& y) {
  if (x.real != y.real) return x.real;
  if (x.re.nearest != y.re.nearest) return x.re.nearest > y.re.nearest;
  if (std::abs(x.im.nearest) != std::abs(y.im.nearest)) {
    return std::abs(x.im.nearest) < std::abs(y.im.nearest);
  }
  return x.im.nearest > y.im.nearest;
}

// The roots of an irreducible factor of degree ≥ 2 enclosed at a precision, in the order of
// BalancedBalls, and the line their real parts may lie on.
struct Enclosure {
  std::function<void(AcbVector&, slong)> balls;
  Line line;
};

Enclosure EnclosureOf(const Whole& f) {
  const slong n = static_cast<slong>(f.size()) - 1;
  if (n == 2) {
    const mpz_class delta = f[1] * f[1] - 4 * f[2] * f[0];
    Line line{mpq_class(-f[1], 2 * f[2]), sgn(delta) < 0 ? 2 : 0};
    line.at.canonicalize();
    return {[&f](AcbVector& roots, slong precision) { QuadraticBalls(f, roots, precision); }, line};
  }
  if (n * MaxBits(FlintPolynomial(f).get()) > kMaxBitsToFactor) throw RootsTooCostly{};
  auto balanced = std::make_shared<Balanced>();
  Balance(f, *balanced);
  return {
      [balanced](AcbVector& roots, slong precision) { BalancedBalls(*balanced, roots, precision); },
      CentroidLine(*balanced)};
}

// Every root of an irreducible factor of degree ≥ 2, in the order of Before.
std::vector<Numeric> Numerics(const Whole& f) {
  const slong n = static_cast<slong>(f.size()) - 1;
  const Enclosure enclosure = EnclosureOf(f);
  AcbVector roots(n);
  for (slong precision = kFirstPrecision;; precision *= 2) {
    StopIfCancelled();
    enclosure.balls(roots, precision);
    if (auto rounded = RoundedRoots(roots, n, enclosure.line, precision)) {
      // The real roots come from the least up, in disjoint balls: kept in that order.
      std::vector<Numeric> real, pairs;
      for (const Numeric& root : *rounded) (root.real ? real : pairs).push_back(root);
      std::reverse(real.begin(), real.end());
      std::stable_sort(pairs.begin(), pairs.end(), Before);
      real.insert(real.end(), pairs.begin(), pairs.end());
      return real;
    }
  }
}

std::string PartText(const Decimal& decimal) {
  return WithMinusSigns(ReadableText(decimal));
}

std::string DecimalText(const Numeric& root) {
  if (root.real) return PartText(root.re.decimal);
  Decimal magnitude = root.im.decimal;
  magnitude.negative = false;
  const std::string digits = PartText(magnitude);
  const std::string im = (digits == "1" ? "" : digits) + "i";
  if (root.re.decimal.digits == 0) return (root.im.decimal.negative ? "−" : "") + im;
  return PartText(root.re.decimal) + (root.im.decimal.negative ? " − " : " + ") + im;
}

// An exact form of one root, with an approximate value to find which root it is.
struct Candidate {
  std::string text;
  std::complex<long double> value;
};

std::optional<std::string> Short(const std::optional<ExactForm>& form) {
  if (!form || form->text.empty()) return std::nullopt;
  std::string text = WithMinusSigns(form->text);
  if (CharacterCount(text) > kMaxExactFormLength) return std::nullopt;
  return text;
}

// u ± √w for a quadratic a·x² + b·x + c: the forms and the surd's parts, the upper root first.
std::vector<FoundRoot> QuadraticExact(const Whole& f) {
  const mpq_class a(f[2]), b(f[1]), c(f[0]);
  const mpq_class u = -b / (2 * a);
  const mpq_class w = (b * b - 4 * a * c) / (4 * a * a);
  const bool imaginary = sgn(w) < 0;
  const mpq_class magnitude = abs(w);
  const auto forms = SurdForms(u, magnitude, imaginary);
  const std::optional<PowerSplit> split =
      SplitPower(mpz_class(magnitude.get_num() * magnitude.get_den()), 2);
  std::vector<FoundRoot> roots(2);
  for (int i = 0; i < 2; ++i) {
    FoundRoot& root = roots[static_cast<std::size_t>(i)];
    root.exact = Short(forms[static_cast<std::size_t>(i)]);
    root.real = !imaginary;
    if (!split) continue;
    root.quadratic_surd = true;
    root.rational = u;
    root.coefficient = mpq_class(split->k, magnitude.get_den()) * (i == 0 ? 1 : -1);
    root.coefficient.canonicalize();
    root.radicand = imaginary ? mpz_class(-split->r) : split->r;
  }
  return roots;
}

std::string Shifted(const std::string& text, const mpq_class& shift) {
  if (shift == 0) return text;
  return text + (sgn(shift) > 0 ? " + " : " − ") + steps::Value(abs(shift)).text;
}

// The real root of a cubic with one real root by Cardano's radicals, and for a·(x − s)³ + d its
// pair s + ∛c·(−1 ± √3 i)/2: the real root first, then the pair's upper and lower roots.
std::vector<Candidate> CubicExact(const Whole& f) {
  const mpq_class a(f[3]), b(f[2]), c(f[1]), d(f[0]);
  const mpq_class shift = -b / (3 * a);
  const mpq_class p = (3 * a * c - b * b) / (3 * a * a);
  const mpq_class q = (2 * b * b * b - 9 * a * b * c + 27 * a * a * d) / (27 * a * a * a);
  if (sgn(CardanoDiscriminant(p, q)) <= 0) return {};
  const auto form = Short(CardanoForm(p, q));
  if (!form) return {};
  std::vector<Candidate> out = {{Shifted(*form, shift), {}}};
  if (p == 0 && form->find(' ') == std::string::npos) {
    // y³ = −q: y = R·(−1 ± √3 i)/2 for the real root R; with R < 0 the upper root is
    // |R|·(1 + √3 i)/2.
    const bool negative = form->starts_with("−");
    const std::string magnitude = negative ? form->substr(std::string("−").size()) : *form;
    out.push_back(
        {Shifted(magnitude + (negative ? "·(1 + √3 i)/2" : "·(−1 + √3 i)/2"), shift), {}});
    out.push_back(
        {Shifted(magnitude + (negative ? "·(1 − √3 i)/2" : "·(−1 − √3 i)/2"), shift), {}});
  }
  return out;
}

// ±√t for the roots t of a·t² + b·t + c of a·x⁴ + b·x² + c, where the t are real.
std::vector<Candidate> BiquadraticExact(const Whole& f) {
  const mpq_class a(f[4]), b(f[2]), c(f[0]);
  const mpq_class u = -b / (2 * a);
  const mpq_class w = (b * b - 4 * a * c) / (4 * a * a);
  if (sgn(w) < 0) return {};
  std::vector<Candidate> out;
  for (int s : {1, -1}) {
    // t = u + s·√w; its sign from u² against w.
    const int sign = u * u > w ? sgn(u) : s;
    const auto forms = SurdForms(sign > 0 ? u : mpq_class(-u), w, false);
    const auto magnitude = Short(forms[(s * sign) > 0 ? 0 : 1]);
    if (!magnitude) continue;
    const bool plain = magnitude->find_first_of(" /()−√") == std::string::npos;
    const std::string root = "√" + (plain ? *magnitude : "(" + *magnitude + ")");
    const long double t = std::fabs(u.get_d() + s * std::sqrt(w.get_d()));
    const long double r = std::sqrt(t);
    if (sign > 0) {
      out.push_back({root, {r, 0}});
      out.push_back({"−" + root, {-r, 0}});
    } else {
      out.push_back({root + " i", {0, r}});
      out.push_back({"−" + root + " i", {0, -r}});
    }
  }
  return out;
}

// Gives each candidate's form to the root it is clearly nearest to.
void Match(std::vector<FoundRoot>& roots, const std::vector<Candidate>& candidates) {
  for (const Candidate& candidate : candidates) {
    long double best = std::numeric_limits<long double>::infinity(), next = best;
    std::size_t at = 0;
    for (std::size_t i = 0; i < roots.size(); ++i) {
      const std::complex<long double> z(roots[i].real_nearest, roots[i].imag_nearest);
      const long double distance = std::abs(z - candidate.value);
      if (distance < best) {
        next = best;
        best = distance;
        at = i;
      } else if (distance < next) {
        next = distance;
      }
    }
    const long double size = 1 + std::abs(candidate.value);
    if (best < 1e-9L * size && next > 1e-6L * size &&
        CharacterCount(candidate.text) <= kMaxExactFormLength) {
      roots[at].exact = candidate.text;
    }
  }
}

bool Biquadratic(const Whole& f) {
  return f.size() == 5 && f[1] == 0 && f[3] == 0;
}

}  // namespace

Whole Primitive(const std::vector<mpq_class>& p) {
  mpz_class l = 1;
  for (const mpq_class& c : p) mpz_lcm(l.get_mpz_t(), l.get_mpz_t(), c.get_den_mpz_t());
  Whole out;
  mpz_class g = 0;
  for (const mpq_class& c : p) {
    out.push_back(c.get_num() * (l / c.get_den()));
    mpz_gcd(g.get_mpz_t(), g.get_mpz_t(), out.back().get_mpz_t());
  }
  while (out.size() > 1 && out.back() == 0) out.pop_back();
  if (g == 0) return out;
  if (sgn(out.back()) < 0) g = -g;
  for (mpz_class& c : out) c /= g;
  return out;
}

std::vector<mpq_class> Rationals(const Whole& p) {
  return {p.begin(), p.end()};
}

Factored FactorOverQ(const std::vector<mpq_class>& p) {
  std::size_t top = p.size() - 1;
  while (top > 0 && p[top] == 0) --top;
  if (top == 0) return {p[0], {}};
  FlintPolynomial poly(Primitive(p));
  if (poly.Degree() * MaxBits(poly.get()) > kMaxBitsToFactor) throw RootsTooCostly{};
  fmpz_poly_factor_t factors;
  fmpz_poly_factor_init(factors);
  fmpz_poly_factor(factors, poly.get());
  Factored out;
  mpq_class leading = 1;
  for (slong i = 0; i < factors->num; ++i) {
    Whole factor = ToWhole(factors->p + i);
    if (sgn(factor.back()) < 0) {
      for (mpz_class& c : factor) c = -c;
    }
    for (slong e = 0; e < factors->exp[i]; ++e) leading *= factor.back();
    out.factors.push_back({std::move(factor), static_cast<int>(factors->exp[i])});
  }
  fmpz_poly_factor_clear(factors);
  out.content = p[top] / leading;
  // The linear factors first, by their roots from the least up; then by degree.
  std::stable_sort(out.factors.begin(), out.factors.end(), [](const Factor& x, const Factor& y) {
    if (x.polynomial.size() != y.polynomial.size())
      return x.polynomial.size() < y.polynomial.size();
    if (x.polynomial.size() != 2) return false;
    return mpq_class(-x.polynomial[0], x.polynomial[1]) <
           mpq_class(-y.polynomial[0], y.polynomial[1]);
  });
  return out;
}

std::vector<FoundRoot> RootsOf(const Whole& factor) {
  if (factor.size() == 2) {
    FoundRoot root;
    root.rational = mpq_class(-factor[0], factor[1]);
    root.rational.canonicalize();
    root.quadratic_surd = true;
    root.coefficient = 0;
    root.exact = Short(RationalForm(root.rational));
    const Part part = Rounded(root.rational);
    root.decimal = PartText(part.decimal);
    root.real_nearest = part.nearest;
    return {root};
  }
  const std::vector<Numeric> numerics = Numerics(factor);
  std::vector<FoundRoot> roots(numerics.size());
  if (factor.size() == 3) roots = QuadraticExact(factor);
  for (std::size_t i = 0; i < roots.size(); ++i) {
    roots[i].real = numerics[i].real;
    roots[i].decimal = DecimalText(numerics[i]);
    roots[i].real_nearest = numerics[i].re.nearest;
    roots[i].imag_nearest = numerics[i].im.nearest;
  }
  if (factor.size() == 4) {
    const std::vector<Candidate> cubic = CubicExact(factor);
    // The one real root comes first, then the pair.
    for (std::size_t i = 0; i < cubic.size(); ++i) {
      if (CharacterCount(cubic[i].text) <= kMaxExactFormLength) roots[i].exact = cubic[i].text;
    }
  } else if (Biquadratic(factor)) {
    Match(roots, BiquadraticExact(factor));
  }
  return roots;
}

ListedRoots AllRoots(const Factored& factored) {
  // Each distinct root with a number of its own, kept by its copies.
  std::vector<std::pair<FoundRoot, std::size_t>> numbered;
  for (const Factor& factor : factored.factors) {
    for (const FoundRoot& root : RootsOf(factor.polynomial)) {
      const std::size_t id = numbered.size();
      for (int k = 0; k < factor.multiplicity; ++k) numbered.emplace_back(root, id);
    }
  }
  std::stable_sort(numbered.begin(), numbered.end(), [](const auto& a, const auto& b) {
    const FoundRoot &x = a.first, &y = b.first;
    if (x.real != y.real) return x.real;
    if (x.real_nearest != y.real_nearest) return x.real_nearest > y.real_nearest;
    if (std::abs(x.imag_nearest) != std::abs(y.imag_nearest)) {
      return std::abs(x.imag_nearest) < std::abs(y.imag_nearest);
    }
    return x.imag_nearest > y.imag_nearest;
  });
  ListedRoots listed;
  for (std::size_t i = 0; i < numbered.size(); ++i) {
    listed.roots.push_back(numbered[i].first);
    listed.again.push_back(i > 0 && numbered[i].second == numbered[i - 1].second);
  }
  return listed;
}

std::string RootText(const FoundRoot& root) {
  return root.exact ? *root.exact : root.decimal;
}

std::string RootsLine(const ListedRoots& listed, std::string_view unknown, std::size_t first) {
  const std::vector<FoundRoot>& roots = listed.roots;
  const auto member = [](const FoundRoot& root) -> steps::Num {
    return {RootText(root), root.exact.has_value()};
  };
  if (roots.size() == 1 && first == 1) {
    return steps::Chain(std::string(unknown)).Then(member(roots[0])).Text();
  }
  std::string text;
  for (std::size_t i = 0; i < roots.size();) {
    std::size_t j = i + 1;
    while (j < roots.size() && listed.again[j]) ++j;
    std::string names;
    for (std::size_t k = i; k < j; ++k)
      names += (k > i ? " = " : "") + steps::Subscripted(unknown, k + first);
    if (i > 0) text += "，";
    text += steps::Chain(names).Then(member(roots[i])).Text();
    i = j;
  }
  return text;
}

}  // namespace tamrix::typed
