#include "mcs51/gang.hpp"

namespace mcs51 {
namespace {

using port::DelayId;
using port::LatchLine;
using port::ttl_line;
using port::ttl_pin;
namespace sc = mcu_eprom::script;

constexpr std::uint8_t kE0 = 0xE0, kE1 = 0xE1, kE2 = 0xE2, kE3 = 0xE3, kE4 = 0xE4;
constexpr int kP33 = 13, kP36 = 16, kP37 = 17, kP26 = 27, kProg = 30;
constexpr std::array<int, kSockets> kEnablePins{28, 10, 11, 12};
constexpr LatchLine kVpp18{0xEA, 0x02}, kVpp31{0xEB, 0x40};
constexpr LatchLine kD7{kE3, 0x80}, kPin40{kE4, 0x80};
constexpr std::uint16_t kSignatureVcc = 125, kLockVcc = 126;
constexpr std::uint16_t kFiveVolt = 50;
constexpr std::uint16_t kOptionAddress = 0xFC;

// setaddr_51 and wrdata_51: A0-A7 on E0h, A8-A11 on E2h bits 4-7, A12-A13 on E3h bits
// 0-1, A14-A15 on E1h bits 5-6 (32-KB class); D6..D0 on E4h bits 0-6 with bit 7 high,
// D7 on E3h bit 7.
mcu_eprom::ByteSocket byte_socket(bool wide) {
  mcu_eprom::ByteSocket s;
  for (int b = 0; b < 8; ++b) s.address.push_back(ttl_line(0, std::uint8_t(1u << b)));
  for (int b = 4; b < 8; ++b) s.address.push_back(ttl_line(2, std::uint8_t(1u << b)));
  s.address.push_back(ttl_line(3, 0x01));
  s.address.push_back(ttl_line(3, 0x02));
  s.address_writes = {kE0, kE2, kE3};
  if (wide) {
    s.address.push_back(ttl_line(1, 0x20));
    s.address.push_back(ttl_line(1, 0x40));
    s.address_writes.push_back(kE1);
  }
  for (int b = 6; b >= 0; --b) s.data.push_back(ttl_line(4, std::uint8_t(1u << b)));
  s.data.push_back(kD7);
  s.data_writes = {kE4, kE3};
  s.before_data = {sc::stage(kPin40, true)};
  return s;
}

bool is_atmel(const Selected& t) { return t.maker == kAtmel; }

}  // namespace

Gang::Gang(port::Port& port, console::Console& console)
    : port_(port), engine_(port, console), narrow_(byte_socket(false)), wide_(byte_socket(true)) {}

void Gang::pin(int n, bool high) { port_.lines.drive(ttl_pin(n), high); }

void Gang::setaddr(std::uint16_t a) { engine_.set_address(*socket_, a); }

void Gang::wrdata(std::uint8_t d) { engine_.put_data(*socket_, d); }

void Gang::release_data() {
  port_.lines.load(kE4, 0xFF);
  port_.lines.drive(kD7, true);
}

std::uint8_t Gang::rddata() {
  release_data();
  return engine_.read_data(*socket_);
}

void Gang::vpp(bool on) {
  port_.lines.drive(kVpp18, on);
  port_.lines.drive(kVpp31, on);
}

void Gang::envcc() {
  port_.lines.load(0xEF, 0);
  port_.lines.drive({0xF7, 0x01}, true);
  port_.lines.drive({0xED, 0x51}, true);
  port_.lines.drive({0xEE, 0x04}, true);
}

// A socket drives the data lines while its enable is low: they are released first.
void Gang::enable(int s) {
  release_data();
  pin(kEnablePins[std::size_t(s)], false);
}

void Gang::disable(int s) { pin(kEnablePins[std::size_t(s)], true); }

void Gang::enables(bool high) {
  for (int s = 0; s < kSockets; ++s) {
    if (high)
      disable(s);
    else
      enable(s);
  }
}

void Gang::prog_pulses(int count, DelayId low) {
  for (int i = 0; i < count; ++i) {
    pin(kProg, false);
    port_.delays.run(low);
    pin(kProg, true);
    if (count > 1) port_.delays.dly10u();
  }
}

void Gang::train(PulseTrain t) {
  switch (t) {
    case PulseTrain::Passes1ms: prog_pulses(1, DelayId::dly1m); break;
    case PulseTrain::P25x100us: prog_pulses(25, DelayId::dly01m); break;
    case PulseTrain::P5x100us: prog_pulses(5, DelayId::dly01m); break;
    case PulseTrain::P5x50us: prog_pulses(5, DelayId::dly50u); break;
    case PulseTrain::P1x50us:
      prog_pulses(1, DelayId::dly50u);
      port_.delays.dly1m();
      port_.delays.dly50u();
      break;
  }
}

void Gang::mode_bits(bool p26, bool p36, bool p37) {
  pin(kP26, p26);
  pin(kP36, p36);
  pin(kP37, p37);
}

void Gang::mode_code() {
  mode_bits(false, true, true);
  pin(kP33, true);
  enables(true);
}

void Gang::mode_encrypt() {
  mode_bits(false, false, true);
  enables(true);
}

std::uint8_t Gang::read_socket(int s, bool fx) {
  if (fx) pin(kP33, false);
  enable(s);
  port_.delays.dly01m();
  const std::uint8_t b = rddata();
  disable(s);
  if (fx) pin(kP33, true);
  return b;
}

// check_5v_51, with the enables high first so that one socket answers at a time. A
// socket whose maker byte (30h) reads FFh holds no part and has no say.
Power Gang::check_5v() {
  enables(true);
  mode_sig();
  std::array<std::uint8_t, kSockets> maker{}, volts{};
  for (const std::uint16_t a : {std::uint16_t(0x30), std::uint16_t(0x32)}) {
    setaddr(a);
    port_.delays.dly1m();
    for (int s = 0; s < kSockets; ++s) {
      enable(s);
      (a == 0x30 ? maker : volts)[std::size_t(s)] = rddata();
      disable(s);
    }
  }
  int five = 0, other = 0;
  for (int s = 0; s < kSockets; ++s) {
    if (maker[std::size_t(s)] == 0xFF && volts[std::size_t(s)] == 0xFF) continue;
    ++(volts[std::size_t(s)] == 0x05 ? five : other);
  }
  if (five && other) return Power::MixedVoltage;
  if (five) port_.pins.setvop(kFiveVolt);
  return Power::Done;
}

void Gang::program_down() {
  vpp(false);
  port_.delays.waitms(200);
  supply_down(200);
}

void Gang::supply_down(std::uint16_t fall_ms) {
  port_.pins.disvcc();
  if (fall_ms) port_.delays.waitms(fall_ms);
  port_.pins.setvop(0);
  port_.pins.setvcc(0);
  port_.delays.waitms(500);
  port_.pins.initio();
}

void Gang::read_down() {
  port_.pins.disvcc();
  port_.pins.setvcc(0);
  port_.delays.waitms(500);
}

bool Gang::program_address(const Selected& t, std::uint32_t a, std::uint8_t d,
                           const mcs51_encryption::KeyTable& key) {
  setaddr(std::uint16_t(a));
  auto differs = [&](int s) { return key.decode(read_socket(s, t.cls.fx), a) != d; };
  if (t.cls.volt21) {
    std::array<bool, kSockets> wrong{};
    int k = 0;
    for (;; ++k) {
      wrdata(d);
      vpp(true);
      train(PulseTrain::Passes1ms);
      vpp(false);
      port_.delays.dly1m();
      bool any = false;
      for (int s = 0; s < kSockets; ++s)
        if (!results_.failed[std::size_t(s)]) any |= wrong[std::size_t(s)] = differs(s);
      if (!any) break;
      if (k == 49) {
        for (int s = 0; s < kSockets; ++s)
          if (!results_.failed[std::size_t(s)] && wrong[std::size_t(s)]) results_.fail(s, a);
        break;
      }
    }
    if (results_.all_failed()) return false;
    wrdata(d);
    vpp(true);
    prog_pulses(4 * (k + 1), DelayId::dly1m);
    vpp(false);
    return true;
  }
  wrdata(d);
  vpp(true);
  train(t.cls.train);
  vpp(false);
  port_.delays.dly1m();
  for (int s = 0; s < kSockets; ++s)
    if (!results_.failed[std::size_t(s)] && differs(s)) results_.fail(s, a);
  return !results_.all_failed();
}

Power Gang::progop(const Selected& t, const mcu_eprom::Zone& zone, const console::Buffer& buffer,
                   const mcs51_encryption::KeyTable& key) {
  socket_ = t.cls.wide_address ? &wide_ : &narrow_;
  results_.clear();
  if (!mcu_eprom::walk_end(zone, buffer.BufferLength())) {
    for (int s = 0; s < kSockets; ++s) results_.fail(s, zone.devstart);
    return Power::Done;
  }
  port_.pins.setvop(t.row->vpp);
  port_.pins.setvcc(t.cls.volt21 ? 130 : 127);
  mode_code();
  envcc();
  port_.delays.waitms(200);
  if (is_atmel(t)) {
    if (check_5v() == Power::MixedVoltage) {
      for (int s = 0; s < kSockets; ++s) results_.fail(s, zone.devstart);
      program_down();
      return Power::MixedVoltage;
    }
    mode_code();
  }
  const mcu_eprom::WalkRule rule{.poll_mask = 0x0F, .on_counter = true, .show_counter = true, .counter_row = 5,
                                 .counter_column = 72};
  const mcu_eprom::WalkEnd end =
      engine_.walk(zone, buffer.BufferLength(), rule, [&](std::uint32_t a, std::uint32_t b) {
        return program_address(t, a, std::uint8_t(buffer.ReadBuffer(b)), key);
      });
  if (end.stopped)
    for (int s = 0; s < kSockets; ++s)
      if (!results_.failed[std::size_t(s)]) results_.fail(s, end.resultadr);
  program_down();
  return Power::Done;
}

int Gang::readop(const Selected& t, int s, const mcu_eprom::Zone& zone, console::Buffer& buffer,
                 const mcs51_encryption::KeyTable& key) {
  socket_ = t.cls.wide_address ? &wide_ : &narrow_;
  if (s < 0 || s >= kSockets || !mcu_eprom::walk_end(zone, buffer.BufferLength())) return 1;
  read_begin(t, s);
  const mcu_eprom::WalkRule rule{.poll_mask = 0xFF, .on_counter = true};
  const mcu_eprom::WalkEnd end =
      engine_.walk(zone, buffer.BufferLength(), rule, [&](std::uint32_t a, std::uint32_t b) {
        return buffer.WriteToBuffer(key.decode(read_raw(std::uint16_t(a)), a), b);
      });
  read_end(s);
  return end.result == mcu_eprom::kOk ? 0 : 1;
}

void Gang::read_begin(const Selected& t, int s) {
  socket_ = t.cls.wide_address ? &wide_ : &narrow_;
  mode_code();
  if (t.cls.fx) pin(kP33, false);
  port_.pins.setvcc(t.row->vcc);
  envcc();
  port_.delays.waitms(200);
  enable(s);
}

std::uint8_t Gang::read_raw(std::uint16_t address) {
  setaddr(address);
  return rddata();
}

void Gang::read_end(int s) {
  read_down();
  disable(s);
  port_.pins.initio();
}

// Every socket in turn from its own power-up: `good` judges each raw byte; the first
// bad one fails the socket there. ESC fails the socket under way and those after it.
void Gang::check_sockets(const Selected& t, const mcu_eprom::Zone& zone, std::uint32_t length, const RawCheck& good) {
  results_.clear();
  if (!mcu_eprom::walk_end(zone, length)) {
    for (int s = 0; s < kSockets; ++s) results_.fail(s, zone.devstart);
    return;
  }
  const mcu_eprom::WalkRule rule{.poll_mask = 0xFF, .on_counter = true};
  for (int s = 0; s < kSockets; ++s) {
    read_begin(t, s);
    const mcu_eprom::WalkEnd end = engine_.walk(zone, length, rule, [&](std::uint32_t a, std::uint32_t b) {
      if (good(a, b, read_raw(std::uint16_t(a)))) return true;
      results_.fail(s, a);
      return false;
    });
    if (end.stopped) {
      for (int r = s; r < kSockets; ++r) results_.fail(r, end.resultadr);
      port_.pins.disvcc();
      port_.pins.setvop(0);
      port_.pins.setvcc(0);
      enables(true);
      port_.delays.waitms(500);
      port_.pins.initio();
      return;
    }
    read_end(s);
  }
}

void Gang::verifyop(const Selected& t, const mcu_eprom::Zone& zone, const console::Buffer& buffer,
                    const mcs51_encryption::KeyTable& key) {
  check_sockets(t, zone, buffer.BufferLength(), [&](std::uint32_t a, std::uint32_t b, std::uint8_t raw) {
    return key.decode(raw, a) == buffer.ReadBuffer(b);
  });
}

// The raw bytes, not decoded; the walk needs no buffer.
void Gang::blankop(const Selected& t, const mcu_eprom::Zone& zone) {
  check_sockets(t, zone, zone.bufend + 1, [](std::uint32_t, std::uint32_t, std::uint8_t raw) { return raw == 0xFF; });
}

void Gang::lock_power_up(std::uint16_t vpp_code) {
  port_.pins.setvcc(kLockVcc);
  port_.pins.setvop(vpp_code);
  envcc();
  port_.delays.waitms(200);
}

void Gang::lock_power_down() {
  vpp(false);
  port_.delays.waitms(200);
  supply_down(0);
}

Power Gang::lockbit(const Selected& t, int n) {
  socket_ = &narrow_;
  std::uint16_t vpp_code = t.row->vpp;
  if (n == 3)
    vpp_code = is_atmel(t) ? 121 : 128;
  else if (t.maker == kAmd)
    vpp_code = 140;
  lock_power_up(vpp_code);
  if (is_atmel(t) && check_5v() == Power::MixedVoltage) {
    lock_power_down();
    return Power::MixedVoltage;
  }
  if (n == 1) mode_bits(true, true, true);
  if (n == 2) mode_bits(true, false, false);
  if (n == 3) mode_bits(true, true, false);
  enables(n != 3);
  setaddr(0);
  wrdata(0xFF);
  vpp(true);
  port_.delays.dly01m();
  if (is_atmel(t))
    prog_pulses(1, DelayId::dly50u);
  else if (n != 3 && t.cls.volt21)
    prog_pulses(50, DelayId::dly1m);
  else if (n != 3 && t.maker == kAmd)
    prog_pulses(100, DelayId::dly01m);
  else
    prog_pulses(25, DelayId::dly01m);
  lock_power_down();
  return Power::Done;
}

std::array<std::uint8_t, kSockets> Gang::lockread(const Selected& t) {
  socket_ = &narrow_;
  std::array<std::uint8_t, kSockets> status{};
  mode_encrypt();
  port_.pins.setvcc(kLockVcc);
  envcc();
  port_.delays.waitms(200);
  const bool fx = t.maker == kPhilips && t.type == 8;
  for (int s = 0; s < kSockets; ++s) {
    if (fx) pin(kP33, false);
    enable(s);
    port_.delays.dly1m();
    status[std::size_t(s)] = std::uint8_t(rddata() & (t.row->lock_bits == 3 ? 0xC8 : 0xC0));
    disable(s);
  }
  read_down();
  port_.pins.initio();
  return status;
}

void Gang::encryptop(const Selected& t, const mcs51_encryption::KeyTable& key) {
  socket_ = &narrow_;
  port_.pins.setvop(t.row->vpp);
  port_.pins.setvcc(kLockVcc);
  mode_encrypt();
  envcc();
  port_.delays.waitms(200);
  const bool intel_fx = t.maker == kIntel && t.type >= 7 && t.type <= 19;
  for (int i = 0; i < key.key_bytes(); ++i) {
    setaddr(std::uint16_t(i));
    wrdata(key.at(i));
    vpp(true);
    train(intel_fx ? PulseTrain::P5x100us : PulseTrain::P25x100us);
    vpp(false);
  }
  port_.delays.waitms(200);
  supply_down(200);
}

Power Gang::eraseop() {
  socket_ = &narrow_;
  port_.pins.setvcc(125);
  port_.pins.setvop(121);
  envcc();
  port_.delays.waitms(200);
  Power power = check_5v();
  if (power == Power::Done) {
    mode_bits(true, false, false);
    enables(false);
    setaddr(0);
    wrdata(0xFF);
    vpp(true);
    prog_pulses(1, DelayId::dly1m);
    port_.delays.dly10m();
    vpp(false);
    port_.delays.waitms(100);
  }
  vpp(false);
  supply_down(0);
  return power;
}

std::uint8_t Gang::option_read() {
  socket_ = &narrow_;
  port_.pins.setvop(127);
  enables(true);
  mode_sig();
  pin(kP33, false);
  port_.pins.setvcc(kSignatureVcc);
  envcc();
  port_.delays.waitms(200);
  setaddr(kOptionAddress);
  enable(0);
  const std::uint8_t value = rddata();
  disable(0);
  supply_down(0);
  return value;
}

void Gang::option_prog(std::uint8_t value) {
  socket_ = &narrow_;
  results_.clear();
  port_.pins.setvop(127);
  mode_sig();
  enables(true);
  port_.pins.setvcc(kSignatureVcc);
  envcc();
  port_.delays.waitms(200);
  setaddr(kOptionAddress);
  wrdata(value);
  vpp(true);
  port_.delays.dly50u();
  prog_pulses(5, DelayId::dly01m);
  vpp(false);
  port_.delays.dly1m();
  mode_sig();
  pin(kP33, false);
  for (int s = 0; s < kSockets; ++s) {
    enable(s);
    port_.delays.dly01m();
    if (rddata() != value) results_.fail(s, kOptionAddress);
    disable(s);
  }
  supply_down(0);
}

Signatures Gang::sigread(const Selected& t) {
  socket_ = &narrow_;
  Signatures sig;
  sig.addresses = {0x30, 0x31};
  if (t.maker == kIntel) sig.addresses.push_back(0x60);
  if (t.maker == kAtmel) sig.addresses.push_back(0x32);
  mode_code();
  if (t.cls.fx) pin(kP33, false);
  port_.pins.setvcc(kSignatureVcc);
  mode_sig();
  envcc();
  port_.delays.waitms(200);
  for (const std::uint16_t a : sig.addresses) {
    setaddr(a);
    std::array<std::uint8_t, kSockets> row{};
    for (int s = 0; s < kSockets; ++s) {
      enable(s);
      port_.delays.dly01m();
      row[std::size_t(s)] = rddata();
      disable(s);
    }
    sig.bytes.push_back(row);
  }
  supply_down(0);
  return sig;
}

}  // namespace mcs51
