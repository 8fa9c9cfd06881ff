// 方程组 typed as the student writes them: the textbook's worked examples with every line of their
// pages, and random systems in random arrangements whose solutions, put exactly into the text as
// typed, satisfy every equation; their general solutions too, for every value of the free unknowns.

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "tests/support/random.h"
#include "worked/typed/evaluate.h"
#include "worked/typed/parser.h"
#include "worked/typed/typed_solver.h"

namespace tamrix::typed {
namespace {

// One worked example: the text as typed and what SolveTyped must give back for it. The table below
// fills these members by position, so their order must match the initialisers. An empty solutions
// list alone does not tell "no solution" from "infinitely many"; message does, as it is set in the
// second case.
struct System {
  const char* text;
  // The whole page in order, from the restated problem to the last check, so a changed space or a
  // minus sign typed as a hyphen fails the comparison.
  std::vector<std::string> lines;
  // The general solution without its "∴ 原方程组有无数组解：" lead-in. It is nullopt both for a single
  // solution and for none.
  std::optional<std::string> message;
  // Each solution's exact values, in the order of the unknowns.
  std::vector<std::vector<std::string>> solutions;
};

// Adds nothing to the gtest base; it only ties the System parameter type to the TEST_P below.
class SystemPage : public ::testing::TestWithParam<System> {};

// Runs once for each System in the table and compares kind, lines, message and solutions
// separately with EXPECT, so one run reports every part that differs.
TEST_P(SystemPage, HasEveryLine) {
  const System& page = GetParam();
  const TypedAnswer answer = SolveTyped(page.text);
  EXPECT_EQ(answer.kind, "system");
  EXPECT_EQ(answer.lines, page.lines);
  EXPECT_EQ(answer.message, page.message);
  EXPECT_FALSE(answer.fault);
  std::vector<std::vector<std::string>> solutions;
  for (const auto& values : answer.solutions) {
    solutions.emplace_back();
    // A value without an exact form becomes "?", which keeps its place in the list and shows up as
    // a plain mismatch instead of an empty optional being read.
    for (const TypedAnswer::Value& v : values) solutions.back().push_back(v.exact.value_or("?"));
  }
  EXPECT_EQ(solutions, page.solutions);
}

// The examples cover each outcome and the side paths to it: denominators cleared, decimals, an
// unknown found in one equation alone, more equations than unknowns, and equations without
// unknowns. Some differ by one number to pin a branch: with 3x + y + 2z = 9 the elimination ends
// in −6 − (−6), so 0 = 0 and z is free; with 10 it ends in −6 − (−5), so 0 = −1 and there is no
// solution.
INSTANTIATE_TEST_SUITE_P(
    Examples, SystemPage,
    ::testing::Values(
        System{
            "x + y = 3，x − y = 1",
            {"解方程组：x + y = 3，x − y = 1", "解：（代入消元法）", "x + y = 3 ①", "x − y = 1 ②",
             "由①得 y = 3 − x ③", "把③代入②，得 x − (3 − x) = 1", "去括号，得 x − 3 + x = 1",
             "移项（移项要变号），得 x + x = 1 + 3", "合并同类项，得 2x = 4", "系数化为1，得 x = 2",
             "把 x = 2 代入③，得 y = 3 − 2 = 1", "∴ 原方程组的解是 x = 2，y = 1", "验算：",
             "把 x = 2，y = 1 代入①，左边 = 2 + 1 = 3，右边 = 3，左边 = 右边",
             "把 x = 2，y = 1 代入②，左边 = 2 − 1 = 1，右边 = 1，左边 = 右边"},
            std::nullopt,
            {{"2", "1"}}},
        System{"2x + 3y = 7，3x − 2y = 4",
               {"解方程组：2x + 3y = 7，3x − 2y = 4", "解：（加减消元法）", "2x + 3y = 7 ①",
                "3x − 2y = 4 ②", "①×2 + ②×3，得 13x = 26", "系数化为1，得 x = 2",
                "把 x = 2 代入①，得 2×2 + 3y = 7", "移项（移项要变号），得 3y = 7 − 4",
                "合并同类项，得 3y = 3", "系数化为1，得 y = 1", "∴ 原方程组的解是 x = 2，y = 1",
                "验算：", "把 x = 2，y = 1 代入①，左边 = 2×2 + 3×1 = 7，右边 = 7，左边 = 右边",
                "把 x = 2，y = 1 代入②，左边 = 3×2 − 2×1 = 4，右边 = 4，左边 = 右边"},
               std::nullopt,
               {{"2", "1"}}},
        System{"y + z = 3，x + z = 2，x + y = 1",
               {"解方程组：y + z = 3，x + z = 2，x + y = 1",
                "解：（代入消元法）",
                "y + z = 3 ①",
                "x + z = 2 ②",
                "x + y = 1 ③",
                "由①得 z = 3 − y ④",
                "把④代入②，得 x + (3 − y) = 2",
                "去括号，得 x + 3 − y = 2",
                "移项（移项要变号），得 x − y = 2 − 3",
                "合并同类项，得 x − y = −1 ⑤",
                "由③得 y = 1 − x ⑥",
                "把⑥代入⑤，得 x − (1 − x) = −1",
                "去括号，得 x − 1 + x = −1",
                "移项（移项要变号），得 x + x = −1 + 1",
                "合并同类项，得 2x = 0",
                "系数化为1，得 x = 0",
                "把 x = 0 代入⑥，得 y = 1 − 0 = 1",
                "把 y = 1 代入④，得 z = 3 − 1 = 2",
                "∴ 原方程组的解是 x = 0，y = 1，z = 2",
                "验算：",
                "把 x = 0，y = 1，z = 2 代入①，左边 = 1 + 2 = 3，右边 = 3，左边 = 右边",
                "把 x = 0，y = 1，z = 2 代入②，左边 = 0 + 2 = 2，右边 = 2，左边 = 右边",
                "把 x = 0，y = 1，z = 2 代入③，左边 = 0 + 1 = 1，右边 = 1，左边 = 右边"},
               std::nullopt,
               {{"0", "1", "2"}}},
        System{"2x + 3y − z = 4，x − 2y + 3z = 5，3x + y + 2z = 9",
               {"解方程组：2x + 3y − z = 4，x − 2y + 3z = 5，3x + y + 2z = 9",
                "解：（代入消元法、加减消元法）", "2x + 3y − z = 4 ①", "x − 2y + 3z = 5 ②",
                "3x + y + 2z = 9 ③", "由②得 x = 5 + 2y − 3z ④",
                "把④代入①，得 2(5 + 2y − 3z) + 3y − z = 4", "去括号，得 10 + 4y − 6z + 3y − z = 4",
                "移项（移项要变号），得 4y − 6z + 3y − z = 4 − 10", "合并同类项，得 7y − 7z = −6 ⑤",
                "把④代入③，得 3(5 + 2y − 3z) + y + 2z = 9", "去括号，得 15 + 6y − 9z + y + 2z = 9",
                "移项（移项要变号），得 6y − 9z + y + 2z = 9 − 15", "合并同类项，得 7y − 7z = −6 ⑥",
                "⑤ − ⑥，得 0 = 0，这个方程对未知数的任何值都成立", "z 可以取任意实数",
                "由⑤得 y = z − 6/7", "把 y = z − 6/7 代入④，得 x = 23/7 − z",
                "∴ 原方程组有无数组解：x = 23/7 − z，y = z − 6/7，z 为任意实数"},
               "x = 23/7 − z，y = z − 6/7，z 为任意实数",
               {}},
        System{
            "2x + 3y − z = 4，x − 2y + 3z = 5，3x + y + 2z = 10",
            {"解方程组：2x + 3y − z = 4，x − 2y + 3z = 5，3x + y + 2z = 10",
             "解：（代入消元法、加减消元法）", "2x + 3y − z = 4 ①", "x − 2y + 3z = 5 ②",
             "3x + y + 2z = 10 ③", "由②得 x = 5 + 2y − 3z ④",
             "把④代入①，得 2(5 + 2y − 3z) + 3y − z = 4", "去括号，得 10 + 4y − 6z + 3y − z = 4",
             "移项（移项要变号），得 4y − 6z + 3y − z = 4 − 10", "合并同类项，得 7y − 7z = −6 ⑤",
             "把④代入③，得 3(5 + 2y − 3z) + y + 2z = 10", "去括号，得 15 + 6y − 9z + y + 2z = 10",
             "移项（移项要变号），得 6y − 9z + y + 2z = 10 − 15", "合并同类项，得 7y − 7z = −5 ⑥",
             "⑤ − ⑥，得 0 = −1，矛盾", "∴ 原方程组无解"},
            std::nullopt,
            {}},
        System{"x + y + z + w = 10，x − y + z − w = 0，2x + y − z + w = 5，x + 2y + 3z − w = 8",
               {"解方程组：x + y + z + w = 10，x − y + z − w = 0，2x + y − z + w = 5，x + 2y + 3z "
                "− w = 8",
                "解：（代入消元法）",
                "x + y + z + w = 10 ①",
                "x − y + z − w = 0 ②",
                "2x + y − z + w = 5 ③",
                "x + 2y + 3z − w = 8 ④",
                "由①得 w = 10 − x − y − z ⑤",
                "把⑤代入②，得 x − y + z − (10 − x − y − z) = 0",
                "去括号，得 x − y + z − 10 + x + y + z = 0",
                "移项（移项要变号），得 x − y + z + x + y + z = 10",
                "合并同类项，得 2x + 2z = 10 ⑥",
                "把⑤代入③，得 2x + y − z + (10 − x − y − z) = 5",
                "去括号，得 2x + y − z + 10 − x − y − z = 5",
                "移项（移项要变号），得 2x + y − z − x − y − z = 5 − 10",
                "合并同类项，得 x − 2z = −5 ⑦",
                "把⑤代入④，得 x + 2y + 3z − (10 − x − y − z) = 8",
                "去括号，得 x + 2y + 3z − 10 + x + y + z = 8",
                "移项（移项要变号），得 x + 2y + 3z + x + y + z = 8 + 10",
                "合并同类项，得 2x + 3y + 4z = 18 ⑧",
                "只有⑧含 y，先解其余的方程，最后由⑧求 y",
                "由⑦得 x = 2z − 5 ⑨",
                "把⑨代入⑥，得 2(2z − 5) + 2z = 10",
                "去括号，得 4z − 10 + 2z = 10",
                "移项（移项要变号），得 4z + 2z = 10 + 10",
                "合并同类项，得 6z = 20",
                "系数化为1，得 z = 10/3",
                "把 z = 10/3 代入⑨，得 x = 2×(10/3) − 5 = 5/3",
                "把 x = 5/3，z = 10/3 代入⑧，得 2×(5/3) + 3y + 4×(10/3) = 18",
                "移项（移项要变号），得 3y = 18 − 10/3 − 40/3",
                "合并同类项，得 3y = 4/3",
                "系数化为1，得 y = 4/9",
                "把 x = 5/3，y = 4/9，z = 10/3 代入⑤，得 w = 10 − 5/3 − 4/9 − 10/3 = 41/9",
                "∴ 原方程组的解是 x = 5/3，y = 4/9，z = 10/3，w = 41/9",
                "验算：",
                "把 x = 5/3，y = 4/9，z = 10/3，w = 41/9 代入①，左边 = (5/3) + (4/9) + (10/3) + "
                "(41/9) = 10，右边 = 10，左边 = 右边",
                "把 x = 5/3，y = 4/9，z = 10/3，w = 41/9 代入②，左边 = (5/3) − (4/9) + (10/3) − "
                "(41/9) = 0，右边 = 0，左边 = 右边",
                "把 x = 5/3，y = 4/9，z = 10/3，w = 41/9 代入③，左边 = 2×(5/3) + (4/9) − (10/3) + "
                "(41/9) = 5，右边 = 5，左边 = 右边",
                "把 x = 5/3，y = 4/9，z = 10/3，w = 41/9 代入④，左边 = (5/3) + 2×(4/9) + 3×(10/3) "
                "− (41/9) = 8，右边 = 8，左边 = 右边"},
               std::nullopt,
               {{"5/3", "4/9", "10/3", "41/9"}}},
        System{
            "2(x − 1) + y/3 = 1，x + y = 3",
            {"解方程组：2(x − 1) + y/3 = 1，x + y = 3", "解：（代入消元法）",
             "由 2(x − 1) + y/3 = 1，去分母（两边都乘以最小公倍数 3，不含分母的项也要乘），得 6(x "
             "− 1) + y = 3",
             "去括号，得 6x − 6 + y = 3", "移项（移项要变号），得 6x + y = 3 + 6",
             "合并同类项，得 6x + y = 9 ①", "x + y = 3 ②", "由①得 y = 9 − 6x ③",
             "把③代入②，得 x + (9 − 6x) = 3", "去括号，得 x + 9 − 6x = 3",
             "移项（移项要变号），得 x − 6x = 3 − 9", "合并同类项，得 −5x = −6",
             "系数化为1，得 x = 6/5", "把 x = 6/5 代入③，得 y = 9 − 6×(6/5) = 9/5",
             "∴ 原方程组的解是 x = 6/5，y = 9/5", "验算：",
             "把 x = 6/5，y = 9/5 代入①，左边 = 2×((6/5) − 1) + (9/5)/3 = 1，右边 = 1，左边 = 右边",
             "把 x = 6/5，y = 9/5 代入②，左边 = (6/5) + (9/5) = 3，右边 = 3，左边 = 右边"},
            std::nullopt,
            {{"6/5", "9/5"}}},
        System{"x + y = 3，x − y = 1，2x + y = 5",
               {"解方程组：x + y = 3，x − y = 1，2x + y = 5", "解：（代入消元法）", "x + y = 3 ①",
                "x − y = 1 ②", "2x + y = 5 ③", "先解①②组成的方程组，再把所得的解代入其余的方程",
                "由①得 y = 3 − x ④", "把④代入②，得 x − (3 − x) = 1", "去括号，得 x − 3 + x = 1",
                "移项（移项要变号），得 x + x = 1 + 3", "合并同类项，得 2x = 4",
                "系数化为1，得 x = 2", "把 x = 2 代入④，得 y = 3 − 2 = 1",
                "把 x = 2，y = 1 代入③，左边 = 2×2 + 1 = 5，右边 = 5，左边 = 右边",
                "∴ 原方程组的解是 x = 2，y = 1", "验算：",
                "把 x = 2，y = 1 代入①，左边 = 2 + 1 = 3，右边 = 3，左边 = 右边",
                "把 x = 2，y = 1 代入②，左边 = 2 − 1 = 1，右边 = 1，左边 = 右边"},
               std::nullopt,
               {{"2", "1"}}},
        System{"x + y = 3，x − y = 1，2x + y = 6",
               {"解方程组：x + y = 3，x − y = 1，2x + y = 6", "解：（代入消元法）", "x + y = 3 ①",
                "x − y = 1 ②", "2x + y = 6 ③", "先解①②组成的方程组，再把所得的解代入其余的方程",
                "由①得 y = 3 − x ④", "把④代入②，得 x − (3 − x) = 1", "去括号，得 x − 3 + x = 1",
                "移项（移项要变号），得 x + x = 1 + 3", "合并同类项，得 2x = 4",
                "系数化为1，得 x = 2", "把 x = 2 代入④，得 y = 3 − 2 = 1",
                "把 x = 2，y = 1 代入③，左边 ≠ 右边，所以方程组无解", "∴ 原方程组无解"},
               std::nullopt,
               {}},
        System{"x + y + z = 6，x − y = 1",
               {"解方程组：x + y + z = 6，x − y = 1", "解：", "x + y + z = 6 ①", "x − y = 1 ②",
                "只有①含 z，先解其余的方程，最后由①求 z", "由②得 x = 1 + y", "y 可以取任意实数",
                "把 x = 1 + y 代入①，得 z = 5 − 2y",
                "∴ 原方程组有无数组解：x = 1 + y，z = 5 − 2y，y 为任意实数"},
               "x = 1 + y，z = 5 − 2y，y 为任意实数",
               {}},
        System{"x + y = 3，x + y = 4",
               {"解方程组：x + y = 3，x + y = 4", "解：（代入消元法）", "x + y = 3 ①",
                "x + y = 4 ②", "由①得 y = 3 − x ③", "把③代入②，得 x + (3 − x) = 4",
                "去括号，得 x + 3 − x = 4", "移项（移项要变号），得 x − x = 4 − 3",
                "合并同类项，得 0 = 1，矛盾", "∴ 原方程组无解"},
               std::nullopt,
               {}},
        System{"x + 1 = 2，2x = 2",
               {"解方程组：x + 1 = 2，2x = 2", "解：",
                "由 x + 1 = 2，移项（移项要变号），得 x = 2 − 1", "合并同类项，得 x = 1 ①",
                "2x = 2 ②", "先解①，再把所得的解代入其余的方程",
                "把 x = 1 代入②，左边 = 2×1 = 2，右边 = 2，左边 = 右边", "∴ 原方程组的解是 x = 1",
                "验算：", "把 x = 1 代入①，左边 = 1 + 1 = 2，右边 = 2，左边 = 右边"},
               std::nullopt,
               {{"1"}}},
        System{
            "0.5x + 0.2y = 1.2，x − y = 0.3",
            {"解方程组：0.5x + 0.2y = 1.2，x − y = 0.3", "解：（代入消元法）",
             "0.5x + 0.2y = 1.2 ①", "x − y = 0.3 ②", "由②得 x = 0.3 + y ③",
             "把③代入①，得 0.5(0.3 + y) + 0.2y = 1.2", "去括号，得 0.15 + 0.5y + 0.2y = 1.2",
             "移项（移项要变号），得 0.5y + 0.2y = 1.2 − 0.15", "合并同类项，得 0.7y = 1.05",
             "系数化为1，得 y = 1.5", "把 y = 1.5 代入③，得 x = 0.3 + 1.5 = 1.8",
             "∴ 原方程组的解是 x = 1.8，y = 1.5", "验算：",
             "把 x = 1.8，y = 1.5 代入①，左边 = 0.5×1.8 + 0.2×1.5 = 6/5，右边 = 1.2 = 6/5，左边 = "
             "右边",
             "把 x = 1.8，y = 1.5 代入②，左边 = 1.8 − 1.5 = 3/10，右边 = 0.3 = 3/10，左边 = 右边"},
            std::nullopt,
            {{"1.8", "1.5"}}},
        System{"y = 2x − 3，3x + 2y = 8",
               {"解方程组：y = 2x − 3，3x + 2y = 8", "解：（代入消元法）", "y = 2x − 3 ①",
                "3x + 2y = 8 ②", "把①代入②，得 3x + 2(2x − 3) = 8", "去括号，得 3x + 4x − 6 = 8",
                "移项（移项要变号），得 3x + 4x = 8 + 6", "合并同类项，得 7x = 14",
                "系数化为1，得 x = 2", "把 x = 2 代入①，得 y = 2×2 − 3 = 1",
                "∴ 原方程组的解是 x = 2，y = 1", "验算：",
                "把 x = 2，y = 1 代入①，左边 = 1，右边 = 2×2 − 3 = 1，左边 = 右边",
                "把 x = 2，y = 1 代入②，左边 = 3×2 + 2×1 = 8，右边 = 8，左边 = 右边"},
               std::nullopt,
               {{"2", "1"}}},
        System{
            "x + y = 3，1 + 1 = 2，x − y = 1",
            {"解方程组：x + y = 3，1 + 1 = 2，x − y = 1", "解：（代入消元法）", "x + y = 3 ①",
             "1 + 1 = 2 中没有未知数，它总成立，不影响方程组的解", "x − y = 1 ②",
             "由①得 y = 3 − x ③", "把③代入②，得 x − (3 − x) = 1", "去括号，得 x − 3 + x = 1",
             "移项（移项要变号），得 x + x = 1 + 3", "合并同类项，得 2x = 4", "系数化为1，得 x = 2",
             "把 x = 2 代入③，得 y = 3 − 2 = 1", "∴ 原方程组的解是 x = 2，y = 1", "验算：",
             "把 x = 2，y = 1 代入①，左边 = 2 + 1 = 3，右边 = 3，左边 = 右边",
             "把 x = 2，y = 1 代入②，左边 = 2 − 1 = 1，右边 = 1，左边 = 右边"},
            std::nullopt,
            {{"2", "1"}}},
        System{"x + y = 3，1 = 2",
               {"解方程组：x + y = 3，1 = 2", "解：", "x + y = 3 ①",
                "1 = 2 中没有未知数，它不成立，所以方程组无解", "∴ 原方程组无解"},
               std::nullopt,
               {}},
        System{"x + y = 3，2x + 2y = 6，3x + 3y = 10",
               {"解方程组：x + y = 3，2x + 2y = 6，3x + 3y = 10", "解：", "x + y = 3 ①",
                "2x + 2y = 6 ②", "3x + 3y = 10 ③", "先解①，再把所得的解代入其余的方程",
                "由①得 y = 3 − x", "x 可以取任意实数", "把 y = 3 − x 代入②，左边 = 右边",
                "把 y = 3 − x 代入③，左边 ≠ 右边，所以方程组无解", "∴ 原方程组无解"},
               std::nullopt,
               {}},
        // A factor that expands to nothing: the equation holds for every value.
        System{
            "x + y = 3，(0x)²y = 0",
            {"解方程组：x + y = 3，(0x)²y = 0", "解：", "x + y = 3 ①",
             "由 (0x)²y = 0，去括号，得 0 = 0，这个方程对未知数的任何值都成立", "由①得 y = 3 − x",
             "x 可以取任意实数", "∴ 原方程组有无数组解：y = 3 − x，x 为任意实数"},
            "y = 3 − x，x 为任意实数",
            {}}));

// Here b is typed first, yet a is expected first, so the values must follow that order too. Adding
// the equations gives 2b = 3, hence b = 3/2 and a = 1/2; both are finite decimals, and 1.5 is
// exact as a double.
TEST(SystemPage, UnknownsInTheOrderTypedLettersAndValuesExact) {
  const TypedAnswer answer = SolveTyped("b − a = 1，a + b = 2");
  EXPECT_EQ(answer.unknowns, (std::vector<std::string>{"a", "b"}));
  ASSERT_EQ(answer.solutions.size(), 1U);
  EXPECT_EQ(answer.solutions[0][0].exact, "1/2");
  EXPECT_EQ(answer.solutions[0][0].decimal, "0.5");
  EXPECT_EQ(answer.solutions[0][1].exact, "3/2");
  EXPECT_DOUBLE_EQ(answer.solutions[0][1].nearest, 1.5);
}

// Equations that are all true but hold no letter give an error, not "every value works", and no
// page lines at all.
TEST(SystemPage, WithoutUnknownsIsRefused) {
  const TypedAnswer answer = SolveTyped("1 = 1，2 = 2");
  EXPECT_EQ(answer.kind, "error");
  EXPECT_EQ(answer.message, "方程组里没有未知数");
  ASSERT_TRUE(answer.fault);
  EXPECT_EQ(answer.fault->position, 0U);
  // The fault spans the whole input, counted in characters: 5 + 1 + 5 = 11. Counted in UTF-8 bytes
  // it would be 13, since the wide comma takes three.
  EXPECT_EQ(answer.fault->length, 11U);
  EXPECT_TRUE(answer.lines.empty());
}

using testing::Random;

// The rationals, each unknown given its value by its letter.
struct AtValues {
  // Must hold every letter of the expression evaluated: Unknown looks up with at(), which throws
  // for a missing letter instead of quietly taking it as 0.
  std::map<char, mpq_class> at;
  // Numbers pass through unchanged because the expression's own numbers are already exact
  // rationals; nothing is rounded anywhere in the evaluation.
  mpq_class Number(const mpq_class& q) const { return q; }
  mpq_class Unknown(char letter) const { return at.at(letter); }
  static bool IsZero(const mpq_class& q) { return q == 0; }
  // Exact rationals have no range to overflow, so there is nothing to check and the expression is
  // ignored.
  static mpq_class Checked(mpq_class q, const Expr& /*e*/) { return q; }
  // Plain repeated multiplication, exact at every step: 2/3 with n = 2 gives 4/9. With n = 0 the
  // loop does not run and the result is 1, even for base 0.
  static mpq_class Power(const mpq_class& base, unsigned n, const Expr& /*e*/) {
    mpq_class power = 1;
    for (unsigned k = 0; k < n; ++k) power *= base;
    return power;
  }
};

// left − right of an equation as typed, at the values given.
mpq_class Difference(const Equation& e, const std::map<char, mpq_class>& at) {
  // Both sides are evaluated from the parsed tree without any rearranging, so the result is 0
  // exactly when the equation holds as typed. The map is copied into ops, so callers may change
  // theirs between calls.
  const AtValues ops{at};
  return Evaluate<mpq_class>(e.left, ops) - Evaluate<mpq_class>(e.right, ops);
}

// The rank of the rows, by exact elimination.
std::size_t Rank(std::vector<std::vector<mpq_class>> rows) {
  // Counts the pivots found so far and is also the index of the row where the next pivot goes. The
  // rows were passed by value, so reducing them leaves the caller's matrix alone.
  std::size_t rank = 0;
  // No rows means no columns and rank 0. Otherwise the first row sets the width, and all rows must
  // have it.
  const std::size_t columns = rows.empty() ? 0 : rows[0].size();
  for (std::size_t j = 0; j < columns && rank < rows.size(); ++j) {
    // Looks for a pivot only from row rank down, since the rows above already hold the pivots of
    // earlier columns. Any nonzero entry will do: with exact arithmetic its size does not matter.
    std::size_t p = rank;
    while (p < rows.size() && rows[p][j] == 0) ++p;
    // A column without a pivot is passed over and rank stays, so the same row is tried again in
    // the next column.
    if (p == rows.size()) continue;
    std::swap(rows[p], rows[rank]);
    for (std::size_t q = rank + 1; q < rows.size(); ++q) {
      // Taken before the row changes, as the loop below overwrites rows[q][j] first. For rows (1,
      // 1) and (2, 2) f is 2, the second becomes (0, 0), and the rank is 1.
      const mpq_class f = rows[q][j] / rows[rank][j];
      // Starting at j is enough: everything to the left is already 0 in both rows.
      for (std::size_t k = j; k < columns; ++k) rows[q][k] -= f * rows[rank][k];
    }
    ++rank;
  }
  return rank;
}

// A small random rational with a numerator from −9 to 9. About two in three are whole by
// construction, and more become whole when the fraction reduces.
mpq_class Rational(Random& random) {
  // Halves and fifths can also be written as decimals with one place, thirds cannot, so both ways
  // of writing a number come up.
  static constexpr std::array<long, 4> kDenominators = {1, 2, 3, 5};
  mpq_class q(static_cast<long>(random.Below(19)) - 9,
              random.Below(3) == 0 ? kDenominators[random.Below(4)] : 1);
  // GMP does not reduce a fraction built from two integers, yet its arithmetic and comparisons
  // expect lowest terms. A draw of 6 over 2 has to become 3 here, or the tests of get_den() == 1
  // further down would miss it.
  q.canonicalize();
  return q;
}

// One equation Σ aⱼxⱼ = c typed in a random arrangement: its terms shuffled between the sides,
// some of them in brackets times a number or over one, coefficients as fractions in either
// notation, numbers sometimes as decimals, blanks and brackets of either width.
class Arrangement {
 public:
  // Keeps a reference to the caller's generator, so the generator must outlive this object and
  // every choice made here advances the shared sequence.
  explicit Arrangement(Random& random) : random_(random) {}

  // Works on Σ aⱼxⱼ − c = 0: shuffles the terms, deals each to a side, then lets Side write them.
  // For 2x − y = 3 the terms are 2x, −y and −3; with the last two dealt right the text is "2x = y
  // + 3". Coefficient j belongs to letters[j].
  std::string Text(const std::vector<mpq_class>& a, const mpq_class& c,
                   const std::string& letters) {
    std::vector<std::pair<mpq_class, int>> terms;  // a term of Σ = 0; −1 for the number
    for (std::size_t j = 0; j < a.size(); ++j) {
      // Terms with coefficient 0 are not written, so an unknown can be absent from one equation or
      // even from the whole system.
      if (a[j] != 0) terms.emplace_back(a[j], static_cast<int>(j));
    }
    // The number enters with its sign turned because it stands on the left of Σ = 0. It is added
    // even when 0 if there is no other term, so the list is never empty.
    if (c != 0 || terms.empty()) terms.emplace_back(-c, -1);
    // Fisher–Yates shuffle: the last open place is swapped with a random one up to and including
    // itself, then the range shrinks by one.
    for (std::size_t i = terms.size(); i > 1; --i) std::swap(terms[i - 1], terms[random_.Below(i)]);
    std::vector<std::pair<mpq_class, int>> left;
    std::vector<std::pair<mpq_class, int>> right;
    for (const auto& [q, j] : terms) {
      if (random_.Coin()) {
        left.emplace_back(q, j);
      } else {
        // A term crossing the equals sign changes its sign; this keeps the equation equivalent
        // however the coins fall.
        right.emplace_back(-q, j);
      }
    }
    // A side that was dealt no terms is still written, as "0", by Sum.
    return Side(left, letters) + Blank() + "=" + Blank() + Side(right, letters);
  }

 private:
  // Each gap is drawn anew, and one in four is left out, so spacing can differ even around a
  // single sign.
  std::string Blank() { return random_.Below(4) == 0 ? "" : " "; }

  // Writes a factor standing before a letter or a bracket. A fraction gets brackets so that (1/2)x
  // cannot be taken for 1 over 2x. The sign is written by the caller, so magnitude must not be
  // negative.
  std::string Number(const mpq_class& magnitude) {
    if (magnitude.get_den() == 1) return magnitude.get_str();
    return "(" + magnitude.get_str() + ")";
  }

  // A number in tenths as a decimal: "1.5", "0.2".
  static std::optional<std::string> Decimal(const mpq_class& m) {
    // Ten times the value must be whole and the value itself must not be: 3/2 gives 15 and passes,
    // 1/3 gives 10/3 and is refused, and 4 is left to be written as an integer.
    const mpq_class tenths = m * 10;
    if (tenths.get_den() != 1 || m.get_den() == 1) return std::nullopt;
    const std::string digits = tenths.get_num().get_str();
    // The last digit goes behind the point. A lone digit needs a 0 in front: 15 becomes "1.5" and
    // 2 becomes "0.2". A minus sign would be counted as a digit, so m must not be negative.
    return (digits.size() == 1 ? "0" : digits.substr(0, digits.size() - 1)) + "." + digits.back();
  }

  // A term's magnitude: "3x", "x", "(1/2)x", "3x/2", "5", "3/2", "1.5".
  std::string Magnitude(const mpq_class& m, int j, const std::string& letters) {
    // A bare number is handled before the test for 1 below, which would otherwise drop it. It
    // needs no brackets, as no factor follows it.
    if (j < 0) {
      const std::optional<std::string> decimal = Decimal(m);
      return decimal && random_.Coin() ? *decimal : m.get_str();
    }
    const std::string letter(1, letters[static_cast<std::size_t>(j)]);
    // A coefficient of 1 is left unwritten, as in "x"; the same is done for a numerator of 1 in
    // "x/2" below.
    if (m == 1) return letter;
    if (m.get_den() != 1 && random_.Coin()) {
      // The letter goes into the numerator: 3/2 gives "3x/2", where the other form gives "(3/2)x".
      return (m.get_num() == 1 ? "" : m.get_num().get_str()) + letter + "/" + m.get_den().get_str();
    }
    return Number(m) + letter;
  }

  // Writes signs and magnitudes separately: Magnitude gets the absolute value, and the sign is
  // placed here. An empty list gives "0", so the result is never empty, which Side relies on when
  // it looks at the first character.
  std::string Sum(const std::vector<std::pair<mpq_class, int>>& terms, const std::string& letters) {
    std::string text;
    for (const auto& [q, j] : terms) {
      const std::string m = Magnitude(abs(q), j, letters);
      const bool minus = sgn(q) < 0;
      if (text.empty()) {
        // Only a leading minus varies between "−" and the keyboard hyphen, and it is glued to its
        // term. Later signs are always "−" or "+" with a gap drawn on either side.
        text = (minus ? (random_.Coin() ? "−" : "-") : "") + m;
      } else {
        text += Blank() + (minus ? "−" : "+") + Blank() + m;
      }
    }
    return text.empty() ? "0" : text;
  }

  // Picks one of three bracket pairs with equal chance, so wide, square and round brackets must
  // all be read as grouping.
  std::string Bracketed(const std::string& inner) {
    switch (random_.Below(3)) {
      case 0:
        return "（" + inner + "）";
      case 1:
        return "[" + inner + "]";
      default:
        return "(" + inner + ")";
    }
  }

  // The terms, a run of two or more of them sometimes written f(…) or (…)/d.
  std::string Side(const std::vector<std::pair<mpq_class, int>>& terms,
                   const std::string& letters) {
    // A run to be bracketed needs at least two terms; beyond that, one side in three is left
    // plain.
    if (terms.size() < 2 || random_.Below(3) == 0) return Sum(terms, letters);
    const std::size_t from = random_.Below(terms.size() - 1);
    // The run is [from, to) with at least two terms and may reach the end. With 4 terms and from =
    // 1, to is 3 or 4. Since from is at most size − 2, the bound given to Below is at least 1.
    const std::size_t to = from + 2 + random_.Below(terms.size() - from - 1);
    std::vector<std::pair<mpq_class, int>> before(terms.begin(), terms.begin() + from);
    std::vector<std::pair<mpq_class, int>> inner(terms.begin() + from, terms.begin() + to);
    std::vector<std::pair<mpq_class, int>> after(terms.begin() + to, terms.end());
    const bool divided = random_.Coin();
    // The number outside the bracket: a divisor of 2, 3 or 4, or a factor of 2 or −3. The negative
    // factor makes expanding the bracket turn every sign inside it.
    const mpq_class k = divided ? mpq_class(static_cast<long>(2 + random_.Below(3)))
                                : mpq_class(random_.Coin() ? 2 : -3);
    // The inner terms are scaled the opposite way so the group keeps its value. 4x + 6 becomes
    // 2(2x + 3) or (8x + 12)/2, and x + 6 with factor −3 becomes −3(−x/3 − 2). The casts give both
    // branches one type, as GMP's unevaluated products and quotients have different ones.
    for (auto& [q, j] : inner) q = divided ? mpq_class(q * k) : mpq_class(q / k);
    // Only the size of the factor is written here; its sign is put in front of the group below,
    // where it also serves as the joining sign.
    const std::string group = divided ? Bracketed(Sum(inner, letters)) + "/" + k.get_str()
                                      : Number(abs(k)) + Bracketed(Sum(inner, letters));
    std::string text = before.empty() ? "" : Sum(before, letters) + " ";
    // At the start of a side the group takes a bare "−" or nothing; after other terms it always
    // needs a joining sign.
    text += before.empty() ? (sgn(k) < 0 && !divided ? "−" : "")
                           : (sgn(k) < 0 && !divided ? "− " : "+ ");
    text += group;
    if (!after.empty()) {
      const std::string rest = Sum(after, letters);
      // When the rest begins with its own minus, that minus joins it to the group; a "+" is added
      // only if there is none. The "−" is several bytes long in UTF-8, so it is tested as a string
      // and the hyphen as a single char.
      text += rest[0] == '-' || rest.starts_with("−") ? " " + rest : " + " + rest;
    }
    return text;
  }

  Random& random_;
};

// A random system in 2 to 4 unknowns: a solution chosen, independent rows through it, and often
// a row more that is a combination of them, its number sometimes moved off.
std::vector<std::string> RandomSystem(Random& random) {
  // The solution is drawn before the equations and each right side computed from it, so the first
  // rows always agree with one another. Only the extra row can bring in a contradiction.
  const std::size_t n = 2 + random.Below(3);
  const std::string letters =
      random.Below(4) == 0 ? std::string("abcd").substr(0, n) : std::string("xyzw").substr(0, n);
  std::vector<mpq_class> solution;
  for (std::size_t j = 0; j < n; ++j) solution.push_back(Rational(random));
  // One system in four gets a row fewer than it has unknowns, which leaves at least one unknown
  // free unless the extra row contradicts the others.
  const std::size_t independent = random.Below(4) == 0 ? n - 1 : n;
  std::vector<std::vector<mpq_class>> rows;
  for (std::size_t i = 0; i < independent; ++i) {
    std::vector<mpq_class> a;
    // Whole coefficients from −5 to 5, zeros included. The rows are not tested for independence;
    // the property test works out the rank itself and does not rely on the number drawn here.
    for (std::size_t j = 0; j < n; ++j) a.push_back(static_cast<long>(random.Below(11)) - 5);
    rows.push_back(std::move(a));
  }
  std::vector<mpq_class> c;
  for (const auto& a : rows) {
    mpq_class sum = 0;
    for (std::size_t j = 0; j < n; ++j) sum += a[j] * solution[j];
    c.push_back(sum);
  }
  // One equation alone is no system: it has a row more then.
  if (rows.size() < 2 || random.Below(3) == 0) {
    // Sums the rows with weights from −2 to 2, and their numbers with the same weights, so the new
    // equation follows from the others. All weights can be 0, which gives 0 = 0.
    std::vector<mpq_class> combination(n, 0);
    mpq_class sum = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const long f = static_cast<long>(random.Below(5)) - 2;
      for (std::size_t j = 0; j < n; ++j) combination[j] += f * rows[i][j];
      sum += f * c[i];
    }
    // Moves the number by 1 to 3 in one case of three while the left side stays the same
    // combination, so the system has no solution. Twice x + y = 3 is 2x + 2y = 6; moved by 1 it
    // asks for 7.
    if (random.Below(3) == 0) sum += 1 + static_cast<long>(random.Below(3));
    // Any place from first to last, so the redundant or contradicting equation is not always the
    // final one. Rows and numbers must use the same index to stay paired.
    const std::size_t at = random.Below(rows.size() + 1);
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at), std::move(combination));
    c.insert(c.begin() + static_cast<std::ptrdiff_t>(at), sum);
  }
  Arrangement arrangement(random);
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < rows.size(); ++i)
    texts.push_back(arrangement.Text(rows[i], c[i], letters));
  return texts;
}

// Reads a value with the typed-text parser because the solver writes values like "1.8" or with
// "−", forms that GMP's own string reader does not take. A lone value is found in the left side of
// the parsed Equation; any other parse result makes std::get throw.
mpq_class ValueOf(const std::string& text) {
  const auto parsed = Parse(text);
  return RationalValue(std::get<Equation>(parsed).left);
}

// The general solution of the message, "x = 1 + y，z = 5 − 2y，y 为任意实数", at random values of
// its free unknowns; their number.
std::map<char, mpq_class> GeneralAt(const std::string& message, Random& random, std::size_t& free) {
  // Three bytes in UTF-8, which is why the search below steps on by its size and not by one.
  static const std::string kComma = "，";
  static const std::string kAny = " 为任意实数";
  std::vector<std::string> pieces;
  for (std::size_t from = 0;;) {
    const std::size_t at = message.find(kComma, from);
    // On the last piece at is npos, and substr cuts the huge length back to the end of the string.
    pieces.push_back(message.substr(from, at - from));
    if (at == std::string::npos) break;
    from = at + kComma.size();
  }
  std::map<char, mpq_class> at;
  // The last piece names the free unknowns and must end in kAny; cutting that many bytes off
  // leaves just the letters and what separates them.
  std::string letters = pieces.back().substr(0, pieces.back().size() - kAny.size());
  free = 0;
  for (char l : letters) {
    // Bytes of a wide separator are skipped here. The cast is required because isalpha is
    // undefined for negative values, which those bytes can have where char is signed.
    if (std::isalpha(static_cast<unsigned char>(l))) {
      at[l] = Rational(random);
      ++free;
    }
  }
  // What remains are equations "unknown = expression"; the piece about the free unknowns would not
  // parse as one.
  pieces.pop_back();
  for (const std::string& piece : pieces) {
    const Equation e = std::get<Equation>(Parse(piece));
    // The right side may use only free unknowns or those set by earlier pieces; another letter
    // makes the lookup throw. For the message above with y = 2, x becomes 3 and then z becomes 1.
    at[e.left.letter] = Evaluate<mpq_class>(e.right, AtValues{at});
  }
  return at;
}

// Also the base for the minimum counts at the end of the property test, so those scale with it.
constexpr int kSystems = 3000;

TEST(SystemProperty, SolutionsSatisfyEveryEquationAsTyped) {
  // A fixed seed repeats the same systems on every run. The checks draw from the same generator,
  // so adding or removing a draw anywhere changes all the systems after it.
  Random random(20270104);
  int unique = 0, dependent = 0, inconsistent = 0;
  for (int i = 0; i < kSystems; ++i) {
    const std::vector<std::string> texts = RandomSystem(random);
    std::string text;
    for (const std::string& t : texts)
      text += (text.empty() ? "" : random.Coin() ? "，" : "; ") + t;
    // Adds the typed text to every failure below, as the loop index alone would not show which
    // system failed.
    SCOPED_TRACE(text);
    const TypedInput input = std::get<TypedInput>(ParseInput(text));
    const TypedAnswer answer = SolveTyped(text);
    // If every coefficient came out 0, no letter was written. SolveTyped must then refuse the
    // input, and the system counts towards none of the three kinds.
    if (input.unknowns.empty()) {
      EXPECT_EQ(answer.message, "方程组里没有未知数");
      continue;
    }
    ASSERT_EQ(answer.kind, "system");
    // The system's own linear form, read from the text as typed: aⱼ and c at 0 and at each eⱼ.
    std::vector<std::vector<mpq_class>> a;
    std::vector<std::vector<mpq_class>> augmented;
    for (const Equation& e : input.parts) {
      std::map<char, mpq_class> at;
      for (const Letter& l : input.unknowns) at[l.letter] = 0;
      // At all zeros, left − right is −c. Setting one unknown to 1 adds just its coefficient: for
      // 2x + y = 3 the values are −3 and then −1, so the coefficient of x is 2. This checks the
      // solver without using its own linear form.
      const mpq_class f0 = Difference(e, at);
      std::vector<mpq_class> row;
      for (const Letter& l : input.unknowns) {
        at[l.letter] = 1;
        row.push_back(Difference(e, at) - f0);
        // Back to 0 before the next letter, so that each evaluation has a single unknown at 1.
        at[l.letter] = 0;
      }
      // Stored before −f0 is appended, because a must hold coefficients alone while augmented also
      // carries the right side.
      a.push_back(row);
      row.push_back(-f0);
      augmented.push_back(row);
    }
    const std::size_t rank = Rank(a);
    const auto holds = [&](const std::map<char, mpq_class>& at) {
      for (const Equation& e : input.parts) {
        if (Difference(e, at) != 0) return false;
      }
      return true;
    };
    // The right side raising the rank means some combination of the equations reads 0 = nonzero,
    // so no solution exists. Otherwise a rank equal to the number of unknowns gives one solution,
    // and a smaller rank gives infinitely many.
    if (Rank(augmented) > rank) {
      ++inconsistent;
      EXPECT_TRUE(answer.solutions.empty());
      EXPECT_FALSE(answer.message);
      EXPECT_EQ(answer.lines.back(), "∴ 原方程组无解");
    } else if (rank == input.unknowns.size()) {
      ++unique;
      ASSERT_EQ(answer.solutions.size(), 1U);
      std::map<char, mpq_class> at;
      for (std::size_t j = 0; j < answer.unknowns.size(); ++j) {
        // The values pair with the answer's own list of unknowns by index, each name being a
        // single letter. Going through the printed exact text tests what the student sees, not an
        // internal number.
        at[answer.unknowns[j][0]] = ValueOf(*answer.solutions[0][j].exact);
      }
      EXPECT_TRUE(holds(at));
      // With a single solution the page must end on a check line whose two sides agree.
      EXPECT_TRUE(answer.lines.back().find("左边 = 右边") != std::string::npos);
    } else {
      ++dependent;
      EXPECT_TRUE(answer.solutions.empty());
      ASSERT_TRUE(answer.message);
      EXPECT_EQ(answer.lines.back(), "∴ 原方程组有无数组解：" + *answer.message);
      // Three random points of the general solution are put into every equation; a wrong
      // coefficient would hold only by chance at one of them.
      for (int k = 0; k < 3; ++k) {
        std::size_t free = 0;
        EXPECT_TRUE(holds(GeneralAt(*answer.message, random, free)));
        // There must be exactly as many free unknowns as unknowns minus rank: x + y + z = 6 with x
        // − y = 1 has 3 − 2 = 1. Too few would describe only a part of the solutions, even if each
        // point tried satisfies the system.
        EXPECT_EQ(free, input.unknowns.size() - rank);
      }
    }
  }
  // Each kind is met often enough for the test to mean something.
  EXPECT_GT(unique, kSystems / 2);
  // Each rarer kind has to come up more than 150 times in the 3000 systems, so a change to
  // RandomSystem that starves one branch fails here.
  EXPECT_GT(dependent, kSystems / 20);
  EXPECT_GT(inconsistent, kSystems / 20);
}

}  // namespace
}  // namespace tamrix::typed
