#pragma once
// Every text of a typed equation's graph: its accessible name, the sentence under it and the pieces
// of what a screen reader says of it. The unknown's letter, as typed, names the horizontal axis:
// "函数图像与x轴交于 (1, 0) 和 (2, 0)，渐近线 x = −1，增根 x = 1（空心点，函数在此无定义）", which
// a screen reader is given in words, as the steps' lines are said: "渐近线 x 等于 负 1".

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

}  // namespace tamrix::typed_graph_text
