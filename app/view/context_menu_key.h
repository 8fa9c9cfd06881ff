#pragma once
// Shift+F10 opens the context menu of the text box that has the focus, as the Menu key does: many
// keyboards have no Menu key, and Shift+F10 is the keyboard's other way to it on every desktop.

#include <QObject>

namespace tamrix::view {

class ContextMenuKey : public QObject {
  Q_OBJECT

 public:
  explicit ContextMenuKey(QObject* parent) : QObject(parent) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tamrix::view
