#pragma once
// Computations on threads of their own: cancelling one before it ends, and what a thread that has
// computed leaves behind.
//
// A computation runs on one thread with a CancelToken installed by a CancelScope; the loops that
// narrow enclosures ask StopIfCancelled() on every round, so a cancelled computation ends (by the
// exception Cancelled) at the next round, without leaving anything half-made behind. Without a
// scope nothing is ever cancelled.

#include <atomic>
#include <cstddef>
#include <functional>
#include <future>
#include <memory>

namespace tamrix {

// Shared by whoever may cancel a computation and the computation itself, on any thread.
class CancelToken {
 public:
  CancelToken() : cancelled_(std::make_shared<std::atomic<bool>>(false)) {}
  void Cancel() const { cancelled_->store(true, std::memory_order_relaxed); }
  bool Cancelled() const { return cancelled_->load(std::memory_order_relaxed); }

 private:
  std::shared_ptr<std::atomic<bool>> cancelled_;
};

// Installs a token for the computations of the current thread until the scope ends.
class CancelScope {
 public:
  explicit CancelScope(CancelToken token);
  ~CancelScope();
  CancelScope(const CancelScope&) = delete;
  CancelScope& operator=(const CancelScope&) = delete;

 private:
  const CancelToken* previous_;
  CancelToken token_;
};

// Thrown by StopIfCancelled once the thread's token has been cancelled.
struct Cancelled : std::exception {
  const char* what() const noexcept override { return "the computation was cancelled"; }
};

void StopIfCancelled();

// Calls work(0), …, work(count − 1), each on a thread of its own but work(0), which runs on the
// calling thread, every one with the calling thread's token installed; returns when all have ended,
// and then rethrows the first exception that one of them threw. For work on numbers of many digits,
// long enough to pay for starting a thread.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work);
// InParallel when `worth` holds; otherwise work(0), …, work(count − 1) in turn on the calling
// thread.
void InParallelIf(bool worth, std::size_t count, const std::function<void(std::size_t)>& work);

// Runs `work` on a detached thread of its own, then frees that thread's caches
// (ReleaseThreadCaches); the future is ready once both are done. For a computation that the
// window's thread does not wait for.
std::future<void> RunDetached(std::function<void()> work);

// Frees what the exact arithmetic keeps for the current thread (the constants Arb has computed at
// the precisions used, FLINT's number caches). A thread that has computed calls it before it ends;
// anything computed later on the same thread simply starts afresh.
void ReleaseThreadCaches();

}  // namespace tamrix
