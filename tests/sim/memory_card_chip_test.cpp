// The memory-card adaptor and its card driven pin by pin: the counter, the write strobe,
// the read direction and the comparator, a flash chip's busy time seen at a read with
// no write between, the write-protect line and the adaptor's kind, and the card's rules.

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "breach_check.hpp"
#include "sim/chips/memory/memory_card.hpp"
#include "sim_fixture.hpp"

namespace {

constexpr std::uint16_t kBase = 0x2E0;
constexpr int kClock = 17, kStrobe = 18, kPhaseIdle = 19, kLowDiff = 21, kHighDiff = 22, kPhaseRead = 23;
constexpr int kIdentify = 28, kReset = 30, kDirection = 33, kDetect = 35, kSelect4 = 37, kSelect5 = 38;
constexpr int kProtect = 39;

// The adaptor's pins through the TTL latches, with a shadow of each; the supplies at
// the levels the card needs (the adaptor's 5 V on pin 32, the card's 4.75 V VCC on
// pin 31 and 12 V VPP on pins 26 and 27).
struct CardPins {
  explicit CardPins(const std::string& card) {
    std::string error;
    auto part = sim::chips::make_memory_card(card, error);
    EXPECT_TRUE(part) << error;
    view = part.get();
    programmer.plug(std::move(part));
    for (int g = 0; g < 5; ++g) latch(std::uint8_t(0xE0 + g), 0xFF);
  }
  void latch(std::uint8_t code, std::uint8_t value) { sim_test::write_latch(programmer, kBase, code, value); }
  void set(int pin, bool high) {
    std::uint8_t& v = ttl[std::size_t((pin - 1) / 8)];
    const std::uint8_t bit = std::uint8_t(1u << ((pin - 1) % 8));
    v = high ? std::uint8_t(v | bit) : std::uint8_t(v & ~bit);
    latch(std::uint8_t(0xE0 + (pin - 1) / 8), v);
  }
  void pulse(int pin) {
    set(pin, false);
    set(pin, true);
  }
  void bus(std::uint16_t word) {
    ttl[0] = std::uint8_t(word);
    ttl[1] = std::uint8_t(word >> 8);
    latch(0xE0, ttl[0]);
    latch(0xE1, ttl[1]);
  }
  bool level(int pin) { return sim_test::read_index(programmer, kBase, std::uint8_t(0xE0 + (pin - 1) / 8)) >> ((pin - 1) % 8) & 1; }
  std::uint16_t data() {
    const std::uint8_t low = sim_test::read_index(programmer, kBase, 0xE0);
    return std::uint16_t(sim_test::read_index(programmer, kBase, 0xE1) << 8 | low);
  }
  void adaptor_power() {
    latch(0xE7, 0x8C);
    latch(0xEF, 0);
    latch(0xED, 0x08);
    wait_us(2000);
  }
  void card_power() {
    latch(0xE6, 0x5B);
    latch(0xF3, 0x40);
    wait_us(2000);
  }
  void vpp() {
    latch(0xE5, 0x7E);
    latch(0xEB, 0x06);
    wait_us(2000);
  }
  void power() {
    adaptor_power();
    card_power();
  }
  void select_common() {
    set(kSelect4, false);
    set(kSelect5, false);
  }
  void counter_to(int n) {
    pulse(kReset);
    set(kReset, false);
    for (int i = 0; i < n; ++i) pulse(kClock);
  }
  void write(std::uint16_t word) {
    bus(word);
    pulse(kStrobe);
  }
  // The read phase (pin 23 high, pin 19 low) with the direction given by pin 33.
  void read_phase(bool to_programmer) {
    set(kPhaseRead, true);
    set(kPhaseIdle, false);
    set(kDirection, !to_programmer);
  }
  void wait_us(int us) { programmer.clock().wait_ns(std::uint64_t(us) * 1000); }

  sim::SimulatedProgrammer programmer;
  breach_check::BreachCheck breaches_fail{programmer};
  sim::chips::MemoryCard* view = nullptr;
  std::array<std::uint8_t, 5> ttl{0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
};

TEST(MemoryCardChip, CounterClearsWhileResetIsHighAndCountsRisingClockEdgesOfThePoweredAdaptor) {
  CardPins p("card:sram");
  for (int i = 0; i < 3; ++i) p.pulse(kClock);
  EXPECT_EQ(p.view->counter(), 0u) << "an unpowered adaptor counts nothing";
  p.power();
  p.counter_to(5);
  EXPECT_EQ(p.view->counter(), 5u);
  p.set(kClock, false);
  EXPECT_EQ(p.view->counter(), 5u) << "a falling edge counts nothing";
  p.set(kReset, true);
  EXPECT_EQ(p.view->counter(), 0u);
  p.set(kClock, true);
  p.pulse(kClock);
  EXPECT_EQ(p.view->counter(), 0u) << "the counter stays clear while the reset is high";
  p.set(kReset, false);
  p.pulse(kClock);
  EXPECT_EQ(p.view->counter(), 1u);
}

TEST(MemoryCardChip, StrobeWritesTheBusAtTheCounterAsItRisesIntoTheSelectedMemoryOnly) {
  CardPins p("card:sram");
  p.power();
  p.select_common();
  p.counter_to(7);  // a word address: the counter's even byte
  p.bus(0xBEEF);
  p.set(kStrobe, false);
  EXPECT_EQ(p.view->byte(6), 0xFF) << "the falling edge writes nothing";
  p.set(kStrobe, true);
  EXPECT_EQ(p.view->byte(6), 0xEF);
  EXPECT_EQ(p.view->byte(7), 0xBE);

  p.set(kSelect4, true);
  p.set(kSelect5, true);  // released
  p.pulse(kClock);
  p.write(0x1234);
  EXPECT_EQ(p.view->byte(8), 0xFF);
  p.select_common();
  p.latch(0xF3, 0);  // the card's VCC off
  p.write(0x1234);
  EXPECT_EQ(p.view->byte(8), 0xFF);
  EXPECT_EQ(p.view->strobes(), 1);
}

TEST(MemoryCardChip, ReadDirectionDrivesTheWordAndTheOtherDirectionTheComparator) {
  CardPins p("card:sram");
  p.power();
  p.select_common();
  p.counter_to(2);
  p.write(0xBEEF);
  p.bus(0xFFFF);
  EXPECT_EQ(p.data(), 0xFFFF) << "the idle phase drives nothing";
  p.read_phase(true);
  EXPECT_EQ(p.data(), 0xBEEF);

  p.read_phase(false);
  struct Case {
    std::uint16_t latched;
    bool low_differs, high_differs;
  };
  for (const Case c : {Case{0xBEEF, false, false}, Case{0xBE00, true, false}, Case{0x00EF, false, true},
                       Case{0x1234, true, true}}) {
    p.bus(c.latched);
    EXPECT_EQ(p.level(kLowDiff), c.low_differs) << std::hex << c.latched;
    EXPECT_EQ(p.level(kHighDiff), c.high_differs) << std::hex << c.latched;
  }
  p.pulse(kClock);
  p.pulse(kClock);  // the next word, erased
  p.bus(0xFFFF);
  EXPECT_FALSE(p.level(kLowDiff));
  EXPECT_FALSE(p.level(kHighDiff));
}

// The status-register chips take 10 us for a program, a slow byte 30 ms: each chip's
// status reads busy, then ready once its time has passed, with nothing written between.
TEST(MemoryCardChip, FlashStatusTurnsReadyWithTimeAloneEachChipOnItsOwn) {
  CardPins p("card:srflash+slow=0x4.0");
  p.power();
  p.vpp();
  p.select_common();
  p.counter_to(4);
  p.write(0x4040);
  p.write(0x00F0);  // the low chip's byte 4 F0h, the high chip's byte 5 00h
  p.bus(0xFFFF);
  p.read_phase(true);
  EXPECT_EQ(p.data(), 0x8000) << "the low chip still busy";
  p.wait_us(40'000);
  EXPECT_EQ(p.data(), 0x8080);
  EXPECT_EQ(p.view->byte(4), 0xF0);
  EXPECT_EQ(p.view->byte(5), 0x00);
}

TEST(MemoryCardChip, ProtectLineAndAdaptorKindFollowTheCardAndTheAdaptor) {
  struct Case {
    const char* card;
    bool protect_high, kind_shown;
  };
  for (const Case c : {Case{"card:sram", false, true}, Case{"card:sram+wp", true, true}, Case{"card:-", true, true},
                       Case{"card:sram+icadaptor", false, false}}) {
    CardPins p(c.card);
    EXPECT_EQ(p.level(kProtect), c.protect_high) << c.card << ": the switch needs no power";
    p.set(kDetect, false);
    EXPECT_TRUE(p.level(3)) << c.card << ": an unpowered adaptor shows nothing";
    p.adaptor_power();
    EXPECT_EQ(p.level(3) || p.level(4), !c.kind_shown) << c.card;
    p.set(kIdentify, false);
    EXPECT_TRUE(p.level(3) && p.level(4)) << c.card << ": shown only while pin 28 is high";
    p.set(kIdentify, true);
    p.set(kDetect, true);
    EXPECT_TRUE(p.level(3) && p.level(4)) << c.card << ": shown only while pin 35 is low";
  }
}

TEST(MemoryCardChip, ProgrammingLevelBeforeTheCardsSupplyIsABreachRecordedOnce) {
  CardPins p("card:srflash");
  p.adaptor_power();
  p.vpp();
  for (int i = 0; i < 3; ++i) p.pulse(kClock);
  const std::vector<sim::Breach> breaches = p.programmer.breaches().take();
  ASSERT_EQ(breaches.size(), 1u);
  EXPECT_EQ(breaches[0].rule, sim::Rule::ProgrammingWithoutSupply) << breaches[0].text();
  EXPECT_NE(breaches[0].pin.find("VPP"), std::string::npos) << breaches[0].text();
}

}  // namespace
