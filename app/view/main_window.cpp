#include "app/view/main_window.h"

#include <QMessageBox>

#include "solvers/panels.h"

namespace tamrix::view {

MainWindow::MainWindow() : model_(*this) {
  setObjectName("frmMain");
  ConnectPanelHandlers(model_);
}

MainWindow::~MainWindow() = default;

void MainWindow::ShowMessage(MessageKind, std::string_view title, std::string_view text) {
  QMessageBox::information(this, QString::fromUtf8(title.data(), title.size()),
                           QString::fromUtf8(text.data(), text.size()));
}

}  // namespace tamrix::view
