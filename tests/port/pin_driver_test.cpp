/*
 * Checks the supply side of the port: the DAC levels, the switches that connect them, the LED, and
 * two supply classes for particular programs. Each test seeds shadows where the outcome depends on
 * them, makes a call, and compares the whole list of writes, so order counts as much as value.
 * Expected bytes are complete latch contents, which shows that neighbouring bits survive. Where a
 * delay matters, the test looks at transfer times, which it has to do before take() empties the
 * trace.
 */
#include <gtest/gtest.h>

#include "port/eprom32_supply.hpp"
#include "port/tms370_supply.hpp"
#include "support/trace_bench.hpp"

namespace {

using namespace port_test;

// The order matters: the value is used as an index into the latch table of the test below, so Vop,
// Vhh and Vcc have to match 0xE5, 0xE6 and 0xE7.
enum class Dac { Vop, Vhh, Vcc };

struct DacCase {
  const char* deliverable;
  Dac dac;
  std::uint16_t code;
  std::uint8_t written;
};

// Each program adds its own offset to the code before writing it. For gal16v8-pld these are 6, 10
// and 15, so a Vop code of 250 gives 256 and goes out as 0x00, and a Vcc code of 0x1000 gives
// 0x100F and goes out as 0x0F. A limit can belong to one DAC only: eprom-emulator caps Vcc at 0xFF
// but lets Vop wrap.
TEST(VoltageLevels, OffsetsAndLimits) {
  const DacCase cases[] = {
      {"gal16v8-pld", Dac::Vcc, 0, 15},     {"pic16-mcu", Dac::Vcc, 0, 6},
      {"psd4xx-periph", Dac::Vcc, 0, 11},   {"m34250-mcu", Dac::Vcc, 0, 13},
      {"gal16v8-pld", Dac::Vop, 0, 6},      {"gal16v8-pld", Dac::Vhh, 0, 10},
      {"cpld-xc9500", Dac::Vop, 100, 105},  {"psd3xx-periph", Dac::Vhh, 100, 114},
      {"eprom16-40pin", Dac::Vop, 100, 108}, {"pml2552-pld", Dac::Vhh, 100, 116},
      {"pml2852-pld", Dac::Vop, 100, 115},  {"cy7c27x-prom", Dac::Vhh, 100, 105},
      // Over FFh: FFh where the deliverable limits it, else the low byte.
      {"flash-28f400", Dac::Vop, 250, 0xFF}, {"gal16v8-pld", Dac::Vop, 250, 0x00},
      {"hd4074-mcu", Dac::Vcc, 0x1000, 0xFF}, {"gal16v8-pld", Dac::Vcc, 0x1000, 0x0F},
      {"eprom-emulator", Dac::Vcc, 250, 0xFF}, {"eprom-emulator", Dac::Vop, 250, 0x00},
      {"eprom-emulator", Dac::Vcc, 130, 145},
  };
  const std::uint8_t latch[] = {0xE5, 0xE6, 0xE7};
  for (const DacCase& c : cases) {
    SimBench bench{c.deliverable};
    auto& p = bench.port;
    // The three setters share one signature, so a member pointer can select the one to call.
    const auto set = c.dac == Dac::Vop   ? &port::PinDriver::setvop
                     : c.dac == Dac::Vhh ? &port::PinDriver::setvhh
                                         : &port::PinDriver::setvcc;
    (p->pins.*set)(c.code);
    const std::uint8_t code = latch[int(c.dac)];
    EXPECT_EQ(bench.take(), Accesses{W(code, c.written)}) << c.deliverable << " code " << c.code;
    EXPECT_EQ(*p->io.shadow(code), c.written);
  }
}

TEST(VoltageLevels, Upd75pSettlesAfterEachWrite) {
  SimBench bench{"upd75p-mcu"};
  auto& p = bench.port;
  p->pins.setvop(1);
  p->pins.setvhh(1);
  p->pins.setvcc(1);
  const auto& t = bench.trace.transfers();
  ASSERT_EQ(t.size(), 6u);
  // Each setter makes a select and a value transfer, so the gap is taken from one value to the
  // next select. The last setter has no successor and is measured against the present time.
  EXPECT_GE(t[2].time_ns - t[1].time_ns, 200'000'000u);
  EXPECT_GE(t[4].time_ns - t[3].time_ns, 200'000'000u);
  EXPECT_GE(bench.now() - t[5].time_ns, 200'000'000u);
}

struct SequenceCase {
  const char* deliverable;
  Accesses expected;
  // The delay expected before the first write, not between the writes.
  std::uint64_t wait_ns;
};

TEST(SupplyOff, DisvccVersions) {
  // other1 0xC9 and every TTL pin high before the call.
  const SequenceCase cases[] = {
      {"gal16v8-pld", {W(0xED, 0), W(0xEE, 0)}, 0},
      {"87c51-mcu", {W(0xED, 0), W(0xF7, 0xC8), W(0xEE, 0)}, 0},
      {"st62t-mcu", {W(0xEE, 0), W(0xF2, 0)}, 0},
      {"87c751-mcu", {W(0xED, 0), W(0xEE, 0)}, 100'000'000},
      {"87c196-mcu", {W(0xED, 0), W(0xEE, 0), W(0xE0, 0xAE)}, 0},
      {"tmp47p20x-mcu", {W(0xF3, 0), W(0xED, 0)}, 0},
      {"peel18cv8", {W(0xED, 0), W(0xEE, 0), W(0xF7, 0x09)}, 0},
      {"ep1210-epld", {W(0xED, 0), W(0xEE, 0), W(0xF7, 0x09)}, 0},
  };
  for (const SequenceCase& c : cases) {
    SimBench bench{c.deliverable};
    auto& p = bench.port;
    // The seeds make each clear visible: 0xC9 turns into 0xC8 where only bit 0 is dropped, and
    // into 0x09 where bits 6 and 7 are.
    p->io.set_shadow(0xF7, 0xC9);
    p->io.set_shadow(0xED, 0x41);
    p->io.set_shadow(0xEE, 0x10);
    const std::uint64_t start = bench.now();
    p->pins.disvcc();
    EXPECT_GE(bench.first_transfer_ns() - start, c.wait_ns) << c.deliverable;
    // Being less than 1 ms over shows that programs listed with 0 don't wait at all.
    EXPECT_LT(bench.first_transfer_ns() - start, c.wait_ns + 1'000'000) << c.deliverable;
    EXPECT_EQ(bench.take(), c.expected) << c.deliverable;
  }
}

TEST(SupplyOff, DacFormLowersTheDacFirst) {
  SimBench bench{"gal20v8-pld"};
  bench.port->io.set_shadow(0xED, 0x08);
  bench.port->io.set_shadow(0xEE, 0x00);
  ASSERT_TRUE(bench.port->pins.disvcc_dac());
  const auto& t = bench.trace.transfers();
  ASSERT_EQ(t.size(), 6u);
  EXPECT_GE(t[2].time_ns - t[1].time_ns, 5'000'000u);  // dly5m after the DAC
  // Code 0 goes out as 15 because of the Vcc offset. The supply is brought down and given 5 ms
  // before the switches open, and 0xEE is written although it was already 0.
  EXPECT_EQ(bench.take(), (Accesses{W(0xE7, 15), W(0xED, 0), W(0xEE, 0)}));

  SimBench plain{"lsi2000-cpld"};
  ASSERT_TRUE(plain.port->pins.disvcc_dac());
  EXPECT_EQ(plain.take(), (Accesses{W(0xED, 0), W(0xEE, 0)}));

  SimBench none{"hc705c-mcu"};
  // This program has neither form. Both calls report that by returning false, and they write
  // nothing.
  EXPECT_FALSE(none.port->pins.disvcc_dac());
  EXPECT_FALSE(none.port->pins.envcc_ramp());
  EXPECT_TRUE(none.trace.transfers().empty());
}

// Builds the expected ramp: every second code from first, stopping before limit, each with the Vcc
// offset of 15. From 51 to 132 the last code is 131, so the last byte is 146.
Accesses ramp(unsigned first, unsigned limit) {
  Accesses a;
  for (unsigned c = first; c < limit; c += 2) a.push_back(W(0xE7, std::uint8_t(c + 15)));
  return a;
}

TEST(SupplyOn, RampsAfterTheSwitch) {
  const struct {
    const char* deliverable;
    Accesses switches;
    unsigned first, limit;
  } cases[] = {
      {"gal16v8-pld", {W(0xE3, 0xFF), W(0xED, 0x20)}, 51, 132},
      {"gal20v8-pld", {W(0xE3, 0xFF), W(0xED, 0x08)}, 51, 132},
      {"gal26cv12-pld", {W(0xE3, 0xFF), W(0xED, 0x08)}, 51, 128},
      {"lsi1000-cpld", {W(0xE3, 0xFF), W(0xEE, 0x02)}, 51, 130},
      {"gal22v10-pld", {W(0xF7, 0x8C), W(0xE3, 0xFF), W(0xE4, 0xFF), W(0xED, 0x0E)}, 51, 132},
      {"pal16l8d-pal", {W(0xE4, 0xFF), W(0xED, 0x01), W(0xE3, 0xFF), W(0xED, 0x21)}, 50, 143},
  };
  for (const auto& c : cases) {
    SimBench bench{c.deliverable};
    auto& p = bench.port;
    // Seeded for gal22v10-pld, which drops bit 6 and raises bit 7 while keeping the rest: 0x4C
    // becomes 0x8C.
    p->io.set_shadow(0xF7, 0x4C);
    ASSERT_TRUE(p->pins.envcc_ramp());
    // The switches come before the ramp, so the voltage rises from a low level with the supply
    // already connected.
    EXPECT_EQ(bench.take(), c.switches + ramp(c.first, c.limit)) << c.deliverable;
  }
  // Last code of the GAL16V8 ramp.
  EXPECT_EQ(ramp(51, 132).back(), W(0xE7, 146));
}

TEST(SupplyOn, RampLimitOfTheRepowerStep) {
  SimBench bench{"gal26cv12-pld"};
  // The argument replaces the program's own limit of 128. The codes are odd, so the last one below
  // 136 is 135.
  bench.port->pins.envcc_ramp(136);
  EXPECT_EQ(bench.take().back(), W(0xE7, 135 + 15));
}

TEST(Led, SwitchesBitThreeOfOther1) {
  SimBench bench{"tms370-mcu"};
  auto& p = bench.port;
  p->io.set_shadow(0xF7, 0x41);
  p->pins.ledok();
  EXPECT_TRUE(bench.sim.led_on());
  p->pins.ledoff();
  EXPECT_FALSE(bench.sim.led_on());
  // Bit 3 goes on and off again while 0x41, the rest of the byte, is carried through both writes.
  EXPECT_EQ(bench.take(), (Accesses{W(0xF7, 0x49), W(0xF7, 0x41)}));
  EXPECT_EQ(p->pins.current_test(), 0);
  bench.sim.raise_overcurrent(true);
  EXPECT_EQ(p->pins.current_test(), 1);
  bench.sim.raise_overcurrent(false);
  EXPECT_EQ(p->pins.current_test(), 0);
}

struct Eprom32 : ::testing::Test {
  SimBench bench{"eprom-32pin"};
  // Works on the bench's io, so its writes land in the same trace and shadows, and bench has to be
  // built first.
  port::Eprom32Supply s{bench.port->io};
  void classes(std::uint8_t pin, std::uint8_t power) {
    s.pintype = pin;
    s.ptype = power;
  }
};

TEST_F(Eprom32, SupplyByPinAndPowerClass) {
  const struct {
    std::uint8_t pin, power;
    Accesses expected;
  } cases[] = {
      {0, 0, {W(0xEF, 0), W(0xED, 0x02), W(0xEE, 0x10)}},
      {1, 3, {W(0xEF, 0), W(0xED, 0x06)}},
      {2, 0, {W(0xEF, 0), W(0xED, 0x04)}},
      {2, 1, {W(0xEF, 0), W(0xED, 0x04), W(0xEE, 0x08)}},
      {2, 2, {W(0xEF, 0)}},
      {3, 0, {}},
  };
  for (const auto& c : cases) {
    // The cases share one bench, and a switch left on by one row would show up in the bytes of the
    // next.
    for (std::uint8_t code : {0xED, 0xEE}) bench.port->io.set_shadow(code, 0);
    classes(c.pin, c.power);
    s.envcc();
    EXPECT_EQ(bench.take(), c.expected) << int(c.pin) << "/" << int(c.power);
  }
}

TEST_F(Eprom32, ProgrammingVoltagePins) {
  classes(0, 3);
  s.envopi();
  s.envop();
  s.disvopi();
  classes(1, 0);
  s.envopi();
  classes(2, 1);
  s.envop();
  s.disvop();
  classes(1, 1);
  s.envop();  // nothing for this combination
  classes(2, 0);
  s.disvopi();  // only pin classes 0 and 1
  // The second 0x08 repeats a level that was already set. The 0x50 is the 0x10 left on by the
  // earlier envopi with 0x40 added, and disvop takes off only that 0x40.
  EXPECT_EQ(bench.take(), (Accesses{W(0xEB, 0x08), W(0xEB, 0x08), W(0xEB, 0x00), W(0xE8, 0x10),
                                     W(0xE8, 0x50), W(0xE8, 0x10)}));
}

TEST_F(Eprom32, ChipEnableLines) {
  s.scehi(0);
  s.scehi(1);
  s.scehi(2);
  s.scehi(3);
  s.celow(4);  // no such line
  s.cehi();
  s.allcelow();
  EXPECT_EQ(bench.take(), (Accesses{W(0xE3, 0xFD), W(0xE3, 0xFF), W(0xE0, 0xFE), W(0xE0, 0xFF),
                                     W(0xE0, 0xFD), W(0xE0, 0xFF), W(0xE0, 0xFB), W(0xE0, 0xFF),
                                     W(0xE3, 0xFF), W(0xE3, 0xFD), W(0xE0, 0xF8)}));
}

TEST_F(Eprom32, OutputEnableAndPin36) {
  classes(1, 0);
  s.oelow();
  classes(2, 0);
  s.oelow();
  s.oehi();
  s.set_pin_low();
  // The pin class moves output enable between latches: bit 5 of 0xE0 for class 1, bit 3 of 0xE3
  // for class 2. Pin 36 has index 35, so it is group 4, bit 3, and 0xE4 becomes 0xF7.
  EXPECT_EQ(bench.take(), (Accesses{W(0xE0, 0xDF), W(0xE3, 0xF7), W(0xE3, 0xFF), W(0xE4, 0xF7)}));
}

TEST(Tms370Supply, MarginLevelsPowerThePart) {
  SimBench bench{"tms370-mcu"};
  auto& p = bench.port;
  port::Tms370Supply s{p->pins};
  s.PowerVoltage = 100;
  const std::uint8_t levels[] = {115, 128, 102, 162};
  for (int kind = 0; kind < 4; ++kind) {
    // Switch bytes carry over between calls, so they are cleared to make each kind start alike.
    for (std::uint8_t code : {0xED, 0xEE, 0xF0, 0xF1, 0xF2, 0xF3, 0xF4}) p->io.set_shadow(code, 0);
    s.envcc(kind);
    const auto& t = bench.trace.transfers();
    ASSERT_EQ(t.size(), 8u);
    EXPECT_GE(t[4].time_ns - t[3].time_ns, 200'000'000u);  // settle before the switches
    // Only the Vcc level depends on the kind. Kind 0 is PowerVoltage itself, 100 + 15 = 115; the
    // others lie above or below it.
    EXPECT_EQ(bench.take(), (Accesses{W(0xE7, levels[kind]), W(0xE6, 96), W(0xED, 0x41), W(0xF3, 0x20)}));
  }
  // Kinds beyond 3 do nothing, and with Algorithm 3 neither envcc nor envpp does anything, so the
  // trace stays empty.
  s.envcc(4);
  s.Algorithm = 3;
  s.envcc(0);
  s.envpp();
  EXPECT_TRUE(bench.trace.transfers().empty());
}

TEST(Tms370Supply, ProgrammingVoltageByMemoryPart) {
  SimBench bench{"tms370-mcu"};
  port::Tms370Supply s{bench.port->pins};
  s.ProgramVoltage = 120;
  s.envpp();
  s.Choice = 1;
  s.envpp();
  s.Choice = 2;
  s.envpp();
  // The first call sends 120 as 126. With Choice 1 the byte is 12 higher, and with Choice 2 the
  // DAC isn't written at all: only the switch in 0xEB is, so the level set before stays in force.
  EXPECT_EQ(bench.take(), (Accesses{W(0xE5, 126), W(0xEB, 0x10), W(0xE5, 138), W(0xEB, 0x10),
                                     W(0xEB, 0x10)}));
}

}  // namespace
