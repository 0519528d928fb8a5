/*
 * Models microcontrollers with 12-bit EPROM words that are programmed over a parallel twelve-pin
 * bus. At programming voltage, a falling strobe samples the bus: all ones asks to see the current
 * word, while another value opens a programming pulse that the rising strobe ends. The clock shows
 * the current word while high and steps the word counter when it falls. Table entries with data
 * bytes also get a serial EEPROM, which shares the socket and is fed levels on each change,
 * whatever the programming mode.
 */
#include "sim/chips/mcu/pic16c5x.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "sim/latch_map.hpp"
#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr int kVdd = 7, kMclr = 5, kClock = 17, kStrobe = 18;
// Order gives the bit number: bit 0 is pin 9, bit 7 is pin 16 and bit 8 is pin 25.
constexpr std::array<int, 12> kBus = {9, 10, 11, 12, 13, 14, 15, 16, 25, 26, 27, 28};
constexpr int kProgrammingMv = 12000;
constexpr int kVddMinMv = 2000, kVddMaxMv = 6250;
constexpr int kProgramVddMinMv = 4750, kProgramVddMaxMv = 5750;
constexpr int kVppMinMv = 12250, kVppMaxMv = 13250;
constexpr int kMclrRule = 0;
constexpr std::uint16_t kWordMask = 0xFFF, kUnusedConfigBits = 0xFF0;
constexpr std::uint32_t kIdWords = 4, kMtaIds = 0x800;

PartRules pic5x_rules() {
  PartRules r;
  r.supply = {"VDD (socket pin 7)", kVddMinMv, kVddMaxMv, 7500};
  // Same order as the pins array in latch_changed().
  r.pins = {{"MCLR/VPP (socket pin 5)", 14000, kProgrammingMv}, {"logic", 7000, 0}};
  r.order = {0, 1'000'000};
  return r;
}

struct NamedPart {
  std::string_view name;
  Pic16c5xPart part;
};

// Program words, address of the ID words, and data EEPROM bytes. The first five parts have their
// ID words right after program memory; the mta parts have them at 0x800 even with 512 program
// words.
const NamedPart kParts[] = {
    {"pic16c54", {512, 512, 0}},          {"pic16c55", {512, 512, 0}},
    {"pic16c56", {1024, 1024, 0}},        {"pic16c57", {2048, 2048, 0}},
    {"pic16c58a", {2048, 2048, 0}},       {"mta81010", {512, kMtaIds, 128}},
    {"mta85401", {512, kMtaIds, 128}},    {"mta85402", {512, kMtaIds, 256}},
    {"mta85411", {512, kMtaIds, 128}},    {"mta85412", {512, kMtaIds, 256}},
    {"mta85801", {2048, kMtaIds, 128}},   {"mta85802", {2048, kMtaIds, 256}},
    {"mta85811", {2048, kMtaIds, 128}},   {"mta85812", {2048, kMtaIds, 256}},
};

std::uint64_t bus_mask() { return pin_mask(kBus.data(), kBus.size()); }

}  // namespace

std::optional<Pic16c5xPart> pic16c5x_part(std::string_view name) {
  for (const NamedPart& p : kParts)
    if (p.name == name) return p.part;
  return std::nullopt;
}

Pic16c5xChip::Pic16c5xChip(Pic16c5xPart part, EpromPart cells, bool secured)
    : part_(part), cells_(std::move(cells)), rules_(pic5x_rules()) {
  if (part_.data_bytes) eeprom_.emplace(part_.data_bytes, SerialEepromPins{});
  // Clears configuration bit 3, with repeated pulses because a cell may need more than one; the
  // cap ends the loop if that cell is stuck at 1.
  if (secured)
    for (int i = 0; i < 1000 && (cells_.read(kPic5xConfigAddress) & 0x08); ++i)
      cells_.pulse(kPic5xConfigAddress, std::uint16_t(kWordMask & ~0x08), cells_.part().pulse_ns);
}

// Configuration bit 3 at 0 protects all of program memory. ID words lie beyond it and stay open.
bool Pic16c5xChip::protected_word(std::uint32_t address) const {
  return !(cells_.read(kPic5xConfigAddress) & 0x08) && address < part_.program_words;
}

std::uint16_t Pic16c5xChip::read_word(std::uint32_t address) const {
  const std::uint16_t w = cells_.read(address);
  if (address == kPic5xConfigAddress) return w | kUnusedConfigBits;
  const bool id = address >= part_.id_address && address < part_.id_address + kIdWords;
  if (address >= part_.program_words && !id) return kWordMask;
  // A protected word reads as the XOR of its three nibbles: 0xA53 gives 3 ^ 5 ^ 0xA = 0xC, so
  // 0x00C is returned.
  if (protected_word(address)) return std::uint16_t((w ^ w >> 4 ^ w >> 8) & 0x0F);
  return w;
}

void Pic16c5xChip::latch_changed(Socket& socket, std::uint8_t code) {
  if (!levels_moved(levels_, socket, code)) return;
  const SocketLevels& l = *levels_;
  const std::uint64_t now = socket.now_ns();
  vdd_mv_ = l.vcc_on(kVdd);
  vpp_mv_ = l.max_mv(latch::pin_bit(kMclr));
  // Pin 1 is left out of the logic limit because it is the supply pin of the serial EEPROM.
  const std::uint64_t logic = latch::kAllPins & ~(latch::pin_bit(kVdd) | latch::pin_bit(kMclr) | latch::pin_bit(1));
  const int pins[] = {vpp_mv_, l.max_mv(logic)};
  rules_.check(now, vdd_mv_, pins);
  if (pulse_) {
    pulse_->min_mv = std::min(pulse_->min_mv, vpp_mv_), pulse_->max_mv = std::max(pulse_->max_mv, vpp_mv_);
    pulse_->vdd_min_mv = std::min(pulse_->vdd_min_mv, vdd_mv_);
    pulse_->vdd_max_mv = std::max(pulse_->vdd_max_mv, vdd_mv_);
  }
  if (eeprom_) eeprom_->levels(socket, l.vcc_on(1), l.high(SerialEepromPins{}.clock), l.high(SerialEepromPins{}.data));

  const bool clock = l.high(kClock), strobe_low = !l.high(kStrobe);
  const bool powered = vdd_mv_ >= kVddMinMv && vdd_mv_ <= kVddMaxMv;
  const bool programming_level = powered && vpp_mv_ >= kProgrammingMv;
  if (!programming_level) {
    if (mode_) drive_data(socket, kBus, bus_mask(), std::nullopt);
    mode_.reset();
    pulse_.reset();
    verifying_ = false;
  } else if (!mclr_programming_ && !clock) {
    // Unlike the clock, the strobe is not tested on entry.
    mode_ = Mode{};
  }
  mclr_programming_ = programming_level;
  if (mode_) {
    Mode& m = *mode_;
    if (strobe_low && !strobe_low_) {
      std::uint16_t bus = 0;
      for (std::size_t b = 0; b < kBus.size(); ++b)
        if (l.high(kBus[b])) bus |= std::uint16_t(1u << b);
      // All ones can serve as the verify request because programming only turns 1s into 0s, so
      // such a word would change nothing.
      verifying_ = bus == kWordMask;
      // Address and data are fixed when the strobe falls; later bus changes do not alter what is
      // programmed.
      if (!verifying_) pulse_ = Pulse{now, m.counter, bus, vpp_mv_, vpp_mv_, vdd_mv_, vdd_mv_};
    }
    if (!strobe_low && strobe_low_) {
      if (pulse_) end_pulse(now);
      verifying_ = false;
    }
    if (clock && !clock_) verifying_ = true;  // the word on the bus while the clock is high
    if (!clock && clock_) {
      // Steps on the falling edge, after the word was shown, and wraps from 0xFFF to 0.
      m.counter = (m.counter + 1) & kWordMask;
      verifying_ = false;
    }
    // Evaluated after the edges above, so a change that ends a verify also takes the word off the
    // bus.
    const bool out = verifying_ && (clock || strobe_low);
    drive_data(socket, kBus, bus_mask(), out ? std::optional<std::uint16_t>(read_word(m.counter)) : std::nullopt);
  }
  // Kept up to date outside the mode too, so the next edge is judged against the real last level.
  clock_ = clock, strobe_low_ = strobe_low;
  forward_breaches(socket);
}

// Nothing is programmed unless the pulse passes the rules and the supply stayed between 4750 and
// 5750 mV throughout. ID and configuration words can be programmed even on a protected part.
void Pic16c5xChip::end_pulse(std::uint64_t now) {
  const Pulse p = *pulse_;
  pulse_.reset();
  const std::uint64_t width = now - p.start_ns;
  if (!rules_.pulse(now, cells_.pulse_rule(), kMclrRule, width, p.min_mv, p.max_mv)) return;
  if (p.vdd_min_mv < kProgramVddMinMv || p.vdd_max_mv > kProgramVddMaxMv) return;
  const bool id = p.address >= part_.id_address && p.address < part_.id_address + kIdWords;
  if (p.address == kPic5xConfigAddress) {
    // The unused bits are sent as 1, which leaves their cells as they are.
    cells_.pulse(p.address, std::uint16_t(p.data | kUnusedConfigBits), width);
  } else if ((p.address < part_.program_words && !protected_word(p.address)) || id) {
    cells_.pulse(p.address, p.data, width);
  }
}

void Pic16c5xChip::forward_breaches(Socket& socket) {
  // Continues after the last breach passed on, so none is recorded twice.
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);
}

std::unique_ptr<Pic16c5xChip> make_pic16c5x_chip(std::string_view description) {
  const std::optional<PartDescription> description_part = single_part(description, "pic16c5x");
  if (!description_part) return nullptr;
  const PartDescription& d = *description_part;
  const std::optional<Pic16c5xPart> part = pic16c5x_part(d.kind);
  if (!part) return nullptr;
  EpromPart cells;
  // 0x1000 cells, one for each value the word counter can take.
  cells.cells = kWordMask + 1;
  cells.width = 12;
  cells.pulse_ns = 100'000;
  cells.longest_pulse_ns = 100'000'000;
  cells.vpp_min_mv = kVppMinMv;
  cells.vpp_max_mv = kVppMaxMv;
  // Stuck cells and the protect bit are the part's shared faults.
  bool secured = false;
  std::string error;
  if (!apply_faults(d.faults, {{}, cells_in(cells.stuck), {}, {}, flag_in(secured)}, error) ||
      !only_pulses_flag(d, cells))
    return nullptr;
  return std::make_unique<Pic16c5xChip>(*part, std::move(cells), secured);
}

}  // namespace sim::chips
