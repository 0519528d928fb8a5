// The ATV 2500 driver against the simulated parts: the cell words cover the map once,
// a random map programs, verifies and reads back on both pulse classes, the over-program
// and the retry statistics follow the pulses a cell needed, a cell that never programs
// fails after the bit-by-bit step at the word's bit-0 fuse, and the security fuse.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "atv/cells_2500.hpp"
#include "atv/driver_2500.hpp"
#include "atv/port_profile.hpp"
#include "device_rig.hpp"
#include "sim/chips/cpld-jedec/atv2500.hpp"

namespace {

using namespace atv;

constexpr int kAtmel = 0, kPhilips = 1, k2500H = 0, k2500B = 1;

struct Rig : device_rig::Rig {
  Rig(int maker, int type, const char* description)
      : device_rig::Rig("plv2500-pld", {.part = description, .port_profile = atv::plv2500_port()}),
        driver(*port, maker, type),
        fuses(kAtv2500Buffer, std::uint8_t(kIntact)),
        read(kAtv2500Buffer, std::uint8_t(kIntact)) {}
  // Random fuses over the map's areas, '0' elsewhere.
  void random(unsigned seed) {
    std::mt19937 r(seed);
    const Atv2500Geometry& g = driver.geometry();
    for (std::uint32_t f = 0; f < g.array() + g.architecture; ++f) fuses[f] = std::uint8_t(r() & 1 ? kBlown : kIntact);
    for (std::uint32_t f = g.extra_first(); g.has_extra() && f < g.end(); ++f) fuses[f] = std::uint8_t(r() & 1 ? kBlown : kIntact);
  }
  void expect_powered_down() const {
    EXPECT_EQ(programmer.latch(0xED), 0x00);
    EXPECT_EQ(programmer.latch(0xEA), 0x00);
    EXPECT_FALSE(chip->powered());
  }

  Atv2500Driver driver;
  std::vector<std::uint8_t> fuses, read;
  sim::chips::Atv2500Chip* chip = part_as<sim::chips::Atv2500Chip>();
};

TEST(Atv2500Cells, EveryFuseOfTheMapHasOneWordBitAndFuse71648None) {
  for (int type : {k2500H, k2500B}) {
    const Atv2500Geometry g = atv2500_geometry(kAtmel, type);
    std::vector<int> seen(g.end(), 0);
    for (const CellWord& w : atv2500_words(g))
      for (std::int32_t f : w.fuse)
        if (f != kNoFuse) ++seen[std::size_t(f)];
    for (std::uint32_t f = 0; f < g.end(); ++f) EXPECT_EQ(seen[f], f == g.array() + g.architecture ? 0 : 1) << "fuse " << f;
  }
}

TEST(Atv2500Driver, ARandomMapProgramsVerifiesAndReadsBackOnEveryPulseClass) {
  struct Case {
    int maker, type;
    const char* part;
  };
  for (const Case& c : {Case{kAtmel, k2500H, "atv2500h"}, Case{kAtmel, k2500B, "atv2500b"}, Case{kPhilips, 0, "atv2500h"}}) {
    SCOPED_TRACE(atv2500_row(c.maker, c.type).name);
    Rig rig(c.maker, c.type, c.part);
    rig.random(unsigned(c.type) * 7 + unsigned(c.maker) + 1);
    EXPECT_EQ(rig.driver.progop(rig.fuses), kOk);
    rig.expect_powered_down();
    EXPECT_EQ(rig.driver.verifyop(rig.fuses, rig.read), kOk);
    EXPECT_EQ(rig.read, rig.fuses);
    EXPECT_EQ(rig.driver.blankop(rig.read), kFailed) << "a programmed part is not blank";
    EXPECT_EQ(rig.driver.stats.max, 1);
    rig.expect_powered_down();
  }
}

TEST(Atv2500Driver, AnAllIntactMapAddressesNoWordAndIsBlank) {
  Rig rig(kAtmel, k2500H, "atv2500h");
  EXPECT_EQ(rig.driver.progop(rig.fuses), kOk);
  EXPECT_EQ(rig.chip->program_pulses(), 0);
  EXPECT_EQ(rig.driver.blankop(rig.read), kOk);
}

// Fuse 172 x 17 + 3 is bit 11 of (column 3, block 0, half 1); a cell of it needing five
// pulses takes five single units and an over-program of fifteen, and shows as the
// word's retries and the new maximum.
TEST(Atv2500Driver, ACellThatNeedsFivePulsesGetsThreeTimesAsOverProgramAndCounts) {
  const std::uint32_t word = sim::chips::atv2500_word(3, 0, 1);
  Rig rig(kAtmel, k2500H, ("atv2500h:blank+cell=" + std::to_string(word) + ".11.5").c_str());
  rig.fuses[172 * 17 + 3] = std::uint8_t(kBlown);
  rig.fuses[5] = std::uint8_t(kBlown);
  std::vector<RetryStats> shown;
  rig.driver.on_word = [&](const RetryStats& s, bool) { shown.push_back(s); };
  EXPECT_EQ(rig.driver.progop(rig.fuses), kOk);
  EXPECT_EQ(rig.driver.pulse_units, (1u + 3u) + (5u + 15u));
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].last, 5);
  EXPECT_EQ(shown[1].total, 6);
  EXPECT_EQ(rig.driver.stats.max, 5);
  EXPECT_EQ(rig.driver.stats.pass2, 0);
  EXPECT_EQ(rig.driver.verifyop(rig.fuses, rig.read), kOk);
}

// A word that needs 999 pulses still programs as a word; one that never does goes bit by
// bit (1000 counted) and fails at the fuse of the word's bit 0, which is not the bit.
TEST(Atv2500Driver, TheWordLimitAndTheBitByBitStep) {
  const std::uint32_t word = sim::chips::atv2500_word(10, 2, 0);  // bit 11 - m: line P[0][m] + 2
  {
    Rig rig(kAtmel, k2500H, ("atv2500h:blank+cell=" + std::to_string(word) + ".11.999").c_str());
    rig.fuses[2 * 172 + 10] = std::uint8_t(kBlown);
    EXPECT_EQ(rig.driver.progop(rig.fuses), kOk);
    EXPECT_EQ(rig.driver.stats.last, 999);
  }
  Rig rig(kAtmel, k2500H, ("atv2500h:blank+stuck=" + std::to_string(word) + ".10").c_str());
  rig.fuses[37 * 172 + 10] = std::uint8_t(kBlown);  // bit 10: line 35 + 2
  rig.fuses[2 * 172 + 10] = std::uint8_t(kBlown);   // bit 11
  EXPECT_EQ(rig.driver.progop(rig.fuses), kFailed);
  EXPECT_EQ(rig.driver.error_address, (381u + 2u) * 172u + 10u);
  EXPECT_EQ(rig.driver.stats.last, 1000);
  rig.expect_powered_down();
  EXPECT_EQ(rig.chip->word(word), 0x800) << "bit 11 took the word's pulses; bit 10, the lowest, failed alone";
}

// A secured part reads every cell as programmed.
TEST(Atv2500Driver, SecurityFuseBlowsAndASecuredPartIsNeitherBlankNorVerifies) {
  Rig rig(kAtmel, k2500B, "atv2500b");
  EXPECT_EQ(rig.driver.securityop(), kOk);
  EXPECT_TRUE(rig.chip->secured());
  rig.expect_powered_down();
  EXPECT_EQ(rig.driver.blankop(rig.read), kFailed);
  EXPECT_EQ(rig.driver.error_address, 0u);
}

}  // namespace
