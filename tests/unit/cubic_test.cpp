// The cubic panel: Command3 solves X³ + pX + q = 0 into Text12, Command8 checks it; and the
// accuracy of SolveIncompleteCubic against a multiple-precision root.

#include "solvers/cubic.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "big_float.h"
#include "recording_presenter.h"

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
  FormFixture f;
  f.Type(Field::Text10, c.p);
  f.Type(Field::Text11, c.q);
  EXPECT_TRUE(f.Press(Button::Command3).empty());
  EXPECT_EQ(f.form.Text(Field::Text12), c.shown);
  EXPECT_TRUE(f.form.Enabled(Button::Command8));
  EXPECT_EQ(f.Press(Button::Command8), std::vector{Plain(kCorrect)});
  EXPECT_FALSE(f.form.Enabled(Button::Command8));
  EXPECT_EQ(f.form.Text(Field::Text12), c.shown);
  EXPECT_TRUE(f.form.PrintedLines().empty());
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
        // Near a double root the sign of the discriminant decides which root is shown; with its
        // rounding errors lost it comes out negative, and the shown root would be the real part
        // of the nearly double complex pair instead of the one real root.
        CubicCase{"NearDoubleRootSmall", "-0.12149890565180982", "0.01630071532314439",
                  "-0.402490423325922"},
        CubicCase{"NearDoubleRoot", "-11.114322289425251", "14.261742564246669",
                  "-3.84955794681679"},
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

TEST(CubicPanelRefusals, CoefficientsBeyondTheRangeOfADoubleAreRefused) {
  for (auto [p, q] : {std::pair{"1E400", "1"}, {"1", "-1E400"}}) {
    FormFixture f;
    f.Type(Field::Text10, p);
    f.Type(Field::Text11, q);
    EXPECT_EQ(f.Press(Button::Command3), std::vector{Error("数值超出范围，请检查输入！")})
        << p << " " << q;
    EXPECT_EQ(f.form.Text(Field::Text12), "0");
    EXPECT_TRUE(f.form.Enabled(Button::Command8));
    EXPECT_EQ(f.Press(Button::Command8), std::vector{Error("数值超出范围，请检查输入！")});
    EXPECT_FALSE(f.form.Enabled(Button::Command8));
  }
}

TEST(CubicPanelRefusals, ARootWhoseCubeOverflowsIsShownButNotChecked) {
  FormFixture f;
  f.Type(Field::Text10, "-1E+300");
  f.Type(Field::Text11, "0");
  EXPECT_TRUE(f.Press(Button::Command3).empty());
  EXPECT_EQ(f.form.Text(Field::Text12), "1" + std::string(150, '0') + ".");
  EXPECT_EQ(f.Press(Button::Command8), std::vector{Error("数值超出范围，请检查输入！")});
  EXPECT_FALSE(f.form.Enabled(Button::Command8));
  EXPECT_EQ(f.form.Text(Field::Text12), "1" + std::string(150, '0') + ".");
}

TEST(CubicPanelCheck, ChecksTheFieldsAsTheyAreNowNotTheShownRoot) {
  FormFixture f;
  f.Type(Field::Text10, "-15");
  f.Type(Field::Text11, "-4");
  f.Press(Button::Command3);
  f.Type(Field::Text11, "4");  // roots −4 and 2 ± √3: 4 is no longer one of them
  EXPECT_EQ(f.Press(Button::Command8), std::vector{Plain(kCorrect)});
  EXPECT_EQ(f.form.Text(Field::Text12), "4.");
  // Each solve allows one check.
  f.Press(Button::Command3);
  EXPECT_EQ(f.form.Text(Field::Text12), "3.73205080756888");
  EXPECT_TRUE(f.form.Enabled(Button::Command8));
  f.Press(Button::Command8);
  EXPECT_TRUE(f.Press(Button::Command8).empty());
  EXPECT_TRUE(f.form.PrintedLines().empty());
}

TEST(SolveIncompleteCubic, ExactRootsComeOutExactly) {
  struct Case {
    double p, q, root;
  };
  for (const Case& c : {Case{-3, 2, -2},
                        {-3, -2, 2},
                        {0, -8, 2},
                        {0, 8, -2},
                        {1, 0, 0},
                        {0, 0, 0},
                        {-15, -4, 4},
                        {0, -1e9, 1000},
                        {-6, 0, std::sqrt(6.0)},
                        {-1e300, 0, std::sqrt(1e300)},
                        {3, -14, 2}}) {
    EXPECT_EQ(SolveIncompleteCubic(c.p, c.q), c.root) << c.p << " " << c.q;
  }
}

// ---- Accuracy against a multiple-precision root ----

// X³ + pX + q at x, in multiple precision.
void Cubic(mpfr_ptr out, mpfr_srcptr x, double p, double q) {
  mpfr_sqr(out, x, MPFR_RNDN);
  mpfr_add_d(out, out, p, MPFR_RNDN);
  mpfr_mul(out, out, x, MPFR_RNDN);
  mpfr_add_d(out, out, q, MPFR_RNDN);
}

struct Reference {
  bool decided_by_rounding = false;  // the sign of the discriminant is within rounding of 0
  bool three_real = false;
  Big root;
};

// The root the program should give for the equation with these double coefficients, taken
// exactly: the largest of three real roots when 27q² + 4p³ < 0, else the only real root. Found by
// bisection of a bracket that holds only that root.
void FindReference(double p, double q, Reference& ref) {
  Big q2(q), p3(p), delta, size;
  mpfr_sqr(q2.get(), q2.get(), MPFR_RNDN);
  mpfr_mul_ui(q2.get(), q2.get(), 27, MPFR_RNDN);
  mpfr_pow_ui(p3.get(), p3.get(), 3, MPFR_RNDN);
  mpfr_mul_ui(p3.get(), p3.get(), 4, MPFR_RNDN);
  mpfr_add(delta.get(), q2.get(), p3.get(), MPFR_RNDN);
  mpfr_abs(size.get(), p3.get(), MPFR_RNDN);
  mpfr_add(size.get(), size.get(), q2.get(), MPFR_RNDN);
  mpfr_mul_d(size.get(), size.get(), 0x1p-45, MPFR_RNDN);
  ref.decided_by_rounding = mpfr_cmpabs(delta.get(), size.get()) <= 0;
  if (ref.decided_by_rounding) return;
  ref.three_real = mpfr_sgn(delta.get()) < 0;
  if (q == 0.0 && p >= 0.0) {
    mpfr_set_zero(ref.root.get(), 1);
    return;
  }

  Big lo, hi, t;
  if (ref.three_real) {
    // Three real roots 2m·cos((θ − 2πk)/3) with m = √(−p/3): the largest lies in [m, 2m].
    mpfr_set_d(t.get(), p, MPFR_RNDN);
    mpfr_div_si(lo.get(), t.get(), -3, MPFR_RNDN);
    mpfr_sqrt(lo.get(), lo.get(), MPFR_RNDN);
    mpfr_mul_2ui(hi.get(), lo.get(), 1, MPFR_RNDN);
  } else {
    // One real root, of the sign of −q, with |X|·(X² + p) = |q|.
    const double aq = std::fabs(q);
    if (p > 0.0) {
      // One of X³, pX is at least |q|/2 and both are at most |q|.
      Big a(aq), b(aq);
      mpfr_div_d(a.get(), a.get(), 2.0, MPFR_RNDN);
      mpfr_cbrt(lo.get(), a.get(), MPFR_RNDN);
      mpfr_div_d(a.get(), a.get(), p, MPFR_RNDN);
      mpfr_min(lo.get(), lo.get(), a.get(), MPFR_RNDN);
      mpfr_cbrt(hi.get(), b.get(), MPFR_RNDN);
      mpfr_div_d(b.get(), b.get(), p, MPFR_RNDN);
      mpfr_min(hi.get(), hi.get(), b.get(), MPFR_RNDN);
    } else {
      // |X|³ = |q| + |p|·|X|, so |X|³ is at least |q| and at most twice the larger term.
      Big a(aq), b(-2.0 * p);
      mpfr_cbrt(lo.get(), a.get(), MPFR_RNDN);
      mpfr_mul_2ui(a.get(), a.get(), 1, MPFR_RNDN);
      mpfr_cbrt(hi.get(), a.get(), MPFR_RNDN);
      mpfr_sqrt(b.get(), b.get(), MPFR_RNDN);
      mpfr_max(hi.get(), hi.get(), b.get(), MPFR_RNDN);
    }
    if (q > 0.0) {
      mpfr_swap(lo.get(), hi.get());
      mpfr_neg(lo.get(), lo.get(), MPFR_RNDN);
      mpfr_neg(hi.get(), hi.get(), MPFR_RNDN);
    }
  }
  // Widen a little against the roundings of the bounds themselves.
  mpfr_abs(t.get(), lo.get(), MPFR_RNDN);
  mpfr_mul_2si(t.get(), t.get(), -200, MPFR_RNDN);
  mpfr_sub(lo.get(), lo.get(), t.get(), MPFR_RNDN);
  mpfr_abs(t.get(), hi.get(), MPFR_RNDN);
  mpfr_mul_2si(t.get(), t.get(), -200, MPFR_RNDN);
  mpfr_add(hi.get(), hi.get(), t.get(), MPFR_RNDN);

  Big f;
  Cubic(f.get(), lo.get(), p, q);
  ASSERT_LT(mpfr_sgn(f.get()), 0) << p << " " << q;
  Cubic(f.get(), hi.get(), p, q);
  ASSERT_GT(mpfr_sgn(f.get()), 0) << p << " " << q;
  Big mid, width;
  for (int i = 0; i < 400; ++i) {
    mpfr_add(mid.get(), lo.get(), hi.get(), MPFR_RNDN);
    mpfr_div_2ui(mid.get(), mid.get(), 1, MPFR_RNDN);
    mpfr_sub(width.get(), hi.get(), lo.get(), MPFR_RNDN);
    mpfr_abs(t.get(), mid.get(), MPFR_RNDN);
    mpfr_mul_2si(t.get(), t.get(), -80, MPFR_RNDN);
    if (mpfr_cmp(width.get(), t.get()) <= 0) break;
    Cubic(f.get(), mid.get(), p, q);
    mpfr_set(mpfr_sgn(f.get()) < 0 ? lo.get() : hi.get(), mid.get(), MPFR_RNDN);
  }
  mpfr_set(ref.root.get(), mid.get(), MPFR_RNDN);
}

// How much a relative change of the coefficients moves the root, relatively:
// (|x³| + |p·x| + |q|) / |x·(3x² + p)|, in long double so that no cube overflows.
long double Condition(double p, double q, double x) {
  const long double lx = x, lp = p, lq = q;
  return (std::fabs(lx * lx * lx) + std::fabs(lp * lx) + std::fabs(lq)) /
         std::fabs(lx * (3 * lx * lx + lp));
}

struct Accuracy {
  int compared = 0;  // roots within the 8-unit promise
  int three_real = 0, one_real = 0;
  double worst_ulps = 0;
};

// Compares the program's root with the reference where the root is well conditioned and normal.
void Compare(double p, double q, Accuracy& acc) {
  const double x = SolveIncompleteCubic(p, q);
  ASSERT_TRUE(std::isfinite(x)) << p << " " << q;
  Reference ref;
  FindReference(p, q, ref);
  if (ref.decided_by_rounding) return;
  const double root = mpfr_get_d(ref.root.get(), MPFR_RNDN);
  if (!std::isnormal(root) || Condition(p, q, root) > 10) return;
  const double ulps = UlpsFrom(x, ref.root);
  EXPECT_LE(ulps, 8.0) << std::hexfloat << "p=" << p << " q=" << q << " x=" << x << " ref=" << root;
  ++acc.compared;
  ++(ref.three_real ? acc.three_real : acc.one_real);
  acc.worst_ulps = std::max(acc.worst_ulps, ulps);
}

double Signed(std::mt19937_64& rng, double magnitude) {
  return rng() & 1 ? magnitude : -magnitude;
}

TEST(SolveIncompleteCubicAccuracy, WithinEightUnitsInTheLastPlaceWhereWellConditioned) {
  std::mt19937_64 rng(20240611);
  std::uniform_real_distribution<double> exponent(-8.0, 8.0), closeness(-12.0, -1.0);
  FormFixture f;
  Accuracy acc;
  // Largest of three roots, two of them near each other (condition 9.5): the trigonometric
  // formula alone is 8.7 units off here.
  Compare(-0.61814145101264917, 0.18416401587448056, acc);
  constexpr int kCases = 3000;
  for (int i = 0; i < kCases; ++i) {
    double p = Signed(rng, std::pow(10.0, exponent(rng)));
    double q = Signed(rng, std::pow(10.0, exponent(rng)));
    if (i % 3 == 0) {
      // Near a double root, on either side of a zero discriminant: q = ±2(−p/3)^(3/2)·(1 ± δ).
      p = -std::fabs(p);
      q = Signed(rng,
                 2 * std::pow(-p / 3, 1.5) * (1 + Signed(rng, std::pow(10.0, closeness(rng)))));
    }
    Compare(p, q, acc);
    // Whatever the conditioning, the check finds the root good.
    char text[2][32];
    std::snprintf(text[0], sizeof text[0], "%.17g", p);
    std::snprintf(text[1], sizeof text[1], "%.17g", q);
    f.Type(Field::Text10, text[0]);
    f.Type(Field::Text11, text[1]);
    f.Press(Button::Command3);
    EXPECT_EQ(f.Press(Button::Command8), std::vector{Plain(kCorrect)}) << text[0] << " " << text[1];
  }
  EXPECT_GT(acc.compared, kCases * 8 / 10);
  EXPECT_GT(acc.three_real, kCases / 4);
  EXPECT_GT(acc.one_real, kCases / 4);
  RecordProperty("worst_ulps", std::to_string(acc.worst_ulps));
}

TEST(SolveIncompleteCubicAccuracy, AcrossTheWholeRangeOfDoubles) {
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> exponent(-300.0, 300.0), fraction(0.0, 1.0);
  Accuracy acc;
  for (double p : {DBL_MAX, -DBL_MAX, DBL_TRUE_MIN, -DBL_TRUE_MIN, 0.0}) {
    for (double q : {DBL_MAX, -DBL_MAX, DBL_TRUE_MIN, 1.0, 0.0}) Compare(p, q, acc);
  }
  constexpr int kCases = 1000;
  for (int i = 0; i < kCases; ++i) {
    double p = Signed(rng, std::pow(10.0, exponent(rng)));
    double q = Signed(rng, std::pow(10.0, exponent(rng)));
    if (i % 10 == 0) q = Signed(rng, std::ldexp(fraction(rng), -1030));  // subnormal
    if (i % 10 == 1) p = Signed(rng, std::ldexp(fraction(rng), -1030));
    Compare(p, q, acc);
  }
  EXPECT_GT(acc.compared, kCases * 8 / 10);
  RecordProperty("worst_ulps", std::to_string(acc.worst_ulps));
}

}  // namespace
}  // namespace tamrix::testing
