#pragma once
// The key table's editor as a grid of nibbles: a header of the byte columns, then one
// row of 16 bytes per 16 key bytes ("%02hX:" the row's first index, the bytes at
// every third column). The cursor sits on one hexadecimal digit: Left and Right step
// a digit across bytes and rows, Up and Down a row, all wrapping; Home goes to the
// high digit of the row's first byte, End to the low digit of its last; a digit
// (either case) replaces the one under the cursor and steps right. Enter stores the
// edited bytes into every repetition of the key, ESC leaves the table as it was.

#include <cstdint>

#include "console/console.hpp"
#include "mcs51_encryption/key_table.hpp"

namespace mcs51_encryption {

struct KeyGridLayout {
  int header_row = 15;
  int column = 8;                    // the header and the row labels; bytes from column + 4
  std::uint8_t label_attribute = 0x1F;
  std::uint8_t byte_attribute = 0x3F;
};

// true when Enter stored the grid into the table.
bool edit_key_grid(console::Console& console, KeyTable& table, const KeyGridLayout& layout);

}  // namespace mcs51_encryption
