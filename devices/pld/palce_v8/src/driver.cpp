#include "palce_v8/driver.hpp"

#include <algorithm>
#include <cstdio>

namespace palce_v8 {

namespace {

using port::LatchLine;
using port::ttl_line;

constexpr std::uint8_t kE1 = 0xE1, kE2 = 0xE2, kE3 = 0xE3;
constexpr std::array<std::uint8_t, kSockets> kSelect{0xFE, 0xFD, 0xFB, 0xF7};
constexpr std::array<LatchLine, kSockets> kEdit{ttl_line(1, 0x01), ttl_line(1, 0x02), ttl_line(1, 0x10),
                                                ttl_line(3, 0x40)};
constexpr LatchLine kSclk = ttl_line(1, 0x04), kSdin = ttl_line(1, 0x08), kPgm = ttl_line(2, 0x02);
constexpr LatchLine kVccSwitch{port::latch::kVccEnable, 0x28};

// Mode code on E1 bits 5-7 (bit 5 least significant) with E2 bit 0 low.
const port::LineBus& mode_bus() {
  static const port::LineBus bus{{ttl_line(1, 0x20), ttl_line(1, 0x40), ttl_line(1, 0x80), ttl_line(2, 0x01)},
                                 {kE1, kE2}};
  return bus;
}
constexpr int kErase = 0, kAddress = 1, kData = 2, kProgram = 3, kRead = 4;

port::LineSet masks(std::array<std::uint8_t, 4> keep, std::array<std::uint8_t, 4> set, std::uint8_t writes) {
  return port::LineSet{{keep[0], keep[1], keep[2], keep[3], 0xFF}, {set[0], set[1], set[2], set[3], 0x00}, writes};
}
constexpr std::uint8_t W1 = 0x02, W2 = 0x04, W3 = 0x08;
const port::LineSet kIdle16 = masks({0xFF, 0x00, 0x00, 0xFF}, {0x00, 0x00, 0xE0, 0x1F}, W1 | W2 | W3);
const port::LineSet kIdle20 = masks({0xFF, 0xFB, 0x01, 0x00}, {0x00, 0x00, 0xE0, 0xFF}, W1 | W2 | W3);
const port::LineSet kSignatureLevels = masks({0xFF, 0xE8, 0x01, 0xFF}, {0x00, 0x00, 0xE0, 0x1F}, W1 | W2 | W3);

bool listed(const std::vector<std::uint8_t>& bytes, std::uint8_t b) {
  return std::find(bytes.begin(), bytes.end(), b) != bytes.end();
}

}  // namespace

std::optional<PalceVariant> palce_variant(std::string_view deliverable) {
  PalceVariant v;
  if (deliverable == "palce16v8-pld") {
    v.vop_byte = 1;
    v.vhh_bytes = {2, 3, 7};
    v.accepted = {{{1, 2}, {3, 7}}};
    v.z_type1 = true;
    return v;
  }
  if (deliverable == "palce20v8-pld") {
    v.vop_byte = 0x80;
    v.vhh_bytes = {2};
    v.accepted = {{{0x80, 2}, {0x80, 2}}};
    v.signature = SignatureRead::SignaturePin;
    v.idle_after_select = true;
    return v;
  }
  return std::nullopt;
}

std::vector<std::uint8_t> row_bits(const FuseLayout& f, int row, const console::Buffer& work) {
  auto one = [&work](int fuse) { return work.ReadBuffer(std::uint32_t(fuse)) != '0'; };
  std::vector<std::uint8_t> bits(64, '1');
  auto put = [&bits](int i, bool v) { bits[std::size_t(i)] = v ? '1' : '0'; };
  for (int i = 0; i < 64; ++i) {
    const int n = 63 - i;  // product term, UES or PTD bit 63 first
    if (row < f.cols) put(i, one(n * f.cols + row));
    else if (row == f.cols) put(i, one(f.uesbase + n));
    else if (row == f.cols + 1) put(i, one(f.ptdbase + n));
    else if (row == kPtRow) {
      bool any = false;
      for (int l = 0; l < f.cols; ++l) any = any || work.ReadBuffer(std::uint32_t(n * f.cols + l)) == '1';
      put(i, any);
    }
  }
  // The architecture rows carry their fuses at bits 0, 8, ..., 56, cell 7 first.
  for (int k = 0; k < 8; ++k) {
    const int i = 8 * k, cell = 7 - k;
    if (row == kXorRow) put(i, one(f.xorbase + cell));
    if (row == kAc1Row) put(i, one(f.ac1base + cell));
    if (row == kSynRow) put(i, one(f.syn));
    if (row == kAc0Row) put(i, one(f.ac0));
  }
  if (row == kSecurityRow) put(56, false);
  return bits;
}

PalceDriver::PalceDriver(port::Port& port, PalceVariant variant, const device::Selection& selection,
                         console::Buffer& work)
    : port_(port), variant_(std::move(variant)), selection_(selection), work_(work) {}

void PalceDriver::envcc_ce() { lines().raise(kVccSwitch); }

void PalceDriver::sock_on_ce(int s) {
  const LatchLine edit = kEdit[std::size_t(s)];
  lines().stage(edit, true);
  lines().load(port::latch::kTtl, kSelect[std::size_t(s)]);
  lines().write(ttl_line(1, 0));
  lines().write(ttl_line(3, 0));
  port_.delays.dly01m();
  const bool vop = algorithm[std::size_t(s)] == variant_.vop_byte;
  const LatchLine supply = vop ? port::vop_switch(edit) : port::vhh_switch(edit);
  lines().stage(supply, true);
  const std::uint8_t first = vop ? port::latch::kVopEnable : port::latch::kVhhEnable;
  lines().write({std::uint8_t(first + 1), 0});
  lines().write({std::uint8_t(first + 3), 0});
}

void PalceDriver::sock_off_ce(int s) {
  const LatchLine edit = kEdit[std::size_t(s)];
  lines().stage(edit, false);
  lines().stage(port::vop_switch(edit), false);
  lines().stage(port::vhh_switch(edit), false);
  using port::latch::kVhhEnable, port::latch::kVopEnable;
  for (std::uint8_t code : {port::latch::kTtl, std::uint8_t(kVopEnable + 1), std::uint8_t(kVopEnable + 3),
                            std::uint8_t(kVhhEnable + 1), std::uint8_t(kVhhEnable + 3), kE1, kE3})
    lines().write({code, 0});
}

void PalceDriver::clk_pulse_ce() { lines().pulse(kSclk, true); }

void PalceDriver::shift_bit_ce(std::uint8_t c) {
  lines().drive(kSdin, c != '0');
  clk_pulse_ce();
}

void PalceDriver::shift_addr_ce(int row) {
  for (int b = 5; b >= 0; --b) shift_bit_ce(row >> b & 1 ? '1' : '0');
}

void PalceDriver::shift_pattern_ce() {
  for (int clock = 1; clock <= 64; ++clock) shift_bit_ce(clock % 8 == 0 ? '1' : '0');
  lines().lower(kSdin);
}

void PalceDriver::mode_ce(int code) { lines().put(mode_bus(), unsigned(code)); }

std::uint8_t PalceDriver::read_outputs() {
  const std::uint8_t e2 = lines().read_pins(kE2), e3 = lines().read_pins(kE3);
  // Bit 7 to bit 0: E2 bits 5, 6, 7, then E3 bits 0 to 4.
  std::uint8_t byte = 0;
  const int pins[8] = {e3 >> 4 & 1, e3 >> 3 & 1, e3 >> 2 & 1, e3 >> 1 & 1, e3 & 1, e2 >> 7 & 1, e2 >> 6 & 1, e2 >> 5 & 1};
  for (int j = 0; j < 8; ++j) byte |= std::uint8_t(pins[j] << j);
  return byte;
}

std::uint8_t PalceDriver::read_byte_ce() {
  port_.delays.dly01m();
  const std::uint8_t byte = read_outputs();
  clk_pulse_ce();
  return byte;
}

void PalceDriver::pgm_pulse_ce() {
  lines().raise(kPgm);
  port_.delays.waitms(50);
  lines().lower(kPgm);
  if (z()) port_.delays.waitms(25);
}

void PalceDriver::powerdown_ce() {
  for (int s = 0; s < kSockets; ++s) sock_off_ce(s);
  port_.delays.waitms(200);
  lines().load(port::latch::kVccEnable, 0);
  lines().load(port::latch::kVccEnable + 1, 0);
  port_.pins.levels_off_to_idle();
}

bool PalceDriver::supply_ramp(int s) {
  const std::uint8_t byte = algorithm[std::size_t(s)];
  if (byte == variant_.vop_byte) {
    for (int level = kVopRamp.first; level <= kVopRamp.last; level += kVopRamp.step)
      port_.pins.setvop(std::uint16_t(level));
    return true;
  }
  if (!listed(variant_.vhh_bytes, byte)) return false;
  for (int level = kVhhRamp.first; level <= kVhhRamp.last; level += kVhhRamp.step)
    port_.pins.setvhh(std::uint16_t(level));
  return true;
}

int PalceDriver::sigcheck_ce(int last, device::SocketResults& results) {
  sockstat.fill(gal16v8::kRefused);
  algorithm.fill(0xFF);
  const bool row58 = variant_.signature == SignatureRead::Row58;
  if (row58) lines().apply(kIdle16);
  port_.pins.setvcc(125);
  port_.pins.setvop(93);
  envcc_ce();
  port_.delays.waitms(200);
  if (row58) {
    for (int s = 0; s <= last; ++s) {
      algorithm[std::size_t(s)] = variant_.vop_byte;  // the signature is read at Vop
      sock_on_ce(s);
      mode_ce(kAddress);
      shift_addr_ce(kSignatureRow);
      mode_ce(kData);
      lines().lower(kSdin);
      for (int i = 0; i < 64; ++i) clk_pulse_ce();
      mode_ce(kRead);
      port_.delays.dly01m();
      algorithm[std::size_t(s)] = read_outputs();
      sock_off_ce(s);
      port_.delays.dly1m();
    }
  } else {
    // The signature level on the data-in pin; each socket's outputs read as it is selected.
    lines().stage(kSdin, true);
    lines().stage(port::vop_switch(kSdin), true);
    lines().write(kSdin);
    lines().write(port::vop_switch(kSdin));
    port_.delays.dly01m();
    lines().apply(kSignatureLevels);
    for (int s = 0; s <= last; ++s) {
      lines().load(port::latch::kTtl, kSelect[std::size_t(s)]);
      algorithm[std::size_t(s)] = read_outputs();
    }
    lines().stage(port::vop_switch(kSdin), false);
    lines().stage(kSdin, false);
    lines().write(port::vop_switch(kSdin));
    lines().write(kSdin);
    for (int s = 0; s <= last; ++s) {
      sock_off_ce(s);
      port_.delays.dly1m();
    }
  }
  const std::vector<std::uint8_t>& accepted = variant_.accepted[selection_.typno == 1 ? 1 : 0];
  bool any = false;
  for (int s = 0; s <= last; ++s) {
    const std::uint8_t byte = algorithm[std::size_t(s)];
    if (listed(accepted, byte)) {
      sockstat[std::size_t(s)] = gal16v8::kUsable;
      any = true;
      char text[16];
      std::snprintf(text, sizeof text, "Algo=%x", byte);
      results.accepted(s, text);
    } else {
      results.refused(s, "Device error");
    }
  }
  if (!any) {
    powerdown_ce();
    return 2;
  }
  results.checked();
  return 0;
}

void PalceDriver::select_usable() {
  for (int s = 0; s < kSockets; ++s) {
    // A refused socket takes no programming level, whatever byte it showed.
    if (sockstat[std::size_t(s)] != gal16v8::kUsable || !supply_ramp(s)) continue;
    port_.delays.dly1m();
    sock_on_ce(s);
    if (variant_.idle_after_select) lines().apply(kIdle20);
  }
}

void PalceDriver::bulk_erase() {
  mode_ce(kErase);
  lines().raise(kPgm);
  port_.delays.waitms(100);
  lines().lower(kPgm);
}

void PalceDriver::write_row(const FuseLayout& f, int row) {
  mode_ce(kAddress);
  shift_addr_ce(row);
  mode_ce(kData);
  for (std::uint8_t bit : row_bits(f, row, work_)) shift_bit_ce(bit);
  mode_ce(kProgram);
  pgm_pulse_ce();
}

void PalceDriver::read_row(const FuseLayout& f, int row, int s) {
  mode_ce(kAddress);
  shift_addr_ce(row);
  mode_ce(kData);
  const bool arch = row >= kXorRow;
  if (arch) {
    lines().lower(kSdin);
    for (int i = 0; i < 64; ++i) clk_pulse_ce();
  } else {
    shift_pattern_ce();
  }
  mode_ce(kRead);
  std::array<std::uint8_t, 8> reads{};
  for (std::uint8_t& r : reads) r = read_byte_ce();
  const std::uint32_t image = std::uint32_t(s * f.fusecount);
  auto store = [&](int fuse, bool one) { work_.WriteToBuffer(one ? '1' : '0', image + std::uint32_t(fuse)); };
  for (int n = 0; n < 8; ++n) {
    const bool top = reads[7] >> n & 1;
    if (row == kXorRow) store(f.xorbase + n, top);
    if (row == kAc1Row) store(f.ac1base + n, top);
  }
  if (row == kSynRow) store(f.syn, reads[7] & 1);
  if (row == kAc0Row) store(f.ac0, reads[7] & 1);
  if (arch) return;
  for (int i = 0; i < 8; ++i)
    for (int j = 0; j < 8; ++j) {
      const int n = 8 * j + i;
      const bool one = reads[std::size_t(i)] >> j & 1;
      if (row < f.cols) store(n * f.cols + row, one);
      else if (row == f.cols) store(f.uesbase + n, one);
      else store(f.ptdbase + n, one);
    }
}

int PalceDriver::program(const FuseLayout& f, device::SocketResults& results) {
  if (sigcheck_ce(kSockets - 1, results) == 2) return 2;
  select_usable();
  bulk_erase();
  port_.delays.waitms(10);
  for (int row = 0; row <= f.cols + 1; ++row) write_row(f, row);
  if (z()) write_row(f, kPtRow);
  for (int row : {kXorRow, kAc1Row, kSynRow, kAc0Row}) write_row(f, row);
  powerdown_ce();
  return 0;
}

int PalceDriver::read(const FuseLayout& f, int last, device::SocketResults& results) {
  if (sigcheck_ce(last, results) == 2) return 2;
  for (int s = 0; s <= last; ++s) {
    if (sockstat[std::size_t(s)] != gal16v8::kUsable || !supply_ramp(s)) continue;
    port_.delays.dly1m();
    sock_on_ce(s);
    if (variant_.idle_after_select) lines().apply(kIdle20);
    for (int row = 0; row <= f.cols + 1; ++row) read_row(f, row, s);
    for (int row : {kXorRow, kAc1Row, kSynRow, kAc0Row}) read_row(f, row, s);
    sock_off_ce(s);
  }
  powerdown_ce();
  return 0;
}

int PalceDriver::erase(device::SocketResults& results) {
  if (sigcheck_ce(kSockets - 1, results) == 2) return 2;
  select_usable();
  bulk_erase();
  powerdown_ce();
  return 0;
}

int PalceDriver::secure(device::SocketResults& results) {
  if (sigcheck_ce(kSockets - 1, results) == 2) return 2;
  select_usable();
  write_row(FuseLayout{}, kSecurityRow);
  powerdown_ce();
  return 0;
}

}  // namespace palce_v8
