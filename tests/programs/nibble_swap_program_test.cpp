// Key 8's nibble swap in the form the program's profile gives.
#include <gtest/gtest.h>

#include "frame_fixture.hpp"

namespace {

using frame_test::ProgramRun;

TEST(NibbleSwapProgram, KeyEightOpensTheProfilesForm) {
  struct Case {
    const char* deliverable;
    int frame_row;
    const char* title;
  };
  for (const Case& c : {Case{"mb7100-prom", 10, " SWAPN : "}, Case{"82hs-prom", 11, " SWAP DATA: "}}) {
    ProgramRun run(c.deliverable);
    run.keys.text("8");
    EXPECT_THROW(run.start(), platform::KeysExhausted) << c.deliverable;
    EXPECT_NE(run.row_text(c.frame_row, 40, 79).find(c.title), std::string::npos) << c.deliverable;
    EXPECT_EQ(run.row_text(c.frame_row + 1, 41, 59), "Are you sure(Y/N) ?") << c.deliverable;
  }
}

// The same program without a form in its profile has no swap behind key 8.
TEST(NibbleSwapProgram, AProfileWithoutAFormSwapsNothing) {
  shell::ProgramProfile profile = *programs::profile_for("82hs-prom");
  profile.nibble_swap.reset();
  ProgramRun run(&profile);
  run.keys.text("8");
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  EXPECT_EQ(run.row_text(11, 40, 79).find("SWAP DATA"), std::string::npos);
  EXPECT_EQ(run.row_text(12, 41, 59).find("Are you sure"), std::string::npos);
}

}  // namespace
