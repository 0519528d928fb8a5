#include "sim/chips/peel18cv8.hpp"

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

Peel18cv8Chip::Peel18cv8Chip(Peel18cv8Part part) : part_(std::move(part)), secured_(part_.secured), rules_(rules()) {
  for (auto& row : cells_) row.fill(0xFF);
}

std::uint8_t Peel18cv8Chip::cell_mask(int row, int column) const {
  if (column == kPeel18ArchColumnCode) return row >= 1 && row <= 8 ? 0xAA : 0;
  if (column < 1 || column > 36) return 0;
  if (row >= 1 && row <= 9) return 0xFF;
  return row == 10 ? 0x03 : 0;
}

bool Peel18cv8Chip::cell(int row, int column, int bit) const {
  if (!(cell_mask(row, column) >> bit & 1)) return true;
  return cells_[std::size_t(row)][std::size_t(column)] >> bit & 1;
}

std::optional<Peel18cv8Chip::Output> Peel18cv8Chip::update(const Peel18cv8Lines& l, std::uint64_t now_ns) {
  const int levels[] = {l.vhh_mv, l.vpp_mv, l.erase_mv, l.security_mv, l.logic_mv};
  rules_.check(now_ns, l.vcc_mv, levels);
  const bool active = l.vcc_mv >= 4500 && l.vcc_mv <= 5500 && l.vhh_mv >= kVhhOnMv;
  if (!active) {
    pulse_.reset();
    on_.reset();
    clock_ = l.clock;
    return std::nullopt;
  }
  if (!clock_ && l.clock) column_ = l.data & 0x3F;
  clock_ = l.clock;
  row_ = l.row & 0x0F;
  // Which pulse the pins make now, and on which pin.
  std::optional<Pulse> now;
  int mv = 0;
  if (l.mode == kErase && l.erase_mv >= kPeel18EraseMv - kToleranceMv) now = Pulse::Erase, mv = l.erase_mv;
  else if (l.mode == kProgram && l.security_mv >= kPeel18SecurityMv - kToleranceMv)
    now = Pulse::Security, mv = l.security_mv;
  else if (l.mode == kProgram && !l.clock && l.vpp_mv >= kPeel18VppMv - kToleranceMv)
    now = Pulse::Program, mv = l.vpp_mv;
  if (on_ && now != on_) pulse_ended(now_ns);
  if (now && now != on_) {
    pulse_.start(*now, now_ns, mv);
    data_ = l.data;
  }
  on_ = now;
  if (now) pulse_.level(mv);
  if (l.mode != kRead || l.vpp_mv < kReadLevelMv) return std::nullopt;
  const std::uint8_t mask = cell_mask(row_, column_);
  const std::uint8_t byte = secured_ ? 0xFF : cells_[std::size_t(row_)][std::size_t(column_)];
  return Output{std::uint8_t(byte & mask), mask};
}

void Peel18cv8Chip::pulse_ended(std::uint64_t now_ns) {
  const Pulse kind = *on_;
  const int pin = kind == Pulse::Erase ? kErasePin : kind == Pulse::Security ? kSecurityPin : kVppPin;
  const auto done = pulse_.end(rules_, pin, now_ns, [this](Pulse p) {
    switch (p) {
      case Pulse::Erase: return gang_pulse_rule("erase", part_.erase_ms, kPeel18EraseMv);
      case Pulse::Security: return gang_pulse_rule("security", part_.security_ms, kPeel18SecurityMv);
      case Pulse::Program: break;
    }
    return gang_pulse_rule("programming", part_.program_ms, kPeel18VppMv);
  });
  if (!done) return;
  if (*done == Pulse::Erase) {
    for (auto& row : cells_) row.fill(0xFF);
    for (auto& row : pulsed_) row.fill(0);
    secured_ = false;
    return;
  }
  if (*done == Pulse::Security) {
    secured_ = true;
    return;
  }
  const std::uint8_t mask = cell_mask(row_, column_);
  std::uint8_t& byte = cells_[std::size_t(row_)][std::size_t(column_)];
  std::uint8_t& pulsed = pulsed_[std::size_t(row_)][std::size_t(column_)];
  for (int b = 0; b < 8; ++b) {
    const std::uint8_t bit = std::uint8_t(1 << b);
    if (!(mask & bit) || !(data_ & bit) || listed_cell(part_.stuck, row_ * 8 + b, column_)) continue;
    if (listed_cell(part_.slow, row_ * 8 + b, column_) && !(pulsed & bit)) pulsed |= bit;
    else byte &= std::uint8_t(~bit);
  }
}

Peel18cv8Gang::Peel18cv8Gang(const std::array<std::optional<Peel18cv8Part>, 4>& parts, Peel18cv8Wiring wiring)
    : GangAdaptor(parts), wiring_(wiring) {}

Peel18cv8Lines Peel18cv8Gang::lines(const Socket& socket, int s) const {
  Peel18cv8Lines l;
  l.vcc_mv = socket.voltage(wiring_.vcc).vcc_mv;
  l.vhh_mv = socket.level_mv(wiring_.vhh);
  l.vpp_mv = socket.level_mv(wiring_.vpp[std::size_t(s)]);
  l.erase_mv = socket.level_mv(wiring_.clock);
  l.security_mv = socket.level_mv(wiring_.security);
  std::vector<int> logic(wiring_.mode.begin(), wiring_.mode.end());
  logic.insert(logic.end(), wiring_.row.begin(), wiring_.row.end());
  logic.insert(logic.end(), wiring_.data.begin(), wiring_.data.end());
  for (int pin : logic) l.logic_mv = std::max(l.logic_mv, socket.level_mv(pin));
  l.clock = socket.level(wiring_.clock);
  for (int b = 0; b < 2; ++b)
    if (socket.level(wiring_.mode[std::size_t(b)])) l.mode |= 1 << b;
  for (int b = 0; b < 4; ++b)
    if (socket.level(wiring_.row[std::size_t(b)])) l.row |= 1 << b;
  for (int b = 0; b < 8; ++b)
    if (socket.programmer_high(wiring_.data[std::size_t(b)])) l.data |= std::uint8_t(1 << b);
  return l;
}

void Peel18cv8Gang::latch_changed(Socket& socket, std::uint8_t) {
  std::uint8_t mask = 0, low = 0;
  for (int s = 0; s < 4; ++s) {
    Peel18cv8Chip* chip = this->chip(s);
    if (!chip) continue;
    if (const auto out = chip->update(lines(socket, s), socket.now_ns())) {
      mask |= out->mask;
      low |= std::uint8_t(out->mask & ~out->levels);
    }
    forward(socket, s, [this, s](const std::string& pin) {
      if (pin == "VPP") return wiring_.vpp[std::size_t(s)];
      if (pin == "VHH") return wiring_.vhh;
      if (pin == "ERASE") return wiring_.clock;
      if (pin == "SECURITY") return wiring_.security;
      return pin == "VCC" ? wiring_.vcc : 0;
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

std::unique_ptr<Peel18cv8Gang> make_peel18cv8_gang(std::string_view name) {
  std::string error;
  const std::optional<ModelDescription> d = parse_model_description(name, error);
  if (!d || d->model != "peel18") return nullptr;
  auto make = [](const PartDescription& p) -> std::optional<Peel18cv8Part> {
    if (p.kind != "cv8" || !p.flags.empty() || p.faults.id) return std::nullopt;
    std::uint8_t unused = 0;
    return with_faults(Peel18cv8Part{}, p.faults, unused);
  };
  const auto parts = socket_parts<Peel18cv8Part, 4>(*d, Peel18cv8Part{}, make);
  return parts ? std::make_unique<Peel18cv8Gang>(*parts) : nullptr;
}

std::unique_ptr<ChipModel> make_peel18cv8_chip(std::string_view name) { return make_peel18cv8_gang(name); }

}  // namespace sim::chips
