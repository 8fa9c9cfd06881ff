#pragma once
// What the view tests share: the program started as Module1 starts it, its main window shown; the
// controls found by their design names; typing, pressing and reading a field as a user does; the
// modal windows a test opens or does not expect.
//
// A test class derives from ViewFixture beside QObject and calls Start in init (or initTestCase)
// and End in cleanup:
//
//   class SomeTest : public QObject, private ViewFixture { … };
//   void SomeTest::init() { QVERIFY(Start()); }
//   void SomeTest::cleanup() { End(); }

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

#include "app/model/frm_main.h"
#include "app/module1.h"
#include "app/view/main_window.h"

namespace tamrix::view {

// A UTF-8 text as Qt holds it.
inline QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

class ViewFixture {
 public:
  // How far Start waits for the main window: until it is active, or only until it is exposed (a
  // bare X server has no window manager to activate it).
  enum class Shown { Active, Exposed };

  // Starts a new program, frmMain in its design state with every handler connected and its main
  // window shown; true once the window is as far as `shown` asks.
  [[nodiscard]] bool Start(Shown shown = Shown::Active) {
    program_ = std::make_unique<Program>();
    window_ = &program_->Window();
    window_->show();
    return shown == Shown::Active ? QTest::qWaitForWindowActive(window_)
                                  : QTest::qWaitForWindowExposed(window_);
  }
  // Ends the program: its window goes, then its model.
  void End() {
    window_ = nullptr;
    program_.reset();
  }

  FrmMain& Model() const { return program_->Form(); }

  // The main window's control of that design name ("Text3", "Command1", "mnuFileNew"); nullptr,
  // with a warning, when it has none.
  template <class T = QWidget>
  T* Find(const QString& name) const {
    T* found = window_->findChild<T*>(name);
    if (found == nullptr) qWarning("no control %s", qPrintable(name));
    return found;
  }

  // Types the text into the field from the keyboard, where its cursor stands once it has the focus
  // (at the end of its text).
  void Type(const QString& field, const QString& text) const {
    auto* edit = Find<QLineEdit>(field);
    edit->setFocus();
    QTest::keyClicks(edit, text);
  }
  // Presses the button with the mouse; a disabled one raises no Click.
  void Press(const QString& button) const {
    QTest::mouseClick(Find<QPushButton>(button), Qt::LeftButton);
  }
  // Presses the button from the keyboard: the focus on it, then Space.
  void PressWithSpace(const QString& button) const {
    Find(button)->setFocus();
    QTest::keyClick(Find(button), Qt::Key_Space);
  }
  // The text the field shows.
  QString Shows(const QString& field) const { return Find<QLineEdit>(field)->text(); }

 protected:
  std::unique_ptr<Program> program_;
  MainWindow* window_ = nullptr;
};

// Runs `body` with the modal window that `open` opens, once it is shown, then closes it if the
// body left it open. The test fails if none opened.
inline void WithModal(const std::function<void()>& open,
                      const std::function<void(QDialog*)>& body) {
  bool seen = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (modal == nullptr || !modal->isVisible() || seen) return;
    seen = true;
    poll.stop();
    body(modal);
    if (modal->isVisible()) modal->reject();
  });
  poll.start(5);
  open();
  QVERIFY2(seen, "the modal window did not open");
}

// Watches for modal windows while a test runs. A test that expects one says how to deal with it;
// any other is recorded and closed, so that no test can hang in a nested event loop.
class ModalWatchdog : public QObject {
 public:
  ModalWatchdog() {
    connect(&timer_, &QTimer::timeout, this, &ModalWatchdog::Check);
    timer_.start(20);
  }
  void Expect(std::function<void(QWidget*)> handler) { expected_ = std::move(handler); }
  bool StillExpecting() const { return static_cast<bool>(expected_); }
  const QStringList& Unexpected() const { return unexpected_; }

 private:
  void Check() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    if (expected_) {
      std::exchange(expected_, {})(modal);
      return;
    }
    unexpected_ << QStringLiteral("%1 \"%2\"").arg(modal->objectName(), modal->windowTitle());
    modal->close();
  }

  QTimer timer_;
  std::function<void(QWidget*)> expected_;
  QStringList unexpected_;
};

}  // namespace tamrix::view
