// The panels' fast path against the exact path: random equations typed with short decimals, every
// rounding the fast path accepts compared with the exact one (the text of the field and the double
// the check substitutes), and the cases that must be left to the exact path: exact ties, double
// roots, singular systems.

#include "solvers/math/filter.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "numtext/number_text.h"
#include "recording_presenter.h"
#include "solvers/cubic.h"
#include "solvers/linear.h"
#include "solvers/linear_system.h"
#include "solvers/press/press_path.h"
#include "solvers/quadratic.h"
#include "tests/support/random.h"

#ifndef TAMRIX_FILTER_CASES
#define TAMRIX_FILTER_CASES 1000000
#endif

namespace tamrix::testing {
namespace {

constexpr int kCases = TAMRIX_FILTER_CASES;

// A decimal as a student types it: one to seven digits (now and then up to eighteen), a point
// somewhere or an exponent, either sign; now and then an empty field.
std::string RandomDecimal(Random& random) {
  if (random.Below(24) == 0) return "";
  const int length = random.Below(16) == 0 ? 8 + static_cast<int>(random.Below(11))
                                           : 1 + static_cast<int>(random.Below(7));
  std::string digits;
  for (int i = 0; i < length; ++i) digits.push_back(static_cast<char>('0' + random.Below(10)));
  std::string text = random.Coin() ? "-" : "";
  if (random.Below(4) == 0) {
    text += digits + "E" + std::to_string(static_cast<int>(random.Below(21)) - 12);
  } else {
    const auto point = random.Below(digits.size() + 1);
    text += digits.substr(0, point) + "." + digits.substr(point);
  }
  return text;
}

struct Read {
  ShortDecimal fast;
  Coefficient exact;
};

// Both readings of a text, which must agree on the double.
Read ReadBoth(const std::string& text) {
  const auto fast = ReadShortDecimal(text);
  const Coefficient exact = ReadCoefficient(text).value_or(Coefficient{});
  EXPECT_TRUE(fast.has_value()) << text;
  EXPECT_EQ(std::bit_cast<std::uint64_t>(fast->value), std::bit_cast<std::uint64_t>(exact.value))
      << text;
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(fast->exponent)));
  mpq_class value =
      fast->exponent >= 0 ? mpq_class(fast->mantissa * power) : mpq_class(fast->mantissa, power);
  value.canonicalize();
  EXPECT_EQ(value, exact.exact) << text;
  return {*fast, exact};
}

void ExpectAgrees(const ShortRounded& text, const ExactReal& exact, Places places,
                  const std::string& equation) {
  EXPECT_EQ(FixedText(text), FormatFixed(exact, places)) << equation;
}

// How many of the typical equations the fast path decided, which it must for most.
void ExpectMostlyDecided(int decided, int total) {
  EXPECT_GT(decided, total * 9 / 10) << decided << " of " << total;
}

std::string Equation(const std::vector<std::string>& texts) {
  std::string joined;
  for (const auto& t : texts) joined += "[" + t + "] ";
  return joined;
}

TEST(FilterProperty, LinearAgreesWithTheExactPath) {
  Random random(1);
  int decided = 0;
  for (int i = 0; i < kCases; ++i) {
    const std::string ta = RandomDecimal(random), tb = RandomDecimal(random);
    const Read a = ReadBoth(ta), b = ReadBoth(tb);
    const auto text = FilterLinear(a.fast, b.fast, Places::Eighteen);
    if (!text) continue;
    ++decided;
    ExpectAgrees(*text, SolveLinear(a.exact.exact, b.exact.exact), Places::Eighteen,
                 Equation({ta, tb}));
  }
  ExpectMostlyDecided(decided, kCases);
}

TEST(FilterProperty, QuadraticAgreesWithTheExactPath) {
  Random random(2);
  int decided = 0;
  int complex_decided = 0;
  for (int i = 0; i < kCases; ++i) {
    const std::string ta = RandomDecimal(random), tb = RandomDecimal(random),
                      tc = RandomDecimal(random);
    const Read a = ReadBoth(ta), b = ReadBoth(tb), c = ReadBoth(tc);
    const auto text = FilterQuadratic(a.fast, b.fast, c.fast, Places::Sixteen);
    if (!text) continue;
    ++decided;
    const std::string equation = Equation({ta, tb, tc});
    const QuadraticRoots roots = SolveQuadratic(a.exact.exact, b.exact.exact, c.exact.exact);
    ASSERT_EQ(text->complex, std::holds_alternative<ComplexRoots>(roots)) << equation;
    if (const auto* pair = std::get_if<ComplexRoots>(&roots)) {
      ++complex_decided;
      EXPECT_EQ(GeneralText(text->first), FormatGeneral(pair->re)) << equation;
      EXPECT_EQ(GeneralText(text->second), FormatGeneral(pair->im)) << equation;
      continue;
    }
    const auto& real = std::get<RealRoots>(roots);
    ExpectAgrees(text->first, real.x1, Places::Sixteen, equation);
    ExpectAgrees(text->second, real.x2, Places::Sixteen, equation);
  }
  // Zero leading and constant coefficients, 1 in 12 of the fields, are left to the exact path.
  EXPECT_GT(decided, kCases * 8 / 10);
  EXPECT_GT(complex_decided, kCases / 5);
}

TEST(FilterProperty, CubicAgreesWithTheExactPath) {
  Random random(3);
  int decided = 0;
  int three_decided = 0;
  for (int i = 0; i < kCases; ++i) {
    const std::string tp = RandomDecimal(random), tq = RandomDecimal(random);
    const Read p = ReadBoth(tp), q = ReadBoth(tq);
    const auto text = FilterCubic(p.fast, q.fast, Places::Eighteen);
    if (!text) continue;
    ++decided;
    const CubicRoots roots = SolveIncompleteCubic(p.exact.exact, q.exact.exact);
    if (roots.discriminant_sign < 0) ++three_decided;
    ExpectAgrees(*text, roots.shown, Places::Eighteen, Equation({tp, tq}));
  }
  // A zero q, 1 in 24 of the fields, and 27q² + 4p³ beyond 128 bits are left to the exact path.
  EXPECT_GT(decided, kCases * 8 / 10);
  EXPECT_GT(three_decided, kCases / 10);
}

// Rows a b c d; two unknowns (every c and row 3 empty) for every other system.
TEST(FilterProperty, LinearSystemAgreesWithTheExactPath) {
  Random random(4);
  int decided = 0;
  int three_decided = 0;
  for (int i = 0; i < kCases; ++i) {
    const bool two = i % 2 == 0;
    std::array<std::string, 12> texts;
    std::array<ShortDecimal, 12> fast;
    std::array<Coefficient, 12> exact;
    for (std::size_t j = 0; j < 12; ++j) {
      if (!two || (j < 8 && j % 4 != 2)) texts[j] = RandomDecimal(random);
      const Read read = ReadBoth(texts[j]);
      fast[j] = read.fast;
      exact[j] = read.exact;
    }
    const auto text = FilterLinearSystem(fast, Places::Twelve);
    if (!text) continue;
    ++decided;
    std::string equation;
    for (const auto& t : texts) equation += "[" + t + "] ";
    const auto& [a1, b1, c1, d1, a2, b2, c2, d2, a3, b3, c3, d3] = exact;
    const auto solved = SolveLinearSystem({a1, b1, c1, d1, a2, b2, c2, d2, a3, b3, c3, d3});
    const auto* outcome = std::get_if<SystemSolution>(&solved);
    ASSERT_NE(outcome, nullptr) << equation;
    const int count = outcome->z ? 3 : 2;
    ASSERT_EQ(text->unknowns, count) << equation;
    if (count == 3) ++three_decided;
    const std::array<const SystemUnknown*, 3> unknowns = {&outcome->x, &outcome->y,
                                                          outcome->z ? &*outcome->z : nullptr};
    for (int k = 0; k < count; ++k) {
      const SystemUnknown& u = *unknowns[static_cast<std::size_t>(k)];
      const std::size_t index = static_cast<std::size_t>(k);
      EXPECT_EQ(FixedText(text->values[index]), FormatFixed(u.exact, Places::Twelve)) << equation;
    }
  }
  // Twelve fields of up to eighteen digits and exponents far apart overflow 128 bits more often.
  EXPECT_GT(decided, kCases / 2);
  EXPECT_GT(three_decided, kCases / 8);
}

ShortDecimal Short(const std::string& text) {
  return *ReadShortDecimal(text);
}

// Equations whose rounding lies exactly on a boundary, or whose roots or unknowns are not simple:
// the fast path must leave them to the exact path.
struct Undecided {
  const char* name;
  std::vector<std::string> fields;
};

class FilterFallsBack : public ::testing::TestWithParam<Undecided> {};

// Whether the fast path decides the texts, at the panel's places.
std::optional<bool> Decides(const std::vector<std::string>& f) {
  switch (f.size()) {
    case 2:
      return FilterLinear(Short(f[0]), Short(f[1]), Places::Eighteen).has_value();
    case 3:
      return FilterQuadratic(Short(f[0]), Short(f[1]), Short(f[2]), Places::Sixteen).has_value();
    case 12: {
      std::array<ShortDecimal, 12> rows;
      for (std::size_t i = 0; i < 12; ++i) rows[i] = Short(f[i]);
      return FilterLinearSystem(rows, Places::Twelve).has_value();
    }
    default:
      return std::nullopt;
  }
}

TEST_P(FilterFallsBack, ToTheExactPath) {
  const std::optional<bool> decided = Decides(GetParam().fields);
  ASSERT_TRUE(decided.has_value());
  EXPECT_FALSE(*decided);
}

INSTANTIATE_TEST_SUITE_P(
    Boundaries, FilterFallsBack,
    ::testing::Values(
        // X = 5E-19, half of the eighteenth place.
        Undecided{"LinearHalfOfTheLastPlace", {"2", "-1E-18"}},
        // X = 1.000000000000005, half of the fifteenth digit.
        Undecided{"LinearHalfOfTheFifteenthDigit", {"1", "-1.000000000000005"}},
        // X2 = 5E-17, half of the sixteenth place.
        Undecided{"QuadraticHalfOfTheLastPlace", {"1", "-1.00000000000000005", "5E-17"}},
        Undecided{"QuadraticDoubleRoot", {"1", "2", "1"}},
        Undecided{"QuadraticDoubleRootOfDecimals", {"0.25", "-0.3", "0.09"}},
        // X = 5E-13, half of the twelfth place.
        Undecided{"SystemHalfOfTheLastPlace",
                  {"1", "0", "", "-5E-13", "0", "1", "", "-1", "", "", "", ""}},
        Undecided{"SystemParallelLines", {"1", "1", "", "-1", "2", "2", "", "-5", "", "", "", ""}},
        Undecided{"SystemDependentRows",
                  {"1", "1", "1", "-3", "2", "2", "2", "-6", "1", "-1", "1", "-1"}}),
    [](const ::testing::TestParamInfo<Undecided>& info) { return info.param.name; });

// Cardano's discriminant zero: a double root beside a simple one, and the triple root 0.
TEST(FilterFallsBack, CubicWithAMultipleRoot) {
  for (const auto& [p, q] :
       {std::pair{"-3", "2"}, std::pair{"-0.75", "-0.25"}, std::pair{"", ""}}) {
    EXPECT_FALSE(FilterCubic(Short(p), Short(q), Places::Eighteen)) << p << " " << q;
  }
}

// What the fast path decides, it writes as the exact path does.
TEST(FilterTexts, AsTheFieldsShowThem) {
  EXPECT_EQ(FixedText(*FilterLinear(Short("3"), Short("1"), Places::Eighteen)),
            "-0.333333333333333");
  EXPECT_EQ(FixedText(*FilterLinear(Short("3E+6"), Short("-3E-6"), Places::Eighteen)),
            "0.000000000001");
  EXPECT_EQ(FixedText(*FilterLinear(Short("3"), Short(""), Places::Eighteen)), "0.");
  const auto complex = FilterQuadratic(Short("1"), Short("1"), Short("1"), Places::Sixteen);
  ASSERT_TRUE(complex && complex->complex);
  EXPECT_EQ(GeneralText(complex->first), "-.5");
  EXPECT_EQ(GeneralText(complex->second), " .866025403784439");
  const auto real = FilterQuadratic(Short("-1"), Short("3"), Short("-2"), Places::Sixteen);
  ASSERT_TRUE(real && !real->complex);
  EXPECT_EQ(FixedText(real->first), "1.");
  EXPECT_EQ(FixedText(real->second), "2.");
}

// Quotients whose rounding reaches the next power of ten, lies at a power of ten or stops at the
// last place: where the fast path decides, it writes what the exact path writes.
TEST(FilterTexts, QuotientsAtTheEdgesOfTheirDigits) {
  for (const auto& [a, b] :
       {std::pair{"3", "-2.9999999999999999"}, std::pair{"1", "-9.9999999999999996"},
        std::pair{"7", "-69.99999999999999"}, std::pair{"3", "-30.000000000000001"},
        std::pair{"1", "-0.0000000000000000005"}, std::pair{"3", "-1E-18"},
        std::pair{"-9", "0.0000000000000000089"}, std::pair{"1", "-999999999999999.5"},
        std::pair{"2", "-1999999999999999"}, std::pair{"3", "-1E+18"}}) {
    const auto fast = FilterLinear(Short(a), Short(b), Places::Eighteen);
    if (!fast) continue;
    const auto exact = LinearComputation::Solve({*ReadCoefficient(a), *ReadCoefficient(b)});
    ASSERT_TRUE(std::holds_alternative<LinearRoot>(exact)) << a << " " << b;
    EXPECT_EQ(FixedText(*fast), FormatFixed(std::get<LinearRoot>(exact).x, Places::Eighteen))
        << a << " " << b;
  }
}

// Signs, points and zeros alone or in runs, read in one pass or by the general reader: the same
// decimal and double as ReadCoefficient reads.
TEST(FilterReading, ShortTextsAsReadCoefficientReadsThem) {
  for (const char* text :
       {"-0", "+.5", ".", "-", "-.", "0.000", "-0.000", "1.", "0001.50", "12345678901234567.8",
        "-000000000000000000001", "9.99999999999999999", "1e3", "１.5", " 2.5", "2.5 "}) {
    SCOPED_TRACE(text);
    ReadBoth(text);
  }
}

// Texts that are not short take the exact path from the start.
TEST(FilterReading, LongDecimalsAreNotShort) {
  EXPECT_FALSE(ReadShortDecimal("1234567890123456789"));
  EXPECT_FALSE(ReadShortDecimal("1E-400"));
  EXPECT_FALSE(ReadShortDecimal("1E+70"));
  EXPECT_EQ(ReadShortDecimal("  -12.75")->mantissa, -1275);
  EXPECT_EQ(ReadShortDecimal("  -12.75")->exponent, -2);
  EXPECT_EQ(ReadShortDecimal("１２．５")->mantissa, 125);
}

// Through the handlers: the same fields pressed with the fast path and with the exact path alone
// show the same texts, descriptions, messages and buttons.
struct PanelPresses {
  const char* name;
  std::vector<Field> fields;
  Button solve;
  Button check;
};

class FastPathPresses : public ::testing::TestWithParam<PanelPresses> {};

struct Seen {
  std::vector<std::string> texts;
  std::vector<std::string> descriptions;
  std::vector<Message> messages;
  std::vector<bool> enabled;
  bool operator==(const Seen&) const = default;
};

Seen PressBoth(const PanelPresses& panel, const std::vector<std::string>& typed, PressPath path) {
  FormFixture fixture;
  ConnectPanelHandlers(fixture.form, path);
  for (std::size_t i = 0; i < typed.size(); ++i) fixture.Type(panel.fields[i], typed[i]);
  Seen seen;
  for (const Button button : {panel.solve, panel.check}) {
    for (const Message& m : fixture.Press(button)) seen.messages.push_back(m);
  }
  for (Field field : kCoefficientFields) seen.texts.push_back(fixture.form.Text(field));
  for (Field field : kResultFields) {
    seen.texts.push_back(fixture.form.Text(field));
    seen.descriptions.push_back(fixture.form.Description(field));
  }
  for (Button button : {panel.solve, panel.check})
    seen.enabled.push_back(fixture.form.Enabled(button));
  return seen;
}

// The comparison below means something only if the two paths are different handlers.
TEST(PressPaths, EachHasHandlersOfItsOwn) {
  FrmMain fast, exact;
  ConnectPanelHandlers(fast, PressPath::FastFirst);
  ConnectPanelHandlers(exact, PressPath::ExactOnly);
  for (const PanelControls& panel : kPanels) {
    for (const Button button : {panel.solve, panel.check}) {
      EXPECT_NE(fast.Handler(button), nullptr);
      EXPECT_NE(exact.Handler(button), nullptr);
      EXPECT_NE(fast.Handler(button), exact.Handler(button));
    }
  }
}

TEST_P(FastPathPresses, ShowWhatTheExactPathShows) {
  const PanelPresses& panel = GetParam();
  Random random(5);
  for (int i = 0; i < kCases / 50; ++i) {
    std::vector<std::string> typed;
    for (std::size_t j = 0; j < panel.fields.size(); ++j) typed.push_back(RandomDecimal(random));
    const Seen fast = PressBoth(panel, typed, PressPath::FastFirst);
    const Seen exact = PressBoth(panel, typed, PressPath::ExactOnly);
    ASSERT_EQ(fast.texts, exact.texts) << Equation({typed.begin(), typed.end()});
    ASSERT_EQ(fast.descriptions, exact.descriptions);
    ASSERT_EQ(fast.messages, exact.messages);
    ASSERT_EQ(fast.enabled, exact.enabled);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Panels, FastPathPresses,
    ::testing::Values(
        PanelPresses{"Linear", {Field::Text1, Field::Text2}, Button::Command1, Button::Command6},
        PanelPresses{"Quadratic",
                     {Field::Text4, Field::Text5, Field::Text6},
                     Button::Command2,
                     Button::Command7},
        PanelPresses{"Cubic", {Field::Text10, Field::Text11}, Button::Command3, Button::Command8},
        PanelPresses{"TwoUnknowns",
                     {Field::Text13, Field::Text14, Field::Text9, Field::Text16, Field::Text17,
                      Field::Text25},
                     Button::Command4,
                     Button::Command5},
        PanelPresses{"ThreeUnknowns",
                     {Field::Text13, Field::Text14, Field::Text15, Field::Text9, Field::Text16,
                      Field::Text17, Field::Text18, Field::Text25, Field::Text19, Field::Text20,
                      Field::Text21, Field::Text26},
                     Button::Command4,
                     Button::Command5}),
    [](const ::testing::TestParamInfo<PanelPresses>& info) { return info.param.name; });

}  // namespace
}  // namespace tamrix::testing
