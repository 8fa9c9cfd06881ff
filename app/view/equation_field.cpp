/*
 * Keeps the height of a plain text box equal to the lines its layout shows, and turns Return into
 * a signal. A change of the text and a resize both end in Fit, which reads the laid-out line count
 * and sets a fixed height through HeightFor; the size hints use the same sum for one line.
 */
#include "app/view/equation_field.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

#include "app/view/design_look.h"
#include "app/view/view_texts.h"

namespace tamrix::view {

EquationField::EquationField(QWidget* parent) : QPlainTextEdit(parent) {
  setTabChangesFocus(true);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // Qt leaves the scroll bars unnamed.
  verticalScrollBar()->setAccessibleName(FromUtf8(spoken::kVerticalScrollBar));
  horizontalScrollBar()->setAccessibleName(FromUtf8(spoken::kHorizontalScrollBar));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  connect(document(), &QTextDocument::contentsChanged, this, &EquationField::Fit);
  Fit();
}

void EquationField::SetText(const QString& text) {
  setPlainText(text);
  moveCursor(QTextCursor::End);
}

void EquationField::Select(int from, int length) {
  QTextCursor cursor(document());
  cursor.setPosition(from);
  // KeepAnchor leaves the anchor at `from`, so the caret ends behind the selected text.
  cursor.setPosition(from + length, QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

bool EquationField::OnFirstLine() const {
  QTextCursor cursor = textCursor();
  cursor.clearSelection();
  // textCursor() gives a copy: trying the move tells whether a line lies above and leaves the
  // visible caret where it is.
  return !cursor.movePosition(QTextCursor::Up);
}

bool EquationField::OnLastLine() const {
  QTextCursor cursor = textCursor();
  cursor.clearSelection();
  return !cursor.movePosition(QTextCursor::Down);
}

int EquationField::HeightFor(int lines) const {
  const QMargins margins = contentsMargins();
  // For 2 lines with a spacing of 17, a document margin of 4, a frame of 1 and no contents
  // margins: 2 * 17 + 2 * 4 + 2 * 1 = 44.
  const double text = lines * fontMetrics().lineSpacing() + 2 * document()->documentMargin();
  return static_cast<int>(std::ceil(text)) + margins.top() + margins.bottom() + 2 * frameWidth();
}

QSize EquationField::sizeHint() const {
  return {QPlainTextEdit::sizeHint().width(), HeightFor(1)};
}

QSize EquationField::minimumSizeHint() const {
  return {QPlainTextEdit::minimumSizeHint().width(), HeightFor(1)};
}

void EquationField::Fit() {
  // The layout of a plain text document measures its height in lines.
  const int lines = std::max(1, static_cast<int>(std::lround(document()->size().height())));
  // A scroll bar only for the lines beyond those shown.
  setVerticalScrollBarPolicy(lines > kMaxLines ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
  setFixedHeight(HeightFor(std::min(lines, kMaxLines)));
}

void EquationField::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  // A new width wraps the text anew, so the lines are counted again. Fit's own change of height
  // comes back here too and settles, as the height is then already set.
  Fit();
}

void EquationField::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
    QPlainTextEdit::keyPressEvent(event);
    return;
  }
  if (event->modifiers() & Qt::ShiftModifier) {
    insertPlainText(QStringLiteral("\n"));
  } else {
    emit Submitted();
  }
  event->accept();
}

}  // namespace tamrix::view
