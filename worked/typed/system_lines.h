#pragma once
// The steps of linear equations in several unknowns, as the typed systems write them: an equation
// brought to a₁x + a₂y + … = c by 去分母, 去括号, 移项 and 合并同类项, each a line of the whole
// equation and a step that changes nothing left out; an equation solved for one of its unknowns
// ("y = 3 − x"); and the texts of their terms, each unknown by its letter.

#include <gmpxx.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "worked/typed/expression.h"
#include "worked/typed/multinomial.h"

namespace tamrix::typed {

// a₁x₁ + a₂x₂ + … = c, the unknowns in the order of the system's letters.
struct LinearRow {
  std::vector<mpq_class> a;
  mpq_class c;
  // The unknowns in the order the row writes them: as the steps that made it left them.
  std::vector<std::size_t> order;
};

// A term c·xᵃyᵇ… while the steps rewrite a side; a number when every exponent is 0.
struct Term {
  mpq_class coefficient;
  Exponents exponents;
};

// The terms in the order given: "3x − 6 + 2y", "0" for none. `letters` the unknowns' letters in
// the order of the exponents; with `decimal`, terminating decimals for fractions.
std::string TermsText(const std::vector<Term>& terms, std::string_view letters, bool decimal);

// One term of a side as typed or as a substitution writes it: a number times a factor, written
// `factor` ("" for a number alone), whose expansion is `expansion`, in its order.
struct Group {
  mpq_class coefficient = 1;
  std::string factor;
  std::vector<Term> expansion;
  // Whether a number typed as a divisor made the coefficient: 去分母 clears it.
  bool divided = false;
  // Whether the factor is a number put in, written after "×": "2×(−1)".
  bool put_in = false;
};

// The terms of a side of an equation as typed.
std::vector<Group> TypedGroups(const Equation& equation, const Expr& side,
                               std::string_view letters);
// A number, or a known unknown's value put into a row's term: `coefficient` × `value`.
Group NumberGroup(const mpq_class& value);
Group PutInGroup(const mpq_class& coefficient, const mpq_class& value, bool decimal);
// An unknown's term of a row: `coefficient` × the unknown `unknown`, of `unknowns` in all.
Group UnknownGroup(const mpq_class& coefficient, std::size_t unknown, std::string_view letters);
// The groups expanded, their terms in order.
std::vector<Term> Expansion(const std::vector<Group>& groups);
// The unknown of a term c·x; nothing for a number.
std::optional<std::size_t> UnknownOf(const Term& term);
// The groups written as a side: "3(x + 1) − 2(2y − 1)", "2×(−1) + 3y".
std::string SideText(const std::vector<Group>& groups, bool decimal);

// left = right brought to a₁x + a₂y + … = c; `brackets` whether 去括号 is a step of its own
// (after a value is put in, the products are worked out with 移项). A side without unknowns
// goes to the right: "3 = x + y" becomes "x + y = 3".
struct Normalised {
  std::string typed;               // the equation as its groups write it
  std::vector<std::string> lines;  // the steps; none when `typed` is already in that form
  std::string text;                // the row as the steps leave it
  LinearRow row;
};
Normalised Normalise(const std::vector<Group>& left, const std::vector<Group>& right,
                     std::string_view letters, bool decimal, bool brackets);

// The unknowns a row holds, in the order it writes them.
std::vector<std::size_t> WrittenOrder(const LinearRow& row);
// "2x + 3y = 7", the unknowns in the row's order; "0 = 3" when none is left.
std::string RowText(const LinearRow& row, std::string_view letters, bool decimal);

// An unknown in terms of the others: constant + Σ a·x.
struct Affine {
  mpq_class constant;
  std::vector<mpq_class> a;
};
// The row solved for `unknown`, whose coefficient is not 0.
Affine SolvedFor(const LinearRow& row, std::size_t unknown);
// Its terms as a step writes them: a positive constant first, a negative one last ("3 − x",
// "z − 6/7").
std::vector<Term> AffineTerms(const Affine& value);
std::string AffineText(const Affine& value, std::string_view letters, bool decimal);
// A constant value, nothing of the unknowns.
Affine Constant(const mpq_class& value, std::size_t unknowns);
bool IsConstant(const Affine& value);

}  // namespace tamrix::typed
