// The linear panel: Command1 solves aX + b = 0 into Text3, Command6 checks it.

#include <gtest/gtest.h>

#include "panel_harness.h"
#include "recording_presenter.h"
#include "reference.h"

namespace tamrix::testing {
namespace {

struct LinearCase {
  const char* name;
  const char* a;
  const char* b;
  const char* shown;  // Text3 after the solve
  const char* check;  // the check's message
};

class LinearPanel : public ::testing::TestWithParam<LinearCase> {};

TEST_P(LinearPanel, SolveWritesTheRootAndTheCheckConfirmsIt) {
  const LinearCase& c = GetParam();
  ExpectSolveAndCheck(PanelOf(Button::Command1), {c.a, c.b}, {c.shown}, {}, Plain(c.check));
}

constexpr const char* kCorrect = "计算正确";

INSTANTIATE_TEST_SUITE_P(
    Cases, LinearPanel,
    ::testing::Values(
        LinearCase{"Whole", "2", "-4", "2.", kCorrect},
        LinearCase{"Third", "3", "1", "-0.333333333333333", kCorrect},
        // 49 * X + 1 is one rounding error from zero: as exact as a double allows.
        LinearCase{"RoundingSizedResidual", "49", "1", "-0.0204081632653061", kCorrect},
        LinearCase{"DecimalCoefficients", "0.1", "0.3", "-3.", kCorrect},
        LinearCase{"NegativeZeroRoot", "3", "", "0.", kCorrect},
        LinearCase{"HugeRoot", "3E-6", "3E+6", "-1000000000000.", kCorrect},
        LinearCase{"TinyRoot", "3E+6", "-3E-6", "0.000000000001", kCorrect},
        LinearCase{"FullWidthInput", "２", "－４", "2.", kCorrect},
        // 961/104 = 9.240384615384615...: the typed decimals, not their doubles.
        LinearCase{"DecimalsTakenExactly", "-10.4", "96.1", "9.24038461538462", kCorrect},
        // 12 and 1E-200 times it: the check's bound scales down with the terms.
        LinearCase{"TinyEquation", "3E-200", "-3.6E-199", "12.", kCorrect}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LinearPanelRefusals, ZeroCoefficientIsRefusedBySolveAndCheck) {
  FormFixture f;
  f.Type(Field::Text3, "5.");
  EXPECT_EQ(f.Press(Button::Command1), std::vector{Plain("一次项系数不能为0！")});
  EXPECT_EQ(f.form.Text(Field::Text3), "5.");
  EXPECT_TRUE(f.form.Enabled(Button::Command6));
  EXPECT_EQ(f.Press(Button::Command6), std::vector{Plain("一次项系数不能为0！")});
  EXPECT_FALSE(f.form.Enabled(Button::Command6));
}

// 1E-600 is right to 18 places as "0.", but no double holds it for the check to substitute.
// The check substitutes the exact root, which no double holds.
TEST(LinearPanelCheck, ARootBelowTheDoublesIsCheckedExactly) {
  FormFixture f;
  f.Type(Field::Text1, "1E300");
  f.Type(Field::Text2, "-1E-300");
  EXPECT_TRUE(f.Press(Button::Command1).empty());
  EXPECT_EQ(f.form.Text(Field::Text3), "0.");
  EXPECT_EQ(f.Press(Button::Command6), std::vector{Plain(kCorrect)});
}

// ---- Every text against an independent reference: −b/a in 1024-bit arithmetic, rounded once ----

void ExpectTheExactText(FormFixture& f, const mpq_class& a, const mpq_class& b) {
  const TypedDecimal ta = Typed(a), tb = Typed(b);
  SCOPED_TRACE(ta.text + " " + tb.text);
  f.Type(Field::Text1, ta.text);
  f.Type(Field::Text2, tb.text);
  EXPECT_TRUE(f.Press(Button::Command1).empty());
  EXPECT_EQ(f.form.Text(Field::Text3), FixedText((Big() - BigOf(b)) / BigOf(a), 18));
  EXPECT_EQ(f.Press(Button::Command6), std::vector{Plain(kCorrect)});
}

constexpr int kCasesPerKind = 2000;

TEST(LinearPanelProperty, OrdinaryDecimalsShowTheExactRootRoundedOnce) {
  RandomDecimals random(31);
  FormFixture f;
  for (int i = 0; i < kCasesPerKind; ++i) {
    ExpectTheExactText(f, random.Short(4, 3, true), random.Short(4, 3));
  }
}

// Roots with 16 significant digits, the last a 5, at magnitudes from 1 to 1E-20: exact halves at
// the 15th digit or at the last place, and the same moved by a hundred-thousandth of the last
// place either way.
TEST(LinearPanelProperty, RootsOnAHalfShowTheExactRootRoundedOnce) {
  RandomDecimals random(32);
  FormFixture f;
  for (int i = 0; i < kCasesPerKind; ++i) {
    mpz_class digits = 1 + random.Below(9);
    for (int k = 0; k < 14; ++k) digits = digits * 10 + random.Below(10);
    digits = digits * 10 + 5;
    mpz_class scale;
    const unsigned long places = 15 + random.Below(21);
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, places);
    mpq_class root(digits, scale);
    root.canonicalize();
    if (i % 3 != 0) {
      mpz_ui_pow_ui(scale.get_mpz_t(), 10, places + 5);
      const mpq_class nudge(mpz_class(1), scale);
      root += i % 3 == 1 ? nudge : mpq_class(-nudge);
    }
    if (random.Coin()) root = -root;
    const mpq_class a = random.Short(3, 2, true);
    ExpectTheExactText(f, a, -a * root);
  }
}

// Coefficients of up to 17 digits times powers of ten from 1E-100 to 1E+100: the check passes
// with the nearest double of the root.
TEST(LinearPanelProperty, TheCheckPassesWithTheNearestDoubles) {
  RandomDecimals random(33);
  FormFixture f;
  const auto scaled = [&random](mpq_class value) {
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, random.Below(101));
    return random.Coin() ? mpq_class(value * scale) : mpq_class(value / scale);
  };
  for (int i = 0; i < kCasesPerKind; ++i) {
    const TypedDecimal a = Typed(scaled(random.Short(17, 16, true)));
    const TypedDecimal b = Typed(scaled(random.Short(17, 16)));
    f.Type(Field::Text1, a.text);
    f.Type(Field::Text2, b.text);
    f.Press(Button::Command1);
    EXPECT_EQ(f.Press(Button::Command6), std::vector{Plain(kCorrect)}) << a.text << " " << b.text;
  }
}

}  // namespace
}  // namespace tamrix::testing
