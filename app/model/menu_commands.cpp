#include "app/model/menu_commands.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "app/model/frm_main.h"
#include "app/model/panel_table.h"
#include "numtext/number_text.h"

namespace tamrix {
namespace {

// The order in which Reset rewrites the fields, the design's: the coefficient fields, then the
// result fields. It holds each panel's fields exactly once; a new panel's go at the end.
constexpr std::array<Field, kCoefficientFields.size()> kResetCoefficients = {
    Field::Text9,  Field::Text25, Field::Text26, Field::Text1,  Field::Text2,
    Field::Text4,  Field::Text5,  Field::Text6,  Field::Text10, Field::Text11,
    Field::Text13, Field::Text14, Field::Text15, Field::Text16, Field::Text17,
    Field::Text18, Field::Text19, Field::Text20, Field::Text21};
constexpr std::array<Field, kResultFields.size()> kResetResults = {
    Field::Text3,  Field::Text7,  Field::Text8, Field::Text12,
    Field::Text23, Field::Text22, Field::Text24};

template <std::size_t N>
constexpr bool SameFields(const std::array<Field, N>& order, const std::array<Field, N>& panels) {
  return std::is_permutation(order.begin(), order.end(), panels.begin());
}
static_assert(SameFields(kResetCoefficients, kCoefficientFields) &&
                  SameFields(kResetResults, kResultFields),
              "Reset rewrites every panel's fields, each once");

}  // namespace

void ConnectMenuHandlers(FrmMain& form) {
  form.SetClickHandler(MenuItem::mnuFileNew, mnuFileNew_Click);
  form.SetClickHandler(MenuItem::mnuFileExit, mnuFileExit_Click);
  form.SetClickHandler(MenuItem::mnuHelpAbout, mnuHelpAbout_Click);
}

void mnuFileNew_Click(FrmMain& form) {
  for (Field field : kResetCoefficients) form.SetText(field, "");
  for (Field field : kResetResults) {
    form.SetText(field, FormatInteger(0));
    form.SetDescription(field, "");
  }
}

void mnuFileExit_Click(FrmMain& form) {
  form.Unload();
}

void mnuHelpAbout_Click(FrmMain& form) {
  form.ShowAbout();
}

}  // namespace tamrix
