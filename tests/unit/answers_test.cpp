// The answers the solve handlers write as the descriptions of their result fields: exact values in
// simplest form beside their decimals, every root of the cubic; and when the descriptions stay,
// change or go.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/model/menu_commands.h"
#include "recording_presenter.h"
#include "solvers/math/answer_lines.h"

namespace tamrix::testing {
namespace {

struct AnswerCase {
  const char* name;
  std::vector<std::pair<Field, std::string>> typed;
  Button solve;
  std::vector<Field> results;
  std::vector<std::string> lines;
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
  *os << c.name;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
  return text;
}

class Answers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(Answers, DescribeEveryResultFieldOfThePanel) {
  const AnswerCase& c = GetParam();
  FormFixture f;
  for (const auto& [field, text] : c.typed) f.Type(field, text);
  f.Press(c.solve);
  for (Field field : c.results)
    EXPECT_EQ(f.form.Description(field), Joined(c.lines)) << Name(field);
}

const std::vector<Field> kLinear = {Field::Text3};
const std::vector<Field> kQuadratic = {Field::Text7, Field::Text8};
const std::vector<Field> kCubic = {Field::Text12};
const std::vector<Field> kSystem = {Field::Text22, Field::Text23, Field::Text24};

AnswerCase Linear(const char* name, std::string a, std::string b, std::vector<std::string> lines) {
  return {name,
          {{Field::Text1, std::move(a)}, {Field::Text2, std::move(b)}},
          Button::Command1,
          kLinear,
          std::move(lines)};
}

AnswerCase Quadratic(const char* name, std::string a, std::string b, std::string c,
                     std::vector<std::string> lines) {
  return {
      name,
      {{Field::Text4, std::move(a)}, {Field::Text5, std::move(b)}, {Field::Text6, std::move(c)}},
      Button::Command2,
      kQuadratic,
      std::move(lines)};
}

AnswerCase Cubic(const char* name, std::string p, std::string q, std::vector<std::string> lines) {
  return {name,
          {{Field::Text10, std::move(p)}, {Field::Text11, std::move(q)}},
          Button::Command3,
          kCubic,
          std::move(lines)};
}

INSTANTIATE_TEST_SUITE_P(
    Table, Answers,
    ::testing::Values(
        Linear("WholeRoot", "2", "-4", {"X = 2"}),
        Linear("Fraction", "3", "4", {"X = -4/3 ≈ -1.33333333333333"}),
        Linear("FractionWithExactDecimal", "4", "-1", {"X = 1/4 = 0.25"}),
        Linear("TypedDecimals", "-10.4", "96.1", {"X = 961/104 ≈ 9.24038461538462"}),
        // From 1E+15 up and below 1E-4 a decimal is m×10ⁿ; an exact form too long for a line is
        // left out, and a whole number that m×10ⁿ says exactly needs none.
        Linear("TinyRoot", "1E300", "-3", {"X = 3×10⁻³⁰⁰"}),
        Linear("HugeWholeRoot", "1", "-1E20", {"X = 1×10²⁰"}),
        Linear("LongWholeRoot", "1", "-1234567890123456789",
               {"X = 1234567890123456789 ≈ 1.23456789012346×10¹⁸"}),
        Linear("HugeFraction", "7", "-1E20",
               {"X = 100000000000000000000/7 ≈ 1.42857142857143×10¹⁹"}),
        Quadratic("Surds", "1", "-3", "1",
                  {"X1 = (3 + √5)/2 ≈ 2.61803398874989", "X2 = (3 - √5)/2 ≈ 0.381966011250105"}),
        Quadratic("PureSurds", "1", "0", "-2",
                  {"X1 = √2 ≈ 1.4142135623731", "X2 = -√2 ≈ -1.4142135623731"}),
        Quadratic("WholeComplex", "1", "2", "5", {"X1 = -1 + 2i", "X2 = -1 - 2i"}),
        Quadratic("ComplexSurds", "1", "1", "1",
                  {"X1 = (-1 + √3 i)/2 ≈ -0.5 + 0.866025403784439 i",
                   "X2 = (-1 - √3 i)/2 ≈ -0.5 - 0.866025403784439 i"}),
        // X1 belongs to +√d: with a < 0 it is the smaller root.
        Quadratic("NegativeLeadingCoefficient", "-1", "0", "2",
                  {"X1 = -√2 ≈ -1.4142135623731", "X2 = √2 ≈ 1.4142135623731"}),
        Quadratic("DoubleRoot", "4", "-4", "1", {"X1 = 1/2 = 0.5", "X2 = 1/2 = 0.5"}),
        Quadratic("ZeroLeadingCoefficientBecomesOne", "", "0", "-4", {"X1 = 2", "X2 = -2"}),
        Quadratic("RationalComplexParts", "4", "4", "5",
                  {"X1 = (-1 + 2i)/2 = -0.5 + 1 i", "X2 = (-1 - 2i)/2 = -0.5 - 1 i"}),
        Quadratic("TinyImaginaryParts", "1", "0", "1E-300",
                  {"X1 = 0 + 1×10⁻¹⁵⁰ i", "X2 = 0 - 1×10⁻¹⁵⁰ i"}),
        Quadratic("TinyRootsOfHugeCoefficients", "1E200", "-3E40", "2E-120",
                  {"X1 = 2×10⁻¹⁶⁰", "X2 = 1×10⁻¹⁶⁰"}),
        // c = 1 + 3×10⁻⁹⁹⁹⁹¹: a hundred thousand digits, an imaginary part of one short line.
        Quadratic("NearlyDoubleRootTurnedComplex", "1", "-2", "1." + std::string(99990, '0') + "3",
                  {"X1 ≈ 1 + 5.47722557505166×10⁻⁴⁹⁹⁹⁶ i", "X2 ≈ 1 - 5.47722557505166×10⁻⁴⁹⁹⁹⁶ i"}),
        // The form (-355…0 + 5…0√1319 i)/3 would make a line of 109 characters.
        Quadratic("FormLeftOutOfALongLine", "3E-22", "7.1E-5", "5.3E12",
                  {"X1 ≈ -1.18333333333333×10¹⁷ + 6.05300659911163×10¹⁶ i",
                   "X2 ≈ -1.18333333333333×10¹⁷ - 6.05300659911163×10¹⁶ i"}),
        Cubic("RationalRootAndSurds", "-15", "-4",
              {"X1 = 4", "X2 = -2 + √3 ≈ -0.267949192431123", "X3 = -2 - √3 ≈ -3.73205080756888"}),
        Cubic("ThreeWholeRoots", "-7", "6", {"X1 = 2", "X2 = 1", "X3 = -3"}),
        Cubic("DoubleRootListedTwice", "-3", "2", {"X1 = -2", "X2 = 1", "X3 = 1"}),
        Cubic("CardanoAndComplexPair", "0", "-2",
              {"X1 = ∛2 ≈ 1.25992104989487", "X2 ≈ -0.629960524947437 + 1.09112363597172 i",
               "X3 ≈ -0.629960524947437 - 1.09112363597172 i"}),
        Cubic("ThreeIrrationalRoots", "-3", "1",
              {"X1 ≈ 1.53208888623796", "X2 ≈ 0.347296355333861", "X3 ≈ -1.87938524157182"}),
        Cubic("RationalRootAndComplexSurds", "1", "2",
              {"X1 = -1", "X2 = (1 + √7 i)/2 ≈ 0.5 + 1.3228756555323 i",
               "X3 = (1 - √7 i)/2 ≈ 0.5 - 1.3228756555323 i"}),
        Cubic("FractionRootAmongThree", "-1", "0.375",
              {"X1 = (-1 + √13)/4 ≈ 0.651387818865997", "X2 = 1/2 = 0.5",
               "X3 = (-1 - √13)/4 ≈ -1.151387818866"}),
        AnswerCase{"TwoUnknowns",
                   {{Field::Text13, "1"},
                    {Field::Text14, "1"},
                    {Field::Text9, "-3"},
                    {Field::Text16, "3"},
                    {Field::Text17, "-1"}},
                   Button::Command4,
                   kSystem,
                   {"X = 3/4 = 0.75", "Y = 9/4 = 2.25"}},
        AnswerCase{"ThreeUnknowns",
                   {{Field::Text13, "1"},
                    {Field::Text14, "1"},
                    {Field::Text15, "1"},
                    {Field::Text9, "-6"},
                    {Field::Text16, "1"},
                    {Field::Text17, "-1"},
                    {Field::Text18, "1"},
                    {Field::Text25, "-2"},
                    {Field::Text19, "2"},
                    {Field::Text20, "1"},
                    {Field::Text21, "-1"},
                    {Field::Text26, "-1.1"}},
                   Button::Command4,
                   kSystem,
                   {"X = 31/30 ≈ 1.03333333333333", "Y = 2", "Z = 89/30 ≈ 2.96666666666667"}}));

TEST(AnswerLines, StayWithinTheirLength) {
  // Forms near their longest beside decimals near theirs: the form is left out where the line
  // would be too long.
  const std::vector<std::vector<std::pair<Field, std::string>>> typed = {
      {{Field::Text4, "-0.00097"}, {Field::Text5, "123456.789"}, {Field::Text6, "98765.4321"}},
      {{Field::Text4, "0.00097"}, {Field::Text5, "1234.56789"}, {Field::Text6, "987654321.123"}},
      {{Field::Text4, "3E-20"}, {Field::Text5, "7.1E-5"}, {Field::Text6, "5.3E10"}},
      {{Field::Text4, "3E-22"}, {Field::Text5, "7.1E-5"}, {Field::Text6, "5.3E12"}},
  };
  for (const auto& fields : typed) {
    FormFixture f;
    for (const auto& [field, text] : fields) f.Type(field, text);
    f.Press(Button::Command2);
    const std::string& answer = f.form.Description(Field::Text7);
    ASSERT_FALSE(answer.empty());
    std::size_t start = 0;
    while (start <= answer.size()) {
      const std::size_t end = std::min(answer.find('\n', start), answer.size());
      const std::string line = answer.substr(start, end - start);
      EXPECT_LE(Characters(line), kMaxAnswerLineLength) << line;
      start = end + 1;
    }
  }
}

TEST(AnswersOfLongCoefficients, KeepTheirRationalRoots) {
  // 25002 digits each: no forms are sought, but roots known to be rational keep theirs.
  const std::string ones = "1." + std::string(25000, '0') + "1";
  FormFixture f;
  f.Type(Field::Text4, ones);
  f.Type(Field::Text5, "0");
  f.Type(Field::Text6, "-4." + std::string(25000, '0') + "4");  // -4a, so X² = 4
  f.Press(Button::Command2);
  EXPECT_EQ(f.form.Description(Field::Text7), "X1 = 2\nX2 = -2");
  f.Type(Field::Text10, "-" + ones);
  f.Type(Field::Text11, "0");
  f.Press(Button::Command3);
  EXPECT_EQ(f.form.Description(Field::Text12), "X1 ≈ 1\nX2 = 0\nX3 ≈ -1");
  // aX - a = 0 with X + Y - 3 = 0: the unknowns' decimals are exact.
  f.Type(Field::Text13, ones);
  f.Type(Field::Text9, "-" + ones);
  f.Type(Field::Text16, "1");
  f.Type(Field::Text17, "1");
  f.Type(Field::Text25, "-3");
  f.Press(Button::Command4);
  EXPECT_EQ(f.form.Description(Field::Text22), "X = 1\nY = 2");
}

// The linear panel solved for 3X + 4 = 0, its answer in Text3.
constexpr const char* kLinearAnswer = "X = -4/3 ≈ -1.33333333333333";

TEST(AnswersStay, WhenAHandlerWritesNoResult) {
  FormFixture f;
  f.Type(Field::Text1, "3");
  f.Type(Field::Text2, "4");
  f.Press(Button::Command1);
  ASSERT_EQ(f.form.Description(Field::Text3), kLinearAnswer);
  // The check writes no result.
  f.Press(Button::Command6);
  EXPECT_EQ(f.form.Description(Field::Text3), kLinearAnswer);
  // A refusal.
  f.Type(Field::Text1, "0");
  EXPECT_EQ(f.Press(Button::Command1), std::vector{Plain("一次项系数不能为0！")});
  EXPECT_EQ(f.form.Description(Field::Text3), kLinearAnswer);
  // A root beyond the range of a double, and a coefficient beyond it.
  f.Type(Field::Text1, "1E-300");
  f.Type(Field::Text2, "1E300");
  EXPECT_EQ(f.Press(Button::Command1), std::vector{Error("数值超出范围，请检查输入！")});
  f.Type(Field::Text1, "1E400");
  EXPECT_EQ(f.Press(Button::Command1), std::vector{Error("数值超出范围，请检查输入！")});
  EXPECT_EQ(f.form.Description(Field::Text3), kLinearAnswer);
  EXPECT_EQ(f.form.Text(Field::Text3), "-1.33333333333333");
}

TEST(AnswersStay, WhenTheSystemIsRefused) {
  FormFixture f;
  f.Type(Field::Text13, "1");
  f.Type(Field::Text14, "1");
  f.Type(Field::Text9, "-3");
  f.Type(Field::Text16, "3");
  f.Type(Field::Text17, "-1");
  f.Press(Button::Command4);
  const std::string answer = "X = 3/4 = 0.75\nY = 9/4 = 2.25";
  f.Type(Field::Text16, "2");
  f.Type(Field::Text17, "2");
  EXPECT_EQ(f.Press(Button::Command4), std::vector{Error("两直线平行，方程组无解！")});
  for (Field field : kSystem) EXPECT_EQ(f.form.Description(field), answer) << Name(field);
}

TEST(AnswersGo, OnReset) {
  FormFixture f;
  f.Type(Field::Text10, "-7");
  f.Type(Field::Text11, "6");
  f.Press(Button::Command3);
  ASSERT_EQ(f.form.Description(Field::Text12), "X1 = 2\nX2 = 1\nX3 = -3");
  f.form.Click(MenuItem::mnuFileNew);
  EXPECT_EQ(f.form.Text(Field::Text12), "0");
  EXPECT_EQ(f.form.Description(Field::Text12), "");
  // A field that has shown "0" from the start has none either.
  for (Field field : kSystem) EXPECT_EQ(f.form.Description(field), "") << Name(field);
}

}  // namespace
}  // namespace tamrix::testing
