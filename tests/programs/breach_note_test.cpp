// In the simulator's default record mode a broken electrical rule is shown: one line
// above the prompt after the command that broke it, with the part, the pin and the rule.
#include <gtest/gtest.h>

#include "frame_fixture.hpp"

namespace {

using frame_test::ProgramRun;

std::string dump(const ProgramRun& run) {
  std::string s;
  for (int row = 0; row < 25; ++row) s += run.row_text(row) + "\n";
  return s;
}

// gal16v8-pld with the part `chip` in record mode after P, Y and ESC.
struct RecordRun {
  explicit RecordRun(const std::string& chip) : run("gal16v8-pld") {
    run.opens_own_bus = true;
    run.keys.set_idle_polls(10'000'000);
    run.environment["DEVPROG_SIM_CHIP"] = chip;
    run.environment["DEVPROG_SIM_BREACH"] = "record";
    run.keys.text("PY").key(platform::keys::Esc);
    EXPECT_THROW(run.start(), platform::KeysExhausted);
  }
  ProgramRun run;
};

TEST(BreachNote, ARuleBrokenInRecordModeIsNotedAfterTheCommand) {
  // The part needs 200 ms pulses: the program's 80 ms pulse is too short for it.
  RecordRun r("gal16v8:first+pulse=200");
  const std::string note = "Breach: TEXTOOL 1, edit (socket pin 12): pulse shorter than the part needs (+";
  EXPECT_EQ(r.run.row_text(23, 0, int(note.size()) - 1), note) << dump(r.run);
  EXPECT_EQ(r.run.attribute(23, 0), 0x4F);
}

TEST(BreachNote, NoNoteWithoutABreach) {
  RecordRun r("gal16v8:first");
  EXPECT_EQ(r.run.row_text(23).find("Breach"), std::string::npos) << dump(r.run);
}

}  // namespace
