// 8748-mcu whole on four simulated MCS-48 parts of the selected type: the security key
// by type, verify and blank check with a line per socket, AUTO with and without the
// security step, read and compare of socket 1.

#include <gtest/gtest.h>

#include <random>

#include "frame_fixture.hpp"

namespace {

using frame_test::ProgramRun;

struct Mcs48Run {
  explicit Mcs48Run(const std::string& type_keys, const std::string& chips = "") : run("8748-mcu") {
    run.opens_own_bus = true;
    if (!chips.empty()) run.environment["DEVPROG_SIM_CHIP"] = chips;
    run.before_run = [](shell::Program& p) {
      p.set_menu(shell::MenuAction::Load, [](shell::Program& q) {
        std::mt19937 random(5);
        console::Buffer& b = q.buffers().main;
        for (std::uint32_t a = 0; a < b.BufferLength(); ++a) b.WriteToBuffer(random() & 0xFF, a);
      });
    };
    keys = type_keys + "\r";
  }
  void go(const std::string& more) {
    run.keys.text(keys + more);
    EXPECT_THROW(run.start(), platform::KeysExhausted);
  }
  std::string at(int row, int column, int width) const { return run.row_text(row, column, column + width - 1); }
  ProgramRun run;
  std::string keys;
};

// The ten types in the right window: eight from row 12 at column 41, the last two at
// column 60, the footer's row left to the footer; left, the main screen is as before.
TEST(Mcs48Program, TypeMenuKeepsEveryRowInsideTheWindow) {
  const char* names[] = {"8748", "8748H", "8749H", "8750H", "8741A", "8741AH/48AH", "8742AH/49AH", "8742H", "8742",
                         "87C42"};
  Mcs48Run menu("T9");
  menu.keys.pop_back();  // the menu stays open
  menu.go("");
  for (int i = 0; i < 8; ++i) {
    std::vector<std::pair<int, std::string>> texts{{41, std::to_string(i) + "." + names[i]}};
    if (i < 2) texts.emplace_back(60, std::to_string(i + 8) + "." + names[i + 8]);
    EXPECT_EQ(menu.at(12 + i, 40, 40), frame_test::framed_row(40, 79, texts)) << "row " << 12 + i;
  }
  EXPECT_EQ(menu.at(20, 40, 40), frame_test::framed_row(40, 79, {}));
  EXPECT_EQ(menu.at(21, 40, 40), frame_test::framed_row(40, 79, {{41, "  <CR> back to main menu"}}));
  EXPECT_EQ(menu.at(0, 40, 13), "* TYPE: 87C42");

  Mcs48Run fresh(""), left("T0");
  fresh.keys.clear();
  fresh.go("");
  left.go("");
  for (int r = 0; r <= 24; ++r) EXPECT_EQ(left.at(r, 0, 80), fresh.at(r, 0, 80)) << "row " << r;
}

TEST(Mcs48Program, SecurityKeyOnlyForTheTypesWithASecurityBit) {
  Mcs48Run with("T6");
  with.go("LY");
  EXPECT_EQ(with.at(0, 40, 19), "* TYPE: 8742AH/49AH");
  EXPECT_EQ(with.at(0, 60, 14), "* BLANK BIT: 0");
  EXPECT_EQ(with.at(16, 0, 32), "L. Security bit of 41AH/42AH/C42");
  EXPECT_EQ(with.at(18, 41, 27), "4:Security bit programm. ok");
  EXPECT_EQ(with.at(20, 41, 3), "END");
  Mcs48Run without("T1");
  without.go("L");
  EXPECT_EQ(without.at(16, 0, 32), "L. Security bit of 41AH/42AH/C42");
  EXPECT_EQ(without.at(12, 41, 10), std::string(10, ' ')) << "L opens nothing";
}

TEST(Mcs48Program, BlankCheckAndVerifyReportEverySocket) {
  Mcs48Run g("T1", "8748h:blank,blank,-,blank");
  g.go("BY\r2PY\rVY");
  for (int s : {0, 1, 3}) EXPECT_EQ(g.at(15 + s, 41, 18), "Socket" + std::to_string(s + 1) + ": Verify ok") << s;
  EXPECT_EQ(g.at(17, 41, 29), "Socket3: Verify error at 0000");
  EXPECT_EQ(g.at(20, 41, 3), "END");
  Mcs48Run blank("T1", "8748h:blank,blank,-,blank");
  blank.go("BY");
  EXPECT_EQ(blank.at(15, 41, 23), "Socket1: Blank check ok");
  EXPECT_EQ(blank.at(17, 41, 34), "Socket3: Blank check error at 0000");
}

TEST(Mcs48Program, AutoEndsWithTheSecurityStepOnlyWhereTheTypeHasOne) {
  Mcs48Run ah("T6");
  ah.go("2AY");
  EXPECT_EQ(ah.at(14, 41, 5), "1: ok");
  EXPECT_EQ(ah.at(17, 54, 5), "4: ok");
  EXPECT_EQ(ah.at(16, 68, 5), "3: ok");
  EXPECT_EQ(ah.at(18, 41, 23), "Security programming...");
  for (int s = 0; s < 4; ++s)
    EXPECT_EQ(ah.at(19 + s, 41, 27), std::to_string(s + 1) + ":Security bit programm. ok") << s;
  EXPECT_EQ(ah.at(13, 41, 3), "END");
  Mcs48Run h("T1");
  h.go("2AY");
  EXPECT_EQ(h.at(17, 68, 5), "4: ok");
  EXPECT_EQ(h.at(18, 41, 23), std::string(23, ' '));
  EXPECT_EQ(h.at(13, 41, 3), "END");
}

TEST(Mcs48Program, ReadAndCompareOfSocketOne) {
  Mcs48Run g("T1");
  g.go("2PY\rRY");
  EXPECT_EQ(g.at(14, 41, 7), "Read ok");
  Mcs48Run c("T1");
  c.go("2PY\rCY");
  EXPECT_EQ(c.at(14, 41, 10), "Compare ok");
}

}  // namespace
