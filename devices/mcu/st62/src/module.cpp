#include "st62/module.hpp"

#include <algorithm>

namespace st62 {
namespace {

constexpr std::uint8_t kWindow = 0x40;
constexpr std::uint8_t kRead = 0x1F, kWrite = 0x0D;
constexpr std::uint8_t kPageRegister = 0xC9, kSpace = 0xC8, kBank = 0xE8, kEepromEnable = 0xEA, kStatus = 0xDF;
constexpr std::uint8_t kProtectFlag = 0x6F, kProtectByte = 0x7A;
constexpr std::uint8_t kOptionPage = 0x2E;
constexpr int kBusyReads = 10;
constexpr int kEsc = 1;
constexpr std::uint32_t kDeviceEnd = 0xFFF;
constexpr std::uint16_t kVcc = 120, kVhh = 80, kVop = 125;
constexpr mcu_eprom::WalkRule kCounter{.poll_mask = 0x0F, .show_counter = true, .counter_row = 6, .counter_column = 73};

// Group A: the data output is inverted by the adaptor.
constexpr Group kGroupA{{port::ttl_pin(9), port::ttl_pin(19), true, port::ttl_pin(20), false},
                        port::ttl_pin(17),
                        {{{0xEF, 0x41, 100}, {0xEE, 0x08, 0}}},
                        0x80};
constexpr Group kGroupB{{port::ttl_pin(26), port::ttl_pin(11), false, port::ttl_pin(10), false},
                        port::ttl_pin(28),
                        {{{0xF2, 0x01, 0}, {0xEE, 0x01, 0}}},
                        0x01};

}  // namespace

const Group& group_of(int typno) { return typno == kE65B ? kGroupB : kGroupA; }

bool reserved(int typno, std::uint32_t a) {
  const std::uint32_t first = typno == kE15 ? 0x880 : 0x080;
  return a < first || (a >= 0xFA0 && a <= 0xFEF) || (a >= 0xFF8 && a <= 0xFFB);
}

bool St62Module::reserved(std::uint32_t a) const { return st62::reserved(setting_().typno, a); }

std::uint8_t St62Module::send(std::uint8_t v, std::optional<port::DelayId> hold) {
  return std::uint8_t(frame().exchange(v, 8, 5, hold));
}

std::uint8_t St62Module::recv() { return std::uint8_t(frame().shift_in(8, 13)); }

std::uint8_t St62Module::rd(std::uint8_t address) {
  send(kRead);
  send(address);
  frame().clocks(13);
  return recv();
}

std::uint8_t St62Module::wr(std::uint8_t address, std::uint8_t v, port::DelayId after) {
  send(kWrite);
  send(address);
  const std::uint8_t echo = send(v);
  port().delays.run(after);
  recv();
  return echo;
}

void St62Module::setreg(std::uint8_t reg, std::uint8_t v, bool slow) {
  const std::optional<port::DelayId> hold = slow ? std::optional(port::DelayId::dly01m) : std::nullopt;
  send(kWrite, hold);
  send(reg, hold);
  frame().clocks(13);
  send(v);
}

void St62Module::setpage(std::uint8_t page) {
  setreg(0xD8, 0xFE);
  setreg(kPageRegister, page);
}

void St62Module::enter() {
  serial_frame::Frame f = frame();
  port().lines.lower(group().mode);
  f.data(true);
  f.clocks(30);
  f.clock_active(true);
  port().lines.raise(group().mode);
  f.clock_active(false);
  f.clocks(2048);
  send(0xFF);
  send(0x00);
  f.data(false);
  f.shift_in(12, 13);
}

void St62Module::power_up(bool with_vpp, bool option_space) {
  port::Delays& d = port().delays;
  port().lines.raise(group().frame.data_in);  // the part's output line floats high
  port().pins.setvcc(kVcc);
  port().pins.setvhh(kVhh);
  if (with_vpp) port().pins.setvop(kVop);
  d.waitms(200);
  for (const Group::Load& l : group().supply_on) {
    port().lines.load(l.code, l.value);
    if (l.wait_ms) d.waitms(l.wait_ms);
  }
  d.waitms(100);
  enter();
  setreg(0xC5, 0x80);
  setreg(kSpace, option_space ? 0x80 : 0x00);
  setreg(0xD8, 0xFE);
}

void St62Module::vpp(bool on) { port().lines.load(0xE9, on ? group().vpp_on : 0x00); }

void St62Module::power_down() {
  vpp(false);
  disvcc();
  port().delays.waitms(100);
  port().pins.setvop(0);
  port().pins.setvhh(0);
  port().pins.setvcc(0);
  port().delays.waitms(500);
  initio();
}

// The page walk over the zone: pages devstart / 64 to the device end's, the offsets of
// the first and last page cut to the zone, every buffer access inside the buffer.
int St62Module::walk(Walk kind) {
  const mcu_eprom::Zone z = zone_();
  const std::optional<std::uint32_t> last_buffer = mcu_eprom::walk_end(
      {z.bufstart, z.bufend, z.devstart, kDeviceEnd + 1}, buffer_.BufferLength());
  if (!last_buffer || z.devstart > kDeviceEnd) {
    resultadr_ = z.devstart;
    return mcu_eprom::kFailed;
  }
  const std::uint32_t first = z.devstart, last = z.devstart + (*last_buffer - z.bufstart);
  // A readout-protected part reads 00h, the erased value, wherever it is read: it is
  // neither blank nor checkable, so no walk but the read runs on it.
  if (kind != Walk::Read && protect_st62()) {
    resultadr_ = first;
    while (resultadr_ < last && reserved(resultadr_)) ++resultadr_;
    return mcu_eprom::kFailed;
  }
  power_up(kind == Walk::Program);
  int result = mcu_eprom::kOk;
  std::uint32_t a = first;
  for (std::uint32_t page = first / 64; page <= last / 64 && result == mcu_eprom::kOk; ++page) {
    if (kind != Walk::Program && port().checks.chk_key() == kEsc) {
      result = mcu_eprom::kFailed;
      break;
    }
    setpage(std::uint8_t(page));
    if (kind == Walk::Program) vpp(true);
    for (; a <= last && a / 64 == page; ++a) {
      const std::uint32_t b = z.bufstart + (a - first);
      const auto window = std::uint8_t(kWindow + a % 64);
      if (kind == Walk::Program && a % 16 == 0) {
        engine_.show_counter(kCounter, a);
        if (port().checks.chk_key() == kEsc) {
          result = mcu_eprom::kFailed;
          break;
        }
      }
      if (kind == Walk::Read) {
        buffer_.WriteToBuffer(rd(window), b);
        continue;
      }
      if (reserved(a)) continue;
      const auto want = std::uint8_t(kind == Walk::Blank ? 0x00 : buffer_.ReadBuffer(b));
      bool ok = false;
      if (kind == Walk::Program)
        for (int t = 0; t < kTries && !ok; ++t) ok = wr(window, want) == want;
      else
        ok = rd(window) == want;
      if (!ok) {
        result = mcu_eprom::kFailed;
        break;
      }
    }
  }
  resultadr_ = result == mcu_eprom::kOk ? last : a;
  if (kind == Walk::Program && result == mcu_eprom::kOk) engine_.show_counter(kCounter, last);
  power_down();
  return result;
}

int St62Module::progop() { return walk(Walk::Program); }
int St62Module::readop() { return walk(Walk::Read); }
int St62Module::verifyop() { return walk(Walk::Verify); }
int St62Module::blankop() { return walk(Walk::Blank); }

bool St62Module::protect_st62() {
  power_up(false);
  setpage(last_page());
  const std::uint8_t flag = rd(kProtectFlag), key = rd(kProtectByte);
  power_down();
  return flag == 0xFF ? (key & 0x09) == 0x09 : key == 0xFF;
}

int St62Module::protectop() {
  power_up(true);
  setpage(last_page());
  const std::uint8_t flag = rd(kProtectFlag);
  setpage(last_page());
  vpp(true);
  wr(kProtectByte, flag == 0xFF ? 0x09 : 0xFF);
  power_down();
  // The part says whether the write took: a byte that did not program is no success.
  return protect_st62() ? mcu_eprom::kOk : mcu_eprom::kFailed;
}

bool St62Module::eeprom_in_buffer() {
  if (buffer_.BufferLength() >= kEepromBuffer + kEepromBytes) return true;
  resultadr_ = kEepromBuffer;
  return false;
}

int St62Module::eeprom_prog_st62() {
  if (!eeprom_in_buffer()) return mcu_eprom::kFailed;
  power_up(false);
  int result = mcu_eprom::kOk;
  std::uint32_t a = kEepromBuffer;
  for (std::uint8_t bank = 1; bank <= 2 && result == mcu_eprom::kOk; ++bank) {
    engine_.show_counter(kCounter, a);
    if (port().checks.chk_key() == kEsc) {
      result = mcu_eprom::kFailed;
      break;
    }
    setreg(kEepromEnable, 0x01);
    setreg(kBank, bank);
    for (std::uint8_t i = 0; i < 64; ++i, ++a) {
      setreg(i, std::uint8_t(buffer_.ReadBuffer(a)), true);
      bool busy = true;
      for (int n = 0; n < kBusyReads && busy; ++n) busy = rd(kStatus) & 0x02;
      if (busy) {
        result = mcu_eprom::kFailed;
        break;
      }
    }
  }
  resultadr_ = result == mcu_eprom::kOk ? a - 1 : a;
  if (result == mcu_eprom::kOk) engine_.show_counter(kCounter, a - 1);
  power_down();
  return result;
}

int St62Module::eeprom_walk(bool verify) {
  if (!eeprom_in_buffer()) return mcu_eprom::kFailed;
  power_up(false);
  int result = mcu_eprom::kOk;
  std::uint32_t a = kEepromBuffer;
  for (std::uint8_t bank = 1; bank <= 2 && result == mcu_eprom::kOk; ++bank) {
    if (port().checks.chk_key() == kEsc) {
      result = mcu_eprom::kFailed;
      break;
    }
    setreg(kBank, bank);
    for (std::uint8_t i = 0; i < 64; ++i, ++a) {
      const std::uint8_t v = rd(i);
      if (!verify) {
        buffer_.WriteToBuffer(v, a);
      } else if (v != std::uint8_t(buffer_.ReadBuffer(a))) {
        result = mcu_eprom::kFailed;
        break;
      }
    }
  }
  resultadr_ = result == mcu_eprom::kOk ? a - 1 : a;
  power_down();
  return result;
}

int St62Module::eeprom_read_st62() { return eeprom_walk(false); }
int St62Module::eeprom_verify_st62() { return eeprom_walk(true); }

int St62Module::option_prog_st62() {
  power_up(true, true);
  setpage(kOptionPage);
  vpp(true);
  bool ok = false;
  for (int t = 0; t < kTries && !ok; ++t) ok = wr(kWindow, option_, port::DelayId::dly10m) == option_;
  power_down();
  return ok ? mcu_eprom::kOk : mcu_eprom::kFailed;
}

int St62Module::option_read_st62() {
  power_up(false, true);
  setpage(kOptionPage);
  option_ = rd(kWindow);
  power_down();
  return mcu_eprom::kOk;
}

int St62Module::operate(device::Op op, const device::OpArgument& argument) {
  const int selector = device::argument_value<device::Selector>(argument, 0);
  const bool eeprom = selector == kWithEeprom && typno() == kE65B;
  switch (op) {
    case device::Op::Program: {
      if (const int r = progop()) return r;
      return eeprom && eeprom_prog_st62() ? kEepromFailed : mcu_eprom::kOk;
    }
    case device::Op::Verify: {
      if (const int r = verifyop()) return r;
      return eeprom && eeprom_verify_st62() ? kEepromFailed : mcu_eprom::kOk;
    }
    case device::Op::Read: return readop();
    case device::Op::Blank: return blankop();
    case device::Op::Security:
      if (selector != kOptionByte) return protectop();
      return typno() == kE65B ? option_prog_st62() : device::kNoOperation;
    default: return device::kNoOperation;
  }
}

int St62Module::read_begin(int) {
  if (protect_st62()) return kProtected;
  reading_ = true;
  page_ = -1;
  power_up(false);
  return 0;
}

int St62Module::read_byte(std::uint32_t address) {
  if (address > kDeviceEnd) return 0;
  if (int(address / 64) != page_) {
    page_ = int(address / 64);
    setpage(std::uint8_t(page_));
  }
  return rd(std::uint8_t(kWindow + address % 64));
}

void St62Module::read_end() {
  if (!reading_) return;
  reading_ = false;
  power_down();
}

}  // namespace st62
