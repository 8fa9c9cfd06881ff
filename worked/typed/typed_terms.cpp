/*
 * Flattens one side's expression tree into signed terms: SplitTerms carries the sign down through
 * unbracketed sums and differences, and Decompose folds each term's constants into one exact
 * coefficient.
 */
#include "worked/typed/typed_terms.h"

#include <utility>

#include "worked/typed/evaluate.h"

namespace tamrix::typed {
namespace {

using Op = Expr::Op;

void Decompose(const Expr& e, TypedTerm& term) {
  switch (e.op) {
    case Op::Number:
      term.coefficient *= e.value;
      return;
    case Op::Negate:
      term.coefficient = -term.coefficient;
      Decompose(e.args[0], term);
      return;
    case Op::Multiply:
      for (const Expr& factor : e.args) Decompose(factor, term);
      return;
    case Op::Divide:
      if (!HasUnknown(e.args[1])) {
        term.coefficient /= RationalValue(e.args[1]);
        // Recorded separately because 4x/2 leaves the whole coefficient 2, which no longer shows
        // the division.
        term.divided = true;
        Decompose(e.args[0], term);
        return;
      }
      break;
    case Op::Power:
      if (!HasUnknown(e)) {
        term.coefficient *= RationalValue(e);
        return;
      }
      break;
    default:
      break;
  }
  // Kept whole, including a quotient with an unknown in its divisor; the pointer refers into the
  // caller's tree, which must outlive the term.
  term.factors.push_back(&e);
}

}  // namespace

void SplitTerms(const Expr& side, bool negative, std::vector<TypedTerm>& out) {
  if (!side.bracketed && side.op == Op::Add) {
    for (const Expr& term : side.args) SplitTerms(term, negative, out);
  } else if (!side.bracketed && side.op == Op::Subtract) {
    SplitTerms(side.args[0], negative, out);
    // Only the right operand flips: 2 − x under a negative sign gives −2 and +x.
    SplitTerms(side.args[1], !negative, out);
  } else {
    TypedTerm term;
    if (negative) term.coefficient = -1;
    Decompose(side, term);
    out.push_back(std::move(term));
  }
}

}  // namespace tamrix::typed
