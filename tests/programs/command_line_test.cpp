// The command line of every built program: --help and --version answered, "/BW" taken,
// anything else refused before the run starts.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "programs/help_facts.hpp"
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
    if (profile->menu.x_prefix == shell::XPrefix::InternalMenu) { EXPECT_NE(help.find("  X, z    Internal menu"), std::string::npos); }
    EXPECT_EQ(help.find("DEVPROG_COM1"), std::string::npos);
    EXPECT_NE(help.find("Guide: the README's table of programs links " + profile->name + "'s guide."), std::string::npos);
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

// The facts --help has of every program, as the program asks its family for them.
shell::HelpFacts facts_of(std::string_view name) {
  const std::unique_ptr<programs::Family> family = programs::family_for(name);
  return family ? programs::help_facts(*family, name) : shell::HelpFacts{};
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t from = 0, end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
    lines.push_back(text.substr(from, end - from));
  return lines;
}

// --help as one line: each line's indent taken off, the lines joined by one blank.
std::string flat_of(const std::string& help) {
  std::string flat;
  for (const std::string& line : lines_of(help))
    flat += (flat.empty() ? "" : " ") + line.substr(std::min(line.find_first_not_of(' '), line.size()));
  return flat;
}

// The words of --help after "models: ", up to the "," ";" or "(" that ends them.
std::vector<std::string> listed_models(const std::string& help) {
  const std::string flat = flat_of(help);
  std::vector<std::string> words;
  const std::size_t at = flat.find(", models: ");
  if (at == std::string::npos) return words;
  const std::string models = flat.substr(at + 10, flat.find_first_of(",;(", at + 10) - at - 10);
  for (std::size_t from = 0; from < models.size();) {
    std::size_t blank = std::min(models.find(' ', from), models.size());
    if (blank > from) words.push_back(models.substr(from, blank - from));
    from = blank + 1;
  }
  return words;
}

// Every program's --help on an 80x25 screen (24 lines and the prompt after them), with
// the chip models its family makes parts of (at least one; the first ones where all do not
// fit, the rest left to the guide): none of another family's.
TEST(CommandLine, HelpFitsTheScreenAndNamesTheProgramsOwnChipModels) {
  for (const shell::ProgramProfile* profile : programs::all_profiles()) {
    SCOPED_TRACE(profile->name);
    const shell::HelpFacts facts = facts_of(profile->name);
    const std::string help = shell::usage_text(*profile, facts);
    const std::vector<std::string> lines = lines_of(help);
    EXPECT_LE(lines.size(), 24u) << help;
    for (const std::string& line : lines) EXPECT_LE(line.size(), 80u) << line;
    // The test family and tmp47p20x-mcu (types of unknown size) never fill the socket.
    const bool makes_parts = profile->name != "test-prom" && profile->name != "tmp47p20x-mcu";
    EXPECT_EQ(facts.chip_models.empty(), !makes_parts) << help;
    const std::vector<std::string> listed = listed_models(help);
    ASSERT_LE(listed.size(), facts.chip_models.size()) << help;
    EXPECT_TRUE(std::equal(listed.begin(), listed.end(), facts.chip_models.begin())) << help;
    EXPECT_EQ(flat_of(help).find("(more: the guide)") != std::string::npos, listed.size() < facts.chip_models.size()) << help;
  }
}

// Models and faults as the data sheets' parts stand in the chip models.
TEST(CommandLine, HelpNamesTheModelsAndFaultsOfAFewPrograms) {
  struct Case {
    const char* program;
    std::vector<std::string> models;  // among those listed
    std::vector<std::string> faults;
    const char* refused;  // another family's model, not listed
  };
  const Case cases[] = {
      {"pic16-mcu", {"pic16c54", "pic16c84"}, {"stuck=ROW.BIT", "secured"}, "gal16v8"},
      {"cpld-xc9500", {"xc9536", "xc9572", "xc95108"}, {"id=HH", "stuck=ROW.BIT", "secured"}, "pic16c84"},
      {"gal16v8-pld", {"gal16v8"}, {}, "gal20v8"},
      {"xc7200-epld", {"xc7236", "xc7354", "xc7272"}, {}, "xc9536"},
      {"hc705k1-mcu", {"mc68hc705k1", "mc68hc705j1a"}, {"stuck=ROW.BIT"}, "mc68hc705c8"},
      {"hc711-mcu", {"mc68hc711e9", "mc68hc11e9", "mc68hc11f1"}, {"stuck=ROW.BIT", "secured"}, "mc68hc705k1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.program);
    const shell::HelpFacts facts = facts_of(c.program);
    for (const std::string& model : c.models)
      EXPECT_NE(std::find(facts.chip_models.begin(), facts.chip_models.end(), model), facts.chip_models.end()) << model;
    for (const std::string& fault : c.faults)
      EXPECT_NE(std::find(facts.chip_faults.begin(), facts.chip_faults.end(), fault), facts.chip_faults.end()) << fault;
    EXPECT_EQ(std::find(facts.chip_models.begin(), facts.chip_models.end(), c.refused), facts.chip_models.end());
    EXPECT_NE(shell::usage_text(*programs::profile_for(c.program), facts).find(c.models.front()), std::string::npos);
  }
}

}  // namespace
