// hc705b5-mcu whole on a simulated MC68HC705B5: the main screen, program with its load
// step, read, a part that never answers, a loader-memory fault and a cell that will not
// program.
#include <gtest/gtest.h>

#include "part_run.hpp"
#include "sim/chips/hc705b.hpp"

namespace {

struct B5Run : frame_test::PartRun<sim::chips::Hc705bPart> {
  explicit B5Run(const std::string& chip = "mc68hc705b5", int byte = 0x5A)
      : PartRun("hc705b5-mcu", sim::chips::make_hc705b_part(chip), byte, 0) {
    EXPECT_TRUE(part) << chip;
  }
};

TEST(Hc705b5Program, TheMainScreenShowsTheType) {
  B5Run m;
  m.run_keys("");
  EXPECT_EQ(m.at(0, 40, 17), "* Mfr. : MOTOROLA");
  EXPECT_EQ(m.at(1, 40, 20), "* TYPE : MC68HC705B5");
  EXPECT_EQ(m.at(0, 62, 13), "* VPP : 15.5V");
  EXPECT_EQ(m.at(2, 40, 17), "* BLANK BYTE : 00");
  EXPECT_EQ(m.at(2, 62, 12), "* VCC : 5.0V");
}

TEST(Hc705b5Program, ProgramsThroughTheLoaderMemoryAndReadsBack) {
  B5Run m;
  m.run_keys("2PY");
  EXPECT_EQ(m.at(13, 41, 19), "Loading data now...");
  EXPECT_EQ(m.at(14, 41, 14), "Load data ok !");
  EXPECT_EQ(m.at(15, 41, 30), "Programming & Verifying now...");
  EXPECT_EQ(m.at(16, 41, 12), "Program ok !");
  EXPECT_EQ(m.at(7, 72, 5), "01FFF") << "the last stream address";
  for (std::uint16_t a = 0x0800; a < 0x1000; ++a) ASSERT_EQ(m.part->memory(a), 0x5A) << a;
  EXPECT_EQ(m.part->memory(0x1000), 0x00);
  m.expect_unpowered();
}

TEST(Hc705b5Program, ReadFillsTheBufferAndMasksTheHoles) {
  B5Run m;
  for (std::uint16_t a = 0x0800; a < 0x0810; ++a) m.part->preset(a, std::uint8_t(a));
  m.run_keys("RY");
  EXPECT_EQ(m.at(16, 41, 9), "Read ok !");
  const console::Buffer& b = m.run.program->buffers().main;
  EXPECT_EQ(b.ReadBuffer(0x0805), 0x05);
  EXPECT_EQ(b.ReadBuffer(0x0060), 0x00) << "RAM masked";
  m.expect_unpowered();
}

struct Failure {
  const char* chip;
  int row;
  const char* text;
};

TEST(Hc705b5Program, FailuresAreToldAndLeaveThePartUnpowered) {
  for (const Failure f : {Failure{"mc68hc705b5+nosync", 16, "Program error !"},
                          Failure{"mc68hc705b5+sramfault=5", 14, "Load data error ! at 0005"},
                          Failure{"mc68hc705b5+stuck=0x0805.3", 16, "Program error at 0805 !"}}) {
    SCOPED_TRACE(f.chip);
    B5Run m(f.chip, 0xFF);
    m.run_keys("2PY");
    EXPECT_EQ(m.at(f.row, 41, int(std::string(f.text).size())), f.text);
    EXPECT_FALSE(m.run.programmer.led_on());
    m.expect_unpowered();
  }
}

}  // namespace
