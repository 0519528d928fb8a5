// upd71p301-mcu whole on a simulated uPD71P301: the program loop with its over-program
// pulse measured by the part, the read, verify and blank walks, ESC, the address latches.

#include <gtest/gtest.h>

#include <random>

#include "frame_fixture.hpp"
#include "platform/port_trace.hpp"
#include "sim/chips/mcu/byte_eprom_mcu.hpp"

namespace {

using frame_test::ProgramRun;

// A run with the part `chip` in the socket; key 2 fills the buffer with `byte` (random
// bytes when negative).
struct Upd71Run {
  explicit Upd71Run(const std::string& chip = "upd71p301ka", int byte = -1) : run("upd71p301-mcu") {
    auto model = sim::chips::make_byte_eprom_mcu_part(chip);
    EXPECT_TRUE(model) << chip;
    part = model.get();
    run.programmer.plug(std::move(model));
    run.before_run = [byte](shell::Program& p) {
      p.set_menu(shell::MenuAction::Load, [byte](shell::Program& q) {
        std::mt19937 random(3);
        console::Buffer& b = q.buffers().main;
        for (std::uint32_t a = 0; a < b.BufferLength(); ++a) b.WriteToBuffer(byte < 0 ? random() & 0xFF : byte, a);
      });
    };
  }
  std::string at(int row, int column, int width) const { return run.row_text(row, column, column + width - 1); }
  // Every latch idle; the LED tells the success.
  void expect_idle_but_led() const {
    for (int code = 0xE0; code <= 0xE4; ++code) EXPECT_EQ(run.programmer.latch(std::uint8_t(code)), 0xFF) << code;
    for (int code = 0xE5; code <= 0xF5; ++code) EXPECT_EQ(run.programmer.latch(std::uint8_t(code)), 0x00) << code;
  }
  ProgramRun run;
  sim::chips::ByteEpromMcu* part = nullptr;
};

TEST(Upd71p301Program, ProgramsAndVerifiesTheWholePartWithFourTimesTheTriesOfOverProgram) {
  Upd71Run u;
  u.run.keys.text("2PY");
  EXPECT_THROW(u.run.start(), platform::KeysExhausted);
  EXPECT_EQ(u.at(12, 41, 19), "Programming now... ");
  EXPECT_EQ(u.at(13, 41, 6), " OK ! ");
  EXPECT_EQ(u.at(14, 41, 17), "Verifying now... ");
  EXPECT_EQ(u.at(15, 41, 6), " OK ! ");
  EXPECT_EQ(u.at(8, 73, 4), "3FFF");
  std::mt19937 random(3);
  for (std::uint32_t a = 0; a < 0x4000; ++a) ASSERT_EQ(u.part->cells().read(a), random() & 0xFF) << a;
  // A byte takes at its first pulse: 1 ms, then 4 ms of over-program, both measured by the part.
  const auto at_100 = u.part->pulses_at(0x100);
  ASSERT_EQ(at_100.size(), 2u);
  EXPECT_GE(at_100[0].width_ns, 1'000'000u);
  EXPECT_LT(at_100[0].width_ns, 1'010'000u);
  EXPECT_GE(at_100[1].width_ns, 4'000'000u);
  EXPECT_LT(at_100[1].width_ns, 4'010'000u);
  u.expect_idle_but_led();
  EXPECT_TRUE(u.run.programmer.led_on());
}

TEST(Upd71p301Program, ACellNeedingMorePulsesGetsFourTimesThatOverProgram) {
  Upd71Run u("upd71p301ka:blank+pulses=3", 0x00);
  u.run.keys.text("2PY");
  EXPECT_THROW(u.run.start(), platform::KeysExhausted);
  EXPECT_EQ(u.at(13, 41, 6), " OK ! ");
  const auto p = u.part->pulses_at(0);
  ASSERT_EQ(p.size(), 4u);
  EXPECT_GE(p[3].width_ns, 12'000'000u);
  EXPECT_LT(p[3].width_ns, 12'010'000u);
}

TEST(Upd71p301Program, ADeadCellFailsAfter25PulsesAtItsAddress) {
  Upd71Run u("upd71p301ka:blank+stuck=4660.0", 0x00);
  u.run.keys.text("2PY");
  EXPECT_THROW(u.run.start(), platform::KeysExhausted);
  EXPECT_EQ(u.at(13, 41, 24), "Program error ! at 1234 ");
  EXPECT_EQ(u.part->pulses_at(0x1234).size(), 25u);
  EXPECT_TRUE(u.part->pulses_at(0x1235).empty()) << "the walk ended there";
  u.run.expect_latches_idle();
}

TEST(Upd71p301Program, ReadVerifyAndBlankCheck) {
  Upd71Run blank;
  blank.run.keys.text("AY");
  EXPECT_THROW(blank.run.start(), platform::KeysExhausted);
  EXPECT_EQ(blank.at(13, 41, 6), " OK ! ") << "blank";

  Upd71Run programmed("upd71p301ka:blank+notblank=0");
  programmed.run.keys.text("AY");
  EXPECT_THROW(programmed.run.start(), platform::KeysExhausted);
  EXPECT_EQ(programmed.at(13, 41, 27), "Blank check error at 0000  ");

  Upd71Run read;
  read.run.keys.text("2PY\rRY");
  EXPECT_THROW(read.run.start(), platform::KeysExhausted);
  EXPECT_EQ(read.at(13, 41, 6), " OK ! ");
  std::mt19937 random(3);
  for (std::uint32_t a = 0; a < 0x4000; ++a)
    ASSERT_EQ(read.run.program->buffers().main.ReadBuffer(a), random() & 0xFF) << a;
}

TEST(Upd71p301Program, EscMidWalkStopsWithTheLatchesIdleAndAnotherKeyAnswersThePrompt) {
  Upd71Run esc;
  esc.run.keys.text("2PY").typed_ahead(platform::keys::Esc);
  EXPECT_THROW(esc.run.start(), platform::KeysExhausted);
  EXPECT_EQ(esc.at(13, 41, 24), "Program error ! at 0000 ");
  esc.run.expect_latches_idle();
  EXPECT_EQ(esc.part->cells().read(0x3FFF), 0xFF) << "the walk stopped";

  // A key other than ESC typed meanwhile is the answer to the next prompt: the screen
  // programs again and finds the bytes already there.
  Upd71Run other("upd71p301ka", 0x5A);
  other.run.keys.text("2PY").typed_ahead(platform::key_for_char('y'));
  EXPECT_THROW(other.run.start(), platform::KeysExhausted);
  EXPECT_EQ(other.part->pulses_at(0).size(), 4u) << "two pulses and two over-program pulses";
}

TEST(Upd71p301Program, TheLastAddressGoesOutAsE3FFAndE4BF) {
  Upd71Run u("upd71p301ka", 0x5A);
  u.run.record_transfers = true;
  u.run.keys.text("2PY");
  EXPECT_THROW(u.run.start(), platform::KeysExhausted);
  const auto all = platform::latch_accesses(u.run.transfers(), 0x2E0);
  bool seen = false;
  for (std::size_t i = 1; i < all.size(); ++i)
    if (all[i - 1].kind == platform::LatchAccess::Kind::Write && all[i - 1].code == 0xE3 && all[i - 1].value == 0xFF &&
        all[i].code == 0xE4 && all[i].value == 0xBF)
      seen = true;
  EXPECT_TRUE(seen);
}

}  // namespace

namespace {

TEST(Upd71p301Program, AnEmptySocketFailsAtTheFirstAddress) {
  ProgramRun run("upd71p301-mcu");
  run.programmer.plug(sim::chips::make_byte_eprom_mcu("upd71p301ka:-"));
  run.before_run = [](shell::Program& p) {
    p.set_menu(shell::MenuAction::Load, [](shell::Program& q) { q.buffers().main.WriteToBuffer(0x00, 0); });
  };
  run.keys.text("2PY");
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  EXPECT_EQ(run.row_text(13, 41, 64), "Program error ! at 0000 ");
  run.expect_latches_idle();
}

}  // namespace
