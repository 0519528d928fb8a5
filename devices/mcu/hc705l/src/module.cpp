#include "hc705l/module.hpp"

#include "hc705_boot/progress.hpp"
#include "hc705l_loader_images/program_l16.hpp"
#include "hc705l_loader_images/program_l5.hpp"

namespace hc705l {
namespace {

using hc705_boot::BoundedWait;
using hc705_boot::LatchBit;

constexpr std::uint8_t kE0 = 0xE0, kE1 = 0xE1, kE2 = 0xE2, kE3 = 0xE3;
constexpr std::uint8_t kVopEnable = 0xEB, kVhhEnable = 0xF3, kVccEnable = 0xED;
constexpr std::uint8_t kStrobe = 0x01;             // E1h bit 0, pin 9: low, a byte offered
constexpr std::uint8_t kStreamLine = 0x01;         // E2h bit 0, pin 17
constexpr LatchBit kReady{kE3, 0x01};              // the part's ready line, pin 25
constexpr LatchBit kEndOfTransfer{kE2, 0x02};      // pin 18: low, done
constexpr std::uint16_t kVcc = 126, kVhh = 148, kVop = 125;
constexpr std::uint8_t kEndByte = 0xAA;
constexpr std::optional<port::DelayId> kNoDelay = std::nullopt;

constexpr TypeRow kRows[kTypeCount] = {
    {.name = "MC68HC705L5",
     .size = 0x4000,
     .dumped = {{{0x1000, 0x2FFF}, {0x3FF0, 0x3FFF}}},
     .programmed = {{{0x1000, 0x3FFF}, {1, 0}}},
     .byte_wait_ms = 5,
     .loader = images::program_l5},
    {.name = "MC68HC705L16",
     .size = 0x10000,
     .dumped = {{{0x1000, 0x4FFF}, {0xFFF0, 0xFFFF}}},
     .programmed = {{{0x1000, 0x4FFF}, {0xFFF0, 0xFFFF}}},
     .byte_wait_ms = 6,
     .loader = images::program_l16},
};

constexpr std::array<mcu_eprom_family::McuRow, 3> kMotorolaTypes{{
    {.name = kRows[0].name, .size = kRows[0].size, .vpp = 0, .vcc = 0, .pulse_limit = 1, .adaptor = "-68HC705L5-Q"},
    {.name = kRows[1].name, .size = kRows[1].size, .vpp = 0, .vcc = 0, .pulse_limit = 1, .adaptor = "-68HC705L5-Q"},
    {},
}};
constexpr std::array<device::MakerEntry<mcu_eprom_family::McuRow>, 1> kMakers{{{.name = "MOTOROLA", .types = kMotorolaTypes}}};
constexpr std::array<const char*, 1> kVppNames{"12.5V"};
constexpr std::array<std::uint16_t, 1> kVppCodes{kVop};
constexpr std::array<const char*, 1> kVccNames{"5.0V"};
constexpr std::array<std::uint16_t, 1> kVccCodes{kVcc};
constexpr std::uint32_t kDeviceStarts[kTypeCount] = {0x1000, 0x1000};

template <typename F>
void each_address(const std::array<Range, 2>& ranges, F&& f) {
  for (const Range& r : ranges)
    for (std::uint32_t a = r.first; a <= r.last && r.first <= r.last; ++a)
      if (!f(a)) return;
}

}  // namespace

const TypeRow& type_row(int type) { return kRows[type == 1 ? 1 : 0]; }

mcu_eprom_family::McuTables tables() {
  return {.makers = kMakers,
          .vpp = {kVppNames, kVppCodes},
          .vcc = {kVccNames, kVccCodes},
          .blank_bit = "FF",
          .device_starts = kDeviceStarts,
          .vpp_limit_mv = 12500};  // the part's programming level
}

std::unique_ptr<device::Module> make_module(const mcu_eprom_family::ModuleInputs& in) {
  if (!in.image) return nullptr;  // the program allocates no device image
  auto type = [setting = in.setting] { return setting ? setting().typno : 0; };
  return std::make_unique<Hc705lModule>(in.port, type, in.buffer, *in.image, hc705_boot::address_shower(in.console, 6, 72));
}

void gap_fill(console::Buffer& target, int type) {
  const TypeRow& row = type_row(type);
  for (std::uint32_t a = 0; a < 0x1000; ++a) target.WriteToBuffer(0xFF, a);
  for (std::uint32_t a = row.dumped[0].last + 1; a < row.dumped[1].first; ++a) target.WriteToBuffer(0xFF, a);
}

void Hc705lModule::set_mode(Mode mode) { link_.change(kE2, 0x0F, std::uint8_t(mode)); }

// The part held in reset while the supplies, the USART and the mode come up; its VDD
// (pin 31) before the USART set-up for a download, after it for a dump; then VHH, Vop
// and the reset released.
void Hc705lModule::power_up(Mode mode) {
  port::Delays& d = link_.delays();
  port::Port& p = link_.port();
  link_.set_bits(kE1, 0x03);
  link_.clear_bits(kE3, 0x08);
  link_.set_bits(kE2, 0xF1);
  p.pins.setvcc(kVcc);
  p.pins.setvhh(kVhh);
  p.pins.setvop(kVop);
  const auto vcc_on = [&](std::uint8_t e3_bit, std::uint8_t enable_bit) {
    link_.set_bits(kE3, e3_bit);
    d.dly01m();
    p.io.set_latch_bits(kVccEnable, enable_bit);
  };
  vcc_on(0x80, 0x08);  // pin 32
  d.waitms(200);
  if (mode == Mode::Download) {
    vcc_on(0x40, 0x10);  // pin 31
    d.waitms(50);
  }
  link_.set_bits(kE2, kStreamLine);
  link_.usart_start();
  link_.set_bits(kE1, 0x0C | kStrobe);
  d.dly01m();
  set_mode(mode);
  d.dly01m();
  link_.latch_e4_write(0xFF);
  d.dly01m();
  link_.change(kE0, 0, 0xFF);
  d.dly01m();
  if (mode == Mode::Dump) {
    vcc_on(0x40, 0x10);
    d.waitms(50);
  }
  link_.set_bits(kE3, 0x10);  // VHH onto pin 29
  d.dly01m();
  p.io.set_latch_bits(kVhhEnable, 0x10);
  d.waitms(50);
  link_.set_bits(kE3, 0x20);  // Vop onto pin 30
  d.dly01m();
  p.io.set_latch_bits(kVopEnable, 0x20);
  d.waitms(50);
  link_.set_bits(kE3, 0x08);  // the part starts
}

void Hc705lModule::power_down() {
  port::Delays& d = link_.delays();
  port::Port& p = link_.port();
  loaded_ = false;
  link_.clear_bits(kE3, 0x08);
  d.waitms(50);
  p.io.load_latch(kVopEnable, 0);
  d.dly01m();
  p.io.clear_latch_bits(kVccEnable, 0x20);
  d.dly01m();
  link_.clear_bits(kE3, 0x20);
  d.waitms(50);
  p.io.load_latch(kVhhEnable, 0);
  d.dly01m();
  link_.clear_bits(kE3, 0x10);
  d.waitms(50);
  p.io.clear_latch_bits(kVccEnable, 0x10);
  d.dly01m();
  link_.clear_bits(kE3, 0x40);
  d.waitms(50);
  p.pins.setvop(0);
  p.pins.setvhh(0);
  d.waitms(50);
  p.io.load_latch(kVccEnable, 0);
  d.dly01m();
  link_.clear_bits(kE3, 0x80);
  p.pins.setvcc(0);
  d.waitms(500);
  p.pins.initio();
  d.waitms(200);
}

int Hc705lModule::readop(int target) {
  const TypeRow& r = row();
  std::vector<std::uint8_t> dump(r.size, 0xFF);
  power_up(Mode::Dump);
  bool ok = true;
  each_address(r.dumped, [&](std::uint32_t a) {
    const auto b = link_.receive(BoundedWait{30000, 3});
    if (b) dump[a] = *b;
    return ok = b.has_value();
  });
  if (ok) {
    link_.delays().waitms(5);
    ok = link_.wait_input(kEndOfTransfer, false, BoundedWait{1000, 2});
  }
  power_down();
  if (!ok) return kLinkFailure;
  console::Buffer& into = target == 1 ? buffer_ : image_;
  each_address(r.dumped, [&](std::uint32_t a) {
    into.WriteToBuffer(dump[a], a);
    return true;
  });
  return 0;
}

int Hc705lModule::loaderload() {
  const std::span<const std::uint8_t> loader = row().loader;
  power_up(Mode::Download);
  for (std::size_t i = 0; i < loader.size(); ++i) {
    if (!link_.wait_input(kReady, false, BoundedWait{10000, 2}) || !link_.wait_txrdy(BoundedWait{30000, 3, kNoDelay})) {
      fail_address_ = std::uint32_t(i);
      power_down();
      return kLinkFailure;
    }
    link_.send_byte(loader[i], port::DelayId::dly01m);
  }
  link_.delays().waitms(2);
  if (!link_.wait_input(kEndOfTransfer, false, BoundedWait{10000, 1})) {
    fail_address_ = std::uint32_t(loader.size());
    power_down();
    return kLinkFailure;
  }
  link_.set_bits(kE2, kStreamLine);
  loaded_ = true;
  return 0;
}

int Hc705lModule::progop() {
  if (!loaded_ && loaderload() != 0) return kLinkFailure;
  loaded_ = false;
  port::Delays& d = link_.delays();
  const TypeRow& r = row();
  link_.set_bits(kE1, 0x80);
  link_.strobe_nibble(0x6);
  d.dly01m();
  link_.set_bits(kE1, kStrobe);
  link_.set_bits(kE3, kReady.mask);
  link_.latch_e4_write(0xFF);
  link_.change(kE0, 0, 0xFF);
  d.dly01m();
  set_mode(Mode::Program);
  d.dly01m();
  link_.clear_bits(kE2, kStreamLine);
  d.dly01m();
  int result = 0;
  each_address(r.programmed, [&](std::uint32_t a) {
    if (show_) show_(a);
    fail_address_ = a;
    const std::uint8_t byte = std::uint8_t(buffer_.ReadBuffer(a));
    if (!link_.wait_input(kReady, true, BoundedWait{10000, 2})) {
      result = kLinkFailure;
      return false;
    }
    link_.latch_e4_write(byte);
    link_.clear_bits(kE1, kStrobe);
    if (byte != 0xFF) d.waitms(r.byte_wait_ms);
    const bool answered = link_.wait_input(kReady, false, BoundedWait{10000, 2});
    const std::uint8_t back = link_.port().io.read_index(kE0);
    link_.set_bits(kE1, kStrobe);
    if (!answered) result = kLinkFailure;
    else if (back != byte) result = kWrongByte;
    return result == 0;
  });
  if (result == 0) {
    d.waitms(5);
    if (link_.port().io.read_index(kE0) != kEndByte) result = kLinkFailure;
  }
  power_down();
  return result;
}

// The gap fill only after a whole dump.
int Hc705lModule::read_back() {
  const int read = readop(2);
  if (read == 0) gap_fill(image_, type_ ? type_() : 0);
  return read;
}

int Hc705lModule::operate(device::Op op, const device::OpArgument& argument) {
  switch (op) {
    case device::Op::Read: {
      const int target = device::argument_value<device::Image>(argument, 1);
      const int r = readop(target);
      if (target != 1 || r == 0) gap_fill(target == 1 ? buffer_ : image_, type_ ? type_() : 0);
      return r;
    }
    case device::Op::DeviceCheck: return loaderload();
    case device::Op::Program: return progop();
    case device::Op::Blank: return blankop();
    case device::Op::Verify: return verifyop();
    default: return device::kNoOperation;
  }
}

}  // namespace hc705l
