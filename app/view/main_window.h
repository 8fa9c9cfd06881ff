#pragma once

#include <QMainWindow>
#include <memory>

#include "app/model/frm_main.h"

namespace tamrix::view {

// PLACEHOLDER: the Qt view of frmMain.
class MainWindow : public QMainWindow, private FrmMainPresenter {
 public:
  MainWindow();
  ~MainWindow() override;
  FrmMain& Model() { return model_; }

 private:
  void ShowMessage(MessageKind kind, std::string_view title, std::string_view text) override;
  FrmMain model_;
};

}  // namespace tamrix::view
