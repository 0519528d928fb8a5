// A program that exists only in the tests (tests/families/test-prom/): its profile and
// family are bound by the generic code like every program folder's.
#include <gtest/gtest.h>

#include "frame_fixture.hpp"

namespace {

using frame_test::ProgramRun;

TEST(TestFamily, ItsTablesModuleAndScreensAreBound) {
  const shell::ProgramProfile* profile = programs::profile_for("test-prom");
  ASSERT_NE(profile, nullptr);
  EXPECT_TRUE(profile->selection.type_setup);
  EXPECT_NE(programs::family_for("test-prom"), nullptr);

  ProgramRun program("test-prom");
  program.keys.text("PY");
  EXPECT_THROW(program.start(), platform::KeysExhausted);
  EXPECT_EQ(program.row_text(12, 41, 59), "Programming now... ");
  EXPECT_EQ(program.row_text(13, 41, 46), " OK ! ");  // the family's module answered
  EXPECT_EQ(program.row_text(15, 41, 46), " OK ! ");
  EXPECT_EQ(program.program->zones().devend, 0xFFu);  // the type set-up of its first type

  ProgramRun read("test-prom");
  read.keys.text("RY");
  EXPECT_THROW(read.start(), platform::KeysExhausted);
  EXPECT_EQ(read.row_text(13, 41, 50), "Read error");
}

}  // namespace
