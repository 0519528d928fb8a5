#pragma once
// The generic pin and voltage driver every device module provides: latches idle,
// voltage levels, supply off, LED, and the supply ramp of the GAL-style programs.

#include <cstdint>
#include <optional>
#include <span>

#include "port/delays.hpp"
#include "port/latch_protocol.hpp"
#include "port/pin_driver_profile.hpp"

namespace port {

class PinDriver {
 public:
  PinDriver(PortState& io, Delays& delays, PinDriverProfile profile)
      : io_(io), delays_(delays), profile_(std::move(profile)) {}

  // Every latch to its idle value.
  void initio() { run(profile_.initio); }
  // initio, after the deliverable's settling wait.
  void defio();

  // Code + offset to the Vop, VHH or VCC DAC.
  void setvop(std::uint16_t code);
  void setvhh(std::uint16_t code);
  void setvcc(std::uint16_t code);

  void disvcc() { run(profile_.disvcc); }
  // false, and no transfer, where the deliverable has no such routine.
  bool disvcc_dac();
  // The end of a power-down once the supply is switched off: its time to fall (200 ms),
  // the Vop, VHH and VCC levels to 0 and theirs (500 ms), then initio.
  void levels_off_to_idle();
  // The VCC switch and ramp; a limit replaces the deliverable's own.
  bool envcc_ramp(std::optional<std::uint16_t> limit = std::nullopt);

  void ledon() { io_.set_latch_bits(latch::kOther1, latch::kLedBit); }
  void ledoff() { io_.clear_latch_bits(latch::kOther1, latch::kLedBit); }
  void ledok() { ledon(); }
  // The over-current line of the socket supply (index E7h bit 1): 1 while it is set,
  // else 0.
  int current_test() { return io_.read_index(latch::kStatus) & latch::kOvercurrent ? 1 : 0; }

  // Runs a step list (the device modules' own sequences use the same steps).
  void run(std::span<const Step> steps, std::optional<std::uint16_t> ramp_limit = std::nullopt);

  // The selected type's package code, which the Package40 and Package12 steps test.
  std::uint8_t package_code = 0;

  const PinDriverProfile& profile() const { return profile_; }
  PortState& io() { return io_; }
  Delays& delays() { return delays_; }

 private:
  bool holds(When when) const;
  void step(const Step& s, std::optional<std::uint16_t> ramp_limit);
  void set_dac(std::uint8_t code, std::uint16_t level, std::uint8_t offset, bool clamp);

  PortState& io_;
  Delays& delays_;
  PinDriverProfile profile_;
};

}  // namespace port
