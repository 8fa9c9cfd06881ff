#include "solvers/roots.h"

#include <memory>

namespace tamrix {

std::vector<mpz_class> WholeMultiples(std::initializer_list<const mpq_class*> values) {
  mpz_class multiple = 1;
  for (const mpq_class* q : values) {
    mpz_lcm(multiple.get_mpz_t(), multiple.get_mpz_t(), q->get_den_mpz_t());
  }
  std::vector<mpz_class> whole;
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
