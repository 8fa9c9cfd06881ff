#include <algorithm>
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

// "X = 2 时，左边 = … = 右边" for a rational root.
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

// θ/π − 2k over 3 as "mπ/n", for the cosine of a root (an even function, so the sign goes).
std::string AngleText(const mpq_class& theta_over_pi, int k) {
  mpq_class angle = abs((theta_over_pi - 2 * k) / 3);
  if (angle == 0) return "0";
  std::string text = angle.get_num() == 1 ? "π" : angle.get_num().get_str() + "π";
  if (angle.get_den() != 1) text += "/" + angle.get_den().get_str();
  return text;
}

// θ/π for the angles whose cosine has a square of 0, 1/4, 1/2 or 3/4; nothing for the others.
std::optional<mpq_class> KnownAngle(const mpq_class& cos_squared, bool negative) {
  const std::array<std::pair<mpq_class, mpq_class>, 4> known = {
      {{mpq_class(0), mpq_class(1, 2)},
       {mpq_class(1, 4), mpq_class(1, 3)},
       {mpq_class(1, 2), mpq_class(1, 4)},
       {mpq_class(3, 4), mpq_class(1, 6)}}};
  for (const auto& [square, angle] : known) {
    if (cos_squared == square) return negative ? mpq_class(1 - angle) : angle;
  }
  return std::nullopt;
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

// Δ = 0: a triple root 0, or the simple root 3q/p and the double root −3q/(2p); and the check.
void EqualRoots(const Cubic& c, Page& page) {
  const mpq_class simple = c.p == 0 ? mpq_class(0) : mpq_class(3 * c.q / c.p);
  const mpq_class twice = -simple / 2;
  if (c.p == 0) {
    page.Line(words::kCubeIsZero);
    page.Conclusion(Conclusion({Value(0), Value(0), Value(0)}));
  } else {
    const bool typed_exact = c.np.exact && c.nq.exact;
    page.Line(Chain("X₁ = 3q/p")
                  .Then("3×" + Put(c.nq) + "/" + Put(c.np), typed_exact)
                  .Then(Value(simple))
                  .Text());
    page.Line(Chain("X₂ = X₃ = −3q/(2p)")
                  .Then("−3×" + Put(c.nq) + "/(2×" + Put(c.np) + ")", typed_exact)
                  .Then(Value(twice))
                  .Text());
    page.Conclusion(Conclusion({Value(simple), Value(twice), Value(twice)}));
  }
  page.Headed(words::kCheck);
  page.Line(CheckAt("X", simple, c));
  if (c.p != 0) page.Line(CheckAt("X", twice, c));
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

// 试根: with whole p and q the rational roots are whole divisors of q, listed and tried in turn;
// the root found, or the one given when q is too large to list its divisors.
mpq_class TriedRoot(const Cubic& c, const mpq_class& given, Page& page) {
  if (c.q == 0) {
    page.Line(words::kZeroIsRoot);
    return 0;
  }
  std::string heading(words::kTrying);
  mpq_class r = given;
  if (c.p.get_den() == 1 && c.q.get_den() == 1 && abs(c.q) <= kLargestListed) {
    const std::vector<mpz_class> divisors = PositiveDivisors(abs(c.q.get_num()));
    std::string listed;
    for (const mpz_class& divisor : divisors) {
      if (!listed.empty()) listed += words::kComma;
      listed += "±" + divisor.get_str();
    }
    page.Line(heading + words::DivisorsOf(c.nq.text, listed));
    heading.clear();
    const auto is_root = [&](const mpq_class& x) { return x * x * x + c.p * x + c.q == 0; };
    const auto found = std::find_if(divisors.begin(), divisors.end(), [&](const mpz_class& d) {
      return is_root(mpq_class(d)) || is_root(mpq_class(-d));
    });
    if (found != divisors.end()) r = is_root(mpq_class(*found)) ? *found : -*found;
  }
  page.Line(heading + words::IsARoot(CheckAt("X", r, c), Value(r).text));
  return r;
}

// A root of the cubic in the field of its roots.
struct Root {
  Field2 field;
  Surd value;
};

// X² + rX + (p + r²) = 0, the quadratic factor, solved by its formula: its two roots.
std::array<Root, 2> FactorRoots(const mpq_class& r, const mpq_class& constant, Page& page) {
  const mpq_class d2 = r * r - 4 * constant;
  const bool square = sgn(d2) >= 0 && mpz_perfect_square_p(d2.get_num_mpz_t()) != 0 &&
                      mpz_perfect_square_p(d2.get_den_mpz_t()) != 0;
  const Field2 f{square ? mpq_class(0) : mpq_class(abs(d2) / 4), sgn(d2) < 0};
  Chain formula(std::string(sgn(d2) < 0 ? words::kInComplexNumbers : "") + "X = (−b ± √Δ′)/(2a)");
  formula.Then("(" + Value(-r).text + " ± √" + Put(Value(d2)) + ")/2",
               AllExact({Value(-r), Value(d2)}));
  Surd upper{-r / 2, 1}, lower{-r / 2, -1};
  if (square) {
    const mpq_class root_d(sqrt(d2.get_num()), sqrt(d2.get_den()));
    formula.Then("(" + Value(-r).text + " ± " + Value(root_d).text + ")/2",
                 AllExact({Value(-r), Value(root_d)}));
    upper = {(-r + root_d) / 2, 0};
    lower = {(-r - root_d) / 2, 0};
  } else if (const Num form = SurdText(f, upper, true); form.exact) {
    std::string text = form.text;
    const std::size_t plus = text.find(" + ");
    if (plus != std::string::npos) {
      text.replace(plus, 3, " ± ");
    } else if (r == 0) {
      text = "±" + text;
    }
    formula.Then(text, true);
  }
  page.Line(formula.Text());
  return {Root{f, upper}, Root{f, lower}};
}

// The roots in the order of the answer: the real ones from the largest, then the pair.
std::vector<Root> InAnswerOrder(const mpq_class& r, const std::array<Root, 2>& pair) {
  const Root first{{}, {r, 0}};
  const auto& [high, low] = pair;
  const Field2& f = high.field;
  if (f.w == 0) {
    std::vector<Root> all = {first, high, low};
    std::sort(all.begin(), all.end(),
              [](const Root& x, const Root& y) { return x.value.p > y.value.p; });
    return all;
  }
  if (f.imaginary) return {first, high, low};
  // r against −r/2 ± √w: above both when r + r/2 > √w, below both when it is < −√w.
  const mpq_class apart = r + r / 2;
  if (apart * apart <= f.w) return {high, first, low};
  if (apart < 0) return {high, low, first};
  return {first, high, low};
}

// A rational root r found by trying: X³ + pX + q = (X − r)(X² + rX + p + r²), the quadratic
// factor solved, the roots and the check.
void Factoring(const Cubic& c, const mpq_class& given, Page& page) {
  const mpq_class r = TriedRoot(c, given, page);
  const mpq_class constant = c.p + r * r;
  const std::string linear = r == 0 ? "X" : Sum({{1, "X"}, {-r, ""}});
  const std::string quadratic = Sum({{1, "X²"}, {r, "X"}, {constant, ""}});
  page.Line(words::Factored((r == 0 ? "X" : "(" + linear + ")") + "(" + quadratic + ")"));
  page.Line(words::EitherIsZero(linear, quadratic));
  page.Line(words::SolvingQuadratic(
      quadratic, Chain("Δ′")
                     .Then(Powered(Value(r), "²") + " − 4×1×" + Put(Value(constant)),
                           AllExact({Value(r), Value(constant)}))
                     .Then(Value(r * r - 4 * constant))
                     .Text()));
  const std::vector<Root> all = InAnswerOrder(r, FactorRoots(r, constant, page));
  std::vector<Num> conclusion;
  for (const Root& root : all) conclusion.push_back(SurdText(root.field, root.value, true));
  page.Conclusion(Conclusion(conclusion));
  page.Headed(words::kCheck);
  std::string last;
  for (std::size_t i = 0; i < all.size(); ++i) {
    if (conclusion[i].text == last) continue;
    last = conclusion[i].text;
    page.Line(words::At(Chain(Subscripted("X", static_cast<int>(i + 1))).Then(conclusion[i]).Text(),
                        CheckLine(all[i].field, all[i].value, c)));
  }
}

// Δ > 0 without a rational root: Cardano's formula for the real root, the pair to 15 digits.
void Cardano(const Cubic& c, Page& page) {
  const Num minus_half_q = Value(-c.half_q);
  const Num nd = Value(CardanoDiscriminant(c.p, c.q));
  Chain cardano("X₁ = ∛(−q/2 + √Δ) + ∛(−q/2 − √Δ)");
  cardano.Then("∛(" + minus_half_q.text + " + √" + Put(nd) + ") + ∛(" + minus_half_q.text + " − √" +
                   Put(nd) + ")",
               nd.exact && minus_half_q.exact);
  const Num x1 = FormOr(CardanoForm(c.p, c.q), c.roots.shown);
  cardano.Then(x1);
  if (x1.exact) cardano.Then(Approximately(c.roots.shown));
  page.Line(cardano.Text());
  const Num re = Approximately(c.roots.complex->re);
  const Num im = Approximately(c.roots.complex->im);
  const Num x2{re.text + " + " + im.text + " i", false};
  const Num x3{re.text + " − " + im.text + " i", false};
  page.Line(words::ConjugatePair(Chain("X₂").Then(x2).Text(), Chain("X₃").Then(x3).Text()));
  page.Conclusion(Conclusion({x1, x2, x3}));
  page.Headed(words::kCheck, words::kCardanoCheck);
  page.Line(words::kCardanoCheckEnd);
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

}  // namespace

WorkedSteps CubicSteps(const std::vector<std::string>& texts) {
  const auto read = ReadExact(texts);
  if (!read) return Page({std::string(msg::kOutOfRange)}).Rendered();
  const mpq_class& p = (*read)[0];
  const mpq_class& q = (*read)[1];
  const Cubic c{p, q, Typed(p), Typed(q), q / 2, p / 3, SolveIncompleteCubic(p, q)};
  Page page({Sum({{1, "X³"}, {p, "X"}, {q, ""}}) + " = 0"});
  page.Headed(words::kSolution, words::CubicCoefficients(c.np.text, c.nq.text));
  if (!ShortCoefficients({&p, &q})) {
    LongCubic(c.roots, page);
    return page.Rendered();
  }
  page.Line(DiscriminantLine(c));
  const int sign = c.roots.discriminant_sign;
  page.Line(SignLine(sign, p == 0));
  if (sign == 0) {
    EqualRoots(c, page);
  } else if (const std::optional<mpq_class> rational = RationalRoot(c)) {
    Factoring(c, *rational, page);
  } else if (sign > 0) {
    Cardano(c, page);
  } else {
    Trigonometric(c, page);
  }
  return page.Rendered();
}

}  // namespace tamrix
