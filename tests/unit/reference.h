#pragma once
// What the result fields must show, computed independently of the program: the decimals typed,
// taken exactly, MPFR at 640 bits for the roots, and the digits rounded once, a half away from
// zero, into the texts of the result fields.

#include <gmpxx.h>

#include <cstdint>
#include <random>
#include <string>

#include "big_float.h"

namespace tamrix::testing {

// A decimal as the user types it, with its exact value.
struct TypedDecimal {
  std::string text;
  mpq_class exact;
};

// The text of a rational whose denominator divides a power of ten, written out in full.
TypedDecimal Typed(const mpq_class& decimal);

// Random typed decimals from a fixed generator with its own conversion from bits to numbers, so
// that the cases are the same with every standard library.
class RandomDecimals {
 public:
  explicit RandomDecimals(std::uint64_t seed) : bits_(seed) {}
  // An integer in [0, n).
  std::uint64_t Below(std::uint64_t n) { return bits_() % n; }
  bool Coin() { return (bits_() & 1) != 0; }
  // A decimal of 1 to `digits` digits with 0 to `places` of them after the point, of either sign
  // (never 0 when `nonzero`).
  mpq_class Short(int digits, int places, bool nonzero = false);

 private:
  std::mt19937_64 bits_;
};

Big BigOf(const mpq_class& value);

// A value as FormatFixed writes it: rounded to the lesser of 15 significant digits and `places`
// places. As FormatGeneral writes it: 15 significant digits, the exponent form from 1E+15 and below
// 1E-4. The value is first taken to 80 significant digits, so one within 10^-80 (relatively) of a
// rounding boundary counts as lying on it: the references of these tests are that exact.
std::string FixedText(const Big& value, int places);
std::string GeneralText(const Big& value);

}  // namespace tamrix::testing
