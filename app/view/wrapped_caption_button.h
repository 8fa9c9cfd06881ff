#pragma once
// A push button whose caption breaks at each blank into lines a fixed distance apart, so that the
// lines of "X1= X2=" stand level with the two result fields beside the button.

#include <QPushButton>

namespace tamrix::view {

class WrappedCaptionButton : public QPushButton {
  Q_OBJECT

 public:
  WrappedCaptionButton(const QString& caption, int line_pitch, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int line_pitch_;
};

}  // namespace tamrix::view
