#include "reference.h"

#include <cstdlib>

namespace tamrix::testing {

TypedDecimal Typed(const mpq_class& decimal) {
  mpz_class numerator = abs(decimal.get_num());
  const mpz_class& denominator = decimal.get_den();
  std::size_t places = 0;
  for (mpz_class scale = 1; scale % denominator != 0; scale *= 10) ++places;
  numerator *= [&] {
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, places);
    return mpz_class(scale / denominator);
  }();
  std::string digits = numerator.get_str();
  if (digits.size() <= places) digits.insert(0, places + 1 - digits.size(), '0');
  if (places > 0) digits.insert(digits.size() - places, ".");
  return {(decimal < 0 ? "-" : "") + digits, decimal};
}

mpq_class RandomDecimals::Short(int digits, int places, bool nonzero) {
  const int count = 1 + static_cast<int>(Below(static_cast<std::uint64_t>(digits)));
  const int point =
      static_cast<int>(Below(static_cast<std::uint64_t>(std::min(count, places) + 1)));
  mpz_class limit;
  mpz_ui_pow_ui(limit.get_mpz_t(), 10, static_cast<unsigned long>(count));
  mpz_class integer = Below(limit.get_ui());
  if (nonzero && integer == 0) integer = 1 + Below(9);
  mpz_class scale;
  mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(point));
  mpq_class value(integer, scale);
  value.canonicalize();
  return Coin() ? -value : value;
}

Big BigOf(const mpq_class& value) {
  Big result;
  mpfr_set_q(result.get(), value.get_mpq_t(), MPFR_RNDN);
  return result;
}

namespace {

// The value rounded to `keep` significant digits (keep >= 1) of its 80: the digits and the exponent
// of the point (value = 0.digits · 10^point).
struct Rounded {
  bool negative = false;
  std::string digits;  // empty for zero
  long point = 0;
};

Rounded Digits(const Big& value) {
  Rounded r;
  if (mpfr_zero_p(value.get())) return r;
  mpfr_exp_t point = 0;
  char* text = mpfr_get_str(nullptr, &point, 10, 80, value.get(), MPFR_RNDN);
  r.digits = text;
  mpfr_free_str(text);
  if (r.digits[0] == '-') {
    r.negative = true;
    r.digits.erase(0, 1);
  }
  r.point = point;
  return r;
}

// Keeps `keep` digits, rounding a half away from zero; keep <= 0 keeps none, which leaves zero
// unless the first dropped digit is at the first place kept (keep == 0) and at least 5.
Rounded Keep(Rounded r, long keep) {
  if (r.digits.empty() || keep >= static_cast<long>(r.digits.size())) return r;
  if (keep < 0 || (keep == 0 && r.digits[0] < '5')) return {};
  const bool up = r.digits[static_cast<std::size_t>(keep)] >= '5';
  r.digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    long i = keep - 1;
    for (; i >= 0 && r.digits[static_cast<std::size_t>(i)] == '9'; --i) {
      r.digits[static_cast<std::size_t>(i)] = '0';
    }
    if (i >= 0) {
      ++r.digits[static_cast<std::size_t>(i)];
    } else {
      r.digits.insert(0, "1");
      ++r.point;
    }
  }
  while (!r.digits.empty() && r.digits.back() == '0') r.digits.pop_back();
  if (r.digits.empty()) return {};
  return r;
}

}  // namespace

std::string FixedText(const Big& value, int places) {
  Rounded r = Digits(value);
  r = Keep(r, std::min<long>(15, r.point + places));
  if (r.digits.empty()) return "0.";
  std::string text = r.negative ? "-" : "";
  const long n = static_cast<long>(r.digits.size());
  if (r.point <= 0)
    return text + "0." + std::string(static_cast<std::size_t>(-r.point), '0') + r.digits;
  if (r.point >= n)
    return text + r.digits + std::string(static_cast<std::size_t>(r.point - n), '0') + ".";
  return text + r.digits.substr(0, static_cast<std::size_t>(r.point)) + "." +
         r.digits.substr(static_cast<std::size_t>(r.point));
}

std::string GeneralText(const Big& value) {
  const Rounded r = Keep(Digits(value), 15);
  if (r.digits.empty()) return " 0";
  std::string text = r.negative ? "-" : " ";
  const long leading = r.point - 1;  // the exponent of the first digit
  const long n = static_cast<long>(r.digits.size());
  if (leading >= 15 || leading < -4) {
    text += r.digits.substr(0, 1);
    if (n > 1) text += "." + r.digits.substr(1);
    const long magnitude = std::labs(leading);
    return text + (leading < 0 ? "E-" : "E+") + (magnitude < 10 ? "0" : "") +
           std::to_string(magnitude);
  }
  if (leading < 0)
    return text + "." + std::string(static_cast<std::size_t>(-leading - 1), '0') + r.digits;
  if (n <= r.point)
    return text + r.digits + std::string(static_cast<std::size_t>(r.point - n), '0');
  return text + r.digits.substr(0, static_cast<std::size_t>(r.point)) + "." +
         r.digits.substr(static_cast<std::size_t>(r.point));
}

}  // namespace tamrix::testing
