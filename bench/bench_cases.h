#pragma once
// The classes of random equations that the benchmarks draw, shared by the accuracy and the speed
// benchmarks so that both measure the same inputs.

#include <array>
#include <cmath>

#include "bench/textbook_formulas.h"
#include "solvers/linear_system.h"
#include "tests/support/random.h"

namespace tamrix::bench {

using testing::Random;

struct Quadratic {
  double a, b, c;
};

struct Cubic {
  double p, q;
};

// aX² + bX + c from two chosen roots within a factor of 100 of each other (either sign), their
// scale and a spread over 1e-4 to 1e4.
inline Quadratic OrdinaryQuadratic(Random& r) {
  const double a = r.Signed(-4, 4), scale = r.Decades(-4, 4);
  const double x1 = scale * r.Signed(-1, 1), x2 = scale * r.Signed(-1, 1);
  return {a, -a * (x1 + x2), a * x1 * x2};
}

// a and c spread over 1e-8 to 1e8, b² / |4ac| over 1e4 to 1e20.
inline Quadratic DominantLinearTerm(Random& r) {
  const double a = r.Signed(-8, 8), c = r.Signed(-8, 8);
  return {a, r.Sign() * std::sqrt(std::abs(4 * a * c)) * r.Decades(2, 10), c};
}

// Two chosen roots whose relative gap is spread over 1e-15 to 1e-3.
inline Quadratic NearlyDoubleRoots(Random& r) {
  const double a = r.Signed(-4, 4), x1 = r.Signed(-4, 4);
  const double x2 = x1 * (1 + r.Signed(-15, -3));
  return {a, -a * (x1 + x2), a * x1 * x2};
}

// p and q spread over 1e-8 to 1e8 with either sign (the caller keeps those with one real root).
inline Cubic AnyCubic(Random& r) {
  return {r.Signed(-8, 8), r.Signed(-8, 8)};
}

// p < 0 spread over -1e-8 to -1e8 and q uniform where the discriminant is negative.
inline Cubic ThreeRealRoots(Random& r) {
  const double p = -r.Decades(-8, 8);
  const double q_max = 2 * std::pow(-p / 3, 1.5);
  return {p, q_max * r.Uniform(-1, 1)};
}

// p from 1e2 to 1e8, q² / p³ from 1e-20 to 1e-4.
inline Cubic LargePositiveP(Random& r) {
  const double p = r.Decades(2, 8);
  return {p, r.Sign() * std::pow(p, 1.5) * r.Decades(-10, -2)};
}

// q spread over 1e-8 to 1e8, |p³| / q² from 1e-24 to 1e-6, p of either sign.
inline Cubic DominantConstant(Random& r) {
  const double q = r.Signed(-8, 8);
  return {r.Sign() * std::cbrt(q * q) * r.Decades(-8, -2), q};
}

// X³ + pX + q from the roots x1, x1·(1 + gap) and -(x1 + x2) (incomplete cubics have roots summing
// to zero), x1 spread over 1e-4 to 1e4 and the relative gap over 1e-15 to 1e-3: near Cardano's
// D = 0, on either side, since p and q are rounded.
inline Cubic NearlyDoubleRoot(Random& r) {
  const double x1 = r.Signed(-4, 4), x2 = x1 * (1 + r.Signed(-15, -3)), x3 = -(x1 + x2);
  return {x1 * x2 + x3 * (x1 + x2), -(x1 * x2 * x3)};
}

// A row aX + bY + cZ + d = 0: coefficients uniform in (-1, 1) (c = 0 for two unknowns), the
// constant spread over 1e-3 to 1e3.
inline std::array<double, 4> RandomRow(Random& r, int unknowns) {
  std::array<double, 4> row{r.Uniform(-1, 1), r.Uniform(-1, 1), 0.0, r.Signed(-3, 3)};
  if (unknowns == 3) row[2] = r.Uniform(-1, 1);
  return row;
}

// The rows as the program's linear-system panel holds them: each double with its exact value.
inline SystemCoefficients AsCoefficients(const textbook::SystemRows& r) {
  const auto c = [](double v) { return Coefficient{v, ExactOf(v)}; };
  return {c(r[0][0]), c(r[0][1]), c(r[0][2]), c(r[0][3]), c(r[1][0]), c(r[1][1]),
          c(r[1][2]), c(r[1][3]), c(r[2][0]), c(r[2][1]), c(r[2][2]), c(r[2][3])};
}

// Random rows 1..n (row 3 empty for two unknowns).
inline textbook::SystemRows RandomSystem(Random& r, int unknowns) {
  textbook::SystemRows rows{};
  for (int i = 0; i < unknowns; ++i) rows[i] = RandomRow(r, unknowns);
  return rows;
}

// Rows 1..n-1 random and row n close to alpha·row1 + beta·row2 (beta = 0 for two unknowns), each
// of its coefficients perturbed by a relative 1e-14 to 1e-6, so that the matrix is nearly
// singular; its constant is free.
inline textbook::SystemRows NearlySingularSystem(Random& r, int unknowns) {
  textbook::SystemRows rows{};
  for (int i = 0; i + 1 < unknowns; ++i) rows[i] = RandomRow(r, unknowns);
  const double alpha = r.Signed(-1, 1), beta = unknowns == 3 ? r.Signed(-1, 1) : 0.0;
  auto& last = rows[unknowns - 1];
  for (int j = 0; j < unknowns; ++j) {
    last[j] = (alpha * rows[0][j] + beta * rows[1][j]) * (1 + r.Signed(-14, -6));
  }
  last[3] = r.Signed(-3, 3);
  return rows;
}

}  // namespace tamrix::bench
