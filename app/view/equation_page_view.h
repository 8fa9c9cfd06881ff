#pragma once
// The page 输入方程, the first page of the window 解题过程: a field where the student types an
// equation as written, on several lines for a system (EquationField: Return presses 求解, Shift
// with Return begins a line), and the button 求解, a line for a message, and below them the worked
// solution beside room for its graph.
//
// ↑ on the field's first line and ↓ on its last recall the equations solved before, as a shell
// recalls its commands. A
// solve runs on a thread of its own; one that takes longer than kSolveOnThread leaves the window
// to the user meanwhile, the page saying "正在计算…", and a new 求解 cancels it. A text that
// cannot be read keeps its place in the field, its fault selected there, and its message is shown
// above the steps and said by a screen reader; a solution is said by its conclusion.

#include <QWidget>
#include <chrono>

#include "app/model/equation_page.h"
#include "app/view/background_work.h"
#include "app/view/equation_field.h"

class QBoxLayout;
class QLabel;
class QPushButton;
class QTextBrowser;

namespace tamrix::view {

inline constexpr std::chrono::milliseconds kSolveOnThread{50};

class EquationPageView : public QWidget {
  Q_OBJECT

 public:
  // The page of `page`, which must outlive it.
  EquationPageView(EquationPage& page, QWidget* parent);
  ~EquationPageView() override;

  EquationField* Field() const { return field_; }
  QPushButton* SolveButton() const { return solve_; }
  QTextBrowser* Browser() const { return browser_; }
  QLabel* MessageLine() const { return message_; }
  // The layout beside the steps where the graph goes; empty at first.
  QBoxLayout* Extras() const { return extras_; }
  // The steps and the graph: beside each other, or the graph under the steps.
  QBoxLayout* Row() const { return row_; }
  // Whether a solve is being computed apart from the window.
  bool Computing() const { return solving_.Running(); }
  // The steps shown, for 复制 and 复制为 LaTeX; nothing before the first solve.
  const WorkedSteps* Steps() const;

 signals:
  // A solution is on the page.
  void SolutionShown();
  // Computing() has changed.
  void ComputingChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Solve();
  // A solve run apart has ended (`apart`), or ended at once.
  void Finish(const EquationPage::Solve& solve, bool apart);
  void ShowSolution();
  // Shows `text` in the message line, which is hidden while it is empty.
  void ShowMessage(const QString& text);
  void MarkFault(const EquationSolution& solution);

  EquationPage& page_;
  EquationField* field_;
  QPushButton* solve_;
  QLabel* message_;
  QTextBrowser* browser_;
  QBoxLayout* extras_;
  QBoxLayout* row_ = nullptr;
  BackgroundWork solving_;
};

}  // namespace tamrix::view
