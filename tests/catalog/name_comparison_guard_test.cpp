// Generic code keys its per-deliverable rows through the catalog: no room outside the
// device folders compares a deliverable's name with == or !=.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "catalog/deliverables.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* kGenericRooms[] = {"shell", "console", "operations", "port", "sim", "platform"};

std::string read(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// "file:line: text" for every comparison of a deliverable's name as a string literal.
std::vector<std::string> name_comparisons(const fs::path& top) {
  const std::regex literal_compare(R"re((==|!=)\s*"([^"\\]+)"|"([^"\\]+)"\s*(==|!=))re");
  std::vector<std::string> found;
  for (const char* room : kGenericRooms) {
    for (const auto& entry : fs::recursive_directory_iterator(top / room)) {
      const std::string ext = entry.path().extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp")) continue;
      std::istringstream lines(read(entry.path()));
      std::string line;
      for (int number = 1; std::getline(lines, line); ++number) {
        for (std::sregex_iterator m(line.begin(), line.end(), literal_compare), end; m != end; ++m) {
          const std::string name = (*m)[2].matched ? (*m)[2].str() : (*m)[3].str();
          if (catalog::is_deliverable(name))
            found.push_back(fs::relative(entry.path(), top).string() + ":" + std::to_string(number) + ": " + line);
        }
      }
    }
  }
  return found;
}

fs::path source_dir() {
  const char* dir = std::getenv("SUITE_SOURCE_DIR");
  return dir ? fs::path(dir) : fs::path();
}

TEST(NameComparisonGuard, GenericRoomsCompareNoDeliverableName) {
  const fs::path top = source_dir();
  ASSERT_FALSE(top.empty()) << "SUITE_SOURCE_DIR is not set";
  ASSERT_TRUE(fs::is_directory(top / "shell")) << top;
  std::string report;
  for (const std::string& hit : name_comparisons(top)) report += hit + "\n";
  EXPECT_TRUE(report.empty()) << "key these rows through the catalog (catalog/names.hpp):\n" << report;
}

// The guard itself: a comparison it must see, written to a scratch tree.
TEST(NameComparisonGuard, SeesAComparisonInEachForm) {
  const fs::path top = fs::temp_directory_path() / ("name_guard_" + std::to_string(::getpid()));
  for (const char* room : kGenericRooms) fs::create_directories(top / room / "src");
  std::ofstream(top / "console/src/a.cpp") << "if (name == \"gal16v8-pld\") return 1;\n"
                                           << "if (\"tms370-mcu\" != name) return 2;\n"
                                           << "if (kind == \"sim\") return 3;\n";
  const std::vector<std::string> hits = name_comparisons(top);
  fs::remove_all(top);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].rfind("console/src/a.cpp:1:", 0), 0u) << hits[0];
  EXPECT_EQ(hits[1].rfind("console/src/a.cpp:2:", 0), 0u) << hits[1];
}

}  // namespace
