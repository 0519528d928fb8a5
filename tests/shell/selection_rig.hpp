#pragma once
// A program's console, detected on a colour screen, for the selection screens.

#include <string>
#include <string_view>

#include "../console/console_rig.hpp"

namespace selection_test {

struct Screen : console_test::Rig {
  explicit Screen(std::string_view deliverable, console_test::RigSetup setup = {})
      : console_test::Rig(deliverable, setup) {
    detected();
  }
  std::string row(int r, int first = 0, int last = 79) const { return text(r, first, last - first + 1); }
  // The row's text without the blanks at its end.
  std::string trimmed(int r) const {
    std::string s = row(r);
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  }
};

}  // namespace selection_test
