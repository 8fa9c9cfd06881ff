#include "solvers/answer_lines.h"

#include <cstdlib>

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

// The value rounded once to 15 significant digits in the pattern of FormatFixed, without the full
// stop after a whole number ("-0.5", "1.4142135623731", "4"); exact when the value is a rational
// (known to the caller, or to the value itself) that the decimal equals.
DecimalText DecimalOf(const ExactReal& value, const mpq_class* rational) {
  const Decimal rounded = value.RoundSignificant(kShownDigits);
  std::string text = FixedText(rounded);
  if (text.back() == '.') text.pop_back();
  if (rational == nullptr) rational = value.IfRational();
  return {std::move(text), rational != nullptr && ValueOf(rounded) == *rational};
}

}  // namespace

std::string AnswerLine(std::string_view name, const std::optional<ExactForm>& form,
                       const DecimalText& decimal) {
  std::string line(name);
  if (form && !form->text.empty()) {
    line += " = " + form->text;
    if (form->whole) return line;
  }
  return line + (decimal.exact ? " = " : " ≈ ") + decimal.text;
}

std::string RealLine(std::string_view name, const std::optional<ExactForm>& form,
                     const ExactReal& value) {
  if (!form && value.IfRational() != nullptr) return ValueLine(name, value);
  const mpq_class* rational = form && form->rational ? &form->rational->first : nullptr;
  return AnswerLine(name, form, DecimalOf(value, rational));
}

std::string ComplexLine(std::string_view name, const std::optional<ExactForm>& form,
                        const ExactReal& re, const ExactReal& im, int s) {
  std::optional<mpq_class> magnitude;
  if (form && form->rational) magnitude = abs(form->rational->second);
  const DecimalText re_text =
      DecimalOf(re, form && form->rational ? &form->rational->first : nullptr);
  const DecimalText im_text = DecimalOf(im, magnitude ? &*magnitude : nullptr);
  return AnswerLine(name, form,
                    {re_text.text + (s > 0 ? " + " : " - ") + im_text.text + " i",
                     re_text.exact && im_text.exact});
}

std::string ValueLine(std::string_view name, const ExactReal& value) {
  const mpq_class* rational = value.IfRational();
  return AnswerLine(name, rational != nullptr ? RationalForm(*rational) : std::nullopt,
                    DecimalOf(value, rational));
}

void WriteAnswer(FrmMain& form, std::initializer_list<Field> fields, const std::string& answer) {
  for (Field field : fields) form.SetDescription(field, answer);
}

}  // namespace tamrix
