#pragma once
// Numbers p + q·ω of one quadratic field, ω = √w or √w·i for a rational w > 0, with the exact
// arithmetic that puts a root of a quadratic back into its equation.

#include <gmpxx.h>

#include "worked/steps/step_text.h"

namespace tamrix::steps {

struct Field2 {
  mpq_class w;             // ω² = w, or −w when imaginary; 0 for the rationals alone
  bool imaginary = false;  // ω = √w·i
};

struct Surd {
  mpq_class p;
  mpq_class q;
};

inline Surd operator+(const Surd& x, const Surd& y) {
  return {x.p + y.p, x.q + y.q};
}
inline Surd Times(const Field2& f, const Surd& x, const Surd& y) {
  const mpq_class square = f.imaginary ? mpq_class(-f.w) : f.w;
  return {x.p * y.p + x.q * y.q * square, x.p * y.q + x.q * y.p};
}
inline Surd Scaled(const mpq_class& k, const Surd& x) {
  return {k * x.p, k * x.q};
}

// The text of p + q·ω as the answers write such a number, "(3 + √5)/2", "−1 + 2i"; its 15 digits
// when the form would be too long. `short_terms` says whether the form may be
// sought at all.
Num SurdText(const Field2& f, const Surd& x, bool short_terms);

}  // namespace tamrix::steps
