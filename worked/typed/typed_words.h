#pragma once
// Every word of 输入方程: the faults of what was typed, the lines of the steps and the
// conclusions. "{}" stands for what Fill puts in, in order; a position is a character number
// counted from 1.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace tamrix::typed::words {

// What was typed and cannot be read.
inline constexpr std::string_view kEmpty = "请输入方程";
inline constexpr std::string_view kTooLong = "方程太长：最多 10000 个字符";
inline constexpr std::string_view kUnmatched = "第 {} 个字符处的“{}”没有对应的“{}”";
inline constexpr std::string_view kTwoEquals = "“=” 出现了两次";
inline constexpr std::string_view kTwoUnknowns =
    "含有两个未知数 {} 和 {}：解方程组请用“，”分隔各个方程";
inline constexpr std::string_view kOneEquation = "这里只能输入一个方程";
inline constexpr std::string_view kTooManyParts = "一次最多输入 {} 个方程或不等式";
inline constexpr std::string_view kEqualInChain = "第 {} 个字符处的“{}”：等号和不等号不能连写";
inline constexpr std::string_view kChainDirections = "第 {} 个字符处：连写的不等号方向必须一致";
inline constexpr std::string_view kZeroDenominator = "分母为 0";
inline constexpr std::string_view kUnsupported = "暂不支持含根号、绝对值或三角函数的方程";
inline constexpr std::string_view kNothingAfter = "第 {} 个字符处的“{}”后面缺少数或式子";
inline constexpr std::string_view kNothingBefore = "第 {} 个字符处的“{}”前面缺少数或式子";
inline constexpr std::string_view kEmptyBrackets = "第 {} 个字符处的括号里没有内容";
inline constexpr std::string_view kMissingOperator = "第 {} 个字符处的“{}”前面缺少运算符";
inline constexpr std::string_view kPointWithoutDigits = "第 {} 个字符处的小数点后面缺少数字";
inline constexpr std::string_view kUnreadable = "第 {} 个字符“{}”无法识别";
inline constexpr std::string_view kBadExponent = "第 {} 个字符处的指数必须是 0 到 100 的整数";
inline constexpr std::string_view kUnknownInExponent = "第 {} 个字符处：未知数不能出现在指数里";
inline constexpr std::string_view kTooDeep = "第 {} 个字符处的括号或分数嵌套太多层";
inline constexpr std::string_view kDegreeTooHigh = "方程的次数超过 100，暂不支持";
inline constexpr std::string_view kNumberTooLarge = "第 {} 个字符处的数太大，暂不支持";
inline constexpr std::string_view kSystemFractions = "方程组的分母里含有未知数，暂不支持";
inline constexpr std::string_view kSystemDegreeTooHigh = "方程组里的方程次数太高，暂不支持";
inline constexpr std::string_view kMixedRelations = "方程和不等式不能放在一起解，请分开输入";
inline constexpr std::string_view kNonlinearSystem =
    "暂不支持这样的方程组：可以解一次方程组，以及一个一次方程和一个二次方程组成的二元二次方程组";
inline constexpr std::string_view kNotYetSolved = "暂不支持";
inline constexpr std::string_view kTooManyUnknowns = "含有 {} 个未知数（{}），最多支持 {} 个";
inline constexpr std::string_view kInequalityUnknowns =
    "不等式含有两个未知数 {} 和 {}：暂只支持一元不等式";
inline constexpr std::string_view kRootsTooCostly = "系数太长，暂不能求出这个方程的近似根";

// The steps.
inline constexpr std::string_view kSolve = "解方程：{}";
inline constexpr std::string_view kReadAsZero = "原式即 {} = 0";
inline constexpr std::string_view kClearDenominators =
    "去分母（两边都乘以最小公倍数 {}，不含分母的项也要乘），得 {}";
inline constexpr std::string_view kClearBrackets = "去括号，得 {}";
inline constexpr std::string_view kTranspose = "移项（移项要变号），得 {}";
inline constexpr std::string_view kCollect = "合并同类项，得 {}";
inline constexpr std::string_view kUnitCoefficient = "系数化为1，得 {}";
inline constexpr std::string_view kGeneralForm = "化为一般形式，得 {}";
inline constexpr std::string_view kTimesCommonDenominator =
    "方程两边都乘以最简公分母 {}，得整式方程 {}";
inline constexpr std::string_view kCheckHeading = "检验：";
inline constexpr std::string_view kCheckRoot = "当 {} 时，{} = {} ≠ 0，所以 {} 是原方程的解";
inline constexpr std::string_view kCheckNonzero = "当 {} 时，{} ≠ 0，所以 {} 是原方程的解";
inline constexpr std::string_view kCheckExtraneous = "当 {} 时，{} = 0，所以 {} 是增根";
inline constexpr std::string_view kCheckApproximate =
    "当 {} 时，{} ≠ 0（整式方程与 {} = 0 的公共根都是有理数），所以 {} 是原方程的解";
inline constexpr std::string_view kVerify =
    "验算：把 {} 代入原方程，左边 = {}，右边 = {}，左边 = 右边";
inline constexpr std::string_view kVerifyLong =
    "验算：把 {} 代入原方程，左边与右边都精确地化简为同一个数，左边 = 右边";
inline constexpr std::string_view kVerifyTooLarge =
    "验算：把 {} 代入原方程，所得的数太大，验算从略";
inline constexpr std::string_view kVerifyUnequal = "验算：把 {} 代入原方程，左边 ≠ 右边";
inline constexpr std::string_view kVerifyNotSurd =
    "验算：{} 不是有理数或二次根式，不代入精确验算；它由区间算术求得，所给的各位数字都是准确的";
inline constexpr std::string_view kVerifySystem = "把 {} 代入{}，左边 = {}，右边 = {}，左边 = 右边";
inline constexpr std::string_view kVerifySystemLong =
    "把 {} 代入{}，左边与右边都精确地化简为同一个数，左边 = 右边";
inline constexpr std::string_view kVerifySystemTooLarge = "把 {} 代入{}，所得的数太大，验算从略";
inline constexpr std::string_view kVerifySystemUnequal = "把 {} 代入{}，左边 ≠ 右边";
inline constexpr std::string_view kVerifySystemApproximate =
    "把 {} 代入{}：这组解只有近似值，不能代入精确验算";
inline constexpr std::string_view kVerifyApproximate =
    "验算：{} 只有近似值，不能代入精确验算；它由区间算术求得，所给的各位数字都是准确的";

// The conclusions.
inline constexpr std::string_view kTherefore = "∴ {}";
inline constexpr std::string_view kAllReals = "方程的解是全体实数";
inline constexpr std::string_view kNoSolution = "方程无解";
inline constexpr std::string_view kFractionalNoSolution = "原分式方程无解";
inline constexpr std::string_view kFractionalAllReals = "原方程的解是使 {} ≠ 0 的全体实数";
inline constexpr std::string_view kRootsSeparator = "，";

// The polynomial methods: the method each page names, and the lines of their steps.
inline constexpr std::string_view kMethodSquareRoot = "直接开平方法";
inline constexpr std::string_view kMethodFactoring = "因式分解法";
inline constexpr std::string_view kMethodFormula = "公式法";
inline constexpr std::string_view kMethodSubstitution = "换元法";
inline constexpr std::string_view kMethodCubeRoot = "直接开立方法";
inline constexpr std::string_view kMethodCardano = "卡尔丹公式法";
inline constexpr std::string_view kMethodTrigonometric = "三角函数法";
inline constexpr std::string_view kMethodNumeric = "区间算术求根";
inline constexpr std::string_view kOr = " 或 ";
inline constexpr std::string_view kDivideBoth = "两边同除以 {}，得 {}";
inline constexpr std::string_view kSquareRoot = "直接开平方，得 {}";
inline constexpr std::string_view kNegativeSquare =
    "{} < 0，方程没有实数根；在复数范围内开平方，得 {}";
inline constexpr std::string_view kCommonFactor = "提公因式，得 {}";
inline constexpr std::string_view kCrossMultiply = "十字相乘，得 {}";
inline constexpr std::string_view kDifferenceOfSquares = "用平方差公式，得 {}";
inline constexpr std::string_view kPerfectSquare = "用完全平方公式，得 {}";
inline constexpr std::string_view kCoefficients = "a = {}，b = {}，c = {}";
inline constexpr std::string_view kTwoRealRoots = "Δ > 0，方程有两个不相等的实数根";
inline constexpr std::string_view kNoRealRoots =
    "Δ < 0，方程没有实数根；在复数范围内有两个共轭虚数根";
inline constexpr std::string_view kQuadraticFormula = "{} = (−b ± √Δ)/(2a)";
inline constexpr std::string_view kOtherWay = "另解（配方法）：移项，得 {}";
inline constexpr std::string_view kCompleteTheSquare = "配方，得 {}，即 {}";
inline constexpr std::string_view kSolveFactor = "解 {} = 0：";
inline constexpr std::string_view kCandidates = "有理根只可能是 {}";
inline constexpr std::string_view kTryRoot = "试根：当 {} = {} 时，左边 = 0，所以 {} 是因式";
inline constexpr std::string_view kDivideOut = "用 {} 除 {}，得商 {}";
inline constexpr std::string_view kFactored = "原方程化为 {}";
inline constexpr std::string_view kFactoredOverQ = "在有理数范围内分解因式，得 {}";
inline constexpr std::string_view kSubstitute = "设 {} = {}，方程化为 {}";
inline constexpr std::string_view kCubeRoot = "直接开立方，得 {}";
inline constexpr std::string_view kCubeRootPair = "在复数范围内，另两个根是 {}";
inline constexpr std::string_view kCardanoCoefficients = "p = {}，q = {}";
inline constexpr std::string_view kCardanoOneReal = "Δ > 0，方程有一个实数根和两个共轭虚数根";
inline constexpr std::string_view kCardanoThreeReal = "Δ < 0，方程有三个不相等的实数根";
inline constexpr std::string_view kCardanoPair = "另两个根是一对共轭虚数根：{}";
inline constexpr std::string_view kTrigonometric =
    "三角函数法：{} = 2√(−p/3)·cos(θ/3 − 2kπ/3)（k = 0，1，2），其中 cos θ = (−q/2)/√(−(p/3)³)";
inline constexpr std::string_view kNumericRoots =
    "{} = 0 没有有理根；用区间算术求得它的 {} 个根，所写的各位数字都是准确的";

// The text with each "{}" replaced by the next of `parts`.
template <class Parts>
std::string FillFrom(std::string_view pattern, const Parts& parts) {
  std::string text;
  auto part = parts.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern.substr(i, 2) == "{}" && part != parts.end()) {
      text += *part++;
      ++i;
    } else {
      text += pattern[i];
    }
  }
  return text;
}
inline std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> parts) {
  return FillFrom(pattern, parts);
}
inline std::string FillList(std::string_view pattern, const std::vector<std::string>& parts) {
  return FillFrom(pattern, parts);
}

// ---- 二元二次方程组: one linear and one quadratic equation, solved by 代入消元法 ----
inline constexpr std::string_view kSolvePair = "解方程组：{}";
// An equation of the problem with its number: "x + y = 5 ①"; the equations joined by "，".
inline constexpr std::string_view kNumberedEquation = "{} {}";
inline constexpr std::string_view kPairSeparator = "，";
inline constexpr std::string_view kBySubstitution = "解：（代入消元法）";
// "由①得 y = 5 − x ③".
inline constexpr std::string_view kSolvedFor = "由{}得 {} = {} {}";
// "把③代入②，得 x(5 − x) = 6".
inline constexpr std::string_view kSubstituteInto = "把{}代入{}，得 {}";
// The quadratic equation in one unknown already: "②中只含未知数 x，即 x² − 4 = 0".
inline constexpr std::string_view kOnlyOneUnknown = "{}中只含未知数 {}，即 {}";
inline constexpr std::string_view kTidied = "整理，得 {}";
// "把 x₁ = 2 代入③，得 y₁ = 3".
inline constexpr std::string_view kPutBack = "把 {} 代入{}，得 {}";
inline constexpr std::string_view kPairVerifyHeading = "验算：";
// One solution's values joined: "x₁ = 2，y₁ = 3"; two solutions each in braces, joined:
// "{x₁ = 2，y₁ = 3}，{x₂ = 3，y₂ = 2}".
inline constexpr std::string_view kValueSeparator = "，";
inline constexpr std::string_view kSolutionGroup = "{{}}";
inline constexpr std::string_view kGroupSeparator = "，";
inline constexpr std::string_view kPairSolutions = "原方程组的解是 {}";
// The linear equation solved for one unknown, the other free: "y = x − 1（x 为任意实数）".
inline constexpr std::string_view kPairInfinitelyMany =
    "方程组有无数组解：{} = {}（{} 为任意实数）";
inline constexpr std::string_view kPairNoRealSolution = "原方程组没有实数解";
inline constexpr std::string_view kPairNoSolution = "原方程组无解";
// The clause of the polynomial steps' line that finds a quadratic without real roots; what follows
// it (the complex roots) solves no system or inequality at school.
inline constexpr std::string_view kNoRealRootsClause = "方程没有实数根";
static_assert(kNoRealRoots.find(kNoRealRootsClause) != std::string_view::npos &&
              kNegativeSquare.find(kNoRealRootsClause) != std::string_view::npos);
// 不等式 and 不等式组: the lines of their steps, the 解集 and how it is written.
inline constexpr std::string_view kSolveInequality = "解不等式：{}";
inline constexpr std::string_view kTheInequality = "原不等式";
inline constexpr std::string_view kNamedPart = "不等式{}";
inline constexpr std::string_view kSolveInequalitySystem = "解不等式组：{}";
inline constexpr std::string_view kChainAsSystem = "原不等式即不等式组 {}";
inline constexpr std::string_view kChainsAsSystem = "即不等式组 {}";
inline constexpr std::string_view kClearDenominatorsInequality =
    "去分母（两边都乘以最小公倍数 {}，不含分母的项也要乘；乘以正数，不等号的方向不变），得 {}";
inline constexpr std::string_view kUnitCoefficientPositive =
    "系数化为1（不等式两边都除以同一个正数，不等号的方向不变），得 {}";
inline constexpr std::string_view kUnitCoefficientNegative =
    "系数化为1（不等式两边都除以同一个负数，不等号的方向改变），得 {}";
inline constexpr std::string_view kAlwaysHolds = "不论 {} 取什么值，{} 都成立";
inline constexpr std::string_view kNeverHolds = "不论 {} 取什么值，{} 都不成立";
inline constexpr std::string_view kConstantHolds = "{} 成立";
inline constexpr std::string_view kConstantFails = "{} 不成立";
inline constexpr std::string_view kInequalityGeneralForm = "{}可化为 {}";
inline constexpr std::string_view kCommonDenominatorInequality = "移项、通分，得 {}";
inline constexpr std::string_view kTimesMinusOne = "两边都乘以 −1，不等号的方向改变，得 {}";
inline constexpr std::string_view kRelatedEquation = "解对应的方程 {}：";
inline constexpr std::string_view kFactorRoot = "由 {}，得 {}";
inline constexpr std::string_view kParabolaTwoPoints =
    "二次函数 y = {} 的图象开口向上，与 {} 轴交于 ({}, 0) 和 ({}, 0) 两点";
inline constexpr std::string_view kParabolaOnePoint =
    "二次函数 y = {} 的图象开口向上，与 {} 轴只有一个公共点 ({}, 0)";
inline constexpr std::string_view kParabolaNoPoint =
    "二次函数 y = {} 的图象开口向上，与 {} 轴没有公共点";
inline constexpr std::string_view kSignChartRoots =
    "用穿根法：把 {} "
    "标在数轴上，从最右边的上方起依次穿过各点画曲线（奇次重根穿过，偶次重根不穿过）";
inline constexpr std::string_view kSignChartSigns = "在 {} 上，{} 的符号依次为 {}";
inline constexpr std::string_view kAlwaysPositive = "{} = 0 没有实数根，{} 对任何实数 {} 都是正数";
inline constexpr std::string_view kMultipleRoot = "{}（{}重根）";
inline constexpr std::string_view kEquivalentStrict = "{}等价于 {}";
inline constexpr std::string_view kEquivalent = "{}等价于 {} 且 {} ≠ 0";
inline constexpr std::string_view kDenominatorNonzero = "分母不能为 0，所以 {}";
inline constexpr std::string_view kPartHeading = "不等式{}：{}";
inline constexpr std::string_view kPartSolved = "解不等式{}，得 {}";
inline constexpr std::string_view kPartNoSolution = "解不等式{}，知它无解";
inline constexpr std::string_view kPartAllReals = "解不等式{}，知它的解集是全体实数";
inline constexpr std::string_view kNumberLine =
    "把不等式{}的解集在数轴上表示出来，它们的公共部分是 {}";
inline constexpr std::string_view kNumberLineNone =
    "把不等式{}的解集在数轴上表示出来，它们没有公共部分";
inline constexpr std::string_view kRuleBothGreater = "（同大取大）";
inline constexpr std::string_view kRuleBothLess = "（同小取小）";
inline constexpr std::string_view kRuleBetween = "（大小小大中间找）";
inline constexpr std::string_view kRuleNone = "（大大小小找不到）";
inline constexpr std::string_view kCheckInside = "检验：取 {} = {}，左边 = {}，右边 = {}，{} 成立";
inline constexpr std::string_view kInequalitySolution = "原不等式的解集是 {}";
inline constexpr std::string_view kInequalityNoSolution = "原不等式无解";
inline constexpr std::string_view kInequalityAllReals = "原不等式的解集是全体实数";
inline constexpr std::string_view kSystemSolution = "不等式组的解集是 {}";
inline constexpr std::string_view kSystemNoSolution = "原不等式组无解";
inline constexpr std::string_view kSystemAllReals = "不等式组的解集是全体实数";
inline constexpr std::string_view kAllRealsSet = "全体实数";
inline constexpr std::string_view kNotations = "用集合表示：{}，用区间表示：{}";
inline constexpr std::string_view kEmptyNotation = "用集合表示：∅";
inline constexpr std::string_view kSetBuilder = "{{} | {}}";
inline constexpr std::string_view kRealsSymbol = "ℝ";
inline constexpr std::string_view kMinusInfinity = "−∞";
inline constexpr std::string_view kPlusInfinity = "+∞";
inline constexpr std::string_view kUnion = " ∪ ";
inline constexpr std::string_view kNotEqualTo = "{} ≠ {}";
inline constexpr std::string_view kPositiveSign = "+";
inline constexpr std::string_view kNegativeSign = "−";
inline constexpr std::string_view kAnd = " 且 ";
inline constexpr std::string_view kListed = "、";
inline constexpr std::string_view kPartsSeparator = "，";
// 二重根, 三重根 …: the multiplicities written in words, the rest in digits.
inline constexpr std::string_view kMultiplicities[] = {"二", "三", "四", "五", "六",
                                                       "七", "八", "九", "十"};

// ---- 方程组: the linear systems' pages (typed_system.cpp) ----
// The methods named after 解： where both are used; 代入消元法 alone as the pair's page names it,
// 加减消元法 alone in the words of the system panel's steps. The problem, the separators, "由①得
// y = 3 − x ③", "把③代入②，得 …", "把 x = 2 代入③，得 …" and 无解 in the words of the pair's
// page above.
inline constexpr std::string_view kByBothMethods = "（代入消元法、加减消元法）";
// "由③得 x = 2": an unknown found from a row, without a number of its own.
inline constexpr std::string_view kFoundFrom = "由{}得 {}";
// An equation as typed, then the first step that brings it to a₁x + a₂y + … = c.
inline constexpr std::string_view kFromTyped = "由 {}，{}";
inline constexpr std::string_view kNoUnknownHolds = "{} 中没有未知数，它总成立，不影响方程组的解";
inline constexpr std::string_view kNoUnknownFails = "{} 中没有未知数，它不成立，所以方程组无解";
// After an equation that the steps leave as 0 = 0 or 0 = c.
inline constexpr std::string_view kRowHolds = "，这个方程对未知数的任何值都成立";
inline constexpr std::string_view kRowContradiction = "，矛盾";
// An unknown that only one equation holds: found from it once the others are known.
inline constexpr std::string_view kSetAside = "只有{}含 {}，先解其余的方程，最后由{}求 {}";
// More equations than unknowns: enough of them solved, the others checked.
inline constexpr std::string_view kSolveFirst = "先解{}，再把所得的解代入其余的方程";
inline constexpr std::string_view kFormedSystem = "{}组成的方程组";
inline constexpr std::string_view kOtherHolds = "把 {} 代入{}，左边 = 右边";
inline constexpr std::string_view kOtherFails = "把 {} 代入{}，左边 ≠ 右边，所以方程组无解";
// The unknowns no equation fixes.
inline constexpr std::string_view kTakeAny = "{} 可以取任意实数";
inline constexpr std::string_view kAnyReal = "{} 为任意实数";
inline constexpr std::string_view kLettersSeparator = "、";
inline constexpr std::string_view kSystemInfinitelyMany = "原方程组有无数组解：{}";
inline constexpr std::string_view kNoUnknownSystem = "方程组里没有未知数";

}  // namespace tamrix::typed::words
