/*
 * Simulates a PIC17 part that is programmed over a 16-bit word bus, as seen through the levels a
 * socket puts on its pins. A relevant latch write is turned into supply, Vpp and line levels;
 * these are checked against the part's limits and decide whether programming mode is on. In that
 * mode the first clock loads an address, and later clocks run in threes that read a word or step
 * the address. A pulse collects its Vpp extremes while it lasts and changes cells or fuses at its
 * end, if the rules accept it.
 */
#include "sim/chips/mcu/pic17_word_bus.hpp"

#include <algorithm>

#include "sim/latch_map.hpp"
#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr int kEntryMv = 11000;
constexpr int kVppMinMv = 12250, kVppMaxMv = 13500;
constexpr int kVppRule = 0;

// Where an adaptor puts the part's signals.
struct Pins {
  std::array<int, 16> bus;
  int clock, pulse, mode, vpp;
  int read_phase;  // the clock of a cycle on which the part drives its word
  std::array<int, 8> fuses;  // the configuration locations, offsets from FE00h
  std::array<int, 3> protection;  // all programmed: protected
};

constexpr Pins kC4x = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, 28, 29, 17, 21, 1,
                       {0, 1, 2, 3, 4, 5, 6, 7}, {4, 6, 6}};
constexpr Pins kC75x = {{2, 3, 4, 5, 6, 7, 8, 9, 33, 34, 35, 36, 37, 38, 39, 40}, 25, 26, 27, 32, 2,
                        {0, 1, 2, 3, 4, 6, 14, 15}, {4, 15, 15}};

const Pins& pins_of(Pic17Adaptor a) { return a == Pic17Adaptor::C4x ? kC4x : kC75x; }

PartRules pic17_rules(Pic17Adaptor a) {
  PartRules r;
  r.supply = {a == Pic17Adaptor::C4x ? "VDD (socket pin 25)" : "VDD (socket pin 30)", 4000, 6000, 7500};
  r.pins = {{a == Pic17Adaptor::C4x ? "VPP (socket pin 21)" : "VPP (socket pin 32)", 14000, kEntryMv},
            {"logic", 7000, 0}};
  r.order = {1'000'000, 1'000'000};
  return r;
}

struct NamedPart {
  std::string_view name;
  Pic17Part part;
};

constexpr NamedPart kParts[] = {
    {"pic17c42", {0x800, Pic17Adaptor::C4x}},   {"pic17c43", {0x1000, Pic17Adaptor::C4x}},
    {"pic17c44", {0x2000, Pic17Adaptor::C4x}},  {"pic17c752", {0x2000, Pic17Adaptor::C75x}},
    {"pic17c756", {0x4000, Pic17Adaptor::C75x}},
};

std::uint64_t bus_mask(const Pins& p) { return pin_mask(p.bus.data(), p.bus.size()); }

}  // namespace

std::optional<Pic17Part> pic17_part(std::string_view name) {
  for (const NamedPart& p : kParts)
    if (p.name == name) return p.part;
  return std::nullopt;
}

Pic17WordBusChip::Pic17WordBusChip(Pic17Part part, EpromPart cells, bool secured)
    : part_(part), cells_(std::move(cells)), rules_(pic17_rules(part.adaptor)) {
  if (secured)
    for (int location : pins_of(part_.adaptor).protection) fuses_[std::size_t(location)] = true;
}

// The lower bound is tested first, since the unsigned subtraction would wrap for a smaller
// address.
bool Pic17WordBusChip::fuse_location(std::uint32_t address) const {
  const Pins& p = pins_of(part_.adaptor);
  return address >= kPic17FuseBase &&
         std::find(p.fuses.begin(), p.fuses.end(), int(address - kPic17FuseBase)) != p.fuses.end();
}

// Packs eight fuses into a byte in which a programmed fuse reads as 0: with fuses 4 and 6 set,
// group 0 gives 0xFF less 0x50, or 0xAF.
std::uint8_t Pic17WordBusChip::fuse_group(int group) const {
  std::uint8_t byte = 0xFF;
  for (int k = 0; k < 8; ++k)
    if (fuses_[std::size_t(8 * group + k)]) byte = std::uint8_t(byte & ~(1u << k));
  return byte;
}

bool Pic17WordBusChip::protected_part() const {
  for (int location : pins_of(part_.adaptor).protection)
    if (!fuses_[std::size_t(location)]) return false;
  return true;
}

// The configuration words are looked up ahead of the protection test, so they stay readable on a
// protected part, whose program words read as 0000h. Offset 10 falls in group 1, and other
// addresses past the last word read FFFFh.
std::uint16_t Pic17WordBusChip::read_word(std::uint32_t address) const {
  if (address >= kPic17FuseBase && address < kPic17FuseBase + 16)
    return std::uint16_t(0xFF00 | fuse_group(int(address - kPic17FuseBase) / 8));
  if (address >= part_.words) return 0xFFFF;
  return protected_part() ? 0x0000 : cells_.read(address);
}

void Pic17WordBusChip::latch_changed(Socket& socket, std::uint8_t code) {
  // The PIC17C4x adaptor's supply route (EEh bit 7, EFh) switches no socket pin.
  const bool route = part_.adaptor == Pic17Adaptor::C4x && (code == 0xEE || code == latch::kOtherEnable);
  if (!levels_moved(levels_, socket, code) && !route) return;
  const SocketLevels& l = *levels_;
  const Pins& p = pins_of(part_.adaptor);
  const std::uint64_t now = socket.now_ns();
  int vdd_mv = 0;
  if (part_.adaptor == Pic17Adaptor::C4x) {
    const bool routed = (socket.latch(0xEE) & 0x80) && (socket.latch(latch::kOtherEnable) & 0x30) == 0x30;
    vdd_mv = routed && l.high(25) ? socket.vcc_mv() : 0;
  } else {
    vdd_mv = l.vcc_on(30);
  }
  vpp_mv_ = l.max_mv(latch::pin_bit(p.vpp));
  const std::uint64_t supply_pins = latch::pin_bit(p.vpp) | latch::pin_bit(25) | latch::pin_bit(30);
  const int pin_levels[] = {vpp_mv_, l.max_mv(latch::kAllPins & ~supply_pins)};
  rules_.check(now, vdd_mv, pin_levels);
  // Done before the pulse line is looked at, so the Vpp that comes with the closing edge still
  // counts towards the pulse's extremes.
  if (pulse_) pulse_->min_mv = std::min(pulse_->min_mv, vpp_mv_), pulse_->max_mv = std::max(pulse_->max_mv, vpp_mv_);

  const bool entry = rules_.supply_in_window() && l.high(p.mode) && vpp_mv_ >= kEntryMv;
  // Losing the supply window, the mode line or Vpp drops a pulse in progress without programming
  // anything. A new Mode starts only when the entry condition turns true, so the address has to be
  // loaded again.
  if (!entry) {
    if (mode_) drive_data(socket, p.bus, bus_mask(p), std::nullopt);
    mode_.reset();
    pulse_.reset();
  } else if (!entry_level_) {
    mode_ = Mode{};
  }
  entry_level_ = entry;

  const bool clock = l.high(p.clock), pulse_line = l.high(p.pulse);
  if (mode_) {
    Mode& m = *mode_;
    std::uint16_t bus = 0;
    for (std::size_t b = 0; b < p.bus.size(); ++b)
      if (l.high(p.bus[b])) bus |= std::uint16_t(1u << b);
    // Address and data are taken at the rising edge, so later bus changes don't alter the word
    // being programmed. A pulse before the first address load is ignored.
    if (pulse_line && !pulse_line_ && m.addressed) pulse_ = Pulse{now, m.address, bus, vpp_mv_, vpp_mv_};
    if (!pulse_line && pulse_line_ && pulse_) end_pulse(now);
    if (clock && !clock_) {
      if (!m.addressed) {
        m.addressed = true;
        m.address = bus;
        m.clocks = 0;
      } else {
        ++m.clocks;
      }
      m.pulse_seen = pulse_line;
    }
    if (clock && pulse_line) m.pulse_seen = true;
    // The falling edge of clocks 3, 6, 9 and so on steps the address, from 0100h to 0101h for
    // example, unless the pulse line was high during that clock. That keeps the address in place
    // for repeated pulses on one word.
    if (!clock && clock_ && m.addressed && m.clocks > 0 && m.clocks % 3 == 0 && !m.pulse_seen)
      m.address = (m.address + 1) & 0xFFFF;
    const bool out = clock && m.addressed && m.clocks > 0 && m.clocks % 3 == p.read_phase && !pulse_line;
    drive_data(socket, p.bus, bus_mask(p), out ? std::optional<std::uint16_t>(read_word(m.address)) : std::nullopt);
  }
  // Updated outside the mode too, so a line that is already high at entry isn't taken for a rising
  // edge.
  clock_ = clock, pulse_line_ = pulse_line;
  forward_breaches(socket);
}

void Pic17WordBusChip::end_pulse(std::uint64_t now) {
  const Pulse pulse = *pulse_;
  pulse_.reset();
  const std::uint64_t width = now - pulse.start_ns;
  PulseRule rule = cells_.pulse_rule();
  if (!rules_.pulse(now, rule, kVppRule, width, pulse.min_mv, pulse.max_mv)) return;
  if (fuse_location(pulse.address)) {
    // Only the low data byte decides: 0xFF leaves the fuse alone, and another value programs the
    // one fuse the address names, whichever bits are clear.
    if ((pulse.data & 0xFF) != 0xFF) {
      const std::size_t location = pulse.address - kPic17FuseBase;
      fuses_[location] = true;
      ++fuse_pulses_[location];
    }
    return;
  }
  if (pulse.address < part_.words && !protected_part()) cells_.pulse(pulse.address, pulse.data, width);
}

void Pic17WordBusChip::forward_breaches(Socket& socket) {
  for (; forwarded_ < rules_.breaches().size(); ++forwarded_) socket.record(rules_.breaches()[forwarded_]);
}

std::unique_ptr<Pic17WordBusChip> make_pic17_chip(std::string_view description) {
  const std::optional<PartDescription> described = single_part(description, "pic17");
  if (!described) return nullptr;
  const PartDescription& d = *described;
  const std::optional<Pic17Part> part = pic17_part(d.kind);
  if (!part) return nullptr;
  EpromPart cells;
  // Counted in 16-bit words, not bytes: 0x800 for the pic17c42.
  cells.cells = part->words;
  cells.width = 16;
  cells.pulse_ns = 100'000;
  cells.longest_pulse_ns = 20'000'000;
  cells.vpp_min_mv = kVppMinMv;
  cells.vpp_max_mv = kVppMaxMv;
  // Stuck cells and the code protection are the part's shared faults.
  bool secured = false;
  std::string error;
  if (!apply_faults(d.faults, {{}, cells_in(cells.stuck), {}, {}, flag_in(secured)}, error) ||
      !only_pulses_flag(d, cells))
    return nullptr;
  return std::make_unique<Pic17WordBusChip>(*part, std::move(cells), secured);
}

}  // namespace sim::chips
