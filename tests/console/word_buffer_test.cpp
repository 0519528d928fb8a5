#include <gtest/gtest.h>

#include "buffer_tools_rig.hpp"
#include "program_forms.hpp"

namespace {

using console_test::Editor;

TEST(WordWideBuffer, DisplayListsSixteenWordsLowByteFirstOnTwoRows) {
  Editor e("eprom16-40pin", 0x20);  // 16 words, one line
  e.buffer.WriteToBuffer('A', 0);
  e.buffer.WriteToBuffer('B', 1);
  e.rig.keys.text("xy");  // the listing's poll may take one, the closing key the other
  e.tools.dspbuf_manu();
  const std::vector<std::string> r = e.rows();
  EXPECT_EQ(r[0], "Press <ESC> to terminate display");
  EXPECT_EQ(r[1], "WORD WIDE data in LOW-HI byte order");
  EXPECT_EQ(r[2], "");
  EXPECT_EQ(r[3], "00000  41-42 02-03 04-05 06-07 08-09 0A-0B 0C-0D 0E-0F AB..............");
  EXPECT_EQ(r[4], "        10-11 12-13 14-15 16-17 18-19 1A-1B 1C-1D 1E-1F ................");
  EXPECT_EQ(r[5], "Press any key to continue");
}

TEST(WordWideBuffer, DisplayStopsAtTheLastWholeWordOfTheBuffer) {
  Editor e("eprom16-40pin", 0x15);  // ten whole words and one stray byte
  e.rig.keys.text("xy");
  e.tools.dspbuf_manu();
  EXPECT_EQ(e.rows()[4], "        10-11 12-13 " + std::string(36, ' ') + "....");
}

struct Swap {
  explicit Swap(std::vector<console::AddressRange32> zone) : rig("eprom16-40pin"), buffer(bytes(), {0x2000, 0}) {
    hooks.zone_areas = [zone] { return zone; };
    hooks.redraw_target_zone = [this] {
      ++redraws;
      at_redraw = rig.text(14, 42, 7);
    };
    hooks.changed = [this] { ++changes; };
    hooks.button = [this] { return button; };
  }
  static std::vector<std::uint8_t> bytes() { return {0x10, 0x11, 0x20, 0x21, 0x30, 0x31, 0x40, 0x41}; }
  void run(const std::string& keys) {
    rig.keys.text(keys);
    console::BufferTools(rig.detected().con, buffer, test_support::buffer_tools_of("eprom16-40pin"),
                         platform::environment_from({}), hooks)
        .swap_manu();
  }
  std::vector<std::uint8_t> now() const {
    std::vector<std::uint8_t> b;
    for (std::uint32_t a = 0; a < 8; ++a) b.push_back(std::uint8_t(buffer.ReadBuffer(a)));
    return b;
  }

  console_test::Rig rig;
  console::Buffer buffer;
  console::BufferToolHooks hooks;
  int redraws = 0, changes = 0;
  bool button = false;
  std::string at_redraw;
};

TEST(WordWideBuffer, SwapExchangesTheTwoBytesOfEveryZoneWordOnlyAfterY) {
  Swap refused({{1, 2}});
  refused.run("n");
  EXPECT_EQ(refused.now(), Swap::bytes());
  EXPECT_EQ(refused.redraws, 0);

  Swap yes({{1, 2}});
  yes.run("y");
  EXPECT_EQ(yes.now(), (std::vector<std::uint8_t>{0x10, 0x11, 0x21, 0x20, 0x31, 0x30, 0x40, 0x41}));
  EXPECT_EQ(yes.at_redraw, "Swap ok");
  EXPECT_EQ(yes.redraws, 1);
  EXPECT_GT(yes.changes, 0);

  Swap button({{0, 0}});  // the start button answers Y
  button.button = true;
  button.run("");
  EXPECT_EQ(button.now()[0], 0x11);
  EXPECT_EQ(button.now()[1], 0x10);

  Swap past({{2, 0xFFFF}});  // a zone past the buffer swaps only the words in it
  past.run("Y");
  EXPECT_EQ(past.now(), (std::vector<std::uint8_t>{0x10, 0x11, 0x20, 0x21, 0x31, 0x30, 0x41, 0x40}));
}

TEST(WordWideBuffer, TheSwapAsksInItsWindow) {
  Swap s({{0, 0}});
  s.hooks.redraw_target_zone = [&s] { s.at_redraw = s.rig.text(10, 45, 16) + "|" + s.rig.text(12, 42, 20); };
  s.run("Y");
  EXPECT_EQ(s.at_redraw, " SWAP to buffer |Are you sure (Y/N) ?");
}

}  // namespace

namespace {

namespace keys = platform::keys;

void edit(Editor& e, std::uint32_t start) { EXPECT_THROW(e.tools.scredit(start), platform::KeysExhausted); }

TEST(WordWideEditor, ShowsWordLinesOnTwoRowsFromTheRoundedWordAddress) {
  Editor e("eprom16-40pin", 0x1000);  // 2048 words
  edit(e, 0x12);
  EXPECT_EQ(e.rig.text(0, 0, 74),
            "000010  20-21 22-23 24-25 26-27 28-29 2A-2B 2C-2D 2E-2F    !\"#$%&'()*+,-./");
  EXPECT_EQ(e.rig.text(1, 0, 74),
            "        30-31 32-33 34-35 36-37 38-39 3A-3B 3C-3D 3E-3F   0123456789:;<=>?");
  EXPECT_EQ(e.rig.text(2, 0, 8), "000020  ");
  EXPECT_EQ(e.rig.machine.cursor_row(), 0);
  EXPECT_EQ(e.rig.machine.cursor_column(), 8);
}

TEST(WordWideEditor, DigitsAndCharactersGoToTheBytesUnderTheCursor) {
  Editor e("eprom16-40pin", 0x1000);
  e.rig.keys.text("41G5A");  // word 0's low byte 41h; G ignored; its high byte 5Ah
  e.rig.keys.key(platform::ctrl_key('X'));
  e.rig.keys.text("zq");  // the bytes of word 0 again, in ASCII
  edit(e, 0);
  EXPECT_EQ(e.buffer.ReadBuffer(0), 'z');
  EXPECT_EQ(e.buffer.ReadBuffer(1), 'q');
  EXPECT_EQ(e.rig.text(0, 8, 5), "7A-71");
  EXPECT_EQ(e.rig.text(0, 58, 2), "zq");
  EXPECT_EQ(e.rig.machine.cursor_column(), 60);

  Editor hex("eprom16-40pin", 0x1000);
  hex.rig.keys.text("415A");
  edit(hex, 0);
  EXPECT_EQ(hex.buffer.ReadBuffer(0), 0x41);
  EXPECT_EQ(hex.buffer.ReadBuffer(1), 0x5A);
  EXPECT_EQ(hex.rig.text(0, 8, 5), "41-5A");
  EXPECT_EQ(hex.rig.text(0, 58, 2), "AZ");
  EXPECT_EQ(hex.rig.machine.cursor_column(), 14);  // the next word's low byte
}

TEST(WordWideEditor, ScrollsByOneWordLineAndStopsAtTheEnds) {
  Editor e("eprom16-40pin", 0x1000);
  e.rig.keys.keys({keys::End, keys::Down});  // past row 23: one word line on
  e.rig.keys.text("12");
  edit(e, 0);
  EXPECT_EQ(e.rig.text(0, 0, 8), "000010  ");
  EXPECT_EQ(e.rig.text(22, 0, 8), "0000C0  ");
  EXPECT_EQ(e.rig.machine.cursor_row(), 22);
  EXPECT_EQ(e.buffer.ReadBuffer(2 * 0xC0), 0x12);

  Editor up("eprom16-40pin", 0x1000);
  up.rig.keys.keys({keys::Up, keys::PgUp});
  edit(up, 0x20);
  EXPECT_EQ(up.rig.text(0, 0, 8), "000000  ");  // Up past row 0, then PgUp on the first page
  EXPECT_EQ(up.rig.machine.cursor_row(), 0);

  Editor last("eprom16-40pin", 0x1000);
  last.rig.keys.keys({keys::PgDn, keys::Down, keys::Down});
  edit(last, 0x7F0);
  EXPECT_EQ(last.rig.text(0, 0, 8), "000740  ");  // the last page: its bottom word line holds 7FFh
  EXPECT_EQ(last.rig.text(22, 0, 8), "0007F0  ");
  EXPECT_EQ(last.rig.machine.cursor_row(), 23);
}

TEST(WordWideEditor, NoByteOfAStrayHalfWordIsShownOrWritten) {
  Editor e("eprom16-40pin", 0x21);  // 16 words and a stray byte
  e.rig.keys.keys({keys::Down, keys::Down});
  e.rig.keys.text("99");
  edit(e, 0);
  EXPECT_EQ(e.rig.text(2, 0, 8), std::string(8, ' '));
  EXPECT_EQ(e.buffer.ReadBuffer(0x20), 0x20);
}

TEST(WordWidePrompt, AddressesCountWordsAndAreCheckedAgainstTheLastWord) {
  Editor e("eprom16-40pin", 0x100);  // words 0 to 7Fh
  e.run({"F 2,3,AA", "C 2,3"});
  for (std::uint32_t a = 4; a < 8; ++a) EXPECT_EQ(e.buffer.ReadBuffer(a), 0xAA) << a;
  EXPECT_EQ(e.buffer.ReadBuffer(3), 0x03);
  EXPECT_EQ(e.buffer.ReadBuffer(8), 0x08);
  EXPECT_TRUE(e.shows("02A8"));  // the sum of the bytes 4 to 7

  Editor past("eprom16-40pin", 0x100);
  past.run({"F 80,80,0"});
  EXPECT_TRUE(past.shows("Over range!"));
  EXPECT_EQ(past.buffer.ReadBuffer(0xFF), 0xFF);

  Editor listing("eprom16-40pin", 0x100);
  listing.run({"D 10,10"});
  EXPECT_TRUE(listing.shows("00010  20-21 22-23 24-25 26-27 28-29 2A-2B 2C-2D 2E-2F  !\"#$%&'()*+,-./"));
  EXPECT_TRUE(listing.shows("        30-31 32-33 34-35 36-37 38-39 3A-3B 3C-3D 3E-3F 0123456789:;<=>?"));

  Editor search("eprom16-40pin", 0x100);
  search.run({"S 0,7F,AB"});
  EXPECT_TRUE(search.shows("00020"));  // "AB" at byte 41h: word 20h
}

TEST(WordWidePrompt, MoveCopiesWholeWords) {
  Editor e("eprom16-40pin", 0x100);
  e.run({"M 0,1,10"});
  EXPECT_EQ(e.buffer.ReadBuffer(0x20), 0x00);
  EXPECT_EQ(e.buffer.ReadBuffer(0x23), 0x03);
  EXPECT_EQ(e.buffer.ReadBuffer(0x24), 0x24);
}

}  // namespace
