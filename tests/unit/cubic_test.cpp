// The cubic panel: Command3 solves X³ + pX + q = 0 into Text12, Command8 checks it; and the
// accuracy of SolveIncompleteCubic against a multiple-precision root.

#include "solvers/cubic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "numtext/number_text.h"
#include "panel_harness.h"
#include "recording_presenter.h"
#include "reference.h"

namespace tamrix::testing {
namespace {

constexpr const char* kCorrect = "计算正确";

struct CubicCase {
  const char* name;
  const char* p;
  const char* q;
  std::string shown;  // Text12 after the solve
};

void PrintTo(const CubicCase& c, std::ostream* os) {
  *os << c.name;
}

class CubicPanel : public ::testing::TestWithParam<CubicCase> {};

TEST_P(CubicPanel, SolveWritesOneRealRootAndTheCheckConfirmsIt) {
  const CubicCase& c = GetParam();
  ExpectSolveAndCheck(PanelOf(Button::Command3), {c.p, c.q}, {c.shown}, {}, Plain(kCorrect));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CubicPanel,
    ::testing::Values(
        // Discriminant 0: the simple root, not the double root 1 (or −1).
        CubicCase{"DoubleRootBesideNegativeRoot", "-3", "2", "-2."},
        CubicCase{"DoubleRootBesidePositiveRoot", "-3", "-2", "2."},
        // One radicand exactly 0, the other 8.
        CubicCase{"RadicandZero", "0", "-8", "2."},
        // u and v exact opposites: the root is exactly 0, written without a sign.
        CubicCase{"OppositeCubeRoots", "1", "0", "0."},
        CubicCase{"EmptyFieldsReadAsZero", "", "", "0."},
        // Negative discriminant, three real roots: the largest is shown (4 and −2 ± √3; ±√6 and 0).
        CubicCase{"ThreeRealRoots", "-15", "-4", "4."},
        CubicCase{"ThreeRealRootsSymmetric", "-6", "0", "2.44948974278318"},
        // Near a double root the exact sign of the discriminant decides which root is shown: these
        // decimals have three real roots (D is about -2.5E-21), the two largest 1.6E-9 apart,
        // while their doubles would have one.
        CubicCase{"NearDoubleRootSmall", "-0.12149890565180982", "0.01630071532314439",
                  "0.201245212371153"},
        CubicCase{"NearDoubleRoot", "-11.114322289425251", "14.261742564246669",
                  "-3.84955794681679"},
        // The largest of 1.00018261863298..., 0.99981747025590... and -2.00000008888888...
        CubicCase{"CloseRootsFromShortDecimals", "-3.0000003", "2.0000002", "1.00018261863298"},
        // q² ≫ p³: −q/2 + √D cancels, and for p > 0 so would u + v.
        CubicCase{"CancellingRadicand", "2", "1E+8", "-464.157447071485"},
        CubicCase{"CancellingCubeRoots", "1E+8", "1", "-0.00000001"},
        // A power with the double nearest 1/3 falls short of 1000 here.
        CubicCase{"LargeCubeRoot", "0", "-1E+9", "1000."},
        // p³ overflows a double, yet the root 1E+100 is ordinary.
        CubicCase{"HugeCoefficient", "-1E+200", "0", "1" + std::string(100, '0') + "."},
        // q² and p³ underflow; the root is near 1E-55.
        CubicCase{"TinyCoefficients", "-1E-110", "1E-320", "0."}),
    [](const auto& info) { return std::string(info.param.name); });

// The check substitutes exactly a root whose cube is beyond the range of a double.
TEST(CubicPanelCheck, ARootWhoseCubeOverflowsIsCheckedExactly) {
  FormFixture f;
  f.Type(Field::Text10, "-1E+300");
  f.Type(Field::Text11, "0");
  EXPECT_TRUE(f.Press(Button::Command3).empty());
  EXPECT_EQ(f.form.Text(Field::Text12), "1" + std::string(150, '0') + ".");
  EXPECT_EQ(f.Press(Button::Command8), std::vector{Plain(kCorrect)});
  EXPECT_FALSE(f.form.Enabled(Button::Command8));
  EXPECT_EQ(f.form.Text(Field::Text12), "1" + std::string(150, '0') + ".");
}

// Each solve allows one check, which prints nothing.
TEST(CubicPanelCheck, OneCheckPerSolve) {
  FormFixture f;
  f.Type(Field::Text10, "-15");
  f.Type(Field::Text11, "4");
  f.Press(Button::Command3);
  EXPECT_EQ(f.form.Text(Field::Text12), "3.73205080756888");
  EXPECT_TRUE(f.form.Enabled(Button::Command8));
  EXPECT_EQ(f.Press(Button::Command8), std::vector{Plain(kCorrect)});
  EXPECT_TRUE(f.Press(Button::Command8).empty());
  EXPECT_TRUE(f.form.PrintedLines().empty());
}

std::string Shown(const ExactReal& x) {
  return FormatFixed(x, Places::Eighteen);
}

// Every root, for the exact forms of the roots: three real ones, largest first, or one and a pair.
TEST(SolveIncompleteCubic, GivesEveryRoot) {
  const CubicRoots three = SolveIncompleteCubic(-15, -4);  // 4 and −2 ± √3
  EXPECT_EQ(three.discriminant_sign, -1);
  ASSERT_EQ(three.real.size(), 3u);
  EXPECT_EQ(Shown(three.real[0]), "4.");
  EXPECT_EQ(Shown(three.real[1]), "-0.267949192431123");
  EXPECT_EQ(Shown(three.real[2]), "-3.73205080756888");
  EXPECT_EQ(Shown(three.shown), "4.");
  EXPECT_FALSE(three.complex);

  const CubicRoots one = SolveIncompleteCubic(0, -8);  // 2 and −1 ± √3·i
  EXPECT_EQ(one.discriminant_sign, 1);
  ASSERT_EQ(one.real.size(), 1u);
  EXPECT_EQ(Shown(one.shown), "2.");
  ASSERT_TRUE(one.complex);
  EXPECT_EQ(FormatGeneral(one.complex->re), "-1");
  EXPECT_EQ(FormatGeneral(one.complex->im), " 1.73205080756888");

  // D = 0: the simple root 3q/p is shown, the double root comes twice.
  const CubicRoots twice = SolveIncompleteCubic(-3, 2);
  EXPECT_EQ(twice.discriminant_sign, 0);
  ASSERT_EQ(twice.real.size(), 3u);
  EXPECT_EQ(*twice.real[0].IfRational(), 1);
  EXPECT_EQ(*twice.real[1].IfRational(), 1);
  EXPECT_EQ(*twice.real[2].IfRational(), -2);
  EXPECT_EQ(*twice.shown.IfRational(), -2);
  EXPECT_EQ(*SolveIncompleteCubic(0, 0).shown.IfRational(), 0);
}

// Roots that are rational though the discriminant is not 0 are still exact: the rounding is
// decided by the exact value of the polynomial.
TEST(SolveIncompleteCubic, RationalRootsComeOutExactly) {
  for (const auto& [p, q, root] : {std::tuple{-7, 6, 2.0},
                                   {0, -1000000000, 1000.0},
                                   {3, -14, 2.0},
                                   {-6, 0, std::sqrt(6.0)},
                                   {1, 0, 0.0}}) {
    SCOPED_TRACE(::testing::Message() << p << " " << q);
    EXPECT_EQ(SolveIncompleteCubic(p, q).shown.NearestDouble(), root);
  }
}

// ---- Every text against an independent reference ----

// The root the panel must show, worked out by the multiple-precision reference from the exact
// decimals, rounded once.
std::string Reference(const mpq_class& p, const mpq_class& q) {
  return FixedText(CubicTargetRoot(p, q), 18);
}

void ExpectTheExactText(FormFixture& f, const mpq_class& p, const mpq_class& q) {
  const TypedDecimal tp = Typed(p), tq = Typed(q);
  SCOPED_TRACE(tp.text + " " + tq.text);
  f.Type(Field::Text10, tp.text);
  f.Type(Field::Text11, tq.text);
  EXPECT_TRUE(f.Press(Button::Command3).empty());
  EXPECT_EQ(f.form.Text(Field::Text12), Reference(p, q));
  EXPECT_EQ(f.Press(Button::Command8), std::vector{Plain(kCorrect)});
}

constexpr int kCasesPerKind = 2000;

TEST(CubicPanelProperty, OrdinaryDecimalsShowTheExactRootRoundedOnce) {
  RandomDecimals random(21);
  FormFixture f;
  for (int i = 0; i < kCasesPerKind; ++i)
    ExpectTheExactText(f, random.Short(4, 3), random.Short(4, 3));
}

// Roots r, r + δ and −(2r + δ) with δ from 1E-5 to 9E-7: three real roots, two of them close, and
// the same equations with q moved by up to 1E-14 either way, which leaves one real root beside a
// nearly double complex pair or three real roots, and D = 0 for the unmoved δ = 0.
TEST(CubicPanelProperty, CloseRootsShowTheExactRootRoundedOnce) {
  RandomDecimals random(22);
  FormFixture f;
  for (int i = 0; i < kCasesPerKind; ++i) {
    const mpq_class r = random.Short(3, 2);
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, 5 + random.Below(3));
    mpq_class delta(mpz_class(random.Below(10)), scale);
    delta.canonicalize();
    if (random.Coin()) delta = -delta;
    const mpq_class r2 = r + delta, r3 = -(r + r2);
    const mpq_class p = r * r2 + r * r3 + r2 * r3;
    mpq_class q = -r * r2 * r3;
    if (i % 2 == 1) {
      mpz_ui_pow_ui(scale.get_mpz_t(), 10, 14 + random.Below(3));
      mpq_class nudge(mpz_class(1 + random.Below(9)), scale);
      nudge.canonicalize();
      q += random.Coin() ? nudge : mpq_class(-nudge);
    }
    ExpectTheExactText(f, p, q);
  }
}

// Roots of up to 17 digits from 1E-16 to 1E+17, and pairs of them a relative 1E-8 to 1E-16
// apart: the check passes with the nearest double of the shown root whatever the conditioning.
TEST(CubicPanelProperty, TheCheckPassesWithTheNearestDoubles) {
  RandomDecimals random(23);
  FormFixture f;
  for (int i = 0; i < kCasesPerKind; ++i) {
    const mpq_class r1 = random.Short(17, 16, true);
    mpq_class r2 = random.Short(17, 16, true);
    if (i % 2 == 1) {
      mpz_class scale;
      mpz_ui_pow_ui(scale.get_mpz_t(), 10, 8 + random.Below(9));
      r2 = r1 + r1 * mpq_class(mpz_class(1 + random.Below(9)), scale);
    }
    const mpq_class r3 = -(r1 + r2);
    const TypedDecimal p = Typed(r1 * r2 + r1 * r3 + r2 * r3), q = Typed(-r1 * r2 * r3);
    f.Type(Field::Text10, p.text);
    f.Type(Field::Text11, q.text);
    f.Press(Button::Command3);
    EXPECT_EQ(f.Press(Button::Command8), std::vector{Plain(kCorrect)}) << p.text << " " << q.text;
  }
}

}  // namespace
}  // namespace tamrix::testing
