/*
 * Simulates a microcontroller stepped one bus cycle at a time by a programmer that feeds it
 * instructions. After reset with Mode high, the chip reads its start address and then opcodes from
 * the data pins; each cycle waits in held_ until the step pin rises, and release_cycle() passes
 * the byte to took(). Complete instructions go to execute(), whose reads and writes go either out
 * on the bus or to the internal registers and memories. Writes to the control registers start and
 * end the EEPROM and EPROM pulses, so the time between two such writes sets a pulse's width.
 */
#include "sim/chips/mcu/tms370.hpp"

#include <algorithm>
#include <array>
#include <cstdio>

#include "sim/latch_map.hpp"
#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr int kVer = 9, kStep = 10, kRw = 21, kClear = 22, kEds = 23, kEds1 = 24;
constexpr int kMode = 29, kVdd = 30, kVdd2 = 40, kReset = 39;
constexpr std::uint64_t kDataPins = 0xFF;
constexpr std::uint64_t kDriven =
    kDataPins | latch::pin_bit(kRw) | latch::pin_bit(kEds) | latch::pin_bit(kEds1);
constexpr std::uint64_t kLogicPins =
    latch::kAllPins & ~(latch::pin_bit(kMode) | latch::pin_bit(kVdd) | latch::pin_bit(kVdd2));
constexpr int kVddMinMv = 4500, kVddMaxMv = 6250;
constexpr int kModeHighMv = 4000;         // Mode high at reset: the bus-stepping mode
constexpr int kProgrammingLevelMv = 10000;
// tms370_rules() must keep MODE as its first pin for this index to hold.
constexpr int kModeRule = 0;               // index of the Mode pin in the rules

constexpr std::uint16_t kSystemControl = 0x1011, kEepromControl = 0x101A;

PartRules tms370_rules() {
  PartRules r;
  r.supply = {"VDD (socket pins 30, 40)", kVddMinMv, kVddMaxMv, 7000};
  r.pins = {{"MODE (socket pin 29)", 14000, kProgrammingLevelMv}, {"logic", 7000, 0}};
  r.order = {1'000'000, 1'000'000};
  return r;
}

// Used for EEPROM and EPROM alike, so both get the same pulse settings and the full list of stuck
// cells.
EpromPart array(std::uint32_t first, std::uint32_t size, const Tms370Part& p) {
  EpromPart e;
  e.cells = size;
  e.first = first;
  e.pulse_ns = kTms370EpromPulseNs;
  e.longest_pulse_ns = kTms370EpromLongestNs;
  e.pulses_per_cell = p.pulses_per_cell;
  e.vpp_min_mv = kTms370EpromMinMv;
  e.vpp_max_mv = kTms370EpromMaxMv;
  e.stuck = p.stuck;
  return e;
}

// A supply switched onto the pin (a TTL output cannot power the part).
int supply_mv(const SocketLevels& l, int pin) {
  const std::uint64_t bit = latch::pin_bit(pin);
  int mv = 0;
  if (l.vcc & bit) mv = std::max(mv, l.vcc_mv);
  if (l.vop & bit) mv = std::max(mv, l.vop_mv);
  if (l.vhh & bit) mv = std::max(mv, l.vhh_mv);
  return mv;
}

// Zero marks an opcode the model does not know, on which took() halts. A new opcode needs an entry
// here and a case in execute().
int instruction_length(std::uint8_t opcode) {
  switch (opcode) {
    case 0x8C: case 0xF7: case 0x8A: case 0x8B: return 3;
    case 0x80: case 0x21: return 2;
    default: return 0;
  }
}

// The banks array has room for two; bank_count tells tms370_part() how many entries are real.
struct PartRow {
  const char* name;
  std::uint32_t eeprom_start, eeprom_size, eprom_start, eprom_size;
  std::array<Tms370Bank, 2> banks;
  int bank_count;
};

// The banks of a part must together cover its EPROM, as a write outside every bank is not latched.
// The two 0x4000 banks of the 758 types cover 0x2000 to 0x9FFF.
constexpr PartRow kParts[] = {
    {"tms370c710a", 0x1F00, 0x100, 0x7000, 0x1000, {{{0x101C, 0x7000, 0x7FFF}}}, 1},
    {"tms370c742a", 0x1F00, 0x100, 0x6000, 0x2000, {{{0x101C, 0x6000, 0x7FFF}}}, 1},
    {"tms370c758a", 0x1F00, 0x100, 0x2000, 0x8000, {{{0x101E, 0x2000, 0x5FFF}, {0x101C, 0x6000, 0x9FFF}}}, 2},
    {"tms370c758b", 0x1F00, 0x100, 0x2000, 0x8000, {{{0x101E, 0x2000, 0x5FFF}, {0x101C, 0x6000, 0x9FFF}}}, 2},
    {"tms370c756a", 0x1E00, 0x200, 0x4000, 0x4000, {{{0x101C, 0x4000, 0x7FFF}}}, 1},
    {"tms370c610a", 0, 0, 0x7000, 0x1000, {{{0x101C, 0x7000, 0x7FFF}}}, 1},
};

}  // namespace

std::optional<Tms370Part> tms370_part(std::string_view name) {
  for (const PartRow& r : kParts) {
    if (name != r.name) continue;
    Tms370Part p;
    p.name = r.name;
    p.eeprom_start = r.eeprom_start, p.eeprom_size = r.eeprom_size;
    p.eprom_start = r.eprom_start, p.eprom_size = r.eprom_size;
    p.banks.assign(r.banks.begin(), r.banks.begin() + r.bank_count);
    return p;
  }
  return std::nullopt;
}

// The memories and bank_control_ are built from part_, which must be declared before them.
Tms370Chip::Tms370Chip(Tms370Part part)
    : part_(std::move(part)),
      eeprom_(array(part_.eeprom_start, part_.eeprom_size, part_)),
      eprom_(array(part_.eprom_start, part_.eprom_size, part_)),
      rules_(tms370_rules()),
      bank_control_(part_.banks.size(), 0) {}

void Tms370Chip::latch_changed(Socket& socket, std::uint8_t code) {
  if (!levels_moved(levels_, socket, code)) return;
  const SocketLevels& l = *levels_;
  const int vdd = std::max(supply_mv(l, kVdd), supply_mv(l, kVdd2));
  mode_mv_ = l.max_mv(latch::pin_bit(kMode));
  const std::array<int, 3> checked{vdd, mode_mv_, l.max_mv(kLogicPins)};
  // Many pin changes leave all three voltages alone; the rules are checked only when one of them
  // moves.
  if (checked_ != checked) {
    checked_ = checked;
    const int pins[] = {checked[1], checked[2]};
    rules_.check(socket.now_ns(), vdd, pins);
  }
  // The pulse keeps the lowest and highest Mode voltage seen, so a short dip still shows when it
  // ends.
  if (pulse_) {
    pulse_->min_mv = std::min(pulse_->min_mv, mode_mv_);
    pulse_->max_mv = std::max(pulse_->max_mv, mode_mv_);
  }

  if (vdd < kVddMinMv || vdd > kVddMaxMv) {
    if (phase_ != Phase::Off) power_off(socket);
    forward_breaches(socket);
    return;
  }
  if (!l.high(kReset)) {
    if (phase_ != Phase::Reset) reset_state(socket);
  } else if (phase_ == Phase::Reset || phase_ == Phase::Off) {
    // Mode high at the end of reset: the memories stay off and every cycle is a bus cycle.
    // A part that has stopped answering stays stopped through reset and power cycles.
    if (stopped_) {
      phase_ = Phase::Halted;
    } else if (mode_mv_ >= kModeHighMv) {
      phase_ = Phase::VectorLow;
      // The start address is read from 0x7FFF first, then 0x7FFE.
      held_ = BusCycle{false, 0x7FFF, 0};
    } else {
      phase_ = Phase::Halted;  // it runs its own program, off the bus
    }
  }
  const bool step = l.high(kStep), clear = l.high(kClear);
  // Only rising edges act. If step and clear rise together, the cycle completes first and the
  // clear then wins, leaving completed_ false.
  if (step && !step_ && held_) release_cycle(socket);
  if (clear && !clear_) completed_ = false;
  step_ = step, clear_ = clear;
  drive_pins(socket, l);
  forward_breaches(socket);
}

// Drops the control registers, latches and any running pulse without programming anything. Memory
// contents, the cycle count and stopped_ are kept.
void Tms370Chip::reset_state(Socket& socket) {
  phase_ = Phase::Reset;
  held_.reset();
  instruction_.clear();
  memories_on_ = false;
  eeprom_latch_.reset();
  eeprom_control_ = 0;
  eprom_latch_.reset();
  std::fill(bank_control_.begin(), bank_control_.end(), 0);
  pulse_.reset();
  (void)socket;
}

void Tms370Chip::power_off(Socket& socket) {
  reset_state(socket);
  phase_ = Phase::Off;
  completed_ = false;
  cycles_ = 0;
  socket.release_all();
}

void Tms370Chip::drive_pins(Socket& socket, const SocketLevels& l) {
  std::uint64_t levels = kDriven;
  // EDS is low while a cycle waits, EDS1 is low until one has completed. Write data appears only
  // while the pin kVer is low; otherwise the data pins are given as high.
  if (held_) levels &= ~latch::pin_bit(kEds);
  if (held_ && held_->write) {
    levels &= ~latch::pin_bit(kRw);
    if (!l.high(kVer)) levels = (levels & ~kDataPins) | held_->data;
  }
  if (!completed_) levels &= ~latch::pin_bit(kEds1);
  socket.drive(kDriven, levels);
}

void Tms370Chip::release_cycle(Socket& socket) {
  // Copied because the next step may place a new cycle in held_.
  const BusCycle c = *held_;
  held_.reset();
  ++cycles_;
  completed_ = true;
  // With halt_after 3 the part stops as the third cycle completes, before its read byte is used. A
  // value of 0 stops it at the first cycle.
  if (part_.halt_after && cycles_ >= std::uint64_t(*part_.halt_after)) {
    phase_ = Phase::Halted;
    stopped_ = true;
    return;
  }
  if (c.write)
    next(socket);
  else
    took(socket, std::uint8_t(socket.programmer_levels() & kDataPins));
}

void Tms370Chip::fetch(Socket&, std::uint16_t address) {
  if (on_bus(address))
    held_ = BusCycle{false, address, 0};
  else
    phase_ = Phase::Halted;  // it runs from its own memory, off the bus
}

void Tms370Chip::took(Socket& socket, std::uint8_t byte) {
  switch (phase_) {
    case Phase::VectorLow:
      vector_low_ = byte;
      phase_ = Phase::VectorHigh;
      held_ = BusCycle{false, 0x7FFE, 0};
      return;
    case Phase::VectorHigh:
      // Low byte 0x00 followed by high byte 0x70 starts the program at 0x7000.
      pc_ = std::uint16_t(byte << 8 | vector_low_);
      phase_ = Phase::Fetch;
      next(socket);
      return;
    case Phase::DataRead:
      a_ = byte;
      phase_ = Phase::Fetch;
      next(socket);
      return;
    case Phase::Fetch:
      instruction_.push_back(byte);
      ++pc_;
      // The opcode is checked as soon as it arrives. pc_ has already moved on, which is why halt()
      // reports pc_ - 1.
      if (instruction_length(instruction_[0]) == 0) return halt(socket, "opcode " + hex(instruction_[0]));
      if (int(instruction_.size()) < instruction_length(instruction_[0])) return next(socket);
      execute(socket);
      return;
    default:
      return;
  }
}

// Uppercase with at least two digits: 0 gives 00h, 0x1234 gives 1234h.
std::string Tms370Chip::hex(std::uint32_t value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string s;
  do {
    s.insert(s.begin(), kDigits[value & 15]);
    value >>= 4;
  } while (value);
  if (s.size() < 2) s.insert(s.begin(), '0');
  return s + "h";
}

void Tms370Chip::halt(Socket& socket, std::string why) {
  phase_ = Phase::Halted;
  held_.reset();
  // Kept apart from the breaches of rules_ until forward_breaches() hands over both.
  rules_breach_.push_back(Breach{Rule::UnknownSequence, "bus", 0, socket.now_ns(),
                                 why + " at " + hex(std::uint16_t(pc_ - 1)), ""});
}

void Tms370Chip::execute(Socket& socket) {
  const std::uint8_t op = instruction_[0], b1 = instruction_[1];
  const std::uint8_t b2 = instruction_.size() > 2 ? instruction_[2] : 0;
  const auto direct = std::uint16_t(b1 << 8 | b2);
  // The operands are already copied out, and the buffer must be empty before the next opcode is
  // fetched.
  instruction_.clear();
  switch (op) {
    case 0x8C: pc_ = direct; return next(socket);
    // The value comes before the address here: F7 05 1A writes 0x05 to 0x101A.
    case 0xF7: return write(socket, std::uint16_t(0x1000 | b2), b1);
    case 0x80: return read(socket, std::uint16_t(0x1000 | b1));
    case 0x21: return write(socket, std::uint16_t(0x1000 | b1), a_);
    case 0x8A: return read(socket, direct);
    case 0x8B: return write(socket, direct, a_);
    default: return;
  }
}

void Tms370Chip::read(Socket& socket, std::uint16_t address) {
  if (on_bus(address)) {
    // The phase tells took() to put the byte in a_ instead of treating it as an instruction. An
    // internal read needs no cycle and goes straight on.
    phase_ = Phase::DataRead;
    held_ = BusCycle{false, address, 0};
    return;
  }
  a_ = internal_read(address);
  next(socket);
}

void Tms370Chip::write(Socket& socket, std::uint16_t address, std::uint8_t value) {
  if (on_bus(address)) {
    // The phase stays Fetch; release_cycle() goes on to the next instruction once the write has
    // been stepped.
    held_ = BusCycle{true, address, value};
    return;
  }
  internal_write(socket, address, value);
  next(socket);
}

bool Tms370Chip::on_bus(std::uint32_t a) const {
  if (a <= 0x01FF) return false;  // the register file
  if (a >= 0x1000 && a <= 0x100F) return true;
  if (a >= 0x1010 && a <= 0x10FF) return false;  // the peripheral file
  // With the memories off, their addresses belong to the bus. Once they are on, a fetch from them
  // halts the stepping, so the program being fed in must run at other addresses.
  return !(memories_on_ && (eeprom_.holds(a) || eprom_.holds(a)));
}

std::uint8_t Tms370Chip::internal_read(std::uint32_t a) const {
  if (eeprom_.holds(a)) return std::uint8_t(eeprom_.read(a));
  if (eprom_.holds(a)) return std::uint8_t(eprom_.read(a));
  if (a == kEepromControl) return eeprom_control_;
  for (std::size_t b = 0; b < part_.banks.size(); ++b)
    if (a == part_.banks[b].control) return bank_control_[b];
  // Internal addresses without a model behind them, such as the register file, read as zero.
  return 0;
}

void Tms370Chip::internal_write(Socket& socket, std::uint32_t a, std::uint8_t value) {
  if (a == kSystemControl) {
    // Only the value zero turns the memories on; any other turns them off.
    memories_on_ = value == 0;
    return;
  }
  if (a == kEepromControl) return eeprom_control(socket, value);
  for (std::size_t b = 0; b < part_.banks.size(); ++b)
    if (a == part_.banks[b].control) return eprom_control(socket, b, value);
  if (eeprom_.holds(a)) {
    // One byte is latched at a time and a later write replaces it. While bit 0 is set a pulse is
    // running, and the latch cannot change.
    if (!(eeprom_control_ & 1)) eeprom_latch_ = std::pair{a, value};
    return;
  }
  // A bank latches only with bit 6 set and bit 0 clear, so the byte has to be written between
  // enabling the bank and starting its pulse.
  for (std::size_t b = 0; b < part_.banks.size(); ++b)
    if (a >= part_.banks[b].first && a <= part_.banks[b].last && (bank_control_[b] & 0x41) == 0x40)
      eprom_latch_ = std::pair{a, value};
}

void Tms370Chip::eeprom_control(Socket& socket, std::uint8_t value) {
  const bool running = eeprom_control_ & 1, starts = value & 1;
  const std::uint64_t now = socket.now_ns();
  if (!running && starts) eeprom_started_ns_ = now;
  if (running && !starts) {
    // The kind of pulse comes from the old control value, the one in force while it ran, not from
    // the value that ends it.
    const bool erase = eeprom_control_ & 0x06;
    const std::uint64_t width = now - eeprom_started_ns_;
    const PulseRule rule{erase ? "EEPROM erase" : "EEPROM write", erase ? kTms370EepromEraseNs : kTms370EepromWriteNs,
                         kTms370EepromLongestNs, 0, 14000};
    if (rules_.pulse(now, rule, kModeRule, width, mode_mv_, mode_mv_)) {
      if (erase)
        eeprom_.erase();
      else if (eeprom_latch_)
        eeprom_.pulse(eeprom_latch_->first, eeprom_latch_->second, width);
    }
    // The latch is emptied even when the pulse was refused, so every EEPROM write needs its byte
    // written again.
    eeprom_latch_.reset();
  }
  eeprom_control_ = value;
}

void Tms370Chip::eprom_control(Socket& socket, std::size_t bank, std::uint8_t value) {
  const bool pulsing = (bank_control_[bank] & 0x41) == 0x41, pulses = (value & 0x41) == 0x41;
  const std::uint64_t now = socket.now_ns();
  const Tms370Bank& b = part_.banks[bank];
  const bool latched = eprom_latch_ && eprom_latch_->first >= b.first && eprom_latch_->first <= b.last;
  // Address and data are copied at the start. A pulse with nothing latched in this bank is still
  // followed, so that its timing and voltage can be checked.
  if (!pulsing && pulses)
    pulse_ = Pulse{now, latched ? eprom_latch_->first : 0, latched ? eprom_latch_->second : std::uint8_t(0xFF),
                   latched, mode_mv_, mode_mv_};
  if (pulsing && !pulses && pulse_) {
    const Pulse p = *pulse_;
    pulse_.reset();
    // Without a programming level on Mode the pulse does nothing.
    if (p.max_mv >= kProgrammingLevelMv &&
        rules_.pulse(now, eprom_.pulse_rule(), kModeRule, now - p.start_ns, p.min_mv, p.max_mv) && p.latched)
      eprom_.pulse(p.address, p.data, now - p.start_ns);
  }
  // Going 0x40, 0x41, 0x40 keeps the latch, so the same byte can be pulsed again. Clearing bit 6
  // drops it, but only after a pulse ended by the same write has been applied.
  if (!(value & 0x40) && latched) eprom_latch_.reset();
  bank_control_[bank] = value;
}

void Tms370Chip::forward_breaches(Socket& socket) {
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);
  for (Breach& b : rules_breach_) socket.record(std::move(b));
  rules_breach_.clear();
}

std::unique_ptr<Tms370Chip> make_tms370_chip(std::string_view description) {
  std::string error;
  return make_tms370_chip(description, error);
}

std::unique_ptr<Tms370Chip> make_tms370_chip(std::string_view description, std::string& error) {
  // A bare part name is accepted: tms370c710a is read as tms370:tms370c710a.
  const std::string text =
      description.find(':') == std::string_view::npos ? "tms370:" + std::string(description) : std::string(description);
  const auto model = parse_model_description(text, error);
  if (!model || model->model != "tms370" || model->sockets.size() != 1 || !model->sockets[0]) return nullptr;
  const PartDescription& d = *model->sockets[0];
  auto part = tms370_part(d.kind);
  if (!part) return nullptr;
  // A stuck cell is a bit of the part's EEPROM or EPROM, the part's only shared fault.
  const auto inside = [](std::uint32_t a, std::uint32_t start, std::uint32_t size) {
    // Comparing the offset avoids overflow in start + size, and a size of zero matches nothing.
    return a >= start && a - start < size;
  };
  const auto stuck = [&part, &inside, &error](const Cell& c) {
    const auto a = std::uint32_t(c.row);
    if (c.bit <= 7 && (inside(a, part->eeprom_start, part->eeprom_size) || inside(a, part->eprom_start, part->eprom_size)))
      return part->stuck.push_back(c), true;
    const auto range = [](std::uint32_t start, std::uint32_t size) {
      char text[24];
      // Without this case start + size - 1 would wrap below zero for a part that has no EEPROM.
      if (size == 0) return std::string("none");
      std::snprintf(text, sizeof text, "%04X-%04Xh", unsigned(start), unsigned(start + size - 1));
      return std::string(text);
    };
    char cell[24];
    std::snprintf(cell, sizeof cell, "stuck=0x%X.%d", unsigned(a), c.bit);
    error = std::string(cell) + ": no such cell; EEPROM " + range(part->eeprom_start, part->eeprom_size) + ", EPROM " +
            range(part->eprom_start, part->eprom_size) + ", bits 0-7";
    return false;
  };
  if (!apply_faults(d.faults, {{}, stuck, {}, {}, {}}, error)) return nullptr;
  for (const auto& [key, value] : d.flags) {
    // Both flags need a decimal number: pulses from 1 to 100, halt from 0 up. Any other flag or
    // value rejects the whole description.
    const auto n = parse_number(value, 10);
    if (key == "pulses" && n && *n >= 1 && *n <= 100)
      part->pulses_per_cell = int(*n);
    else if (key == "halt" && n && *n >= 0)
      part->halt_after = int(*n);
    else
      return nullptr;
  }
  return std::make_unique<Tms370Chip>(std::move(*part));
}

}  // namespace sim::chips
