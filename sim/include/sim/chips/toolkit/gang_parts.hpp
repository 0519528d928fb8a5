#pragma once
// What the chip models of the gang adaptors share: a part's programming pulse as it is
// watched and judged, and the breaches of each socket's part handed to the socket's
// log under its TEXTOOL name; the four-socket adaptor frame they are built on.

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "sim/chip_model.hpp"
#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/electrical_rules.hpp"
#include "sim/socket.hpp"

namespace sim::chips {

// A pulse of a part: what it does (Kind), when it began, the lowest and highest level
// its pin held.
template <class Kind>
class PulseWatch {
 public:
  void start(Kind kind, std::uint64_t now_ns, int mv) { pulse_ = Pulse{kind, now_ns, mv, mv}; }
  void level(int mv) {
    if (!pulse_) return;
    pulse_->min_mv = std::min(pulse_->min_mv, mv);
    pulse_->max_mv = std::max(pulse_->max_mv, mv);
  }
  void reset() { pulse_.reset(); }
  // The pulse ends at now_ns: its kind when it kept its rule (the part acts on it),
  // counted in pulses() and pulse_ns(); nothing when none was on or it broke the rule.
  template <class RuleOf>
  std::optional<Kind> end(RulesChecker& rules, int pin, std::uint64_t now_ns, RuleOf rule_of) {
    if (!pulse_) return std::nullopt;
    const Pulse p = *pulse_;
    pulse_.reset();
    const std::uint64_t width = now_ns - p.start_ns;
    if (!rules.pulse(now_ns, rule_of(p.kind), pin, width, p.min_mv, p.max_mv)) return std::nullopt;
    ++pulses_;
    pulse_ns_ += width;
    return p.kind;
  }
  int pulses() const { return pulses_; }
  std::uint64_t pulse_ns() const { return pulse_ns_; }

 private:
  struct Pulse {
    Kind kind;
    std::uint64_t start_ns;
    int min_mv, max_mv;
  };
  std::optional<Pulse> pulse_;
  int pulses_ = 0;
  std::uint64_t pulse_ns_ = 0;
};

// A gang part's pulse: need_ms as its algorithm prescribes it (prescribed_pulse), its pin
// within 250 mV of level_mv all along.
inline PulseRule gang_pulse_rule(const char* operation, int need_ms, int level_mv) {
  constexpr std::uint64_t kMs = 1'000'000;
  constexpr int kToleranceMv = 250;
  const std::uint64_t need_ns = std::uint64_t(need_ms) * kMs;
  return prescribed_pulse(operation, need_ns, need_ns, level_mv - kToleranceMv, level_mv + kToleranceMv);
}

// Whether a fault list (stuck, slow) names the cell.
inline bool listed_cell(const std::vector<std::pair<int, int>>& cells, int row, int c) {
  return std::find(cells.begin(), cells.end(), std::pair{row, c}) != cells.end();
}

// A program pulse on one row of cells: every cell whose register bit is 0 programs,
// but a stuck cell never and a slow one only on its second pulse (pulsed keeps which
// slow cells had their first).
template <class Register>
void program_cells(std::vector<bool>& cells, std::vector<bool>& pulsed, const Register& data, int row,
                   const std::vector<std::pair<int, int>>& stuck, const std::vector<std::pair<int, int>>& slow) {
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (data[i] || listed_cell(stuck, row, int(i))) continue;
    if (listed_cell(slow, row, int(i)) && !pulsed[i]) pulsed[i] = true;
    else cells[i] = false;
  }
}

// Every cell of the rows erased and no slow cell pulsed.
inline void erase_cells(std::vector<std::vector<bool>>& rows, std::vector<std::vector<bool>>& pulsed) {
  for (auto& row : rows) std::fill(row.begin(), row.end(), true);
  for (auto& row : pulsed) std::fill(row.begin(), row.end(), false);
}

// A programming pin held under a lower limit until the part has shown its identity (its
// signature, algorithm byte or ID); the limit comes back whenever the supply goes.
class IdentityLimit {
 public:
  IdentityLimit(int pin, int limit_mv, const char* why, int vcc_min_mv = 4500, int vcc_max_mv = 5500)
      : pin_(pin), limit_mv_(limit_mv), why_(why), vcc_min_mv_(vcc_min_mv), vcc_max_mv_(vcc_max_mv) {}
  // The limit set, as it is before the supply first comes up.
  void arm(RulesChecker& rules) const { rules.limit(pin_, limit_mv_, why_); }
  // VCC now; false while outside its window. Falling out of it forgets the identity.
  bool powered(RulesChecker& rules, int vcc_mv) {
    const bool was = powered_;
    powered_ = vcc_mv >= vcc_min_mv_ && vcc_mv <= vcc_max_mv_;
    if (was && !powered_) {
      shown_ = false;
      arm(rules);
    }
    return powered_;
  }
  bool powered() const { return powered_; }
  // The identity shown: the pin's own maximum from now on.
  void shown(RulesChecker& rules) {
    if (shown_) return;
    shown_ = true;
    rules.limit(pin_, rules.rules().pins[std::size_t(pin_)].max_mv, "");
  }

 private:
  int pin_, limit_mv_;
  const char* why_;
  int vcc_min_mv_, vcc_max_mv_;
  bool powered_ = false, shown_ = false;
};

// The breaches of socket s's part from `forwarded` on into the socket's log, the pin
// named with its socket pin where pin_of knows it (0: not).
inline void forward_breaches(Socket& socket, int s, const std::vector<Breach>& breaches, std::size_t& forwarded,
                             const std::function<int(const std::string&)>& pin_of) {
  for (; forwarded < breaches.size(); ++forwarded) {
    Breach b = breaches[forwarded];
    b.part = "TEXTOOL " + std::to_string(s + 1);
    if (const int pin = pin_of(b.pin); pin != 0) b.pin += " (socket pin " + std::to_string(pin) + ")";
    socket.record(std::move(b));
  }
}

// The data pins the parts of a gang share: each update gathers what the parts drive (the
// AND of their outputs) and drives it; two parts that differ, or the programmer holding a
// pin low against a part's high output, is contention, recorded once as it starts.
class SharedDataPins {
 public:
  void begin() { out_.reset(), driving_ = 0, differ_ = false; }
  void add(std::optional<std::uint8_t> d) {
    if (!d) return;
    differ_ = differ_ || (out_ && *out_ != *d);
    out_ = std::uint8_t(out_.value_or(0xFF) & *d);
    ++driving_;
  }
  // pins[i] carries bit i.
  void drive(Socket& socket, std::span<const int> pins, const char* name) {
    std::uint64_t mask = 0, high = 0;
    for (std::size_t b = 0; b < pins.size(); ++b) {
      mask |= latch::pin_bit(pins[b]);
      if (out_ && (*out_ >> b & 1)) high |= latch::pin_bit(pins[b]);
    }
    const bool fight = out_ && ((high & ~socket.programmer_levels() & mask) != 0 || (driving_ > 1 && differ_));
    if (fight && !contention_)
      socket.record({Rule::OutputContention, name, 5000, socket.now_ns(),
                     driving_ > 1 ? "two sockets drive the data lines" : "the programmer holds a data line low", "adaptor"});
    contention_ = fight;
    drive_data(socket, pins, mask, out_);
  }

 private:
  std::optional<std::uint8_t> out_;
  int driving_ = 0;
  bool differ_ = false, contention_ = false;
};

// A four-socket gang adaptor of one kind of part: the parts (an empty socket holds
// none), each part's breaches handed on to the socket's log, a first look at the lines
// when it is plugged in. The adaptor's latch_changed says what its lines do.
template <class Chip>
class GangAdaptor : public ChipModel {
 public:
  template <class Part>
  explicit GangAdaptor(const std::array<std::optional<Part>, 4>& parts) {
    for (std::size_t s = 0; s < 4; ++s)
      if (parts[s]) chips_[s] = std::make_unique<Chip>(*parts[s]);
  }

  void plugged(Socket& socket) override { latch_changed(socket, 0); }
  // The part in TEXTOOL s + 1; nullptr for an empty socket.
  Chip* chip(int s) { return chips_[std::size_t(s)].get(); }
  const Chip* chip(int s) const { return chips_[std::size_t(s)].get(); }

 protected:
  // Socket s's part's new breaches into the socket's log, each pin with its socket pin.
  void forward(Socket& socket, int s, const std::function<int(const std::string&)>& pin_of) {
    forward_breaches(socket, s, chips_[std::size_t(s)]->breaches(), forwarded_[std::size_t(s)], pin_of);
  }

 private:
  std::array<std::unique_ptr<Chip>, 4> chips_;
  std::array<std::size_t, 4> forwarded_{};  // breaches already in the socket's log
};

}  // namespace sim::chips
