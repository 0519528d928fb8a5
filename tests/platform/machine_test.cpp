#include <gtest/gtest.h>

#include <string>

#include "platform/headless.hpp"
#include "platform/machine.hpp"

namespace platform {
namespace {

std::string row_text(const Machine& m, int row, int column, int length) {
  std::string s;
  for (int c = column; c < column + length; ++c) s += char(m.screen_cell(row, c).character);
  return s;
}

TEST(MachineScreen, ShowsTheActivePageOfTheTextMode) {
  Machine m;
  VideoMemory& memory = m.video_memory();
  memory.write(0xB8000 + 3 * 160 + 7 * 2, 'a');
  memory.write(0xB8000 + 3 * 160 + 7 * 2 + 1, 0x1E);
  memory.write(0xB8000 + 0x1000 + 3 * 160 + 7 * 2, 'b');
  EXPECT_EQ(m.screen_cell(3, 7).character, 'a');
  EXPECT_EQ(m.screen_cell(3, 7).attribute, 0x1E);
  m.video_bios().select_page(1);
  EXPECT_EQ(m.screen_cell(3, 7).character, 'b');
}

TEST(MachineScreen, OutsideTheScreenIsABlank) {
  Machine m;
  m.video_memory().write(0xB8000, 'x');
  for (auto [r, c] : {std::pair{-1, 0}, {0, -1}, {25, 0}, {0, 80}}) {
    EXPECT_EQ(m.screen_cell(r, c).character, ' ');
    EXPECT_EQ(m.screen_cell(r, c).attribute, 0x07);
  }
}

TEST(MachineScreen, Pc98ReadsTheCharacterAndAttributePlanes) {
  Machine m(VideoAdapterConfig::none(), MachineKind::Pc98);
  const std::uint32_t cell = 0xA0000 + 24 * 160 + 79 * 2;
  m.video_memory().write(cell, 0x9C);
  m.video_memory().write(cell + 0x2000, 0x45);
  EXPECT_EQ(m.screen_cell(24, 79).character, 0x9C);
  EXPECT_EQ(m.screen_cell(24, 79).attribute, 0x45);
  EXPECT_EQ(m.keyboard().extend_code(), 0x1B);
  m.set_kind(MachineKind::IbmPc);
  EXPECT_EQ(m.keyboard().extend_code(), 0x00);
}

TEST(MachineCursor, HiddenByShapeOrWhenOffScreen) {
  Machine m;
  m.video_bios().set_cursor(0, 5, 6);
  EXPECT_TRUE(m.cursor_visible());
  m.video_bios().set_cursor(0, 90, 90);
  EXPECT_EQ(m.cursor_row(), 90);
  EXPECT_FALSE(m.cursor_visible());
  m.video_bios().set_cursor(0, 5, 6);
  m.video_bios().set_cursor_shape(CursorShape{0x26, 0x07});
  EXPECT_FALSE(m.cursor_visible());
}

TEST(MachineStdout, IbmTextGoesOutAsTeletypeAndTheBellRings) {
  Machine m;
  HeadlessFrontEnd front;
  m.attach(&front);
  m.video_bios().set_cursor(0, 2, 0);
  m.stdout_write("ab\a\a\r\nc\td");
  EXPECT_EQ(front.bells(), 2);
  EXPECT_EQ(row_text(m, 2, 0, 3), "ab ");
  EXPECT_EQ(row_text(m, 3, 0, 10), "c       d ");
  EXPECT_EQ(m.cursor_row(), 3);
  EXPECT_EQ(m.cursor_column(), 9);
}

TEST(MachineStdout, BellWithoutAFrontEndIsHarmless) {
  Machine m;
  m.stdout_put('\a');
  EXPECT_EQ(m.cursor_column(), 0);
}

TEST(MachineStdout, Pc98EscapesMoveHideAndShow) {
  Machine m(VideoAdapterConfig::none(), MachineKind::Pc98);
  m.stdout_write("\033[>1h");
  EXPECT_TRUE(m.pc98_function_line_hidden());
  m.stdout_write("\033[>5h");
  EXPECT_FALSE(m.cursor_visible());
  m.stdout_write("\033[>5l\033[12;41H");
  EXPECT_TRUE(m.cursor_visible());
  EXPECT_EQ(m.cursor_row(), 11);
  EXPECT_EQ(m.cursor_column(), 40);
  m.stdout_write("\033[H");
  EXPECT_EQ(m.cursor_row(), 0);
  EXPECT_EQ(m.cursor_column(), 0);
  m.stdout_write("\033[99;200H");
  EXPECT_EQ(m.cursor_row(), 24);
  EXPECT_EQ(m.cursor_column(), 79);
  m.stdout_write("\033[>1l");
  EXPECT_FALSE(m.pc98_function_line_hidden());
}

TEST(MachineStdout, Pc98TextGoesIntoBothPlanes) {
  Machine m(VideoAdapterConfig::none(), MachineKind::Pc98);
  VideoMemory& memory = m.video_memory();
  memory.write(0xA0000 + 5 * 160 + 10 * 2 + 1, 0x55);
  m.stdout_write("\033[6;11HOK\033[2J!");  // an unknown sequence is dropped
  EXPECT_EQ(row_text(m, 5, 10, 3), "OK!");
  EXPECT_EQ(m.screen_cell(5, 10).attribute, 0xE1);
  EXPECT_EQ(memory.read(0xA0000 + 5 * 160 + 10 * 2 + 1), 0x00);
  EXPECT_EQ(m.cursor_column(), 13);
}

TEST(MachineStdout, Pc98LineFeedScrollsBothPlanesAtTheLastRow) {
  Machine m(VideoAdapterConfig::none(), MachineKind::Pc98);
  m.stdout_write("\033[2;1Htop\033[25;1Hend\r\n");
  EXPECT_EQ(row_text(m, 0, 0, 3), "top");
  EXPECT_EQ(row_text(m, 23, 0, 3), "end");
  EXPECT_EQ(m.screen_cell(23, 0).attribute, 0xE1);
  EXPECT_EQ(row_text(m, 24, 0, 3), "   ");
  EXPECT_EQ(m.cursor_row(), 24);
}

TEST(MachineStdout, IbmPcWritesEscapesAsCharacters) {
  Machine m;
  m.stdout_write("\033[H");
  EXPECT_EQ(m.screen_cell(0, 0).character, 0x1B);
  EXPECT_EQ(row_text(m, 0, 1, 2), "[H");
}

TEST(MachineFrontEnd, AttachFeedsTheKeyboardAndPresentReachesTheFrontEnd) {
  HeadlessFrontEnd front;
  front.text("k");
  Machine m;
  m.attach(&front);
  m.present();
  EXPECT_EQ(front.presents(), 1);
  EXPECT_EQ(m.keyboard().bios_read(), key_for_char('k'));
  m.attach(nullptr);
  m.present();
  EXPECT_EQ(front.presents(), 1);
  EXPECT_THROW(m.keyboard().bios_read(), KeysExhausted);
}

}  // namespace
}  // namespace platform
