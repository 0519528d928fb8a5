// 97c100-mcu whole on its simulated 97C100: the key table through the code, the
// signature check before any programming voltage, the blank check that does not decode,
// the key editor's line and file bounds, the lock bits that are not read back.
#include <gtest/gtest.h>

#include <random>

#include "part_run.hpp"
#include "sim/chips/mcu/c100.hpp"

namespace {

struct RunC100 : frame_test::PartRun<sim::chips::C100Chip> {
  explicit RunC100(const std::string& chip = "philips97c100", int byte = -1)
      : PartRun("97c100-mcu", sim::chips::make_c100_part(chip), byte, 7) {
    EXPECT_TRUE(part) << chip;
  }
  const sim::chips::Mcs51Core& core() const { return part->core(); }
};

// Key byte i = i except byte 0 (A5h), set through the editor's first line.
std::string key_line() {
  std::string line = "A5";
  for (int i = 1; i < 32; ++i) {
    char pair[4];
    std::snprintf(pair, sizeof pair, "%02X", i);
    line += pair;
  }
  return line;
}

TEST(C100Program, TheKeyTableProgramsTheCodeThatReadsBackPlain) {
  RunC100 r;
  r.run_keys("2E1" + key_line() + "\r\r2\rPY");
  EXPECT_EQ(r.at(14, 41, 10), "Program ok");
  EXPECT_EQ(r.at(16, 41, 9), "Verify ok");
  EXPECT_EQ(r.core().key(0), 0xA5);
  EXPECT_EQ(r.core().key(31), 0x1F);
  EXPECT_EQ(r.core().key(32), 0xFF) << "the second block's line was empty";
  std::mt19937 random(7);
  for (std::uint32_t a = 0; a < 0x1000; ++a) ASSERT_EQ(r.core().code(a), random() & 0xFF) << a;
  r.expect_unpowered();
}

TEST(C100Program, CompareAndReadDecodeWithTheKey) {
  RunC100 compare;
  compare.run_keys("2E1" + key_line() + "\r\r2\rPY\rCY");
  EXPECT_EQ(compare.at(14, 41, 10), "Compare ok");
  RunC100 read;
  read.run_keys("2E1" + key_line() + "\r\r2\rPY\rRY");
  EXPECT_EQ(read.at(14, 41, 7), "Read ok");
  read.expect_unpowered();
}

TEST(C100Program, AWrongSignatureIsRefusedBeforeAnyProgrammingVoltage) {
  RunC100 r("philips97c100:blank+id=55");
  r.run_keys("2PY");
  EXPECT_EQ(r.at(22, 41, 18), " incorrect Device ");
  const sim::chips::Mcs51Pulses& p = r.core().pulses(sim::chips::Mcs51Target::Code);
  EXPECT_EQ(p.counted + p.refused, 0);
  EXPECT_EQ(p.last_vpp_mv, 0);
  EXPECT_EQ(r.core().code(0), 0xFF);
  r.expect_unpowered();
}

TEST(C100Program, BlankCheckFailsAtTheFirstKeyByteThatIsNotFF) {
  RunC100 r;
  r.run_keys("E1FFFFFF12\r\r2\rBY");
  EXPECT_EQ(r.at(14, 41, 25), "Blank check error at 0003");
}

TEST(C100Program, TheEditLineStaysInsideItsBlockAndLeavesNibblesItCannotRead) {
  RunC100 r;
  // 33 pairs on the first line: the 33rd would be key byte 20h.
  r.run_keys("E1G5" + std::string(64, '0') + "\r\r2");
  EXPECT_EQ(r.core().key(0), 0xF5) << "G leaves the high nibble";
  EXPECT_EQ(r.core().key(31), 0x00);
  EXPECT_EQ(r.core().key(32), 0xFF);
}

TEST(C100Program, AShortKeyFileSaysHowManyBytesItGave) {
  frame_test::ScratchDir dir;
  dir.write("short.key", std::string(10, '\x42'));
  frame_test::InDirectory in(dir.path());
  RunC100 r;
  r.run_keys("E3short.key\r");
  EXPECT_EQ(r.at(16, 1, 33), "Short file: 10 of 64 bytes loaded");
}

TEST(C100Program, LockBitsAreProgrammedAndNotToldAsChecked) {
  RunC100 menu;
  menu.run_keys("L2");
  EXPECT_FALSE(menu.core().lock_bit(1));
  EXPECT_TRUE(menu.core().lock_bit(2)) << "the menu's 2: lock bit 2 alone";
  EXPECT_EQ(menu.at(20, 41, 20), "done (not read back)");

  RunC100 autos;
  autos.run_keys("2A2");
  EXPECT_EQ(autos.at(20, 41, 9), "Verify ok");
  EXPECT_TRUE(autos.core().lock_bit(1)) << "AUTO's 2: both lock bits";
  EXPECT_TRUE(autos.core().lock_bit(2));
  EXPECT_EQ(autos.at(22, 41, 20), "done (not read back)");
  autos.expect_unpowered();
}

}  // namespace
