#pragma once
// Numbers as the user types them and as the result fields show them.
//
// Every handler reads a field with ReadCoefficient and writes a root with FormatFixed (real roots)
// or FormatGeneral (the parts of a complex root); FormatInteger writes small whole numbers.

#include <gmpxx.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "numtext/exact_real.h"

namespace tamrix {

// What ReadCoefficient found in a text.
struct Coefficient {
  double value = 0.0;
  // The decimal as typed, exactly; 0 when value is 0 (a decimal too small for a double, such as
  // "1E-400", counts as 0).
  mpq_class exact;
};

// Reads a decimal number from the left end of a text. Blanks anywhere are skipped, an optional
// sign, a mantissa with at most one full stop, an optional exponent (E or D, either case). Reading
// stops at the first character that cannot continue the number; a text without a mantissa digit
// reads as 0 ("&H10" too: there are no hexadecimal or octal forms). Full-width digits, signs, full
// stops and exponent letters, the ideographic full stop and space, and the minus sign U+2212 are
// read like their ASCII counterparts; bytes that are not UTF-8 end the number. The value is the
// double nearest to the decimal, however many digits it has; one too small for a double is 0.
// Independent of the locale. The time taken grows no faster than GMP's conversion of the digits.
// Nothing when the text holds a number beyond the range of a double (such as "1E400"), which no
// panel takes.
std::optional<Coefficient> ReadCoefficient(std::string_view text);

// The part of a text that ReadCoefficient does not read: from the first character that cannot
// continue the number to the end ("/3" of "1/3", ",5" of "1,5", the whole of "abc"); empty when
// the number takes the whole text, blanks aside.
std::string_view UnreadPart(std::string_view text);

// A decimal typed with few digits, held as a whole number and a power of ten: the form in which
// the panels decide most equations in machine integers (solvers/math/filter.h).
struct ShortDecimal {
  std::int64_t mantissa = 0;  // |mantissa| < 10^kShortDigits
  int exponent = 0;           // the value is mantissa · 10^exponent exactly
  double value = 0.0;         // the double nearest to it, as ReadCoefficient gives it
};
inline constexpr std::size_t kShortDigits = 18;
inline constexpr int kShortExponent = 60;

// The text read as ReadCoefficient reads it, when its significant digits are at most kShortDigits
// and the exponent of the last of them is within ±kShortExponent; nothing otherwise. Its value is
// the value of ReadCoefficient's result, bit for bit.
std::optional<ShortDecimal> ReadShortDecimal(std::string_view text);

// The exact value of a short decimal.
mpq_class ExactValue(const ShortDecimal& decimal);

// The longest text a coefficient field takes, in characters. At this length a keystroke in the
// field and the slowest computation of a press stay short (BENCHMARKS.md measures both).
inline constexpr int kMaxCoefficientLength = 100000;

// The place counts of the result fields.
enum class Places : int {
  Eighteen = 18,  // the linear root and the cubic root
  Sixteen = 16,   // the real roots of the quadratic
  Twelve = 12,    // the unknowns of a linear system
};

// The significant digits of the texts.
inline constexpr int kShownDigits = 15;

// A value rounded once, a half away from zero, to the lesser of 15 significant digits and the
// given places; trailing zeros dropped, the full stop always written: 2 -> "2.", -0.5 -> "-0.5". A
// value that is zero at the given places is written "0." without a sign.
std::string FormatFixed(const ExactReal& value, Places places);
// A rounded decimal in the pattern of FormatFixed: 2 -> "2.", -0.5 -> "-0.5", 0 -> "0.".
std::string FixedText(const Decimal& rounded);

// A decimal of at most 19 digits, ±digits · 10^exponent, as the panels' fast path rounds a root.
struct ShortRounded {
  bool negative = false;
  std::uint64_t digits = 0;
  long exponent = 0;
};
// The same pattern for a rounded decimal held in machine integers.
std::string FixedText(const ShortRounded& rounded);

// The decimal exponents of the magnitudes that descriptions write in full, from 1E-4 up to below
// 1E+15; beyond them a plain decimal would be a run of zeros that nobody counts.
inline constexpr long kReadableFrom = -4;
inline constexpr long kReadableBelow = 15;

// A rounded decimal as the result fields' descriptions write it: in the pattern of FixedText
// without a full stop after a whole number for magnitudes from 1E-4 up to below 1E+15 ("-0.5",
// "4", "0.0001"), and as m×10ⁿ beyond them, the mantissa without trailing zeros ("2×10⁻¹⁶⁰",
// "-1.5×10²⁰"); 0 is "0".
std::string ReadableText(const Decimal& rounded);

// A value rounded once to 15 significant digits, a half away from zero, a blank before
// non-negative values, no 0 before the full stop: 0.5 -> " .5", -2 -> "-2", 1E+20 -> " 1E+20".
// Magnitudes of 1E+15 and more and below 1E-4 (after rounding) take the exponent form with at least
// two exponent digits: 0.0001 -> " .0001", 1E-5 -> " 1E-05".
std::string FormatGeneral(const ExactReal& value);

// The pattern of FormatGeneral for a decimal already rounded to 15 significant digits.
std::string GeneralText(const ShortRounded& rounded);

// A whole number in the 16-bit signed range: 0 -> "0".
std::string FormatInteger(int value);

}  // namespace tamrix
