#include "tools/tamrix-drive/user_actions.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace tamrix::drive {
namespace {

QWindow& WindowOf(QWidget& widget) {
  return *widget.window()->windowHandle();
}

}  // namespace

QWidget* WidgetAt(QWidget& widget, QPoint pos) {
  QWidget* window = widget.window();
  const QPoint in_window = widget.mapTo(window, pos);
  QWidget* child = window->childAt(in_window);
  return child != nullptr ? child : window;
}

void ClickAt(QWidget& widget, QPoint pos) {
  QTest::mouseClick(&WindowOf(widget), Qt::LeftButton, Qt::NoModifier,
                    widget.mapTo(widget.window(), pos));
}

void Click(QWidget& widget) {
  ClickAt(widget, widget.rect().center());
}

std::optional<std::string> ChooseMenuItem(QMenuBar& bar, QMenu& menu, QAction& item) {
  const QRect title = bar.actionGeometry(menu.menuAction());
  if (!title.isValid()) return "the menu bar does not show " + menu.objectName().toStdString();
  ClickAt(bar, title.center());
  if (!QTest::qWaitFor([&] { return menu.isVisible(); }, 2000)) {
    return menu.objectName().toStdString() + " did not open";
  }
  const QRect row = menu.actionGeometry(&item);
  if (!row.isValid() || !item.isVisible()) {
    menu.hide();
    return menu.objectName().toStdString() + " does not show " + item.objectName().toStdString();
  }
  ClickAt(menu, row.center());
  return std::nullopt;
}

void PressKeys(QWindow& target, const QKeySequence& keys) {
  // A key may close the window it went to (Escape in a dialog).
  QPointer<QWindow> alive(&target);
  for (int i = 0; i < keys.count() && alive; ++i) {
    QTest::keyClick(&target, keys[i].key(), keys[i].keyboardModifiers());
  }
}

void TypeText(QWindow& target, const QString& text) {
  QPointer<QWindow> alive(&target);
  for (const char32_t c : text.toUcs4()) {
    if (!alive) return;
    // A printable key's code is its character in upper case, and the event carries the character
    // itself; for characters beyond ASCII (full-width digits, CJK) this is what a keyboard layout
    // that has them sends.
    const auto key = static_cast<Qt::Key>(QChar::toUpper(c));
    QTest::sendKeyEvent(QTest::Click, &target, key, QString::fromUcs4(&c, 1), Qt::NoModifier);
  }
}

void CloseLikeCloseBox(QWidget& window) {
  window.windowHandle()->close();
}

}  // namespace tamrix::drive
