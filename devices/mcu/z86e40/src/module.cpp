#include "z86e40/module.hpp"

#include <algorithm>
#include <cstdio>

namespace z86e40 {
namespace {

constexpr int kCounterRow = 6, kCounterColumn = 73;
constexpr int kVpp = 5, kMode21 = 21, kPgm = 22, kRead = 23, kMode24 = 24;
constexpr std::uint8_t kVccSwitch = 0xEE, kVccOn = 0x30;
constexpr int kEsc = 1;
constexpr std::uint16_t kVccSettleMs = 10;

}  // namespace

void Z86e40Module::pin(int n, bool high) { port().lines.drive(port::ttl_pin(n), high); }

void Z86e40Module::vop_on(int n, bool on) { port().lines.drive(port::vop_switch(port::ttl_pin(n)), on); }

void Z86e40Module::vcc(bool on) { port().lines.load(kVccSwitch, on ? kVccOn : 0); }

void Z86e40Module::addr_z86(std::uint32_t a) {
  port().lines.load(0xE3, std::uint8_t(a));
  port().lines.load(0xE4, std::uint8_t((a >> 8) & 0x0F));
}

void Z86e40Module::put_data(std::uint8_t byte) {
  port().lines.load(0xE1, 0xFF);
  port().lines.load(0xE1, byte);
}

std::uint8_t Z86e40Module::get_data() {
  port().lines.load(0xE1, 0xFF);
  return port().lines.read_pins(0xE1);
}

void Z86e40Module::show_address(std::uint32_t address) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%04hX", static_cast<unsigned short>(address));
  for (int i = 0; i < 4; ++i) console_.display_ch(kCounterRow, kCounterColumn + i, std::uint8_t(digits[i]));
}

int Z86e40Module::operate(device::Op op, const device::OpArgument& argument) {
  switch (op) {
    case device::Op::Program: return progop_z86e40();
    case device::Op::Read: return readop_z86e40();
    case device::Op::Verify: return verifyop_z86e40();
    case device::Op::Blank: return blankop_z86e40();
    case device::Op::Security: {
      const int mode = device::argument_value<device::Selector>(argument, 1);
      if (mode < 0 || mode > 2) return device::kNoOperation;
      option_z86(OptionBit(mode));
      return 0;
    }
    default: return device::kNoOperation;
  }
}

int Z86e40Module::progop_z86e40() {
  port::Delays& d = port().delays;
  port().pins.setvcc(kProgramVcc);
  port().pins.setvop(kVop);
  d.waitms(200);
  vcc(true);
  d.waitms(200);
  vop_on(kVpp, true);
  d.waitms(10);
  pin(kMode24, false);

  const WalkZone z = zone_();
  const std::uint32_t last = std::min(z.bufend, buffer_.BufferLength() - 1);
  std::uint32_t a = z.devstart;
  int result = 0;
  for (std::uint32_t b = z.bufstart; b <= last && z.bufstart <= z.bufend; ++b, ++a) {
    addr_z86(a);
    if (a % 16 == 0) {
      show_address(a);
      if (port().checks.chk_key() == kEsc) {
        result = 1;
        break;
      }
    }
    const auto byte = std::uint8_t(buffer_.ReadBuffer(b));
    int tries = 0;
    bool matched = false;
    while (!matched && tries < kTries) {
      ++tries;
      put_data(byte);
      pin(kPgm, false);
      d.dly05m();
      d.dly05m();
      pin(kPgm, true);
      pin(kRead, false);
      matched = get_data() == byte;
      pin(kRead, true);
    }
    if (!matched) {
      result = 1;
      break;
    }
    put_data(byte);
    d.dly01m();
    pin(kPgm, false);
    for (int i = 0; i < 3 * tries; ++i) d.dly1m();
    pin(kPgm, true);
  }
  pin(kMode24, true);
  vop_on(kVpp, false);
  fail_address_ = result == 0 && a > z.devstart ? a - 1 : a;
  show_address(fail_address_);
  power_down();
  return result;
}

void Z86e40Module::power_down() {
  vcc(false);
  port().delays.waitms(200);
  port().pins.setvop(0);
  port().pins.setvcc(0);
  port().delays.waitms(500);
  defio();
}

void Z86e40Module::read_power_up() {
  port().pins.setvcc(kReadVcc);
  port().pins.setvop(kVop);
  port().delays.waitms(200);
  vcc(true);
  port().delays.waitms(kVccSettleMs);  // the supply up before the programming level
  vop_on(kMode21, true);
  port().delays.waitms(200);
  pin(kMode24, false);
}

void Z86e40Module::read_power_down(bool blank) {
  pin(kMode24, true);
  vop_on(kMode21, false);
  port().delays.waitms(200);
  vcc(false);
  port().delays.waitms(200);
  port().pins.setvop(0);
  if (blank) port().pins.setvhh(0);
  port().pins.setvcc(0);
  port().delays.waitms(500);
  defio();
}

int Z86e40Module::read_walk(Walk walk) {
  read_power_up();
  const WalkZone z = zone_();
  const std::uint32_t last = std::min(z.bufend, buffer_.BufferLength() - 1);
  std::uint32_t a = z.devstart;
  int result = 0;
  for (std::uint32_t b = z.bufstart; b <= last && z.bufstart <= z.bufend; ++b, ++a) {
    if ((a & 0xFF) == 0 && port().checks.chk_key() == kEsc) {
      fail_address_ = a;
      result = 1;
      break;
    }
    const int v = read_byte(a);
    if (walk == Walk::Read) {
      buffer_.WriteToBuffer(std::uint16_t(v), b);
    } else if (v != (walk == Walk::Blank ? 0xFF : int(buffer_.ReadBuffer(b) & 0xFF))) {
      fail_address_ = a;
      result = 1;
      break;
    }
  }
  read_power_down(walk == Walk::Blank);
  return result;
}

int Z86e40Module::read_begin(int) {
  reading_ = true;
  read_power_up();
  return 0;
}

int Z86e40Module::read_byte(std::uint32_t address) {
  addr_z86(address);
  pin(kRead, false);
  const std::uint8_t v = get_data();
  pin(kRead, true);
  return v;
}

void Z86e40Module::read_end() {
  if (!reading_) return;
  reading_ = false;
  read_power_down(false);
}

void Z86e40Module::option_z86(OptionBit mode) {
  port::Delays& d = port().delays;
  port().pins.setvcc(kProgramVcc);
  d.waitms(200);
  vcc(true);
  d.waitms(200);
  port().pins.setvop(kVop);
  switch (mode) {
    case OptionBit::LockBit: vop_on(kMode21, true); break;
    case OptionBit::RcOscillator: pin(kMode21, false); break;
    case OptionBit::RamProtect: pin(kRead, false); break;
  }
  vop_on(kMode24, true);
  vop_on(kVpp, true);
  d.waitms(50);
  for (int i = 0; i < 100; ++i) {
    pin(kPgm, false);
    d.dly1m();
    pin(kPgm, true);
    d.dly1m();
  }
  switch (mode) {
    case OptionBit::LockBit: vop_on(kMode21, false); break;
    case OptionBit::RcOscillator: pin(kMode21, true); break;
    case OptionBit::RamProtect: pin(kRead, true); break;
  }
  d.waitms(10);
  vop_on(kVpp, false);
  vop_on(kMode24, false);
  vop_on(kMode21, false);
  d.waitms(10);
  power_down();
}

}  // namespace z86e40
