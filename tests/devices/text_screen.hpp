#pragma once
// A headless screen of a deliverable's console, read back as text at (row, column).

#include <string>

#include "console/console.hpp"
#include "console/screen_profile.hpp"
#include "platform/headless.hpp"
#include "platform/machine.hpp"
#include "program_forms.hpp"

namespace device_test {

struct TextScreen {
  explicit TextScreen(const char* deliverable) : console{machine, test_support::screen_profile_of(deliverable)} {
    machine.attach(&keys);
    console.get_video_mode();
  }
  ~TextScreen() { machine.attach(nullptr); }
  std::string text(int row, int column, int count) const {
    std::string s;
    for (int c = column; c < column + count; ++c) s += char(machine.screen_cell(row, c).character);
    return s;
  }

  platform::Machine machine;
  platform::HeadlessFrontEnd keys;
  console::Console console;
};

}  // namespace device_test
