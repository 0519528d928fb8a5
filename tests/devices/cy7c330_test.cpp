// The CY7C33x driver against the simulated parts: the byte-wide word plan, program,
// verify and read of every type, the over-program pulse, the failure reports by product
// term, macrocell pin and control term, the CY7B333B's bit path and the security fuse.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "cy7c330/driver.hpp"
#include "cy7c330/port_profile.hpp"
#include "cy7c330/report.hpp"
#include "cy7c330/words.hpp"
#include "device_rig.hpp"
#include "sim/chips/cpld-jedec/cy7c33x.hpp"

namespace {

using namespace cy7c330;
constexpr int kCy7c330 = 0, kCy7c331 = 1, kCy7c332 = 2, kCy7b333b = 3;

struct Rig : device_rig::Rig {
  Rig(int type, const char* description)
      : device_rig::Rig("cy7c330-pld", {.part = description, .port_profile = cy7c330::port_profile()}),
        driver(*port, type),
        fuses(geometry(type).total(), std::uint8_t(kIntact)),
        work(fuses.size(), std::uint8_t(kIntact)) {}
  void random(unsigned seed) {
    std::mt19937 r(seed);
    for (auto& f : fuses) f = std::uint8_t(r() & 1 ? kBlown : kIntact);
  }
  // The CY7B333B's column codes of columns 18-25 and 49-42 coincide (36-43): such a
  // pair is one cell, so a map it can hold has them equal.
  void alias_columns() {
    const Geometry g = geometry(kCy7b333b);
    for (std::uint32_t r = 0; r < g.rows; ++r)
      for (std::uint32_t k = 42; k < 50; ++k) fuses[r * 50 + k] = fuses[r * 50 + 67 - k];
  }
  void expect_powered_down() const {
    EXPECT_EQ(programmer.latch(0xEE), 0x00);
    EXPECT_EQ(programmer.latch(0xF1), 0x00);
    EXPECT_EQ(programmer.latch(0xF3), 0x00);
    EXPECT_FALSE(chip->powered());
  }

  Cy33xDriver driver;
  std::vector<std::uint8_t> fuses, work;
  sim::chips::Cy33xChip* chip = part_as<sim::chips::Cy33xChip>();
};

// Every fuse of a byte-wide type is carried by exactly one bit of one word; a word
// visited twice (the CY7C330's edge rows share words 13 and 15) never repeats a bit.
TEST(Cy33xWords, EveryFuseHasOneWordBit) {
  for (int type : {kCy7c330, kCy7c331, kCy7c332}) {
    SCOPED_TRACE(type_row(type).name);
    std::vector<int> seen(geometry(type).total(), 0);
    std::set<std::array<int, 3>> bits;
    for (const Word& w : byte_words(type))
      for (int b = 0; b < 8; ++b) {
        const std::int32_t f = w.fuse[std::size_t(b)];
        if (f == kNoFuse) continue;
        EXPECT_TRUE(bits.insert({w.column, w.code, b}).second) << "column " << int(w.column) << " code " << int(w.code);
        ASSERT_LT(std::size_t(f), seen.size());
        ++seen[std::size_t(f)];
      }
    for (std::size_t f = 0; f < seen.size(); ++f) EXPECT_EQ(seen[f], 1) << "fuse " << f;
  }
}

TEST(Cy33xDriver, EveryTypeProgramsVerifiesAndReadsBackARandomMap) {
  for (int type : {kCy7c330, kCy7c331, kCy7c332, kCy7b333b}) {
    const char* models[] = {"cy7c330", "cy7c331", "cy7c332", "cy7b333b"};
    Rig rig(type, models[type]);
    SCOPED_TRACE(type_row(type).name);
    rig.random(unsigned(type) + 3);
    if (type == kCy7b333b) rig.alias_columns();
    EXPECT_EQ(rig.driver.progop(rig.fuses), kOk);
    rig.expect_powered_down();
    EXPECT_EQ(rig.driver.verifyop(rig.fuses, rig.work), kOk);
    EXPECT_EQ(rig.work, rig.fuses);
    std::fill(rig.work.begin(), rig.work.end(), std::uint8_t(kIntact));
    EXPECT_EQ(rig.driver.readop(rig.work), kOk);
    EXPECT_EQ(rig.work, rig.fuses);
    EXPECT_EQ(rig.driver.blankop(rig.work), kArrayFuse) << "a programmed part is not blank";
    rig.expect_powered_down();
  }
}

// A word that reads back after its k-th pulse gets one over-program pulse of 7 k units
// (array) or 15 k units (architecture), each unit 0.2 ms of VHH on the program pin: a
// word with nothing to program reads back after its first pulse.
TEST(Cy33xDriver, OverProgramPulseFollowsThePulsesAWordNeeded) {
  struct Case {
    const char* part;
    std::uint32_t fuse;
    std::uint64_t extra_units;  // 0.1 ms units beyond the all-zero run
  };
  // CY7C330 fuse 3 x 66 + 0: word (column 0, code 0) bit 0; fuse 17028: (67, 0) bit 0.
  // Tries of 4 units, the over-program pulse (factor x tries + 1) x 2.
  const Case cases[] = {{"cy7c330:blank+pulses=3", 198, (3 * 4 + 22 * 2) - (4 + 8 * 2)},
                        {"cy7c330:blank+pulses=2", 17028, (2 * 4 + 31 * 2) - (4 + 16 * 2)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.part) + " fuse " + std::to_string(c.fuse));
    Rig zero(kCy7c330, c.part), rig(kCy7c330, c.part);
    rig.fuses[c.fuse] = std::uint8_t(kBlown);
    EXPECT_EQ(zero.driver.progop(zero.fuses), kOk);
    EXPECT_EQ(rig.driver.progop(rig.fuses), kOk);
    EXPECT_EQ(rig.driver.pulse_units - zero.driver.pulse_units, c.extra_units);
    EXPECT_EQ(rig.driver.verifyop(rig.fuses, rig.work), kOk);
  }
}

TEST(Cy33xDriver, FailuresAreToldInTheDevicesTerms) {
  struct Case {
    int type;
    const char* part;
    std::uint32_t fuse;
    int code;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // Word (column 5, code 2) bit 1 carries row 14 + 2 of column 5.
      {kCy7c330, "cy7c330:blank+stuck=322.1", 16 * 66 + 5, kArrayFuse,
       {"Error at", "Product term : 016", "Input   line : 005"}},
      // Architecture word (67, 0) bit 0: macrocell 0, term 0; pin from P1.
      {kCy7c330, "cy7c330:blank+stuck=4288.0", 17028, kArchFuse,
       {"  Error at architecture fuse of", "MACRO CELL Pin: 28", "CONTROL   TERM: C0"}},
      // Column-66 word (66, 19) bit 0: macrocell 0, digit 4.
      {kCy7c330, "cy7c330:blank+stuck=4243.0", 17070, kArchFuse,
       {"  Error at architecture fuse of", "MACRO CELL Pin:  2", "CONTROL   TERM: C4"}},
      // CY7C332 single-bit word 3 (68, 17) bit 1: term digit 8, pin 27 from P3a.
      {kCy7c332, "cy7c332:blank+stuck=4369.1", 9654, kArchFuse,
       {"Error at architecture fuse of", "MACRO CELL Pin: 27", "CONTROL   TERM: LC8"}},
      // CY7C332 miser word (80, 0) bit 0: miser bit 2.
      {kCy7c332, "cy7c332:blank+stuck=5120.0", 9712, kArrayFuse, {"Error at", "MISER bit (MB): 002"}},
      // CY7B333B architecture cell of macrocell 3, term 2 (group 3, row 2, column 61).
      {kCy7b333b, "cy7b333b:blank+stuck=3261.0", 7317, kArchFuse,
       {"  Error at architecture fuse of", "MACRO CELL:  3", "CONTROL   TERM: C2"}},
  };
  for (const Case& c : cases) {
    Rig rig(c.type, c.part);
    SCOPED_TRACE(c.part);
    rig.fuses[c.fuse] = std::uint8_t(kBlown);
    const int code = rig.driver.progop(rig.fuses);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(result_lines(kind_of(c.type), rig.driver.failed, code), c.lines);
    rig.expect_powered_down();
  }
}

// Verify and blank check tell an architecture fuse by its pair or term (code 3), a
// miser bit by its number.
TEST(Cy33xDriver, CompareReportsArchitectureAndMiserFusesByTheirGroups) {
  struct Case {
    int type;
    std::uint32_t fuse;
    int code;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      // Pair 1's even macrocell 2, first fuse: P2 gives pin 26.
      {kCy7c330, 17028 + 7, kArchCompare, {"Error at architecture fuse of", "MACRO CELL Pin: 26", "CONTROL   TERM: C0"}},
      // The single fuses A + 42 + i: macrocell i, digit 4 (P2's first pin).
      {kCy7c330, 17028 + 42 + 5, kArchCompare, {"Error at architecture fuse of", "MACRO CELL Pin:  7", "CONTROL   TERM: C4"}},
      // CY7C332 term 0's third fuse is told as digit 3.
      {kCy7c332, 9600 + 2, kArchCompare, {"Error at architecture fuse of", "MACRO CELL Pin:  1", "CONTROL   TERM: LC3"}},
      // The second row's terms: digit 4 up, RC0 up.
      {kCy7c332, 9600 + 50 + 5 + 1, kArchCompare, {"Error at architecture fuse of", "MACRO CELL Pin: 27", "CONTROL   TERM: RC1"}},
      {kCy7c332, 9710 + 100, kArrayFuse, {"Error at", "MISER bit (MB): 100"}},
  };
  for (const Case& c : cases) {
    const char* models[] = {"cy7c330", "cy7c331", "cy7c332"};
    Rig rig(c.type, models[c.type]);
    SCOPED_TRACE(c.fuse);
    rig.fuses[c.fuse] = std::uint8_t(kBlown);
    const int code = rig.driver.verifyop(rig.fuses, rig.work);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(result_lines(kind_of(c.type), rig.driver.failed, code), c.lines);
  }
}

// A map whose columns 25 and 42 differ cannot be held by the CY7B333B: verify tells
// the first of them, never a success.
TEST(Cy33xDriver, TheBitPathsSharedColumnCodesFailVerifyWhereTheMapDiffers) {
  Rig rig(kCy7b333b, "cy7b333b");
  rig.fuses[3 * 50 + 42] = std::uint8_t(kBlown);
  EXPECT_EQ(rig.driver.progop(rig.fuses), kOk);
  EXPECT_EQ(rig.driver.verifyop(rig.fuses, rig.work), kArrayFuse);
  EXPECT_EQ(result_lines(Kind::Cy7b333b, rig.driver.failed, kArrayFuse),
            (std::vector<std::string>{"Error at", "Product term : 003", "Input   line : 025"}));
}

TEST(Cy33xDriver, AnAllZeroMapGivesTheBitPathNothingToProgram) {
  Rig rig(kCy7b333b, "cy7b333b");
  EXPECT_EQ(rig.driver.progop(rig.fuses), kOk);
  EXPECT_EQ(rig.chip->program_pulses(), 0);
  rig.expect_powered_down();
}

TEST(Cy33xDriver, TheSecurityFuseIsBlownTestedAndHidesTheMap) {
  for (int type : {kCy7c332, kCy7b333b}) {
    Rig rig(type, type == kCy7c332 ? "cy7c332" : "cy7b333b");
    SCOPED_TRACE(type_row(type).name);
    rig.random(9);
    ASSERT_EQ(rig.driver.progop(rig.fuses), kOk);
    EXPECT_EQ(rig.driver.security_test(), kSecurityFailed) << "intact";
    EXPECT_EQ(rig.driver.securityop(), kOk);
    EXPECT_TRUE(rig.chip->secured());
    EXPECT_EQ(rig.driver.security_test(), kOk);
    EXPECT_NE(rig.driver.verifyop(rig.fuses, rig.work), kOk) << "a secured part reads blank";
    rig.expect_powered_down();
  }
}

}  // namespace
