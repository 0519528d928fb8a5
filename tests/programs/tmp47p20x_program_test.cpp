// tmp47p20x-mcu: without the types' sizes every device step is refused before any
// latch but the LED's is written; the module given a size the test supplies programs,
// verifies, reads and secures a simulated TMP47P20x through its address latch.

#include <gtest/gtest.h>

#include <random>

#include "frame_fixture.hpp"
#include "platform/port_trace.hpp"
#include "sim/chips/mcu/tmp47p20x.hpp"
#include "tmp47p20x/module.hpp"
#include "tmp47p20x_family/operation_screens.hpp"

namespace {

using frame_test::ProgramRun;

constexpr std::uint32_t kTestSize = 0x800;  // the test's own: no data sheet gives one here

TEST(Tmp47p20xProgram, EveryDeviceStepIsRefusedByNameWithoutALatchWritten) {
  for (const char* key : {"P", "V", "B", "R", "A", "S"}) {
    SCOPED_TRACE(key);
    ProgramRun run("tmp47p20x-mcu");
    run.record_transfers = true;
    run.keys.text(std::string(key) + "Y");
    EXPECT_THROW(run.start(), platform::KeysExhausted);
    EXPECT_EQ(run.row_text(13, 41, 68), "Type size not known: refused");
    EXPECT_EQ(run.row_text(1, 40, 55), "*TYPE:TMP47P201 ");
    const auto all = platform::latch_accesses(run.transfers(), 0x2E0);
    for (const platform::LatchAccess& a : all)
      // The levels and supply switches (E7h and F6h also serve the start-up's model check).
      if (a.kind == platform::LatchAccess::Kind::Write && a.code >= 0xE5 && a.code <= 0xF5 && a.code != 0xE7) {
        EXPECT_EQ(a.value, 0) << std::hex << int(a.code) << ": only initio's zeros";
      }
  }
}

// A run whose module and zone have the test's size, the part of that size in the socket.
struct SizedRun {
  explicit SizedRun(const std::string& chip = "tmp47p20x", int byte = -1) {
    auto model = sim::chips::make_tmp47p20x(chip, kTestSize);
    EXPECT_TRUE(model) << chip;
    part = model.get();
    run.programmer.plug(std::move(model));
    run.family = [] {
      return mcu_eprom_family::eprom_style_family(
          "tmp47p20x-mcu", tmp47p20x::tables(),
          [](const mcu_eprom_family::ModuleInputs& in) { return tmp47p20x::make_module(in, kTestSize); },
          [](std::string_view) { return operations::mcu_set({tmp47p20x_family::add_screens}); });
    };
    run.before_run = [byte](shell::Program& p) {
      p.set_menu(shell::MenuAction::DosShell, [byte](shell::Program& q) {
        std::mt19937 random(4);
        console::Buffer& b = q.buffers().main;
        for (std::uint32_t a = 0; a < kTestSize; ++a) b.WriteToBuffer(byte < 0 ? random() & 0xFF : byte, a);
        q.zones().bufend = q.zones().devend = kTestSize - 1;
      });
    };
    run.keys.text("1");
  }
  std::string at(int row, int column, int width) const { return run.row_text(row, column, column + width - 1); }
  void keys(const std::string& k) {
    run.keys.text(k);
    EXPECT_THROW(run.start(), platform::KeysExhausted);
  }
  ProgramRun run{"tmp47p20x-mcu"};
  sim::chips::Tmp47p20x* part = nullptr;
};

TEST(Tmp47p20xProgram, WithASizeTheModuleProgramsVerifiesAndReadsThroughTheLatch) {
  SizedRun s;
  s.keys("PY");
  EXPECT_EQ(s.at(13, 41, 6), " OK ! ") << "program";
  EXPECT_EQ(s.at(15, 41, 6), " OK ! ") << "verify";
  SizedRun r;
  r.keys("PY\rRY");
  EXPECT_EQ(r.at(13, 41, 6), " OK ! ") << "read";
  std::mt19937 random(4);
  for (std::uint32_t a = 0; a < kTestSize; ++a) {
    const auto byte = std::uint8_t(random());
    ASSERT_EQ(s.part->cells().read(a), byte) << a;
    ASSERT_EQ(r.run.program->buffers().main.ReadBuffer(a), byte) << a;
  }
  s.run.expect_unpowered();

  SizedRun slow("tmp47p20x:blank+pulses=2", 0x00);
  slow.keys("PY");
  const auto p = slow.part->pulses_at(0x7FF);
  ASSERT_EQ(p.size(), 3u);
  EXPECT_GE(p[2], 6'000'000u);
  EXPECT_LT(p[2], 6'010'000u);
}

TEST(Tmp47p20xProgram, SecurityWrites00AtF800WithOnePulseUnchecked) {
  SizedRun s;
  s.keys("SY");
  EXPECT_EQ(s.at(13, 41, 24), " Written, not read back ");
  EXPECT_EQ(s.part->pulse_count(), 1u);
  EXPECT_EQ(s.part->pulses_at(0xF800).size(), 1u);
  EXPECT_TRUE(s.part->secured());
  s.run.expect_latches_idle();
}

}  // namespace
