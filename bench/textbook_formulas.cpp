#include "bench/textbook_formulas.h"

#include <cmath>

namespace tamrix::bench::textbook {
namespace {

double CubeRoot(double w) {
  const double e = 1.0 / 3;
  if (w <= 0) return -1.0 * std::pow(w * -1.0, e);
  return std::pow(w, e);
}

}  // namespace

std::optional<std::pair<double, double>> Quadratic(double a, double b, double c) {
  const double d = std::pow(b, 2) - (4 * a) * c;
  if (d < 0) return std::nullopt;
  return std::pair{(-1.0 * b + std::sqrt(d)) / (2 * a), (-1.0 * b - std::sqrt(d)) / (2 * a)};
}

std::optional<double> IncompleteCubic(double p, double q) {
  const double d = std::pow(q, 2) / 4 + std::pow(p, 3) / 27;
  if (d < 0) return std::nullopt;
  const double r = std::sqrt(d);
  const double u = CubeRoot(-0.5 * q + r);
  const double v = CubeRoot(-0.5 * q - r);
  return u + v;
}

std::optional<std::array<double, 3>> LinearSystem(const SystemRows& rows) {
  const auto [a1, b1, c1, d1] = rows[0];
  const auto [a2, b2, c2, d2] = rows[1];
  const auto [a3, b3, c3, d3] = rows[2];
  if ((a1 == 0 && a2 == 0 && a3 == 0) || (b1 == 0 && b2 == 0 && b3 == 0)) return std::nullopt;
  if (c1 == 0 && c2 == 0 && c3 == 0) {
    const double d = a1 * b2 - a2 * b1;
    if (d == 0) return std::nullopt;
    return std::array{(b1 * d2 - b2 * d1) / d, (a2 * d1 - a1 * d2) / d, 0.0};
  }
  if (a1 == 0) return std::nullopt;
  const double big_b2 = a1 * b2 - a2 * b1, big_c2 = a1 * c2 - a2 * c1, big_d2 = a1 * d2 - a2 * d1;
  const double big_b3 = a1 * b3 - a3 * b1, big_c3 = a1 * c3 - a3 * c1, big_d3 = a1 * d3 - a3 * d1;
  const double delta = big_b2 * big_c3 - big_b3 * big_c2;
  if (delta == 0) return std::nullopt;
  const double y = (big_c2 * big_d3 - big_c3 * big_d2) / delta;
  const double z = (big_b3 * big_d2 - big_b2 * big_d3) / delta;
  const double x = ((-b1) * y) / a1 - (c1 * z) / a1 - d1 / a1;
  return std::array{x, y, z};
}

}  // namespace tamrix::bench::textbook
