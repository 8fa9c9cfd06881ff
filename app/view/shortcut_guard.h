#pragma once
// Lets the menu shortcuts win over a text field's own use of the same keys.
//
// A line edit claims Ctrl+X (cut) and, on X11, Ctrl+H (erase a character) by accepting the
// ShortcutOverride event, and then the menu's shortcut never fires. Installed on a field, the guard
// swallows the override for every key sequence of the given actions, so the shortcut map sees the
// event unclaimed and triggers the action instead.

#include <QList>
#include <QObject>

class QAction;

namespace tamrix::view {

class ShortcutGuard : public QObject {
  Q_OBJECT

 public:
  ShortcutGuard(QList<QAction*> actions, QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QList<QAction*> actions_;
};

}  // namespace tamrix::view
