#include "numtext/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "numtext/scripts.h"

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
  // Where the character Peek gives begins in the text, in bytes; the text's size at its end.
  std::size_t Start() const { return start_; }

 private:
  void Advance() {
    current_ = kOther;
    while (pos_ < text_.size()) {
      start_ = pos_;
      // ASCII, nearly every character typed, is its own fold.
      const auto byte = static_cast<unsigned char>(text_[pos_]);
      const char32_t c = byte < 0x80 ? (++pos_, char32_t{byte}) : Fold(NextCodePoint(text_, pos_));
      if (!IsBlank(c)) {
        current_ = c;
        return;
      }
    }
    start_ = text_.size();
  }
  std::string_view text_;
  std::size_t pos_ = 0;
  std::size_t start_ = 0;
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

namespace {

// A decimal as read from a text: its sign, its significant digits (no leading zeros; empty for
// zero) and the decimal exponent of the point before them, value = ±0.digits · 10^magnitude. The
// digits are kept as a string, or as ShortDigits.
template <typename Digits>
struct Scanned {
  bool any_digit = false;
  bool negative = false;
  Digits digits;
  std::int64_t magnitude = 0;
  // Where the reading stopped, in bytes: the first character that is not part of the number, or
  // 0 when the text holds no mantissa digit.
  std::size_t end = 0;
};

// The significant digits as a whole number, as long as there are at most kShortDigits of them.
struct ShortDigits {
  std::int64_t value = 0;
  std::size_t count = 0;
  void push_back(char digit) {
    if (count < kShortDigits) value = value * 10 + (digit - '0');
    ++count;
  }
  bool empty() const { return count == 0; }
  std::size_t size() const { return count; }
};

template <typename Digits = std::string>
Scanned<Digits> Scan(std::string_view text) {
  Reader in(text);
  Scanned<Digits> scanned;
  if (in.Peek() == U'+' || in.Peek() == U'-') {
    scanned.negative = in.Peek() == U'-';
    in.Next();
  }

  // Mantissa: significant digits (leading zeros dropped) and the decimal exponent of the point.
  bool seen_point = false;
  std::int64_t point_shift = 0;  // value = 0.digits * 10^(point_shift)
  for (;; in.Next()) {
    const char32_t c = in.Peek();
    if (IsDigit(c)) {
      scanned.any_digit = true;
      if (scanned.digits.empty() && c == U'0') {
        if (seen_point) --point_shift;
      } else {
        scanned.digits.push_back(static_cast<char>(c));
        if (!seen_point) ++point_shift;
      }
    } else if (c == U'.' && !seen_point) {
      seen_point = true;
    } else {
      break;
    }
  }
  if (!scanned.any_digit) return scanned;
  scanned.end = in.Start();

  // Exponent: a letter, an optional sign and at least one digit; otherwise ignored.
  std::int64_t exponent = 0;
  if (IsExponentLetter(in.Peek())) {
    in.Next();
    bool exponent_negative = false;
    if (in.Peek() == U'+' || in.Peek() == U'-') {
      exponent_negative = in.Peek() == U'-';
      in.Next();
    }
    bool exponent_digits = false;
    for (; IsDigit(in.Peek()); in.Next()) {
      exponent = std::min(exponent * 10 + (in.Peek() - U'0'), kExponentSaturation);
      exponent_digits = true;
    }
    if (exponent_digits) scanned.end = in.Start();
    if (exponent_negative) exponent = -exponent;
  }
  scanned.magnitude = point_shift + exponent;
  return scanned;
}

// The double nearest to a scanned decimal with digits and |magnitude| <= kExponentLimit, or
// nothing when it is beyond the range of a double; one too small for a double is 0.
std::optional<double> NearestDoubleOf(const Scanned<std::string>& scanned) {
  const double zero = scanned.negative ? -0.0 : 0.0;
  std::string normal = "0." + scanned.digits + "e" + std::to_string(scanned.magnitude);
  double value = 0.0;
  const auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), value,
                                            std::chars_format::general);
  // from_chars leaves the value alone and reports the range for overflow and for underflow to 0.
  if (error == std::errc::result_out_of_range) {
    if (scanned.magnitude > 0) return std::nullopt;
    return zero;
  }
  return scanned.negative ? -value : value;
}

// Exact powers of ten as doubles, 10^0 to 10^22.
constexpr std::array<double, 23> kExactPowers = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

}  // namespace

std::optional<Coefficient> ReadCoefficient(std::string_view text) {
  const Scanned<std::string> scanned = Scan(text);
  if (!scanned.any_digit) return Coefficient{};
  const double zero = scanned.negative ? -0.0 : 0.0;
  if (scanned.digits.empty()) return Coefficient{zero, 0};
  if (scanned.magnitude > kExponentLimit) return std::nullopt;
  if (scanned.magnitude < -kExponentLimit) return Coefficient{zero, 0};
  const std::optional<double> value = NearestDoubleOf(scanned);
  if (!value) return std::nullopt;
  if (*value == 0.0) return Coefficient{*value, 0};
  mpq_class exact = ExactDecimal(
      scanned.digits, scanned.magnitude - static_cast<std::int64_t>(scanned.digits.size()));
  if (scanned.negative) exact = -exact;
  return Coefficient{*value, std::move(exact)};
}

std::string_view UnreadPart(std::string_view text) {
  const std::string_view rest = text.substr(Scan<ShortDigits>(text).end);
  return Reader(rest).Start() == rest.size() ? std::string_view() : rest;
}

namespace {

// The short decimal ±mantissa · 10^exponent read from `text`, its value the double nearest to it.
ShortDecimal ShortOf(std::string_view text, bool negative, std::int64_t mantissa, int exponent) {
  ShortDecimal result;
  result.mantissa = negative ? -mantissa : mantissa;
  result.exponent = exponent;
  // Both factors exact as doubles: one rounding, the same as that of the decimal itself.
  constexpr std::int64_t kExactMantissa = std::int64_t{1} << 53;
  if (mantissa < kExactMantissa && exponent >= -22 && exponent <= 22) {
    const auto m = static_cast<double>(result.mantissa);
    result.value = exponent >= 0 ? m * kExactPowers[static_cast<std::size_t>(exponent)]
                                 : m / kExactPowers[static_cast<std::size_t>(-exponent)];
    return result;
  }
  result.value = *NearestDoubleOf(Scan(text));
  return result;
}

// The texts typed most, an optional sign, at most 19 ASCII digits and at most one point and
// nothing else, read in one pass as ReadShortDecimal reads them; nothing for any other text.
std::optional<ShortDecimal> ReadPlainDecimal(std::string_view text) {
  constexpr std::size_t kMostDigits = 19;
  constexpr std::uint64_t kShortLimit = [] {
    std::uint64_t power = 1;
    for (std::size_t k = 0; k < kShortDigits; ++k) power *= 10;
    return power;
  }();
  std::size_t i = 0;
  const bool negative = text[0] == '-';
  if (negative || text[0] == '+') i = 1;
  std::uint64_t mantissa = 0;
  std::size_t digits = 0;
  std::optional<std::size_t> point;
  for (; i < text.size(); ++i) {
    const unsigned digit = static_cast<unsigned char>(text[i]) - unsigned{'0'};
    if (digit <= 9) {
      if (++digits > kMostDigits) return std::nullopt;
      mantissa = mantissa * 10 + digit;
    } else if (text[i] == '.' && !point) {
      point = digits;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0) return ShortDecimal{};
  if (mantissa == 0) return ShortDecimal{0, 0, negative ? -0.0 : 0.0};
  if (mantissa >= kShortLimit) return std::nullopt;
  const auto exponent = point ? -static_cast<int>(digits - *point) : 0;
  return ShortOf(text, negative, static_cast<std::int64_t>(mantissa), exponent);
}

}  // namespace

std::optional<ShortDecimal> ReadShortDecimal(std::string_view text) {
  if (text.empty()) return ShortDecimal{};
  if (const auto plain = ReadPlainDecimal(text)) return plain;
  const Scanned<ShortDigits> scanned = Scan<ShortDigits>(text);
  if (!scanned.any_digit) return ShortDecimal{};
  if (scanned.digits.empty()) return ShortDecimal{0, 0, scanned.negative ? -0.0 : 0.0};
  if (scanned.digits.size() > kShortDigits) return std::nullopt;
  const std::int64_t exponent =
      scanned.magnitude - static_cast<std::int64_t>(scanned.digits.size());
  if (exponent < -kShortExponent || exponent > kShortExponent) return std::nullopt;
  return ShortOf(text, scanned.negative, scanned.digits.value, static_cast<int>(exponent));
}

mpq_class ExactValue(const ShortDecimal& decimal) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(decimal.exponent)));
  const mpz_class mantissa(static_cast<long>(decimal.mantissa));
  if (decimal.exponent >= 0) return mpq_class(mantissa * power);
  mpq_class value(mantissa, power);
  value.canonicalize();
  return value;
}

std::string FormatFixed(const ExactReal& value, Places places) {
  return FixedText(value.RoundFixed(kShownDigits, static_cast<int>(places)));
}

namespace {

// FixedText's pattern for ±digits · 10^exponent, the digits without leading zeros ("" for 0),
// written into one string.
std::string FixedPattern(bool negative, std::string_view digits, long exponent) {
  if (digits.empty()) return "0.";
  const std::size_t kept = digits.find_last_not_of('0') + 1;
  exponent += static_cast<long>(digits.size() - kept);
  digits = digits.substr(0, kept);
  // The digits, then zeros and the point (exponent >= 0); or a point inside the digits; or "0.",
  // zeros and the digits. Every position not written below is a zero.
  const auto shift = static_cast<std::size_t>(std::labs(exponent));
  const std::size_t point = exponent >= 0           ? digits.size() + shift
                            : digits.size() > shift ? digits.size() - shift
                                                    : 1;
  const std::size_t length =
      (negative ? 1 : 0) + (exponent >= 0 ? point + 1 : std::max(digits.size(), shift + 1) + 1);
  std::string text(length, '0');
  char* out = text.data();
  if (negative) *out++ = '-';
  if (exponent >= 0) {
    digits.copy(out, digits.size());
    out[point] = '.';
  } else if (digits.size() > shift) {
    digits.copy(out, point);
    out[point] = '.';
    digits.substr(point).copy(out + point + 1, shift);
  } else {
    out[1] = '.';
    digits.copy(out + 2 + (shift - digits.size()), digits.size());
  }
  return text;
}

// The exponent form is chosen by the magnitude after rounding to 15 significant digits: from 1E+15
// up, because the plain form would need integer digits beyond the fifteenth, and below 1E-4 (so
// .0001 is " .0001" and .00009 is " 9E-05"), because a student reads three zeros after the full
// stop easily but not a dozen. A value just below 1E-4 that rounds to it is written " .0001".
std::string GeneralPattern(bool negative, std::string digits, long exponent) {
  if (digits.empty()) return " 0";
  // The exponent of the first digit.
  const long leading = exponent + static_cast<long>(digits.size()) - 1;
  digits.resize(digits.find_last_not_of('0') + 1);

  std::string text = negative ? "-" : " ";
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

std::string DigitsOf(const mpz_class& digits) {
  return digits == 0 ? std::string() : digits.get_str();
}

std::string DigitsOf(std::uint64_t digits) {
  return digits == 0 ? std::string() : std::to_string(digits);
}

}  // namespace

std::string FixedText(const Decimal& rounded) {
  return FixedPattern(rounded.negative, DigitsOf(rounded.digits), rounded.exponent);
}

std::string FixedText(const ShortRounded& rounded) {
  char digits[24];
  const auto end = rounded.digits == 0
                       ? digits
                       : std::to_chars(digits, digits + sizeof digits, rounded.digits).ptr;
  return FixedPattern(rounded.negative, std::string_view(digits, end - digits), rounded.exponent);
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
    return text + "×10" + SuperscriptNumber(leading);
  }
  std::string text = FixedText(rounded);
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string FormatGeneral(const ExactReal& value) {
  const Decimal rounded = value.RoundSignificant(kShownDigits);
  return GeneralPattern(rounded.negative, DigitsOf(rounded.digits), rounded.exponent);
}

std::string GeneralText(const ShortRounded& rounded) {
  return GeneralPattern(rounded.negative, DigitsOf(rounded.digits), rounded.exponent);
}

std::string FormatInteger(int value) {
  return std::to_string(value);
}

}  // namespace tamrix
