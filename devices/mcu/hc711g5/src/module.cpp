#include "hc711g5/module.hpp"

#include <cstdio>

#include "port/pin_routines.hpp"

namespace hc711g5 {
namespace {

constexpr int kChipEnable = 21, kStrobe = 22;
constexpr std::uint8_t kData = 0xE4, kVopSwitch = 0xEB, kVccSwitch = 0xED;
constexpr std::uint8_t kPin29 = 0x10, kPins30To32 = 0xE0;  // E3h bits
constexpr std::uint8_t kVcc29 = 0x40, kVcc30To32 = 0x38;   // EDh bits
constexpr int kEsc = 1;
constexpr int kOk = 0, kStopped = 1, kFailedAt = 2;

}  // namespace

void Hc711g5Module::pin(int n, bool high) { port().lines.drive(port::ttl_pin(n), high); }

void Hc711g5Module::addr_set_711g5(std::uint32_t a) {
  port().lines.load(0xE0, std::uint8_t(a));
  port().lines.load(0xE1, std::uint8_t(a >> 8));
}

void Hc711g5Module::latch_e4_write(std::uint8_t byte) { port().lines.load(kData, byte); }

std::uint8_t Hc711g5Module::latch_e4_read() {
  port().lines.load(kData, 0xFF);
  return port().lines.read_pins(kData);
}

void Hc711g5Module::vcc_on_e3b57() {
  port().lines.drive({0xE3, kPins30To32}, true);
  port().delays.dly01m();
  port().lines.drive({kVccSwitch, kVcc30To32}, true);
}

void Hc711g5Module::vopen_eb4_on() {
  port().lines.drive({0xE3, kPin29}, true);
  port().delays.dly01m();
  port().lines.drive({kVopSwitch, kPin29}, true);
}

void Hc711g5Module::vcc_on_pin29() {
  port().lines.drive({0xE3, kPin29}, true);
  port().delays.dly01m();
  port().lines.drive({kVccSwitch, kVcc29}, true);
}

// Vpp off, pin 29's supply, then the part's supply, the levels and the latches.
void Hc711g5Module::power_down() {
  port::LatchLines& lines = port().lines;
  port::Delays& d = port().delays;
  lines.load(kVopSwitch, 0x00);
  lines.drive({kVccSwitch, kVcc29}, false);
  d.dly01m();
  lines.drive({0xE3, kPin29}, false);
  d.waitms(50);
  lines.load(kVccSwitch, 0x00);
  d.dly01m();
  lines.drive({0xE3, kPins30To32}, false);
  d.waitms(50);
  port().pins.setvop(0);
  port().pins.setvhh(0);
  port().pins.setvcc(0);
  d.waitms(500);
  initio();
  d.waitms(200);
}

// At an address whose low byte is 00h: ESC ends the walk, another key is kept for the
// prompt after it.
bool Hc711g5Module::escape_at(std::uint32_t address) {
  return (address & 0xFF) == 0 && port().checks.chk_key() == kEsc;
}

void Hc711g5Module::show_address(std::uint32_t address) {
  char digits[12];
  const int n = std::snprintf(digits, sizeof digits, "%05lX", static_cast<unsigned long>(address));
  for (int i = 0; i < n; ++i) console_.display_ch(kCounterRow, kCounterColumn + i, std::uint8_t(digits[i]));
}

std::optional<std::uint8_t> Hc711g5Module::image_byte(std::uint32_t address) const {
  if (address < kImageOrigin || address - kImageOrigin >= image_.BufferLength()) return std::nullopt;
  return std::uint8_t(image_.ReadBuffer(address - kImageOrigin));
}

void Hc711g5Module::store_image(std::uint32_t address, std::uint8_t byte) {
  if (image_byte(address)) image_.WriteToBuffer(byte, address - kImageOrigin);
}

int Hc711g5Module::operate(device::Op op, const device::OpArgument& argument) {
  switch (op) {
    case device::Op::Program: return progop_711g5();
    case device::Op::Read: return readop_711g5(device::argument_value<device::Image>(argument, kIntoBuffer));
    case device::Op::Verify: return verifyop();
    case device::Op::Blank: return blankop();
    default: return device::kNoOperation;
  }
}

int Hc711g5Module::readop_711g5(int target) {
  const mcu_eprom::Zone z = zone_();
  const std::optional<std::uint32_t> last = mcu_eprom::walk_end(z, buffer_.BufferLength());
  port::routines::pins_low_e0_e1_e3hi(port().lines);
  port().pins.setvcc(kReadVcc);
  port().pins.setvop(kVop);
  vcc_on_e3b57();
  port().delays.waitms(200);
  vcc_on_pin29();
  port().delays.waitms(200);
  int result = kOk;
  std::uint32_t a = z.devstart;
  for (std::uint32_t b = z.bufstart; last && b <= *last; ++b, ++a) {
    if (escape_at(a)) {
      result = kStopped;
      break;
    }
    addr_set_711g5(a);
    port().delays.dly01m();
    port().delays.dly01m();
    pin(kChipEnable, false);
    pin(kStrobe, false);
    const std::uint8_t byte = latch_e4_read();
    if (target == kIntoBuffer)
      buffer_.WriteToBuffer(byte, b);
    else
      store_image(a, byte);
    pin(kStrobe, true);
    pin(kChipEnable, true);
  }
  power_down();
  return result;
}

int Hc711g5Module::progop_711g5() {
  fail_address_ = 0;
  const mcu_eprom::Zone z = zone_();
  const std::optional<std::uint32_t> last = mcu_eprom::walk_end(z, buffer_.BufferLength());
  if (!last) return kStopped;  // nothing of the zone lies in the buffer and the part
  port::Delays& d = port().delays;
  port::routines::pins_low_e0_e1_e3hi(port().lines);
  port().pins.setvcc(kProgramVcc);
  port().pins.setvop(kVop);
  vcc_on_e3b57();
  d.waitms(200);
  vopen_eb4_on();
  d.waitms(200);
  pin(kChipEnable, false);
  pin(kStrobe, false);

  int result = kOk;
  std::uint32_t a = z.devstart;
  for (std::uint32_t b = z.bufstart;; ++b, ++a) {
    if ((a & 0xFF) == 0) {
      show_address(a);
      if (escape_at(a)) {
        result = kStopped;
        break;
      }
    }
    const auto wanted = std::uint8_t(buffer_.ReadBuffer(b));
    std::uint8_t read = 0;
    for (int n = 0; n < kTries; ++n) {
      addr_set_711g5(a);
      d.dly01m();
      latch_e4_write(wanted);
      d.dly01m();
      pin(kStrobe, true);
      d.dly05m();
      d.dly02m();
      d.dly02m();
      d.dly01m();
      pin(kStrobe, false);
      d.dly01m();
      d.dly01m();
      read = latch_e4_read();
      if (read == wanted) break;
    }
    if (read != wanted) {
      fail_address_ = a;
      char text[40];
      std::snprintf(text, sizeof text, "dev:%hx - sur:%hx ", static_cast<unsigned short>(read),
                    static_cast<unsigned short>(wanted));
      for (int i = 0; text[i]; ++i) console_.display_ch(kFailureRow, kFailureColumn + i, std::uint8_t(text[i]));
      result = kFailedAt;
      break;
    }
    if (b == *last) break;
  }
  if (result == kOk) show_address(a);
  if (result == kFailedAt) show_address(fail_address_);
  power_down();
  return result;
}

int Hc711g5Module::check_image(const std::function<bool(std::uint32_t, std::uint8_t)>& good) {
  if (const int read = readop_711g5(kIntoImage); read != kOk) return read;
  const mcu_eprom::Zone z = zone_();
  const std::optional<std::uint32_t> last = mcu_eprom::walk_end(z, buffer_.BufferLength());
  std::uint32_t a = z.devstart;
  for (std::uint32_t b = z.bufstart; last && b <= *last; ++b, ++a) {
    const std::optional<std::uint8_t> byte = image_byte(a);
    if (!byte || !good(b, *byte)) {
      fail_address_ = a;
      return kFailedAt;
    }
  }
  return kOk;
}

int Hc711g5Module::blankop() {
  return check_image([](std::uint32_t, std::uint8_t byte) { return byte == kBlankByte; });
}

int Hc711g5Module::verifyop() {
  return check_image([this](std::uint32_t b, std::uint8_t byte) { return byte == (buffer_.ReadBuffer(b) & 0xFF); });
}

int Hc711g5Module::read_begin(int) { return readop_711g5(kIntoImage); }

int Hc711g5Module::read_byte(std::uint32_t address) { return image_byte(address).value_or(kBlankByte); }

}  // namespace hc711g5
