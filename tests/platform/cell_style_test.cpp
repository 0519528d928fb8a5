#include <gtest/gtest.h>

#include "platform/cell_style.hpp"
#include "platform/machine.hpp"

namespace platform {
namespace {

TEST(CellStyle, ColourSetGivesSixteenForegroundsEightBackgroundsAndBlink) {
  CellStyle s = cell_style(0x3F, AttributeSet::Colour);
  EXPECT_EQ(s.foreground, 15);
  EXPECT_EQ(s.background, 3);
  EXPECT_FALSE(s.blink);
  s = cell_style(0xCF, AttributeSet::Colour);
  EXPECT_EQ(s.background, 4);
  EXPECT_TRUE(s.blink);
}

TEST(CellStyle, MonochromeSetIsPlainBoldReverseBlinkUnderline) {
  struct Case {
    std::uint8_t attribute;
    bool bold, reverse, blink, underline, invisible;
  };
  const Case cases[] = {
      {0x07, false, false, false, false, false}, {0x0F, true, false, false, false, false},
      {0x70, false, true, false, false, false},  {0xF0, false, true, true, false, false},
      {0x87, false, false, true, false, false},  {0x01, false, false, false, true, false},
      {0x09, true, false, false, true, false},   {0x00, false, false, false, false, true},
      {0x3F, true, false, false, false, false},
  };
  for (const Case& c : cases) {
    CellStyle s = cell_style(c.attribute, AttributeSet::Monochrome);
    EXPECT_EQ((s.foreground & 8) != 0, c.bold) << int(c.attribute);
    EXPECT_EQ(s.reverse, c.reverse) << int(c.attribute);
    EXPECT_EQ(s.blink, c.blink) << int(c.attribute);
    EXPECT_EQ(s.underline, c.underline) << int(c.attribute);
    EXPECT_EQ(s.invisible, c.invisible) << int(c.attribute);
    EXPECT_EQ(s.background, 0);
  }
}

TEST(CellStyle, Pc98AttributeBits) {
  CellStyle s = cell_style(0xE1, AttributeSet::Pc98);  // white, visible
  EXPECT_EQ(s.foreground, 15);
  EXPECT_FALSE(s.invisible || s.blink || s.reverse || s.underline);
  s = cell_style(0x47, AttributeSet::Pc98);  // red, visible, blink, reverse
  EXPECT_EQ(s.foreground, 12);
  EXPECT_TRUE(s.blink && s.reverse);
  s = cell_style(0x28, AttributeSet::Pc98);  // blue, underline, secret
  EXPECT_EQ(s.foreground, 9);
  EXPECT_TRUE(s.underline && s.invisible);
}

TEST(CellStyle, AttributeSetOfTheMachine) {
  Machine colour;
  EXPECT_EQ(attribute_set_of(colour), AttributeSet::Colour);
  colour.set_monochrome(true);
  EXPECT_EQ(attribute_set_of(colour), AttributeSet::Monochrome);
  Machine mda(VideoAdapterConfig::mda());
  EXPECT_EQ(attribute_set_of(mda), AttributeSet::Monochrome);
  Machine pc98(VideoAdapterConfig::none(), MachineKind::Pc98);
  pc98.set_monochrome(true);
  EXPECT_EQ(attribute_set_of(pc98), AttributeSet::Pc98);
}

}  // namespace
}  // namespace platform
