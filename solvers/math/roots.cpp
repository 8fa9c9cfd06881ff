#include "solvers/math/roots.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <utility>

#include "numtext/enclosure.h"

namespace tamrix {

namespace {

// Powers of 5, each computed once for a call of WholeMultiples: the denominators of decimals
// typed with the same number of places share theirs.
class PowersOfFive {
 public:
  const mpz_class& Power(unsigned long e) {
    auto [it, added] = powers_.try_emplace(e);
    if (added) mpz_ui_pow_ui(it->second.get_mpz_t(), 5, e);
    return it->second;
  }

 private:
  std::map<unsigned long, mpz_class> powers_;
};

// The denominator of a decimal in lowest terms is 2^x·5^y: the two exponents, or nothing for
// another number. 5^y has ⌊y·log2 5⌋ + 1 bits, which gives y to within one.
std::optional<std::pair<unsigned long, unsigned long>> TwosAndFives(const mpz_class& denominator,
                                                                    PowersOfFive& powers) {
  const unsigned long twos = mpz_scan1(denominator.get_mpz_t(), 0);
  const mpz_class rest = denominator >> twos;
  const double bits = static_cast<double>(mpz_sizeinbase(rest.get_mpz_t(), 2));
  auto fives = static_cast<unsigned long>(std::max(0.0, std::floor((bits - 1) / std::log2(5.0))));
  while (powers.Power(fives) < rest) ++fives;
  if (powers.Power(fives) != rest) return std::nullopt;
  return std::pair{twos, fives};
}

}  // namespace

// The common multiple of decimals' denominators is found from the exponents of 2 and 5 alone: a
// greatest common divisor of two such numbers of a million digits takes a third of a second.
std::vector<mpz_class> WholeMultiples(std::initializer_list<const mpq_class*> values) {
  PowersOfFive powers;
  std::vector<std::pair<unsigned long, unsigned long>> exponents;
  unsigned long most_twos = 0;
  unsigned long most_fives = 0;
  for (const mpq_class* q : values) {
    const auto e = TwosAndFives(q->get_den(), powers);
    if (!e) break;
    exponents.push_back(*e);
    most_twos = std::max(most_twos, e->first);
    most_fives = std::max(most_fives, e->second);
  }
  std::vector<mpz_class> whole;
  if (exponents.size() == values.size()) {
    std::size_t i = 0;
    for (const mpq_class* q : values) {
      mpz_class factor = powers.Power(most_fives - exponents[i].second);
      factor <<= most_twos - exponents[i].first;
      whole.push_back(q->get_num() * factor);
      ++i;
    }
    return whole;
  }
  mpz_class multiple = 1;
  for (const mpq_class* q : values) {
    mpz_lcm(multiple.get_mpz_t(), multiple.get_mpz_t(), q->get_den_mpz_t());
  }
  for (const mpq_class* q : values) {
    mpz_class factor;
    mpz_divexact(factor.get_mpz_t(), multiple.get_mpz_t(), q->get_den_mpz_t());
    whole.push_back(q->get_num() * factor);
  }
  return whole;
}

ExactReal SquareRootOver(const mpz_class& n, const mpz_class& d) {
  if (mpz_perfect_square_p(n.get_mpz_t()) != 0) return ExactReal::Quotient(sqrt(n), d);
  struct Terms {
    mpz_class n, d;
  };
  const auto terms = std::make_shared<const Terms>(Terms{n, d});
  return ExactReal::Root({mpq_class(-n), 0, mpq_class(d * d)}, 1,
                         [terms](arb_t ball, slong precision) {
                           ToBall(ball, terms->n, mpz_class(1), precision);
                           arb_sqrt(ball, ball, precision);
                           Balls<1> denominator;
                           ToBall(denominator[0], terms->d, mpz_class(1), precision);
                           arb_div(ball, ball, denominator[0], precision);
                           return true;  // −√n/d, the other root, lies on the other side of 0
                         });
}

}  // namespace tamrix
