#include "app/view/field_menus.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "app/view/design_look.h"
#include "app/view/view_texts.h"

namespace tamrix::view {
namespace {

// Makes a menu's first item that can be chosen the current one once the menu is on the screen: a
// screen reader passes over an item of a menu that is not shown yet.
class StartOnFirstItem : public QObject {
 public:
  explicit StartOnFirstItem(QMenu& menu) : QObject(&menu), menu_(menu) {
    if (QWindow* window = menu.windowHandle(); window != nullptr && !window->isExposed()) {
      window->installEventFilter(this);
    } else {
      Choose();
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
      watched->removeEventFilter(this);
      // After the menu has handled its exposure and drawn itself.
      QTimer::singleShot(0, this, [this] { Choose(); });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void Choose() {
    for (QAction* action : menu_.actions()) {
      if (action->isEnabled() && !action->isSeparator()) {
        menu_.setActiveAction(action);
        break;
      }
    }
    deleteLater();
  }

  QMenu& menu_;
};

}  // namespace

bool FieldMenus::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (key->keyCombination() != QKeyCombination(Qt::ShiftModifier, Qt::Key_F10)) break;
      auto* widget = static_cast<QWidget*>(watched);
      // Where the Menu key puts it: at the text cursor.
      const QPoint at = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
      QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at));
      QApplication::sendEvent(widget, &menu);
      return true;
    }
    case QEvent::ContextMenu: {
      if (opening_) break;
      // The text box makes its menu and opens it; then it is named, and one opened from the
      // keyboard starts on its first item once it is on the screen (a screen reader passes over
      // an item of a hidden menu).
      const QScopedValueRollback opening(opening_, true);
      QApplication::sendEvent(watched, event);
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (menu == nullptr) return true;
      menu->setAccessibleName(FromUtf8(spoken::kContextMenu));
      // Qt tells nobody that the focus is back in the text box once the menu has closed, and a
      // screen reader would go on taking the window for the focus.
      auto* widget = static_cast<QWidget*>(watched);
      connect(menu, &QMenu::aboutToHide, widget, [widget] {
        QTimer::singleShot(0, widget, [widget] {
          if (!widget->hasFocus()) return;
          QAccessibleEvent focus(widget, QAccessible::Focus);
          QAccessible::updateAccessibility(&focus);
        });
      });
      if (static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
        new StartOnFirstItem(*menu);
      }
      return true;
    }
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tamrix::view
