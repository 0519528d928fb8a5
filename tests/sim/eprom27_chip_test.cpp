// The 24- and 28-pin EPROMs of the 27c512-gang adaptor, driven pin by pin: each programs
// only by its own strobe under its programming level, reads with CE and OE low, and a
// stubborn or slow cell behaves as its description says.

#include <gtest/gtest.h>

#include <array>

#include "breach_check.hpp"
#include "sim/chips/memory/eprom27_gang.hpp"
#include "sim_fixture.hpp"

namespace {

constexpr std::uint16_t kBase = 0x2E0;

// Socket pins through the TTL latches, with a shadow of each.
struct Pins {
  explicit Pins(const std::string& chips, int size_class = 4) {
    auto gang = sim::chips::make_eprom27_gang({size_class, 12500, 100'000, false}, chips);
    EXPECT_TRUE(gang);
    view = gang.get();
    programmer.plug(std::move(gang));
    for (int g = 0; g < 5; ++g) sim_test::write_latch(programmer, kBase, std::uint8_t(0xE0 + g), 0xFF);
  }
  void set(int pin, bool high) {
    std::uint8_t& v = ttl[std::size_t((pin - 1) / 8)];
    const std::uint8_t bit = std::uint8_t(1u << ((pin - 1) % 8));
    v = high ? std::uint8_t(v | bit) : std::uint8_t(v & ~bit);
    sim_test::write_latch(programmer, kBase, std::uint8_t(0xE0 + (pin - 1) / 8), v);
  }
  void data(std::uint8_t b) {
    constexpr std::array<int, 8> kData = {17, 18, 19, 21, 22, 23, 24, 25};
    for (int i = 0; i < 8; ++i) set(kData[std::size_t(i)], b >> i & 1);
  }
  // A0 up to the part's last address line low.
  void address_zero(int bits) {
    constexpr std::array<int, 16> kAddress = {16, 15, 14, 13, 12, 11, 10, 9, 31, 30, 27, 29, 8, 32, 33, 7};
    for (int b = 0; b < bits; ++b) set(kAddress[std::size_t(b)], false);
  }
  // Vcc 5 V on the switch bits, then 2 ms to settle.
  void power(std::uint8_t ed, std::uint8_t ee = 0) {
    sim_test::write_latch(programmer, kBase, 0xE7, 125 + 15);
    sim_test::write_latch(programmer, kBase, 0xED, ed);
    sim_test::write_latch(programmer, kBase, 0xEE, ee);
    programmer.clock().wait_ns(2'000'000);
  }
  // Vop at `code` (0.1 V a step) on the switch bit of latch `code_latch`.
  void vop(std::uint8_t code_latch, std::uint8_t bit, std::uint8_t level) {
    sim_test::write_latch(programmer, kBase, 0xE5, std::uint8_t(level + 6));
    sim_test::write_latch(programmer, kBase, code_latch, bit);
  }
  void wait_ms(int ms) { programmer.clock().wait_ns(std::uint64_t(ms) * 1'000'000); }

  sim::SimulatedProgrammer programmer;
  breach_check::BreachCheck breaches_fail{programmer};
  sim::chips::Eprom27Gang* view = nullptr;
  std::array<std::uint8_t, 5> ttl{0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
};

TEST(Eprom27Chip, The2716ProgramsWhileItsChipEnableIsHigh) {
  Pins p("2716", 0);
  p.power(0x48);  // pins 32 and 29
  p.address_zero(11);
  p.set(26, false);
  for (int s : {1, 2, 3}) p.set(s, false);  // the other sockets' enables low too
  p.data(0x3C);
  p.vop(0xEB, 0x10, 245);  // 24.5 V on pin 29
  p.wait_ms(2);
  for (int s : {26, 1, 2, 3}) p.set(s, true);  // the 50 ms active-high pulse
  p.wait_ms(50);
  for (int s : {26, 1, 2, 3}) p.set(s, false);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(p.view->cells(s)->read(0), 0x3C) << s;
  p.set(9, true);  // address 80h: sockets 2 to 4 pulse, socket 1's enable stays low
  p.data(0x00);
  for (int s : {1, 2, 3}) p.set(s, true);
  p.wait_ms(50);
  for (int s : {1, 2, 3}) p.set(s, false);
  EXPECT_EQ(p.view->cells(0)->read(0x80), 0xFF);
  EXPECT_EQ(p.view->cells(1)->read(0x80), 0x00);
}

TEST(Eprom27Chip, The27256ProgramsOnlyWithOutputEnableHighAndDrivesOnlyWithBothEnablesLow) {
  Pins p("27c256:eprom,eprom,eprom+slow=0.0,-");
  p.power(0x04, 0x08);  // pin 34, and pin 7 (Vpp) at Vcc
  p.address_zero(15);
  p.data(0xFE);
  sim_test::write_latch(p.programmer, kBase, 0xEE, 0x00);
  p.vop(0xE8, 0x40, 125);  // 12.5 V on pin 7
  p.wait_ms(2);
  p.set(28, false);  // OE low: a CE pulse reads instead
  p.set(26, false);
  p.wait_ms(1);
  p.set(26, true);
  EXPECT_EQ(p.view->cells(0)->read(0), 0xFF);
  p.set(28, true);
  for (int k = 0; k < 2; ++k) {
    for (int s : {26, 1, 2}) p.set(s, false);
    p.wait_ms(1);
    for (int s : {26, 1, 2}) p.set(s, true);
    EXPECT_EQ(p.view->cells(0)->read(0), 0xFE) << k;
    EXPECT_EQ(p.view->cells(2)->read(0), k == 0 ? 0xFF : 0xFE) << "the slow cell takes one pulse more";
  }
  EXPECT_EQ(p.view->cells(3), nullptr);
  // Read: socket 1 alone with OE low drives the data pins.
  sim_test::write_latch(p.programmer, kBase, 0xE8, 0x00);
  p.set(28, false);
  p.set(26, false);
  p.data(0xFF);
  EXPECT_EQ(sim_test::read_index(p.programmer, kBase, 0xE2) & 0x01, 0x00);
  EXPECT_EQ(sim_test::read_index(p.programmer, kBase, 0xE2) & 0x02, 0x02);
}

}  // namespace
