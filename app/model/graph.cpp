#include "app/model/graph.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "numtext/exact_real.h"
#include "numtext/scripts.h"

namespace tamrix {
namespace {

// The digits of a whole number with a decimal point `places` from the right: 15, 1 -> "1.5".
std::string WithPoint(std::string digits, long places) {
  if (places <= 0) return digits;
  const auto shift = static_cast<std::size_t>(places);
  if (digits.size() <= shift) digits.insert(0, shift - digits.size() + 1, '0');
  digits.insert(digits.size() - shift, ".");
  while (digits.back() == '0') digits.pop_back();
  if (digits.back() == '.') digits.pop_back();
  return digits;
}

// A polynomial with whole coefficients, the constant term first.
using WholePolynomial = std::vector<mpz_class>;

// The least common multiple of the denominators of a rational function's coefficients.
mpz_class CommonDenominator(const RationalFunction& f) {
  mpz_class common = 1;
  for (const std::vector<mpq_class>* p : {&f.numerator, &f.denominator}) {
    for (const mpq_class& c : *p) {
      mpz_lcm(common.get_mpz_t(), common.get_mpz_t(), c.get_den_mpz_t());
    }
  }
  return common;
}

// p · common, whole for a common multiple of the denominators, as `length` coefficients.
WholePolynomial Whole(const std::vector<mpq_class>& p, const mpz_class& common,
                      std::size_t length) {
  WholePolynomial whole(length);
  for (std::size_t j = 0; j < p.size(); ++j) {
    whole[j] = p[j].get_num() * (common / p[j].get_den());
  }
  return whole;
}

// P(x0 + t) as 2^(−e·d) · Σ r_k (2^e t)^k, for x0 = m / 2^e and d = the length less one: r_k are
// the coefficients of Q(u + m), where Q(u) = 2^(e·d) P(u / 2^e) has whole coefficients. Written
// in place of p's coefficients; a Taylor shift by repeated synthetic division.
void Shift(WholePolynomial& p, const mpz_class& m, unsigned long e) {
  const std::size_t n = p.size();
  for (std::size_t j = 0; j < n; ++j) p[j] <<= e * (n - 1 - j);
  if (m == 0) return;
  for (std::size_t i = 0; i + 1 < n; ++i) {
    for (std::size_t j = n - 1; j-- > i;) {
      mpz_addmul(p[j].get_mpz_t(), p[j + 1].get_mpz_t(), m.get_mpz_t());
    }
  }
}

// The power of two of the leading bit of r_k · 2^(e·k), the magnitude of a shifted coefficient.
long Magnitude(const mpz_class& r, unsigned long e, std::size_t k) {
  return static_cast<long>(mpz_sizeinbase(r.get_mpz_t(), 2)) + static_cast<long>(e * k);
}

// r_k · 2^(e·k − scale) in long double, its 64 leading bits kept.
long double Rounded(const mpz_class& r, unsigned long e, std::size_t k, long scale) {
  if (r == 0) return 0.0L;
  const long bits = static_cast<long>(mpz_sizeinbase(r.get_mpz_t(), 2));
  mpz_class top = abs(r);
  if (bits > 64) {
    top >>= static_cast<unsigned long>(bits - 64);
  } else {
    top <<= static_cast<unsigned long>(64 - bits);
  }
  const long double leading = static_cast<long double>(mpz_get_ui(top.get_mpz_t()));
  const long exponent = bits - 64 + static_cast<long>(e * k) - scale;
  constexpr long kBeyond = 1L << 20;  // far beyond the range of any long double
  const long double value =
      std::ldexp(leading, static_cast<int>(std::clamp(exponent, -kBeyond, kBeyond)));
  return sgn(r) < 0 ? -value : value;
}

long double Horner(const std::vector<long double>& p, long double t) {
  long double sum = 0.0L;
  for (auto c = p.rbegin(); c != p.rend(); ++c) sum = sum * t + *c;
  return sum;
}

}  // namespace

long double LocalRational::At(long double t) const {
  const long double d = Horner(denominator, t);
  if (d == 0) return std::numeric_limits<long double>::quiet_NaN();
  return Horner(numerator, t) / d;
}

int LocalRational::DenominatorSign(long double t) const {
  const long double d = Horner(denominator, t);
  return (d > 0) - (d < 0);
}

LocalRational LocalRationalOf(const RationalFunction& f, double x0, double y0) {
  // f − y0 = (q·N − p·D) / (q·D) for y0 = p / q, both scaled to whole coefficients.
  const std::size_t length = std::max(f.numerator.size(), f.denominator.size());
  const mpz_class common = CommonDenominator(f);
  const mpq_class y = ExactOf(y0);
  const mpq_class x = ExactOf(x0);
  WholePolynomial numerator = Whole(f.numerator, common, length);
  WholePolynomial denominator = Whole(f.denominator, common, length);
  for (std::size_t j = 0; j < length; ++j) {
    numerator[j] = y.get_den() * numerator[j] - y.get_num() * denominator[j];
    denominator[j] *= y.get_den();
  }
  const unsigned long e = mpz_sizeinbase(x.get_den_mpz_t(), 2) - 1;
  Shift(numerator, x.get_num(), e);
  Shift(denominator, x.get_num(), e);
  long scale = 0;
  for (const WholePolynomial* p : {&numerator, &denominator}) {
    for (std::size_t k = 0; k < length; ++k) {
      if ((*p)[k] != 0) scale = std::max(scale, Magnitude((*p)[k], e, k));
    }
  }
  LocalRational local;
  for (std::size_t k = 0; k < length; ++k) {
    local.numerator.push_back(Rounded(numerator[k], e, k, scale));
    local.denominator.push_back(Rounded(denominator[k], e, k, scale));
  }
  return local;
}

LocalConic LocalConicOf(const Conic& conic, double x0, double y0) {
  const auto& c = conic.c;
  const mpq_class x = ExactOf(x0);
  const mpq_class y = ExactOf(y0);
  // The Taylor expansion about (x0, y0), exactly.
  const std::array<mpq_class, 6> a = {
      c[0][0] + x * (c[1][0] + c[2][0] * x + c[1][1] * y) + y * (c[0][1] + c[0][2] * y),
      c[1][0] + 2 * c[2][0] * x + c[1][1] * y,
      c[0][1] + 2 * c[0][2] * y + c[1][1] * x,
      c[2][0],
      c[1][1],
      c[0][2]};
  // Scaled by the power of two that brings the largest to about 1, then rounded.
  long scale = std::numeric_limits<long>::min();
  for (const mpq_class& v : a) {
    if (v == 0) continue;
    scale = std::max(scale, static_cast<long>(mpz_sizeinbase(v.get_num_mpz_t(), 2)) -
                                static_cast<long>(mpz_sizeinbase(v.get_den_mpz_t(), 2)));
  }
  std::array<long double, 6> rounded{};
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (a[k] == 0) continue;
    mpq_class scaled;
    if (scale >= 0) {
      mpq_div_2exp(scaled.get_mpq_t(), a[k].get_mpq_t(), static_cast<mp_bitcnt_t>(scale));
    } else {
      mpq_mul_2exp(scaled.get_mpq_t(), a[k].get_mpq_t(), static_cast<mp_bitcnt_t>(-scale));
    }
    rounded[k] = scaled.get_d();
  }
  return {rounded[0], rounded[1], rounded[2], rounded[3], rounded[4], rounded[5]};
}

std::string PowerOfTenText(bool negative, std::string digits, long exponent, long power_from) {
  while (digits.size() > 1 && digits.front() == '0') digits.erase(0, 1);
  if (digits == "0") return "0";
  const std::string sign = negative ? "−" : "";
  const long magnitude = static_cast<long>(digits.size()) - 1 + exponent;  // of the first digit
  if (magnitude >= power_from || magnitude < -4) {
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string mantissa = digits.substr(0, 1);
    if (digits.size() > 1) mantissa += "." + digits.substr(1);
    return sign + mantissa + "×10" + SuperscriptNumber(magnitude);
  }
  if (exponent >= 0) return sign + digits + std::string(static_cast<std::size_t>(exponent), '0');
  return sign + WithPoint(digits, -exponent);
}

std::array<double, 4> LocalCoefficients(const GraphCurve& curve, double x0, double y0) {
  if (!curve.local) return {};
  return curve.local(x0, y0);
}

std::string PointText(const GraphPoint& point) {
  if (point.root) return point.name + (point.x.exact ? " = " : " ≈ ") + point.x.brief;
  if (point.name.empty()) return CoordinatesText(point, true);
  return point.name + " " + CoordinatesText(point, true);
}

std::string ApproximateText(const ValueText& value, bool brief) {
  return (value.exact ? "" : "≈") + (brief ? value.brief : value.text);
}

std::string CoordinatesText(const GraphPoint& point, bool brief) {
  return "(" + ApproximateText(point.x, brief) + ", " + ApproximateText(point.y, brief) + ")";
}

void GraphBuild::Run() {
  if (!graph_) graph_ = builder_(panel_, texts_);
}

void GraphBook::SetBuilder(GraphBuilder builder) {
  builder_ = std::move(builder);
  built_ = {};
}

std::optional<GraphBook::Shown> GraphBook::Built(StepsPanel panel, const StepsBook& steps) const {
  const std::vector<std::string>* texts = steps.TextsOf(panel);
  if (texts == nullptr || !builder_) return Shown{};
  const std::optional<Kept>& built = built_[Index(panel)];
  if (!built || built->texts != *texts) return std::nullopt;
  return Shown{&built->graph, built->build};
}

GraphBook::Shown GraphBook::Of(StepsPanel panel, const StepsBook& steps) {
  if (const std::optional<Shown> shown = Built(panel, steps)) return *shown;
  const std::shared_ptr<GraphBuild> build = PrepareBuild(panel, steps);
  build->Run();
  Keep(*build, steps);
  return *Built(panel, steps);
}

std::shared_ptr<GraphBuild> GraphBook::PrepareBuild(StepsPanel panel,
                                                    const StepsBook& steps) const {
  if (Built(panel, steps)) return nullptr;
  return std::shared_ptr<GraphBuild>(new GraphBuild(panel, *steps.TextsOf(panel), builder_));
}

bool GraphBook::Current(const GraphBuild& build, const StepsBook& steps) {
  const std::vector<std::string>* texts = steps.TextsOf(build.panel_);
  return texts != nullptr && *texts == build.texts_;
}

bool GraphBook::Keep(GraphBuild& build, const StepsBook& steps) {
  if (!build.graph_ || !Current(build, steps)) return false;
  std::optional<Kept>& built = built_[Index(build.panel_)];
  if (!built || built->texts != build.texts_) {
    built = Kept{std::move(build.texts_), std::move(*build.graph_), ++builds_};
  }
  return true;
}

}  // namespace tamrix
