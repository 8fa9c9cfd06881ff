#pragma once
// Exact values written the way a textbook writes them: fractions in lowest terms, quadratic surds
// (P ± Q√R)/S with R square-free, real cube roots K∛R/S with R cube-free, and Cardano's radicals.
//
// Every form is built from the exact rational coefficients. A form longer than kMaxExactFormLength
// characters is left out, and so is one whose simplest form cannot be proven: the square-free (or
// cube-free) part of a radicand is found by trial division, and a radicand whose large cofactor it
// cannot settle gets no form rather than one that might not be simplest.

#include <gmpxx.h>

#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "solvers/math/number_theory.h"

namespace tamrix {

// The longest exact form written, in characters.
inline constexpr std::size_t kMaxExactFormLength = 60;
// Coefficients with more digits than this (in a numerator or a denominator) are not searched for
// the forms of irrational roots, which would hardly be short, and the search would take long.
inline constexpr std::size_t kFormCoefficientDigits = 20000;

// An exact form and whether its value is a whole number (or a complex number whose parts are
// whole), which is written without a decimal beside it; and the value's real and imaginary parts
// when both are rational (the imaginary part 0 for a real value). The text is empty when the form
// is longer than the limit: the value is then written as its decimal alone. The functions below
// give no form at all for a value that is known no better than by its decimal.
struct ExactForm {
  std::string text;
  bool whole = false;
  std::optional<std::pair<mpq_class, mpq_class>> rational;
};

// The number of characters (code points) of a UTF-8 text.
std::size_t CharacterCount(std::string_view text);

// n = k^e · r with r free of e-th powers, for n > 0 and e = 2 or 3. Nothing when n is too long for
// any form with k and r to be short, or when trial division leaves a cofactor it cannot settle.
std::optional<PowerSplit> SplitPower(const mpz_class& n, unsigned e);

// "-4/3", "2".
std::optional<ExactForm> RationalForm(const mpq_class& value);

// u + √w and u − √w (imaginary: u ± √w i) for w >= 0: "(3 + √5)/2", "-√2", "-2 - √3",
// "(-1 + √3 i)/2", "-1 + 2i", "√3 i/2". A square w with real roots gives the rational values.
std::array<std::optional<ExactForm>, 2> SurdForms(const mpq_class& u, const mpq_class& w,
                                                  bool imaginary);

// Cardano's real root ∛(−q/2 + √D) + ∛(−q/2 − √D) of X³ + pX + q = 0, D = q²/4 + p³/27 > 0, for
// an equation that has no rational root: "∛2", "∛2 + ∛4", "∛(1 + √2) + ∛(1 - √2)".
std::optional<ExactForm> CardanoForm(const mpq_class& p, const mpq_class& q);

// Whether no coefficient has more digits than kFormCoefficientDigits.
bool ShortCoefficients(std::initializer_list<const mpq_class*> coefficients);
// Whether neither term of a quotient has more digits than kFormCoefficientDigits.
bool ShortTerms(const mpz_class& numerator, const mpz_class& denominator);

// Cardano's discriminant of X³ + pX + q = 0, q²/4 + p³/27.
mpq_class CardanoDiscriminant(const mpq_class& p, const mpq_class& q);

}  // namespace tamrix
