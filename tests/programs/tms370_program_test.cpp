// tms370-mcu whole on a simulated TMS370 on its bus-stepping adaptor: the part-choice
// screens over the module's program, verify, read, blank check and erase.
#include <gtest/gtest.h>

#include <cstring>

#include "frame_fixture.hpp"
#include "sim/chips/mcu/tms370.hpp"

namespace {

using frame_test::ProgramRun;

// A run on the part `chip` describes (none: an empty socket); T 2 Enter selects the
// TMS370C758A, and key 2 fills the buffer's EPROM and EEPROM zones from `fill`.
struct Tms370Run {
  explicit Tms370Run(const std::string& chip, std::function<std::uint8_t(std::uint32_t)> fill = {})
      : run("tms370-mcu") {
    run.keys.set_idle_polls(10'000'000);  // every byte of a walk polls the keyboard for ESC
    if (chip != "none") {
      auto model = sim::chips::make_tms370_chip(chip);
      part = model.get();
      run.programmer.plug(std::move(model));
    }
    run.before_run = [fill](shell::Program& p) {
      p.set_menu(shell::MenuAction::Load, [fill](shell::Program& q) {
        for (std::uint32_t a = 0; a < 0x10000; ++a)
          q.buffers().main.WriteToBuffer(fill ? fill(a) : std::uint8_t(a * 7 + (a >> 8)), a);
      });
    };
  }
  bool shows(const std::string& text) const {
    for (int row = 0; row < 25; ++row)
      if (run.row_text(row).find(text) != std::string::npos) return true;
    return false;
  }
  void dump() const {
    for (int row = 0; row < 25; ++row) std::printf("%2d|%s|\n", row, run.row_text(row).c_str());
  }
  ProgramRun run;
  sim::chips::Tms370Chip* part = nullptr;
};

constexpr auto kEsc = platform::keys::Esc;

// Every latch idle (the LED may show the last success).
void expect_unpowered(const ProgramRun& run) {
  for (int code = 0xE0; code <= 0xE4; ++code) EXPECT_EQ(run.programmer.latch(std::uint8_t(code)), 0xFF) << code;
  for (int code = 0xE5; code <= 0xF5; ++code) EXPECT_EQ(run.programmer.latch(std::uint8_t(code)), 0x00) << code;
}

std::uint8_t pattern(std::uint32_t a) { return std::uint8_t(a * 7 + (a >> 8)); }

// The C758A's EPROM, both banks (2000h-5FFFh through 101Eh, 6000h-9FFFh through 101Ch),
// programmed and verified at both supply margins.
TEST(Tms370Program, ProgramsAndVerifiesBothEpromBanksOfTheC758A) {
  Tms370Run t("tms370c758a");
  t.run.keys.text("T2\r").key(kEsc).text("2P2Y");
  EXPECT_THROW(t.run.start(), platform::KeysExhausted);
  EXPECT_EQ(t.run.row_text(14, 41, 59), "Programming now... ");
  EXPECT_EQ(t.run.row_text(15, 41, 44), "OK !");
  EXPECT_EQ(t.run.row_text(16, 41, 69), "Low voltage verifying now... ");
  EXPECT_EQ(t.run.row_text(17, 41, 44), "OK !");
  EXPECT_EQ(t.run.row_text(18, 41, 70), "High voltage verifying now... ");
  EXPECT_EQ(t.run.row_text(19, 41, 44), "OK !");
  int wrong = 0;
  for (std::uint32_t a = 0x2000; a <= 0x9FFF; ++a) wrong += t.part->eprom(a) != pattern(a);
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(t.part->eeprom(0x1F00), 0xFF) << "the EEPROM part is not touched";
  expect_unpowered(t.run);
}

// A part that stops answering in the middle of the walk: the time-out is the device
// error (never success), and the part ends unpowered with every latch idle.
TEST(Tms370Program, APartThatStopsAnsweringMidWalkIsADeviceError) {
  Tms370Run t("tms370c610a+halt=4000");
  t.run.keys.text("T5\r").key(kEsc).text("R");
  t.run.keys.text("Y");
  EXPECT_THROW(t.run.start(), platform::KeysExhausted);
  EXPECT_EQ(t.run.row_text(14, 41, 55), "Reading now... ");
  EXPECT_EQ(t.run.row_text(15, 41, 69), "Error while accessing Device!");
  EXPECT_FALSE(t.shows("OK !"));
  expect_unpowered(t.run);
}

// A part that has stopped answering stays stopped through the next power cycle: AUTO's
// erase after the failed blank check is the device error too, never " OK !".
TEST(Tms370Program, APartThatHasStoppedAnsweringFailsTheAutoErase) {
  Tms370Run t("tms370c710a+halt=100");
  t.run.keys.text("AY");
  EXPECT_THROW(t.run.start(), platform::KeysExhausted);
  EXPECT_EQ(t.run.row_text(12, 41, 51), "EEPROM part");
  EXPECT_EQ(t.run.row_text(14, 41, 69), "Error while accessing Device!");
  EXPECT_EQ(t.run.row_text(15, 41, 55), "Erasing now... ");
  EXPECT_EQ(t.run.row_text(15, 56, 59), "    ");
  EXPECT_EQ(t.run.row_text(16, 41, 69), "Error while accessing Device!");
  EXPECT_FALSE(t.shows("OK !"));
  expect_unpowered(t.run);
}

// A cell that will not program: 25 pulses, then the program error at its address;
// the bytes before it are programmed.
TEST(Tms370Program, AStuckCellIsAProgramErrorAtItsAddress) {
  Tms370Run t("tms370c758a+stuck=0x6003.5", [](std::uint32_t) { return std::uint8_t(0x00); });
  t.run.keys.text("T2\r").key(kEsc).text("2P2Y");
  EXPECT_THROW(t.run.start(), platform::KeysExhausted);
  EXPECT_EQ(t.run.row_text(15, 41, 61), "Program error at 6003");
  EXPECT_FALSE(t.shows("verifying"));
  EXPECT_EQ(t.part->eprom(0x6002), 0x00);
  EXPECT_EQ(t.part->eprom(0x6003), 0x20);
  EXPECT_EQ(t.part->eprom(0x6004), 0xFF);
  expect_unpowered(t.run);
}

TEST(Tms370Program, EscDuringTheWalkIsAUserInterruptAtTheAddress) {
  Tms370Run t("tms370c758a");
  t.run.keys.text("T2\r").key(kEsc).text("2P2Y").typed_ahead(kEsc);
  EXPECT_THROW(t.run.start(), platform::KeysExhausted);
  EXPECT_EQ(t.run.row_text(15, 41, 63), "User interrupts at 2000");
  EXPECT_EQ(t.part->eprom(0x2000), 0xFF);
  expect_unpowered(t.run);
}

// Each EPROM byte that matched after k pulses gets one over-program pulse of 2k x 0.3 ms
// at 41h; the part counts every pulse it took and their length.
TEST(Tms370Program, OverProgramIsOnePulseOfTwiceThePulsesNeeded) {
  Tms370Run t("tms370c610a+pulses=2", [](std::uint32_t) { return std::uint8_t(0x00); });
  t.run.keys.text("T5\r").key(kEsc).text("2PY");
  EXPECT_THROW(t.run.start(), platform::KeysExhausted);
  EXPECT_EQ(t.run.row_text(15, 41, 44), "OK !");
  const sim::chips::EpromCells& cells = t.part->eprom_cells();
  EXPECT_EQ(cells.pulses(), 3 * 0x1000);
  // Two pulses of at least 0.3 ms and one of at least 1.2 ms a byte.
  EXPECT_GE(cells.pulse_ns(), std::uint64_t(0x1000) * 1'800'000);
  EXPECT_LT(cells.pulse_ns(), std::uint64_t(0x1000) * 3'000'000);
}

// The EEPROM part: a blank check of both parts stops at the first EEPROM byte that is
// not blank and never opens the EPROM; erase, then program and verify it.
TEST(Tms370Program, EepromBlankCheckEraseAndProgram) {
  Tms370Run t("tms370c758a");
  t.run.keys.text("T2\r").key(kEsc).text("2P1Y").key(kEsc).text("BY");
  EXPECT_THROW(t.run.start(), platform::KeysExhausted);
  for (std::uint32_t a = 0x1F00; a <= 0x1FFF; ++a) ASSERT_EQ(t.part->eeprom(a), pattern(a) & 0xFF) << a;
  const auto first_not_blank = [] {
    for (std::uint32_t a = 0x1F00;; ++a)
      if (pattern(a) != 0xFF) return a;
  }();
  char text[40];
  std::snprintf(text, sizeof text, "Blank check error at %04X", unsigned(first_not_blank));
  EXPECT_EQ(t.run.row_text(15, 41, 40 + int(std::strlen(text))), text);

  Tms370Run erase("tms370c758a");
  erase.run.keys.text("T2\r").key(kEsc).text("2P1Y").key(kEsc).text("EY");
  EXPECT_THROW(erase.run.start(), platform::KeysExhausted);
  EXPECT_EQ(erase.run.row_text(14, 41, 55), "Erasing now... ");
  EXPECT_TRUE(erase.shows("OK !"));
  for (std::uint32_t a = 0x1F00; a <= 0x1FFF; ++a) ASSERT_EQ(erase.part->eeprom(a), 0xFF) << a;
  expect_unpowered(erase.run);
}

// Read of a type with both parts fills the buffer's EEPROM and EPROM zones with what
// the part holds (the second key 2 has filled the buffer with 55h).
TEST(Tms370Program, ReadFillsBothZonesOfTheBuffer) {
  Tms370Run t("tms370c758a");
  int loads = 0;
  t.run.before_run = [&loads](shell::Program& p) {
    p.set_menu(shell::MenuAction::Load, [&loads](shell::Program& q) {
      const bool first = loads++ == 0;
      for (std::uint32_t a = 0; a < 0x10000; ++a) q.buffers().main.WriteToBuffer(first ? pattern(a) : 0x55, a);
    });
  };
  t.run.keys.text("T2\r").key(kEsc).text("2P1Y").key(kEsc).text("P2Y").key(kEsc).text("2RY");
  EXPECT_THROW(t.run.start(), platform::KeysExhausted);
  EXPECT_EQ(t.run.row_text(14, 41, 55), "Reading now... ");
  EXPECT_EQ(t.run.row_text(15, 41, 44), "OK !");
  const console::Buffer& b = t.run.program->buffers().main;
  int wrong = 0;
  for (std::uint32_t a = 0x1F00; a <= 0x9FFF; ++a) wrong += b.ReadBuffer(a) != pattern(a);
  EXPECT_EQ(wrong, 0);
  EXPECT_EQ(b.ReadBuffer(0x1EFF), 0x55);
  EXPECT_EQ(t.run.program->zones().Choice, 1) << "the part the program screen chose";
}

}  // namespace
