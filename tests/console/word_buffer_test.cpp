#include <gtest/gtest.h>

#include "buffer_tools_rig.hpp"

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
    console::BufferTools(rig.detected().con, buffer, *console::buffer_tools_for("eprom16-40pin"),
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
