/*
 * Models a family of microcontrollers with 14-bit words that are programmed over one clock and one
 * data pin, with a table entry setting each part's sizes, pins and protection. Level changes
 * become clock edges: falling edges collect commands and data, rising edges put out read data, and
 * a complete command acts on a shared counter and latches. Storage comes in two kinds. EPROM parts
 * keep words in cells_ and are programmed by a pulse between a begin and an end command, while
 * EEPROM parts keep them in eeprom_ and use a write that completes by itself after a fixed time
 * unless the clock or a lost level cuts it short.
 */
#include "sim/chips/mcu/pic16_serial.hpp"

#include <algorithm>
#include <string>

#include "sim/latch_map.hpp"
#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr int kProgrammingMv = 12000;
constexpr int kVddMinMv = 2000, kVddMaxMv = 6250;
constexpr int kEepromVppMinMv = 12000, kEepromVppMaxMv = 14000;
constexpr int kMclrRule = 0;
// 10 ms, counted from the begin command.
constexpr std::uint64_t kSelfTimedWriteNs = 10'000'000;
constexpr std::uint16_t kWordMask = 0x3FFF;
// Storage runs up to and including the configuration word.
constexpr std::uint32_t kIdWords = 4, kSpace = kPic16ConfigAddress + 1;

enum : std::uint8_t {
  kLoadConfiguration = 0,
  // The two erase steps have no case of their own in decode(). They take effect through the
  // command history that begin_programming() looks at.
  kEraseStepA = 1,
  kLoadData = 2,
  kLoadDataMemory = 3,
  kReadData = 4,
  kReadDataMemory = 5,
  kIncrement = 6,
  kEraseStepB = 7,
  kBegin = 8,
  kEnd = 14,
};

PartRules pic16_rules(const Pic16Pins& pins) {
  PartRules r;
  r.supply = {pins.vdd_name, kVddMinMv, kVddMaxMv, 7500};
  r.pins = {{pins.mclr_name, 14000, kProgrammingMv}, {"logic", 7000, 0}};
  r.order = {0, 1'000'000};
  return r;
}

struct NamedPart {
  std::string_view name;
  Pic16Part part;
};

// Eighths of program memory that are protected, indexed by the protection field in the
// configuration word. With two bits, field 0 protects everything, 1 protects six eighths, 2
// protects half and 3 nothing, so an erased field of all ones leaves the part open.
constexpr std::array<std::uint8_t, 4> kOneBit{8, 0, 0, 0}, kTwoBits{8, 6, 4, 0};

// The parts' program memories, data EEPROMs, packages and protection fields.
const NamedPart kParts[] = {
    {"pic16c84", {1024, 64, true, kPic16Layout18, 1, kOneBit}},
    {"pic16c71", {1024, 0, false, kPic16Layout18, 1, kOneBit}},
    {"pic16c61", {1024, 0, false, kPic16Layout18, 1, kOneBit}},
    {"pic16c620", {512, 0, false, kPic16Layout18, 2, {8, 0, 0, 0}}},
    {"pic16c621", {1024, 0, false, kPic16Layout18, 2, {8, 4, 0, 0}}},
    {"pic16c622", {2048, 0, false, kPic16Layout18, 2, kTwoBits}},
    {"pic16c62", {2048, 0, false, kPic16Layout30, 2, kTwoBits}},
    {"pic16c63", {4096, 0, false, kPic16Layout30, 2, kTwoBits}},
    {"pic16c73", {4096, 0, false, kPic16Layout30, 2, kTwoBits}},
    {"pic16c64", {2048, 0, false, kPic16Layout40, 2, kTwoBits}},
    {"pic16c65", {4096, 0, false, kPic16Layout40, 2, kTwoBits}},
    {"pic16c74", {4096, 0, false, kPic16Layout40, 2, kTwoBits}},
    {"pic16c923", {4096, 0, false, kPic16Layout924, 2, kTwoBits, 4250, 5500, 12000, 13250}},
    {"pic16c924", {4096, 0, false, kPic16Layout924, 2, kTwoBits, 4250, 5500, 12000, 13250}},
};

}  // namespace

// The name must match exactly; the caller gets a copy of the table entry, or nullopt.
std::optional<Pic16Part> pic16_part(std::string_view name) {
  for (const NamedPart& p : kParts)
    if (p.name == name) return p.part;
  return std::nullopt;
}

Pic16SerialChip::Pic16SerialChip(Pic16Part part, EpromPart cells, bool secured)
    : part_(part), cells_(std::move(cells)), data_(part.data_bytes, 0xFF), rules_(pic16_rules(part.pins)) {
  // An EEPROM part starts out erased, with all 14 bits of each word at 1.
  if (part_.eeprom) eeprom_.assign(kSpace, kWordMask);
  if (!secured) return;
  // One protection bit is bit 4; two are bits 4 and 5. Clearing them to 0 selects full protection.
  const std::uint16_t field = part_.protection_bits == 1 ? 0x10 : 0x30;
  if (part_.eeprom) {
    eeprom_[kPic16ConfigAddress] &= std::uint16_t(~field);
  } else {
    // Pulses until the field reads 0, as a cell may need several pulses. The cap ends the loop
    // when a stuck cell holds its 1.
    for (int i = 0; i < 1000 && (cells_.read(kPic16ConfigAddress) & field); ++i)
      cells_.pulse(kPic16ConfigAddress, std::uint16_t(kWordMask & ~field), cells_.part().pulse_ns);
  }
}

// Raw storage with no protection applied; read_word() adds that.
std::uint16_t Pic16SerialChip::word(std::uint32_t address) const {
  if (part_.eeprom) return address < eeprom_.size() ? eeprom_[address] : kWordMask;
  return cells_.read(address);
}

// Protection covers the top of program memory. With 2048 words and field 2, four eighths are 4 *
// 256 = 1024 words, so addresses 1024 to 2047 are protected. ID and configuration words fall
// outside the first test and are not covered.
bool Pic16SerialChip::protects(std::uint32_t address) const {
  if (address >= part_.program_words) return false;
  const unsigned field = (configuration() >> 4) & (part_.protection_bits == 1 ? 0x1 : 0x3);
  const std::uint32_t eighths = part_.protected_eighths[field];
  return address >= part_.program_words - part_.program_words / 8 * eighths;
}

bool Pic16SerialChip::writable(std::uint32_t address) const {
  const bool program = address < part_.program_words;
  const bool id = address >= kPic16IdAddress && address < kPic16IdAddress + kIdWords;
  return (program && !protects(address)) || id || address == kPic16ConfigAddress;
}

// Addresses that are neither program, ID nor configuration read as all ones, while protected words
// read as 0.
std::uint16_t Pic16SerialChip::read_word(std::uint32_t address) const {
  const bool program = address < part_.program_words;
  const bool id = address >= kPic16IdAddress && address < kPic16IdAddress + kIdWords;
  if (!program && !id && address != kPic16ConfigAddress) return kWordMask;
  if (protects(address)) return 0x0000;
  return word(address);
}

// Replaces the whole word, so unlike an EPROM pulse it can turn a 0 back into a 1. A stuck cell
// keeps its 1: with bit 2 stuck, writing 0x0000 stores 0x0004. There is no range check here, so
// finish_write() asks writable() first.
void Pic16SerialChip::write_eeprom_word(std::uint32_t address, std::uint16_t value) {
  for (const Cell& c : cells_.part().stuck)
    if (std::uint32_t(c.row) == address) value |= std::uint16_t(1u << c.bit);  // never takes a 0
  eeprom_[address] = value & kWordMask;
}

void Pic16SerialChip::latch_changed(Socket& socket, std::uint8_t code) {
  if (!levels_moved(levels_, socket, code)) return;
  const SocketLevels& l = *levels_;
  const Pic16Pins& p = part_.pins;
  const std::uint64_t now = socket.now_ns();
  const std::uint64_t mclr = latch::pin_bit(p.mclr), data_pin = latch::pin_bit(p.data);
  vdd_mv_ = l.vcc_on(p.vdd);
  vpp_mv_ = l.max_mv(mclr);
  const std::uint64_t logic = latch::kAllPins & ~(latch::pin_bit(p.vdd) | mclr);
  const int pins[] = {vpp_mv_, l.max_mv(logic)};
  rules_.check(now, vdd_mv_, pins);
  // Done before the clock edges, so a change that ends the pulse is still included in its
  // extremes.
  if (pulse_) {
    pulse_->min_mv = std::min(pulse_->min_mv, vpp_mv_), pulse_->max_mv = std::max(pulse_->max_mv, vpp_mv_);
    pulse_->vdd_min_mv = std::min(pulse_->vdd_min_mv, vdd_mv_);
    pulse_->vdd_max_mv = std::max(pulse_->vdd_max_mv, vdd_mv_);
  }

  const bool clock = l.high(p.clock), data = l.high(p.data);
  const bool powered = vdd_mv_ >= kVddMinMv && vdd_mv_ <= kVddMaxMv;
  const bool programming_level = powered && vpp_mv_ >= kProgrammingMv;
  // A write is completed at the first level change on or after its due time, not by a timer. This
  // must come before the level test and clock_rose(), as both discard a pending write: a clock
  // rise 9 ms after the begin cuts it, while one at 12 ms finds it already finished here.
  if (write_ && now >= write_->done_ns) finish_write(now);
  if (!programming_level) {
    if (mode_) socket.release(data_pin);
    mode_.reset();
    pulse_.reset();
    write_.reset();
  } else if (!mclr_programming_ && !clock && !data) {
    // Needs clock and data low on the very change that reaches the programming level; a fresh mode
    // forgets counter, latches and command history.
    mode_ = Mode{};
  }
  mclr_programming_ = programming_level;
  if (mode_ && clock && !clock_) clock_rose(socket);
  if (mode_ && !clock && clock_) clock_fell(socket, data);
  clock_ = clock;
  forward_breaches(socket);
}

void Pic16SerialChip::clock_rose(Socket& socket) {
  Mode& m = *mode_;
  if (write_) write_.reset();  // clocked before the write's time was up: cut
  if (m.frame != Frame::Read) return;
  const std::uint64_t data_pin = latch::pin_bit(part_.pins.data);
  const std::uint32_t frame = std::uint32_t(m.out) << 1;
  // Bits 1 to 14 carry the word; the start and stop positions leave the pin undriven. A data
  // EEPROM byte uses the same frame, with zeros in the upper six bits.
  if (m.bit >= 1 && m.bit <= 14)
    socket.drive(data_pin, frame >> m.bit & 1 ? data_pin : 0);
  else
    socket.release(data_pin);
}

void Pic16SerialChip::clock_fell(Socket& socket, bool data) {
  Mode& m = *mode_;
  const auto frame_done = [&m] {
    m.frame = Frame::Command, m.bit = 0, m.shift = 0;
  };
  switch (m.frame) {
    case Frame::Command:
      m.shift |= std::uint32_t(data) << m.bit;
      if (++m.bit == 6) {
        const auto command = std::uint8_t(m.shift);
        // Reset before decode(), so a frame chosen there starts at bit 0.
        m.bit = 0, m.shift = 0;
        decode(socket, command);
      }
      break;
    case Frame::LoadConfiguration:
    case Frame::LoadData:
    case Frame::LoadDataMemory:
      m.shift |= std::uint32_t(data) << m.bit;
      if (++m.bit == 16) {
        if (m.frame == Frame::LoadDataMemory) {
          m.latched_byte = std::uint8_t(m.shift >> 1);
          // Tells a later begin command whether to write the data byte or the program word.
          m.data_loaded_last = true;
        } else {
          m.latched = std::uint16_t(m.shift >> 1 & kWordMask);
          m.data_loaded_last = false;
        }
        frame_done();
      }
      break;
    case Frame::Read:
      if (++m.bit == 16) {
        socket.release(latch::pin_bit(part_.pins.data));
        frame_done();
      }
      break;
  }
}

void Pic16SerialChip::decode(Socket& socket, std::uint8_t command) {
  Mode& m = *mode_;
  commands_.push_back(command);
  switch (command) {
    case kLoadConfiguration:
      // The counter moves as soon as the command is decoded, before the 16 data bits arrive.
      m.counter = kPic16IdAddress;
      m.frame = Frame::LoadConfiguration;
      break;
    case kLoadData: m.frame = Frame::LoadData; break;
    case kLoadDataMemory: m.frame = Frame::LoadDataMemory; break;
    case kReadData:
      m.out = read_word(m.counter);
      m.frame = Frame::Read;
      break;
    case kReadDataMemory:
      // The counter wraps within data memory: with 64 bytes, counter 70 reads byte 6. The size
      // test also avoids a modulo by zero on parts without data memory.
      m.out = part_.data_bytes ? data_[m.counter % part_.data_bytes] : 0xFF;
      m.frame = Frame::Read;
      break;
    case kIncrement:
      // Below the ID address, 0x1FFF steps to 0. From the ID address up its bits are put back
      // after the wrap, so the counter cannot fall below it again by counting.
      m.counter = m.counter >= kPic16IdAddress ? kPic16IdAddress | ((m.counter + 1) & 0x1FFF) : (m.counter + 1) & 0x1FFF;
      break;
    case kBegin: begin_programming(socket); break;
    case kEnd:
      if (pulse_) end_pulse(socket.now_ns());
      break;
    default: break;
  }
  // Updated after the switch, so begin_programming() sees the two commands that came before the
  // begin, the older in previous[0].
  m.previous[0] = m.previous[1], m.previous[1] = command;
}

// EPROM parts open a pulse that the end command closes. EEPROM parts start a timed write, provided
// both voltages are within their windows at this moment; otherwise the command has no effect.
void Pic16SerialChip::begin_programming(Socket& socket) {
  Mode& m = *mode_;
  const std::uint64_t now = socket.now_ns();
  if (!part_.eeprom) {
    if (!pulse_) pulse_ = Pulse{now, vpp_mv_, vpp_mv_, vdd_mv_, vdd_mv_};
    return;
  }
  const bool programming_supply = vdd_mv_ >= part_.program_vdd_min_mv && vdd_mv_ <= part_.program_vdd_max_mv;
  if (!programming_supply || vpp_mv_ < kEepromVppMinMv || vpp_mv_ > kEepromVppMaxMv) return;
  // Chip erase needs both steps, in this order, directly before the begin command.
  const bool erase = m.previous[0] == kEraseStepA && m.previous[1] == kEraseStepB;
  write_ = TimedWrite{now + kSelfTimedWriteNs, erase ? Write::ChipErase : m.data_loaded_last ? Write::DataByte : Write::Word,
                      m.counter};
}

// The address was fixed at the begin command, but the value is taken from the mode's latches now.
// writes_done_ also counts word writes that writable() then refuses.
void Pic16SerialChip::finish_write(std::uint64_t) {
  const TimedWrite w = *write_;
  write_.reset();
  if (!mode_) return;
  ++writes_done_;
  switch (w.what) {
    case Write::ChipErase:
      // Includes the configuration word, so an erase lifts code protection along with the contents
      // it guarded.
      std::fill(eeprom_.begin(), eeprom_.end(), kWordMask);
      std::fill(data_.begin(), data_.end(), std::uint8_t(0xFF));
      break;
    case Write::DataByte:
      if (part_.data_bytes) data_[w.address % part_.data_bytes] = mode_->latched_byte;
      break;
    case Write::Word:
      if (writable(w.address)) write_eeprom_word(w.address, mode_->latched);
      break;
  }
}

// Refused pulses are counted and measured as well. The word goes to the counter's position at the
// end command, and the voltages must have stayed in range for the whole pulse.
void Pic16SerialChip::end_pulse(std::uint64_t now) {
  const Pulse p = *pulse_;
  pulse_.reset();
  ++pulses_ended_;
  const std::uint64_t width = now - p.start_ns;
  last_pulse_ns_ = width;
  if (!rules_.pulse(now, cells_.pulse_rule(), kMclrRule, width, p.min_mv, p.max_mv)) return;
  if (p.vdd_min_mv < part_.program_vdd_min_mv || p.vdd_max_mv > part_.program_vdd_max_mv) return;
  if (writable(mode_->counter)) cells_.pulse(mode_->counter, mode_->latched, width);
}

void Pic16SerialChip::forward_breaches(Socket& socket) {
  // Starts at the first breach not yet passed on, so repeated calls record none twice.
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);
}

std::unique_ptr<Pic16SerialChip> make_pic16_serial_chip(std::string_view description) {
  const std::optional<PartDescription> description_part = single_part(description, "pic16");
  if (!description_part) return nullptr;
  const PartDescription& d = *description_part;
  const std::optional<Pic16Part> part = pic16_part(d.kind);
  if (!part) return nullptr;
  EpromPart cells;
  cells.cells = kSpace;
  cells.width = 14;
  cells.pulse_ns = 100'000;
  cells.longest_pulse_ns = 100'000'000;
  // EEPROM parts need this object too, because their list of stuck cells is kept in it.
  cells.vpp_min_mv = part->eeprom ? kEepromVppMinMv : part->vpp_min_mv;
  cells.vpp_max_mv = part->eeprom ? kEepromVppMaxMv : part->vpp_max_mv;
  // Stuck cells and the code protection are the part's shared faults.
  bool secured = false;
  std::string error;
  if (!apply_faults(d.faults, {{}, cells_in(cells.stuck), {}, {}, flag_in(secured)}, error)) return nullptr;
  for (const auto& [key, value] : d.flags) {
    // The pulse count is the one flag known, and it is refused for EEPROM parts, which program by
    // time.
    if (key != "pulses" || part->eeprom) return nullptr;
    const auto n = parse_number(value, 10);
    if (!n || *n < 1 || *n > 100) return nullptr;
    cells.pulses_per_cell = int(*n);
  }
  return std::make_unique<Pic16SerialChip>(*part, std::move(cells), secured);
}

}  // namespace sim::chips
