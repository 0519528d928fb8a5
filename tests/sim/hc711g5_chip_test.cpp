// The MC68HC711G5 in its EPROM-like mode, driven pin by pin: what counts as a program
// pulse, and the electrical rules its supply and Vpp pins keep.

#include <gtest/gtest.h>

#include "breach_check.hpp"
#include "sim/chips/mcu/hc711g5.hpp"
#include "sim_fixture.hpp"

namespace {

constexpr std::uint16_t kBase = 0x2E0;

struct G5Pins {
  explicit G5Pins(const std::string& chip = "hc711g5") {
    auto part = sim::chips::make_hc711g5_chip(chip);
    EXPECT_TRUE(part) << chip;
    view = part.get();
    programmer.plug(std::move(part));
    for (int g = 0; g < 5; ++g) latch(std::uint8_t(0xE0 + g), 0xFF);
  }
  void latch(std::uint8_t code, std::uint8_t value) { sim_test::write_latch(programmer, kBase, code, value); }
  void wait_us(std::uint64_t us) { programmer.clock().wait_ns(us * 1000); }
  // VDD 5.0 V on pins 30-32, 2 ms to settle; pin 29 high, the address and the data.
  void power_at(std::uint16_t address, std::uint8_t data) {
    latch(0xE7, 125 + 15);
    latch(0xED, 0x38);
    wait_us(2000);
    latch(0xE0, std::uint8_t(address));
    latch(0xE1, std::uint8_t(address >> 8));
    latch(0xE4, data);
  }
  // Vpp (0.1 V a code) on pin 29.
  void vpp(int code) {
    latch(0xE5, std::uint8_t(code + 6));
    latch(0xEB, 0x10);
    wait_us(2000);
  }
  // Chip enable (pin 21) low, pin 22 high for `us`, then low.
  void strobe(std::uint64_t us) {
    latch(0xE2, 0xCF);
    latch(0xE2, 0xEF);
    wait_us(us);
    latch(0xE2, 0xCF);
  }

  sim::SimulatedProgrammer programmer;
  breach_check::BreachCheck breaches_fail{programmer};
  sim::chips::Hc711g5Chip* view = nullptr;
};

TEST(Hc711g5Chip, APulseOfItsWidthUnderVppProgramsTheZerosItStartedWith) {
  G5Pins p;
  p.power_at(0xC123, 0x5A);
  p.vpp(125);
  p.strobe(1000);
  EXPECT_EQ(p.view->byte(0xC123), 0x5A);
  p.latch(0xE4, 0xFF);
  EXPECT_EQ(sim_test::read_index(p.programmer, kBase, 0xE4), 0x5A) << "pin 22 low drives the byte";
  p.latch(0xE4, 0x00);
  p.strobe(500);
  EXPECT_EQ(p.view->byte(0xC123), 0x5A) << "a pulse shorter than 1 ms does not count";
  ASSERT_EQ(p.view->pulses().size(), 2u);
  EXPECT_FALSE(p.view->pulses()[1].counted);
}

TEST(Hc711g5Chip, WithoutVppPin22HighProgramsNothing) {
  G5Pins p;
  p.power_at(0xC000, 0x00);
  p.strobe(1000);
  EXPECT_EQ(p.view->byte(0xC000), 0xFF);
  EXPECT_TRUE(p.view->pulses().empty());
}

TEST(Hc711g5Chip, VppWithoutTheSupplyAndATooLongPulseAreBreaches) {
  G5Pins early;
  early.vpp(125);
  std::vector<sim::Breach> b = early.programmer.breaches().take();
  ASSERT_FALSE(b.empty());
  EXPECT_EQ(b[0].rule, sim::Rule::ProgrammingWithoutSupply);

  G5Pins slow;
  slow.power_at(0xC000, 0x00);
  slow.vpp(125);
  slow.strobe(12'000);
  b = slow.programmer.breaches().take();
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0].rule, sim::Rule::PulseTooLong);
}

}  // namespace
