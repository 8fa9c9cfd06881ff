// Fuzzes everything a user can type: the bytes become coefficient texts, every panel is solved and
// checked through the window model, and whatever the program shows must be well formed. Where the
// coefficients are short enough for the multiple-precision reference to hold them to far more
// digits than a text shows, each result text must also be the reference's value to the digits it
// keeps; and the check of roots just shown must find them right. The worked steps of one panel are
// built, and the graphs of all.

#include <array>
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
#include "solvers/press/panel_handlers.h"
#include "tests/support/mp_reference.h"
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
    ++messages_;
    last_ = text;
  }
  void Reset() { messages_ = 0; }
  bool Quiet() const { return messages_ == 0; }
  // Whether the one message shown was a check's verdict that the roots are right.
  bool SaidCorrect() const {
    return messages_ == 1 && (last_ == msg::kCheckCorrect || last_ == msg::kSystemCheckCorrect);
  }

 private:
  int messages_ = 0;
  std::string last_;
};

void CheckResultFields(const FrmMain& form) {
  for (const PanelControls& panel : kPanels) {
    for (const ResultSlot& slot : panel.results) {
      const std::string& text = form.Text(slot.field);
      if (text == "0" || testing::IsFixedText(text, static_cast<int>(panel.places))) continue;
      // The quadratic's roots may be a complex pair; a system of two unknowns leaves Z empty.
      if (panel.name == "Quadratic" && testing::IsComplexRootText(text)) continue;
      if (panel.name == "LinearSystem" && slot.unknown == "Z" && text.empty()) continue;
      Fail(Name(slot.field), text);
    }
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

// The digits a coefficient may have for the reference: its 1024 bits then hold every root to far
// beyond the 15 digits of a text, even a root that is nearly double.
constexpr std::size_t kReferenceDigits = 40;

// The coefficients of the fields, exactly, if every one is in range and short enough.
template <std::size_t N>
std::optional<std::array<mpq_class, N>> ShortCoefficients(const FrmMain& form,
                                                          const std::array<Field, N>& fields) {
  std::array<mpq_class, N> values;
  for (std::size_t i = 0; i < N; ++i) {
    const std::string& text = form.Text(fields[i]);
    const std::optional<Coefficient> read = ReadCoefficient(text);
    if (text.size() > kReferenceDigits || !read) return std::nullopt;
    values[i] = read->exact;
  }
  return values;
}

// Whether a result text is `reference` rounded to 15 significant digits, or to `places` places if
// that is coarser: within half a unit of its last kept digit, the reference's own rounding error
// aside. The unit is taken at the larger of the two magnitudes, so a text that rounded up to the
// next power of ten is measured as the program rounded it.
bool ShowsReference(const std::string& text, const testing::Big& reference, int places) {
  using testing::Big;
  const std::optional<Coefficient> shown = ReadCoefficient(text);
  if (!shown) return false;
  const Big value = testing::BigOf(shown->exact);
  const Big error = Abs(value - reference);
  Big larger = Abs(reference);
  if (mpfr_cmp(Abs(value).get(), larger.get()) > 0) larger = Abs(value);
  mpz_class places_power;
  mpz_ui_pow_ui(places_power.get_mpz_t(), 10, static_cast<unsigned long>(places));
  Big unit = testing::BigOf(mpq_class(1, places_power));
  if (!mpfr_zero_p(larger.get())) {
    Big digit;
    mpfr_log10(digit.get(), larger.get(), MPFR_RNDD);
    mpfr_floor(digit.get(), digit.get());
    mpfr_sub_ui(digit.get(), digit.get(), kShownDigits - 1, MPFR_RNDN);
    mpfr_exp10(digit.get(), digit.get(), MPFR_RNDN);
    if (mpfr_cmp(digit.get(), unit.get()) > 0) unit = digit;
  }
  const Big bound = unit * Big(0.5) + larger * Big(1e-100);
  return mpfr_cmp(error.get(), bound.get()) <= 0;
}

void CheckValue(const std::string& text, const testing::Big& reference, int places, Field field) {
  if (!ShowsReference(text, reference, places)) Fail(Name(field), text);
}

// The reference's roots for the result fields, where the solve has written them.
void CheckValues(const FrmMain& form, Button solve) {
  using testing::Big;
  switch (solve) {
    case Button::Command1:
      if (const auto c = ShortCoefficients(form, std::array{Field::Text1, Field::Text2})) {
        const auto& [a, b] = *c;
        if (a != 0) CheckValue(form.Text(Field::Text3), testing::BigOf(-b / a), 18, Field::Text3);
      }
      return;
    case Button::Command2:
      if (const auto c =
              ShortCoefficients(form, std::array{Field::Text4, Field::Text5, Field::Text6})) {
        const auto& [a, b, cc] = *c;
        const std::vector<Big> roots = testing::QuadraticRealRoots(a, b, cc);
        if (roots.empty() || a == 0) return;
        // X1 belongs to +√d: the larger root when a > 0.
        const bool upward = a > 0;
        CheckValue(form.Text(Field::Text7), roots[upward ? 1 : 0], 16, Field::Text7);
        CheckValue(form.Text(Field::Text8), roots[upward ? 0 : 1], 16, Field::Text8);
      }
      return;
    case Button::Command3:
      if (const auto c = ShortCoefficients(form, std::array{Field::Text10, Field::Text11})) {
        const auto& [p, q] = *c;
        CheckValue(form.Text(Field::Text12), testing::CubicTargetRoot(p, q), 18, Field::Text12);
      }
      return;
    default:
      return;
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
    presenter.Reset();
    form.Click(panel.solve);
    CheckResultFields(form);
    // A solve that showed no message has written its results, which its check finds right.
    const bool solved = presenter.Quiet();
    if (solved) CheckValues(form, panel.solve);
    presenter.Reset();
    form.Click(panel.check);
    CheckResultFields(form);
    if (solved && !presenter.SaidCorrect()) Fail("check of the roots just shown", panel.name);
  }
  // A solve has its worked steps, in each rendering: one panel's an input, as they cost more than
  // the solves.
  const StepsPanel panel = kPanels[size % kPanels.size()].id;
  const WorkedSteps& steps = form.Steps().Steps(panel);
  if (steps.lines.empty() || steps.spoken.size() != steps.lines.size() || steps.html.empty() ||
      steps.latex.empty()) {
    Fail("worked steps", ControlsOf(panel).page);
  }
  for (const PanelControls& each : kPanels) {
    CheckGraph(form.Graphs().Of(each.id, form.Steps()).graph);
  }
  return 0;
}
