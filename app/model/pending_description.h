#pragma once
// A description to be made when it is first asked for: a solve's answer, shared by the result
// fields it describes, which a press leaves to be made after it. It may be asked for on any thread:
// the first to ask makes it, once, and whoever asks meanwhile waits for it.

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <utility>

namespace tamrix {

class PendingDescription {
 public:
  explicit PendingDescription(std::function<std::string()> make) : make_(std::move(make)) {}
  PendingDescription(const PendingDescription&) = delete;
  PendingDescription& operator=(const PendingDescription&) = delete;

  // The description, made by the first call. A making that throws (Cancelled, under a cancelled
  // CancelScope) leaves it to the next call.
  const std::string& Get();
  // Whether it has been made, without waiting for a making under way.
  bool Made() const { return made_.load(std::memory_order_acquire); }

 private:
  std::mutex making_;
  std::function<std::string()> make_;
  std::string description_;
  std::atomic<bool> made_{false};
};

}  // namespace tamrix
