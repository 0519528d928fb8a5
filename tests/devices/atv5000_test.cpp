// The ATV 5000 driver against the simulated parts: both layouts' words cover their maps
// once, random maps program, verify and read back (the row-set-2 words' missing bit 6
// ignored), words already as wanted take no pulse, a cell that never programs is told by
// its fuse, and the security fuse and bit address one cell on each layout.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "atv/driver_5000.hpp"
#include "atv/files_5000.hpp"
#include "atv/port_profile.hpp"
#include "device_rig.hpp"
#include "sim/chips/cpld-jedec/atv5000.hpp"

namespace {

using namespace atv;

struct Rig : device_rig::Rig {
  Rig(bool fixed, const std::string& description)
      : device_rig::Rig("plv5000-pld", {.part = description, .port_profile = atv::plv5000_port()}),
        driver(*port, fixed),
        bits((layout_5000(fixed).fuses + 7) / 8, 0),
        read(bits.size(), 0) {}
  void random(unsigned seed) {
    std::mt19937 r(seed);
    for (std::uint32_t f = 0; f < driver.layout().fuses; ++f)
      if (r() & 1) bits[f / 8] = std::uint8_t(bits[f / 8] | 1u << (f % 8));
  }
  void expect_idle() const {
    EXPECT_EQ(programmer.latch(0xED), 0x00);
    EXPECT_EQ(programmer.latch(0xF2), 0x00);
    EXPECT_FALSE(chip->powered());
  }

  Atv5000Driver driver;
  std::vector<std::uint8_t> bits, read;
  sim::chips::Atv5000Chip* chip = part_as<sim::chips::Atv5000Chip>();
};

TEST(Atv5000Layout, EveryFuseOfEitherLayoutHasOneWordBitAndOneLine) {
  for (bool fixed : {false, true}) {
    const Layout5000& l = layout_5000(fixed);
    std::vector<int> words(l.fuses, 0), lines(l.fuses, 0);
    for (const Word5000& w : l.words)
      for (std::int32_t f : w.fuse)
        if (f != kNoFuse5000) ++words[std::size_t(f)];
    for (const FuseBlock& b : l.blocks)
      for (std::uint32_t f = b.first; f < b.first + b.lines * b.per_line; ++f) ++lines[f];
    for (std::uint32_t f = 0; f < l.fuses; ++f) {
      EXPECT_EQ(words[f], 1) << (fixed ? "fixed" : "block") << " fuse " << f;
      EXPECT_EQ(lines[f], 1) << (fixed ? "fixed" : "block") << " fuse " << f;
    }
  }
}

TEST(Atv5000Driver, RandomMapsOfBothLayoutsProgramVerifyAndReadBack) {
  for (bool fixed : {false, true}) {
    SCOPED_TRACE(fixed ? "ATH 3000" : "ATV 5000");
    Rig rig(fixed, fixed ? "ath3000" : "atv5000");
    rig.random(fixed ? 3 : 4);
    EXPECT_EQ(rig.driver.progop(rig.bits), 0);
    rig.expect_idle();
    EXPECT_EQ(rig.driver.verifyop(rig.bits, rig.read), 0);
    EXPECT_EQ(rig.read, rig.bits);
    EXPECT_EQ(rig.driver.blankop(rig.read), 1);
  }
}

// Every word of a blank part already reads as the all-zero map (the row-set-2 words with
// their bit 6 left out of the compare): nothing is pulsed.
TEST(Atv5000Driver, AWordThatAlreadyReadsAsWantedTakesNoPulse) {
  Rig rig(false, "atv5000");
  EXPECT_EQ(rig.driver.progop(rig.bits), 0);
  EXPECT_EQ(rig.chip->program_pulses(), 0);
  EXPECT_EQ(rig.driver.blankop(rig.read), 0);
}

// Fuse 163163 is the block layout's last: block 5 (first 163092, 3 groups of 1), row 23
// = 12 + R[2][12], group 2 (code 11), half 1: bit 12 of side 1's word at FFh, code 11.
TEST(Atv5000Driver, ACellThatNeverProgramsIsToldByItsFuseAndThePartPoweredDown) {
  const std::uint32_t word = sim::chips::atv5000_word(1, 0xFF, 11);
  Rig rig(false, "atv5000:blank+stuck=" + std::to_string(word) + ".12");
  rig.bits[163163 / 8] = std::uint8_t(1u << (163163 % 8));
  EXPECT_EQ(rig.driver.progop(rig.bits), 1);
  EXPECT_EQ(rig.driver.error_address, 163163u);
  EXPECT_EQ(rig.driver.pulse_units, 124u);
  rig.expect_idle();
}

TEST(Atv5000Driver, TheSecurityBitBlowAndReadAddressTheSameCellOnBothLayouts) {
  for (bool fixed : {false, true}) {
    SCOPED_TRACE(fixed ? "ATH 3000" : "ATV 5000");
    Rig rig(fixed, fixed ? "ath3000" : "atv5000");
    EXPECT_FALSE(rig.driver.security_bit_read());
    EXPECT_EQ(rig.driver.security_bit_blow(), 0);
    EXPECT_TRUE(rig.chip->secured());
    EXPECT_TRUE(rig.driver.security_bit_read());
    rig.expect_idle();
  }
  Rig stuck(true, "ath3000:blank+stuck=" + std::to_string(sim::chips::atv5000_word(1, 31, 0x2F)) + ".12");
  EXPECT_EQ(stuck.driver.security_bit_blow(), 1) << "the blow tells its read-back";
  EXPECT_EQ(stuck.driver.security_fuse(), 1);
}

TEST(Atv5000Files, ABlockLayoutMapRoundTripsThroughItsFile) {
  const Layout5000& l = layout_5000(false);
  std::vector<std::uint8_t> bits((l.fuses + 7) / 8, 0);
  std::mt19937 r(9);
  for (std::uint32_t f = 0; f < l.fuses; ++f)
    if (r() & 1) bits[f / 8] = std::uint8_t(bits[f / 8] | 1u << (f % 8));
  const std::string file = jedec_file_5000("ATV 5000/L", l, bits);
  EXPECT_EQ(file.substr(0, 12), "ATV 5000/L\r\n");
  EXPECT_NE(file.find("\r\nL163092 "), std::string::npos);
  const std::size_t etx = file.find('\x03');
  unsigned sum = 0;
  for (std::size_t i = 0; i <= etx; ++i) sum += std::uint8_t(file[i]);
  char expected[8];
  std::snprintf(expected, sizeof expected, "%04X\r\n", sum & 0xFFFF);
  EXPECT_EQ(file.substr(etx + 1), expected);
  std::vector<std::uint8_t> back(bits.size() + 4, 0xFF);
  const auto result = read_jedec_5000(file, l, back);
  EXPECT_EQ(result.dropped, 0u);
  EXPECT_EQ(std::vector<std::uint8_t>(back.begin(), back.begin() + std::ptrdiff_t(bits.size() - 1)),
            std::vector<std::uint8_t>(bits.begin(), bits.end() - 1));
  EXPECT_EQ(back[bits.size() - 1] & 0x0F, bits.back() & 0x0F);
  EXPECT_EQ(back[bits.size()], 0xFF) << "nothing stored past the map";
}

}  // namespace
