// 87c751-mcu whole on its simulated 87C75x parts: AUTO with the lock bits read back, a
// lock bit that does not take, the 87C054's address hole in program, read, compare and
// blank check, the split data bus of the 87C752 on the latches, the key table through
// the code and back from the part, the 87C542's signature read.
#include <gtest/gtest.h>

#include <random>

#include "part_run.hpp"
#include "platform/port_trace.hpp"
#include "sim/chips/mcu/c75x.hpp"

using platform::keys::Enter;

namespace {

struct Run75x : frame_test::PartRun<sim::chips::C75xChip> {
  explicit Run75x(const std::string& chip = "philips87c751", int byte = -1)
      : PartRun("87c751-mcu", sim::chips::make_c75x_part(chip), byte, 9) {
    EXPECT_TRUE(part) << chip;
  }
  const sim::chips::Mcs51Core& core() const { return part->core(); }
  // Key 2 fills all 64 KB with random bytes instead.
  void load_whole_buffer() {
    run.before_run = [](shell::Program& p) {
      p.set_menu(shell::MenuAction::Load, [](shell::Program& q) {
        std::mt19937 random(3);
        for (std::uint32_t a = 0; a < 0x10000; ++a) q.buffers().main.WriteToBuffer(random() & 0xFF, a);
      });
    };
  }
};

TEST(C75xProgram, AutoProgramsBothLockBitsAndReadsThemBack) {
  Run75x r;
  r.run_keys("2AY");
  EXPECT_EQ(r.at(18, 41, 14), "Blank check ok");
  EXPECT_EQ(r.at(19, 41, 10), "Program ok");
  EXPECT_EQ(r.at(20, 41, 9), "Verify ok");
  EXPECT_EQ(r.at(22, 41, 2), "OK");
  EXPECT_TRUE(r.core().lock_bit(1));
  EXPECT_TRUE(r.core().lock_bit(2));
  std::mt19937 random(9);
  for (std::uint32_t a = 0; a < 0x800; ++a) ASSERT_EQ(r.core().code(a), random() & 0xFF) << a;
  EXPECT_EQ(r.part->refused_strobes(), 0);
  r.expect_unpowered();
}

TEST(C75xProgram, ALockBitThatDoesNotTakeIsAnError) {
  struct Case {
    const char* keys;
    int row;
    const char* text;
  };
  // AUTO's Y and the lock menu's Y both ask for both bits: one is not enough.
  for (const Case& c : {Case{"2AY", 22, "Program error !"}, Case{"LY", 20, "ERROR !"}}) {
    Run75x r("philips87c751:blank+deadlock=2");
    r.run_keys(c.keys);
    EXPECT_EQ(r.at(c.row, 41, int(std::string_view(c.text).size())), c.text) << c.keys;
    EXPECT_TRUE(r.core().lock_bit(1));
    EXPECT_FALSE(r.core().lock_bit(2));
  }
  Run75x status("philips87c751:blank+deadlock=2");
  status.run_keys("L13");
  EXPECT_EQ(status.at(20, 41, 24), "Lock bit 1 is programmed");
  EXPECT_EQ(status.at(21, 41, 28), "Lock bit 2 is not programmed");
}

TEST(C75xProgram, The87C054ZoneSkipsItsHoleAndReadsItAsZero) {
  Run75x r("philips87c054");
  r.load_whole_buffer();
  r.run_keys("T2\r" "2PY\r" "RY\r" "CY");
  EXPECT_EQ(r.at(2, 0, 24), "ADAPTOR: -054           ");
  EXPECT_EQ(r.part->hole_pulses(), 0);
  std::mt19937 random(3);
  for (std::uint32_t a = 0; a < 0xD000; ++a) {
    const std::uint8_t d = random() & 0xFF;
    if (a >= 0x4000 && a < 0xC000) {
      ASSERT_EQ(r.core().code(a), 0xFF) << a;
      ASSERT_EQ(r.run.program->buffers().main.ReadBuffer(a), 0x00) << a;
    } else {
      ASSERT_EQ(r.core().code(a), d) << a;
      ASSERT_EQ(r.run.program->buffers().main.ReadBuffer(a), d) << a;
    }
  }
  EXPECT_EQ(r.at(14, 41, 10), "Compare ok");
  r.expect_unpowered();
}

TEST(C75xProgram, TheBlankCheckOfThe87C054SkipsTheHole) {
  Run75x blank("philips87c054");
  blank.run_keys("T2\rBY");
  EXPECT_EQ(blank.at(14, 41, 14), "Blank check ok");
  Run75x late("philips87c054:blank+notblank=C000");
  late.run_keys("T2\rBY");
  EXPECT_EQ(late.at(14, 41, 25), "Blank check error at C000");
}

TEST(C75xProgram, The87C752SplitsEachByteOverTwoLatches) {
  Run75x r("philips87c752", 0xA5);
  r.run.record_transfers = true;
  r.run_keys("T1\r" "2PY");
  EXPECT_EQ(r.at(16, 41, 9), "Verify ok");
  EXPECT_EQ(r.at(2, 0, 24), "ADAPTOR: -751/-SS/752-PL");
  const auto all = platform::latch_accesses(r.run.transfers(), 0x2E0);
  bool seen = false;
  for (std::size_t i = 1; i < all.size() && !seen; ++i)
    seen = all[i - 1].kind == platform::LatchAccess::Kind::Write && all[i - 1].code == 0xE4 &&
           all[i - 1].value == 0x85 && all[i].code == 0xE3 && all[i].value == 0x2C;
  EXPECT_TRUE(seen) << "A5h as E4 = 85h, then E3 = 2Ch";
  EXPECT_EQ(r.core().code(0x7FF), 0xA5);
}

TEST(C75xProgram, TheKeyTableEncryptsTheCodeAndReadsBackIntoBothHalves) {
  Run75x r;
  // Byte 0 = 12h, byte 3 = 34h through the grid; programmed, then code through it.
  r.run.keys.text("2E112FFFF34").key(Enter).text("2\r").text("PY\r");
  // A new type selection sets the key to FFh; 0 reads it from the part.
  r.run.keys.text("T0\rE0");
  r.run_keys("");
  EXPECT_EQ(r.core().key(0), 0x12);
  EXPECT_EQ(r.core().key(3), 0x34);
  EXPECT_EQ(r.at(17, 1, 2), "ok");
  EXPECT_EQ(r.at(8, 47, 8), "12FFFF34") << "the box shows the key read from the part";
  EXPECT_EQ(r.run.attribute(10, 41), 0x7F) << "a 16-byte key has one row: the box ends on row 9";
  // Address 13h reads with key byte 3: its code was programmed through it.
  std::mt19937 random(9);
  for (std::uint32_t a = 0; a < 0x800; ++a) ASSERT_EQ(r.core().code(a), random() & 0xFF) << a;
}

TEST(C75xProgram, OnlyThe87C542ReadsItsSignature) {
  Run75x wide("philips87c542:blank+id=77");
  wide.run_keys("T7\rXyY");
  EXPECT_EQ(wide.at(14, 41, 7), "Read ok");
  EXPECT_EQ(wide.at(16, 42, 29), "Signature code(0X3030H) = 15H");
  EXPECT_EQ(wide.at(17, 42, 29), "Signature code(0X3131H) = 77H");
  Run75x small;
  small.run_keys("XyY");
  EXPECT_EQ(small.at(11, 40, 40).find("READ SIGNATURE"), std::string::npos);
}

TEST(C75xProgram, The87C542sComplementedLockStatusReadsRight) {
  Run75x r("philips87c542");
  r.run_keys("T7\rL1\r" "L3");
  EXPECT_EQ(r.at(20, 41, 24), "Lock bit 1 is programmed");
  EXPECT_EQ(r.at(21, 41, 28), "Lock bit 2 is not programmed");
  EXPECT_TRUE(r.core().lock_bit(1));
}

// The 87C542 clears the right-hand panel for the I/O menu and draws its status line and
// key box again after it (the I/O menu's window takes the box's last row).
TEST(C75xProgram, TheWideTypesRedrawTheirStatusAndKeyBoxAfterTheIoMenu) {
  Run75x shown, after_io;
  shown.run_keys("T7\r");
  after_io.run_keys("T7\r5\r");
  EXPECT_EQ(after_io.at(0, 40, 40), shown.at(0, 40, 40));
  EXPECT_EQ(after_io.at(0, 40, 8), "* TYPE: ");
  for (int row = 8; row <= 10; ++row) EXPECT_EQ(after_io.at(row, 40, 40), shown.at(row, 40, 40)) << row;
  EXPECT_NE(after_io.at(7, 40, 40).find("current Encryption code"), std::string::npos);
  for (int row = 11; row <= 23; ++row) EXPECT_EQ(after_io.at(row, 40, 40), std::string(40, ' ')) << row;
}

}  // namespace
