#include "app/view/wrapped_caption_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace tamrix::view {

WrappedCaptionButton::WrappedCaptionButton(const QString& caption, int line_pitch, QWidget* parent)
    : QPushButton(caption, parent), line_pitch_(line_pitch) {}

void WrappedCaptionButton::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  const QStringList lines = option.text.split(QLatin1Char(' '));
  // The style draws the frame, the pressed look and the focus; the caption is drawn here.
  option.text.clear();
  painter.drawControl(QStyle::CE_PushButton, option);

  const int line_height = fontMetrics().height();
  const int block = line_pitch_ * (static_cast<int>(lines.size()) - 1) + line_height;
  int top = (height() - block) / 2;
  for (const QString& line : lines) {
    painter.drawItemText(QRect(0, top, width(), line_height), Qt::AlignHCenter | Qt::AlignTop,
                         palette(), isEnabled(), line, QPalette::ButtonText);
    top += line_pitch_;
  }
}

}  // namespace tamrix::view
