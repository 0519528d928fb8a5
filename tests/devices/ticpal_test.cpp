#include <gtest/gtest.h>

#include "fuse_link_rig.hpp"
#include "ticpal/links.hpp"
#include "ticpal/port_profile.hpp"

namespace {

using fuse_link_test::Rig;

struct TicRig : Rig {
  explicit TicRig(const std::string& part = "ticpal16l8") : fuse_link_test::Rig("ticpal16l8", ticpal::port_profile(), part), links(*port, buffer, work) {}
  ticpal::TicpalLinks links;
};

double ms(std::uint64_t ns) { return double(ns) / 1e6; }

// Fuse 300: input line 12, term 1 of output 1 (product term 9), blown with mask 40h.
TEST(Ticpal, Fuse300IsBlownOnOutput1) {
  TicRig r;
  std::string map(2048, '0');
  map[300] = '1';
  r.load(map);
  ASSERT_EQ(r.links.progop(), 0);
  EXPECT_TRUE(r.chip->blown(300));
  // One pulse, then the extra pulse of 1.0 ms.
  const auto& log = r.chip->pulse_log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].fuse, 300);
  EXPECT_NEAR(ms(log[1].width_ns), 1.0, 0.05);
  EXPECT_EQ(r.links.verifyop(1), 0);
  EXPECT_EQ(r.links.verifyop(2), 0);
}

TEST(Ticpal, LinkNeedingSixPulsesGetsTheLongExtraPulse) {
  TicRig r("ticpal16l8:blank+pulses=6");
  std::string map(2048, '0');
  map[5] = '1';
  r.load(map);
  ASSERT_EQ(r.links.progop(), 0);
  const auto& log = r.chip->pulse_log();
  ASSERT_EQ(log.size(), 7u);
  EXPECT_NEAR(ms(log[6].width_ns), 1.0 + 15 * 1.9, 0.1);
}

TEST(Ticpal, LinkThatNeverBlowsEndsAfter25PulsesWithItsTermAndLine) {
  TicRig r("ticpal16l8:blank+stuck=9.12");
  std::string map(2048, '0');
  map[300] = '1';
  r.load(map);
  EXPECT_EQ(r.links.progop(), 1);
  EXPECT_EQ(r.links.err_term, 9);
  EXPECT_EQ(r.links.err_line, 12);
  EXPECT_EQ(r.chip->pulses(300), 25);
}

TEST(Ticpal, WeakLinkPassesVerifyPass1AndFailsPass2) {
  TicRig r("ticpal16l8:blank+weak=9.12");
  std::string map(2048, '0');
  map[300] = '1';
  r.load(map);
  ASSERT_EQ(r.links.progop(), 0);
  EXPECT_EQ(r.links.verifyop(1), 0);
  EXPECT_EQ(r.links.verifyop(2), 1);
  EXPECT_EQ(r.links.err_term, 9);
  EXPECT_EQ(r.links.err_line, 12);
  // Blown at the base level (VHH 84), intact at pass 2's margin level (VHH 75).
  r.links.readop(0);
  EXPECT_EQ(r.work.ReadBuffer(300), '1');
  r.links.readop(2);
  EXPECT_EQ(r.work.ReadBuffer(300), '0');
}

TEST(Ticpal, HalfBlownMapRoundTrips) {
  TicRig r;
  EXPECT_EQ(r.links.blankop(), 0);
  const std::string map = fuse_link_test::half_blown(2048);
  r.load(map);
  ASSERT_EQ(r.links.progop(), 0);
  EXPECT_EQ(r.links.verifyop(1), 0);
  EXPECT_EQ(r.links.verifyop(2), 0);
  EXPECT_EQ(r.image(r.work, 2048), map);
  EXPECT_EQ(r.links.blankop(), 1);
}

TEST(Ticpal, SecurityMakesVerifyFail) {
  TicRig r;
  r.load(std::string(2048, '0'));
  EXPECT_EQ(r.links.secureop(), 0);
  EXPECT_TRUE(r.chip->secured());
  EXPECT_EQ(r.links.verifyop(0), 1);
}

}  // namespace
