// What a run tells the user about its settings files: one that start-up refused (the
// defaults are used and the file is left as found), and settings a quit could not save.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "frame_fixture.hpp"

namespace {

using frame_test::ProgramRun;
namespace fs = std::filesystem;

TEST(SettingsNotes, ARefusedSettingsFileStartsWithTheDefaultsAndIsKept) {
  enum class Bad { Directory, Large, Corrupt, Fifo };
  for (Bad bad : {Bad::Directory, Bad::Large, Bad::Corrupt, Bad::Fifo}) {
    SCOPED_TRACE(int(bad));
    for (bool go_on : {false, true}) {
      ProgramRun run("tms370-mcu");
      const fs::path file = run.dir.path() / "tms370-mcu.dat";
      std::string bytes;
      switch (bad) {
        case Bad::Directory: fs::create_directory(file); break;
        case Bad::Large: bytes = "3\n0\n1\n" + std::string(5000, ' '); break;
        case Bad::Corrupt: bytes = "3\n\x01\x02garbage\n"; break;
        case Bad::Fifo: ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); break;
      }
      if (!bytes.empty()) run.dir.write("tms370-mcu.dat", bytes);
      run.dir.write("prgcfg.dat", "5\n");
      if (!go_on) {
        EXPECT_THROW(run.start(), platform::KeysExhausted);
        const std::string line = run.row_text(0);
        EXPECT_EQ(line.substr(0, 23), "Default settings used: ");
        EXPECT_NE(line.find("tms370-mcu.dat: "), std::string::npos) << line;
        EXPECT_EQ(run.row_text(2, 0, 25), "Press any key to continue.");
        continue;
      }
      run.keys.text(" Q ");
      const shell::RunResult r = run.start();
      EXPECT_EQ(r.exit_code, 0);
      EXPECT_EQ(r.end, shell::RunEnd::Quit);
      EXPECT_EQ(run.program->io().ioadrno(), 5);  // the shared file is still read
      EXPECT_EQ(run.program->selection().typno, 0);
      EXPECT_NE(r.message.find("Settings not saved: "), std::string::npos) << r.message;
      EXPECT_NE(r.message.find("(left as it is)"), std::string::npos) << r.message;
      if (!bytes.empty()) { EXPECT_EQ(run.dir.read("tms370-mcu.dat"), bytes); }
      if (bad == Bad::Directory) { EXPECT_TRUE(fs::is_directory(file)); }
      if (bad == Bad::Fifo) { EXPECT_TRUE(fs::is_fifo(file)); }
      EXPECT_EQ(run.dir.read("prgcfg.dat"), "5\n");
      run.expect_latches_idle();
    }
  }
}

// Settings the quit cannot write (here a settings directory that is gone) are named on
// the screen before the program ends and again on standard error.
TEST(SettingsNotes, AQuitThatCannotSaveTheSettingsSaysSo) {
  for (bool go_on : {false, true}) {
    ProgramRun run("tms370-mcu");
    fs::remove_all(run.dir.path());
    run.keys.text(go_on ? "Q " : "Q");
    const std::string expected =
        "Settings not saved: " + (run.dir.path() / "tms370-mcu.dat").string() + ": No such file or directory";
    if (!go_on) {
      EXPECT_THROW(run.start(), platform::KeysExhausted);
      const std::string shown = expected.substr(0, 80);  // a longer line is cut at the screen's edge
      EXPECT_EQ(run.row_text(0, 0, int(shown.size()) - 1), shown);
      EXPECT_EQ(run.row_text(2, 0, 25), "Press any key to continue.");
      run.expect_latches_idle();
      continue;
    }
    const shell::RunResult r = run.start();
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.writes.program.outcome, shell::FileOutcome::Failed);
    EXPECT_NE(r.message.find(expected + "\n"), std::string::npos) << r.message;
    EXPECT_EQ(run.row_text(0), std::string(80, ' '));
    run.expect_latches_idle();
  }
}

}  // namespace
