#pragma once
// Ends the driver with a failure when the program stops making progress: a step that does not
// return (a modal window nobody closes, a handler in an endless loop) or a program that does not
// end when asked. A hang must fail a test, never stall it.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace tamrix::drive {

class Watchdog {
 public:
  explicit Watchdog(std::chrono::seconds limit);
  ~Watchdog();
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;

  // Starts the clock for `activity`, which must be over within the limit.
  void Arm(std::string activity);
  // Stops the clock: the driver is waiting for input, which may take as long as it likes.
  void Disarm();

  static constexpr int kHangExitCode = 3;

 private:
  void Watch();

  const std::chrono::seconds limit_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string activity_;
  std::chrono::steady_clock::time_point deadline_;
  bool armed_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace tamrix::drive
