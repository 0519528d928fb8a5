// pic12c5xx-mcu whole on a simulated PIC12C508/509 with files gpasm writes: the PIC load
// screen, the program sequence with its margins and configuration steps, read, the
// failures as the screens tell them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "frame_fixture.hpp"
#include "sim/chips/mcu/pic12c5xx.hpp"

namespace {

using frame_test::InDirectory;
using frame_test::ProgramRun;

constexpr auto kEsc = platform::keys::Esc;

// XT, watchdog off, unprotected, MCLR pin: configuration 19h; IDs 1, 2, 3, 4.
constexpr const char* kSource =
    "        __config 0xFF9\n"
    "        __idlocs 0x1234\n"
    "        org 0\n"
    "start   movlw 0x55\n"
    "        movwf 6\n"
    "        goto start\n"
    "        org 0x100\n"
    "        retlw 0xAA\n"
    "        org 0x1FE\n"
    "        retlw 0x11\n"
    "        end\n";

struct PicRun {
  // The source assembled by gpasm for the chip's processor, into INHX8M and INHX16.
  explicit PicRun(const std::string& chip) : run("pic12c5xx-mcu") {
    run.record_transfers = true;  // supply_codes() reads them
    run.keys.set_idle_polls(10'000'000);
    auto model = sim::chips::make_pic12c5xx_chip(chip);
    EXPECT_TRUE(model) << chip;
    part = model.get();
    run.programmer.plug(std::move(model));
    run.dir.write("t.asm", kSource);
    const std::string in_dir = "cd '" + run.dir.path().string() + "' && ";
    const std::string processor = chip.substr(3, 6);
    for (const char* form : {"inhx8m -o t8.hex", "inhx16 -o t16.hex"}) {
      const std::string command = in_dir + "gpasm -p " + processor + " -a " + form + " t.asm >/dev/null 2>&1";
      EXPECT_EQ(std::system(command.c_str()), 0) << command;
    }
  }
  // Key 2, the file, its format digit, FFh for the unused bytes, back to the main menu.
  PicRun& load(const std::string& file, char format = '2') {
    run.keys.text("2" + file + "\r").text(std::string(1, format)).text("\r\r");
    return *this;
  }
  bool shows(const std::string& text) const {
    for (int row = 0; row < 25; ++row)
      if (run.row_text(row).find(text) != std::string::npos) return true;
    return false;
  }
  void go() {
    InDirectory here(run.dir.path());
    EXPECT_THROW(run.start(), platform::KeysExhausted);
  }
  // The codes written to the supply DAC from the first operation on, without the zeros
  // of the power-downs.
  std::vector<int> supply_codes() const {
    std::vector<int> codes;
    bool operating = false;
    const auto& t = run.transfers();
    for (std::size_t i = 0; i + 1 < t.size(); ++i)
      if (t[i].kind == platform::TransferKind::Out && t[i].port == 0x2E0 && t[i].value == 0xE7 &&
          t[i + 1].port == 0x2E2 && t[i + 1].value > 15) {
        operating = operating || t[i + 1].value - 15 == 120;
        if (operating) codes.push_back(t[i + 1].value - 15);
      }
    return codes;
  }
  ProgramRun run;
  sim::chips::Pic12c5xxChip* part = nullptr;
};

// Every latch idle (the LED may show the last success).
void expect_unpowered(const ProgramRun& run) {
  for (int code = 0xE0; code <= 0xE4; ++code) EXPECT_EQ(run.programmer.latch(std::uint8_t(code)), 0xFF) << code;
  for (int code = 0xE5; code <= 0xF5; ++code) EXPECT_EQ(run.programmer.latch(std::uint8_t(code)), 0x00) << code;
}

std::uint16_t word_of(const console::Buffer& b, std::uint32_t w) {
  return std::uint16_t((b.ReadBuffer(2 * w) & 0xFF) | (b.ReadBuffer(2 * w + 1) & 0x0F) << 8);
}

TEST(Pic12c5xxProgram, AGpasmFileProgramsWithBothMarginsAndItsConfigurationAndIds) {
  PicRun t("pic12c508");
  t.load("t8.hex").run.keys.text("PY");
  t.go();
  EXPECT_EQ(t.run.row_text(9, 41, 69), "ID0 ID1 ID2 ID3 : 01 02 03 04");
  EXPECT_EQ(t.run.row_text(10, 41, 60), " Configuration  : 19");
  const std::vector<std::pair<int, std::string>> rows = {
      {14, "Programming now... "},          {15, "OK !"}, {16, "Low voltage verifying now... "},
      {17, "OK !"},                         {18, "Hi voltage verifying now... "}, {19, "OK !"},
      {20, "Programming configuration now... "}, {21, "OK !"},
  };
  for (const auto& [row, text] : rows) EXPECT_EQ(t.run.row_text(row, 41, 40 + int(text.size())), text) << row;
  EXPECT_EQ(t.run.row_text(22, 41, 78), "(L)Verifying configuration now... OK !");
  EXPECT_EQ(t.run.row_text(23, 41, 78), "(H)Verifying configuration now... OK !");
  EXPECT_EQ(t.part->word(0), 0xC55);
  EXPECT_EQ(t.part->word(0x100), 0x8AA);
  EXPECT_EQ(t.part->word(0x1FE), 0x811);
  EXPECT_EQ(t.part->word(3), 0xFFF);
  EXPECT_EQ(t.part->word(0x1FF), sim::chips::kPicDefaultOsccal) << "the calibration word stays";
  EXPECT_EQ(t.part->configuration() & 0x1F, 0x19);
  for (std::uint32_t i = 0; i < 4; ++i) EXPECT_EQ(t.part->word(0x200 + i) & 0xF, i + 1);
  EXPECT_EQ(t.supply_codes(), (std::vector<int>{120, 107, 133, 120, 107, 133}))
      << "program at 120, verify at 107 then 133, for memory and configuration";
  expect_unpowered(t.run);
}

// What R reads equals the INHX8M image, and the INHX16 file gives the same buffer.
TEST(Pic12c5xxProgram, ReadGivesTheFileImageAndBothHexFormsLoadAlike) {
  PicRun t("pic12c509");
  t.run.keys.text("T1\r").key(kEsc);
  t.load("t8.hex").run.keys.text("PY").key(kEsc);
  t.go();
  const console::Buffer loaded = t.run.program->buffers().main;

  PicRun sixteen("pic12c509");
  sixteen.run.keys.text("T1\r").key(kEsc);
  sixteen.load("t16.hex", '3');
  sixteen.go();
  const console::Buffer& b16 = sixteen.run.program->buffers().main;
  for (std::uint32_t a = 0; a < 0x2000; ++a) ASSERT_EQ(b16.ReadBuffer(a), loaded.ReadBuffer(a)) << a;

  PicRun back("pic12c509");
  back.run.keys.text("T1\r").key(kEsc);
  back.load("t8.hex").run.keys.text("PY").key(kEsc).text("RY");
  back.go();
  EXPECT_TRUE(back.shows(" OK ! "));
  const console::Buffer& read = back.run.program->buffers().main;
  for (std::uint32_t w = 0; w < 1023; ++w) ASSERT_EQ(word_of(read, w), word_of(loaded, w)) << w;
  EXPECT_EQ(read.ReadBuffer(0x1FFE), 0x19);
  for (std::uint32_t i = 0; i < 4; ++i) EXPECT_EQ(read.ReadBuffer(2 * (1024 + i)), i + 1);
}

TEST(Pic12c5xxProgram, FailuresAreToldWithTheirWordAddress) {
  struct Case {
    const char* chip;
    std::string keys;
    int row;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"pic12c508+stuck=0x100.4", "PY", 15, "Program error at 0100"},
      {"pic12c508+secured", "PY\x1bVY", 15, "Verify error at 0040"},
      {"pic12c508+stuck=0xFFF.1", "PY", 21, "Configuration program error"},
  };
  for (const Case& c : cases) {
    PicRun t(c.chip);
    t.load("t8.hex");
    t.run.keys.text(c.keys);
    t.go();
    EXPECT_EQ(t.run.row_text(c.row, 41, 40 + int(c.text.size())), c.text) << c.chip;
    expect_unpowered(t.run);
  }
}

// An IntRC setting stops the sequence after the configuration is programmed, and a
// configuration that does not read back is still told.
TEST(Pic12c5xxProgram, IntRcEndsAfterTheConfigurationStepYetItsFailureIsTold) {
  PicRun ok("pic12c508");
  ok.load("t8.hex").run.keys.text("ECQ").text("PY");
  ok.go();
  EXPECT_EQ(ok.run.row_text(21, 41, 44), "OK !");
  EXPECT_FALSE(ok.shows("(L)Verifying"));
  EXPECT_EQ(ok.part->configuration() & 0x1F, 0x1A);

  PicRun stuck("pic12c508+stuck=0xFFF.0");
  stuck.load("t8.hex").run.keys.text("ECQ").text("PY");
  stuck.go();
  EXPECT_EQ(stuck.run.row_text(21, 41, 67), "Configuration program error");
}

TEST(Pic12c5xxProgram, AutoBlankChecksFirst) {
  PicRun blank("pic12c508");
  blank.load("t8.hex").run.keys.text("AY");
  blank.go();
  EXPECT_EQ(blank.run.row_text(12, 41, 62), "Blank checking now... ");
  EXPECT_EQ(blank.run.row_text(13, 41, 44), "OK !");
  EXPECT_EQ(blank.run.row_text(23, 41, 78), "(H)Verifying configuration now... OK !");

  PicRun used("pic12c508");
  used.load("t8.hex").run.keys.text("PY").key(kEsc).text("AY");
  used.go();
  EXPECT_EQ(used.run.row_text(13, 41, 65), "Configuration check error");
  EXPECT_FALSE(used.shows("Programming now..."));
}

// C lists each differing byte of a word by the word's address, the even buffer byte
// marked (H) and the odd one (L); D lists the part's words over the zone, low byte then
// high byte, 8 words a line by word address.
TEST(Pic12c5xxProgram, CompareAndDisplayReadTheWordsByteByByte) {
  // The part keeps its calibration word: the buffer takes it for the compare to pass.
  PicRun same("pic12c508");
  same.load("t8.hex").run.keys.text("PY").key(kEsc);
  same.run.before_run = [](shell::Program& p) {
    p.set_menu(shell::MenuAction::Edit, [](shell::Program& q) {
      q.buffers().main.WriteToBuffer(0x80, 0x3FE);
      q.buffers().main.WriteToBuffer(0x0C, 0x3FF);
    });
  };
  same.run.keys.text("4CY");
  same.go();
  EXPECT_EQ(same.run.row_text(10, 45, 56), "  COMPARE : ");
  EXPECT_EQ(same.run.row_text(12, 41, 56), "Comparing now...");
  EXPECT_EQ(same.run.row_text(13, 41, 45), " OK !");
  expect_unpowered(same.run);

  PicRun differs("pic12c508");
  differs.load("t8.hex").run.keys.text("PY").key(kEsc);
  differs.run.before_run = [](shell::Program& p) {
    p.set_menu(shell::MenuAction::Edit, [](shell::Program& q) {
      q.buffers().main.WriteToBuffer(0x54, 2);
      q.buffers().main.WriteToBuffer(0x01, 5);
    });
  };
  differs.run.keys.text("4CY");
  differs.go();
  EXPECT_TRUE(differs.shows("Error at :"));
  EXPECT_TRUE(differs.shows("(H)00001:26 - (00002:54) , (L)00002:0A - (00005:01) , "));
  expect_unpowered(differs.run);

  PicRun display("pic12c508");
  display.load("t8.hex").run.keys.text("PY").key(kEsc).text("DY");
  display.go();
  EXPECT_TRUE(display.shows("01F8  FF 0F FF 0F FF 0F FF 0F --FF 0F FF 0F 11 08 80 0C "));
  EXPECT_TRUE(display.shows("Press any key to continue"));
  expect_unpowered(display.run);
}

// A binary load reports its end as the last word address loaded.
TEST(Pic12c5xxProgram, ABinaryLoadEndsAtItsLastWord) {
  PicRun t("pic12c509");
  t.run.dir.write("w.bin", std::string(2048, '\x0F'));
  t.run.keys.text("2w.bin\r0\r");
  t.go();
  EXPECT_EQ(t.run.row_text(19, 41, 63), "Ok !   END ADDR. :  3FF");
}

}  // namespace
