// pic17c4x-mcu whole on a simulated PIC17C4x with a file gpasm writes: the INHX16 load,
// the program sequence with its verify and configuration fuses, read back, the failures
// as the screens tell them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "frame_fixture.hpp"
#include "sim/chips/mcu/pic17_word_bus.hpp"

namespace {

using frame_test::InDirectory;
using frame_test::ProgramRun;

constexpr auto kEsc = platform::keys::Esc;

constexpr const char* kSource =
    "        org 0\n"
    "start   movlw 0x55\n"
    "        goto start\n"
    "        org 0x100\n"
    "        retlw 0xAA\n"
    "        end\n";

struct Pic17Run {
  explicit Pic17Run(const std::string& chip) : run("pic17c4x-mcu") {
    run.keys.set_idle_polls(10'000'000);
    auto model = sim::chips::make_pic17_chip(chip);
    EXPECT_TRUE(model) << chip;
    part = model.get();
    run.programmer.plug(std::move(model));
    run.dir.write("t.asm", kSource);
    const std::string command =
        "cd '" + run.dir.path().string() + "' && gpasm -p 17c44 -a inhx16 -o t16.hex t.asm >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
  }
  // Key 2, the file, INHX16, FFh for the unused bytes, back to the main menu.
  Pic17Run& load() {
    run.keys.text("2t16.hex\r").text("3").text("2\r");
    return *this;
  }
  void go() {
    InDirectory here(run.dir.path());
    EXPECT_THROW(run.start(), platform::KeysExhausted);
  }
  void expect_rows(const std::vector<std::pair<int, std::string>>& rows) const {
    for (const auto& [row, text] : rows) EXPECT_EQ(run.row_text(row, 41, 40 + int(text.size())), text) << row;
  }
  ProgramRun run;
  sim::chips::Pic17WordBusChip* part = nullptr;
};

void expect_unpowered(const ProgramRun& run) {
  for (int code = 0xE5; code <= 0xF5; ++code) EXPECT_EQ(run.programmer.latch(std::uint8_t(code)), 0x00) << code;
}

TEST(Pic17c4xProgram, AnInhx16FileProgramsVerifiesAndTakesItsFuses) {
  Pic17Run t("pic17c42");
  t.load().run.keys.text("PY");
  t.go();
  t.expect_rows({{13, "Programming now..."}, {14, "Program ok !"}, {15, "Verifying now..."}, {16, "Verify ok !"},
                 {17, "Programming Configuration Fuses now..."}, {18, "Program ok !"}});
  EXPECT_EQ(t.part->word(0), 0xB055);
  EXPECT_EQ(t.part->word(1), 0xC000);
  EXPECT_EQ(t.part->word(0x100), 0xB6AA);
  EXPECT_EQ(t.part->word(0x7FF), 0xFFFF);
  EXPECT_EQ(t.part->fuse_group(0), 0xFF);
  EXPECT_EQ(t.run.row_text(0, 60, 76), "* TYPE: PIC 17C42");
  expect_unpowered(t.run);
}

// AUTO ends with the part protected (FPMM1 and FPMM0 cleared); R then reads its words
// as 0000h and its fuses into the configuration box.
TEST(Pic17c4xProgram, AutoLeavesThePartProtectedAndReadShowsIt) {
  Pic17Run t("pic17c42");
  t.load().run.keys.text("AY");
  t.run.keys.key(kEsc).text("RY");
  t.go();
  t.expect_rows({{13, "Reading now..."}, {14, "Read ok !"}});
  const console::Buffer& b = t.run.program->buffers().main;
  EXPECT_EQ(b.ReadBuffer(0), 0x00);
  EXPECT_EQ(b.ReadBuffer(1), 0x00);
  EXPECT_EQ(t.part->fuse_group(0), 0xAF);
  EXPECT_EQ(t.run.row_text(9, 50, 60), "A         F");
  expect_unpowered(t.run);
}

TEST(Pic17c4xProgram, FailuresAsTheScreensTellThem) {
  struct Case {
    const char* chip;
    const char* keys;
    int row;
    const char* text;
  };
  for (const Case& c : {Case{"pic17c42+stuck=0x100.0", "PY", 14, "Program error ! at 0100"},
                        Case{"pic17c42+secured", "VY", 14, "Verify error at 0000"},
                        Case{"pic17c42+secured", "BY", 14, "Blank check error at 0000"}}) {
    SCOPED_TRACE(c.chip);
    Pic17Run t(c.chip);
    t.load().run.keys.text(c.keys);
    t.go();
    t.expect_rows({{c.row, c.text}});
    expect_unpowered(t.run);
  }
}

}  // namespace
