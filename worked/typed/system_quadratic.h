#pragma once
// 二元二次方程组 typed as the student writes them: one linear and one quadratic equation in two
// unknowns, solved by 代入消元法 in the textbook's steps.

#include <vector>

#include "worked/typed/multinomial.h"
#include "worked/typed/parser.h"
#include "worked/typed/typed_solver.h"

namespace tamrix::typed {

// `polynomials` are the two parts' left − right in the two unknowns of `input` in their order, one
// of degree 1 and one of degree 2.
void SolveLinearQuadratic(const TypedInput& input, const std::vector<Multinomial>& polynomials,
                          TypedAnswer& answer);

}  // namespace tamrix::typed
