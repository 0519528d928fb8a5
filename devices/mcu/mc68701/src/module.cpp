#include "mc68701/module.hpp"

#include <algorithm>
#include <cstdio>

#include "port/latch_lines.hpp"

namespace mc68701 {
namespace {

constexpr std::array<TypeRow, 3> kMotorolaTypes{{
    {.name = "MC 68701", .size = 0x800, .field = 2, .eprom_start = 0xF800, .program = {0x77, 0x88, 0x99}, .read = 0x66, .blank = 0x55},
    {.name = "MC 68701U4", .size = 0x1000, .field = 2, .eprom_start = 0xF000, .program = {0xCC, 0xDD, 0xEE}, .read = 0xAA, .blank = 0xBB},
    {},
}};
constexpr std::array<device::MakerEntry<TypeRow>, 1> kMakers{{{.name = "MOTOROLA", .types = kMotorolaTypes}}};

constexpr int kStrobe = 2, kModePin = 5, kPin18 = 18, kPin19 = 19, kPin30 = 30;
constexpr int kCounterRow = 7, kCounterColumn = 73;
constexpr std::uint16_t kVcc = 125, kVpp = 210;
constexpr int kEsc = 1;
constexpr int kDonePolls = 35;
// Vcc enable EEh: bit 5 the part's supply, bit 4 the mode pin's.
constexpr port::LatchLine kSupply{0xEE, 0x20}, kModeSupply{0xEE, 0x10};
// Port bit b on these pins.
constexpr std::array<int, 8> kPortPins{4, 6, 7, 8, 21, 22, 23, 24};

}  // namespace

device::TypeTables<TypeRow> tables() { return device::TypeTables<TypeRow>::counted(kMakers, 1); }

void Mc68701Module::pin(int n, bool high) { port().lines.drive(port::ttl_pin(n), high); }

bool Mc68701Module::ready() { return (port().lines.read_pins(0xE0) & 0x04) == 0; }

void Mc68701Module::port_out_68701(std::uint8_t byte) {
  for (std::size_t b = 0; b < kPortPins.size(); ++b) port().lines.stage(port::ttl_pin(kPortPins[b]), byte >> b & 1);
  port().lines.write(port::ttl_pin(4));
  port().lines.write(port::ttl_pin(21));
}

std::uint8_t Mc68701Module::port_in_68701() {
  const std::uint8_t e0 = port().lines.read_pins(0xE0), e2 = port().lines.read_pins(0xE2);
  std::uint8_t v = 0;
  for (std::size_t b = 0; b < kPortPins.size(); ++b) {
    const port::LatchLine line = port::ttl_pin(kPortPins[b]);
    if ((line.code == 0xE0 ? e0 : e2) & line.mask) v |= std::uint8_t(1u << b);
  }
  return v;
}

void Mc68701Module::mode_supply(bool on) {
  pin(kModePin, on);
  port().lines.drive(kModeSupply, on);
}

void Mc68701Module::show_address(std::uint32_t address) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%04hX", static_cast<unsigned short>(address));
  for (int i = 0; i < 4; ++i) console_.display_ch(kCounterRow, kCounterColumn + i, std::uint8_t(digits[i]));
}

bool Mc68701Module::opening(std::uint8_t command, bool programming, bool verify) {
  port::Delays& d = port().delays;
  mode_supply(false);
  port().pins.setvcc(kVcc);
  if (programming) port().pins.setvop(kVpp);
  port().lines.drive(kSupply, true);
  d.waitms(200);
  port().lines.load(0xE4, 0xFF);
  port().lines.load(0xE1, 0xFF);
  port().lines.load(0xE3, 0xFF);
  pin(kPin19, true);
  pin(kPin18, false);
  pin(kPin30, false);
  mode_supply(true);
  pin(kStrobe, false);
  d.dly01m();
  port_out_68701(command);
  const bool b = ready();
  pin(kStrobe, true);
  d.dly01m();
  d.dly01m();
  const bool c = ready();
  d.dly01m();
  port_out_68701(0xFF);
  d.dly01m();
  if (verify) {
    d.dly01m();
    d.dly01m();
    port_out_68701(0xFF);
    d.dly01m();
  }
  return b && !c;
}

void Mc68701Module::closing(bool programmed) {
  port::Delays& d = port().delays;
  mode_supply(false);
  if (programmed) d.waitms(100);
  port().lines.load(kSupply.code, 0);
  if (programmed) {
    d.waitms(200);
    port().pins.setvop(0);
  }
  port().pins.setvcc(0);
  d.waitms(500);
  defio();
}

int Mc68701Module::device_error() {
  console_.locate(14, 41);
  console_.vid_printf("Device error");
  port().delays.waitms(500);
  return kDeviceError;
}

std::uint32_t Mc68701Module::lead_in(const TypeRow& row, const WalkZone& z) const {
  return z.devstart > row.eprom_start ? z.devstart - row.eprom_start : 0;
}

int Mc68701Module::operate(device::Op op, const device::OpArgument&) {
  switch (op) {
    case device::Op::Program: return progop_68701();
    case device::Op::Read: return readop_68701();
    case device::Op::Verify: return verifyop_68701();
    case device::Op::Blank: return blankop_68701();
    default: return device::kNoOperation;
  }
}

int Mc68701Module::progop_68701() {
  const TypeRow* row = in_.type ? in_.type() : nullptr;
  if (!row) return device::kNoOperation;
  port::Delays& d = port().delays;
  const Speed speed = in_.speed ? in_.speed() : Speed::Normal;
  const bool good = opening(row->program[std::size_t(speed)], true, false);
  pin(kStrobe, false);
  d.waitms(10);

  const WalkZone z = in_.zone();
  const std::uint32_t last = std::min(z.bufend, buffer_.BufferLength() - 1);
  bool error = false, esc = false, vop = false;
  std::uint32_t a = z.devstart;
  if (!ready()) {
    error = true;  // the part never took the mode
  } else {
    port().lines.drive(port::vop_switch(port::ttl_pin(kModePin)), vop = true);
    pin(kStrobe, true);
    d.waitms(100);
    if (ready()) error = true;
  }
  // One byte to the part: false when it did not answer; done false after the polls.
  auto send = [&](std::uint8_t byte, bool& done) {
    pin(kStrobe, false);
    port_out_68701(byte);
    d.dly50u();
    d.dly10u();
    if (!ready()) return false;
    pin(kStrobe, true);
    d.waitms(20);
    done = false;
    for (int i = 0; i < kDonePolls && !done && !esc; ++i) {
      d.dly1m();
      if (!ready())
        done = true;
      else if (port().checks.chk_key() == kEsc)
        esc = true;
    }
    return true;
  };
  if (!error) {
    bool done = true;
    for (std::uint32_t n = lead_in(*row, z); n > 0 && !error && !esc; --n)
      error = !send(0xFF, done) || (!done && !esc);
    for (std::uint32_t b = z.bufstart; !error && !esc && b <= last && z.bufstart <= z.bufend; ++b, ++a) {
      show_address(a);
      if (!send(std::uint8_t(buffer_.ReadBuffer(b)), done) || (!done && !esc)) error = true;
      if (esc || error) break;
      if (!good) {
        esc = true;  // a bad command handshake: the walk stops after its first byte
        ++a;
        break;
      }
    }
  }
  if (!error && !esc) {
    d.waitms(200);
    pin(kStrobe, false);
    d.waitms(200);
  }
  if (vop) port().lines.drive(port::vop_switch(port::ttl_pin(kModePin)), false);
  if (!error && !esc) d.waitms(500);
  fail_address_ = !error && !esc && a > z.devstart ? a - 1 : a;
  show_address(fail_address_);
  closing(true);
  if (error) return device_error();
  return esc ? 1 : 0;
}

std::optional<std::uint8_t> Mc68701Module::read_cycle() {
  port::Delays& d = port().delays;
  pin(kStrobe, false);
  d.dly01m();
  if (!ready()) return std::nullopt;
  pin(kStrobe, true);
  d.dly01m();
  if (ready()) return std::nullopt;
  return port_in_68701();
}

int Mc68701Module::read_walk(bool verify) {
  const TypeRow* row = in_.type ? in_.type() : nullptr;
  if (!row) return device::kNoOperation;
  const bool good = opening(row->read, false, verify);
  const WalkZone z = in_.zone();
  const std::uint32_t last = std::min(z.bufend, buffer_.BufferLength() - 1);
  int result = 0;
  if (!good) {
    result = kDeviceError;
  } else {
    for (std::uint32_t n = lead_in(*row, z); n > 0 && result == 0; --n)
      if (!read_cycle()) result = kDeviceError;
    std::uint32_t a = z.devstart;
    for (std::uint32_t b = z.bufstart; result == 0 && b <= last && z.bufstart <= z.bufend; ++b, ++a) {
      const auto v = read_cycle();
      if (!v) {
        result = kDeviceError;
      } else if (!verify) {
        buffer_.WriteToBuffer(*v, b);
      } else if (*v != (buffer_.ReadBuffer(b) & 0xFF)) {
        fail_address_ = a;
        result = 1;
      }
    }
  }
  closing(false);
  return result == kDeviceError ? device_error() : result;
}

int Mc68701Module::blankop_68701() {
  const TypeRow* row = in_.type ? in_.type() : nullptr;
  if (!row) return device::kNoOperation;
  port::Delays& d = port().delays;
  const bool good = opening(row->blank, false, false);
  d.waitms(500);
  const int status = port().lines.read_pins(0xE2) >> 6 & 3;
  int result = 0;
  if (status == 3) {
    result = kDeviceError;
  } else if (status == 1) {
    result = good ? 0 : 1;
  } else {
    pin(kStrobe, false);
    d.dly1m();
    const std::uint8_t low = port_in_68701();
    pin(kStrobe, true);
    d.dly1m();
    const std::uint8_t high = port_in_68701();
    pin(kStrobe, false);
    d.dly1m();
    // The part reports the CPU address; the buffer address counts from the type's own
    // EPROM start.
    const std::uint32_t address = std::uint32_t(high) << 8 | low;
    fail_address_ = in_.zone().bufstart + address - row->eprom_start;
    result = 1;
  }
  closing(false);
  return result == kDeviceError ? device_error() : result;
}

int Mc68701Module::read_begin(int) {
  const TypeRow* row = in_.type ? in_.type() : nullptr;
  if (!row) return device::kNoAnswer;
  reading_ = true;
  next_read_ = row->eprom_start;
  return opening(row->read, false, false) ? 0 : device::kNoAnswer;
}

int Mc68701Module::read_byte(std::uint32_t address) {
  if (!reading_ || address < next_read_) return device::kNoAnswer;
  std::optional<std::uint8_t> v;
  while (next_read_ <= address) {
    v = read_cycle();
    if (!v) return device::kNoAnswer;
    ++next_read_;
  }
  return *v;
}

void Mc68701Module::read_end() {
  if (!reading_) return;
  reading_ = false;
  closing(false);
}

}  // namespace mc68701
