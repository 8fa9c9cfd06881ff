// The quadratic panel: SolveQuadratic, Command2 (solve into Text7 and Text8) and Command7 (check).

#include "solvers/quadratic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "big_float.h"
#include "recording_presenter.h"

namespace tamrix::testing {
namespace {

constexpr const char* kCorrect = "计算正确";
constexpr const char* kZeroCoefficient = "一元二次方程二次项系数不能为0！";
constexpr const char* kComplexRoots = "请注意：方程有两个共轭虚数根。";
constexpr const char* kNoRealRoots = "方程无实数解！";
constexpr const char* kOutOfRange = "数值超出范围，请检查输入！";

// The Kahan example: b² and 4ac agree in all but their last bits. The exact discriminant is 4; the
// plain b² − 4ac gives 8, which puts both roots off in their ninth digit.
constexpr double kKahanA = 94906266.375, kKahanB = 189812534.75, kKahanC = 94906268.375;

// ---------------------------------------------------------------------------------------------
// SolveQuadratic on its own: which root is which, signs of zeros, exact values where they exist.

TEST(SolveQuadratic, RealRootsFollowTheSignOfTheSquareRoot) {
  struct Case {
    double a, b, c, x1, x2;
  };
  for (const Case& k : {
           Case{1, -3, 2, 2, 1},
           Case{-1, 3, -2, 1, 2},  // a < 0: X1 (with +√d) is the smaller root
           Case{1, 3, 2, -1, -2},
           Case{-1, -3, -2, -2, -1},
           Case{1, 0, -4, 2, -2},  // b = 0 takes the sign +1
           Case{1, -0.0, -4, 2, -2},
           Case{2, 0, -8, 2, -2},
           Case{1, 2, 1, -1, -1},
           Case{1, 0, 0, 0, 0},
           Case{1, -5, 0, 5, 0},
           Case{1, 5, 0, 0, -5},
           Case{1, -3e9, 2e18, 2e9, 1e9},
       }) {
    const auto roots = SolveQuadratic(k.a, k.b, k.c);
    ASSERT_TRUE(std::holds_alternative<RealRoots>(roots)) << k.a << " " << k.b << " " << k.c;
    EXPECT_EQ(std::get<RealRoots>(roots).x1, k.x1) << k.a << " " << k.b << " " << k.c;
    EXPECT_EQ(std::get<RealRoots>(roots).x2, k.x2) << k.a << " " << k.b << " " << k.c;
  }
}

TEST(SolveQuadratic, NegativeDiscriminantGivesThePairWithAPositiveImaginaryPart) {
  struct Case {
    double a, b, c, re, im;
  };
  for (const Case& k : {
           Case{1, 2, 5, -1, 2},
           Case{-1, 2, -5, 1, 2},
           Case{1, -2, 5, 1, 2},
           Case{-2, -4, -10, -1, 2},
           Case{1, 0, 1, 0, 1},
       }) {
    const auto roots = SolveQuadratic(k.a, k.b, k.c);
    ASSERT_TRUE(std::holds_alternative<ComplexRoots>(roots)) << k.a << " " << k.b << " " << k.c;
    EXPECT_EQ(std::get<ComplexRoots>(roots).re, k.re) << k.a << " " << k.b << " " << k.c;
    EXPECT_EQ(std::get<ComplexRoots>(roots).im, k.im) << k.a << " " << k.b << " " << k.c;
  }
  EXPECT_TRUE(std::signbit(std::get<ComplexRoots>(SolveQuadratic(1, 0, 1)).re));
}

TEST(SolveQuadratic, DiscriminantSurvivesCancellation) {
  EXPECT_EQ(Discriminant(kKahanA, kKahanB, kKahanC), 4.0);
  const auto roots = std::get<RealRoots>(SolveQuadratic(kKahanA, kKahanB, kKahanC));
  EXPECT_EQ(roots.x1, -1.0);  // −b/(2a) + 2/(2a) is −1 exactly
  // b² − 4ac = 1E16 − 4 is a double; the naive subtraction gets it, the correction must keep it.
  EXPECT_EQ(Discriminant(1, 1e8, 1), 1e16 - 4);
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
  FormFixture f;
  f.Type(Field::Text4, k.a);
  f.Type(Field::Text5, k.b);
  f.Type(Field::Text6, k.c);
  const bool real = k.check != nullptr;
  EXPECT_EQ(f.Press(Button::Command2),
            real ? std::vector<Message>{} : std::vector{Warning(kComplexRoots)});
  EXPECT_EQ(f.form.Text(Field::Text7), k.x1);
  EXPECT_EQ(f.form.Text(Field::Text8), k.x2);
  EXPECT_EQ(f.form.Text(Field::Text4), k.a);
  EXPECT_EQ(f.form.Enabled(Button::Command7), real);
  if (real) {
    EXPECT_EQ(f.Press(Button::Command7), std::vector{Plain(k.check)});
  }
  EXPECT_FALSE(f.form.Enabled(Button::Command7));
  EXPECT_TRUE(f.Press(Button::Command7).empty());  // one check per solve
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
        // The textbook form would show -0.0000000074505806 and call it doubtful.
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

// The check works from the coefficient fields as they are now, never from Text7 and Text8.
TEST(QuadraticCheck, ChecksTheFieldsAsTheyAreNow) {
  FormFixture f;
  f.Type(Field::Text4, "1");
  f.Type(Field::Text5, "-3");
  f.Type(Field::Text6, "2");
  f.Press(Button::Command2);
  f.Type(Field::Text6, "5");  // now d < 0
  EXPECT_EQ(f.Press(Button::Command7), std::vector{Warning(kNoRealRoots)});
  EXPECT_FALSE(f.form.Enabled(Button::Command7));

  f.Type(Field::Text6, "2");
  f.Press(Button::Command2);
  f.Type(Field::Text5, "-5");
  f.Type(Field::Text6, "6");  // roots 3 and 2
  EXPECT_EQ(f.Press(Button::Command7), std::vector{Plain(kCorrect)});
  EXPECT_EQ(f.form.Text(Field::Text7), "2.");
  EXPECT_EQ(f.form.Text(Field::Text8), "1.");
}

// Values beyond the range of a double, typed or computed, give the one error message and no
// result text; the handler's first step (Command7's enabled flag) has still happened.
TEST(QuadraticRefusals, ValuesBeyondTheRangeOfADoubleAreRefused) {
  struct Case {
    const char* a;
    const char* b;
    const char* c;
    const char* why;
  };
  for (const Case& k : {
           Case{"1E400", "1", "1", "typed a"},
           Case{"1", "-1E400", "1", "typed b"},
           Case{"1", "1", "1E400", "typed c"},
           Case{"", "1E400", "1", "typed b, refused before the zero a is replaced"},
           Case{"1E200", "1E200", "1E200", "b² and 4ac overflow"},
           Case{"1", "1E200", "1", "b² overflows"},
           Case{"1E200", "1", "1E200", "4ac overflows, d = -inf"},
           Case{"1E-300", "1E10", "1", "a root beyond 1E308"},
           Case{"1E-320", "1E-10", "1E300", "the parts of the complex pair beyond 1E308"},
       }) {
    SCOPED_TRACE(k.why);
    FormFixture f;
    f.Type(Field::Text4, k.a);
    f.Type(Field::Text5, k.b);
    f.Type(Field::Text6, k.c);
    EXPECT_EQ(f.Press(Button::Command2), std::vector{Error(kOutOfRange)});
    EXPECT_EQ(f.form.Text(Field::Text4), k.a);
    EXPECT_EQ(f.form.Text(Field::Text7), "0");
    EXPECT_EQ(f.form.Text(Field::Text8), "0");
    EXPECT_TRUE(f.form.Enabled(Button::Command7));
    EXPECT_EQ(f.Press(Button::Command7), std::vector{Error(kOutOfRange)});
    EXPECT_FALSE(f.form.Enabled(Button::Command7));
  }
}

TEST(QuadraticRefusals, ZeroCoefficientIsReplacedBeforeAComputedOverflow) {
  FormFixture f;
  f.Type(Field::Text5, "1E200");
  EXPECT_EQ(f.Press(Button::Command2), (std::vector{Plain(kZeroCoefficient), Error(kOutOfRange)}));
  EXPECT_EQ(f.form.Text(Field::Text4), "1");
  EXPECT_EQ(f.form.Text(Field::Text7), "0");
}

// The solve can show a root whose square, needed only by the check, is beyond the range.
TEST(QuadraticRefusals, CheckRefusesARootWhoseSquareOverflows) {
  FormFixture f;
  f.Type(Field::Text4, "1E-300");
  f.Type(Field::Text5, "-1");
  f.Type(Field::Text6, "0");
  EXPECT_TRUE(f.Press(Button::Command2).empty());
  EXPECT_EQ(f.form.Text(Field::Text7), "1" + std::string(300, '0') + ".");
  EXPECT_EQ(f.form.Text(Field::Text8), "0.");
  EXPECT_EQ(f.Press(Button::Command7), std::vector{Error(kOutOfRange)});
}

// ---------------------------------------------------------------------------------------------
// Every root against the true root of the equation with the coefficients as read (the doubles),
// computed in 640-bit arithmetic.
//
// The coefficients stay within 1E-8 and 1E8 in magnitude, so b² and 4ac are exact in 106 bits and
// the exact b² − 4ac spans at most about 215 bits (checked below: every MPFR step of it must be
// exact). The textbook reference (−b ± √D)/(2a) loses at most about 110 bits to cancellation, which
// leaves far more than the 53 that a comparison in units of the last place needs. Within that
// range no product, correction term or discriminant comes near the subnormal numbers, where
// Kahan's method would lose its accuracy.

// A fixed generator spelled out here, so that the cases are the same with every library.
class Random {
 public:
  double Unit() {  // uniform in [0, 1)
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(state_ >> 11) * 0x1p-53;
  }
  double Between(double lo, double hi) { return lo + (hi - lo) * Unit(); }
  double Sign() { return Unit() < 0.5 ? -1.0 : 1.0; }
  // ±10^e with e uniform in [lo, hi).
  double Magnitude(double lo, double hi) { return Sign() * std::pow(10.0, Between(lo, hi)); }

 private:
  std::uint64_t state_ = 20240229;
};

struct Triple {
  double a, b, c;
};

std::vector<Triple> RandomTriples() {
  Random random;
  std::vector<Triple> triples;
  // Any triple of magnitudes from 1E-8 to 1E8: real and complex roots.
  for (int i = 0; i < 1500; ++i) {
    triples.push_back({random.Magnitude(-8, 8), random.Magnitude(-8, 8), random.Magnitude(-8, 8)});
  }
  // b² ≫ |4ac|, by up to 1E16: one root much smaller than the other.
  while (triples.size() < 3000) {
    const double ea = random.Between(-8, 8), ec = random.Between(-8, 8);
    const double eb = (ea + ec) / 2 + random.Between(2, 8);
    if (eb >= 8) continue;
    triples.push_back({random.Sign() * std::pow(10.0, ea), random.Sign() * std::pow(10.0, eb),
                       random.Sign() * std::pow(10.0, ec)});
  }
  // Near-double roots r and r(1 + δ), |δ| from 2^-20 down to 2^-60 and 0, as rounded coefficients:
  // b² and 4ac agree in nearly all their digits, and d decides between real and complex.
  while (triples.size() < 4500) {
    const double a = random.Magnitude(-2, 2);
    const double r1 = random.Magnitude(-3, 3);
    const double delta =
        random.Unit() < 0.1 ? 0.0 : random.Sign() * std::exp2(-random.Between(20, 60));
    const double r2 = r1 * (1 + delta);
    triples.push_back({a, -a * (r1 + r2), (a * r1) * r2});
  }
  return triples;
}

TEST(SolveQuadraticAccuracy, EveryRootIsWithinFourUlpsOfTheTrueRoot) {
  double worst_d = 0, worst_root = 0;
  int real_count = 0;
  for (const Triple& t : RandomTriples()) {
    SCOPED_TRACE(::testing::Message()
                 << std::hexfloat << "a=" << t.a << " b=" << t.b << " c=" << t.c);
    Big a(t.a), b(t.b), c(t.c), exact_d, four_ac;
    ASSERT_EQ(mpfr_sqr(exact_d.get(), b.get(), MPFR_RNDN), 0);
    ASSERT_EQ(mpfr_mul(four_ac.get(), a.get(), c.get(), MPFR_RNDN), 0);
    mpfr_mul_2ui(four_ac.get(), four_ac.get(), 2, MPFR_RNDN);
    ASSERT_EQ(mpfr_sub(exact_d.get(), exact_d.get(), four_ac.get(), MPFR_RNDN), 0);

    const double d = Discriminant(t.a, t.b, t.c);
    const double d_ulps = UlpsFrom(d, exact_d);
    EXPECT_LE(d_ulps, 2.0) << "d=" << d;
    worst_d = std::max(worst_d, d_ulps);

    const auto roots = SolveQuadratic(t.a, t.b, t.c);
    Big root, two_a, s;
    mpfr_mul_2ui(two_a.get(), a.get(), 1, MPFR_RNDN);
    if (mpfr_sgn(exact_d.get()) >= 0) {
      ASSERT_TRUE(std::holds_alternative<RealRoots>(roots));
      const RealRoots& x = std::get<RealRoots>(roots);
      ++real_count;
      mpfr_sqrt(s.get(), exact_d.get(), MPFR_RNDN);
      for (const auto& [value, sign] : {std::pair{x.x1, 1}, std::pair{x.x2, -1}}) {
        // (−b ± √D) / (2a)
        if (sign > 0) {
          mpfr_sub(root.get(), s.get(), b.get(), MPFR_RNDN);
        } else {
          mpfr_add(root.get(), s.get(), b.get(), MPFR_RNDN);
          mpfr_neg(root.get(), root.get(), MPFR_RNDN);
        }
        mpfr_div(root.get(), root.get(), two_a.get(), MPFR_RNDN);
        const double ulps = UlpsFrom(value, root);
        EXPECT_LE(ulps, 4.0) << (sign > 0 ? "X1=" : "X2=") << value;
        worst_root = std::max(worst_root, ulps);
      }
    } else {
      ASSERT_TRUE(std::holds_alternative<ComplexRoots>(roots));
      const ComplexRoots& z = std::get<ComplexRoots>(roots);
      mpfr_neg(root.get(), b.get(), MPFR_RNDN);
      mpfr_div(root.get(), root.get(), two_a.get(), MPFR_RNDN);
      const double re_ulps = UlpsFrom(z.re, root);
      mpfr_neg(s.get(), exact_d.get(), MPFR_RNDN);
      mpfr_sqrt(s.get(), s.get(), MPFR_RNDN);
      mpfr_div(root.get(), s.get(), two_a.get(), MPFR_RNDN);
      mpfr_abs(root.get(), root.get(), MPFR_RNDN);
      const double im_ulps = UlpsFrom(z.im, root);
      EXPECT_LE(re_ulps, 4.0) << "re=" << z.re;
      EXPECT_LE(im_ulps, 4.0) << "im=" << z.im;
      worst_root = std::max({worst_root, re_ulps, im_ulps});
    }
  }
  RecordProperty("worst_discriminant_ulps", std::to_string(worst_d));
  RecordProperty("worst_root_ulps", std::to_string(worst_root));
  RecordProperty("real_cases", real_count);
  EXPECT_GT(real_count, 1000);  // both kinds are well represented
  EXPECT_LT(real_count, 4000);
}

}  // namespace
}  // namespace tamrix::testing
