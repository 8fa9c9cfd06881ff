#pragma once
// Runs the presses of the solve and check buttons so that none freezes the window.
//
// A press is prepared on the window's thread (the texts it reads), computed apart from it
// (BackgroundWork) and applied on the window's thread again (what it shows); the model is never
// touched from the other thread. A computation that ends within kWaitOnThread is applied at once,
// as though it had run in the window's thread; a longer one leaves the window to the user
// meanwhile, its panel busy, and is applied as soon as it ends, or never if it is cancelled first.

#include <QObject>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

#include "app/model/controls.h"

namespace tamrix {
class FrmMain;
class PressJob;
}  // namespace tamrix

namespace tamrix::view {

inline constexpr std::chrono::milliseconds kWaitOnThread{50};

class PressRunner : public QObject {
  Q_OBJECT

 public:
  // `apply` is called on the window's thread with every job that has ended and was not cancelled.
  PressRunner(FrmMain& model, std::function<void(const PressJob&)> apply, QObject* parent);
  ~PressRunner() override;

  // Starts the press of `button`, if a Click would do anything.
  void Press(Button button);
  // Whether a press of the panel of `button` is being computed.
  bool Computing(Button button) const;
  bool Computing() const { return !running_.empty(); }
  // Cancels every press being computed; none of them is applied.
  void CancelAll();

 signals:
  // Computing() has changed.
  void ComputingChanged();

 private:
  struct Running;
  // Applies the presses that have ended, one after another.
  void ApplyEnded();

  FrmMain& model_;
  std::function<void(const PressJob&)> apply_;
  std::vector<std::unique_ptr<Running>> running_;
  bool applying_ = false;
};

}  // namespace tamrix::view
