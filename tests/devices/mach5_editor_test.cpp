// The MACH 5 grid editor on a headless screen: B clears exactly its area, a blank
// position of the electrical area only sounds the bell, and the pages of a 76-row array.
#include <gtest/gtest.h>

#include "mach5/editor.hpp"
#include "mach5_rig.hpp"
#include "text_screen.hpp"

namespace {

using mach5_test::Fuses;
constexpr platform::BiosKey kEsc{0x1B, 0x01}, kUp{0, 0x48}, kRight{0, 0x4D}, kPgDn{0, 0x51};

TEST(Mach5Editor, BlankClearsExactlyTheAreasFuses) {
  const mach5::Geometry g = mach5::geometry(0);
  Fuses f(g.fuse_total, 0xFF);
  device_test::TextScreen screen("cpld-mach5");
  screen.keys.text("B").key(kEsc);
  const mach5::EditArea area = mach5::edit_area(g, mach5::AreaKind::Macrocell, 2);
  mach5::fuse_edit(screen.console, g, f.bits(), area);
  EXPECT_NE(screen.text(0, 0, 80).find(" Edit Segment 0 C block macrocell L-fuse "), std::string::npos);
  for (std::uint32_t n = 0; n < g.fuse_total; ++n)
    ASSERT_EQ(f.bits().get(n), n < area.first || n >= area.first + 192) << n;
}

TEST(Mach5Editor, TheElectricalAreaEndsWithOneFuseAndBlanks) {
  const mach5::Geometry g = mach5::geometry(0);
  Fuses f(g.fuse_total + 64);
  device_test::TextScreen screen("cpld-mach5");
  screen.keys.key(kUp).key(kRight).text("1").key(kEsc);  // line 8, the first blank
  mach5::fuse_edit(screen.console, g, f.bits(), mach5::edit_area(g, mach5::AreaKind::Electrical));
  EXPECT_EQ(screen.text(14, 1, 24), "008 0" + std::string(19, ' '));
  EXPECT_EQ(screen.keys.bells(), 1);
  for (std::uint32_t n = 0; n < g.fuse_total + 64; ++n) ASSERT_FALSE(f.bits().get(n)) << n;
}

TEST(Mach5Editor, A76RowArrayPagesBy16AndRingsPastTheLastPage) {
  const mach5::Geometry g = mach5::geometry(11);
  Fuses f(g.fuse_total);
  device_test::TextScreen screen("cpld-mach5");
  screen.keys.key(kPgDn).key(kPgDn).key(kPgDn).key(kPgDn).text("1").key(kPgDn).key(kEsc);
  const mach5::EditArea area = mach5::edit_area(g, mach5::AreaKind::Array, 31);
  mach5::fuse_edit(screen.console, g, f.bits(), area);
  EXPECT_EQ(screen.text(6, 1, 5), "064 1");
  EXPECT_EQ(screen.text(17, 1, 4), "075 ");
  EXPECT_EQ(screen.text(18, 1, 4), "    ");
  EXPECT_EQ(screen.keys.bells(), 1);
  EXPECT_TRUE(f.bits().get(g.array(31, 64, 0)));
}

}  // namespace
