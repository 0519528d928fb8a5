#pragma once
// The time base of the hardware backends: CLOCK_MONOTONIC, counted from construction.

#include <cstdint>

#include "platform/port_bus.hpp"

namespace platform {

class MonotonicClock final : public Clock {
 public:
  MonotonicClock();
  std::uint64_t now_ns() const override;
  // Busy-waits; never returns before the deadline.
  void wait_until_ns(std::uint64_t deadline_ns) override;

 private:
  std::uint64_t start_ns_;
};

}  // namespace platform
