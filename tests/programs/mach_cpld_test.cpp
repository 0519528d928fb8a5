// mach-cpld whole on a simulated MACH445: the Internal Use menu's IDCODE display.
#include <gtest/gtest.h>

#include "frame_fixture.hpp"
#include "sim/chips/mach_jtag.hpp"

namespace {

// X, z, 2: " ID :" at (16, 41), then the labels from column 42 and the 32 bits, most
// significant first, eight a row from column 44 with a blank after each four.
TEST(MachCpld, TheIdDisplayShowsTheIdcodeBitsFromColumn44) {
  frame_test::ProgramRun run("mach-cpld");
  std::string error;
  auto part = sim::chips::make_mach_jtag("mach445:blank+id=0756C003", error);
  ASSERT_TRUE(part) << error;
  run.programmer.plug(std::move(part));
  run.keys.text("T5\r\rXz2");
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  EXPECT_EQ(run.row_text(16, 41, 45), " ID :");
  const char* const bits[] = {"1.0000 0111  ", "2.0101 0110  ", "3.1100 0000  ", "4.0000 0011  "};  // 0756C003h
  for (int line = 0; line < 4; ++line) EXPECT_EQ(run.row_text(17 + line, 42, 54), bits[line]) << line;
}

}  // namespace
