#include "app/view/field_accessible.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QTextCursor>
#include <algorithm>

#include "app/view/equation_field.h"
#include "app/view/word_span.h"

namespace tamrix::view {

class FieldAccessible::Box {
 public:
  virtual ~Box() = default;
  virtual QString Text() const = 0;
  // Whether the text is shown as it is (not a password's).
  virtual bool Shown() const = 0;
  virtual bool ReadOnly() const = 0;
  virtual void SetText(const QString& text) = 0;
  virtual bool HasSelection() const = 0;
  virtual int SelectionStart() const = 0;
  virtual int SelectionEnd() const = 0;
  virtual void Deselect() = 0;
  virtual void Select(int from, int to) = 0;
  virtual int Cursor() const = 0;
  virtual void SetCursor(int at) = 0;
  // Where the units [from, to) of one line stand on the screen.
  virtual QRect Rect(int from, int to) const = 0;
  virtual int UnitAt(const QPoint& global) const = 0;
  // Brings the units [from, to) into view.
  virtual void ScrollTo(int from, int to) = 0;
};

namespace {

class LineBox : public FieldAccessible::Box {
 public:
  explicit LineBox(QLineEdit* edit) : edit_(edit) {}
  QString Text() const override { return edit_->text(); }
  bool Shown() const override { return edit_->echoMode() == QLineEdit::Normal; }
  bool ReadOnly() const override { return edit_->isReadOnly(); }
  void SetText(const QString& text) override { edit_->setText(text); }
  bool HasSelection() const override { return edit_->hasSelectedText(); }
  int SelectionStart() const override { return edit_->selectionStart(); }
  int SelectionEnd() const override { return edit_->selectionEnd(); }
  void Deselect() override { edit_->deselect(); }
  void Select(int from, int to) override { edit_->setSelection(from, to - from); }
  int Cursor() const override { return edit_->cursorPosition(); }
  void SetCursor(int at) override { edit_->setCursorPosition(at); }
  QRect Rect(int from, int to) const override {
    // The text cursor is the one place of the text whose position the line edit tells; a character
    // stands as far from it as the text between them is wide.
    const QRect cursor = edit_->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QString text = edit_->text();
    const int caret = edit_->cursorPosition();
    const QFontMetrics metrics(edit_->font());
    const auto x_of = [&](int units) {
      return units >= caret
                 ? cursor.left() + metrics.horizontalAdvance(text.mid(caret, units - caret))
                 : cursor.left() - metrics.horizontalAdvance(text.mid(units, caret - units));
    };
    const int left = x_of(from);
    const QRect local(left, cursor.top(), x_of(to) - left, cursor.height());
    return QRect(edit_->mapToGlobal(local.topLeft()), local.size());
  }
  int UnitAt(const QPoint& global) const override {
    return edit_->cursorPositionAt(edit_->mapFromGlobal(global));
  }
  void ScrollTo(int from, int to) override {
    edit_->setCursorPosition(to);
    edit_->setCursorPosition(from);
  }

 private:
  QLineEdit* edit_;
};

class FieldBox : public FieldAccessible::Box {
 public:
  explicit FieldBox(EquationField* field) : field_(field) {}
  QString Text() const override { return field_->Text(); }
  bool Shown() const override { return true; }
  bool ReadOnly() const override { return field_->isReadOnly(); }
  void SetText(const QString& text) override { field_->setPlainText(text); }
  bool HasSelection() const override { return field_->textCursor().hasSelection(); }
  int SelectionStart() const override { return field_->textCursor().selectionStart(); }
  int SelectionEnd() const override { return field_->textCursor().selectionEnd(); }
  void Deselect() override {
    QTextCursor cursor = field_->textCursor();
    cursor.clearSelection();
    field_->setTextCursor(cursor);
  }
  void Select(int from, int to) override { field_->Select(Held(from), Held(to) - Held(from)); }
  int Cursor() const override { return field_->textCursor().position(); }
  void SetCursor(int at) override {
    QTextCursor cursor = field_->textCursor();
    cursor.setPosition(Held(at));
    field_->setTextCursor(cursor);
  }
  QRect Rect(int from, int to) const override {
    const QRect left = CaretAt(from);
    const QRect right = CaretAt(to);
    const int width = right.top() == left.top()
                          ? right.left() - left.left()
                          : field_->fontMetrics().horizontalAdvance(Text().mid(from, to - from));
    const QRect local(left.left(), left.top(), width, left.height());
    return QRect(field_->viewport()->mapToGlobal(local.topLeft()), local.size());
  }
  int UnitAt(const QPoint& global) const override {
    return field_->cursorForPosition(field_->viewport()->mapFromGlobal(global)).position();
  }
  void ScrollTo(int from, int to) override {
    SetCursor(to);
    SetCursor(from);
    field_->ensureCursorVisible();
  }

 private:
  // A position held within the text.
  int Held(int units) const { return std::clamp(units, 0, int(Text().size())); }
  QRect CaretAt(int units) const {
    QTextCursor cursor(field_->document());
    cursor.setPosition(Held(units));
    return field_->cursorRect(cursor);
  }
  EquationField* field_;
};

QAccessibleInterface* FieldFactory(const QString& class_name, QObject* object) {
  if (!object->isWidgetType()) return nullptr;
  if (class_name == QLatin1String("QLineEdit")) {
    return new FieldAccessible(static_cast<QLineEdit*>(object));
  }
  if (auto* field = qobject_cast<EquationField*>(object);
      field != nullptr &&
      class_name == QLatin1String(EquationField::staticMetaObject.className())) {
    return new FieldAccessible(field);
  }
  return nullptr;
}

bool IsLineBoundary(QAccessible::TextBoundaryType boundary) {
  return boundary != QAccessible::CharBoundary && boundary != QAccessible::WordBoundary;
}

}  // namespace

FieldAccessible::FieldAccessible(QLineEdit* edit)
    : QAccessibleWidget(edit, QAccessible::EditableText), box_(std::make_unique<LineBox>(edit)) {}

FieldAccessible::FieldAccessible(EquationField* field)
    : QAccessibleWidget(field, QAccessible::EditableText),
      box_(std::make_unique<FieldBox>(field)) {}

FieldAccessible::~FieldAccessible() = default;

int FieldAccessible::Units(int characters) const {
  const QString text = box_->Text();
  int units = 0;
  for (int i = 0; i < characters && units < text.size(); ++i) {
    units += text[units].isHighSurrogate() && units + 1 < text.size() ? 2 : 1;
  }
  return units;
}

int FieldAccessible::Characters(int units) const {
  const QString text = box_->Text();
  int characters = 0;
  for (int i = 0; i < units && i < text.size(); ++i) {
    if (!text[i].isLowSurrogate() || i == 0 || !text[i - 1].isHighSurrogate()) ++characters;
  }
  return characters;
}

QString FieldAccessible::Slice(int start, int end) const {
  const int from = Units(std::max(start, 0));
  return box_->Text().mid(from, Units(std::max(end, start)) - from);
}

void FieldAccessible::SpanAt(int offset, QAccessible::TextBoundaryType boundary, int* start,
                             int* end) const {
  const QList<uint> characters = box_->Text().toUcs4();
  const int count = int(characters.size());
  const int at = std::clamp(offset, 0, count);
  if (IsLineBoundary(boundary)) {
    // The line through `at`, with the "\n" that ends it.
    *start = at;
    while (*start > 0 && characters[*start - 1] != '\n') --*start;
    *end = at;
    while (*end < count && characters[*end] != '\n') ++*end;
    *end = std::min(*end + 1, count);
  } else if (boundary == QAccessible::CharBoundary) {
    *start = at;
    *end = std::min(at + 1, count);
  } else {
    WordSpan(characters, at, start, end);
  }
}

QString FieldAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Value && box_->Shown()) return box_->Text();
  return QAccessibleWidget::text(t);
}

void FieldAccessible::setText(QAccessible::Text t, const QString& text) {
  if (t == QAccessible::Value && !box_->ReadOnly()) {
    box_->SetText(text);
    return;
  }
  QAccessibleWidget::setText(t, text);
}

QAccessible::State FieldAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.editable = true;
  state.readOnly = box_->ReadOnly();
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
  if (selection_index != 0 || !box_->HasSelection()) return;
  *start = Characters(box_->SelectionStart());
  *end = Characters(box_->SelectionEnd());
}

int FieldAccessible::selectionCount() const {
  return box_->HasSelection() ? 1 : 0;
}

void FieldAccessible::addSelection(int start, int end) {
  setSelection(0, start, end);
}

void FieldAccessible::removeSelection(int selection_index) {
  if (selection_index == 0) box_->Deselect();
}

void FieldAccessible::setSelection(int selection_index, int start, int end) {
  if (selection_index != 0) return;
  box_->Select(Units(start), Units(end));
}

int FieldAccessible::cursorPosition() const {
  return Characters(box_->Cursor());
}

void FieldAccessible::setCursorPosition(int position) {
  box_->SetCursor(Units(position));
}

QString FieldAccessible::text(int start, int end) const {
  return Slice(start, end);
}

QString FieldAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                                          int* start, int* end) const {
  SpanAt(offset, boundary, start, end);
  if (*start == 0) {
    *start = *end = -1;
    return {};
  }
  SpanAt(*start - 1, boundary, start, end);
  return Slice(*start, *end);
}

QString FieldAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                                         int* start, int* end) const {
  SpanAt(offset, boundary, start, end);
  if (*end >= characterCount()) {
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
  return Characters(int(box_->Text().size()));
}

QRect FieldAccessible::characterRect(int offset) const {
  return box_->Rect(Units(offset), Units(offset + 1));
}

int FieldAccessible::offsetAtPoint(const QPoint& point) const {
  return Characters(box_->UnitAt(point));
}

void FieldAccessible::scrollToSubstring(int start, int end) {
  box_->ScrollTo(Units(start), Units(end));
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
  if (box_->ReadOnly()) return;
  const int from = Units(start);
  box_->SetText(box_->Text().replace(from, Units(std::max(end, start)) - from, text));
}

void InstallFieldAccessible() {
  QAccessible::installFactory(FieldFactory);
}

}  // namespace tamrix::view
