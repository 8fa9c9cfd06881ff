#pragma once
// p + q√d exactly, d square-free (negative for a complex value, 1 for a rational one): the
// quadratic field in which the tests put a surd root back into what was typed.

#include <gmpxx.h>

namespace tamrix::testing {

struct Surd {
  mpq_class p;
  mpq_class q;
  mpz_class d;
};
inline Surd operator+(const Surd& a, const Surd& b) {
  return {a.p + b.p, a.q + b.q, a.d};
}
inline Surd operator-(const Surd& a, const Surd& b) {
  return {a.p - b.p, a.q - b.q, a.d};
}
inline Surd operator*(const Surd& a, const Surd& b) {
  return {a.p * b.p + a.q * b.q * a.d, a.p * b.q + a.q * b.p, a.d};
}
inline Surd operator/(const Surd& a, const Surd& b) {
  const mpq_class norm = b.p * b.p - b.q * b.q * b.d;
  return a * Surd{b.p / norm, -b.q / norm, b.d};
}
inline bool operator==(const Surd& a, const Surd& b) {
  return a.p == b.p && a.q == b.q;
}

}  // namespace tamrix::testing
