#include "worked/typed/inequality.h"

#include <string>

#include "worked/typed/typed_words.h"

namespace tamrix::typed {

void SolveInequalities(const TypedInput& input, TypedAnswer& answer) {
  answer.kind = "error";
  answer.message = std::string(words::kNotYetSolved);
  answer.fault = Fault{0, input.parts.front().text.size(), *answer.message};
}

}  // namespace tamrix::typed
