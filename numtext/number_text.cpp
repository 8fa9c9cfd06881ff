#include "numtext/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>

namespace tamrix {
namespace {

// The characters ReadCoefficient understands, after full-width forms have been folded to ASCII.
// Anything else is kOther and ends the number.
constexpr char32_t kOther = 0;
constexpr char32_t kInvalid = 0xFFFFFFFF;

// Decodes the UTF-8 code point at text[pos] and advances pos. A malformed sequence gives kInvalid
// and consumes one byte; so does an overlong form, a surrogate or a value beyond U+10FFFF, since an
// overlong form such as C0 B1 would otherwise read as the digit 1.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  std::size_t length = 0;
  char32_t code = 0;
  char32_t smallest = 0;  // the least code point that needs `length` bytes
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    code = lead & 0x1F;
    smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    code = lead & 0x0F;
    smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    code = lead & 0x07;
    smallest = 0x10000;
  } else {
    ++pos;
    return kInvalid;
  }
  if (length > text.size() - pos) {
    ++pos;
    return kInvalid;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(pos + i) & 0xC0) != 0x80) {
      ++pos;
      return kInvalid;
    }
    code = (code << 6) | (byte(pos + i) & 0x3F);
  }
  if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
    ++pos;
    return kInvalid;
  }
  pos += length;
  return code;
}

// Folds the forms an input method types in place of ASCII: full-width digits, signs, full stops,
// exponent letters, the ideographic full stop and space, and the minus sign.
char32_t Fold(char32_t c) {
  if (c >= U'０' && c <= U'９') return U'0' + (c - U'０');
  switch (c) {
    case U'＋':
      return U'+';
    case U'－':
    case U'\u2212':
      return U'-';
    case U'．':
    case U'。':
      return U'.';
    case U'Ｅ':
      return U'E';
    case U'ｅ':
      return U'e';
    case U'Ｄ':
      return U'D';
    case U'ｄ':
      return U'd';
    case U'\u3000':
      return U' ';
    default:
      return c < 0x80 ? c : kOther;
  }
}

bool IsBlank(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\n';
}
bool IsDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}
bool IsExponentLetter(char32_t c) {
  return c == U'E' || c == U'e' || c == U'D' || c == U'd';
}

// The characters of a text with blanks removed and full-width forms folded, read one at a time.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) { Advance(); }
  char32_t Peek() const { return current_; }
  void Next() { Advance(); }

 private:
  void Advance() {
    current_ = kOther;
    while (pos_ < text_.size()) {
      const char32_t c = Fold(NextCodePoint(text_, pos_));
      if (!IsBlank(c)) {
        current_ = c;
        return;
      }
    }
  }
  std::string_view text_;
  std::size_t pos_ = 0;
  char32_t current_ = kOther;
};

// Magnitudes of decimal exponents beyond which a nonzero number is surely out of the range of a
// double (too large) or rounds to zero (too small).
constexpr std::int64_t kExponentLimit = 400;
constexpr std::int64_t kExponentSaturation = std::int64_t{1} << 40;

// The exact value of digits · 10^exponent, the digits without leading zeros and not all zero.
// Built in lowest terms without a greatest common divisor of two long numbers: with the trailing
// zeros moved into the exponent, the digits are not divisible by 10, so at most one of the factors
// 2 and 5 of the denominator 10^k can cancel.
mpq_class ExactDecimal(std::string_view digits, std::int64_t exponent) {
  const std::size_t kept = digits.find_last_not_of('0') + 1;
  exponent += static_cast<std::int64_t>(digits.size() - kept);
  mpz_class numerator;
  mpz_set_str(numerator.get_mpz_t(), std::string(digits.substr(0, kept)).c_str(), 10);
  mpq_class result;
  if (exponent >= 0) {
    mpz_ui_pow_ui(result.get_num_mpz_t(), 10, static_cast<unsigned long>(exponent));
    result.get_num() *= numerator;
    return result;
  }
  const auto k = static_cast<unsigned long>(-exponent);
  unsigned long twos = k;
  unsigned long fives = k;
  const char last = digits[kept - 1];
  if ((last - '0') % 2 == 0) {
    const unsigned long cancelled = std::min<unsigned long>(mpz_scan1(numerator.get_mpz_t(), 0), k);
    numerator >>= cancelled;
    twos -= cancelled;
  } else if (last == '5') {
    mpz_class rest;
    unsigned long cancelled =
        mpz_remove(rest.get_mpz_t(), numerator.get_mpz_t(), mpz_class(5).get_mpz_t());
    if (cancelled > k) {
      mpz_class extra;
      mpz_ui_pow_ui(extra.get_mpz_t(), 5, cancelled - k);
      rest *= extra;
      cancelled = k;
    }
    numerator = rest;
    fives -= cancelled;
  }
  result.get_num() = numerator;
  mpz_ui_pow_ui(result.get_den_mpz_t(), 5, fives);
  result.get_den() <<= twos;
  return result;
}

}  // namespace

std::optional<Coefficient> ReadCoefficient(std::string_view text) {
  Reader in(text);
  bool negative = false;
  if (in.Peek() == U'+' || in.Peek() == U'-') {
    negative = in.Peek() == U'-';
    in.Next();
  }

  // Mantissa: significant digits (leading zeros dropped) and the decimal exponent of the point.
  std::string digits;
  bool any_digit = false;
  bool seen_point = false;
  std::int64_t point_shift = 0;  // value = 0.digits * 10^(point_shift)
  for (;; in.Next()) {
    const char32_t c = in.Peek();
    if (IsDigit(c)) {
      any_digit = true;
      if (digits.empty() && c == U'0') {
        if (seen_point) --point_shift;
      } else {
        digits.push_back(static_cast<char>(c));
        if (!seen_point) ++point_shift;
      }
    } else if (c == U'.' && !seen_point) {
      seen_point = true;
    } else {
      break;
    }
  }
  if (!any_digit) return Coefficient{};

  // Exponent: a letter, an optional sign and at least one digit; otherwise ignored.
  std::int64_t exponent = 0;
  if (IsExponentLetter(in.Peek())) {
    in.Next();
    bool exponent_negative = false;
    if (in.Peek() == U'+' || in.Peek() == U'-') {
      exponent_negative = in.Peek() == U'-';
      in.Next();
    }
    for (; IsDigit(in.Peek()); in.Next()) {
      exponent = std::min(exponent * 10 + (in.Peek() - U'0'), kExponentSaturation);
    }
    if (exponent_negative) exponent = -exponent;
  }

  const double zero = negative ? -0.0 : 0.0;
  if (digits.empty()) return Coefficient{zero, 0};
  const std::int64_t magnitude = point_shift + exponent;  // value = 0.digits * 10^magnitude
  if (magnitude > kExponentLimit) return std::nullopt;
  if (magnitude < -kExponentLimit) return Coefficient{zero, 0};

  std::string normal = "0." + digits + "e" + std::to_string(magnitude);
  double value = 0.0;
  const auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), value,
                                            std::chars_format::general);
  // from_chars leaves the value alone and reports the range for overflow and for underflow to 0.
  if (error == std::errc::result_out_of_range) {
    if (magnitude > 0) return std::nullopt;
    return Coefficient{zero, 0};
  }
  mpq_class exact = ExactDecimal(digits, magnitude - static_cast<std::int64_t>(digits.size()));
  if (negative) exact = -exact;
  return Coefficient{negative ? -value : value, std::move(exact)};
}

std::string FormatFixed(const ExactReal& value, Places places) {
  return FixedText(value.RoundFixed(kShownDigits, static_cast<int>(places)));
}

std::string FixedText(const Decimal& rounded) {
  if (rounded.digits == 0) return "0.";
  std::string digits = rounded.digits.get_str();
  long exponent = rounded.exponent;
  const std::size_t kept = digits.find_last_not_of('0') + 1;
  exponent += static_cast<long>(digits.size() - kept);
  digits.resize(kept);
  std::string text = rounded.negative ? "-" : "";
  if (exponent >= 0) {
    return text + digits + std::string(static_cast<std::size_t>(exponent), '0') + ".";
  }
  const auto fraction_count = static_cast<std::size_t>(-exponent);
  if (digits.size() > fraction_count) {
    const std::size_t split = digits.size() - fraction_count;
    return text + digits.substr(0, split) + "." + digits.substr(split);
  }
  return text + "0." + std::string(fraction_count - digits.size(), '0') + digits;
}

std::string ReadableText(const Decimal& rounded) {
  if (rounded.digits == 0) return "0";
  std::string digits = rounded.digits.get_str();
  const long leading = rounded.exponent + static_cast<long>(digits.size()) - 1;
  if (leading < kReadableFrom || leading >= kReadableBelow) {
    digits.resize(digits.find_last_not_of('0') + 1);
    std::string text = rounded.negative ? "-" : "";
    text += digits.substr(0, 1);
    if (digits.size() > 1) text.append(".").append(digits, 1);
    static constexpr const char* kSuperscripts[] = {"⁰", "¹", "²", "³", "⁴",
                                                    "⁵", "⁶", "⁷", "⁸", "⁹"};
    text += "×10";
    if (leading < 0) text += "⁻";
    for (const char digit : std::to_string(std::labs(leading))) text += kSuperscripts[digit - '0'];
    return text;
  }
  std::string text = FixedText(rounded);
  if (text.back() == '.') text.pop_back();
  return text;
}

// The exponent form is chosen by the magnitude after rounding to 15 significant digits: from 1E+15
// up, because the plain form would need integer digits beyond the fifteenth, and below 1E-4 (so
// .0001 is " .0001" and .00009 is " 9E-05"), because a student reads three zeros after the full
// stop easily but not a dozen. A value just below 1E-4 that rounds to it is written " .0001".
std::string FormatGeneral(const ExactReal& value) {
  const Decimal rounded = value.RoundSignificant(kShownDigits);
  if (rounded.digits == 0) return " 0";
  std::string digits = rounded.digits.get_str();
  // The exponent of the first digit.
  const long leading = rounded.exponent + static_cast<long>(digits.size()) - 1;
  digits.resize(digits.find_last_not_of('0') + 1);

  std::string text = rounded.negative ? "-" : " ";
  if (leading >= 15 || leading < -4) {
    text += digits.substr(0, 1);
    if (digits.size() > 1) text.append(".").append(digits, 1);
    const long magnitude = std::labs(leading);
    text += leading < 0 ? "E-" : "E+";
    if (magnitude < 10) text += "0";
    text += std::to_string(magnitude);
  } else if (leading >= 0) {
    const std::size_t integer_count = static_cast<std::size_t>(leading) + 1;
    if (digits.size() <= integer_count) {
      text += digits + std::string(integer_count - digits.size(), '0');
    } else {
      text += digits.substr(0, integer_count) + "." + digits.substr(integer_count);
    }
  } else {
    text.append(".").append(static_cast<std::size_t>(-leading - 1), '0').append(digits);
  }
  return text;
}

std::string FormatInteger(int value) {
  return std::to_string(value);
}

}  // namespace tamrix
