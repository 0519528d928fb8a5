#pragma once
// The column ruler over a fuse grid: three digit rows (hundreds, tens, units) of each
// column number shown, from the given screen column on.

#include <cstdio>

#include "console/console.hpp"

namespace cpld_kit {

inline void fuse_ruler(console::Console& console, int top_row, int screen_column, unsigned first, unsigned count) {
  for (unsigned c = 0; c < count; ++c) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%03u", (first + c) % 1000);
    for (int d = 0; d < 3; ++d) console.display_ch(top_row + d, screen_column + int(c), std::uint8_t(digits[d]));
  }
}

}  // namespace cpld_kit
