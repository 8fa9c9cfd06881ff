#pragma once
// Every text of the page 输入方程 of the window 解题过程 and of its menu item.

#include <string_view>

namespace tamrix::view::equation_text {

// The page's tab, its menu item in 查看 and the driver's name for it.
inline constexpr std::string_view kPageTitle = "输入方程";
inline constexpr std::string_view kMenuItem = "输入方程(&E)";
inline constexpr std::string_view kPageName = "equation";

// The field where the equation is typed, what it shows while empty, and its button.
inline constexpr std::string_view kFieldName = "输入方程：要解的方程";
inline constexpr std::string_view kPlaceholder =
    "例如 3(x − 2) = 2x + 1，按回车求解；↑↓ 翻看输入过的方程";
inline constexpr std::string_view kSolve = "求解";
inline constexpr std::string_view kSolveName = "求解输入的方程";

// What the page says before its first solve, and while a solve is being computed.
inline constexpr std::string_view kNothingYet = "在上面输入方程，按“求解”后，这里显示解题过程。";
inline constexpr std::string_view kComputing = "正在计算…";

// What a screen reader says for the steps and for the line of messages above them.
inline constexpr std::string_view kStepsName = "解题过程：输入方程";
inline constexpr std::string_view kMessageName = "输入方程的提示";

}  // namespace tamrix::view::equation_text
