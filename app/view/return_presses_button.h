#pragma once
// Return or Enter presses the button that has the focus, as Space does.
//
// Students move to a solve button with Tab and press Return. A Qt push button outside a dialog
// takes only Space; making it an auto-default button would also make it the window's default
// button while it has the focus, and the window has none. Installed on a button, this filter
// clicks it on Return and Enter instead.

#include <QObject>

namespace tamrix::view {

class ReturnPressesButton : public QObject {
  Q_OBJECT

 public:
  explicit ReturnPressesButton(QObject* parent) : QObject(parent) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tamrix::view
