#pragma once
// What assistive technology reads of a page of 解题过程, in place of Qt's own interface.
//
// A page shows its steps as rich text (√, fractions, superscripts), which a screen reader would
// misread, and Qt exposes a text browser as a label whose text is the rendering. This interface
// exposes the page as a read-only multi-line document whose text is the spoken form of its lines,
// a line a step, joined by "\n", with the browser's caret in it: the caret's block is the line,
// its place in the block the place in the spoken line (as far as that line reaches). So ↑ and ↓
// read the previous and next step, ← and → its characters, Ctrl+Home and Ctrl+End the ends, while
// the eye still sees the rendering. Offsets count characters (code points), as AT-SPI does.

#include <QAccessibleWidget>
#include <QStringList>

class QTextBrowser;

namespace tamrix::view {

class PageAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit PageAccessible(QTextBrowser* browser);

  QString text(QAccessible::Text t) const override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  void selection(int selection_index, int* start, int* end) const override;
  int selectionCount() const override;
  void addSelection(int start, int end) override;
  void removeSelection(int selection_index) override;
  void setSelection(int selection_index, int start, int end) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int start, int end) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                           int* end) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                          int* end) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                       int* end) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int start, int end) override;
  QString attributes(int offset, int* start, int* end) const override;

  // The offset in the spoken text of a position in the browser's document, and back.
  int OffsetOf(int position) const;
  int PositionOf(int offset) const;

 private:
  QTextBrowser* Browser() const;
  // The spoken text in characters.
  QList<uint> Characters() const;
  // The span [start, end) of the unit `boundary` at character `offset`.
  void SpanAt(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const;
};

// Makes `browser` a page read line by line: the caret moves from the keyboard.
void MakeReadablePage(QTextBrowser& browser);
// Qt's events of a page on their way to assistive technology: a caret move is told at its offset
// in the spoken text, and a change of the shown text not at all (true: the event goes no further),
// as the spoken text is told by SetSpokenLines.
bool IsPageEventOutOfTurn(QAccessibleEvent& event);
// Sets the lines a screen reader reads for the page, in the order of its blocks, and tells it.
void SetSpokenLines(QTextBrowser& browser, const QStringList& lines);
// The page's spoken lines: those set, or else the lines of its plain text.
QStringList SpokenLines(const QTextBrowser& browser);

// Gives every QTextBrowser of the program this interface.
void InstallPageAccessible();

}  // namespace tamrix::view
