#include "worked/steps/surd.h"

#include <memory>

#include "numtext/enclosure.h"
#include "solvers/math/exact_forms.h"
#include "solvers/math/roots.h"

namespace tamrix::steps {

namespace {

// p + q·ω for a real field, exactly.
ExactReal RealValue(const Field2& f, const Surd& x) {
  if (x.q == 0 || f.w == 0) return ExactReal(x.p);
  // p + q√w is the root of (X − p)² − q²w where the slope has the sign of q.
  const auto e = std::make_shared<const Surd>(x);
  const auto w = std::make_shared<const mpq_class>(f.w);
  const Polynomial polynomial = {x.p * x.p - x.q * x.q * f.w, -2 * x.p, 1};
  return ExactReal::Root(polynomial, sgn(x.q), [e, w](arb_t ball, slong precision) {
    Balls<2> b;
    ToBall(b[0], *w, precision);
    arb_sqrt(b[0], b[0], precision);
    ToBall(b[1], e->q, precision);
    arb_mul(b[0], b[0], b[1], precision);
    ToBall(b[1], e->p, precision);
    arb_add(ball, b[0], b[1], precision);
    // Clear of p, the ball holds this root and not the other, p − q√w.
    return arb_is_finite(ball) != 0 && arb_contains_zero(b[0]) == 0;
  });
}

}  // namespace

Num SurdText(const Field2& f, const Surd& x, bool short_terms) {
  if (x.q == 0 || f.w == 0) return Value(x.p);
  if (short_terms) {
    const auto forms = SurdForms(x.p, x.q * x.q * f.w, f.imaginary);
    const auto& form = forms[x.q > 0 ? 0 : 1];
    if (form && !form->text.empty()) return {WithMinusSigns(form->text), true};
  }
  if (!f.imaginary) return Approximately(RealValue(f, x));
  const Num re = Approximately(ExactReal(x.p));
  const mpq_class square = x.q * x.q * f.w;
  const Num im =
      Approximately(SquareRootOver(square.get_num() * square.get_den(), square.get_den()));
  return {re.text + (x.q > 0 ? " + " : " − ") + im.text + " i", false};
}

}  // namespace tamrix::steps
