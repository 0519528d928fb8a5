// hc705sr3-mcu whole on a simulated MC68HC705SR3: program with its verify, and auto.
#include <gtest/gtest.h>

#include "part_run.hpp"
#include "sim/chips/mcu/hc705sr3.hpp"

namespace {

// A short key script loads the buffer, programs a simulated part and verifies it, after which the
// test reads the screen and the part's memory. Sr3Run replaces the base's key 2 loader with one
// that stores each address's low byte, so 0x1234 holds 0x34 and a byte written to a neighbouring
// address shows up.
struct Sr3Run : frame_test::PartRun<sim::chips::Hc705sr3Part> {
  explicit Sr3Run(const std::string& chip = "mc68hc705sr3", int byte = 0x5A)
      : PartRun("hc705sr3-mcu", sim::chips::make_hc705sr3_part(chip), byte, 0) {
    EXPECT_TRUE(part) << chip;
    // Key 2 fills the EPROM 1000h-1EFFh.
    run.before_run = [](shell::Program& p) {
      p.set_menu(shell::MenuAction::Load, [](shell::Program& q) {
        for (std::uint32_t a = 0x1000; a < 0x1F00; ++a) q.buffers().main.WriteToBuffer(std::uint8_t(a), a);
      });
    };
  }
};

TEST(Hc705sr3Program, ProgramThenVerify) {
  Sr3Run m;
  m.run_keys("2PY");
  EXPECT_EQ(m.at(14, 41, 12), "Program ok !");
  EXPECT_EQ(m.at(16, 41, 11), "Verify ok !");
  // The stream runs on to 1FFFh, past the last address that key 2 fills, 1EFFh.
  EXPECT_EQ(m.at(6, 72, 5), "01FFF") << "the last stream address";
  for (std::uint32_t a = 0x1000; a < 0x1F00; ++a) ASSERT_EQ(m.part->memory(std::uint16_t(a)), std::uint8_t(a)) << a;
  m.expect_unpowered();
}

}  // namespace
