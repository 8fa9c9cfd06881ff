#pragma once
// The texts of the typed equations' steps: the tree written back with its spacing normalised, with
// a value put in for the unknown, and exact numbers and polynomials as the steps write them. Minus
// is "−" (U+2212), products "×" only where they are needed, powers superscripts.

#include <gmpxx.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "worked/typed/expression.h"

namespace tamrix::typed {

// An exact rational: an integer, a fraction "−5/2", or with `decimal` a terminating decimal of a
// few places ("−0.2").
std::string NumberText(const mpq_class& value, bool decimal = false);

// The tree as typed, normalised: "3(x − 2)", "(x + 1)/2", "x²"; with `put_in`, the unknown
// replaced by that value and every product written "×": "3×(5 − 2)", "(−1)²".
std::string ExprText(const Equation& equation, const Expr& e, const std::string* put_in = nullptr);
// With each unknown replaced by the value given for its letter.
using PutIn = std::map<char, std::string>;
std::string ExprText(const Equation& equation, const Expr& e, const PutIn& put_in);
// The tree with the unknown `letter` replaced by the expression `with` in the others, as a
// substitution writes it: "x(5 − x)", "x² + (7 − x)²", "x + 4" for a side that is the unknown;
// products as typed, and brackets around `with` unless it is a plain letter or number, or a term
// at the head of a sum or after "+" where it does not begin with "−".
std::string ReplacedText(const Equation& equation, const Expr& e, char letter,
                         const std::string& with);
// "=", "<", "≤", ">" or "≥".
std::string_view RelationSign(Relation relation);
// "3(x − 2) = 2x + 1", "2x − 1 < 3"; the text without a relation ends in " = 0".
std::string EquationText(const Equation& equation);

// One term c·xⁿ of a sum, and the terms in the order given: "3x − 6 + 2", "0" for none. Zero
// coefficients are left out.
struct Monomial {
  mpq_class coefficient;
  long degree = 0;
};
std::string SumText(const std::vector<Monomial>& terms, std::string_view unknown, bool decimal);
// p from its highest term down: "x² − 4x − 7".
std::string PolynomialText(const std::vector<mpq_class>& p, std::string_view unknown,
                           bool decimal = false);

}  // namespace tamrix::typed
