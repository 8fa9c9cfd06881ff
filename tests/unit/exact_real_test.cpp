// Rounding exact reals: rationals exactly, algebraic roots through enclosures.

#include "numtext/exact_real.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "numtext/enclosure.h"

namespace tamrix {
namespace {

std::string Text(const Decimal& d) {
  return (d.negative ? "-" : "") + d.digits.get_str() + "E" + std::to_string(d.exponent);
}

// The positive square root of a positive rational r, as a root of X² − r.
ExactReal SquareRoot(const mpq_class& r) {
  return ExactReal::Root({-r, 0, 1}, 1, [r](arb_t ball, slong precision) {
    ToBall(ball, r, precision);
    arb_sqrt(ball, ball, precision);
    return true;
  });
}

TEST(ExactReal, RoundsARationalOnce) {
  const ExactReal third(mpq_class(-1, 3));
  EXPECT_EQ(Text(third.RoundSignificant(15)), "-333333333333333E-15");
  EXPECT_EQ(Text(third.RoundFixed(15, 4)), "-3333E-4");
  EXPECT_EQ(Text(ExactReal(mpq_class(1, 8)).RoundSignificant(2)), "13E-2");  // a half: away
  EXPECT_EQ(Text(ExactReal(mpq_class(-1, 8)).RoundSignificant(2)), "-13E-2");
  EXPECT_EQ(Text(ExactReal(mpq_class(-1, 300)).RoundFixed(15, 2)), "0E-2");  // no sign at zero
  EXPECT_EQ(Text(ExactReal(mpq_class(9999, 1000)).RoundSignificant(3)), "100E-1");  // carries
  EXPECT_EQ(ExactReal(mpq_class(1, 3)).NearestDouble(), 1.0 / 3);
  EXPECT_EQ(ExactReal(mpq_class(0)).Sign(), 0);
}

TEST(ExactReal, GivesTheNearestDoubleOrNothingBeyondTheRange) {
  constexpr double kMax = std::numeric_limits<double>::max();
  const mpq_class max = ExactOf(kMax);
  const mpq_class half_step = ExactOf(std::ldexp(1.0, 970));  // half the last step below 2^1024
  EXPECT_EQ(ExactReal(max + half_step - mpq_class(1)).NearestDouble(), kMax);
  EXPECT_EQ(ExactReal(max + half_step).NearestDouble(), std::nullopt);  // a tie goes to 2^1024
  EXPECT_EQ(ExactReal(-max - half_step).NearestDouble(), std::nullopt);
  // Ties between doubles go to the even one; subnormals are rounded in their own grid.
  const mpq_class one_and_half_ulp = 1 + ExactOf(std::ldexp(1.5, -52));
  EXPECT_EQ(ExactReal(one_and_half_ulp).NearestDouble(), 1 + std::ldexp(2.0, -52));
  const double least = std::numeric_limits<double>::denorm_min();
  EXPECT_EQ(ExactReal(ExactOf(least) / 2).NearestDouble(), 0.0);
  EXPECT_EQ(ExactReal(ExactOf(least) * 3 / 2).NearestDouble(), 2 * least);
}

TEST(ExactReal, RoundsAnIrrationalRootCorrectly) {
  const ExactReal root2 = SquareRoot(2);
  EXPECT_EQ(Text(root2.RoundSignificant(15)), "141421356237310E-14");
  EXPECT_EQ(Text((-root2).RoundFixed(15, 3)), "-1414E-3");
  EXPECT_EQ(root2.NearestDouble(), std::sqrt(2.0));
  EXPECT_EQ((-root2).Sign(), -1);
  // √188/16 = 0.856956825050130515...: its double, 0.856956825050130490..., would give ...130.
  EXPECT_EQ(Text(SquareRoot(mpq_class(188, 256)).RoundSignificant(15)), "856956825050131E-15");
}

// (√2 − 1)·3/2 = 0.62132034355964257...; shifting and scaling a root stays exact, also on a
// boundary: √(25/16) shifted by -1/4 is 1, scaled by 3/2 is 15/8 = 1.875 (a tie at 3 digits).
TEST(ExactReal, ShiftsAndScalesARootExactly) {
  const ExactReal shifted = SquareRoot(2).Shifted(-1);
  EXPECT_EQ(Text(shifted.Scaled(mpq_class(3, 2)).RoundSignificant(15)), "621320343559643E-15");
  EXPECT_EQ(shifted.Scaled(-3).Sign(), -1);
  EXPECT_EQ(SquareRoot(2).Shifted(mpq_class(-141421, 100000)).Sign(), 1);
  EXPECT_EQ(SquareRoot(2).Shifted(mpq_class(-141422, 100000)).Sign(), -1);
  const ExactReal five_quarters = SquareRoot(mpq_class(25, 16));
  EXPECT_EQ(five_quarters.Shifted(mpq_class(-1, 4)).Shifted(-1).Sign(), 0);
  EXPECT_EQ(Text(five_quarters.Scaled(mpq_class(3, 2)).RoundSignificant(3)), "188E-2");
  EXPECT_EQ(Text(five_quarters.Scaled(mpq_class(-3, 2)).RoundSignificant(3)), "-188E-2");
  EXPECT_EQ(five_quarters.Scaled(0).Sign(), 0);
  EXPECT_EQ(ExactReal(mpq_class(1, 3)).Shifted(1).Scaled(3).NearestDouble(), 4.0);
}

// A quotient of whole numbers not in lowest terms rounds as the rational it is, ties and zero
// included, and is brought to lowest terms only when asked whether it is rational; shifting,
// scaling and negating keep it a quotient.
TEST(ExactReal, RoundsAQuotientAsItsRational) {
  const ExactReal third = ExactReal::Quotient(-2, 6);
  EXPECT_EQ(Text(third.RoundSignificant(15)), "-333333333333333E-15");
  EXPECT_EQ(third.NearestDouble(), -1.0 / 3);
  ASSERT_NE(third.IfRational(), nullptr);
  EXPECT_EQ(*third.IfRational(), mpq_class(-1, 3));
  const ExactReal eighth = ExactReal::Quotient(3, -24);  // -1/8: a half at two digits
  EXPECT_EQ(Text(eighth.RoundSignificant(2)), "-13E-2");
  EXPECT_EQ(ExactReal::Quotient(0, 7).Sign(), 0);
  EXPECT_EQ(ExactReal::Quotient(0, 7).NearestDouble(), 0.0);
  EXPECT_EQ(*(-third).IfRational(), mpq_class(1, 3));
  EXPECT_EQ(*third.Shifted(mpq_class(1, 3)).IfRational(), 0);
  EXPECT_EQ(third.Scaled(mpq_class(-3, 2)).NearestDouble(), 0.5);
  EXPECT_EQ(Text(third.Scaled(mpq_class(3, 8)).RoundSignificant(2)), "-13E-2");
}

// An enclosure that never isolates its root is a fault of the program: the rounding stops with
// an internal error instead of narrowing for ever.
TEST(ExactReal, StopsWhenAnEnclosureNeverDecides) {
  const ExactReal stuck = ExactReal::Root({-2, 0, 1}, 1, [](arb_t ball, slong) {
    arb_set_si(ball, 1);
    return false;
  });
  EXPECT_THROW(stuck.Sign(), std::logic_error);
}

// Roots that are rational lie exactly on a rounding boundary or at zero: the exact sign of the
// polynomial there decides.
TEST(ExactReal, DecidesARationalRootOnABoundaryExactly) {
  const ExactReal five_quarters = SquareRoot(mpq_class(25, 16));
  EXPECT_EQ(Text(five_quarters.RoundSignificant(2)), "13E-1");
  EXPECT_EQ(Text((-five_quarters).RoundSignificant(2)), "-13E-1");
  EXPECT_EQ(Text(five_quarters.RoundFixed(15, 1)), "13E-1");
  const mpq_class between = 1 + ExactOf(std::ldexp(1.5, -52));  // halfway between two doubles
  EXPECT_EQ(SquareRoot(between * between).NearestDouble(), 1 + std::ldexp(2.0, -52));
  // The root 0 of X² − X, enclosed by ever narrower balls around it.
  const ExactReal zero = ExactReal::Root({0, -1, 1}, -1, [](arb_t ball, slong precision) {
    arb_zero(ball);
    mag_set_ui_2exp_si(arb_radref(ball), 1, -precision);
    return true;
  });
  EXPECT_EQ(zero.Sign(), 0);
  EXPECT_EQ(Text(zero.RoundSignificant(15)), "0E0");
  EXPECT_EQ(zero.NearestDouble(), 0.0);
}

}  // namespace
}  // namespace tamrix
