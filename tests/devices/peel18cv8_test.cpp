// The peel18cv8 gang driver through the simulated PEEL18CV8 parts: the round trip on
// four sockets, the blank check's first failing fuse, erase and security.

#include <gtest/gtest.h>

#include "jedutil_files.hpp"
#include "peel_rig.hpp"

namespace {

using jedutil_files::random_fuses;
using peel::FailKind;
using peel_test::Cv8Rig;

TEST(Peel18cv8, ProgramVerifyReadBackEraseOnFourSockets) {
  Cv8Rig rig("peel18:cv8,cv8,cv8,cv8");
  rig.driver.blankop(rig.layout);
  for (int s = 0; s < 4; ++s) EXPECT_FALSE(rig.record(s).fail) << "new parts are blank";
  rig.load(random_fuses(2696, 5));
  rig.driver.progop(rig.layout);
  rig.driver.verifyop(rig.layout);
  for (int s = 0; s < 4; ++s) EXPECT_FALSE(rig.record(s).fail) << s;
  rig.work.fill('1');
  rig.driver.readop(rig.layout, 3);
  EXPECT_EQ(rig.image(rig.work), rig.image(rig.map));
  rig.driver.eraseop(rig.layout);
  rig.driver.blankop(rig.layout);
  for (int s = 0; s < 4; ++s) EXPECT_FALSE(rig.record(s).fail) << "erased " << s;
}

TEST(Peel18cv8, BlankCheckReportsTheFirstNonBlankRowAndColumn) {
  Cv8Rig rig("peel18:cv8,-,cv8");
  std::vector<bool> fuses(2696, true);
  fuses[5 * 36 + 20] = fuses[5 * 36 + 7] = fuses[40 * 36 + 1] = false;
  rig.load(fuses);
  rig.driver.progop(rig.layout);
  rig.driver.blankop(rig.layout);
  EXPECT_EQ(rig.record(0).kind, FailKind::Array);
  EXPECT_EQ(rig.record(0).position, 5);
  EXPECT_EQ(rig.record(0).detail, 7);
  EXPECT_FALSE(rig.record(1).fail) << "an empty socket reads blank";
  // An architecture fuse alone: macrocell 6, fuse C.
  fuses.assign(2696, true);
  fuses[2664 + 4 * 6 + 2] = false;
  rig.load(fuses);
  rig.driver.eraseop(rig.layout);
  rig.driver.progop(rig.layout);
  rig.driver.verifyop(rig.layout);
  EXPECT_FALSE(rig.record(0).fail);
  rig.driver.blankop(rig.layout);
  EXPECT_EQ(rig.record(0).kind, FailKind::Architecture);
  EXPECT_EQ(rig.record(0).position, 6);
  EXPECT_EQ(rig.record(0).detail, 2);
}

TEST(Peel18cv8, TheSecurityBlowMakesEveryVerifyFailUntilErased) {
  Cv8Rig rig("peel18:cv8,cv8");
  rig.load(random_fuses(2696, 9));
  rig.driver.progop(rig.layout);
  rig.driver.secureop(rig.layout);
  EXPECT_TRUE(rig.gang->chip(0)->secured());
  rig.driver.verifyop(rig.layout);
  EXPECT_TRUE(rig.record(0).fail && rig.record(1).fail);
  rig.driver.eraseop(rig.layout);
  EXPECT_FALSE(rig.gang->chip(0)->secured());
}

}  // namespace
