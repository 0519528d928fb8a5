// Frames, titles, the hardware cursor and the progress bar.
#include <gtest/gtest.h>

#include "console_rig.hpp"

namespace console_test {
namespace {

using Corners = std::array<std::uint8_t, 6>;  // top-left, top-right, bottom-left, bottom-right, top, left

Corners frame_at(const Rig& rig, int top, int left, int bottom, int right) {
  return {rig.ch(top, left), rig.ch(top, right), rig.ch(bottom, left), rig.ch(bottom, right),
          rig.ch(top, left + 1), rig.ch(top + 1, left)};
}

struct FrameCase {
  const char* deliverable;
  bool pc98;
  bool double_frame;
  Corners expected;
  std::uint8_t bottom, right;
};

void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.deliverable << (c.pc98 ? " pc98" : "") << (c.double_frame ? " double" : ""); }

class Windows : public ::testing::TestWithParam<FrameCase> {};

TEST_P(Windows, FrameCharactersAtTheCornersAndEdges) {
  const FrameCase& c = GetParam();
  Rig rig(c.deliverable, c.pc98 ? pc98_setup() : RigSetup{});
  rig.detected();
  rig.con.set_boxchar();
  rig.fill(10, 40, 14, 79, 'x', 0x3F);
  if (c.double_frame)
    rig.con.window2(10, 40, 14, 79);
  else
    rig.con.window(10, 40, 14, 79);
  EXPECT_EQ(frame_at(rig, 10, 40, 14, 79), c.expected);
  EXPECT_EQ(rig.ch(14, 78), c.bottom);
  EXPECT_EQ(rig.ch(13, 79), c.right);
  EXPECT_EQ(rig.ch(12, 60), 'x');       // inside untouched
  EXPECT_EQ(rig.attr(10, 40), 0x3F);    // attributes untouched
  if (c.pc98) {
    EXPECT_EQ(rig.attr(14, 79), 0x3F);
  }
}

constexpr Corners kIbmSingle{0xDA, 0xBF, 0xC0, 0xD9, 0xC4, 0xB3};
constexpr Corners kIbmDouble{0xC9, 0xBB, 0xC8, 0xBC, 0xCD, 0xBA};
constexpr Corners kPc98Single9C{0x9C, 0x9D, 0x9E, 0x9F, 0x95, 0x96};
constexpr Corners kPc98Single98{0x98, 0x99, 0x9A, 0x9B, 0x95, 0x96};
constexpr Corners kPc98Double{0xE7, 0xE6, 0xE5, 0xE4, 0x94, 0x88};

INSTANTIATE_TEST_SUITE_P(
    Families, Windows,
    ::testing::Values(FrameCase{"max5000-cpld", false, false, kIbmSingle, 0xC4, 0xB3},
                      FrameCase{"max5000-cpld", false, true, kIbmDouble, 0xCD, 0xBA},
                      FrameCase{"gal16v8-pld", false, true, kIbmDouble, 0xCD, 0xBA},
                      FrameCase{"pic16-mcu", false, false, kIbmSingle, 0xC4, 0xB3},
                      FrameCase{"87c196-mcu", false, true, kIbmDouble, 0xCD, 0xBA},
                      FrameCase{"max5000-cpld", true, false, kPc98Single9C, 0x95, 0x96},
                      FrameCase{"max5000-cpld", true, true, kPc98Double, 0x80, 0x97},
                      FrameCase{"plsi-cpld", true, false, kPc98Single9C, 0x95, 0x96},
                      FrameCase{"pz5032-cpld", true, false, kPc98Single98, 0x95, 0x96},
                      FrameCase{"pic16-mcu", true, false, kPc98Single98, 0x95, 0x96},
                      FrameCase{"pic16-mcu", true, true, kPc98Double, 0x80, 0x97}));

TEST(Window, OutputCursorEndsOnTheLastFrameCharacter) {
  Rig direct("max5000-cpld");
  direct.detected();
  direct.con.window(2, 3, 6, 20);
  EXPECT_EQ(direct.con.vid_x, 5);
  EXPECT_EQ(direct.con.vid_y, 20);

  Rig bios("gal16v8-pld");
  bios.detected();
  bios.con.window(2, 3, 6, 20);
  EXPECT_EQ(bios.machine.cursor_row(), 5);
  EXPECT_EQ(bios.machine.cursor_column(), 20);
  EXPECT_EQ(bios.con.vid_y, 21);
}

TEST(WindowPc98, BoxTableAndPlsiClearSecondBytes) {
  for (const char* deliverable : {"pic16-mcu", "plsi-cpld"}) {
    Rig rig(deliverable, pc98_setup());
    rig.detected();
    rig.con.set_boxchar();
    rig.machine.video_memory().write(rig.con.char_adr(0, 5) + 1, 0x33);
    rig.con.window(0, 0, 3, 10);
    EXPECT_EQ(rig.second_byte(0, 5), 0x00) << deliverable;
  }
}

TEST(Drawbox, TitleCentredWithTheTitleAttribute) {
  Rig box("pic16-mcu");
  box.detected();
  box.con.vid_mod = 1;
  box.con.drawbox(2, 10, 6, 29, 0, "Load");
  EXPECT_EQ(box.text(2, 16, 6), "\xC4" "Load" "\xC4");
  EXPECT_EQ(box.attr(2, 17), 0x1F);
  EXPECT_EQ(box.attr(2, 16), 0x07);

  Rig mono("pic16-mcu");
  mono.detected();
  mono.con.vid_mod = 0;
  mono.con.drawbox(2, 10, 6, 29, 1, "Load");
  EXPECT_EQ(mono.ch(2, 10), 0xC9);
  EXPECT_EQ(mono.attr(2, 17), 0x07);

  RigSetup edited;
  edited.options.ColorSet[4] = 0x002E;
  Rig custom("pic16-mcu", edited);
  custom.detected();
  custom.con.vid_mod = 1;
  custom.con.drawbox(2, 10, 6, 29, 0, "Load");
  EXPECT_EQ(custom.attr(2, 17), 0x2E);

  Rig page0("cy7c27x-prom", edited);
  page0.detected();
  page0.con.vid_mod = 1;
  page0.con.drawbox(2, 10, 6, 29, 0, "Load");
  EXPECT_EQ(page0.attr(2, 17), 0x1F);
}

struct Window3Case {
  const char* deliverable;
  int style;
  Corners expected;
  std::uint8_t bottom, right;
};

void PrintTo(const Window3Case& c, std::ostream* os) { *os << c.deliverable << " style " << c.style; }

class Window3 : public ::testing::TestWithParam<Window3Case> {};

TEST_P(Window3, StyledFrames) {
  const Window3Case& c = GetParam();
  Rig rig(c.deliverable);
  rig.detected();
  rig.con.window3(4, 30, 8, 50, c.style);
  EXPECT_EQ(frame_at(rig, 4, 30, 8, 50), c.expected);
  EXPECT_EQ(rig.ch(8, 49), c.bottom);
  EXPECT_EQ(rig.ch(7, 50), c.right);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, Window3,
    ::testing::Values(Window3Case{"eprom-32pin", 0, {0xC3, 0xBF, 0xC3, 0xD9, 0xC4, 0xB3}, 0xC4, 0xB3},
                      Window3Case{"27c512-gang", 1, {0xCC, 0xBB, 0xCC, 0xBC, 0xCD, 0xBA}, 0xCD, 0xBA},
                      Window3Case{"psd3xx-periph", 2, kIbmDouble, 0xCD, 0xBA},
                      Window3Case{"psd3xx-periph", 0, kIbmSingle, 0xC4, 0xB3},
                      Window3Case{"memory-card", 1, {0xDA, 0xB7, 0xD4, 0xBC, 0xC4, 0xB3}, 0xCD, 0xBA},
                      Window3Case{"memory-card", 2, kIbmDouble, 0xCD, 0xBA}));

TEST(WindowTitle, FrameTableEntryByMachineAndATitle) {
  Rig ibm("pz5032-cpld");
  ibm.detected();
  ibm.con.window_title(1, 0, 5, 30, 2, "Fuse");
  EXPECT_EQ(frame_at(ibm, 1, 0, 5, 30), (Corners{0xC3, 0xB4, 0xC0, 0xD9, 0xC4, 0xB3}));
  EXPECT_EQ(ibm.text(1, 11, 6), "\xC4" "Fuse" "\xC4");  // column 0 + 29 / 2 - 2
  EXPECT_EQ(ibm.attr(1, 12), 0x1F);

  RigSetup pc98 = pc98_setup();
  Rig nec("pz5032-cpld", pc98);
  nec.detected();
  nec.con.window_title(1, 0, 5, 30, 3, "");
  EXPECT_EQ(frame_at(nec, 1, 0, 5, 30), (Corners{0x91, 0x99, 0x90, 0x9B, 0x95, 0x96}));
}

TEST(Cursor, ParkedOffScreenOrHiddenByShape) {
  Rig direct("max5000-cpld");
  direct.detected();
  direct.con.locate(3, 4);
  EXPECT_TRUE(direct.machine.cursor_visible());
  direct.con.cursor_off();
  EXPECT_EQ(direct.machine.cursor_row(), 90);
  EXPECT_EQ(direct.machine.cursor_column(), 90);
  EXPECT_FALSE(direct.machine.cursor_visible());

  Rig shape("eprom-27c512");
  shape.detected();
  shape.con.locate(3, 4);
  shape.con.cursor_off();
  EXPECT_FALSE(shape.machine.cursor_visible());
  EXPECT_EQ(shape.machine.cursor_row(), 3);
  shape.con.cursor_on();
  EXPECT_TRUE(shape.machine.cursor_visible());

  Rig off_only("gal16v8-pld");
  off_only.detected();
  off_only.con.locate(3, 4);
  off_only.con.cursor_off();
  off_only.con.locate(3, 4);
  off_only.con.cursor_on();
  EXPECT_TRUE(off_only.machine.cursor_visible());
  off_only.con.cursor_off();
  off_only.con.cursor_on();  // does nothing
  EXPECT_FALSE(off_only.machine.cursor_visible());
}

TEST(CursorPc98, EscapeSequencesAndLocate) {
  Rig rig("max5000-cpld", pc98_setup());
  rig.detected();
  rig.con.locate(7, 12);
  EXPECT_EQ(rig.machine.cursor_row(), 7);
  EXPECT_EQ(rig.machine.cursor_column(), 12);
  rig.con.cursor_off();
  EXPECT_FALSE(rig.machine.cursor_visible());
  rig.con.cursor_on();
  EXPECT_TRUE(rig.machine.cursor_visible());
}

TEST(CursorReadBack, PositionAndCellFromTheBios) {
  Rig rig("memory-card");
  rig.detected();
  rig.con.attrib(6, 9, "Q", std::uint8_t(0x4E), std::uint8_t(0x70));
  int row = 0, column = 0;
  rig.con.curpos(row, column);
  EXPECT_EQ(row, 6);
  EXPECT_EQ(column, 9);
  std::uint8_t character = 0, attribute = 0;
  rig.con.curchar(character, attribute);
  EXPECT_EQ(character, 'Q');
  EXPECT_EQ(attribute, 0x4E);
}

TEST(ProgressBar, DrawsOnlyWithTheDebugFlagAndFillsCellByCell) {
  Rig rig("plsi-cpld");
  rig.detected();
  rig.con.progress_bar(0, 60);
  EXPECT_EQ(rig.ch(7, 40), ' ');
  rig.con.DebugFlag = 1;
  rig.con.progress_bar(0, 60);
  EXPECT_EQ(rig.ch(7, 40), 0xDA);
  EXPECT_EQ(rig.ch(9, 79), 0xD9);
  EXPECT_EQ(rig.text(8, 42, 36), "0            progress            100");
  EXPECT_EQ(rig.attr(8, 42), 0x7E);
  EXPECT_EQ(rig.attr(8, 45), 0x3F);
  EXPECT_EQ(rig.attr(8, 44), 0x1F);
  rig.con.progress_bar(10, 60);  // 16 % of 30 steps: step 4
  EXPECT_EQ(rig.attr(8, 48), 0x1F);
  EXPECT_EQ(rig.attr(8, 49), 0x3F);
  rig.con.progress_bar(59, 60);  // step 29
  EXPECT_EQ(rig.text(8, 42, 36), "0               ok               100");
  EXPECT_EQ(rig.attr(8, 60), 0x1F);
  rig.con.progress_bar(1, 0);  // no total: nothing to show
}

}  // namespace
}  // namespace console_test
