// 输入方程 from the text: the textbook's worked examples with every line of their pages, the
// faults of what cannot be read with where the field marks them, and the notations read alike.

#include "worked/typed/typed_solver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "threads/interruption.h"
#include "worked/typed/parser.h"

namespace tamrix::typed {
namespace {

struct Page {
  const char* text;
  const char* kind;
  // Compared whole and in order, so a step added, dropped or reworded in the solver's page fails
  // the example.
  std::vector<std::string> lines;
};

class TextbookPage : public ::testing::TestWithParam<Page> {};

TEST_P(TextbookPage, HasEveryLine) {
  const Page& page = GetParam();
  const TypedAnswer answer = SolveTyped(page.text);
  EXPECT_EQ(answer.kind, page.kind);
  EXPECT_EQ(answer.lines, page.lines);
  // A solved equation carries no message, also when it is an identity or a contradiction: there
  // the conclusion stands only in the last line.
  EXPECT_FALSE(answer.message);
}

// The pages also fix which steps are left out. In the first, 3x − 2x = 1 + 6 gives x = 7 at once,
// so no line divides by the coefficient; 2y = 4 has nothing to collect and goes straight to y = 2.
// In the second, the denominators 2 and 3 give the factor 6, hence 3(x + 1) − 2(2x − 1) = 6. An
// equation with the unknown in a divisor stays "fractional" even if all its roots are extraneous
// or every permitted number solves it.
INSTANTIATE_TEST_SUITE_P(
    Examples, TextbookPage,
    ::testing::Values(
        Page{"3(x − 2) = 2x + 1",
             "linear",
             {"解方程：3(x − 2) = 2x + 1", "去括号，得 3x − 6 = 2x + 1",
              "移项（移项要变号），得 3x − 2x = 1 + 6", "合并同类项，得 x = 7",
              "验算：把 x = 7 代入原方程，左边 = 3×(7 − 2) = 15，右边 = 2×7 + 1 = 15，左边 = 右边",
              "∴ x = 7"}},
        Page{"(x + 1)/2 − (2x − 1)/3 = 1",
             "linear",
             {"解方程：(x + 1)/2 − (2x − 1)/3 = 1",
              "去分母（两边都乘以最小公倍数 6，不含分母的项也要乘），得 3(x + 1) − 2(2x − 1) = 6",
              "去括号，得 3x + 3 − 4x + 2 = 6", "移项（移项要变号），得 3x − 4x = 6 − 3 − 2",
              "合并同类项，得 −x = 1", "系数化为1，得 x = −1",
              "验算：把 x = −1 代入原方程，左边 = ((−1) + 1)/2 − (2×(−1) − 1)/3 = 1，右边 = 1，"
              "左边 = 右边",
              "∴ x = −1"}},
        Page{"0.3x − 1.2 = 0.5x",
             "linear",
             {"解方程：0.3x − 1.2 = 0.5x", "移项（移项要变号），得 0.3x − 0.5x = 1.2",
              "合并同类项，得 −0.2x = 1.2", "系数化为1，得 x = −6",
              "验算：把 x = −6 代入原方程，左边 = 0.3×(−6) − 1.2 = −3，右边 = 0.5×(−6) = −3，"
              "左边 = 右边",
              "∴ x = −6"}},
        Page{"1/(x − 1) = 2/(x + 1)",
             "fractional",
             {"解方程：1/(x − 1) = 2/(x + 1)",
              "方程两边都乘以最简公分母 (x − 1)(x + 1)，得整式方程 x + 1 = 2x − 2",
              "移项（移项要变号），得 x − 2x = −2 − 1", "合并同类项，得 −x = −3",
              "系数化为1，得 x = 3",
              "检验：当 x = 3 时，(x − 1)(x + 1) = 8 ≠ 0，所以 x = 3 是原方程的解",
              "验算：把 x = 3 代入原方程，左边 = 1/(3 − 1) = 1/2，右边 = 2/(3 + 1) = 1/2，"
              "左边 = 右边",
              "∴ x = 3"}},
        // Both sides are 2/(x − 2) wherever they are defined: every number but 2 solves it.
        Page{
            "x/(x − 2) − 1 = 2/(x − 2)",
            "fractional",
            {"解方程：x/(x − 2) − 1 = 2/(x − 2)",
             "方程两边都乘以最简公分母 x − 2，得整式方程 2 = 2", "移项（移项要变号），得 0 = 2 − 2",
             "合并同类项，得 0 = 0", "∴ 原方程的解是使 x − 2 ≠ 0 的全体实数"}},
        Page{"x/(x − 1) − 1 = 3/((x − 1)(x + 2))",
             "fractional",
             {"解方程：x/(x − 1) − 1 = 3/((x − 1)(x + 2))",
              "方程两边都乘以最简公分母 (x − 1)(x + 2)，得整式方程 x + 2 = 3",
              "移项（移项要变号），得 x = 3 − 2", "合并同类项，得 x = 1",
              "检验：当 x = 1 时，(x − 1)(x + 2) = 0，所以 x = 1 是增根", "∴ 原分式方程无解"}},
        Page{"2/(x − 2) = x/(x − 2)",
             "fractional",
             {"解方程：2/(x − 2) = x/(x − 2)", "方程两边都乘以最简公分母 x − 2，得整式方程 2 = x",
              "移项（移项要变号），得 −x = −2", "系数化为1，得 x = 2",
              "检验：当 x = 2 时，x − 2 = 0，所以 x = 2 是增根", "∴ 原分式方程无解"}},
        Page{"2x + 1 = 2x + 1",
             "identity",
             {"解方程：2x + 1 = 2x + 1", "移项（移项要变号），得 2x − 2x = 1 − 1",
              "合并同类项，得 0 = 0", "∴ 方程的解是全体实数"}},
        Page{"2x + 1 = 2x + 3",
             "contradiction",
             {"解方程：2x + 1 = 2x + 3", "移项（移项要变号），得 2x − 2x = 3 − 1",
              "合并同类项，得 0 = 2", "∴ 方程无解"}},
        Page{"2y − 4",
             "linear",
             {"解方程：2y − 4", "原式即 2y − 4 = 0", "移项（移项要变号），得 2y = 4",
              "系数化为1，得 y = 2",
              "验算：把 y = 2 代入原方程，左边 = 2×2 − 4 = 0，右边 = 0，左边 = 右边", "∴ y = 2"}}));

TEST(TypedAnswer, FractionalRootsAndExtraneousApart) {
  // x² = 1 after clearing; 1 makes the denominator zero.
  const TypedAnswer answer = SolveTyped("x²/(x − 1) = 1/(x − 1)");
  // The ASSERT lines end the test on a mismatch, so that the elements read below are sure to
  // exist.
  ASSERT_EQ(answer.kind, "fractional");
  ASSERT_EQ(answer.roots.size(), 1u);
  // A root that is left alone has the bare letter as its label, though clearing the denominators
  // gave two; with two kept roots the labels are x1 and x2.
  EXPECT_EQ(answer.roots[0].label, "x");
  // The sign is the typographic minus "−", not the ASCII hyphen; the two differ as strings.
  EXPECT_EQ(answer.roots[0].exact, "−1");
  ASSERT_EQ(answer.extraneous.size(), 1u);
  EXPECT_EQ(answer.extraneous[0].exact, "1");
  EXPECT_EQ(answer.lines.back(), "∴ x = −1");
  const TypedAnswer surd = SolveTyped("x/2 = 1/x");
  ASSERT_EQ(surd.roots.size(), 2u);
  EXPECT_EQ(surd.roots[0].label, "x1");
  EXPECT_EQ(surd.roots[0].exact, "√2");
  // √2 = 1.414213562373095… rounds to 1.41421356237310 at 15 significant digits, and the final
  // zero is dropped.
  EXPECT_EQ(surd.roots[0].decimal, "1.4142135623731");
  EXPECT_EQ(surd.roots[1].label, "x2");
  // The common denominator of x/2 and 1/x is 2x: it turns the left side into x·x and the right
  // side into 2.
  EXPECT_EQ(surd.lines[1], "方程两边都乘以最简公分母 2x，得整式方程 x² = 2");
  // The page writes true subscripts, x₁ and x₂, while the labels of the same roots use plain
  // digits.
  EXPECT_EQ(surd.lines.back(), "∴ x₁ = √2，x₂ = −√2");
}

// The lines from the first 检验 or 验算 on that begin with `head`.
std::vector<std::string> LinesFrom(const TypedAnswer& answer, std::string_view head) {
  std::vector<std::string> lines;
  bool found = false;
  for (const std::string& line : answer.lines) {
    // Once set, the flag stays set, so every line after the first match is kept, whatever it
    // begins with.
    found = found || line.starts_with(head);
    if (found) lines.push_back(line);
  }
  return lines;
}

TEST(TypedAnswer, SurdRootsAreCheckedInTheirField) {
  // Clearing the denominator gives x² = 3, so x² − 2 = 1 at both roots and neither is lost.
  const TypedAnswer kept = SolveTyped("1/(x² − 2) = 1");
  EXPECT_EQ(LinesFrom(kept, "检验"),
            (std::vector<std::string>{
                "检验：当 x = √3 时，x² − 2 = 1 ≠ 0，所以 x = √3 是原方程的解",
                "当 x = −√3 时，x² − 2 = 1 ≠ 0，所以 x = −√3 是原方程的解",
                "验算：把 x₁ = √3 代入原方程，左边 = 1/((√3)² − 2) = 1，右边 = 1，左边 = 右边",
                "验算：把 x₂ = −√3 代入原方程，左边 = 1/((−√3)² − 2) = 1，右边 = 1，左边 = 右边",
                "∴ x₁ = √3，x₂ = −√3"}));
  // Clearing gives x² = 2, which is just where the denominator x² − 2 vanishes. That must come out
  // as exactly 0: a rounded √2 would leave a small remainder and the root would be kept.
  const TypedAnswer extraneous = SolveTyped("x²/(x² − 2) = 2/(x² − 2)");
  EXPECT_EQ(LinesFrom(extraneous, "检验"),
            (std::vector<std::string>{"检验：当 x = √2 时，x² − 2 = 0，所以 x = √2 是增根",
                                      "当 x = −√2 时，x² − 2 = 0，所以 x = −√2 是增根",
                                      "∴ 原分式方程无解"}));
  EXPECT_EQ(extraneous.extraneous.size(), 2u);
  EXPECT_TRUE(extraneous.roots.empty());
  // Complex roots of a cubic are found extraneous too: x³ − 2 divides the denominator.
  EXPECT_EQ(SolveTyped("x³/(x³ − 2) = 2/(x³ − 2)").extraneous.size(), 3u);
  // Here Δ = 1 − 4 = −3. For x = (−1 + √3 i)/2 the square is (−1 − √3 i)/2, the two add up to −1,
  // and the 1 brings the left side to 0. The root is put in brackets before it is squared.
  const TypedAnswer complex = SolveTyped("x² + x + 1 = 0");
  EXPECT_EQ(LinesFrom(complex, "验算").front(),
            "验算：把 x₁ = (−1 + √3 i)/2 代入原方程，左边 = ((−1 + √3 i)/2)² + ((−1 + √3 i)/2) + 1 "
            "= 0，右边 = 0，左边 = 右边");
}

TEST(TypedAnswer, StopsWhenCancelled) {
  CancelToken token;
  token.Cancel();
  // SolveTyped takes no token, so the scope is what connects the cancelled token with the call; it
  // has to be alive while the solver runs.
  CancelScope scope(token);
  EXPECT_THROW(SolveTyped("(x + 1)/2 − (2x − 1)/3 = 1"), Cancelled);
}

TEST(TypedAnswer, GraphIsLeftMinusRight) {
  const TypedAnswer answer = SolveTyped("1/(x − 1) = 2/(x + 1)");
  // (x + 1 − 2(x − 1)) / (x² − 1) = (−x + 3)/(x² − 1).
  EXPECT_EQ(answer.numerator, (std::vector<mpq_class>{3, -1}));
  // Coefficients run from the constant term upwards: {−1, 0, 1} is x² − 1.
  EXPECT_EQ(answer.denominator, (std::vector<mpq_class>{-1, 0, 1}));
  const TypedAnswer integral = SolveTyped("x² = 4");
  EXPECT_EQ(integral.numerator, (std::vector<mpq_class>{-4, 0, 1}));
  // Without an unknown in any divisor the denominator is the constant 1, not an empty list.
  EXPECT_EQ(integral.denominator, (std::vector<mpq_class>{1}));
}

struct Faulty {
  const char* text;
  // Counted from 0 in characters, not bytes, while the messages count from 1: position 8 is "第 9
  // 个字符". After "x = 1，" the position is 6, though "，" takes three bytes in UTF-8.
  std::size_t position;
  std::size_t length;
  const char* message;
};

class TypedFault : public ::testing::TestWithParam<Faulty> {};

TEST_P(TypedFault, IsMarkedWithItsWords) {
  const Faulty& c = GetParam();
  const TypedAnswer answer = SolveTyped(c.text);
  EXPECT_EQ(answer.kind, "error");
  // Must hold before the fault is read through the pointer syntax below.
  ASSERT_TRUE(answer.fault);
  EXPECT_EQ(answer.fault->position, c.position);
  EXPECT_EQ(answer.fault->length, c.length);
  EXPECT_EQ(answer.fault->message, c.message);
  // The same words are given twice, in the fault and as the message of the answer.
  EXPECT_EQ(answer.message, c.message);
  // A fault leaves no partial page and no partial roots behind.
  EXPECT_TRUE(answer.lines.empty());
  EXPECT_TRUE(answer.roots.empty());
}

// The marked span is the piece at fault, not the whole text. In "1/(x − x) = 2" it is the 7
// characters of the divisor, which is found to be 0 only after collecting its terms. In "(x^60)^2
// = 1" it is the 8 characters of the power, whose degree is 120 although each exponent is within
// 100. The last entry shows that a doubled separator is no fault: the empty piece is passed over,
// and the mark falls on the "=" at position 9 that lacks a right side.
INSTANTIATE_TEST_SUITE_P(
    Wordings, TypedFault,
    ::testing::Values(
        Faulty{"3(x + 1)) = 2", 8, 1, "第 9 个字符处的“)”没有对应的“(”"},
        Faulty{"2x + 1) = 3", 6, 1, "第 7 个字符处的“)”没有对应的“(”"},
        Faulty{"(x + 1] = 2", 6, 1, "第 7 个字符处的“]”没有对应的“[”"},
        Faulty{"2（x + 1 = 3", 1, 1, "第 2 个字符处的“（”没有对应的“）”"},
        Faulty{"x = 1 = 2", 6, 1, "“=” 出现了两次"},
        Faulty{"x + y = 1", 4, 1, "含有两个未知数 x 和 y：解方程组请用“，”分隔各个方程"},
        Faulty{"2X + x = 1", 5, 1, "含有两个未知数 X 和 x：解方程组请用“，”分隔各个方程"},
        Faulty{"x/0 = 1", 2, 1, "分母为 0"}, Faulty{"1/(x − x) = 2", 2, 7, "分母为 0"},
        Faulty{"√x = 2", 0, 1, "暂不支持含根号、绝对值或三角函数的方程"},
        Faulty{"|x| = 2", 0, 1, "暂不支持含根号、绝对值或三角函数的方程"},
        Faulty{"2sin x = 1", 1, 3, "暂不支持含根号、绝对值或三角函数的方程"},
        Faulty{"lg x = 1", 0, 2, "暂不支持含根号、绝对值或三角函数的方程"},
        Faulty{"", 0, 0, "请输入方程"}, Faulty{" 　", 0, 2, "请输入方程"},
        Faulty{"x + = 2", 2, 1, "第 3 个字符处的“+”后面缺少数或式子"},
        Faulty{"3x −", 3, 1, "第 4 个字符处的“−”后面缺少数或式子"},
        Faulty{"x =", 2, 1, "第 3 个字符处的“=”后面缺少数或式子"},
        Faulty{"= 2", 0, 1, "第 1 个字符处的“=”前面缺少数或式子"},
        Faulty{"×2 = x", 0, 1, "第 1 个字符处的“×”前面缺少数或式子"},
        Faulty{"() = x", 0, 2, "第 1 个字符处的括号里没有内容"},
        Faulty{"x 2 = 1", 2, 1, "第 3 个字符处的“2”前面缺少运算符"},
        Faulty{"x + 1. = 2", 5, 1, "第 6 个字符处的小数点后面缺少数字"},
        Faulty{"x + π = 2", 4, 1, "第 5 个字符“π”无法识别"},
        Faulty{"x^1.5 = 2", 2, 3, "第 3 个字符处的指数必须是 0 到 100 的整数"},
        Faulty{"x^101 = 2", 2, 3, "第 3 个字符处的指数必须是 0 到 100 的整数"},
        Faulty{"x⁻² = 2", 1, 1, "第 2 个字符处的指数必须是 0 到 100 的整数"},
        Faulty{"2^x = 8", 2, 1, "第 3 个字符处：未知数不能出现在指数里"},
        Faulty{"(x^60)^2 = 1", 0, 8, "方程的次数超过 100，暂不支持"},
        Faulty{"x = 1，x > 2", 6, 5, "方程和不等式不能放在一起解，请分开输入"},
        Faulty{"x > 1\nx + 1", 6, 5, "方程和不等式不能放在一起解，请分开输入"},
        Faulty{"1 < x = 2", 6, 1, "第 7 个字符处的“=”：等号和不等号不能连写"},
        Faulty{"1 < x >= 0", 6, 2, "第 7 个字符处：连写的不等号方向必须一致"},
        Faulty{"x + y > 1", 4, 1, "不等式含有两个未知数 x 和 y：暂只支持一元不等式"},
        Faulty{"v + w + x + y + z = 1，x = 2", 0, 1,
               "含有 5 个未知数（x、y、z、w、v），最多支持 4 个"},
        Faulty{"x + y = 1，x/y = 2", 12, 1, "方程组的分母里含有未知数，暂不支持"},
        Faulty{"x + y = 1，(x + y)⁹ = 2", 10, 8, "方程组里的方程次数太高，暂不支持"},
        Faulty{"x + y = 1，x² + y³ = 2", 0, 21,
               "暂不支持这样的方程组：可以解一次方程组，以及一个一次方程和一个二次方程组成的二元二"
               "次方程组"},
        Faulty{"x = 1，，x =", 9, 1, "第 10 个字符处的“=”后面缺少数或式子"}));

TEST(TypedFault, MoreThanTwentyRelations) {
  std::string text;
  // Each copy is 6 characters long with its separator, so the twenty-first starts at 20 · 6 = 120.
  // That is the position expected below, and the length 6 takes in the separator.
  for (int i = 0; i < 21; ++i) text += "x = 1，";
  const TypedAnswer answer = SolveTyped(text);
  ASSERT_TRUE(answer.fault);
  EXPECT_EQ(answer.fault->message, "一次最多输入 20 个方程或不等式");
  EXPECT_EQ(answer.fault->position, 120u);
  EXPECT_EQ(answer.fault->length, 6u);
}

TEST(TypedFault, TextLongerThanTenThousandCharacters) {
  // The text is plain ASCII, so size() counts characters as well as bytes. It grows by 4 from 5,
  // and with the limit of 10000 it stops at 5 + 4 · 2499 = 10001, a single character too long.
  std::string text = "x = 1";
  while (text.size() <= kMaxTextLength) text += " + 1";
  const TypedAnswer answer = SolveTyped(text);
  ASSERT_TRUE(answer.fault);
  EXPECT_EQ(answer.fault->message, "方程太长：最多 10000 个字符");
  // Marks the first character past the limit, not the start of the text.
  EXPECT_EQ(answer.fault->position, kMaxTextLength);
}

TEST(TypedFault, NumbersAndNestingBeyondTheLimits) {
  // Each exponent is within the permitted 100, but together they would make 9 to the power
  // 1000000, so the size of the number has to be limited as well. The mark is on the outermost
  // bracket, character 5.
  EXPECT_EQ(SolveTyped("x = ((9^100)^100)^100").message, "第 5 个字符处的数太大，暂不支持");
  std::string deep;
  // One level more than is accepted: the message points to character 101, which is the innermost
  // bracket.
  for (int i = 0; i < 101; ++i) deep += "(";
  deep += "x";
  for (int i = 0; i < 101; ++i) deep += ")";
  EXPECT_EQ(SolveTyped(deep + " = 1").message, "第 101 个字符处的括号或分数嵌套太多层");
  std::string quotients = "x";
  // Division groups from the left, so x/2/2 is (x/2)/2, and 1001 divisions build a tree about 1001
  // levels deep without a single bracket.
  for (int i = 0; i < 1001; ++i) quotients += "/2";
  // The first node found too deep is the divisor of the second quotient from the inside.
  EXPECT_EQ(SolveTyped(quotients + " = 1").message, "第 5 个字符处的括号或分数嵌套太多层");
}

// Notations that read as the same equation: its page after the first line is the same.
class SameEquation : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(SameEquation, SolvesAlike) {
  const auto& [typed, plain] = GetParam();
  const TypedAnswer a = SolveTyped(typed);
  const TypedAnswer b = SolveTyped(plain);
  // Printing the message helps here, because two texts that both failed would otherwise have
  // equal, empty pages.
  ASSERT_FALSE(a.message) << *a.message;
  // Compares the pages from the first line on, so the typed equation must also be printed alike
  // for both notations.
  EXPECT_EQ(a.lines, b.lines);
  EXPECT_EQ(a.numerator, b.numerator);
}

// Each pair differs in one or two habits of typing: full-width signs, "。" as a decimal point, the
// different multiplication and division signs, a bracketed exponent, a blank before a superscript,
// tabs, a leading plus or a doubled minus. The bracket pair keeps "[x + 1]" on the plain side,
// since the shape of a bracket survives on the page and only its width is levelled.
INSTANTIATE_TEST_SUITE_P(
    Notations, SameEquation,
    ::testing::Values(std::pair{"３x＋０．５＝２", "3x + 0.5 = 2"},
                      std::pair{"3x+0。5=2", "3x + 0.5 = 2"}, std::pair{"3x - 1 = 2", "3x − 1 = 2"},
                      std::pair{"3x－1=2", "3x − 1 = 2"}, std::pair{"3 × x = 6", "3x = 6"},
                      std::pair{"3·x = 6", "3x = 6"}, std::pair{"3*x = 6", "3x = 6"},
                      std::pair{"3＊x = 6", "3x = 6"}, std::pair{"x ÷ 2 = 1", "x/2 = 1"},
                      std::pair{"x／2 = 1", "x/2 = 1"},
                      std::pair{"（x＋1）（x－2）＝0", "(x + 1)(x − 2) = 0"},
                      std::pair{"【x + 1】(x − 2) = 0", "[x + 1](x − 2) = 0"},
                      std::pair{"x^2 = 4", "x² = 4"}, std::pair{"x＾2 = 4", "x² = 4"},
                      std::pair{"x^(2) = 4", "x² = 4"}, std::pair{"x ³ = 8", "x³ = 8"},
                      std::pair{"x\t=\u3000 1", "x = 1"}, std::pair{"+x = 1", "x = 1"},
                      std::pair{"--x = 1", "x = 1"}, std::pair{"２ｘ＝４", "2x = 4"}));

TEST(TypedParser, ReadsImpliedProductsPowersAndBrackets) {
  const auto parsed = Parse("2x(x + 1)³ − {3[x − 1]}/4 = x⁴");
  const auto* equation = std::get_if<Equation>(&parsed);
  ASSERT_NE(equation, nullptr);
  EXPECT_EQ(equation->unknown, "x");
  const Expr& left = equation->left;
  ASSERT_EQ(left.op, Expr::Op::Subtract);
  const Expr& product = left.args[0];
  ASSERT_EQ(product.op, Expr::Op::Multiply);
  // Factors written side by side form one node with three arguments, 2, x and (x + 1)³, and not a
  // nest of pairs.
  ASSERT_EQ(product.args.size(), 3u);
  EXPECT_EQ(product.args[2].op, Expr::Op::Power);
  EXPECT_EQ(product.args[2].exponent, 3u);
  // The flag records that brackets were typed, which the structure of the tree alone would not
  // show.
  EXPECT_TRUE(product.args[2].args[0].bracketed);
  EXPECT_EQ(product.args[2].args[0].begin, 2u);
  // The end is one past the last character: "(x + 1)" covers 2 to 8, brackets included and the
  // exponent not.
  EXPECT_EQ(product.args[2].args[0].end, 9u);
  const Expr& quotient = left.args[1];
  ASSERT_EQ(quotient.op, Expr::Op::Divide);
  EXPECT_TRUE(quotient.args[0].bracketed);
  EXPECT_EQ(equation->right.op, Expr::Op::Power);
  EXPECT_EQ(equation->right.exponent, 4u);
  // The page has to repeat the braces and square brackets as typed, not turn them into round ones.
  EXPECT_EQ(SolveTyped("2x(x + 1)³ − {3[x − 1]}/4 = x⁴").lines.front(),
            "解方程：2x(x + 1)³ − {3[x − 1]}/4 = x⁴");
}

TEST(TypedParser, KeepsTheLetterAsTyped) {
  const TypedAnswer answer = SolveTyped("2Y = 3");
  ASSERT_EQ(answer.roots.size(), 1u);
  // The case is kept, and it matters: 2X + x counts as two unknowns.
  EXPECT_EQ(answer.roots[0].label, "Y");
  EXPECT_EQ(answer.roots[0].exact, "3/2");
  EXPECT_EQ(answer.roots[0].decimal, "1.5");
  EXPECT_EQ(answer.lines.back(), "∴ Y = 3/2");
}

}  // namespace
}  // namespace tamrix::typed
