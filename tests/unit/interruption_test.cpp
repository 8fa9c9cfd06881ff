// Work split over threads: every part done once, an exception and a cancellation carried back to
// the caller.

#include "threads/interruption.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <stdexcept>

namespace tamrix {
namespace {

TEST(InParallel, DoesEveryPartOnceAndRethrowsOnceAllHaveEnded) {
  std::array<std::atomic<int>, 8> calls{};
  EXPECT_THROW(InParallel(calls.size(),
                          [&](std::size_t i) {
                            ++calls[i];
                            if (i == 3) throw std::runtime_error("part 3");
                          }),
               std::runtime_error);
  for (const auto& count : calls) EXPECT_EQ(count, 1);
}

TEST(InParallel, CancelsEveryPartWithTheCallersToken) {
  CancelToken token;
  const CancelScope scope(token);
  token.Cancel();
  std::atomic<int> cancelled = 0;
  InParallel(4, [&](std::size_t) {
    try {
      StopIfCancelled();
    } catch (const Cancelled&) {
      ++cancelled;
    }
  });
  EXPECT_EQ(cancelled, 4);
}

}  // namespace
}  // namespace tamrix
