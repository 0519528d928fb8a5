// hd647180-mcu whole on a simulated HD647180X: the 50-try program loop with its 4 x n ms
// over-program pulse as the part measured it, read and verify over the blank check's
// cycle, and the security and expansion-prohibition bytes written with one pulse and
// told as not read back.

#include <gtest/gtest.h>

#include <random>

#include "byte_eprom_run.hpp"

namespace {

struct Hd647180Run : frame_test::ByteEpromRun {
  explicit Hd647180Run(const std::string& chip = "hd647180x", int byte = -1)
      : ByteEpromRun("hd647180-mcu", chip, byte, 9) {}
};

TEST(Hd647180Program, ProgramVerifyAndReadTheWholeEprom) {
  Hd647180Run h;
  h.keys("PY");
  EXPECT_EQ(h.at(13, 41, 6), " OK ! ") << "program";
  EXPECT_EQ(h.at(15, 41, 6), " OK ! ") << "verify";
  EXPECT_EQ(h.at(8, 73, 4), "3FFF");
  Hd647180Run r;
  r.keys("PY\r2RY");
  EXPECT_EQ(r.at(13, 41, 6), " OK ! ") << "read";
  std::mt19937 random(9);
  for (std::uint32_t a = 0; a < 0x4000; ++a) {
    const auto byte = std::uint8_t(random());
    ASSERT_EQ(h.part->cells().read(a), byte) << a;
    ASSERT_EQ(r.run.program->buffers().main.ReadBuffer(a), byte) << a;
  }
  EXPECT_EQ(h.part->cells().read(0x4000), 0xFF) << "nothing beyond the array";
  h.run.expect_unpowered();
}

TEST(Hd647180Program, OverProgramIsFourTimesThePulsesAndADeadCellFailsAfter50) {
  Hd647180Run slow("hd647180x:blank+pulses=3", 0x00);
  slow.keys("PY");
  EXPECT_EQ(slow.at(13, 41, 6), " OK ! ");
  const auto p = slow.part->pulses_at(0x20);
  ASSERT_EQ(p.size(), 4u);
  EXPECT_GE(p[3].width_ns, 12'000'000u);
  EXPECT_LT(p[3].width_ns, 12'010'000u);

  Hd647180Run dead("hd647180x:blank+stuck=1000.7", 0x00);
  dead.keys("PY");
  EXPECT_EQ(dead.at(13, 41, 24), "Program error ! at 03E8 ");
  EXPECT_EQ(dead.part->pulses_at(0x3E8).size(), 50u);
  dead.run.expect_latches_idle();

  Hd647180Run programmed("hd647180x:blank+notblank=123");
  programmed.keys("BY");
  EXPECT_EQ(programmed.at(13, 41, 25), "Blank check error at 0123");
}

TEST(Hd647180Program, SecurityAndExpansionProhibitionWriteFCWithOnePulseUnchecked) {
  struct Case {
    const char* key;
    std::uint32_t address;
  };
  for (const Case& c : {Case{"S", 0x4000}, Case{"E", 0x5000}}) {
    SCOPED_TRACE(c.key);
    Hd647180Run h;
    h.keys(std::string(c.key) + "Y");
    EXPECT_EQ(h.at(12, 41, 16), "Starting now... ");
    EXPECT_EQ(h.at(13, 41, 24), " Written, not read back ");
    const auto p = h.part->pulses_at(c.address);
    ASSERT_EQ(h.part->pulses().size(), 1u);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_TRUE(p[0].counted);
    EXPECT_EQ(h.part->cells().read(c.address), 0xFC);
    EXPECT_FALSE(h.run.programmer.led_on());
    h.run.expect_unpowered();
  }
}

}  // namespace
