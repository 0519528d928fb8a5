/*
 * Simulates four sockets of MCS-48 family microcontrollers that share every line except reset.
 * Mcs48Gang::latch_changed turns socket levels and the adaptor's extra enable latch into one set
 * of lines and passes it to each fitted chip. Mcs48Chip::update latches the address as reset
 * rises, then times program pulses or returns the byte the chip puts on the bus. The bytes are
 * gathered and driven together at the end. A table of part types supplies the voltages and sizes
 * behind these checks.
 */
#include "sim/chips/mcu/mcs48.hpp"

#include <algorithm>

namespace sim::chips {
namespace {

// Index of VDD in r.pins and in the levels array of update; both must keep the order EA, VDD,
// PROG, logic.
constexpr int kVdd = 1;
constexpr int kProgrammingMv = 8000;
constexpr int kTtlLowMv = 800;
constexpr std::uint64_t kMs = 1'000'000;
constexpr int kEaPin = 7, kProgPin = 25, kVddPin = 26, kVccPin = 40, kT0Pin = 1, kP10Pin = 27;
constexpr std::array<int, 8> kBusPins{12, 13, 14, 15, 16, 17, 18, 19};
constexpr std::array<int, 4> kPort2Pins{21, 22, 23, 24};
constexpr std::uint8_t kOtherEnable = 0xEF;
constexpr std::uint8_t kHighSupply = 0x08, kHighOnEa = 0x02, kHighOnProg = 0x04;

PartRules mcs48_rules(const Mcs48Part& p) {
  PartRules r;
  r.supply = {"VCC", 4500, 5500, 7000};
  // The limit sits 500 mV above the part's working range, so a part with a 26000 mV maximum VDD is
  // in breach above 26500.
  r.pins = {{"EA", p.ea_max_mv + 500, kProgrammingMv},
            {"VDD", p.vdd_max_mv + 500, kProgrammingMv},
            {"PROG", p.low_voltage ? 7000 : kMcs48AdaptorHighMv + 1500, p.low_voltage ? 0 : kProgrammingMv},
            {"logic", 7000, 0}};
  r.order = {kMs, kMs};
  return r;
}

struct Row {
  const char* name;
  std::uint32_t size;
  bool low_voltage;
  int vdd_min_mv, vdd_max_mv;
};

// The 25-V, 21-V and 12.5-V parts; the 8742 takes its programming VDD from 20 V on.
constexpr Row kRows[] = {
    {"8748", 0x400, false, 24000, 26000},      {"8748h", 0x400, false, 20500, 21500},
    {"8749h", 0x800, false, 20500, 21500},     {"8750h", 0x1000, false, 20500, 21500},
    {"8741a", 0x400, false, 24000, 26000},     {"8741ah48ah", 0x400, true, 12000, 13000},
    {"8742ah49ah", 0x800, true, 12000, 13000}, {"8742h", 0x800, false, 20500, 21500},
    {"8742", 0x800, false, 19500, 21500},      {"87c42", 0x1000, true, 12000, 13000},
};

}  // namespace

std::optional<Mcs48Part> mcs48_part(std::string_view name) {
  for (const Row& r : kRows) {
    if (name != r.name) continue;
    Mcs48Part p;
    p.name = r.name;
    p.low_voltage = r.low_voltage;
    // In this table the low-voltage parts are the ones with a security bit.
    p.security_bit = r.low_voltage;
    p.vdd_min_mv = r.vdd_min_mv;
    p.vdd_max_mv = r.vdd_max_mv;
    if (r.low_voltage) p.ea_min_mv = 12000, p.ea_max_mv = 13000;
    p.code.cells = r.size;
    p.code.erased_zero = true;
    p.code.pulse_ns = kMs;
    p.code.longest_pulse_ns = 21 * kMs;
    p.code.vpp_min_mv = r.vdd_min_mv;
    p.code.vpp_max_mv = r.vdd_max_mv;
    return p;
  }
  return std::nullopt;
}

// cells_ and rules_ are built from part_, because the argument has been moved from by then. This
// needs part_ to be declared ahead of them.
Mcs48Chip::Mcs48Chip(Mcs48Part part)
    : part_(std::move(part)), cells_(part_.code), rules_(mcs48_rules(part_)), secured_(part_.secured) {}

const std::vector<std::uint64_t>& Mcs48Chip::pulses_at(std::uint32_t a) const {
  // A static empty list gives the returned reference something lasting to refer to when the
  // address has no pulses.
  static const std::vector<std::uint64_t> kNone;
  const auto it = widths_.find(a);
  return it == widths_.end() ? kNone : it->second;
}

// Low-voltage parts program while PROG is low with VDD raised; the others while PROG itself is at
// high voltage.
bool Mcs48Chip::prog_active(const Mcs48Lines& l) const {
  if (part_.low_voltage) return l.prog_mv < kTtlLowMv && l.vdd_mv >= kProgrammingMv;
  return l.prog_mv >= kProgrammingMv;
}

std::optional<std::uint8_t> Mcs48Chip::update(const Mcs48Lines& l, std::uint64_t now) {
  const int levels[] = {l.ea_mv, l.vdd_mv, l.prog_mv, l.logic_mv};
  rules_.check(now, l.vcc_mv, levels);
  const bool powered = l.vcc_mv >= 4500 && l.vcc_mv <= 5500;
  const bool mode = powered && l.ea_mv >= part_.ea_min_mv && l.ea_mv <= part_.ea_max_mv;
  const bool reset = mode && l.reset && !part_.reset_open;
  // The address is taken once, as reset rises, and holds until the next rise. Bus 0x34 with port 2
  // at 0x5 is 0x534, which a 0x400-byte part wraps to 0x134; the mask needs a power-of-two size.
  if (reset && !reset_) address_ = (std::uint32_t(l.bus) | std::uint32_t(l.port2) << 8) & (part_.code.cells - 1);
  reset_ = reset;

  const bool security = part_.security_bit && !l.p10;
  const bool programming = reset && !l.t0 && prog_active(l);
  if (programming && !pulse_) {
    pulse_ = Pulse{now, address_, l.bus, security, l.vdd_mv, l.vdd_mv};
  } else if (programming) {
    // The VDD range covers the calls in which the pulse is still running. The level in the call
    // that ends it is left out, since VDD may have dropped by then.
    pulse_->min_mv = std::min(pulse_->min_mv, l.vdd_mv);
    pulse_->max_mv = std::max(pulse_->max_mv, l.vdd_mv);
  } else if (pulse_) {
    const Pulse p = *pulse_;
    pulse_.reset();
    const std::uint64_t width = now - p.start_ns;
    if (rules_.pulse(now, cells_.pulse_rule(), kVdd, width, p.min_mv, p.max_mv)) {
      // Security pulses leave the code cells alone and secure the chip once pulses_per_cell of
      // them have passed the rule. From then on, code pulses have no effect.
      if (p.security) {
        security_ns_ += width;
        if (++security_pulses_ >= part_.code.pulses_per_cell) secured_ = true;
      } else if (!secured_) {
        cells_.pulse(p.address, p.data, width);
        widths_[p.address].push_back(width);
      }
    }
  }
  // No value means the chip leaves the bus alone. It answers with reset and T0 high and VDD below
  // the programming level.
  if (!reset || !l.t0 || l.vdd_mv >= kProgrammingMv) return std::nullopt;
  // With P10 low, a part that has the bit reports its security state: 0x00 secured, 0xFF open.
  // Code reads of a secured chip give 0xFF, whatever the cells hold.
  if (security) return secured_ ? 0x00 : 0xFF;
  return secured_ ? std::uint8_t(0xFF) : cell(address_);
}

void Mcs48Gang::latch_changed(Socket& socket, std::uint8_t code) {
  const bool moved = levels_moved(levels_, socket, code);
  const std::uint8_t ef = socket.latch(kOtherEnable);
  // The enable latch can switch the high supply without a change in the socket levels, so both
  // must be unchanged to skip the update.
  if (!moved && ef == other_enable_) return;
  other_enable_ = ef;
  const SocketLevels& lv = *levels_;
  const bool high_supply = (ef & kHighSupply) != 0;
  static constexpr std::uint64_t kOwnPins = latch::pin_bit(kEaPin) | latch::pin_bit(kProgPin) |
                                            latch::pin_bit(kVddPin) | latch::pin_bit(kVccPin);
  Mcs48Lines l;
  l.vcc_mv = lv.vcc_on(kVccPin);
  // The adaptor's supply can reach EA without showing in the pin levels, so the higher of the two
  // sources counts. It takes both the supply bit and the EA bit; PROG works the same way.
  l.ea_mv = std::max(lv.max_mv(latch::pin_bit(kEaPin)), high_supply && (ef & kHighOnEa) ? kMcs48AdaptorHighMv : 0);
  l.vdd_mv = lv.max_mv(latch::pin_bit(kVddPin));
  l.prog_mv = std::max(lv.max_mv(latch::pin_bit(kProgPin)), high_supply && (ef & kHighOnProg) ? kMcs48AdaptorHighMv : 0);
  l.logic_mv = lv.max_mv(latch::kAllPins & ~kOwnPins);
  l.t0 = lv.high(kT0Pin);
  l.p10 = lv.high(kP10Pin);
  l.bus = 0;
  for (std::size_t b = 0; b < kBusPins.size(); ++b)
    if (lv.high(kBusPins[b])) l.bus = std::uint8_t(l.bus | 1u << b);
  l.port2 = 0;
  for (std::size_t b = 0; b < kPort2Pins.size(); ++b)
    if (lv.high(kPort2Pins[b])) l.port2 = std::uint8_t(l.port2 | 1u << b);

  const std::uint64_t now = socket.now_ns();
  data_.begin();
  for (int s = 0; s < 4; ++s) {
    Mcs48Chip* c = chip(s);
    if (!c) continue;
    // Reset is the one line that differs between sockets, so the shared structure is reused with
    // just this field replaced.
    l.reset = lv.high(kMcs48ResetPins[std::size_t(s)]);
    data_.add(c->update(l, now));
    // Turns the rule's supply or pin name into a socket pin; names with no single pin, such as the
    // logic group, give 0.
    forward(socket, s, [](const std::string& name) {
      if (name == "EA") return kEaPin;
      if (name == "VDD") return kVddPin;
      if (name == "PROG") return kProgPin;
      return name == "VCC" ? kVccPin : 0;
    });
  }
  data_.drive(socket, kBusPins, "DB0-DB7");
}

std::unique_ptr<Mcs48Gang> make_mcs48_gang(std::string_view description) {
  std::string error;
  const std::optional<ModelDescription> d = parse_model_description(description, error);
  if (!d) return nullptr;
  const std::optional<Mcs48Part> blank = mcs48_part(d->model);
  if (!blank) return nullptr;
  // Faults and flags go into a fresh copy of the blank part, so one socket's settings do not reach
  // the others.
  const auto parts = socket_parts<Mcs48Part, 4>(*d, *blank, [&blank](const PartDescription& p) -> std::optional<Mcs48Part> {
    if (p.kind != "blank") return std::nullopt;
    Mcs48Part part = *blank;
    // The part has no identification and takes the pulses it is given.
    FaultPlaces at = eprom_fault_places(part.code);
    at.pulse = {};
    at.secured = flag_in(part.secured);
    std::string refused;
    if (!apply_faults(p.faults, at, refused)) return std::nullopt;
    for (const auto& [key, value] : p.flags) {
      if (key == "open" && value.empty()) {
        part.reset_open = true;
        continue;
      }
      const auto n = parse_number(value, 10);
      // The pulse count must be a number from 1 to 100; any other flag or value refuses the part.
      if (key != "pulses" || !n || *n < 1 || *n > 100) return std::nullopt;
      part.code.pulses_per_cell = int(*n);
    }
    return part;
  });
  if (!parts) return nullptr;
  return std::make_unique<Mcs48Gang>(*parts);
}

}  // namespace sim::chips
