// The load screen's forms on the console alone: a drive of its own, a buffer, a zone
// that counts its redraws.

#include "console/load_screen.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "console_rig.hpp"
#include "loader_fixture.hpp"
#include "programs/registry.hpp"
#include "program_forms.hpp"

using namespace console;
using console_test::Rig;

namespace {

class CountingZone final : public LoadZone {
 public:
  void loaded() override { ++redraws; }
  std::uint32_t type_start() const override { return 0x20; }
  int type_index() const override { return type; }
  bool word_mode() const override { return words; }
  int redraws = 0;
  int type = 0;
  bool words = false;
};

struct Screen {
  explicit Screen(const char* deliverable, std::uint32_t buffer_size = 0x10000)
      : rig(deliverable), buffer(loader_test::buffer_of(buffer_size, 0x5A)) {
    drives.set_root('C', dir.file(""));
    browser.emplace(rig.con, *programs::profile_for(deliverable)->browser, drives);
    const shell::ProgramProfile& profile = *programs::profile_for(deliverable);
    LoadScreen::Readers readers{profile.binary_form, profile.intel_hex_form, profile.srec_form, {}};
    screen.emplace(rig.con, buffer, *profile.load_screen, readers, *browser, history, zone);
  }
  // Runs the screen until the keys run out; the screen stays as they left it.
  void run(const std::string& keys) {
    rig.keys.text(keys);
    EXPECT_THROW(screen->load_manu(), platform::KeysExhausted);
  }

  Rig rig;
  loader_test::ToolDir dir;
  platform::DriveMap drives;
  Buffer buffer;
  HistoryRing history;
  CountingZone zone;
  std::optional<DirBrowser> browser;
  std::optional<LoadScreen> screen;
};

struct Case {
  const char* deliverable;
  std::string keys;  // after the file name
  std::vector<std::pair<int, std::string>> rows;  // text from column 41
  std::uint8_t byte0;                             // buffer byte 0 afterwards
  std::uint32_t history_start;
};

class LoadScreenForms : public testing::TestWithParam<Case> {};

TEST_P(LoadScreenForms, AskLoadAndReportAsTheirRowsSay) {
  const Case& c = GetParam();
  Screen s(c.deliverable);
  s.dir.write("a.hex", ":0100100011DE\n:00000001FF\n");
  s.dir.write("b.bin", "\x01\x02\x03\x04");
  s.dir.write("c.s19", "S1040010AA41\nS9030000FC\n");
  s.run(c.keys);
  for (const auto& [row, text] : c.rows)
    EXPECT_EQ(s.rig.text(row, 41, int(text.size())), text) << c.deliverable << " row " << row;
  EXPECT_EQ(s.buffer.ReadBuffer(0), c.byte0) << c.deliverable;
  EXPECT_EQ(s.zone.redraws, 1);
  EXPECT_EQ(s.history.HistoryFile[0].start, c.history_start);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LoadScreenForms,
    testing::Values(
        // fullest: the segment as a byte address in the history
        Case{"tms370-mcu", "a.hex\rI1\r2", {{17, "Ok !   END ADDR. : 00000"}}, 0x11, 0x10},
        // plain: no fill question answered for B, the load address in the history
        Case{"eprom-27c512", "b.bin\rB100\r", {{17, "Ok !   END ADDR. :  00103"}}, 0x5A, 0x100},
        // small: "Don't care" over the screen's 00h, an empty start shown as 0000
        Case{"cop8sa-mcu", "a.hex\rI\r3", {{15, "File start seg.(0000) : 0000"}, {17, "Ok !   END ADDR. :  10"}}, 0x00, 0},
        // MCS-51: no start question, key 2 gives FFh
        Case{"mcu-87c552", "a.hex\rI2", {{14, "<B>in ,<I>ntel HEX ? I"}, {17, "Ok !   END ADDR. :  00010"}}, 0xFF, 0},
        // inverted fill: carriage return gives FFh, shown as text
        Case{"psd3xx-periph", "a.hex\rI\r", {{17, "Ok !   END ADDR. : 00010"}}, 0xFF, 0},
        // one-key fill: any other key 00h; the start echoed in four digits
        Case{"cy7c27x-prom", "c.s19\rM10\rx", {{15, "File start addr. (00000000): 00000010"}, {17, "Ok !   END ADDR. : 0"}}, 0xAA, 0x10},
        // Motorola with the screen's 00h and no questions: 0010h lies below F800h
        Case{"mc68701-mcu", "c.s19\rM", {{17, "Ok !   END ADDR. :  0"}}, 0x00, 0}));

TEST(LoadScreen, TypeDependentStarts) {
  // 68hc811-mcu proposes the type's start, which an empty answer takes.
  Screen proposing("68hc811-mcu");
  proposing.dir.write("b.bin", "\x01");
  proposing.run("b.bin\rB\r");
  EXPECT_EQ(proposing.rig.text(15, 41, 25), "Load address(0020) : 0020");
  EXPECT_EQ(proposing.buffer.ReadBuffer(0x20), 0x01);
  // mc68701-mcu: S-record addresses count from F800h for the first type, F000h for others.
  for (int type : {0, 1}) {
    Screen s("mc68701-mcu");
    s.zone.type = type;
    s.dir.write("c.s19", "S105F810AA47\nS9030000FC\n");
    s.run("c.s19\rM");
    EXPECT_EQ(s.buffer.ReadBuffer(type == 0 ? 0x10 : 0x810), 0xAA) << type;
  }
  // eprom16-40pin: a binary address typed in words, in word mode.
  Screen words("eprom16-40pin");
  words.zone.words = true;
  words.dir.write("b.bin", "\x01");
  words.run("b.bin\rB10\r");
  EXPECT_EQ(words.buffer.ReadBuffer(0x20), 0x01);
}

TEST(LoadScreen, BinaryAboveTheBufferWaitsAndAsksForTheNextFile) {
  Screen s("hc705b5-mcu", 0x1000);
  s.dir.write("b.bin", "\x01");
  s.run("b.bin\rB2000\r");
  EXPECT_EQ(s.rig.text(17, 41, 14), "Out of range !");
  EXPECT_EQ(s.rig.text(20, 41, 28), "Press any key to continue...");
  Screen next("hc705b5-mcu", 0x1000);
  next.run("b.bin\rB2000\r ");
  EXPECT_EQ(next.rig.text(13, 41, 11), "File name: ");  // the next file's panel
  EXPECT_EQ(next.rig.text(17, 41, 14), std::string(14, ' '));
  EXPECT_EQ(s.zone.redraws, 0);
}

TEST(LoadScreen, DiskBufferFormWarnsOfAFileLongerThanTheBuffer) {
  Screen s("eprom-32pin", 0x100);
  s.dir.write("big.bin", loader_test::random_image(0x180, 1));
  s.run("big.bin\rB80\r");
  EXPECT_EQ(s.rig.text(18, 41, 22), "BUFFER IS NOT ENOUGH !");
  EXPECT_EQ(s.rig.text(17, 41, 22), "Ok !   END ADDR. :  FF");
}

}  // namespace
