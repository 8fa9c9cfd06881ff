#pragma once
// The panels' whole answers as their result fields describe them: one line per unknown or root,
// the exact value in simplest form and its decimal, "X = -4/3 ≈ -1.33333333333333".

#include <gmpxx.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "numtext/exact_real.h"
#include "solvers/math/exact_forms.h"

namespace tamrix {

// A decimal beside an exact form: its text and whether it is the value exactly.
struct DecimalText {
  std::string text;
  bool exact = false;
};

// The longest line of an answer, in characters: a tooltip line that a student reads at a glance.
inline constexpr std::size_t kMaxAnswerLineLength = 100;

// The number of characters of a UTF-8 text.
std::size_t Characters(std::string_view utf8);

// One line of an answer: "X = -4/3 ≈ -1.33333333333333", "X = 1/4 = 0.25", "X = 2",
// "X2 ≈ -0.629960524947437 + 1.09112363597172 i". Without a form, or where the form would make the
// line longer than kMaxAnswerLineLength, the decimal stands alone, after " = " when it is the value
// exactly.
std::string AnswerLine(std::string_view name, const std::optional<ExactForm>& form,
                       const DecimalText& decimal);

// The line of a real root with the given form: "X1 = (3 + √5)/2 ≈ 2.61803398874989"; without a
// form, a root known to be rational gets its own. Its decimal is exact when the root is a rational
// (as the form or the value knows) that the decimal equals.
std::string RealLine(std::string_view name, const std::optional<ExactForm>& form,
                     const ExactReal& value);
// The line of the root re + s·im·i (im > 0, s = +1 or -1) with the given form:
// "X1 = (-1 + √3 i)/2 ≈ -0.5 + 0.866025403784439 i".
std::string ComplexLine(std::string_view name, const std::optional<ExactForm>& form,
                        const ExactReal& re, const ExactReal& im, int s);
// The line of a value, with its exact form when it is rational: "X = 3/4 = 0.75".
std::string ValueLine(std::string_view name, const ExactReal& value);

// The line of the quotient numerator / denominator (not necessarily in lowest terms), which
// `value` holds: "X = 3/4 = 0.75". Its form is sought only for terms within
// kFormCoefficientDigits digits, since reducing long ones would take long.
std::string QuotientLine(std::string_view name, const mpz_class& numerator,
                         const mpz_class& denominator, const ExactReal& value);

}  // namespace tamrix
