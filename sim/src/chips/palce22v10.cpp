#include "sim/chips/palce22v10.hpp"

#include <algorithm>
#include <string>

#include "sim/chips/eprom_cells.hpp"
#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {

namespace {

constexpr int kEnablePin = 0, kVhhPin = 1;  // the pin rules: program-enable pins, Vhh pin, logic pins
constexpr int kEnableMinMv = 8000;          // programming mode from this level on both pins
constexpr int kEnableBeforeIdMv = 9500;     // the most before the ID row was read
constexpr int kVhhOverMv = 800, kLogicMaxMv = 7000, kProgrammingMv = 7000;

// The product terms of each output macrocell, and the end.
constexpr std::array<int, 11> kGroupStart{0, 10, 21, 34, 49, 66, 83, 98, 111, 122, 132};
// Macrocell m's S0/S1 cell: its product term in rows 60 and 61, and the clock of a read
// that shows it on output m.
constexpr std::array<int, kP22Outputs> kArchTerm{5, 21, 29, 45, 61, 77, 85, 109, 117, 125};
constexpr std::array<int, kP22Outputs> kArchColumn{5, 6, 8, 11, 12, 11, 2, 11, 6, 3};

PartRules rules_of(const Palce22v10Part& part) {
  PartRules r;
  r.supply = {"VCC", 4500, 5500, 7000};
  r.pins = {{"enable", part.enable_max_mv, kProgrammingMv},
            {"vhh", part.vhh_mv + kVhhOverMv, kProgrammingMv},
            {"logic", kLogicMaxMv, 0}};
  r.order = {10'000'000, 10'000'000};
  return r;
}

}  // namespace

Palce22v10Part palce22v10_part(Palce22v10Kind kind) {
  Palce22v10Part p;
  switch (kind) {
    case Palce22v10Kind::HQ: break;
    case Palce22v10Kind::Z:
      p.id_code = 8, p.enable_max_mv = 9800, p.vhh_mv = 9050, p.erase_a_ms = 50, p.product_term_row = true;
      break;
    case Palce22v10Kind::H4:
    case Palce22v10Kind::Q4:
    case Palce22v10Kind::HQ5:
      p.id_code = kind == Palce22v10Kind::H4 ? 2 : kind == Palce22v10Kind::Q4 ? 3 : 12;
      p.enable_max_mv = 9500, p.vhh_mv = 8750, p.erase_a_ms = 50;
      break;
  }
  return p;
}

Palce22v10Chip::Palce22v10Chip(Palce22v10Part part)
    : part_(std::move(part)), rows_(64), pulsed_(64), secured_(part_.secured), rules_(rules_of(part_)),
      supply_(kEnablePin, kEnableBeforeIdMv, "before the ID row was read") {
  for (int r = 0; r < 64; ++r)
    if (has_row(r)) {
      rows_[std::size_t(r)].assign(kP22RowCells, true);
      pulsed_[std::size_t(r)].assign(kP22RowCells, false);
    }
  supply_.arm(rules_);
}

bool Palce22v10Chip::has_row(int row) const {
  return (row >= 0 && row < kP22ArrayRows) || (row == kP22PtRow && part_.product_term_row) ||
         row == kP22SecurityRow || row == kP22S0Row || row == kP22S1Row;
}

bool Palce22v10Chip::cell(int row, int c) const {
  return has_row(row) && c >= 0 && c < kP22RowCells && rows_[std::size_t(row)][std::size_t(c)];
}

std::optional<std::uint16_t> Palce22v10Chip::update(const Palce22v10Lines& l, std::uint64_t now_ns) {
  const int levels[] = {l.enable_mv, l.vhh_mv, l.logic_mv};
  rules_.check(now_ns, l.vcc_mv, levels);
  if (!supply_.powered(rules_, l.vcc_mv) || l.enable_low_mv < kEnableMinMv) {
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
  if (!stb_ && l.stb && l.selected) {
    const PulseKind kind = l.aux_a ? PulseKind::EraseA : l.aux_b ? PulseKind::EraseB : PulseKind::Program;
    pulse_.start(kind, now_ns, l.vhh_mv);
  }
  if (stb_ && !l.stb) pulse_ended(now_ns);
  stb_ = l.stb;
  if (!sclk_ && l.sclk) clock(l);
  sclk_ = l.sclk;
  const bool data = l.mode_data && !l.mode_address;
  if (l.selected || !data) return std::nullopt;
  return outputs();
}

void Palce22v10Chip::clock(const Palce22v10Lines& l) {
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

std::uint16_t Palce22v10Chip::outputs() {
  std::uint16_t word = 0;
  if (address_ == kP22IdRow) {
    supply_.shown(rules_);
    for (int m = 0; m < 4; ++m)
      if (part_.id_code >> (3 - m) & 1) word |= std::uint16_t(1 << m);
    return word;
  }
  for (int m = 0; m < kP22Outputs; ++m) {
    bool high = true;
    if (address_ == kP22S0Row || address_ == kP22S1Row) {
      high = read_step_ != kArchColumn[std::size_t(m)] || cell(address_, kArchTerm[std::size_t(m)]);
    } else if (has_row(address_)) {
      const bool hidden = secured_ && address_ < kP22ArrayRows;
      high = false;
      for (int t = kGroupStart[std::size_t(m)]; t < kGroupStart[std::size_t(m) + 1]; ++t)
        high = high || (data_[std::size_t(t)] && (hidden || cell(address_, t)));
    }
    if (high) word |= std::uint16_t(1 << m);
  }
  return word;
}

void Palce22v10Chip::pulse_ended(std::uint64_t now_ns) {
  const auto kind = pulse_.end(rules_, kVhhPin, now_ns, [this](PulseKind k) {
    switch (k) {
      case PulseKind::EraseA: return gang_pulse_rule("erase (aux A)", part_.erase_a_ms, part_.vhh_mv);
      case PulseKind::EraseB: return gang_pulse_rule("erase (aux B)", part_.erase_b_ms, part_.vhh_mv);
      default: return gang_pulse_rule("programming", part_.program_ms, part_.vhh_mv);
    }
  });
  if (!kind) return;
  auto erase_rows = [this](std::initializer_list<int> rows) {
    for (int r : rows) {
      if (!has_row(r)) continue;
      std::fill(rows_[std::size_t(r)].begin(), rows_[std::size_t(r)].end(), true);
      std::fill(pulsed_[std::size_t(r)].begin(), pulsed_[std::size_t(r)].end(), false);
    }
  };
  if (*kind == PulseKind::EraseA) {
    erase_rows({kP22S0Row, kP22S1Row});
    return;
  }
  if (*kind == PulseKind::EraseB) {
    for (int r = 0; r < kP22ArrayRows; ++r) erase_rows({r});
    erase_rows({kP22PtRow, kP22SecurityRow});
    secured_ = false;
    return;
  }
  const int row = address_;
  if (!has_row(row)) return;
  program_cells(rows_[std::size_t(row)], pulsed_[std::size_t(row)], data_, row, part_.stuck, part_.slow);
  const std::vector<bool>& security = rows_[kP22SecurityRow];
  if (row == kP22SecurityRow && std::find(security.begin(), security.end(), false) != security.end()) secured_ = true;
}

Palce22v10Gang::Palce22v10Gang(Palce22v10Wiring wiring, const std::array<std::optional<Palce22v10Part>, 4>& parts)
    : GangAdaptor(parts), wiring_(wiring) {
  const int shared[] = {wiring_.sclk, wiring_.sdata, wiring_.mode_address, wiring_.mode_data,
                        wiring_.stb,  wiring_.aux_a, wiring_.aux_b};
  shared_logic_ = pin_mask(shared, std::size(shared)) | pin_mask(wiring_.shared_out.data(), wiring_.shared_out.size());
}

Palce22v10Lines Palce22v10Gang::lines(const SocketLevels& v, int s) const {
  Palce22v10Lines l;
  l.vcc_mv = v.vcc_on(wiring_.vcc);
  const int a = v.max_mv(latch::pin_bit(wiring_.enable[0])), b = v.max_mv(latch::pin_bit(wiring_.enable[1]));
  l.enable_mv = std::max(a, b);
  l.enable_low_mv = std::min(a, b);
  l.vhh_mv = v.max_mv(latch::pin_bit(wiring_.vhh));
  const int select = wiring_.select[std::size_t(s)];
  l.logic_mv = v.max_mv(shared_logic_ | latch::pin_bit(select) | latch::pin_bit(wiring_.last_out[std::size_t(s)]));
  l.selected = v.high(select);
  l.sclk = v.high(wiring_.sclk);
  l.sdata = v.high(wiring_.sdata);
  l.mode_address = v.high(wiring_.mode_address);
  l.mode_data = v.high(wiring_.mode_data);
  l.stb = v.high(wiring_.stb);
  l.aux_a = v.high(wiring_.aux_a);
  l.aux_b = v.high(wiring_.aux_b);
  return l;
}

void Palce22v10Gang::latch_changed(Socket& socket, std::uint8_t code) {
  if (!levels_moved(levels_, socket, code)) return;
  // Outputs 0-8 are shared: a pin reads low when any part that drives it drives it low.
  std::optional<std::uint16_t> shared;
  std::uint64_t outputs = 0, driven = 0, levels = 0;
  for (int s = 0; s < 4; ++s) {
    const std::uint64_t last = latch::pin_bit(wiring_.last_out[std::size_t(s)]);
    outputs |= last;
    Palce22v10Chip* chip = this->chip(s);
    if (!chip) continue;
    const std::optional<std::uint16_t> out = chip->update(lines(*levels_, s), socket.now_ns());
    if (out) {
      shared = shared.value_or(0x1FF) & *out;
      driven |= last;
      if (*out >> 9 & 1) levels |= last;
    }
    forward(socket, s, [this](const std::string& pin) {
      return pin == "enable" ? wiring_.enable[1] : pin == "vhh" ? wiring_.vhh : pin == "VCC" ? wiring_.vcc : 0;
    });
  }
  for (int m = 0; m < 9; ++m) {
    const std::uint64_t bit = latch::pin_bit(wiring_.shared_out[std::size_t(m)]);
    outputs |= bit;
    if (!shared) continue;
    driven |= bit;
    if (*shared >> m & 1) levels |= bit;
  }
  socket.release(outputs & ~driven);
  socket.drive(driven, levels);
}

namespace {

std::optional<Palce22v10Part> socket_part(const PartDescription& d) {
  static constexpr std::array<std::pair<std::string_view, Palce22v10Kind>, 5> kKinds{
      {{"hq", Palce22v10Kind::HQ}, {"z", Palce22v10Kind::Z}, {"h4", Palce22v10Kind::H4},
       {"q4", Palce22v10Kind::Q4}, {"hq5", Palce22v10Kind::HQ5}}};
  const auto kind = std::find_if(kKinds.begin(), kKinds.end(), [&](const auto& k) { return k.first == d.kind; });
  if (kind == kKinds.end() || !d.flags.empty()) return std::nullopt;
  Palce22v10Part part = palce22v10_part(kind->second);
  std::uint8_t code = part.id_code;
  std::optional<Palce22v10Part> faulty = with_faults(part, d.faults, code);
  if (!faulty || code > 15) return std::nullopt;
  faulty->id_code = code;
  return faulty;
}

}  // namespace

std::unique_ptr<Palce22v10Gang> make_palce22v10_gang(std::string_view name) {
  std::string error;
  const std::optional<ModelDescription> d = parse_model_description(name, error);
  if (!d || d->model != "palce22v10") return nullptr;
  const auto parts = socket_parts<Palce22v10Part, 4>(*d, palce22v10_part(Palce22v10Kind::HQ), socket_part);
  return parts ? std::make_unique<Palce22v10Gang>(Palce22v10Wiring{}, *parts) : nullptr;
}

std::unique_ptr<ChipModel> make_palce22v10_chip(std::string_view name) { return make_palce22v10_gang(name); }

}  // namespace sim::chips
