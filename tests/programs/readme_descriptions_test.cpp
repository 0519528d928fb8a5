// Every DEVPROG_SIM_CHIP description README.md shows is accepted by the program it is
// shown for (a program the table row names, else the programs named after the row's
// models, else those of the paragraph before the table); a refused one is reported with
// the program's reasons.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "catalog/deliverables.hpp"
#include "frame_fixture.hpp"

namespace {

using frame_test::ProgramRun;

struct Shown {
  std::string description;
  std::set<std::string> programs;
  int line = 0;
  bool refused = false;  // the row says the program refuses it (then with its reason)
};

std::string readme_text() {
  const char* dir = std::getenv("SUITE_SOURCE_DIR");
  if (!dir) return {};
  std::ifstream in(std::string(dir) + "/README.md");
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::vector<std::string> backticked(const std::string& text) {
  std::vector<std::string> found;
  static const std::regex kQuoted("`([^`]+)`");
  for (auto m = std::sregex_iterator(text.begin(), text.end(), kQuoted); m != std::sregex_iterator(); ++m)
    found.push_back((*m)[1]);
  return found;
}

std::set<std::string> programs_in(const std::string& text) {
  std::set<std::string> named;
  for (const std::string& word : backticked(text))
    for (std::string_view d : catalog::deliverable_names())
      if (word == d) named.insert(word);
  return named;
}

// A description with nothing left to fill in: no placeholder (NAME, KIND, FLAGS, HH,
// S1 ..., any capital but a hex digit), no "<...>" and no "...".
bool concrete(const std::string& d) {
  if (d.find("...") != std::string::npos || d.find('<') != std::string::npos || d.find(' ') != std::string::npos)
    return false;
  for (char c : d)
    if (c >= 'G' && c <= 'Z') return false;
  return true;
}

// The chip-model tables' names and examples, and the descriptions the prose runs with.
std::vector<Shown> shown_descriptions(const std::string& readme) {
  std::vector<Shown> shown;
  std::istringstream lines(readme);
  std::string line;
  std::set<std::string> paragraph;
  bool in_table = false, model_table = false, after_table = false;
  static const std::regex kRun("DEVPROG_SIM_CHIP='([^']+)' scripts/run\\.sh ([a-z0-9-]+)");
  static const std::regex kExample("Example: `([^`]+)`");
  for (int number = 1; std::getline(lines, line); ++number) {
    if (!line.starts_with("|")) {
      if (in_table) after_table = true;
      in_table = false;
      if (line.empty()) continue;
      if (after_table) paragraph.clear(), after_table = false;
      for (const std::string& p : programs_in(line)) paragraph.insert(p);
      for (auto m = std::sregex_iterator(line.begin(), line.end(), kRun); m != std::sregex_iterator(); ++m)
        shown.push_back({(*m)[1], {(*m)[2]}, number});
      continue;
    }
    if (!in_table) model_table = line.starts_with("| name | the socket holds |");
    in_table = true;
    if (!model_table || line.starts_with("| name ") || line.starts_with("|---")) continue;
    const std::size_t split = line.find(" | ");
    if (split == std::string::npos) continue;
    // The first cell lists descriptions, remarks in parentheses aside, when it starts
    // with one ("the same names but ..." does not); the rest of the row its examples.
    std::vector<std::string> descriptions;
    static const std::regex kRemark("\\([^()]*\\)");
    if (line.starts_with("| `"))
      for (const std::string& d : backticked(std::regex_replace(line.substr(0, split), kRemark, "")))
        if (concrete(d) && programs_in("`" + d + "`").empty()) descriptions.push_back(d);
    const std::string rest = line.substr(split);
    for (auto m = std::sregex_iterator(rest.begin(), rest.end(), kExample); m != std::sregex_iterator(); ++m)
      if (concrete((*m)[1])) descriptions.push_back((*m)[1]);
    // The programs the row names, else those named after the row's models, else the
    // paragraph's.
    std::set<std::string> programs = programs_in(line);
    if (programs.empty())
      for (const std::string& d : descriptions)
        for (std::string_view p : catalog::deliverable_names())
          if (p.starts_with(d.substr(0, d.find_first_of(":+")) + "-")) programs.insert(std::string(p));
    if (programs.empty()) programs = paragraph;
    const bool refused = line.find("(refused while") != std::string::npos;
    for (const std::string& d : descriptions) shown.push_back({d, programs, number, refused});
  }
  return shown;
}

// Why `program` refuses the description at start-up; empty when it runs.
std::string refusal(const std::string& program, const std::string& description) {
  ProgramRun run(program);
  run.opens_own_bus = true;
  run.environment["DEVPROG_SIM_CHIP"] = description;
  run.environment["DEVPROG_SIM_BREACH"] = "record";
  try {
    const shell::RunResult r = run.start();
    return r.end == shell::RunEnd::Refused ? r.message : "";
  } catch (const platform::KeysExhausted&) {
    return "";
  } catch (const std::exception& e) {
    return e.what();
  }
}

TEST(ReadmeDescriptions, EveryDescriptionShownIsAcceptedByItsProgram) {
  const std::string readme = readme_text();
  ASSERT_FALSE(readme.empty()) << "SUITE_SOURCE_DIR/README.md not readable";
  const std::vector<Shown> shown = shown_descriptions(readme);
  EXPECT_GT(shown.size(), 100u);
  for (const Shown& s : shown) {
    EXPECT_FALSE(s.programs.empty()) << "README.md line " << s.line << ": no program for " << s.description;
    std::string reasons;
    bool accepted = false, told = true;
    for (const std::string& p : s.programs) {
      const std::string why = refusal(p, s.description);
      if (why.empty()) accepted = true;
      if (why.ends_with(": no such chip model")) told = false;
      reasons += "\n  " + p + ": " + why;
    }
    EXPECT_EQ(accepted, !s.refused) << "README.md line " << s.line << ": " << s.description << reasons;
    if (s.refused) { EXPECT_TRUE(told) << "README.md line " << s.line << ": " << s.description << reasons; }
  }
}

// A refused description names the word and what was expected, as the parser or the part
// gives it, never only "no such chip model".
TEST(ReadmeDescriptions, ARefusedDescriptionGivesItsReason) {
  struct Case {
    const char* program;
    const char* description;
    const char* message;
  };
  for (const Case& c : {
           Case{"flash-29f1610", "mx29f1610+protect=top",
                "DEVPROG_SIM_CHIP=mx29f1610+protect=top: \"+protect=top\" after the model's name: flags follow a "
                "kind, as in mx29f1610:KIND+FLAGS"},
           Case{"psd3xx-periph", "psd3xx:blank+stuck=x.1",
                "DEVPROG_SIM_CHIP=psd3xx:blank+stuck=x.1: \"stuck=x.1\": stuck=ROW.BIT, ROW decimal or hex after 0x, "
                "BIT decimal expected"},
           Case{"psd3xx-periph", "psd3xx:blank+stuck=1000000.0",
                "DEVPROG_SIM_CHIP=psd3xx:blank+stuck=1000000.0: stuck=1000000.0: no such cell; EPROM 0-32767, bits "
                "0-7"},
           Case{"gal16v8-pld", "gal16v8:a+stuck=99.99",
                "DEVPROG_SIM_CHIP=gal16v8:a+stuck=99.99: stuck=99.99: no such cell; rows 0-32 hold bits 0-63, row 60 "
                "bits 0-81"},
           Case{"tms370-mcu", "tms370c710a+pulse=x",
                "DEVPROG_SIM_CHIP=tms370c710a+pulse=x: \"pulse=x\": pulse=MS, 0 to 100000 ms expected"},
           Case{"tms370-mcu", "tms370c710a+stuck=0x9000.1",
                "DEVPROG_SIM_CHIP=tms370c710a+stuck=0x9000.1: stuck=0x9000.1: no such cell; EEPROM 1F00-1FFFh, "
                "EPROM 7000-7FFFh, bits 0-7"},
           Case{"tms370-mcu", "tms370c610a+stuck=0x1F00.0",
                "DEVPROG_SIM_CHIP=tms370c610a+stuck=0x1F00.0: stuck=0x1F00.0: no such cell; EEPROM none, "
                "EPROM 7000-7FFFh, bits 0-7"},
       })
    EXPECT_EQ(refusal(c.program, c.description), std::string(c.message) + "\n") << c.program;
}

// Every model name the README shows is taken with ":-", an empty socket, by its program.
TEST(ReadmeDescriptions, EveryModelTakesAnEmptySocket) {
  const std::vector<Shown> shown = shown_descriptions(readme_text());
  std::set<std::string> tried;
  for (const Shown& s : shown) {
    if (s.refused || s.description.find_first_of(":+=,") != std::string::npos) continue;
    const std::string empty = s.description + ":-";
    if (!tried.insert(empty).second) continue;
    std::string reasons;
    bool accepted = false;
    for (const std::string& p : s.programs) {
      const std::string why = refusal(p, empty);
      accepted = accepted || why.empty();
      reasons += "\n  " + p + ": " + why;
    }
    EXPECT_TRUE(accepted) << "README.md line " << s.line << ": " << empty << reasons;
  }
  EXPECT_GT(tried.size(), 50u);
}

}  // namespace
