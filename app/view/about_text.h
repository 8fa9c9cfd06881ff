#pragma once
// The texts of frmAbout, the About window, exactly as it shows them.

#include <string_view>

namespace tamrix::about {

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

// What a screen reader says for the two controls that take the focus.
inline constexpr std::string_view kText1AccessibleName = "关于窗口 简单说明";
inline constexpr std::string_view kCmdOKAccessibleName = "关于窗口 确定";

}  // namespace tamrix::about
