#include "screens.hpp"

#include <array>
#include <cctype>
#include <cstdio>

namespace mcs51_family {

void socket_labels(operations::OperationScreen& screen, int first_row) {
  for (int s = 0; s < mcs51::kSockets; ++s) {
    char text[8];
    std::snprintf(text, sizeof text, "%d -- ", s + 1);
    screen.put(first_row + s, 42, text, kDone);
  }
}

bool socket_lines(operations::OperationScreen& screen, int first_row, const mcs51::SocketResults& results,
                  const char* failed, const char* good) {
  bool any_good = false;
  for (int s = 0; s < mcs51::kSockets; ++s) {
    const int row = first_row + s;
    if (results.failed[std::size_t(s)]) {
      char text[40];
      std::snprintf(text, sizeof text, failed, static_cast<unsigned short>(results.address[std::size_t(s)] & 0xFFFF));
      screen.console().put_color(row, kResultColumn, row, 67, kFail.colour);
      screen.put(row, kResultColumn, text, kFail);
    } else {
      screen.put(row, kResultColumn, good, kDone);
      any_good = true;
    }
  }
  return any_good;
}

bool socket_row(operations::OperationScreen& screen, int row, int column_of_1, int pitch,
                const mcs51::SocketResults& results, const char* good, const char* failed) {
  bool any_good = false;
  for (int s = 0; s < mcs51::kSockets; ++s) {
    const bool bad = results.failed[std::size_t(s)];
    char text[16];
    std::snprintf(text, sizeof text, bad ? failed : good, s + 1);
    screen.put(row, column_of_1 - pitch * s, text, bad ? kFail : kDone);
    any_good |= !bad;
  }
  return any_good;
}

void signal(operations::OperationScreen& screen, bool any_good) {
  if (any_good)
    screen.bel();
  else
    screen.errbeep();
}

}  // namespace mcs51_family
