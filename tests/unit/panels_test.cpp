// What every panel does alike: values beyond the range of a double are refused by the solve and the
// check with one error, and the check verifies the roots the result fields show against the
// coefficient fields as they are now.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "app/model/panel_table.h"
#include "recording_presenter.h"
#include "tests/support/random.h"

namespace tamrix::testing {
namespace {

const PanelControls* const kLinear = &PanelOf(Button::Command1);
const PanelControls* const kQuadratic = &PanelOf(Button::Command2);
const PanelControls* const kCubic = &PanelOf(Button::Command3);
const PanelControls* const kSystem = &PanelOf(Button::Command4);

// Types the texts into the first of the panel's coefficient fields, in the panel's order.
void TypeInto(FormFixture& f, const PanelControls& panel, const std::vector<std::string>& texts) {
  for (std::size_t i = 0; i < texts.size(); ++i) f.Type(panel.coefficients[i], texts[i]);
}

std::vector<std::string> CoefficientTexts(const FormFixture& f, const PanelControls& panel) {
  std::vector<std::string> texts;
  for (Field field : panel.coefficients) texts.push_back(f.form.Text(field));
  return texts;
}

std::vector<std::string> ResultTexts(const FormFixture& f, const PanelControls& panel) {
  std::vector<std::string> texts;
  for (const ResultSlot& slot : panel.results) texts.push_back(f.form.Text(slot.field));
  return texts;
}

// ---- Values beyond the range of a double ----

struct RangeCase {
  const char* name;
  const PanelControls* panel;
  std::vector<std::string> texts;
};

void PrintTo(const RangeCase& c, std::ostream* os) {
  *os << c.name;
}

class PanelsRefuse : public ::testing::TestWithParam<RangeCase> {};

// Typed or computed, such a value gives the one error message and changes no field; the handler's
// first step, the check button's state, has still happened.
TEST_P(PanelsRefuse, ValuesBeyondTheRangeOfADouble) {
  const RangeCase& c = GetParam();
  FormFixture f;
  TypeInto(f, *c.panel, c.texts);
  const std::vector<std::string> results = ResultTexts(f, *c.panel);
  EXPECT_EQ(f.Press(c.panel->solve), std::vector{Error("数值超出范围，请检查输入！")});
  EXPECT_EQ(CoefficientTexts(f, *c.panel), c.texts);
  EXPECT_EQ(ResultTexts(f, *c.panel), results);
  EXPECT_TRUE(f.form.Enabled(c.panel->check));
  EXPECT_EQ(f.Press(c.panel->check), std::vector{Error("数值超出范围，请检查输入！")});
  EXPECT_EQ(CoefficientTexts(f, *c.panel), c.texts);
  EXPECT_FALSE(f.form.Enabled(c.panel->check));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PanelsRefuse,
    ::testing::Values(RangeCase{"LinearTypedA", kLinear, {"1E400", "1"}},
                      RangeCase{"LinearTypedBWithZeroA", kLinear, {"0", "1E400"}},
                      RangeCase{"LinearRootBeyond", kLinear, {"1E-300", "1E300"}},
                      RangeCase{"QuadraticTypedA", kQuadratic, {"1E400", "1", "1"}},
                      RangeCase{"QuadraticTypedB", kQuadratic, {"1", "-1E400", "1"}},
                      RangeCase{"QuadraticTypedC", kQuadratic, {"1", "1", "1E400"}},
                      // Refused before the zero a is replaced by 1.
                      RangeCase{"QuadraticTypedBWithZeroA", kQuadratic, {"", "1E400", "1"}},
                      RangeCase{"QuadraticRootBeyond", kQuadratic, {"1E-300", "1E10", "1"}},
                      RangeCase{
                          "QuadraticComplexPartsBeyond", kQuadratic, {"1E-320", "1E-10", "1E300"}},
                      RangeCase{"CubicTypedP", kCubic, {"1E400", "1"}},
                      RangeCase{"CubicTypedQ", kCubic, {"1", "-1E400"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The check verifies the roots shown, for the fields as they are now ----

struct NowCase {
  const char* name;
  const PanelControls* panel;
  std::vector<std::string> solved;   // the coefficients when solved
  std::vector<std::string> checked;  // the coefficients when checked
  std::vector<std::string> shown;    // the results the solve wrote, which the check leaves
  Message check;
};

void PrintTo(const NowCase& c, std::ostream* os) {
  *os << c.name;
}

class PanelsCheck : public ::testing::TestWithParam<NowCase> {};

TEST_P(PanelsCheck, TheRootsShownAgainstTheFieldsAsTheyAreNow) {
  const NowCase& c = GetParam();
  FormFixture f;
  TypeInto(f, *c.panel, c.solved);
  EXPECT_TRUE(f.Press(c.panel->solve).empty());
  EXPECT_EQ(ResultTexts(f, *c.panel), c.shown);
  TypeInto(f, *c.panel, c.checked);
  EXPECT_EQ(f.Press(c.panel->check), std::vector{c.check});
  EXPECT_EQ(ResultTexts(f, *c.panel), c.shown);
  EXPECT_FALSE(f.form.Enabled(c.panel->check));
}

const Message kCorrect = Plain("计算正确");
const Message kDoubtful = Plain("计算可能有误，请刷新后再试。");

INSTANTIATE_TEST_SUITE_P(
    Cases, PanelsCheck,
    ::testing::Values(
        NowCase{"LinearUnchanged", kLinear, {"2", "-4"}, {"2", "-4"}, {"2."}, kCorrect},
        // 3X − 4 = 0 beside the root 2 of 2X − 4 = 0.
        NowCase{"LinearChangedA", kLinear, {"2", "-4"}, {"3", "-4"}, {"2."}, kDoubtful},
        NowCase{"LinearChangedB", kLinear, {"2", "-4"}, {"2", "-6"}, {"2."}, kDoubtful},
        // A change beyond the digits shown: "2." is the root of the new equation too.
        NowCase{"LinearChangedBeyondTheDigitsShown",
                kLinear,
                {"2", "-4"},
                {"2", "-4.00000000000000000001"},
                {"2."},
                kCorrect},
        NowCase{"QuadraticNowComplex",
                kQuadratic,
                {"1", "-3", "2"},
                {"1", "-3", "5"},
                {"2.", "1."},
                Warning("方程无实数解！")},
        NowCase{"QuadraticOtherRoots",
                kQuadratic,
                {"1", "-3", "2"},
                {"1", "-5", "6"},
                {"2.", "1."},
                kDoubtful},
        // The same roots, but X1 belongs to +√d, which for a < 0 is the smaller one.
        NowCase{"QuadraticRootsSwapped",
                kQuadratic,
                {"1", "-3", "2"},
                {"-1", "3", "-2"},
                {"2.", "1."},
                kDoubtful},
        // Both roots normal doubles whose squares are below every double.
        NowCase{"QuadraticTinyRootsOfHugeCoefficients",
                kQuadratic,
                {"1E200", "-3E40", "2E-120"},
                {"1E200", "-3E40", "2E-120"},
                {"0.", "0."},
                kCorrect},
        // Roots 4 and −2 ± √3: with q = 4 they are −4 and 2 ± √3.
        NowCase{"CubicChangedQ", kCubic, {"-15", "-4"}, {"-15", "4"}, {"4."}, kDoubtful},
        NowCase{"CubicUnchanged", kCubic, {"-15", "-4"}, {"-15", "-4"}, {"4."}, kCorrect},
        // X³ − 1E206X = 0 at 1E103, whose cube is beyond every double.
        NowCase{"CubicRootWhoseCubeOverflows",
                kCubic,
                {"-1E206", "0"},
                {"-1E206", "0"},
                {"1" + std::string(103, '0') + "."},
                kCorrect},
        NowCase{"SystemNowParallel",
                kSystem,
                // a, b and c of rows 1 to 3, then d of rows 1 to 3.
                {"1", "1", "", "1", "-1", "", "", "", "", "-3", "-1", ""},
                {"1", "1", "", "2", "2", "", "", "", "", "-3", "-7", ""},
                {"2.", "1.", ""},
                Plain("两直线平行，方程组无解！")},
        NowCase{"SystemChanged",
                kSystem,
                {"1", "1", "", "1", "-1", "", "", "", "", "-3", "-1", ""},
                {"1", "1", "", "1", "-1", "", "", "", "", "-3", "-2", ""},
                {"2.", "1.", ""},
                Plain("方程组解可能有误，请重新调整顺序后再试！")},
        NowCase{"SystemUnchanged",
                kSystem,
                {"1", "1", "", "1", "-1", "", "", "", "", "-3", "-1", ""},
                {"1", "1", "", "1", "-1", "", "", "", "", "-3", "-1", ""},
                {"2.", "1.", ""},
                Plain("方程组解正确！")}),
    [](const auto& info) { return std::string(info.param.name); });

// A check compares its own window's result fields with the roots of its coefficient fields: a
// second window with the same coefficients showing another root doubts it, while the window that
// solved them, its coefficients edited and edited back, finds its roots right.
TEST(PanelsCheckTwoWindows, EachAgainstItsOwnResults) {
  FormFixture solved, other;
  TypeInto(solved, *kLinear, {"2", "-4"});
  EXPECT_TRUE(solved.Press(kLinear->solve).empty());
  TypeInto(other, *kLinear, {"2", "-4"});
  other.Type(Field::Text3, "3.");
  other.form.SetEnabled(kLinear->check, true);
  EXPECT_EQ(other.Press(kLinear->check), std::vector{kDoubtful});
  TypeInto(solved, *kLinear, {"3", "-4"});
  TypeInto(solved, *kLinear, {"2", "-4"});
  EXPECT_EQ(solved.Press(kLinear->check), std::vector{kCorrect});
}

// ---- The check over random equations, their coefficients from 1E-300 to 1E+300 ----

// A decimal of four digits and a random sign at about 10^decade: "-1234E-302".
std::string RandomCoefficient(Random& random, int decade) {
  const int exponent = std::clamp(decade + static_cast<int>(random.Below(41)) - 20, -300, 300);
  return (random.Coin() ? "-" : "") + std::to_string(1 + random.Below(9999)) + "E" +
         std::to_string(exponent);
}

// A coefficient changed by a unit of its last digit: "-1234E-302" becomes "-1235E-302".
std::string Changed(const std::string& text) {
  const bool negative = text.front() == '-';
  const std::size_t e = text.find('E');
  const long mantissa = std::stol(text.substr(negative ? 1 : 0, e - (negative ? 1 : 0)));
  return (negative ? "-" : "") + std::to_string(mantissa + 1) + text.substr(e);
}

// Solved, the check says the roots shown are right; after one coefficient is changed, it doubts
// them exactly when a solve of the changed fields would show other texts (a change may move a
// root by less than its last digit shown), as a second window solving them tells.
class PanelsCheckRandomly : public ::testing::TestWithParam<PanelControls> {};

TEST_P(PanelsCheckRandomly, TheShownRootsAtEveryScale) {
  const PanelControls& panel = GetParam();
  const bool system = panel.solve == Button::Command4;
  const Message correct = Plain(system ? "方程组解正确！" : "计算正确");
  const Message doubtful =
      Plain(system ? "方程组解可能有误，请重新调整顺序后再试！" : "计算可能有误，请刷新后再试。");
  Random random(20261225 + static_cast<std::uint64_t>(panel.solve));
  for (const int decade : {-300, -200, -100, -30, 0, 30, 100, 200, 300}) {
    int doubted = 0;
    bool visible = false;  // a root shown with a digit other than 0
    for (int sample = 0; sample < 25; ++sample) {
      std::vector<std::string> texts;
      for (std::size_t i = 0; i < panel.coefficients.size(); ++i) {
        texts.push_back(RandomCoefficient(random, decade));
      }
      FormFixture f;
      TypeInto(f, panel, texts);
      // Refusals, complex roots and roots beyond the range have checks of their own.
      if (!f.Press(panel.solve).empty()) continue;
      SCOPED_TRACE(::testing::PrintToString(texts));
      EXPECT_EQ(f.Press(panel.check), std::vector{correct});

      const std::size_t changed = random.Below(panel.coefficients.size());
      texts[changed] = Changed(texts[changed]);
      FormFixture other;
      TypeInto(other, panel, texts);
      if (!other.Press(panel.solve).empty()) continue;
      const std::vector<std::string> shown = ResultTexts(f, panel);
      const bool same = ResultTexts(other, panel) == shown;
      visible = visible || std::any_of(shown.begin(), shown.end(), [](const std::string& t) {
                  return t.find_first_of("123456789") != std::string::npos;
                });
      // Solved again, for a check; the fields then show the roots of the equation before the
      // change.
      f.Press(panel.solve);
      TypeInto(f, panel, texts);
      EXPECT_EQ(f.Press(panel.check), std::vector{same ? correct : doubtful}) << texts[changed];
      doubted += same ? 0 : 1;
    }
    // The cubic's roots of coefficients below about 1E-60 are shown as "0." at 18 places.
    if (visible) {
      EXPECT_GT(doubted, 0) << "no change at 1E" << decade << " moved a root shown";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Panels, PanelsCheckRandomly, ::testing::ValuesIn(kPanels),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tamrix::testing
