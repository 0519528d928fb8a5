// The command line of every built program: --help and --version answered, "/BW" taken,
// anything else refused before the run starts.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "programs/registry.hpp"
#include "shell/command_line.hpp"

namespace {

std::optional<shell::CommandLineAnswer> answer(const shell::ProgramProfile& profile,
                                               std::vector<std::string_view> rest) {
  rest.insert(rest.begin(), profile.name);
  return shell::answer_command_line(profile, rest);
}

TEST(CommandLine, EveryProgramAnswersHelpAndVersionAndRefusesOtherArguments) {
  for (const char* name : {"tms370-mcu", "gal16v8-pld", "gal20v8-pld", "eprom-32pin"}) {
    const shell::ProgramProfile* profile = programs::profile_for(name);
    ASSERT_NE(profile, nullptr) << name;

    const auto help = answer(*profile, {"--help"});
    ASSERT_TRUE(help) << name;
    EXPECT_EQ(help->exit_code, 0);
    EXPECT_TRUE(help->err.empty());
    for (const std::string& part : {"Usage: " + std::string(name) + " [/BW]", std::string("  Q       Quit"),
                                    std::string("DEVPROG_PORT "), std::string("DEVPROG_SIM_CHIP"),
                                    std::string(name) + ".dat", std::string("prgcfg.dat")})
      EXPECT_NE(help->out.find(part), std::string::npos) << name << ": " << part;

    const auto version = answer(*profile, {"/bw", "--version"});
    ASSERT_TRUE(version) << name;
    EXPECT_EQ(version->exit_code, 0);
    EXPECT_TRUE(version->out.starts_with(std::string(name) + " V")) << version->out;

    EXPECT_FALSE(answer(*profile, {}));
    EXPECT_FALSE(answer(*profile, {"/BW"}));
    EXPECT_FALSE(answer(*profile, {"/bW"}));
    for (std::string_view refused : {"/BWX", "-x", "file.jed", ""}) {
      const auto no = answer(*profile, {refused});
      ASSERT_TRUE(no) << name << refused;
      EXPECT_EQ(no->exit_code, 2);
      EXPECT_TRUE(no->out.empty());
      EXPECT_NE(no->err.find("unknown argument \"" + std::string(refused) + "\""), std::string::npos) << no->err;
    }
  }
}

// --help fits 80 columns, names every key the main menu takes (the unlisted ones and the
// key sequences too), the variables the program reads and its guide.
TEST(CommandLine, HelpFitsEightyColumnsAndNamesEveryKeyTheProgramTakes) {
  for (const shell::ProgramProfile* profile : programs::all_profiles()) {
    const std::string help = shell::usage_text(*profile);
    SCOPED_TRACE(profile->name);
    std::size_t from = 0;
    for (std::size_t end; (end = help.find('\n', from)) != std::string::npos; from = end + 1)
      EXPECT_LE(end - from, 80u) << help.substr(from, end - from);
    for (const shell::MenuKey& k : profile->menu.keys) {
      const std::string key = k.key < 0x20 ? "Ctrl-" + std::string(1, char('@' + k.key)) : std::string(1, char(k.key));
      EXPECT_NE(help.find("  " + key + std::string(8 - key.size(), ' ')), std::string::npos) << key << "\n" << help;
    }
    if (profile->menu.x_prefix == shell::XPrefix::InternalMenu) EXPECT_NE(help.find("  X, z    Internal menu"), std::string::npos);
    EXPECT_EQ(help.find("DEVPROG_COM1"), std::string::npos);
    EXPECT_NE(help.find("Guide: README.md, the paragraph on " + profile->name), std::string::npos);
  }
  const shell::ProgramProfile& pic16 = *programs::profile_for("pic16-mcu");
  const std::string help = shell::usage_text(pic16);
  for (const char* entry : {"  8       Swap the bytes of every word", "  E       Configuration & ID code function",
                            "  T       Type select", "  Z       Target zone", "  S       Erase Program & Data memory"})
    EXPECT_NE(help.find(entry), std::string::npos) << entry << "\n" << help;
  EXPECT_NE(shell::usage_text(*programs::profile_for("cpld-xc9500")).find("  .       Byte editor of the buffer"),
            std::string::npos);
  shell::HelpFacts serial;
  serial.serial_line = true;
  EXPECT_NE(shell::usage_text(*programs::profile_for("plsi-cpld"), serial).find("DEVPROG_COM1"), std::string::npos);
}

}  // namespace
