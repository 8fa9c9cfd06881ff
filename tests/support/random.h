#pragma once
// Random inputs for the tests and the benchmarks, the same on every machine: the engine's output is
// fixed by the C++ standard, and the conversions of its bits to numbers below are written out
// rather than left to the library's distributions, whose algorithms the standard does not fix.

#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace tamrix::testing {

class Random {
 public:
  explicit Random(std::uint64_t seed) : engine_(seed) {}

  std::uint64_t Bits() { return engine_(); }
  // An integer in [0, n), n > 0.
  std::uint64_t Below(std::uint64_t n) { return engine_() % n; }
  bool Coin() { return (engine_() & 1) != 0; }
  // Uniform in [0, 1), on the grid of 2^-53.
  double Unit() { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
  double Uniform(double lo, double hi) { return lo + (hi - lo) * Unit(); }
  // +1 or -1 with equal odds.
  double Sign() { return (engine_() >> 63) != 0 ? 1.0 : -1.0; }
  // 10^e with e uniform in [lo, hi): magnitudes spread evenly over the decades.
  double Decades(double lo, double hi) { return std::pow(10.0, Uniform(lo, hi)); }
  // A magnitude spread over the decades, with a random sign.
  double Signed(double lo, double hi) { return Sign() * Decades(lo, hi); }

 private:
  std::mt19937_64 engine_;
};

// A decimal a megabyte long: the leading digit, the point and random digits.
inline std::string MegabyteDecimal(char leading, std::uint64_t seed) {
  std::string text = {leading, '.'};
  Random random(seed);
  while (text.size() < 1000000) text.push_back(static_cast<char>('0' + random.Below(10)));
  return text;
}

}  // namespace tamrix::testing
