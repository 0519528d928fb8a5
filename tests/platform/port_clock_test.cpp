#include "platform/port_clock.hpp"

#include <gtest/gtest.h>

namespace {

TEST(MonotonicClock, NeverReturnsBeforeTheDeadline) {
  platform::MonotonicClock clock;
  std::uint64_t last = clock.now_ns();
  for (std::uint64_t step : {0ull, 1ull, 1000ull, 50'000ull, 200'000ull}) {
    const std::uint64_t deadline = clock.now_ns() + step;
    clock.wait_until_ns(deadline);
    const std::uint64_t now = clock.now_ns();
    EXPECT_GE(now, deadline);
    EXPECT_GE(now, last);
    last = now;
  }
  EXPECT_EQ(clock.peek_ns() >= last, true);
}

}  // namespace
