// The PIC12C508/509 model driven pin by pin: programming mode only from MCLR rising with
// clock and data low, the counter from the configuration word on, frames on the clock
// edges, a word programmed by the time between begin and end programming, protection.

#include <gtest/gtest.h>

#include <array>

#include "breach_check.hpp"
#include "sim/chips/mcu/pic12c5xx.hpp"
#include "sim_fixture.hpp"

namespace {

constexpr std::uint16_t kBase = 0x2E0;
// Clock and data each go to two socket pins, which `clock` and `data` always drive to the same
// level.
constexpr int kClockA = 22, kClockB = 30, kDataA = 23, kDataB = 31;

// Drives the chip through the programmer's latches. `enter` raises the supplies, `command` and
// `bits` shift frames, `read` and `program` build on them, and `leave` takes the supplies down.
// The programmer owns the part once it is plugged, so `pic` is valid only as long as `programmer`
// is. The constructor's zero latches match the zeroed shadow `ttl`.
struct Pins {
  explicit Pins(const std::string& chip) {
    auto part = sim::chips::make_pic12c5xx_chip(chip);
    EXPECT_TRUE(part) << chip;
    pic = part.get();
    programmer.plug(std::move(part));
    for (int g = 0; g < 5; ++g) sim_test::write_latch(programmer, kBase, std::uint8_t(0xE0 + g), 0);
  }
  void set(int pin, bool high) {
    // A latch write sets eight pins at once, so the shadow keeps the other seven. Pin 23 is bit 6
    // of latch E2h, the bit `read` samples.
    std::uint8_t& v = ttl[std::size_t((pin - 1) / 8)];
    const std::uint8_t bit = std::uint8_t(1u << ((pin - 1) % 8));
    v = high ? std::uint8_t(v | bit) : std::uint8_t(v & ~bit);
    sim_test::write_latch(programmer, kBase, std::uint8_t(0xE0 + (pin - 1) / 8), v);
  }
  void clock(bool high) { set(kClockA, high), set(kClockB, high); }
  void data(bool high) { set(kDataA, high), set(kDataB, high); }
  // VDD 5.0 V on socket pin 9, then MCLR to 13.0 V on pins 12 and 17.
  void enter(int vdd_code = 125) {
    // Clock and data are left as the caller set them, since their levels decide whether the mode
    // is entered. VDD gets 10 ms before MCLR rises.
    sim_test::write_latch(programmer, kBase, 0xE7, std::uint8_t(vdd_code + 15));
    sim_test::write_latch(programmer, kBase, 0xEE, 0x04);
    programmer.clock().wait_ns(10'000'000);
    sim_test::write_latch(programmer, kBase, 0xE9, 0x08);
    sim_test::write_latch(programmer, kBase, 0xEA, 0x01);
    sim_test::write_latch(programmer, kBase, 0xE5, 130 + 6);
    programmer.clock().wait_ns(10'000'000);
  }
  void leave() {
    // MCLR comes down first and VDD is removed 10 ms later, the reverse of `enter`.
    sim_test::write_latch(programmer, kBase, 0xE5, 0);
    programmer.clock().wait_ns(10'000'000);
    sim_test::write_latch(programmer, kBase, 0xEE, 0);
  }
  void bits(unsigned value, int count) {
    for (int i = 0; i < count; ++i) {
      // Least significant bit first, with the data set before the clock rises and held until it
      // has fallen.
      data(value >> i & 1);
      clock(true);
      clock(false);
    }
    data(false);
  }
  void command(unsigned code) { bits(code, 6); }
  std::uint16_t read() {
    command(4);
    unsigned v = 0;
    // With the line set high, a low sample has to come from the part.
    data(true);
    for (int i = 0; i < 16; ++i) {
      clock(true);
      clock(false);
      if (sim_test::read_index(programmer, kBase, 0xE2) & 0x40) v |= 1u << i;
    }
    data(false);
    // The first of the 16 bits is framing, so the word sits in bits 1 to 12; `program` shifts its
    // word left to match, sending 5A5h as B4Ah.
    return std::uint16_t(v >> 1 & 0xFFF);
  }
  void program(std::uint16_t word, std::uint64_t ns) {
    command(2);
    bits(unsigned(word) << 1, 16);
    command(8);
    programmer.clock().wait_ns(ns);
    command(14);
  }

  sim::SimulatedProgrammer programmer{sim::SimConfig{}};
  // Declared after the programmer, so it is destroyed first, while the programmer it refers to
  // still exists.
  breach_check::BreachCheck breaches_fail{programmer};
  std::array<std::uint8_t, 5> ttl{};
  sim::chips::Pic12c5xxChip* pic = nullptr;
};

TEST(Pic12c5xxChip, EntersOnlyWithClockAndDataLowAndStartsOnTheConfigurationWord) {
  Pins high_clock("pic12c508");
  high_clock.clock(true);
  high_clock.enter();
  EXPECT_FALSE(high_clock.pic->programming_mode());
  high_clock.leave();

  Pins p("pic12c508+osccal=C5A");
  p.enter();
  ASSERT_TRUE(p.pic->programming_mode());
  EXPECT_EQ(p.read(), 0xFFF) << "the configuration word";
  // The first increment goes from the configuration word to word 0, so the 512th reaches word 511,
  // 1FFh.
  for (int i = 0; i < 512; ++i) p.command(6);
  EXPECT_EQ(p.read(), 0xC5A) << "word 1FFh: the calibration";
  p.command(6);
  EXPECT_EQ(p.read(), 0xFFF) << "ID0";
  p.leave();
  EXPECT_FALSE(p.pic->programming_mode());
}

TEST(Pic12c5xxChip, AWordProgramsByItsPulseTimeAndOnlyItsZeros) {
  Pins p("pic12c509+pulses=2");
  p.enter();
  p.command(6);
  p.program(0x5A5, 1'000'000);
  EXPECT_EQ(p.read(), 0xFFF) << "one pulse of two";
  p.program(0x5A5, 1'000'000);
  EXPECT_EQ(p.read(), 0x5A5);
  p.program(0xFFF, 1'000'000);
  EXPECT_EQ(p.read(), 0x5A5) << "ones never program";
  p.leave();
  EXPECT_EQ(p.pic->word(0), 0x5A5);
}

TEST(Pic12c5xxChip, ProtectionHidesAndLocksWordsFrom40h) {
  Pins p("pic12c508+secured");
  p.enter();
  // 17h is 1Fh with bit 3 clear: protection shows as a zero in the configuration word.
  EXPECT_EQ(p.read() & 0x1F, 0x17);
  // 41h increments lead to word 40h, as the first only reaches word 0.
  for (int i = 0; i < 0x41; ++i) p.command(6);
  p.program(0x123, 1'000'000);
  EXPECT_EQ(p.read(), 0x000);
  p.leave();
  // The stored word is still erased, so the zero read above came from the protection and not from
  // the pulse.
  EXPECT_EQ(p.pic->word(0x40), 0xFFF);
}

TEST(Pic12c5xxChip, APulseLongerThanItsWindowIsABreach) {
  Pins p("pic12c508");
  p.enter();
  p.command(6);
  p.program(0x000, 200'000'000);
  p.leave();
  const std::vector<sim::Breach> breaches = p.programmer.breaches().take();
  ASSERT_EQ(breaches.size(), 1u);
  EXPECT_EQ(breaches[0].rule, sim::Rule::PulseTooLong);
}

}  // namespace
