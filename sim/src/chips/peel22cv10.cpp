#include "sim/chips/peel22cv10.hpp"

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
  r.pins = {{"VPP", part.vpp_mv + kVppOverMv, kProgrammingMv}, {"logic", kLogicMaxMv, 0}};
  r.order = {10'000'000, 0};
  return r;
}

}  // namespace

Peel22cv10Chip::Peel22cv10Chip(Peel22cv10Part part)
    : part_(std::move(part)), secured_(part_.secured), rules_(peel_rules(part_)) {
  for (auto& row : cells_) row.fill(0xFF);
}

std::uint8_t Peel22cv10Chip::cell_mask(int row, int column) const {
  if (column < 0 || column >= kPeelColumns) return 0;
  if (row >= 0 && row < 16 && column < kPeelArchColumn) return 0xFF;
  if (row == 16 && column < kPeelArchColumn) return 0x0F;
  if (row >= kPeelArchRow && row < kPeelSecurityRow && column == kPeelArchColumn)
    return part_.arch_cells == 4 ? 0x55 : 0x05;
  if (row == kPeelSecurityRow && column == kPeelArchColumn) return 0x01;
  if (!part_.zero_and_signature) return 0;
  if (row == kPeelZeroRow && column == kPeelArchColumn) return 0x01;
  if (row >= kPeelSignatureRow && row < kPeelRowCodes && column == kPeelSignatureColumn) return 0xFF;
  return 0;
}

bool Peel22cv10Chip::cell(int row, int column, int bit) const {
  if (!(cell_mask(row, column) >> bit & 1)) return true;
  return cells_[std::size_t(row)][std::size_t(column)] >> bit & 1;
}

std::optional<Peel22cv10Chip::Output> Peel22cv10Chip::update(const Peel22cv10Lines& l, std::uint64_t now_ns) {
  const int levels[] = {l.vpp_mv, l.logic_mv};
  rules_.check(now_ns, l.vcc_mv, levels);
  const bool powered = l.vcc_mv >= 4500 && l.vcc_mv <= 5500;
  if (!powered || l.vpp_mv < kProgrammingMv) {
    // Out of programming mode: a pulse under way ends unfinished.
    pulse_.reset();
    strobe_ = l.strobe;
    enable_ = l.enable;
    return std::nullopt;
  }
  if (!strobe_ && l.strobe) {
    row_ = l.row;
    column_ = l.data & 0x3F;
  }
  strobe_ = l.strobe;
  pulse_.level(l.vpp_mv);
  if (!enable_ && l.enable) {
    if (l.mode == kErase) pulse_.start(Pulse::Erase, now_ns, l.vpp_mv);
    if (l.mode == kProgram) {
      pulse_.start(row_ == kPeelSecurityRow ? Pulse::Security : Pulse::Program, now_ns, l.vpp_mv);
      data_ = l.data;
    }
  }
  if (enable_ && !l.enable) pulse_ended(now_ns);
  enable_ = l.enable;
  if (!l.enable || l.mode != kRead) return std::nullopt;
  const std::uint8_t mask = cell_mask(row_, column_);
  const std::uint8_t byte = secured_ ? 0xFF : cells_[std::size_t(row_)][std::size_t(column_)];
  return Output{std::uint8_t(byte & mask), mask};
}

void Peel22cv10Chip::pulse_ended(std::uint64_t now_ns) {
  const auto kind = pulse_.end(rules_, kVppPin, now_ns, [this](Pulse p) {
    switch (p) {
      case Pulse::Erase: return gang_pulse_rule("erase", part_.erase_ms, part_.vpp_mv);
      case Pulse::Security: return gang_pulse_rule("security", part_.security_ms, part_.vpp_mv);
      case Pulse::Program: break;
    }
    return gang_pulse_rule("programming", part_.program_ms, part_.vpp_mv);
  });
  if (!kind) return;
  if (*kind == Pulse::Erase) {
    for (auto& row : cells_) row.fill(0xFF);
    for (auto& row : pulsed_) row.fill(0);
    secured_ = false;
    return;
  }
  const std::uint8_t mask = cell_mask(row_, column_);
  std::uint8_t& byte = cells_[std::size_t(row_)][std::size_t(column_)];
  std::uint8_t& pulsed = pulsed_[std::size_t(row_)][std::size_t(column_)];
  for (int b = 0; b < 8; ++b) {
    const std::uint8_t bit = std::uint8_t(1 << b);
    if (!(mask & bit) || (data_ & bit) || listed_cell(part_.stuck, row_ * 8 + b, column_)) continue;
    if (listed_cell(part_.slow, row_ * 8 + b, column_) && !(pulsed & bit)) pulsed |= bit;
    else byte &= std::uint8_t(~bit);
  }
  if (*kind == Pulse::Security && !(byte & 1)) secured_ = true;
}

Peel22cv10Gang::Peel22cv10Gang(const std::array<std::optional<Peel22cv10Part>, 4>& parts, Peel22cv10Wiring wiring)
    : GangAdaptor(parts), wiring_(wiring) {}

Peel22cv10Lines Peel22cv10Gang::lines(const Socket& socket, int s) const {
  Peel22cv10Lines l;
  for (int pin : wiring_.vcc) l.vcc_mv = std::max(l.vcc_mv, socket.voltage(pin).vcc_mv);
  l.vpp_mv = socket.level_mv(wiring_.vpp);
  std::vector<int> logic(wiring_.enable.begin(), wiring_.enable.end());
  logic.insert(logic.end(), wiring_.mode.begin(), wiring_.mode.end());
  logic.insert(logic.end(), wiring_.row.begin(), wiring_.row.end());
  logic.insert(logic.end(), wiring_.data.begin(), wiring_.data.end());
  logic.push_back(wiring_.strobe);
  for (int pin : logic) l.logic_mv = std::max(l.logic_mv, socket.level_mv(pin));
  l.enable = socket.level(wiring_.enable[std::size_t(s)]);
  l.strobe = socket.level(wiring_.strobe);
  for (int b = 0; b < 2; ++b)
    if (socket.level(wiring_.mode[std::size_t(b)])) l.mode |= 1 << b;
  for (int b = 0; b < 5; ++b)
    if (socket.level(wiring_.row[std::size_t(b)])) l.row |= 1 << b;
  // The data pins as the programmer drives them: the parts' own outputs are not inputs.
  for (int b = 0; b < 8; ++b)
    if (socket.programmer_high(wiring_.data[std::size_t(b)])) l.data |= std::uint8_t(1 << b);
  return l;
}

void Peel22cv10Gang::latch_changed(Socket& socket, std::uint8_t) {
  // The data pins are shared: a pin reads low when any part that drives it drives it low.
  std::uint8_t mask = 0, low = 0;
  for (int s = 0; s < 4; ++s) {
    Peel22cv10Chip* chip = this->chip(s);
    if (!chip) continue;
    if (const auto out = chip->update(lines(socket, s), socket.now_ns())) {
      mask |= out->mask;
      low |= std::uint8_t(out->mask & ~out->levels);
    }
    forward(socket, s, [this](const std::string& pin) {
      return pin == "VPP" ? wiring_.vpp : pin == "VCC" ? wiring_.vcc[0] : 0;
    });
  }
  std::uint64_t all = 0, pins = 0, levels = 0;
  for (int b = 0; b < 8; ++b) {
    const std::uint64_t bit = latch::pin_bit(wiring_.data[std::size_t(b)]);
    all |= bit;
    if (mask >> b & 1) pins |= bit;
    if ((mask >> b & 1) && !(low >> b & 1)) levels |= bit;
  }
  socket.release(all);
  if (pins) socket.drive(pins, levels);
}

namespace {

std::optional<Peel22cv10Part> socket_part(const PartDescription& d) {
  Peel22cv10Part part;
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
  if (!d || d->model != "peel22") return nullptr;
  const auto parts = socket_parts<Peel22cv10Part, 4>(*d, *socket_part(PartDescription{"z", {}, {}}), socket_part);
  return parts ? std::make_unique<Peel22cv10Gang>(*parts) : nullptr;
}

std::unique_ptr<ChipModel> make_peel22cv10_chip(std::string_view name) { return make_peel22cv10_gang(name); }

}  // namespace sim::chips
