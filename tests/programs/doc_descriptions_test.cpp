// Every DEVPROG_SIM_CHIP description the README, the simulator manual and the family
// guides show is accepted by the program it is shown for (a program the table row names,
// else the programs named after the row's models, else those of the paragraph before the
// table); a refused one is reported with the program's reasons.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>

#include "catalog/deliverables.hpp"
#include "frame_fixture.hpp"
#include "suite_docs.hpp"

namespace {

using frame_test::ProgramRun;

struct Shown {
  std::string description;
  std::set<std::string> programs;
  std::string doc;  // the document that shows it
  int line = 0;
  bool refused = false;  // the row says the program refuses it (then with its reason)
};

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

// The chip-model tables of one document, their names and examples, and the descriptions
// its prose runs with. A model table is headed "| name | the socket holds |" (the models
// in its first column) or "| guide | programs | chip models |" (in its third).
std::vector<Shown> shown_descriptions(const suite_docs::Doc& doc) {
  std::vector<Shown> shown;
  std::istringstream lines(doc.text);
  std::string line;
  std::set<std::string> paragraph;
  bool in_table = false, model_table = false, after_table = false;
  int model_column = 0;
  static const std::regex kRun("DEVPROG_SIM_CHIP=(?:'([^']+)'|([^ '`]+)) scripts/run\\.sh ([a-z0-9-]+)");
  static const std::regex kExample("Example: `([^`]+)`");
  for (int number = 1; std::getline(lines, line); ++number) {
    const std::string original = line;
    if (!line.starts_with("|")) {
      if (in_table) after_table = true;
      in_table = false;
      if (line.empty()) continue;
      if (after_table) paragraph.clear(), after_table = false;
      for (const std::string& p : programs_in(line)) paragraph.insert(p);
      for (auto m = std::sregex_iterator(line.begin(), line.end(), kRun); m != std::sregex_iterator(); ++m)
        shown.push_back({(*m)[1].matched ? (*m)[1].str() : (*m)[2].str(), {(*m)[3].str()}, doc.path, number});
      continue;
    }
    if (!in_table) {
      model_column = line.starts_with("| guide | programs | chip models |") ? 2 : 0;
      model_table = model_column == 2 || line.starts_with("| name | the socket holds |");
      in_table = true;
      continue;
    }
    if (!model_table || line.starts_with("|---")) continue;
    // The row from the models' cell on.
    std::size_t from = 0;
    for (int c = 0; c < model_column && from != std::string::npos; ++c) from = line.find(" | ", from + 1);
    if (from == std::string::npos) continue;
    if (model_column) line = "|" + line.substr(from + 2) + " | ";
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
    std::set<std::string> programs = programs_in(model_column ? original : line);
    if (programs.empty())
      for (const std::string& d : descriptions)
        for (std::string_view p : catalog::deliverable_names())
          if (p.starts_with(d.substr(0, d.find_first_of(":+")) + "-")) programs.insert(std::string(p));
    if (programs.empty()) programs = paragraph;
    const bool refused = line.find("(refused while") != std::string::npos;
    for (const std::string& d : descriptions) shown.push_back({d, programs, doc.path, number, refused});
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

// What every document shows.
std::vector<Shown> shown_in_docs() {
  std::vector<Shown> shown;
  for (const suite_docs::Doc& doc : suite_docs::user_docs())
    for (Shown& s : shown_descriptions(doc)) shown.push_back(std::move(s));
  return shown;
}

TEST(DocDescriptions, TablesAndRunLinesAreRead) {
  const suite_docs::Doc doc{"x.md",
                            "# Flash (`flash-29f1610`)\n\n"
                            "| guide | programs | chip models |\n|---|---|---|\n"
                            "| [flash](families/flash.md) | `flash-28f400`, `flash-29f1610` | `mx29f1610`, `am29f016` and 3 more |\n"
                            "\nRun DEVPROG_SIM_CHIP=mx29f8100:blank scripts/run.sh flash-29f1610 or\n"
                            "DEVPROG_SIM_CHIP='mx29f1610:blank+protect=top' scripts/run.sh flash-29f1610.\n\n"
                            "| name | the socket holds |\n|---|---|\n"
                            "| `cdp18u42`, `cdp18u42+FLAGS` | a part. Example: `cdp18u42+stuck=3.1` |\n"};
  const std::set<std::string> flash{"flash-28f400", "flash-29f1610"}, one{"flash-29f1610"};
  std::vector<std::pair<std::string, std::set<std::string>>> found;
  for (const Shown& s : shown_descriptions(doc)) found.emplace_back(s.description, s.programs);
  EXPECT_EQ(found, (std::vector<std::pair<std::string, std::set<std::string>>>{
                       {"mx29f1610", flash}, {"am29f016", flash}, {"mx29f8100:blank", one},
                       {"mx29f1610:blank+protect=top", one}, {"cdp18u42", {"cdp18u42-prom"}},
                       {"cdp18u42+stuck=3.1", {"cdp18u42-prom"}}}));
}

TEST(DocDescriptions, EveryDescriptionShownIsAcceptedByItsProgram) {
  ASSERT_FALSE(suite_docs::text_of("docs/simulator.md").empty()) << "SUITE_SOURCE_DIR/docs/simulator.md not readable";
  const std::vector<Shown> shown = shown_in_docs();
  EXPECT_GT(shown.size(), 100u);
  for (const Shown& s : shown) {
    EXPECT_FALSE(s.programs.empty()) << s.doc << " line " << s.line << ": no program for " << s.description;
    std::string reasons;
    bool accepted = false, told = true;
    for (const std::string& p : s.programs) {
      const std::string why = refusal(p, s.description);
      if (why.empty()) accepted = true;
      if (why.ends_with(": no such chip model")) told = false;
      reasons += "\n  " + p + ": " + why;
    }
    EXPECT_EQ(accepted, !s.refused) << s.doc << " line " << s.line << ": " << s.description << reasons;
    if (s.refused) {
      EXPECT_TRUE(told) << s.doc << " line " << s.line << ": " << s.description << reasons;
    }
  }
}

// A refused description names the word and what was expected, as the parser or the part
// gives it, never only "no such chip model".
TEST(DocDescriptions, ARefusedDescriptionGivesItsReason) {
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

// Every model name the documents show is taken with ":-", an empty socket, by its program.
TEST(DocDescriptions, EveryModelTakesAnEmptySocket) {
  const std::vector<Shown> shown = shown_in_docs();
  std::set<std::string> tried;
  for (const Shown& s : shown) {
    if (s.refused || s.description.find_first_of(":+=,") != std::string::npos) continue;
    if (s.description == "none" || s.description == "-") continue;  // the empty socket, not a model
    const std::string empty = s.description + ":-";
    if (!tried.insert(empty).second) continue;
    std::string reasons;
    bool accepted = false;
    for (const std::string& p : s.programs) {
      const std::string why = refusal(p, empty);
      accepted = accepted || why.empty();
      reasons += "\n  " + p + ": " + why;
    }
    EXPECT_TRUE(accepted) << s.doc << " line " << s.line << ": " << empty << reasons;
  }
  EXPECT_GT(tried.size(), 50u);
}

}  // namespace
