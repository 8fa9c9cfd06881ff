#include "app/view/coefficient_input.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <algorithm>
#include <utility>

#include "numtext/number_text.h"

namespace tamrix::view {

static_assert(kMaxCoefficientLength == 100000, "the refusal's message names the limit");

CoefficientValidator::CoefficientValidator(std::function<bool()> from_model,
                                           std::function<void()> refused, QObject* parent)
    : QValidator(parent), from_model_(std::move(from_model)), refused_(std::move(refused)) {}

namespace {

// The control characters (Unicode's category Cc): C0, DEL and C1.
bool IsControl(QChar c) {
  return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F);
}

// The characters of a text that a field keeps: all but its control characters.
qsizetype Kept(const QString& text) {
  return text.size() - std::count_if(text.cbegin(), text.cend(), IsControl);
}

// Whether a text is longer than a field takes.
bool TooLong(const QString& text) {
  return Kept(text) > kMaxCoefficientLength;
}

// The item 粘贴 of a field's standard context menu, by the caption Qt gives it.
QAction* PasteItem(const QMenu& menu) {
  const QString caption = QCoreApplication::translate("QLineEdit", "&Paste");
  for (QAction* action : menu.actions()) {
    if (action->text().section(QLatin1Char('\t'), 0, 0) == caption) return action;
  }
  return nullptr;
}

// Watches a field for the ways a paste arrives other than through its context menu.
class PasteGuard : public QObject {
 public:
  PasteGuard(QLineEdit& field, std::function<void()> refused)
      : QObject(&field), field_(field), refused_(std::move(refused)) {}

  // The clipboard's (or the selection's) text would make the field too long: told, not taken.
  bool Refuses(QClipboard::Mode mode) {
    const qsizetype after = field_.text().size() - field_.selectedText().size() +
                            Kept(QApplication::clipboard()->text(mode));
    if (after <= kMaxCoefficientLength) return false;
    refused_();
    return true;
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::KeyPress:
        return static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste) &&
               Refuses(QClipboard::Clipboard);
      case QEvent::MouseButtonRelease:
        return static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
               QApplication::clipboard()->supportsSelection() && Refuses(QClipboard::Selection);
      case QEvent::Drop: {
        const QMimeData* data = static_cast<QDropEvent*>(event)->mimeData();
        if (data == nullptr || !data->hasText() || !TooLong(data->text())) return false;
        refused_();
        return true;
      }
      default:
        return false;
    }
  }

 private:
  QLineEdit& field_;
  std::function<void()> refused_;
};

}  // namespace

void GuardCoefficientField(QLineEdit& field, std::function<bool()> from_model,
                           std::function<void()> refused) {
  field.setValidator(new CoefficientValidator(std::move(from_model), refused, &field));
  auto* guard = new PasteGuard(field, refused);
  field.installEventFilter(guard);
  // The context menu's 粘贴 asks the guard first.
  field.setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(&field, &QWidget::customContextMenuRequested, &field,
                   [&field, guard](QPoint at) {
                     QMenu* menu = field.createStandardContextMenu();
                     menu->setAttribute(Qt::WA_DeleteOnClose);
                     if (QAction* paste = PasteItem(*menu)) {
                       QObject::disconnect(paste, &QAction::triggered, nullptr, nullptr);
                       QObject::connect(paste, &QAction::triggered, &field, [&field, guard] {
                         if (!guard->Refuses(QClipboard::Clipboard)) field.paste();
                       });
                     }
                     menu->popup(field.mapToGlobal(at));
                   });
}

QValidator::State CoefficientValidator::validate(QString& input, int& pos) const {
  if (from_model_()) return Acceptable;
  if (TooLong(input)) {
    refused_();
    return Invalid;
  }
  if (std::none_of(input.cbegin(), input.cend(), IsControl)) return Acceptable;
  qsizetype kept = 0;
  int new_pos = pos;
  for (qsizetype i = 0; i < input.size(); ++i) {
    if (IsControl(input[i])) {
      if (i < pos) --new_pos;
      continue;
    }
    input[kept++] = input[i];
  }
  input.truncate(kept);
  pos = new_pos;
  return Acceptable;
}

}  // namespace tamrix::view
