// st62t-mcu and m34250-mcu whole on their simulated parts: the ST62T/E65B's AUTO tells a
// data EEPROM that stays busy apart from the code, and m34250-mcu's COMPARE lists a
// difference planted in each pass.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "frame_fixture.hpp"
#include "m34250/module.hpp"

namespace {

// The screen rows that hold the text.
int rows_with(const frame_test::ProgramRun& run, const std::string& text) {
  int n = 0;
  for (int row = 0; row < 25; ++row) n += run.row_text(row).find(text) != std::string::npos;
  return n;
}

TEST(St62tProgram, AutoOfAnE65bWhoseEepromStaysBusyShowsTheEepromErrorAndNoProgramOk) {
  frame_test::ProgramRun run("st62t-mcu");
  run.opens_own_bus = true;
  run.keys.set_idle_polls(10'000'000);
  run.environment["DEVPROG_SIM_CHIP"] = "st62te65b+eebusy";
  run.keys.text("T2\rAY");
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  EXPECT_EQ(run.row_text(14, 41, 54), "Blank check ok");
  EXPECT_EQ(run.row_text(16, 41, 68), "EEPROM program error at 3000");
  EXPECT_EQ(rows_with(run, "Program ok"), 0);
  EXPECT_EQ(rows_with(run, "Verifying now..."), 0) << "the run ends at the failing step";
}

// A readout-protected part reads 00h, the erased value, everywhere: the blank check,
// the program and the verify refuse it at the zone's first checked byte.
TEST(St62tProgram, AReadoutProtectedPartIsRefusedNotReadAsBlank) {
  struct Case {
    const char* keys;
    int row;
    const char* text;
  } cases[] = {
      {"BY", 14, "Blank check error at 0880"},
      {"PY", 14, "Program error ! at 0880"},
      {"VY", 14, "Verify error at 0880"},
      {"AY", 14, "Blank check error at 0880"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    frame_test::ProgramRun run("st62t-mcu");
    run.opens_own_bus = true;
    run.keys.set_idle_polls(10'000'000);
    run.environment["DEVPROG_SIM_CHIP"] = "st62te15+secured";
    run.keys.text(c.keys);
    EXPECT_THROW(run.start(), platform::KeysExhausted);
    EXPECT_EQ(run.row_text(c.row, 41, 41 + int(std::string(c.text).size()) - 1), c.text);
    EXPECT_EQ(rows_with(run, " ok"), 0);
  }
}

TEST(M34250Program, CompareListsAPlantedDifferenceInBothPasses) {
  frame_test::ProgramRun run("m34250-mcu");
  run.opens_own_bus = true;
  run.keys.set_idle_polls(10'000'000);
  int loads = 0;
  run.before_run = [&loads](shell::Program& p) {
    p.set_menu(shell::MenuAction::Load, [&loads](shell::Program& q) {
      console::Buffer& b = q.buffers().main;
      if (loads++ == 0) {
        std::mt19937 random(3);
        for (std::uint32_t a = 0; a < m34250::kWords; ++a) m34250::store_word(b, a, std::uint16_t(random() & 0x1FF));
        return;
      }
      b.WriteToBuffer(std::uint8_t(b.ReadBuffer(0x005) ^ 0x01), 0x005);    // a low part
      b.WriteToBuffer(std::uint8_t(b.ReadBuffer(0x1009) ^ 0x10), 0x1009);  // a high part
    });
  };
  run.keys.text("2PY\r2CY");
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  EXPECT_EQ(rows_with(run, "Error at :"), 1);
  EXPECT_EQ(rows_with(run, "0005:"), 1);
  EXPECT_EQ(rows_with(run, "1009:"), 1);
}

// The M34250 display lists each word's low part at its address, then its high part 1000h
// higher; the copies at 0800h and 1800h are not listed.
TEST(M34250Program, DisplayListsTheLowPartsThenTheHighParts) {
  frame_test::ProgramRun run("m34250-mcu");
  run.opens_own_bus = true;
  run.keys.set_idle_polls(10'000'000);
  run.before_run = [](shell::Program& p) {
    p.set_menu(shell::MenuAction::Load, [](shell::Program& q) {
      m34250::store_word(q.buffers().main, 0x7F5, 0x1A5);
    });
  };
  run.keys.text("2PY\rD");
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  int last_line = -1;
  for (int row = 0; row < 25; ++row)
    if (run.row_text(row).starts_with("17F0  ")) last_line = row;
  ASSERT_GE(last_line, 0);
  EXPECT_EQ(run.row_text(last_line, 6, 22), "E0 E0 E0 E0 E0 FA");
  EXPECT_EQ(rows_with(run, "1800  "), 0);
  EXPECT_EQ(rows_with(run, "1FF0  "), 0);
}

// The E65B's status box shows its option byte and data EEPROM; choosing another type
// clears it.
TEST(St62tProgram, TheE65bStatusBoxShowsItsOptionByteAndGoesWithTheType) {
  struct Case {
    const char* keys;
    std::string row8, row9;
  };
  const Case cases[] = {
      {"T2\rL18A\r\r", "\xDA\xC4 EPROM Code Option Byte (HEX.) : 8A", "\xB3  DATA EEPROM : 0x3000--0x307F"},
      {"T2\rT0\r", std::string(40, ' '), std::string(40, ' ')},
  };
  for (const Case& c : cases) {
    frame_test::ProgramRun run("st62t-mcu");
    run.opens_own_bus = true;
    run.keys.text(c.keys);
    EXPECT_THROW(run.start(), platform::KeysExhausted);
    EXPECT_EQ(run.row_text(8, 40, 40 + int(c.row8.size()) - 1), c.row8) << c.keys;
    EXPECT_EQ(run.row_text(9, 40, 40 + int(c.row9.size()) - 1), c.row9) << c.keys;
  }
}

// The compare leaves out what verify leaves out: the ST62's reserved set (never
// programmed) and the M34250's copies of each part at 0800h and 1800h.
TEST(SerialFramePrograms, CompareSkipsWhatTheVerifySkips) {
  struct Case {
    const char* deliverable;
    std::vector<std::uint32_t> planted;  // buffer bytes changed after programming
  };
  for (const Case& c : {Case{"st62t-mcu", {}}, Case{"m34250-mcu", {0x0805, 0x1805}}}) {
    frame_test::ProgramRun run(c.deliverable);
    run.opens_own_bus = true;
    run.keys.set_idle_polls(10'000'000);
    int loads = 0;
    run.before_run = [&loads, &c](shell::Program& p) {
      p.set_menu(shell::MenuAction::Load, [&loads, &c](shell::Program& q) {
        console::Buffer& b = q.buffers().main;
        if (loads++ == 0) {
          std::mt19937 random(5);
          if (c.planted.empty())
            for (std::uint32_t a = 0; a < 0x2000; ++a) b.WriteToBuffer(std::uint8_t(random()), a);
          else
            for (std::uint32_t a = 0; a < m34250::kWords; ++a) m34250::store_word(b, a, std::uint16_t(random() & 0x1FF));
          return;
        }
        for (std::uint32_t a : c.planted) b.WriteToBuffer(std::uint8_t(b.ReadBuffer(a) ^ 0x01), a);
      });
    };
    run.keys.text("2PY\r2CY");
    EXPECT_THROW(run.start(), platform::KeysExhausted);
    EXPECT_EQ(rows_with(run, "Error at :"), 0) << c.deliverable;
    EXPECT_EQ(rows_with(run, "Compare ok"), 1) << c.deliverable;
  }
}

}  // namespace
