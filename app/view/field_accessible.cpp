#include "app/view/field_accessible.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <algorithm>

#include "app/view/word_span.h"

namespace tamrix::view {
namespace {

QAccessibleInterface* FieldFactory(const QString& class_name, QObject* object) {
  if (class_name != QLatin1String("QLineEdit") || !object->isWidgetType()) return nullptr;
  return new FieldAccessible(static_cast<QLineEdit*>(object));
}

bool IsLineBoundary(QAccessible::TextBoundaryType boundary) {
  return boundary != QAccessible::CharBoundary && boundary != QAccessible::WordBoundary;
}

}  // namespace

FieldAccessible::FieldAccessible(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText) {}

QLineEdit* FieldAccessible::Edit() const {
  return static_cast<QLineEdit*>(widget());
}

int FieldAccessible::Units(int characters) const {
  const QString text = Edit()->text();
  int units = 0;
  for (int i = 0; i < characters && units < text.size(); ++i) {
    units += text[units].isHighSurrogate() && units + 1 < text.size() ? 2 : 1;
  }
  return units;
}

int FieldAccessible::Characters(int units) const {
  const QString text = Edit()->text();
  int characters = 0;
  for (int i = 0; i < units && i < text.size(); ++i) {
    if (!text[i].isLowSurrogate() || i == 0 || !text[i - 1].isHighSurrogate()) ++characters;
  }
  return characters;
}

QString FieldAccessible::Slice(int start, int end) const {
  const int from = Units(std::max(start, 0));
  return Edit()->text().mid(from, Units(std::max(end, start)) - from);
}

void FieldAccessible::SpanAt(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const {
  const QList<uint> characters = Edit()->text().toUcs4();
  const int count = int(characters.size());
  const int at = std::clamp(offset, 0, count);
  if (IsLineBoundary(boundary)) {
    *start = 0;
    *end = count;
  } else if (boundary == QAccessible::CharBoundary) {
    *start = at;
    *end = std::min(at + 1, count);
  } else {
    WordSpan(characters, at, start, end);
  }
}

QString FieldAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Value && Edit()->echoMode() == QLineEdit::Normal) return Edit()->text();
  return QAccessibleWidget::text(t);
}

void FieldAccessible::setText(QAccessible::Text t, const QString& text) {
  if (t == QAccessible::Value && !Edit()->isReadOnly()) {
    Edit()->setText(text);
    return;
  }
  QAccessibleWidget::setText(t, text);
}

QAccessible::State FieldAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.editable = true;
  state.readOnly = Edit()->isReadOnly();
  state.selectableText = true;
  return state;
}

void* FieldAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface) {
    return static_cast<QAccessibleEditableTextInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(type);
}

void FieldAccessible::selection(int selection_index, int* start, int* end) const {
  *start = *end = 0;
  if (selection_index != 0 || !Edit()->hasSelectedText()) return;
  const int from = Edit()->selectionStart();
  *start = Characters(from);
  *end = Characters(from + Edit()->selectionLength());
}

int FieldAccessible::selectionCount() const {
  return Edit()->hasSelectedText() ? 1 : 0;
}

void FieldAccessible::addSelection(int start, int end) {
  setSelection(0, start, end);
}

void FieldAccessible::removeSelection(int selection_index) {
  if (selection_index == 0) Edit()->deselect();
}

void FieldAccessible::setSelection(int selection_index, int start, int end) {
  if (selection_index != 0) return;
  const int from = Units(start);
  Edit()->setSelection(from, Units(end) - from);
}

int FieldAccessible::cursorPosition() const {
  return Characters(Edit()->cursorPosition());
}

void FieldAccessible::setCursorPosition(int position) {
  Edit()->setCursorPosition(Units(position));
}

QString FieldAccessible::text(int start, int end) const {
  return Slice(start, end);
}

QString FieldAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                                          int* start, int* end) const {
  SpanAt(offset, boundary, start, end);
  if (IsLineBoundary(boundary) || *start == 0) {
    *start = *end = -1;
    return {};
  }
  SpanAt(*start - 1, boundary, start, end);
  return Slice(*start, *end);
}

QString FieldAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                                         int* start, int* end) const {
  SpanAt(offset, boundary, start, end);
  if (IsLineBoundary(boundary) || *end >= characterCount()) {
    *start = *end = -1;
    return {};
  }
  SpanAt(*end, boundary, start, end);
  return Slice(*start, *end);
}

QString FieldAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundary,
                                      int* start, int* end) const {
  SpanAt(offset == -2 ? cursorPosition() : offset, boundary, start, end);
  return Slice(*start, *end);
}

int FieldAccessible::characterCount() const {
  return Characters(int(Edit()->text().size()));
}

QRect FieldAccessible::characterRect(int offset) const {
  // The text cursor is the one place of the text whose position the line edit tells; a character
  // stands as far from it as the text between them is wide.
  const QRect cursor = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  const QString text = Edit()->text();
  const int caret = Edit()->cursorPosition();
  const QFontMetrics metrics(Edit()->font());
  const auto x_of = [&](int units) {
    return units >= caret
               ? cursor.left() + metrics.horizontalAdvance(text.mid(caret, units - caret))
               : cursor.left() - metrics.horizontalAdvance(text.mid(units, caret - units));
  };
  const int left = x_of(Units(offset));
  const QRect local(left, cursor.top(), x_of(Units(offset + 1)) - left, cursor.height());
  return QRect(Edit()->mapToGlobal(local.topLeft()), local.size());
}

int FieldAccessible::offsetAtPoint(const QPoint& point) const {
  return Characters(Edit()->cursorPositionAt(Edit()->mapFromGlobal(point)));
}

void FieldAccessible::scrollToSubstring(int start, int end) {
  Edit()->setCursorPosition(Units(end));
  Edit()->setCursorPosition(Units(start));
}

QString FieldAccessible::attributes(int, int* start, int* end) const {
  // One run over the whole text: a field has a single font and colour.
  *start = 0;
  *end = characterCount();
  return {};
}

void FieldAccessible::deleteText(int start, int end) {
  replaceText(start, end, QString());
}

void FieldAccessible::insertText(int offset, const QString& text) {
  replaceText(offset, offset, text);
}

void FieldAccessible::replaceText(int start, int end, const QString& text) {
  if (Edit()->isReadOnly()) return;
  const int from = Units(start);
  Edit()->setText(Edit()->text().replace(from, Units(std::max(end, start)) - from, text));
}

void InstallFieldAccessible() {
  QAccessible::installFactory(FieldFactory);
}

}  // namespace tamrix::view
