#pragma once
// Roots enclosed in balls of Arb's arithmetic: what a solver writes to make an ExactReal of an
// irrational root. Only the solvers' sources and numtext's own include this header, so that Arb
// and FLINT stay out of the window model and the view.

#include <arb.h>
#include <gmpxx.h>

#include <functional>
#include <utility>

#include "numtext/exact_real.h"

namespace tamrix {

// Writes into `ball` an enclosure of a root at `precision` bits and returns true if the ball holds
// that root and no other real root of its polynomial; returns false when the precision is not
// enough to tell (the caller then asks again with more bits). As the precision grows the balls must
// shrink to the root.
class Enclosure {
 public:
  template <typename Function>
  Enclosure(Function function) : function_(std::move(function)) {}  // NOLINT: a lambda converts
  bool operator()(arb_ptr ball, slong precision) const { return function_(ball, precision); }

 private:
  std::function<bool(arb_ptr, slong)> function_;
};

// The exact value of an Arb floating-point number.
mpq_class FromArf(const arf_t x);

// Writes a rational into an Arb ball at the given precision.
void ToBall(arb_t ball, const mpq_class& value, slong precision);
// Writes numerator / denominator (denominator nonzero, not necessarily in lowest terms) into an
// Arb ball at the given precision.
void ToBall(arb_t ball, const mpz_class& numerator, const mpz_class& denominator, slong precision);

// N Arb balls that the constructor and destructor manage.
template <int N>
class Balls {
 public:
  Balls() {
    for (auto& b : balls_) arb_init(b);
  }
  ~Balls() {
    for (auto& b : balls_) arb_clear(b);
  }
  Balls(const Balls&) = delete;
  Balls& operator=(const Balls&) = delete;
  arb_ptr operator[](int i) { return balls_[i]; }

 private:
  arb_t balls_[N];
};

}  // namespace tamrix
