#include "cop8/cop87l.hpp"

#include <algorithm>
#include <array>
#include <cstdio>

namespace cop8 {
namespace {

constexpr std::array<Cop87lRow, 6> kNationalTypes{{
    {.name = "COP87L80N(DIP40)", .size = 0x8000, .adaptor = "-COP87L8X"},
    {.name = "COP87L88N(DIP40)", .size = 0x8000, .adaptor = "-COP87L8X"},
    {.name = "COP87L80V(PLCC44)", .size = 0x8000, .adaptor = "-COPL8X-PL44"},
    {.name = "COP87L88V(PLCC44)", .size = 0x8000, .adaptor = "-COPL8X-PL44"},
    {.name = "COP87L88GW(PLCC68)", .size = 0x8000, .adaptor = "-COPL88-PL68"},
    {},
}};
constexpr std::array<device::MakerEntry<Cop87lRow>, 1> kMakers{{{.name = "National", .types = kNationalTypes}}};

constexpr int kVppPin = 5, kTransferPin = 16, kDataPin = 17, kLowPin = 18, kHighPin = 19, kClockPin = 26,
              kStrobePin = 28, kModePin = 34, kPulsePin = 35;
constexpr port::LatchLine kVccSwitch{0xED, 0x02};
constexpr std::uint16_t kVop = 126, kVccProgram = 156, kVccVerify = 145, kVccRead = 104;
constexpr std::uint16_t kModeRegister = 0x8001, kSecurityByte = 0x8003, kDeviceCode = 0x7F, kArchitectureCode = 0x7E;
constexpr int kEsc = 1;
constexpr int kCounterRow = 6, kCounterColumn = 72;  // the COUNTER field of the TARGET ZONE panel
constexpr int kMorePulses = 6;

}  // namespace

device::TypeTables<Cop87lRow> cop87l_tables() { return device::TypeTables<Cop87lRow>::counted(kMakers, 1); }

std::uint32_t cop87l_size(std::uint8_t device_code, std::uint8_t architecture_code) {
  if (device_code != 0x12) return 32768;
  switch (architecture_code) {
    case 0xE5: return 1024;
    case 0xE9: return 2048;
    case 0xED: return 4096;
    case 0xF1: return 8192;
    case 0xF5: return 20480;
    case 0xF9: return 24576;
    case 0xFD: return 16384;
    default: return 32768;
  }
}

void Cop87lModule::pin(int n, bool high) { port().lines.drive(port::ttl_pin(n), high); }

void Cop87lModule::strobe() {
  pin(kStrobePin, false);
  pin(kStrobePin, true);
}

void Cop87lModule::clock() {
  pin(kClockPin, true);
  pin(kClockPin, false);
}

std::uint8_t Cop87lModule::shift(std::uint16_t address, const std::uint8_t* data, bool sample) {
  std::uint8_t value = 0;
  for (int k = 0; k < 8; ++k) {
    port().lines.stage(port::ttl_pin(kLowPin), address >> k & 1);
    port().lines.stage(port::ttl_pin(kHighPin), address >> (8 + k) & 1);
    if (data) port().lines.stage(port::ttl_pin(kDataPin), *data >> k & 1);
    port().lines.write(port::ttl_pin(kLowPin));
    clock();
    if (sample && k < 7 && port().lines.read(port::ttl_pin(kDataPin))) value |= std::uint8_t(1u << (k + 1));
  }
  return value;
}

void Cop87lModule::addr_cop87l(std::uint16_t address) {
  strobe();
  pin(kTransferPin, true);
  shift(address, nullptr, false);
}

void Cop87lModule::write_cop87l(std::uint16_t address, std::uint8_t data) {
  strobe();
  shift(address, &data, false);
  strobe();
  pin(kPulsePin, true);
  strobe();
  strobe();
  port().delays.dly50u();
  pin(kPulsePin, false);
  strobe();
}

std::uint8_t Cop87lModule::read_cop87l(std::uint16_t next) {
  pin(kDataPin, true);
  strobe();
  pin(kTransferPin, false);
  std::uint8_t value = port().lines.read(port::ttl_pin(kDataPin)) ? 1 : 0;
  value |= shift(next, nullptr, true);
  pin(kTransferPin, true);
  return value;
}

void Cop87lModule::powerup_cop87l(std::uint16_t vcc) {
  for (int n : {kVppPin, 6, kTransferPin, 20, kModePin, kPulsePin}) pin(n, false);
  port().pins.setvop(kVop);
  port().delays.waitms(100);
  port().lines.raise(kVccSwitch);
  port().pins.setvcc(vcc);
  port().delays.waitms(5);
  pin(kTransferPin, true);
  pin(kModePin, true);
  port().delays.waitms(100);
  pin(kVppPin, true);
  port().lines.raise(port::vop_switch(port::ttl_pin(kVppPin)));
  port().delays.waitms(200);
  pin(kDataPin, true);
  pin(kClockPin, false);
}

void Cop87lModule::powerdown_cop87l() {
  pin(kDataPin, true);
  pin(kClockPin, true);
  port().lines.lower(port::vop_switch(port::ttl_pin(kVppPin)));
  pin(kVppPin, false);
  port().delays.waitms(200);
  port().lines.load(0xE7, 0);  // the Vcc level without the offset setvcc adds
  port().lines.lower(kVccSwitch);
  port().delays.waitms(200);
  port().pins.setvhh(0);
  port().pins.setvop(0);
  port().delays.waitms(200);
  defio();
}

Cop87lModule::Codes Cop87lModule::identification() {
  powerup_cop87l(kVccRead);
  addr_cop87l(0);
  write_cop87l(kModeRegister, 0x00);
  write_cop87l(kModeRegister, 0x80);
  addr_cop87l(kDeviceCode);
  Codes c{};
  c.device = read_cop87l(kDeviceCode);
  write_cop87l(kModeRegister, 0x80);
  addr_cop87l(kArchitectureCode);
  c.architecture = read_cop87l(kArchitectureCode);
  return c;
}

std::uint32_t Cop87lModule::read_memsize() {
  const Codes c = identification();
  write_cop87l(kModeRegister, 0x00);
  powerdown_cop87l();
  return cop87l_size(c.device, c.architecture);
}

void Cop87lModule::show_id_cop87l() {
  const Codes c = identification();
  write_cop87l(kModeRegister, 0x80);
  addr_cop87l(kSecurityByte);
  const std::uint8_t security = read_cop87l(kSecurityByte);
  write_cop87l(kModeRegister, 0x00);
  powerdown_cop87l();
  char text[64];
  auto line = [&](int row) { console_.attrib(row, 42, text, 0x3F); };
  auto bit = [&](int n) { return static_cast<unsigned short>(c.architecture >> n & 1); };
  std::snprintf(text, sizeof text, " Device Code : %hX", static_cast<unsigned short>(c.device));
  line(17);
  std::snprintf(text, sizeof text, " Architecture Code : %hX", static_cast<unsigned short>(c.architecture));
  line(18);
  std::snprintf(text, sizeof text, " VALID MEMORY SIZE : %hX %hX %hX", bit(4), bit(3), bit(2));
  line(19);
  std::snprintf(text, sizeof text, " PF bit : %hX %hX", bit(1), bit(0));
  line(20);
  std::snprintf(text, sizeof text, " Security bit : %hX", static_cast<unsigned short>(security));
  line(21);
}

void Cop87lModule::set_id_check(bool on) {
  id_check_ = on;
  const Cop87lRow* row = type();
  if (!row || !in_.set_device_end) return;
  in_.set_device_end(on ? read_memsize() - 1 : row->size - 1);
}

int Cop87lModule::operate(device::Op op, const device::OpArgument&) {
  if (!type()) return device::kRefused;
  switch (op) {
    case device::Op::SizeRead:
      if (!id_check_) {
        console_.attrib(13, 41, " ID check : Disable", 0x4F);
        return 0;
      }
      return int(read_memsize());
    case device::Op::Program: return progop_cop87l();
    case device::Op::Read: return readop_cop87l();
    case device::Op::Verify: return verifyop_cop87l();
    case device::Op::Blank: return blankop_cop87l();
    case device::Op::Security: return secureop_cop87l();
    default: return device::kNoOperation;
  }
}

bool Cop87lModule::escape() { return port().checks.chk_key() == kEsc; }

void Cop87lModule::show_address(std::uint32_t address) {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%04hX", static_cast<unsigned short>(address));
  for (int i = 0; i < 4; ++i) console_.display_ch(kCounterRow, kCounterColumn + i, std::uint8_t(digits[i]));
}

int Cop87lModule::progop_cop87l() {
  const Cop87lZone z = in_.zone();
  const std::uint32_t count = z.devend >= z.devstart ? std::min(z.devend - z.devstart, z.bufend - z.bufstart) + 1 : 0;
  powerup_cop87l(kVccProgram);
  int result = 0;
  std::uint32_t reached = z.devstart;
  // First pass: one pulse a byte.
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t a = z.devstart + i;
    if ((a & 0xFF) == 0) {
      show_address(a);
      if (escape()) {
        result = 1;
        break;
      }
    }
    write_cop87l(std::uint16_t(a), std::uint8_t(buffer_.ReadBuffer(z.bufstart + i)));
    reached = a + 1;
  }
  // Second pass: each byte read back; one that differs gets six more pulses, after which
  // the read pipeline is latched again at the next address.
  if (result == 0) {
    addr_cop87l(std::uint16_t(z.devstart));
    for (std::uint32_t i = 0; i < count; ++i) {
      const std::uint32_t a = z.devstart + i;
      if ((a & 0xFF) == 0) {
        show_address(a);
        if (escape()) {
          result = 1;
          break;
        }
      }
      const std::uint8_t want = std::uint8_t(buffer_.ReadBuffer(z.bufstart + i));
      if (read_cop87l(std::uint16_t(a + 1)) != want) {
        for (int n = 0; n < kMorePulses; ++n) write_cop87l(std::uint16_t(a), want);
        addr_cop87l(std::uint16_t(a + 1));
      }
      reached = a + 1;
    }
  }
  fail_address_ = reached > z.devstart ? reached - 1 : reached;
  show_address(fail_address_);
  powerdown_cop87l();
  return result;
}

int Cop87lModule::readop_cop87l() {
  const Cop87lZone z = in_.zone();
  const std::uint32_t count = z.devend >= z.devstart ? std::min(z.devend - z.devstart, z.bufend - z.bufstart) + 1 : 0;
  powerup_cop87l(kVccRead);
  addr_cop87l(0);
  addr_cop87l(std::uint16_t(z.devstart));
  int result = 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t a = z.devstart + i;
    if ((a & 0xFF) == 0 && escape()) {
      result = 1;
      break;
    }
    buffer_.WriteToBuffer(read_cop87l(std::uint16_t(a + 1)), z.bufstart + i);
  }
  powerdown_cop87l();
  return result;
}

int Cop87lModule::compare_walk(bool blank) {
  const Cop87lZone z = in_.zone();
  const std::uint32_t count = z.devend >= z.devstart ? std::min(z.devend - z.devstart, z.bufend - z.bufstart) + 1 : 0;
  powerup_cop87l(blank ? kVccRead : kVccVerify);
  addr_cop87l(std::uint16_t(z.devstart));
  int result = 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    const std::uint32_t a = z.devstart + i;
    if ((a & 0xFF) == 0 && escape()) {
      fail_address_ = a;
      result = 1;
      break;
    }
    const std::uint8_t v = read_cop87l(std::uint16_t(a + 1));
    const std::uint8_t want = blank ? 0xFF : std::uint8_t(buffer_.ReadBuffer(z.bufstart + i));
    if (v != want) {
      fail_address_ = a;
      result = 1;
      break;
    }
  }
  powerdown_cop87l();
  return result;
}

int Cop87lModule::secureop_cop87l() {
  powerup_cop87l(kVccProgram);
  addr_cop87l(0);
  write_cop87l(kSecurityByte, 0xFF);
  addr_cop87l(kSecurityByte);
  const int result = read_cop87l(kSecurityByte) != 0xFF ? 1 : 0;
  powerdown_cop87l();
  return result;
}

int Cop87lModule::read_begin(int) {
  if (!type()) return device::kRefused;
  const Cop87lZone z = in_.zone();
  powerup_cop87l(kVccRead);
  addr_cop87l(std::uint16_t(z.devstart));
  next_read_ = z.devstart;
  reading_ = true;
  return 0;
}

int Cop87lModule::read_byte(std::uint32_t address) {
  if (!reading_ || address < next_read_ || address > 0xFFFF) return device::kNoAnswer;
  std::uint8_t v = 0;
  while (next_read_ <= address) {
    v = read_cop87l(std::uint16_t(next_read_ + 1));
    ++next_read_;
  }
  return v;
}

void Cop87lModule::read_end() {
  if (!reading_) return;
  reading_ = false;
  powerdown_cop87l();
}

}  // namespace cop8
