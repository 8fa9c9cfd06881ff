#pragma once
// The context menu of a text box from the keyboard. Shift+F10 opens it, as the Menu key does: many
// keyboards have no Menu key, and Shift+F10 is the keyboard's other way to it on every desktop. A
// menu opened from the keyboard starts on its first item that can be chosen, so that a screen
// reader says the menu and the item at once; Qt opens it with no item chosen and nothing is said.

#include <QObject>

namespace tamrix::view {

class FieldMenus : public QObject {
  Q_OBJECT

 public:
  explicit FieldMenus(QObject* parent) : QObject(parent) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Set while the text box handles the menu request passed on to it.
  bool opening_ = false;
};

}  // namespace tamrix::view
