/*
 * Simulates a gang of four sockets for a logic device whose erase, security and programming pulses
 * are made by raising different pins to high voltage. For a socket, the gang turns pin levels into
 * one set of lines, and the chip's update follows them: it latches the column, tracks the row,
 * recognises a pulse by mode and voltage, and applies it when it ends. Erase and security pulses
 * change secured_, while programming goes to cells_. The factory functions build the gang from a
 * model description and return null for one they don't accept.
 */
#include "sim/chips/pld/peel18cv8.hpp"

#include <algorithm>
#include <string>

#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {

namespace {

constexpr int kToleranceMv = 250, kOverMv = 1000, kLogicMaxMv = 7000, kProgrammingMv = 10000;
constexpr int kVhhMaxMv = 13000, kVhhOnMv = 10000;
constexpr int kReadLevelMv = 14000;  // Vpp from here on: a read drives the outputs
enum Pin { kVhhPin, kVppPin, kErasePin, kSecurityPin, kLogicPin };
constexpr int kErase = 0, kRead = 1, kProgram = 3;

PartRules rules() {
  PartRules r;
  r.supply = {"VCC", 4500, 5500, 7000};
  r.pins = {{"VHH", kVhhMaxMv, kProgrammingMv},
            {"VPP", kPeel18VppMv + kOverMv, kProgrammingMv},
            {"ERASE", kPeel18EraseMv + kOverMv, kProgrammingMv},
            {"SECURITY", kPeel18SecurityMv + kOverMv, kProgrammingMv},
            {"logic", kLogicMaxMv, 0}};
  r.order = {10'000'000, 0};
  return r;
}

}  // namespace

Peel18cv8Chip::Peel18cv8Chip(Peel18cv8Part part) : PeelModeState(part.secured, rules()), part_(std::move(part)) {}

// Gives the bits that exist as cells at a position, or 0 where there are none. The architecture
// column has the odd bits of rows 1 to 8 (0xAA); in columns 1 to 36, rows 1 to 9 are full bytes
// and row 10 has bits 0 and 1.
std::uint8_t Peel18cv8Chip::cell_mask(int row, int column) const {
  if (column == kPeel18ArchColumnCode) return row >= 1 && row <= 8 ? 0xAA : 0;
  if (column < 1 || column > 36) return 0;
  if (row >= 1 && row <= 9) return 0xFF;
  return row == 10 ? 0x03 : 0;
}

std::optional<Peel18cv8Chip::Output> Peel18cv8Chip::update(const Peel18cv8Lines& l, std::uint64_t now_ns) {
  const int levels[] = {l.vhh_mv, l.vpp_mv, l.erase_mv, l.security_mv, l.logic_mv};
  rules_.check(now_ns, l.vcc_mv, levels);
  const bool active = l.vcc_mv >= 4500 && l.vcc_mv <= 5500 && l.vhh_mv >= kVhhOnMv;
  if (!active) {
    // Losing VCC or VHH drops a pulse under way without applying it. The clock is still followed,
    // so one that is high on return doesn't count as a rise.
    pulse_.reset();
    on_.reset();
    clock_ = l.clock;
    return std::nullopt;
  }
  // The column is held from a clock rise, but the row follows its pins on every active call. The
  // row that gets programmed is therefore the one on the pins when the pulse ends.
  if (!clock_ && l.clock) column_ = l.data & 0x3F;
  clock_ = l.clock;
  row_ = l.row & 0x0F;
  // Which pulse the pins make now, and on which pin.
  std::optional<PeelPulse> now;
  int mv = 0;
  // A pulse counts from 250 mV below its nominal level. The first match wins, so in program mode a
  // security level hides a VPP level that is present at the same time.
  if (l.mode == kErase && l.erase_mv >= kPeel18EraseMv - kToleranceMv) now = PeelPulse::Erase, mv = l.erase_mv;
  else if (l.mode == kProgram && l.security_mv >= kPeel18SecurityMv - kToleranceMv)
    now = PeelPulse::Security, mv = l.security_mv;
  else if (l.mode == kProgram && !l.clock && l.vpp_mv >= kPeel18VppMv - kToleranceMv)
    now = PeelPulse::Program, mv = l.vpp_mv;
  // The old pulse is closed before a new one starts, so going straight from one kind to another
  // still applies the first.
  if (on_ && now != on_) pulse_ended(now_ns);
  if (now && now != on_) {
    pulse_.start(*now, now_ns, mv);
    // Data is sampled once at the start, so later changes on the data pins don't reach the cells.
    data_ = l.data;
  }
  on_ = now;
  if (now) pulse_.level(mv);
  if (l.mode != kRead || l.vpp_mv < kReadLevelMv) return std::nullopt;
  return shown(row_, column_);
}

// Needs on_ to hold the pulse that has just ended; update replaces it after this returns. When
// pulse_.end gives nothing, the cells and the security state stay as they were.
void Peel18cv8Chip::pulse_ended(std::uint64_t now_ns) {
  const PeelPulse kind = *on_;
  const int pin = kind == PeelPulse::Erase ? kErasePin : kind == PeelPulse::Security ? kSecurityPin : kVppPin;
  const auto done = pulse_.end(rules_, pin, now_ns, [this](PeelPulse p) {
    switch (p) {
      case PeelPulse::Erase: return gang_pulse_rule("erase", part_.erase_ms, kPeel18EraseMv);
      case PeelPulse::Security: return gang_pulse_rule("security", part_.security_ms, kPeel18SecurityMv);
      case PeelPulse::Program: break;
    }
    return gang_pulse_rule("programming", part_.program_ms, kPeel18VppMv);
  });
  if (!done) return;
  if (*done == PeelPulse::Erase) {
    cells_.erase();
    secured_ = false;
    return;
  }
  if (*done == PeelPulse::Security) {
    secured_ = true;
    return;
  }
  // A 1 on a data pin programs its cell.
  cells_.program(row_, column_, cell_mask(row_, column_), data_, part_.stuck, part_.slow);
}

Peel18cv8Gang::Peel18cv8Gang(const std::array<std::optional<Peel18cv8Part>, 4>& parts, Peel18cv8Wiring wiring)
    : PeelGang(parts, wiring.data), wiring_(wiring) {}

Peel18cv8Lines Peel18cv8Gang::lines(const Socket& socket, int s) const {
  Peel18cv8Lines l;
  l.vcc_mv = socket.voltage(wiring_.vcc).vcc_mv;
  l.vhh_mv = socket.level_mv(wiring_.vhh);
  l.vpp_mv = socket.level_mv(wiring_.vpp[std::size_t(s)]);
  // Erase shares the clock pin, which is read here as a voltage and below as a logic level.
  l.erase_mv = socket.level_mv(wiring_.clock);
  l.security_mv = socket.level_mv(wiring_.security);
  l.logic_mv = std::max({highest_level(socket, wiring_.mode), highest_level(socket, wiring_.row),
                         highest_level(socket, wiring_.data)});
  l.clock = socket.level(wiring_.clock);
  l.mode = pins_word(socket, wiring_.mode);
  l.row = pins_word(socket, wiring_.row);
  l.data = std::uint8_t(pins_word(socket, wiring_.data, PinsSeen::Programmer));
  return l;
}

int Peel18cv8Gang::socket_pin(const std::string& pin, int s) const {
  if (pin == "VPP") return wiring_.vpp[std::size_t(s)];
  if (pin == "VHH") return wiring_.vhh;
  if (pin == "ERASE") return wiring_.clock;
  if (pin == "SECURITY") return wiring_.security;
  // A name with no pin listed here, such as logic, gives 0.
  return pin == "VCC" ? wiring_.vcc : 0;
}

std::unique_ptr<Peel18cv8Gang> make_peel18cv8_gang(std::string_view name) {
  std::string error;
  const std::optional<ModelDescription> d = parse_model_description(name, error);
  if (!d || d->model != kPeel18Model) return nullptr;
  auto make = [](const PartDescription& p) -> std::optional<Peel18cv8Part> {
    // Flags and an id fault are refused, not ignored, so a description that asks for them makes no
    // gang.
    if (p.kind != "cv8" || !p.flags.empty() || p.faults.id) return std::nullopt;
    std::uint8_t unused = 0;
    return with_faults(Peel18cv8Part{}, p.faults, unused);
  };
  const auto parts = socket_parts<Peel18cv8Part, 4>(*d, Peel18cv8Part{}, make);
  return parts ? std::make_unique<Peel18cv8Gang>(*parts) : nullptr;
}

std::unique_ptr<ChipModel> make_peel18cv8_chip(std::string_view name) { return make_peel18cv8_gang(name); }

}  // namespace sim::chips
