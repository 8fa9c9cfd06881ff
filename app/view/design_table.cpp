#include "app/view/design_table.h"

#include <algorithm>
#include <cstdlib>

namespace tamrix::view {
namespace {

constexpr DesignFont kSong9Bold{9, true};
constexpr DesignFont kSong10_5{10.5, false};
constexpr DesignFont kSong10_5Bold{10.5, true};
constexpr DesignFont kSong12Bold{12, true};
constexpr DesignFont kSong14_25Bold{14.25, true};

constexpr DesignColour kNone = kDefaultColour;
constexpr DesignColour kLightGrey = 0x00E0E0E0;
constexpr DesignColour kSilver = 0x00C0C0C0;
constexpr DesignColour kNavy = 0x00800000;
constexpr DesignColour kMaroon = 0x00000080;
constexpr DesignColour kDarkRed = 0x00000040;
constexpr DesignColour kDarkGreen = 0x00004000;
constexpr DesignColour kBlack = 0x00000000;

constexpr ControlDesign CoefficientField(std::string_view name, std::string_view spoken, int x,
                                         int y, DesignColour back = kLightGrey) {
  return {name, ControlKind::CoefficientField, "", x, y, 735, 270, kSong9Bold, kNone, back, spoken};
}

constexpr ControlDesign ResultField(std::string_view name, std::string_view spoken, int x, int y,
                                    int width, DesignFont font) {
  return {name,   ControlKind::ResultField, "0",   x, y, width, 270, font,
          kBlack, kSystemInactiveBorder,    spoken};
}

constexpr ControlDesign Label(std::string_view name, std::string_view text, int x, int y, int width,
                              int height, DesignFont font, DesignColour fore = kNone) {
  return {name, ControlKind::Label, text, x, y, width, height, font, fore, kNone, ""};
}

constexpr ControlDesign Command(std::string_view name, std::string_view text,
                                std::string_view spoken, int x, int y, int width, int height,
                                DesignFont font) {
  return {name, ControlKind::Button, text, x, y, width, height, font, kNone, kNone, spoken};
}

// The rows and columns of the linear system's grid.
constexpr int kRow1 = 4080, kRow2 = 4440, kRow3 = 4800;
constexpr int kColA = 720, kColX = 1560, kColB = 1920, kColY = 2760, kColC = 3120, kColZ = 3960,
              kColPlus = 4080, kColD = 4320, kColEquals = 5040;

constexpr ControlDesign kControlTable[] = {
    // The linear equation aX + b = 0.
    Label("Label1(0)", "解一元一次方程：", 240, 120, 1815, 255, kSong10_5, kNavy),
    CoefficientField("Text1", "一元一次方程 一次项系数 a", 2160, 120),
    Label("Label2(0)", "X+", 2880, 120, 495, 255, kSong12Bold),
    CoefficientField("Text2", "一元一次方程 常数项 b", 3240, 120),
    Label("Label3(0)", "=0", 3960, 120, 615, 255, kSong12Bold),
    Command("Command1", "X=", "解一元一次方程 X=", 240, 480, 615, 255, kSong12Bold),
    ResultField("Text3", "一元一次方程 结果 X", 840, 480, 4215, kSong10_5Bold),
    Command("Command6", "验算", "验算一元一次方程", 5040, 480, 615, 255, kWindowFont),

    // The quadratic equation aX² + bX + c = 0.
    Label("Label1(1)", "解一元二次方程：", 240, 1200, 1695, 255, kSong10_5, kDarkRed),
    CoefficientField("Text4", "一元二次方程 二次项系数 a", 2160, 1200),
    Label("Label2(1)", "X", 2880, 1200, 255, 375, kSong14_25Bold),
    Label("Label4(0)", "2", 3000, 1080, 135, 255, kWindowFont),
    Label("Label2(2)", "+", 3120, 1200, 255, 375, kSong14_25Bold),
    CoefficientField("Text5", "一元二次方程 一次项系数 b", 3360, 1200),
    Label("Label2(3)", "X+", 4080, 1200, 375, 375, kSong14_25Bold),
    CoefficientField("Text6", "一元二次方程 常数项 c", 4440, 1200),
    Label("Label2(4)", "=0", 5160, 1200, 495, 375, kSong14_25Bold, kBlack),
    Command("Command2", "X1= X2=", "解一元二次方程 X1= X2=", 240, 1560, 615, 615, kSong12Bold),
    ResultField("Text7", "一元二次方程 结果 X1", 840, 1560, 4215, kSong10_5Bold),
    ResultField("Text8", "一元二次方程 结果 X2", 840, 1920, 4215, kSong10_5Bold),
    Command("Command7", "验算", "验算一元二次方程", 5040, 1560, 615, 615, kWindowFont),

    // The incomplete cubic X³ + pX + q = 0.
    Label("Label1(2)", "解不完全三次方程：", 240, 2640, 1935, 255, kSong10_5, kDarkGreen),
    Label("Label2(5)", "X", 2160, 2640, 255, 375, kSong14_25Bold),
    Label("Label4(1)", "3", 2280, 2520, 135, 255, kWindowFont),
    Label("Label2(6)", "+", 2400, 2640, 255, 375, kSong14_25Bold),
    CoefficientField("Text10", "不完全三次方程 一次项系数 p", 2640, 2640),
    Label("Label2(7)", "X+", 3360, 2640, 375, 375, kSong14_25Bold),
    CoefficientField("Text11", "不完全三次方程 常数项 q", 3720, 2640),
    Label("Label2(8)", "=0", 4440, 2640, 495, 375, kSong14_25Bold),
    Command("Command3", "X=", "解不完全三次方程 X=", 240, 3000, 615, 255, kSong12Bold),
    ResultField("Text12", "不完全三次方程 结果 X", 840, 3000, 4215, kSong10_5Bold),
    Command("Command8", "验算", "验算不完全三次方程", 5040, 3000, 615, 255, kWindowFont),

    // The linear system: three equations aX + bY + cZ + d = 0 in a grid. The Z column and the
    // third equation, which a system in X and Y alone does not need, are darker and navy, and their
    // names say 可选.
    Label("Label1(3)", "解二/三元一次方程组：", 240, 3720, 2655, 255, kSong10_5, kMaroon),
    CoefficientField("Text13", "二/三元一次方程组 第1个方程 X 的系数", kColA, kRow1),
    Label("Label2(9)", "X+", kColX, kRow1, 495, 255, kSong12Bold),
    CoefficientField("Text14", "二/三元一次方程组 第1个方程 Y 的系数", kColB, kRow1),
    Label("Label2(10)", "Y+", kColY, kRow1, 495, 255, kSong12Bold),
    CoefficientField("Text15", "二/三元一次方程组 第1个方程 Z 的系数 可选", kColC, kRow1, kSilver),
    Label("Label3(1)", "Z", kColZ, kRow1, 375, 255, kSong12Bold, kNavy),
    Label("Label2(23)", "+", kColPlus, kRow1, 135, 255, kSong12Bold),
    CoefficientField("Text9", "二/三元一次方程组 第1个方程 常数项", kColD, kRow1),
    Label("Label2(18)", "=0", kColEquals, kRow1, 495, 255, kSong12Bold),

    CoefficientField("Text16", "二/三元一次方程组 第2个方程 X 的系数", kColA, kRow2),
    Label("Label2(13)", "X+", kColX, kRow2, 495, 255, kSong12Bold),
    CoefficientField("Text17", "二/三元一次方程组 第2个方程 Y 的系数", kColB, kRow2),
    Label("Label2(15)", "Y+", kColY, kRow2, 495, 255, kSong12Bold),
    CoefficientField("Text18", "二/三元一次方程组 第2个方程 Z 的系数 可选", kColC, kRow2, kSilver),
    Label("Label3(3)", "Z", kColZ, kRow2, 255, 255, kSong12Bold, kNavy),
    Label("Label2(21)", "+", kColPlus, kRow2, 135, 255, kSong12Bold),
    CoefficientField("Text25", "二/三元一次方程组 第2个方程 常数项", kColD, kRow2),
    Label("Label2(20)", "=0", kColEquals, kRow2, 495, 255, kSong12Bold),

    CoefficientField("Text19", "二/三元一次方程组 第3个方程 X 的系数 可选", kColA, kRow3, kSilver),
    Label("Label2(12)", "X+", kColX, kRow3, 495, 255, kSong12Bold, kNavy),
    CoefficientField("Text20", "二/三元一次方程组 第3个方程 Y 的系数 可选", kColB, kRow3, kSilver),
    Label("Label2(14)", "Y+", kColY, kRow3, 495, 255, kSong12Bold, kNavy),
    CoefficientField("Text21", "二/三元一次方程组 第3个方程 Z 的系数 可选", kColC, kRow3, kSilver),
    Label("Label3(2)", "Z", kColZ, kRow3, 255, 255, kSong12Bold, kNavy),
    Label("Label2(22)", "+", kColPlus, kRow3, 135, 255, kSong12Bold, kNavy),
    CoefficientField("Text26", "二/三元一次方程组 第3个方程 常数项 可选", kColD, kRow3, kSilver),
    Label("Label2(19)", "=0", kColEquals, kRow3, 495, 255, kSong12Bold, kNavy),

    Label("Label2(11)", "X=", 720, 5280, 495, 255, kSong12Bold),
    Label("Label2(16)", "Y=", 720, 5640, 375, 375, kSong12Bold),
    Label("Label2(17)", "Z=", 720, 6000, 495, 255, kSong12Bold, kNavy),
    ResultField("Text22", "二/三元一次方程组 结果 X", 1080, 5280, 2895, kSong9Bold),
    ResultField("Text23", "二/三元一次方程组 结果 Y", 1080, 5640, 2895, kSong9Bold),
    ResultField("Text24", "二/三元一次方程组 结果 Z", 1080, 6000, 2895, kSong9Bold),
    Command("Command4", "解得", "解二/三元一次方程组 解得", 4200, 5280, 1455, 375, kSong10_5),
    Command("Command5", "验算", "验算二/三元一次方程组", 4200, 5880, 1455, 375, kSong10_5),
};

constexpr std::string_view kTabTable[] = {
    "Text1",    "Text2",    "Command1", "Text3",  "Command6", "Text4",  "Text5",
    "Text6",    "Command2", "Text7",    "Text8",  "Command7", "Text10", "Text11",
    "Command3", "Text12",   "Command8", "Text13", "Text14",   "Text15", "Text9",
    "Text16",   "Text17",   "Text18",   "Text25", "Text19",   "Text20", "Text21",
    "Text26",   "Command4", "Command5", "Text22", "Text23",   "Text24"};

}  // namespace

const std::span<const ControlDesign> kControls = kControlTable;
const std::span<const std::string_view> kTabOrder = kTabTable;

const std::array<LineDesign, 12> kLines = {{
    // The brace that spans the three equations, tip at (480, 4560).
    {"Line2(0)", 600, 4200, 720, 4080},
    {"Line1(0)", 600, 4200, 600, 4440},
    {"Line5(2)", 600, 4440, 480, 4560},
    {"Line6(2)", 600, 4680, 480, 4560},
    {"Line3(2)", 600, 4680, 600, 4920},
    {"Line4(0)", 600, 4920, 720, 5040},
    // The brace that spans the three results, tip at (480, 5760).
    {"Line2(1)", 600, 5400, 720, 5280},
    {"Line1(1)", 600, 5400, 600, 5640},
    {"Line5(1)", 600, 5640, 480, 5760},
    {"Line6(1)", 600, 5880, 480, 5760},
    {"Line3(1)", 600, 5880, 600, 6120},
    {"Line4(1)", 600, 6120, 720, 6240},
}};

const ControlDesign& Control(std::string_view name) {
  auto it = std::find_if(kControls.begin(), kControls.end(),
                         [name](const ControlDesign& c) { return c.name == name; });
  if (it == kControls.end()) std::abort();
  return *it;
}

}  // namespace tamrix::view
