#pragma once
// The suite's documentation as the tests read it, under SUITE_SOURCE_DIR: the README, the
// simulator manual and the family guides, which hold the facts a user reads about each
// program (its chip models, the types it refuses, an empty socket it reads as blank).

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace suite_docs {

struct Doc {
  std::string path;  // relative to the source directory: "docs/families/flash.md"
  std::string text;
};

inline std::filesystem::path source_dir() {
  const char* dir = std::getenv("SUITE_SOURCE_DIR");
  return dir ? std::filesystem::path(dir) : std::filesystem::path();
}

// The file's text; empty when it cannot be read.
inline std::string read(const std::filesystem::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The text of a document of the source directory; empty without SUITE_SOURCE_DIR.
inline std::string text_of(const std::string& relative) {
  return source_dir().empty() ? std::string() : read(source_dir() / relative);
}

// README.md, docs/simulator.md and docs/families/*.md (in name order), those that exist.
inline std::vector<Doc> user_docs() {
  std::vector<Doc> docs;
  const std::filesystem::path top = source_dir();
  if (top.empty()) return docs;
  std::vector<std::string> paths{"README.md", "docs/simulator.md"};
  std::vector<std::string> guides;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(top / "docs/families", ec))
    if (entry.path().extension() == ".md") guides.push_back("docs/families/" + entry.path().filename().string());
  std::sort(guides.begin(), guides.end());
  paths.insert(paths.end(), guides.begin(), guides.end());
  for (const std::string& p : paths)
    if (std::string text = read(top / p); !text.empty()) docs.push_back({p, std::move(text)});
  return docs;
}

// One document's section: from its "## heading" line to the next "## " heading.
inline std::string section(const std::string& text, const std::string& heading) {
  const std::size_t from = text.find("\n## " + heading + "\n");
  if (from == std::string::npos) return {};
  const std::size_t to = text.find("\n## ", from + 1);
  return text.substr(from + 1, to == std::string::npos ? std::string::npos : to - from - 1);
}

}  // namespace suite_docs
