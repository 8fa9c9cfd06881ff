#pragma once
// Every text of the view that a user sees or hears, but the design table's captions and spoken
// names (app/view/design_table.cpp) and the messages (numtext/message.h): the main window's title
// and menus, the status bar, the window 解题过程, what a screen reader is told beyond the windows'
// texts, the page 输入方程, and the About window.

#include <string_view>

namespace tamrix::view {
namespace text {

// The main window's title.
inline constexpr std::string_view kMainWindowTitle = "TamrixV2.0";

// The menu bar's menus and their items; & marks the access key.
inline constexpr std::string_view kMenuControl = "控制(&C)";
inline constexpr std::string_view kMenuReset = "重置(&N)";
inline constexpr std::string_view kMenuExit = "退出(&X)";
inline constexpr std::string_view kMenuView = "查看(&V)";
inline constexpr std::string_view kMenuSteps = "解题过程(&S)";
inline constexpr std::string_view kMenuHelp = "帮助(&H)";
// With the blank at its end.
inline constexpr std::string_view kMenuHelpContents = "内容(&H) ";

// The items that a result field's context menu has below the usual ones.
inline constexpr std::string_view kCopyExact = "复制精确解";
inline constexpr std::string_view kShowSteps = "解题过程";

// Undo in the text boxes' context menus: Qt's translation writes the variant form 撤消.
inline constexpr std::string_view kUndo = "撤销(&U)";

// The status bar's text panel, while no computation runs and while one does.
inline constexpr std::string_view kStatusReady = "状态";
inline constexpr std::string_view kStatusComputing = "正在计算…";

// The window 解题过程: its title, what an empty page says, the two buttons below the pages.
inline constexpr std::string_view kStepsTitle = "解题过程";
inline constexpr std::string_view kStepsNothingYet = "按下本题的求解按钮后，这里显示解题过程。";
inline constexpr std::string_view kGraphNothingYet = "按下本题的求解按钮后，这里显示函数图像。";
// What a page's steps and its graph say while they are being built.
inline constexpr std::string_view kStepsBuilding = "正在生成…";
inline constexpr std::string_view kCopySteps = "复制";
inline constexpr std::string_view kCopyStepsLatex = "复制为 LaTeX";

}  // namespace text

// The page 输入方程 of the window 解题过程 and its menu item in 查看; while it computes it says
// text::kStatusComputing.
namespace equation_text {

// The page's tab, its menu item and the page's name (its widgets' names, the driver's).
inline constexpr std::string_view kPageTitle = "输入方程";
inline constexpr std::string_view kMenuItem = "输入方程(&E)";
inline constexpr std::string_view kPageName = "equation";

// The field where the equation is typed, what it shows while empty, and its button.
inline constexpr std::string_view kFieldName = "输入方程：要解的方程";
inline constexpr std::string_view kPlaceholder =
    "例如 3(x − 2) = 2x + 1，按回车求解，Shift+回车换行；↑↓ 翻看输入过的方程";
inline constexpr std::string_view kSolve = "求解";
inline constexpr std::string_view kSolveName = "求解输入的方程";

// What the page says before its first solve.
inline constexpr std::string_view kNothingYet = "在上面输入方程，按“求解”后，这里显示解题过程。";

// What a screen reader says for the line of messages above the steps (the steps are a page's,
// spoken::kStepsPagePrefix and the page's title).
inline constexpr std::string_view kMessageName = "输入方程的提示";

}  // namespace equation_text

// What a screen reader is told beyond the texts of the windows.
namespace spoken {

// After Reset, which changes no text at the focus that a screen reader would read.
inline constexpr std::string_view kReset = "已重置";

// Before the tooltip and the spoken result of a panel whose results belong to other coefficients
// than its fields hold (edited, or refused, since its last solve).
inline constexpr std::string_view kStaleResult = "（系数已修改，请重新求解）";

// A solve's results as its button says them: "X1 = 2，X2 = 3".
inline constexpr std::string_view kResultIs = " = ";
inline constexpr std::string_view kResultSeparator = "，";

// The names of the parts of windows that Qt leaves unnamed.
inline constexpr std::string_view kContextMenu = "上下文菜单";
inline constexpr std::string_view kMenuBar = "菜单栏";
inline constexpr std::string_view kStatusBar = "状态栏";
inline constexpr std::string_view kSizeGrip = "调整窗口大小";
inline constexpr std::string_view kVerticalScrollBar = "垂直滚动条";
inline constexpr std::string_view kHorizontalScrollBar = "水平滚动条";
// A page of 解题过程: this, then the page's title; and the stack that holds the pages.
inline constexpr std::string_view kStepsPagePrefix = "解题过程：";
inline constexpr std::string_view kStepsPages = "解题过程的各页";
// Between a page's name and its first line, said as the page is turned from the keyboard.
inline constexpr std::string_view kPageFirstLine = "，";
// What 复制 and 复制为 LaTeX did.
inline constexpr std::string_view kCopiedSteps = "已复制解题过程";
inline constexpr std::string_view kCopiedLatex = "已复制 LaTeX";
// A graph's new view from the keyboard or the mouse: what was done, then the span of an axis, or
// of both: "放大，x 从 −2 到 6，y 从 −1 到 3".
inline constexpr std::string_view kGraphZoomedIn = "放大";
inline constexpr std::string_view kGraphZoomedOut = "缩小";
inline constexpr std::string_view kGraphPanned = "移动";
inline constexpr std::string_view kGraphRestored = "复原";
inline constexpr std::string_view kGraphXFrom = "，x 从 ";
inline constexpr std::string_view kGraphYFrom = "，y 从 ";
inline constexpr std::string_view kGraphTo = " 到 ";

}  // namespace spoken

// The texts of frmAbout, the About window, exactly as it shows them.
namespace about {

inline constexpr std::string_view kLabel8 = "简单说明：";

// The description in Text1: sixteen lines, each ended by CR LF, the last one included. The blanks
// at the start and end of lines belong to the text, and so does the mix of ASCII and full-width
// brackets in lines 9 to 11.
inline constexpr std::string_view kDescription =
    "     该程序可用于解决较简单的同元高次方\r\n"
    "程和多元一次方程组，包括（一元一次方程、\r\n"
    "一元二次方程、二元一次方程组、三元一次方\r\n"
    "程组、不完全三次方程等），提供验算功能，\r\n"
    "保证精度。可作为初、高中数学的重要工具之\r\n"
    "一，欢迎下载。\r\n"
    "\r\n"
    "    该程序支持科学记数法。Eg.3×10^6（3\r\n"
    "乘10的六次方）记作\"3E+6\"输入(电脑的输出\r\n"
    "）；3×10^-6（3乘10的负六次方）记作\r\n"
    "\"3E-6\"输入(或电脑的输出）。 \r\n"
    "\r\n"
    "    该程序为2.0版，增设了一元二次方程的\r\n"
    "虚数解，同时调整了数据的显示模式，使输出\r\n"
    "更可观。 \r\n"
    " \r\n";

// Five blanks in the middle.
inline constexpr std::string_view kLabel2 = "欢迎指点     共同提高";

inline constexpr std::string_view kCmdOK = "确定";

// lblVersion: this, then the major, minor and revision numbers separated by full stops.
inline constexpr std::string_view kVersionPrefix = "版本 ";

inline constexpr std::string_view kLabel6 = "原创日期:2004年1月21日";

// Between the version and the date where cmdOK says them to a screen reader.
inline constexpr std::string_view kVersionDateSeparator = "，";

// What a screen reader says for the two controls that take the focus.
inline constexpr std::string_view kText1AccessibleName = "关于窗口 简单说明";
inline constexpr std::string_view kCmdOKAccessibleName = "关于窗口 确定";

}  // namespace about
}  // namespace tamrix::view
