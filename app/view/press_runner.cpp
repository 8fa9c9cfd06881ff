#include "app/view/press_runner.h"

#include <QScopedValueRollback>
#include <future>
#include <utility>

#include "app/model/panel_table.h"
#include "app/model/press_job.h"
#include "threads/interruption.h"

namespace tamrix::view {

// A job, its token and the sign that its thread has finished with it. The thread owns it together
// with the runner, so a cancelled job goes when its thread has noticed.
struct PressRunner::Running {
  std::unique_ptr<PressJob> job;
  CancelToken token;
  std::future<void> done;
};

PressRunner::PressRunner(FrmMain& model, std::function<void(const PressJob&)> apply,
                         QObject* parent)
    : QObject(parent), model_(model), apply_(std::move(apply)) {
  // How late a long computation's result may appear after it has ended.
  poll_.setInterval(20);
  connect(&poll_, &QTimer::timeout, this, &PressRunner::Poll);
}

PressRunner::~PressRunner() {
  CancelAll();
}

void PressRunner::Press(Button button) {
  std::unique_ptr<PressJob> job = PressJob::Prepare(model_, button);
  if (job == nullptr) return;
  auto running = std::make_shared<Running>();
  running->job = std::move(job);
  running->done = RunDetached([running] { running->job->Run(running->token); });
  if (running->done.wait_for(kWaitOnThread) == std::future_status::ready) {
    apply_(*running->job);
    return;
  }
  running_.push_back(std::move(running));
  poll_.start();
  emit ComputingChanged();
}

bool PressRunner::Computing(Button button) const {
  const Button panel = PanelOf(button).solve;
  for (const auto& running : running_) {
    if (PanelOf(running->job->button()).solve == panel) return true;
  }
  return false;
}

void PressRunner::CancelAll() {
  if (running_.empty()) return;
  for (const auto& running : running_) running->token.Cancel();
  running_.clear();
  poll_.stop();
  emit ComputingChanged();
}

void PressRunner::Poll() {
  // One press at a time shows its results: another that ends while a message box of this one is
  // open waits for the next round.
  if (applying_) return;
  std::vector<std::shared_ptr<Running>> ended;
  std::erase_if(running_, [&ended](const std::shared_ptr<Running>& running) {
    if (running->done.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    ended.push_back(running);
    return true;
  });
  if (ended.empty()) return;
  if (running_.empty()) poll_.stop();
  // The window is itself again before the results and their messages appear.
  emit ComputingChanged();
  const QScopedValueRollback applying(applying_, true);
  for (const auto& running : ended) apply_(*running->job);
}

}  // namespace tamrix::view
