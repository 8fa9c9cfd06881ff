// What every panel does alike: values beyond the range of a double are refused by the solve and the
// check with one error, and the check works from the coefficient fields as they are now, never
// from the result fields.

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "app/model/panel_table.h"
#include "recording_presenter.h"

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

// ---- The check reads the fields as they are now ----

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

TEST_P(PanelsCheck, TheFieldsAsTheyAreNowNotTheShownResults) {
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

INSTANTIATE_TEST_SUITE_P(
    Cases, PanelsCheck,
    ::testing::Values(
        NowCase{"Linear", kLinear, {"2", "-4"}, {"2", "-6"}, {"2."}, Plain("计算正确")},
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
                Plain("计算正确")},
        // Roots −4 and 2 ± √3: 4 is no longer one of them.
        NowCase{"Cubic", kCubic, {"-15", "-4"}, {"-15", "4"}, {"4."}, Plain("计算正确")},
        NowCase{"SystemNowParallel",
                kSystem,
                // a, b and c of rows 1 to 3, then d of rows 1 to 3.
                {"1", "1", "", "1", "-1", "", "", "", "", "-3", "-1", ""},
                {"1", "1", "", "2", "2", "", "", "", "", "-3", "-7", ""},
                {"2.", "1.", ""},
                Plain("两直线平行，方程组无解！")}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tamrix::testing
