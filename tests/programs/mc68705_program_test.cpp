// mc68705-mcu whole on simulated MC68705 and MC68HC705C8 parts whose own firmware
// programs from the adaptor SRAM: the load and its read-back, the runs and their status
// lines, blank check, verify and secure.
#include <gtest/gtest.h>

#include <random>

#include "part_run.hpp"
#include "selfprog_cases.hpp"
#include "platform/port_trace.hpp"
#include "sim/chips/mcu/selfprog_mcu.hpp"

namespace {

struct Run705 : frame_test::PartRun<sim::chips::SelfprogMcuChip> {
  explicit Run705(const std::string& chip = "mc68705r3", int byte = -1)
      : PartRun("mc68705-mcu", chip == "none" ? nullptr : sim::chips::make_selfprog_chip(chip), byte, 7) {
    EXPECT_TRUE(chip == "none" || part) << chip;
  }
};

void expect_random_image(const sim::chips::SelfprogMcuChip& part, std::uint32_t bytes) {
  std::mt19937 random(7);
  for (std::uint32_t a = 0; a < bytes; ++a) ASSERT_EQ(part.byte(a), random() & 0xFF) << a;
}

TEST(Mc68705Program, TheMc68705R3ProgramsAndVerifiesFromTheSram) {
  Run705 m;
  m.run_keys("2PY");
  EXPECT_EQ(m.at(13, 41, 19), "Loading data now...");
  EXPECT_EQ(m.at(14, 41, 12), "load data ok");
  EXPECT_EQ(m.at(15, 41, 18), "Programming now...");
  EXPECT_EQ(m.at(16, 41, 10), "Program ok");
  EXPECT_EQ(m.at(17, 41, 16), "Verifying now...");
  EXPECT_EQ(m.at(18, 41, 9), "Verify ok");
  expect_random_image(*m.part, 0x1000);
  EXPECT_EQ(m.part->runs().size(), 1u);
  m.expect_unpowered();
  EXPECT_TRUE(m.run.programmer.led_on());
}

// "programmed" counts only on three reads 1 ms apart: the reads of its index from the
// first that shows it.
TEST(Mc68705Program, TheStatusLineIsTakenOnThreeReadsOneMillisecondApart) {
  Run705 m("mc68705p3");
  m.run.record_transfers = true;
  m.run_keys("T4\r2PY");
  EXPECT_EQ(m.at(18, 41, 9), "Verify ok");
  expect_random_image(*m.part, 0x800);
  std::vector<std::uint64_t> low_reads;
  int selected = -1;
  for (const platform::PortTransfer& t : m.run.transfers()) {
    if (t.kind == platform::TransferKind::Out && t.port == 0x2E0) selected = t.value;
    if (t.kind == platform::TransferKind::In && t.port == 0x2E2 && selected == 0xE3 && !(t.value & 0x10))
      low_reads.push_back(t.time_ns);
    if (low_reads.size() == 3) break;
  }
  ASSERT_EQ(low_reads.size(), 3u);
  for (std::size_t i = 1; i < 3; ++i) {
    EXPECT_GE(low_reads[i] - low_reads[i - 1], 1'000'000u);
    EXPECT_LT(low_reads[i] - low_reads[i - 1], 1'100'000u);
  }
}

TEST(Mc68705Program, FailuresOfTheLoadAndOfTheRuns) {
  using selfprog_test::FailureCase;
  selfprog_test::expect_failures(
      {
           FailureCase{"mc68705r3+sramfault=5", "2PY", 14, "Load data error ! at 0005", false},
           FailureCase{"mc68705r3+silent", "2PY", 16, "Program error !", true},
           FailureCase{"mc68705r3+stuck=0x10.0", "2PY", 18, "Verify error !", true},
           FailureCase{"none", "2PY", 16, "Program error !", false},
           FailureCase{"mc68hc705c8+sramfault=0x1234", "T6\r2PY", 14, "Load data error ! at 1234", false},
           FailureCase{"mc68hc705c8+silent", "T6\r2PY", 18, "Device error ! ", true},
           FailureCase{"mc68hc705c8+stuck=0x10.0", "T6\r2PY", 16, "Program error !", true},
      },
      [](const char* chip) { return Run705(chip, 0xFF); });
}

// ESC is seen at the read-back's 256-byte boundaries, the first at offset 0.
TEST(Mc68705Program, EscDuringTheReadBackIsALoadErrorWhereItWasSeen) {
  Run705 m;
  m.run.keys.text("2PY").typed_ahead(platform::keys::Esc);
  EXPECT_THROW(m.run.start(), platform::KeysExhausted);
  EXPECT_EQ(m.at(14, 41, 25), "Load data error ! at 0000");
  EXPECT_TRUE(m.part->runs().empty());
  m.expect_unpowered();
}

// The 68HC705 part holds the address where its compare failed: the module reads it
// from the part's pins.
TEST(Mc68705Program, AFailedCompareGivesThePartsAddress) {
  Run705 m("mc68hc705c8+stuck=0x1A5.3", 0xFF);
  m.run_keys("T6\r2PY\rVY");
  EXPECT_EQ(m.at(16, 41, 22), "Verify error ! at 01A5");
  EXPECT_EQ(m.part->byte(0x1A5), 0xF7);
  m.expect_unpowered();
}

TEST(Mc68705Program, BlankCheckByTheFirmwaresCompareAgainstZeros) {
  Run705 blank;
  blank.run_keys("BY");
  EXPECT_EQ(blank.at(14, 41, 14), "Blank check ok");

  Run705 programmed("mc68705r3", 0x01);
  programmed.run_keys("2PY\rBY");
  EXPECT_EQ(programmed.at(14, 41, 19), "Blank check error !");

  Run705 c8("mc68hc705c8", 0x00);
  c8.run.before_run = [](shell::Program& p) {
    p.set_menu(shell::MenuAction::Load, [](shell::Program& q) {
      for (std::uint32_t a = 0; a < 0x2000; ++a) q.buffers().main.WriteToBuffer(a == 0x123 ? 0x40 : 0x00, a);
    });
  };
  c8.run_keys("T6\r2PY\rBY");
  EXPECT_EQ(c8.at(14, 41, 27), "Blank check error ! at 0123");
  c8.expect_unpowered();
}

TEST(Mc68705Program, AutoBlankChecksThenProgramsTwoRowsLower) {
  Run705 m("mc68hc705c8a");
  m.run_keys("T8\r2AY");
  EXPECT_EQ(m.at(14, 41, 14), "Blank check ok");
  EXPECT_EQ(m.at(16, 41, 12), "load data ok");
  EXPECT_EQ(m.at(18, 41, 10), "Program ok");
  expect_random_image(*m.part, 0x1000);
}

// Security ok only for a part that answered the verify after the secure run and refused
// its compare; a part that never answers is not taken for a secured one.
TEST(Mc68705Program, SecureIsTakenOnlyFromAPartThatRefusesTheVerify) {
  Run705 m("mc68hc705c8");
  m.run_keys("T6\r2PY\rSY");
  EXPECT_EQ(m.at(20, 41, 11), "Security ok");
  EXPECT_TRUE(m.part->secured());
  m.expect_unpowered();

  Run705 silent("mc68hc705c8+silent");
  silent.run_keys("T6\r2SY");
  EXPECT_EQ(silent.at(16, 41, 12), "Load data ok");
  EXPECT_EQ(silent.at(20, 41, 16), "Security error !");
  silent.expect_unpowered();
}

TEST(Mc68705Program, VerifyAndSecureAreThe68hc705Types) {
  Run705 m;
  m.run_keys("VS");
  EXPECT_EQ(m.at(15, 0, 27), std::string(27, ' '));
  EXPECT_TRUE(m.part->runs().empty());
}

}  // namespace
