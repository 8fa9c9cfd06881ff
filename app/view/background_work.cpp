#include "app/view/background_work.h"

#include <condition_variable>
#include <mutex>
#include <utility>

namespace tamrix::view {

// What the window's thread and the work's thread share. `mutex` guards `ended` and `context`;
// `ended_call` belongs to the window's thread.
struct BackgroundWork::State {
  CancelToken token;
  std::mutex mutex;
  std::condition_variable ended_signal;
  // The work has returned.
  bool ended = false;
  // Where the end is told; null once the work is given up or its end taken by EndWithin.
  QObject* context = nullptr;
  // ended(), until it is called or the work is given up.
  std::function<void()> ended_call;

  // On the window's thread: calls ended(), unless the work has been given up or its end taken.
  void TellEnded() {
    if (!ended_call) return;
    const std::function<void()> call = std::exchange(ended_call, nullptr);
    call();
  }

  // On the window's thread: cancels the work, whose end nobody is told.
  void GiveUp() {
    token.Cancel();
    {
      const std::lock_guard lock(mutex);
      context = nullptr;
    }
    ended_call = nullptr;
  }
};

BackgroundWork::~BackgroundWork() {
  Cancel();
}

void BackgroundWork::Start(QObject& context, std::function<void(const CancelToken&)> work,
                           std::function<void()> ended) {
  Cancel();
  auto state = std::make_shared<State>();
  state->context = &context;
  state->ended_call = std::move(ended);
  state_ = state;
  RunDetached([state, work = std::move(work)] {
    try {
      const CancelScope scope(state->token);
      work(state->token);
    } catch (const Cancelled&) {
      // Cancelled: ended like a return, and told only if the work has not been given up.
    }
    // Told once the thread keeps nothing of the computation: a window that ends the program right
    // after leaves no cache behind.
    ReleaseThreadCaches();
    const std::lock_guard lock(state->mutex);
    state->ended = true;
    state->ended_signal.notify_all();
    if (state->context != nullptr) {
      QMetaObject::invokeMethod(
          state->context, [state] { state->TellEnded(); }, Qt::QueuedConnection);
    }
  });
}

bool BackgroundWork::EndWithin(std::chrono::milliseconds timeout) {
  if (!Running()) return false;
  State& state = *state_;
  {
    std::unique_lock lock(state.mutex);
    if (!state.ended_signal.wait_for(lock, timeout, [&state] { return state.ended; })) {
      return false;
    }
    state.context = nullptr;
  }
  state.ended_call = nullptr;
  state_.reset();
  return true;
}

void BackgroundWork::Cancel() {
  if (state_ == nullptr) return;
  state_->GiveUp();
  state_.reset();
}

bool BackgroundWork::Running() const {
  return state_ != nullptr && state_->ended_call != nullptr;
}

}  // namespace tamrix::view
