#pragma once
// Equations f(x) = 0 with f a polynomial of degree 2 or more over the rationals, solved the way a
// Chinese textbook solves them: the method a teacher picks first, every step a line, every root in
// an exact form where a short one exists and otherwise its decimal, certified by interval
// arithmetic.

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "worked/typed/expression.h"

namespace tamrix::typed {

// A root, in a form that the 验算 can substitute exactly where it has one: rational + coefficient ×
// √radicand with a square-free whole radicand (negative for a complex root: √−3 is √3 i), or only
// its decimal.
struct FoundRoot {
  bool quadratic_surd = false;  // the root is exactly rational + coefficient·√radicand
  mpq_class rational;
  mpq_class coefficient;  // 0 for a rational root
  mpz_class radicand = 1;
  // The root's exact form as the steps write it ("2 + √11", "−1 + 2i", "∛2", "3/2"), of at most
  // 60 characters, or nothing when it has none that short.
  std::optional<std::string> exact;
  // Its decimal to 15 significant digits, correctly rounded (real and imaginary parts for a
  // complex root, "1.5 + 0.866025403784439i"), with minus signs "−".
  std::string decimal;
  bool real = true;
  double real_nearest = 0.0;  // the doubles nearest to the real and imaginary parts
  double imag_nearest = 0.0;
};

// A quadratic's lines for a page that wants real roots only (an inequality, a system): where it
// has none, the lines up to the one that says so, ended there ("Δ < 0，方程没有实数根").
std::vector<std::string> RealQuadraticLines(std::vector<std::string> lines);

// A rational value as a root: its exact form (a decimal where `decimal` and it terminates), its
// decimal to 15 significant digits, the double nearest.
FoundRoot RationalRoot(const mpq_class& r, bool decimal = false);

struct PolynomialSolution {
  // The lines from the general form on (the general form itself, "x² − 4x − 7 = 0", is the
  // caller's last line and is not repeated) to the roots found; no conclusion and no 验算.
  std::vector<std::string> lines;
  // Every root with its multiplicity (a double root twice): real roots from the largest down,
  // then complex pairs, the one with the positive imaginary part first.
  std::vector<FoundRoot> roots;
  // The method named in the page's first line: "直接开平方法", "因式分解法", "公式法", "换元法" …
  std::string method;
};

// Solves p(x) = 0, p given by its coefficients from the constant term up, of degree 2 or more.
// `typed` is the equation as typed (for 直接开平方法 on (x + m)² = n or ax² = c as typed), and
// `unknown` the letter the steps write.
PolynomialSolution SolvePolynomial(const std::vector<mpq_class>& p, std::string_view unknown,
                                   const Equation& typed);

}  // namespace tamrix::typed
