// hc711g5-mcu whole on a simulated MC68HC711G5 in its EPROM-like mode: program with its
// pulses and read-backs, the device image behind verify, blank check, compare and
// display, read, a cell that will not program, ESC, an empty socket and the screens.
#include <gtest/gtest.h>

#include <random>

#include "part_run.hpp"
#include "hc711g5/module.hpp"
#include "sim/chips/mcu/hc711g5.hpp"

namespace {

constexpr std::uint32_t kStart = 0xC000, kBytes = 0x4000;

std::uint8_t pattern(std::uint32_t a) { return std::uint8_t(a * 7); }

// A run with the part `chip` describes (none: an empty socket); key 2 fills the zone
// C000h-FFFFh with `byte` (-1: the pattern), key 4 zeroes C001h and C002h, key 6 narrows
// the zone to C000h-C01Fh.
struct G5Run : frame_test::PartRun<sim::chips::Hc711g5Chip> {
  explicit G5Run(const std::string& chip = "hc711g5", int byte = -1)
      : PartRun("hc711g5-mcu", chip == "none" ? nullptr : sim::chips::make_hc711g5_chip(chip), byte, 0) {
    EXPECT_TRUE(chip == "none" || part) << chip;
    run.before_run = [byte](shell::Program& p) {
      p.set_menu(shell::MenuAction::Load, [byte](shell::Program& q) {
        for (std::uint32_t a = kStart; a < kStart + kBytes; ++a)
          q.buffers().main.WriteToBuffer(byte < 0 ? pattern(a) : std::uint8_t(byte), a);
      });
      p.set_menu(shell::MenuAction::Edit, [](shell::Program& q) {
        for (std::uint32_t a : {0xC001u, 0xC002u}) q.buffers().main.WriteToBuffer(0x00, a);
      });
      p.set_menu(shell::MenuAction::History, [](shell::Program& q) { q.zones().bufend = q.zones().devend = 0xC01F; });
    };
  }
  std::uint16_t buffer(std::uint32_t a) const { return run.program->buffers().main.ReadBuffer(a); }
};

// The pulses at the EPROM's addresses (the program run's first strobe with the chip
// enable low is a glitch at address 0000h, outside it).
std::size_t eprom_pulses(const sim::chips::Hc711g5Chip& part) {
  std::size_t n = 0;
  for (const auto& p : part.pulses()) n += p.address >= kStart ? 1 : 0;
  return n;
}

TEST(Hc711g5Program, TheMainScreenShowsTheTypeAndTheZoneFromC000h) {
  G5Run m;
  m.run_keys("");
  EXPECT_EQ(m.at(0, 40, 17), "* Mfr. : MOTOROLA");
  EXPECT_EQ(m.at(1, 40, 20), "* TYPE : MC68HC711G5");
  EXPECT_EQ(m.at(0, 62, 13), "* VPP : 12.5V");
  EXPECT_EQ(m.at(1, 62, 17), "* BLANK BYTE : FF");
  EXPECT_EQ(m.at(4, 41, 26), "  Buffer start addr.: C000");
  EXPECT_EQ(m.at(5, 41, 26), "         end   addr.: FFFF");
  EXPECT_EQ(m.at(7, 41, 26), "  Device start addr.: C000");
  EXPECT_EQ(m.at(13, 0, 33), "P. Program         A. Auto(B&P&V)");
  EXPECT_EQ(m.at(2, 0, 22), "ADAPTOR: -68HC711G5-PL");
}

TEST(Hc711g5Program, ProgramsAndVerifiesTheEpromOnePulseABytePlusItsReadBack) {
  G5Run m;
  m.run_keys("2PY");
  EXPECT_EQ(m.at(13, 41, 18), "Programming now...");
  EXPECT_EQ(m.at(14, 41, 12), "Program ok !");
  EXPECT_EQ(m.at(15, 41, 16), "Verifying now...");
  EXPECT_EQ(m.at(16, 41, 11), "Verify ok !");
  EXPECT_EQ(m.at(7, 72, 5), "0FFFF") << "the last zone address";
  for (std::uint32_t a = kStart; a < kStart + kBytes; ++a) ASSERT_EQ(m.part->byte(a), pattern(a)) << a;
  EXPECT_EQ(eprom_pulses(*m.part), kBytes);
  for (const auto& p : m.part->pulses())
    if (p.address >= kStart) { ASSERT_TRUE(p.counted && p.width_ns >= 1'000'000) << p.address; }
  EXPECT_TRUE(m.run.programmer.led_on());
  m.expect_unpowered();
}

// A byte that reads back right after its third pulse gets no more pulses.
TEST(Hc711g5Program, AByteGetsPulsesUntilItReadsBack) {
  G5Run m("hc711g5+pulses=3", 0x00);
  m.run_keys("2PY");
  EXPECT_EQ(m.at(16, 41, 11), "Verify ok !");
  EXPECT_EQ(m.part->pulses_at(kStart), 3u);
  EXPECT_EQ(m.part->pulses_at(0xFFFF), 3u);
  EXPECT_EQ(eprom_pulses(*m.part), 3 * kBytes);
}

TEST(Hc711g5Program, AStuckCellFailsAfter25PulsesAtItsAddress) {
  G5Run m("hc711g5+stuck=0xC010.3", 0x00);
  m.run_keys("2PY");
  EXPECT_EQ(m.at(14, 41, 24), "Program error ! at C010 ");
  EXPECT_EQ(m.at(20, 56, 14), "dev:8 - sur:0 ");
  EXPECT_EQ(m.at(7, 72, 5), "0C010");
  EXPECT_EQ(m.at(15, 41, 16), std::string(16, ' ')) << "no verify after a failed program";
  EXPECT_EQ(m.part->pulses_at(0xC010), std::size_t(hc711g5::kTries));
  EXPECT_EQ(m.part->byte(0xC011), 0xFF) << "the walk stopped at the failing byte";
  EXPECT_FALSE(m.run.programmer.led_on());
  m.expect_unpowered();
}

// An empty socket reads FFh: nothing takes, and nothing is told as programmed.
TEST(Hc711g5Program, AnEmptySocketIsAProgramErrorAtTheFirstByte) {
  G5Run m("none", 0x00);
  m.run_keys("2PY");
  EXPECT_EQ(m.at(14, 41, 24), "Program error ! at C000 ");
  m.expect_unpowered();
}

// ESC is looked for at addresses whose low byte is 00h: the first is C000h itself.
TEST(Hc711g5Program, EscEndsProgrammingAtALowByteOfZero) {
  G5Run m("hc711g5", 0x00);
  m.run.keys.text("2PY").typed_ahead(platform::keys::Esc);
  EXPECT_THROW(m.run.start(), platform::KeysExhausted);
  EXPECT_EQ(m.at(14, 41, 15), "Program error !");
  EXPECT_EQ(m.at(14, 56, 4), "    ");
  EXPECT_EQ(eprom_pulses(*m.part), 0u);
  m.expect_unpowered();
}

TEST(Hc711g5Program, ReadFillsTheBufferAndClosesTheScreen) {
  G5Run m;
  m.run_keys("2PY\r4RY");
  EXPECT_EQ(m.at(4, 41, 26), "  Buffer start addr.: C000");
  for (std::uint32_t a = kStart; a < kStart + kBytes; ++a) ASSERT_EQ(m.buffer(a), pattern(a)) << a;
  EXPECT_EQ(m.at(13, 41, 15), std::string(15, ' ')) << "the window has closed";
  m.expect_unpowered();
}

TEST(Hc711g5Program, BlankCheckAndVerifyReadTheImageFromC000h) {
  G5Run blank;
  blank.run_keys("BY");
  EXPECT_EQ(blank.at(13, 41, 22), "Blank checking now... ");
  EXPECT_EQ(blank.at(14, 41, 16), "Blank check ok !");

  G5Run used("hc711g5", 0x00);
  used.run_keys("2PY\rBY");
  EXPECT_EQ(used.at(14, 41, 27), "Blank check error ! at C000");

  G5Run changed;
  changed.run_keys("2PY\r4VY");
  EXPECT_EQ(changed.at(13, 41, 17), "Verifying now... ");
  EXPECT_EQ(changed.at(14, 41, 22), "Verify error ! at C001") << "C000h holds 00h in both";
  changed.expect_unpowered();
}

TEST(Hc711g5Program, AutoBlankChecksProgramsAndVerifies) {
  G5Run m;
  m.run_keys("2AY");
  EXPECT_EQ(m.at(14, 41, 16), "Blank check ok !");
  EXPECT_EQ(m.at(15, 41, 18), "Programing now... ");
  EXPECT_EQ(m.at(16, 41, 12), "Program ok !");
  EXPECT_EQ(m.at(18, 41, 11), "Verify ok !");
  for (std::uint32_t a = kStart; a < kStart + kBytes; ++a) ASSERT_EQ(m.part->byte(a), pattern(a)) << a;

  G5Run again;
  again.run_keys("2PY\rAY");
  EXPECT_EQ(again.at(14, 41, 27), "Blank check error ! at C000");
  EXPECT_EQ(again.at(15, 41, 18), std::string(18, ' ')) << "a failed blank check ends the run";
}

TEST(Hc711g5Program, CompareListsBufferThenDeviceByAddress) {
  G5Run same;
  same.run_keys("2PY\rCY");
  EXPECT_EQ(same.at(13, 41, 16), "Comparing now...");
  EXPECT_EQ(same.at(14, 41, 12), "Compare ok !");
  same.expect_unpowered();

  G5Run changed;
  changed.run_keys("2PY\r46CY");
  EXPECT_EQ(changed.at(0, 0, 34), "Error at :  Buff:data - (Dev:data)");
  EXPECT_EQ(changed.at(3, 0, 44), "C001:00 - (C001:07) , C002:00 - (C002:0E) , ");
}

// The display lists the image from its first byte on the line labelled C000.
TEST(Hc711g5Program, DisplayListsTheImageByDeviceAddress) {
  G5Run m;
  m.run_keys("2PY\r6D");
  EXPECT_EQ(m.at(2, 0, 6), "C010  ");
  EXPECT_EQ(m.at(1, 0, 56), "C000  00 07 0E 15 1C 23 2A 31 - 38 3F 46 4D 54 5B 62 69 ");
  m.expect_unpowered();
}

}  // namespace
