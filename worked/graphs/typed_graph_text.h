#pragma once
// Every text of a typed equation's graph, a typed system's and an inequality's: their accessible
// names, the sentences under them and the pieces of what a screen reader says of them. The
// unknown's letter, as typed, names the horizontal axis: "函数图像与x轴交于 (1, 0) 和 (2,
// 0)，渐近线 x = −1，增根 x = 1（空心点，函数在此无定义）", which a screen reader is given in
// words, as the steps' lines are said: "渐近线 x 等于 负 1".

namespace tamrix::typed_graph_text {

inline constexpr char kName[] = "输入方程的函数图像";

// The name shown before a 增根's value: "增根 x = 1".
inline constexpr char kExtraneous[] = "增根";

// The sentences under a graph: "函数图像与x轴没有交点，方程没有实数根。",
// "左边减右边恒等于0：函数图像就是x轴。".
inline constexpr char kNoRealRoot[] = "，方程没有实数根。";
inline constexpr char kIdentity[] = "左边减右边恒等于0：函数图像就是";
inline constexpr char kAxis[] = "轴";
inline constexpr char kStop[] = "。";
inline constexpr char kNothingToDraw[] = "方程没有可作图的函数。";

// The pieces of the descriptions.
inline constexpr char kCurve[] = "函数图像";
inline constexpr char kWith[] = "与";
inline constexpr char kMeetsAt[] = "交于 ";
inline constexpr char kTouchesAt[] = "相切于 ";
inline constexpr char kMissed[] = "没有交点";
inline constexpr char kAsymptotes[] = "渐近线 ";
inline constexpr char kHollowSaid[] = "（空心点，函数在此无定义）";
inline constexpr char kEquals[] = " = ";
inline constexpr char kAbout[] = " ≈ ";
inline constexpr char kBlank[] = " ";

// A typed system in two unknowns: each equation's line or conic named by its kind and written out,
// and where they cross: "直线 x + y = 5 和 双曲线 xy = 6 交于 (2, 3) 和 (3, 2)".
inline constexpr char kSystemName[] = "输入方程组的图像";
inline constexpr char kLine[] = "直线";
inline constexpr char kCircle[] = "圆";
inline constexpr char kEllipse[] = "椭圆";
inline constexpr char kHyperbola[] = "双曲线";
inline constexpr char kParabola[] = "抛物线";
inline constexpr char kOtherCurve[] = "曲线";
inline constexpr char kCrossAt[] = "交于 ";
inline constexpr char kNoCrossing[] = "没有交点";
inline constexpr char kNoCrossingNote[] = "图像没有交点，方程组没有实数解。";

// An inequality's 解集: on a number line, "数轴上表示解集：x < −1 或 x ≥ 2，−1 处为空心点，2 处为
// 实心点", and beside a typed inequality's curve, "解集 1 < x < 3 在x轴上加粗表示".
inline constexpr char kNumberLineName[] = "不等式解集的数轴表示";
inline constexpr char kInequalityName[] = "输入不等式的函数图像";
inline constexpr char kNumberLineSaid[] = "数轴上表示解集：";
inline constexpr char kSolutionSet[] = "解集 ";
inline constexpr char kOr[] = " 或 ";
inline constexpr char kAllReals[] = "全体实数";
inline constexpr char kNoSolution[] = "无解";
inline constexpr char kHollowAt[] = " 处为空心点";
inline constexpr char kFilledAt[] = " 处为实心点";
inline constexpr char kOnAxis[] = " 在";
inline constexpr char kThickened[] = "轴上加粗表示";
inline constexpr char kNoSolutionNote[] = "不等式无解，数轴上没有要表示的部分。";
inline constexpr char kAllRealsNote[] = "解集是全体实数，整条数轴都要表示。";
inline constexpr char kLess[] = " < ";
inline constexpr char kLessOrEqual[] = " ≤ ";
inline constexpr char kGreater[] = " > ";
inline constexpr char kGreaterOrEqual[] = " ≥ ";
// The driver's name of a bound on a number line.
inline constexpr char kBound[] = "端点";

}  // namespace tamrix::typed_graph_text
