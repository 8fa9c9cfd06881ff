#pragma once
// The frame rules of the program's windows, kept also under window managers that ignore the hints
// Qt passes on (openbox offers maximize on every resizable window and minimize on every dialog).

class QWidget;

namespace tamrix::view {

// `window` asks for no maximize button; a maximize or full screen that a window manager performs
// all the same (its menu, a double click on the title bar, a key such as Alt+F11) is undone at
// once, and the window goes back to its size before.
void KeepFromMaximizing(QWidget& window);

// While the modal window `dialog` is open, neither it nor its owner stays minimized: a window
// manager that minimizes the dialog (and with it, as most do, its owner) sees both shown again,
// the dialog on top and active, so the owner is never left locked behind a hidden dialog.
void KeepWithOwner(QWidget& dialog);

// Places `dialog`, not yet shown, with its frame centred over its owner's frame. The dialog's own
// frame is not known before it is shown, so it is taken to be as wide as the owner's.
void CentreOverOwner(QWidget& dialog);

}  // namespace tamrix::view
