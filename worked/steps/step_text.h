#pragma once
// The texts of worked steps: numbers as a textbook writes them and the lines they make.
//
// A coefficient is written as typed, normalised ("−3", "0.5"); a value is an integer or a fraction
// in lowest terms ("−5/2"), or a surd or radical as the answers' exact forms write it. A number of
// a magnitude of 1E15 or more or below 1E-4 is m×10ⁿ when that is the whole number, else written
// out when that takes at most 40 characters; any other is m×10ⁿ with 15 significant digits, which
// is not exact. A page writes a coefficient that is not exact by its name. A chain "A = B = C"
// writes "≈" before the first member that is not exactly equal and before every member after it,
// so nothing after "=" is ever other than exactly equal. Minus is "−" (U+2212), products "×".

#include <gmpxx.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "numtext/exact_real.h"
#include "solvers/math/exact_forms.h"
#include "worked/steps/step_words.h"

namespace tamrix::steps {

// A number's text, and whether it is the number exactly.
struct Num {
  std::string text;
  bool exact = true;
};

// ASCII hyphens as minus signs: the exact forms and the decimals of the answers write "-".
std::string WithMinusSigns(std::string_view text);

// A coefficient as typed: its exact decimal, or m×10ⁿ (exact when that is the whole number, else
// the decimal when it takes at most 40 characters, else rounded).
Num Typed(const mpq_class& value);
// A value: an integer or a fraction in lowest terms, or m×10ⁿ.
Num Value(const mpq_class& value);
// Whether every number is written exactly.
bool AllExact(std::initializer_list<Num> numbers);
// A decimal where that is exact, else a value: the terms of a sum.
Num Written(const mpq_class& value);
// A real value known by its enclosures: its 15 significant digits, never exact.
Num Approximately(const ExactReal& value);
// An exact form of the answers, or the value's 15 digits when it has none.
Num FormOr(const std::optional<ExactForm>& form, const ExactReal& value);

// The number as it is put into a formula: in brackets when it is negative or more than a plain
// unsigned number ("(−3)", "(2/3)", "(2 + √11)").
std::string Put(const Num& number);
// The number as the base of a power: in brackets unless it is a plain unsigned decimal ("3²",
// "(2√2)³", "(1/2)²").
std::string Powered(const Num& number, std::string_view exponent);

// "NAME = A = B ≈ C": members after the head, each after " = " while every member so far is exact,
// after " ≈ " from the first one that is not.
class Chain {
 public:
  explicit Chain(std::string head) : text_(std::move(head)) {}
  // A member written as it stands (a formula with numbers put in).
  Chain& Then(const Num& member);
  // A formula with numbers put in, written only when every number in it is exact: one with a
  // rounded number in it could be far from the value where its terms cancel.
  Chain& Then(std::string_view formula, bool exact) {
    return exact ? Then(Num{std::string(formula), exact_}) : *this;
  }
  bool Exact() const { return exact_; }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
  std::string last_;
  bool exact_ = true;
};

// One term of a sum: a coefficient and what it multiplies ("X²", "Y", "" for a constant).
struct Term {
  mpq_class coefficient;
  std::string unknown;
};

// "2X² − 7X + 3", "−X + 0.5", "0" when every coefficient is zero (a coefficient as typed, or a
// value where its decimal would not be exact): zero terms left out, a
// coefficient 1 or −1 written as its sign alone before an unknown.
// With `times`, the terms whose unknown is not a letter X, Y, Z hold values put in, which follow
// their coefficients after "×": "2×3² − 7×3 + 3", "3X + 4×1".
std::string Sum(const std::vector<Term>& terms, bool times = false);
// A coefficient of a page's equation: as written when that is exact, else by its name ("a"), which
// stands for the coefficient itself: {2, "X"}, or {1, "aX"}.
Term Named(const mpq_class& coefficient, std::string_view name, std::string unknown);
// A number as written when that is exact, else the name that stands for it ("−b").
Num Named(const mpq_class& value, std::string_view name);
// The note after an equation with coefficients written by their names: "系数较长，以下用近似值：a ≈
// 1.23456789012346×10⁴⁶", every such coefficient's value to 15 digits; with `check_left_out`, the
// note that the check is left out too. Empty when every coefficient is written exactly and the
// check is not left out.
std::string ApproximationsNote(
    const std::vector<std::pair<std::string_view, const mpq_class*>>& named, bool check_left_out);

// A zero leading term kept in sight before the rest of a sum: "0X² + 2X + 1", "0X + 0Y − 7.3".
std::string WithZeroLead(std::string_view lead, const std::string& rest);
// Whether every coefficient of the terms is written exactly.
bool Exact(const std::vector<Term>& terms);

// Values joined into a sum: "18 − 21 + 3", "(15 + 4√11) − (8 + 4√11)"; a member that begins with
// a minus sign is subtracted, in brackets if it is more than a plain number.
// The sum is exact when every member is. The first member is in brackets when it is a sum itself.
Num Joined(const std::vector<Num>& members);

// "左边 = 2×3² − 7×3 + 3 = 18 − 21 + 3 = 0 = 右边": the left side with the values put in, the
// values of its terms and its value, which for a root is 0, the right side.
std::string LeftSide(const std::vector<Term>& put_in, bool put_exact,
                     const std::vector<Num>& term_values, const Num& value);

// numerator / denominator (denominator nonzero, the terms not necessarily in lowest terms), which
// is never reduced: for terms of a megabyte of digits that would take seconds.
ExactReal Quotient(const mpz_class& numerator, const mpz_class& denominator);

// What a page says instead of its check when the coefficients are too long for exact forms.
using words::kCheckLeftOut;

// The exact values of coefficient texts, read as the panels read them; nothing when one is beyond
// the range of a double, which the panels refuse.
std::optional<std::vector<mpq_class>> ReadExact(const std::vector<std::string>& texts);

// ①, ②, … ⑳.
std::string Circled(int n);
// The exponent n as superscript digits: "⁻⁵", "²⁰".
std::string Superscript(long n);
// The name with n in subscript digits: X₁, X₂, x₁₂.
std::string Subscripted(std::string_view name, std::size_t n);

// The trigonometric form's angles: θ/π for the angles θ in [0, π] whose cosine has a square of 0,
// 1/4, 1/2 or 3/4 (of the sign given), nothing for the others; and |θ − 2kπ|/3 as "mπ/n", for a
// cosine, which is even.
std::optional<mpq_class> KnownAngle(const mpq_class& cos_squared, bool negative);
std::string AngleText(const mpq_class& theta_over_pi, int k);

}  // namespace tamrix::steps
