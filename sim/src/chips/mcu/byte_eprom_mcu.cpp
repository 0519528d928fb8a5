#include "sim/chips/mcu/byte_eprom_mcu.hpp"

#include <algorithm>
#include <array>

#include "sim/part_description.hpp"
#include "sim/socket.hpp"

namespace sim::chips {
namespace {

constexpr int kProgrammingMv = 7000;  // a level from here on is a programming level
constexpr int kVppIndex = 0;  // the pin rules list Vpp first, then the mode pin's Vpp, then the logic pins
constexpr std::uint64_t kMs = 1'000'000;

std::vector<int> pins_from(int first, int count) {
  std::vector<int> pins;
  for (int i = 0; i < count; ++i) pins.push_back(first + i);
  return pins;
}

// The uPD78P adaptors: D0-D7 on pins 1-8, A0-A7 on 9-16, A8-A15 on 33-40; OE pin 25,
// CE pin 26 (the program pulse of the first generation), PGM pin 27 (the second
// generation's), Vpp pin 30, the mode pin at a high level pin 31, VCC pin 32; PROM mode
// with pin 17 and the adaptor's power pins low.
ByteEpromNetlist upd78p_netlist(bool pgm_strobe, std::vector<int> power_low, int jumper) {
  ByteEpromNetlist n;
  n.data = pins_from(1, 8);
  n.address = pins_from(9, 8);
  for (int p : pins_from(33, 8)) n.address.push_back(p);
  n.oe = 25;
  n.ce = 26;
  n.pgm = pgm_strobe ? 27 : 0;
  n.strobes = pgm_strobe ? StrobeKind::PgmStrobe : StrobeKind::CePulse;
  n.vpp = 30;
  n.mode_vpp = 31;
  n.vcc = {32};
  n.mode_low = {17};
  for (int p : power_low) n.mode_low.push_back(p);
  n.jumper = jumper;
  return n;
}

// The uPD71P301 adaptor: D0-D7 on pins 9-16, A0-A7 on 25-32, A8-A13 on 33-38, pin 40
// high; CE (and program pulse) pin 24, OE pin 23, Vpp pin 7, VCC pin 5.
ByteEpromNetlist upd71p301_netlist() {
  ByteEpromNetlist n;
  n.data = pins_from(9, 8);
  n.address = pins_from(25, 14);
  n.ce = 24;
  n.oe = 23;
  n.vpp = 7;
  n.vcc = {5};
  n.mode_high = {40};
  return n;
}

// The HD4074408/18 adaptor: A0-A14 on pins 2-16, D0-D7 on 25-32; CE (and program
// pulse) pin 23, OE pin 24; Vpp pin 36, VCC pins 1 and 36.
ByteEpromNetlist hd4074418_netlist() {
  ByteEpromNetlist n;
  n.address = pins_from(2, 15);
  n.data = pins_from(25, 8);
  n.ce = 23;
  n.oe = 24;
  n.vpp = 36;
  n.vcc = {1, 36};
  return n;
}

// The 28-pin scatter socket's adaptors (HD4074xxx, HD647180X): A0-A7 on pins 16 down to 9, A8 pin 31, A9 30, A10 27, A11 29,
// A12 pin 8, and on the 16 KB and 32 KB parts A13 pin 32, A14 pin 33; D0-D2 on pins
// 17-19, D3-D6 on 21-24, D7 on 25; CE (and program pulse) pin 26, OE pin 28; Vpp pin 7,
// VCC pins 34 and 7.
ByteEpromNetlist scatter_netlist(int address_lines) {
  ByteEpromNetlist n;
  n.address = {16, 15, 14, 13, 12, 11, 10, 9, 31, 30, 27, 29, 8, 32, 33};
  n.address.resize(std::size_t(address_lines));
  n.data = {17, 18, 19, 21, 22, 23, 24, 25};
  n.ce = 26;
  n.oe = 28;
  n.vpp = 7;
  n.vcc = {34, 7};
  return n;
}

// The HD63705V0 and HD63701X0 adaptors: A0-A3 on pins 28 down to 25, A4-A7 on 24 down
// to 21, A8 pin 19, A9 pin 2, A10 pin 17, A11 pin 16; D0-D2 on pins 11 down to 9, D3-D7
// on 8 down to 4; OE pin 30, CE (and program strobe) pin 31; pins 15, 35 and 36 low in
// EPROM mode; VCC pin 40. Vpp: pin 32 on the HD63705 adaptor, pin 30 (with OE) on the
// HD63701X0 adaptor.
ByteEpromNetlist hd63701_netlist(bool x0) {
  ByteEpromNetlist n;
  n.address = {28, 27, 26, 25, 24, 23, 22, 21, 19, 2, 17, 16};
  n.data = {11, 10, 9, 8, 7, 6, 5, 4};
  n.oe = 30;
  n.ce = 31;
  n.vpp = x0 ? 30 : 32;
  n.vcc = {40};
  n.mode_low = {15, 35, 36};
  return n;
}

// The TMP47P adaptors: the scatter socket's data lines and address map (A0-A7 on pins
// 16 down to 9, A8 31, A9 30, A10 27, A11 29, A12 8, A13 32, A14 33, A15 35), CE pin 26.
// Pin groups 0 and 1: OE pin 28, Vpp pin 7, VCC pins 34 and 7; group 0's program strobe
// is pin 33 (PGM, with CE active and OE inactive). Group 2 (the TMP47P421ADF): no OE; its
// Vpp pin 28 sits at VCC (pins 32 and 28) to read.
ByteEpromNetlist tmp47p_netlist(int group, int address_lines) {
  ByteEpromNetlist n;
  n.address = {16, 15, 14, 13, 12, 11, 10, 9, 31, 30, 27, 29, 8, 32, 33, 35};
  n.address.resize(std::size_t(address_lines));
  n.data = {17, 18, 19, 21, 22, 23, 24, 25};
  n.ce = 26;
  if (group == 2) {
    n.vpp = 28;
    n.vcc = {32, 28};
    return n;
  }
  n.oe = 28;
  n.vpp = 7;
  n.vcc = {34, 7};
  if (group == 0) {
    n.pgm = 33;
    n.strobes = StrobeKind::PgmStrobe;
  }
  return n;
}

struct Generation {
  std::uint64_t pulse_ns, longest_ns;
  int vcc_min_mv, vcc_max_mv;
};
// First generation: 1 ms pulses at VCC 6.0 V +- 0.25 V, over-program pulses up to
// 3 x 25 ms; second: 0.1 ms at 6.5 V +- 0.25 V, no over-program pulse. Vpp 12.5 V +- 0.3 V.
constexpr Generation kFirst{1 * kMs, 80 * kMs, 5750, 6250};
constexpr Generation kSecond{100'000, 1 * kMs, 6250, 6750};
// The uPD71P301: 1 ms pulses at 6.0 V, over-program pulses up to 4 x 25 ms.
constexpr Generation kUpd71p301{1 * kMs, 105 * kMs, 5750, 6250};

// The HMCS400 EPROMs: 1 ms pulses at 6.0 V, over-program pulses up to 4 x 25 ms; cells of
// 5 bits (one half of a 10-bit instruction).
constexpr Generation kHmcs400{1 * kMs, 105 * kMs, 5750, 6250};
constexpr int kHmcs400CellBits = 5;
// The HD647180X: 1 ms pulses at 6.0 V, over-program pulses up to 4 x 50 ms; its security
// byte at 4000h and its expansion-prohibition byte at 5000h are cells of their own
// beyond the 16 KB array.
constexpr Generation kHd647180{1 * kMs, 205 * kMs, 5750, 6250};
constexpr std::uint32_t kHd647180Cells = 0x5001;
// The HD63705V0 and HD63701X0: 1 ms pulses at 6.0 V, over-program pulses up to 3 x 25
// ms; Vpp 12.5 V +- 0.3 V, 21 V +- 0.5 V on the HD63701X0 (at most 22 V).
constexpr Generation kHd637{1 * kMs, 80 * kMs, 5750, 6250};
// The TMP47P parts at 12.5-12.75 V Vpp and 6.0-6.25 V VCC: 1 ms pulses (the INTL parts)
// or 0.1 ms (the QUICK parts), over-program pulses up to 3 x 25 ms; the TMP47P421ADF at
// 21 V and 5 V: 50 ms pulses, over-program pulses up to 3 x 25 x 50 ms.
constexpr Generation kTmp47pIntl{1 * kMs, 80 * kMs, 5750, 6250};
constexpr Generation kTmp47pQuick{100'000, 80 * kMs, 5750, 6250};
constexpr Generation kTmp47p421{50 * kMs, 3800 * kMs, 4750, 5250};


ByteEpromMcuPart part_of(std::string name, std::uint32_t size, const Generation& g, ByteEpromNetlist netlist) {
  ByteEpromMcuPart p;
  p.name = std::move(name);
  p.netlist = std::move(netlist);
  p.cells.cells = size;
  p.cells.pulse_ns = g.pulse_ns;
  p.cells.vpp_min_mv = 12200;
  p.cells.vpp_max_mv = 12800;
  p.vcc_min_mv = g.vcc_min_mv;
  p.vcc_max_mv = g.vcc_max_mv;
  p.longest_pulse_ns = g.longest_ns;
  return p;
}

ByteEpromMcuPart hd63701(std::string name, bool x0) {
  ByteEpromMcuPart p = part_of(std::move(name), 0x1000, kHd637, hd63701_netlist(x0));
  if (x0) {
    p.cells.vpp_min_mv = 20500;
    p.cells.vpp_max_mv = 21500;
    p.vpp_abs_max_mv = 22000;
  }
  return p;
}

ByteEpromMcuPart hmcs400(std::string name, std::uint32_t size, ByteEpromNetlist netlist) {
  ByteEpromMcuPart p = part_of(std::move(name), size, kHmcs400, std::move(netlist));
  p.cell_bits = kHmcs400CellBits;
  return p;
}

struct Tmp47pType {
  const char* name;
  int group, address_lines;
  std::uint32_t cells;
  const Generation* generation;
  std::vector<int> mode_low, mode_high;
  std::optional<SecurityCell> security;  // none: a security address the lines decode, or none at all
};

// Security: the TMP90PM40 and TMP91P640 at 8000h, the TMP47P403 and TMP47P400 at 1000h,
// the TMP47P241 at 800h (00h written); the TMP87P844N at 1101h with pins 36 and 6 low;
// the TMP47P443 and TMP47P422 with their mode pin released, the TMP47P857 with it
// released at address 0.
std::vector<ByteEpromMcuPart> tmp47p_parts() {
  const Tmp47pType types[] = {
      {"tmp90pm40nf", 1, 16, 0x8001, &kTmp47pQuick, {}, {}, {}},
      {"tmp91p640enf10", 1, 16, 0x8001, &kTmp47pQuick, {}, {}, {}},
      {"tmp47p403vnvm", 1, 13, 0x1001, &kTmp47pIntl, {}, {}, {}},
      {"tmp47p241vnvm", 0, 12, 0x801, &kTmp47pIntl, {}, {}, {}},
      {"tmp47p400vnvf", 0, 13, 0x1001, &kTmp47pIntl, {}, {}, {}},
      {"tmp87p844n", 1, 15, 0x8001, &kTmp47pIntl, {}, {}, SecurityCell{0x8000, {36, 6}, false, 0x1101}},
      {"tmp47p862vn", 0, 13, 0x1FE0, &kTmp47pIntl, {}, {}, {}},
      {"tmp87ph46n", 1, 15, 0x8000, &kTmp47pQuick, {}, {6}, {}},
      {"tmp47p443vn", 1, 12, 0x1001, &kTmp47pQuick, {8}, {}, SecurityCell{0x1000, {}, true, {}}},
      {"tmp47p422vnvf", 1, 12, 0x1001, &kTmp47pQuick, {33}, {}, SecurityCell{0x1000, {}, true, {}}},
      {"tmp47p421adf", 2, 12, 0x1000, &kTmp47p421, {7}, {}, {}},
      {"tmp47p857vf", 0, 13, 0x2001, &kTmp47pIntl, {1}, {}, SecurityCell{0x2000, {}, true, 0}},
  };
  std::vector<ByteEpromMcuPart> parts;
  for (const Tmp47pType& t : types) {
    ByteEpromNetlist n = tmp47p_netlist(t.group, t.address_lines);
    n.mode_low = t.mode_low;
    n.mode_high = t.mode_high;
    ByteEpromMcuPart p = part_of(t.name, t.cells, *t.generation, std::move(n));
    if (t.generation == &kTmp47p421) {
      p.cells.vpp_min_mv = 20500;
      p.cells.vpp_max_mv = 21500;
      p.vpp_abs_max_mv = 22000;
    }
    p.security = t.security;
    parts.push_back(std::move(p));
  }
  return parts;
}

std::vector<ByteEpromMcuPart> catalog() {
  const std::vector<int> e2_b4{21}, e2_b56{22, 23};
  std::vector<ByteEpromMcuPart> parts{
      part_of("upd78p312a", 0x2000, kFirst, upd78p_netlist(false, e2_b4, 0)),
      part_of("upd78p014", 0x8000, kFirst, upd78p_netlist(false, e2_b4, 0)),
      part_of("upd78p214", 0x4000, kFirst, upd78p_netlist(false, e2_b4, 0)),
      part_of("upd78p328", 0x4000, kFirst, upd78p_netlist(false, e2_b56, 0)),
      part_of("upd78cp14", 0x4000, kFirst, upd78p_netlist(false, e2_b56, 0)),
      part_of("upd78p064", 0x8000, kSecond, upd78p_netlist(true, e2_b4, 0)),
      part_of("upd78p054", 0x8000, kSecond, upd78p_netlist(true, e2_b4, 0)),
      part_of("upd78p218a", 0x8000, kFirst, upd78p_netlist(false, e2_b4, 0)),
      part_of("upd78p0308", 0xF000, kSecond, upd78p_netlist(true, e2_b4, 22)),
      part_of("upd78p083", 0x6000, kSecond, upd78p_netlist(true, e2_b4, 0)),
      part_of("upd78p018fy", 0xF000, kSecond, upd78p_netlist(true, e2_b4, 0)),
      part_of("upd71p301ka", 0x4000, kUpd71p301, upd71p301_netlist()),
      part_of("upd71p301l", 0x4000, kUpd71p301, upd71p301_netlist()),
  };
  for (const char* name : {"hd4074408fsc", "hd4074418fsc"}) parts.push_back(hmcs400(name, 0x4000, hd4074418_netlist()));
  struct Hd4074 {
    const char* name;
    std::uint32_t size;
  };
  for (const Hd4074& t : {Hd4074{"hd4074008fsc", 0x4000}, {"hd4074019fsc", 0x8000}, {"hd4074308psc", 0x4000},
                          {"hd4074329sfsc", 0x4000}, {"hd4074618hfs", 0x4000}, {"hd407l4818hfs", 0x4000},
                          {"hd4074608hfs", 0x4000}, {"hd407l4808hfs", 0x4000}, {"hd4074224s", 0x2000},
                          {"hd4074344sfp", 0x2000}, {"hd4074394sfp", 0x2000}, {"hd4074654sh", 0x2000},
                          {"hd4074054sh", 0x2000}, {"hd4074094sh", 0x2000}})
    parts.push_back(hmcs400(t.name, t.size, scatter_netlist(t.size > 0x2000 ? 15 : 13)));
  parts.push_back(part_of("hd647180x", kHd647180Cells, kHd647180, scatter_netlist(15)));
  for (const char* name : {"hd63705v0", "hd637a05v0", "hd637b05v0"}) parts.push_back(hd63701(name, false));
  for (const char* name : {"hd63701x0", "hd637a01x0", "hd637b01x0"}) parts.push_back(hd63701(name, true));
  for (ByteEpromMcuPart& p : tmp47p_parts()) parts.push_back(std::move(p));
  return parts;
}

PartRules rules_of(const ByteEpromMcuPart& p) {
  PartRules r;
  r.supply = {"VCC", 4500, 6750, 7000};
  r.pins = {{"VPP", p.vpp_abs_max_mv, kProgrammingMv}, {"mode", 13500, kProgrammingMv}, {"logic", 7000, 0}};
  // Vpp after the supply has settled, and off no later than the supply.
  r.order = {1 * kMs, 0};
  return r;
}

std::optional<ByteEpromMcuPart> with_flags(ByteEpromMcuPart p, const PartDescription& d) {
  std::string error;
  if (d.kind != "blank" || !apply_faults(d.faults, eprom_fault_places(p.cells), error)) return std::nullopt;
  for (const auto& [key, value] : d.flags) {
    if (const std::optional<bool> taken = take_eprom_flag(key, value, p.cells)) {
      if (!*taken) return std::nullopt;
    } else if (key == "nojumper" && value.empty() && p.netlist.jumper) {
      p.jumper_fitted = false;
    } else {
      return std::nullopt;
    }
  }
  return p;
}

}  // namespace

ByteEpromMcu::ByteEpromMcu(ByteEpromMcuPart part)
    : part_(std::move(part)), cells_(part_.cells), rules_(rules_of(part_)) {
  const ByteEpromNetlist& n = part_.netlist;
  vpp_mask_ = latch::pin_bit(n.vpp);
  if (n.mode_vpp) mode_vpp_mask_ = latch::pin_bit(n.mode_vpp);
  data_mask_ = pin_mask(n.data.data(), n.data.size());
  logic_mask_ = pin_mask(n.address.data(), n.address.size()) | data_mask_ |
                pin_mask(n.mode_low.data(), n.mode_low.size()) | pin_mask(n.mode_high.data(), n.mode_high.size());
  for (int pin : {n.oe, n.ce, n.pgm})
    if (pin) logic_mask_ |= latch::pin_bit(pin);
}

bool ByteEpromMcu::active(const SocketLevels& l, int pin) const {
  return pin != 0 && l.high(pin) != part_.netlist.active_low;
}

bool ByteEpromMcu::securing(const SocketLevels& l, bool in_mode, bool released) const {
  if (!part_.security) return false;
  const SecurityCell& c = *part_.security;
  if (!(c.mode_released ? released : in_mode)) return false;
  for (int pin : c.select_low)
    if (l.high(pin)) return false;
  return !c.address || address(l) == *c.address;
}

std::vector<SeenPulse> ByteEpromMcu::pulses_at(std::uint32_t address) const {
  std::vector<SeenPulse> at;
  for (const SeenPulse& p : pulses_)
    if (p.address == address) at.push_back(p);
  return at;
}

void ByteEpromMcu::end_pulse(std::uint64_t now) {
  const PromPulse::Ended p =
      pulse_.end(now, rules_, kVppIndex, {part_.cells, part_.longest_pulse_ns, part_.vcc_min_mv, part_.vcc_max_mv});
  if (p.counted) cells_.pulse(p.address, std::uint8_t(p.data | ~cell_mask()), p.width_ns);
  pulses_.push_back({p.address, p.width_ns, p.counted});
}

void ByteEpromMcu::latch_changed(Socket& socket, std::uint8_t code) {
  if (!levels_moved(levels_, socket, code)) return;
  const SocketLevels& l = *levels_;
  const ByteEpromNetlist& n = part_.netlist;
  const std::uint64_t now = socket.now_ns();

  int vcc_mv = 0;
  for (int pin : n.vcc) vcc_mv = std::max(vcc_mv, l.vcc_on(pin));
  const int vpp_mv = l.max_mv(vpp_mask_);
  const int mode_mv = mode_vpp_mask_ ? l.max_mv(mode_vpp_mask_) : 0;
  const std::array<int, 3> pins{vpp_mv, mode_mv, l.max_mv(logic_mask_ & ~vpp_mask_ & ~mode_vpp_mask_)};
  rules_.check(now, vcc_mv, pins);

  const bool powered = vcc_mv >= 4500 && vcc_mv <= 6750;
  bool in_mode = powered && (!n.mode_vpp || mode_mv >= kProgrammingMv);
  bool released = powered && !(n.mode_low.empty() && n.mode_high.empty());
  for (int pin : n.mode_low) in_mode = in_mode && !l.high(pin), released = released && l.high(pin);
  for (int pin : n.mode_high) in_mode = in_mode && l.high(pin), released = released && !l.high(pin);
  const bool at_vpp = vpp_mv >= kProgrammingMv;
  const bool ce = active(l, n.ce), oe = active(l, n.oe), pgm = active(l, n.pgm);
  const bool secure = securing(l, in_mode, released);
  const bool selected = in_mode || secure;
  bool programming = false, outputs = false;
  if (n.strobes == StrobeKind::CePulse) {
    programming = selected && ce && !oe && at_vpp;
    outputs = n.oe ? in_mode && oe && (ce || at_vpp) && !programming : in_mode && ce && !at_vpp;
  } else {
    programming = selected && ce && pgm && !oe && at_vpp;
    outputs = in_mode && ce && oe && !pgm;
  }

  if (programming && !pulse_.on()) {
    // A security pulse clears the security bit (bit 0) whatever D0 carries.
    if (secure) pulse_.start(now, part_.security->cell, std::uint8_t(data(l) & 0xFE), vpp_mv, vcc_mv);
    else pulse_.start(now, address(l), data(l), vpp_mv, vcc_mv);
  } else if (programming) {
    pulse_.level(vpp_mv, vcc_mv);
  } else if (pulse_.on()) {
    end_pulse(now);
  }
  record_breaches_as(socket, rules_, forwarded_, part_.name);

  std::uint64_t mask = data_mask_, levels = data_mask_;
  if (outputs) {
    const std::uint8_t byte = std::uint8_t(cells_.read(address(l)) | ~cell_mask());
    levels = 0;
    for (std::size_t b = 0; b < n.data.size(); ++b)
      if (byte >> b & 1) levels |= latch::pin_bit(n.data[b]);
  }
  if (n.jumper) {
    mask |= latch::pin_bit(n.jumper);
    if (part_.jumper_fitted) levels |= latch::pin_bit(n.jumper);
  }
  socket.drive(mask, levels);
}

std::unique_ptr<ChipModel> make_byte_eprom_mcu(std::string_view description) {
  return catalog_model<ByteEpromMcu>(description, catalog(), with_flags);
}

std::unique_ptr<ByteEpromMcu> make_byte_eprom_mcu_part(std::string_view description) {
  return catalog_part<ByteEpromMcu>(description, catalog(), with_flags);
}

std::vector<std::string> byte_eprom_mcu_names() { return catalog_names(catalog()); }

}  // namespace sim::chips
