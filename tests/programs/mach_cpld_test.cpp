// mach-cpld whole on a simulated MACH445: the Internal Use menu's IDCODE display; on a
// MACH130 the security blow that a blank check after it proves.
#include <gtest/gtest.h>

#include "frame_fixture.hpp"
#include "sim/chips/cpld-jedec/mach_jtag.hpp"
#include "sim/chips/cpld-jedec/mach_parallel.hpp"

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

// A secured MACH130 reads blank, and so does a blank one: S blows the fuse only on a
// part that does not read blank before it.
TEST(MachCpld, SecurityIsBlownOnlyWhereTheBlankCheckAfterItProvesIt) {
  for (const bool programmed_first : {false, true}) {
    SCOPED_TRACE(programmed_first ? "programmed" : "blank");
    frame_test::ProgramRun run("mach-cpld");
    std::string error;
    auto part = sim::chips::make_mach_parallel("mach130", error);
    ASSERT_TRUE(part) << error;
    sim::chips::MachParallelChip* chip = part.get();
    run.programmer.plug(std::move(part));
    run.keys.set_idle_polls(10'000'000);
    frame_test::fill_buffer_here(run, [](std::size_t i) { return char(i % 5 == 1 ? 0x7E : 0xFF); }, 2048);
    run.keys.text("T0\r\r");
    if (programmed_first) run.keys.text("PY\r");
    run.keys.text("SY");
    EXPECT_THROW(run.start(), platform::KeysExhausted);
    EXPECT_EQ(chip->secured(), programmed_first);
    const std::string shown = programmed_first ? "  Ok" : "Can't check: part reads blank";
    EXPECT_EQ(run.row_text(13, 41, 40 + int(shown.size())), shown);
  }
}

}  // namespace
