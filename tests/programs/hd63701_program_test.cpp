// hd63701-mcu whole on simulated HD63705V0 and HD63701X0 parts: the two kinds' pulse
// loops with the 3 x n ms over-program pulse the part measured, Vpp for the run or per
// pulse, read, verify and blank check, a dead cell.

#include <gtest/gtest.h>

#include <random>

#include "byte_eprom_run.hpp"

namespace {

struct Hd63701Run : frame_test::ByteEpromRun {
  Hd63701Run(const std::string& chip, int type, int byte = -1)
      : ByteEpromRun("hd63701-mcu", chip, byte, 7, type ? "T" + std::to_string(type) + "\r" : "") {}
};

struct Kind {
  const char* chip;
  int type;
};
constexpr Kind kKinds[] = {{"hd63705v0", 0}, {"hd63701x0", 3}};

TEST(Hd63701Program, BothKindsProgramVerifyAndReadTheEprom) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.chip);
    Hd63701Run h(k.chip, k.type);
    h.keys("PY");
    EXPECT_EQ(h.at(14, 41, 10), "Program ok");
    EXPECT_EQ(h.at(16, 41, 9), "Verify ok");
    EXPECT_EQ(h.at(7, 73, 4), "0FFF");
    Hd63701Run r(k.chip, k.type);
    r.keys("PY\r2RY");
    EXPECT_EQ(r.at(14, 41, 7), "Read ok");
    std::mt19937 random(7);
    for (std::uint32_t a = 0; a < 0x1000; ++a) {
      const auto byte = std::uint8_t(random());
      ASSERT_EQ(h.part->cells().read(a), byte) << a;
      ASSERT_EQ(r.run.program->buffers().main.ReadBuffer(a), byte) << a;
    }
    h.run.expect_unpowered();
  }
}

TEST(Hd63701Program, OverProgramIsThreeTimesTheTriesFromOneTo25) {
  struct Case {
    const char* flags;
    std::size_t pulses;
    std::uint64_t over_ms;
  };
  for (const Kind& k : kKinds)
    for (const Case& c : {Case{"", 1, 3}, Case{":blank+pulses=25", 25, 75}}) {
      SCOPED_TRACE(std::string(k.chip) + c.flags);
      Hd63701Run h(std::string(k.chip) + c.flags, k.type, 0x00);
      h.keys("PY");
      EXPECT_EQ(h.at(14, 41, 10), "Program ok");
      const auto p = h.part->pulses_at(0x7FF);
      ASSERT_EQ(p.size(), c.pulses + 1);
      EXPECT_GE(p.back().width_ns, c.over_ms * 1'000'000u);
      EXPECT_LT(p.back().width_ns, c.over_ms * 1'000'000u + 10'000u);
    }
}

TEST(Hd63701Program, ADeadCellEndsAfter25TriesAndABlankCheckFindsAProgrammedByte) {
  for (const Kind& k : kKinds) {
    SCOPED_TRACE(k.chip);
    Hd63701Run dead(std::string(k.chip) + ":blank+stuck=2748.1", k.type, 0x00);
    dead.keys("PY");
    EXPECT_EQ(dead.at(14, 41, 23), "Program error ! at 0ABC");
    EXPECT_EQ(dead.part->pulses_at(0xABC).size(), 25u);
    dead.run.expect_latches_idle();

    Hd63701Run used(std::string(k.chip) + ":blank+notblank=FFF", k.type);
    used.keys("BY");
    EXPECT_EQ(used.at(14, 41, 25), "Blank check error at 0FFF");
  }
}

}  // namespace
