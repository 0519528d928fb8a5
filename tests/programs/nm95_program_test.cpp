// nm95-eeprom whole on a simulated NM95HS01/02: auto programs and verifies the 13 bytes
// in both packages, a write-disabled part fails the verify after programming, the
// warnings of the write-disable bit, the data protection that keeps the part's data and
// the user's buffer, and the read and display of the part.
#include <gtest/gtest.h>

#include "part_run.hpp"
#include "sim/chips/memory/nm95.hpp"

namespace {

using sim::chips::Nm95;

struct Nm95Run : frame_test::PartRun<Nm95> {
  explicit Nm95Run(const std::string& chip = "nm95hs01", int byte = -1)
      : PartRun("nm95-eeprom", sim::chips::make_nm95(chip), byte, 4) {
    EXPECT_TRUE(part) << chip;
    run.keys.set_idle_polls(5000);  // the passes poll no key
  }
  std::uint8_t buffer(std::uint32_t a) const { return std::uint8_t(run.program->buffers().main.ReadBuffer(a)); }
};

TEST(Nm95Program, AutoProgramsAndVerifiesThirteenBytesInBothPackages) {
  struct Case {
    const char* chip;
    const char* keys;
  };
  for (const Case c : {Case{"nm95hs01", "2AY"}, Case{"nm95hs01+pins=14", "T1\r\r2AY"}}) {
    Nm95Run n(c.chip);
    n.run_keys(c.keys);
    EXPECT_EQ(n.at(15, 41, 12), "Program OK !") << c.chip;
    EXPECT_EQ(n.at(17, 41, 11), "Verify OK !") << c.chip;
    EXPECT_EQ(n.at(6, 72, 4), "000C") << c.chip;
    for (std::uint32_t a = 0; a < sim::chips::kNm95Bytes; ++a) ASSERT_EQ(n.part->byte(a), n.buffer(a)) << c.chip << a;
    EXPECT_EQ(n.part->writes(), 13) << c.chip;
    n.expect_unpowered();
  }
}

TEST(Nm95Program, AWriteDisabledPartFailsTheVerifyAfterProgramming) {
  Nm95Run n("nm95hs01+disabled", 0x5A);
  n.run_keys("2PY");
  EXPECT_EQ(n.at(15, 41, 12), "Program OK !") << "programming reads nothing back";
  EXPECT_EQ(n.at(17, 41, 21), "Program error at 0000");
  EXPECT_EQ(n.part->writes(), 0);
  n.expect_unpowered();
}

TEST(Nm95Program, ProgramAndAutoWarnWhileBufferByteZeroSetsTheWriteDisableBit) {
  for (int byte : {0x5B, 0x5A}) {
    Nm95Run n("nm95hs01", byte);
    n.run_keys("2P");
    const bool warned = n.at(14, 41, 36) == "Warning: You set WriteDisableBit 1. ";
    EXPECT_EQ(warned, byte == 0x5B) << byte;
    if (byte == 0x5B) { EXPECT_EQ(n.at(17, 41, 36), "WriteDisableBit => Byte 0,Bit 0.    "); }
  }
}

TEST(Nm95Program, DataProtectionSetsTheBitOverThePartsDataAndKeepsTheBuffer) {
  Nm95Run warned("nm95hs02", 0x5A);
  warned.run_keys("2S");
  EXPECT_EQ(warned.at(16, 41, 36), "           reprogramming!           ");

  Nm95Run n("nm95hs02", 0x5A);
  for (std::uint32_t a = 0; a < sim::chips::kNm95Bytes; ++a) n.part->set_byte(a, std::uint8_t(0xC0 + 2 * a));
  n.run_keys("2SY");
  EXPECT_EQ(n.at(15, 41, 12), "Program OK !");
  EXPECT_EQ(n.part->byte(0), 0xC1);
  for (std::uint32_t a = 1; a < sim::chips::kNm95Bytes; ++a) ASSERT_EQ(n.part->byte(a), 0xC0 + 2 * a) << a;
  for (std::uint32_t a = 0; a < sim::chips::kNm95Bytes; ++a) ASSERT_EQ(n.buffer(a), 0x5A) << a;
  n.expect_unpowered();
}

// A protection the part does not take is told as the difference its read-back finds.
TEST(Nm95Program, DataProtectionThatDoesNotTakeIsAnError) {
  Nm95Run n("nm95hs01+stuck=0.0", 0x5A);
  n.run_keys("2SY");
  EXPECT_EQ(n.at(15, 41, 21), "Program error at 0000");
  EXPECT_FALSE(n.part->write_disabled());
}

TEST(Nm95Program, TheDisplayListsThePartAndTheReadFillsTheFirstBytes) {
  const auto lettered = [](Nm95* part) {
    for (std::uint32_t a = 0; a < sim::chips::kNm95Bytes; ++a) part->set_byte(a, std::uint8_t(0x41 + a));
  };
  Nm95Run shown("nm95hs01+pins=14", 0x5A);
  lettered(shown.part);
  shown.run_keys("T1\r\r2D");
  EXPECT_EQ(shown.at(1, 0, 56), "0000  41 42 43 44 45 46 47 48 --49 4A 4B 4C 4D 5A 5A 5A ");
  EXPECT_EQ(shown.buffer(0), 0x5A) << "the display reads into an image of its own";
  shown.expect_unpowered();

  Nm95Run n("nm95hs01", 0x5A);
  lettered(n.part);
  n.run_keys("2RY");
  EXPECT_EQ(n.at(15, 41, 9), "Read OK !");
  for (std::uint32_t a = 0; a < sim::chips::kNm95Bytes; ++a) ASSERT_EQ(n.buffer(a), 0x41 + a) << a;
  EXPECT_EQ(n.buffer(13), 0x5A);
  n.expect_unpowered();
}

}  // namespace
