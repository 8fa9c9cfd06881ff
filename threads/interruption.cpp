/*
 * Keeps for each thread a pointer to the token in force, which CancelScope sets and restores and
 * StopIfCancelled reads. InParallel hands the caller's token to the threads it starts, keeps the
 * first exception under a mutex and rethrows it after the joins. RunDetached passes no token on,
 * so its work must open a scope of its own to be cancellable.
 */
#include "threads/interruption.h"

#include <flint/flint.h>

#include <exception>
#include <future>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace tamrix {
namespace {

thread_local const CancelToken* current = nullptr;

}  // namespace

CancelScope::CancelScope(CancelToken token) : previous_(current), token_(std::move(token)) {
  // Points into this scope, so scopes on a thread must end in the reverse order of their opening.
  current = &token_;
}

CancelScope::~CancelScope() {
  current = previous_;
}

void StopIfCancelled() {
  if (current != nullptr && current->Cancelled()) throw Cancelled();
}

void InParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
  std::mutex mutex;
  std::exception_ptr first_error;
  const auto run = [&](std::size_t i) {
    try {
      work(i);
    } catch (...) {
      const std::lock_guard lock(mutex);
      if (!first_error) first_error = std::current_exception();
    }
  };
  const CancelToken token = current != nullptr ? *current : CancelToken();
  std::vector<std::thread> threads;
  // Room is taken before any thread starts; otherwise a failed growth could destroy threads not
  // yet joined, which ends the program.
  threads.reserve(count);
  // Work for which no thread could be started runs here, after work(0).
  std::size_t started = 1;
  try {
    for (; started < count; ++started) {
      threads.emplace_back([&run, &token, i = started] {
        {
          const CancelScope scope(token);
          run(i);
        }
        ReleaseThreadCaches();
      });
    }
  } catch (const std::system_error&) {
  }
  if (count > 0) run(0);
  for (std::size_t i = started; i < count; ++i) run(i);
  for (std::thread& thread : threads) thread.join();
  if (first_error) std::rethrow_exception(first_error);
}

void InParallelIf(bool worth, std::size_t count, const std::function<void(std::size_t)>& work) {
  if (worth) {
    InParallel(count, work);
    return;
  }
  // An exception here skips the remaining calls, whereas InParallel still runs them all.
  for (std::size_t i = 0; i < count; ++i) work(i);
}

std::future<void> RunDetached(std::function<void()> work) {
  std::promise<void> finished;
  std::future<void> done = finished.get_future();
  std::thread([work = std::move(work), finished = std::move(finished)]() mutable {
    work();
    ReleaseThreadCaches();
    finished.set_value();
  }).detach();
  return done;
}

void ReleaseThreadCaches() {
  flint_cleanup();
}

}  // namespace tamrix
