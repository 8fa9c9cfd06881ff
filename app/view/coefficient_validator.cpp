#include "app/view/coefficient_validator.h"

#include <utility>

#include "numtext/number_text.h"

namespace tamrix::view {

static_assert(kMaxCoefficientLength == 100000, "the refusal's message names the limit");

CoefficientValidator::CoefficientValidator(std::function<bool()> from_model,
                                           std::function<void()> refused, QObject* parent)
    : QValidator(parent), from_model_(std::move(from_model)), refused_(std::move(refused)) {}

QValidator::State CoefficientValidator::validate(QString& input, int& pos) const {
  if (from_model_()) return Acceptable;
  qsizetype kept = 0;
  int new_pos = pos;
  for (qsizetype i = 0; i < input.size(); ++i) {
    if (input[i].category() == QChar::Other_Control) {
      if (i < pos) --new_pos;
      continue;
    }
    input[kept++] = input[i];
  }
  input.truncate(kept);
  pos = new_pos;
  if (input.size() > kMaxCoefficientLength) {
    refused_();
    return Invalid;
  }
  return Acceptable;
}

}  // namespace tamrix::view
