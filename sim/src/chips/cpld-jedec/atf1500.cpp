#include "sim/chips/cpld-jedec/atf1500.hpp"

#include <algorithm>

#include "sim/latch_map.hpp"
#include "sim/socket.hpp"

namespace sim::chips {

namespace {

constexpr std::uint64_t kUs = 1'000, kMs = 1'000'000;
constexpr int kSupplyPin = 40, kVopPin = 21, kClockPin = 14, kStrobeA = 15, kStrobeB = 16, kDataIn = 33,
              kModeLowPin = 2;
constexpr int kProgrammingMv = 9000;
constexpr int kRowPulseBitSleep = 1, kRowPulseBitKeeper = 5, kRowPulseBitSecurity = 0;

const PulseRule kProgramPulse{"programming", 500 * kUs, 30 * kMs, 10000, 12000};
const PulseRule kErasePulse{"erase", 40 * kMs, 250 * kMs, 10000, 12000};
const PulseRule kEntryPulse{"mode entry", 5 * kUs, 1 * kMs, 10000, 12000};

std::uint64_t other_pins() {
  return latch::kAllPins & ~(latch::pin_bit(kSupplyPin) | latch::pin_bit(kVopPin) | latch::pin_bit(kClockPin));
}

bool mode_pins_held(const Socket& s) {
  if (s.programmer_high(kModeLowPin)) return false;
  for (int p = 34; p <= 39; ++p)
    if (!s.programmer_high(p)) return false;
  return true;
}

int addressed_row(const Socket& s) { return int((s.programmer_levels() >> 24) & 0xFF); }

}  // namespace

std::optional<Atf1500Part> atf1500_kind(std::string_view name) {
  Atf1500Part p;
  if (name == "atf1500") {
    p.signature = {0x3030, 0x3146, 0x3135, 0x3030, 0x3030, 0x5330};
  } else if (name == "atf1500a") {
    p.keeper = true;
    p.signature = {0x3030, 0x3146, 0x3135, 0x3030, 0x4130, 0x3030};
  } else {
    return std::nullopt;
  }
  return p;
}

PartRules atf1500_rules() {
  PartRules r;
  r.supply = {"VCC (socket pin 40)", 4500, 6500, 7000};
  r.pins = {{"VOP (socket pins 14, 21)", 13000, kProgrammingMv}, {"logic", 7000, 0}};
  r.order = {100 * kMs, 50 * kMs};
  return r;
}

Atf1500Chip::Atf1500Chip(Atf1500Part part)
    : part_(std::move(part)),
      rules_(atf1500_rules()),
      rows_(std::size_t(kAtf1500Rows), std::vector<bool>(std::size_t(kAtf1500RowBits), !part_.programmed)),
      ues_(std::size_t(kAtf1500RowBits), !part_.programmed),
      stuck_rows_(std::size_t(kAtf1500Rows), std::vector<bool>(std::size_t(kAtf1500RowBits), false)),
      stuck_ues_(std::size_t(kAtf1500RowBits), false),
      sleep_(!part_.programmed),
      keeper_(!part_.programmed),
      secured_(part_.secured) {
  for (const Cell& c : part_.stuck) {
    if (c.row == kAtf1500UesRow) stuck_ues_[std::size_t(c.bit)] = true;
    else stuck_rows_[std::size_t(c.row)][std::size_t(c.bit)] = true;
  }
}

bool Atf1500Chip::cell(int row, int bit) const {
  if (bit < 0 || bit >= kAtf1500RowBits) return true;
  if (row == kAtf1500UesRow) return ues_[std::size_t(bit)];
  if (row < 0 || row >= kAtf1500Rows) return true;
  return rows_[std::size_t(row)][std::size_t(bit)];
}

std::vector<bool>* Atf1500Chip::row_cells(int row) {
  if (row == kAtf1500UesRow) return &ues_;
  if (row >= 0 && row < kAtf1500Rows) return &rows_[std::size_t(row)];
  return nullptr;
}

std::vector<bool> Atf1500Chip::row_load(int row) const {
  if (row == kAtf1500SignatureRow) {
    std::vector<bool> bits(std::size_t(kAtf1500Stages), true);
    for (int k = 0; k < 6; ++k)
      for (int b = 0; b < 16; ++b) bits[std::size_t(16 * k + b)] = (part_.signature[std::size_t(5 - k)] >> b) & 1;
    return bits;
  }
  if (row == kAtf1500SecurityRow) return secured_ ? std::vector<bool>(std::size_t(kAtf1500Stages), false) : std::vector<bool>{};
  std::vector<bool> bits;
  if (row == kAtf1500UesRow) bits = ues_;
  else if (row >= 0 && row < kAtf1500Rows) bits = rows_[std::size_t(row)];
  else return {};
  bool pulse_bit = true;
  if (row == kRowPulseBitSecurity) pulse_bit = !secured_;
  else if (row == kRowPulseBitSleep) pulse_bit = sleep_;
  else if (row == kRowPulseBitKeeper && part_.keeper) pulse_bit = keeper_;
  bits.push_back(pulse_bit);
  return bits;
}

void Atf1500Chip::entry_pulse(Socket& s, int row) {
  const bool a = s.programmer_high(kStrobeA), b = s.programmer_high(kStrobeB);
  if (entry_stage_ == 1 && !vop21_ && !a && !b && entry_clocks_ == 32 && mode_pins_held(s)) {
    entry_stage_ = 2;
    return;
  }
  entry_stage_ = (vop21_ && !a && b && row == 1) ? 1 : 0;
  entry_clocks_ = 0;
}

void Atf1500Chip::strobe_b(Socket& s, bool pin15, int row, std::uint64_t now, std::optional<std::uint64_t> ended) {
  if (!ended) {
    pulse_pin15_ = pin15;
    if (!pin15) {
      const std::vector<bool> bits = row_load(row);
      if (!bits.empty()) chain_.load(bits);
    }
    return;
  }
  if (!pulse_pin15_) return;
  const int vop = s.voltage(kVopPin).vop_mv;
  if (row == kAtf1500EraseRow) {
    if (!rules_.pulse(now, kErasePulse, 0, *ended, vop, vop)) return;
    ++erase_pulses_;
    pulse_ns_ += *ended;
    for (auto& r : rows_) std::fill(r.begin(), r.end(), true);
    std::fill(ues_.begin(), ues_.end(), true);
    sleep_ = keeper_ = true;
    secured_ = false;
    return;
  }
  std::vector<bool>* cells = row_cells(row);
  if (!cells) return;
  if (!rules_.pulse(now, kProgramPulse, 0, *ended, vop, vop)) return;
  ++program_pulses_;
  pulse_ns_ += *ended;
  const std::vector<bool>& stuck = row == kAtf1500UesRow ? stuck_ues_ : stuck_rows_[std::size_t(row)];
  const std::vector<bool> data = chain_.last(kAtf1500RowBits);
  for (std::size_t i = 0; i < data.size(); ++i)
    if (!data[i] && !stuck[i]) (*cells)[i] = false;
  if (pulse_data_) return;
  if (row == kRowPulseBitSecurity) secured_ = true;
  else if (row == kRowPulseBitSleep) sleep_ = false;
  else if (row == kRowPulseBitKeeper && part_.keeper) keeper_ = false;
}

void Atf1500Chip::forward(Socket& socket) {
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);
}

void Atf1500Chip::latch_changed(Socket& s, std::uint8_t) {
  const std::uint64_t now = s.now_ns();
  const int supply = s.voltage(kSupplyPin).vcc_mv;
  const int vop_level = std::max(s.level_mv(kVopPin), s.level_mv(kClockPin));
  const std::uint64_t others = other_pins();
  int logic = s.programmer_levels() & others ? kTtlHighMv : 0;
  if (s.vcc_pins() & others) logic = std::max(logic, s.vcc_mv());
  if (s.vop_pins() & others) logic = std::max(logic, s.vop_mv());
  if (s.vhh_pins() & others) logic = std::max(logic, s.vhh_mv());
  const int levels[] = {vop_level, logic};
  rules_.check(now, supply, levels);
  forward(s);
  powered_ = rules_.supply_in_window();
  if (!powered_) {
    in_mode_ = false;
    entry_stage_ = 0;
    vop21_ = false;
    strobe_b_.reset();
    entry_pulse_.reset();
    drive_out(s, pins_, std::nullopt);
    return;
  }
  const int row = addressed_row(s);
  const bool vop21 = s.voltage(kVopPin).vop_mv >= kProgrammingMv;
  const bool vop14 = s.voltage(kClockPin).vop_mv >= kProgrammingMv;
  const bool clock14 = s.programmer_high(kClockPin);

  const StrobeWatch::Change pulse = entry_pulse_.update(vop14, now);
  if (pulse.ended_after_ns) {
    const int mv = s.vop_mv();
    if (!rules_.pulse(now, kEntryPulse, 0, *pulse.ended_after_ns, mv, mv)) entry_stage_ = 0;
    forward(s);
  }
  if (!in_mode_) {
    if (pulse.began) entry_pulse(s, row);
    if (entry_stage_ == 1 && clock14 && !clock14_ && !vop14 && !vop21 && mode_pins_held(s)) ++entry_clocks_;
    if (entry_stage_ == 2 && vop21 && !vop21_ && s.programmer_high(kStrobeB)) {
      in_mode_ = true;
      entry_stage_ = 0;
      chain_.fill(true);
      strobe_b_.reset();
    }
  } else {
    if (!vop14) follow_clock(chain_, s, pins_);
    pulse_data_ = s.programmer_high(kDataIn);
    const StrobeWatch::Change b = strobe_b_.update(s.programmer_high(kStrobeB), now);
    if (b.began || b.ended_after_ns) strobe_b(s, s.programmer_high(kStrobeA), row, now, b.ended_after_ns);
    forward(s);
  }
  vop21_ = vop21;
  clock14_ = clock14;
  drive_out(s, pins_, in_mode_ ? std::optional<bool>(chain_.out()) : std::nullopt);
}

std::unique_ptr<Atf1500Chip> make_atf1500(std::string_view description, std::string& error) {
  const std::optional<ModelDescription> d = parse_model_description(description, error);
  if (!d) return nullptr;
  std::optional<Atf1500Part> part = atf1500_kind(d->model);
  if (!part) {
    error = "no ATF1500 model named " + d->model;
    return nullptr;
  }
  if (!d->per_socket) return std::make_unique<Atf1500Chip>(*part);
  const PartDescription* described = blank_or_programmed(*d, part->programmed, error);
  if (!described) return nullptr;
  const PartDescription& p = *described;
  const auto exists = [](const Cell& c) {
    const bool row_ok = (c.row >= 0 && c.row < kAtf1500Rows) || c.row == kAtf1500UesRow;
    return row_ok && c.bit >= 0 && c.bit < kAtf1500RowBits;
  };
  // The signature is the part's own sig= flag.
  if (!apply_faults(p.faults, {{}, cells_in(part->stuck, exists, error), {}, {}, flag_in(part->secured)}, error))
    return nullptr;
  for (const auto& [key, value] : p.flags) {
    if (key != "sig") {
      error = "unknown flag " + key;
      return nullptr;
    }
    if (value == "blank") {
      part->signature = kBlankSignature;
      continue;
    }
    if (value.size() != 24) {
      error = "sig= takes blank or 24 hex digits";
      return nullptr;
    }
    for (std::size_t w = 0; w < 6; ++w) {
      const std::optional<long> word = parse_number(std::string_view(value).substr(4 * w, 4), 16);
      if (!word) {
        error = "sig= takes blank or 24 hex digits";
        return nullptr;
      }
      part->signature[w] = std::uint16_t(*word);
    }
  }
  return std::make_unique<Atf1500Chip>(*part);
}

}  // namespace sim::chips
