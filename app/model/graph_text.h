#pragma once
// Every text of the graphs: the names of the marked points, the sentences under a graph and what
// a screen reader says of it.

namespace tamrix::graph_text {

// The names of the marked points, as the driver reports them and as the labels show them.
inline constexpr char kVertex[] = "顶点";
inline constexpr char kYIntercept[] = "y轴交点";
inline constexpr char kMaximum[] = "极大值点";
inline constexpr char kMinimum[] = "极小值点";
inline constexpr char kIntersection[] = "交点";

// The axes' names.
inline constexpr char kXAxis[] = "X";
inline constexpr char kYAxis[] = "y";
// A system's second unknown, in the equations that label its lines.
inline constexpr char kSystemY[] = "Y";

// The sentences under a graph.
inline constexpr char kNoRealRoot[] = "抛物线与X轴没有交点，方程没有实数根。";
inline constexpr char kLinearHorizontal[] = "一次项系数为0：直线与X轴平行，没有交点，方程无解。";
inline constexpr char kLinearIsXAxis[] = "一次项系数为0：直线就是X轴，任何数都满足方程。";
inline constexpr char kParallel[] = "两直线平行，没有交点，方程组无解。";
inline constexpr char kCoincident[] = "两直线重合，方程组有无数组解。";
inline constexpr char kRowNotALine[] = "个方程中X、Y的系数都是0，它不表示直线。";
inline constexpr char kRow[] = "第";
inline constexpr char kThirdRowTakesNoPart[] = "第三个方程不参与求解，这里不画它。";
inline constexpr char kThreeUnknowns[] =
    "三元一次方程的图像是空间中的平面，画不到平面直角坐标系里，这里不作图。";
inline constexpr char kOutOfRange[] = "数值超出范围，不能作图。";

// The graphs' accessible names.
inline constexpr char kLinearName[] = "一元一次方程的函数图像";
inline constexpr char kQuadraticName[] = "一元二次方程的函数图像";
inline constexpr char kCubicName[] = "不完全三次方程的函数图像";
inline constexpr char kSystemName[] = "二元一次方程组的函数图像";
// A system in three unknowns, which has no graph in the plane.
inline constexpr char kThreeUnknownsName[] = "三元一次方程组的图像";

// The pieces of the descriptions: "抛物线开口向上，顶点 (3/2, −1/4)，与X轴交于 (1, 0) 和 (2, 0)，
// 与y轴交于 (0, 2)", which a screen reader is given in words, as the steps' lines are said:
// "顶点 （2 分之 3, 负 4 分之 1）".
inline constexpr char kLine[] = "直线";
inline constexpr char kParabolaUp[] = "抛物线开口向上";
inline constexpr char kParabolaDown[] = "抛物线开口向下";
inline constexpr char kCubicCurve[] = "三次函数的图像";
inline constexpr char kTwoLines[] = "两条直线";
inline constexpr char kMeetsXAxisAt[] = "与X轴交于 ";
inline constexpr char kTouchesXAxisAt[] = "与X轴相切于 ";
inline constexpr char kMissesXAxis[] = "与X轴没有交点";
inline constexpr char kMeetsYAxisAt[] = "与y轴交于 ";
inline constexpr char kCrossAt[] = "交于 ";
inline constexpr char kComma[] = "，";
inline constexpr char kListComma[] = "、";
inline constexpr char kAnd[] = " 和 ";
inline constexpr char kBlank[] = " ";

}  // namespace tamrix::graph_text
