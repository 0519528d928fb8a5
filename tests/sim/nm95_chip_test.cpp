// The NM95HS01/02 driven pin by pin in its 8-pin package: the clock burst and the order of
// the high voltage that enter a mode, bytes shifted in and out most significant bit
// first, and the write-disable bit that refuses any later programming.

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "breach_check.hpp"
#include "sim/chips/memory/nm95.hpp"
#include "sim_fixture.hpp"

namespace {

constexpr std::uint16_t kBase = 0x2E0;

// SK pin 21 (E2h bit 4), DI pin 9 (E1h bit 0, VCC EEh bit 2, Vop E9h bit 0), DO pin 25
// (E3h bit 0), the mode pin 7 (E0h bit 6, VCC EEh bit 3, Vop E8h bit 6), VCC pin 30 (EDh bit 5).
struct Nm95Pins {
  explicit Nm95Pins(const char* description = "nm95hs01") {
    auto model = sim::chips::make_nm95(description);
    part = model.get();
    programmer.plug(std::move(model));
    for (int g = 0; g < 5; ++g) ttl[std::size_t(g)] = 0xFF;
    ttl[2] &= 0xEF;  // SK low
    out_ttl();
    latch(0xE7, 122 + 15);
    latch(0xED, 0x20);
    latch(0xE5, 119 + 6);
    wait_us(200'000);
    latch(0xEE, 0x0C);  // VCC onto DI and the mode pin, both high
  }
  void latch(std::uint8_t code, std::uint8_t value) { sim_test::write_latch(programmer, kBase, code, value); }
  void out_ttl() {
    for (int g = 0; g < 5; ++g) latch(std::uint8_t(0xE0 + g), ttl[std::size_t(g)]);
  }
  void wait_us(std::uint64_t us) { programmer.clock().wait_ns(us * 1000); }
  void sk_pulse() {
    wait_us(50);
    latch(0xE2, ttl[2] |= 0x10);
    wait_us(50);
    latch(0xE2, ttl[2] &= 0xEF);
  }
  void burst(int clocks = 2000) {
    for (int i = 0; i < clocks; ++i) sk_pulse();
  }
  void vop(std::uint8_t e8, std::uint8_t e9) {
    latch(0xE8, e8);
    latch(0xE9, e9);
    wait_us(20);
  }
  void program_entry() { vop(0, 1), vop(0x40, 1), vop(0x40, 0), vop(0, 0); }
  void read_entry() { vop(0x40, 0), vop(0, 0); }
  void di(bool high) {
    latch(0xE1, ttl[1] = std::uint8_t(high ? ttl[1] | 1 : ttl[1] & ~1));
    latch(0xEE, high ? 0x0C : 0x08);
  }
  void write(std::uint8_t v) {
    vop(0x40, 0);
    for (int i = 7; i >= 0; --i) {
      di(v >> i & 1);
      sk_pulse();
    }
    di(false);
    vop(0, 0);
    wait_us(10'000);
  }
  std::vector<std::uint8_t> read(std::size_t n) {
    vop(0x40, 0);
    sk_pulse();
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < n; ++i) {
      unsigned v = 0;
      for (int b = 0; b < 8; ++b) {
        sk_pulse();
        v = v << 1 | (sim_test::read_index(programmer, kBase, 0xE3) & 1);
      }
      bytes.push_back(std::uint8_t(v));
    }
    vop(0, 0);
    return bytes;
  }
  void power_cycle() {
    latch(0xED, 0);
    wait_us(200'000);
    latch(0xED, 0x20);
    wait_us(200'000);
    di(true);
  }

  sim::SimulatedProgrammer programmer;
  breach_check::BreachCheck breaches_fail{programmer};
  sim::chips::Nm95* part = nullptr;
  std::array<std::uint8_t, 5> ttl{};
};

TEST(Nm95Chip, BytesGoInAndComeOutMostSignificantBitFirst) {
  Nm95Pins p;
  p.burst();
  p.program_entry();
  for (std::uint8_t v : {0x80, 0x35, 0xFE}) p.write(v);
  EXPECT_EQ(p.part->byte(0), 0x80);
  EXPECT_EQ(p.part->byte(1), 0x35);
  EXPECT_EQ(p.part->byte(2), 0xFE);
  p.power_cycle();
  p.burst();
  p.read_entry();
  EXPECT_EQ(p.read(4), (std::vector<std::uint8_t>{0x80, 0x35, 0xFE, 0x00}));
}

// Without the whole burst, or with the high voltage in the reading order, no byte is written.
TEST(Nm95Chip, OnlyTheBurstAndTheProgrammingOrderEnterProgramming) {
  struct Case {
    const char* what;
    int burst;
    bool reading_order;
  };
  for (const Case c : {Case{"short burst", 1999, false}, Case{"reading order", 2000, true}}) {
    Nm95Pins p;
    p.burst(c.burst);
    c.reading_order ? p.read_entry() : p.program_entry();
    p.write(0x5A);
    EXPECT_EQ(p.part->byte(0), 0x00) << c.what;
    EXPECT_EQ(p.part->writes(), 0) << c.what;
  }
}

TEST(Nm95Chip, TheWriteDisableBitRefusesLaterProgrammingButNotTheSessionThatSetIt) {
  Nm95Pins p;
  p.burst();
  p.program_entry();
  p.write(0x01);
  p.write(0x22);
  EXPECT_EQ(p.part->byte(1), 0x22) << "the bit counts from the next mode entry";
  p.power_cycle();
  p.burst();
  p.program_entry();
  p.write(0x00);
  EXPECT_EQ(p.part->byte(0), 0x01);
  EXPECT_EQ(p.part->refused(), 1);

  Nm95Pins disabled("nm95hs02+disabled");
  disabled.burst();
  disabled.program_entry();
  disabled.write(0x10);
  EXPECT_EQ(disabled.part->byte(0), 0x01);
}

TEST(Nm95Chip, DescriptionsOutsideTheModelAreRefused) {
  for (const char* text : {"nm95hs03", "nm95hs01+pins=9", "nm95hs01+stuck=13.0", "nm95hs01+sw1=rd"})
    EXPECT_EQ(sim::chips::make_nm95(text), nullptr) << text;
  EXPECT_NE(sim::chips::make_nm95("nm95hs01+pins=14+stuck=3.7"), nullptr);
}

}  // namespace
