// The CDP18U42 and the X2212 driven pin by pin: what a CDP18U42 program pulse needs, and
// when the X2212's EEPROM takes its RAM and its RAM is lost.

#include <gtest/gtest.h>

#include "breach_check.hpp"
#include "sim/chips/memory/cdp18u42.hpp"
#include "sim/chips/memory/x2212.hpp"
#include "sim_fixture.hpp"

namespace {

constexpr std::uint16_t kBase = 0x2E0;

template <class Chip>
struct Pins {
  explicit Pins(std::unique_ptr<Chip> part) {
    view = part.get();
    programmer.plug(std::move(part));
    for (int g = 0; g < 5; ++g) latch(std::uint8_t(0xE0 + g), 0xFF);
  }
  void latch(std::uint8_t code, std::uint8_t value) { sim_test::write_latch(programmer, kBase, code, value); }
  std::uint8_t read(std::uint8_t index) { return sim_test::read_index(programmer, kBase, index); }
  void wait_ms(std::uint64_t ms) { programmer.clock().wait_ns(ms * 1'000'000); }

  sim::SimulatedProgrammer programmer;
  breach_check::BreachCheck breaches_fail{programmer};
  Chip* view = nullptr;
};

// VDD on pins 30-32, the address, the data; a pulse of `ms` under the Vop code given.
struct CdpPins : Pins<sim::chips::Cdp18u42> {
  CdpPins() : Pins(sim::chips::make_cdp18u42("cdp18u42")) {
    latch(0xE7, 128 + 15);
    latch(0xED, 0x38);
    wait_ms(200);
  }
  void pulse(std::uint8_t address, std::uint8_t data, int vop_code, std::uint64_t ms) {
    latch(0xE5, std::uint8_t(vop_code));
    latch(0xE1, address);
    latch(0xE0, data);
    latch(0xEB, 0x60);
    latch(0xE3, 0xFD);
    latch(0xE3, 0xFC);
    wait_ms(ms);
    latch(0xE3, 0xFD);
    latch(0xE3, 0xFF);
    latch(0xEB, 0x00);
    wait_ms(2);
  }
  std::uint8_t read_at(std::uint8_t address) {
    latch(0xE0, 0xFF);
    latch(0xE1, address);
    latch(0xE3, 0xFD);
    const std::uint8_t v = read(0xE0);
    latch(0xE3, 0xFF);
    return v;
  }
};

TEST(Cdp18u42Chip, ATenMsPulseAtTwentyVoltsSetsTheOnesOfItsData) {
  CdpPins p;
  EXPECT_EQ(p.read_at(0x42), 0x00) << "erased";
  p.pulse(0x42, 0xA5, 200 + 6, 5);
  EXPECT_EQ(p.read_at(0x42), 0x00) << "a 5 ms pulse does not count";
  const std::vector<sim::Breach> short_pulse = p.programmer.breaches().take();
  ASSERT_EQ(short_pulse.size(), 1u);
  EXPECT_EQ(short_pulse[0].rule, sim::Rule::PulseTooShort);
  p.pulse(0x42, 0xA5, 200 + 6, 10);
  EXPECT_EQ(p.read_at(0x42), 0xA5);
  p.pulse(0x42, 0x5A, 200 + 6, 10);
  EXPECT_EQ(p.read_at(0x42), 0xFF) << "programming only sets bits";
  EXPECT_EQ(p.view->pulses_at(0x42), 3);
}

struct NovramPins : Pins<sim::chips::X2212> {
  NovramPins() : Pins(sim::chips::make_x2212("x2212")) { power(true); }
  void power(bool on) {
    latch(0xE7, 128 + 15);
    latch(0xED, on ? 0x20 : 0x00);
    wait_ms(200);
  }
  void write(std::uint8_t address, std::uint8_t nibble) {
    latch(0xE0, address);
    latch(0xE1, nibble);
    latch(0xE4, 0xFE);
    latch(0xE4, 0xFC);
    latch(0xE4, 0xFE);
    latch(0xE4, 0xFF);
  }
  void strobe(std::uint8_t low) {
    latch(0xE4, std::uint8_t(0xFF & ~low));
    latch(0xE4, 0xFF);
  }
  std::uint8_t read_at(std::uint8_t address) {
    latch(0xE1, 0xFF);
    latch(0xE0, address);
    latch(0xE4, 0xFE);
    const std::uint8_t v = read(0xE1) & 0x0F;
    latch(0xE4, 0xFF);
    return v;
  }
};

TEST(X2212Chip, TheEepromTakesTheRamOnlyWhenTheStoreTimePassedUnderSupply) {
  NovramPins p;
  p.write(7, 0x3);
  EXPECT_EQ(p.read_at(7), 0x3);
  p.strobe(0x08);  // STORE
  p.wait_ms(2);
  p.power(false);
  EXPECT_EQ(p.view->eeprom(7), 0x0F) << "a store cut short leaves the EEPROM as it was";
  p.power(true);
  EXPECT_EQ(p.read_at(7), 0x0) << "the RAM went with the supply";
  p.strobe(0x04);  // RECALL
  EXPECT_EQ(p.read_at(7), 0xF);

  p.write(7, 0x3);
  p.strobe(0x08);
  p.wait_ms(20);
  p.power(false);
  p.power(true);
  p.strobe(0x04);
  EXPECT_EQ(p.read_at(7), 0x3);
  EXPECT_EQ(p.view->stores(), 1);
}

}  // namespace
