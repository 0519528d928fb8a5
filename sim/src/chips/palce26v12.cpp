#include "sim/chips/palce26v12.hpp"

#include <algorithm>
#include <string>

#include "sim/chips/eprom_cells.hpp"
#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {

namespace {

constexpr int kEnablePin = 0, kVhhPin = 1;
constexpr int kEnableMinMv = 8000, kEnableBeforeIdMv = 9500;
constexpr int kVhhOverMv = 800, kLogicMaxMv = 7000, kProgrammingMv = 7000;

constexpr std::array<int, kP26Outputs + 1> kGroupStart{0, 10, 19, 30, 43, 58, 75, 92, 107, 120, 131, 140, 150};
// Macrocell m's S cell: its product term, and the clock of a read that shows it.
constexpr std::array<int, kP26Outputs> kArchTermH{6, 14, 22, 30, 54, 70, 78, 94, 110, 126, 134, 142};
constexpr std::array<int, kP26Outputs> kArchColumnH{6, 4, 3, 0, 11, 12, 3, 2, 3, 6, 3, 2};
constexpr std::array<int, kP26Outputs> kArchTermH4{10, 22, 35, 48, 61, 74, 87, 100, 113, 126, 138, 149};
constexpr std::array<int, kP26Outputs> kArchColumnH4{9, 0, 3, 5, 5, 16, 12, 8, 6, 6, 7, 9};

PartRules rules_of(const Palce26v12Part& part) {
  PartRules r;
  r.supply = {"VCC", part.supply_min_mv, 5500, 7000};
  r.pins = {{"enable", part.enable_max_mv, kProgrammingMv},
            {"vhh", part.vhh_mv + kVhhOverMv, kProgrammingMv},
            {"logic", kLogicMaxMv, 0}};
  r.order = {10'000'000, 10'000'000};
  return r;
}

}  // namespace

Palce26v12Part palce26v12_part(bool h4) {
  Palce26v12Part p;
  if (h4) p.h4 = true, p.id_code = 8, p.supply_min_mv = 4500, p.enable_max_mv = 9800, p.vhh_mv = 9040;
  return p;
}

Palce26v12Chip::Palce26v12Chip(Palce26v12Part part)
    : part_(std::move(part)), rows_(64), pulsed_(64), data_(kP26Cells), secured_(part_.secured), rules_(rules_of(part_)),
      identity_(kEnablePin, kEnableBeforeIdMv, "before the ID row was read", part_.supply_min_mv) {
  for (int r = 0; r < 64; ++r)
    if (has_row(r)) {
      rows_[std::size_t(r)].assign(kP26Cells, true);
      pulsed_[std::size_t(r)].assign(kP26Cells, false);
    }
  identity_.arm(rules_);
}

bool Palce26v12Chip::has_row(int row) const {
  return (row >= 0 && row < kP26ArrayRows) || (row >= kP26SecurityRow && row <= kP26S3Row);
}

bool Palce26v12Chip::cell(int row, int c) const {
  return has_row(row) && c >= 0 && c < kP26Cells && rows_[std::size_t(row)][std::size_t(c)];
}

std::optional<std::uint16_t> Palce26v12Chip::update(const Palce26v12Lines& l, std::uint64_t now_ns) {
  const int levels[] = {l.enable_mv, l.vhh_mv, l.logic_mv};
  rules_.check(now_ns, l.vcc_mv, levels);
  if (!identity_.powered(rules_, l.vcc_mv) || l.enable_mv < kEnableMinMv) {
    edit_ = false;
    pulse_.reset();
    return std::nullopt;
  }
  if (!edit_) {
    edit_ = true;
    sclk_ = l.sclk;
    stb_ = l.stb;
  }
  pulse_.level(l.vhh_mv);
  if (!stb_ && l.stb && l.selected)
    pulse_.start(l.erase_enable ? PulseKind::Erase : PulseKind::Program, now_ns, l.vhh_mv);
  if (stb_ && !l.stb) pulse_ended(now_ns);
  stb_ = l.stb;
  if (!sclk_ && l.sclk) clock(l);
  sclk_ = l.sclk;
  const bool data = l.mode_data && !l.mode_address;
  if (l.selected || !data) return std::nullopt;
  if (address_ == kP26IdRow) identity_.shown(rules_);
  return outputs();
}

void Palce26v12Chip::clock(const Palce26v12Lines& l) {
  const bool address = l.mode_address && !l.mode_data, data = l.mode_data && !l.mode_address;
  if (!l.selected) {
    if (data) ++read_step_;
    return;
  }
  read_step_ = 0;
  if (address) address_ = (address_ >> 1) | (l.sdata ? 0x20 : 0);
  if (data) {
    std::copy_backward(data_.begin(), data_.end() - 1, data_.end());
    data_[0] = l.sdata;
  }
}

std::uint16_t Palce26v12Chip::outputs() const {
  std::uint16_t word = 0;
  if (address_ == kP26IdRow) {
    for (int m = 0; m < 4; ++m)
      if (part_.id_code >> (3 - m) & 1) word |= std::uint16_t(1 << m);
    return word;
  }
  const auto& arch_term = part_.h4 ? kArchTermH4 : kArchTermH;
  const auto& arch_column = part_.h4 ? kArchColumnH4 : kArchColumnH;
  for (int m = 0; m < kP26Outputs; ++m) {
    bool high = true;
    if (address_ >= kP26S0Row && address_ <= kP26S3Row) {
      high = read_step_ != arch_column[std::size_t(m)] || cell(address_, arch_term[std::size_t(m)]);
    } else if (has_row(address_)) {
      const bool hidden = secured_ && address_ < kP26ArrayRows;
      const int first = kGroupStart[std::size_t(m)], end = kGroupStart[std::size_t(m) + 1];
      high = false;
      for (int p = first; p + read_step_ < end; ++p)
        high = high || (data_[std::size_t(p)] && (hidden || cell(address_, p + read_step_)));
    }
    if (high) word |= std::uint16_t(1 << m);
  }
  return word;
}

void Palce26v12Chip::pulse_ended(std::uint64_t now_ns) {
  const auto kind = pulse_.end(rules_, kVhhPin, now_ns, [this](PulseKind k) {
    return k == PulseKind::Erase ? gang_pulse_rule("erase", part_.erase_ms, part_.vhh_mv)
                                 : gang_pulse_rule("programming", part_.program_ms, part_.vhh_mv);
  });
  if (!kind) return;
  if (*kind == PulseKind::Erase) {
    erase_cells(rows_, pulsed_);
    secured_ = false;
    return;
  }
  const int row = address_;
  if (!has_row(row)) return;
  program_cells(rows_[std::size_t(row)], pulsed_[std::size_t(row)], data_, row, part_.stuck, part_.slow);
  const std::vector<bool>& security = rows_[kP26SecurityRow];
  if (row == kP26SecurityRow && std::find(security.begin(), security.end(), false) != security.end()) secured_ = true;
}

Palce26v12Socket::Palce26v12Socket(const std::optional<Palce26v12Part>& part)
    : GangAdaptor(std::array<std::optional<Palce26v12Part>, 4>{part}) {}

void Palce26v12Socket::latch_changed(Socket& socket, std::uint8_t) {
  const std::uint64_t outputs = pin_mask(wiring_.outputs.data(), wiring_.outputs.size());
  Palce26v12Chip* chip = this->chip(0);
  if (!chip) {
    socket.release(outputs);
    return;
  }
  const SocketLevels v(socket);
  Palce26v12Lines l;
  l.vcc_mv = v.vcc_on(wiring_.vcc);
  l.enable_mv = v.max_mv(latch::pin_bit(wiring_.enable));
  l.vhh_mv = v.max_mv(latch::pin_bit(wiring_.vhh));
  const int logic[] = {wiring_.sclk, wiring_.sdata, wiring_.mode_address, wiring_.mode_data,
                       wiring_.stb,  wiring_.select, wiring_.erase_enable};
  l.logic_mv = v.max_mv(pin_mask(logic, std::size(logic)) | outputs);
  l.selected = v.high(wiring_.select);
  l.sclk = v.high(wiring_.sclk);
  l.sdata = v.high(wiring_.sdata);
  l.mode_address = v.high(wiring_.mode_address);
  l.mode_data = v.high(wiring_.mode_data);
  l.stb = v.high(wiring_.stb);
  l.erase_enable = v.high(wiring_.erase_enable);
  drive_data(socket, wiring_.outputs, outputs, chip->update(l, socket.now_ns()));
  forward(socket, 0, [this](const std::string& pin) {
    return pin == "enable" ? wiring_.enable : pin == "vhh" ? wiring_.vhh : pin == "VCC" ? wiring_.vcc : 0;
  });
}

namespace {

std::optional<Palce26v12Part> socket_part(const PartDescription& d) {
  if ((d.kind != "h" && d.kind != "h4") || !d.flags.empty()) return std::nullopt;
  Palce26v12Part part = palce26v12_part(d.kind == "h4");
  std::uint8_t code = part.id_code;
  std::optional<Palce26v12Part> faulty = with_faults(part, d.faults, code);
  if (!faulty || code > 15) return std::nullopt;
  faulty->id_code = code;
  return faulty;
}

}  // namespace

std::unique_ptr<ChipModel> make_palce26v12_chip(std::string_view name) {
  std::string error;
  const std::optional<ModelDescription> d = parse_model_description(name, error);
  if (!d || d->model != "palce26v12") return nullptr;
  const auto parts = socket_parts<Palce26v12Part, 1>(*d, palce26v12_part(false), socket_part);
  if (!parts) return nullptr;
  return std::make_unique<Palce26v12Socket>((*parts)[0]);
}

}  // namespace sim::chips
