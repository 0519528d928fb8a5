/*
 * Plays CY7C330, CY7C331, CY7C332 and CY7B333B parts during programming. The pins follow one of
 * two schemes: byte_wide sees the whole address and a data byte at once, while bit_wise, for the
 * CY7B333B, has its address strobed in piece by piece and handles one cell at a time.
 * latch_changed does what they share, the rule checks and the loss of supply, and then hands over
 * to one of them. Both open pulse_ when a pulse starts and write the cell when it ends, if the
 * rules accept its width and voltage.
 */
#include "sim/chips/cpld-jedec/cy7c33x.hpp"

#include <algorithm>

#include "sim/socket.hpp"

namespace sim::chips {

namespace {

constexpr std::uint64_t kUs = 1000, kMs = 1000 * kUs;
// Rule pin indices.
constexpr int kPulsePin = 0, kModePin = 1;
// With the tolerance the byte-wide parts accept 11750 to 13250 mV and the bit-wise part 8000 to
// 9500 mV.
constexpr int kProgramMv = 12500, kBitProgramMv = 8750, kToleranceMv = 750;

std::vector<int> range(int first, int count) {
  std::vector<int> pins;
  for (int i = 0; i < count; ++i) pins.push_back(first + i);
  return pins;
}

// Pin 25 is the lowest address bit here and also the SEC input of the byte-wide parts, told apart
// by voltage.
const WordBusPins kBytePins{range(25, 8), range(1, 8), range(33, 8)};

// The weight comes from the place in the list, not from the pin number, so the order of the list
// matters.
std::uint32_t bits_on(const Socket& socket, const std::vector<int>& pins) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < pins.size(); ++i)
    if (socket.level(pins[i])) v |= 1u << i;
  return v;
}

}  // namespace

PartRules cy33x_rules(Cy33xKind kind) {
  PartRules r;
  r.supply = {"VCC", 4500, 5500, 7000};
  // The first three entries follow the order of special_, and the fourth covers the remaining
  // pins, so a level and its rule share one index in latch_changed.
  if (kind == Cy33xKind::Cy7b333b) r.pins = {{"pin 36", 7000, 0}, {"VPP (pin 16)", 9500, 7500}, {"pin 15", 7000, 0}, {"logic", 7000, 0}};
  else r.pins = {{"PGM (pin 13)", 13500, 10000}, {"VPP (pin 14)", 13500, 10000}, {"SEC (pin 25)", 13500, 10000}, {"logic", 7000, 0}};
  r.order = {100 * kMs, 100 * kMs};
  return r;
}

Cy33xChip::Cy33xChip(Cy33xPart part)
    : part_(std::move(part)),
      cells_({part_.kind == Cy33xKind::Cy7b333b ? cy7b333_cell(16, 0, 0) : cy33x_word(81, 0),
              part_.kind == Cy33xKind::Cy7b333b ? 1 : 8, false}),
      rules_(cy33x_rules(part_.kind)),
      secured_(part_.secured),
      special_(bit_path() ? std::array<int, 3>{36, 16, 15} : std::array<int, 3>{13, 14, 25}) {
  for (int p = 1; p <= 40; ++p)
    if (p != kCy33xSupplyPin && std::find(special_.begin(), special_.end(), p) == special_.end()) logic_.push_back(p);
  for (Cell c : part_.stuck) cells_.stick(c);
  for (Cell c : part_.slow) cells_.need(c, 2);
  // Stuck cells are left out so that a pulse count is not set on top of the stuck state.
  if (part_.pulses_needed > 1)
    for (std::uint32_t a = 0; a < cells_.geometry().words; ++a)
      for (int b = 0; b < cells_.geometry().width; ++b)
        if (std::find(part_.stuck.begin(), part_.stuck.end(), Cell{int(a), b}) == part_.stuck.end())
          cells_.need({int(a), b}, part_.pulses_needed);
}

void Cy33xChip::latch_changed(Socket& socket, std::uint8_t) {
  const std::uint64_t now = socket.now_ns();
  const int supply = socket.voltage(kCy33xSupplyPin).vcc_mv;
  const int levels[] = {socket.level_mv(special_[0]), socket.level_mv(special_[1]), socket.level_mv(special_[2]),
                        highest_mv(socket, logic_)};
  rules_.check(now, supply, levels);
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);

  powered_ = rules_.supply_in_window();
  // Forgetting the strobe level means a strobe already high when supply and mode return counts as
  // a new edge. The row, group and column loaded earlier are kept.
  if (!powered_) {
    pulse_.reset();
    strobe_ = false;
    socket.release_all();
    return;
  }
  if (bit_path()) bit_wise(socket, now);
  else byte_wide(socket, now);
}

void Cy33xChip::byte_wide(Socket& socket, std::uint64_t now) {
  const int pulse_mv = socket.voltage(13).vhh_mv;
  const bool program_mode = socket.voltage(14).vhh_mv >= 10000;
  const bool security_mode = socket.voltage(25).vhh_mv >= 10000;
  const bool pulsing = pulse_mv >= 10000;
  if (pulse_ && !pulsing) {
    // Whether this was a security or a programming pulse is decided by the voltage on pin 25 at
    // the end of the pulse, not at its start.
    end_pulse(now, security_mode);
  } else if (pulse_) {
    pulse_->min_mv = std::min(pulse_->min_mv, pulse_mv);
    pulse_->max_mv = std::max(pulse_->max_mv, pulse_mv);
  } else if (pulsing && program_mode) {
    const BusState bus = decode(socket, kBytePins);
    pulse_ = Pulse{cy33x_word(int(bus.address), int(bus.command)), bus.data, now, pulse_mv, pulse_mv};
  }
  // With the high voltage on pin 25 but not on pin 14, pin 15 reports the security state: high
  // while unsecured, low once secured.
  if (!program_mode && security_mode) {
    socket.drive_pin(15, !secured_);
    return;
  }
  socket.release(latch::pin_bit(15));
  // Pin 13 has three meanings in program mode: low reads, a logic high releases the data pins, and
  // 10 V or more programs.
  const bool reading = program_mode && !pulsing && !socket.programmer_high(13);
  if (!reading) {
    release_data(socket, kBytePins);
    return;
  }
  const BusState bus = decode(socket, kBytePins);
  const bool in_store = bus.address < 81 && bus.command < 64;
  // The pins can form positions up to 255 and codes up to 255, beyond the 81 by 64 store, so the
  // range is checked before the read. Out-of-range and secured reads give word 0, which is 0xFF on
  // the pins.
  const std::uint32_t word = secured_ || !in_store ? 0 : cells_.read(cy33x_word(int(bus.address), int(bus.command)));
  drive_data(socket, kBytePins, ~word & 0xFF);
}

// Takes the pulse out of pulse_ first, so that a refused one is closed as well. An accepted one is
// counted even when a secured part leaves its cells alone.
void Cy33xChip::end_pulse(std::uint64_t now, bool security) {
  const Pulse p = *pulse_;
  pulse_.reset();
  const std::uint64_t width = now - p.start_ns;
  // Both kinds share the voltage window and differ in width: 10 to 100 ms for security, 0.3 to 50
  // ms for a data byte.
  const PulseRule rule = security ? PulseRule{"security", 10 * kMs, 100 * kMs, kProgramMv - kToleranceMv, kProgramMv + kToleranceMv}
                                  : PulseRule{"programming", 300 * kUs, 50 * kMs, kProgramMv - kToleranceMv,
                                              kProgramMv + kToleranceMv};
  if (!rules_.pulse(now, rule, kPulsePin, width, p.min_mv, p.max_mv)) return;
  ++program_pulses_;
  pulse_ns_ += width;
  if (security) {
    secured_ = true;
    return;
  }
  const bool in_store = p.address < cells_.geometry().words && (p.address % 64) < 64 && p.address / 64 < 81;
  if (!secured_ && in_store) cells_.pulse(p.address, p.data);
}

// A cell is addressed by group, row and column, loaded by separate strobes and kept in members
// between calls, so a programmer need only reload the part that changes.
void Cy33xChip::bit_wise(Socket& socket, std::uint64_t now) {
  const bool program_mode = socket.voltage(16).vhh_mv >= 7500;
  if (!program_mode) {
    pulse_.reset();
    socket.release(latch::pin_bit(34));
    return;
  }
  const bool strobe = socket.level(15);
  if (strobe && !strobe_) {
    // Pins 25, 27 and 33 high give 1 + 4 + 32 = 37. A column keeps all six bits; a row or group
    // keeps the low four, here 5.
    const int value = int(bits_on(socket, {25, 26, 27, 28, 14, 33}));
    if (socket.level(1)) row_ = value & 15;
    else if (socket.level(8)) group_ = value & 15;
    else column_ = value;
  }
  strobe_ = strobe;
  // Worked out after the strobe, so a pulse or read seen in this same call uses the new address.
  const std::uint32_t cell = cy7b333_cell(group_, row_, column_);
  const bool pulse_low = !socket.level(36) && socket.level(30);
  if (pulse_low && !pulse_) {
    pulse_ = Pulse{cell, 1, now, socket.voltage(16).vhh_mv, socket.voltage(16).vhh_mv};
  } else if (!pulse_low && pulse_) {
    const Pulse p = *pulse_;
    pulse_.reset();
    const std::uint64_t width = now - p.start_ns;
    const PulseRule rule{"programming", 40 * kUs, kMs, kBitProgramMv - kToleranceMv, kBitProgramMv + kToleranceMv};
    if (rules_.pulse(now, rule, kModePin, width, p.min_mv, p.max_mv)) {
      ++program_pulses_;
      pulse_ns_ += width;
      // Group 0, row 0, column 63 stands for the security bit and goes to secured_ instead of the
      // cell store.
      if (p.address == cy7b333_cell(0, 0, 63)) secured_ = true;
      else if (!secured_) cells_.pulse(p.address, 1);
    }
  }
  if (!socket.level(29)) {
    // Unlike the byte-wide path, the bit is driven without inversion. Once secured, ordinary cells
    // read 0 while the security cell reads 1.
    const bool bit = cell == cy7b333_cell(0, 0, 63) ? secured_ : !secured_ && (cells_.read(cell) & 1);
    socket.drive_pin(34, bit);
  } else {
    socket.release(latch::pin_bit(34));
  }
}

std::unique_ptr<Cy33xChip> make_cy33x(std::string_view description, std::string& error) {
  const std::optional<ModelDescription> d = parse_model_description(description, error);
  if (!d) return nullptr;
  Cy33xPart part;
  if (d->model == "cy7c330") part.kind = Cy33xKind::Cy7c330;
  else if (d->model == "cy7c331") part.kind = Cy33xKind::Cy7c331;
  else if (d->model == "cy7c332") part.kind = Cy33xKind::Cy7c332;
  else if (d->model == "cy7b333b") part.kind = Cy33xKind::Cy7b333b;
  else {
    error = "no CY7C33x model named " + d->model;
    return nullptr;
  }
  if (!d->per_socket) return std::make_unique<Cy33xChip>(part);
  bool programmed = false;
  const PartDescription* described = blank_or_programmed(*d, programmed, error);
  if (!described) return nullptr;
  if (programmed) {
    error = "a CY7C33x part is described blank, with its faults";
    return nullptr;
  }
  const PartDescription& p = *described;
  // A CY7C33x part has no identification and takes the pulses it is given.
  if (!apply_faults(p.faults, {{}, cells_in(part.stuck), cells_in(part.slow), {}, flag_in(part.secured)}, error))
    return nullptr;
  for (const auto& [key, value] : p.flags) {
    // Another key leaves n empty, so one test catches both an unknown flag and a bad count.
    const std::optional<long> n = key == "pulses" ? parse_number(value, 10) : std::nullopt;
    if (!n || *n < 1 || *n > 100) {
      error = key == "pulses" ? "pulses= takes 1 to 100" : "unknown flag " + key;
      return nullptr;
    }
    part.pulses_needed = int(*n);
  }
  // These sizes must match the geometry given to cells_ in the constructor, or a cell accepted
  // here could lie outside the store.
  const std::uint32_t words = part.kind == Cy33xKind::Cy7b333b ? cy7b333_cell(16, 0, 0) : cy33x_word(81, 0);
  const int width = part.kind == Cy33xKind::Cy7b333b ? 1 : 8;
  for (const auto* cells : {&part.stuck, &part.slow})
    for (Cell c : *cells)
      if (c.row < 0 || std::uint32_t(c.row) >= words || c.bit < 0 || c.bit >= width) {
        error = "no cell " + std::to_string(c.row) + "." + std::to_string(c.bit);
        return nullptr;
      }
  return std::make_unique<Cy33xChip>(part);
}

}  // namespace sim::chips
