#include "solvers/math/number_theory.h"

#include <flint/fmpz.h>
#include <flint/fmpz_poly.h>
#include <flint/fmpz_poly_factor.h>
#include <flint/ulong_extras.h>

#include <array>
#include <utility>
#include <vector>

namespace tamrix {
namespace {

// Trial division goes up to this bound; a cofactor left above it has only larger prime factors.
constexpr unsigned long kTrialBound = 100000;
// The number of primes below 1000, which trial division tries first.
constexpr std::size_t kFewPrimes = 168;

// The tables below are made once and never destroyed: a computation that the user has cancelled
// may still be running on its own thread while the program ends.
const std::vector<unsigned long>& SmallPrimes() {
  static const auto& primes = *new const std::vector<unsigned long>([] {
    std::vector<bool> composite(kTrialBound + 1, false);
    std::vector<unsigned long> found;
    for (unsigned long n = 2; n <= kTrialBound; ++n) {
      if (composite[n]) continue;
      found.push_back(n);
      for (unsigned long m = n * n; m <= kTrialBound; m += n) composite[m] = true;
    }
    return found;
  }());
  return primes;
}

// Puts the factors p^count into split.
void AddPrime(unsigned long p, unsigned count, unsigned e, PowerSplit& split) {
  for (unsigned j = 0; j < count / e; ++j) split.k *= p;
  for (unsigned j = 0; j < count % e; ++j) split.r *= p;
}

// Divides p out of rest as often as it goes, into split.
void DivideOut(mpz_class& rest, unsigned long p, unsigned e, PowerSplit& split) {
  unsigned count = 0;
  while (mpz_divisible_ui_p(rest.get_mpz_t(), p) != 0) {
    mpz_divexact_ui(rest.get_mpz_t(), rest.get_mpz_t(), p);
    ++count;
  }
  AddPrime(p, count, e, split);
}

// The prime factors of a number of one machine word, with their exponents, from FLINT.
n_factor_t WordFactors(unsigned long n) {
  n_factor_t factors;
  n_factor_init(&factors);
  n_factor(&factors, n, 1);
  return factors;
}

// Puts a rest without a prime factor up to `bound` into split when its factors are settled: 1, a
// prime, an e-th power, a product of two primes (below bound³) or a number of one machine word.
// False for a longer rest of several large primes.
bool Settle(const mpz_class& rest, unsigned e, unsigned long bound, Words words, Split& split) {
  if (rest == 1) return true;
  if (mpz_probab_prime_p(rest.get_mpz_t(), 25) != 0) {
    split.parts.r *= rest;
    return true;
  }
  mpz_class root;
  if (mpz_root(root.get_mpz_t(), rest.get_mpz_t(), e) != 0) {
    split.parts.k *= root;
    return true;
  }
  // Below bound³ the rest is two primes: distinct ones (a square would be an e-th power for e = 2),
  // or a square, which is free of cubes.
  if (rest < mpz_class(bound) * bound * bound) {
    split.parts.r *= rest;
    return true;
  }
  if (!rest.fits_ulong_p()) return false;
  if (words == Words::Leave) {
    split.open = rest;
    return true;
  }
  const n_factor_t factors = WordFactors(rest.get_ui());
  for (int i = 0; i < factors.num; ++i) {
    AddPrime(factors.p[i], static_cast<unsigned>(factors.exp[i]), e, split.parts);
  }
  return true;
}

// The product of the primes from 1000 up to the trial bound, a number of some 143000 bits: its
// greatest common divisor with a rest holds the rest's prime factors among them, found in one
// division instead of thousands.
const mpz_class& LargerSmallPrimesProduct() {
  static const auto& product = *new const mpz_class([] {
    const std::vector<unsigned long>& primes = SmallPrimes();
    // Pairwise products, so that the multiplications stay balanced.
    std::vector<mpz_class> level(primes.begin() + kFewPrimes, primes.end());
    while (level.size() > 1) {
      std::vector<mpz_class> next;
      for (std::size_t i = 0; i + 1 < level.size(); i += 2) next.push_back(level[i] * level[i + 1]);
      if (level.size() % 2 == 1) next.push_back(level.back());
      level = std::move(next);
    }
    return level.front();
  }());
  return product;
}

}  // namespace

std::optional<Split> SplitPowerUpTo(const mpz_class& n, unsigned e, std::size_t max_digits,
                                    Words words) {
  if (sgn(n) <= 0 || mpz_sizeinbase(n.get_mpz_t(), 10) > max_digits) return std::nullopt;
  Split split{{1, 1}};
  mpz_class rest = n;
  const std::vector<unsigned long>& primes = SmallPrimes();
  // The primes below 1000 one by one, until one squared exceeds the rest (then 1 or a prime).
  for (std::size_t i = 0; i < kFewPrimes; ++i) {
    if (mpz_cmp_ui(rest.get_mpz_t(), primes[i] * primes[i]) < 0) {
      split.parts.r *= rest;
      return split;
    }
    DivideOut(rest, primes[i], e, split.parts);
  }
  // A rest longer than a word is settled now when it can be; a word waits for the larger primes,
  // which leave less to factor.
  if (!rest.fits_ulong_p() && Settle(rest, e, primes[kFewPrimes - 1], words, split)) return split;
  // The larger primes up to the trial bound that divide the rest: their product is the common
  // divisor with the product of all of them.
  mpz_class found;
  mpz_gcd(found.get_mpz_t(), rest.get_mpz_t(), LargerSmallPrimesProduct().get_mpz_t());
  if (found.fits_ulong_p()) {
    const n_factor_t factors = WordFactors(found.get_ui());
    for (int i = 0; i < factors.num; ++i) DivideOut(rest, factors.p[i], e, split.parts);
  } else {
    for (std::size_t i = kFewPrimes; i < primes.size(); ++i) {
      if (mpz_divisible_ui_p(found.get_mpz_t(), primes[i]) != 0) {
        DivideOut(rest, primes[i], e, split.parts);
      }
    }
  }
  if (Settle(rest, e, primes.back(), words, split)) return split;
  return std::nullopt;
}

// From the linear factors of L·X³ + pL·X + qL over the
// integers (L the least common denominator); nothing when there is none.
std::optional<mpq_class> RationalCubicRoot(const mpq_class& p, const mpq_class& q) {
  const mpz_class l = Lcm(p.get_den(), q.get_den());
  const mpz_class b = p.get_num() * (l / p.get_den());
  const mpz_class c = q.get_num() * (l / q.get_den());
  fmpz_poly_t poly;
  fmpz_poly_init(poly);
  fmpz_t coefficient;
  fmpz_init(coefficient);
  const std::array<const mpz_class*, 4> by_degree = {&c, &b, nullptr, &l};
  for (slong degree = 0; degree < 4; ++degree) {
    if (by_degree[degree] == nullptr) continue;
    fmpz_set_mpz(coefficient, by_degree[degree]->get_mpz_t());
    fmpz_poly_set_coeff_fmpz(poly, degree, coefficient);
  }
  fmpz_poly_factor_t factors;
  fmpz_poly_factor_init(factors);
  fmpz_poly_factor(factors, poly);
  std::optional<mpq_class> root;
  for (slong i = 0; i < factors->num && !root; ++i) {
    const fmpz_poly_struct* factor = factors->p + i;
    if (fmpz_poly_degree(factor) != 1) continue;
    // a·X + b = 0.
    mpz_class a;
    mpz_class b0;
    fmpz_get_mpz(a.get_mpz_t(), factor->coeffs + 1);
    fmpz_get_mpz(b0.get_mpz_t(), factor->coeffs);
    root = mpq_class(-b0, a);
    root->canonicalize();
  }
  fmpz_poly_factor_clear(factors);
  fmpz_clear(coefficient);
  fmpz_poly_clear(poly);
  return root;
}

mpz_class Lcm(const mpz_class& a, const mpz_class& b) {
  mpz_class result;
  mpz_lcm(result.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
  return result;
}

mpz_class Gcd(const mpz_class& a, const mpz_class& b) {
  mpz_class result;
  mpz_gcd(result.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
  return result;
}

}  // namespace tamrix
