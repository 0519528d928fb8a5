#include <gtest/gtest.h>

#include "platform/headless.hpp"
#include "platform/keyboard.hpp"

namespace platform {
namespace {

TEST(Keyboard, DosReadSplitsAnExtendedKeyIntoZeroAndItsScanCode) {
  Keyboard kb;
  kb.press(keys::Up);
  kb.press(key_for_char('a'));
  ASSERT_TRUE(kb.dos_input_waiting());
  EXPECT_EQ(kb.dos_read(), 0x00);
  EXPECT_TRUE(kb.dos_input_waiting());  // the scan code waits
  EXPECT_FALSE(kb.bios_key_waiting() && kb.bios_peek() == keys::Up);
  EXPECT_EQ(kb.dos_read(), 0x48);
  EXPECT_EQ(kb.dos_read(), 'a');
  EXPECT_FALSE(kb.dos_input_waiting());
}

TEST(Keyboard, Pc98ExtendedKeyLeadsWithEsc) {
  Keyboard kb;
  kb.set_extend_code(0x1B);
  kb.press(keys::F1);
  kb.press(keys::Esc);
  EXPECT_EQ(kb.dos_read(), 0x1B);
  EXPECT_EQ(kb.dos_read(), 0x3B);
  EXPECT_EQ(kb.dos_read(), 0x1B);  // the Esc key alone
  EXPECT_FALSE(kb.dos_input_waiting());
}

TEST(Keyboard, PushedBackCharacterIsReadFirstButNotSeenByTheStatusCall) {
  Keyboard kb;
  kb.push_back('Y');
  EXPECT_FALSE(kb.dos_input_waiting());
  EXPECT_FALSE(kb.bios_key_waiting());
  EXPECT_TRUE(kb.has_pushed_back());
  kb.press(key_for_char('n'));
  EXPECT_EQ(kb.dos_read(), 'Y');
  EXPECT_FALSE(kb.has_pushed_back());
  EXPECT_EQ(kb.dos_read(), 'n');
}

TEST(Keyboard, DirectReadTakesThePushedBackCharacterAndReportsNothingWaiting) {
  Keyboard kb;
  std::uint8_t c = 0;
  EXPECT_FALSE(kb.dos_direct_read(c));
  kb.push_back('q');
  ASSERT_TRUE(kb.dos_direct_read(c));
  EXPECT_EQ(c, 'q');
  kb.press(keys::Del);
  ASSERT_TRUE(kb.dos_direct_read(c));
  EXPECT_EQ(c, 0);
  ASSERT_TRUE(kb.dos_direct_read(c));
  EXPECT_EQ(c, 0x53);
  EXPECT_FALSE(kb.dos_direct_read(c));
}

TEST(Keyboard, PeekAndStatusDoNotConsume) {
  Keyboard kb;
  EXPECT_EQ(kb.bios_peek(), BiosKey{});
  kb.press(keys::PgDn);
  EXPECT_TRUE(kb.bios_key_waiting());
  EXPECT_TRUE(kb.bios_key_waiting());
  EXPECT_EQ(kb.bios_peek(), keys::PgDn);
  EXPECT_EQ(kb.bios_peek(), keys::PgDn);
  EXPECT_EQ(kb.bios_read().word(), 0x5100);
  EXPECT_FALSE(kb.bios_key_waiting());
}

TEST(Keyboard, WaitingWithoutAnySourceThrows) {
  Keyboard kb;
  EXPECT_THROW(kb.bios_read(), KeysExhausted);
  EXPECT_THROW(kb.dos_read(), KeysExhausted);
}

TEST(Keyboard, ReadsWaitForTheSource) {
  HeadlessFrontEnd script;
  script.key(keys::End).text("z");
  Keyboard kb(&script);
  EXPECT_EQ(kb.dos_read(), 0);
  EXPECT_EQ(kb.dos_read(), 0x4F);
  EXPECT_EQ(kb.bios_read(), key_for_char('z'));
  EXPECT_THROW(kb.bios_read(), KeysExhausted);
}

TEST(KeyForChar, UsScanCodes) {
  struct Case {
    std::uint8_t character;
    std::uint16_t word;
  };
  const Case cases[] = {
      {'a', 0x1E61}, {'A', 0x1E41}, {'1', 0x0231}, {'!', 0x0221}, {'0', 0x0B30}, {'=', 0x0D3D},
      {'q', 0x1071}, {'P', 0x1950}, {'}', 0x1B7D}, {'\'', 0x2827}, {'`', 0x2960}, {'~', 0x297E},
      {'\\', 0x2B5C}, {'|', 0x2B7C}, {'z', 0x2C7A}, {'/', 0x352F}, {'?', 0x353F}, {' ', 0x3920},
      {0x0D, 0x1C0D}, {0x1B, 0x011B}, {0x08, 0x0E08}, {0x09, 0x0F09}, {0x03, 0x2E03}, {0x11, 0x1011},
      {0x18, 0x2D18}, {0x1A, 0x2C1A}, {0x82, 0x0082},
  };
  for (const Case& c : cases) EXPECT_EQ(key_for_char(c.character).word(), c.word) << int(c.character);
}

TEST(KeyForChar, CtrlLettersKeepTheLettersScanCode) {
  EXPECT_EQ(ctrl_key('c').word(), 0x2E03);
  EXPECT_EQ(ctrl_key('Q').word(), 0x1011);
  EXPECT_EQ(ctrl_key('h').word(), 0x2308);
  EXPECT_EQ(ctrl_key('['), BiosKey{});
}

}  // namespace
}  // namespace platform
