#include "app/view/press_runner.h"

#include <QScopedValueRollback>
#include <algorithm>
#include <utility>

#include "app/model/panel_table.h"
#include "app/model/press_job.h"
#include "app/view/background_work.h"

namespace tamrix::view {

// A press being computed, or ended and waiting to be applied. Its thread shares the job, so a
// cancelled job goes when its thread has noticed.
struct PressRunner::Running {
  std::shared_ptr<PressJob> job;
  BackgroundWork work;
  bool ended = false;
};

PressRunner::PressRunner(FrmMain& model, std::function<void(const PressJob&)> apply,
                         QObject* parent)
    : QObject(parent), model_(model), apply_(std::move(apply)) {}

PressRunner::~PressRunner() {
  CancelAll();
}

void PressRunner::Press(Button button) {
  std::shared_ptr<PressJob> job = PressJob::Prepare(model_, button);
  if (job == nullptr) return;
  auto running = std::make_unique<Running>();
  running->job = job;
  running->work.Start(
      *this, [job](const CancelToken& token) { job->Run(token); },
      [this, &ended = running->ended] {
        ended = true;
        // One press at a time shows its results: another that ends while a message box of this
        // one is open follows it.
        if (!applying_) ApplyEnded();
      });
  if (running->work.EndWithin(kWaitOnThread)) {
    apply_(*job);
    return;
  }
  running_.push_back(std::move(running));
  emit ComputingChanged();
}

bool PressRunner::Computing(Button button) const {
  const Button panel = PanelOf(button).solve;
  return std::ranges::any_of(running_, [panel](const std::unique_ptr<Running>& running) {
    return PanelOf(running->job->button()).solve == panel;
  });
}

void PressRunner::CancelAll() {
  if (running_.empty()) return;
  running_.clear();
  emit ComputingChanged();
}

void PressRunner::ApplyEnded() {
  const QScopedValueRollback applying(applying_, true);
  while (true) {
    const auto ended = std::ranges::find_if(
        running_, [](const std::unique_ptr<Running>& running) { return running->ended; });
    if (ended == running_.end()) return;
    const std::shared_ptr<PressJob> job = std::move((*ended)->job);
    running_.erase(ended);
    // The window is itself again before the results and their messages appear.
    emit ComputingChanged();
    apply_(*job);
  }
}

}  // namespace tamrix::view
