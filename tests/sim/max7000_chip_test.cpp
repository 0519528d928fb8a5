// The MAX 7000 chip model's descriptions: the kinds, the shared faults and its own flags,
// and what it refuses.
#include <gtest/gtest.h>

#include "sim/chips/cpld-pof/max7000.hpp"

namespace {

// Feeds texts to the factory, expecting a part or null, then reads timings and cells from one part
// to see where its options land.
TEST(Max7000Chip, DescriptionsMakePartsOrAreRefused) {
  for (const char* good : {"epm7032", "epm7032v", "epm7064", "epm7096", "epm7128", "max7000:epm7128+stuck=3.85",
                           "epm7032+id=4+text=ALTERA93", "epm7032+short=3.4+deadout", "epm7064+notblank=5.319",
                           "epm7032+tpg=31+tbe=7+vpg=0+pulse=20"})
    EXPECT_TRUE(sim::chips::make_max7000_chip(good)) << good;
  // Some are near misses of texts accepted above: tpg=31 passes and 32 does not, short=3.4 passes
  // and 3.3 does not.
  for (const char* bad : {"epm7099", "epm7032+short=3.3", "epm7032+short=0.4", "epm7032+id=20", "epm7032+slow=1.1",
                          "epm7032+secured", "epm7032+text=SHORT", "epm7032+stuck=3.160", "epm7032+tpg=32",
                          "epm7032+bogus", "max7000:-", "max7000e:epm7032"})
    EXPECT_FALSE(sim::chips::make_max7000_chip(bad)) << bad;
  // tpg_ms() must return the 20 given as pulse even with tpg=3 in the same text.
  const auto p = sim::chips::make_max7000_chip("epm7032+pulse=20+tpg=3");
  EXPECT_EQ(p->tpg_ms(), 20);
  EXPECT_EQ(p->tbe_ms(), 100);
  EXPECT_FALSE(p->cell(124, 0, 16 + 1)) << "'A' (41h) has bit 1 clear: a programmed ID cell";
  EXPECT_TRUE(p->cell(124, 0, 16)) << "and bit 0 set";
}

}  // namespace
