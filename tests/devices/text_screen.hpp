#pragma once
// A headless screen of a deliverable's console, read back as text at (row, column).

#include <string>

#include "program_desk.hpp"

namespace device_test {

struct TextScreen : program_desk::Desk {
  explicit TextScreen(const char* deliverable) : program_desk::Desk(deliverable, {}) {}
  std::string text(int row, int column, int count) const {
    std::string s;
    for (int c = column; c < column + count; ++c) s += char(machine.screen_cell(row, c).character);
    return s;
  }
};

}  // namespace device_test
