// The linear-system panel: SolveLinearSystem and CheckLinearSystem, Command4 (solve into Text22 to
// Text24) and Command5 (check) through the model, and properties over random systems.

#include "solvers/linear_system.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "big_float.h"
#include "numtext/number_text.h"
#include "recording_presenter.h"

namespace tamrix::testing {
namespace {

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();

// Rows (a, b, c, d) of aX + bY + cZ + d = 0.
using Rows = std::array<std::array<double, 4>, 3>;

SystemCoefficients System(const Rows& r) {
  return {r[0][0], r[0][1], r[0][2], r[0][3], r[1][0], r[1][1],
          r[1][2], r[1][3], r[2][0], r[2][1], r[2][2], r[2][3]};
}

// ---------------------------------------------------------------------------------------------
// SolveLinearSystem and CheckLinearSystem

LinearSystemOutcome Refusal(SystemRefusal refusal) {
  LinearSystemOutcome outcome;
  outcome.refusal = refusal;
  return outcome;
}

LinearSystemOutcome Solution(double x, double y, std::optional<double> z = std::nullopt) {
  LinearSystemOutcome outcome;
  outcome.unknowns = z ? 3 : 2;
  outcome.x = x;
  outcome.y = y;
  outcome.z = z;
  return outcome;
}

struct SolveCase {
  const char* name;
  Rows rows;
  LinearSystemOutcome expected;
};

void PrintTo(const SolveCase& c, std::ostream* os) {
  *os << c.name;
}

class SolveLinearSystemTable : public ::testing::TestWithParam<SolveCase> {};

TEST_P(SolveLinearSystemTable, RefusesOrSolves) {
  const SolveCase& c = GetParam();
  const LinearSystemOutcome outcome = SolveLinearSystem(System(c.rows));
  EXPECT_TRUE(outcome.in_range);
  EXPECT_EQ(outcome.refusal, c.expected.refusal);
  if (c.expected.refusal) return;
  EXPECT_EQ(outcome.unknowns, c.expected.unknowns);
  EXPECT_EQ(outcome.x, c.expected.x);
  EXPECT_EQ(outcome.y, c.expected.y);
  ASSERT_EQ(outcome.z.has_value(), c.expected.z.has_value());
  if (c.expected.z) {
    EXPECT_EQ(*outcome.z, *c.expected.z);
    EXPECT_EQ(std::signbit(*outcome.z), std::signbit(*c.expected.z));
  }
}

using R = SystemRefusal;
constexpr std::array<double, 4> kEmpty = {0, 0, 0, 0};

INSTANTIATE_TEST_SUITE_P(
    Cases, SolveLinearSystemTable,
    ::testing::Values(
        SolveCase{"AllZero", {kEmpty, kEmpty, kEmpty}, Refusal(R::XOrYMissing)},
        SolveCase{"NoXAnywhere",
                  {{{0, 1, 1, -1}, {0, 1, -1, -1}, {0, 0, 1, 0}}},
                  Refusal(R::XOrYMissing)},
        // Row 3 takes part in this test even though the system has two unknowns.
        SolveCase{"NoYInRowsOneAndTwoButInRowThree",
                  {{{1, 0, 0, -1}, {2, 0, 0, -2}, {0, 1, 0, 0}}},
                  Refusal(R::InfinitelySolvable)},
        SolveCase{"TwoUnknowns", {{{1, 1, 0, -3}, {1, -1, 0, -1}, kEmpty}}, Solution(2, 1)},
        SolveCase{
            "RowThreeIgnored", {{{1, 1, 0, -3}, {1, -1, 0, -1}, {5, 7, 0, 100}}}, Solution(2, 1)},
        SolveCase{
            "ZeroFirstXInTwoUnknowns", {{{0, 2, 0, -4}, {1, 1, 0, -3}, kEmpty}}, Solution(1, 2)},
        SolveCase{"Parallel", {{{1, 1, 0, -1}, {2, 2, 0, -5}, kEmpty}}, Refusal(R::ParallelLines)},
        SolveCase{
            "Coincident", {{{1, 1, 0, -1}, {2, 2, 0, -2}, kEmpty}}, Refusal(R::InfinitelySolvable)},
        SolveCase{"OnlyRowOne", {{{1, 1, 0, -1}, kEmpty, kEmpty}}, Refusal(R::InfinitelySolvable)},
        SolveCase{
            "RowTwoZeroIsFive", {{{1, 1, 0, -1}, {0, 0, 0, 5}, kEmpty}}, Refusal(R::ParallelLines)},
        // 0 = 5 and 0 = 0: no solution, though every determinant of rows 1 and 2 vanishes.
        SolveCase{
            "RowOneZeroIsFive", {{{0, 0, 0, 5}, kEmpty, {1, 1, 0, 0}}}, Refusal(R::ParallelLines)},
        // D = 0.1 * 3 - 1 * 0.3 is about 5.55e-17 in doubles, a rounding error.
        SolveCase{"DecimalParallel",
                  {{{0.1, 0.3, 0, -1}, {1, 3, 0, -3}, kEmpty}},
                  Refusal(R::ParallelLines)},
        SolveCase{"DecimalCoincident",
                  {{{0.1, 0.3, 0, -0.7}, {1, 3, 0, -7}, kEmpty}},
                  Refusal(R::InfinitelySolvable)},
        SolveCase{"ThreeUnknowns",
                  {{{1, 1, 1, -6}, {1, -1, 1, -2}, {2, 1, -1, -1}}},
                  Solution(1, 2, 3.0)},
        // X from row 1 as ((-b1) Y) / a1 - (c1 Z) / a1 - d1 / a1 is two units in the last place
        // above 12 here; one correction from the exact residual gives 12.
        SolveCase{"BackSubstitutionRefined",
                  {{{3, -5, -4, -3}, {3, 0, 2, 8}, {-9, 5, 1, 9}}},
                  Solution(12, 24.2, -22.0)},
        // The rows of ZeroFirstXInThreeUnknowns with 0.000001 typed in place of the zero: the
        // elimination alone gives X = 5.55e-5, Y = 1.0000000000555 and Z = 1.99999999989.
        SolveCase{"TinyFirstXRefined",
                  {{{0.000001, 1, 1, -3}, {1, 1, 1, -3}, {1, -1, 1, -1}}},
                  Solution(0, 1, 2.0)},
        SolveCase{"ZeroFirstXInThreeUnknowns",
                  {{{0, 1, 1, -3}, {1, 1, 1, -3}, {1, -1, 1, -1}}},
                  Refusal(R::FirstXCoefficientZero)},
        SolveCase{"ZeroFirstXRowsSwapped",
                  {{{1, 1, 1, -3}, {0, 1, 1, -3}, {1, -1, 1, -1}}},
                  Solution(0, 1, 2.0)},
        SolveCase{"Dependent",
                  {{{1, 1, 1, -3}, {2, 2, 2, -6}, {1, -1, 1, -1}}},
                  Refusal(R::ReducedSystemSingular)},
        SolveCase{"ThirdRowEmpty",
                  {{{1, 1, 1, -6}, {1, -1, 1, -2}, kEmpty}},
                  Refusal(R::ReducedSystemSingular)},
        // Delta is about 2.6e-18 in doubles, far below the rounding of its products.
        SolveCase{"DecimalDependent",
                  {{{0.1, 0.2, 0.3, -0.6}, {0.4, 0.5, 0.6, -1.5}, {0.7, 0.8, 0.9, -2.4}}},
                  Refusal(R::ReducedSystemSingular)},
        // One nonzero c makes three unknowns; Z = (0 * 6 - (-3) * 0) / (-15) is a negative zero.
        SolveCase{"OnlyC3NonzeroNegativeZeroZ",
                  {{{1, 2, 0, -3}, {2, 1, 0, 0}, {0, 0, 5, 0}}},
                  Solution(-1, 2, -0.0)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SolveLinearSystemRange, ValuesBeyondTheRangeOfADoubleAreNotSolved) {
  const std::vector<std::pair<const char*, Rows>> cases = {
      {"DeterminantOverflows", {{{1e200, 1e200, 0, 0}, {1, 1e200, 0, 0}, kEmpty}}},
      // D = 0 exactly, but its bound 2e (1e308 + 1e308) overflows: nothing can be said of it.
      {"BoundOverflowsAroundZeroDeterminant", {{{1e308, 1e308, 0, 0}, {1, 1, 0, 0}, kEmpty}}},
      {"UnknownOverflows", {{{1e-300, 0, 0, 1e300}, {0, 1, 0, 0}, kEmpty}}},
      {"ConsistencyTestOverflows", {{{1, 1, 0, 1e300}, {1e10, 1e10, 0, 1}, kEmpty}}},
      {"ReducedCoefficientOverflows", {{{1e300, 1, 1, 0}, {1, 1, 1, 1e10}, {1, 2, 3, 4}}}},
      {"ReducedDeterminantOverflows",
       {{{1e100, 1e100, 1, 0}, {1, 1e100, 1e100, 0}, {1e100, 1, 1e100, 0}}}},
  };
  for (const auto& [name, rows] : cases) {
    const LinearSystemOutcome outcome = SolveLinearSystem(System(rows));
    EXPECT_FALSE(outcome.in_range) << name;
    EXPECT_FALSE(outcome.refusal) << name;
    EXPECT_FALSE(CheckLinearSystem(System(rows)).in_range) << name;
  }
}

LinearSystemCheck Refused(SystemRefusal refusal) {
  LinearSystemCheck check;
  check.refusal = refusal;
  return check;
}

LinearSystemCheck Judged(CheckVerdict verdict) {
  LinearSystemCheck check;
  check.verdict = verdict;
  return check;
}

struct CheckCase {
  const char* name;
  Rows rows;
  LinearSystemCheck expected;
};

void PrintTo(const CheckCase& c, std::ostream* os) {
  *os << c.name;
}

class CheckLinearSystemTable : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckLinearSystemTable, RefusesOrJudges) {
  const CheckCase& c = GetParam();
  const LinearSystemCheck check = CheckLinearSystem(System(c.rows));
  EXPECT_TRUE(check.in_range);
  EXPECT_EQ(check.refusal, c.expected.refusal);
  EXPECT_EQ(check.verdict, c.expected.verdict);
}

constexpr auto kCorrect = CheckVerdict::Correct;
constexpr auto kDoubtful = CheckVerdict::Doubtful;

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckLinearSystemTable,
    ::testing::Values(
        CheckCase{
            "ThreeUnknowns", {{{1, 1, 1, -6}, {1, -1, 1, -2}, {2, 1, -1, -1}}}, Judged(kCorrect)},
        CheckCase{"TwoUnknowns", {{{1, 1, 0, -3}, {1, -1, 0, -1}, kEmpty}}, Judged(kCorrect)},
        // Row 3 took no part in the solution and is not substituted.
        CheckCase{"RowThreeNotSubstituted",
                  {{{1, 1, 0, -3}, {1, -1, 0, -1}, {5, 7, 0, 100}}},
                  Judged(kCorrect)},
        // r2 = -2^-23 beside terms near 1e9, and r1 = +2^-23 in the mirror image: both are as
        // exact as doubles allow.
        CheckCase{"BillionNegativeResidual",
                  {{{2, 1, 0, -1000000000}, {1, 3, 0, -3}, kEmpty}},
                  Judged(kCorrect)},
        CheckCase{"BillionPositiveResidual",
                  {{{2, 1, 0, -999999993}, {1, 3, 0, -3}, kEmpty}},
                  Judged(kCorrect)},
        // Eliminating X with an a1 of 1e-14 magnifies rounding errors a hundred million times;
        // the corrections recover them, X included, and every row passes.
        CheckCase{"TinyFirstXRefined",
                  {{{1e-14, -2, -4, 5}, {-6, 9, -2, -5}, {-1, 0, 5, 7}}},
                  Judged(kCorrect)},
        // Nearly singular (condition about 1e13): X is about -7.3e13 and holds few correct
        // digits, and row 1 is missed by about -4.6e-5. A negative residual fails as a positive
        // one does.
        CheckCase{"IllConditionedNegativeResidual",
                  {{{1e-13, -8, 0, 8}, {4, 5, 7, -8}, {-4, 7, -7, 7}}},
                  Judged(kDoubtful)},
        CheckCase{"TinyFirstXRowsReordered",
                  {{{-6, 9, -2, -5}, {1e-14, -2, -4, 5}, {-1, 0, 5, 7}}},
                  Judged(kCorrect)},
        CheckCase{"RefusalPassedOn", {kEmpty, kEmpty, kEmpty}, Refused(R::XOrYMissing)},
        CheckCase{"DecimalParallel",
                  {{{0.1, 0.3, 0, -1}, {1, 3, 0, -3}, kEmpty}},
                  Refused(R::ParallelLines)},
        CheckCase{"ReducedSingular",
                  {{{1, 1, 1, -3}, {2, 2, 2, -6}, {1, -1, 1, -1}}},
                  Refused(R::ReducedSystemSingular)}),
    [](const auto& info) { return std::string(info.param.name); });

// Row 2 is 1e308 (X + Y - Z - 1) = 0, or 1e308 (X - Y + Z - 1) = 0, and the solution is
// X = Y = Z = 1: the solver stays in range, but the check's residual (first) or the size of its
// terms (second, where an infinite tolerance would pass any residual) does not.
TEST(CheckLinearSystemRange, ResidualsBeyondTheRangeOfADoubleAreNotJudged) {
  for (double b2 : {1e308, -1e308}) {
    const Rows rows = {
        {{1, 0, 0, -1}, {1e308, b2, b2 > 0 ? -1e308 : 1e308, -1e308}, {0, 1e-10, 1e-10, -2e-10}}};
    const LinearSystemOutcome solved = SolveLinearSystem(System(rows));
    ASSERT_TRUE(solved.in_range);
    EXPECT_EQ(solved.x, 1);
    EXPECT_EQ(solved.y, 1);
    EXPECT_EQ(solved.z, 1.0);
    const LinearSystemCheck check = CheckLinearSystem(System(rows));
    EXPECT_FALSE(check.in_range) << b2;
    EXPECT_FALSE(check.verdict) << b2;
  }
}

// ---------------------------------------------------------------------------------------------
// Command4 and Command5 through the model

// Text fields of the panel by row: a, b, c, d.
constexpr std::array<std::array<Field, 4>, 3> kPanel = {{
    {Field::Text13, Field::Text14, Field::Text15, Field::Text9},
    {Field::Text16, Field::Text17, Field::Text18, Field::Text25},
    {Field::Text19, Field::Text20, Field::Text21, Field::Text26},
}};
using RowTexts = std::array<std::array<const char*, 4>, 3>;

constexpr const char* kXOrYMissing = "请保证X、Y为有效元，其系数三个方程不能同时为零";
constexpr const char* kParallel = "两直线平行，方程组无解！";
constexpr const char* kInfinitely = "方程组有无数解！";
constexpr const char* kFirstXZero =
    "不完全三元方程组，请重新调整顺序，使第一个方程的 X 项系数不为零。";
constexpr const char* kSolveSingular =
    "方程组可能无解或不定方程有无数解，请重新调整顺序，或将数据输入完整后再试！";
constexpr const char* kCheckSingular = "方程组可能无解，或重新调整顺序后再试！";
constexpr const char* kSystemCorrect = "方程组解正确！";
constexpr const char* kSystemDoubtful = "方程组解可能有误，请重新调整顺序后再试！";
constexpr const char* kOutOfRange = "数值超出范围，请检查输入！";

struct PanelCase {
  const char* name;
  RowTexts rows;
  std::vector<Message> solve;        // the solve's messages; none when it writes results
  std::array<const char*, 3> shown;  // Text22 to Text24 after the solve
  Message check;                     // a refusal for a zero a1 then leaves "?" in Text13
};

struct PanelFixture : FormFixture {
  explicit PanelFixture(const RowTexts& rows) {
    for (int k = 0; k < 3; ++k) {
      for (int j = 0; j < 4; ++j) Type(kPanel[k][j], rows[k][j]);
    }
    // What an earlier solve left, so that a refusal visibly leaves it alone.
    Type(Field::Text22, "7.");
    Type(Field::Text23, "8.");
    Type(Field::Text24, "9.");
  }
  std::array<std::string, 3> Shown() const {
    return {form.Text(Field::Text22), form.Text(Field::Text23), form.Text(Field::Text24)};
  }
};

void PrintTo(const PanelCase& c, std::ostream* os) {
  *os << c.name;
}

class LinearSystemPanel : public ::testing::TestWithParam<PanelCase> {};

TEST_P(LinearSystemPanel, SolveThenCheck) {
  const PanelCase& c = GetParam();
  PanelFixture f(c.rows);
  const std::string text13 = c.check.text == kFirstXZero ? "?" : c.rows[0][0];

  EXPECT_EQ(f.Press(Button::Command4), c.solve);
  EXPECT_EQ(f.Shown(), (std::array<std::string, 3>{c.shown[0], c.shown[1], c.shown[2]}));
  EXPECT_EQ(f.form.Text(Field::Text13), text13);
  EXPECT_TRUE(f.form.Enabled(Button::Command5));

  f.Type(Field::Text13, c.rows[0][0]);
  EXPECT_EQ(f.Press(Button::Command5), std::vector{c.check});
  EXPECT_EQ(f.form.Text(Field::Text13), text13);
  EXPECT_EQ(f.Shown(), (std::array<std::string, 3>{c.shown[0], c.shown[1], c.shown[2]}));
  EXPECT_FALSE(f.form.Enabled(Button::Command5));
}

constexpr std::array<const char*, 3> kUnchanged = {"7.", "8.", "9."};
constexpr std::array<const char*, 4> kBlank = {"", "", "", ""};

INSTANTIATE_TEST_SUITE_P(
    Cases, LinearSystemPanel,
    ::testing::Values(
        PanelCase{"AllEmpty",
                  {kBlank, kBlank, kBlank},
                  {Plain(kXOrYMissing)},
                  kUnchanged,
                  Plain(kXOrYMissing)},
        PanelCase{"TwoUnknowns",
                  {{{"1", "1", "", "-3"}, {"1", "-1", "", "-1"}, kBlank}},
                  {},
                  {"2.", "1.", ""},
                  Plain(kSystemCorrect)},
        PanelCase{"RowThreeIgnored",
                  {{{"1", "1", "", "-3"}, {"1", "-1", "", "-1"}, {"5", "7", "", "100"}}},
                  {},
                  {"2.", "1.", ""},
                  Plain(kSystemCorrect)},
        PanelCase{"ZeroFirstXInTwoUnknowns",
                  {{{"0", "2", "", "-4"}, {"1", "1", "", "-3"}, kBlank}},
                  {},
                  {"1.", "2.", ""},
                  Plain(kSystemCorrect)},
        PanelCase{"ThreeUnknowns",
                  {{{"1", "1", "1", "-6"}, {"1", "-1", "1", "-2"}, {"2", "1", "-1", "-1"}}},
                  {},
                  {"1.", "2.", "3."},
                  Plain(kSystemCorrect)},
        PanelCase{"NegativeZeroZ",
                  {{{"1", "2", "", "-3"}, {"2", "1", "", ""}, {"", "", "5", ""}}},
                  {},
                  {"-1.", "2.", "0."},
                  Plain(kSystemCorrect)},
        PanelCase{"Thirds",
                  {{{"3", "", "", "-2"}, {"", "3", "", "1"}, kBlank}},
                  {},
                  {"0.666666666667", "-0.333333333333", ""},
                  Plain(kSystemCorrect)},
        PanelCase{"BillionNegativeResidual",
                  {{{"2", "1", "", "-1000000000"}, {"1", "3", "", "-3"}, kBlank}},
                  {},
                  {"599999999.4", "-199999998.8", ""},
                  Plain(kSystemCorrect)},
        PanelCase{"BillionPositiveResidual",
                  {{{"2", "1", "", "-999999993"}, {"1", "3", "", "-3"}, kBlank}},
                  {},
                  {"599999995.2", "-199999997.4", ""},
                  Plain(kSystemCorrect)},
        // The elimination alone shows X = -3643.33354377747 here; refined, all three unknowns
        // are those of the exact solution to the twelve places shown.
        PanelCase{"TinyFirstX",
                  {{{"1E-10", "0.3", "0.7", "-1"},
                    {"0.9", "0.1", "0.2", "-1.2"},
                    {"0.4", "0.8", "0.3", "-1.5"}}},
                  {},
                  {"1.000000000031", "1.000000000045", "0.999999999838"},
                  Plain(kSystemCorrect)},
        PanelCase{"Parallel",
                  {{{"1", "1", "", "-1"}, {"2", "2", "", "-5"}, kBlank}},
                  {Error(kParallel)},
                  kUnchanged,
                  Plain(kParallel)},
        PanelCase{"DecimalParallel",
                  {{{"0.1", "0.3", "", "-1"}, {"1", "3", "", "-3"}, kBlank}},
                  {Error(kParallel)},
                  kUnchanged,
                  Plain(kParallel)},
        PanelCase{"RowTwoZeroIsFive",
                  {{{"1", "1", "", "-1"}, {"", "", "", "5"}, kBlank}},
                  {Error(kParallel)},
                  kUnchanged,
                  Plain(kParallel)},
        PanelCase{"Coincident",
                  {{{"1", "1", "", "-1"}, {"2", "2", "", "-2"}, kBlank}},
                  {Warning(kInfinitely)},
                  kUnchanged,
                  Plain(kInfinitely)},
        PanelCase{"OnlyRowOne",
                  {{{"1", "1", "", "-1"}, kBlank, kBlank}},
                  {Warning(kInfinitely)},
                  kUnchanged,
                  Plain(kInfinitely)},
        PanelCase{"ZeroFirstXInThreeUnknowns",
                  {{{"0", "1", "1", "-3"}, {"1", "1", "1", "-3"}, {"1", "-1", "1", "-1"}}},
                  {Warning(kFirstXZero)},
                  kUnchanged,
                  Plain(kFirstXZero)},
        PanelCase{"EmptyFirstXInThreeUnknowns",
                  {{{"", "1", "1", "-3"}, {"1", "1", "1", "-3"}, {"1", "-1", "1", "-1"}}},
                  {Warning(kFirstXZero)},
                  kUnchanged,
                  Plain(kFirstXZero)},
        PanelCase{"ZeroFirstXRowsSwapped",
                  {{{"1", "1", "1", "-3"}, {"0", "1", "1", "-3"}, {"1", "-1", "1", "-1"}}},
                  {},
                  {"0.", "1.", "2."},
                  Plain(kSystemCorrect)},
        PanelCase{"Dependent",
                  {{{"1", "1", "1", "-3"}, {"2", "2", "2", "-6"}, {"1", "-1", "1", "-1"}}},
                  {Warning(kSolveSingular)},
                  kUnchanged,
                  Plain(kCheckSingular)},
        PanelCase{"ThirdRowEmpty",
                  {{{"1", "1", "1", "-6"}, {"1", "-1", "1", "-2"}, kBlank}},
                  {Warning(kSolveSingular)},
                  kUnchanged,
                  Plain(kCheckSingular)},
        PanelCase{"DecimalDependent",
                  {{{"0.1", "0.2", "0.3", "-0.6"},
                    {"0.4", "0.5", "0.6", "-1.5"},
                    {"0.7", "0.8", "0.9", "-2.4"}}},
                  {Warning(kSolveSingular)},
                  kUnchanged,
                  Plain(kCheckSingular)},
        PanelCase{"NoXAnywhere",
                  {{{"", "1", "1", "-1"}, {"", "1", "-1", "-1"}, {"", "", "1", ""}}},
                  {Plain(kXOrYMissing)},
                  kUnchanged,
                  Plain(kXOrYMissing)},
        PanelCase{"CoefficientOutOfRange",
                  {{{"1", "1", "", "-3"}, {"1", "1E400", "", "-1"}, kBlank}},
                  {Error(kOutOfRange)},
                  kUnchanged,
                  Error(kOutOfRange)},
        // Read before any test: the all-zero X column would otherwise be refused first.
        PanelCase{"OutOfRangeBeforeRefusal",
                  {{{"", "1", "", "-1E999"}, kBlank, kBlank}},
                  {Error(kOutOfRange)},
                  kUnchanged,
                  Error(kOutOfRange)},
        PanelCase{"DeterminantOutOfRange",
                  {{{"1E200", "1E200", "", ""}, {"1", "1E200", "", ""}, kBlank}},
                  {Error(kOutOfRange)},
                  kUnchanged,
                  Error(kOutOfRange)},
        PanelCase{"ResidualOutOfRange",
                  {{{"1", "", "", "-1"},
                    {"1E308", "1E308", "-1E308", "-1E308"},
                    {"", "1E-10", "1E-10", "-2E-10"}}},
                  {},
                  {"1.", "1.", "1."},
                  Error(kOutOfRange)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LinearSystemPanelEvents, QuestionMarkIsWrittenAfterTheBoxIsClosed) {
  PanelFixture f({{{"0", "1", "1", "-3"}, {"1", "1", "1", "-3"}, {"1", "-1", "1", "-1"}}});
  const std::vector<std::string> expected = {std::string("message ") + kFirstXZero, "text Text13"};
  f.presenter.log.clear();
  f.Press(Button::Command4);
  EXPECT_EQ(f.presenter.log, expected);
  // "?" reads as 0: pressing again without correcting it gives the same warning.
  EXPECT_EQ(f.Press(Button::Command4), std::vector{Warning(kFirstXZero)});
  f.Type(Field::Text13, "0");
  f.presenter.log.clear();
  f.Press(Button::Command5);
  EXPECT_EQ(f.presenter.log, expected);
}

TEST(LinearSystemPanelEvents, OneCheckPerSolve) {
  PanelFixture f({{{"1", "1", "", "-3"}, {"1", "-1", "", "-1"}, kBlank}});
  EXPECT_FALSE(f.form.Enabled(Button::Command5));
  EXPECT_TRUE(f.Press(Button::Command5).empty());  // disabled at start
  f.Press(Button::Command4);
  EXPECT_EQ(f.Press(Button::Command5), std::vector{Plain(kSystemCorrect)});
  EXPECT_TRUE(f.Press(Button::Command5).empty());
  f.Press(Button::Command4);
  EXPECT_TRUE(f.form.Enabled(Button::Command5));
}

TEST(LinearSystemPanelEvents, SolveWritesXYZInOrderAndTouchesNothingElse) {
  PanelFixture f({{{"1", "1", "1", "-6"}, {"1", "-1", "1", "-2"}, {"2", "1", "-1", "-1"}}});
  f.presenter.log.clear();
  f.Press(Button::Command4);
  EXPECT_EQ(f.presenter.log,
            (std::vector<std::string>{"text Text22", "text Text23", "text Text24"}));
}

TEST(LinearSystemPanelEvents, CheckReadsTheFieldsAsTheyAreNow) {
  PanelFixture f({{{"1", "1", "", "-3"}, {"1", "-1", "", "-1"}, kBlank}});
  f.Press(Button::Command4);
  f.Type(Field::Text16, "2");
  f.Type(Field::Text17, "2");
  f.Type(Field::Text25, "-7");
  EXPECT_EQ(f.Press(Button::Command5), std::vector{Plain(kParallel)});
  EXPECT_EQ(f.Shown(), (std::array<std::string, 3>{"2.", "1.", ""}));
}

// ---------------------------------------------------------------------------------------------
// Properties over random systems

// The exact solution of the first n rows (n = 2 or 3) and the condition number of their matrix
// in the maximum norm, from the inverse by cofactors.
struct Reference {
  std::array<double, 3> x{};
  double condition = 0;
};

Reference Solve(const Rows& rows, int n) {
  std::array<std::array<Big, 3>, 3> a, inverse;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) a[i][j] = rows[i][j];
  Big det;
  if (n == 2) {
    det = a[0][0] * a[1][1] - a[0][1] * a[1][0];
    inverse = {{{a[1][1], Big() - a[0][1]}, {Big() - a[1][0], a[0][0]}}};
  } else {
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        const int r0 = (j + 1) % 3, r1 = (j + 2) % 3, c0 = (i + 1) % 3, c1 = (i + 2) % 3;
        inverse[i][j] = a[r0][c0] * a[r1][c1] - a[r0][c1] * a[r1][c0];
      }
    det = a[0][0] * inverse[0][0] + a[0][1] * inverse[1][0] + a[0][2] * inverse[2][0];
  }
  Reference ref;
  double norm_a = 0, norm_inverse = 0;
  for (int i = 0; i < n; ++i) {
    Big xi;
    double row_a = 0, row_inverse = 0;
    for (int j = 0; j < n; ++j) {
      inverse[i][j] = inverse[i][j] / det;
      xi = xi - inverse[i][j] * Big(rows[j][3]);
      row_a += std::fabs(rows[i][j]);
      row_inverse += std::fabs(inverse[i][j].ToDouble());
    }
    ref.x[i] = xi.ToDouble();
    norm_a = std::max(norm_a, row_a);
    norm_inverse = std::max(norm_inverse, row_inverse);
  }
  ref.condition = norm_a * norm_inverse;
  return ref;
}

// The exact determinant over the scale of its rounding errors, as the solver measures them: D
// against |a1 b2| + |a2 b1|, or Delta = a1 det against P2 Q3 + P3 Q2.
double RelativeDeterminant(const Rows& rows, int n) {
  const auto cross = [&](int k, int j) {
    const Big p = Big(rows[0][0]) * Big(rows[k][j]), q = Big(rows[k][0]) * Big(rows[0][j]);
    return std::pair{p - q, Abs(p) + Abs(q)};
  };
  if (n == 2) {
    const auto [det, size] = cross(1, 1);
    return (Abs(det) / size).ToDouble();
  }
  const auto [b2, p2] = cross(1, 1);
  const auto [c2, q2] = cross(1, 2);
  const auto [b3, p3] = cross(2, 1);
  const auto [c3, q3] = cross(2, 2);
  return (Abs(b2 * c3 - b3 * c2) / (p2 * q3 + p3 * q2)).ToDouble();
}

// max |x - reference| / max |reference| over the n unknowns, each weighted.
double RelativeError(const LinearSystemOutcome& outcome, const Reference& ref, int n,
                     const std::array<double, 3>& weights = {1, 1, 1}) {
  const std::array<double, 3> got = {outcome.x, outcome.y, outcome.z.value_or(0.0)};
  double error = 0, size = 0;
  for (int i = 0; i < n; ++i) {
    error = std::max(error, std::fabs((Big(got[i]) - Big(ref.x[i])).ToDouble()) * weights[i]);
    size = std::max(size, std::fabs(ref.x[i]) * weights[i]);
  }
  return error / size;
}

// The largest relative error of a single unknown.
double WorstUnknownError(const LinearSystemOutcome& outcome, const Reference& ref, int n) {
  const std::array<double, 3> got = {outcome.x, outcome.y, outcome.z.value_or(0.0)};
  double worst = 0;
  for (int i = 0; i < n; ++i) {
    worst = std::max(worst, std::fabs((Big(got[i]) - Big(ref.x[i])).ToDouble() / ref.x[i]));
  }
  return worst;
}

// A magnitude spread evenly over the decades from 10^min to 10^max, either sign.
double RandomFactor(std::mt19937_64& rng, double min_exponent, double max_exponent) {
  const double magnitude =
      std::pow(10.0, std::uniform_real_distribution<double>(min_exponent, max_exponent)(rng));
  return (rng() & 1) ? magnitude : -magnitude;
}

double RandomCoefficient(std::mt19937_64& rng) {
  return RandomFactor(rng, -8, 8);
}

// A random regular system of n rows, every coefficient on its own from 1e-8 to 1e8 (row 3
// random and ignored for n = 2). Every other one is nearly singular: its last row is a multiple
// of row 1 (n = 2) or a combination of rows 1 and 2 (n = 3), then one coefficient is moved by a
// relative 1e-15 to 1e-3.
Rows RandomRows(std::mt19937_64& rng, int n, bool nearly_singular) {
  Rows rows{};
  for (auto& row : rows) {
    for (int j : {0, 1, 2, 3}) row[j] = (n == 3 || j != 2) ? RandomCoefficient(rng) : 0.0;
  }
  if (nearly_singular) {
    const double alpha = RandomFactor(rng, -4, 4);
    const double beta = n == 3 ? RandomFactor(rng, -4, 4) : 0.0;
    auto& last = rows[n - 1];
    for (int j = 0; j < n; ++j) last[j] = alpha * rows[0][j] + beta * rows[1][j];
    last[n - 1] *= 1 + RandomFactor(rng, -15, -3);
  }
  return rows;
}

constexpr int kRandomCases = 3000;

// The bound of the zero test refuses a system only when its exact determinant is of the size of
// the rounding errors (within 8e of its scale, covering the bound and the rounding of the
// determinant itself); and a doubtful verdict always points at an unknown that is off by more
// than 5e-8 of itself, since a residual only exceeds 1e-7 times the sum of its terms when one of
// them is that far off. Eliminating X with a row 1 whose X coefficient is small beside the
// others' is unstable, at times beyond what the solver's corrections recover, so for three
// unknowns some verdicts are doubtful, and rightly so.
void ExpectRefusedOnlyWhenSingularAndDoubtedOnlyWhenWrong(int n, std::uint64_t seed) {
  std::mt19937_64 rng(seed);
  for (int i = 0; i < kRandomCases; ++i) {
    const Rows rows = RandomRows(rng, n, i % 2 == 1);
    const LinearSystemOutcome outcome = SolveLinearSystem(System(rows));
    ASSERT_TRUE(outcome.in_range) << i;
    if (RelativeDeterminant(rows, n) > 8 * kEpsilon) {
      ASSERT_FALSE(outcome.refusal) << i;
    }
    if (outcome.refusal) continue;
    ASSERT_EQ(outcome.unknowns, n);
    if (CheckLinearSystem(System(rows)).verdict != CheckVerdict::Correct) {
      EXPECT_GT(WorstUnknownError(outcome, Solve(rows, n), n), 5e-8) << i;
    }
  }
}

TEST(LinearSystemProperty, RandomPairsAreSolvedAccuratelyAndCheckedCorrect) {
  ExpectRefusedOnlyWhenSingularAndDoubtedOnlyWhenWrong(2, 20240601);
  // Cramer's rule on two rows is accurate to a small multiple of the condition number times e,
  // and its residuals always pass.
  std::mt19937_64 rng(20240602);
  for (int i = 0; i < kRandomCases; ++i) {
    const Rows rows = RandomRows(rng, 2, i % 2 == 1);
    const LinearSystemOutcome outcome = SolveLinearSystem(System(rows));
    if (outcome.refusal) continue;
    const Reference ref = Solve(rows, 2);
    EXPECT_LE(RelativeError(outcome, ref, 2), 4 * ref.condition * kEpsilon) << i;
    EXPECT_EQ(CheckLinearSystem(System(rows)).verdict, CheckVerdict::Correct) << i;
  }
}

TEST(LinearSystemProperty, RandomTriplesAreRefusedOnlyWhenSingularAndDoubtedOnlyWhenWrong) {
  ExpectRefusedOnlyWhenSingularAndDoubtedOnlyWhenWrong(3, 20240603);
}

// The growth of the elimination: its largest reduced coefficient against a1 times the largest
// coefficient, which is how much a small a1 magnifies rounding errors.
double Growth(const Rows& r) {
  double largest = 0, reduced = 0;
  for (int k = 0; k < 3; ++k) {
    for (int j = 0; j < 3; ++j) largest = std::max(largest, std::fabs(r[k][j]));
  }
  for (int k = 1; k < 3; ++k) {
    for (int j = 1; j < 3; ++j) {
      reduced = std::max(reduced, std::fabs(r[0][0] * r[k][j] - r[k][0] * r[0][j]));
    }
  }
  return reduced / (std::fabs(r[0][0]) * largest);
}

// How far a normwise error of the unknowns can move a residual beside the check's scale of its
// row: the largest over the rows of (|ak| + |bk| + |ck|) max |x| / (|ak X| + |bk Y| + |ck Z| +
// |dk|) at the exact solution.
double RowScale(const Rows& r, const Reference& ref) {
  const double size = std::max({std::fabs(ref.x[0]), std::fabs(ref.x[1]), std::fabs(ref.x[2])});
  double scale = 0;
  for (const auto& row : r) {
    double coefficients = 0, terms = std::fabs(row[3]);
    for (int j = 0; j < 3; ++j) {
      coefficients += std::fabs(row[j]);
      terms += std::fabs(row[j] * ref.x[j]);
    }
    scale = std::max(scale, coefficients * size / terms);
  }
  return scale;
}

// Rows as typed, every coefficient of its own magnitude: the solver corrects the elimination's
// result with its exact residual, which converges when the elimination solves for a correction
// with an error below the correction itself, roughly when cond e growth < 1/8. There the unknowns
// come within e cond of the exact solution, X included, whose corrections come from the row with
// the largest X coefficient rather than from row 1. An error within that bound keeps a row's
// residual below half the check's tolerance where the bound times RowScale is at most 5e-8, and
// there every check says correct.
TEST(LinearSystemProperty, RandomTriplesAsTypedAreSolvedToTheirConditionAndCheckedCorrect) {
  std::mt19937_64 rng(20240605);
  int converging = 0, judged = 0;
  for (int i = 0; i < kRandomCases; ++i) {
    const Rows rows = RandomRows(rng, 3, false);
    const LinearSystemOutcome outcome = SolveLinearSystem(System(rows));
    ASSERT_TRUE(outcome.in_range) << i;
    if (outcome.refusal) continue;
    const Reference ref = Solve(rows, 3);
    if (ref.condition * kEpsilon * Growth(rows) >= 0.125) continue;
    ++converging;
    const double bound = kEpsilon * ref.condition;
    EXPECT_LE(RelativeError(outcome, ref, 3), bound) << i;
    if (bound * RowScale(rows, ref) > 5e-8) continue;
    ++judged;
    EXPECT_EQ(CheckLinearSystem(System(rows)).verdict, CheckVerdict::Correct) << i;
  }
  // Neither claim is empty: most systems converge, and a good share of them is judged.
  EXPECT_GT(converging, kRandomCases * 3 / 4);
  EXPECT_GT(judged, kRandomCases / 10);
}

// Systems of one size, anywhere from 1e-8 to 1e8, whose coefficients lie within a factor of 100 of
// each other, with the rows in the order the panel asks for: the largest X coefficient in row 1.
TEST(LinearSystemProperty, RandomTriplesOfOneSizeAreSolvedAccuratelyAndCheckedCorrect) {
  std::mt19937_64 rng(20240604);
  for (int i = 0; i < kRandomCases; ++i) {
    const double size = std::fabs(RandomFactor(rng, -8, 8));
    Rows rows{};
    for (auto& row : rows) {
      for (double& value : row) value = size * RandomFactor(rng, -1, 1);
    }
    std::sort(rows.begin(), rows.end(),
              [](const auto& p, const auto& q) { return std::fabs(p[0]) > std::fabs(q[0]); });
    const LinearSystemOutcome outcome = SolveLinearSystem(System(rows));
    ASSERT_TRUE(outcome.in_range) << i;
    ASSERT_FALSE(outcome.refusal) << i;
    const Reference ref = Solve(rows, 3);
    EXPECT_LE(RelativeError(outcome, ref, 3), 4 * ref.condition * kEpsilon) << i;
    EXPECT_EQ(CheckLinearSystem(System(rows)).verdict, CheckVerdict::Correct) << i;
  }
}

// A decimal m * 10^e, so that multiples and sums of coefficients are exact before they are typed.
struct Decimal {
  std::int64_t mantissa;
  int exponent;
  friend Decimal operator*(Decimal p, Decimal q) {
    return {p.mantissa * q.mantissa, p.exponent + q.exponent};
  }
  friend Decimal operator+(Decimal p, Decimal q) {
    const auto scaled = [](Decimal d, int exponent) {
      for (int e = d.exponent; e > exponent; --e) d.mantissa *= 10;
      return d.mantissa;
    };
    const int exponent = std::min(p.exponent, q.exponent);
    return {scaled(p, exponent) + scaled(q, exponent), exponent};
  }
  // What the user types, read as the panel reads it.
  double Read() const {
    return ReadCoefficient(std::to_string(mantissa) + "E" + std::to_string(exponent)).value;
  }
};

// A nonzero decimal of either sign with up to three significant digits (a coefficient) or two (a
// multiplier), small enough that the sums above stay within 64 bits.
Decimal RandomDecimal(std::mt19937_64& rng, int min_exponent, int max_exponent, int digits = 3) {
  const std::int64_t largest = digits == 3 ? 999 : 99;
  const std::int64_t mantissa = std::uniform_int_distribution<std::int64_t>(1, largest)(rng);
  const int exponent = std::uniform_int_distribution<int>(min_exponent, max_exponent)(rng);
  return {(rng() & 1) ? mantissa : -mantissa, exponent};
}

using DecimalRow = std::array<Decimal, 4>;

std::array<double, 4> Read(const DecimalRow& row) {
  return {row[0].Read(), row[1].Read(), row[2].Read(), row[3].Read()};
}

TEST(LinearSystemProperty, RandomSingularPairsAreRefused) {
  std::mt19937_64 rng(20240603);
  for (int i = 0; i < kRandomCases; ++i) {
    // Row 2 a decimal multiple of row 1 in a and b; in d too for every other system, an
    // unrelated constant for the rest.
    const Decimal m = RandomDecimal(rng, -3, 1, 2);
    const Decimal zero{0, 0};
    const DecimalRow first = {RandomDecimal(rng, -5, 4), RandomDecimal(rng, -5, 4), zero,
                              RandomDecimal(rng, -5, 4)};
    DecimalRow second = {m * first[0], m * first[1], zero, m * first[3]};
    if (i % 2 == 1) second[3] = RandomDecimal(rng, -5, 4);
    const bool contradiction = (second[3] + Decimal{-1, 0} * (m * first[3])).mantissa != 0;
    Rows rows = {Read(first),
                 Read(second),
                 {RandomCoefficient(rng), RandomCoefficient(rng), 0, RandomCoefficient(rng)}};
    if (rng() & 1) std::swap(rows[0], rows[1]);
    const LinearSystemOutcome outcome = SolveLinearSystem(System(rows));
    ASSERT_TRUE(outcome.in_range) << i;
    EXPECT_EQ(outcome.refusal,
              contradiction ? SystemRefusal::ParallelLines : SystemRefusal::InfinitelySolvable)
        << i << ": " << rows[0][0] << " " << rows[0][1] << " " << rows[0][3] << " / " << rows[1][0]
        << " " << rows[1][1] << " " << rows[1][3];
  }
}

TEST(LinearSystemProperty, RandomSingularTriplesAreRefused) {
  std::mt19937_64 rng(20240604);
  for (int i = 0; i < kRandomCases; ++i) {
    std::array<DecimalRow, 3> rows;
    for (int k = 0; k < 2; ++k) {
      for (Decimal& value : rows[k]) value = RandomDecimal(rng, -5, 4);
    }
    // Row 3 a decimal multiple of row 1, or a combination of rows 1 and 2, in a, b and c; any d.
    const Decimal alpha = RandomDecimal(rng, -3, 1, 2);
    const Decimal beta = i % 3 == 0 ? Decimal{0, 0} : RandomDecimal(rng, -3, 1, 2);
    for (int j = 0; j < 3; ++j) rows[2][j] = alpha * rows[0][j] + beta * rows[1][j];
    rows[2][3] = RandomDecimal(rng, -5, 4);
    std::shuffle(rows.begin(), rows.end(), rng);
    if (rows[0][0].mantissa == 0) std::swap(rows[0], rows[1]);
    const Rows typed = {Read(rows[0]), Read(rows[1]), Read(rows[2])};
    const LinearSystemOutcome outcome = SolveLinearSystem(System(typed));
    ASSERT_TRUE(outcome.in_range) << i;
    EXPECT_EQ(outcome.refusal, SystemRefusal::ReducedSystemSingular) << i;
  }
}

}  // namespace
}  // namespace tamrix::testing
