#pragma once
// The Qt view of frmMain. It owns the model, shows every change of it at once, and turns the user's
// presses into Click events; every change of a field's text, however it was made (typing, paste,
// undo, an input method, assistive technology), goes into the model as it happens.

#include <QMainWindow>
#include <array>

#include "app/model/frm_main.h"
#include "app/view/screen_reader.h"

class QLineEdit;
class QPushButton;

namespace tamrix::view {

class ClientArea;

class MainWindow : public QMainWindow, private FrmMainPresenter {
  Q_OBJECT

 public:
  // The window in its design state and size, with the focus set in Text1; centred when first shown.
  MainWindow();
  ~MainWindow() override;

  FrmMain& Model() { return model_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void TextChanged(Field field) override;
  void DescriptionChanged(Field field) override;
  void EnabledChanged(Button button) override;
  void LinePrinted(std::size_t line_index) override;
  void ShowMessage(MessageKind kind, std::string_view title, std::string_view text) override;
  void ShowAbout() override;
  void Unload() override;

  void BuildMenus();
  void BuildControls();
  void AddCopyExactItem(QLineEdit* edit, Field field);
  void ApplySystemColours();
  void CentreOnScreen();
  void ReturnFromModal();
  void Press(Button button);

  FrmMain model_;
  ClientArea* client_;
  std::array<QLineEdit*, kFieldCount> fields_{};
  std::array<QPushButton*, kButtonCount> buttons_{};
  SpokenResults spoken_results_{model_, buttons_};
  int messages_shown_ = 0;
  // Set while the view shows a text of the model, which is not a new edit.
  bool showing_model_text_ = false;
  QList<QAction*> menu_actions_;
  bool shown_ = false;
  bool closing_ = false;
};

}  // namespace tamrix::view
