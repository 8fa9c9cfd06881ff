/*
 * These tests check SolvePolynomial and SolveTyped on the method, the lines of working and the
 * roots they return. Small builders make the typed tree, and the solver takes it beside a
 * coefficient vector with the constant term first, so a case must keep the two in step. Fixed
 * examples compare whole texts. The numeric tests split a root's decimal text with Parts, read it
 * back through Parsed and hold it to half a unit of the 15th digit against an MPFR reference. The
 * randomised tests plant known factors or draw random coefficients, and put the reported surds
 * back into the polynomial in exact arithmetic with ValueAt.
 */
#include <gmpxx.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/support/mp_reference.h"
#include "tests/support/random.h"
#include "threads/interruption.h"
#include "worked/steps/surd.h"
#include "worked/typed/parser.h"
#include "worked/typed/polynomial_steps.h"
#include "worked/typed/typed_solver.h"
#include "worked/typed/typed_words.h"

namespace tamrix::typed {
namespace {

using testing::Big;
using testing::BigOf;

// Trees of typed equations, written out.
Expr Number(const mpq_class& value) {
  // The operation is left at its default, so the trees here rely on that default standing for a
  // plain number.
  Expr e;
  e.value = value;
  return e;
}
Expr Unknown() {
  Expr e;
  e.op = Expr::Op::Unknown;
  return e;
}
// The exponent is given only for Power nodes; with other operations it stays 0. The arguments come
// by value and are moved in, so a caller can pass a shared tree such as x repeatedly and keep its
// own copy.
Expr Node(Expr::Op op, std::vector<Expr> args, unsigned exponent = 0) {
  Expr e;
  e.op = op;
  e.args = std::move(args);
  e.exponent = exponent;
  return e;
}
Expr Squared(Expr base) {
  return Node(Expr::Op::Power, {std::move(base)}, 2);
}
Expr Cubed(Expr base) {
  return Node(Expr::Op::Power, {std::move(base)}, 3);
}
// The unknown is fixed as "x", which matches the name the tests pass to SolvePolynomial beside
// such an equation.
Equation Typed(Expr left, Expr right) {
  Equation equation;
  equation.left = std::move(left);
  equation.right = std::move(right);
  equation.unknown = "x";
  return equation;
}
// p(x) = 0 typed as its general form, a sum of its terms.
Equation GeneralForm(const std::vector<mpq_class>& p) {
  // Zero coefficients leave no term, and the constant keeps the shape c·x⁰. So {-7, 0, 2} becomes
  // -7·x⁰ + 2·x² = 0, with two terms in the sum.
  std::vector<Expr> terms;
  for (std::size_t k = 0; k < p.size(); ++k) {
    if (p[k] == 0) continue;
    terms.push_back(Node(Expr::Op::Multiply, {Number(p[k]), Node(Expr::Op::Power, {Unknown()},
                                                                 static_cast<unsigned>(k))}));
  }
  return Typed(Node(Expr::Op::Add, std::move(terms)), Number(0));
}

// One parameter of the suite. The equation `typed` must have the same roots as `p`, while `method`
// and `lines` are compared literally, so any change of wording, spacing or sign character in the
// solver shows up here.
struct Worked {
  const char* name;
  std::vector<mpq_class> p;  // the general form, the constant term first
  Equation typed;
  std::string method;
  std::vector<std::string> lines;
};

// The typed equation may differ from p by a constant factor: 6 = 3x² is listed with {-6, 0, 3},
// which is 3x² − 6. Its shape matters as well as its roots, for (x − 1)² = 4 is solved by taking
// square roots although its general form x² − 2x − 3 factors. The trees copy x, so one local
// serves every row.
std::vector<Worked> Examples() {
  const Expr x = Unknown();
  return {
      {"TypedSquareEqualsMultiple",
       {0, -2, 1},
       Typed(Squared(x), Node(Expr::Op::Multiply, {Number(2), x})),
       "因式分解法",
       {"提公因式，得 x(x − 2) = 0", "∴ x = 0 或 x − 2 = 0", "x₁ = 2，x₂ = 0"}},
      {"SquareOfABinomial",
       {-3, -2, 1},
       Typed(Squared(Node(Expr::Op::Subtract, {x, Number(1)})), Number(4)),
       "直接开平方法",
       {"直接开平方，得 x − 1 = ±2", "∴ x − 1 = 2 或 x − 1 = −2", "x₁ = 3，x₂ = −1"}},
      {"ATimesSquareMirrored",
       {-6, 0, 3},
       Typed(Number(6), Node(Expr::Op::Multiply, {Number(3), Squared(x)})),
       "直接开平方法",
       {"两边同除以 3，得 x² = 2", "直接开平方，得 x = ±√2", "x₁ = √2，x₂ = −√2"}},
      {"NegativeSquare",
       {28, 12, 2},
       Typed(Node(Expr::Op::Multiply, {Number(2), Squared(Node(Expr::Op::Add, {x, Number(3)}))}),
             Number(-10)),
       "直接开平方法",
       {"两边同除以 2，得 (x + 3)² = −5",
        "(x + 3)² = −5 < 0，方程没有实数根；在复数范围内开平方，得 x + 3 = ±√5 i",
        "∴ x + 3 = √5 i 或 x + 3 = −√5 i", "x₁ = −3 + √5 i，x₂ = −3 − √5 i"}},
      {"SquareAndANumberMovedAcross",
       {1, 8, -4},
       Typed(
           Node(Expr::Op::Subtract,
                {Number(4), Node(Expr::Op::Multiply,
                                 {Number(4), Squared(Node(Expr::Op::Subtract, {x, Number(1)}))})}),
           Number(-1)),
       "直接开平方法",
       {"移项（移项要变号），得 −4(x − 1)² = −5", "两边同除以 −4，得 (x − 1)² = 5/4",
        "直接开平方，得 x − 1 = ±√5/2", "∴ x − 1 = √5/2 或 x − 1 = −√5/2",
        "x₁ = (2 + √5)/2，x₂ = (2 − √5)/2"}},
      {"ATimesSquareAndANumber",
       {-7, 0, 2},
       GeneralForm({-7, 0, 2}),
       "直接开平方法",
       {"移项（移项要变号），得 2x² = 7", "两边同除以 2，得 x² = 7/2", "直接开平方，得 x = ±√14/2",
        "x₁ = √14/2，x₂ = −√14/2"}},
      {"CrossMultiplication",
       {3, -7, 2},
       GeneralForm({3, -7, 2}),
       "因式分解法",
       {"十字相乘，得 (2x − 1)(x − 3) = 0", "∴ 2x − 1 = 0 或 x − 3 = 0", "x₁ = 3，x₂ = 1/2"}},
      {"DifferenceOfSquares",
       {-8, 0, 2},
       GeneralForm({-8, 0, 2}),
       "因式分解法",
       {"用平方差公式，得 2(x + 2)(x − 2) = 0", "∴ x + 2 = 0 或 x − 2 = 0", "x₁ = 2，x₂ = −2"}},
      {"PerfectSquare",
       {1, -4, 4},
       GeneralForm({1, -4, 4}),
       "因式分解法",
       {"用完全平方公式，得 (2x − 1)² = 0", "∴ 2x − 1 = 0", "x₁ = x₂ = 1/2"}},
      {"Formula",
       {-7, -4, 1},
       GeneralForm({-7, -4, 1}),
       "公式法",
       {"a = 1，b = −4，c = −7", "Δ = b² − 4ac = (−4)² − 4×1×(−7) = 16 + 28 = 44 > 0",
        "Δ > 0，方程有两个不相等的实数根",
        "x = (−b ± √Δ)/(2a) = (4 ± √44)/(2×1) = (4 ± 2√11)/2 = 2 ± √11",
        "另解（配方法）：移项，得 x² − 4x = 7", "配方，得 x² − 4x + 2² = 7 + 2²，即 (x − 2)² = 11",
        "直接开平方，得 x − 2 = ±√11", "x₁ = 2 + √11，x₂ = 2 − √11"}},
      {"FormulaInTheComplexNumbers",
       {2, 2, 1},
       Typed(Node(Expr::Op::Multiply, {x, Node(Expr::Op::Add, {x, Number(2)})}), Number(-2)),
       "公式法",
       {"a = 1，b = 2，c = 2", "Δ = b² − 4ac = 2² − 4×1×2 = 4 − 8 = −4 < 0",
        "Δ < 0，方程没有实数根；在复数范围内有两个共轭虚数根",
        "x = (−b ± √Δ)/(2a) = (−2 ± √(−4))/(2×1) = (−2 ± 2i)/2 = −1 ± i",
        "x₁ = −1 + i，x₂ = −1 − i"}},
      {"FormulaWithFractions",
       {mpq_class(1, 2), mpq_class(-3, 4), mpq_class(1, 3)},
       GeneralForm({mpq_class(1, 2), mpq_class(-3, 4), mpq_class(1, 3)}),
       "公式法",
       {"a = 1/3，b = −0.75，c = 0.5",
        "Δ = b² − 4ac = (−0.75)² − 4×(1/3)×0.5 = 9/16 − 2/3 = −5/48 < 0",
        "Δ < 0，方程没有实数根；在复数范围内有两个共轭虚数根",
        "x = (−b ± √Δ)/(2a) = (3/4 ± √(−5/48))/(2×(1/3)) = (9 ± √15 i)/8",
        "x₁ = (9 + √15 i)/8，x₂ = (9 − √15 i)/8"}},
      {"TryingRoots",
       {-6, 11, -6, 1},
       GeneralForm({-6, 11, -6, 1}),
       "因式分解法",
       {"有理根只可能是 ±1，±2，±3，±6", "试根：当 x = 1 时，左边 = 0，所以 x − 1 是因式",
        "用 x − 1 除 x³ − 6x² + 11x − 6，得商 x² − 5x + 6", "原方程化为 (x − 1)(x − 2)(x − 3) = 0",
        "∴ x − 1 = 0 或 x − 2 = 0 或 x − 3 = 0", "x₁ = 3，x₂ = 2，x₃ = 1"}},
      {"TryingFractions",
       {-3, 1, -6, 2},
       GeneralForm({-3, 1, -6, 2}),
       "因式分解法",
       {"有理根只可能是 ±1/2，±1，±3/2，±3", "试根：当 x = 3 时，左边 = 0，所以 x − 3 是因式",
        "用 x − 3 除 2x³ − 6x² + x − 3，得商 2x² + 1", "原方程化为 (x − 3)(2x² + 1) = 0",
        "∴ x − 3 = 0 或 2x² + 1 = 0", "解 2x² + 1 = 0：", "a = 2，b = 0，c = 1",
        "Δ = b² − 4ac = 0² − 4×2×1 = −8 < 0", "Δ < 0，方程没有实数根；在复数范围内有两个共轭虚数根",
        "x = (−b ± √Δ)/(2a) = ±√(−8)/(2×2) = ±2√2 i/4 = ±√2 i/2",
        "x₁ = 3，x₂ = √2 i/2，x₃ = −√2 i/2"}},
      {"TryingRootsOfADoubleRoot",
       {2, -3, 0, 1},
       GeneralForm({2, -3, 0, 1}),
       "因式分解法",
       {"有理根只可能是 ±1，±2", "试根：当 x = 1 时，左边 = 0，所以 x − 1 是因式",
        "用 x − 1 除 x³ − 3x + 2，得商 x² + x − 2", "原方程化为 (x + 2)(x − 1)² = 0",
        "∴ x + 2 = 0 或 x − 1 = 0", "x₁ = x₂ = 1，x₃ = −2"}},
      {"CubeRoot",
       {-8, 0, 0, 1},
       Typed(Cubed(x), Number(8)),
       "直接开立方法",
       {"移项（移项要变号），得 x³ = 8", "直接开立方，得 x = ∛8 = 2",
        "在复数范围内，另两个根是 x = ∛8·(−1 ± √3 i)/2 = −1 ± √3 i",
        "x₁ = 2，x₂ = −1 + √3 i，x₃ = −1 − √3 i"}},
      {"IrrationalCubeRoot",
       {-2, 0, 0, 1},
       Typed(Cubed(x), Number(2)),
       "直接开立方法",
       {"移项（移项要变号），得 x³ = 2", "直接开立方，得 x = ∛2",
        "在复数范围内，另两个根是 x = ∛2·(−1 ± √3 i)/2",
        "x₁ = ∛2，x₂ = ∛2·(−1 + √3 i)/2，x₃ = ∛2·(−1 − √3 i)/2"}},
      {"ShiftedPureCube",
       {-3, 3, -3, 1},
       Typed(Cubed(Node(Expr::Op::Subtract, {x, Number(1)})), Number(2)),
       "直接开立方法",
       {"设 x = y + 1，方程化为 y³ − 2 = 0", "移项（移项要变号），得 y³ = 2",
        "直接开立方，得 y = ∛2", "在复数范围内，另两个根是 y = ∛2·(−1 ± √3 i)/2",
        "x₁ = ∛2 + 1，x₂ = ∛2·(−1 + √3 i)/2 + 1，x₃ = ∛2·(−1 − √3 i)/2 + 1"}},
      {"Biquadratic",
       {4, 0, -5, 0, 1},
       GeneralForm({4, 0, -5, 0, 1}),
       "换元法",
       {"设 t = x²，方程化为 t² − 5t + 4 = 0", "十字相乘，得 (t − 1)(t − 4) = 0",
        "∴ t − 1 = 0 或 t − 4 = 0", "t₁ = 4，t₂ = 1", "∴ x² = 4 或 x² = 1", "x = ±2 或 x = ±1",
        "x₁ = 2，x₂ = 1，x₃ = −1，x₄ = −2"}},
      {"CommonFactorThenSubstitution",
       {0, -1, 0, 0, 0, 2},
       GeneralForm({0, -1, 0, 0, 0, 2}),
       "因式分解法",
       {"提公因式，得 x(2x⁴ − 1) = 0", "∴ x = 0 或 2x⁴ − 1 = 0", "解 2x⁴ − 1 = 0：",
        "设 t = x²，方程化为 2t² − 1 = 0", "a = 2，b = 0，c = −1",
        "Δ = b² − 4ac = 0² − 4×2×(−1) = 8 > 0", "Δ > 0，方程有两个不相等的实数根",
        "t = (−b ± √Δ)/(2a) = ±√8/(2×2) = ±2√2/4 = ±√2/2", "t₁ = √2/2，t₂ = −√2/2",
        "∴ x² = √2/2 或 x² = −√2/2", "x = ±√(√2/2) 或 x = ±√(√2/2) i",
        "x₁ = √(√2/2)，x₂ = 0，x₃ = −√(√2/2)，x₄ = √(√2/2) i，x₅ = −√(√2/2) i"}},
      {"Cardano",
       {1, 1, 0, 1},
       GeneralForm({1, 1, 0, 1}),
       "卡尔丹公式法",
       {"p = 1，q = 1", "Δ = (q/2)² + (p/3)³ = (1/2)² + (1/3)³ = 1/4 + 1/27 = 31/108",
        "Δ > 0，方程有一个实数根和两个共轭虚数根",
        "x₁ = ∛(−q/2 + √Δ) + ∛(−q/2 − √Δ) = ∛(−1/2 + √(31/108)) + ∛(−1/2 − √(31/108)) = "
        "(∛(−108 + 12√93) + ∛(−108 − 12√93))/6 ≈ −0.682327803828019",
        "另两个根是一对共轭虚数根：x₂ ≈ 0.34116390191401 + 1.16154139999725i，x₃ ≈ "
        "0.34116390191401 − 1.16154139999725i",
        "x₁ = (∛(−108 + 12√93) + ∛(−108 − 12√93))/6，x₂ ≈ 0.34116390191401 + 1.16154139999725i，"
        "x₃ ≈ 0.34116390191401 − 1.16154139999725i"}},
  };
}

class PolynomialExamples : public ::testing::TestWithParam<Worked> {};

// The lines are compared as a whole vector, so a missing, extra or reordered step fails as surely
// as a changed one.
TEST_P(PolynomialExamples, ShowEveryLineFromTheGeneralFormOn) {
  const Worked& example = GetParam();
  const PolynomialSolution solution = SolvePolynomial(example.p, "x", example.typed);
  EXPECT_EQ(solution.method, example.method);
  EXPECT_EQ(solution.lines, example.lines);
}

// The row's name becomes part of the test's name, so names must be unique and hold only letters,
// digits or underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Typed, PolynomialExamples, ::testing::ValuesIn(Examples()),
                         [](const auto& info) { return std::string(info.param.name); });

// With x as the unknown the substitution introduces t, as in the Biquadratic example. Here t is
// taken, so the new unknown has to be u, and the final labels still use t. The empty equation
// passed as typed gives the solver no shape to recognise.
TEST(Polynomial, TheUnknownIsWrittenAsTypedAndANewOneAvoidsIt) {
  const PolynomialSolution solution = SolvePolynomial({4, 0, -5, 0, 1}, "t", {});
  EXPECT_EQ(solution.lines.front(), "设 u = t²，方程化为 u² − 5u + 4 = 0");
  EXPECT_EQ(solution.lines.back(), "t₁ = 2，t₂ = 1，t₃ = −1，t₄ = −2");
}

TEST(Polynomial, BelowTheSecondDegreeThereAreNoSteps) {
  // The degree goes by the highest nonzero coefficient and not by the length of the vector: {1/2,
  // 3, 0} has three entries but is linear, and {0, 0, 0} is the zero polynomial.
  for (const std::vector<mpq_class>& p :
       {std::vector<mpq_class>{0}, {5}, {0, 0, 0}, {1, 2}, {mpq_class(1, 2), 3, 0}}) {
    const PolynomialSolution solution = SolvePolynomial(p, "x", {});
    EXPECT_TRUE(solution.lines.empty());
    EXPECT_TRUE(solution.roots.empty());
  }
}

TEST(Polynomial, ASquareTypedOtherwiseThanSolvedIsNotTakenForIt) {
  // (x − 1)² = 4 given with the general form of another equation: the steps follow the latter.
  const Expr x = Unknown();
  const Equation typed = Typed(Squared(Node(Expr::Op::Subtract, {x, Number(1)})), Number(4));
  // The polynomial 2x² − 7x + 3 does not agree with the typed square, so the method must be the
  // factoring that the CrossMultiplication example shows for the same coefficients.
  EXPECT_EQ(SolvePolynomial({3, -7, 2}, "x", typed).method, "因式分解法");
}

TEST(Polynomial, ASquareOverZeroTypedIsNotReadAsASquare) {
  const Expr x = Unknown();
  // Dividing a GMP rational by zero raises a hardware-style fault and not a C++ exception, so the
  // reader of the tree has to turn down a zero divisor before computing with it. The general form
  // x² − 2x − 3 then goes to factoring.
  const Equation typed =
      Typed(Node(Expr::Op::Divide, {Squared(Node(Expr::Op::Subtract, {x, Number(1)})), Number(0)}),
            Number(4));
  EXPECT_EQ(SolvePolynomial({-3, -2, 1}, "x", typed).method, "因式分解法");
}

// For x³ − 3x² + 1 the shift x = y + 1 removes the square term and leaves y³ − 3y − 1. Its cos θ =
// 1/2 is a known angle, π/3, so the cosines are taken of multiples of π/9. Adding 1 to 1.879…
// gives the largest root, 2.879….
TEST(Polynomial, ThreeRealIrrationalRootsTakeTheTrigonometricForm) {
  const PolynomialSolution solution = SolvePolynomial({1, 0, -3, 1}, "x", {});
  EXPECT_EQ(solution.method, "三角函数法");
  const std::vector<std::string> lines = {
      "设 x = y + 1，方程化为 y³ − 3y − 1 = 0",
      "p = −3，q = −1",
      "Δ = (q/2)² + (p/3)³ = (−1/2)² + (−3/3)³ = 1/4 − 1 = −3/4",
      "Δ < 0，方程有三个不相等的实数根",
      "三角函数法：y = 2√(−p/3)·cos(θ/3 − 2kπ/3)（k = 0，1，2），其中 cos θ = "
      "(−q/2)/√(−(p/3)³)",
      "√(−p/3) = 1，cos θ = 1/2",
      "θ = π/3",
      "y₁ = 2√(−p/3)·cos(θ/3) = 2×1×cos(π/9) ≈ 1.87938524157182",
      "y₂ = 2√(−p/3)·cos(θ/3 − 2π/3) = 2×1×cos(5π/9) ≈ −0.347296355333861",
      "y₃ = 2√(−p/3)·cos(θ/3 − 4π/3) = 2×1×cos(11π/9) ≈ −1.53208888623796",
      "x₁ ≈ 2.87938524157182，x₂ ≈ 0.652703644666139，x₃ ≈ −0.532088886237956"};
  EXPECT_EQ(solution.lines, lines);
  // Without a known angle θ is an arccos.
  const PolynomialSolution other = SolvePolynomial({7, -7, 0, 1}, "x", {});
  // x³ − 7x + 7 has no square term, so there is no substitution line. The line for θ moves up from
  // index 6 to index 5, and the roots are written in x directly.
  EXPECT_EQ(other.lines[5], "θ = arccos(−3√21/14)");
  EXPECT_EQ(other.lines[6],
            "x₁ = 2√(−p/3)·cos(θ/3) = 2×(√21/3)×cos(arccos(−3√21/14)/3) ≈ 1.6920214716301");
}

// The exact value of the decimal text a root is written with, for MPFR.
Big Parsed(std::string text) {
  // The text uses the minus sign U+2212, three bytes in UTF-8, which MPFR does not read, so each
  // one is replaced by an ASCII hyphen. mpfr_set_str returns 0 only when the whole string is a
  // valid number, so stray text such as a leftover "i" fails the expectation.
  for (std::size_t at; (at = text.find("−")) != std::string::npos;) text.replace(at, 3, "-");
  Big value;
  EXPECT_EQ(mpfr_set_str(value.get(), text.c_str(), 10, MPFR_RNDN), 0) << text;
  return value;
}

// Whether `text` is `reference` correctly rounded to 15 significant digits: within half a unit of
// the 15th digit, and with no more digits than that. A reference too near a tie says nothing.
void ExpectRounded(const std::string& text, const Big& reference) {
  // The scale is worked out in double, so this check is for roots of ordinary size. Zero is
  // handled apart because its logarithm is not finite, and it must be written as plain "0".
  const double magnitude = std::fabs(reference.ToDouble());
  if (magnitude == 0) {
    EXPECT_EQ(text, "0");
    return;
  }
  // One unit of the 15th significant digit. For 1.035 the floor of the logarithm is 0 and the unit
  // is 10⁻¹⁴; for 0.0347 it is −2 and the unit is 10⁻¹⁶.
  const double unit = std::pow(10.0, std::floor(std::log10(magnitude)) - 14);
  // The subtraction is done in Big and only the small difference is turned into a double;
  // subtracting two doubles would lose the digits being tested.
  const double error = std::fabs((Parsed(text) - reference).ToDouble()) / unit;
  EXPECT_LE(error, 0.5) << text;
  // Significant digits: from the first one that is not 0.
  std::size_t digits = 0;
  // A zero counts only once a nonzero digit has been seen, so "0.0103" has three significant
  // digits. Signs and the decimal point add nothing.
  for (char c : text) digits += (c >= '1' && c <= '9') || (digits > 0 && c == '0') ? 1 : 0;
  EXPECT_LE(digits, 15U) << text;
}

// "i" and "−i" are ±1 times i.
std::string Coefficient(const std::string& text) {
  // Parts strips the "i" first, so a bare "i" arrives here empty and "−i" arrives as a lone minus
  // sign.
  if (text.empty()) return "1";
  return text == "−" ? "−1" : text;
}

// The real and imaginary parts of a decimal "a + bi", "bi", "a".
std::pair<std::string, std::string> Parts(const std::string& decimal) {
  // Text without a final "i" is real and gets the imaginary part "0". The text must not be empty,
  // since back() needs a last character.
  if (decimal.back() != 'i') return {decimal, "0"};
  const std::string body = decimal.substr(0, decimal.size() - 1);
  // The separators include their spaces, so the leading minus in "−3 − 2i" is not taken for one.
  // That text splits into "−3" and "−2", the sign being put back on the second part, and "3 − i"
  // gives "3" and "−1".
  for (const std::string sign : {" + ", " − "}) {
    const std::size_t at = body.find(sign);
    if (at != std::string::npos) {
      return {body.substr(0, at),
              Coefficient((sign == " − " ? "−" : "") + body.substr(at + sign.size()))};
    }
  }
  return {"0", Coefficient(body)};
}

TEST(Polynomial, DegreeTwentyRootsAreCorrectlyRoundedAndOrdered) {
  // x²⁰ = 2: the roots 2^(1/20)·(cos kπ/10 + i sin kπ/10), two of them with the real part 0.
  std::vector<mpq_class> p(21, 0);
  p[0] = -2;
  p[20] = 1;
  const PolynomialSolution solution = SolvePolynomial(p, "x", {});
  ASSERT_EQ(solution.roots.size(), 20U);
  EXPECT_EQ(solution.method, "区间算术求根");
  Big r, pi, angle, c, s;
  mpfr_rootn_ui(r.get(), Big(2).get(), 20, MPFR_RNDN);
  mpfr_const_pi(pi.get(), MPFR_RNDN);
  std::vector<std::pair<Big, Big>> expected;
  // Real roots from the largest, then the pairs by real part from the largest.
  for (int k : {0, 10, 1, 19, 2, 18, 3, 17, 4, 16, 5, 15, 6, 14, 7, 13, 8, 12, 9, 11}) {
    angle = pi * Big(k) / Big(10);
    mpfr_cos(c.get(), angle.get(), MPFR_RNDN);
    mpfr_sin(s.get(), angle.get(), MPFR_RNDN);
    // On the axes the reference's cosine or sine of a rounded π is only nearly 0.
    expected.push_back({k % 10 == 5 ? Big(0) : r * c, k % 10 == 0 ? Big(0) : r * s});
  }
  for (std::size_t i = 0; i < 20; ++i) {
    const auto [re, im] = Parts(solution.roots[i].decimal);
    SCOPED_TRACE(solution.roots[i].decimal);
    // Only the first two entries of the expected list, k = 0 and k = 10, lie on the real axis.
    EXPECT_EQ(solution.roots[i].real, i < 2);
    ExpectRounded(re, expected[i].first);
    ExpectRounded(im, expected[i].second);
    EXPECT_FALSE(solution.roots[i].exact);
  }
  // Index 10 holds k = 5, the root 2^(1/20)·i. Its real part is exactly 0, so the text must show
  // the imaginary part alone.
  EXPECT_EQ(solution.roots[10].decimal, "1.03526492384138i");
}

// A decimal as the page writes it, "−6.405×10⁻¹²³⁸", in the form MPFR reads, "-6.405e-1238".
std::string Plain(const std::string& text) {
  // The "×10" mark is matched with its multiplication sign, so a 10 among the digits is left
  // alone. The ordinary minus in front of the number is not in the table, because Parsed converts
  // it afterwards.
  static const std::vector<std::pair<std::string, std::string>> kMarks = {
      {"×10", "e"}, {"⁻", "-"}, {"⁰", "0"}, {"¹", "1"}, {"²", "2"}, {"³", "3"},
      {"⁴", "4"},   {"⁵", "5"}, {"⁶", "6"}, {"⁷", "7"}, {"⁸", "8"}, {"⁹", "9"}};
  std::string plain = text;
  for (const auto& [mark, ascii] : kMarks) {
    for (std::size_t at; (at = plain.find(mark)) != std::string::npos;)
      plain.replace(at, mark.size(), ascii);
  }
  return plain;
}

// Whether `text` is `reference` correctly rounded to 15 significant digits, at any magnitude:
// within half a unit of its 15th digit.
void ExpectRoundedAtAnyScale(const std::string& text, const Big& reference) {
  // The unit is computed in Big and not in double, since 10⁻¹²³⁸ would become 0 in a double and
  // the quotient would be meaningless. Only the exponent and the final ratio, both of moderate
  // size, are converted. The reference must not be 0, as its logarithm would be infinite.
  Big value = Parsed(Plain(text)), exponent;
  mpfr_log10(exponent.get(), Abs(reference).get(), MPFR_RNDN);
  Big unit(std::floor(exponent.ToDouble()) - 14);
  mpfr_exp10(unit.get(), unit.get(), MPFR_RNDN);
  EXPECT_LE((Abs(value - reference) / unit).ToDouble(), 0.5) << text;
}

// 9…9 with `count` nines.
std::string Nines(std::size_t count) {
  return std::string(count, '9');
}

TEST(Polynomial, AQuadraticWithALongCoefficientHasItsRootsFromTheFormula) {
  // a·x² + 1281x + 7777777777 with a = 10^k − 1: roots of the size 10^(−k/2), found in the time of
  // a short one. The second fills the 10,000 characters that can be typed.
  const std::string tail = "x² + 1281x + 7777777777 = 0";
  // The tail has 27 characters, so the second run uses 9973 nines. CodePoints counts characters;
  // the byte length would be larger, because "²" takes two bytes in UTF-8.
  for (std::size_t nines : {std::size_t{1240}, 10000 - CodePoints(tail).size()}) {
    const TypedAnswer answer = SolveTyped(Nines(nines) + tail);
    ASSERT_EQ(answer.kind, "quadratic") << nines;
    ASSERT_EQ(answer.roots.size(), 2U);
    const mpz_class a(Nines(nines)), b = 1281, c = 7777777777;
    // The integers converted below are at most a few dozen bits longer than a, so at this
    // precision mpfr_set_z takes them exactly and rounding starts only with the divisions and the
    // square root.
    const mpfr_prec_t bits = 4 * static_cast<mpfr_prec_t>(mpz_sizeinbase(a.get_mpz_t(), 2)) + 256;
    mpfr_t re, im;
    mpfr_inits2(bits, re, im, static_cast<mpfr_ptr>(nullptr));
    // The reference is −b/(2a) ± i·√(4ac − b²)/(2a). With such a large a, 4ac far exceeds b², so
    // the roots are a conjugate pair and the square root is of a positive number.
    mpfr_set_z(re, mpz_class(-b).get_mpz_t(), MPFR_RNDN);
    mpfr_div_z(re, re, mpz_class(2 * a).get_mpz_t(), MPFR_RNDN);
    mpfr_set_z(im, mpz_class(4 * a * c - b * b).get_mpz_t(), MPFR_RNDN);
    mpfr_sqrt(im, im, MPFR_RNDN);
    mpfr_div_z(im, im, mpz_class(2 * a).get_mpz_t(), MPFR_RNDN);
    Big real, imaginary;
    mpfr_set(real.get(), re, MPFR_RNDN);
    mpfr_set(imaginary.get(), im, MPFR_RNDN);
    mpfr_clears(re, im, static_cast<mpfr_ptr>(nullptr));
    for (int i = 0; i < 2; ++i) {
      const auto [x, y] = Parts(answer.roots[static_cast<std::size_t>(i)].decimal);
      SCOPED_TRACE(answer.roots[static_cast<std::size_t>(i)].decimal);
      ExpectRoundedAtAnyScale(x, real);
      // Both roots are compared with the same positive imaginary part once the sign is stripped.
      // The sign is then checked on its own: the root with the positive imaginary part comes
      // first.
      ExpectRoundedAtAnyScale(y.starts_with("−") ? y.substr(std::string("−").size()) : y,
                              imaginary);
      EXPECT_EQ(y.starts_with("−"), i == 1);
    }
  }
}

TEST(Polynomial, AClusterFarFromZeroIsIsolatedAboutItsCentre) {
  // (M·x + 3)²⁰ = 3 with M = 10^k − 1: x = (−3 + 3^(1/20)·(cos θ + i sin θ))/M, θ = jπ/10, twenty
  // roots within 10^(−k) of −3/M.
  for (std::size_t nines : {50, 1548}) {
    const TypedAnswer answer = SolveTyped("(" + Nines(nines) + "x+3)^20 = 3");
    ASSERT_EQ(answer.kind, "polynomial") << nines;
    ASSERT_EQ(answer.roots.size(), 20U);
    const Big m = BigOf(mpq_class(mpz_class(Nines(nines))));
    Big r, pi, c, s;
    mpfr_rootn_ui(r.get(), Big(3).get(), 20, MPFR_RNDN);
    mpfr_const_pi(pi.get(), MPFR_RNDN);
    // The order of the roots is not tested here. Each one is identified by its angle and ticked
    // off, so a root reported twice fails, and with twenty roots in all none can be missing.
    std::vector<bool> seen(20, false);
    for (const TypedAnswer::Root& root : answer.roots) {
      SCOPED_TRACE(root.decimal);
      const auto [x, y] = Parts(root.decimal);
      // Which root it is: the angle of M·x + 3.
      const Big u = Parsed(Plain(x)) * m + Big(3), v = Parsed(Plain(y)) * m;
      // atan2 gives an angle in (−π, π], which is −10 to 10 in steps of π/10. Adding 20 before the
      // remainder keeps the number positive: −π/10 becomes 19 and π becomes 30, hence 10. The
      // angle only has to round to the right step, so the 15 digits of the decimal are enough.
      const long j = std::lround(std::atan2(v.ToDouble(), u.ToDouble()) * 10 / M_PI + 20) % 20;
      EXPECT_FALSE(seen[static_cast<std::size_t>(j)]);
      seen[static_cast<std::size_t>(j)] = true;
      const Big angle = pi * Big(static_cast<double>(j)) / Big(10);
      mpfr_cos(c.get(), angle.get(), MPFR_RNDN);
      mpfr_sin(s.get(), angle.get(), MPFR_RNDN);
      ExpectRoundedAtAnyScale(x, (r * c - Big(3)) / m);
      // For j = 0 and j = 10 the root is real and its text has no imaginary part. It is compared
      // as "0", because the scaled check cannot take a zero reference.
      if (j % 10 == 0) {
        EXPECT_EQ(y, "0");
      } else {
        ExpectRoundedAtAnyScale(y, r * s / m);
      }
    }
  }
}

TEST(Polynomial, RootsThatWouldTakeTooLongAreRefusedWithAMessage) {
  const std::string kCluster = "(" + Nines(4000) + "x+3)^20 = 3";
  const std::vector<std::string> texts = {
      // Too long a polynomial to factor, in 10,000 characters.
      std::string(10000 - CodePoints(kCluster).size(), ' ') + kCluster,
      // Two roots near 0, 10^(−120) apart, and one near −10^240: about their centre, −10^240/3,
      // the two are a cluster too tight to isolate.
      "x³ + " + Nines(240) + "x² + 1 = 0"};
  // A refusal has to be complete: the fault covers the whole input, including the leading spaces
  // that pad the first text to 10,000 characters, and neither lines nor roots of a half-finished
  // solution are returned.
  for (const std::string& text : texts) {
    const TypedAnswer answer = SolveTyped(text);
    EXPECT_EQ(answer.kind, "error");
    EXPECT_EQ(answer.message, std::string(words::kRootsTooCostly));
    ASSERT_TRUE(answer.fault);
    EXPECT_EQ(answer.fault->position, 0U);
    EXPECT_EQ(answer.fault->length, CodePoints(text).size());
    EXPECT_TRUE(answer.lines.empty());
    EXPECT_TRUE(answer.roots.empty());
  }
}

TEST(Polynomial, ACancelledSolveStopsWhileItNarrowsTheRoots) {
  std::vector<mpq_class> p(21, 0);
  p[0] = -1;
  p[1] = -1;
  p[20] = 1;
  CancelToken token;
  token.Cancel();
  // SolvePolynomial is given no token, so the scope must be in place before the call and last
  // through it. The token is already cancelled, which makes the test independent of timing.
  const CancelScope scope(token);
  EXPECT_THROW(SolvePolynomial(p, "x", {}), Cancelled);
}

// The value of p at rational + coefficient·√radicand, in that quadratic field, exactly.
steps::Surd ValueAt(const std::vector<mpq_class>& p, const FoundRoot& root) {
  // The field is described by the absolute value of the radicand and a flag for a negative one, so
  // a root such as 1 + 2i is handled as exactly as 1 + 2√2.
  const steps::Field2 field{mpq_class(abs(root.radicand)), sgn(root.radicand) < 0};
  const steps::Surd x{root.rational, root.coefficient};
  steps::Surd value{0, 0};
  // Horner's scheme from the highest coefficient down; the decrement inside the condition lets the
  // unsigned index reach 0 and stop. For x² − 2 at √2 the value runs 1, √2, 2 − 2 = 0. A root must
  // leave both parts of the result at 0.
  for (std::size_t k = p.size(); k-- > 0;)
    value = steps::Times(field, value, x) + steps::Surd{p[k], 0};
  return value;
}

// The true roots of a product of factors: the rationals and the pairs u ± √w.
struct Planted {
  // The product starts as the constant 1, so the first factor can be multiplied in like any other.
  // The list of roots repeats a root as often as its factor occurs.
  std::vector<mpq_class> p{1};
  std::vector<FoundRoot> roots;
};

// Coefficient k of the product sums x[i]·y[j] over i + j = k: {-1, 1} times {-3, 1} is {3, -4, 1}.
// Neither vector may be empty, as the size of the result is computed in unsigned arithmetic.
std::vector<mpq_class> Times(const std::vector<mpq_class>& x, const std::vector<mpq_class>& y) {
  std::vector<mpq_class> out(x.size() + y.size() - 1);
  for (std::size_t i = 0; i < x.size(); ++i) {
    for (std::size_t j = 0; j < y.size(); ++j) out[i + j] += x[i] * y[j];
  }
  return out;
}

Planted Plant(testing::Random& random) {
  Planted planted;
  const int factors = 1 + static_cast<int>(random.Below(4));
  // The loop goes on past the drawn number of factors until the degree is at least 2. A single
  // linear factor would give a polynomial without steps or roots, and the caller reads the last
  // line.
  for (int f = 0; f < factors || planted.p.size() < 3; ++f) {
    const int multiplicity = random.Below(5) == 0 ? 2 : 1;
    std::vector<mpq_class> factor;
    std::vector<FoundRoot> roots;
    if (random.Coin()) {
      const long a = 1 + static_cast<long>(random.Below(6));
      const long b = static_cast<long>(random.Below(21)) - 10;
      // The factor is a·x − b with a from 1 to 6, so it has the one root b/a. The root is
      // canonicalised because GMP compares rationals correctly only in lowest terms, and 4/6 would
      // otherwise not equal 2/3.
      factor = {-b, a};
      FoundRoot root;
      root.rational = mpq_class(b, a);
      root.rational.canonicalize();
      roots.push_back(root);
    } else {
      // x² − 2ux + u² − w with w = m·s, s square-free and not 1, so that the factor is irreducible.
      static const long kSquareFree[] = {2, 3, 5, 6, 7, 10, 11, 13, -1, -2, -3, -5, -7};
      const long s = kSquareFree[random.Below(13)];
      mpq_class u(static_cast<long>(random.Below(13)) - 6, 1 + static_cast<long>(random.Below(3)));
      mpq_class m(1 + static_cast<long>(random.Below(4)), 1 + static_cast<long>(random.Below(3)));
      u.canonicalize();
      m.canonicalize();
      // The roots are u ± m√s, so the constant term is u² − m²s. With u = 1, m = 2 and s = −1 this
      // is {5, -2, 1}, that is x² − 2x + 5 with the roots 1 ± 2i.
      factor = {u * u - m * m * s, -2 * u, 1};
      for (int sign : {1, -1}) {
        FoundRoot root;
        root.quadratic_surd = true;
        root.rational = u;
        root.coefficient = sign * m;
        root.radicand = s;
        roots.push_back(root);
      }
    }
    for (int k = 0; k < multiplicity; ++k) {
      planted.p = Times(planted.p, factor);
      planted.roots.insert(planted.roots.end(), roots.begin(), roots.end());
    }
  }
  // A content in front, a nonzero rational.
  mpq_class content(static_cast<long>(random.Below(9)) - 4, 1 + static_cast<long>(random.Below(5)));
  content.canonicalize();
  // A zero factor would wipe out the polynomial, so 3/2 takes its place. Negative and fractional
  // contents stay, and they leave the roots unchanged.
  if (content == 0) content = mpq_class(3, 2);
  for (mpq_class& c : planted.p) c *= content;
  return planted;
}

// m·√s with s square-free, as the root reports it: rational and coefficient·√radicand.
bool Same(const FoundRoot& found, const FoundRoot& planted) {
  if (found.rational != planted.rational) return false;
  if (planted.coefficient == 0) return found.coefficient == 0;
  // Comparing squares accepts any split of the same surd: 2√2 and 1·√8 both give 8. Squaring loses
  // the sign of the coefficient, which tells u + m√s from u − m√s, so the signs are compared
  // separately.
  return found.coefficient * found.coefficient * found.radicand ==
             planted.coefficient * planted.coefficient * planted.radicand &&
         sgn(found.coefficient) == sgn(planted.coefficient) &&
         sgn(found.radicand) == sgn(planted.radicand);
}

// A surd with a positive radicand belongs to the real part, and one with a negative radicand to
// ImaginaryPart. A rational root has coefficient 0, so its radicand is not used in either.
Big RealPart(const FoundRoot& root) {
  Big value = BigOf(root.rational);
  if (root.radicand > 0 && root.coefficient != 0) {
    value = value + BigOf(root.coefficient) * Sqrt(BigOf(mpq_class(root.radicand)));
  }
  return value;
}

Big ImaginaryPart(const FoundRoot& root) {
  if (root.radicand > 0 || root.coefficient == 0) return Big(0);
  return BigOf(root.coefficient) * Sqrt(BigOf(mpq_class(-root.radicand)));
}

TEST(Polynomial, PlantedRootsAreFoundExactlyWithTheirMultiplicityAndDecimals) {
  testing::Random random(20270104);
  for (int n = 0; n < 3000; ++n) {
    const Planted planted = Plant(random);
    const PolynomialSolution solution = SolvePolynomial(planted.p, "x", GeneralForm(planted.p));
    SCOPED_TRACE(solution.lines.back());
    ASSERT_EQ(solution.roots.size(), planted.roots.size());
    // Every planted root can be matched once only. A double root therefore has to be reported
    // twice, and since the counts are equal no planted root is left over.
    std::vector<bool> used(planted.roots.size(), false);
    for (std::size_t i = 0; i < solution.roots.size(); ++i) {
      const FoundRoot& root = solution.roots[i];
      // Rational roots must carry this flag too, with coefficient 0, although Plant does not set
      // it on them and Same does not look at it.
      ASSERT_TRUE(root.quadratic_surd) << root.decimal;
      const steps::Surd value = ValueAt(planted.p, root);
      EXPECT_TRUE(value.p == 0 && value.q == 0) << root.decimal;
      const auto match =
          std::find_if(planted.roots.begin(), planted.roots.end(), [&](const auto& r) {
            // The index comes from the address of r within the vector, so the lambda has to take
            // its argument by reference; a copy would have an unrelated address.
            return !used[static_cast<std::size_t>(&r - planted.roots.data())] && Same(root, r);
          });
      ASSERT_NE(match, planted.roots.end()) << root.decimal;
      used[static_cast<std::size_t>(match - planted.roots.begin())] = true;
      const auto [re, im] = Parts(root.decimal);
      ExpectRounded(re, RealPart(*match));
      ExpectRounded(im, ImaginaryPart(*match));
      EXPECT_EQ(root.real, match->radicand > 0 || match->coefficient == 0);
      EXPECT_TRUE(root.exact) << root.decimal;
      if (i > 0 && root.real) {
        // Real roots first, from the largest down.
        EXPECT_TRUE(solution.roots[i - 1].real);
        // Equality is allowed because a repeated real root follows itself.
        EXPECT_GE(solution.roots[i - 1].real_nearest, root.real_nearest);
      }
    }
  }
}

TEST(Polynomial, OnlyARepeatedRootJoinsItsLabels) {
  // x⁵⁰ = 2(100x − 1)² has two roots 10⁻⁵² apart near 0.01, which round alike.
  std::vector<mpq_class> close(51, 0);
  // Expanded, the equation is x⁵⁰ − 20000x² + 400x − 2 = 0. Near 0.01 the left side x⁵⁰ is 10⁻¹⁰⁰,
  // so 100x − 1 is about ±7·10⁻⁵¹ and the two roots differ only far beyond the digits shown. They
  // must keep separate labels, as "x₂ = x₃" would claim a double root.
  close[50] = 1;
  close[2] = -20000;
  close[1] = 400;
  close[0] = -2;
  const std::string line = SolvePolynomial(close, "x", {}).lines.back();
  EXPECT_NE(line.find("，x₂ ≈ 0.01，x₃ ≈ 0.01，"), std::string::npos) << line;
  // (x⁵ − x − 1)²: each of its roots twice.
  const std::vector<mpq_class> quintic = {-1, -1, 0, 0, 0, 1};
  std::vector<mpq_class> squared(11, 0);
  for (std::size_t i = 0; i < 6; ++i) {
    for (std::size_t j = 0; j < 6; ++j) squared[i + j] += quintic[i] * quintic[j];
  }
  const PolynomialSolution solution = SolvePolynomial(squared, "x", {});
  EXPECT_EQ(solution.lines.front(), "在有理数范围内分解因式，得 (x⁵ − x − 1)² = 0");
  EXPECT_TRUE(solution.lines.back().starts_with("x₁ = x₂ ≈ 1.16730397826142，x₃ = x₄ ≈ "))
      << solution.lines.back();
}

// The conjugate of a decimal "a + bi": "a − bi".
std::string Conjugate(const std::string& decimal) {
  std::string text = decimal;
  const std::size_t plus = text.rfind(" + ");
  if (plus != std::string::npos) return text.replace(plus, 3, " − ");
  return text.starts_with("−") ? text.substr(std::string("−").size()) : "−" + text;
}

TEST(Polynomial, RandomPolynomialsGiveEveryRootOnceWithConjugatesPaired) {
  testing::Random random(4);
  for (int n = 0; n < 400; ++n) {
    const std::size_t degree = 2 + random.Below(11);
    std::vector<mpq_class> p(degree + 1);
    for (mpq_class& c : p) c = static_cast<long>(random.Below(41)) - 20;
    // A leading coefficient of 0 is replaced by 1, so the degree is exactly the one drawn, from 2
    // to 12, and the number of roots with multiplicity must equal it.
    if (p[degree] == 0) p[degree] = 1;
    const PolynomialSolution solution = SolvePolynomial(p, "x", GeneralForm(p));
    SCOPED_TRACE(solution.lines.back());
    ASSERT_EQ(solution.roots.size(), degree);
    EXPECT_FALSE(solution.method.empty());
    bool complex_seen = false;
    for (std::size_t i = 0; i < degree; ++i) {
      const FoundRoot& root = solution.roots[i];
      // Only roots given in a quadratic field can be put back exactly. The others are checked for
      // number, order and pairing.
      if (root.quadratic_surd) {
        const steps::Surd value = ValueAt(p, root);
        EXPECT_TRUE(value.p == 0 && value.q == 0) << root.decimal;
      }
      EXPECT_FALSE(root.real && complex_seen) << root.decimal;
      if (root.real) continue;
      complex_seen = true;
      // The upper root of a pair, then its conjugate.
      ASSERT_LT(i + 1, degree);
      EXPECT_GT(root.imag_nearest, 0);
      EXPECT_EQ(solution.roots[i + 1].decimal, Conjugate(root.decimal));
      // The conjugate has just been checked through its text, so the loop steps over it; otherwise
      // it would be taken for the upper root of a new pair and fail the sign check.
      ++i;
    }
  }
}

}  // namespace
}  // namespace tamrix::typed
