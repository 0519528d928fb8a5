// hc705l-mcu whole on simulated 68HC705L5 and L16 parts: program with its loader
// download and verify, auto, and the screens' failures.
#include <gtest/gtest.h>

#include "part_run.hpp"
#include "sim/chips/mcu/hc705l.hpp"

namespace {

struct LRun : frame_test::PartRun<sim::chips::Hc705lPart> {
  explicit LRun(const std::string& chip) : PartRun("hc705l-mcu", sim::chips::make_hc705l_part(chip), 0x5A, 0) {
    // Key 2 fills the L16's EPROM 1000h-4FFFh and its vectors.
    run.before_run = [](shell::Program& p) {
      p.set_menu(shell::MenuAction::Load, [](shell::Program& q) {
        for (std::uint32_t a = 0x1000; a < 0x5000; ++a) q.buffers().main.WriteToBuffer(std::uint8_t(a), a);
        for (std::uint32_t a = 0xFFF0; a < 0x10000; ++a) q.buffers().main.WriteToBuffer(std::uint8_t(~a), a);
      });
    };
  }
};

TEST(Hc705lProgram, ProgramLoadsTheLoaderThenVerifies) {
  LRun m("mc68hc705l16");
  m.run_keys("T1\r2PY");
  EXPECT_EQ(m.at(13, 41, 19), "Loading data now...");
  EXPECT_EQ(m.at(14, 41, 13), "Load data ok ");
  EXPECT_EQ(m.at(16, 41, 12), "Program ok !");
  EXPECT_EQ(m.at(18, 41, 11), "Verify ok !");
  EXPECT_EQ(m.at(6, 72, 5), "0FFFF") << "the last stream address";
  for (std::uint32_t a = 0x1000; a < 0x5000; ++a) ASSERT_EQ(m.part->memory(std::uint16_t(a)), std::uint8_t(a)) << a;
  EXPECT_EQ(m.part->memory(0xFFFE), 0x01);
  EXPECT_TRUE(m.run.programmer.led_on());
  m.expect_unpowered();
}

TEST(Hc705lProgram, AutoChecksLoadsProgramsAndVerifies) {
  LRun m("mc68hc705l16");
  m.run_keys("T1\r2AY");
  EXPECT_EQ(m.at(14, 41, 16), "Blank check ok !");
  EXPECT_EQ(m.at(16, 41, 13), "Load data ok ");
  EXPECT_EQ(m.at(17, 41, 17), "Programing now...");
  EXPECT_EQ(m.at(18, 41, 12), "Program ok !");
  EXPECT_EQ(m.at(20, 41, 11), "Verify ok !");
  m.expect_unpowered();
}

TEST(Hc705lProgram, FailuresAreToldWhereTheScreenPutsThem) {
  LRun stuck("mc68hc705l16+stuck=0x1234.0");
  stuck.run_keys("T1\r2PY");
  EXPECT_EQ(stuck.at(16, 41, 24), "Program error ! at 1234 ");
  stuck.expect_unpowered();

  // A dump that never reaches the USART: the buffer keeps what key 2 put there.
  LRun silent("mc68hc705l5+nosync");
  silent.run_keys("2RY");
  EXPECT_FALSE(silent.run.programmer.led_on());
  EXPECT_EQ(silent.run.program->buffers().main.ReadBuffer(0x1234), 0x34);
  silent.expect_unpowered();
}

}  // namespace
