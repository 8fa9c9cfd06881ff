#pragma once
// frmMain as it was designed: every control of the four panels with its position, size, font and
// colours in twips and design colour numbers, the two braces' line segments and the tab order.
// The view builds its widgets from these tables and nothing else.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace tamrix::view {

// 15 twips make one logical pixel (96 dots per inch).
inline constexpr int kTwipsPerPixel = 15;
constexpr int Pixels(int twips) {
  return twips / kTwipsPerPixel;
}

// The client area below the menu bar, status bar included, and the status bar along its bottom.
inline constexpr int kClientWidth = 6060;
inline constexpr int kClientHeight = 6930;
inline constexpr int kStatusBarHeight = 270;
inline constexpr int kStatusPanelMinWidth = 1440;

enum class ControlKind {
  CoefficientField,  // editable text box
  ResultField,       // read-only text box that still takes the focus
  Button,
  Label,
};

// A font of the design: 宋体 at a size in points, regular or bold; size 0 is the window's font.
struct DesignFont {
  double points;
  bool bold;
};
inline constexpr DesignFont kWindowFont{0, false};

// Colours as the design numbers them: &H00BBGGRR& is a fixed colour (blue byte first), &H800000nn&
// the host's system colour nn; kDefaultColour leaves the toolkit's colour in place.
using DesignColour = std::uint32_t;
inline constexpr DesignColour kDefaultColour = 0xFFFFFFFF;
inline constexpr DesignColour kSystemInactiveBorder = 0x8000000B;
// The surface that the labels, the braces and printed lines stand on, and the text colour of what
// has no colour of its own there: the light grey dialog background and the black text the design
// was drawn with. Its headings' navy, dark red, green and maroon read only on a light surface, so
// the surface keeps this colour in every desktop scheme.
inline constexpr DesignColour kDesignSurface = 0x00F0F0F0;
inline constexpr DesignColour kDesignText = 0x00000000;

struct ControlDesign {
  std::string_view name;  // the design name, also the widget's objectName
  ControlKind kind;
  std::string_view text;  // caption or text at start
  int x, y, width, height;
  DesignFont font;
  DesignColour fore_colour;
  DesignColour back_colour;
  // What a screen reader says for a text box or button: its panel and its part in the equation, a
  // solve button's caption too; empty for a label, which never takes the focus.
  std::string_view accessible_name;
};

struct LineDesign {
  std::string_view name;
  int x1, y1, x2, y2;
};

// In the order the panels stand, top to bottom.
extern const std::span<const ControlDesign> kControls;

// The two left braces of the linear system panel, six segments each.
extern const std::array<LineDesign, 12> kLines;

// The order Tab visits the controls that take the focus; Tab from the last returns to the first.
extern const std::span<const std::string_view> kTabOrder;

// The entry of the named control; the name must be one of kControls.
const ControlDesign& Control(std::string_view name);

}  // namespace tamrix::view
