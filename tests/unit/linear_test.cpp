// The linear panel: Command1 solves aX + b = 0 into Text3, Command6 checks it.

#include <gtest/gtest.h>

#include "recording_presenter.h"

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
  FormFixture f;
  f.Type(Field::Text1, c.a);
  f.Type(Field::Text2, c.b);
  EXPECT_TRUE(f.Press(Button::Command1).empty());
  EXPECT_EQ(f.form.Text(Field::Text3), c.shown);
  EXPECT_TRUE(f.form.Enabled(Button::Command6));
  EXPECT_EQ(f.Press(Button::Command6), std::vector{Plain(c.check)});
  EXPECT_FALSE(f.form.Enabled(Button::Command6));
}

constexpr const char* kCorrect = "计算正确";

INSTANTIATE_TEST_SUITE_P(
    Cases, LinearPanel,
    ::testing::Values(LinearCase{"Whole", "2", "-4", "2.", kCorrect},
                      LinearCase{"Third", "3", "1", "-0.333333333333333", kCorrect},
                      // 49 * X + 1 is one rounding error from zero: as exact as a double allows.
                      LinearCase{"RoundingSizedResidual", "49", "1", "-0.0204081632653061",
                                 kCorrect},
                      LinearCase{"DecimalCoefficients", "0.1", "0.3", "-3.", kCorrect},
                      LinearCase{"NegativeZeroRoot", "3", "", "0.", kCorrect},
                      LinearCase{"HugeRoot", "3E-6", "3E+6", "-1000000000000.", kCorrect},
                      LinearCase{"TinyRoot", "3E+6", "-3E-6", "0.000000000001", kCorrect},
                      LinearCase{"FullWidthInput", "２", "－４", "2.", kCorrect}),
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

TEST(LinearPanelRefusals, ValuesBeyondTheRangeOfADoubleAreRefused) {
  for (auto [a, b] : {std::pair{"1E400", "1"}, {"0", "1E400"}, {"1E-300", "1E300"}}) {
    FormFixture f;
    f.Type(Field::Text1, a);
    f.Type(Field::Text2, b);
    EXPECT_EQ(f.Press(Button::Command1), std::vector{Error("数值超出范围，请检查输入！")})
        << a << " " << b;
    EXPECT_EQ(f.form.Text(Field::Text3), "0");
    EXPECT_EQ(f.Press(Button::Command6), std::vector{Error("数值超出范围，请检查输入！")});
    EXPECT_FALSE(f.form.Enabled(Button::Command6));
  }
}

// 1E-600 is right to 18 places as "0.", but no double holds it for the check to substitute.
TEST(LinearPanelRefusals, ARootBelowTheNormalDoublesIsShownButNotChecked) {
  FormFixture f;
  f.Type(Field::Text1, "1E300");
  f.Type(Field::Text2, "-1E-300");
  EXPECT_TRUE(f.Press(Button::Command1).empty());
  EXPECT_EQ(f.form.Text(Field::Text3), "0.");
  EXPECT_EQ(f.Press(Button::Command6), std::vector{Error("数值超出范围，请检查输入！")});
}

TEST(LinearPanelCheck, ChecksTheFieldsAsTheyAreNowNotTheShownRoot) {
  FormFixture f;
  f.Type(Field::Text1, "2");
  f.Type(Field::Text2, "-4");
  f.Press(Button::Command1);
  f.Type(Field::Text2, "-6");
  EXPECT_EQ(f.Press(Button::Command6), std::vector{Plain(kCorrect)});
  EXPECT_EQ(f.form.Text(Field::Text3), "2.");
}

}  // namespace
}  // namespace tamrix::testing
