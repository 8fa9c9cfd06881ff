#pragma once
// What stops a long computation before it ends: the user cancelling it, and the bound on the
// precision of the enclosures.
//
// A computation runs on one thread with a CancelToken installed by a CancelScope; the loops that
// narrow enclosures ask StopIfCancelled() on every round, so a cancelled computation ends (by the
// exception Cancelled) at the next round, without leaving anything half-made behind. Without a
// scope nothing is ever cancelled.

#include <atomic>
#include <memory>
#include <stdexcept>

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

// Thrown when an enclosure would need more bits than kMaxPrecisionBits to decide a rounding or a
// sign: far more than the longest coefficient a field takes can call for.
struct PrecisionExhausted : std::runtime_error {
  PrecisionExhausted() : std::runtime_error("an enclosure needs more precision than allowed") {}
};

inline constexpr long kMaxPrecisionBits = 1L << 26;

void StopIfCancelled();

// Frees what the exact arithmetic keeps for the current thread (the constants Arb has computed at
// the precisions used, FLINT's number caches). A thread that has computed calls it before it ends;
// anything computed later on the same thread simply starts afresh.
void ReleaseThreadCaches();

}  // namespace tamrix
