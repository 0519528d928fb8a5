// upd78p-mcu whole on simulated uPD78P parts: both programming groups with their pulses
// and over-program pulses measured by the part, the jumper test of type 8, ESC, the
// blank check, the strobe order of type 6 and the refusal of a Vcc index without a
// pulse routine.

#include <gtest/gtest.h>

#include <random>

#include "frame_fixture.hpp"
#include "platform/port_trace.hpp"
#include "sim/chips/mcu/byte_eprom_mcu.hpp"
#include "upd78p/module.hpp"

namespace {

using frame_test::ProgramRun;
using platform::LatchAccess;

// A run with the part `chip` in the socket; key 2 fills the buffer with `byte` (random
// bytes when negative).
struct Upd78Run {
  explicit Upd78Run(const std::string& chip, int byte = -1) : run("upd78p-mcu") {
    run.record_transfers = true;  // accesses() reads them
    auto model = sim::chips::make_byte_eprom_mcu_part(chip);
    EXPECT_TRUE(model) << chip;
    part = model.get();
    run.programmer.plug(std::move(model));
    run.before_run = [byte](shell::Program& p) {
      p.set_menu(shell::MenuAction::Load, [byte](shell::Program& q) {
        std::mt19937 random(5);
        console::Buffer& b = q.buffers().main;
        for (std::uint32_t a = 0; a < b.BufferLength(); ++a) b.WriteToBuffer(byte < 0 ? random() & 0xFF : byte, a);
      });
    };
  }
  std::string at(int row, int column, int width) const { return run.row_text(row, column, column + width - 1); }
  std::vector<LatchAccess> accesses() const { return platform::latch_accesses(run.transfers(), 0x2E0); }
  void expect_idle_but_led() const {
    for (int code = 0xE0; code <= 0xE4; ++code) EXPECT_EQ(run.programmer.latch(std::uint8_t(code)), 0xFF) << code;
    for (int code = 0xE5; code <= 0xF5; ++code) EXPECT_EQ(run.programmer.latch(std::uint8_t(code)), 0x00) << code;
  }
  ProgramRun run;
  sim::chips::ByteEpromMcu* part = nullptr;
};

// A module of the run's port and buffer with the setting and zone given.
std::unique_ptr<device::Module> module_of(shell::Program& p, int typno, int vcc_index, mcu_eprom::Zone zone) {
  mcu_eprom::TypeSetting s;
  s.typno = typno;
  s.vcc_index = vcc_index;
  s.vcc_code = vcc_index == 5 ? 169 : 162;
  s.vpp_code = 125;
  s.pulse_limit = 10;
  mcu_eprom_family::ModuleInputs inputs{*p.port(), p.console(), [s] { return s; }, [zone] { return zone; },
                                        p.buffers().main};
  return upd78p::make_module(inputs);
}
std::unique_ptr<device::Module> module_with_zone(shell::Program& p, mcu_eprom::Zone zone) {
  return module_of(p, 5, 4, zone);
}

TEST(Upd78pProgram, A32KPartProgramsAndVerifiesWithOneMsPulsesAndThreeTimesOverProgram) {
  Upd78Run u("upd78p014");
  u.run.keys.text("T1\r2PY");
  EXPECT_THROW(u.run.start(), platform::KeysExhausted);
  EXPECT_EQ(u.at(1, 40, 16), "*TYPE: uPD78P014");
  EXPECT_EQ(u.at(2, 0, 34), "ADAPTOR: -UPD78P014-SD/Q     V3.20");
  EXPECT_EQ(u.at(12, 41, 19), "Programming now... ");
  EXPECT_EQ(u.at(13, 41, 6), " OK ! ");
  EXPECT_EQ(u.at(15, 41, 6), " OK ! ");
  EXPECT_EQ(u.at(8, 72, 4), "7FFF");
  std::mt19937 random(5);
  for (std::uint32_t a = 0; a < 0x8000; ++a) ASSERT_EQ(u.part->cells().read(a), random() & 0xFF) << a;
  const auto p = u.part->pulses_at(0x1000);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_GE(p[0].width_ns, 1'000'000u);
  EXPECT_LT(p[0].width_ns, 1'010'000u);
  EXPECT_GE(p[1].width_ns, 3'000'000u);
  EXPECT_LT(p[1].width_ns, 3'010'000u);
  u.expect_idle_but_led();
}

TEST(Upd78pProgram, AFirstGroupCellNeedingKPulsesGetsOneOverProgramPulseOfThreeTimesK) {
  for (int k : {2, 5}) {
    Upd78Run u("upd78p014:blank+pulses=" + std::to_string(k), 0x00);
    u.run.keys.text("T1\r2PY");
    EXPECT_THROW(u.run.start(), platform::KeysExhausted);
    EXPECT_EQ(u.at(13, 41, 6), " OK ! ") << k;
    const auto p = u.part->pulses_at(0x10);
    ASSERT_EQ(p.size(), std::size_t(k + 1)) << k;
    const std::uint64_t over = std::uint64_t(3 * k) * 1'000'000;
    EXPECT_GE(p.back().width_ns, over) << k;
    EXPECT_LT(p.back().width_ns, over + 10'000) << k;
  }
}

TEST(Upd78pProgram, ADeadCellFailsAtItsAddressAfterThePulseLimitOfItsGroup) {
  // Group 1: 25 pulses of 1 ms.
  Upd78Run first("upd78p014:blank+stuck=291.4", 0x00);
  first.run.keys.text("T1\r2PY");
  EXPECT_THROW(first.run.start(), platform::KeysExhausted);
  EXPECT_EQ(first.at(13, 41, 24), "Program error ! at 0123 ");
  EXPECT_EQ(first.part->pulses_at(0x123).size(), 25u);
  EXPECT_EQ(first.at(8, 72, 4), "0123");

  // Group 2: exactly 10 pulses of 0.1 ms, each followed by 5 reads.
  Upd78Run second("upd78p054:blank+stuck=0.0", 0x00);
  second.run.keys.text("T6\r2PY");
  EXPECT_THROW(second.run.start(), platform::KeysExhausted);
  EXPECT_EQ(second.at(13, 41, 24), "Program error ! at 0000 ");
  const auto p = second.part->pulses_at(0);
  ASSERT_EQ(p.size(), 10u);
  for (const auto& pulse : p) {
    EXPECT_GE(pulse.width_ns, 100'000u);
    EXPECT_LT(pulse.width_ns, 110'000u);
  }
  int reads = 0;
  for (const LatchAccess& a : second.accesses())
    if (a.kind == LatchAccess::Kind::Read && a.code == 0xE0) ++reads;
  EXPECT_EQ(reads, 50);
  second.run.expect_latches_idle();
}

TEST(Upd78pProgram, TypeEightWithoutItsJumperIsRefusedWithTheLatchesIdle) {
  Upd78Run u("upd78p0308:blank+nojumper", 0x00);
  u.run.keys.text("T8\r2PY");
  EXPECT_THROW(u.run.start(), platform::KeysExhausted);
  EXPECT_EQ(u.at(13, 41, 14), "Jumper error !");
  EXPECT_TRUE(u.part->pulses().empty());
  u.run.expect_latches_idle();

  Upd78Run fitted("upd78p0308", 0x00);
  fitted.run.keys.text("T8\r2PY");
  EXPECT_THROW(fitted.run.start(), platform::KeysExhausted);
  EXPECT_EQ(fitted.at(13, 41, 6), " OK ! ");
}

TEST(Upd78pProgram, EscStopsAReadWhichIsToldAsStoppedAndAnotherKeyAnswersThePrompt) {
  Upd78Run esc("upd78p014");
  esc.run.keys.text("T1\rRY").typed_ahead(platform::keys::Esc);
  EXPECT_THROW(esc.run.start(), platform::KeysExhausted);
  EXPECT_EQ(esc.at(13, 41, 21), "Read stopped at 0000 ");
  esc.run.expect_latches_idle();

  Upd78Run other("upd78p014");
  other.run.keys.text("T1\r2RY").typed_ahead(platform::key_for_char('\r'));
  EXPECT_THROW(other.run.start(), platform::KeysExhausted);
  const console::Buffer& b = other.run.program->buffers().main;
  EXPECT_EQ(b.ReadBuffer(0), 0xFF);
  EXPECT_EQ(b.ReadBuffer(0x7FFF), 0xFF) << "the whole zone was read";
  EXPECT_EQ(other.at(10, 40, 40).find("READ"), std::string::npos) << "CR answered the next prompt: the screen closed";
}

TEST(Upd78pProgram, BlankCheckOfAProgrammedPartFailsAtDevstart) {
  Upd78Run u("upd78p014:blank+notblank=0");
  u.run.keys.text("T1\rBY");
  EXPECT_THROW(u.run.start(), platform::KeysExhausted);
  EXPECT_EQ(u.at(13, 41, 25), "Blank check error at 0000");
  Upd78Run blank("upd78p014");
  blank.run.keys.text("T1\rBY");
  EXPECT_THROW(blank.run.start(), platform::KeysExhausted);
  EXPECT_EQ(blank.at(13, 41, 5), " OK !");
}

// The E3h writes of the first read cycle: bit 0 is the read strobe, bit 1 the program strobe.
std::vector<int> first_read_cycle(const std::vector<LatchAccess>& all) {
  std::vector<int> e3;
  for (const LatchAccess& a : all) {
    if (a.kind == LatchAccess::Kind::Write && a.code == 0xE3 && (a.value & 0x03) != 0x03) e3.push_back(a.value & 0x03);
    if (e3.size() == 3) break;
  }
  return e3;
}

TEST(Upd78pProgram, TypeSixReadsAssertTheReadStrobeBeforeTheProgramStrobe) {
  Upd78Run six("upd78p054", 0xFF);
  six.run.keys.text("T6\r2VY");
  EXPECT_THROW(six.run.start(), platform::KeysExhausted);
  EXPECT_EQ(six.at(13, 41, 5), " OK !");
  EXPECT_EQ(first_read_cycle(six.accesses()), (std::vector<int>{0x02, 0x00, 0x02}));

  Upd78Run five("upd78p064", 0xFF);
  five.run.keys.text("T5\r2VY");
  EXPECT_THROW(five.run.start(), platform::KeysExhausted);
  EXPECT_EQ(five.at(13, 41, 5), " OK !");
  EXPECT_EQ(first_read_cycle(five.accesses()), (std::vector<int>{0x01, 0x00, 0x01}));
}

TEST(Upd78pProgram, AVccIndexWithoutAPulseRoutineIsRefusedBeforeAnyVoltage) {
  Upd78Run u("upd78p014");
  u.run.keys.text("T1\r");
  EXPECT_THROW(u.run.start(), platform::KeysExhausted);
  auto module = module_of(*u.run.program, 1, 5, {0, 0x7FFF, 0, 0x8000});
  const std::size_t before = u.accesses().size();
  for (device::Op op : {device::Op::Program, device::Op::Read, device::Op::Verify, device::Op::Blank})
    EXPECT_EQ(module->operate(op, {}), mcu_eprom::kOutOfTable);
  EXPECT_EQ(u.accesses().size(), before) << "nothing was written";
}

}  // namespace

namespace {

TEST(Upd78pProgram, WalksStayInsideTheBufferAndAZoneOutsideItSetsNoVoltage) {
  Upd78Run u("upd78p064", 0x00);
  u.run.keys.text("T5\r2");
  EXPECT_THROW(u.run.start(), platform::KeysExhausted);
  shell::Program& p = *u.run.program;
  const std::uint32_t length = p.buffers().main.BufferLength();
  // A read whose zone ends past the buffer is refused before any voltage.
  std::size_t before = u.accesses().size();
  EXPECT_EQ(module_with_zone(p, {length - 16, length, 0, 0x8000})->operate(device::Op::Read, {}), upd78p::kBufferShort);
  EXPECT_EQ(u.accesses().size(), before);
  // A zone that starts past the buffer fails, nothing set.
  before = u.accesses().size();
  EXPECT_EQ(module_with_zone(p, {length, length + 4, 0, 0x8000})->operate(device::Op::Program, {}), 1);
  EXPECT_EQ(u.accesses().size(), before);
  // A program walk ends with the buffer's last byte.
  auto module = module_with_zone(p, {length - 4, length + 100, 0, 0x8000});
  EXPECT_EQ(module->operate(device::Op::Program, {}), 0);
  EXPECT_EQ(module->resultadr(), 3u);
  EXPECT_EQ(u.part->cells().read(3), 0x00);
  EXPECT_EQ(u.part->cells().read(4), 0xFF);
  u.run.expect_latches_idle();
}

}  // namespace
