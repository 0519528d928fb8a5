#include "hc705sr3/module.hpp"

#include <array>

#include "hc705_boot/progress.hpp"
#include "hc705sr3_loader_images/program_sr3.hpp"
#include "hc705sr3_loader_images/read_sr3.hpp"

namespace hc705sr3 {
namespace {

using hc705_boot::BoundedWait;
using hc705_boot::LatchBit;

constexpr std::uint8_t kE0 = 0xE0, kE1 = 0xE1, kE2 = 0xE2, kE3 = 0xE3;
constexpr std::uint8_t kVopEnable = 0xEB, kVccEnable = 0xED;
constexpr std::uint8_t kRequest = 0x01;          // E1h bit 0, pin 9
constexpr LatchBit kStrobe{kE1, 0x02};           // the part's strobe, pin 10
constexpr std::uint16_t kVcc = 125, kVopRead = 100, kVopProgram = 135;
constexpr BoundedWait kStrobeWait{300, 3};
constexpr BoundedWait kProgramStrobeWait{300, 2};

constexpr std::array<mcu_eprom_family::McuRow, 2> kMotorolaTypes{{
    {.name = "MC68HC705SR3", .size = 0x2000, .vpp = 0, .vcc = 0, .pulse_limit = 1, .adaptor = nullptr},
    {},
}};
constexpr std::array<device::MakerEntry<mcu_eprom_family::McuRow>, 1> kMakers{{{.name = "MOTOROLA", .types = kMotorolaTypes}}};
constexpr std::array<const char*, 1> kVppNames{"12.5V"};
constexpr std::array<std::uint16_t, 1> kVppCodes{kVopProgram};
constexpr std::array<const char*, 1> kVccNames{"5.0V"};
constexpr std::array<std::uint16_t, 1> kVccCodes{kVcc};

bool outside(std::uint32_t a) { return a <= 0x0FFF || (a >= 0x1F00 && a <= 0x1FEF); }

}  // namespace

mcu_eprom_family::McuTables tables() {
  // 13.5 V: the level the part is programmed at (the status zone names it 12.5V).
  return {.makers = kMakers, .vpp = {kVppNames, kVppCodes}, .vcc = {kVccNames, kVccCodes}, .blank_bit = "FF", .vpp_limit_mv = 13500};
}

std::unique_ptr<device::Module> make_module(const mcu_eprom_family::ModuleInputs& in) {
  if (!in.image) return nullptr;  // the program allocates no device image
  return std::make_unique<Hc705sr3Module>(in.port, in.buffer, *in.image, hc705_boot::address_shower(in.console, 6, 72));
}
std::span<const std::uint8_t> read_download() { return images::read_sr3; }
std::span<const std::uint8_t> program_download() { return images::program_sr3; }

void gap_fill(console::Buffer& target) {
  for (std::uint32_t a = 0; a <= kLast; ++a)
    if (outside(a)) target.WriteToBuffer(0xFF, a);
}

// Power-up, the count-prefixed download (the count n, then n more bytes) and the 55h on
// pins 1-8; false on a link failure.
bool Hc705sr3Module::open(std::span<const std::uint8_t> download, std::uint16_t vop) {
  port::Delays& d = link_.delays();
  port::Port& p = link_.port();
  link_.change(kE2, 0x0F, 0);
  link_.change(kE1, 0xFE, 0);
  link_.change(kE3, 0x06, 0);
  p.pins.setvcc(kVcc);
  p.pins.setvop(vop);
  link_.set_bits(kE3, 0xC0);
  d.dly01m();
  p.io.set_latch_bits(kVccEnable, 0x18);
  d.waitms(200);
  link_.usart_start();
  link_.set_bits(kE2, 0x06);
  link_.set_bits(kE1, 0x04);
  link_.clear_bits(kE1, kRequest);
  d.dly01m();
  link_.change(kE2, 0x0F, 0xD0);  // the mode bits 1101b
  link_.set_bits(kE3, 0x01);
  d.dly01m();
  link_.change(kE0, 0, 0xFF);
  d.dly01m();
  link_.set_bits(kE3, 0x20);
  d.dly01m();
  p.io.set_latch_bits(kVccEnable, 0x20);
  d.waitms(50);
  link_.set_bits(kE3, 0x10);
  d.dly01m();
  p.io.set_latch_bits(kVopEnable, 0x10);
  d.waitms(50);
  link_.set_bits(kE3, 0x08);  // the part leaves reset
  d.waitms(100);
  if (download.empty()) return false;
  const std::size_t count = std::size_t(download[0]) + 1;  // the count byte's n, and the count itself
  for (std::size_t k = 0; k < count && k < download.size(); ++k) {
    d.dly2m();
    if (!link_.wait_txrdy({3000, 2})) return false;
    link_.send_byte(download[k]);
  }
  link_.wait_input(kStrobe, false, kStrobeWait);  // no failure on a time-out
  link_.change(kE0, 0, 0xFF);
  return p.io.read_index(kE0) == hc705_boot::kSyncByte;
}

void Hc705sr3Module::power_down() {
  port::Delays& d = link_.delays();
  port::Port& p = link_.port();
  link_.clear_bits(kE3, 0x08);
  d.waitms(50);
  p.io.load_latch(kVopEnable, 0);
  d.dly01m();
  d.waitms(50);
  p.io.load_latch(kVccEnable, 0);
  d.dly01m();
  link_.clear_bits(kE3, 0x20);
  d.waitms(50);
  p.io.load_latch(kVccEnable, 0);
  d.dly01m();
  link_.clear_bits(kE3, 0xC0);
  d.waitms(50);
  p.pins.setvop(0);
  p.pins.setvhh(0);
  p.pins.setvcc(0);
  d.waitms(200);
  p.pins.initio();
  d.waitms(500);
}

int Hc705sr3Module::readop(int target) {
  console::Buffer& into = target == 1 ? buffer_ : image_;
  int result = open(read_download(), kVopRead) ? 0 : kLinkFailure;
  for (std::uint32_t a = 0; result == 0 && a <= kLast; ++a) {
    link_.set_bits(kE1, kRequest);
    if (!link_.wait_input(kStrobe, true, kStrobeWait)) {
      result = kLinkFailure;
      break;
    }
    link_.change(kE0, 0, 0xFF);
    into.WriteToBuffer(link_.port().io.read_index(kE0), a);
    link_.clear_bits(kE1, kRequest);
    link_.wait_input(kStrobe, false, kStrobeWait);  // no failure on a time-out
  }
  power_down();
  return result;
}

int Hc705sr3Module::progop() {
  int result = open(program_download(), kVopProgram) ? 0 : kLinkFailure;
  for (std::uint32_t a = 0; result == 0 && a <= kLast; ++a) {
    if (show_) show_(a);
    const std::uint8_t byte = std::uint8_t(buffer_.ReadBuffer(a));
    link_.change(kE0, 0, byte);
    link_.set_bits(kE1, kRequest);
    if (byte != 0xFF) link_.delays().waitms(1);
    if (!link_.wait_input(kStrobe, true, kProgramStrobeWait)) {
      result = kLinkFailure;
      break;
    }
    link_.change(kE0, 0, 0xFF);
    if (link_.port().io.read_index(kE0) != byte) {
      fail_address_ = a;
      result = kWrongByte;
      break;
    }
    link_.clear_bits(kE1, kRequest);
    link_.wait_input(kStrobe, false, kStrobeWait);
  }
  power_down();
  return result;
}

int Hc705sr3Module::read_back() {
  const int r = readop(2);
  gap_fill(image_);
  return r;
}

int Hc705sr3Module::operate(device::Op op, const device::OpArgument& argument) {
  switch (op) {
    case device::Op::Read: {
      const int target = device::argument_value<device::Image>(argument, 1);
      const int r = readop(target);
      gap_fill(target == 1 ? buffer_ : image_);
      return r;
    }
    case device::Op::Blank: return blankop();
    case device::Op::Verify: return verifyop();
    case device::Op::Program: return progop();
    default: return device::kNoOperation;
  }
}

}  // namespace hc705sr3
