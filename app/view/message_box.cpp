#include "app/view/message_box.h"

#include <QString>

#include "app/view/design_look.h"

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

}  // namespace

void ShowMessageBox(QWidget* owner, MessageKind kind, std::string_view title,
                    std::string_view text) {
  QMessageBox box(IconOf(kind), FromUtf8(title), FromUtf8(text), QMessageBox::Ok, owner);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

std::optional<MessageKind> KindOfIcon(QMessageBox::Icon icon) {
  for (const KindIcon& entry : kIcons) {
    if (entry.icon == icon) return entry.kind;
  }
  return std::nullopt;
}

}  // namespace tamrix::view
