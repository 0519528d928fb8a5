#include "cop8/cop8sa_link.hpp"

namespace cop8 {
namespace {

constexpr int kClockPin = 16, kDataPin = 17, kCommandPin = 18, kReplyPin = 24, kResetPin = 26, kModePin = 33,
              kPulsePin = 35, kSupplyPin = 36, kVppPinA = 5, kVppPinB = 28;
constexpr port::LatchLine kVccSwitch{0xED, 0x02};
constexpr int kFrameClocks = 9, kModeClocks = 10, kMorePulses = 6;

}  // namespace

void Cop8saLink::pin(int n, bool high) { port_.lines.drive(port::ttl_pin(n), high); }

void Cop8saLink::vpp_on_cop8sa() {
  pin(kVppPinB, true);
  port_.lines.raise(port::vop_switch(port::ttl_pin(kVppPinB)));
  pin(kVppPinA, true);
  port_.lines.raise(port::vop_switch(port::ttl_pin(kVppPinA)));
  pin(kDataPin, false);
}

void Cop8saLink::vpp_off_cop8sa() {
  port_.lines.lower(port::vop_switch(port::ttl_pin(kVppPinA)));
  pin(kVppPinA, false);
  port_.lines.lower(port::vop_switch(port::ttl_pin(kVppPinB)));
  pin(kVppPinB, false);
}

void Cop8saLink::vcc_on_e4b3() {
  pin(kSupplyPin, true);
  port_.lines.raise(kVccSwitch);
}

void Cop8saLink::vcc_off_e4b3() {
  port_.lines.lower(kVccSwitch);
  pin(kSupplyPin, false);
}

void Cop8saLink::clock() {
  pin(kClockPin, false);
  pin(kClockPin, true);
}

bool Cop8saLink::reply() { return port_.lines.read(port::ttl_pin(kReplyPin)); }

void Cop8saLink::start_pattern() {
  port::LineSet set;
  set.keep = {0x0F, 0x00, 0x00, 0x00, 0xF0};
  set.writes = 0x1F;
  port_.lines.apply(set);
}

void Cop8saLink::levels(std::uint16_t vcc, int wait_ms) {
  port_.pins.setvcc(vcc);
  port_.pins.setvop(kVop);
  waitms(wait_ms);
}

void Cop8saLink::pgm_mode_on() {
  start_pattern();
  pin(kReplyPin, true);
  vcc_on_e4b3();
  waitms(100);
  pin(kDataPin, true);
  pin(kResetPin, true);
  vpp_on_cop8sa();
  waitms(100);
  pin(kClockPin, true);
  for (int i = 0; i < kModeClocks; ++i) clock();
  pin(kClockPin, false);
}

void Cop8saLink::pgm_mode_off() {
  pin(kClockPin, false);
  for (int i = 0; i < kModeClocks; ++i) clock();
  pin(kClockPin, true);
  pin(kDataPin, false);
  vpp_off_cop8sa();
  waitms(100);
  pin(kResetPin, true);
  pin(kDataPin, true);
  pin(kReplyPin, true);
  start_pattern();
  vcc_off_e4b3();
  waitms(100);
}

void Cop8saLink::setmode_cop8(int mode) {
  pin(kReplyPin, true);
  pin(kDataPin, false);
  pin(kResetPin, false);
  if (mode == 1 || mode == 0) pin(kModePin, mode == 1);
}

void Cop8saLink::power_down() {
  vpp_off_cop8sa();
  waitms(200);
  vcc_off_e4b3();
  waitms(200);
  port_.pins.setvhh(0);
  port_.pins.setvop(0);
  port_.pins.setvcc(0);
  waitms(200);
  port_.pins.defio();
}

std::uint8_t Cop8saLink::frame(const std::uint8_t* command, const std::uint8_t* data, bool sample) {
  std::uint8_t value = 0;
  pin(kClockPin, true);
  for (int c = 1; c <= kFrameClocks; ++c) {
    const int bit = c - 1;
    if (command) port_.lines.stage(port::ttl_pin(kCommandPin), c < kFrameClocks && (*command >> bit & 1));
    if (data) port_.lines.stage(port::ttl_pin(kDataPin), c < kFrameClocks && (*data >> bit & 1));
    if (command || data) port_.lines.write(port::ttl_pin(kCommandPin));
    clock();
    if (sample && c >= 2 && reply()) value |= std::uint8_t(1u << (c - 2));
  }
  pin(kClockPin, false);
  return value;
}

void Cop8saLink::send_cop8(std::uint8_t byte) { frame(&byte, nullptr, false); }

std::uint8_t Cop8saLink::serial_byte(std::uint8_t byte) { return frame(&byte, nullptr, true); }

std::uint8_t Cop8saLink::serial_cmd(std::uint8_t byte) {
  const std::uint8_t r = serial_byte(byte);
  return byte == 0 ? std::uint8_t(r & 0x7F) : r;
}

std::uint8_t Cop8saLink::recv_cop8() { return frame(nullptr, nullptr, true); }

void Cop8saLink::clock9() { frame(nullptr, nullptr, false); }

int Cop8saLink::pulse_loop() {
  port::Delays& d = port_.delays;
  auto pulse = [&] {
    pin(kPulsePin, true);
    d.dly50u();
    pin(kPulsePin, false);
  };
  pulse();
  for (int i = 0; i < kMorePulses; ++i) {
    const bool done = reply();
    pulse();
    if (done) return 0;
  }
  return 1;
}

int Cop8saLink::write_cop8_data(std::uint8_t data) {
  // Pin 18 stays low from the frame before; it is taken low on clock 9 all the same.
  const std::uint8_t none = 0;
  frame(&none, &data, false);
  return pulse_loop();
}

int Cop8saLink::write_cop8_cmd(std::uint8_t command, std::uint8_t data) {
  if (command == kEconCommand) data = std::uint8_t((data | 0x80) & ~0x20);
  frame(&command, &data, false);
  return pulse_loop();
}

int Cop8saLink::write_cop8_security() {
  const std::uint8_t security = kEconCommand;
  frame(&security, &security, false);
  pin(kPulsePin, true);
  port_.delays.dly01m();
  port_.delays.dly02m();
  pin(kPulsePin, false);
  return reply() ? 0 : 1;
}

}  // namespace cop8
