#include "solvers/math/answer_lines.h"

#include <cstdlib>

#include "numtext/number_text.h"

namespace tamrix {
namespace {

// Whether a decimal equals numerator / denominator (denominator nonzero), compared across without
// reducing either side: ±digits·10^e·denominator = numerator.
bool Equals(const Decimal& decimal, const mpz_class& numerator, const mpz_class& denominator) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(decimal.exponent)));
  mpz_class left = decimal.negative ? mpz_class(-decimal.digits) : decimal.digits;
  mpz_class right = numerator;
  if (decimal.exponent >= 0) {
    left *= power;
  } else {
    right *= power;
  }
  return left * denominator == right;
}

// The value rounded once to 15 significant digits as ReadableText writes it ("-0.5",
// "1.4142135623731", "4", "2×10⁻¹⁶⁰"); exact when the value is the quotient (known to the caller,
// or the rational that the value itself knows) that the decimal equals.
DecimalText DecimalOf(const ExactReal& value, const mpz_class* numerator,
                      const mpz_class* denominator) {
  const Decimal rounded = value.RoundSignificant(kShownDigits);
  std::string text = ReadableText(rounded);
  if (numerator == nullptr) {
    if (const mpq_class* rational = value.IfRational()) {
      numerator = &rational->get_num();
      denominator = &rational->get_den();
    }
  }
  return {std::move(text), numerator != nullptr && Equals(rounded, *numerator, *denominator)};
}

DecimalText DecimalOf(const ExactReal& value, const mpq_class* rational) {
  if (rational == nullptr) return DecimalOf(value, nullptr, nullptr);
  return DecimalOf(value, &rational->get_num(), &rational->get_den());
}

}  // namespace

std::size_t Characters(std::string_view utf8) {
  std::size_t count = 0;
  for (const char byte : utf8) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
  return count;
}

std::string AnswerLine(std::string_view name, const std::optional<ExactForm>& form,
                       const DecimalText& decimal) {
  const std::string value = (decimal.exact ? " = " : " ≈ ") + decimal.text;
  // A whole number beyond the decimals written in full is as readable as its m×10ⁿ, which says
  // all of it when it is exact.
  const bool scaled = decimal.text.find("×10") != std::string::npos;
  if (form && !form->text.empty() && !(form->whole && scaled && decimal.exact)) {
    std::string line = std::string(name) + " = " + form->text;
    if (!form->whole || scaled) line += value;
    if (Characters(line) <= kMaxAnswerLineLength) return line;
  }
  return std::string(name) + value;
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

std::string QuotientLine(std::string_view name, const mpz_class& numerator,
                         const mpz_class& denominator, const ExactReal& value) {
  if (!ShortTerms(numerator, denominator)) {
    return AnswerLine(name, std::nullopt, DecimalOf(value, &numerator, &denominator));
  }
  mpq_class quotient(numerator, denominator);
  quotient.canonicalize();
  return AnswerLine(name, RationalForm(quotient), DecimalOf(value, &quotient));
}

}  // namespace tamrix
