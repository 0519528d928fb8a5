/*
 * Simulates a gang of four sockets for a logic device that is addressed by a strobe and pulsed by
 * an enable line while VPP is high. The strobe's rise latches row and column, the enable's rise
 * starts a pulse or a read according to the mode, and its fall applies the pulse to the cells.
 * Parts differ in programming voltage and in which cells exist, so the limits and the cell map are
 * taken from the part. The factory functions turn a model description into such a gang, or null.
 */
#include "sim/chips/pld/peel22cv10.hpp"

#include <algorithm>
#include <string>

#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {

namespace {

constexpr int kVppOverMv = 1000, kLogicMaxMv = 7000, kProgrammingMv = 10000;
constexpr int kVppPin = 0;
constexpr int kErase = 0, kRead = 1, kProgram = 3;

PartRules peel_rules(const Peel22cv10Part& part) {
  PartRules r;
  r.supply = {"VCC", 4500, 5500, 7000};
  // The VPP limit moves with the part: it lies 1000 mV above that part's own programming voltage.
  r.pins = {{"VPP", part.vpp_mv + kVppOverMv, kProgrammingMv}, {"logic", kLogicMaxMv, 0}};
  r.order = {10'000'000, 0};
  return r;
}

}  // namespace

Peel22cv10Chip::Peel22cv10Chip(Peel22cv10Part part)
    : PeelModeState(part.secured, peel_rules(part)), part_(std::move(part)) {}

// Gives the bits that exist as cells at a position, or 0 where there are none. Array columns have
// full bytes in rows 0 to 15 and the low four bits in row 16.
std::uint8_t Peel22cv10Chip::cell_mask(int row, int column) const {
  if (column < 0 || column >= kPeelColumns) return 0;
  if (row >= 0 && row < 16 && column < kPeelArchColumn) return 0xFF;
  if (row == 16 && column < kPeelArchColumn) return 0x0F;
  // With four cells a row uses bits 0, 2, 4 and 6 (0x55), otherwise bits 0 and 2 (0x05).
  if (row >= kPeelArchRow && row < kPeelSecurityRow && column == kPeelArchColumn)
    return part_.arch_cells == 4 ? 0x55 : 0x05;
  if (row == kPeelSecurityRow && column == kPeelArchColumn) return 0x01;
  // The positions below exist just on parts with zero_and_signature set, so other parts stop here.
  if (!part_.zero_and_signature) return 0;
  if (row == kPeelZeroRow && column == kPeelArchColumn) return 0x01;
  if (row >= kPeelSignatureRow && row < kPeelRowCodes && column == kPeelSignatureColumn) return 0xFF;
  return 0;
}

std::optional<Peel22cv10Chip::Output> Peel22cv10Chip::update(const Peel22cv10Lines& l, std::uint64_t now_ns) {
  const int levels[] = {l.vpp_mv, l.logic_mv};
  rules_.check(now_ns, l.vcc_mv, levels);
  const bool powered = l.vcc_mv >= 4500 && l.vcc_mv <= 5500;
  if (!powered || l.vpp_mv < kProgrammingMv) {
    // Out of programming mode: a pulse under way ends unfinished.
    pulse_.reset();
    // Both edge memories follow the pins outside the mode too, so a line that is already high on
    // entry makes no edge.
    strobe_ = l.strobe;
    enable_ = l.enable;
    return std::nullopt;
  }
  // The address is latched before enable is looked at, so when both rise in one call the pulse or
  // read uses the new address.
  if (!strobe_ && l.strobe) {
    row_ = l.row;
    column_ = l.data & 0x3F;
  }
  strobe_ = l.strobe;
  pulse_.level(l.vpp_mv);
  if (!enable_ && l.enable) {
    if (l.mode == kErase) pulse_.start(PeelPulse::Erase, now_ns, l.vpp_mv);
    if (l.mode == kProgram) {
      // The latched row picks the kind, and with it the pulse width asked for at the end.
      pulse_.start(row_ == kPeelSecurityRow ? PeelPulse::Security : PeelPulse::Program, now_ns, l.vpp_mv);
      data_ = l.data;
    }
  }
  if (enable_ && !l.enable) pulse_ended(now_ns);
  enable_ = l.enable;
  if (!l.enable || l.mode != kRead) return std::nullopt;
  return shown(row_, column_);
}

void Peel22cv10Chip::pulse_ended(std::uint64_t now_ns) {
  const auto kind = pulse_.end(rules_, kVppPin, now_ns, [this](PeelPulse p) {
    switch (p) {
      case PeelPulse::Erase: return gang_pulse_rule("erase", part_.erase_ms, part_.vpp_mv);
      case PeelPulse::Security: return gang_pulse_rule("security", part_.security_ms, part_.vpp_mv);
      case PeelPulse::Program: break;
    }
    return gang_pulse_rule("programming", part_.program_ms, part_.vpp_mv);
  });
  if (!kind) return;
  if (*kind == PeelPulse::Erase) {
    cells_.erase();
    secured_ = false;
    return;
  }
  // A 0 on a data pin programs its cell.
  cells_.program(row_, column_, cell_mask(row_, column_), std::uint8_t(~data_), part_.stuck, part_.slow);
  // Security follows the cell, not the pulse. Data 0xFE inverts to 0x01 and programs bit 0, but if
  // that bit still reads 1, as on a stuck cell, the part stays unsecured.
  if (*kind == PeelPulse::Security && !(cells_.byte(row_, column_) & 1)) secured_ = true;
}

Peel22cv10Gang::Peel22cv10Gang(const std::array<std::optional<Peel22cv10Part>, 4>& parts, Peel22cv10Wiring wiring)
    : PeelGang(parts, wiring.data), wiring_(wiring) {}

Peel22cv10Lines Peel22cv10Gang::lines(const Socket& socket, int s) const {
  Peel22cv10Lines l;
  // The highest VCC pin counts as the supply, so one powered pin is enough.
  for (int pin : wiring_.vcc) l.vcc_mv = std::max(l.vcc_mv, socket.voltage(pin).vcc_mv);
  l.vpp_mv = socket.level_mv(wiring_.vpp);
  l.logic_mv = std::max({highest_level(socket, wiring_.enable), highest_level(socket, wiring_.mode),
                         highest_level(socket, wiring_.row), highest_level(socket, wiring_.data),
                         socket.level_mv(wiring_.strobe)});
  // Enable is the one line picked by socket; the rest are shared, so the enables decide which
  // sockets take a pulse.
  l.enable = socket.level(wiring_.enable[std::size_t(s)]);
  l.strobe = socket.level(wiring_.strobe);
  l.mode = pins_word(socket, wiring_.mode);
  l.row = pins_word(socket, wiring_.row);
  l.data = std::uint8_t(pins_word(socket, wiring_.data, PinsSeen::Programmer));
  return l;
}

int Peel22cv10Gang::socket_pin(const std::string& pin, int) const {
  return pin == "VPP" ? wiring_.vpp : pin == "VCC" ? wiring_.vcc[0] : 0;
}

namespace {

std::optional<Peel22cv10Part> socket_part(const PartDescription& d) {
  Peel22cv10Part part;
  // The empty branch keeps the default part and stops this kind from reaching the refusal below.
  if (d.kind == "cv10") {
  } else if (d.kind == "z") {
    part.arch_cells = 4, part.zero_and_signature = true;
  } else if (d.kind == "cg10") {
    part.arch_cells = 4;
  } else if (d.kind == "ns") {
    part.vpp_mv = kGal22cv10VppMv;
  } else {
    return std::nullopt;
  }
  if (!d.flags.empty() || d.faults.id) return std::nullopt;
  std::uint8_t unused = 0;
  return with_faults(part, d.faults, unused);
}

}  // namespace

std::unique_ptr<Peel22cv10Gang> make_peel22cv10_gang(std::string_view name) {
  std::string error;
  const std::optional<ModelDescription> d = parse_model_description(name, error);
  if (!d || d->model != kPeel22Model) return nullptr;
  // The fallback part is a plain z. Its dereference relies on socket_part accepting that kind
  // without flags or faults, so keep the two in step.
  const auto parts = socket_parts<Peel22cv10Part, 4>(*d, *socket_part(PartDescription{"z", {}, {}}), socket_part);
  return parts ? std::make_unique<Peel22cv10Gang>(*parts) : nullptr;
}

std::unique_ptr<ChipModel> make_peel22cv10_chip(std::string_view name) { return make_peel22cv10_gang(name); }

}  // namespace sim::chips
