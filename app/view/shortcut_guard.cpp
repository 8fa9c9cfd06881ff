#include "app/view/shortcut_guard.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>

namespace tamrix::view {

ShortcutGuard::ShortcutGuard(QList<QAction*> actions, QObject* parent)
    : QObject(parent), actions_(std::move(actions)) {}

bool ShortcutGuard::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::ShortcutOverride) {
    const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
    for (const QAction* action : actions_) {
      if (action->shortcut() == pressed) {
        event->ignore();
        return true;
      }
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tamrix::view
