#include "app/view/message_box.h"

#include <QMessageBox>
#include <QString>

#include "app/view/design_look.h"

namespace tamrix::view {
namespace {

QMessageBox::Icon IconOf(MessageKind kind) {
  switch (kind) {
    case MessageKind::Warning:
      return QMessageBox::Warning;
    case MessageKind::Error:
      return QMessageBox::Critical;
    case MessageKind::Plain:
      break;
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

}  // namespace tamrix::view
