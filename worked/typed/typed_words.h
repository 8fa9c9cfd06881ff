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
inline constexpr std::string_view kTooManyParts = "一次最多输入 20 个方程或不等式";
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
inline constexpr std::string_view kTooManyUnknowns = "含有 {} 个未知数（{}），最多支持 4 个";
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

}  // namespace tamrix::typed::words
