// cop87l-mcu whole on a simulated COP87L in its programming mode: the size read before
// the operations, the two-pass program and verify of 32 KB, a stuck byte left to the
// verify, ESC in the first pass, the Internal Use menu, key O, security and blank check.
#include <gtest/gtest.h>

#include "part_run.hpp"
#include "sim/chips/mcu/cop87l.hpp"

namespace {

std::uint8_t image_byte(std::uint32_t a) { return std::uint8_t((a * 131 + 7) ^ (a >> 7)); }

struct L87Run : frame_test::PartRun<sim::chips::Cop87lChip> {
  explicit L87Run(const std::string& chip = "cop87l88", std::function<std::uint8_t(std::uint32_t)> byte = image_byte)
      : PartRun("cop87l-mcu", sim::chips::make_cop87l_chip(chip), 0, 1) {
    EXPECT_TRUE(part) << chip;
    run.before_run = [byte](shell::Program& p) {
      p.set_menu(shell::MenuAction::Load, [byte](shell::Program& q) {
        for (std::uint32_t a = 0; a < 0x8000; ++a) q.buffers().main.WriteToBuffer(byte(a), a);
      });
    };
  }
  // The screen text where `expected` should stand, as long as it.
  std::string text(int row, int column, std::string_view expected) const { return at(row, column, int(expected.size())); }
};

TEST(Cop87lProgram, ProgramsAndVerifies32K) {
  L87Run m;
  m.run_keys("T1\r\r2PY");
  EXPECT_EQ(m.text(13, 41, "READ EPROM SIZE : 32 K EPROM"), "READ EPROM SIZE : 32 K EPROM");
  EXPECT_EQ(m.text(15, 41, "Program ok"), "Program ok");
  EXPECT_EQ(m.text(17, 41, "Verify ok"), "Verify ok");
  for (std::uint32_t a = 0; a < 0x8000; ++a) ASSERT_EQ(m.part->byte(a), image_byte(a)) << a;
  EXPECT_EQ(m.part->pulses(), 0x8000) << "a byte that reads back gets no further pulse";
  EXPECT_EQ(m.part->mode(), 0x00);
  m.expect_unpowered();
}

// The size comes from the architecture code: 2 K sets the device end to 7FFh.
TEST(Cop87lProgram, TheSizeReadEndsTheZone) {
  L87Run m("cop87l88+size=2K");
  m.run_keys("T1\r\r2PY");
  EXPECT_EQ(m.text(13, 41, "READ EPROM SIZE : 2 K EPROM"), "READ EPROM SIZE : 2 K EPROM");
  EXPECT_EQ(m.text(17, 41, "Verify ok"), "Verify ok");
  EXPECT_EQ(m.run.program->zones().devend, 0x7FFu);
  EXPECT_EQ(m.part->pulses(), 0x800);

  L87Run o("cop87l88+size=2K");
  o.run_keys("OY");
  EXPECT_EQ(o.text(14, 41, "Read ok"), "Read ok");
  EXPECT_EQ(o.text(16, 41, "EPROM SIZE : 2 K"), "EPROM SIZE : 2 K");
  EXPECT_EQ(o.run.program->zones().bufend, 0x7FFu);
}

// A byte that does not take its first pulse gets six more in the second pass; the verify
// tells it.
TEST(Cop87lProgram, AStuckByteIsLeftToTheVerify) {
  L87Run m("cop87l88+stuck=0x100.0", [](std::uint32_t a) { return a == 0x100 ? std::uint8_t(0x00) : image_byte(a); });
  m.run_keys("T1\r\r2PY");
  EXPECT_EQ(m.text(15, 41, "Program ok"), "Program ok");
  EXPECT_EQ(m.text(17, 41, "Verify error at 0100"), "Verify error at 0100");
  EXPECT_EQ(m.part->byte(0x101), image_byte(0x101)) << "the byte after it is read at its own address";
  EXPECT_EQ(m.part->pulses(), 0x8000 + 6);
}

// A byte needing three pulses: one in the first pass, six in the second.
TEST(Cop87lProgram, TheSecondPassFinishesSlowBytes) {
  L87Run m("cop87l88+pulses=3");
  m.run_keys("T1\r\r2PY");
  EXPECT_EQ(m.text(17, 41, "Verify ok"), "Verify ok");
  EXPECT_GT(m.part->pulses(), 0x8000);
}

TEST(Cop87lProgram, EscInTheFirstPassEndsTheOperation) {
  L87Run m;
  m.run.keys.text("T1\r\r2PY").typed_ahead(platform::keys::Esc);
  EXPECT_THROW(m.run.start(), platform::KeysExhausted);
  EXPECT_EQ(m.text(15, 41, "Program error ! at "), "Program error ! at ");
  EXPECT_LT(m.part->pulses(), 0x8000) << "no second pass after the ESC";
  EXPECT_EQ(m.part->byte(0x7FFF), 0xFF);
  m.expect_unpowered();
}

TEST(Cop87lProgram, InternalUseMenu) {
  L87Run m("cop87l88+size=2K");
  m.run_keys("T1\r\rXz1\r2PY");
  EXPECT_EQ(m.text(13, 41, " ID check : Disable"), " ID check : Disable");
  EXPECT_EQ(m.run.program->zones().devend, 0x7FFFu) << "the type's full size";

  L87Run id("cop87l88+size=1K");
  id.run_keys("Xz2");
  EXPECT_EQ(id.text(13, 41, "<2> Display COP 87LXX ID"), "<2> Display COP 87LXX ID");
  EXPECT_EQ(id.text(17, 42, " Device Code : 12"), " Device Code : 12");
  EXPECT_EQ(id.text(18, 42, " Architecture Code : E5"), " Architecture Code : E5");
  EXPECT_EQ(id.text(19, 42, " VALID MEMORY SIZE : 0 0 1"), " VALID MEMORY SIZE : 0 0 1");
  EXPECT_EQ(id.text(20, 42, " PF bit : 0 1"), " PF bit : 0 1");
  id.expect_unpowered();
}

TEST(Cop87lProgram, SecurityAndBlankCheck) {
  L87Run b;
  b.run_keys("BY");
  EXPECT_EQ(b.text(15, 41, "Blank check ok"), "Blank check ok");
  L87Run m;
  m.run_keys("SY");
  EXPECT_EQ(m.text(14, 41, "Security ok"), "Security ok");
  EXPECT_EQ(m.part->security(), 0xFF);
  m.expect_unpowered();
}

}  // namespace
