/*
 * Takes the typed text through a solve and puts the outcome on the page. Return in the field
 * clicks the button, whose click runs Solve: the model prepares a solve, solving_ runs it, and
 * Finish asks the model whether to show it. ShowSolution then fills the message line, the browser
 * and the spoken lines from the model's last solution, and marks a fault in the field. The arrow
 * keys are caught before the field by an event filter, which replaces the text from the history.
 */
#include "app/view/equation_page_view.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <algorithm>
#include <string>
#include <utility>

#include "app/view/design_look.h"
#include "app/view/equation_field.h"
#include "app/view/math_objects.h"
#include "app/view/page_accessible.h"
#include "app/view/screen_reader.h"
#include "app/view/steps_window.h"
#include "app/view/view_texts.h"

namespace tamrix::view {
namespace {

QStringList LinesOf(const std::vector<std::string>& lines) {
  QStringList list;
  for (const std::string& line : lines) list.append(FromUtf8(line));
  return list;
}

// Where the code point number `n` (from 0) of `text` begins in its UTF-16, or its end.
qsizetype Utf16Position(const QString& text, std::size_t n) {
  // Counts a surrogate pair as one code point of two units: in "a𝑥b", n = 2 steps over "a" to 1
  // and over the pair to 3, where "b" begins. An `n` beyond the text gives its size.
  qsizetype at = 0;
  for (std::size_t k = 0; k < n && at < text.size(); ++k) {
    const bool pair =
        text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate();
    at += pair ? 2 : 1;
  }
  return at;
}

// What a screen reader says of a solution: its conclusion, the last line that begins with "∴", in
// its spoken form.
QString SpokenConclusion(const WorkedSteps& steps) {
  // Goes backwards from the shorter list's end, so that `i` is a valid index into both lists.
  for (std::size_t i = std::min(steps.lines.size(), steps.spoken.size()); i-- > 0;) {
    if (steps.lines[i].starts_with("∴")) return FromUtf8(steps.spoken[i]);
  }
  return {};
}

}  // namespace

EquationPageView::EquationPageView(EquationPage& page, QWidget* parent)
    : QWidget(parent),
      page_(page),
      field_(new EquationField(this)),
      solve_(new QPushButton(FromUtf8(equation_text::kSolve), this)),
      message_(new QLabel(this)),
      browser_(new StepsBrowser(this)),
      extras_(new QVBoxLayout) {
  setObjectName(QStringLiteral("stepsPage_") + FromUtf8(equation_text::kPageName));
  field_->setObjectName("equationField");
  field_->setAccessibleName(FromUtf8(equation_text::kFieldName));
  field_->setPlaceholderText(FromUtf8(equation_text::kPlaceholder));
  field_->installEventFilter(this);
  solve_->setObjectName("solveEquation");
  solve_->setAccessibleName(FromUtf8(equation_text::kSolveName));
  solve_->setAutoDefault(false);
  message_->setObjectName("equationMessage");
  message_->setAccessibleName(FromUtf8(equation_text::kMessageName));
  message_->setWordWrap(true);
  message_->setTextFormat(Qt::PlainText);
  message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  message_->hide();
  PrepareStepsBrowser(*browser_, FromUtf8(equation_text::kPageName),
                      FromUtf8(spoken::kStepsPagePrefix) + FromUtf8(equation_text::kPageTitle));
  browser_->setPlainText(FromUtf8(equation_text::kNothingYet));
  SetSpokenLines(*browser_, {FromUtf8(equation_text::kNothingYet)});
  setFocusProxy(field_);

  auto* typing = new QHBoxLayout;
  typing->addWidget(field_, 1);
  typing->addWidget(solve_, 0, Qt::AlignTop);
  auto* row = new QHBoxLayout;
  row_ = row;
  row->addWidget(browser_, 1);
  // extras_ was made without a parent; the row takes ownership of it here.
  row->addLayout(extras_);
  auto* column = new QVBoxLayout(this);
  column->addLayout(typing);
  column->addWidget(message_);
  column->addLayout(row, 1);

  connect(field_, &EquationField::Submitted, solve_, &QPushButton::click);
  connect(solve_, &QPushButton::clicked, this, &EquationPageView::Solve);
}

EquationPageView::~EquationPageView() = default;

// Points into the model's last solution, so it is valid no longer than that solution.
const WorkedSteps* EquationPageView::Steps() const {
  const EquationSolution* last = page_.Last();
  return last != nullptr ? &last->steps : nullptr;
}

bool EquationPageView::eventFilter(QObject* watched, QEvent* event) {
  if (watched == field_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Arrow keys may carry the keypad modifier. With Shift or Ctrl they stay the field's own, for
    // selecting and moving.
    if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
      // Within the text ↑ and ↓ move between its lines.
      std::optional<std::string> recalled;
      if (key->key() == Qt::Key_Up && field_->OnFirstLine()) {
        recalled = page_.History().Older(ToUtf8(field_->Text()));
      } else if (key->key() == Qt::Key_Down && field_->OnLastLine()) {
        recalled = page_.History().Newer();
      } else {
        return QWidget::eventFilter(watched, event);
      }
      // With nothing to recall the text stays, yet the key counts as handled.
      if (recalled) field_->SetText(FromUtf8(*recalled));
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

void EquationPageView::Solve() {
  std::shared_ptr<EquationPage::Solve> solve = page_.Prepare(ToUtf8(field_->Text()));
  if (solve == nullptr) return;
  // Read before Start, after which Computing() would speak of the new solve. Both functions given
  // to Start hold the shared pointer, so the solve lives as long as either does.
  const bool was_computing = Computing();
  // Gives up the solve under way, whose solution the page will never show.
  solving_.Start(
      *this, [solve](const CancelToken& token) { solve->Run(token); },
      [this, solve] { Finish(*solve, true); });
  // A quick solve is finished here with no computing message in between. If it displaced one still
  // running, Computing() has gone from true to false, which Finish must report; if nothing was
  // running, it was false before and is false again, and no signal is due.
  if (solving_.EndWithin(kSolveOnThread)) {
    Finish(*solve, was_computing);
    return;
  }
  ShowMessage(FromUtf8(text::kStatusComputing));
  AnnounceAtFocus(FromUtf8(text::kStatusComputing));
  // When one solve replaces another, Computing() stays true and nothing is signalled.
  if (!was_computing) emit ComputingChanged();
}

void EquationPageView::Finish(const EquationPage::Solve& solve, bool apart) {
  // The model may decline the solution; the end of the computing is reported even then. The page
  // is filled before either signal, so that a listener finds the new steps in place.
  const bool shown = page_.Show(solve);
  if (shown) ShowSolution();
  if (apart) emit ComputingChanged();
  if (shown) emit SolutionShown();
}

void EquationPageView::ShowSolution() {
  const EquationSolution& solution = *page_.Last();
  const QString message = solution.message ? FromUtf8(*solution.message) : QString();
  ShowMessage(message);
  ShowSteps(*browser_, FromUtf8(solution.steps.html));
  SetSpokenLines(*browser_, LinesOf(solution.steps.spoken));
  // The field says what is wrong with it, until a solve finds nothing wrong.
  field_->setAccessibleDescription(message);
  if (solution.fault) MarkFault(solution);
  // A message takes precedence over the conclusion; with neither, nothing is announced.
  const QString said = message.isEmpty() ? SpokenConclusion(solution.steps) : message;
  if (!said.isEmpty()) AnnounceAtFocus(said);
}

void EquationPageView::ShowMessage(const QString& text) {
  message_->setText(text);
  message_->setVisible(!text.isEmpty());
}

void EquationPageView::MarkFault(const EquationSolution& solution) {
  // Only in the text that was solved: the field may have been edited while it was computed.
  const QString text = field_->Text();
  if (ToUtf8(text) != solution.text) return;
  // The fault is given in code points, but the field selects in UTF-16 units, so both ends are
  // converted.
  const qsizetype from = Utf16Position(text, solution.fault->position);
  const qsizetype to = Utf16Position(text, solution.fault->position + solution.fault->length);
  field_->setFocus(Qt::OtherFocusReason);
  field_->Select(static_cast<int>(from), static_cast<int>(to - from));
}

}  // namespace tamrix::view
