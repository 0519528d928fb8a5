// cy7c361-pld whole on its simulated part: the auto with its security blow and check,
// and the blank check of a secured part.
#include <gtest/gtest.h>

#include "frame_fixture.hpp"
#include "sim/chips/cpld-jedec/cy7c361.hpp"

namespace {

using frame_test::expect_supplies_off;
using frame_test::shows;

// The raw pointer is taken before the move because `part` is empty afterwards; it does not own the
// part, so use it only while `run` lives. A description that is refused fails the test with the
// parser's message but does not stop it.
sim::chips::Cy7c361Part* plug(frame_test::ProgramRun& run, const char* description) {
  std::string error;
  auto part = sim::chips::make_cy7c361_part(description, error);
  EXPECT_TRUE(part) << error;
  auto* raw = part.get();
  run.programmer.plug(std::move(part));
  return raw;
}

TEST(Cy7c361Program, AutoProgramsVerifiesAndSecures) {
  frame_test::ProgramRun run("cy7c361-pld");
  auto* part = plug(run, "cy7c361");
  frame_test::fill_buffer_here(run, [](std::size_t i) { return i % 5 == 0 ? '1' : '0'; }, 5459);
  run.keys.text("AY");
  // AY are the only keys, so the run ends by asking for one more, and the screen is left for the
  // row checks.
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  for (int row : {13, 15, 17}) EXPECT_TRUE(shows(run, row, "Ok")) << row;
  EXPECT_TRUE(shows(run, 19, "  Ok"));
  EXPECT_TRUE(part->secured());
  // 5285 is a multiple of 5, so the pattern holds '1' there and the fuse must be blown.
  EXPECT_TRUE(part->blown(5285));
  expect_supplies_off(run);
}

TEST(Cy7c361Program, BlankCheckOfASecuredPartSaysSo) {
  frame_test::ProgramRun run("cy7c361-pld");
  plug(run, "cy7c361:blank+secured");
  run.keys.text("BY");
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  EXPECT_TRUE(shows(run, 13, "Security fuse has been programmed !"));
}

TEST(Cy7c361Program, AFuseThatWillNotBlowStopsProgrammingWithItsPlace) {
  frame_test::ProgramRun run("cy7c361-pld");
  plug(run, "cy7c361:blank+stuck=5315.0");
  // Fuse 5315 is the only '1' in the image and also the stuck one, so the place shown can only be
  // its own.
  frame_test::fill_buffer_here(run, [](std::size_t i) { return i == 5315 ? '1' : '0'; }, 5459);
  run.keys.text("PY");
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  EXPECT_TRUE(shows(run, 13, "Error at architecturre array"));
  EXPECT_TRUE(shows(run, 14, "Product term : 001"));
  EXPECT_TRUE(shows(run, 15, "Input   line : 001"));
}

}  // namespace
