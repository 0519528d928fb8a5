#pragma once
// Latch sequences as data: initio, disvcc and the supply ramps of every deliverable are
// lists of these steps, run in order by the pin driver.

#include <cstdint>
#include <vector>

#include "port/delays.hpp"

namespace port {

enum class StepOp : std::uint8_t {
  ResetShadows,  // TTLODAT FFh; VOPEN, vhhen, vccen, vhhenc, DACs, otheren 0
  ResetAll,      // RESET_ALL
  Groups,        // latches E0h+g, E8h+g, F0h+g for g = 0..4, from their shadows
  Switches,      // latches EDh+k, F5h+k for k = 0..1, from their shadows
  Write,         // latch `code` from its shadow
  Load,          // shadow of `code` (if it has one) = value, latch written
  Raw,           // latch written with value, shadow untouched
  Keep,          // shadow &= value, no transfer
  Bits,          // shadow |= value, no transfer
  Delay,         // delay set routine DelayId(value)
  WaitMs,        // waitms(arg)
  Ramp,          // VCC DAC = c + 15 for c = value, value + 2, ... while c < arg
};

enum class When : std::uint8_t {
  Always,
  ExtKind,          // the programmer kind with the extended latches is attached
  NotExtKind,
  ResetKind,        // PROGRAMMER is 2 or 3
  NotTm300,
  Package40,        // the selected type's package code is 40h
  Package12,        // ... is 12h
  PacWrongAtStart,  // extended kind, and the start-up adaptor test found the wrong one
};

struct Step {
  StepOp op;
  std::uint8_t code = 0;
  std::uint8_t value = 0;
  std::uint16_t arg = 0;
  When when = When::Always;
  friend bool operator==(const Step&, const Step&) = default;
};

// Builds step lists one fragment after another.
class StepList {
 public:
  StepList& reset_shadows() { return add({StepOp::ResetShadows}); }
  StepList& reset_all(When when = When::Always) { return add({StepOp::ResetAll, 0, 0, 0, when}); }
  StepList& groups() { return add({StepOp::Groups}); }
  StepList& switches() { return add({StepOp::Switches}); }
  StepList& write(std::uint8_t code, When when = When::Always) {
    return add({StepOp::Write, code, 0, 0, when});
  }
  StepList& load(std::uint8_t code, std::uint8_t value, When when = When::Always) {
    return add({StepOp::Load, code, value, 0, when});
  }
  StepList& raw(std::uint8_t code, std::uint8_t value, When when = When::Always) {
    return add({StepOp::Raw, code, value, 0, when});
  }
  StepList& keep(std::uint8_t code, std::uint8_t mask, When when = When::Always) {
    return add({StepOp::Keep, code, mask, 0, when});
  }
  StepList& bits(std::uint8_t code, std::uint8_t mask, When when = When::Always) {
    return add({StepOp::Bits, code, mask, 0, when});
  }
  // Shadow change and latch write in one.
  StepList& set_bits(std::uint8_t code, std::uint8_t mask, When when = When::Always) {
    return bits(code, mask, when).write(code, when);
  }
  StepList& clear_bits(std::uint8_t code, std::uint8_t mask, When when = When::Always) {
    return keep(code, std::uint8_t(~mask), when).write(code, when);
  }
  StepList& delay(DelayId id) { return add({StepOp::Delay, 0, std::uint8_t(id)}); }
  StepList& wait_ms(std::uint16_t ms) { return add({StepOp::WaitMs, 0, 0, ms}); }
  StepList& ramp(std::uint8_t first, std::uint16_t limit) {
    return add({StepOp::Ramp, 0, first, limit});
  }
  StepList& append(const StepList& more) {
    steps_.insert(steps_.end(), more.steps_.begin(), more.steps_.end());
    return *this;
  }

  const std::vector<Step>& steps() const { return steps_; }
  operator std::vector<Step>() const { return steps_; }

 private:
  StepList& add(Step step) {
    steps_.push_back(step);
    return *this;
  }
  std::vector<Step> steps_;
};

}  // namespace port
