// The documentation holds together: every relative link of README.md, docs/*.md and
// docs/*/*.md reaches a file or folder of the source tree, the README's table of
// programs names every program with its family guide, and every DEVPROG_ variable the
// code reads is named in the README or the simulator manual.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/deliverables.hpp"
#include "suite_docs.hpp"

namespace {

namespace fs = std::filesystem;

// README.md, docs/*.md and docs/*/*.md.
std::vector<fs::path> documents(const fs::path& top) {
  std::vector<fs::path> found{top / "README.md"};
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(top / "docs", ec); it != fs::recursive_directory_iterator(); ++it)
    if (it->path().extension() == ".md" && it.depth() <= 1) found.push_back(it->path());
  return found;
}

// The targets of the Markdown links "[text](target)" in the text: none of a web address
// or a bare "#anchor", each without its "#anchor".
std::vector<std::string> relative_links(const std::string& text) {
  std::vector<std::string> links;
  static const std::regex kLink(R"(\]\(([^)\s]+)\))");
  for (auto m = std::sregex_iterator(text.begin(), text.end(), kLink); m != std::sregex_iterator(); ++m) {
    std::string target = (*m)[1];
    if (target.find("://") != std::string::npos || target.starts_with("mailto:") || target.starts_with("#")) continue;
    links.push_back(target.substr(0, target.find('#')));
  }
  return links;
}

TEST(DocsLinks, RelativeLinksFindTheirTargets) {
  EXPECT_EQ(relative_links("[a](b.md) [c](http://x/y) [d](#e) [f](../g.md#h) [i](j/)"),
            (std::vector<std::string>{"b.md", "../g.md", "j/"}));
}

TEST(DocsLinks, EveryRelativeLinkReachesAFile) {
  const fs::path top = suite_docs::source_dir();
  ASSERT_FALSE(top.empty()) << "SUITE_SOURCE_DIR not set";
  for (const fs::path& doc : documents(top)) {
    const std::string text = suite_docs::read(doc);
    ASSERT_FALSE(text.empty()) << doc;
    for (const std::string& link : relative_links(text))
      EXPECT_TRUE(fs::exists(doc.parent_path() / link))
          << fs::relative(doc, top).string() << ": " << link << " does not exist";
  }
}

// Each program stands in one row of the README's table with its family guide's link.
TEST(DocsLinks, TheReadmeTableNamesEveryProgramWithItsGuide) {
  const std::string readme = suite_docs::text_of("README.md");
  ASSERT_FALSE(readme.empty()) << "SUITE_SOURCE_DIR/README.md not readable";
  std::set<std::string> listed;
  std::istringstream lines(readme);
  static const std::regex kRow(R"(^\| \[[a-z0-9_]+\]\(docs/families/[a-z0-9_]+\.md\) \| (.*) \| [^|]+ \|$)");
  static const std::regex kName("`([a-z0-9-]+)`");
  for (std::string line; std::getline(lines, line);) {
    std::smatch row;
    if (!std::regex_match(line, row, kRow)) continue;
    const std::string programs = row[1];
    for (auto m = std::sregex_iterator(programs.begin(), programs.end(), kName); m != std::sregex_iterator(); ++m)
      EXPECT_TRUE(listed.insert((*m)[1]).second) << (*m)[1] << " in two rows";
  }
  for (std::string_view name : catalog::deliverable_names())
    EXPECT_EQ(listed.count(std::string(name)), 1u) << name << " is not in the README's table";
  for (const std::string& name : listed) {
    bool known = false;
    for (std::string_view d : catalog::deliverable_names()) known = known || d == name;
    EXPECT_TRUE(known) << name << " in the README's table is no program";
  }
}

// The DEVPROG_ names in the string literals of the code outside tests/ (a name ending in
// "_" is the prefix of a family of variables, such as the drives' DEVPROG_DRIVE_<letter>).
std::set<std::string> variables_read(const fs::path& top) {
  std::set<std::string> names;
  static const std::regex kName(R"re("(DEVPROG_[A-Z0-9_]*))re");
  for (const char* room : {"platform", "backends", "shell", "sim", "console", "port", "operations", "programs",
                           "devices", "formats", "device", "catalog"}) {
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(top / room, ec); it != fs::recursive_directory_iterator(); ++it) {
      const std::string ext = it->path().extension().string();
      if (ext != ".cpp" && ext != ".hpp") continue;
      const std::string text = suite_docs::read(it->path());
      for (auto m = std::sregex_iterator(text.begin(), text.end(), kName); m != std::sregex_iterator(); ++m)
        names.insert((*m)[1]);
    }
  }
  return names;
}

TEST(DocsLinks, EveryVariableTheCodeReadsIsDocumented) {
  const fs::path top = suite_docs::source_dir();
  ASSERT_FALSE(top.empty()) << "SUITE_SOURCE_DIR not set";
  const std::string docs = suite_docs::read(top / "README.md") + suite_docs::read(top / "docs/simulator.md");
  const std::set<std::string> names = variables_read(top);
  EXPECT_TRUE(names.contains("DEVPROG_SIM_CHIP") && names.contains("DEVPROG_PORT")) << "the scan finds the code";
  for (const std::string& name : names) EXPECT_NE(docs.find(name), std::string::npos) << name << " is not documented";
}

}  // namespace
