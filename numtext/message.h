#pragma once
// Message boxes: their kinds and every text that the program shows in one.

#include <cstddef>
#include <string_view>

#include "numtext/enum_names.h"

namespace tamrix {

// The kind decides the box's icon.
enum class MessageKind {
  Plain,    // no icon
  Warning,  // exclamation mark
  Error,    // stop sign
};

inline constexpr EnumNames<MessageKind, 3> kMessageKindNames = {{
    {MessageKind::Plain, "Plain"},
    {MessageKind::Warning, "Warning"},
    {MessageKind::Error, "Error"},
}};
constexpr std::string_view MessageKindName(MessageKind kind) {
  return NameIn(kMessageKindNames, kind);
}

// What a screen reader says of a box's kind, before its text.
inline constexpr EnumNames<MessageKind, 3> kMessageKindWords = {{
    {MessageKind::Plain, "提示"},
    {MessageKind::Warning, "警告"},
    {MessageKind::Error, "错误"},
}};

// The title of every message box and of the About window.
inline constexpr std::string_view kAppTitle = "Tamrix 2.0";

namespace msg {

// Shared by every handler.
inline constexpr std::string_view kOutOfRange = "数值超出范围，请检查输入！";
inline constexpr std::string_view kCheckCorrect = "计算正确";
inline constexpr std::string_view kCheckDoubtful = "计算可能有误，请刷新后再试。";
inline constexpr std::string_view kCoefficientTooLong =
    "输入过长：一个系数最多 100000 个字符，这次输入未被接受。";

// A coefficient field's description when its reading stops before the end of its text: the
// characters not read between the two parts (the value read stays the field's value).
inline constexpr std::string_view kUnreadBefore = "“";
inline constexpr std::string_view kUnreadAfter =
    "”未读入，本系数只取它前面的数；分数、括号等可在“查看 → 输入方程”中输入";
// The most characters of the part not read that the description quotes, before "…".
inline constexpr std::size_t kUnreadQuoted = 20;

// Linear equation.
inline constexpr std::string_view kLinearZeroCoefficient = "一次项系数不能为0！";

// Quadratic equation.
inline constexpr std::string_view kQuadraticZeroCoefficient = "一元二次方程二次项系数不能为0！";
inline constexpr std::string_view kQuadraticComplexRoots = "请注意：方程有两个共轭虚数根。";
inline constexpr std::string_view kQuadraticNoRealRoots = "方程无实数解！";

// Linear systems: refusals of the solver and of the check, and the check's verdicts.
inline constexpr std::string_view kSystemXOrYMissing =
    "请保证X、Y为有效元，其系数三个方程不能同时为零";
inline constexpr std::string_view kSystemParallelLines = "两直线平行，方程组无解！";
inline constexpr std::string_view kSystemInfinitelySolvable = "方程组有无数解！";
inline constexpr std::string_view kSystemFirstXCoefficientZero =
    "不完全三元方程组，请重新调整顺序，使第一个方程的 X 项系数不为零。";
inline constexpr std::string_view kSystemReducedSingular =
    "方程组可能无解或不定方程有无数解，请重新调整顺序，或将数据输入完整后再试！";
inline constexpr std::string_view kSystemCheckReducedSingular =
    "方程组可能无解，或重新调整顺序后再试！";
inline constexpr std::string_view kSystemCheckCorrect = "方程组解正确！";
inline constexpr std::string_view kSystemCheckDoubtful = "方程组解可能有误，请重新调整顺序后再试！";

}  // namespace msg

// What a screen reader is told beyond the texts of the windows.
namespace spoken {

// After Reset, which changes no text at the focus that a screen reader would read.
inline constexpr std::string_view kReset = "已重置";

// Before the tooltip and the spoken result of a panel whose results belong to other coefficients
// than its fields hold (edited, or refused, since its last solve).
inline constexpr std::string_view kStaleResult = "（系数已修改，请重新求解）";

// The name of a text box's context menu.
inline constexpr std::string_view kContextMenu = "上下文菜单";

}  // namespace spoken
}  // namespace tamrix
