#include <gtest/gtest.h>

#include <vector>

#include "programs/registry.hpp"
#include "selection_rig.hpp"
#include "shell/selection_menu.hpp"
#include "shell/selection_menu_forms.hpp"

namespace {

using console_test::k;
using selection_test::Screen;
namespace keys = platform::keys;

// A menu over count rows named "T<i>", recording the answers it applies.
struct MenuRun {
  MenuRun(std::string_view deliverable, shell::SelectionMenuForm f, int count) : screen(deliverable), form(std::move(f)) {
    rows.count = count;
    rows.name = [](int i) { return "T" + std::to_string(i); };
    rows.apply = [this](int i) { applied.push_back(i); };
  }
  MenuRun& type(std::string_view text) {
    screen.keys.text(text);
    return *this;
  }
  int run() { return shell::SelectionMenu(screen.con, form).run(rows); }

  Screen screen;
  shell::SelectionMenuForm form;
  shell::SelectionMenuRows rows;
  std::vector<int> applied;
};

TEST(SelectionMenu, LineEntryTakesLeadingDigitsAndIgnoresNumbersOutsideTheList) {
  MenuRun m("tms370-mcu", shell::stepped_full_width_type_form(), 6);
  // 7 is beyond the list, "x" has no digits (row 0), "05" is 5, -1 is below the list, a
  // third character beeps and "12" is beyond the list; ESC leaves.
  m.type("7\rx\r05\r-1\r123\r");
  m.screen.keys.key(keys::Esc);
  m.run();
  EXPECT_EQ(m.applied, (std::vector<int>{0, 5}));
  EXPECT_EQ(m.screen.keys.bells(), 1);
}

TEST(SelectionMenu, LoneReturnAndEscapeLeaveWithoutAChoice) {
  for (bool escape : {false, true}) {
    MenuRun m("tms370-mcu", shell::stepped_full_width_type_form(), 6);
    if (escape)
      m.type("3").screen.keys.key(keys::Esc);
    else
      m.type("\r");
    m.run();
    EXPECT_TRUE(m.applied.empty()) << escape;
    EXPECT_EQ(m.screen.keys.keys_left(), 0u);
  }
}

TEST(SelectionMenu, Tms370TypeFormAtItsRowsAndColumns) {
  MenuRun m("tms370-mcu", shell::stepped_full_width_type_form(), 12);
  bool checked = false;
  m.type("1\r");
  // The window while the menu is open: an answer is applied with it on the screen.
  m.rows.apply = [&](int i) {
    EXPECT_EQ(i, 1);
    EXPECT_EQ(m.screen.row(10, 10, 25), "  TYPE SELECT : ");
    EXPECT_EQ(m.screen.attr(10, 10), 0x1F);
    EXPECT_EQ(m.screen.row(11, 1, 5), " 0. T");
    EXPECT_EQ(m.screen.row(20, 1, 6), " 9. T9");
    EXPECT_EQ(m.screen.row(11, 22, 28), "10. T10");
    EXPECT_EQ(m.screen.row(12, 22, 28), "11. T11");
    EXPECT_EQ(m.screen.row(22, 22, 46), "  <CR> back to main menu.");
    EXPECT_EQ(m.screen.row(22, 1, 16), "SELECT NUMBER ? ");
    EXPECT_EQ(m.screen.row(22, 17, 17), "1");
    EXPECT_EQ(m.screen.attr(15, 40), 63);
    EXPECT_EQ(m.screen.ch(10, 0), 0xDA);
    checked = true;
  };
  m.screen.keys.key(keys::Esc);
  m.run();
  EXPECT_TRUE(checked);
  EXPECT_EQ(m.screen.row(11, 0, 79), std::string(80, ' '));
}

TEST(SelectionMenu, SingleKeyMenusMapKeysByTheirNumbering) {
  struct Case {
    shell::KeyNumbers keys;
    int count;
    const char* typed;
    std::vector<int> applied;
  } cases[] = {
      {shell::KeyNumbers::Hex, 11, "a5G", {10, 5}},
      {shell::KeyNumbers::Hex, 10, "aF9", {9}},
      {shell::KeyNumbers::Decimal, 12, "a3", {3}},
      {shell::KeyNumbers::Extended, 30, "gz", {16}},
  };
  for (const Case& c : cases) {
    shell::SelectionMenuForm f = shell::hex_key_type_form_at_10();
    f.keys = c.keys;
    MenuRun m("epm7032-cpld", f, c.count);
    m.type(c.typed).type("\r");
    m.run();
    EXPECT_EQ(m.applied, c.applied) << c.typed;
  }
}

TEST(SelectionMenu, LiteralMakerMenuTakesOnlyTheListedKeys) {
  MenuRun m("gal16v8-pld", shell::literal_maker_form({"0. LATTICE", "1. SGS-THOMSON"}), 4);
  m.type("3a1");
  m.screen.keys.key(keys::Esc);
  m.run();
  EXPECT_EQ(m.applied, (std::vector<int>{1}));
}

TEST(SelectionMenu, RefusedRowsShowTheirNumberAloneAndAreNotTaken) {
  const auto& type = programs::profile_for("mach-cpld")->selection.type_menu;
  ASSERT_TRUE(type);
  MenuRun m("mach-cpld", *type, 24);
  m.type("13\r12\r");
  bool seen = false;
  m.rows.apply = [&](int i) {
    m.applied.push_back(i);
    EXPECT_EQ(m.screen.row(14, 21, 26), "13.   ");
    EXPECT_EQ(m.screen.row(13, 21, 26), "12.T12");
    seen = true;
  };
  m.type("\r");
  m.run();
  EXPECT_TRUE(seen);
  EXPECT_EQ(m.applied, (std::vector<int>{12}));
}

// Column type forms: each row at its place, seen when the answer is applied.
TEST(SelectionMenu, ColumnTypeFormsPutEachRowAtItsPlace) {
  struct Cell {
    int row, first, last;
    const char* text;
  };
  struct Case {
    const char* deliverable;
    int count;
    const char* answer;
    std::vector<Cell> cells;
  };
  const std::vector<Case> cases = {
      {"cpld-xc9500", 12, "11\r",
       {{11, 2, 5, "00.T"}, {19, 2, 6, "08.T8"}, {11, 42, 46, "09.T9"}, {13, 42, 47, "11.T11"}, {22, 19, 20, "11"}}},
      // Four columns of eight.
      {"pic16-mcu", 26, "25\r",
       {{12, 1, 6, "00. T0"}, {19, 1, 6, "07. T7"}, {12, 22, 27, "08. T8"}, {12, 42, 48, "16. T16"},
        {13, 64, 70, "25. T25"}, {21, 1, 25, "  <CR> back to main menu."}, {22, 1, 17, "  SELECT NUMBER ?"}}},
  };
  for (const Case& c : cases) {
    const auto& type = programs::profile_for(c.deliverable)->selection.type_menu;
    ASSERT_TRUE(type) << c.deliverable;
    MenuRun m(c.deliverable, *type, c.count);
    bool seen = false;
    m.rows.apply = [&](int) {
      for (const Cell& cell : c.cells) EXPECT_EQ(m.screen.row(cell.row, cell.first, cell.last), cell.text) << c.deliverable;
      seen = true;
    };
    m.type(c.answer);
    m.screen.keys.key(keys::Esc);
    m.run();
    EXPECT_TRUE(seen) << c.deliverable;
  }
}

TEST(SelectionMenu, PagedEntryTurnsPagesAndBeepsTwiceForANumberBeyondTheList) {
  const auto& type = programs::profile_for("memory-card")->selection.type_menu;
  ASSERT_TRUE(type);
  MenuRun m("memory-card", *type, 30);
  m.rows.name = [](int i) { return (i < 10 ? "0" : "") + std::to_string(i) + ". CARD"; };
  std::vector<std::string> second_page;
  m.rows.apply = [&](int i) {
    m.applied.push_back(i);
    second_page.push_back(m.screen.row(11, 1, 9));
  };
  m.type(" 35294\r\r");
  EXPECT_EQ(m.run(), 1);
  EXPECT_EQ(m.applied, (std::vector<int>{29, 4}));
  EXPECT_EQ(m.screen.keys.bells(), 2);
  ASSERT_EQ(second_page.size(), 2u);
  EXPECT_EQ(second_page[0], "27. CARD ");
}

TEST(SelectionMenu, RowFormats) {
  using shell::RowLabel;
  shell::RowFormat hex{"", RowLabel::Hex, 1, ' ', ".", false, {}, {}};
  EXPECT_EQ(shell::format_row(hex, 10, "A", ""), "A.A");
  EXPECT_EQ(shell::format_row(hex, 16, "B", ""), "G.B");
  shell::RowFormat two{"", RowLabel::Decimal, 2, '0', ".", true, "  ", {}};
  EXPECT_EQ(shell::format_row(two, 3, "27C010", "12.5V"), "03.27C010  12.5V");
  EXPECT_EQ(shell::format_row(two, 3, "27C010", ""), "03.27C010  ");
}

}  // namespace
