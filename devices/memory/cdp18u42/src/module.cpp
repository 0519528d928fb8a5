#include "cdp18u42/module.hpp"

#include <algorithm>
#include <array>

#include "port/latch_lines.hpp"

namespace cdp18u42 {
namespace {

constexpr std::array<mcu_eprom_family::McuRow, 2> kRcaTypes{{
    {.name = "CDP18U42CD", .size = kDeviceSize, .vpp = 7, .vcc = 0, .pulse_limit = 1, .adaptor = "18U42"},
    {},
}};
constexpr std::array<device::MakerEntry<mcu_eprom_family::McuRow>, 1> kMakers{{{.name = "RCA", .types = kRcaTypes}}};
constexpr std::array<const char*, 8> kVppNames{"5V", "21V", "12V", "12.5V", "12.75V", "13.0V", "13.5V", "20V"};
constexpr std::array<std::uint16_t, 8> kVppCodes{50, 210, 120, 125, 128, 130, 135, 200};

constexpr device::RowRule<mcu_eprom_family::McuRow> kRules[] = {
    {"size not the 256 bytes of the part", [](const mcu_eprom_family::McuRow& r) { return r.size == kDeviceSize; }},
    {"no adaptor", [](const mcu_eprom_family::McuRow& r) { return r.adaptor && *r.adaptor; }},
};
// 20 V: the part's programming level.
constexpr int kVppLimitMv = 20000;

constexpr std::uint8_t kData = 0xE0, kAddress = 0xE1;
// E3h bit 1 (pin 26): the read strobe, and the first half of the program pulse; bit 0
// (pin 25) the program strobe. Vpp on pins 30 and 31 (EBh bits 5 and 6); the supply on
// pins 30 to 32 through EDh bits 3 to 5.
constexpr port::LatchLine kStrobe{0xE3, 0x02}, kProgram{0xE3, 0x01}, kVpp{0xEB, 0x60};
constexpr std::uint8_t kVccEnable = 0xED, kVccPins = 0x38;
constexpr std::uint16_t kVccCode = 128;
constexpr int kCounterRow = 8, kCounterColumn = 72;

}  // namespace

mcu_eprom_family::McuTables tables() {
  mcu_eprom_family::McuTables t;
  t.makers = kMakers;
  t.vpp = {kVppNames, kVppCodes};
  t.vpp_limit_mv = kVppLimitMv;
  t.rules = kRules;
  return t;
}

std::optional<even_odd::Walk> Cdp18u42Module::walk(char mode) const {
  const mcu_eprom::Zone z = in_.zone();
  return even_odd::walk(mode, {z.bufstart, z.bufend, z.devstart, std::min(z.devsize, kDeviceSize)},
                        buffer_.BufferLength());
}

void Cdp18u42Module::address(std::uint32_t a) { port().lines.load(kAddress, std::uint8_t(a)); }
void Cdp18u42Module::data_out(std::uint8_t byte) { port().lines.load(kData, byte); }
std::uint8_t Cdp18u42Module::data_in() { return port().lines.read_pins(kData); }
void Cdp18u42Module::read_strobe(bool on) { port().lines.drive(kStrobe, !on); }
void Cdp18u42Module::vpp(bool on) { port().lines.drive(kVpp, on); }

void Cdp18u42Module::pulse() {
  port().lines.lower(kStrobe);
  port().lines.lower(kProgram);
  port().delays.waitms(10);
  port().lines.raise(kProgram);
  port().lines.raise(kStrobe);
}

bool Cdp18u42Module::esc_poll() { return port().checks.chk_key() == 1; }

void Cdp18u42Module::power_up(Power kind, std::uint16_t vpp_code) {
  port().pins.setvcc(kVccCode);
  if (kind == Power::Program) port().pins.setvop(vpp_code);
  port().delays.waitms(200);
  port().lines.load(0xEF, 0);
  port().lines.load(kVccEnable, kVccPins);
  port().delays.waitms(200);
}

void Cdp18u42Module::power_down(Power kind) {
  if (kind == Power::Program) {
    vpp(false);
    port().delays.waitms(200);
  }
  disvcc();
  if (kind != Power::Read) port().pins.setvop(0);
  port().pins.setvcc(0);
  port().delays.waitms(500);
  initio();
}

int Cdp18u42Module::progop(char mode) {
  const std::optional<std::uint16_t> vpp_code = in_.setting().vpp_code;
  if (!vpp_code) return kOutOfTable;
  const std::optional<even_odd::Walk> found = walk(mode);
  resultadr_ = in_.zone().devstart;
  if (!found) return kFailed;
  const eprom_gang::ZoneWalk* w = &found->steps;
  power_up(Power::Program, *vpp_code);
  const eprom_gang::PowerScript down([this] { power_down(Power::Program); });
  std::uint32_t a = w->devstart;
  int result = kOk;
  for (std::uint32_t x = w->first; x <= w->last; x += w->stride, ++a) {
    address(a);
    if (a % 16 == 0) {
      even_odd::show_counter(screen_, kCounterRow, kCounterColumn, a);
      if (esc_poll()) {
        result = kFailed;
        break;
      }
    }
    const std::uint8_t byte = std::uint8_t(buffer_.ReadBuffer(found->buffer_index(x)));
    data_out(byte);
    vpp(true);
    pulse();
    vpp(false);
    read_strobe(true);
    const std::uint8_t back = data_in();
    read_strobe(false);
    if (back != byte) {
      result = kFailed;
      break;
    }
  }
  resultadr_ = result == kOk ? a - 1 : a;
  even_odd::show_counter(screen_, kCounterRow, kCounterColumn, resultadr_);
  return result;
}

int Cdp18u42Module::read_walk(char mode, Power kind,
                              const std::function<bool(std::uint32_t, std::uint32_t, std::uint8_t)>& each) {
  const std::optional<even_odd::Walk> found = walk(mode);
  resultadr_ = in_.zone().devstart;
  if (!found) return kFailed;
  const eprom_gang::ZoneWalk* w = &found->steps;
  power_up(kind, 0);
  const eprom_gang::PowerScript down([this, kind] { power_down(kind); });
  data_float();
  std::uint32_t a = w->devstart;
  for (std::uint32_t x = w->first; x <= w->last; x += w->stride, ++a) {
    const std::uint32_t index = found->buffer_index(x);
    if ((x & 0xFF) == 0 && esc_poll()) {
      resultadr_ = a;
      return kFailed;
    }
    address(a);
    read_strobe(true);
    const std::uint8_t byte = data_in();
    if (!each(a, index, byte)) {
      resultadr_ = a;
      return kFailed;  // the power-down takes the strobe off
    }
    read_strobe(false);
  }
  resultadr_ = a - 1;
  return kOk;
}

int Cdp18u42Module::readop(char mode) {
  return read_walk(mode, Power::Read, [this](std::uint32_t, std::uint32_t x, std::uint8_t byte) {
    buffer_.WriteToBuffer(byte, x);
    return true;
  });
}

int Cdp18u42Module::verifyop(char mode) {
  return read_walk(mode, Power::Read, [this](std::uint32_t, std::uint32_t x, std::uint8_t byte) {
    return byte == std::uint8_t(buffer_.ReadBuffer(x));
  });
}

int Cdp18u42Module::blankop() {
  return read_walk('Y', Power::Blank, [](std::uint32_t, std::uint32_t, std::uint8_t byte) { return byte == 0x00; });
}

int Cdp18u42Module::read_begin(int) {
  power_up(Power::Read, 0);
  data_float();
  read_strobe(true);
  reading_ = true;
  return 0;
}

int Cdp18u42Module::read_byte(std::uint32_t a) {
  if (!reading_) return device::kNoAnswer;
  address(a);
  return data_in();
}

void Cdp18u42Module::read_end() {
  if (!reading_) return;
  reading_ = false;
  read_strobe(false);
  power_down(Power::Read);
}

}  // namespace cdp18u42
