#include <array>
#include <cctype>
#include <utility>
#include <variant>

#include "numtext/message.h"
#include "numtext/number_text.h"
#include "solvers/linear_system.h"
#include "solvers/math/exact_forms.h"
#include "worked/steps/renderings.h"
#include "worked/steps/step_text.h"
#include "worked/steps/step_words.h"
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

// The most characters of a number, its sign aside, that the steps write in full (step_text.h).
constexpr std::size_t kLongestFraction = 40;

// A number as the steps write it, or, where that rounds it, its integer or fraction in full when
// that is short: the values found are used exactly all the way through.
Num Exactly(Num written, const mpq_class& value) {
  if (written.exact) return written;
  const std::string text = mpq_class(abs(value)).get_str();
  if (text.size() > kLongestFraction) return written;
  return {(sgn(value) < 0 ? WithMinusSigns("-") : "") + text, true};
}
Num ValueExactly(const mpq_class& value) {
  return Exactly(Value(value), value);
}
Num WrittenExactly(const mpq_class& value) {
  return Exactly(Written(value), value);
}

// A term whose coefficient the steps would round, as ±1 times its digits in full and what it
// multiplies ("1000000000000000001X", "1000000000000000001×(1/3)" with `times`).
Term Whole(const mpq_class& coefficient, const std::string& unknown, bool times) {
  if (coefficient == 0 || Written(abs(coefficient)).exact) return {coefficient, unknown};
  const Num magnitude = WrittenExactly(abs(coefficient));
  if (!magnitude.exact) return {coefficient, unknown};
  const bool value_put_in =
      times && !unknown.empty() && !std::isupper(static_cast<unsigned char>(unknown[0]));
  return {mpq_class(sgn(coefficient)), magnitude.text + (value_put_in ? "×" : "") + unknown};
}

// Sum of step_text.h with every coefficient written exactly where it is short.
std::string SumOf(const std::vector<Term>& terms, bool times = false) {
  std::vector<Term> whole;
  for (const Term& term : terms) whole.push_back(Whole(term.coefficient, term.unknown, times));
  return Sum(whole, times);
}

// The left side of an equation, its unknowns shown with 0 when none is left, so that it still
// reads as an equation: "0X + 0Y = 73".
std::string LeftOf(const std::vector<Term>& terms, std::string_view zero) {
  const std::string sum = SumOf(terms);
  return sum == "0" ? std::string(zero) : sum;
}

std::string Left(const Row& r) {
  return LeftOf({{mpq_class(r.a), "X"}, {mpq_class(r.b), "Y"}, {mpq_class(r.c), "Z"}}, r.zero);
}

std::string Equation(const Row& r) {
  return Left(r) + " = " + ValueExactly(mpq_class(r.e)).text + " " + Circled(r.number);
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

// The coefficient of the unknown `which` (0 for X, 1 for Y, 2 for Z) of a row.
const mpz_class& CoefficientOf(const Row& r, int which) {
  return which == 0 ? r.a : which == 1 ? r.b : r.c;
}

// Eliminates the unknown `which` of two rows: m1·first − m2·second.
Row Eliminate(const Row& first, const Row& second, int which, int number, std::string& how) {
  const mpz_class& k1 = CoefficientOf(first, which);
  const mpz_class& k2 = CoefficientOf(second, which);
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

// An unknown exactly, and as the steps write it: its value, or its 15 digits when its terms are
// too long.
mpq_class ExactOf(const SystemUnknown& u) {
  mpq_class q(u.numerator, u.denominator);
  q.canonicalize();
  return q;
}

Num ValueOf(const SystemUnknown& u) {
  if (!ShortTerms(u.numerator, u.denominator)) return Approximately(u.exact);
  return ValueExactly(ExactOf(u));
}

// The system as typed and what the panel's solve gives for it.
struct System {
  std::array<Coefficient, 12> read;
  Outcome outcome;
  // Three unknowns as soon as one Z coefficient is nonzero.
  bool three = false;
  // Whether row 3 holds a nonzero coefficient, which for two unknowns takes no part.
  bool row_three_typed = false;
  // The unknowns written with 0 when a row has none: "0X + 0Y + 0Z", "0X + 0Y".
  std::string zero;

  // The coefficient j (a, b, c, d) of row k, in the panel's order: a, b and c of rows 1 to 3, then
  // d of rows 1 to 3.
  const Coefficient& Read(int k, int j) const {
    return read[static_cast<std::size_t>(j == 3 ? 9 + k : 3 * k + j)];
  }
  const mpq_class& At(int k, int j) const { return Read(k, j).exact; }
  int Rows() const { return three ? 3 : 2; }
  // Row k as typed, aX + bY + cZ + d.
  std::vector<Term> Typed(int k) const {
    return {{At(k, 0), "X"}, {At(k, 1), "Y"}, {At(k, 2), "Z"}, {At(k, 3), ""}};
  }
  // Whether every coefficient is short enough for the elimination to be written out.
  bool Short() const {
    for (const Coefficient& c : read) {
      if (!ShortCoefficients({&c.exact})) return false;
    }
    return true;
  }
};

// The system read from the panel's texts; nothing when a number is beyond the range of a double
// or so is an unknown.
std::optional<System> ReadSystem(const std::vector<std::string>& texts) {
  System s;
  for (std::size_t i = 0; i < 12; ++i) {
    const std::optional<Coefficient> coefficient = ReadCoefficient(texts[i]);
    if (!coefficient) return std::nullopt;
    s.read[i] = *coefficient;
  }
  const auto r = [&](int k, int j) -> const Coefficient& { return s.Read(k, j); };
  s.outcome = OutcomeOf(SolveLinearSystem({r(0, 0), r(0, 1), r(0, 2), r(0, 3), r(1, 0), r(1, 1),
                                           r(1, 2), r(1, 3), r(2, 0), r(2, 1), r(2, 2), r(2, 3)}));
  if (s.outcome.refusal == SystemRefusal::OutOfRange) return std::nullopt;
  s.three = s.At(0, 2) != 0 || s.At(1, 2) != 0 || s.At(2, 2) != 0;
  s.row_three_typed = s.At(2, 0) != 0 || s.At(2, 1) != 0 || s.At(2, 2) != 0 || s.At(2, 3) != 0;
  s.zero = s.three ? "0X + 0Y + 0Z" : "0X + 0Y";
  return s;
}

// The problem: each row typed as aX + bY + cZ + d = 0, a third row of two unknowns too when typed.
std::vector<std::string> Problem(const System& s) {
  std::vector<std::string> problem;
  for (int k = 0; k < (s.three || s.row_three_typed ? 3 : 2); ++k) {
    const std::vector<Term> t = s.Typed(k);
    const std::string left = LeftOf({t[0], t[1], t[2]}, s.zero);
    problem.push_back((left == s.zero ? WithZeroLead(left, SumOf({t[3]})) : SumOf(t)) + " = 0");
  }
  return problem;
}

// "X = 2，Y = 1": the unknowns and their values.
using Values = std::vector<std::pair<std::string_view, Num>>;
std::string Named(const Values& unknowns) {
  std::string text;
  for (std::size_t i = 0; i < unknowns.size(); ++i) {
    if (i > 0) text += words::kComma;
    text += Chain(std::string(unknowns[i].first)).Then(unknowns[i].second).Text();
  }
  return text;
}

// The values known of X, Y and Z, in that order, when a row is solved for another.
using Known = std::array<std::optional<Num>, 3>;
constexpr std::array<std::string_view, 3> kUnknowns = {"X", "Y", "Z"};

// The steps of a system, line by line: the rows moved and numbered, the elimination and the back
// substitution, or where the system is refused, and the check.
class SystemWork {
 public:
  explicit SystemWork(const System& s) : s_(s), page_(Problem(s)) {}

  WorkedSteps Done() const { return page_.Rendered(); }

  // A refusal: why, after a heading word if given, then the panel's message.
  void Refuse(std::string why, std::string_view message, std::string_view heading = {}) {
    page_.Headed(heading, std::move(why));
    page_.Line(message);
  }

  // Coefficients too long for the elimination to be written out: the outcome alone, to 15 digits.
  void OutcomeAlone();
  // Each row moved to aX + bY + cZ = −d and made whole, numbered ① to ③.
  void MoveRows();
  // Two unknowns from rows ① and ②, or why there is no single solution; false for a refusal.
  bool TwoUnknowns();
  // Three unknowns: X eliminated with ①, then Y and Z, or why there is no single solution; false
  // for a refusal.
  bool ThreeUnknowns();
  // The unknowns put into each row as typed.
  void Check();

 private:
  void TwoRefused(const Row& r1, const Row& r2);
  void ThreeRefused(const Row& four, const Row& five);
  Row WithoutX(const Row& first, const Row& second);
  void SolveOne(int which, const Row& row, const Num& value);
  void Substitute(const Row& into, int which, const Known& known, const Num& value);
  void YThenZ(const Row& only_y, const Row& other, const Num& y, const Num& z);
  void ZThenY(const Row& four, const Row& five, const Num& y, const Num& z);

  const System& s_;
  Page page_;
  std::array<Row, 3> row_;
  // The number of the next equation made.
  int next_ = 0;
};

void SystemWork::OutcomeAlone() {
  page_.Headed(words::kSolution, words::kCheckLeftOut);
  const std::optional<SystemRefusal>& refusal = s_.outcome.refusal;
  if (refusal) {
    page_.Line(refusal == SystemRefusal::ParallelLines        ? msg::kSystemParallelLines
               : refusal == SystemRefusal::InfinitelySolvable ? msg::kSystemInfinitelySolvable
                                                              : msg::kSystemReducedSingular);
    return;
  }
  Values unknowns = {{"X", ValueOf(s_.outcome.x)}, {"Y", ValueOf(s_.outcome.y)}};
  if (s_.outcome.z) unknowns.emplace_back("Z", ValueOf(*s_.outcome.z));
  page_.Conclusion(std::string(words::kSystemSolution) + Named(unknowns));
}

void SystemWork::MoveRows() {
  // A third row without Z takes no part in a system of two unknowns: say so rather than drop it.
  const std::string method(words::kByElimination);
  if (!s_.three && s_.row_three_typed) {
    page_.Headed(words::kSolution, method + std::string(words::kThirdRowLeftOut));
    page_.Line(words::kMoved);
  } else {
    page_.Headed(words::kSolution, method + std::string(words::kMoved));
  }
  for (int k = 0; k < s_.Rows(); ++k) {
    const std::vector<Term> t = s_.Typed(k);
    mpz_class multiple = 1;
    for (const Term& term : t) {
      mpz_lcm(multiple.get_mpz_t(), multiple.get_mpz_t(), term.coefficient.get_den_mpz_t());
    }
    const auto whole = [&](const mpq_class& q) {
      return mpz_class(q.get_num() * (multiple / q.get_den()));
    };
    Row& row = row_[static_cast<std::size_t>(k)];
    row = {whole(t[0].coefficient),
           whole(t[1].coefficient),
           whole(t[2].coefficient),
           whole(-t[3].coefficient),
           k + 1,
           s_.zero};
    if (multiple == 1) {
      page_.Line(Equation(row));
    } else {
      const std::string moved =
          LeftOf({t[0], t[1], t[2]}, s_.zero) + " = " + WrittenExactly(-t[3].coefficient).text;
      page_.Line(words::MultipliedBy(moved, multiple.get_str(), Equation(row)));
    }
  }
  next_ = s_.Rows() + 1;
}

// X eliminated from rows `first` and `second`, or `second` taken as it is when it has no X.
Row SystemWork::WithoutX(const Row& first, const Row& second) {
  if (second.a == 0) {
    Row same = second;
    same.number = next_++;
    page_.Line(words::WithoutX(Circled(second.number), Equation(same)));
    return same;
  }
  std::string how;
  const Row made = Eliminate(first, second, 0, next_++, how);
  page_.Line(words::Giving(how, Equation(made)));
  return made;
}

// The unknown `which` from a row kU = e that holds no other: "解得 Y = 17/17 = 1" after the row
// made on the line above, "由②，得 Y = 3" from one further up.
void SystemWork::SolveOne(int which, const Row& row, const Num& value) {
  const bool just_made = row.number > s_.Rows() && row.number == next_ - 1;
  const std::string head =
      just_made ? std::string(words::kSolved) : words::FromRow(Circled(row.number));
  Chain found(head + std::string(kUnknowns[static_cast<std::size_t>(which)]));
  const mpz_class& k = CoefficientOf(row, which);
  if (k != 1) {
    const Num e = ValueExactly(mpq_class(row.e)), divisor = ValueExactly(mpq_class(k));
    found.Then(e.text + "/" + Put(divisor), AllExact({e, divisor}));
  }
  found.Then(value);
  page_.Line(found.Text());
}

// The unknown `which` from a row with the values known of the others it holds put in: "把 Y = 1
// 代入①，得 3X + 4×1 = 10", then "解得 X = 2"; from the row alone when it holds no other.
void SystemWork::Substitute(const Row& into, int which, const Known& known, const Num& value) {
  Values put;
  std::vector<Term> left;
  bool exact = true;
  for (std::size_t j = 0; j < kUnknowns.size(); ++j) {
    const mpq_class coefficient(CoefficientOf(into, static_cast<int>(j)));
    if (coefficient == 0) continue;
    if (static_cast<int>(j) == which) {
      left.push_back({coefficient, std::string(kUnknowns[j])});
    } else if (known[j]) {
      put.emplace_back(kUnknowns[j], *known[j]);
      left.push_back({coefficient, Put(*known[j])});
      exact = exact && known[j]->exact;
    }
  }
  if (put.empty()) {
    SolveOne(which, into, value);
    return;
  }
  // A value rounded makes the equation with it put in approximate.
  const std::string equation =
      SumOf(left, true) + (exact ? " = " : " ≈ ") + ValueExactly(mpq_class(into.e)).text;
  page_.Line(words::PutInto(Named(put), Circled(into.number), equation));
  const std::string name(kUnknowns[static_cast<std::size_t>(which)]);
  page_.Line(Chain(std::string(words::kSolved) + name).Then(value).Text());
}

// The two rows of two unknowns have a zero determinant: parallel lines or one line.
void SystemWork::TwoRefused(const Row& r1, const Row& r2) {
  if (r1.a != 0 && r2.a != 0) {
    std::string how;
    const Row made = Eliminate(r1, r2, 0, next_++, how);
    page_.Line(words::Giving(how, Left(made) + " = " + ValueExactly(mpq_class(made.e)).text));
  } else {
    const Num a1 = ValueExactly(mpq_class(r1.a)), b2 = ValueExactly(mpq_class(r2.b));
    const Num a2 = ValueExactly(mpq_class(r2.a)), b1 = ValueExactly(mpq_class(r1.b));
    page_.Line(Chain("a₁b₂ − a₂b₁")
                   .Then(Put(a1) + "×" + Put(b2) + " − " + Put(a2) + "×" + Put(b1),
                         AllExact({a1, b2, a2, b1}))
                   .Then(Value(0))
                   .Text());
  }
  if (s_.outcome.refusal == SystemRefusal::ParallelLines) {
    Refuse(std::string(words::kContradiction), msg::kSystemParallelLines);
  } else {
    Refuse(std::string(words::kSameLine), msg::kSystemInfinitelySolvable);
  }
}

bool SystemWork::TwoUnknowns() {
  const Row& r1 = row_[0];
  const Row& r2 = row_[1];
  if (s_.outcome.refusal) {
    TwoRefused(r1, r2);
    return false;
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
    only_y = WithoutX(r1, r2);
  }
  const Num y = ValueOf(s_.outcome.y);
  const Num x = ValueOf(s_.outcome.x);
  SolveOne(1, only_y, y);
  Substitute(*with_x, 0, {std::nullopt, y, std::nullopt}, x);
  page_.Conclusion(std::string(words::kSystemSolution) + Named({{"X", x}, {"Y", y}}));
  return true;
}

// Y from a reduced row without Z, then Z from the other reduced row.
void SystemWork::YThenZ(const Row& only_y, const Row& other, const Num& y, const Num& z) {
  SolveOne(1, only_y, y);
  Substitute(other, 2, {std::nullopt, y, std::nullopt}, z);
}

// Z from a reduced row without Y, or by eliminating Y from ④ and ⑤; then Y from a row with it.
void SystemWork::ZThenY(const Row& four, const Row& five, const Num& y, const Num& z) {
  Row only_z;
  const Row* with_y = &four;
  if (four.b == 0) {
    only_z = four;
    with_y = &five;
  } else if (five.b == 0) {
    only_z = five;
  } else {
    std::string how;
    only_z = Eliminate(four, five, 1, next_++, how);
    page_.Line(words::Giving(how, Equation(only_z)));
  }
  SolveOne(2, only_z, z);
  Substitute(*with_y, 1, {std::nullopt, std::nullopt, z}, y);
}

// The reduced rows ④ and ⑤ have proportional Y and Z coefficients: eliminating one of them from
// both leaves 0 = 0, one equation, or 0 = e, a contradiction; a row without Y and Z holds for
// every Y and Z or for none.
void SystemWork::ThreeRefused(const Row& four, const Row& five) {
  const bool four_empty = four.b == 0 && four.c == 0;
  const bool five_empty = five.b == 0 && five.c == 0;
  const std::string n4 = Circled(four.number), n5 = Circled(five.number);
  std::string why;
  if (!four_empty && !five_empty) {
    std::string how;
    const Row made = Eliminate(four, five, four.b != 0 ? 1 : 2, next_++, how);
    page_.Line(words::Giving(how, Left(made) + " = " + ValueExactly(mpq_class(made.e)).text));
    why = made.e == 0 ? words::SameEquation(n4, n5) : words::Contradicting(n4, n5);
  } else {
    const Row& empty = four_empty ? four : five;
    const Row& other = four_empty ? five : four;
    if (empty.e != 0) {
      why = words::NeverHolds(Circled(empty.number));
    } else if (four_empty && five_empty && other.e != 0) {
      why = words::NeverHolds(Circled(other.number));
    } else {
      why = words::AlwaysHolds(Circled(empty.number));
    }
  }
  Refuse(std::move(why), msg::kSystemReducedSingular);
}

bool SystemWork::ThreeUnknowns() {
  const Row four = WithoutX(row_[0], row_[1]);
  const Row five = WithoutX(row_[0], row_[2]);
  if (s_.outcome.refusal) {
    ThreeRefused(four, five);
    return false;
  }
  const Num x = ValueOf(s_.outcome.x);
  const Num y = ValueOf(s_.outcome.y);
  const Num z = ValueOf(*s_.outcome.z);
  if (four.c == 0) {
    YThenZ(four, five, y, z);
  } else if (five.c == 0) {
    YThenZ(five, four, y, z);
  } else {
    ZThenY(four, five, y, z);
  }
  Substitute(row_[0], 0, {std::nullopt, y, z}, x);
  page_.Conclusion(std::string(words::kSystemSolution) + Named({{"X", x}, {"Y", y}, {"Z", z}}));
  return true;
}

void SystemWork::Check() {
  const Outcome& o = s_.outcome;
  const std::array<mpq_class, 3> values = {ExactOf(o.x), ExactOf(o.y),
                                           o.z ? ExactOf(*o.z) : mpq_class(0)};
  Values named;
  for (std::size_t j = 0; j < static_cast<std::size_t>(s_.Rows()); ++j) {
    named.emplace_back(kUnknowns[j], ValueExactly(values[j]));
  }
  page_.Headed(words::kCheck, words::SystemCheckWith(Named(named)));
  for (int k = 0; k < s_.Rows(); ++k) {
    const std::vector<Term> t = s_.Typed(k);
    std::vector<Term> put;
    bool put_exact = true;
    std::vector<Num> term_values;
    mpq_class total = t[3].coefficient;
    for (std::size_t j = 0; j < named.size(); ++j) {
      const Num& value = named[j].second;
      put.push_back(Whole(t[j].coefficient, Put(value), true));
      put_exact = put_exact && value.exact;
      term_values.push_back(WrittenExactly(t[j].coefficient * values[j]));
      total += t[j].coefficient * values[j];
    }
    put.push_back(Whole(t[3].coefficient, "", true));
    term_values.push_back(WrittenExactly(t[3].coefficient));
    page_.Line(
        words::TypedRowChecked(k, LeftSide(put, put_exact, term_values, ValueExactly(total))));
  }
}

}  // namespace

WorkedSteps SystemSteps(const std::vector<std::string>& texts) {
  const std::optional<System> read = ReadSystem(texts);
  if (!read) return Page({std::string(msg::kOutOfRange)}).Rendered();
  const System& s = *read;
  SystemWork work(s);
  if (s.outcome.refusal == SystemRefusal::XOrYMissing) {
    const bool no_x = s.At(0, 0) == 0 && s.At(1, 0) == 0 && s.At(2, 0) == 0;
    work.Refuse(words::NoCoefficientOf(no_x ? "X" : "Y"), msg::kSystemXOrYMissing,
                words::kSolution);
    return work.Done();
  }
  if (s.outcome.refusal == SystemRefusal::FirstXCoefficientZero) {
    work.Refuse(std::string(words::kFirstRowWithoutX), msg::kSystemFirstXCoefficientZero,
                words::kSolution);
    return work.Done();
  }
  if (!s.Short()) {
    work.OutcomeAlone();
    return work.Done();
  }
  work.MoveRows();
  if (s.three ? work.ThreeUnknowns() : work.TwoUnknowns()) work.Check();
  return work.Done();
}

}  // namespace tamrix
