#pragma once
// What a screen reader needs beyond each control's own name.
//
// A solve writes its result into read-only fields that do not have the focus, and screen readers
// speak changes only at the focus: the button that was pressed. So after a solve the button's
// accessible description says the result ("X = 2.", "X1 = 2.，X2 = 1."), made from the result
// fields' texts in the model, and Qt's DescriptionChanged event (sent once more with its text on
// the AT-SPI bus, where Qt's own leaves the text out) tells the screen reader. A refused
// solve leaves it as it was, as it leaves the fields (its message box has said why); a result
// field rewritten by anything else (Reset) clears it. A solve that showed a message box (a warning
// before complex roots) only sets the description: the focus, coming back to the button from the
// box, says it.
//
// A check button disables itself as its first step; Qt would then hand the focus on to the next
// panel, so the focus goes to its own panel's solve button instead.
//
// Qt leaves a few parts of the main window unnamed, and the size grip of unknown role; they get
// names and a role here.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/model/controls.h"

class QMainWindow;
class QPushButton;

namespace tamrix {
class FrmMain;
}

namespace tamrix::view {

// The solve button of the panel that `button` belongs to.
Button SolveButtonOf(Button button);
bool IsSolveButton(Button button);

// What the solve button's panel shows as its result, read from the model: each result field that
// is not empty as "X = 2.", joined by "，", after "（系数已修改，请重新求解）" while they are
// stale.
QString SpokenResult(const FrmMain& model, Button solve);

// Presents the results of the solve buttons at the buttons themselves.
class SpokenResults {
 public:
  SpokenResults(const FrmMain& model, const std::array<QPushButton*, kButtonCount>& buttons)
      : model_(model), buttons_(buttons) {}

  // Called around the Click of a solve button, with the number of message boxes shown so far.
  void SolveStarting(Button solve, int messages_shown);
  void SolveEnded(int messages_shown);

  // A field's text has changed in the model.
  void FieldChanged(Field field);
  // A result field has become stale or no longer is.
  void StaleChanged(Field result);

 private:
  const FrmMain& model_;
  const std::array<QPushButton*, kButtonCount>& buttons_;
  // The solve under way, the results it found when it started and the messages shown by then.
  Button solving_ = Button::Command1;
  bool in_solve_ = false;
  std::vector<std::string> results_before_;
  int messages_before_ = 0;
  QPointer<QWidget> focus_before_;
};

// Gives the size grip a role that screen readers know, every text box the interface that reads its
// text whole (FieldAccessible), every page of 解题过程 the one that reads it line by line
// (PageAccessible) and message boxes theirs (InstallMessageBoxInterface), and passes
// Qt's events on to the platform without the selection changes a text box makes as the focus comes
// and goes. Called before the first widget is made: Qt keeps the interface it has made for a
// widget.
void InstallAccessibleInterfaces();

// Has a screen reader say `text` at the control that has the focus, whose own texts stay as they
// are: what a command did that changed nothing the screen reader would read there.
void AnnounceAtFocus(const QString& text);
// Has `watcher` hear every announcement beside the screen reader, with the control it is said at
// (a recorder such as a test's); an empty one stops it.
using AnnouncementWatcher = std::function<void(QWidget& at, const QString& text)>;
void WatchAnnouncements(AnnouncementWatcher watcher);

// Names the menu bar, its menus, the status bar and its size grip, which Qt leaves unnamed.
void NameWindowParts(QMainWindow& window);

}  // namespace tamrix::view
