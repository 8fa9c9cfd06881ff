#include "app/view/focus_frame.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QFocusFrame>
#include <QLineEdit>
#include <QPainter>

namespace tamrix::view {

class FocusFrameWidget : public QFocusFrame {
 public:
  using QFocusFrame::QFocusFrame;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const qreal half = FocusFrames::kWidth / 2.0;
    painter.setPen(QPen(palette().color(QPalette::Active, QPalette::Highlight), FocusFrames::kWidth,
                        Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
  }
};

namespace {

bool TakesAFrame(const QWidget* widget) {
  return qobject_cast<const QAbstractButton*>(widget) != nullptr ||
         qobject_cast<const QLineEdit*>(widget) != nullptr ||
         qobject_cast<const QAbstractScrollArea*>(widget) != nullptr;
}

}  // namespace

FocusFrames::FocusFrames(QObject* parent) : QObject(parent) {
  connect(qApp, &QApplication::focusChanged, this,
          [this](QWidget*, QWidget* now) { FocusMoved(now); });
  FocusMoved(QApplication::focusWidget());
}

void FocusFrames::FocusMoved(QWidget* now) {
  if (framed_) framed_->removeEventFilter(this);
  framed_ = now != nullptr && !now->isWindow() && TakesAFrame(now) ? now : nullptr;
  if (!framed_) {
    if (frame_) frame_->hide();
    return;
  }
  // The frame stands beside the control, above it and above the neighbours that overlap its edge;
  // it goes with their parent when that one is destroyed.
  QWidget* parent = framed_->parentWidget();
  if (!frame_) frame_ = new FocusFrameWidget(parent);
  if (frame_->parentWidget() != parent) frame_->setParent(parent);
  framed_->installEventFilter(this);
  Fit();
  frame_->show();
}

void FocusFrames::Fit() {
  frame_->setGeometry(framed_->geometry());
  frame_->raise();
}

bool FocusFrames::eventFilter(QObject* watched, QEvent* event) {
  if (watched == framed_ && frame_ &&
      (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
    Fit();
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace tamrix::view
