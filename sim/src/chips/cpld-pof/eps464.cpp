/*
 * Simulates the chip in its socket as a register machine: the falling edge of pin 26 starts the
 * operation that pins 21 to 23 select, with a 9-bit value from the data pins. Row and column have
 * to be loaded first, since both sensing and a programming pulse use the registers as they stand
 * at that edge. latch_changed() runs it all: it checks the voltages, follows the strobe and
 * updates the output pins. A pulse opened by strobe_fell() is closed by pulse_ended() on the
 * rising edge, and losing the supply cancels it.
 */
#include "sim/chips/cpld-pof/eps464.hpp"

#include <algorithm>
#include <string>
#include <string_view>

#include "sim/latch_map.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr std::uint64_t kUs = 1000, kMs = 1'000'000;
constexpr int kSize = 512;  // rows and columns the 9-bit registers reach
constexpr int kStrobePin = 26, kFieldPin = 21, kBit8Pin = 17, kDataPin = 9;
constexpr int kVppPins[] = {25, 29};
constexpr int kSensePin = 28, kVccPin = 32;
constexpr int kProgrammingMv = 11000;
constexpr std::uint16_t kIdRow = 511, kIdFirstColumn = 497;
constexpr std::string_view kIdText = "ALTERA90";
constexpr std::uint64_t kDataPins = std::uint64_t(0xFF) << (kDataPin - 1);

enum Field : int { kPulse = 0, kSense = 1, kOutput = 3, kRow = 4, kColumn = 5, kSetUp = 6 };

}  // namespace

std::optional<Eps464Part> eps464_part(const PartDescription& d) {
  if (d.kind != "eps464" || !d.flags.empty()) return std::nullopt;
  Eps464Part p;
  // id= is the revision.
  FaultPlaces at = cell_fault_places(p.faults);
  at.id = id_in(p.revision, 0xFF);
  std::string error;
  if (!apply_faults(d.faults, at, error) || !faults_within(p.faults, kSize, kSize)) return std::nullopt;
  return p;
}

PartRules eps464_rules() {
  PartRules r;
  r.supply = {"VCC (pin 32)", 4500, 5500, 7000};
  // The order of these pins is the order of the levels array that latch_changed() hands to
  // check().
  r.pins = {{"VPP (pin 25)", 13500, kProgrammingMv}, {"VPP (pin 29)", 13500, kProgrammingMv}, {"VSENSE (pin 28)", 7500, 0}};
  r.order = {10 * kMs, 5 * kMs};
  return r;
}

Eps464Chip::Eps464Chip(Eps464Part part)
    : part_(std::move(part)), rules_(eps464_rules()), cells_(std::size_t(kSize) * kSize, 0), pulses_(part_.faults) {}

std::size_t Eps464Chip::index(int column, int row) { return std::size_t(column) * kSize + std::size_t(row); }
std::uint8_t Eps464Chip::cell(int column, int row) const { return cells_[index(column, row)]; }
void Eps464Chip::set_cell(int column, int row, std::uint8_t value) {
  cells_[index(column, row)] = std::uint8_t(value & cell_bits(column, row));
}

// Tells which bits exist at an address: column 39, row 290 has all eight, column 58 has six at row
// 4 and five at row 5, and column 40 has none. set_cell() and pulse_ended() mask with it, so a bit
// that does not exist stays 0.
std::uint8_t Eps464Chip::cell_bits(int column, int row) {
  if (column >= 0 && column < 40 && (row >= 0 && (row < 256 || (row >= 288 && row < 296)))) return 0xFF;
  if (column != 58) return 0;
  if (row >= 0 && row < 256) return row % 4 == 0 ? 0x3F : 0x1F;
  return row == 290 || row == 291 || row == 294 || row == 295 ? 0x1F : 0;
}

std::vector<std::uint64_t> Eps464Chip::pulses_at(int column, int row) const {
  std::vector<std::uint64_t> widths;
  for (const auto& [at, width] : pulse_log_)
    if (at == index(column, row)) widths.push_back(width);
  return widths;
}

std::uint16_t Eps464Chip::value_in(const Socket& s) const {
  std::uint16_t v = 0;
  for (int i = 0; i < 8; ++i)
    if (s.programmer_high(kDataPin + i)) v |= std::uint16_t(1u << i);
  if (s.programmer_high(kBit8Pin)) v |= 0x100;
  return v;
}

int Eps464Chip::field_of(const Socket& s) const {
  int f = 0;
  for (int i = 0; i < 3; ++i)
    if (s.programmer_high(kFieldPin + i)) f |= 1 << i;
  return f;
}

// On row 511, columns 497 to 504 give the characters of kIdText and column 505 the revision; every
// other address reads the array.
std::uint8_t Eps464Chip::sensed() const {
  if (row_ == kIdRow && column_ >= kIdFirstColumn && column_ < kIdFirstColumn + 9) {
    const int k = column_ - kIdFirstColumn;
    return std::uint8_t(k < int(kIdText.size()) ? kIdText[std::size_t(k)] : part_.revision);
  }
  return cell(column_, row_);
}

void Eps464Chip::strobe_fell(const Socket& s, std::uint64_t now) {
  const std::uint16_t value = value_in(s);
  switch (field_of(s)) {
    case kRow: row_ = value; break;
    case kColumn: column_ = value; break;
    case kSetUp: set_up_words_.push_back(value); break;
    case kSense: output_ = sensed(); break;
    case kOutput: driving_ = true; break;
    case kPulse: {
      // The lower of the two VPP pins counts, so both must be raised: 12000 mV on one and 5000 mV
      // on the other gives 5000, and a pulse that never gets above that is dropped when it ends.
      const int vpp = std::min(s.level_mv(kVppPins[0]), s.level_mv(kVppPins[1]));
      pulse_ = Pulse{now, value, column_, row_, vpp, vpp};
      break;
    }
    default: break;
  }
}

void Eps464Chip::pulse_ended(std::uint64_t now) {
  const Pulse pl = *pulse_;
  pulse_.reset();
  if (pl.max_mv < kProgrammingMv) return;  // a strobe without the programming level
  const std::uint64_t width = now - pl.start_ns;
  const PulseRule rule{"programming", 100 * kUs, 50 * kMs, 11500, 13000};
  if (!rules_.pulse(now, rule, 0, width, pl.min_mv, pl.max_mv)) return;
  if (!pulses_.count(width)) return;
  // Logged before the fault check, so pulses_at() also shows pulses on a cell that refuses to
  // program.
  pulse_log_.push_back({index(pl.column, pl.row), width});
  if (!pulses_.programs(Cell{pl.column, pl.row})) return;
  cells_[index(pl.column, pl.row)] |= std::uint8_t(pl.held & cell_bits(pl.column, pl.row));
}

void Eps464Chip::latch_changed(Socket& socket, std::uint8_t) {
  const std::uint64_t now = socket.now_ns();
  const int supply = (socket.vcc_pins() & latch::pin_bit(kVccPin)) ? socket.vcc_mv() : 0;
  const int levels[] = {socket.level_mv(kVppPins[0]), socket.level_mv(kVppPins[1]), socket.level_mv(kSensePin)};
  rules_.check(now, supply, levels);
  const bool low = !socket.programmer_high(kStrobePin);
  if (!rules_.supply_in_window()) {
    pulse_.reset();
    driving_ = false;
  } else {
    if (pulse_) {
      // Only bits high at every latch change during the pulse survive the AND. This runs before
      // the rising edge is handled, so the data present when the strobe rises count too.
      pulse_->held &= value_in(socket);
      const int vpp = std::min(levels[0], levels[1]);
      pulse_->min_mv = std::min(pulse_->min_mv, vpp), pulse_->max_mv = std::max(pulse_->max_mv, vpp);
    }
    if (low && !strobe_low_) strobe_fell(socket, now);
    if (!low && strobe_low_) {
      driving_ = false;
      if (pulse_) pulse_ended(now);
    }
  }
  // Kept up to date without supply as well; a strobe already low when the supply returns is then
  // no falling edge.
  strobe_low_ = low;
  drive(socket);
  forward(socket);
}

void Eps464Chip::before_read(Socket& socket, int) { drive(socket); }

void Eps464Chip::drive(Socket& socket) {
  const bool on = driving_ && rules_.supply_in_window();
  socket.overdrive(kDataPins, on ? kDataPins : 0, std::uint64_t(output_) << (kDataPin - 1));
}

void Eps464Chip::forward(Socket& socket) {
  // forwarded_ counts the breaches already recorded, so each reaches the socket once.
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);
}

std::unique_ptr<Eps464Chip> make_eps464_chip(std::string_view name) {
  const auto part = single_part(name, "eps464");
  if (!part) return nullptr;
  auto p = eps464_part(*part);
  if (!p) return nullptr;
  return std::make_unique<Eps464Chip>(std::move(*p));
}

}  // namespace sim::chips
