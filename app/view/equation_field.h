#pragma once
// The field of the page 输入方程: a text box of several lines, plain text only, as tall as its
// lines (wrapped at its width) up to kMaxLines, beyond which it scrolls. Return or Enter submits
// it, as the button 求解 does; Shift with either begins a new line, which separates the equations
// of a system as "，" does. Tab leaves it, as it leaves a single-line field.

#include <QPlainTextEdit>

namespace tamrix::view {

class EquationField : public QPlainTextEdit {
  Q_OBJECT

 public:
  static constexpr int kMaxLines = 5;

  explicit EquationField(QWidget* parent);

  // The text, its lines separated by "\n".
  QString Text() const { return toPlainText(); }
  // Replaces the text, the caret at its end.
  void SetText(const QString& text);
  // Selects `length` UTF-16 units of the text from `from`.
  void Select(int from, int length);
  // Whether the caret is on the first, or the last, line shown (a line wrapped counts as several):
  // where ↑, or ↓, has no line to go to.
  bool OnFirstLine() const;
  bool OnLastLine() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  // Return or Enter without Shift.
  void Submitted();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The height of `lines` lines with the frame and margins around them.
  int HeightFor(int lines) const;
  // Fits the height to the lines shown, up to kMaxLines.
  void Fit();
};

}  // namespace tamrix::view
