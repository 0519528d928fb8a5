// Clearing, colouring, scrolling and saving rectangles.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "console_rig.hpp"

namespace console_test {
namespace {

struct ClscrnCase {
  const char* deliverable;
  int vid_mod;
  std::uint8_t expected_attribute;  // of the cleared cells, filled with 4Eh before
};

void PrintTo(const ClscrnCase& c, std::ostream* os) { *os << c.deliverable << " vid_mod " << c.vid_mod; }

class Clscrn : public ::testing::TestWithParam<ClscrnCase> {};

TEST_P(Clscrn, BlanksTheRectangleAndSetsAttributesAsTheFamilyDoes) {
  const ClscrnCase& c = GetParam();
  Rig rig(c.deliverable);
  rig.detected();
  rig.con.vid_mod = c.vid_mod;
  rig.fill(0, 0, 24, 79, '#', 0x4E);
  rig.con.clscrn(10, 40, 12, 79);
  EXPECT_EQ(rig.text(10, 40, 40), std::string(40, ' '));
  EXPECT_EQ(rig.text(12, 40, 40), std::string(40, ' '));
  EXPECT_EQ(rig.ch(10, 39), '#');
  EXPECT_EQ(rig.ch(13, 40), '#');
  EXPECT_EQ(rig.ch(9, 79), '#');
  EXPECT_EQ(rig.attr(11, 50), c.expected_attribute);
  EXPECT_EQ(rig.attr(9, 50), 0x4E);
}

INSTANTIATE_TEST_SUITE_P(Families, Clscrn,
                         ::testing::Values(ClscrnCase{"max5000-cpld", 1, 0x4E}, ClscrnCase{"max5000-cpld", 0, 0x07},
                                           ClscrnCase{"flash-28f400", 0, 0x07}, ClscrnCase{"gal16v8-pld", 1, 0x4E},
                                           ClscrnCase{"gal16v8-pld", 0, 0x07}, ClscrnCase{"pic16-mcu", 0, 0x4E},
                                           ClscrnCase{"87c51-mcu", 1, 0x4E}));

TEST(ClscrnPc98, SecondBytesClearedAndThePlaneSet) {
  Rig direct("eps464-pld", pc98_setup());
  direct.detected();
  direct.fill(0, 0, 3, 9, '#', 0x45);
  direct.machine.video_memory().write(direct.con.char_adr(1, 1) + 1, 0x77);
  direct.con.clscrn(1, 1, 2, 8);
  EXPECT_EQ(direct.text(1, 0, 10), "#        #");
  EXPECT_EQ(direct.second_byte(1, 1), 0x00);
  EXPECT_EQ(direct.attr(2, 8), 0x07);
  EXPECT_EQ(direct.attr(3, 8), 0x45);

  Rig plsi("plsi-cpld", pc98_setup());
  plsi.detected();
  plsi.con.clscrn(1, 1, 2, 8);
  EXPECT_EQ(plsi.attr(2, 8), 0xE1);

  Rig box("cop8sa-mcu", pc98_setup());
  box.detected();
  box.fill(0, 0, 3, 9, '#', 0x45);
  box.con.clear_area(1, 1, 2, 8);
  EXPECT_EQ(box.text(2, 0, 10), "#        #");
  EXPECT_EQ(box.attr(1, 1), 0xE1);
}

TEST(PutColor, MonochromeUnchangedInDirectAndBiosFamilies) {
  for (const char* deliverable : {"max5000-cpld", "gal16v8-pld"}) {
    Rig rig(deliverable);
    rig.detected();
    rig.con.put_color(2, 2, 3, 5, 0x1F);
    EXPECT_EQ(rig.attr(3, 5), 0x1F) << deliverable;
    rig.con.vid_mod = 0;
    rig.con.put_color(2, 2, 3, 5, 0x70);
    EXPECT_EQ(rig.attr(3, 5), 0x1F) << deliverable;
    EXPECT_EQ(rig.attr(3, 6), 0x07);
  }
  Rig mapl("mapl-pld");
  mapl.detected();
  mapl.con.vid_mod = 0;
  mapl.con.put_color(2, 2, 3, 5, 0x70);
  EXPECT_EQ(mapl.attr(2, 2), 0x70);
}

TEST(PutColor, WordRuleInBoxAndPage0Families) {
  Rig rig("pic16-mcu");
  rig.detected();
  rig.con.vid_mod = 0;
  rig.con.put_color(0, 0, 0, 1, 0x011F);
  EXPECT_EQ(rig.attr(0, 1), 0x70);
  rig.con.put_color2(1, 0, 1, 1, 0x1F, 0x07);
  EXPECT_EQ(rig.attr(1, 0), 0x07);
  rig.con.vid_mod = 1;
  rig.con.put_color(0, 0, 0, 1, 0x011F);
  EXPECT_EQ(rig.attr(0, 0), 0x1F);
}

// Rows 2..5 of columns 10..14 hold "a".."d" over attributes 21h..24h.
void fill_rows(Rig& rig) {
  for (int r = 2; r <= 5; ++r) rig.fill(r, 10, r, 14, char('a' + r - 2), std::uint8_t(0x21 + r - 2));
}

struct ScrollCase {
  const char* deliverable;
  int vid_mod;
  std::uint8_t freed_attribute;  // of the freed row after the scroll up
  std::uint8_t freed_down;       // of the freed row after the scroll down
};

void PrintTo(const ScrollCase& c, std::ostream* os) { *os << c.deliverable << " vid_mod " << c.vid_mod; }

class Scroll : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(Scroll, MovesRowsByOneAndBlanksTheFreedRow) {
  const ScrollCase& c = GetParam();
  Rig rig(c.deliverable);
  rig.detected();
  rig.con.vid_mod = c.vid_mod;
  fill_rows(rig);
  rig.con.scrollup(2, 10, 5, 14);
  EXPECT_EQ(rig.text(2, 10, 5), "bbbbb");
  EXPECT_EQ(rig.attr(2, 10), 0x22);
  EXPECT_EQ(rig.text(4, 10, 5), "ddddd");
  EXPECT_EQ(rig.text(5, 9, 7), "       ");
  EXPECT_EQ(rig.attr(5, 12), c.freed_attribute);

  fill_rows(rig);
  rig.con.scrolldn(2, 10, 5, 14);
  EXPECT_EQ(rig.text(2, 10, 5), "     ");
  EXPECT_EQ(rig.text(3, 10, 5), "aaaaa");
  EXPECT_EQ(rig.attr(5, 14), 0x23);
  EXPECT_EQ(rig.attr(2, 12), c.freed_down);
}

INSTANTIATE_TEST_SUITE_P(Families, Scroll,
                         ::testing::Values(ScrollCase{"max5000-cpld", 1, 0x24, 0x21},  // attributes stay
                                           ScrollCase{"gal16v8-pld", 1, 0x3F, 0x3F},
                                           ScrollCase{"gal16v8-pld", 0, 0x07, 0x07},
                                           ScrollCase{"pic16-mcu", 1, 0x24, 0x21},  // corner cell's attribute
                                           ScrollCase{"atf1500-cpld", 0, 0x24, 0x21}));

TEST(ScrollPc98, DirectVideoMovesBothPlanesBoxTableOnlyCharacters) {
  Rig direct("max5000-cpld", pc98_setup());
  direct.detected();
  fill_rows(direct);
  direct.con.scrollup(2, 10, 5, 14);
  EXPECT_EQ(direct.text(2, 10, 1), "b");
  EXPECT_EQ(direct.attr(2, 10), 0x22);

  Rig box("pic16-mcu", pc98_setup());
  box.detected();
  fill_rows(box);
  box.con.scrollup(2, 10, 5, 14);
  EXPECT_EQ(box.text(2, 10, 1), "b");
  EXPECT_EQ(box.attr(2, 10), 0x21);
  EXPECT_EQ(box.text(5, 10, 5), "     ");
}

TEST(SaveScreen, ColumnByColumnBlankedAndRestored) {
  Rig rig("memory-card");
  rig.detected();
  for (int r = 5; r < 10; ++r)
    for (int c = 8; c < 22; ++c) rig.fill(r, c, r, c, char('A' + (r * 3 + c) % 26), std::uint8_t(0x10 + c));
  const std::string before = rig.text(5, 8, 12) + rig.text(7, 8, 12);
  std::vector<std::uint8_t> saved(60);
  rig.con.savescrn(5, 8, 10, 20, saved);
  EXPECT_EQ(saved[0], std::uint8_t('A' + (5 * 3 + 10) % 26));
  EXPECT_EQ(saved[1], 0x10 + 10);
  EXPECT_EQ(saved[2], std::uint8_t('A' + (6 * 3 + 10) % 26));  // next row, same column
  EXPECT_EQ(saved[6], std::uint8_t('A' + (5 * 3 + 11) % 26));  // next column
  EXPECT_EQ(rig.text(5, 10, 10), std::string(10, ' '));
  EXPECT_EQ(rig.attr(6, 12), 0x10 + 12);
  EXPECT_NE(rig.ch(8, 10), ' ');  // end row exclusive
  EXPECT_NE(rig.ch(5, 20), ' ');  // end column exclusive
  rig.con.restscrn(5, 8, 10, 20, saved);
  EXPECT_EQ(rig.text(5, 8, 12) + rig.text(7, 8, 12), before);
}

TEST(SaveScreen, CopyFormLeavesTheScreenAndASmallBufferIsNotOverrun) {
  Rig rig("eprom-27c512");
  rig.detected();
  rig.fill(0, 0, 0, 3, 'q', 0x1E);
  std::vector<std::uint8_t> saved(5, 0xEE);
  rig.con.savescrn(0, 1, 0, 4, std::span(saved).first(4));
  EXPECT_EQ(rig.text(0, 0, 4), "qqqq");
  EXPECT_EQ(saved, (std::vector<std::uint8_t>{'q', 0x1E, 'q', 0x1E, 0xEE}));
}


// --- the listing pager

constexpr const char* kPageRequest = "-- Press any key for more, <ESC> to end --";

std::string line(int n) {
  char text[16];
  std::snprintf(text, sizeof text, "Line %02d", n);
  return text;
}

// A console listing: a header, then "\n" and a line at a time, ESC polled after each;
// then the closing prompt and its key.
void console_listing(Rig& rig, int lines) {
  rig.con.clscrn(0, 0, 24, 79);
  rig.con.vid_display(0, 0, "%s", "Press <ESC> to terminate display");
  for (int n = 1; n <= lines; ++n) {
    rig.con.vid_printf("\n%s", line(n).c_str());
    if (rig.con.kb_hit() && (rig.con.getkey() & 0xFF) == 0x1B) break;
  }
  rig.con.vid_puts("\nPress any key to continue");
  rig.con.getkey();
}

// Rows top.. hold the lines from `first` on, `count` of them.
void expect_lines(const Rig& rig, int top, int first, int count) {
  for (int r = 0; r < count; ++r) EXPECT_EQ(rig.text(top + r, 0, 8), line(first + r) + " ") << "row " << top + r;
}

TEST(ListingPager, EachScreenfulWaitsWithTheBottomLineCoveredThenShownFirst) {
  Rig first("gal16v8-pld");
  first.detected();
  first.keys.page_listings();
  EXPECT_THROW(console_listing(first, 60), platform::KeysExhausted);  // at the first page
  EXPECT_EQ(first.text(0, 0, 32), "Press <ESC> to terminate display");
  expect_lines(first, 1, 1, 23);
  EXPECT_EQ(first.text(24, 0, 44), std::string(kPageRequest) + "  ");

  Rig second("gal16v8-pld");
  second.detected();
  second.keys.page_listings().key(k(' '));
  EXPECT_THROW(console_listing(second, 60), platform::KeysExhausted);
  expect_lines(second, 0, 24, 24);  // the covered line first
  EXPECT_EQ(second.text(24, 0, 44), std::string(kPageRequest) + "  ");

  Rig last("gal16v8-pld");
  last.detected();
  last.keys.page_listings().key(k(' ')).key(k(' '));
  EXPECT_THROW(console_listing(last, 60), platform::KeysExhausted);  // at the closing prompt
  expect_lines(last, 0, 37, 24);
  EXPECT_EQ(last.text(24, 0, 26), "Press any key to continue ");
}

TEST(ListingPager, EscapeIsTheListingsOwnAndNoPageWaitsAfterIt) {
  Rig rig("gal16v8-pld");
  rig.detected();
  rig.keys.page_listings().key(keys::Esc);
  EXPECT_THROW(console_listing(rig, 60), platform::KeysExhausted);  // at the closing prompt
  expect_lines(rig, 0, 2, 24);  // the line printed before the listing read ESC, then the prompt
  EXPECT_EQ(rig.text(24, 0, 25), "Press any key to continue");
}

TEST(ListingPager, AListingThatFitsAndTheHeadlessDefaultNeverWait) {
  Rig fits("gal16v8-pld");
  fits.detected();
  fits.keys.page_listings().key(k(' '));
  console_listing(fits, 23);  // the key is the closing prompt's
  EXPECT_EQ(fits.keys.keys_left(), 0u);
  EXPECT_EQ(fits.text(0, 0, 32), "Press <ESC> to terminate display");

  Rig headless("gal16v8-pld");
  headless.detected();
  headless.keys.key(k(' '));
  console_listing(headless, 60);
  expect_lines(headless, 0, 37, 24);
}

// Lines written at row 23 and scrolled up, the ESC prompt standing on row 24; then a key.
void bottom_row_listing(Rig& rig, int lines) {
  rig.con.clscrn(0, 0, 24, 79);
  rig.con.attrib(24, 0, "Press <ESC> to terminate display", 0x3F);
  for (int n = 1; n <= lines; ++n) {
    rig.con.attrib(23, 0, line(n), 0x3F);
    rig.con.scrollup(0, 0, 23, 79);
  }
  rig.con.getkey();
}

TEST(ListingPager, BottomRowListingWaitsAboveItsPrompt) {
  Rig page("gal16v8-pld");
  page.detected();
  page.keys.page_listings();
  EXPECT_THROW(bottom_row_listing(page, 40), platform::KeysExhausted);
  expect_lines(page, 0, 1, 23);
  EXPECT_EQ(page.text(23, 0, 42), kPageRequest);
  EXPECT_EQ(page.text(24, 0, 32), "Press <ESC> to terminate display");

  Rig rest("gal16v8-pld");
  rest.detected();
  rest.keys.page_listings().key(k(' '));
  EXPECT_THROW(bottom_row_listing(rest, 40), platform::KeysExhausted);  // at the closing key
  expect_lines(rest, 0, 18, 23);
  EXPECT_EQ(rest.text(23, 0, 8), std::string(8, ' '));
  EXPECT_EQ(rest.text(24, 0, 32), "Press <ESC> to terminate display");
}

}  // namespace
}  // namespace console_test
