#include "app/model/pending_description.h"

namespace tamrix {

const std::string& PendingDescription::Get() {
  if (Made()) return description_;
  const std::lock_guard lock(making_);
  if (!made_.load(std::memory_order_relaxed)) {
    description_ = make_();
    // What the making kept (the coefficients and roots it was made from) goes with it.
    make_ = nullptr;
    made_.store(true, std::memory_order_release);
  }
  return description_;
}

}  // namespace tamrix
