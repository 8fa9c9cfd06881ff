#pragma once
// 方程组 typed as the student writes them: a system of linear equations in up to four unknowns,
// solved by 代入消元法 or 加减消元法 in the textbook's steps.

#include <vector>

#include "worked/typed/multinomial.h"
#include "worked/typed/parser.h"
#include "worked/typed/typed_solver.h"

namespace tamrix::typed {

// `polynomials` are the parts' left − right in the unknowns of `input` in their order, each of
// degree 1 at most.
void SolveLinearSystem(const TypedInput& input, const std::vector<Multinomial>& polynomials,
                       TypedAnswer& answer);

}  // namespace tamrix::typed
