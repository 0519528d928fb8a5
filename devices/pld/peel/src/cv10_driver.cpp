#include "peel/cv10_driver.hpp"

namespace peel {

namespace {

using port::LatchLine;
using port::ttl_line;

constexpr std::uint8_t kE0 = 0xE0, kE1 = 0xE1, kE2 = 0xE2, kE3 = 0xE3, kE4 = 0xE4;
constexpr LatchLine kStrobe = ttl_line(1, 0x20);
constexpr LatchLine kVopPin9 = port::vop_switch(port::ttl_pin(9));
constexpr LatchLine kVccSwitch{port::latch::kVccEnable, 0x0A};
constexpr int kVopLevel = 155, kNsVopLevel = 147;
constexpr int kVccProgram = 125, kVccRead = 129;

BusPins cv10_pins() {
  BusPins p;
  p.row = {{ttl_line(1, 0x40), ttl_line(1, 0x80), ttl_line(2, 0x01), ttl_line(2, 0x02), ttl_line(2, 0x04)},
           {kE1, kE2}};
  p.data = {{ttl_line(2, 0x80), ttl_line(3, 0x01), ttl_line(3, 0x02), ttl_line(3, 0x04), ttl_line(3, 0x08),
             ttl_line(3, 0x10), ttl_line(3, 0x20), ttl_line(3, 0x40)},
            {kE2, kE3}};
  return p;
}

// The program enables of sockets 1-4: E1 bit 3, E0 bits 0, 4, 6.
constexpr std::array<LatchLine, kSockets> kEnable{ttl_line(1, 0x08), ttl_line(0, 0x01), ttl_line(0, 0x10),
                                                  ttl_line(0, 0x40)};

}  // namespace

Cv10Driver::Cv10Driver(port::Port& port, const console::Buffer& map, console::Buffer& work)
    : port_(port), map_(map), work_(work), bus_(port, cv10_pins()) {}

void Cv10Driver::mode_pins() {
  port_.lines.load(kE0, 0x00);
  port_.lines.load(kE4, 0x00);
  port_.io.change_shadow(kE1, 0xC7, 0x00);
  port_.io.write_latch(kE1);
  port_.lines.raise(kVopPin9);
  port_.delays.waitms(10);
}

void Cv10Driver::set_mode(int m) {
  const LatchLine b1 = ttl_line(1, 0x02), b2 = ttl_line(1, 0x04);
  switch (m) {
    case kErase: port_.lines.stage(b1, false), port_.lines.stage(b2, false); break;
    case kRead: port_.lines.stage(b1, true), port_.lines.stage(b2, false); break;
    case kProgram: port_.lines.stage(b1, true), port_.lines.stage(b2, true); break;
    default: return;
  }
  port_.io.write_latch(kE1);
}

void Cv10Driver::set_address(int row_code, int column) {
  bus_.stage_row(unsigned(row_code));
  bus_.stage_data(unsigned(column) & 0x3F);
  for (std::uint8_t code : {kE1, kE2, kE3}) port_.io.write_latch(code);
}

void Cv10Driver::strobe_on() {
  port_.lines.raise(kStrobe);
  port_.delays.dly01m();
}

void Cv10Driver::strobe_off() { port_.lines.lower(kStrobe); }

void Cv10Driver::socket_on(int s) {
  if (s == 5) {
    for (int k = 1; k < kSockets; ++k) port_.lines.stage(kEnable[std::size_t(k)], true);
    port_.io.write_latch(kE0);
    port_.lines.raise(kEnable[0]);
    return;
  }
  if (s >= 1 && s <= kSockets) port_.lines.raise(kEnable[std::size_t(s - 1)]);
}

void Cv10Driver::socket_off() {
  port_.io.change_shadow(kE0, 0xAE, 0x00);
  port_.io.write_latch(kE0);
  port_.io.change_shadow(kE1, 0xF7, 0x00);
  port_.io.write_latch(kE1);
}

void Cv10Driver::power_up(const Layout& l, int mode, int vcc_code, bool wait_only) {
  port_.pins.setvop(std::uint16_t(l.ns ? kNsVopLevel : kVopLevel));
  port_.pins.setvcc(std::uint16_t(vcc_code));
  port_.lines.raise(kVccSwitch);
  port_.delays.waitms(200);
  if (wait_only) return;
  mode_pins();
  set_mode(mode);
}

// The programming level goes before the supply (the part must never see Vop without it).
void Cv10Driver::power_down() {
  port_.pins.setvop(0);
  port_.lines.load(port::latch::kVccEnable, 0x00);
  port_.lines.load(port::latch::kVccEnable + 1, 0x00);
  port_.pins.setvcc(0);
  port_.delays.waitms(500);
  port_.pins.initio();
}

void Cv10Driver::program_cycle(int row_code, int column, std::uint8_t byte, int pulse_ms) {
  set_address(row_code, column);
  strobe_on();
  write_data(byte);
  socket_on(5);
  port_.delays.waitms(std::uint16_t(pulse_ms));
  socket_off();
  strobe_off();
}

std::uint8_t Cv10Driver::read_cycle(int socket, int row_code, int column, bool write_first) {
  set_address(row_code, column);
  strobe_on();
  if (write_first) write_data(0x00);
  socket_on(socket);
  const std::uint8_t byte = read_data();
  socket_off();
  strobe_off();
  return byte;
}

void Cv10Driver::eraseop(const Layout& l) {
  power_up(l, kErase, kVccProgram);
  socket_on(5);
  port_.delays.dly50m();
  port_.delays.dly50m();
  socket_off();
  power_down();
}

void Cv10Driver::progop(const Layout& l) {
  eraseop(l);
  power_up(l, kProgram, kVccProgram);
  if (l.cg10) {
    for (int code : kCg10ClearedRows)
      for (int c = 0; c < kCellColumn; ++c) program_cycle(code, c, 0x00, 15);
  }
  for (std::size_t g = 0; g < l.groups.size(); ++g)
    for (int c = 0; c < kCellColumn; ++c)
      program_cycle(l.groups[g].row_code, c, group_byte(l, map_, int(g), c));
  for (int m = 0; m < l.macrocells(); ++m) program_cycle(kArchRowCode + m, kCellColumn, arch_byte(l, map_, m));
  if (l.zero_programmed)
    program_cycle(kZeroRowCode, kCellColumn, std::uint8_t(map_.ReadBuffer(std::uint32_t(l.zero_base()))));
  if (l.four_fuse_22cv10)
    for (int j = 0; j < 3; ++j) program_cycle(kSignatureRowCode + j, kSignatureColumn, sig_byte(l, map_, j));
  power_down();
}

void Cv10Driver::readop(const Layout& l, int socket) {
  power_up(l, kRead, kVccRead);
  for (std::size_t g = 0; g < l.groups.size(); ++g)
    for (int c = 0; c < kCellColumn; ++c)
      store_group(l, work_, read_cycle(socket, l.groups[g].row_code, c), int(g), c);
  for (int m = 0; m < l.macrocells(); ++m)
    store_arch(l, work_, read_cycle(socket, kArchRowCode + m, kCellColumn), m);
  if (l.four_fuse_22cv10) {
    set_mode(kRead);
    store_sig(l, work_, read_cycle(socket, kZeroRowCode, kCellColumn, false), 0, true);
    for (int j = 0; j < 3; ++j)
      store_sig(l, work_, read_cycle(socket, kSignatureRowCode + j, kSignatureColumn, false), j, false);
  }
  power_down();
}

// The array of socket s against the map (verify) or against all ones (blank check); the
// failing term is the lowest differing term of the group in both.
void Cv10Driver::check_array(const Layout& l, int s, bool blank) {
  for (std::size_t g = 0; g < l.groups.size(); ++g) {
    const Group& group = l.groups[g];
    for (int c = 0; c < kCellColumn; ++c) {
      const std::uint8_t expected = blank ? group.mask : group_byte(l, map_, int(g), c);
      const std::uint8_t read = read_cycle(s + 1, group.row_code, c) & group.mask;
      if (read == expected) continue;
      bus_.fail(s, FailKind::Array, failing_term(l, int(g), std::uint8_t(read ^ expected)), c);
      return;
    }
  }
}

void Cv10Driver::check_cells(const Layout& l, int s, bool blank, bool skip) {
  const std::uint8_t arch_mask = blank ? 0x55 : l.arch_mask();
  for (int m = 0; m < l.macrocells(); ++m) {
    const std::uint8_t expected = blank ? 0x55 : arch_byte(l, map_, m);
    const std::uint8_t read = read_cycle(s + 1, kArchRowCode + m, kCellColumn) & arch_mask;
    if (read == expected) continue;
    bus_.fail(s, FailKind::Architecture, m, expected ^ read);
    return;
  }
  if (blank ? l.four_fuse_22cv10 : l.zero_programmed) {
    const std::uint8_t read = read_cycle(s + 1, kZeroRowCode, kCellColumn, false) & 1;
    const bool bad = blank ? read != 1 : (read | 0x30) != map_.ReadBuffer(std::uint32_t(l.zero_base()));
    if (bad) {
      bus_.fail(s, FailKind::ZeroBit, 0, read);
      return;
    }
  }
  if (!l.four_fuse_22cv10 || skip) return;
  for (int j = 0; j < 3; ++j) {
    const std::uint8_t expected = blank ? 0xFF : sig_byte(l, map_, j);
    const std::uint8_t read = read_cycle(s + 1, kSignatureRowCode + j, kSignatureColumn, false);
    if (read == expected) continue;
    // Both checks number the signature bytes from 1 and give the bits that read right.
    bus_.fail(s, FailKind::Signature, j + 1, std::uint8_t(~(read ^ expected)));
    return;
  }
}

void Cv10Driver::verifyop(const Layout& l) {
  power_up(l, kRead, kVccRead);
  port_.delays.dly1m();
  for (int s = 0; s < kSockets; ++s) {
    bus_.records()[std::size_t(s)].fail = false;
    check_array(l, s, false);
    if (!bus_.records()[std::size_t(s)].fail) check_cells(l, s, false, false);
  }
  power_down();
}

void Cv10Driver::blankop(const Layout& l, bool skip) {
  power_up(l, kRead, kVccProgram, true);
  for (int s = 0; s < kSockets; ++s) {
    bus_.records()[std::size_t(s)].fail = false;
    mode_pins();
    set_mode(kRead);
    check_array(l, s, true);
    if (!bus_.records()[std::size_t(s)].fail) check_cells(l, s, true, skip);
  }
  power_down();
}

void Cv10Driver::secureop(const Layout& l) {
  power_up(l, kProgram, kVccProgram);
  set_address(kSecurityRowCode, kCellColumn);
  strobe_on();
  write_data(0xFE);
  socket_on(5);
  port_.delays.dly50m();
  port_.delays.dly50m();
  socket_off();
  strobe_off();
  power_down();
  blankop(l, true);
}

}  // namespace peel
