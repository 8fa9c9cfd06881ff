// Fuzzes everything a user can type: the bytes become coefficient texts, every panel is solved and
// checked through the window model, and whatever the program shows must be well formed; the
// worked steps of one panel are built, and the graphs of all.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/model/frm_main.h"
#include "app/model/graph_view.h"
#include "app/model/panel_table.h"
#include "numtext/number_text.h"
#include "solvers/panel_table.h"
#include "tests/support/result_text.h"

namespace {

using namespace tamrix;

[[noreturn]] void Fail(std::string_view what, std::string_view text) {
  std::fprintf(stderr, "%.*s: \"%.*s\"\n", static_cast<int>(what.size()), what.data(),
               static_cast<int>(text.size()), text.data());
  std::abort();
}

class CheckingPresenter : public FrmMainPresenter {
 public:
  void ShowMessage(MessageKind kind, std::string_view title, std::string_view text) override {
    if (title != kAppTitle) Fail("message title", title);
    if (!testing::IsKnownMessage(kind, text)) Fail("unknown message", text);
  }
};

void CheckResultFields(const FrmMain& form) {
  const auto fixed = [&](Field field, int places, bool may_be_empty = false) {
    const std::string& text = form.Text(field);
    if (text == "0" || (may_be_empty && text.empty())) return;
    if (!testing::IsFixedText(text, places)) Fail(Name(field), text);
  };
  fixed(Field::Text3, 18);
  fixed(Field::Text12, 18);
  fixed(Field::Text22, 12);
  fixed(Field::Text23, 12);
  fixed(Field::Text24, 12, true);
  for (Field field : {Field::Text7, Field::Text8}) {
    const std::string& text = form.Text(field);
    if (text != "0" && !testing::IsFixedText(text, 16) && !testing::IsComplexRootText(text))
      Fail(Name(field), text);
  }
}

// Whether a text reads back as `exact` to within `error`. A rounded text may lie beyond the range
// of a double or below its least value (where it reads as 0) although the value typed did not.
bool ReadsBackWithin(const std::string& text, const mpq_class& exact, const mpq_class& error) {
  const std::optional<Coefficient> back = ReadCoefficient(text);
  if (!back || (back->exact == 0 && exact != 0)) return true;
  return abs(back->exact - exact) <= error;
}

// A value typed survives being written and read back, to the digits the text keeps: the general
// text is within half a unit of its 15th digit of the exact value, the fixed one also within half a
// unit of its 18th place.
void CheckRoundTrip(const mpq_class& exact) {
  const ExactReal value(exact);
  const mpq_class digit_error = abs(exact) * mpq_class(5, 1000000000000000);
  const std::string general = FormatGeneral(value);
  if (!testing::IsGeneralText(general)) Fail("general text", general);
  if (!ReadsBackWithin(general, exact, digit_error)) Fail("general round trip", general);
  const std::string fixed = FormatFixed(value, Places::Eighteen);
  if (!testing::IsFixedText(fixed, 18)) Fail("fixed text", fixed);
  const mpq_class half_place(1, mpz_class("2000000000000000000"));
  if (!ReadsBackWithin(fixed, exact, digit_error + half_place)) Fail("fixed round trip", fixed);
}

// A panel's graph opens on a view of finite numbers, and its curves are drawn within the plot.
void CheckGraph(const Graph* graph) {
  if (graph == nullptr) Fail("graph", "a solved panel has no graph");
  const GraphView view = DefaultView(*graph);
  if (!std::isfinite(view.cx) || !std::isfinite(view.cy) || !(view.hx > 0) || !(view.hy > 0) ||
      !std::isfinite(view.hx) || !std::isfinite(view.hy)) {
    Fail("graph view", graph->description);
  }
  const PlotFrame frame{view, 300, 200};
  for (const GraphCurve& curve : graph->curves) {
    for (const auto& piece : SampleCurve(curve, frame)) {
      for (const Pixel& p : piece) {
        if (!(p.x >= 0 && p.x <= 300 && p.y >= 0 && p.y <= 200))
          Fail("graph", "a curve leaves the plot");
      }
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> texts(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == '\n') {
      texts.emplace_back();
    } else {
      texts.back().push_back(static_cast<char>(data[i]));
    }
  }
  for (const std::string& text : texts) {
    if (const std::optional<Coefficient> read = ReadCoefficient(text)) CheckRoundTrip(read->exact);
  }

  CheckingPresenter presenter;
  FrmMain form;
  form.SetPresenter(&presenter);
  ConnectPanelHandlers(form);
  for (std::size_t i = 0; i < kCoefficientFields.size(); ++i) {
    form.SetText(kCoefficientFields[i], texts[i % texts.size()]);
  }
  for (const PanelControls& panel : kPanels) {
    for (Button button : {panel.solve, panel.check}) {
      form.Click(button);
      CheckResultFields(form);
    }
  }
  // A solve has its worked steps, in each rendering: one panel's an input, as they cost more than
  // the solves.
  const StepsPanel panel = kStepsPanels[size % kStepsPanels.size()];
  const WorkedSteps& steps = form.Steps().Steps(panel);
  if (steps.lines.empty() || steps.spoken.size() != steps.lines.size() || steps.html.empty() ||
      steps.latex.empty()) {
    Fail("worked steps", NameIn(kStepsPanelNames, panel));
  }
  for (StepsPanel each : kStepsPanels) CheckGraph(form.Graphs().Of(each, form.Steps()).graph);
  return 0;
}
