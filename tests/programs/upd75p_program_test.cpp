// upd75p-mcu whole on simulated uPD75P parts: program with its verify, AUTO stopping at a
// part that is not blank, the group-B blank level, read and compare of socket 1, the
// placeholder row refused and loop verify behind the service flag.

#include <gtest/gtest.h>

#include <random>

#include "frame_fixture.hpp"
#include "sim/chips/mcu/upd75p.hpp"

namespace {

using frame_test::ProgramRun;

struct Upd75Run {
  explicit Upd75Run(const std::string& chip = "") : run("upd75p-mcu") {
    run.opens_own_bus = true;
    if (!chip.empty()) run.environment["DEVPROG_SIM_CHIP"] = chip;
    run.before_run = [](shell::Program& p) {
      p.set_menu(shell::MenuAction::Load, [](shell::Program& q) {
        std::mt19937 random(5);
        console::Buffer& b = q.buffers().main;
        for (std::uint32_t a = 0; a < b.BufferLength(); ++a) b.WriteToBuffer(random() & 0xFF, a);
      });
    };
  }
  void go(const std::string& keys) {
    run.keys.text(keys);
    EXPECT_THROW(run.start(), platform::KeysExhausted);
  }
  std::string at(int row, int column, int width) const { return run.row_text(row, column, column + width - 1); }
  ProgramRun run;
};

TEST(Upd75pProgram, ProgramsAndVerifiesThenReadsAndComparesSocketOne) {
  Upd75Run u;
  u.go("T2\r\r2PY");
  EXPECT_EQ(u.at(13, 41, 12), "Program ok !");
  EXPECT_EQ(u.at(15, 41, 11), "Verify ok !");
  EXPECT_EQ(u.at(8, 72, 4), "3FFF");
  Upd75Run r;
  r.go("T2\r\r2PY\rRY");
  EXPECT_EQ(r.at(13, 41, 6), " OK ! ");
  Upd75Run c;
  c.go("T2\r\r2PY\rCY");
  EXPECT_EQ(c.at(13, 41, 5), " OK !");
}

TEST(Upd75pProgram, AutoStopsAtAPartThatIsNotBlank) {
  Upd75Run u;
  u.go("T2\r\r2PY\rAY");
  EXPECT_EQ(u.at(13, 41, 25), "Blank check error at 0000");
  EXPECT_EQ(u.at(14, 41, 18), std::string(18, ' ')) << "no programming";
}

TEST(Upd75pProgram, GroupBPartBlankChecksAtZero) {
  Upd75Run u;
  u.go("T9\r\rBY");
  EXPECT_EQ(u.at(13, 41, 16), "Blank check ok !");
}

TEST(Upd75pProgram, PlaceholderRowIsRefused) {
  Upd75Run u;
  u.go("T2\r24\r\r");
  EXPECT_EQ(u.at(1, 40, 21), "*TYPE: uPD75P116CW/GF");
}

TEST(Upd75pProgram, LoopVerifyOnlyWithTheServiceFlag) {
  Upd75Run off;
  off.go("T2\r\r2PY\rOY");
  EXPECT_EQ(off.at(10, 40, 40).find("Loop VERIFY"), std::string::npos);
  Upd75Run on;
  on.go("T2\r\r2PY\rUIuOY");
  EXPECT_EQ(on.at(22, 41, 14), "Loop count : 1");
}

}  // namespace
