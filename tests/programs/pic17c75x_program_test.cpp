// pic-17c75x whole on simulated parts of both cores with files gpasm writes: the program
// sequence with its two verify margins and the configuration, the failures as the screens
// tell them, the configuration menus and the image of the IDs and configuration at 4000h.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "frame_fixture.hpp"
#include "printer_port_family.hpp"
#include "sim/chips/mcu/pic16_serial.hpp"
#include "sim/chips/mcu/pic17_word_bus.hpp"

namespace {

using frame_test::InDirectory;
using frame_test::ProgramRun;

constexpr const char* kSource =
    "        org 0\n"
    "start   movlw 0x55\n"
    "        goto start\n"
    "        org 0x100\n"
    "        retlw 0xAA\n"
    "        end\n";

// One of the four types, chosen in the type menu, with its part in the socket.
struct Core {
  const char* type;  // the type menu's number
  const char* chip;
  const char* processor;  // gpasm's name and output format
  const char* format;
  const char* load_key;   // the load screen's format
};
const Core k16c924{"01", "pic16c924", "16c924", "inhx8m", "2"};
const Core k17c756{"03", "pic17c756", "17c756", "inhx16", "3"};

struct Run75 {
  explicit Run75(const Core& core, const std::string& chip = {}, bool load = true) : run("pic-17c75x") {
    run.keys.set_idle_polls(10'000'000);
    const std::string description = chip.empty() ? core.chip : chip;
    if (auto serial = sim::chips::make_pic16_serial_chip(description)) {
      serial_part = serial.get();
      run.programmer.plug(std::move(serial));
    } else {
      auto bus = sim::chips::make_pic17_chip(description);
      EXPECT_TRUE(bus) << description;
      bus_part = bus.get();
      run.programmer.plug(std::move(bus));
    }
    run.keys.text(std::string("T") + core.type + "\r\r");
    if (!load) return;
    run.dir.write("t.asm", kSource);
    const std::string command = "cd '" + run.dir.path().string() + "' && gpasm -p " + core.processor + " -a " +
                                core.format + " -o t.hex t.asm >/dev/null 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    run.keys.text(std::string("2t.hex\r") + core.load_key + "2\r");
  }
  void go() {
    InDirectory here(run.dir.path());
    EXPECT_THROW(run.start(), platform::KeysExhausted);
  }
  void expect_rows(const std::vector<std::pair<int, std::string>>& rows) const {
    for (const auto& [row, text] : rows) EXPECT_EQ(run.row_text(row, 41, 40 + int(text.size())), text) << row;
  }
  std::uint16_t part_word(std::uint32_t w) const { return bus_part ? bus_part->word(w) : serial_part->word(w); }
  void expect_unpowered() const {
    for (int code = 0xE5; code <= 0xF5; ++code) EXPECT_EQ(run.programmer.latch(std::uint8_t(code)), 0x00) << code;
  }
  std::uint8_t buffer(std::uint32_t a) const { return std::uint8_t(run.program->buffers().main.ReadBuffer(a)); }

  ProgramRun run;
  sim::chips::Pic16SerialChip* serial_part = nullptr;
  sim::chips::Pic17WordBusChip* bus_part = nullptr;
};

TEST(Pic17c75xProgram, BothCoresProgramAFileGpasmWroteAndVerifyAtBothMargins) {
  for (const Core* core : {&k16c924, &k17c756}) {
    SCOPED_TRACE(core->chip);
    Run75 t(*core);
    t.run.keys.text("PY");
    t.go();
    t.expect_rows({{13, "Programming now..."}, {14, "Program ok"}, {15, "VDD max verifying now..."}, {16, "Verify ok"},
                   {17, "VDD min verifying now..."}, {18, "Verify ok"}});
    if (core == &k16c924) {
      t.expect_rows({{19, "Programming configuration bit now..."}, {20, "Program ok"},
                     {21, "Verifying configuration bit now..."}, {22, "Verify ok"}});
      EXPECT_EQ(t.part_word(0), 0x3055);
      EXPECT_EQ(t.part_word(0x100), 0x34AA);
      EXPECT_EQ(t.part_word(0xFFF), 0x3FFF);
      EXPECT_EQ(t.serial_part->configuration() & 0x3F, 0x3F);
      EXPECT_EQ(t.run.row_text(0, 58, 74), "*TYPE: PIC 16C924");
    } else {
      t.expect_rows({{19, "Programming Configuration Fuses now..."}, {20, "Program ok !"}});
      EXPECT_EQ(t.part_word(0), 0xB055);
      EXPECT_EQ(t.part_word(0x100), 0xB6AA);
      EXPECT_EQ(t.part_word(0x3FFF), 0xFFFF);
      EXPECT_EQ(t.bus_part->fuse_group(0), 0xFF);
      EXPECT_EQ(t.run.row_text(0, 60, 77), "* TYPE: PIC 17C756");
    }
    t.expect_unpowered();
  }
}

// R reads the programmed part back into a cleared zone; C then finds no difference.
TEST(Pic17c75xProgram, ReadBringsTheWordsBackAndCompareAgrees) {
  for (const Core* core : {&k16c924, &k17c756}) {
    SCOPED_TRACE(core->chip);
    Run75 t(*core);
    t.run.keys.text("PY").key(platform::keys::Esc).text("RY").key(platform::keys::Esc).text("CY");
    t.go();
    t.expect_rows({{14, "Compare ok"}});
    EXPECT_EQ(t.buffer(0), 0x55);
    EXPECT_EQ(t.buffer(0x201), core == &k16c924 ? 0x34 : 0xB6);
    t.expect_unpowered();
  }
}

TEST(Pic17c75xProgram, FailuresAsTheScreensTellThem) {
  struct Case {
    const Core& core;
    const char* chip;
    const char* keys;
    int row;
    const char* text;
  };
  for (const Case& c : {Case{k16c924, "pic16c924+stuck=0x0.3", "PY", 14, "Program error ! at 0000"},
                        Case{k17c756, "pic17c756+stuck=0x100.0", "PY", 14, "Program error ! at 0100"},
                        Case{k17c756, "pic17c756+secured", "VY", 14, "Verify error at 0000"},
                        Case{k16c924, "pic16c924+secured", "BY", 14, "Blank check error at 0000"},
                        Case{k17c756, "pic17c756", "AY", 14, "Blank check ok"}}) {
    SCOPED_TRACE(c.chip);
    Run75 t(c.core, c.chip);
    t.run.keys.text(c.keys);
    t.go();
    t.expect_rows({{c.row, c.text}});
    t.expect_unpowered();
  }
}

// On the programmer with the test, a supply that trips the line stops before the part is driven.
TEST(Pic17c75xProgram, OverCurrentIsToldAndNothingIsDriven) {
  Run75 t(k17c756);
  t.run.family = [] { return std::make_unique<frame_test::OnPrinterPortProgrammer>("pic-17c75x"); };
  t.run.programmer.raise_overcurrent(true);
  t.run.keys.text("PY");
  t.go();
  t.expect_rows({{14, "Over current ! "}});
  EXPECT_EQ(t.bus_part->pulses(), 0);
  t.expect_unpowered();
}

// Key E of a PIC17C75x type: two digits typed shift into the fuse byte, which key 3
// programs and key 2 reads back.
TEST(Pic17c75xProgram, FuseMenuProgramsTheTypedFuseByte) {
  Run75 t(k17c756);
  t.run.keys.text("E1A\r1F\r").text("3");
  t.run.keys.text("1C\r2");
  t.go();
  EXPECT_EQ(t.run.row_text(19, 1, 9), "Read ok !");
  EXPECT_EQ(t.run.row_text(20, 1, 23), "Configuration Fuses: AF");
  EXPECT_EQ(t.run.row_text(9, 50, 60), "A         F");
  t.expect_unpowered();
}

// Key E of a PIC16C92x type: the options set the configuration, key 1 the IDs; both go
// into the buffer image at 4000h and are programmed by keys 6 and 4.
TEST(Pic17c75xProgram, ConfigurationOptionsSetTheImageAndProgramThePart) {
  Run75 t(k16c924);
  t.run.keys.text("EAEG11234\r").text("6y 4 ").key(platform::keys::Esc);
  t.go();
  EXPECT_EQ(t.run.row_text(9, 41, 64), " Configuration bits : 38");
  EXPECT_EQ(t.run.row_text(8, 41, 64), " ID3 - ID0 : 01 02 03 04");
  const std::vector<std::uint8_t> image = {0x84, 0x3F, 0x83, 0x3F, 0x82, 0x3F, 0x81, 0x3F};
  for (std::size_t i = 0; i < image.size(); ++i) EXPECT_EQ(t.buffer(0x4000 + i), image[i]) << i;
  EXPECT_EQ(t.buffer(0x400E), 0xF8);  // the low byte as kept, shown under the mask
  EXPECT_EQ(t.buffer(0x400F), 0x3F);
  EXPECT_EQ(t.serial_part->configuration() & 0x3F, 0x38);
  EXPECT_EQ(t.serial_part->word(0x2000) & 0x0F, 4);
  EXPECT_EQ(t.serial_part->word(0x2003) & 0x0F, 1);
  t.expect_unpowered();
}

// A PIC16C92x that reads blank asks before its configuration (38h, set by the options) is
// programmed: on the protect screen and at key 6 of E. The script ends at the question,
// or answers it.
TEST(Pic17c75xProgram, ABlankPartAsksBeforeItsConfigurationIsProgrammed) {
  struct Case {
    const char* keys;
    std::vector<std::pair<int, std::string>> rows;  // from column 41
    int configuration;
  };
  const std::vector<Case> cases = {
      {"LY", {{14, "Your device is blank. Do You want"}, {15, "to program the protect bit.(Y/N)?"}}, 0x3F},
      {"LYN", {{13, "Programming now..."}, {14, "Program error !!!"}}, 0x3F},
      {"LYy", {{14, "Program ok"}, {15, "Verifying now ..."}}, 0x08},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    Run75 t(k16c924, "pic16c924", false);
    t.run.keys.text("EAEG").key(platform::keys::Esc).text(c.keys);
    t.go();
    t.expect_rows(c.rows);
    EXPECT_EQ(t.serial_part->configuration() & 0x3F, c.configuration);
    t.expect_unpowered();
  }

  for (const char* answer : {"", "N"}) {
    Run75 t(k16c924, "pic16c924", false);
    t.run.keys.text("EAEG6").text(answer);
    t.go();
    if (*answer == 0) {
      EXPECT_EQ(t.run.row_text(15, 12, 47), "Your device is blank. Do You want to");
      EXPECT_EQ(t.run.row_text(16, 12, 48), "program the configuration word.(Y/N)?");
    } else {
      EXPECT_EQ(t.run.row_text(15, 12, 28), "Program error !!!");
    }
    EXPECT_EQ(t.serial_part->configuration() & 0x3F, 0x3F);
  }
}

// The PIC17C75x sum is the 32-bit sum of the zone's words, each sign-extended (16381 erased
// words of FFFFh, that is -1 each, and B055h, C000h and B6AAh from the file), shown whole;
// the prompt has its two blanks.
TEST(Pic17c75xProgram, PanelShowsTheWhole32BitSum) {
  Run75 t(k17c756);
  t.go();
  EXPECT_EQ(t.run.row_text(4, 41, 68), "       Check Sum  : FFFEE702");
  EXPECT_EQ(t.run.row_text(24, 0, 19), "Select function ?   ");
}

}  // namespace
