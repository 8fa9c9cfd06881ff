#pragma once
// Error-free transformations: the sum or the product of two doubles as its rounded value and the
// rounding error, which add up to the exact result. The solvers use them where a difference of
// nearly equal numbers would otherwise keep nothing but rounding errors.

#include <cmath>

namespace tamrix {

struct Exact {
  double value;
  double error;
};

// a + b = value + error exactly (Knuth's two-sum).
inline Exact TwoSum(double a, double b) {
  const double sum = a + b;
  const double b_part = sum - a;
  return {sum, (a - (sum - b_part)) + (b - b_part)};
}

// a · b = value + error exactly, the error recovered with a fused multiply-add.
inline Exact TwoProduct(double a, double b) {
  const double product = a * b;
  return {product, std::fma(a, b, -product)};
}

}  // namespace tamrix
