#pragma once
// The textbook formulas, evaluated in doubles as they are written: a baseline for the benchmarks
// only, against which the program's solvers are measured. The quadratic formula, Cardano's formula
// with cube roots through the power operation, and the linear-system elimination with exact zero
// tests.

#include <array>
#include <optional>
#include <utility>

namespace tamrix::bench::textbook {

// (-b + √d)/(2a) and (-b - √d)/(2a) with d = b² - (4a)c; nothing when d < 0.
std::optional<std::pair<double, double>> Quadratic(double a, double b, double c);

// ∛(-q/2 + √D) + ∛(-q/2 - √D) with D = q²/4 + p³/27 and ∛w = w^(1.0/3) by the power operation;
// nothing ("No Root!") when D < 0.
std::optional<double> IncompleteCubic(double p, double q);

// Rows k = 1..3 of aX + bY + cZ + d = 0, as {a, b, c, d}.
using SystemRows = std::array<std::array<double, 4>, 3>;

// Cramer's rule on rows 1 and 2 when every c is 0, otherwise X eliminated with row 1, Cramer on
// the reduced system and X substituted back; nothing when a determinant (or a1 in three unknowns)
// is exactly 0, or X or Y has no coefficient at all. Z is 0 for two unknowns.
std::optional<std::array<double, 3>> LinearSystem(const SystemRows& rows);

}  // namespace tamrix::bench::textbook
