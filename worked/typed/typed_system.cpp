#include "worked/typed/typed_system.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "worked/steps/step_text.h"
#include "worked/steps/step_words.h"
#include "worked/typed/check_lines.h"
#include "worked/typed/evaluate.h"
#include "worked/typed/linear_lines.h"
#include "worked/typed/system_lines.h"
#include "worked/typed/typed_text.h"
#include "worked/typed/typed_words.h"

namespace tamrix::typed {
namespace {

using Op = Expr::Op;
namespace panel = steps::words;

// A row of the system being solved, with its number ① …; 0 for a row the page leaves unnumbered.
struct Numbered {
  LinearRow row;
  int number = 0;
  // The typed equation it is, for the rows of the equations as typed; else nothing.
  std::optional<std::size_t> part = std::nullopt;
  // A row written "y = 3 − x": the unknown alone on the left, the terms of the right.
  std::optional<std::size_t> solved_for = std::nullopt;
  std::vector<Term> expression = {};
};

// How an unknown eliminated from the rows is found again, in back substitution.
struct Found {
  std::size_t unknown = 0;
  Numbered from;
  // Its value in the free unknowns, where the page wrote it as it was found.
  std::optional<Affine> value;
};

// ① to ⑳, then (21), (22) ….
std::string Label(int number) {
  return number <= 20 ? steps::Circled(number) : "(" + std::to_string(number) + ")";
}

std::vector<std::size_t> Active(const LinearRow& row) {
  std::vector<std::size_t> active;
  for (std::size_t i = 0; i < row.a.size(); ++i) {
    if (row.a[i] != 0) active.push_back(i);
  }
  return active;
}

bool IsZero(const LinearRow& row) {
  return Active(row).empty();
}

// The last unknown of a row with the coefficient `unit` (1 or −1).
std::optional<std::size_t> WithCoefficient(const LinearRow& row, int unit) {
  for (std::size_t i = row.a.size(); i-- > 0;) {
    if (row.a[i] == unit) return i;
  }
  return std::nullopt;
}

// The unknown a row is solved for: the last with coefficient 1, else −1.
std::optional<std::size_t> UnitUnknown(const LinearRow& row) {
  if (const auto i = WithCoefficient(row, 1)) return i;
  return WithCoefficient(row, -1);
}

// The way one unknown is eliminated between a pivot row and the others: the least whole
// multipliers of each pair.
struct Elimination {
  std::size_t unknown = 0;
  std::size_t pivot = 0;
  mpz_class cost;
  int opposite = 0;
};

// Whether the terms are those of a value in the unknowns: each unknown once at most, of degree 1,
// and one number at most.
bool AffineForm(const std::vector<Term>& terms) {
  std::vector<std::optional<std::size_t>> seen;
  for (const Term& t : terms) {
    const std::optional<std::size_t> unknown = UnknownOf(t);
    unsigned degree = 0;
    for (unsigned e : t.exponents) degree += e;
    if (degree > 1 || std::find(seen.begin(), seen.end(), unknown) != seen.end()) return false;
    seen.push_back(unknown);
  }
  return true;
}

bool HasLetter(const Expr& e, char letter) {
  if (e.op == Op::Unknown && e.letter == letter) return true;
  return std::any_of(e.args.begin(), e.args.end(),
                     [&](const Expr& arg) { return HasLetter(arg, letter); });
}

// What an unknown's term of a row becomes: a value or an expression put in, or nothing where the
// unknown stays.
using Replace = std::function<std::optional<Group>(const mpq_class&, std::size_t)>;

class SystemPage {
 public:
  SystemPage(const TypedInput& input, TypedAnswer& answer);
  void Solve(const std::vector<Multinomial>& polynomials);

 private:
  bool List(const std::vector<Multinomial>& polynomials);
  void ChooseRows();
  bool Eliminate(std::vector<Numbered> rows);
  bool SetAside(std::vector<Numbered>& rows);
  void Last(const Numbered& row);
  mpq_class Solved(const Numbered& row);
  bool Level(std::vector<Numbered>& rows);
  void ByValue(const Numbered& single, std::vector<Numbered>& rows, std::vector<Numbered>& made,
               std::vector<std::vector<std::string>>& blocks);
  void BySubstitution(const Numbered& source, std::size_t unknown, std::vector<Numbered>& rows,
                      std::vector<Numbered>& made, std::vector<std::vector<std::string>>& blocks);
  void ByAddition(std::vector<Numbered>& rows, std::vector<Numbered>& made,
                  std::vector<std::vector<std::string>>& blocks);
  bool Placed(std::vector<Numbered>& rows, std::vector<Numbered> made,
              std::vector<std::vector<std::string>> blocks);
  void BackSubstitute();
  void FindAgain(const Found& found);
  bool CheckOthers();
  void Conclude();
  void Verify();
  std::pair<std::vector<Group>, std::vector<Group>> Sides(const Numbered& row,
                                                          const Replace& replace) const;
  std::optional<Numbered> TypedExpression(const Equation& part, std::size_t k) const;

  std::string LetterOf(std::size_t i) const { return std::string(1, letters_[i]); }
  std::string Named(const std::vector<std::size_t>& unknowns) const;
  std::string ValueText(std::size_t i) const;
  void Line(std::string line, int row = -1) {
    body_.push_back(std::move(line));
    last_row_ = row;
  }
  int Next() { return next_++; }

  const TypedInput& input_;
  TypedAnswer& answer_;
  std::string letters_;
  std::size_t n_ = 0;
  bool decimal_ = false;
  std::vector<std::string> body_;
  // The number of the row the last line wrote; −1 where it wrote none.
  int last_row_ = -1;
  int next_ = 1;
  bool substituted_ = false;
  bool added_ = false;
  // The rows of the equations as typed; those solved, and the others, checked after.
  std::vector<Numbered> typed_;
  std::vector<Numbered> solved_;
  std::vector<Numbered> others_;
  std::vector<Found> found_;
  std::vector<std::optional<Affine>> values_;
  std::vector<std::size_t> free_;
  bool consistent_ = true;
};

SystemPage::SystemPage(const TypedInput& input, TypedAnswer& answer)
    : input_(input), answer_(answer) {
  for (const Letter& l : input.unknowns) letters_ += l.letter;
  n_ = letters_.size();
  for (const Equation& part : input.parts) {
    decimal_ = decimal_ || TypedDecimals(part, part.left) || TypedDecimals(part, part.right);
  }
}

std::string SystemPage::ValueText(std::size_t i) const {
  return AffineText(*values_[i], letters_, decimal_);
}

// "x = 2，y = 1": the unknowns given with their values.
std::string SystemPage::Named(const std::vector<std::size_t>& unknowns) const {
  std::string text;
  for (std::size_t i : unknowns) {
    if (!text.empty()) text += panel::kComma;
    text += LetterOf(i) + " = " + ValueText(i);
  }
  return text;
}

// A row's two sides as the page wrote it, "y = 2x − 3" or "2x + 3y = 7", each unknown's term
// replaced where `replace` gives what it becomes.
std::pair<std::vector<Group>, std::vector<Group>> SystemPage::Sides(const Numbered& row,
                                                                    const Replace& replace) const {
  const auto group = [&](const mpq_class& c, std::size_t i) {
    std::optional<Group> g = replace(c, i);
    return g ? *g : UnknownGroup(c, i, letters_);
  };
  std::vector<Group> left;
  std::vector<Group> right;
  if (row.solved_for) {
    left.push_back(group(1, *row.solved_for));
    for (const Term& t : row.expression) {
      const std::optional<std::size_t> i = UnknownOf(t);
      right.push_back(i ? group(t.coefficient, *i) : NumberGroup(t.coefficient));
    }
  } else {
    for (std::size_t i : WrittenOrder(row.row)) left.push_back(group(row.row.a[i], i));
    right.push_back(NumberGroup(row.row.c));
  }
  return {std::move(left), std::move(right)};
}

// An equation typed as an unknown alone = terms of the others without brackets or fractions:
// it is numbered as typed, and put in as it stands.
std::optional<Numbered> SystemPage::TypedExpression(const Equation& part, std::size_t k) const {
  if (part.left.op != Op::Unknown || !part.had_equals || HasLetter(part.right, part.left.letter)) {
    return std::nullopt;
  }
  const std::vector<Group> right = TypedGroups(part, part.right, letters_);
  const std::vector<Term> terms = Expansion(right);
  const bool plain =
      std::none_of(right.begin(), right.end(), [](const Group& g) { return g.divided; }) &&
      SideText(right, decimal_) == TermsText(terms, letters_, decimal_) &&
      ExprText(part, part.right) == TermsText(terms, letters_, decimal_);
  if (!plain || !AffineForm(terms)) return std::nullopt;
  const std::size_t j = letters_.find(part.left.letter);
  Numbered row;
  row.row.a.assign(n_, 0);
  row.row.a[j] = 1;
  row.row.order.push_back(j);
  for (const Term& t : terms) {
    if (const std::optional<std::size_t> i = UnknownOf(t)) {
      row.row.a[*i] = -t.coefficient;
      row.row.order.push_back(*i);
    } else {
      row.row.c = t.coefficient;
    }
  }
  row.part = k;
  row.solved_for = j;
  row.expression = terms;
  return row;
}

// Each equation as typed brought to a₁x + a₂y + … = c and numbered; an equation without
// unknowns said to hold or not. False where one cannot hold.
bool SystemPage::List(const std::vector<Multinomial>& polynomials) {
  for (std::size_t k = 0; k < input_.parts.size(); ++k) {
    const Equation& part = input_.parts[k];
    if (part.unknowns.empty()) {
      const bool holds = polynomials[k].empty();
      Line(words::Fill(holds ? words::kNoUnknownHolds : words::kNoUnknownFails,
                       {EquationText(part)}));
      if (!holds) return false;
      continue;
    }
    if (std::optional<Numbered> expression = TypedExpression(part, k)) {
      expression->number = Next();
      Line(EquationText(part) + " " + Label(expression->number), expression->number);
      typed_.push_back(std::move(*expression));
      continue;
    }
    Normalised done = Normalise(TypedGroups(part, part.left, letters_),
                                TypedGroups(part, part.right, letters_), letters_, decimal_, true);
    if (done.lines.empty()) {
      done.lines.push_back(EquationText(part));
    } else {
      done.lines.front() = words::Fill(words::kFromTyped, {EquationText(part), done.lines.front()});
    }
    const bool zero = IsZero(done.row);
    Numbered row{done.row, zero ? 0 : Next(), k};
    std::string& last = done.lines.back();
    if (zero) {
      last += done.row.c == 0 ? words::kRowHolds : words::kRowContradiction;
    } else {
      last += " " + Label(row.number);
    }
    for (std::string& line : done.lines) Line(std::move(line), row.number);
    if (zero && done.row.c != 0) return false;
    if (!zero) typed_.push_back(std::move(row));
  }
  return true;
}

// More equations than unknowns: the first that are independent are solved, the others checked.
void SystemPage::ChooseRows() {
  if (typed_.size() <= n_) {
    solved_ = typed_;
    return;
  }
  std::vector<std::vector<mpq_class>> basis;
  for (const Numbered& row : typed_) {
    std::vector<mpq_class> v = row.row.a;
    for (const std::vector<mpq_class>& b : basis) {
      const std::size_t lead = Active(LinearRow{b, 0, {}}).front();
      const mpq_class f = v[lead] / b[lead];
      for (std::size_t i = 0; i < n_; ++i) v[i] -= f * b[i];
    }
    if (IsZero(LinearRow{v, 0, {}})) {
      others_.push_back(row);
    } else {
      basis.push_back(std::move(v));
      solved_.push_back(row);
    }
  }
  std::string labels;
  for (const Numbered& row : solved_) labels += Label(row.number);
  if (solved_.size() > 1) labels = words::Fill(words::kFormedSystem, {labels});
  Line(words::Fill(words::kSolveFirst, {labels}));
}

// An unknown that only one of the rows holds: that row is put aside to find it last, or solved at
// once when it holds no other.
bool SystemPage::SetAside(std::vector<Numbered>& rows) {
  for (std::size_t j = 0; j < n_; ++j) {
    std::vector<std::size_t> holders;
    for (std::size_t r = 0; r < rows.size(); ++r) {
      if (rows[r].row.a[j] != 0) holders.push_back(r);
    }
    if (holders.size() != 1) continue;
    const Numbered row = rows[holders.front()];
    if (Active(row.row).size() == 1) {
      Solved(row);
    } else {
      const std::string label = Label(row.number);
      Line(words::Fill(words::kSetAside, {label, LetterOf(j), label, LetterOf(j)}));
      found_.push_back(Found{j, row, std::nullopt});
    }
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(holders.front()));
    return true;
  }
  return false;
}

// The one row left: its unknown found, or one of its unknowns in the others, which are free.
// A row with one unknown: its value, "系数化为1，得 x = 2" after the line that made the row,
// "由③，得 x = 2" from one further up, nothing where the row is x = 2 itself.
mpq_class SystemPage::Solved(const Numbered& row) {
  const std::size_t j = Active(row.row).front();
  const mpq_class value = row.row.c / row.row.a[j];
  const std::string found = LetterOf(j) + " = " + NumberText(value, decimal_);
  if (row.row.a[j] != 1) {
    Line(row.number == last_row_ ? words::Fill(words::kUnitCoefficient, {found})
                                 : words::Fill(words::kFoundFrom, {Label(row.number), found}));
  }
  found_.push_back(Found{j, row, Constant(value, n_)});
  return value;
}

void SystemPage::Last(const Numbered& row) {
  const std::vector<std::size_t> active = Active(row.row);
  if (active.size() == 1) {
    Solved(row);
    return;
  }
  const std::size_t j = row.solved_for.value_or(UnitUnknown(row.row).value_or(active.back()));
  const Affine value = SolvedFor(row.row, j);
  if (!row.solved_for) {
    Line(words::Fill(
        words::kFoundFrom,
        {Label(row.number), LetterOf(j) + " = " + AffineText(value, letters_, decimal_)}));
  }
  found_.push_back(Found{j, row, value});
}

// A row with one unknown: its value put into the others that hold it.
void SystemPage::ByValue(const Numbered& single, std::vector<Numbered>& rows,
                         std::vector<Numbered>& made,
                         std::vector<std::vector<std::string>>& blocks) {
  const std::size_t j = Active(single.row).front();
  const mpq_class value = Solved(single);
  const std::string found = LetterOf(j) + " = " + NumberText(value, decimal_);
  std::vector<Numbered> kept;
  for (const Numbered& other : rows) {
    if (other.number == single.number) continue;
    if (other.row.a[j] == 0) {
      kept.push_back(other);
      continue;
    }
    const auto [left, right] =
        Sides(other, [&](const mpq_class& c, std::size_t i) -> std::optional<Group> {
          if (i != j) return std::nullopt;
          return PutInGroup(c, value, decimal_);
        });
    Normalised done = Normalise(left, right, letters_, decimal_, false);
    std::vector<std::string> block{
        words::Fill(words::kPutBack, {found, Label(other.number), done.typed})};
    for (std::string& line : done.lines) block.push_back(std::move(line));
    made.push_back(Numbered{done.row, 0, std::nullopt});
    blocks.push_back(std::move(block));
  }
  rows = std::move(kept);
}

// "由①，得 y = 3 − x ③", then ③ put into each other row that holds y.
void SystemPage::BySubstitution(const Numbered& source, std::size_t unknown,
                                std::vector<Numbered>& rows, std::vector<Numbered>& made,
                                std::vector<std::vector<std::string>>& blocks) {
  Numbered expression = source;
  if (source.solved_for != unknown) {
    expression = Numbered{source.row, Next(), std::nullopt, unknown,
                          AffineTerms(SolvedFor(source.row, unknown))};
    Line(words::Fill(words::kSolvedFor, {Label(source.number), LetterOf(unknown),
                                         TermsText(expression.expression, letters_, decimal_),
                                         Label(expression.number)}),
         expression.number);
  }
  const int number = expression.number;
  const std::vector<Term>& terms = expression.expression;
  const std::string written = TermsText(terms, letters_, decimal_);
  found_.push_back(Found{unknown, expression, std::nullopt});
  const bool alone = terms.size() == 1 && !written.starts_with("−");
  std::vector<Numbered> kept;
  for (const Numbered& other : rows) {
    if (other.number == source.number) continue;
    if (other.row.a[unknown] == 0) {
      kept.push_back(other);
      continue;
    }
    const auto [left, right] =
        Sides(other, [&](const mpq_class& c, std::size_t i) -> std::optional<Group> {
          if (i != unknown) return std::nullopt;
          return Group{c, alone ? written : "(" + written + ")", terms};
        });
    Normalised done = Normalise(left, right, letters_, decimal_, true);
    std::vector<std::string> block{
        words::Fill(words::kSubstituteInto, {Label(number), Label(other.number), done.typed})};
    for (std::string& line : done.lines) block.push_back(std::move(line));
    made.push_back(Numbered{done.row, 0, std::nullopt});
    blocks.push_back(std::move(block));
  }
  rows = std::move(kept);
}

// The unknown and pivot whose eliminations take the least multipliers, opposite signs (a sum)
// preferred where they take as many.
Elimination Cheapest(const std::vector<Numbered>& rows, std::size_t n) {
  std::optional<Elimination> best;
  for (std::size_t j = 0; j < n; ++j) {
    for (std::size_t p = 0; p < rows.size(); ++p) {
      const mpq_class& pivot = rows[p].row.a[j];
      if (pivot == 0) continue;
      Elimination e{j, p, 0, 0};
      for (std::size_t q = 0; q < rows.size(); ++q) {
        const mpq_class& other = rows[q].row.a[j];
        if (q == p || other == 0) continue;
        const mpq_class ratio = abs(other / pivot);
        e.cost += ratio.get_num() + ratio.get_den();
        e.opposite += sgn(other) != sgn(pivot) ? 1 : 0;
      }
      if (e.cost == 0) continue;
      if (!best || e.cost < best->cost || (e.cost == best->cost && e.opposite > best->opposite)) {
        best = e;
      }
    }
  }
  return *best;
}

// "①×2 + ②×3，得 13x = 26": the pivot row combined with each other row that holds the unknown.
void SystemPage::ByAddition(std::vector<Numbered>& rows, std::vector<Numbered>& made,
                            std::vector<std::vector<std::string>>& blocks) {
  const Elimination e = Cheapest(rows, n_);
  const Numbered pivot = rows[e.pivot];
  found_.push_back(Found{e.unknown, pivot, std::nullopt});
  const auto times = [](const Numbered& r, const mpz_class& m) {
    return Label(r.number) + (m == 1 ? "" : "×" + m.get_str());
  };
  std::vector<Numbered> kept;
  for (const Numbered& other : rows) {
    if (other.number == pivot.number) continue;
    const mpq_class& k = other.row.a[e.unknown];
    if (k == 0) {
      kept.push_back(other);
      continue;
    }
    const mpq_class& kp = pivot.row.a[e.unknown];
    const mpq_class ratio = abs(k / kp);
    const mpz_class m1 = ratio.get_num();
    const mpz_class m2 = ratio.get_den();
    const int sign = sgn(k) != sgn(kp) ? 1 : -1;
    LinearRow row{std::vector<mpq_class>(n_), m1 * pivot.row.c + sign * m2 * other.row.c, {}};
    for (std::size_t i = 0; i < n_; ++i)
      row.a[i] = m1 * pivot.row.a[i] + sign * m2 * other.row.a[i];
    std::string how = times(pivot, m1) + (sign > 0 ? " + " : " − ") + times(other, m2);
    const std::vector<std::size_t> active = Active(row);
    if (sign < 0 && !active.empty() && sgn(row.a[active.front()]) < 0) {
      for (mpq_class& a : row.a) a = -a;
      row.c = -row.c;
      how = times(other, m2) + " − " + times(pivot, m1);
    }
    blocks.push_back({panel::Giving(how, RowText(row, letters_, decimal_))});
    made.push_back(Numbered{row, 0, std::nullopt});
  }
  rows = std::move(kept);
}

// The rows a level made written, each numbered unless it is the last row of all with one
// unknown, which is solved at once; 0 = 0 dropped, 0 = c the end. False for a contradiction.
bool SystemPage::Placed(std::vector<Numbered>& rows, std::vector<Numbered> made,
                        std::vector<std::vector<std::string>> blocks) {
  std::size_t nonzero = 0;
  for (const Numbered& row : made) nonzero += IsZero(row.row) ? 0 : 1;
  const bool final_row = rows.empty() && nonzero == 1;
  for (std::size_t k = 0; k < made.size(); ++k) {
    Numbered& row = made[k];
    std::string& last = blocks[k].back();
    if (IsZero(row.row)) {
      last += row.row.c == 0 ? words::kRowHolds : words::kRowContradiction;
    } else if (!(final_row && Active(row.row).size() == 1)) {
      row.number = Next();
      last += " " + Label(row.number);
    }
    for (std::string& line : blocks[k]) Line(std::move(line), row.number);
    if (IsZero(row.row) && row.row.c != 0) return false;
    if (!IsZero(row.row)) rows.push_back(std::move(row));
  }
  return true;
}

// One unknown eliminated from the rows: by a value, by substitution, or by addition and
// subtraction. False for a contradiction.
bool SystemPage::Level(std::vector<Numbered>& rows) {
  std::vector<Numbered> made;
  std::vector<std::vector<std::string>> blocks;
  const auto single = std::find_if(rows.begin(), rows.end(),
                                   [](const Numbered& r) { return Active(r.row).size() == 1; });
  // A row typed "y = …" first, then one with an unknown of coefficient 1, else one of −1.
  auto unit = std::find_if(rows.begin(), rows.end(),
                           [](const Numbered& r) { return r.solved_for.has_value(); });
  if (unit == rows.end()) {
    unit = std::find_if(rows.begin(), rows.end(),
                        [](const Numbered& r) { return WithCoefficient(r.row, 1).has_value(); });
  }
  if (unit == rows.end()) {
    unit = std::find_if(rows.begin(), rows.end(),
                        [](const Numbered& r) { return WithCoefficient(r.row, -1).has_value(); });
  }
  if (single != rows.end()) {
    substituted_ = true;
    ByValue(Numbered(*single), rows, made, blocks);
  } else if (unit != rows.end()) {
    substituted_ = true;
    const Numbered source = *unit;
    BySubstitution(source, source.solved_for.value_or(*UnitUnknown(source.row)), rows, made,
                   blocks);
  } else {
    added_ = true;
    ByAddition(rows, made, blocks);
  }
  return Placed(rows, std::move(made), std::move(blocks));
}

bool SystemPage::Eliminate(std::vector<Numbered> rows) {
  while (!rows.empty()) {
    if (rows.size() == 1) {
      Last(rows.front());
      return true;
    }
    if (SetAside(rows)) continue;
    if (!Level(rows)) return false;
  }
  return true;
}

// One unknown found again from the row it was eliminated with, the later ones known.
void SystemPage::FindAgain(const Found& found) {
  const std::size_t j = found.unknown;
  const LinearRow& row = found.from.row;
  const bool expression = found.from.solved_for == j;
  const std::string label = Label(found.from.number);
  const Affine solved = SolvedFor(row, j);
  Affine value = Constant(solved.constant, n_);
  std::vector<std::size_t> known;
  for (std::size_t i = 0; i < n_; ++i) {
    if (i == j || row.a[i] == 0) continue;
    for (std::size_t f = 0; f < n_; ++f) value.a[f] += solved.a[i] * values_[i]->a[f];
    value.constant += solved.a[i] * values_[i]->constant;
    if (std::find(free_.begin(), free_.end(), i) == free_.end()) known.push_back(i);
  }
  values_[j] = value;
  const std::string result = LetterOf(j) + " = " + ValueText(j);
  if (!IsConstant(value) || known.empty()) {
    if (!known.empty()) {
      Line(words::Fill(words::kPutBack, {Named(known), label, result}));
    } else if (!expression && RowText(row, letters_, decimal_) != result) {
      Line(words::Fill(words::kFoundFrom, {label, result}));
    }
    return;
  }
  const Replace put_in = [&](const mpq_class& c, std::size_t i) -> std::optional<Group> {
    if (i == j) return std::nullopt;
    return PutInGroup(c, values_[i]->constant, decimal_);
  };
  const auto [left, right] = Sides(found.from, put_in);
  if (expression) {
    const std::string formula = SideText(right, decimal_);
    const std::string chain =
        formula == ValueText(j) ? result : LetterOf(j) + " = " + formula + " = " + ValueText(j);
    Line(words::Fill(words::kPutBack, {Named(known), label, chain}));
    return;
  }
  Normalised done = Normalise(left, right, letters_, decimal_, false);
  Line(words::Fill(words::kPutBack, {Named(known), label, done.typed}));
  for (std::string& line : done.lines) Line(std::move(line));
  if (done.row.a[j] != 1) Line(words::Fill(words::kUnitCoefficient, {result}));
}

void SystemPage::BackSubstitute() {
  values_.assign(n_, std::nullopt);
  for (std::size_t i = 0; i < n_; ++i) {
    const bool eliminated =
        std::any_of(found_.begin(), found_.end(), [&](const Found& f) { return f.unknown == i; });
    if (eliminated) continue;
    free_.push_back(i);
    values_[i] = Constant(0, n_);
    values_[i]->a[i] = 1;
  }
  if (!free_.empty()) {
    std::string letters;
    for (std::size_t i : free_) {
      letters += (letters.empty() ? "" : std::string(words::kLettersSeparator)) + LetterOf(i);
    }
    Line(words::Fill(words::kTakeAny, {letters}));
  }
  for (auto f = found_.rbegin(); f != found_.rend(); ++f) {
    if (f->value) {
      values_[f->unknown] = f->value;
    } else {
      FindAgain(*f);
    }
  }
}

// The rows not solved, each with the solution put in. False where one does not hold.
bool SystemPage::CheckOthers() {
  std::vector<std::size_t> known;
  for (std::size_t i = 0; i < n_; ++i) {
    if (std::find(free_.begin(), free_.end(), i) == free_.end()) known.push_back(i);
  }
  for (const Numbered& other : others_) {
    Affine left = Constant(-other.row.c, n_);
    for (std::size_t i = 0; i < n_; ++i) {
      left.constant += other.row.a[i] * values_[i]->constant;
      for (std::size_t f = 0; f < n_; ++f) left.a[f] += other.row.a[i] * values_[i]->a[f];
    }
    const bool holds = IsConstant(left) && left.constant == 0;
    const std::string label = Label(other.number);
    if (!holds) {
      Line(words::Fill(words::kOtherFails, {Named(known), label}));
      return false;
    }
    if (free_.empty()) {
      std::vector<std::pair<char, FoundRoot>> put;
      for (std::size_t i = 0; i < n_; ++i) {
        put.emplace_back(letters_[i], RationalRoot(values_[i]->constant, decimal_));
      }
      Line(VerifyInSystem(input_.parts[*other.part], put, Named(known), label));
    } else {
      Line(words::Fill(words::kOtherHolds, {Named(known), label}));
    }
  }
  return true;
}

void SystemPage::Conclude() {
  if (!consistent_) {
    Line(words::Fill(words::kTherefore, {words::kPairNoSolution}));
    return;
  }
  std::vector<std::size_t> known;
  std::string letters;
  for (std::size_t i = 0; i < n_; ++i) {
    if (std::find(free_.begin(), free_.end(), i) == free_.end()) {
      known.push_back(i);
    } else {
      letters += (letters.empty() ? "" : std::string(words::kLettersSeparator)) + LetterOf(i);
    }
  }
  if (free_.empty()) {
    Line(std::string(panel::kSystemSolution) + Named(known));
    std::vector<TypedAnswer::Value> solution;
    for (std::size_t i = 0; i < n_; ++i) {
      const FoundRoot root = RationalRoot(values_[i]->constant, decimal_);
      solution.push_back({root.exact, root.decimal, root.real_nearest});
    }
    answer_.solutions.push_back(std::move(solution));
    return;
  }
  std::string general = Named(known);
  if (!general.empty()) general += panel::kComma;
  general += words::Fill(words::kAnyReal, {letters});
  Line(words::Fill(words::kTherefore, {words::Fill(words::kSystemInfinitelyMany, {general})}));
  answer_.message = general;
}

// 验算 of the solution in each equation solved, as typed.
void SystemPage::Verify() {
  std::vector<std::pair<char, FoundRoot>> put;
  std::vector<std::size_t> all;
  for (std::size_t i = 0; i < n_; ++i) {
    put.emplace_back(letters_[i], RationalRoot(values_[i]->constant, decimal_));
    all.push_back(i);
  }
  Line(std::string(panel::kCheck));
  for (const Numbered& row : solved_) {
    Line(VerifyInSystem(input_.parts[*row.part], put, Named(all), Label(row.number)));
  }
}

void SystemPage::Solve(const std::vector<Multinomial>& polynomials) {
  answer_.kind = "system";
  std::string typed;
  for (const Equation& part : input_.parts) {
    typed += (typed.empty() ? "" : std::string(words::kPairSeparator)) + EquationText(part);
  }
  consistent_ = List(polynomials);
  if (consistent_) {
    ChooseRows();
    consistent_ = Eliminate(solved_);
  }
  if (consistent_) {
    BackSubstitute();
    consistent_ = CheckOthers();
  }
  Conclude();
  if (consistent_ && free_.empty()) Verify();
  std::string heading(panel::kSolution);
  if (substituted_ && added_) {
    heading += words::kByBothMethods;
  } else if (substituted_) {
    heading = words::kBySubstitution;
  } else if (added_) {
    heading += panel::kByElimination;
  }
  answer_.lines.push_back(words::Fill(words::kSolvePair, {typed}));
  answer_.lines.push_back(std::move(heading));
  for (std::string& line : body_) answer_.lines.push_back(std::move(line));
}

}  // namespace

void SolveLinearSystem(const TypedInput& input, const std::vector<Multinomial>& polynomials,
                       TypedAnswer& answer) {
  if (input.unknowns.empty()) {
    answer.kind = "error";
    answer.message = std::string(words::kNoUnknownSystem);
    answer.fault = Fault{0, input.parts.front().text.size(), *answer.message};
    return;
  }
  SystemPage(input, answer).Solve(polynomials);
}

}  // namespace tamrix::typed
