#include "mcs48/gang.hpp"

namespace mcs48 {
namespace {

using port::LatchLine;
using port::ttl_line;
using port::ttl_pin;

constexpr std::uint8_t kE0 = 0xE0, kE1 = 0xE1, kE2 = 0xE2, kE3 = 0xE3, kE4 = 0xE4, kEF = 0xEF;
constexpr LatchLine kT0{kE0, 0x01}, kSelect1{kE0, 0x08}, kSelectOthers{kE4, 0x38};
constexpr std::array<std::uint8_t, kSockets> kSelectBits{0x08, 0x20, 0x10, 0x08};
constexpr LatchLine kPin9{kE1, 0x01}, kProgTtl{kE3, 0x01}, kP10{kE3, 0x04}, kP11{kE3, 0x08};
constexpr LatchLine kEaVop = port::vop_switch(ttl_pin(7)), kVddVop = port::vop_switch(ttl_pin(26));
constexpr LatchLine kHighOnEa{kEF, 0x02}, kHighOnProg{kEF, 0x04};
constexpr std::uint8_t kHighSupply = 0x08;

// A0-A4 and D0-D4 on E1h bits 3-7, A5-A7 and D5-D7 on E2h bits 0-2, A8-A11 on E2h bits
// 4-7 with bit 3 low.
mcu_eprom::ByteSocket multiplexed_bus() {
  mcu_eprom::ByteSocket s;
  for (int b = 3; b < 8; ++b) s.data.push_back(ttl_line(1, std::uint8_t(1u << b)));
  for (int b = 0; b < 3; ++b) s.data.push_back(ttl_line(2, std::uint8_t(1u << b)));
  s.address = s.data;
  for (int b = 4; b < 8; ++b) s.address.push_back(ttl_line(2, std::uint8_t(1u << b)));
  s.with_address = {ttl_line(2, 0x08)};
  s.with_address_high = {false};
  s.address_writes = {kE1, kE2};
  s.data_writes = {kE1, kE2};
  return s;
}

mcu_eprom::WalkRule walk_rule(bool show) {
  mcu_eprom::WalkRule r;
  r.on_counter = true;
  r.show_counter = show;
  r.counter_row = 5;
  r.counter_column = 73;
  return r;
}

}  // namespace

Gang::Gang(port::Port& port, console::Console& console)
    : port_(port), engine_(port, console), bus_(multiplexed_bus()) {}

// The chosen socket's select line high, the others low; all four high for a program cycle.
void Gang::select() {
  port::LatchLines& l = port_.lines;
  if (all_sockets_) {
    l.drive(kSelectOthers, true);
    l.drive(kSelect1, true);
  } else if (socket_ == 0) {
    l.drive(kSelectOthers, false);
    l.drive(kSelect1, true);
  } else {
    l.drive(kSelect1, false);
    l.stage(kSelectOthers, false);
    l.stage({kE4, kSelectBits[std::size_t(socket_)]}, true);
    l.write(kSelectOthers);
  }
}

void Gang::setadr(std::uint32_t a) {
  engine_.set_address(bus_, a);
  port_.delays.dly01m();
  select();
  port_.delays.dly01m();
}

void Gang::wrdata(std::uint8_t d) { engine_.put_data(bus_, d); }

// The bus released, the socket selected with the read strobe (T0) high, the byte read,
// every select line and the strobe low again.
std::uint8_t Gang::rddata() {
  port::LatchLines& l = port_.lines;
  l.drive({kE1, 0xF8}, true);
  l.load(kE2, 0xFF);
  if (socket_ == 0) {
    l.drive(kSelectOthers, false);
    l.stage(kSelect1, true);
  } else {
    l.stage(kSelect1, false);
  }
  l.stage(kT0, true);
  l.write(kT0);
  if (socket_ != 0) {
    l.stage(kSelectOthers, false);
    l.stage({kE4, kSelectBits[std::size_t(socket_)]}, true);
    l.write(kSelectOthers);
  }
  port_.delays.dly01m();
  const std::uint8_t byte = engine_.read_data(bus_);
  l.stage(kT0, false);
  l.stage(kSelect1, false);
  l.write(kT0);
  l.drive(kSelectOthers, false);
  return byte;
}

void Gang::mode(const Selected& t) {
  switch (t.cls.mode) {
    case ModeLines::None: break;
    case ModeLines::P10P11Low:
      port_.lines.stage(kP10, false);
      port_.lines.stage(kP11, false);
      port_.lines.write(kP10);
      break;
    case ModeLines::Pin9Low: port_.lines.lower(kPin9); break;
  }
}

void Gang::sel_off() {
  port_.lines.lower(kT0);
  port_.lines.lower(kSelectOthers);
}

void Gang::vcc_on() {
  port_.lines.lower(kSelect1);
  port_.lines.load(kEF, kHighSupply);
  port_.lines.drive({0xED, 0x01}, true);
  port_.lines.drive({0xEE, 0x02}, true);
}

void Gang::vhigh(const Selected& t, bool on) { port_.lines.drive(t.cls.low_voltage ? kEaVop : kHighOnEa, on); }

void Gang::vdd(bool on) { port_.lines.drive(kVddVop, on); }

void Gang::pulse(const Selected& t, int ms) {
  const bool low = t.cls.low_voltage;
  port_.lines.drive(low ? kProgTtl : kHighOnProg, !low);
  for (int i = 0; i < ms; ++i) port_.delays.dly1m();
  port_.lines.drive(low ? kProgTtl : kHighOnProg, low);
}

void Gang::power_up(const Selected& t, std::uint16_t vpp) {
  port_.pins.setvop(vpp);
  port_.pins.setvcc(kVcc);
  mode(t);
  sel_off();
  vcc_on();
  port_.delays.waitms(200);
  port_.delays.waitms(1);
  vhigh(t, true);
  port_.delays.waitms(200);
}

// Vpp off and its time to fall before the supply goes, then every level to 0 and idle.
void Gang::power_down(const Selected& t, std::uint16_t fall_ms) {
  vhigh(t, false);
  port_.delays.waitms(fall_ms);
  port_.pins.disvcc();
  port_.delays.waitms(200);
  port_.pins.setvop(0);
  port_.pins.setvcc(0);
  port_.pins.initio();
}

std::uint8_t Gang::program_cycle(const Selected& t, std::uint32_t a, std::uint8_t d, int s, int ms) {
  const bool strobes = t.cls.pin25_strobes;
  all_sockets_ = true;
  setadr(a);
  wrdata(d);
  if (strobes) port_.lines.lower(kProgTtl);
  vdd(true);
  if (strobes) {
    port_.delays.dly01m();
    port_.lines.raise(kProgTtl);
  }
  pulse(t, ms);
  if (strobes) port_.lines.lower(kProgTtl);
  vdd(false);
  if (strobes) port_.lines.raise(kProgTtl);
  all_sockets_ = false;
  socket_ = s;
  return rddata();
}

int Gang::progop(const Selected& t, const mcu_eprom::Zone& zone, const console::Buffer& buffer) {
  results_.clear();
  aborted_ = false;
  if (!mcu_eprom::walk_end(zone, buffer.BufferLength())) {
    for (int s = 0; s < kSockets; ++s) results_.fail(s, zone.devstart);
    resultadr_ = zone.devstart;
    return 0;
  }
  power_up(t, t.program_vpp);
  const mcu_eprom::WalkEnd end =
      engine_.walk(zone, buffer.BufferLength(), walk_rule(true), [&](std::uint32_t a, std::uint32_t b) {
        const auto d = std::uint8_t(buffer.ReadBuffer(b));
        for (int s = 0; s < kSockets; ++s) {
          if (results_.failed[std::size_t(s)]) continue;
          int k = 0;
          while (k < kTries && program_cycle(t, a, d, s, 1) != d) ++k;
          if (k == kTries)
            results_.fail(s, a);
          else
            program_cycle(t, a, d, s, k + 1);
        }
        return !results_.all_failed();
      });
  resultadr_ = end.resultadr;
  if (end.stopped) {
    for (int s = 0; s < kSockets; ++s) results_.fail(s, end.resultadr);
    aborted_ = true;
  }
  power_down(t, 200);
  port_.delays.waitms(500);
  return end.stopped ? 1 : 0;
}

int Gang::check(const Selected& t, int s, const mcu_eprom::Zone& zone, std::uint32_t length,
                const mcu_eprom::Engine::ByteCheck& good) {
  aborted_ = false;
  if (!mcu_eprom::walk_end(zone, length)) {
    results_.fail(s, zone.devstart);
    resultadr_ = zone.devstart;
    return 1;
  }
  all_sockets_ = false;
  socket_ = s;
  power_up(t, t.cls.low_voltage ? kLowVoltageVpp : kReadVpp);
  const mcu_eprom::WalkEnd end = engine_.walk(zone, length, walk_rule(false), [&](std::uint32_t a, std::uint32_t b) {
    setadr(a);
    return good(a, b, rddata());
  });
  resultadr_ = end.resultadr;
  if (end.stopped) {
    for (int i = 0; i < kSockets; ++i) results_.fail(i, end.resultadr);
    aborted_ = true;
  } else if (end.result != mcu_eprom::kOk) {
    results_.fail(s, end.resultadr);
  }
  return end.result;
}

int Gang::readop(const Selected& t, const mcu_eprom::Zone& zone, console::Buffer& buffer) {
  const int r = check(t, 0, zone, buffer.BufferLength(), mcu_eprom::store_into(buffer));
  power_down(t, 200);
  return r;
}

int Gang::verifyop(const Selected& t, int s, const mcu_eprom::Zone& zone, const console::Buffer& buffer) {
  const int r = check(t, s, zone, buffer.BufferLength(), mcu_eprom::matches(buffer));
  power_down(t, 200);
  return r;
}

int Gang::blankop(const Selected& t, int s, const mcu_eprom::Zone& zone) {
  const int r = check(t, s, zone, zone.devsize,
                      [](std::uint32_t, std::uint32_t, std::uint8_t byte) { return byte == kBlank; });
  power_down(t, 300);
  return r;
}

void Gang::security(const Selected& t) {
  results_.clear();
  if (!t.cls.security_bit) {
    for (int s = 0; s < kSockets; ++s) results_.fail(s, kSecurityAddress);
    return;
  }
  port_.pins.setvop(kLowVoltageVpp);
  port_.pins.setvcc(kVcc);
  port_.lines.lower(kPin9);
  port_.lines.lower(kP10);
  sel_off();
  vcc_on();
  port_.delays.waitms(200);
  port_.delays.waitms(1);
  vhigh(t, true);
  port_.delays.waitms(200);
  all_sockets_ = true;
  setadr(kSecurityAddress);
  wrdata(0x00);
  vdd(true);
  for (int i = 0; i < kSecurityPulses; ++i) pulse(t, 1);
  vdd(false);
  all_sockets_ = false;
  for (int s = 0; s < kSockets; ++s) {
    socket_ = s;
    if (rddata() == 0xFF) results_.fail(s, kSecurityAddress);
  }
  power_down(t, 200);
}

void Gang::read_begin(const Selected& t) {
  reading_ = t;
  all_sockets_ = false;
  socket_ = 0;
  power_up(t, t.cls.low_voltage ? kLowVoltageVpp : kReadVpp);
}

std::uint8_t Gang::read_byte(std::uint32_t address) {
  setadr(address);
  return rddata();
}

void Gang::read_end() { power_down(reading_, 200); }

}  // namespace mcs48
