#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "numtext/message.h"
#include "solvers/cubic.h"
#include "solvers/math/exact_forms.h"
#include "worked/steps/renderings.h"
#include "worked/steps/step_text.h"
#include "worked/steps/step_words.h"
#include "worked/steps/steps.h"
#include "worked/steps/surd.h"

namespace tamrix {

using namespace steps;

namespace {

// The divisors of a whole number q ≠ 0 up to this size are listed for trying roots.
const mpz_class kLargestListed("1000000000000");

std::vector<mpz_class> PositiveDivisors(const mpz_class& n) {
  std::vector<mpz_class> low, high;
  for (mpz_class d = 1; d * d <= n; ++d) {
    if (n % d != 0) continue;
    low.push_back(d);
    if (d * d != n) high.insert(high.begin(), n / d);
  }
  low.insert(low.end(), high.begin(), high.end());
  return low;
}

// X³ + pX + q = 0 as the steps work it: the coefficients exactly and as typed, and the roots the
// panel gives.
struct Cubic {
  mpq_class p, q;
  Num np, nq;
  // q/2 and p/3, the halves and thirds of Cardano's formula.
  mpq_class half_q, third_p;
  CubicRoots roots;
};

// X³ + pX + q at x in a field, term by term; the coefficients are short.
std::string CheckLine(const Field2& f, const Surd& x, const Cubic& c) {
  const Num put = SurdText(f, x, true);
  const Surd cube = Times(f, Times(f, x, x), x);
  const Surd px = Scaled(c.p, x);
  const Surd total = cube + px + Surd{c.q, 0};
  return LeftSide({{1, Powered(put, "³")}, {c.p, Put(put)}, {c.q, ""}}, put.exact,
                  {SurdText(f, cube, true), SurdText(f, px, true), Written(c.q)},
                  SurdText(f, total, true));
}

// "X₂ = 2 时，左边 = … = 右边" for a rational root.
std::string CheckAt(std::string_view name, const mpq_class& x, const Cubic& c) {
  return words::At(Chain(std::string(name)).Then(Value(x)).Text(), CheckLine({}, {x, 0}, c));
}

// "∴ X₁ = …，X₂ = …，X₃ = …", equal neighbours joined: "X₂ = X₃ = 1".
std::string Conclusion(const std::vector<Num>& roots) {
  std::string text = "∴ ";
  for (std::size_t i = 0; i < roots.size();) {
    std::size_t j = i + 1;
    while (j < roots.size() && roots[j].exact && roots[j].text == roots[i].text) ++j;
    std::string names;
    for (std::size_t k = i; k < j; ++k) {
      names += (k > i ? " = " : "") + Subscripted("X", static_cast<int>(k + 1));
    }
    if (i > 0) text += words::kComma;
    text += Chain(names).Then(roots[i]).Text();
    i = j;
  }
  return text;
}

// The sign of Cardano's discriminant, in words.
std::string_view SignLine(int sign, bool p_zero) {
  return sign > 0   ? words::kOneRealRoot
         : sign < 0 ? words::kThreeRealRoots
         : p_zero   ? words::kTripleRoot
                    : words::kDoubleRoot;
}

// Coefficients too long for exact forms: the roots to 15 digits, in the order of the answer.
void LongCubic(const CubicRoots& roots, Page& page) {
  page.Line(words::kCheckLeftOut);
  page.Line(SignLine(roots.discriminant_sign, false));
  std::vector<Num> conclusion;
  if (roots.discriminant_sign == 0) {
    // The simple root first, as the answer gives it, then the double one twice.
    const mpq_class simple = *roots.shown.IfRational();
    mpq_class twice = simple;
    for (const ExactReal& root : roots.real) {
      if (*root.IfRational() != simple) twice = *root.IfRational();
    }
    conclusion = {Approximately(roots.shown), Approximately(ExactReal(twice)),
                  Approximately(ExactReal(twice))};
  } else {
    for (const ExactReal& root : roots.real) conclusion.push_back(Approximately(root));
  }
  if (const auto& pair = roots.complex) {
    const Num re = Approximately(pair->re), im = Approximately(pair->im);
    conclusion.push_back({re.text + " + " + im.text + " i", false});
    conclusion.push_back({re.text + " − " + im.text + " i", false});
  }
  page.Conclusion(Conclusion(conclusion));
}

// "Δ = (q/2)² + (p/3)³ = … = 1/4".
std::string DiscriminantLine(const Cubic& c) {
  const mpq_class square = c.half_q * c.half_q;
  const mpq_class cube = c.third_p * c.third_p * c.third_p;
  return Chain("Δ = (q/2)² + (p/3)³")
      .Then("(" + c.nq.text + "/2)² + (" + c.np.text + "/3)³", c.np.exact && c.nq.exact)
      .Then(Joined({Value(square), Value(cube)}))
      .Then(Value(square + cube))
      .Text();
}

// X³ = 0: the triple root 0 and its check.
void CubeIsZero(const Cubic& c, Page& page) {
  page.Line(words::kCubeIsZero);
  page.Conclusion(Conclusion({Value(0), Value(0), Value(0)}));
  page.Headed(words::kCheck);
  page.Line(CheckAt("X", 0, c));
}

// A rational root, if there is one: 0 for q = 0, else the one the answers' exact forms find.
std::optional<mpq_class> RationalRoot(const Cubic& c) {
  if (c.q == 0) return mpq_class(0);
  for (const ListedRoot& listed : ListedRoots(c.p, c.q, c.roots)) {
    if (listed.real != nullptr && listed.form && listed.form->rational) {
      return listed.form->rational->first;
    }
  }
  return std::nullopt;
}

// The whole divisors of q that 试根 tries, when p and q are whole and q ≠ 0 is short enough to list
// them; none otherwise.
std::vector<mpz_class> TriedDivisors(const Cubic& c) {
  if (c.q == 0 || c.p.get_den() != 1 || c.q.get_den() != 1 || abs(c.q) > kLargestListed) return {};
  return PositiveDivisors(abs(c.q.get_num()));
}

// The root that trying finds: 0 for q = 0, the first divisor d or −d that is a root (a rational
// root of a cubic with whole coefficients is one of them), the one given when none are listed.
mpq_class FoundRoot(const Cubic& c, const std::vector<mpz_class>& divisors,
                    const mpq_class& given) {
  if (c.q == 0) return 0;
  const auto is_root = [&](const mpq_class& x) { return x * x * x + c.p * x + c.q == 0; };
  for (const mpz_class& d : divisors) {
    if (is_root(mpq_class(d))) return d;
    if (is_root(mpq_class(-d))) return -d;
  }
  return given;
}

// 试根: the divisors listed, then the check at the root found, under the name it has in the answer.
void TrialLines(const Cubic& c, const std::vector<mpz_class>& divisors, const mpq_class& r,
                const std::string& name, Page& page) {
  if (c.q == 0) {
    page.Line(words::ZeroIsTheRoot(name));
    return;
  }
  std::string heading(words::kTrying);
  if (!divisors.empty()) {
    std::string listed;
    for (const mpz_class& divisor : divisors) {
      if (!listed.empty()) listed += words::kComma;
      listed += "±" + divisor.get_str();
    }
    page.Line(heading + words::DivisorsOf(c.nq.text, listed));
    heading.clear();
  }
  page.Line(heading + words::IsTheRoot(CheckAt(name, r, c), Chain(name).Then(Value(r)).Text()));
}

// The factor X² + rX + (p + r²) of the cubic with its discriminant Δ′ = r² − 4(p + r²), the root
// of Δ′ when it is a rational square, and its roots −r/2 ± √Δ′/2 in their field.
struct Factor {
  mpq_class r, constant, d2;
  std::optional<mpq_class> root_d;
  Field2 field;
  Surd upper, lower;
};

Factor FactorOf(const mpq_class& r, const mpq_class& p) {
  Factor f{r, p + r * r, 0, std::nullopt, {}, {-r / 2, 1}, {-r / 2, -1}};
  f.d2 = r * r - 4 * f.constant;
  if (sgn(f.d2) >= 0 && mpz_perfect_square_p(f.d2.get_num_mpz_t()) != 0 &&
      mpz_perfect_square_p(f.d2.get_den_mpz_t()) != 0) {
    f.root_d = mpq_class(sqrt(f.d2.get_num()), sqrt(f.d2.get_den()));
    f.upper = {(-r + *f.root_d) / 2, 0};
    f.lower = {(-r - *f.root_d) / 2, 0};
  } else {
    f.field = {abs(f.d2) / 4, sgn(f.d2) < 0};
  }
  return f;
}

// The roots r, −r/2 + √Δ′/2 and −r/2 − √Δ′/2 (0, 1 and 2) in the order of the answer: for Δ = 0 the
// simple root first, then the double one; else the real ones from the largest, then the pair.
std::array<int, 3> AnswerOrder(const Factor& f, int sign) {
  if (sign == 0) {
    if (f.upper.p == f.lower.p) return {0, 1, 2};
    return f.r == f.upper.p ? std::array{2, 0, 1} : std::array{1, 0, 2};
  }
  if (f.root_d) {
    const std::array<mpq_class, 3> value = {f.r, f.upper.p, f.lower.p};
    std::array<int, 3> order = {0, 1, 2};
    std::sort(order.begin(), order.end(), [&](int x, int y) { return value[x] > value[y]; });
    return order;
  }
  if (f.field.imaginary) return {0, 1, 2};
  // r against −r/2 ± √w: above both when r + r/2 > √w, below both when it is < −√w.
  const mpq_class apart = f.r + f.r / 2;
  if (apart * apart <= f.field.w) return {1, 0, 2};
  if (apart < 0) return {1, 2, 0};
  return {0, 1, 2};
}

// "X = (−b ± √Δ′)/(2a) = …" for the factor, and each of its roots on its own under its name,
// the one named first first: "X₁ = (−1 + 5)/2 = 2，X₃ = (−1 − 5)/2 = −3".
void FormulaLines(const Factor& f, const std::array<std::string, 3>& names, Page& page) {
  const Num minus_r = Value(-f.r);
  Chain formula(std::string(sgn(f.d2) < 0 ? words::kInComplexNumbers : "") + "X = (−b ± √Δ′)/(2a)");
  formula.Then("(" + minus_r.text + " ± √" + Put(Value(f.d2)) + ")/2",
               AllExact({minus_r, Value(f.d2)}));
  const Num upper = SurdText(f.field, f.upper, true);
  const Num lower = SurdText(f.field, f.lower, true);
  if (f.root_d) {
    formula.Then("(" + minus_r.text + " ± " + Value(*f.root_d).text + ")/2",
                 AllExact({minus_r, Value(*f.root_d)}));
  } else if (upper.exact) {
    std::string text = upper.text;
    const std::size_t plus = text.find(" + ");
    if (plus != std::string::npos) {
      text.replace(plus, 3, " ± ");
    } else if (f.r == 0) {
      text = "±" + text;
    }
    formula.Then(text, true);
  }
  page.Line(formula.Text());
  // The subscripts ₁ ₂ ₃ are consecutive characters, so the names sort as their numbers.
  const bool upper_first = names[1] < names[2];
  if (upper.text == lower.text) {
    page.Line(Chain(upper_first ? names[1] + " = " + names[2] : names[2] + " = " + names[1])
                  .Then(upper)
                  .Text());
    return;
  }
  std::array<std::string, 2> each;
  for (std::size_t i = 0; i < 2; ++i) {
    Chain root(names[i + 1]);
    if (f.root_d) {
      root.Then("(" + minus_r.text + (i == 0 ? " + " : " − ") + Value(*f.root_d).text + ")/2",
                AllExact({minus_r, Value(*f.root_d)}));
    }
    each[i] = root.Then(i == 0 ? upper : lower).Text();
  }
  page.Line(upper_first ? words::CommaJoined(each[0], each[1])
                        : words::CommaJoined(each[1], each[0]));
}

// A rational root r found by trying: X³ + pX + q = (X − r)(X² + rX + p + r²), the quadratic
// factor solved, the roots and the check. Every root keeps the name it has in the answer.
void Factoring(const Cubic& c, const mpq_class& given, Page& page) {
  const std::vector<mpz_class> divisors = TriedDivisors(c);
  const mpq_class r = FoundRoot(c, divisors, given);
  const Factor f = FactorOf(r, c.p);
  const std::array<int, 3> order = AnswerOrder(f, c.roots.discriminant_sign);
  std::array<std::string, 3> names;
  for (std::size_t i = 0; i < order.size(); ++i) {
    names[static_cast<std::size_t>(order[i])] = Subscripted("X", static_cast<int>(i + 1));
  }
  TrialLines(c, divisors, r, names[0], page);
  const std::string linear = r == 0 ? "X" : Sum({{1, "X"}, {-r, ""}});
  const std::string quadratic = Sum({{1, "X²"}, {r, "X"}, {f.constant, ""}});
  page.Line(words::Factored((r == 0 ? "X" : "(" + linear + ")") + "(" + quadratic + ")"));
  page.Line(words::EitherIsZero(linear, quadratic));
  page.Line(words::SolvingQuadratic(
      quadratic, Chain("Δ′")
                     .Then(Powered(Value(r), "²") + " − 4×1×" + Put(Value(f.constant)),
                           AllExact({Value(r), Value(f.constant)}))
                     .Then(Value(f.d2))
                     .Text()));
  FormulaLines(f, names, page);
  const std::array<std::pair<Field2, Surd>, 3> roots = {
      {{Field2{}, Surd{r, 0}}, {f.field, f.upper}, {f.field, f.lower}}};
  std::vector<Num> conclusion;
  for (const int which : order) {
    const auto& [field, value] = roots[static_cast<std::size_t>(which)];
    conclusion.push_back(SurdText(field, value, true));
  }
  page.Conclusion(Conclusion(conclusion));
  page.Headed(words::kCheck);
  std::string last;
  for (std::size_t i = 0; i < order.size(); ++i) {
    if (conclusion[i].text == last) continue;
    last = conclusion[i].text;
    const auto& [field, value] = roots[static_cast<std::size_t>(order[i])];
    page.Line(words::At(Chain(Subscripted("X", static_cast<int>(i + 1))).Then(conclusion[i]).Text(),
                        CheckLine(field, value, c)));
  }
}

// Whether a text is a whole number's digits.
bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The pair of X³ = −q (p = 0), X₁(−1 ± √3 i)/2, from the form K∛R/S of X₁: "K∛R(−1 + √3 i)/(2S)"
// in lowest terms first, a negative X₁'s sign taken into the bracket ("∛2(1 + √3 i)/2"); nothing
// for p ≠ 0, an X₁ without such a form, or a pair longer than the exact forms are written.
std::optional<std::array<Num, 2>> CubeRootPair(const Cubic& c, const Num& x1) {
  if (c.p != 0 || !x1.exact) return std::nullopt;
  constexpr std::string_view kMinus = "−", kCubeRoot = "∛";
  std::string_view form = x1.text;
  const bool negative = form.starts_with(kMinus);
  if (negative) form.remove_prefix(kMinus.size());
  const std::size_t root = form.find(kCubeRoot);
  const std::size_t slash = form.rfind('/');
  const std::string_view k = form.substr(0, root);
  const std::string_view s = slash == std::string_view::npos ? "1" : form.substr(slash + 1);
  if (root == std::string_view::npos || (!k.empty() && !AllDigits(k)) || !AllDigits(s) ||
      form.find(' ') != std::string_view::npos) {
    return std::nullopt;
  }
  mpq_class factor(k.empty() ? mpz_class(1) : mpz_class(std::string(k)),
                   2 * mpz_class(std::string(s)));
  factor.canonicalize();
  const std::string radical(
      form.substr(root, slash == std::string_view::npos ? slash : slash - root));
  const std::string open = (factor.get_num() == 1 ? "" : factor.get_num().get_str()) + radical +
                           (negative ? "(1" : "(−1");
  const std::string close =
      " √3 i)" + (factor.get_den() == 1 ? "" : "/" + factor.get_den().get_str());
  std::array<Num, 2> pair = {Num{open + " +" + close, true}, Num{open + " −" + close, true}};
  if (CharacterCount(pair[0].text) > kMaxExactFormLength) return std::nullopt;
  return pair;
}

// The pair of Cardano's root u + v for p ≠ 0, ωu + ω²v and ω²u + ωv (ω = (−1 + √3 i)/2, a cube
// root of 1, so that (ωu)³ = u³ and ωu·ω²v = uv); nothing where a root's text is longer than the
// exact forms are written.
std::optional<std::array<Num, 2>> OmegaPair(const std::string& u, const std::string& v) {
  std::array<Num, 2> pair = {Num{"ω" + u + " + ω²" + v, true}, Num{"ω²" + u + " + ω" + v, true}};
  if (CharacterCount(pair[0].text) > kMaxExactFormLength) return std::nullopt;
  return pair;
}

// Where Δ is the square of a rational r, the cubes u³ = −q/2 + r and v³ = −q/2 − r are rationals:
// √Δ worked out, "∛(−3/4 + 5/4) + ∛(−3/4 − 5/4)", then u and v as the cube roots of their cubes,
// "∛(1/2)" and "∛(−2)", and their sum with a cube root of 0 left out.
struct RationalCubes {
  std::string root_worked_out;
  std::string u, v, sum;
};

std::optional<RationalCubes> CubesOf(const Cubic& c, const mpq_class& d) {
  if (mpz_perfect_square_p(d.get_num_mpz_t()) == 0 ||
      mpz_perfect_square_p(d.get_den_mpz_t()) == 0) {
    return std::nullopt;
  }
  const mpq_class root(sqrt(d.get_num()), sqrt(d.get_den()));
  const mpq_class u3 = -c.half_q + root;
  const mpq_class v3 = -c.half_q - root;
  const Num r = Value(root), m = Value(-c.half_q), nu = Value(u3), nv = Value(v3);
  if (!AllExact({r, m, nu, nv})) return std::nullopt;
  RationalCubes cubes{"∛(" + m.text + " + " + r.text + ") + ∛(" + m.text + " − " + r.text + ")",
                      "∛" + Put(nu),
                      "∛" + Put(nv),
                      {}};
  cubes.sum = u3 == 0 ? cubes.v : v3 == 0 ? cubes.u : cubes.u + " + " + cubes.v;
  return cubes;
}

// Δ > 0 without a rational root: Cardano's formula for the real root, the pair by the cube roots of
// 1 where its numbers are exact, and to 15 digits.
void Cardano(const Cubic& c, Page& page) {
  const Num minus_half_q = Value(-c.half_q);
  const mpq_class d = CardanoDiscriminant(c.p, c.q);
  const Num nd = Value(d);
  const bool numbers_exact = nd.exact && minus_half_q.exact;
  std::string u = "∛(" + minus_half_q.text + " + √" + Put(nd) + ")";
  std::string v = "∛(" + minus_half_q.text + " − √" + Put(nd) + ")";
  Chain cardano("X₁ = ∛(−q/2 + √Δ) + ∛(−q/2 − √Δ)");
  cardano.Then(u + " + " + v, numbers_exact);
  if (const std::optional<RationalCubes> cubes = CubesOf(c, d); cubes && numbers_exact) {
    cardano.Then(Num{cubes->root_worked_out}).Then(Num{cubes->sum});
    u = cubes->u;
    v = cubes->v;
  }
  const Num x1 = FormOr(CardanoForm(c.p, c.q), c.roots.shown);
  cardano.Then(x1);
  if (x1.exact) cardano.Then(Approximately(c.roots.shown));
  page.Line(cardano.Text());
  const Num re = Approximately(c.roots.complex->re);
  const Num im = Approximately(c.roots.complex->im);
  const std::array<Num, 2> decimals = {Num{re.text + " + " + im.text + " i", false},
                                       Num{re.text + " − " + im.text + " i", false}};
  std::optional<std::array<Num, 2>> exact = CubeRootPair(c, x1);
  const bool omega = !exact && numbers_exact && c.p != 0;
  if (omega) exact = OmegaPair(u, v);
  const std::array<Num, 2>& pair = exact ? *exact : decimals;
  std::array<std::string, 2> named;
  for (std::size_t i = 0; i < 2; ++i) {
    Chain root(Subscripted("X", static_cast<int>(i + 2)));
    if (exact) root.Then(pair[i]);
    named[i] = root.Then(decimals[i]).Text();
  }
  const bool by_omega = omega && exact;
  page.Line(words::ConjugatePair(named[0], named[1]) +
            (by_omega ? std::string(words::kOmegaDefined) : ""));
  page.Conclusion(Conclusion({x1, pair[0], pair[1]}));
  page.Headed(words::kCheck, words::kCardanoCheck);
  page.Line(words::kCardanoCheckEnd);
  if (by_omega) page.Line(words::kOmegaCheck);
  if (!exact || by_omega) return;
  // X³ = −q: each of the pair cubed is −q, as ((−1 ± √3 i)/2)³ = 1.
  for (std::size_t i = 0; i < 2; ++i) {
    page.Line(words::At(Chain(Subscripted("X", static_cast<int>(i + 2))).Then(pair[i]).Text(),
                        LeftSide({{1, Powered(pair[i], "³")}, {c.q, ""}}, true,
                                 {Written(-c.q), Written(c.q)}, Value(0))));
  }
}

// What the angle of root k is shifted by: "", " − 2π/3", " − 4π/3".
std::string AngleShift(int k) {
  return k == 0 ? "" : " − " + std::to_string(2 * k) + "π/3";
}

// Δ < 0 without a rational root: three irrational real roots by the trigonometric form.
void Trigonometric(const Cubic& c, Page& page) {
  const mpq_class minus_third_p = -c.third_p;
  const mpq_class cube = minus_third_p * minus_third_p * minus_third_p;
  const Num scale = SurdText({minus_third_p, false}, {0, 1}, true);
  const mpq_class cos_squared = (c.half_q * c.half_q) / cube;
  const Num cos_theta = SurdText({cos_squared, false}, {0, c.q > 0 ? -1 : 1}, true);
  page.Line(words::kTrigonometric);
  page.Line(
      words::CommaJoined(Chain("√(−p/3)")
                             .Then("√" + Put(Value(minus_third_p)), Value(minus_third_p).exact)
                             .Then(scale)
                             .Text(),
                         Chain("cos θ")
                             .Then(Put(Value(-c.half_q)) + "/√" + Put(Value(cube)),
                                   AllExact({Value(-c.half_q), Value(cube)}))
                             .Then(cos_theta)
                             .Text()));
  const std::optional<mpq_class> known = KnownAngle(cos_squared, c.q > 0);
  const std::string arccos = "arccos(" + cos_theta.text + ")";
  page.Line("θ = " + (known ? AngleText(*known * 3, 0) : arccos));
  std::vector<Num> conclusion;
  for (int k = 0; k < 3; ++k) {
    const Num x = Approximately(c.roots.real[static_cast<std::size_t>(k)]);
    const std::string angle = known ? AngleText(*known, k) : arccos + "/3" + AngleShift(k);
    page.Line(Chain(Subscripted("X", k + 1) + " = 2√(−p/3)·cos(θ/3" + AngleShift(k) + ")")
                  .Then("2×" + Put(scale) + "×cos(" + angle + ")", scale.exact && cos_theta.exact)
                  .Then(x)
                  .Text());
    conclusion.push_back(x);
  }
  page.Conclusion(Conclusion(conclusion));
  page.Headed(words::kCheck, words::kTrigonometricCheck);
  page.Line(words::kTrigonometricCheckEnd);
}

// A coefficient beyond the range of a double, which the panel refuses: the first such as typed
// (when it is short enough to repeat) and the panel's message.
WorkedSteps Refused(const std::vector<std::string>& texts) {
  Page page({"X³ + pX + q = 0"});
  constexpr std::array<std::string_view, 2> kNames = {"p", "q"};
  std::string why(msg::kOutOfRange);
  for (std::size_t i = 0; i < texts.size() && i < kNames.size(); ++i) {
    if (ReadExact({texts[i]})) continue;
    if (CharacterCount(texts[i]) <= kMaxExactFormLength) {
      why = words::CommaJoined(std::string(kNames[i]) + " = " + texts[i], why);
    }
    break;
  }
  page.Headed(words::kSolution, why);
  return page.Rendered();
}

}  // namespace

WorkedSteps CubicSteps(const std::vector<std::string>& texts) {
  const auto read = ReadExact(texts);
  if (!read) return Refused(texts);
  const mpq_class& p = (*read)[0];
  const mpq_class& q = (*read)[1];
  const Cubic c{p, q, Typed(p), Typed(q), q / 2, p / 3, SolveIncompleteCubic(p, q)};
  Page page({Sum({{1, "X³"}, {p, "X"}, {q, ""}}) + " = 0"});
  const std::string coefficients = words::CubicCoefficients(c.np.text, c.nq.text);
  if (!ShortCoefficients({&p, &q})) {
    page.Headed(words::kSolution, coefficients);
    LongCubic(c.roots, page);
    return page.Rendered();
  }
  const int sign = c.roots.discriminant_sign;
  const bool cube_is_zero = p == 0 && q == 0;
  const std::optional<mpq_class> rational = RationalRoot(c);
  const std::string_view method = cube_is_zero ? words::kCubeRootMethod
                                  : rational   ? words::kFactoringMethod
                                  : sign > 0   ? words::kCardanoMethod
                                               : words::kTrigonometricMethod;
  page.Headed(words::kSolution, std::string(method) + coefficients);
  page.Line(DiscriminantLine(c));
  page.Line(SignLine(sign, p == 0));
  if (cube_is_zero) {
    CubeIsZero(c, page);
  } else if (rational) {
    Factoring(c, *rational, page);
  } else if (sign > 0) {
    Cardano(c, page);
  } else {
    Trigonometric(c, page);
  }
  return page.Rendered();
}

}  // namespace tamrix
