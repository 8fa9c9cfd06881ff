#include <optional>
#include <string_view>
#include <utility>
#include <variant>

#include "numtext/message.h"
#include "solvers/math/exact_forms.h"
#include "solvers/quadratic.h"
#include "worked/steps/renderings.h"
#include "worked/steps/step_text.h"
#include "worked/steps/step_words.h"
#include "worked/steps/steps.h"
#include "worked/steps/surd.h"

namespace tamrix {

using namespace steps;

namespace {

// "u ± √w" from the form of u + √w: "(3 ± √5)/2", "2 ± √11", "±√2"; with "∓" where the formula's
// ± comes out the other way round (a < 0).
std::string PlusMinus(const Num& upper, const mpq_class& u, bool flipped) {
  std::string text = upper.text;
  const std::string sign = flipped ? "∓" : "±";
  const std::size_t plus = text.find(" + ");
  if (plus != std::string::npos) return text.replace(plus, 3, " " + sign + " ");
  return u == 0 ? sign + text : text;
}

// The conclusion "∴ X₁ = 3，X₂ = 1/2", "∴ X₁ = X₂ = 3".
std::string Conclusion(const Num& x1, const Num& x2) {
  if (x1.text == x2.text && x1.exact) return "∴ " + Chain("X₁ = X₂").Then(x1).Text();
  return "∴ " + words::CommaJoined(Chain("X₁").Then(x1).Text(), Chain("X₂").Then(x2).Text());
}

// aX² + bX + c = 0 as the steps work it, its coefficients short: exactly and as typed, and its
// discriminant.
struct Quadratic {
  mpq_class a, b, c;
  Num na, nb, nc;
  mpq_class d;
  int sign = 0;
  // Whether a coefficient is typed with decimals, whose values the steps write as decimals too.
  bool decimals = false;

  // A value worked out from the coefficients: a decimal where they have decimals and it ends.
  Num Number(const mpq_class& value) const { return decimals ? Written(value) : Value(value); }
  // The formula with the coefficients put in: "(7 ± √25)/(2×2)".
  std::string PutIn() const {
    return "(" + Typed(-b).text + " ± √" + Put(Number(d)) + ")/(2×" + Put(na) + ")";
  }
  bool Exact() const { return AllExact({na, nb, nc, Number(d)}); }
  // A number p + q·ω of the check: a rational one as Number writes it.
  Num Number(const Field2& f, const Surd& x) const {
    return x.q == 0 || f.w == 0 ? Number(x.p) : SurdText(f, x, true);
  }
};

// "(−b ± r)/(2a)" with −b, r and 2a worked out: "(4 ± 2√6)/2", "±2√6/2" for b = 0.
std::string OverTwoA(const Num& minus_b, const Num& r, std::string_view sign, const Num& two_a) {
  if (minus_b.text == "0") {
    const bool plain = r.text.find_first_of("/ ") == std::string::npos;
    return std::string(sign) + (plain ? r.text : "(" + r.text + ")") + "/" + Put(two_a);
  }
  return "(" + minus_b.text + " " + std::string(sign) + " " + r.text + ")/" + Put(two_a);
}

// aX² + bX + c at x, term by term, for the check.
std::string CheckLine(const Field2& f, const Surd& x, const Quadratic& e) {
  const Num put = SurdText(f, x, true);
  const Surd square = Times(f, x, x);
  const Surd ax2 = Scaled(e.a, square);
  const Surd bx = Scaled(e.b, x);
  const Surd total = ax2 + bx + Surd{e.c, 0};
  std::vector<Num> values = {e.Number(f, ax2), e.Number(f, bx), Written(e.c)};
  return LeftSide({{e.a, Powered(put, "²")}, {e.b, Put(put)}, {e.c, ""}}, put.exact, values,
                  e.Number(f, total));
}

// The sign of the discriminant, in words.
std::string_view SignLine(int sign) {
  return sign > 0 ? words::kTwoRealRoots : sign == 0 ? words::kEqualRealRoots : words::kNoRealRoot;
}

// Coefficients too long for exact forms: Δ from the equation times the product of the typed
// denominators, whole numbers that are multiplied but never reduced, and the panel's roots, all to
// 15 digits; where the panel refuses, its reason after the formula.
void LongQuadratic(const mpq_class& a, const mpq_class& b, const mpq_class& c,
                   const std::variant<Refusal, QuadraticSolution>& solved, Page& page) {
  const mpz_class scale = a.get_den() * b.get_den() * c.get_den();
  const mpz_class wa = a.get_num() * (b.get_den() * c.get_den());
  const mpz_class wb = b.get_num() * (a.get_den() * c.get_den());
  const mpz_class wc = c.get_num() * (a.get_den() * b.get_den());
  const mpz_class d = wb * wb - 4 * wa * wc;
  page.Line(Chain("Δ = b² − 4ac").Then(Approximately(Quotient(d, scale * scale))).Text());
  page.Line(SignLine(sgn(d)));
  const std::string complex(sgn(d) < 0 ? words::kInComplexNumbers : "");
  if (const auto* refusal = std::get_if<Refusal>(&solved)) {
    page.Line(complex + "X = (−b ± √Δ)/(2a)");
    page.Line(words::Refused(words::kRootBeyondRange, refusal->message.text));
    return;
  }
  const QuadraticRoots& roots = std::get<QuadraticSolution>(solved).roots;
  Num x1, x2;
  if (const auto* real = std::get_if<RealRoots>(&roots)) {
    x1 = Approximately(real->x1);
    x2 = Approximately(real->x2);
  } else {
    const auto& pair = std::get<ComplexRoots>(roots);
    const Num re = Approximately(pair.re), im = Approximately(pair.im);
    x1 = {re.text + " + " + im.text + " i", false};
    x2 = {re.text + " − " + im.text + " i", false};
  }
  page.Line(complex + words::CommaJoined(Chain("X₁ = (−b + √Δ)/(2a)").Then(x1).Text(),
                                         Chain("X₂ = (−b − √Δ)/(2a)").Then(x2).Text()));
  page.Conclusion(Conclusion(x1, x2));
}

// The roots X₁ (of +√Δ) and X₂ in the field of the roots: the rationals when √|Δ| is rational,
// else u ± √w (·i).
struct Roots {
  Field2 f;
  Surd x1, x2;
};

// √Δ when it is rational: Δ ≥ 0 the square of a rational.
std::optional<mpq_class> RationalRoot(const mpq_class& d) {
  if (sgn(d) < 0 || mpz_perfect_square_p(d.get_num_mpz_t()) == 0 ||
      mpz_perfect_square_p(d.get_den_mpz_t()) == 0) {
    return std::nullopt;
  }
  return mpq_class(sqrt(d.get_num()), sqrt(d.get_den()));
}

// The formula with a rational √Δ worked out, and −b and 2a: "(7 ± 5)/4" after "(7 ± √25)/(2×2)".
struct RootWorkedOut {
  Num minus_b, root, over;
  bool Exact() const { return AllExact({minus_b, root, over}); }
  std::string With(std::string_view sign) const { return OverTwoA(minus_b, root, sign, over); }
};

RootWorkedOut WorkedOut(const Quadratic& e, const mpq_class& root_d) {
  return {e.Number(-e.b), e.Number(root_d), e.Number(2 * e.a)};
}

// 公式法 with rational roots: "X = (−b ± √Δ)/(2a) = (7 ± 5)/4", then each root.
Roots RationalRoots(const Quadratic& e, const mpq_class& root_d, Chain formula, Page& page) {
  const mpq_class two_a = 2 * e.a;
  const Roots roots{{}, {(-e.b + root_d) / two_a, 0}, {(-e.b - root_d) / two_a, 0}};
  const RootWorkedOut worked = WorkedOut(e, root_d);
  const bool exact = worked.Exact();
  formula.Then(worked.With("±"), exact);
  if (e.sign == 0) formula.Then(Value(roots.x1.p));
  // ±r/(2a) for b = 0: the roots are ± one value.
  if (e.sign > 0 && e.b == 0) formula.Then(Num{"±" + Value(abs(roots.x1.p)).text, exact});
  page.Line(formula.Text());
  if (e.sign > 0 && e.b != 0) {
    page.Line(words::CommaJoined(
        Chain("X₁").Then(worked.With("+"), exact).Then(Value(roots.x1.p)).Text(),
        Chain("X₂").Then(worked.With("−"), exact).Then(Value(roots.x2.p)).Text()));
  }
  return roots;
}

// 公式法: the formula with the coefficients put in, then the roots.
Roots FormulaRoots(const Quadratic& e, Page& page) {
  Chain formula(std::string(e.sign < 0 ? words::kInComplexNumbers : "") + "X = (−b ± √Δ)/(2a)");
  formula.Then(e.PutIn(), e.Exact());
  if (const std::optional<mpq_class> root_d = RationalRoot(e.d)) {
    return RationalRoots(e, *root_d, std::move(formula), page);
  }
  const mpq_class two_a = 2 * e.a;
  const mpq_class u = -e.b / two_a;
  const Field2 f{abs(e.d) / (two_a * two_a), e.sign < 0};
  // X₁ belongs to +√Δ: u + √w when a > 0, u − √w when a < 0 (and +i for complex roots).
  const int upward = e.sign < 0 ? 1 : sgn(e.a);
  const Num upper = SurdText(f, {u, 1}, true);
  const std::string sign = sgn(e.a) < 0 ? "∓" : "±";
  // √Δ simplified and 2a worked out, then −b/(2a) and √Δ/(2a) each, then the roots' form.
  const Num root_d = SurdText({abs(e.d), e.sign < 0}, {0, 1}, true);
  const Num minus_b = e.Number(-e.b), over = e.Number(two_a);
  const std::string simplified = OverTwoA(minus_b, root_d, "±", over);
  formula.Then(simplified, AllExact({root_d, minus_b, over}));
  if (upper.exact && simplified != PlusMinus(upper, u, sgn(e.a) < 0)) {
    const Num part = SurdText(f, {0, 1}, true);
    const Num whole = e.Number(u);
    formula.Then(u == 0 ? sign + part.text : whole.text + " " + sign + " " + part.text,
                 AllExact({part, whole}));
  }
  if (upper.exact) formula.Then(PlusMinus(upper, u, sgn(e.a) < 0), true);
  page.Line(formula.Text());
  return {f, {u, upward}, {u, -upward}};
}

// 另解（因式分解法）for rational roots: a(X − x1)(X − x2) with each factor in whole numbers.
void Factoring(const Quadratic& e, const Roots& roots, const std::string& conclusion, Page& page) {
  // qX − p for x = p/q.
  const auto factor = [](const mpq_class& x) {
    return Sum({{mpq_class(x.get_den()), "X"}, {mpq_class(-x.get_num()), ""}});
  };
  const mpq_class k = e.a / (roots.x1.p.get_den() * roots.x2.p.get_den());
  const std::string scale = k == 1 ? "" : k == -1 ? "−" : Put(Written(k));
  // A factor that is a sum goes in brackets; a lone X comes first: "2X(X − 2)".
  const auto bracketed = [](const std::string& f) {
    return f.find(' ') == std::string::npos ? f : "(" + f + ")";
  };
  std::string f1 = bracketed(factor(roots.x1.p));
  std::string f2 = bracketed(factor(roots.x2.p));
  if (f2 == "X") std::swap(f1, f2);
  if (e.sign == 0) {
    page.Headed(words::kFactoring, scale + f1 + "² = 0");
    page.Line(factor(roots.x1.p) + " = 0");
  } else {
    page.Headed(words::kFactoring, scale + f1 + f2 + " = 0");
    page.Line(words::EitherIsZero(factor(roots.x1.p), factor(roots.x2.p)));
  }
  page.Conclusion(conclusion);
}

// 验算: each root put in, then the relations of the roots and the coefficients.
void Check(const Quadratic& e, const Roots& roots, const Num& t1, const Num& t2, Page& page) {
  const Field2& f = roots.f;
  page.Headed(words::kCheck);
  page.Line(words::At(Chain("X₁").Then(t1).Text(), CheckLine(f, roots.x1, e)));
  if (t1.text != t2.text) {
    page.Line(words::At(Chain("X₂").Then(t2).Text(), CheckLine(f, roots.x2, e)));
  }
  page.Headed(words::kRootsAndCoefficients,
              words::RootsAndCoefficients(Chain("X₁ + X₂")
                                              .Then(Joined({t1, t2}))
                                              .Then(e.Number(f, roots.x1 + roots.x2))
                                              .Then(Num{"−b/a", true})
                                              .Text(),
                                          Chain("X₁X₂")
                                              .Then(Put(t1) + "×" + Put(t2), t1.exact && t2.exact)
                                              .Then(e.Number(f, Times(f, roots.x1, roots.x2)))
                                              .Then(Num{"c/a", true})
                                              .Text()));
}

}  // namespace

WorkedSteps QuadraticSteps(const std::vector<std::string>& texts) {
  const auto read = ReadExact(texts);
  if (!read) return Page({std::string(msg::kOutOfRange)}).Rendered();
  Quadratic e{(*read)[0], (*read)[1], (*read)[2], {}, {}, {}, {}, 0};
  const mpq_class &b = e.b, &c = e.c;
  const Term bx = Named(b, "b", "X"), c_term = Named(c, "c", "");
  Page page({(e.a == 0 ? WithZeroLead("0X²", Sum({bx, c_term}))
                       : Sum({Named(e.a, "a", "X²"), bx, c_term})) +
             " = 0"});
  const bool short_terms = ShortCoefficients({&e.a, &b, &c});
  if (std::string note = ApproximationsNote({{"a", &e.a}, {"b", &b}, {"c", &c}}, !short_terms);
      !note.empty()) {
    page.Line(std::move(note));
  }
  if (e.a == 0) {
    page.Line(words::ZeroLeadingCoefficient(msg::kQuadraticZeroCoefficient));
    e.a = 1;
    page.Line(words::GoingOnWithOne(Sum({{e.a, "X²"}, bx, c_term})));
  }
  e.na = Typed(e.a);
  e.nb = Typed(b);
  e.nc = Typed(c);
  e.decimals = (e.na.text + e.nb.text + e.nc.text).find('.') != std::string::npos;
  page.Headed(words::kSolution, words::QuadraticCoefficients(Chain("a").Then(e.na).Text(),
                                                             Chain("b").Then(e.nb).Text(),
                                                             Chain("c").Then(e.nc).Text()));
  const auto solved = QuadraticComputation::Solve(
      {Coefficient{e.a.get_d(), e.a}, Coefficient{b.get_d(), b}, Coefficient{c.get_d(), c}});
  if (!short_terms) {
    LongQuadratic(e.a, b, c, solved, page);
    return page.Rendered();
  }
  const Refusal* refusal = std::get_if<Refusal>(&solved);
  e.d = Discriminant(e.a, b, c);
  e.sign = sgn(e.d);
  page.Line(Chain("Δ = b² − 4ac")
                .Then(Powered(e.nb, "²") + " − 4×" + Put(e.na) + "×" + Put(e.nc),
                      e.na.exact && e.nb.exact && e.nc.exact)
                .Then(e.Number(e.d))
                .Text());
  page.Line(SignLine(e.sign));
  if (refusal != nullptr) {
    Chain formula(std::string(e.sign < 0 ? words::kInComplexNumbers : "") + "X = (−b ± √Δ)/(2a)");
    formula.Then(e.PutIn(), e.Exact());
    if (const std::optional<mpq_class> root_d = RationalRoot(e.d)) {
      const RootWorkedOut worked = WorkedOut(e, *root_d);
      formula.Then(worked.With("±"), worked.Exact());
    }
    page.Line(formula.Text());
    page.Line(words::Refused(words::kRootBeyondRange, refusal->message.text));
    return page.Rendered();
  }
  const Roots roots = FormulaRoots(e, page);
  const Num t1 = SurdText(roots.f, roots.x1, true);
  const Num t2 = SurdText(roots.f, roots.x2, true);
  const std::string conclusion = Conclusion(t1, t2);
  page.Conclusion(conclusion);
  if (!t1.exact || !t2.exact) {
    page.Headed(words::kCheck, words::kApproximateRoot);
    return page.Rendered();
  }
  if (roots.f.w == 0) Factoring(e, roots, conclusion, page);
  Check(e, roots, t1, t2, page);
  return page.Rendered();
}

}  // namespace tamrix
