#pragma once
// The grid editor of one fuse area of a packed map: a titled frame with its command
// line and legend, a two-line column ruler, 16 lines a page labelled by line number, one
// '0'/'1' cell a fuse and the fuse number under the cursor. Arrows move (Up and Down wrap
// within the page, Left and Right run on across the lines), PgUp and PgDn change page, Enter
// starts the next line, '0' and '1' write and move on, B sets every fuse of the area to
// the blank value and goes back to the top, Esc leaves; any other key beeps.

#include <cstdint>
#include <string>

#include "console/console.hpp"
#include "cpld_kit/fuse_bits.hpp"

namespace cpld_kit {

// Line i, column j is fuse first + i x columns + j; fuses from `fuse_total` on do not
// exist (shown blank, never written).
struct GridArea {
  std::string title;
  std::uint32_t first = 0;
  int columns = 0, lines = 0;
  std::uint32_t fuse_total = 0;
  bool blank_value = true;  // what B writes
};

void grid_edit(console::Console& console, FuseBits fuses, const GridArea& area);

}  // namespace cpld_kit
