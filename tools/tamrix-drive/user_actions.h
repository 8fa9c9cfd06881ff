#pragma once
// What a user does with the mouse and the keyboard, as window-system events: a click goes to the
// window at a position and reaches whatever lies there, keys go to the window and reach its focus
// widget after the shortcuts have had their turn. Nothing here calls a widget's slots directly.

#include <QKeySequence>
#include <QPoint>
#include <QString>
#include <optional>
#include <string>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class QWindow;

namespace tamrix::drive {

// The widget that a click at `pos` (in `widget`'s coordinates) reaches.
QWidget* WidgetAt(QWidget& widget, QPoint pos);

// A left click at `pos` in `widget`'s coordinates.
void ClickAt(QWidget& widget, QPoint pos);
// A left click at the centre of `widget`.
void Click(QWidget& widget);

// Opens `menu` from the menu bar with a click on its title, then clicks `item` in it. Returns why
// not, if the menu cannot be opened or does not show the item.
std::optional<std::string> ChooseMenuItem(QMenuBar& bar, QMenu& menu, QAction& item);

// Presses and releases each key combination of `keys` in turn, as a keyboard sends them to
// `target`: modifiers down, key down, key up, modifiers up.
void PressKeys(QWindow& target, const QKeySequence& keys);

// Types `text` into the focus widget of `target`, one key event for each character. `text` holds
// no control characters.
void TypeText(QWindow& target, const QString& text);

// What the close button of a window's title bar does: the window system asks the window to close.
void CloseLikeCloseBox(QWidget& window);

}  // namespace tamrix::drive
