#pragma once
// Virtual time of the simulated programmer. Waiting jumps to the deadline at once;
// reading the clock and every port transfer cost a fixed time, as on the machine,
// so loops that poll the clock or a pin make progress.

#include <algorithm>
#include <cstdint>
#include <optional>

#include "platform/port_bus.hpp"

namespace sim {

class VirtualClock final : public platform::Clock {
 public:
  explicit VirtualClock(std::uint64_t read_cost_ns = 100) : read_cost_ns_(read_cost_ns) {}

  // The time of the read; the read itself then costs read_cost_ns.
  std::uint64_t now_ns() const override {
    const std::uint64_t t = now_;
    now_ += read_cost_ns_;
    ++reads_;
    return t;
  }
  std::uint64_t peek_ns() const override { return now_; }
  void wait_until_ns(std::uint64_t deadline_ns) override {
    if (deadline_ns <= now_) return;
    waited_ns_ += deadline_ns - now_;
    now_ = deadline_ns;
  }
  void advance_ns(std::uint64_t ns) { now_ += ns; }
  // The BIOS tick count stops one tick after its next read, as when the timer interrupt
  // no longer runs: a calibration then never sees the tick end.
  void stop_ticks() { ticks_stop_ = true; }
  std::uint32_t bios_ticks() const override {
    const std::uint32_t ticks = Clock::bios_ticks();
    if (!ticks_stop_) return ticks;
    if (!last_tick_) last_tick_ = ticks + 1;
    return std::min(ticks, *last_tick_);
  }
  // Where the time went: jumps to a wait's deadline, and reads of the clock.
  std::uint64_t waited_ns() const { return waited_ns_; }
  std::uint64_t reads() const { return reads_; }

 private:
  std::uint64_t read_cost_ns_;
  mutable std::uint64_t now_ = 0;  // reading costs time, so a const read moves it
  mutable std::uint64_t reads_ = 0;
  std::uint64_t waited_ns_ = 0;
  bool ticks_stop_ = false;
  mutable std::optional<std::uint32_t> last_tick_;
};

}  // namespace sim
