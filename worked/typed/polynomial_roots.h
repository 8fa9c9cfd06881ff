#pragma once
// The roots of a polynomial over the rationals, apart from the steps that find them: its factors
// over the rationals (FLINT), the roots of each factor in an exact form where the factor gives a
// short one (a rational, a quadratic surd, a cube root, Cardano's radicals, √ of a surd), and every
// root's decimal correctly rounded from balls of Arb's arithmetic that are narrowed until the
// rounding is decided.

#include <gmpxx.h>

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "worked/typed/polynomial_steps.h"

namespace tamrix::typed {

// A polynomial with whole coefficients, the constant term first.
using Whole = std::vector<mpz_class>;

struct Factor {
  Whole polynomial;  // primitive, irreducible over the rationals, leading coefficient > 0
  int multiplicity = 1;
};

// p = content · Π factor^multiplicity.
struct Factored {
  mpq_class content;
  std::vector<Factor> factors;
};

// p, the constant term first; a constant has no factors.
Factored FactorOverQ(const std::vector<mpq_class>& p);

// The rationals times one rational: whole, without a common factor, the leading one positive.
Whole Primitive(const std::vector<mpq_class>& p);
std::vector<mpq_class> Rationals(const Whole& p);

// Thrown where the roots of a factor would take too long to isolate: a factor of a high degree
// whose coefficients have very many digits.
struct RootsTooCostly : std::exception {
  const char* what() const noexcept override { return "the roots would take too long to find"; }
};

// The roots of one irreducible factor, each once: real ones from the largest down, then the
// conjugate pairs, the one with the positive imaginary part first.
std::vector<FoundRoot> RootsOf(const Whole& factor);

// Every root of the factored polynomial as often as its multiplicity, in that order, and for each
// whether it is the one before it again.
struct ListedRoots {
  std::vector<FoundRoot> roots;
  std::vector<bool> again;
};
ListedRoots AllRoots(const Factored& factored);

// The text a root is written with: its exact form, or its decimal.
std::string RootText(const FoundRoot& root);

// "x₁ = 3，x₂ = x₃ = 1，x₄ ≈ 1.41421356237310": the roots labelled, a repeated root's labels
// joined; a single root unlabelled. The labels count from `first`.
std::string RootsLine(const ListedRoots& listed, std::string_view unknown, std::size_t first = 1);

}  // namespace tamrix::typed
