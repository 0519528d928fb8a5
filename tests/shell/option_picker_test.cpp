#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "shell/option_picker.hpp"
#include "zone_rig.hpp"

namespace {

using namespace shell;
using platform::keys::Down;
using platform::keys::Enter;
using platform::keys::Up;
using zone_test::k;
using zone_test::ZoneRig;

constexpr std::array<std::string_view, 3> kOptions{"ONE", "TWO", "THREE"};

TEST(VerticalList, WrapsTheMarkAndEndsOnAnyOtherKey) {
  ZoneRig rig("max5000-cpld");
  std::int16_t current = 0;
  rig.keys.key(Up).key(Enter);
  EXPECT_EQ(vertical_list(rig.con, 5, 41, {11, 60}, kOptions, current, picker_keys(rig.con)), -13);
  EXPECT_EQ(current, 2);
  EXPECT_EQ(rig.text(7, 41, 15), "> [ 3 ] THREE <");
  EXPECT_EQ(rig.attr(7, 41), 0x4F);
  EXPECT_EQ(rig.text(5, 41, 11), "  [ 1 ] ONE");
  EXPECT_EQ(rig.attr(5, 41), 0x3F);
  EXPECT_EQ(rig.text(12, 60, 1), "3");  // echo row code 11: the number at row 12

  rig.keys.key(Down).key(k('4'));  // "4" is past the list: it ends the choice
  EXPECT_EQ(vertical_list(rig.con, 5, 41, {11, 60}, kOptions, current, picker_keys(rig.con)), -52);
  EXPECT_EQ(current, 0);  // down from the last wraps to the first

  rig.keys.text("2*");
  EXPECT_EQ(vertical_list(rig.con, 5, 41, {11, 60}, kOptions, current, picker_keys(rig.con)), -42);
  EXPECT_EQ(current, 1);
}

TEST(TwoColumnList, WalksWithoutWrappingWithinTheSelectableCount) {
  ZoneRig rig("max5000-cpld");
  const std::array<std::string_view, 20> blocks{"B0", "B1", "B2", "B3", "B4", "B5", "B6", "B7", "B8", "B9",
                                                 "BA", "BB", "BC", "BD", "BE", "BF", "BG", "BH", "BI", "BJ"};
  std::int16_t current = 0;
  rig.keys.key(Up).key(Down).key(Enter);
  EXPECT_EQ(two_column_list(rig.con, 2, 41, {0, 0}, blocks, 1, current, picker_keys(rig.con)), -13);
  EXPECT_EQ(current, 0);  // a count of 1: the cursor keys do nothing

  current = 15;  // the bottom of the first column (16 rows from row 2)
  rig.keys.key(Down).key(Enter);
  EXPECT_EQ(two_column_list(rig.con, 2, 41, {0, 0}, blocks, 20, current, picker_keys(rig.con)), -13);
  EXPECT_EQ(current, 16);
  EXPECT_EQ(rig.text(2, 61, 4), " BG ");
  EXPECT_EQ(rig.attr(2, 61), 0x1F);
  rig.keys.key(Up).key(k('x'));
  EXPECT_EQ(two_column_list(rig.con, 2, 41, {0, 0}, blocks, 20, current, picker_keys(rig.con)), -'x');
  EXPECT_EQ(current, 15);
}

TEST(NumberedList, ReturnsTheIndexChosenWithEnter) {
  ZoneRig rig("plv5000-pld");
  rig.keys.text("04");
  rig.keys.text("2");
  rig.keys.key(Enter);
  EXPECT_EQ(numbered_list(rig.con, 2, 0, 10, 18, kOptions, 0, picker_keys(rig.con)), 1);
  EXPECT_EQ(rig.text(10, 18, 1), "2");
  EXPECT_EQ(rig.text(3, 0, 13), "> [ 2 ] TWO <");
  rig.keys.text("*");
  EXPECT_EQ(numbered_list(rig.con, 2, 0, 10, 18, kOptions, 1, picker_keys(rig.con)), -1);
  rig.keys.key(platform::keys::Esc);
  EXPECT_EQ(numbered_list(rig.con, 2, 0, 10, 18, kOptions, 1, picker_keys(rig.con)), -1);
}

TEST(NumberedList, TakesTheScanCodesAloneWhereTheKeyReaderGivesThem) {
  ZoneRig rig("eprom-27c512");
  rig.keys.text("P");  // 50h: down
  rig.keys.key(Enter);
  EXPECT_EQ(numbered_list(rig.con, 12, 45, 18, 61, kOptions, 2, PickerKeys{0x48, 0x50}), 0);
}

}  // namespace
