// The linear-system panel through the model: Command4 solves into Text22 to Text24, Command5
// checks. A table of systems, the order of the handlers' steps, and random typed decimals whose
// exact solution is computed here with MPFR.

#include <gmpxx.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "recording_presenter.h"
#include "reference.h"
#include "tests/support/mp_reference.h"

namespace tamrix::testing {
namespace {

// Text fields of the panel by row: a, b, c, d.
constexpr std::array<std::array<Field, 4>, 3> kPanel = {{
    {Field::Text13, Field::Text14, Field::Text15, Field::Text9},
    {Field::Text16, Field::Text17, Field::Text18, Field::Text25},
    {Field::Text19, Field::Text20, Field::Text21, Field::Text26},
}};
using RowTexts = std::array<std::array<std::string, 4>, 3>;
using Shown = std::array<std::string, 3>;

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
  Shown Results() const {
    return {form.Text(Field::Text22), form.Text(Field::Text23), form.Text(Field::Text24)};
  }
};

// Solves, then checks the same fields, and expects what the user sees: the solve's messages (none
// when it writes results), the result fields, and the check's one message. A refusal for a zero
// a1 leaves "?" in Text13 after either press; the check then reads Text13 as typed again.
void ExpectSolveThenCheck(const RowTexts& rows, const std::vector<Message>& solve,
                          const Shown& shown, const Message& check) {
  PanelFixture f(rows);
  const std::string text13 = check.text == kFirstXZero ? "?" : rows[0][0];

  EXPECT_EQ(f.Press(Button::Command4), solve);
  EXPECT_EQ(f.Results(), shown);
  EXPECT_EQ(f.form.Text(Field::Text13), text13);
  EXPECT_TRUE(f.form.Enabled(Button::Command5));

  f.Type(Field::Text13, rows[0][0]);
  EXPECT_EQ(f.Press(Button::Command5), std::vector{check});
  EXPECT_EQ(f.form.Text(Field::Text13), text13);
  EXPECT_EQ(f.Results(), shown);
  EXPECT_FALSE(f.form.Enabled(Button::Command5));
}

struct PanelCase {
  const char* name;
  RowTexts rows;
  std::vector<Message> solve;
  Shown shown;  // Text22 to Text24 after the solve
  Message check;
};

void PrintTo(const PanelCase& c, std::ostream* os) {
  *os << c.name;
}

class LinearSystemPanel : public ::testing::TestWithParam<PanelCase> {};

TEST_P(LinearSystemPanel, SolveThenCheck) {
  const PanelCase& c = GetParam();
  ExpectSolveThenCheck(c.rows, c.solve, c.shown, c.check);
}

// k·t for a digit k, where t = 1.000…0001 has 12000 zeros after the point: "-2.000…0002".
std::string Long(int k) {
  const std::string digit(1, static_cast<char>('0' + std::abs(k)));
  return (k < 0 ? "-" : "") + digit + "." + std::string(12000, '0') + digit;
}

const Shown kUnchanged = {"7.", "8.", "9."};
const std::array<std::string, 4> kBlank = {"", "", "", ""};

INSTANTIATE_TEST_SUITE_P(
    Cases, LinearSystemPanel,
    ::testing::Values(
        PanelCase{"AllEmpty",
                  {kBlank, kBlank, kBlank},
                  {Plain(kXOrYMissing)},
                  kUnchanged,
                  Plain(kXOrYMissing)},
        PanelCase{"NoXAnywhere",
                  {{{"", "1", "1", "-1"}, {"", "1", "-1", "-1"}, {"", "", "1", ""}}},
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
        PanelCase{"Thirds",
                  {{{"3", "", "", "-2"}, {"", "3", "", "1"}, kBlank}},
                  {},
                  {"0.666666666667", "-0.333333333333", ""},
                  Plain(kSystemCorrect)},
        // Decimals that doubles do not hold; every digit shown is that of the exact solution.
        PanelCase{"ExactWholeSolution",
                  {{{"-0.6", "1.1", "", "-4.2"}, {"3.4", "-6.2", "", "-3.8"}, kBlank}},
                  {},
                  {"1511.", "828.", ""},
                  Plain(kSystemCorrect)},
        PanelCase{"NearlyParallel",
                  {{{"1", "1", "", "-2"}, {"1", "1.0000001", "", "-2.0000001"}, kBlank}},
                  {},
                  {"1.", "1.", ""},
                  Plain(kSystemCorrect)},
        // The same 30 places further on, where the doubles of the rows are one line.
        PanelCase{
            "NearlyParallelBeyondDoubles",
            {{{"1", "1", "", "-2"},
              {"1", "1.000000000000000000000000000001", "", "-2.000000000000000000000000000001"},
              kBlank}},
            {},
            {"1.", "1.", ""},
            Plain(kSystemCorrect)},
        // X = -305/4 and Y = 1229/24 = 51.2083333333333|3.
        PanelCase{"ExactQuarters",
                  {{{"-1.6", "-2.4", "", "0.9"}, {"-5.3", "-7.8", "", "-4.7"}, kBlank}},
                  {},
                  {"-76.25", "51.208333333333", ""},
                  Plain(kSystemCorrect)},
        // X = -4879/347 = -14.0605187319884|73: rounded once, not first to 15 digits.
        PanelCase{"RoundedOnce",
                  {{{"-8.5", "-4.2", "", "4.9"}, {"-7.1", "-3.1", "", "-8"}, kBlank}},
                  {},
                  {"-14.060518731988", "29.622478386167", ""},
                  Plain(kSystemCorrect)},
        // Halves, rounded away from zero: at the twelfth place, and at the fifteenth digit.
        PanelCase{"HalfAtTheTwelfthPlace",
                  {{{"2", "", "", "-0.000000000001"}, {"", "2", "", "0.000000000001"}, kBlank}},
                  {},
                  {"0.000000000001", "-0.000000000001", ""},
                  Plain(kSystemCorrect)},
        PanelCase{
            "HalfAtTheFifteenthDigit",
            {{{"2", "", "", "-246913.578024691"}, {"", "-2", "", "-246913.578024691"}, kBlank}},
            {},
            {"123456.789012346", "-123456.789012346", ""},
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
        // X + Y - 3 = 0 and X - Y - 1 = 0 with every coefficient times 1E-170: their products
        // are below the range of a double, the solution is not.
        PanelCase{
            "TinyCoefficients",
            {{{"1E-170", "1E-170", "", "-3E-170"}, {"1E-170", "-1E-170", "", "-1E-170"}, kBlank}},
            {},
            {"2.", "1.", ""},
            Plain(kSystemCorrect)},
        PanelCase{"Parallel",
                  {{{"1", "1", "", "-1"}, {"2", "2", "", "-5"}, kBlank}},
                  {Error(kParallel)},
                  kUnchanged,
                  Plain(kParallel)},
        // 0.1 * 3 - 1 * 0.3 is exactly zero, whatever doubles make of it.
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
        // 0 = 5 and 0 = 0: no solution, though every determinant of rows 1 and 2 vanishes.
        PanelCase{"RowOneZeroIsFive",
                  {{{"", "", "", "5"}, kBlank, {"1", "1", "", ""}}},
                  {Error(kParallel)},
                  kUnchanged,
                  Plain(kParallel)},
        PanelCase{"Coincident",
                  {{{"1", "1", "", "-1"}, {"2", "2", "", "-2"}, kBlank}},
                  {Warning(kInfinitely)},
                  kUnchanged,
                  Plain(kInfinitely)},
        PanelCase{"DecimalCoincident",
                  {{{"0.1", "0.3", "", "-0.7"}, {"1", "3", "", "-7"}, kBlank}},
                  {Warning(kInfinitely)},
                  kUnchanged,
                  Plain(kInfinitely)},
        PanelCase{"OnlyRowOne",
                  {{{"1", "1", "", "-1"}, kBlank, kBlank}},
                  {Warning(kInfinitely)},
                  kUnchanged,
                  Plain(kInfinitely)},
        // Row 3 holds the only Y, which saves the system from XOrYMissing but not from rows 1
        // and 2 being one line.
        PanelCase{"YOnlyInRowThree",
                  {{{"1", "", "", "-1"}, {"2", "", "", "-2"}, {"", "1", "", ""}}},
                  {Warning(kInfinitely)},
                  kUnchanged,
                  Plain(kInfinitely)},
        PanelCase{"ThreeUnknowns",
                  {{{"1", "1", "1", "-6"}, {"1", "-1", "1", "-2"}, {"2", "1", "-1", "-1"}}},
                  {},
                  {"1.", "2.", "3."},
                  Plain(kSystemCorrect)},
        // The same system with every coefficient times 1E77: the products of the elimination
        // are beyond the range of a double, the solution is not.
        PanelCase{"HugeCoefficients",
                  {{{"1E77", "1E77", "1E77", "-6E77"},
                    {"1E77", "-1E77", "1E77", "-2E77"},
                    {"2E77", "1E77", "-1E77", "-1E77"}}},
                  {},
                  {"1.", "2.", "3."},
                  Plain(kSystemCorrect)},
        // One nonzero c makes three unknowns; Z is a zero, written without a sign.
        PanelCase{"OnlyC3Nonzero",
                  {{{"1", "2", "", "-3"}, {"2", "1", "", ""}, {"", "", "5", ""}}},
                  {},
                  {"-1.", "2.", "0."},
                  Plain(kSystemCorrect)},
        // Eliminating X with a small a1 beside larger coefficients costs no digit.
        PanelCase{"TinyFirstX",
                  {{{"1E-10", "0.3", "0.7", "-1"},
                    {"0.9", "0.1", "0.2", "-1.2"},
                    {"0.4", "0.8", "0.3", "-1.5"}}},
                  {},
                  {"1.000000000031", "1.000000000045", "0.999999999838"},
                  Plain(kSystemCorrect)},
        // Nearly singular (condition about 1e13): the nearest doubles of the exact solution
        // satisfy every row to about the rounding of its terms.
        PanelCase{"IllConditioned",
                  {{{"1E-13", "-8", "", "8"}, {"4", "5", "7", "-8"}, {"-4", "7", "-7", "7"}}},
                  {},
                  {"-73333333333333.3", "0.083333333333", "41904761904763."},
                  Plain(kSystemCorrect)},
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
        // Every row times t = 1.000…0001 with 12000 zeros: fields read, and determinants
        // computed, on threads of their own, with the same results as short rows.
        PanelCase{"LongRowsTwoUnknowns",
                  {{{Long(1), Long(1), "", Long(-3)}, {Long(1), Long(-1), "", Long(-1)}, kBlank}},
                  {},
                  {"2.", "1.", ""},
                  Plain(kSystemCorrect)},
        PanelCase{"LongRowsThreeUnknowns",
                  {{{Long(1), Long(1), Long(1), Long(-6)},
                    {Long(1), Long(-1), Long(1), Long(-2)},
                    {Long(2), Long(1), Long(-1), Long(-1)}}},
                  {},
                  {"1.", "2.", "3."},
                  Plain(kSystemCorrect)},
        PanelCase{"LongRowsParallel",
                  {{{Long(1), Long(1), "", Long(-1)}, {Long(2), Long(2), "", Long(-5)}, kBlank}},
                  {Error(kParallel)},
                  kUnchanged,
                  Plain(kParallel)},
        PanelCase{"LongRowsDependent",
                  {{{Long(1), Long(1), Long(1), Long(-3)},
                    {Long(2), Long(2), Long(2), Long(-6)},
                    {Long(1), Long(-1), Long(1), Long(-1)}}},
                  {Warning(kSolveSingular)},
                  kUnchanged,
                  Plain(kCheckSingular)},
        // The check substitutes exactly, so coefficients and unknowns that no double holds to
        // full precision, or at all, are checked as any others: 7E-321 and 2.1E-320 lie below
        // the normal doubles, and X = 1E-320/3 below every double.
        PanelCase{"CoefficientsBelowTheNormalRange",
                  {{{"7E-321", "", "", "-2.1E-320"}, {"", "1", "", "-1"}, kBlank}},
                  {},
                  {"3.", "1.", ""},
                  Plain(kSystemCorrect)},
        PanelCase{"UnknownBelowTheNormalRange",
                  {{{"3", "", "", "-1E-320"}, {"", "1", "", "-1"}, kBlank}},
                  {},
                  {"0.", "1.", ""},
                  Plain(kSystemCorrect)},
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
        PanelCase{"SolutionOutOfRange",
                  {{{"1E-300", "", "", "1E300"}, {"", "1", "", ""}, kBlank}},
                  {Error(kOutOfRange)},
                  kUnchanged,
                  Error(kOutOfRange)},
        // X = Y = Z = 1, where the sums of row 2 in doubles would overflow: the residual in the
        // first, the size of its terms in the second.
        PanelCase{"ResidualOutOfRange",
                  {{{"1", "", "", "-1"},
                    {"1E308", "1E308", "-1E308", "-1E308"},
                    {"", "1E-10", "1E-10", "-2E-10"}}},
                  {},
                  {"1.", "1.", "1."},
                  Plain(kSystemCorrect)},
        PanelCase{"TermsOutOfRange",
                  {{{"1", "", "", "-1"},
                    {"1E308", "-1E308", "1E308", "-1E308"},
                    {"", "1E-10", "1E-10", "-2E-10"}}},
                  {},
                  {"1.", "1.", "1."},
                  Plain(kSystemCorrect)}),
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

// ---------------------------------------------------------------------------------------------
// Random typed decimals against their exact solution

using DecimalRows = std::array<std::array<mpq_class, 4>, 3>;

// What a student types as a coefficient: up to four digits, up to four of them after the point,
// now and then nothing at all.
mpq_class TypedCoefficient(RandomDecimals& random) {
  return random.Below(10) == 0 ? mpq_class(0) : random.Short(4, 4, true);
}

// Rows 1 to n typed at random (row 3 as well for n = 2, where it only takes part in the test that
// X and Y occur).
DecimalRows OrdinaryRows(RandomDecimals& random, int n) {
  DecimalRows rows;
  for (auto& row : rows) {
    for (int j = 0; j < 4; ++j)
      row[j] = (j == 2 && n == 2) ? mpq_class(0) : TypedCoefficient(random);
  }
  return rows;
}

// Row n close to a multiple of row 1 (n = 2) or to a combination of rows 1 and 2 (n = 3) in its
// unknowns' coefficients: one of them is moved by a single digit at 10^-5 to 10^-7, or not at all
// (a singular system). Its constant is that of the combination as often as a free one.
DecimalRows NearlySingularRows(RandomDecimals& random, int n) {
  DecimalRows rows = OrdinaryRows(random, n);
  const mpq_class alpha = random.Short(2, 1, true);
  const mpq_class beta = n == 3 ? random.Short(2, 1, true) : mpq_class(0);
  auto& last = rows[n - 1];
  for (int j = 0; j < 4; ++j) {
    if (j < n || random.Coin()) last[j] = alpha * rows[0][j] + beta * rows[1][j];
  }
  if (random.Below(4) != 0) {
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, 5 + random.Below(3));
    last[random.Below(n)] += random.Short(1, 0, true) / scale;
  }
  return rows;
}

// The reference works on each row multiplied into whole numbers, which moves no solution and no
// zero of a determinant; at this precision every product and determinant of them is exact, and
// each unknown is one quotient, correct far beyond the digits shown.
using Matrix = std::array<std::array<Big, 4>, 3>;

Matrix Scaled(const DecimalRows& rows) {
  Matrix m;
  for (int k = 0; k < 3; ++k) {
    mpz_class multiple = 1;
    for (const mpq_class& q : rows[k]) {
      mpz_lcm(multiple.get_mpz_t(), multiple.get_mpz_t(), q.get_den_mpz_t());
    }
    for (int j = 0; j < 4; ++j) m[k][j] = BigOf(rows[k][j] * multiple);
  }
  return m;
}

bool IsZero(const Big& value) {
  return mpfr_zero_p(value.get()) != 0;
}

Big Det2(const Big& p, const Big& q, const Big& r, const Big& s) {
  return p * s - q * r;
}

// The determinant of columns i, j, l of the three rows.
Big Det3(const Matrix& m, int i, int j, int l) {
  return m[0][i] * Det2(m[1][j], m[1][l], m[2][j], m[2][l]) -
         m[0][j] * Det2(m[1][i], m[1][l], m[2][i], m[2][l]) +
         m[0][l] * Det2(m[1][i], m[1][j], m[2][i], m[2][j]);
}

// The rank of the first two rows restricted to the given columns.
int Rank(const Matrix& m, std::initializer_list<int> columns) {
  bool nonzero = false;
  for (int i : columns) {
    for (int j : columns) {
      if (i < j && !IsZero(Det2(m[0][i], m[0][j], m[1][i], m[1][j]))) return 2;
    }
    nonzero = nonzero || !IsZero(m[0][i]) || !IsZero(m[1][i]);
  }
  return nonzero ? 1 : 0;
}

std::string Shown12(const Big& x) {
  return FixedText(x, 12);
}

// What the panel must show for the rows: the solve's messages and results and the check's
// message, from the rows' exact solution.
struct Expected {
  std::vector<Message> solve;
  Shown shown = kUnchanged;
  Message check;
};

Expected Refused(Message solve, Message check) {
  return {{std::move(solve)}, kUnchanged, std::move(check)};
}

Expected Reference(const DecimalRows& rows) {
  const Matrix m = Scaled(rows);
  const auto all_zero = [&](int column) {
    return IsZero(m[0][column]) && IsZero(m[1][column]) && IsZero(m[2][column]);
  };
  if (all_zero(0) || all_zero(1)) return Refused(Plain(kXOrYMissing), Plain(kXOrYMissing));
  if (all_zero(2)) {
    const Big det = Det2(m[0][0], m[0][1], m[1][0], m[1][1]);
    if (IsZero(det)) {
      // Rows 1 and 2 have a solution when the constants add nothing to their rank.
      return Rank(m, {0, 1}) == Rank(m, {0, 1, 3})
                 ? Refused(Warning(kInfinitely), Plain(kInfinitely))
                 : Refused(Error(kParallel), Plain(kParallel));
    }
    // Cramer's rule for a X + b Y = -d.
    const Big x = Det2(m[0][1], m[0][3], m[1][1], m[1][3]) / det;
    const Big y = Det2(m[0][3], m[0][0], m[1][3], m[1][0]) / det;
    return {{}, {Shown12(x), Shown12(y), ""}, Plain(kSystemCorrect)};
  }
  if (IsZero(m[0][0])) return Refused(Warning(kFirstXZero), Plain(kFirstXZero));
  const Big det = Det3(m, 0, 1, 2);
  if (IsZero(det)) return Refused(Warning(kSolveSingular), Plain(kCheckSingular));
  // Cramer's rule with the constants' column in place of each unknown's, which flips the sign.
  const Big zero;
  const Big x = zero - Det3(m, 3, 1, 2) / det;
  const Big y = zero - Det3(m, 0, 3, 2) / det;
  const Big z = zero - Det3(m, 0, 1, 3) / det;
  return {{}, {Shown12(x), Shown12(y), Shown12(z)}, Plain(kSystemCorrect)};
}

RowTexts TextsOf(const DecimalRows& rows) {
  RowTexts texts;
  for (int k = 0; k < 3; ++k) {
    // An empty field for a zero, as a student leaves it.
    for (int j = 0; j < 4; ++j) texts[k][j] = rows[k][j] == 0 ? "" : Typed(rows[k][j]).text;
  }
  return texts;
}

constexpr int kRandomCases = 2500;

// Every text written is the exact solution rounded once, every refusal is made on exactly
// singular rows, and the check calls the nearest doubles of every exact solution correct.
void ExpectExactOnRandomRows(DecimalRows (*rows_of)(RandomDecimals&, int), int n,
                             std::uint64_t seed) {
  RandomDecimals random(seed);
  int solved = 0;
  for (int i = 0; i < kRandomCases; ++i) {
    const DecimalRows rows = rows_of(random, n);
    const Expected expected = Reference(rows);
    const RowTexts texts = TextsOf(rows);
    SCOPED_TRACE(::testing::Message()
                 << "case " << i << ": " << texts[0][0] << " " << texts[0][1] << " " << texts[0][2]
                 << " " << texts[0][3] << " / " << texts[1][0] << " " << texts[1][1] << " "
                 << texts[1][2] << " " << texts[1][3] << " / " << texts[2][0] << " " << texts[2][1]
                 << " " << texts[2][2] << " " << texts[2][3]);
    ExpectSolveThenCheck(texts, expected.solve, expected.shown, expected.check);
    if (::testing::Test::HasFailure()) return;
    if (expected.solve.empty()) ++solved;
  }
  // Most of the systems are solved, and some of them refused.
  EXPECT_GT(solved, kRandomCases / 2);
  EXPECT_LT(solved, kRandomCases);
}

TEST(LinearSystemProperty, OrdinaryPairsShowTheirExactSolution) {
  ExpectExactOnRandomRows(OrdinaryRows, 2, 20261222);
}

TEST(LinearSystemProperty, OrdinaryTriplesShowTheirExactSolution) {
  ExpectExactOnRandomRows(OrdinaryRows, 3, 20261223);
}

TEST(LinearSystemProperty, NearlySingularPairsShowTheirExactSolution) {
  ExpectExactOnRandomRows(NearlySingularRows, 2, 20261224);
}

TEST(LinearSystemProperty, NearlySingularTriplesShowTheirExactSolution) {
  ExpectExactOnRandomRows(NearlySingularRows, 3, 20261225);
}

}  // namespace
}  // namespace tamrix::testing
