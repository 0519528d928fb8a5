#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "settings_program.hpp"

using shell::FileOutcome;

namespace {

// tms370-mcu: one maker with four types.
struct Tms370 : SettingsProgram {
  Tms370(shell::IoEdition edition = {}) : SettingsProgram("tms370-mcu", {4}, edition) {}
};

TEST(SettingsFiles, NeitherFileGivesDefaultsAndQuitCreatesOnlyTheProgramFile) {
  Tms370 p;
  p.start();
  EXPECT_EQ(p.io.ioadrno(), 14);
  EXPECT_EQ(p.io.ioadr(), 0x2E0);
  EXPECT_EQ(p.io.idport(), 0x2E0);
  EXPECT_EQ(p.io.dataport(), 0x2E2);
  EXPECT_EQ(p.selection.mfgno, 0);
  EXPECT_EQ(p.selection.typno, 0);

  const shell::QuitWrites w = p.quit();
  EXPECT_EQ(w.program.outcome, FileOutcome::Written);
  EXPECT_EQ(w.shared.outcome, FileOutcome::Absent);
  EXPECT_EQ(p.dir.read("tms370-mcu.dat"), "E\n0\n0\n0\n");
  EXPECT_EQ(p.dir.names(), std::set<std::string>{"tms370-mcu.dat"});
}

TEST(SettingsFiles, SharedFileIsReadLastAndOverridesTheProgramLine) {
  Tms370 p;
  p.dir.write("tms370-mcu.dat", "E\n0\n2\n0\n");
  p.dir.write("prgcfg.dat", "3");
  p.start();
  EXPECT_EQ(p.io.ioadrno(), 3);
  EXPECT_EQ(p.io.ioadr(), 0x230);
  EXPECT_EQ(p.selection.typno, 2);
}

TEST(SettingsFiles, MissingLinesKeepTheirDefaults) {
  Tms370 p;
  p.dir.write("tms370-mcu.dat", "5\n");
  p.start();
  EXPECT_EQ(p.io.ioadrno(), 5);
  EXPECT_EQ(p.selection.mfgno, 0);
  EXPECT_EQ(p.selection.typno, 0);
}

struct LineCase {
  const char* text;
  int ioadrno, typno;
};

TEST(SettingsFiles, RejectedValuesFallBackAndAFileWithANonNumberIsNotTaken) {
  const LineCase cases[] = {
      {"10\n0\n3\n", 14, 3},       // index 16 is past the card table
      {"-1\n0\n3\n", 14, 3},       // negative
      {"FFFF\n0\n3\n", 14, 3},     // -1 as a 16-bit value
      {"1000E\n0\n3\n", 14, 3},    // does not fit in 16 bits
      {"3\n1\n3\n", 3, 3},         // maker 1 does not exist: maker 0 stays, type taken
      {"3\n0\n4\n", 3, 0},         // type past the maker's four types
      {"3\nZZ\n3\n", 14, 0},       // not a number: nothing of the file is taken
      {"3\n0\n1\n0\nzz", 3, 1},      // past the lines the layout reads: not looked at
      {"", 14, 0},                 // empty file
      {"  c \n\n 0\r\n 0x1\n", 12, 1},  // white space, lower case and "0x" as "%hx" reads them
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.text);
    Tms370 p;
    p.dir.write("tms370-mcu.dat", c.text);
    p.start();
    EXPECT_EQ(p.io.ioadrno(), c.ioadrno);
    EXPECT_EQ(p.selection.mfgno, 0);
    EXPECT_EQ(p.selection.typno, c.typno);
  }
}

TEST(SettingsFiles, TypeLineIsCheckedAgainstTheMakerOfLineTwo) {
  // gal16v8-pld: four makers with 2, 2, 2 and 1 types, one remembered type per maker.
  SettingsProgram taken("gal16v8-pld", {2, 2, 2, 1});
  taken.dir.write("gal16v8-pld.dat", "3\n2\n1\n");
  taken.start();
  EXPECT_EQ(taken.selection.mfgno, 2);
  EXPECT_EQ(taken.selection.typno, 1);
  EXPECT_EQ(taken.selection.TypeCurrent, (std::vector<std::int16_t>{0, 0, 1, 0}));

  SettingsProgram beyond("gal16v8-pld", {2, 2, 2, 1});
  beyond.dir.write("gal16v8-pld.dat", "3\n3\n1\n");
  beyond.start();
  EXPECT_EQ(beyond.selection.mfgno, 3);
  EXPECT_EQ(beyond.selection.typno, 0);
}

TEST(SettingsFiles, ProgramsThatStartWithTheFirstMaker) {
  SettingsProgram ignoring("palce20v8-pld", {3, 3});
  ignoring.dir.write("palce20v8-pld.dat", "3\n1\n2\n");
  ignoring.start();
  EXPECT_EQ(ignoring.io.ioadrno(), 3);
  EXPECT_EQ(ignoring.selection.mfgno, 0);
  EXPECT_EQ(ignoring.selection.typno, 0);

  // The type goes to maker 0 and is checked against maker 0's own count.
  SettingsProgram first("palce16v8-pld", {2, 5});
  first.dir.write("palce16v8-pld.dat", "3\n1\n1\n");
  first.start();
  EXPECT_EQ(first.selection.mfgno, 0);
  EXPECT_EQ(first.selection.typno, 1);
  EXPECT_EQ(first.selection.TypeCurrent[0], 1);

  SettingsProgram beyond_first("palce16v8-pld", {2, 5});
  beyond_first.dir.write("palce16v8-pld.dat", "3\n1\n4\n");
  beyond_first.start();
  EXPECT_EQ(beyond_first.selection.typno, 0);
}

TEST(SettingsFiles, ExistingSharedFileIsRewrittenToHoldTheNewValueAlone) {
  struct Case {
    const char* deliverable;
    const char* old_shared;
    const char* new_shared;
  };
  const Case cases[] = {
      {"tms370-mcu", "10\n", "E\n"},           // "%hX\n"
      {"tms370-mcu", "FFFF\n\n0\n", "E\n"},    // a shorter value leaves nothing behind
      {"hc705b5-mcu", "10\n", "E"},            // "%hX"
      {"hc705b5-mcu", "1", "E"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.deliverable) + " " + c.old_shared);
    SettingsProgram p(c.deliverable, {1});
    p.dir.write("prgcfg.dat", c.old_shared);
    p.start();
    p.io.select(14);
    EXPECT_EQ(p.quit().shared.outcome, FileOutcome::Written);
    EXPECT_EQ(p.dir.read("prgcfg.dat"), c.new_shared);

    SettingsProgram next(c.deliverable, {1});
    next.dir.write("prgcfg.dat", *p.dir.read("prgcfg.dat"));
    next.io.set_ioadrno(0);
    next.start();
    EXPECT_EQ(next.io.ioadrno(), 14);
  }
}

TEST(SettingsFiles, CtrlQKeepsTheProgramFileButUpdatesTheSharedFile) {
  Tms370 p;
  p.dir.write("tms370-mcu.dat", "5\n0\n1\n0\n");
  p.dir.write("prgcfg.dat", "5\n");
  p.start();
  p.io.select(9);
  p.selection.set_type(3);
  const shell::QuitWrites w = p.quit(false);
  EXPECT_EQ(w.program.outcome, FileOutcome::Skipped);
  EXPECT_EQ(p.dir.read("tms370-mcu.dat"), "5\n0\n1\n0\n");
  EXPECT_EQ(p.dir.read("prgcfg.dat"), "9\n");
}

// Quits in a child process that cannot write to the directory (root drops to nobody,
// whom the 0555 directory refuses as well); the child exits 0 when both writes failed.
void quit_in_read_only_directory(Tms370& p) {
  ASSERT_EQ(::chmod(p.dir.path().c_str(), 0555), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (::geteuid() == 0 && ::setuid(65534) != 0) ::_exit(2);
    const shell::QuitWrites w = p.quit();
    ::_exit(w.program.outcome == FileOutcome::Failed && w.program.error &&
                    w.shared.outcome == FileOutcome::Failed
                ? 0
                : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ::chmod(p.dir.path().c_str(), 0755);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(SettingsFiles, UnwritableDirectoryLeavesTheOldFilesByteForByte) {
  Tms370 p;
  const std::string old_program = "5\n0\n1\n0\n";
  p.dir.write("tms370-mcu.dat", old_program);
  p.dir.write("prgcfg.dat", "5\n");
  ::chmod((p.dir.path() / "tms370-mcu.dat").c_str(), 0644);
  ::chmod((p.dir.path() / "prgcfg.dat").c_str(), 0644);
  p.start();
  p.io.select(2);
  quit_in_read_only_directory(p);
  EXPECT_EQ(p.dir.read("tms370-mcu.dat"), old_program);
  EXPECT_EQ(p.dir.read("prgcfg.dat"), "5\n");
  EXPECT_EQ(p.dir.names(), (std::set<std::string>{"tms370-mcu.dat", "prgcfg.dat"}));
}

TEST(SettingsFiles, SharedFileWaitsForTheProgramFileWhereTheLayoutSaysSo) {
  // A directory in place of the program file makes that write fail.
  struct Case {
    const char* deliverable;
    FileOutcome shared;
    const char* shared_after;
  };
  const Case cases[] = {
      {"tms370-mcu", FileOutcome::Written, "E\n"},  // large frame: written in any case
      {"eprom-32pin", FileOutcome::Skipped, "3"},
      {"dram-simm-test", FileOutcome::Skipped, "3"},
      {"gal16v8-pld", FileOutcome::Written, "E\n"},  // shared file written first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deliverable);
    SettingsProgram p(c.deliverable, {1});
    std::filesystem::create_directory(p.dir.path() / (std::string(c.deliverable) + ".dat"));
    p.dir.write("prgcfg.dat", "3");
    p.extras.option = 1;
    p.io.select(14);
    const shell::QuitWrites w = p.quit();
    EXPECT_EQ(w.program.outcome, FileOutcome::Failed);
    EXPECT_EQ(w.shared.outcome, c.shared);
    EXPECT_EQ(p.dir.read("prgcfg.dat"), c.shared_after);
  }
}

TEST(SettingsFiles, WrittenFilesByLayout) {
  struct Case {
    const char* deliverable;
    const char* program;
    const char* shared;  // nullptr: the shared file stays "3"
  };
  const Case cases[] = {
      {"tms370-mcu", "E\n1\n2\n0\n", "E\n"},
      {"pz5032-cpld", "E\n1\n2\n", "E\n"},
      {"gal16v8-pld", "E\n1\n2\n", "E\n"},
      {"hc705b5-mcu", "E\n1\n2\n", "E"},
      {"87c51-mcu", "E\n1\n2\n", "E"},
      {"mc68701-mcu", "E\n1\n2\n1\n", "E"},
      {"27c512-gang", "E\n1\n2\n1\n", "E\n"},
      {"pic17c4x-mcu", "E\n1\n2\n", "E"},
      {"mcu-87c552", "E\n1\n2\n3\n", "E"},
      {"eprom-32pin", "E\n1\n2\n1\n3\n", "E"},
      {"eprom-27c512", "E\n1\n2\n1\n3\n", "E\n"},
      {"flash-28f400", "E\n1\n2\n0\n3\n", "E\n"},
      {"dram-simm-test", "E\n1\n", "E\n"},
      {"upd71p301-mcu", "E\n1\n2\n", nullptr},
      {"cy7c370-cpld", "E\n1\n2\n", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.deliverable);
    SettingsProgram p(c.deliverable, {1, 3});
    p.dir.write("prgcfg.dat", "3");
    p.io.select(14);
    p.selection.mfgno = 1;
    p.selection.set_type(2);
    p.extras.option = 1;
    p.extras.structure = 3;
    p.quit();
    EXPECT_EQ(p.dir.read(std::string(c.deliverable) + ".dat"), c.program);
    EXPECT_EQ(p.dir.read("prgcfg.dat"), c.shared ? c.shared : "3");
  }
}

TEST(SettingsFiles, FourthAndFifthLinesWithTheirRanges) {
  struct Case {
    const char* deliverable;
    const char* text;
    int option, structure;
  };
  const Case cases[] = {
      {"eprom-32pin", "E\n0\n0\n4\n4\n", 4, 4},
      {"eprom-32pin", "E\n0\n0\n0\n5\n", 9, 9},     // speed 1..4, structure 0..4
      {"flash-28f400", "E\n0\n0\n7\n5\n", 9, 5},    // line 4 ignored, structure 1..5
      {"flash-28f400", "E\n0\n0\n0\n0\n", 9, 9},
      {"27c800-eprom", "E\n0\n0\n2\n1\n", 9, 1},    // speed taken back only when 0
      {"27c800-eprom", "E\n0\n0\n0\n1\n", 0, 1},
      {"mcu-87c552", "E\n0\n0\n4\n", 9, 4},         // line 4 is the structure
      {"87c751-mcu", "E\n0\n0\n2\n", 9, 9},         // line 4 read, not used
      {"mc68701-mcu", "E\n0\n0\n3\n", 9, 9},        // speed 0..2
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.deliverable) + " " + c.text);
    SettingsProgram p(c.deliverable, {1});
    p.extras.option = 9;
    p.extras.structure = 9;
    p.dir.write(std::string(c.deliverable) + ".dat", c.text);
    p.start();
    EXPECT_EQ(p.extras.option, c.option);
    EXPECT_EQ(p.extras.structure, c.structure);
  }
}

TEST(SettingsFiles, OptionKeptForTheMakerInUse) {
  SettingsProgram p("m34250-mcu", {1, 1, 1});
  p.dir.write("m34250-mcu.dat", "E\n2\n0\n3\n");
  p.start();
  EXPECT_EQ(p.extras.option, 3);
  EXPECT_EQ(p.extras.option_per_maker, (std::vector<std::int16_t>{0, 0, 3}));
}

TEST(SettingsFiles, SerialFileBetweenTheProgramAndTheSharedFile) {
  SettingsProgram p("pic16-mcu", {2});
  p.dir.write("serial.no", "1\n");
  p.dir.write("prgcfg.dat", "4");
  p.start();
  EXPECT_EQ(p.extras.serial, 1);
  EXPECT_EQ(p.io.ioadrno(), 4);
  const shell::QuitWrites w = p.quit();
  EXPECT_EQ(w.serial.outcome, FileOutcome::Written);
  EXPECT_EQ(p.dir.read("serial.no"), "1\n");
  EXPECT_EQ(p.dir.read("prgcfg.dat"), "4");

  SettingsProgram other("pic16-mcu", {2});
  other.dir.write("serial.no", "2\n");
  other.start();
  EXPECT_EQ(other.extras.serial, 0);

  // "serial.no" follows only a written program file, the shared file only "serial.no".
  SettingsProgram chain("pic16-mcu", {2});
  std::filesystem::create_directory(chain.dir.path() / "serial.no");
  chain.dir.write("prgcfg.dat", "4");
  const shell::QuitWrites cw = chain.quit();
  EXPECT_EQ(cw.program.outcome, FileOutcome::Written);
  EXPECT_EQ(cw.serial.outcome, FileOutcome::Failed);
  EXPECT_EQ(cw.shared.outcome, FileOutcome::Skipped);
  EXPECT_EQ(chain.dir.read("prgcfg.dat"), "4");
}

// A settings file that is no regular file, too large for one, or holds a line that is
// no number is refused whole before anything is taken from it (nothing blocks); the
// other file is still read, and the quit leaves the refused one as it was found.
TEST(SettingsFiles, NamesThatAreNoSettingsFileAreRefusedAndLeftAlone) {
  enum class Kind { Fifo, DevZeroLink, Directory, Large, Corrupt };
  for (Kind kind : {Kind::Fifo, Kind::DevZeroLink, Kind::Directory, Kind::Large, Kind::Corrupt}) {
    for (const char* name : {"tms370-mcu.dat", "prgcfg.dat"}) {
      Tms370 p;
      const bool shared = std::string_view(name) == "prgcfg.dat";
      const std::filesystem::path path = p.dir.path() / name;
      std::string bad;
      switch (kind) {
        case Kind::Fifo: ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); break;
        case Kind::DevZeroLink: std::filesystem::create_symlink("/dev/zero", path); break;
        case Kind::Directory: std::filesystem::create_directory(path); break;
        case Kind::Large: bad = "3\n" + std::string(8192, '\n'); break;
        case Kind::Corrupt: bad = shared ? "\x7F" "ELF\x02" : "3\n0\nzz\n"; break;
      }
      if (!bad.empty()) p.dir.write(name, bad);
      p.dir.write(shared ? "tms370-mcu.dat" : "prgcfg.dat", shared ? "5\n0\n1\n" : "6\n");
      const std::vector<platform::FileError> refused = p.files.read_at_startup(p.target());
      ASSERT_EQ(refused.size(), 1u) << name << int(kind);
      EXPECT_NE(refused[0].message.find(name), std::string::npos) << refused[0].message;
      EXPECT_EQ(p.io.ioadrno(), shared ? 5 : 6) << name << int(kind);  // only the other file's line 1
      EXPECT_EQ(p.selection.typno, shared ? 1 : 0) << name << int(kind);

      const shell::QuitWrites w = p.quit();
      const shell::FileWrite& refused_write = shared ? w.shared : w.program;
      EXPECT_EQ(refused_write.outcome, FileOutcome::Kept) << name << int(kind);
      ASSERT_TRUE(refused_write.error);
      EXPECT_EQ(refused_write.error->message, refused[0].message);
      EXPECT_EQ((shared ? w.program : w.shared).outcome, FileOutcome::Written) << name << int(kind);
      if (!bad.empty()) { EXPECT_EQ(p.dir.read(name), bad) << name << int(kind); }
      if (kind == Kind::Fifo) { EXPECT_TRUE(std::filesystem::is_fifo(path)); }
      if (kind == Kind::DevZeroLink) { EXPECT_TRUE(std::filesystem::is_symlink(path)); }
      if (kind == Kind::Directory) { EXPECT_TRUE(std::filesystem::is_directory(path)); }
    }
  }
}

TEST(SettingsFiles, SharedNameInAnyCaseReadsTheIoLineOnly) {
  Tms370 p;
  p.dir.write("PRGCFG.DAT", "3\n0\n2\n");
  p.files.FileProcess("PRGCFG.DAT", p.target());
  EXPECT_EQ(p.io.ioadrno(), 3);
  EXPECT_EQ(p.selection.typno, 0);
}

TEST(SettingsFiles, Pc98EditionKeepsTheAddressInBothFiles) {
  shell::IoEdition pc98;
  pc98.Computer = 2;
  Tms370 p(pc98);
  p.dir.write("tms370-mcu.dat", "D4\n0\n1\n0\n");
  p.start();
  EXPECT_EQ(p.io.ioadrno(), 1);
  EXPECT_EQ(p.io.ioadr(), 0xD4);
  p.dir.write("prgcfg.dat", "0");
  p.quit();
  EXPECT_EQ(p.dir.read("tms370-mcu.dat"), "D4\n0\n1\n0\n");
  EXPECT_EQ(p.dir.read("prgcfg.dat"), "D4\n");

  Tms370 unknown(pc98);
  unknown.dir.write("tms370-mcu.dat", "D2\n");
  unknown.start();
  EXPECT_EQ(unknown.io.ioadrno(), 0);  // D2h is not in the table: D0h stays
}

}  // namespace
