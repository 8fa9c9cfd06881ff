#include "worked/typed/check_lines.h"

#include <cmath>
#include <complex>
#include <map>
#include <utility>
#include <vector>

#include "solvers/math/exact_forms.h"
#include "worked/steps/step_text.h"
#include "worked/typed/evaluate.h"
#include "worked/typed/parser.h"
#include "worked/typed/typed_text.h"
#include "worked/typed/typed_words.h"

namespace tamrix::typed {
namespace {

// a + b√d in the quadratic field of a root, d square-free (negative for a complex root).
struct Surd {
  mpq_class a;
  mpq_class b;
  const mpz_class* d = nullptr;
};

Surd operator+(const Surd& x, const Surd& y) {
  return {x.a + y.a, x.b + y.b, x.d};
}
Surd operator-(const Surd& x, const Surd& y) {
  return {x.a - y.a, x.b - y.b, x.d};
}
Surd operator-(const Surd& x) {
  return {-x.a, -x.b, x.d};
}
Surd operator*(const Surd& x, const Surd& y) {
  return {x.a * y.a + x.b * y.b * *x.d, x.a * y.b + x.b * y.a, x.d};
}
Surd operator/(const Surd& x, const Surd& y) {
  const mpq_class norm = y.a * y.a - y.b * y.b * *y.d;
  const Surd conjugate{y.a / norm, -y.b / norm, y.d};
  return x * conjugate;
}

// Each unknown's value, all in one quadratic field.
struct SurdOps {
  std::map<char, Surd> at;
  const mpz_class* d = nullptr;
  Surd Number(const mpq_class& q) const { return {q, 0, d}; }
  Surd Unknown(char letter) const { return at.at(letter); }
  static bool IsZero(const Surd& s) { return s.a == 0 && s.b == 0; }
  static Surd Checked(Surd s, const Expr& e) {
    if (Bits(s.a) + Bits(s.b) > kMaxBits) throw TooLarge{&e};
    return s;
  }
  static Surd Power(const Surd& base, unsigned n, const Expr& e) {
    Surd result{1, 0, base.d};
    for (unsigned k = 0; k < n; ++k) result = Checked(result * base, e);
    return result;
  }
};

std::optional<std::string> SurdText(const Surd& s) {
  if (s.b == 0) return NumberText(s.a);
  const mpz_class magnitude = abs(*s.d);
  const auto forms = SurdForms(s.a, s.b * s.b * magnitude, sgn(*s.d) < 0);
  const auto& form = forms[sgn(s.b) > 0 ? 0 : 1];
  if (!form || form->text.empty()) return std::nullopt;
  return steps::WithMinusSigns(form->text);
}

Surd SurdOf(const FoundRoot& root) {
  return {root.rational, root.coefficient, &root.radicand};
}

Surd PolynomialAt(const Coefficients& p, const Surd& x) {
  Surd value{0, 0, x.d};
  for (auto c = p.rbegin(); c != p.rend(); ++c) value = value * x + Surd{*c, 0, x.d};
  return value;
}

// The text a root is put into a formula with.
std::string PutText(const FoundRoot& root) {
  return root.exact ? *root.exact : root.decimal;
}

// "3×(5 − 2) = 9", or the value alone when the side is short, just a number or an unknown alone.
std::string SideText(const Equation& equation, const Expr& side, const PutIn& put_in,
                     const std::string& value) {
  if (equation.text.size() > kShortEquation) return value;
  if (side.op == Expr::Op::Unknown && !side.bracketed) return value;
  const std::string formula = ExprText(equation, side, put_in);
  return formula == value ? value : formula + " = " + value;
}

// The words of a 验算 line: in the one equation, or in one of a system's.
struct VerifyWords {
  std::string_view equal, long_sides, too_large, unequal;
};
constexpr VerifyWords kOneEquation{words::kVerify, words::kVerifyLong, words::kVerifyTooLarge,
                                   words::kVerifyUnequal};
constexpr VerifyWords kInSystem{words::kVerifySystem, words::kVerifySystemLong,
                                words::kVerifySystemTooLarge, words::kVerifySystemUnequal};

// 验算 with every value exact in one quadratic field: `named` the values as the line names
// them, `which` the equation ("①") where the line names it.
std::string VerifyExact(const Equation& equation,
                        const std::vector<std::pair<char, FoundRoot>>& values,
                        const std::string& named, const std::string* which,
                        const VerifyWords& wording) {
  SurdOps ops;
  PutIn put_in;
  for (const auto& [letter, value] : values) {
    if (value.coefficient != 0) ops.d = &value.radicand;
  }
  static const mpz_class kOne = 1;
  if (ops.d == nullptr) ops.d = &kOne;
  bool all_exact = true;
  for (const auto& [letter, value] : values) {
    ops.at[letter] = Surd{value.rational, value.coefficient, ops.d};
    put_in[letter] = PutText(value);
    all_exact = all_exact && value.exact.has_value();
  }
  const auto fill = [&](std::string_view text, std::vector<std::string> more) {
    std::vector<std::string> args{named};
    if (which != nullptr) args.push_back(*which);
    for (std::string& m : more) args.push_back(std::move(m));
    return words::FillList(text, args);
  };
  Surd left_value;
  Surd right_value;
  try {
    left_value = Evaluate<Surd>(equation.left, ops);
    right_value = Evaluate<Surd>(equation.right, ops);
  } catch (const TooLarge&) {
    return fill(wording.too_large, {});
  }
  if (left_value.a != right_value.a || left_value.b != right_value.b) {
    return fill(wording.unequal, {});
  }
  const std::optional<std::string> left = SurdText(left_value);
  const std::optional<std::string> right = SurdText(right_value);
  if (!left || !right || !all_exact) return fill(wording.long_sides, {});
  return fill(wording.equal,
              {SideText(equation, equation.left, put_in, *left),
               equation.had_equals ? SideText(equation, equation.right, put_in, *right) : *right});
}

// Whether every value is rational or in the quadratic field of one radicand.
bool OneQuadraticField(const std::vector<std::pair<char, FoundRoot>>& values) {
  const mpz_class* radicand = nullptr;
  for (const auto& [letter, value] : values) {
    if (!value.quadratic_surd) return false;
    if (value.coefficient == 0) continue;
    if (radicand != nullptr && *radicand != value.radicand) return false;
    radicand = &value.radicand;
  }
  return true;
}

// Whether the root of `factor` (of degree 2 or more) lies at the doubles nearest to the root:
// the roots of distinct irreducible polynomials are apart, and the value at a root of its own is
// zero to within rounding.
bool NearRootOf(const Coefficients& factor, const FoundRoot& root) {
  const std::complex<long double> x(root.real_nearest, root.imag_nearest);
  std::complex<long double> value = 0;
  long double scale = 0;
  for (auto c = factor.rbegin(); c != factor.rend(); ++c) {
    value = value * x + static_cast<long double>(c->get_d());
    scale = scale * std::abs(x) + std::fabs(c->get_d());
  }
  return std::abs(value) <= 1e-9L * scale;
}

}  // namespace

std::string RootEquation(const std::string& name, const FoundRoot& root) {
  return root.exact ? name + " = " + *root.exact : name + " ≈ " + root.decimal;
}

std::string VerifyLine(const Equation& equation, const FoundRoot& root, const std::string& name) {
  if (!root.quadratic_surd) {
    return words::Fill(root.exact ? words::kVerifyNotSurd : words::kVerifyApproximate,
                       {RootEquation(name, root)});
  }
  const char letter = equation.unknown.empty() ? 'x' : equation.unknown.front();
  return VerifyExact(equation, {{letter, root}}, RootEquation(name, root), nullptr, kOneEquation);
}

std::string VerifyInSystem(const Equation& equation,
                           const std::vector<std::pair<char, FoundRoot>>& values,
                           const std::string& named, const std::string& which) {
  if (!OneQuadraticField(values))
    return words::Fill(words::kVerifySystemApproximate, {named, which});
  return VerifyExact(equation, values, named, &which, kInSystem);
}

bool DenominatorZeroAt(const Coefficients& denominator, const Coefficients& integral,
                       const FoundRoot& root) {
  if (root.quadratic_surd) {
    const Surd value = PolynomialAt(denominator, SurdOf(root));
    return value.a == 0 && value.b == 0;
  }
  for (const PolyFactor& factor : IrreducibleFactors(WholePrimitive(denominator))) {
    if (Degree(factor.p) < 2) continue;
    const Coefficients common = Gcd(factor.p, integral);
    if (Degree(common) == Degree(factor.p) && NearRootOf(factor.p, root)) return true;
  }
  return false;
}

std::optional<std::string> DenominatorValueText(const Coefficients& denominator,
                                                const FoundRoot& root) {
  return SurdText(PolynomialAt(denominator, SurdOf(root)));
}

}  // namespace tamrix::typed
