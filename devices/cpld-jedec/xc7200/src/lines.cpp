// The pin routines of each group: which latch bits carry which signal.
#include "xc7200/driver.hpp"

namespace xc7200 {

using cpld_kit::byte_lines;
using port::ttl_line;

namespace {

constexpr std::uint8_t kE2 = 0xE2, kE3 = 0xE3, kEB = 0xEB, kED = 0xED, kEE = 0xEE;

// Maps the buses to latches: 16 address bits on E0h and E1h, data on E4h, mode on E2h. Mode bit 3
// has no line, so code 0x14 raises E2h bits 2 and 4, and 0x15 raises bit 0 as well.
cpld_kit::WordBusLines bus_lines(Group g) {
  cpld_kit::WordBusLines b;
  b.address.lines = byte_lines(0, 0, 8);
  const auto high = byte_lines(1, 8, 8);
  b.address.lines.insert(b.address.lines.end(), high.begin(), high.end());
  b.address.writes = {0xE0, 0xE1};
  b.data.lines = byte_lines(4, 0, 8);
  b.data.writes = {0xE4};
  b.data.reads = {0xE4};
  if (g == Group::Xc73108) {
    // Data bits 8-11 on E3h bits 0-3 (pins 25-28).
    const auto upper = byte_lines(3, 8, 4);
    b.data.lines.insert(b.data.lines.end(), upper.begin(), upper.end());
    b.data.writes.push_back(kE3);
    b.data.reads.push_back(kE3);
  }
  b.mode.lines = {{0, ttl_line(2, 0x01)}, {1, ttl_line(2, 0x02)}, {2, ttl_line(2, 0x04)}, {4, ttl_line(2, 0x10)}};
  b.mode.writes = {kE2};
  b.mode_strobe = {ttl_line(2, 0x20), true};
  return b;
}

// The supply pins' TTL bits and switches of a type.
struct Supply {
  // Bit masks for latches E3h (TTL level), EDh and EEh (supply switches); 0 means that the latch
  // is not used.
  std::uint8_t e3 = 0, ed = 0, ee = 0;
};

// Within the XC7300 group the supply pins depend on the type, so this needs the type as well as
// the group. Types 2 and 10 have their own sets and the others share one.
Supply supply_of(Group g, int type) {
  switch (g) {
    case Group::Xc7236:
    case Group::Xc7272: return {0x70, 0x70, 0};
    case Group::Xc7300:
      if (type == 2) return {0x78, 0xF0, 0};
      if (type == 10) return {0x7C, 0xF0, 0x01};
      return {0x60, 0x30, 0};
    case Group::Xc73108:
    case Group::Xc7372OnXc73108: return {0xC0, 0x18, 0};
  }
  return {};
}

// The Vop pin's TTL bit (its switch is the same bit of EBh).
std::uint8_t vop_bit(Group g) {
  if (g == Group::Xc7236) return 0x08;                 // pin 28
  if (on_xc73108_adaptor(g)) return 0x20;              // pin 30
  return 0x01;                                         // pin 25
}

}  // namespace

// The bus is built from row_->group, so row_ has to be declared before bus_ in the class: members
// are initialised in declaration order, not in the order written here.
Driver::Driver(port::Port& port, Program program, int type)
    : port_(port), program_(program), row_(&type_row(program, type)), bus_(port.lines, port.delays, bus_lines(row_->group)) {
  select(type);
}

// Must run whenever the type changes, since the bus wiring depends on the group. The variants set
// here are provisional until id_check finds a match: type 5 starts with x72_variant 5 and becomes
// 3, which selects other Vop levels.
void Driver::select(int type) {
  type_ = type;
  row_ = &type_row(program_, type);
  bus_.remap(bus_lines(row_->group));
  x72_variant = type;
  x73_variant = 0;
}

void Driver::latch_bits(std::uint8_t code, std::uint8_t mask, bool on) {
  // An empty mask writes nothing, which lets vcc_on and vcc_off pass unused Supply fields straight
  // through.
  if (mask) port_.lines.drive({code, mask}, on);
}

void Driver::e2(std::uint8_t mask, bool high) { latch_bits(kE2, mask, high); }
void Driver::e3(std::uint8_t mask, bool high) { latch_bits(kE3, mask, high); }

void Driver::setadr(std::uint32_t a) { bus_.address(a); }
void Driver::wrdata(std::uint16_t d) { bus_.write(d); }

std::uint16_t Driver::rddata() {
  const auto v = std::uint16_t(bus_.read());
  // The bus delivers 12 bits here; the upper four are set to ones so that the value lines up with
  // image_word, which sets them too.
  return word_part(group()) ? std::uint16_t(v | 0xF000) : v;
}

// The strobe is active low, hence the inverted level. The XC7272 group has no line of its own for
// it; read_at works E2h bit 5 instead.
void Driver::rd_strobe(bool active) {
  switch (group()) {
    case Group::Xc7236: e3(0x02, !active); return;
    case Group::Xc7272: return;
    default: e2(0x80, !active); return;
  }
}

// Active low like the read strobe. For the XC7272 group this does nothing, and programming pulses
// E2h bit 5 itself.
void Driver::pgm_strobe(bool active) {
  switch (group()) {
    case Group::Xc7236: e3(0x01, !active); return;
    case Group::Xc7272: return;
    default: e2(0x40, !active); return;
  }
}

// The address must be on the bus before the strobe falls, and the data is taken while the strobe
// is still low.
std::uint16_t Driver::read_at(std::uint32_t a) {
  setadr(a);
  // The XC7272 group reads on the E2h bit 5 strobe.
  if (group() == Group::Xc7272) e2(0x20, false);
  rd_strobe(true);
  const std::uint16_t v = rddata();
  rd_strobe(false);
  if (group() == Group::Xc7272) e2(0x20, true);
  return v;
}

void Driver::mode_code(std::uint8_t code) { bus_.mode(code); }

// Sets each level from one end to the other, both included, in either direction. The end level is
// reached only if step divides the distance: 49 to 139 by 2 takes 45 steps and ends on 139. A step
// of 0 would never finish.
void Driver::ramp(int from, int to, int step) {
  const int dir = to >= from ? step : -step;
  for (int c = from;; c += dir) {
    if ((dir > 0 && c > to) || (dir < 0 && c < to)) break;
    port_.pins.setvop(std::uint16_t(c));
  }
}

void Driver::pins_idle() {
  // keep masks of E0h-E4h; the other latches first, E2h and E3h last.
  std::array<std::uint8_t, 5> keep{0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  switch (group()) {
    case Group::Xc7236: keep = {0xFF, 0xFF, 0xC8, 0x04, 0xFF}; break;
    case Group::Xc7272: keep = {0xFF, 0xFF, 0xFF, 0x8E, 0xFF}; break;
    case Group::Xc7300:
      if (type_ == 2) keep = {0, 0, 0, 0x04, 0};
      else if (type_ == 10) keep = {0, 0, 0, 0, 0};
      else keep = {0, 0, 0, 0x1C, 0};
      break;
    case Group::Xc73108: keep = {0, 0, 0, 0, 0}; break;
    case Group::Xc7372OnXc73108: keep = {0, 0x80, 0, 0x0F, 0}; break;
  }
  port::LineSet set;
  set.keep = keep;
  if (on_xc73108_adaptor(group())) {
    // Bit n of writes stands for latch E0h+n, so 0x1F sends all five at once; below, 0x13 is E0h,
    // E1h and E4h, and 0x0C is E2h and E3h.
    set.writes = 0x1F;
    port_.lines.apply(set);
    return;
  }
  set.writes = 0x13;
  port_.lines.apply(set);
  set.writes = 0x0C;
  port_.lines.apply(set);
}

// Raises the TTL level of the supply pins before closing their switches; vcc_off undoes this in
// the opposite order.
void Driver::vcc_on() {
  const Supply s = supply_of(group(), type_);
  e3(s.e3, true);
  latch_bits(kED, s.ed, true);
  latch_bits(kEE, s.ee, true);
}

void Driver::vcc_off() {
  const Supply s = supply_of(group(), type_);
  latch_bits(kED, s.ed, false);
  latch_bits(kEE, s.ee, false);
  e3(s.e3, false);
}

// Codes are tenths of a volt, so the peak is 10.9 V for variant 0 and 9.9 V for the others.
int Driver::vop_peak() const { return x72_variant == 0 ? 109 : 99; }

// XC7300 group and the XC73108 adaptor: the Vop pin's TTL bit high, then its switch.
// XC7236 and XC7272 groups: the switch, then a ramp to `peak` and back to 4.9 V.
void Driver::vop_on(int peak) {
  const std::uint8_t bit = vop_bit(group());
  e3(bit, true);
  latch_bits(kEB, bit, true);
  // The groups that go on from here end at code 49, which is where the callers start their next
  // ramp. For the others peak is unused, and callers pass 0.
  if (group() != Group::Xc7236 && group() != Group::Xc7272) return;
  port::Delays& d = port_.delays;
  d.dly05m();
  // Both strobes are put at rest before Vop climbs.
  pgm_strobe(false);
  rd_strobe(false);
  ramp(49, peak);
  d.dly05m();
  d.dly02m();
  ramp(peak, 49);
  d.dly1m();
}

// The switch off, then the pin low (XC7236, XC7272) or high.
void Driver::vop_off() {
  const std::uint8_t bit = vop_bit(group());
  latch_bits(kEB, bit, false);
  e3(bit, group() != Group::Xc7236 && group() != Group::Xc7272);
}

// Enters a mode by holding both strobes low, putting the code on the mode lines and pulsing E2h
// bit 5. The XC7236 group lowers the program strobe first and waits longer; the others lower the
// read strobe first.
void Driver::mode_entry(std::uint8_t code) {
  port::Delays& d = port_.delays;
  if (group() == Group::Xc7236) {
    pgm_strobe(true);
    d.dly1m();
    rd_strobe(true);
    d.dly1m();
    mode_code(code);
    d.dly1m();
    e2(0x20, true);
    d.dly02m();
    d.dly02m();
    d.dly01m();
    e2(0x20, false);
    d.dly01m();
  } else {
    rd_strobe(true);
    d.dly02m();
    pgm_strobe(true);
    d.dly02m();
    mode_code(code);
    d.dly02m();
    e2(0x20, true);
    d.dly01m();
    e2(0x20, false);
    d.dly01m();
  }
  // The code is withdrawn while both strobes are still low; only then are they released, read
  // strobe first.
  mode_code(0);
  d.dly01m();
  rd_strobe(false);
  d.dly01m();
  pgm_strobe(false);
  d.dly01m();
}

}  // namespace xc7200
