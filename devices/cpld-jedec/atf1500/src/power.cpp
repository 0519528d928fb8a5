#include "atf1500/power.hpp"

namespace atf1500 {

namespace {

constexpr std::uint8_t kVopEnable1508 = 0xE9, kVopEnable1500 = 0xEA, kVccEnable = 0xED;
constexpr port::LatchLine kVcc1508{kVccEnable, 0x18}, kVcc1500{kVccEnable, 0x01};
constexpr port::LatchLine kVopPin9 = port::ttl_pin(9), kVopPin21 = port::ttl_pin(21);

void whole_latch(port::LatchLines& lines, int group, std::uint8_t value) {
  port::LineSet s;
  s.keep[std::size_t(group)] = 0;
  s.set[std::size_t(group)] = value;
  s.writes = std::uint8_t(1u << group);
  lines.apply(s);
}

}  // namespace

void AtfPower::vcc_on_atf() {
  if (test_port()) {
    whole_latch(lines(), 3, 0xC0);
    lines().raise(kVcc1508);
    waitms(200);
  } else {
    whole_latch(lines(), 4, 0x80);
    lines().raise(kVcc1500);
    waitms(10);
  }
}

void AtfPower::vop_on_atf() {
  if (test_port()) {
    lines().raise(kVopPin9);
    lines().raise(port::vop_switch(kVopPin9));
  } else {
    waitms(200);
    lines().raise(kVopPin21);
    lines().raise(port::vop_switch(kVopPin21));
  }
  waitms(200);
}

void AtfPower::vop_off_atf() {
  lines().load(test_port() ? kVopEnable1508 : kVopEnable1500, 0);
  waitms(200);
}

void AtfPower::power_down_atf() {
  vop_off_atf();
  lines().load(kVccEnable, 0);
  port_.pins.setvop(0);
  port_.pins.setvhh(0);
  port_.pins.setvcc(0);
  waitms(500);
  port_.pins.initio();
}

}  // namespace atf1500
