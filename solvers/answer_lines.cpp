#include "solvers/answer_lines.h"

#include "numtext/number_text.h"

namespace tamrix {
namespace {

mpq_class ValueOf(const Decimal& decimal) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(decimal.exponent)));
  mpq_class value =
      decimal.exponent >= 0 ? mpq_class(decimal.digits * power) : mpq_class(decimal.digits, power);
  value.canonicalize();
  return decimal.negative ? mpq_class(-value) : value;
}

}  // namespace

DecimalText DecimalOf(const ExactReal& value, const mpq_class* rational) {
  const Decimal rounded = value.RoundSignificant(kShownDigits);
  std::string text = FixedText(rounded);
  if (text.back() == '.') text.pop_back();
  if (rational == nullptr) rational = value.IfRational();
  return {std::move(text), rational != nullptr && ValueOf(rounded) == *rational};
}

DecimalText ComplexDecimalOf(const DecimalText& re, const DecimalText& im, int s) {
  return {re.text + (s > 0 ? " + " : " - ") + im.text + " i", re.exact && im.exact};
}

std::string AnswerLine(std::string_view name, const std::optional<ExactForm>& form,
                       const DecimalText& decimal) {
  std::string line(name);
  if (form) {
    line += " = " + form->text;
    if (form->whole) return line;
  }
  return line + (decimal.exact ? " = " : " ≈ ") + decimal.text;
}

std::string ValueLine(std::string_view name, const ExactReal& value) {
  const mpq_class* rational = value.IfRational();
  return AnswerLine(name, rational != nullptr ? RationalForm(*rational) : std::nullopt,
                    DecimalOf(value));
}

void WriteAnswer(FrmMain& form, std::initializer_list<Field> fields, const std::string& answer) {
  for (Field field : fields) form.SetDescription(field, answer);
}

}  // namespace tamrix
