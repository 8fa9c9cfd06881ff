#pragma once
// What assistive technology reads of a text box, in place of Qt's own interface: of every
// single-line one, and of the field of several lines of the page 输入方程 (EquationField).
//
// Qt's line-edit interface has three faults that screen readers meet in every field:
// - it reports every text attribute run as empty (it starts and ends at the offset asked for), and
//   Orca, which reads a line run by run to find its language, reads the runs up to the start of
//   the last character only: "1E200" is heard as "1E20" and "2." as "2";
// - it counts and places text in UTF-16 units, where AT-SPI counts characters, so everything after
//   a character outside the Basic Multilingual Plane is read one unit short;
// - asked for the word at the end of the text, it never returns, and the program freezes.
// This interface gives the whole text as one run of attributes, counts in characters (code points)
// and answers every boundary at every offset; a line, a sentence or a paragraph is one line of the
// text, up to and with its "\n". Text is put into a field by assistive technology
// only where the user could type it: a read-only field keeps its text.

#include <QAccessibleWidget>
#include <memory>

class QLineEdit;

namespace tamrix::view {

class EquationField;

class FieldAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
 public:
  explicit FieldAccessible(QLineEdit* edit);
  explicit FieldAccessible(EquationField* field);
  ~FieldAccessible() override;

  QString text(QAccessible::Text t) const override;
  void setText(QAccessible::Text t, const QString& text) override;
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

  void deleteText(int start, int end) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int start, int end, const QString& text) override;

  // What the interface asks of the text box, in its UTF-16 units.
  class Box;

 private:
  std::unique_ptr<Box> box_;
  // A character offset as an offset into the UTF-16 text, and back.
  int Units(int characters) const;
  int Characters(int units) const;
  // The characters [start, end) of the text, clamped to it.
  QString Slice(int start, int end) const;
  // The span [start, end) of the unit `boundary` at character `offset`; empty at the end of text
  // for a character.
  void SpanAt(int offset, QAccessible::TextBoundaryType boundary, int* start, int* end) const;
};

// Gives every QLineEdit of the program, and the equation field, this interface.
void InstallFieldAccessible();

}  // namespace tamrix::view
