#pragma once
// 不等式 typed as the student writes them: one inequality in one unknown or a system of them,
// solved in the textbook's steps to the 解集.

#include "worked/typed/parser.h"
#include "worked/typed/typed_solver.h"

namespace tamrix::typed {

// Every part of `input` an inequality in the one unknown of `input` (or none).
void SolveInequalities(const TypedInput& input, TypedAnswer& answer);

}  // namespace tamrix::typed
