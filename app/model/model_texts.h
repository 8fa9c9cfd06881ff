#pragma once
// The model's texts that the window shows and a screen reader says: what each panel solves, which
// its heading and its controls' spoken names take from the panel table, and the titles of the
// pages of 解题过程. The graphs' texts are in app/model/graph_text.h.

#include <string_view>

namespace tamrix::model_text {

// What each panel solves.
inline constexpr std::string_view kLinear = "一元一次方程";
inline constexpr std::string_view kQuadratic = "一元二次方程";
inline constexpr std::string_view kCubic = "不完全三次方程";
inline constexpr std::string_view kLinearSystem = "二/三元一次方程组";

// The title of the linear system's page of 解题过程; the other pages take their panel's name.
inline constexpr std::string_view kLinearSystemPage = "一次方程组";

}  // namespace tamrix::model_text
