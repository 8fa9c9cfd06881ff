#include "solvers/roots.h"

#include "numtext/enclosure.h"

namespace tamrix {

ExactReal SquareRoot(const mpq_class& r) {
  if (mpz_perfect_square_p(r.get_num_mpz_t()) && mpz_perfect_square_p(r.get_den_mpz_t())) {
    mpq_class root;
    mpz_sqrt(root.get_num_mpz_t(), r.get_num_mpz_t());
    mpz_sqrt(root.get_den_mpz_t(), r.get_den_mpz_t());
    return ExactReal(root);
  }
  return ExactReal::Root({-r, 0, 1}, 1, [r](arb_t ball, slong precision) {
    ToBall(ball, r, precision);
    arb_sqrt(ball, ball, precision);
    return true;  // -√r, the other root, lies on the other side of 0
  });
}

}  // namespace tamrix
