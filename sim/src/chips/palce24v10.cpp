#include "sim/chips/palce24v10.hpp"

#include <algorithm>
#include <string>

#include "sim/chips/eprom_cells.hpp"
#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {

namespace {

constexpr int kIdPin = 0, kVopPin = 1;
constexpr int kModeMinMv = 8000;         // the ID or programming mode from this level on
constexpr int kIdMaxMv = 10500, kVopOverMv = 800, kLogicMaxMv = 7000, kProgrammingMv = 7000;
constexpr int kIdle = 0, kAddress = 1, kData = 2, kProgram = 3, kRead = 4;

PartRules rules_of(const Palce24v10Part& part) {
  PartRules r;
  r.supply = {"VCC", 4500, 5500, 7000};
  r.pins = {{"ID pin", kIdMaxMv, kProgrammingMv}, {"vop", part.vop_mv + kVopOverMv, kProgrammingMv}, {"logic", kLogicMaxMv, 0}};
  r.order = {10'000'000, 10'000'000};
  return r;
}

}  // namespace

Palce24v10Chip::Palce24v10Chip(Palce24v10Part part)
    : part_(std::move(part)), rows_(64), pulsed_(64), data_(kP24Cells), secured_(part_.secured), rules_(rules_of(part_)),
      identity_(kVopPin, kProgrammingMv, "before the ID was read") {
  for (int r = 0; r < 64; ++r)
    if (has_row(r)) {
      rows_[std::size_t(r)].assign(kP24Cells, true);
      pulsed_[std::size_t(r)].assign(kP24Cells, false);
    }
  identity_.arm(rules_);
}

bool Palce24v10Chip::has_row(int row) const {
  return (row >= 0 && row <= kP24PtdRow) || (row >= kP24SecurityRow && row <= kP24Sg1Row);
}

bool Palce24v10Chip::cell(int row, int c) const {
  return has_row(row) && c >= 0 && c < kP24Cells && rows_[std::size_t(row)][std::size_t(c)];
}

std::optional<std::uint16_t> Palce24v10Chip::update(const Palce24v10Lines& l, std::uint64_t now_ns) {
  const int levels[] = {l.id_mv, l.vop_mv, l.logic_mv};
  rules_.check(now_ns, l.vcc_mv, levels);
  if (!identity_.powered(rules_, l.vcc_mv)) {
    edit_ = false;
    pulse_.reset();
    return std::nullopt;
  }
  if (l.id_mv >= kModeMinMv) {
    identity_.shown(rules_);
    return part_.id;
  }
  if (l.vop_mv < kModeMinMv) {
    edit_ = false;
    pulse_.reset();
    return std::nullopt;
  }
  if (!edit_) {
    edit_ = true;
    sclk_ = l.sclk;
    pulse_on_ = l.pulse;
    mode_ = l.mode;
  }
  if (l.mode != mode_) {
    mode_ = l.mode;
    read_step_ = 0;
  }
  pulse_.level(l.vop_mv);
  if (!pulse_on_ && l.pulse && (mode_ == kProgram || mode_ == kIdle))
    pulse_.start(mode_ == kIdle ? PulseKind::Erase : PulseKind::Program, now_ns, l.vop_mv);
  if (pulse_on_ && !l.pulse) pulse_ended(now_ns);
  pulse_on_ = l.pulse;
  if (!sclk_ && l.sclk) clock(l);
  sclk_ = l.sclk;
  if (mode_ != kRead) return std::nullopt;
  return outputs();
}

void Palce24v10Chip::clock(const Palce24v10Lines& l) {
  if (mode_ == kAddress) address_ = (address_ << 1 | int(l.sdata)) & 0x3F;
  if (mode_ == kData || mode_ == kRead) {
    std::copy_backward(data_.begin(), data_.end() - 1, data_.end());
    data_[0] = mode_ == kData && l.sdata;
  }
  if (mode_ == kRead) ++read_step_;
}

std::uint16_t Palce24v10Chip::outputs() const {
  std::uint16_t word = 0;
  const bool arch = address_ >= kP24Sl0Row && address_ <= kP24Sg1Row;
  const bool hidden = secured_ && address_ < kP24ArrayRows;
  for (int j = 0; j < kP24Outputs; ++j) {
    bool high = false;
    if (arch) {
      high = read_step_ < 8 && cell(address_, 8 * j + read_step_);
    } else if (has_row(address_)) {
      for (int t = 8 * j; t < 8 * j + 8; ++t) high = high || (data_[std::size_t(t)] && (hidden || cell(address_, t)));
    }
    if (high) word |= std::uint16_t(1 << j);
  }
  return word;
}

void Palce24v10Chip::pulse_ended(std::uint64_t now_ns) {
  const auto kind = pulse_.end(rules_, kVopPin, now_ns, [this](PulseKind k) {
    return k == PulseKind::Erase ? gang_pulse_rule("erase", part_.erase_ms, part_.vop_mv)
                                 : gang_pulse_rule("programming", part_.program_ms, part_.vop_mv);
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
  if (row == kP24SecurityRow) {
    const std::vector<bool>& security = rows_[kP24SecurityRow];
    secured_ = std::find(security.begin(), security.end(), false) != security.end();
  }
}

Palce24v10Socket::Palce24v10Socket(const std::optional<Palce24v10Part>& part)
    : GangAdaptor(std::array<std::optional<Palce24v10Part>, 4>{part}) {}

void Palce24v10Socket::latch_changed(Socket& socket, std::uint8_t) {
  const std::uint64_t outputs = pin_mask(wiring_.outputs.data(), wiring_.outputs.size());
  Palce24v10Chip* chip = this->chip(0);
  if (!chip) {
    socket.release(outputs);
    return;
  }
  const SocketLevels v(socket);
  Palce24v10Lines l;
  l.vcc_mv = v.vcc_on(wiring_.vcc);
  l.id_mv = v.max_mv(latch::pin_bit(wiring_.sdata));
  l.vop_mv = v.max_mv(latch::pin_bit(wiring_.vop));
  const int logic[] = {wiring_.sclk, wiring_.pulse, wiring_.mode[0], wiring_.mode[1], wiring_.mode[2]};
  l.logic_mv = v.max_mv(pin_mask(logic, std::size(logic)) | outputs);
  l.mode = int(v.high(wiring_.mode[0])) << 2 | int(v.high(wiring_.mode[1])) << 1 | int(v.high(wiring_.mode[2]));
  l.sclk = v.high(wiring_.sclk);
  l.sdata = v.high(wiring_.sdata);
  l.pulse = v.high(wiring_.pulse);
  drive_data(socket, wiring_.outputs, outputs, chip->update(l, socket.now_ns()));
  forward(socket, 0, [this](const std::string& pin) {
    return pin == "ID pin" ? wiring_.sdata : pin == "vop" ? wiring_.vop : pin == "VCC" ? wiring_.vcc : 0;
  });
}

namespace {

std::optional<Palce24v10Part> socket_part(const PartDescription& d) {
  if (d.kind != "hq" || !d.flags.empty()) return std::nullopt;
  Palce24v10Part part;
  if (d.faults.id) {
    if (*d.faults.id > 0x3FF) return std::nullopt;
    part.id = std::uint16_t(*d.faults.id);
  }
  PartFaults rest = d.faults;
  rest.id.reset();
  std::uint8_t unused = 0;
  return with_faults(part, rest, unused);
}

}  // namespace

std::unique_ptr<ChipModel> make_palce24v10_chip(std::string_view name) {
  std::string error;
  const std::optional<ModelDescription> d = parse_model_description(name, error);
  if (!d || d->model != "palce24v10") return nullptr;
  const auto parts = socket_parts<Palce24v10Part, 1>(*d, Palce24v10Part{}, socket_part);
  if (!parts) return nullptr;
  return std::make_unique<Palce24v10Socket>((*parts)[0]);
}

}  // namespace sim::chips
