/*
 * Checks that the link operations of ns_pal pulse exactly the fuses a map asks for, on simulated
 * PAL16L8D and PAL20L8D parts. A map is a string with one character per fuse, row by row, where
 * '1' asks for a blown link. A test loads its map, runs progop or another operation on links, and
 * judges it by the chip's pulse log, which shows the order, width and number of pulses that return
 * codes alone would not.
 */
#include <algorithm>
#include <gtest/gtest.h>

#include "fuse_link_rig.hpp"
#include "ns_pal/links.hpp"
#include "ns_pal/port_profile.hpp"

namespace {

using fuse_link_test::Rig;

struct NsRig : Rig {
  // type must be an index that has a row, as the result of type_row is dereferenced unchecked, and
  // it has to describe the same device as part.
  NsRig(int type, const std::string& part)
      : fuse_link_test::Rig("pal16l8d-pal", ns_pal::port_profile(), part), links(*port, buffer, work, *ns_pal::type_row(type)) {}
  ns_pal::NsPalLinks links;
};

TEST(NsPal, TypeTableAndColumnOrders) {
  EXPECT_STREQ(ns_pal::type_row(0)->name, "16L8D/-7/-5");
  EXPECT_EQ(ns_pal::type_row(4)->columns, 40);
  EXPECT_FALSE(ns_pal::type_row(8));
  EXPECT_FALSE(ns_pal::type_row(-1));
  for (int columns : {32, 40}) {
    const auto order = ns_pal::col_order(columns);
    ASSERT_EQ(int(order.size()), columns);
    // The right size, the range check and every flag set together prove a permutation: a repeated
    // column would leave another one unseen.
    std::vector<bool> seen(std::size_t(columns), false);
    for (auto c : order) {
      ASSERT_LT(int(c), columns);
      seen[c] = true;
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), columns);
  }
}

// Row 5 of a 20L8D is visited in its column order: fuses 200-239, 202 first.
TEST(NsPal, Row5Of20L8DIsBlownInColumnOrder) {
  NsRig r(4, "pal20l8d");
  std::string map(2560, '0');
  for (int f = 200; f < 240; ++f) map[std::size_t(f)] = '1';
  r.load(map);
  ASSERT_EQ(r.links.progop(), 0);
  const auto& log = r.chip->pulse_log();
  ASSERT_EQ(log.size(), 40u);
  const auto order = ns_pal::col_order(40);
  for (std::size_t i = 0; i < log.size(); ++i) EXPECT_EQ(log[i].fuse, 200 + order[i]) << i;
  EXPECT_EQ(r.links.verifyop(), 0);
}

TEST(NsPal, LinkBlownOnTheSecondAttemptGetsTwoGrowingPulses) {
  NsRig r(0, "pal16l8d:blank+slow=1.3");
  std::string map(2048, '0');
  // Fuse 35 is row 1, column 3 (1 * 32 + 3), the link that slow=1.3 names; the 1.3 ms width
  // expected below is a separate number.
  map[35] = '1';
  r.load(map);
  ASSERT_EQ(r.links.progop(), 0);
  const auto& log = r.chip->pulse_log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_NEAR(double(log[0].width_ns) / 1e6, 1.0, 0.02);
  EXPECT_NEAR(double(log[1].width_ns) / 1e6, 1.3, 0.02);
}

TEST(NsPal, AllIntactMapBlowsNothingAndAnAlreadyBlownLinkIsSkipped) {
  NsRig r(0, "pal16l8d");
  EXPECT_EQ(r.links.progop(), 0);
  EXPECT_TRUE(r.chip->pulse_log().empty());
  NsRig done(0, "pal16l8d:programmed");
  done.load(std::string(2048, '1'));
  EXPECT_EQ(done.links.progop(), 0);
  EXPECT_TRUE(done.chip->pulse_log().empty());
}

TEST(NsPal, LinkThatNeverBlowsEndsAfterFourAttemptsWithItsRowAndColumn) {
  NsRig r(0, "pal16l8d:blank+stuck=10.7");
  std::string map(2048, '0');
  map[10 * 32 + 7] = '1';
  r.load(map);
  EXPECT_EQ(r.links.progop(), 1);
  EXPECT_EQ(r.links.err_row, 10);
  EXPECT_EQ(r.links.err_column, 7);
  EXPECT_EQ(r.chip->pulses(10 * 32 + 7), 4);
}

TEST(NsPal, HalfBlownMapRoundTripsAndBlankCheckFindsTheFirstBlownLink) {
  NsRig r(0, "pal16l8d");
  EXPECT_EQ(r.links.blankop(), 0);
  const std::string map = fuse_link_test::half_blown(2048);
  r.load(map);
  ASSERT_EQ(r.links.progop(), 0);
  EXPECT_EQ(r.links.verifyop(), 0);
  EXPECT_EQ(r.image(r.work, 2048), map);
  EXPECT_EQ(r.links.blankop(), 1);
  const auto first = map.find('1');
  // Turns row and column back into a fuse number, which must be the lowest '1' of the map.
  EXPECT_EQ(r.links.err_row * 32 + r.links.err_column, int(first));
}

TEST(NsPal, SecurityUsesRow65AndTheSecuredPartNoLongerVerifies) {
  NsRig r(0, "pal16l8d");
  // An all-'0' map matches a new part, so the verify failure at the end can only come from
  // securing.
  r.load(std::string(2048, '0'));
  r.links.secureop();
  EXPECT_TRUE(r.chip->secured());
  ASSERT_FALSE(r.chip->pulse_log().empty());
  // The security link has no place in the map, so its pulse is logged as fuse -1.
  EXPECT_EQ(r.chip->pulse_log()[0].fuse, -1);
  EXPECT_EQ(r.links.verifyop(), 1);
}

}  // namespace
