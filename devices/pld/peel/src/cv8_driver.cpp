#include "peel/cv8_driver.hpp"

namespace peel {

namespace {

using port::LatchLine;
using port::ttl_line;

constexpr std::uint8_t kE0 = 0xE0, kE1 = 0xE1, kE2 = 0xE2, kE3 = 0xE3, kE8 = 0xE8, kE9 = 0xE9;
constexpr LatchLine kClock = ttl_line(2, 0x10);
constexpr LatchLine kVhhPin = ttl_line(1, 0x04);
constexpr LatchLine kEraseVop{0xEA, 0x10}, kSecurityPin = ttl_line(2, 0x04), kSecurityVop{0xEA, 0x04};
constexpr LatchLine kModeRead = ttl_line(1, 0x08), kModeProgram = ttl_line(1, 0x10);
constexpr std::uint8_t kVhhSwitch = 0xF1;
// Socket 1-4's Vpp: pins 14, 1, 5, 7 at TTL level and their Vop switches.
constexpr std::array<LatchLine, kSockets> kVpp{ttl_line(1, 0x20), ttl_line(0, 0x01), ttl_line(0, 0x10),
                                               ttl_line(0, 0x40)};
constexpr int kReadVop = 147, kProgramVop = 152, kEraseLevel = 157, kSecurityLevel = 156, kHvFrom = 50;

BusPins cv8_pins() {
  BusPins p;
  p.row = {{ttl_line(1, 0x40), ttl_line(1, 0x80), ttl_line(2, 0x01), ttl_line(2, 0x02)}, {kE1, kE2}};
  p.data = {{ttl_line(2, 0x20), ttl_line(2, 0x40), ttl_line(2, 0x80), ttl_line(3, 0x01), ttl_line(3, 0x02),
             ttl_line(3, 0x04), ttl_line(3, 0x08), ttl_line(3, 0x10)},
            {kE3, kE2}};
  return p;
}

}  // namespace

Cv8Driver::Cv8Driver(port::Port& port, const console::Buffer& map, console::Buffer& work)
    : port_(port), map_(map), work_(work), bus_(port, cv8_pins()) {}

void Cv8Driver::vcc_on() {
  port_.io.change_shadow(kE1, 0xDB, 0x00);
  port_.io.write_latch(kE1);
  port_.io.change_shadow(kE2, 0xEB, 0x00);
  port_.io.write_latch(kE2);
  port_.io.set_latch_bits(port::latch::kVccEnable, 0x20);
}

void Cv8Driver::vcc_off() {
  port_.lines.load(port::latch::kVccEnable, 0x00);
  port_.lines.load(port::latch::kVccEnable + 1, 0x00);
  port_.io.clear_latch_bits(port::latch::kOther1, 0xC0);
}

void Cv8Driver::vhh_on() {
  port_.lines.raise(kVhhPin);
  port_.lines.load(kVhhSwitch, 0x04);
}

void Cv8Driver::vhh_off() {
  port_.lines.load(kVhhSwitch, 0x00);
  port_.lines.lower(kVhhPin);
}

void Cv8Driver::mode(Mode m) {
  port_.lines.stage(kModeRead, m != kErase);
  port_.lines.stage(kModeProgram, m == kProgram);
  port_.io.write_latch(kE1);
  if (m == kRead) port_.delays.dly1m();
  if (m == kProgram) port_.delays.dly01m();
}

void Cv8Driver::set_row(int code) { bus_.put_row(unsigned(code)); }

void Cv8Driver::put_data(std::uint8_t b) {
  bus_.put_data(b);
  port_.delays.dly1m();
}

std::uint8_t Cv8Driver::get_data() {
  put_data(0xFF);
  return bus_.read_back();
}

void Cv8Driver::clock(bool high) { port_.lines.drive(kClock, high); }

void Cv8Driver::set_column(int column) {
  put_data(kCv8ColumnCodes[std::size_t(column)]);
  port_.delays.dly01m();
  clock(true);
  port_.delays.dly01m();
  port_.delays.dly1m();
}

void Cv8Driver::vpp_on(int socket, int code) {
  port_.pins.setvop(0);
  for (int s = 0; s < kSockets; ++s)
    if (socket == 5 || socket == s + 1) port_.lines.stage(kVpp[std::size_t(s)], true);
  for (std::uint8_t latch : {kE0, kE1}) port_.io.write_latch(latch);
  for (int s = 0; s < kSockets; ++s)
    if (socket == 5 || socket == s + 1) port_.lines.stage(port::vop_switch(kVpp[std::size_t(s)]), true);
  for (std::uint8_t latch : {kE8, kE9}) port_.io.write_latch(latch);
  for (int level = 0; level < code; level += 10) {
    port_.pins.setvop(std::uint16_t(level));
    port_.delays.dly01m();
  }
  port_.pins.setvop(std::uint16_t(code));
  vop_code_ = code;
  port_.delays.dly1m();
}

void Cv8Driver::vpp_off() {
  for (const LatchLine& line : kVpp) port_.lines.stage(port::vop_switch(line), false);
  for (std::uint8_t latch : {kE8, kE9}) port_.io.write_latch(latch);
  for (const LatchLine& line : kVpp) port_.lines.stage(line, false);
  for (std::uint8_t latch : {kE0, kE1}) port_.io.write_latch(latch);
  port_.pins.setvop(0);
  vop_code_ = 0;
}

void Cv8Driver::vpp_ramp_off(int code) {
  for (const LatchLine& line : kVpp) {
    port_.lines.stage(line, false);
    port_.lines.stage(port::vop_switch(line), false);
  }
  for (int level = code; level >= 48; level -= 10) port_.pins.setvop(std::uint16_t(level));
  port_.pins.setvop(0);
  vop_code_ = 0;
  for (std::uint8_t latch : {kE0, kE1, kE8, kE9}) port_.io.write_latch(latch);
}

void Cv8Driver::hv_on(HighVoltage pin) {
  const bool erase = pin == HighVoltage::Erase;
  port_.lines.raise(erase ? kClock : kSecurityPin);
  port_.lines.raise(erase ? kEraseVop : kSecurityVop);
  for (const LatchLine& line : kVpp) port_.lines.stage(line, true);
  for (std::uint8_t latch : {kE0, kE1}) port_.io.write_latch(latch);
  for (const LatchLine& line : kVpp) port_.lines.stage(port::vop_switch(line), true);
  for (std::uint8_t latch : {kE8, kE9}) port_.io.write_latch(latch);
  const int level = erase ? kEraseLevel : kSecurityLevel;
  for (int code = kHvFrom; code <= level; ++code) port_.pins.setvop(std::uint16_t(code));
  vop_code_ = level;
}

// The level comes down from where it stands: after vpp_off it stands at 0 already, and
// the pin is never raised to the high level again on the way off.
void Cv8Driver::hv_off(HighVoltage pin) {
  const bool erase = pin == HighVoltage::Erase;
  for (int code = vop_code_; code > kHvFrom; --code) port_.pins.setvop(std::uint16_t(code));
  port_.lines.lower(erase ? kEraseVop : kSecurityVop);
  port_.lines.lower(erase ? kClock : kSecurityPin);
}

void Cv8Driver::power_up(int vcc_code, int vhh_code) {
  port_.pins.setvhh(std::uint16_t(vhh_code));
  port_.pins.setvcc(std::uint16_t(vcc_code));
  port_.pins.setvop(0);
  vop_code_ = 0;
  vcc_on();
  port_.delays.waitms(200);
}

void Cv8Driver::end_operation() {
  vhh_off();
  vcc_off();
  port_.pins.setvop(0);
  port_.pins.setvhh(0);
  port_.pins.setvcc(0);
  port_.delays.waitms(500);
  port_.pins.initio();
}

void Cv8Driver::readop(const Layout&, int socket) {
  port_.pins.setvcc(118);
  port_.pins.setvop(0);
  vcc_on();
  port_.delays.waitms(200);
  port_.pins.setvhh(200);
  vhh_on();
  mode(kRead);
  for (int g = 0; g < kCv8Groups; ++g) {
    set_row(kCv8RowCodes[std::size_t(g)]);
    for (int c = 0; c < kCv8Columns; ++c) {
      set_column(c);
      vpp_on(socket, kReadVop);
      clock(false);
      port_.delays.dly01m();
      const std::uint8_t byte = get_data();
      vpp_ramp_off(kReadVop);
      store_group_18cv8(work_, c, g, byte);
    }
  }
  vhh_off();
  vcc_off();
  port_.delays.waitms(200);
  end_operation();
}

void Cv8Driver::progop(const Layout&) {
  power_up(126, 210);
  put_data(0xFF);
  vhh_on();
  mode(kProgram);
  for (int g = 0; g < kCv8Groups; ++g) {
    set_row(kCv8RowCodes[std::size_t(g)]);
    for (int c = 0; c < kCv8Columns; ++c) {
      const std::uint8_t expected = group_byte_18cv8(map_, c, g);
      set_column(c);
      clock(true);
      port_.delays.dly01m();
      put_data(std::uint8_t(~expected));
      vpp_on(5, kProgramVop);
      port_.delays.dly05m();
      clock(false);
      port_.delays.dly01m();
      port_.delays.dly10m();
      vpp_off();
      port_.delays.dly2m();
    }
  }
  put_data(0xFF);
  end_operation();
}

void Cv8Driver::eraseop(const Layout&) {
  power_up(126, 210);
  put_data(0xFF);
  vhh_on();
  port_.delays.dly01m();
  mode(kErase);
  set_row(0);
  put_data(0x00);
  port_.delays.dly01m();
  hv_on(HighVoltage::Erase);
  port_.delays.dly10m();
  vpp_off();
  port_.delays.dly05m();
  hv_off(HighVoltage::Erase);
  port_.delays.dly01m();
  put_data(0xFF);
  port_.delays.dly01m();
  vhh_off();
  port_.delays.waitms(20);
  vcc_off();
  end_operation();
}

void Cv8Driver::secureop(const Layout&) {
  power_up(125, 210);
  put_data(0xFF);
  port_.delays.dly01m();
  vhh_on();
  mode(kProgram);
  set_row(0);
  put_data(0x00);
  port_.delays.dly01m();
  clock(true);
  port_.delays.dly01m();
  hv_on(HighVoltage::Security);
  for (int i = 0; i < 6; ++i) port_.delays.dly50m();
  vpp_off();
  port_.delays.dly01m();
  hv_off(HighVoltage::Security);
  port_.delays.dly01m();
  clock(false);
  port_.delays.dly01m();
  port_.delays.dly01m();
  put_data(0xFF);
  port_.delays.dly01m();
  vhh_off();
  end_operation();
}

void Cv8Driver::compare(const Layout& l, int s, const console::Buffer* want) {
  auto expected = [want](std::uint32_t fuse) { return want ? want->ReadBuffer(fuse) : std::uint16_t('1'); };
  for (int row = 0; row < l.rows; ++row)
    for (int c = 0; c < l.columns; ++c) {
      const auto fuse = std::uint32_t(row * l.columns + c);
      if (work_.ReadBuffer(fuse) != expected(fuse)) return bus_.fail(s, FailKind::Array, row, c);
    }
  for (int m = 0; m < l.macrocells(); ++m)
    for (int i = 0; i < 4; ++i) {
      const auto fuse = std::uint32_t(l.arch_base() + 4 * m + i);
      if (work_.ReadBuffer(fuse) != expected(fuse)) return bus_.fail(s, FailKind::Architecture, m, i);
    }
}

void Cv8Driver::blankop(const Layout& l) {
  for (int s = 0; s < kSockets; ++s) {
    bus_.records()[std::size_t(s)].fail = false;
    readop(l, s + 1);
    compare(l, s, nullptr);
  }
  port_.pins.initio();
}

void Cv8Driver::verifyop(const Layout& l) {
  for (int s = 0; s < kSockets; ++s) {
    port_.delays.dly1m();
    bus_.records()[std::size_t(s)].fail = false;
    readop(l, s + 1);
    compare(l, s, &map_);
  }
  port_.pins.initio();
}

}  // namespace peel
