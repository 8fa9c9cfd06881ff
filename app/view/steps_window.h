#pragma once
// frmSteps, the window 解题过程: first the page 输入方程, where an equation is typed and solved
// (app/view/equation_page_view.h), then the worked solution of each panel's last solve, a page a
// panel.
//
// The window is not modal and stands beside the main window. It turns to the panel solved last;
// each page shows its panel's steps as rich text, with room beside them for more of the panel
// (its graph). Steps are built only for the page being shown, after the press that recorded them
// has ended, apart from the window's thread (app/view/worked_builds.h): the page says 正在生成…
// while a long one is made. 复制 copies the page's plain text, one step a line; 复制为 LaTeX the
// same steps for a LaTeX document; a screen reader hears what each did. For a screen reader each
// page is a read-only document of the spoken form of its steps, read line by line with the caret
// (app/view/page_accessible.h), and the focus goes to the page whenever the window opens or turns,
// so the page's name is said. Ctrl+PageDown and Ctrl+Tab turn to the next page, Ctrl+PageUp and
// Ctrl+Shift+Tab to the one before, and the new page's name and first line are said; Escape and
// Ctrl+W close the window, and the main window's control that had the focus has it again.

#include <QWidget>
#include <array>
#include <optional>

#include "app/model/equation_page.h"
#include "app/model/graph.h"
#include "app/model/worked_steps.h"

class QBoxLayout;
class QPushButton;
class QTabWidget;
class QTextBrowser;

namespace tamrix::view {

class EquationPageView;
class WorkedBuilds;

// Names a page's steps ("steps_" and the page's name) and what a screen reader says for them and
// their scroll bars, and makes them a page read line by line.
void PrepareStepsBrowser(QTextBrowser& browser, const QString& page, const QString& spoken);

class StepsWindow : public QWidget {
  Q_OBJECT

 public:
  // The window of `book`, `graphs` and `equation`, which must outlive it, owned by the main window
  // `owner`.
  StepsWindow(StepsBook& book, GraphBook& graphs, EquationPage& equation, QWidget* owner);
  ~StepsWindow() override;

  // Shows the window beside its owner (where it was, once it has been moved), on the page of the
  // panel solved last, and gives it the keyboard.
  void Open();
  // The same on the page of the given panel, or on the page shown last when none is given.
  void OpenOn(std::optional<StepsPanel> page);
  // The same on the page 输入方程, with the keyboard in its field.
  void OpenOnEquation();

  QTextBrowser* Browser(StepsPanel panel) const { return browsers_[Index(panel)]; }
  // The layout beside a page's steps where more of the panel can go; empty at first.
  QBoxLayout* Extras(StepsPanel panel) const { return extras_[Index(panel)]; }
  // The panel of the page shown; nothing on the page 输入方程.
  std::optional<StepsPanel> CurrentPanel() const;
  EquationPageView& Equation() const { return *equation_; }
  // What builds the pages' steps and graphs.
  WorkedBuilds& Builds() const { return *builds_; }
  // Puts what stands beside a page's steps (its graph) under them instead, for a page whose graph
  // has no plot, so that the steps have the window's width; or back beside them, unless the window
  // is too narrow for that. The page 输入方程 for no panel.
  void PutExtrasUnder(std::optional<StepsPanel> page, bool under);

  // What 复制 copies from a page, its plain lines one a line, or 复制为 LaTeX (`latex`) its LaTeX:
  // the page of `panel`, or 输入方程 when none is given. Nothing while the page has no steps, or
  // while they are being built (Builds), where the buttons leave the clipboard as it was.
  std::optional<QString> CopiedText(std::optional<StepsPanel> panel, bool latex) const;

 signals:
  // A page is on the screen with its panel's last solve (after a solve, a Reset or turning to it).
  void PageShown(StepsPanel panel);
  // The page 输入方程 is on the screen (after turning to it or a solve of its own).
  void EquationShown();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // Opens beside the main window, or clear of the panel `page` on a screen too small for both.
  void Place(std::optional<StepsPanel> page);
  // Lays each page's extras beside its steps or under them.
  void LayOutRows();
  // A record was made or Reset forgot them: every page is shown afresh when next seen.
  void BookChanged();
  void ShowCurrentPage();
  // Shows the panel's steps, or what its page says without them.
  void ShowPageSteps(StepsPanel panel);
  // The steps of a panel's last solve were built: shown on its page if it says 正在生成…, and their
  // first line said if the page has the focus.
  void StepsBuilt(StepsPanel panel);
  // Gives the keyboard to the page shown: its steps, or the field of 输入方程.
  void FocusPage(Qt::FocusReason reason);
  void Copy(bool latex);
  // The keys that turn the pages and close the window.
  void AddKeys();
  // Turns `pages` pages on (back for a negative number), round from the last to the first.
  void Turn(int pages);
  void CloseToOwner();

  StepsBook& book_;
  WorkedBuilds* builds_;
  QTabWidget* pages_;
  EquationPageView* equation_;
  std::array<QTextBrowser*, kStepsPanelCount> browsers_{};
  std::array<QBoxLayout*, kStepsPanelCount> extras_{};
  std::array<QBoxLayout*, kStepsPanelCount> rows_{};
  std::array<bool, kStepsPanelCount> stale_{};
  // The page says 正在生成… until its steps are built.
  std::array<bool, kStepsPanelCount> waiting_{};
  // Each panel's page, then the page 输入方程: whether its extras stand under its steps.
  std::array<bool, kStepsPanelCount + 1> under_{};
  // Whether the window is too narrow for anything beside the steps.
  bool stacked_ = false;
  bool placed_ = false;
};

}  // namespace tamrix::view
