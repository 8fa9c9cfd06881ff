#include "tools/tamrix-drive/watchdog.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace tamrix::drive {

Watchdog::Watchdog(std::chrono::seconds limit) : limit_(limit), thread_([this] { Watch(); }) {}

Watchdog::~Watchdog() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_one();
  thread_.join();
}

void Watchdog::Arm(std::string activity) {
  {
    std::lock_guard lock(mutex_);
    activity_ = std::move(activity);
    deadline_ = std::chrono::steady_clock::now() + limit_;
    armed_ = true;
  }
  changed_.notify_one();
}

void Watchdog::Disarm() {
  {
    std::lock_guard lock(mutex_);
    armed_ = false;
  }
  changed_.notify_one();
}

void Watchdog::Watch() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (!armed_) {
      changed_.wait(lock);
    } else if (changed_.wait_until(lock, deadline_) == std::cv_status::timeout && armed_ &&
               std::chrono::steady_clock::now() >= deadline_) {
      std::fprintf(stderr, "tamrix-drive: hung for %lld s while %s\n",
                   static_cast<long long>(limit_.count()), activity_.c_str());
      std::fflush(stdout);
      std::fflush(stderr);
      // The main thread is stuck; nothing can be unwound safely.
      std::_Exit(kHangExitCode);
    }
  }
}

}  // namespace tamrix::drive
