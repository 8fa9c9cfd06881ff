// 不等式 and 不等式组 from the text: the textbook's worked examples with every line of their pages,
// the 解集 as intervals, a refusal, and random inequalities and systems whose 解集 is checked at
// many rational points against the text as typed, evaluated exactly.

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "tests/support/random.h"
#include "worked/typed/evaluate.h"
#include "worked/typed/linear_lines.h"
#include "worked/typed/parser.h"
#include "worked/typed/typed_solver.h"

namespace tamrix::typed {
namespace {

using testing::Random;

// One worked example: an inequality as typed and the page expected for it. InequalityPage hands
// text to SolveTyped and compares kind and lines as wholes, so a reworded step, an extra line or a
// missing one fails the example.
struct Page {
  const char* text;
  // "inequality" for a single relation, "inequality-system" for several. A chain such as −1 < 2x +
  // 1 ≤ 5 counts as a system, because it is solved as two inequalities.
  const char* kind;
  // The full page in order, compared character for character, including the wide punctuation and
  // the minus sign −, which is not the ASCII hyphen.
  std::vector<std::string> lines;
};

class InequalityPage : public ::testing::TestWithParam<Page> {};

// EXPECT is used rather than ASSERT, so one run shows a wrong kind and wrong lines together. The
// last check fixes the unknown as x, so an example with another letter does not fit this suite.
TEST_P(InequalityPage, HasEveryLine) {
  const Page& page = GetParam();
  const TypedAnswer answer = SolveTyped(page.text);
  EXPECT_EQ(answer.kind, page.kind);
  EXPECT_EQ(answer.lines, page.lines);
  EXPECT_FALSE(answer.message);
  EXPECT_EQ(answer.unknowns, std::vector<std::string>{"x"});
}

// The 检验 line substitutes one point of the set into the text as typed: x > 3 is tried at 4, x ≤ −3
// at −4, and x > −6 at 0. Pages of systems and pages with an empty set have no such line. In a
// system, a part that is already solved, like x < 0 ②, skips its heading and goes straight to
// 解不等式②.
INSTANTIATE_TEST_SUITE_P(
    Examples, InequalityPage,
    ::testing::Values(
        Page{"3x − 2 > x + 4",
             "inequality",
             {"解不等式：3x − 2 > x + 4", "移项（移项要变号），得 3x − x > 4 + 2",
              "合并同类项，得 2x > 6",
              "系数化为1（不等式两边都除以同一个正数，不等号的方向不变），得 x > 3",
              "检验：取 x = 4，左边 = 3×4 − 2 = 10，右边 = 4 + 4 = 8，10 > 8 成立",
              "∴ 原不等式的解集是 x > 3", "用集合表示：{x | x > 3}，用区间表示：(3, +∞)"}},
        Page{"−2x ≥ 6",
             "inequality",
             {"解不等式：−2x ≥ 6",
              "系数化为1（不等式两边都除以同一个负数，不等号的方向改变），得 x ≤ −3",
              "检验：取 x = −4，左边 = −2×(−4) = 8，右边 = 6，8 ≥ 6 成立",
              "∴ 原不等式的解集是 x ≤ −3", "用集合表示：{x | x ≤ −3}，用区间表示：(−∞, −3]"}},
        // The unknown cancels: every number, or none.
        Page{"2x + 1 > 2x − 1",
             "inequality",
             {"解不等式：2x + 1 > 2x − 1", "移项（移项要变号），得 2x − 2x > −1 − 1",
              "合并同类项，得 0 > −2", "不论 x 取什么值，0 > −2 都成立",
              "检验：取 x = 0，左边 = 2×0 + 1 = 1，右边 = 2×0 − 1 = −1，1 > −1 成立",
              "∴ 原不等式的解集是全体实数", "用集合表示：ℝ，用区间表示：(−∞, +∞)"}},
        Page{"2x + 1 > 2x + 3",
             "inequality",
             {"解不等式：2x + 1 > 2x + 3", "移项（移项要变号），得 2x − 2x > 3 − 1",
              "合并同类项，得 0 > 2", "不论 x 取什么值，0 > 2 都不成立", "∴ 原不等式无解",
              "用集合表示：∅"}},
        Page{"0.3x − 1.2 < 0.5x",
             "inequality",
             {"解不等式：0.3x − 1.2 < 0.5x", "移项（移项要变号），得 0.3x − 0.5x < 1.2",
              "合并同类项，得 −0.2x < 1.2",
              "系数化为1（不等式两边都除以同一个负数，不等号的方向改变），得 x > −6",
              "检验：取 x = 0，左边 = 0.3×0 − 1.2 = −1.2，右边 = 0.5×0 = 0，−1.2 < 0 成立",
              "∴ 原不等式的解集是 x > −6", "用集合表示：{x | x > −6}，用区间表示：(−6, +∞)"}},
        Page{
            "(x + 1)/2 − (2x − 1)/3 ≤ 1",
            "inequality",
            {"解不等式：(x + 1)/2 − (2x − 1)/3 ≤ 1",
             "去分母（两边都乘以最小公倍数 6，不含分母的项也要乘；乘以正数，不等号的方向不变），得 "
             "3(x + 1) − 2(2x − 1) ≤ 6",
             "去括号，得 3x + 3 − 4x + 2 ≤ 6", "移项（移项要变号），得 3x − 4x ≤ 6 − 3 − 2",
             "合并同类项，得 −x ≤ 1",
             "系数化为1（不等式两边都除以同一个负数，不等号的方向改变），得 x ≥ −1",
             "检验：取 x = 0，左边 = (0 + 1)/2 − (2×0 − 1)/3 = 5/6，右边 = 1，5/6 ≤ 1 成立",
             "∴ 原不等式的解集是 x ≥ −1", "用集合表示：{x | x ≥ −1}，用区间表示：[−1, +∞)"}},
        Page{
            "2x − 1 < 3，x + 1 ≥ 0",
            "inequality-system",
            {"解不等式组：2x − 1 < 3 ①，x + 1 ≥ 0 ②", "不等式①：2x − 1 < 3",
             "移项（移项要变号），得 2x < 3 + 1", "合并同类项，得 2x < 4",
             "系数化为1（不等式两边都除以同一个正数，不等号的方向不变），得 x < 2",
             "解不等式①，得 x < 2", "不等式②：x + 1 ≥ 0", "移项（移项要变号），得 x ≥ −1",
             "解不等式②，得 x ≥ −1",
             "把不等式①、②的解集在数轴上表示出来，它们的公共部分是 −1 ≤ x < 2（大小小大中间找）",
             "∴ 不等式组的解集是 −1 ≤ x < 2", "用集合表示：{x | −1 ≤ x < 2}，用区间表示：[−1, 2)"}},
        Page{"x − 1 > 2，x < 0",
             "inequality-system",
             {"解不等式组：x − 1 > 2 ①，x < 0 ②", "不等式①：x − 1 > 2",
              "移项（移项要变号），得 x > 2 + 1", "合并同类项，得 x > 3", "解不等式①，得 x > 3",
              "解不等式②，得 x < 0",
              "把不等式①、②的解集在数轴上表示出来，它们没有公共部分（大大小小找不到）",
              "∴ 原不等式组无解", "用集合表示：∅"}},
        Page{
            "−1 < 2x + 1 ≤ 5",
            "inequality-system",
            {"解不等式：−1 < 2x + 1 ≤ 5", "原不等式即不等式组 −1 < 2x + 1 ①，2x + 1 ≤ 5 ②",
             "不等式①：−1 < 2x + 1", "移项（移项要变号），得 −2x < 1 + 1", "合并同类项，得 −2x < 2",
             "系数化为1（不等式两边都除以同一个负数，不等号的方向改变），得 x > −1",
             "解不等式①，得 x > −1", "不等式②：2x + 1 ≤ 5", "移项（移项要变号），得 2x ≤ 5 − 1",
             "合并同类项，得 2x ≤ 4",
             "系数化为1（不等式两边都除以同一个正数，不等号的方向不变），得 x ≤ 2",
             "解不等式②，得 x ≤ 2",
             "把不等式①、②的解集在数轴上表示出来，它们的公共部分是 −1 < x ≤ 2（大小小大中间找）",
             "∴ 原不等式的解集是 −1 < x ≤ 2", "用集合表示：{x | −1 < x ≤ 2}，用区间表示：(−1, 2]"}},
        Page{"x² − 4x + 3 < 0",
             "inequality",
             {"解不等式：x² − 4x + 3 < 0", "解对应的方程 x² − 4x + 3 = 0：",
              "十字相乘，得 (x − 1)(x − 3) = 0", "∴ x − 1 = 0 或 x − 3 = 0", "x₁ = 3，x₂ = 1",
              "二次函数 y = x² − 4x + 3 的图象开口向上，与 x 轴交于 (1, 0) 和 (3, 0) 两点",
              "检验：取 x = 2，左边 = 2² − 4×2 + 3 = −1，右边 = 0，−1 < 0 成立",
              "∴ 原不等式的解集是 1 < x < 3", "用集合表示：{x | 1 < x < 3}，用区间表示：(1, 3)"}},
        Page{
            "x² + 1 > 0",
            "inequality",
            {"解不等式：x² + 1 > 0", "解对应的方程 x² + 1 = 0：", "移项（移项要变号），得 x² = −1",
             "x² = −1 < 0，方程没有实数根", "二次函数 y = x² + 1 的图象开口向上，与 x 轴没有公共点",
             "检验：取 x = 0，左边 = 0² + 1 = 1，右边 = 0，1 > 0 成立",
             "∴ 原不等式的解集是全体实数", "用集合表示：ℝ，用区间表示：(−∞, +∞)"}},
        Page{"x² − 2x + 1 ≤ 0",
             "inequality",
             {"解不等式：x² − 2x + 1 ≤ 0", "解对应的方程 x² − 2x + 1 = 0：",
              "用完全平方公式，得 (x − 1)² = 0", "∴ x − 1 = 0", "x₁ = x₂ = 1",
              "二次函数 y = x² − 2x + 1 的图象开口向上，与 x 轴只有一个公共点 (1, 0)",
              "检验：取 x = 1，左边 = 1² − 2×1 + 1 = 0，右边 = 0，0 ≤ 0 成立",
              "∴ 原不等式的解集是 x = 1", "用集合表示：{x | x = 1}，用区间表示：{1}"}},
        Page{
            "−x² + 2x + 3 > 0",
            "inequality",
            {"解不等式：−x² + 2x + 3 > 0", "两边都乘以 −1，不等号的方向改变，得 x² − 2x − 3 < 0",
             "解对应的方程 x² − 2x − 3 = 0：", "十字相乘，得 (x + 1)(x − 3) = 0",
             "∴ x + 1 = 0 或 x − 3 = 0", "x₁ = 3，x₂ = −1",
             "二次函数 y = x² − 2x − 3 的图象开口向上，与 x 轴交于 (−1, 0) 和 (3, 0) 两点",
             "检验：取 x = 0，左边 = −0² + 2×0 + 3 = 3，右边 = 0，3 > 0 成立",
             "∴ 原不等式的解集是 −1 < x < 3", "用集合表示：{x | −1 < x < 3}，用区间表示：(−1, 3)"}},
        Page{"(x − 1)/(x + 2) ≥ 0",
             "inequality",
             {"解不等式：(x − 1)/(x + 2) ≥ 0", "原不等式等价于 (x − 1)(x + 2) ≥ 0 且 x + 2 ≠ 0",
              "由 x − 1 = 0，得 x = 1", "由 x + 2 = 0，得 x = −2",
              "用穿根法：把 −2、1 "
              "标在数轴上，从最右边的上方起依次穿过各点画曲线（奇次重根穿过，偶次重根不穿过）",
              "在 x < −2、−2 < x < 1、x > 1 上，(x − 1)(x + 2) 的符号依次为 +、−、+",
              "检验：取 x = 2，左边 = (2 − 1)/(2 + 2) = 1/4，右边 = 0，1/4 ≥ 0 成立",
              "∴ 原不等式的解集是 x < −2 或 x ≥ 1",
              "用集合表示：{x | x < −2 或 x ≥ 1}，用区间表示：(−∞, −2) ∪ [1, +∞)"}},
        // Brought to one side first: never multiplied by x − 1, whose sign is not known.
        Page{"1/(x − 1) < 2",
             "inequality",
             {"解不等式：1/(x − 1) < 2", "移项、通分，得 (−2x + 3)/(x − 1) < 0",
              "两边都乘以 −1，不等号的方向改变，得 (2x − 3)/(x − 1) > 0",
              "原不等式等价于 (2x − 3)(x − 1) > 0", "由 2x − 3 = 0，得 x = 3/2",
              "由 x − 1 = 0，得 x = 1",
              "用穿根法：把 1、3/2 "
              "标在数轴上，从最右边的上方起依次穿过各点画曲线（奇次重根穿过，偶次重根不穿过）",
              "在 x < 1、1 < x < 3/2、x > 3/2 上，(2x − 3)(x − 1) 的符号依次为 +、−、+",
              "检验：取 x = 0，左边 = 1/(0 − 1) = −1，右边 = 2，−1 < 2 成立",
              "∴ 原不等式的解集是 x < 1 或 x > 3/2",
              "用集合表示：{x | x < 1 或 x > 3/2}，用区间表示：(−∞, 1) ∪ (3/2, +∞)"}},
        // The factor cancelled in the quotient still leaves its zero out.
        Page{
            "(x − 1)²/(x − 1) ≥ 0",
            "inequality",
            {"解不等式：(x − 1)²/(x − 1) ≥ 0", "移项、通分，得 x − 1 ≥ 0", "由 x − 1 = 0，得 x = 1",
             "用穿根法：把 1 "
             "标在数轴上，从最右边的上方起依次穿过各点画曲线（奇次重根穿过，偶次重根不穿过）",
             "在 x < 1、x > 1 上，x − 1 的符号依次为 −、+", "分母不能为 0，所以 x ≠ 1",
             "检验：取 x = 2，左边 = (2 − 1)²/(2 − 1) = 1，右边 = 0，1 ≥ 0 成立",
             "∴ 原不等式的解集是 x > 1", "用集合表示：{x | x > 1}，用区间表示：(1, +∞)"}},
        Page{"(x − 1)(x + 2)(x − 3) > 0",
             "inequality",
             {"解不等式：(x − 1)(x + 2)(x − 3) > 0",
              "由 x + 2 = 0 或 x − 1 = 0 或 x − 3 = 0，得 x = −2 或 x = 1 或 x = 3",
              "用穿根法：把 −2、1、3 "
              "标在数轴上，从最右边的上方起依次穿过各点画曲线（奇次重根穿过，偶次重根不穿过）",
              "在 x < −2、−2 < x < 1、1 < x < 3、x > 3 上，(x − 1)(x + 2)(x − 3) 的符号依次为 "
              "−、+、−、+",
              "检验：取 x = 0，左边 = (0 − 1)×(0 + 2)×(0 − 3) = 6，右边 = 0，6 > 0 成立",
              "∴ 原不等式的解集是 −2 < x < 1 或 x > 3",
              "用集合表示：{x | −2 < x < 1 或 x > 3}，用区间表示：(−2, 1) ∪ (3, +∞)"}},
        // A double root the curve touches and does not cross: 0 alone belongs.
        Page{"x²(x − 1) ≥ 0",
             "inequality",
             {"解不等式：x²(x − 1) ≥ 0", "由 x = 0 或 x − 1 = 0，得 x = 0 或 x = 1",
              "用穿根法：把 0（二重根）、1 "
              "标在数轴上，从最右边的上方起依次穿过各点画曲线（奇次重根穿过，偶次重根不穿过）",
              "在 x < 0、0 < x < 1、x > 1 上，x²(x − 1) 的符号依次为 −、−、+",
              "检验：取 x = 2，左边 = 2²×(2 − 1) = 4，右边 = 0，4 ≥ 0 成立",
              "∴ 原不等式的解集是 x = 0 或 x ≥ 1",
              "用集合表示：{x | x = 0 或 x ≥ 1}，用区间表示：{0} ∪ [1, +∞)"}}));

// The 解集 as the page's intervals: "(−∞, −2) ∪ [1, +∞)", "[1, 1]", "∅", each bound its exact form
// (or its decimal).
std::string Intervals(const TypedAnswer& answer) {
  // Stays empty until the first interval is written, which serves two purposes: no " ∪ " comes
  // before the first interval, and an empty result at the end means the answer has none.
  std::string text;
  for (const TypedAnswer::Interval& i : answer.solution) {
    if (!text.empty()) text += " ∪ ";
    // A missing from means unbounded below, and that end is always written open. The decimal is
    // used only when the bound has no exact form, as for the roots of x³ − 3x + 1.
    text += i.from ? (i.from_closed ? "[" : "(") + i.from->exact.value_or(i.from->decimal) : "(−∞";
    text += ", ";
    // The upper end mirrors the lower one, except that the bracket follows the number. A single
    // point therefore prints as "[1, 1]", while the page's own line writes {1}.
    text += i.to ? i.to->exact.value_or(i.to->decimal) + (i.to_closed ? "]" : ")") : "+∞)";
  }
  return text.empty() ? "∅" : text;
}

// A lighter case than Page: only the solution set is compared, in the notation of Intervals, so
// the wording of the steps does not matter here.
struct Solved {
  const char* text;
  const char* solution;
};

class InequalitySolution : public ::testing::TestWithParam<Solved> {};

// The text is added to the failure message because the two interval strings alone do not say which
// inequality was solved.
TEST_P(InequalitySolution, IsTheseIntervals) {
  const TypedAnswer answer = SolveTyped(GetParam().text);
  EXPECT_EQ(Intervals(answer), GetParam().solution) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Sets, InequalitySolution,
    ::testing::Values(
        Solved{"x² − 2x + 1 ≤ 0", "[1, 1]"}, Solved{"x² − 2x + 1 > 0", "(−∞, 1) ∪ (1, +∞)"},
        Solved{"x² − 2x + 1 < 0", "∅"}, Solved{"x² − 4x + 1 < 0", "(2 − √3, 2 + √3)"},
        // Bounds of two radicands and rational parts compared exactly.
        Solved{"x² − 4x + 1 < 0，x² − 2 > 0", "(√2, 2 + √3)"},
        Solved{"x² − 2 < 0，2x² − 3 > 0", "(−√2, −√6/2) ∪ (√6/2, √2)"},
        // Roots without a short exact form bound the set by their decimals.
        Solved{"x³ − 3x + 1 > 0",
               "(−1.87938524157182, 0.347296355333861) ∪ (1.53208888623796, +∞)"},
        Solved{"x³ − 2 ≤ 0", "(−∞, ∛2]"},
        // A factor cancelled in the quotient leaves its zero out of the 解集.
        Solved{"(x − 5)/(x − 5) > (−3/2)", "(−∞, 5) ∪ (5, +∞)"}, Solved{"(x − 1)/(x − 1) < 1", "∅"},
        Solved{"1/x > 1", "(0, 1)"}, Solved{"x/(x − 1) ≥ 0，x² < 4", "(−2, 0] ∪ (1, 2)"},
        Solved{"2 > 1", "(−∞, +∞)"}, Solved{"(x − 1)(x − 2)²(x − 3)³ < 0", "(1, 2) ∪ (2, 3)"},
        Solved{"(x − 1)(x − 2)²(x − 3)³ ≤ 0", "[1, 3]"}));

TEST(InequalityAnswer, GraphsOneInequalityOnly) {
  const TypedAnswer one = SolveTyped("(x − 1)/(x + 2) ≥ 0");
  // Coefficients run from the constant term upward: {-1, 1} is x − 1, and {2, 1} below is x + 2.
  EXPECT_EQ(one.numerator, (std::vector<mpq_class>{-1, 1}));
  EXPECT_EQ(one.denominator, (std::vector<mpq_class>{2, 1}));
  // With two inequalities there is no single quotient to draw, so both coefficient lists must be
  // empty.
  const TypedAnswer several = SolveTyped("x > 1，x < 3");
  EXPECT_TRUE(several.numerator.empty());
  EXPECT_TRUE(several.denominator.empty());
  // The letter typed names the unknown everywhere.
  const TypedAnswer t = SolveTyped("t² < 1");
  EXPECT_EQ(t.unknowns, std::vector<std::string>{"t"});
  EXPECT_EQ(t.lines.back(), "用集合表示：{t | −1 < t < 1}，用区间表示：(−1, 1)");
}

// The coefficients 1 to 16 add up to 136, so the inequality is 136x > 136 and the set is x > 1. At
// x = 2 the left side is 272. For a text this long the check line gives only the values of the
// sides, not the substituted expression.
TEST(InequalityAnswer, ChecksALongInequalityByTheValuesOfItsSides) {
  const TypedAnswer answer = SolveTyped(
      "x + 2x + 3x + 4x + 5x + 6x + 7x + 8x + 9x + 10x + 11x + 12x + 13x + 14x + 15x + 16x > 136");
  // Must stop the test when it fails: size() is unsigned, so subtracting 3 from a shorter list
  // would wrap to a huge index.
  ASSERT_GE(answer.lines.size(), 3U);
  // The check is third from the end, before the line with the solution set and the line with its
  // set and interval forms.
  EXPECT_EQ(answer.lines[answer.lines.size() - 3],
            "检验：取 x = 2，左边 = 272，右边 = 136，272 > 136 成立");
}

// The first inequality is solvable by itself, but x − x is 0 for every x, so the whole input is
// refused. No steps and no partial solution may be left in the answer.
TEST(InequalityAnswer, RefusesADivisorThatIsAlwaysZero) {
  const TypedAnswer answer = SolveTyped("x > 1，1/(x − x) < 2");
  EXPECT_EQ(answer.kind, "error");
  // An assertion, because the next line dereferences the optional message.
  ASSERT_TRUE(answer.message);
  EXPECT_EQ(*answer.message, "分母为 0");
  EXPECT_TRUE(answer.lines.empty());
  EXPECT_TRUE(answer.solution.empty());
}

// ---- Random inequalities and systems, checked at many points against the text as typed.

// p/q as typed: "3", "(−2)", "3/4".
std::string Typed(const mpq_class& q) {
  std::string text = q.get_str();
  // GMP writes a leading ASCII "-", which is replaced by the typed sign −. The brackets let a
  // negative number follow an operator: −3/4 becomes "(−3/4)", so "x + " can come before it.
  if (text[0] == '-') text = "(−" + text.substr(1) + ")";
  return text;
}

mpq_class SmallRational(Random& random) {
  // The numerator runs from −6 to 6, and the denominator is 1 about half the time or else 1 to 4.
  // The cast comes before the subtraction because Below yields an unsigned value, which would wrap
  // below 0.
  mpq_class q(static_cast<long>(random.Below(13)) - 6, random.Coin() ? 1 : random.Below(4) + 1);
  // GMP expects rationals in lowest terms for comparison and arithmetic. Factor relies on it too:
  // 4/2 must become 2 for its denominator to be seen as 1.
  q.canonicalize();
  return q;
}

// A linear factor with the root r: "(x − 3)", "(2x + 1)".
std::string Factor(const mpq_class& r, std::vector<mpq_class>& points) {
  // The root is recorded as the factor is written, so the property test later probes the place
  // where this factor changes sign or makes a quotient undefined.
  points.push_back(r);
  const mpz_class q = r.get_den();
  const mpz_class p = r.get_num();
  // The root p/q becomes the factor qx − p, with whole coefficients. For −1/2, q = 2 and p = −1,
  // which gives "(2x + 1)". The denominator of a canonical rational is positive, so the sign is
  // carried by p alone.
  std::string text = q == 1 ? "x" : q.get_str() + "x";
  // A root of 0 adds nothing, leaving "(x)". Otherwise the sign is written as the operator and the
  // size by abs, so no "− −" appears.
  if (p != 0) text += (p > 0 ? " − " : " + ") + mpz_class(abs(p)).get_str();
  return "(" + text + ")";
}

std::string Relation(Random& random) {
  static const char* const kSigns[] = {"<", "≤", ">", "≥", "<=", ">="};
  return kSigns[random.Below(6)];
}

// One random inequality, the points where its sides change sign or are undefined in `points`.
std::string RandomInequality(Random& random, std::vector<mpq_class>& points) {
  // Drawn once, ahead of the switch, and shared by the five shapes.
  const std::string rel = " " + Relation(random) + " ";
  switch (random.Below(5)) {
    case 0: {  // linear, with brackets and a fraction
      const mpq_class a = SmallRational(random);
      // A coefficient typed as a decimal: "0.3", "(−1.2)".
      const long tenths = static_cast<long>(random.Below(41)) - 20;
      // The sign is written separately because integer division would lose it: −5 tenths gives 0
      // before the point and 5 after it, and must still read "(−0.5)".
      const std::string decimal = (tenths < 0 ? "(−" : "") + std::to_string(std::abs(tenths) / 10) +
                                  "." + std::to_string(std::abs(tenths) % 10) +
                                  (tenths < 0 ? ")" : "");
      // This shape adds nothing to points, since its crossing is not worked out here. The test
      // probes it through the bounds of the answer, and through 0 and ±1000000.
      return Typed(a) + "(x + " + Typed(SmallRational(random)) + ") − x/" +
             std::to_string(random.Below(4) + 1) + rel + decimal + "x + " +
             Typed(SmallRational(random));
    }
    case 1: {  // a product of factors, some repeated, times a number of either sign
      // The shift by 7 keeps the multiplier from being 0: a draw from −6 to 6 becomes 1 to 13 or
      // −13 to −1. A negative one makes the solver turn the relation round.
      std::string text = Typed(SmallRational(random) + (random.Coin() ? 7 : -7));
      const std::size_t count = 1 + random.Below(3);
      for (std::size_t i = 0; i < count; ++i) {
        text += Factor(SmallRational(random), points);
        // A square touches the axis without crossing while a cube crosses it, so both rules of the
        // root-threading method get exercised.
        if (random.Below(3) == 0) text += random.Coin() ? "²" : "³";
      }
      return text + rel + "0";
    }
    case 2: {  // a quadratic in its general form, from two rational roots
      const mpq_class r = SmallRational(random);
      const mpq_class s = SmallRational(random);
      points.push_back(r);
      points.push_back(s);
      const mpq_class k = random.Coin() ? 1 : -2;
      // This is k(x − r)(x − s) multiplied out. With k = −2, r = 1 and s = 3 it reads (−2)x² + 8x
      // + (−6). Starting from rational roots keeps the bounds rational, which BoundValue needs.
      return Typed(k) + "x² + " + Typed(-k * (r + s)) + "x + " + Typed(k * r * s) + rel + "0";
    }
    case 3: {  // a quotient against a number
      // The root and the pole are recorded, but the sides meet elsewhere: (x − 1)/(x − 2) = 3 at x
      // = 5/2. That crossing is probed only through the bounds in the answer. Top and bottom may
      // draw the same root, so the quotient can cancel.
      const std::string top = Factor(SmallRational(random), points);
      const std::string bottom = Factor(SmallRational(random), points);
      return top + "/" + bottom + rel + Typed(SmallRational(random));
    }
    default: {  // a quotient of products against 0
      std::string top = Factor(SmallRational(random), points);
      if (random.Coin()) top += Factor(SmallRational(random), points);
      std::string bottom = Factor(SmallRational(random), points);
      if (random.Coin()) bottom += "²";
      // The outer brackets keep the whole denominator, square included, under the division.
      return top + "/(" + bottom + ")" + rel + "0";
    }
  }
}

// Whether q satisfies every part as typed; a zero divisor is outside.
bool HoldsAsTyped(const TypedInput& input, const mpq_class& q) {
  // The parts are joined by "and", so the first one that fails settles the point. The sides are
  // evaluated from the parsed expressions with no rearranging, so a factor the solver cancels
  // still counts here.
  for (const Equation& part : input.parts) {
    try {
      // Both sides are exact rationals, so cmp gives the true order even a millionth away from a
      // bound, and equality at the bound itself is exact.
      const int c = cmp(RationalValue(part.left, q), RationalValue(part.right, q));
      if (!Holds(part.relation, c)) return false;
    } catch (const ZeroDivisor&) {
      return false;
    }
  }
  return true;
}

mpq_class BoundValue(const TypedAnswer::Value& value) {
  // value() throws if the bound has only a decimal. The generators above must therefore keep the
  // bounds rational; a text like "√2" could not be read as an mpq_class either.
  std::string text = value.exact.value();
  const std::string minus = "−";
  // Undoes the typed minus for GMP, which reads only ASCII "-". The length comes from minus.size()
  // because the sign takes more than one byte.
  if (text.rfind(minus, 0) == 0) text = "-" + text.substr(minus.size());
  return mpq_class(text);
}

bool InAnswer(const TypedAnswer& answer, const mpq_class& q) {
  for (const TypedAnswer::Interval& i : answer.solution) {
    // A missing bound puts no limit on that side. The closed flag decides only when q equals the
    // bound, which is why the test probes the bounds themselves.
    const bool above =
        !i.from || (i.from_closed ? q >= BoundValue(*i.from) : q > BoundValue(*i.from));
    const bool below = !i.to || (i.to_closed ? q <= BoundValue(*i.to) : q < BoundValue(*i.to));
    // The intervals form a union, so one match is enough. An answer with no intervals contains no
    // point.
    if (above && below) return true;
  }
  return false;
}

// Compares two independent decisions at each point: membership in the solver's intervals and
// direct evaluation of the text. Points come from the generators and from the answer itself, so a
// bound in the wrong place shows up as a point where the text does not change its truth value.
TEST(InequalityProperty, SolutionSetMatchesTheTextEverywhere) {
  // A fixed seed gives the same run each time, and a failure prints the text that caused it.
  Random random(20270104);
  for (int n = 0; n < 3000; ++n) {
    // Starts with 0, so shapes that record no points still have a probe near the origin.
    std::vector<mpq_class> points{0};
    std::string text = RandomInequality(random, points);
    const std::uint64_t more = random.Below(4);
    if (more == 1) {
      text += "，" + RandomInequality(random, points);
    } else if (more == 3) {
      // Three inequalities at once, which also exercises the separators ； and 、 besides the ， used
      // above.
      text += "；" + RandomInequality(random, points) + "、" + RandomInequality(random, points);
    } else if (more == 2) {  // a chain
      const mpq_class low = SmallRational(random);
      // Between 1 and 13, so the coefficient is positive and the division for the recorded point
      // below cannot be by 0.
      const mpq_class a = SmallRational(random) + 7;
      // The text replaces the inequality drawn first, whose points stay in the list as extra
      // probes. The upper limit is low plus 0 to 8; when 0 is drawn, the chain asks for a value
      // above low and at most low, and the set is empty.
      text = Typed(low) + " < " + Typed(a) + "x − 1 ≤ " + Typed(low + random.Below(9));
      // Where ax − 1 equals low, the open lower end of the chain. With low = 2 and a = 6 it is
      // 1/2.
      points.push_back((low + 1) / a);
    }
    const TypedAnswer answer = SolveTyped(text);
    // Each generated text must be accepted. A refusal stops the test here and shows the solver's
    // message beside the text.
    ASSERT_TRUE(answer.kind == "inequality" || answer.kind == "inequality-system")
        << text << ": " << answer.message.value_or("");
    // Kept in a named variable because input refers into it for the rest of this round. std::get
    // throws if the text did not parse.
    const auto parsed = ParseInput(text);
    const TypedInput& input = std::get<TypedInput>(parsed);
    // Adds the solver's own bounds, the only near probes for crossings the generators did not
    // record.
    for (const TypedAnswer::Interval& i : answer.solution) {
      if (i.from) points.push_back(BoundValue(*i.from));
      if (i.to) points.push_back(BoundValue(*i.to));
    }
    std::vector<mpq_class> tried;
    for (const mpq_class& p : points) {
      // Tries each point itself, to catch a wrong open or closed end, and then both sides of it.
      // Distinct roots from SmallRational are at least 1/12 apart, since denominators go up to 4,
      // so 1/1000 does not reach the next one.
      for (const mpq_class& offset : {mpq_class(0), mpq_class(1, 1000), mpq_class(1, 1000000)}) {
        tried.push_back(p + offset);
        tried.push_back(p - offset);
      }
    }
    // Far out on both sides, to catch a ray that is missing or one that should not be there.
    tried.push_back(1000000);
    tried.push_back(-1000000);
    for (const mpq_class& q : tried) {
      ASSERT_EQ(InAnswer(answer, q), HoldsAsTyped(input, q)) << text << " at x = " << q;
    }
  }
}

}  // namespace
}  // namespace tamrix::typed
