#pragma once
// The number theory behind the exact forms: powers split from their free part by trial division
// and FLINT's factoring of machine words, and the rational roots of a cubic by FLINT's factoring
// of integer polynomials.

#include <gmpxx.h>

#include <cstddef>
#include <optional>

namespace tamrix {

// n = k^e · r with r free of e-th powers.
struct PowerSplit {
  mpz_class k;
  mpz_class r;
};

// Whether a composite rest of one machine word is factored (which can take FLINT a fraction of a
// millisecond) or left over, for a caller that first sees whether the form could be short at all.
enum class Words { Factor, Leave };

// A split with what it left over: n = k^e·r·open, open 1 unless Words::Leave left a word.
struct Split {
  PowerSplit parts;
  mpz_class open = 1;
};

// n = k^e·r·open for n > 0 and e = 2 or 3, with r free of e-th powers; nothing for an n of more
// than max_digits digits, or when trial division leaves a cofactor it cannot settle.
std::optional<Split> SplitPowerUpTo(const mpz_class& n, unsigned e, std::size_t max_digits,
                                    Words words);

// A rational root of X³ + pX + q = 0, or nothing when it has none.
std::optional<mpq_class> RationalCubicRoot(const mpq_class& p, const mpq_class& q);

mpz_class Lcm(const mpz_class& a, const mpz_class& b);
mpz_class Gcd(const mpz_class& a, const mpz_class& b);

}  // namespace tamrix
