#pragma once
// Every word of the worked steps (解题过程): the headings, the sentences of each panel's steps,
// the words joining their formulas and what a screen reader says for a sign. The formulas
// themselves ("X = (−b ± √Δ)/(2a)") are mathematics and stay with the steps that write them.

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace tamrix::steps::words {

// ---- Shared by every panel ----

// The full-width comma between the parts of a line.
inline constexpr std::string_view kComma = "，";
inline constexpr std::string_view kColon = "：";

// The headings that open a line (Page::Headed), which the rich text sets in bold; the sentences
// below are written without them.
inline constexpr std::string_view kSolution = "解：";
inline constexpr std::string_view kCheck = "验算：";
inline constexpr std::string_view kFactoring = "另解（因式分解法）：";
inline constexpr std::string_view kRootsAndCoefficients = "根与系数的关系：";
inline constexpr std::array<std::string_view, 4> kHeadings = {kSolution, kCheck, kFactoring,
                                                              kRootsAndCoefficients};

// Before a formula of complex roots.
inline constexpr std::string_view kInComplexNumbers = "在复数范围内：";

// The sides of an equation in a check: "左边 = … = 0 = 右边".
inline constexpr std::string_view kLeftSide = "左边";
inline constexpr std::string_view kRightSide = "右边";

// What a page says instead of its check when the coefficients are too long for exact forms.
inline constexpr std::string_view kCheckLeftOut = "系数的位数太多，以下各数只给出近似值，验算从略";

// "X₁ = 3，X₂ = 1/2": two parts of a line.
inline std::string CommaJoined(std::string_view first, std::string_view second) {
  return std::string(first) + std::string(kComma) + std::string(second);
}

// "X₁ = 3 时，左边 = …": a value and the check of the equation at it.
inline std::string At(std::string_view value, std::string_view check) {
  return std::string(value) + " 时，" + std::string(check);
}

// "X − 1 = 0 或 X² + X − 6 = 0".
inline std::string EitherIsZero(std::string_view first, std::string_view second) {
  return std::string(first) + " = 0 或 " + std::string(second) + " = 0";
}

// ---- The linear equation ----

inline constexpr std::string_view kLinearZeroCoefficient =
    "一次项系数 a = 0，方程不是一元一次方程，没有唯一的解";
inline constexpr std::string_view kCoefficientToOne = "系数化为1，得 X";

// The linear and the quadratic equation: before the values of coefficients written by their names
// in the equation, too long to write out.
inline constexpr std::string_view kLongCoefficients = "系数较长，以下用近似值";
// Before the panel's message when a root lies beyond the numbers it can show.
inline constexpr std::string_view kRootBeyondRange = "所得的根超出了能表示的数的范围";
// Instead of the check when a root has no exact form short enough to put in.
inline constexpr std::string_view kApproximateRoot =
    "根只有近似值，代入后左边也只能近似地算出，验算从略";

// A refusal's reason and the panel's message, which a page gives once, on this line:
// "所得的根超出了能表示的数的范围：数值超出范围，请检查输入！".
inline std::string Refused(std::string_view reason, std::string_view message) {
  return std::string(reason) + "：" + std::string(message);
}

// "移项，得 2X = 3".
inline std::string MovedLinear(std::string_view left, std::string_view right) {
  return "移项，得 " + std::string(left) + " = " + std::string(right);
}

// "把 X = 3/2 代入原方程，".
inline std::string LinearCheckWith(std::string_view root) {
  return "把 X = " + std::string(root) + " 代入原方程，";
}

// ---- The quadratic equation ----

// The sign of the discriminant.
inline constexpr std::string_view kTwoRealRoots = "Δ > 0，方程有两个不相等的实数根";
inline constexpr std::string_view kEqualRealRoots = "Δ = 0，方程有两个相等的实数根";
inline constexpr std::string_view kNoRealRoot = "Δ < 0，方程没有实数根";

// "二次项系数 a = 0：…" with the panel's message.
inline std::string ZeroLeadingCoefficient(std::string_view message) {
  return "二次项系数 a = 0：" + std::string(message);
}

// "按 a = 1 继续，解方程 X² + 2X + 1 = 0".
inline std::string GoingOnWithOne(std::string_view equation) {
  return "按 a = 1 继续，解方程 " + std::string(equation) + " = 0";
}

// The method of the solution, after "解：".
inline constexpr std::string_view kFormulaMethod = "（公式法）";

// "（公式法）a = 2，b = −7，c = 3" from "a = 2", "b = −7", "c = 3".
inline std::string QuadraticCoefficients(std::string_view a, std::string_view b,
                                         std::string_view c) {
  return std::string(kFormulaMethod) + std::string(a) + "，" + std::string(b) + "，" +
         std::string(c);
}

// "X₁ + X₂ = … = −b/a，X₁X₂ = … = c/a" from its two chains.
inline std::string RootsAndCoefficients(std::string_view sum, std::string_view product) {
  return CommaJoined(sum, product);
}

// ---- The incomplete cubic equation ----

// The sign of Cardano's discriminant.
inline constexpr std::string_view kOneRealRoot = "Δ > 0，方程有一个实数根和两个共轭虚数根";
inline constexpr std::string_view kThreeRealRoots = "Δ < 0，方程有三个不相等的实数根";
inline constexpr std::string_view kTripleRoot = "Δ = 0，方程有三个相等的实数根";
inline constexpr std::string_view kDoubleRoot = "Δ = 0，方程有三个实数根，其中两个相等";

inline constexpr std::string_view kCubeIsZero = "X³ = 0，X = 0";

// Trying roots.
inline constexpr std::string_view kTrying = "试根：";

// The method a page solves by, named after 解：.
inline constexpr std::string_view kFactoringMethod = "（因式分解法）";
inline constexpr std::string_view kCardanoMethod = "（卡尔丹公式法）";
inline constexpr std::string_view kTrigonometricMethod = "（三角函数法）";
inline constexpr std::string_view kCubeRootMethod = "（直接开立方法）";

// "试根：q = 0，X₂ = 0 是方程的根".
inline std::string ZeroIsTheRoot(std::string_view name) {
  return "试根：q = 0，" + std::string(name) + " = 0 是方程的根";
}

// "…，所以 X₂ = 1 是方程的一个根" after the check at the root.
inline std::string IsTheRoot(std::string_view check, std::string_view named_root) {
  return std::string(check) + "，所以 " + std::string(named_root) + " 是方程的一个根";
}

// "p = −7，q = 6".
inline std::string CubicCoefficients(std::string_view p, std::string_view q) {
  return "p = " + std::string(p) + "，q = " + std::string(q);
}

// "q = 6 的约数有 ±1，±2，±3，±6".
inline std::string DivisorsOf(std::string_view q, std::string_view listed) {
  return "q = " + std::string(q) + " 的约数有 " + std::string(listed);
}

// "因式分解，得 (X − 1)(X² + X − 6) = 0".
inline std::string Factored(std::string_view product) {
  return "因式分解，得 " + std::string(product) + " = 0";
}

// "解 X² + X − 6 = 0：Δ′ = …".
inline std::string SolvingQuadratic(std::string_view quadratic, std::string_view discriminant) {
  return "解 " + std::string(quadratic) + " = 0：" + std::string(discriminant);
}

// "另两个根是一对共轭虚数根：X₂ ≈ …，X₃ ≈ …".
inline std::string ConjugatePair(std::string_view second, std::string_view third) {
  return "另两个根是一对共轭虚数根：" + std::string(second) + "，" + std::string(third);
}

// Why Cardano's root satisfies the equation, after 验算.
inline constexpr std::string_view kCardanoCheck =
    "设 u = ∛(−q/2 + √Δ)，v = ∛(−q/2 − √Δ)，则 u³ + v³ = −q，"
    "u³v³ = (q/2)² − Δ = −(p/3)³，即 uv = −p/3";
inline constexpr std::string_view kCardanoCheckEnd =
    "X₁³ = (u + v)³ = u³ + v³ + 3uv(u + v) = −q − pX₁，"
    "所以 左边 = X₁³ + pX₁ + q = 0 = 右边";
// The pair by the cube roots of 1, named after the pair, and why it satisfies the equation.
inline constexpr std::string_view kOmegaDefined = "，其中 ω = (−1 + √3 i)/2，ω³ = 1";
inline constexpr std::string_view kOmegaCheck =
    "(ωu)³ = (ω²u)³ = u³，ωu·ω²v = ω²u·ωv = uv，所以 X₂ = ωu + ω²v，X₃ = ω²u + ωv 同样使 "
    "左边 = 0 = 右边";

// The trigonometric form and why its roots satisfy the equation, after 验算.
inline constexpr std::string_view kTrigonometric =
    "三角函数法：X = 2√(−p/3)·cos(θ/3 − 2kπ/3)（k = 0，1，2），其中 cos θ = "
    "(−q/2)/√(−(p/3)³)";
inline constexpr std::string_view kTrigonometricCheck =
    "设 r = 2√(−p/3)，α = θ/3 − 2kπ/3，则 X = r·cos α，3r²/4 = −p，"
    "(r³/4)·cos θ = −q";
inline constexpr std::string_view kTrigonometricCheckEnd =
    "由 4cos³α − 3cos α = cos 3α = cos θ，"
    "左边 = X³ + pX + q = (r³/4)(4cos³α − 3cos α) + (3r³/4 + pr)cos α + q = "
    "(r³/4)·cos θ + q = 0 = 右边";

// ---- The system of linear equations ----

inline constexpr std::string_view kFirstRowWithoutX =
    "第一个方程中 X 的系数为0，方程的顺序不作调整，不能用它消去 X";
inline constexpr std::string_view kThirdRowLeftOut =
    "Z 的系数都为0，按二元一次方程组解前两个方程，第三个方程不参与求解";
inline constexpr std::string_view kMoved = "移项，得";
// The method, named after 解： where the elimination is written out.
inline constexpr std::string_view kByElimination = "（加减消元法）";
inline constexpr std::string_view kContradiction = "两方程矛盾，两直线平行，方程组无解";
inline constexpr std::string_view kSameLine = "两方程表示同一条直线，方程组有无数组解";
inline constexpr std::string_view kSolved = "解得 ";
inline constexpr std::string_view kSystemSolution = "∴ 原方程组的解是 ";

// "三个方程中 X 的系数都为0".
inline std::string NoCoefficientOf(std::string_view unknown) {
  return "三个方程中 " + std::string(unknown) + " 的系数都为0";
}

// "X + 0.5Y = 1.5，两边都乘以2，得 2X + Y = 3 ①".
inline std::string MultipliedBy(std::string_view moved, std::string_view multiple,
                                std::string_view equation) {
  return std::string(moved) + "，两边都乘以" + std::string(multiple) + "，得 " +
         std::string(equation);
}

// "③中没有 X 项，即 …".
inline std::string WithoutX(std::string_view row, std::string_view equation) {
  return std::string(row) + "中没有 X 项，即 " + std::string(equation);
}

// "①×2 − ②，得 …".
inline std::string Giving(std::string_view how, std::string_view equation) {
  return std::string(how) + "，得 " + std::string(equation);
}

// "把 Y = 1 代入①，得 …".
inline std::string PutInto(std::string_view values, std::string_view row,
                           std::string_view equation) {
  return "把 " + std::string(values) + " 代入" + std::string(row) + "，得 " + std::string(equation);
}

// "由②，得 Y = 3": an unknown found from a row that is not the line above.
inline std::string FromRow(std::string_view row) {
  return "由" + std::string(row) + "，得 ";
}

// The reduced rows ④ and ⑤ of three unknowns without a single solution, after "④ − ⑤，得 0Z = 0":
// one equation, or two that contradict each other.
inline std::string SameEquation(std::string_view first, std::string_view second) {
  return std::string(first) + "、" + std::string(second) + "实为同一个方程，方程组有无数组解";
}
inline std::string Contradicting(std::string_view first, std::string_view second) {
  return std::string(first) + "、" + std::string(second) + "矛盾，方程组无解";
}
// A reduced row "0Y + 0Z = −3", which no values satisfy, or "0Y + 0Z = 0", which all do.
inline std::string NeverHolds(std::string_view row) {
  return std::string(row) + "不可能成立，方程组无解";
}
inline std::string AlwaysHolds(std::string_view row) {
  return std::string(row) + "对任何 Y、Z 都成立，方程组有无数组解";
}

// "验算：把 X = 2，Y = 1 代入原方程组，".
inline std::string SystemCheckWith(std::string_view values) {
  return "把 " + std::string(values) + " 代入原方程组，";
}

// "第一个方程，左边 = … = 0 = 右边": the check of row k (0 to 2) as typed.
inline std::string TypedRowChecked(int k, std::string_view check) {
  static constexpr std::array<std::string_view, 3> kOrdinals = {"一", "二", "三"};
  return "第" + std::string(kOrdinals.at(static_cast<std::size_t>(k))) + "个方程，" +
         std::string(check);
}

// ---- What a screen reader says ----
// The spoken form of a line is its words separated by blanks: "X 1 等于 （2a） 分之 （负 b 正负
// 根号 德尔塔）" for "X₁ = (−b ± √Δ)/(2a)".

inline constexpr std::string_view kSquared = "的平方";
inline constexpr std::string_view kCubed = "的立方";
// The sign of a negative exponent.
inline constexpr std::string_view kNegativeExponent = "负";
inline constexpr std::string_view kSquareRoot = "根号";
inline constexpr std::string_view kCubeRoot = "三次根号";
inline constexpr std::string_view kOpenBracket = "（";
inline constexpr std::string_view kCloseBracket = "）";
// "−" after an operand, and before one.
inline constexpr std::string_view kMinus = "减";
inline constexpr std::string_view kNegative = "负";
// "+" before an operand, not between two: "+∞" is 正无穷大.
inline constexpr std::string_view kPositive = "正";
// The "i" of a complex number, "−1 + 2i".
inline constexpr std::string_view kImaginaryUnit = "虚数单位 i";
// The numbered equations of a system: "①" is said "第1式".
inline constexpr std::string_view kEquationBefore = "第";
inline constexpr std::string_view kEquationAfter = "式";

// "的 5 次方", "的 负3 次方".
inline std::string ToThePower(std::string_view power) {
  return "的 " + std::string(power) + " 次方";
}

// "b/a" is said "a 分之 b".
inline std::string Over(std::string_view numerator, std::string_view denominator) {
  return std::string(denominator) + " 分之 " + std::string(numerator);
}

// The Greek letters of the formulas, and the prime of "Δ′".
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kSpokenLetters = {
    {{"Δ", "德尔塔"}, {"θ", "西塔"}, {"α", "阿尔法"}, {"π", "派"}, {"ω", "欧米伽"}, {"′", "撇"}}};

// The signs between operands (minus aside); the full-width colon after a heading is not said.
inline constexpr std::array<std::pair<std::string_view, std::string_view>, 18> kSpokenSigns = {
    {{"×", "乘"},
     {"·", "乘"},
     {"±", "正负"},
     {"∓", "负正"},
     {"+", "加"},
     {"=", "等于"},
     {"≈", "约等于"},
     {"≠", "不等于"},
     {"∴", "所以"},
     {"<", "小于"},
     {">", "大于"},
     {"≤", "小于等于"},
     {"≥", "大于等于"},
     {"∞", "无穷大"},
     {"∪", "并"},
     {"∅", "空集"},
     {"ℝ", "实数集"},
     {"：", " "}}};

}  // namespace tamrix::steps::words
