// tms320e-dsp whole on a simulated TMS320E: the pulse loop with its (j + 1) x f ms of
// over-program measured by the part, type 2's inverted A0, the protect bit, the read of
// a protected part, the keys during a walk.

#include <gtest/gtest.h>

#include <random>

#include "frame_fixture.hpp"
#include "sim/chips/mcu/scatter_mcu.hpp"

namespace {

using frame_test::ProgramRun;

// A run with the part `chip` in the socket, the type `type` selected (T, the number);
// key 1 fills the buffer with random bytes (or `byte`).
struct TmsRun {
  explicit TmsRun(const std::string& chip = "tms320e25", int type = 0, int byte = -1) : run("tms320e-dsp") {
    auto model = sim::chips::make_scatter_mcu_part(chip);
    EXPECT_TRUE(model) << chip;
    part = model.get();
    run.programmer.plug(std::move(model));
    run.before_run = [byte](shell::Program& p) {
      p.set_menu(shell::MenuAction::DosShell, [byte](shell::Program& q) {
        std::mt19937 random(7);
        console::Buffer& b = q.buffers().main;
        for (std::uint32_t a = 0; a < 0x2000; ++a) b.WriteToBuffer(byte < 0 ? random() & 0xFF : byte, a);
      });
    };
    if (type != 0) run.keys.text("T" + std::to_string(type) + "\r");
    run.keys.text("1");
  }
  std::string at(int row, int column, int width) const { return run.row_text(row, column, column + width - 1); }
  std::uint8_t buffer(std::uint32_t a) const { return std::uint8_t(run.program->buffers().main.ReadBuffer(a)); }
  ProgramRun run;
  sim::chips::ScatterMcu* part = nullptr;
};

TEST(Tms320eProgram, AutoRunsBlankProgramVerifyAndTheProtectBit) {
  TmsRun t;
  t.run.keys.text("AY");
  EXPECT_THROW(t.run.start(), platform::KeysExhausted);
  EXPECT_EQ(t.at(12, 41, 22), "Blank checking now... ");
  EXPECT_EQ(t.at(13, 41, 6), " OK ! ");
  EXPECT_EQ(t.at(15, 41, 6), " OK ! ");
  EXPECT_EQ(t.at(17, 41, 6), " OK ! ");
  EXPECT_EQ(t.at(18, 41, 30), "Programming protect bit now...");
  EXPECT_EQ(t.at(19, 41, 25), "protect bit is programmed");
  EXPECT_EQ(t.at(20, 41, 28), "Verifying protect bit now...");
  EXPECT_EQ(t.at(21, 41, 11), "Verify ok !");
  EXPECT_TRUE(t.part->protect_programmed());
  std::mt19937 random(7);
  for (std::uint32_t a = 0; a < 0x2000; ++a) ASSERT_EQ(t.part->cells().read(a), random() & 0xFF) << a;
  EXPECT_TRUE(t.run.programmer.led_on());
}

// A byte that takes at pulse j gets (j + 1) x f ms: f = 3 on the TMS320E25 (25 tries), 4
// on the TMS320E15 (15 tries).
TEST(Tms320eProgram, OverProgramIsThePulsesTakenTimesTheTypesFactor) {
  struct Case {
    const char* chip;
    int type, pulses;
    std::uint64_t over_ms;
  };
  for (const Case c : {Case{"tms320e25+pulses=2", 0, 2, 6}, Case{"tms320e15+pulses=2", 1, 2, 8},
                       Case{"tms320e25+pulses=1", 0, 1, 3}}) {
    TmsRun t(c.chip, c.type, 0x00);
    t.run.keys.text("PY");
    EXPECT_THROW(t.run.start(), platform::KeysExhausted);
    EXPECT_EQ(t.at(13, 41, 6), " OK ! ") << c.chip;
    const auto widths = t.part->pulses_at(0x100);
    ASSERT_EQ(widths.size(), std::size_t(c.pulses + 1)) << c.chip;
    EXPECT_GE(widths.back(), c.over_ms * 1'000'000) << c.chip;
    EXPECT_LT(widths.back(), c.over_ms * 1'000'000 + 20'000) << c.chip;
  }
}

TEST(Tms320eProgram, ADeadCellFailsAfterTheTypesPulseLimit) {
  for (const auto& [chip, type, limit] : {std::tuple{"tms320e25+stuck=4096.3", 0, 25u}, {"tms320e15+stuck=4096.3", 1, 15u}}) {
    TmsRun t(chip, type, 0x00);
    t.run.keys.text("PY");
    EXPECT_THROW(t.run.start(), platform::KeysExhausted);
    EXPECT_EQ(t.at(13, 41, 24), "Program error ! at 1000 ") << chip;
    EXPECT_EQ(t.part->pulses_at(0x1000).size(), limit) << chip;
    t.run.expect_latches_idle();
  }
}

// The TMS320E14's adaptor takes A0 inverted: buffer byte 0 lands in the part's cell 1.
TEST(Tms320eProgram, TypeTwoSendsA0Inverted) {
  TmsRun t("tms320e14", 2);
  t.run.keys.text("PY");
  EXPECT_THROW(t.run.start(), platform::KeysExhausted);
  EXPECT_EQ(t.at(15, 41, 6), " OK ! ") << "the verify reads through the same inversion";
  EXPECT_EQ(t.part->cells().read(1), t.buffer(0));
  EXPECT_EQ(t.part->cells().read(0), t.buffer(1));
  EXPECT_EQ(t.part->cells().read(0x1000), t.buffer(0x1001));
}

TEST(Tms320eProgram, AProtectedPartReadsAsFFhAndTellsItsBit) {
  TmsRun t("tms320e25+secured");
  t.run.keys.text("RY\rLR");
  EXPECT_THROW(t.run.start(), platform::KeysExhausted);
  for (std::uint32_t a = 0; a < 0x2000; a += 0x111) ASSERT_EQ(t.buffer(a), 0xFF) << a;
  EXPECT_EQ(t.at(17, 41, 25), "protect bit is programmed");

  TmsRun blank;
  blank.run.keys.text("LR");
  EXPECT_THROW(blank.run.start(), platform::KeysExhausted);
  EXPECT_EQ(blank.at(17, 41, 29), "protect bit is not programmed");
  blank.run.expect_latches_idle();
}

TEST(Tms320eProgram, AFailingStepStopsTheAutoBeforeTheProtectBit) {
  TmsRun t("tms320e25+notblank=0", 0, 0x00);
  t.run.keys.text("AY");
  EXPECT_THROW(t.run.start(), platform::KeysExhausted);
  EXPECT_EQ(t.at(13, 41, 26), "Blank check error at 0000 ");
  EXPECT_FALSE(t.part->protect_programmed());

  TmsRun v("tms320e25+stuck=16.0", 0, 0x00);
  v.run.keys.text("AY");
  EXPECT_THROW(v.run.start(), platform::KeysExhausted);
  EXPECT_EQ(v.at(15, 41, 22), "Program error at 0010 ");
  EXPECT_FALSE(v.part->protect_programmed());
}

TEST(Tms320eProgram, EscStopsAWalkIdleAndAnotherKeyIsKeptForThePrompt) {
  TmsRun esc;
  esc.run.keys.text("PY").typed_ahead(platform::keys::Esc);
  EXPECT_THROW(esc.run.start(), platform::KeysExhausted);
  EXPECT_EQ(esc.at(13, 41, 24), "Program error ! at 0000 ");
  esc.run.expect_latches_idle();
  EXPECT_EQ(esc.part->cells().read(0x1FFF), 0xFF) << "the walk stopped";

  // 'y' typed during the walk is the answer of the next prompt: the screen programs again.
  TmsRun other("tms320e25", 0, 0x5A);
  other.run.keys.text("PY").typed_ahead(platform::key_for_char('y'));
  EXPECT_THROW(other.run.start(), platform::KeysExhausted);
  EXPECT_EQ(other.part->pulses_at(0).size(), 4u) << "two pulses and two over-program pulses";
}

TEST(Tms320eProgram, ReadFillsTheBufferFromThePart) {
  TmsRun t("tms320e25+notblank=1234");
  t.run.keys.text("RY");
  EXPECT_THROW(t.run.start(), platform::KeysExhausted);
  EXPECT_EQ(t.at(13, 41, 9), "Read ok !");
  EXPECT_EQ(t.buffer(0x1234), 0x00);
  EXPECT_EQ(t.buffer(0x1235), 0xFF);
  EXPECT_EQ(t.buffer(0), 0xFF);
  EXPECT_TRUE(t.run.programmer.led_on());
}

}  // namespace
