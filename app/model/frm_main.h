#pragma once
// frmMain, the main window as a model.
//
// The model holds everything a handler can change: the text of every text box, the enabled flag of
// every button, the description of every result field (the panel's whole answer, shown as the
// field's tooltip) and the lines printed on the window's surface. Handlers reach the screen only
// through its operations (Text, SetText, SetDescription, SetEnabled, ShowMessage, PrintLine); a
// presenter (the Qt view, or a test's recorder) is told of every change and shows the modal
// windows. The model knows no handler of its own: whoever starts the program connects them
// (Module1, or a test).

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/model/controls.h"
#include "app/model/equation_page.h"
#include "app/model/graph.h"
#include "app/model/panel_table.h"
#include "app/model/pending_description.h"
#include "app/model/worked_steps.h"
#include "numtext/message.h"

namespace tamrix {

// What the model needs from whoever shows it. ShowMessage and ShowAbout block until the user has
// closed the window they open.
class FrmMainPresenter {
 public:
  virtual ~FrmMainPresenter() = default;
  virtual void TextChanged(Field) {}
  virtual void DescriptionChanged(Field) {}
  virtual void StaleChanged(Field) {}
  // A panel's solve has told how it ended (SolveWritten, SolveRefused).
  virtual void SolveReported(const PanelControls& /*panel*/, bool /*written*/) {}
  virtual void EnabledChanged(Button) {}
  virtual void LinePrinted(std::size_t /*line_index*/) {}
  virtual void ShowMessage(MessageKind kind, std::string_view title, std::string_view text) = 0;
  virtual void ShowAbout() {}
  virtual void Unload() {}
};

class FrmMain;
using ClickHandler = void (*)(FrmMain&);

class FrmMain {
 public:
  // The design state: coefficient fields empty, result fields "0", check buttons disabled, nothing
  // printed. Buttons and menu items do nothing until a handler is set.
  FrmMain();
  FrmMain(const FrmMain&) = delete;
  FrmMain& operator=(const FrmMain&) = delete;

  // Who shows the model from now on; nobody (nullptr) at start. Until a presenter is set, changes
  // are kept but shown to nobody, and a message or the About window is seen by no one.
  void SetPresenter(FrmMainPresenter* presenter) { presenter_ = presenter; }

  // The handlers' operations.
  const std::string& Text(Field field) const;
  void SetText(Field field, std::string text);
  // A field's description: one line per unknown or root, joined by "\n"; empty when it has none.
  const std::string& Description(Field field) const;
  void SetDescription(Field field, std::string description);
  // Whether a result field shows a root of other coefficients than its panel's fields hold: from an
  // edit of a coefficient of a solved panel, or a refused solve of it, until the panel's next
  // solve. A result written otherwise (Reset's "0") is no root and never stale.
  bool Stale(Field result) const;
  // Told by the panel's press path at the end of a solve: the roots it wrote belong to the
  // coefficients as they stand (`by_fast_path`: the fast path wrote them, without a warning), or
  // the solve was refused.
  void SolveWritten(const PanelControls& panel, bool by_fast_path = false);
  void SolveRefused(const PanelControls& panel);
  // Whether the result fields still show what the fast path wrote for the coefficients as they
  // stand: the fast path is a function of the coefficient texts, so a check would find the same
  // texts again.
  bool ShowsFastSolve(const PanelControls& panel) const;
  // Takes what the panels' solves left from another window model (a press run apart starts from
  // the window's).
  void TakeSolvesFrom(const FrmMain& other);
  // Gives the fields one description that `make` writes when it is first asked for (by Description,
  // for a tooltip, the screen reader, the copy item or the driver), so that a press need not work
  // out an answer that nobody reads.
  void SetDescriptionWhenAsked(std::span<const Field> fields, std::function<std::string()> make);
  // The same with a description to be made that other fields, or another model, may share.
  void SetDescriptionWhenAsked(std::span<const Field> fields,
                               std::shared_ptr<PendingDescription> pending);
  // The field's description while it is still to be taken from the pending one; nullptr otherwise.
  // It may be made on another thread meanwhile (PendingDescription::Get), and Description then
  // takes it as made.
  const std::shared_ptr<PendingDescription>& PendingDescriptionOf(Field field) const {
    return pending_[Index(field)];
  }
  bool DescriptionPending(Field field) const { return PendingDescriptionOf(field) != nullptr; }
  bool Enabled(Button button) const;
  void SetEnabled(Button button, bool enabled);
  void ShowMessage(MessageKind kind, std::string_view text);
  void PrintLine(std::string text);

  // The lines printed so far, oldest first; the print position is the line after the last one.
  const std::vector<std::string>& PrintedLines() const { return printed_; }

  // What each panel's last solve was pressed with, for its worked steps.
  StepsBook& Steps() { return steps_; }
  // The graph of each panel's last solve.
  GraphBook& Graphs() { return graphs_; }
  // The page 输入方程: the equation typed last, its solution and the history of the typed ones.
  EquationPage& Equation() { return equation_; }

  // Events. A disabled button raises no Click, and an unloaded window none at all.
  void SetClickHandler(Button button, ClickHandler handler);
  void SetClickHandler(MenuItem item, ClickHandler handler);
  void Click(Button button);
  void Click(MenuItem item);
  ClickHandler Handler(Button button) const { return handlers_[Index(button)]; }

  // The menu commands' own effects on the window.
  void ShowAbout();
  void Unload();
  bool Loaded() const { return loaded_; }

 private:
  FrmMainPresenter* presenter_ = nullptr;
  std::array<std::string, kFieldCount> texts_;
  mutable std::array<std::string, kFieldCount> descriptions_;
  mutable std::array<std::shared_ptr<PendingDescription>, kFieldCount> pending_;
  // Per panel, in the order of kPanels: whether its result fields show roots of a solve.
  std::array<bool, kPanels.size()> solved_{};
  std::array<bool, kPanels.size()> fast_solved_{};
  std::array<bool, kFieldCount> stale_{};
  std::array<bool, kButtonCount> enabled_{};
  std::array<ClickHandler, kButtonCount> handlers_{};
  std::array<ClickHandler, kMenuItemCount> menu_handlers_{};
  std::vector<std::string> printed_;
  StepsBook steps_;
  GraphBook graphs_;
  EquationPage equation_;
  bool loaded_ = true;

  void SetStale(const PanelControls& panel, bool stale);
};

}  // namespace tamrix
