#include "c100/device.hpp"

#include <array>

namespace c100 {
namespace {

constexpr std::uint8_t kAddressLow = 0xE0, kAddressHigh = 0xE1, kData = 0xE4;
constexpr std::uint8_t kVccEnable = 0xED, kVccOn = 0x08;
constexpr port::LatchLine kVppPin = port::ttl_pin(17), kPulsePin = port::ttl_pin(21), kRunPin = port::ttl_pin(24),
                          kVerifyPin = port::ttl_pin(27), kVccPin = port::ttl_pin(32);
constexpr int kVcc = 125, kCodeVpp = 127, kLockVpp = 128;
constexpr int kPulses = 25;

const mcu_eprom::WalkRule kWalk{0xFF, true, true, kCounterRow, kCounterColumn, 4};

constexpr std::array<TypeRow, 1> kPhilipsTypes{{{.name = "97C100", .size = 0x8000, .reserved = 0}}};
constexpr std::array<device::MakerEntry<TypeRow>, kMakerCount> kMakers{{{.name = "PHILIPS", .types = kPhilipsTypes}}};

}  // namespace

std::span<const device::MakerEntry<TypeRow>> makers() { return kMakers; }

void Device::set_mode(Mode mode) {
  port::LineSet set;
  set.keep[3] = 0xF0;
  set.set[3] = std::uint8_t(mode);
  set.writes = 1u << 3;
  port_.lines.apply(set);
}

void Device::set_address(std::uint32_t address) {
  port_.lines.load(kAddressLow, std::uint8_t(address));
  port_.lines.load(kAddressHigh, std::uint8_t(address >> 8));
}

void Device::write_data(std::uint8_t value) { port_.lines.load(kData, value); }

// The data pins released (the shadow keeps its byte), then read back.
std::uint8_t Device::read_data() {
  port::LatchSequence bus(port_.io);
  bus.out(kData, 0xFF);
  bus.start();
  return bus.in(kData);
}

void Device::vpp_on() {
  port_.lines.raise(kVppPin);
  port_.lines.raise(port::vop_switch(kVppPin));
}

void Device::vpp_off() { port_.lines.lower(port::vop_switch(kVppPin)); }

void Device::pulse25() {
  for (int i = 0; i < kPulses; ++i) {
    port_.lines.lower(kPulsePin);
    port_.delays.dly01m();
    port_.lines.raise(kPulsePin);
  }
}

void Device::power_up(Mode mode, int vpp_code) {
  port_.lines.lower(kRunPin);
  set_mode(mode);
  if (vpp_code) port_.pins.setvop(vpp_code);
  port_.pins.setvcc(kVcc);
  port_.lines.raise(kVccPin);
  port_.lines.raise({kVccEnable, kVccOn});
  port_.delays.waitms(200);
  port_.lines.raise(kRunPin);
}

void Device::power_down() {
  vpp_off();
  port_.lines.lower(kVppPin);
  port_.delays.waitms(100);
  port_.lines.load(kVccEnable, 0);
  port_.lines.lower(kVccPin);
  port_.delays.waitms(100);
  port_.pins.setvop(0);
  port_.pins.setvhh(0);
  port_.pins.setvcc(0);
  port_.delays.waitms(500);
  port_.pins.initio();
  port_.delays.waitms(200);
}

int Device::sigcheck() {
  power_up(Mode::Signature, 0);
  bool matches = true;
  for (int i = 0; i < 2 && matches; ++i) {
    set_address(kSignatureAddress + std::uint32_t(i));
    matches = read_data() == kSignature[i];
  }
  power_down();
  return matches ? kOk : kWrongDevice;
}

int Device::progop(const mcu_eprom::Zone& zone, const console::Buffer& buffer, const mcs51_encryption::KeyTable& key) {
  if (sigcheck() != kOk) return kWrongDevice;
  if (!mcu_eprom::walk_end(zone, buffer.BufferLength())) {
    resultadr_ = zone.devstart;
    return kFailed;
  }
  power_up(Mode::Code, kCodeVpp);
  const mcu_eprom::WalkEnd end = engine_.walk(zone, buffer.BufferLength(), kWalk, [&](std::uint32_t a, std::uint32_t b) {
    const std::uint8_t d = std::uint8_t(buffer.ReadBuffer(b));
    set_address(a);
    write_data(d);
    vpp_on();
    pulse25();
    vpp_off();
    // The data pins are released before pin 27 turns the part's outputs on.
    write_data(0xFF);
    port_.lines.lower(kVerifyPin);
    port_.delays.dly10u();
    const std::uint8_t raw = read_data();
    port_.lines.raise(kVerifyPin);
    return key.decode(raw, a) == d;
  });
  resultadr_ = end.resultadr;
  power_down();
  return end.result;
}

int Device::read_walk(const mcu_eprom::Zone& zone, std::uint32_t buffer_length, const mcu_eprom::Engine::ByteCheck& each,
                      const mcs51_encryption::KeyTable* key) {
  if (sigcheck() != kOk) return kWrongDevice;
  if (!mcu_eprom::walk_end(zone, buffer_length)) {
    resultadr_ = zone.devstart;
    return kFailed;
  }
  power_up(Mode::Read, 0);
  const mcu_eprom::WalkEnd end = engine_.walk(zone, buffer_length, kWalk, [&](std::uint32_t a, std::uint32_t b) {
    set_address(a);
    const std::uint8_t raw = read_data();
    return each(a, b, key ? key->decode(raw, a) : raw);
  });
  resultadr_ = end.resultadr;
  power_down();
  return end.result;
}

int Device::verifyop(const mcu_eprom::Zone& zone, const console::Buffer& buffer, const mcs51_encryption::KeyTable& key) {
  return read_walk(zone, buffer.BufferLength(), mcu_eprom::matches(buffer), &key);
}

int Device::blankop(const mcu_eprom::Zone& zone, const console::Buffer& buffer) {
  return read_walk(zone, buffer.BufferLength(), mcu_eprom::blank_byte(), nullptr);
}

int Device::readop(const mcu_eprom::Zone& zone, console::Buffer& buffer, const mcs51_encryption::KeyTable& key) {
  return read_walk(zone, buffer.BufferLength(), mcu_eprom::store_into(buffer), &key);
}

int Device::encryptop(const mcs51_encryption::KeyTable& key) {
  if (sigcheck() != kOk) return kWrongDevice;
  power_up(Mode::Key, kCodeVpp);
  for (int a = 0; a < kKeyBytes; ++a) {
    set_address(std::uint32_t(a));
    write_data(key.at(a));
    vpp_on();
    pulse25();
    vpp_off();
  }
  resultadr_ = kKeyBytes - 1;
  power_down();
  return kOk;
}

void Device::lockbit(int n) {
  power_up(n == 1 ? Mode::Lock1 : Mode::Lock2, kLockVpp);
  set_address(0);
  write_data(0xFF);
  vpp_on();
  pulse25();
  vpp_off();
  power_down();
}

int Device::read_begin() {
  if (sigcheck() != kOk) return kWrongDevice;
  power_up(Mode::Read, 0);
  return kOk;
}

std::uint8_t Device::read_next(std::uint32_t address, const mcs51_encryption::KeyTable& key) {
  set_address(address);
  return key.decode(read_data(), address);
}

}  // namespace c100
