// Characters, strings, formatted output and attributes at exact cells.
#include <gtest/gtest.h>

#include "console_rig.hpp"

namespace console_test {
namespace {

TEST(VidPuts, LineFeedOnTheLastRowScrollsTheScreen) {
  Rig rig("max5000-cpld");
  rig.detected();
  rig.con.vid_display(0, 0, "top");
  rig.con.vid_display(1, 0, "second");
  rig.con.locate(24, 0);
  rig.con.vid_puts("AB\nCD");
  EXPECT_EQ(rig.text(0, 0, 6), "second");
  EXPECT_EQ(rig.text(23, 0, 2), "AB");
  EXPECT_EQ(rig.text(24, 0, 3), "CD ");
  EXPECT_EQ(rig.machine.cursor_row(), 24);
  EXPECT_EQ(rig.machine.cursor_column(), 2);
}

TEST(VidPuts, BackspaceWrapsToTheRowAboveButNotAboveRowZero) {
  Rig rig("max5000-cpld");
  rig.detected();
  rig.con.locate(5, 0);
  rig.con.vid_puts("\b");
  EXPECT_EQ(rig.con.vid_x, 4);
  EXPECT_EQ(rig.con.vid_y, 79);
  rig.con.locate(0, 0);
  rig.con.vid_puts("\bZ");
  EXPECT_EQ(rig.con.vid_x, 0);
  EXPECT_EQ(rig.con.vid_y, 80);
  EXPECT_EQ(rig.ch(0, 79), 'Z');
}

TEST(VidPuts, CarriageReturnAndUnwrappedColumn) {
  Rig rig("gal16v8-pld");
  rig.detected();
  rig.con.locate(3, 78);
  rig.con.vid_puts("abcd");  // runs on into the next row of video memory
  EXPECT_EQ(rig.text(3, 78, 2), "ab");
  EXPECT_EQ(rig.text(4, 0, 2), "cd");
  EXPECT_EQ(rig.con.vid_y, 82);
  rig.con.vid_puts("\rX");
  EXPECT_EQ(rig.ch(3, 0), 'X');
}

TEST(VidPrintf, FormatsAndStopsAtTheBufferSize) {
  Rig rig("max5000-cpld");
  rig.detected();
  rig.con.locate(2, 10);
  rig.con.vid_printf("%04lX %s %c", 0x1A2BUL, "ok", 'z');
  EXPECT_EQ(rig.text(2, 10, 9), "1A2B ok z");
  rig.con.locate(10, 0);
  rig.con.vid_printf("%s", std::string(200, 'x').c_str());
  EXPECT_EQ(rig.con.vid_x * 80 + rig.con.vid_y, 10 * 80 + 127);
}

TEST(VidDisplay, FormattedInDirectVideoRawInBoxTable) {
  Rig direct("max5000-cpld");
  direct.detected();
  direct.con.vid_display(4, 5, "%d%%", 42);
  EXPECT_EQ(direct.text(4, 5, 3), "42%");
  EXPECT_EQ(direct.machine.cursor_column(), 8);

  Rig box("pic16-mcu");
  box.detected();
  box.con.locate(0, 0);
  box.con.vid_display(4, 5, "5%%");
  EXPECT_EQ(box.text(4, 5, 4), "5%% ");
  EXPECT_EQ(box.con.vid_x, 0);
  EXPECT_EQ(box.machine.cursor_column(), 0);
}

TEST(DisplayCh, MovesTheOutputCursor) {
  Rig rig("max5000-cpld");
  rig.detected();
  rig.con.display_ch(3, 4, 'a');
  EXPECT_EQ(rig.con.vid_x, 3);
  EXPECT_EQ(rig.con.vid_y, 4);
  rig.con.display_ch_color(3, 5, 'b', 0x70, 0x4F);
  EXPECT_EQ(rig.con.vid_y, 6);
  EXPECT_EQ(rig.attr(3, 5), 0x4F);
  EXPECT_EQ(rig.attr(3, 4), 0x07);
  rig.con.vid_mod = 0;
  rig.con.vid_putch_color('c', 0x70, 0x4F);
  EXPECT_EQ(rig.ch(3, 6), 'c');
  EXPECT_EQ(rig.attr(3, 6), 0x70);
}

TEST(PutHex, TwoUpperCaseDigitsAndASpaceWhereTheProgramAddsOne) {
  Rig with_space("max5000-cpld");
  with_space.detected();
  with_space.con.locate(1, 0);
  with_space.con.put_hex(0x1A3);
  with_space.con.vid_putch('|');
  EXPECT_EQ(with_space.text(1, 0, 4), "A3 |");

  Rig no_space("tms370-mcu");
  no_space.detected();
  no_space.con.locate(1, 0);
  no_space.con.put_hex(0x0F);
  no_space.con.vid_putch('|');
  EXPECT_EQ(no_space.text(1, 0, 3), "0F|");
}

// attrib: which attribute each form writes on a colour and a monochrome screen.
struct AttribCase {
  const char* deliverable;
  bool two_attributes;
  std::uint16_t first, second;  // as the program passes them
  std::uint8_t colour, mono;    // expected on each screen
};

void PrintTo(const AttribCase& c, std::ostream* os) { *os << c.deliverable << " " << c.first; }

class AttribForms : public ::testing::TestWithParam<AttribCase> {};

TEST_P(AttribForms, WritesTextAndTheAttributeOfTheSetInUse) {
  const AttribCase& c = GetParam();
  for (int vid_mod : {1, 0}) {
    Rig rig(c.deliverable);
    rig.detected();
    rig.con.vid_mod = vid_mod;
    if (c.two_attributes)
      rig.con.attrib(6, 20, "Menu", std::uint8_t(c.first), std::uint8_t(c.second));
    else
      rig.con.attrib(6, 20, "Menu", c.first);
    EXPECT_EQ(rig.text(6, 20, 4), "Menu");
    for (int i = 0; i < 4; ++i) EXPECT_EQ(rig.attr(6, 20 + i), vid_mod ? c.colour : c.mono) << i;
    EXPECT_EQ(rig.attr(6, 24), 0x07);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Families, AttribForms,
    ::testing::Values(AttribCase{"max5000-cpld", true, 0x70, 0x4F, 0x4F, 0x70},    // (mono, colour)
                      AttribCase{"memory-card", true, 0x4F, 0x70, 0x4F, 0x70},     // (colour, mono)
                      AttribCase{"cpld-xc9500", false, 0x4F, 0, 0x4F, 0x4F},       // one attribute
                      AttribCase{"gal16v8-pld", false, 0x4F, 0, 0x4F, 0x07},       // mono keeps F0h, 70h
                      AttribCase{"gal16v8-pld", false, 0xF0, 0, 0xF0, 0xF0},
                      AttribCase{"plsi-cpld", false, 0x1F, 0, 0x1F, 0x07},
                      AttribCase{"pic16-mcu", false, 0x01AF, 0, 0xAF, 0xF0},       // word: reverse, blink
                      AttribCase{"pic16-mcu", false, 0x003F, 0, 0x3F, 0x07},
                      AttribCase{"87c51-mcu", false, 0x0107, 0, 0x07, 0x70}));

TEST(Attrib, DirectVideoTextWithAConversionIsPrintedLiterally) {
  Rig rig("max5000-cpld");
  rig.detected();
  rig.con.attrib(2, 0, "50%d done", 0x07, 0x1F);
  EXPECT_EQ(rig.text(2, 0, 9), "50%d done");
  rig.con.attrib(3, 0, "50%% done", 0x07, 0x1F);
  EXPECT_EQ(rig.text(3, 0, 9), "50% done ");
  EXPECT_EQ(rig.attr(3, 7), 0x1F);
}

TEST(Attrib, BiosFormsLeaveTheCursorOnTheLastCharacter) {
  Rig rig("gal22v10-pld");
  rig.detected();
  rig.con.attrib(9, 40, "abc", std::uint16_t(0x1F));
  EXPECT_EQ(rig.machine.cursor_row(), 9);
  EXPECT_EQ(rig.machine.cursor_column(), 42);
}

TEST(Attrib, ClearBlinkOnColourKeepsTheCellAttributesWithoutBlink) {
  Rig rig("pal16l8d-pal");
  rig.detected();
  rig.fill(5, 0, 5, 4, ' ', 0x9E);
  rig.con.attrib(5, 1, "ab", std::uint16_t(0x4F));
  EXPECT_EQ(rig.text(5, 1, 2), "ab");
  EXPECT_EQ(rig.attr(5, 1), 0x1E);
  EXPECT_EQ(rig.attr(5, 2), 0x1E);
  EXPECT_EQ(rig.attr(5, 3), 0x9E);
  EXPECT_EQ(rig.machine.cursor_column(), 2);
  rig.con.vid_mod = 0;
  rig.con.attrib(6, 1, "ab", std::uint16_t(0x4F));
  EXPECT_EQ(rig.attr(6, 1), 0x4F);
}

TEST(AttribPc98, AttributePlaneAndClearedSecondBytes) {
  Rig box("pic16-mcu", pc98_setup());
  box.detected();
  box.machine.video_memory().write(box.con.char_adr(3, 1) + 1, 0x55);
  box.con.attrib(3, 0, "ab", std::uint16_t(0x01C5));
  EXPECT_EQ(box.text(3, 0, 2), "ab");
  EXPECT_EQ(box.attr(3, 0), 0xC5);
  EXPECT_EQ(box.second_byte(3, 1), 0x00);

  Rig plsi("plsi-cpld", pc98_setup());
  plsi.detected();
  plsi.con.attrib(4, 2, "xy", std::uint16_t(0x4F));
  EXPECT_EQ(plsi.text(4, 2, 2), "xy");
  EXPECT_EQ(plsi.attr(4, 2), 0x07);
  plsi.con.attrib(5, 2, "xy", std::uint16_t(0x70));
  EXPECT_EQ(plsi.attr(5, 3), 0x70);
}

TEST(Page0Output, LineFeedScrollsOtherControlsAreWritten) {
  Rig rig("cpld-mach5");
  rig.detected();
  rig.con.vid_display(1, 0, "row one");
  rig.con.locate(24, 0);
  rig.con.vid_printf("x\ry\nz");
  EXPECT_EQ(rig.text(0, 0, 7), "row one");
  EXPECT_EQ(rig.ch(23, 0), 'x');
  EXPECT_EQ(rig.ch(23, 1), '\r');
  EXPECT_EQ(rig.ch(23, 2), 'y');
  EXPECT_EQ(rig.ch(24, 0), 'z');
  EXPECT_EQ(rig.machine.cursor_column(), 1);
}

TEST(Page0Output, SingleCharacterWriter) {
  Rig rig("cpld-mach5");
  rig.detected();
  rig.con.locate(2, 10);
  for (std::uint8_t c : {std::uint8_t('a'), std::uint8_t('b'), std::uint8_t(0x08), std::uint8_t(0x07),
                         std::uint8_t(0x01), std::uint8_t('c')})
    rig.con.vid_putch(c);
  EXPECT_EQ(rig.text(2, 10, 4), "a c ");
  EXPECT_EQ(rig.keys.bells(), 1);
  EXPECT_EQ(rig.machine.cursor_column(), 13);
}

}  // namespace
}  // namespace console_test
