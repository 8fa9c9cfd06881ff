// Reading coefficients, writing results as text, and the checks' tolerance test.

#include "numtext/number_text.h"

#include <gtest/gtest.h>
#include <mpfr.h>

#include <array>
#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <locale>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "numtext/tolerance.h"
#include "solvers/math/roots.h"
#include "tests/support/random.h"

// The C library keeps the search list it builds from LOCPATH when it loads a locale; LeakSanitizer,
// in the sanitizer builds, is told that this is not the program's leak.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:__argz_add_sep\n";
}

namespace tamrix {
namespace {

constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kTrueMin = std::numeric_limits<double>::denorm_min();

std::string Repeat(char c, std::size_t count) {
  return std::string(count, c);
}

// The exact value of a decimal as typed, or of a double.
ExactReal Typed(const char* text) {
  return ExactReal(ReadCoefficient(text).value().exact);
}
ExactReal Exactly(double value) {
  return ExactReal(ExactOf(value));
}

// --- ReadCoefficient --------------------------------------------------------------------------

struct ReadCase {
  const char* name;
  std::string text;
  double value;  // compared only when in range; a zero of either sign matches a zero
  bool in_range = true;
};

std::ostream& operator<<(std::ostream& out, const ReadCase& c) {
  return out << '"' << (c.text.size() > 60 ? c.text.substr(0, 60) + "..." : c.text) << '"';
}

class ReadCoefficientReads : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadCoefficientReads, TheNumberAtTheLeftEnd) {
  const ReadCase& c = GetParam();
  const std::optional<Coefficient> read = ReadCoefficient(c.text);
  EXPECT_EQ(read.has_value(), c.in_range);
  if (c.in_range && read) {
    EXPECT_EQ(read->value, c.value);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadCoefficientReads,
    ::testing::Values(
        // Plain decimals, signs and exponents.
        ReadCase{"Empty", "", 0}, ReadCase{"Question", "?", 0}, ReadCase{"Letters", "abc", 0},
        ReadCase{"LoneSign", "-", 0}, ReadCase{"LoneStop", ".", 0},
        ReadCase{"OnlyBlanks", " \t\n ", 0}, ReadCase{"SignedStop", "-.", 0},
        ReadCase{"TwoSigns", "+-2", 0}, ReadCase{"LeadingBlanks", "  -2.5", -2.5},
        ReadCase{"PlusPoint", "+.5", 0.5}, ReadCase{"TrailingPoint", "5.", 5},
        ReadCase{"Decimal", "2.25", 2.25}, ReadCase{"LeadingZeros", "007.50", 7.5},
        ReadCase{"ExponentPlus", "3E+6", 3000000}, ReadCase{"ExponentLower", "3e6", 3000000},
        ReadCase{"ExponentMinus", "3E-6", 0.000003}, ReadCase{"ExponentD", "1.5D2", 150},
        ReadCase{"ExponentLowerD", "1.5d-1", 0.15}, ReadCase{"NegativeZero", "-0", 0},
        // Blanks, tabs and line feeds are skipped anywhere; other characters end the number.
        ReadCase{"BlankInDigits", "12 34", 1234}, ReadCase{"BlankAfterSign", "- 4", -4},
        ReadCase{"BlanksEverywhere", "\t1 2 .\n5 E + 1", 125}, ReadCase{"LetterEnds", "12abc", 12},
        ReadCase{"SecondStopEnds", "1.2.3", 1.2}, ReadCase{"MinusEnds", "1-2", 1},
        ReadCase{"CommaEnds", "1,5", 1}, ReadCase{"CarriageReturnEnds", "1\r2", 1},
        ReadCase{"BareExponentLetter", "2E", 2}, ReadCase{"BareExponentSign", "2E+", 2},
        ReadCase{"ExponentSignThenLetter", "2E-x5", 2},
        // Ampersand forms are no numbers.
        ReadCase{"Hexadecimal", "&H10", 0}, ReadCase{"Octal", "&O17", 0},
        // What an input method types in place of ASCII.
        ReadCase{"FullWidthDigits", "１２３", 123},
        ReadCase{"FullWidthExponent", "３Ｅ＋６", 3000000},
        ReadCase{"FullWidthLowerD", "１．５ｄ－１", 0.15},
        ReadCase{"FullWidthLowerE", "２ｅ３", 2000},
        ReadCase{"FullWidthUpperD", "２．５Ｄ－２", 0.025},
        ReadCase{"IdeographicStop", "１。５", 1.5}, ReadCase{"MinusSign", "\u22122", -2},
        ReadCase{"FullWidthMinus", "－４", -4}, ReadCase{"IdeographicSpace", "\u30001\u30002", 12},
        ReadCase{"OtherCjkEnds", "１二", 1},
        // Bytes that are not UTF-8 end the number; an overlong form is not its ASCII character.
        ReadCase{"StrayByte", std::string("1\xFF") + "2", 1},
        ReadCase{"LoneContinuation", std::string("1\x80") + "2", 1},
        ReadCase{"TruncatedFullWidth", "1\xEF\xBC", 1},
        ReadCase{"LeadByteThenDigits", std::string("1\xEF") + "23", 1},
        ReadCase{"TwoByteLeadThenDigit", std::string("1\xC3") + "5", 1},
        ReadCase{"OverlongDigit", "\xC0\xB1", 0}, ReadCase{"OverlongDigitInside", "1\xC0\xB2", 1},
        ReadCase{"OverlongThreeBytes", "\xE0\x80\xB5", 0},
        ReadCase{"OverlongFullWidthDigit", "\xF0\x8F\xBC\x91", 0},
        ReadCase{"Surrogate", "\xED\xA0\x80", 0},
        // The range of a double.
        ReadCase{"TooLarge", "1E400", 0, false}, ReadCase{"TooLargeNegative", "-1E400", 0, false},
        ReadCase{"TooSmall", "1E-400", 0}, ReadCase{"TooSmallNegative", "-1E-400", 0},
        ReadCase{"LargestDouble", "1.7976931348623157E308", kMax},
        ReadCase{"RoundsDownToLargest", "1.7976931348623158E308", kMax},
        ReadCase{"RoundsUpBeyondLargest", "1.7976931348623159E308", 0, false},
        ReadCase{"JustBeyond", "1.8E308", 0, false},
        ReadCase{"AboveHalfTheLeastDenormal", "2.4703282292062328E-324", kTrueMin},
        ReadCase{"BelowHalfTheLeastDenormal", "2.4703282292062327E-324", 0},
        ReadCase{"LargestDenormal", "2.2250738585072011E-308", 2.2250738585072009E-308},
        ReadCase{"HugeExponent", "1E999999999999999999", 0, false},
        ReadCase{"HugeNegativeExponent", "1E-999999999999999999", 0},
        ReadCase{"ZeroWithHugeExponent", "0E999999", 0},
        ReadCase{"ZerosCancelExponent", "0." + Repeat('0', 10000) + "1E+10001", 1},
        ReadCase{"DigitsCancelExponent", "1" + Repeat('0', 10000) + "E-10000", 1},
        ReadCase{"TenThousandDigitsTooLarge", Repeat('9', 10000), 0, false},
        ReadCase{"TenThousandZerosTooSmall", "." + Repeat('0', 10000) + "1", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// What a field's reading leaves out, which its description names.
TEST(UnreadPart, IsWhatFollowsTheNumber) {
  for (const auto& [text, unread] : {
           std::pair<std::string, std::string>{"1/3", "/3"},
           {"1,5", ",5"},
           {"12abc", "abc"},
           {"abc", "abc"},
           {"-", "-"},
           {"&H10", "&H10"},
           {"3E", "E"},
           {"3E+", "E+"},
           {"3E+6x", "x"},
           {"３Ｅ＋６", ""},
           {"- 4 ", ""},
           {"1 2 3", ""},
           {"2。5　", ""},
           {"", ""},
           {"   ", ""},
           {"2 )", ")"},
       }) {
    EXPECT_EQ(UnreadPart(text), unread) << text;
  }
}

TEST(ReadCoefficientExactly, GivesTheDecimalTypedAsARational) {
  for (const auto& [text, exact] : {
           std::pair<std::string, std::string>{"0.1", "1/10"},
           {"-2.50", "-5/2"},
           {"１２．５Ｅ－３", "1/80"},
           {"12 34", "1234"},
           {".5e1", "5"},
           {"3E+6", "3000000"},
           {"-0.0", "0"},
           {"abc", "0"},
           {"0.000125", "1/8000"},
           {"7.5" + Repeat('0', 5000), "15/2"},
           {"1E-310", "1/1" + Repeat('0', 310)},
           // A decimal whose double is 0 counts as 0.
           {"1E-400", "0"},
           {"2.4703282292062327E-324", "0"},
       }) {
    SCOPED_TRACE(text);
    const std::optional<Coefficient> read = ReadCoefficient(text);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->exact, mpq_class(exact));
  }
}

// The exact decimal text of the point halfway between a non-negative double and the next one up
// (for the largest double, halfway to 2^1024, where the next one would be).
std::string Midpoint(double low, double high) {
  mpfr_t mid, step;
  mpfr_inits2(64, mid, step, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_d(mid, low, MPFR_RNDN);
  mpfr_set_d(step, std::isinf(high) ? std::ldexp(1.0, 971) : high - low, MPFR_RNDN);
  mpfr_div_2ui(step, step, 1, MPFR_RNDN);
  mpfr_add(mid, mid, step, MPFR_RNDN);  // exact: 54 bits at most
  mpfr_exp_t exponent = 0;
  char* digits = mpfr_get_str(nullptr, &exponent, 10, 800, mid, MPFR_RNDN);
  std::string text = std::string("0.") + digits;
  mpfr_free_str(digits);
  text.erase(text.find_last_not_of('0') + 1);
  text += "E" + std::to_string(exponent);
  const bool exact =
      mpfr_strtofr(step, text.c_str(), nullptr, 10, MPFR_RNDN) == 0 && mpfr_equal_p(step, mid);
  mpfr_clears(mid, step, static_cast<mpfr_ptr>(nullptr));
  if (!exact) throw std::logic_error("the midpoint text is not exact: " + text);
  return text;
}

// Texts at, just above and just below a halfway point, with 10,000-digit tails where a reader that
// kept only some of the digits would round the wrong way.
TEST(ReadCoefficientRounding, TextsAroundHalfwayPointsReadAsTheNearestDouble) {
  testing::Random random(20240611);
  std::vector<double> lows = {0.0, kTrueMin, 1E-315, 2.2250738585072009E-308,
                              0.1, 1.0,      3e6,    std::nextafter(kMax, 0.0),
                              kMax};
  while (lows.size() < 60) {
    const double d = std::bit_cast<double>(random.Bits() >> 1);  // positive, any exponent
    if (d < kMax) lows.push_back(d);
  }
  const std::string tail = Repeat('0', 10000) + "1";
  for (std::size_t i = 0; i < lows.size(); ++i) {
    const double low = lows[i];
    const double high = std::nextafter(low, std::numeric_limits<double>::infinity());
    const std::string mid = Midpoint(low, high);
    const std::size_t e = mid.find('E');
    std::string below = mid.substr(0, e);
    --below.back();  // the last digit of an exact midpoint text is not 0
    below += Repeat('9', 10000) + mid.substr(e);
    const std::string above = mid.substr(0, e) + tail + mid.substr(e);
    const bool low_is_even = (std::bit_cast<std::uint64_t>(low) & 1) == 0;
    const std::string sign = i % 2 == 0 ? "" : "-";
    const double s = i % 2 == 0 ? 1.0 : -1.0;
    SCOPED_TRACE(mid);
    for (const auto& [text, expected] :
         {std::pair{below, low}, {mid, low_is_even ? low : high}, {above, high}}) {
      const std::optional<Coefficient> read = ReadCoefficient(sign + text);
      EXPECT_EQ(read.has_value(), !std::isinf(expected));
      if (read) {
        EXPECT_EQ(read->value, s * expected);
        // The exact value, rounded to the nearest double, gives the same double.
        EXPECT_EQ(ExactReal(read->exact).NearestDouble(), read->value);
      }
    }
  }
}

// Makes a locale the global one (C and C++) for a scope; active() tells whether it could.
class GlobalLocale {
 public:
  explicit GlobalLocale(const char* name) {
    try {
      std::locale::global(std::locale(name));
      active_ = true;
    } catch (const std::runtime_error&) {
    }
  }
  ~GlobalLocale() { std::locale::global(before_); }
  GlobalLocale(const GlobalLocale&) = delete;
  GlobalLocale& operator=(const GlobalLocale&) = delete;
  bool active() const { return active_; }

 private:
  std::locale before_;
  bool active_ = false;
};

TEST(NumberTextLocale, ACommaLocaleChangesNothing) {
  // from_chars is locale-independent by definition, GMP writes bare digits and std::to_string of
  // an int writes no grouping. The test run makes de_DE.UTF-8 beforehand
  // (tests/unit/CMakeLists.txt) and sets LOCPATH to it.
  const GlobalLocale german("de_DE.UTF-8");
  ASSERT_TRUE(german.active()) << "no de_DE.UTF-8 locale; LOCPATH is \""
                               << (std::getenv("LOCPATH") != nullptr ? std::getenv("LOCPATH") : "")
                               << "\" (ctest makes the locale there)";
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  EXPECT_EQ(ReadCoefficient("2.5").value().value, 2.5);
  EXPECT_EQ(ReadCoefficient("2,5").value().value, 2.0);
  EXPECT_EQ(FormatFixed(Exactly(-1234.5), Places::Eighteen), "-1234.5");
  EXPECT_EQ(FormatGeneral(Exactly(1234.5)), " 1234.5");
  EXPECT_EQ(FormatGeneral(Exactly(1.5E+20)), " 1.5E+20");
  EXPECT_EQ(FormatInteger(-32768), "-32768");
}

// --- FormatFixed ------------------------------------------------------------------------------

struct FixedCase {
  const char* name;
  ExactReal value;
  Places places;
  std::string text;
};

std::ostream& operator<<(std::ostream& out, const FixedCase& c) {
  return out << c.name << " at " << static_cast<int>(c.places);
}

class FormatFixedWrites : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FormatFixedWrites, TheText) {
  EXPECT_EQ(FormatFixed(GetParam().value, GetParam().places), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatFixedWrites,
    ::testing::Values(
        FixedCase{"Whole", Typed("2"), Places::Sixteen, "2."},
        FixedCase{"NegativeHalf", Typed("-0.5"), Places::Eighteen, "-0.5"},
        FixedCase{"Third", ExactReal(mpq_class(1, 3)), Places::Eighteen, "0.333333333333333"},
        FixedCase{"TwoThirds", ExactReal(mpq_class(2, 3)), Places::Twelve, "0.666666666667"},
        FixedCase{"TenthPlusFifthAsDoubles", Exactly(0.1 + 0.2), Places::Sixteen, "0.3"},
        FixedCase{"CarryToWhole", Typed("0.9999999999999"), Places::Twelve, "1."},
        FixedCase{"CarryToWholeNegative", Typed("-0.9999999999999"), Places::Twelve, "-1."},
        FixedCase{"Million", Typed("3000000"), Places::Eighteen, "3000000."},
        FixedCase{"TenToTheTwentieth", Typed("1E+20"), Places::Eighteen, "100000000000000000000."},
        FixedCase{"Zero", Typed("0"), Places::Twelve, "0."},
        FixedCase{"NegativeZero", Exactly(-1.0 * 0.0), Places::Eighteen, "0."},
        FixedCase{"NegativeZeroAtThePlaces", Typed("-1E-20"), Places::Eighteen, "0."},
        FixedCase{"NegativeBelowHalfPlaceToZero", Typed("-2.5E-13"), Places::Twelve, "0."},
        FixedCase{"LeastDenormal", Exactly(kTrueMin), Places::Eighteen, "0."},
        FixedCase{"LeastDenormalNegative", Exactly(-kTrueMin), Places::Eighteen, "0."},
        // Rounding to 15 significant digits may carry into a new digit.
        FixedCase{"FifteenDigitCarry", Exactly(std::nextafter(10.0, 0.0)), Places::Eighteen, "10."},
        FixedCase{"FifteenDigitCarryAtTheTop", Typed("999999999999999.9"), Places::Sixteen,
                  "1000000000000000."},
        FixedCase{"SixteenDigitsCut", Typed("1234567890123456"), Places::Eighteen,
                  "1234567890123460."},
        FixedCase{"FifteenDigitCarryAtTwelvePlaces", Typed("999.9999999999996"), Places::Twelve,
                  "1000."},
        // A half rounds away from zero, at the 15th digit and at the last place alike, and it is
        // the exact value that is rounded, once: just below a half rounds down.
        FixedCase{"FifteenDigitHalf", Typed("1000000000000005"), Places::Twelve,
                  "1000000000000010."},
        FixedCase{"HalfAtTwelve", Typed("0.1234567890125"), Places::Twelve, "0.123456789013"},
        FixedCase{"JustBelowHalfAtTwelve", Exactly(0.1234567890125), Places::Twelve,
                  "0.123456789012"},
        FixedCase{"HalfAtTwelveToFirstPlace", Typed("-5E-13"), Places::Twelve, "-0.000000000001"},
        FixedCase{"HalfAtSixteen", Typed("1.23456789012345E-3"), Places::Sixteen,
                  "0.0012345678901235"},
        FixedCase{"HalfAtSixteenEvenDigit", Typed("2.5E-16"), Places::Sixteen,
                  "0.0000000000000003"},
        FixedCase{"HalfAtEighteen", Typed("1.23456789012345E-5"), Places::Eighteen,
                  "0.000012345678901235"},
        FixedCase{"HalfAtEighteenNegative", Typed("-2.5E-18"), Places::Eighteen,
                  "-0.000000000000000003"},
        FixedCase{"BelowHalfAtEighteen", Typed("4.9999999999E-19"), Places::Eighteen, "0."},
        // Rounded once, not to 15 digits first and then to the places.
        FixedCase{"OnceAtTheDigitsOfTheUnknown", Typed("-14.060518731988473"), Places::Twelve,
                  "-14.060518731988"},
        FixedCase{"OnceBelowAHalfPlace", Typed("4.9999999999999999E-13"), Places::Twelve, "0."},
        FixedCase{"LargestDouble", Exactly(kMax), Places::Twelve,
                  "179769313486232" + Repeat('0', 294) + "."}),
    [](const auto& info) { return std::string(info.param.name); });

// --- FormatGeneral ----------------------------------------------------------------------------

struct GeneralCase {
  const char* name;
  double value;
  const char* text;
};

std::ostream& operator<<(std::ostream& out, const GeneralCase& c) {
  return out << c.value;
}

class FormatGeneralWrites : public ::testing::TestWithParam<GeneralCase> {};

TEST_P(FormatGeneralWrites, TheText) {
  EXPECT_EQ(FormatGeneral(Exactly(GetParam().value)), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatGeneralWrites,
    ::testing::Values(
        GeneralCase{"Whole", 2, " 2"}, GeneralCase{"WholeNegative", -2, "-2"},
        GeneralCase{"Half", 0.5, " .5"}, GeneralCase{"HalfNegative", -0.5, "-.5"},
        GeneralCase{"TwoAndAHalf", 2.5, " 2.5"}, GeneralCase{"Third", 1.0 / 3, " .333333333333333"},
        GeneralCase{"HalfRootOfThree", std::sqrt(3.0) / 2, " .866025403784439"},
        GeneralCase{"TenToTheTwentieth", 1E+20, " 1E+20"},
        GeneralCase{"SixteenDigits", 1234567890123456, " 1.23456789012346E+15"},
        GeneralCase{"Zero", 0.0, " 0"}, GeneralCase{"NegativeZero", -1.0 * 0.0, " 0"},
        // Large magnitudes: plain up to fifteen integer digits, also after rounding.
        GeneralCase{"FifteenDigits", 999999999999999, " 999999999999999"},
        GeneralCase{"RoundsIntoExponentForm", 999999999999999.9, " 1E+15"},
        GeneralCase{"LargestDouble", -kMax, "-1.79769313486232E+308"},
        // Small magnitudes: plain down to 1E-4, exponent form below, by the rounded magnitude.
        GeneralCase{"TenThousandth", 1E-4, " .0001"},
        GeneralCase{"RoundsUpToTenThousandth", std::nextafter(1E-4, 0.0), " .0001"},
        GeneralCase{"PlainWithDigits", -0.00012345, "-.00012345"},
        GeneralCase{"JustBelowTenThousandth", 9.99999999999999E-5, " 9.99999999999999E-05"},
        GeneralCase{"TwoExponentDigits", 1E-5, " 1E-05"},
        GeneralCase{"NegativeSmall", -1.5E-7, "-1.5E-07"},
        GeneralCase{"ThreeExponentDigits", 1E-300, " 1E-300"},
        GeneralCase{"LeastDenormal", kTrueMin, " 4.94065645841247E-324"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The tolerance test -----------------------------------------------------------------------

TEST(PassesCheck, ComparesTheResidualWithTheToleranceScaledByTheTerms) {
  const double above = std::nextafter(CheckTolerance, 1.0);
  struct Row {
    const char* name;
    double residual;
    std::array<double, 3> terms;  // zeros add nothing to the terms' sum
    bool passes;
  };
  for (const Row& row : {
           Row{"ExactZero", 0.0, {1e300, -1e300}, true},
           Row{"EqualToTheTolerance", CheckTolerance, {0.5, 0.5}, true},
           Row{"JustAboveTheTolerance", above, {0.5, 0.5}, false},
           Row{"NegativeResidual", -above, {0.5}, false},
           // The bound shrinks with small terms as it grows with large ones.
           Row{"SmallTermsWrongRoot", 0.9e-7, {1e-3, 2e-3}, false},
           Row{"TinyEquationRoundingResidual", 2e-186, {1e-170, -2e-170, 1e-170}, true},
           Row{"TinyEquationWrongRoot", 1e-171, {1e-170, -2e-170, 1e-170}, false},
           Row{"ZeroResidualOfZeroTerms", 0.0, {}, true},
           Row{"NoTerms", above, {}, false},
           Row{"ScaledEqual", CheckTolerance * 12.0, {-4.0, 8.0}, true},
           Row{"ScaledJustAbove", std::nextafter(CheckTolerance * 12.0, 1.0), {-4.0, 8.0}, false},
           Row{"LargeEquationRoundingResidual", 240.0, {4e18, -6e18, 2e18}, true},
           Row{"LargeEquationWrongRoot", 2e12, {4e18, -6e18, 2e18}, false},
           Row{"NotANumber", std::nan(""), {1.0}, false},
       }) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(PassesCheck(row.residual, {row.terms[0], row.terms[1], row.terms[2]}), row.passes);
  }
}

// The exact test: no term is rounded, so terms far beyond the doubles' range in either direction
// decide it as their ratios do, and the tolerance is the double CheckTolerance exactly.
TEST(PassesCheckExactly, ComparesTheExactResidualWithTheExactlyScaledTolerance) {
  const mpq_class tolerance = ExactOf(CheckTolerance);
  const mpq_class tiny("1/1" + std::string(400, '0'));
  struct Row {
    const char* name;
    std::vector<mpq_class> terms;
    bool passes;
  };
  for (const Row& row : {
           Row{"ZeroResidual", {1, -1}, true},
           // r = 2t, |t1| + |t2| + |t3| = 2 + 2t: the bound t·(2 + 2t) lies just above r.
           Row{"JustWithin", {1, -1, 2 * tolerance}, true},
           Row{"JustBeyond", {1, -1, mpq_class(21, 10) * tolerance}, false},
           Row{"TinyTermsAsTheirRatios", {tiny, -tiny, 2 * tolerance * tiny}, true},
           Row{"TinyWrongRoot", {tiny, -2 * tiny}, false},
           Row{"ZeroTerms", {0, 0}, true},
       }) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(PassesCheck(row.terms), row.passes);
  }
}

TEST(RootPassesCheck, SubstitutesRationalAndAlgebraicRootsExactly) {
  const ExactReal root2 = SquareRootOver(2, 1);
  const auto q = [](const std::string& text) { return mpq_class(text); };
  struct Row {
    const char* name;
    ExactReal root;
    std::vector<mpq_class> equation;  // constant term first
    bool passes;
  };
  for (const Row& row : {
           // 1E200X² − 3E40X + 2E-120 = 0: X² of either root is below the least double.
           Row{"TinyRootOfHugeCoefficients",
               ExactReal(q("2/1" + std::string(160, '0'))),
               {q("2/1" + std::string(120, '0')), q("-3" + std::string(40, '0')),
                q("1" + std::string(200, '0'))},
               true},
           Row{"WrongRootOfHugeCoefficients",
               ExactReal(q("3/1" + std::string(160, '0'))),
               {q("2/1" + std::string(120, '0')), q("-3" + std::string(40, '0')),
                q("1" + std::string(200, '0'))},
               false},
           // X³ − 1E206X = 0 at 1E103: X³ is beyond the largest double.
           Row{"HugeRootOfACubic",
               ExactReal(q("1" + std::string(103, '0'))),
               {0, q("-1" + std::string(206, '0')), 0, 1},
               true},
           Row{"SurdInItsOwnEquation", root2, {-2, 0, 1}, true},
           Row{"SurdInAMultiple", root2, {-4, 0, 2}, true},
           Row{"SurdInAnEquationItDivides", root2, {-4, 0, 0, 0, 1}, true},
           Row{"NegatedSurd", -root2, {-2, 0, 1}, true},
           // √2 − 1.41421356 ≈ 3.7E-9, within 1E-7 of 2.83; √2 − 1.414 is not.
           Row{"SurdNearAnotherEquation", root2, {q("-141421356/100000000"), 1}, true},
           Row{"SurdFarFromAnotherEquation", root2, {q("-1414/1000"), 1}, false},
           Row{"NegatedSurdOfTheOtherSign", -root2, {q("-141421356/100000000"), 1}, false},
       }) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(RootPassesCheck(row.root, row.equation), row.passes);
  }
}

// The roots a panel computes always pass its check, so the doubtful verdict is reached only with a
// root that is wrong: substituted as the handlers substitute theirs, it must fail the tolerance
// test and give the message, where the right root gives "计算正确".
TEST(CheckMessage, AWrongRootIsDoubtedAndTheRightOneIsNot) {
  const auto linear = [](double x) {  // 2X - 4 = 0
    const double ax = 2.0 * x;
    return CheckMessage(PassesCheck(ax - 4.0, {ax, -4.0}));
  };
  const auto quadratic = [](double x) {  // X² - 3X + 2 = 0
    const double ax2 = std::pow(x, 2.0), bx = -3.0 * x;
    return CheckMessage(PassesCheck(std::fabs((ax2 + bx) + 2.0), {ax2, bx, 2.0}));
  };
  const auto cubic = [](double x) {  // X³ - 15X - 4 = 0
    const double x3 = std::pow(x, 3), px = -15.0 * x;
    return CheckMessage(PassesCheck((x3 + px) - 4.0, {x3, px, -4.0}));
  };
  EXPECT_EQ(linear(2.0), "计算正确");
  EXPECT_EQ(linear(2.5), "计算可能有误，请刷新后再试。");
  EXPECT_EQ(linear(2.0000001), "计算正确");  // within 1E-7 of the size of its terms
  EXPECT_EQ(linear(2.000001), "计算可能有误，请刷新后再试。");
  EXPECT_EQ(quadratic(1.0), "计算正确");
  EXPECT_EQ(quadratic(2.0001), "计算可能有误，请刷新后再试。");
  EXPECT_EQ(cubic(4.0), "计算正确");
  EXPECT_EQ(cubic(4.001), "计算可能有误，请刷新后再试。");
}

}  // namespace
}  // namespace tamrix
