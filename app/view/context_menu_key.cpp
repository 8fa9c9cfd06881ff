#include "app/view/context_menu_key.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QWidget>

namespace tamrix::view {

bool ContextMenuKey::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->keyCombination() == QKeyCombination(Qt::ShiftModifier, Qt::Key_F10)) {
      auto* widget = static_cast<QWidget*>(watched);
      // Where the Menu key puts it: at the text cursor.
      const QPoint at = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
      QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at),
                             key->modifiers());
      QApplication::sendEvent(widget, &menu);
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tamrix::view
