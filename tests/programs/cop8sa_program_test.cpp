// cop8sa-mcu whole on a simulated COP8SA in its serial programming mode: program, verify
// and read with ECON and UES, compare with ECON under its mask, the device check's
// refusals (the device listing's too), a stuck byte, the security results, the Internal
// Use menu, the ECON and UES screen and the frames' one-late replies.
#include <gtest/gtest.h>

#include <random>

#include "part_run.hpp"
#include "sim/chips/mcu/cop8sa.hpp"

namespace {

constexpr std::uint32_t k4kEnd = 0x1008;  // program memory 0-FFFh, ECON 1000h, UES 1001h-1008h

// A 4K image with an ECON of 04h (128-byte RAM, watchdog off) and the UES "COP8SA-1".
std::uint8_t image_byte(std::uint32_t a) {
  if (a == 0x1000) return 0x04;
  if (a > 0x1000) return std::uint8_t("COP8SA-1"[a - 0x1001]);
  return std::uint8_t((a * 37 + 11) ^ (a >> 8));
}

struct Cop8Run : frame_test::PartRun<sim::chips::Cop8saChip> {
  // The part `chip` describes (none: an empty socket); key 2 loads the 4K image.
  explicit Cop8Run(const std::string& chip = "cop8sac740", std::function<std::uint8_t(std::uint32_t)> byte = image_byte)
      : PartRun("cop8sa-mcu", chip == "none" ? nullptr : sim::chips::make_cop8sa_chip(chip), 0, 1) {
    EXPECT_TRUE(chip == "none" || part) << chip;
    run.before_run = [byte](shell::Program& p) {
      p.set_menu(shell::MenuAction::Load, [byte](shell::Program& q) {
        for (std::uint32_t a = 0; a <= k4kEnd; ++a) q.buffers().main.WriteToBuffer(byte(a), a);
      });
    };
  }
  // The screen text where `expected` should stand, as long as it.
  std::string text(int row, int column, std::string_view expected) const { return at(row, column, int(expected.size())); }
};

// A BIOS tick that stops during the calibration: the timing error screen; Q ends the run
// before the main screen, CR goes on to it, other keys wait.
TEST(Cop8saProgram, CalibrationThatNeverSeesTheTickEnd) {
  {
    frame_test::ProgramRun run("cop8sa-mcu");
    run.programmer.clock().stop_ticks();
    run.keys.text("x");
    EXPECT_THROW(run.start(), platform::KeysExhausted);
    EXPECT_EQ(run.row_text(10, 0, 17), "   ERROR TIMING ! ");
    EXPECT_EQ(run.row_text(12, 0, 36), "   Press Q to quit, <CR> to continue ");
    EXPECT_EQ(run.row_text(3), std::string(80, ' '));
  }
  {
    frame_test::ProgramRun run("cop8sa-mcu");
    run.programmer.clock().stop_ticks();
    run.keys.text("q");
    EXPECT_EQ(run.start().exit_code, 0);
    EXPECT_FALSE(run.dir.read("cop8sa-mcu.dat"));
  }
  frame_test::ProgramRun run("cop8sa-mcu");
  run.programmer.clock().stop_ticks();
  run.keys.text("\r");
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  EXPECT_EQ(run.row_text(4, 0, 11), "1. DOS SHELL");
  EXPECT_EQ(run.row_text(10, 0, 17), std::string(18, ' '));
}

TEST(Cop8saProgram, ProgramsVerifiesAndReadsBackProgramMemoryEconAndUes) {
  Cop8Run m;
  m.run_keys("T1\r\r2PY");
  EXPECT_EQ(m.text(13, 50, "EPROM SIZE : 4 K"), "EPROM SIZE : 4 K");
  EXPECT_EQ(m.text(15, 41, "Program ok"), "Program ok");
  EXPECT_EQ(m.text(17, 41, "Verify ok"), "Verify ok");
  for (std::uint32_t a = 0; a < 0x1000; ++a) ASSERT_EQ(m.part->byte(a), image_byte(a)) << a;
  EXPECT_EQ(m.part->econ(), 0x84) << "ECON goes with bit 7 forced";
  for (int k = 0; k < 8; ++k) EXPECT_EQ(m.part->ues(k), image_byte(0x1001 + std::uint32_t(k))) << k;
  EXPECT_EQ(m.part->pulses(), 2 * 0x1009) << "each byte: the pulse that programs it, then one more";
  m.expect_unpowered();

  Cop8Run r;
  const auto load = r.run.before_run;
  r.run.before_run = [load](shell::Program& p) {
    load(p);
    p.set_menu(shell::MenuAction::Edit, [](shell::Program& q) {
      for (std::uint32_t a = 0; a <= k4kEnd; ++a) q.buffers().main.WriteToBuffer(0xEE, a);
    });
  };
  r.run_keys("T1\r\r2PY\r4RY");
  EXPECT_EQ(r.text(15, 41, "Read ok"), "Read ok");
  for (std::uint32_t a = 0; a <= k4kEnd; ++a) ASSERT_EQ(r.run.program->buffers().main.ReadBuffer(a) & 0xFF, a == 0x1000 ? 0x04 : image_byte(a)) << a;
}

// The part keeps ECON with bit 7 set (84h for the buffer's 04h): compare checks that byte
// under 5Fh only, so a part programmed from the buffer compares equal, and a flipped
// watchdog bit there is still found.
TEST(Cop8saProgram, CompareChecksEconUnderItsMask) {
  Cop8Run m;
  m.run_keys("T1\r\r2PY\rCY");
  EXPECT_EQ(m.text(15, 41, "Compare ok"), "Compare ok");

  Cop8Run w;
  const auto load = w.run.before_run;
  w.run.before_run = [load](shell::Program& p) {
    load(p);
    p.set_menu(shell::MenuAction::Edit, [](shell::Program& q) { q.buffers().main.WriteToBuffer(0x05, 0x1000); });
  };
  w.run_keys("T1\r\r2PY\r4CY");
  EXPECT_EQ(w.at(3, 0, 22), "1000:04 - (1000:05) , ") << "the one difference, both bytes under the mask";
  EXPECT_EQ(w.at(4, 0, 22), std::string(22, ' '));
}

// The read sequence runs one frame ahead: the frame that brings the last program byte
// sends 20h and selects ECON, whose value the next frame brings (bit 7 as the part has it).
TEST(Cop8saProgram, RepliesArriveOneFrameLate) {
  Cop8Run m;
  m.run_keys("T1\r\r2PY\rVY");
  // The verify's device check, then clock9 and a frame a byte.
  const auto& f = m.part->frames();
  ASSERT_GE(f.size(), 4u + 0x100A);
  const std::size_t walk = f.size() - 0x100A;
  using F = sim::chips::Cop8saChip::Frame;
  EXPECT_EQ(f[walk - 4], (F{true, 0x1E, 0x00, f[walk - 4].reply}));
  EXPECT_EQ(f[walk - 3], (F{true, 0x1F, 0x00, 0x21})) << "the device code, asked a frame before";
  EXPECT_EQ(f[walk - 2], (F{true, 0x20, 0x00, 0x00})) << "the architecture code: 4K, 128 bytes of RAM";
  EXPECT_EQ(f[walk - 1], (F{true, 0x20, 0x00, 0x84})) << "ECON";
  EXPECT_EQ(f[walk + 1].reply, image_byte(0));
  EXPECT_EQ(f[walk + 0x1000], (F{true, 0x20, 0x00, image_byte(0xFFF)}));
  EXPECT_EQ(f[walk + 0x1001], (F{true, 0x00, 0x00, 0x84}));
  EXPECT_EQ(f[walk + 0x1002], (F{true, 0x01, 0x00, 'C'}));
  EXPECT_EQ(m.text(15, 41, "Verify ok"), "Verify ok");
}

// The device check refuses a part that is not the type or is secured; it drives no
// pulse and leaves the part unpowered. A 4K part passes as the 1K type.
TEST(Cop8saProgram, DeviceCheckRefusesTheWrongPart) {
  struct Case {
    const char* chip;
    const char* keys;
    const char* shown;
  };
  for (const Case c : {Case{"cop8sac740+size=1K", "T1\r\r2PY", "EPROM size error "},
                       Case{"cop8sac740+secured", "T1\r\r2PY", "  Device Secured "},
                       Case{"cop8sac740+id=33", "T1\r\rVY", "  ID CODE ERROR "},
                       Case{"none", "T1\r\rBY", "  ID CODE ERROR "}}) {
    Cop8Run m(c.chip);
    const int pulses = m.part ? m.part->pulses() : 0;
    m.run_keys(c.keys);
    EXPECT_EQ(m.at(15, 41, int(std::string(c.shown).size())), c.shown) << c.chip;
    EXPECT_EQ(m.at(14, 41, 18), std::string(18, ' ')) << c.chip << ": the operation did not start";
    if (m.part) {
      EXPECT_EQ(m.part->pulses(), pulses) << c.chip;
    }
    m.expect_unpowered();
  }
  Cop8Run small("cop8sac740", [](std::uint32_t a) { return a == 0x400 ? std::uint8_t(0) : image_byte(a); });
  small.run_keys("2PY");
  EXPECT_EQ(small.text(13, 50, "EPROM SIZE : 1 K"), "EPROM SIZE : 1 K");
  EXPECT_EQ(small.text(17, 41, "Verify ok"), "Verify ok");
}

// The device listing runs the device check first: a part it refuses is not listed.
TEST(Cop8saProgram, DeviceListingRunsTheDeviceCheckFirst) {
  Cop8Run m;
  m.run_keys("T1\r\rD");
  EXPECT_EQ(m.at(23, 0, 34), "1000  00 00 00 00 00 00 00 00 --00") << "program memory, ECON and the UES";
  EXPECT_EQ(m.at(24, 0, 25), "Press any key to continue");

  Cop8Run small("cop8sac740+size=1K");
  small.run_keys("T1\r\rD");
  EXPECT_EQ(small.at(15, 41, 17), "EPROM size error ");
  EXPECT_EQ(small.at(22, 41, 26), "press any key to continue.");
  EXPECT_EQ(small.at(1, 0, 4), "    ") << "nothing listed";
  small.expect_unpowered();
}

TEST(Cop8saProgram, AStuckByteIsAProgramErrorAtItsAddress) {
  Cop8Run m("cop8sac740+stuck=0x123.0", [](std::uint32_t a) { return a == 0x123 ? std::uint8_t(0xFF) : image_byte(a); });
  m.run_keys("T1\r\r2PY");
  EXPECT_EQ(m.text(15, 41, "Program error ! at 0123"), "Program error ! at 0123");
  EXPECT_EQ(m.part->byte(0x124), 0x00) << "the walk stopped";
  EXPECT_EQ(m.part->pulses(), 2 * 0x123 + 7);
  m.expect_unpowered();
}

// The security results as the part answers; a socket without a part is never secured.
TEST(Cop8saProgram, SecurityResults) {
  struct Case {
    const char* chip;
    const char* keys;
    const char* shown;
  };
  for (const Case c : {Case{"cop8sac740", "T1\r\rSY", "Security ok"},
                       Case{"cop8sac740+security=refused", "T1\r\rSY", "Security program error"},
                       Case{"cop8sac740+security=unreported", "T1\r\rSY", "Security verify error"},
                       Case{"cop8sac740+security=silent", "T1\r\rSY", "Security OK"},
                       Case{"none", "T1\r\rXz1\rSY", "Security error  "}}) {
    Cop8Run m(c.chip);
    m.run_keys(c.keys);
    EXPECT_EQ(m.at(15, 41, int(std::string(c.shown).size())), c.shown) << c.chip;
    m.expect_unpowered();
  }
}

TEST(Cop8saProgram, InternalUseMenuSwitchesTheDeviceCheck) {
  Cop8Run m;
  m.run_keys("Xz");
  EXPECT_EQ(m.at(11, 40, 40).find(" Internal Use: ") != std::string::npos, true) << m.at(11, 40, 40);
  EXPECT_EQ(m.text(12, 41, "<1> ID check:  Enable"), "<1> ID check:  Enable");
  EXPECT_EQ(m.text(22, 41, "SELECT NUMBER <1,2>? "), "SELECT NUMBER <1,2>? ");

  Cop8Run shown;
  shown.run_keys("Xz1");
  EXPECT_EQ(shown.text(12, 55, "Disable"), "Disable");

  Cop8Run off("cop8sac740+secured");
  off.run_keys("Xz1\rT1\r\r2PY");
  EXPECT_EQ(off.text(13, 41, " ID check : Disable"), " ID check : Disable") << "told on the first work row";
  EXPECT_EQ(off.text(15, 41, "Program error ! at 0000"), "Program error ! at 0000") << "the secured part takes no byte";

  Cop8Run id;
  id.run_keys("T1\r\rXz2");
  EXPECT_EQ(id.text(17, 42, " Device Code : 21"), " Device Code : 21");
  EXPECT_EQ(id.text(19, 42, " MEMORY SIZE : 0 0 0 0 0"), " MEMORY SIZE : 0 0 0 0 0");
  EXPECT_EQ(id.text(21, 42, " ECON RAM bit : 0 , Security bit: 0 "), " ECON RAM bit : 0 , Security bit: 0 ");
  id.expect_unpowered();
}

// Key E: ECON and UES edited in the buffer and programmed alone; the ECON write never
// sets the security bit.
TEST(Cop8saProgram, EconAndUesScreen) {
  struct Entry {
    const char* keys;
    int econ;
  };
  for (const Entry e : {Entry{"T1\r\r2E1FF\r", 0x7F}, Entry{"T1\r\r2E1g1\r", 0x01}, Entry{"T1\r\r2E1", 0x04}}) {
    Cop8Run m;
    m.run.keys.text(e.keys).key(platform::keys::Esc);
    EXPECT_THROW(m.run.start(), platform::KeysExhausted);
    EXPECT_EQ(m.run.program->buffers().main.ReadBuffer(0x1000) & 0xFF, e.econ) << e.keys;
  }

  Cop8Run p;
  p.run.keys.text("T1\r\r2E121\r3");
  p.run.keys.text("4").key(platform::keys::Right).key(platform::keys::Right).text("41\r6");
  EXPECT_THROW(p.run.start(), platform::KeysExhausted);
  EXPECT_EQ(p.text(17, 41, " Program ok"), " Program ok");
  EXPECT_EQ(p.part->econ(), 0x81) << "bit 7 forced, the security bit left to the security menu";
  EXPECT_EQ(p.part->byte(0), 0x00) << "program memory untouched";
  EXPECT_EQ(p.part->ues(0), 'C');
  EXPECT_EQ(p.part->ues(1), 0x41);

  Cop8Run r;
  r.run_keys("T1\r\r2PY\rE5");
  EXPECT_EQ(r.text(19, 41, "      43  4F  50  38  53  41  2D  31"), "      43  4F  50  38  53  41  2D  31");
  EXPECT_EQ(r.text(20, 41, "Read ok"), "Read ok");
  r.expect_unpowered();
}

}  // namespace
