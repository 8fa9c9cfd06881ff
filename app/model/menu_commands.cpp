#include "app/model/menu_commands.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "app/model/frm_main.h"
#include "app/model/panel_table.h"
#include "numtext/number_text.h"

namespace tamrix {
namespace {

// The order in which Reset rewrites the fields of the first four panels, the design's: the
// coefficient fields, then the result fields. The fields of any other panel follow in the order
// of the panel table.
constexpr std::array<Field, 19> kDesignResetCoefficients = {
    Field::Text9,  Field::Text25, Field::Text26, Field::Text1,  Field::Text2,
    Field::Text4,  Field::Text5,  Field::Text6,  Field::Text10, Field::Text11,
    Field::Text13, Field::Text14, Field::Text15, Field::Text16, Field::Text17,
    Field::Text18, Field::Text19, Field::Text20, Field::Text21};
constexpr std::array<Field, 7> kDesignResetResults = {Field::Text3,  Field::Text7,  Field::Text8,
                                                      Field::Text12, Field::Text23, Field::Text22,
                                                      Field::Text24};

template <std::size_t N, std::size_t M>
constexpr bool Contains(const std::array<Field, N>& fields, const std::array<Field, M>& in) {
  return std::all_of(fields.begin(), fields.end(), [&in](Field field) {
    return std::find(in.begin(), in.end(), field) != in.end();
  });
}
static_assert(Contains(kDesignResetCoefficients, kCoefficientFields) &&
                  Contains(kDesignResetResults, kResultFields),
              "the design's order names the panels' own fields");

// The design's order, then every other field of the panel table.
template <std::size_t N, std::size_t M>
constexpr std::array<Field, M> ResetOrder(const std::array<Field, N>& design,
                                          const std::array<Field, M>& all) {
  std::array<Field, M> order{};
  std::size_t n = 0;
  for (Field field : design) order[n++] = field;
  for (Field field : all) {
    if (std::find(design.begin(), design.end(), field) == design.end()) order[n++] = field;
  }
  return order;
}

constexpr auto kResetCoefficients = ResetOrder(kDesignResetCoefficients, kCoefficientFields);
constexpr auto kResetResults = ResetOrder(kDesignResetResults, kResultFields);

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
  form.Steps().Clear();
}

void mnuFileExit_Click(FrmMain& form) {
  form.Unload();
}

void mnuHelpAbout_Click(FrmMain& form) {
  form.ShowAbout();
}

}  // namespace tamrix
