#include "app/view/return_presses_button.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace tamrix::view {

bool ReturnPressesButton::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (button != nullptr && plain &&
        (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      button->click();
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tamrix::view
