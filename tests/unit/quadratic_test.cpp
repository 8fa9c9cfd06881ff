// The quadratic panel: SolveQuadratic, Command2 (solve into Text7 and Text8) and Command7 (check).

#include "solvers/quadratic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "numtext/number_text.h"
#include "panel_harness.h"
#include "recording_presenter.h"
#include "reference.h"

namespace tamrix::testing {
namespace {

constexpr const char* kCorrect = "计算正确";
constexpr const char* kZeroCoefficient = "一元二次方程二次项系数不能为0！";
constexpr const char* kComplexRoots = "请注意：方程有两个共轭虚数根。";
constexpr const char* kNoRealRoots = "方程无实数解！";
constexpr const char* kOutOfRange = "数值超出范围，请检查输入！";

// The text of an exact root at the quadratic panel's places.
std::string Shown(const ExactReal& x) {
  return FormatFixed(x, Places::Sixteen);
}

// ---------------------------------------------------------------------------------------------
// SolveQuadratic on its own: which root is which, and which roots are rational.

TEST(SolveQuadratic, RealRootsFollowTheSignOfTheSquareRoot) {
  struct Case {
    int a, b, c;
    const char* x1;
    const char* x2;
  };
  for (const Case& k : {
           Case{1, -3, 2, "2.", "1."},
           Case{-1, 3, -2, "1.", "2."},  // a < 0: X1 (with +√d) is the smaller root
           Case{1, 3, 2, "-1.", "-2."},
           Case{-1, -3, -2, "-2.", "-1."},
           Case{1, 0, -4, "2.", "-2."},
           Case{1, 2, 1, "-1.", "-1."},
           Case{1, 0, 0, "0.", "0."},
           Case{1, -5, 0, "5.", "0."},
           Case{1, 5, 0, "0.", "-5."},
           Case{1, 0, -2, "1.4142135623731", "-1.4142135623731"},
           Case{-1, 0, 2, "-1.4142135623731", "1.4142135623731"},
       }) {
    SCOPED_TRACE(::testing::Message() << k.a << " " << k.b << " " << k.c);
    const auto roots = SolveQuadratic(k.a, k.b, k.c);
    ASSERT_TRUE(std::holds_alternative<RealRoots>(roots));
    EXPECT_EQ(Shown(std::get<RealRoots>(roots).x1), k.x1);
    EXPECT_EQ(Shown(std::get<RealRoots>(roots).x2), k.x2);
  }
}

TEST(SolveQuadratic, RootsAreRationalExactlyWhenTheDiscriminantIsASquare) {
  const auto rational =
      std::get<RealRoots>(SolveQuadratic(mpq_class(1), mpq_class("-21/10"), mpq_class("11/10")));
  ASSERT_NE(rational.x1.IfRational(), nullptr);
  EXPECT_EQ(*rational.x1.IfRational(), mpq_class("11/10"));
  EXPECT_EQ(*rational.x2.IfRational(), 1);
  const auto irrational = std::get<RealRoots>(SolveQuadratic(1, 0, -2));
  EXPECT_EQ(irrational.x1.IfRational(), nullptr);
  EXPECT_EQ(irrational.x1.NearestDouble(), std::sqrt(2.0));
  EXPECT_EQ(irrational.x2.NearestDouble(), -std::sqrt(2.0));
  EXPECT_EQ(Discriminant(1, 0, -2), 8);
}

TEST(SolveQuadratic, NegativeDiscriminantGivesThePairWithAPositiveImaginaryPart) {
  struct Case {
    int a, b, c;
    mpq_class re;
    const char* im;
  };
  for (const Case& k : {
           Case{1, 2, 5, -1, " 2"},
           Case{-1, 2, -5, 1, " 2"},
           Case{1, -2, 5, 1, " 2"},
           Case{-2, -4, -10, -1, " 2"},
           Case{1, 0, 1, 0, " 1"},
           Case{1, 1, 1, mpq_class(-1, 2), " .866025403784439"},
       }) {
    SCOPED_TRACE(::testing::Message() << k.a << " " << k.b << " " << k.c);
    const auto roots = SolveQuadratic(k.a, k.b, k.c);
    ASSERT_TRUE(std::holds_alternative<ComplexRoots>(roots));
    EXPECT_EQ(*std::get<ComplexRoots>(roots).re.IfRational(), k.re);
    EXPECT_EQ(FormatGeneral(std::get<ComplexRoots>(roots).im), k.im);
  }
}

// ---------------------------------------------------------------------------------------------
// The handlers through the window model.

struct PanelCase {
  const char* name;
  const char* a;
  const char* b;
  const char* c;
  const char* x1;  // Text7 after the solve
  const char* x2;  // Text8 after the solve
  // The check's verdict for real roots; nullptr for complex roots, whose solve warns and leaves
  // Command7 disabled.
  const char* check;
};

void PrintTo(const PanelCase& k, std::ostream* os) {
  *os << k.name << " (" << k.a << ", " << k.b << ", " << k.c << ")";
}

class QuadraticPanel : public ::testing::TestWithParam<PanelCase> {};

TEST_P(QuadraticPanel, SolveWritesTheRootsAndTheCheckJudgesThem) {
  const PanelCase& k = GetParam();
  const bool real = k.check != nullptr;
  ExpectSolveAndCheck(PanelOf(Button::Command2), {k.a, k.b, k.c}, {k.x1, k.x2},
                      real ? std::vector<Message>{} : std::vector{Warning(kComplexRoots)},
                      real ? std::optional{Plain(k.check)} : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuadraticPanel,
    ::testing::Values(
        PanelCase{"TwoWholeRoots", "1", "-3", "2", "2.", "1.", kCorrect},
        PanelCase{"NegativeLeadingCoefficientKeepsX1WithPlusRoot", "-1", "3", "-2", "1.", "2.",
                  kCorrect},
        PanelCase{"ZeroDiscriminant", "1", "2", "1", "-1.", "-1.", kCorrect},
        PanelCase{"DoubleRootAtZero", "1", "0", "0", "0.", "0.", kCorrect},
        PanelCase{"SixteenPlaces", "1", "-0.00123456789012345678", "0", "0.0012345678901235", "0.",
                  kCorrect},
        // The small root beside a large one keeps every digit: it is decided exactly.
        PanelCase{"SmallRootBesideALargeOne", "1", "1E8", "1", "-0.00000001", "-100000000.",
                  kCorrect},
        PanelCase{"LargeRoots", "1", "-3E9", "2E18", "2000000000.", "1000000000.", kCorrect},
        // Terms near 1E18: the first residual is 512, far above an absolute 1E-7, though the root
        // is as close as a double gets.
        PanelCase{"LargeInexactRoots", "1", "-3E9", "1.999E18", "2000999001.99501",
                  "999000998.004986", kCorrect},
        PanelCase{"NearlyEqualProducts", "94906266.375", "189812534.75", "94906268.375", "-1.",
                  "-1.00000002107342", kCorrect},
        PanelCase{"ComplexPair", "1", "2", "5", "-1 + 2 i", "-1 - 2 i", nullptr},
        PanelCase{"ComplexWithNegativeLeadingCoefficient", "-1", "2", "-5", " 1 + 2 i", " 1 - 2 i",
                  nullptr},
        PanelCase{"ComplexPositiveRealPart", "1", "-2", "5", " 1 + 2 i", " 1 - 2 i", nullptr},
        PanelCase{"ComplexNegativeZeroRealPart", "1", "0", "1", " 0 + 1 i", " 0 - 1 i", nullptr},
        PanelCase{"ComplexFractions", "1", "1", "1", "-.5 + .866025403784439 i",
                  "-.5 - .866025403784439 i", nullptr},
        PanelCase{"ComplexSmallImaginaryPart", "1", "0", "1E-10", " 0 + 1E-05 i", " 0 - 1E-05 i",
                  nullptr},
        // The equation as typed, not as its doubles: close roots from short decimals.
        PanelCase{"CloseRootsNotComplex", "1", "-14.0000001", "49.0000007", "7.0000001", "7.",
                  kCorrect},
        PanelCase{"CloseRootsNearOne", "1", "-2.0000002", "1.0000002", "1.0000002", "1.", kCorrect},
        // 0.28822714855129046...: rounded once from the exact root.
        PanelCase{"TenthLeadingCoefficient", "0.1", "-5.58", "1.6", "55.5117728514487",
                  "0.28822714855129", kCorrect},
        // √188/16 = 0.85695682505013051...
        PanelCase{"ImaginaryPartRoundedOnce", "8", "6", "7", "-.375 + .856956825050131 i",
                  "-.375 - .856956825050131 i", nullptr},
        // X² + X − 2 = 0 and X² + 1 = 0, scaled: no product of the coefficients underflows.
        PanelCase{"TinyScaledEquation", "1E-170", "1E-170", "-2E-170", "1.", "-2.", kCorrect},
        PanelCase{"TinyComplexPair", "1E-200", "", "1E-200", " 0 + 1 i", " 0 - 1 i", nullptr},
        // Nor does one overflow: b² and 4ac beyond the range of a double are only intermediates.
        PanelCase{"HugeCoefficients", "1E200", "1E200", "1E200", "-.5 + .866025403784439 i",
                  "-.5 - .866025403784439 i", nullptr},
        PanelCase{"HugeProducts", "1E200", "1", "1E200", "-5E-201 + 1 i", "-5E-201 - 1 i",
                  nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// A zero leading coefficient is answered with a message, then replaced by 1 in Text4 and the
// handler goes on with X² + bX + c = 0; the solve and the check alike.
TEST(QuadraticZeroCoefficient, IsReplacedByOneAfterTheMessage) {
  for (const char* zero : {"", "0", "-0", "abc", "0E5"}) {
    FormFixture f;
    f.Type(Field::Text4, zero);
    f.Type(Field::Text5, "2");
    f.Type(Field::Text6, "1");
    f.presenter.log.clear();
    EXPECT_EQ(f.Press(Button::Command2), std::vector{Plain(kZeroCoefficient)}) << zero;
    EXPECT_EQ(f.presenter.log, (std::vector<std::string>{std::string("message ") + kZeroCoefficient,
                                                         "text Text4", "text Text7", "text Text8"}))
        << zero;
    EXPECT_EQ(f.form.Text(Field::Text4), "1");
    EXPECT_EQ(f.form.Text(Field::Text7), "-1.");
    EXPECT_EQ(f.form.Text(Field::Text8), "-1.");
    EXPECT_TRUE(f.form.Enabled(Button::Command7));

    f.Type(Field::Text4, zero);
    f.presenter.log.clear();
    EXPECT_EQ(f.Press(Button::Command7), (std::vector{Plain(kZeroCoefficient), Plain(kCorrect)}))
        << zero;
    EXPECT_EQ(f.presenter.log,
              (std::vector<std::string>{std::string("message ") + kZeroCoefficient, "text Text4",
                                        std::string("message ") + kCorrect}))
        << zero;
    EXPECT_EQ(f.form.Text(Field::Text4), "1");
    EXPECT_FALSE(f.form.Enabled(Button::Command7));
  }
}

TEST(QuadraticZeroCoefficient, ReplacedEquationMayHaveComplexRoots) {
  FormFixture f;
  f.Type(Field::Text6, "4");
  EXPECT_EQ(f.Press(Button::Command2),
            (std::vector{Plain(kZeroCoefficient), Warning(kComplexRoots)}));
  EXPECT_EQ(f.form.Text(Field::Text4), "1");
  EXPECT_EQ(f.form.Text(Field::Text7), " 0 + 2 i");
  EXPECT_EQ(f.form.Text(Field::Text8), " 0 - 2 i");
  EXPECT_FALSE(f.form.Enabled(Button::Command7));
}

TEST(QuadraticRefusals, ZeroCoefficientIsReplacedBeforeARootBeyondTheRange) {
  FormFixture f;
  f.Type(Field::Text4, "1E-300");
  f.Type(Field::Text5, "1E10");
  f.Type(Field::Text6, "1");
  f.Press(Button::Command2);
  // a = 1 in place of 0 gives other roots than the ones shown.
  f.Type(Field::Text4, "0");
  EXPECT_EQ(f.Press(Button::Command7),
            (std::vector{Plain(kZeroCoefficient), Plain("计算可能有误，请刷新后再试。")}));
  f.Type(Field::Text4, "");
  f.Type(Field::Text5, "1E400");
  EXPECT_EQ(f.Press(Button::Command2), std::vector{Error(kOutOfRange)});
  EXPECT_EQ(f.form.Text(Field::Text4), "");
}

// The check substitutes exactly a root whose square is beyond the range of a double.
TEST(QuadraticCheck, ARootWhoseSquareOverflowsIsCheckedExactly) {
  FormFixture f;
  f.Type(Field::Text4, "1E-300");
  f.Type(Field::Text5, "-1");
  f.Type(Field::Text6, "0");
  EXPECT_TRUE(f.Press(Button::Command2).empty());
  EXPECT_EQ(f.form.Text(Field::Text7), "1" + std::string(300, '0') + ".");
  EXPECT_EQ(f.form.Text(Field::Text8), "0.");
  EXPECT_EQ(f.Press(Button::Command7), std::vector{Plain(kCorrect)});
}

// ---------------------------------------------------------------------------------------------
// Every text against an independent reference: the decimals typed, exactly, and the roots in
// 1024-bit arithmetic, rounded once.

struct Quadratic {
  TypedDecimal a, b, c;
};

struct Expected {
  bool real;
  std::string x1, x2;
};

Expected Reference(const Quadratic& e) {
  const mpq_class d = e.b.exact * e.b.exact - 4 * e.a.exact * e.c.exact;
  const Big a = BigOf(e.a.exact), b = BigOf(e.b.exact), two_a = a + a;
  if (d >= 0) {
    const Big s = Sqrt(BigOf(d));
    return {true, FixedText((s - b) / two_a, 16), FixedText((Big() - b - s) / two_a, 16)};
  }
  const Big s = Sqrt(BigOf(-d));
  const std::string re = GeneralText((Big() - b) / two_a);
  const std::string im = GeneralText(Abs(s / two_a));
  return {false, re + " +" + im + " i", re + " -" + im + " i"};
}

// Solves and checks on the panel and compares every text with the reference. With the doubles
// nearest to the exact roots the check passes.
void ExpectTheExactTexts(FormFixture& f, const Quadratic& e) {
  SCOPED_TRACE(e.a.text + " " + e.b.text + " " + e.c.text);
  const Expected expected = Reference(e);
  f.Type(Field::Text4, e.a.text);
  f.Type(Field::Text5, e.b.text);
  f.Type(Field::Text6, e.c.text);
  EXPECT_EQ(f.Press(Button::Command2),
            expected.real ? std::vector<Message>{} : std::vector{Warning(kComplexRoots)});
  EXPECT_EQ(f.form.Text(Field::Text7), expected.x1);
  EXPECT_EQ(f.form.Text(Field::Text8), expected.x2);
  if (expected.real) {
    EXPECT_EQ(f.Press(Button::Command7), std::vector{Plain(kCorrect)});
  }
}

constexpr int kCasesPerKind = 2000;

// Coefficients of up to four digits, three of them after the point.
TEST(QuadraticPanelProperty, OrdinaryDecimalsShowTheExactRootsRoundedOnce) {
  RandomDecimals random(11);
  FormFixture f;
  for (int i = 0; i < kCasesPerKind; ++i) {
    ExpectTheExactTexts(
        f, {Typed(random.Short(4, 3, true)), Typed(random.Short(4, 3)), Typed(random.Short(4, 3))});
  }
}

// Roots r and r + δ with δ from 1E-5 to 9E-7, and pairs r ± √ε or r ± √ε·i with ε down to 1E-14
// (and 0): discriminants near zero on either side, made of short decimals.
TEST(QuadraticPanelProperty, CloseRootsShowTheExactRootsRoundedOnce) {
  RandomDecimals random(12);
  FormFixture f;
  for (int i = 0; i < kCasesPerKind; ++i) {
    const mpq_class a = random.Short(2, 1, true);
    const mpq_class r = random.Short(3, 2);
    mpz_class scale;
    if (i % 2 == 0) {
      mpz_ui_pow_ui(scale.get_mpz_t(), 10, 5 + random.Below(3));
      const mpq_class delta(mpz_class(1 + random.Below(9)), scale);
      const mpq_class r2 = random.Coin() ? mpq_class(r + delta) : mpq_class(r - delta);
      ExpectTheExactTexts(f, {Typed(a), Typed(-a * (r + r2)), Typed(a * r * r2)});
    } else {
      mpz_ui_pow_ui(scale.get_mpz_t(), 10, 10 + random.Below(5));
      mpq_class epsilon(mpz_class(random.Below(10)), scale);
      epsilon.canonicalize();
      if (random.Coin()) epsilon = -epsilon;
      ExpectTheExactTexts(f, {Typed(a), Typed(-2 * a * r), Typed(a * (r * r + epsilon))});
    }
  }
}

// Roots and leading coefficients of up to 17 digits, from 1E-16 to 1E+17: the check passes with
// the nearest doubles whatever the conditioning.
TEST(QuadraticPanelProperty, TheCheckPassesWithTheNearestDoubles) {
  RandomDecimals random(13);
  FormFixture f;
  for (int i = 0; i < kCasesPerKind; ++i) {
    const mpq_class a = random.Short(17, 16, true);
    const mpq_class r1 = random.Short(17, 16, true);
    const mpq_class r2 = random.Short(17, 16, true);
    const Quadratic e{Typed(a), Typed(-a * (r1 + r2)), Typed(a * r1 * r2)};
    f.Type(Field::Text4, e.a.text);
    f.Type(Field::Text5, e.b.text);
    f.Type(Field::Text6, e.c.text);
    f.Press(Button::Command2);
    EXPECT_EQ(f.Press(Button::Command7), std::vector{Plain(kCorrect)})
        << e.a.text << " " << e.b.text << " " << e.c.text;
  }
}

}  // namespace
}  // namespace tamrix::testing
