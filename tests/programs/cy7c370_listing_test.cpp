// cy7c370-cpld's keys 7 and D: the buffer's map and the part's (read into the work copy)
// listed as the JEDEC file lays them out.
#include <gtest/gtest.h>

#include "epld_fixture.hpp"
#include "sim/chips/cpld-jedec/cy7c37x.hpp"

namespace {

TEST(Cy7c370Program, KeysSevenAndDListTheBufferAndThePart) {
  frame_test::ProgramRun run("cy7c370-cpld");
  std::string error;
  run.programmer.plug(sim::chips::make_cy37x("cy7c371", error));
  run.keys.text("7");
  run.keys.key(platform::keys::Esc);
  run.keys.text(" D");
  EXPECT_THROW(run.start(), platform::KeysExhausted);
  // The CY7C371's last configuration line, then the key prompt.
  EXPECT_EQ(run.row_text(23, 0, 33), "L13248 00000000000000000000000000*");
  EXPECT_EQ(run.row_text(24, 0, 24), "Press any key to continue");
  run.expect_latches_idle();
}

}  // namespace
