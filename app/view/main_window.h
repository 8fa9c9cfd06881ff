#pragma once
// The Qt view of frmMain. It shows every change of the model at once and turns the user's presses
// into Click events; every change of a field's text, however it was made (typing, paste, undo, an
// input method, assistive technology), goes into the model as it happens.

#include <QMainWindow>
#include <QPointer>
#include <array>

#include "app/model/frm_main.h"
#include "app/view/screen_reader.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QShortcut;

namespace tamrix {
class PressJob;
}

namespace tamrix::view {

class ClientArea;
class DescriptionMaker;
class PressRunner;
class StatusBar;
class StepsWindow;
struct ControlDesign;

class MainWindow : public QMainWindow, private FrmMainPresenter {
  Q_OBJECT

 public:
  // The window of `model`, which must outlive it, in the design size with the focus set in Text1;
  // centred when first shown. The window presents the model until it is destroyed.
  explicit MainWindow(FrmMain& model);
  ~MainWindow() override;

  FrmMain& Model() { return model_; }
  // The window 解题过程, opened from the menu 查看 or a result field's menu.
  StepsWindow& Steps() { return *steps_; }

  // Shows the descriptions that a press left to be made (the answers of the result fields), making
  // them here, or waiting for their making under way, where they are not made yet. The view does it
  // before a result field shows its tooltip, takes the focus (so before a screen reader reads its
  // description) or opens its menu; the driver before it reads a tooltip. Otherwise they are made
  // apart from the window's thread, from the first turn of the event loop after the press, and
  // shown once made.
  void ShowPendingDescriptions();

  // Whether a press is being computed off the window's thread: its panel's buttons and the menus
  // wait meanwhile, the status bar says so, and Esc or closing the window cancels it.
  bool Computing() const;

 signals:
  // Emitted whenever a press starts to run apart and whenever one ends or is cancelled, once the
  // window shows it (Computing(), its panel's buttons, the status bar).
  void ComputingChanged();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void TextChanged(Field field) override;
  void DescriptionChanged(Field field) override;
  void StaleChanged(Field field) override;
  void ShowDescription(Field field);
  void MakePendingDescriptions();
  void DescriptionMade(const PendingDescription& made);
  // Whether a field of the model still waits for `pending`.
  bool Wanted(const PendingDescription& pending) const;
  void EnabledChanged(Button button) override;
  void LinePrinted(std::size_t line_index) override;
  void ShowMessage(MessageKind kind, std::string_view title, std::string_view text) override;
  void ShowAbout() override;
  void Unload() override;

  void BuildMenus();
  // The controls of the design, each with its place, size and font, and its link to the model.
  void CreateControls();
  QLineEdit* CreateField(const ControlDesign& design, QObject& shortcut_guard);
  QPushButton* CreateButton(const ControlDesign& design, QObject& return_presses);
  QLabel* CreateLabel(const ControlDesign& design);
  void AddCopyExactItem(QLineEdit* edit, Field field);
  // Which control stands above which, where they overlap.
  void StackControls();
  // The order Tab visits the controls in.
  void ChainTabOrder();
  void ApplySystemColours();
  void CentreOnScreen();
  void ReturnFromModal();
  void Press(Button button);
  void Apply(const PressJob& job);
  void ShowComputing();
  // Tells the user that a coefficient field refused a text for its length.
  void RefuseTooLong();

  FrmMain& model_;
  ClientArea* client_;
  StepsWindow* steps_;
  std::array<QLineEdit*, kFieldCount> fields_{};
  std::array<QPushButton*, kButtonCount> buttons_{};
  SpokenResults spoken_results_{model_, buttons_};
  int messages_shown_ = 0;
  // Set while the view shows a text of the model, which is not a new edit.
  bool showing_model_text_ = false;
  QList<QAction*> menu_actions_;
  StatusBar* status_bar_;
  PressRunner* runner_;
  DescriptionMaker* description_maker_;
  QShortcut* cancel_;
  // Where the focus was when a computation made the window wait.
  QPointer<QWidget> focus_before_computing_;
  bool refusal_pending_ = false;
  bool shown_ = false;
  bool closing_ = false;
  bool descriptions_posted_ = false;
};

}  // namespace tamrix::view
