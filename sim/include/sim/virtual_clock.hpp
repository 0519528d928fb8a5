#pragma once
// Virtual time of the simulated programmer. Waiting jumps to the deadline at once;
// reading the clock and every port transfer cost a fixed time, as on the machine,
// so loops that poll the clock or a pin make progress.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/port_bus.hpp"

namespace sim {

// The waits of one named step: how many, and the time they jumped over.
struct StepWaits {
  std::string_view step;
  std::uint64_t count = 0, ns = 0;
};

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
  // The step's time is the wait's own clock read and the jump.
  void wait_step_ns(std::uint64_t ns, std::string_view step) override {
    const std::uint64_t start = now_, waited = waited_ns_;
    wait_ns(ns);
    StepWaits& w = step_waits_of(step);
    ++w.count;
    w.ns += now_ - start;
    ++step_reads_;
    step_waited_ns_ += waited_ns_ - waited;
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
  std::uint64_t read_cost_ns() const { return read_cost_ns_; }
  // Of the waits, those of each named step, in the order the steps first came; of the
  // reads and the jumps, those the named waits made.
  const std::vector<StepWaits>& step_waits() const { return step_waits_; }
  std::uint64_t step_reads() const { return step_reads_; }
  std::uint64_t step_waited_ns() const { return step_waited_ns_; }

 private:
  StepWaits& step_waits_of(std::string_view step) {
    // The same name is mostly the same static text: its address alone finds it.
    if (last_step_ < step_waits_.size() && step_waits_[last_step_].step.data() == step.data() &&
        step_waits_[last_step_].step.size() == step.size())
      return step_waits_[last_step_];
    for (last_step_ = 0; last_step_ < step_waits_.size(); ++last_step_)
      if (step_waits_[last_step_].step == step) return step_waits_[last_step_];
    return step_waits_.emplace_back(StepWaits{step});
  }

  std::uint64_t read_cost_ns_;
  std::vector<StepWaits> step_waits_;
  std::size_t last_step_ = 0;  // the step of the last named wait
  std::uint64_t step_reads_ = 0, step_waited_ns_ = 0;
  mutable std::uint64_t now_ = 0;  // reading costs time, so a const read moves it
  mutable std::uint64_t reads_ = 0;
  std::uint64_t waited_ns_ = 0;
  bool ticks_stop_ = false;
  mutable std::optional<std::uint32_t> last_tick_;
};

}  // namespace sim
