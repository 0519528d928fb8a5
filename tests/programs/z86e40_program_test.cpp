// z86e40-mcu whole on a simulated Z86E40: the program, verify, blank-check, auto, read,
// display and option-bit screens over the EPROM-mode module.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "part_run.hpp"
#include "sim/chips/mcu/z86e40.hpp"

namespace {

// A run with the part `chip` describes in the socket (none: an empty socket).
struct Z86Run : frame_test::PartRun<sim::chips::Z86e40Chip> {
  explicit Z86Run(const std::string& chip = "z86e40", int byte = -1)
      : PartRun("z86e40-mcu", chip == "none" ? nullptr : sim::chips::make_z86e40_chip(chip), byte, 3) {
    EXPECT_TRUE(chip == "none" || part) << chip;
  }
};

TEST(Z86e40Program, ProgramsAndVerifiesTheWholePart) {
  Z86Run z;
  z.run_keys("2PY");
  EXPECT_EQ(z.at(13, 41, 18), "Programming now...");
  EXPECT_EQ(z.at(14, 41, 10), "Program ok");
  EXPECT_EQ(z.at(15, 41, 16), "Verifying now...");
  EXPECT_EQ(z.at(16, 41, 9), "Verify ok");
  EXPECT_EQ(z.at(6, 73, 4), "0FFF") << "the last address programmed";
  std::mt19937 random(3);
  for (std::uint32_t a = 0; a < 0x1000; ++a) ASSERT_EQ(z.part->byte(a), random() & 0xFF) << a;
  z.expect_unpowered();
  EXPECT_TRUE(z.run.programmer.led_on());
}

TEST(Z86e40Program, AStuckCellIsAProgramErrorAtItsAddress) {
  Z86Run z("z86e40+stuck=0x7FF.0", 0x00);
  z.run_keys("2PY");
  EXPECT_EQ(z.at(14, 41, 24), "Program error ! at 07FF ");
  EXPECT_EQ(z.at(15, 41, 16), "                ") << "no verify after the failure";
  EXPECT_EQ(z.part->byte(0x800), 0xFF);
  z.expect_unpowered();
  EXPECT_FALSE(z.run.programmer.led_on());
}

TEST(Z86e40Program, AnEmptySocketIsAProgramErrorAtTheFirstAddress) {
  Z86Run z("none", 0x00);
  z.run_keys("2PY");
  EXPECT_EQ(z.at(14, 41, 24), "Program error ! at 0000 ");
  z.expect_unpowered();
}

TEST(Z86e40Program, EscStopsTheWalkWithThePartUnpowered) {
  Z86Run z;
  z.run.keys.text("2PY").typed_ahead(platform::keys::Esc);
  EXPECT_THROW(z.run.start(), platform::KeysExhausted);
  EXPECT_EQ(z.at(14, 41, 19), "Program error ! at ");
  EXPECT_EQ(z.part->byte(0xFFF), 0xFF) << "the walk stopped";
  z.expect_unpowered();
}

// Key 2 applies the next of `fills` to the buffer.
void load_in_turn(Z86Run& z, std::vector<std::function<std::uint8_t(std::uint32_t)>> fills) {
  z.run.before_run = [fills = std::move(fills), next = std::make_shared<std::size_t>(0)](shell::Program& p) {
    p.set_menu(shell::MenuAction::Load, [fills, next](shell::Program& q) {
      const auto& fill = fills.at(std::min(*next, fills.size() - 1));
      ++*next;
      for (std::uint32_t a = 0; a < 0x1000; ++a) q.buffers().main.WriteToBuffer(fill(a), a);
    });
  };
}

std::uint8_t pattern(std::uint32_t a) { return std::uint8_t(a * 7 + (a >> 8)); }

// Blank check of a blank part and of one with a byte programmed at 7FFh; verify against
// the buffer programmed and against one that differs at 123h; read back.
TEST(Z86e40Program, BlankCheckVerifyAndRead) {
  Z86Run blank;
  blank.run_keys("BY");
  EXPECT_EQ(blank.at(11, 45, 23), "   BLANK CHECK device: ");
  EXPECT_EQ(blank.at(13, 41, 21), "Blank checking now...");
  EXPECT_EQ(blank.at(14, 41, 14), "Blank check ok");

  Z86Run one;
  load_in_turn(one, {[](std::uint32_t a) { return std::uint8_t(a == 0x7FF ? 0x5A : 0xFF); }});
  one.run_keys("2PY\rBY");
  EXPECT_EQ(one.at(14, 41, 25), "Blank check error at 07FF");

  Z86Run verify;
  load_in_turn(verify, {pattern, [](std::uint32_t a) { return std::uint8_t(a == 0x123 ? 0 : pattern(a)); }});
  verify.run_keys("2PY\rVY");
  EXPECT_EQ(verify.at(11, 45, 23), "   VERIFY with buffer: ");
  EXPECT_EQ(verify.at(14, 41, 9), "Verify ok");
  Z86Run differs;
  load_in_turn(differs, {pattern, [](std::uint32_t a) { return std::uint8_t(a == 0x123 ? 0 : pattern(a)); }});
  differs.run_keys("2PY\r2VY");
  EXPECT_EQ(differs.at(14, 41, 20), "Verify error at 0123");

  Z86Run read;
  load_in_turn(read, {pattern, [](std::uint32_t) { return std::uint8_t(0); }});
  read.run_keys("2PY\r2RY");
  EXPECT_EQ(read.at(13, 41, 14), "Reading now...");
  EXPECT_EQ(read.at(14, 41, 7), "Read ok");
  for (std::uint32_t a = 0; a < 0x1000; ++a) ASSERT_EQ(read.run.program->buffers().main.ReadBuffer(a), pattern(a)) << a;
  read.expect_unpowered();
}

// Auto: blank check, program, verify, then the lock bit, whose result is not examined.
TEST(Z86e40Program, AutoEndsWithTheLockBit) {
  Z86Run z;
  z.run_keys("2AY");
  EXPECT_EQ(z.at(11, 45, 10), "   AUTO : ");
  EXPECT_EQ(z.at(14, 41, 14), "Blank check ok");
  EXPECT_EQ(z.at(16, 41, 10), "Program ok");
  EXPECT_EQ(z.at(18, 41, 9), "Verify ok");
  EXPECT_EQ(z.at(19, 41, 27), "Programming lock bit now...");
  EXPECT_EQ(z.at(20, 41, 10), "program ok");
  EXPECT_TRUE(z.part->lock_bit());
  EXPECT_FALSE(z.part->rc_oscillator());
  EXPECT_FALSE(z.part->ram_protect());
  z.expect_unpowered();

  // A part that fails the blank check gets neither program nor lock bit.
  Z86Run programmed;
  load_in_turn(programmed, {[](std::uint32_t a) { return std::uint8_t(a == 0 ? 0 : 0xFF); }});
  programmed.run_keys("2PY\rAY");
  EXPECT_EQ(programmed.at(14, 41, 25), "Blank check error at 0000");
  EXPECT_FALSE(programmed.part->lock_bit());
}

// L, O and S each program their own option bit.
TEST(Z86e40Program, OptionScreensProgramTheirBit) {
  struct Case {
    const char* keys;
    const char* title;
    const char* done;
  };
  struct Bits {
    bool lock, rc, ram;
  };
  const std::pair<Case, Bits> cases[] = {
      {{"LY", "   program Lock bit: ", "ok"}, {true, false, false}},
      {{"OY", "  RC oscillator select : ", "program ok"}, {false, true, false}},
      {{"SY", "  RAM protect : ", "program ok"}, {false, false, true}},
  };
  for (const auto& [c, bits] : cases) {
    Z86Run z;
    z.run_keys(c.keys);
    EXPECT_EQ(z.at(11, 45, int(std::string(c.title).size())), c.title) << c.keys;
    EXPECT_EQ(z.at(12, 41, 26), "Ready to program (Y/<CR>)?") << c.keys;
    EXPECT_EQ(z.at(13, 41, 18), "Programming now...") << c.keys;
    EXPECT_EQ(z.at(14, 41, int(std::string(c.done).size())), c.done) << c.keys;
    EXPECT_EQ(z.part->lock_bit(), bits.lock) << c.keys;
    EXPECT_EQ(z.part->rc_oscillator(), bits.rc) << c.keys;
    EXPECT_EQ(z.part->ram_protect(), bits.ram) << c.keys;
    EXPECT_TRUE(z.run.programmer.led_on()) << c.keys;
    z.expect_unpowered();
  }
}

// The listing runs to the part's last line and waits for a key with the part unpowered.
TEST(Z86e40Program, DisplayListsThePartToItsEnd) {
  Z86Run z;
  load_in_turn(z, {pattern});
  z.run_keys("2PY\rD");
  bool last_line = false, closing = false;
  for (int row = 0; row < 25; ++row) {
    last_line |= z.run.row_text(row, 0, 16) == "0FF0  9F A6 AD B4";
    closing |= z.run.row_text(row, 0, 24) == "Press any key to continue";
  }
  EXPECT_TRUE(last_line);
  EXPECT_TRUE(closing);
  z.expect_unpowered();
}

}  // namespace
