#pragma once
// A focus frame that is plainly seen at every scale: two pixels of the system's highlight colour
// along the edge of the button or text box that has the keyboard, in every window of the program.
// The style's own mark of the focus is a one-pixel outline in a colour close to the frame's.
//
// The frame is a widget beside the focused control, drawn over the control's edge and passing every
// mouse event through. It is a QFocusFrame, which assistive technology does not count among the
// control's children.

#include <QObject>
#include <QPointer>

class QWidget;

namespace tamrix::view {

class FocusFrameWidget;

class FocusFrames : public QObject {
  Q_OBJECT

 public:
  // Follows the focus of the whole application while `parent` lives.
  explicit FocusFrames(QObject* parent);

  // The frame's width in logical pixels.
  static constexpr int kWidth = 2;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FocusMoved(QWidget* now);
  void Fit();

  QPointer<FocusFrameWidget> frame_;
  QPointer<QWidget> framed_;
};

}  // namespace tamrix::view
