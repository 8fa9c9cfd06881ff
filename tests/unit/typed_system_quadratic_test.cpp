// 二元二次方程组 typed as written: the textbook's examples with every line of their pages, and
// random systems of a line and a conic through chosen points, typed in different arrangements,
// whose every solution is read back from its exact form and put into the text as typed, in the
// rationals or a quadratic field, by this test's own arithmetic.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "tests/support/random.h"
#include "tests/support/surd.h"
#include "worked/typed/parser.h"
#include "worked/typed/typed_solver.h"

namespace tamrix::typed {
namespace {

using testing::Random;

struct Page {
  const char* text;
  std::vector<std::string> lines;
};

class SubstitutionPage : public ::testing::TestWithParam<Page> {};

TEST_P(SubstitutionPage, HasEveryLine) {
  const Page& page = GetParam();
  const TypedAnswer answer = SolveTyped(page.text);
  EXPECT_EQ(answer.kind, "system-quadratic");
  EXPECT_EQ(answer.lines, page.lines);
  // A message only for infinitely many solutions: the general solution, as concluded.
  if (answer.message) {
    // The message is the last line without its "∴ ", so the two cannot drift apart.
    EXPECT_EQ("∴ " + *answer.message, answer.lines.back());
  }
}

// With a coefficient of ±1 at hand that letter is isolated; in 2x + 3y = 7 the smaller coefficient
// 2 is chosen, giving x = (7 − 3y)/2. Put into x² + y = 3 and multiplied by 4 this is 49 − 42y +
// 9y² + 4y = 12, so 9y² − 38y + 37 = 0. In all these pages the larger root is numbered 1, and the
// other letter takes the number of the root it comes from. Each pair is then checked in both
// equations, in the order they were typed.
INSTANTIATE_TEST_SUITE_P(
    Examples, SubstitutionPage,
    ::testing::Values(
        Page{"x + y = 5，xy = 6",
             {"解方程组：x + y = 5 ①，xy = 6 ②", "解：（代入消元法）由①得 y = 5 − x ③",
              "把③代入②，得 x(5 − x) = 6", "整理，得 x² − 5x + 6 = 0",
              "十字相乘，得 (x − 2)(x − 3) = 0", "∴ x − 2 = 0 或 x − 3 = 0", "x₁ = 3，x₂ = 2",
              "把 x₁ = 3 代入③，得 y₁ = 2", "把 x₂ = 2 代入③，得 y₂ = 3",
              "验算：把 x₁ = 3，y₁ = 2 代入①，左边 = 3 + 2 = 5，右边 = 5，左边 = 右边",
              "把 x₁ = 3，y₁ = 2 代入②，左边 = 3×2 = 6，右边 = 6，左边 = 右边",
              "把 x₂ = 2，y₂ = 3 代入①，左边 = 2 + 3 = 5，右边 = 5，左边 = 右边",
              "把 x₂ = 2，y₂ = 3 代入②，左边 = 2×3 = 6，右边 = 6，左边 = 右边",
              "∴ 原方程组的解是 {x₁ = 3，y₁ = 2}，{x₂ = 2，y₂ = 3}"}},
        // The linear equation second: ③ comes from ②, and is put into ①.
        Page{"x² + y² = 25，x + y = 7",
             {"解方程组：x² + y² = 25 ①，x + y = 7 ②", "解：（代入消元法）由②得 y = 7 − x ③",
              "把③代入①，得 x² + (7 − x)² = 25", "整理，得 x² − 7x + 12 = 0",
              "十字相乘，得 (x − 3)(x − 4) = 0", "∴ x − 3 = 0 或 x − 4 = 0", "x₁ = 4，x₂ = 3",
              "把 x₁ = 4 代入③，得 y₁ = 3", "把 x₂ = 3 代入③，得 y₂ = 4",
              "验算：把 x₁ = 4，y₁ = 3 代入①，左边 = 4² + 3² = 25，右边 = 25，左边 = 右边",
              "把 x₁ = 4，y₁ = 3 代入②，左边 = 4 + 3 = 7，右边 = 7，左边 = 右边",
              "把 x₂ = 3，y₂ = 4 代入①，左边 = 3² + 4² = 25，右边 = 25，左边 = 右边",
              "把 x₂ = 3，y₂ = 4 代入②，左边 = 3 + 4 = 7，右边 = 7，左边 = 右边",
              "∴ 原方程组的解是 {x₁ = 4，y₁ = 3}，{x₂ = 3，y₂ = 4}"}},
        // Typed solved for y already: put in as it stands, and the roots back into it.
        Page{"y = x² − 2x，y = x + 4",
             {"解方程组：y = x² − 2x ①，y = x + 4 ②",
              "解：（代入消元法）把②代入①，得 x + 4 = x² − 2x", "整理，得 x² − 3x − 4 = 0",
              "十字相乘，得 (x + 1)(x − 4) = 0", "∴ x + 1 = 0 或 x − 4 = 0", "x₁ = 4，x₂ = −1",
              "把 x₁ = 4 代入②，得 y₁ = 8", "把 x₂ = −1 代入②，得 y₂ = 3",
              "验算：把 x₁ = 4，y₁ = 8 代入①，左边 = 8，右边 = 4² − 2×4 = 8，左边 = 右边",
              "把 x₁ = 4，y₁ = 8 代入②，左边 = 8，右边 = 4 + 4 = 8，左边 = 右边",
              "把 x₂ = −1，y₂ = 3 代入①，左边 = 3，右边 = (−1)² − 2×(−1) = 3，左边 = 右边",
              "把 x₂ = −1，y₂ = 3 代入②，左边 = 3，右边 = (−1) + 4 = 3，左边 = 右边",
              "∴ 原方程组的解是 {x₁ = 4，y₁ = 8}，{x₂ = −1，y₂ = 3}"}},
        Page{"x − y = 1，x² − 2xy + y² = 1",
             {"解方程组：x − y = 1 ①，x² − 2xy + y² = 1 ②", "解：（代入消元法）由①得 x = 1 + y ③",
              "把③代入②，得 (1 + y)² − 2(1 + y)y + y² = 1", "整理，得 0 = 0",
              "∴ 方程组有无数组解：x = 1 + y（y 为任意实数）"}},
        // No real root: the quadratic's steps end where they say so.
        Page{"x + y = 1，x² + y² = −1",
             {"解方程组：x + y = 1 ①，x² + y² = −1 ②", "解：（代入消元法）由①得 y = 1 − x ③",
              "把③代入②，得 x² + (1 − x)² = −1", "整理，得 x² − x + 1 = 0", "a = 1，b = −1，c = 1",
              "Δ = b² − 4ac = (−1)² − 4×1×1 = 1 − 4 = −3 < 0", "Δ < 0，方程没有实数根",
              "∴ 原方程组没有实数解"}},
        Page{
            "x + 2y = 3，x² + y² = 2",
            {"解方程组：x + 2y = 3 ①，x² + y² = 2 ②", "解：（代入消元法）由①得 x = 3 − 2y ③",
             "把③代入②，得 (3 − 2y)² + y² = 2", "整理，得 5y² − 12y + 7 = 0",
             "十字相乘，得 (y − 1)(5y − 7) = 0", "∴ y − 1 = 0 或 5y − 7 = 0", "y₁ = 7/5，y₂ = 1",
             "把 y₁ = 7/5 代入③，得 x₁ = 1/5", "把 y₂ = 1 代入③，得 x₂ = 1",
             "验算：把 x₁ = 1/5，y₁ = 7/5 代入①，左边 = (1/5) + 2×(7/5) = 3，右边 = 3，左边 = 右边",
             "把 x₁ = 1/5，y₁ = 7/5 代入②，左边 = (1/5)² + (7/5)² = 2，右边 = 2，左边 = 右边",
             "把 x₂ = 1，y₂ = 1 代入①，左边 = 1 + 2×1 = 3，右边 = 3，左边 = 右边",
             "把 x₂ = 1，y₂ = 1 代入②，左边 = 1² + 1² = 2，右边 = 2，左边 = 右边",
             "∴ 原方程组的解是 {x₁ = 1/5，y₁ = 7/5}，{x₂ = 1，y₂ = 1}"}},
        // Surd pairs, put back and checked exactly.
        Page{
            "x + y = 1，x² + y² = 3",
            {"解方程组：x + y = 1 ①，x² + y² = 3 ②", "解：（代入消元法）由①得 y = 1 − x ③",
             "把③代入②，得 x² + (1 − x)² = 3", "整理，得 x² − x − 1 = 0", "a = 1，b = −1，c = −1",
             "Δ = b² − 4ac = (−1)² − 4×1×(−1) = 1 + 4 = 5 > 0", "Δ > 0，方程有两个不相等的实数根",
             "x = (−b ± √Δ)/(2a) = (1 ± √5)/(2×1) = (1 ± √5)/2", "x₁ = (1 + √5)/2，x₂ = (1 − √5)/2",
             "把 x₁ = (1 + √5)/2 代入③，得 y₁ = (1 − √5)/2",
             "把 x₂ = (1 − √5)/2 代入③，得 y₂ = (1 + √5)/2",
             "验算：把 x₁ = (1 + √5)/2，y₁ = (1 − √5)/2 代入①，左边 = ((1 + √5)/2) + ((1 − √5)/2) "
             "= "
             "1，右边 = 1，左边 = 右边",
             "把 x₁ = (1 + √5)/2，y₁ = (1 − √5)/2 代入②，左边 = ((1 + √5)/2)² + ((1 − √5)/2)² = 3，"
             "右边 = 3，左边 = 右边",
             "把 x₂ = (1 − √5)/2，y₂ = (1 + √5)/2 代入①，左边 = ((1 − √5)/2) + ((1 + √5)/2) = 1，"
             "右边 = 1，左边 = 右边",
             "把 x₂ = (1 − √5)/2，y₂ = (1 + √5)/2 代入②，左边 = ((1 − √5)/2)² + ((1 + √5)/2)² = 3，"
             "右边 = 3，左边 = 右边",
             "∴ 原方程组的解是 {x₁ = (1 + √5)/2，y₁ = (1 − √5)/2}，{x₂ = (1 − √5)/2，y₂ = (1 + "
             "√5)/2}"}},
        // A double root is one solution, written once and without subscripts.
        Page{"x + y = 2，xy = 1",
             {"解方程组：x + y = 2 ①，xy = 1 ②", "解：（代入消元法）由①得 y = 2 − x ③",
              "把③代入②，得 x(2 − x) = 1", "整理，得 x² − 2x + 1 = 0",
              "用完全平方公式，得 (x − 1)² = 0", "∴ x − 1 = 0", "x₁ = x₂ = 1",
              "把 x = 1 代入③，得 y = 1",
              "验算：把 x = 1，y = 1 代入①，左边 = 1 + 1 = 2，右边 = 2，左边 = 右边",
              "把 x = 1，y = 1 代入②，左边 = 1×1 = 1，右边 = 1，左边 = 右边",
              "∴ 原方程组的解是 x = 1，y = 1"}},
        // The squares cancel: a linear equation, one solution; a plain letter put in keeps "×".
        Page{"x − y = 0，x² − xy + y = 2",
             {"解方程组：x − y = 0 ①，x² − xy + y = 2 ②", "解：（代入消元法）由①得 x = y ③",
              "把③代入②，得 y² − y×y + y = 2", "整理，得 y = 2", "把 y = 2 代入③，得 x = 2",
              "验算：把 x = 2，y = 2 代入①，左边 = 2 − 2 = 0，右边 = 0，左边 = 右边",
              "把 x = 2，y = 2 代入②，左边 = 2² − 2×2 + 2 = 2，右边 = 2，左边 = 右边",
              "∴ 原方程组的解是 x = 2，y = 2"}},
        Page{"x − y = 0，x² − xy = 3",
             {"解方程组：x − y = 0 ①，x² − xy = 3 ②", "解：（代入消元法）由①得 x = y ③",
              "把③代入②，得 y² − y×y = 3", "整理，得 0 = 3", "∴ 原方程组无解"}},
        // The quadratic in x alone is solved first, y found from ③.
        Page{"x + y = 3，x² = 4",
             {"解方程组：x + y = 3 ①，x² = 4 ②", "解：（代入消元法）由①得 y = 3 − x ③",
              "②中只含未知数 x，即 x² − 4 = 0", "用平方差公式，得 (x + 2)(x − 2) = 0",
              "∴ x + 2 = 0 或 x − 2 = 0", "x₁ = 2，x₂ = −2", "把 x₁ = 2 代入③，得 y₁ = 1",
              "把 x₂ = −2 代入③，得 y₂ = 5",
              "验算：把 x₁ = 2，y₁ = 1 代入①，左边 = 2 + 1 = 3，右边 = 3，左边 = 右边",
              "把 x₁ = 2，y₁ = 1 代入②，左边 = 2² = 4，右边 = 4，左边 = 右边",
              "把 x₂ = −2，y₂ = 5 代入①，左边 = (−2) + 5 = 3，右边 = 3，左边 = 右边",
              "把 x₂ = −2，y₂ = 5 代入②，左边 = (−2)² = 4，右边 = 4，左边 = 右边",
              "∴ 原方程组的解是 {x₁ = 2，y₁ = 1}，{x₂ = −2，y₂ = 5}"}},
        // No coefficient ±1: the smaller one, over its whole number; decimals stay decimals.
        Page{
            "2x + 3y = 7，x² + y = 3",
            {"解方程组：2x + 3y = 7 ①，x² + y = 3 ②", "解：（代入消元法）由①得 x = (7 − 3y)/2 ③",
             "把③代入②，得 ((7 − 3y)/2)² + y = 3", "整理，得 9y² − 38y + 37 = 0",
             "a = 9，b = −38，c = 37", "Δ = b² − 4ac = (−38)² − 4×9×37 = 1444 − 1332 = 112 > 0",
             "Δ > 0，方程有两个不相等的实数根",
             "y = (−b ± √Δ)/(2a) = (38 ± √112)/(2×9) = (38 ± 4√7)/18 = (19 ± 2√7)/9",
             "y₁ = (19 + 2√7)/9，y₂ = (19 − 2√7)/9",
             "把 y₁ = (19 + 2√7)/9 代入③，得 x₁ = (1 − √7)/3",
             "把 y₂ = (19 − 2√7)/9 代入③，得 x₂ = (1 + √7)/3",
             "验算：把 x₁ = (1 − √7)/3，y₁ = (19 + 2√7)/9 代入①，左边 = 2×((1 − √7)/3) + 3×((19 + "
             "2√7)/9) = 7，右边 = 7，左边 = 右边",
             "把 x₁ = (1 − √7)/3，y₁ = (19 + 2√7)/9 代入②，左边 = ((1 − √7)/3)² + ((19 + 2√7)/9) = "
             "3，右边 = 3，左边 = 右边",
             "把 x₂ = (1 + √7)/3，y₂ = (19 − 2√7)/9 代入①，左边 = 2×((1 + √7)/3) + 3×((19 − "
             "2√7)/9) = 7，右边 = 7，左边 = 右边",
             "把 x₂ = (1 + √7)/3，y₂ = (19 − 2√7)/9 代入②，左边 = ((1 + √7)/3)² + ((19 − 2√7)/9) = "
             "3，右边 = 3，左边 = 右边",
             "∴ 原方程组的解是 {x₁ = (1 − √7)/3，y₁ = (19 + 2√7)/9}，{x₂ = (1 + √7)/3，y₂ = (19 − "
             "2√7)/9}"}},
        Page{"0.5x + y = 2，x² + y² = 4",
             {"解方程组：0.5x + y = 2 ①，x² + y² = 4 ②", "解：（代入消元法）由①得 y = 2 − 0.5x ③",
              "把③代入②，得 x² + (2 − 0.5x)² = 4", "整理，得 5x² − 8x = 0",
              "提公因式，得 x(5x − 8) = 0", "∴ x = 0 或 5x − 8 = 0", "x₁ = 8/5，x₂ = 0",
              "把 x₁ = 8/5 代入③，得 y₁ = 6/5", "把 x₂ = 0 代入③，得 y₂ = 2",
              "验算：把 x₁ = 8/5，y₁ = 6/5 代入①，左边 = 0.5×(8/5) + (6/5) = 2，右边 = 2，左边 = "
              "右边",
              "把 x₁ = 8/5，y₁ = 6/5 代入②，左边 = (8/5)² + (6/5)² = 4，右边 = 4，左边 = 右边",
              "把 x₂ = 0，y₂ = 2 代入①，左边 = 0.5×0 + 2 = 2，右边 = 2，左边 = 右边",
              "把 x₂ = 0，y₂ = 2 代入②，左边 = 0² + 2² = 4，右边 = 4，左边 = 右边",
              "∴ 原方程组的解是 {x₁ = 8/5，y₁ = 6/5}，{x₂ = 0，y₂ = 2}"}},
        // x found at once: nothing to put back.
        Page{"x = 2，x² + y² = 5",
             {"解方程组：x = 2 ①，x² + y² = 5 ②", "解：（代入消元法）把①代入②，得 2² + y² = 5",
              "整理，得 y² − 1 = 0", "用平方差公式，得 (y + 1)(y − 1) = 0",
              "∴ y + 1 = 0 或 y − 1 = 0", "y₁ = 1，y₂ = −1",
              "验算：把 x₁ = 2，y₁ = 1 代入①，左边 = 2，右边 = 2，左边 = 右边",
              "把 x₁ = 2，y₁ = 1 代入②，左边 = 2² + 1² = 5，右边 = 5，左边 = 右边",
              "把 x₂ = 2，y₂ = −1 代入①，左边 = 2，右边 = 2，左边 = 右边",
              "把 x₂ = 2，y₂ = −1 代入②，左边 = 2² + (−1)² = 5，右边 = 5，左边 = 右边",
              "∴ 原方程组的解是 {x₁ = 2，y₁ = 1}，{x₂ = 2，y₂ = −1}"}},
        // A sum beginning with "−" put in after "+" keeps its brackets.
        Page{"y = −x − 1，x² + y = 1",
             {"解方程组：y = −x − 1 ①，x² + y = 1 ②",
              "解：（代入消元法）把①代入②，得 x² + (−x − 1) = 1", "整理，得 x² − x − 2 = 0",
              "十字相乘，得 (x + 1)(x − 2) = 0", "∴ x + 1 = 0 或 x − 2 = 0", "x₁ = 2，x₂ = −1",
              "把 x₁ = 2 代入①，得 y₁ = −3", "把 x₂ = −1 代入①，得 y₂ = 0",
              "验算：把 x₁ = 2，y₁ = −3 代入①，左边 = −3，右边 = −2 − 1 = −3，左边 = 右边",
              "把 x₁ = 2，y₁ = −3 代入②，左边 = 2² + (−3) = 1，右边 = 1，左边 = 右边",
              "把 x₂ = −1，y₂ = 0 代入①，左边 = 0，右边 = −(−1) − 1 = 0，左边 = 右边",
              "把 x₂ = −1，y₂ = 0 代入②，左边 = (−1)² + 0 = 1，右边 = 1，左边 = 右边",
              "∴ 原方程组的解是 {x₁ = 2，y₁ = −3}，{x₂ = −1，y₂ = 0}"}},
        // A negative number goes last in ③: "(3y − 5)/2".
        Page{"−2x + 3y = 5，xy = 1",
             {"解方程组：−2x + 3y = 5 ①，xy = 1 ②", "解：（代入消元法）由①得 x = (3y − 5)/2 ③",
              "把③代入②，得 ((3y − 5)/2)y = 1", "整理，得 3y² − 5y − 2 = 0",
              "十字相乘，得 (3y + 1)(y − 2) = 0", "∴ 3y + 1 = 0 或 y − 2 = 0", "y₁ = 2，y₂ = −1/3",
              "把 y₁ = 2 代入③，得 x₁ = 1/2", "把 y₂ = −1/3 代入③，得 x₂ = −3",
              "验算：把 x₁ = 1/2，y₁ = 2 代入①，左边 = −2×(1/2) + 3×2 = 5，右边 = 5，左边 = 右边",
              "把 x₁ = 1/2，y₁ = 2 代入②，左边 = (1/2)×2 = 1，右边 = 1，左边 = 右边",
              "把 x₂ = −3，y₂ = −1/3 代入①，左边 = −2×(−3) + 3×(−1/3) = 5，右边 = 5，左边 = 右边",
              "把 x₂ = −3，y₂ = −1/3 代入②，左边 = (−3)×(−1/3) = 1，右边 = 1，左边 = 右边",
              "∴ 原方程组的解是 {x₁ = 1/2，y₁ = 2}，{x₂ = −3，y₂ = −1/3}"}},
        Page{"y = 2x，y² + x = 3",
             {"解方程组：y = 2x ①，y² + x = 3 ②", "解：（代入消元法）把①代入②，得 (2x)² + x = 3",
              "整理，得 4x² + x − 3 = 0", "十字相乘，得 (x + 1)(4x − 3) = 0",
              "∴ x + 1 = 0 或 4x − 3 = 0", "x₁ = 3/4，x₂ = −1", "把 x₁ = 3/4 代入①，得 y₁ = 3/2",
              "把 x₂ = −1 代入①，得 y₂ = −2",
              "验算：把 x₁ = 3/4，y₁ = 3/2 代入①，左边 = 3/2，右边 = 2×(3/4) = 3/2，左边 = 右边",
              "把 x₁ = 3/4，y₁ = 3/2 代入②，左边 = (3/2)² + (3/4) = 3，右边 = 3，左边 = 右边",
              "把 x₂ = −1，y₂ = −2 代入①，左边 = −2，右边 = 2×(−1) = −2，左边 = 右边",
              "把 x₂ = −1，y₂ = −2 代入②，左边 = (−2)² + (−1) = 3，右边 = 3，左边 = 右边",
              "∴ 原方程组的解是 {x₁ = 3/4，y₁ = 3/2}，{x₂ = −1，y₂ = −2}"}}));

TEST(SubstitutionAnswer, GivesEachPairInTheOrderOfTheUnknowns) {
  // Typed with y first on purpose: the unknowns must still come out as x, y, and each solution
  // must follow that order and not the order of typing.
  const TypedAnswer answer = SolveTyped("y + x = 1，y² + x² = 3");
  ASSERT_EQ(answer.unknowns, (std::vector<std::string>{"x", "y"}));
  ASSERT_EQ(answer.solutions.size(), 2u);
  // The first index is the solution, the second the unknown.
  const TypedAnswer::Value& x1 = answer.solutions[0][0];
  const TypedAnswer::Value& y1 = answer.solutions[0][1];
  EXPECT_EQ(x1.exact, "(1 + √5)/2");
  // Rounded to 15 significant digits: 1.6180339887498948… ends in …989 here. The decimal of y
  // below has no digit before the point to count, so it shows one more place.
  EXPECT_EQ(x1.decimal, "1.61803398874989");
  // Compared without a tolerance: the double must agree to the last bit.
  EXPECT_EQ(x1.nearest, (1 + std::sqrt(5.0)) / 2);
  EXPECT_EQ(y1.exact, "(1 − √5)/2");
  EXPECT_EQ(y1.decimal, "−0.618033988749895");
  EXPECT_FALSE(answer.message);

  const TypedAnswer none = SolveTyped("x + y = 1，x² + y² = −1");
  // Having no real solution is an ordinary answer: the list is empty and there is no message, so a
  // caller cannot tell it by the message.
  EXPECT_TRUE(none.solutions.empty());
  EXPECT_FALSE(none.message);
  const TypedAnswer many = SolveTyped("x − y = 1，x² − 2xy + y² = 1");
  EXPECT_TRUE(many.solutions.empty());
  // With infinitely many solutions the list is empty too; only the message sets this case apart
  // from the one above.
  EXPECT_EQ(many.message, "方程组有无数组解：x = 1 + y（y 为任意实数）");
}

// ---- Random systems ----

using testing::Surd;

// An exact form read back: "7", "−3/2", "2√3", "(1 − √5)/2", "(19 + 2√7)/9", "−√6".
class FormReader {
 public:
  explicit FormReader(std::string text) : text_(std::move(text)) {}
  std::optional<Surd> Read() {
    const Surd value = Sum();
    // The whole text has to be used up: something readable followed by leftover characters counts
    // as unreadable.
    if (failed_ || at_ != text_.size()) return std::nullopt;
    return value;
  }
  // Stays 1 if the form had no root sign, which is how the test tells a rational value from a
  // surd.
  const mpz_class& Radicand() const { return d_; }

 private:
  bool Take(std::string_view s) {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
    // Compares bytes, so it also matches signs such as "−" and "√", which take three bytes each.
    // On a mismatch the position stays put, apart from blanks already skipped, and the next
    // alternative can be tried.
    if (text_.compare(at_, s.size(), s) != 0) return false;
    at_ += s.size();
    return true;
  }
  Surd Sum() {
    // A leading minus covers the whole first product and nothing after it: "−3/2" is 0 − 3/2, and
    // in "(−1 + √5)/2" the root stays positive.
    Surd value = Take("−") ? Zero() - Product() : Product();
    while (true) {
      if (Take("+")) {
        value = value + Product();
      } else if (Take("−")) {
        value = value - Product();
      } else {
        return value;
      }
    }
  }
  Surd Product() {
    // Factors are combined from left to right and bind closer than the signs in Sum, so "(19 +
    // 2√7)/9" divides the whole bracket by 9.
    Surd value = Factor();
    while (true) {
      if (Take("/")) {
        value = value / Factor();
      } else if (at_ < text_.size() && (text_.compare(at_, 3, "√") == 0 || text_[at_] == '(')) {
        // A root or a bracket directly after a factor multiplies it, as in "2√3"; nothing is
        // consumed before Factor reads it.
        value = value * Factor();
      } else {
        return value;
      }
    }
  }
  Surd Factor() {
    if (Take("(")) {
      const Surd inner = Sum();
      Take(")");
      return inner;
    }
    if (Take("√")) {
      // Remembers the radicand for the numbers read later and for Radicand(). Numbers read
      // earlier, like the 1 in "1 + √5", were built with d = 1, and the test therefore sets d
      // again on the finished value.
      d_ = mpz_class(Digits());
      return {0, 1, d_};
    }
    return {mpq_class(mpz_class(Digits())), 0, d_};
  }
  std::string Digits() {
    const std::size_t from = at_;
    while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
    // A missing number is only noted here, and "0" is returned so that mpz_class gets a valid
    // string instead of throwing; Read then rejects the form.
    if (at_ == from) failed_ = true;
    return at_ > from ? text_.substr(from, at_ - from) : "0";
  }
  Surd Zero() const { return {0, 0, d_}; }

  std::string text_;
  std::size_t at_ = 0;
  mpz_class d_ = 1;
  bool failed_ = false;
};

// The tree as typed, evaluated at the values of its two letters.
Surd ValueOf(const Expr& e, char first, const Surd& at_first, const Surd& at_second) {
  std::vector<Surd> v;
  // The arguments are worked out first, so each case below only has to combine finished values.
  for (const Expr& arg : e.args) v.push_back(ValueOf(arg, first, at_first, at_second));
  switch (e.op) {
    case Expr::Op::Number:
      // Constants take the radicand of the first value, so the caller must give both values the
      // same d beforehand.
      return {e.value, 0, at_first.d};
    case Expr::Op::Unknown:
      // Any letter other than the first is taken for the second, which holds because each system
      // here has just two.
      return e.letter == first ? at_first : at_second;
    case Expr::Op::Add: {
      Surd sum{0, 0, at_first.d};
      // Sums and products may have more than two arguments, as 2xy has three, so they are folded
      // from 0 and from 1.
      for (const Surd& term : v) sum = sum + term;
      return sum;
    }
    case Expr::Op::Subtract:
      return v[0] - v[1];
    case Expr::Op::Multiply: {
      Surd product{1, 0, at_first.d};
      for (const Surd& factor : v) product = product * factor;
      return product;
    }
    case Expr::Op::Divide:
      // No test for zero is needed: in the generated texts a division occurs only inside a
      // bracketed fraction such as (3/2), whose denominator is a positive whole number.
      return v[0] / v[1];
    case Expr::Op::Negate:
      return Surd{0, 0, at_first.d} - v[0];
    case Expr::Op::Power: {
      Surd power{1, 0, at_first.d};
      for (unsigned k = 0; k < e.exponent; ++k) power = power * v[0];
      return power;
    }
  }
  return {};
}

// What the points on the line make of the conic: R(t) of the line's parameter t.
enum class Meeting { Two, Double, Surds, Complex, Degree1, Identity, Contradiction };

// A polynomial in the two unknowns: coefficient of xⁱyʲ at [i][j], i + j ≤ 2.
using Quadric = std::array<std::array<mpq_class, 3>, 3>;

// Multiplies term by term, adding the exponents of each letter. The bounds skip products above
// degree 2, so the result is complete only if the degrees of the factors add up to at most 2, as
// with two lines. For (u + 1)(v − 2) it fills [1][1] = 1, [1][0] = −2, [0][1] = 1 and [0][0] = −2.
Quadric Times(const Quadric& a, const Quadric& b) {
  Quadric c{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; i + j < 3; ++j)
      for (int k = 0; k + i < 3; ++k)
        for (int l = 0; i + j + k + l < 3; ++l) c[i + k][j + l] += a[i][j] * b[k][l];
  return c;
}
Quadric Plus(const Quadric& a, const Quadric& b) {
  Quadric c = a;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; i + j < 3; ++j) c[i][j] += b[i][j];
  return c;
}
// Stands for a·u + b·v + c. The first index counts u, so a goes to [1][0] and b to [0][1].
Quadric Linear(const mpq_class& a, const mpq_class& b, const mpq_class& c) {
  Quadric q{};
  q[1][0] = a;
  q[0][1] = b;
  q[0][0] = c;
  return q;
}

class SystemWriter {
 public:
  explicit SystemWriter(std::uint64_t seed) : random_(seed) {}

  // Both ends are included: Small(-3, 3) draws from 7 values.
  long Small(long lo, long hi) { return lo + static_cast<long>(random_.Below(hi - lo + 1)); }
  mpq_class Rational() {
    mpq_class r(Small(-6, 6), Small(1, 3));
    // Reduces the fraction, −6/3 to −2, since the comparisons with == in the test rely on reduced
    // values.
    r.canonicalize();
    return r;
  }
  std::uint64_t Below(std::uint64_t n) { return random_.Below(n); }

  // The polynomial = 0, its terms spread over both sides in a random order, each side scaled to
  // whole numbers; letters `u` and `v`.
  std::string Expanded(const Quadric& q, char u, char v) {
    std::vector<std::string> left;
    std::vector<std::string> right;
    // The least common multiple of the denominators clears the fractions without moving the curve:
    // u/2 + 2v/3 has scale 6 and is typed as 3u + 4v. Zero coefficients have the denominator 1 and
    // do not affect it.
    mpz_class scale = 1;
    for (const auto& row : q)
      for (const mpq_class& c : row)
        mpz_lcm(scale.get_mpz_t(), scale.get_mpz_t(), c.get_den_mpz_t());
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; i + j < 3; ++j) {
        const mpq_class c = q[i][j] * scale;
        if (c == 0) continue;
        // A term that goes to the right side changes its sign there, so the two sides still differ
        // by the same polynomial.
        const bool moved = random_.Coin();
        (moved ? right : left).push_back(Term(moved ? mpq_class(-c) : c, i, j, u, v));
      }
    }
    // If all terms went to one side, Side writes "0" for the other, and the equation still has two
    // sides.
    return Side(left) + " = " + Side(right);
  }

  // (line)(other line) + rest = 0, as a student might type the product.
  std::string Factored(const Quadric& line, const Quadric& other, const Quadric& rest, char u,
                       char v) {
    // The coefficients are not scaled here, so fractions are typed in brackets and the solver also
    // has to multiply out a product holding them.
    std::string text = "(" +
                       Side({Term(line[1][0], 1, 0, u, v), Term(line[0][1], 0, 1, u, v),
                             Term(line[0][0], 0, 0, u, v)}) +
                       ")(" +
                       Side({Term(other[1][0], 1, 0, u, v), Term(other[0][1], 0, 1, u, v),
                             Term(other[0][0], 0, 0, u, v)}) +
                       ")";
    // Side expects every term to begin with its sign, hence the "+" in front of the product. It
    // can then land anywhere among the terms of the rest.
    std::vector<std::string> terms{"+" + text};
    for (int i = 0; i < 3; ++i)
      for (int j = 0; i + j < 3; ++j) terms.push_back(Term(rest[i][j], i, j, u, v));
    return Side(terms) + " = 0";
  }

  std::string Separator() {
    static constexpr std::array<const char*, 5> kSeparators = {"，", ", ", "；", ";", "、"};
    return kSeparators[random_.Below(kSeparators.size())];
  }

 private:
  // "−3xy", "+ 2x²", "" for a zero coefficient; a whole number or a fraction in brackets.
  std::string Term(const mpq_class& c, int i, int j, char u, char v) {
    if (c == 0) return "";
    // Either the typographic minus or the hyphen may be typed, and Side has to cope with both.
    const std::string sign = sgn(c) < 0 ? (random_.Coin() ? "−" : "-") : "+";
    const mpq_class m = abs(c);
    std::string letters;
    // The exponents add up to at most 2, so a square stands alone and cannot meet the other
    // letter.
    if (i == 2) letters = random_.Coin() ? std::string(1, u) + "²" : std::string(1, u) + "^2";
    if (j == 2) letters = random_.Coin() ? std::string(1, v) + "²" : std::string(1, v) + "^2";
    if (i == 1 && j == 1) {
      // Both orders of the letters are typed, so xy and yx must be read as the same term.
      letters = random_.Coin() ? std::string{u, v} : std::string{v, u};
    } else if (i == 1) {
      letters = std::string(1, u);
    } else if (j == 1) {
      letters = std::string(1, v);
    }
    // The brackets keep a fraction together as a coefficient: (3/2)x and not 3/2x, where the
    // letter could be taken into the divisor.
    std::string number = m.get_den() == 1 ? m.get_str() : "(" + m.get_str() + ")";
    // A coefficient of 1 is left out before letters but kept for a constant, which would otherwise
    // be an empty term.
    if (m == 1 && !letters.empty()) number.clear();
    return sign + number + letters;
  }

  std::string Side(std::vector<std::string> terms) {
    // Zero coefficients come as empty strings and must go first, because the loop below reads the
    // first byte of every term.
    terms.erase(std::remove(terms.begin(), terms.end(), ""), terms.end());
    // A Fisher–Yates shuffle: each place from the last down is filled from the terms not yet
    // placed.
    for (std::size_t k = terms.size(); k > 1; --k) std::swap(terms[k - 1], terms[random_.Below(k)]);
    std::string text;
    for (const std::string& term : terms) {
      const bool plus = term[0] == '+';
      // The sign is cut off by its length in bytes: one for "+" and "-", three for "−". Cutting a
      // single byte from the last would leave broken UTF-8.
      const std::string body = plus ? term.substr(1) : term.substr(term[0] == '-' ? 1 : 3);
      const std::string sign = plus ? "+" : term.substr(0, term[0] == '-' ? 1 : 3);
      if (text.empty()) {
        // The first term drops its plus but keeps a minus, so "+3x" and "−2y" give "3x − 2y" or
        // "−2y + 3x".
        text = (plus ? "" : sign) + body;
      } else {
        text += " " + sign + " " + body;
      }
    }
    return text.empty() ? "0" : text;
  }

  Random random_;
};

// The real points expected and the line's parameter values, or infinitely many.
struct Expected {
  // Counts different points, so a tangent line has one and not two.
  std::size_t real = 0;
  bool infinitely_many = false;
};

TEST(SubstitutionProperty, EverySolutionSolvesTheSystemAsTyped) {
  SystemWriter writer(20270104);
  // The letters of each pair are in alphabetical order, and the first value of a solution is read
  // as that of the first letter. A pair the other way round would break that reading.
  static constexpr std::array<const char*, 4> kLetters = {"xy", "ab", "mn", "yz"};
  for (int i = 0; i < 600; ++i) {
    const std::string letters = kLetters[writer.Below(kLetters.size())];
    // The line a·u + b·v + c = 0 through (u1, v1); t is u, or v for a line u = constant.
    mpq_class a = writer.Small(-3, 3);
    const mpq_class b = writer.Small(-3, 3);
    // With both coefficients zero there would be no line at all, only 0 = 0.
    if (b == 0 && a == 0) a = 1;
    const mpq_class u1 = writer.Rational(), v1 = writer.Rational();
    // The constant is chosen so that the point lies on the line: for 2u − v through (1, 3) it is
    // −(2 − 3) = 1, and 2 − 3 + 1 = 0.
    const Quadric line = Linear(a, b, -(a * u1 + b * v1));
    // If b is not zero, u runs through all values along the line and settles v. If b is zero, u is
    // fixed and only v can tell the points apart.
    const Quadric t = b != 0 ? Linear(1, 0, 0) : Linear(0, 1, 0);
    const mpq_class t1 = b != 0 ? u1 : v1;
    const mpq_class t2 = writer.Rational();
    const Quadric one = Linear(0, 0, 1);
    const auto minus = [&](const mpq_class& k) { return Plus(t, Linear(0, 0, -k)); };
    // The 7 must equal the number of enumerators in Meeting; a new one would not be drawn until it
    // is raised.
    const auto meeting = static_cast<Meeting>(writer.Below(7));
    // A factor from ±1 to ±3, not 0, so multiplying the rest by it changes the coefficients but
    // not the points.
    const mpq_class g = writer.Small(1, 3) * (writer.Below(2) == 0 ? 1 : -1);
    const long r = writer.Small(1, 3);
    Quadric rest{};
    Expected expected;
    switch (meeting) {
      case Meeting::Two:
        // Should the second value happen to equal the first, t1 + 1 takes its place, since
        // otherwise two solutions would be expected where there is one.
        rest = Times(minus(t1), minus(t2 == t1 ? t1 + 1 : t2));
        expected.real = 2;
        break;
      case Meeting::Double:
        rest = Times(minus(t1), minus(t1));
        expected.real = 1;
        break;
      case Meeting::Surds:  // (t − t1)² − r·(a square-free 2, 3 or 6)
        // The number taken away is 2, 3 or 6, so the parameter is t1 ± √2, ± √3 or ± √6 and no
        // solution is wholly rational.
        rest = Plus(Times(minus(t1), minus(t1)), Linear(0, 0, r == 1 ? -2 : r == 2 ? -3 : -6));
        expected.real = 2;
        break;
      case Meeting::Complex:
        // A square plus 1, 2 or 3 is positive for every real t, so no real point is expected.
        rest = Plus(Times(minus(t1), minus(t1)), Linear(0, 0, r));
        break;
      case Meeting::Degree1:
        // After the substitution only a linear equation is left, although the conic as typed has
        // degree 2 thanks to the product with the other line.
        rest = minus(t1);
        expected.real = 1;
        break;
      case Meeting::Identity:
        // The rest stays zero, so the conic is the line times another one and vanishes at every
        // point of the line.
        expected.infinitely_many = true;
        break;
      case Meeting::Contradiction:
        // On the line the conic has the constant value g, which is not 0, so no point satisfies
        // both equations.
        rest = one;
        break;
    }
    for (auto& row : rest)
      for (mpq_class& c : row) c *= g;
    // Another line, never constant where the rest alone would not make the conic of degree 2.
    const bool rest_quadratic = rest[2][0] != 0 || rest[0][2] != 0;
    Quadric other = Linear(writer.Small(-2, 2), writer.Small(-2, 2), writer.Small(-3, 3));
    // The degree 2 must come from somewhere: if the rest has none, the other factor needs a
    // letter, or both equations would be linear and the answer would be of another kind.
    if (!rest_quadratic && other[1][0] == 0 && other[0][1] == 0) other[0][1] = 1;
    // At every point of the line the first product is zero and the conic equals the rest. So the
    // solutions are known from the rest alone, whatever the other line is.
    const Quadric conic = Plus(Times(line, other), rest);
    // Both unknowns must be typed somewhere.
    const bool u_seen = conic[1][0] != 0 || conic[2][0] != 0 || conic[1][1] != 0 || a != 0;
    const bool v_seen = conic[0][1] != 0 || conic[0][2] != 0 || conic[1][1] != 0 || b != 0;
    // With the line u = 2 and a conic in u alone, v would never be typed and there would be no
    // system in two unknowns. Such draws are dropped, so fewer than 600 systems may be solved.
    if (!u_seen || !v_seen) continue;

    const char u = letters[0], v = letters[1];
    const std::string linear_text = writer.Expanded(line, u, v);
    const std::string conic_text = writer.Below(3) == 0 ? writer.Factored(line, other, rest, u, v)
                                                        : writer.Expanded(conic, u, v);
    const std::string separator = writer.Separator();
    // The linear equation comes first or second, so the solver has to find out which one to
    // substitute from.
    const std::string text = writer.Below(2) == 0 ? linear_text + separator + conic_text
                                                  : conic_text + separator + linear_text;
    SCOPED_TRACE(text);

    const TypedAnswer answer = SolveTyped(text);
    ASSERT_EQ(answer.kind, "system-quadratic") << answer.message.value_or("");
    EXPECT_EQ(answer.message.has_value(), expected.infinitely_many);
    // Together with the check for repeated pairs at the end of the loop, this count shows that no
    // solution is missing: as many different ones as expected, each satisfying both equations.
    ASSERT_EQ(answer.solutions.size(), expected.real);
    if (expected.real == 0 && !expected.infinitely_many) {
      EXPECT_EQ(answer.lines.back(),
                meeting == Meeting::Complex ? "∴ 原方程组没有实数解" : "∴ 原方程组无解");
    }
    // The text is parsed again and its own tree is evaluated, so the solutions are tested against
    // what was typed and not against the polynomials it was made from.
    const auto parsed = ParseInput(text);
    const auto& input = std::get<TypedInput>(parsed);
    std::vector<std::pair<Surd, Surd>> seen;
    for (const std::vector<TypedAnswer::Value>& solution : answer.solutions) {
      ASSERT_EQ(solution.size(), 2u);
      // The exact form is optional and has to be there before it is read.
      ASSERT_TRUE(solution[0].exact && solution[1].exact);
      FormReader first(*solution[0].exact);
      FormReader second(*solution[1].exact);
      auto at_first = first.Read();
      auto at_second = second.Read();
      ASSERT_TRUE(at_first && at_second) << *solution[0].exact << " " << *solution[1].exact;
      // One coordinate may be rational while the other is a surd, as on the line u = 2, so the
      // radicand is taken from whichever has one. If both are surds they share it, because on a
      // line with rational coefficients each coordinate is a rational linear expression in the
      // same t.
      const mpz_class d = first.Radicand() != 1 ? first.Radicand() : second.Radicand();
      // Both values need the common d before they are combined, and a rational one still carries
      // 1.
      at_first->d = d;
      at_second->d = d;
      // Both equations are checked: a point on the line alone or on the conic alone is no
      // solution.
      for (const Equation& part : input.parts) {
        const Surd left = ValueOf(part.left, u, *at_first, *at_second);
        const Surd right = ValueOf(part.right, u, *at_first, *at_second);
        // For a square-free d above 1, p + q√d has only one such form, so equal values mean equal
        // p and equal q, and nothing is rounded.
        EXPECT_TRUE(left.p == right.p && left.q == right.q)
            << *solution[0].exact << ", " << *solution[1].exact;
      }
      for (int k = 0; k < 2; ++k) {
        const Surd& value = k == 0 ? *at_first : *at_second;
        const double expected_double = value.p.get_d() + value.q.get_d() * std::sqrt(d.get_d());
        // The tolerance is absolute near zero and grows with the size of the value: 1e-12 at 0 and
        // 1.1e-11 at 10.
        EXPECT_NEAR(solution[k].nearest, expected_double, 1e-12 * (1 + std::fabs(expected_double)));
      }
      for (const auto& [p, q] : seen) {
        // A pair counts as repeated only if both coordinates agree, since two solutions may share
        // one of them, as (2, 1) and (2, −1) do.
        EXPECT_FALSE(p.p == at_first->p && p.q == at_first->q && q.p == at_second->p &&
                     q.q == at_second->q);
      }
      seen.emplace_back(*at_first, *at_second);
    }
  }
}

}  // namespace
}  // namespace tamrix::typed
