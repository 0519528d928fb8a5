// The fuse-map editors of pls105-fpls, pls100-fpla and plhs473-pla through key 4: the
// AND and OR grids at their fuses (the PLC415's packed rows too), the option-fuse and
// polarity editors that take a line of input, and the types without a group.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "frame_fixture.hpp"

namespace {

namespace keys = platform::keys;

struct EditorRun {
  explicit EditorRun(const char* deliverable) : run(deliverable) {}
  void fill_with(std::function<char(std::size_t)> fuse, std::size_t count) {
    frame_test::fill_buffer_here(run, std::move(fuse), count);
  }
  void until_keys_run_out(std::string_view text) {
    run.keys.text(text);
    EXPECT_THROW(run.start(), platform::KeysExhausted);
  }
  void to_the_end(std::string_view text) {
    run.keys.text(text);
    run.start();
  }
  std::string at(int row, int column, std::size_t length) const {
    return run.row_text(row, column, column + int(length) - 1);
  }
  // What the screen holds where `text` is expected, as long as it.
  std::string at(int row, int column, std::string_view text) const { return at(row, column, text.size()); }
  char fuse(std::uint32_t f) const { return char(run.program->buffers().main.ReadBuffer(f)); }

  frame_test::ProgramRun run;
};

TEST(FuseLinkEditors, Plus405OrGridShowsItsColumnsAndEditsTheOrFusesOfEachRow) {
  EditorRun e("pls105-fpls");
  // PLUS405: 50 AND and 34 OR fuses a row; "1" at row 1's first OR fuse, then Left
  // from column 0 of the page's first row to the last column of its last row.
  e.run.keys.text("T02\r\r42").key(keys::Down).text("1").key(keys::Left).key(keys::Up).key(keys::Left).text("1");
  e.until_keys_run_out("");
  EXPECT_EQ(e.at(0, 0, "  Row for Input line, Column for OR term"), "  Row for Input line, Column for OR term");
  EXPECT_EQ(e.at(3, 5, 37), "5555555555666666666677777777778888888");
  EXPECT_EQ(e.at(4, 5, 37), "0123456789012345678901234567890123456");
  EXPECT_EQ(e.at(7, 1, 3), "001");
  EXPECT_EQ(e.at(7, 5, 34), "1" + std::string(33, '0'));
  EXPECT_EQ(e.at(21, 1, 3), "015");
  EXPECT_EQ(e.at(21, 5 + 33, 1), "1");

  EditorRun saved("pls105-fpls");
  saved.run.keys.text("T02\r\r42").key(keys::Down).text("1").key(keys::Esc).text("QQ");
  saved.to_the_end("");
  for (std::uint32_t f : {84u + 49u, 84u + 50u, 84u + 51u}) EXPECT_EQ(saved.fuse(f), f == 134 ? '1' : '0') << f;
}

TEST(FuseLinkEditors, Plc415AndGridReachesThePackedRowsAndBBlanksOnlyTheAnd) {
  EditorRun e("pls105-fpls");
  e.fill_with([](std::size_t) { return '1'; }, 5751);
  // The fifth page holds rows 64-67; the second of them is row 65, packed at 52 x 65 + 2176.
  e.run.keys.text("T03\r\r41").key(keys::PgDn).key(keys::PgDn).key(keys::PgDn).key(keys::PgDn);
  e.run.keys.key(keys::Down).text("0").key(keys::Esc).text("QQ");
  e.to_the_end("");
  EXPECT_EQ(e.fuse(5556), '0');
  EXPECT_EQ(e.fuse(5555), '1');
  EXPECT_EQ(e.fuse(5557), '1');

  EditorRun blanked("pls105-fpls");
  blanked.fill_with([](std::size_t) { return '1'; }, 5751);
  blanked.run.keys.text("T03\r\r41B").key(keys::Esc).text("QQ");
  blanked.to_the_end("");
  EXPECT_EQ(blanked.fuse(0), '0');
  EXPECT_EQ(blanked.fuse(51), '0');
  EXPECT_EQ(blanked.fuse(52), '1') << "the OR fuses of row 0 keep theirs";
  EXPECT_EQ(blanked.fuse(5711), '0') << "the last AND fuse of packed row 67";
  EXPECT_EQ(blanked.fuse(5712), '1') << "the first P/R fuse";
}

TEST(FuseLinkEditors, OptionEditorsSetTheFusesTheLineGivesAndLeaveTheOthers) {
  EditorRun e("pls105-fpls");
  e.fill_with([](std::size_t f) { return f == 5379 || f == 5380 ? '1' : '0'; }, 5410);
  e.run.keys.text("T02\r\r45");
  e.until_keys_run_out("1x0\r");
  EXPECT_EQ(e.at(3, 45, 27), "  EDIT PRESET/RESET FUSES  ");
  EXPECT_EQ(e.at(4, 41, 37), "The current preset/reset fuses listed");
  EXPECT_EQ(e.at(9, 41, 34), "Current 32 preset/reset fuses here");
  EXPECT_EQ(e.at(10, 42, 32), "SSSSSSSSSSSSSSSSOOOOOOOOOOOOOOOO");
  EXPECT_EQ(e.at(13, 42, 32), "00112233445566778899001122334455");
  EXPECT_EQ(e.at(15, 42, 4), "1100");
  EXPECT_EQ(e.at(16, 41, 1), ":");

  EditorRun saved("pls105-fpls");
  saved.fill_with([](std::size_t f) { return f == 5379 || f == 5380 ? '1' : '0'; }, 5410);
  saved.run.keys.text("T02\r\r45").text("1x0\r\r").text("3").text("1\r\rQQ");
  saved.to_the_end("");
  EXPECT_EQ(std::string({saved.fuse(5378), saved.fuse(5379), saved.fuse(5380), saved.fuse(5381)}), "1100");
  EXPECT_EQ(saved.fuse(5376), '1') << "the CLK2 fuse";
}

TEST(FuseLinkEditors, AGroupTheTypeLacksSaysSo) {
  const struct {
    const char* deliverable;
    const char* keys;
    const char* title;
    const char* note;
  } cases[] = {
      {"pls105-fpls", "46", "  EDIT FCS option FUSES ", "There is no FCS option fuse here"},
      {"pls105-fpls", "43", "  EDIT CLK2 TERM FUSES  ", "There is no clk2 fuse here"},
      {"pls105-fpls", "T03\r\r44", "  EDIT OE option FUSES ", "There is no OE option fuse here"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    EditorRun e(c.deliverable);
    e.until_keys_run_out(c.keys);
    EXPECT_EQ(e.at(3, 45, c.title), c.title);
    EXPECT_EQ(e.at(4, 41, c.note), c.note);
    EXPECT_EQ(e.at(6, 41, 25), "Press any key to continue");
  }
}

TEST(FuseLinkEditors, PolarityEditorsShowTheirOutputsAndSetThePolarityFuses) {
  const struct {
    const char* deliverable;
    std::uint32_t first;
    const char* outputs;
  } cases[] = {{"pls100-fpla", 1920, "01234567"}, {"plhs473-pla", 1488, "876543210BA"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.deliverable);
    const std::size_t n = std::string_view(c.outputs).size();
    EditorRun e(c.deliverable);
    e.until_keys_run_out("42");
    EXPECT_EQ(e.at(3, 45, 28), "  EDIT POLARITY FUSES(XOR)  ");
    EXPECT_EQ(e.at(6, 41, 18), "bottom output PINs");
    const std::string count = "Current " + std::to_string(n) + " polarity fuses here";
    EXPECT_EQ(e.at(9, 41, count), count);
    EXPECT_EQ(e.at(10, 42, n), std::string(n, 'X'));
    EXPECT_EQ(e.at(11, 42, n), c.outputs);
    EXPECT_EQ(e.at(13, 42, n), std::string(n, '0'));
    EXPECT_EQ(e.at(14, 41, 1), ":");

    EditorRun saved(c.deliverable);
    saved.to_the_end("421" + std::string(n - 2, 'x') + "1\r\rQQ");
    EXPECT_EQ(saved.fuse(c.first), '1');
    EXPECT_EQ(saved.fuse(c.first + 1), '0');
    EXPECT_EQ(saved.fuse(c.first + std::uint32_t(n) - 1), '1');
    EXPECT_EQ(saved.fuse(c.first - 1), '0') << "the last array fuse";
  }
}

TEST(FuseLinkEditors, LogicTermGridIsHeadedAndKeepsItsNCells) {
  EditorRun e("plhs473-pla");
  e.fill_with([](std::size_t f) { return f == 1 ? 'n' : '1'; }, 1499);
  e.run.keys.text("41B");
  e.until_keys_run_out("");
  for (const auto& [row, heading] : {std::pair{0, "  Row for logic term, Column for input line"},
                                     {1, "  The input line sequence is from top to bottom on fuse map diagram"}})
    EXPECT_EQ(e.at(row, 0, heading), heading);
  EXPECT_EQ(e.at(6, 5, 62), "0n" + std::string(60, '0'));
  EXPECT_EQ(e.at(23, 0, "Symbol :  n=no fuse,     0=intact,     1=blow"), "Symbol :  n=no fuse,     0=intact,     1=blow");
}

}  // namespace
