#include <gtest/gtest.h>

#include "fuse_link_rig.hpp"
#include "phd48n22/links.hpp"
#include "phd48n22/port_profile.hpp"

namespace {

using fuse_link_test::Rig;

struct PhdRig : Rig {
  explicit PhdRig(const std::string& part = "phd48n22") : fuse_link_test::Rig("phd48n22-pld", phd48n22::port_profile(), part, 8192), links(*port, buffer, work) {}
  phd48n22::PhdLinks links;
};

TEST(Phd48n22, CodeTablesSkipTheUnusedRowCodesAndEndWithTheSecurityCodes) {
  const auto& rows = phd48n22::row_codes();
  EXPECT_EQ(rows[7], 0x07);
  EXPECT_EQ(rows[8], 0x09);
  EXPECT_EQ(rows[72], 0x4B);
  EXPECT_EQ(rows[73], 0x50);
  EXPECT_EQ(phd48n22::column_codes()[0], 0x41);
  EXPECT_EQ(phd48n22::column_codes()[96], 0x65);
  EXPECT_FALSE(phd48n22::row_code(73));
  EXPECT_FALSE(phd48n22::column_code(96));
  EXPECT_FALSE(phd48n22::row_code(-1));
}

TEST(Phd48n22, AllIntactMapGivesNoPulse) {
  PhdRig r;
  EXPECT_EQ(r.links.progop(), 0);
  EXPECT_TRUE(r.chip->pulse_log().empty());
  EXPECT_EQ(r.links.blankop(), 0);
}

TEST(Phd48n22, HalfBlownMapProgramsVerifiesAndReadsBack) {
  PhdRig r;
  const std::string map = fuse_link_test::half_blown(phd48n22::kFuses);
  r.load(map);
  ASSERT_EQ(r.links.progop(), 0);
  for (std::uint32_t f = 0; f < phd48n22::kFuses; ++f) ASSERT_EQ(r.chip->blown(int(f)), map[f] == '1') << f;
  EXPECT_EQ(r.links.verifyop(), 0);
  EXPECT_EQ(r.image(r.work, phd48n22::kFuses), map);
  EXPECT_EQ(r.links.blankop(), 1);
}

TEST(Phd48n22, LinkThatNeverBlowsStopsAfterFiveAttempts) {
  PhdRig r("phd48n22:blank+stuck=3.17");
  std::string map(phd48n22::kFuses, '0');
  map[3 * 96 + 17] = '1';
  map[3 * 96 + 18] = '1';
  r.load(map);
  EXPECT_EQ(r.links.progop(), 1);
  EXPECT_EQ(r.links.err_term, 3);
  EXPECT_EQ(r.links.err_fuse, 17);
  EXPECT_EQ(r.chip->pulses(3 * 96 + 17), 5);
  EXPECT_EQ(r.chip->pulses(3 * 96 + 18), 0);
}

TEST(Phd48n22, SlowLinkGetsExactlyTwoPulses) {
  PhdRig r("phd48n22:blank+slow=0.0");
  std::string map(phd48n22::kFuses, '0');
  map[0] = '1';
  r.load(map);
  EXPECT_EQ(r.links.progop(), 0);
  EXPECT_EQ(r.chip->pulse_log().size(), 2u);
}

TEST(Phd48n22, VerifyAndBlankReportTheFirstDifferentLink) {
  PhdRig r("phd48n22:programmed");
  EXPECT_EQ(r.links.blankop(), 1);
  EXPECT_EQ(r.links.err_term, 0);
  EXPECT_EQ(r.links.err_fuse, 0);
  std::string map(phd48n22::kFuses, '1');
  map[5 * 96 + 40] = '0';
  r.load(map);
  EXPECT_EQ(r.links.verifyop(), 1);
  EXPECT_EQ(r.links.err_term, 5);
  EXPECT_EQ(r.links.err_fuse, 40);
}

TEST(Phd48n22, SecurityPulseMakesThePartFailVerify) {
  PhdRig r;
  EXPECT_EQ(r.links.secureop(), 0);
  EXPECT_TRUE(r.chip->secured());
  PhdRig secured("phd48n22:blank+secured");
  std::string map(phd48n22::kFuses, '1');
  secured.load(map);
  EXPECT_EQ(secured.links.verifyop(), 0);  // a secured part reads every link blown
}

}  // namespace
