// hd4074418-mcu and hd4074-mcu whole on simulated HMCS400 parts: 5-bit cells programmed
// as buffer | E0h, the over-program pulses the part measured, the verify that takes the
// unused bits as 1, the read, a dead cell, and the 8 KB types' 13 address lines.

#include <gtest/gtest.h>

#include <random>

#include "byte_eprom_run.hpp"
#include "platform/port_trace.hpp"

namespace {

// A run of `deliverable` with the part `chip` (type `type` chosen first), random bytes or `byte`.
struct HmcsRun : frame_test::ByteEpromRun {
  HmcsRun(const std::string& deliverable, const std::string& chip, int byte = -1, int type = 0)
      : ByteEpromRun(deliverable, chip, byte, 5, type ? "T" + std::to_string(type) + "\r" : "") {}
};

struct Board {
  const char* deliverable;
  const char* chip;
  std::uint32_t size;
  std::uint64_t over_ms_per_pulse;
};
constexpr Board kBoards[] = {
    {"hd4074418-mcu", "hd4074408fsc", 0x4000, 3},
    {"hd4074-mcu", "hd4074008fsc", 0x4000, 4},
};

TEST(Hmcs400Program, ProgramVerifyAndReadKeepFiveBitsWithTheUnusedBitsReadAsOne) {
  for (const Board& b : kBoards) {
    SCOPED_TRACE(b.deliverable);
    HmcsRun h(b.deliverable, b.chip);
    h.keys("PY");
    EXPECT_EQ(h.at(13, 41, 6), " OK ! ") << "program";
    EXPECT_EQ(h.at(15, 41, 6), " OK ! ") << "verify";
    HmcsRun r(b.deliverable, b.chip);
    r.keys("PY\r2RY");
    EXPECT_EQ(r.at(13, 41, 6), " OK ! ") << "read";
    std::mt19937 random(5);
    for (std::uint32_t a = 0; a < b.size; ++a) {
      const auto sent = std::uint8_t(random() | 0xE0);
      ASSERT_EQ(h.part->cells().read(a) | 0xE0, sent) << a;
      ASSERT_EQ(r.run.program->buffers().main.ReadBuffer(a), sent) << "read back " << a;
    }
    h.run.expect_unpowered();
  }
}

TEST(Hmcs400Program, OverProgramIsThreeOrFourTimesThePulsesTaken) {
  for (const Board& b : kBoards) {
    SCOPED_TRACE(b.deliverable);
    HmcsRun h(b.deliverable, std::string(b.chip) + ":blank+pulses=2", 0x00);
    h.keys("PY");
    EXPECT_EQ(h.at(13, 41, 6), " OK ! ");
    const auto p = h.part->pulses_at(0x10);
    ASSERT_EQ(p.size(), 3u);
    for (int i = 0; i < 2; ++i) {
      EXPECT_GE(p[i].width_ns, 1'000'000u);
      EXPECT_LT(p[i].width_ns, 1'010'000u);
    }
    EXPECT_GE(p[2].width_ns, 2 * b.over_ms_per_pulse * 1'000'000u);
    EXPECT_LT(p[2].width_ns, 2 * b.over_ms_per_pulse * 1'000'000u + 10'000u);
  }
}

TEST(Hmcs400Program, VerifyTakesBuffer1FAsTheBlankPartsFF) {
  for (const Board& b : kBoards) {
    SCOPED_TRACE(b.deliverable);
    HmcsRun same(b.deliverable, b.chip, 0x1F);
    same.keys("VY");
    EXPECT_EQ(same.at(13, 41, 6), " OK ! ");
    HmcsRun other(b.deliverable, b.chip, 0x0F);
    other.keys("VY");
    EXPECT_EQ(other.at(13, 41, 20), "Verify error at 0000");
  }
}

TEST(Hmcs400Program, ADeadCellStopsAtItsAddressAndABlankCheckSeesAProgrammedByte) {
  for (const Board& b : kBoards) {
    SCOPED_TRACE(b.deliverable);
    HmcsRun dead(b.deliverable, std::string(b.chip) + ":blank+stuck=4660.2", 0x00);
    dead.keys("PY");
    EXPECT_EQ(dead.at(13, 41, 24), "Program error ! at 1234 ");
    EXPECT_EQ(dead.part->pulses_at(0x1234).size(), 25u);
    dead.run.expect_latches_idle();

    HmcsRun blank(b.deliverable, b.chip);
    blank.keys("BY");
    EXPECT_EQ(blank.at(13, 41, 6), " OK ! ");
    HmcsRun programmed(b.deliverable, std::string(b.chip) + ":blank+notblank=2A0");
    programmed.keys("BY");
    EXPECT_EQ(programmed.at(13, 41, 25), "Blank check error at 02A0");
  }
}

// The 8 KB types drive A0-A12 only: latch E4h (A13-A14 of the larger types) is never written.
TEST(Hmcs400Program, An8KType_LeavesE4Untouched) {
  HmcsRun h("hd4074-mcu", "hd4074224s", -1, 8);
  h.run.record_transfers = true;
  h.keys("PY");
  EXPECT_EQ(h.at(1, 40, 16), "*TYPE: HD4074224");
  EXPECT_EQ(h.at(15, 41, 6), " OK ! ");
  for (const platform::LatchAccess& a : platform::latch_accesses(h.run.transfers(), 0x2E0)) {
    if (a.kind == platform::LatchAccess::Kind::Write && a.code == 0xE4) {
      ASSERT_EQ(a.value, 0xFF) << "only initio";
    }
  }
}

// hd4074-mcu's fourteen types fit its window in two columns, and a hexadecimal key
// chooses the types A to D its labels show.
TEST(Hmcs400Program, TheTypeMenuShowsAndTakesTypesAToD) {
  frame_test::ByteEpromRun open("hd4074-mcu", "hd4074094sh", -1, 5, "T");
  open.keys("");
  EXPECT_EQ(open.at(17, 41, 15), "6.HD4074608H/FS");
  EXPECT_EQ(open.at(17, 60, 14), "D.HD4074094S/H");
  EXPECT_EQ(open.run.row_text(24, 40, 79).find("HD40"), std::string::npos) << "nothing below the window";
  frame_test::ByteEpromRun chosen("hd4074-mcu", "hd4074094sh", -1, 5, "TD\r");
  chosen.keys("PY");
  EXPECT_EQ(chosen.at(1, 40, 19), "*TYPE: HD4074094S/H");
  EXPECT_EQ(chosen.at(13, 41, 6), " OK ! ");
  EXPECT_EQ(chosen.at(15, 41, 6), " OK ! ");
}

}  // namespace
