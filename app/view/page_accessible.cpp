#include "app/view/page_accessible.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <vector>

#include "app/view/word_span.h"

namespace tamrix::view {
namespace {

// Where the browser keeps the lines a screen reader reads.
constexpr char kSpokenLines[] = "tamrixSpokenLines";
constexpr uint kNewline = '\n';

QAccessibleInterface* PageFactory(const QString& class_name, QObject* object) {
  if (class_name != QLatin1String("QTextBrowser") || !object->isWidgetType()) return nullptr;
  return new PageAccessible(static_cast<QTextBrowser*>(object));
}

QString Joined(const QStringList& lines) {
  return lines.join(QLatin1Char('\n'));
}

bool IsNewline(QChar c) {
  return c == QLatin1Char('\n');
}
bool IsNewline(uint c) {
  return c == kNewline;
}

// Where each line of `text` starts, and one past its end as the last entry.
template <class Text>
std::vector<int> LineStarts(const Text& text) {
  std::vector<int> starts{0};
  for (int i = 0; i < int(text.size()); ++i) {
    if (IsNewline(text[i])) starts.push_back(i + 1);
  }
  starts.push_back(int(text.size()) + 1);
  return starts;
}

// The line of `starts` that holds `at`.
int LineOf(const std::vector<int>& starts, int at) {
  const auto after = std::upper_bound(starts.begin(), starts.end() - 1, at);
  return int(after - starts.begin()) - 1;
}

bool IsLineBoundary(QAccessible::TextBoundaryType boundary) {
  return boundary == QAccessible::LineBoundary || boundary == QAccessible::SentenceBoundary ||
         boundary == QAccessible::ParagraphBoundary;
}

QString FromCharacters(const QList<uint>& characters, int start, int end) {
  const int from = std::clamp(start, 0, int(characters.size()));
  const int to = std::clamp(end, from, int(characters.size()));
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()) + from,
                           to - from);
}

// Whether the page's spoken text is being told, as opposed to changes of its shown text.
bool telling_spoken = false;

}  // namespace

PageAccessible::PageAccessible(QTextBrowser* browser)
    : QAccessibleWidget(browser, QAccessible::EditableText) {}

QTextBrowser* PageAccessible::Browser() const {
  return static_cast<QTextBrowser*>(widget());
}

QList<uint> PageAccessible::Characters() const {
  return Joined(SpokenLines(*Browser())).toUcs4();
}

QString PageAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Value) return Joined(SpokenLines(*Browser()));
  return QAccessibleWidget::text(t);
}

QAccessible::State PageAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.readOnly = true;
  state.multiLine = true;
  state.selectableText = true;
  state.focusable = true;
  return state;
}

void* PageAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

int PageAccessible::OffsetOf(int position) const {
  const QString plain = Browser()->document()->toPlainText();
  const int at = std::clamp(position, 0, int(plain.size()));
  const std::vector<int> shown = LineStarts(plain);
  const int line = LineOf(shown, at);
  const int column = int(plain.mid(shown[line], at - shown[line]).toUcs4().size());
  const QList<uint> characters = Characters();
  const std::vector<int> spoken = LineStarts(characters);
  if (line + 1 >= int(spoken.size())) return int(characters.size());
  const int length = spoken[line + 1] - 1 - spoken[line];
  return spoken[line] + std::min(column, length);
}

int PageAccessible::PositionOf(int offset) const {
  const QList<uint> characters = Characters();
  const int at = std::clamp(offset, 0, int(characters.size()));
  const std::vector<int> spoken = LineStarts(characters);
  const int line = LineOf(spoken, at);
  const QString plain = Browser()->document()->toPlainText();
  const std::vector<int> shown = LineStarts(plain);
  if (line + 1 >= int(shown.size())) return int(plain.size());
  // The column in characters as UTF-16 units of the shown line, as far as that line reaches.
  const QString shown_line = plain.mid(shown[line], shown[line + 1] - 1 - shown[line]);
  const QList<uint> shown_characters = shown_line.toUcs4();
  const int column = std::min(at - spoken[line], int(shown_characters.size()));
  return shown[line] + int(FromCharacters(shown_characters, 0, column).size());
}

void PageAccessible::SpanAt(int offset, QAccessible::TextBoundaryType boundary, int* start,
                            int* end) const {
  const QList<uint> characters = Characters();
  const int count = int(characters.size());
  const int at = std::clamp(offset, 0, count);
  if (boundary == QAccessible::NoBoundary) {
    *start = 0;
    *end = count;
  } else if (IsLineBoundary(boundary)) {
    // A line with the newline that ends it.
    const std::vector<int> starts = LineStarts(characters);
    const int line = LineOf(starts, at);
    *start = starts[line];
    *end = std::min(starts[line + 1], count);
  } else if (boundary == QAccessible::CharBoundary) {
    *start = at;
    *end = std::min(at + 1, count);
  } else {
    WordSpan(characters, at, start, end);
  }
}

void PageAccessible::selection(int selection_index, int* start, int* end) const {
  *start = *end = 0;
  const QTextCursor cursor = Browser()->textCursor();
  if (selection_index != 0 || !cursor.hasSelection()) return;
  *start = OffsetOf(cursor.selectionStart());
  *end = OffsetOf(cursor.selectionEnd());
}

int PageAccessible::selectionCount() const {
  return Browser()->textCursor().hasSelection() ? 1 : 0;
}

void PageAccessible::addSelection(int start, int end) {
  setSelection(0, start, end);
}

void PageAccessible::removeSelection(int selection_index) {
  if (selection_index != 0) return;
  QTextCursor cursor = Browser()->textCursor();
  cursor.clearSelection();
  Browser()->setTextCursor(cursor);
}

void PageAccessible::setSelection(int selection_index, int start, int end) {
  if (selection_index != 0) return;
  QTextCursor cursor = Browser()->textCursor();
  cursor.setPosition(PositionOf(start));
  cursor.setPosition(PositionOf(end), QTextCursor::KeepAnchor);
  Browser()->setTextCursor(cursor);
}

int PageAccessible::cursorPosition() const {
  return OffsetOf(Browser()->textCursor().position());
}

void PageAccessible::setCursorPosition(int position) {
  QTextCursor cursor = Browser()->textCursor();
  cursor.setPosition(PositionOf(position));
  Browser()->setTextCursor(cursor);
}

QString PageAccessible::text(int start, int end) const {
  return FromCharacters(Characters(), start, end);
}

QString PageAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                                         int* start, int* end) const {
  SpanAt(offset, boundary, start, end);
  if (boundary == QAccessible::NoBoundary || *start == 0) {
    *start = *end = -1;
    return {};
  }
  SpanAt(*start - 1, boundary, start, end);
  return text(*start, *end);
}

QString PageAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                                        int* start, int* end) const {
  SpanAt(offset, boundary, start, end);
  if (boundary == QAccessible::NoBoundary || *end >= characterCount()) {
    *start = *end = -1;
    return {};
  }
  SpanAt(*end, boundary, start, end);
  return text(*start, *end);
}

QString PageAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                                     int* end) const {
  SpanAt(offset == -2 ? cursorPosition() : offset, boundary, start, end);
  return text(*start, *end);
}

int PageAccessible::characterCount() const {
  return int(Characters().size());
}

QRect PageAccessible::characterRect(int offset) const {
  // Where the shown character of the same place stands: the spoken text is not drawn.
  QTextCursor cursor(Browser()->document());
  cursor.setPosition(PositionOf(offset));
  const QRect caret = Browser()->cursorRect(cursor);
  const QRect local(caret.left(), caret.top(), QFontMetrics(Browser()->font()).averageCharWidth(),
                    caret.height());
  return QRect(Browser()->viewport()->mapToGlobal(local.topLeft()), local.size());
}

int PageAccessible::offsetAtPoint(const QPoint& point) const {
  const QPoint local = Browser()->viewport()->mapFromGlobal(point);
  return OffsetOf(Browser()->cursorForPosition(local).position());
}

void PageAccessible::scrollToSubstring(int start, int end) {
  QTextCursor cursor(Browser()->document());
  cursor.setPosition(PositionOf(end));
  Browser()->setTextCursor(cursor);
  Browser()->ensureCursorVisible();
  setCursorPosition(start);
  Browser()->ensureCursorVisible();
}

QString PageAccessible::attributes(int, int* start, int* end) const {
  // One run over the whole text: the spoken text has no fonts of its own.
  *start = 0;
  *end = characterCount();
  return {};
}

namespace {

// ↑ and ↓ move the caret by a line of the page, a step, not by a row of its wrapping: a screen
// reader says the whole line at the caret, which a row of a wrapped line would say again.
class LineKeys : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() != Qt::NoModifier && key->modifiers() != Qt::KeypadModifier) return false;
    if (key->key() != Qt::Key_Up && key->key() != Qt::Key_Down) return false;
    auto* browser = static_cast<QTextBrowser*>(watched);
    QTextCursor cursor = browser->textCursor();
    cursor.clearSelection();
    cursor.movePosition(key->key() == Qt::Key_Up ? QTextCursor::PreviousBlock
                                                 : QTextCursor::NextBlock);
    browser->setTextCursor(cursor);
    browser->ensureCursorVisible();
    return true;
  }
};

}  // namespace

void MakeReadablePage(QTextBrowser& browser) {
  browser.setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
  browser.installEventFilter(new LineKeys(&browser));
  // While assistive technology listens, Qt may have made the browser its interface as a text edit
  // before it was a text browser; that one goes, and the next is this one.
  QAccessibleInterface* made = QAccessible::queryAccessibleInterface(&browser);
  if (made != nullptr && dynamic_cast<PageAccessible*>(made) == nullptr) {
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
  }
}

bool IsPageEventOutOfTurn(QAccessibleEvent& event) {
  auto* browser = qobject_cast<QTextBrowser*>(event.object());
  if (browser == nullptr) return false;
  auto* page = dynamic_cast<PageAccessible*>(event.accessibleInterface());
  if (page == nullptr) return false;
  switch (event.type()) {
    case QAccessible::TextCaretMoved:
      static_cast<QAccessibleTextCursorEvent&>(event).setCursorPosition(
          page->OffsetOf(browser->textCursor().position()));
      return false;
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
      return !telling_spoken;
    default:
      return false;
  }
}

void SetSpokenLines(QTextBrowser& browser, const QStringList& lines) {
  const QString before = Joined(SpokenLines(browser));
  browser.setProperty(kSpokenLines, lines);
  if (!QAccessible::isActive()) return;
  QAccessibleTextUpdateEvent event(&browser, 0, before, Joined(lines));
  telling_spoken = true;
  QAccessible::updateAccessibility(&event);
  telling_spoken = false;
}

QStringList SpokenLines(const QTextBrowser& browser) {
  const QVariant lines = browser.property(kSpokenLines);
  if (lines.isValid()) return lines.toStringList();
  return browser.document()->toPlainText().split(QLatin1Char('\n'));
}

void InstallPageAccessible() {
  QAccessible::installFactory(PageFactory);
}

}  // namespace tamrix::view
