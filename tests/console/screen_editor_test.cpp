#include <gtest/gtest.h>

#include "buffer_tools_rig.hpp"

namespace {

using console_test::Editor;
using console_test::k;
namespace keys = platform::keys;

// The editor left open on the screen: the script ends while it waits for a key.
void edit(Editor& e, std::uint32_t start) { EXPECT_THROW(e.tools.scredit(start), platform::KeysExhausted); }

TEST(ScreenEditor, OpensOnTheLineAndChangesBytesInHexAndAscii) {
  Editor e("tms370-mcu");
  e.rig.keys.text("41G");
  e.rig.keys.key(platform::ctrl_key('X'));
  e.rig.keys.text("zq");
  edit(e, 0x1234);
  EXPECT_EQ(e.rig.text(0, 0, 73), "01230  7A 71 32 33 34 35 36 37 --38 39 3A 3B 3C 3D 3E 3F zq23456789:;<=>?");
  EXPECT_EQ(e.buffer.ReadBuffer(0x1230), 'z');  // first 41h by the digits, then z in ASCII
  EXPECT_EQ(e.buffer.ReadBuffer(0x1231), 'q');
  EXPECT_EQ(e.rig.text(24, 0, 73), "[ESC]: Back to command prompt, [Ctrl X]: Toggle between BINARY and ASCII ");
  EXPECT_EQ(e.rig.attr(24, 0), 0x1F);
  EXPECT_EQ(e.rig.machine.cursor_column(), 59);  // ASCII position of byte 2
}

TEST(ScreenEditor, HexDigitsAdvanceAndOtherKeysAreIgnored) {
  Editor e("tms370-mcu");
  e.rig.keys.text("4");
  edit(e, 0);
  EXPECT_EQ(e.buffer.ReadBuffer(0), 0x40);
  EXPECT_EQ(e.rig.machine.cursor_column(), 8);
  Editor g("tms370-mcu");
  g.rig.keys.text("41G");
  edit(g, 0);
  EXPECT_EQ(g.buffer.ReadBuffer(0), 0x41);
  EXPECT_EQ(g.rig.text(0, 57, 1), "A");
  EXPECT_EQ(g.rig.machine.cursor_column(), 10);  // G did not move it
}

TEST(ScreenEditor, ScrollsAtTheBottomAndStopsAtTheEnds) {
  Editor e("tms370-mcu");
  e.rig.keys.keys({keys::PgUp, keys::Up, keys::End, keys::Left, keys::Down, keys::Right});
  edit(e, 0);
  EXPECT_EQ(e.rig.text(0, 0, 6), "00010 ");
  EXPECT_EQ(e.rig.text(23, 0, 6), "00180 ");
  EXPECT_EQ(e.rig.machine.cursor_row(), 23);
  EXPECT_EQ(e.rig.machine.cursor_column(), 7);

  Editor last("tms370-mcu");
  last.rig.keys.keys({keys::PgDn, keys::Down});
  last.rig.keys.text("12");
  edit(last, 0xFFF0);
  EXPECT_EQ(last.rig.text(0, 0, 6), "0FE80 ");  // the last page: its bottom line holds FFFFh
  EXPECT_EQ(last.rig.text(23, 0, 6), "0FFF0 ");
  EXPECT_EQ(last.buffer.ReadBuffer(0xFFF0), 0x12);
}

TEST(ScreenEditor, NothingPastTheEndOfTheBufferIsShownOrWritten) {
  Editor e("tms370-mcu", 20);
  e.rig.keys.keys({keys::Down});
  e.rig.keys.key(platform::ctrl_key('X'));
  e.rig.keys.text("abcdef");
  edit(e, 0);
  EXPECT_EQ(e.rig.text(1, 0, 73), "00010  61 62 63 64 " + std::string(12, ' ') + "--" + std::string(24, ' ') + "abcd            ");
  EXPECT_EQ(e.buffer.BufferLength(), 20u);
  EXPECT_EQ(e.rig.text(2, 0, 11), std::string(11, ' '));
}

TEST(ScreenEditor, ScanCodeProgramsTellKeysByTheirScanCode) {
  Editor e("eprom-32pin");
  e.rig.keys.keys({platform::BiosKey{0, 0x50}, platform::ctrl_key('X'), platform::BiosKey{0x80, 0},
                   platform::BiosKey{0x0D, 0x32}});  // Down; a byte 80h; Ctrl-M is not Enter
  edit(e, 0);
  EXPECT_EQ(e.buffer.ReadBuffer(0x10), 0x80);
  EXPECT_EQ(e.rig.ch(1, 57), 0x80);  // shown as it is
  EXPECT_EQ(e.buffer.ReadBuffer(0x11), 0x0D);
  EXPECT_EQ(e.rig.ch(1, 58), '.');
  Editor enter("eprom-32pin");
  enter.rig.keys.key(keys::Enter);
  enter.tools.scredit(0);
  EXPECT_EQ(enter.rig.machine.cursor_row(), 24);
}

}  // namespace
