// The memory warning box a program's menu carries, shown for a refused key while no
// buffer could be had.
#include <gtest/gtest.h>

#include "frame_fixture.hpp"
#include "shell/buffer_allocation.hpp"
#include "shell/buffer_plan.hpp"

namespace {

using frame_test::ProgramRun;

struct BoxCase {
  const char* deliverable;
  const char* key;
  int top, left;
  const char* title;  // the first line, on row 12
};

// The title centred in the box from `left` to column 78.
int title_column(const BoxCase& c) { return c.left + (78 - c.left + 1 - int(std::string_view(c.title).size())) / 2; }

TEST(MemoryWarning, EachProgramShowsItsOwnBox) {
  for (const BoxCase& c : {BoxCase{"memory-card", "P", 11, 40, "Warnning !"},
                           BoxCase{"27c160-eprom", "P", 11, 41, "  WARNING ! "},
                           BoxCase{"27c800-eprom", "P", 11, 41, "  WARNING ! "},
                           BoxCase{"tmp47p-mcu", "P", 11, 41, "  WARNING ! "},
                           BoxCase{"mcu-87c552", "P", 11, 41, "WARRING ! "}}) {
    ProgramRun run(c.deliverable);
    shell::HeapAllocator none(0);
    run.keys.text(c.key);
    EXPECT_THROW(run.start({}, &none), platform::KeysExhausted) << c.deliverable;
    const int column = title_column(c);
    EXPECT_EQ(run.row_text(12, column, column + int(std::string_view(c.title).size()) - 1), c.title) << c.deliverable;
    EXPECT_EQ(run.attribute(c.top, c.left), 0x4F) << c.deliverable;
  }
}

// A program whose profile gives no box sounds the error beep instead.
TEST(MemoryWarning, AGateWithoutABoxBeeps) {
  shell::ProgramProfile profile = *programs::profile_for("mcu-87c552");
  profile.menu.warning_box.reset();
  ProgramRun run(&profile);
  shell::HeapAllocator none(0);
  run.keys.text("P");
  EXPECT_THROW(run.start({}, &none), platform::KeysExhausted);
  for (int row = 11; row <= 20; ++row) EXPECT_EQ(run.row_text(row).find("not enough"), std::string::npos) << row;
  EXPECT_GE(run.keys.bells(), 1);
}

}  // namespace
