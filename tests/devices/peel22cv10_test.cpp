// The peel22cv10 gang driver through the simulated PEEL22CV10-family parts: round trips
// on four sockets, the blank part's bytes, the failure records of verify and blank check.

#include <gtest/gtest.h>

#include "jedutil_files.hpp"
#include "peel_rig.hpp"

namespace {

using jedutil_files::random_fuses;
using peel::FailKind;
using peel_test::Cv10Rig;

TEST(Peel22cv10, ProgramVerifyAndReadBackOnFourSockets) {
  struct Case {
    const char* chips;
    int maker, type, fuses;
  } cases[] = {{"peel22:z,z,z,z", 0, 1, 5873},   {"peel22:cv10,cv10,cv10,cv10", 0, 0, 5828},
               {"peel22:cg10,cg10,cg10,cg10", 0, 2, 4088}, {"peel22:z,z,z,z", 0, 4, 5873},
               {"peel22:ns,ns,ns,ns", 2, 0, 5828}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chips);
    Cv10Rig rig(c.chips, c.maker, c.type);
    ASSERT_EQ(rig.layout.fuse_count(), c.fuses);
    rig.driver.blankop(rig.layout, false);
    for (int s = 0; s < 4; ++s) EXPECT_FALSE(rig.record(s).fail) << "new parts are blank";
    const auto fuses = random_fuses(std::size_t(c.fuses), 7);
    rig.load(fuses);
    rig.driver.progop(rig.layout);
    rig.driver.verifyop(rig.layout);
    for (int s = 0; s < 4; ++s) EXPECT_FALSE(rig.record(s).fail) << s;
    for (int s = 1; s <= 4; ++s) {
      rig.work.fill('1');
      rig.driver.readop(rig.layout, s);
      std::string want = rig.image(rig.map);
      // The A+ zero bit is read but never programmed: it stays erased.
      if (rig.layout.four_fuse_22cv10 && !rig.layout.zero_programmed) want[std::size_t(rig.layout.zero_base())] = '1';
      EXPECT_EQ(rig.image(rig.work), want) << s;
    }
    rig.driver.blankop(rig.layout, false);
    for (int s = 0; s < 4; ++s) EXPECT_TRUE(rig.record(s).fail) << "programmed parts are not blank";
  }
}

TEST(Peel22cv10, ABlankPartReadsAllOnesWith55hOnTheMacrocellsAndFFhOnTheSignature) {
  Cv10Rig rig("peel22:z");
  rig.driver.set_mode(peel::Cv10Driver::kRead);
  rig.map.fill('0');
  rig.driver.readop(rig.layout, 1);
  EXPECT_EQ(rig.image(rig.work), std::string(std::size_t(rig.layout.fuse_count()), '1'));
  // The macrocell byte as the part gives it: its four cells on bits 0, 2, 4, 6.
  EXPECT_EQ(rig.gang->chip(0)->cell_mask(peel::kArchRowCode, peel::kCellColumn), 0x55);
}

TEST(Peel22cv10, VerifyNamesTheFailingTermInputLineMacrocellAndSignatureBit) {
  // A stuck cell of product term 37 (group 4, bit 5), input line 12 in socket 4.
  Cv10Rig rig("peel22:z,z,z,z+stuck=37.12");
  std::vector<bool> fuses(5873, true);
  fuses[37 * 44 + 12] = false;
  rig.load(fuses);
  rig.driver.progop(rig.layout);
  rig.driver.verifyop(rig.layout);
  for (int s = 0; s < 3; ++s) EXPECT_FALSE(rig.record(s).fail) << s;
  EXPECT_TRUE(rig.record(3).fail);
  EXPECT_EQ(rig.record(3).kind, FailKind::Array);
  EXPECT_EQ(rig.record(3).position, 37);
  EXPECT_EQ(rig.record(3).detail, 12);

  // Macrocell 3's fuse B and signature byte 2's bit 6 programmed in the map only.
  rig.map.WriteToBuffer('0', std::uint32_t(rig.layout.arch_base() + 3 * 4 + 1));
  rig.driver.verifyop(rig.layout);
  EXPECT_EQ(rig.record(0).kind, FailKind::Architecture);
  EXPECT_EQ(rig.record(0).position, 3);
  EXPECT_EQ(rig.record(0).detail, 0x04);
  rig.map.WriteToBuffer('1', std::uint32_t(rig.layout.arch_base() + 3 * 4 + 1));
  rig.map.WriteToBuffer('0', std::uint32_t(rig.layout.sig_base() + 8 + 1));
  rig.driver.verifyop(rig.layout);
  EXPECT_EQ(rig.record(0).kind, FailKind::Signature);
  EXPECT_EQ(rig.record(0).position, 2);
  EXPECT_EQ(rig.record(0).detail, 0xBF);
}

TEST(Peel22cv10, AMismatchInA20cg10SixTermGroupNamesItsOwnTerm) {
  // Group 2 (row code 2) holds terms 16-21 on bits 2-7: the cell on bit 2 is term 16.
  Cv10Rig rig("peel22:cg10+stuck=18.5", 0, 2);
  std::vector<bool> fuses(4088, true);
  fuses[704 + 5] = false;
  rig.load(fuses);
  rig.driver.progop(rig.layout);
  rig.driver.verifyop(rig.layout);
  EXPECT_EQ(rig.record(0).kind, FailKind::Array);
  EXPECT_EQ(rig.record(0).position, 16);
  EXPECT_EQ(rig.record(0).detail, 5);
}

TEST(Peel22cv10, BlankCheckNamesTheTermAsVerifyDoesAndGoesOnWithTheOtherSockets) {
  Cv10Rig rig("peel22:z,z,z,z");
  std::vector<bool> fuses(5873, true);
  fuses[13 * 44 + 2] = false;       // term 13: group 1, bit 5
  fuses[5848] = false;              // the zero bit
  rig.load(fuses);
  rig.driver.progop(rig.layout);
  rig.driver.blankop(rig.layout, false);
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(rig.record(s).kind, FailKind::Array) << s;
    EXPECT_EQ(rig.record(s).position, 13) << s;
    EXPECT_EQ(rig.record(s).detail, 2) << s;
  }
  // Only the zero bit programmed: every socket fails on it, each tested in turn.
  fuses.assign(5873, true);
  fuses[5848] = false;
  rig.load(fuses);
  rig.driver.progop(rig.layout);
  rig.driver.blankop(rig.layout, false);
  for (int s = 0; s < 4; ++s) EXPECT_EQ(rig.record(s).kind, FailKind::ZeroBit) << s;
}

TEST(Peel22cv10, SecurityLeavesThePartReadingBlankAndSkipsTheSignature) {
  Cv10Rig rig("peel22:z,z,-,z");
  std::vector<bool> fuses = random_fuses(5873, 3);
  rig.load(fuses);
  rig.driver.progop(rig.layout);
  rig.driver.secureop(rig.layout);
  for (int s = 0; s < 4; ++s) EXPECT_FALSE(rig.record(s).fail) << "secured parts read blank";
  EXPECT_TRUE(rig.gang->chip(0)->secured());
  rig.driver.verifyop(rig.layout);
  EXPECT_TRUE(rig.record(0).fail);
  rig.driver.eraseop(rig.layout);
  EXPECT_FALSE(rig.gang->chip(0)->secured());

  // With the signature programmed (and the part not secured), skip leaves it out.
  fuses.assign(5873, true);
  fuses[5849] = false;
  rig.load(fuses);
  rig.driver.progop(rig.layout);
  rig.driver.blankop(rig.layout, true);
  EXPECT_FALSE(rig.record(0).fail);
  rig.driver.blankop(rig.layout, false);
  EXPECT_EQ(rig.record(0).kind, FailKind::Signature);
  EXPECT_EQ(rig.record(0).position, 1);
  EXPECT_EQ(rig.record(0).detail, 0x7F);
}

TEST(Peel22cv10, APartNeedingLongerPulsesBreaksItsRuleAndStaysUnprogrammed) {
  Cv10Rig rig("peel22:z+pulse=20");
  rig.load(std::vector<bool>(5873, false));
  rig.driver.progop(rig.layout);
  const auto breaches = rig.take_breaches();
  ASSERT_FALSE(breaches.empty());
  EXPECT_EQ(breaches.front().rule, sim::Rule::PulseTooShort);
  EXPECT_EQ(breaches.front().part, "TEXTOOL 1");
  EXPECT_TRUE(rig.gang->chip(0)->cell(0, 0, 0));
}

TEST(Peel22cv10, DescriptionsTheModelRefuses) {
  for (const char* bad : {"peel22:q", "peel22:z+id=12", "peel22:z+algo=1", "peel22:z,z,z,z,z"})
    EXPECT_FALSE(sim::chips::make_peel22cv10_chip(bad)) << bad;
}

}  // namespace
