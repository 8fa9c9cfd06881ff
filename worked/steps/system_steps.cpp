#include <array>
#include <utility>
#include <variant>

#include "numtext/message.h"
#include "numtext/number_text.h"
#include "solvers/linear_system.h"
#include "solvers/math/exact_forms.h"
#include "worked/steps/renderings.h"
#include "worked/steps/step_text.h"
#include "worked/steps/steps.h"

namespace tamrix {

using namespace steps;

namespace {

// An equation aX + bY + cZ = e in whole numbers, with its number ①, ② ….
struct Row {
  mpz_class a, b, c, e;
  int number = 0;
  // The unknowns the row is written with when all its coefficients are 0: "0X + 0Y", "0Y + 0Z".
  std::string zero;
};

// The left side of an equation, its unknowns shown with 0 when none is left, so that it still
// reads as an equation: "0X + 0Y = 73".
std::string LeftOf(const std::vector<Term>& terms, std::string_view zero) {
  const std::string sum = Sum(terms);
  return sum == "0" ? std::string(zero) : sum;
}

std::string Left(const Row& r) {
  return LeftOf({{mpq_class(r.a), "X"}, {mpq_class(r.b), "Y"}, {mpq_class(r.c), "Z"}}, r.zero);
}

std::string Equation(const Row& r) {
  return Left(r) + " = " + Value(mpq_class(r.e)).text + " " + Circled(r.number);
}

// "①×2 − ②×3" for m1·first − m2·second, with m1 > 0.
std::string HowMade(const Row& first, mpz_class m1, const Row& second, mpz_class m2) {
  const auto times = [](const Row& r, const mpz_class& m) {
    return Circled(r.number) + (m == 1 ? "" : "×" + m.get_str());
  };
  std::string text = times(first, m1);
  text += sgn(m2) > 0 ? " − " : " + ";
  return text + times(second, abs(m2));
}

// Eliminates the unknown `which` (0 for X, 1 for Y) of two rows: m1·first − m2·second.
Row Eliminate(const Row& first, const Row& second, int which, int number, std::string& how) {
  const mpz_class& k1 = which == 0 ? first.a : first.b;
  const mpz_class& k2 = which == 0 ? second.a : second.b;
  mpz_class g;
  mpz_gcd(g.get_mpz_t(), k1.get_mpz_t(), k2.get_mpz_t());
  mpz_class m1 = k2 / g, m2 = k1 / g;
  if (sgn(m1) < 0) {
    m1 = -m1;
    m2 = -m2;
  }
  how = HowMade(first, m1, second, m2);
  Row made{m1 * first.a - m2 * second.a,
           m1 * first.b - m2 * second.b,
           m1 * first.c - m2 * second.c,
           m1 * first.e - m2 * second.e,
           number,
           first.zero};
  // What was eliminated goes from the unknowns written with 0.
  made.zero = made.zero.substr(made.zero.find('+') + 2);
  return made;
}

// What the panel's solve gives, a refusal or the unknowns, in one place for the steps.
struct Outcome {
  std::optional<SystemRefusal> refusal;
  SystemUnknown x, y;
  std::optional<SystemUnknown> z;
};

Outcome OutcomeOf(std::variant<SystemRefusal, SystemSolution> solved) {
  if (const auto* refusal = std::get_if<SystemRefusal>(&solved)) return {*refusal, {}, {}, {}};
  auto& solution = std::get<SystemSolution>(solved);
  return {std::nullopt, std::move(solution.x), std::move(solution.y), std::move(solution.z)};
}

}  // namespace

WorkedSteps SystemSteps(const std::vector<std::string>& texts) {
  // The panel's order: a, b and c of rows 1 to 3, then d of rows 1 to 3.
  std::array<Coefficient, 12> read{};
  for (std::size_t i = 0; i < 12; ++i) {
    const std::optional<Coefficient> coefficient = ReadCoefficient(texts[i]);
    if (!coefficient) return Rendered({std::string(msg::kOutOfRange)});
    read[i] = *coefficient;
  }
  // The coefficient j (a, b, c, d) of row k.
  const auto at = [&](int k, int j) -> const Coefficient& {
    return read[static_cast<std::size_t>(j == 3 ? 9 + k : 3 * k + j)];
  };
  const SystemCoefficients s{at(0, 0), at(0, 1), at(0, 2), at(0, 3), at(1, 0), at(1, 1),
                             at(1, 2), at(1, 3), at(2, 0), at(2, 1), at(2, 2), at(2, 3)};
  const Outcome outcome = OutcomeOf(SolveLinearSystem(s));
  if (outcome.refusal == SystemRefusal::OutOfRange) {
    return Rendered({std::string(msg::kOutOfRange)});
  }
  std::vector<const mpq_class*> all;
  for (const Coefficient& c : read) all.push_back(&c.exact);
  bool short_terms = true;
  for (const mpq_class* c : all) short_terms = short_terms && ShortCoefficients({c});

  const bool three = at(0, 2).exact != 0 || at(1, 2).exact != 0 || at(2, 2).exact != 0;
  const int rows = three ? 3 : 2;
  const auto typed = [&](int k) {
    const auto q = [&](int j) -> const mpq_class& { return at(k, j).exact; };
    return std::vector<Term>{{q(0), "X"}, {q(1), "Y"}, {q(2), "Z"}, {q(3), ""}};
  };
  const std::string zero = three ? "0X + 0Y + 0Z" : "0X + 0Y";
  std::string problem;
  const bool row_three_typed =
      at(2, 0).exact != 0 || at(2, 1).exact != 0 || at(2, 2).exact != 0 || at(2, 3).exact != 0;
  for (int k = 0; k < (three || row_three_typed ? 3 : 2); ++k) {
    const std::vector<Term> t = typed(k);
    const std::string left = LeftOf({t[0], t[1], t[2]}, zero);
    problem +=
        (k > 0 ? "，" : "") + (left == zero ? WithZeroLead(left, Sum({t[3]})) : Sum(t)) + " = 0";
  }
  std::vector<std::string> lines = {problem};

  if (outcome.refusal == SystemRefusal::XOrYMissing) {
    const bool no_x = at(0, 0).exact == 0 && at(1, 0).exact == 0 && at(2, 0).exact == 0;
    lines.push_back(std::string("解：三个方程中 ") + (no_x ? "X" : "Y") + " 的系数都为0");
    lines.push_back(std::string(msg::kSystemXOrYMissing));
    return Rendered(std::move(lines), true);
  }
  if (outcome.refusal == SystemRefusal::FirstXCoefficientZero) {
    lines.push_back("解：第一个方程中 X 的系数为0，方程的顺序不作调整，不能用它消去 X");
    lines.push_back(std::string(msg::kSystemFirstXCoefficientZero));
    return Rendered(std::move(lines), true);
  }

  const auto value_of = [&](const SystemUnknown& u) {
    if (!ShortTerms(u.numerator, u.denominator)) return Approximately(u.exact);
    mpq_class q(u.numerator, u.denominator);
    q.canonicalize();
    return Value(q);
  };
  if (!short_terms) {
    // Too long for the elimination to be written out: the outcome alone, to 15 digits.
    lines.push_back("解：" + std::string(kCheckLeftOut));
    if (outcome.refusal) {
      lines.push_back(std::string(
          outcome.refusal == SystemRefusal::ParallelLines        ? msg::kSystemParallelLines
          : outcome.refusal == SystemRefusal::InfinitelySolvable ? msg::kSystemInfinitelySolvable
                                                                 : msg::kSystemReducedSingular));
      return Rendered(std::move(lines), true);
    }
    std::string solution = "∴ 原方程组的解是 " + Chain("X").Then(value_of(outcome.x)).Text() +
                           "，" + Chain("Y").Then(value_of(outcome.y)).Text();
    if (outcome.z) solution += "，" + Chain("Z").Then(value_of(*outcome.z)).Text();
    lines.push_back(solution);
    return Rendered(std::move(lines), true);
  }

  // Each row moved to aX + bY + cZ = −d and made whole.
  // A third row without Z takes no part in a system of two unknowns: say so rather than drop it.
  if (!three && row_three_typed) {
    lines.push_back("解：Z 的系数都为0，按二元一次方程组解前两个方程，第三个方程不参与求解");
    lines.push_back("移项，得");
  } else {
    lines.push_back("解：移项，得");
  }
  std::array<Row, 3> row;
  for (int k = 0; k < rows; ++k) {
    const std::vector<Term> t = typed(k);
    mpz_class multiple = 1;
    for (const Term& term : t) {
      mpz_lcm(multiple.get_mpz_t(), multiple.get_mpz_t(), term.coefficient.get_den_mpz_t());
    }
    const auto whole = [&](const mpq_class& q) {
      return mpz_class(q.get_num() * (multiple / q.get_den()));
    };
    row[k] = {whole(t[0].coefficient),
              whole(t[1].coefficient),
              whole(t[2].coefficient),
              whole(-t[3].coefficient),
              k + 1,
              zero};
    const std::string moved =
        LeftOf({t[0], t[1], t[2]}, zero) + " = " + Written(-t[3].coefficient).text;
    if (multiple == 1) {
      lines.push_back(Equation(row[k]));
    } else {
      lines.push_back(moved + "，两边都乘以" + multiple.get_str() + "，得 " + Equation(row[k]));
    }
  }

  int next = rows + 1;
  std::string how;
  // Eliminates X from rows `first` and `second` (or takes `second` as it is when it has no X).
  const auto without_x = [&](const Row& first, const Row& second) {
    if (second.a == 0) {
      Row same = second;
      same.number = next++;
      lines.push_back(Circled(second.number) + "中没有 X 项，即 " + Equation(same));
      return same;
    }
    const Row made = Eliminate(first, second, 0, next++, how);
    lines.push_back(how + "，得 " + Equation(made));
    return made;
  };

  // "解得 Y = 17/17 = 1" from kY = e.
  const auto solve_one = [&](std::string_view name, const mpz_class& k, const mpz_class& e,
                             const Num& value) {
    Chain found("解得 " + std::string(name));
    if (k != 1) {
      found.Then(Value(mpq_class(e)).text + "/" + Put(Value(mpq_class(k))),
                 AllExact({Value(mpq_class(e)), Value(mpq_class(k))}));
    }
    found.Then(value);
    lines.push_back(found.Text());
  };

  if (!three) {
    const Row& r1 = row[0];
    const Row& r2 = row[1];
    if (outcome.refusal) {
      if (r1.a != 0 && r2.a != 0) {
        const Row made = Eliminate(r1, r2, 0, next++, how);
        lines.push_back(how + "，得 " + Left(made) + " = " + Value(mpq_class(made.e)).text);
      } else {
        lines.push_back(Chain("a₁b₂ − a₂b₁")
                            .Then(Put(Value(mpq_class(r1.a))) + "×" + Put(Value(mpq_class(r2.b))) +
                                      " − " + Put(Value(mpq_class(r2.a))) + "×" +
                                      Put(Value(mpq_class(r1.b))),
                                  AllExact({Value(mpq_class(r1.a)), Value(mpq_class(r2.b)),
                                            Value(mpq_class(r2.a)), Value(mpq_class(r1.b))}))
                            .Then(Value(0))
                            .Text());
      }
      if (outcome.refusal == SystemRefusal::ParallelLines) {
        lines.push_back("两方程矛盾，两直线平行，方程组无解");
        lines.push_back(std::string(msg::kSystemParallelLines));
      } else {
        lines.push_back("两方程表示同一条直线，方程组有无数组解");
        lines.push_back(std::string(msg::kSystemInfinitelySolvable));
      }
      return Rendered(std::move(lines), true);
    }
    // Y from an equation without X, then X from one with it.
    Row only_y;
    const Row* with_x = &r1;
    if (r1.a == 0) {
      only_y = r1;
      with_x = &r2;
    } else if (r2.a == 0) {
      only_y = r2;
    } else {
      only_y = without_x(r1, r2);
    }
    const Num y = value_of(outcome.y);
    const Num x = value_of(outcome.x);
    solve_one("Y", only_y.b, only_y.e, y);
    lines.push_back("把 " + Chain("Y").Then(y).Text() + " 代入" + Circled(with_x->number) +
                    "，得 " +
                    Sum({{mpq_class(with_x->a), "X"}, {mpq_class(with_x->b), Put(y)}}, true) +
                    " = " + Value(mpq_class(with_x->e)).text);
    lines.push_back(Chain("解得 X").Then(x).Text());
    lines.push_back("∴ 原方程组的解是 " + Chain("X").Then(x).Text() + "，" +
                    Chain("Y").Then(y).Text());
  } else {
    const Row four = without_x(row[0], row[1]);
    const Row five = without_x(row[0], row[2]);
    if (outcome.refusal) {
      lines.push_back(Circled(four.number) + "、" + Circled(five.number) +
                      "中 Y、Z 的系数成比例，不能求出唯一的解");
      lines.push_back(std::string(msg::kSystemReducedSingular));
      return Rendered(std::move(lines), true);
    }
    const Num x = value_of(outcome.x);
    const Num y = value_of(outcome.y);
    const Num z = value_of(*outcome.z);
    // Y first from a reduced row without Z, else Z first, from a row without Y or by eliminating
    // Y from ④ and ⑤; the other unknown then from the other row.
    const Row* only_y = four.c == 0 ? &four : five.c == 0 ? &five : nullptr;
    if (only_y != nullptr) {
      const Row& other = only_y == &four ? five : four;
      solve_one("Y", only_y->b, only_y->e, y);
      lines.push_back("把 " + Chain("Y").Then(y).Text() + " 代入" + Circled(other.number) +
                      "，得 " +
                      Sum({{mpq_class(other.b), Put(y)}, {mpq_class(other.c), "Z"}}, true) + " = " +
                      Value(mpq_class(other.e)).text);
      lines.push_back(Chain("解得 Z").Then(z).Text());
    } else {
      Row only_z;
      const Row* with_y = &four;
      if (four.b == 0) {
        only_z = four;
        with_y = &five;
      } else if (five.b == 0) {
        only_z = five;
      } else {
        const Row made = Eliminate(four, five, 1, next++, how);
        lines.push_back(how + "，得 " + Equation(made));
        only_z = made;
      }
      solve_one("Z", only_z.c, only_z.e, z);
      lines.push_back("把 " + Chain("Z").Then(z).Text() + " 代入" + Circled(with_y->number) +
                      "，得 " +
                      Sum({{mpq_class(with_y->b), "Y"}, {mpq_class(with_y->c), Put(z)}}, true) +
                      " = " + Value(mpq_class(with_y->e)).text);
      lines.push_back(Chain("解得 Y").Then(y).Text());
    }
    lines.push_back("把 " + Chain("Y").Then(y).Text() + "，" + Chain("Z").Then(z).Text() +
                    " 代入①，得 " +
                    Sum({{mpq_class(row[0].a), "X"},
                         {mpq_class(row[0].b), Put(y)},
                         {mpq_class(row[0].c), Put(z)}},
                        true) +
                    " = " + Value(mpq_class(row[0].e)).text);
    lines.push_back(Chain("解得 X").Then(x).Text());
    lines.push_back("∴ 原方程组的解是 " + Chain("X").Then(x).Text() + "，" +
                    Chain("Y").Then(y).Text() + "，" + Chain("Z").Then(z).Text());
  }

  lines.push_back("验算：");
  const auto exact_of = [](const SystemUnknown& u) {
    mpq_class q(u.numerator, u.denominator);
    q.canonicalize();
    return q;
  };
  const std::array<mpq_class, 3> values = {exact_of(outcome.x), exact_of(outcome.y),
                                           outcome.z ? exact_of(*outcome.z) : mpq_class(0)};
  for (int k = 0; k < rows; ++k) {
    const std::vector<Term> t = typed(k);
    std::vector<Term> put;
    bool put_exact = true;
    std::vector<Num> term_values;
    mpq_class total = t[3].coefficient;
    for (int j = 0; j < rows; ++j) {
      put.push_back({t[j].coefficient, Put(Value(values[j]))});
      put_exact = put_exact && Value(values[j]).exact;
      term_values.push_back(Written(t[j].coefficient * values[j]));
      total += t[j].coefficient * values[j];
    }
    put.push_back(t[3]);
    term_values.push_back(Written(t[3].coefficient));
    lines.push_back(Circled(k + 1) + " " + LeftSide(put, put_exact, term_values, Value(total)));
  }
  return Rendered(std::move(lines), true);
}

}  // namespace tamrix
