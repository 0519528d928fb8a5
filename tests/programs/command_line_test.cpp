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
    for (const std::string& part : {"Usage: " + std::string(name) + " [/BW]", std::string("Q. Quit"),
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

}  // namespace
