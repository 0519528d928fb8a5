// The DOS shell and the editor's command line, with real child programs.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <stdexcept>
#include <system_error>

#include <filesystem>
#include <fstream>

#include "catalog/deliverables.hpp"
#include "console/dos_shell.hpp"
#include "console_rig.hpp"
#include "programs/registry.hpp"
#include "program_forms.hpp"

namespace {

using console_test::Rig;

console::DosShell shell_of(Rig& rig, std::string_view deliverable,
                           std::map<std::string, std::string, std::less<>> env = {}) {
  return console::DosShell(rig.con, *programs::profile_for(deliverable)->dos_shell, platform::environment_from(env));
}

// A directory of the test's own, removed with what it holds when the test ends.
class Scratch {
 public:
  Scratch() {
    std::string pattern = (std::filesystem::temp_directory_path() / "dos-shell-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
  }
  ~Scratch() {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }
  std::filesystem::path operator/(const std::string& name) const { return dir_ / name; }

 private:
  std::filesystem::path dir_;
};

TEST(DosShellForms, EveryDeliverableHasOne) {
  const auto options = [](std::string_view name) { return programs::profile_for(name)->dos_shell; };
  for (std::string_view name : catalog::deliverable_names()) EXPECT_TRUE(options(name)) << name;
  auto page0 = *options("mach-cpld");
  EXPECT_EQ(page0.not_found, "\n %s can'nt be found ");
  EXPECT_EQ(page0.no_memory, "\n NOT ENOUGHE MEMORY TO EXECUTE DOS SHELL ");
  EXPECT_EQ(page0.command, console::CommandRun::None);
  EXPECT_EQ(options("ticpal16l8")->not_found, "\n %s can'nt be found ");
  EXPECT_EQ(options("pic16-mcu")->not_found, "\n %s can't be found ");
  EXPECT_EQ(options("pz5032-cpld")->not_found, "\n %s cannot be found ");
  EXPECT_EQ(options("27c512-gang")->start, console::ShellStart::ThroughInterpreter);
  EXPECT_FALSE(options("tms370-mcu")->redetect_after_child);
  EXPECT_TRUE(options("upd75p-mcu")->redetect_after_child);
  EXPECT_FALSE(options("plv5000-pld")->key_after_any_failure);
}

TEST(DosShell, TheShellIsComspecThenShellThenBinSh) {
  Rig rig("tms370-mcu");
  EXPECT_EQ(shell_of(rig, "tms370-mcu", {{"COMSPEC", "/bin/c"}, {"SHELL", "/bin/s"}}).user_shell(), "/bin/c");
  EXPECT_EQ(shell_of(rig, "tms370-mcu", {{"COMSPEC", ""}, {"SHELL", "/bin/s"}}).user_shell(), "/bin/s");
  EXPECT_EQ(shell_of(rig, "tms370-mcu").user_shell(), "/bin/sh");
}

TEST(DosShell, ThroughTheInterpreterABareNameIsFoundAlongThePath) {
  Rig rig("eprom-27c512");
  rig.detected();
  rig.keys.text("x");
  shell_of(rig, "eprom-27c512", {{"COMSPEC", "/nonexistent/command"}}).dir_manu();
  EXPECT_EQ(rig.text(1, 0, 37), " /nonexistent/command can't be found ");
  EXPECT_EQ(rig.keys.keys_left(), 0u);

  shell_of(rig, "eprom-27c512", {{"COMSPEC", "true"}}).dir_manu();  // /usr/bin/true
  EXPECT_EQ(rig.text(1, 0, 5), "     ");

  rig.keys.text("x");
  shell_of(rig, "tms370-mcu", {{"COMSPEC", "true"}}).dir_manu();  // started as named: no ./true
  EXPECT_EQ(rig.text(1, 0, 20), " true can't be found");
}

TEST(DosShell, McsFormsPutTheMessageOnRowOne) {
  Rig rig("mcu-87c552");
  rig.detected();
  rig.keys.text("x");
  shell_of(rig, "mcu-87c552", {{"COMSPEC", "/no/sh"}}).dir_manu();
  EXPECT_EQ(rig.text(0, 0, 38), "Type EXIT to return to Programmer menu");
  EXPECT_EQ(rig.text(1, 0, 23), " /no/sh can'nt be found");
  EXPECT_EQ(rig.text(2, 0, 35), "         Press any key to return...");
}

TEST(CommandLine, WordsSplitAtBlanksTabsAndCommasUpToFifteen) {
  EXPECT_EQ(console::command_words(" type\tx.hex,y"), (std::vector<std::string>{"type", "x.hex", "y"}));
  EXPECT_TRUE(console::command_words("  , \t").empty());
  EXPECT_EQ(console::command_words("a b c d e f g h i j k l m n o p q").size(), 15u);
}

TEST(CommandLine, AnEmptyLineIsAnUnknownCommandAndRunsNothing) {
  Rig rig("tms370-mcu");
  rig.detected();
  rig.con.locate(5, 0);
  shell_of(rig, "tms370-mcu").shell("   ");
  EXPECT_EQ(rig.text(6, 0, 15), "Unknown command");
  EXPECT_EQ(rig.keys.suspends(), 0);
}

TEST(CommandLine, TheInterpreterFormRunsShellSyntaxAndClearsTheScreen) {
  Rig rig("tms370-mcu");
  rig.detected();
  const Scratch scratch;
  const auto out = scratch / "interpreter.txt";
  rig.con.vid_display(3, 3, "old");
  shell_of(rig, "tms370-mcu").shell(" echo made > " + out.string());
  EXPECT_TRUE(std::filesystem::exists(out));
  EXPECT_EQ(rig.keys.suspends(), 1);
  EXPECT_EQ(rig.keys.resumes(), 1);
  EXPECT_EQ(rig.text(3, 3, 3), "   ");
  EXPECT_EQ(rig.attr(3, 3), 0x3F);
  EXPECT_EQ(rig.machine.cursor_row(), 0);
}

TEST(CommandLine, TheDirectFormStartsTheNamedProgramWithItsWordsAndNoShell) {
  Rig rig("eprom-32pin");
  rig.detected();
  const Scratch scratch;
  const auto out = scratch / "direct.txt";
  shell_of(rig, "eprom-32pin").shell(" /usr/bin/touch " + out.string());
  EXPECT_TRUE(std::filesystem::exists(out));

  rig.con.locate(4, 0);
  shell_of(rig, "eprom-32pin").shell(" echo > " + out.string());  // no interpreter: echo is no file here
  EXPECT_EQ(rig.text(6, 0, 32), "File not found or Argument error");
}

TEST(CommandLine, MemoryCardKeepsItsScreenAndBeepsAfterAFailure) {
  Rig rig("memory-card");
  rig.detected();
  rig.con.vid_display(2, 0, "kept");
  shell_of(rig, "memory-card").shell(" /nonexistent/program");
  EXPECT_EQ(rig.text(2, 0, 4), "kept");
  EXPECT_GE(rig.keys.bells(), 3);
}

}  // namespace
