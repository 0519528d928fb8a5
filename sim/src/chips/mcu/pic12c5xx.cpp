/*
 * Models an EPROM microcontroller with 12-bit words, driven through the voltages on its socket
 * pins. Each level change is first checked against the part's limits and then turned into clock
 * and data levels. Reaching the programming voltage with clock and data low opens a mode; in it,
 * falling clock edges shift in six-bit commands or sixteen-bit data frames, lowest bit first, and
 * rising edges put out read data. The commands share one word counter and one latched word, and a
 * begin and an end command bracket a pulse whose width and voltage extremes decide whether the
 * cells change.
 */
#include "sim/chips/mcu/pic12c5xx.hpp"

#include <algorithm>
#include <string>

#include "sim/latch_map.hpp"
#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr int kVdd = 9, kMclrA = 12, kMclrB = 17, kClockA = 22, kClockB = 30, kDataA = 23, kDataB = 31;
constexpr std::uint64_t kDataPins = latch::pin_bit(kDataA) | latch::pin_bit(kDataB);
constexpr std::uint64_t kMclrPins = latch::pin_bit(kMclrA) | latch::pin_bit(kMclrB);
constexpr int kProgrammingMv = 12000;
constexpr int kVddMinMv = 2500, kVddMaxMv = 5500;
constexpr int kProgramVddMinMv = 4500, kProgramVddMaxMv = 5500;
constexpr int kVppMinMv = 12750, kVppMaxMv = 13250;
// Position of the MCLR entry in the list that pic_rules() builds; end_pulse() passes it on, so the
// two must stay in step.
constexpr int kMclrRule = 0;
constexpr std::uint32_t kIdWords = 4, kProtectedFrom = 0x40;
constexpr std::uint16_t kUnusedConfigBits = 0xFE0;

enum : std::uint8_t { kLoadData = 2, kReadData = 4, kIncrement = 6, kBegin = 8, kEnd = 14 };

PartRules pic_rules() {
  PartRules r;
  r.supply = {"VDD (socket pin 9)", kVddMinMv, kVddMaxMv, 7500};
  // The pins array in latch_changed() lists its voltages in this same order: MCLR first, then the
  // highest logic pin.
  r.pins = {{"MCLR/VPP (socket pins 12, 17)", 14000, kProgrammingMv}, {"logic", 7000, 0}};
  r.order = {0, 1'000'000};
  return r;
}

}  // namespace

Pic12c5xxChip::Pic12c5xxChip(std::uint32_t program_words, EpromPart cells, std::uint16_t osccal, bool secured)
    : program_words_(program_words), cells_(std::move(cells)), rules_(pic_rules()) {
  // Repeats pulses until no cell still reads 1 where value has a 0, since a part may need several
  // pulses per cell. With value 0xFF7 and a blank 0xFFF the AND gives 0xFF7, which differs, so it
  // pulses; once 0xFF7 is read back it stops. The cap of 1000 ends the loop for a stuck cell.
  const auto take = [this](std::uint32_t address, std::uint16_t value) {
    for (int i = 0; i < 1000 && (cells_.read(address) & value) != cells_.read(address); ++i)
      cells_.pulse(address, value, cells_.part().pulse_ns);
  };
  // The oscillator value sits in the last program word, address 511 on a 512-word part. It goes
  // straight to the cells, past the programmable() test.
  take(program_words_ - 1, osccal & 0xFFF);
  if (secured) take(kPicConfigAddress, 0xFF7);
}

// The four ID words follow program memory, so a 512-word part takes addresses 0 to 515 plus the
// configuration word. Protection shuts out program words from 0x40 up; the first 64 words, the ID
// words and the configuration word stay writable.
bool Pic12c5xxChip::programmable(std::uint32_t address) const {
  if (address == kPicConfigAddress) return true;
  if (address >= program_words_ + kIdWords) return false;
  return !(protected_memory() && address >= kProtectedFrom && address < program_words_);
}

// Not const, because each program word read notes its supply voltage in read_supplies_, even when
// protection then turns the result into 0x000. Configuration bits 5 to 11 are forced to 1.
std::uint16_t Pic12c5xxChip::read_word(std::uint32_t address, int vdd_mv) {
  if (address == kPicConfigAddress) return cells_.read(address) | kUnusedConfigBits;
  if (address < program_words_) {
    read_supplies_.insert(vdd_mv);
    if (protected_memory() && address >= kProtectedFrom) return 0x000;
  }
  return cells_.read(address);
}

void Pic12c5xxChip::latch_changed(Socket& socket, std::uint8_t code) {
  // levels_ is dereferenced right after this, so the test has to come first.
  if (!levels_moved(levels_, socket, code)) return;
  const SocketLevels& l = *levels_;
  const std::uint64_t now = socket.now_ns();
  vdd_mv_ = l.vcc_on(kVdd);
  vpp_mv_ = l.max_mv(kMclrPins);
  const std::uint64_t logic = latch::kAllPins & ~(latch::pin_bit(kVdd) | kMclrPins);
  const int pins[] = {vpp_mv_, l.max_mv(logic)};
  rules_.check(now, vdd_mv_, pins);
  // Widens the open pulse's extremes before any clock edge is handled, so a change that also ends
  // the pulse still counts with its new voltages.
  if (pulse_) {
    pulse_->min_mv = std::min(pulse_->min_mv, vpp_mv_), pulse_->max_mv = std::max(pulse_->max_mv, vpp_mv_);
    pulse_->vdd_min_mv = std::min(pulse_->vdd_min_mv, vdd_mv_);
    pulse_->vdd_max_mv = std::max(pulse_->vdd_max_mv, vdd_mv_);
  }

  // Clock and data each reach two socket pins, and a level counts as high when both pins are high.
  const bool clock = l.high(kClockA) && l.high(kClockB);
  const bool data = l.high(kDataA) && l.high(kDataB);
  const bool powered = vdd_mv_ >= kVddMinMv && vdd_mv_ <= kVddMaxMv;
  const bool programming_level = powered && vpp_mv_ >= kProgrammingMv;
  if (!programming_level) {
    // Losing the level drops an open pulse without programming anything.
    if (mode_) socket.release(kDataPins);
    mode_.reset();
    pulse_.reset();
  } else if (!mclr_programming_ && !clock && !data) {
    // Opens on the change that reaches the level. If clock or data is high at that moment no mode
    // starts, and the level must drop and rise again.
    mode_ = Mode{};
  }
  mclr_programming_ = programming_level;
  if (mode_ && clock && !clock_) clock_rose(socket);
  if (mode_ && !clock && clock_) clock_fell(socket, data);
  clock_ = clock;
  forward_breaches(socket);
}

void Pic12c5xxChip::clock_rose(Socket& socket) {
  Mode& m = *mode_;
  if (m.frame != Frame::ReadData) return;
  // The shift puts a 0 start bit ahead of the word. For out = 0x005 the frame is 0x00A, so the
  // first four rising edges drive 0, 1, 0, 1; from bit 13 on the pins are let go.
  const std::uint32_t frame = std::uint32_t(m.out) << 1;
  if (m.bit <= 12)
    socket.drive(kDataPins, frame >> m.bit & 1 ? kDataPins : 0);
  else
    socket.release(kDataPins);
}

void Pic12c5xxChip::clock_fell(Socket& socket, bool data) {
  Mode& m = *mode_;
  switch (m.frame) {
    case Frame::Command:
      m.shift |= std::uint32_t(data) << m.bit;
      if (++m.bit == 6) {
        const auto command = std::uint8_t(m.shift);
        // Cleared before decode(), which may switch to a data frame that has to start at bit 0.
        m.bit = 0, m.shift = 0;
        decode(socket, command);
      }
      break;
    case Frame::LoadData:
      m.shift |= std::uint32_t(data) << m.bit;
      if (++m.bit == 16) {
        // Drops the start bit and the trailing bits: a frame of 0x1554 latches 0xAAA.
        m.latched = std::uint16_t(m.shift >> 1 & 0xFFF);
        m.frame = Frame::Command, m.bit = 0, m.shift = 0;
      }
      break;
    case Frame::ReadData:
      if (++m.bit == 16) {
        socket.release(kDataPins);
        m.frame = Frame::Command, m.bit = 0, m.shift = 0;
      }
      break;
  }
}

void Pic12c5xxChip::decode(Socket& socket, std::uint8_t command) {
  Mode& m = *mode_;
  switch (command) {
    case kLoadData: m.frame = Frame::LoadData; break;
    case kReadData:
      m.out = read_word(m.counter, vdd_mv_);
      m.frame = Frame::ReadData;
      break;
    case kIncrement: m.counter = (m.counter + 1) & 0xFFF; break;
    case kBegin:
      // A second begin while a pulse is open is ignored, so the first start time and extremes
      // stand.
      if (!pulse_) pulse_ = Pulse{socket.now_ns(), vpp_mv_, vpp_mv_, vdd_mv_, vdd_mv_};
      break;
    case kEnd:
      if (pulse_) end_pulse(socket.now_ns());
      break;
    default: break;  // the 14-bit cores' commands: not this part's
  }
}

// The count and width are updated before the checks, so refused pulses show up in them too.
// Address and data come from the mode as it stands at the end command, not at the begin.
void Pic12c5xxChip::end_pulse(std::uint64_t now) {
  const Pulse p = *pulse_;
  pulse_.reset();
  ++pulses_ended_;
  const std::uint64_t width = now - p.start_ns;
  last_pulse_ns_ = width;
  if (!rules_.pulse(now, cells_.pulse_rule(), kMclrRule, width, p.min_mv, p.max_mv)) return;
  if (p.vdd_min_mv < kProgramVddMinMv || p.vdd_max_mv > kProgramVddMaxMv) return;
  if (programmable(mode_->counter)) cells_.pulse(mode_->counter, mode_->latched, width);
}

void Pic12c5xxChip::forward_breaches(Socket& socket) {
  // forwarded_ remembers how many breaches have been passed on, so each is recorded once.
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);
}

// Accepts a bare part or one with its model prefix: "pic12c508" becomes "pic12c5xx:pic12c508". An
// unknown part, a bad number or an unknown flag gives null.
std::unique_ptr<Pic12c5xxChip> make_pic12c5xx_chip(std::string_view description) {
  const std::string text =
      description.find(':') == std::string_view::npos ? "pic12c5xx:" + std::string(description) : std::string(description);
  std::string error;
  const auto model = parse_model_description(text, error);
  if (!model || model->model != "pic12c5xx" || model->sockets.size() != 1 || !model->sockets[0]) return nullptr;
  const PartDescription& d = *model->sockets[0];
  std::uint32_t words = 0;
  if (d.kind == "pic12c508")
    words = 512;
  else if (d.kind == "pic12c509")
    words = 1024;
  else
    return nullptr;
  EpromPart part;
  // Covers all values of the 12-bit word counter.
  part.cells = 0x1000;
  part.width = 12;
  part.pulse_ns = 100'000;
  part.longest_pulse_ns = 100'000'000;
  part.vpp_min_mv = kVppMinMv;
  part.vpp_max_mv = kVppMaxMv;
  // Stuck cells and the code protection are the part's shared faults.
  bool secured = false;
  if (!apply_faults(d.faults, {{}, cells_in(part.stuck), {}, {}, flag_in(secured)}, error)) return nullptr;
  std::uint16_t osccal = kPicDefaultOsccal;
  for (const auto& [key, value] : d.flags) {
    if (key == "pulses") {
      const auto n = parse_number(value, 10);
      // At most 100 pulses per cell stays well below the 1000 the constructor is ready to give.
      if (!n || *n < 1 || *n > 100) return nullptr;
      part.pulses_per_cell = int(*n);
    } else if (key == "osccal") {
      const auto n = parse_number(value, 16);
      if (!n || *n < 0 || *n > 0xFFF) return nullptr;
      osccal = std::uint16_t(*n);
    } else {
      return nullptr;
    }
  }
  return std::make_unique<Pic12c5xxChip>(words, std::move(part), osccal, secured);
}

}  // namespace sim::chips
