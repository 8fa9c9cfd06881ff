#include "app/view/message_box.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QString>

#include "app/view/design_look.h"
#include "app/view/window_rules.h"

namespace tamrix::view {
namespace {

struct KindIcon {
  MessageKind kind;
  QMessageBox::Icon icon;
};
constexpr KindIcon kIcons[] = {
    {MessageKind::Plain, QMessageBox::NoIcon},
    {MessageKind::Warning, QMessageBox::Warning},
    {MessageKind::Error, QMessageBox::Critical},
};

QMessageBox::Icon IconOf(MessageKind kind) {
  for (const KindIcon& entry : kIcons) {
    if (entry.kind == kind) return entry.icon;
  }
  return QMessageBox::NoIcon;
}

// A message box is as wide as its text, and a short text ("计算正确") leaves too little of the
// title bar for the title once the window manager has put its buttons there. The box is made wide
// enough for the title in a title-bar font up to twice as wide as the text's, beside an icon and
// three buttons as wide as two lines of text each.
void WidenForTitle(QMessageBox& box) {
  QFont title_font = box.font();
  title_font.setWeight(QFont::Bold);
  const QFontMetrics metrics(title_font);
  const int width = 2 * metrics.horizontalAdvance(box.windowTitle()) + 4 * 2 * metrics.height();
  // QMessageBox lays itself out in a grid; a spacer across it makes the grid that wide.
  auto* grid = static_cast<QGridLayout*>(box.layout());
  grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                grid->rowCount(), 0, 1, grid->columnCount());
}

QAccessibleInterface* MessageBoxInterface(const QString& class_name, QObject* object) {
  if (class_name != QLatin1String("QMessageBox") || !object->isWidgetType()) return nullptr;
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Dialog);
}

}  // namespace

void InstallMessageBoxInterface() {
  QAccessible::installFactory(MessageBoxInterface);
}

void ShowMessageBox(QWidget* owner, MessageKind kind, std::string_view title,
                    std::string_view text) {
  QMessageBox box(IconOf(kind), FromUtf8(title), FromUtf8(text), QMessageBox::Ok, owner);
  box.setTextFormat(Qt::PlainText);
  // A screen reader says the kind in words before the text: the box's name, and its role a dialog,
  // which screen readers do not announce as a warning. It reads no label of a dialog of its own
  // accord, so the OK button, which has the focus, says the text.
  box.setAccessibleName(FromUtf8(NameIn(kMessageKindWords, kind)));
  box.button(QMessageBox::Ok)->setAccessibleDescription(FromUtf8(text));
  box.setDefaultButton(QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  // Styles that decorate dialog buttons put a green arrow on OK; the button shows its text alone.
  box.button(QMessageBox::Ok)->setIcon(QIcon());
  WidenForTitle(box);
  KeepWithOwner(box);
  box.exec();
}

std::optional<MessageKind> KindOfIcon(QMessageBox::Icon icon) {
  for (const KindIcon& entry : kIcons) {
    if (entry.icon == icon) return entry.kind;
  }
  return std::nullopt;
}

}  // namespace tamrix::view
