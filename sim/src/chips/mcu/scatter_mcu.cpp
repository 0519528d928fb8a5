/*
 * Simulates EPROM and flash microcontrollers that take bytes like a parallel memory, wired to the
 * socket as a netlist of pin numbers says. The catalogue builds a description for each part, and a
 * single chip class works from it. A change of the pins is checked against voltage limits, then
 * goes down one of two paths: pulses timed by the pins for EPROM parts, or a command sequence with
 * timed busy states for flash parts. What that path leaves in the cells and flags decides the byte
 * put on the data pins straight afterwards.
 */
#include "sim/chips/mcu/scatter_mcu.hpp"

#include <algorithm>
#include <array>
#include <cctype>

#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr int kProgrammingMv = 7000;
constexpr int kVppIndex = 0;
constexpr std::uint64_t kMs = 1'000'000, kUs = 1'000;
constexpr std::uint32_t kSecurityBlock = 64;

// The scatter socket: A0-A7 on pins 16 down to 9, A8 pin 31, A9 30, A10 27, A11 29, A12
// pin 8, A13 32, A14 33; D0-D2 on pins 17-19, D3-D6 on 21-24, D7 on 25; CE pin 26, OE
// pin 28.
const std::vector<int> kAddress13{16, 15, 14, 13, 12, 11, 10, 9, 31, 30, 27, 29, 8};
const std::vector<int> kData{17, 18, 19, 21, 22, 23, 24, 25};
constexpr int kCe = 26, kOe = 28;

// The position in the list is the address bit, so the order of the inserts matters. Groups 1 and 3
// stop at 15 lines, group 2 has 16, group 4 has 17 and group 5 has 19. Groups 4 and 5 use pin 7
// for A15, so their rows need Vpp on pin 5.
std::vector<int> scatter_address(int group) {
  std::vector<int> a = kAddress13;
  a.insert(a.end(), {32, 33});
  if (group == 2) a.push_back(35);
  if (group == 4 || group == 5) a.insert(a.end(), {7, 6});
  if (group == 5) a.insert(a.end(), {34, 35});
  return a;
}

// The TMS320E adaptors: the low 13 address lines, PGM pin 33, Vpp pin 7, VCC pin 34, the
// protect bit's Vpp on pin 32; the PLCC adaptors take pins 1 and 2 as their mode pins and
// the type-4 adaptor its chip enable on pin 35.
ScatterPart tms320e(std::string name, std::vector<int> mode_low, std::vector<int> mode_high, int ce) {
  ScatterPart p;
  p.name = std::move(name);
  ScatterNetlist& n = p.netlist;
  n.address = kAddress13;
  n.data = kData;
  n.ce = ce;
  n.oe = kOe;
  n.pgm = 33;
  n.vpp = 7;
  n.vcc = {34};
  n.mode_low = std::move(mode_low);
  n.mode_high = std::move(mode_high);
  n.protect = 32;
  p.cells.cells = 0x2000;
  p.cells.pulse_ns = 1 * kMs;
  p.cells.vpp_min_mv = 12200;
  p.cells.vpp_max_mv = 12800;
  p.longest_pulse_ns = 80 * kMs;
  return p;
}

enum class Pulse : std::uint8_t { Ce, E0b5, E4b2 };
struct H8Row {
  // Must not be null, because h8 makes a std::string from it. If the array count of kH8 were
  // larger than the number of rows, the spare rows would be zeroed and break this.
  const char* name;
  std::uint32_t size;
  int group;
  Pulse pulse;
  bool flash, p1;
  bool short_pulse;  // 0.2 ms pulses
};

// The H8 types: the address group, the pulse pin, the power group (P1: Vpp on pin 5,
// VCC on pin 36; P2: Vpp on pin 7, VCC on pin 34).
constexpr std::array<H8Row, 32> kH8{{
    {"hd6473258c", 0x8000, 1, Pulse::Ce, false, false, false},
    {"hd6473308f", 0x4000, 1, Pulse::Ce, false, false, false},
    {"hd6475328cp", 0x8000, 1, Pulse::Ce, false, false, false},
    {"hd6475368cp", 0xF680, 2, Pulse::E0b5, false, false, true},
    {"hd6473228cp", 0x2000, 1, Pulse::Ce, false, false, false},
    {"hd6473238cp", 0x4000, 1, Pulse::Ce, false, false, false},
    {"hd6475348cp", 0x8000, 1, Pulse::Ce, false, false, false},
    {"hd6473378vf", 0x8000, 2, Pulse::E0b5, false, false, true},
    {"hd6473388vf", 0xC000, 2, Pulse::E0b5, false, false, true},
    {"hd6473332cp", 0x8000, 1, Pulse::Ce, false, false, true},
    {"hd6473834x", 0x8000, 1, Pulse::Ce, false, false, false},
    {"hd64f3434f", 0x8000, 3, Pulse::E4b2, true, true, false},
    {"hd64f3334f", 0x8000, 3, Pulse::E4b2, true, true, false},
    {"hd64f3334cp", 0x8000, 3, Pulse::E4b2, true, true, false},
    {"hd6477034f", 0x10000, 4, Pulse::E4b2, false, true, true},
    {"hd6473032f", 0x10000, 4, Pulse::E4b2, false, true, true},
    {"hd64f3337f", 0xF780, 4, Pulse::E4b2, true, true, false},
    {"hd64f3337cp", 0xF780, 4, Pulse::E4b2, true, true, false},
    {"hd64f3048f", 0x20000, 4, Pulse::E4b2, true, true, false},
    {"hd64f3048tf", 0x20000, 4, Pulse::E4b2, true, true, false},
    {"hd6473048f", 0x20000, 4, Pulse::E4b2, false, true, true},
    {"hd6473048tf", 0x20000, 4, Pulse::E4b2, false, true, true},
    {"hd6473214p", 0x8000, 4, Pulse::E4b2, false, true, true},
    {"hd6473214f", 0x8000, 4, Pulse::E4b2, false, true, true},
    {"hd6473217p", 0xF780, 4, Pulse::E4b2, false, true, true},
    {"hd6473217f", 0xF780, 4, Pulse::E4b2, false, true, true},
    {"hd6473644p", 0x8000, 1, Pulse::Ce, false, false, true},
    {"hd6473644h", 0x8000, 1, Pulse::Ce, false, false, true},
    {"hd6477042f", 0x20000, 4, Pulse::E4b2, false, true, true},
    {"hd6477043f", 0x20000, 4, Pulse::E4b2, false, true, true},
    {"hd6473297f", 0xFF80, 4, Pulse::E4b2, false, true, true},
    {"hd6473035f", 0x40000, 5, Pulse::Ce, false, true, true},
}};

// OTP parts: Vpp 12.5 V +- 0.3 V at VCC 6.0 V +- 0.25 V; pulses of 0.2 ms (over-program
// up to 25 x 0.2 ms) or 1 ms (up to 3 x 25 ms). Flash parts: Vpp 12.0 V +- 0.6 V at VCC
// 5.0 V +- 0.5 V, 40 us to program a byte, 10 ms erase pulses.
ScatterPart h8(const H8Row& r) {
  ScatterPart p;
  p.name = r.name;
  ScatterNetlist& n = p.netlist;
  n.address = scatter_address(r.group);
  n.data = kData;
  n.ce = kCe;
  n.oe = kOe;
  // 0 means there is no program pin: eprom_cycle then times pulses on CE. The group 5 row needs
  // this, as pin 35 is an address line there.
  n.pgm = r.pulse == Pulse::Ce ? 0 : r.pulse == Pulse::E0b5 ? 6 : 35;
  n.vpp = r.p1 ? 5 : 7;
  n.vcc = {r.p1 ? 36 : 34};
  n.mode_high = {38, 39};
  // Pin 39 is in mode_high as well; while it serves as the security pin, the mode test leaves it
  // out, since pulling it low selects the security blocks.
  n.security = 39;
  p.cells.cells = r.size;
  if (r.flash) {
    p.flash = true;
    n.guard = 34;
    n.security = 0;
    p.cells.pulse_ns = 40 * kUs;
    p.cells.vpp_min_mv = 11400;
    p.cells.vpp_max_mv = 12600;
    p.vcc_min_mv = 4500;
    p.vcc_max_mv = 5500;
    return p;
  }
  p.cells.pulse_ns = r.short_pulse ? 200 * kUs : 1 * kMs;
  p.cells.vpp_min_mv = 12200;
  p.cells.vpp_max_mv = 12800;
  // Leaves room above the longest over-program pulse: 25 x 0.2 ms is 5 ms, and 3 x 25 ms is 75 ms.
  p.longest_pulse_ns = r.short_pulse ? 6 * kMs : 80 * kMs;
  return p;
}

// The H8/520 adaptor: A0-A6 on pins 2-8, A7-A14 on 9-16, D0-D7 on 25-32; the program
// pulse pin 18 with pin 19 high, CE pin 23, OE pin 24; VCC pin 1, Vpp pin 36. 1 ms
// pulses, over-program up to 3 x 25 ms.
ScatterPart h8_520() {
  ScatterPart p;
  p.name = "hd6475208c";
  ScatterNetlist& n = p.netlist;
  for (int pin = 2; pin <= 16; ++pin) n.address.push_back(pin);
  for (int pin = 25; pin <= 32; ++pin) n.data.push_back(pin);
  n.ce = 23;
  n.oe = 24;
  n.pgm = 18;
  n.vpp = 36;
  n.vcc = {1};
  n.mode_high = {19};
  p.cells.cells = 0x4000;
  p.cells.pulse_ns = 1 * kMs;
  p.cells.vpp_min_mv = 12200;
  p.cells.vpp_max_mv = 12800;
  p.longest_pulse_ns = 80 * kMs;
  return p;
}

std::vector<ScatterPart> catalog() {
  std::vector<ScatterPart> parts{
      tms320e("tms320e25", {}, {}, kCe),           tms320e("tms320e15", {}, {}, kCe),
      tms320e("tms320e14", {}, {}, kCe),           tms320e("tms320e15plcc", {2}, {1}, kCe),
      tms320e("tms320e17plcc", {1}, {2}, 35),
  };
  for (const H8Row& r : kH8) parts.push_back(h8(r));
  parts.push_back(h8_520());
  return parts;
}

PartRules rules_of(const ScatterPart& p) {
  PartRules r;
  r.supply = {"VCC", 4500, 6750, 7000};
  r.pins = {{"VPP", 13500, kProgrammingMv}, {"protect", 13500, kProgrammingMv}, {"logic", 7000, 0}};
  r.order = {1 * kMs, 0};
  return r;
}

// Applies faults and flags to a copy of a catalogue part. One flag that is unknown, malformed or
// not meant for this kind of part rejects the whole description.
std::optional<ScatterPart> with_flags(ScatterPart p, const PartDescription& d) {
  if (d.kind != "blank") return std::nullopt;
  // secured: the protect cells of a part that has them programmed.
  FaultPlaces at = eprom_fault_places(p.cells);
  if (p.netlist.protect) at.secured = flag_in(p.protect_programmed);
  std::string error;
  if (!apply_faults(d.faults, at, error)) return std::nullopt;
  for (const auto& [key, value] : d.flags) {
    const auto number = [&value = value](int radix) { return parse_number(value, radix); };
    if (const std::optional<bool> taken = take_eprom_flag(key, value, p.cells)) {
      if (!*taken) return std::nullopt;
    } else if (key == "erases" && p.flash) {
      const auto k = number(10);
      if (!k || *k < 1 || *k > 5000) return std::nullopt;
      p.erase_pulses = int(*k);
    } else if (key == "noerase" && value.empty() && p.flash) {
      p.erase_pulses = 0;
    } else if (key == "nosecure" && p.netlist.security) {
      const auto b = number(10);
      // The block's first byte has to lie inside the part: with 0x8000 cells, 511 is accepted and
      // 512, at 32768, is refused.
      if (!b || *b < 0 || std::uint64_t(*b) * kSecurityBlock >= p.cells.cells) return std::nullopt;
      p.unsecurable.push_back(std::uint32_t(*b));
    } else {
      return std::nullopt;
    }
  }
  return p;
}

}  // namespace

// The other members are built from part_, not from the moved-from argument, so part_ has to be
// declared before them. One more security flag than cells / 64 is kept, which covers a size that
// isn't a multiple of 64.
ScatterMcu::ScatterMcu(ScatterPart part)
    : part_(std::move(part)), cells_(part_.cells), rules_(rules_of(part_)),
      secured_(part_.cells.cells / kSecurityBlock + 1, false) {
  const ScatterNetlist& n = part_.netlist;
  protect_ = part_.protect_programmed;
  vpp_mask_ = latch::pin_bit(n.vpp);
  if (n.protect) protect_mask_ = latch::pin_bit(n.protect);
  data_mask_ = pin_mask(n.data.data(), n.data.size());
  logic_mask_ = pin_mask(n.address.data(), n.address.size()) | data_mask_ |
                pin_mask(n.mode_low.data(), n.mode_low.size()) | pin_mask(n.mode_high.data(), n.mode_high.size());
  for (int pin : {n.oe, n.ce, n.pgm, n.guard})
    if (pin) logic_mask_ |= latch::pin_bit(pin);
  // Vpp pins go far above the 7000 mV allowed for logic, so they must not be judged with it.
  logic_mask_ &= ~vpp_mask_ & ~protect_mask_;
}

bool ScatterMcu::secured(std::uint32_t block) const { return block < secured_.size() && secured_[block]; }

std::vector<std::uint64_t> ScatterMcu::pulses_at(std::uint32_t a) const {
  std::vector<std::uint64_t> widths;
  for (const SeenPulse& p : pulses_)
    if (p.address == a) widths.push_back(p.width_ns);
  return widths;
}

// A program pulse lasts as long as all its conditions hold, and it ends at the first change that
// breaks one: the pulse pin, OE, Vpp or the mode. Address and data come from its start. The
// security pin is read at its end and decides whether the pulse goes to a block flag or to the
// cells.
void ScatterMcu::eprom_cycle(const SocketLevels& l, std::uint64_t now, bool in_mode, bool at_vpp, int vpp_mv,
                             int vcc_mv) {
  const ScatterNetlist& n = part_.netlist;
  const bool protect_vpp = protect_mask_ && l.max_mv(protect_mask_) >= kProgrammingMv;
  const bool security = n.security && !l.high(n.security);
  const int pulse_pin = n.pgm ? n.pgm : n.ce;
  const bool programming = in_mode && !protect_vpp && !protect_ && active(l, pulse_pin) && !active(l, n.oe) && at_vpp;

  if (programming && !pulse_.on()) {
    pulse_.start(now, address(l), data(l), vpp_mv, vcc_mv);
  } else if (programming) {
    pulse_.level(vpp_mv, vcc_mv);
  } else if (pulse_.on()) {
    const PromPulse::Ended p =
        pulse_.end(now, rules_, kVppIndex, {part_.cells, part_.longest_pulse_ns, part_.vcc_min_mv, part_.vcc_max_mv});
    pulses_.push_back({p.address, p.width_ns});
    pulse_addresses_.push_back(p.address);
    if (p.counted && security) {
      const std::uint32_t block = p.address / kSecurityBlock;
      const bool refuses = std::find(part_.unsecurable.begin(), part_.unsecurable.end(), block) != part_.unsecurable.end();
      // Securing takes a data byte of 0. Address 0x1234 is in block 72, as 4660 / 64 is 72.8.
      if (p.data == 0 && !refuses && block < secured_.size()) secured_[block] = true;
    } else if (p.counted) {
      cells_.pulse(p.address, p.data, p.width_ns);
    }
  }

  // The protect bit: D7 low under both Vpps for the part's pulse width.
  const bool d7_low = !l.high(n.data.back());
  const bool protect_programming = in_mode && protect_vpp && at_vpp && d7_low && !active(l, n.oe);
  if (protect_programming && !protect_pulse_) {
    protect_pulse_ = now;
  } else if (!protect_programming && protect_pulse_) {
    // There is a lower bound only: with a 1 ms pulse_ns, 0.9 ms leaves the bit alone and 1.2 ms
    // sets it.
    if (now - *protect_pulse_ >= part_.cells.pulse_ns) protect_ = true;
    protect_pulse_.reset();
  }
}

// Both special reads come before the protect_ test, so the protect bit can still be seen, on D7,
// when the protected cells no longer give an output. At Vpp the outputs work without CE.
std::optional<std::uint8_t> ScatterMcu::eprom_outputs(const SocketLevels& l, bool in_mode, bool at_vpp,
                                                       bool protect_vpp) const {
  const ScatterNetlist& n = part_.netlist;
  if (!in_mode || !active(l, n.oe) || (n.pgm && active(l, n.pgm))) return std::nullopt;
  if (!active(l, n.ce) && !at_vpp) return std::nullopt;
  if (protect_vpp) return std::uint8_t(protect_ ? 0x7F : 0xFF);
  if (n.security && !l.high(n.security)) return std::uint8_t(secured(address(l) / kSecurityBlock) ? 0x00 : 0xFF);
  if (protect_) return std::nullopt;
  return std::uint8_t(cells_.read(address(l)));
}

// Runs the command state machine. A write that arrives in a busy state ends the operation and is
// then decoded as a command itself, so 0xC0 after a program both stops it and selects Verify. If
// 0xC0 comes 50 us after the data byte, the cell gets a 50 us pulse; at 30 us it is short of the
// 40 us needed and nothing changes.
void ScatterMcu::flash_write(std::uint64_t now, std::uint32_t a, std::uint8_t byte) {
  writes_.push_back(byte);
  if (flash_ == Flash::Programming) {
    if (busy_vpp_ok_ && now - busy_since_ >= part_.cells.pulse_ns) cells_.pulse(busy_address_, busy_data_, now - busy_since_);
    flash_ = Flash::Read;
  } else if (flash_ == Flash::Erasing) {
    if (busy_vpp_ok_ && now - busy_since_ >= part_.erase_ns) {
      ++erases_;
      erase_ns_ += now - busy_since_;
      // The cells clear in one step after erase_pulses long enough pulses. The test against 0
      // comes first, so the counter stands still on a part that doesn't erase.
      if (part_.erase_pulses > 0 && ++erase_count_ >= part_.erase_pulses) {
        cells_.erase();
        erase_count_ = 0;
      }
    }
    flash_ = Flash::Read;
  } else if (flash_ == Flash::ProgramSetup) {
    flash_ = Flash::Programming;
    busy_since_ = now;
    busy_address_ = a;
    busy_data_ = byte;
    busy_vpp_ok_ = true;
    // Returns at once because this byte is data: 0x20 here must not set up an erase.
    return;
  } else if (flash_ == Flash::EraseSetup) {
    // Erasing needs 0x20 twice; another second byte cancels and isn't decoded as a command.
    flash_ = byte == 0x20 ? Flash::Erasing : Flash::Read;
    busy_since_ = now;
    busy_vpp_ok_ = true;
    return;
  }
  switch (byte) {
    case 0x40: flash_ = Flash::ProgramSetup; break;
    case 0x20: flash_ = Flash::EraseSetup; break;
    case 0xC0:
    case 0xA0: flash_ = Flash::Verify; break;
    default: flash_ = Flash::Read; break;
  }
}

void ScatterMcu::flash_cycle(const SocketLevels& l, std::uint64_t now, bool commands) {
  const ScatterNetlist& n = part_.netlist;
  const bool strobe = active(l, n.pgm) && active(l, n.ce);
  if (!commands) {
    // One lapse of Vpp, supply or mode spoils the whole operation, although the state stays busy
    // until the next write or a loss of power.
    if (flash_ == Flash::Programming || flash_ == Flash::Erasing) busy_vpp_ok_ = false;
    write_strobe_ = false;
    return;
  }
  // A write is taken when PGM rises with CE still active, using the address and data of that
  // moment. If CE goes first, the strobe is forgotten.
  if (write_strobe_ && !active(l, n.pgm) && active(l, n.ce)) flash_write(now, address(l), data(l));
  write_strobe_ = strobe;
}

std::optional<std::uint8_t> ScatterMcu::flash_outputs(const SocketLevels& l) const {
  const ScatterNetlist& n = part_.netlist;
  if (!active(l, n.ce) || !active(l, n.oe) || active(l, n.pgm)) return std::nullopt;
  if (flash_ == Flash::Programming || flash_ == Flash::Erasing) return std::nullopt;
  return std::uint8_t(cells_.read(address(l)));
}

void ScatterMcu::latch_changed(Socket& socket, std::uint8_t code) {
  if (!levels_moved(levels_, socket, code)) return;
  const SocketLevels& l = *levels_;
  const ScatterNetlist& n = part_.netlist;
  const std::uint64_t now = socket.now_ns();

  int vcc_mv = 0;
  for (int pin : n.vcc) vcc_mv = std::max(vcc_mv, l.vcc_on(pin));
  const int vpp_mv = l.max_mv(vpp_mask_);
  const int protect_mv = protect_mask_ ? l.max_mv(protect_mask_) : 0;
  const std::array<int, 3> pins{vpp_mv, protect_mv, l.max_mv(logic_mask_)};
  rules_.check(now, vcc_mv, pins);

  const bool powered = vcc_mv >= 4500 && vcc_mv <= 6750;
  // The guard pin counts only at the moment power arrives, so raising or lowering it later changes
  // nothing until the next power-up. powered_ must therefore still hold the old state here.
  if (powered && !powered_) writable_ = !n.guard || !l.high(n.guard);
  if (!powered) {
    writable_ = false;
    flash_ = Flash::Read;
  }
  powered_ = powered;
  bool in_mode = powered;
  for (int pin : n.mode_low) in_mode = in_mode && !l.high(pin);
  for (int pin : n.mode_high) in_mode = in_mode && (pin == n.security || l.high(pin));
  const bool at_vpp = vpp_mv >= kProgrammingMv;

  std::optional<std::uint8_t> out;
  if (part_.flash) {
    const bool vpp_ok = vpp_mv >= part_.cells.vpp_min_mv && vpp_mv <= part_.cells.vpp_max_mv &&
                        vcc_mv >= part_.vcc_min_mv && vcc_mv <= part_.vcc_max_mv;
    flash_cycle(l, now, in_mode && writable_ && vpp_ok);
    if (in_mode) out = flash_outputs(l);
  } else {
    eprom_cycle(l, now, in_mode, at_vpp, vpp_mv, vcc_mv);
    out = eprom_outputs(l, in_mode, at_vpp, protect_mv >= kProgrammingMv);
  }
  record_breaches_as(socket, rules_, forwarded_, part_.name);

  // The data pins are driven even with no output, all high, so an idle part reads as 0xFF.
  std::uint64_t levels = data_mask_;
  if (out) {
    levels = 0;
    for (std::size_t b = 0; b < n.data.size(); ++b)
      if (*out >> b & 1) levels |= latch::pin_bit(n.data[b]);
  }
  socket.drive(data_mask_, levels);
}

std::unique_ptr<ChipModel> make_scatter_mcu(std::string_view description) {
  return catalog_model<ScatterMcu>(description, catalog(), with_flags);
}

std::unique_ptr<ScatterMcu> make_scatter_mcu_part(std::string_view description) {
  return catalog_part<ScatterMcu>(description, catalog(), with_flags);
}

std::vector<std::string> scatter_mcu_names() { return catalog_names(catalog()); }

}  // namespace sim::chips
