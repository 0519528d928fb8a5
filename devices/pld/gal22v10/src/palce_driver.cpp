#include "gal22v10/palce_driver.hpp"

#include <cstdio>

namespace gal22v10 {

namespace {

using port::LatchLine;
using port::ttl_line;

constexpr palce_walk::SerialLines kSerial{ttl_line(1, 0x01), ttl_line(1, 0x02), ttl_line(1, 0x20),
                                          ttl_line(1, 0x10), ttl_line(2, 0x01), ttl_line(1, 0x08)};
constexpr std::array<LatchLine, kSockets> kSelect{ttl_line(2, 0x02), ttl_line(0, 0x08), ttl_line(0, 0x10),
                                                  ttl_line(0, 0x20)};
constexpr LatchLine kAuxA = ttl_line(2, 0x04), kAuxB = ttl_line(1, 0x40);
// The program-enable pins, both at Vop.
constexpr LatchLine kVop7 = ttl_line(0, 0x40), kVop11 = ttl_line(1, 0x04);
// Every output line: bit 0 of each socket and the nine lines they share.
const port::LineSet kOutsHigh{{0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, {0x07, 0x00, 0xE0, 0x7F, 0x00}, 0x0D};

constexpr int kVhhRest = 71, kVopRest = 45, kVopStart = 93, kVopFloor = 75;
constexpr int kProgramMs = 50;
// Each voltage class's levels stay inside the DAC codes (Vop code + 6, Vhh code + 10).
static_assert(225 + 10 <= 0xFF && 105 + 6 <= 0xFF);

// The ID code shows on outputs 3 to 0 (E3 bits 3 to 6).
int id_code_of(std::uint8_t e3) { return e3 >> 3 & 0x0F; }

}  // namespace

const palce_walk::Layout& palce22v10_layout() {
  static const palce_walk::Layout layout{
      44, 132, {kGroupStart.begin(), kGroupStart.end()}, {5, 21, 29, 45, 61, 77, 85, 109, 117, 125},
      {5, 23, 42, 62, 80, 96, 104, 130, 142, 156}, 17};
  return layout;
}

std::optional<int> palce_id(int code) {
  switch (code) {
    case 15: return 0;
    case 2:
    case 3:
    case 12: return 1;
    case 8: return 2;
    default: return std::nullopt;
  }
}

int palce_type_id(AmdType type) {
  switch (type) {
    case AmdType::HQ: return 0;
    case AmdType::Z: return 2;
    default: return 1;
  }
}

std::optional<PalceClass> palce_class(int id) {
  switch (id) {
    case 0: return PalceClass{3, 0, 93, 105, 105, 100, 103, 103, 225};
    case 1: return PalceClass{4, 1, 87, 87, 90, 90, 87, 88, 149};
    case 2: return PalceClass{5, 2, 93, 93, 93, 93, 90, 90, 154};
    default: return std::nullopt;
  }
}

PalceDriver::PalceDriver(port::Port& port, AmdType type, console::Buffer& work)
    : port_(port), type_(type), work_(work), serial_(port, kSerial, type != AmdType::Z),
      layout_(palce22v10_layout()) {}

void PalceDriver::sel_shift(int s) {
  for (int k = 0; k < kSockets; ++k) {
    const bool high = s == kSockets ? sockstat[std::size_t(k)] != kRefused : k == s;
    port_.lines.stage(kSelect[std::size_t(k)], high);
  }
  port_.lines.write(kSelect[0]);
  port_.lines.write(kSelect[1]);
  port_.delays.dly01m();
}

void PalceDriver::sel_read(int s) {
  for (int k = 0; k < kSockets; ++k) port_.lines.stage(kSelect[std::size_t(k)], s != kSockets && k != s);
  port_.lines.write(kSelect[0]);
  port_.lines.write(kSelect[1]);
  port_.delays.dly1m();
}

void PalceDriver::outs(bool high) { port_.lines.apply(high ? kOutsHigh : kOutsHigh.lowered()); }

void PalceDriver::pins_init() {
  const std::uint8_t levels[] = {0x07, 0x00, 0xE0, 0x7F, 0x00};
  for (int g = 0; g < 5; ++g) port_.lines.load(std::uint8_t(port::latch::kTtl + g), levels[g]);
}

void PalceDriver::vop_up(int level) {
  port_.lines.raise(kVop7);
  port_.lines.raise(kVop11);
  port_.delays.dly01m();
  port_.lines.raise(port::vop_switch(kVop7));
  port_.lines.raise(port::vop_switch(kVop11));
  for (int v = kVopRest; v <= 65; v += 2) serial_.set_vop(v);
  for (int v = 80; v <= level; ++v) serial_.set_vop(v);
  vop_ = level;
}

void PalceDriver::vop_down() {
  for (int v = vop_; v >= kVopFloor; --v) serial_.set_vop(v);
  serial_.set_vop(kVopRest);
  vop_ = kVopRest;
  port_.lines.lower(port::vop_switch(kVop7));
  port_.lines.lower(port::vop_switch(kVop11));
  port_.delays.dly01m();
  port_.lines.lower(kVop7);
  port_.lines.lower(kVop11);
  port_.delays.dly05m();
}

void PalceDriver::power_off() {
  vop_down();
  port_.delays.waitms(20);
  port_.pins.disvcc_dac();
  port_.pins.levels_off_to_idle();
}

int PalceDriver::stop(device::SocketResults& results, const char* reason) {
  if (reason) results.stopped(reason);
  power_off();
  return 2;
}

void PalceDriver::shift_addr(int s, int row) {
  sel_shift(s);
  serial_.shift_address(row);
}

void PalceDriver::prog_pulse(int s, int vhh_end) {
  serial_.vhh_on(kVhhRest, vhh_end);
  port_.delays.dly1m();
  serial_.strobe(kProgramMs);
  port_.delays.dly1m();
  serial_.set_vhh(kVhhRest);
  port_.delays.dly1m();
  port_.delays.dly2m();
  serial_.vhh_off();
  port_.delays.dly01m();
  serial_.idle_mode();
  sel_read(s);
}

// The series of the parts' ID read in this operation: the H/Q parts take four rounds of
// pulse A (250 ms) and pulse B (100 ms), the others one of 50 ms and 100 ms.
void PalceDriver::erase_pulses(int vhh_end, int id) {
  auto pulse = [this](LatchLine aux, int ms) {
    port_.lines.raise(aux);
    serial_.strobe(ms);
    port_.lines.lower(aux);
  };
  sel_shift(kSockets);
  serial_.vhh_on(kVhhRest, vhh_end, true);
  port_.delays.dly05m();
  if (id == 0) {
    for (int round = 0; round < 4; ++round) {
      pulse(kAuxA, 250);
      pulse(kAuxB, 100);
    }
  } else if (id == 1 || id == 2) {
    pulse(kAuxA, 50);
    pulse(kAuxB, 100);
  } else {
    pulse(kAuxB, 100);
  }
  serial_.set_vhh(kVhhRest);
  port_.delays.dly1m();
  port_.delays.dly2m();
  serial_.vhh_off();
  port_.delays.dly01m();
  sel_read(kSockets);
}

int PalceDriver::read_word(int s) {
  const std::uint8_t e0 = port_.lines.read_pins(port::latch::kTtl);
  const std::uint8_t e2 = port_.lines.read_pins(std::uint8_t(port::latch::kTtl + 2));
  const std::uint8_t e3 = port_.lines.read_pins(std::uint8_t(port::latch::kTtl + 3));
  int v = (e3 & 0x7F) << 3 | (e2 >> 6 & 0x03) << 1;
  v |= s == 0 ? (e2 >> 5 & 1) : (e0 >> (s - 1) & 1);
  return v;
}

void PalceDriver::read_column(int s, palce_walk::ReadMatrix& m, int column) {
  const int v = read_word(s);
  for (int c = 0; c < layout_.groups(); ++c) m.at(c, column) = v >> (9 - c) & 1 ? '1' : '0';
}

palce_walk::ReadMatrix PalceDriver::read_row(int s) {
  palce_walk::ReadMatrix m(layout_);
  serial_.data_mode();
  serial_.shift(palce_walk::walk_pattern(layout_, 0));
  sel_read(s);
  read_column(s, m, 0);
  for (int column = 1; column < layout_.columns; ++column) {
    sel_shift(s);
    if (palce_walk::new_pattern_at(layout_, column)) serial_.shift(palce_walk::walk_pattern(layout_, column));
    else serial_.clock();
    sel_read(s);
    read_column(s, m, column);
  }
  serial_.idle_mode();
  return m;
}

palce_walk::ReadMatrix PalceDriver::read_cols(int s) {
  palce_walk::ReadMatrix m(layout_);
  const bool hq5 = type_ == AmdType::HQ5;
  sel_read(s);
  for (int column = 0; column < layout_.columns; ++column) {
    if (z()) {
      read_column(s, m, column);
      serial_.clock();
      continue;
    }
    outs(hq5);
    if (column > 0) serial_.clock();
    if (!hq5) outs(true);
    read_column(s, m, column);
  }
  serial_.idle_mode();
  return m;
}

std::optional<int> PalceDriver::read_id(int s) {
  serial_.data_mode();
  serial_.shift(palce_walk::same_bits(layout_.term_count, true));
  sel_read(s);
  const int code = id_code_of(port_.lines.read_pins(std::uint8_t(port::latch::kTtl + 3)));
  serial_.idle_mode();
  return palce_id(code);
}

// With no product term selected a part drives all ten outputs low; an empty socket
// reads the latches' high levels, the ID code 15 of an H/Q part among them.
bool PalceDriver::holds_part(int s) {
  shift_addr(s, 0);
  serial_.data_mode();
  serial_.shift(palce_walk::same_bits(layout_.term_count, false));
  sel_read(s);
  const int v = read_word(s);
  serial_.idle_mode();
  return v != 0x3FF;
}

void PalceDriver::store(int s, int n, char c) {
  work_.WriteToBuffer(std::uint8_t(c), std::uint32_t(s * g_.fuse_count() + n));
}

int PalceDriver::idcheck(int last, device::SocketResults& results) {
  sockstat.fill(kRefused);
  sock_id.fill(std::nullopt);
  for (int s = 0; s <= last; ++s) sockstat[std::size_t(s)] = kUsable;
  std::array<bool, kSockets> present{};
  pins_init();
  port_.pins.envcc_ramp(126);
  port_.delays.waitms(200);
  vop_up(kVopStart);
  port_.delays.dly1m();

  const int want = palce_type_id(type_);
  // Every socket's ID is read: the program-enable pins are shared, so every part in the
  // gang takes the levels of the operation, whichever sockets it checks.
  for (int s = 0; s < kSockets; ++s) {
    shift_addr(s, kPalceIdRow);
    sock_id[std::size_t(s)] = read_id(s);
    present[std::size_t(s)] = holds_part(s);
  }
  for (int s = 0; s <= last; ++s) {
    const std::optional<int> id = sock_id[std::size_t(s)];
    if (!id || (last == 0 && *id != want)) {
      results.refused(s, "  ID error ");
      sockstat[std::size_t(s)] = kRefused;
      continue;
    }
    char text[16];
    std::snprintf(text, sizeof text, "ID=%x", *id);
    results.accepted(s, text);
  }
  if (last == 0) {
    if (sockstat[0] != kUsable || !present[0]) {
      if (sockstat[0] == kUsable) results.refused(0, "  ID error ");
      return stop(results, nullptr);
    }
    for (int s = 1; s < kSockets; ++s)
      if (present[std::size_t(s)] && sock_id[std::size_t(s)] != sock_id[0])
        return stop(results, "ID Code different ! Can't continue.");
  } else {
    // The gang: every socket the type's ID, or (not for H/Q) the last sockets showing
    // ID 0, which is what an empty socket shows; those are left out.
    int leading = 0;
    while (leading < kSockets && sock_id[std::size_t(leading)] == want) ++leading;
    bool rest_zero = true;
    for (int s = leading; s < kSockets; ++s) rest_zero = rest_zero && sock_id[std::size_t(s)] == 0;
    const bool whole = leading == kSockets;
    if (!whole && !(want != 0 && leading > 0 && rest_zero)) {
      sockstat.fill(kRefused);
      return stop(results, "ID Code different ! Can't continue.");
    }
    for (int s = leading; s < kSockets; ++s) {
      results.refused(s, "ID different ");
      sockstat[std::size_t(s)] = kRefused;
    }
    for (int s = 0; s < kSockets; ++s) {
      if (sockstat[std::size_t(s)] != kUsable || present[std::size_t(s)]) continue;
      results.refused(s, "  ID error ");
      sockstat[std::size_t(s)] = kRefused;
    }
    bool any = false;
    for (int st : sockstat) any = any || st == kUsable;
    if (!any) return stop(results, nullptr);
  }
  const std::optional<PalceClass> c = palce_class(want);
  if (!c) return stop(results, "ID Code different ! Can't continue.");
  results.checked();
  voltage = *c;
  return c->number;
}

void PalceDriver::vop_before_program() {
  for (int v = voltage.vop_program_from; v <= voltage.vop_program; ++v) serial_.set_vop(v);
  vop_ = voltage.vop_program;
}

void PalceDriver::vop_cycle(int level) {
  vop_down();
  vop_up(level);
}

int PalceDriver::program(device::SocketResults& results) {
  if (idcheck(kSockets - 1, results) == 2) return 2;
  vop_before_program();
  const int h = voltage.vhh_end;
  port_.delays.dly10m();
  erase_pulses(h, voltage.id);
  port_.delays.dly5m();
  const palce_walk::FuseAt image0 = [this](int n) { return fuse(n); };
  for (int r = 0; r <= g_.term_len; ++r) {
    vop_cycle(voltage.vop_after_program);
    if (r == g_.term_len) break;
    shift_addr(kSockets, r);
    serial_.data_mode();
    serial_.shift(palce_walk::row_bits(layout_, r, image0));
    serial_.idle_mode();
    prog_pulse(kSockets, h);
  }
  if (z()) {
    shift_addr(kSockets, kPalcePtRow);
    serial_.data_mode();
    serial_.shift(palce_walk::ptsum_bits(layout_, image0));
    prog_pulse(kSockets, h);
    vop_cycle(voltage.vop_after_program);
  }
  for (int r : {kS0Row, kS1Row}) {
    shift_addr(kSockets, r);
    serial_.data_mode();
    const int odd = r == kS1Row;
    serial_.shift(palce_walk::arch_bits(layout_, [&](int c) { return fuse(g_.arch_base() + 2 * c + odd); }));
    prog_pulse(kSockets, h);
  }
  power_off();
  return 0;
}

int PalceDriver::read(int last, device::SocketResults& results) {
  if (idcheck(last, results) == 2) return 2;
  for (int v = voltage.vop_read_first; v <= voltage.vop_read; ++v) serial_.set_vop(v);
  vop_ = voltage.vop_read;
  port_.delays.dly10m();
  for (int s = 0; s <= last; ++s) {
    if (sockstat[std::size_t(s)] == kRefused) continue;
    for (int r = 0; r < g_.term_len; ++r) {
      shift_addr(s, r);
      palce_walk::store_row(layout_, read_row(s), r, [&](int n, char c) { store(s, n, c); });
      vop_down();
      port_.delays.dly05m();
      vop_up(voltage.vop_after_read);
    }
  }
  for (int s = 0; s <= last; ++s) {
    if (sockstat[std::size_t(s)] == kRefused) continue;
    for (int r : {kS0Row, kS1Row}) {
      shift_addr(s, r);
      serial_.data_mode();
      for (int i = 0; i < layout_.term_count; ++i) serial_.shift_bit(false);
      const palce_walk::ReadMatrix m = read_cols(s);
      for (int c = 0; c < layout_.groups(); ++c)
        store(s, g_.arch_base() + 2 * c + (r == kS1Row), palce_walk::arch_bit(layout_, m, c));
    }
    if (s != last) {
      vop_down();
      port_.delays.dly05m();
      vop_up(voltage.vop_after_read);
    }
  }
  power_off();
  return 0;
}

int PalceDriver::secure(device::SocketResults& results, const SocketMask& spared) {
  if (idcheck(kSockets - 1, results) == 2) return 2;
  vop_before_program();
  port_.delays.dly10m();
  for (int s = 0; s < kSockets; ++s) {
    if (sockstat[std::size_t(s)] == kRefused || spared[std::size_t(s)]) continue;
    shift_addr(s, kPalceSecurityRow);
    serial_.data_mode();
    palce_walk::Bits bits = palce_walk::same_bits(layout_.term_count, true);
    bits.back() = false;
    serial_.shift(bits);
    prog_pulse(s, voltage.vhh_end);
    if (s < kSockets - 1) vop_cycle(voltage.vop_after_program);
  }
  power_off();
  return 0;
}

int PalceDriver::erase(device::SocketResults& results) {
  if (idcheck(kSockets - 1, results) == 2) return 2;
  vop_before_program();
  port_.delays.dly10m();
  erase_pulses(voltage.vhh_end, voltage.id);
  power_off();
  return 0;
}

}  // namespace gal22v10
