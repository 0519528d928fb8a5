// mcu-87c552 whole on its simulated parts: the program screen with its verify, the
// failing address in five digits, the counter, the type's menu lines, and the memory
// warning while no buffer is held.
#include <gtest/gtest.h>

#include <random>

#include "part_run.hpp"
#include "shell/buffer_allocation.hpp"
#include "sim/chips/mcu552.hpp"

namespace {

struct Run552 : frame_test::PartRun<sim::chips::Mcu552Chip> {
  explicit Run552(const std::string& chip = "philips87c451", int byte = -1)
      : PartRun("mcu-87c552", sim::chips::make_mcu552_part(chip), byte, 5) {
    EXPECT_TRUE(part) << chip;
  }
};

TEST(Mcu552Program, ProgramsAndVerifiesTheWholePart) {
  Run552 r;
  r.run_keys("2PY");
  EXPECT_EQ(r.at(13, 41, 18), "Programming now...");
  EXPECT_EQ(r.at(14, 41, 10), "Program ok");
  EXPECT_EQ(r.at(15, 41, 16), "Verifying now...");
  EXPECT_EQ(r.at(16, 41, 9), "Verify ok");
  EXPECT_EQ(r.at(5, 72, 5), "00FFF") << "the last address programmed";
  std::mt19937 random(5);
  for (std::uint32_t a = 0; a < 0x1000; ++a) ASSERT_EQ(r.part->view().core->code(a), random() & 0xFF) << a;
  r.expect_unpowered();
}

TEST(Mcu552Program, ACellThatNeverProgramsIsAProgramErrorAtItsAddress) {
  Run552 r("philips87c451:blank+stuck=0x123.3", 0x00);
  r.run_keys("2PY");
  EXPECT_EQ(r.at(14, 41, 24), "Program error ! at 00123");
  EXPECT_EQ(r.at(15, 41, 16), "                ") << "no verify after the failure";
  r.expect_unpowered();
}

TEST(Mcu552Program, TheTypesMenuLinesFollowItsColumns) {
  Run552 r;
  r.run_keys("");
  EXPECT_EQ(r.at(15, 0, 36), "P. Program        A. Auto(B&E&P&V&L)");
  EXPECT_EQ(r.at(18, 0, 19), "L. Program lock bit");
  EXPECT_EQ(r.at(19, 0, 26), "E. Program encryption code");
  EXPECT_EQ(r.at(1, 47, 25), "TARGET ZONE ( BYTE WIDE )");
}

TEST(Mcu552Program, WithOnly16KBEveryKeyButTheStructureQuitAndIoShowsTheMemoryWarning) {
  Run552 r;
  shell::HeapAllocator small(16 * 1024);
  r.run.keys.text("P");
  EXPECT_THROW(r.run.start({}, &small), platform::KeysExhausted);
  std::string screen;
  for (int row = 0; row < 25; ++row) screen += r.run.row_text(row) + "\n";
  EXPECT_NE(screen.find("WARRING !"), std::string::npos) << screen;
  EXPECT_NE(screen.find("PC memory is not enough . "), std::string::npos) << screen;
  EXPECT_EQ(r.part->view().core->pulses(sim::chips::Mcs51Target::Code).counted, 0);
}

}  // namespace
