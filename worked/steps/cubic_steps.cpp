#include <algorithm>
#include <utility>

#include "numtext/message.h"
#include "solvers/cubic.h"
#include "solvers/math/exact_forms.h"
#include "worked/steps/renderings.h"
#include "worked/steps/step_text.h"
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

// X³ + pX + q at x in a field, term by term.
std::string CheckLine(const Field2& f, const Surd& x, const mpq_class& p, const mpq_class& q,
                      bool short_terms) {
  const Num put = SurdText(f, x, short_terms);
  const Surd cube = Times(f, Times(f, x, x), x);
  const Surd px = Scaled(p, x);
  const Surd total = cube + px + Surd{q, 0};
  return LeftSide({{1, Powered(put, "³")}, {p, Put(put)}, {q, ""}}, put.exact,
                  {SurdText(f, cube, short_terms), SurdText(f, px, short_terms), Written(q)},
                  SurdText(f, total, short_terms));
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
    if (i > 0) text += "，";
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
  return sign > 0   ? "Δ > 0，方程有一个实数根和两个共轭虚数根"
         : sign < 0 ? "Δ < 0，方程有三个不相等的实数根"
         : p_zero   ? "Δ = 0，方程有三个相等的实数根"
                    : "Δ = 0，方程有三个实数根，其中两个相等";
}

// Coefficients too long for exact forms: the roots to 15 digits, in the order of the answer.
WorkedSteps LongCubic(std::vector<std::string> lines, const CubicRoots& roots) {
  lines.push_back(std::string(kCheckLeftOut));
  lines.push_back(std::string(SignLine(roots.discriminant_sign, false)));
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
  lines.push_back(Conclusion(conclusion));
  return Rendered(std::move(lines));
}

}  // namespace

WorkedSteps CubicSteps(const std::vector<std::string>& texts) {
  const auto read = ReadExact(texts);
  if (!read) return Rendered({std::string(msg::kOutOfRange)});
  const mpq_class& p = (*read)[0];
  const mpq_class& q = (*read)[1];
  const bool short_terms = ShortCoefficients({&p, &q});
  std::vector<std::string> lines = {Sum({{1, "X³"}, {p, "X"}, {q, ""}}) + " = 0"};
  const Num np = Typed(p), nq = Typed(q);
  lines.push_back("解：p = " + np.text + "，q = " + nq.text);
  const mpq_class half_q = q / 2, third_p = p / 3;
  const mpq_class d = short_terms ? mpq_class(half_q * half_q + third_p * third_p * third_p) : 0;
  if (short_terms) {
    lines.push_back(Chain("Δ = (q/2)² + (p/3)³")
                        .Then("(" + nq.text + "/2)² + (" + np.text + "/3)³", np.exact && nq.exact)
                        .Then(Joined({Value(half_q * half_q), Value(third_p * third_p * third_p)}))
                        .Then(Value(d))
                        .Text());
  }
  const CubicRoots roots = SolveIncompleteCubic(p, q);
  const int sign = roots.discriminant_sign;
  if (!short_terms) return LongCubic(std::move(lines), roots);
  lines.push_back(std::string(SignLine(sign, p == 0)));

  if (sign == 0) {
    if (p == 0) {
      lines.push_back("X³ = 0，X = 0");
      lines.push_back(Conclusion({Value(0), Value(0), Value(0)}));
    } else {
      const mpq_class simple = 3 * q / p, twice = -simple / 2;
      lines.push_back(Chain("X₁ = 3q/p")
                          .Then("3×" + Put(nq) + "/" + Put(np), np.exact && nq.exact)
                          .Then(Value(simple))
                          .Text());
      lines.push_back(Chain("X₂ = X₃ = −3q/(2p)")
                          .Then("−3×" + Put(nq) + "/(2×" + Put(np) + ")", np.exact && nq.exact)
                          .Then(Value(twice))
                          .Text());
      lines.push_back(Conclusion({Value(simple), Value(twice), Value(twice)}));
    }
    lines.push_back("验算：");
    const mpq_class simple = p == 0 ? mpq_class(0) : mpq_class(3 * q / p);
    for (const mpq_class& x : {simple, mpq_class(-simple / 2)}) {
      lines.push_back(Chain("X").Then(Value(x)).Text() + " 时，" +
                      CheckLine({}, {x, 0}, p, q, short_terms));
      if (p == 0) break;
    }
    return Rendered(std::move(lines));
  }

  // A rational root, if there is one: then the cubic is that factor times a quadratic.
  std::optional<mpq_class> rational;
  if (q == 0) {
    rational = 0;
  } else if (short_terms) {
    for (const ListedRoot& listed : ListedRoots(p, q, roots)) {
      if (listed.real != nullptr && listed.form && listed.form->rational) {
        rational = listed.form->rational->first;
        break;
      }
    }
  }
  if (rational) {
    mpq_class r = *rational;
    if (q == 0) {
      r = 0;
      lines.push_back("试根：q = 0，X = 0 是方程的根");
    } else {
      std::string heading = "试根：";
      if (p.get_den() == 1 && q.get_den() == 1 && abs(q) <= kLargestListed) {
        // The rational roots of X³ + pX + q with whole p and q are whole divisors of q.
        const std::vector<mpz_class> divisors = PositiveDivisors(abs(q.get_num()));
        std::string listed;
        for (const mpz_class& divisor : divisors) {
          listed += (listed.empty() ? "±" : "，±") + divisor.get_str();
        }
        lines.push_back(heading + "q = " + nq.text + " 的约数有 " + listed);
        heading.clear();
        for (const mpz_class& divisor : divisors) {
          bool found = false;
          for (const mpz_class& candidate : {divisor, mpz_class(-divisor)}) {
            const mpq_class x(candidate);
            if (x * x * x + p * x + q == 0) {
              r = x;
              found = true;
              break;
            }
          }
          if (found) break;
        }
      }
      lines.push_back(heading + Chain("X").Then(Value(r)).Text() + " 时，" +
                      CheckLine({}, {r, 0}, p, q, short_terms) + "，所以 X = " + Value(r).text +
                      " 是方程的一个根");
    }
    // X³ + pX + q = (X − r)(X² + rX + p + r²).
    const mpq_class constant = p + r * r;
    const std::string linear = r == 0 ? "X" : Sum({{1, "X"}, {-r, ""}});
    const std::string quadratic = Sum({{1, "X²"}, {r, "X"}, {constant, ""}});
    lines.push_back("因式分解，得 " + (r == 0 ? "X" : "(" + linear + ")") + "(" + quadratic +
                    ") = 0");
    lines.push_back(linear + " = 0 或 " + quadratic + " = 0");
    const mpq_class d2 = r * r - 4 * constant;
    lines.push_back("解 " + quadratic + " = 0：" +
                    Chain("Δ′")
                        .Then(Powered(Value(r), "²") + " − 4×1×" + Put(Value(constant)),
                              AllExact({Value(r), Value(constant)}))
                        .Then(Value(d2))
                        .Text());
    const bool square = sgn(d2) >= 0 && mpz_perfect_square_p(d2.get_num_mpz_t()) != 0 &&
                        mpz_perfect_square_p(d2.get_den_mpz_t()) != 0;
    const Field2 f{square ? mpq_class(0) : mpq_class(abs(d2) / 4), sgn(d2) < 0};
    Chain formula(std::string(sgn(d2) < 0 ? "在复数范围内：" : "") + "X = (−b ± √Δ′)/(2a)");
    formula.Then("(" + Value(-r).text + " ± √" + Put(Value(d2)) + ")/2",
                 AllExact({Value(-r), Value(d2)}));
    Surd upper{-r / 2, 1}, lower{-r / 2, -1};
    if (square) {
      const mpq_class root_d(sqrt(d2.get_num()), sqrt(d2.get_den()));
      formula.Then("(" + Value(-r).text + " ± " + Value(root_d).text + ")/2",
                   AllExact({Value(-r), Value(root_d)}));
      upper = {(-r + root_d) / 2, 0};
      lower = {(-r - root_d) / 2, 0};
    } else {
      const Num form = SurdText(f, upper, short_terms);
      if (form.exact) {
        std::string text = form.text;
        const std::size_t plus = text.find(" + ");
        if (plus != std::string::npos) {
          text.replace(plus, 3, " ± ");
        } else if (r == 0) {
          text = "±" + text;
        }
        formula.Then(text, true);
      }
    }
    lines.push_back(formula.Text());
    // The roots in the order of the answer: the real ones from the largest, then the pair.
    struct Root {
      Field2 field;
      Surd value;
    };
    const Root first{{}, {r, 0}}, high{f, upper}, low{f, lower};
    std::vector<Root> all = {first, high, low};
    if (square) {
      std::sort(all.begin(), all.end(),
                [](const Root& x, const Root& y) { return x.value.p > y.value.p; });
    } else if (!f.imaginary) {
      // r against −r/2 ± √w: above both when r + r/2 > √w, below both when it is < −√w.
      const mpq_class apart = r + r / 2;
      if (apart * apart <= f.w) {
        all = {high, first, low};
      } else if (apart < 0) {
        all = {high, low, first};
      }
    }
    std::vector<Num> conclusion;
    for (const Root& root : all)
      conclusion.push_back(SurdText(root.field, root.value, short_terms));
    lines.push_back(Conclusion(conclusion));
    lines.push_back("验算：");
    std::string last;
    for (std::size_t i = 0; i < all.size(); ++i) {
      if (conclusion[i].text == last) continue;
      last = conclusion[i].text;
      lines.push_back(Chain(Subscripted("X", static_cast<int>(i + 1))).Then(conclusion[i]).Text() +
                      " 时，" + CheckLine(all[i].field, all[i].value, p, q, short_terms));
    }
    return Rendered(std::move(lines));
  }

  if (sign > 0) {
    // Cardano's formula.
    const Num minus_half_q = Value(-half_q);
    const Num nd = Value(d);
    Chain cardano("X₁ = ∛(−q/2 + √Δ) + ∛(−q/2 − √Δ)");
    cardano.Then("∛(" + minus_half_q.text + " + √" + Put(nd) + ") + ∛(" + minus_half_q.text +
                     " − √" + Put(nd) + ")",
                 nd.exact && minus_half_q.exact);
    const std::optional<ExactForm> form =
        short_terms ? CardanoForm(p, q) : std::optional<ExactForm>();
    const Num x1 = FormOr(form, roots.shown);
    cardano.Then(x1);
    if (x1.exact) cardano.Then(Approximately(roots.shown));
    lines.push_back(cardano.Text());
    const Num re = Approximately(roots.complex->re);
    const Num im = Approximately(roots.complex->im);
    const Num x2{re.text + " + " + im.text + " i", false};
    const Num x3{re.text + " − " + im.text + " i", false};
    lines.push_back("另两个根是一对共轭虚数根：" + Chain("X₂").Then(x2).Text() + "，" +
                    Chain("X₃").Then(x3).Text());
    lines.push_back(Conclusion({x1, x2, x3}));
    lines.push_back(
        "验算：设 u = ∛(−q/2 + √Δ)，v = ∛(−q/2 − √Δ)，则 u³ + v³ = −q，"
        "u³v³ = (q/2)² − Δ = −(p/3)³，即 uv = −p/3");
    lines.push_back(
        "X₁³ = (u + v)³ = u³ + v³ + 3uv(u + v) = −q − pX₁，"
        "所以 左边 = X₁³ + pX₁ + q = 0 = 右边");
    return Rendered(std::move(lines));
  }

  // Three irrational real roots: the trigonometric form.
  const mpq_class minus_third_p = -third_p;
  const Field2 root_field{minus_third_p, false};
  const Num scale = SurdText(root_field, {0, 1}, short_terms);
  const mpq_class cos_squared = (half_q * half_q) / (minus_third_p * minus_third_p * minus_third_p);
  const Field2 cos_field{cos_squared, false};
  const Num cos_theta = SurdText(cos_field, {0, q > 0 ? -1 : 1}, short_terms);
  lines.push_back(
      "三角函数法：X = 2√(−p/3)·cos(θ/3 − 2kπ/3)（k = 0，1，2），其中 cos θ = "
      "(−q/2)/√(−(p/3)³)");
  lines.push_back(
      Chain("√(−p/3)")
          .Then("√" + Put(Value(minus_third_p)), Value(minus_third_p).exact)
          .Then(scale)
          .Text() +
      "，" +
      Chain("cos θ")
          .Then(Put(Value(-half_q)) + "/√" +
                    Put(Value(minus_third_p * minus_third_p * minus_third_p)),
                AllExact({Value(-half_q), Value(minus_third_p * minus_third_p * minus_third_p)}))
          .Then(cos_theta)
          .Text());
  const std::optional<mpq_class> known = KnownAngle(cos_squared, q > 0);
  std::string theta = known ? AngleText(*known * 3, 0) : "arccos(" + cos_theta.text + ")";
  lines.push_back("θ = " + theta);
  std::vector<Num> conclusion;
  for (int k = 0; k < 3; ++k) {
    const Num x = Approximately(roots.real[static_cast<std::size_t>(k)]);
    const std::string angle = known ? AngleText(*known, k)
                                    : "θ/3" + std::string(k == 0   ? ""
                                                          : k == 1 ? " − 2π/3"
                                                                   : " − 4π/3");
    Chain line(Subscripted("X", k + 1) + " = 2√(−p/3)·cos(" +
               (k == 0 ? std::string("θ/3") : "θ/3 − " + std::to_string(2 * k) + "π/3") + ")");
    std::string put = "2×" + Put(scale) + "×cos(" +
                      (known ? angle
                             : "arccos(" + cos_theta.text + ")/3" +
                                   (k == 0   ? ""
                                    : k == 1 ? " − 2π/3"
                                             : " − 4π/3")) +
                      ")";
    line.Then(put, scale.exact && cos_theta.exact).Then(x);
    lines.push_back(line.Text());
    conclusion.push_back(x);
  }
  lines.push_back(Conclusion(conclusion));
  lines.push_back(
      "验算：设 r = 2√(−p/3)，α = θ/3 − 2kπ/3，则 X = r·cos α，3r²/4 = −p，"
      "(r³/4)·cos θ = −q");
  lines.push_back(
      "由 4cos³α − 3cos α = cos 3α = cos θ，"
      "左边 = X³ + pX + q = (r³/4)(4cos³α − 3cos α) + (3r³/4 + pr)cos α + q = "
      "(r³/4)·cos θ + q = 0 = 右边");
  return Rendered(std::move(lines));
}

}  // namespace tamrix
