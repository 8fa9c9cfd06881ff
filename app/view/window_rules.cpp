#include "app/view/window_rules.h"

#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QTimer>
#include <QWidget>

namespace tamrix::view {
namespace {

constexpr Qt::WindowStates kEnlarged = Qt::WindowMaximized | Qt::WindowFullScreen;

// The window that owns `dialog`, or nothing for a window of its own.
QWidget* OwnerOf(const QWidget& dialog) {
  return dialog.parentWidget() != nullptr ? dialog.parentWidget()->window() : nullptr;
}

// Shows `window` again if it is minimized, in the state it had before.
void Unminimize(QWidget& window) {
  if (window.isMinimized()) window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
}

// Undoes the states in `unwanted` on `window` after the event that brought them has been handled:
// changing a window's state from within its own state change is not reliable on every platform.
void Undo(QWidget* window, Qt::WindowStates unwanted) {
  QTimer::singleShot(0, window, [window = QPointer<QWidget>(window), unwanted] {
    if (window && (window->windowState() & unwanted)) {
      window->setWindowState(window->windowState() & ~unwanted);
    }
  });
}

class MaximizeUndoer : public QObject {
 public:
  explicit MaximizeUndoer(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::WindowStateChange &&
        (window_.windowState() & kEnlarged)) {
      Undo(&window_, kEnlarged);
    }
    return false;
  }

 private:
  QWidget& window_;
};

class MinimizeUndoer : public QObject {
 public:
  explicit MinimizeUndoer(QWidget& dialog) : QObject(&dialog), dialog_(dialog) {
    dialog.installEventFilter(this);
    if (QWidget* owner = OwnerOf(dialog)) owner->installEventFilter(this);
  }
  ~MinimizeUndoer() override {
    if (QWidget* owner = OwnerOf(dialog_)) owner->removeEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::WindowStateChange || !dialog_.isVisible()) return false;
    if (watched != &dialog_ && watched != OwnerOf(dialog_)) return false;
    auto* window = static_cast<QWidget*>(watched);
    if (window->windowState() & Qt::WindowMinimized) ShowBoth();
    return false;
  }

 private:
  void ShowBoth() {
    if (restoring_) return;
    restoring_ = true;
    QTimer::singleShot(0, this, [this] {
      restoring_ = false;
      if (QWidget* owner = OwnerOf(dialog_)) Unminimize(*owner);
      Unminimize(dialog_);
      dialog_.raise();
      dialog_.activateWindow();
    });
  }

  QWidget& dialog_;
  bool restoring_ = false;
};

}  // namespace

void KeepFromMaximizing(QWidget& window) {
  new MaximizeUndoer(window);
}

void KeepWithOwner(QWidget& dialog) {
  new MinimizeUndoer(dialog);
}

void CentreOverOwner(QWidget& dialog) {
  const QWidget* owner = OwnerOf(dialog);
  if (owner == nullptr) return;
  const QRect owner_frame = owner->frameGeometry();
  const QRect owner_client = owner->geometry();
  // The owner's frame around its client area, taken for the dialog's as well.
  const int left = owner_client.left() - owner_frame.left();
  const int top = owner_client.top() - owner_frame.top();
  const int right = owner_frame.right() - owner_client.right();
  const int bottom = owner_frame.bottom() - owner_client.bottom();
  const QSize frame_size = dialog.size() + QSize(left + right, top + bottom);
  QRect frame(QPoint(0, 0), frame_size);
  frame.moveCenter(owner_frame.center());
  dialog.setGeometry(QRect(frame.topLeft() + QPoint(left, top), dialog.size()));
}

}  // namespace tamrix::view
