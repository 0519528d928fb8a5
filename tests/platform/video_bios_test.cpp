#include <gtest/gtest.h>

#include "platform/machine.hpp"

namespace platform {
namespace {

class VideoBiosTest : public ::testing::Test {
 protected:
  // Fills each row r of page 0 with the letter 'A' + r in attribute 10h + r.
  void fill_rows() {
    for (int r = 0; r < kRows; ++r) {
      bios.set_cursor(0, std::uint8_t(r), 0);
      bios.write_char_attr(0, std::uint8_t('A' + r), std::uint8_t(0x10 + r), kColumns);
    }
  }
  ScreenCell at(int r, int c) const { return machine.screen_cell(r, c); }

  Machine machine;
  VideoBios& bios = machine.video_bios();
};

TEST_F(VideoBiosTest, WriteCharAttrRunsOnFromTheCursorAndReadsBack) {
  bios.set_cursor(0, 3, 78);
  bios.write_char_attr(0, 'x', 0x1F, 3);
  EXPECT_EQ(at(3, 78).character, 'x');
  EXPECT_EQ(at(3, 79).attribute, 0x1F);
  EXPECT_EQ(at(4, 0).character, 'x');
  EXPECT_EQ(at(4, 1).character, ' ');
  CellValue v = bios.read_char_attr(0);
  EXPECT_EQ(v.character, 'x');
  EXPECT_EQ(v.attribute, 0x1F);
}

TEST_F(VideoBiosTest, ScrollUpMovesTheWindowOnlyAndFillsWithTheAttribute) {
  fill_rows();
  bios.scroll_up(2, 0x3F, 5, 10, 9, 20);
  EXPECT_EQ(at(5, 10).character, 'A' + 7);
  EXPECT_EQ(at(5, 10).attribute, 0x10 + 7);
  EXPECT_EQ(at(7, 20).character, 'A' + 9);
  EXPECT_EQ(at(8, 15).character, ' ');
  EXPECT_EQ(at(9, 15).attribute, 0x3F);
  EXPECT_EQ(at(5, 9).character, 'A' + 5);   // left of the window
  EXPECT_EQ(at(5, 21).character, 'A' + 5);  // right of it
  EXPECT_EQ(at(10, 15).character, 'A' + 10);
}

TEST_F(VideoBiosTest, ScrollDownMovesRowsDownAndBlanksTheTop) {
  fill_rows();
  bios.scroll_down(1, 0x07, 0, 0, 24, 79);
  EXPECT_EQ(at(0, 0).character, ' ');
  EXPECT_EQ(at(0, 0).attribute, 0x07);
  EXPECT_EQ(at(1, 0).character, 'A');
  EXPECT_EQ(at(24, 79).character, 'A' + 23);
}

TEST_F(VideoBiosTest, ScrollOfZeroLinesOrMoreThanTheHeightBlanksTheWindow) {
  for (std::uint8_t lines : {0, 6, 200}) {
    fill_rows();
    bios.scroll_up(lines, 0x70, 2, 0, 6, 79);
    for (int r = 2; r <= 6; ++r) {
      EXPECT_EQ(at(r, 40).character, ' ') << int(lines);
      EXPECT_EQ(at(r, 40).attribute, 0x70) << int(lines);
    }
    EXPECT_EQ(at(7, 40).character, 'A' + 7);
  }
}

TEST_F(VideoBiosTest, ScrollClipsAWindowThatPassesTheScreenEdge) {
  fill_rows();
  const std::uint32_t past_the_screen = 0xB8000 + 25 * 160 + 75 * 2;
  machine.video_memory().write(past_the_screen, '#');
  bios.scroll_up(1, 0x07, 23, 70, 90, 200);
  EXPECT_EQ(at(23, 75).character, 'A' + 24);
  EXPECT_EQ(at(24, 75).character, ' ');
  EXPECT_EQ(machine.video_memory().read(past_the_screen), '#');
}

TEST_F(VideoBiosTest, PagesHaveTheirOwnMemoryAndCursor) {
  bios.set_cursor(2, 4, 5);
  bios.write_char_attr(2, 'P', 0x4E, 1);
  EXPECT_EQ(at(4, 5).character, ' ');  // page 0 is still shown
  bios.select_page(2);
  EXPECT_EQ(bios.active_page(), 2);
  EXPECT_EQ(bios.active_page_start(), (FarPtr{0xB800, 0x2000}));
  EXPECT_EQ(at(4, 5).character, 'P');
  EXPECT_EQ(at(4, 5).attribute, 0x4E);
  EXPECT_EQ(machine.cursor_row(), 4);
  EXPECT_EQ(machine.cursor_column(), 5);
  EXPECT_EQ(bios.cursor_row(0), 0);
}

TEST_F(VideoBiosTest, MonochromeModeUsesSegmentB000) {
  Machine mono(VideoAdapterConfig::mda());
  EXPECT_EQ(mono.video_bios().video_mode(), 7);
  EXPECT_EQ(mono.video_bios().active_page_start(), (FarPtr{0xB000, 0}));
  mono.video_memory().write(0xB0000 + 160 + 2, 'm');
  EXPECT_EQ(mono.screen_cell(1, 1).character, 'm');
}

TEST_F(VideoBiosTest, ConfiguredPageIsTheActivePage) {
  VideoAdapterConfig config = VideoAdapterConfig::vga_colour();
  config.page = 2;
  Machine m(config);
  EXPECT_EQ(m.video_bios().active_page_start(), (FarPtr{0xB800, 0x2000}));
}

TEST_F(VideoBiosTest, SetModeClearsTheScreenAndHomesTheCursor) {
  fill_rows();
  bios.select_page(3);
  bios.set_cursor(3, 9, 9);
  bios.set_mode(3);
  EXPECT_EQ(bios.active_page(), 0);
  EXPECT_EQ(at(10, 10).character, ' ');
  EXPECT_EQ(at(10, 10).attribute, 0x07);
  EXPECT_EQ(machine.cursor_row(), 0);
}

TEST_F(VideoBiosTest, TeletypeHandlesControlsWrapsAndScrolls) {
  fill_rows();
  bios.set_cursor(0, 24, 78);
  for (char c : std::string_view("ab")) bios.teletype(std::uint8_t(c));
  // "b" filled the last column: the screen scrolled and the cursor is at (24, 0)
  EXPECT_EQ(at(23, 78).character, 'a');
  EXPECT_EQ(at(23, 79).character, 'b');
  EXPECT_EQ(at(24, 0).character, ' ');
  EXPECT_EQ(at(0, 0).character, 'B');
  EXPECT_EQ(machine.cursor_row(), 24);
  EXPECT_EQ(machine.cursor_column(), 0);

  bios.teletype(0x08);  // backspace stops at column 0
  EXPECT_EQ(machine.cursor_column(), 0);
  for (char c : std::string_view("xy\rz")) bios.teletype(std::uint8_t(c));
  EXPECT_EQ(at(24, 0).character, 'z');
  EXPECT_EQ(at(24, 1).character, 'y');
  EXPECT_EQ(machine.cursor_column(), 1);
  bios.teletype(0x07);  // the bell moves nothing
  EXPECT_EQ(machine.cursor_column(), 1);
}

TEST_F(VideoBiosTest, TeletypeKeepsTheAttributeOfTheCell) {
  bios.set_cursor(0, 2, 2);
  bios.write_char_attr(0, ' ', 0x4F, 1);
  bios.teletype('q');
  EXPECT_EQ(at(2, 2).character, 'q');
  EXPECT_EQ(at(2, 2).attribute, 0x4F);
}

TEST_F(VideoBiosTest, WritesOutsideTheVideoWindowAreDropped) {
  VideoMemory& memory = machine.video_memory();
  memory.write(0x9FFFF, 1);
  memory.write(0xC0000, 1);
  EXPECT_EQ(memory.read(0x9FFFF), 0xFF);
  EXPECT_EQ(memory.read(0xC0000), 0xFF);
}

}  // namespace
}  // namespace platform
