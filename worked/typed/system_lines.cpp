/*
 * Brings an equation whose sides differ by a linear expression into the form a₁x + a₂y + … = c and
 * records the steps that change it as lines of text. TypedGroups splits a side into groups that
 * carry both the typed wording and the expansion. Normalise prints and scales the groups, opens
 * them into terms, separates unknowns from numbers and collects a LinearRow. Other makers build
 * groups for numbers, substituted values and single unknowns, so these can pass through the same
 * steps. SolvedFor expresses one unknown of a row by the rest. Unknowns are addressed by their
 * index in `letters`, so its order must not change between calls.
 */
#include "worked/typed/system_lines.h"

#include <algorithm>
#include <utility>

#include "worked/steps/step_text.h"
#include "worked/typed/evaluate.h"
#include "worked/typed/typed_terms.h"
#include "worked/typed/typed_text.h"
#include "worked/typed/typed_words.h"

namespace tamrix::typed {
namespace {

using Op = Expr::Op;
using Terms = std::vector<Term>;

// a + t, like terms of a added in place (first appearance kept), a term that cancels left out.
void Add(Terms& a, const Term& t) {
  // Exponent vectors have to match in length as well as in content for terms to combine. A term
  // that cancels loses its place: if it comes back later, it goes to the end.
  for (auto it = a.begin(); it != a.end(); ++it) {
    if (it->exponents == t.exponents) {
      it->coefficient += t.coefficient;
      if (it->coefficient == 0) a.erase(it);
      return;
    }
  }
  if (t.coefficient != 0) a.push_back(t);
}

Terms Scaled(Terms terms, const mpq_class& by) {
  // Returning nothing keeps zero terms out of the list.
  if (by == 0) return {};
  for (Term& t : terms) t.coefficient *= by;
  return terms;
}

Terms Product(const Terms& a, const Terms& b) {
  Terms product;
  for (const Term& x : a) {
    for (const Term& y : b) {
      Term t{x.coefficient * y.coefficient, x.exponents};
      // Runs over the length of x's exponents, so y's must be at least as long. In (x + 1)(x − 1)
      // the products x², −x, x, −1 arrive in that order, the middle two cancel, and x² − 1 is
      // left.
      for (std::size_t i = 0; i < t.exponents.size(); ++i) t.exponents[i] += y.exponents[i];
      Add(product, t);
    }
  }
  return product;
}

// The tree expanded with its terms in the order they are typed, like terms combined.
Terms Ordered(const Expr& e, std::string_view letters) {
  // Runs at each node, so expanding a large tree can be interrupted between steps.
  StopIfCancelled();
  const Exponents none(letters.size(), 0);
  switch (e.op) {
    case Op::Number:
      return Terms{{e.value, none}};
    case Op::Unknown: {
      Exponents x = none;
      // The letter must occur in `letters`; the position found is used as an index without a
      // check.
      x[letters.find(e.letter)] = 1;
      return Terms{{1, x}};
    }
    case Op::Add: {
      Terms sum;
      for (const Expr& arg : e.args) {
        for (const Term& t : Ordered(arg, letters)) Add(sum, t);
      }
      return sum;
    }
    case Op::Subtract: {
      Terms difference = Ordered(e.args[0], letters);
      for (const Term& t : Ordered(e.args[1], letters))
        Add(difference, {-t.coefficient, t.exponents});
      return difference;
    }
    case Op::Multiply: {
      Terms product{{1, none}};
      for (const Expr& arg : e.args) product = Product(product, Ordered(arg, letters));
      return product;
    }
    case Op::Divide:
      // A system's divisors are numbers: ExpandMultinomial has refused any other.
      return Scaled(Ordered(e.args[0], letters), 1 / RationalValue(e.args[1]));
    case Op::Negate:
      return Scaled(Ordered(e.args[0], letters), -1);
    case Op::Power: {
      const Terms base = Ordered(e.args[0], letters);
      // Starting from 1 makes an exponent of 0 give 1.
      Terms power{{1, none}};
      for (unsigned k = 0; k < e.exponent; ++k) power = Product(power, base);
      return power;
    }
  }
  return {};
}

bool IsNumber(const Term& t) {
  for (unsigned e : t.exponents) {
    if (e != 0) return false;
  }
  return true;
}

// The letters of a term with their powers: "xy²".
std::string LettersOf(const Term& t, std::string_view letters) {
  std::string text;
  for (std::size_t i = 0; i < t.exponents.size(); ++i) {
    if (t.exponents[i] == 0) continue;
    text += letters[i];
    if (t.exponents[i] > 1) text += steps::Superscript(static_cast<long>(t.exponents[i]));
  }
  return text;
}

bool StartsWithDigit(const std::string& text) {
  return !text.empty() && ((text[0] >= '0' && text[0] <= '9') || text[0] == '.');
}

void AppendSigned(std::string& text, bool negative, const std::string& magnitude) {
  if (text.empty()) {
    text = negative ? "−" : "";
  } else {
    text += negative ? " − " : " + ";
  }
  text += magnitude;
}

// The groups each times `scale`, written as typed: "3(x + 1) − 2(2y − 1)", "2×(−1) + 3y".
std::string GroupsText(const std::vector<Group>& groups, const mpq_class& scale, bool decimal) {
  std::string text;
  for (const Group& group : groups) {
    // The scale goes into the number in front and leaves the bracket as typed: x/2 + (y + 1)/3
    // with scale 6 reads 3x + 2(y + 1).
    const mpq_class c = group.coefficient * scale;
    if (c == 0) continue;
    std::string written = NumberText(abs(c), decimal);
    if (!group.factor.empty()) {
      if (written == "1") written.clear();
      // A value put in after a sign alone needs brackets only when it is negative: "2 − 9/5",
      // and none first: "−2 + y".
      if (group.put_in && written.empty()) {
        const mpq_class& value = group.expansion.front().coefficient;
        // The value brings its own sign here, so it bypasses AppendSigned.
        if (c == 1 && text.empty()) {
          text = NumberText(value, decimal);
          continue;
        }
        // A negative value after a sign falls through to the factor text below.
        if (sgn(value) >= 0) {
          AppendSigned(text, sgn(c) < 0, NumberText(value, decimal));
          continue;
        }
      }
      if (written.find('/') != std::string::npos) written = "(" + written + ")";
      // The sign × keeps a number from running into the digits of the next factor; in front of a
      // value put in, it is written regardless of the first character.
      const bool times = !written.empty() && (group.put_in || StartsWithDigit(group.factor));
      written += (times ? "×" : "") + group.factor;
    }
    AppendSigned(text, sgn(c) < 0, written);
  }
  return text.empty() ? "0" : text;
}

Terms Expanded(const std::vector<Group>& groups, const mpq_class& scale) {
  Terms terms;
  for (const Group& group : groups) {
    // Like terms of different groups stay apart, so that the line after opening the brackets shows
    // them before they are collected: 2(x + 1) − x gives 2x, 2, −x.
    for (const Term& t : Scaled(group.expansion, group.coefficient * scale)) terms.push_back(t);
  }
  return terms;
}

mpq_class DenominatorsLcm(const std::vector<Group>& left, const std::vector<Group>& right) {
  mpz_class l = 1;
  for (const auto* side : {&left, &right}) {
    for (const Group& group : *side) {
      // A fractional coefficient in a group not marked `divided` does not raise the multiplier.
      if (group.divided) mpz_lcm(l.get_mpz_t(), l.get_mpz_t(), group.coefficient.get_den_mpz_t());
    }
  }
  return mpq_class(l);
}

void AddIfChanged(std::vector<std::string>& lines, std::string_view pattern,
                  const std::string& equation, std::string& last) {
  // A step that leaves the text unchanged adds no line. `last` moves only when a line is written,
  // so the comparison is with what the reader saw last.
  if (equation == last) return;
  lines.push_back(words::Fill(pattern, {equation}));
  last = equation;
}

}  // namespace

std::string TermsText(const std::vector<Term>& terms, std::string_view letters, bool decimal) {
  std::string text;
  for (const Term& t : terms) {
    if (t.coefficient == 0) continue;
    std::string written = NumberText(abs(t.coefficient), decimal);
    // A coefficient of 1 is dropped before letters but kept for a plain number, and a fraction is
    // bracketed before letters only: "(1/2)x" but "1/2".
    if (!IsNumber(t)) {
      if (written == "1") {
        written.clear();
      } else if (written.find('/') != std::string::npos) {
        written = "(" + written + ")";
      }
      written += LettersOf(t, letters);
    }
    AppendSigned(text, sgn(t.coefficient) < 0, written);
  }
  return text.empty() ? "0" : text;
}

std::vector<Group> TypedGroups(const Equation& equation, const Expr& side,
                               std::string_view letters) {
  std::vector<TypedTerm> terms;
  SplitTerms(side, false, terms);
  std::vector<Group> groups;
  for (const TypedTerm& term : terms) {
    // The expansion starts as the number 1, so a term without factors is its coefficient alone.
    // The coefficient is kept outside the expansion and multiplied in by Expanded.
    Group group{term.coefficient, "", Terms{{1, Exponents(letters.size(), 0)}}, term.divided};
    for (const Expr* factor : term.factors) {
      const std::string f = ExprText(equation, *factor);
      group.factor += (!group.factor.empty() && StartsWithDigit(f) ? "×" : "") + f;
      group.expansion = Product(group.expansion, Ordered(*factor, letters));
    }
    groups.push_back(std::move(group));
  }
  return groups;
}

Group NumberGroup(const mpq_class& value) {
  // The exponents are empty, which IsNumber reads as a number. Add would not combine such a term
  // with a number whose exponents are zeros, so the numbers in Normalise are summed by coefficient
  // instead.
  return Group{value, "", Terms{{1, {}}}};
}

Group PutInGroup(const mpq_class& coefficient, const mpq_class& value, bool decimal) {
  // The expansion must hold exactly this one term, even for 0, because GroupsText reads the value
  // back from its front.
  Group group{coefficient, steps::Put(steps::Num{NumberText(value, decimal)}), Terms{{value, {}}}};
  group.put_in = true;
  return group;
}

Group UnknownGroup(const mpq_class& coefficient, std::size_t unknown, std::string_view letters) {
  Exponents x(letters.size(), 0);
  x[unknown] = 1;
  return Group{coefficient, std::string(1, letters[unknown]), Terms{{1, x}}};
}

std::string SideText(const std::vector<Group>& groups, bool decimal) {
  return GroupsText(groups, 1, decimal);
}

Normalised Normalise(const std::vector<Group>& left, const std::vector<Group>& right,
                     std::string_view letters, bool decimal, bool brackets) {
  Normalised done;
  done.typed = GroupsText(left, 1, decimal) + " = " + GroupsText(right, 1, decimal);
  const mpq_class l = DenominatorsLcm(left, right);
  std::string last = done.typed;
  // Multiplying both sides by the least common multiple clears the divisions: x/2 + y/3 = 1 has l
  // = 6 and becomes 3x + 2y = 6. The row returned is this scaled equation, not the typed one.
  if (l != 1) {
    last = GroupsText(left, l, decimal) + " = " + GroupsText(right, l, decimal);
    done.lines.push_back(words::Fill(words::kClearDenominators, {l.get_str(), last}));
  }
  const Terms open_left = Expanded(left, l);
  const Terms open_right = Expanded(right, l);
  const std::string opened =
      TermsText(open_left, letters, decimal) + " = " + TermsText(open_right, letters, decimal);
  // Without `brackets` the opened form is not shown, and the next step is compared with the line
  // before it.
  if (brackets) AddIfChanged(done.lines, words::kClearBrackets, opened, last);
  Terms moved_left;
  Terms moved_right;
  // With unknowns on the right only, the sides trade places, which avoids negating all of them: 5
  // = 2x + 1 becomes 2x = 5 − 1 and then 2x = 4. An empty side counts as numbers.
  const bool swapped = std::all_of(open_left.begin(), open_left.end(), IsNumber) &&
                       !std::all_of(open_right.begin(), open_right.end(), IsNumber);
  const Terms& first = swapped ? open_right : open_left;
  const Terms& second = swapped ? open_left : open_right;
  // Terms that stay on their side are written before those that cross over, and the crossing ones
  // change sign.
  for (const Term& t : first) {
    if (!IsNumber(t)) moved_left.push_back(t);
  }
  for (const Term& t : second) {
    if (!IsNumber(t)) moved_left.push_back({-t.coefficient, t.exponents});
  }
  for (const Term& t : second) {
    if (IsNumber(t)) moved_right.push_back(t);
  }
  for (const Term& t : first) {
    if (IsNumber(t)) moved_right.push_back({-t.coefficient, t.exponents});
  }
  AddIfChanged(
      done.lines, words::kTranspose,
      TermsText(moved_left, letters, decimal) + " = " + TermsText(moved_right, letters, decimal),
      last);
  LinearRow& row = done.row;
  row.a.assign(letters.size(), 0);
  Terms collected;
  // Adding the terms up is also what removes higher powers, such as an x² that stands on both
  // sides.
  for (const Term& t : moved_left) Add(collected, t);
  for (const Term& t : collected) {
    // The difference of the sides has degree 1 at most: what is left is a₁x + a₂y + ….
    for (std::size_t i = 0; i < t.exponents.size(); ++i) {
      if (t.exponents[i] == 1) {
        row.a[i] = t.coefficient;
        // Remembers the order in which the unknowns appeared, so that RowText writes them as the
        // typed equation did.
        row.order.push_back(i);
      }
    }
  }
  for (const Term& t : moved_right) row.c += t.coefficient;
  done.text = RowText(row, letters, decimal);
  AddIfChanged(done.lines, words::kCollect, done.text, last);
  return done;
}

std::vector<std::size_t> WrittenOrder(const LinearRow& row) {
  std::vector<std::size_t> order;
  const auto add = [&](std::size_t i) {
    if (row.a[i] != 0 && std::find(order.begin(), order.end(), i) == order.end()) {
      order.push_back(i);
    }
  };
  // Unknowns come in the remembered order first, then those with a nonzero coefficient that the
  // order lacks, by index. Entries whose coefficient is 0 are skipped, so `order` may be
  // incomplete or out of date.
  for (std::size_t i : row.order) add(i);
  for (std::size_t i = 0; i < row.a.size(); ++i) add(i);
  return order;
}

std::string RowText(const LinearRow& row, std::string_view letters, bool decimal) {
  Terms terms;
  for (std::size_t i : WrittenOrder(row)) {
    Exponents x(row.a.size(), 0);
    x[i] = 1;
    terms.push_back({row.a[i], x});
  }
  // A row with no unknowns left still reads as an equation, such as "0 = 5", because TermsText
  // writes "0" for an empty sum.
  return TermsText(terms, letters, decimal) + " = " + NumberText(row.c, decimal);
}

std::vector<Term> Expansion(const std::vector<Group>& groups) {
  return Expanded(groups, 1);
}

std::optional<std::size_t> UnknownOf(const Term& term) {
  // Finds the first exponent equal to 1, so it is meant for linear terms: a number gives nothing,
  // and so does x².
  const auto one = std::find(term.exponents.begin(), term.exponents.end(), 1u);
  if (one == term.exponents.end()) return std::nullopt;
  return static_cast<std::size_t>(one - term.exponents.begin());
}

Affine SolvedFor(const LinearRow& row, std::size_t unknown) {
  // The coefficient of `unknown` must not be 0. From 2x + 3y = 6, solving for x gives the constant
  // 3 and −3/2 for y; the entry of x itself stays 0, so the result does not refer to x.
  Affine value{row.c / row.a[unknown], std::vector<mpq_class>(row.a.size(), 0)};
  for (std::size_t i = 0; i < row.a.size(); ++i) {
    if (i != unknown) value.a[i] = -row.a[i] / row.a[unknown];
  }
  return value;
}

std::vector<Term> AffineTerms(const Affine& value) {
  Terms terms;
  const Term constant{value.constant, Exponents(value.a.size(), 0)};
  // A positive constant leads and a negative one trails, so that the text avoids starting with the
  // constant's minus sign: "3 + 2y" but "2y − 3". A zero constant is left out; if nothing else
  // remains, AffineText gives "0".
  if (sgn(value.constant) > 0) terms.push_back(constant);
  for (std::size_t i = 0; i < value.a.size(); ++i) {
    if (value.a[i] == 0) continue;
    Exponents x(value.a.size(), 0);
    x[i] = 1;
    terms.push_back({value.a[i], x});
  }
  if (sgn(value.constant) < 0) terms.push_back(constant);
  return terms;
}

std::string AffineText(const Affine& value, std::string_view letters, bool decimal) {
  return TermsText(AffineTerms(value), letters, decimal);
}

Affine Constant(const mpq_class& value, std::size_t unknowns) {
  return Affine{value, std::vector<mpq_class>(unknowns, 0)};
}

bool IsConstant(const Affine& value) {
  for (const mpq_class& a : value.a) {
    if (a != 0) return false;
  }
  return true;
}

}  // namespace tamrix::typed
