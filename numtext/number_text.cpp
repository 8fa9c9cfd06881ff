#include "numtext/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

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

}  // namespace

Coefficient ReadCoefficient(std::string_view text) {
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
  if (!any_digit) return {};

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
  if (digits.empty()) return {zero, true};
  const std::int64_t magnitude = point_shift + exponent;  // value = 0.digits * 10^magnitude
  if (magnitude > kExponentLimit) return {0.0, false};
  if (magnitude < -kExponentLimit) return {zero, true};

  std::string normal = "0." + digits + "e" + std::to_string(magnitude);
  double value = 0.0;
  const auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), value,
                                            std::chars_format::general);
  // from_chars leaves the value alone and reports the range for overflow and for underflow to 0.
  if (error == std::errc::result_out_of_range) {
    return magnitude > 0 ? Coefficient{0.0, false} : Coefficient{zero, true};
  }
  return {negative ? -value : value, true};
}

namespace {

// The magnitude of a nonzero finite value at 15 significant digits: the digits and the decimal
// exponent of the first one (value = d.dddddddddddddd * 10^exponent). This is the one rounding of
// the binary value itself: to nearest, and an exact tie (only a value with 16 significant digits
// ending in 5, such as 1000000000000005) goes to the even 15th digit, as IEEE rounding does.
// FormatFixed's later rounding to its places works on these decimal digits.
struct Significant {
  std::string digits;
  int exponent;
};

Significant FifteenDigits(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                    std::chars_format::scientific, 14);
  const std::string_view text(buffer, result.ptr - buffer);  // "d.ddddddddddddddde+XX"
  const std::size_t e = text.find('e');
  Significant s;
  s.digits.push_back(text[0]);
  s.digits.append(text.substr(2, e - 2));
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                  s.exponent);
  return s;
}

}  // namespace

std::string FormatFixed(double value, Places places) {
  if (value == 0.0) return "0.";
  const Significant s = FifteenDigits(value);
  const int place_count = static_cast<int>(places);

  // All digits from the first integer position to the last kept place, as a decimal string with
  // an implied point after `integer_count` digits.
  const int integer_count = std::max(s.exponent + 1, 0);
  std::string all(static_cast<std::size_t>(integer_count + place_count), '0');
  bool round_up = false;
  for (int i = 0; i < static_cast<int>(s.digits.size()); ++i) {
    const int position = integer_count - 1 - (s.exponent - i);  // index into `all`
    if (position < 0) continue;
    if (position < static_cast<int>(all.size())) {
      all[position] = s.digits[i];
    } else if (position == static_cast<int>(all.size())) {
      round_up = s.digits[i] >= '5';  // a half rounds away from zero
    }
  }
  if (round_up) {
    int i = static_cast<int>(all.size()) - 1;
    for (; i >= 0 && all[i] == '9'; --i) all[i] = '0';
    if (i >= 0) {
      ++all[i];
    } else {
      all.insert(all.begin(), '1');
    }
  }
  const std::size_t split = all.size() - place_count;
  std::string integer = all.substr(0, split);
  std::string fraction = all.substr(split);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  const std::size_t first = integer.find_first_not_of('0');
  integer = first == std::string::npos ? "0" : integer.substr(first);
  const bool is_zero = integer == "0" && fraction.empty();
  return (value < 0 && !is_zero ? "-" : "") + integer + "." + fraction;
}

// The exponent form is chosen by the magnitude after rounding to 15 significant digits: from 1E+15
// up, because the plain form would need integer digits beyond the fifteenth, and below 1E-4 (so
// .0001 is " .0001" and .00009 is " 9E-05"), because a student reads three zeros after the full
// stop easily but not a dozen. A value just below 1E-4 that rounds to it is written " .0001".
std::string FormatGeneral(double value) {
  if (value == 0.0) return " 0";
  const Significant s = FifteenDigits(value);
  std::string digits = s.digits;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

  std::string text = value < 0 ? "-" : " ";
  if (s.exponent >= 15 || s.exponent < -4) {
    text += digits.substr(0, 1);
    if (digits.size() > 1) text.append(".").append(digits, 1);
    const int magnitude = std::abs(s.exponent);
    text += s.exponent < 0 ? "E-" : "E+";
    if (magnitude < 10) text += "0";
    text += std::to_string(magnitude);
  } else if (s.exponent >= 0) {
    const std::size_t integer_count = static_cast<std::size_t>(s.exponent) + 1;
    if (digits.size() <= integer_count) {
      text += digits + std::string(integer_count - digits.size(), '0');
    } else {
      text += digits.substr(0, integer_count) + "." + digits.substr(integer_count);
    }
  } else {
    text.append(".").append(static_cast<std::size_t>(-s.exponent - 1), '0').append(digits);
  }
  return text;
}

std::string FormatInteger(int value) {
  return std::to_string(value);
}

}  // namespace tamrix
