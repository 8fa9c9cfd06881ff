#pragma once
// sbStatusBar: the text panel "状态", the date and the time, kept current by the bar itself.

#include <QStatusBar>

class QLabel;
class QTimer;

namespace tamrix::view {

class StatusBar : public QStatusBar {
  Q_OBJECT

 public:
  explicit StatusBar(QWidget* parent);

  // The text panel says "正在计算…" while a press is being computed, "状态" otherwise.
  void ShowComputing(bool computing);

 private:
  void ShowClock();

  QLabel* text_;
  QLabel* date_;
  QLabel* time_;
  QTimer* clock_;
};

}  // namespace tamrix::view
