#pragma once
// The value of a tree at a value of the unknown, in any exact arithmetic: the rationals, a
// quadratic field, the rational functions, the polynomials in several unknowns. `Ops` gives the
// numbers, each unknown by its letter, the test for a
// zero divisor and the powers, and checks the size of every product.

#include <gmpxx.h>

#include <cstddef>

#include "threads/interruption.h"
#include "worked/typed/expression.h"

namespace tamrix::typed {

// The most bits the numbers of a computation may have: a power or a product beyond them is
// refused rather than computed for minutes.
inline constexpr std::size_t kMaxBits = std::size_t{1} << 20;

// Thrown where a divisor is zero at the value put in.
struct ZeroDivisor {
  const Expr* divisor;
};
// Thrown where a product or a power would have more than kMaxBits bits.
struct TooLarge {
  const Expr* at;
};

// The bits of a rational's numerator and denominator together.
inline std::size_t Bits(const mpq_class& q) {
  return mpz_sizeinbase(q.get_num_mpz_t(), 2) + mpz_sizeinbase(q.get_den_mpz_t(), 2);
}

template <class V, class Ops>
V Evaluate(const Expr& e, const Ops& ops) {
  StopIfCancelled();
  switch (e.op) {
    case Expr::Op::Number:
      return ops.Number(e.value);
    case Expr::Op::Unknown:
      return ops.Unknown(e.letter);
    case Expr::Op::Add: {
      V sum = Evaluate<V>(e.args[0], ops);
      for (std::size_t i = 1; i < e.args.size(); ++i) {
        sum = ops.Checked(sum + Evaluate<V>(e.args[i], ops), e);
      }
      return sum;
    }
    case Expr::Op::Subtract:
      return ops.Checked(Evaluate<V>(e.args[0], ops) - Evaluate<V>(e.args[1], ops), e);
    case Expr::Op::Multiply: {
      V product = Evaluate<V>(e.args[0], ops);
      for (std::size_t i = 1; i < e.args.size(); ++i) {
        product = ops.Checked(product * Evaluate<V>(e.args[i], ops), e);
      }
      return product;
    }
    case Expr::Op::Divide: {
      const V divisor = Evaluate<V>(e.args[1], ops);
      if (ops.IsZero(divisor)) throw ZeroDivisor{&e.args[1]};
      return ops.Checked(Evaluate<V>(e.args[0], ops) / divisor, e);
    }
    case Expr::Op::Negate:
      return -Evaluate<V>(e.args[0], ops);
    case Expr::Op::Power:
      return ops.Power(Evaluate<V>(e.args[0], ops), e.exponent, e);
  }
  return ops.Number(0);
}

// The rationals, the unknown standing for `at`.
struct RationalOps {
  mpq_class at;
  mpq_class Number(const mpq_class& q) const { return q; }
  mpq_class Unknown(char /*letter*/) const { return at; }
  static bool IsZero(const mpq_class& q) { return q == 0; }
  static mpq_class Checked(mpq_class q, const Expr& e) {
    if (Bits(q) > kMaxBits) throw TooLarge{&e};
    return q;
  }
  static mpq_class Power(const mpq_class& base, unsigned n, const Expr& e) {
    if (Bits(base) * n > kMaxBits + 2 * n) throw TooLarge{&e};
    mpq_class result;
    mpz_pow_ui(result.get_num_mpz_t(), base.get_num_mpz_t(), n);
    mpz_pow_ui(result.get_den_mpz_t(), base.get_den_mpz_t(), n);
    return result;
  }
};

// The value of a tree without the unknown, or at a rational value of it.
inline mpq_class RationalValue(const Expr& e, const mpq_class& at = 0) {
  return Evaluate<mpq_class>(e, RationalOps{at});
}

// Whether the unknown occurs in the tree.
inline bool HasUnknown(const Expr& e) {
  if (e.op == Expr::Op::Unknown) return true;
  for (const Expr& arg : e.args) {
    if (HasUnknown(arg)) return true;
  }
  return false;
}

}  // namespace tamrix::typed
