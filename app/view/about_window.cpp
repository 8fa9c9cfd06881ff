#include "app/view/about_window.h"

#include <QDialog>

namespace tamrix::view {

// PLACEHOLDER until the About window lands.
void ShowAboutWindow(QWidget* owner) {
  QDialog dialog(owner);
  dialog.setObjectName("frmAbout");
  dialog.exec();
}

}  // namespace tamrix::view
