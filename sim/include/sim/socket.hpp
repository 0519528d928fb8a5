#pragma once
// The 40-pin socket as a part sees it: the programmer's TTL levels, the supply
// voltages switched onto each pin, the time; and the pins the part drives back.

#include <array>
#include <bit>
#include <cstdint>

#include "sim/config.hpp"
#include "sim/electrical_rules.hpp"
#include "sim/latch_map.hpp"
#include "sim/virtual_clock.hpp"

namespace sim {

// The level of a TTL output the programmer drives high.
inline constexpr int kTtlHighMv = 5000;

struct PinVoltage {
  int vcc_mv = 0;  // VCC switched onto the pin, else 0
  int vop_mv = 0;  // Vop switched onto the pin, else 0
  int vhh_mv = 0;  // VHH switched onto the pin, else 0
  friend bool operator==(const PinVoltage&, const PinVoltage&) = default;
};

class Socket {
 public:
  Socket(const std::array<std::uint8_t, 256>& latches, const VirtualClock& clock, const SimConfig& config,
         BreachLog& breaches)
      : latches_(latches), clock_(clock), config_(config), breaches_(breaches) {
    latches_loaded();
  }

  // What the programmer drives: its TTL output latch for pin 1..40 (1 = high).
  bool programmer_high(int pin) const { return programmer_levels() & latch::pin_bit(pin); }
  std::uint64_t programmer_levels() const { return ttl_; }  // bit n-1 = pin n
  // The programmer changed the bits `moved` of TTL latch `code` (E0h-E4h); the TTL levels
  // are kept as a word, as every part reads them on every write.
  void ttl_moved(std::uint8_t code, std::uint8_t moved) { ttl_ ^= std::uint64_t(moved) << 8 * (code - latch::kTtl); }
  // The latches were set all at once (power-on).
  void latches_loaded() {
    ttl_ = group_pins(latch::kTtl);
    supplies_moved();
  }
  // A DAC or supply switch latch changed: the supplies on the pins are worked out once
  // here, not on every read of them.
  void supplies_moved();
  // Whether latch `code` is a DAC or a supply switch.
  static constexpr bool supply_latch(std::uint8_t code) {
    return (code >= latch::kVopDac && code <= latch::kVccEnable + 1) ||
           (code >= latch::kVhhEnable && code <= latch::kVhhEnableC + 1);
  }
  // The level on the pin: the programmer's latch AND what the part drives, except where
  // the part overdrives the latch.
  bool level(int pin) const { return levels() & latch::pin_bit(pin); }
  std::uint64_t levels() const {
    return ((programmer_levels() & ~forced_) | (forced_levels_ & forced_)) & pull_;
  }
  // The pins of group 0..4 as the programmer reads them back.
  std::uint8_t read_byte(int group) const {
    const std::uint8_t forced = byte_of(forced_, group), held = latches_[latch::kTtl + group];
    return std::uint8_t(((held & ~forced) | (byte_of(forced_levels_, group) & forced)) & byte_of(pull_, group));
  }

  PinVoltage voltage(int pin) const {
    const std::uint64_t bit = latch::pin_bit(pin);
    return {vcc_pins_ & bit ? vcc_mv_ : 0, vop_pins_ & bit ? vop_mv_ : 0, vhh_pins_ & bit ? vhh_mv_ : 0};
  }
  // The highest level on the pin: a supply switched onto it, or the TTL high level.
  int level_mv(int pin) const { return max_mv(latch::pin_bit(pin)); }
  // The highest level on any of the pins (bit n-1 = pin n).
  int max_mv(std::uint64_t pins) const {
    int mv = pins & ttl_ ? kTtlHighMv : 0;
    if (pins & vcc_pins_) mv = vcc_mv_ > mv ? vcc_mv_ : mv;
    if (pins & vop_pins_) mv = vop_mv_ > mv ? vop_mv_ : mv;
    if (pins & vhh_pins_) mv = vhh_mv_ > mv ? vhh_mv_ : mv;
    return mv;
  }
  std::uint64_t vcc_pins() const { return vcc_pins_; }  // pins with VCC switched on
  std::uint64_t vop_pins() const { return vop_pins_; }
  std::uint64_t vhh_pins() const { return vhh_pins_; }
  // The DAC levels, switched onto a pin or not.
  int vcc_mv() const { return vcc_mv_; }
  int vop_mv() const { return vop_mv_; }
  int vhh_mv() const { return vhh_mv_; }

  std::uint8_t latch(std::uint8_t code) const { return latches_[code]; }
  // Where the parts record the electrical rules they were given outside.
  void record(Breach breach) { breaches_.record(std::move(breach)); }
  // Virtual time in ns; reading it costs nothing.
  std::uint64_t now_ns() const { return clock_.peek_ns(); }

  // The part drives the pins in `mask` to the levels in `levels` (bit n-1 = pin n)
  // and leaves the others as they were.
  void drive(std::uint64_t mask, std::uint64_t levels);
  void drive_pin(int pin, bool high) { drive(latch::pin_bit(pin), high ? latch::pin_bit(pin) : 0); }
  void release(std::uint64_t mask) {
    driven_ &= ~mask;
    update();
  }
  void release_all() {
    release(latch::kAllPins);
    overdrive(latch::kAllPins, 0, 0);
  }
  // A push-pull output stronger than the programmer's latch (a module's data output
  // through an adaptor's buffer): the pins in `mask` take `levels` whatever the latch
  // holds; `on` selects which of them the part drives now, the others follow the latch.
  // A pin the part also pulls low (drive) stays low.
  void overdrive(std::uint64_t mask, std::uint64_t on, std::uint64_t levels) {
    forced_ = (forced_ & ~mask) | (on & mask);
    forced_levels_ = (forced_levels_ & ~mask) | (levels & mask);
  }
  std::uint64_t driven() const { return driven_; }
  // A driven-high pin reads as the latch does, like an undriven one: the read is
  // the latch AND the part; this is the part's side of that AND for group g.
  std::uint8_t pull_byte(int group) const { return byte_of(pull_, group); }

 private:
  // Byte `group` of a word of pins: one load, not a shift of the word.
  static std::uint8_t byte_of(const std::uint64_t& pins, int group) {
    if constexpr (std::endian::native == std::endian::little) return reinterpret_cast<const std::uint8_t*>(&pins)[group];
    return std::uint8_t(pins >> (8 * group));
  }
  void update() { pull_ = ~(driven_ & ~driven_levels_) & latch::kAllPins; }
  std::uint64_t group_pins(std::uint8_t first_latch) const;       // five latches, a bit a pin
  std::uint64_t wired_pins(std::uint8_t ed, std::uint8_t ee) const; // bits through the wiring

  const std::array<std::uint8_t, 256>& latches_;
  const VirtualClock& clock_;
  const SimConfig& config_;
  BreachLog& breaches_;
  std::uint64_t driven_ = 0;
  std::uint64_t driven_levels_ = 0;
  std::uint64_t pull_ = latch::kAllPins;
  std::uint64_t forced_ = 0;
  std::uint64_t forced_levels_ = 0;
  std::uint64_t ttl_ = 0;  // the TTL latches, bit n-1 = pin n
  std::uint64_t vcc_pins_ = 0, vop_pins_ = 0, vhh_pins_ = 0;
  int vcc_mv_ = 0, vop_mv_ = 0, vhh_mv_ = 0;
};

}  // namespace sim
