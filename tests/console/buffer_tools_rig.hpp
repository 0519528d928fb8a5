#pragma once
// The buffer tools of a deliverable on a headless console, over a buffer whose byte n
// is n & FFh.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "console/buffer_tools.hpp"
#include "console_rig.hpp"
#include "program_forms.hpp"

namespace console_test {

inline std::string rtrim(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

struct Editor {
  explicit Editor(const std::string& name, std::uint32_t size = 0x10000,
                  std::map<std::string, std::string, std::less<>> env = {})
      : rig(name), buffer(pattern(size), {0x2000, 0x0010}),
        tools(rig.detected().con, buffer, test_support::buffer_tools_of(name),
              platform::environment_from(std::move(env))) {}

  static std::vector<std::uint8_t> pattern(std::uint32_t size) {
    std::vector<std::uint8_t> b(size);
    for (std::uint32_t i = 0; i < size; ++i) b[i] = std::uint8_t(i);
    return b;
  }
  // Types each line and Q, and runs the prompt.
  void run(std::initializer_list<std::string> lines) {
    for (const std::string& line : lines) rig.keys.text(line + "\r");
    rig.keys.text("Q\r");
    tools.edit_manu();
  }
  std::vector<std::string> rows() const {
    std::vector<std::string> r;
    for (int row = 0; row < 25; ++row) r.push_back(rtrim(rig.text(row, 0, 80)));
    return r;
  }
  // The last row that is the text, and the rows after it.
  std::vector<std::string> after(const std::string& line) const {
    std::vector<std::string> r = rows();
    auto it = std::find(r.rbegin(), r.rend(), line);
    if (it == r.rend()) return {};
    return std::vector<std::string>(it.base() - 1, r.end());
  }
  bool shows(const std::string& text) const {
    for (const std::string& row : rows())
      if (row.find(text) != std::string::npos) return true;
    return false;
  }

  Rig rig;
  console::Buffer buffer;
  console::BufferTools tools;
};

}  // namespace console_test
