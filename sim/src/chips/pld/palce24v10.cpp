/*
 * Simulates a single part in its socket, with an identity mode and a programming mode that are
 * entered by high voltage. Each update checks the levels, handles power and identity first, and
 * then follows the pulse and clock edges under a mode number from three pins. Clocks fill the
 * address and data, a pulse erases or programs, and read mode returns the ten outputs. The socket
 * class turns pin levels into the lines that update takes.
 */
#include "sim/chips/pld/palce24v10.hpp"

#include <algorithm>
#include <string>

#include "sim/chips/toolkit/eprom_cells.hpp"
#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {

namespace {

constexpr int kModeMinMv = 8000;  // the ID or programming mode from this level on
constexpr int kIdMaxMv = 10500, kProgrammingMv = 7000;
constexpr int kIdle = 0, kAddress = 1, kData = 2, kProgram = 3, kRead = 4;
// The rows that exist, in two spans; an erase clears this same set, security and architecture rows
// included.
constexpr std::uint64_t kRows = palce_row_span(0, kP24PtdRow) | palce_row_span(kP24SecurityRow, kP24Sg1Row);

}  // namespace

// The base is built from part before part_ takes it over. The ID pin and vop are named in the
// order in which update lists their levels.
Palce24v10Chip::Palce24v10Chip(Palce24v10Part part)
    : PalceModeState(kP24Cells, kRows, part.secured, part.stuck, part.slow,
                     palce_rules(4500, "ID pin", kIdMaxMv, "vop", part.vop_mv),
                     IdentityLimit(kPalcePulsePin, kProgrammingMv, "before the ID was read")),
      part_(std::move(part)) {}

std::optional<std::uint16_t> Palce24v10Chip::update(const Palce24v10Lines& l, std::uint64_t now_ns) {
  const int levels[] = {l.id_mv, l.vop_mv, l.logic_mv};
  rules_.check(now_ns, l.vcc_mv, levels);
  if (!identity_.powered(rules_, l.vcc_mv)) return leave_mode();
  // The ID level wins over vop: the code is returned and neither clock nor pulse is looked at.
  if (l.id_mv >= kModeMinMv) {
    identity_.shown(rules_);
    return part_.id;
  }
  if (l.vop_mv < kModeMinMv) return leave_mode();
  // On entry the present levels become the previous ones, so a line that is already high doesn't
  // count as an edge.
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
  // A pulse starts only in program or idle mode, and idle means erase. The kind is fixed here, so
  // a later mode change doesn't alter it.
  if (!pulse_on_ && l.pulse && (mode_ == kProgram || mode_ == kIdle))
    pulse_.start(mode_ == kIdle ? Palce24v10Pulse::Erase : Palce24v10Pulse::Program, now_ns, l.vop_mv);
  // Comes before the clock, so a pulse that ends in the same update as a clock edge programs the
  // address and data from before that edge.
  if (pulse_on_ && !l.pulse) pulse_ended(now_ns);
  pulse_on_ = l.pulse;
  if (!sclk_ && l.sclk) clock(l);
  sclk_ = l.sclk;
  if (mode_ != kRead) return std::nullopt;
  return outputs();
}

void Palce24v10Chip::clock(const Palce24v10Lines& l) {
  // Highest bit first, keeping the last six: 1, 0, 1, 1, 0, 0 gives row 44.
  if (mode_ == kAddress) address_ = (address_ << 1 | int(l.sdata)) & 0x3F;
  // Read mode shifts in zeros, so a pattern loaded in data mode moves along one cell per clock.
  if (mode_ == kData || mode_ == kRead) data_.shift_in(mode_ == kData && l.sdata);
  if (mode_ == kRead) ++read_step_;
}

// Output j covers cells 8j to 8j + 7. In an architecture row read_step_ picks the cell, and after
// eight clocks the outputs are low. In other rows an output is high if any cell chosen by a 1 in
// data_ is true: a single 1 at position 10 shows cell 10 on output 1.
std::uint16_t Palce24v10Chip::outputs() const {
  std::uint16_t word = 0;
  const bool arch = address_ >= kP24Sl0Row && address_ <= kP24Sg1Row;
  // Security hides the array rows alone, where a chosen cell then reads 1.
  const bool hidden = secured_ && address_ < kP24ArrayRows;
  for (int j = 0; j < kP24Outputs; ++j) {
    bool high = false;
    if (arch) {
      high = read_step_ < 8 && cell(address_, 8 * j + read_step_);
    } else if (rows_.has(address_)) {
      for (int t = 8 * j; t < 8 * j + 8; ++t) high = high || (data_[std::size_t(t)] && (hidden || cell(address_, t)));
    }
    if (high) word |= std::uint16_t(1 << j);
  }
  return word;
}

void Palce24v10Chip::pulse_ended(std::uint64_t now_ns) {
  const auto kind = pulse_.end(rules_, kPalcePulsePin, now_ns, [this](Palce24v10Pulse k) {
    return k == Palce24v10Pulse::Erase ? gang_pulse_rule("erase", part_.erase_ms, part_.vop_mv)
                                 : gang_pulse_rule("programming", part_.program_ms, part_.vop_mv);
  });
  // No kind means that no pulse is to be applied, so cells and security stay as they are.
  if (!kind) return;
  if (*kind == Palce24v10Pulse::Erase) {
    rows_.erase(kRows);
    secured_ = false;
    return;
  }
  rows_.program(address_, data_);
  // Security takes effect as soon as its row is programmed and lasts until an erase.
  if (address_ == kP24SecurityRow) secured_ = rows_.programmed(kP24SecurityRow);
}

Palce24v10Socket::Palce24v10Socket(const std::optional<Palce24v10Part>& part, Palce24v10Wiring wiring)
    : PalceSocket(part, wiring.outputs), wiring_(wiring) {}

Palce24v10Lines Palce24v10Socket::lines(const SocketLevels& v, std::uint64_t outputs) const {
  Palce24v10Lines l;
  l.vcc_mv = v.vcc_on(wiring_.vcc);
  // The data pin doubles as the ID pin: its voltage selects identity mode, its logic level is the
  // serial data.
  l.id_mv = v.max_mv(latch::pin_bit(wiring_.sdata));
  l.vop_mv = v.max_mv(latch::pin_bit(wiring_.vop));
  const int logic[] = {wiring_.sclk, wiring_.pulse, wiring_.mode[0], wiring_.mode[1], wiring_.mode[2]};
  l.logic_mv = v.max_mv(pin_mask(logic, std::size(logic)) | outputs);
  // The first mode pin is the highest bit: high, low, low gives 4, read.
  l.mode = int(v.high(wiring_.mode[0])) << 2 | int(v.high(wiring_.mode[1])) << 1 | int(v.high(wiring_.mode[2]));
  l.sclk = v.high(wiring_.sclk);
  l.sdata = v.high(wiring_.sdata);
  l.pulse = v.high(wiring_.pulse);
  return l;
}

int Palce24v10Socket::socket_pin(const std::string& pin) const {
  return pin == "ID pin" ? wiring_.sdata : pin == "vop" ? wiring_.vop : pin == "VCC" ? wiring_.vcc : 0;
}

namespace {

std::optional<Palce24v10Part> socket_part(const PartDescription& d) {
  if (d.kind != "hq" || !d.flags.empty()) return std::nullopt;
  Palce24v10Part part;
  if (d.faults.id) {
    // The code has ten bits, so it is checked and stored here and then removed from the faults,
    // since with_faults gets an eight-bit code to work on.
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
