// pls105-fpls, pls100-fpla and plhs473-pla whole on their simulated parts: the auto's
// pauses and steps, the security screens of the types without a fuse or without its code.
#include <gtest/gtest.h>

#include <vector>

#include "frame_fixture.hpp"
#include "sim/chips/pld/addressed_fuse.hpp"

namespace {

// The programmer takes ownership of the part; the returned pointer is borrowed and must not be
// used after run is gone.
sim::chips::AddressedFusePart* plug(frame_test::ProgramRun& run, const char* model) {
  auto part = sim::chips::blank_addressed_fuse_part(model);
  auto* raw = part.get();
  run.programmer.plug(std::move(part));
  return raw;
}

TEST(FplsProgram, Pls100AutoPausesAfterBlankCheckAndProgramAndEndsAfterTheVerify) {
  frame_test::ProgramRun run("pls100-fpla");
  plug(run, "pls100");
  std::vector<std::string> shown_at_pause;
  // Samples both result fields at each 600 ms pause: at the first the blank check has its Ok and
  // programming has none, at the second both have. Comparing the whole list also rules out a third
  // such pause after the verify.
  run.keys.watch_pauses([&](const platform::Machine&, int ms) {
    if (ms == 600) shown_at_pause.push_back(run.row_text(13, 41, 44) + "|" + run.row_text(15, 41, 44));
  });
  run.keys.text("AY");
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  EXPECT_EQ(shown_at_pause, (std::vector<std::string>{"  Ok|    ", "  Ok|  Ok"}));
  EXPECT_EQ(run.row_text(17, 41, 44), "  Ok");
  EXPECT_EQ(run.row_text(18, 41, 60), std::string(20, ' ')) << "no security step";
  EXPECT_TRUE(run.programmer.led_on()) << "the sequence ends with the LED on";
  for (int code = 0xE5; code <= 0xF5; ++code) EXPECT_EQ(run.programmer.latch(std::uint8_t(code)), 0x00) << code;
}

TEST(FplsProgram, SecurityScreensOfTypesWithoutAFuse) {
  frame_test::ProgramRun pls100("pls100-fpla");
  auto* part = plug(pls100, "pls100");
  pls100.keys.text("S");
  EXPECT_THROW(pls100.start(), platform::KeysExhausted);
  EXPECT_EQ(pls100.row_text(11, 41, 70), "There is no security fuse here");
  // The two programs word this prompt differently: its 25 characters end at column 65 here, while
  // the three dots of pls105-fpls take it to column 68.
  EXPECT_EQ(pls100.row_text(13, 41, 65), "Press any key to continue");
  EXPECT_TRUE(part->pulse_log().empty());

  frame_test::ProgramRun pls105("pls105-fpls");
  plug(pls105, "pls105");
  pls105.keys.text("S");
  EXPECT_THROW(pls105.start(), platform::KeysExhausted);
  EXPECT_EQ(pls105.row_text(11, 41, 70), "There is no security fuse here");
  EXPECT_EQ(pls105.row_text(13, 41, 68), "Press any key to continue...");
}

TEST(FplsProgram, Plhs473SecurityIsRefusedNamingTheMissingColumnCode) {
  frame_test::ProgramRun run("plhs473-pla");
  auto* part = plug(run, "plhs473");
  run.keys.text("SY");
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  EXPECT_EQ(run.row_text(13, 41, 72), "No column code for security fuse");
  EXPECT_EQ(run.row_text(13, 41, 44).find("Ok"), std::string::npos);
  // Even after the Y the part has received no pulse, so the refusal comes before any fuse is
  // touched; the idle latches below include the LED being off.
  EXPECT_TRUE(part->pulse_log().empty());
  EXPECT_FALSE(part->secured());
  run.expect_latches_idle();
}

}  // namespace
