#include "gal22v10/gal_driver.hpp"

#include <algorithm>
#include <cstdio>

namespace gal22v10 {

namespace {

using port::LatchLine;
using port::ttl_line;

constexpr LatchLine kSdin = ttl_line(2, 0x04), kStb = ttl_line(2, 0x10), kArch = ttl_line(1, 0x80);
constexpr LatchLine kPv = ttl_line(1, 0x04), kPv2 = ttl_line(0, 0x40);
constexpr LatchLine kVpp = ttl_line(1, 0x02);
constexpr std::array<LatchLine, kSockets> kSclk{ttl_line(2, 0x02), ttl_line(0, 0x08), ttl_line(0, 0x10),
                                                ttl_line(0, 0x20)};
constexpr std::array<LatchLine, kSockets> kSdout{ttl_line(2, 0x20), ttl_line(0, 0x01), ttl_line(0, 0x02),
                                                 ttl_line(0, 0x04)};

port::LineSet masks(std::array<std::uint8_t, 4> keep, std::array<std::uint8_t, 4> set) {
  return port::LineSet{{keep[0], keep[1], keep[2], keep[3], 0xFF}, {set[0], set[1], set[2], set[3], 0x00}, 0x0F};
}
const port::LineSet kClocksLow = masks({0xC7, 0x13, 0xFC, 0xFF}, {0, 0, 0, 0});
const port::LineSet kOutsHigh = masks({0xFF, 0xFF, 0xFF, 0xFF}, {0x07, 0x00, 0xE0, 0x7F});
const port::LineSet kOutsHighLattice = masks({0xFF, 0xFF, 0xFF, 0xFF}, {0x07, 0x11, 0xE0, 0x7F});
const port::LineSet kProgLevels = masks({0xFF, 0xEE, 0x3F, 0x80}, {0x07, 0x00, 0x04, 0x00});
// The erase pulse's lines: E1 all but the edit pin's bit, E2 bit 0.
const port::LineSet kEraseLevels = masks({0xFF, 0xFF, 0xFF, 0xFF}, {0x00, 0xFD, 0x01, 0x00});

bool holds_part(const Signature& sig) {
  return std::any_of(sig.begin(), sig.end(), [](std::uint8_t b) { return b != 0xFF; });
}

}  // namespace

std::optional<VoltageClass> voltage_class(int algorithm) {
  switch (algorithm) {
    case 0: return VoltageClass{3, 164, 10};
    case 1: return VoltageClass{4, 157, 80};
    case 2:
    case 5: return VoltageClass{5, 145, 40};
    case 3: return VoltageClass{6, 140, 80};
    default: return std::nullopt;
  }
}

GalDriver::GalDriver(port::Port& port, int maker, console::Buffer& work) : port_(port), maker_(maker), work_(work) {}

void GalDriver::clock(int s) { lines().pulse(kSclk[std::size_t(s)], true); }

void GalDriver::shift_bit(int s, std::uint8_t c) {
  lines().drive(kSdin, c != '0');
  clock(s);
}

void GalDriver::arch_select(bool high) { lines().drive(kArch, high); }

void GalDriver::strobe_pulse() {
  lines().lower(kStb);
  port_.delays.dly01m();
  lines().raise(kStb);
}

void GalDriver::load_pulse() {
  lines().stage(kSdout[0], true);
  lines().lower(kStb);
  lines().raise(kStb);
}

void GalDriver::prog_pulse(int ms) {
  lines().raise(kPv2);
  lines().raise(kPv);
  port_.delays.dly01m();
  lines().lower(kStb);
  port_.delays.waitms(std::uint16_t(ms));
  lines().raise(kStb);
  port_.delays.dly01m();
  lines().lower(kPv2);
  lines().lower(kPv);
}

void GalDriver::erase_pulse() {
  lines().raise(kPv2);
  lines().apply(kEraseLevels);
  port_.delays.dly1m();
  port_.delays.dly5m();
  lines().lower(kStb);
  port_.delays.waitms(lattice() ? 100 : 50);
  lines().raise(kStb);
  port_.delays.dly5m();
  lines().lower(kPv2);
  lines().apply(kEraseLevels.lowered());
  port_.delays.dly5m();
}

void GalDriver::vpp_on() {
  lines().raise(kVpp);
  port_.delays.dly01m();
  lines().raise(port::vop_switch(kVpp));
}

void GalDriver::vpp_off() {
  lines().lower(port::vop_switch(kVpp));
  port_.delays.dly01m();
  lines().lower(kVpp);
  port_.delays.dly5m();
}

void GalDriver::pins_low() {
  for (int g = 0; g < 5; ++g) lines().load(std::uint8_t(port::latch::kTtl + g), 0);
}

void GalDriver::clocks_low() { lines().apply(kClocksLow); }

void GalDriver::outs_high() { lines().apply(lattice() ? kOutsHighLattice : kOutsHigh); }

void GalDriver::prog_levels() { lines().apply(kProgLevels); }

char GalDriver::read_bit(int s) {
  const bool high = lines().read(kSdout[std::size_t(s)]);
  clock(s);
  return high ? '1' : '0';
}

void GalDriver::vop_ramp(int target) {
  for (int v = 121; v <= target + 1; ++v) {
    port_.pins.setvop(std::uint16_t(v));
    port_.delays.dly1m();
  }
  port_.pins.setvop(std::uint16_t(target + 1));
  port_.delays.dly1m();
  port_.pins.setvop(std::uint16_t(target));
  port_.delays.dly1m();
  port_.delays.dly10m();
}

void GalDriver::power_off() {
  clocks_low();
  outs_high();
  port_.delays.dly01m();
  vpp_off();
  port_.delays.waitms(20);
  lines().lower(kStb);
  port_.delays.dly01m();
  port_.pins.disvcc_dac();
  port_.pins.levels_off_to_idle();
}

void GalDriver::shift_addr(int s, int row) {
  for (int i = 0; i < 6; ++i) shift_bit(s, row >> i & 1 ? '1' : '0');
  lines().lower(kSdin);
  port_.delays.dly01m();
}

void GalDriver::shift_row(int s, int row) {
  for (int t = 0; t < g_.term_count; ++t) shift_bit(s, fuse(t * g_.term_len + row));
  shift_addr(s, row);
}

void GalDriver::shift_ues(int s) {
  for (int b = 0; b < g_.ues_count; ++b) shift_bit(s, fuse(g_.ues_base() + b));
  for (int b = g_.ues_count; b < g_.term_count; ++b) shift_bit(s, '0');
  shift_addr(s, kUesRow);
}

void GalDriver::shift_arch(int s) {
  for (int c = 0; c < g_.arch_count / 2; ++c) {
    shift_bit(s, fuse(g_.arch_base() + 2 * c + 1));
    shift_bit(s, fuse(g_.arch_base() + 2 * c));
  }
}

void GalDriver::shift_ptsum(int s, int row) {
  for (int t = 0; t < g_.term_count; ++t) {
    bool any = false;
    for (int l = 0; l < g_.term_len; ++l) any = any || fuse(t * g_.term_len + l) == '1';
    shift_bit(s, any ? '1' : '0');
  }
  shift_addr(s, row);
}

void GalDriver::read_sig(int s) {
  strobe_pulse();
  for (std::uint8_t& byte : sigbytes[std::size_t(s)]) {
    byte = 0;
    for (int j = 0; j < 8; ++j)
      if (read_bit(s) == '1') byte |= std::uint8_t(1 << j);
  }
}

void GalDriver::store(int s, int n, char c) {
  work_.WriteToBuffer(std::uint8_t(c), std::uint32_t(s * g_.fuse_count() + n));
}

int GalDriver::stop(device::SocketResults& results, const char* reason) {
  if (reason) results.stopped(reason);
  power_off();
  return 2;
}

int GalDriver::sigcheck(int last, device::SocketResults& results) {
  sockstat.fill(kRefused);
  std::array<int, kSockets> algorithm{-1, -1, -1, -1};
  pins_low();
  if (!lattice()) outs_high();
  port_.pins.envcc_ramp();
  port_.delays.waitms(200);
  port_.pins.setvop(120);
  port_.delays.dly10m();
  if (lattice()) outs_high();
  lines().raise(kStb);
  port_.delays.dly01m();
  vpp_on();
  prog_levels();
  port_.delays.dly10m();

  const std::uint8_t maker_code = lattice() ? kLatticeCode : kNsCode;
  auto maker_right = [&](const Signature& sig) { return sig[3] == maker_code; };
  auto acceptable = [&](const Signature& sig) { return maker_right(sig) && (sig[2] == 0x48 || sig[2] == 0x49); };
  // Every socket's signature is read: the edit pin is shared, so every part in the gang
  // takes the level of the operation, whichever sockets it checks.
  for (int s = 0; s < kSockets; ++s) {
    arch_select(false);
    shift_addr(s, kSignatureRow);
    read_sig(s);
  }
  for (int s = 0; s <= last; ++s) {
    const Signature& sig = sigbytes[std::size_t(s)];
    if (acceptable(sig)) {
      sockstat[std::size_t(s)] = kUsable;
      char text[16];
      std::snprintf(text, sizeof text, "Algo=%x", sig[1] & 0x7F);
      results.accepted(s, text);
    } else {
      results.refused(s, maker_right(sig) ? "Device error" : "  ID error ");
    }
  }
  for (int s = 0; s < kSockets; ++s) {
    const Signature& sig = sigbytes[std::size_t(s)];
    if (acceptable(sig) || !holds_part(sig) || (s == 0 && last == 0)) continue;
    char text[64];
    std::snprintf(text, sizeof text, "Device error in TEXTOOL %d ! Can't continue.", s + 1);
    return stop(results, text);
  }
  for (int s = 0; s < kSockets; ++s)
    if (acceptable(sigbytes[std::size_t(s)])) algorithm[std::size_t(s)] = sigbytes[std::size_t(s)][1] & 0x7F;
  // The first accepted socket's code is the reference; every other part in the gang
  // must program at its level.
  int reference = -1;
  for (int s = 0; s <= last; ++s)
    if (sockstat[std::size_t(s)] == kUsable && reference < 0) reference = s;
  if (reference < 0) return stop(results, nullptr);
  for (int s = 0; s < kSockets; ++s)
    if (algorithm[std::size_t(s)] >= 0 && algorithm[std::size_t(s)] != algorithm[std::size_t(reference)])
      return stop(results, "Algorithm different ! Can't continue.");
  const std::optional<VoltageClass> c = voltage_class(algorithm[std::size_t(reference)]);
  if (!c) return stop(results, "Algorithm error !");
  results.checked();
  voltage = *c;
  return c->number;
}

int GalDriver::program(device::SocketResults& results) {
  if (sigcheck(kSockets - 1, results) == 2) return 2;
  const VoltageClass c = voltage;
  vop_ramp(c.vop);
  erase_pulse();
  port_.delays.dly01m();
  clocks_low();
  outs_high();
  port_.delays.dly01m();
  vpp_off();
  port_.delays.dly5m();
  port_.pins.setvop(121);
  port_.delays.dly10m();
  vpp_on();
  for (int v = 121; v <= c.vop + 1; ++v) {
    port_.pins.setvop(std::uint16_t(v));
    port_.delays.dly1m();
  }
  prog_levels();
  port_.delays.dly10m();

  for (int r = 0; r < g_.term_len; ++r) {
    arch_select(false);
    for (int s = 0; s < kSockets; ++s) shift_row(s, r);
    prog_pulse(c.pulse_ms);
  }
  arch_select(false);
  for (int s = 0; s < kSockets; ++s) shift_ues(s);
  prog_pulse(c.pulse_ms);
  arch_select(true);
  for (int s = 0; s < kSockets; ++s) shift_arch(s);
  prog_pulse(c.pulse_ms);
  bool pt_row = false;
  for (int s = 0; s < kSockets; ++s)
    pt_row = pt_row || (lattice() && sockstat[std::size_t(s)] == kUsable && sigbytes[std::size_t(s)][2] == 0x49);
  if (pt_row) {
    arch_select(false);
    for (int s = 0; s < kSockets; ++s) shift_ptsum(s, kPtRow);
    prog_pulse(c.pulse_ms);
  }
  power_off();
  return 0;
}

int GalDriver::read(int last, device::SocketResults& results) {
  if (sigcheck(last, results) == 2) return 2;
  vop_ramp(voltage.vop);
  for (int s = 0; s <= last; ++s) {
    for (int r = 0; r < g_.term_len; ++r) {
      arch_select(false);
      shift_addr(s, r);
      load_pulse();
      for (int t = 0; t < g_.term_count; ++t) store(s, t * g_.term_len + r, read_bit(s));
    }
    arch_select(false);
    shift_addr(s, kUesRow);
    load_pulse();
    for (int b = 0; b < g_.ues_count; ++b) store(s, g_.ues_base() + b, read_bit(s));
    arch_select(true);
    load_pulse();
    for (int c = 0; c < g_.arch_count / 2; ++c) {
      store(s, g_.arch_base() + 2 * c + 1, read_bit(s));
      store(s, g_.arch_base() + 2 * c, read_bit(s));
    }
  }
  power_off();
  return 0;
}

int GalDriver::secure(device::SocketResults& results, const SocketMask& spared) {
  if (sigcheck(kSockets - 1, results) == 2) return 2;
  vop_ramp(voltage.vop);
  arch_select(false);
  for (int s = 0; s < kSockets; ++s) {
    if (!spared[std::size_t(s)]) {
      shift_addr(s, kSecurityRow);
      continue;
    }
    for (int t = 0; t < g_.term_count; ++t) shift_bit(s, '1');
    shift_addr(s, 0);
  }
  prog_pulse(voltage.pulse_ms);
  power_off();
  return 0;
}

int GalDriver::erase(device::SocketResults& results) {
  if (sigcheck(kSockets - 1, results) == 2) return 2;
  vop_ramp(voltage.vop);
  erase_pulse();
  power_off();
  return 0;
}

}  // namespace gal22v10
