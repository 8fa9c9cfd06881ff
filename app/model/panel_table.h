#pragma once
// The panels of frmMain as controls: one entry a panel, with the fields it reads, the fields it
// writes and the unknown each of them shows, the places of its roots, and its solve and check
// buttons. Everything else that needs a panel's controls reads them here: the window's state at
// start, Reset, the screen reader, the solvers' press path (solvers/press/panel_handlers.h binds
// each entry to its computation) and the tests.

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "app/model/controls.h"
#include "numtext/number_text.h"

namespace tamrix {

// The panels, in the order of kPanels, which is the order of the pages of the window 解题过程.
enum class StepsPanel : int { Linear, Quadratic, Cubic, System };

constexpr int Index(StepsPanel panel) {
  return static_cast<int>(panel);
}

// A result field and the unknown it shows.
struct ResultSlot {
  Field field;
  std::string_view unknown;
};

struct PanelControls {
  StepsPanel id;             // its place in kPanels
  std::string_view name;     // for tests and diagnostics: "Linear"
  std::string_view page;     // its page of 解题过程 in the driver's scripts: "linear"
  std::string_view title;    // the page's title
  std::string_view heading;  // what the panel solves, as its controls' spoken names begin
  // The coefficient fields in the order the panel's computation takes them.
  std::span<const Field> coefficients;
  std::span<const ResultSlot> results;
  Places places;  // of the real roots in the result fields
  Button solve;
  Button check;
};

namespace panel_controls {

inline constexpr std::array<Field, 2> kLinearCoefficients = {Field::Text1, Field::Text2};
inline constexpr std::array<ResultSlot, 1> kLinearResults = {{{Field::Text3, "X"}}};

inline constexpr std::array<Field, 3> kQuadraticCoefficients = {Field::Text4, Field::Text5,
                                                                Field::Text6};
inline constexpr std::array<ResultSlot, 2> kQuadraticResults = {
    {{Field::Text7, "X1"}, {Field::Text8, "X2"}}};

inline constexpr std::array<Field, 2> kCubicCoefficients = {Field::Text10, Field::Text11};
inline constexpr std::array<ResultSlot, 1> kCubicResults = {{{Field::Text12, "X"}}};

// a, b and c of rows 1 to 3, then d of rows 1 to 3.
inline constexpr std::array<Field, 12> kSystemCoefficients = {
    Field::Text13, Field::Text14, Field::Text15, Field::Text16, Field::Text17, Field::Text18,
    Field::Text19, Field::Text20, Field::Text21, Field::Text9,  Field::Text25, Field::Text26};
inline constexpr std::array<ResultSlot, 3> kSystemResults = {
    {{Field::Text22, "X"}, {Field::Text23, "Y"}, {Field::Text24, "Z"}}};

}  // namespace panel_controls

inline constexpr std::array<PanelControls, 4> kPanels = {{
    {StepsPanel::Linear, "Linear", "linear", "一元一次方程", "一元一次方程",
     panel_controls::kLinearCoefficients, panel_controls::kLinearResults, Places::Eighteen,
     Button::Command1, Button::Command6},
    {StepsPanel::Quadratic, "Quadratic", "quadratic", "一元二次方程", "一元二次方程",
     panel_controls::kQuadraticCoefficients, panel_controls::kQuadraticResults, Places::Sixteen,
     Button::Command2, Button::Command7},
    {StepsPanel::Cubic, "Cubic", "cubic", "不完全三次方程", "不完全三次方程",
     panel_controls::kCubicCoefficients, panel_controls::kCubicResults, Places::Eighteen,
     Button::Command3, Button::Command8},
    {StepsPanel::System, "LinearSystem", "system", "一次方程组", "二/三元一次方程组",
     panel_controls::kSystemCoefficients, panel_controls::kSystemResults, Places::Twelve,
     Button::Command4, Button::Command5},
}};

inline constexpr std::size_t kStepsPanelCount = kPanels.size();

static_assert(
    [] {
      for (std::size_t i = 0; i < kPanels.size(); ++i) {
        if (static_cast<std::size_t>(Index(kPanels[i].id)) != i) return false;
      }
      return true;
    }(),
    "a panel's id is its place in the table");

// The panel's controls, by its id.
constexpr const PanelControls& ControlsOf(StepsPanel panel) {
  return kPanels[static_cast<std::size_t>(Index(panel))];
}

// The panel whose page the driver's scripts call `page`; nothing for another name.
constexpr std::optional<StepsPanel> PanelOfPage(std::string_view page) {
  for (const PanelControls& panel : kPanels) {
    if (panel.page == page) return panel.id;
  }
  return std::nullopt;
}

// The panel that a solve or check button belongs to.
constexpr const PanelControls& PanelOf(Button button) {
  return *std::find_if(kPanels.begin(), kPanels.end(), [button](const PanelControls& panel) {
    return panel.solve == button || panel.check == button;
  });
}

namespace panel_controls {

// For every field, by its Index, the panel that reads it and the panel that shows it, or nullptr:
// looked up on every change of a text.
struct FieldPanels {
  std::array<const PanelControls*, kFieldCount> reading{};
  std::array<const PanelControls*, kFieldCount> showing{};
};

inline constexpr FieldPanels kFieldPanels = [] {
  FieldPanels panels;
  for (const PanelControls& panel : kPanels) {
    for (Field field : panel.coefficients)
      panels.reading[static_cast<std::size_t>(Index(field))] = &panel;
    for (const ResultSlot& slot : panel.results)
      panels.showing[static_cast<std::size_t>(Index(slot.field))] = &panel;
  }
  return panels;
}();

}  // namespace panel_controls

// The panel that shows a result field, or nullptr for a field that is no panel's result.
constexpr const PanelControls* PanelShowing(Field field) {
  return panel_controls::kFieldPanels.showing[static_cast<std::size_t>(Index(field))];
}

// The panel that reads a coefficient field, or nullptr for a field that is no panel's coefficient.
constexpr const PanelControls* PanelReading(Field field) {
  return panel_controls::kFieldPanels.reading[static_cast<std::size_t>(Index(field))];
}

// The position of a panel of kPanels, from 0.
constexpr std::size_t PanelIndex(const PanelControls& panel) {
  return static_cast<std::size_t>(&panel - kPanels.data());
}

namespace panel_controls {

constexpr std::size_t CoefficientCount() {
  std::size_t count = 0;
  for (const PanelControls& panel : kPanels) count += panel.coefficients.size();
  return count;
}

constexpr std::size_t ResultCount() {
  std::size_t count = 0;
  for (const PanelControls& panel : kPanels) count += panel.results.size();
  return count;
}

}  // namespace panel_controls

// Every field the user types coefficients into, panel by panel: what Reset empties.
inline constexpr auto kCoefficientFields = [] {
  std::array<Field, panel_controls::CoefficientCount()> all{};
  std::size_t n = 0;
  for (const PanelControls& panel : kPanels) {
    for (Field field : panel.coefficients) all[n++] = field;
  }
  return all;
}();

// Every read-only result field, panel by panel: what Reset writes "0" into.
inline constexpr auto kResultFields = [] {
  std::array<Field, panel_controls::ResultCount()> all{};
  std::size_t n = 0;
  for (const PanelControls& panel : kPanels) {
    for (const ResultSlot& slot : panel.results) all[n++] = slot.field;
  }
  return all;
}();

static_assert(kCoefficientFields.size() + kResultFields.size() == kFieldCount,
              "every text box is a coefficient field or a result field");

// The check buttons ("验算"), disabled at start.
inline constexpr auto kCheckButtons = [] {
  std::array<Button, kPanels.size()> all{};
  for (std::size_t i = 0; i < kPanels.size(); ++i) all[i] = kPanels[i].check;
  return all;
}();

}  // namespace tamrix
